/*
 * Exercises the deterioration factor twice: as a bare calculation from two point totals, and
 * through the survey page's click handlers. A test that needs ticks fills report slots first,
 * because the age click rebuilds the boxes from them. Results are then read from labels: 59 (under
 * ten years) or 60 (ten or more) holds the existence sum, 61 the finding sum, 4 the formula and 5
 * the factor.
 */
#include "survey/rekka.h"

#include <gtest/gtest.h>

#include "calc/survey_env.h"

namespace kenmora {
namespace {

// The factor never goes below 0.70, and the formula shows its result only when that floor applies:
// 6 of 20 gives exactly 0.70 and no suffix, 11 of 20 gives 0.45 and is raised. An empty e yields
// 1.00 instead of a division.
TEST(RekkaKeisu, FactorAndFormula) {
    struct Case {
        const char* e;
        const char* d;
        const char* dK;
        const char* formula;
    };
    const Case cases[] = {
        {"24", "4", "0.83", "1 - ( 4 / 24 )"},
        {"20", "12", "0.70", "1 - ( 12 / 20 ) = 0.40"},
        {"20", "11", "0.70", "1 - ( 11 / 20 ) = 0.45"},  // (1 - 0.55) x 100 is 45 (just below it in binary)
        {"5", "4", "0.70", "1 - ( 4 / 5 ) = 0.20"},
        {"20", "6", "0.70", "1 - ( 6 / 20 )"},
        {"20", "14", "0.70", "1 - ( 14 / 20 ) = 0.30"},
        {"20", "0", "1.00", "1 - ( 0 / 20 )"},
        {"", "0", "1.00", "1 - ( 0 /  )"},
        {"", "4", "1.00", "1 - ( 4 /  )"},
    };
    for (const Case& c : cases) {
        const RekkaKeisu k = rekkaKeisu(c.e, c.d);
        EXPECT_EQ(k.dK, c.dK) << c.d << "/" << c.e;
        EXPECT_EQ(k.formula, c.formula) << c.d << "/" << c.e;
    }
}

struct Fixture {
    Project p;
    SetteiData settei;
    ScriptedMessages msg;
    int recalcs = 0;
    // Works on the members declared above it, so it has to stay after them.
    SurveyEnv env{p, settei, msg, {}};
    Fixture() {
        // Counts calls instead of calculating; capturing this means a Fixture must not be copied
        // or moved.
        env.hooks.HoyuTairyokuKeisan = [this](Project&, const SetteiData&, Messages&) { ++recalcs; };
        p.NyuryokuKanoChk = true;
    }
    const std::string& label(int i) const { return p.Label5.text(i); }
    void report(std::initializer_list<int> fields) {
        for (int f : fields) p.HokokusyoData.at(std::size_t(f)) = Cell::integer(1);
    }
};

TEST(Rekka, AgeTenOrMoreWithAllPartsScoresTheOuterWall) {
    Fixture f;
    f.report({140, 142, 143, 144, 148, 194, 197, 198, 223, 224, 226, 227, 228});
    Option18Click(f.env, 1);
    EXPECT_EQ(f.p.Tiku10NO, 1);
    EXPECT_EQ(f.label(60), "24");
    EXPECT_EQ(f.label(61), "0");
    EXPECT_EQ(f.label(5), "1.00");
    EXPECT_EQ(f.msg.count(), 0u);  // no walls: nothing to ask
    EXPECT_EQ(f.recalcs, 0);
    // Input must still be accepted after the rebuild, or the next click would not recalculate.
    EXPECT_TRUE(f.p.NyuryokuKanoChk);

    Check2Click(f.env, 25);  // 外壁仕上げ, 4 points
    EXPECT_EQ(f.label(61), "4");
    EXPECT_EQ(f.label(4), "1 - ( 4 / 24 )");
    EXPECT_EQ(f.label(5), "0.83");
    EXPECT_EQ(f.recalcs, 1);
    EXPECT_TRUE(f.p.HenkoAri);

    // Unticking an existence box unticks and disables its deterioration box; both sums drop.
    Check2Click(f.env, 12);
    EXPECT_EQ(f.p.survey.Check2[25], 0);
    EXPECT_FALSE(f.p.survey.enabled.Check2[25]);
    EXPECT_EQ(f.label(60), "20");
    EXPECT_EQ(f.label(61), "0");
    EXPECT_EQ(f.label(5), "1.00");
}

TEST(Rekka, EmptyReportSheet) {
    for (int age : {1, 0}) {
        Fixture f;
        Option18Click(f.env, age);
        for (int b = 0; b <= 38; ++b) EXPECT_EQ(f.p.survey.Check2[b], 0) << b;
        EXPECT_EQ(f.label(4), "1 - ( 0 /  )");
        EXPECT_EQ(f.label(5), "1.00");
        // With nothing recorded the existence sum is blank, not "0", which is why the formula has
        // an empty divisor.
        EXPECT_EQ(f.label(age == 0 ? 59 : 60), "");
    }
}

TEST(Rekka, YoungBuildingCountsConditionalRowsOnlyWithAFinding) {
    Fixture f;
    // Every existence answer and the deteriorations of rows 1 (roof) and 6 (balcony wall).
    f.report({140, 142, 143, 144, 148, 194, 197, 198, 223, 224, 226, 227, 228, 149, 199});
    Option18Click(f.env, 0);
    const SurveyInputs& s = f.p.survey;
    EXPECT_EQ(s.Check2[22], 1);
    EXPECT_EQ(s.Check2[27], 1);
    for (int b = 35; b <= 38; ++b) EXPECT_TRUE(s.Check2Visible[b]) << b;
    EXPECT_EQ(f.label(59), "24");
    // Roof 2 plus balcony wall 1; 1 - 3/24 is 0.875, cut to 0.87 rather than rounded.
    EXPECT_EQ(f.label(61), "3");
    EXPECT_EQ(f.label(4), "1 - ( 3 / 24 )");
    EXPECT_EQ(f.label(5), "0.87");

    // Unticking the last finding among the main rows drops the conditional rows again.
    Check2Click(f.env, 22);
    for (int b = 35; b <= 38; ++b) {
        EXPECT_EQ(s.Check2[b], 0) << b;
        EXPECT_FALSE(s.Check2Visible[b]) << b;
    }
    for (int b : {27, 28, 29, 33}) {
        EXPECT_EQ(s.Check2[b], 0) << b;
        EXPECT_FALSE(s.enabled.Check2[b]) << b;
    }
    // The conditional rows held 4 of the 24 points. Their balcony finding goes with them, so the
    // finding sum falls from 3 to 0 although only the roof's 2 points were unticked.
    EXPECT_EQ(f.label(59), "20");
    EXPECT_EQ(f.label(61), "0");
}

TEST(Rekka, DeteriorationWithoutItsPartDoesNotCountAfterTheAgeSwitch) {
    Fixture f;
    // Roof deteriorated, but the checklist does not record the roof itself.
    f.report({142, 143, 149});
    Option18Click(f.env, 1);
    EXPECT_EQ(f.p.survey.Check2[9], 0);
    EXPECT_EQ(f.p.survey.Check2[22], 0);
    EXPECT_FALSE(f.p.survey.enabled.Check2[22]);
    EXPECT_EQ(f.label(61), "0");
    // These points come from slots 142 and 143 alone; slot 149 adds nothing without the roof's own
    // slot 140.
    EXPECT_EQ(f.label(60), "4");
    EXPECT_EQ(f.label(5), "1.00");
}

TEST(Rekka, AgeSwitchAsksOnceWhenWallsExist) {
    for (MsgAnswer a : {MsgAnswer::Yes, MsgAnswer::No}) {
        Fixture f;
        f.p.KabeBangoSu = 1;
        // The answer must be queued before the click that asks for it.
        f.msg.push(a);
        f.report({140, 142, 143, 144, 148, 194, 197, 198, 223, 224, 226, 227, 228, 149});
        Option18Click(f.env, 1);
        ASSERT_EQ(f.msg.count(), 1u);
        EXPECT_EQ(f.msg.last().title, "情報");
        EXPECT_EQ(f.msg.last().icon, MsgIcon::Question);
        EXPECT_EQ(f.msg.last().text,
                  "既に、床・耐力壁等が入力されて、\r\n上部構造評点が計算されている時、\r\n変化する場合があります。"
                  "\r\n\r\n「評点再計算」を行いますか？");
        // The rebuild itself does not recalculate; only the answer Yes does.
        EXPECT_EQ(f.recalcs, a == MsgAnswer::Yes ? 1 : 0);
        // 1 - 2/24 is 0.916, cut to 0.91; the label is updated whichever answer is given.
        EXPECT_EQ(f.label(5), "0.91");
    }
}

TEST(Rekka, UpperLimitOption) {
    Fixture f;
    Check2Click(f.env, 50);
    EXPECT_TRUE(f.p.RekkaJogen09Chk);
    EXPECT_TRUE(f.p.HenkoAri);
    EXPECT_EQ(f.recalcs, 1);
    // With input not accepted, the click still flips the option but skips the recalculation.
    f.p.NyuryokuKanoChk = false;
    Check2Click(f.env, 50);
    EXPECT_FALSE(f.p.RekkaJogen09Chk);
    EXPECT_EQ(f.recalcs, 1);
}

}  // namespace
}  // namespace kenmora
