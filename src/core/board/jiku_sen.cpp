/*
 * Keeps the plan's axis lines in TorisinData, where kind 1 is a line of constant x and kind 2 one
 * of constant y, and creates, numbers, picks, edits, deletes and draws them. Rows 1 to TorisinSu
 * are packed without gaps, so a delete repacks the table and recounts TorisinSuX and TorisinSuY.
 * Numbers come from the sorted positions and the origin corner SinGentenNo, which is why adding or
 * removing a line is followed by renumbering. TorisinSuMae is the floor for undo: lines above that
 * count can be taken back one by one. Names are measured and printed through one box routine, so
 * clicks on a name match what is drawn.
 */
#include "board/jiku_sen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/vb.h"
#include "draw/board_view.h"
#include "draw/bord_draw.h"
#include "board/kyuchaku.h"
#include "draw/surface.h"
#include "model/plan_services.h"
#include "model/seiri.h"
#include "model/zahyo_gendo.h"
#include "board/sakujo.h"

namespace kenmora {

namespace {

// Fields of the axis table.
constexpr int Syubetu = 0, X1 = 1, Y1 = 2, X2 = 3, Y2 = 4, Iro = 7, No = 9, NiniMei = 18;

// Limits the stored count to the table's capacity, so loops over the rows cannot run past it.
int rowsInUse(const Project& p) { return std::clamp<int>(p.TorisinSu, 0, kTorisinMax); }

void mansai(Messages& msg) {
    MessageRequest m;
    m.text = "ＤＡＴＡが、許容値に達しています。";
    m.title = "作図不能";
    m.icon = MsgIcon::Warning;
    msg.show(m);
}

// Sets the axis font on the surface: bold ＭＳ Ｐゴシック of one plan size at every zoom step.
void torisinFont(Surface& s, const BoardView& v) {
    s.setFontName(bord::kPGothic);
    s.setFontBold(true);
    s.setFontSize(18 / v.HyojiScale);
}

// Packs the rows that pass `keep` to the top of the table, in order.
template <class Keep>
int tume(CellTable& t, int n, Keep keep) {
    // Kept rows are copied out before the table is cleared, so `keep` may read the table itself.
    // Row 0 is not touched. Dropping row 2 of 5 moves rows 3, 4 and 5 to 2, 3 and 4 and returns 4;
    // the caller must store that count.
    std::vector<std::vector<Cell>> kept;
    for (int r = 1; r <= n; ++r) {
        if (!keep(r)) continue;
        std::vector<Cell> row;
        for (int f = 0; f < t.fields(); ++f) row.push_back(t(f, r));
        kept.push_back(std::move(row));
    }
    for (int r = 1; r < t.rows(); ++r) t.clearRow(r);
    for (std::size_t i = 0; i < kept.size(); ++i)
        for (int f = 0; f < t.fields(); ++f) t(f, int(i) + 1) = kept[i][std::size_t(f)];
    return int(kept.size());
}

// Recounts both directions from the rows themselves. TorisinTuika takes its provisional numbers
// from these counts, so they must be right after rows are removed.
void kazoeru(Project& p) {
    p.TorisinSuX = p.TorisinSuY = 0;
    for (int r = 1; r <= rowsInUse(p); ++r) {
        const int k = p.TorisinData.toInt(Syubetu, r);
        if (k == 1) ++p.TorisinSuX;
        else if (k == 2) ++p.TorisinSuY;
    }
}

bool near(double x1, double y1, double x2, double y2, double px, double py, double gosa) {
    const double l2 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    const double cross = (py - y1) * (x2 - x1) - (px - x1) * (y2 - y1);
    return l2 * gosa * gosa - cross * cross > 0.000001;
}

// The click lies strictly inside the extent of the segment (horizontal: x only).
bool naka(double x1, double y1, double x2, double y2, double px, double py) {
    auto between = [](double v, double a, double b) { return v > std::min(a, b) && v < std::max(a, b); };
    if (y1 == y2) return between(px, x1, x2);
    // A vertical segment has no x extent to lie strictly inside, so its x test is skipped and y
    // alone decides.
    if (x1 != x2 && !between(px, x1, x2)) return false;
    return between(py, y1, y2);
}

// Moves the input point held in e.st itself; TorisinMeiClickChk works on a copy instead, to leave
// that point alone.
void snapTen(JikuEnv& e) {
    KyuchakuEnv k{e.p, e.settei, e.st, e.sig, e.KyuchakuMode};
    KyuchakuHosei(k);
}

// Writes a complete row for a line at position v, running from -kTorisinHaji to kTorisinHaji in
// the other direction. The colour field is the one the caller must still set, after this call,
// because clearRow wipes the row first.
void setRow(Project& p, int r, int kind, double v, int no) {
    CellTable& t = p.TorisinData;
    t.clearRow(r);
    t(Syubetu, r) = Cell::integer(int16_t(kind));
    t(X1, r) = Cell::dbl(kind == 1 ? v : -kTorisinHaji);
    t(X2, r) = Cell::dbl(kind == 1 ? v : kTorisinHaji);
    t(Y1, r) = Cell::dbl(kind == 2 ? v : -kTorisinHaji);
    t(Y2, r) = Cell::dbl(kind == 2 ? v : kTorisinHaji);
    for (int f : {5, 6, 8, 10, 11, 12, 13, 14, 15}) t(f, r) = Cell::integer(0);
    t(No, r) = Cell::integer(int16_t(no));
}

}  // namespace

std::string torisinHyojiMei(const Project& p, int r) {
    const CellTable& t = p.TorisinData;
    return torisinMei(p, t.toInt(Syubetu, r), t.toInt(No, r), t(NiniMei, r), "");
}

namespace {

// The box of the name `mei` of axis row r.
MeiHako meiHako(const Project& p, const BoardView& v, Surface& s, int r, const std::string& mei) {
    // Leaves the bold axis font set on the surface, so that the caller can print the name at the
    // measured size. Whoever calls this switches bold off when done.
    torisinFont(s, v);
    // Absolute sizes keep x1 below x2 and y1 below y2, as the click tests require.
    const double w = std::fabs(s.textWidth(mei)), h = std::fabs(s.textHeight(mei));
    const CellTable& t = p.TorisinData;
    MeiHako b;
    // A constant-x line has its name at the low-y edge of the view, centred 50 to the right of the
    // line: at x 910 a name 200 wide spans 860 to 1060. A constant-y line has it at the low-x
    // edge, centred on the line's height. The edge margins grow with HyojiScale.
    if (t.toInt(Syubetu, r) == 1) {
        const double x = t.num(X1, r);
        b.x1 = x + 50 - w / 2;
        b.x2 = x + 50 + w / 2;
        b.y1 = v.HyojiCenterY - v.HyojiHabaY + 50 * v.HyojiScale;
        b.y2 = b.y1 + h;
    } else {
        b.x1 = v.HyojiCenterX - v.HyojiHabaX + 75 * v.HyojiScale;
        b.x2 = b.x1 + w;
        const double y = t.num(Y1, r);
        b.y1 = y - h / 2;
        b.y2 = y + h / 2;
    }
    return b;
}

}  // namespace

MeiHako torisinMeiHako(const Project& p, const BoardView& v, Surface& s, int r) {
    return meiHako(p, v, s, r, torisinHyojiMei(p, r));
}

// ---- bulk creation ----

bool TorisinIkkatuSakusei(JikuEnv& e) {
    Project& p = e.p;
    if (!e.sig.messages().ask("Ｘ方向・Ｙ方向の通り芯を最初から作成します。\r\n\r\nよろしいですか？")) return false;
    const double g = e.settei.SakuzuGosa;
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    std::vector<double> ys, xs;
    // Positions within the drawing tolerance of one already collected are dropped, so the first
    // wall in table order fixes the value. With a tolerance of 10, walls at 0, 910 and 915 give
    // lines at 0 and 910.
    auto collect = [g](std::vector<double>& vs, double v) {
        for (double c : vs)
            if (c >= v - g && c <= v + g) return;
        vs.push_back(v);
    };
    for (int r = 1; r <= n; ++r) {
        // Walls with an opening create no axis. A wall parallel to x gives a y position and the
        // reverse; an oblique wall gives neither.
        if (!z(col::ZumenSyubetu, r).equals(kind::TairyokuKabe) || z.num(col::KabeKaiko, r) != 0) continue;
        if (z.num(col::ZumenY1, r) == z.num(col::ZumenY2, r)) collect(ys, z.num(col::ZumenY1, r));
        if (z.num(col::ZumenX1, r) == z.num(col::ZumenX2, r)) collect(xs, z.num(col::ZumenX1, r));
    }
    // Checked before the old rows are cleared, so a plan with too many positions keeps its present
    // lines.
    if (ys.size() + xs.size() > std::size_t(kTorisinMax)) {
        mansai(e.sig.messages());
        return false;
    }
    std::sort(ys.begin(), ys.end());
    std::sort(xs.begin(), xs.end());
    for (int r = 1; r < p.TorisinData.rows(); ++r) p.TorisinData.clearRow(r);
    // TorisinModoru stops at this count, so 0 lets it take back the lines made below as well.
    p.TorisinSuMae = 0;
    int r = 0;
    for (std::size_t i = 0; i < ys.size(); ++i) {
        setRow(p, ++r, 2, ys[i], int(i) + 1);
        // Colour 2 is the one TorisinKabeChk leads to for a line with a wall on it, and each
        // position here was taken from a wall.
        p.TorisinData(Iro, r) = Cell::integer(2);
    }
    for (std::size_t i = 0; i < xs.size(); ++i) {
        setRow(p, ++r, 1, xs[i], int(i) + 1);
        p.TorisinData(Iro, r) = Cell::integer(2);
    }
    p.TorisinSuY = int16_t(ys.size());
    p.TorisinSuX = int16_t(xs.size());
    p.TorisinSu = int16_t(r);
    ZumenDataSeiri(p, e.settei, e.sig.messages());
    // The numbers written above simply ascend; this call puts them in the order of the chosen
    // origin corner.
    TorisinBangoSettei(p, e.settei);
    e.sig.redraw();
    return true;
}

// ---- one line ----

bool TorisinMeiClickChk(JikuEnv& e) {
    Project& p = e.p;
    const int n = rowsInUse(p);
    if (n == 0) return false;
    const double px = e.st.NyuryokuTenX, py = e.st.NyuryokuTenY;
    Surface* s = e.host.bordSurface();
    const BoardView* v = e.host.bordView();
    // Names can be measured only with both a surface and a view; without them the position test
    // below decides alone.
    if (s && v) {
        for (int r = 1; r <= n; ++r) {
            const MeiHako b = torisinMeiHako(p, *v, *s, r);
            if (px >= b.x1 && px <= b.x2 && py >= b.y1 && py <= b.y2) {
                s->setFontBold(false);
                return true;
            }
        }
        s->setFontBold(false);
    }
    // The names were tested with the raw click, the positions are tested with the snapped one.
    // Snapping a copy keeps this check from moving the user's point.
    EditorState copy = e.st;
    KyuchakuEnv k{p, e.settei, copy, e.sig, e.KyuchakuMode};
    KyuchakuHosei(k);
    const bool x = p.display.ToolNo == 22;
    const double c = x ? copy.NyuryokuTenX : copy.NyuryokuTenY;
    const double g = e.settei.SakuzuGosa;
    for (int r = 1; r <= n; ++r) {
        // Tool 22 compares with constant-x lines and any other tool with constant-y lines, so a
        // line of the other direction does not count as a match.
        if (p.TorisinData.toInt(Syubetu, r) != (x ? 1 : 2)) continue;
        const double t = p.TorisinData.num(x ? X1 : Y1, r);
        if (t >= c - g && t <= c + g) return true;
    }
    return false;
}

bool TorisinTuika(JikuEnv& e) {
    Project& p = e.p;
    snapTen(e);
    // The limit is tested on the snapped point, since that is the position the line will get. Both
    // refusals come before the counts change.
    if (!tenGendoKakunin(e.sig.messages(), e.st.NyuryokuTenX, e.st.NyuryokuTenY)) return false;
    if (rowsInUse(p) >= kTorisinMax) {
        mansai(e.sig.messages());
        return false;
    }
    // TorisinSuMae stays as it is, which makes this line one that TorisinModoru can take back.
    const int r = ++p.TorisinSu;
    if (p.display.ToolNo == 22) {
        ++p.TorisinSuX;
        setRow(p, r, 1, e.st.NyuryokuTenX, p.TorisinSuX);
    } else {
        ++p.TorisinSuY;
        setRow(p, r, 2, e.st.NyuryokuTenY, p.TorisinSuY);
    }
    // Colour 2 marks a line with a bearing wall on it, 9 one without. Set after setRow, which has
    // just cleared the row.
    p.TorisinData(Iro, r) = Cell::integer(TorisinKabeChk(p, e.settei, r) ? 2 : 9);
    modoruKiroku(e.st, ModoruMoto::Nyuryoku);
    TorisinBangoSettei(p, e.settei);
    e.sig.redraw();
    return true;
}

bool TorisinKabeChk(const Project& p, const SetteiData& settei, int r) {
    const CellTable& t = p.TorisinData;
    const CellTable& z = p.ZumenData;
    const int k = t.toInt(Syubetu, r);
    if (k != 1 && k != 2) return false;
    const double c = t.num(k == 1 ? X1 : Y1, r), g = settei.SakuzuGosa;
    const int a = k == 1 ? col::ZumenX1 : col::ZumenY1, b = k == 1 ? col::ZumenX2 : col::ZumenY2;
    const int n = zumenGyoSu(p);
    for (int i = 1; i <= n; ++i) {
        if (!z(col::ZumenSyubetu, i).equals(kind::TairyokuKabe)) continue;
        const double v1 = z.num(a, i), v2 = z.num(b, i);
        // Both ends must lie within the tolerance, so the wall has to run along the line. For an
        // axis at x 0, a wall from x 0 to x 910 merely starts there and does not count. Walls with
        // an opening do count here.
        if (v1 >= c - g && v1 <= c + g && v2 >= c - g && v2 <= c + g) return true;
    }
    return false;
}

void TorisinBangoSettei(Project& p, const SetteiData& settei) {
    const int n = rowsInUse(p);
    if (n == 0) return;
    const int g0 = p.SinGentenNo;
    // With any other corner value the numbers already in the rows stay as they are.
    if (g0 < 0 || g0 > 3) return;
    CellTable& t = p.TorisinData;
    const double g = settei.SakuzuGosa;
    auto bango = [&](int kind, int field, bool ascending) {
        std::vector<double> pos;
        for (int r = 1; r <= n; ++r)
            if (t.toInt(Syubetu, r) == kind) pos.push_back(t.num(field, r));
        std::sort(pos.begin(), pos.end());
        if (!ascending) std::reverse(pos.begin(), pos.end());
        // Each sorted position gives its rank to the row lying there; the rows themselves are not
        // reordered. Constant-x lines stored as 1820, 0, 910 get the numbers 3, 1, 2 when
        // ascending and 1, 3, 2 when descending.
        for (std::size_t k = 0; k < pos.size(); ++k) {
            for (int r = 1; r <= n; ++r) {
                if (t.toInt(Syubetu, r) != kind) continue;
                const double v = t.num(field, r);
                if (v >= pos[k] - g && v <= pos[k] + g) {
                    t(No, r) = Cell::integer(int16_t(k + 1));
                    break;
                }
            }
        }
    };
    // Corner 0 counts both directions upwards, 1 turns y round, 2 turns both round, and 3 turns x
    // round.
    bango(1, X1, g0 == 0 || g0 == 1);
    bango(2, Y1, g0 == 0 || g0 == 3);
}

// ---- picks and deletes ----

int torisinHit(const Project& p, const SetteiData& settei, double px, double py) {
    const CellTable& t = p.TorisinData;
    const int n = rowsInUse(p);
    for (int r = 1; r <= n; ++r) {
        const double x1 = t.num(X1, r), y1 = t.num(Y1, r), x2 = t.num(X2, r), y2 = t.num(Y2, r);
        if (!near(x1, y1, x2, y2, px, py, settei.Gosa)) continue;
        // The first row passing within Gosa of the click settles the result; later rows are not
        // tried. Rows start at 1, so 0 can stand for no hit.
        return naka(x1, y1, x2, y2, px, py) ? r : 0;
    }
    return 0;
}

void TorisinSentaku(JikuEnv& e) {
    e.p.display.SentakuTorisin = 0;
    e.p.display.SentakuTorisin = int16_t(torisinHit(e.p, e.settei, e.st.NyuryokuTenX, e.st.NyuryokuTenY));
    if (e.p.display.SentakuTorisin) e.sig.redraw();
}

bool TorisinSakujo(JikuEnv& e) {
    Project& p = e.p;
    e.st.Panel1 = "通り芯を削除します。";
    const double px = e.st.NyuryokuTenX, py = e.st.NyuryokuTenY;
    CellTable& nt = p.NanameTorisinData;
    const int nn = std::clamp<int>(p.NanameTorisinSu, 0, kNanameTorisinMax);
    // Oblique lines are tried before the ordinary axes, so where both pass under the click the
    // oblique one goes.
    for (int r = 1; r <= nn; ++r) {
        const double x1 = nt.num(1, r), y1 = nt.num(2, r), x2 = nt.num(3, r), y2 = nt.num(4, r);
        if (!near(x1, y1, x2, y2, px, py, e.settei.Gosa)) continue;
        const bool inX = px > std::min(x1, x2) && px < std::max(x1, x2);
        const bool inY = py > std::min(y1, y2) && py < std::max(y1, y2);
        // Leaves the loop, not the function: a click beyond the oblique line's extent can still
        // delete an ordinary axis below.
        if (!inX || !inY) break;
        // Later oblique lines move up one row, and since NanameTorisinHyoji prints the row index,
        // their displayed numbers drop by one.
        p.NanameTorisinSu = int16_t(tume(nt, nn, [r](int i) { return i != r; }));
        e.sig.redraw();
        return true;
    }
    const int hit = torisinHit(p, e.settei, px, py);
    if (hit == 0) return false;
    p.TorisinSu = int16_t(tume(p.TorisinData, rowsInUse(p), [hit](int i) { return i != hit; }));
    kazoeru(p);
    // Raises or lowers the undo floor to the new count, so TorisinModoru does not remove a
    // surviving line after a delete.
    p.TorisinSuMae = p.TorisinSu;
    if (p.display.SentakuTorisin == hit) p.display.SentakuTorisin = 0;
    TorisinBangoSettei(p, e.settei);
    e.sig.redraw();
    return true;
}

// ---- coordinate edit ----

void TorisinZahyoHensyu(JikuEnv& e) {
    Project& p = e.p;
    CellTable& t = p.TorisinData;
    const int r = torisinHit(p, e.settei, e.st.NyuryokuTenX, e.st.NyuryokuTenY);
    p.display.SentakuTorisin = int16_t(r);
    if (r != 0) {
        const bool x = t.toInt(Syubetu, r) == 1;
        const double mae = t.num(x ? X1 : Y1, r);
        const std::string prompt =
            torisinHyojiMei(p, r) + (x ? " 通りの Ｘ座標を入力してください" : " 通りの Ｙ座標を入力してください");
        const std::optional<std::string> a = e.host.inputBox("座標編集", prompt, vb::CStr(mae));
        // A cancelled or empty input box changes nothing and shows no message.
        if (a && !a->empty()) {
            std::string s = *a;
            const auto b = s.find_first_not_of(' ');
            s = b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(' ') - b + 1);
            // Checked before Val, which reads a leading number and ignores what follows: "1,200"
            // or "900mm" is refused here instead of being taken as 1 or 900.
            bool ok = std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; });
            double v = 0;
            if (ok) {
                v = vb::Val(s);
                // The move must be under 100 either way, limits excluded: from 910, 1009 is
                // accepted, while 810 and 1010 are refused.
                ok = v > mae - 100 && v < mae + 100;
            }
            if (ok && !zahyoNai(v)) {
                zahyoGendoKyohi(e.sig.messages(), {x ? v : 0.0, x ? 0.0 : v});
            } else if (ok) {
                // Both ends get the same value, which keeps the line parallel to its axis; its
                // wall colour is then found again for the new place.
                t(x ? X1 : Y1, r) = Cell::dbl(v);
                t(x ? X2 : Y2, r) = Cell::dbl(v);
                t(Iro, r) = Cell::integer(TorisinKabeChk(p, e.settei, r) ? 2 : 9);
            } else {
                MessageRequest m;
                m.text = "入力された内容が、数字と判別できないか、\r\n今までより100mm以上の変更なので、\r\n処理しません。";
                m.title = "情報";
                m.icon = MsgIcon::Information;
                e.sig.messages().show(m);
            }
        }
    }
    // Reached on every path, a missed click included, so no selection outlives the edit.
    p.display.SentakuTorisin = 0;
    e.sig.redraw();
}

