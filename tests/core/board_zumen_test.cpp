// The element layer as a whole, its dampers, columns and brace counts, the highlight of a selected
// line element, and the adjacent-storey overlay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/bord_draw.h"
#include "board/takai_hyoji.h"
#include "board/zumen_hyoji.h"
#include "board_fixture.h"
#include "model/zumen_iro.h"
#include "calc/kabe_siyo.h"
#include "files/data_file_sosa.h"
#include "files_data_file_fixture.h"

using namespace kenmora;
using namespace kenmora::testing;

TEST(ZumenHyoji, PassesInOrder) {
    Bord b;
    b.p.KohoNO = 2;  // traditional: hanging walls too
    BoardRenderers r = boardRenderers();
    std::vector<std::string> dento;
    r.DentoKabeMojiHyoji = [&](const BoardDraw&, const CellTable& t, int row) {
        dento.push_back(std::to_string(row) + ":" + std::to_string(t.toInt(col::ZumenSyubetu, row)));
    };
    const int tare = addRow(b.p, kind::TareKabe, 0, 3000, 1820, 3000, 1);
    addRow(b.p, kind::TareKabe, 0, 5000, 1820, 5000, 2);  // another storey
    const int kabe = b.kabe(0, 0, 1820, 0);
    const int kaiko = b.kabe(1820, 0, 3640, 0, 2);
    b.c(col::KabeKaiko, kaiko) = Cell::integer(1);
    b.c(col::KabeKaikoSyurui, kaiko) = Cell::integer(1);
    b.c(col::ZumenIro, kabe) = Cell::integer(5);  // selected
    BoardDraw d{b.p, b.settei, b.p.display, b.v, b.s, 1, r};
    ZumenHyoji(d);
    EXPECT_EQ(dento, std::vector<std::string>{std::to_string(tare) + ":74"});
    const auto lines = b.ops(OpKind::Line);
    // The erase stroke of the hanging wall, then of the opening wall, before any wall is drawn.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0].width, 9);
    EXPECT_EQ(lines[0].y1, 3000);
    EXPECT_EQ(lines[1].color, iroOf(17));  // the hanging wall's two lines 100 mm apart
    EXPECT_EQ(lines[1].y1, 3050);
    EXPECT_EQ(lines[2].y1, 2950);
    EXPECT_EQ(lines[3].width, 9);  // the opening wall cleaned before the walls
    EXPECT_EQ(lines[3].x1, 1820);
    // The selected wall is drawn twice: its bar, then the highlight's.
    int bars = 0;
    for (const Op& o : b.ops(OpKind::FilledBox))
        if (o.x1 == 0 && o.x2 == 1820 && o.y2 == 20) {
            ++bars;
            EXPECT_EQ(o.color, iroOf(5));
        }
    EXPECT_EQ(bars, 2);
    // Labels of both walls, and the highlight's again in the selection colour.
    std::vector<std::string> texts = b.texts();
    EXPECT_EQ(texts, (std::vector<std::string>{"①11", "窓", "①11"}));
    EXPECT_EQ(b.ops(OpKind::Text)[2].color, iroOf(5));
}

// A file that stores no colour codes (house2.kzm): every element opened from it is drawn in its
// kind's colour, not in the board's white; the Y wall on x = 0 of storey 1 (①) in its
// specification's colour over the axis line.
TEST(ZumenHyoji, ElementsOfAFileWithoutColourCodesStandApartFromTheBoard) {
    Bord b;
    b.p = dftest::shinki();
    DefaultAnswers quiet;
    ASSERT_TRUE(DataFileAkeru(b.p, KENMORA_TEST_DATA_DIR "/kzm/house2.kzm", false, b.settei, quiet, {}));
    b.p.display.HyojiMode = 0;
    b.p.display.HyojiKai = 1;
    b.p.display.NyuryokuMode = 1;
    b.saihyoji();
    int wall = 0;
    for (OpKind k : {OpKind::Line, OpKind::FilledBox, OpKind::Box})
        for (const Op& o : b.ops(k)) {
            if (o.width == 9) continue;  // the erase strokes clean the board under an outline
            const bool onWall = o.x1 >= -60 && o.x2 <= 60 && std::min(o.y1, o.y2) <= 100 && std::max(o.y1, o.y2) >= 5360;
            if (onWall && k != OpKind::Box) {
                wall += o.color == iroOf(10);
                EXPECT_NE(o.color, kWhite) << "drawn white on the wall on x = 0";
            }
            if (k != OpKind::Line) continue;  // fills may be pale
            bool grid = false;
            for (int g = 65; g <= 68; ++g) grid = grid || o.color == iroOf(g);
            if (grid) continue;
            EXPECT_TRUE(255 - o.color.r >= 48 || 255 - o.color.g >= 48 || 255 - o.color.b >= 48)
                << "a line drawn in the board's white at (" << o.x1 << ", " << o.y1 << ")-(" << o.x2 << ", " << o.y2
                << "), colour " << o.color.toLong();
        }
    EXPECT_GT(wall, 0) << "the wall on x = 0 drawn in the colour of ①";
    EXPECT_EQ(b.p.ZumenData.toInt(col::ZumenIro, 18), 10);
}

