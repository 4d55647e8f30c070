// Plans whose numbers lie beyond any measure (infinite, no number, 1e300) must go through both
// halves of the recalculation and the joint run without undefined behaviour: the sanitizer build
// (which also traps a double converted to an integer outside its range) runs these cases.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "base/messages.h"
#include "calc/henshin.h"
#include "calc/hituyo_tairyoku.h"
#include "calc/hoyu_tairyoku.h"
#include "joints/setugo_zentai.h"
#include "model/project.h"
#include "model/seiri.h"
#include "model_row_fixture.h"
#include "settings/settei.h"

using namespace kenmora;
using kenmora::testing::addRow;

namespace {

// Builds random two-storey plans, spoils a few of their cells with one extreme number, and drives
// each plan through tidying, required strength, held strength and the joint run on the same
// Project. A single generator is passed by reference through all the plans, so each case continues
// the random stream where the last one stopped. The main check is that the run finishes cleanly
// under the sanitizers; beyond that, only the layout factors are examined. A second test feeds
// extreme ratios straight to the factor function.
constexpr double kInf = std::numeric_limits<double>::infinity();

// A two-storey plan of every kind the calculation reads: floors, walls with and without openings,
// short and diagonal walls, independent columns, both dampers, floor-stiffness regions, axis lines
// (a diagonal one too), with the value `absurd` put into one column of the rows picked.
Project plan(std::mt19937& rng, double absurd) {
    // Yields 0 to n - 1, so n must be above zero. The raw mt19937 output is fixed by the standard,
    // unlike that of the library distributions. An extra draw anywhere shifts every later value,
    // in this plan and in the ones after it.
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    Project p;
    p.KaisuNO = 1;
    p.SeisinSigutiChk = true;
    p.SeisinSigutiTairyoku = 2.5;
    p.SeisinSigutiGosei = 400;
    p.SeisinKabeAri = true;
    p.KabeItiKaisuChk = true;
    CellTable& z = p.ZumenData;
    for (int kai = 1; kai <= 2; ++kai) {
        // The four edges of one rectangle share this number. The half-size KoyaMonooki rectangles
        // below draw on the same counter, so the floors get 1 and 3 and those get 2 and 4.
        const int no = ++p.SikakuYukaSu;
        // Corners in order round the rectangle; edge e runs from corner e to corner (e + 1) % 4,
        // so edge 3 closes the outline at corner 0.
        const double xs[] = {0, 7280, 7280, 0}, ys[] = {0, 0, 5460, 5460};
        for (int e = 0; e < 4; ++e) {
            const int r = addRow(p, kind::SikakuYuka, xs[e], ys[e], xs[(e + 1) % 4], ys[(e + 1) % 4], kai, no);
            z(col::ZumenMei, r) = Cell::str(kai == 1 ? "洋室" : "Bal");
        }
        // A right triangle against the floor's right side: (7280, 0) to (8190, 0) to (7280, 910)
        // and back.
        const int tri = ++p.SankakuYukaSu;
        for (int e = 0; e < 3; ++e)
            addRow(p, kind::SankakuYuka, 7280.0 + 910 * (e == 1), 910.0 * (e == 2), 7280.0 + 910 * (e == 0),
                   910.0 * (e == 1), kai, tri);
        const int koya = ++p.SikakuYukaSu;
        for (int e = 0; e < 4; ++e) {
            const int r = addRow(p, kind::KoyaMonooki, xs[e] / 2, ys[e] / 2, xs[(e + 1) % 4] / 2, ys[(e + 1) % 4] / 2,
                                 kai, koya);
            z(col::KoyaTakasa, r) = Cell::dbl(1.4);
        }
        const int region = ++p.YukaGouseiSu;
        for (int e = 0; e < 4; ++e) {
            const int r = addRow(p, kind::YukaGousei, xs[e], ys[e], xs[(e + 1) % 4], ys[(e + 1) % 4], kai, region);
            z(col::ZumenSenHaba, r) = Cell::dbl(2);
            z(col::YukaGouseiSiyo, r) = Cell::integer(3);
            // 7.28 m × 5.46 m = 39.7488 m², cut to two decimals.
            z(col::YukaGouseiMenseki, r) = Cell::dbl(39.74);
            z(col::YukaGouseiHiuti, r) = Cell::integer(24);
        }
    }
    const double lengths[] = {1820, 455, 910, 2730};
    for (int i = 0; i < 60; ++i) {
        const int kai = 1 + i % 2;
        // Starts lie on a 910 mm grid inside the floor, but a wall may run past its edge: 6370 +
        // 2730 = 9100 against 7280.
        const double a = 910.0 * pick(8), b = 910.0 * pick(6), len = lengths[pick(4)];
        const int t = pick(5);
        // t = 0 keeps y and t = 1 keeps x; 2 to 4 rise 455 mm over the length, so about three
        // walls in five are diagonal. KabeHoko below must follow the same split.
        const double x2 = t == 1 ? a : a + len, y2 = t == 0 ? b : t == 1 ? b + len : b + 455;
        const int r = addRow(p, kind::TairyokuKabe, a, b, x2, y2, kai, 1 + pick(8));
        z(col::KabeBairitu, r) = Cell::dbl(2);
        z(col::KabeHoko, r) = Cell::integer(int16_t(t == 0 ? 1 : t == 1 ? 2 : 3));
        z(col::SujikaiHoko, r) = Cell::integer(int16_t(pick(10)));
        z(col::KabeKijunTairyoku, r) = Cell::dbl(1.96);
        z(col::KabeKijunGosei, r) = Cell::dbl(300);
        z(col::KabeSetugoSiyo, r) = Cell::integer(int16_t(1 + pick(4)));
        z(col::KabeRekka, r) = Cell::integer(int16_t(1 + pick(3)));
        z(col::KabeKaiko, r) = Cell::integer(int16_t(pick(3) == 0));
        z(col::KabeKaikoSyurui, r) = Cell::integer(1);
        z(col::KabeSiyo13, r) = Cell::dbl(1);
        z(col::KabeTaka, r) = Cell::dbl(2.7);
        z(col::KabeSotoYosoTaka, r) = Cell::dbl(2.0);
        // Only even i get here, so all ten of these rows fall on storey 1. Each sits at the
        // midpoint of its wall and copies the wall's direction and its four end cells.
        if (i % 6 == 0) {
            const int d = addRow(p, kind::SeisinKabe, (a + x2) / 2, (b + y2) / 2, 0, 0, kai);
            z(col::KabeHoko, d) = z(col::KabeHoko, r);
            z(col::KabeKijunTairyoku, d) = Cell::dbl(3);
            z(col::KabeKijunGosei, d) = Cell::dbl(500);
            z(col::KabeSetugoSiyo, d) = Cell::integer(1);
            z(col::KabeRekka, d) = Cell::integer(1);
            for (int c = 0; c < 4; ++c) z(col::SeisinKabeX1 + c, d) = z(col::ZumenX1 + c, r);
        }
    }
    for (int i = 0; i < 12; ++i) {
        const double x = 910.0 * pick(8), y = 910.0 * pick(6);
        const int r = addRow(p, kind::Tantyu, x, y, x, y, 1 + i % 2);
        for (int c : {9, 10, 11, 16, 17, 23, 24}) z(c, r) = Cell::integer(int16_t(1 + pick(3)));
        z(15, r) = Cell::integer(int16_t(1 + pick(2)));
        z(22, r) = Cell::integer(int16_t(1 + pick(2)));
        // Shares the point of the column just added, as does the ToshiHasira or DesumiHasira row
        // after it, so several kinds of row coincide there.
        const int s = addRow(p, kind::SeisinSiguti, x, y, x, y, 1 + i % 2);
        z(col::SigutiHaiti, s) = Cell::integer(int16_t(pick(8)));
        addRow(p, i % 2 ? kind::ToshiHasira : kind::DesumiHasira, x, y, x, y, 1);
    }
    // Axis lines every 1820 mm both ways, all carrying walls, and one diagonal line.
    for (int h = 1; h <= 2; ++h)
        for (int i = 0; i < 5; ++i) {
            const int r = ++p.TorisinSu;
            CellTable& t = p.TorisinData;
            // Five lines each way at 0, 1820, 3640, 5460 and 7280 mm. They reach 100 m to both
            // sides, far past the plan, and their numbers restart at 1 for each direction.
            const double at = 1820.0 * i;
            t(torisin::TorisinSyubetu, r) = Cell::integer(int16_t(h));
            t(torisin::TorisinX1, r) = Cell::dbl(h == 2 ? -100000 : at);
            t(torisin::TorisinY1, r) = Cell::dbl(h == 2 ? at : -100000);
            t(torisin::TorisinX2, r) = Cell::dbl(h == 2 ? 100000 : at);
            t(torisin::TorisinY2, r) = Cell::dbl(h == 2 ? at : 100000);
            t(torisin::TorisinIro, r) = Cell::integer(2);
            t(torisin::TorisinNo, r) = Cell::integer(int16_t(i + 1));
            (h == 2 ? p.TorisinSuY : p.TorisinSuX)++;
        }
    p.NanameTorisinSu = 1;
    p.NanameTorisinData(torisin::NanameTorisinSyubetu, 1) = Cell::integer(3);
    p.NanameTorisinData(3, 1) = Cell::dbl(3640);
    p.NanameTorisinData(4, 1) = Cell::dbl(1820);

    // The absurd value in the ends, lengths and sizes of some rows, and in a few other numbers the
    // steps read.
    const int columns[] = {col::ZumenX1, col::ZumenY1, col::ZumenX2, col::ZumenY2, col::YukaSunpoX,
                           col::YukaSunpoY, col::YukaKaitenKaku, col::YukaGouseiMenseki, col::KabeTaka,
                           col::KabeKijunTairyoku, col::SeisinKabeX1, col::SeisinKabeX1 + 2};
    // Has to follow all the addRow calls, since the row is drawn from 1 to ZumenDataSu. The row's
    // kind is not looked at, and two draws may hit the same cell, so fewer than eight cells can
    // change.
    for (int n = 0; n < 8; ++n) z(columns[pick(12)], 1 + pick(p.ZumenDataSu)) = Cell::dbl(absurd);
    if (pick(3) == 0) p.TorisinData(torisin::TorisinY1, 1 + pick(p.TorisinSu)) = Cell::dbl(absurd);
    return p;
}

}  // namespace