// ---- colour toggle, undo, deletes of all lines ----

bool TorisinIroKirikae(JikuEnv& e) {
    Project& p = e.p;
    Surface* s = e.host.bordSurface();
    const BoardView* v = e.host.bordView();
    if (!s || !v) return false;
    bool any = false;
    for (int r = 1; r <= rowsInUse(p); ++r) {
        const MeiHako b = torisinMeiHako(p, *v, *s, r);
        const double px = e.st.NyuryokuTenX, py = e.st.NyuryokuTenY;
        // Every name box containing the click is switched, so overlapping names change together.
        // No redraw is asked for here; the result tells the caller whether something changed.
        if (px < b.x1 || px > b.x2 || py < b.y1 || py > b.y2) continue;
        p.TorisinData(Iro, r) = Cell::integer(p.TorisinData.toInt(Iro, r) == 2 ? 9 : 2);
        p.HenkoAri = true;
        any = true;
    }
    s->setFontBold(false);
    return any;
}

bool TorisinModoru(Project& p, const SetteiData& settei) {
    // Takes back the last row, down to the count in TorisinSuMae. With TorisinSuMae 4 and
    // TorisinSu 6 two calls succeed and the third returns false.
    if (p.TorisinSu <= p.TorisinSuMae || p.TorisinSu <= 0) return false;
    const int r = std::min<int>(p.TorisinSu, kTorisinMax);
    p.TorisinData.clearRow(r);
    p.TorisinSu = int16_t(r - 1);
    kazoeru(p);
    TorisinBangoSettei(p, settei);
    return true;
}

