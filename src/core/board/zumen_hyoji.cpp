/*
 * Draws one storey's walls, columns, dampers and braces from ZumenData onto a Surface, and
 * highlights selected rows. ZumenHyoji runs the layer: for each wall KabeKeijoHyoji draws the
 * shape in the colour from KabeHyojiIro, then KabeMoji prints the text that kabeMojiText chooses
 * if kabeMojiGate lets the wall have one. KabeHyojiMode selects colours and shapes, the
 * m_hyoji_KHC flags the kind of text. Line width, font and colours stay on the Surface from call
 * to call, so the order of calls matters. SentakuSenHyoji redraws in colour code 5 and, for some
 * kinds, writes that code to the table.
 */
#include "board/zumen_hyoji.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/hasu.h"
#include "base/vb.h"
#include "draw/bord_draw.h"
#include "calc/setugo_teigen.h"
#include "calc/renzoku_kabe.h"
#include "model/jokai_yuka.h"
#include "calc/kabe_siyo.h"

namespace kenmora {

using namespace bord;

namespace {

constexpr const char* kMaruSuji[20] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                                       "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};
constexpr const char* kZenkakuEiji[20] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ", "Ｈ", "Ｉ", "Ｊ",
                                          "Ｋ", "Ｌ", "Ｍ", "Ｎ", "Ｏ", "Ｐ", "Ｑ", "Ｒ", "Ｓ", "Ｔ"};
constexpr const char* kRoma[4] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ"};

// One row's columns, each read as a number when asked.
struct Gyo {
    // Held by reference: the table must outlive this view, and values written to the table later
    // are seen through it.
    const CellTable& t;
    int r;
    double n(int c) const { return t.num(c, r); }
    int i(int c) const { return t.toInt(c, r); }
    const Cell& cell(int c) const { return t(c, r); }
    Seg seg() const { return zumenSeg(t, r); }
};

// A reinforcement wall: a specification number above 20 + KaisyuHyojiSitei.
bool hokyoKabe(const Project& p, const Gyo& g) { return g.n(col::ZumenNo) > 20 + p.KaisyuHyojiSitei.num(); }

// The wall's storey is the top storey of a two- or three-storey building.
bool saijoKai(int KaisuNO, int kai) { return (KaisuNO == 1 && kai == 2) || (KaisuNO == 2 && kai == 3); }

// A result the recalculation stored as true, false or nothing: only a stored false counts as false.
bool kirokuFalse(const Cell& c) {
    // An empty cell or empty string means nothing was recorded, so it does not cost a wall its
    // label in kabeMojiGate.
    if (c.isEmpty() || (c.isString() && c.rawString().empty())) return false;
    return c.boolForm() == false;
}

// Length of a wall for the height ratio: along the axis it runs on, else the true length in mm.
double takasaNagasa(const Seg& s) {
    if (s.vertical()) return std::fabs(s.y2 - s.y1);
    if (s.horizontal()) return std::fabs(s.x2 - s.x1);
    return segmentNagasaNaname(s.x1, s.y1, s.x2, s.y2);
}

// The outline of a 60 mm band: a box, or the two offsets of a slanted wall without caps.
void kabeWaku30(Surface& s, const Seg& g, Rgb c) {
    if (g.vertical()) s.box(g.x1 - 30, g.y1, g.x1 + 30, g.y2, c);
    else if (g.horizontal()) s.box(g.x1, g.y1 - 30, g.x2, g.y1 + 30, c);
    else heikoSen(s, g, 30, c);
}

// The solid bar of the standard display: a 40 mm filled box, or seven lines of a slanted wall.
void kabeBar(Surface& s, const Seg& g, Rgb c) {
    if (g.vertical() || g.horizontal()) {
        s.setLineWidth(1);
        if (g.vertical()) s.filledBox(g.x1 - 20, g.y1, g.x1 + 20, g.y2, c);
        else s.filledBox(g.x1, g.y1 - 20, g.x2, g.y1 + 20, c);
    } else {
        // heikoSen draws a line on both sides of the axis, so three offsets and the centre line
        // make the seven.
        s.setLineWidth(2);
        for (double w : {15.0, 10.0, 5.0}) heikoSen(s, g, w, c);
        line(s, g, c);
    }
}

// A row without a width leaves the surface's last width in force, so the thickness then depends on
// what was drawn before.
void tyosei(Surface& s, const Gyo& g, int plus) {
    const double w = g.n(col::ZumenSenHaba);
    if (w > 0) s.setLineWidth(senHaba(w) + plus);
}

// ---- label text ----

std::optional<std::string> kaikoMoji(const Gyo& g) {
    const int t = g.i(col::KabeKaikoSyurui);
    if (t == 1) return "窓";
    if (t == 2) return "掃";
    return std::nullopt;
}

// Number 3 gives "③" and 23 gives "Ｃ". Numbers outside 1 to 40 have no text, which also keeps the
// array index in range.
std::optional<std::string> siyoMoji(const Gyo& g) {
    const int no = g.i(col::ZumenNo);
    if (no >= 1 && no <= 20) return kMaruSuji[no - 1];
    if (no >= 21 && no <= 40) return kZenkakuEiji[no - 21];
    return std::nullopt;
}

std::string trimText(const Cell& c) { return vb::Trim(c.text()); }

// The wall's length in m for the strength texts, at most 3 m.
double kabeNagasaM(const Seg& s) {
    // A 4550 mm wall counts as 3 m, so the opening factor in kijunMoji does not fall below 0.13,
    // or 0.06 for the smaller one.
    const double m = takasaNagasa(s) / 1000.0;
    return m > 3 ? 3.0 : m;
}

// The base strength of an element code as the WEE export sums it.
double weeKyodo(const std::string& code) { return vb::Val(KijunTairyokuSyutoku(code)); }

// Adds the strengths of the three element codes and caps the sum at 9.8. The case of three codes
// equal to 1 is decided last and prints "1.96" whatever the sum was.
std::string weeMoji(const Gyo& g) {
    double S = weeKyodo(g.cell(col::KabeSotoYoso).text());
    const double jiku = g.n(col::KabeJikugumiYoso);
    std::string jikuCode = g.cell(col::KabeJikugumiYoso).text();
    // These codes are looked up under another name: 51 becomes "6W" and 59 becomes "14W". A value
    // with a fraction keeps its own text.
    if (jiku >= 51 && jiku <= 59 && vb::isWhole(jiku)) jikuCode = std::to_string(int(jiku) - 45) + "W";
    S += weeKyodo(jikuCode);
    S += weeKyodo(g.cell(col::KabeUtiYoso).text());
    if (S > 9.8) S = 9.8;
    if (g.n(col::KabeSotoYoso) == 1 && jiku == 1 && g.n(col::KabeUtiYoso) == 1) return "1.96";
    return vb::Format(S, "0.0");
}

// Text of the mark kinds (壁仕様表示, 壁仕様のみ表示, 壁仕様表示（精密　窓・掃出）).
std::optional<std::string> siyoKindMoji(const BoardDraw& b, const Gyo& g, KabeMojiMember m, bool kaiko) {
    // Starts from the opening's letter or the specification's mark in T, which KabeHyojiMode may
    // then replace or extend. Both nullopt and an empty string make KabeMoji print nothing.
    const Project& p = b.p;
    const DisplayState& d = b.d;
    const bool seimitu = p.SindanHohoNO == 2;
    std::optional<std::string> T;
    if (kaiko && (!seimitu || d.m_hyoji_KHC6)) T = kaikoMoji(g);
    else T = siyoMoji(g);
    // These openings show their letter alone in each display mode, without class or suffix.
    if (seimitu && kaiko && d.m_hyoji_KHC6) return T;

    const bool zumenMoji = m == KabeMojiMember::KabeMojiHyoji;
    const int mode = d.KabeHyojiMode;
    const int kai = g.i(col::ZumenKai);
    // A class 1..n replaces the text by its numeral; another value leaves it.
    auto roma = [&](int v, int n) -> std::optional<std::string> {
        // With n = 3, class 2 gives "Ⅱ", while 0 or 4 keeps the text in T.
        if (v >= 1 && v <= n) return std::string(kRoma[v - 1]);
        return T;
    };
    auto kaisyu = [&](std::optional<std::string> t, int flagCol) -> std::optional<std::string> {
        if (t && g.n(flagCol) == 1) *t += "改";
        return t;
    };
    switch (mode) {
        case 1: return kaisyu(roma(g.i(col::KabeSetugoSiyo), 4), col::KabeSetugoKaisyu);
        case 2: {
            auto t = kaisyu(roma(g.i(col::KabeKisoSiyo), 3), col::KabeKisoKaisyu);
            // Comes after kaisyu, so the top storey shows a bare "Ⅰ" even where the row's own flag
            // would add "改".
            if (zumenMoji && saijoKai(p.KaisuNO, kai)) t = kRoma[0];
            return t;
        }
        case 3: {
            if (!T) return T;
            // With KaisyuHyojiSitei at 0, number 21 is above 20 and counts as a reinforcement
            // wall; with KabeSetugoKaisyu at 1 as well it reads "Ａ壁接".
            const bool R = hokyoKabe(p, g), setugo = g.n(col::KabeSetugoKaisyu) == 1;
            if (R && setugo) *T += "壁接";
            else if (R) *T += "壁";
            else if (setugo) *T += "接";
            return T;
        }
        case 4: return kaisyu(roma(g.i(col::KabeRekka), 3), col::KabeRekkaKaisyu);
        case 6: return T;
        case 7:
            if (zumenMoji) {
                const double L = takasaNagasa(g.seg());
                if (L == 0) return std::nullopt;  // no length to divide by
                // L is in mm and KabeTaka in metres, hence the factor 1000. A height of 2.7 on a
                // 910 mm wall gives 2.967, cut to "2.9"; the number is shown only if takasaHiKoeru
                // accepts the ratio.
                const double r = 1000 * g.n(col::KabeTaka) / L;
                return takasaHiKoeru(g.n(col::KabeTaka), L / 1000) ? vb::CStr(hasu::Fix(10 * r) / 10) : std::string();
            }
            break;
        case 8:
            // The wall stays without a label here, while the other members leave the switch and
            // get the full label below.
            if (zumenMoji) return std::string();
            break;
        default: break;
    }
    // Modes 0 and 5, and 7 and 8 of the members other than KabeMojiHyoji.
    if (!T || d.m_hyoji_KHC4) return T;
    // With this method the three columns are appended as they are stored, without the project
    // defaults used further down.
    if (seimitu)
        return *T + trimText(g.cell(col::KabeSetugoSiyo)) + trimText(g.cell(col::KabeKaikoSyurui)) +
               trimText(g.cell(col::KabeRekka));
    if (kaiko) return T;
    // A class of 0 means the row has none of its own and takes the project's. Specification 3 with
    // KabeSetugoSiyo 0, a storey default of 2 and KabeKisoSiyo 1 reads "③21" on storey 1.
    std::string t = *T;
    t += g.n(col::KabeSetugoSiyo) == 0 ? std::to_string(p.SetugoSiyoKai[std::size_t(b.HyojiKai)])
                                       : trimText(g.cell(col::KabeSetugoSiyo));
    // The foundation class of the storeys that stand on the foundation: storey 1, and storey 2 of
    // a three-storey building (the same rule for every member, so an erase removes what was drawn).
    if (kai == 1 || (kai == 2 && p.KaisuNO == 2))
        t += g.n(col::KabeKisoSiyo) == 0 ? std::to_string(p.KisoSiyoNO) : trimText(g.cell(col::KabeKisoSiyo));
    return t;
}

std::optional<std::string> kijunMoji(const BoardDraw& b, const Gyo& g, bool kaiko) {
    const double kijun = g.n(col::KabeKijunTairyoku);
    // A wall without an opening shows its stored base strength unreduced.
    if (!kaiko) return vb::Format(kijun, "0.00");
    if (b.p.SindanHohoNO != 2) {
        const int t = g.i(col::KabeKaikoSyurui);
        if (t == 1) return "0.60";
        if (t == 2) return "0.30";
        return std::nullopt;
    }
    const double Lm = kabeNagasaM(g.seg());
    if (Lm == 0) return std::nullopt;  // no length to divide by
    // The factor is cut to whole hundredths before it is used, and the product is cut again. For a
    // 1.82 m wall with k = 40, 40 / 1.82 = 21.97 gives 0.21; a base strength of 5.2 then gives
    // 1.092, printed "1.09".
    const double k = g.i(col::KabeKaikoSyurui) == 1 ? 40 : 20;
    const double f = hasu::Fix(k / Lm) / 100;
    return vb::Format(hasu::Fix(100 * f * kijun) / 100, "0.00");
}

// Works the strength out anew from the row: length times base strength, times the opening factor,
// times the smaller of the two remaining reduction factors.
std::optional<std::string> santeiMoji(const BoardDraw& b, const Gyo& g, bool kaiko) {
    const Project& p = b.p;
    TeigenNyuryoku in = TeigenNyuryokuSettei(g.t, g.r, p.KisoSiyoNO);
    if (kaiko && in.KabeNagasaM == 0) return std::nullopt;  // the opening factor divides by the length
    const TeigenSettei ts = TeigenSetteiSakusei(p, b.settei);
    // Has to run before SetugoTeigenKeisan, because it adjusts `in`, which that calculation reads.
    // The search for the floor above is passed as a callable, so its cost arises only when it is
    // called.
    JokaiYukaNasiSettei(in, ts, [&] {
        const Seg s = g.seg();
        return JokaiYuka(p, in.TeigenKai).hantei(s.x1, s.y1, s.x2, s.y2, b.settei.SakuzuGosa);
    });
    TeigenKekka k = SetugoTeigenKeisan(in, ts);
    const bool ippan = p.SindanHohoNO != 2;
    double Q = in.KabeNagasaM * in.TeigenKijunTairyoku;
    // A factor of 0 or less, or of 1 or more, is taken as no reduction; multiplying by 0 would
    // wipe out the strength.
    if (k.KaikoTeigenKeisu > 0 && k.KaikoTeigenKeisu < 1) Q = Q * k.KaikoTeigenKeisu;
    // With 1 here the minimum below is decided by SetugoTeigenKeisu alone, as long as that is not
    // above 1.
    if (ippan) k.RekkaTeigenKeisu = 1;
    Q = Q * std::min(k.SetugoTeigenKeisu, k.RekkaTeigenKeisu);
    if (ippan && kaiko) {
        const int t = g.i(col::KabeKaikoSyurui);
        // Replaces Q altogether, so the reductions above do not touch these openings: a 1.82 m
        // wall of kind 1 gives 1.092 and prints "1.09".
        if (t == 1) Q = in.KabeNagasaM * 0.6;
        else if (t == 2) Q = in.KabeNagasaM * 0.3;
    }
    // The 0.1 offsets binary rounding before the cut: 1.15 times 100 comes out just under 115 and
    // would print "1.14" without it. It also lifts values within a tenth of a hundredth of the
    // next step.
    return vb::Format(hasu::Fix(100 * Q + 0.1) / 100, "0.00");
}

// Colours the squares at the wall's ends and, for the members other than KabeMojiHyoji, the text
// too. The two erase members paint the same marks in the background colour.
Rgb memberColor(const BoardDraw& b, KabeMojiMember m) {
    switch (m) {
        case KabeMojiMember::KabeMojiHyoji: {
            const int mode = b.d.NyuryokuMode;
            if (mode == 1 || mode == 3 || mode == 4) return kBlack;
            if (mode == 0) return iro(3);
            return b.s.foreColor();
        }
        case KabeMojiMember::KabeMojiKesi:
        case KabeMojiMember::SagyoKabeMojiKesi: return b.s.backColor();
        case KabeMojiMember::SagyoKabeMojiHyoji: return kBlack;
        default: return iro(5);
    }
}

// The text colour of KabeMojiHyoji in the wall, column and beam modes.
Rgb kabeMojiIro(const BoardDraw& b, const Gyo& g, bool kaiko) {
    const int mode = b.d.KabeHyojiMode;
    if (mode == 5) return kBlack;
    if (kaiko) {
        // A side effect beside the colour: the width stays on the surface for whatever is drawn
        // next.
        if (mode == 3) b.s.setLineWidth(1);
        return kHai;
    }
    if (mode != 0) return kHai;
    const Project& p = b.p;
    const int kai = g.i(col::ZumenKai);
    // The storeys for which siyoKindMoji also prints a foundation class: storey 1, and storey 2 of
    // a three-storey building.
    const bool kaso = p.KaisuNO == 0 || (p.KaisuNO == 1 && kai == 1) || (p.KaisuNO == 2 && (kai == 1 || kai == 2));
    const double kiso = g.n(col::KabeKisoSiyo);
    // Marks a class that departs from the project's: with KisoSiyoNO 1, class 2 gives kAka, while
    // 0 and 1 give kBlack.
    return kaso && kiso != 0 && kiso != p.KisoSiyoNO ? kAka : kBlack;
}

}  // namespace

