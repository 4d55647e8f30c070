// Axis lines: numbering from each origin corner, the bulk creation from the walls, one line by
// a click (name hit, same-kind refusal, full table), the typed coordinate edit, the deletes.
#include <gtest/gtest.h>

#include "draw/board_view.h"
#include "board/editor_session.h"
#include "board/jiku_sen.h"
#include "draw/recording_surface.h"
#include "model_row_fixture.h"
#include "settings/settei.h"

using namespace kenmora;

namespace {

// Stands in for the editor's window: messages are scripted, typed answers come from a queue, and
// the surface and view are real enough for line names to be measured and hit. Each prompt uses up
// one entry of inputs, so a test must queue an answer for every prompt it causes; front() on an
// empty deque is undefined.
struct Host final : EditorHost {
    ScriptedMessages msg;
    std::deque<std::optional<std::string>> inputs;
    BoardView view;
    RecordingSurface s = RecordingSurface::board(200, 150);
    Host() {
        view.HyojiScale = 2;
        view.HyojiCenterX = 3000;
        view.HyojiCenterY = 2000;
        view.HyojiHabaX = 10000;
        view.HyojiHabaY = 8000;
        // The scale spans the view's centre plus and minus its half extents: 3000 ± 10000 gives
        // -7000 to 13000, and 2000 ± 8000 gives 10000 to -6000. The top comes first, so y grows
        // upwards. Change these numbers together with the view above, or names are measured in one
        // place and hit in another.
        s.setScale(-7000, 10000, 13000, -6000);
    }
    void beep() override {}
    Messages& messages() override { return msg; }
    Surface* bordSurface() override { return &s; }
    const BoardView* bordView() override { return &view; }
    std::optional<std::string> inputBox(const std::string&, const std::string& prompt, const std::string&) override {
        prompts.push_back(prompt);
        // Copied before the pop, which destroys the entry. An entry without a value plays Cancel.
        auto a = inputs.front();
        inputs.pop_front();
        return a;
    }
    std::vector<std::string> prompts;
};

// The editor session is built from the three members above it, so they have to stay declared
// first: members are constructed in declaration order.
struct Session {
    Project p;
    SetteiData settei;
    Host host;
    EditorSession s{p, settei, host};
    Session() {
        p.SeiriKanoChk = true;
        s.Option3Click(2);
        s.Option1Click(0);  // free snap
    }
    // Press and release at one point, so the editor sees a plain click and not a drag.
    void click(double x, double y, int button = 1) {
        s.mouseDown(button, false, x, y);
        s.mouseUp(button, false, x, y);
    }
    // Draws a line as a user would: tool 22 for kind 1 at x = v, tool 21 for a Y line at y = v.
    // The other coordinate of the click is a fixed 500 and does not enter the line's position.
    void line(int kind, double v) {
        s.Option2Click(kind == 1 ? 22 : 21);
        click(kind == 1 ? v : 500, kind == 1 ? 500 : v);
    }
    // (kind, coordinate, number) of every row in table order.
    std::vector<std::array<double, 3>> rows() const {
        std::vector<std::array<double, 3>> o;
        for (int r = 1; r <= p.TorisinSu; ++r) {
            const int k = p.TorisinData.toInt(0, r);
            // Column 0 holds the kind, which decides where the coordinate is read: column 1 for an
            // X line, column 2 for the others. Column 9 is the number within the kind.
            o.push_back({double(k), p.TorisinData.num(k == 1 ? 1 : 2, r), p.TorisinData.num(9, r)});
        }
        return o;
    }
};

}  // namespace

