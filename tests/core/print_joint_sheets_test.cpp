// The printed joint sheets on a recording printer: line choice and sheet split, reduced halves,
// the elevation window and its marks, the frame view's walk in the paper's style, the column
// tables, the joint list, the hardware plans, the joint specification page and the diagonal key
// page; and that printing leaves the joint window's grids and the frame view as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/vb.h"
#include "draw/bord_draw.h"
#include "draw/recording_surface.h"
#include "joints/jikugumi.h"
#include "joints/jikugumi_view.h"
#include "joints/kabe_syusyu.h"
#include "joints/nchi_kanamono.h"
#include "joints/setugo_grids.h"
#include "joints/setugo_zentai.h"
#include "joints_test_plan.h"
#include "print/page_frame.h"
#include "print/pages/joint_pages.h"
#include "print_plan_fixture.h"

namespace kenmora {
namespace {

using Kind = RecordingSurface::Kind;
using Op = RecordingSurface::Op;
// Pen colour expected of bands and columns when Check3 is ticked; with it unticked the same boxes
// are expected in black.
constexpr Rgb kAo{0, 0, 255};
// Fill expected for a marked column in black printing, where colour printing takes bord::iro(7).
constexpr Rgb kGrey{128, 128, 128};
// Shared by several unrelated fills: title bands, wall panels, through-column cells and discs.
// Tests that look for it therefore also check pen width or position to know which one they have
// found.
constexpr Rgb kLightGrey{192, 192, 192};

// Common fixture: a hand-built plan plus the objects a print section works with. The environment e
// is initialised from job, form, rs and msg, so it has to stay declared after them; members are
// initialised in declaration order, whatever the constructor says.
struct Sheets : testplan::Plan {
    InsatuJob job;
    ControlTable form{"insatu"};
    RecordingSurface rs;
    ScriptedMessages msg;
    InsatuEnv e{p, s, job, form, rs, msg};

    // Registers the check boxes and text boxes by name before a test sets them, and sets defaults
    // that tests override. KaisuNO 1 means two storeys here and 0 means one, so tests that need a
    // single column table set it to 0.
    Sheets() {
        for (const char* n : {"Check3", "Check4", "Check11", "Check13", "Check15", "Check接合"})
            form.add(n, ControlKind::Check);
        for (int k = 0; k <= 13; ++k) form.add(controlName("Check1", k), ControlKind::Check);
        for (int k = 0; k <= 10; ++k) form.add(controlName("Check7", k), ControlKind::Check);
        for (int k = 0; k <= 2; ++k) form.add(controlName("Text1", k), ControlKind::TextBox);
        form.add("Text2(0)", ControlKind::TextBox);
        p.KaisuNO = 1;
        p.SetugoKeisanUMU = 1;
        // The elevation's scale marks stand at twice this step, so 455 gives the 910, 1820 and
        // further numbers that the scale test looks for.
        p.GridKankaku = 455;
    }
    void tick(const std::string& name, bool on = true) { form[name].value = on; }
    // Adds a bearing wall with its multiplier and brace code and returns its record row, so that a
    // test can overwrite further columns, as the panel test does with the kind and the opening.
    int wall(double x1, double y1, double x2, double y2, int kai, double bairitu = 2, int brace = 0) {
        const int r = entity(kind::TairyokuKabe, x1, y1, x2, y2, kai);
        p.ZumenData(col::KabeBairitu, r) = Cell::dbl(bairitu);
        p.ZumenData(col::SujikaiHoko, r) = Cell::integer(int16_t(brace));
        // The direction code follows from the end points: 1 for equal y, 2 for equal x, 3 for
        // oblique. Equal y is tested first, so a wall of zero length gets 1.
        p.ZumenData(col::KabeHoko, r) = Cell::integer(int16_t(y1 == y2 ? 1 : x1 == x2 ? 2 : 3));
        return r;
    }
    // An axis line; `bearing` marks it as carrying a bearing wall.
    void jiku(int syubetu, double at, int no, bool bearing = true) {
        // The line must be added before the colour is written, because p.TorisinSu then serves as
        // the row of the line just added.
        axis(syubetu, at, no);
        // Colour 2 is what makes the section treat the line as bearing; 9 leaves it as a plain
        // axis that is skipped when printing and refused when typed.
        p.TorisinData(torisin::TorisinIro, p.TorisinSu) = Cell::integer(bearing ? 2 : 9);
        (syubetu == 1 ? p.TorisinSuX : p.TorisinSuY)++;
    }
    // The drawn strings in recording order, duplicates kept; the line-choice test compares this
    // order directly.
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const Op& o : rs.ops(Kind::Text)) t.push_back(o.text);
        return t;
    }
    // Compares whole strings, so looking for 910 does not count -910, and a title with a prefix or
    // suffix is not found.
    int countText(const std::string& t) const {
        const auto v = texts();
        return int(std::count(v.begin(), v.end(), t));
    }
    // Like countText, but returns copies of the operations for checks of position and font size.
    std::vector<Op> textOps(const std::string& t) const {
        std::vector<Op> out;
        for (const Op& o : rs.ops(Kind::Text))
            if (o.text == t) out.push_back(o);
        return out;
    }
};

// ---- line choice ----

TEST(JointSheets, LinesAreChosenByTheTypedNumberOrEveryBearingLine) {
    // A null message means that the titles must print and no message may appear; otherwise the
    // message must appear and no page at all. The typed 2 names an existing line without a bearing
    // wall and 7 one that does not exist, and both get the same refusal. Blanks around a typed 3
    // are ignored.
    struct Case {
        const char* typed;
        std::vector<std::string> titles;
        const char* message;
    } cases[] = {
        {"", {"Y 1 通 軸 組 図", "Y 3 通 軸 組 図"}, nullptr},
        {"3", {"Y 3 通 軸 組 図"}, nullptr},
        {" 3 ", {"Y 3 通 軸 組 図"}, nullptr},
        {"2", {}, "入力された Y2通り が、確認できません。\r\n\r\n変更してください。"},
        {"7", {}, "入力された Y7通り が、確認できません。\r\n\r\n変更してください。"},
    };
    // A fresh fixture per case keeps messages and pages of one case from being counted in the
    // next.
    for (const Case& c : cases) {
        Sheets f;
        f.p.display.m_hyoji_torisindeforut = true;
        f.jiku(2, 0, 1);
        f.jiku(2, 2730, 2, false);  // no bearing wall: skipped, and refused when typed
        f.jiku(2, 5460, 3);
        f.wall(0, 0, 1820, 0, 1);
        f.wall(0, 5460, 1820, 5460, 1);
        // Text1(0) belongs to section 1, which prints the Y-named lines; section 2 reads Text1(1)
        // and prints the X-named ones.
        f.form["Text1(0)"].text = c.typed;
        JikugumiInsatu(f.e, 1);
        std::vector<std::string> titles;
        for (const std::string& t : f.texts())
            if (t.find("通 軸 組 図") != std::string::npos) titles.push_back(t);
        // Vector equality checks the order and the absence of extra sheets as well as the titles
        // themselves.
        EXPECT_EQ(titles, c.titles) << c.typed;
        if (c.message) {
            ASSERT_EQ(f.msg.count(), 1u) << c.typed;
            EXPECT_EQ(f.msg.last().text, c.message);
            EXPECT_EQ(f.msg.last().title, "確認");
            EXPECT_EQ(f.msg.last().icon, MsgIcon::Information);
            EXPECT_TRUE(f.rs.pages().empty());
        } else {
            EXPECT_EQ(f.msg.count(), 0u) << c.typed;
        }
    }
}

