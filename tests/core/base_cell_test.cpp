#include <gtest/gtest.h>

#include <functional>

#include "base/cell.h"
#include "base/messages.h"

using namespace kenmora;

TEST(Cell, ReaderForms) {
    struct {
        Cell c;
        const char* text;
        double number;
        std::optional<bool> b;
        std::optional<int16_t> i;
    } cases[] = {
        {Cell(), "", 0, false, 0},
        {Cell::str(""), "", 0, std::nullopt, std::nullopt},
        {Cell::str("True"), "True", 0, true, -1},
        {Cell::str("False"), "False", 0, false, 0},
        {Cell::str("2.5"), "2.5", 2.5, true, 2},
        {Cell::str("abc"), "abc", 0, std::nullopt, std::nullopt},
        {Cell::str("13W"), "13W", 13, std::nullopt, std::nullopt},
        {Cell::boolean(true), "True", 0, true, -1},
        {Cell::boolean(false), "False", 0, false, 0},
        {Cell::integer(-3), "-3", -3, true, -3},
        {Cell::longInt(-70000), "-70000", -70000, true, std::nullopt},
        {Cell::dbl(0.7), "0.7", 0.7, true, 1},
        {Cell::dbl(-1.5), "-1.5", -1.5, true, -2},
        {Cell::single(1.2f), "1.2", 1.2, true, 1},
        {Cell::currency(12345), "1.2345", 1.2345, true, 1},
        {Cell::byte(200), "200", 200, true, 200},
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.c.text(), c.text);
        EXPECT_DOUBLE_EQ(c.c.numberForm(), c.number) << c.text;
        EXPECT_EQ(c.c.boolForm(), c.b) << c.text;
        EXPECT_EQ(c.c.intForm(), c.i) << c.text;
    }
    EXPECT_FALSE(Cell::null().textForm());
    EXPECT_FALSE(Cell::null().boolForm());
    EXPECT_FALSE(Cell::null().intForm());
}

TEST(Cell, ComparesNumericallyWhenBothSidesAreNumbers) {
    EXPECT_TRUE(Cell::str("4").equals(4));
    EXPECT_TRUE(Cell::str(" 4.0 ").equals(4));
    EXPECT_TRUE(Cell::dbl(4.0).equals(4));
    EXPECT_TRUE(Cell().equals(0));
    EXPECT_TRUE(Cell::zero().equals(0));
    EXPECT_FALSE(Cell::str("abc").equals(0));
    EXPECT_FALSE(Cell::str("").equals(0));
    EXPECT_TRUE(Cell::zero().equalsText("0"));
    EXPECT_TRUE(Cell().equalsText(""));
    EXPECT_TRUE(Cell::boolean(true).equalsText("True"));
    EXPECT_EQ(Cell::str("24").num(), 24);
    EXPECT_EQ(Cell::boolean(true).num(), -1);
}

// A cell owns its text: copies and moves between cells of every kind keep each cell's own
// value, and a cell that stops being a String reads as no text.
TEST(Cell, CopiesAndMovesKeepEachCellsValue) {
    const Cell kinds[] = {Cell::str("壁"), Cell::dbl(2.5), Cell::integer(-3), Cell(), Cell::str("")};
    for (const Cell& a : kinds) {
        for (const Cell& b : kinds) {
            Cell x = a;
            Cell y = b;
            x = y;
            EXPECT_EQ(x, b);
            EXPECT_EQ(y, b);
            y = Cell::str("後");
            EXPECT_EQ(x, b);
            Cell z = std::move(y);
            EXPECT_EQ(z.rawString(), "後");
            x = std::move(z);
            EXPECT_EQ(x.rawString(), "後");
            Cell& self = x;
            x = self;
            EXPECT_EQ(x.rawString(), "後");
            x = a;
            EXPECT_EQ(x, a);
            if (a.type() != CellType::String) {
                EXPECT_EQ(x.rawString(), "");
            }
        }
    }
    EXPECT_EQ(Cell::dbl(2.5).rawInt(), 0);
    EXPECT_EQ(Cell::integer(7).rawDouble(), 0.0);
}

