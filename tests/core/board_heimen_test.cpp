// The plan redraw: the layer order by input mode and display choice, the grid and the rulers at
// several zoom steps, the centre marks by method, the frames, the auxiliary lines and the first
// standard view.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "draw/bord_draw.h"
#include "board_fixture.h"

using namespace kenmora;
using namespace kenmora::testing;

namespace {

std::string names(const std::vector<Layer>& ls) {
    std::string s;
    for (Layer l : ls) s += std::string(s.empty() ? "" : " ") + std::string(layerName(l));
    return s;
}

}  // namespace

TEST(HeimenSaihyoji, LayersByInputModeAndDisplayChoice) {
    struct Case {
        const char* what;
        int mode;
        int koho;
        bool joint, backData, ippanBack, takaiNomi, yonbun, yukaDeHasira;
        const char* layers;
    };
    const Case cases[] = {
        {"walls", 1, 1, false, false, false, false, false, false,
         "TakaiHyoji YukaRinkakuHyoji HeyameiHyojiKai HeyasenKesiHyoji KoyaHyoji ZumenHyoji KanamonoMojiHyoji "
         "SeisinSigutiHyoji"},
        {"walls, joint calc, quarter lines", 1, 1, true, false, false, false, true, false,
         "TakaiHyoji YukaRinkakuHyoji HeyameiHyojiKai HeyasenKesiHyoji KoyaHyoji YonbunkatuSenHyoji ZumenHyoji "
         "KanamonoMojiHyoji SeisinSigutiHyoji TorisinMeiHyoji"},
        {"walls, overlay alone", 3, 1, true, false, false, true, true, false,
         "TakaiHyoji HeyameiHyojiKai TorisinMeiHyoji"},
        {"walls, underlay only", 1, 1, true, true, false, false, false, false, "BackDataHyoji BackDataSenHyoji"},
        {"walls, plain with underlay", 1, 1, false, false, true, false, false, false,
         "BackDataHyoji BackDataSenHyoji ZumenHyoji KanamonoMojiHyoji SeisinSigutiHyoji"},
        {"hanging walls of traditional construction", 4, 2, false, false, false, false, false, false,
         "TakaiHyoji YukaRinkakuHyoji HeyameiHyojiKai HeyasenKesiHyoji KoyaHyoji ZumenHyoji KanamonoMojiHyoji "
         "SeisinSigutiHyoji"},
        {"beams", 4, 1, true, false, false, false, false, false,
         "YukaRinkakuHyoji HeyasenKesiHyoji HeyameiHyojiAll KoyaHyoji UsuiHasiraKabeHyoji TorisinSenHyoji HariHyoji"},
        {"floors", 0, 1, true, false, false, false, true, true,
         "YukaSenHyoji SikakuYukaHyoji SuutiSikakuYukaHyoji SankakuYukaHyoji HeyasenSyokyoSenHyoji KoyaHyoji "
         "UsuiHasiraKabeHyoji YonbunkatuSenHyoji YukaMensekiCaption TorisinMeiHyoji JusinKigo"},
        {"floors, underlay only", 0, 1, false, true, false, false, true, false,
         "BackDataHyoji BackDataSenHyoji YukaMensekiCaption JusinKigo"},
        {"axis lines", 2, 1, true, false, false, false, false, false,
         "UsuiYukaHyoji KoyaHyoji TorisinHasiraHyoji TorisinSenHyoji NanameTorisinHyoji"},
        {"attic storage", 6, 1, false, false, false, false, false, true,
         "YukaRinkakuHyoji HeyasenKesiHyoji HeyameiHyojiAll KoyaHyoji KoyaNuriHyojiAll SuutiKoyaHyoji "
         "UsuiHasiraKabeHyoji KoyaMensekiCaption"},
        {"room-line erasers", 7, 1, true, false, false, false, false, false,
         "YukaRinkakuHyoji HeyameiHyojiAll UsuiHasiraKabeHyoji TorisinMeiHyoji HeyasenSyokyoNyuryokuHyoji"},
        {"floor stiffness", 11, 1, true, false, false, false, false, false,
         "YukaRinkakuHyoji HeyasenKesiHyoji JokaiYukaSenHyoji KoyaHyoji YukaGouseiTorisinHyoji HiutiHariHyoji "
         "YukaGouseiHyoji"},
        {"floor stiffness with columns", 11, 1, false, false, false, false, false, true,
         "YukaRinkakuHyoji HeyasenKesiHyoji UsuiHasiraKabeHyoji KoyaHyoji HiutiHariHyoji YukaGouseiHyoji"},
        {"mode 5", 5, 1, true, false, false, false, true, true, ""},
        {"mode 9", 9, 1, true, false, false, false, true, true, ""},
    };
    for (const Case& c : cases) {
        Project p;
        DisplayState& d = p.display;
        d.NyuryokuMode = int16_t(c.mode);
        p.KohoNO = int16_t(c.koho);
        p.SetugoKeisanUMU = c.joint ? 1 : 0;
        d.m_hyoji_BackData = c.backData;
        d.m_hyoji_IppanBack = c.ippanBack;
        d.m_hyoji_Ippan = !c.backData && !c.ippanBack;
        d.TakaiNomiChk = c.takaiNomi;
        d.m_hyoji_4bunkatu = c.yonbun;
        d.m_hyoji_YukaDEhasira = c.yukaDeHasira;
        EXPECT_EQ(names(heimenLayers(p)), c.layers) << c.what;
    }
}

