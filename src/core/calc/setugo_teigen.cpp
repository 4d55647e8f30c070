/*
 * Works out by how much one wall's strength is reduced, and reads the inputs for that from a table
 * row. The calculation first fixes the opening factor, then the band strength K, and K with the
 * element's position selects the joint and deterioration factors from constant tables.
 * TeigenItiSentaku picks the position table for both the ordinary and the heavy-snow path. Nothing
 * is kept between calls, but the floor-above flag must be set on the row's inputs before
 * calculating, because the row reader leaves it false.
 */
#include "calc/setugo_teigen.h"

#include <cmath>

#include "base/hasu.h"
#include "base/vb.h"

namespace kenmora {

namespace {

// Interpolated factors are kept to hundredths; the guard keeps 79.999… at 0.80.
double hokanKiri(double x) { return hasu::FixStep(x, 100.0, 0.01); }

// Codes outside 1..3, including 0, fall to the last column, so the array index stays in range.
int setugoIndex(int setugo) { return setugo == 1 ? 0 : setugo == 2 ? 1 : setugo == 3 ? 2 : 3; }
int kisoIndex(int kiso) { return kiso == 1 ? 0 : kiso == 2 ? 1 : 2; }

bool itiRuleHolds(const TeigenNyuryoku& in, const TeigenSettei& s) {
    return s.KabeItiKaisuChk && in.JokaiYukaNasiChk;
}

// A top-storey row ignores the foundation: its band was copied to all three foundation slots, so
// the same index expression works for every position.
const TeigenBand& bandOf(const teigen_hyo::Hyo& h, TeigenIti iti, const TeigenNyuryoku& in) {
    return h.band[static_cast<int>(iti)][kisoIndex(in.TeigenKisoSiyo)][setugoIndex(in.TeigenSetugoSiyo)];
}

// Steps by K without interpolation. The class is "top" for a one-storey building, for the highest
// storey, or by position when both RekkaTeigenHoho and the position rule hold.
double rekkaKeisu(const TeigenNyuryoku& in, const TeigenSettei& s, double K) {
    bool saijokai = s.KaisuNO == 0 || in.TeigenKai == s.KaisuNO + 1 ||
                    (s.RekkaTeigenHoho && itiRuleHolds(in, s));
    int rekka = in.TeigenRekka == 1 ? 1 : in.TeigenRekka == 2 ? 2 : 3;
    for (const auto& r : teigen_hyo::kRekkaTeigenHyo) {
        if (r.saijokai != saijokai || r.rekka != rekka) continue;
        if (hasu::lt(K, 2.5)) return r.k0;
        if (hasu::lt(K, 4)) return r.k25;
        if (hasu::lt(K, 6)) return r.k4;
        return r.k6;
    }
    return 1.0;  // not reached: the table covers every class and grade
}

}  // namespace

// With the rule on, the first storey counts as one-storey and storey 2 of three as top storey.
// With it off, both use the lower-storey table.
TeigenIti TeigenItiSentaku(const TeigenNyuryoku& in, const TeigenSettei& s) {
    bool rule = itiRuleHolds(in, s);
    switch (s.KaisuNO) {
        case 1:
            if (in.TeigenKai != 1) return TeigenIti::Saijokai;
            return rule ? TeigenIti::Hiraya : TeigenIti::Kakai;
        case 2:
            if (in.TeigenKai != 1 && in.TeigenKai != 2) return TeigenIti::Saijokai;
            if (in.TeigenKai == 2) return rule ? TeigenIti::Saijokai : TeigenIti::Kakai;
            return rule ? TeigenIti::Hiraya : TeigenIti::Kakai;
        default:
            return TeigenIti::Hiraya;
    }
}

double TeigenBandKeisu(const TeigenBand& b, double K) {
    // K is a strength worked out of decimals (a specification less its deductions, times the
    // opening factor): its bands are met by the decimal value.
    if (hasu::lt(K, 1)) return 1.0;
    if (hasu::le(K, 2)) return b.f2;
    if (hasu::lt(K, 3)) {
        // Example: f2 = 1.0, f3 = 0.8 and K = 2.5 give 1.0 - 0.5 × 0.2 = 0.90.
        double t = K - 2;
        return hokanKiri(b.f2 - t * (b.f2 - b.f3));
    }
    // Tested before the next band so that a K equal to 3 as a decimal takes the table value
    // itself.
    if (hasu::eq(K, 3)) return b.f3;
    if (hasu::lt(K, 5)) {
        double t = (K - 3) / 2;
        return hokanKiri(b.f3 - t * (b.f3 - b.f5));
    }
    if (hasu::eq(K, 5)) return b.f5;
    if (hasu::lt(K, 7)) {
        double t = (K - 5) / 2;
        return hokanKiri(b.f5 - t * (b.f5 - b.f7));
    }
    return b.f7;
}

// Interpolates twice: by K within each depth table, then by snow depth between the results. Each
// pass truncates to hundredths, so swapping them could change the last digit.
double SetugoTeigenTasetu(const TeigenNyuryoku& in, const TeigenSettei& s, double K) {
    TeigenIti iti = TeigenItiSentaku(in, s);
    double f1 = TeigenBandKeisu(bandOf(teigen_hyo::kTasetu[0], iti, in), K);
    double f2 = TeigenBandKeisu(bandOf(teigen_hyo::kTasetu[1], iti, in), K);
    double f25 = TeigenBandKeisu(bandOf(teigen_hyo::kTasetu[2], iti, in), K);
    double d = s.SaisinSekisetu;
    if (d <= 1) return f1;
    if (d < 2) {
        double t = d - 1;
        return hokanKiri(f1 + t * (f2 - f1));
    }
    if (d == 2) return f2;
    if (d < 2.5) {
        double t = (d - 2) / 0.5;
        // Example: f2 = 0.80, f25 = 0.85 and a depth of 2.25 m give 0.825, kept as 0.82.
        return hokanKiri(f2 + t * (f25 - f2));
    }
    return f25;
}

TeigenKekka SetugoTeigenKeisan(const TeigenNyuryoku& in, const TeigenSettei& s) {
    TeigenKekka r;
    // Opening factor.
    if (in.TeigenKaiko == 0) {
        r.KaikoTeigenKeisu = 1.0;
    } else {
        double x = in.TeigenKaikoSyurui == 1 ? 40.0 : 20.0;
        // Truncated to whole hundredths: a window type 0.91 m long gives 40 / 0.91 = 43.95, so
        // 0.43. The length is the divisor and must not be zero here.
        r.KaikoTeigenKeisu = hasu::Fix(x / in.KabeNagasaM) / 100.0;
    }
    // Band strength.
    r.TeigenHanteiTairyoku = s.KaikoKijunTairyokuChk == 1 ? in.TeigenKijunTairyoku * r.KaikoTeigenKeisu
                                                          : in.TeigenKijunTairyoku;
    // Both later factors read this same K; the joint factor is not applied before the
    // deterioration lookup.
    double K = r.TeigenHanteiTairyoku;
    // Joint-specification factor.
    if (s.SekisetuTiikiNO == kTasetuKuiki)
        r.SetugoTeigenKeisu = SetugoTeigenTasetu(in, s, K);
    else
        r.SetugoTeigenKeisu = TeigenBandKeisu(bandOf(teigen_hyo::kSetugo, TeigenItiSentaku(in, s), in), K);
    // Deterioration factor.
    r.RekkaTeigenKeisu = rekkaKeisu(in, s, K);
    return r;
}

TeigenSettei TeigenSetteiSakusei(const Project& p, const SetteiData& settei) {
    TeigenSettei s;
    s.KaisuNO = p.KaisuNO;
    s.KabeItiKaisuChk = p.KabeItiKaisuChk;
    s.SekisetuTiikiNO = p.SekisetuTiikiNO;
    s.SaisinSekisetu = p.SaisinSekisetu;
    s.RekkaTeigenHoho = p.RekkaTeigenHoho;
    s.KaikoKijunTairyokuChk = settei.KaikoKijunTairyokuChk;
    return s;
}

TeigenNyuryoku TeigenNyuryokuSettei(const CellTable& t, int row, int KisoSiyoNO) {
    TeigenNyuryoku in;
    in.TeigenKai = t.toInt(col::ZumenKai, row);
    in.TeigenSetugoSiyo = t.toInt(col::KabeSetugoSiyo, row);
    in.TeigenRekka = t.toInt(col::KabeRekka, row);
    in.TeigenKaiko = t.toInt(col::KabeKaiko, row);
    in.TeigenKaikoSyurui = t.toInt(col::KabeKaikoSyurui, row);
    in.TeigenKijunTairyoku = t.num(col::KabeKijunTairyoku, row);
    double x1 = t.num(col::ZumenX1, row), y1 = t.num(col::ZumenY1, row), x2 = t.num(col::ZumenX2, row),
           y2 = t.num(col::ZumenY2, row);
    // Coordinates are in millimetres. A slanted wall's length is cut to whole millimetres before
    // conversion, while an axis-parallel one takes the plain difference.
    double m;
    if (x1 == x2)
        m = std::fabs(y2 - y1) / 1000.0;
    else if (y1 == y2)
        m = std::fabs(x2 - x1) / 1000.0;
    else
        m = hasu::Fix(std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1))) / 1000.0;
    in.KabeNagasaM = m > 3 ? 3.0 : m;
    in.TeigenKisoSiyo = KisoSiyoYuko(t, row, KisoSiyoNO);
    in.JokaiYukaNasiChk = false;
    return in;
}

