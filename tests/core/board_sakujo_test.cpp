// Deleting and putting back: the pick delete and its restore, the beam band, the column area
// delete with its questions, the area pick in window and crossing style, the floor-stiffness
// delete restored once, the parallel line, and the one-step undo by tool with its watermark,
// snapshots and records.
#include <gtest/gtest.h>

#include "board/sakujo.h"
#include "model_row_fixture.h"

using namespace kenmora;
using kenmora::testing::addRow;

namespace {

// Takes the place of the window: beeps and redraws are counted instead of carried out, and
// messages go to a script that supplies the answers and keeps what was shown.
struct Signals final : EditorSignals {
    int beeps = 0, redraws = 0;
    ScriptedMessages msg;
    void beep() override { ++beeps; }
    Messages& messages() override { return msg; }
    void redraw() override { ++redraws; }
};

// A project and editor state set up for one input mode and tool, with no window or mouse path.
// Tests place rows directly, set the clicked point or dragged corners, then call a command with
// env. Members are initialised in the order they are declared, so env stays below the ones it is
// built from.
struct Ed {
    Project p;
    SetteiData settei;
    EditorState st;
    Signals sig;
    EditorEnv env{p, settei, st, sig, 0};
    Ed(int mode, int tool) {
        p.display.HyojiKai = 1;
        p.display.NyuryokuMode = int16_t(mode);
        p.display.ToolNo = int16_t(tool);
        p.SeiriKanoChk = true;
    }
    // Writes the point the commands read as the click. Nothing runs until the test calls a
    // command.
    void at(double x, double y) {
        st.NyuryokuTenX = x;
        st.NyuryokuTenY = y;
    }
    void drag(double x1, double y1, double x2, double y2) {
        st.SitenX = x1;
        st.SitenY = y1;
        st.SyutenX = x2;
        st.SyutenY = y2;
    }
    int kind(int r) const { return p.ZumenData.toInt(col::ZumenSyubetu, r); }
    // The direction class is 1 for equal y values and 2 for everything else, so this suits
    // horizontal and vertical walls only. The ends are stored as given, without reordering, so
    // callers pass them in ascending order.
    int kabe(double x1, double y1, double x2, double y2, int no = 1) {
        const int r = addRow(p, kind::TairyokuKabe, x1, y1, x2, y2, 1, no);
        p.ZumenData(col::KabeHoko, r) = Cell::integer(y1 == y2 ? 1 : 2);
        p.ZumenData(col::ZumenSenHaba, r) = Cell::integer(2);
        return r;
    }
    // A rectangle is four rows sharing one floor number. The floor count is raised first and its
    // new value used as the number, so counts and numbers stay in step, as the renumbering after a
    // delete expects.
    void sikaku(double x1, double y1, double x2, double y2) {
        const int no = ++p.SikakuYukaSu;
        addRow(p, kind::SikakuYuka, x1, y1, x1, y2, 1, no);
        addRow(p, kind::SikakuYuka, x2, y1, x2, y2, 1, no);
        addRow(p, kind::SikakuYuka, x1, y1, x2, y1, 1, no);
        addRow(p, kind::SikakuYuka, x1, y2, x2, y2, 1, no);
    }
    // Three rows share one number, and the last edge runs back to the first corner to close the
    // triangle.
    void sankaku(double x0, double y0, double x1, double y1, double x2, double y2) {
        const int no = ++p.SankakuYukaSu;
        addRow(p, kind::SankakuYuka, x0, y0, x1, y1, 1, no);
        addRow(p, kind::SankakuYuka, x1, y1, x2, y2, 1, no);
        addRow(p, kind::SankakuYuka, x2, y2, x0, y0, 1, no);
    }
};

}  // namespace