// An empty choice with nothing to print is silent, unlike a typed number that cannot be found.
TEST(JointSheets, NoBearingLineOfTheFamilyPrintsNothingAndSaysNothing) {
    Sheets f;
    f.jiku(1, 0, 1, false);
    JikugumiInsatu(f.e, 2);
    EXPECT_TRUE(f.rs.pages().empty());
    EXPECT_EQ(f.msg.count(), 0u);
    // The Y-direction section's message names the X family.
    f.form["Text1(1)"].text = "1";
    // The first run left the message count at zero, so the single message counted next comes from
    // this run.
    JikugumiInsatu(f.e, 2);
    ASSERT_EQ(f.msg.count(), 1u);
    EXPECT_EQ(f.msg.last().text, "入力された X1通り が、確認できません。\r\n\r\n変更してください。");
}

// ---- sheet split and the table's width factor ----

TEST(JointSheets, LongLinesSplitAt25PostsAndTheTableScalesItsColumns) {
    // The expected factors fit 175 / (25 + 15 n) for n columns: 10 gives 175 / 175 = 1, 11 gives
    // 175 / 190 and 25 gives 175 / 400 = 0.4375. A line of 26 posts keeps the factor and column
    // count of 25 on its second sheet, although that sheet shows a single post.
    struct Case {
        int posts, sheets, lastSheetCodes;
        double f;
        int retu;
    } cases[] = {
        {10, 1, 10, 1, 10},
        {11, 1, 11, 175.0 / 190, 11},
        {25, 1, 25, 0.4375, 25},
        {26, 2, 1, 0.4375, 25},
        {50, 2, 25, 0.4375, 25},
        {55, 2, 25, 0.4375, 25},  // collected as 50
    };
    for (const Case& c : cases) {
        Sheets f;
        f.p.KaisuNO = 0;
        f.p.display.m_hyoji_torisindeforut = true;
        f.jiku(2, 0, 1);
        // Walls laid end to end share their posts, so n - 1 walls give n posts; for 11 posts the
        // loop lays 10 walls.
        for (int k = 0; k + 1 < c.posts; ++k) f.wall(910.0 * k, 0, 910.0 * (k + 1), 0, 1);
        JikugumiInsatu(f.e, 1);
        EXPECT_EQ(f.countText("Y 1 通 軸 組 図"), c.sheets) << c.posts;
        EXPECT_EQ(int(f.rs.pages().size()), c.sheets) << c.posts;
        int codes = 0;
        // Hardware codes such as (い) begin with a half-width bracket. With one storey there is one
        // table, so a post contributes one such text and the count equals the posts on the last
        // sheet.
        for (const Op& o : f.rs.pages().back().ops)
            if (o.kind == Kind::Text && o.text.rfind("(", 0) == 0) ++codes;
        EXPECT_EQ(codes, c.lastSheetCodes) << c.posts;
        // The factor and column count are read from the job after printing, so they are the values
        // left by the last table drawn.
        EXPECT_NEAR(f.job.NchiHyoBairitu, c.f, 1e-12) << c.posts;
        EXPECT_EQ(f.job.NchiHyoRetuSu, c.retu) << c.posts;
        EXPECT_EQ(f.job.NchiHyoSaigo, -1);
    }
}

// ---- reduced printing ----

TEST(JointSheets, ReducedPrintingPutsTwoSheetsOnAPage) {
    // Three lines give three half sheets: two on the first page and one on the second. That is why
    // two page headers are expected but three table headings.
    Sheets f;
    f.p.KaisuNO = 0;
    f.p.display.m_hyoji_torisindeforut = true;
    f.job.SyukusyoInsatu = 1;
    f.tick("Check15");
    // The lines lie 2730 mm apart, with one wall on each, so all three count as bearing lines.
    for (int no = 1; no <= 3; ++no) {
        f.jiku(2, 2730.0 * (no - 1), no);
        f.wall(0, 2730.0 * (no - 1), 1820, 2730.0 * (no - 1), 1);
    }
    JikugumiInsatu(f.e, 1);
    ASSERT_EQ(f.rs.pages().size(), 2u);
    EXPECT_EQ(f.job.PageCount, 2);  // the lower half has no frame and no number
    EXPECT_EQ(f.countText(headerLine2(f.p)), 2);
    const auto t1 = f.textOps("Y 1 通 軸 組 図"), t2 = f.textOps("Y 2 通 軸 組 図");
    ASSERT_EQ(t1.size(), 1u);
    ASSERT_EQ(t2.size(), 1u);
    // The halves start at 22 mm and 157 mm, and their difference of 135 mm must carry over
    // unchanged to the titles.
    EXPECT_NEAR(t2[0].v1 - t1[0].v1, 135, 1e-9);
    EXPECT_DOUBLE_EQ(t1[0].fontSize, 12);
    // Reduced titles stand without their grey band.
    for (const Op& o : f.rs.ops(Kind::FilledBox)) EXPECT_FALSE(o.color == kLightGrey && o.width == 10);
    // The upper table stands 60 mm below its origin (22 mm), the lower half's at 157 mm.
    const auto heads = f.textOps("１階柱軸力");
    ASSERT_EQ(heads.size(), 3u);
    // v1 plus half the text height gives the vertical centre of the heading, so the check does not
    // depend on the font size. The expected centres are 82 mm and 217 mm; the third sheet is back
    // at 82 mm because it opens a new page.
    EXPECT_NEAR(heads[0].v1 + heads[0].heightMm / 2, 22 + 60, 1e-9);
    EXPECT_NEAR(heads[1].v1 + heads[1].heightMm / 2, 157 + 60, 1e-9);
    EXPECT_NEAR(heads[2].v1 + heads[2].heightMm / 2, 22 + 60, 1e-9);
    // At most 10 posts: the half-width table from 60 mm.
    EXPECT_DOUBLE_EQ(f.job.PrinLeft, 60);
}

// ---- window, scale marks and origin labels ----

TEST(JointSheets, TheElevationWindowFollowsTheStoreyOneExtents) {
    // The expected widths fit the extent cut to whole thousands plus 2000, with a floor of 10000:
    // 8999 gives 8000 + 2000, 9000 gives 9000 + 2000, and 5000 would give 7000 but is raised to
    // 10000. The factor is W / 10000, doubled when reduced, so 12500 gives 1.4 or 2.8.
    struct Case {
        double extent;
        bool reduced;
        double W, f;
    } cases[] = {
        {8999, false, 10000, 1}, {9000, false, 11000, 1.1}, {-9500, false, 11000, 1.1},
        {12500, false, 14000, 1.4}, {12500, true, 14000, 2.8}, {5000, true, 10000, 2},
    };
    for (const Case& c : cases) {
        // A bare project is enough, since the window is worked out from the extents of storey 1.
        // The other three stay at ±1000 so that the varied one decides, and -9500 shows that its
        // size counts, not its sign.
        Project p;
        p.HeimenMinX[1] = -1000;
        p.HeimenMaxX[1] = 1000;
        p.HeimenMinY[1] = -1000;
        p.HeimenMaxY[1] = c.extent;
        const JikugumiMado m = jikugumiMado(p, c.reduced);
        EXPECT_DOUBLE_EQ(m.W, c.W) << c.extent;
        EXPECT_DOUBLE_EQ(m.f, c.f) << c.extent;
    }
}

