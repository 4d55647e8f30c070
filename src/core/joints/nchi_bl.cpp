/*
 * Chooses the corner or plain values of B and L, with the snow term, for each used row of the
 * current line's two column tables. NchiYoso scans the entity table once into beams, marks and
 * floor edges; XYRules and DiagRules hold the lookups, and the free functions at the end loop over
 * the rows. On X and Y lines the axis rows sharing the line's number are tried in turn until one
 * settles the position, while diagonal lines have no such search. The storey extents, column
 * positions, HasiraUmu and line.DesumiMarkUmu must be set before the B and L functions run.
 */
#include "joints/nchi_bl.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "joints/nchi_round.h"

namespace kenmora {
namespace {

using Ent = NchiYoso::Ent;

// The gathered rows, or rows gathered for this call when the caller has none.
struct YosoRef {
    YosoRef(const Project& p, const NchiYoso* y) {
        // yoso may point into this object's own member, so a YosoRef has to stay where it was
        // built; a plain copy would still point into the first one.
        if (!y) y = &own.emplace(p);
        yoso = y;
    }
    std::optional<NchiYoso> own;
    const NchiYoso* yoso;
};

// Coordinates of the axis rows that make up the current X or Y line, in table order.
std::vector<double> axisRows(const NchiLine& line, const Project& p) {
    std::vector<double> rows;
    // A horizontal line is found by kind 2 and lies at one Y, a vertical one by kind 1 and lies at
    // one X, so the result holds the coordinate across the line. Several rows may share a number
    // and give several candidates.
    const int kindWanted = line.HyojiMode == 1 ? 2 : 1;
    const int no = line.HyojiMode == 1 ? line.XJikugumiNo : line.YJikugumiNo;
    const CellTable& t = p.TorisinData;
    const int n = std::clamp<int>(p.TorisinSu, 0, t.rows() - 1);
    for (int r = 1; r <= n; ++r) {
        if (t.num(torisin::TorisinSyubetu, r) != kindWanted || t.num(torisin::TorisinNo, r) != no) continue;
        rows.push_back(t.num(line.HyojiMode == 1 ? torisin::TorisinY1 : torisin::TorisinX1, r));
    }
    return rows;
}

// Exact comparison: an extent left at its initial 0, 0 counts as empty, and so does any other pair
// of equal ends.
bool empty(const KaiHani& e) { return e[0] == e[1]; }

struct Rules {
    Rules(NchiLine& l, const Project& pr, const SetteiData& s)
        : line(l), p(pr), tol(s.SakuzuGosa), snow(pr.SekisetuTiikiNO == kTasetuKuiki), d(pr.SaisinSekisetu) {}
    NchiLine& line;
    const Project& p;
    double tol;
    bool snow;
    double d;
    // References into the caller's line, so the rules write straight into its tables. They are
    // initialised from line, which therefore has to be declared above them.
    CellTable& t1 = line.NchiHasiraData1;
    CellTable& t2 = line.NchiHasiraData2;

    bool near(double a, double b) const { return std::fabs(a - b) <= tol; }
    bool extentEnd(const KaiHani& e, double pos) const { return near(pos, e[0]) || near(pos, e[1]); }
    bool outside(const KaiHani& e, double pos) const { return pos < e[0] - tol || pos > e[1] + tol; }