// The redraw calls the layers through the renderer table, in the table's order; an empty entry
// draws nothing, and the built-in steps write their captions.
TEST(HeimenSaihyoji, CallsTheRenderersOfTheLayersInOrder) {
    Bord b;
    b.p.display.NyuryokuMode = 0;
    b.p.SetugoKeisanUMU = 1;
    std::vector<std::string> called;
    BoardRenderers r = boardRenderers();
    for (int i = 0; i < kLayerCount; ++i) {
        const Layer l = Layer(i);
        auto own = r[l];
        r[l] = [&called, l, own](const BoardDraw& d) {
            called.push_back(std::string(layerName(l)));
            if (own) own(d);
        };
    }
    const double xs[] = {0, 3640, 3640, 0}, ys[] = {0, 0, 3640, 3640};
    for (int e = 0; e < 4; ++e) addRow(b.p, kind::SikakuYuka, xs[e], ys[e], xs[(e + 1) % 4], ys[(e + 1) % 4], 1, 1);
    b.p.SikakuYukaSu = 1;
    b.saihyoji(r);
    std::string s;
    for (const auto& n : called) s += (s.empty() ? "" : " ") + n;
    EXPECT_EQ(s, names(heimenLayers(b.p)));
    EXPECT_EQ(b.p.Label1.text(4), "13.25");  // the floor area of storey 1 after the recalculation
    // Its centre of gravity, red.
    ASSERT_EQ(b.ops(OpKind::Circle).size(), 1u);
    EXPECT_EQ(b.ops(OpKind::Circle)[0].color, bord::kAka);
    EXPECT_NEAR(b.ops(OpKind::Circle)[0].x1, 1820, 1);
    // With the same table, SaihyojiKinsi leaves the board as it is: nothing is drawn.
    called.clear();
    b.v.SaihyojiKinsi = true;
    b.saihyoji(r);
    EXPECT_TRUE(called.empty());
    EXPECT_TRUE(b.s.ops().empty());
}

TEST(HeimenSaihyoji, GridAndRulersAtZoomStepsAndDivisions) {
    struct Case {
        int step, divisions;
        int dottedX, solidX, dottedY, solidY;  // grid lines across x (vertical) and y (horizontal)
        int numbers;                            // ruler texts including X0 and Y0 (the X ruler every
                                                // fourth step: the recording surface's numbers are wide)
    };
    const Case cases[] = {
        {-9, 2, 2, 2, 2, 0, 0},  // below ScaleHyoji: no rulers, the plan area is the whole board
        {2, 2, 28, 26, 22, 20, 34},
        {2, 4, 28, 26, 22, 20, 34},
        {2, 3, 54, 26, 42, 20, 34},
        {2, 6, 54, 26, 42, 20, 34},
        {7, 2, 38, 38, 30, 28, 48},
        {7, 5, 0, 0, 0, 0, 48},  // no such division: no grid, the rulers still count the module
    };
    for (const Case& c : cases) {
        Bord b;
        b.p.display.NyuryokuMode = 5;  // no layers
        b.p.display.GridBunkatuSu = int16_t(c.divisions);
        b.v.setZoomStep(c.step);
        BordScaleSettei(b.v, kBordHaba, kBordTakasa);
        b.saihyoji();
        int dx = 0, sx = 0, dy = 0, sy = 0;
        for (const Op& o : b.ops(OpKind::Line)) {
            if (o.color == bord::kDaidai) continue;  // the origin cross
            const bool tate = o.x1 == o.x2;
            const bool dot = o.style == LineStyle::Dot;
            EXPECT_EQ(o.color, iroOf(dot ? 65 : 66));
            (tate ? (dot ? dx : sx) : (dot ? dy : sy))++;
        }
        EXPECT_EQ(dx, c.dottedX) << c.step << "/" << c.divisions;
        EXPECT_EQ(sx, c.solidX) << c.step << "/" << c.divisions;
        EXPECT_EQ(dy, c.dottedY) << c.step << "/" << c.divisions;
        EXPECT_EQ(sy, c.solidY) << c.step << "/" << c.divisions;
        EXPECT_EQ(int(b.ops(OpKind::Text).size()), c.numbers) << c.step;
        EXPECT_EQ(b.ops(OpKind::FilledBox).size(), c.step >= 0 ? 4u : 0u) << c.step;  // the margin mask
    }
}

