/*
 * Checks the small services around the plan by calling each one directly and comparing its result
 * with a table of expected values or with cells read back. The colour, caption and axis name tests
 * look at returned values or a string passed in, while the direction and move tests run on rows in
 * a Project and read the changed table. The move tests call the same function several times on one
 * plan, so each step builds on the coordinates the previous one left.
 */
#include <gtest/gtest.h>

#include "model/form_caption.h"
#include "draw/iro_data.h"
#include "model/plan_services.h"
#include "model_row_fixture.h"

using namespace kenmora;
using kenmora::testing::addRow;

// A colour is packed with red in the lowest byte, then green, then blue. Code 6 with 51, 153, 255
// gives 51 + 39168 + 16711680 = 16750899, and the three extractors must take that apart again.
TEST(IroData, PaletteColours) {
    struct {
        int code, r, g, b;
    } cases[] = {
        {0, 255, 255, 255}, {1, 0, 0, 0},       {2, 255, 0, 0},     {3, 100, 100, 100}, {4, 255, 204, 255},
        {5, 255, 0, 255},   {6, 51, 153, 255},  {7, 51, 0, 204},    {8, 245, 255, 255}, {9, 0, 125, 0},
        {10, 255, 0, 102},  {11, 0, 255, 255},  {12, 255, 153, 204}, {13, 153, 102, 50}, {14, 51, 255, 51},
        {15, 153, 0, 204},  {16, 204, 0, 0},    {17, 0, 102, 50},   {18, 0, 0, 255},    {19, 255, 0, 0},
        {20, 119, 119, 119}, {21, 235, 235, 235}, {22, 215, 215, 255}, {23, 102, 153, 102}, {24, 255, 102, 0},
        {25, 255, 153, 0},  {26, 0, 153, 153},  {27, 255, 0, 0},    {28, 0, 0, 255},    {29, 178, 178, 178},
        {30, 255, 255, 230}, {31, 204, 0, 255},  {32, 105, 51, 0},   {33, 0, 153, 0},    {34, 255, 255, 235},
        {35, 245, 255, 245}, {36, 204, 0, 204},  {37, 0, 0, 204},    {38, 0, 153, 153},  {39, 204, 51, 51},
        {40, 51, 0, 0},     {41, 128, 128, 0},  {42, 51, 51, 0},    {43, 102, 51, 51},  {44, 51, 153, 255},
        {45, 0, 153, 102},  {46, 102, 153, 102}, {47, 0, 0, 0},      {48, 0, 0, 0},      {49, 0, 0, 0},
        {50, 204, 0, 204},  {51, 0, 0, 204},    {52, 0, 153, 153},  {53, 204, 51, 51},  {54, 51, 0, 0},
        {55, 153, 153, 0},  {56, 77, 77, 77},   {57, 255, 153, 0},  {58, 51, 153, 204}, {59, 204, 153, 255},
        {60, 0, 0, 0},      {61, 0, 0, 0},      {62, 0, 0, 0},      {63, 0, 0, 0},      {64, 0, 0, 0},
        {65, 230, 230, 230}, {66, 206, 206, 206}, {67, 170, 170, 170}, {68, 122, 122, 122},
    };
    // Stops the build when the palette changes size without this table following.
    static_assert(sizeof(cases) / sizeof(cases[0]) == kIroDataSize);
    for (auto& c : cases) {
        const uint32_t v = IroData()[std::size_t(c.code)];
        EXPECT_EQ(v, uint32_t(c.r + 256 * c.g + 65536 * c.b)) << c.code;
        EXPECT_EQ(iroColor(c.code), v);
        EXPECT_EQ(redOf(v), c.r);
        EXPECT_EQ(greenOf(v), c.g);
        EXPECT_EQ(blueOf(v), c.b);
    }
    // Codes outside the palette, negative ones included, give 0, which is black.
    EXPECT_EQ(iroColor(200), 0u);
    EXPECT_EQ(iroColor(-1), 0u);
}

