/*
 * Checks the plan export to DXF by building small projects in memory, exporting one storey and
 * comparing the result with exact strings. Most tests go through one chain: plan() or a bare
 * Project supplies rows, export1() returns the file's bytes, entities() cuts them into records,
 * and onLayer() picks one layer in the order it was drawn. Expected strings keep the writer's
 * blanks, so a change in number form breaks many tests at once. Drawing coordinates are plan
 * coordinates minus the storey's origin, which for plan() means plus 2000 on both axes. The last
 * tests write real files and check that a failed export leaves the old file, no temporary file and
 * no message.
 */
#include "exchange/dxf_heimen.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <functional>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "base/messages.h"
#include "model/project.h"
#include "model_row_fixture.h"
#include "settings/settei.h"
#include "calc/kabe_siyo.h"

namespace kenmora {
namespace {

namespace fs = std::filesystem;
using testing::addRow;

// ---- reading the bytes back ----

std::vector<std::string> lines(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t e = bytes.find("\r\n", pos);
        EXPECT_NE(e, std::string::npos) << "every line ends with CR LF";
        // Leaving the loop here matters: npos + 2 wraps round to 1, so the search would start
        // again near the beginning of the bytes instead of ending.
        if (e == std::string::npos) break;
        out.push_back(bytes.substr(pos, e - pos));
        pos = e + 2;
    }
    return out;
}

// One entity record: its type and its (group code, value) lines, texts back in UTF-8.
struct Rec {
    std::string type;
    std::vector<std::pair<std::string, std::string>> g;
    std::string operator[](const std::string& code) const {
        for (const auto& [c, v] : g)
            if (c == code) return v;
        return "<none>";
    }
    double num(const std::string& code) const { return std::stod((*this)[code]); }
    std::string layer() const { return (*this)["  8"]; }
    std::string text() const { return (*this)["  1"]; }
    // Joins the raw value strings without trimming. An expected line therefore reads " 2000 , 2000
    // -> 10000 , 2000 ", with a blank on both sides of each positive number and the minus sign in
    // place of the first blank for a negative one.
    std::string line() const {
        return (*this)[" 10"] + "," + (*this)[" 20"] + "->" + (*this)[" 11"] + "," + (*this)[" 21"];
    }
};

std::vector<Rec> entities(const std::string& bytes) {
    const std::vector<std::string> l = lines(bytes);
    std::size_t i = 0;
    while (i < l.size() && l[i] != "ENTITIES") ++i;
    // After the skip, i stands on the first entity's type, or directly on "ENDSEC" when the
    // section is empty, so an empty storey gives no records and still passes the check of the
    // file's end.
    i += 2;  // "ENTITIES", "  0"
    std::vector<Rec> out;
    while (i < l.size() && l[i] != "ENDSEC") {
        Rec r{l[i++], {}};
        // The end of a record is looked for only at group code positions, as i moves two lines at
        // a time. A value that happens to read "  0" does not end the record.
        while (i + 1 < l.size() && l[i] != "  0") {
            r.g.emplace_back(l[i], cp932::toUtf8(l[i + 1]));
            i += 2;
        }
        EXPECT_EQ(l[i], "  0") << "every record ends with its group code 0";
        ++i;
        out.push_back(std::move(r));
    }
    // The clamp covers bytes without an "ENTITIES" line: i is then two past the size, and an
    // iterator built from it would be out of range. Clamped, the tail is empty and the comparison
    // fails as an ordinary test failure.
    EXPECT_EQ(std::vector<std::string>(l.begin() + std::ptrdiff_t(std::min(i, l.size())), l.end()),
              (std::vector<std::string>{"ENDSEC", "  0", "EOF"}));
    return out;
}

// Keeps the drawing order, on which every index in the tests rests. Texts, marks and rules of
// tables land on layers too, so a count by layer includes them where a table is drawn.
std::vector<Rec> onLayer(const std::vector<Rec>& all, const std::string& layer) {
    std::vector<Rec> out;
    for (const Rec& r : all)
        if (r.layer() == layer) out.push_back(r);
    return out;
}

std::string readBytes(const fs::path& p) {
    // Binary mode keeps CR LF as it is. A file that cannot be opened yields an empty string, which
    // is why the fixture is checked for being non-empty before it is compared.
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// A storey-1 floor 0..3640 × 0..2730 (so the origin is (−2000, −2000): plan = drawing − 2000).
std::unique_ptr<Project> plan(int koho = koho::Jiku) {
    auto p = std::make_unique<Project>();
    p->KohoNO = int16_t(koho);
    p->SikakuYukaSu = 1;
    // The four edges run round the rectangle: bottom, right, top, left. Its centre is (1820,
    // 1365), or (3820, 3365) in the drawing, and the room name tests count from there.
    const double c[4][4] = {{0, 0, 3640, 0}, {3640, 0, 3640, 2730}, {3640, 2730, 0, 2730}, {0, 2730, 0, 0}};
    for (const auto& e : c) addRow(*p, kind::SikakuYuka, e[0], e[1], e[2], e[3], 1, 1);
    // The room name sits on the row added last, the fourth edge of the rectangle. Tests that
    // change the name or hide it write to row 4 for that reason, so rows must not be added before
    // the floor.
    p->ZumenData(col::ZumenMei, p->ZumenDataSu) = Cell::str("居間");
    return p;
}

std::string export1(const Project& p, int kai = 1, SetteiData s = {}) {
    auto b = DxfHeimenSyuturyoku(p, kai, s);
    // A missing export is reported here but does not stop the test, as the function returns a
    // value. The empty string it then hands on makes entities() report a failure as well.
    EXPECT_TRUE(b.has_value());
    return b.value_or("");
}

// ---- the writer ----

TEST(DxfWriter, NumberForm) {
    const std::pair<double, const char*> cases[] = {
        {12.5, " 12.5 "}, {-250, "-250 "},        {0.8, " .8 "},          {-0.25, "-.25 "},
        {0, " 0 "},       {2000, " 2000 "},       {1e15, " 1E+15 "},      {5.7e-14, " .000000000000057 "}, {1e-16, " 1E-16 "},
        {1.0 / 3, " .333333333333333 "}, {-0.0, " 0 "},
    };
    // The form has a blank or minus in front, a blank behind, no zero before the decimal point and
    // up to 15 significant digits: 0.8 gives " .8 " and -0.25 gives "-.25 ". Negative zero must
    // come out as " 0 ". The small values pin where plain digits give way to an exponent: 5.7e-14
    // is still written out, 1e-16 is not.
    for (const auto& [v, want] : cases) EXPECT_EQ(dxf::suti(v), want) << v;
}

TEST(DxfWriter, PrologueAndEmptyStoreyAreTheFixtureBytes) {
    const std::string want = readBytes(fs::path(KENMORA_TEST_DATA_DIR) / "dxf" / "prologue.dxf");
    ASSERT_FALSE(want.empty());
    auto p = plan();
    // Storey 2 holds nothing: the prologue, the empty ENTITIES section and the end.
    EXPECT_EQ(export1(*p, 2), want + "ENDSEC\r\n  0\r\nEOF\r\n");
}

TEST(DxfWriter, TextsAreCp932WithQuestionMarksForWhatItCannotHold) {
    auto p = plan();
    // A damaged name with a line break, and a character code page 932 lacks.
    p->ZumenData(col::ZumenMei, 4) = Cell::str("和室\r\n2😀");
    const std::string b = export1(*p);
    // CR and LF each turn into "?", otherwise the name would split into extra lines and shift
    // every following pair of code and value. The last character is one "?" although it takes four
    // bytes in UTF-8.
    EXPECT_NE(b.find(cp932::fromUtf8("和室") + "??2?\r\n"), std::string::npos);
    const auto names = onLayer(entities(b), "15");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].text(), "和室??2?");
    // n counts characters (six), so the name starts 600 left of the centre (1820 + 2000).
    EXPECT_EQ(names[0][" 10"], " 3220 ");
}