// The horizontal origin label follows the family of the line: X0 under a Y-named line, Y0 under an
// X-named one.
TEST(JointSheets, ScaleMarksEveryTwoGridStepsAndLevelsByStoreys) {
    Sheets f;
    f.p.display.m_hyoji_torisindeforut = true;
    f.jiku(2, 0, 1);
    f.wall(0, 0, 1820, 0, 1);
    JikugumiInsatu(f.e, 1);
    for (const char* t : {"910", "-910", "1820", "9100", "-9100", "X0", "Z0", "1FL", "2FL", "RFL"})
        EXPECT_EQ(f.countText(t), 1) << t;
    // Single grid steps carry no number: 455 is one step and 9555 is twenty-one. 10010 would be
    // the next double step after 9100, but it lies outside the window of 10000.
    for (const char* t : {"455", "-455", "9555", "10010"}) EXPECT_EQ(f.countText(t), 0) << t;
    // Level line of storey 2 in a two-storey project, dash-dot.
    int levels = 0;
    for (const Op& o : f.rs.ops(Kind::Line))
        if (o.style == LineStyle::DashDot && o.y1 == 6300 && o.y2 == 6300) ++levels;
    // Exactly one, so that a line drawn twice, or once for each storey, fails too.
    EXPECT_EQ(levels, 1);

    // With one storey the roof label takes the place of 2FL. The wall runs along y, because
    // section 2 prints the lines of constant x.
    Sheets y;
    y.p.KaisuNO = 0;
    y.jiku(1, 0, 1);
    y.wall(0, 0, 0, 1820, 1);
    JikugumiInsatu(y.e, 2);
    EXPECT_EQ(y.countText("Y0"), 1);
    EXPECT_EQ(y.countText("2FL"), 0);
    EXPECT_EQ(y.countText("RFL"), 1);
}

// The frame sheet of a house 9.1 m wide: the scale's numbers under the elevation never touch one
// another, as the plan's do not.
TEST(JointSheets, ScaleNumbersOfAWideHouseStandApart) {
    // Both scales are tried because the reduced one doubles the window factor, which brings the
    // marks closer together on paper.
    for (bool reduced : {false, true}) {
        Sheets f;
        f.p.HeimenMinX[1] = 0;
        f.p.HeimenMaxX[1] = 9100;
        f.p.HeimenMinY[1] = 0;
        f.p.HeimenMaxY[1] = 7280;
        f.job.SyukusyoInsatu = reduced ? 1 : 0;
        f.jiku(2, 0, 1);
        f.wall(0, 0, 9100, 0, 1);
        JikugumiInsatu(f.e, 1);
        ASSERT_EQ(f.countText("X0"), 1);
        // The scale's texts: those along its line, a quarter of the window below the ground.
        const double line = -f.job.HeimenHanTaka / 4;
        std::vector<Op> scale;
        for (const Op& o : f.rs.ops(Kind::Text))
            if (std::fabs(o.y1 - line) < f.job.HeimenHanTaka / 20) scale.push_back(o);
        // Guards the next check: if the scale were missing or stood elsewhere, an empty list would
        // have no touching texts and would pass.
        EXPECT_GT(scale.size(), 10u);
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the texts that touch.
        EXPECT_EQ(testing::touchingTexts(scale), std::vector<std::string>{}) << reduced;
    }
}

// ---- the walk of the line in the paper's style ----

TEST(JointSheets, BandsAndColumnsTakeThePaperPenInColourAndBlack) {
    // Heights of the single storey: sill 400 to 500, columns 500 to 3000, beam 3000 to 3300.
    // Columns are 100 wide, so sill and beam reach 50 past the beam's ends at 0 and 3640.
    for (bool colour : {true, false}) {
        Sheets f;
        f.p.KaisuNO = 0;
        f.tick("Check3", colour);
        f.jiku(2, 0, 1);
        f.beam(3640, 0, 0, 0, 1);  // stored reversed
        f.wall(0, 0, 1820, 0, 1, 2, 0);
        f.mark(1820, 0, 1);
        JikugumiInsatu(f.e, 1);
        int sill = 0, beam = 0, columns = 0, marks = 0;
        for (const Op& o : f.rs.ops(Kind::Box)) {
            // The coordinates pick the box, and only then do pen and colour decide whether it
            // counts. A box in the right place with the wrong pen therefore shows up as a count of
            // 0.
            if (o.x1 == -50 && o.x2 == 3690 && o.y1 == 400 && o.y2 == 500) sill += o.width == 3 && o.color == (colour ? kAo : kBlack);
            if (o.x1 == -50 && o.x2 == 3690 && o.y1 == 3000 && o.y2 == 3300) beam += o.width == 3 && o.color == (colour ? kAo : kBlack);
            if (o.y1 == 500 && o.y2 == 3000 && o.x2 - o.x1 == 100) columns += o.width == 3 && o.color == (colour ? kAo : kBlack);
        }
        // The marked column at 1820 has its left face at 1770, which tells its fill apart from
        // other filled boxes.
        for (const Op& o : f.rs.ops(Kind::FilledBox))
            if (o.x1 == 1770 && o.y1 == 500 && o.y2 == 3000) marks += o.color == (colour ? bord::iro(7) : kGrey);
        EXPECT_EQ(sill, 1) << colour;
        EXPECT_EQ(beam, 1) << colour;
        // The wall's two ends, 0 and 1820, account for the two columns; the end of the beam at
        // 3640 adds none.
        EXPECT_EQ(columns, 2) << colour;
        EXPECT_EQ(marks, 1) << colour;
    }
}