// The setting chooses between file name and client, and the other one is ignored even when it is
// filled in. The separator before the stage belongs to the name: one wide space after a file name,
// two after a client, none when the client is empty. A stage outside 0 to 5 yields no caption at
// all, which differs from the bare prefix of stage 0.
TEST(FormCaption, CaptionRule) {
    const std::string K = "KenmoraⅢ　　　";
    struct {
        bool fileName;
        const char* file;
        const char* client;
        int stage;
        std::optional<std::string> caption;
    } cases[] = {
        {true, "", "", 0, K},
        {true, "家.kzm", "山田", 0, K + "家.kzm"},
        {true, "家.kzm", "", 1, K + "家.kzm　補強前"},
        {true, "家.kzm", "", 2, K + "家.kzm　補強後"},
        {true, "家.kzm", "", 3, K + "家.kzm　診断時"},
        {true, "家.kzm", "", 4, K + "家.kzm　改修診断時"},
        {true, "家.kzm", "", 5, K + "家.kzm　改修完了時"},
        {false, "家.kzm", "山田", 0, K + "山田　様"},
        {false, "家.kzm", "山田", 1, K + "山田　様　　補強前"},
        {false, "家.kzm", "山田", 2, K + "山田　様　　補強後"},
        {false, "", "山田", 5, K + "山田　様　　改修完了時"},
        {false, "家.kzm", "", 0, K},
        {false, "家.kzm", "", 3, K + "診断時"},
        {false, "", "", 4, K + "改修診断時"},
        {false, "", "山田", 6, std::nullopt},
        {true, "家.kzm", "", -1, std::nullopt},
    };
    for (auto& c : cases) {
        SetteiData s;
        s.FormNameChk = c.fileName;
        Project p;
        p.DataFileMei = c.file;
        p.HokokusyoData[3] = Cell::str(c.client);
        p.HyosiKahituNO = int16_t(c.stage);
        EXPECT_EQ(FormCaptionSakusei(s, p), c.caption) << c.fileName << " " << c.client << " " << c.stage;
    }
    // An erased report-sheet record has no client.
    Project p;
    EXPECT_EQ(FormCaptionSakusei(SetteiData{}, p), K);
}

// Each style names axes up to the end of its character set, 48 kana, 20 circled digits or 26
// letters, and falls back to the plain number beyond it; 0 is treated the same way. The name is
// written into the string passed in, so starting from "prev" makes an untouched string visible.
TEST(JikumeiHenkan, NamingStyles) {
    struct {
        int hoko, style, no;
        const char* name;
    } cases[] = {
        {1, 1, 1, "い"},   {1, 1, 48, "ん"},  {1, 1, 49, "49"}, {1, 2, 1, "イ"},   {1, 2, 48, "ン"},
        {1, 2, 49, "49"},  {1, 4, 1, "①"},   {1, 4, 20, "⑳"},  {1, 4, 21, "21"},  {1, 5, 1, "A"},
        {1, 5, 26, "Z"},   {1, 5, 27, "27"},  {1, 6, 2, "b"},   {1, 6, 26, "z"},   {1, 6, 27, "27"},
        {2, 1, 3, "は"},   {2, 4, 100, "100"}, {1, 5, 0, "0"},
        // Styles that never reach the rule, or are unknown, and other directions: unchanged.
        {1, 0, 1, "prev"}, {1, 3, 1, "prev"}, {1, 7, 1, "prev"}, {1, -1, 1, "prev"}, {3, 1, 1, "prev"},
        {0, 1, 1, "prev"},
    };
    for (auto& c : cases) {
        Project p;
        // The other direction holds a different style, so taking the wrong one shows.
        if (c.hoko == 2) {
            p.YJikumeiSyubetu = int16_t(c.style);
            p.XJikumeiSyubetu = 5;
        } else {
            // Directions 0 and 3 come through here as well. Both axes then hold a usable style, so
            // an unchanged string can only be due to the direction.
            p.XJikumeiSyubetu = int16_t(c.style);
            p.YJikumeiSyubetu = 6;
        }
        std::string s = "prev";
        JikumeiHenkan(p, c.hoko, c.no, s);
        EXPECT_EQ(s, c.name) << c.hoko << " " << c.style << " " << c.no;
    }
}