// ---- wall labels ----

bool kabeMojiGate(const Project& p, const CellTable& table, int row, bool kiroku) {
    const Gyo g{table, row};
    // A wall without base strength has no label of any kind, so this comes before the costlier
    // checks.
    if (g.n(col::KabeKijunTairyoku) == 0) return false;
    // Short walls.
    const Seg s = g.seg();
    const double KabeNagasa = segmentNagasa(s.x1, s.y1, s.x2, s.y2);
    // A 600 mm wall still passes when it measures 1 mm short; without TanKabeSanteiChk the same
    // holds for 900 mm.
    const double limit = p.TanKabeSanteiChk ? 599 : 899;
    if (KabeNagasa < limit) {
        // A shorter wall has a label only as part of a continuous run, and only while the project
        // counts such runs.
        if (!p.RenKabeSanteiChk) return false;
        // With kiroku the stored result decides and a missing one counts as continuous. Without it
        // RenzokuKabeChk searches ZumenData afresh, also when `row` belongs to another table.
        const bool renzoku = kiroku ? !kirokuFalse(g.cell(col::KabeRenzokuKekka))
                                    : RenzokuKabeChk(p.ZumenData, p.ZumenDataSu, keisanWkSlot(table, row), KabeNagasa);
        if (!renzoku) return false;
    }
    // An opening loses its label only through a stored false; a blank KabeKaikoRinsetu keeps it.
    return !(g.n(col::KabeKaiko) > 0 && kirokuFalse(g.cell(col::KabeKaikoRinsetu)));
}

