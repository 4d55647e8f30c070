// The element layer's walls: shapes and colours over display mode, construction and opening; the
// wall labels over member, label kind, display mode and method; the faults of damaged rows.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "draw/bord_draw.h"
#include "board/zumen_hyoji.h"
#include "board_fixture.h"

using namespace kenmora;
using namespace kenmora::testing;
using bord::kAka;
using bord::kGin;
using bord::kMizuiro;
using bord::kMomoiro;
using bord::kMurasaki;

namespace {

std::string hex(Rgb c) {
    // The buffer holds exactly the seven characters of #rrggbb plus the terminating null, which is
    // enough as long as each component fits in two hex digits.
    char b[8];
    std::snprintf(b, sizeof b, "#%02x%02x%02x", c.r, c.g, c.b);
    return b;
}

// The calls of one drawing, each as kind/width/colour.
std::string signature(const RecordingSurface& s) {
    // Coordinates are left out, so two drawings with the same kinds, widths and colours in the
    // same order compare equal wherever they stand; positions are checked in
    // OutlinesStandOnTheWall. A drawing without calls gives an empty string, which is how a case
    // says that nothing may be drawn.
    std::string out;
    for (const Op& o : s.ops()) {
        const char* k = o.kind == OpKind::Line ? "line" : o.kind == OpKind::Box ? "box" : o.kind == OpKind::FilledBox ? "fbox" : "other";
        out += std::string(out.empty() ? "" : " ") + k + "/" + std::to_string(o.width) + "/" + hex(o.color);
    }
    return out;
}

// Joins the copies with the same single space signature() puts between calls, so a run of equal
// strokes compares directly: times(2, "line/2/#ffffff") gives "line/2/#ffffff line/2/#ffffff". A
// count of 0 gives an empty string.
std::string times(int n, const std::string& one) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? " " : "") + one;
    return s;
}

}  // namespace

// Compares the complete list of calls for each wall, so an extra, missing or reordered stroke
// fails the case. The order matters most for the white stroke: it has to come before the coloured
// shape, or it would paint over it.
TEST(KabeKeijoHyoji, ShapeAndColourByModeConstructionAndOpening) {
    const std::string w9 = "line/9/#ffffff";  // the erase stroke
    // The walls are created with 3 as the last argument of kabe(), and the mode 0 rows expect
    // palette entry 12 for that number.
    const std::string spec3 = hex(iroOf(12));
    struct Case {
        const char* what;
        int mode, koho;
        double x2, y2;  // the wall runs from (0, 0)
        int kaiko;
        std::string sig;
    };
    // A box has sides parallel to the axes, so slanted walls are expected as lines instead: seven
    // strokes for the filled bar, four for the platform frame outline, two for the joint class
    // outline. In modes 0, 1 and 3 an opening turns the wall into two lines of width 1 with no
    // erase stroke before them; in mode 5 it leaves nothing.
    const Case cases[] = {
        {"standard bar", 0, 1, 1820, 0, 0, "fbox/1/" + spec3},
        {"standard, opening", 0, 1, 1820, 0, 1, "line/1/" + spec3 + " line/1/" + spec3},
        {"standard, slanted", 0, 1, 1820, 910, 0, times(7, "line/2/" + spec3)},
        {"platform frame", 0, 3, 1820, 0, 0, "box/2/" + spec3},
        {"platform frame, slanted", 1, 3, 1820, 910, 0, times(4, "line/2/" + hex(kMizuiro))},
        {"platform frame, opening", 1, 3, 0, 1820, 1, "line/1/" + hex(kMizuiro) + " line/1/" + hex(kMizuiro)},
        {"joint classes", 1, 1, 1820, 0, 0, w9 + " box/2/" + hex(kMizuiro)},
        {"joint classes, slanted", 1, 2, 1820, 910, 0, w9 + " line/2/" + hex(kMizuiro) + " line/2/" + hex(kMizuiro)},
        {"retrofit, existing wall", 3, 1, 1820, 0, 0, w9 + " line/3/" + hex(kGin)},
        {"retrofit, existing wall with opening", 3, 1, 1820, 0, 1, "line/1/" + hex(kGin) + " line/1/" + hex(kGin)},
        {"WEE strengths", 5, 1, 1820, 0, 0, w9 + " box/2/" + hex(kMurasaki)},
        {"WEE strengths, opening: not drawn", 5, 1, 1820, 0, 1, ""},
        {"slanted walls, on an axis", 6, 1, 0, 1820, 0, "fbox/1/" + hex(kGin)},
        {"brace height, 1820 x 2.73", 7, 1, 1820, 0, 0, "box/2/" + hex(kGin)},
        {"face heights", 8, 1, 0, 910, 0, "box/2/" + hex(kGin)},
    };
    for (const Case& c : cases) {
        Bord b;
        b.p.KohoNO = int16_t(c.koho);
        kabeHyojiModeSettei(b.p.display, c.mode);
        const int r = b.kabe(0, 0, c.x2, c.y2, 3);
        // The opening is written into the row after kabe() has created it and before the draw,
        // because the shape is chosen from the row's cells.
        b.c(col::KabeKaiko, r) = Cell::integer(int16_t(c.kaiko));
        b.c(col::KabeSotoYoso, r) = Cell::str("2");
        KabeKeijoHyoji(b.draw(), b.p.ZumenData, r);
        EXPECT_EQ(signature(b.s), c.sig) << c.what;
    }
}