// Freely entered names win over the X and Y default names, and those win over the naming style.
// Style 3 gives the plain number here although JikumeiHenkan leaves its string alone for it, so
// torisinMei has to deal with that style before the call.
TEST(JikumeiHenkan, CallersOrder) {
    Project p;
    p.XJikumeiSyubetu = 1;
    p.YJikumeiSyubetu = 3;
    EXPECT_EQ(torisinMei(p, 1, 2, Cell::zero(), "x"), "ろ");
    EXPECT_EQ(torisinMei(p, 2, 2, Cell::zero(), "x"), "2");
    p.display.m_hyoji_torisindeforut = true;
    EXPECT_EQ(torisinMei(p, 1, 2, Cell::zero(), "x"), "X2");
    EXPECT_EQ(torisinMei(p, 2, 7, Cell::zero(), "x"), "Y7");
    // The default name flag is still on, so this shows which of the two wins. An empty entry then
    // gives an empty name, not the default or the previous one.
    p.display.m_hyoji_torisin_nini = true;
    EXPECT_EQ(torisinMei(p, 1, 2, Cell::str("通り芯Ａ"), "x"), "通り芯Ａ");
    EXPECT_EQ(torisinMei(p, 1, 2, Cell::zero(), "x"), "");
    // A new Project also drops both display flags, so the unknown style 9 reaches the style rule
    // and the fallback text comes back.
    p = Project{};
    p.XJikumeiSyubetu = 9;
    EXPECT_EQ(torisinMei(p, 1, 2, Cell::zero(), "前"), "前");
}

// Extents are compared by absolute value and without tolerance: equal ones give 3, also when
// falling, while 999.9 against 1000 already gives 4. A wall of zero length counts as horizontal.
TEST(KabeHokoSettei, DirectionClasses) {
    Project p;
    struct {
        double x1, y1, x2, y2;
        int hoko;
    } cases[] = {
        {0, 0, 1820, 0, 1},       {0, 0, 0, 0, 1},          {500, 0, 500, 910, 2},
        {0, 0, 1000, 1000, 3},    {0, 0, 1000, -1000, 3},   {0, 0, 1000, 999.9, 3},
        {0, 0, 999.9, 1000, 4},   {100, 0, 0, 1000, 4},
    };
    for (auto& c : cases) addRow(p, kind::TairyokuKabe, c.x1, c.y1, c.x2, c.y2, 1);
    const int line = addRow(p, kind::Hojosen, 0, 0, 1000, 1000, 1);
    // The 9 is a marker no direction class uses, so any write to a row that is not a wall would
    // show.
    p.ZumenData(col::KabeHoko, line) = Cell::integer(9);
    KabeHokoSettei(p);
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(p.ZumenData(col::KabeHoko, i + 1), Cell::integer(int16_t(cases[i].hoko))) << i;
    EXPECT_EQ(p.ZumenData(col::KabeHoko, line), Cell::integer(9));
}