std::optional<std::string> kabeKaikoMoji(const CellTable& table, int row) { return kaikoMoji(Gyo{table, row}); }
std::optional<std::string> kabeSiyoMoji(const CellTable& table, int row) { return siyoMoji(Gyo{table, row}); }

// Returns the four sides of a rhombus around the row's point, its tips 200 mm away along the wall
// and 100 mm away across it. KabeHoko 1 lies along x, 2 along y, and other values follow the wall
// stored from SeisinKabeX1 on.
std::vector<Seg> seisinKabeHisigata(const CellTable& z, int r) {
    const double x = z.num(1, r), y = z.num(2, r);
    const int hoko = z.toInt(col::KabeHoko, r);
    std::vector<Seg> out;
    if (hoko == 1) {
        for (double t : {-200.0, 200.0}) {
            out.push_back(Seg{x + t, y, x, y + 100});
            out.push_back(Seg{x + t, y, x, y - 100});
        }
    } else if (hoko == 2) {
        for (double t : {-200.0, 200.0}) {
            out.push_back(Seg{x, y + t, x + 100, y});
            out.push_back(Seg{x, y + t, x - 100, y});
        }
    } else {
        const Seg w{z.num(col::SeisinKabeX1, r), z.num(col::SeisinKabeX1 + 1, r), z.num(col::SeisinKabeX1 + 2, r),
                    z.num(col::SeisinKabeX1 + 3, r)};
        const double L = w.length();
        if (L == 0) return out;  // its wall has no direction: nothing to draw along
        // The unit vector along the wall; (sn, -cs) is perpendicular to it. For a wall from (0,0)
        // to (3000,4000) it is 0.6 and 0.8, so one tip lies at (+120, +160) from the centre and
        // one side point at (+80, -60).
        const double cs = (w.x2 - w.x1) / L, sn = (w.y2 - w.y1) / L;
        const double tmx = x - 200 * cs, tmy = y - 200 * sn, tpx = x + 200 * cs, tpy = y + 200 * sn;
        const double s1x = x + 100 * sn, s1y = y - 100 * cs, s2x = x - 100 * sn, s2y = y + 100 * cs;
        out = {Seg{tmx, tmy, s1x, s1y}, Seg{tmx, tmy, s2x, s2y}, Seg{tpx, tpy, s1x, s1y}, Seg{tpx, tpy, s2x, s2y}};
    }
    return out;
}

