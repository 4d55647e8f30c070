/*
 * Stores a newly entered line in the last row of ZumenData and decides whether that row may stay.
 * ZumenDataSu is the index of the newest row, so the caller must append the row before calling
 * anything here. senbunJun fixes the order of the two ends, and the duplicate tests rely on that
 * order when they compare walls as intervals. Each check returns true to keep the row and false
 * once it has removed it, after which the caller must not go on using the old row number. The
 * duplicate tests compare only with rows before the newest, so a row never meets itself.
 */
#include "board/nyuryoku.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/hasu.h"
#include "base/vb.h"
#include "model/seiri.h"

namespace kenmora {

using namespace vb;

namespace {

const std::string CRLF = "\r\n";

struct Gyo {
    double x1, y1, x2, y2;
};

Gyo gyo(const Project& p, int r) {
    const CellTable& z = p.ZumenData;
    return {z.num(col::ZumenX1, r), z.num(col::ZumenY1, r), z.num(col::ZumenX2, r), z.num(col::ZumenY2, r)};
}

// Drops the newest row: cleared, the count decreased.
void saisinKesu(Project& p) {
    // Clear first, then decrease: ZumenDataSu is the index of the row being cleared.
    p.ZumenData.clearRow(p.ZumenDataSu);
    --p.ZumenDataSu;
}

void chui(Messages& msg, const std::string& text) {
    MessageRequest m;
    m.text = text;
    m.title = "注意";
    m.icon = MsgIcon::Warning;
    msg.show(m);
}

}  // namespace

// Directions are compared after truncation to 0.1 mm, so y values of 1000.04 and 1000.07 count as
// equal and the line is horizontal. Two identical points also fall into class 1, as a line of zero
// length.
Senbun senbunJun(double sx, double sy, double ex, double ey) {
    Senbun s;
    if (hasu::Fix01(sy) == hasu::Fix01(ey)) {
        // Both ends take sy, so the stored y values are exactly equal and later code can test for
        // horizontal with ==. A line drawn from x 500 to x 100 is stored as 100 to 500.
        s = {std::min(sx, ex), sy, std::max(sx, ex), sy, 1};
    } else if (hasu::Fix01(sx) == hasu::Fix01(ex)) {
        s = {sx, std::min(sy, ey), sx, std::max(sy, ey), 2};
    } else if (std::fabs(ex - sx) >= std::fabs(ey - sy)) {
        // Equal spans count as flat. Flat diagonals are ordered by x.
        s = sx < ex ? Senbun{sx, sy, ex, ey, 3} : Senbun{ex, ey, sx, sy, 3};
    } else {
        // Steep diagonals are ordered by y, so x1 can be larger than x2: a line from (300, 0) to
        // (0, 1000) keeps that order.
        s = sy < ey ? Senbun{sx, sy, ex, ey, 4} : Senbun{ex, ey, sx, sy, 4};
    }
    s.x1 = hasu::Fix01(s.x1);
    s.y1 = hasu::Fix01(s.y1);
    s.x2 = hasu::Fix01(s.x2);
    s.y2 = hasu::Fix01(s.y2);
    return s;
}

// Writes the four coordinates only. The direction class in s is not stored, although
// KabeJuhukuSeiri reads it from the row's KabeHoko column. A row number outside 1 to kZumenMax
// leaves the table unchanged.
void SenbunZahyoSettei(Project& p, double SitenX, double SitenY, double SyutenX, double SyutenY) {
    const int r = p.ZumenDataSu;
    if (r < 1 || r > kZumenMax) return;
    const Senbun s = senbunJun(SitenX, SitenY, SyutenX, SyutenY);
    p.ZumenData(col::ZumenX1, r) = Cell::dbl(s.x1);
    p.ZumenData(col::ZumenY1, r) = Cell::dbl(s.y1);
    p.ZumenData(col::ZumenX2, r) = Cell::dbl(s.x2);
    p.ZumenData(col::ZumenY2, r) = Cell::dbl(s.y2);
}

bool HokoGosaKakunin(Project& p, const SetteiData& settei, Messages& msg) {
    const int r = p.ZumenDataSu;
    if (r < 1 || r > kZumenMax) return true;
    const Gyo g = gyo(p, r);
    const double dx = std::fabs(g.x2 - g.x1), dy = std::fabs(g.y2 - g.y1);
    std::string t;
    // A span of exactly 0 is a true axis line and raises no question. With dx 40 and dy 3000 the
    // text says not vertical; when both spans are under 100, dx is tested first and decides the
    // text.
    if (dx > 0 && hasu::lt(dx, 100)) t = "入力されたラインは、垂直ではありません。";
    else if (dy > 0 && hasu::lt(dy, 100)) t = "入力されたラインは、水平ではありません。";
    else return true;
    MessageRequest m;
    m.text = t + CRLF + "誤差 < 100mm" + CRLF + CRLF + "登録しますか？";
    m.title = "確認";
    m.icon = MsgIcon::Question;
    m.buttons = MsgButtons::YesNo;
    m.defaultButton = MsgAnswer::Yes;
    if (msg.show(m) == MsgAnswer::Yes) return true;
    // Only the row is cleared here; ZumenDataSu is not touched directly, and tidying the table is
    // left to ZumenDataSeiri.
    p.ZumenData.clearRow(r);
    ZumenDataSeiri(p, settei, msg);
    return false;
}

// The first earlier wall that hantei does not pass over decides the outcome. Kyohi drops the new
// wall with a message, while Bubun puts a question first.
bool KabeJuhukuSeiri(Project& p, Messages& msg) {
    const int nr = p.ZumenDataSu;
    if (nr < 2 || nr > kZumenMax) return true;
    const CellTable& z = p.ZumenData;
    const int kai = p.display.HyojiKai;
    const int hoko = z.toInt(col::KabeHoko, nr);
    const Gyo n = gyo(p, nr);
    // Tugi moves on to the next row, Kyohi refuses the wall, and Bubun is a partial overlap.
    enum class Kekka { Tugi, Kyohi, Bubun };
    auto hantei = [&](const Gyo& e) {
        if (hoko == 1 || hoko == 2) {
            // Walls more than 1 mm apart across their direction are not on the same line.
            if (hoko == 1 ? std::fabs(n.y1 - e.y1) > 1 : std::fabs(n.x1 - e.x1) > 1) return Kekka::Tugi;
            const double nlo = hoko == 1 ? n.x1 : n.y1, nhi = hoko == 1 ? n.x2 : n.y2;
            const double elo = hoko == 1 ? e.x1 : e.y1, ehi = hoko == 1 ? e.x2 : e.y2;
            auto in = [](double v, double lo, double hi) { return lo <= v && v <= hi; };
            // Containment either way is refused, with 1 mm of slack at the ends. Against an
            // earlier wall from 0 to 910, both 0 to 910 and 0 to 1820 are refused.
            if (in(nlo, elo - 1, ehi + 1) && in(nhi, elo - 1, ehi + 1)) return Kekka::Kyohi;
            if (in(elo, nlo - 1, nhi + 1) && in(ehi, nlo - 1, nhi + 1)) return Kekka::Kyohi;
            // Here the range is narrowed by 1 mm, so walls meeting end to end pass. Against 0 to
            // 910, a wall from 455 to 1365 is a partial overlap, but 910 to 1820 is not.
            if (in(nlo, elo + 1, ehi - 1) || in(nhi, elo + 1, ehi - 1)) return Kekka::Bubun;
            return Kekka::Tugi;
        }
        const double sN = (n.y2 - n.y1) / (n.x2 - n.x1), sE = (e.y2 - e.y1) / (e.x2 - e.x1);
        // Written as a negated <= so that a NaN, such as the difference of two infinite slopes,
        // also moves on to the next row.
        if (!(std::fabs(sN - sE) <= 0.1)) return Kekka::Tugi;
        // Each wall's x interval and its anchor, the end with the smaller x.
        struct Naname {
            double xa, xb, ax, ay, ox, oy;
        };
        // Reorders the ends by x, because steep diagonals are stored in y order.
        auto naname = [](const Gyo& g) {
            return g.x1 <= g.x2 ? Naname{g.x1, g.x2, g.x1, g.y1, g.x2, g.y2} : Naname{g.x2, g.x1, g.x2, g.y2, g.x1, g.y1};
        };
        const Naname N = naname(n), E = naname(e);
        auto yE = [&](double x) { return E.ay + sE * (x - E.ax); };
        auto yN = [&](double x) { return N.ay + sE * (x - N.ax); };
        auto onE = [&](double x, double y) { return std::fabs(y - yE(x)) <= 1; };
        auto inE = [&](double x) { return E.xa + 1 <= x && x <= E.xb - 1; };
        if (E.xa + 1 <= N.xa && N.xb <= E.xb - 1 && onE(N.ax, N.ay) && onE(N.ox, N.oy)) return Kekka::Kyohi;
        if (N.xa + 1 <= E.xa && E.xb <= N.xb - 1 && std::fabs(E.ay - yN(E.ax)) <= 1 && std::fabs(E.oy - yN(E.ox)) <= 1)
            return Kekka::Kyohi;
        if (inE(N.ax) && onE(N.ax, N.ay)) return Kekka::Bubun;
        if (inE(N.ox) && onE(N.ox, N.oy)) return Kekka::Bubun;
        return Kekka::Tugi;
    };
    for (int r = 1; r < nr; ++r) {
        // Only walls of the displayed storey with the same direction class are compared, so a flat
        // diagonal is never tested against a steep one.
        if (z.toInt(col::ZumenSyubetu, r) != kind::TairyokuKabe || z.toInt(col::ZumenKai, r) != kai ||
            z.toInt(col::KabeHoko, r) != hoko)
            continue;
        const Gyo e = gyo(p, r);
        Kekka k = hantei(e);
        if (k == Kekka::Tugi) continue;
        if (k == Kekka::Bubun) {
            auto near = [](double a, double b) { return std::fabs(a - b) <= 1; };
            const bool itti = (near(n.x1, e.x1) && near(n.y1, e.y1) && near(n.x2, e.x2) && near(n.y2, e.y2)) ||
                              (near(n.x1, e.x2) && near(n.y1, e.y2) && near(n.x2, e.x1) && near(n.y2, e.y1));
            if (!itti) {
                MessageRequest m;
                m.text = "既入力壁と重複するので、無視しますが、" + CRLF + CRLF + "よろしいですか？";
                m.title = "確認";
                m.icon = MsgIcon::Question;
                m.buttons = MsgButtons::YesNo;
                m.defaultButton = MsgAnswer::Yes;
                // Answering No keeps the new wall and ends the scan, so later rows are not
                // compared.
                if (msg.show(m) != MsgAnswer::Yes) return true;
                saisinKesu(p);
                return false;
            }
        }
        MessageRequest m;
        m.text = "既に壁があり、不適な入力です。" + CRLF + CRLF + "無視します。";
        m.title = "入力不適";
        m.icon = MsgIcon::Critical;
        msg.show(m);
        saisinKesu(p);
        return false;
    }
    return true;
}

bool HasiraJuhukuChk(Project& p, const SetteiData& settei, Messages& msg) {
    const int nr = p.ZumenDataSu;
    if (nr < 2 || nr > kZumenMax) return true;
    const CellTable& z = p.ZumenData;
    const double G = settei.SakuzuGosa;
    const double nx = z.num(col::ZumenX1, nr), ny = z.num(col::ZumenY1, nr);
    for (int r = 1; r < nr; ++r) {
        if (z.toInt(col::ZumenSyubetu, r) != kind::Tantyu || z.toInt(col::ZumenKai, r) != p.display.HyojiKai) continue;
        // The tolerance is a square, not a circle, and includes its edge: with a tolerance of 10,
        // a column offset by 10 in both x and y is still a duplicate.
        if (std::fabs(ny - z.num(col::ZumenY1, r)) <= G && std::fabs(nx - z.num(col::ZumenX1, r)) <= G) {
            chui(msg, "既入力柱と重複するので、無視します。");
            saisinKesu(p);
            return false;
        }
    }
    return true;
}

bool TareKabeJuhukuChk(Project& p, const SetteiData& settei, Messages& msg) {
    const int nr = p.ZumenDataSu;
    if (nr < 2 || nr > kZumenMax) return true;
    const CellTable& z = p.ZumenData;
    const double G = settei.SakuzuGosa;
    const Gyo n = gyo(p, nr);
    auto in = [](double v, double lo, double hi) { return lo <= v && v <= hi; };
    auto juhuku = [&](const Gyo& e) {
        // Exact comparison works because senbunJun gives both ends of an axis line the same
        // coordinate.
        const bool nH = n.y1 == n.y2, eH = e.y1 == e.y2, nV = n.x1 == n.x2, eV = e.x1 == e.x2;
        double nlo, nhi, elo, ehi;
        if (nH && eH && std::fabs(n.y1 - e.y1) <= G) {
            nlo = n.x1, nhi = n.x2, elo = e.x1, ehi = e.x2;
        } else if (nV && eV && std::fabs(n.x1 - e.x1) <= G) {
            nlo = n.y1, nhi = n.y2, elo = e.y1, ehi = e.y2;
        } else if (!nH && !nV && !eH && !eV) {
            // Neither wall is vertical here, so both slopes have a nonzero divisor.
            const double sE = (e.y2 - e.y1) / (e.x2 - e.x1), sN = (n.y2 - n.y1) / (n.x2 - n.x1);
            if (!(std::fabs(sE - sN) <= 0.001)) return false;
            auto yE = [&](double x) { return e.y1 + sE * (x - e.x1); };
            auto yN = [&](double x) { return n.y1 + sN * (x - n.x1); };
            if (in(n.x1, e.x1 + G, e.x2 - G)) return std::fabs(n.y1 - yE(n.x1)) <= G;
            if (in(n.x2, e.x1 + G, e.x2 - G)) return std::fabs(n.y2 - yE(n.x2)) <= G;
            if (in(e.x1, n.x1 - G, n.x2 + G) && in(e.x2, n.x1 - G, n.x2 + G))
                return std::fabs(e.y1 - yN(e.x1)) <= G;
            return false;
        } else {
            return false;
        }
        // An end must lie deeper than G inside the other wall, or one wall must contain the other
        // within G. With G 10 and an earlier wall from 0 to 910, 455 to 1365 and 0 to 910 are
        // duplicates, while 910 to 1820 only touches and is kept.
        return in(nlo, elo + G, ehi - G) || in(nhi, elo + G, ehi - G) ||
               (in(nlo, elo - G, ehi + G) && in(nhi, elo - G, ehi + G)) ||
               (in(elo, nlo - G, nhi + G) && in(ehi, nlo - G, nhi + G));
    };
    for (int r = 1; r < nr; ++r) {
        const int k = z.toInt(col::ZumenSyubetu, r);
        // Both hanging-wall kinds count, so one kind can be refused because of the other.
        if ((k != kind::TareKabe && k != kind::TareKosiKabe) || z.toInt(col::ZumenKai, r) != p.display.HyojiKai)
            continue;
        if (juhuku(gyo(p, r))) {
            chui(msg, "既入力垂れ壁と重複するので、無視します。");
            saisinKesu(p);
            return false;
        }
    }
    return true;
}

}  // namespace kenmora