TEST(DxfWriter, NoRowsNothingWritten) {
    Project p;
    // A project without any rows gives no value at all. That differs from an empty storey in a
    // project that has rows, which still gives a complete file with an empty ENTITIES section.
    EXPECT_FALSE(DxfHeimenSyuturyoku(p, 1, {}).has_value());
}

// ---- the plan ----

TEST(DxfPlan, OriginFromTheStoreysFloorEdges) {
    Project p;
    addRow(p, kind::SikakuYuka, 1000, 500, 9000, 500, 1, 1);
    addRow(p, kind::SankakuYuka, 9000, 500, 5000, 6000, 1, 1);
    addRow(p, kind::SikakuYuka, -5000, -5000, 20000, 20000, 2, 2);  // another storey
    dxf::DxfKaki w;
    dxf::Heimen h{p, w, 1};
    dxf::genten(h);
    // The origin lies 2000 outside the smallest edge coordinates of this storey: 1000 - 2000 =
    // -1000 and 500 - 2000 = -1500. The far side gets no margin, so the width is 9000 + 1000 =
    // 10000 and the height 6000 + 1500 = 7500. Had the storey-2 row been counted, all four numbers
    // would differ.
    EXPECT_EQ(h.gx, -1000);
    EXPECT_EQ(h.gy, -1500);
    EXPECT_EQ(h.gw, 10000);
    EXPECT_EQ(h.gh, 7500);
    const auto floors = onLayer(entities(export1(p)), "1");
    ASSERT_EQ(floors.size(), 2u);
    // Shows the shift at work: plan x 1000 minus the origin -1000 is 2000, and y 500 minus -1500
    // is 2000, so the lowest left floor corner always lands on (2000, 2000).
    EXPECT_EQ(floors[0].line(), " 2000 , 2000 -> 10000 , 2000 ");
    EXPECT_EQ(floors[0]["  6"], "CENTER");
    EXPECT_EQ(floors[0][" 62"], "     6");
    // A storey without floor edges always takes (−2000, −2000).
    dxf::Heimen h3{p, w, 3};
    dxf::genten(h3);
    EXPECT_EQ(h3.gx, -2000);
    EXPECT_EQ(h3.gy, -2000);
}

TEST(DxfPlan, ColumnSquaresOncePerPointFirstRowWins) {
    auto p = plan();
    addRow(*p, kind::Tantyu, 0, 0, 0, 0, 1);                  // before the wall: keeps layer 4
    addRow(*p, kind::TairyokuKabe, 0, 0, 1820, 0, 1, 1);      // squares at 1820 only
    addRow(*p, kind::TairyokuKabe, 1820, 0, 1820, 910, 1, 1); // 1820,0 already there
    addRow(*p, kind::Tantyu, 1820, 910, 1820, 910, 1);        // after the wall: nothing
    addRow(*p, kind::Tantyu, 2730, 0, 2730, 0, 2);            // another storey
    const auto all = entities(export1(*p));
    const auto cols = onLayer(all, "4");
    ASSERT_EQ(cols.size(), 4u);
    // A column square reaches 50 to each side of its point, here (2000, 2000), and is made of four
    // separate lines. The top side comes first and the right side last.
    EXPECT_EQ(cols[0].line(), " 1950 , 2050 -> 2050 , 2050 ");
    EXPECT_EQ(cols[3].line(), " 2050 , 2050 -> 2050 , 1950 ");
    EXPECT_EQ(cols[0][" 62"], "     4");
    // Layer 2: the squares at (1820, 0) and (1820, 910) and two body lines per wall.
    const auto walls = onLayer(all, "2");
    // The sum follows the drawing order: four sides of the square at (1820, 0), two body lines of
    // the first wall, four sides at (1820, 910), two body lines of the second. Hence bodies are at
    // index 4 and 5, then 10 and 11.
    ASSERT_EQ(walls.size(), 4u + 2 + 4 + 2);
    EXPECT_EQ(walls[0].line(), " 3770 , 2050 -> 3870 , 2050 ");
    // X wall: lines at y ± 50, shortened by 50 at both ends.
    EXPECT_EQ(walls[4].line(), " 2050 , 2050 -> 3770 , 2050 ");
    EXPECT_EQ(walls[5].line(), " 2050 , 1950 -> 3770 , 1950 ");
    // Y wall: x − 50 first.
    EXPECT_EQ(walls[10].line(), " 3770 , 2050 -> 3770 , 2860 ");
    EXPECT_EQ(walls[11].line(), " 3870 , 2050 -> 3870 , 2860 ");
}

TEST(DxfPlan, WallKindsByMethodAndOpening) {
    struct Case {
        int koho;
        int kaiko;
        std::size_t layer2, caps;
        int colour;
    };
    // Platform frame: two full-length lines and two caps, no squares, marks or multipliers.
    for (const Case c : {Case{koho::Jiku, 0, 10, 0, 2}, Case{koho::Waku, 0, 4, 2, 2}, Case{koho::Jiku, 1, 10, 0, 1}}) {
        auto p = plan(c.koho);
        p->SetugoKeisanUMU = 1;
        // Joint results are switched on so that a missing multiplier on layer 9 can only come from
        // the method or the opening, not from absent results.
        p->KanamonoKekkaAri = true;
        p->KabeSiyoData(siyo::SiyoJikugumiYoso, 0) = Cell::str("45*90 片");
        const int r = addRow(*p, kind::TairyokuKabe, 0, 0, 1820, 0, 1, 1);
        p->ZumenData(col::SujikaiHoko, r) = Cell::integer(3);
        p->ZumenData(col::KabeKaiko, r) = Cell::integer(int16_t(c.kaiko));
        p->ZumenData(col::KabeKaikoSyurui, r) = Cell::integer(1);
        const auto all = entities(export1(*p));
        const auto walls = onLayer(all, "2");
        ASSERT_EQ(walls.size(), c.layer2) << c.koho;
        // Counts back from the end, since squares come before the body lines and caps after them.
        // The framed wall has 10 lines and no caps, giving index 8; the platform wall has 4 lines
        // with 2 caps, giving index 0.
        const Rec& body = walls[walls.size() - 2 - c.caps];
        EXPECT_EQ(body[" 62"], "     " + std::to_string(c.colour));
        const bool waku = c.koho == koho::Waku;
        EXPECT_EQ(body.line(), waku ? " 2000 , 2050 -> 3820 , 2050 " : " 2050 , 2050 -> 3770 , 2050 ");
        if (waku) {
            EXPECT_EQ(walls[3].line(), " 3820 , 2050 -> 3820 , 1950 ");
        }
        // Brace code 3 draws six lines, twice the three that code 1 or 5 draws for the same
        // element. A platform frame or an opening suppresses both the marks and the multiplier,
        // while the label on layer 6 stays in all three cases.
        EXPECT_EQ(onLayer(all, "3").size(), waku || c.kaiko ? 0u : 6u);
        EXPECT_EQ(onLayer(all, "9").size(), waku || c.kaiko ? 0u : 1u);
        EXPECT_EQ(onLayer(all, "6").size(), 1u);
    }
}