// Rows stored without a colour take the colour of their kind, balcony floors as floors; a row
// whose colour already stands apart keeps it.
TEST(ZumenHyoji, RowsWithoutAColourTakeTheirKindsAsTheyAreRead) {
    Bord b;
    const struct { int kind; int iro; } cases[] = {
        {kind::SikakuYuka, 7}, {kind::BalSikakuYuka, 7}, {kind::BalSankakuYuka, 7}, {kind::Hojosen, 6},
    };
    std::vector<int> rows;
    for (const auto& c : cases) {
        rows.push_back(addRow(b.p, c.kind, 0, 0, 910, 0, 1, 1));
        b.c(col::ZumenIro, rows.back()) = Cell::integer(0);
    }
    // A wall of ③ stored with the selection colour, not the 12 its kind would give.
    const int kept = b.kabe(0, 0, 0, 910, 3);
    b.c(col::ZumenIro, kept) = Cell::integer(5);
    ZumenIroSeiri(b.p);
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(b.p.ZumenData.toInt(col::ZumenIro, rows[i]), cases[i].iro) << "kind " << cases[i].kind;
    EXPECT_EQ(b.p.ZumenData.toInt(col::ZumenIro, kept), 5);
}

TEST(ZumenHyoji, ModeFiveSkipsOpeningWallsAndLabelsThroughItsRenderer) {
    Bord b;
    kabeHyojiModeSettei(b.p.display, 5);
    BoardRenderers r = boardRenderers();
    int wee = 0;
    r.WeeKabeMojiHyoji = [&](const BoardDraw&, const CellTable&, int) { ++wee; };
    b.kabe(0, 0, 1820, 0);
    const int k = b.kabe(1820, 0, 3640, 0);
    b.c(col::KabeKaiko, k) = Cell::integer(1);
    BoardDraw d{b.p, b.settei, b.p.display, b.v, b.s, 1, r};
    ZumenHyoji(d);
    EXPECT_EQ(wee, 1);
    EXPECT_TRUE(b.texts().empty());
    for (const Op& o : b.s.ops()) EXPECT_LT(o.x1, 1820 + 1) << "nothing of the opening wall";
}

TEST(ZumenHyoji, PlatformFrameErasesEveryWallFirst) {
    Bord b;
    b.p.KohoNO = 3;
    b.kabe(0, 0, 1820, 0);
    b.kabe(0, 0, 0, 1820);
    ZumenHyoji(b.draw());
    const auto ops = b.s.ops();
    ASSERT_GE(ops.size(), 3u);
    EXPECT_EQ(ops[0].width, 9);
    EXPECT_EQ(ops[1].width, 9);
    EXPECT_EQ(ops[2].kind, OpKind::Box);
    EXPECT_TRUE(b.ops(OpKind::FilledBox).empty());  // no column squares in platform frame
}

TEST(ZumenHyoji, AnEmptyTableDrawsNothingAndKeepsTheCounts) {
    Bord b;
    b.p.SetugoKeisanUMU = 1;
    b.p.KataSujikaiSu = {1, 2, 3, 4};
    b.p.Label3.setText(55, "7");
    ZumenHyoji(b.draw());
    EXPECT_TRUE(b.s.ops().empty());
    EXPECT_EQ(b.p.KataSujikaiSu, (std::array<int16_t, 4>{}));
    EXPECT_EQ(b.p.Label3.text(55), "7");
}

