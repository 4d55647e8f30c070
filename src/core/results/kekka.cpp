/*
 * Each function turns the stored results of one storey into display text. The summaries and
 * captions come back as lists of cells addressed by control name, the wall tables as rows of
 * strings. SindanHohoNO chooses the source fields throughout: 1 reads the general-diagnosis
 * results, other values the detailed ones. A wall table page goes from KabeHyoHyoji through
 * kabeList to the records, then kabeHyoGyo formats each one and asks kabeHyoMark for its mark. The
 * results must already be in the project, since apart from a few sums, differences and scores
 * nothing is computed here.
 */
#include "results/kekka.h"

#include "base/vb.h"
#include "calc/henshin.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

namespace {

std::string f2(double v) { return vb::Format(v, "0.00"); }
std::string f3(double v) { return vb::Format(v, "0.000"); }
std::string f1(double v) { return vb::Format(v, "0.0"); }

bool ippan(const Project& p) { return p.SindanHohoNO == 1; }
bool dento(const Project& p) { return p.KohoNO == 2; }
bool sekourei(const Project& p) { return p.HituyoTairyokuHohoNO == 1; }
bool check3(const Project& p, int i) { return p.survey.Check3[i] != 0; }

// An unset load-table value counts as 0, so its cell shows a zero and no empty optional is
// dereferenced.
double opt(const std::optional<double>& v) { return v ? *v : 0; }

// Indexed by specification number less 1, so number 1 gives ① and 21 gives Ａ. The length must
// agree with the 1..40 test in kabeHyoMark.
const char* const kKihonMark[40] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                                     "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳",
                                     "Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ", "Ｈ", "Ｉ", "Ｊ",
                                     "Ｋ", "Ｌ", "Ｍ", "Ｎ", "Ｏ", "Ｐ", "Ｑ", "Ｒ", "Ｓ", "Ｔ"};

// The trimmed decimal text of a list field.
std::string num(double v) { return vb::Trim(vb::Str(v)); }

}  // namespace

// The first cell of that name wins.
std::string cellText(const KekkaCells& cells, std::string_view name) {
    for (const auto& c : cells)
        if (c.name == name) return c.text;
    return {};
}

// With parts of 50, 5, 10 and 4.2 m² and a KoyaTakasa of 1.05 the result is 50 + 5 + 4 + 2.1 =
// 61.1. The storey is not range-checked here; KaiSyukei does that before it calls.
double hoseiYukaMenseki(const Project& p, int s) {
    const auto& K = p.KajuMenseki;
    return K[0][std::size_t(s)] + K[1][std::size_t(s)] + 0.4 * K[2][std::size_t(s)] +
           K[3][std::size_t(s)] * p.KoyaTakasa[std::size_t(s)] / 2.1;
}

// The factor is compared exactly, so it must be stored as the plain value 1.2; no other factor
// counts, and neither does an upper storey.
bool kozoGaiKai(const Project& p, int s) { return p.HimokuzoWarimasi == 1.2 && s == 1; }

