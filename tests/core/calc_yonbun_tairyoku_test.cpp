// End-quarter wall strengths: the final order of the wall lists with their coded starts, the
// elements standing in each end quarter, their tables and strength sums.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <thread>
#include <utility>
#include <vector>

#include "base/vb.h"
#include "calc/hoyu_tairyoku.h"
#include "calc/yonbunkatu_tairyoku.h"

namespace kenmora {
namespace {

struct Yoso {
    double iti = 0;       // position across the direction
    double kiten = 0;     // start along it
    int syubetu = 1;      // category
    double Q = 1;         // strength
    double siyo = 1;      // specification number
    double kaiko = 0, syurui = 0;
    double naname = 0;    // extent of a diagonal part across the direction
    double nagasa = 910;
};

int add(Project& p, int s, Hoko h, const Yoso& y) {
    KabeList& L = kabeList(p, s, h);
    const int r = L.Tuika();
    KabeListRec& rec = L(r);
    rec[kl::KabeListIti] = y.iti;
    rec[kl::KabeListKiten] = y.kiten;
    rec[kl::KabeListSyubetu] = y.syubetu;
    rec[kl::KabeListTairyoku] = y.Q;
    rec[kl::KabeListSiyoNo] = y.siyo;
    rec[kl::KabeListKaiko] = y.kaiko;
    rec[kl::KabeListKaikoSyurui] = y.syurui;
    rec[h == Hoko::Y ? kl::KabeListNanameX : kl::KabeListNanameY] = y.naname;
    rec[kl::KabeListNagasa] = y.nagasa;
    return r;
}

// Storey 1 from 0 to 8000 both ways: quarter lines 2000 and 6000.
Project plan8000() {
    Project p;
    p.HeimenMaxX[1] = 8000;
    p.HeimenMaxY[1] = 8000;
    return p;
}

TEST(YonbunTairyoku, FinalOrderOfTheListsAndCodedStarts) {
    Project p = plan8000();
    add(p, 1, Hoko::Y, {.iti = 910, .siyo = 2});
    add(p, 1, Hoko::Y, {.iti = 0, .kiten = 3640, .siyo = 3});
    add(p, 1, Hoko::Y, {.iti = 0, .syubetu = 8, .siyo = 200});
    add(p, 1, Hoko::Y, {.iti = 0, .kiten = 0, .siyo = 4});
    add(p, 1, Hoko::Y, {.iti = -500, .syubetu = 7, .siyo = 201});
    add(p, 1, Hoko::Y, {.iti = 8000, .syubetu = 3, .siyo = 100});
    add(p, 1, Hoko::X, {.iti = 0, .kiten = 3640, .siyo = 5});
    add(p, 1, Hoko::X, {.iti = 9000, .syubetu = 8, .siyo = 200});
    add(p, 1, Hoko::X, {.iti = 7280, .kiten = 910, .siyo = 6});
    add(p, 1, Hoko::X, {.iti = 7280, .kiten = 0, .siyo = 7});
    TanbuTairyoku(p, SetteiData{}, 1);

    // Y: walls by x ascending, then start; then the column, the wall damper, the joint damper.
    const KabeList& Y = p.KabeListY[1];
    const double ySiyo[] = {4, 3, 2, 100, 201, 200};
    const double yIti[] = {0, 0, 910, 8000, -500, 0};
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(Y(kl::KabeListSiyoNo, r), ySiyo[r - 1]) << r;
        EXPECT_EQ(Y(kl::KabeListIti, r), yIti[r - 1]) << r;
    }
    EXPECT_EQ(Y(kl::KabeListKiten, 2), 200000 + 3640);
    EXPECT_EQ(Y.Kiten(2), 3640);
    // X: walls from the top of the plan down, equal positions by start ascending; dampers after.
    const KabeList& X = p.KabeListX[1];
    const double xSiyo[] = {7, 6, 5, 200};
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(X(kl::KabeListSiyoNo, r), xSiyo[r - 1]) << r;
    EXPECT_EQ(X(kl::KabeListKiten, 3), 200000 - 3640);
    EXPECT_EQ(X.Kiten(3), 3640);
    EXPECT_EQ(X(kl::KabeListIti, 4), 9000);
}

TEST(YonbunTairyoku, EqualPositionAndStartFallBackToTheTextOfTheOtherValues) {
    // "10:…" sorts before "5:…" as text: first in a Y list, last in an X list.
    Project p = plan8000();
    for (Hoko h : {Hoko::Y, Hoko::X}) {
        add(p, 1, h, {.iti = 4000, .siyo = 5});
        add(p, 1, h, {.iti = 4000, .siyo = 10});
    }
    TanbuTairyoku(p, SetteiData{}, 1);
    EXPECT_EQ(p.KabeListY[1](kl::KabeListSiyoNo, 1), 10);
    EXPECT_EQ(p.KabeListX[1](kl::KabeListSiyoNo, 1), 5);
}

TEST(YonbunTairyoku, ValuesKeepFifteenSignificantDigits) {
    // Every field passes through its decimal text: what CStr writes and Val reads back.
    const double values[] = {0.1 + 0.2, 1.0 / 3, 2.0 / 3, 123456789012345.5, 123456789012344.5,
                             -7.0 / 1e9,  4.22 * 4.22 * 2.54, 1e20 / 3,          12.5};
    Project p = plan8000();
    const int r = add(p, 1, Hoko::Y, {.iti = 4000});
    for (int i = 0; i < 9; ++i) p.KabeListY[1](r)[35 + i] = values[i];
    TanbuTairyoku(p, SetteiData{}, 1);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(p.KabeListY[1](35 + i, 1), vb::Val(vb::CStr(values[i]))) << values[i];
    EXPECT_EQ(p.KabeListY[1](kl::KabeListSotoHoseiRitu, 1), 0.3);
    EXPECT_EQ(p.KabeListY[1](kl::KabeListUtiGosei, 1), 12.5);  // no sort key left in it
}

TEST(YonbunTairyoku, EveryFieldOfEveryRecordTakesItsDecimalForm) {
    // Fields 1..43 of each record, the coded start among them, become ValCStr of what they held
    // (minus zero plain zero); fields 44..50 are left as they are. The values straddle the edges
    // of whole numbers held in 32 and in 64 bits, 10^15 and the values with no decimal text.
    const double values[] = {-0.0,         0.1 + 0.2,     -1.0 / 3,       2147483647.0,   2147483648.0,
                             -2147483648.0, -2147483649.0, 2147483647.5,  3e9 + 0.25,     999999999999999.0,
                             1e15,         1e15 + 2,       -1e15 - 0.5,   1.5e300,        12.5,
                             4.22 * 4.22 * 2.54, 7e-8 / 3,  std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    const int n = int(std::size(values));
    Project p = plan8000();
    for (int i = 0; i < n; ++i) {
        KabeListRec& r = p.KabeListY[1](p.KabeListY[1].Tuika());
        for (int f = 1; f < kl::kFields; ++f) r[f] = values[i];
        r[kl::KabeListIti] = 100.0 * i;  // the records keep their order
        r[kl::KabeListSyubetu] = kl::SyubetuKabe;
    }
    TanbuTairyoku(p, SetteiData{}, 1);
    auto bits = [](double x) { return std::bit_cast<uint64_t>(x); };
    for (int i = 0; i < n; ++i) {
        const KabeListRec& r = p.KabeListY[1](i + 1);
        const double v = values[i];
        for (int f = 1; f <= 43; ++f) {
            if (f == kl::KabeListSyubetu) continue;
            const double want = vb::ValCStr(f == kl::KabeListKiten ? kl::kKitenFugo + v : v);
            EXPECT_EQ(bits(r[f]), bits(want)) << "value " << v << " field " << f << " got " << r[f];
        }
        for (int f = 44; f < kl::kFields; ++f) EXPECT_EQ(bits(r[f]), bits(v)) << "value " << v << " field " << f;
    }
}

// A run keeps the order and the decimal form it made for the next one, which reuses them only
// where the records are the same bit for bit. Each case changes a project the run before has seen
// in one way and must come out as a run on a thread that has seen nothing.
TEST(YonbunTairyoku, WhatTheLastRunLeftGivesWhatAFirstRunGives) {
    auto base = [] {
        Project p = plan8000();
        for (Hoko h : {Hoko::Y, Hoko::X}) {
            for (int i = 0; i < 12; ++i) {
                const int r = add(p, 1, h, {.iti = 650.0 * (i % 7), .kiten = 910.0 * (i % 3), .Q = 0.7 * i + 0.1,
                                            .siyo = double(1 + i % 5), .nagasa = 455.0 * (1 + i % 4)});
                KabeListRec& rec = kabeList(p, 1, h)(r);
                for (int f = 23; f <= 43; ++f) rec[f] = (0.1 + 0.2) * f + i / 3.0;
                rec[47] = i / 7.0;
            }
            // Two records equal but for the specification, by which the second comes first.
            for (int k = 0; k < 2; ++k) {
                const int r = add(p, 1, h, {.iti = 3000, .kiten = 100, .siyo = k == 0 ? 6.0 : h == Hoko::Y ? 5.0 : 7.0});
                kabeList(p, 1, h)(r)[48] = k + 1;
            }
            add(p, 1, h, {.iti = 7000, .syubetu = kl::SyubetuTareKabe, .Q = 1.25, .siyo = 100});
        }
        return p;
    };
    struct Case {
        const char* what;
        std::function<void(Project&)> change;
    };
    auto rec = [](Project& p, Hoko h, int r) -> KabeListRec& { return kabeList(p, 1, h)(r); };
    const Case cases[] = {
        {"nothing", [](Project&) {}},
        {"the first converted field of one record", [&](Project& p) { rec(p, Hoko::Y, 3)[1] = 2.0 / 3; }},
        {"the last converted field of one record", [&](Project& p) { rec(p, Hoko::X, 5)[43] = 0.1 + 0.7; }},
        {"a field left as it is", [&](Project& p) { rec(p, Hoko::Y, 4)[50] = 0.1 + 0.2; }},
        {"a position: the order changes", [&](Project& p) { rec(p, Hoko::X, 2)[kl::KabeListIti] = 7777; }},
        {"a category: the group changes", [&](Project& p) { rec(p, Hoko::Y, 1)[kl::KabeListSyubetu] = kl::SyubetuKabeSeisin; }},
        {"two records swapped",
         [&](Project& p) { std::swap(rec(p, Hoko::Y, 2), rec(p, Hoko::Y, 9)); }},
        {"those two made equal: they keep the order they came in", [&](Project& p) {
             rec(p, Hoko::Y, 14)[kl::KabeListSiyoNo] = 6;
             rec(p, Hoko::X, 14)[kl::KabeListSiyoNo] = 6;
         }},
        {"a record added", [&](Project& p) { add(p, 1, Hoko::Y, {.iti = 10, .Q = 1.0 / 3}); }},
        {"the list emptied", [](Project& p) { p.KabeListX[1].clear(); }},
    };
    auto run = [](Project p) {
        TanbuKabeSyokika(p);
        TanbuTairyoku(p, SetteiData{}, 1);
        return p;
    };
    auto same = [](const Project& a, const Project& b) {
        for (Hoko h : {Hoko::Y, Hoko::X}) {
            const KabeList& A = h == Hoko::Y ? a.KabeListY[1] : a.KabeListX[1];
            const KabeList& B = h == Hoko::Y ? b.KabeListY[1] : b.KabeListX[1];
            if (A.Su() != B.Su()) return false;
            for (int r = 1; r <= A.Su(); ++r)
                for (int f = 0; f < kl::kFields; ++f)
                    if (std::bit_cast<uint64_t>(A(f, r)) != std::bit_cast<uint64_t>(B(f, r))) return false;
        }
        return a.TanbuKabeX == b.TanbuKabeX && a.TanbuKabeY == b.TanbuKabeY &&
               a.TanbuTairyokuX == b.TanbuTairyokuX && a.TanbuTairyokuY == b.TanbuTairyokuY;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project changed = base();
        c.change(changed);
        Project first;
        std::thread([&] { first = run(changed); }).join();
        run(base());
        EXPECT_TRUE(same(run(changed), first));
        // And back: the base after the change, as a first run gives it.
        Project firstBase;
        std::thread([&] { firstBase = run(base()); }).join();
        EXPECT_TRUE(same(run(base()), firstBase));
    }
}

TEST(YonbunTairyoku, StraightElementsAtTheQuarterLines) {
    // Tolerance 20 mm: in at 2020 and 5980, out 0.1 mm further inwards.
    Project p = plan8000();
    for (Hoko h : {Hoko::Y, Hoko::X}) {
        add(p, 1, h, {.iti = 2020, .Q = 1});
        add(p, 1, h, {.iti = 2020.1, .Q = 10});
        add(p, 1, h, {.iti = 5979.9, .Q = 100});
        add(p, 1, h, {.iti = 5980, .Q = 2, .siyo = 7, .nagasa = 1820});
    }
    TanbuTairyoku(p, SetteiData{}, 1);
    // Y: left quarter table Y0, right quarter Y1.
    EXPECT_EQ(p.TanbuTairyokuY[0][1], 1);
    EXPECT_EQ(p.TanbuTairyokuY[1][1], 2);
    EXPECT_EQ(p.TanbuKabeY[1][0].gyoSu(), 1);
    const TanbuKabeHyo& right = p.TanbuKabeY[1][1];
    ASSERT_EQ(right.gyoSu(), 1);
    EXPECT_EQ(right(0, 1), 5980);
    EXPECT_EQ(right(1, 1), 7);
    EXPECT_EQ(right(2, 1), 1820);
    EXPECT_EQ(right(3, 1), 2);
    // X: the sum index follows y (0 bottom, 1 top), the table named 0 is the top one.
    EXPECT_EQ(p.TanbuTairyokuX[0][1], 1);
    EXPECT_EQ(p.TanbuTairyokuX[1][1], 2);
    EXPECT_EQ(p.TanbuKabeX[1][1](0, 1), 2020);
    EXPECT_EQ(p.TanbuKabeX[1][0](0, 1), 5980);
}

TEST(YonbunTairyoku, DiagonalParts) {
    // Parts of diagonal walls cover position ± extent / 2 and count by the share beyond the line,
    // without tolerance; the table shows the whole length and strength.
    Project p = plan8000();
    add(p, 1, Hoko::Y, {.iti = 2500, .Q = 4, .naname = 1000});   // lo on the lower line: share 0
    add(p, 1, Hoko::Y, {.iti = 1000, .Q = 2, .naname = 1000});   // wholly in: 2
    add(p, 1, Hoko::Y, {.iti = 3000, .Q = 4, .naname = 4000});   // lo 1000 below: a quarter, 1
    add(p, 1, Hoko::Y, {.iti = 4000, .Q = 6, .naname = 6000});   // across both lines: lower, 1
    add(p, 1, Hoko::Y, {.iti = 5500, .Q = 3, .naname = 1000});   // hi on the upper line: share 0
    TanbuTairyoku(p, SetteiData{}, 1);
    const TanbuKabeHyo& lower = p.TanbuKabeY[1][0];
    ASSERT_EQ(lower.gyoSu(), 4);
    const double iti[] = {1000, 2500, 3000, 4000};
    const double Q[] = {2, 4, 4, 6};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(lower(0, r), iti[r - 1]);
        EXPECT_EQ(lower(3, r), Q[r - 1]);
    }
    EXPECT_DOUBLE_EQ(p.TanbuTairyokuY[0][1], 4);
    ASSERT_EQ(p.TanbuKabeY[1][1].gyoSu(), 1);
    EXPECT_EQ(p.TanbuKabeY[1][1](3, 1), 3);
    EXPECT_EQ(p.TanbuTairyokuY[1][1], 0);
}

TEST(YonbunTairyoku, AQuarterHoldsAHundredElements) {
    Project p = plan8000();
    for (int i = 0; i <= 100; ++i) add(p, 1, Hoko::Y, {.iti = 10.0 * i});
    add(p, 1, Hoko::Y, {.iti = 7000, .Q = 5});
    TanbuTairyoku(p, SetteiData{}, 1);
    const TanbuKabeHyo& lower = p.TanbuKabeY[1][0];
    EXPECT_EQ(lower.gyoSu(), 100);
    EXPECT_EQ(lower(0, 100), 990);  // the element at 1000 is the 101st
    EXPECT_DOUBLE_EQ(p.TanbuTairyokuY[0][1], 100);
    EXPECT_EQ(p.TanbuKabeY[1][1].gyoSu(), 1);
    EXPECT_EQ(p.TanbuTairyokuY[1][1], 5);
    EXPECT_EQ(p.KabeListY[1].Su(), 102);  // dropped from the table, not from the list
}

TEST(YonbunTairyoku, WallsWithOpenings) {
    struct {
        const char* name;
        bool check35;
        int SindanHohoNO;
        double sum;
        std::vector<double> labels;
    } cases[] = {
        {"openings not counted", false, 1, 1, {3}},
        {"counted, general method", true, 1, 7, {3, 100, 101, 9}},
        {"counted, precise method", true, 2, 7, {3, 8, 9, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Project p = plan8000();
        p.YuKaikoKabeChk = true;
        p.survey.Check3[5] = c.check35;
        p.SindanHohoNO = int16_t(c.SindanHohoNO);
        add(p, 1, Hoko::Y, {.iti = 0, .Q = 1, .siyo = 3});
        add(p, 1, Hoko::Y, {.iti = 100, .Q = 2, .siyo = 8, .kaiko = 1, .syurui = 1});
        add(p, 1, Hoko::Y, {.iti = 200, .Q = 2, .siyo = 9, .kaiko = 2, .syurui = 2});
        // An opening of no known type keeps its specification, so the table does not end there.
        add(p, 1, Hoko::Y, {.iti = 300, .Q = 2, .siyo = 9, .kaiko = 1, .syurui = 3});
        TanbuTairyoku(p, SetteiData{}, 1);
        const TanbuKabeHyo& t = p.TanbuKabeY[1][0];
        ASSERT_EQ(t.gyoSu(), int(c.labels.size()));
        for (std::size_t i = 0; i < c.labels.size(); ++i) EXPECT_EQ(t(1, int(i) + 1), c.labels[i]);
        EXPECT_EQ(p.TanbuTairyokuY[0][1], c.sum);
    }
}

TEST(YonbunTairyoku, AStoreyWithoutFloorsHasBothLinesAtZero) {
    Project p;
    add(p, 1, Hoko::Y, {.iti = -100, .Q = 1});
    add(p, 1, Hoko::Y, {.iti = 20, .Q = 2});
    add(p, 1, Hoko::Y, {.iti = 21, .Q = 4});
    add(p, 1, Hoko::Y, {.iti = 5000, .Q = 8});
    TanbuTairyoku(p, SetteiData{}, 1);
    EXPECT_EQ(p.TanbuTairyokuY[0][1], 3);
    EXPECT_EQ(p.TanbuTairyokuY[1][1], 12);
}

TEST(YonbunTairyoku, OnlyTheBuildingsStoreys) {
    for (int kaisu : {0, 1, 2}) {
        Project p;
        p.KaisuNO = int16_t(kaisu);
        for (int s = 1; s <= 3; ++s) add(p, s, Hoko::Y, {.iti = 0, .kiten = 100, .Q = 1});
        TanbuTairyokuKeisan(p, SetteiData{});
        for (int s = 1; s <= 3; ++s) {
            const bool done = s <= kaisu + 1;
            EXPECT_EQ(p.TanbuTairyokuY[0][std::size_t(s)], done ? 1 : 0) << kaisu << " " << s;
            EXPECT_EQ(p.KabeListY[s](kl::KabeListKiten, 1), done ? 200100 : 100) << kaisu << " " << s;
        }
    }
}

}  // namespace
}  // namespace kenmora

namespace kenmora {
namespace {

// Code 100 is a window-type opening wall and an independent column alike: the table marks the
// columns, so the printed table can tell them apart.
TEST(YonbunTairyoku, ColumnsAreMarkedBesideTheirCode) {
    Project p = plan8000();
    p.YuKaikoKabeChk = true;
    p.survey.Check3[5] = 1;
    p.SindanHohoNO = 1;
    add(p, 1, Hoko::Y, {.iti = 100, .Q = 2, .siyo = 8, .kaiko = 1, .syurui = 1});  // window wall → 100
    add(p, 1, Hoko::Y, {.iti = 200, .syubetu = kl::SyubetuTareKabe, .Q = 1, .siyo = 100});
    add(p, 1, Hoko::Y, {.iti = 300, .syubetu = kl::SyubetuTareKosiKabe, .Q = 1, .siyo = 100});
    add(p, 1, Hoko::Y, {.iti = 50, .Q = 1, .siyo = 3});
    TanbuTairyoku(p, SetteiData{}, 1);
    const TanbuKabeHyo& t = p.TanbuKabeY[1][0];
    ASSERT_EQ(t.gyoSu(), 4);
    const std::vector<std::pair<double, bool>> want = {{3, false}, {100, false}, {100, true}, {100, true}};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(t(1, r), want[std::size_t(r - 1)].first) << r;
        EXPECT_EQ(t.hasira(r), want[std::size_t(r - 1)].second) << r;
    }
    TanbuKabeSyokika(p);
    EXPECT_FALSE(p.TanbuKabeY[1][0].hasira(3));
}

}  // namespace
}  // namespace kenmora