TEST(ZumenDataIdo, MovesTheDisplayedStoreyAndTheUndoMovesItBack) {
    Project p;
    const int w1 = addRow(p, kind::TairyokuKabe, 0, 0, 1820, 0, 1);
    const int w2 = addRow(p, kind::TairyokuKabe, 0, 0, 1820, 0, 2);
    const int d = addRow(p, kind::SeisinKabe, 910, 0, 0, 0, 1);
    // Columns 26 to 29 repeat the ends of w1, from (0, 0) to (1820, 0). They must move by the same
    // amounts as the wall, or the damper would describe a place where its wall no longer is.
    p.ZumenData(26, d) = Cell::dbl(0);
    p.ZumenData(27, d) = Cell::dbl(0);
    p.ZumenData(28, d) = Cell::dbl(1820);
    p.ZumenData(29, d) = Cell::dbl(0);
    p.TorisinData(1, 1) = Cell::dbl(910);
    DisplayState disp;
    disp.HyojiKai = 1;
    p.IdoDeltaX = 1000;
    p.IdoDeltaY = -500;
    ZumenDataIdo(p, disp);
    auto& z = p.ZumenData;
    EXPECT_EQ(z.num(1, w1), 1000);
    EXPECT_EQ(z.num(2, w1), -500);
    EXPECT_EQ(z.num(3, w1), 2820);
    EXPECT_EQ(z.num(4, w1), -500);
    EXPECT_EQ(z.num(1, w2), 0);  // other storey stays
    EXPECT_EQ(z.num(3, w2), 1820);
    // The damper keeps its wall: its copy of the wall's ends moves with the wall.
    EXPECT_EQ(z.num(1, d), 1910);
    EXPECT_EQ(z.num(26, d), 1000);
    EXPECT_EQ(z.num(27, d), -500);
    EXPECT_EQ(z.num(28, d), 2820);
    EXPECT_EQ(z.num(29, d), -500);
    EXPECT_EQ(p.TorisinData.num(1, 1), 910);  // axis lines stay
    // Undo.
    p.IdoDeltaX = -p.IdoDeltaX;
    p.IdoDeltaY = -p.IdoDeltaY;
    ZumenDataIdo(p, disp);
    EXPECT_EQ(z.num(1, w1), 0);
    EXPECT_EQ(z.num(4, w1), 0);
    EXPECT_EQ(z.num(28, d), 1820);
    // All storeys.
    p.IdoZenKai = true;
    p.IdoDeltaX = 10;
    p.IdoDeltaY = 0;
    ZumenDataIdo(p, disp);
    EXPECT_EQ(z.num(1, w2), 10);
    EXPECT_EQ(z.num(1, w1), 10);
}

// Column 0 of an underlay row decides which columns are coordinates: a line has two points, a
// circle or a text only one. Column 3 therefore moves from 100 to 110 for the line but stays 30
// and 250 for the others, where it is a size.
TEST(ZumenDataIdo, WithTheUnderlayShownOnlyTheUnderlayMoves) {
    Project p;
    const int w = addRow(p, kind::TairyokuKabe, 0, 0, 1820, 0, 1);
    auto& b1 = p.BackData[1];
    b1(0, 1) = Cell::integer(1);  // line
    b1(1, 1) = Cell::dbl(0);
    b1(2, 1) = Cell::dbl(0);
    b1(3, 1) = Cell::dbl(100);
    b1(4, 1) = Cell::dbl(200);
    b1(0, 2) = Cell::integer(2);  // circle: centre and radius
    b1(1, 2) = Cell::dbl(50);
    b1(2, 2) = Cell::dbl(60);
    b1(3, 2) = Cell::dbl(30);
    b1(0, 3) = Cell::integer(3);  // text: insertion point and height
    b1(1, 3) = Cell::dbl(5);
    b1(2, 3) = Cell::dbl(5);
    b1(3, 3) = Cell::dbl(250);
    // Rows are written straight into the table, so the count of each storey has to be set by hand.
    p.BackDataSu[1] = 3;
    p.BackData[2](0, 1) = Cell::integer(1);
    p.BackDataSu[2] = 1;
    DisplayState disp;
    disp.HyojiKai = 1;
    disp.m_hyoji_BackData = true;
    p.IdoDeltaX = 10;
    p.IdoDeltaY = 20;
    ZumenDataIdo(p, disp);
    EXPECT_EQ(p.ZumenData.num(1, w), 0);
    EXPECT_EQ(b1.num(1, 1), 10);
    EXPECT_EQ(b1.num(3, 1), 110);
    EXPECT_EQ(b1.num(2, 1), 20);
    EXPECT_EQ(b1.num(4, 1), 220);
    EXPECT_EQ(b1.num(1, 2), 60);
    EXPECT_EQ(b1.num(2, 2), 80);
    EXPECT_EQ(b1.num(3, 2), 30);  // radius stays
    EXPECT_EQ(b1.num(3, 3), 250);  // text height stays
    EXPECT_EQ(p.BackData[2].num(1, 1), 0);  // other storey
    // The deltas are still 10 and 20, so the second storey, left at 0 by the first call, now moves
    // to 10.
    p.IdoZenKai = true;
    ZumenDataIdo(p, disp);
    EXPECT_EQ(p.BackData[2].num(1, 1), 10);
}