KekkaCells KaiSyukei(const Project& p, int s) {
    KekkaCells c;
    // The range tests come first so that a storey outside 1..3 never reaches the array index.
    if (s < 1 || s > 3 || p.YukaMenseki[std::size_t(s)] == 0) return c;
    auto put = [&](std::string name, std::string text) { c.push_back({std::move(name), std::move(text)}); };
    const bool ip = ippan(p);
    // The choice of required-strength method counts only outside the general diagnosis.
    const bool codeMethod = !ip && sekourei(p);

    // Table 1: the required-strength strip.
    double menseki;
    // When both area flags are set, the corrected area wins over the itemised one.
    if (p.HoseiYukaMensekiChk)
        menseki = hoseiYukaMenseki(p, s);
    else if (p.UtiwakeMensekiChk)
        menseki = p.UtiwakeHituyoMenseki[s];
    else
        menseki = p.YukaMenseki[std::size_t(s)];
    put("Label2(0)", f2(menseki));
    // Under codeMethod this cell and the next take rows 12 and 15 of the load table, the latter
    // with three decimals. kekkaCaptions switches captions for the same choice, so the two must
    // stay in step.
    put("Label2(1)", f2(codeMethod ? opt(p.SijiJuryoData[12][std::size_t(s)]) : p.HituyoTairyokuKeisu[s]));
    put("Label2(2)", codeMethod ? f3(opt(p.SijiJuryoData[15][std::size_t(s)])) : f2(p.SekisetuKasan));
    put("Label2(3)", f2(p.TiikiKeisu));
    put("Label2(4)", f2(p.NanjakuJibanKeisu));
    put("Label2(9)", f2(p.HimokuzoWarimasi));
    const double entered = p.KeijoWarimasiNyuryoku[s];
    // The larger of the entered and the calculated factor is shown, unless check box 2 is ticked,
    // when the entry stands even if lower. Entered 1.00 against calculated 1.15 shows 1.15, or
    // 1.00 with the box ticked.
    put("Label2(5)", f2(check3(p, 2) || entered >= p.KeijoWarimasi[s] ? entered : p.KeijoWarimasi[s]));
    put("Label2(6)", s == 1 && check3(p, 1) ? std::string("診断外") : f2(p.HituyoTairyoku[s]));
    put("Label2(7)", f3(p.JusinY[s] / 1000));
    put("Label2(8)", f3(p.JusinX[s] / 1000));

    // Table 2: totals and eccentricity blocks.
    for (int d = 0; d <= 1; ++d) {
        const bool x = d == 0;
        const std::string L = x ? "Label7(" : "Label12(";
        const double Qw = x ? p.KabeTairyokuX[s] : p.KabeTairyokuY[s];
        const double Qk = x ? p.KaikoTairyokuX[s] : p.KaikoTairyokuY[s];
        // The strength of the openings is added only in the general diagnosis with check box 5
        // clear; otherwise the cell shows the walls alone.
        put(L + "0)", f2(ip && !check3(p, 5) ? Qw + Qk : Qw));
        put(L + "5)", f1(ip ? (x ? p.NejiriTairyokuX[s] : p.NejiriTairyokuY[s])
                            : (x ? p.NejiriGoseiX[s] : p.NejiriGoseiY[s])));
        put(L + "1)", f1(ip ? (x ? p.TairyokuMomentX[s] : p.TairyokuMomentY[s])
                            : (x ? p.GoseiMomentX[s] : p.GoseiMomentY[s])));
        put(L + "2)", f3(ip ? (x ? p.KaitenHankeiX[s] : p.KaitenHankeiY[s])
                            : (x ? p.SeimituKaitenHankeiX[s] : p.SeimituKaitenHankeiY[s])));
        // The axes cross here on purpose: walls running in X are located by their Y coordinate, so
        // the X block shows the Y of the centre of rigidity. The other cells of the block keep
        // their own direction.
        put(L + "3)", f3((ip ? (x ? p.GosinTairyokuY[s] : p.GosinTairyokuX[s]) : (x ? p.GosinY[s] : p.GosinX[s])) / 1000));
        put(L + "4)", f3((ip ? (x ? p.HensinKyoriX[s] : p.HensinKyoriY[s])
                             : (x ? p.SeimituHensinKyoriX[s] : p.SeimituHensinKyoriY[s])) / 1000));
        put(L + "6)", f3(ip ? (x ? p.HensinRituX[s] : p.HensinRituY[s])
                            : (x ? p.SeimituHensinRituX[s] : p.SeimituHensinRituY[s])));
    }

    // Table 3: the score strips.
    const double Qr = p.HituyoTairyoku[s];
    for (int d = 0; d <= 1; ++d) {
        const bool x = d == 0;
        const int b = x ? 0 : 6;
        // The X strip fills Label13(0..5) and the Y strip, offset by 6, Label13(6..11).
        auto L13 = [&](int i) { return "Label13(" + std::to_string(b + i) + ")"; };
        const double Qw = x ? p.KabeTairyokuX[s] : p.KabeTairyokuY[s];
        const double Qk = x ? p.KaikoTairyokuX[s] : p.KaikoTairyokuY[s];
        const double Qc = x ? p.HasiraTairyokuX[s] : p.HasiraTairyokuY[s];
        const double Qh = x ? p.HoyuTairyokuX[s] : p.HoyuTairyokuY[s];
        std::string qw, qe;
        if (ip) {
            // The second strength is the columns' for the traditional construction, else the
            // openings' if YuKaikoKabeChk is set, else the value of mukaikoTaTairyoku.
            qe = f2(dento(p) ? Qc : p.YuKaikoKabeChk ? Qk : mukaikoTaTairyoku(p, s, d));
            if (dento(p)) {
                qw = f2(Qw - Qc);
            } else {
                // Subtracting the rounded texts keeps the strip adding up for the reader. With
                // 10.004 and 2.996 the cells read 10.00 and 3.00, so this gives 7.00, where the
                // raw difference 7.008 would show 7.01.
                qw = f2(Qw);
                // Taken as shown: the wall strength less the other strength, both as displayed.
                if (check3(p, 5)) qw = f2(vb::Val(qw) - vb::Val(qe));
            }
        } else {
            qw = f2(dento(p) ? Qw - Qc : Qw - Qk);
            qe = f2(dento(p) ? Qc : Qk);
        }
        put(L13(0), qw);
        put(L13(1), qe);
        if (ip) {
            put(L13(2), f3(x ? p.HaitiTeigenX[s] : p.HaitiTeigenY[s]));
            // The cap touches only the display: with the flag set 0.95 shows as 0.90, while 0.85
            // stays.
            put(L13(3), p.RekkaJogen09Chk && p.RekkadoDK > 0.9 ? std::string("0.90") : f2(p.RekkadoDK));
        } else {
            put(L13(2), f3(x ? p.GoseiRituX[3][std::size_t(s)] : p.GoseiRituY[3][std::size_t(s)]));
            put(L13(3), f3(x ? p.SeimituFeX[s] : p.SeimituFeY[s]));
        }
        put(L13(4), f2(Qh));
        // Without a positive required strength there is no score; the cell is still listed, with
        // empty text.
        put(L13(5), Qr > 0 ? f2(kekkaHyoten(p.SindanHohoNO, Qh, Qr)) : std::string());
    }
    return c;
}

