#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "base/cp932.h"
#include "base/file_io.h"
#include "base/messages.h"
#include "model/history.h"

using namespace kenmora;
namespace fs = std::filesystem;

namespace {

class History : public ::testing::Test {
protected:
    History() {
        dir = fs::temp_directory_path() / ("kenmora_history_" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
    }
    ~History() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path file() const { return dir / fs::path(u8"読込履歴.DAT"); }
    void writeRaw(const std::string& bytes) const {
        std::ofstream f(file(), std::ios::binary);
        f << bytes;
    }
    std::string readRaw() const {
        std::ifstream f(file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    static std::string linesOf(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "C:\\data\\" + std::to_string(i) + ".kzm\r\n";
        return s;
    }
    std::vector<std::string> entries() const {
        return {h.YomikomiRireki.begin(), h.YomikomiRireki.begin() + h.YomikomiRirekiSu};
    }
    void fill(std::initializer_list<const char*> paths) {
        for (auto it = std::rbegin(paths); it != std::rend(paths); ++it) RirekiKosin(h, *it);
    }

    fs::path dir;
    ReadHistory h;
    ScriptedMessages msg;
};

TEST_F(History, FileOfUpToTwentyLinesLoadsAndTheTwentyFirstLineBreaksIt) {
    struct Case { std::string bytes; int count; bool broken; };
    const Case cases[] = {
        {linesOf(20), 20, false},
        {linesOf(21), 0, true},
        {linesOf(19) + "C:\\last.kzm", 20, false},  // last line without its end
        {linesOf(20) + "C:\\x.kzm", 0, true},
        {"", 0, false},
        {"C:\\a.kzm\r\n\r\nC:\\b.kzm\r\n", 3, false},  // a blank line is an entry
    };
    for (const auto& c : cases) {
        msg.clear();
        h.YomikomiRireki[5] = "stale";
        h.YomikomiRirekiSu = 7;
        writeRaw(c.bytes);
        RirekiYomikomi(h, dir, msg);
        EXPECT_EQ(h.YomikomiRirekiSu, c.count) << c.bytes;
        EXPECT_EQ(h.menuEnabled(), c.count > 0);
        for (int i = c.count; i < kRirekiMax; ++i) EXPECT_EQ(h.YomikomiRireki[i], "");
        EXPECT_EQ(fs::exists(file()), !c.broken);
        if (c.broken) {
            ASSERT_EQ(msg.count(), 1u);
            EXPECT_EQ(msg.last().text, "読込履歴ファイルに不具合が生じています。\r\n\r\n今までの読込記録を、破棄します。");
            EXPECT_EQ(msg.last().title, "注意");
            EXPECT_EQ(msg.last().icon, MsgIcon::Warning);
            EXPECT_EQ(msg.last().buttons, MsgButtons::Ok);
        } else {
            EXPECT_EQ(msg.count(), 0u);
        }
    }
}

// Whatever else stands in the history file's place is reported and never read: a FIFO would hang
// the start-up, a link to an endless device would fill the memory. Only a real file is deleted.
TEST_F(History, SpecialFilesInItsPlaceAreReportedNotRead) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        bool removed;
    };
    const Case cases[] = {
        {"FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, false},
        {"link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, false},
        {"folder", [](const fs::path& f) { fs::create_directory(f); }, false},
        {"file too large", [](const fs::path& f) { std::ofstream(f) << std::string(fileio::kUserFileMaxBytes + 1, 'a'); }, true},
    };
    for (const Case& c : cases) {
        msg.clear();
        c.make(file());
        RirekiYomikomi(h, dir, msg);
        EXPECT_EQ(h.YomikomiRirekiSu, 0) << c.what;
        ASSERT_EQ(msg.count(), 1u) << c.what;
        EXPECT_EQ(msg.last().text, "読込履歴ファイルに不具合が生じています。\r\n\r\n今までの読込記録を、破棄します。");
        EXPECT_EQ(fs::symlink_status(file()).type() == fs::file_type::not_found, c.removed) << c.what;
        std::error_code ec;
        fs::remove(file(), ec);
    }
}

TEST_F(History, NoFileGivesAnEmptyHistoryWithoutNotice) {
    RirekiYomikomi(h, dir, msg);
    EXPECT_EQ(h.YomikomiRirekiSu, 0);
    EXPECT_FALSE(h.menuEnabled());
    EXPECT_EQ(msg.count(), 0u);
}

TEST_F(History, LinesAreReadInFileOrderFromCp932) {
    const std::string path = "D:\\診断\\山田邸①.kzm";
    writeRaw(cp932::fromUtf8(path) + "\r\nC:\\b.kzm\r\n");
    RirekiYomikomi(h, dir, msg);
    EXPECT_EQ(entries(), (std::vector<std::string>{path, "C:\\b.kzm"}));
}

TEST_F(History, UpdateMovesThePathToTheFront) {
    struct Case {
        std::vector<std::string> before;
        std::string path;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {{}, "C:\\a.kzm", {"C:\\a.kzm"}},
        {{"a", "b", "c", "d"}, "c", {"c", "a", "b", "d"}},
        {{"a", "b"}, "x", {"x", "a", "b"}},
        {{"a", "", "b"}, "x", {"x", "a", "b"}},  // a blank entry from the file is dropped
        {{"C:\\a\\B.kzm"}, "C:\\a\\b.kzm", {"C:\\a\\b.kzm", "C:\\a\\B.kzm"}},  // case counts
        {{"a"}, "a", {"a"}},
    };
    for (const auto& c : cases) {
        h = ReadHistory{};
        for (std::size_t i = 0; i < c.before.size(); ++i) h.YomikomiRireki[i] = c.before[i];
        h.YomikomiRirekiSu = int16_t(c.before.size());
        RirekiKosin(h, c.path);
        EXPECT_EQ(entries(), c.after) << c.path;
        EXPECT_TRUE(h.menuEnabled());
        for (int i = h.YomikomiRirekiSu; i < kRirekiMax; ++i) EXPECT_EQ(h.YomikomiRireki[i], "");
    }
}

TEST_F(History, FullHistoryDropsTheOldestEntry) {
    for (int i = 0; i < kRirekiMax; ++i) RirekiKosin(h, "p" + std::to_string(i));
    ASSERT_EQ(h.YomikomiRirekiSu, 20);
    EXPECT_EQ(h.YomikomiRireki[0], "p19");
    EXPECT_EQ(h.YomikomiRireki[19], "p0");
    RirekiKosin(h, "new");
    EXPECT_EQ(h.YomikomiRirekiSu, 20);
    EXPECT_EQ(h.YomikomiRireki[0], "new");
    EXPECT_EQ(h.YomikomiRireki[1], "p19");
    EXPECT_EQ(h.YomikomiRireki[19], "p1");
    RirekiKosin(h, "p5");  // already present: nothing falls off
    EXPECT_EQ(h.YomikomiRirekiSu, 20);
    EXPECT_EQ(h.YomikomiRireki[0], "p5");
    EXPECT_EQ(h.YomikomiRireki[19], "p1");
}

TEST_F(History, RewriteStoresCp932LinesWithCrLfAndReadsBack) {
    fill({"D:\\診断\\山田邸①.kzm", "C:\\b.kzm"});
    ASSERT_TRUE(RirekiKakikomi(h, dir));
    EXPECT_EQ(readRaw(), cp932::fromUtf8("D:\\診断\\山田邸①.kzm") + "\r\nC:\\b.kzm\r\n");
    ReadHistory back;
    RirekiYomikomi(back, dir, msg);
    EXPECT_EQ(back.YomikomiRireki, h.YomikomiRireki);
    EXPECT_EQ(back.YomikomiRirekiSu, 2);
    // Nothing but the history file is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(History, EmptyHistoryLeavesNoFileBehind) {
    writeRaw(linesOf(3));
    EXPECT_TRUE(RirekiKakikomi(h, dir));
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_TRUE(RirekiKakikomi(h, dir));  // nothing to remove is no failure
}

TEST_F(History, FailedRewriteIsReportedAndLeavesNoTemporaryFile) {
    fill({"C:\\a.kzm"});
    fs::create_directories(file() / "blocker");  // the target name is taken by a folder
    EXPECT_FALSE(RirekiKakikomi(h, dir));
    EXPECT_TRUE(fs::is_directory(file()));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    EXPECT_FALSE(RirekiKakikomi(h, dir / "missing"));
}

// Every name the file system holds comes back from the file: a name CP932 has no characters for,
// bytes that are no text, a line end or "%" in a name. A name CP932 holds keeps its CP932 line.
TEST_F(History, EveryNameComesBackAndCp932KeepsItsLines) {
    const std::vector<std::string> names = {
        "/home/u/Café_ü_한.kzm",      // outside CP932: became "Caf?_?_?.kzm"
        "/home/u/診断/山田邸①.kzm",   // CP932
        "/home/u/\xff\xfe\x81.kzm",  // bytes that are no text
        "/home/u/a\nb\r%0A%25.kzm",   // a line end and what reads as an escape
        "/home/u/～〜.kzm",           // two characters CP932 writes alike
        "/home/u/?.kzm",
    };
    for (auto it = names.rbegin(); it != names.rend(); ++it) RirekiKosin(h, *it);
    ASSERT_TRUE(RirekiKakikomi(h, dir));
    const std::string raw = readRaw();
    EXPECT_NE(raw.find("\r\n" + cp932::fromUtf8("/home/u/診断/山田邸①.kzm") + "\r\n"), std::string::npos) << raw;
    EXPECT_NE(raw.find("\r\n/home/u/?.kzm\r\n"), std::string::npos) << raw;
    ReadHistory back;
    RirekiYomikomi(back, dir, msg);
    EXPECT_EQ(msg.count(), 0u);
    EXPECT_EQ(back.entries(), names);
    for (const std::string& n : names) EXPECT_EQ(rirekiPath(rirekiGyo(n)), n);
    // A line of the file that is no CP932 text names its own bytes.
    writeRaw("/home/u/\x81.kzm\r\n");
    RirekiYomikomi(back, dir, msg);
    EXPECT_EQ(back.entries(), std::vector<std::string>{"/home/u/\x81.kzm"});
}

// The shut-down leaves the file alone while the history is what the file holds: its own line ends
// and bytes stay, and whatever stands in its place that is not the history's (a FIFO, a folder) is
// neither written nor removed. A link in its place is never written through: the file it points
// to stays as it was, the link is replaced by the history file.
TEST_F(History, RewriteOnlyWhatChangedAndNeverThroughALink) {
    // LF line ends and a byte that is no CP932 text: read and shut down, nothing is written.
    const std::string own = "/a/x.kzm\n/a/\xa0\xff.kzm\n";
    writeRaw(own);
    const auto before = fs::last_write_time(file());
    RirekiYomikomi(h, dir, msg);
    ASSERT_EQ(h.YomikomiRirekiSu, 2);
    RirekiKosin(h, "/a/x.kzm");  // read again: it was at the front already
    ASSERT_TRUE(RirekiKakikomi(h, dir));
    EXPECT_EQ(readRaw(), own);
    EXPECT_EQ(fs::last_write_time(file()), before);
    // A new entry rewrites it, keeping the others as they were.
    RirekiKosin(h, "/a/y.kzm");
    ASSERT_TRUE(RirekiKakikomi(h, dir));
    EXPECT_EQ(readRaw(), "/a/y.kzm\r\n/a/x.kzm\r\n" + rirekiGyo("/a/\xa0\xff.kzm") + "\r\n");

    // Things not ours in its place, with an empty history: left where they are.
    for (const char* what : {"FIFO", "folder"}) {
        fs::remove(file());
        if (what[0] == 'F') ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
        else fs::create_directory(file());
        h = ReadHistory{};
        RirekiYomikomi(h, dir, msg);
        RirekiKakikomi(h, dir);
        EXPECT_NE(fs::symlink_status(file()).type(), fs::file_type::not_found) << what;
        fs::remove(file());
    }

    // A link to a file of the user's, of a history's form.
    const fs::path users = dir / "notes.txt";
    const std::string notes = "/a/one.kzm\n/a/two.kzm\n";
    { std::ofstream(users, std::ios::binary) << notes; }
    fs::create_symlink(users, file());
    h = ReadHistory{};
    RirekiYomikomi(h, dir, msg);
    ASSERT_TRUE(RirekiKakikomi(h, dir));
    EXPECT_TRUE(fs::is_symlink(file()));  // nothing changed: nothing done
    RirekiKosin(h, "/a/three.kzm");
    ASSERT_TRUE(RirekiKakikomi(h, dir));
    std::ifstream in(users, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), notes);
    EXPECT_FALSE(fs::is_symlink(file()));
    EXPECT_EQ(readRaw(), "/a/three.kzm\r\n/a/one.kzm\r\n/a/two.kzm\r\n");
    // Emptied, the history removes the file, not a file a link would lead to.
    fs::remove(file());
    fs::create_symlink(users, file());
    RirekiYomikomi(h, dir, msg);
    RirekiZenSakujo(h, dir);
    EXPECT_EQ(fs::symlink_status(file()).type(), fs::file_type::not_found);
    EXPECT_TRUE(fs::exists(users));
}

// A name with a NUL is no file name: "/a.kzm\0/etc/passwd.kzm" would show one file and open
// another. Its line is dropped at the read (the others keep their order) and gone from the file
// at the next rewrite; such a path never enters the history.
TEST_F(History, ALineWithANulIsDropped) {
    const std::string nul = std::string("/home/u/a.kzm") + '\0' + "/etc/passwd.kzm";
    // As it stands, and in the line form of a name CP932 cannot hold.
    for (const std::string& line : {nul, rirekiGyo(std::string("/home/u/Café.kzm") + '\0' + "x.kzm")}) {
        SCOPED_TRACE(line.size());
        h = ReadHistory{};
        msg.clear();
        writeRaw("/home/u/b.kzm\r\n" + line + "\r\n/home/u/c.kzm\r\n");
        RirekiYomikomi(h, dir, msg);
        EXPECT_EQ(msg.count(), 0u);
        EXPECT_EQ(entries(), (std::vector<std::string>{"/home/u/b.kzm", "/home/u/c.kzm"}));
        ASSERT_TRUE(RirekiKakikomi(h, dir));
        EXPECT_EQ(readRaw(), "/home/u/b.kzm\r\n/home/u/c.kzm\r\n");
    }
    RirekiKosin(h, nul);
    EXPECT_EQ(entries(), (std::vector<std::string>{"/home/u/b.kzm", "/home/u/c.kzm"}));
}

// The history is never written larger than the start-up reads: a file of the bound holding a path
// of about 1 MiB is read, and with the next file at the front its rewrite fails, leaving the file
// as it was (read again whole at the next start) instead of one the next start deletes.
TEST_F(History, ARewriteTheNextStartWouldRefuseIsNotWritten) {
    const std::string longPath = "/" + std::string(fileio::kUserFileMaxBytes - 3, 'a');
    writeRaw(longPath + "\r\n");
    ASSERT_EQ(fs::file_size(file()), fileio::kUserFileMaxBytes);
    RirekiYomikomi(h, dir, msg);
    ASSERT_EQ(entries(), std::vector<std::string>{longPath});
    RirekiKosin(h, "/home/u/new.kzm");
    EXPECT_FALSE(RirekiKakikomi(h, dir));
    EXPECT_EQ(fs::file_size(file()), fileio::kUserFileMaxBytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    ReadHistory next;
    RirekiYomikomi(next, dir, msg);
    EXPECT_EQ(msg.count(), 0u);
    EXPECT_EQ(next.entries(), std::vector<std::string>{longPath});
    // One that fits is written.
    RirekiKosin(h, "/home/u/new.kzm");
    h.YomikomiRireki[1].resize(1000);
    EXPECT_TRUE(RirekiKakikomi(h, dir));
}

}  // namespace

