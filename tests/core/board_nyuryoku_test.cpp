// Entry rules of line elements: the stored end-point order and direction class, the near-axis
// question, and the duplicate tests of numerically placed walls, columns and hanging walls.
#include <gtest/gtest.h>

#include "board/nyuryoku.h"
#include "model_row_fixture.h"

using namespace kenmora;
using kenmora::testing::addRow;

namespace {

// Each test case builds its own table here, so rows, counts and queued answers of one case cannot
// reach the next. Storey 1 is shown, which matters to the duplicate tests because they compare
// rows of one storey only.
struct Tbl {
    Project p;
    SetteiData settei;
    ScriptedMessages msg;
    Tbl() {
        p.display.HyojiKai = 1;
        p.SeiriKanoChk = true;
    }
    // Passes the end points through senbunJun first, so the row holds them truncated and ordered.
    // The direction class is written separately because addRow is not given it. The row number
    // comes back for callers that need it.
    int kabe(double x1, double y1, double x2, double y2, int kai = 1) {
        const Senbun s = senbunJun(x1, y1, x2, y2);
        const int r = addRow(p, kind::TairyokuKabe, s.x1, s.y1, s.x2, s.y2, kai, 1);
        p.ZumenData(col::KabeHoko, r) = Cell::integer(int16_t(s.KabeHoko));
        return r;
    }
};

}  // namespace

TEST(SenbunJun, TruncatesThenOrdersByDirectionClass) {
    struct Case {
        double sx, sy, ex, ey;
        Senbun expected;
    };
    // Coordinates are cut to one decimal toward zero before the class is chosen. In the first row
    // 500.06 and 500.01 both become 500.0, so the line counts as horizontal (class 1). In the
    // third, −5.07 and −5.01 both become −5.0, which makes it vertical (class 2), with the lower y
    // first. Steep lines (class 4) also run with y ascending, which is why (0,1000)–(10,0) comes
    // back with its ends swapped.
    const Case cases[] = {
        {100.04, 500.06, 900.0, 500.01, {100.0, 500.0, 900.0, 500.0, 1}},
        {900, 0, 100, 0, {100, 0, 900, 0, 1}},
        {-5.07, 300, -5.01, -200, {-5.0, -200, -5.0, 300, 2}},
        {0, 0, 1000, -1000, {0, 0, 1000, -1000, 3}},  // |dx| = |dy|: flat, x ascending
        {1000, 1000, 0, 0, {0, 0, 1000, 1000, 3}},
        {0, 1000, 10, 0, {10, 0, 0, 1000, 4}},
        {-0.05, 0, 5000, 2000.09, {0, 0, 5000, 2000, 3}},
    };
    for (const Case& c : cases) {
        const Senbun s = senbunJun(c.sx, c.sy, c.ex, c.ey);
        // The class is turned into a double so that all five values fit one array and a failure
        // shows them together. The comparison is exact, so a truncation that left a tiny remainder
        // would fail.
        EXPECT_EQ((std::array<double, 5>{s.x1, s.y1, s.x2, s.y2, double(s.KabeHoko)}),
                  (std::array<double, 5>{c.expected.x1, c.expected.y1, c.expected.x2, c.expected.y2,
                                         double(c.expected.KabeHoko)}))
            << c.sx << "," << c.sy << " " << c.ex << "," << c.ey;
    }
    Tbl t;
    addRow(t.p, kind::Hojosen, 0, 0, 0, 0, 1);
    // The same rule, written into the table's only row: 0.06 is cut to 0 and the ends change
    // places, so X1 is 100 although the call gave 900 first.
    SenbunZahyoSettei(t.p, 900, 0.06, 100, 0);
    EXPECT_EQ(t.p.ZumenData.num(col::ZumenX1, 1), 100);
    EXPECT_EQ(t.p.ZumenData.num(col::ZumenY2, 1), 0);
}

