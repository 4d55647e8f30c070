// The bearing walls without opening of storeys 1..3, indexed once per run by their end points, so
// that the continuous-wall test (and the opening-adjacency test of the wall collection) look only at
// the walls that have an end near the wall in question instead of walking the entity table, or the
// whole line, for every short or opening wall. The answers are those of the table scans.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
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
        if (kai < 1 || kai > 3) return false;
        const Sen& s = kai_[std::size_t(kai)][std::size_t(r)];
        if (s.pts.empty()) return false;
        // A margin of 1 mm leaves the exact comparison to the test itself.
        const double ylo = y - t - 1, yhi = y + t + 1, xlo = x - t - 1, xhi = x + t + 1;
        if (!(ylo <= yhi) || !(xlo <= xhi)) return false;
        // Every point in the window is asked; in which order does not matter, as f only reads.
        auto miru = [&](const Ten& p) {
            return p.y >= ylo && p.y <= yhi && p.x >= xlo && p.x <= xhi && f(s.walls[std::size_t(p.wall)]);
        };
        if (masuNai(xlo) && masuNai(xhi) && masuNai(ylo) && masuNai(yhi)) {
            const int64_t cx0 = masu(xlo), cx1 = masu(xhi), cy0 = masu(ylo), cy1 = masu(yhi);
            if (cx1 - cx0 < kMasuHaba && cy1 - cy0 < kMasuHaba) {
                // A window within the grid holds no point off it. Cells that share a slot are
                // walked once.
                std::size_t mita[kMasuHaba * kMasuHaba];
                int su = 0;
                for (int64_t cy = cy0; cy <= cy1; ++cy)
                    for (int64_t cx = cx0; cx <= cx1; ++cx) {
                        const std::size_t slot = s.slot(cx, cy);
                        bool onaji = false;
                        for (int i = 0; i < su; ++i) onaji = onaji || mita[i] == slot;
                        if (onaji) continue;
                        mita[su++] = slot;
                        for (int i = s.atama[slot]; i >= 0; i = s.pts[std::size_t(i)].tugi)
                            if (miru(s.pts[std::size_t(i)])) return true;
                    }
                return false;
            }
        }
        // A window wider than a few cells, or reaching beyond the grid: every point.
        for (const Ten& p : s.pts)
            if (miru(p)) return true;
        return false;
    }

    const CellTable* table() const { return z_; }
    int gyoSu() const { return n_; }

private:
    // The points lie in square cells of kMasu mm, chained per slot of a hash of the cell: a query
    // walks the chains of the few cells its window covers. Coordinates of kMasuGai and beyond (and
    // infinities) are in no cell; only a window that reaches beyond the grid finds them.
    static constexpr double kMasu = 128;
    static constexpr double kMasuGai = 1e15;
    static constexpr int kMasuHaba = 3;  // a window of up to 3 x 3 cells is walked cell by cell
    static bool masuNai(double v) { return std::fabs(v) < kMasuGai; }
    static int64_t masu(double v) { return int64_t(std::floor(v * (1 / kMasu))); }  // exact: 1/128

    struct Ten {
        double y, x;
        int wall;
        int tugi;  // the next point of the same slot, -1 after the last
    };
    struct Sen {
        std::vector<KabeSen> walls;
        std::vector<Ten> pts;
        std::vector<int> atama;  // the first point of each slot, -1 when none
        std::size_t mask = 0;
        std::size_t slot(int64_t cx, int64_t cy) const {
            uint64_t h = uint64_t(cx) * 0x9E3779B97F4A7C15ull ^ uint64_t(cy) * 0xC2B2AE3D27D4EB4Full;
            h ^= h >> 29;
            return std::size_t(h) & mask;
        }
    };
    static void ten(Sen& s, int wall, double x, double y);

    const CellTable* z_ = nullptr;
    int n_ = 0;
    std::array<std::array<Sen, 3>, 4> kai_;  // storey 1..3, list
};

}  // namespace kenmora