bool TorisinZenSakujo(Project& p, Messages& msg, int syubetu) {
    const char* text = syubetu == 2   ? "Ｘ方向Ｙ軸の通り芯を、全て削除します。"
                       : syubetu == 1 ? "Ｙ方向Ｘ軸の通り芯を、全て削除します。"
                                      : "両方向の通り芯を、全て削除します。";
    if (!msg.ask(std::string(text) + "\r\n\r\nよろしいですか？")) return false;
    if (syubetu == 0) {
        // Nothing to delete is found out only after the question, and returns false like a
        // refusal, leaving HenkoAri alone.
        if (p.TorisinSuX == 0 && p.TorisinSuY == 0) return false;
        for (int r = 1; r < p.TorisinData.rows(); ++r) p.TorisinData.clearRow(r);
        p.TorisinSu = p.TorisinSuX = p.TorisinSuY = p.TorisinSuMae = 0;
    } else {
        if ((syubetu == 1 ? p.TorisinSuX : p.TorisinSuY) == 0) return false;
        CellTable& t = p.TorisinData;
        // The condition reads the table being packed, which works because tume evaluates it for
        // all rows before clearing any.
        p.TorisinSu = int16_t(tume(t, rowsInUse(p), [&](int r) { return t.toInt(Syubetu, r) != syubetu; }));
        // Numbered in table order; the origin corner applies again at the next renumbering.
        int nx = 0, ny = 0;
        for (int r = 1; r <= p.TorisinSu; ++r)
            t(No, r) = Cell::integer(int16_t(t.toInt(Syubetu, r) == 1 ? ++nx : ++ny));
        p.TorisinSuX = int16_t(nx);
        p.TorisinSuY = int16_t(ny);
        // The remaining lines become the undo floor, so TorisinModoru does not go on to remove
        // them.
        p.TorisinSuMae = p.TorisinSu;
    }
    p.display.SentakuTorisin = 0;
    p.HenkoAri = true;
    return true;
}