// A wall whose two ends coincide (only from a damaged file) still gets its two body lines, drawn
// from one comparison of the ends: y - a to y + a, never two lines of no length.
TEST(DxfPlan, AWallWithoutLengthKeepsItsBodyLines) {
    auto p = plan();
    p->KabeSiyoData(siyo::SiyoJikugumiYoso, 0) = Cell::str("45*90 片");
    addRow(*p, kind::TairyokuKabe, 0, 0, 0, 0, 1, 1);
    const auto walls = onLayer(entities(export1(*p)), "2");
    // Must stop the test when it fails: the indices below are counted from the end, and size() - 2
    // on a shorter unsigned size would wrap to a huge number.
    ASSERT_GE(walls.size(), 2u);
    // The body lines come after the column squares.
    EXPECT_EQ(walls[walls.size() - 2].line(), " 1950 , 1950 -> 1950 , 2050 ");
    EXPECT_EQ(walls[walls.size() - 1].line(), " 2050 , 1950 -> 2050 , 2050 ");
}

TEST(DxfPlan, DiagonalWallLinesAndCaps) {
    auto p = plan(koho::Waku);
    addRow(*p, kind::TairyokuKabe, 0, 0, 3000, 4000, 1, 1);  // length 5000: r·d = 30 and 40
    const auto walls = onLayer(entities(export1(*p)), "2");
    ASSERT_EQ(walls.size(), 4u);
    // The body line is moved 50 at right angles to the wall. With direction (0.6, 0.8) that is
    // (-40, 30), so the start (2000, 2000) becomes (1960, 2030) and the end (5000, 6000) becomes
    // (4960, 6030). The other line takes (40, -30), and the first cap joins the two starting
    // corners.
    EXPECT_EQ(walls[0].line(), " 1960 , 2030 -> 4960 , 6030 ");
    EXPECT_EQ(walls[1].line(), " 2040 , 1970 -> 5040 , 5970 ");
    EXPECT_EQ(walls[2].line(), " 1960 , 2030 -> 2040 , 1970 ");
}

TEST(DxfPlan, ColumnsMarksAndHangingWalls) {
    auto p = plan(koho::Dento);
    // The row belongs to storey 2 yet its circle is expected in the storey-1 export; the other
    // marks of this test are on the exported storey.
    addRow(*p, kind::ToshiHasira, 910, 910, 910, 910, 2);  // any storey
    addRow(*p, kind::DesumiHasira, 0, 2730, 0, 2730, 1);
    addRow(*p, kind::TareKabe, 0, 910, 910, 910, 1);
    addRow(*p, kind::TareKosiKabe, 0, 1820, 910, 1820, 1);  // never
    const auto all = entities(export1(*p));
    const auto toshi = onLayer(all, "13");
    ASSERT_EQ(toshi.size(), 1u);
    EXPECT_EQ(toshi[0].type, "CIRCLE");
    // The radius is compared without blanks, because it is written as a fixed text and not through
    // the number form used for coordinates. The same holds for other fixed sizes, such as "200.0"
    // for a label's height.
    EXPECT_EQ(toshi[0][" 40"], "150");
    EXPECT_EQ(onLayer(all, "14").size(), 4u);
    // The point (0, 2730) is (2000, 4730) in the drawing. The mark is a square reaching 200 to
    // each side, so its top side runs from 1800 to 2200 at y 4930.
    EXPECT_EQ(onLayer(all, "14")[0].line(), " 1800 , 4930 -> 2200 , 4930 ");
    const auto tare = onLayer(all, "16");
    ASSERT_EQ(tare.size(), 2u);
    // The hanging wall is drawn like a framed wall's body: 50 off the axis (2910 + 50 = 2960) and
    // shortened by 50 at both ends, from 2050 to 2860. The row of the other kind just above adds
    // nothing to the layer.
    EXPECT_EQ(tare[0].line(), " 2050 , 2960 -> 2860 , 2960 ");
    EXPECT_EQ(tare[0][" 62"], "     3");
    // Conventional method: no hanging wall.
    p->KohoNO = koho::Jiku;
    EXPECT_TRUE(onLayer(entities(export1(*p)), "16").empty());
}

TEST(DxfPlan, DamperMarksByCodeAndFlags) {
    struct Case {
        double code;
        const char* layer;  // "" nothing
        const char* first;
    };
    const Case cases[] = {
        {0, "20", " 2800 , 3350 -> 3200 , 3350 "},  // base 350 above the column, tip 150
        {1, "20", " 3350 , 2800 -> 3350 , 3200 "},
        {6, "21", " 2800 , 2650 -> 3200 , 2650 "},
        {7, "21", " 2650 , 2800 -> 2650 , 3200 "},
        {8, "", nullptr},
        {2.5, "", nullptr},
    };
    for (const Case& c : cases) {
        // On storey 2, where no damper table shares the layers.
        auto p = plan();
        p->SeisinSigutiChk = true;
        const int r = addRow(*p, kind::SeisinSiguti, 1000, 1000, 1000, 1000, 2);
        p->ZumenData(col::SigutiHaiti, r) = Cell::dbl(c.code);
        auto all = entities(export1(*p, 2));
        const auto l20 = onLayer(all, "20"), l21 = onLayer(all, "21");
        // An empty layer name marks the codes that draw nothing, 8 and the fractional 2.5. The
        // continue is needed because their expected line is a null pointer and must not reach the
        // comparison below.
        if (!*c.layer) {
            EXPECT_TRUE(l20.empty() && l21.empty()) << c.code;
            continue;
        }
        const auto& m = std::string(c.layer) == "20" ? l20 : l21;
        ASSERT_EQ(m.size(), 3u) << c.code;
        EXPECT_EQ(m[0].line(), c.first) << c.code;
        EXPECT_EQ(m[0][" 62"], std::string(c.layer) == "20" ? "     4" : "     1");
        // Without the damper values set, no mark.
        p->SeisinSigutiChk = false;
        all = entities(export1(*p, 2));
        EXPECT_TRUE(onLayer(all, c.layer).empty());
    }
}

TEST(DxfPlan, WallDamperRhombusAndAHostWithoutLength) {
    auto p = plan();
    p->SeisinKabeAri = true;
    const int a = addRow(*p, kind::SeisinKabe, 1000, 0, 1000, 0, 1);
    p->ZumenData(col::KabeHoko, a) = Cell::integer(1);
    // A diagonal host wall of no length (damaged file): no mark, and no NaN anywhere.
    const int b = addRow(*p, kind::SeisinKabe, 500, 500, 500, 500, 1);
    p->ZumenData(col::KabeHoko, b) = Cell::integer(3);
    // Puts both ends of the host wall on one point. With direction code 3 the mark would have to
    // turn with the wall, and a wall without length has no direction to divide out.
    for (int c = 0; c < 4; ++c) p->ZumenData(col::SeisinKabeX1 + c, b) = Cell::dbl(500);
    const std::string bytes = export1(*p);
    const auto m = onLayer(entities(bytes), "22");
    ASSERT_EQ(m.size(), 4u);
    // The rhombus is centred on (3000, 2000), with 200 to its corners along the wall and 100
    // across. Four lines in all also prove that the second row drew none.
    EXPECT_EQ(m[0].line(), " 2800 , 2000 -> 3000 , 2100 ");
    EXPECT_EQ(bytes.find("nan"), std::string::npos);
    EXPECT_EQ(bytes.find("NaN"), std::string::npos);
    p->SeisinKabeAri = false;
    EXPECT_TRUE(onLayer(entities(export1(*p)), "22").empty());
}