TEST(HokoGosaKakunin, AsksAboutNearAxisLinesAndDropsOnNo) {
    struct Case {
        double x1, y1, x2, y2;
        const char* first;  // first line of the question, "" none
    };
    // A line is questioned when its offset from an axis is above 0 and below 100 mm: 60 and 99.9
    // ask, while 100 and an exact 0 do not. With both offsets small, as in (50, 30), a single
    // question comes, the one about the vertical.
    const Case cases[] = {
        {0, 0, 60, 4000, "入力されたラインは、垂直ではありません。"},
        {0, 0, 4000, 99.9, "入力されたラインは、水平ではありません。"},
        {0, 0, 50, 30, "入力されたラインは、垂直ではありません。"},
        {0, 0, 4000, 100, ""},
        {0, 0, 0, 4000, ""},
    };
    for (const Case& c : cases) {
        for (MsgAnswer a : {MsgAnswer::Yes, MsgAnswer::No}) {
            Tbl t;
            // An earlier wall goes in first so that the tested line is row 2. After a No, one row
            // must be left and it must be this one, at y = 5000, which shows that the newest row
            // was dropped.
            addRow(t.p, kind::TairyokuKabe, 0, 5000, 1000, 5000, 1);
            addRow(t.p, kind::TairyokuKabe, c.x1, c.y1, c.x2, c.y2, 1);
            // The answer is queued before the call because the question is answered inside it.
            // Where no question comes, it stays unused, and the message count, which counts
            // messages shown, remains 0.
            t.msg.push(a);
            const bool kept = HokoGosaKakunin(t.p, t.settei, t.msg);
            if (*c.first == 0) {
                EXPECT_EQ(t.msg.count(), 0u);
                EXPECT_TRUE(kept);
                continue;
            }
            ASSERT_EQ(t.msg.count(), 1u);
            EXPECT_EQ(t.msg.last().text, std::string(c.first) + "\r\n誤差 < 100mm\r\n\r\n登録しますか？");
            EXPECT_EQ(t.msg.last().title, "確認");
            EXPECT_EQ(t.msg.last().defaultButton, MsgAnswer::Yes);
            EXPECT_EQ(kept, a == MsgAnswer::Yes);
            EXPECT_EQ(t.p.ZumenDataSu, a == MsgAnswer::Yes ? 2 : 1);
            EXPECT_EQ(t.p.ZumenData.num(col::ZumenY1, 1), 5000);
        }
    }
}

TEST(KabeJuhukuSeiri, RefusesAsksOrKeepsByTheFirstDecidingWall) {
    enum Kekka { Keep, Refuse, Ask };
    struct Case {
        const char* what;
        std::vector<std::array<double, 4>> earlier;
        std::array<double, 4> fresh;
        Kekka kekka;
    };
    // Walls less than about 1 mm off the line count as lying on it: 0.8 mm still overlaps, 1.5 mm
    // does not. Along the line an overlap of 1 mm is enough to ask (2000 − 1999 = 1), but 0.5 mm
    // (2000 − 1999.5) passes as a continuation. Earlier walls that lie apart decide nothing, so
    // the search goes on to the next one.
    const Case cases[] = {
        {"within", {{0, 0, 2000, 0}}, {500, 0, 1500, 0}, Refuse},
        {"covers", {{500, 0, 1500, 0}}, {0, 0, 2000, 0}, Refuse},
        {"partly, 0.8 mm off the line", {{0, 0, 2000, 0}}, {1000, 0.8, 3000, 0.8}, Ask},
        {"continues at the end", {{0, 0, 2000, 0}}, {2000, 0, 3000, 0}, Keep},
        {"low end exactly 1 mm inside", {{0, 0, 2000, 0}}, {1999, 0, 3000, 0}, Ask},
        {"low end 0.5 mm inside", {{0, 0, 2000, 0}}, {1999.5, 0, 3000, 0}, Keep},
        {"high end inside", {{1000, 0, 3000, 0}}, {0, 0, 1500, 0}, Ask},
        {"1.5 mm apart", {{0, 0, 2000, 0}}, {500, 1.5, 1500, 1.5}, Keep},
        {"vertical within", {{0, 0, 0, 2000}}, {0.5, 100, 0.5, 1900}, Refuse},
        {"first apart, second decides", {{5000, 0, 6000, 0}, {0, 0, 2000, 0}}, {1000, 0, 3000, 0}, Ask},
        {"other direction class", {{0, 0, 2000, 0}}, {1000, -500, 1000, 500}, Keep},
        {"diagonal twice exactly", {{0, 0, 2000, 1000}}, {0, 0, 2000, 1000}, Keep},
        {"diagonal within", {{0, 0, 2000, 1000}}, {500, 250, 1500, 750}, Refuse},
        {"diagonal covers", {{500, 250, 1500, 750}}, {0, 0, 2000, 1000}, Refuse},
        {"diagonal partly", {{0, 0, 2000, 1000}}, {1000, 500, 3000, 1500}, Ask},
        {"diagonal other slope", {{0, 0, 2000, 1000}}, {1000, 500, 3000, 2500}, Keep},
        {"steep leaning the other way", {{0, 0, 1000, 2000}}, {0, 2000, 1000, 0}, Keep},
    };
    for (const Case& c : cases) {
        for (MsgAnswer a : {MsgAnswer::Yes, MsgAnswer::No}) {
            Tbl t;
            for (const auto& e : c.earlier) t.kabe(e[0], e[1], e[2], e[3]);
            t.kabe(c.fresh[0], c.fresh[1], c.fresh[2], c.fresh[3]);
            // Before the call this is both the row count and the row number of the fresh wall,
            // which is the last row.
            const int prior = t.p.ZumenDataSu;
            t.msg.push(a);
            const bool kept = KabeJuhukuSeiri(t.p, t.msg);
            // The question offers to ignore the new wall, so Yes drops it and No keeps it. A
            // refusal ignores the answer, which is why those cases run with both.
            const bool wanted = c.kekka == Keep || (c.kekka == Ask && a == MsgAnswer::No);
            EXPECT_EQ(kept, wanted) << c.what;
            EXPECT_EQ(t.p.ZumenDataSu, wanted ? prior : prior - 1) << c.what;
            // Dropping must clear the freed row as well as lower the count, so its kind has to
            // read 0.
            EXPECT_EQ(t.p.ZumenData.toInt(col::ZumenSyubetu, prior), wanted ? kind::TairyokuKabe : 0) << c.what;
            if (c.kekka == Keep) {
                EXPECT_EQ(t.msg.count(), 0u) << c.what;
            } else {
                ASSERT_EQ(t.msg.count(), 1u) << c.what;
                EXPECT_EQ(t.msg.last().title, c.kekka == Ask ? "確認" : "入力不適") << c.what;
                EXPECT_EQ(t.msg.last().text, c.kekka == Ask
                                                 ? "既入力壁と重複するので、無視しますが、\r\n\r\nよろしいですか？"
                                                 : "既に壁があり、不適な入力です。\r\n\r\n無視します。")
                    << c.what;
            }
        }
    }
    // Walls of another storey are not compared.
    Tbl t;
    // On one storey 500–1500 within 0–2000 would be refused, as in the first case above, so the
    // true result can come only from the differing storey.
    t.kabe(0, 0, 2000, 0, 2);
    t.kabe(500, 0, 1500, 0);
    EXPECT_TRUE(KabeJuhukuSeiri(t.p, t.msg));
}

