// The texts of the DXF plan: wall labels and multipliers, the joint results with their hold-down
// circles, room names; and the brace marks at the walls' midpoints.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "base/vb.h"
#include "board/kigo_keijo.h"
#include "board/zumen_hyoji.h"
#include "exchange/dxf_heimen.h"
#include "joints/setugo_heimen.h"
#include "model/project.h"
#include "calc/kabe_siyo.h"

namespace kenmora::dxf {

namespace {

double len(const std::string& t) { return double(vb::Len(t)); }

// Position of a wall text: X wall (y1 = y2, tested first), Y wall (x1 = x2), else diagonal;
// s per character along the wall (2·s on a diagonal).
struct Iti {
    double x, y;
    const char* kaiten;
};
// Steps back from the midpoint by s for each of the n characters, so on an X or Y wall the text
// sits centred when a character is 2·s wide. An X wall from (0, 1000) to (2000, 1000) with n = 3
// and s = 80 gives (760, 1050), rotation "0"; a wall of no length also takes this first branch.
Iti kabeMojiIti(const CellTable& z, int r, double n, double s) {
    const double x1 = z.num(col::ZumenX1, r), y1 = z.num(col::ZumenY1, r);
    const double x2 = z.num(col::ZumenX2, r), y2 = z.num(col::ZumenY2, r);
    const double xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
    if (y1 == y2) return {xm - s * n, y1 + 50, "0"};
    if (x1 == x2) return {x1 - 50, ym - s * n, "90"};
    return {xm - 2 * s * n, ym - 100, "0"};
}

std::string kazu(const CellTable& z, int c, int r) { return vb::CStr(z.num(c, r)); }

}  // namespace

// Joins the mark and the numbers without separators; outside the Seimitu method an opening shows
// its mark alone. There, a wall with mark "A" on storey 1, both its own numbers 0,
// SetugoSiyoKai[1] = 2 and KisoSiyoNO = 1 gives "A21".
std::string kabeMojiText(const Project& p, int kai, int r) {
    const CellTable& z = p.ZumenData;
    const bool seimitu = p.SindanHohoNO == sindan::Seimitu;
    const bool kaiko = z.num(col::KabeKaiko, r) >= 1;
    std::optional<std::string> mark = !seimitu && kaiko ? kabeKaikoMoji(z, r) : kabeSiyoMoji(z, r);
    std::string t = mark.value_or("");
    if (seimitu) return t + kazu(z, col::KabeSetugoSiyo, r) + kazu(z, col::KabeKaiko, r) + kazu(z, col::KabeRekka, r);
    if (kaiko) return t;
    const double setugo = z.num(col::KabeSetugoSiyo, r);
    // The wall's own number wins unless it is 0, when the storey's value applies. The range test
    // on kai guards the index; other storeys get 0.
    t += vb::CStr(setugo != 0 ? setugo : (kai >= 1 && kai <= 3 ? p.SetugoSiyoKai[std::size_t(kai)] : 0));
    if (kai == 1 || (kai == 2 && p.KaisuNO == 2)) {
        const double kiso = z.num(col::KabeKisoSiyo, r);
        t += vb::CStr(kiso != 0 ? kiso : p.KisoSiyoNO);
    }
    return t;
}

void DxfKabeMoji(const Heimen& h, int r) {
    const std::string t = kabeMojiText(h.p, h.kai, r);
    const Iti i = kabeMojiIti(h.p.ZumenData, r, len(t), 80);
    h.w.text("6", 4, h.X(i.x), h.Y(i.y), "200.0", t, i.kaiten);
}

void DxfKabeBairituMoji(const Heimen& h, int r) {
    const CellTable& z = h.p.ZumenData;
    if (!h.p.KanamonoKekkaAri || z.num(col::KabeKaiko, r) != 0) return;
    // Two decimals are fixed before the length is taken: 2.5 becomes "2.50", so on an X or Y wall
    // the text starts 400 before the midpoint.
    const std::string t = vb::Format(z.num(col::KabeBairitu, r), "0.00");
    const Iti i = kabeMojiIti(z, r, len(t), 100);
    h.w.text("9", 1, h.X(i.x), h.Y(i.y), "200.0", t, i.kaiten);
}

void DxfSetugoMoji(const Heimen& h) {
    const Project& p = h.p;
    if (p.KaisuNO == 2 || !p.KanamonoKekkaAri || p.KanamonoHyojiMode == 3) return;
    if (h.kai != 1 && h.kai != 2) return;
    const JointGrid& K = h.kai == 1 ? p.KanamonoGrid1 : p.KanamonoGrid2;
    const JointGrid& N = h.kai == 1 ? p.NchiGrid1 : p.NchiGrid2;
    const JointGrid& C = h.kai == 1 ? p.SetugoSiyoGrid1 : p.SetugoSiyoGrid2;
    // Column positions start at row and column 2 of the grids; row 0 holds the x and column 0 the
    // y coordinates. The clamp limits the walk to 50 each way, whatever counts the project holds.
    const int nx = std::clamp<int>(p.HasiraIchiSuX, 0, 50), ny = std::clamp<int>(p.HasiraIchiSuY, 0, 50);
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            // Text positions come from the storey 1 headers on both storeys.
            const double xt = vb::Val(p.KanamonoGrid1(0, i + 2)), yt = vb::Val(p.KanamonoGrid1(j + 2, 0));
            const std::string& code = K(j + 2, i + 2);
            const std::string& cls = C(j + 2, i + 2);
            // With the class display on, only class 1 still shows the code; an unknown class gives
            // an empty text, and the TEXT record is written all the same.
            std::string ue = code;
            if (p.SetugoSiyoHyojiChu)
                ue = cls == "1" ? code : cls == "2" ? "Ⅱ" : cls == "3" ? "Ⅲ" : cls == "4" ? "Ⅳ" : cls == "5" ? "●" : "";
            if (ue == "-") ue = "???";
            h.w.text("7", 3, h.X(xt + 100), h.Y(yt - 350), "250.0", ue, "0");
            std::string sita;
            if (!code.empty() && code[0] != '*' && (!p.SetugoSiyoHyojiChu || cls == "1"))
                sita = vb::Format(vb::Val(N(j + 2, i + 2)), "0.00");
            h.w.text("8", 3, h.X(xt + 100), h.Y(yt - 600), "250.0", sita, "0");
            // The circle stands at the column's place in the grid of the storey written.
            const double xc = vb::Val(K(0, i + 2)), yc = vb::Val(K(j + 2, 0));
            const double n2 = vb::Val(p.NchiGrid2(j + 2, i + 2));
            // On storey 1 a column gets its circle when either storey's value qualifies; on storey
            // 2 only that storey's value counts.
            const bool hd = h.kai == 1 ? hdHyojiClass(p, vb::Val(p.NchiGrid1(j + 2, i + 2))) || hdHyojiClass(p, n2)
                                       : hdHyojiClass(p, n2);
            if (hd) h.w.circle("12", "HIDDEN", 2, h.X(xc), h.Y(yc), "350");
        }
}

