// The frame elevation view: its layers on a recording surface, the view's commands (stepping,
// keys, splitter, brace flip) and the N-value table's geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "draw/bord_draw.h"
#include "draw/recording_surface.h"
#include "joints/jikugumi.h"
#include "joints/jikugumi_view.h"
#include "joints/kabe_syusyu.h"
#include "joints/setugo_zentai.h"
#include "joints_test_plan.h"

namespace kenmora {
namespace {

using Kind = RecordingSurface::Kind;
using Op = RecordingSurface::Op;

// Surfaces are made in millimetres, so these are divided by kTwipsPerMm wherever a board is
// created, but passed as they are to the drawing calls.
constexpr double kBoardW = 12000, kBoardH = 6000;  // twips

// A plan with defaults for the frame view: two storeys (KaisuNO is the storey count less one) and
// the joint calculation on, without which only the X view opens.
struct Frame : testplan::Plan {
    Frame() {
        p.KaisuNO = 1;
        p.SetugoKeisanUMU = 1;
    }
    // Adds a bearing wall and returns its row, so that a test can overwrite single columns
    // afterwards. The direction code follows from the ends: equal y gives 1 (along X), equal x
    // gives 2 (along Y), anything else 3 (diagonal). Equal y is tested first, so a wall of no
    // length would count as 1.
    int wall(double x1, double y1, double x2, double y2, int kai, double bairitu = 2, int brace = 0) {
        const int r = entity(kind::TairyokuKabe, x1, y1, x2, y2, kai);
        p.ZumenData(col::KabeBairitu, r) = Cell::dbl(bairitu);
        p.ZumenData(col::SujikaiHoko, r) = Cell::integer(int16_t(brace));
        p.ZumenData(col::KabeHoko, r) = Cell::integer(int16_t(y1 == y2 ? 1 : x1 == x2 ? 2 : 3));
        return r;
    }
    // Adds an axis that counts as carrying bearing walls, which is what the colour code 2 in its
    // row stands for when lines are stepped through. The colour is written after axis() because
    // p.TorisinSu must already point at the new row. The count per direction is raised here too; a
    // test that calls axis() directly has to do that itself.
    void bearing(int syubetu, double at, int no) {
        axis(syubetu, at, no);
        p.TorisinData(torisin::TorisinIro, p.TorisinSu) = Cell::integer(2);
        (syubetu == 1 ? p.TorisinSuX : p.TorisinSuY)++;
    }
    RecordingSurface board() { return RecordingSurface::board(kBoardW / kTwipsPerMm, kBoardH / kTwipsPerMm); }
};

// The 2 is the view's scale, in plan millimetres per twip. Text sizes recorded in millimetres are
// therefore multiplied by kTwipsPerMm * 2 before they are compared with plan positions.
JikugumiDraw drawOf(Frame& f, Surface& s, bool setugo = false) { return JikugumiDraw{f.p, f.s, s, 2, setugo}; }

// Returns the first text operation that reads exactly t, or nullptr. The result points into a
// static copy that the next call replaces, so use it at once and never hold two results together.
const Op* text(const RecordingSurface& s, std::string_view t) {
    static std::vector<Op> keep;
    keep = s.ops(Kind::Text);
    for (const Op& o : keep)
        if (o.text == t) return &o;
    return nullptr;
}

// ---- the panel layer of an X line ----

TEST(Jikugumi, WallsOfAnXLineBecomePanelsWithMultiplierAndBrace) {
    Frame f;
    f.bearing(2, 0, 1);
    f.line.HyojiMode = 1;
    f.line.XJikugumiNo = 1;
    f.wall(0, 0, 1820, 0, 1, 2.5, 1);     // panel, brace rising right
    // y = 10 is off the line at y = 0 but still belongs to it. The multiplier 1 and brace code 9
    // give the second panel its own label and two crossing brace lines.
    f.wall(1820, 10, 3640, 10, 2, 1, 9);  // within the tolerance, crossed 90*90
    f.wall(0, 0, 0, 2000, 1);             // across: one column box at its first end
    RecordingSurface s = f.board();
    JikugumiKabeList list;
    JikugumiKabeHyoji(drawOf(f, s), f.line, list);
    // The wall across the line is drawn as a column box but gets no row in the list, which follows
    // the order of the walls in the plan.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].row, 1);
    // A panel is drawn 100 inside each wall end and 50 inside its storey's height: 0 + 100 and
    // 1820 - 100 across, 500 + 50 and 3000 - 50 upward. Storey 2 spans 3300 to 6000, hence 3350
    // and 5950 below.
    EXPECT_DOUBLE_EQ(list[0].left, 100);
    EXPECT_DOUBLE_EQ(list[0].right, 1720);
    EXPECT_DOUBLE_EQ(list[0].bottom, 550);
    EXPECT_DOUBLE_EQ(list[0].top, 2950);
    EXPECT_DOUBLE_EQ(list[1].bottom, 3350);
    EXPECT_DOUBLE_EQ(list[1].top, 5950);
    ASSERT_TRUE(text(s, "2.50"));
    ASSERT_TRUE(text(s, "30*90"));
    ASSERT_TRUE(text(s, "90*90"));
    // Brace lines: one for code 1 from (l, b) to (rt, t), two for code 9.
    int braces = 0;
    for (const Op& o : s.ops(Kind::Line)) braces += o.color == kBlack;
    EXPECT_EQ(braces, 3);
    // Column boxes: two per panel wall and one for the wall across the line.
    EXPECT_EQ(s.ops(Kind::Box).size(), 5u);
}

TEST(Jikugumi, ShortWallsCountBy599Or899AndByContinuation) {
    // tan lowers the least length for a panel from 899 to 599. ren accepts a shorter wall when
    // another wall continues it, so 600 passes with ren and fails without it, although it is
    // continued both times.
    struct Case {
        double length;
        bool tan, ren, continued;
        bool panel;
    } cases[] = {
        {599, true, false, false, true},  {598.9, true, false, false, false}, {899, false, false, false, true},
        {898, false, false, false, false}, {600, false, true, true, true},    {600, false, false, true, false},
    };
    for (const Case& c : cases) {
        Frame f;
        f.bearing(2, 0, 1);
        f.line.HyojiMode = 1;
        f.line.XJikugumiNo = 1;
        f.p.TanKabeSanteiChk = c.tan;
        f.p.RenKabeSanteiChk = c.ren;
        f.wall(0, 0, c.length, 0, 1);
        // The continuation starts exactly where the short wall ends. At 910 it is long enough by
        // itself, so it always adds one panel to the expected count.
        if (c.continued) f.wall(c.length, 0, c.length + 910, 0, 1);
        RecordingSurface s = f.board();
        JikugumiKabeList list;
        JikugumiKabeHyoji(drawOf(f, s), f.line, list);
        // The wall keeps its row in the list even when it is too short for a panel.
        EXPECT_EQ(list.empty(), false) << c.length;
        // The short wall's multiplier is printed only when its panel is drawn.
        int panels = 0;
        for (const Op& o : s.ops(Kind::FilledBox)) panels += o.color == kBotanMen;
        EXPECT_EQ(panels, (c.panel ? 1 : 0) + (c.continued ? 1 : 0)) << c.length << " " << c.tan << c.ren;
    }
}

TEST(Jikugumi, OpeningWallKeepsItsRowButGetsNoPanel) {
    Frame f;
    f.bearing(2, 0, 1);
    f.line.HyojiMode = 1;
    f.line.XJikugumiNo = 1;
    const int r = f.wall(0, 0, 1820, 0, 1);
    // Marks the wall as an opening. Its row has to stay in the list because a click on it still
    // flips its brace; the two column boxes at its ends are drawn as usual.
    f.p.ZumenData(col::KabeKaiko, r) = Cell::integer(1);
    RecordingSurface s = f.board();
    JikugumiKabeList list;
    JikugumiKabeHyoji(drawOf(f, s), f.line, list);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(s.ops(Kind::FilledBox).empty());
    EXPECT_EQ(s.ops(Kind::Box).size(), 2u);
}

// A through column is drawn red over the storeys in which a wall on the line touches it. Each case
// gives the storey count less one, the storeys with such a wall and the expected vertical ranges.
// In three storeys, walls in 1 and 3 only leave two pieces, 500 to 3300 and 6000 to 9000, while a
// wall in storey 1 alone draws nothing. A one-storey building draws none either.
TEST(Jikugumi, ThroughColumnsByStoreyCountAndCarriedStoreys) {
    struct Case {
        int KaisuNO;
        bool w1, w2, w3;
        std::vector<std::pair<double, double>> boxes;
    } cases[] = {
        {1, true, true, false, {{500, 6000}}},   {1, false, true, false, {{3000, 6000}}},
        {1, true, false, false, {{500, 3300}}},  {0, true, false, false, {}},
        {2, true, true, true, {{500, 9000}}},    {2, false, true, true, {{3000, 9000}}},
        {2, true, true, false, {{500, 6000}}},   {2, true, false, true, {{500, 3300}, {6000, 9000}}},
        {2, true, false, false, {}},
    };
    for (const Case& c : cases) {
        Frame f;
        f.p.KaisuNO = int16_t(c.KaisuNO);
        f.bearing(2, 0, 1);
        f.line.HyojiMode = 1;
        f.line.XJikugumiNo = 1;
        // y = 5 is within the tolerance of the line. The wall of storey 1 ends at x = 1000 and
        // those of storeys 2 and 3 start there, so each of them touches the column.
        f.entity(kind::ToshiHasira, 1000, 5, 1000, 5, 1);
        if (c.w1) f.wall(0, 0, 1000, 0, 1);
        if (c.w2) f.wall(1000, 0, 2000, 0, 2);
        if (c.w3) f.wall(1000, 0, 2000, 0, 3);
        RecordingSurface s = f.board();
        JikugumiKabeList list;
        JikugumiKabeHyoji(drawOf(f, s), f.line, list);
        std::vector<std::pair<double, double>> red;
        for (const Op& o : s.ops(Kind::FilledBox))
            if (o.color == Rgb{255, 0, 0}) {
                // The box reaches 50 to either side of the column's position at 1000.
                EXPECT_DOUBLE_EQ(o.x1, 950);
                EXPECT_DOUBLE_EQ(o.x2, 1050);
                red.push_back({o.y1, o.y2});
            }
        EXPECT_EQ(red, c.boxes) << c.KaisuNO << c.w1 << c.w2 << c.w3;
    }
}

TEST(Jikugumi, YFrameListsAWallOncePerAxisRowOfItsNumber) {
    Frame f;
    f.bearing(1, 0, 1);
    f.bearing(1, 10, 1);  // closer than the tolerance: same number
    f.line.HyojiMode = 2;
    f.line.YJikugumiNo = 1;
    // x = 5 lies between the axis rows at 0 and 10 and within the tolerance of both, so this one
    // wall is found once for each row and the list gets two entries.
    f.wall(5, 0, 5, 1820, 1);
    f.entity(kind::DesumiHasira, 5, 1820, 5, 1820, 2);
    RecordingSurface s = f.board();
    JikugumiKabeList list;
    JikugumiKabeHyoji(drawOf(f, s), f.line, list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_DOUBLE_EQ(list[0].left, 100);   // plan y is the frame's x
    EXPECT_DOUBLE_EQ(list[0].right, 1720);
    // The corner mark of storey 2 is drawn over its storey's range.
    const auto filled = s.ops(Kind::FilledBox);
    // The mark's left edge is its plan y less 50, 1820 - 50 = 1770, and 3300 to 6000 is the height
    // of storey 2.
    EXPECT_TRUE(std::any_of(filled.begin(), filled.end(), [](const Op& o) {
        return o.x1 == 1770 && o.y1 == 3300 && o.y2 == 6000;
    }));
    // An X frame with two rows of the number takes the first only.
    Frame g;
    g.bearing(2, 0, 1);
    g.bearing(2, 10, 1);
    g.line.HyojiMode = 1;
    g.line.XJikugumiNo = 1;
    g.wall(0, 5, 1820, 5, 1);
    RecordingSurface s2 = g.board();
    // The list still holds two rows from the Y frame, so a size of 1 also shows that each call
    // starts the list afresh.
    JikugumiKabeHyoji(drawOf(g, s2), g.line, list);
    EXPECT_EQ(list.size(), 1u);
}

// On this diagonal, positions are measured by plan x and not by the length along the line. The
// first wall is about 2236 long, yet its panel ends at 2000 - 100 = 1900.
TEST(Jikugumi, DiagonalLineTakesWallsWithinItsExtentAndStoreysOneAndTwo) {
    Frame f;
    f.p.NanameTorisinSu = 0;
    f.diagonal(3, 0, 0, 4000, 2000);
    f.wall(0, 0, 2000, 1000, 1);        // on the line: panel from 100 to 1900
    f.wall(2000, 1000, 4000, 2000, 3);  // storey 3: ignored
    f.wall(5000, 2500, 6000, 3000, 1);  // on the endless line beyond its end: nothing
    f.entity(kind::DesumiHasira, 6000, 3000, 6000, 3000, 1);  // marks are not limited
    RecordingSurface s = f.board();
    JikugumiKabeList list;
    NanameJikugumiKabeHyoji(drawOf(f, s), f.line, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_DOUBLE_EQ(list[0].left, 100);
    EXPECT_DOUBLE_EQ(list[0].right, 1900);
    EXPECT_EQ(s.ops(Kind::Box).size(), 2u);
    // The corner mark at x = 6000 lies beyond the line's end at 4000 but is still drawn, with its
    // left edge at 6000 - 50 = 5950.
    const auto filled = s.ops(Kind::FilledBox);
    EXPECT_TRUE(std::any_of(filled.begin(), filled.end(), [](const Op& o) { return o.x1 == 5950; }));
}

// ---- set-up, grid and levels ----

TEST(Jikugumi, LevelLabelsByStoreyCount) {
    // The roof label RSL takes the level that the next floor would have: 3300, 6300 or 9300 for
    // one, two or three storeys.
    struct Case {
        int KaisuNO;
        std::vector<std::pair<std::string, double>> labels;
    } cases[] = {
        {0, {{"1FL", 500}, {"RSL", 3300}}},
        {1, {{"1FL", 500}, {"2FL", 3300}, {"RSL", 6300}}},
        {2, {{"1FL", 500}, {"2FL", 3300}, {"3FL", 6300}, {"RSL", 9300}}},
    };
    for (const Case& c : cases) {
        Frame f;
        f.p.KaisuNO = int16_t(c.KaisuNO);
        f.line.HyojiMode = 1;
        RecordingSurface s = f.board();
        const JikugumiRegion r = JikugumiSenSakuzu(drawOf(f, s), f.line, kBoardW, kBoardH, 0, 0);
        std::vector<std::pair<std::string, double>> got;
        for (const Op& o : s.ops(Kind::Text))
            if (o.text.find("FL") != std::string::npos || o.text == "RSL") {
                // right-aligned 50 twips left of the region, centred on the level
                EXPECT_NEAR(o.x1 + o.widthMm * kTwipsPerMm * 2, r.left() - 100, 1e-6) << o.text;
                // y points up in this view and y1 is the top of the text, so half its height is
                // taken off to get the centre. The factor 2 is the view's scale.
                got.push_back({o.text, o.y1 - o.heightMm * kTwipsPerMm * 2 / 2});
            }
        ASSERT_EQ(got.size(), c.labels.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].first, c.labels[i].first);
            EXPECT_NEAR(got[i].second, c.labels[i].second, 1e-6) << got[i].first;
        }
        // Dotted level lines: 500, 3300 and 6300 / 9300 with more storeys.
        int dotted = 0;
        // Lines below 500 are left out so that only the storey levels count: two for a single
        // storey and one more for each storey above it.
        for (const Op& o : s.ops(Kind::Line)) dotted += o.style == LineStyle::Dot && o.y1 == o.y2 && o.y1 >= 500;
        EXPECT_EQ(dotted, 2 + c.KaisuNO);
    }
}

TEST(Jikugumi, RegionAndGridLimits) {
    // 12000 twips at scale 2 cover 24000 mm, half on each side of x = 0, and the left margin takes
    // 1500. The height covers 12000 mm, split into 2400 below zero and 9600 above, with 1000 taken
    // off at each end.
    const JikugumiRegion r = jikugumiRegion(12000, 6000, 0, 0, 2);
    EXPECT_DOUBLE_EQ(r.left(), -12000 + 1500);
    EXPECT_DOUBLE_EQ(r.bottom(), -(2400 - 1000));
    EXPECT_DOUBLE_EQ(r.top(), 9600 - 1000);

    // Grid on: dotted odd lines and solid numbered even lines; off: the numbers remain.
    for (bool on : {true, false}) {
        Frame f;
        f.p.display.GridHyojiChk = on;
        f.line.HyojiMode = 1;
        RecordingSurface s = f.board();
        JikugumiSenSakuzu(drawOf(f, s), f.line, kBoardW, kBoardH, 0, 0);
        int vertical = 0;
        // The line at x = 0 is left out of the count, so that with the grid off the result has to
        // be exactly none.
        for (const Op& o : s.ops(Kind::Line)) vertical += o.x1 == o.x2 && o.x1 != 0;
        EXPECT_EQ(vertical > 0, on);
        EXPECT_TRUE(text(s, "1820"));
        EXPECT_TRUE(text(s, "-1820"));
        // 455 falls on an odd grid line, which is dotted and carries no number.
        EXPECT_FALSE(text(s, "455"));
    }
    // The numbers stand apart, a quarter of their height at least: "-10920" is wider than the
    // numbered step of 910, so every second numbered step is numbered; a step wide enough for
    // its numbers numbers every one.
    for (double step : {455.0, 2000.0}) {
        Frame f;
        f.p.GridKankaku = step;
        f.line.HyojiMode = 1;
        RecordingSurface s = f.board();
        const JikugumiRegion r = JikugumiSenSakuzu(drawOf(f, s), f.line, kBoardW, kBoardH, 0, 0);
        // A copy that has to outlive numbers, because the pointers collected below point into it.
        const auto texts = s.ops(Kind::Text);
        std::vector<const Op*> numbers;
        // Keeps only the row of numbers under the region; the origin's names X0 and Z0 stand there
        // too and would upset the spacing check.
        for (const Op& o : texts)
            if (o.y1 < r.bottom() && o.text != "X0" && o.text != "Z0") numbers.push_back(&o);
        // Sorted by position because the check below compares each number with its neighbour on
        // the left, whatever the order of drawing.
        std::sort(numbers.begin(), numbers.end(), [](const Op* a, const Op* b) { return a->x1 < b->x1; });
        ASSERT_GE(numbers.size(), 4u) << step;
        for (std::size_t i = 1; i < numbers.size(); ++i) {
            const double w = numbers[i - 1]->widthMm * kTwipsPerMm * 2;  // the board's scale is 2
            const double h = numbers[i - 1]->heightMm * kTwipsPerMm * 2;
            EXPECT_GE(numbers[i]->x1 - (numbers[i - 1]->x1 + w), h / 4) << numbers[i - 1]->text << " " << numbers[i]->text;
        }
        // At step 455 the even lines lie 910 apart, too close for the widest number, so 910 is
        // skipped and 3640 appears. At step 2000 they lie 4000 apart and each one is numbered,
        // 4000 and -8000 among them.
        EXPECT_EQ(text(s, step == 455 ? "910" : "4000") != nullptr, step != 455) << step;
        EXPECT_TRUE(text(s, step == 455 ? "3640" : "-8000")) << step;
    }
    // A board narrower than 1500 twips: no grid lines and no numbers.
    Frame f;
    f.line.HyojiMode = 1;
    RecordingSurface s = RecordingSurface::board(1400 / kTwipsPerMm, kBoardH / kTwipsPerMm);
    JikugumiSenSakuzu(drawOf(f, s), f.line, 1400, kBoardH, 0, 0);
    EXPECT_FALSE(text(s, "910"));
}

TEST(Jikugumi, BandsTitleAndNamesOfAnXLine) {
    Frame f;
    f.bearing(2, 0, 1);
    f.bearing(1, 0, 1);
    f.bearing(1, 3640, 2);
    f.line.HyojiMode = 1;
    f.line.XJikugumiNo = 1;
    f.floor(0, 0, 3640, 3640, 1);
    f.beam(0, 0, 1820, 0, 2);  // storey-2 beam: band over it, flag set, no storey-2 floor
    RecordingSurface s = f.board();
    // The region returned here places the title and names, so the grid has to be drawn before
    // JikugumiWakuHyoji is called.
    const JikugumiRegion r = JikugumiSenSakuzu(drawOf(f, s), f.line, kBoardW, kBoardH, 0, 0);
    JikugumiWakuHyoji(drawOf(f, s), f.line, r);
    EXPECT_EQ(f.line.Hari2KaiUmuX, 1);
    EXPECT_EQ(f.line.KaiHaniX[1], (KaiHani{0, 3640}));
    std::vector<std::array<double, 4>> bands;
    for (const Op& o : s.ops(Kind::Box))
        if (o.color == bord::iro(7)) bands.push_back({o.x1, o.y1, o.x2, o.y2});
    // Each band reaches 50 beyond what it covers. The two lower ones follow the storey-1 floor, 0
    // to 3640. Storey 2 has no floor, so the upper one follows the beam alone and ends at 1820 +
    // 50 = 1870.
    const std::vector<std::array<double, 4>> want = {
        {-50, 400, 3690, 500}, {-50, 3000, 3690, 3300}, {-50, 6000, 1870, 6300}};
    EXPECT_EQ(bands, want);
    // An X frame lies on an axis of constant y, so its title carries the Y name, while the axes
    // that cross it are labelled X.
    ASSERT_TRUE(text(s, "Y1通"));
    EXPECT_NEAR(text(s, "Y1通")->x1, r.left() + 1000, 1e-9);
    ASSERT_TRUE(text(s, "X2"));
    EXPECT_NEAR(text(s, "X2")->y1, -400, 1e-9);
    // Free names chosen: a line without one reads "通".
    f.p.display.m_hyoji_torisin_nini = true;
    RecordingSurface s2 = f.board();
    JikugumiWakuHyoji(drawOf(f, s2), f.line, r);
    EXPECT_TRUE(text(s2, "通"));
}

TEST(Jikugumi, DiagonalBandCoversBothStoreysExtents) {
    Frame f;
    f.diagonal(3, 0, 0, 4000, 2000);
    // The extents are written by hand instead of being computed from floors, so that the two
    // storeys overlap only in part.
    f.line.KaiHaniX[1] = {1000, 3000};
    f.line.KaiHaniX[2] = {0, 2000};  // storey 2 reaches beyond storey 1 on the left
    RecordingSurface s = f.board();
    const JikugumiRegion r = JikugumiSenSakuzu(drawOf(f, s), f.line, kBoardW, kBoardH, 0, 0);
    NanameJikugumiWakuHyoji(drawOf(f, s), f.line, r);
    std::vector<std::array<double, 4>> bands;
    for (const Op& o : s.ops(Kind::Box))
        if (o.color == bord::iro(7)) bands.push_back({o.x1, o.y1, o.x2, o.y2});
    // The lowest band follows storey 1 (1000 to 3000) and the highest storey 2 (0 to 2000). The
    // one between them spans both, from 0 - 50 to 3000 + 50.
    const std::vector<std::array<double, 4>> want = {
        {950, 400, 3050, 500}, {-50, 3000, 3050, 3300}, {-50, 6000, 2050, 6300}};
    EXPECT_EQ(bands, want);
    EXPECT_TRUE(text(s, "斜1通"));
}

// ---- hardware codes ----

TEST(Jikugumi, HardwareCodesAtFootAndHeadExceptWhereAThroughColumnBridges) {
    Frame f;
    f.line.HyojiMode = 1;
    f.line.NchiHasiraSu = 2;
    for (int r : {1, 2})
        for (CellTable* t : {&f.line.NchiHasiraData1, &f.line.NchiHasiraData2}) {
            (*t)(nchi::NchiIchi, r) = Cell::dbl(r * 1000.0);
            (*t)(nchi::NchiIchi2, r) = Cell::dbl(0);
            (*t)(nchi::KanamonoFugo, r) = Cell::str(r == 1 ? "(ろ)" : "-");
        }
    f.entity(kind::ToshiHasira, 1000, 10, 1000, 10, 1);
    RecordingSurface s = f.board();
    JikugumiKanamonoHyoji(drawOf(f, s), f.line);
    // The flag is a result of the drawing call: it is set for the column that stands on the
    // through column at (1000, 10) and stays 0 for the other.
    EXPECT_EQ(f.line.NchiHasiraData1.num(nchi::ToshiHasiraFlag, 1), 1);
    EXPECT_EQ(f.line.NchiHasiraData2.num(nchi::ToshiHasiraFlag, 2), 0);
    std::vector<std::pair<std::string, double>> got;
    for (const Op& o : s.ops(Kind::Text)) got.push_back({o.text, o.y1});
    ASSERT_EQ(got.size(), 6u);  // through column: 2 codes, ordinary: 4
    EXPECT_EQ(got[0].first, "(ろ)");
    // A through column shows the foot of storey 1 and then the head of storey 2, at 6000 - 50. The
    // joints between the storeys are left out, so the next text already belongs to the second
    // column.
    EXPECT_EQ(got[1].second, 5950);  // storey-2 head only over the through column
    EXPECT_EQ(got[2].first, "???");
    EXPECT_EQ(got[3].second, 2950);
    // With the joint-specification switch only class-1 sides show a code.
    RecordingSurface s2 = f.board();
    // Column 2 gets class 1 on one side in the storey-1 table only, which leaves two codes: the
    // foot and the head of that storey.
    f.line.NchiHasiraData1(nchi::NchiSetugoSiyoA, 2) = Cell::integer(1);
    JikugumiKanamonoHyoji(drawOf(f, s2, true), f.line);
    EXPECT_EQ(s2.ops(Kind::Text).size(), 2u);
}

// ---- the view's commands ----

TEST(JikugumiView, SteppingSkipsLinesWithoutWallsAndWraps) {
    Frame f;
    f.bearing(2, 0, 1);
    f.axis(2, 1000, 2);  // no bearing wall
    f.p.TorisinSuY++;
    f.bearing(2, 2000, 3);
    struct Case {
        int from;
        bool next;
        int to;
    } cases[] = {{1, true, 3}, {3, true, 1}, {1, false, 3}, {3, false, 1}, {2, true, 3}, {2, false, 1}};
    for (const Case& c : cases) EXPECT_EQ(jikugumiTugiLine(f.p, 1, c.from, c.next), c.to) << c.from << c.next;
    // Diagonal lines are stepped by this count alone: the plan has no wall on them, yet 2 leads to
    // 3, and the ends wrap.
    f.p.NanameTorisinSu = 3;
    EXPECT_EQ(jikugumiTugiLine(f.p, 3, 3, true), 1);
    EXPECT_EQ(jikugumiTugiLine(f.p, 3, 1, false), 3);
    EXPECT_EQ(jikugumiTugiLine(f.p, 3, 2, true), 3);
    // Nothing bearing at all: next falls to 50, previous to 1.
    Frame g;
    EXPECT_EQ(jikugumiTugiLine(g.p, 2, 1, true), 50);
    EXPECT_EQ(jikugumiTugiLine(g.p, 2, 1, false), 1);
}

// Boards that record instead of showing. Each begin call counts a pass and replaces the surface
// with an empty one, so a test sees only what the latest pass drew and can tell how often each
// board was redrawn.
class Boards final : public JikugumiBoards {
public:
    RecordingSurface sub = RecordingSurface::board(kBoardW / kTwipsPerMm, kBoardH / kTwipsPerMm);
    RecordingSurface table = RecordingSurface::board(1, 1);
    int subPasses = 0, tablePasses = 0;
    double subBordWidth() const override { return kBoardW; }
    double subBordHeight() const override { return kBoardH; }
    Surface& beginSubBord() override {
        ++subPasses;
        sub = RecordingSurface::board(kBoardW / kTwipsPerMm, kBoardH / kTwipsPerMm);
        return sub;
    }
    void endSubBord() override {}
    // The table's board takes the size asked for, so the 1 by 1 surface above only serves until
    // the first pass.
    Surface* beginShigutiSubBord(double w, double h) override {
        ++tablePasses;
        table = RecordingSurface::board(w / kTwipsPerMm, h / kTwipsPerMm);
        return &table;
    }
    void endShigutiSubBord() override {}
};

// Everything a view command works on. env() hands out the members themselves, so changes made
// through it show up here and the View has to outlive the FrameEnv.
struct View : Frame {
    Boards boards;
    BoardView view;
    FrameView fv;
    DefaultAnswers msg;
    FrameEnv env() { return FrameEnv{p, s, msg, view, fv, boards}; }
};

TEST(JikugumiView, KeysMoveWithinTheirLimitsAndOnlyRedrawWhenTheyMove) {
    View v;
    v.line.HyojiMode = 1;
    v.fv.line.HyojiMode = 1;
    // Keys are Windows virtual-key codes: 38 up, 40 down, 39 right, 33 and 34 page up and down, 27
    // escape. The cases stand on the limits: 7 moves up, 19 to the right, zoom steps from -9 to 7.
    // At a limit the key is ignored and nothing is redrawn, but the way back still works, as from
    // -19 to -18.
    struct Case {
        int16_t zoom, kaisuX, kaisuY;
        int key;
        bool kakunin;
        JikugumiKey result;
        int16_t zoomAfter, kaisuXAfter, kaisuYAfter;
    } cases[] = {
        {0, 0, 0, 38, true, JikugumiKey::Redrawn, 0, 0, 1},
        {0, 0, 7, 38, true, JikugumiKey::None, 0, 0, 7},
        {0, 0, 7, 40, true, JikugumiKey::Redrawn, 0, 0, 6},
        {0, 19, 0, 39, true, JikugumiKey::None, 0, 19, 0},
        {0, -19, 0, 39, true, JikugumiKey::Redrawn, 0, -18, 0},
        {7, 0, 0, 33, true, JikugumiKey::None, 7, 0, 0},
        {-9, 0, 0, 34, true, JikugumiKey::None, -9, 0, 0},
        {-9, 0, 0, 33, true, JikugumiKey::Redrawn, -8, 0, 0},
        {0, 0, 0, 38, false, JikugumiKey::Redrawn, 0, 0, -1},  // reversed: up acts as down
        {0, 0, 0, 27, true, JikugumiKey::CancelPlanInput, 0, 0, 0},
        {0, 0, 0, 65, true, JikugumiKey::None, 0, 0, 0},
    };
    for (const Case& c : cases) {
        v.view.setZoomStep(c.zoom);
        v.view.IdoKaisuX = c.kaisuX;
        v.view.IdoKaisuY = c.kaisuY;
        v.view.IdoRyoX = v.view.IdoRyoY = 0;
        v.s.IdoKakuninCHK = c.kakunin;
        v.boards.subPasses = 0;
        FrameEnv e = v.env();
        EXPECT_EQ(JikugumiKeyDown(e, c.key), c.result) << c.key;
        EXPECT_EQ(v.view.ZoomStep, c.zoomAfter) << c.key;
        // The scale is tied to the zoom step: step 7 gives 3.4 and step -9 gives 0.2, so the lower
        // limit also keeps it above zero.
        EXPECT_DOUBLE_EQ(v.view.HyojiScale, 2 + 0.2 * c.zoomAfter);
        EXPECT_EQ(v.view.IdoKaisuX, c.kaisuXAfter) << c.key;
        EXPECT_EQ(v.view.IdoKaisuY, c.kaisuYAfter) << c.key;
        EXPECT_EQ(v.boards.subPasses, c.result == JikugumiKey::Redrawn ? 1 : 0) << c.key;
        // The table is never redrawn by a key.
        EXPECT_EQ(v.boards.tablePasses, 0);
    }
    // Step 0 brings the scale back to 2, on which the 1500 below depends.
    v.view.setZoomStep(0);
    v.view.IdoRyoX = 0;
    v.view.IdoKaisuX = 0;
    FrameEnv e = v.env();
    JikugumiKeyDown(e, 39);
    EXPECT_DOUBLE_EQ(v.view.IdoRyoX, 1500);  // 3000 mm at 2 mm a twip
}

TEST(JikugumiView, SplitterKeepsEachBoardAtLeast2000Twips) {
    // The upper board covers 300 to 300 + 5000 = 5300 and the table starts at 5350, which leaves a
    // bar 50 high between them.
    const KyokaiBox press{300, 5000, 100, 10000, 5350, 3000};
    struct Case {
        // d is the distance dragged since the press. Moving by -3500 would leave the upper board
        // 1500, so it stays at 2000 and the table is capped at 10000 - 1600 - 2050 = 6350. Moving
        // by 1500 would make the upper board 6500, so it is capped at 6350 and the table gets its
        // least height of 2000.
        double d;
        double subH, tableTop, tableH;
    } cases[] = {
        {-500, 4500, 4850, 3500},
        {-3500, 2000, 2350, 10000 - 1600 - 2050},
        {1500, 10000 - 1600 - 2050, 300 + 6350 + 50, 2000},
        {1000, 6000, 6350, 2000},
    };
    for (const Case& c : cases) {
        const KyokaiBox b = kyokaiIdo(press, c.d, 10000);
        EXPECT_DOUBLE_EQ(b.subHeight, c.subH) << c.d;
        EXPECT_DOUBLE_EQ(b.tableTop, c.tableTop) << c.d;
        EXPECT_DOUBLE_EQ(b.tableHeight, c.tableH) << c.d;
    }
    EXPECT_TRUE(kyokaiNaka(press, 200, 5320));
    EXPECT_FALSE(kyokaiNaka(press, 200, 5300));  // on the board's edge
    EXPECT_FALSE(kyokaiNaka(press, 100, 5320));
    FrameView fv;
    EXPECT_FALSE(JikugumiKyokaiDown(fv, press, 200, 100));
    // The press before it missed the bar, so no drag is under way and the move yields nothing.
    // After a press at 5320, moving to 5820 adds 500 to the height of 5000.
    EXPECT_FALSE(JikugumiKyokaiMove(fv, press, 400, 10000));
    EXPECT_TRUE(JikugumiKyokaiDown(fv, press, 200, 5320));
    EXPECT_DOUBLE_EQ(JikugumiKyokaiMove(fv, press, 5820, 10000)->subHeight, 5500);
}

// The result is the position in the list counted from 1, with 0 for a miss, and not the wall's
// row. Points on an edge are outside: x = 1720 misses the first box and falls to the second, while
// x = 1500 is inside both and goes to the first.
TEST(JikugumiView, PanelHitsAreStrictAndTheFirstRowWins) {
    JikugumiKabeList list(2);
    list[0] = {.row = 5, .left = 100, .bottom = 550, .right = 1720, .top = 2950};
    list[1] = {.row = 6, .left = 1000, .bottom = 550, .right = 3000, .top = 2950};
    struct Case {
        double x, y;
        int hit;
    } cases[] = {{500, 1000, 1}, {100, 1000, 0}, {1720, 1000, 2}, {500, 550, 0}, {1500, 1000, 1}, {2000, 2949, 2},
                 {3000, 1000, 0}};
    for (const Case& c : cases) EXPECT_EQ(jikugumiKabeAtari(list, c.x, c.y), c.hit) << c.x << "," << c.y;
    // A wall of 200 mm has an empty box.
    JikugumiKabeList shortOne(1);
    shortOne[0] = {.row = 1, .left = 100, .bottom = 550, .right = 100, .top = 2950};
    EXPECT_EQ(jikugumiKabeAtari(shortOne, 100, 1000), 0);
}

// A small building to open the view on: a floor 1820 square with one wall on an X frame and one on
// a Y frame. Only the brace of the X wall can be chosen; the other has code 2. wallRow lets a test
// read back the wall that is clicked.
struct Opened : View {
    int wallRow = 0;
    Opened(int brace = 1) {
        bearing(2, 0, 1);
        bearing(1, 0, 1);
        bearing(1, 1820, 2);
        floor(0, 0, 1820, 1820, 1);
        wallRow = wall(0, 0, 1820, 0, 1, 2, brace);
        wall(0, 0, 0, 1820, 1, 2, 2);
        p.KanamonoKazu(0, 0) = Cell::str("(い)");
    }
};

TEST(JikugumiView, OpeningDrawsTheFirstLineWithItsTable) {
    Opened v;
    // A shift left from earlier use, which opening the view has to bring back to 0.
    v.view.IdoRyoX = 500;
    FrameEnv e = v.env();
    ASSERT_TRUE(JikugumiHiraku(e, 1));
    EXPECT_EQ(v.p.display.HyojiMode, 1);
    EXPECT_EQ(v.fv.line.XJikugumiNo, 1);
    EXPECT_EQ(v.view.IdoRyoX, 0);
    EXPECT_EQ(v.fv.line.NchiHasiraSu, 2);
    EXPECT_EQ(v.fv.kabeList.size(), 1u);
    EXPECT_EQ(v.boards.tablePasses, 1);
    EXPECT_TRUE(text(v.boards.table, "１階柱軸力"));
    // The four counts are storey 2 and then storey 1, each with the codes 1, 4, 7 before 2, 5, 8.
    // The X wall has code 1 in storey 1 and lands in the third place; the Y wall has code 2 and
    // lands in the fourth.
    EXPECT_EQ(v.p.KataSujikaiSu, (std::array<int16_t, 4>{0, 0, 1, 0}));
    // Y frames: the first X line; diagonal frames without a line: the message, nothing opened.
    ASSERT_TRUE(JikugumiHiraku(e, 2));
    EXPECT_EQ(v.fv.line.YJikugumiNo, 1);
    EXPECT_EQ(v.p.KataSujikaiSu, (std::array<int16_t, 4>{0, 0, 0, 1}));
    ScriptedMessages said;
    // A second environment over the same state, with only the messages exchanged, so that the
    // refusal can be read back while the opened Y view stays as it was.
    FrameEnv e2{v.p, v.s, said, v.view, v.fv, v.boards};
    EXPECT_FALSE(JikugumiHiraku(e2, 3));
    ASSERT_EQ(said.shown().size(), 1u);
    EXPECT_EQ(said.shown()[0].text, "斜め軸芯が、入力されていません。");
    EXPECT_EQ(v.p.display.HyojiMode, 2);
    // With the joint calculation off only the X view opens.
    v.p.SetugoKeisanUMU = 0;
    EXPECT_FALSE(JikugumiHiraku(e, 2));
    EXPECT_TRUE(JikugumiHiraku(e, 1));
}

TEST(JikugumiView, BraceFlipWritesTheWallClearsTheResultsAndRecounts) {
    // The flip exchanges 1 with 2, 4 with 5 and 7 with 8. Crossed braces (3) and no brace (0) keep
    // their code. The last case is an opening, which flips like any other wall.
    struct Case {
        int brace, after;
        double kaiko;
    } cases[] = {{1, 2, 0}, {2, 1, 0}, {4, 5, 0}, {8, 7, 0}, {3, 3, 0}, {0, 0, 0}, {5, 4, 1}};
    for (const Case& c : cases) {
        Opened v(c.brace);
        v.p.ZumenData(col::KabeKaiko, v.wallRow) = Cell::integer(int16_t(c.kaiko));
        FrameEnv e = v.env();
        ASSERT_TRUE(JikugumiHiraku(e, 1));
        v.p.KanamonoKekkaAri = true;
        v.p.display.m_hyoji_kanamono = true;
        v.p.HenkoAri = false;
        const int tables = v.boards.tablePasses;
        // (900, 1500) lies inside the wall's panel, 100 to 1720 by 550 to 2950. The hit counts as
        // a change even where the code stays the same: old results are dropped, the plan is marked
        // as changed and the table is drawn once more.
        EXPECT_TRUE(JikugumiMouseUp(e, 900, 1500));
        EXPECT_EQ(v.p.ZumenData.num(col::SujikaiHoko, v.wallRow), c.after) << c.brace;
        EXPECT_FALSE(v.p.KanamonoKekkaAri);
        EXPECT_EQ(v.p.KanamonoHyojiMode, 3);
        EXPECT_FALSE(v.p.display.m_hyoji_kanamono);
        EXPECT_TRUE(v.p.HenkoAri);
        EXPECT_EQ(v.boards.tablePasses, tables + 1);
        const int single = (c.after == 1 || c.after == 4 || c.after == 7) ? 1 : 0;
        EXPECT_EQ(v.p.KataSujikaiSu[2], single) << c.brace;
    }
    // A miss beeps and changes nothing but HenkoAri; twice flipped is the code before.
    Opened v;
    FrameEnv e = v.env();
    ASSERT_TRUE(JikugumiHiraku(e, 1));
    v.p.HenkoAri = false;
    // 3100 is above the panel's top at 2950, so no wall is hit.
    EXPECT_FALSE(JikugumiMouseUp(e, 900, 3100));
    EXPECT_TRUE(v.p.HenkoAri);
    EXPECT_EQ(v.p.ZumenData.num(col::SujikaiHoko, v.wallRow), 1);
    JikugumiMouseUp(e, 900, 1500);
    JikugumiMouseUp(e, 900, 1500);
    EXPECT_EQ(v.p.ZumenData.num(col::SujikaiHoko, v.wallRow), 1);
}

TEST(JikugumiView, SteppingRecomputesTheLineAndHomesTheTable) {
    Opened v;
    v.bearing(2, 1820, 2);
    // Shorter than the first line's wall on purpose: the second column at 910 instead of 1820
    // proves that the table was computed again for the new line.
    v.wall(0, 1820, 910, 1820, 1, 1, 0);
    FrameEnv e = v.env();
    ASSERT_TRUE(JikugumiHiraku(e, 1));
    v.fv.tableScrollX = 300;
    // 41 is the button for the next line. The table's scroll position is put back to 0 because the
    // new line has its own set of columns.
    JikugumiIdo(e, 41);
    EXPECT_EQ(v.fv.line.XJikugumiNo, 2);
    EXPECT_EQ(v.fv.tableScrollX, 0);
    EXPECT_EQ(v.fv.line.NchiHasiraSu, 2);
    EXPECT_EQ(v.fv.line.NchiHasiraData1.num(nchi::NchiIchi, 2), 910);
    JikugumiIdo(e, 41);
    EXPECT_EQ(v.fv.line.XJikugumiNo, 1);
    JikugumiIdo(e, 39);  // not a step button
    EXPECT_EQ(v.fv.line.XJikugumiNo, 1);
}

TEST(JikugumiView, WholeBuildingRunLeavesTheViewAsItWas) {
    Opened v;
    FrameEnv e = v.env();
    ASSERT_TRUE(JikugumiHiraku(e, 1));
    // A copy taken by value, so the comparison below would show any change the run made to the
    // view's line.
    const NchiLine before = v.fv.line;
    SetugoRun run(SetugoGawa::Window);
    SetugoKekkaKeisan(run, v.p, v.s, v.msg, false);
    EXPECT_EQ(v.fv.line.HyojiMode, before.HyojiMode);
    EXPECT_EQ(v.fv.line.XJikugumiNo, before.XJikugumiNo);
    EXPECT_EQ(v.fv.line.NchiHasiraSu, before.NchiHasiraSu);
    EXPECT_EQ(v.fv.line.KaiHaniX, before.KaiHaniX);
    EXPECT_EQ(v.p.display.HyojiMode, 1);
}

TEST(JikugumiView, SingleBracesAreCountedPerStoreyInTheViewsDirection) {
    Frame f;
    f.wall(0, 0, 910, 0, 1, 1, 1);
    f.wall(0, 0, 910, 0, 1, 1, 5);
    f.wall(0, 0, 910, 0, 2, 1, 7);
    f.wall(0, 0, 910, 0, 2, 1, 3);   // crossed: not counted
    f.wall(0, 0, 910, 0, 3, 1, 1);   // storey 3: never
    f.wall(0, 0, 0, 910, 1, 1, 2);   // other direction
    const int r = f.wall(0, 0, 600, 0, 1, 1, 8);  // short walls and openings count too
    f.p.ZumenData(col::KabeKaiko, r) = Cell::integer(1);
    KataSujikaiSuKeisan(f.p, 1);
    // Storey 2 has one code of the group 1, 4, 7 (the 7). Storey 1 has one of that group (the 1)
    // and two of the group 2, 5, 8 (the 5 and the 8).
    EXPECT_EQ(f.p.KataSujikaiSu, (std::array<int16_t, 4>{1, 0, 1, 2}));
    KataSujikaiSuKeisan(f.p, 2);
    EXPECT_EQ(f.p.KataSujikaiSu, (std::array<int16_t, 4>{0, 0, 0, 1}));
    KataSujikaiSuKeisan(f.p, 3);
    EXPECT_EQ(f.p.KataSujikaiSu, (std::array<int16_t, 4>{0, 0, 0, 0}));
}

// ---- the N-value table ----

// The joint-specification legend, 23 full-width characters at 9 points from x = 150, ends at
// 4290: a board of three columns or fewer widens to hold it with 150 to spare.
TEST(NchiHyo, BoardSizeByColumnsStoreysAndSnow) {
    // The width is 2200 + 600 for each column, 4600 for four, but at least 3900, or 4440 where the
    // legend is shown. The height depends on storeys and snow: 3400 or 4400 for one storey, 6700
    // or 8100 for two. Mode 3, a diagonal line, takes the two-storey height even without a
    // storey-2 extent.
    struct Case {
        int mode, n;
        bool storey2, snow, setugo;
        double w, h;
    } cases[] = {
        {1, 0, false, false, false, 3900, 3400}, {1, 2, false, true, false, 3900, 4400},
        {2, 3, true, false, false, 4000, 6700},  {1, 50, true, true, false, 32200, 8100},
        {3, 1, false, false, false, 3900, 6700}, {1, 0, false, false, true, 4440, 3400},
        {2, 3, true, false, true, 4440, 6700},   {1, 4, false, false, true, 4600, 3400},
        {1, 50, true, true, true, 32200, 8100},
    };
    for (const Case& c : cases) {
        Frame f;
        f.line.HyojiMode = c.mode;
        f.line.NchiHasiraSu = c.n;
        if (c.storey2) f.line.KaiHaniX[2] = f.line.KaiHaniY[2] = {0, 1000};
        f.p.SekisetuTiikiNO = int16_t(c.snow ? kTasetuKuiki : 1);
        const NchiHyoSize z = nchiHyoSize(f.p, f.line, c.setugo);
        EXPECT_EQ(z.width, c.w) << c.n << " " << c.setugo;
        EXPECT_EQ(z.height, c.h) << c.mode << c.storey2 << c.snow;
    }
    // A storey-2 beam on the line makes it two-storey without a storey-2 floor.
    Frame f;
    f.line.HyojiMode = 1;
    f.line.Hari2KaiUmuX = 1;
    EXPECT_FALSE(nchiHyoIkkai(f.p, f.line));
}

TEST(NchiHyo, BlocksRowsAndCells) {
    // Rows are 300 high, and snow adds two of them at the bottom of the block. A two-storey line
    // gets a second block that starts 400 below the first, at 3100. The legend is centred 150
    // below the last line, for example 2700 + 150 = 2850.
    struct Case {
        bool storey2, snow;
        std::vector<double> horizontal;  // y of the horizontal lines
        double legend;
    } cases[] = {
        {false, false, {300, 600, 900, 1200, 1500, 1800, 2100, 2400, 2700}, 2850},
        {false, true, {300, 600, 900, 1200, 1500, 1800, 2100, 2400, 2700, 3000, 3300}, 3450},
        {true, false, {300, 600, 900, 1200, 1500, 1800, 2100, 2400, 2700, 3100, 3400, 3700, 4000, 4300, 4600, 4900,
                        5200, 5500, 5800, 6100},
         6250},
    };
    for (const Case& c : cases) {
        Frame f;
        f.line.HyojiMode = 1;
        f.p.SekisetuTiikiNO = int16_t(c.snow ? kTasetuKuiki : 1);
        if (c.storey2) f.line.KaiHaniX[2] = {0, 1000};
        f.line.NchiHasiraSu = 1;
        CellTable& t = f.line.NchiHasiraData1;
        t(nchi::HasiraUmu, 1) = Cell::str("有");
        t(nchi::NchiJikuNo, 1) = Cell::integer(3);
        t(nchi::NchiB, 1) = Cell::dbl(0.8);
        t(nchi::NchiL, 1) = Cell::dbl(1.2);
        t(nchi::SetugoTairyoku, 1) = Cell::dbl(3.4);
        t(nchi::KanamonoFugo, 1) = Cell::str("(ろ)");
        t(nchi::NchiSetugoSiyoA, 1) = Cell::integer(0);
        t(nchi::NchiSetugoSiyoB, 1) = Cell::integer(3);
        const NchiHyoSize z = nchiHyoSize(f.p, f.line, true);
        RecordingSurface s = RecordingSurface::board(z.width / kTwipsPerMm, z.height / kTwipsPerMm);
        NchiHyoHyoji(f.p, f.line, true, s);
        std::vector<double> ys;
        for (const Op& o : s.ops(Kind::Line))
            if (o.y1 == o.y2 && o.x1 == 150) {
                EXPECT_NEAR(o.x2, 2100, 1e-9);
                // Positions pass through millimetres on the way to the surface, so they are
                // rounded to a thousandth before the exact comparison.
                ys.push_back(std::round(o.y1 * 1000) / 1000);
            }
        EXPECT_EQ(ys, c.horizontal);
        const Op* legend = text(s, "Ⅱ・Ⅲ・Ⅳ：接合部仕様　　　●：接合部仕様不明");
        ASSERT_TRUE(legend);
        // On the table's board y points down and the scale is 1, so half the text height is added
        // here, whereas the frame view takes it off.
        EXPECT_NEAR(legend->y1 + legend->heightMm * kTwipsPerMm / 2, c.legend, 1e-6);
        // Storey-1 cells: the block of the storey-1 table (the second one on a two-storey line).
        EXPECT_TRUE(text(s, "-1.20"));
        EXPECT_TRUE(text(s, "Ⅲ"));  // joint class 3 on a side, none on the other
        EXPECT_FALSE(text(s, "3.4 "));  // capacity blank without a class-1 side
        EXPECT_TRUE(text(s, "X3"));
        EXPECT_TRUE(text(s, "出隅柱"));
        EXPECT_TRUE(text(s, c.storey2 ? "２階柱軸力" : "１階柱軸力"));
        EXPECT_EQ(text(s, "N1 + N2") != nullptr, c.storey2);
        EXPECT_EQ(text(s, "Σ N") != nullptr, c.snow);
    }
}

TEST(NchiHyo, ClassAndCapacityWithoutTheSwitch) {
    Frame f;
    f.line.HyojiMode = 1;
    f.line.NchiHasiraSu = 1;
    CellTable& t = f.line.NchiHasiraData1;
    // The column is marked but has no axis number, and the corner-column mark is not printed
    // without one.
    t(nchi::HasiraUmu, 1) = Cell::str("有");
    t(nchi::SetugoTairyoku, 1) = Cell::dbl(3.4);
    t(nchi::KanamonoFugo, 1) = Cell::str("(ろ)");
    RecordingSurface s = RecordingSurface::board(3900 / kTwipsPerMm, 3400 / kTwipsPerMm);
    NchiHyoHyoji(f.p, f.line, false, s);
    // With the switch off, capacity and code are printed without any joint class being set; with
    // it on, the same capacity stayed blank.
    EXPECT_TRUE(text(s, "3.4 "));
    EXPECT_TRUE(text(s, "(ろ)"));
    EXPECT_FALSE(text(s, "出隅柱"));  // no crossing line: no name and no mark
    // Three storeys: no table at all.
    f.p.KaisuNO = 2;
    RecordingSurface s3 = RecordingSurface::board(3900 / kTwipsPerMm, 3400 / kTwipsPerMm);
    NchiHyoHyoji(f.p, f.line, false, s3);
    EXPECT_TRUE(s3.ops().empty());
}

}  // namespace
}  // namespace kenmora