TEST(TansenSakujo, LiftsTheWholeFloorAndTheRightClickPutsItBack) {
    Ed e(0, 1);
    e.sikaku(0, 0, 2000, 2000);
    e.sikaku(3000, 0, 5000, 2000);
    e.at(1000, 1000);
    TansenSakujo(e.env);
    EXPECT_TRUE(e.st.TanSakujoAri);
    // A click inside the floor lifts its four edges into the work table together, which leaves the
    // four rows of the other floor.
    EXPECT_EQ(e.st.SagyoDataSu, 4);
    EXPECT_EQ(e.p.ZumenDataSu, 4);
    EXPECT_EQ(e.p.SikakuYukaSu, 1);
    EXPECT_TRUE(TansenSakujoModosu(e.env));
    EXPECT_EQ(e.p.ZumenDataSu, 8);
    EXPECT_EQ(e.p.SikakuYukaSu, 2);
    // The floor is put back at the end, as rows 5 to 8, and gets number 2, the next after the one
    // floor left, although it was entered first.
    for (int r = 5; r <= 8; ++r) EXPECT_EQ(e.p.ZumenData.toInt(col::ZumenNo, r), 2);
    EXPECT_FALSE(e.st.TanSakujoAri);
    // The restore works once: it clears the flag, so a second call returns false.
    EXPECT_FALSE(TansenSakujoModosu(e.env));
    // Nothing under the click: a beep.
    e.at(9000, 9000);
    TansenSakujo(e.env);
    EXPECT_EQ(e.sig.beeps, 1);
    EXPECT_FALSE(e.st.TanSakujoAri);
}

TEST(TansenSakujo, WallModeTakesOneRowButNeverATriangleEdge) {
    Ed e(1, 1);
    e.kabe(0, 0, 2000, 0);
    e.sankaku(0, 1000, 2000, 1000, 0, 3000);
    e.at(1000, 30);
    TansenSakujo(e.env);
    EXPECT_EQ(e.st.SagyoData.toInt(col::ZumenSyubetu, 1), kind::TairyokuKabe);
    EXPECT_EQ(e.p.ZumenDataSu, 3);
    EXPECT_TRUE(TansenSakujoModosu(e.env));
    EXPECT_EQ(e.p.ZumenDataSu, 4);
    // Only the triangle's edge is near: nothing is taken, the refusal says why, and the wall
    // deleted and put back before could still be taken back.
    e.at(1000, 30);
    TansenSakujo(e.env);
    // The message list is emptied so that the count below covers the refusal alone.
    e.sig.msg.clear();
    e.at(1000, 1030);
    TansenSakujo(e.env);
    EXPECT_EQ(e.sig.beeps, 0);
    ASSERT_EQ(e.sig.msg.count(), 1u);
    // Only the text before the first line break is compared.
    EXPECT_EQ(e.sig.msg.last().text.substr(0, e.sig.msg.last().text.find("\r\n")), "三角床の一辺なので、単独では、処理できません。");
    EXPECT_EQ(e.sig.msg.last().title, "注意");
    EXPECT_EQ(e.p.ZumenDataSu, 3);
    EXPECT_EQ(e.p.SankakuYukaSu, 1);
    // A refused pick must not overwrite the work table: the wall lifted just before is still held
    // there and comes back, making four rows again.
    EXPECT_TRUE(e.st.TanSakujoAri);
    EXPECT_TRUE(TansenSakujoModosu(e.env));
    EXPECT_EQ(e.p.ZumenDataSu, 4);
}

TEST(TansenSakujoModosu, AFullTableKeepsTheRowOutAndSaysSo) {
    Ed e(1, 1);
    e.kabe(0, 0, 2000, 0);
    e.at(1000, 30);
    TansenSakujo(e.env);
    // The table is filled after the delete, so the place the wall left is taken before the restore
    // needs it. The fillers belong to storey 2 and each has its own y.
    for (int i = 0; e.p.ZumenDataSu < kZumenMax; ++i) addRow(e.p, kind::Hojosen, 0, 100.0 + i, 10, 100.0 + i, 2);
    TansenSakujoModosu(e.env);
    EXPECT_EQ(e.p.ZumenDataSu, kZumenMax);
    ASSERT_EQ(e.sig.msg.count(), 1u);
    EXPECT_EQ(e.sig.msg.last().text, "ＤＡＴＡが、許容値に達しています。");
    EXPECT_EQ(e.sig.msg.last().title, "作図不能");
}

