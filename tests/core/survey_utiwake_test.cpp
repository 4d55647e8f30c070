#include "survey/utiwake.h"

#include <gtest/gtest.h>

#include "base/vb.h"
#include "calc/survey_env.h"
#include "calc/yonbunkatu_jusoku.h"

namespace kenmora {
namespace {

using K = UtiwakeKomoku;

struct Fixture {
    Project p;
    SetteiData settei;
    ScriptedMessages msg;
    int hituyo = 0;
    SurveyEnv env{p, settei, msg, {}};
    Fixture() {
        p.NyuryokuKanoChk = true;
        env.hooks.HituyoTairyokuKeisan = [this](Project&, const SetteiData&, Messages&) { ++hituyo; };
    }
    // A one-storey house of 102.35 m² with attic storage and a porch, and a balcony area left
    // from an earlier storey count.
    void hiraya() {
        p.YukaMenseki[1] = 102.35;
        p.HituyoYukaMensekiDf[1] = 102.3456;
        p.KoyaMensekiDf[1] = 3.1234;
        p.PotiMenseki[1] = 1.666;
        p.BalMenseki[1] = 2.0;
        p.UtiwakeBalMenseki[1] = 2.0;
    }
};

std::string f2(double x) { return vb::Format(x, "0.00"); }

TEST(Utiwake, OneStoreyRebuild) {
    Fixture f;
    f.hiraya();
    YukaMensekiUtiwakeHyoji(f.env);
    EXPECT_EQ(f2(f.p.UtiwakeHituyoMenseki[1]), "102.35");
    EXPECT_EQ(f2(f.p.UtiwakeKoyaMenseki[1]), "3.13");  // rounded up
    EXPECT_EQ(f2(f.p.UtiwakePotiMenseki[1]), "1.66");  // truncated
    // The balcony of storey 1 has no cell in a one-storey house and does not count.
    EXPECT_EQ(f2(f.p.UtiwakeSindanMenseki[1]), "97.56");
    EXPECT_EQ(vb::Format(f.p.SindanMensekiDf[1], "0.0000"), "97.5562");
    EXPECT_EQ(f.p.SijiJuryoMensekiHyo[1][1], "99.22");
    EXPECT_EQ(f.p.SijiJuryoMensekiHyo[0][0], "99.22");
    EXPECT_EQ(utiwakeSanteiHoho(f.p),
              std::vector<std::string>{"診断床面積 ＝ 必要耐力用床面積－小屋裏物置面積－Ｂａｌ－ＯＨ－ポーチ－吹抜"});
    EXPECT_FALSE(f.p.survey.enabled.Check7);
    EXPECT_EQ(f.p.survey.Check1[5], 0);
    EXPECT_FALSE(f.p.HenkoAri);
    for (int i = 20; i <= 36; ++i) EXPECT_EQ(f.p.survey.VScroll2[i], 0) << i;
}

TEST(Utiwake, AdjusterCorrectsAndReturns) {
    Fixture f;
    f.hiraya();
    YukaMensekiUtiwakeHyoji(f.env);
    VScroll2Change(f.env, 20, 3);
    EXPECT_EQ(f2(f.p.UtiwakeHituyoMenseki[1]), "102.32");
    EXPECT_EQ(f2(f.p.UtiwakeSindanMenseki[1]), "97.53");
    EXPECT_EQ(f.p.survey.Check1[5], 1);
    EXPECT_TRUE(f.p.UtiwakeMensekiChk);
    EXPECT_TRUE(f.p.HenkoAri);
    EXPECT_EQ(f.p.SijiJuryoMensekiHyo[1][1], "99.19");

    // Back to the middle with every other area at its default: the breakdown is switched off,
    // which returns all areas to their defaults and recalculates.
    VScroll2Change(f.env, 20, 0);
    EXPECT_EQ(f.p.survey.Check1[5], 0);
    EXPECT_FALSE(f.p.UtiwakeMensekiChk);
    EXPECT_EQ(f.hituyo, 1);
    EXPECT_EQ(f2(f.p.UtiwakeHituyoMenseki[1]), "102.35");
}

TEST(Utiwake, RebuildKeepsSmallCorrectionsOnly) {
    Fixture f;
    f.hiraya();
    f.p.UtiwakeHituyoMenseki[1] = 102.35;
    f.p.UtiwakeKoyaMenseki[1] = 3.10;  // 0.03 below its default
    f.p.UtiwakePotiMenseki[1] = 1.70;  // 0.04 above
    YukaMensekiUtiwakeHyoji(f.env);
    EXPECT_EQ(f2(f.p.UtiwakeKoyaMenseki[1]), "3.10");
    EXPECT_EQ(f.p.survey.VScroll2[23], 3);
    EXPECT_EQ(f2(f.p.UtiwakePotiMenseki[1]), "1.66");
    EXPECT_EQ(f.p.survey.VScroll2[30], 0);
    EXPECT_EQ(f.p.survey.Check1[5], 1);
    EXPECT_TRUE(f.p.UtiwakeMensekiChk);
    EXPECT_FALSE(f.p.HenkoAri);  // a rebuild is not an edit

    // A source that became 0 empties its item.
    f.p.KoyaMensekiDf[1] = 0;
    YukaMensekiUtiwakeHyoji(f.env);
    EXPECT_EQ(f.p.UtiwakeKoyaMenseki[1], 0);
}

TEST(Utiwake, UntickingTheBreakdownReturnsEveryItem) {
    Fixture f;
    f.hiraya();
    YukaMensekiUtiwakeHyoji(f.env);
    VScroll2Change(f.env, 23, -2);
    VScroll2Change(f.env, 30, 1);
    ASSERT_EQ(f.p.survey.Check1[5], 1);
    f.p.HenkoAri = false;
    Check1Click(f.env, 5);
    EXPECT_EQ(f.p.survey.Check1[5], 0);
    EXPECT_FALSE(f.p.UtiwakeMensekiChk);
    EXPECT_TRUE(f.p.HenkoAri);
    EXPECT_EQ(f2(f.p.UtiwakeKoyaMenseki[1]), "3.13");
    EXPECT_EQ(f2(f.p.UtiwakePotiMenseki[1]), "1.66");
    EXPECT_EQ(f.p.survey.VScroll2[23], 0);
    EXPECT_EQ(f.p.survey.VScroll2[30], 0);
}

TEST(Utiwake, TwoStoreysWithFloorNotConsidered) {
    Fixture f;
    Project& p = f.p;
    p.KaisuNO = 1;
    p.YukaMenseki[1] = 80;
    p.HituyoYukaMensekiDf[1] = 80;
    p.YukaMenseki[2] = 50;
    p.HituyoYukaMensekiDf[2] = 50;
    p.KoryoNasiTikanRitu[2] = 3.24;
    p.KoryoNasiTikanMensekiDf[1] = 0.61132;
    p.HituyoTairyokuKeisu[1] = 1.06;
    p.HituyoTairyokuKeisu[2] = 0.86;
    p.BalMenseki[1] = 1.2;
    YukaMensekiUtiwakeHyoji(f.env);
    EXPECT_TRUE(p.survey.enabled.Check7);
    EXPECT_EQ(f2(p.UtiwakeSindanMenseki[1]), "78.80");
    EXPECT_EQ(f2(p.UtiwakeSindanMenseki[2]), "50.00");

    Check7Click(f.env);
    EXPECT_TRUE(p.KoryoNasiKeisanChk);
    EXPECT_EQ(f.hituyo, 1);
    EXPECT_EQ(f2(p.UtiwakeSindanMenseki[1]), "79.41");  // + replacement area 0.61
    EXPECT_EQ(f2(p.UtiwakeSindanMenseki[2]), "46.76");  // − floor not considered 3.24
    const auto lines = utiwakeSanteiHoho(p);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "２階診断床面積 ＝ 必要耐力用床面積－考慮無床面積－小屋裏物置面積－吹抜");
    EXPECT_EQ(lines[2], "考慮無置換面積： 3.2400 * (1-0.86/1.06) = 0.6113");
    // Supported weight of a two-storey house.
    EXPECT_EQ(p.SijiJuryoMensekiHyo[2][1], "50.00");  // 診断(2) + 吹抜(2) + 考慮無(2)
    EXPECT_EQ(p.SijiJuryoMensekiHyo[1][0], "46.76");
    EXPECT_EQ(p.SijiJuryoMensekiHyo[1][1], "29.41");
    EXPECT_EQ(p.SijiJuryoMensekiHyo[0][0], "79.41");

