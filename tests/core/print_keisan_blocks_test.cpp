// The blocks the floor-area and strength-element pages call: the weight-correction block with
// its six-byte name cut, and the eccentricity blocks of both methods.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "draw/recording_surface.h"
#include "print/page_frame.h"
#include "print/pages/keisan_hyo.h"

using namespace kenmora;
using Kind = RecordingSurface::Kind;
using Op = RecordingSurface::Op;

namespace {

// A block drawn on a recording printer without margins, origin (20, 15), the report font at
// 9 pt and pen width 3 as the calling pages leave them.
struct Block {
    // Declared first because e is built from *p. Tests change the project through p after
    // construction and before the call, so the pointer must keep its object for the life of the
    // Block.
    std::unique_ptr<Project> p = std::make_unique<Project>();
    SetteiData settei;
    InsatuJob job;
    ControlTable form{"insatu"};
    RecordingSurface s;
    DefaultAnswers msg;
    // Members are constructed in declaration order, so this one has to stay below everything it is
    // built from. The blocks write back through it: a test sets job.InsatuKai and job.InsatuY,
    // calls the block with e, then reads the new position from job.
    InsatuEnv e{*p, settei, job, form, s, msg};

    // Sets the state a block expects on entry. The x helpers below subtract this left margin of
    // 20, while y is compared as drawn: an entry InsatuY of 100 gives a first rule at 103, with no
    // 15 added.
    Block() {
        job.PrinLeft = 20;
        job.PrinTop = 15;
        s.setMillimetreScale();
        s.setFontName(settei.InsatuFont);
        s.setFontSize(9);
        s.setLineWidth(3);
    }
    std::vector<Op> texts() const { return s.ops(Kind::Text); }
    // Exact match on the whole string, first hit in drawing order. "-2.500" therefore does not
    // find "-2.5000", but a value printed twice is only seen at its first place, so values whose
    // position is tested must be distinct.
    std::optional<Op> text(const std::string& t) const {
        for (const Op& op : texts())
            if (op.text == t) return op;
        return std::nullopt;
    }
    std::vector<std::string> all() const {
        std::vector<std::string> r;
        for (const Op& op : texts()) r.push_back(op.text);
        return r;
    }
    bool has(const std::string& t) const { return text(t).has_value(); }
    static double left(const Op& op) { return op.x1 - 20; }
    // x1 is the left edge of the drawn text even for right-aligned cells, so the right edge needs
    // the measured width added.
    static double right(const Op& op) { return op.x1 + op.widthMm - 20; }
    // y1 is the top of the text. Comparing middles lets texts of different heights be checked
    // against one row line.
    static double mid(const Op& op) { return op.y1 + op.heightMm / 2; }
    // Horizontal rules from x 0 to 181 (page x), absolute y, with their widths.
    std::vector<std::pair<double, int>> rules() const {
        std::vector<std::pair<double, int>> r;
        // 201 is the left margin 20 plus the block width 181. Shorter rules are left out, and the
        // result keeps drawing order, so front() is the first rule drawn rather than the topmost
        // one.
        for (const Op& op : s.ops(Kind::Line))
            if (std::fabs(op.y1 - op.y2) < 1e-9 && std::fabs(op.x1 - 20) < 1e-9 && std::fabs(op.x2 - 201) < 1e-9)
                r.push_back({op.y1, op.width});
        return r;
    }
};

// ---------------------------------------------------------------------------------------------
// The six-byte cut.

TEST(InsatuTextKiri, KeepsTheLongestPrefixOfSixCp932Bytes) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"あい", "あい"},                          // 4 bytes: whole
        {"あいう", "あいう"},                      // exactly 6
        {"一二三四五六七八九", "一二三"},          // nine full-width
        {"abcあい", "abcあ"},                      // 1+1+1+2 = 5, the next would make 7
        {"abcdefgh", "abcdef"},                    // eight half-width
        {"aあいう", "aあい"},                      // 5, then 7: the third full-width drops whole
        {"ｱｲｳｴｵｶｷ", "ｱｲｳｴｵｶ"},                   // half-width katakana are one byte
        {"한국어한국어한", "한국어한국어"},        // not in CP932: one byte each
    };
    // The limit counts CP932 bytes, not characters, and a two-byte character is never split, so a
    // cut result can be five bytes long, as with "aあい".
    for (const auto& c : cases) EXPECT_EQ(InsatuTextKiri(c.in), c.out) << c.in;
}

