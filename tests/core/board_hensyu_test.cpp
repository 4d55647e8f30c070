// The Edit and File menus' commands around the drawing: bulk deletes by kind and storey, the
// outside-range delete with its reports, the two-point move's truncation and its scoped undo, a
// floor drawn over the breakdown's areas,
// the typed displacement's capacity, the input checks, the wall tidy and the room-name list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

#include "base/cp932.h"
#include "board/editor_session.h"
#include "board/ikkatu_sakujo.h"
#include "board/juhuku_seiri.h"
#include "board/nyuryoku_chk.h"
#include "board/situmei.h"
#include "calc/hituyo_tairyoku.h"
#include "calc/hoyu_tairyoku.h"
#include "model/plan_services.h"
#include "model/seiri.h"
#include "model_row_fixture.h"
#include "settings/settei.h"

using namespace kenmora;
using kenmora::testing::addRow;

namespace {

struct Host final : EditorHost {
    ScriptedMessages msg;
    void beep() override {}
    Messages& messages() override { return msg; }
};

struct Session {
    Project p;
    SetteiData settei;
    Host host;
    EditorSession s{p, settei, host};
    Session() {
        p.SeiriKanoChk = true;
        p.display.HyojiKai = 1;
        s.Option1Click(0);
    }
    void click(double x, double y, int button = 1) {
        s.mouseDown(button, false, x, y);
        s.mouseUp(button, false, x, y);
    }
    std::vector<int> kinds(int kai) const {
        std::vector<int> o;
        for (int r = 1; r <= p.ZumenDataSu; ++r)
            if (p.ZumenData.toInt(col::ZumenKai, r) == kai) o.push_back(p.ZumenData.toInt(col::ZumenSyubetu, r));
        return o;
    }
};

std::vector<std::string> texts(const ScriptedMessages& m) {
    std::vector<std::string> o;
    for (const auto& r : m.shown()) o.push_back(r.text);
    return o;
}

}  // namespace

TEST(IkkatuSakujo, EachItemDeletesItsKindsOnItsStoreys) {
    // Storey 2 is shown; every kind once on storeys 1 and 2.
    const int kinds[] = {kind::Hojosen, kind::HeyasenSyokyo, kind::TairyokuKabe, kind::SeisinSiguti, kind::Tantyu,
                         kind::ToshiHasira, kind::DesumiHasira, kind::TareKabe, kind::TareKosiKabe, kind::Hari,
                         kind::HiutiHari, kind::YukaGaisyuLine};
    for (const IkkatuSakujoKomoku& item : ikkatuSakujoKomoku()) {
        // Floor and region groups need their whole shapes to survive the normalisation; the
        // line kinds tell the storey scope.
        bool lineKind = true;
        for (int k : item.kinds) lineKind = lineKind && std::find(std::begin(kinds), std::end(kinds), k) != std::end(kinds);
        if (!lineKind) continue;
        Session t;
        int i = 0;
        for (int kai : {1, 2})
            for (int k : kinds) {
                ++i;
                addRow(t.p, k, i * 1000.0, kai * 10000.0, i * 1000.0 + (k == kind::Tantyu || k == kind::ToshiHasira || k == kind::DesumiHasira ? 0 : 500),
                       kai * 10000.0, kai);
            }
        t.p.display.HyojiKai = 2;
        t.p.GaisyuLineAri[2] = true;
        // What the normalisation keeps of the fixture is the baseline.
        ZumenDataSeiri(t.p, t.settei, t.host.msg);
        const std::vector<int> prior[3] = {{}, t.kinds(1), t.kinds(2)};
        t.host.msg.clear();
        t.host.msg.push(MsgAnswer::Yes);
        ASSERT_TRUE(t.s.menu(item.menu));
        EXPECT_EQ(t.host.msg.shown().at(0).text, std::string(item.kakunin) + "\r\n\r\nよろしいですか？");
        for (int kai : {1, 2}) {
            const auto left = t.kinds(kai);
            const bool gone = kai == 2 || item.zenKai;
            std::vector<int> want;
            for (int k : prior[kai])
                if (!gone || std::find(item.kinds.begin(), item.kinds.end(), k) == item.kinds.end()) want.push_back(k);
            EXPECT_EQ(left, want) << item.menu << " kai " << kai;
        }
        EXPECT_TRUE(t.p.HenkoAri);
        EXPECT_EQ(t.p.GaisyuLineAri[2], item.menu != "m_hensyu_GaisyuSakujo");
    }
}

