/*
 * Moves the input point held in EditorState onto nearby geometry: line ends, crossings, grid
 * marks, midpoints, points on a line or feet of perpendiculars. KyuchakuHosei chooses the routine
 * by mode, and the routines overwrite NyuryokuTenX/Y in place. The three line-based snaps first
 * run SenSentaku, which leaves its result in SenSentakuGyo and SenSentakuBack; senSentakuTen then
 * reads the line's ends back from the same tables, so these must not change in between. The
 * crossing snap only reads lists that KotenListSakusei has built, so they have to be rebuilt when
 * the lines or the displayed storey change.
 */
#include "board/kyuchaku.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/hasu.h"
#include "base/vb.h"

namespace kenmora {

using namespace vb;

namespace {

const DisplayState& ds(const Project& p) { return p.display; }

// Either flag brings the background rows into the end snap and the crossing list. The line search
// tests m_hyoji_BackData alone.
bool backHyoji(const DisplayState& d) { return d.m_hyoji_BackData || d.m_hyoji_IppanBack; }

// Number of background rows that can be read on a storey. Row 0 holds no line, so the last usable
// index is rows() - 1; the stored count is cut to it, and a storey outside 1..3 gives 0. Callers
// can therefore loop from 1 to the result without further checks.
int backSu(const Project& p, int kai) {
    if (kai < 1 || kai > 3) return 0;
    const int n = p.BackDataSu[std::size_t(kai)];
    const int last = p.BackData[std::size_t(kai)].rows() - 1;
    return std::clamp(n, 0, std::max(last, 0));
}

// One line in a common form, so that drawing rows, work rows and background rows go through the
// same tests.
struct Sen {
    int kind, kai;
    double x1, y1, x2, y2;
};

Sen zumenSen(const CellTable& t, int r) {
    return Sen{t.toInt(col::ZumenSyubetu, r), t.toInt(col::ZumenKai, r), t.num(col::ZumenX1, r),
               t.num(col::ZumenY1, r), t.num(col::ZumenX2, r), t.num(col::ZumenY2, r)};
}

// Background rows carry no kind, so it is set to 0. The storey indexes the array directly: take it
// through backSu first, which gives no rows for a storey outside 1..3.
Sen backSen(const Project& p, int kai, int r) {
    const CellTable& t = p.BackData[std::size_t(kai)];
    return Sen{0, kai, t.num(1, r), t.num(2, r), t.num(3, r), t.num(4, r)};
}

bool isYukaHojo(int k) {
    return k == kind::Hojosen || k == kind::SikakuYuka || k == kind::BalSikakuYuka ||
           k == kind::SankakuYuka || k == kind::BalSankakuYuka;
}

// ---- end points ----

struct Koho {
    double x, y, kyori;
};

// Collects the ends near the input point and then moves the point to the nearest. The point is
// read afresh at each tuika, so once erabu has moved it, later ends are tested and measured from
// the new position.
class TantenBuffer {
public:
    explicit TantenBuffer(KyuchakuEnv& e) : e_(e) {}
    // Adds the ends of one line that lie in the pick square. False when the buffer overflowed
    // (the message is shown; the snap ends).
    bool tuika(double x, double y) {
        const double X = e_.st.NyuryokuTenX, Y = e_.st.NyuryokuTenY, g = e_.settei.Gosa;
        // The square has half side Gosa with its edges included. An end outside it is simply not
        // kept; true here means that the search may go on.
        if (x < X - g || x > X + g || y < Y - g || y > Y + g) return true;
        if (int(koho_.size()) >= kTantenKoho) {
            MessageRequest m;
            m.text = "端点部分がオーバーフローしました。";
            m.title = "注意";
            m.icon = MsgIcon::Warning;
            e_.sig.messages().show(m);
            return false;
        }
        koho_.push_back({x, y, std::hypot(x - X, y - Y)});
        return true;
    }
    int size() const { return int(koho_.size()); }
    // Moves the point to the nearest candidate (the first of equal distances).
    void erabu() {
        // Without candidates the point stays where it is; callers check size() to decide on the
        // beep.
        if (koho_.empty()) return;
        std::size_t best = 0;
        for (std::size_t i = 1; i < koho_.size(); ++i)
            if (koho_[i].kyori < koho_[best].kyori) best = i;
        e_.st.NyuryokuTenX = koho_[best].x;
        e_.st.NyuryokuTenY = koho_[best].y;
    }

private:
    KyuchakuEnv& e_;
    std::vector<Koho> koho_;
};

// Adds both ends of a line; false on overflow, and stop set when the count became exactly 20.
bool senTuika(TantenBuffer& b, const Sen& s, bool& stop) {
    for (int k = 0; k < 2; ++k) {
        // The count is compared with its value before the call so that only an end really added
        // can stop the search. Otherwise an end outside the square would stop it whenever the
        // buffer already held exactly kKyuchakuTomari.
        const int before = b.size();
        if (!b.tuika(k == 0 ? s.x1 : s.x2, k == 0 ? s.y1 : s.y2)) return false;
        if (b.size() != before && b.size() == kKyuchakuTomari) {
            stop = true;
            return true;
        }
    }
    return true;
}

// Which drawing rows offer their ends. Mode 2 takes every storey and the other nonzero modes the
// displayed one. Mode 0 takes the kinds of isYukaHojo also from the storey below, so storey 2
// accepts rows of 2 and 1 but storey 1 only its own; wall and Tantyu rows need
// m_hyoji_YukaDEhasira.
bool zumenTantenOk(const Project& p, const Sen& s) {
    const DisplayState& d = ds(p);
    if (s.kind == kind::Hojosen && !d.m_hyoji_Hojosen) return false;
    const int mode = d.NyuryokuMode, kai = d.HyojiKai;
    if (mode == 2) return true;
    if (mode != 0) return s.kai == kai;
    if (isYukaHojo(s.kind)) return s.kai == kai || (kai >= 2 && s.kai == kai - 1);
    if (s.kind == kind::TairyokuKabe || s.kind == kind::JunKabe || s.kind == kind::Tantyu)
        return d.m_hyoji_YukaDEhasira && s.kai == kai;
    return false;
}

// The same storey rules for work rows, but Hojosen rows are taken whether or not they are
// displayed, and mode 0 admits no walls.
bool sagyoTantenOk(const Project& p, const Sen& s) {
    const DisplayState& d = ds(p);
    const int mode = d.NyuryokuMode, kai = d.HyojiKai;
    if (mode == 2) return true;
    if (mode != 0) return s.kai == kai;
    return isYukaHojo(s.kind) && (s.kai == kai || (kai >= 2 && s.kai == kai - 1));
}

// ---- crossings ----

struct KosaSen {
    double x1, y1, x2, y2;
};

// The crossing of two lines strictly inside both, truncated to 0.1 mm.
bool kosaTen(const KosaSen& a, const KosaSen& b, double& x, double& y) {
    // The determinant is zero for parallel lines and for a line without length, which have no
    // single crossing. For (0,0)-(10,10) and (0,10)-(10,0) it is -200, c1 is 0 and c2 is -100,
    // which gives the crossing (5, 5).
    const double d = (a.x2 - a.x1) * (b.y2 - b.y1) - (a.y2 - a.y1) * (b.x2 - b.x1);
    if (std::fabs(d) < 1e-6) return false;
    const double c1 = a.x1 * a.y2 - a.x2 * a.y1;
    const double c2 = b.x1 * b.y2 - b.x2 * b.y1;
    x = hasu::Fix01(((a.x2 - a.x1) * c2 - (b.x2 - b.x1) * c1) / d);
    y = hasu::Fix01(((a.y2 - a.y1) * c2 - (b.y2 - b.y1) * c1) / d);
    auto naka = [](double v, double e1, double e2) {
        // A line parallel to an axis has no extent in one coordinate, so a strict test there would
        // always fail; that coordinate passes and the other one decides. Lines that merely touch
        // at an end do not count as crossing.
        return e1 == e2 || (v > std::min(e1, e2) && v < std::max(e1, e2));
    };
    return naka(x, a.x1, a.x2) && naka(y, a.y1, a.y2) && naka(x, b.x1, b.x2) && naka(y, b.y1, b.y2);
}

// Appends the crossings of all pairs i < j in pair order; stops at the 4001st.
void kosaListTuika(const std::vector<KosaSen>& sen, EditorState& st) {
    const std::size_t n = sen.size();
    // Boxes grown by 1 mm: a crossing lies on both lines within rounding and truncation, so a
    // pair whose grown boxes are apart has none.
    std::vector<std::array<double, 4>> box(n);
    for (std::size_t i = 0; i < n; ++i) {
        const KosaSen& s = sen[i];
        box[i] = {std::min(s.x1, s.x2) - 1, std::max(s.x1, s.x2) + 1, std::min(s.y1, s.y2) - 1,
                  std::max(s.y1, s.y2) + 1};
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const auto& bi = box[i];
        for (std::size_t j = i + 1; j < n; ++j) {
            const auto& bj = box[j];
            if (bj[0] > bi[1] || bj[1] < bi[0] || bj[2] > bi[3] || bj[3] < bi[2]) continue;
            double x, y;
            if (!kosaTen(sen[i], sen[j], x, y)) continue;
            // Entries start at index 1. On overflow the count is left at kKotenMax + 1 with
            // nothing stored for it, so readers have to cap it, as KotenKyuchaku does.
            ++st.KotenSu;
            if (st.KotenSu > kKotenMax) return;
            st.KotenList[std::size_t(st.KotenSu)] = {x, y};
        }
    }
}

// ---- line search ----

// The click within r of the line, inside its extent.
bool senTest(const Sen& s, double X, double Y, double r) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, px = X - s.x1, py = Y - s.y1;
    const double q = dx * py - dy * px;
    // q is the line's length times the click's distance from it, so comparing squares tests
    // distance < r without a root or a division. For (0,0)-(1000,0), r 10 and a click at (500, 8),
    // 10^8 - 6.4 * 10^7 is positive and the line is hit; at (500, 12) it is not. A line without
    // length gives 0 and is refused.
    if ((dx * dx + dy * dy) * r * r - q * q <= 1e-6) return false;
    if (s.y1 == s.y2) return X > std::min(s.x1, s.x2) && X < std::max(s.x1, s.x2);
    if (s.x1 == s.x2) return Y > std::min(s.y1, s.y2) && Y < std::max(s.y1, s.y2);
    // An oblique line gets 100 of margin because its box can be very thin: one rising 5 over 1000
    // would otherwise miss clicks 8 beside it. A click slightly past an end can thus still hit,
    // unlike on axis-parallel lines.
    return X > std::min(s.x1, s.x2) - 100 && X < std::max(s.x1, s.x2) + 100 &&
           Y > std::min(s.y1, s.y2) - 100 && Y < std::max(s.y1, s.y2) + 100;
}

bool inKinds(int k, std::initializer_list<int> ks) { return std::find(ks.begin(), ks.end(), k) != ks.end(); }

// Whether the search admits a row of kind k on storey kai in pass 1 or 2.
bool senSentakuOk(const DisplayState& d, int ToolNo, int HeikoIdoChk, int k, int kai, int pass) {
    using namespace kind;
    if (k == Hojosen && !d.m_hyoji_Hojosen) return false;
    const int mode = d.NyuryokuMode, hk = d.HyojiKai;
    const bool touKai = kai == hk;
    switch (mode) {
    case 1: {
        if (!touKai) return false;
        // Pass 1 prefers the main kinds, TairyokuKabe among them, by holding back the listed ones.
        // Pass 2 runs only when pass 1 found nothing and lets those in, except JunKabe, which
        // neither pass admits.
        if (pass == 1) {
            if (inKinds(k, {Hojosen, SikakuYuka, BalSikakuYuka, JunKabe, SankakuYuka, Hari, KoyaMonooki,
                            HiutiHari, YukaGousei, TairyokuKabeSen}))
                return false;
        } else if (k == TairyokuKabe || k == JunKabe) {
            return false;
        }
        // Hojosen rows skip the tool filters, so in pass 2 they can be picked with any tool.
        if (k != Hojosen) {
            if (ToolNo == 1 || ToolNo == 6) {
                if (inKinds(k, {SikakuYuka, BalSikakuYuka, KoyaMonooki, HeyasenSyokyo, Hari, HiutiHari, YukaGousei,
                                TairyokuKabeSen}))
                    return false;
            } else if (ToolNo == 18 && HeikoIdoChk == 1) {
                if (k != TairyokuKabe) return false;
            } else if (ToolNo == 18 && HeikoIdoChk == 0) {
                if (k == TairyokuKabe || k == SikakuYuka) return false;
            }
        }
        return true;
    }
    case 0:
    case 6:
        if (!touKai) return false;
        if (k == Hojosen) return true;
        // With tool 18 and HeikoIdoChk 0 each of the two modes also admits its own kinds; with
        // other tools only Hojosen rows can be picked.
        if (ToolNo == 18 && HeikoIdoChk == 0)
            return mode == 0 ? (k == SikakuYuka || k == SankakuYuka) : k == KoyaMonooki;
        return false;
    case 2:
        return true;
    case 4:
        return touKai && inKinds(k, {Hojosen, TareKabe, TareKosiKabe});
    case 11:
        if (d.m_hyoji_YukaDEhasira || hk == 2 || hk == 3) {
            if (!touKai) return false;
            if (ToolNo == 1 || ToolNo == 6) return inKinds(k, {Hojosen, HiutiHari, YukaGousei});
            if (ToolNo == 0 || ToolNo == 18 || ToolNo == 31)
                return inKinds(k, {Hojosen, SikakuYuka, TairyokuKabe, SankakuYuka, HiutiHari, YukaGousei});
            return false;
        }
        if (ToolNo == 1 || ToolNo == 6) return touKai && inKinds(k, {Hojosen, HiutiHari, YukaGousei});
        // Here storey 1 rows of every kind are admitted, with the SikakuYuka and SankakuYuka rows
        // of storey 2 and Hojosen rows from any storey.
        return kai == 1 || k == Hojosen || (kai == 2 && (k == SikakuYuka || k == SankakuYuka));
    default:
        return touKai;
    }
}

// The foot of the perpendicular from (X, Y) onto the line through the ends.
void suisen(const Sen& s, double X, double Y, double& fx, double& fy) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    // t is 0 at the first end and 1 at the second, and is not limited, so the foot may lie beyond
    // the ends. From (300, 50) onto (0,0)-(1000,0) t is 0.3 and the foot (300, 0). A line without
    // length would divide by zero: callers have to exclude it.
    const double t = ((X - s.x1) * dx + (Y - s.y1) * dy) / (dx * dx + dy * dy);
    fx = s.x1 + t * dx;
    fy = s.y1 + t * dy;
}

}  // namespace