void DxfSikakuHeyamei(const Heimen& h) {
    const Project& p = h.p;
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(z, p.ZumenDataSu);
    const int su = p.SikakuYukaSu;
    if (n == 0 || su <= 0) return;
    // The first four edge rows of each floor number on the storey, in table order.
    std::map<int, std::vector<int>> yuka;
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::SikakuYuka || z.num(col::ZumenKai, r) != h.kai) continue;
        const double no = z.num(col::ZumenNo, r);
        // Range and whole-number tests come before the cast, so 2.5 is dropped instead of being
        // filed under floor 2.
        if (no < 1 || no > su || !vb::isWhole(no)) continue;
        std::vector<int>& g = yuka[int(no)];
        if (g.size() < 4) g.push_back(r);
    }
    for (const auto& [no, g] : yuka) {
        if (g.size() < 4) continue;
        // Box round both ends of the four edges, so their direction does not matter.
        double x0 = z.num(col::ZumenX1, g[0]), x1 = x0, y0 = z.num(col::ZumenY1, g[0]), y1 = y0;
        for (int r : g)
            for (int e = 0; e < 2; ++e) {
                const double x = z.num(e ? col::ZumenX2 : col::ZumenX1, r), y = z.num(e ? col::ZumenY2 : col::ZumenY1, r);
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        // The fourth row alone supplies the name, and a 1 in its column 14 suppresses it.
        const int last = g[3];
        if (z.num(14, last) == 1) continue;
        const std::string mei = z(col::ZumenMei, last).text();
        // Centres the name on the box: 100 back per character and half the height of 250 down. For
        // a box from (0, 0) to (3640, 2730) and a length of 3, the start is (1520, 1240).
        h.w.text("15", 3, h.X((x0 + x1) / 2 - 100 * len(mei)), h.Y((y0 + y1) / 2 - 125), "250.0", mei, "0");
    }
}

// Works as DxfSikakuHeyamei does, with three edges to a floor and the name taken from the third.
void DxfSankakuHeyamei(const Heimen& h) {
    const Project& p = h.p;
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(z, p.ZumenDataSu);
    const int su = p.SankakuYukaSu;
    if (n == 0 || su <= 0) return;
    std::map<int, std::vector<int>> yuka;
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::SankakuYuka || z.num(col::ZumenKai, r) != h.kai) continue;
        const double no = z.num(col::ZumenNo, r);
        if (no < 1 || no > su || !vb::isWhole(no)) continue;
        std::vector<int>& g = yuka[int(no)];
        if (g.size() < 3) g.push_back(r);
    }
    for (const auto& [no, g] : yuka) {
        if (g.size() < 3) continue;
        const int last = g[2];
        if (z.num(14, last) == 1) continue;
        // The mean of the three start points is the centroid provided the edges run round the
        // triangle, each corner starting one. (0, 0), (3000, 0) and (0, 3000) give (1000, 1000).
        double cx = 0, cy = 0;
        for (int r : g) cx += z.num(col::ZumenX1, r), cy += z.num(col::ZumenY1, r);
        cx /= 3, cy /= 3;
        const std::string mei = z(col::ZumenMei, last).text();
        h.w.text("15", 3, h.X(cx - 100 * len(mei)), h.Y(cy - 125), "250.0", mei, "0");
    }
}