// A panel needs enough length, the bearing kind, no opening and a multiplier above zero. Without a
// panel the multiplier, the braces and the brace label must be missing as well, even though most
// of the refused cases carry a brace code.
TEST(JointSheets, PanelsByLengthOpeningKindMultiplierAndBrace) {
    struct Case {
        const char* what;
        double length;
        int kindCode;
        double bairitu;
        int brace;
        double kaiko;
        bool panel;
        int braceLines;
        const char* label;
    } cases[] = {
        {"899 counts", 899.9, kind::TairyokuKabe, 2.37, 0, 0, true, 0, nullptr},
        {"898 does not", 898.9, kind::TairyokuKabe, 2.37, 1, 0, false, 0, nullptr},
        {"opening", 1820, kind::TairyokuKabe, 2.37, 1, 1, false, 0, nullptr},
        {"second kind", 1820, kind::JunKabe, 2.37, 1, 0, false, 0, nullptr},
        {"multiplier 0", 1820, kind::TairyokuKabe, 0, 3, 0, false, 0, nullptr},
        {"brace 1", 1820, kind::TairyokuKabe, 2.37, 1, 0, true, 1, "30*90"},
        {"brace 3", 1820, kind::TairyokuKabe, 2.37, 3, 0, true, 2, "30*90"},
        {"brace 5", 1820, kind::TairyokuKabe, 2.37, 5, 0, true, 1, "45*90"},
        {"brace 9", 1820, kind::TairyokuKabe, 2.37, 9, 0, true, 2, "90*90"},
    };
    for (const Case& c : cases) {
        Sheets f;
        f.p.KaisuNO = 0;
        f.jiku(2, 0, 1);
        // The helper writes the bearing kind and no opening, so both columns are overwritten
        // afterwards through the returned row.
        const int r = f.wall(0, 0, c.length, 0, 1, c.bairitu, c.brace);
        f.p.ZumenData(col::ZumenSyubetu, r) = Cell::integer(int16_t(c.kindCode));
        f.p.ZumenData(col::KabeKaiko, r) = Cell::dbl(c.kaiko);
        JikugumiInsatu(f.e, 1);
        int grey = 0;
        // The panel is inset by 50 from the column face at x = 50 and from the band of 500 to
        // 3000, hence the corner at 100 and the heights 550 and 2950.
        for (const Op& o : f.rs.ops(Kind::FilledBox))
            if (o.color == kLightGrey && o.x1 == 100 && o.y1 == 550 && o.y2 == 2950) ++grey;
        EXPECT_EQ(grey, c.panel ? 1 : 0) << c.what;
        int multipliers = 0;  // in the elevation, not the tables' A row
        // The tables print the same number, so the height decides: above 1000 in drawing
        // coordinates the text belongs to the elevation.
        for (const Op& o : f.textOps(vb::Format(c.bairitu, "0.00"))) multipliers += o.y1 > 1000;
        EXPECT_EQ(multipliers, c.panel ? 1 : 0) << c.what;
        // Brace lines from column face to column face over the whole band, pen 2.
        const double r50 = c.length - 50;
        int braces = 0;
        // Both slopes are accepted, so codes 3 and 9 give two crossing lines while 1 and 5 give
        // one, whichever way it leans.
        for (const Op& o : f.rs.ops(Kind::Line))
            if (o.width == 2 && o.x1 == 50 && std::fabs(o.x2 - r50) < 1e-9 &&
                ((o.y1 == 500 && o.y2 == 3000) || (o.y1 == 3000 && o.y2 == 500)))
                ++braces;
        EXPECT_EQ(braces, c.braceLines) << c.what;
        // Checks all three labels in each case, so a wrong size printed next to the right one is
        // caught too.
        for (const char* label : {"30*90", "45*90", "90*90"})
            EXPECT_EQ(f.countText(label), c.label && std::string(c.label) == label ? 1 : 0) << c.what;
    }
}

// A bar joins neighbouring storeys that have a wall at the column and breaks where one lacks it.
// It starts at 500 on storey 1 and at 3000 or 6000 higher up, and ends 300 above the next floor
// line if a storey follows, otherwise at the top. Storeys 1 and 3 of three thus give 500 to 3300
// and 6000 to 9000. A single-storey house has no bars.
TEST(JointSheets, ThroughColumnBarsFollowTheCarriedStoreys) {
    struct Case {
        int KaisuNO;
        bool s1, s2, s3;
        std::vector<std::pair<double, double>> bars;
    } cases[] = {
        {1, true, true, false, {{500, 6000}}},
        {1, false, true, false, {{3000, 6000}}},
        {1, true, false, false, {{500, 3300}}},
        {0, true, false, false, {}},
        {2, true, false, true, {{500, 3300}, {6000, 9000}}},
        {2, true, true, true, {{500, 9000}}},
    };
    for (const Case& c : cases) {
        Sheets f;
        f.p.KaisuNO = int16_t(c.KaisuNO);
        f.jiku(2, 0, 1);
        f.entity(kind::ToshiHasira, 0, 0, 0, 0, 1);
        if (c.s1) f.wall(0, 0, 1820, 0, 1);
        if (c.s2) f.wall(0, 0, 1820, 0, 2);
        if (c.s3) f.wall(0, 0, 1820, 0, 3);
        // Keeps a wall on storey 1 in every case, including the one where the through column has
        // none there. It stands far enough away that its columns fall outside the -50 to 50 filter
        // below.
        f.wall(3640, 0, 5460, 0, 1);
        JikugumiInsatu(f.e, 1);
        std::vector<std::pair<double, double>> bars;
        for (const Op& o : f.rs.ops(Kind::FilledBox))
            if (o.x1 == -50 && o.x2 == 50) bars.push_back({o.y1, o.y2});
        EXPECT_EQ(bars, c.bars) << c.KaisuNO << c.s1 << c.s2 << c.s3;
    }
}

// A free name wins when its display is on. Otherwise style 0, or the default display whatever the
// style in these cases, gives the family letter and number, and style 3 the bare number; style 1
// falls to the bare number at 49.
TEST(JointSheets, CrossingNamesByDisplayAndStyle) {
    struct Case {
        bool nini, deforut;
        int style;
        int no;
        const char* expected;
    } cases[] = {
        {false, false, 0, 3, "X3"},   {false, true, 1, 3, "X3"},   {false, false, 3, 3, "3"},
        {false, false, 1, 49, "49"},  {true, false, 0, 3, "東"},
    };
    for (const Case& c : cases) {
        Sheets f;
        f.p.KaisuNO = 0;
        f.p.display.m_hyoji_torisin_nini = c.nini;
        f.p.display.m_hyoji_torisindeforut = c.deforut;
        f.p.XJikumeiSyubetu = int16_t(c.style);
        f.jiku(2, 0, 1);
        // The crossing line carries no bearing wall and must still be named under the elevation.
        f.jiku(1, 910, c.no, false);
        // Written in each case, so the cases without free names also prove that a stored name
        // stays hidden.
        f.p.TorisinData(torisin::TorisinNiniMei, f.p.TorisinSu) = Cell::str("東");
        f.wall(0, 0, 1820, 0, 1);
        JikugumiInsatu(f.e, 1);
        // A bare number may also occur among other texts, so the check below takes the first match
        // in drawing order.
        const auto ops = f.textOps(c.expected);
        ASSERT_FALSE(ops.empty()) << c.expected;
        // Centred on the line + 30, hanging from 200 below the ground line, 8 pt at f = 1.
        const Op& o = ops.front();
        EXPECT_DOUBLE_EQ(o.fontSize, 8) << c.expected;
        EXPECT_DOUBLE_EQ(o.y1, -200) << c.expected;
    }
}

// With equal ends the diagonal has no length and no direction. The sheet must still come out, with
// X taken as the horizontal axis, and without raising the error flag.
TEST(JointSheets, ADiagonalWhoseEndsCoincideStillGetsFrameNamesAndAnEmptyTable) {
    Sheets f;
    f.p.KaisuNO = 1;
    f.jiku(1, 0, 1);
    f.diagonal(3, 2000, 1000, 2000, 1000);
    f.wall(0, 0, 1820, 0, 1);
    EXPECT_NO_THROW(NanameJikugumiInsatu(f.e));
    EXPECT_EQ(f.countText("斜 1 通 軸 組 図"), 1);
    EXPECT_EQ(f.countText("X0"), 1);
    EXPECT_EQ(f.countText("X1"), 1);
    EXPECT_EQ(f.countText("１階柱軸力"), 1);
    EXPECT_EQ(f.countText("２階柱軸力"), 0);
    EXPECT_FALSE(f.job.InsatuErrorFlag);
}