TEST(HariSakujo, TheBandIsOpen) {
    // The band reaches 60 mm from the beam, limit excluded: a click at 59 deletes it, one at 60
    // leaves the row and sets no restore flag.
    for (double y : {59.0, 60.0}) {
        Ed e(4, 1);
        addRow(e.p, kind::Hari, 0, 0, 3000, 0, 1);
        e.at(1500, y);
        HariSakujo(e.env);
        EXPECT_EQ(e.p.ZumenDataSu, y < 60 ? 0 : 1) << y;
        EXPECT_EQ(e.st.TanSakujoAri, y < 60) << y;
    }
}

TEST(EriaSakujo, ColumnKindsInsideAreAskedAboutOnlyWhenMixed) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> saulen;  // kind, storey, at (1000 + 100 i, 1000)
        std::vector<MsgAnswer> answers;
        std::size_t questions;
        std::vector<int> left;  // kinds left
    };
    // Storey 2 is shown. A through column of storey 1 is still found there, but a single column of
    // storey 1 is not. In the mixed case the first question concerns the single columns and the
    // second the through columns, so No then Yes leaves the single one.
    const Case cases[] = {
        {"two single columns", {{kind::Tantyu, 2}, {kind::Tantyu, 2}}, {}, 0, {}},
        {"single and through: No, Yes", {{kind::Tantyu, 2}, {kind::ToshiHasira, 1}}, {MsgAnswer::No, MsgAnswer::Yes}, 2,
         {kind::Tantyu}},
        {"single of another storey", {{kind::Tantyu, 1}}, {}, 0, {kind::Tantyu}},
    };
    for (const Case& c : cases) {
        Ed e(3, 2);
        e.p.display.HyojiKai = 2;
        for (std::size_t i = 0; i < c.saulen.size(); ++i)
            addRow(e.p, c.saulen[i].first, 1000 + 100.0 * i, 1000, 0, 0, c.saulen[i].second);
        for (MsgAnswer a : c.answers) e.sig.msg.push(a);
        e.drag(500, 500, 2000, 2000);
        std::array<bool, 3> k{};
        // The questions come first and fill in which kinds may go; the delete then follows these
        // flags. Calling the delete with the flags still false would skip that choice.
        HasiraSakujoKakunin(e.env, k);
        EriaSakujo(e.env, k);
        EXPECT_EQ(e.sig.msg.count(), c.questions) << c.what;
        std::vector<int> rest;
        for (int r = 1; r <= e.p.ZumenDataSu; ++r) rest.push_back(e.kind(r));
        EXPECT_EQ(rest, c.left) << c.what;
        // A beep is due exactly when nothing was deleted, that is when as many columns are left as
        // were placed.
        EXPECT_EQ(e.sig.beeps, c.left.size() == c.saulen.size() ? 1 : 0) << c.what;
    }
}

TEST(FukusuSentaku, WindowStyleIsStrictAndTheCrossingStyleTakesWhatCrossesTheSides) {
    struct Case {
        const char* what;
        std::array<double, 4> wall;
        bool crossing;
        bool taken;
    };
    const Case cases[] = {
        {"inside", {1000, 1000, 2000, 1000}, false, true},
        {"half inside, downward drag", {1000, 1000, 4000, 1000}, false, false},
        {"half inside, upward drag", {1000, 1000, 4000, 1000}, true, true},
        {"end on the border", {500, 1000, 2000, 1000}, false, false},
        {"end on the border, crossing", {500, 1000, 2000, 1000}, true, true},
        {"outside", {5000, 1000, 6000, 1000}, true, false},
    };
    for (const Case& c : cases) {
        Ed e(1, 2);
        e.kabe(c.wall[0], c.wall[1], c.wall[2], c.wall[3]);
        // The corners are the same for every case; the flag passed below, not the direction of the
        // drag, selects the window or crossing style.
        e.drag(500, 500, 3000, 3000);
        FukusuSentaku(e.env, c.crossing);
        // A picked wall moves from the project into the work table, so the two counts are always 1
        // and 0 or 0 and 1.
        EXPECT_EQ(e.st.SagyoDataSu, c.taken ? 1 : 0) << c.what;
        EXPECT_EQ(e.p.ZumenDataSu, c.taken ? 0 : 1) << c.what;
        EXPECT_EQ(e.st.EriaSentakuAri, c.taken) << c.what;
        EXPECT_EQ(e.sig.beeps, c.taken ? 0 : 1) << c.what;
    }
}