TEST(IkkatuSakujo, FloorItemsSwitchTheBreakdownOffAndNoKeepsAll) {
    Session t;
    for (int e = 0; e < 4; ++e) addRow(t.p, kind::SikakuYuka, 0, 0, 1000, 0, 1, 1);
    t.p.SikakuYukaSu = 1;
    t.p.UtiwakeMensekiChk = true;
    t.s.menu("m_hensyu_4ZenSakujo");  // default No
    EXPECT_EQ(t.p.ZumenDataSu, 4);
    EXPECT_TRUE(t.p.UtiwakeMensekiChk);
    t.host.msg.push(MsgAnswer::Yes);
    t.s.menu("m_hensyu_4ZenSakujo");
    EXPECT_EQ(t.p.ZumenDataSu, 0);
    EXPECT_FALSE(t.p.UtiwakeMensekiChk);
}

TEST(IkkatuSakujo, DiagonalWallsByThreshold) {
    struct Case {
        std::array<double, 4> wall;
        bool by50, by100;
    };
    const Case cases[] = {
        {{0, 0, 3000, 40}, true, true},
        {{0, 0, 3000, 60}, false, true},
        {{0, 0, 3000, 0}, false, false},
        {{0, 0, 99.9, 3000}, false, true},
    };
    for (const Case& c : cases)
        for (int gosa : {50, 100}) {
            Session t;
            t.s.Option3Click(1);
            addRow(t.p, kind::TairyokuKabe, c.wall[0], c.wall[1], c.wall[2], c.wall[3], 1);
            t.host.msg.push(MsgAnswer::Yes);
            t.s.menu(gosa == 50 ? "m_hensyu_NanameKABESakujo1" : "m_hensyu_NanameKABESakujo2");
            EXPECT_EQ(t.p.ZumenDataSu, (gosa == 50 ? c.by50 : c.by100) ? 0 : 1) << c.wall[2] << "," << c.wall[3] << " " << gosa;
            EXPECT_EQ(t.p.display.KabeHyojiMode, 0);
        }
}

TEST(IkkatuSakujo, OutsideTheRangeReportsWhatWent) {
    struct Case {
        const char* what;
        bool waku;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {"frame leaving out a rectangle's corner and a wall", true,
         {"該当する壁・その他ＤＡＴＡが存在しましたので、\r\n\r\n1 箇所、削除しました。",
          "該当する四角床関連ＤＡＴＡが存在しましたので、\r\r1 箇所、削除しました。",
          "該当する三角床関連ＤＡＴＡはありません。"}},
        {"no frame: the square of HyojiZahyo", false,
         {"該当する床・壁・その他ＤＡＴＡはありません。"}},
    };
    for (const Case& c : cases) {
        Session t;
        addRow(t.p, kind::SikakuYuka, 0, 0, 4000, 0, 1, 1);
        addRow(t.p, kind::SikakuYuka, 4000, 0, 4000, 3000, 1, 1);
        addRow(t.p, kind::SikakuYuka, 4000, 3000, 0, 3000, 1, 1);
        addRow(t.p, kind::SikakuYuka, 0, 3000, 0, 0, 1, 1);
        addRow(t.p, kind::TairyokuKabe, 0, 3000, 3600, 3000, 1);
        t.p.SikakuYukaSu = 1;
        t.p.display.m_hyoji_HyojiZahyo = true;
        if (c.waku) {
            // The frame's four edges (columns 1..4 of rows 1..4): x -100..3500, y -100..3500.
            auto& w = t.p.HyojiHaniWaku;
            w[0][1] = 1000;
            const double e[4][4] = {{-100, -100, 3500, -100}, {3500, -100, 3500, 3500}, {3500, 3500, -100, 3500}, {-100, 3500, -100, -100}};
            for (int r = 1; r <= 4; ++r)
                for (int k = 1; k <= 4; ++k) w[std::size_t(k)][std::size_t(r)] = e[r - 1][k - 1];
        }
        t.host.msg.push(MsgAnswer::Yes);
        t.s.menu("m_hensyu_ZahyoSakujo");
        auto got = texts(t.host.msg);
        got.erase(got.begin());  // the question
        EXPECT_EQ(got, c.reports) << c.what;
        EXPECT_EQ(t.p.ZumenDataSu, c.waku ? 0 : 5) << c.what;
    }
}