// ---- labels ----

TEST(DxfLabels, WallLabelTextAndPlace) {
    struct Case {
        int hoho, no, setugo, kiso, kaiko, syurui, rekka;
        double x1, y1, x2, y2;
        const char* text;
        const char* x;
        const char* y;
        const char* rot;
    };
    const Case cases[] = {
        // General method, storey defaults Ⅱ and Ⅲ taken for 0.
        {1, 1, 0, 0, 0, 0, 0, 0, 0, 1820, 0, "①23", " 2670 ", " 2050 ", "0"},
        {1, 21, 4, 1, 0, 0, 0, 0, 0, 1820, 0, "Ａ41", " 2670 ", " 2050 ", "0"},
        {1, 1, 0, 0, 1, 1, 0, 0, 0, 1820, 0, "窓", " 2830 ", " 2050 ", "0"},
        {1, 1, 0, 0, 1, 2, 0, 0, 0, 0, 1820, "掃", " 1950 ", " 2830 ", "90"},
        {1, 1, 0, 0, 1, 3, 0, 0, 0, 1820, 0, "", " 2910 ", " 2050 ", "0"},  // no defined mark
        {1, 41, 2, 2, 0, 0, 0, 0, 0, 1820, 0, "22", " 2750 ", " 2050 ", "0"},
        // Precise method: joint, opening and deterioration as numbers.
        {2, 1, 2, 0, 0, 0, 1, 0, 0, 0, 1820, "①201", " 1950 ", " 2590 ", "90"},
        {2, 3, 1, 0, 1, 1, 2, 0, 0, 3000, 1000, "③112", " 2860 ", " 2400 ", "0"},
    };
    for (const Case& c : cases) {
        auto p = plan();
        p->SindanHohoNO = int16_t(c.hoho);
        // The defaults are 2 for the storey's joints and 3 for the foundation. A wall row with 0
        // in these columns takes them, which gives "①23"; a row with its own 4 and 1 gives "Ａ41"
        // and ignores both defaults.
        p->SetugoSiyoKai[1] = 2;
        p->KisoSiyoNO = 3;
        const int r = addRow(*p, kind::TairyokuKabe, c.x1, c.y1, c.x2, c.y2, 1, c.no);
        auto& z = p->ZumenData;
        z(col::KabeSetugoSiyo, r) = Cell::integer(int16_t(c.setugo));
        z(col::KabeKisoSiyo, r) = Cell::integer(int16_t(c.kiso));
        z(col::KabeKaiko, r) = Cell::integer(int16_t(c.kaiko));
        z(col::KabeKaikoSyurui, r) = Cell::integer(int16_t(c.syurui));
        z(col::KabeRekka, r) = Cell::integer(int16_t(c.rekka));
        const auto l = onLayer(entities(export1(*p)), "6");
        ASSERT_EQ(l.size(), 1u) << c.text;
        EXPECT_EQ(l[0].text(), c.text);
        // Each character moves the start back by 80, half of 200 · 0.8, from the wall's centre at
        // 2910: "①23" starts at 2910 - 240 = 2670 and "窓" at 2910 - 80 = 2830. An empty label is
        // still written, at the centre itself. On a wall along Y the same count works on y and the
        // text is turned by 90.
        EXPECT_EQ(l[0][" 10"], c.x) << c.text;
        EXPECT_EQ(l[0][" 20"], c.y) << c.text;
        EXPECT_EQ(l[0][" 50"], c.rot) << c.text;
        EXPECT_EQ(l[0][" 40"], "200.0");
        EXPECT_EQ(l[0][" 41"], "0.8");
        EXPECT_EQ(l[0][" 62"], "     4");
    }
}

TEST(DxfLabels, FoundationOnStorey2OnlyInThreeStoreys) {
    for (int kaisu : {1, 2}) {
        auto p = plan();
        // A value of 2 stands for a three-storey house. Only then does a storey-2 wall carry the
        // foundation digit behind its joint digit 3, so "②31" becomes "②3" in the other case.
        p->KaisuNO = int16_t(kaisu);
        p->SetugoSiyoKai[2] = 3;
        addRow(*p, kind::TairyokuKabe, 0, 0, 1820, 0, 2, 2);
        const auto l = onLayer(entities(export1(*p, 2)), "6");
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].text(), kaisu == 2 ? "②31" : "②3");
    }
}

TEST(DxfLabels, MultiplierOnlyWithJointResultsAndWithoutOpening) {
    auto p = plan();
    const int r = addRow(*p, kind::TairyokuKabe, 0, 0, 0, 1820, 1, 1);
    p->ZumenData(col::KabeBairitu, r) = Cell::dbl(2.5);
    // The stored multiplier alone is not shown: joint results must exist and the wall must have no
    // opening. The test turns on one condition at a time to prove both are needed.
    EXPECT_TRUE(onLayer(entities(export1(*p)), "9").empty());
    p->KanamonoKekkaAri = true;
    const auto m = onLayer(entities(export1(*p)), "9");
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text(), "2.50");
    EXPECT_EQ(m[0][" 20"], " 2510 ");  // 910 − 100·4 + 2000
    EXPECT_EQ(m[0][" 50"], "90");
    EXPECT_EQ(m[0][" 62"], "     1");
    p->ZumenData(col::KabeKaiko, r) = Cell::integer(1);
    EXPECT_TRUE(onLayer(entities(export1(*p)), "9").empty());
}

TEST(DxfLabels, RoomNamesHiddenAndTriangles) {
    auto p = plan();
    p->SankakuYukaSu = 2;
    const double t[3][4] = {{3640, 0, 5460, 0}, {5460, 0, 3640, 2730}, {3640, 2730, 3640, 0}};
    for (const auto& e : t) addRow(*p, kind::SankakuYuka, e[0], e[1], e[2], e[3], 1, 1);
    p->ZumenData(col::ZumenMei, p->ZumenDataSu) = Cell::str("縁");
    // A triangle's name needs its three edge rows. This second triangle has two, so the name list
    // below must hold two entries, the rectangle's and the first triangle's.
    for (int k = 0; k < 2; ++k) addRow(*p, kind::SankakuYuka, 0, 0, 10, 10, 1, 2);  // only two rows: nothing
    auto n = onLayer(entities(export1(*p)), "15");
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0].text(), "居間");
    EXPECT_EQ(n[0][" 10"], " 3620 ");  // 1820 − 200 + 2000
    EXPECT_EQ(n[0][" 20"], " 3240 ");  // 1365 − 125 + 2000
    EXPECT_EQ(n[0][" 40"], "250.0");
    EXPECT_EQ(n[1].text(), "縁");
    EXPECT_EQ(n[1][" 10"], " 6146.66666666667 ");  // (3640+5460+3640)/3 − 100 + 2000
    // Hidden flag on the fourth edge row of the rectangle.
    p->ZumenData(14, 4) = Cell::integer(1);
    n = onLayer(entities(export1(*p)), "15");
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].text(), "縁");
}