// With two diagonals in the plan, 0 and 3 lie just outside the valid numbers 1 and 2 on either
// side.
TEST(JointSheets, DiagonalNumbersOutsideTheTableAreRefused) {
    for (const char* typed : {"0", "3"}) {
        Sheets f;
        f.diagonal(3, 0, 0, 3640, 1820);
        f.diagonal(4, 0, 0, 1820, 3640);
        f.form["Text1(2)"].text = typed;
        NanameJikugumiInsatu(f.e);
        ASSERT_EQ(f.msg.count(), 1u);
        EXPECT_EQ(f.msg.last().text, std::string("入力された 斜") + typed + "通り が、確認できません。\r\n\r\n変更してください。");
    }
    Sheets f;
    f.diagonal(3, 0, 0, 3640, 1820);
    f.diagonal(4, 0, 0, 1820, 3640);
    // With nothing typed both diagonals print. The origin label follows the longer run: 3640 by
    // 1820 is measured along X, 1820 by 3640 along Y.
    NanameJikugumiInsatu(f.e);
    EXPECT_EQ(f.countText("斜 1 通 軸 組 図") + f.countText("斜 2 通 軸 組 図"), 2);
    EXPECT_EQ(f.countText("X0"), 1);  // flatter
    EXPECT_EQ(f.countText("Y0"), 1);  // steeper
}

// ---- column tables ----

TEST(JointSheets, TablesByStoreysSnowAndJointSpecification) {
    // The second table appears as soon as storey 2 holds a beam, even without a wall there. The
    // snow rows stand once in each of the two tables, hence 2, while the specification legend
    // prints once however many tables there are.
    struct Case {
        const char* what;
        bool beam2, wall2, snow, setugo;
        int upperTitles2, lowerTitles, legends;
    } cases[] = {
        {"one storey", false, false, false, false, 0, 1, 0},
        {"storey-2 beam makes two", true, false, false, false, 1, 1, 0},
        {"two storeys", false, true, false, false, 1, 1, 0},
        {"two storeys, specification", false, true, false, true, 1, 1, 1},
        {"one storey, specification", false, false, false, true, 0, 1, 1},
        {"snow", false, true, true, false, 1, 1, 0},
    };
    for (const Case& c : cases) {
        Sheets f;
        f.tick("Check接合", c.setugo);
        if (c.snow) f.p.SekisetuTiikiNO = kTasetuKuiki;
        f.jiku(2, 0, 1);
        f.jiku(1, 0, 1, false);
        // The floor reaches 910 past the wall on every side, so that the columns have an area to
        // carry.
        f.floor(-910, -910, 2730, 910, 1);
        if (c.wall2) f.floor(-910, -910, 2730, 910, 2);
        f.wall(0, 0, 1820, 0, 1);
        if (c.wall2) f.wall(0, 0, 1820, 0, 2);
        f.mark(0, 0, 1);
        f.mark(0, 0, 2);
        if (c.beam2) f.beam(0, 0, 1820, 0, 2);
        JikugumiInsatu(f.e, 1);
        EXPECT_EQ(f.countText("２階柱軸力"), c.upperTitles2) << c.what;
        EXPECT_EQ(f.countText("１階柱軸力"), c.lowerTitles) << c.what;
        EXPECT_EQ(f.countText("N1 + N2"), c.upperTitles2) << c.what;
        EXPECT_EQ(f.countText("柱ズレ補正"), c.upperTitles2) << c.what;
        EXPECT_EQ(f.countText("Ⅱ・Ⅲ・Ⅳ：接合部仕様　　　●：接合部仕様不明"), c.legends) << c.what;
        EXPECT_EQ(f.countText("L 積雪"), c.snow ? 2 : 0) << c.what;
        EXPECT_EQ(f.countText("Σ N"), c.snow ? 2 : 0) << c.what;
        // With two tables the label looked for is A2, with a single table A1.
        EXPECT_EQ(f.countText(c.upperTitles2 ? "A2" : "A1"), 1) << c.what;
        // The end post at x = 0 is taken as a corner post.
        EXPECT_GE(f.countText("出隅柱"), 1) << c.what;
    }
}

// With the display on, the results fit the lower of the two ratings with zero counting as absent:
// 2 and 4 give Ⅱ, 4 and 0 give Ⅳ, and two zeros give the unknown sign. A lower rating of 1 keeps
// the hardware code. The capacity is shown just where that code is, and with the display off the
// ratings have no effect.
TEST(JointSheets, CapacityAndCodeCellsUnderTheJointSpecificationDisplay) {
    struct Case {
        double a, b;
        bool setugo;
        const char* code;
        bool capacity;
    } cases[] = {
        {1, 0, false, "(い)", true}, {2, 3, false, "(い)", true}, {1, 2, true, "(い)", true},
        {2, 4, true, "Ⅱ", false},    {3, 4, true, "Ⅲ", false},     {4, 0, true, "Ⅳ", false},
        {0, 0, true, "●", false},
    };
    for (const Case& c : cases) {
        // One hand-filled row replaces a whole printing run, since both functions read nothing but
        // the table, the row and the display setting.
        CellTable t(nchi::kFields, nchi::kRows);
        t(nchi::NchiSetugoSiyoA, 1) = Cell::dbl(c.a);
        t(nchi::NchiSetugoSiyoB, 1) = Cell::dbl(c.b);
        t(nchi::KanamonoFugo, 1) = Cell::str("(い)");
        t(nchi::SetugoTairyoku, 1) = Cell::dbl(3.4);
        EXPECT_EQ(nchiHyoFugoMoji(t, 1, c.setugo), c.code);
        EXPECT_EQ(nchiHyoTairyokuMoji(t, 1, c.setugo), c.capacity ? "3.4 " : "");
    }
}

// ---- joint list and hardware plans ----

struct Building : Sheets {
    // n X positions along y = 0 and y = 3640 on storey 1, walls between them.
    // ny > 2: walls on x = 0 add Y positions between the two lines.
    explicit Building(int nx, int kaisu = 1, int ny = 2) {
        // The walls on y = 0 are stronger and braced, those on y = 3640 plain, so the columns do
        // not all get the same result. A two-storey building also gets a wall above the first 1820
        // mm of y = 0.
        p.KaisuNO = int16_t(kaisu);
        jiku(2, 0, 1);
        jiku(2, 3640, 2);
        for (int k = 0; k + 1 < nx; ++k) {
            wall(910.0 * k, 0, 910.0 * (k + 1), 0, 1, 4, 7);
            wall(910.0 * k, 3640, 910.0 * (k + 1), 3640, 1);
        }
        if (ny > 2) jiku(1, 0, 1);
        // ny - 1 walls divide the 3640 mm evenly, so ny counts both outer lines: 11 gives walls of
        // 364 mm. With the default of 2 nothing is added.
        for (int k = 0; ny > 2 && k + 1 < ny; ++k) wall(0, 3640.0 * k / (ny - 1), 0, 3640.0 * (k + 1) / (ny - 1), 1);
        if (kaisu) wall(0, 0, 1820, 0, 2, 5, 9);
    }
};