// Checks the coordinates that signature() drops. The wall stands at x = 1000, so the mode 2
// outline reaches 30 mm to each side (970 to 1030), while the two lines of an opening stand 50 mm
// off (950 and 1050).
TEST(KabeKeijoHyoji, OutlinesStandOnTheWall) {
    Bord b;
    kabeHyojiModeSettei(b.p.display, 2);
    const int r = b.kabe(1000, 0, 1000, 2730);
    KabeKeijoHyoji(b.draw(), b.p.ZumenData, r);
    const auto box = b.ops(OpKind::Box).at(0);
    EXPECT_EQ(box.x1, 970);
    EXPECT_EQ(box.x2, 1030);
    EXPECT_EQ(box.y2, 2730);
    // Empties the recorder; without this the positions read with at(0) could belong to an earlier
    // drawing.
    b.kesu();
    kabeHyojiModeSettei(b.p.display, 0);
    b.c(col::KabeKaiko, r) = Cell::integer(1);
    KabeKeijoHyoji(b.draw(), b.p.ZumenData, r);
    const auto lines = b.ops(OpKind::Line);
    // Stops the test here if the count is wrong, since the next lines index both elements without
    // a bounds check.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].x1, 1050);
    EXPECT_EQ(lines[1].x1, 950);
    // A slanted wall's offsets are perpendicular to it.
    b.kesu();
    // A 3-4-5 wall keeps the figures whole: its direction is (0.6, 0.8), the perpendicular is
    // (-0.8, 0.6), and 50 mm along it gives (-40, 30). The first line lies to the left of this
    // wall, whereas for the vertical wall above the first one lay to the right.
    const int d = b.kabe(0, 0, 3000, 4000);
    b.c(col::KabeKaiko, d) = Cell::integer(1);
    KabeKeijoHyoji(b.draw(), b.p.ZumenData, d);
    const auto sl = b.ops(OpKind::Line).at(0);
    EXPECT_NEAR(sl.x1, -40, 1e-9);
    EXPECT_NEAR(sl.y1, 30, 1e-9);
}

