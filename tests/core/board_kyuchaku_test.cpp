// Snapping of board points, the crossing list and the line search: which candidates a snap sees
// (admission by input mode, the 20-candidate stops, the order of ties), the grid rounding about
// the origin, the crossing list's order and cap, and the rings of the line search.
#include <gtest/gtest.h>

#include "board/kyuchaku.h"
#include "model_row_fixture.h"

using namespace kenmora;
using kenmora::testing::addRow;

namespace {

struct Signals final : EditorSignals {
    int beeps = 0;
    ScriptedMessages msg;
    void beep() override { ++beeps; }
    Messages& messages() override { return msg; }
};

struct Snap {
    Project p;
    SetteiData settei;
    EditorState st;
    Signals sig;

    Snap() {
        p.display.HyojiKai = 1;
        p.display.NyuryokuMode = 1;
        p.display.ToolNo = 8;
    }
    // Snaps (x, y) with the snap kind and returns the point.
    std::pair<double, double> snap(int mode, double x, double y) {
        st.NyuryokuTenX = x;
        st.NyuryokuTenY = y;
        KyuchakuEnv e{p, settei, st, sig, mode};
        KyuchakuHosei(e);
        return {st.NyuryokuTenX, st.NyuryokuTenY};
    }
    int sen(double x, double y) {
        st.NyuryokuTenX = x;
        st.NyuryokuTenY = y;
        SenSentaku(p, settei, st, kyuchaku::Jiyu);
        return st.SenSentakuGyo;
    }
    int sagyo(int k, double x1, double y1, double x2, double y2, int kai) {
        const int r = ++st.SagyoDataSu;
        st.SagyoData(col::ZumenSyubetu, r) = Cell::integer(int16_t(k));
        st.SagyoData(col::ZumenX1, r) = Cell::dbl(x1);
        st.SagyoData(col::ZumenY1, r) = Cell::dbl(y1);
        st.SagyoData(col::ZumenX2, r) = Cell::dbl(x2);
        st.SagyoData(col::ZumenY2, r) = Cell::dbl(y2);
        st.SagyoData(col::ZumenKai, r) = Cell::integer(int16_t(kai));
        return r;
    }
};

using P = std::pair<double, double>;

}  // namespace

TEST(GridKyuchaku, RoundsEachCoordinateSymmetricallyWithThresholdsTowardZero) {
    struct Case {
        int bunkatu;
        double v, expected;
    };
    const Case cases[] = {
        {2, 227.5, 0},     {2, 227.6, 455},    {2, -227.5, 0},     {2, -227.6, -455},
        {2, 1000, 910},    {2, -1000, -910},   {2, 682.5, 455},    {2, 682.6, 910},
        {4, 300, 227.5},   {4, 113.7, 0},      {4, -300, -227.5},  {4, 400, 455},
        {4, 113.75, 0},    {4, 341.25, 227.5}, {4, 341.3, 455},    {4, 1000, 910 + 227.5 - 227.5},
        {4, 1250, 1137.5}, {4, -1250, -1137.5},
        {3, 760, 910},     {3, 758, 606.7},    {3, -760, -910},    {3, -758, -606.7},
        {3, 150, 0},       {3, 152, 303.3},    {3, 455, 303.3},    {3, 456, 606.7},
        {3, 1300, 910 + 303.3},
        {6, 75, 0},        {6, 76, 151.7},     {6, 227.5, 151.7},  {6, 228, 303.3},
        {6, -379, -303.3}, {6, -380, -455},    {6, 500, 455},
        {5, 123.4, 123.4},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(gridTen(c.v, 455, c.bunkatu), c.expected, 1e-9) << c.bunkatu << " " << c.v;
    }
    // The snap applies it to both coordinates with the project's grid and divisions, silently.
    Snap s;
    s.p.display.GridBunkatuSu = 4;
    EXPECT_EQ(s.snap(kyuchaku::GridTen, 300, -400), (P{227.5, -455}));
    EXPECT_EQ(s.sig.beeps, 0);
}