    // L with its snow companion: d for a plain column, Fix(56d)/100 at a corner.
    void setL(CellTable& t, int r, double l, bool corner) {
        // L and its snow term are written together, so a later rule that replaces L replaces the
        // snow term too and the two never come from different rules.
        t(nchi::NchiL, r) = Cell::dbl(l);
        if (snow) t(nchi::NchiLSekisetu, r) = Cell::dbl(corner ? NchiDesumiSekisetu(d) : d);
    }
    void defaults(int r) {
        // Start values for a position that is no corner: the rules below write only where they
        // match, so a storey-1 column that no rule touches keeps 1.0 and a storey-2 column 0.6.
        t2(nchi::NchiL, r) = Cell::dbl(0.6);
        t1(nchi::NchiL, r) = Cell::dbl(1.0);
        if (snow) {
            t1(nchi::NchiLSekisetu, r) = Cell::dbl(d);
            t2(nchi::NchiLSekisetu, r) = Cell::dbl(d);
        }
    }
    // Table 2 gets 0.4 only from the storey-2 corner rules, so L2(r) == 0.4 further down asks
    // whether this position was found to be a storey-2 corner.
    double L2(int r) const { return t2.num(nchi::NchiL, r); }
};

// ---- X and Y lines ----

struct XYRules : Rules {
    XYRules(NchiLine& l, const Project& pr, const SetteiData& s, const NchiYoso* y)
        : Rules(l, pr, s), yoso(pr, y), ents(yoso.yoso->ents(l.HyojiMode)), axis(axisRows(l, pr)) {
        const auto& ext = l.HyojiMode == 1 ? l.KaiHaniX : l.KaiHaniY;
        ext1 = ext[1];
        ext2 = ext[2];
    }
    // Declared before ents, which refers to the rows that yoso holds or points to; members are
    // initialised in this order.
    YosoRef yoso;
    const std::vector<Ent>& ents;
    std::vector<double> axis;
    KaiHani ext1{}, ext2{};

    // Both ends must lie on the line, so a beam that merely crosses it or starts on it is left
    // out.
    bool onLine(const Ent& e, double c) const { return near(e.c1, c) && near(e.c2, c); }
    bool beamEnd(const Ent& e, double pos) const { return near(e.a1, pos) || near(e.a2, pos); }
    bool markAt(int kai, double c, double pos) const {
        for (const Ent& e : ents)
            if (e.mark && e.kai == kai && near(e.c1, c) && near(e.a1, pos)) return true;
        return false;
    }
    bool inside(const Ent& e, double pos) const {
        // Beams may be drawn in either direction; one whose two ends coincide along the line
        // contains no position.
        if (e.a1 < e.a2) return e.a1 - tol < pos && pos < e.a2 + tol;
        if (e.a2 < e.a1) return e.a2 - tol < pos && pos < e.a1 + tol;
        return false;
    }
    bool spanned2(double c, double pos) const {
        for (const Ent& e : ents)
            if (!e.mark && e.kai == 2 && onLine(e, c) && e.a1 - tol < pos && pos < e.a2 + tol) return true;
        return false;
    }

    // The first axis row that carries a mark, or without marks a beam, decides B even if nothing
    // on it matches this position; later rows are then not looked at. With one beam from 0 to 3640
    // on the line, a column at 0 gets 0.8 and one at 1820 stays at 0.5.
    void b(int r, bool marks) {
        const double p1 = t1.num(nchi::NchiIchi, r), p2 = t2.num(nchi::NchiIchi, r);
        double b1 = 0.5, b2 = 0.5;
        bool beamSeen = false;
        for (double c : axis) {
            bool seen = false;
            for (const Ent& e : ents) {
                if (e.mark != marks) continue;
                if (marks) {
                    if (!near(e.c1, c)) continue;
                    seen = true;
                    if (e.kai == 1 && near(e.a1, p1)) b1 = 0.8;
                    if (e.kai == 2 && near(e.a1, p2)) b2 = 0.8;
                } else {
                    if (!onLine(e, c)) continue;
                    seen = true;
                    if (e.kai == 1 && beamEnd(e, p1)) b1 = 0.8;
                    if (e.kai == 2 && beamEnd(e, p2)) b2 = 0.8;
                }
            }
            if (seen) {
                beamSeen = !marks;
                break;
            }
        }
        // Without marks or beams the storey ends stand in for corners, compared exactly.
        if (!marks && !beamSeen && !empty(ext1)) {
            if (p2 == ext2[0] || p2 == ext2[1]) b2 = 0.8;
            if (p1 == ext1[0] || p1 == ext1[1]) b1 = 0.8;
        }
        t1(nchi::NchiB, r) = Cell::dbl(b1);
        t2(nchi::NchiB, r) = Cell::dbl(b2);
    }