// Lines are drawn out of order so that numbering by position differs from numbering by row.
// Corners 0 and 1 count X lines from the smallest x, corners 2 and 3 from the largest; Y lines
// count upwards for 0 and 3, downwards for 1 and 2. With corner 2, X lines at 0, 3640 and 1820
// therefore get 3, 1 and 2.
TEST(JikuSen, NumberingFollowsTheOriginCorner) {
    struct Case {
        int corner;
        std::vector<double> xNo, yNo;  // numbers of X lines at 0, 3640, 1820 and Y lines at 2730, 0
    };
    const Case cases[] = {
        {0, {1, 3, 2}, {2, 1}},  // LB
        {1, {1, 3, 2}, {1, 2}},  // LT
        {2, {3, 1, 2}, {1, 2}},  // RT
        {3, {3, 1, 2}, {2, 1}},  // RB
    };
    for (const Case& c : cases) {
        Session t;
        // Set before the first line is drawn, because the test asks for no renumbering afterwards.
        t.p.SinGentenNo = int16_t(c.corner);
        for (double x : {0.0, 3640.0, 1820.0}) t.line(1, x);
        for (double y : {2730.0, 0.0}) t.line(2, y);
        const auto r = t.rows();
        ASSERT_EQ(r.size(), 5u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(r[std::size_t(i)][2], c.xNo[std::size_t(i)]) << c.corner << " X " << i;
        for (int i = 0; i < 2; ++i) EXPECT_EQ(r[std::size_t(3 + i)][2], c.yNo[std::size_t(i)]) << c.corner << " Y " << i;
    }
}

TEST(JikuSen, TwoLinesWithinTheToleranceShareOneRowsNumbers) {
    // As after a coordinate edit: X lines at 1000 (first in the table) and 1010. The first lies
    // within SakuzuGosa of both positions and takes both numbers in turn; the other keeps its own.
    Project p;
    SetteiData settei;
    p.TorisinSu = p.TorisinSuX = 2;
    for (int r : {1, 2}) {
        p.TorisinData(0, r) = Cell::integer(1);
        p.TorisinData(1, r) = p.TorisinData(3, r) = Cell::dbl(r == 1 ? 1000 : 1010);
        // Both rows start with 7, a number the pass would not give to two lines, so a row it
        // leaves alone can be recognised. Position 1000 writes 1 to the first row, position 1010
        // finds that row again and writes 2, and the second row still reads 7.
        p.TorisinData(9, r) = Cell::integer(7);
    }
    TorisinBangoSettei(p, settei);
    EXPECT_EQ(p.TorisinData.num(9, 1), 2);
    EXPECT_EQ(p.TorisinData.num(9, 2), 7);
}

// The walls at y 0 and y 15 form one cluster, and the one earlier in the table gives the
// coordinate: 0 in the first round, 15 in the second. The opening at x 5000 and the diagonal give
// no line, so only one Y line and the X line at 7000 remain.
TEST(JikuSen, BulkCreationTakesTheFirstWallOfAClusterAndIgnoresOpeningsAndDiagonals) {
    for (bool zeroFirst : {true, false}) {
        Session t;
        using kenmora::testing::addRow;
        const int a = addRow(t.p, kind::TairyokuKabe, 0, zeroFirst ? 0 : 15, 3000, zeroFirst ? 0 : 15, 1);
        const int b = addRow(t.p, kind::TairyokuKabe, 0, zeroFirst ? 15 : 0, 3000, zeroFirst ? 15 : 0, 2);
        (void)a, (void)b;
        const int o = addRow(t.p, kind::TairyokuKabe, 5000, 0, 5000, 3000, 1);
        t.p.ZumenData(col::KabeKaiko, o) = Cell::integer(1);
        addRow(t.p, kind::TairyokuKabe, 0, 0, 3000, 3000, 1);  // diagonal
        addRow(t.p, kind::TairyokuKabe, 7000, 0, 7000, 3000, 1);
        // A named line is already in the table, to show that creation replaces the old rows and
        // does not leave the old name in column 18 for the new line in row 1.
        t.p.TorisinSu = t.p.TorisinSuX = 1;
        t.p.TorisinData(0, 1) = Cell::integer(1);
        t.p.TorisinData(18, 1) = Cell::str("free");
        // The answer has to be queued before the menu call, since the question is asked inside it.
        t.host.msg.push(MsgAnswer::Yes);
        t.s.menu("m_hensyu_SINSakusei");
        const auto r = t.rows();
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0], (std::array<double, 3>{2, zeroFirst ? 0.0 : 15.0, 1}));
        EXPECT_EQ(r[1], (std::array<double, 3>{1, 7000, 1}));
        EXPECT_TRUE(t.p.TorisinData(18, 1).equals(0));
        EXPECT_EQ(t.p.TorisinData.num(7, 1), 2);
    }
}

TEST(JikuSen, AFullTableRefusesBeforeAnythingChanges) {
    // Bulk creation of 101 lines, and a single line as the 101st.
    Session t;
    for (int i = 0; i <= 100; ++i) kenmora::testing::addRow(t.p, kind::TairyokuKabe, i * 100.0, 0, i * 100.0, 50, 1);
    // This line is the witness: creation replaces the table, so a count still at 1 shows that the
    // refusal came before the old rows were cleared.
    t.line(2, 7777);
    t.host.msg.push(MsgAnswer::Yes);
    t.s.menu("m_hensyu_SINSakusei");
    EXPECT_EQ(t.p.TorisinSu, 1);
    EXPECT_EQ(t.host.msg.last().text, "ＤＡＴＡが、許容値に達しています。");
    EXPECT_EQ(t.host.msg.last().title, "作図不能");

    Session u;
    for (int i = 0; i < kTorisinMax; ++i) u.line(1, i * 100.0);
    ASSERT_EQ(u.p.TorisinSu, 100);
    u.host.msg.clear();
    // Far from the existing lines at 0 to 9900, so the refusal can only come from the full table
    // and not from a near line, which would be refused without a message.
    u.line(1, 20000);
    EXPECT_EQ(u.p.TorisinSu, 100);
    EXPECT_EQ(u.p.TorisinSuX, 100);
    ASSERT_EQ(u.host.msg.count(), 1u);
    EXPECT_EQ(u.host.msg.last().text, "ＤＡＴＡが、許容値に達しています。");
}