// Joint grids of 3 × 4 positions at x 0, 910, 1820 and y 2730 … 0.
void grids(Project& p) {
    p.KanamonoKekkaAri = true;
    p.HasiraIchiSuX = 3;
    p.HasiraIchiSuY = 4;
    for (JointGrid* g : {&p.KanamonoGrid1, &p.KanamonoGrid2}) {
        // Row 0 and column 0 hold the positions as text, and the joints themselves start at index
        // 2. Cell (row, column) therefore belongs to x = 910 · (column - 2) and y = 2730 - 910 ·
        // (row - 2); for example (3, 2) is the point (0, 1820).
        for (int i = 0; i < 3; ++i) (*g)(0, i + 2) = std::to_string(910 * i);
        for (int j = 0; j < 4; ++j) (*g)(j + 2, 0) = std::to_string(2730 - 910 * j);
    }
}

TEST(DxfLabels, JointResultsTwelvePairsCodesAndHoldDowns) {
    auto p = plan();
    p->KaisuNO = 1;
    grids(*p);
    p->KanamonoGrid1(2, 2) = "(ろ)";
    p->NchiGrid1(2, 2) = "0.7";
    p->KanamonoGrid1(3, 2) = "-";
    p->NchiGrid1(3, 2) = "5.8";
    p->KanamonoGrid1(2, 3) = "*(は)";
    p->NchiGrid1(2, 3) = "";
    p->NchiGrid2(2, 3) = "3.0";  // class 2 by storey 2's value
    p->NchiGrid1(2, 4) = "1.2";  // a value without a column code: no N-value text
    const auto all = entities(export1(*p));
    const auto codes = onLayer(all, "7"), ns = onLayer(all, "8"), hd = onLayer(all, "12");
    // All 3 × 4 positions write both texts, even where the grid is blank, so a text's index is
    // fixed at x index · 4 + y index. The cell (2, 3) is index 4 and (2, 4) is index 8.
    ASSERT_EQ(codes.size(), 12u);
    ASSERT_EQ(ns.size(), 12u);
    // X position by X position, Y inside: (0, 2730), (0, 1820) …
    EXPECT_EQ(codes[0].text(), "(ろ)");
    // The joint at (0, 2730) is (2000, 4730) in the drawing. The code starts 100 to the right and
    // 350 below it, and the N-value stands another 250 lower at 4130.
    EXPECT_EQ(codes[0][" 10"], " 2100 ");
    EXPECT_EQ(codes[0][" 20"], " 4380 ");
    EXPECT_EQ(ns[0].text(), "0.70");
    EXPECT_EQ(ns[0][" 20"], " 4130 ");
    EXPECT_EQ(codes[1].text(), "???");
    EXPECT_EQ(ns[1].text(), "5.80");
    EXPECT_EQ(codes[4].text(), "*(は)");
    EXPECT_EQ(ns[4].text(), "");
    EXPECT_EQ(ns[8].text(), "");
    EXPECT_EQ(codes[11].text(), "");
    // Hold-downs: 5.8 (class 5) and the storey-2 value 3.0 at (910, 2730).
    ASSERT_EQ(hd.size(), 2u);
    EXPECT_EQ(hd[0][" 20"], " 3820 ");
    EXPECT_EQ(hd[1][" 10"], " 2910 ");
    EXPECT_EQ(hd[1][" 40"], "350");
    EXPECT_EQ(hd[1]["  6"], "HIDDEN");
    // Class 2 not flagged: only the class-5 circle. On storey 2 only storey 2's value counts.
    p->HDhyojiFlag[2] = 0;
    // What remains is the circle for 5.8. The storey-2 export further down has one circle for the
    // opposite reason: it looks at the 3.0 in the second grid and not at the first grid's 5.8.
    EXPECT_EQ(onLayer(entities(export1(*p)), "12").size(), 1u);
    p->HDhyojiFlag[2] = 1;
    EXPECT_EQ(onLayer(entities(export1(*p, 2)), "12").size(), 1u);
    // Results switched off or stale, or a three-storey house: nothing.
    for (auto off : {+[](Project& q) { q.KanamonoHyojiMode = 3; }, +[](Project& q) { q.KanamonoKekkaAri = false; },
                     +[](Project& q) { q.KaisuNO = 2; }}) {
        // Each switch acts on a fresh copy, so each one is shown to suppress codes, N-values and
        // hold-downs by itself and not together with an earlier one.
        auto q = std::make_unique<Project>(*p);
        off(*q);
        const auto a = entities(export1(*q));
        EXPECT_TRUE(onLayer(a, "7").empty() && onLayer(a, "8").empty() && onLayer(a, "12").empty());
    }
}

TEST(DxfLabels, JointClassDisplay) {
    auto p = plan();
    grids(*p);
    p->SetugoSiyoHyojiChu = true;
    const char* cls[] = {"1", "2", "3", "4", "5", "6"};
    const char* want[] = {"(い)", "Ⅱ", "Ⅲ", "Ⅳ", "●", ""};
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 2 && j * 2 + i < 6; ++i) {
            // Six classes are laid out in two columns, row by row. Code and N-value are the same
            // in all six cells, so any difference in the output comes from the class alone.
            p->SetugoSiyoGrid1(j + 2, i + 2) = cls[j * 2 + i];
            p->KanamonoGrid1(j + 2, i + 2) = "(い)";
            p->NchiGrid1(j + 2, i + 2) = "0.5";
        }
    const auto all = entities(export1(*p));
    const auto codes = onLayer(all, "7"), ns = onLayer(all, "8");
    for (int k = 0; k < 6; ++k) {
        const int i = k % 2, j = k / 2;
        EXPECT_EQ(codes[std::size_t(i * 4 + j)].text(), want[k]) << k;
        // The index swaps the order: the test fills by row, the export writes by column with four
        // positions each. For k = 3, i = 1 and j = 1, which is text 5. Only class 1 keeps its
        // N-value; the others write an empty text.
        EXPECT_EQ(ns[std::size_t(i * 4 + j)].text(), k == 0 ? "0.50" : "") << k;
    }
}

// ---- brace marks ----