    // With the building-code method the rule is off and Check7 is unticked by the rebuild.
    p.HituyoTairyokuHohoNO = 1;
    p.KajuMenseki[7][1] = 1.5;
    YukaMensekiUtiwakeHyoji(f.env);
    EXPECT_EQ(p.survey.Check7, 0);
    EXPECT_FALSE(p.KoryoNasiKeisanChk);
    EXPECT_TRUE(utiwakeSanteiHoho(p).empty());
    EXPECT_EQ(p.SijiJuryoMensekiHyo[1][2], "1.50");
}

TEST(Utiwake, EmptyBuilding) {
    Fixture f;
    f.p.survey.Check1[5] = 1;
    f.p.UtiwakeMensekiChk = true;
    YukaMensekiUtiwakeHyoji(f.env);
    EXPECT_EQ(f.p.survey.Check1[5], 0);
    EXPECT_FALSE(f.p.UtiwakeMensekiChk);
    EXPECT_FALSE(f.p.survey.enabled.Check1[5]);
    EXPECT_EQ(f.hituyo, 0);
}

TEST(Check1, ShortWallsAndTheReset) {
    Fixture f;
    f.p.SyokikaChu = true;
    Check1Click(f.env, 0);
    EXPECT_EQ(f.p.survey.Check1[0], 0);
    EXPECT_EQ(f.msg.count(), 0u);
    f.p.SyokikaChu = false;
    Check1Click(f.env, 0);
    EXPECT_TRUE(f.p.TanKabeSanteiChk);
    EXPECT_TRUE(f.p.HenkoAri);
    EXPECT_EQ(f.msg.last().title, "耐力壁の算定");
    Check1Click(f.env, 0);
    EXPECT_FALSE(f.p.TanKabeSanteiChk);
    EXPECT_EQ(f.msg.last().title, "連続壁の算定");
    EXPECT_EQ(f.msg.last().text.substr(0, 30), std::string("連続している壁の場合、長さが900mm未満でも、").substr(0, 30));
    f.p.RenKabeSanteiChk = false;
    Check1Click(f.env, 0);
    Check1Click(f.env, 0);
    EXPECT_EQ(f.msg.last().text,
              "連続している壁でも、長さが900mm未満の場合、\r\n耐力に算定しません。\r\n\r\n"
              "変更する場合は、「環境設定」「耐震診断計算」\r\n「900mm未満の連続壁」を操作します。\r\n");
}

// The attic storage of the storeys above an end quarter, 0.29 and 0.57 m², counts with 0.29 and 0.57
// on the page as in the calculation (100 × 0.29 is just below 29 in binary: the page showed 0.28).
TEST(Tanbu, TheAtticAboveCountsAsTheCalculationCountsIt) {
    Fixture f;
    Project& p = f.p;
    p.KaisuNO = 2;
    p.HituyoTairyokuHohoNO = 3;
    for (int q = 0; q < 4; ++q) {
        p.TanbuMenseki[q][1] = 20;
        p.SikakuTanbuMenseki[q][1] = 18;
        p.SikakuTanbuMenseki[q][2] = 10;
        p.KoyaTanbuMenseki2[q][2] = 0.29;
        p.KoyaTanbuMenseki2[q][3] = 0.57;
        p.KoyaTanbuMenseki3[q][3] = 0.29;
    }
    Tanbu4bunkatuMensekiHyoji(f.env);
    for (int q = 0; q < 4; ++q) {
        EXPECT_EQ(f2(p.TanbuYukaMensekiDf[q][1]), "18.86") << q;
        EXPECT_EQ(f2(p.TanbuYukaMensekiHosei[q][1]), "18.86") << q;
        EXPECT_EQ(f2(p.TanbuYukaMensekiDf[q][2]), "10.29") << q;
        EXPECT_DOUBLE_EQ(p.TanbuYukaMensekiDf[q][1], yonbunTanbuKoyaKasan(p, q, 1, 18)) << q;
        EXPECT_DOUBLE_EQ(p.TanbuYukaMensekiDf[q][2], yonbunTanbuKoyaKasan(p, q, 2, 10)) << q;
    }
}

// The breakdown's defaults: an item of 0.29 m² is 0.29 (it was 0.28); attic storage of 0.141 m²
// and a balcony of 0.571 m² round up from their excess to 0.15 and 0.58 (100 x + 0.9 is 15 and 58
// exactly; they were 0.14 and 0.57).
TEST(Utiwake, DefaultsTakeTheExactHundredth) {
    Fixture f;
    Project& p = f.p;
    p.KaisuNO = 1;
    p.OHMensekiDf[1] = 0.29;
    p.KoyaMensekiDf[1] = 0.141;
    p.BalMenseki[1] = 0.571;
    EXPECT_EQ(utiwakeDefault(p, K::OH, 1), 0.29);
    EXPECT_EQ(utiwakeDefault(p, K::Koya, 1), 0.15);
    EXPECT_EQ(utiwakeDefault(p, K::Bal, 1), 0.58);
}

TEST(Tanbu, CorrectionSurvivesARebuildAndUntickingReturnsTheDefaults) {
    Fixture f;
    Project& p = f.p;
    p.KaisuNO = 1;
    p.HituyoTairyokuHohoNO = 3;
    for (int q = 0; q < 4; ++q) {
        p.TanbuMenseki[q][1] = 20;
        p.SikakuTanbuMenseki[q][1] = 18 + q;
        p.SikakuTanbuMenseki[q][2] = 10 + q;
        p.KoyaTanbuMenseki2[q][2] = 0.456;
    }
    p.KoyaTanbuMenseki1[3][1] = 1.25;
    Tanbu4bunkatuMensekiHyoji(f.env);
    EXPECT_EQ(f2(p.TanbuYukaMensekiDf[3][1]), "22.70");  // 21 + 1.25 + 0.45 of the storey above
    EXPECT_EQ(f2(p.TanbuYukaMensekiDf[0][1]), "18.45");
    EXPECT_EQ(f2(p.TanbuYukaMensekiHosei[3][1]), "22.70");
    EXPECT_EQ(p.survey.Check1[2], 0);

    VScroll2Change(f.env, 44, -2);  // 上 of storey 2
    EXPECT_EQ(f2(p.TanbuYukaMensekiHosei[3][2]), "13.02");
    EXPECT_EQ(p.survey.Check1[2], 1);
    EXPECT_TRUE(p.Utiwake4bunkatuChk);
    EXPECT_TRUE(p.HenkoAri);

    Tanbu4bunkatuMensekiHyoji(f.env);
    EXPECT_EQ(f2(p.TanbuYukaMensekiHosei[3][2]), "13.02");
    EXPECT_EQ(p.survey.VScroll2[44], -2);
    EXPECT_TRUE(p.Utiwake4bunkatuChk);

    Check1Click(f.env, 2);
    EXPECT_FALSE(p.Utiwake4bunkatuChk);
    EXPECT_EQ(p.survey.VScroll2[44], 0);
    EXPECT_EQ(f2(p.TanbuYukaMensekiHosei[3][2]), "13.00");

    // Not in use with the eccentricity method.
    p.HituyoTairyokuHohoNO = 2;
    p.survey.Check1[2] = 1;
    p.Utiwake4bunkatuChk = true;
    Tanbu4bunkatuMensekiHyoji(f.env);
    EXPECT_EQ(p.survey.Check1[2], 0);
    EXPECT_FALSE(p.Utiwake4bunkatuChk);
}

}  // namespace
}  // namespace kenmora
