// The strength-element tables of the general method: per chosen storey an X and a Y table of
// the storey's wall list, its sums and notes, and the eccentricity block under it (none with the
// four-division method).
#include "model/project.h"
#include "print/page_frame.h"
#include "print/pages/keisan_kit.h"
#include "print/pages/keisan_pages.h"

namespace kenmora {

using namespace keisan;

namespace {

// Slot 0 is blank so that the stored number is the index itself; roma() turns anything outside 1
// to 4 into an empty text.
const char* const kRoma[] = {"", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ"};
const char* roma(int v) { return v >= 1 && v <= 4 ? kRoma[v] : ""; }

// Rule widths: kFuto for the outer frame and the title lines, kHoso for the divisions inside.
constexpr int kFuto = 6, kHoso = 3;

// The heading letter with an overline "＿" over it (the letter's right edge on x, the heading
// line centred on y).
void overlined(InsatuEnv& e, double x, double y, const char* letter) {
    e.s.setFontSize(9);
    measure(e, letter);
    const double w = e.job.MojiHaba, h = e.job.MojiTaka;
    // Starting at x - w puts the overline's left edge on the letter's, since the letter is printed
    // right-aligned to x.
    ue(e, x - w, y - h - 2, "＿");
}

// The superscript "2" left at x, its top one 9-pt letter height above y.
void superscript(InsatuEnv& e, double x, double y, double h) {
    // h comes from the caller because it must be measured at 9 pt, before the size drops to 7
    // here.
    e.s.setFontSize(7);
    ue(e, x, y - h, "2");
    e.s.setFontSize(9);
}

// One part of a table: header, rows first..last, and the sums and notes when `sums`. Returns the
// bottom of its frame.
double tablePart(InsatuEnv& e, int kai, bool xHoko, const KabeList& L, const YosoPage& pg) {
    Project& p = e.p;
    const bool m3 = p.HituyoTairyokuHohoNO == 3;
    const bool kaikoKoryo = p.survey.Check3[5] != 0;
    // Walls that work in the X direction are located by their Y coordinate and the other way
    // round, so the position axis is the opposite of the table's direction.
    const char* ichi = xHoko ? "Ｙ" : "Ｘ";
    const std::size_t k = std::size_t(kai);
    Surface& s = e.s;
    const double T = e.job.InsatuY + 5;
    s.setFontSize(9);
    yoko(e, T, 0, 181, kFuto);
    naka(e, 90, T + 3, std::string(kaiMei(kai)) + (xHoko ? "　Ｘ方向　耐力要素計算" : "　Ｙ方向　耐力要素計算"), Yose::Centre);
    yoko(e, T + 6, 0, 181, kFuto);
    const double h1 = T + 9, h2 = T + 13;
    naka(e, 13, h1, xHoko ? "Ｙ座標" : "Ｘ座標", Yose::Right);
    naka(e, 10, h2, "m", Yose::Right);
    naka(e, 26, h1, xHoko ? "Ｘ座標" : "Ｙ座標", Yose::Right);
    naka(e, 23, h2, "m", Yose::Right);
    naka(e, 44, h1, "仕　様", Yose::Right);
    naka(e, 62, h1, "基準耐力", Yose::Right);
    naka(e, 62, h2, "kN/m", Yose::Right);
    naka(e, 80, h1, "壁　長", Yose::Right);
    naka(e, 77, h2, "m", Yose::Right);
    naka(e, 98, h1, "接合部", Yose::Right);
    naka(e, 98, h2, "係　数", Yose::Right);
    naka(e, 118, h1, "修正耐力", Yose::Right);
    naka(e, 115, h2, "kN", Yose::Right);
    // Method 3 prints no eccentricity block, so the moment, distance and squared columns stay out
    // of the heading, the rows and the sums alike.
    if (!m3) {
        naka(e, 138, h1, std::string("耐力･") + ichi, Yose::Right);
        naka(e, 154, h1, ichi, Yose::Right);
        overlined(e, 154, h1, ichi);
        naka(e, 158, h2, xHoko ? "=Ｙ-Ｙs" : "=Ｘ-Ｘs", Yose::Right);
        naka(e, 178, h1, std::string("耐力･") + ichi, Yose::Right);
        overlined(e, 178, h1, ichi);
        // Measured again at 9 pt so that MojiTaka is the height of the axis letter when the
        // superscript is placed.
        measure(e, ichi);
        superscript(e, 178, h1, e.job.MojiTaka);
    }
    const double R = T + 16;
    yoko(e, R, 0, 181, kHoso);

    s.setFontSize(8);
    const std::string lenFormat = e.settei.KetaHyojiChk ? "0.0000" : "0.000";
    // m counts the rows of this part, not of the whole list, so a continuation part starts at the
    // top again: row 1 lies at R + 1.5, row 2 at R + 4.5.
    int m = 0;
    for (int r = pg.first; r <= pg.last; ++r) {
        const KabeListRec& rec = L(r);
        ++m;
        const double y = R + 3 * m - 1.5;
        const double siyo = rec[kl::KabeListSiyoNo];
        // The short-wall number counts as such only with KohoNO 2; otherwise the row prints a
        // length and a joint factor like an ordinary wall.
        const bool tantyu = siyo == kl::SiyoNoTantyu && p.KohoNO == 2;
        const bool siguti = siyo == kl::SiyoNoSigutiSeisin;
        const bool kaiko = rec[kl::KabeListKaiko] > 0;
        // The positions of a plan reaching ±10 km are wider than their columns: smaller there.
        ue(e, 13, y, f3(rec[kl::KabeListIti] / 1000), Yose::Right, Masu{0, 13});
        ue(e, 26, y, f3(L.Kiten(r) / 1000), Yose::Right, Masu{13, 26});
        ue(e, 35, y, YosoSiyoCode(p, rec, kai, YosoHyo::Ippan));
        ue(e, 62, y, f2(rec[kl::KabeListKijunTairyoku]), Yose::Right);
        if (tantyu) {
            // The class text takes the place of the wall length, and the joint factor stays blank
            // for such a row.
            ue(e, 70, y, TantyuClassText(rec, false));
        } else if (!siguti) {
            const double nagasa = rec[kl::KabeListNagasa];
            ue(e, 80, y, vb::Format(nagasa / 1000, lenFormat), Yose::Right);
            // An opening longer than 3 m keeps its real length and gets the 3.0 behind it: 3640
            // prints as 3.640 followed by (3.0).
            if (kaiko && nagasa > 3000) ue(e, 80, y, "(3.0)");
        }
        // An opening shows a fixed 1.00 whatever factor its record stores.
        if (kaiko) ue(e, 98, y, "1.00", Yose::Right);
        else if (!siguti && !tantyu) ue(e, 98, y, f2(rec[kl::KabeListSetugoTeigen]), Yose::Right);
        ue(e, 118, y, f2(rec[kl::KabeListTairyoku]), Yose::Right);
        // An opening's moment figures appear only when Check3[5] is set, the same switch that
        // decides how the strength sum is written below.
        if (!m3 && (!kaiko || kaikoKoryo)) {
            ue(e, 138, y, f3(rec[kl::KabeListTairyokuMoment]), Yose::Right);
            ue(e, 158, y, f3(rec[kl::KabeListTairyokuKyori]), Yose::Right);
            ue(e, 178, y, f3(rec[kl::KabeListTairyokuNijo]), Yose::Right);
        }
    }
    // The rows end here: ten rows give R + 34.5, and an empty list still leaves 4.5 mm.
    const double S = R + 4.5 + 3 * m;
    e.job.InsatuY = S;
    double E = S;
    s.setFontSize(9);
    if (pg.sums) {
        const double kabe = xHoko ? p.KabeTairyokuX[k] : p.KabeTairyokuY[k];
        const double kaikoQ = xHoko ? p.KaikoTairyokuX[k] : p.KaikoTairyokuY[k];
        naka(e, 5, S + 3, "合計");
        naka(e, 118, S + 3, "∑耐力", Yose::Right);
        if (!m3) {
            naka(e, 138, S + 3, std::string("∑(耐力･") + ichi + ")", Yose::Right);
            // The blank before the closing bracket leaves room for the superscript 2 that is
            // printed separately at 174.5.
            naka(e, 178, S + 3, std::string("∑(耐力･") + ichi + " )", Yose::Right);
            measure(e, "＿");
            ue(e, 174.5, S + 3 - e.job.MojiTaka - 2, "＿", Yose::Right);
            e.s.setFontSize(7);
            measure(e, "2");
            ue(e, 174.5, S + 3 - e.job.MojiTaka, "2");
            e.s.setFontSize(9);
        }
        // Without the switch the sum includes the openings and the walls alone follow in brackets:
        // 5 for openings and 20 for walls give 25.00(20.00).
        naka(e, 118, S + 7, kaikoKoryo ? f2(kabe) : f2(kaikoQ + kabe) + "(" + f2(kabe) + ")", Yose::Right);
        if (!m3) {
            naka(e, 138, S + 7, f3(xHoko ? p.TairyokuMomentX[k] : p.TairyokuMomentY[k]), Yose::Right);
            naka(e, 178, S + 7, f3(xHoko ? p.NejiriTairyokuX[k] : p.NejiriTairyokuY[k]), Yose::Right);
        }
        yoko(e, S + 10, 0, 181, kHoso);
        if (kai == 1) naka(e, 15, S + 13, "基礎仕様", Yose::Centre);
        naka(e, 105, S + 13, "接合部仕様", Yose::Centre);
        s.setFontName(e.proportionalFont());
        // Storey 1 shows the building's own foundation class; the other storeys show a fixed Ⅰ,
        // and only if the setting asks for it.
        if (kai == 1) naka(e, 40, S + 13, roma(p.KisoSiyoNO));
        else if (e.settei.KisoSiyoPrnChk == 1) naka(e, 40, S + 13, "Ⅰ");
        naka(e, 130, S + 13, roma(p.SetugoSiyoKai[k]));
        s.setFontName(e.settei.InsatuFont);
        E = S + 16;
    }
    // The frame is drawn last because its bottom depends on the row count and on whether the sums
    // were printed.
    yoko(e, E, 0, 181, kFuto);
    tate(e, 0, T, E, kFuto);
    tate(e, 181, T, E, kFuto);
    if (pg.sums) {
        yoko(e, S, 0, 181, kHoso);
        // The last 6 mm of the frame are the specification line, and these short rules divide only
        // that line; the one at 30 follows the same condition as the foundation class.
        if (kai == 1 || e.settei.KisoSiyoPrnChk == 1) tate(e, 30, E - 6, E, kHoso);
        tate(e, 90, E - 6, E, kHoso);
        tate(e, 120, E - 6, E, kHoso);
    }
    if (p.HituyoTairyokuHohoNO == 2 && !kaikoKoryo) naka(e, 110, E + 2.5, "()内Σ耐力で下記を計算する");
    // InsatuY carries the bottom of the table on to the block that follows; the page loop's
    // callback drops the return value.
    e.job.InsatuY = E;
    return E;
}

}  // namespace

// The shared loop does the paging, with the short legend of method 1; no storey callback is
// needed, and the block is left out under method 3.
void IppanTairyokuYosoInsatu(InsatuEnv& e) {
    YosoPageLoop(e, 1, e.p.HituyoTairyokuHohoNO != 3, {},
                 [&](int kai, bool xHoko, const KabeList& L, const YosoPage& pg) { tablePart(e, kai, xHoko, L, pg); },
                 yosoIppanHensin);
}

}  // namespace kenmora