TEST(DxfBraces, MarksByJointCalculationAndCode) {
    struct Case {
        int setugo;
        const char* yoso;
        int syurui;  // SiyoSujikaiSyurui
        int code;
        double x1, y1, x2, y2;
        int hoko;
        std::vector<const char*> lines;  // plan coordinates + 2000; a circle as "circle x,y"
    };
    const Case cases[] = {
        {1, "45*90 片", 1, 5, 0, 0, 1820, 0, 1,
         {" 2910 , 2000 -> 3170 , 2150 ", " 2910 , 2000 -> 3170 , 1850 ", " 3170 , 1850 -> 3170 , 2150 "}},
        {1, "45*90 片", 1, 1, 0, 0, 0, 1820, 2,
         {" 2000 , 2910 -> 1850 , 2650 ", " 2000 , 2910 -> 2150 , 2650 ", " 1850 , 2650 -> 2150 , 2650 "}},
        {1, "鉄筋9φ", 2, 1, 0, 0, 1820, 0, 1, {" 3010 , 2100 -> 2810 , 1900 ", " 2810 , 2100 -> 3010 , 1900 "}},
        {1, "30*90", 0, 3, 0, 0, 1820, 0, 1, {"a", "b", "c", "d", "e", "f"}},
        {1, "30*90", 1, 0, 0, 0, 1820, 0, 1, {}},
        {0, "30*90", 1, 5, 0, 0, 1820, 0, 1, {"circle 2910,2000"}},
        {0, "30*90", 2, 5, 0, 0, 0, 1820, 2, {" 2100 , 3010 -> 1900 , 2810 ", " 1900 , 3010 -> 2100 , 2810 "}},
        {0, "30*90", 0, 5, 0, 0, 1820, 0, 1, {}},
    };
    for (const Case& c : cases) {
        auto p = plan();
        // With joint calculation on, these triangles have their tip at the wall's centre and a
        // base 260 away, 150 to each side; code 5 puts the base towards larger x, code 1 towards
        // smaller y on the Y wall. With it off, the brace kind decides: 1 gives a circle, 2 a
        // cross and 0 nothing, all with the same code 5.
        p->SetugoKeisanUMU = int16_t(c.setugo);
        p->KabeSiyoData(siyo::SiyoJikugumiYoso, 0) = Cell::str(c.yoso);
        p->KabeSiyoData(siyo::SiyoSujikaiSyurui, 0) = Cell::integer(int16_t(c.syurui));
        const int r = addRow(*p, kind::TairyokuKabe, c.x1, c.y1, c.x2, c.y2, 1, 1);
        p->ZumenData(col::SujikaiHoko, r) = Cell::integer(int16_t(c.code));
        p->ZumenData(col::KabeHoko, r) = Cell::integer(int16_t(c.hoko));
        const auto m = onLayer(entities(export1(*p)), "3");
        ASSERT_EQ(m.size(), c.lines.size()) << c.yoso << " " << c.code;
        for (std::size_t i = 0; i < m.size(); ++i) {
            const std::string want = c.lines[i];
            // Single letters stand in for lines of which only the number matters, so the list's
            // length is still checked but not their coordinates.
            if (want.size() == 1) continue;  // counted only
            if (want.rfind("circle", 0) == 0) {
                EXPECT_EQ(m[i].type, "CIRCLE");
                EXPECT_EQ(m[i][" 40"], "80");
                // The centre after the word "circle" in the table is not parsed; this line holds
                // fixed coordinates instead. A circle case on another wall would need its own
                // comparison. The two blanks in the middle come from joining " 2910 " and " 2000
                // ".
                EXPECT_EQ(m[i][" 10"] + m[i][" 20"], " 2910  2000 ");
            } else {
                EXPECT_EQ(m[i].line(), want) << c.yoso << " " << c.code << " " << i;
                EXPECT_EQ(m[i][" 62"], "     1");
            }
        }
    }
}

TEST(DxfBraces, DiagonalTriangleTurnsWithTheWall) {
    auto p = plan();
    p->SetugoKeisanUMU = 1;
    p->KabeSiyoData(siyo::SiyoJikugumiYoso, 0) = Cell::str("45*90 片");
    const int r = addRow(*p, kind::TairyokuKabe, 0, 0, 3000, 1000, 1, 1);
    p->ZumenData(col::SujikaiHoko, r) = Cell::integer(1);
    p->ZumenData(col::KabeHoko, r) = Cell::integer(3);
    const auto m = onLayer(entities(export1(*p)), "3");
    ASSERT_EQ(m.size(), 3u);
    // (ux, uy) is the unit vector along the wall and (vx, vy) the one at right angles to it. The
    // base corners are the tip minus 260 along and plus or minus 150 across, which is the
    // axis-parallel triangle turned with the wall.
    const double L = std::sqrt(10.0), ux = 3 / L, uy = 1 / L, vx = -uy, vy = ux;
    EXPECT_EQ(m[0].num(" 10"), 3500);
    EXPECT_EQ(m[0].num(" 20"), 2500);
    // A tolerance is needed because the file keeps about 15 digits, while the tip above is a whole
    // number and can be compared exactly.
    EXPECT_NEAR(m[0].num(" 11"), 3500 - 260 * ux + 150 * vx, 1e-9);
    EXPECT_NEAR(m[0].num(" 21"), 2500 - 260 * uy + 150 * vy, 1e-9);
    EXPECT_NEAR(m[1].num(" 11"), 3500 - 260 * ux - 150 * vx, 1e-9);
    EXPECT_NEAR(m[2].num(" 10"), m[0].num(" 11"), 1e-9);
    // Three storeys: no brace marks at all.
    p->KaisuNO = 2;
    EXPECT_TRUE(onLayer(entities(export1(*p)), "3").empty());
}

// ---- tables ----

void siyoRow(Project& p, int row, double kijun, const char* jiku = "", double s = 0, const char* k = "",
             double r = 1, int tanbu = 0) {
    using namespace siyo;
    auto& t = p.KabeSiyoData;
    t(SiyoKijunTairyoku, row) = Cell::dbl(kijun);
    t(SiyoJikugumiYoso, row) = Cell::str(jiku);
    t(SiyoJikugumiTairyoku, row) = Cell::dbl(s);
    t(SiyoJikugumiGosei, row) = Cell::str(k);
    t(SiyoTeigenRitu, row) = Cell::dbl(r);
    t(SiyoSujikaiTanbuNO, row) = Cell::integer(int16_t(tanbu));
}

std::vector<Rec> texts(const std::vector<Rec>& all) { return onLayer(all, "10"); }
// Compares the whole text, including the blanks that right-align numbers, and returns the first
// match or null. The pointer refers into the vector passed in, so callers keep that vector in a
// named variable for as long as they use the result.
const Rec* find(const std::vector<Rec>& rs, const std::string& text) {
    for (const Rec& r : rs)
        if (r.text() == text) return &r;
    return nullptr;
}

TEST(DxfTables, PlacementAndHeightOfTheSpecificationTables) {
    struct Case {
        bool kizon, hokyo, seisin;
        std::vector<double> tops;  // x of each top rule (colour 5, y 29100 or 29400)
    };
    const Case cases[] = {
        {true, false, false, {40000}},
        {false, true, false, {40000}},
        {true, true, false, {40000, 60000}},
        {true, true, true, {40000, 60000, 80000}},
        {false, true, true, {40000, 60000}},
        {false, false, false, {}},
    };
    for (const Case& c : cases) {
        auto p = plan();
        if (c.kizon) siyoRow(*p, 3, 2.0);
        if (c.hokyo) siyoRow(*p, 25, 3.0);
        if (c.seisin) {
            p->SeisinSigutiChk = true;
            const int r = addRow(*p, kind::SeisinSiguti, 0, 0, 0, 0, 1);
            p->ZumenData(col::SigutiHaiti, r) = Cell::integer(1);
        }
        const auto all = entities(export1(*p));
        std::vector<double> tops;
        for (const Rec& r : onLayer(all, "11"))
            if (r[" 62"] == "     5" && r[" 20"] == r[" 21"] && (r.num(" 20") == 29100 || r.num(" 20") == 29400))
                tops.push_back(r.num(" 10"));
        // Tables present move up to fill the first places, 20000 apart, so a reinforcement table
        // alone starts at 40000 and not at 60000. The order of the list is the order in which the
        // tables are drawn.
        EXPECT_EQ(tops, c.tops);
        // No tables on storey 2.
        for (const Rec& r : entities(export1(*p, 2))) EXPECT_NE(r.layer(), "11");
    }
    // One present specification: twenty blocks, 40400 from the top rule to the bottom rule.
    auto p = plan();
    siyoRow(*p, 0, 2.5);
    const auto all = entities(export1(*p));
    const auto rules = onLayer(all, "11");
    double top = 0, bottom = 1e9;
    int blockRules = 0;
    for (const Rec& r : rules) {
        if (r[" 20"] != r[" 21"]) continue;
        if (r[" 62"] == "     5") top = std::max(top, r.num(" 20")), bottom = std::min(bottom, r.num(" 20"));
        if (r.num(" 10") == 41500) ++blockRules;
    }
    EXPECT_EQ(top - bottom, 40400);
    // One filled row still brings the full table of twenty blocks, so its height does not depend
    // on how many specifications are in use. Only the number marks of unused rows are left out, as
    // "②" shows.
    EXPECT_EQ(blockRules, 20);
    const auto t = texts(all);
    ASSERT_NE(find(t, "①"), nullptr);
    EXPECT_EQ(find(t, "②"), nullptr);
    // Title at x = (18000 − 2800)/2, height the literal 400; the general method's note.
    const Rec* title = find(t, "壁仕様一覧");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ((*title)[" 10"], " 47600 ");
    EXPECT_EQ((*title)[" 40"], "400");
    EXPECT_EQ((*title)[" 41"], " .8 ");
    EXPECT_NE(find(t, "※基準耐力の合計が、10kNを超える場合は、10kNとする"), nullptr);
    EXPECT_EQ(find(t, "基準剛性"), nullptr);
    // "合計" without joint calculation at 2250; the total right-aligned in ten characters.
    const Rec* total = find(t, "      2.50");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ((*total)[" 10"], " 54050 ");  // 40000 + 15300 − 5·250
    EXPECT_EQ((*total)[" 20"], " 26400 ");  // 30000 − 1625 − 1975
    EXPECT_EQ((*find(t, "合計"))[" 10"], " 42000 ");
}