// ---------------------------------------------------------------------------------------------
// The weight-correction block.

// A floor-area list row of storey s: sides, centre, area, shape, moments, name, attribute.
void part(Project& p, int s, int row, double xs, const Cell& ys, double cx, double cy, double a, int shape,
          double ax, double ay, const std::string& name, int attr) {
    // Pass 2 or 3 for s: everything but 2 goes to the third storey's list, while the row count
    // below is indexed by s itself.
    CellTable& l = s == 2 ? p.MensekiList2 : p.MensekiList3;
    l(0, row) = Cell::dbl(xs);
    // A Cell rather than a number, because a triangle keeps its corner list in this column as a
    // string.
    l(1, row) = ys;
    l(2, row) = Cell::dbl(cx);
    l(3, row) = Cell::dbl(cy);
    l(4, row) = Cell::dbl(a);
    l(5, row) = Cell::integer(int16_t(shape));
    l(6, row) = Cell::dbl(ax);
    l(7, row) = Cell::dbl(ay);
    l(8, row) = Cell::str(name);
    l(9, row) = Cell::integer(int16_t(attr));
    // The count only grows to the highest row written, so rows may be filled in any order. Row
    // numbers start at 1.
    if (row > p.MensekiListSu[std::size_t(s)]) p.MensekiListSu[std::size_t(s)] = int16_t(row);
}

// Storey 2: a room (counted), a balcony not considered, an attic storage not considered, a
// triangle with a long name not considered.
void storey2(Project& p) {
    // Sides and centres are in mm, areas in m² and moments in m³: the balcony is 2.0 × 1.25 = 2.5,
    // with moments 2.5 × 1.0 = 2.5 and 2.5 × -0.625 = -1.5625.
    part(p, 2, 1, 7280, Cell::dbl(5460), 3640, 2730, 39.74, 2, 144.67, 108.5, "洋室", 0);
    part(p, 2, 2, 2000, Cell::dbl(1250), 1000, -625, 2.5, 2, 2.5, -1.5625, "Bal", 2);
    part(p, 2, 3, 1820, Cell::dbl(910), 910, 455, 0.79, 10, 0.719, 0.359, "", 2);
    part(p, 2, 4, 0, Cell::str("(0,0)(910,0)(0,910)"), 303, 303, 0.41, 3, 0.124, 0.124, "吹抜部分下屋", 2);
    p.KoyaTakasa[2] = 1.2;
    p.YukaMenseki[2] = 40.53;
    // The storey totals are set by hand and must agree with the rows of attribute 2: 2.5 + 0.79 +
    // 0.41 = 3.7. The moments below do too: 2.5 + 0.719 + 0.124 = 3.343 and -1.5625 + 0.359 +
    // 0.124 = -1.0795. Adding a row through part() does not update them.
    p.KoryoNasiMensekiDf[2] = 3.7;
    p.KoryoNasiTikanMensekiDf[2] = 1.48;
    // The room's moment plus those of the parts not considered: 144.67 + 3.343 = 148.013, and for
    // y 108.5 - 1.0795 = 107.4205.
    p.ZenMomentX[2] = 148.013;
    p.ZenMomentY[2] = 107.4205;
    p.KoryoNasiMomentX[2] = 3.343;
    p.KoryoNasiMomentY[2] = -1.0795;
    // A second set of totals, deliberately different from the first, so that the printed area
    // shows which set was read.
    p.UtiwakeHituyoMenseki[2] = 50;
    p.UtiwakeKoryoNasiMenseki[2] = 4;
    p.UtiwakeKoryoNasiTikanMenseki[2] = 2;
}

TEST(OmomiHosei, ModeFollowsTheMethodAndTheSurveyCheck) {
    const struct {
        int hoho;
        bool koryoNasi;
        bool w;
    } cases[] = {{1, true, false}, {1, false, false}, {2, true, true}, {3, true, true}, {2, false, false}, {3, false, false}};
    // True means the weight-correction mode that deducts the parts. Method 1 gives false whatever
    // the check says; methods 2 and 3 follow the check.
    for (const auto& c : cases) {
        Project p;
        p.HituyoTairyokuHohoNO = int16_t(c.hoho);
        p.KoryoNasiKeisanChk = c.koryoNasi;
        EXPECT_EQ(omomiHoseiMode(p), c.w) << c.hoho << " " << c.koryoNasi;
    }
}