// Asks for the colour alone, without drawing. An empty optional means that the mode has no rule
// for the value, as for joint class 0 in mode 1, and differs from silver, which is a real answer.
TEST(KabeHyojiIro, ColourOfEachModeRule) {
    struct Case {
        const char* what;
        int mode;
        int column;
        double value;
        std::optional<Rgb> colour;
        int no = 1;
        int kai = 1;
        int kaisu = 0;
        double x2 = 1820, y2 = 0;
    };
    // The numbers sit at the limits of the rules. In mode 6 an offset of 99 mm is still pink and
    // 100 mm is light blue. In mode 7 red needs height over length above 3.5: 3200 / 910 = 3.52 is
    // red, 3100 / 910 = 3.41 is silver, 2100 / 600 = 3.5 is still silver and 2101 / 600 is red.
    // Neither 2.1 nor 2.24 is exact in binary, so rounding must not lift those two ratios over the
    // limit.
    const Case cases[] = {
        {"palette colour", 0, col::ZumenIro, 25, iroOf(25)},
        {"joint II", 1, col::KabeSetugoSiyo, 2, kMomoiro},
        {"joint IV", 1, col::KabeSetugoSiyo, 4, kAka},
        {"joint 0: no rule", 1, col::KabeSetugoSiyo, 0, std::nullopt},
        {"foundation III", 2, col::KabeKisoSiyo, 3, kAka},
        {"foundation renovated", 2, col::KabeKisoKaisyu, 1, kMizuiro},
        {"top storey of two: pink whatever", 2, col::KabeKisoKaisyu, 1, kMomoiro, 1, 2, 1},
        {"reinforcement wall", 3, col::ZumenIro, 0, kMomoiro, 21},
        {"reinforcement wall, joint renovated", 3, col::KabeSetugoKaisyu, 1, kAka, 21},
        {"existing wall, joint renovated", 3, col::KabeSetugoKaisyu, 1, kMizuiro, 20},
        {"deterioration III", 4, col::KabeRekka, 3, kAka},
        {"deterioration renovated", 4, col::KabeRekkaKaisyu, 1, kMizuiro},
        {"absent elements count -1", 5, col::KabeJikugumiYoso, -1, kGin},
        {"slanted by 49 mm", 6, col::ZumenIro, 0, kAka, 1, 1, 0, 1820, 49},
        {"slanted by 99 mm", 6, col::ZumenIro, 0, kMomoiro, 1, 1, 0, 1820, 99},
        {"slanted by 100 mm", 6, col::ZumenIro, 0, kMizuiro, 1, 1, 0, 1820, 100},
        {"910 mm, 3.2 m high", 7, col::KabeTaka, 3.2, kAka, 1, 1, 0, 0, 910},
        {"910 mm, 3.1 m high", 7, col::KabeTaka, 3.1, kGin, 1, 1, 0, 0, 910},
        {"no length: no ratio", 7, col::KabeTaka, 3.1, kGin, 1, 1, 0, 0, 0},
        {"600 mm, 2.1 m high: exactly 3.5", 7, col::KabeTaka, 2.1, kGin, 1, 1, 0, 0, 600},
        {"640 mm, 2.24 m high: exactly 3.5", 7, col::KabeTaka, 2.24, kGin, 1, 1, 0, 0, 640},
        {"600 mm, 2.101 m high", 7, col::KabeTaka, 2.101, kAka, 1, 1, 0, 0, 600},
        {"outer face short", 8, col::KabeSotoYosoTaka, 2.0, kMomoiro},
        {"inner face short", 8, col::KabeUtiYosoTaka, 2.0, kMizuiro},
        {"face as high as the wall", 8, col::KabeSotoYosoTaka, 2.73, kGin},
    };
    for (const Case& c : cases) {
        Bord b;
        b.p.KaisuNO = int16_t(c.kaisu);
        b.p.display.HyojiKai = int16_t(c.kai);
        kabeHyojiModeSettei(b.p.display, c.mode);
        const int r = b.kabe(0, 0, c.x2, c.y2, c.no, c.kai);
        // These three cells give the row a known start: foundation class 2, an outer element and
        // no inner one. They must be written before the case's own column, so that a case naming
        // one of them, such as "foundation III", replaces the start value.
        b.c(col::KabeKisoSiyo, r) = Cell::integer(2);
        b.c(col::KabeSotoYoso, r) = Cell::str("1");
        b.c(col::KabeUtiYoso, r) = Cell::integer(-1);
        b.c(c.column, r) = Cell::dbl(c.value);
        EXPECT_EQ(KabeHyojiIro(b.draw(), b.p.ZumenData, r), c.colour) << c.what;
    }
}