TEST(HasiraJuhukuChk, DropsAColumnWithinTheToleranceOfASingleColumnOfTheStorey) {
    struct Case {
        int kind, kai;
        double x, y;
        bool dropped;
    };
    // The tolerance is 20 mm on each axis, limit included: (1020, 980) lies 20 off both ways,
    // about 28 mm away in a straight line, and is still dropped, while 1020.1 is kept.
    const Case cases[] = {
        {kind::Tantyu, 1, 1020, 980, true},
        {kind::Tantyu, 1, 1020.1, 1000, false},
        {kind::ToshiHasira, 1, 1000, 1000, false},
        {kind::Tantyu, 2, 1000, 1000, false},
    };
    for (const Case& c : cases) {
        Tbl t;
        // Kind and storey of the case belong to the column already there; the new one is a single
        // column of storey 1 every time.
        addRow(t.p, c.kind, 1000, 1000, 0, 0, c.kai);
        addRow(t.p, kind::Tantyu, c.x, c.y, 0, 0, 1);
        EXPECT_EQ(HasiraJuhukuChk(t.p, t.settei, t.msg), !c.dropped) << c.x;
        EXPECT_EQ(t.p.ZumenDataSu, c.dropped ? 1 : 2);
        EXPECT_EQ(t.msg.count(), c.dropped ? 1u : 0u);
        if (c.dropped) {
            EXPECT_EQ(t.msg.last().text, "既入力柱と重複するので、無視します。");
        }
    }
}

TEST(TareKabeJuhukuChk, ComparesHangingWallsAlongTheirLine) {
    struct Case {
        const char* what;
        std::array<double, 4> e, n;
        bool dropped;
    };
    // Walls up to 10 mm off the line still meet here and 21 mm is too far. For the diagonals, the
    // line has y = 500 at x = 1000, so a start at 505 lies about 4.5 mm off it and is dropped,
    // while 530 lies about 27 mm off and stays. Touching end to end at x = 1000 is no overlap.
    const Case cases[] = {
        {"high end inside", {1000, 10, 3000, 10}, {0, 0, 2000, 0}, true},
        {"continues", {0, 0, 1000, 0}, {1000, 0, 2000, 0}, false},
        {"exactly on top", {0, 0, 1000, 0}, {0, 0, 1000, 0}, true},
        {"21 mm off the line", {0, 21, 1000, 21}, {0, 0, 1000, 0}, false},
        {"vertical covering", {0, 500, 0, 600}, {5, 0, 5, 2000}, true},
        {"diagonal low end inside", {0, 0, 2000, 1000}, {1000, 505, 3000, 1505}, true},
        {"diagonal off the line", {0, 0, 2000, 1000}, {1000, 530, 3000, 1530}, false},
        {"diagonal covering", {500, 250, 1500, 750}, {0, 0, 2000, 1000}, true},
        {"one diagonal, one horizontal", {0, 0, 2000, 0}, {0, 0, 2000, 10}, false},
    };
    for (const Case& c : cases) {
        Tbl t;
        // The earlier row and the new one have different kinds on purpose: the check has to
        // compare the two kinds with each other. A duplicate is dropped with a notice and no
        // question.
        addRow(t.p, kind::TareKosiKabe, c.e[0], c.e[1], c.e[2], c.e[3], 1);
        addRow(t.p, kind::TareKabe, c.n[0], c.n[1], c.n[2], c.n[3], 1);
        EXPECT_EQ(TareKabeJuhukuChk(t.p, t.settei, t.msg), !c.dropped) << c.what;
        EXPECT_EQ(t.p.ZumenDataSu, c.dropped ? 1 : 2) << c.what;
        if (c.dropped) {
            EXPECT_EQ(t.msg.last().text, "既入力垂れ壁と重複するので、無視します。");
        }
    }
}