TEST(FukusuSentaku, JointDampersByTheirMarkAndTheMultipleSelectionMarks) {
    Ed e(1, 2);
    const int d = addRow(e.p, kind::SeisinSiguti, 1000, 1000, 0, 0, 1);
    e.p.ZumenData(col::SigutiHaiti, d) = Cell::integer(1);  // mark at (1000 + 250, 1000)
    // This window contains the damper's own point (1000, 1000) but ends at x = 1200, short of its
    // mark at 1250, so nothing is picked. The next window reaches 1300 and takes it.
    e.drag(900, 900, 1200, 1100);
    FukusuSentaku(e.env, false);
    EXPECT_EQ(e.st.SagyoDataSu, 0);
    e.drag(900, 900, 1300, 1100);
    FukusuSentaku(e.env, false);
    EXPECT_EQ(e.st.SagyoDataSu, 1);

    // With tool 70 a pick lifts nothing: the wall stays in the table, is marked through its colour
    // field, and its row number is kept in SentakuGyo. Both walls must therefore still be counted
    // afterwards.
    Ed m(1, 70);
    m.kabe(1000, 1000, 2000, 1000);
    m.kabe(1000, 5000, 2000, 5000);
    m.drag(500, 500, 3000, 3000);
    FukusuSentaku(m.env, false);
    EXPECT_EQ(m.st.SagyoDataSu, 1);
    EXPECT_EQ(m.st.SentakuGyo, 1);
    EXPECT_EQ(m.p.ZumenData.toInt(col::ZumenIro, 1), 5);
    EXPECT_EQ(m.p.ZumenDataSu, 2);
    m.drag(5000, 5000, 6000, 6000);
    FukusuSentaku(m.env, false);
    EXPECT_EQ(m.st.SagyoDataSu, 0);
    EXPECT_EQ(m.sig.beeps, 1);
}

TEST(HeikoFukusya, MovesTheSegmentTowardTheClick) {
    struct Case {
        double cx, cy;
        std::array<double, 4> expected;
    };
    // Only the side of the click matters, not its distance: a click 300 mm from the line still
    // shifts both ends by the full 910.
    const Case cases[] = {
        {500, 300, {0, 910, 1000, 910}},
        {500, -300, {0, -910, 1000, -910}},
        {500, 0, {0, -910, 1000, -910}},  // on the line: the right side
    };
    for (const Case& c : cases) EXPECT_EQ(HeikoFukusya(0, 0, 1000, 0, c.cx, c.cy, 910), c.expected) << c.cy;
}

// A region deleted with the pick delete comes back once, under the next free region number;
// the second restore finds nothing.
TEST(YukaGouseiSakujo, TheRegionComesBackOnceWithTheNextNumber) {
    Ed e(11, 1);
    e.p.YukaGouseiSu = 2;
    const std::vector<std::array<double, 2>> c = {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}};
    // Each region has four edges, the last running from corner 3 back to corner 0 through the % 4.
    // The second region lies 5000 to the right, so the click at (1000, 1000) falls in the first
    // one only.
    for (int no = 1; no <= 2; ++no)
        for (std::size_t i = 0; i < 4; ++i)
            addRow(e.p, kind::YukaGousei, c[i][0] + 5000.0 * (no - 1), c[i][1], c[(i + 1) % 4][0] + 5000.0 * (no - 1),
                   c[(i + 1) % 4][1], 1, no);
    e.sig.msg.push(MsgAnswer::Yes);
    e.at(1000, 1000);
    YukaGouseiSakujo(e.env);
    EXPECT_EQ(e.sig.msg.last().text, "床剛性を削除します。\r\n\r\nよろしいですか？");
    EXPECT_EQ(e.st.SakujoDataSu, 4);
    EXPECT_EQ(e.p.ZumenDataSu, 4);
    EXPECT_TRUE(e.st.btnModoru);
    EXPECT_EQ(e.p.YukaGouseiSu, 1);  // the other region renumbered by the normalisation
    ModoruMenu(e.env);
    EXPECT_EQ(e.p.ZumenDataSu, 8);
    EXPECT_EQ(e.p.YukaGouseiSu, 2);
    // The region left behind has taken number 1, so the returning one gets 2. Row 8 is the last of
    // its four appended edges.
    EXPECT_EQ(e.p.ZumenData.toInt(col::ZumenNo, 8), 2);
    EXPECT_FALSE(e.st.btnModoru);
    SakujoDataModosu(e.env);  // Esc afterwards
    EXPECT_EQ(e.p.ZumenDataSu, 8);
    EXPECT_EQ(e.p.YukaGouseiSu, 2);
}

