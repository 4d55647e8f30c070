// A coordinate 0.1 mm short of a whole millimetre (the first decimal 9 or 1 of a point taken with
// the free snap, or of a file) is a rounding remainder that the normalisation moves to the
// millimetre. Nothing is computed from it before that: the board's redraw after an entry, and a
// file read by the window or by the tools, take the coordinates as the normalisation keeps them,
// so the areas and results shown are those of the next full recalculation.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/messages.h"
#include "base/vb.h"
#include "board/editor_session.h"
#include "board_fixture.h"
#include "calc/saikeisan.h"
#include "calc/survey_env.h"
#include "files/data_file.h"
#include "files/data_file_sosa.h"
#include "model/project.h"
#include "model/seiri.h"
#include "settings/settei.h"
#include "survey/hanei.h"
#include "survey/sinki.h"
#include "settings/settings_store.h"

using namespace kenmora;
using namespace kenmora::testing;

namespace {

namespace fs = std::filesystem;

// The plan editor over a board whose redraw is the window's: HeimenSaihyoji onto a surface.
struct BoardHost final : EditorHost {
    Bord& b;
    ScriptedMessages msg;
    explicit BoardHost(Bord& bord) : b(bord) {}
    void beep() override {}
    Messages& messages() override { return msg; }
    void redraw() override { b.saihyoji(); }
};

// Every caption of the outline page's results.
std::vector<std::string> kekka(const Project& p) {
    std::vector<std::string> out;
    for (const CaptionArray* a : {&p.Label7, &p.Label8})
        for (int i = 0; i < a->size(); ++i) out.push_back(a->text(i));
    return out;
}

void zenSaiKeisan(Project& p, const SetteiData& settei) {
    DefaultAnswers quiet;
    SurveyEnv env{p, settei, quiet, {}};
    KeisanHooksSettei(env.hooks);
    ZenSaiKeisan(env);
}

}  // namespace

// House-sized shapes to (2202.9, -4657.9) taken with the free snap: the board's area readout and
// the outline page's results after the entry are those of 評点再計算 that follows (24.87 m², not
// 24.86 m², for the floor).
TEST(ZahyoSeiri, WhatTheBoardShowsAfterAnEntryIsWhatTheFullRecalculationGives) {
    struct Case {
        const char* entry;
        int mode, tool;
        std::vector<std::array<double, 2>> clicks;
        std::function<double(const Project&)> area;  // what the readout Label1(4) shows
    };
    auto yuka = [](const Project& p) { return p.YukaMenseki[1]; };
    const Case cases[] = {
        {"a floor", 0, 3, {{0, 0}, {2202.93, -4657.93}}, yuka},
        {"an attic area", 6, 3, {{0, 0}, {2202.93, -4657.93}}, [](const Project& p) { return p.KoyaMensekiKasan[1]; }},
        {"a triangle", 0, 7, {{0, 0}, {2202.93, 0}, {0, -4657.93}}, yuka},
        {"a floor to 0.1 over a millimetre", 0, 3, {{0.1, 0.1}, {2202.13, -4657.13}}, yuka},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Bord b;
        BoardHost host(b);
        EditorSession s{b.p, b.settei, host};
        s.Option3Click(c.mode);
        s.Option2Click(c.tool);
        s.Option1Click(0);
        for (const auto& [x, y] : c.clicks) {
            s.mouseMove(0, false, x, y);
            s.mouseDown(1, false, x, y);
            s.mouseUp(1, false, x, y);
        }
        ASSERT_GT(b.p.ZumenDataSu, 0);
        const std::string readout = b.p.Label1.text(4);
        const std::vector<std::string> shown = kekka(b.p);
        zenSaiKeisan(b.p, b.settei);
        EXPECT_EQ(readout, vb::Format(c.area(b.p), "0.00"));
        EXPECT_EQ(shown, kekka(b.p));
        if (c.tool == 3 && c.mode == 0 && c.clicks[0][0] == 0) {
            EXPECT_EQ(readout, "10.27");  // 2203 x 4658
        }
    }
}

// A file holding a floor to (1820.9, -5459.9): read as the tools read it (a new project, the open
// sequence, 評点再計算 with the storey plan never shown) it gives the results of the window, which
// shows a storey plan (from then on the normalisation runs) and recalculates.
TEST(ZahyoSeiri, AFileWithRoundingRemaindersGivesTheToolsTheWindowsResults) {
    const fs::path dir = fs::temp_directory_path() / ("kenmora_zahyo_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    const std::string file = (dir / "zahyo.kzm").string();
    SetteiData settei;
    {
        auto p = std::make_unique<Project>();
        DefaultAnswers quiet;
        ASSERT_TRUE(DataFileYomikomi(*p, std::string(KENMORA_TEST_DATA_DIR) + "/kzm/house.kzm", settei, quiet));
        const int no = ++p->SikakuYukaSu;
        for (const auto& e : {std::array<double, 4>{0, 0, 0, -5459.9}, {1820.9, 0, 1820.9, -5459.9},
                              {0, 0, 1820.9, 0}, {0, -5459.9, 1820.9, -5459.9}})
            addRow(*p, kind::SikakuYuka, e[0], e[1], e[2], e[3], 1, no);
        ASSERT_TRUE(DataFileHozon(*p, file, settei, quiet));
    }
    auto readBack = [&](Project& p) {
        DefaultAnswers quiet;
        MemorySettingsStore store;
        SinkiSyokikaSentaku(p, settei, store, quiet, true);
        return DataFileAkeru(p, file, false, settei, quiet, FileSteps{}, {});
    };
    auto tool = std::make_unique<Project>();
    ASSERT_TRUE(readBack(*tool));
    zenSaiKeisan(*tool, settei);
    auto window = std::make_unique<Project>();
    ASSERT_TRUE(readBack(*window));
    window->SeiriKanoChk = true;  // a storey plan shown
    zenSaiKeisan(*window, settei);
    EXPECT_EQ(tool->Label8.text(1), "49.70");  // the house's 39.7488 m² and 1821 x 5460 (49.69 with 1820.9 x 5459.9)
    EXPECT_EQ(kekka(*tool), kekka(*window));
    std::error_code ec;
    fs::remove_all(dir, ec);
}