// Thirty X positions make a block of 25 and one of 5. With 2 rows both fit on one page, with 11
// they do not; 25 by 11 shows that the rows alone do not force a second page.
TEST(JointList, BlocksOf25PositionsShareAPageWhenTheyFit) {
    struct Case {
        int nx, ny;
        int pagesPerStorey;
    } cases[] = {{10, 2, 1}, {25, 2, 1}, {30, 2, 1}, {30, 11, 2}, {25, 11, 1}};
    for (const Case& c : cases) {
        Building f(c.nx, 0, c.ny);
        f.tick("Check7(3)");
        f.tick("Check7(4)");
        SetugoKanamonoInsatu(f.e);
        EXPECT_EQ(int(f.rs.pages().size()), c.pagesPerStorey) << c.nx;
        EXPECT_EQ(f.countText("接 合 部 一 覧 表"), c.pagesPerStorey) << c.nx;
        EXPECT_FALSE(f.job.InsatuErrorFlag);
        // The second block's page repeats the header lines; a shared page does not.
        EXPECT_EQ(f.countText("１　階　柱　　　　上段：表三の符号　　下段：柱Ｎ値"), c.pagesPerStorey) << c.nx << " " << c.ny;
    }
}

// The legend names what the building contains, so its wording changes with corner marks and
// through columns, and without either there is none.
TEST(JointList, MarksLegendByCornerAndThroughColumns) {
    struct Case {
        bool desumi, toshi;
        int kaisu;
        const char* legend;
    } cases[] = {
        {true, true, 1, "　　　　　　　　　通し柱：グレー色　　出隅柱：２重枠　　×：ホールダウン金物"},
        {true, true, 0, "　　　　　　　　　出隅柱：２重枠　　　×：ホールダウン金物"},
        {true, false, 1, "　　　　　　　　　出隅柱：２重枠　　　×：ホールダウン金物"},
        {false, true, 0, "　　　　　　　　　通し柱：グレー色　　×：ホールダウン金物"},
        {false, false, 1, nullptr},
    };
    for (const Case& c : cases) {
        Building f(4, c.kaisu);
        if (c.desumi) f.mark(0, 0, 1);
        if (c.toshi) f.entity(kind::ToshiHasira, 0, 0, 0, 0, 1);
        f.tick("Check7(4)");
        SetugoKanamonoInsatu(f.e);
        // Counted by the phrase the variants share, so an unexpected wording is noticed here
        // before the exact text is compared. One legend is due for each storey, hence 1 + kaisu.
        int legends = 0;
        for (const std::string& t : f.texts()) legends += t.find("×：ホールダウン金物") != std::string::npos;
        EXPECT_EQ(legends, c.legend ? 1 + c.kaisu : 0) << c.desumi << c.toshi << c.kaisu;
        if (c.legend) { EXPECT_EQ(f.countText(c.legend), 1 + c.kaisu); }
        // Grey through-column cells only in a two-storey building.
        int grey = 0;
        // The pen of 3 tells these cells apart from other light grey fills.
        for (const Op& o : f.rs.ops(Kind::FilledBox)) grey += o.color == kLightGrey && o.width == 3;
        EXPECT_EQ(grey > 0, c.toshi && c.kaisu == 1) << c.desumi << c.toshi << c.kaisu;
    }
}

TEST(JointList, AColumnBeyondClass9PrintsQuestionMarks) {
    Building f(4, 1);
    // A multiplier of 15 with brace code 9 on the upper storey drives the column values past the
    // last class that has its own hardware.
    f.wall(1820, 0, 2730, 0, 2, 15, 9);
    f.tick("Check7(4)");
    f.tick("Check7(5)");
    SetugoKanamonoInsatu(f.e);
    EXPECT_GE(f.countText("???"), 2);  // list and plan
}

// Up to 22 rows keep their 10 mm. Beyond that they share 220 mm: 50 rows get r = 220 / 500 = 0.44,
// or 4.4 mm each. Both cases come to 226 mm with the header, so the table stops growing at 22.
TEST(JointList, RowsShrinkBeyond22YPositions) {
    for (int ny : {22, 50}) {
        Sheets f;
        f.p.KaisuNO = 0;
        f.jiku(1, 0, 1);
        for (int k = 0; k + 1 < ny; ++k) f.wall(0, 400.0 * k, 0, 400.0 * (k + 1), 1, 2);
        f.tick("Check7(4)");
        SetugoKanamonoInsatu(f.e);
        // The table rules: header row 6 mm, then ny rows of 10·r mm.
        std::vector<double> ys;
        // Pen and length together single out the rules that span the table; the shorter lines
        // inside it are left out.
        for (const Op& o : f.rs.ops(Kind::Line))
            if (o.width == 3 && o.x2 - o.x1 > 164) ys.push_back(o.y1);
        // Must stop the test here, since front and back below need a filled list.
        ASSERT_GE(ys.size(), 3u);
        std::sort(ys.begin(), ys.end());
        const double r = ny <= 22 ? 1 : 220.0 / (10 * ny);
        EXPECT_NEAR(ys.back() - ys.front(), 6 + 10 * r * ny, 1e-9) << ny;
    }
}

// Class flag 0 covers values above 1.6 up to and including 1.8, as 1.6 and 1.81 both fail. On
// storey 1 the second value can also earn the mark, but not when code1 is false. On storey 2 the
// second value decides: 2.0 as the first value gives nothing, and 6.0 as the second falls under
// flag 5.
TEST(JointList, HoldDownByClassAndStorey) {
    struct Case {
        int kai;
        double n1, n2;
        bool code1;
        int flag;  // the one class flagged
        bool mark;
    } cases[] = {
        {1, 1.6, 0, true, 0, false}, {1, 1.61, 0, true, 0, true}, {1, 1.8, 0, true, 0, true},
        {1, 1.81, 0, true, 0, false}, {1, 0, 2.0, true, 1, true},  {1, 0, 2.0, false, 1, false},
        {2, 2.0, 0, true, 1, false},  {2, 0, 6.0, true, 5, true},  {2, 0, 3.0, true, 1, false},
    };
    for (const Case& c : cases) {
        Project p;
        // Switches every class off first, so a mark can come from the one flag under test and not
        // from a default.
        p.HDhyojiFlag = {0, 0, 0, 0, 0, 0};
        p.HDhyojiFlag[std::size_t(c.flag)] = 1;
        EXPECT_EQ(holdDown(p, c.kai, c.n1, c.n2, c.code1), c.mark) << c.kai << " " << c.n1 << " " << c.n2;
    }
}

TEST(JointList, GridNValuesAreCutByTheEnginesRule) {
    struct Case {
        const char* cell;
        double n;
    } cases[] = {{"1.15", 1.15}, {"0.29", 0.29}, {"2.3", 2.3}, {"4.6", 4.6}, {"1.159", 1.15}, {"", 0}, {"-0.151", -0.16}};
    // Values are cut downwards to hundredths: 1.159 gives 1.15 and -0.151 gives -0.16. The first
    // four cells guard against binary error: 1.15 * 100 is slightly below 115 in double, so a
    // plain cut would give 1.14. An empty cell counts as 0.
    for (const Case& c : cases) EXPECT_EQ(vb::Format(itiranN(c.cell), "0.00"), vb::Format(c.n, "0.00")) << c.cell;
}

