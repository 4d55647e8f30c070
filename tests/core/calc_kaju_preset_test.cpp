/*
 * Checks how a CP932 preset text becomes a flat item list, and how seven loads per building type
 * are then picked out of that list by position. The splitting and picking tests work on text in
 * memory. The reading tests put a real file in a temporary folder and pass in scripted messages,
 * so the warning for a file that cannot be read can be inspected.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "calc/kaju_preset.h"

using namespace kenmora;
namespace fs = std::filesystem;

namespace {

// A fresh folder under the temp directory, removed with its content afterwards.
class Folder {
public:
    Folder() {
        // The running test's name keeps the folders of different tests apart. It is available only
        // while a test runs, so create a Folder inside a test body.
        path_ = fs::temp_directory_path() /
                (std::string("kenmora_preset_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted earlier run may have left, which could otherwise stand in for a
        // missing file.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Folder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }
    fs::path file() const { return path_ / fs::path(std::u8string(u8"住宅簡易重量表.txt")); }
    // Binary mode keeps CR LF as written. The temporary stream closes at the end of the statement,
    // so the bytes are on disk before a test reads them.
    void write(const std::string& bytes) const { std::ofstream(file(), std::ios::binary) << bytes; }

private:
    fs::path path_;
};

const char* kMissing =
    "アプリケーションのフォルダ内を、検索しましたが、\r\n\r\n\\住宅簡易重量表.txt　のファイルがありません。"
    "\r\n\r\n必ず、同ファイルを、アプリと同じフォルダに、入れて下さい。";

}  // namespace

TEST(LoadPresets, FreeFormatItems) {
    struct Case {
        std::string text;  // UTF-8, converted to CP932 before reading
        std::vector<std::string> items;
    } cases[] = {
        {"", {}},
        {"1,2\r\n3", {"1", "2", "3"}},
        {"  1.5 ,\t2 ,3\n", {"1.5", "2", "3"}},        // blanks dropped; a last line end adds nothing
        {"1,,2", {"1", "", "2"}},
        {"1,", {"1", ""}},
        {"1,\r\n2", {"1", "", "2"}},                   // comma and line end are two separators
        {"1\n\n2\r3", {"1", "", "2", "3"}},
        {"1\n   ", {"1"}},
        {"\"軽い建物,木造\" , 0.95\r\n", {"軽い建物,木造", "0.95"}},
        {"\"a\" rest,2", {"a", "2"}},
        {"\"open to the end", {"open to the end"}},
        {"屋根 kN/m2,0.95", {"屋根 kN/m2", "0.95"}},
    };
    for (const auto& c : cases) EXPECT_EQ(KajuPresetBunkai(cp932::fromUtf8(c.text)), c.items) << c.text;
}

TEST(LoadPresets, SevenLoadsPerBuildingType) {
    KajuPresetList list;
    // The two trailing commas fill each row to ten items, so type 1 starts at item 10 and its
    // first load, 1.95, is item 11. The last row stops after five loads, at the end of the list.
    list.items = KajuPresetBunkai(cp932::fromUtf8(
        "軽い建物,0.95,0.75,0.6,1.2,0.8,0.6,1.0,,\r\n"
        "重い建物,1.95,0.75,0.6,1.2,0.8,0.6,abc,,\r\n"
        "非常重建物,2.45,1.2,0.6,1.2,0.8\r\n"));
    EXPECT_EQ(list.preset(0), (std::array<double, 7>{0.95, 0.75, 0.6, 1.2, 0.8, 0.6, 1.0}));
    EXPECT_EQ(list.preset(1), (std::array<double, 7>{1.95, 0.75, 0.6, 1.2, 0.8, 0.6, 0}));  // no number: 0
    EXPECT_EQ(list.preset(2), (std::array<double, 7>{2.45, 1.2, 0.6, 1.2, 0.8, 0, 0}));     // missing: 0
    EXPECT_EQ(KajuPresetList{}.preset(1), (std::array<double, 7>{}));
}

TEST(LoadPresets, ReadFromTheProgramFolder) {
    Folder f;
    f.write(cp932::fromUtf8("軽い建物,0.95,0.75,0.6,1.2,0.8,0.6,1.0\r\n"));
    ScriptedMessages msg;
    KajuPresetList list = KajuPresetYomikomi(f.path(), msg);
    EXPECT_EQ(msg.count(), 0u);
    ASSERT_EQ(list.items.size(), 8u);
    EXPECT_EQ(list.items[0], "軽い建物");
    EXPECT_EQ(list.item(1), 0.95);

    // Only the first 36001 items are kept.
    std::string many;
    // Gives 40001 items, counting the empty one after the last comma, so the limit is exceeded.
    for (int i = 0; i < 40000; ++i) many += "1,";
    f.write(many);
    EXPECT_EQ(KajuPresetYomikomi(f.path(), msg).items.size(), kKajuPresetMaxItems);
}

TEST(LoadPresets, MissingOrUnreadableFileGivesTheMessageAndAnEmptyList) {
    Folder f;
    for (bool asFolder : {false, true}) {
        // A folder bearing the file's name exists but cannot be read as a file. The absent case
        // must run first, since this folder stays.
        if (asFolder) fs::create_directory(f.file());
        ScriptedMessages msg;
        KajuPresetList list = KajuPresetYomikomi(f.path(), msg);
        EXPECT_TRUE(list.items.empty());
        ASSERT_EQ(msg.count(), 1u);
        EXPECT_EQ(msg.last().text, kMissing);
        EXPECT_EQ(msg.last().title, "読込不能");
        EXPECT_EQ(msg.last().icon, MsgIcon::Warning);
        EXPECT_EQ(msg.last().buttons, MsgButtons::Ok);
    }
}