bool NiniJikumeiChk(Project& p, Messages& msg) {
    DisplayState& d = p.display;
    if (!d.m_hyoji_torisin_nini || p.TorisinSu <= 0) return false;
    if (d.NyuryokuMode == 2 && d.ToolNo == 6) return false;
    for (int r = 1; r <= rowsInUse(p); ++r) {
        const Cell& c = p.TorisinData(NiniMei, r);
        if (c.equals(0)) continue;
        std::string s = c.text();
        // A single axis with a non-blank name is enough to keep the free-name display; cells equal
        // to 0 and names made of spaces count as unnamed.
        if (s.find_first_not_of(' ') != std::string::npos) return false;
    }
    // The other two naming flags are cleared together with setting this one, so exactly one style
    // is in force afterwards.
    d.m_hyoji_torisin_nini = d.m_hyoji_torisindeforut = false;
    d.m_hyoji_torisin_kan = true;
    MessageRequest m;
    m.text = "通芯で、任意軸名表示を選択されましたが、\r\n\r\n任意軸名が登録されていませんので、\r\n\r\n環境設定の通芯表示とします。";
    m.title = "情報";
    m.icon = MsgIcon::Information;
    msg.show(m);
    return true;
}

// ---- layers ----

namespace {

void meiPrint(const BoardDraw& d, int r, Rgb iro) {
    // The name is made once for its box and its print: a redraw prints every axis's.
    const std::string mei = torisinHyojiMei(d.p, r);
    const MeiHako b = meiHako(d.p, d.view, d.s, r, mei);
    d.s.setForeColor(iro);
    // Printing starts from the box's high-y corner, so the text covers the same box that the click
    // tests use.
    d.s.printAt(b.x1, b.y2, mei);
}

void senPrint(const BoardDraw& d, int r, Rgb iro) {
    const BoardView& v = d.view;
    const CellTable& t = d.p.TorisinData;
    d.s.setLineStyle(LineStyle::Dot);
    d.s.setLineWidth(1);
    if (t.toInt(Syubetu, r) == 1) {
        const double x = t.num(X1, r);
        // Starts 910 inside the low edge of the view, the side where the names stand.
        d.s.line(x, v.HyojiCenterY - v.HyojiHabaY + 910, x, v.HyojiCenterY + v.HyojiHabaY, iro);
    } else {
        const double y = t.num(Y1, r);
        d.s.line(v.HyojiCenterX - v.HyojiHabaX + 910, y, v.HyojiCenterX + v.HyojiHabaX, y, iro);
    }
    // Later drawing on the same surface would otherwise come out dotted.
    d.s.setLineStyle(LineStyle::Solid);
}

}  // namespace