// A text that needs no memory of its own, copied over another, holds what a copy of it holds,
// whatever the cell held before: a short text over a long one gives the long one's memory back (a
// kept project's short texts then hold no memory after a read, which the fuzz targets' leak
// checks rely on). A longer text keeps memory of its own.
TEST(Cell, CopyOverATextHoldsWhatACopyHolds) {
    const std::string longText(40, 'x');
    const Cell texts[] = {Cell::str(""), Cell::str("壁"), Cell::str(longText), Cell::str(std::string(100, 'y'))};
    for (const Cell& before : texts)
        for (const Cell& source : texts) {
            Cell x = before;
            x = source;
            EXPECT_EQ(x, source);
            const Cell copy = source;
            if (source.rawString().size() <= std::string().capacity()) {
                EXPECT_EQ(x.rawString().capacity(), copy.rawString().capacity());
            } else {
                EXPECT_GT(x.rawString().capacity(), std::string().capacity());
            }
        }
}

TEST(CellTable, StartsAsIntegerZeroAndChecksIndexes) {
    CellTable t(39, 1001);
    EXPECT_EQ(t(0, 0), Cell::zero());
    EXPECT_EQ(t(38, 1000), Cell::zero());
    EXPECT_THROW(t(39, 0), std::out_of_range);
    EXPECT_THROW(t(0, 1001), std::out_of_range);
    EXPECT_THROW(t(-1, 0), std::out_of_range);
    t(5, 3) = Cell::str("Bal");
    t.clearRow(3);
    EXPECT_EQ(t(5, 3), Cell::zero());
}

// A row read through its pointer gives each field's cell as the (field, row) lookup does, before
// the first write (a zero row, also for a table wider than the shared one), after writes and after
// a clear; a row outside the table is refused as a cell outside it is.
TEST(CellTable, RowPointerReadsWhatTheCellLookupReads) {
    for (const int fields : {4, 39, 300}) {
        CellTable t(fields, 10);
        auto sameAsLookup = [&](const char* when) {
            for (int r = 0; r < t.rows(); ++r) {
                const Cell* g = t.gyo(r);
                for (int f = 0; f < fields; ++f) ASSERT_EQ(g[f], t(f, r)) << when << " fields " << fields << " (" << f << ',' << r << ')';
            }
        };
        sameAsLookup("unwritten");
        t(fields - 1, 9) = Cell::dbl(2.5);
        t(0, 3) = Cell::str("壁");
        t(1, 0) = Cell::integer(-7);
        EXPECT_EQ(t.gyo(9)[fields - 1].num(), 2.5);
        EXPECT_EQ(t.gyo(3)[0].text(), "壁");
        sameAsLookup("written");
        t.fillZero();
        sameAsLookup("cleared");
        EXPECT_THROW(t.gyo(10), std::out_of_range);
        EXPECT_THROW(t.gyo(-1), std::out_of_range);
    }
}

