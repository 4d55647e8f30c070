// The files the program keeps for itself in its folders (the designer register, the underlay
// store, the sample notes, the room names, the element lists): a symbolic link found in the place
// of one is replaced by the saved file, and the file it pointed to is left as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/sekeisya.h"
#include "base/messages.h"
#include "calc/survey_env.h"
#include "editors/zokusei_detail.h"
#include "files/back_store.h"
#include "model/project.h"
#include "settings/settei.h"
#include "survey/sonota.h"
#include "survey/yoso_list.h"

namespace kenmora {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

struct Case {
    const char* what;
    std::string fileName;  // in the folder
    // Saves into the folder as the program does; true when it said the save went through.
    std::function<bool(const fs::path& folder, Project& p, ScriptedMessages& msg)> save;
    // What the user's file holds: a file the program may read before it saves must read well.
    std::string users = "the user's own text";
};

TEST(OwnFiles, ASaveReplacesALinkInTheFilesPlace) {
    const Case cases[] = {
        {"designer register", kSekkeiFileName,
         [](const fs::path& folder, Project& p, ScriptedMessages& msg) {
             SetteiData settei;
             p.survey.Text2[4] = "設計 花子";
             Sekeisya s(p, settei, msg, KeisanHooks{}, folder, [] {});
             s.load();
             msg.push(MsgAnswer::Yes);
             s.table().click("Command1(2)");
             return msg.last().text == "登録されました。";
         },
         *sekkeiEncode(SekkeiImage{})},
        {"underlay store", kBackStoreName,
         [](const fs::path& folder, Project& p, ScriptedMessages& msg) {
             p.BackDataSu[1] = 1;
             p.BackData[1](0, 1) = Cell::integer(1);
             return BackDataHozon(p, folder / kBackStoreName, msg);
         }},
        {"sample notes", kSampleFileName,
         [](const fs::path& folder, Project& p, ScriptedMessages& msg) {
             SetteiData settei;
             SurveyEnv env{p, settei, msg, {}};
             p.survey.Text1[3] = "見本";
             msg.push(MsgAnswer::Yes);
             return SampleHozon(env, folder);
         }},
        {"room names", kSitumeiListFileMei,
         [](const fs::path& folder, Project&, ScriptedMessages& msg) {
             return zokusei::detail::writeSitumei(ProgramFolders{folder, folder / "shipped"}, {"居間", "寝室"}, msg);
         }},
        {"element list", "新内壁要素在来１.txt",
         [](const fs::path& folder, Project&, ScriptedMessages&) {
             return yosoListKakikomi(ProgramFolders{folder, folder / "shipped"}, "新内壁要素在来１.txt", "A;1");
         }},
    };
    const fs::path root = fs::temp_directory_path() / ("kenmora_own_links_" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root);
        const fs::path folder = root / "program";
        fs::create_directories(folder);
        // The user's file elsewhere, and a link to it where the program keeps its own file.
        const fs::path users = root / "users-file.txt";
        std::ofstream(users, std::ios::binary) << c.users;
        const fs::path own = folder / fs::u8path(c.fileName);
        fs::create_symlink(users, own);

        auto p = std::make_unique<Project>();
        ScriptedMessages msg;
        EXPECT_TRUE(c.save(folder, *p, msg));
        EXPECT_EQ(readAll(users), c.users);
        EXPECT_EQ(fs::symlink_status(own).type(), fs::file_type::regular);
        EXPECT_GT(fs::file_size(own), 0u);
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace kenmora