    // The L rules of one axis row; false when the position is finished.
    bool oneStoreyL(int r, double c, bool marks, bool h2, bool l1Is1, double p1, double p2) {
        // A storey-2 column on a line counted as one-storey: a storey-1 mark gives 0.6, a storey-2
        // mark alone 1.2 unless L1HasiraSitei holds storey 1 at 1.0. Only the first axis row is
        // consulted, as this branch and the next both end with false.
        if (h2 && marks) {
            if (markAt(1, c, p1)) setL(t1, r, 0.6, true);
            else if (!l1Is1 && markAt(2, c, p2)) setL(t1, r, 1.2, false);
            return false;
        }
        if (h2) {
            for (const Ent& e : ents)
                if (!e.mark && e.kai == 1 && onLine(e, c) && beamEnd(e, p1)) {
                    setL(t1, r, 0.6, true);
                    return false;
                }
            if (!l1Is1) setL(t1, r, 1.2, false);
            // Runs after the 1.2 so that an end of the storey extent wins over it.
            if (extentEnd(ext1, p1)) setL(t1, r, 0.6, true);
            return false;
        }
        if (marks) {
            if (markAt(1, c, p1)) {
                setL(t1, r, 0.4, true);
                return false;
            }
            // Provisional: returning true lets a later axis row with a mark here replace it by
            // 0.4.
            setL(t1, r, 0.6, false);
            return true;
        }
        bool beam1 = false;
        for (const Ent& e : ents) {
            if (e.mark || e.kai != 1 || !onLine(e, c)) continue;
            beam1 = true;
            if (beamEnd(e, p1)) {
                setL(t1, r, 0.4, true);
                return false;
            }
            // Not final until the loop ends, because another beam on the same line may still end
            // at this position and give 0.4.
            setL(t1, r, 0.6, false);
        }
        // A storey-1 beam on this axis row settles the position. The extent ends are used only
        // where there is none, and then the next axis row is tried as well.
        if (beam1) return false;
        if (extentEnd(ext1, p1)) setL(t1, r, 0.4, true);
        else setL(t1, r, 0.6, false);
        return true;
    }

    // Storey 2 is judged before storey 1, since the 1.2 for storey 1 depends on L2(r). Without
    // marks or beams on the line, for extents 0..7280 below and 0..3640 above: at 0 with both
    // storeys L is 0.4 above and 0.6 below, at 3640 it is 0.4 and 1.2 (1.0 with L1HasiraSitei),
    // and at 5460 with storey 1 only it is 0.6.
    bool twoStoreyL(int r, double c, bool marks, bool h2, bool l1Is1, double p1, double p2) {
        if (marks) {
            bool mark2 = markAt(2, c, p2);
            if (mark2) setL(t2, r, 0.4, true);
            if (h2) {
                if (markAt(1, c, p1)) {
                    setL(t1, r, 0.6, true);
                    return false;
                }
                if (L2(r) == 0.4 && !l1Is1) setL(t1, r, 1.2, false);
            } else {
                if (markAt(1, c, p1)) {
                    setL(t1, r, 0.4, true);
                    return false;
                }
                // Beyond the storey-2 extent the position counts as one-storey, so 0.6 replaces
                // the 1.0.
                if (outside(ext2, p1)) setL(t1, r, 0.6, false);
            }
            // A storey-2 mark ends the search; otherwise the next axis row may still hold the
            // corner.
            return !mark2;
        }
        bool end2 = false, beam1 = false;
        for (const Ent& e : ents) {
            if (e.mark || !onLine(e, c)) continue;
            if (e.kai == 2) {
                if (beamEnd(e, p2)) {
                    setL(t2, r, 0.4, true);
                    end2 = true;
                }
                continue;
            }
            beam1 = true;
            // A storey-2 column raises the corner value from 0.4 to 0.6. Away from beam ends, 0.6
            // is for a position with neither a storey-2 column nor a storey-2 beam over it; the
            // others keep what they had.
            if (beamEnd(e, p1)) setL(t1, r, h2 ? 0.6 : 0.4, true);
            else if (inside(e, p1) && !h2 && !spanned2(c, p1)) setL(t1, r, 0.6, false);
        }
        // Handles a storey-2 corner already found, whose storey-1 value is still open. An end of
        // the storey-1 extent gives 0.6 even where a storey-1 beam runs past it, while 1.2 needs
        // an axis row without storey-1 beams.
        if (L2(r) == 0.4 && h2) {
            if (extentEnd(ext1, p1)) {
                setL(t1, r, 0.6, true);
                return false;
            }
            if (!l1Is1 && !beam1) setL(t1, r, 1.2, false);
        }
        // The extents stand in only where this axis row has neither a storey-2 beam end here nor a
        // storey-1 beam.
        if (end2 || beam1) return false;
        // Has to come before the storey-1 chain, whose last case reads the 0.4 written here.
        if (extentEnd(ext2, p2)) setL(t2, r, 0.4, true);
        if (extentEnd(ext1, p1)) setL(t1, r, h2 ? 0.6 : 0.4, true);
        else if (!h2 && outside(ext2, p1)) setL(t1, r, 0.6, false);
        else if (h2 && !l1Is1 && L2(r) == 0.4) setL(t1, r, 1.2, false);
        return true;
    }