TEST(JikuSen, ASingleLineIsRefusedOnANameOrNearALineOfItsKind) {
    Session t;
    for (double x : {0.0, 1820.0, 3640.0}) t.line(1, x);
    t.line(2, 0);
    // X3's name box, measured as the board measures it.
    const MeiHako b = torisinMeiHako(t.p, t.host.view, t.host.s, 3);
    // An empty box would make the click on its middle prove nothing about names.
    ASSERT_GT(b.x2, b.x1);
    t.s.Option2Click(22);
    t.click((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
    EXPECT_EQ(t.p.TorisinSuX, 3) << "a click on a name adds no line";
    t.click(1820, 3000);
    EXPECT_EQ(t.p.TorisinSuX, 3) << "same x as X2";
    t.click(1845, 3000);
    EXPECT_EQ(t.p.TorisinSuX, 4) << "25 mm away";
    // A Y line at x 1820 is another kind: accepted.
    t.s.Option2Click(21);
    t.click(1820, 910);
    EXPECT_EQ(t.p.TorisinSuY, 2);
    // Refusals for a name or a near line are silent, unlike the one for a full table.
    EXPECT_EQ(t.host.msg.count(), 0u);
}

// The limit is exclusive: from 3640, 3739.9 is 99.9 away and accepted, while 3740 and 3540 are
// exactly 100 away and refused. A refusal shows one message and keeps the coordinate; Cancel keeps
// it silently.
TEST(JikuSen, CoordinateEditTakesOnlyPlainNumbersWithin100mm) {
    struct Case {
        double at;
        std::optional<std::string> answer;
        double after;
        bool refused;
    };
    const Case cases[] = {
        {3640, "3700", 3700, false},
        {3640, "3739.9", 3739.9, false},
        {3640, "3740", 3640, true},
        {3640, "3540", 3640, true},
        {3640, " 3650 ", 3650, false},
        {3640, "３７００", 3640, true},  // full-width digits
        {3640, "36 50", 3640, true},     // inner blank
        {3640, "+3650", 3640, true},     // plus sign
        {3640, "   ", 3640, true},       // blanks only read 0: too far
        {50, "   ", 0, false},           // … but near 0 it moves there
        {3640, std::nullopt, 3640, false},  // Cancel
        {3640, "", 3640, false},
    };
    for (const Case& c : cases) {
        Session t;
        t.line(1, c.at);
        t.s.Option2Click(22);
        t.host.inputs.push_back(c.answer);
        // With the lock set, a click on a line asks for its coordinate instead of trying to add
        // one. The click lands 10 mm beside the line and still finds it.
        t.s.TyokkoLock = true;
        t.click(c.at + 10, 4000);
        EXPECT_EQ(t.p.TorisinData.num(1, 1), c.after) << (c.answer ? *c.answer : "cancel");
        // Columns 1 and 3 are the x of the two ends; both must move, or the line would become
        // oblique.
        EXPECT_EQ(t.p.TorisinData.num(3, 1), c.after);
        EXPECT_EQ(t.host.msg.count(), c.refused ? 1u : 0u) << (c.answer ? *c.answer : "cancel");
        // The lock and the selection are released after every outcome, including refusal and
        // Cancel, so the next click does not edit again.
        EXPECT_FALSE(t.s.TyokkoLock);
        EXPECT_EQ(t.p.display.SentakuTorisin, 0);
        ASSERT_EQ(t.host.prompts.size(), 1u);
        EXPECT_EQ(t.host.prompts[0], "X1 通りの Ｘ座標を入力してください");
    }
}

TEST(JikuSen, TheMovedLineTakesTheColourOfItsNewPlace) {
    Session t;
    kenmora::testing::addRow(t.p, kind::TairyokuKabe, 1000, 0, 1000, 2000, 1);
    t.line(1, 1000);
    EXPECT_EQ(t.p.TorisinData.num(7, 1), 2);
    t.s.Option2Click(22);
    t.host.inputs.push_back("1050");
    t.s.TyokkoLock = true;
    t.click(1000, 500);
    // Column 7 is the colour: 2 while the line lies on the wall at 1000, 9 once it stands at 1050
    // with no wall under it.
    EXPECT_EQ(t.p.TorisinData.num(7, 1), 9);
    EXPECT_EQ(t.p.ZumenData.num(col::ZumenX1, 1), 1000) << "the wall stays";
}

TEST(JikuSen, DeleteTakesTheObliqueFrameLineFirstThenPacksAndRenumbers) {
    Session t;
    for (double x : {0.0, 1820.0, 3640.0}) t.line(1, x);
    t.p.NanameTorisinSu = 1;
    CellTable& n = t.p.NanameTorisinData;
    // An oblique line from (0, 0) to (4000, 1000). At x 1820 its y is 1820 × 1000 / 4000 = 455,
    // which is why the clicks below hit both this line and X2.
    n(0, 1) = Cell::integer(3);
    n(1, 1) = Cell::dbl(0);
    n(2, 1) = Cell::dbl(0);
    n(3, 1) = Cell::dbl(4000);
    n(4, 1) = Cell::dbl(1000);
    t.s.Option2Click(1);
    t.click(1820, 455);  // on both lines
    EXPECT_EQ(t.p.NanameTorisinSu, 0);
    EXPECT_EQ(t.p.TorisinSu, 3);
    t.click(1820, 455);
    ASSERT_EQ(t.p.TorisinSu, 2);
    // A delete moves the undo floor to the new count, so undo cannot remove the lines that were
    // left.
    EXPECT_EQ(t.p.TorisinSuMae, 2);
    // The line at 3640 was row 3 with number 3; it moves up to row 2 and becomes number 2.
    EXPECT_EQ(t.rows()[1], (std::array<double, 3>{1, 3640, 2}));
    EXPECT_TRUE(t.p.HenkoAri);
}

TEST(JikuSen, DeletingOneDirectionNumbersTheRestInTableOrder) {
    Session t;
    t.p.SinGentenNo = 2;  // RT: descending
    for (double x : {0.0, 3640.0}) t.line(1, x);
    for (double y : {0.0, 2730.0, 910.0}) t.line(2, y);
    t.host.msg.push(MsgAnswer::Yes);
    t.s.menu("m_hensyu_SINSakujo_Y");  // the X axis lines
    const auto r = t.rows();
    ASSERT_EQ(r.size(), 3u);
    // By position, corner 2 would number y 0, 2730 and 910 as 3, 1 and 2. After this delete the
    // numbers simply follow the rows.
    EXPECT_EQ(r[0][2], 1);
    EXPECT_EQ(r[1][2], 2);
    EXPECT_EQ(r[2][2], 3);
    EXPECT_EQ(t.p.TorisinSuX, 0);
    EXPECT_EQ(t.p.TorisinSuMae, 3);
    // Answered No, or nothing of that kind: nothing changes.
    t.host.msg.push(MsgAnswer::Yes);
    t.s.menu("m_hensyu_SINSakujo_Y");
    EXPECT_EQ(t.p.TorisinSu, 3);
    // No answer is queued here, so the default applies. The Yes above must have been used up by
    // the previous call, or this one would take it and delete the three lines.
    t.s.menu("m_hensyu_SINSakujo_XY");  // default No
    EXPECT_EQ(t.p.TorisinSu, 3);
}

TEST(JikuSen, FreeNameWithoutAnyNameFallsBackOnce) {
    Session t;
    t.line(1, 0);
    t.s.menu("m_hyoji_torisin_nini");
    EXPECT_TRUE(t.p.display.m_hyoji_torisin_kan);
    EXPECT_FALSE(t.p.display.m_hyoji_torisin_nini);
    ASSERT_EQ(t.host.msg.count(), 1u);
    // One name in column 18 is enough: the second choice is accepted and the message count stays
    // at 1.
    t.p.TorisinData(18, 1) = Cell::str("A");
    t.s.menu("m_hyoji_torisin_nini");
    EXPECT_TRUE(t.p.display.m_hyoji_torisin_nini);
    EXPECT_EQ(t.host.msg.count(), 1u);
    EXPECT_EQ(torisinHyojiMei(t.p, 1), "A");
}

// Adding lines one by one leaves the undo floor where the last creation or delete put it, so a
// tool choice in between does not hide the earlier lines from the undo.
TEST(JikuSen, TheAxisUndoTakesBackEveryLineAddedSinceTheLastCreationOrDelete) {
    Session t;
    t.line(1, 0);
    t.s.Option2Click(22);
    t.click(1820, 500);
    t.click(3640, 500);
    ASSERT_EQ(t.p.TorisinSu, 3);
    EXPECT_EQ(t.p.TorisinSuMae, 0);
    for (int i = 0; i < 2; ++i) t.s.toolbar("btnModoru");
    EXPECT_EQ(t.p.TorisinSu, 1);
    // One line is still above the floor of 0, so undo stays available; the third undo reaches the
    // floor and switches it off.
    EXPECT_TRUE(t.s.st.btnModoru);
    EXPECT_EQ(t.rows()[0], (std::array<double, 3>{1, 0, 1}));
    t.s.toolbar("btnModoru");
    EXPECT_EQ(t.p.TorisinSu, 0);
    EXPECT_FALSE(t.s.st.btnModoru);
}