TEST(OmomiHosei, CentroidModeListsEveryColumnAndAddsThePartsBack) {
    Block b;
    storey2(*b.p);
    b.p->HituyoTairyokuHohoNO = 1;
    b.p->KoryoNasiKeisanChk = true;  // ignored by the building-code method
    b.job.InsatuKai = 2;
    b.job.InsatuY = 100;
    OmomiHoseiInsatu(b.e);

    // The opening rule 3 mm below the entry, then rows at r + 3k, r = 101.5.
    ASSERT_FALSE(b.rules().empty());
    EXPECT_DOUBLE_EQ(b.rules().front().first, 103);
    EXPECT_FALSE(b.has("床面積考慮無部分減"));
    EXPECT_FALSE(b.has("□ 洋室"));  // counted parts are the table's, not the block's
    // Lengths are converted from mm to m, sides with four decimals and centres with three. The
    // moment -1.5625 is an exact tie in binary and must print as -1.563, so ties round away from
    // zero; rounding ties to even would give -1.562. The shape picks the mark before the name: 2
    // gives □ and 3 gives ⊿, while the unnamed row of shape 10 prints 小屋裏. The long name is cut to
    // its first six bytes, 吹抜部.
    const struct {
        const char* text;
        double edge;  // right edge (left edge for names)
        bool right;
        double top;
    } cells[] = {
        {"2.0000", 23, true, 104.5},   {"1.2500", 46, true, 104.5},  {"2.5000", 74, true, 104.5},
        {"1.000", 94, true, 104.5},    {"2.500", 115, true, 104.5},  {"-0.625", 138, true, 104.5},
        {"-1.563", 161, true, 104.5},  {"□ Bal", 164, false, 104.5}, {"1.8200", 23, true, 107.5},
        {"0.9100", 46, true, 107.5},   {"小屋裏", 164, false, 107.5}, {"0.4100", 74, true, 110.5},
        {"⊿ 吹抜部", 164, false, 110.5},
    };
    for (const auto& c : cells) {
        const auto op = b.text(c.text);
        ASSERT_TRUE(op) << c.text;
        EXPECT_NEAR(c.right ? Block::right(*op) : Block::left(*op), c.edge, 1e-9) << c.text;
        EXPECT_NEAR(op->y1, c.top, 1e-9) << c.text;
        EXPECT_EQ(op->fontSize, 9) << c.text;
    }
    // The attic height and the triangle's corners in small print on their rows.
    const auto h = b.text("h= 1.2");
    ASSERT_TRUE(h);
    EXPECT_NEAR(h->y1, 108.5, 1e-9);
    EXPECT_EQ(h->fontSize, 6);
    const auto tri = b.text("(0,0)(910,0)(0,910)");
    ASSERT_TRUE(tri);
    EXPECT_NEAR(tri->y1, 111, 1e-9);
    EXPECT_EQ(tri->fontSize, 6);

    // Sum line, centred on S = r + 3n + 5.5 = 116: A + K and the moments with the parts added.
    EXPECT_DOUBLE_EQ(b.job.InsatuY, 116);
    // Stored totals plus the parts' totals: 40.53 + 3.7 = 44.23, 148.013 + 3.343 = 151.356 and
    // 107.4205 - 1.0795 = 106.341.
    for (const char* t : {"当該階重心算定用面積", "44.23", "151.356", "106.341"}) {
        const auto op = b.text(t);
        ASSERT_TRUE(op) << t;
        EXPECT_NEAR(Block::mid(*op), 116, 1e-9) << t;
    }
    // The 6 pt notes must not leak out: the size is back at 9 for whatever the page draws next.
    EXPECT_EQ(b.s.fontSize(), 9);
}