    void l(int r, bool marks, bool oneStorey) {
        // Reset once per position, not per axis row, so what an earlier row found stays when a
        // later row adds nothing.
        defaults(r);
        const double p1 = t1.num(nchi::NchiIchi, r), p2 = t2.num(nchi::NchiIchi, r);
        const bool h2 = line.hasira2(r);
        for (double c : axis) {
            bool more = oneStorey ? oneStoreyL(r, c, marks, h2, p.L1HasiraSitei, p1, p2)
                                  : twoStoreyL(r, c, marks, h2, p.L1HasiraSitei, p1, p2);
            if (!more) break;
        }
    }
};

// ---- diagonal lines ----

int nanameKind(const NchiLine& line, const Project& p) {
    const CellTable& t = p.NanameTorisinData;
    // Row 0 is no line, and a number past the table would read outside it. Both give kind 0, with
    // which L keeps its defaults and the extent rule for B gives 0.5.
    if (line.NanameJikugumiNo < 1 || line.NanameJikugumiNo >= t.rows()) return 0;
    return t.toInt(torisin::NanameTorisinSyubetu, line.NanameJikugumiNo);
}

struct DiagRules : Rules {
    DiagRules(NchiLine& l, const Project& pr, const SetteiData& s, const NchiYoso* y)
        : Rules(l, pr, s), kind(nanameKind(l, pr)) {
        const YosoRef yoso(pr, y);
        // The marks are copied, so the gathered rows may go away with the constructor. Either view
        // would do, as markAt compares only x1 and y1, which are the same in both.
        for (const Ent& e : yoso.yoso->ents(1))
            if (e.mark) marks.push_back(e);
        const auto& ext = kind == 4 ? l.KaiHaniY : l.KaiHaniX;
        ext1 = ext[1];
        ext2 = ext[2];
    }
    std::vector<Ent> marks;  // corner-column marks only
    int kind = 0;            // 3 by x, 4 by y, else none
    KaiHani ext1{}, ext2{};

