#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <iterator>
#include <utility>

#include "calc/kaiko_rinsetu.h"
#include "calc_kabe_fixture.h"
#include "calc/kabe_sakuin.h"
#include "calc/renzoku_kabe.h"

using namespace kenmora;
using kenmora::testing::addKabe;
using kenmora::testing::Kabe;

// The index must give the answers of the two table scans for every wall, whatever the table holds,
// for tolerances within a cell of the index, across a few cells and wider than the grid's walk.
TEST(KabeSakuin, AnswersAsTheTableScans) {
    const double tolerances[] = {20, 0.5, 50, 130, 400, 1e300};
    std::mt19937 rng(20240611);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    int renzokuYes = 0, rinsetuYes = 0;
    for (int round = 0; round < 30; ++round) {
        Project p;
        // Every third round puts the walls on few lines, as a storey with one X and one Y line.
        const int lines = round % 3 == 2 ? 1 : 6;
        // Some rounds lie about the origin, with ends on both sides of it and off whole mm.
        const double origin = round % 4 == 3 ? -1000.25 : 0;
        for (int i = 0; i < 120; ++i) {
            // Ends on a coarse grid with small offsets, so that many walls meet within the tolerances.
            double x1 = origin + 300.0 * pick(6) + pick(4) * 7, y1 = origin + 300.0 * pick(lines) + pick(4) * 7;
            if (lines == 1 && pick(2)) std::swap(x1, y1);
            double x2 = x1, y2 = y1;
            switch (pick(4)) {
                case 0: x2 = x1 + 150.0 * (1 + pick(8)); y2 = y1 + (pick(3) == 0 ? pick(25) : 0); break;
                case 1: y2 = y1 + 150.0 * (1 + pick(8)); x2 = x1 + (pick(3) == 0 ? pick(25) : 0); break;
                case 2: x2 = x1 + 300.0 * (1 + pick(3)); y2 = y1 + 300.0 * (1 + pick(3)) * (pick(2) ? 1 : -1); break;
                default: x2 = x1 + 150.0 * pick(4); y2 = y1 + 300.0 * pick(4);
            }
            Kabe k;
            k.kai = pick(10) == 0 ? 4 : 1 + pick(2);
            k.kaiko = pick(3) == 0 ? 1 : 0;
            k.hoko = pick(8) == 0 ? 1 + pick(5) : 0;  // now and then a class that does not fit the ends
            k.kind = pick(15) == 0 ? 41 : 4;
            int r = addKabe(p, x1, y1, x2, y2, k);
            const Cell marks[] = {Cell::str(""), Cell::boolean(true), Cell::boolean(false), Cell::str("False"),
                                  Cell::zero()};
            p.ZumenData(col::KabeRenzokuKekka, r) = marks[pick(5)];
        }
        // A few rows whose line coordinate is no number, infinite or far out.
        p.ZumenData(col::ZumenY1, 3) = Cell::dbl(std::nan(""));
        p.ZumenData(col::ZumenX1, 4) = Cell::dbl(std::nan(""));
        p.ZumenData(col::ZumenX2, 5) = Cell::dbl(std::numeric_limits<double>::infinity());
        p.ZumenData(col::ZumenY1, 6) = Cell::dbl(-std::numeric_limits<double>::infinity());
        p.ZumenData(col::ZumenY2, 7) = Cell::dbl(1e300);
        p.ZumenData(col::ZumenY1, 7) = Cell::dbl(1e300);
        KabeSakuin s;
        s.tukuru(p.ZumenData, p.ZumenDataSu);
        for (int r = 1; r <= p.ZumenDataSu; ++r) {
            KeisanWkSlot w = keisanWkSlot(p.ZumenData, r);
            const double len = segmentNagasa(w.X1, w.Y1, w.X2, w.Y2);
            const bool renzoku = RenzokuKabeChk(p.ZumenData, p.ZumenDataSu, w, len);
            ASSERT_EQ(s.renzoku(w, len), renzoku) << "round " << round << " row " << r;
            renzokuYes += renzoku;
            for (bool tan : {false, true}) {
                const double t = tolerances[std::size_t(round + r + tan) % std::size(tolerances)];
                const bool rinsetu = KaikoKabeRinsetuChk(p.ZumenData, p.ZumenDataSu, w, t, tan);
                ASSERT_EQ(KaikoKabeRinsetuChk(s, w, t, tan), rinsetu)
                    << "round " << round << " row " << r << " " << tan << " tolerance " << t;
                rinsetuYes += rinsetu;
            }
        }
    }
    // The comparison is only worth something when both answers occur often.
    EXPECT_GT(renzokuYes, 100);
    EXPECT_GT(rinsetuYes, 100);
}