TEST(OmomiHosei, WeightCorrectionModeDeductsAndLabelsBySecondaryParts) {
    // The first two cases compute 40.53 + 1.48 - 3.7 = 38.31. With UtiwakeMensekiChk the other
    // totals are used: 50 + 2 - 4 = 48.00.
    const struct {
        bool utiwake;
        bool zokusei1;
        const char* label;  // nullptr: no label
        const char* area;
    } cases[] = {
        {false, false, "２階重み補正用", "38.31"},  // (A + T) − K
        {false, true, nullptr, "38.31"},
        {true, false, "２階重み補正用", "48.00"},
    };
    for (const auto& c : cases) {
        Block b;
        storey2(*b.p);
        b.p->HituyoTairyokuHohoNO = 3;
        b.p->KoryoNasiKeisanChk = true;
        b.p->UtiwakeMensekiChk = c.utiwake;
        // One row of attribute 1 is enough to drop the storey label. It takes no line in the block
        // and leaves the area at 38.31, since the sum comes from the stored totals and not from
        // the list.
        if (c.zokusei1) part(*b.p, 2, 5, 1000, Cell::dbl(1000), 0, 0, 1, 2, 0, 0, "納戸", 1);
        b.job.InsatuKai = 2;
        b.job.InsatuY = 50;
        OmomiHoseiInsatu(b.e);
        const auto label = b.text("床面積考慮無部分減");
        ASSERT_TRUE(label);
        EXPECT_NEAR(Block::left(*label), 1, 1e-9);
        // 51.5 + 3 is the top of the first part's row, so the deduction label stands where the
        // other mode prints that row's sides.
        EXPECT_NEAR(label->y1, 54.5, 1e-9);
        // Four decimals is the area and three is the moment; both carry the minus sign because the
        // part is being taken away.
        EXPECT_TRUE(b.has("-2.5000"));
        EXPECT_TRUE(b.has("-2.500"));
        EXPECT_FALSE(b.has("2.0000"));         // no sides
        EXPECT_FALSE(b.has("h= 1.2"));         // no attic height
        EXPECT_FALSE(b.has("(0,0)(910,0)(0,910)"));
        EXPECT_TRUE(b.has("1.000"));           // centres stay as they are
        EXPECT_EQ(b.has("２階重み補正用"), c.label != nullptr);
        EXPECT_FALSE(b.has("当該階重心算定用面積"));
        EXPECT_TRUE(b.has(c.area)) << c.area;
        // Taking the parts off leaves just the room: 148.013 - 3.343 = 144.670 and 107.4205 +
        // 1.0795 = 108.500.
        EXPECT_TRUE(b.has("144.670"));         // ΣA·x − the parts' moments
        EXPECT_TRUE(b.has("108.500"));
        // The block advances as in the other mode, by 16 mm for three parts, so a page can place
        // what follows without knowing the mode.
        EXPECT_DOUBLE_EQ(b.job.InsatuY, 51.5 + 9 + 5.5);
    }
}

TEST(OmomiHosei, StoreyWithoutAListIsAnErrorForTheCallingPage) {
    Block b;
    b.job.InsatuKai = 1;
    // This block lets the exception out, unlike the eccentricity blocks, which handle their own
    // errors and set a flag.
    EXPECT_THROW(OmomiHoseiInsatu(b.e), std::exception);
}

// ---------------------------------------------------------------------------------------------
// The eccentricity blocks.

void hensin(Project& p) {
    // The figures fit together, so a mixed-up axis or method shows in the output. The X direction
    // uses y coordinates: |-1250 + 300| = 950 mm, and 0.95 / 3.512 gives 0.27. The precise method
    // has its own centre: |-1250 + 200| = 1050 mm, and 1.05 / 4.5 gives 0.233. Centres and
    // distances are in mm, radii already in m.
    p.KaisuNO = 1;
    p.JusinX[1] = 4550;
    p.JusinY[1] = -1250;
    p.GosinTairyokuX[1] = 4100;
    p.GosinTairyokuY[1] = -300;
    p.GosinX[1] = 4000;
    p.GosinY[1] = -200;
    p.HensinKyoriX[1] = 950;
    p.HensinKyoriY[1] = 450;
    p.SeimituHensinKyoriX[1] = 1050;
    p.SeimituHensinKyoriY[1] = 550;
    p.NejiriTairyokuX[1] = 1000.25;
    p.NejiriTairyokuY[1] = 234.5;
    p.NejiriGoseiX[1] = 50000;
    p.NejiriGoseiY[1] = 25000.5;
    p.KaitenHankeiX[1] = 3.512f;
    p.KaitenHankeiY[1] = 3.012f;
    p.SeimituKaitenHankeiX[1] = 4.5f;
    p.SeimituKaitenHankeiY[1] = 4.25f;
    p.HensinRituX[1] = 0.27;
    p.HensinRituY[1] = 0.149;
    p.SeimituHensinRituX[1] = 0.233;
    p.SeimituHensinRituY[1] = 0.129;
    p.HaitiTeigenX[1] = 0.833;
    p.HaitiTeigenY[1] = 1;
    p.SeimituFeX[1] = 0.9;
    p.SeimituFeY[1] = 1;
    p.SuiheiKomenGokei[4][1] = 0.755;
}