TEST(JointList, CellTextsClass10AndTheSpecificationDisplay) {
    // One storey, so the plan and its note about unmarked columns concern storey 1 alone.
    Building f(4, 0);
    f.tick("Check7(4)");
    f.tick("Check7(5)");
    f.tick("Check7(8)");
    SetugoKanamonoInsatu(f.e);
    EXPECT_EQ(f.countText("-"), 1);  // class 10 is "-" only in the quantity table, "???" at a column
    EXPECT_GE(f.countText("１階 接合金物平面図"), 1);
    EXPECT_GE(f.countText("表示なき柱の接合金物は、(い)とする。"), 1);

    // A second building, because the specification display changes the list's legend line.
    Building g(4, 0);
    g.tick("Check7(4)");
    g.tick("Check接合");
    SetugoKanamonoInsatu(g.e);
    EXPECT_EQ(g.countText("　　　　　　　　　Ⅱ・Ⅲ・Ⅳ：接合部仕様　　　●：接合部仕様不明"), 1);
}

// The quantity table is recognised by its first rule, 132 mm long, whose start differs between A4
// and A3. One page change separates the two storeys; on A3 an earlier section being selected costs
// another one, yet two recorded pages are expected in all three cases.
TEST(HardwarePlans, QuantityTableAndPaperPlaces) {
    struct Case {
        bool a3, before;
        double x0, y0;
        int newPages;
    } cases[] = {{false, false, 39, 225, 1}, {true, false, 270, 20, 1}, {true, true, 270, 20, 2}};
    for (const Case& c : cases) {
        Building f(4, 1);
        f.tick("Check7(5)");
        f.tick("Check13", c.a3);
        f.tick("Check1(5)", c.before);
        SetugoKanamonoInsatu(f.e);
        EXPECT_EQ(f.countText("１階 接合金物平面図"), 1);
        EXPECT_EQ(f.countText("２階 接合金物平面図"), 1);
        EXPECT_EQ(f.rs.newPageCalls(), c.newPages) << c.a3 << c.before;
        ASSERT_EQ(f.rs.pages().size(), 2u);
        EXPECT_EQ(f.rs.pages()[0].size, c.a3 ? PageSize::A3Landscape : PageSize::A4Portrait);
        int table = 0;
        for (const Op& o : f.rs.pages()[0].ops)
            if (o.kind == Kind::Line && o.x1 == c.x0 && o.y1 == c.y0 && o.x2 == c.x0 + 132) ++table;
        EXPECT_EQ(table, 1) << c.a3;
        // The plans change the scale and set a flag while they draw. Both must be back afterwards,
        // or sections printed later would inherit them.
        EXPECT_DOUBLE_EQ(f.job.HeimenBairitu, 1);
        EXPECT_FALSE(f.job.KanamonoHeimenChu);
    }
    // With Check7(6) ticked as well, the note about unmarked columns disappears.
    Building h(4, 0);
    h.tick("Check7(5)");
    h.tick("Check7(6)");
    SetugoKanamonoInsatu(h.e);
    EXPECT_EQ(h.countText("表示なき柱の接合金物は、(い)とする。"), 0);
}

TEST(HardwarePlans, MarksFontOnA3AndDiscs) {
    Building f(4, 1);
    // A plan at the A3 page's normal scale (S = 1).
    f.p.HeimenMinX[1] = -13000;
    f.p.HeimenMaxX[1] = 13000;
    f.p.HeimenMinY[1] = -8000;
    f.p.HeimenMaxY[1] = 8000;
    f.tick("Check7(5)");
    f.tick("Check13");
    SetugoKanamonoInsatu(f.e);
    int discs = 0;
    // Radius, fill and pen are checked together, so that other circles on the plan are not taken
    // for a disc.
    for (const Op& o : f.rs.ops(Kind::Circle))
        if (o.r == 170 && o.fillColor == kLightGrey && o.fillStyle == FillStyle::Solid && o.width == 5) ++discs;
    EXPECT_GE(discs, 1);  // the 4.0 walls with 90*90 braces pull their columns beyond 1.6
    bool fourPoint = false;
    for (const Op& o : f.rs.ops(Kind::Text)) {
        // The bracket picks out hardware codes, and one of them at 4 pt is enough to show the A3
        // size.
        if (o.text.rfind("(", 0) == 0 && o.fontSize == 4) fourPoint = true;
    }
    EXPECT_TRUE(fourPoint);
}

// ---- printing leaves the joint window's results and the frame view alone ----

TEST(JointSections, PrintingLeavesTheProjectsGridsTallyAndFrameViewUnchanged) {
    // The diagonal is there so that the two diagonal sections have something to print as well.
    Building f(6, 1);
    f.diagonal(3, 0, 0, 3640, 1820);
    f.line.HyojiMode = 0;
    SetugoRun window(SetugoGawa::Window);
    // The window's run fills the project's grids first; without results in place, finding them
    // unchanged would prove little.
    SetugoKekkaKeisan(window, f.p, f.s, f.msg, false);
    ASSERT_TRUE(f.p.KanamonoKekkaAri);
    // A text dump covers the grids in one comparison and shows the difference when it fails.
    const std::string before = SetugoGridDump(f.p);
    FrameView fv;
    fv.line.HyojiMode = 1;
    fv.line.XJikugumiNo = 2;
    JikuHaniKeisan(fv.line, f.p, f.s);
    JikugumiNchiKeisan(fv.line, fv.list, f.p, f.s, f.msg);
    // A copy by value; a reference would follow later changes and the comparisons below could not
    // fail.
    const NchiLine viewBefore = fv.line;
    f.p.SetugoSiyoHyojiChu = false;

    for (const char* box : {"Check7(0)", "Check7(1)", "Check7(2)", "Check7(3)", "Check7(4)", "Check7(5)", "Check7(8)",
                            "Check接合"})
        f.tick(box);
    // The sections run one after another on the same job, so state left behind by one would reach
    // the next. The error flag is checked before the comparisons, because a section that gave up
    // early would leave the grids untouched for the wrong reason.
    JikugumiInsatu(f.e, 1);
    JikugumiInsatu(f.e, 2);
    NanameToriHyojiInsatu(f.e);
    NanameJikugumiInsatu(f.e);
    SetugoKanamonoInsatu(f.e);
    SetugoSiyoInsatu(f.e);
    EXPECT_FALSE(f.job.InsatuErrorFlag);
    EXPECT_EQ(SetugoGridDump(f.p), before);
    EXPECT_TRUE(f.p.KanamonoKekkaAri);
    EXPECT_EQ(fv.line.HyojiMode, viewBefore.HyojiMode);
    EXPECT_EQ(fv.line.XJikugumiNo, viewBefore.XJikugumiNo);
    EXPECT_EQ(fv.line.NchiHasiraSu, viewBefore.NchiHasiraSu);
    EXPECT_TRUE(fv.line.NchiHasiraData1 == viewBefore.NchiHasiraData1);
    EXPECT_TRUE(fv.line.NchiHasiraData2 == viewBefore.NchiHasiraData2);
}

// The same building is computed twice, once into the project by the window's run and once into
// separate grids by the print section's run.
TEST(JointSections, TheSectionsOwnRunMatchesTheWindowsRun) {
    Building f(6, 1);
    SetugoRun window(SetugoGawa::Window);
    SetugoKekkaKeisan(window, f.p, f.s, f.msg, false);
    SetugoGrids g = SetugoGrids::forProject(f.p);
    SetugoRun run(SetugoGawa::Print);
    // Lowered by hand after the window's run had its turn, so that the check below shows the print
    // run does not raise it.
    f.p.KanamonoKekkaAri = false;
    InsatuSetugoKeisan(run, f.p, g, f.s, f.msg, false);
    EXPECT_FALSE(f.p.KanamonoKekkaAri);
    // The same values as the window's run, in the section's own grids.
    EXPECT_TRUE(g.NchiGrid1 == f.p.NchiGrid1);
    EXPECT_TRUE(g.KanamonoGrid2 == f.p.KanamonoGrid2);
    EXPECT_TRUE(g.KanamonoKazu == f.p.KanamonoKazu);
    EXPECT_EQ(g.SetugoGridSuX, f.p.SetugoGridSuX);
}