// ---- brace marks ----

void DxfSujikaiKigo(const Heimen& h, int r) {
    const Project& p = h.p;
    const CellTable& z = p.ZumenData;
    if (p.KaisuNO == 2 || z.num(col::KabeKaiko, r) != 0) return;
    const int no = z.toInt(col::ZumenNo, r);
    // A wall without a specification of the table gets no mark.
    if (no < 1 || no > 40) return;
    const std::string yoso = p.KabeSiyoData(siyo::SiyoJikugumiYoso, no - 1).text();
    enum { Nasi, Maru, Batu, A, B, AB } shape = Nasi;
    // Direction triangles need SetugoKeisanUMU set and a yoso text naming neither of these two
    // members; otherwise the circle or cross follows SiyoSujikaiSyurui.
    if (p.SetugoKeisanUMU != 0 && yoso.find("15*90") == std::string::npos &&
        yoso.find("鉄筋9φ") == std::string::npos) {
        const double code = z.num(col::SujikaiHoko, r);
        // Fractions and codes of 100 or more fall to group 0, which draws nothing, and never reach
        // the int cast.
        const int g = vb::isWhole(code) && std::fabs(code) < 100 ? sujikaiGroup(int(code)) : 0;
        shape = g == 1 ? A : g == 2 ? B : g == 3 ? AB : Nasi;
    } else {
        const double syu = siyoNum(p.KabeSiyoData, siyo::SiyoSujikaiSyurui, no - 1);
        shape = syu == 1 ? Maru : syu == 2 ? Batu : Nasi;
    }
    if (shape == Nasi) return;

    const double x1 = z.num(col::ZumenX1, r), y1 = z.num(col::ZumenY1, r);
    const double x2 = z.num(col::ZumenX2, r), y2 = z.num(col::ZumenY2, r);
    const double xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
    if (shape == Maru) {
        h.w.circle("3", "CONTINUOUS", 1, h.X(xm), h.Y(ym), "80");
        return;
    }
    auto sen = [&](double ax, double ay, double bx, double by) { h.line("3", 1, ax, ay, bx, by); };
    // Here x1 == x2 is tested first, so a wall of no length counts as a Y wall, unlike in
    // kabeMojiIti.
    const bool yKabe = x1 == x2, xKabe = !yKabe && y1 == y2;
    if (yKabe || xKabe) {
        if (shape == Batu) {
            sen(xm + 100, ym + 100, xm - 100, ym - 100);
            sen(xm - 100, ym + 100, xm + 100, ym - 100);
            return;
        }
        // s = −1: triangle A (base towards the lower x or y), +1: triangle B.
        for (int s : {-1, 1}) {
            // AB fails both tests and so gets both triangles.
            if ((s < 0 && shape == B) || (s > 0 && shape == A)) continue;
            // Apex at the midpoint, base 260 along the wall and 300 wide: on an X wall with
            // midpoint (1000, 500), triangle A has its base at x = 740 from y = 350 to 650.
            if (xKabe) {
                sen(xm, ym, xm + s * 260, y1 + 150);
                sen(xm, ym, xm + s * 260, y1 - 150);
                sen(xm + s * 260, y1 - 150, xm + s * 260, y1 + 150);
            } else {
                sen(xm, ym, x1 - 150, ym + s * 260);
                sen(xm, ym, x1 + 150, ym + s * 260);
                sen(x1 - 150, ym + s * 260, x1 + 150, ym + s * 260);
            }
        }
        return;
    }
    // A diagonal wall turns the marks with it: u along the wall, v across (the board's frame).
    const int hoko = z.toInt(col::KabeHoko, r);
    if (hoko != 3 && hoko != 4) return;
    const auto f = sujikaiWaku(SujikaiKigoData{0, x1, y1, x2, y2, 0, hoko});
    if (!f) return;
    // Turns an offset a along the wall and b across it into plan coordinates, so the same 100, 150
    // and 260 as above serve here.
    auto P = [&](double a, double b, double& x, double& y) { x = f->x(a, b), y = f->y(a, b); };
    double ax, ay, bx, by;
    if (shape == Batu) {
        P(-100, 100, ax, ay), P(100, -100, bx, by);
        sen(ax, ay, bx, by);
        P(100, 100, ax, ay), P(-100, -100, bx, by);
        sen(ax, ay, bx, by);
        return;
    }
    for (int s : {-1, 1}) {
        if ((s < 0 && shape == B) || (s > 0 && shape == A)) continue;
        P(s * 260, 150, ax, ay), P(s * 260, -150, bx, by);
        sen(f->mx, f->my, ax, ay);
        sen(f->mx, f->my, bx, by);
        sen(ax, ay, bx, by);
    }
}

}  // namespace kenmora::dxf
