/*
 * Checks what opening a page of the survey tab does: SSTab1Click gets a page number and refreshes,
 * checks or recalculates what that page shows. The tests prepare the project and its labels, open
 * the page and compare the outcome. The calculations are replaced by hooks that only count their
 * calls, so a test sees whether one was started while the project data stays as it was set.
 */
#include "survey/survey_tab.h"

#include <gtest/gtest.h>

#include "calc/kabe_siyo.h"
#include "calc/survey_env.h"

namespace kenmora {
namespace {

struct Fixture {
    Project p;
    SetteiData settei;
    ScriptedMessages msg;
    int recalcs = 0;
    SurveyEnv env{p, settei, msg, {}};
    Fixture() {
        p.NyuryokuKanoChk = true;
        // The hook captures this, so a Fixture must not be copied or moved: the copy's hook would
        // still count in the original.
        env.hooks.HoyuTairyokuKeisan = [this](Project&, const SetteiData&, Messages&) { ++recalcs; };
    }
};

TEST(SSTab1, OutlinePageRecalculatesOnlyWhenItsAreasAreStale) {
    Fixture f;
    SSTab1Click(f.env, 0);
    EXPECT_EQ(f.recalcs, 0);  // no breakdown yet

    f.p.KaisuNO = 1;
    f.p.UtiwakeHituyoMenseki[1] = 80.25;
    f.p.UtiwakeHituyoMenseki[2] = 40.5;
    // Labels 1 and 7 show the areas of storeys 1 and 2. As long as their texts agree with the
    // breakdown, nothing is recalculated.
    f.p.Label8.setText(1, "80.25");
    f.p.Label8.setText(7, "40.50");
    SSTab1Click(f.env, 0);
    EXPECT_EQ(f.recalcs, 0);
    // One hundredth more no longer matches the text 40.50, which is enough to make the page stale.
    f.p.UtiwakeHituyoMenseki[2] = 40.51;
    SSTab1Click(f.env, 0);
    EXPECT_EQ(f.recalcs, 1);
    SSTab1Click(f.env, 0);  // the calculation does not take the breakdown: it stays stale
    EXPECT_EQ(f.recalcs, 2);

    // The building-code method shows its own table.
    f.p.HituyoTairyokuHohoNO = 1;
    // Labels 31 and 38 take over the comparison for this method. They match the breakdown, so the
    // count stays at 2 although label 7 still reads 40.50.
    f.p.Label8.setText(31, "80.25");
    f.p.Label8.setText(38, "40.51");
    SSTab1Click(f.env, 0);
    EXPECT_EQ(f.recalcs, 2);
}

TEST(SSTab1, WallPageChecksTheTable) {
    Fixture f;
    f.p.survey.Check3[6] = 1;
    f.p.KabeSiyoData(siyo::SiyoKijunTairyoku, 2) = Cell::dbl(2.5);
    // The table check rejects this value beside the 2.5 above: it reports once and sets the cell
    // to 0.
    f.p.KabeSiyoData(siyo::SiyoKijunGosei, 2) = Cell::dbl(800);
    SSTab1Click(f.env, 1);
    EXPECT_EQ(f.p.survey.Check1[1], 0);  // the damper panel is shown
    ASSERT_EQ(f.msg.count(), 1u);
    EXPECT_EQ(f.msg.last().title, "壁仕様のエラー");
    EXPECT_EQ(siyoNum(f.p.KabeSiyoData, siyo::SiyoKijunGosei, 2), 0);
    f.p.survey.Check3[6] = 0;
    SSTab1Click(f.env, 1);
    EXPECT_EQ(f.p.survey.Check1[1], 1);
    EXPECT_EQ(f.msg.count(), 1u);  // cleared the first time: silent now
}

TEST(SSTab1, GroundAndReportPagesRefreshTheirLabels) {
    Fixture f;
    // With class 0 the page leaves label 65 as it is; class 3 further down overwrites it.
    f.p.KisoSiyoNO = 0;
    f.p.Label6.setText(65, "基礎 Ⅱ");
    SSTab1Click(f.env, 4);
    EXPECT_EQ(f.p.Label6.text(1), "良　い");
    EXPECT_EQ(f.p.Label6.text(65), "基礎 Ⅱ");
    f.settei.JibanHYojiChk = 1;
    f.p.KisoSiyoNO = 3;
    SSTab1Click(f.env, 4);
    EXPECT_EQ(f.p.Label6.text(3), "非常に悪い");
    EXPECT_EQ(f.p.Label6.text(65), "基礎 Ⅲ");

    f.p.HokokusyoData[3] = Cell::str("山田 太郎");
    SSTab1Click(f.env, 6);
    EXPECT_EQ(f.p.Label3.text(81), "　山田 太郎");
    // The full-width space is put in front even when there is no entry, so an empty field shows
    // the space alone.
    EXPECT_EQ(f.p.Label3.text(82), "　");
}

TEST(SSTab1, BreakdownPageKeepsTheSwitch) {
    Fixture f;
    int hituyo = 0;
    f.env.hooks.HituyoTairyokuKeisan = [&](Project&, const SetteiData&, Messages&) { ++hituyo; };
    f.p.YukaMenseki[1] = 60;
    // 0.02 below the floor area of 60. The adjuster moves in hundredths and counts downwards as
    // positive, so it must end at 2, and the correction keeps the breakdown switched on.
    f.p.UtiwakeHituyoMenseki[1] = 59.98;  // corrected by the user
    f.p.UtiwakeMensekiChk = true;
    f.p.survey.Check1[5] = 1;
    SSTab1Click(f.env, 7);
    EXPECT_EQ(hituyo, 1);
    EXPECT_TRUE(f.p.UtiwakeMensekiChk);
    EXPECT_EQ(f.p.survey.Check1[5], 1);
    EXPECT_EQ(f.p.survey.VScroll2[20], 2);
}

}  // namespace
}  // namespace kenmora
