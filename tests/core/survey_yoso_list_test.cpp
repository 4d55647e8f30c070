#include "survey/yoso_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

#include "base/messages.h"
#include "watchdog.h"

namespace kenmora {
namespace {

namespace fs = std::filesystem;

fs::path u8(std::string_view s) { return fs::path(std::u8string(s.begin(), s.end())); }

// Whatever else stands in a list file's place is a damaged list, for the list boxes and for the
// list editor alike: a FIFO would block the wall page for ever, a link to /dev/zero would fill the
// memory. Nothing of it is read.
TEST(YosoListRead, SpecialFilesInItsPlaceAreDamagedNotRead) {
    const TestWatchdog dog(20);
    const fs::path dir = fs::temp_directory_path() / ("kenmora-yoso-" + std::to_string(::getpid()));
    const std::string name = "新内壁要素在来１.txt";
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
        {"folder", [](const fs::path& f) { fs::create_directory(f); }},
        {"too large",
         [](const fs::path& f) {
             std::ofstream(f, std::ios::binary) << "A;1\r\n";
             fs::resize_file(f, kYosoListMaxBytes + 1);
         }},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir / "user");
        const ProgramFolders folders{dir / "user", dir / "res"};
        c.make(dir / "user" / u8(name));
        ScriptedMessages msg;
        const YosoListYomi r = yosoListYomikomi(folders, name, msg);
        EXPECT_EQ(r.kekka, YosoListYomi::Kekka::Damaged) << c.what;
        EXPECT_TRUE(r.entries.empty()) << c.what;
        ASSERT_EQ(msg.count(), 1u) << c.what;
        EXPECT_EQ(msg.last().title, "読込不能") << c.what;
        EXPECT_EQ(msg.last().icon, MsgIcon::Critical) << c.what;
        EXPECT_EQ(yosoListText(folders, name).kekka, YosoListYomi::Kekka::Damaged) << c.what;
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace kenmora