TEST(SujikaiHyoji, MarksAndSingleBraceCounts) {
    struct Case {
        const char* what;
        int joint;
        const char* frame;
        int syurui;
        int sujikai;
        double x2, y2;
        const char* calls;            // mark routines called
        std::array<int16_t, 4> counts;
    };
    const Case cases[] = {
        {"joint calculation off, single brace", 0, "45*90", 1, 4, 1820, 0, "maru", {}},
        {"joint calculation off, cross brace", 0, "45*90", 2, 3, 1820, 0, "batu", {}},
        {"joint calculation off, no brace", 0, "45*90", 0, 0, 1820, 0, "", {}},
        {"steel brace", 1, "鉄筋9φ", 1, 4, 1820, 0, "maru", {}},
        {"15*90 brace", 1, "木材15*90", 2, 4, 1820, 0, "batu", {}},
        {"X wall, code 4", 1, "45*90", 1, 4, 1820, 0, "kigo4", {1, 0, 0, 0}},
        {"X wall, code 8", 1, "45*90", 1, 8, 1820, 0, "kigo8", {0, 1, 0, 0}},
        {"Y wall, code 7", 1, "45*90", 1, 7, 0, 1820, "kigo7", {0, 0, 1, 0}},
        {"Y wall, code 2", 1, "45*90", 1, 2, 0, 1820, "kigo2", {0, 0, 0, 1}},
        {"crossed: symbol, not counted", 1, "45*90", 2, 6, 1820, 0, "kigo6", {}},
        {"diagonal: symbol, not counted", 1, "45*90", 1, 1, 1820, 300, "kigo1", {}},
    };
    for (const Case& c : cases) {
        Bord b;
        b.p.SetugoKeisanUMU = int16_t(c.joint);
        b.p.KabeSiyoData(siyo::SiyoJikugumiYoso, 0) = Cell::str(c.frame);
        b.p.KabeSiyoData(siyo::SiyoSujikaiSyurui, 0) = Cell::integer(int16_t(c.syurui));
        const int r = b.kabe(0, 0, c.x2, c.y2);
        b.c(col::SujikaiHoko, r) = Cell::integer(int16_t(c.sujikai));
        std::string calls;
        BoardRenderers rd = boardRenderers();
        rd.SujikaiMaruHyoji = [&](const BoardDraw&, const SujikaiKigoData&) { calls += "maru"; };
        rd.SujikaiBatuHyoji = [&](const BoardDraw&, const SujikaiKigoData&) { calls += "batu"; };
        rd.SujikaiKigoHyoji = [&](const BoardDraw&, const SujikaiKigoData& k) {
            calls += "kigo" + std::to_string(k.SujikaiHoko);
            EXPECT_EQ(k.source, 30);
            EXPECT_EQ(k.x2, c.x2);
        };
        SujikaiHyoji(BoardDraw{b.p, b.settei, b.p.display, b.v, b.s, 1, rd});
        EXPECT_EQ(calls, c.calls) << c.what;
        EXPECT_EQ(b.p.KataSujikaiSu, c.counts) << c.what;
        // The legend's captions only with the joint calculation.
        EXPECT_EQ(b.p.Label3.text(55), c.joint ? std::to_string(c.counts[0]) : "") << c.what;
    }
}

TEST(SujikaiHyoji, NothingOutsideTheStandardBraceDisplayOrForADamagedSpecification) {
    for (int variant = 0; variant < 4; ++variant) {
        Bord b;
        b.p.SetugoKeisanUMU = 1;
        b.p.KabeSiyoData(siyo::SiyoJikugumiYoso, 0) = Cell::str("45*90");
        const int r = b.kabe(0, 0, 1820, 0, variant == 2 ? 41 : variant == 3 ? 0 : 1);
        b.c(col::SujikaiHoko, r) = Cell::integer(4);
        if (variant == 0) b.p.display.m_hyoji_Sujikai = false;
        if (variant == 1) kabeHyojiModeSettei(b.p.display, 1);
        int calls = 0;
        BoardRenderers rd = boardRenderers();
        rd.SujikaiKigoHyoji = [&](const BoardDraw&, const SujikaiKigoData&) { ++calls; };
        b.p.Label3.setText(55, "9");
        SujikaiHyoji(BoardDraw{b.p, b.settei, b.p.display, b.v, b.s, 1, rd});
        EXPECT_EQ(calls, 0) << variant;
        EXPECT_EQ(b.p.KataSujikaiSu[0], 0) << variant;
        // Display off: the captions of the last counted redraw stay; a damaged row counts nothing.
        EXPECT_EQ(b.p.Label3.text(55), variant < 2 ? "9" : "0") << variant;
    }
}

