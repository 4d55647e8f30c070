// Numeric placement: a wall by the dialog's specification index, refused on a ground storey not
// of timber and by the overlap rules; floors edge by edge, removed whole when the table fills up
// or when the overlap question is answered Yes.
#include <gtest/gtest.h>

#include "board/suuti_nyuryoku.h"
#include "model_row_fixture.h"
#include "calc/kabe_siyo.h"

using namespace kenmora;

namespace {

struct Signals final : EditorSignals {
    int beeps = 0, redraws = 0;
    ScriptedMessages msg;
    void beep() override { ++beeps; }
    Messages& messages() override { return msg; }
    void redraw() override { ++redraws; }
};

struct Num {
    Project p;
    SetteiData settei;
    EditorState st;
    Signals sig;
    EditorEnv env{p, settei, st, sig, 0};
    SuutiNyuryoku s;
    explicit Num(int mode) {
        p.SeiriKanoChk = true;
        p.display.HyojiKai = 1;
        p.display.NyuryokuMode = int16_t(mode);
        p.display.ToolNo = 35;
        st.NyuryokuJotai = 2;
    }
    bool at(double x, double y) {
        st.NyuryokuTenX = x;
        st.NyuryokuTenY = y;
        return KabeNyuryokuToroku(env, s);
    }
};

}  // namespace

TEST(KabeNyuryokuToroku, AWallTakesItsSpecificationFromTheDialogsIndex) {
    Num n(1);
    n.p.KabeSiyoData(siyo::SiyoKabeBairitu, 14) = Cell::str("2.5");
    n.p.KabeSiyoData(siyo::SiyoNchiSujikaiNO, 14) = Cell::str("4");
    n.s.KabeIroNo = 54;  // ⑮
    n.s.HensyuX1 = 900;
    n.s.HensyuX2 = 0;
    n.s.SutiNyuryokuData[26] = "2.8";
    EXPECT_TRUE(n.at(1000, 500));
    const CellTable& z = n.p.ZumenData;
    EXPECT_EQ(z.toInt(col::ZumenNo, 1), 15);
    EXPECT_EQ(z.toInt(col::ZumenIro, 1), 54);
    EXPECT_EQ(z.num(col::KabeBairitu, 1), 2.5);
    EXPECT_EQ(z.num(col::SujikaiHoko, 1), 4);  // never turned in numeric entry
    EXPECT_EQ((std::array<double, 4>{z.num(1, 1), z.num(2, 1), z.num(3, 1), z.num(4, 1)}),
              (std::array<double, 4>{1000, 500, 1900, 500}));
    EXPECT_EQ(z.num(col::KabeTaka, 1), 2.8);
    // The same place again lies within the first: refused.
    EXPECT_FALSE(n.at(1000, 500));
    EXPECT_EQ(n.p.ZumenDataSu, 1);
    EXPECT_EQ(n.sig.msg.last().title, "入力不適");
    // Nothing prepared at the pointer: nothing happens.
    n.st.NyuryokuJotai = 1;
    EXPECT_FALSE(n.at(5000, 500));
    EXPECT_EQ(n.p.ZumenDataSu, 1);
}

TEST(KabeNyuryokuToroku, AWallOnAGroundStoreyNotOfTimberIsRefused) {
    Num n(1);
    n.p.survey.Check3[1] = 1;
    n.s.HensyuX2 = 900;
    EXPECT_FALSE(n.at(0, 0));
    EXPECT_EQ(n.p.ZumenDataSu, 0);
    EXPECT_EQ(n.sig.msg.last().text, "１階が非木造の場合、１階に壁は、入力できません。");
    EXPECT_EQ(n.sig.msg.last().title, "作図不能");
    n.p.display.HyojiKai = 2;
    EXPECT_TRUE(n.at(0, 0));
}

TEST(KabeNyuryokuToroku, AWallOnAFullTableIsRefusedButTheRedrawStillFollows) {
    Num n(1);
    n.p.ZumenDataSu = kZumenMax;
    n.s.HensyuX2 = 900;
    EXPECT_FALSE(n.at(0, 0));
    EXPECT_EQ(n.p.ZumenDataSu, kZumenMax);
    EXPECT_EQ(n.sig.msg.last().text, "ＤＡＴＡが、許容値に達しています。");
    EXPECT_EQ(n.sig.redraws, 1);
    EXPECT_TRUE(n.p.HenkoAri);
}

TEST(KabeNyuryokuToroku, FloorsEdgeByEdgeAndRemovedWhole) {
    {
        // 998 rows used: two edges go in, the third is refused, both are removed.
        Num n(0);
        for (int i = 0; n.p.ZumenDataSu < 998; ++i) kenmora::testing::addRow(n.p, kind::Hojosen, 0, i, 10, i, 2);
        n.s.HensyuX2 = 1000;
        n.s.HensyuY2 = 1000;
        EXPECT_FALSE(n.at(0, 0));
        EXPECT_EQ(n.p.ZumenDataSu, 998);
        EXPECT_EQ(n.sig.msg.last().text, "ＤＡＴＡが、許容値に達しています。");
    }
    {
        // A triangle of shape 2: edges (X1,Y1)->(X2,Y1), (X2,Y1)->(X1,Y2), (X1,Y2)->(X1,Y1).
        Num n(0);
        n.s.SutiNyuryokuData[16] = "2";
        n.s.HensyuX2 = 2000;
        n.s.HensyuY2 = 1000;
        EXPECT_TRUE(n.at(100, 100));
        ASSERT_EQ(n.p.ZumenDataSu, 3);
        EXPECT_EQ(n.p.ZumenData.toInt(col::ZumenSyubetu, 2), kind::SankakuYuka);
        EXPECT_EQ((std::array<double, 4>{n.p.ZumenData.num(1, 2), n.p.ZumenData.num(2, 2), n.p.ZumenData.num(3, 2),
                                         n.p.ZumenData.num(4, 2)}),
                  (std::array<double, 4>{2100, 100, 100, 1100}));
    }
    for (bool check : {true, false}) {
        // An overlapping rectangle: asked and removed on Yes; without the setting stored silently.
        Num n(0);
        n.settei.JuhukuUMUChk = check;
        n.s.HensyuX2 = 2000;
        n.s.HensyuY2 = 2000;
        EXPECT_TRUE(n.at(0, 0));
        n.sig.msg.push(MsgAnswer::Yes);
        EXPECT_EQ(n.at(1000, 1000), !check);
        EXPECT_EQ(n.p.ZumenDataSu, check ? 4 : 8);
        if (check) {
            EXPECT_EQ(n.sig.msg.last().text, "床が重複しています。\r\n\r\n今の入力を無効にしますか？");
            EXPECT_EQ(n.sig.msg.last().title, "床重複チェック");
        } else {
            EXPECT_EQ(n.sig.msg.count(), 0u);
            n.sig.msg.clear();
        }
    }
}
