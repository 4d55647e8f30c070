// The bearing walls without opening of storeys 1..3, indexed once per run by their end points, so
// that the continuous-wall test (and the opening-adjacency test of the wall collection) look only at
// the walls that have an end near the wall in question instead of walking the entity table, or the
// whole line, for every short or opening wall. The answers are those of the table scans.
#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "base/cell.h"
#include "calc/renzoku_kabe.h"

namespace kenmora {

class KabeSakuin {
public:
    // The walls of one storey by class: X (class 1), Y (class 2) and diagonal (classes 3 and 4).
    enum class Retu { X, Y, Naname };

    // Indexes rows 1..ZumenDataSu. Kinds, ends, storeys, classes and openings must not change while
    // the index is used; other columns (the continuous-wall result 33) are read as they stand.
    void tukuru(const CellTable& ZumenData, int ZumenDataSu);

    // The same in steps, for a caller that reads the rows itself: hajime, then tuika for every row
    // of the table (or at least every bearing wall), then seiri.
    void hajime(const CellTable& ZumenData, int ZumenDataSu);
    void tuika(const KeisanWkSlot& row, const KabeSen& c);
    void seiri();

    // RenzokuKabeChk for the wall w of length KabeNagasa.
    bool renzoku(const KeisanWkSlot& w, double KabeNagasa) const;

    // Storey 1..3 of a storey value, 0 for any other (whose questions go to the table scans).
    static int kaiOf(double kai) { return kai == 1 ? 1 : kai == 2 ? 2 : kai == 3 ? 3 : 0; }

    // Calls f(c) for the walls of storey kai (1..3) in list r that have an indexed end point within
    // t of (x, y) in both coordinates (and possibly a few more: the test f decides), until f says
    // true. An X wall is indexed at (X1, Y1) and (X2, Y1), that is on its line, and at (X2, Y2); a Y
    // wall at (X1, Y1), (X1, Y2) and (X2, Y2); a diagonal wall at its two ends. A coordinate that is
    // no number is never near anything and is not indexed.
    template <class F>
    bool tanten(int kai, Retu r, double x, double y, double t, F&& f) const {
        const Ten* pts;
        const int* grp;
        std::size_t n;
        const std::vector<KabeSen>* walls;
        if (!sen(kai, r, pts, grp, n, walls)) return false;
        // A margin of 1 mm leaves the exact comparison to the test itself.
        const double ylo = y - t - 1, yhi = y + t + 1, xlo = x - t - 1, xhi = x + t + 1;
        if (!(ylo <= yhi) || !(xlo <= xhi)) return false;
        std::size_t i = lowerY(pts, n, ylo);
        while (i < n && pts[i].y <= yhi) {
            const std::size_t g = std::size_t(grp[i]);
            for (std::size_t j = lowerX(pts, i, g, xlo); j < g && pts[j].x <= xhi; ++j)
                if (f((*walls)[std::size_t(pts[j].wall)])) return true;
            i = g;
        }
        return false;
    }

    const CellTable* table() const { return z_; }
    int gyoSu() const { return n_; }

private:
    struct Ten {
        double y, x;
        int wall;
    };
    struct Sen {
        std::vector<KabeSen> walls;
        std::vector<Ten> pts;  // by y, then x
        std::vector<int> grp;  // for each point, the end of the run of points of its y
    };
    bool sen(int kai, Retu r, const Ten*& pts, const int*& grp, std::size_t& n,
             const std::vector<KabeSen>*& walls) const;
    static std::size_t lowerY(const Ten* pts, std::size_t n, double y);
    static std::size_t lowerX(const Ten* pts, std::size_t from, std::size_t to, double x);
    static void ten(Sen& s, int wall, double x, double y);

    const CellTable* z_ = nullptr;
    int n_ = 0;
    std::array<std::array<Sen, 3>, 4> kai_;  // storey 1..3, list
};

}  // namespace kenmora