TEST(HasiraHyoji, ColumnsByConstructionAndTheNonTimberGroundStorey) {
    struct Case {
        const char* what;
        int koho, kai;
        bool himokuzo;
        int circles, boxes, squares;
    };
    const Case cases[] = {
        {"conventional", 1, 1, false, 2, 1, 1},
        {"non-timber ground storey", 1, 1, true, 0, 0, 1},
        {"storey 2 of a non-timber ground storey", 1, 2, true, 2, 0, 0},
        {"platform frame", 3, 1, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Bord b;
        b.p.KohoNO = int16_t(c.koho);
        b.p.display.HyojiKai = int16_t(c.kai);
        b.p.survey.Check3[1] = c.himokuzo ? 1 : 0;
        addRow(b.p, kind::ToshiHasira, 0, 0, 0, 0, 1);
        addRow(b.p, kind::ToshiHasira, 910, 0, 0, 0, 3);  // through columns show on every storey
        addRow(b.p, kind::DesumiHasira, 0, 0, 0, 0, 1);
        addRow(b.p, kind::Tantyu, 1820, 0, 0, 0, 1);
        HasiraHyoji(BoardDraw{b.p, b.settei, b.p.display, b.v, b.s, c.kai, boardRenderers()});
        EXPECT_EQ(int(b.ops(OpKind::Circle).size()), c.circles) << c.what;
        EXPECT_EQ(int(b.ops(OpKind::Box).size()), c.boxes) << c.what;
        EXPECT_EQ(int(b.ops(OpKind::FilledBox).size()), c.squares) << c.what;
    }
    // Traditional construction: a yellow column outlined in black, and the hanging-wall marks of
    // the directions whose three values are set.
    Bord b;
    b.p.KohoNO = 2;
    const int t = addRow(b.p, kind::Tantyu, 1000, 1000, 0, 0, 1);
    for (int c : {15, 16, 17}) b.c(c, t) = Cell::integer(1);
    b.c(22, t) = Cell::integer(1);
    b.c(23, t) = Cell::integer(2);  // the Y set is incomplete
    HasiraHyoji(b.draw());
    ASSERT_EQ(b.ops(OpKind::FilledBox).size(), 1u);
    EXPECT_EQ(b.ops(OpKind::FilledBox)[0].color, bord::kKiiro);
    EXPECT_EQ(b.ops(OpKind::Box)[0].color, kBlack);
    EXPECT_EQ(b.ops(OpKind::Line).size(), 3u);  // the X mark
}

TEST(SeisinKabeHyoji, DiamondAlongItsWallInTheProductColour) {
    Bord b;
    b.p.SeisinKabeAri = true;
    b.p.survey.Text3[0] = "ダンパーA";
    auto damper = [&](double x, double y, int hoko, const char* mei, std::array<double, 4> wall) {
        const int r = addRow(b.p, kind::SeisinKabe, x, y, 0, 0, 1);
        b.c(col::ZumenMei, r) = Cell::str(mei);
        b.c(col::ZumenIro, r) = Cell::integer(46);
        b.c(col::KabeHoko, r) = Cell::integer(int16_t(hoko));
        for (int i = 0; i < 4; ++i) b.c(col::SeisinKabeX1 + i, r) = Cell::dbl(wall[std::size_t(i)]);
    };
    damper(1000, 0, 1, "ダンパーA", {0, 0, 2000, 0});
    damper(0, 1000, 2, "ダンパーB", {0, 0, 0, 2000});
    damper(300, 400, 3, "ダンパーA", {0, 0, 600, 800});
    damper(500, 500, 4, "ダンパーA", {500, 500, 500, 500});  // its wall has no length: not drawn
    SeisinKabeHyoji(b.draw());
    const auto lines = b.ops(OpKind::Line);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0].color, iroOf(46));
    EXPECT_EQ(lines[0].width, 2);
    EXPECT_EQ(lines[0].x1, 800);
    EXPECT_EQ(lines[0].y2, 100);
    EXPECT_EQ(lines[4].color, iroOf(45));  // another product
    EXPECT_EQ(lines[4].y1, 800);
    EXPECT_NEAR(lines[8].x1, 300 - 120, 1e-9);  // tips 200 mm along the wall's direction
    EXPECT_NEAR(lines[8].y1, 400 - 160, 1e-9);
    EXPECT_NEAR(lines[8].x2, 300 + 80, 1e-9);   // sides 100 mm across it
    EXPECT_NEAR(lines[8].y2, 400 - 60, 1e-9);
}

