// Where files start: the user's own in a folder of the documents, the program's own in its data
// folder; the folder made when a dialog first needs it, never a dead end when it cannot be.
#include <gtest/gtest.h>

#include <fstream>

#include "settings/folders.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

using namespace kenmora;
namespace fs = std::filesystem;

namespace {

const Folders kFolders{"/home/arch/Documents", "/home/arch", "/home/arch/.local/share/Orvane"};

struct TempRoot {
    fs::path root;
    TempRoot() {
        root = fs::temp_directory_path() / ("kenmora_folders_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~TempRoot() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

}  // namespace

TEST(Folders, EachKindStartsInTheFolderItBelongsTo) {
    const fs::path users = fs::u8path("/home/arch/Documents/KenmoraⅢ");
    const struct {
        FileKind kind;
        fs::path folder;
    } cases[] = {
        {FileKind::DataFile, users},         {FileKind::DxfPlan, users},
        {FileKind::DxfUnderlay, users},      {FileKind::Wee, users},
        {FileKind::Wallstat, users},         {FileKind::Pdf, users},
        {FileKind::ReadHistory, kFolders.programData}, {FileKind::Register, kFolders.programData},
        {FileKind::UnderlayStore, kFolders.programData}, {FileKind::UserList, kFolders.programData},
        {FileKind::WorkFolder, kFolders.programData},
    };
    for (const auto& c : cases) EXPECT_EQ(startFolder(c.kind, kFolders), c.folder) << int(c.kind);

    // A desktop that names no documents folder: the same folder name under home.
    EXPECT_EQ(startFolder(FileKind::DataFile, Folders{"", "/home/arch", "/pd"}), fs::u8path("/home/arch/KenmoraⅢ"));
    EXPECT_EQ(startFolder(FileKind::DataFile, Folders{"", "", "/pd"}), fs::path("/pd"));
}

TEST(Folders, RememberedFoldersOfTheUsersFilesLeaveTheProgramsDataFolder) {
    const std::string users = userFolder(kFolders).string();
    const struct {
        const char* remembered;
        std::string expected;
    } cases[] = {
        {"", users},
        {"/home/arch/.local/share/Orvane", users},   // where the program put them before
        {"/home/arch/.local/share/Orvane/", users},
        {"/home/arch/projects/tanaka", "/home/arch/projects/tanaka"},  // chosen by the user: kept
        {"/home/arch/.local/share/Orvane/temp", "/home/arch/.local/share/Orvane/temp"},
    };
    for (const auto& c : cases) EXPECT_EQ(usersRememberedFolder(c.remembered, kFolders), c.expected) << c.remembered;

    // At start-up: the settings' defaults and stored folders alike.
    MemorySettingsStore st;
    st.write(kSectionSettei, "dxfdrive", "/home/arch/.local/share/Orvane");
    st.write(kSectionSettei, "weedrive", "/home/arch/exports");
    SetteiData s = loadSettei(st, users);
    usersFolders(s, kFolders);
    EXPECT_EQ(s.datadrive, users);
    EXPECT_EQ(s.dxfdrive, users);
    EXPECT_EQ(s.weedrive, "/home/arch/exports");
    EXPECT_EQ(s.wallstatdatadrive, users);
}

TEST(Folders, TheUsersFolderIsMadeOnFirstUseOrAFolderThatExistsIsGiven) {
    TempRoot t;
    const Folders f{t.root / "Documents", t.root, t.root / "data"};
    fs::create_directories(f.documents);
    const fs::path users = userFolder(f);
    ASSERT_FALSE(fs::exists(users));
    EXPECT_EQ(readyFolder(users, f), users);
    EXPECT_TRUE(fs::is_directory(users)) << "made on first use";
    EXPECT_EQ(readyFolder(users, f), users) << "and found the next time";

    // A file where the folder should be: the documents folder, then home.
    const fs::path blocked = t.root / "Documents" / "file";
    std::ofstream(blocked) << "x";
    EXPECT_EQ(readyFolder(blocked / "KenmoraⅢ", f), f.documents);
    EXPECT_EQ(readyFolder(blocked / "KenmoraⅢ", Folders{t.root / "none", t.root, {}}), t.root);
}
