#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "calc/saikeisan.h"
#include "calc_plan_fixture.h"
#include "model_row_fixture.h"
#include "print/insatu_command.h"
#include "survey/seigo_chk.h"

using namespace kenmora;
using kenmora::testing::addRow;

namespace {

std::unique_ptr<Project> newProject() { return std::make_unique<Project>(); }

std::vector<std::string> titles(const ScriptedMessages& m) {
    std::vector<std::string> t;
    for (const auto& r : m.shown()) t.push_back(r.title);
    return t;
}

int wall(Project& p, double x1, double y1, double x2, double y2, int kai, int brace = 0) {
    const int r = addRow(p, kind::TairyokuKabe, x1, y1, x2, y2, kai, 1);
    p.ZumenData(col::SujikaiHoko, r) = Cell::integer(int16_t(brace));
    return r;
}

}  // namespace

// Skewed walls: ends that differ by more than 0 and less than 100 mm in x or y.
TEST(PrintSeigoChk, SkewedWallsGiveOneNotice) {
    const struct {
        double x2, y2;
        bool notice;
    } cases[] = {{50, 3000, true}, {100, 3000, false}, {2000, 2000, false}, {3000, 99.9, true}, {0, 3000, false}};
    for (const auto& c : cases) {
        auto p = newProject();
        wall(*p, 0, 0, c.x2, c.y2, 1);
        wall(*p, 0, 0, c.x2, c.y2, 2);
        ScriptedMessages m;
        NanameKabeChk(*p, m);
        EXPECT_EQ(m.count(), c.notice ? 1u : 0u) << c.x2 << "," << c.y2;
        if (c.notice) {
            EXPECT_EQ(m.last().title, "斜め壁有無");
        }
    }
}

// Short brace walls: below 899 mm truncated, any brace code; X before Y, storey order.
TEST(PrintSeigoChk, ShortBraceWallsByDirectionAndStorey) {
    auto p = newProject();
    wall(*p, 0, 0, 0, 898.9, 2, 4);     // Y, storey 2
    wall(*p, 0, 0, 898.9, 0, 2, 9);     // X, storey 2
    wall(*p, 0, 0, 899, 0, 1, 1);       // 899: long enough
    wall(*p, 0, 0, 500, 0, 3, 0);       // no brace
    wall(*p, 0, 0, 400, 400, 1, 2);     // diagonal, 565 mm
    const auto f = SujikaiTanKabeChk(*p);
    EXPECT_TRUE(f[0][2]);
    EXPECT_TRUE(f[1][2]);
    EXPECT_TRUE(f[2][1]);
    EXPECT_FALSE(f[0][1]);
    EXPECT_FALSE(f[0][3]);
    ScriptedMessages m;
    SujikaiTanKabeKeikoku(f, m);
    ASSERT_EQ(m.count(), 3u);
    EXPECT_EQ(m.shown()[0].text.substr(0, std::string("Ｘ方向２階で").size()), "Ｘ方向２階で");
    EXPECT_EQ(m.shown()[1].text.substr(0, std::string("Ｙ方向２階で").size()), "Ｙ方向２階で");
    EXPECT_EQ(m.shown()[2].text.substr(0, std::string("斜め方向１階で").size()), "斜め方向１階で");
    EXPECT_EQ(m.last().title, "筋かい壁長さの確認");
}

// Ground page against the report sheet: each disagreeing topic once, or one notice that all agree.
TEST(PrintSeigoChk, GroundTerrainFoundationAgainstTheReport) {
    const struct {
        int ground, terrain, foundation;  // chosen Option12, -1 none
        std::vector<int> report;          // slots "True"
        std::vector<std::string> lines;   // the topic lines shown
    } cases[] = {
        {-1, -1, -1, {}, {"整合しています"}},
        {0, 5, 9, {410, 418, 376}, {"整合しています"}},
        {3, 5, 11, {415, 418, 379}, {"整合しています"}},
        {1, 7, 13, {410, 421}, {"地盤が", "基礎形式が"}},
        {2, 6, 10, {}, {"地盤が", "地形が", "基礎形式が"}},
    };
    for (const auto& c : cases) {
        auto p = newProject();
        p->survey.Option12.fill(false);
        for (int o : {c.ground, c.terrain, c.foundation})
            if (o >= 0) p->survey.Option12[o] = true;
        for (int s : c.report) p->HokokusyoData[std::size_t(s)] = Cell::str("True");
        ScriptedMessages m;
        JibanSeigoChk(*p, m);
        ASSERT_EQ(m.count(), c.lines.size()) << c.ground;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_NE(m.shown()[i].text.find(c.lines[i]), std::string::npos) << c.ground << " " << i;
            EXPECT_EQ(m.shown()[i].title, "情報");
        }
    }
}