// Tools with which the on-line snap moves the input point. With the others, apart from 18,
// SenSentaku only records the row it found.
bool nyuryokuTool(int t) {
    return t == 0 || t == 3 || t == 7 || (t >= 8 && t <= 17) || (t >= 38 && t <= 47) || (t >= 49 && t <= 68);
}

// ---- crossing list ----

void KotenListSakusei(const Project& p, EditorState& st) {
    const DisplayState& d = ds(p);
    if (d.NyuryokuMode == 4) {
        // Beam input: the axis positions, sorted as texts; the crossing list stays as it was.
        st.List7.clear();
        st.List8.clear();
        const int n = std::clamp<int>(p.TorisinSu, 0, p.TorisinData.rows() - 1);
        for (int r = 1; r <= n; ++r) {
            // Kind 1 rows give an x position from column 1, kind 2 rows a y position from column
            // 2.
            const int k = p.TorisinData.toInt(0, r);
            if (k == 1) st.List7.push_back(CStr(p.TorisinData.num(1, r)));
            else if (k == 2) st.List8.push_back(CStr(p.TorisinData.num(2, r)));
        }
        // Text order puts "1000" before "910". KotenKyuchaku takes the first pair within reach
        // rather than the nearest, so this order decides when several positions lie within Gosa.
        std::sort(st.List7.begin(), st.List7.end());
        std::sort(st.List8.begin(), st.List8.end());
        return;
    }
    // Cleared before the early returns below, so that crossings of an earlier storey or display
    // cannot be snapped to.
    std::fill(st.KotenList.begin(), st.KotenList.end(), std::array<double, 2>{0, 0});
    st.KotenSu = 0;
    std::vector<KosaSen> sen;
    if (backHyoji(d)) {
        const int kai = d.HyojiKai, n = backSu(p, kai);
        if (n < 2) return;
        for (int r = 1; r <= n; ++r) {
            const Sen s = backSen(p, kai, r);
            sen.push_back({s.x1, s.y1, s.x2, s.y2});
        }
        kosaListTuika(sen, st);
        return;
    }
    const int n = zumenGyoSu(p);
    if (n == 0) return;
    const int ns = std::clamp(st.SagyoDataSu, 0, st.SagyoData.rows() - 1);
    // The private copy holds at most 2000 rows; rows that take no part are left out of it, which
    // keeps the order of the pairs.
    int kopi = 0;
    auto tuika = [&](const CellTable& t, int r) {
        // Rows are counted before the storey and display filters, so the limit applies to rows
        // read, not to lines kept. Drawing rows come first; when the two tables exceed the limit
        // together, it is the last work rows that drop out.
        if (++kopi > 2000) return;
        const Sen s = zumenSen(t, r);
        if (s.kai != d.HyojiKai) return;
        if (s.kind == kind::Hojosen && !d.m_hyoji_Hojosen) return;
        sen.push_back({s.x1, s.y1, s.x2, s.y2});
    };
    for (int r = 1; r <= n; ++r) tuika(p.ZumenData, r);
    for (int r = 1; r <= ns; ++r) tuika(st.SagyoData, r);
    if (n + ns < 2) return;
    kosaListTuika(sen, st);
}

