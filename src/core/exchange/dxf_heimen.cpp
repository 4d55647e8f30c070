/*
 * Turns the records of one storey into DXF text and saves it. DxfHeimenHozon calls
 * DxfHeimenSyuturyoku, which walks the entity table once in row order, then adds joint texts,
 * tables and room names. Heimen carries the writer, the origin and the mark sizes to the drawing
 * functions; its X() and Y() subtract the origin, so genten has to run before the first entity.
 * Row order matters too, since the first row to register a point decides its square's layer.
 */
#include "exchange/dxf_heimen.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "base/file_io.h"
#include "base/messages.h"
#include "base/vb.h"
#include "board/zumen_hyoji.h"
#include "model/project.h"
#include "settings/settei.h"
#include "calc/kabe_siyo.h"

namespace kenmora {

namespace dxf {

void Heimen::square(const char* layer, int colour, double x, double y, double a) const {
    line(layer, colour, x - a, y + a, x + a, y + a);
    line(layer, colour, x - a, y - a, x + a, y - a);
    line(layer, colour, x - a, y + a, x - a, y - a);
    line(layer, colour, x + a, y + a, x + a, y - a);
}

// Scans both ends of the storey's floor edges. Edges from x = 0 to 9100 give gx = -2000 and gw =
// 11100; without edges the extents stay 0, so both sizes become 2000.
void genten(Heimen& h) {
    const CellTable& z = h.p.ZumenData;
    const int n = zumenGyoSu(z, h.p.ZumenDataSu);
    bool ari = false;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (int r = 1; r <= n; ++r) {
        const double k = z.num(col::ZumenSyubetu, r);
        if ((k != kind::SikakuYuka && k != kind::SankakuYuka) || z.num(col::ZumenKai, r) != h.kai) continue;
        const double xs[] = {z.num(col::ZumenX1, r), z.num(col::ZumenX2, r)};
        const double ys[] = {z.num(col::ZumenY1, r), z.num(col::ZumenY2, r)};
        // The first point seeds the extents; starting from 0 would stretch a plan lying wholly
        // beyond x = 5000 back to zero.
        if (!ari) x0 = x1 = xs[0], y0 = y1 = ys[0], ari = true;
        for (double x : xs) x0 = std::min(x0, x), x1 = std::max(x1, x);
        for (double y : ys) y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    h.gx = x0 - 2000;
    h.gy = y0 - 2000;
    h.gw = x1 - h.gx;
    h.gh = y1 - h.gy;
}

}  // namespace dxf

namespace {

using dxf::Heimen;

// The two body lines of a wall (and of a hanging wall of traditional construction), and with the
// platform-frame method the two end caps.
void kabeSen(const Heimen& h, int r, const char* layer, int colour, bool waku) {
    const CellTable& z = h.p.ZumenData;
    const double x1 = z.num(col::ZumenX1, r), y1 = z.num(col::ZumenY1, r);
    const double x2 = z.num(col::ZumenX2, r), y2 = z.num(col::ZumenY2, r);
    const double a = h.hasiraHaba / 2;
    // Both ends moved a inwards (conventional and traditional methods only); one comparison
    // decides the direction of both, so a wall of no length still gets two lines of length 2a.
    auto komi = [&](double from, double to, double& s, double& e) {
        // With waku the lines run the full length and caps close them. Otherwise, at a = 50, a
        // wall from 0 to 1820 gets lines from 50 to 1770.
        if (waku) s = from, e = to;
        else if (from < to) s = from + a, e = to - a;
        else s = from - a, e = to + a;
    };
    // A wall of no length meets this test first, so it does not reach the division by L in the
    // oblique branch.
    if (x1 == x2) {
        double s, e;
        komi(y1, y2, s, e);
        h.line(layer, colour, x1 - a, s, x1 - a, e);
        h.line(layer, colour, x1 + a, s, x1 + a, e);
        if (waku) {
            h.line(layer, colour, x1 - a, y1, x1 + a, y1);
            h.line(layer, colour, x2 - a, y2, x2 + a, y2);
        }
    } else if (y1 == y2) {
        double s, e;
        komi(x1, x2, s, e);
        h.line(layer, colour, s, y1 + a, e, y1 + a);
        h.line(layer, colour, s, y1 - a, e, y1 - a);
        if (waku) {
            h.line(layer, colour, x1, y1 + a, x1, y1 - a);
            h.line(layer, colour, x2, y2 + a, x2, y2 - a);
        }
    } else {
        const double dx = x1 - x2, dy = y1 - y2;
        const double L = std::sqrt(dx * dx + dy * dy);
        // k scales the wall vector, turned by 90 degrees, to half the width. From (0, 0) to (3000,
        // 4000) with width 100, L is 5000 and k is 0.01, so the first line is offset by (-40, 30),
        // which is 50 long.
        const double k = h.hasiraHaba / (2 * L);
        h.line(layer, colour, x1 + k * dy, y1 - k * dx, x2 + k * dy, y2 - k * dx);
        h.line(layer, colour, x1 - k * dy, y1 + k * dx, x2 - k * dy, y2 + k * dx);
        if (waku) {
            h.line(layer, colour, x1 + k * dy, y1 - k * dx, x1 - k * dy, y1 + k * dx);
            h.line(layer, colour, x2 + k * dy, y2 - k * dx, x2 - k * dy, y2 + k * dx);
        }
    }
}

// The joint-type damper triangle: tip Ykiten from the column, base 2·Yhaba wide at Ykiten + Ytaka.
void sigutiKigo(const Heimen& h, int r) {
    const CellTable& z = h.p.ZumenData;
    const double code = z.num(col::SigutiHaiti, r);
    // Tested before the cast to int, which would turn a code of 2.5 into 2 and draw a mark for it.
    if (code < 0 || code > 7 || !vb::isWhole(code)) return;
    const int c = int(code);
    const char* layer = c <= 3 ? "20" : "21";
    const int colour = c <= 3 ? 4 : 1;
    const double x = z.num(col::ZumenX1, r), y = z.num(col::ZumenY1, r);
    const double K = h.kiten, T = h.taka, W = h.haba;
    // The remainder picks the side: 0 is +y, 1 is +x, 2 is -y, 3 is -x. With K = 150 and T = 200,
    // code 0 has its tip at y + 150 and its base at y + 350.
    switch (c % 4) {
    case 0:
        h.line(layer, colour, x - W, y + K + T, x + W, y + K + T);
        h.line(layer, colour, x - W, y + K + T, x, y + K);
        h.line(layer, colour, x + W, y + K + T, x, y + K);
        break;
    case 1:
        h.line(layer, colour, x + K + T, y - W, x + K + T, y + W);
        h.line(layer, colour, x + K, y, x + K + T, y - W);
        h.line(layer, colour, x + K, y, x + K + T, y + W);
        break;
    case 2:
        h.line(layer, colour, x - W, y - K - T, x + W, y - K - T);
        h.line(layer, colour, x - W, y - K - T, x, y - K);
        h.line(layer, colour, x + W, y - K - T, x, y - K);
        break;
    default:
        h.line(layer, colour, x - K - T, y - W, x - K - T, y + W);
        h.line(layer, colour, x - K, y, x - K - T, y - W);
        h.line(layer, colour, x - K, y, x - K - T, y + W);
        break;
    }
}

// Tests the field by which DxfKabeSiyoHyo decides whether a row is filled, so a table with twenty
// blank rows is not drawn.
bool siyoAri(const Project& p, int first) {
    for (int i = first; i < first + 20; ++i)
        if (siyoNum(p.KabeSiyoData, siyo::SiyoKijunTairyoku, i) > 0) return true;
    return false;
}

}  // namespace

std::optional<std::string> DxfHeimenSyuturyoku(const Project& p, int kai, const SetteiData& settei) {
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(z, p.ZumenDataSu);
    if (n == 0) return std::nullopt;
    dxf::DxfKaki w(settei.DxfCADType);
    Heimen h{p, w, kai};
    h.hasiraHaba = settei.DxfHasiraHaba;
    h.kiten = settei.Ykiten;
    h.taka = settei.Ytaka;
    h.haba = settei.Yhaba;
    const bool kizon = siyoAri(p, 0), hokyo = siyoAri(p, 20);
    // Shared by wall and Tantyu rows: where both meet, one square is written, on layer 2 or 4
    // depending on the earlier row.
    dxf::TenToroku toroku;
    dxf::genten(h);
    w.prologue();

    const bool waku = p.KohoNO == koho::Waku;
    const double a = h.hasiraHaba / 2;
    for (int r = 1; r <= n; ++r) {
        const double k = z.num(col::ZumenSyubetu, r);
        const bool kono = z.num(col::ZumenKai, r) == kai;
        const double x1 = z.num(col::ZumenX1, r), y1 = z.num(col::ZumenY1, r);
        if (k == kind::SikakuYuka || k == kind::SankakuYuka) {
            if (kono)
                w.line("1", "CENTER", 6, h.X(x1), h.Y(y1), h.X(z.num(col::ZumenX2, r)), h.Y(z.num(col::ZumenY2, r)));
        } else if (k == kind::ToshiHasira) {
            // There is no storey test here, so these circles appear in the plan of whichever
            // storey is exported.
            w.circle("13", "CONTINUOUS", 4, h.X(x1), h.Y(y1), "150");
        } else if (k == kind::DesumiHasira) {
            if (kono) h.square("14", 5, x1, y1, 200);
        } else if (k == kind::TairyokuKabe) {
            if (!kono) continue;
            // The squares cover the stretch of half a column width that kabeSen leaves free at
            // both ends; with waku its lines already reach the ends.
            if (!waku) {
                for (int e = 0; e < 2; ++e) {
                    const double x = z.num(e == 0 ? col::ZumenX1 : col::ZumenX2, r);
                    const double y = z.num(e == 0 ? col::ZumenY1 : col::ZumenY2, r);
                    if (toroku.sinki(x, y)) h.square("2", 2, x, y, a);
                }
            }
            kabeSen(h, r, "2", z.num(col::KabeKaiko, r) == 0 ? 2 : 1, waku);
            if (!waku) {
                dxf::DxfSujikaiKigo(h, r);
                dxf::DxfKabeBairituMoji(h, r);
            }
            dxf::DxfKabeMoji(h, r);
        } else if (k == kind::Tantyu) {
            if (kono && toroku.sinki(x1, y1)) h.square("4", 4, x1, y1, a);
        } else if (k == kind::SeisinSiguti) {
            if (kono && p.SeisinSigutiChk) sigutiKigo(h, r);
        } else if (k == kind::SeisinKabe) {
            if (kono && p.SeisinKabeAri)
                for (const bord::Seg& s : seisinKabeHisigata(z, r)) h.line("22", 1, s.x1, s.y1, s.x2, s.y2);
        } else if (k == kind::TareKabe) {
            if (kono && p.KohoNO == koho::Dento) kabeSen(h, r, "16", 3, false);
        }
    }

    dxf::DxfSetugoMoji(h);

    if (kai == 1) {
        dxf::HyoCursor c;
        int hyo = 0;
        if (kizon) dxf::DxfKabeSiyoHyo(w, p, c, 0), ++hyo;
        if (hokyo) {
            // The first table has moved c.y down to its bottom rule, 30000 - 41300 = -11300, so
            // the top is set again for the table beside it.
            if (hyo > 0) c.X0 += 20000, c.y = 30000;
            dxf::DxfKabeSiyoHyo(w, p, c, 20);
            ++hyo;
        }
        if (p.SeisinSigutiChk || p.SeisinKabeAri) {
            // The damper table starts at 80000 after two wall tables, and at 60000 after one or
            // none.
            c.X0 = hyo == 2 ? 60000 : 40000;
            c.X0 += 20000;
            c.y = 30000;
            dxf::DxfSeisinHyo(w, p, c);
        }
    }

    dxf::DxfSikakuHeyamei(h);
    dxf::DxfSankakuHeyamei(h);
    w.owari();
    return w.take();
}

bool DxfHeimenHozon(const Project& p, int kai, const SetteiData& settei, const std::string& path, Messages& msg,
                    const std::function<void(bool)>& busy) {
    // An empty table counts as success, with no file, busy call or message.
    if (zumenGyoSu(p.ZumenData, p.ZumenDataSu) == 0) return true;
    if (busy) busy(true);
    bool ok = false;
    try {
        const std::optional<std::string> bytes = DxfHeimenSyuturyoku(p, kai, settei);
        ok = bytes && fileio::saveFile(std::filesystem::path(path), *bytes);
    } catch (...) {
        // Without this call an exception would leave the caller in its busy state.
        if (busy) busy(false);
        throw;
    }
    if (busy) busy(false);
    if (ok) msg.info(kDxfKanryo, "情報");
    return ok;
}

}  // namespace kenmora