TEST(HeimenSaihyoji, RulersAtStepTwo) {
    Bord b;
    b.p.display.NyuryokuMode = 5;
    b.saihyoji();
    // Visible plan area: half extents 12312 by 9600 mm at scale 2.4.
    EXPECT_DOUBLE_EQ(b.v.HyojiHabaX, 28224.0 / 2 - 750 * 2.4);
    EXPECT_DOUBLE_EQ(b.v.HyojiHabaY, 21600.0 / 2 - 500 * 2.4);
    const std::vector<std::string> t = b.texts();
    ASSERT_GE(t.size(), 4u);
    EXPECT_EQ(t[0], "X0");
    EXPECT_EQ(t[1], "Y0");
    // +i d then -i d, every 2m-th grid step: the recording surface's numbers need m = 2 along x.
    EXPECT_EQ(t[2], "1820");
    EXPECT_EQ(t[3], "-1820");
    const Op x0 = b.ops(OpKind::Text)[0];
    EXPECT_EQ(x0.color, bord::kAka);
    EXPECT_DOUBLE_EQ(x0.fontSize, 20 / 2.4);
    EXPECT_NEAR(x0.y1, -9600 - 50 * 2.4, 1e-9);  // its top 50 x HyojiScale below the plan area
    const Op n = b.ops(OpKind::Text)[2];
    EXPECT_DOUBLE_EQ(n.fontSize, 14.4 / 2.4);
    EXPECT_EQ(n.color, kBlack);
    // The frame of the plan area comes after the mask.
    const auto boxes = b.ops(OpKind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].color, bord::kDaidai);
    EXPECT_NEAR(boxes[0].x2, 12312, 1e-9);
}

TEST(HeimenSaihyoji, GridColoursAndTheGridSwitch) {
    const struct {
        int color;
        bool up;
        int minor, major;
    } cases[] = {{0, true, 65, 66}, {2, false, 67, 67}, {2, true, 67, 68}, {3, true, 68, 68}, {3, false, 68, 68}};
    for (const auto& c : cases) {
        Bord b;
        b.p.display.NyuryokuMode = 5;
        b.settei.GridColor = int16_t(c.color);
        b.settei.GRIDColorUpCHK = c.up;
        b.saihyoji();
        for (const Op& o : b.ops(OpKind::Line)) {
            if (o.color == bord::kDaidai) continue;
            EXPECT_EQ(o.color, iroOf(o.style == LineStyle::Dot ? c.minor : c.major)) << c.color << c.up;
        }
    }
    Bord b;
    b.p.display.NyuryokuMode = 5;
    b.p.display.GridHyojiChk = false;
    b.saihyoji();
    EXPECT_EQ(b.ops(OpKind::Line).size(), 2u);  // the origin cross only
    EXPECT_EQ(b.ops(OpKind::Text).size(), 34u);  // the ruler numbers stay
}