// ---- line search ----

void BackSenSentaku(const Project& p, const SetteiData& settei, EditorState& st) {
    st.SenSentakuGyo = 0;
    // Set even when no row is found, so the flag always tells which table the latest search used.
    st.SenSentakuBack = true;
    const int kai = ds(p).HyojiKai, n = backSu(p, kai);
    for (int r = 1; r <= n; ++r) {
        // The whole reach is tested at once, so the first stored row within Gosa wins even if a
        // later one is nearer.
        if (senTest(backSen(p, kai, r), st.NyuryokuTenX, st.NyuryokuTenY, settei.Gosa)) {
            st.SenSentakuGyo = r;
            return;
        }
    }
}

void SenSentaku(const Project& p, const SetteiData& settei, EditorState& st, int KyuchakuMode) {
    const DisplayState& d = ds(p);
    const int tool = d.ToolNo;
    // Tools 1, 2, 4, 5 and 18 search the drawing rows even while the background data is displayed.
    if (!(tool == 1 || tool == 2 || tool == 4 || tool == 5 || tool == 18) && d.m_hyoji_BackData) {
        BackSenSentaku(p, settei, st);
        return;
    }
    st.SenSentakuGyo = 0;
    st.SenSentakuBack = false;
    // Work rows are read where they are, numbered after the table's rows.
    const int n = zumenGyoSu(p);
    const int ns = std::clamp(st.SagyoDataSu, 0, st.SagyoData.rows() - 1);
    if (n + ns == 0) return;
    std::vector<Sen> sen;
    sen.reserve(std::size_t(n + ns));
    for (int r = 1; r <= n; ++r) sen.push_back(zumenSen(p.ZumenData, r));
    for (int r = 1; r <= ns; ++r) sen.push_back(zumenSen(st.SagyoData, r));

    const double X = st.NyuryokuTenX, Y = st.NyuryokuTenY;
    const int passes = d.NyuryokuMode == 1 ? 2 : 1;
    int found = 0;
    double rFound = 0;
    // Pass 1 goes through the whole reach before pass 2 starts, so a line of the preferred kinds
    // at the edge of Gosa still goes before a pass 2 line right under the click.
    for (int pass = 1; pass <= passes && found == 0; ++pass) {
        std::vector<int> ok;
        for (std::size_t i = 0; i < sen.size(); ++i)
            if (senSentakuOk(d, tool, st.HeikoIdoChk, sen[i].kind, sen[i].kai, pass)) ok.push_back(int(i));
        for (int r = 10; r <= settei.Gosa && found == 0; r += 10) {
            for (int i : ok) {
                if (senTest(sen[std::size_t(i)], X, Y, r)) {
                    found = i + 1;
                    rFound = r;
                    break;
                }
            }
            // In wall input a wall within the same reach goes before the other lines: a floor
            // outline line stored before the wall it lies on took every click on that wall, so the
            // wall could be neither picked for its attributes nor deleted by a pick.
            if (found != 0 && d.NyuryokuMode == 1 && sen[std::size_t(found - 1)].kind != kind::TairyokuKabe)
                for (int i : ok)
                    if (sen[std::size_t(i)].kind == kind::TairyokuKabe && senTest(sen[std::size_t(i)], X, Y, r)) {
                        found = i + 1;
                        break;
                    }
        }
    }
    (void)rFound;
    if (found == 0) return;
    st.SenSentakuGyo = found;
    // Tool 18 moves the point onto the line in every snap mode. The division in suisen is covered,
    // because senTest has already refused lines without length.
    if ((KyuchakuMode == kyuchaku::Senjoten && nyuryokuTool(tool)) || tool == 18) {
        double fx, fy;
        suisen(sen[std::size_t(found - 1)], X, Y, fx, fy);
        st.NyuryokuTenX = hasu::Fix01(fx);
        st.NyuryokuTenY = hasu::Fix01(fy);
    }
}