TEST(GentenIdo, TwoPointMoveTruncatesAndItsUndoKeepsItsScope) {
    struct Case {
        std::array<double, 4> clicks;
        double dx, dy;
    };
    const Case cases[] = {{{0, 0, 910.06, 0}, 910, 0}, {{1000, 1000, 0, 0}, -1000, -1000}, {{0, 0, 0.04, -0.04}, 0, 0}};
    for (const Case& c : cases) {
        Session t;
        addRow(t.p, kind::Hojosen, 0, 0, 100, 0, 1);
        addRow(t.p, kind::Hojosen, 0, 0, 100, 0, 2);
        t.p.display.HyojiKai = 2;
        t.s.menu("m_hensyu_BackDATAIDO_ido_Only");
        t.click(c.clicks[0], c.clicks[1]);
        t.click(c.clicks[2], c.clicks[3]);
        EXPECT_EQ(t.p.IdoDeltaX, c.dx);
        EXPECT_EQ(t.p.IdoDeltaY, c.dy);
        EXPECT_EQ(t.p.ZumenData.num(col::ZumenX1, 2), c.dx);
        EXPECT_EQ(t.p.ZumenData.num(col::ZumenX1, 1), 0) << "storey 1 stays";
        // Ended, storey 1 shown: the undo still takes back storey 2's move.
        t.click(0, 0, 2);
        EXPECT_FALSE(t.s.ido.IdoTenMachi);
        t.p.display.HyojiKai = 1;
        t.s.menu("m_hensyu_BackDATAIDO_modosu");
        EXPECT_EQ(t.p.ZumenData.num(col::ZumenX1, 2), 0);
        EXPECT_EQ(t.p.ZumenData.num(col::ZumenX1, 1), 0);
        EXPECT_FALSE(t.s.ido.m_hensyu_BackDATAIDO_modosu);
    }
}

TEST(GentenIdo, BothUndoItemsShareTheLastMove) {
    Session t;
    addRow(t.p, kind::Hojosen, 0, 0, 100, 0, 1);
    t.s.menu("m_hensyu_gentenIDO_ido_All");
    t.s.GentenIdoOk(1000, 0);  // the new origin at x 1000: everything moves left
    EXPECT_EQ(t.p.ZumenData.num(col::ZumenX1, 1), -1000);
    t.s.menu("m_hensyu_BackDATAIDO_ido_All");
    t.click(0, 0);
    t.click(0, 300);
    t.click(0, 0, 2);
    t.s.menu("m_hensyu_BackDATAIDO_modosu");
    EXPECT_EQ(t.p.ZumenData.num(col::ZumenY1, 1), 0);
    // The origin item moves by the two-point vector again.
    t.s.menu("m_hensyu_gentenIDO_modosu");
    EXPECT_EQ(t.p.ZumenData.num(col::ZumenY1, 1), 300);
    EXPECT_EQ(t.p.ZumenData.num(col::ZumenX1, 1), -1000);
    // A right click after the first point drops only the point.
    t.s.menu("m_hensyu_BackDATAIDO_ido_All");
    t.click(0, 0);
    t.click(0, 0, 2);
    EXPECT_TRUE(t.s.ido.IdoTenMachi);
    EXPECT_EQ(t.s.st.NyuryokuJotai, 0);
}

// A move is an edit like any other: the table is normalised at once, so the plan's own
// recalculation after it computes what every later recalculation (which normalises first)
// computes. A point moved to 100.9 mm reads 101 (the clean-up of a 9 after the point), and the
// undo's 100.1 reads 100 again.
TEST(GentenIdo, TheMovedTableIsNormalisedAtOnce) {
    Session t;
    addRow(t.p, kind::Hojosen, 100, 0, 200, 0, 1);
    t.s.menu("m_hensyu_BackDATAIDO_ido_All");
    t.click(0, 0);
    t.click(0.9, 0);
    EXPECT_EQ(t.p.ZumenData.num(col::ZumenX1, 1), 101);
    EXPECT_EQ(t.p.ZumenData.num(col::ZumenX2, 1), 201);
    t.click(0, 0, 2);
    t.s.menu("m_hensyu_BackDATAIDO_modosu");
    EXPECT_EQ(t.p.ZumenData.num(col::ZumenX1, 1), 100);
    t.s.menu("m_hensyu_gentenIDO_ido_All");
    t.s.GentenIdoOk(-0.9, 0);  // the new origin 0.9 mm left: everything moves right
    EXPECT_EQ(t.p.ZumenData.num(col::ZumenX1, 1), 101);
    t.s.menu("m_hensyu_gentenIDO_modosu");
    EXPECT_EQ(t.p.ZumenData.num(col::ZumenX1, 1), 100);
}