void TorisinMeiHyoji(const BoardDraw& d) {
    for (int r = 1; r <= rowsInUse(d.p); ++r) meiPrint(d, r, bord::iro(d.p.TorisinData.toInt(Iro, r)));
    d.s.setFontBold(false);
}

void TorisinSenHyoji(const BoardDraw& d) {
    const Project& p = d.p;
    for (int r = 1; r <= rowsInUse(p); ++r) {
        const Rgb iro = bord::iro(p.TorisinData.toInt(Iro, r));
        senPrint(d, r, iro);
        meiPrint(d, r, iro);
    }
    const int sel = d.d.SentakuTorisin, tool = d.d.ToolNo;
    // The selected line is drawn a second time over its own colour, for these tools of mode 2
    // only. The stored row is checked against the rows in use before it serves as an index.
    if (d.d.NyuryokuMode == 2 && (tool == 6 || tool == 21 || tool == 22) && sel >= 1 && sel <= rowsInUse(p)) {
        senPrint(d, sel, bord::iro(5));
        meiPrint(d, sel, bord::iro(5));
    }
    d.s.setFontBold(false);
}

void YukaGouseiTorisinHyoji(const BoardDraw& d) {
    if (d.view.ZoomStep < 0) return;
    const Project& p = d.p;
    const CellTable& t = p.TorisinData;
    for (int r = 1; r <= rowsInUse(p); ++r) {
        const int f8 = t.toInt(8, r);
        // Field 8 must hold 5 or the displayed storey; otherwise the name is printed in colour 9
        // and nothing more. setRow writes 0 there, so a freshly added axis appears this way on
        // storeys 1 and up.
        if (f8 != 5 && f8 != d.HyojiKai) {
            meiPrint(d, r, bord::iro(9));
            continue;
        }
        // Storey 1 reads fields 10 and 5, any other storey 11 and 6: the first chooses the colour
        // of the name, the second holds a further number to print, with 0 for none.
        const int flagField = d.HyojiKai == 1 ? 10 : 11;
        meiPrint(d, r, bord::iro(t.toInt(flagField, r) == 1 ? 2 : 18));
        const int second = t.toInt(d.HyojiKai == 1 ? 5 : 6, r);
        if (second == 0) continue;
        const int kind = t.toInt(Syubetu, r);
        std::string mei;
        const int style = kind == 1 ? p.XJikumeiSyubetu : p.YJikumeiSyubetu;
        // The second name follows the display choice: the free name if that is on, a converted one
        // if the settings give a style other than 0 or 3, else the plain number.
        if (d.d.m_hyoji_torisin_nini) mei = t(NiniMei, r).equals(0) ? "" : t(NiniMei, r).text();
        else if (!d.d.m_hyoji_torisindeforut && style != 0 && style != 3) JikumeiHenkan(p, kind, second, mei);
        else mei = std::to_string(second);
        const BoardView& v = d.view;
        d.s.setForeColor(bord::iro(2));
        // Measured in the bold font that meiPrint left on the surface, so it has the same size as
        // the first name. Its larger margin, 250 against 50 or 400 against 75 times the scale,
        // places it further in from the edge.
        const double w = std::fabs(d.s.textWidth(mei)), h = std::fabs(d.s.textHeight(mei));
        if (kind == 1) d.s.printAt(t.num(X1, r) + 50 - w / 2, v.HyojiCenterY - v.HyojiHabaY + 250 * v.HyojiScale + h, mei);
        else d.s.printAt(v.HyojiCenterX - v.HyojiHabaX + 400 * v.HyojiScale, t.num(Y1, r) + h / 2, mei);
    }
    d.s.setFontBold(false);
}

}  // namespace kenmora