    bool markAt(int kai, const CellTable& t, int r) const {
        const double x = t.num(nchi::NchiIchi, r), y = t.num(nchi::NchiIchi2, r);
        for (const Ent& e : marks)
            if (e.kai == kai && near(e.x1, x) && near(e.y1, y)) return true;
        return false;
    }
    // Must follow the same choice as ext1 and ext2: kind 3 measures by x, kind 4 by y.
    double pos(const CellTable& t, int r) const { return t.num(kind == 3 ? nchi::NchiIchi : nchi::NchiIchi2, r); }
};

}  // namespace

NchiYoso::NchiYoso(const Project& p) {
    const CellTable& z = p.ZumenData;
    for (int r = 1, n = zumenGyoSu(p); r <= n; ++r) {
        const double k = z.num(col::ZumenSyubetu, r);
        // Taken before the storey filter, so a mark outside storeys 1 and 2 also switches the
        // lines to the mark rules.
        if (k == kind::DesumiHasira) desumi = true;
        const bool edge = k == kind::SankakuYuka ||
                          (k == kind::SikakuYuka && !(z(col::ZumenMei, r).isString() && z(col::ZumenMei, r).rawString() == "Bal"));
        if (k != kind::Hari && k != kind::DesumiHasira && !edge) continue;
        const double kai = z.num(col::ZumenKai, r);
        const double x1 = z.num(col::ZumenX1, r), y1 = z.num(col::ZumenY1, r);
        const double x2 = z.num(col::ZumenX2, r), y2 = z.num(col::ZumenY2, r);
        if (edge) {
            if (kai == 1 || kai == 2 || kai == 3) heri.push_back({int(kai), x1, y1, x2, y2});
            continue;
        }
        if (k == kind::Hari && kai == 2) hari2.push_back({x1, y1, x2, y2});
        if (kai != 1 && kai != 2) continue;
        const bool mark = k == kind::DesumiHasira;
        // The two views swap along and across. A beam from (0, 910) to (3640, 910) has c1 = c2 =
        // 910 in byX and so lies on an X line at y 910; in byY c1 is 0 and c2 is 3640, so no Y
        // line takes it.
        byX.push_back({mark, int(kai), x1, y1, x2, y2, x1, x2, y1, y2});
        byY.push_back({mark, int(kai), x1, y1, x2, y2, y1, y2, x1, x2});
    }
}

bool NchiDesumiMarkUmu(const Project& p) {
    for (int r = 1, n = zumenGyoSu(p); r <= n; ++r)
        if (p.ZumenData.num(col::ZumenSyubetu, r) == kind::DesumiHasira) return true;
    return false;
}

bool NchiIkkaiSen(const NchiLine& line, const Project& p) {
    switch (line.HyojiMode) {
        case 1: return empty(line.KaiHaniX[2]) && line.Hari2KaiUmuX == 0;
        case 2: return empty(line.KaiHaniY[2]) && line.Hari2KaiUmuY == 0;
        case 3:
            // Diagonal lines are judged by the extent alone; a kind other than 3 or 4 ends at
            // false and is not counted as one-storey.
            switch (nanameKind(line, p)) {
                case 3: return empty(line.KaiHaniX[2]);
                case 4: return empty(line.KaiHaniY[2]);
            }
    }
    return false;
}

void NchiBSetteiXY(NchiLine& line, const Project& p, const SetteiData& settei, const NchiYoso* yoso) {
    XYRules x(line, p, settei, yoso);
    for (int r = 1, n = line.rowsInUse(); r <= n; ++r) x.b(r, line.DesumiMarkUmu);
}

void NchiLSetteiXY(NchiLine& line, const Project& p, const SetteiData& settei, const NchiYoso* yoso) {
    XYRules x(line, p, settei, yoso);
    // Classed once for the line, since the answer rests on extents and beam flags and not on the
    // position.
    const bool one = NchiIkkaiSen(line, p);
    for (int r = 1, n = line.rowsInUse(); r <= n; ++r) x.l(r, line.DesumiMarkUmu, one);
}

void NanameDesumiBSettei(NchiLine& line, const Project& p, const SetteiData& settei, const NchiYoso* yoso) {
    DiagRules x(line, p, settei, yoso);
    for (int r = 1, n = line.rowsInUse(); r <= n; ++r) {
        x.t1(nchi::NchiB, r) = Cell::dbl(x.markAt(1, x.t1, r) ? 0.8 : 0.5);
        x.t2(nchi::NchiB, r) = Cell::dbl(x.markAt(2, x.t2, r) ? 0.8 : 0.5);
    }
}

void NanameHaniBSettei(NchiLine& line, const Project& p, const SetteiData& settei, const NchiYoso* yoso) {
    DiagRules x(line, p, settei, yoso);
    // An empty storey-1 extent leaves both storeys at 0.5. Ends are compared within SakuzuGosa
    // here, unlike the exact fallback on X and Y lines.
    const bool byExtent = (x.kind == 3 || x.kind == 4) && !empty(x.ext1);
    for (int r = 1, n = line.rowsInUse(); r <= n; ++r) {
        bool c1 = byExtent && x.extentEnd(x.ext1, x.pos(x.t1, r));
        bool c2 = byExtent && x.extentEnd(x.ext2, x.pos(x.t2, r));
        x.t1(nchi::NchiB, r) = Cell::dbl(c1 ? 0.8 : 0.5);
        x.t2(nchi::NchiB, r) = Cell::dbl(c2 ? 0.8 : 0.5);
    }
}

void NchiLSettei(NchiLine& line, const Project& p, const SetteiData& settei, const NchiYoso* yoso) {
    DiagRules x(line, p, settei, yoso);
    const bool marks = line.DesumiMarkUmu;
    const bool l1Is1 = p.L1HasiraSitei;
    const bool one = NchiIkkaiSen(line, p);
    for (int r = 1, n = line.rowsInUse(); r <= n; ++r) {
        x.defaults(r);
        // Other kinds have no measuring direction, so the defaults are the result.
        if (x.kind != 3 && x.kind != 4) continue;
        const double p1 = x.pos(x.t1, r), p2 = x.pos(x.t2, r);
        const bool h2 = line.hasira2(r);
        const bool end1 = x.extentEnd(x.ext1, p1);
        if (one) {
            // With a storey-2 column above, marks count anywhere along a one-storey line; without
            // one, the branch further down looks for a mark only at an extent end.
            if (h2 && marks) {
                if (x.markAt(1, x.t1, r)) x.setL(x.t1, r, 0.6, true);
                else if (!l1Is1 && x.markAt(2, x.t2, r)) x.setL(x.t1, r, 1.2, false);
            } else if (h2) {
                if (!l1Is1) x.setL(x.t1, r, 1.2, false);
                if (end1) x.setL(x.t1, r, 0.6, true);
            } else if (end1) {
                if (!marks || x.markAt(1, x.t1, r)) x.setL(x.t1, r, 0.4, true);
                else x.setL(x.t1, r, 0.6, false);
            } else {
                x.setL(x.t1, r, 0.6, false);
            }
            continue;
        }
        // Where marks exist, an extent end is a corner only if it also has a mark. This comes
        // first because the 1.2 cases below read L2.
        if (x.extentEnd(x.ext2, p2) && (!marks || x.markAt(2, x.t2, r))) x.setL(x.t2, r, 0.4, true);
        // Where no branch matches, 1.0 stays, for example under a storey-2 column away from
        // corners: end1 is false, h2 true and L2 still 0.6.
        if (end1) {
            if (h2 && !marks) {
                x.setL(x.t1, r, 0.6, true);
            } else if (h2) {
                if (x.markAt(1, x.t1, r)) x.setL(x.t1, r, 0.6, true);
                else if (x.L2(r) == 0.4 && !l1Is1) x.setL(x.t1, r, 1.2, false);
            } else if (!marks) {
                x.setL(x.t1, r, 0.4, true);
            } else {
                if (x.markAt(1, x.t1, r)) x.setL(x.t1, r, 0.4, true);
                else if (x.outside(x.ext2, p1)) x.setL(x.t1, r, 0.6, false);
            }
        } else if (!h2 && x.outside(x.ext2, p1)) {
            x.setL(x.t1, r, 0.6, false);
        } else if (h2 && !l1Is1 && x.L2(r) == 0.4) {
            x.setL(x.t1, r, 1.2, false);
        }
    }
}

}  // namespace kenmora