TEST(TantenKyuchaku, TakesTheNearestEndInTheInclusiveSquareAndTheFirstOfTies) {
    struct Case {
        const char* what;
        std::vector<std::array<double, 4>> rows;
        P click, expected;
        int beeps;
    };
    const Case cases[] = {
        {"tie: the lower row wins", {{100, 0, 2000, 0}, {-100, 0, -2000, 0}}, {0, 0}, {100, 0}, 0},
        {"tie the other way round", {{-100, 0, -2000, 0}, {100, 0, 2000, 0}}, {0, 0}, {-100, 0}, 0},
        {"tie within a row: the start", {{100, 0, -100, 0}}, {0, 0}, {100, 0}, 0},
        {"corner of the square is inside", {{200, 200, 3000, 3000}}, {0, 0}, {200, 200}, 0},
        {"just outside the square", {{200.1, 0, 3000, 0}}, {0, 0}, {0, 0}, 1},
        {"strictly nearer replaces", {{150, 0, 3000, 0}, {0, 140, 0, 3000}}, {0, 0}, {0, 140}, 0},
    };
    for (const Case& c : cases) {
        Snap s;
        for (const auto& r : c.rows) addRow(s.p, kind::TairyokuKabe, r[0], r[1], r[2], r[3], 1);
        EXPECT_EQ(s.snap(kyuchaku::Tanten, c.click.first, c.click.second), c.expected) << c.what;
        EXPECT_EQ(s.sig.beeps, c.beeps) << c.what;
    }
}

TEST(TantenKyuchaku, AdmitsRowsByInputModeAndStorey) {
    struct Case {
        const char* what;
        int mode, hyojiKai, kind, kai;
        bool yukaDeHasira;
        bool snaps;
    };
    const Case cases[] = {
        {"walls: own storey", 1, 1, kind::TairyokuKabe, 1, false, true},
        {"walls: other storey", 1, 1, kind::TairyokuKabe, 2, false, false},
        {"axis lines: any storey", 2, 1, kind::TairyokuKabe, 3, false, true},
        {"floors on 2: floor edge of 1", 0, 2, kind::SikakuYuka, 1, false, true},
        {"floors on 2: triangle edge of 1", 0, 2, kind::SankakuYuka, 1, false, true},
        {"floors on 2: wall of 1 never", 0, 2, kind::TairyokuKabe, 1, true, false},
        {"floors on 2: wall of 2 only with the display", 0, 2, kind::TairyokuKabe, 2, false, false},
        {"floors on 2: wall of 2 with the display", 0, 2, kind::TairyokuKabe, 2, true, true},
        {"floors on 1: beam never", 0, 1, kind::Hari, 1, true, false},
        {"floors on 3: edge of 1 is two storeys down", 0, 3, kind::SikakuYuka, 1, false, false},
    };
    for (const Case& c : cases) {
        Snap s;
        s.p.display.NyuryokuMode = int16_t(c.mode);
        s.p.display.HyojiKai = int16_t(c.hyojiKai);
        s.p.display.m_hyoji_YukaDEhasira = c.yukaDeHasira;
        addRow(s.p, c.kind, 50, 50, 3000, 3000, c.kai);
        const P got = s.snap(kyuchaku::Tanten, 0, 0);
        EXPECT_EQ(got, (c.snaps ? P{50, 50} : P{0, 0})) << c.what;
        EXPECT_EQ(s.sig.beeps, c.snaps ? 0 : 1) << c.what;
    }
    // Hidden auxiliary lines are left out of the table pass; an empty table is silent.
    Snap s;
    s.p.display.m_hyoji_Hojosen = false;
    addRow(s.p, kind::Hojosen, 50, 50, 3000, 3000, 1);
    EXPECT_EQ(s.snap(kyuchaku::Tanten, 0, 0), (P{0, 0}));
    EXPECT_EQ(s.sig.beeps, 1);
    Snap empty;
    empty.snap(kyuchaku::Tanten, 0, 0);
    EXPECT_EQ(empty.sig.beeps, 0);
}

// The table pass stops when it has 20 candidates: a nearer end in a later row is not seen.
TEST(TantenKyuchaku, TwentyCandidatesEndTheTablePassButNotTheWorkRows) {
    for (int before : {9, 10}) {
        Snap s;
        for (int i = 1; i <= before; ++i) addRow(s.p, kind::TairyokuKabe, 150, 10 * i, -150, 10 * i, 1);
        addRow(s.p, kind::TairyokuKabe, 5, 5, 5000, 5000, 1);
        EXPECT_EQ(s.snap(kyuchaku::Tanten, 0, 0), (before == 10 ? P{150, 10} : P{5, 5})) << before;
    }
    Snap s;
    for (int i = 1; i <= 10; ++i) addRow(s.p, kind::TairyokuKabe, 150, 10 * i, -150, 10 * i, 1);
    s.sagyo(kind::TairyokuKabe, 2, 2, 5000, 5000, 1);
    EXPECT_EQ(s.snap(kyuchaku::Tanten, 0, 0), (P{2, 2}));
    // Work rows of another storey are not offered.
    Snap t;
    addRow(t.p, kind::TairyokuKabe, 150, 10, 5000, 10, 1);
    t.sagyo(kind::TairyokuKabe, 2, 2, 5000, 5000, 2);
    EXPECT_EQ(t.snap(kyuchaku::Tanten, 0, 0), (P{150, 10}));
}