// Runs the label text through the calling member, the diagnosis method, the label kind and the
// display mode. An empty optional means no label, while "" is a label without characters: a window
// of no known type gives the first, the face heights mode gives the second.
TEST(KabeMoji, TextOverMemberKindModeAndMethod) {
    using M = KabeMojiMember;
    struct Case {
        const char* what;
        M member;
        int sindan;  // 1 general, 2 precise
        int kind;    // label kind KHC1..KHC6
        int mode;    // wall display mode
        std::optional<std::string> text;
        // The wall: specification, storey, storeys - 1, opening code and type, length.
        int no = 3, kai = 1, kaisu = 0, kaiko = 0, syurui = 1;
        double x2 = 3640, y2 = 0;
        int setugoKaisyu = 0, kiso = 0, rekka = 1;
    };
    // In "③21" the mark stands for specification 3, the 2 is the joint class and the 1 the
    // foundation class. Brace heights print the ratio only above the limit: 2900 / 800 = 3.625
    // gives "3.6", 2900 / 910 = 3.19 gives "". Computed strengths are cut, not rounded: 0.60 x
    // 2.73 = 1.638 gives "1.63". A length over 3 m counts as 3 m, so 2.00 x 3 gives "6.00".
    const Case cases[] = {
        {"general: mark, joint and foundation", M::KabeMojiHyoji, 1, 1, 0, "③21"},
        {"storey 2 of two storeys: no foundation", M::KabeMojiHyoji, 1, 1, 0, "③2", 3, 2, 1},
        {"storey 2 of three storeys: its foundation", M::SagyoKabeMojiHyoji, 1, 1, 0, "③21", 3, 2, 2},
        {"the same for the erase member", M::SagyoKabeMojiKesi, 1, 1, 0, "③21", 3, 2, 2},
        {"specification only", M::KabeMojiHyoji, 1, 4, 0, "③"},
        {"general, window", M::KabeMojiHyoji, 1, 1, 0, "窓", 3, 1, 0, 1, 1},
        {"general, sweep-out", M::SentakuSenHyoji, 1, 6, 0, "掃", 3, 1, 0, 1, 2},
        {"general, opening of no type", M::KabeMojiHyoji, 1, 1, 0, std::nullopt, 3, 1, 0, 1, 3},
        {"precise: joint, type, deterioration", M::KabeMojiHyoji, 2, 1, 0, "③211", 3, 1, 0, 1, 1},
        {"precise with the window kind", M::KabeMojiHyoji, 2, 6, 1, "窓", 3, 1, 0, 1, 1},
        {"reinforcement Ａ", M::KabeMojiHyoji, 2, 4, 0, "Ａ", 21},
        {"joint III renovated", M::KabeMojiHyoji, 1, 1, 1, "Ⅲ改", 3, 1, 0, 0, 1, 3640, 0, 1},
        {"foundation of the top storey", M::KabeMojiHyoji, 1, 1, 2, "Ⅰ", 3, 2, 1, 0, 1, 3640, 0, 0, 3},
        {"the same on the work table", M::SagyoKabeMojiHyoji, 1, 1, 2, "Ⅲ", 3, 2, 1, 0, 1, 3640, 0, 0, 3},
        {"retrofit Ｂ renovated", M::KabeMojiHyoji, 1, 1, 3, "Ｂ壁接", 22, 1, 0, 0, 1, 3640, 0, 1},
        {"retrofit ② renovated", M::KabeMojiHyoji, 1, 1, 3, "②接", 2, 1, 0, 0, 1, 3640, 0, 1},
        {"retrofit Ｂ", M::KabeMojiHyoji, 1, 1, 3, "Ｂ壁", 22},
        {"deterioration II", M::KabeMojiHyoji, 1, 1, 4, "Ⅱ", 3, 1, 0, 0, 1, 3640, 0, 0, 0, 2},
        {"brace height 800 x 2.9", M::KabeMojiHyoji, 1, 1, 7, "3.6", 3, 1, 0, 0, 1, 0, 800},
        {"brace height 910 x 2.9", M::KabeMojiHyoji, 1, 1, 7, "", 3, 1, 0, 0, 1, 0, 910},
        {"brace height of another member", M::SentakuSenHyoji, 1, 1, 7, "③21", 3, 1, 0, 0, 1, 0, 910},
        {"face heights", M::KabeMojiHyoji, 1, 1, 8, ""},
        {"base strength", M::KabeMojiHyoji, 1, 2, 0, "2.00"},
        {"base strength, general window", M::KabeMojiHyoji, 1, 2, 0, "0.60", 3, 1, 0, 1, 1},
        {"base strength, precise window 1.82 m", M::KabeMojiHyoji, 2, 2, 0, "0.42", 3, 1, 0, 1, 1, 1820},
        {"base strength, precise window over 3 m", M::KabeMojiHyoji, 2, 2, 0, "0.26", 3, 1, 0, 1, 1, 3640},
        {"computed strength, general window 2.73 m", M::KabeMojiHyoji, 1, 3, 0, "1.63", 3, 1, 0, 1, 1, 2730},
        {"computed strength, 3.64 m counts 3 m", M::KabeMojiHyoji, 1, 3, 0, "6.00"},
        {"multiplier", M::KabeMojiHyoji, 1, 5, 0, "1.50"},
        {"multiplier, sweep-out", M::KabeMojiHyoji, 1, 5, 0, "掃", 3, 1, 0, 1, 2},
        {"specification number out of the table", M::KabeMojiHyoji, 1, 1, 0, std::nullopt, 41},
        {"no mark needed", M::KabeMojiHyoji, 1, 1, 1, "Ⅲ", 41},
    };
    for (const Case& c : cases) {
        Bord b;
        Project& p = b.p;
        p.SindanHohoNO = int16_t(c.sindan);
        p.KaisuNO = int16_t(c.kaisu);
        p.display.HyojiKai = int16_t(c.kai);
        // The class of the storey, used by walls whose own joint cell is 0. The 2 in "③21" comes
        // from here when the wall has no opening.
        p.SetugoSiyoKai[std::size_t(c.kai)] = 2;
        kabeMojiSyuruiSettei(p.display, c.kind);
        kabeHyojiModeSettei(p.display, c.mode);
        const int r = b.kabe(0, 0, c.x2, c.y2, c.no, c.kai);
        // The next three lines write the same cell and the last one that applies wins: mode 1
        // needs class 3 for its "Ⅲ", and the computed strength rows need class 1, with which 2.00
        // x 3 m comes out as 6.00 without a reduction.
        b.c(col::KabeSetugoSiyo, r) = Cell::integer(c.kaiko ? 2 : 0);  // 0: the storey's class
        if (c.mode == 1) b.c(col::KabeSetugoSiyo, r) = Cell::integer(3);
        if (c.kind == 3) b.c(col::KabeSetugoSiyo, r) = Cell::integer(1);
        b.c(col::KabeKaiko, r) = Cell::integer(int16_t(c.kaiko));
        b.c(col::KabeKaikoSyurui, r) = Cell::integer(int16_t(c.syurui));
        b.c(col::KabeSetugoKaisyu, r) = Cell::integer(int16_t(c.setugoKaisyu));
        b.c(col::KabeKisoSiyo, r) = Cell::integer(int16_t(c.kiso));
        b.c(col::KabeRekka, r) = Cell::integer(int16_t(c.rekka));
        b.c(col::KabeTaka, r) = Cell::dbl(2.9);
        EXPECT_EQ(kabeMojiText(b.draw(), p.ZumenData, r, c.member), c.text) << c.what;
    }
}