// Chooses the text without drawing, so that printing, erasing and highlighting go through the same
// rules. nullopt means that the wall has no label for this member.
std::optional<std::string> kabeMojiText(const BoardDraw& b, const CellTable& table, int row, KabeMojiMember m) {
    const Project& p = b.p;
    const DisplayState& d = b.d;
    const Gyo g{table, row};
    const bool zumenMoji = m == KabeMojiMember::KabeMojiHyoji;
    // 1, 2.
    if (zumenMoji && p.KanamonoHyojiMode == 2) return std::nullopt;
    // 2..4.
    const bool kiroku = m == KabeMojiMember::KabeMojiHyoji || m == KabeMojiMember::SagyoKabeMojiHyoji;
    // Only the two displaying members trust recorded results; erasing and highlighting have the
    // continuity worked out again.
    if (!kabeMojiGate(p, table, row, kiroku)) return std::nullopt;
    const bool kaiko = g.n(col::KabeKaiko) > 0;
    // 5.
    if (zumenMoji && !(d.NyuryokuMode == 1 || d.NyuryokuMode == 3 || d.NyuryokuMode == 4)) return std::nullopt;

    // Stands before the flags, so a highlighted wall in mode 5 shows this text whichever of them
    // is set.
    if (m == KabeMojiMember::SentakuSenHyoji && d.KabeHyojiMode == 5) return weeMoji(g);
    // The first flag set in this order wins: m_hyoji_KHC2 has no effect while KHC1, KHC4 or KHC6
    // is on.
    if (d.m_hyoji_KHC1 || d.m_hyoji_KHC4 || d.m_hyoji_KHC6) return siyoKindMoji(b, g, m, kaiko);
    if (d.m_hyoji_KHC2) return kijunMoji(b, g, kaiko);
    if (d.m_hyoji_KHC3) return santeiMoji(b, g, kaiko);
    if (d.m_hyoji_KHC5) return kaiko ? kaikoMoji(g) : std::optional<std::string>(vb::Format(g.n(col::KabeBairitu), "0.00"));
    return std::nullopt;
}