TEST(PrintSeigoChk, FoundationAgainstThePrecisePartCheck) {
    const struct {
        int foundation, precise;
        const char* first;
    } cases[] = {{10, 1, nullptr}, {10, 4, "「地盤・基礎診断」は、鉄筋コンクリート基礎ですが、"},
                 {12, 5, nullptr}, {14, 0, "「地盤・基礎診断」は、玉石またはその他基礎ですが、"},
                 {-1, 0, nullptr}};
    for (const auto& c : cases) {
        auto p = newProject();
        p->survey.Option12.fill(false);
        p->survey.Option14.fill(false);
        if (c.foundation >= 0) p->survey.Option12[c.foundation] = true;
        p->survey.Option14[c.precise] = true;
        ScriptedMessages m;
        KisoSeigoChk(*p, m);
        if (!c.first) {
            EXPECT_EQ(m.count(), 0u) << c.foundation;
            continue;
        }
        ASSERT_EQ(m.count(), 1u);
        EXPECT_EQ(m.last().text.rfind(c.first, 0), 0u);
        EXPECT_EQ(m.last().title, "注意");
    }
}

// Joint and foundation classes changed but not applied: the questions (No ends the command, Yes
// copies), then the notices of classes nobody uses and of a non-timber ground storey without rooms.
TEST(PrintSeigoChk, SpecificationsChangedButNotApplied) {
    auto p = newProject();
    const int r = wall(*p, 0, 0, 3640, 0, 1);
    p->ZumenData(col::KabeSetugoSiyo, r) = Cell::integer(2);
    p->ZumenData(col::KabeKisoSiyo, r) = Cell::integer(1);
    p->SetugoSiyoKai[2] = 3;
    p->KisoSiyoNO = 2;
    {
        ScriptedMessages m{MsgAnswer::No};
        EXPECT_FALSE(SiyoHaneiChk(*p, m));
        EXPECT_EQ(p->SetugoSiyoMae[2], 1);
    }
    {
        ScriptedMessages m{MsgAnswer::Yes, MsgAnswer::No};
        EXPECT_FALSE(SiyoHaneiChk(*p, m));
        EXPECT_EQ(p->SetugoSiyoMae[2], 3);  // the earlier Yes keeps its copy
        EXPECT_EQ(m.last().text.rfind("建物全体の基礎仕様が変更されましたが、", 0), 0u);
    }
    {
        ScriptedMessages m{MsgAnswer::Yes};
        EXPECT_TRUE(SiyoHaneiChk(*p, m));
        EXPECT_EQ(p->KisoSiyoHanei, 2);
        // The wall carries joint class 2 and foundation 1 where the building asks 1 and 2.
        EXPECT_EQ(titles(m), (std::vector<std::string>{"確認", "情報", "情報"}));
    }
    p->survey.Check3[1] = 1;
    {
        ScriptedMessages m;
        EXPECT_TRUE(SiyoHaneiChk(*p, m));
        ASSERT_EQ(m.count(), 2u);  // no foundation notice; the room reminder instead
        EXPECT_EQ(m.last().text.rfind("１階が非木造の場合でも、", 0), 0u);
    }
    // Without walls the classes are taken over silently.
    auto q = newProject();
    addRow(*q, kind::Tantyu, 0, 0, 0, 0, 1);
    q->SetugoSiyoKai[1] = 4;
    ScriptedMessages m;
    EXPECT_TRUE(SiyoHaneiChk(*q, m));
    EXPECT_EQ(m.count(), 0u);
    EXPECT_EQ(q->SetugoSiyoMae[1], 4);
}