TEST(TantenKyuchaku, UnderlayAloneSnapsToUnderlayEndsOnly) {
    Snap s;
    s.p.display.m_hyoji_Ippan = false;
    s.p.display.m_hyoji_BackData = true;
    addRow(s.p, kind::TairyokuKabe, 10, 10, 3000, 3000, 1);
    auto& b = s.p.BackData[1];
    b(1, 1) = Cell::dbl(60);
    b(2, 1) = Cell::dbl(0);
    b(3, 1) = Cell::dbl(4000);
    b(4, 1) = Cell::dbl(0);
    s.p.BackDataSu[1] = 1;
    EXPECT_EQ(s.snap(kyuchaku::Tanten, 0, 0), (P{60, 0}));
    // Plain and underlay: the nearer plan element wins.
    s.p.display.m_hyoji_BackData = false;
    s.p.display.m_hyoji_IppanBack = true;
    EXPECT_EQ(s.snap(kyuchaku::Tanten, 0, 0), (P{10, 10}));
    EXPECT_EQ(s.sig.beeps, 0);
}

TEST(KotenListSakusei, ListsStrictCrossingsOfTheDisplayedStoreyTruncated) {
    struct Case {
        const char* what;
        std::vector<std::array<double, 5>> rows;  // kind, x1, y1, x2, y2 on storey 1 (kind < 0: storey 2)
        bool hojosen;
        std::vector<P> expected;
    };
    const Case cases[] = {
        {"L at the ends", {{4, 0, 0, 1000, 0}, {4, 0, 0, 0, 1000}}, true, {}},
        {"cross", {{4, 0, 0, 1000, 0}, {4, 500, -500, 500, 500}}, true, {{500, 0}}},
        {"T", {{4, 0, 0, 1000, 0}, {4, 500, 0, 500, 500}}, true, {}},
        {"other storey", {{4, 0, 0, 1000, 0}, {-4, 500, -500, 500, 500}}, true, {}},
        {"hidden auxiliary line", {{4, 0, 0, 1000, 0}, {1, 500, -500, 500, 500}}, false, {}},
        {"shown auxiliary line", {{4, 0, 0, 1000, 0}, {1, 500, -500, 500, 500}}, true, {{500, 0}}},
        {"truncated toward zero", {{1, -100, 0, 100, 0}, {1, -12.06, -100, -12.06, 100}}, true, {{-12.0, 0}}},
        {"parallel", {{4, 0, 0, 1000, 0}, {4, 0, 10, 1000, 10}}, true, {}},
        {"same point twice",
         {{4, 0, 0, 1000, 0}, {4, 500, -500, 500, 500}, {7, 0, 0, 1000, 0}},
         true,
         {{500, 0}, {500, 0}}},
    };
    for (const Case& c : cases) {
        Snap s;
        s.p.display.m_hyoji_Hojosen = c.hojosen;
        for (const auto& r : c.rows)
            addRow(s.p, int(std::abs(r[0])), r[1], r[2], r[3], r[4], r[0] < 0 ? 2 : 1);
        s.st.KotenSu = 7;
        KotenListSakusei(s.p, s.st);
        std::vector<P> got;
        for (int i = 1; i <= s.st.KotenSu; ++i) got.push_back({s.st.KotenList[i][0], s.st.KotenList[i][1]});
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST(KotenListSakusei, KeepsPairOrderWorkRowsLastAndStopsAtTheEntryAfter4000) {
    Snap s;
    for (int i = 1; i <= 65; ++i) addRow(s.p, kind::TairyokuKabe, -10, 10 * i, 1000, 10 * i, 1);
    for (int j = 1; j <= 64; ++j) addRow(s.p, kind::TairyokuKabe, 10 * j, -10, 10 * j, 1000, 1);
    s.sagyo(kind::Hojosen, 650, -10, 650, 1000, 1);
    KotenListSakusei(s.p, s.st);
    EXPECT_EQ(s.st.KotenSu, 4001);
    // Pair (1, j) first: the first horizontal line with each vertical one, the work row last.
    EXPECT_EQ((P{s.st.KotenList[1][0], s.st.KotenList[1][1]}), (P{10, 10}));
    EXPECT_EQ((P{s.st.KotenList[65][0], s.st.KotenList[65][1]}), (P{650, 10}));
    EXPECT_EQ((P{s.st.KotenList[4000][0], s.st.KotenList[4000][1]}), (P{350, 620}));

    // An empty table lists nothing, whatever the work rows hold.
    Snap t;
    t.sagyo(4, 0, 0, 1000, 0, 1);
    t.sagyo(4, 500, -500, 500, 500, 1);
    KotenListSakusei(t.p, t.st);
    EXPECT_EQ(t.st.KotenSu, 0);
}

TEST(KotenKyuchaku, TakesTheNearestOfTheFirstTwentyPointsInTheSquare) {
    Snap s;
    for (int i = 1; i <= 25; ++i) s.st.KotenList[i] = {double(100 + i), 0};
    s.st.KotenList[22] = {1, 0};  // nearer, but the 21st point inside
    s.st.KotenList[2] = {900, 0};  // outside: not counted
    s.st.KotenSu = 25;
    EXPECT_EQ(s.snap(kyuchaku::Koten, 0, 0), (P{101, 0}));
    s.st.KotenList[3] = {-50, 0};
    EXPECT_EQ(s.snap(kyuchaku::Koten, 0, 0), (P{-50, 0}));
    EXPECT_EQ(s.sig.beeps, 0);
    EXPECT_EQ(s.snap(kyuchaku::Koten, 5000, 0), (P{5000, 0}));
    EXPECT_EQ(s.sig.beeps, 1);
    // An empty list is silent; an overflowed count reads 4000 entries.
    s.st.KotenSu = 0;
    s.snap(kyuchaku::Koten, 0, 0);
    EXPECT_EQ(s.sig.beeps, 1);
    s.st.KotenSu = 4001;
    s.st.KotenList[4000] = {7000, 7000};
    EXPECT_EQ(s.snap(kyuchaku::Koten, 7010, 7010), (P{7000, 7000}));
}

// Beam input pairs the axis positions in text order: the first x within the radius wins.
TEST(KotenKyuchaku, BeamInputPairsAxisPositionsInTextOrder) {
    Snap s;
    s.p.display.NyuryokuMode = 4;
    s.settei.Gosa = 1000;
    auto torisin = [&](int k, double x, double y) {
        const int r = ++s.p.TorisinSu;
        s.p.TorisinData(0, r) = Cell::integer(int16_t(k));
        s.p.TorisinData(1, r) = Cell::dbl(x);
        s.p.TorisinData(2, r) = Cell::dbl(y);
    };
    torisin(1, 455, -100000);
    torisin(1, 1820, -100000);
    torisin(2, -100000, 910);
    s.st.KotenSu = 3;
    KotenListSakusei(s.p, s.st);
    EXPECT_EQ(s.st.List7, (std::vector<std::string>{"1820", "455"}));
    EXPECT_EQ(s.st.KotenSu, 3);  // the crossing list is left as it was
    EXPECT_EQ(s.snap(kyuchaku::Koten, 1000, 900), (P{1820, 910}));
    EXPECT_EQ(s.snap(kyuchaku::Koten, 1000, 3000), (P{1000, 3000}));
    EXPECT_EQ(s.sig.beeps, 1);
}

TEST(SenSentaku, ExtentIsStrictAndObliqueLinesHaveAMargin) {
    struct Case {
        P click;
        int expected;
    };
    Snap s;
    addRow(s.p, kind::TairyokuKabe, 0, 0, 2000, 0, 1);
    addRow(s.p, kind::TairyokuKabe, 5000, 0, 6000, 500, 1);
    const Case cases[] = {
        {{1999, 50}, 1}, {{2000, 50}, 0}, {{2001, 50}, 0}, {{0, 50}, 0}, {{1000, 195}, 1}, {{1000, 200}, 0},
        {{6090, 545}, 2}, {{6110, 555}, 0}, {{4910, -45}, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(s.sen(c.click.first, c.click.second), c.expected) << c.click.first << "," << c.click.second;
}

TEST(SenSentaku, RingsOf10mmDecideAndTheLowerRowWinsInOneRing) {
    Snap s;
    addRow(s.p, kind::TairyokuKabe, 0, 0, 2000, 0, 1);
    addRow(s.p, kind::TairyokuKabe, 0, 150, 2000, 150, 1);
    EXPECT_EQ(s.sen(1000, 90), 2);  // 60 from row 2 (ring 70), 90 from row 1
    EXPECT_EQ(s.sen(1000, 76), 1);  // both first in ring 80
    EXPECT_EQ(s.sen(1000, 70), 1);
}

TEST(SenSentaku, AdmissionByModeAndTool) {
    struct Case {
        const char* what;
        int mode, tool, heiko;
        int expected;  // row found at the click (1000, 180)
    };
    // Row 1 an auxiliary line 20 mm from the click, row 2 a wall 180 mm away, row 3 a floor edge
    // 10 mm away.
    const Case cases[] = {
        {"walls: the wall before the auxiliary line", 1, 8, 0, 2},
        {"walls, parallel copy: never a wall", 1, 18, 0, 1},
        {"walls, parallel move: only walls (pass 1)", 1, 18, 1, 2},
        {"walls, pick delete: floor edges skipped", 1, 1, 0, 2},
        {"floors: only auxiliary lines", 0, 6, 0, 1},
        {"floors, parallel copy: floor edges too", 0, 18, 0, 3},
        {"axis lines: everything", 2, 0, 0, 3},
        {"beams: auxiliary lines", 4, 20, 0, 1},
        {"columns: every kind", 3, 19, 0, 3},
    };
    for (const Case& c : cases) {
        Snap s;
        s.p.display.NyuryokuMode = int16_t(c.mode);
        s.p.display.ToolNo = int16_t(c.tool);
        s.st.HeikoIdoChk = c.heiko;
        addRow(s.p, kind::Hojosen, 0, 200, 2000, 200, 1);
        addRow(s.p, kind::TairyokuKabe, 0, 0, 2000, 0, 1);
        addRow(s.p, kind::SikakuYuka, 0, 170, 2000, 170, 1);
        EXPECT_EQ(s.sen(1000, 180), c.expected) << c.what;
    }
    // Walls only in pass 2 when nothing of pass 1 is near: the auxiliary line comes back.
    Snap s;
    addRow(s.p, kind::Hojosen, 0, 200, 2000, 200, 1);
    EXPECT_EQ(s.sen(1000, 180), 1);
}

// Work rows are searched after the table's rows and named above ZumenDataSu; the table is not
// written.
TEST(SenSentaku, FindsWorkRowsInPlace) {
    Snap s;
    addRow(s.p, kind::TairyokuKabe, 0, 0, 2000, 0, 1);
    s.sagyo(kind::TairyokuKabe, 0, 1000, 2000, 1000, 1);
    EXPECT_EQ(s.sen(1000, 1050), 2);
    EXPECT_EQ(senSentakuTen(s.p, s.st), (std::array<double, 4>{0, 1000, 2000, 1000}));
    EXPECT_EQ(s.p.ZumenData.toInt(col::ZumenSyubetu, 2), 0);
    // The point-on-line snap of an entry tool moves the point; of the select tool it does not.
    s.st.NyuryokuTenX = 1000.06;
    s.st.NyuryokuTenY = 1050;
    SenSentaku(s.p, s.settei, s.st, kyuchaku::Senjoten);
    EXPECT_EQ((P{s.st.NyuryokuTenX, s.st.NyuryokuTenY}), (P{1000, 1000}));
    s.p.display.ToolNo = 6;
    EXPECT_EQ(s.snap(kyuchaku::Senjoten, 1000, 1050), (P{1000, 1050}));
}

TEST(Kyuchaku, MidPointAndPerpendicularFootOnTheFoundLine) {
    Snap s;
    addRow(s.p, kind::TairyokuKabe, 0, 0, 333.33, 0, 1);
    addRow(s.p, kind::TairyokuKabe, 1000, 1000, 2000, 2000, 1);
    EXPECT_EQ(s.snap(kyuchaku::Tyuten, 100, 50), (P{166.6, 0}));
    // Nothing pending: from the end of the last line; a rubber band: from its start.
    s.st.SyutenX = 2000;
    s.st.SyutenY = 1000;
    EXPECT_EQ(s.snap(kyuchaku::Suityokuten, 1200, 1220), (P{1500, 1500}));
    s.st.NyuryokuJotai = 2;
    s.st.SitenX = 1000;
    s.st.SitenY = 1600;
    const P foot = s.snap(kyuchaku::Suityokuten, 1200, 1220);
    EXPECT_NEAR(foot.first, 1300, 1e-9);
    EXPECT_NEAR(foot.second, 1300, 1e-9);
    EXPECT_EQ(s.sig.beeps, 0);
    EXPECT_EQ(s.snap(kyuchaku::Tyuten, 5000, 5000), (P{5000, 5000}));
    EXPECT_EQ(s.sig.beeps, 1);
}