// Prints the label beside the wall. The squares at the ends are painted before the text is looked
// up, so a wall without a label still gets them when KohoNO is below 3.
void KabeMoji(const BoardDraw& b, const CellTable& table, int row, KabeMojiMember m) {
    Surface& s = b.s;
    const Gyo g{table, row};
    const Seg w = g.seg();
    const Rgb c = memberColor(b, m);
    if (b.p.KohoNO < 3) {
        kakuNuri(s, w.x1, w.y1, 50, c);
        kakuNuri(s, w.x2, w.y2, 50, c);
    }
    const std::optional<std::string> T = kabeMojiText(b, table, row, m);
    if (!T || T->empty()) return;
    s.setForeColor(m == KabeMojiMember::KabeMojiHyoji ? kabeMojiIro(b, g, g.n(col::KabeKaiko) > 0) : c);
    s.setFontName(kPGothic);
    s.setFontBold(false);
    // Dividing by HyojiScale fixes the size in the plan: at the floor labels' ratio of 18 points
    // to 360 mm, the em is 256 mm at each zoom step.
    s.setFontSize(12.8 / b.view.HyojiScale);
    // Measured only after the font is set, since the size depends on it. The height is made
    // positive so that the offsets below do not depend on the sign the surface gives it.
    const double tw = s.textWidth(*T), th = std::fabs(s.textHeight(*T));
    const double mx = (w.x1 + w.x2) / 2, my = (w.y1 + w.y2) / 2;
    // Direction 1 centres the text on the wall, and 2 and 4 end it 100 mm to the left. In
    // direction 3 it ends at the midpoint when y1 < y2 and starts there otherwise.
    switch (g.i(col::KabeHoko)) {
        case 1: s.moveTo(mx - tw / 2, w.y2 + 50 + th); break;
        case 2: s.moveTo(w.x2 - 100 - tw, my + 3 * th / 4); break;
        case 3: s.moveTo(w.y1 < w.y2 ? mx - tw : mx, my + 50 + th); break;
        case 4: s.moveTo(mx - 100 - tw, my + th / 2); break;
        default: break;  // the current position
    }
    s.print(*T);
}

// ---- walls ----

std::optional<Rgb> KabeHyojiIro(const BoardDraw& b, const CellTable& table, int row) {
    // nullopt means that the mode has no colour for the row's class; KabeKeijoHyoji then draws in
    // black.
    const Project& p = b.p;
    const Gyo g{table, row};
    const bool kaiko = g.n(col::KabeKaiko) != 0;
    auto sanbun = [&](int v, std::optional<Rgb> a1, std::optional<Rgb> a2, std::optional<Rgb> a3) -> std::optional<Rgb> {
        if (v == 1) return a1;
        if (v == 2) return a2;
        if (v == 3) return a3;
        return std::nullopt;
    };
    switch (b.d.KabeHyojiMode) {
        case 0: return iro(g.i(col::ZumenIro));
        case 1: {
            const int v = g.i(col::KabeSetugoSiyo);
            // The fourth class is handled apart, because sanbun knows three.
            if (v == 4) return kAka;
            return sanbun(v, kMizuiro, kMomoiro, kGin);
        }
        case 2: {
            // The top storey has one colour whatever class or repair flag its rows carry.
            if (saijoKai(p.KaisuNO, b.HyojiKai)) return kMomoiro;
            std::optional<Rgb> c = sanbun(g.i(col::KabeKisoSiyo), kMomoiro, kGin, kAka);
            // The repair flag overrides the class colour, and also gives a colour to a row whose
            // class has none.
            if (g.n(col::KabeKisoKaisyu) == 1) c = kMizuiro;
            return c;
        }
        case 3: {
            const bool R = hokyoKabe(p, g);
            if (kaiko) return R ? kAka : kGin;
            const bool setugo = g.n(col::KabeSetugoKaisyu) == 1;
            if (R && setugo) return kAka;
            if (R) return kMomoiro;
            if (setugo) return kMizuiro;
            return kGin;
        }
        case 4: {
            std::optional<Rgb> c = sanbun(g.i(col::KabeRekka), kMomoiro, kGin, kAka);
            if (g.n(col::KabeRekkaKaisyu) == 1) c = kMizuiro;
            return c;
        }
        case 5: {
            // Val reads the leading number of a text, so a blank code adds 0 and one positive code
            // is enough for kMurasaki.
            const double sum = vb::Val(g.cell(col::KabeSotoYoso).text()) + vb::Val(g.cell(col::KabeJikugumiYoso).text()) +
                               vb::Val(g.cell(col::KabeUtiYoso).text());
            return sum > 0 ? kMurasaki : kGin;
        }
        case 6: {
            const Seg s = g.seg();
            if (s.vertical() || s.horizontal()) return kGin;
            // Grades walls by how little they are out of line: over a run of 1820 mm, a slant of
            // 30 mm gives kAka, 70 mm kMomoiro and 200 mm kMizuiro.
            const double dx = std::fabs(s.x2 - s.x1), dy = std::fabs(s.y2 - s.y1);
            if (hasu::lt(dx, 50) || hasu::lt(dy, 50)) return kAka;
            if (hasu::lt(dx, 100) || hasu::lt(dy, 100)) return kMomoiro;
            return kMizuiro;
        }
        case 7: {
            if (kaiko) return kGin;
            const double L = takasaNagasa(g.seg());
            if (L == 0) return kGin;  // no length to divide by
            // The same test that decides in siyoKindMoji whether the ratio is printed, so colour
            // and number appear together.
            return takasaHiKoeru(g.n(col::KabeTaka), L / 1000) ? kAka : kGin;
        }
        case 8: {
            if (kaiko) return kGin;
            const double taka = g.n(col::KabeTaka), soto = g.n(col::KabeSotoYosoTaka), uti = g.n(col::KabeUtiYosoTaka);
            // A height of 0 counts as not entered, not as short. With a wall height of 2.7,
            // KabeSotoYosoTaka 2.4 and KabeUtiYosoTaka 0, only the first is short and the wall
            // becomes kMomoiro.
            const bool sotoMijikai = soto > 0 && soto < taka, utiMijikai = uti > 0 && uti < taka;
            if (sotoMijikai && utiMijikai) return kAka;
            if (sotoMijikai) return kMomoiro;
            if (utiMijikai) return kMizuiro;
            return kGin;
        }
        default: return std::nullopt;
    }
}

