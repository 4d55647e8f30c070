/*
 * Cuts and rounds N values to hundredths, and combines the values of one storey-1 row with one
 * storey-2 row. The two routines that take an NchiLine read HoseiGyo1 and HoseiGyo2, so both row
 * numbers must be set before the call. Sums are formed in double precision, narrowed to float and
 * passed through NchiSnap, which decides whether the resulting cell is single or double.
 */
#include "joints/nchi_round.h"

#include <cmath>

#include "base/hasu.h"
#include "base/vb.h"

namespace kenmora {

double NchiSekiMarume(double b, double aAlpha) { return hasu::Fix(100 * b * aAlpha + 0.501) / 100; }

double NchiKaiKirisute(double x) {
    // The nudge follows the sign, so both directions cut toward zero: 1.239 gives Fix(123.901) /
    // 100 = 1.23 and -1.239 gives -1.23.
    if (x > 0) return hasu::Fix(100 * x + 0.001) / 100;
    return hasu::Fix(100 * x - 0.001) / 100;
}

double NchiSekisetuKirisute(double s) { return hasu::Fix(100 * s + 0.001) / 100; }

double NchiDesumiSekisetu(double d) { return hasu::Fix(56 * d) / 100; }

Cell NchiSnap(float v) {
    // Windows in this order, lower bound exclusive, upper inclusive, compared in single precision.
    struct Window { float lo, hi; double exact; };
    static constexpr Window kWindows[] = {
        {-0.16f, -0.15f, -0.15}, {-0.61f, -0.60f, -0.6}, {1.04f, 1.05f, 1.05}, {4.19f, 4.20f, 4.2},
    };
    for (const Window& w : kWindows)
        if (w.lo < v && v <= w.hi) return Cell::dbl(w.exact);
    return Cell::single(v);
}

Cell NchiKaiWa(double n1, double n2) {
    return NchiSnap(static_cast<float>(NchiKaiKirisute(n1) + NchiKaiKirisute(n2)));
}

Cell NchiSekisetuSa(double v, double s) {
    return NchiSnap(static_cast<float>(v - NchiSekisetuKirisute(s)));
}

void NchiMarume(NchiLine& line) {
    const int g1 = line.HoseiGyo1, g2 = line.HoseiGyo2;
    double n1 = line.NchiHasiraData1.num(nchi::NchiN, g1);
    const Cell& n2 = line.NchiHasiraData2(nchi::NchiN, g2);
    // With no storey-1 value the storey-2 cell is copied as it stands, keeping its type, neither
    // truncated nor snapped.
    if (n1 == 0) {
        line.NchiHasiraData1(nchi::NchiN12, g1) = n2;
        return;
    }
    line.NchiHasiraData1(nchi::NchiN12, g1) = NchiKaiWa(n1, n2.num());
}

void NchiMarumeSekisetu(NchiLine& line) {
    const int g1 = line.HoseiGyo1, g2 = line.HoseiGyo2;
    double n1 = line.NchiHasiraData1.num(nchi::NchiN, g1);
    double s = line.NchiHasiraData1.num(nchi::NchiLSekisetu, g1);
    double n2 = line.NchiHasiraData2.num(nchi::NchiN, g2);
    // Unlike NchiMarume, N2 is truncated here even when N1 is zero, and the snow term is
    // subtracted either way.
    double u = n1 != 0 ? NchiKaiKirisute(n1) + NchiKaiKirisute(n2) : NchiKaiKirisute(n2);
    line.NchiHasiraData1(nchi::NchiSigmaN, g1) = NchiSekisetuSa(u, s);
}

Cell NchiKiriHyaku(const Cell& v) {
    if (v.type() == CellType::Single) {
        // A millionth of N: covers the error of a hundredth held in single precision (up to |N| of
        // about 30), far below any difference the formulas can produce.
        constexpr double kTol = 1e-4;
        float p = 100.0f * v.rawSingle();
        // floor goes toward minus infinity, so -0.155 becomes -0.16, where Fix would give -0.15.
        return Cell::single(static_cast<float>(std::floor(double(p) + kTol)) / 100.0f);
    }
    return Cell::dbl(hasu::Int(100 * v.num()) / 100);
}

}  // namespace kenmora