TEST(HeimenSaihyoji, CentreMarksByMethod) {
    struct Case {
        const char* what;
        int sindan, hituyo, mode;
        double keiX, keiY, goseiX, goseiY;
        bool kyori, takaiNomi;
        bool box;
        int marks;  // circles: centre of gravity, then of strength or rigidity
    };
    const Case cases[] = {
        {"general, eccentricity, both strengths", 1, 2, 1, 10, 12, 0, 0, true, false, true, 2},
        {"general, one strength: no box", 1, 2, 3, 10, 0, 0, 0, true, false, false, 2},
        {"general, no strength", 1, 2, 1, 0, 0, 5, 5, true, false, false, 0},
        {"general, building-code method", 1, 1, 1, 10, 12, 0, 0, true, false, false, 0},
        {"general, four division", 1, 3, 1, 10, 12, 0, 0, true, false, false, 0},
        {"precise, one stiffness", 2, 2, 1, 0, 0, 4, 0, true, false, true, 2},
        {"precise, without the box", 2, 1, 1, 0, 0, 0, 4, false, false, false, 2},
        {"precise, no stiffness", 2, 2, 1, 10, 10, 0, 0, true, false, false, 0},
        {"overlay alone", 1, 2, 1, 10, 12, 0, 0, true, true, false, 0},
        {"hanging-wall mode of traditional construction", 1, 2, 4, 10, 12, 0, 0, true, false, false, 0},
    };
    for (const Case& c : cases) {
        Bord b;
        Project& p = b.p;
        p.SindanHohoNO = int16_t(c.sindan);
        p.HituyoTairyokuHohoNO = int16_t(c.hituyo);
        p.KohoNO = 2;
        p.display.NyuryokuMode = int16_t(c.mode);
        p.display.m_hyoji_hensinkyori = c.kyori;
        p.display.TakaiNomiChk = c.takaiNomi;
        p.TairyokuKeiX[1] = c.keiX;
        p.TairyokuKeiY[1] = c.keiY;
        p.GoseiKeiX[1] = c.goseiX;
        p.GoseiKeiY[1] = c.goseiY;
        p.JusinX[1] = 3000, p.JusinY[1] = 2000;
        p.GosinTairyokuX[1] = 2500, p.GosinTairyokuY[1] = 2100;
        p.GosinX[1] = 3300, p.GosinY[1] = 1900;
        p.KyoyoHensinKyoriX[1] = 400, p.KyoyoHensinKyoriY[1] = 600;
        p.SeimituKyoyoHensinKyoriX[1] = 300, p.SeimituKyoyoHensinKyoriY[1] = 500;
        b.v.ZoomIdoChu = true;  // keep the sums: no recalculation
        b.saihyoji();
        const auto circles = b.ops(OpKind::Circle);
        ASSERT_EQ(int(circles.size()), c.marks) << c.what;
        if (c.marks == 2) {
            EXPECT_EQ(circles[0].color, bord::kAka) << c.what;
            EXPECT_EQ(circles[0].x1, 3000) << c.what;
            EXPECT_EQ(circles[1].color, iroOf(18)) << c.what;
            EXPECT_EQ(circles[1].x1, c.sindan == 1 ? 2500 : 3300) << c.what;
            EXPECT_EQ(circles[0].r, 100);
        }
        int boxes = 0;
        for (const Op& o : b.ops(OpKind::Box))
            if (o.color == iroOf(23)) {
                ++boxes;
                // The X distance bounds y, the Y distance bounds x.
                EXPECT_EQ(o.x1, 3000 - (c.sindan == 1 ? 600 : 500)) << c.what;
                EXPECT_EQ(o.y2, 2000 + (c.sindan == 1 ? 400 : 300)) << c.what;
            }
        EXPECT_EQ(boxes, c.box ? 1 : 0) << c.what;
    }
}

TEST(HeimenSaihyoji, AuxiliaryLinesTakeTheirColourCodes) {
    Bord b;
    const int a1 = addRow(b.p, kind::Hojosen, 0, 0, 1000, 0, 1);
    const int a2 = addRow(b.p, kind::Hojosen, 0, 500, 1000, 500, 2);
    const int sel = addRow(b.p, kind::Hojosen, 0, 900, 1000, 900, 1);
    for (int r : {a1, a2, sel}) b.c(col::ZumenSenHaba, r) = Cell::integer(1);
    b.c(col::ZumenIro, sel) = Cell::integer(5);
    auto hojoLines = [&] {
        std::vector<Op> v;
        for (const Op& o : b.ops(OpKind::Line))
            if (o.x1 == 0 && o.x2 == 1000) v.push_back(o);
        return v;
    };
    // Axis mode: every storey's auxiliary lines, all in colour code 3.
    b.p.display.NyuryokuMode = 2;
    b.saihyoji();
    EXPECT_EQ(hojoLines().size(), 3u);
    for (int r : {a1, a2, sel}) EXPECT_EQ(b.c(col::ZumenIro, r).num(), 3);
    // Wall mode with the select tool: the displayed storey's, the selected one stays selected
    // (width 2); every other one gets 6.
    b.c(col::ZumenIro, sel) = Cell::integer(5);
    b.p.display.NyuryokuMode = 1;
    b.p.display.ToolNo = 6;
    b.saihyoji();
    auto lines = hojoLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].color, iroOf(6));
    EXPECT_EQ(lines[1].color, iroOf(5));
    EXPECT_EQ(lines[1].width, 2);
    EXPECT_EQ(b.c(col::ZumenIro, sel).num(), 5);
    // Another tool clears the selection of auxiliary lines.
    b.p.display.ToolNo = 8;
    b.saihyoji();
    EXPECT_EQ(b.c(col::ZumenIro, sel).num(), 6);
    // Not with the underlay only.
    b.p.display.m_hyoji_BackData = true;
    b.saihyoji();
    EXPECT_TRUE(hojoLines().empty());
}