std::array<double, 4> senSentakuTen(const Project& p, const EditorState& st) {
    const int g = st.SenSentakuGyo;
    // No selection and a row beyond the background count both give zeros, which look like a line
    // at the origin; callers test SenSentakuGyo first.
    if (g <= 0) return {0, 0, 0, 0};
    Sen s{};
    if (st.SenSentakuBack) {
        const int kai = ds(p).HyojiKai;
        if (g > backSu(p, kai)) return {0, 0, 0, 0};
        s = backSen(p, kai, g);
    } else {
        // Undoes the joint numbering of SenSentaku: with 10 drawing rows, selection 13 is work row
        // 3.
        const int n = zumenGyoSu(p);
        if (g <= n) s = zumenSen(p.ZumenData, g);
        else if (g - n < st.SagyoData.rows()) s = zumenSen(st.SagyoData, g - n);
    }
    return {s.x1, s.y1, s.x2, s.y2};
}

// ---- snapping ----

void KyuchakuHosei(KyuchakuEnv& e) {
    // A mode without a case leaves the point as it was entered.
    switch (e.KyuchakuMode) {
    case kyuchaku::Tanten: TantenKyuchaku(e); break;
    case kyuchaku::Koten: KotenKyuchaku(e); break;
    case kyuchaku::GridTen: GridKyuchaku(e); break;
    case kyuchaku::Tyuten: TyutenKyuchaku(e); break;
    case kyuchaku::Senjoten: SenjotenKyuchaku(e); break;
    case kyuchaku::Suityokuten: SuityokutenKyuchaku(e); break;
    default: break;
    }
}