// Draws the wall's shape without its label. An opening is settled first, then KohoNO 3, and only
// the remaining walls depend on the display mode.
void KabeKeijoHyoji(const BoardDraw& b, const CellTable& table, int row) {
    Surface& s = b.s;
    const Gyo g{table, row};
    const Seg w = g.seg();
    const int mode = b.d.KabeHyojiMode;
    const Rgb c = KabeHyojiIro(b, table, row).value_or(kBlack);
    if (g.n(col::KabeKaiko) != 0) {
        if (mode == 5) return;
        s.setLineWidth(1);
        heikoSen(s, w, 50, c);
        return;
    }
    if (b.p.KohoNO == 3) {
        s.setLineWidth(2);
        obiWaku(s, w, 75, c);
        return;
    }
    switch (mode) {
        case 0:
        case 6: kabeBar(s, w, c); break;
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            // Erased first, because the outline is hollow and what lies beneath would show through
            // it.
            kesiSen(s, w);
            if (mode == 3 && !hokyoKabe(b.p, g) && g.n(col::KabeSetugoKaisyu) != 1) {
                tyosei(s, g, 1);  // an existing wall: a thicker line (the erase width without one)
                line(s, w, kGin);
                break;
            }
            s.setLineWidth(2);
            kabeWaku30(s, w, c);
            break;
        case 7:
        case 8:
            s.setLineWidth(2);
            kabeWaku30(s, w, c);
            break;
        default: break;
    }
}

std::string weeKabeMoji(const CellTable& table, int row) { return weeMoji(Gyo{table, row}); }

// ---- the layer ----

void ZumenHyoji(const BoardDraw& b) {
    Project& p = b.p;
    Surface& s = b.s;
    const CellTable& z = p.ZumenData;
    const int k = b.HyojiKai;
    // 1, 2.
    p.KataSujikaiSu = {};
    // Another layer may have left a dotted style on the surface.
    s.setLineStyle(LineStyle::Solid);
    // The brace counters are cleared above this return, so an empty drawing leaves no old counts
    // behind.
    if (p.ZumenDataSu == 0) return;
    const int n = zumenGyoSu(z, p.ZumenDataSu);
    auto isKind = [&](int r, int kindCode) { return z.num(col::ZumenSyubetu, r) == kindCode && z.num(col::ZumenKai, r) == k; };
    // 3. Hanging walls of traditional construction.
    if (p.KohoNO == 2) {
        auto tare = [&](int r) { return isKind(r, kind::TareKabe) || isKind(r, kind::TareKosiKabe); };
        for (int r = 1; r <= n; ++r)
            if (tare(r)) kesiSen(s, zumenSeg(z, r));
        // Starts only after all these walls have been erased; in a single pass, erasing one wall
        // could cut the finished lines of its neighbour.
        for (int r = 1; r <= n; ++r) {
            if (!tare(r)) continue;
            s.setLineWidth(1);
            s.setForeColor(iro(17));
            heikoSen(s, zumenSeg(z, r), 50, iro(17));
            // The members of b.r are optional callbacks, so each is checked before it is called.
            if (b.r.DentoKabeMojiHyoji) b.r.DentoKabeMojiHyoji(b, z, r);
        }
    }
    // 4. The board is cleaned under the walls that are drawn as outlines.
    for (int r = 1; r <= n; ++r)
        if (isKind(r, kind::TairyokuKabe) && (p.KohoNO == 3 || z.num(col::KabeKaiko, r) > 0)) kesiSen(s, zumenSeg(z, r));
    // 5. Walls and their labels, one wall after the other.
    const int mode = b.d.KabeHyojiMode;
    for (int r = 1; r <= n; ++r) {
        if (!isKind(r, kind::TairyokuKabe)) continue;
        // Mode 5 leaves out openings completely, label included.
        if (z.num(col::KabeKaiko, r) != 0 && mode == 5) continue;
        KabeKeijoHyoji(b, z, r);
        const double haba = z.num(col::ZumenSenHaba, r);
        // The shape has set widths of its own, so the row's width is put back for what follows.
        if (haba > 0) s.setLineWidth(senHaba(haba));
        if (mode == 5) {
            if (b.r.WeeKabeMojiHyoji) b.r.WeeKabeMojiHyoji(b, z, r);
        } else {
            KabeMoji(b, z, r, KabeMojiMember::KabeMojiHyoji);
        }
    }
    // 6. Selected walls again, highlighted.
    for (int r = 1; r <= n; ++r)
        if (isKind(r, kind::TairyokuKabe) && z.num(col::ZumenIro, r) == 5) SentakuSenHyoji(b, r);
    // 7..9.
    if (p.SeisinKabeAri) SeisinKabeHyoji(b);
    // Columns and braces follow the walls and their highlights, so that their marks lie on top.
    HasiraHyoji(b);
    SujikaiHyoji(b);
}

// ---- dampers, columns, braces ----

void SeisinKabeHyoji(const BoardDraw& b) {
    Surface& s = b.s;
    const CellTable& z = b.p.ZumenData;
    const int n = zumenGyoSu(z, b.p.ZumenDataSu);
    const std::string& seihin = b.p.survey.Text3[0];
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::SeisinKabe || z.num(col::ZumenKai, r) != b.HyojiKai) continue;
        s.setLineWidth(2);
        // Dampers of the product chosen in the survey keep their own colour; those of another
        // product are drawn in colour code 45.
        const Rgb c = z(col::ZumenMei, r).text() == seihin ? iro(z.toInt(col::ZumenIro, r)) : iro(45);
        s.setForeColor(c);
        for (const Seg& g : seisinKabeHisigata(z, r)) line(s, g, c);
    }
}