// Seven values by six methods give 42 plans. A NaN factor fails both f == 0 and the range check,
// so it is reported too.
TEST(AbsurdValues, PlansBeyondAnyMeasureAreCalculatedWithoutUndefinedBehaviour) {
    // 9.3e18 is just above the largest 64-bit signed integer (about 9.22e18), and 4e9 is above the
    // 32-bit one but fits in 64 bits. 1e300 is finite, yet its square overflows to infinity.
    const double absurd[] = {kInf, -kInf, std::nan(""), 1e300, -1e300, 9.3e18, 4e9};
    std::mt19937 rng(18);
    for (double v : absurd)
        for (int hoho = 0; hoho < 6; ++hoho) {
            SCOPED_TRACE(::testing::Message() << v << " method " << hoho);
            Project p = plan(rng, v);
            // Methods 0 to 2 are Ippan and 3 to 5 Seimitu, each meeting HituyoTairyokuHohoNO 1, 2
            // and 3; Dento is tried only with method 4, so with Seimitu and 2.
            p.SindanHohoNO = int16_t(hoho < 3 ? sindan::Ippan : sindan::Seimitu);
            p.HituyoTairyokuHohoNO = int16_t(1 + hoho % 3);
            p.KohoNO = int16_t(hoho == 4 ? koho::Dento : koho::Jiku);
            SetteiData settei;
            DefaultAnswers msg;
            p.SeiriKanoChk = true;
            ZumenDataSeiri(p, settei, msg);
            HituyoTairyokuKeisan(p, settei);
            HoyuTairyokuKeisan(p, settei);
            SetugoRun run(SetugoGawa::Window);
            SetugoKekkaKeisan(run, p, settei, msg, false);
            // Whatever the plan, a layout factor is one the table has.
            for (int s = 1; s <= 3; ++s)
                for (double f : {p.HaitiTeigenX[s], p.HaitiTeigenY[s], p.SeimituFeX[s], p.SeimituFeY[s]})
                    EXPECT_TRUE(f == 0 || (f >= 0.4 && f <= 1)) << f;
        }
}

TEST(AbsurdValues, LayoutFactorOfARatioBeyondAnyMeasure) {
    // An endless, huge or undefined ratio must give the lowest factor of its class, while minus
    // infinity counts as no eccentricity and gives 1.
    struct {
        double Re;
        int kyu;
        double eKfl;
    } cases[] = {{kInf, 1, 0.45}, {std::nan(""), 2, 0.425}, {1e300, 3, 0.4}, {-kInf, 1, 1}};
    for (const auto& c : cases) EXPECT_EQ(HaitiTeigenKeisu(c.Re, c.kyu), c.eKfl) << c.Re;
}