// ---- joint specification page ----

TEST(JointSpecification, TitlesClassTableAndTheL1Line) {
    // The L1 line shows the plain difference, 1.60 - 0.40 = 1.20, and adds the adopted 1.00 when
    // L1HasiraSitei is set. Form 2 puts squares around the title, and the specification display
    // changes its wording, independently of each other.
    struct Case {
        int form;
        bool setugo, l1;
        const char* title;
        const char* l1Line;
    } cases[] = {
        {1, false, true, "接合部の仕様（告示表三に対応）", "１階 中　柱 1.60 - ２階 出隅柱 0.40 = 1.20 ですが、 1.00 を採用します。"},
        {1, true, false, "接 合 部 の 仕 様", "１階 中　柱 1.60 - ２階 出隅柱 0.40 = 1.20"},
        {2, true, true, "□　接 合 部 の 仕 様　□", "１階 中　柱 1.60 - ２階 出隅柱 0.40 = 1.20 ですが、 1.00 を採用します。"},
        {2, false, true, "□　接合部の仕様（告示表三に対応）　□", "１階 中　柱 1.60 - ２階 出隅柱 0.40 = 1.20 ですが、 1.00 を採用します。"},
    };
    for (const Case& c : cases) {
        Sheets f;
        f.p.HokokusyoNO = int16_t(c.form);
        f.p.L1HasiraSitei = c.l1;
        f.tick("Check接合", c.setugo);
        // The last hardware name is left empty, and the page still has to print.
        f.s.kanamono[10] = "";
        SetugoSiyoInsatu(f.e);
        EXPECT_EQ(f.countText(c.title), 1) << c.title;
        EXPECT_EQ(f.countText(c.l1Line), 1) << c.title;
        EXPECT_EQ(f.countText("接合部仕様不明"), c.setugo ? 1 : 0);
        EXPECT_EQ(f.countText("5.6 超"), 1);
        EXPECT_EQ(f.countText("N*5.3"), 1);
        EXPECT_EQ(f.countText(f.s.kanamono[5]), 1);
        const double T = 15;
        // The final print position depends on the specification display alone: its extra part adds
        // 50 mm, from 201 to 251 below the top.
        EXPECT_NEAR(f.job.InsatuY, T + (c.setugo ? 251 : 201), 1e-9);
        // Every rule below a prefecture title keeps its pen of 15.
        int w = 0;
        // The widest pen on the page is compared, so one line that is too thick is enough to fail
        // form 1.
        for (const Op& o : f.rs.ops(Kind::Line)) w = std::max(w, o.width);
        EXPECT_EQ(w, c.form == 2 ? 15 : 10);
    }
}

// Ties the printed table to the calculation: a limit still belongs to its own row, and 0.01 more
// moves to the next class. If either side is changed alone, the page would print limits that the
// engine does not apply.
TEST(JointSpecification, Table3AgreesWithTheEngine) {
    const auto& rows = hyo3Gyo();
    for (int k = 0; k < 10; ++k) {
        const Hyo3Gyo& g = rows[std::size_t(k)];
        EXPECT_EQ(NchiKanamonoClass(g.limit), k) << g.range;
        EXPECT_EQ(NchiKanamonoClass(g.limit + 0.01), k + 1) << g.range;
        EXPECT_EQ(vb::Format(NchiSetugoTairyoku(g.limit), "0.0"), g.tairyoku) << g.range;
    }
    // Beyond the last row there is no further class; the result stays at 10.
    EXPECT_EQ(NchiKanamonoClass(rows[10].limit + 0.01), 10);
    // Above the tabulated rows the capacity is computed instead of looked up: 6 gives 31.8,
    // matching the N*5.3 printed on the specification page.
    EXPECT_DOUBLE_EQ(NchiSetugoTairyoku(6), 6 * 5.3);
}

// ---- diagonal key page ----

TEST(DiagonalKey, FloorsAndGridLayersByTheSetting) {
    // With the setting off, rooms are filled white after the grid is drawn and so cover it. With
    // it on, neither boxes nor polygons are filled and the grid shows through.
    for (bool gridInRooms : {false, true}) {
        Sheets f;
        f.s.GRIDinsatuCHK = gridInRooms;
        f.tick("Check4");
        f.floor(0, 0, 3640, 2730, 1);
        f.p.SikakuYukaSu = 1;
        // Rows 1 to 4 are the four sides of the floor added just before, tied to floor number 1.
        // The floor must therefore be the first entity of the plan.
        f.p.ZumenData(col::ZumenNo, 1) = f.p.ZumenData(col::ZumenNo, 2) = f.p.ZumenData(col::ZumenNo, 3) =
            f.p.ZumenData(col::ZumenNo, 4) = Cell::integer(1);
        // A triangular floor far beyond ±32767 mm.
        for (auto [x1, y1, x2, y2] : std::vector<std::array<double, 4>>{{40000, 0, 50000, 0}, {50000, 0, 40000, 40000}, {40000, 40000, 40000, 0}}) {
            // The triangle is stored as three sides sharing one number, each starting where the
            // previous one ends.
            const int r = f.entity(kind::SankakuYuka, x1, y1, x2, y2, 1);
            f.p.ZumenData(col::ZumenNo, r) = Cell::integer(1);
        }
        // The floor counts are set by hand here, next to the records they belong to.
        f.p.SankakuYukaSu = 1;
        f.diagonal(3, 0, 0, 3640, 1820);
        f.jiku(1, 0, 1);
        EXPECT_NO_THROW(NanameToriHyojiInsatu(f.e));
        const auto ops = f.rs.ops();
        int firstWhite = -1, firstGrid = -1, polygons = 0;
        for (int i = 0; i < int(ops.size()); ++i) {
            const Op& o = ops[std::size_t(i)];
            // Positions in the recording order stand for the layers: what is drawn later lies on
            // top. -1 means that nothing of the kind was drawn.
            if (o.kind == Kind::FilledBox && o.color == kWhite && firstWhite < 0) firstWhite = i;
            if (o.kind == Kind::Line && o.style == LineStyle::Dot && firstGrid < 0) firstGrid = i;
            polygons += o.kind == Kind::Polygon;
        }
        EXPECT_EQ(firstWhite >= 0, !gridInRooms);
        EXPECT_EQ(polygons, gridInRooms ? 0 : 1);
        // Compared just when white fills exist; otherwise firstWhite is -1 and the order would
        // mean nothing.
        if (!gridInRooms) { EXPECT_LT(firstGrid, firstWhite); }
        EXPECT_EQ(f.countText("斜 め 通 表 示"), 1);
        EXPECT_EQ(f.countText("1"), 1);  // the diagonal's number
        EXPECT_EQ(f.countText("X1"), 1);
    }
}

}  // namespace
}  // namespace kenmora