// Draws through columns and corner marks, then single columns. The first group is left out for
// KohoNO 3, and on storey 1 when Check3[1] is set; the second exists only for KohoNO 1 and 2.
void HasiraHyoji(const BoardDraw& b) {
    const Project& p = b.p;
    Surface& s = b.s;
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(z, p.ZumenDataSu);
    const int k = b.HyojiKai;
    auto haba = [&](int r) {
        const double w = z.num(col::ZumenSenHaba, r);
        if (w > 0) s.setLineWidth(senHaba(w));
    };
    // 1. Through columns (on every storey) and corner-column marks.
    if (p.KohoNO != 3 && !(k == 1 && p.survey.Check3[1] == 1)) {
        for (int r = 1; r <= n; ++r) {
            // A through column is drawn without comparing its storey, while a corner mark must
            // belong to the shown one.
            const double kindCode = z.num(col::ZumenSyubetu, r);
            const double x = z.num(1, r), y = z.num(2, r);
            if (kindCode == kind::ToshiHasira) {
                haba(r);
                s.circle(x, y, 250, iro(z.toInt(col::ZumenIro, r)));
            } else if (kindCode == kind::DesumiHasira && z.num(col::ZumenKai, r) == k) {
                haba(r);
                s.box(x - 280, y - 280, x + 280, y + 280, iro(z.toInt(col::ZumenIro, r)));
            }
        }
    }
    // 2. Single columns.
    if (p.KohoNO != 1 && p.KohoNO != 2) return;
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::Tantyu || z.num(col::ZumenKai, r) != k) continue;
        const double x = z.num(1, r), y = z.num(2, r);
        // KohoNO 1 has a plain square in the row's colour; the framed square and the red side
        // marks below are for KohoNO 2.
        if (p.KohoNO == 1) {
            haba(r);
            kakuNuri(s, x, y, 50, iro(z.toInt(col::ZumenIro, r)));
            continue;
        }
        s.setLineWidth(2);
        if (z.num(col::ZumenIro, r) == 5) {
            kakuNuri(s, x, y, 100, iro(5));
        } else {
            // Filled before the frame is drawn, or the fill would cover the inner half of the
            // black line.
            kakuNuri(s, x, y, 100, kKiiro);
            s.box(x - 100, y - 100, x + 100, y + 100, kBlack);
        }
        // True only if three neighbouring columns are all positive. Columns 15 to 17 put a red bar
        // with two ticks on the side y - 200, columns 22 to 24 one on the side x + 200.
        auto zenbu = [&](int c1) { return z.num(c1, r) > 0 && z.num(c1 + 1, r) > 0 && z.num(c1 + 2, r) > 0; };
        s.setLineWidth(2);
        if (zenbu(15)) {
            s.line(x - 200, y - 200, x + 200, y - 200, kAka);
            s.line(x - 200, y - 200, x - 150, y - 150, kAka);
            s.line(x + 200, y - 200, x + 150, y - 150, kAka);
        }
        if (zenbu(22)) {
            s.line(x + 200, y - 200, x + 200, y + 200, kAka);
            s.line(x + 200, y - 200, x + 150, y - 150, kAka);
            s.line(x + 200, y + 200, x + 150, y + 150, kAka);
        }
    }
}

// Draws the brace marks and counts one-way braces in KataSujikaiSu, which ZumenHyoji clears
// beforehand; running this alone would add to the old counts.
void SujikaiHyoji(const BoardDraw& b) {
    Project& p = b.p;
    if (!(b.d.KabeHyojiMode == 0 && b.d.m_hyoji_Sujikai)) return;
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(z, p.ZumenDataSu);
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::TairyokuKabe || z.num(col::ZumenKai, r) != b.HyojiKai) continue;
        if (z.num(col::KabeKaiko, r) != 0) continue;
        // A specification number outside the table (a damaged file) has no brace to show.
        const int no = z.toInt(col::ZumenNo, r);
        if (no < 1 || no > kKabeSiyoRows) continue;
        // Specification numbers start at 1 and the table's rows at 0.
        const std::string jikugumi = p.KabeSiyoData(siyo::SiyoJikugumiYoso, no - 1).text();
        SujikaiKigoData kigo;
        kigo.x1 = z.num(1, r), kigo.y1 = z.num(2, r), kigo.x2 = z.num(3, r), kigo.y2 = z.num(4, r);
        kigo.KabeHoko = z.toInt(col::KabeHoko, r);
        // These braces get a mark by their kind only and are not counted, since the loop goes on
        // before the direction is read.
        if (p.SetugoKeisanUMU == 0 || jikugumi.find("鉄筋9φ") != std::string::npos ||
            jikugumi.find("15*90") != std::string::npos) {
            const double syurui = siyoNum(p.KabeSiyoData, siyo::SiyoSujikaiSyurui, no - 1);
            if (syurui == 1 && b.r.SujikaiMaruHyoji) b.r.SujikaiMaruHyoji(b, kigo);
            else if (syurui == 2 && b.r.SujikaiBatuHyoji) b.r.SujikaiBatuHyoji(b, kigo);
            continue;
        }
        const int sh = z.toInt(col::SujikaiHoko, r);
        // Directions 1, 4 and 7 go to the first slot, 2, 5 and 8 to the second, and others are not
        // counted. Walls of KabeHoko 2 use the slots two further on: direction 5 there raises
        // KataSujikaiSu[3]. Slanted walls still get their mark but no count.
        const int slot = (sh == 1 || sh == 4 || sh == 7) ? 0 : (sh == 2 || sh == 5 || sh == 8) ? 1 : -1;
        if (slot >= 0 && kigo.KabeHoko == 1) ++p.KataSujikaiSu[std::size_t(slot)];
        if (slot >= 0 && kigo.KabeHoko == 2) ++p.KataSujikaiSu[std::size_t(slot + 2)];
        kigo.source = 30;
        kigo.SujikaiHoko = sh;
        if (b.r.SujikaiKigoHyoji) b.r.SujikaiKigoHyoji(b, kigo);
    }
    // Labels 55 to 58 show the four counts in order, so this has to follow the loop.
    if (p.SetugoKeisanUMU >= 1)
        for (int i = 0; i < 4; ++i) p.Label3.setText(55 + i, std::to_string(p.KataSujikaiSu[std::size_t(i)]));
}