void TantenKyuchaku(KyuchakuEnv& e) {
    const Project& p = e.p;
    const DisplayState& d = ds(p);
    TantenBuffer b(e);
    if (backHyoji(d)) {
        const int kai = d.HyojiKai;
        if (kai < 1 || kai > 3) {
            e.sig.beep();
            return;
        }
        // Option9 brings in a neighbouring storey: 0 the one below, 2 the one above, where it
        // exists. Storey 2 with 0 reads storey 1 as well; 0 in tonari means none.
        int tonari = 0;
        if (kai == 1 && d.Option9 == 2) tonari = 2;
        else if (kai == 2 && d.Option9 == 0) tonari = 1;
        else if (kai == 2 && d.Option9 == 2) tonari = 3;
        else if (kai == 3 && d.Option9 == 0) tonari = 2;
        bool stop = false;
        // The displayed storey is read first, so at equal distance its end is chosen over the
        // neighbour's.
        for (int k : {kai, tonari}) {
            if (k == 0 || stop) continue;
            const int n = backSu(p, k);
            for (int r = 1; r <= n && !stop; ++r)
                if (!senTuika(b, backSen(p, k, r), stop)) return;
        }
        if (b.size() > 0) b.erabu();
        // With m_hyoji_BackData the background alone counts. With only m_hyoji_IppanBack the
        // search goes on into the drawing rows, and the candidates found so far stay in the
        // buffer.
        if (d.m_hyoji_BackData) {
            if (b.size() == 0) e.sig.beep();
            return;
        }
    } else if (!d.m_hyoji_Ippan) {
        e.sig.beep();
        return;
    }
    const int n = zumenGyoSu(p);
    if (n == 0) return;
    bool stop = false;
    for (int r = 1; r <= n && !stop; ++r) {
        const Sen s = zumenSen(p.ZumenData, r);
        if (!zumenTantenOk(p, s)) continue;
        if (!senTuika(b, s, stop)) return;
    }
    if (b.size() > 0) b.erabu();
    const int ns = std::clamp(e.st.SagyoDataSu, 0, e.st.SagyoData.rows() - 1);
    // Reset so that work rows are read even if the drawing rows reached kKyuchakuTomari. The
    // buffer is not emptied: once it holds that many, the count passes the mark and only the
    // overflow limit remains.
    stop = false;
    for (int r = 1; r <= ns && !stop; ++r) {
        const Sen s = zumenSen(e.st.SagyoData, r);
        if (!sagyoTantenOk(p, s)) continue;
        if (!senTuika(b, s, stop)) return;
    }
    if (b.size() == 0) {
        e.sig.beep();
        return;
    }
    b.erabu();
}