// The notices of classes nobody uses count the classes the calculation takes: a wall of
// foundation class 0 follows the building's, on storey 1 and on storey 2 of three storeys only; a
// wall of joint class 0 is calculated as Ⅳ and carries no chosen joint class.
TEST(PrintSeigoChk, ClassesNobodyUsesCountTheClassTheCalculationTakes) {
    const std::string setugoN = "建物全体として選択されている「接合部仕様」の壁が、存在しません。";
    const std::string kisoN = "建物全体として選択されている「基礎仕様」の壁が、存在しません。";
    struct Case {
        const char* what;
        int kaisu, kai, wallSetugo, wallKiso, kisoNO;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"storey 1 follows the building", 0, 1, 1, 0, 2, {}},
        {"storey 1 of another class", 0, 1, 1, 3, 2, {kisoN}},
        {"storey 1 of the building's class", 0, 1, 1, 2, 2, {}},
        {"storey 2 of three follows the building", 2, 2, 1, 0, 3, {}},
        {"storey 2 of two does not count", 1, 2, 1, 0, 3, {kisoN}},
        {"joint class 0", 0, 1, 0, 0, 1, {setugoN}},
    };
    for (const Case& c : cases) {
        auto p = newProject();
        p->KaisuNO = int16_t(c.kaisu);
        p->KisoSiyoNO = int16_t(c.kisoNO);
        p->KisoSiyoHanei = int16_t(c.kisoNO);
        const int r = wall(*p, 0, 0, 3640, 0, c.kai);
        p->ZumenData(col::KabeSetugoSiyo, r) = Cell::integer(int16_t(c.wallSetugo));
        p->ZumenData(col::KabeKisoSiyo, r) = Cell::integer(int16_t(c.wallKiso));
        ScriptedMessages m;
        EXPECT_TRUE(SiyoHaneiChk(*p, m)) << c.what;
        std::vector<std::string> shown;
        for (const auto& s : m.shown()) shown.push_back(s.text);
        EXPECT_EQ(shown, c.shown) << c.what;
    }
}

TEST(PrintSeigoChk, UnknownWallSpecificationByStage) {
    const struct {
        int stage;
        bool otherElement;
        bool warned;
    } cases[] = {{3, false, false}, {2, false, true}, {3, true, true}, {5, true, true}, {0, false, false}};
    for (const auto& c : cases) {
        auto p = newProject();
        p->HyosiKahituNO = int16_t(c.stage);
        p->KabeSiyoData(1, 4) = Cell::str("壁仕様不明");
        p->KabeSiyoData(0, 4) = Cell::str(c.otherElement ? "構造用合板" : "");
        p->KabeSiyoData(2, 4) = Cell::str("");
        ScriptedMessages m;
        KabeSiyoFumeiChk(*p, m);
        EXPECT_EQ(m.count(), c.warned ? 1u : 0u) << c.stage << " " << c.otherElement;
    }
}

// The deterioration page against the ageing checklist, both modes.
TEST(PrintRekkaSeigoChk, ComparesBuildingPartsInBothModes) {
    auto p = newProject();
    p->Tiku10NO = 1;
    p->survey.Check2[12] = 1;  // 外壁仕上 exists on the page, none of its materials in the report
    p->HokokusyoData[140] = Cell::str("1");  // 屋根葺き材 in the report, not on the page
    p->HokokusyoData[199] = Cell::str("1");  // a balcony phenomenon without its box
    ScriptedMessages inter;
    RekkaSeigoChk(*p, inter, RekkaChkMode::Interactive);
    ASSERT_EQ(inter.count(), 3u);
    EXPECT_EQ(inter.shown()[0].text.rfind("屋根葺き材\r\n", 0), 0u);
    EXPECT_EQ(inter.shown()[1].text.rfind("外壁仕上\r\n", 0), 0u);
    EXPECT_EQ(inter.shown()[2].text.rfind("手すり壁　仕上\r\n", 0), 0u);
    ScriptedMessages print;
    RekkaSeigoChk(*p, print, RekkaChkMode::Print);
    ASSERT_EQ(print.count(), 1u);
    EXPECT_NE(print.last().text.find("食い違いがありますので"), std::string::npos);

    // Under ten years the balcony rows count only once a deterioration box is ticked.
    auto q = newProject();
    q->Tiku10NO = 0;
    q->HokokusyoData[199] = Cell::str("1");
    ScriptedMessages none;
    RokyudoKensyo(*q, none);
    ASSERT_EQ(none.count(), 1u);
    EXPECT_NE(none.last().text.find("食い違いは、ありません。"), std::string::npos);
    q->survey.Check2[30] = 1;
    q->HokokusyoData[230] = Cell::str("1");
    ScriptedMessages some;
    RokyudoKensyo(*q, some);
    ASSERT_EQ(some.count(), 1u);
    EXPECT_EQ(some.last().text.rfind("手すり壁　仕上", 0), 0u);

    auto empty = newProject();
    ScriptedMessages nothing;
    RokyudoKensyo(*empty, nothing);
    EXPECT_EQ(nothing.last().text, "報告書「伝統構法・老朽度」内「老朽度」には、\r\n何も書かれていません。");
}

namespace {

struct CommandHost final : InsatuCommandHost {
    std::vector<std::string> log;
    bool failAtDialog = false;
    void repaint() override {}
    void setBusyPointer(bool) override {}
    void lockMainWindow(bool locked) override { log.push_back(locked ? "lock" : "unlock"); }
    void progress(int v, const std::string&, bool visible) override {
        if (!visible) log.push_back("progress hidden");
        (void)v;
    }
    void hideStatusBar() override {}
    void showDialog() override {
        if (failAtDialog) throw std::runtime_error("dialog");
        log.push_back("dialog");
    }
};

}  // namespace