// 前に戻す gives back the data exactly as the move found it, though the tidy after the move snapped
// coordinates to the millimetre: 100.2 and 300.2 moved by 0.7 read 101 and 301, and moving back
// by 0.7 would leave 100.3 and 300.3. The other item then takes the undo back, to what the move left. An edit in between
// leaves the undo to move back by the displacement.
TEST(GentenIdo, TheUndoGivesBackTheDataExactly) {
    struct Case {
        const char* what;
        bool genten;  // by the origin move (else the two-point move)
        bool editBetween;
        double undone;  // x1 after the undo
    };
    const Case cases[] = {
        {"two-point move", false, false, 100.2},
        {"origin move", true, false, 100.2},
        {"two-point move, an edit in between", false, true, 100.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session t;
        addRow(t.p, kind::Hojosen, 100.2, 50.2, 300.2, 50.2, 1);
        addRow(t.p, kind::Hojosen, 0, 0, 100, 0, 2);
        // An origin move by nothing first: its item takes back whatever the last move or undo was.
        t.s.menu("m_hensyu_gentenIDO_ido_All");
        t.s.GentenIdoOk(0, 0);
        const CellTable before = t.p.ZumenData;
        if (c.genten) {
            t.s.menu("m_hensyu_gentenIDO_ido_All");
            t.s.GentenIdoOk(-0.7, 0);  // the new origin 0.7 mm left: everything moves right
        } else {
            t.s.menu("m_hensyu_BackDATAIDO_ido_All");
            t.click(0, 0);
            t.click(0.7, 0);
            t.click(0, 0, 2);
        }
        ASSERT_EQ(t.p.ZumenData.num(col::ZumenX1, 1), 101);
        EXPECT_EQ(t.p.ZumenData.num(col::ZumenX2, 1), 301);
        if (c.editBetween) t.p.ZumenData(col::ZumenY1, 2) = Cell::dbl(10);
        const CellTable moved = t.p.ZumenData;
        t.s.menu(c.genten ? "m_hensyu_gentenIDO_modosu" : "m_hensyu_BackDATAIDO_modosu");
        EXPECT_EQ(t.p.ZumenData.num(col::ZumenX1, 1), c.undone);
        EXPECT_EQ(t.p.ZumenData.num(col::ZumenX2, 1), c.undone + 200);
        EXPECT_EQ(t.p.ZumenData.num(col::ZumenY1, 1), 50.2);
        EXPECT_EQ(t.p.ZumenData.num(col::ZumenX1, 2), 0);
        if (c.editBetween || c.genten) continue;
        EXPECT_TRUE(t.p.ZumenData == before);
        // The origin item then takes the undo back: the data as the move left it.
        t.s.menu("m_hensyu_gentenIDO_modosu");
        EXPECT_TRUE(t.p.ZumenData == moved);
    }
}

// A floor drawn over a project whose required strength took the breakdown's areas: the flag goes
// before the redraw, so that the plan's recalculation computes the required strength and the
// scores of the drawn floors (it computed them with the breakdown's area, and the flag went after).
TEST(YukaNyuryoku, ARectangleDrawnTakesThePlanAreasAtTheRedrawsRecalculation) {
    struct RedrawHost final : EditorHost {
        Project& p;
        const SetteiData& settei;
        ScriptedMessages msg;
        RedrawHost(Project& p, const SetteiData& s) : p(p), settei(s) {}
        void beep() override {}
        Messages& messages() override { return msg; }
        // The board's redraw recalculates, as the window's does.
        void redraw() override {
            HituyoTairyokuKeisan(p, settei);
            HoyuTairyokuKeisan(p, settei);
        }
    };
    Project p;
    SetteiData settei;
    RedrawHost host(p, settei);
    EditorSession s{p, settei, host};
    p.SeiriKanoChk = true;
    p.display.HyojiKai = 1;
    s.Option1Click(0);
    s.Option3Click(0);
    s.Option2Click(3);
    p.UtiwakeMensekiChk = true;
    p.UtiwakeHituyoMenseki[1] = 5;
    for (auto [x, y] : {std::pair{0.0, 0.0}, std::pair{4000.0, 5000.0}}) {
        s.mouseDown(1, false, x, y);
        s.mouseUp(1, false, x, y);
    }
    ASSERT_EQ(p.ZumenDataSu, 4);
    EXPECT_FALSE(p.UtiwakeMensekiChk);
    EXPECT_EQ(p.Label8.text(1), "20.00");
}

// While the two-point move waits for its points no other edit command starts, however it is
// reached: the origin move would wait for a pick whose clicks the move takes, so every later pair
// of clicks would move the data with no way back to the origin window.
TEST(GentenIdo, NoEditCommandStartsUnderTheWaitingTwoPointMove) {
    Session t;
    addRow(t.p, kind::Hojosen, 0, 0, 100, 0, 1);
    t.s.menu("m_hensyu_BackDATAIDO_ido_All");
    ASSERT_TRUE(t.s.ido.IdoTenMachi);
    for (const char* item : {"m_hensyu_gentenIDO_ido_Only", "m_hensyu_gentenIDO_ido_All", "m_hensyu_sentaku"}) {
        SCOPED_TRACE(item);
        t.s.press(item);
        t.s.menu(item);
        EXPECT_EQ(t.s.ido.Zokusei1Mode, 0) << "the origin move armed";
        EXPECT_EQ(t.p.display.ToolNo, 0) << "a tool chosen";
        EXPECT_TRUE(t.s.ido.IdoTenMachi);
    }
    // The move still takes its pairs of clicks, and its right click ends it.
    t.click(0, 0);
    t.click(910, 0);
    EXPECT_EQ(t.p.ZumenData.num(col::ZumenX1, 1), 910);
    t.click(0, 0, 2);
    EXPECT_FALSE(t.s.ido.IdoTenMachi);
    t.s.menu("m_hensyu_gentenIDO_ido_Only");
    EXPECT_EQ(t.s.ido.Zokusei1Mode, 1) << "the origin move starts once the two-point move has ended";
}

TEST(Command3, TypedDisplacementRefusesACopyThatDoesNotFit) {
    Session t;
    t.s.Option3Click(1);
    t.s.Option2Click(5);
    for (int i = 0; t.p.ZumenDataSu < kZumenMax - 1; ++i) addRow(t.p, kind::Hojosen, 0, i, 10, i, 2);
    // Two lifted rows: put back and copied, four rows, one free.
    t.s.st.SagyoDataSu = 2;
    for (int r : {1, 2}) {
        t.s.st.SagyoData(col::ZumenSyubetu, r) = Cell::integer(kind::Hojosen);
        t.s.st.SagyoData(col::ZumenKai, r) = Cell::integer(1);
    }
    t.s.st.EriaIdoMachi = true;
    t.s.controls["Picture2(16)"].visible = true;  // as the area pick shows it
    const int prior = t.p.ZumenDataSu;
    t.s.Command3Click(4, 910, 0);
    EXPECT_EQ(t.p.ZumenDataSu, prior);
    EXPECT_EQ(t.host.msg.last().text, "ＤＡＴＡが、許容値に達しています。");
    // Zero and zero does nothing at all.
    t.host.msg.clear();
    t.s.Command3Click(4, 0, 0);
    EXPECT_EQ(t.host.msg.count(), 0u);
}

TEST(Command3, TypedDisplacementMovesTheLiftedWallsInOneStep) {
    Session t;
    t.s.Option3Click(1);
    t.s.Option2Click(4);
    t.s.st.SagyoDataSu = 3;
    for (int r = 1; r <= 3; ++r) {
        t.s.st.SagyoData(col::ZumenSyubetu, r) = Cell::integer(kind::TairyokuKabe);
        t.s.st.SagyoData(col::ZumenX2, r) = Cell::dbl(1000);
        t.s.st.SagyoData(col::ZumenY1, r) = t.s.st.SagyoData(col::ZumenY2, r) = Cell::dbl(r * 1000.0);
        t.s.st.SagyoData(col::ZumenKai, r) = Cell::integer(1);
        t.s.st.SagyoData(col::KabeHoko, r) = Cell::integer(1);
    }
    t.s.st.EriaIdoMachi = true;
    eriaUtusiTori(t.p, t.s.st);  // the table before the lift, as the area pick keeps it
    t.s.controls["Picture2(16)"].visible = true;  // as the area pick shows it
    t.s.Command3Click(4, 910, 0);
    ASSERT_EQ(t.p.ZumenDataSu, 3);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(t.p.ZumenData.num(col::ZumenX1, r), 910);
    EXPECT_FALSE(t.s.st.EriaIdoMachi);
    EXPECT_TRUE(t.s.st.btnModoru);
    EXPECT_EQ(t.s.st.Panel1, "線分を指定");
    // The apply hides the offset panel: a second 設　定 adds nothing (the move never becomes a copy).
    EXPECT_FALSE(t.s.controls["Picture2(16)"].visible);
    t.s.Command3Click(4, 910, 0);
    EXPECT_EQ(t.p.ZumenDataSu, 3);
}

TEST(NyuryokuChk, BraceWallsShorterThan899mm) {
    struct Case {
        std::array<double, 4> wall;
        int sujikai, kai;
        SujikaiTanKabe x, y, n;
    };
    const SujikaiTanKabe none{};
    const Case cases[] = {
        {{0, 0, 898, 0}, 4, 2, {false, false, true, false}, none, none},
        {{0, 0, 898.9, 0}, 4, 1, {false, true, false, false}, none, none},
        {{0, 0, 899, 0}, 4, 1, none, none, none},
        {{0, 0, 500, 0}, 0, 1, none, none, none},
        {{0, 0, 0, 600}, 1, 3, none, {false, false, false, true}, none},
        {{0, 0, 600, 600}, 9, 1, none, none, {false, true, false, false}},
    };
    for (const Case& c : cases) {
        Project p;
        const int r = addRow(p, kind::TairyokuKabe, c.wall[0], c.wall[1], c.wall[2], c.wall[3], c.kai);
        p.ZumenData(col::SujikaiHoko, r) = Cell::integer(int16_t(c.sujikai));
        EXPECT_EQ(SujikaiTanKabeChkX(p), c.x) << c.wall[2];
        EXPECT_EQ(SujikaiTanKabeChkY(p), c.y) << c.wall[3];
        EXPECT_EQ(SujikaiTanKabeChkNaname(p), c.n) << c.wall[2];
    }
}

TEST(NyuryokuChk, TheTwentyFourDirectionTexts) {
    const char* const hoko[] = {"左", "左下", "左上", "右", "右下", "右上", "下", "上"};
    const char* const kai[] = {"１", "２", "３"};
    for (int k = 1; k <= 3; ++k)
        for (const char* h : hoko)
            EXPECT_EQ(gaibuHokoText(k, h), std::string(kai[k - 1]) + "階で、建物外周より" + h + "方向に、");
}

TEST(NyuryokuChk, ElementsFarOutsideTheBuildingNameTheirDirection) {
    // Storey 1 spans 1000..8000 x 1000..6000.
    struct Case {
        std::array<double, 4> line;
        const char* hoko;
    };
    const Case cases[] = {
        {{-2500, 0, -2400, 0}, "左下"},      // 3.5 m left, 1 m below
        {{-2500, 3000, -2400, 3000}, "左"},  // level with the building
        {{11500, 7000, 11600, 7000}, "右上"},
        {{3000, -2500, 3100, -2500}, "下"},
        {{500, 9500, 600, 9500}, "左上"},
    };
    for (const Case& c : cases) {
        Project p;
        SetteiData settei;
        ScriptedMessages msg;
        p.HeimenMinX[1] = 1000, p.HeimenMaxX[1] = 8000, p.HeimenMinY[1] = 1000, p.HeimenMaxY[1] = 6000;
        addRow(p, kind::Hojosen, c.line[0], c.line[1], c.line[2], c.line[3], 1);
        NyuryokuFutekiChk(p, settei, msg);
        ASSERT_EQ(msg.count(), 1u) << c.hoko;
        EXPECT_EQ(msg.last().text.substr(0, gaibuHokoText(1, c.hoko).size()), gaibuHokoText(1, c.hoko));
        EXPECT_TRUE(p.display.m_hyoji_TatemonogaiData);
    }
    // Floors starting at x = 0: the whole check is skipped.
    Project p;
    SetteiData settei;
    ScriptedMessages msg;
    p.HeimenMaxX[1] = 8000, p.HeimenMinY[1] = 1000, p.HeimenMaxY[1] = 6000;
    addRow(p, kind::Hojosen, -5000, 0, -4900, 0, 1);
    NyuryokuFutekiChk(p, settei, msg);
    EXPECT_EQ(msg.count(), 0u);
}

// A line the check ticks is drawn before its warning shows; a line already shown is not redrawn.
TEST(NyuryokuChk, TickingALineRedrawsThePlanBeforeItsWarning) {
    struct Case {
        const char* what;
        double x;  // a short auxiliary line there, level with the building
        bool outlineShown, rangeShown;
        std::vector<std::size_t> warningsAtRedraws;
    };
    const Case cases[] = {
        {"3 m off, outline off", -2500, false, false, {0}},
        {"3 m off, outline shown", -2500, true, false, {}},
        {"off the house and the range, both off", -20000, false, false, {0, 1}},
        {"off the house and the range, range shown", -20000, false, true, {0}},
    };
    for (const Case& c : cases) {
        Project p;
        SetteiData settei;
        ScriptedMessages msg;
        p.HeimenMinX[1] = 1000, p.HeimenMaxX[1] = 8000, p.HeimenMinY[1] = 1000, p.HeimenMaxY[1] = 6000;
        addRow(p, kind::Hojosen, c.x, 3000, c.x + 100, 3000, 1);
        p.display.m_hyoji_TatemonogaiData = c.outlineShown;
        p.display.m_hyoji_HyojiZahyo = c.rangeShown;
        std::vector<std::size_t> warningsAtRedraws;
        NyuryokuFutekiChk(p, settei, msg, [&](Project&) { warningsAtRedraws.push_back(msg.count()); });
        EXPECT_EQ(warningsAtRedraws, c.warningsAtRedraws) << c.what;
        EXPECT_TRUE(p.display.m_hyoji_TatemonogaiData) << c.what;
        EXPECT_EQ(p.display.m_hyoji_HyojiZahyo, c.x < -settei.HyojiZahyo || c.rangeShown) << c.what;
    }
}

TEST(NyuryokuChk, RoomNamesThatDoNotFitTheirStorey) {
    Project p;
    SetteiData settei;
    ScriptedMessages msg;
    p.KaisuNO = 1;
    p.HeimenMinX[1] = 1000, p.HeimenMaxX[1] = 8000, p.HeimenMinY[1] = 1000, p.HeimenMaxY[1] = 6000;
    auto floor = [&](int kai, const char* mei) {
        const int r = addRow(p, kind::SikakuYuka, 1000, 1000, 2000, 1000, kai);
        p.ZumenData(col::ZumenMei, r) = Cell::str(mei);
    };
    floor(2, "Bal");
    floor(2, "Bal");
    floor(1, "Bal");
    floor(2, "ｏｈ");
    floor(2, "ﾎﾟｰﾁ");
    floor(1, "吹抜");
    NyuryokuFutekiChk(p, settei, msg);
    const auto t = texts(msg);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], "２階に、「Bal」が存在しています。\r\n\r\nこれは、２階屋根の位置に、バルコニーが存在することになるので、不適切な入力です。"
                    "\r\n\r\n操作説明書「バルコニーと小屋裏物置面積」を参照後、削除するか、室名を変更してください。\r\n");
    EXPECT_EQ(t[1].substr(0, t[1].find("\r\n")), "２階に、「OH」が存在しています。");
    EXPECT_EQ(t[2].substr(0, t[2].find("\r\n")), "２階に、「ポーチ」が存在しています。");
    EXPECT_EQ(t[3].substr(0, t[3].find("\r\n")), "１階に、「吹抜」が存在しています。");
}