void KotenKyuchaku(KyuchakuEnv& e) {
    EditorState& st = e.st;
    const double g = e.settei.Gosa;
    if (ds(e.p).NyuryokuMode == 4) {
        for (const std::string& xs : st.List7) {
            const double x = Val(xs);
            // The first x within reach that also has a y within reach is taken; an x without a
            // matching y does not end the search.
            if (std::fabs(x - st.NyuryokuTenX) > g) continue;
            for (const std::string& ys : st.List8) {
                const double y = Val(ys);
                if (std::fabs(y - st.NyuryokuTenY) <= g) {
                    st.NyuryokuTenX = x;
                    st.NyuryokuTenY = y;
                    return;
                }
            }
        }
        e.sig.beep();
        return;
    }
    // An empty list ends the snap without a beep; the beep below means that crossings exist but
    // none is near.
    if (st.KotenSu <= 0) return;
    const int n = std::min(st.KotenSu, kKotenMax);
    const double X = st.NyuryokuTenX, Y = st.NyuryokuTenY;
    int kohoSu = 0;
    double bx = 0, by = 0, bk = 0;
    // At most kKyuchakuTomari crossings in reach are compared, in list order; the nearest of those
    // is taken, and the first one at equal distances.
    for (int i = 1; i <= n && kohoSu < kKyuchakuTomari; ++i) {
        const double x = st.KotenList[std::size_t(i)][0], y = st.KotenList[std::size_t(i)][1];
        if (x < X - g || x > X + g || y < Y - g || y > Y + g) continue;
        const double k = std::hypot(x - X, y - Y);
        if (kohoSu == 0 || k < bk) {
            bx = x;
            by = y;
            bk = k;
        }
        ++kohoSu;
    }
    if (kohoSu == 0) {
        e.sig.beep();
        return;
    }
    st.NyuryokuTenX = bx;
    st.NyuryokuTenY = by;
}

