#include "joints/nchi_zure.h"

#include <cmath>

#include "joints/nchi_round.h"

namespace kenmora {
namespace {

constexpr double kNear = 300;
constexpr double kFar = 1000;

bool isEmptyText(const Cell& c) { return c.isString() && c.rawString().empty(); }

struct Zure {
    NchiLine& line;
    bool sekisetu;
    CellTable& t1 = line.NchiHasiraData1;
    const CellTable& t2 = line.NchiHasiraData2;
    int n = line.rowsInUse();

    // The field that governs the hardware of a storey-1 or storey-2 row.
    int governing1() const { return sekisetu ? nchi::NchiSigmaN : nchi::NchiN12; }
    int governing2() const { return sekisetu ? nchi::NchiSigmaN : nchi::NchiN; }

    bool offsetUpper(int i) const { return line.hasira2(i) && !line.hasira1(i); }

    double distance(int i, int c) const {
        return std::fabs(t2.num(nchi::NchiIchi, i) - t1.num(nchi::NchiIchi, c));
    }

    // Whether own N of c plus the N of upper column i exceeds what c already governs with.
    bool nTest(int i, int c) const {
        if (sekisetu)
            return t2.num(nchi::NchiN, i) + t1.num(nchi::NchiN, c) - t1.num(nchi::NchiLSekisetu, c) >
                   t1.num(nchi::NchiSigmaN, c);
        return t2.num(nchi::NchiN, i) + t1.num(nchi::NchiN, c) > t1.num(nchi::NchiN12, c);
    }

    void sum(int i, int c) {
        line.HoseiGyo1 = c;
        line.HoseiGyo2 = i;
        if (sekisetu) NchiMarumeSekisetu(line);
        else NchiMarume(line);
    }

    void keepBefore(int c, double d) {
        t1(nchi::HasiraZureKyori, c) = Cell::single(static_cast<float>(d));
        t1(nchi::HasiraZureMotoN, c) = t1(governing1(), c);
    }

    void nearCarry(int i, int c, double d) {
        keepBefore(c, d);
        sum(i, c);
        t1(nchi::HasiraZureHoseiMark, c) = Cell::str("*有");
        t1(nchi::Hosei2KaiUmu, c) = Cell::str("有");
        // When the sum stays below the upper column's own value (its storey-1 N is negative), the
        // upper value is kept beside it and decides the starred hardware.
        const Cell& u = t2(governing2(), i);
        if (t1.num(governing1(), c) < u.num()) {
            if (t1.num(nchi::NchiHoseiN, c) < u.num()) t1(nchi::NchiHoseiN, c) = u;
        } else {
            t1(nchi::NchiHoseiN, c) = Cell::zero();
        }
    }

    // The near search in one direction (step -1 backward, +1 forward); ends at the first carrying.
    void nearSearch(int step) {
        for (int i = 1; i <= n; ++i) {
            if (!offsetUpper(i)) continue;
            for (int k = 1; k <= 3; ++k) {
                int c = i + step * k;
                if (c < 1 || c > n) break;
                if (!line.hasira1(c)) continue;
                double d = distance(i, c);
                if (d <= kNear && nTest(i, c)) {
                    nearCarry(i, c, d);
                    return;
                }
            }
        }
    }

    // First storey-1 column in reach of a far carrying, 0 when none.
    int farCandidate(int i, int step, double& d) const {
        for (int k = 1; k <= 5; ++k) {
            int c = i + step * k;
            if (c < 1 || c > n) break;
            if (!line.hasira1(c) || !isEmptyText(t1(nchi::Hosei2KaiUmu, c))) continue;
            d = distance(i, c);
            if (kNear < d && d <= kFar) return c;
        }
        return 0;
    }

    void farBackward() {
        for (int i = 1; i <= n; ++i) {
            if (!offsetUpper(i)) continue;
            double d = 0;
            int c = farCandidate(i, -1, d);
            if (c == 0) continue;
            if (nTest(i, c)) {
                keepBefore(c, d);
                sum(i, c);
                t1(nchi::HasiraZureHoseiMark, c) = Cell::str("有");
            }
            return;
        }
    }

    // A far backward carrying within 5 positions before i that lies farther than d is undone; one
    // that lies nearer wins. Returns false when upper column i must not be carried forward.
    bool winsOverBackward(int i, double d) {
        for (int j = 1; j <= 5; ++j) {
            int r = i - j;
            if (r < 1) break;
            if (!t1(nchi::HasiraZureHoseiMark, r).equalsText("有")) continue;
            double kyori = t1.num(nchi::HasiraZureKyori, r);
            if (!(kyori > 0)) continue;
            if (kyori > d) {
                t1(governing1(), r) = t1(nchi::HasiraZureMotoN, r);
                t1(nchi::HasiraZureHoseiMark, r) = Cell::str("");
                return true;
            }
            if (kyori < d) return false;
        }
        return true;
    }

    void farForward() {
        for (int i = 1; i <= n; ++i) {
            if (!offsetUpper(i)) continue;
            double d = 0;
            int c = farCandidate(i, 1, d);
            if (c == 0) continue;
            if (!winsOverBackward(i, d)) continue;
            if (nTest(i, c)) {
                sum(i, c);
                t1(nchi::HasiraZureHoseiMark, c) = Cell::str("有");
            }
            return;
        }
    }
};

}  // namespace

void HasiraZureHosei(NchiLine& line, bool sekisetu) {
    Zure z{line, sekisetu};
    for (int r = 1; r <= z.n; ++r) {
        z.t1(nchi::HasiraZureHoseiMark, r) = Cell::str("");
        z.t1(nchi::Hosei2KaiUmu, r) = Cell::str("");
    }
    z.nearSearch(-1);
    z.nearSearch(+1);
}

void HasiraZureHoseiFar(NchiLine& line, bool sekisetu) {
    Zure z{line, sekisetu};
    z.farBackward();
    z.farForward();
}

}  // namespace kenmora