TEST(NyuryokuChk, CornerColumnsAndBracedOpenings) {
    Project p;
    ScriptedMessages msg;
    SetteiData settei;
    p.KaisuNO = 2;
    addRow(p, kind::Hojosen, 0, 0, 10, 0, 1);
    DesumiHasiraChk(p, msg);
    EXPECT_EQ(msg.count(), 0u) << "no axis lines";
    p.TorisinSu = 1;
    DesumiHasiraChk(p, msg);
    ASSERT_EQ(msg.count(), 1u);
    EXPECT_EQ(msg.last().title, "出隅柱無");
    msg.clear();
    p.KabeSiyoData(14, 2) = Cell::integer(2);
    for (int kai : {3, 1}) {
        const int r = addRow(p, kind::TairyokuKabe, 0, 0, 1000, 0, kai, 3);
        p.ZumenData(col::KabeKaiko, r) = Cell::integer(1);
    }
    KaikoSujikaiChk(p, settei, msg);
    const auto t = texts(msg);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].substr(0, t[0].find("\r\n")), "１階の有開口壁に、");
    EXPECT_EQ(t[1].substr(0, t[1].find("\r\n")), "３階の有開口壁に、");
}

TEST(KabeJufuku, TheWarningUsesTheDrawingTolerance) {
    struct Case {
        std::array<double, 4> a, b;
        bool warn;
    };
    const Case cases[] = {
        {{0, 0, 3000, 0}, {1000, 15, 2000, 15}, true},
        {{0, 0, 3000, 0}, {1000, 25, 2000, 25}, false},
        {{0, 0, 1000, 0}, {990, 0, 2000, 0}, false},
        {{0, 0, 1000, 0}, {970, 0, 2000, 0}, true},
        {{0, 0, 1000, 0}, {1000, 0, 2000, 0}, false},
        {{0, 0, 1000, 1000}, {500, 500, 1500, 1502}, false},  // slopes 1 and 1.002
        {{0, 0, 1000, 1000}, {500, 500, 1500, 1500}, true},
    };
    for (const Case& c : cases) {
        Project p;
        SetteiData settei;
        ScriptedMessages msg;
        for (const auto& w : {c.a, c.b}) {
            const int r = addRow(p, kind::TairyokuKabe, w[0], w[1], w[2], w[3], 1);
            KabeHokoSettei(p);
            (void)r;
        }
        EXPECT_EQ(KabeJufukuChk(p, settei, msg), c.warn) << c.b[0] << "," << c.b[1];
        if (c.warn) { EXPECT_EQ(msg.last().text, "壁が重複しています。\r\n\r\n「ファイル」「壁重複整理」で、重複している壁を削除できます。"); }
    }
    // Other storeys are never compared.
    Project p;
    SetteiData settei;
    ScriptedMessages msg;
    addRow(p, kind::TairyokuKabe, 0, 0, 3000, 0, 1);
    addRow(p, kind::TairyokuKabe, 0, 0, 3000, 0, 2);
    KabeHokoSettei(p);
    EXPECT_FALSE(KabeJufukuChk(p, settei, msg));
}