TEST(HitotuModoru, RemovesTheNewestEntriesAboveTheWatermark) {
    {
        // Three walls with a wall button: each undo removes the newest.
        Ed e(1, 8);
        e.kabe(0, 5000, 1000, 5000);
        // The watermark is the number of rows that an undo must leave alone; here it protects the
        // wall just placed in row 1.
        e.st.ModoruGyo = 1;
        e.kabe(0, 0, 1000, 0);
        e.kabe(0, 1000, 1000, 1000);
        e.kabe(0, 2000, 1000, 2000);
        e.st.btnModoru = true;
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(e.st.btnModoru) << i;
            HitotuModoru(e.env);
            // The table goes from 4 rows to 3, 2 and 1. On reaching the watermark the button is
            // switched off, which the loop checks by expecting it on before each undo.
            EXPECT_EQ(e.p.ZumenDataSu, 3 - i) << i;
        }
        EXPECT_FALSE(e.st.btnModoru);
        // At the watermark nothing more goes, even when called.
        HitotuModoru(e.env);
        EXPECT_EQ(e.p.ZumenDataSu, 1);
    }
    {
        // A wall, then the rectangle tool: the undo takes the rectangle only.
        Ed e(0, 3);
        e.kabe(0, 5000, 1000, 5000);
        e.st.ModoruGyo = 1;
        e.sikaku(0, 0, 2000, 2000);
        e.st.btnModoru = true;
        // One undo removes all four edges, since a rectangle is one entry, and stops at the wall
        // below the watermark.
        HitotuModoru(e.env);
        EXPECT_EQ(e.p.ZumenDataSu, 1);
        EXPECT_EQ(e.kind(1), kind::TairyokuKabe);
        EXPECT_FALSE(e.st.btnModoru);
    }
    {
        Ed e(0, 7);
        e.sankaku(0, 0, 1000, 0, 0, 1000);
        // All three edges of the triangle go in one undo, because leaving any of them would leave
        // an unclosed floor.
        HitotuModoru(e.env);
        EXPECT_EQ(e.p.ZumenDataSu, 0);
    }
    {
        // The column tool does not take a wall.
        Ed e(3, 19);
        e.kabe(0, 0, 1000, 0);
        // The undo looks at the kind of the newest row and removes it only when it fits the
        // current tool, so the wall stays.
        HitotuModoru(e.env);
        EXPECT_EQ(e.p.ZumenDataSu, 1);
    }
}