// Moves one coordinate to the nearest mark, the marks being 2G / bunkatu apart. With G 910 and 4
// they are 455 apart: 1200 leaves 290 after one whole G, which lies between 227.5 and 682.5, so
// the result is 910 + 455 = 1365. Other division numbers return v unchanged.
double gridTen(double v, double G, int bunkatu) {
    const double sgn = v >= 0 ? 1 : -1;
    auto r = [](double a) { return hasu::Fix(10 * a + 0.5) / 10; };
    double c;
    switch (bunkatu) {
    case 2:
    case 4:
    case 6: c = G; break;
    // Marks 2G/3 apart meet a grid line only every 2G, so this case works in periods of 2G.
    case 3: c = 2 * G; break;
    default: return v;
    }
    if (c == 0) return v;
    // Truncation is toward zero and sgn restores the side, so negative coordinates mirror positive
    // ones: -1200 gives -1365 where 1200 gives 1365. A value exactly halfway goes to the mark
    // nearer zero.
    const double t = hasu::Fix(v / c);
    const double d = std::fabs(v - c * t);
    switch (bunkatu) {
    case 2:
        if (d <= G / 2) return c * t;
        return c * (t + sgn);
    case 4:
        if (d <= G / 4) return c * t;
        if (d <= 3 * G / 4) return c * t + sgn * r(G / 2);
        return c * (t + sgn);
    case 3:
        if (d <= G / 3) return c * t;
        // Marks within a period are rounded to 0.1 from its start, so the error does not add up.
        // With G 910, 1000 falls in the next band and becomes 1213.3.
        if (d <= G) return c * t + sgn * r(2 * G / 3);
        if (d <= 5 * G / 3) return c * t + sgn * r(4 * G / 3);
        return c * (t + sgn);
    default:  // 6
        if (d <= G / 6) return c * t;
        if (d <= G / 2) return c * t + sgn * r(G / 3);
        if (d <= 5 * G / 6) return c * t + sgn * r(2 * G / 3);
        return c * (t + sgn);
    }
}