TEST(HensinRitu, BandsAreClosedBelowAndOpenAbove) {
    const struct {
        double re;
        const char* band;
    } cases[] = {{0, "0.15未満　　"},          {0.149, "0.15未満　　"},          {0.15, "0.15以上0.30未満　　"},
                 {0.299, "0.15以上0.30未満　　"}, {0.30, "0.30以上0.45未満　　"}, {0.45, "0.45以上0.60未満　　"},
                 {0.599, "0.45以上0.60未満　　"}, {0.60, "0.60以上　　"},          {2.5, "0.60以上　　"}};
    // The two full-width spaces at the end belong to the result; the floor words follow them
    // directly in the block's last line.
    for (const auto& c : cases) EXPECT_EQ(hensinRituTai(c.re), c.band) << c.re;
}

TEST(HensinRitu, GeneralXBlockLayoutAndValues) {
    Block b;
    hensin(*b.p);
    b.job.InsatuKai = 1;
    // -1 selects the X direction and 0 the Y direction.
    b.job.InsatuHokoX = -1;
    b.job.InsatuY = 200;
    IppanHensinRituInsatu(b.e);
    ASSERT_FALSE(b.job.InsatuErrorFlag);
    // The frame starts 5 mm below the entry position and holds eight rows of 6 mm, hence the 48.
    // Row j, counted from 0, has its middle at K + 6j + 3, which gives the positions tested below.
    const double K = 205;
    EXPECT_DOUBLE_EQ(b.job.InsatuYKiten, K);
    EXPECT_DOUBLE_EQ(b.job.InsatuY, K + 48);

    // Rules: frame 6 at K and K + 48, inner rules 3 every 6 mm; side lines of width 6.
    std::vector<std::pair<double, int>> want = {{K, 6}};
    for (int i = 1; i <= 7; ++i) want.push_back({K + 6 * i, 3});
    want.push_back({K + 48, 6});
    auto got = b.rules();
    // Sorted because the drawing order does not matter here. The exact comparison also catches a
    // missing, doubled or wrongly weighted rule; it works on doubles because all the positions are
    // whole numbers.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);
    int sides = 0;
    for (const Op& op : b.s.ops(Kind::Line))
        if (std::fabs(op.x1 - op.x2) < 1e-9 && std::fabs(op.y1 - K) < 1e-9 && std::fabs(op.y2 - K - 48) < 1e-9 &&
            op.width == 6 && (std::fabs(op.x1 - 20) < 1e-9 || std::fabs(op.x1 - 201) < 1e-9))
            ++sides;
    EXPECT_EQ(sides, 2);

    const auto title = b.text("１階　Ｘ方向　偏心率計算");
    ASSERT_TRUE(title);
    // The title is centred on a width of 180, not on the 181 between the side lines.
    EXPECT_NEAR(Block::left(*title), (180 - title->widthMm) / 2, 1e-9);
    EXPECT_NEAR(Block::mid(*title), K + 3, 1e-9);

    // Labels at x 5, values right on 170 on the row's middle line; the lower storey's weight form.
    const struct {
        const char* label;
        const char* value;
        double mid;
    } rows[] = {
        {"重　　心　　　　Ｙg＝∑Ｗ･y/∑Ｗ", "-1.250", K + 9},
        {"剛　　心　　　　Ｙs＝∑(耐力・Ｙ)/∑耐力", "-0.300", K + 15},
        {"偏心距離　　　　ｅｙ＝|Ｙg - Ｙs|", "0.950", K + 21},
        {"ねじり剛性　　　Ｋr＝∑(耐力・Ｙ )＋∑(耐力・Ｘ )", "1234.750", K + 27},
        {"弾力半径　　　　ｒex＝√(Ｋr/∑耐力)", "3.512", K + 33},
        {"偏 心 率　　　　Ｒex＝ｅy/ｒex", "0.270", K + 39},
    };
    // Values go through text(), which returns the first match, so the fixture gives each row a
    // different number. Kr is the sum of both directions: 1000.25 + 234.5 = 1234.750.
    for (const auto& r : rows) {
        const auto l = b.text(r.label);
        const auto v = b.text(r.value);
        ASSERT_TRUE(l) << r.label;
        ASSERT_TRUE(v) << r.value;
        EXPECT_NEAR(Block::left(*l), 5, 1e-9);
        EXPECT_NEAR(Block::mid(*l), r.mid, 1e-9);
        EXPECT_NEAR(Block::right(*v), 170, 1e-9) << r.value;
        EXPECT_NEAR(Block::mid(*v), r.mid, 1e-9) << r.value;
    }
    // Units: centres, distance and radius only.
    int m = 0;
    for (const Op& op : b.texts())
        if (op.text == "m") {
            ++m;
            EXPECT_NEAR(Block::left(op), 173, 1e-9);
        }
    // The torsional stiffness and the ratio carry no "m", which leaves four of the six value rows.
    EXPECT_EQ(m, 4);

    // Kr marks: bars ending at 56 and 80 above, superscripts starting there at 7 pt.
    std::vector<double> bars, twos;
    // The Kr label has gaps after Ｙ and Ｘ for marks drawn as separate texts. The bar is a low line
    // raised until its cell ends 2 mm above the row's middle, so that it sits over the letter. The
    // exponent starts where the bar ends, with its bottom on the middle line.
    for (const Op& op : b.texts()) {
        if (op.text == "＿") {
            bars.push_back(Block::right(op));
            EXPECT_NEAR(op.y1, K + 27 - 2 - op.heightMm, 1e-9);
        }
        if (op.text == "2") {
            twos.push_back(Block::left(op));
            EXPECT_EQ(op.fontSize, 7);
            EXPECT_NEAR(op.y1, K + 27 - op.heightMm, 1e-9);
        }
    }
    EXPECT_EQ(bars, (std::vector<double>{56, 80}));
    EXPECT_EQ(twos, (std::vector<double>{56, 80}));

    const auto last = b.text("偏心率：0.15以上0.30未満　　床仕様Ⅰ：合板");
    ASSERT_TRUE(last);
    EXPECT_NEAR(Block::mid(*last), K + 45, 1e-9);
    const auto f = b.text("配置による低減係数 eＫfl  = 0.833 ");
    ASSERT_TRUE(f);
    EXPECT_NEAR(Block::right(*f), 170, 1e-9);
    EXPECT_EQ(b.s.fontSize(), 9);
    // The pen is left at the frame's width of 6, not the 3 it had on entry, so a page that draws
    // on afterwards must set its own width.
    EXPECT_EQ(b.s.lineWidth(), 6);
}