// An area move's undo puts back the table as it was before the lift, whatever the normalisation
// did with the moved rows.
TEST(HitotuModoru, AreaMoveAndCopyComeBackFromTheSnapshot) {
    for (int tool : {4, 5}) {
        Ed e(1, tool);
        e.kabe(0, 0, 1000, 0);
        e.kabe(0, 1000, 1000, 1000, 2);
        e.kabe(5000, 0, 6000, 0, 3);
        const CellTable prior = e.p.ZumenData;
        // The snapshot must be taken before the pick below, which lifts rows out of the table;
        // taken later, it would lack the first two walls.
        eriaUtusiTori(e.p, e.st);
        // This tells the undo which record to work from. With an ordinary entry kind it would
        // remove the newest rows instead of putting the snapshot back.
        e.st.ModoruSyurui = tool == 4 ? EditorState::Modoru::EriaIdo : EditorState::Modoru::EriaFukusya;
        // The move: the first two walls lifted, shifted by (1000, 0) and written back after the
        // third; a copy appends shifted copies.
        e.drag(-100, -100, 2000, 2000);
        FukusuSentaku(e.env, false);
        ASSERT_EQ(e.st.SagyoDataSu, 2);
        for (int r = 1; r <= 2; ++r) {
            for (int c : {col::ZumenX1, col::ZumenX2})
                e.st.SagyoData(c, r) = Cell::dbl(e.st.SagyoData.num(c, r) + 1000);
            // The count is raised first because its new value is the row to write. After the lift
            // one row is left, so the shifted walls become rows 2 and 3.
            ++e.p.ZumenDataSu;
            for (int c = 0; c < kZumenFields; ++c) e.p.ZumenData(c, e.p.ZumenDataSu) = e.st.SagyoData(c, r);
        }
        e.st.btnModoru = true;
        HitotuModoru(e.env);
        EXPECT_EQ(e.p.ZumenDataSu, 3) << tool;
        // The row count alone would prove nothing, as it is 3 before the undo too. The whole table
        // is compared, so the order of the rows and every field must match as well.
        EXPECT_TRUE(e.p.ZumenData == prior) << tool;
        EXPECT_FALSE(e.st.btnModoru);
        if (tool == 5) {
            EXPECT_EQ(e.st.Panel1, "複写：線分を指定");
        }
    }
}

// A parallel move is taken back only while it is the last undoable action.
TEST(HitotuModoru, ParallelMoveComesBackOnlyWhileItIsTheLastAction) {
    for (bool later : {false, true}) {
        Ed e(1, 8);
        e.kabe(0, 0, 1000, 0);
        // Records the wall while it is still at y = 0; the lines below then carry out the move by
        // hand, to 910.
        heikoIdoKiroku(e.p, e.st);
        e.st.HeikoIdoChk = 1;
        e.p.ZumenData(col::ZumenY1, 1) = Cell::dbl(910);
        e.p.ZumenData(col::ZumenY2, 1) = Cell::dbl(910);
        if (later) {
            e.kabe(0, 3000, 1000, 3000);
            // A later entry changes the kind of the last action, so the undo applies to the new
            // wall and the moved one stays at 910.
            e.st.ModoruSyurui = EditorState::Modoru::Nyuryoku;
        }
        HitotuModoru(e.env);
        // One row is left either way, for different reasons: the move is reversed in place, or the
        // wall added later is removed.
        EXPECT_EQ(e.p.ZumenDataSu, 1) << later;
        EXPECT_EQ(e.p.ZumenData.num(col::ZumenY1, 1), later ? 910 : 0) << later;
    }
}

TEST(ModoruMenu, DropsThePolygonsLastVertexOrCancelsIt) {
    Ed e(11, 31);
    e.st.NyuryokuJotai = 2;
    e.st.Tyoten = {{0, 0}, {1000, 0}, {1000, 1000}};
    // The count runs one ahead of the stored corners: three corners, count 4.
    e.st.TyotenSu = 4;
    ModoruMenu(e.env);
    EXPECT_EQ(e.st.TyotenSu, 3);
    EXPECT_EQ(e.st.NyuryokuJotai, 1);
    // Dropping (1000, 1000) makes the corner before it, (1000, 0), the start of the next side, so
    // drawing goes on from there.
    EXPECT_EQ((std::array<double, 2>{e.st.SitenX, e.st.SitenY}), (std::array<double, 2>{1000, 0}));
    // Two corners are left. These two undos use them up, and the entry ends cancelled, with count
    // and input state back at 0.
    ModoruMenu(e.env);
    ModoruMenu(e.env);
    EXPECT_EQ(e.st.TyotenSu, 0);
    EXPECT_EQ(e.st.NyuryokuJotai, 0);
}