namespace kenmora {
namespace {

// Values of a damaged file in the wall's columns and the axis table are drawn past, not used as
// indexes: colours outside the palette draw black, brace codes outside 0..9 draw no brace.
TEST(Jikugumi, OutOfRangeCodesOfTheTablesDrawSafely) {
    Frame f;
    f.bearing(2, 0, 1);
    // This and the values below are too large for an int, and converting such a double directly is
    // undefined in C++. They have to be checked for range before they serve as a code.
    f.p.TorisinData(torisin::TorisinIro, 1) = Cell::dbl(1e30);
    f.p.TorisinData(torisin::TorisinNo, 1) = Cell::dbl(1);
    f.line.HyojiMode = 1;
    f.line.XJikugumiNo = 1;
    const int r = f.wall(0, 0, 1820, 0, 1, 2, 0);
    f.p.ZumenData(col::ZumenIro, r) = Cell::dbl(-1e300);
    f.p.ZumenData(col::SujikaiHoko, r) = Cell::dbl(4e9);
    f.p.ZumenData(col::ZumenKai, r) = Cell::dbl(2.5);  // no storey: not drawn
    const int w = f.wall(0, 0, 1820, 0, 1, 2, 0);
    f.p.ZumenData(col::SujikaiHoko, w) = Cell::integer(-3);
    RecordingSurface s = f.board();
    const JikugumiRegion reg = JikugumiSenSakuzu(drawOf(f, s), f.line, kBoardW, kBoardH, 0, 0);
    JikugumiWakuHyoji(drawOf(f, s), f.line, reg);
    JikugumiKabeList list;
    JikugumiKabeHyoji(drawOf(f, s), f.line, list);
    ASSERT_EQ(list.size(), 1u);
    // Only the second wall is left: the first one's storey 2.5 matches no storey, while a bad
    // brace code alone does not keep a wall out of the list.
    EXPECT_EQ(list[0].row, w);
    int braces = 0;
    // Only slanting lines are counted, because colours outside the palette also come out black and
    // could add upright or level black lines.
    for (const Op& o : s.ops(Kind::Line)) braces += o.color == kBlack && o.x1 != o.x2 && o.y1 != o.y2;
    EXPECT_EQ(braces, 0);
    // The count reads the same brace and storey columns, so it must pass over the bad values as
    // well.
    KataSujikaiSuKeisan(f.p, 1);
    EXPECT_EQ(f.p.KataSujikaiSu, (std::array<int16_t, 4>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace kenmora