KekkaCells JusokuRituHyoji(const Project& p, int s) {
    KekkaCells c;
    if (s < 1 || s > 3) return c;
    const std::size_t k = std::size_t(s);
    struct Bu {
        int first;
        double menseki, hituyo, tairyoku, ritu;
    };
    // The indices differ between the arrays: area 3 goes with X strength 1, area 2 with X strength
    // 0, and areas 0 and 1 with Y strengths 0 and 1. Reordering one column alone would mix up the
    // divisions.
    const Bu bu[4] = {
        {0, p.TanbuMenseki[3][k], p.TanbuHituyoTairyokuX[1][k], p.TanbuTairyokuX[1][k], p.JusokuRituX[1][k]},
        {5, p.TanbuMenseki[2][k], p.TanbuHituyoTairyokuX[0][k], p.TanbuTairyokuX[0][k], p.JusokuRituX[0][k]},
        {10, p.TanbuMenseki[0][k], p.TanbuHituyoTairyokuY[0][k], p.TanbuTairyokuY[0][k], p.JusokuRituY[0][k]},
        {15, p.TanbuMenseki[1][k], p.TanbuHituyoTairyokuY[1][k], p.TanbuTairyokuY[1][k], p.JusokuRituY[1][k]},
    };
    for (const Bu& b : bu) {
        auto L = [&](int i) { return "Label18(" + std::to_string(b.first + i) + ")"; };
        c.push_back({L(0), f2(b.menseki)});
        c.push_back({L(2), f2(b.hituyo)});
        c.push_back({L(3), f2(b.tairyoku)});
        c.push_back({L(4), f2(b.ritu)});
    }
    return c;
}

