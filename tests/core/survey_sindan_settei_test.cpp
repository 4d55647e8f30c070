/*
 * Drives the survey form's option and check-box handlers on an in-memory project and checks what
 * they leave in the project's fields, the form's boxes and labels, and the message log. The
 * fixture puts a counter in place of the recalculation and a small packing routine in place of the
 * row normalisation, so a test sees how often a handler recalculates without computing anything. A
 * test brings the project into a state by clicks, direct writes and added plan rows, queues the
 * answer a question is to get, and then runs the handler under test. NyuryokuKanoChk divides the
 * behaviour: while it is true the handlers may ask, delete and recalculate, while it is false they
 * only bring switches and controls into line. The last test does without the fixture and has the
 * rows packed by the model itself.
 */
#include "survey/sindan_settei.h"

#include <gtest/gtest.h>

#include "calc/kabe_siyo.h"
#include "calc/survey_env.h"
#include "model_row_fixture.h"

namespace kenmora {
namespace {

// One project with its controls live and its hooks replaced. The hooks capture this object, so it
// must stay where it was built for as long as env is used.
struct Fixture {
    Project p;
    SetteiData settei;
    ScriptedMessages msg;
    // Raised by the recalculation hook only. Tests set it back to 0 after their set-up clicks,
    // since those can recalculate too.
    int recalcs = 0;
    int seiri = 0;
    SurveyEnv env{p, settei, msg, {}};
    Fixture() {
        p.NyuryokuKanoChk = true;
        env.hooks.HoyuTairyokuKeisan = [this](Project&, const SetteiData&, Messages&) { ++recalcs; };
        // Packs the rows cleared to kind 0, as the normalisation does.
        env.hooks.ZumenDataSeiri = [this](Project& q, const SetteiData&, Messages&) {
            ++seiri;
            int n = 0;
            // Rows count from 1, and n is the last row kept so far. With kinds 5, 0, 7 row 1
            // stays, row 2 is skipped and row 3 is copied to row 2. As n is at most r, a copy only
            // overwrites a row already dealt with.
            for (int r = 1; r <= q.ZumenDataSu; ++r) {
                if (q.ZumenData.toInt(col::ZumenSyubetu, r) == 0) continue;
                ++n;
                if (n != r)
                    for (int c = 0; c < kZumenFields; ++c) q.ZumenData(c, n) = q.ZumenData(c, r);
            }
            // Clears the rows left behind by the copying, in the example row 3. This has to come
            // before the count is lowered, because the old count is the end of the loop.
            for (int r = n + 1; r <= q.ZumenDataSu; ++r) q.ZumenData.clearRow(r);
            q.ZumenDataSu = int16_t(n);
        };
    }
    // Gives back the new row's number, which the tests use to set further fields. The number holds
    // only until rows are deleted and packed.
    int add(int k, int storey = 1) { return kenmora::testing::addRow(p, k, 0, 0, 0, 0, storey); }
    // Counts the rows of one kind on whatever storey; the comparison adds 1 or 0.
    int count(int k) const {
        int n = 0;
        for (int r = 1; r <= p.ZumenDataSu; ++r) n += p.ZumenData.toInt(col::ZumenSyubetu, r) == k;
        return n;
    }
};

// ---- construction ----

TEST(Koho, TraditionalRefusedWithAnOpeningWall) {
    // Case 4 clicks nothing and starts from the fresh project; case 6 first moves to construction
    // 3. Both must end at construction 1, which shows that the fallback does not depend on the
    // earlier choice.
    for (int before : {4, 6}) {
        Fixture f;
        if (before == 6) Option8Click(f.env, 6);
        const int wall = f.add(kind::TairyokuKabe);
        f.p.ZumenData(col::KabeKaiko, wall) = Cell::integer(1);
        f.msg.clear();
        f.recalcs = 0;
        f.msg.push(MsgAnswer::No);
        Option8Click(f.env, 5);
        // Must be an ASSERT, because the next line reads the first message shown.
        ASSERT_GE(f.msg.count(), 1u);
        const MessageRequest& q = f.msg.shown()[0];
        EXPECT_EQ(q.text, "有開口壁が存在します。\r\n伝統的構法では使用できませんので、削除します。\r\n\r\nよろしいですか？");
        EXPECT_EQ(q.title, "確認");
        EXPECT_EQ(q.icon, MsgIcon::Question);
        EXPECT_EQ(q.defaultButton, MsgAnswer::No);
        // 在来軸組構法 is chosen instead, whatever was chosen before, and the wall stays.
        EXPECT_EQ(f.p.KohoNO, 1) << before;
        // The button index is KohoNO plus 3: 4 gives 1, 5 gives 2, 6 gives 3. Number and buttons
        // are checked separately because the handler has to move both back.
        EXPECT_TRUE(f.p.survey.Option8[4]);
        EXPECT_FALSE(f.p.survey.Option8[5]);
        EXPECT_EQ(f.count(kind::TairyokuKabe), 1);
        EXPECT_EQ(f.recalcs, 1);  // the branch of 在来軸組構法 recalculates once
    }
}

TEST(Koho, YesDeletesTheForbiddenElements) {
    Fixture f;
    // Two walls, of which only the first has an opening. Deletion must go by the opening field and
    // not by the kind, and an opening value of 2 has to count just as 1 does in the test before.
    const int wall = f.add(kind::TairyokuKabe);
    f.p.ZumenData(col::KabeKaiko, wall) = Cell::integer(2);
    f.add(kind::TairyokuKabe);
    f.msg.push(MsgAnswer::Yes);
    Option8Click(f.env, 5);
    EXPECT_EQ(f.p.KohoNO, 2);
    EXPECT_EQ(f.count(kind::TairyokuKabe), 1);
    // The row count itself falls to 1, so the deleted row was packed away and not merely cleared
    // to kind 0.
    EXPECT_EQ(f.p.ZumenDataSu, 1);

    // Back to 在来軸組構法: a hanging wall and a column carrying one are refused there.
    f.add(kind::TareKabe);
    // Of the two columns only this one has field 22 set, so one of the two is left after the
    // click.
    const int col = f.add(kind::Tantyu);
    f.p.ZumenData(22, col) = Cell::integer(1);
    f.add(kind::Tantyu);
    f.msg.push(MsgAnswer::Yes);
    Option8Click(f.env, 4);
    EXPECT_EQ(f.p.KohoNO, 1);
    EXPECT_EQ(f.count(kind::TareKabe), 0);
    EXPECT_EQ(f.count(kind::Tantyu), 1);
}

TEST(Koho, RefusingBothConstructionsKeepsTheOneBefore) {
    // A hanging wall (refused by 在来) and an opening wall (refused by 伝統): answering No to both
    // questions must not bounce between the two for ever.
    Fixture f;
    // Construction 3 is chosen before the elements are added, so there is an earlier choice,
    // different from both refused ones, to come back to.
    Option8Click(f.env, 6);
    f.add(kind::TareKabe);
    const int wall = f.add(kind::TairyokuKabe);
    f.p.ZumenData(col::KabeKaiko, wall) = Cell::integer(1);
    f.msg.clear();
    Option8Click(f.env, 4);  // asks about the hanging wall: No → 伝統, which asks about the opening: No
    // No answer is queued, so the default buttons reply. Exactly two messages means that the
    // second refusal ends the matter: a third would be the start of the bouncing.
    EXPECT_EQ(f.msg.count(), 2u);
    EXPECT_EQ(f.p.KohoNO, 3);
    EXPECT_TRUE(f.p.survey.Option8[6]);
    EXPECT_EQ(f.p.ZumenDataSu, 2);
}

TEST(Koho, PlatformFrameTurnsTheJointCalculationOffAndAsksAboutCornerColumns) {
    Fixture f;
    // Turned on first, so that the 0 found after the change of construction is the handler's
    // doing.
    Option8Click(f.env, 27);
    EXPECT_EQ(f.p.SetugoKeisanUMU, 1);
    // One corner column on each of two storeys: a single question must cover both, and both must
    // go.
    f.add(kind::DesumiHasira);
    f.add(kind::DesumiHasira, 2);
    f.msg.clear();
    Option8Click(f.env, 6);
    EXPECT_EQ(f.p.KohoNO, 3);
    EXPECT_EQ(f.p.SetugoKeisanUMU, 0);
    EXPECT_TRUE(f.p.survey.Option8[28]);
    EXPECT_FALSE(f.p.survey.enabled.Option8[27]);
    EXPECT_EQ(f.p.KanamonoHyojiMode, 3);
    ASSERT_EQ(f.msg.count(), 1u);
    EXPECT_EQ(f.msg.last().text, "出隅柱が存在しています。\r\n削除します。\r\n\r\nよろしいですか？");
    EXPECT_EQ(f.msg.last().defaultButton, MsgAnswer::Yes);
    EXPECT_EQ(f.count(kind::DesumiHasira), 0);  // the default answer deletes
}

// ---- method ----

TEST(Hoho, PreciseToGeneralClearsPreciseData) {
    Fixture f;
    Option8Click(f.env, 3);
    EXPECT_EQ(f.p.SindanHohoNO, 2);
    EXPECT_FALSE(f.p.survey.enabled.Check3[4]);
    using namespace siyo;
    // Row 0 gets a strength and a stiffness, row 4 a multiplier and a brace code. Of these four
    // values only the strength is to outlive the switch to the general method, so the clearing
    // goes by field and not by row.
    f.p.KabeSiyoData(SiyoKijunTairyoku, 0) = Cell::dbl(3);
    f.p.KabeSiyoData(SiyoKijunGosei, 0) = Cell::dbl(900);
    f.p.KabeSiyoData(SiyoKabeBairitu, 4) = Cell::dbl(2.5);
    f.p.KabeSiyoData(SiyoNchiSujikaiNO, 4) = Cell::integer(4);
    const int wall = f.add(kind::TairyokuKabe);
    // The two wall fields have different resting values: this one falls from 3 to 1, the opening
    // from 1 to 0.
    f.p.ZumenData(col::KabeRekka, wall) = Cell::integer(3);
    f.p.ZumenData(col::KabeKaiko, wall) = Cell::integer(1);
    f.msg.clear();
    f.recalcs = 0;
    Option8Click(f.env, 2);
    EXPECT_EQ(f.p.SindanHohoNO, 1);
    // Further messages may follow, so only the first one is pinned down.
    ASSERT_GE(f.msg.count(), 1u);
    EXPECT_EQ(f.msg.shown()[0].title, "壁仕様のエラー");
    EXPECT_EQ(f.p.ZumenData.toInt(col::KabeRekka, wall), 1);
    EXPECT_EQ(f.p.ZumenData.toInt(col::KabeKaiko, wall), 0);
    EXPECT_EQ(siyoNum(f.p.KabeSiyoData, SiyoKijunGosei, 0), 0);
    EXPECT_EQ(siyoNum(f.p.KabeSiyoData, SiyoKabeBairitu, 4), 0);
    EXPECT_EQ(siyoNum(f.p.KabeSiyoData, SiyoNchiSujikaiNO, 4), 0);
    EXPECT_EQ(siyoNum(f.p.KabeSiyoData, SiyoKijunTairyoku, 0), 3);
    // The floor class Ⅰ is chosen (its handler recalculates) before the switch's own recalculation.
    EXPECT_TRUE(f.p.survey.Option8[7]);
    EXPECT_EQ(f.p.YukaSiyoNO, 1);
    EXPECT_TRUE(f.p.survey.enabled.Check3[4]);  // 4m 吹抜 can be ticked again
    EXPECT_GE(f.recalcs, 2);
    EXPECT_FALSE(f.p.survey.enabled.Option19[4]);
    EXPECT_TRUE(f.p.YuKaikoKabeChk);
}

TEST(Hoho, JointClassesByMethod) {
    Fixture f;
    f.recalcs = 0;
    // The button index is the joint class plus 9: 11 gives 2, 12 gives 3, 13 gives 4. Here one
    // click sets the class on the three storeys together and recalculates once.
    Option8Click(f.env, 12);
    EXPECT_EQ(f.p.SetugoSiyoKai[1], 3);
    EXPECT_EQ(f.p.SetugoSiyoKai[2], 3);
    EXPECT_EQ(f.p.SetugoSiyoKai[3], 3);
    EXPECT_EQ(f.recalcs, 1);

    // In the precise method the same group of buttons speaks for storey 1 alone: after button 11
    // storey 1 has class 2 while storey 2 keeps its 3, and nothing is recalculated.
    Option8Click(f.env, 3);
    f.recalcs = 0;
    Option8Click(f.env, 11);
    EXPECT_EQ(f.p.SetugoSiyoKai[1], 2);
    EXPECT_EQ(f.p.SetugoSiyoKai[2], 3);
    EXPECT_EQ(f.recalcs, 0);
}

// ---- storey count ----

TEST(Kaisu, ThreeStoreysTurnTheJointCalculationOff) {
    Fixture f;
    Option8Click(f.env, 27);
    // Without this the 0 expected below could simply be the value from the start.
    ASSERT_EQ(f.p.SetugoKeisanUMU, 1);
    // Option5 and KaisuNO count from 0, so 0 is one storey and 2 is three.
    Option5Click(f.env, 2);
    EXPECT_EQ(f.p.KaisuNO, 2);
    EXPECT_EQ(f.p.SetugoKeisanUMU, 0);
    EXPECT_TRUE(f.p.survey.Option8[28]);
    EXPECT_FALSE(f.p.survey.enabled.Option8[27]);
    // 計算有 chosen again is refused without a message.
    f.msg.clear();
    // The button is disabled by now, but the handler is called directly: it must itself refuse and
    // put button 28 back.
    Option8Click(f.env, 27);
    EXPECT_EQ(f.p.SetugoKeisanUMU, 0);
    EXPECT_TRUE(f.p.survey.Option8[28]);
    EXPECT_EQ(f.msg.count(), 0u);

    // Back to one storey: the upper surcharge boxes are emptied, 計算有 is offered again but
    // 計算無 stays chosen.
    f.p.survey.Text7[1] = "1.20";
    f.p.KeijoWarimasiNyuryoku[2] = 1.2;
    Option5Click(f.env, 0);
    // Text7[1] and Text7[2] belong to storeys 2 and 3, one below the index of
    // KeijoWarimasiNyuryoku. An emptied box goes with a factor of 1, not 0: the 1.2 set above
    // returns to 1.
    EXPECT_EQ(f.p.survey.Text7[1], "");
    EXPECT_EQ(f.p.survey.Text7[2], "");
    EXPECT_EQ(f.p.KeijoWarimasiNyuryoku[2], 1);
    EXPECT_EQ(f.p.KeijoWarimasiNyuryoku[3], 1);
    EXPECT_TRUE(f.p.survey.enabled.Option8[27]);
    EXPECT_TRUE(f.p.survey.Option8[28]);
}

TEST(Kaisu, OneStoreyMovesJointClassThreeToFourAndTheReductionRule) {
    Fixture f;
    Option5Click(f.env, 1);
    // Buttons 29 and 30 are the two states of KabeItiKaisuChk, true and false.
    EXPECT_TRUE(f.p.survey.Option8[29]);  // JokaiChk1 missing: True
    EXPECT_TRUE(f.p.KabeItiKaisuChk);
    Option8Click(f.env, 12);
    f.recalcs = 0;
    // One storey offers no class 3, so the choice made above moves to class 4: button 13 is ticked
    // and 12 is disabled.
    Option5Click(f.env, 0);
    EXPECT_EQ(f.p.SetugoSiyoKai[1], 4);
    EXPECT_TRUE(f.p.survey.Option8[13]);
    EXPECT_FALSE(f.p.survey.enabled.Option8[12]);
    EXPECT_TRUE(f.p.survey.Option8[30]);
    EXPECT_FALSE(f.p.KabeItiKaisuChk);
    EXPECT_GE(f.recalcs, 1);

    // With the hook present and answering false, the same step up to two storeys ticks 30 instead
    // of 29.
    f.env.hooks.JokaiChk1 = [] { return false; };
    Option5Click(f.env, 1);
    EXPECT_TRUE(f.p.survey.Option8[30]);
}

TEST(Kaisu, FewerStoreysEmptyOnlyTheLengthsOfStoreysThatAreGone) {
    Fixture f;
    Option5Click(f.env, 2);
    Option8Click(f.env, 51);
    SurveyInputs& s = f.p.survey;
    // The lengths lie in two groups, 0–5 and 10–15, with two boxes per storey: 0 and 1 for storey
    // 1, 4 and 5 for storey 3. Each box gets its own number, for example "22" in box 12, so a
    // value moved to another box would show.
    for (int i : {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15}) s.Text4[i] = std::to_string(10 + i);
    // These labels have one place per storey in each group, so dropping storey 3 empties 3 and 13
    // only.
    for (int i : {1, 2, 3, 11, 12, 13}) f.p.Label10.setText(i, "0.17");
    Option5Click(f.env, 1);
    for (int i : {0, 1, 2, 3, 10, 11, 12, 13}) {
        EXPECT_EQ(s.Text4[i], std::to_string(10 + i)) << i;
        EXPECT_TRUE(s.enabled.Text4[i]) << i;
    }
    for (int i : {4, 5, 14, 15}) {
        EXPECT_EQ(s.Text4[i], "") << i;
        EXPECT_FALSE(s.enabled.Text4[i]) << i;
    }
    EXPECT_EQ(f.p.Label10.text(1), "0.17");
    EXPECT_EQ(f.p.Label10.text(12), "0.17");
    EXPECT_EQ(f.p.Label10.text(3), "");
    EXPECT_EQ(f.p.Label10.text(13), "");
    // Going up again reopens storey 3's boxes and must leave the lengths of the storeys that
    // stayed untouched.
    Option5Click(f.env, 2);
    EXPECT_EQ(s.Text4[0], "10");
    EXPECT_TRUE(s.enabled.Text4[4]);
}

TEST(Kaisu, PreciseMethodLoadPanelCells) {
    Fixture f;
    Option8Click(f.env, 3);
    f.p.HoseiYukaMensekiChk = true;
    SurveyInputs& s = f.p.survey;
    // The cells are filled first, so one found empty afterwards was emptied by the click. Cells 32
    // to 43 are split below into six that open and six that are closed and emptied.
    for (int k = 28; k <= 43; ++k) s.Text7[k] = "1";
    Option5Click(f.env, 1);
    for (int k : {32, 33, 34, 35, 37, 39}) EXPECT_TRUE(s.enabled.Text7[k]) << k;
    for (int k : {36, 38, 40, 41, 42, 43}) {
        EXPECT_FALSE(s.enabled.Text7[k]) << k;
        EXPECT_EQ(s.Text7[k], "") << k;
    }
    // Button 14 goes with class 1 of storey 2, which in the precise method is held apart from
    // storey 1's.
    EXPECT_TRUE(s.Option8[14]);
    EXPECT_EQ(f.p.SetugoSiyoKai[2], 1);
}

// ---- outline page ----

TEST(Outline, RegionCoefficients) {
    // Option19 numbers several button groups in one row: 0–3 and 7 are the region, 4–6 the
    // required-strength method, 8 and 9 its variant, 14–16 the structure class. That is why the
    // regions jump from 3 to 7.
    const struct {
        int option;
        double z;
        int no;
        const char* text;
    } cases[] = {{0, 1, 0, "1.0"}, {1, 0.9, 1, "0.9"}, {2, 0.8, 2, "0.8"}, {3, 0.7, 3, "0.7"}, {7, 1.2, 7, "1.2"}};
    Fixture f;
    for (const auto& c : cases) {
        f.recalcs = 0;
        Option19Click(f.env, c.option);
        EXPECT_EQ(f.p.TiikiKeisu, c.z);
        EXPECT_EQ(f.p.TiikiKeisuNO, c.no);
        EXPECT_EQ(f.p.Label8.text(18), c.text);
        EXPECT_EQ(f.p.Label8.text(51), c.text);
        EXPECT_EQ(f.recalcs, 1);
    }
    // The cases share one project, so the last click must also have unticked the first region.
    EXPECT_TRUE(f.p.survey.Option19[7]);
    EXPECT_FALSE(f.p.survey.Option19[0]);
}

TEST(Outline, StructureClassAndWeightClass) {
    // The shear coefficient shown is 0.2 times the class's coefficient: 1.5 gives 0.30, 1.25 gives
    // 0.25 and 1.0 gives 0.20.
    const struct {
        int option;
        double k;
        const char *l829, *l284, *l170, *l223;
    } kz[] = {{14, 1.5, "構造体係数=1.5", "1.5", "剪断調整係数 0.30Ｃi", "0.30"},
              {15, 1.25, "構造体係数=1.25", "1.25", "剪断調整係数 0.25Ｃi", "0.25"},
              {16, 1, "構造体係数=1.0", "1.0", "剪断調整係数 0.20Ｃi", "0.20"}};
    Fixture f;
    for (const auto& c : kz) {
        Option19Click(f.env, c.option);
        EXPECT_EQ(f.p.KozotaiKeisu, c.k);
        EXPECT_EQ(f.p.Label8.text(29), c.l829);
        EXPECT_EQ(f.p.Label3.text(284), c.l284);
        EXPECT_EQ(f.p.Label3.text(170), c.l170);
        EXPECT_EQ(f.p.Label3.text(223), c.l223);
    }
    const struct {
        double w1, w2;
        const char* word;
    } weights[] = {{1.43, 2.15, "軽い建物"}, {2, 2.6, "重い建物"}, {3.23, 2.85, "非常重建物"}};
    // Runs downwards so that class 0 is the one left chosen; the click on class 1 further down is
    // then a real change.
    for (int i = 2; i >= 0; --i) {
        Option4Click(f.env, i);
        EXPECT_EQ(f.p.TatemonoSiyoNO, i);
        EXPECT_EQ(f.p.JuryoKeisu1, weights[i].w1);
        EXPECT_EQ(f.p.JuryoKeisu2, weights[i].w2);
        EXPECT_EQ(f.p.Label3.text(76), weights[i].word);
    }
    EXPECT_EQ(f.msg.count(), 0u);

    // Precise method, building-code method and a stored load table of another building type.
    f.p.SindanHohoNO = 2;
    f.p.HituyoTairyokuHohoNO = 1;
    f.p.YukaKajuData[6] = Cell::str("0.95");
    // The stored table is of type 0 and the click below chooses class 1, which is the mismatch the
    // message tells of. The three clicks above, made without this set-up, told nothing.
    f.p.KajuTatemonoSyurui = 0;
    Option4Click(f.env, 1);
    ASSERT_EQ(f.msg.count(), 1u);
    EXPECT_EQ(f.msg.last().title, "建物仕様と建物荷重");
    EXPECT_EQ(f.msg.last().icon, MsgIcon::Information);
    EXPECT_EQ(f.msg.last().text, "建物仕様と建物荷重が一致していません。\r\n\r\n必ず、「床荷重・高さ入力」より、設定してください。");
}

TEST(Outline, RequiredStrengthMethodAndVariant) {
    Fixture f;
    // The flag and the correction are planted by hand: method 3 has to keep the flag, and the
    // later change to button 5 has to clear both, the 3.5 going to 0.
    f.p.Utiwake4bunkatuChk = true;
    f.p.TanbuYukaMensekiHosei[0][1] = 3.5;
    Option19Click(f.env, 6);
    EXPECT_EQ(f.p.HituyoTairyokuHohoNO, 3);
    EXPECT_TRUE(f.p.survey.Option19[8]);  // 必耐1 chosen while the controls are live
    EXPECT_TRUE(f.p.Hitai1Chk);
    EXPECT_TRUE(f.p.Utiwake4bunkatuChk);

    f.msg.clear();
    Option19Click(f.env, 9);
    EXPECT_FALSE(f.p.Hitai1Chk);
    ASSERT_EQ(f.msg.count(), 1u);
    EXPECT_EQ(f.msg.last().title, "注意");
    EXPECT_EQ(f.msg.last().icon, MsgIcon::Warning);
    EXPECT_EQ(f.msg.last().text,
              "この診断法は、原則として認められていませんが、\r\n\r\n質問・回答集（平成24年12月25）Ｑ3.89で、用いても良い\r\n旨が示されました。");

    Option19Click(f.env, 5);
    // Both variant buttons end unticked, so the variant cannot be read back from them; Hitai1Chk
    // alone still holds it.
    EXPECT_FALSE(f.p.survey.Option19[8] || f.p.survey.Option19[9]);
    EXPECT_FALSE(f.p.survey.enabled.Option19[8]);
    EXPECT_FALSE(f.p.Hitai1Chk);  // keeps its last value
    EXPECT_FALSE(f.p.Utiwake4bunkatuChk);
    EXPECT_EQ(f.p.TanbuYukaMensekiHosei[0][1], 0);

    // The building-code method opens the load panel by storey count and sets C0.
    Option19Click(f.env, 4);
    // C0 is held twice, as the text of item 21 and as a number, and both are checked.
    EXPECT_EQ(f.p.YukaKajuData[21].text(), "1.00");
    EXPECT_EQ(f.p.HyojunSendanKeisu, 1);
    EXPECT_TRUE(f.p.survey.enabled.Text7[9]);
    EXPECT_FALSE(f.p.survey.enabled.Text7[11]);
    EXPECT_FALSE(f.p.survey.enabled.Check3[2]);
}

TEST(Outline, GroundClassUnticksTheSoftGroundSurcharge) {
    Fixture f;
    Option6Click(f.env, 2);
    Check3Click(f.env, 0);
    EXPECT_EQ(f.p.survey.Text8, "1.50");
    EXPECT_EQ(f.p.Label8.text(19), "1.50");
    // Moved away from 1.5 so that the return to 1 is seen to start from whatever value is held,
    // not just from the default.
    f.p.NanjakuJibanKeisu = 1.3;
    f.recalcs = 0;
    Option6Click(f.env, 0);
    EXPECT_EQ(f.p.survey.Check3[0], 0);
    EXPECT_EQ(f.p.NanjakuJibanKeisu, 1);
    EXPECT_EQ(f.p.Label8.text(19), "1.00");
    EXPECT_EQ(f.recalcs, 1);
    f.recalcs = 0;
    // The surcharge is already off, so changing the ground class has nothing to undo and must not
    // recalculate.
    Option6Click(f.env, 1);
    EXPECT_EQ(f.recalcs, 0);
    // Class 2 makes the box available again but does not bring back the tick that was taken away.
    Option6Click(f.env, 2);
    EXPECT_EQ(f.p.survey.Check3[0], 0);
    EXPECT_TRUE(f.p.survey.enabled.Check3[0]);
}

TEST(Outline, SnowArea) {
    Fixture f;
    Option13Click(f.env, 1);
    EXPECT_EQ(f.p.SekisetuTiikiNO, 2);
    EXPECT_EQ(f.p.survey.Text6, "1.0");
    EXPECT_TRUE(f.p.survey.enabled.Text6);
    // A load in the project and its text in the panel, set together because the precise method has
    // to clear both.
    f.p.KajuNyuryoku1 = 0.5;
    f.p.survey.Text7[59] = "0.5";
    f.recalcs = 0;
    Option13Click(f.env, 0);
    EXPECT_EQ(f.p.survey.Text6, "");
    EXPECT_EQ(f.p.KajuNyuryoku1, 0.5);  // general method: the panel's snow load stays
    EXPECT_EQ(f.recalcs, 0);
    f.p.SindanHohoNO = 2;
    // The same button as before, now in the precise method. A click on an option already chosen
    // still runs its handler, which this time clears the load and recalculates.
    Option13Click(f.env, 0);
    EXPECT_EQ(f.p.KajuNyuryoku1, 0);
    EXPECT_EQ(f.p.survey.Text7[59], "");
    EXPECT_EQ(f.recalcs, 1);
}

TEST(Outline, DamperDeletionAsksOnce) {
    Fixture f;
    Check3Click(f.env, 6);
    f.p.survey.Text5[8] = "製品";
    // The wall stands between two dampers on different storeys, so the deletion has to skip a row
    // and the packing has to move it: three rows become one.
    f.add(kind::SeisinSiguti, 1);
    f.add(kind::TairyokuKabe, 1);
    f.add(kind::SeisinSiguti, 2);
    f.msg.push(MsgAnswer::No);
    // Check3Click toggles. The first click ticked the box, this one unticks it and asks, and No
    // ticks it again, so the next click asks anew.
    Check3Click(f.env, 6);
    ASSERT_EQ(f.msg.count(), 1u);
    EXPECT_EQ(f.msg.last().text, "制震金具（仕口）が、入力されています。\r\n\r\n制震金具を、全て削除してもよろしいですか？");
    EXPECT_EQ(f.msg.last().defaultButton, MsgAnswer::No);
    EXPECT_EQ(f.p.survey.Check3[6], 1);  // ticked again
    EXPECT_EQ(f.count(kind::SeisinSiguti), 2);

    f.msg.push(MsgAnswer::Yes);
    Check3Click(f.env, 6);
    EXPECT_EQ(f.msg.count(), 2u);
    EXPECT_EQ(f.count(kind::SeisinSiguti), 0);
    EXPECT_EQ(f.p.ZumenDataSu, 1);
    EXPECT_EQ(f.p.survey.Text5[8], "");
    EXPECT_FALSE(f.p.survey.enabled.Text5[8]);

    // Without dampers of that kind nothing is asked.
    Check3Click(f.env, 3);
    Check3Click(f.env, 3);
    EXPECT_EQ(f.msg.count(), 2u);
    EXPECT_FALSE(f.p.survey.enabled.Text3[1]);
}

// A read sets the boxes with the controls not live: the switch and the caption follow the box,
// and nothing is marked changed, recalculated or asked.
TEST(Outline, SwitchBoxesKeepTheirSwitchesQuietlyWhileTheControlsAreNotLive) {
    Fixture f;
    f.p.NyuryokuKanoChk = false;
    // Check3Set gives the box a stated value where Check3Click toggles it, as a read needs.
    Check3Set(f.env, 1, 1);
    EXPECT_EQ(f.p.survey.Check3[1], 1);
    EXPECT_EQ(f.p.HimokuzoWarimasi, 1.2);
    EXPECT_EQ(f.p.Label8.text(28), "1.2");
    f.p.NanjakuJibanKeisu = 1.3;
    Check3Set(f.env, 0, 1);
    // The box shows the coefficient already held, 1.3, and not the 1.50 that a live tick filled in
    // for the ground class test.
    EXPECT_EQ(f.p.survey.Text8, "1.30");
    EXPECT_TRUE(f.p.survey.enabled.Text8);
    // A damper box unticked closes its entries but deletes no damper and asks nothing.
    f.p.survey.Check3[3] = 1;
    f.add(kind::SeisinKabe);
    Check3Set(f.env, 3, 0);
    EXPECT_FALSE(f.p.survey.enabled.Text3[0]);
    EXPECT_EQ(f.count(kind::SeisinKabe), 1);
    EXPECT_FALSE(f.p.HenkoAri);
    EXPECT_EQ(f.recalcs, 0);
    EXPECT_EQ(f.msg.count(), 0u);
    f.p.NyuryokuKanoChk = true;
    // Box 1 is still ticked from the quiet part, so it is unticked first. Two live changes make
    // two recalculations.
    Check3Set(f.env, 1, 0);
    Check3Set(f.env, 1, 1);
    EXPECT_EQ(f.p.HimokuzoWarimasi, 1.2);
    EXPECT_TRUE(f.p.HenkoAri);
    EXPECT_EQ(f.recalcs, 2);
}

// The options' handlers with the controls not live (a read): the switches and the dependent
// controls follow, but nothing is asked, told, deleted or recalculated.
TEST(Outline, OptionHandlersAskNothingWhileTheControlsAreNotLive) {
    Fixture f;
    const int wall = f.add(kind::TairyokuKabe);
    f.p.ZumenData(col::KabeKaiko, wall) = Cell::integer(1);
    f.add(kind::DesumiHasira);
    f.p.NyuryokuKanoChk = false;
    Option8Click(f.env, 5);   // traditional construction with an opening wall
    Option8Click(f.env, 28);  // joint calculation off with a corner-column mark
    Option19Click(f.env, 6);
    Option19Click(f.env, 9);  // 必耐2
    EXPECT_EQ(f.p.KohoNO, 2);
    // The opening wall stays although construction 2 is now set; a live click would delete it or
    // fall back to construction 1.
    EXPECT_EQ(f.count(kind::TairyokuKabe), 1);
    EXPECT_EQ(f.count(kind::DesumiHasira), 1);
    EXPECT_FALSE(f.p.Hitai1Chk);
    EXPECT_EQ(f.msg.count(), 0u);
    EXPECT_EQ(f.recalcs, 0);
}

TEST(Outline, DirectAreasAndLoadSums) {
    Fixture f;
    Check5Set(f.env, 1);
    for (int k : {28, 33, 35}) EXPECT_TRUE(f.p.survey.enabled.Text7[k]) << k;
    for (int k : {34, 36, 40, 43}) EXPECT_FALSE(f.p.survey.enabled.Text7[k]) << k;
    // The controls are live here, yet this box does not mark the project changed as Check3Set
    // does. The true found below therefore comes from Text7Change.
    EXPECT_FALSE(f.p.HenkoAri);
    Text7Change(f.env, 7, "1.25");
    EXPECT_EQ(f.p.Label3.text(153), "1.25");
    // The sum is shown with two decimals, "0.5" becoming "0.50", while label 189 below shows "0.6"
    // with one.
    Text7Change(f.env, 13, "0.5");
    EXPECT_EQ(f.p.Label3.text(156), "0.50");
    Text7Change(f.env, 24, "0.6");
    EXPECT_EQ(f.p.Label3.text(189), "0.6");
    EXPECT_TRUE(f.p.HenkoAri);
    f.p.HenkoAri = false;
    // Box 50 is one whose change does not mark the project changed; the flag was reset above to
    // show it.
    Text7Change(f.env, 50, "3");
    EXPECT_FALSE(f.p.HenkoAri);
}

}  // namespace
}  // namespace kenmora

namespace kenmora {
namespace {

// No hook is set, so the packing has to come from the model and not from the fixture's copy loop.
// The answer Yes is given when the message log is built.
TEST(Koho, DeletedRowsArePackedByTheModelsNormalisation) {
    Project p;
    SetteiData settei;
    ScriptedMessages msg{MsgAnswer::Yes};
    SurveyEnv env{p, settei, msg, {}};
    p.SeiriKanoChk = true;
    p.NyuryokuKanoChk = true;
    for (int k = 0; k < 2; ++k) {
        const int r = kenmora::testing::addRow(p, kind::TairyokuKabe, 0, 1820.0 * k, 3640, 1820.0 * k, 1, 1);
        // The loop index doubles as the opening value: the first wall gets 0 and stays, the second
        // gets 1 and is deleted. The last check reads row 1 to see that the right one was kept.
        p.ZumenData(col::KabeKaiko, r) = Cell::integer(int16_t(k));
    }
    Option8Click(env, 5);
    EXPECT_EQ(p.KohoNO, 2);
    EXPECT_EQ(p.ZumenDataSu, 1);
    EXPECT_EQ(p.ZumenData.toInt(col::KabeKaiko, 1), 0);
}

}  // namespace
}  // namespace kenmora