TEST(HensinRitu, YBlockReadsTheXCoordinatesAndTheSameKr) {
    Block b;
    hensin(*b.p);
    b.p->YukaSiyoNO = 1;
    b.p->Fukinuke4mChk = true;
    b.job.InsatuKai = 1;
    b.job.InsatuHokoX = 0;
    b.job.InsatuY = 30;
    IppanHensinRituInsatu(b.e);
    // The Y direction works on x coordinates: 4550 - 4100 = 450 mm prints as 0.450, and 0.45 /
    // 3.012 gives 0.149, just inside the lowest band. Kr is the same as in the X block because it
    // sums both directions. Fukinuke4mChk adds the words in brackets after the floor type.
    for (const char* t : {"１階　Ｙ方向　偏心率計算", "重　　心　　　　Ｘg＝∑Ｗ･x/∑Ｗ", "4.550",
                          "剛　　心　　　　Ｘs＝∑(耐力・Ｘ)/∑耐力", "4.100", "偏心距離　　　　ｅｘ＝|Ｘg - Ｘs|", "0.450",
                          "1234.750", "弾力半径　　　　ｒey＝√(Ｋr/∑耐力)", "3.012", "偏 心 率　　　　Ｒey＝ｅx/ｒey", "0.149",
                          "偏心率：0.15未満　　床仕様Ⅰ：合板（4m以上の吹抜有り）", "配置による低減係数 eＫfl  = 1.000 "})
        EXPECT_TRUE(b.has(t)) << t;
}