// Separates the rules that withhold the label from the end squares, which are still drawn when the
// text is withheld. The length limit falls between 898 and 899 mm, or between 598 and 599 mm once
// short walls are counted; below the first limit a continuing wall can still earn its label.
TEST(KabeMoji, GatesStopTheTextNotTheSquares) {
    using M = KabeMojiMember;
    struct Case {
        const char* what;
        M member;
        double length;
        bool tanKabe, renKabe;
        Cell renzoku;
        bool neighbour;  // another wall continues this one
        bool labelled;
    };
    // KabeMojiHyoji goes by the stored continuation result: false withholds the label even with a
    // neighbour in place, and an empty cell lets it through. SentakuSenHyoji looks at the walls
    // themselves, so its two rows store the opposite of what the board shows and expect the board
    // to win.
    const Case cases[] = {
        {"899 mm", M::KabeMojiHyoji, 899, false, true, Cell::boolean(false), false, true},
        {"898 mm, stored: no continuation", M::KabeMojiHyoji, 898, false, true, Cell::boolean(false), true, false},
        {"898 mm, stored continuation", M::KabeMojiHyoji, 898, false, true, Cell::boolean(true), false, true},
        {"898 mm, not yet calculated", M::KabeMojiHyoji, 898, false, true, Cell(), false, true},
        {"898 mm, continuous walls not counted", M::KabeMojiHyoji, 898, false, false, Cell::boolean(true), true, false},
        {"599 mm with short walls counted", M::KabeMojiHyoji, 599, true, true, Cell::boolean(false), false, true},
        {"598 mm with short walls counted", M::KabeMojiHyoji, 598, true, true, Cell::boolean(false), false, false},
        {"live test: continued", M::SentakuSenHyoji, 600, false, true, Cell::boolean(false), true, true},
        {"live test: alone", M::SentakuSenHyoji, 600, false, true, Cell::boolean(true), false, false},
    };
    for (const Case& c : cases) {
        Bord b;
        b.p.TanKabeSanteiChk = c.tanKabe;
        b.p.RenKabeSanteiChk = c.renKabe;
        const int r = b.kabe(0, 0, c.length, 0);
        b.c(col::KabeRenzokuKekka, r) = c.renzoku;
        // The neighbour starts exactly where the tested wall ends and runs on along the same line,
        // which makes it a continuation.
        if (c.neighbour) b.kabe(c.length, 0, c.length + 910, 0);
        EXPECT_EQ(kabeMojiText(b.draw(), b.p.ZumenData, r, c.member).has_value(), c.labelled) << c.what;
        KabeMoji(b.draw(), b.p.ZumenData, r, c.member);
        EXPECT_EQ(b.ops(OpKind::FilledBox).size(), 2u) << c.what;  // the squares at the ends
    }
    // From here one wall passes through the remaining gates in turn. Each value that closed a gate
    // is put back before the next is tried, so that a missing label has a single cause.
    Bord b;
    const int r = b.kabe(0, 0, 1820, 0);
    b.c(col::KabeKijunTairyoku, r) = Cell::dbl(0);
    EXPECT_FALSE(kabeMojiText(b.draw(), b.p.ZumenData, r, M::KabeMojiHyoji));
    b.c(col::KabeKijunTairyoku, r) = Cell::dbl(2);
    b.p.KanamonoHyojiMode = 2;  // the hardware N-value plan: no wall labels, the highlight keeps its own
    EXPECT_FALSE(kabeMojiText(b.draw(), b.p.ZumenData, r, M::KabeMojiHyoji));
    EXPECT_TRUE(kabeMojiText(b.draw(), b.p.ZumenData, r, M::SentakuSenHyoji));
    b.p.KanamonoHyojiMode = 1;
    b.p.display.NyuryokuMode = 0;  // the floor mode shows the squares only
    EXPECT_FALSE(kabeMojiText(b.draw(), b.p.ZumenData, r, M::KabeMojiHyoji));
    b.p.display.NyuryokuMode = 4;
    b.c(col::KabeKaiko, r) = Cell::integer(1);
    b.c(col::KabeKaikoSyurui, r) = Cell::integer(1);
    b.c(col::KabeKaikoRinsetu, r) = Cell::boolean(false);  // an opening wall beside no counted wall
    EXPECT_FALSE(kabeMojiText(b.draw(), b.p.ZumenData, r, M::KabeMojiHyoji));
    b.c(col::KabeKaikoRinsetu, r) = Cell();
    EXPECT_TRUE(kabeMojiText(b.draw(), b.p.ZumenData, r, M::KabeMojiHyoji));
}