TEST(DxfTables, PreciseReductionTexts) {
    struct Case {
        const char* jiku;
        double s;
        const char* k;
        double r;
        int tanbu;
        std::vector<const char*> want;
        std::vector<const char*> absent;
    };
    // The first case shows that only the brace's share is reduced: 4.40 · 0.8 would be 3.52, but
    // 4.08 is expected, the unreduced value standing beside it in brackets. The second row is
    // brace alone, so all of it shrinks: 3.2 · 0.9 = 2.88 and 640 · 0.9 = 576. End code 4 takes no
    // reduction although its factor is also 0.9.
    const Case cases[] = {
        {"土塗壁50≦t<70 筋かい45*90", 4.4, "1000", 0.8, 1,
         {"2.0倍用金物以上", "接合仕様低減係数：0.8", "     (4.40)", "      4.08", "     (1000)", "       912"}, {}},
        {"筋かい30*90", 3.2, "640", 0.9, 3, {"釘打ち(2-N75程度)以下", "      2.88", "       576"}, {}},
        {"筋かい30*90", 3.2, "640", 0.9, 4, {"      3.20", "       640"}, {"      2.88", "     (3.20)"}},
    };
    for (const Case& c : cases) {
        auto p = plan();
        p->SindanHohoNO = sindan::Seimitu;
        siyoRow(*p, 0, 5.0, c.jiku, c.s, c.k, c.r, c.tanbu);
        const auto t = texts(entities(export1(*p)));
        for (const char* w : c.want) EXPECT_NE(find(t, w), nullptr) << c.jiku << " " << w;
        for (const char* w : c.absent) EXPECT_EQ(find(t, w), nullptr) << w;
        EXPECT_NE(find(t, "基準剛性"), nullptr);
        EXPECT_NE(find(t, "※基準耐力の合計が、14kNを超える場合は、14kNとする"), nullptr);
        if (c.tanbu == 1) {
            // The reduction texts are 180 high; the parenthesis stands past the field.
            const Rec* s = find(t, "     (4.40)");
            EXPECT_EQ((*s)[" 40"], " 180 ");
            EXPECT_EQ((*s)[" 10"], " 54400 ");  // 40000 + 15300 − 5·180
            EXPECT_EQ((*find(t, "      4.08"))[" 20"], " 27290 ");  // 30000 − 1625 − 975 − 110
        }
    }
}

TEST(DxfTables, TotalLineWithJointCalculation) {
    auto p = plan();
    p->SetugoKeisanUMU = 1;
    siyoRow(*p, 0, 2.0);
    p->KabeSiyoData(siyo::SiyoKabeBairitu, 0) = Cell::dbl(1.5);
    p->KabeSiyoData(siyo::SiyoNchiSujikaiNO, 0) = Cell::integer(4);
    siyoRow(*p, 1, 1.0);
    auto t = texts(entities(export1(*p)));
    // The multiplier text belongs to a row with a value of its own. The second row has none, so it
    // gets its "合計" but no "壁倍率" text, which the counts of 2 and 1 below check.
    EXPECT_NE(find(t, "壁倍率= 1.50　45*90 片筋かい"), nullptr);
    int goukei = 0;
    for (const Rec& r : t) {
        if (r.text() != "合計") continue;
        ++goukei;
        EXPECT_EQ(r[" 10"], " 53000 ");  // 40000 + 13250 − 2·250/2
    }
    EXPECT_EQ(goukei, 2);
    int bairitu = 0;
    for (const Rec& r : t) bairitu += r.text().rfind("壁倍率", 0) == 0;
    EXPECT_EQ(bairitu, 1);
}

TEST(DxfTables, SpecialCadType) {
    auto p = plan();
    siyoRow(*p, 0, 2.0);
    p->KanamonoKekkaAri = true;
    addRow(*p, kind::TairyokuKabe, 0, 0, 1820, 0, 1, 1);
    SetteiData s;
    s.DxfCADType = 0;
    const auto all = entities(export1(*p, 1, s));
    const auto t = texts(all);
    // For this CAD type the width factor 0.8 goes into the placing, while group 41 is written as
    // "0". The title's width is 2800 · 0.8 = 2240, and 40000 + (18000 - 2240) / 2 = 47880.
    EXPECT_EQ((*find(t, "壁仕様一覧"))[" 10"], " 47880 ");  // (18000 − 2800·0.8)/2
    EXPECT_EQ((*find(t, "壁仕様一覧"))[" 41"], "0");
    EXPECT_EQ((*find(t, "      2.00"))[" 10"], " 54300 ");  // 15300 − 5·250·0.8
    EXPECT_EQ((*find(t, "番号"))[" 10"], " 40550 ");       // 750 − 2·250·0.8/2
    for (const char* l : {"6", "9"}) EXPECT_EQ(onLayer(all, l).at(0)[" 41"], "0");
}

TEST(DxfTables, JointDamperCountsAndValues) {
    auto p = plan();
    p->SindanHohoNO = sindan::Seimitu;
    p->SeisinSigutiChk = true;
    p->SeisinSigutiMei = "制震メーカー";
    p->SeisinSigutiTairyoku = 7.5;
    p->SeisinSigutiGosei = 1200;
    // Pairs of storey and placement code. Storey 4 and code 9 lie outside what is counted, which
    // leaves a 2 for the pair on storey 2 and a 1 for storey 1.
    for (auto [kai, code] : {std::pair{2, 5}, {2, 5}, {1, 0}, {1, 9}, {4, 0}}) {
        const int r = addRow(*p, kind::SeisinSiguti, 0, 0, 0, 0, kai);
        p->ZumenData(col::SigutiHaiti, r) = Cell::integer(int16_t(code));
    }
    const auto all = entities(export1(*p));
    const auto t = texts(all);
    const Rec* title = find(t, "制震金具一覧");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ((*title)[" 10"], " 67600 ");  // no specification table: X0 = 60000
    // Count 2 in the X cell of the pair group's storey-2 line, 1 in the Y cell of storey 1 one-place.
    const Rec* two = find(t, "2");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ((*two)[" 20"], " 25275 ");  // 30000 − 4725
    EXPECT_EQ((*two)[" 10"], " 68875 ");  // 60000 + 9000 − 125
    const Rec* one = find(t, "1");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ((*one)[" 20"], " 26475 ");
    EXPECT_EQ((*one)[" 10"], " 72875 ");
    int kai = 0;
    for (const Rec& r : t) kai += r.text() == "１階：" || r.text() == "２階：" || r.text() == "３階：";
    EXPECT_EQ(kai, 2);
    // The pair group lists twice the values of one damper: 2 · 7.5 = 15.00 and 2 · 1200 = 2400.
    // The stiffness values and their unit appear because the precise method is set.
    for (const char* v : {"      7.50", "      1200", "     15.00", "      2400", "基準剛性", "kN/rad"})
        EXPECT_NE(find(t, v), nullptr) << v;
    EXPECT_NE(find(t, "制震メーカー"), nullptr);
    EXPECT_EQ(onLayer(all, "20").size() + onLayer(all, "21").size(), 3u + 3u + 3u);
    // Bottom rule at −5500; no wall-mounted part.
    EXPECT_EQ(find(t, "制震金具（壁取付タイプ）"), nullptr);
}