TEST(HensinRitu, CentreLabelFormByStoreyAndFloorWords) {
    const struct {
        int kaisu;
        int kai;
        int yukaSiyo;
        const char* label;
        const char* floor;
    } cases[] = {
        {0, 1, 1, "重　　心　　　　Ｙg＝∑(Ａ･Ｙ)/∑Ａ", "床仕様Ⅰ：合板"},
        {1, 1, 2, "重　　心　　　　Ｙg＝∑Ｗ･y/∑Ｗ", "床仕様Ⅱ：火打ち＋荒板"},
        {1, 2, 3, "重　　心　　　　Ｙg＝∑(Ａ･Ｙ)/∑Ａ", "床仕様Ⅲ：火打ちなし"},
        {2, 2, 0, "重　　心　　　　Ｙg＝∑Ｗ･y/∑Ｗ", "床仕様Ⅲ：火打ちなし"},
        {2, 3, 7, "重　　心　　　　Ｙg＝∑(Ａ･Ｙ)/∑Ａ", "床仕様Ⅲ：火打ちなし"},
    };
    // KaisuNO is one less than the number of storeys. The top storey, KaisuNO + 1, prints the area
    // form of the centre; storeys below it print the weight form. Floor types 1 and 2 have their
    // own words, and the other values tried, 0, 3 and 7, fall to type Ⅲ.
    for (const auto& c : cases) {
        Block b;
        b.p->KaisuNO = int16_t(c.kaisu);
        b.p->YukaSiyoNO = int16_t(c.yukaSiyo);
        // InsatuHokoX is left at its default, which gives the X direction, as the title checked
        // below shows.
        b.job.InsatuKai = c.kai;
        IppanHensinRituInsatu(b.e);
        EXPECT_TRUE(b.has(c.label)) << c.kai;
        EXPECT_TRUE(b.has(std::string("偏心率：0.15未満　　") + c.floor)) << c.yukaSiyo;
        EXPECT_TRUE(b.has(std::string(c.kai == 1 ? "１" : c.kai == 2 ? "２" : "３") + "階　Ｘ方向　偏心率計算"));
        EXPECT_TRUE(b.has("0.000"));  // a storey without elements prints its zeros
    }
}

TEST(HensinRitu, PreciseBlockReadsTheStiffnessResults) {
    Block b;
    hensin(*b.p);
    b.job.InsatuKai = 1;
    b.job.InsatuHokoX = -1;
    b.job.InsatuY = 100;
    SeimituHensinRituInsatu(b.e);
    // The stiffness centre, -200 mm, replaces the strength centre, -300 mm, so the distance
    // becomes 1.050; Kr is 50000 + 25000.5.
    for (const char* t : {"剛　　心　　　　Ｙs＝∑(剛性・Ｙ)/∑剛性", "-0.200", "1.050",
                          "ねじり剛性　　　Ｋr＝∑(剛性・Ｙ )＋∑(剛性・Ｘ )", "75000.500", "弾力半径　　　　ｒex＝√(Ｋr/∑剛性)",
                          "4.500", "0.233"})
        EXPECT_TRUE(b.has(t)) << t;
    const struct {
        const char* text;
        double left;
    } last[] = {{"偏心率・床仕様による低減係数", 5}, {"Ｆe = 0.900", 70}, {"(床倍率 = 0.76)", 100}};
    // The last row differs from the general method: it prints the reduction factor and the floor
    // multiplier, 0.755 rounded to 0.76, instead of the band and the floor type.
    for (const auto& l : last) {
        const auto op = b.text(l.text);
        ASSERT_TRUE(op) << l.text;
        EXPECT_NEAR(Block::left(*op), l.left, 1e-9);
        EXPECT_NEAR(Block::mid(*op), 105 + 45, 1e-9);
    }
    for (const std::string& t : b.all()) EXPECT_EQ(t.find("床仕様Ⅰ"), std::string::npos);
}

TEST(HensinRitu, ErrorStampsThePageAndReturns) {
    Block b;
    b.job.InsatuKai = 4;
    // Nothing is thrown to the caller, so InsatuErrorFlag is the only signal in the job that the
    // block did not finish; a page has to look at it after the call.
    EXPECT_NO_THROW(IppanHensinRituInsatu(b.e));
    EXPECT_TRUE(b.job.InsatuErrorFlag);
    EXPECT_TRUE(b.has("Print Error"));
}

}  // namespace