TEST(KabeJufuku, TheTidyReportsPerStorey) {
    Project p;
    SetteiData settei;
    ScriptedMessages msg;
    p.SeiriKanoChk = true;
    KabeJufukuSeiri(p, settei, msg);  // No
    EXPECT_EQ(msg.count(), 1u);
    msg.push(MsgAnswer::Yes);
    KabeJufukuSeiri(p, settei, msg);
    EXPECT_EQ(msg.last().text, "耐力壁は、重複していません。");
    msg.clear();
    addRow(p, kind::TairyokuKabe, 0, 0, 3000, 0, 2);
    addRow(p, kind::TairyokuKabe, 0, 0, 3000, 0, 2);
    addRow(p, kind::TairyokuKabe, 1000, 0, 2000, 0, 2);
    KabeHokoSettei(p);
    msg.push(MsgAnswer::Yes);
    KabeJufukuSeiri(p, settei, msg);
    const auto t = texts(msg);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1], "２階耐力壁が、重複していましたので、\r\n 2 箇所、削除しました。");
    EXPECT_EQ(p.ZumenDataSu, 1);
    EXPECT_FALSE(p.KabeJufukuSakujoChk);
}

TEST(KabeJufuku, FloorTidyRemovesIncompleteShapes) {
    Project p;
    SetteiData settei;
    ScriptedMessages msg;
    YukaJufukuSeiri(p, settei, msg);
    EXPECT_EQ(msg.last().text, "四角床・三角床が存在していませんので、\r\n中止します。");
    msg.clear();
    for (int e = 0; e < 3; ++e) addRow(p, kind::SikakuYuka, 0, 0, 1000, 0, 1, 1);
    p.SikakuYukaSu = 1;
    msg.push(MsgAnswer::Yes);  // the first question; the report takes the next answer, the second question No
    msg.push(MsgAnswer::Ok);
    YukaJufukuSeiri(p, settei, msg);
    const auto t = texts(msg);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[1], "四角床に、不具合が生じていましたので、\r\n 1 箇所、削除しました。");
    EXPECT_EQ(p.ZumenDataSu, 0);
}