TEST(DxfTables, WallDamperProducts) {
    struct Case {
        int products;  // distinct products placed
        std::size_t lines;
    };
    for (const Case c : {Case{3, 10}, Case{11, 11}}) {
        auto p = plan();
        p->SeisinKabeAri = true;
        auto put = [&](const std::string& mei, const char* s, const char* k) {
            // The dampers stand on storey 2 while storey 1 is exported: the product table covers
            // the house and not just the storey drawn.
            const int r = addRow(*p, kind::SeisinKabe, 0, 0, 0, 0, 2);
            p->ZumenData(col::ZumenMei, r) = Cell::str(mei);
            // Columns 14 and 15 change meaning with the kind of row. Here they hold strength and
            // stiffness as text, while in a floor row column 14 is the flag that hides the room
            // name.
            p->ZumenData(14, r) = Cell::str(s);
            p->ZumenData(15, r) = Cell::str(k);
        };
        for (int i = 0; i < c.products; ++i) put("製品" + std::to_string(i), "4.5", "900");
        put("製品0", "4.5", "900");  // the same product again: one line
        put("製品1", "0", "900");    // no strength: not listed
        put("", "4.5", "900");       // no name: not listed
        const auto all = entities(export1(*p));
        const auto t = texts(all);
        EXPECT_EQ(find(t, "制震金具一覧"), nullptr);
        EXPECT_EQ(find(t, "基準剛性"), nullptr);  // general method
        EXPECT_EQ(find(t, "900"), nullptr);
        int names = 0;
        for (const Rec& r : t) names += r.text().rfind("製品", 0) == 0 && r.text() != "製　品　名";
        EXPECT_EQ(names, c.products);
        // Top rule at Y0 − 500 and the bottom rule 7300 (ten lines) or 7900 (eleven) below it.
        double top = 0, bottom = 1e9;
        int separators = 0;
        for (const Rec& r : onLayer(all, "11")) {
            if (r[" 20"] != r[" 21"]) continue;
            if (r[" 62"] == "     5") top = std::max(top, r.num(" 20")), bottom = std::min(bottom, r.num(" 20"));
            if (r.num(" 10") == 61500) ++separators;
        }
        EXPECT_EQ(top, 29500);
        // The table has at least ten lines and grows by 600 for each product beyond that: 1300 +
        // 425 + 9 · 600 + 175 = 7300 for three products, and 7900 for eleven.
        EXPECT_EQ(top - bottom, 1300 + 425 + 600.0 * double(c.lines - 1) + 175);
        EXPECT_EQ(separators, int(c.lines) - 1);
        EXPECT_EQ(onLayer(all, "20").size(), 0u);
    }
}

// ---- the file ----

struct Folder {
    // The process number keeps test processes running at the same time out of each other's folder.
    // The constructor still clears it first, as an earlier run with the same number may have left
    // files.
    fs::path dir = fs::temp_directory_path() / ("kenmora_dxf_" + std::to_string(::getpid()));
    Folder() {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Folder() {
        std::error_code ec;
        // Permissions come first, since a folder left read-only by a test could not be emptied.
        // The overloads with an error code are used because an exception leaving a destructor
        // would end the program.
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        // The iterator gives entries in no fixed order, so the names are sorted to make two
        // listings comparable.
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST(DxfFile, WrittenWholeThenTheMessage) {
    Folder f;
    auto p = plan();
    ScriptedMessages msg;
    const fs::path out = f.dir / "plan.dxf";
    ASSERT_TRUE(DxfHeimenHozon(*p, 1, {}, out.string(), msg));
    EXPECT_EQ(readBytes(out), export1(*p));
    ASSERT_EQ(msg.shown().size(), 1u);
    EXPECT_EQ(msg.last().text, "出力が完了しました。");
    EXPECT_EQ(msg.last().title, "情報");
    EXPECT_EQ(msg.last().icon, MsgIcon::Information);
    EXPECT_EQ(f.names(), std::vector<std::string>{"plan.dxf"});
}

TEST(DxfFile, AFailedExportKeepsTheOldFileAndSaysNothing) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& dir, const fs::path& out)> prepare;
        bool limit;  // the file-size limit is set while writing
    };
    const Case cases[] = {
        {"read-only folder", [](const fs::path& d, const fs::path&) { fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec); },
         false},
        {"target is a folder", [](const fs::path&, const fs::path& o) { fs::remove(o), fs::create_directory(o); }, false},
        {"disk full", [](const fs::path&, const fs::path&) {}, true},
    };
    for (const Case& c : cases) {
        // Root writes into a read-only folder: that case needs an ordinary user.
        if (::geteuid() == 0 && std::string(c.what) == "read-only folder") continue;
        Folder f;
        const fs::path out = f.dir / "plan.dxf";
        std::ofstream(out, std::ios::binary) << "old";
        c.prepare(f.dir, out);
        // Taken after prepare, so changes made by the case itself are part of the expected state.
        // A leftover temporary file would show as an extra name in the second listing.
        const std::vector<std::string> before = f.names();
        auto p = plan();
        // Two hundred separate columns, each drawn as four lines, push the output well past the
        // 4096 bytes allowed in the limit case, so the write fails part of the way through.
        for (int i = 0; i < 200; ++i) addRow(*p, kind::Tantyu, 10.0 * i, 0, 10.0 * i, 0, 1);
        ScriptedMessages msg;
        bool ok = true;
        if (c.limit) {
            rlimit old{};
            ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
            // Exceeding the file-size limit raises SIGXFSZ, which by default ends the process.
            // Ignored, the write fails with an error instead, and that is how the case imitates a
            // full disk.
            auto previous = std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = old;
            // Only the soft limit is lowered. The hard limit stays, so an ordinary user can raise
            // the soft one again; it applies to the whole process and is put back right after the
            // call.
            small.rlim_cur = 4096;
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
            ok = DxfHeimenHozon(*p, 1, {}, out.string(), msg);
            ::setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, previous);
        } else {
            ok = DxfHeimenHozon(*p, 1, {}, out.string(), msg);
        }
        EXPECT_FALSE(ok) << c.what;
        EXPECT_TRUE(msg.shown().empty()) << c.what;
        fs::permissions(f.dir, fs::perms::owner_all);
        EXPECT_EQ(f.names(), before) << c.what << ": no temporary file left";
        // In the case where the target is a folder there is no old content to compare, and only
        // the unchanged listing is checked.
        if (fs::is_regular_file(out)) {
            EXPECT_EQ(readBytes(out), "old") << c.what;
        }
    }
}

}  // namespace
}  // namespace kenmora