// The print command: the order of its checks by method, the questions that stop it before the
// main window is shut, the module, and a failure after the shut that gives the window back.
TEST(InsatuCommand, ChecksQuestionsModuleAndFailure) {
    auto p = newProject();
    p->survey.Option12.fill(false);
    SetteiData settei;
    {
        ScriptedMessages m;
        SurveyEnv env{*p, settei, m, {}};
        CommandHost host;
        p->survey.Text11 = "910";
        EXPECT_EQ(InsatuCommand(env, {}, host), InsatuCommandResult::DialogShown);
        EXPECT_EQ(host.log, (std::vector<std::string>{"lock", "dialog"}));
        EXPECT_EQ(p->ModuleSunpo, 1820);
        EXPECT_EQ(p->GridKankaku, 455);
        EXPECT_EQ(p->survey.Text11, "1820");
        // General method, empty ground page answers: only the consistency notice.
        EXPECT_EQ(titles(m), std::vector<std::string>{"情報"});
    }
    {
        p->survey.Text11 = "2000";
        p->UtiwakeMensekiChk = true;
        ScriptedMessages m{MsgAnswer::No};
        SurveyEnv env{*p, settei, m, {}};
        CommandHost host;
        EXPECT_EQ(InsatuCommand(env, {}, host), InsatuCommandResult::Stopped);
        EXPECT_TRUE(host.log.empty());
        EXPECT_EQ(m.last().defaultButton, MsgAnswer::Yes);
        p->UtiwakeMensekiChk = false;
    }
    {
        p->SindanHohoNO = 2;
        p->HituyoTairyokuHohoNO = 1;
        ScriptedMessages m;  // the breakdown question defaults to No
        SurveyEnv env{*p, settei, m, {}};
        CommandHost host;
        EXPECT_EQ(InsatuCommand(env, {}, host), InsatuCommandResult::Stopped);
        EXPECT_EQ(m.last().title, "床面積内訳");
        EXPECT_EQ(p->ModuleSunpo, 1820);  // stopped before the module step
    }
    {
        p->YukaKajuData[28] = Cell::dbl(100);
        ScriptedMessages m;
        SurveyEnv env{*p, settei, m, {}};
        CommandHost host;
        host.failAtDialog = true;
        int futeki = 0;
        InsatuCheckHooks hooks;
        hooks.NyuryokuFutekiChk = [&](Project&, const SetteiData&, Messages&) { ++futeki; };
        EXPECT_EQ(InsatuCommand(env, hooks, host), InsatuCommandResult::Failed);
        EXPECT_EQ(futeki, 1);
        EXPECT_EQ(p->ModuleSunpo, 2000);
        EXPECT_EQ(p->GridKankaku, 500);
        EXPECT_EQ(host.log, (std::vector<std::string>{"lock", "progress hidden", "unlock"}));
        EXPECT_EQ(m.last().text, "保存操作が行えません。");
        EXPECT_EQ(m.last().title, "エラー");
        EXPECT_FALSE(p->InsatuJunbiChu);
    }
}

// The precise method with the building-code required strength and no reference area typed: the
// command computes the breakdown first, and a building with floors then has its ground-floor
// area in the supported-weight table, so the breakdown is not reported as unconfirmed. Without
// floors the table stays blank and the question comes.
TEST(InsatuCommand, ComputedBreakdownIsConfirmed) {
    for (bool floors : {true, false}) {
        kenmora::testing::Plan pl;
        Project& p = pl.p;
        if (floors) pl.rect(1, 0, 0, 7280, 5460);
        p.SindanHohoNO = 2;
        p.HituyoTairyokuHohoNO = 1;
        p.survey.Option19.fill(false);
        p.survey.Option19[4] = true;
        p.survey.Option12.fill(false);
        ScriptedMessages m;  // every question answered by its default (No for the breakdown)
        SurveyEnv env{p, pl.settei, m, {}};
        KeisanHooksSettei(env.hooks);
        CommandHost host;
        const InsatuCommandResult r = InsatuCommand(env, {}, host);
        const std::vector<std::string> t = titles(m);
        const bool asked = std::find(t.begin(), t.end(), "床面積内訳") != t.end();
        EXPECT_EQ(asked, !floors);
        EXPECT_EQ(r, floors ? InsatuCommandResult::DialogShown : InsatuCommandResult::Stopped);
        EXPECT_EQ(p.Label3.text(240), p.SijiJuryoMensekiHyo[0][0]);
        if (floors) {
            EXPECT_GT(vb::Val(p.Label3.text(240)), 0);
        }
    }
}