TEST(KabeMoji, PlacementAndColour) {
    struct Case {
        double x1, y1, x2, y2;
        double left, top;  // expected, with w and |h| of the text
    };
    Bord b;
    b.p.KaisuNO = 1;  // storey 1 stands below the top storey
    b.p.KisoSiyoNO = 1;
    const int h = b.kabe(0, 0, 1820, 0);
    KabeMoji(b.draw(), b.p.ZumenData, h, KabeMojiMember::KabeMojiHyoji);
    Op t = b.ops(OpKind::Text).at(0);
    // The text size is recorded in millimetres of the drawing area and the position in plan units,
    // so the width is scaled by plan width over area width. The plan height is negative because y
    // grows upward; the minus sign below makes the text height positive.
    const double w = t.widthMm / b.s.areaWidthMm() * b.s.scaleWidth();
    const double th = t.heightMm / b.s.areaHeightMm() * -b.s.scaleHeight();
    EXPECT_EQ(t.text, "①11");
    EXPECT_EQ(t.color, kBlack);
    EXPECT_EQ(t.fontName, "ＭＳ Ｐゴシック");
    EXPECT_DOUBLE_EQ(t.fontSize, 12.8 / 2.4);
    EXPECT_NEAR(t.x1, 910 - w / 2, 1e-6);
    // The y coordinate is the top of the text, so this puts its bottom edge 50 mm above the wall,
    // while the line before centres it on x = 910.
    EXPECT_NEAR(t.y1, 50 + th, 1e-6);
    // A foundation class other than the project's shows red; on the top storey it does not.
    b.kesu();
    b.c(col::KabeKisoSiyo, h) = Cell::integer(2);
    KabeMoji(b.draw(), b.p.ZumenData, h, KabeMojiMember::KabeMojiHyoji);
    EXPECT_EQ(b.ops(OpKind::Text).at(0).color, kAka);
    b.kesu();
    // Row and display move to storey 2 together. With KaisuNO 1 that is the top storey, so the
    // label is black although the stored class 2 still differs from the project's 1.
    b.c(col::ZumenKai, h) = Cell::integer(2);
    b.p.display.HyojiKai = 2;
    KabeMoji(b.draw(), b.p.ZumenData, h, KabeMojiMember::KabeMojiHyoji);
    EXPECT_EQ(b.ops(OpKind::Text).at(0).color, kBlack);
    // Vertical: ending 100 mm left of the wall; slanted: beside its middle.
    const struct {
        double x2, y2;
        double left, top;  // in w and |h|: left = a + bw, top = c + d|h|
        double a, bw, c, d;
    } placements[] = {
        {0, 2000, 0, 0, -100, -1, 1000, 0.75},
        {2000, 1000, 0, 0, 1000, -1, 550, 1},    // class 3, rising
        {1000, 2000, 0, 0, 400, -1, 1000, 0.5},  // class 4
    };
    // Traced for the wall to (2000, 1000): its middle is (1000, 500), so the text ends at x = 1000
    // and its bottom is at 550. For (1000, 2000) the middle is (500, 1000): the text ends at 400
    // and is centred on the height of the middle.
    for (const auto& c : placements) {
        Bord d;
        const int r = d.kabe(0, 0, c.x2, c.y2);
        KabeMoji(d.draw(), d.p.ZumenData, r, KabeMojiMember::KabeMojiHyoji);
        const Op o = d.ops(OpKind::Text).at(0);
        const double ow = o.widthMm / d.s.areaWidthMm() * d.s.scaleWidth();
        const double oh = o.heightMm / d.s.areaHeightMm() * -d.s.scaleHeight();
        EXPECT_NEAR(o.x1, c.a + c.bw * ow, 1e-6) << c.x2 << "," << c.y2;
        EXPECT_NEAR(o.y1, c.c + c.d * oh, 1e-6) << c.x2 << "," << c.y2;
    }
    // Colours of the members: the highlight in colour code 5, the erase in the background.
    Bord e;
    const int r = e.kabe(0, 0, 1820, 0);
    KabeMoji(e.draw(), e.p.ZumenData, r, KabeMojiMember::SentakuSenHyoji);
    EXPECT_EQ(e.ops(OpKind::Text).at(0).color, iroOf(5));
    EXPECT_EQ(e.ops(OpKind::FilledBox).at(0).color, iroOf(5));
    e.kesu();
    KabeMoji(e.draw(), e.p.ZumenData, r, KabeMojiMember::KabeMojiKesi);
    EXPECT_EQ(e.ops(OpKind::Text).at(0).color, kWhite);
    // Platform frame: no squares.
    e.kesu();
    e.p.KohoNO = 3;
    KabeMoji(e.draw(), e.p.ZumenData, r, KabeMojiMember::KabeMojiHyoji);
    EXPECT_TRUE(e.ops(OpKind::FilledBox).empty());
}

