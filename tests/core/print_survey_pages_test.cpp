/*
 * Prints single report pages onto a recording surface and checks the text, line and box operations
 * they leave there by wording, position, pen width and font. A test fills the project's answer
 * slots, settings or survey fields first, then calls print, which runs the page function through a
 * one-entry page table, and only then reads the recorded operations. Positions are compared in
 * page coordinates, which the SurveyPage helpers derive by taking the fixed origin off the
 * recorded ones. Table-driven tests build a fresh SurveyPage for each case, so no answers or
 * recorded operations of one case reach the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "draw/recording_surface.h"
#include "print/page_frame.h"
#include "print/page_table.h"
#include "print/pages/survey_pages.h"

using namespace kenmora;
using Kind = RecordingSurface::Kind;
using Op = RecordingSurface::Op;

namespace {

// A survey page printed on a recording printer with no margins: the origin is (20, 15), so a
// position on the page is the op's position less that origin.
struct SurveyPage {
    std::unique_ptr<Project> p = std::make_unique<Project>();
    SetteiData settei;
    InsatuJob job;
    ControlTable form{"insatu"};
    RecordingSurface s;
    DefaultAnswers msg;
    // Must stay below the members it is built from, because members are initialised in declaration
    // order. Tests go on changing settei and the project after construction, and the page has to
    // see those changes when it prints.
    InsatuEnv e{*p, settei, job, form, s, msg};

    SurveyPage() {
        for (const char* n : {"Check11", "Check15", "Check1(0)"}) form.add(n, ControlKind::Check);
        form.add("Text2(0)", ControlKind::TextBox);
    }
    // Hands out a reference, so a test stores an answer by plain assignment. Do this before print;
    // a value stored afterwards cannot affect what has been recorded. The index is cast without a
    // check, so it has to be a valid slot number.
    Cell& slot(int i) { return p->HokokusyoData[std::size_t(i)]; }

    // The ASSERT macros return from this function only. When a page fails to run, the failure is
    // recorded but the calling test goes on and checks whatever operations were recorded up to
    // then, so look at the first failure in the log.
    void print(void (*page)(InsatuEnv&)) {
        PageTable t;
        t.add("page", {page, {}});
        ASSERT_TRUE(runPage(t, "page", e));
        ASSERT_FALSE(job.InsatuErrorFlag);
    }
    std::vector<Op> texts() const { return s.ops(Kind::Text); }
    // Matches the whole text, not a part of it, and keeps the recorded order. Use this or mids
    // where a wording can occur more than once.
    std::vector<Op> all(const std::string& t) const {
        std::vector<Op> r;
        for (const Op& op : texts())
            if (op.text == t) r.push_back(op);
        return r;
    }
    // Gives the first exact match only. A position check on a wording that repeats, such as a lone
    // mark, therefore tests its first occurrence and says nothing about the others.
    std::optional<Op> text(const std::string& t) const {
        for (const Op& op : texts())
            if (op.text == t) return op;
        return std::nullopt;
    }
    bool has(const std::string& t) const { return text(t).has_value(); }
    // The first text that begins with `head`.
    std::optional<Op> starting(const std::string& head) const {
        // Searching backwards from index 0 can match only at index 0, so this is a prefix test. An
        // empty head would match the first text on the page.
        for (const Op& op : texts())
            if (op.text.rfind(head, 0) == 0) return op;
        return std::nullopt;
    }
    // Page coordinates: left edge, right edge, middle line.
    static double left(const Op& op) { return op.x1 - 20; }
    // A recorded text is described by its left edge and its width. Right-aligned values are
    // therefore checked through this edge and centred ones through centreX, which stay put while
    // the left edge moves with the length of the text.
    static double right(const Op& op) { return op.x1 + op.widthMm - 20; }
    static double centreX(const Op& op) { return op.x1 + op.widthMm / 2 - 20; }
    static double mid(const Op& op) { return op.y1 + op.heightMm / 2 - 15; }
    // Middle lines of every text equal to t, in printing order.
    std::vector<double> mids(const std::string& t) const {
        std::vector<double> r;
        for (const Op& op : all(t)) r.push_back(mid(op));
        return r;
    }
    // A horizontal rule from x1 to x2 at y (page coordinates) with that width exists.
    bool hrule(double x1, double x2, double y, int width) const {
        // Coordinates may differ by less than a millionth of a millimetre, which absorbs
        // floating-point error, but the pen width must match exactly. The rule must be one
        // operation drawn from x1 to x2; two shorter pieces or the reverse direction do not count.
        for (const Op& op : s.ops(Kind::Line))
            if (std::fabs(op.y1 - 15 - y) < 1e-6 && std::fabs(op.y2 - 15 - y) < 1e-6 &&
                std::fabs(op.x1 - 20 - x1) < 1e-6 && std::fabs(op.x2 - 20 - x2) < 1e-6 && op.width == width)
                return true;
        return false;
    }
    // Like hrule, but for any slope and any pen width. The end points are compared in order, so a
    // diagonal recorded from its other end is not found.
    bool lineBetween(double x1, double y1, double x2, double y2) const {
        for (const Op& op : s.ops(Kind::Line))
            if (std::fabs(op.x1 - 20 - x1) < 1e-6 && std::fabs(op.y1 - 15 - y1) < 1e-6 &&
                std::fabs(op.x2 - 20 - x2) < 1e-6 && std::fabs(op.y2 - 15 - y2) < 1e-6)
                return true;
        return false;
    }
    // The vertical position the page leaves behind, measured from the top of the print area, so it
    // can be compared directly with the y of the page's closing rule.
    double endY() const { return job.InsatuY - job.PrinTop; }
};

// Counts copies of the string, not bytes: a Japanese character takes several bytes in the source
// strings, so building long lines by byte count would cut characters apart. A count of 0 or less
// gives an empty string.
std::string repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Answer marks, one rule on every page: a check slot is ticked by the number 1 or the text "1";
// an option by the text "True" or a Boolean true; anything else, including Empty, prints hollow.
TEST(PrintSurveyPages, AnswerMarksReadEveryStoredForm) {
    // No stored value fills both kinds of mark. The number 1 ticks the check slot and leaves the
    // option hollow, Boolean true does the reverse, and the text "true" in lower case fills
    // neither.
    const struct {
        Cell v;
        const char* check;
        const char* option;
    } cases[] = {
        {Cell::integer(1), "■", "○ 1"},  {Cell::dbl(1.0), "■", "○ 1"},       {Cell::str("1"), "■", "○ 1"},
        {Cell::integer(0), "□", "○ 1"},  {Cell::integer(2), "□", "○ 1"},     {Cell(), "□", "○ 1"},
        {Cell::boolean(true), "□", "● 1"}, {Cell::str("True"), "□", "● 1"},  {Cell::str("False"), "□", "○ 1"},
        {Cell::boolean(false), "□", "○ 1"}, {Cell::str("true"), "□", "○ 1"},
    };
    for (const auto& c : cases) {
        SurveyPage f;
        f.slot(120) = c.v;  // 擁壁無し又は支障無し (check)
        f.slot(352) = c.v;  // 1.2mを超えるブロック塀無し (option 1)
        f.print(TyosaHyoBInsatu);
        const auto check = f.texts();
        std::string checkMark, optionMark;
        // The same mark characters occur all over the page, so the two marks under test are picked
        // by row and column: both are centred on x 95, at y 203.5 and 188.5. A mark that is
        // missing leaves an empty string, which then fails the comparison.
        for (const Op& op : check) {
            if (std::fabs(SurveyPage::mid(op) - 203.5) < 1e-6 && std::fabs(SurveyPage::centreX(op) - 95) < 1e-6)
                checkMark = op.text;
            if (std::fabs(SurveyPage::mid(op) - 188.5) < 1e-6 && std::fabs(SurveyPage::centreX(op) - 95) < 1e-6)
                optionMark = op.text;
        }
        EXPECT_EQ(checkMark, c.check) << c.v.text();
        EXPECT_EQ(optionMark, c.option) << c.v.text();
    }
}

// ---------------------------------------------------------------------------------------------
// Survey table B.

TEST(PrintSurveyTableB, EmptyRecordPrintsTheWholeGridHollow) {
    SurveyPage f;
    f.print(TyosaHyoBInsatu);
    // An option mark is printed in one text with its label, so it is counted by its beginning; a
    // check mark is a text of its own and is compared whole.
    int filled = 0, checks = 0;
    for (const Op& op : f.texts()) {
        if (op.text.rfind("●", 0) == 0 || op.text == "■") ++filled;
        if (op.text == "□") ++checks;
    }
    EXPECT_EQ(filled, 0);
    EXPECT_EQ(checks, 8);
    for (const char* t : {"○ Ⅰ", "○ Ⅱ", "○ Ⅲ", "○ Ⅳ", "縦", "横"}) EXPECT_TRUE(f.has(t)) << t;
    EXPECT_EQ(f.all("m").size(), 2u);
    EXPECT_EQ(f.endY(), 233);
    EXPECT_TRUE(f.hrule(0, 180, 233, 6));
    // Nothing below the remark label.
    for (const Op& op : f.texts()) EXPECT_FALSE(SurveyPage::left(op) == 37 && SurveyPage::mid(op) > 221) << op.text;
}

// Joint classes count only with 金物有り (326), the corner-brace hardware only with 火打ち有り
// (339); the joint-class marks stand in the proportional face.
TEST(PrintSurveyTableB, SubordinateAnswersNeedTheirParent) {
    const struct {
        const char* parent;
        int child;
        const char* childMark;
        double y;
    } cases[] = {
        {"False", 330, "○ Ⅱ", 51}, {"True", 330, "● Ⅱ", 51},  {"", 332, "○ Ⅳ", 75},
        {"True", 332, "● Ⅳ", 75},  {"False", 342, "○ 1", 123.5}, {"True", 343, "● 2", 128.5},
    };
    for (const auto& c : cases) {
        SurveyPage f;
        // The parent slot follows from the child's number: 342 and above hang on 339, the lower
        // ones on 326. A new case with a child outside these two groups needs this line extended.
        const int parent = c.child >= 342 ? 339 : 326;
        f.slot(parent) = Cell::str(c.parent);
        f.slot(c.child) = Cell::str("True");
        f.print(TyosaHyoBInsatu);
        std::optional<Op> mark;
        // The label alone does not identify the mark, since "○ 1" and the like stand in other rows
        // too. The row's y together with the column centre 130 does.
        for (const Op& op : f.texts())
            if (SurveyPage::mid(op) == c.y && SurveyPage::centreX(op) == 130) mark = op;
        ASSERT_TRUE(mark) << c.child;
        EXPECT_EQ(mark->text, c.childMark) << c.child << " with " << c.parent;
        if (c.child < 342) { EXPECT_EQ(mark->fontName, "ＭＳ Ｐ明朝"); }
    }
}

// The stored text is read for its leading number, so "2.5m" prints as 2.500. Zero, negative, empty
// and non-numeric values leave the space before the unit blank, and both "m" units print in every
// case.
TEST(PrintSurveyTableB, VoidSizesPrintTheirValueWithThreeDecimals) {
    const struct {
        Cell v;
        const char* printed;  // nullptr: no number
    } cases[] = {
        {Cell::dbl(3.64), "3.640"}, {Cell::str("2.5m"), "2.500"}, {Cell::str("0"), nullptr},
        {Cell::str(""), nullptr},   {Cell::str("abc"), nullptr},  {Cell::dbl(-1.5), nullptr},
    };
    for (const auto& c : cases) {
        SurveyPage f;
        f.slot(40) = c.v;
        f.print(TyosaHyoBInsatu);
        std::optional<Op> value;
        // The value is looked up by its right edge at x 148, not by its text. That way a wrongly
        // formatted number still shows up in the cases where nothing may be printed.
        for (const Op& op : f.texts())
            if (SurveyPage::mid(op) == 158.5 && std::fabs(SurveyPage::right(op) - 148) < 1e-9) value = op;
        if (c.printed) {
            ASSERT_TRUE(value) << c.v.text();
            EXPECT_EQ(value->text, c.printed);
        } else {
            EXPECT_FALSE(value) << c.v.text();
        }
        EXPECT_EQ(f.all("m").size(), 2u);
    }
}

// The remark wraps at 84 bytes and keeps three lines: 100 full-width characters give 42 + 42 + 16;
// five short lines give the first three.
TEST(PrintSurveyTableB, RemarkKeepsThreeWrappedLines) {
    SurveyPage f;
    // A full-width character counts as two bytes for wrapping, so a line of 84 holds 42 of them:
    // 200 bytes split into 84 + 84 + 32. The lines stand 3.5 mm apart, at 223.5, 227 and 230.5.
    f.slot(42) = Cell::str(repeat("あ", 100));
    f.print(TyosaHyoBInsatu);
    EXPECT_EQ(f.mids(repeat("あ", 42)), (std::vector<double>{223.5, 227}));
    EXPECT_EQ(f.mids(repeat("あ", 16)), (std::vector<double>{230.5}));

    SurveyPage g;
    // A carriage return with its line feed must count as one break. Taken as two, each pair would
    // add a blank line, the three lines kept would be the first, a blank and the second, and "三"
    // would be missing.
    g.slot(42) = Cell::str("一\r\n二\r\n三\r\n四\r\n五");
    g.print(TyosaHyoBInsatu);
    EXPECT_TRUE(g.has("三"));
    EXPECT_FALSE(g.has("四"));
}

// Report form 2 puts the title between squares and adds the cells for the municipality. The second
// page, with the form left at its default, shows that both depend on the form number and not on
// slot 454 being filled.
TEST(PrintSurveyTableB, PrefectureFormCarriesTheReceptionCells) {
    SurveyPage f;
    f.p->HokokusyoNO = 2;
    f.slot(454) = Cell::str("青葉市");
    f.print(TyosaHyoBInsatu);
    EXPECT_TRUE(f.has("□　建物概要調査表 Ｂ　□"));
    EXPECT_TRUE(f.has("市町村名"));
    EXPECT_TRUE(f.has("青葉市"));
    SurveyPage g;
    g.print(TyosaHyoBInsatu);
    EXPECT_TRUE(g.has("建物概要調査表 Ｂ"));
    EXPECT_FALSE(g.has("市町村名"));
}

// ---------------------------------------------------------------------------------------------
// Survey table A.

TEST(PrintSurveyTableA, EmptyRecordPrintsLabelsUnitsAndHollowMarks) {
    SurveyPage f;
    f.print(TyosaHyoAInsatu);
    for (const char* t : {"年", "月", "日", "西暦 ", "竣工年", " 年", "地下   階", "地上   階", "１階短辺方向スパン"})
        EXPECT_TRUE(f.has(t)) << t;
    // Units belong to the printed grid, not to the values, so all eight are expected even with
    // every area empty.
    EXPECT_EQ(f.all("m2").size(), 8u);
    for (const Op& op : f.texts()) {
        EXPECT_NE(op.text.rfind("●", 0), 0u) << op.text;
        EXPECT_NE(op.text.rfind("■", 0), 0u) << op.text;
    }
    EXPECT_TRUE(f.has("□平面図"));
    EXPECT_EQ(f.endY(), 260);
    EXPECT_TRUE(f.hrule(0, 180, 260, 6));
}

// The month appears only when the form is 4 and the stored month is neither "0" nor empty. Label
// and value must change together: with the month it is "竣工年月" and "平成 5 年 4 月", without it "竣工年"
// and "平成 5 年". Form 1 ignores a stored month altogether.
TEST(PrintSurveyTableA, CompletionRowByFormAndMonth) {
    const struct {
        int form;
        const char* month;
        const char* label;
        const char* value;
    } cases[] = {
        {4, "4", "竣工年月", "平成 5 年 4 月"}, {1, "4", "竣工年", "平成 5 年"},
        {4, "0", "竣工年", "平成 5 年"},        {4, "", "竣工年", "平成 5 年"},
    };
    for (const auto& c : cases) {
        SurveyPage f;
        f.p->HokokusyoNO = static_cast<int16_t>(c.form);
        f.slot(288) = Cell::str("True");
        f.slot(11) = Cell::str("5");
        f.slot(482) = Cell::str(c.month);
        f.print(TyosaHyoAInsatu);
        EXPECT_TRUE(f.has(c.label)) << c.form << " " << c.month;
        const auto v = f.text(c.value);
        ASSERT_TRUE(v) << c.value;
        EXPECT_EQ(SurveyPage::left(*v), 27);
        EXPECT_EQ(SurveyPage::mid(*v), 56.5);
    }
}

// Areas print their leading number with two decimals, right-aligned to x 92; 0, negative and
// texts that are no number print nothing.
TEST(PrintSurveyTableA, AreasSpansAndTheSpanHeading) {
    const struct {
        Cell area;
        const char* printed;
    } areas[] = {{Cell::str("85.5"), "85.50"}, {Cell::dbl(85.5), "85.50"}, {Cell::str("0"), nullptr},
                 {Cell::str("-3"), nullptr},   {Cell::str("abc"), nullptr}};
    for (const auto& c : areas) {
        SurveyPage f;
        f.slot(17) = c.area;  // storey 1, row at y 166.5
        f.print(TyosaHyoAInsatu);
        std::optional<Op> v;
        // Found by its row and by the right edge at x 92, so the check for no number catches any
        // text in that place, not just one particular wording.
        for (const Op& op : f.texts())
            if (SurveyPage::mid(op) == 166.5 && std::fabs(SurveyPage::right(op) - 92) < 1e-9) v = op;
        if (c.printed) {
            ASSERT_TRUE(v);
            EXPECT_EQ(v->text, c.printed);
        } else {
            EXPECT_FALSE(v) << c.area.text();
        }
    }
    const struct {
        const char* storey;
        const char* heading;
    } headings[] = {{"", "１階短辺方向スパン"}, {"1", "１階短辺方向スパン"}, {"2", "２階短辺方向スパン"},
                    {"3", "３階短辺方向スパン"}, {"7", "１階短辺方向スパン"}};
    // Slot 45 names the storey in the heading. Only "2" and "3" change it here; an empty slot and
    // the out-of-range "7" both fall back to the first storey. The span value itself is printed
    // whichever heading is used.
    for (const auto& h : headings) {
        SurveyPage f;
        f.slot(45) = Cell::str(h.storey);
        f.slot(20) = Cell::str("4.55");
        f.print(TyosaHyoAInsatu);
        EXPECT_TRUE(f.has(h.heading)) << h.storey;
        EXPECT_TRUE(f.has("4.55 m"));
    }
    // A span of 0 counts as not entered, so no text may begin with "0 m".
    SurveyPage z;
    z.slot(20) = Cell::str("0");
    z.print(TyosaHyoAInsatu);
    EXPECT_FALSE(z.starting("0 m"));
}

// A typed value the sheet's text boxes take, however wide, prints whole inside its cell: smaller at
// its place where it would cross the rule or the word beside it (a year or an area of 1e308, a
// name of 10,000 characters).
TEST(PrintSurveyTableA, TypedValuesPrintWholeInsideTheirCells) {
    const std::string lang(10000, 'x');
    // The kind of cell decides the expected text. The typed "1e308" stays as typed in slot 9, but
    // in slot 38 it is read as a number and written out with two decimals, as a 1 followed by 308
    // zeros. In slot 0 the same size stored as a double prints as "1E+308".
    const struct {
        int slot;
        Cell value;
        std::string printed;  // the text printed whole
        double left, right;   // its cell
    } cases[] = {
        {0, Cell::dbl(1e308), "1E+308", 34.5, 48.5},
        {1, Cell::str("123456789012"), "123456789012", 53.5, 67.5},
        {3, Cell::str(lang), lang, 25, 115},
        {8, Cell::str(lang), lang, 25, 115},
        {9, Cell::str("1e308"), "1e308", 140, 170},
        {12, Cell::str(lang), lang + " 年", 25, 115},
        {17, Cell::dbl(1e308), "1" + std::string(308, '0') + ".00", 75, 105},
        {38, Cell::str("1e308"), "1" + std::string(308, '0') + ".00", 105, 130},
        {22, Cell::str(lang), lang, 90, 115},
    };
    for (const auto& c : cases) {
        SurveyPage f;
        f.slot(c.slot) = c.value;
        f.print(TyosaHyoAInsatu);
        const auto v = f.text(c.printed);
        ASSERT_TRUE(v) << c.slot;
        EXPECT_GE(SurveyPage::left(*v), c.left) << c.slot;
        EXPECT_LE(SurveyPage::right(*v), c.right) << c.slot;
        // An oversized value must not disturb the rest of the sheet either, so every other text is
        // held to the 180 mm frame as well.
        for (const Op& op : f.texts()) {
            if (op.text == "　") continue;  // the page's opening blank, above the frame
            EXPECT_GE(SurveyPage::left(op), 0) << c.slot << " " << op.text.substr(0, 20);
            EXPECT_LE(SurveyPage::right(op), 180) << c.slot << " " << op.text.substr(0, 20);
        }
    }
}

// The same on the other survey pages: table B's void sizes, the hearing's brace and wall sizes and
// its note, the traditional checklist's column size.
TEST(PrintSurveyPages, TypedValuesPrintWholeInsideTheirCells) {
    const std::string lang(10000, 'x');
    // The hearing page joins two sizes in one text, so with only the first filled the expected
    // wording keeps both units and a double blank where the second number would stand.
    const struct {
        void (*page)(InsatuEnv&);
        int slot;
        Cell value;
        std::string printed;
        double left, right;
    } cases[] = {
        {TyosaHyoBInsatu, 40, Cell::dbl(1e308), "1" + std::string(308, '0') + ".000", 135, 150},
        {KikitoriTyosaInsatu, 50, Cell::str(lang), lang + " cm ×  cm", 50, 90},
        {KikitoriTyosaInsatu, 52, Cell::str(lang), lang + " cm", 135, 180},
        {KikitoriTyosaInsatu, 54, Cell::str(lang), "(" + lang + ")", 35, 180},
        {DentoRokyuInsatu, 53, Cell::str(lang), lang + " cm", 120, 180},
    };
    for (const auto& c : cases) {
        SurveyPage f;
        f.slot(c.slot) = c.value;
        // The note in slot 54 prints only while slot 266 is ticked. It is set for every row of the
        // table so that the loop needs no special case for that one.
        f.slot(266) = Cell::integer(1);
        f.print(c.page);
        const auto v = f.text(c.printed);
        ASSERT_TRUE(v) << c.slot;
        EXPECT_GE(SurveyPage::left(*v), c.left) << c.slot;
        EXPECT_LE(SurveyPage::right(*v), c.right) << c.slot;
    }
}

// Structural remarks: 54 bytes a line, at most 12 lines, the twelfth on y 135; works remarks: 84
// bytes, at most 3 lines from y 210.5.
TEST(PrintSurveyTableA, RemarksWrapAndStopAtTheirLineCount) {
    SurveyPage f;
    std::string structural;
    for (int i = 1; i <= 14; ++i) structural += "行" + std::to_string(i) + (i < 14 ? "\n" : "");
    f.slot(15) = Cell::str(structural);
    // The 100 characters already fill the three permitted lines (42 + 42 + 16), so the line after
    // the break is a fourth and has to disappear.
    f.slot(33) = Cell::str(repeat("工", 100) + "\n次の行");
    f.print(TyosaHyoAInsatu);
    ASSERT_TRUE(f.text("行12"));
    EXPECT_EQ(SurveyPage::mid(*f.text("行1")), 96.5);
    EXPECT_EQ(SurveyPage::mid(*f.text("行12")), 135);
    EXPECT_EQ(SurveyPage::left(*f.text("行12")), 27);
    EXPECT_FALSE(f.has("行13"));
    EXPECT_EQ(f.mids(repeat("工", 42)), (std::vector<double>{210.5, 214}));
    EXPECT_EQ(f.mids(repeat("工", 16)), (std::vector<double>{217.5}));
    EXPECT_FALSE(f.has("次の行"));

    SurveyPage g;
    g.slot(15) = Cell::str(repeat("構", 30));  // 60 bytes: 27 + 3 characters
    g.print(TyosaHyoAInsatu);
    EXPECT_TRUE(g.has(repeat("構", 27)));
    EXPECT_TRUE(g.has(repeat("構", 3)));
}

// A text tied to a box needs the box as well as the text: "漆喰" is stored but stays off the page
// because its box is hollow. Ticks are given both as the number 1 and as the text "1", and the six
// drawing names print whether ticked or not.
TEST(PrintSurveyTableA, TickedBoxesAndTheirTexts) {
    SurveyPage f;
    f.p->KohoNO = 2;
    f.slot(80) = Cell::integer(1);
    f.slot(101) = Cell::integer(1);
    f.slot(105) = Cell::str("1");
    f.slot(107) = Cell::integer(1);
    f.slot(480) = Cell::str("天然スレート");
    f.slot(481) = Cell::str("漆喰");  // its box 108 is not ticked
    f.slot(306) = Cell::str("True");
    f.slot(13) = Cell::str("2");
    f.print(TyosaHyoAInsatu);
    EXPECT_TRUE(f.has("木造伝統的構法"));
    EXPECT_TRUE(f.has("天然スレート"));
    EXPECT_FALSE(f.has("漆喰"));
    EXPECT_TRUE(f.has("地上 2 階"));
    for (const char* t : {"■平面図", "□立面図", "□矩計図", "□梁伏図", "■基礎伏図", "□軸組図"}) EXPECT_TRUE(f.has(t)) << t;
    EXPECT_TRUE(f.has("● 3"));
    // Drawings at fixed x.
    EXPECT_EQ(SurveyPage::left(*f.text("■基礎伏図")), 107);
    EXPECT_EQ(SurveyPage::mid(*f.text("■基礎伏図")), 257.5);
}

// ---------------------------------------------------------------------------------------------
// Hearing survey and ground identification.

TEST(PrintHearingSurvey, GroundWordingSetsTheNumbersAndTheTableEnd) {
    // The setting changes the order of the ground items, not just their count. Slots 413 and 416
    // move down by one number (4 to 5, 7 to 8), while 415 goes from 6 to 9. Only the value 1
    // selects the longer list, which ends 8 mm lower; 2 behaves like 0.
    const struct {
        int16_t chk;
        int slot;
        const char* mark;
        double end;
    } cases[] = {
        {1, 413, "● 5", 248}, {0, 413, "● 4", 240}, {1, 416, "● 8", 248},
        {0, 416, "● 7", 240}, {1, 415, "● 9", 248}, {2, 415, "● 6", 240},
    };
    for (const auto& c : cases) {
        SurveyPage f;
        f.settei.JibanHYojiChk = c.chk;
        f.slot(c.slot) = Cell::boolean(true);
        f.print(KikitoriTyosaInsatu);
        EXPECT_TRUE(f.has(c.mark)) << c.slot << " wording " << c.chk;
        EXPECT_EQ(f.endY(), c.end);
        EXPECT_TRUE(f.hrule(0, 180, c.end, 6));
    }
    // Leaves the wording setting at its default. The bearing-capacity item must then be missing
    // even with slot 422 chosen, and the liquefaction item must still be there.
    SurveyPage old;
    old.slot(422) = Cell::str("True");
    old.print(KikitoriTyosaInsatu);
    EXPECT_FALSE(old.has("長期許容地耐力 50kN/㎡以上"));
    EXPECT_TRUE(old.has("液状化の可能性のあるところ"));
}

// A note made up only of blanks counts as empty, and full-width blanks are blanks too. Blanks
// around real text are kept, so " 納戸 " prints as "( 納戸 )".
TEST(PrintHearingSurvey, FreeTextNoteOnlyWhenTickedAndNotBlank) {
    const struct {
        Cell tick;
        const char* note;
        const char* printed;
    } cases[] = {
        {Cell::integer(1), "納戸の床", "(納戸の床)"}, {Cell::integer(1), " 納戸 ", "( 納戸 )"},
        {Cell::integer(1), "   ", nullptr},        {Cell::integer(1), "　 　", nullptr},
        {Cell::integer(0), "納戸の床", nullptr},    {Cell::integer(1), "", nullptr},
    };
    for (const auto& c : cases) {
        SurveyPage f;
        f.slot(266) = c.tick;
        f.slot(54) = Cell::str(c.note);
        f.print(KikitoriTyosaInsatu);
        // Relies on no other text of this page beginning with a half-width bracket. A label that
        // did so would break the cases that expect no note.
        const auto note = f.starting("(");
        if (c.printed) {
            ASSERT_TRUE(note) << c.note;
            EXPECT_EQ(note->text, c.printed);
            EXPECT_EQ(SurveyPage::left(*note), 78);
            EXPECT_EQ(SurveyPage::mid(*note), 151.5);
        } else {
            EXPECT_FALSE(note) << c.note;
        }
    }
}

// Stored sizes print exactly as typed, so "9" gets no decimals. Where nothing is stored the units
// remain, as in " cm" and " cm ×  cm".
TEST(PrintHearingSurvey, SizesTwoChosenAnswersAndTheSecondTitle) {
    SurveyPage f;
    f.p->HokokusyoNO = 2;
    f.slot(50) = Cell::str("4.5");
    f.slot(51) = Cell::str("9");
    f.slot(376) = Cell::str("True");
    f.slot(377) = Cell::str("True");
    f.print(KikitoriTyosaInsatu);
    EXPECT_TRUE(f.has("4.5 cm × 9 cm"));
    EXPECT_TRUE(f.has(" cm"));
    // Both answers are stored as chosen and both must print filled: the page shows what is stored
    // and does not reduce it to one choice.
    EXPECT_EQ(f.all("● 1").size() + f.all("● 2").size(), 2u);
    const auto sub = f.text("聞き取り調査、付近の地盤図を参考にして診断技術者が判断する");
    ASSERT_TRUE(sub);
    // The subtitle is right-aligned to the frame, so its right edge is checked. It and the heavy
    // rule at y 160 are looked for with report form 2, and the page below shows that the subtitle
    // is missing by default.
    EXPECT_NEAR(SurveyPage::right(*sub), 180, 1e-9);
    EXPECT_TRUE(f.has("□　地盤・地形状況の特定　□"));
    EXPECT_TRUE(f.hrule(0, 180, 160, 15));

    SurveyPage g;
    g.print(KikitoriTyosaInsatu);
    EXPECT_TRUE(g.has("地盤・地形状況の特定"));
    EXPECT_FALSE(g.has("聞き取り調査、付近の地盤図を参考にして診断技術者が判断する"));
    EXPECT_TRUE(g.has(" cm ×  cm"));
}

// ---------------------------------------------------------------------------------------------
// Traditional-construction and ageing checklists.

TEST(PrintChecklists, MarksJoinTheirNamesAndRulesStartWhereGroupsChange) {
    SurveyPage f;
    f.slot(130) = Cell::integer(1);
    f.slot(140) = Cell::integer(2);  // greyed
    f.slot(150) = Cell::str("1");
    f.slot(187) = Cell::integer(1);
    f.slot(53) = Cell::str("13.5");
    f.print(DentoRokyuInsatu);
    // The first filled mark standing alone is the one beside the statement at the top. Marks
    // joined to a name, such as "■さび", are different texts and cannot be found this way.
    EXPECT_NEAR(SurveyPage::centreX(*f.text("■")), 5, 1e-9);
    EXPECT_EQ(SurveyPage::mid(*f.text("■")), 23);
    EXPECT_TRUE(f.has("■さび"));
    EXPECT_EQ(SurveyPage::left(*f.text("■さび")), 82);
    EXPECT_EQ(SurveyPage::mid(*f.text("■さび")), 80);
    EXPECT_TRUE(f.has("■0.3mm以上の亀裂"));
    EXPECT_TRUE(f.has("13.5 cm"));
    // Exterior: row 1 closes from x 25 (same part), row 2 across (a new part).
    EXPECT_TRUE(f.hrule(25, 180, 82.5, 3));
    EXPECT_TRUE(f.hrule(0, 180, 87.5, 3));
    // Interior: 一般室 closes from x 10 (inner group changes), 浴室 row 1 from x 25.
    EXPECT_TRUE(f.hrule(10, 180, 211.5, 3));
    EXPECT_TRUE(f.hrule(25, 180, 216.5, 3));
    EXPECT_EQ(f.endY(), 255.5);
    EXPECT_TRUE(f.hrule(0, 180, 255.5, 6));
    int hollow = 0;
    // Adds 1 for each text that is exactly a hollow square. Marks printed together with their
    // names are never equal to it, so only the stand-alone ones enter the sum of 22.
    for (const Op& op : f.texts()) hollow += op.text == "□";
    EXPECT_EQ(hollow, 1 + 9 + 5 + 7);  // statement ② and the presence marks (140 greyed)
}

TEST(PrintChecklists, RemarksPrintThreeLinesEach) {
    SurveyPage f;
    f.slot(60) = Cell::str(repeat("外", 100));
    // A leading break must keep its empty first line. Dropping it would move the text up, away
    // from y 184.
    f.slot(61) = Cell::str("\n二行目");
    // Four lines go in and three come out. Comparing whole texts makes the single letters usable
    // here, since a letter inside a longer label does not match.
    f.slot(62) = Cell::str("a\nb\nc\nd");
    f.print(DentoRokyuInsatu);
    EXPECT_EQ(f.mids(repeat("外", 42)), (std::vector<double>{125.5, 129.5}));
    EXPECT_EQ(f.mids(repeat("外", 16)), (std::vector<double>{133.5}));
    EXPECT_EQ(f.mids("二行目"), (std::vector<double>{184}));
    EXPECT_TRUE(f.has("c"));
    EXPECT_FALSE(f.has("d"));
    EXPECT_EQ(SurveyPage::left(*f.text("c")), 51);
}

// ---------------------------------------------------------------------------------------------
// Deterioration reduction factor page.

TEST(PrintDeteriorationPage, StrikesFollowTheOpenCellsFlag) {
    // The strikes disappear only when the first option is chosen and box 22 or 34 is ticked. Box
    // 22 without that option changes nothing, and neither do boxes 27 and 33 with it.
    const struct {
        bool younger;
        std::vector<int> ticked;
        bool strikes;
    } cases[] = {
        {true, {}, true},          {true, {22}, false},  {true, {27}, true},  {false, {22}, true},
        {true, {34}, false},       {true, {33}, true},
    };
    for (const auto& c : cases) {
        SurveyPage f;
        f.p->survey.Option18[0] = c.younger;
        f.p->survey.Option18[1] = !c.younger;
        for (int i : c.ticked) f.p->survey.Check2[i] = 1;
        f.print(RekkaTeigenInsatu);
        // Each pair gives the lower and the upper end of one diagonal, rising from x 135 to x 150
        // since y grows downwards. All four must appear or vanish together.
        for (const auto& [y1, y2] : {std::pair{116.0, 91.0}, {125.5, 116.0}, {135.0, 125.5}, {168.5, 162.5}})
            EXPECT_EQ(f.lineBetween(135, y1, 150, y2), c.strikes) << c.younger << " " << y1;
    }
}

// Boxes give the points in the rows, while the totals and the factor are taken from the Label5
// texts. The points checked in the column at x 142.5 are 2 + 1 + 2, which agrees with the 5 put
// into label 59.
TEST(PrintDeteriorationPage, MarksStandAtTheirRowsAndTotalsAsTheSurveyPageShows) {
    SurveyPage f;
    auto& in = f.p->survey;
    in.Option18[0] = true;
    in.Option18[1] = false;
    for (int i : {0, 22, 35, 14, 16, 8}) in.Check2[i] = 1;
    f.p->Label5.setText(59, "5");
    f.p->Label5.setText(60, "");
    f.p->Label5.setText(61, "2");
    f.p->Label5.setText(5, "0.60");
    f.print(RekkaTeigenInsatu);
    // Reads whatever text is centred on a point. An empty result means that nothing stands there,
    // and if several texts share the point the last one printed wins.
    auto at = [&](double x, double y) {
        std::string t;
        for (const Op& op : f.texts())
            if (std::fabs(SurveyPage::centreX(op) - x) < 1e-9 && std::fabs(SurveyPage::mid(op) - y) < 1e-9) t = op.text;
        return t;
    };
    EXPECT_EQ(at(142.5, 36), "2");
    EXPECT_EQ(at(172.5, 36), "2");
    EXPECT_EQ(at(142.5, 94), "1");      // balcony 未満 on its first line
    EXPECT_EQ(at(157.5, 103.5), "1");   // balcony 以上 in its merged cell
    EXPECT_EQ(at(157.5, 130.25), "1");  // 床排水 以上
    EXPECT_EQ(at(142.5, 173.25), "2");  // 床下
    EXPECT_EQ(at(142.5, 181), "5");
    EXPECT_EQ(at(172.5, 181), "2");
    EXPECT_EQ(at(157.5, 191.5), "0.60");  // as the survey page shows it, not recomputed
}

// The note needs both the switch and a factor strictly above 0.9. Exactly 0.9 already meets the
// limit, so it gets no note.
TEST(PrintDeteriorationPage, UpperLimitNoteOnlyAboveNinety) {
    const struct {
        bool chk;
        double dk;
        bool note;
    } cases[] = {{true, 1.0, true}, {true, 0.95, true}, {true, 0.9, false}, {true, 0.7, false}, {false, 1.0, false}};
    for (const auto& c : cases) {
        SurveyPage f;
        f.p->RekkaJogen09Chk = c.chk;
        f.p->RekkadoDK = c.dk;
        f.print(RekkaTeigenInsatu);
        const auto note = f.text("※補強後の診断における劣化低減係数については、上限を 0.9 とする。");
        EXPECT_EQ(note.has_value(), c.note) << c.chk << " " << c.dk;
        if (note) {
            EXPECT_NEAR(SurveyPage::right(*note), 180, 1e-9);
            EXPECT_EQ(SurveyPage::mid(*note), 198);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Building outline, report forms 1, 3, 4 and the prefecture's form.

namespace {

// The value text printed at x 55 on the row whose label is `label`.
std::string valueOf(const SurveyPage& f, const std::string& label, double x = 55) {
    // Finds the row through its label and then takes the first text that starts at x on the same
    // middle line. A missing label gives "<no row>" and an existing row without a value gives an
    // empty string, so a failed comparison tells the two apart.
    const auto l = f.text(label);
    if (!l) return "<no row>";
    for (const Op& op : f.texts())
        if (std::fabs(SurveyPage::mid(op) - SurveyPage::mid(*l)) < 1e-9 && std::fabs(SurveyPage::left(op) - x) < 1e-9)
            return op.text;
    return "";
}

// The tallest outline: general method, three storeys, structure coefficient above 1, a
// traditional building with a column size, areas not considered replaced.
void tallest(Project& p) {
    // Storey numbers count from zero here, so KaisuNO 2 is a building of three storeys. The
    // per-storey arrays are indexed by the storey itself: index 2 belongs to the second storey and
    // index 0 is not a storey.
    p.SindanHohoNO = 1;
    p.HituyoTairyokuHohoNO = 3;
    p.KaisuNO = 2;
    p.KozotaiKeisu = 1.5;
    p.KohoNO = 2;
    p.HokokusyoData[53] = Cell::str("15");
    p.KoryoNasiKeisanChk = true;
    p.UtiwakeKoryoNasiMenseki[2] = 4;
    p.KoryoNasiTikanRitu[2] = 4;
    p.HituyoTairyokuKeisu = {0, 0.83, 0.64, 0.37};
}

}  // namespace

// In the general method Hitai1Chk decides between the assumed full-storey wording and the precise
// one, but only together with strength method 3: with method 2 and three storeys it stays precise
// although the flag is set. In the other diagnosis method the strength method alone picks the
// text.
TEST(PrintBuildingOutline, RequiredStrengthMethodByMethodStoreysAndVariant) {
    const struct {
        int method, hituyo, kaisu;
        bool hitai1;
        const char* text;
    } cases[] = {
        {1, 2, 0, false, "床面積より算定"},
        {1, 3, 1, true, "総２階と想定して床面積より算定"},
        {1, 3, 1, false, "各階床面積を考慮した精算法で算定"},
        {1, 2, 2, true, "各階床面積を考慮した精算法で算定"},
        {1, 3, 2, true, "総３階と想定して床面積より算定"},
        {2, 1, 1, false, "建築基準法に準じて求める方法"},
        {2, 2, 2, false, "略算による必要耐力表を用いる方法"},
    };
    for (const auto& c : cases) {
        SurveyPage f;
        f.p->SindanHohoNO = static_cast<int16_t>(c.method);
        f.p->HituyoTairyokuHohoNO = static_cast<int16_t>(c.hituyo);
        f.p->KaisuNO = static_cast<int16_t>(c.kaisu);
        f.p->Hitai1Chk = c.hitai1;
        f.print(TatemonoGaiyoInsatu);
        EXPECT_EQ(valueOf(f, "必要耐力の算定法"), c.text) << c.method << c.hituyo << c.kaisu << c.hitai1;
        // The two diagnosis methods have one row each that the other lacks, so exactly one of
        // these labels is expected.
        EXPECT_EQ(f.has("その他耐力の算定法"), c.method == 1);
        EXPECT_EQ(f.has("劣化低減係数"), c.method == 2);
    }
}

// The snow row: 6 mm with the area word; 18 mm with the roof, eaves, surcharge and reduction
// sub-rows in the precise method with the building-code strength.
TEST(PrintBuildingOutline, SnowRowsAndTheirDetail) {
    const struct {
        int method, hituyo, area;
        double height;
        const char* at90;
        const char* at100;
    } cases[] = {
        {1, 2, 1, 6, "", ""},
        {1, 2, 2, 6, "", "最深積雪量 = 1.50 m"},
        {2, 1, 1, 18, "", ""},
        {2, 1, 2, 18, "最深積雪量 = 1.50 m", ""},
        {2, 2, 2, 6, "", "最深積雪量 = 1.50 m"},
    };
    for (const auto& c : cases) {
        SurveyPage f;
        f.p->SindanHohoNO = static_cast<int16_t>(c.method);
        f.p->HituyoTairyokuHohoNO = static_cast<int16_t>(c.hituyo);
        f.p->SekisetuTiikiNO = static_cast<int16_t>(c.area);
        f.p->SaisinSekisetu = 1.5;
        // Pitch is stored as a ratio and printed in tenths, so 0.4 becomes "4.00 寸". The eaves
        // length keeps its unit and prints as "0.600 m".
        f.p->KajuNyuryoku3 = 0.4;
        f.p->KajuNyuryoku4 = 0.6;
        f.print(TatemonoGaiyoInsatu);
        EXPECT_EQ(valueOf(f, "積　　雪"), c.area == 1 ? "一般地域" : "多雪地域");
        EXPECT_EQ(valueOf(f, "積　　雪", 90), c.at90);
        EXPECT_EQ(valueOf(f, "積　　雪", 100), c.at100);
        // The snow label stands on the first 6 mm line of its row even when the row is 18 mm high.
        // The distance to the next label therefore equals the row height, and the first inner rule
        // lies 3 mm below the label's middle.
        const double snow = SurveyPage::mid(*f.text("積　　雪"));
        const double next = SurveyPage::mid(*f.text("基礎形式"));
        EXPECT_NEAR(next - snow, c.height, 1e-9) << c.method << c.hituyo << c.area;
        EXPECT_EQ(f.has("屋根勾配 = 4.00 寸"), c.height == 18);
        EXPECT_EQ(f.has("軒の出 = 0.600 m"), c.height == 18);
        if (c.height == 18) { EXPECT_TRUE(f.hrule(45, 180, snow + 3, 3)); }
    }
}

TEST(PrintBuildingOutline, ShapeFactorsColumnRowAndEraWord) {
    const struct {
        bool entered;
        int kaisu;
        const char* text;
    } shapes[] = {
        {true, 0, "１階： 1.00"},
        {false, 0, "１階： 1.30"},
        {false, 2, "１階： 1.30　　　　２階： 1.10　　　　３階： 1.20"},
        {true, 1, "１階： 1.00　　　　２階： 1.10"},
    };
    // Check3[2] selects the entered factors instead of the calculated ones, and the row lists one
    // factor for each storey built. A calculated 1.05 is expected as 1.10, so formatting it
    // directly with two decimals would fail.
    for (const auto& c : shapes) {
        SurveyPage f;
        f.p->KaisuNO = static_cast<int16_t>(c.kaisu);
        f.p->survey.Check3[2] = c.entered;
        f.p->KeijoWarimasiNyuryoku = {1, 1.0, 1.1, 1.2};
        f.p->KeijoWarimasi = {0, 1.3, 1.05, 1.2};
        f.print(TatemonoGaiyoInsatu);
        EXPECT_EQ(valueOf(f, "形状割増係数"), c.text);
    }
    const struct {
        int koho;
        Cell size;
        bool row;
    } columns[] = {{2, Cell::str("12cm"), true}, {2, Cell::str("0"), false}, {2, Cell::str(""), false},
                   {2, Cell::str("abc"), false}, {1, Cell::str("15"), false}};
    // The leading number only decides whether the row appears; the text printed is the stored one,
    // unchanged, with the unit added. A column size has no effect unless the building is of the
    // traditional type, KohoNO 2.
    for (const auto& c : columns) {
        SurveyPage f;
        f.p->KohoNO = static_cast<int16_t>(c.koho);
        f.p->HokokusyoData[53] = c.size;
        f.print(TatemonoGaiyoInsatu);
        EXPECT_EQ(f.has("柱 仕 様"), c.row) << c.size.text();
        if (c.row) { EXPECT_EQ(valueOf(f, "柱 仕 様"), "主要な柱径 = 12cm cm 以上"); }
    }
    const struct {
        std::vector<int> eras;
        const char* text;
    } eras[] = {{{}, "5 年"}, {{287}, "昭和 5 年"}, {{286, 310}, "令和 5 年"}};
    // With no era chosen the year stands alone. When slots 286 and 310 are both set, the era of
    // 310 must win.
    for (const auto& c : eras) {
        SurveyPage f;
        for (int s : c.eras) f.p->HokokusyoData[std::size_t(s)] = Cell::boolean(true);
        f.p->HokokusyoData[11] = Cell::str("5");
        f.print(TatemonoGaiyoInsatu);
        EXPECT_EQ(valueOf(f, "竣 工 年"), c.text);
    }
}

// The joint row: one class text in the general method or with one storey; a line per storey from
// the top down, 4 mm apart, in the precise method; always in the proportional face.
TEST(PrintBuildingOutline, JointRowLinesByMethodAndStoreys) {
    const struct {
        int method, kaisu;
        std::vector<std::string> lines;
    } cases[] = {
        {1, 2, {"Ⅱ：羽子板ﾎﾞﾙﾄ、山形ﾌﾟﾚｰﾄVP、かど金物CP-T、CP-L、込み栓"}},
        {2, 0, {"Ⅱ：羽子板ﾎﾞﾙﾄ、山形ﾌﾟﾚｰﾄVP、かど金物CP-T、CP-L、込み栓"}},
        {2, 2, {"３階　Ⅳ：ほぞ差し、釘打ち、かすがい等", "２階　Ⅲ：ほぞ差し、釘打ち、かすがい等（構面の両端が、通し柱の場合）",
                "１階　Ⅱ：羽子板ﾎﾞﾙﾄ、山形ﾌﾟﾚｰﾄVP、かど金物CP-T、CP-L、込み栓"}},
    };
    for (const auto& c : cases) {
        SurveyPage f;
        f.settei.InsatuFont = "ＭＳ ゴシック";
        f.p->SindanHohoNO = static_cast<int16_t>(c.method);
        f.p->HituyoTairyokuHohoNO = 2;
        f.p->KaisuNO = static_cast<int16_t>(c.kaisu);
        // The four values differ so that a wrong index shows at once. The single-line cases must
        // print class Ⅱ, the value at index 1, and not the one at index 0.
        f.p->SetugoSiyoKai = {1, 2, 3, 4};
        f.print(TatemonoGaiyoInsatu);
        const double label = SurveyPage::mid(*f.text("接合部仕様"));
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const auto op = f.text(c.lines[i]);
            ASSERT_TRUE(op) << c.lines[i];
            EXPECT_NEAR(SurveyPage::mid(*op), label + 4.0 * double(i), 1e-9);
            // The proportional face follows from the chosen font: "ＭＳ ゴシック" turns into "ＭＳ Ｐゴシック".
            // The other font here makes sure that the name is derived and not fixed.
            EXPECT_EQ(op->fontName, "ＭＳ Ｐゴシック");
        }
        // The row grows with its lines, which keeps the next row clear of them: one line takes 6
        // mm, three take 6 + 2 × 4 = 14 mm.
        EXPECT_NEAR(SurveyPage::mid(*f.text("１階非木造割増")) - label, 6 + 4.0 * double(c.lines.size() - 1), 1e-9);
    }
}

// Floor areas: values end one space before the column edge; actual areas in brackets follow
// outside it; areas not considered in brackets when not replaced.
TEST(PrintBuildingOutline, FloorAreaValuesBracketsAndNotes) {
    SurveyPage f;
    f.p->SindanHohoNO = 2;
    f.p->HituyoTairyokuHohoNO = 1;
    f.p->KaisuNO = 1;
    f.p->UtiwakeHituyoMenseki = {0, 60, 40, 0};
    f.p->UtiwakeKoyaMenseki = {0, 5, 0, 0};
    // Gives the actual attic area for storey 1 only, so just that value gets a bracket and storey
    // 2 prints a plain "0.00 ".
    f.p->SijiJuryoData[18][1] = 6.2;
    f.p->UtiwakeKoryoNasiMenseki = {0, 0, 4, 0};
    f.print(TatemonoGaiyoInsatu);
    const auto koya = f.text("5.00 (6.20)");
    ASSERT_TRUE(koya);
    // At 9 points a half-width character is 4.5 points wide. The five characters of "5.00 " take
    // 22.5 points, or 7.9375 mm, so the text has to start at 67.0625 for the number to end at the
    // column edge and the bracket to lie outside.
    EXPECT_NEAR(SurveyPage::left(*koya) + 5 * 9 / 2.0 * 25.4 / 72, 75, 1e-9);  // "5.00 " ends at 75
    EXPECT_TRUE(f.has("0.00 "));                                                // storey 2: 0, no bracket
    EXPECT_TRUE(f.starting("※()内面積は"));
    const auto koryo = f.text("(4.00)");
    ASSERT_TRUE(koryo);
    EXPECT_NEAR(SurveyPage::right(*koryo), 120, 1e-9);
    EXPECT_FALSE(f.has("考慮無置換面積"));
    EXPECT_EQ(f.all("---- ").size(), 5u);  // balcony, overhang, porch of storey 2; void of storey 1; koryo storey 1
}

// A required strength of 0 below the area not considered gives the result 0.0000: the formula
// line prints and the ground table follows.
TEST(PrintBuildingOutline, ReplacementFormulaNeverEndsThePage) {
    const struct {
        double k1;
        const char* line;
    } cases[] = {
        {0.83, "　考慮無置換面積(吹抜等の開口部) ： 4.0000 * (1-0.64/0.83) = 0.9157"},
        {0, "　考慮無置換面積(吹抜等の開口部) ： 4.0000 * (1-0.64/0) = 0.0000"},
    };
    // The formula uses the second storey's area and both storeys' coefficients: 4 × (1 - 0.64 /
    // 0.83) = 0.9157. With a first coefficient of 0 the division has no usable result, yet the
    // line must still print, ending in 0.0000, and the rows below must follow.
    for (const auto& c : cases) {
        SurveyPage f;
        f.p->KaisuNO = 1;
        f.p->HituyoTairyokuHohoNO = 2;
        f.p->KoryoNasiKeisanChk = true;
        f.p->UtiwakeKoryoNasiMenseki = {0, 0, 4, 0};
        f.p->KoryoNasiTikanRitu = {0, 0, 4, 0};
        f.p->HituyoTairyokuKeisu = {0, c.k1, 0.64, 0};
        f.p->JibanSyubetuNO = 2;
        f.print(TatemonoGaiyoInsatu);
        EXPECT_TRUE(f.has(c.line)) << c.k1;
        EXPECT_TRUE(f.has("考慮無置換面積"));
        // The project's ground class is boxed, 0.5 mm beside and 0.3 mm above and below its name.
        const auto name = f.text("第 ３ 種 地 盤");
        ASSERT_TRUE(name);
        // Exactly one ground class may be boxed. JibanSyubetuNO counts from zero, so 2 marks the
        // third class.
        const auto boxes = f.s.ops(Kind::Box);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NEAR(boxes[0].x1 - 20, 9.5, 1e-9);
        EXPECT_NEAR(boxes[0].x2 - 20, SurveyPage::right(*name) + 0.5, 1e-9);
        EXPECT_NEAR(boxes[0].y2 - 15, SurveyPage::mid(*name) + 0.3 + name->heightMm / 2, 1e-9);
    }
}

TEST(PrintBuildingOutline, TallestFormsFitAboveThePageNumber) {
    SurveyPage f;
    tallest(*f.p);
    f.print(TatemonoGaiyoInsatu);
    EXPECT_NEAR(f.endY(), 269.5, 1e-9);
    // With three storeys there is one formula line for each lower storey, and each uses the storey
    // above it. Storey 1 takes the area 4 and 0.64/0.83; storey 2 takes the third storey's area,
    // which is 0, and 0.37/0.64.
    EXPECT_TRUE(f.has("　１階考慮無置換面積(吹抜等の開口部) ： 4.0000 * (1-0.64/0.83) = 0.9157"));
    EXPECT_TRUE(f.starting("　２階考慮無置換面積(吹抜等の開口部) ： 0.0000 * (1-0.37/0.64)"));

    SurveyPage k;
    tallest(*k.p);
    k.p->HokokusyoNO = 2;
    k.print(KenTatemonoGaiyoInsatu);
    EXPECT_NEAR(k.endY(), 275, 1e-9);
}

// The prefecture's form: ruled title, receipt row, half-width Z, no snow detail, a dash before
// every positive deduction, no brackets; layout A for the building-code strength with direct
// area entry.
TEST(PrintBuildingOutline, PrefectureFormDifferences) {
    SurveyPage f;
    f.p->HokokusyoNO = 2;
    f.p->KaisuNO = 1;
    f.p->SindanHohoNO = 2;
    f.p->HituyoTairyokuHohoNO = 1;
    f.p->UtiwakeFukinukeMenseki = {0, 0, 3.5, 0};
    f.p->UtiwakeKoyaMenseki = {0, 5, 0, 0};
    // Would add a bracket with the actual area on the ordinary form. Here it must have no effect:
    // the attic prints as "-5.00 " and the note about brackets stays away.
    f.p->SijiJuryoData[18][1] = 6.2;
    f.p->HokokusyoData[459] = Cell::str("6");
    f.print(KenTatemonoGaiyoInsatu);
    EXPECT_TRUE(f.has("□　建物概要　□"));
    EXPECT_TRUE(f.has("受付年度： 6"));
    EXPECT_TRUE(f.has("地域係数 Z"));
    EXPECT_FALSE(f.has("必要耐力の算定法"));
    EXPECT_FALSE(f.has("劣化低減係数"));
    EXPECT_FALSE(f.starting("屋根勾配"));
    EXPECT_TRUE(f.has("-3.50 "));
    EXPECT_TRUE(f.has("-5.00 "));
    EXPECT_TRUE(f.has("0.00 "));  // the porch of 0: no dash
    EXPECT_FALSE(f.starting("※()内面積は"));
    // The total row belongs to layout A, which needs HoseiYukaMensekiChk as well as the
    // building-code strength. The flag is not set on this page.
    EXPECT_FALSE(f.has("合計"));

    const struct {
        double bal1;
        bool corrected;
        double groundGap;
    } layoutA[] = {{0, false, 4}, {1.5, true, 10}};
    for (const auto& c : layoutA) {
        SurveyPage g;
        g.p->HokokusyoNO = 2;
        g.p->KaisuNO = 1;
        g.p->SindanHohoNO = 2;
        g.p->HituyoTairyokuHohoNO = 1;
        g.p->HoseiYukaMensekiChk = true;
        // Chosen so that rounding shows. The printed 50.00 and 30.00 add up to 80.00, while the
        // raw values would give 80.008 and print as 80.01. A balcony of 1.5 is deducted, which
        // makes 78.50.
        g.p->YukaMenseki = {0, 50.004, 30.004, 0};
        g.p->BalMensekiKei = {0, c.bal1, 0, 0};
        g.p->KajuMenseki[0] = {0, 40, 30, 0};
        g.p->KajuMenseki[2] = {0, 5, 0, 0};
        g.print(KenTatemonoGaiyoInsatu);
        EXPECT_TRUE(g.has("合計"));
        const auto plain = g.text("床面積 (㎡)");
        ASSERT_TRUE(plain);
        // The total is the sum of the printed values.
        EXPECT_TRUE(g.has(c.corrected ? "78.50" : "80.00"));
        EXPECT_EQ(g.has("補正床面積 (㎡)"), c.corrected);
        if (c.corrected) { EXPECT_TRUE(g.has("72.00")); }  // 40 + 0.4 × 5 + 30
        EXPECT_EQ(g.starting("※補正床面積は").has_value(), c.corrected);
        // The table closes 3 mm below the middle of its last row, and that is the corrected-area
        // row when there is one. The gap before the next heavy rule grows from 4 to 10 mm in that
        // case, which leaves room for the note.
        const double closing = SurveyPage::mid(c.corrected ? *g.text("補正床面積 (㎡)") : *plain) + 3;
        EXPECT_TRUE(g.hrule(0, 180, closing, 6));
        EXPECT_TRUE(g.hrule(0, 180, closing + c.groundGap, 6)) << c.bal1;
    }
}

// The floor-area table by storeys: the header names the storeys built, the balcony, overhang and
// void rows need a second storey, and all five column rules are drawn whatever the count.
TEST(PrintBuildingOutline, FloorAreaTableByStoreys) {
    const struct {
        int kaisu;
        std::vector<const char*> present, absent;
    } cases[] = {
        {0, {"１階", "小屋裏物置面積", "ポーチ面積"}, {"２階", "３階", "バルコニー面積", "オーバーハング面積", "吹抜面積"}},
        {1, {"１階", "２階", "バルコニー面積", "オーバーハング面積", "吹抜面積"}, {"３階"}},
        {2, {"１階", "２階", "３階", "吹抜面積"}, {}},
    };
    for (const auto& c : cases) {
        SurveyPage f;
        f.p->KaisuNO = static_cast<int16_t>(c.kaisu);
        // One distinct area per storey, so each number tells which columns were printed. The
        // values for storeys that are not built are present in the data and still must not appear.
        f.p->UtiwakeSindanMenseki = {0, 40, 30, 20};
        f.print(TatemonoGaiyoInsatu);
        for (const char* t : c.present) EXPECT_TRUE(f.has(t)) << c.kaisu << " " << t;
        for (const char* t : c.absent) EXPECT_FALSE(f.has(t)) << c.kaisu << " " << t;
        const auto sindan = f.text("診断床面積");
        ASSERT_TRUE(sindan);
        const double bottom = SurveyPage::mid(*sindan) + 3;
        const double header = SurveyPage::mid(*f.text("１階")) - 3;
        // Each rule has to be a single line from the top of the header to the bottom of the last
        // row. The columns are 45 mm wide, and those of storeys not built keep their rules
        // although they stay empty.
        for (double x : {0, 45, 90, 135, 180}) EXPECT_TRUE(f.lineBetween(x, header, x, bottom)) << c.kaisu << " " << x;
        EXPECT_EQ(f.has("20.00 "), c.kaisu == 2);
        EXPECT_EQ(f.has("30.00 "), c.kaisu >= 1);
    }
}