TEST(SentakuSenHyoji, EachKindOfLineElement) {
    // A horizontal brace: its segment and two circles beyond its ends; parallel to an axis none;
    // on another storey nothing.
    {
        Bord b;
        const int r = addRow(b.p, kind::HiutiHari, 0, 1000, 500, 500, 1);
        SentakuSenHyoji(b.draw(), r);
        EXPECT_EQ(b.c(col::ZumenIro, r).num(), 5);
        const auto c = b.ops(OpKind::Circle);
        ASSERT_EQ(c.size(), 2u);
        EXPECT_EQ(c[0].x1, -53);
        EXPECT_EQ(c[0].y1, 1053);
        EXPECT_EQ(c[1].x1, 553);
        EXPECT_EQ(c[1].y1, 447);
        b.kesu();
        const int a = addRow(b.p, kind::HiutiHari, 0, 0, 500, 0, 1);
        SentakuSenHyoji(b.draw(), a);
        EXPECT_TRUE(b.ops(OpKind::Circle).empty());
        EXPECT_EQ(b.ops(OpKind::Line).size(), 1u);
        b.kesu();
        const int o = addRow(b.p, kind::HiutiHari, 0, 0, 500, 500, 2);
        SentakuSenHyoji(b.draw(), o);
        EXPECT_TRUE(b.s.ops().empty());
        EXPECT_EQ(b.c(col::ZumenIro, o).num(), 0);
    }
    // A floor-stiffness region: every edge of its number, on any storey, and its specification
    // mark once, centred on them all; a bearing-wall line by its name.
    {
        Bord b;
        int rows[3];
        rows[0] = addRow(b.p, kind::YukaGousei, 0, 0, 2000, 0, 1, 7);
        rows[1] = addRow(b.p, kind::YukaGousei, 2000, 0, 2000, 1000, 2, 7);
        rows[2] = addRow(b.p, kind::YukaGousei, 0, 0, 0, 1000, 1, 8);
        for (int r : rows) b.c(col::KabeBairitu, r) = Cell::integer(19);
        SentakuSenHyoji(b.draw(), rows[0]);
        EXPECT_EQ(b.ops(OpKind::Line).size(), 2u);
        EXPECT_EQ(b.c(col::ZumenIro, rows[1]).num(), 5);
        EXPECT_EQ(b.c(col::ZumenIro, rows[2]).num(), 0);
        ASSERT_EQ(b.texts(), std::vector<std::string>{"32"});
        const Op t = b.ops(OpKind::Text)[0];
        EXPECT_TRUE(t.bold);
        EXPECT_DOUBLE_EQ(t.fontSize, 32 / 2.4);
        EXPECT_EQ(t.fontName, "ＭＳ ゴシック");
        EXPECT_FALSE(b.s.fontBold());
        b.kesu();
        b.c(col::KabeBairitu, rows[0]) = Cell::integer(17);
        b.c(col::KabeBairitu, rows[1]) = Cell::integer(17);
        SentakuSenHyoji(b.draw(), rows[0]);
        EXPECT_TRUE(b.texts().empty());  // index 17 prints an empty text
        b.kesu();
        const int l = addRow(b.p, kind::TairyokuKabeSen, 0, 3000, 2000, 3000, 1, 1);
        b.c(col::ZumenMei, l) = Cell::str("通り１");
        SentakuSenHyoji(b.draw(), l);
        EXPECT_EQ(b.texts(), std::vector<std::string>{"通り１"});
    }
    // Walls by display mode and construction, an auxiliary line, a wall damper.
    struct Case {
        const char* what;
        int kind, mode, koho, kaiko, no;
        std::string kinds;  // kinds of the shape calls before the end squares and label
    };
    const Case cases[] = {
        {"standard", kind::TairyokuKabe, 0, 1, 0, 1, "fbox"},
        {"joint classes: erased, then outlined", kind::TairyokuKabe, 1, 1, 0, 1, "line box"},
        {"retrofit, reinforcement wall", kind::TairyokuKabe, 3, 1, 0, 21, "line box"},
        {"retrofit, existing wall", kind::TairyokuKabe, 3, 1, 0, 1, "line"},
        {"slanted-wall display: no outline", kind::TairyokuKabe, 6, 1, 0, 1, ""},
        {"opening, any mode", kind::TairyokuKabe, 6, 3, 1, 1, "line line"},
        {"platform frame", kind::TairyokuKabe, 2, 3, 0, 1, "box"},
        {"auxiliary line", kind::Hojosen, 0, 1, 0, 0, "fbox line"},
        {"wall damper", kind::SeisinKabe, 0, 1, 0, 0, "fbox"},
    };
    for (const Case& c : cases) {
        Bord b;
        b.p.KohoNO = int16_t(c.koho);
        kabeHyojiModeSettei(b.p.display, c.mode);
        int r = c.kind == kind::TairyokuKabe ? b.kabe(0, 0, 1820, 0, c.no) : addRow(b.p, c.kind, 0, 0, 1820, 0, 1);
        b.c(col::KabeKaiko, r) = Cell::integer(int16_t(c.kaiko));
        b.c(col::KabeKaikoSyurui, r) = Cell::integer(1);
        b.c(col::ZumenSenHaba, r) = Cell::integer(2);
        SentakuSenHyoji(b.draw(), r);
        std::string kinds;
        for (const Op& o : b.s.ops()) {
            if (o.kind == OpKind::Text) break;
            const char* k = o.kind == OpKind::Line ? "line" : o.kind == OpKind::Box ? "box" : "fbox";
            kinds += std::string(kinds.empty() ? "" : " ") + k;
        }
        // Walls of conventional construction end with their two squares.
        if (c.kind == kind::TairyokuKabe && c.koho < 3) {
            ASSERT_GE(kinds.size(), 9u) << c.what;
            EXPECT_EQ(kinds.substr(kinds.size() - 9), "fbox fbox") << c.what;
            kinds = kinds.size() > 10 ? kinds.substr(0, kinds.size() - 10) : "";
        }
        EXPECT_EQ(kinds, c.kinds) << c.what;
        for (const Op& o : b.s.ops()) {
            if (o.color != kWhite) {
                EXPECT_EQ(o.color, iroOf(5)) << c.what;
            }
        }
        EXPECT_EQ(b.texts().size(), c.kind == kind::TairyokuKabe ? 1u : 0u) << c.what;
    }
}