TEST(HeimenSaihyoji, DisplayRangeFrameAndBuildingOutline) {
    Bord b;
    b.p.display.NyuryokuMode = 5;
    b.p.display.m_hyoji_HyojiZahyo = true;
    b.p.display.m_hyoji_TatemonogaiData = true;
    b.p.HeimenMinX[1] = 100, b.p.HeimenMaxX[1] = 8000, b.p.HeimenMinY[1] = 0, b.p.HeimenMaxY[1] = 5000;
    b.saihyoji();
    auto boxes = b.ops(OpKind::Box);
    // The dotted square of the settings; no outline while a bound is 0; the plan-area frame.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].color, bord::kAka);
    EXPECT_EQ(boxes[0].style, LineStyle::Dot);
    EXPECT_EQ(boxes[0].x2, 15000);
    b.p.HeimenMinY[1] = -200;
    b.p.KaisuNO = 1;  // two storeys: storey 2 widens the box
    b.p.HeimenMinX[2] = 50, b.p.HeimenMaxX[2] = 9000, b.p.HeimenMinY[2] = 10, b.p.HeimenMaxY[2] = 4000;
    auto& w = b.p.HyojiHaniWaku;
    w[0][1] = 1000;
    const double e[5][4] = {{}, {0, 0, 9000, 0}, {9000, 0, 9000, 6000}, {9000, 6000, 0, 6000}, {0, 6000, 0, 0}};
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c) w[c][r] = e[r][c - 1];
    b.saihyoji();
    boxes = b.ops(OpKind::Box);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].color, bord::kMurasaki);
    EXPECT_EQ(boxes[0].x1, 50);
    EXPECT_EQ(boxes[0].x2, 9000);
    EXPECT_EQ(boxes[0].y1, -200);
    int red = 0;
    for (const Op& o : b.ops(OpKind::Line))
        if (o.color == bord::kAka && o.width == 2) ++red;
    EXPECT_EQ(red, 4);
}

// The first redraw after a reset shows the standard view, at once at its own scale.
TEST(HeimenSaihyoji, FirstRedrawAfterAResetShowsTheStandardView) {
    Bord b;
    b.p.display.NyuryokuMode = 5;
    b.v.setZoomStep(-5);
    b.v.IdoRyoX = 4000;
    b.v.IdoKaisuX = 3;
    BordScaleSettei(b.v, kBordHaba, kBordTakasa);
    b.v.ZoomSyokiZumi = false;
    b.saihyoji();
    EXPECT_TRUE(b.v.ZoomSyokiZumi);
    EXPECT_EQ(b.v.ZoomStep, 2);
    EXPECT_EQ(b.v.IdoRyoX, 0);
    EXPECT_EQ(b.v.IdoKaisuX, 0);
    EXPECT_DOUBLE_EQ(b.s.scaleWidth(), 2.4 * kBordHaba);
    EXPECT_DOUBLE_EQ(b.s.scaleLeft(), -2.4 * kBordHaba / 2);
}

// The redraw recalculates except while the view changes and in the modes that need no results.
TEST(HeimenSaihyoji, RecalculatesOutsideViewChangesAndTheModesWithoutResults) {
    for (int mode : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11}) {
        for (bool zoom : {false, true}) {
            Bord b;
            b.kabe(0, 0, 3640, 0);
            b.p.display.NyuryokuMode = int16_t(mode);
            b.v.ZoomIdoChu = zoom;
            b.saihyoji();
            const bool keisan = !zoom && mode != 2 && mode != 4 && mode != 5 && mode != 7 && mode != 8 && mode != 11;
            EXPECT_EQ(b.p.KabeListX[1].Su() > 0, keisan) << mode << zoom;
        }
    }
}
