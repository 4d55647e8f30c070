// The two strength-element tables of the precise method: table 1 (base values, factors,
// corrected strength and stiffness, sums and the footer) and table 2 (stiffness moments,
// distances to the centre of rigidity and the torsion terms, followed by the eccentricity block).
#include "base/hasu.h"
#include "calc/kabe_siyo.h"
#include "calc/setugo_teigen.h"
#include "model/project.h"
#include "print/page_frame.h"
#include "print/pages/keisan_kit.h"
#include "print/pages/keisan_pages.h"

namespace kenmora {

using namespace keisan;

namespace {

// Prints the strength-element tables as parts stacked down the page. Each entry point gives
// seimituYoso a callback, and the page loop calls it with a storey, a direction, the wall list and
// a row range. A part starts 5 mm below InsatuY, draws its headings and rows, adds the sums when
// the range asks for them, and moves InsatuY to its own bottom, so the next part depends on that
// update. The figures come from records and project totals calculated beforehand, except the
// bracketed strength of a wall with an opening, which is worked out while printing.
constexpr int kFuto = 6, kHoso = 3;

// Entry 0 is empty so that the 1-based specification numbers index this table and the next one
// directly.
const char* const kRoma[] = {"", "Ⅰ", "Ⅱ", "Ⅲ"};
const char* const kSetugoFooter[] = {"", "Ⅰ　平12建告1460号に適合する仕様", "Ⅱ　3kN以上",
                                     "Ⅲ　3kN未満(構面の両端が通柱の場合)", "Ⅳ　3kN未満"};

struct Hyo1Jotai {
    bool kaikoFlag = false;  // a row of this storey printed its opening type
};

// The reduced base strength of a wall with an opening, as the collection forms the band
// strength its factors are read with, truncated to 0.01.
double kaikoKijun(const Project& p, const SetteiData& settei, const KabeListRec& r) {
    // The opening's kind and type are stored as numbers in the record and are converted to int for
    // the reduction input.
    TeigenNyuryoku in;
    in.TeigenKijunTairyoku = r[kl::KabeListKijunTairyoku];
    in.KabeNagasaM = r[kl::KabeListNagasaM];
    in.TeigenKaiko = vb::FixInt<int>(r[kl::KabeListKaiko]);
    in.TeigenKaikoSyurui = vb::FixInt<int>(r[kl::KabeListKaikoSyurui]);
    TeigenSettei s = TeigenSetteiSakusei(p, settei);
    // The switch is forced on in this local copy only, so the result includes the opening whatever
    // the project's own setting is. A wall without a positive length skips the joint calculation
    // and takes base strength times opening factor instead.
    s.KaikoKijunTairyokuChk = 1;
    const double band = in.KabeNagasaM > 0 ? SetugoTeigenKeisan(in, s).TeigenHanteiTairyoku
                                           : in.TeigenKijunTairyoku * r[kl::KabeListKaikoTeigen];
    // Cuts and does not round: 3.456 becomes 345.6, then 345, then 3.45.
    return hasu::Fix(100 * band) / 100;
}

std::string caption(int kai, bool xHoko, const char* suffix) {
    return std::string(kaiMei(kai)) + (xHoko ? "　Ｘ方向耐力要素計算－" : "　Ｙ方向耐力要素計算－") + suffix;
}

// The top of the table and its caption; returns R, the rule under the headings.
double tableTop(InsatuEnv& e, double y0, int kai, bool xHoko, const char* suffix) {
    // The caller's headings rely on this font size. The rule at the returned height, 16 mm below
    // y0, is left to the caller, which draws it after the two heading lines at y0 + 9 and y0 + 13.
    e.s.setFontSize(9);
    yoko(e, y0, 0, 181, kFuto);
    naka(e, 90, y0 + 3, caption(kai, xHoko, suffix), Yose::Centre);
    yoko(e, y0 + 6, 0, 181, kFuto);
    return y0 + 16;
}

// The overbar "＿" over the letter whose right edge is on x; the heading line centred on y.
void overbar(InsatuEnv& e, double x, double y, const char* letter) {
    // The measurement leaves the letter's size in the job. Subtracting the width turns the right
    // edge x into the left edge where the bar starts.
    measure(e, letter);
    const double w = e.job.MojiHaba, h = e.job.MojiTaka;
    ue(e, x - w, y - h - 2, "＿");
}

bool rowIsTantyu(const Project& p, const KabeListRec& r) {
    // Both conditions are needed: with another KohoNO, the same specification number is printed
    // like an ordinary wall row.
    return r[kl::KabeListSiyoNo] == kl::SiyoNoTantyu && p.KohoNO == 2;
}

std::string lengthText(const InsatuEnv& e, double mm) {
    // The input is in millimetres: 3640 prints as 3.640, or as 3.6400 when the setting asks for
    // four decimals.
    return vb::Format(mm / 1000, e.settei.KetaHyojiChk ? "0.0000" : "0.000");
}

// One part of table 1; returns its bottom.
double hyo1Part(InsatuEnv& e, int kai, bool xHoko, const KabeList& L, const YosoPage& pg, Hyo1Jotai& st) {
    Project& p = e.p;
    // The project's sum arrays are indexed by the storey number itself, without subtracting one.
    const std::size_t k = std::size_t(kai);
    const double y0 = e.job.InsatuY + 5;
    const double R = tableTop(e, y0, kai, xHoko, "１");
    const double h1 = y0 + 9, h2 = y0 + 13;
    // The first column holds the line the wall stands on, so a table for the X direction starts
    // with the Y coordinate. The second column holds the wall's starting point along the
    // direction.
    naka(e, 13, h1, xHoko ? "Ｙ座標" : "Ｘ座標", Yose::Right);
    naka(e, 10, h2, "m", Yose::Right);
    naka(e, 26, h1, xHoko ? "Ｘ座標" : "Ｙ座標", Yose::Right);
    naka(e, 23, h2, "m", Yose::Right);
    naka(e, 40, h1, "仕　様", Yose::Right);
    naka(e, 58, h1, "基準耐力", Yose::Right);
    naka(e, 58, h2, "kN/m", Yose::Right);
    naka(e, 73, h1, "基準剛性", Yose::Right);
    naka(e, 73, h2, "kN/rad/m", Yose::Right);
    naka(e, 88, h1, "壁　長", Yose::Right);
    naka(e, 85, h2, "m", Yose::Right);
    naka(e, 106, h1, "開口", Yose::Right);
    naka(e, 106, h2, "種類", Yose::Right);
    naka(e, 115, h2, "係数", Yose::Right);
    naka(e, 130, h1, "有効長", Yose::Right);
    naka(e, 127, h2, "m", Yose::Right);
    naka(e, 139, h1, "接合", Yose::Right);
    naka(e, 139, h2, "係数", Yose::Right);
    naka(e, 148, h1, "劣化", Yose::Right);
    naka(e, 148, h2, "係数", Yose::Right);
    naka(e, 163, h1, "修正耐力", Yose::Right);
    naka(e, 163, h2, "kN", Yose::Right);
    naka(e, 178, h1, "修正剛性", Yose::Right);
    naka(e, 178, h2, "kN/rad", Yose::Right);
    yoko(e, R, 0, 181, kHoso);

    e.s.setFontSize(8);
    int m = 0;
    // The range includes its last row. When last is below first nothing is printed and m stays 0,
    // which still gives a valid bottom below.
    for (int r = pg.first; r <= pg.last; ++r) {
        const KabeListRec& rec = L(r);
        // Rows are 3 mm apart: the first lies at R + 1.5, the second at R + 4.5. The increment
        // also counts the rows for the height of the table.
        const double y = R + 3 * ++m - 1.5;
        const double siyo = rec[kl::KabeListSiyoNo];
        const bool siguti = siyo == kl::SiyoNoSigutiSeisin;
        const bool tantyu = rowIsTantyu(p, rec);
        const bool kaiko = rec[kl::KabeListKaiko] > 0;
        ue(e, 13, y, f3(rec[kl::KabeListIti] / 1000), Yose::Right, Masu{0, 13});
        ue(e, 26, y, f3(L.Kiten(r) / 1000), Yose::Right, Masu{13, 26});
        ue(e, 30, y, YosoSiyoCode(p, rec, kai, YosoHyo::Seimitu1));
        // With the setting on, the unreduced strength is followed by the reduced one in brackets,
        // and the right edge moves from 58 to 62 to make room for the longer text.
        if (kaiko && e.settei.KaikoKijunTairyokuChk == 1)
            ue(e, 62, y, f2(rec[kl::KabeListKijunTairyoku]) + "(" + f2(kaikoKijun(p, e.settei, rec)) + ")", Yose::Right);
        else
            ue(e, 58, y, f2(rec[kl::KabeListKijunTairyoku]), Yose::Right);
        ue(e, 73, y, vb::CStr(hasu::Fix(rec[kl::KabeListKijunGosei])), Yose::Right);
        // An independent column prints its class text in place of a length, and a joint damper
        // prints neither.
        if (tantyu) {
            ue(e, 80, y, TantyuClassText(rec, true));
        } else if (!siguti) {
            const double nagasa = rec[kl::KabeListNagasa];
            ue(e, 88, y, lengthText(e, nagasa), Yose::Right);
            // The height is in metres while the length is in millimetres, hence the division on
            // one side only. The height is added to the right of the length just for walls without
            // an opening that exceed the ratio test.
            if (!kaiko && takasaHiKoeru(rec[kl::KabeListKabeTaka], nagasa / 1000))
                ue(e, 88, y, "(壁高" + f3(rec[kl::KabeListKabeTaka]) + ")");
            if (kaiko) {
                const double t = rec[kl::KabeListKaikoSyurui];
                // The full-width space pads the one-character word to two, so that both words
                // start at the same place although they are aligned right.
                if (t == 1 || t == 2) ue(e, 106, y, t == 1 ? "窓　" : "掃出", Yose::Right);
                // Set for an opening of some other type too, even though no word is printed for
                // it.
                st.kaikoFlag = true;
            }
        }
        if (!siguti && !tantyu) {
            // A wall damper shows a fixed 1.00 here and not the opening factor of its record.
            ue(e, 115, y, siyo == kl::SiyoNoKabeSeisin ? "1.00" : f2(rec[kl::KabeListKaikoTeigen]), Yose::Right);
            ue(e, 130, y, f3(rec[kl::KabeListNagasaM]), Yose::Right);
            ue(e, 139, y, f2(rec[kl::KabeListSetugoTeigen]), Yose::Right);
        }
        ue(e, 148, y, f2(rec[kl::KabeListRekkaTeigen]), Yose::Right);
        ue(e, 163, y, f2(rec[kl::KabeListTairyoku]), Yose::Right);
        ue(e, 178, y, vb::CStr(rec[kl::KabeListGosei]), Yose::Right);
    }
    // With ten rows this is y0 + 50.5, which is 6 mm below the position of the last row. Table 2
    // uses the same formula, so equal row counts give equal heights down to this point.
    const double yS = y0 + 20.5 + 3 * m;
    double B = yS;
    e.s.setFontSize(9);
    // A part without sums is closed by the thick rule at yS.
    if (pg.sums) {
        yoko(e, yS, 0, 181, kHoso);
        naka(e, 5, yS + 3, "合計");
        naka(e, 163, yS + 3, "∑耐力", Yose::Right);
        naka(e, 178, yS + 3, "∑剛性", Yose::Right);
        // The strength sum has three decimals here and two in table 2.
        naka(e, 163, yS + 7, f3(xHoko ? p.KabeTairyokuX[k] : p.KabeTairyokuY[k]), Yose::Right);
        naka(e, 178, yS + 7, vb::CStr(xHoko ? p.KabeGoseiX[k] : p.KabeGoseiY[k]), Yose::Right);
        yoko(e, yS + 10, 0, 181, kHoso);
        // Decides only whether the foundation cell gets its right-hand rule. On upper storeys the
        // label is left out, and with the setting on the cell shows a fixed Ⅰ.
        const bool kisoCell = kai == 1 || e.settei.KisoSiyoPrnChk == 1;
        if (kai == 1) naka(e, 15, yS + 13, "基礎仕様", Yose::Centre);
        naka(e, 105, yS + 13, "接合部仕様", Yose::Centre);
        // The numerals are set in the proportional face. The report font has to be put back
        // afterwards because the font stays on the surface for later parts.
        e.s.setFontName(e.proportionalFont());
        if (kai == 1) {
            // A number outside 1 to 3 leaves the cell blank and keeps the index inside the table.
            // The joint specification below is guarded the same way for 1 to 4.
            const int kiso = p.KisoSiyoNO;
            naka(e, 40, yS + 13, kiso >= 1 && kiso <= 3 ? kRoma[kiso] : "");
        } else if (e.settei.KisoSiyoPrnChk == 1) {
            naka(e, 40, yS + 13, "Ⅰ");
        }
        const int setugo = p.SetugoSiyoKai[k];
        naka(e, 123, yS + 13, setugo >= 1 && setugo <= 4 ? kSetugoFooter[setugo] : "");
        e.s.setFontName(e.settei.InsatuFont);
        // The sums take 10 mm and the specification line another 6.
        B = yS + 16;
        if (kisoCell) tate(e, 30, yS + 10, B, kHoso);
        tate(e, 90, yS + 10, B, kHoso);
        tate(e, 120, yS + 10, B, kHoso);
    }
    yoko(e, B, 0, 181, kFuto);
    // The side rules come last because their length depends on whether the sums were printed.
    tate(e, 0, y0, B, kFuto);
    tate(e, 181, y0, B, kFuto);
    e.job.InsatuY = B;
    return B;
}

// One part of table 2; returns its bottom.
double hyo2Part(InsatuEnv& e, int kai, bool xHoko, const KabeList& L, const YosoPage& pg) {
    Project& p = e.p;
    const std::size_t k = std::size_t(kai);
    // The letter of the coordinate across the direction, used in the headings for the moment, the
    // distance and the sums.
    const char* ichi = xHoko ? "Ｙ" : "Ｘ";
    const double y0 = e.job.InsatuY + 5;
    const double R = tableTop(e, y0, kai, xHoko, "２");
    const double h1 = y0 + 9, h2 = y0 + 13;
    naka(e, 13, h1, xHoko ? "Ｙ座標" : "Ｘ座標", Yose::Right);
    naka(e, 10, h2, "m", Yose::Right);
    naka(e, 26, h1, xHoko ? "Ｘ座標" : "Ｙ座標", Yose::Right);
    naka(e, 23, h2, "m", Yose::Right);
    naka(e, 41, h1, "仕　様", Yose::Right);
    naka(e, 62, h1, "壁　長", Yose::Right);
    naka(e, 59, h2, "m", Yose::Right);
    naka(e, 80, h1, "修正耐力", Yose::Right);
    naka(e, 78, h2, "kN", Yose::Right);
    naka(e, 98, h1, "修正剛性", Yose::Right);
    naka(e, 98, h2, "kN/rad", Yose::Right);
    naka(e, 118, h1, std::string("剛性･") + ichi, Yose::Right);
    naka(e, 134, h1, ichi, Yose::Right);
    overbar(e, 134, h1, ichi);
    naka(e, 138, h2, xHoko ? "=Ｙ-Ｙs" : "=Ｘ-Ｘs", Yose::Right);
    naka(e, 158, h1, std::string("剛性･") + ichi, Yose::Right);
    // Saved before the overbar, which measures again and overwrites the height. The small exponent
    // is placed with this value.
    const double hLast = e.job.MojiTaka;
    overbar(e, 158, h1, ichi);
    e.s.setFontSize(7);
    ue(e, 158, h1 - hLast, "2");
    e.s.setFontSize(9);
    if (p.KohoNO != 2) {
        naka(e, 171, h1, "開口", Yose::Centre);
        naka(e, 171, h2, "種類", Yose::Centre);
    }
    yoko(e, R, 0, 181, kHoso);

    e.s.setFontSize(8);
    int m = 0;
    for (int r = pg.first; r <= pg.last; ++r) {
        const KabeListRec& rec = L(r);
        const double y = R + 3 * ++m - 1.5;
        const double siyo = rec[kl::KabeListSiyoNo];
        // Both damper kinds leave the opening column empty, but only the joint damper also leaves
        // out the length.
        const bool damper = siyo == kl::SiyoNoSigutiSeisin || siyo == kl::SiyoNoKabeSeisin;
        const bool tantyu = rowIsTantyu(p, rec);
        ue(e, 13, y, f3(rec[kl::KabeListIti] / 1000), Yose::Right, Masu{0, 13});
        ue(e, 26, y, f3(L.Kiten(r) / 1000), Yose::Right, Masu{13, 26});
        ue(e, 30, y, YosoSiyoCode(p, rec, kai, YosoHyo::Seimitu2));
        if (siyo != kl::SiyoNoSigutiSeisin && !tantyu) ue(e, 62, y, lengthText(e, rec[kl::KabeListNagasa]), Yose::Right);
        ue(e, 80, y, f2(rec[kl::KabeListTairyoku]), Yose::Right);
        ue(e, 98, y, vb::CStr(rec[kl::KabeListGosei]), Yose::Right);
        // Moment, distance and squared term are printed as stored, so they must have been
        // calculated for this list before printing.
        ue(e, 118, y, f3(rec[kl::KabeListGoseiMoment]), Yose::Right);
        ue(e, 138, y, f3(rec[kl::KabeListGosinKyori]), Yose::Right);
        ue(e, 158, y, f3(rec[kl::KabeListGoseiNijo]), Yose::Right);
        if (rec[kl::KabeListKaiko] > 0 && !damper && !tantyu) {
            const double t = rec[kl::KabeListKaikoSyurui];
            if (t == 1 || t == 2) ue(e, 171, y, t == 1 ? "窓" : "掃出", Yose::Centre);
        }
    }
    const double yS = y0 + 20.5 + 3 * m;
    double B = yS;
    e.s.setFontSize(9);
    if (pg.sums) {
        yoko(e, yS, 0, 181, kHoso);
        naka(e, 5, yS + 3, "合計");
        naka(e, 80, yS + 3, "∑耐力", Yose::Right);
        naka(e, 98, yS + 3, "∑剛性", Yose::Right);
        naka(e, 118, yS + 3, std::string("∑(剛性･") + ichi + ")", Yose::Right);
        // The blank before the closing bracket is the gap for the exponent. The overbar ends at
        // 154.5 and the exponent starts there, each drawn separately.
        naka(e, 158, yS + 3, std::string("∑(剛性･") + ichi + " )", Yose::Right);
        measure(e, "＿");
        ue(e, 154.5, yS + 3 - e.job.MojiTaka - 2, "＿", Yose::Right);
        e.s.setFontSize(7);
        // Measured again after the change of size, since the height left by the overbar belongs to
        // the larger font.
        measure(e, "2");
        ue(e, 154.5, yS + 3 - e.job.MojiTaka, "2");
        e.s.setFontSize(9);
        naka(e, 80, yS + 7, f2(xHoko ? p.KabeTairyokuX[k] : p.KabeTairyokuY[k]), Yose::Right);
        naka(e, 98, yS + 7, vb::CStr(xHoko ? p.KabeGoseiX[k] : p.KabeGoseiY[k]), Yose::Right);
        naka(e, 118, yS + 7, f3(xHoko ? p.GoseiMomentX[k] : p.GoseiMomentY[k]), Yose::Right);
        naka(e, 158, yS + 7, f3(xHoko ? p.NejiriGoseiX[k] : p.NejiriGoseiY[k]), Yose::Right);
        // There is no specification line in this table, so it ends right below the sums.
        B = yS + 10;
    }
    yoko(e, B, 0, 181, kFuto);
    tate(e, 0, y0, B, kFuto);
    tate(e, 181, y0, B, kFuto);
    e.job.InsatuY = B;
    return B;
}

// Both tables run the common page loop; table 1 keeps its footer state per storey.
template <class Part>
void seimituYoso(InsatuEnv& e, bool block, Part part) {
    // Lives outside the loop so that parts of one storey share it. The first callback clears it,
    // and the second passes it on by reference.
    Hyo1Jotai st;
    YosoPageLoop(
        e, 2, block, [&](int) { st = {}; },
        [&](int kai, bool xHoko, const KabeList& L, const YosoPage& pg) { part(kai, xHoko, L, pg, st); },
        yosoSeimituHensin);
}

}  // namespace

void SeimituTairyokuYoso1Insatu(InsatuEnv& e) {
    seimituYoso(e, false, [&](int kai, bool xHoko, const KabeList& L, const YosoPage& pg, Hyo1Jotai& st) {
        const double B = hyo1Part(e, kai, xHoko, L, pg, st);
        // The note sits 3 mm below the part and does not move InsatuY, so it fits in the 5 mm gap
        // before the next part. Once the flag is set, later parts of the same storey carry the
        // note as well.
        if (st.kaikoFlag && e.settei.KaikoKijunTairyokuChk == 1) {
            e.s.setFontSize(8);
            naka(e, 181, B + 3, "※有開口耐力壁は、開口係数を考慮した（）内数値で、接合係数・劣化係数を算定する。", Yose::Right);
            e.s.setFontSize(9);
        }
    });
}

void SeimituTairyokuYoso2Insatu(InsatuEnv& e) {
    // The shared state is accepted only to match the callback's signature.
    seimituYoso(e, true, [&](int kai, bool xHoko, const KabeList& L, const YosoPage& pg, Hyo1Jotai&) {
        hyo2Part(e, kai, xHoko, L, pg);
    });
}

}  // namespace kenmora