TEST(TakaiHyoji, TheAdjacentStoreyFaintly) {
    struct Case {
        const char* what;
        int option9, kai, koho;
        int lines, boxes, fboxes, circles;
    };
    // Storey 2 holds a floor edge, a hanging wall, a wall, an opening wall, a single column and a
    // corner mark; storey 1 a through column.
    const Case cases[] = {
        {"storey below of storey 3", 0, 3, 1, 3, 2, 6, 1},
        {"当階表示: nothing", 1, 3, 1, 0, 0, 0, 0},
        {"storey below of storey 1: the through columns", 0, 1, 1, 0, 0, 0, 1},
        {"storey above of storey 1", 2, 1, 1, 3, 2, 6, 1},
        {"no option: the through columns", -1, 1, 1, 0, 0, 0, 1},
        {"platform frame: walls as outlines, no columns", 2, 1, 3, 3, 2, 0, 0},
    };
    for (const Case& c : cases) {
        Bord b;
        b.p.KohoNO = int16_t(c.koho);
        b.p.display.Option9 = int16_t(c.option9);
        addRow(b.p, kind::SikakuYuka, 0, 0, 3640, 0, 2, 1);
        addRow(b.p, kind::TareKabe, 0, 1000, 1820, 1000, 2);
        b.kabe(0, 2000, 1820, 2000, 1, 2);
        const int k = b.kabe(0, 3000, 0, 5000, 1, 2);
        b.c(col::KabeKaiko, k) = Cell::integer(1);
        addRow(b.p, kind::Tantyu, 500, 500, 0, 0, 2);
        addRow(b.p, kind::DesumiHasira, 900, 900, 0, 0, 2);
        addRow(b.p, kind::ToshiHasira, 100, 100, 0, 0, 1);
        TakaiHyoji(BoardDraw{b.p, b.settei, b.p.display, b.v, b.s, c.kai, boardRenderers()});
        EXPECT_EQ(int(b.ops(OpKind::Line).size()), c.lines) << c.what;
        EXPECT_EQ(int(b.ops(OpKind::Box).size()), c.boxes) << c.what;
        EXPECT_EQ(int(b.ops(OpKind::FilledBox).size()), c.fboxes) << c.what;
        EXPECT_EQ(int(b.ops(OpKind::Circle).size()), c.circles) << c.what;
        for (const Op& o : b.s.ops()) EXPECT_EQ(o.color, iroOf(29)) << c.what;
    }
}