TEST(KabeMoji, WeeStrengthOfASelectedWall) {
    const struct {
        const char *soto, *jiku, *uti;
        const char* text;
    } cases[] = {{"1", "1", "1", "1.96"}, {"2", "58", "3", "9.8"}, {"2", "0", "3", "3.9"}};
    // The element codes are stored as text here, while the label test for WEE walls also stores
    // integers. The results keep their own number of decimals, 1.96 beside 9.8 and 3.9, so the
    // strings are compared as they are.
    for (const auto& c : cases) {
        Bord b;
        kabeHyojiModeSettei(b.p.display, 5);
        const int r = b.kabe(0, 0, 1820, 0);
        b.c(col::KabeSotoYoso, r) = Cell::str(c.soto);
        b.c(col::KabeJikugumiYoso, r) = Cell::str(c.jiku);
        b.c(col::KabeUtiYoso, r) = Cell::str(c.uti);
        EXPECT_EQ(kabeMojiText(b.draw(), b.p.ZumenData, r, KabeMojiMember::SentakuSenHyoji), c.text) << c.soto << c.jiku;
    }
}

// A wall of no length reaches the board before the first normalisation: what divides by the
// length draws no text and silver, never a division by zero.
TEST(KabeMoji, AWallOfNoLengthGivesNoRatio) {
    Bord b;
    b.p.SindanHohoNO = 2;
    b.p.TanKabeSanteiChk = true;
    b.p.RenKabeSanteiChk = true;
    const int r = b.kabe(500, 500, 500, 500);
    // The state before a calculation has run; in the gate test an empty result does not withhold a
    // short wall's label.
    b.c(col::KabeRenzokuKekka, r) = Cell();
    kabeHyojiModeSettei(b.p.display, 7);
    EXPECT_FALSE(kabeMojiText(b.draw(), b.p.ZumenData, r, KabeMojiMember::KabeMojiHyoji));
    EXPECT_EQ(KabeHyojiIro(b.draw(), b.p.ZumenData, r), kGin);
    kabeHyojiModeSettei(b.p.display, 0);
    // The base strength of a precise-method window depends on the wall length, and the computed
    // strength of kind 3 multiplies by it, so both kinds must give no text for length 0.
    kabeMojiSyuruiSettei(b.p.display, 2);
    b.c(col::KabeKaiko, r) = Cell::integer(1);
    EXPECT_FALSE(kabeMojiText(b.draw(), b.p.ZumenData, r, KabeMojiMember::KabeMojiHyoji));
    kabeMojiSyuruiSettei(b.p.display, 3);
    EXPECT_FALSE(kabeMojiText(b.draw(), b.p.ZumenData, r, KabeMojiMember::KabeMojiHyoji));
}