// ---- highlight ----

void SentakuSenHyoji(const BoardDraw& b, int row) {
    // Highlights a row in colour code 5. For a horizontal brace or a group of edges it also stores
    // the code in the table; for walls and other lines it only draws.
    Project& p = b.p;
    Surface& s = b.s;
    CellTable& z = p.ZumenData;
    const Gyo g{z, row};
    const Rgb c5 = iro(5);
    const int syubetu = g.i(col::ZumenSyubetu);
    const Seg w = g.seg();

    if (syubetu == kind::HiutiHari) {
        s.setForeColor(c5);
        s.setLineWidth(2);
        // A brace of another storey is neither drawn nor marked, though the surface's colour and
        // width have been set by then.
        if (g.n(col::ZumenKai) != b.HyojiKai) return;
        z(col::ZumenIro, row) = Cell::integer(5);
        line(s, w, c5);
        if (w.x1 == w.x2 || w.y1 == w.y2) return;
        // Moves each circle away from the other end: a brace from (0,0) to (910,910) gets circles
        // at (-53,-53) and (963,963).
        const double sx = w.x1 < w.x2 ? -53 : 53, sy = w.y1 < w.y2 ? -53 : 53;
        s.circle(w.x1 + sx, w.y1 + sy, 75, c5);
        s.circle(w.x2 - sx, w.y2 - sy, 75, c5);
        return;
    }
    if (syubetu == kind::YukaGousei || syubetu == kind::TairyokuKabeSen) {
        s.setForeColor(c5);
        s.setLineWidth(2);
        const double no = g.n(col::ZumenNo);
        const int n = zumenGyoSu(z, p.ZumenDataSu);
        std::optional<std::string> label;
        bool first = true;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        // One pass colours and draws the edges of the group, widens the box that will centre the
        // label, and picks the label.
        for (int r = 1; r <= n; ++r) {
            if (z.num(col::ZumenSyubetu, r) != syubetu || z.num(col::ZumenNo, r) != no) continue;
            z(col::ZumenIro, r) = Cell::integer(5);
            const Seg e = zumenSeg(z, r);
            line(s, e, c5);
            // The first edge sets the box; starting from the zeros would pull the origin into it.
            if (first) {
                x1 = std::min(e.x1, e.x2), x2 = std::max(e.x1, e.x2);
                y1 = std::min(e.y1, e.y2), y2 = std::max(e.y1, e.y2);
                first = false;
            } else {
                x1 = std::min({x1, e.x1, e.x2}), x2 = std::max({x2, e.x1, e.x2});
                y1 = std::min({y1, e.y1, e.y2}), y2 = std::max({y2, e.y1, e.y2});
            }
            if (syubetu == kind::TairyokuKabeSen) {
                label = z(col::ZumenMei, r).text();
            } else {
                // Here the column holds the region's choice: 3 gives "③", 17 an empty text and 18
                // gives "31". A value outside 1 to 22 keeps the label of an earlier edge, so the
                // last edge with a label decides.
                const int i = z.toInt(col::KabeBairitu, r);
                if (i >= 1 && i <= 16) label = kMaruSuji[i - 1];
                else if (i == 17) label = std::string();
                else if (i >= 18 && i <= 22) label = std::to_string(13 + i);
            }
        }
        // The edges are highlighted by now, so a group without a text only lacks its label.
        if (!label || label->empty()) return;
        s.setFontName(kGothic);
        s.setFontBold(true);
        s.setFontSize(32 / b.view.HyojiScale);
        s.setForeColor(c5);
        const double tw = s.textWidth(*label), th = std::fabs(s.textHeight(*label));
        // Half the width to the left and half the height up puts the middle of the text on the
        // centre of the box.
        s.printAt((x1 + x2) / 2 - tw / 2, (y1 + y2) / 2 + th / 2, *label);
        // Bold would otherwise stay on the surface for later texts.
        s.setFontBold(false);
        return;
    }
    // Walls, wall dampers, auxiliary lines and the other line kinds.
    const int mode = b.d.KabeHyojiMode;
    s.setForeColor(c5);
    if (g.n(col::KabeKaiko) == 0) {
        // The extra width shows only on the plain line of mode 3, since the other shapes below set
        // their own.
        tyosei(s, g, 1);
        if (p.KohoNO == 3) {
            s.setLineWidth(2);
            obiWaku(s, w, 75, c5);
        } else if (mode == 0) {
            kabeBar(s, w, c5);
        } else if (mode == 1 || mode == 2 || mode == 4 || mode == 5 || (mode == 3 && hokyoKabe(p, g))) {
            s.setLineWidth(2);
            // Clears the wall's line first, so that its old colour does not remain inside the
            // outline.
            line(s, w, s.backColor());
            kabeWaku30(s, w, c5);
        } else if (mode == 3) {
            line(s, w, c5);
        }
    } else {
        s.setLineWidth(1);
        heikoSen(s, w, 50, c5);
    }
    s.setForeColor(c5);
    // Puts back the row's own width without the extra, for what is drawn next.
    tyosei(s, g, 0);
    if (syubetu == kind::Hojosen) {
        s.setLineWidth(2);
        line(s, w, c5);
    } else if (syubetu == kind::TairyokuKabe) {
        // Uses the highlight member, so the text comes out in colour code 5 and the continuity of
        // a short wall is checked afresh.
        KabeMoji(b, z, row, KabeMojiMember::SentakuSenHyoji);
    }
}

}  // namespace kenmora
