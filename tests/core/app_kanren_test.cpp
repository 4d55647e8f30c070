/*
 * Checks the registration of the program as the opener of its data files on a freedesktop-style
 * desktop. The quoting of the program's path is tested alone; the other tests run KanrenZuke with
 * scripted answers against a temporary folder that stands in for the user's data folder. The tool
 * runner passed in the environment only records its calls, so no test changes the real desktop's
 * databases.
 */
#include "app/kanren.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/messages.h"

namespace kenmora {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

struct TempHome {
    // Named after the running test, so tests do not share a folder; it must therefore be built
    // inside a test body, where current_test_info() is not null.
    fs::path path = fs::temp_directory_path() /
                    ("kenmora_xdg_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    TempHome() {
        // Clears what an aborted run may have left, which would upset the file count.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempHome() { fs::remove_all(path); }
};

// The program's path becomes one quoted argument that the desktop reads back as that path:
// blanks, Japanese folders and the characters a desktop entry reserves survive.
TEST(Kanren, ExecArgumentQuoting) {
    // Two layers of escaping add up: a quote gets one backslash for the quoted argument, and that
    // backslash is doubled for the entry's string value, giving \\". A backslash in the path thus
    // becomes four, while % is only doubled.
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/bin/Orvane", "\"/usr/bin/Orvane\""},
        {"/home/設計 室/Orvane", "\"/home/設計 室/Orvane\""},
        {"/opt/a\"b/Orvane", "\"/opt/a\\\\\"b/Orvane\""},
        {"/opt/$HOME/Orvane", "\"/opt/\\\\$HOME/Orvane\""},
        {"/opt/a\\b/Orvane", "\"/opt/a\\\\\\\\b/Orvane\""},
        {"/opt/100%/Orvane", "\"/opt/100%%/Orvane\""},
        {"/opt/`x`/Orvane", "\"/opt/\\\\`x\\\\`/Orvane\""},
    };
    for (const auto& [path, exec] : cases) EXPECT_EQ(execArgument(path).value_or("<none>"), exec) << path;
    EXPECT_FALSE(execArgument("/opt/a\nb/Orvane"));
}

TEST(Kanren, WritesBothFilesAfterTwoYes) {
    TempHome home;
    std::vector<std::string> ran;
    KanrenEnv env{home.path, "/home/設計 室/Orvane",
                  [&ran](const std::string& tool, const fs::path& folder) { ran.push_back(tool + " " + folder.string()); }};

    ScriptedMessages no{MsgAnswer::Yes, MsgAnswer::No};
    EXPECT_FALSE(KanrenZuke(no, env));
    EXPECT_EQ(no.count(), 2u);
    EXPECT_EQ(no.shown()[0].title, "関連付けの確認");
    EXPECT_EQ(no.shown()[0].defaultButton, MsgAnswer::No);
    // A No to the second question must leave not even the folder behind.
    EXPECT_FALSE(fs::exists(home.path / "applications"));
    EXPECT_TRUE(ran.empty());

    ScriptedMessages yes{MsgAnswer::Yes, MsgAnswer::Yes};
    ASSERT_TRUE(KanrenZuke(yes, env));
    EXPECT_EQ(yes.last().title, "関連付けの情報");
    const std::string entry = readAll(home.path / "applications/Orvane.desktop");
    EXPECT_NE(entry.find("\nExec=\"/home/設計 室/Orvane\" %f\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nMimeType=application/x-kzm;\n"), std::string::npos);
    const std::string mime = readAll(home.path / "mime/packages/Orvane-kzm.xml");
    EXPECT_NE(mime.find("<glob pattern=\"*.kzm\"/>"), std::string::npos);
    EXPECT_EQ(ran, (std::vector<std::string>{"update-mime-database " + (home.path / "mime").string(),
                                             "update-desktop-database " + (home.path / "applications").string()}));
    // No temporary file is left behind.
    int files = 0;
    // Adds 1 for a regular file and 0 for a folder.
    for (const auto& e : fs::recursive_directory_iterator(home.path)) files += e.is_regular_file();
    EXPECT_EQ(files, 2);
}

// A folder that cannot be written: the message names the file, nothing counts as done.
TEST(Kanren, AFailureNamesTheFile) {
    TempHome home;
    // A plain file takes the folder's name, so the entry cannot be created beneath it.
    std::ofstream(home.path / "applications") << "not a folder";
    ScriptedMessages msg{MsgAnswer::Yes, MsgAnswer::Yes};
    EXPECT_FALSE(KanrenZuke(msg, KanrenEnv{home.path, "/usr/bin/Orvane", {}}));
    EXPECT_EQ(msg.last().title, "情報");
    EXPECT_NE(msg.last().text.find((home.path / "applications/Orvane.desktop").string()), std::string::npos);
}

}  // namespace
}  // namespace kenmora