// fillZero walks only the rows written since the last clear: whatever wrote the table before it
// (a write at the last row, a fill, a copy of a written table, a table written again after a
// clear), every cell reads zero afterwards, as after fill(Cell::zero()).
TEST(CellTable, FillZeroLeavesNoCellWritten) {
    struct Case {
        const char* what;
        std::function<CellTable()> make;
    };
    const Case cases[] = {
        {"one row in the middle", [] { CellTable t(4, 10); t(2, 5) = Cell::str("有"); return t; }},
        {"row 0 and the last row", [] { CellTable t(4, 10); t(0, 0) = Cell::dbl(1.5); t(3, 9) = Cell::integer(2); return t; }},
        {"a fill", [] { CellTable t(4, 10); t.fill(Cell::dbl(7)); return t; }},
        {"a fill of a written table", [] { CellTable t(4, 10); t(1, 1) = Cell::dbl(1); t.fill(Cell::str("x")); return t; }},
        {"written after a clear", [] {
             CellTable t(4, 10);
             t(0, 8) = Cell::dbl(1);
             t.fillZero();
             t(1, 2) = Cell::dbl(2);
             t(1, 7) = Cell::dbl(3);
             return t;
         }},
        {"a copy of a written table", [] {
             CellTable a(4, 10);
             a(2, 9) = Cell::dbl(4);
             CellTable t = a;
             return t;
         }},
        {"a table assigned over a written one", [] {
             CellTable t(4, 10);
             t(0, 1) = Cell::dbl(1);
             CellTable a(4, 10);
             a(0, 9) = Cell::dbl(9);
             t = a;
             return t;
         }},
    };
    for (const Case& c : cases) {
        CellTable t = c.make();
        t.fillZero();
        const CellTable& read = t;
        for (int r = 0; r < read.rows(); ++r)
            for (int f = 0; f < read.fields(); ++f) EXPECT_EQ(read(f, r), Cell::zero()) << c.what << " (" << f << ", " << r << ")";
    }
}

// The editor's kept plan looks at the cells only when a table's write mark moved: every way of
// changing a table moves it, reading does not, and a table assigned from another never shows a
// mark it showed with other cells.
TEST(CellTable, EveryWayOfChangingATableMovesItsWriteMark) {
    struct Case {
        const char* what;
        void (*act)(CellTable&);
    };
    const Case cases[] = {
        {"a cell written", [](CellTable& t) { t(1, 2) = Cell::integer(7); }},
        {"a row cleared", [](CellTable& t) { t.clearRow(2); }},
        {"filled", [](CellTable& t) { t.fill(Cell::zero()); }},
        {"filled with zero", [](CellTable& t) { t.fillZero(); }},
        {"assigned a copy", [](CellTable& t) { t = CellTable(3, 4); }},
        {"assigned itself", [](CellTable& t) {
             CellTable& same = t;
             t = same;
         }},
        {"moved into", [](CellTable& t) {
             CellTable o(3, 4);
             t = std::move(o);
         }},
        {"swapped", [](CellTable& t) {
             CellTable o(3, 4);
             std::swap(t, o);
         }},
    };
    for (const Case& c : cases) {
        CellTable t(3, 4);
        t(0, 1) = Cell::integer(1);
        const uint64_t before = t.kakiKaisu();
        c.act(t);
        EXPECT_NE(t.kakiKaisu(), before) << c.what;
    }
    CellTable t(3, 4);
    t(0, 1) = Cell::integer(1);
    const uint64_t before = t.kakiKaisu();
    const CellTable& reader = t;
    (void)reader(0, 1);
    (void)reader.gyo(1);
    EXPECT_EQ(t.kakiKaisu(), before) << "read only";
    // Another table at the same mark, other cells: the assigned table moves past both.
    CellTable a(3, 4), b(3, 4);
    a(0, 1) = Cell::integer(1);
    b(0, 1) = Cell::integer(2);
    ASSERT_EQ(a.kakiKaisu(), b.kakiKaisu());
    const uint64_t mark = a.kakiKaisu();
    a = b;
    EXPECT_NE(a.kakiKaisu(), mark);
}

TEST(Messages, ScriptRecordsAndAnswers) {
    ScriptedMessages m{MsgAnswer::Yes};
    EXPECT_TRUE(m.ask("よろしいですか？"));
    EXPECT_FALSE(m.ask("よろしいですか？"));  // script used up: the default button, No
    m.warn("ＤＡＴＡが、許容値に達しています。", "作図不能");
    ASSERT_EQ(m.count(), 3u);
    EXPECT_EQ(m.last().title, "作図不能");
    EXPECT_EQ(m.last().icon, MsgIcon::Warning);
    MessageRequest untitled{"x", "", MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok};
    EXPECT_EQ(untitled.shownTitle(), "KenmoraⅢ");
}
