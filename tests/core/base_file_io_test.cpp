// The durable save and the whole-file read: a save cut at any step leaves the old file, links
// and read-only files are honoured, long names fit; only regular files of bounded size are read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/file_io.h"
#include "watchdog.h"

namespace kenmora {
namespace {

namespace fs = std::filesystem;
using fileio::ReadStatus;
using fileio::SaveStep;

class FileIo : public ::testing::Test {
protected:
    FileIo() {
        dir = fs::temp_directory_path() / ("kenmora_fileio_" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
    }
    ~FileIo() override {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    static std::string slurp(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    static void put(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> v;
        for (const auto& e : fs::directory_iterator(dir)) v.push_back(e.path().filename().string());
        std::sort(v.begin(), v.end());
        return v;
    }
    fs::path dir;
};

TEST_F(FileIo, ASaveCutAtAnyStepBeforeTheRenameLeavesTheOldFileAndNoTemporary) {
    const fs::path target = dir / "house.kzm";
    for (SaveStep cut : {SaveStep::Create, SaveStep::Write, SaveStep::Flush, SaveStep::Rename}) {
        put(target, "old contents");
        std::vector<SaveStep> asked;
        fileio::SaveFaultForTest fault([&](SaveStep s) {
            asked.push_back(s);
            return s == cut;
        });
        std::string error;
        EXPECT_FALSE(fileio::saveFile(target, "new contents", &error)) << int(cut);
        EXPECT_FALSE(error.empty()) << int(cut);
        EXPECT_EQ(slurp(target), "old contents") << int(cut);
        EXPECT_EQ(names(), std::vector<std::string>{"house.kzm"}) << int(cut);
        EXPECT_EQ(asked.back(), cut);
    }
    // Only the folder's flush comes after the rename: the new file is there, the save reported
    // as failed all the same.
    {
        fileio::SaveFaultForTest fault([](SaveStep s) { return s == SaveStep::FolderSync; });
        EXPECT_FALSE(fileio::saveFile(target, "new contents"));
        EXPECT_EQ(slurp(target), "new contents");
    }
    // Without a fault every step runs, in order.
    std::vector<SaveStep> asked;
    fileio::SaveFaultForTest watch([&](SaveStep s) {
        asked.push_back(s);
        return false;
    });
    EXPECT_TRUE(fileio::saveFile(target, "third"));
    EXPECT_EQ(asked, (std::vector<SaveStep>{SaveStep::Create, SaveStep::Write, SaveStep::Flush, SaveStep::Rename,
                                            SaveStep::FolderSync}));
    EXPECT_EQ(slurp(target), "third");
    EXPECT_EQ(names(), std::vector<std::string>{"house.kzm"});
}

// A test that may not write outside its folder is told the file a save would replace, a link
// followed to where it points: a link inside the folder to a file outside it is seen for what it
// is, and the save refused at its first step leaves that file as it was.
TEST_F(FileIo, TheFaultSeamIsToldTheFileTheSaveWouldReplace) {
    fs::create_directories(dir / "inside");
    fs::create_directories(dir / "outside");
    put(dir / "outside" / "house.kzm", "kept");
    fs::create_symlink(dir / "outside" / "house.kzm", dir / "inside" / "link.kzm");
    std::vector<fs::path> seen;
    fileio::SaveFaultForTest fence([&](SaveStep s, const fs::path& target) {
        if (s == SaveStep::Create) seen.push_back(target);
        return target.parent_path() != dir / "inside";
    });
    EXPECT_TRUE(fileio::saveFile(dir / "inside" / "own.kzm", "mine"));
    EXPECT_FALSE(fileio::saveFile(dir / "inside" / "link.kzm", "through the link"));
    EXPECT_EQ(seen, (std::vector<fs::path>{dir / "inside" / "own.kzm", dir / "outside" / "house.kzm"}));
    EXPECT_EQ(slurp(dir / "outside" / "house.kzm"), "kept");
    EXPECT_EQ(slurp(dir / "inside" / "own.kzm"), "mine");
}

// A save killed at any step (here by SIGKILL in a child process) leaves the target whole and, once
// the next save of the same target has run, nothing else in the folder. A temporary still being
// written by a live save is not taken for a stale one.
TEST_F(FileIo, AKilledSaveLeavesNoTemporaryBehind) {
    const TestWatchdog dog(60);
    const fs::path target = dir / "house.kzm";
    const fs::path other = dir / "other.kzm";
    // The child saves the target and is killed (or stopped) at the step; returns its pid.
    auto saveInChild = [&](SaveStep at, bool stop, int* ready) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            fileio::SaveFaultForTest fault([&](SaveStep s) {
                if (s != at) return false;
                if (!stop) ::raise(SIGKILL);
                (void)!::write(ready[1], "x", 1);
                for (;;) ::pause();
            });
            (void)fileio::saveFile(target, std::string(100000, 'n'));
            ::_exit(0);
        }
        return pid;
    };
    auto reap = [](pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    };
    for (SaveStep cut : {SaveStep::Create, SaveStep::Write, SaveStep::Flush, SaveStep::Rename}) {
        put(target, "old contents");
        put(other, "other");
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(reap(saveInChild(cut, false, nullptr))) << int(cut);
        EXPECT_EQ(slurp(target), "old contents") << int(cut);
        // A save of another file leaves them; the next save of the same target clears them.
        ASSERT_TRUE(fileio::saveFile(other, "other 2"));
        ASSERT_TRUE(fileio::saveFile(target, "new contents"));
        EXPECT_EQ(slurp(target), "new contents") << int(cut);
        EXPECT_EQ(names(), (std::vector<std::string>{"house.kzm", "other.kzm"})) << int(cut);
    }
    // A live save stopped just before its rename keeps its temporary through another save.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t live = saveInChild(SaveStep::Rename, true, ready);
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_TRUE(fileio::saveFile(target, "while another saves"));
    EXPECT_EQ(names().size(), 3u);
    ::kill(live, SIGKILL);
    EXPECT_TRUE(reap(live));
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_TRUE(fileio::saveFile(target, "last"));
    EXPECT_EQ(slurp(target), "last");
    EXPECT_EQ(names(), (std::vector<std::string>{"house.kzm", "other.kzm"}));
}

TEST_F(FileIo, ANewFileIsCreatedAndAnOldOneKeepsItsPermissions) {
    const fs::path target = dir / "家.kzm";
    ASSERT_TRUE(fileio::saveFile(target, std::string(300000, 'x')));
    EXPECT_EQ(slurp(target), std::string(300000, 'x'));
    ::chmod(target.c_str(), 0640);
    ASSERT_TRUE(fileio::saveFile(target, ""));
    EXPECT_EQ(slurp(target), "");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // A folder that is not there cannot take a file.
    EXPECT_FALSE(fileio::saveFile(dir / "missing" / "a.kzm", "x"));
}

// A file nobody may write is refused whoever runs the program; the file stays as it was.
TEST_F(FileIo, AReadOnlyFileIsNotReplaced) {
    const fs::path target = dir / "kept.kzm";
    put(target, "kept");
    ::chmod(target.c_str(), 0444);
    std::string error;
    EXPECT_FALSE(fileio::saveFile(target, "new", &error));
    EXPECT_NE(error.find("read-only"), std::string::npos) << error;
    EXPECT_EQ(slurp(target), "kept");
    EXPECT_EQ(names(), std::vector<std::string>{"kept.kzm"});
    // A folder in the file's place is no file to replace.
    fs::create_directory(dir / "folder.kzm");
    EXPECT_FALSE(fileio::saveFile(dir / "folder.kzm", "x"));
    EXPECT_TRUE(fs::is_directory(dir / "folder.kzm"));
}

// Saving to a symbolic link writes the file it points to, through relative links and chains;
// the links stay links.
TEST_F(FileIo, ALinkIsFollowedToTheFileItPointsTo) {
    fs::create_directory(dir / "real");
    put(dir / "real" / "house.kzm", "old");
    fs::create_symlink("real/house.kzm", dir / "link.kzm");
    fs::create_symlink(dir / "link.kzm", dir / "chain.kzm");
    ASSERT_TRUE(fileio::saveFile(dir / "chain.kzm", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "link.kzm"));
    EXPECT_TRUE(fs::is_symlink(dir / "chain.kzm"));
    EXPECT_EQ(slurp(dir / "real" / "house.kzm"), "new");
    // A link to a file not yet there creates it.
    fs::create_symlink("real/later.kzm", dir / "later.kzm");
    ASSERT_TRUE(fileio::saveFile(dir / "later.kzm", "made"));
    EXPECT_TRUE(fs::is_symlink(dir / "later.kzm"));
    EXPECT_EQ(slurp(dir / "real" / "later.kzm"), "made");
    // A loop of links is an error, not a hang.
    fs::create_symlink("loop2", dir / "loop1");
    fs::create_symlink("loop1", dir / "loop2");
    EXPECT_FALSE(fileio::saveFile(dir / "loop1", "x"));
}

// Names up to the 255 bytes a folder entry holds are saved: the temporary name is short.
TEST_F(FileIo, NamesOfUpTo255BytesCanBeSaved) {
    for (std::size_t bytes : {248u, 251u, 254u, 255u}) {
        const std::string name = std::string(bytes - 4, 'a') + ".kzm";
        ASSERT_EQ(name.size(), bytes);
        EXPECT_TRUE(fileio::saveFile(dir / name, "x")) << bytes;
        EXPECT_EQ(slurp(dir / name), "x") << bytes;
    }
    // Japanese names of the same length in bytes (three bytes a character).
    const std::string jp = [] {
        std::string s;
        for (int i = 0; i < 82; ++i) s += "家";
        return s + ".kzm";  // 250 bytes
    }();
    EXPECT_TRUE(fileio::saveFile(dir / jp, "y"));
    EXPECT_EQ(slurp(dir / jp), "y");
}

TEST_F(FileIo, OnlyRegularFilesOfBoundedSizeAreRead) {
    put(dir / "file", "bytes");
    put(dir / "empty", "");
    put(dir / "big", std::string(1001, 'b'));
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero");
    fs::create_symlink("file", dir / "link");
    fs::create_symlink("nothing", dir / "dangling");
    struct Case {
        const char* name;
        ReadStatus status;
        std::string bytes;
    };
    const Case cases[] = {
        {"file", ReadStatus::Ok, "bytes"},
        {"link", ReadStatus::Ok, "bytes"},
        {"empty", ReadStatus::Ok, ""},
        {"big", ReadStatus::TooLarge, ""},
        {"missing", ReadStatus::Missing, ""},
        {"dangling", ReadStatus::Missing, ""},
        {"folder", ReadStatus::NotRegular, ""},
        {"fifo", ReadStatus::NotRegular, ""},  // no writer: a blocking read would never return
        {"zero", ReadStatus::NotRegular, ""},  // endless
    };
    for (const Case& c : cases) {
        const fileio::ReadResult r = fileio::readFile(dir / c.name, 1000);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.bytes, c.bytes) << c.name;
    }
    EXPECT_TRUE(fileio::readFile(dir / "big", 1001).ok());
}

}  // namespace
}  // namespace kenmora