// The pointer refers into the project, which keeps ownership; it must not outlive p.
const KabeList* kabeList(const Project& p, Hoko h, int s) {
    if (s < 1 || s > 3) return nullptr;
    return h == Hoko::X ? &p.KabeListX[std::size_t(s)] : &p.KabeListY[std::size_t(s)];
}

int kabeListSu(const Project& p, Hoko h, int s) {
    const KabeList* L = kabeList(p, h, s);
    return L ? L->Su() : 0;
}

// The mark is built up and then possibly replaced, so the order of the tests matters. In the
// general diagnosis a wall of specification 3, joint 2 and foundation 1 without opening reads ③21
// on storey 1 and ③2 above.
std::string kabeHyoMark(const Project& p, const KabeListRec& r, int s) {
    const double siyo = r[kl::KabeListSiyoNo];
    std::string mark;
    // The range test precedes the conversion to int, and a fractional number such as 2.5 gets no
    // symbol.
    if (siyo >= 1 && siyo <= 40 && siyo == double(int(siyo))) mark = kKihonMark[int(siyo) - 1];
    const double kaiko = r[kl::KabeListKaiko];
    if (!ippan(p)) {
        mark += num(r[kl::KabeListSetugoSiyo]) + num(kaiko) + num(r[kl::KabeListKaikoSyurui]) +
                num(r[kl::KabeListRekka]);
        // The foundation digit appears only on storey 1, and only where it differs from the
        // building's own.
        if (s == 1 && r[kl::KabeListKisoSiyo] != p.KisoSiyoNO) mark += num(r[kl::KabeListKisoSiyo]);
    } else if (kaiko > 0) {
        // A window or sweep-out opening replaces the symbol; another kind of opening leaves the
        // symbol without digits.
        const double syurui = r[kl::KabeListKaikoSyurui];
        if (syurui == 1) mark = "窓";
        else if (syurui == 2) mark = "掃出";
    } else {
        mark += num(r[kl::KabeListSetugoSiyo]);
        if (s == 1) mark += num(r[kl::KabeListKisoSiyo]);
    }
    // These special numbers lie outside the symbol table and override whatever was composed above.
    if (siyo == 100) {
        const double syubetu = r[kl::KabeListSyubetu];
        if (syubetu == 3) mark = "柱垂";
        else if (syubetu == 30) mark = "柱垂腰";
    }
    if (siyo == 200) mark = "制震仕";
    if (siyo == 201) mark = "制震壁";
    return mark;
}

// Lengths and positions are divided by 1000 for display. Outside the general diagnosis an
// opening's base strength is multiplied by its reduction, so 5.20 with 0.5 shows 2.60. In the
// general diagnosis the torsion cell stays blank for an opening unless check box 5 is ticked.
KabeHyoGyo kabeHyoGyo(const Project& p, const SetteiData& settei, const KabeListRec& r, int s) {
    KabeHyoGyo g;
    const bool ip = ippan(p);
    const double siyo = r[kl::KabeListSiyoNo];
    const double kaiko = r[kl::KabeListKaiko];
    g.iti = f3(r[kl::KabeListIti] / 1000);
    g.mark = kabeHyoMark(p, r, s);
    g.kijun = f2(!ip && kaiko > 0 ? r[kl::KabeListKijunTairyoku] * r[kl::KabeListKaikoTeigen]
                                  : r[kl::KabeListKijunTairyoku]);
    // Independent columns and joint-type dampers have no length; a wall-type damper shows its own.
    if (siyo != 100 && siyo != 200)
        g.nagasa = vb::Format(r[kl::KabeListNagasa] / 1000, settei.KetaHyojiChk ? "0.0000" : "0.000");
    g.tairyoku = f2(r[kl::KabeListTairyoku]);
    if (!ip)
        g.nejiri = f1(r[kl::KabeListGoseiNijo]);
    else if (check3(p, 5) || kaiko == 0)
        g.nejiri = f1(r[kl::KabeListTairyokuNijo]);
    return g;
}

