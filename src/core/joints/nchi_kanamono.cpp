/*
 * Sorts N values into hardware classes and writes the capacity and code for the columns of a line.
 * KanamonoKettei first runs the far offset stage, then goes through the rows twice, and both
 * passes rely on NchiKanamonoClass.
 */
#include "joints/nchi_kanamono.h"

#include <algorithm>

#include "joints/nchi_round.h"
#include "joints/nchi_zure.h"

namespace kenmora {
namespace {

constexpr double kUpper[10] = {0.005, 0.655, 1.005, 1.405, 1.605, 1.805, 2.805, 3.705, 4.705, 5.605};
constexpr double kTairyoku[10] = {0, 3.4, 5.1, 7.5, 8.5, 10, 15, 20, 25, 30};

}  // namespace

int NchiKanamonoClass(double n) {
    for (int c = 0; c < 10; ++c)
        if (n < kUpper[c]) return c;
    return 10;
}

double NchiSetugoTairyoku(double n) {
    int c = NchiKanamonoClass(n);
    // Class 10 has no table entry, so the test also keeps the index in range; N = 6 gives 31.8 kN.
    return c < 10 ? kTairyoku[c] : 5.3 * n;
}

void KanamonoKettei(NchiLine& line, bool sekisetu, const CellTable& KanamonoKazu) {
    HasiraZureHoseiFar(line, sekisetu);

    CellTable& t1 = line.NchiHasiraData1;
    CellTable& t2 = line.NchiHasiraData2;
    // The governing field: with snow the sigma value in both tables, otherwise N1 + N2 for storey
    // 1 and plain N for storey 2.
    const int g1 = sekisetu ? nchi::NchiSigmaN : nchi::NchiN12;
    const int g2 = sekisetu ? nchi::NchiSigmaN : nchi::NchiN;
    const int n = line.rowsInUse();
    auto code = [&](int cls) { return KanamonoKazu(cls, 0); };

    // The capacity from the value before the cut, the code from the value after it.
    for (int i = 1; i <= n; ++i) {
        if (line.hasira2(i)) {
            t2(nchi::SetugoTairyoku, i) = Cell::dbl(NchiSetugoTairyoku(t2.num(g2, i)));
            t2(g2, i) = NchiKiriHyaku(t2(g2, i));
        }
        if (line.hasira1(i)) {
            t1(nchi::SetugoTairyoku, i) = Cell::dbl(NchiSetugoTairyoku(t1.num(g1, i)));
            t1(g1, i) = NchiKiriHyaku(t1(g1, i));
        }
    }
    for (int i = 1; i <= n; ++i) {
        if (line.hasira2(i)) {
            t2(nchi::KanamonoFugo, i) = code(NchiKanamonoClass(t2.num(g2, i)));
            t2(g2, i) = NchiKiriHyaku(t2(g2, i));
        }
        if (line.hasira1(i)) {
            t1(nchi::KanamonoFugo, i) = code(NchiKanamonoClass(t1.num(g1, i)));
            t1(g1, i) = NchiKiriHyaku(t1(g1, i));
            double hosei = t1.num(nchi::NchiHoseiN, i);
            // A value of 0.003 would be class 0 and is lifted to 1; zero or less gets no starred
            // code.
            if (hosei > 0) {
                // A carried value always asks for hardware, however small.
                int cls = std::max(1, NchiKanamonoClass(hosei));
                t1(nchi::KanamonoFugoHosei, i) = Cell::str("*" + code(cls).text());
                t1(nchi::NchiHoseiN, i) = NchiKiriHyaku(t1(nchi::NchiHoseiN, i));
            }
        }
    }
}

}  // namespace kenmora