void GridKyuchaku(KyuchakuEnv& e) {
    const double G = e.p.GridKankaku;
    const int b = ds(e.p).GridBunkatuSu;
    // Each coordinate is snapped on its own and there is no reach limit, so this snap has no
    // failing case and no beep.
    e.st.NyuryokuTenX = gridTen(e.st.NyuryokuTenX, G, b);
    e.st.NyuryokuTenY = gridTen(e.st.NyuryokuTenY, G, b);
}

void TyutenKyuchaku(KyuchakuEnv& e) {
    SenSentaku(e.p, e.settei, e.st, e.KyuchakuMode);
    if (e.st.SenSentakuGyo == 0) {
        e.sig.beep();
        return;
    }
    const auto t = senSentakuTen(e.p, e.st);
    // The midpoint replaces whatever the search left in the point, including the foot that tool 18
    // stores there.
    e.st.NyuryokuTenX = hasu::Fix01((t[0] + t[2]) / 2);
    e.st.NyuryokuTenY = hasu::Fix01((t[1] + t[3]) / 2);
}

void SenjotenKyuchaku(KyuchakuEnv& e) {
    SenSentaku(e.p, e.settei, e.st, e.KyuchakuMode);
    // Nothing is left to do on success: SenSentaku has already moved the point if the tool calls
    // for it.
    if (e.st.SenSentakuGyo == 0) e.sig.beep();
}

void SuityokutenKyuchaku(KyuchakuEnv& e) {
    EditorState& st = e.st;
    SenSentaku(e.p, e.settei, st, e.KyuchakuMode);
    if (st.SenSentakuGyo == 0) {
        e.sig.beep();
        return;
    }
    const auto t = senSentakuTen(e.p, st);
    const Sen s{0, 0, t[0], t[1], t[2], t[3]};
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    // Keeps suisen from dividing by zero, also when senSentakuTen returned zeros for a row it
    // could not read.
    if (dx * dx + dy * dy < 1e-6) {
        e.sig.beep();
        return;
    }
    // The perpendicular is dropped from a stored point, not from the click, which only selects the
    // line. The foot may lie on the line's extension and, unlike that of the on-line snap, is kept
    // without truncation.
    const double rx = hasu::Fix01(st.NyuryokuJotai == 2 ? st.SitenX : st.SyutenX);
    const double ry = hasu::Fix01(st.NyuryokuJotai == 2 ? st.SitenY : st.SyutenY);
    suisen(s, rx, ry, st.NyuryokuTenX, st.NyuryokuTenY);
}

}  // namespace kenmora