std::array<KabeHyoGyo, 10> KabeHyoHyoji(const Project& p, const SetteiData& settei, Hoko h, int s, int v) {
    std::array<KabeHyoGyo, 10> rows{};
    const KabeList* L = kabeList(p, h, s);
    if (!L || v < 0) return rows;
    for (int i = 0; i < 10; ++i) {
        // Records count from 1 and the offset from 0. With 23 records and v = 20, rows 0 to 2 show
        // records 21 to 23 and the loop stops at 24.
        const int k = v + 1 + i;
        if (k > L->Su()) break;
        rows[std::size_t(i)] = kabeHyoGyo(p, settei, (*L)(k), s);
    }
    return rows;
}

KekkaCells kekkaCaptions(const Project& p) {
    KekkaCells c;
    auto put = [&](int i, const char* text) { c.push_back({"Label1(" + std::to_string(i) + ")", text}); };
    if (p.SindanHohoNO == 1) {
        put(46, "耐力・Ｙ");
        put(15, "耐力・Ｘ");
        put(17, "Σ耐力・Ｙ");
        put(26, "Σ耐力・Ｘ");
        put(30, "kN･m");
        put(47, "kN･m");
        if (dento(p)) {
            put(44, "柱耐力");
            put(67, "柱耐力");
        }
    } else if (p.SindanHohoNO == 2) {
        put(50, "剛性低減");
        put(77, "剛性低減");
        put(34, "偏心低減");
        put(76, "偏心低減");
        put(59, "Ｑw");
        put(71, "Ｑw");
        // Follows the choice KaiSyukei makes for the second strength: columns for the traditional
        // construction, openings otherwise.
        const char* qc = dento(p) ? "Ｑc" : "Ｑwo";
        put(51, qc);
        put(66, qc);
        put(58, "Ｆs");
        put(72, "Ｆs");
        put(60, "Ｆe");
        put(70, "Ｆe");
        if (sekourei(p)) {
            put(1, "支持重量");
            put(40, "Ｗ   kN");
            put(5, "剪断調整係数");
            // The figure is 0.20 times the coefficient, so 1.5 gives 0.30. Any other coefficient
            // adds no caption 41.
            if (p.KozotaiKeisu == 1.5) put(41, "0.30Ｃi");
            else if (p.KozotaiKeisu == 1.25) put(41, "0.25Ｃi");
            else if (p.KozotaiKeisu == 1.0) put(41, "0.20Ｃi");
        }
    }
    return c;
}

std::string keisanKekkaCaption(const Project& p) {
    static const char* const koho[4] = {"", "在来軸組構法", "伝統的構法", "枠組壁工法"};
    // This test also guards the index into koho, whose entry 0 is only a filler.
    if (p.KohoNO < 1 || p.KohoNO > 3) return "計算結果";
    if (p.SindanHohoNO == 1) return std::string("一般診断　") + koho[p.KohoNO] + "　計算結果";
    if (p.SindanHohoNO == 2) return std::string("精密診断　") + koho[p.KohoNO] + "　計算結果";
    return "計算結果";
}

// A coefficient above 1 that is neither 1.5 nor 1.25 gives no note either.
std::string kozoJuyodoNote(const Project& p) {
    if (!(p.KozotaiKeisu > 1)) return {};
    if (p.KozotaiKeisu == 1.5) return "官庁施設耐震安全性Ⅰ類 1.5";
    if (p.KozotaiKeisu == 1.25) return "官庁施設耐震安全性Ⅱ類 1.25";
    return {};
}

}  // namespace kenmora