TEST(Situmei, ListFiveTakesTheItemsOfTheFile) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("kenmora-situmei-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    struct Case {
        std::string file;
        std::vector<std::string> list;
    };
    const Case cases[] = {
        {"居間\r\n台所,和室\r\n\r\n", {"", "居間", "台所", "和室", "Bal", ""}},
        {"\"寝室,北\"\r\n,,\r\n玄関", {"", "寝室,北", "玄関", "Bal", ""}},
        {"", {"", "Bal", ""}},
    };
    ProgramFolders f;
    f.user = dir;
    for (const Case& c : cases) {
        std::ofstream(dir / fs::path(u8"室名一覧.DAT"), std::ios::binary) << cp932::fromUtf8(c.file);
        SitumeiJotai j;
        ScriptedMessages msg;
        j.NyuryokuHeyamei = "x";
        SitumeiListYomikomi(j, f, msg);
        EXPECT_EQ(j.List5, c.list) << c.file;
        EXPECT_EQ(j.NyuryokuHeyamei, "");
        EXPECT_EQ(msg.count(), 0u);
    }
    // Without the file the list keeps its items and nothing is shown.
    fs::remove_all(dir);
    SitumeiJotai j;
    j.List5 = {"a"};
    ScriptedMessages msg;
    SitumeiListYomikomi(j, f, msg);
    EXPECT_EQ(j.List5, std::vector<std::string>{"a"});
    EXPECT_EQ(msg.count(), 0u);
    List5Click(j, 0);
    EXPECT_EQ(j.NyuryokuHeyamei, "a");
}