int KisoSiyoYuko(const CellTable& t, int row, int KisoSiyoNO) {
    return t.num(col::KabeKisoSiyo, row) != 0 ? t.toInt(col::KabeKisoSiyo, row) : KisoSiyoNO;
}

SiyoKabeUmu SiyoKabeSagasu(const Project& p) {
    SiyoKabeUmu u;
    const CellTable& z = p.ZumenData;
    const int rows = zumenGyoSu(p);
    for (int r = 1; r <= rows && !(u.setugo && u.kiso); ++r) {
        const double k = z.num(col::ZumenSyubetu, r);
        if (k != kind::TairyokuKabe && k != kind::SeisinKabe) continue;
        const int kai = z.toInt(col::ZumenKai, r);
        const int siyoKai = p.SindanHohoNO == sindan::Seimitu ? kai : 1;
        // The range test must come first, as it guards the array index.
        if (siyoKai >= 1 && siyoKai <= 3 && z.num(col::KabeSetugoSiyo, r) == p.SetugoSiyoKai[std::size_t(siyoKai)])
            u.setugo = true;
        // Storey 2 of a two-storey building is left out because its top-storey table does not
        // depend on the foundation.
        if ((kai == 1 || (kai == 2 && p.KaisuNO == 2)) && KisoSiyoYuko(z, r, p.KisoSiyoNO) == p.KisoSiyoNO)
            u.kiso = true;
    }
    return u;
}

}  // namespace kenmora
