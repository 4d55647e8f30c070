// Writing a data file: what is written, and that a failed save keeps the previous file and is
// never counted as saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/file_io.h"
#include "files/data_file.h"
#include "model/kzm_codec.h"
#include "files_data_file_fixture.h"

namespace kenmora {
namespace {

namespace fs = std::filesystem;
using dftest::shinki;

fs::path tempDir() {
    static int n = 0;
    auto d = fs::temp_directory_path() / ("kenmora_hozon_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
    fs::create_directories(d);
    return d;
}

std::string contents(const fs::path& p) {
    auto b = kzm::readFileBytes(p);
    return b ? *b : std::string("<unreadable>");
}

int fileCount(const fs::path& dir) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir)) (void)e, ++n;
    return n;
}

TEST(DataFileHozon, WritesBothRecordsAndReplacesTheOldFile) {
    const fs::path dir = tempDir();
    const fs::path path = dir / "a.kzm";
    std::ofstream(path) << "an older and much longer file than the new one would be, if it were short";
    Project p = shinki();
    p.HenkoAri = p.HenkoChk2 = true;
    ScriptedMessages msg;
    ASSERT_TRUE(DataFileHozon(p, path.string(), SetteiData{}, msg));
    EXPECT_FALSE(p.HenkoAri);
    EXPECT_FALSE(p.HenkoChk2);
    EXPECT_EQ(msg.count(), 0u);
    EXPECT_EQ(fileCount(dir), 1);  // no temporary file left
    const auto recs = kzm::readRecordsFile(path, 2);
    ASSERT_TRUE(recs);
    const kzm::Record& h = (*recs)[0];
    EXPECT_EQ(h[0], Cell::str("KenmoraⅢ"));
    EXPECT_EQ(h[1], Cell::str("Ver 1.42"));
    EXPECT_EQ(h[5], Cell::str("dorvaine_k_s"));
    EXPECT_TRUE(h[6].isString());
    // An empty project still writes every entity row: row 1000 sits in the body.
    EXPECT_EQ((*recs)[1][40 * 300 + 0], Cell::zero());
    fs::remove_all(dir);
}

TEST(DataFileHozon, MethodAndConstructionWithoutAValueAreTakenFromTheOptions) {
    Project p = shinki();
    p.SindanHohoNO = 0;
    p.KohoNO = 7;
    p.survey.Option8[2] = false;
    p.survey.Option8[3] = true;
    p.survey.Option8[4] = false;
    p.survey.Option8[6] = true;
    const HozonRecords r = HozonDataSakusei(p, SetteiData{});
    EXPECT_EQ(r.header[110], Cell::integer(2));
    EXPECT_EQ(r.header[111], Cell::integer(3));
    EXPECT_EQ(p.SindanHohoNO, 2);  // the project keeps the corrected values
    EXPECT_EQ(p.KohoNO, 3);
}

TEST(DataFileHozon, TextTooLongForTheFile) {
    const fs::path dir = tempDir();
    Project p = shinki();
    p.survey.Text1[4] = std::string(70000, 'x');
    p.HenkoAri = true;
    SetteiData settei;
    ScriptedMessages msg;
    // Stopping on a failing step: nothing is written.
    EXPECT_FALSE(DataFileHozon(p, (dir / "a.kzm").string(), settei, msg));
    EXPECT_TRUE(p.HenkoAri);
    EXPECT_EQ(fileCount(dir), 0);
    // Skipping failing steps: the slot stays Empty and the rest is saved.
    settei.FileHozonChk = false;
    ASSERT_TRUE(DataFileHozon(p, (dir / "a.kzm").string(), settei, msg));
    EXPECT_TRUE((*kzm::readRecordsFile(dir / "a.kzm", 2))[0][950].isEmpty());
    fs::remove_all(dir);
}

// The save writes exactly the records HozonDataSakusei fills, a too-long text skipped included.
TEST(DataFileHozon, TheFileHoldsTheRecordsOfTheProject) {
    for (bool skipLong : {false, true}) {
        Project p = dftest::zenSlotProject();
        SetteiData settei;
        if (skipLong) {
            settei.FileHozonChk = false;
            p.survey.Text1[4] = std::string(70000, 'x');
        }
        Project q = p;
        EXPECT_TRUE(HozonDataBytes(p, settei) == dftest::encode(HozonDataSakusei(q, settei))) << skipLong;
    }
}

// The save writes the runs of unnamed slots with one fill and the entity table a row at a time:
// every value type at either end of an entity row and of the named runs around an Empty run, in
// the first and last rows of each record, and texts long enough to outgrow the buffer, give the
// bytes of the records HozonDataSakusei fills.
TEST(DataFileHozon, EveryValueTypeAtTheEdgesOfEmptyRunsAndEntityRows) {
    const Cell kinds[] = {Cell::empty(),          Cell::null(),           Cell::integer(-32768),
                          Cell::integer(32767),   Cell::longInt(-70000),  Cell::single(-1.5f),
                          Cell::dbl(-0.0),        Cell::dbl(1e300),       Cell::currency(-123456789),
                          Cell::date(45000.25),   Cell::str(""),          Cell::str("ASCII text"),
                          Cell::str("和室①ｶﾅ"),   Cell::str("\xF0\x9F\x98\x80 no CP932"), Cell::boolean(true),
                          Cell::boolean(false),   Cell::byte(255)};
    const int rows[] = {1, 2, 699, 700, 701, 999, 1000};
    const int cols[] = {0, 1, 37, 38};
    for (const bool written : {false, true}) {
        for (const Cell& k : kinds) {
            Project p = shinki();
            if (written) p.ZumenData(5, 500) = Cell::dbl(2.5);
            for (int r : rows)
                for (int c : cols) p.ZumenData(c, r) = k;
            p.SekeisyaData.front() = k;  // header slot 20, after a run of Empty
            p.SekeisyaData.back() = k;   // header slot 39, before one
            p.HokokusyoData.front() = k;
            p.HokokusyoData.back() = k;
            const SetteiData settei;
            Project q = p;
            EXPECT_TRUE(HozonDataBytes(p, settei) == dftest::encode(HozonDataSakusei(q, settei)))
                << written << " " << int(k.type()) << " " << k.text();
        }
    }
    // Texts too long for their count in entity cells (skipped, or refusing the save), and texts
    // that together outgrow the buffer a save first makes.
    for (const bool skip : {true, false}) {
        Project p = shinki();
        for (int r = 1; r <= 40; ++r) p.ZumenData(r % kZumenFields, r * 25) = Cell::str(std::string(60000, 'a' + r % 26));
        p.ZumenData(38, 1000) = Cell::str(std::string(40000, 'x') + "漢字");
        p.ZumenData(0, 701) = Cell::str(std::string(70000, 'y'));
        std::string wide;
        for (int i = 0; i < 30000; ++i) wide += "全";
        p.ZumenData(1, 701) = Cell::str(wide);  // 90,000 bytes here, 60,000 once converted: it fits
        SetteiData settei;
        settei.FileHozonChk = !skip;
        Project q = p;
        std::string kept = "an older file";
        if (skip) {
            HozonDataBytes(p, settei, kept);
            EXPECT_TRUE(kept == dftest::encode(HozonDataSakusei(q, settei)));
        } else {
            EXPECT_THROW(HozonDataBytes(p, settei, kept), kzm::EncodeError);
            EXPECT_THROW(HozonDataSakusei(q, settei), kzm::EncodeError);
        }
    }
}

// The encode into a buffer a caller keeps from save to save gives the bytes of a fresh encode,
// whatever the buffer held before: a longer file, a save refused part-way by a text too long.
TEST(DataFileHozon, AKeptBufferHoldsOnlyTheLastFile) {
    Project full = dftest::zenSlotProject();
    Project small = shinki();
    Project tooLong = shinki();
    tooLong.survey.Text1[4] = std::string(70000, 'x');
    const SetteiData settei;
    std::string kept;
    HozonDataBytes(full, settei, kept);
    Project q = small;
    HozonDataBytes(small, settei, kept);
    EXPECT_TRUE(kept == dftest::encode(HozonDataSakusei(q, settei)));
    EXPECT_THROW(HozonDataBytes(tooLong, settei, kept), kzm::EncodeError);
    HozonDataBytes(full, settei, kept);
    q = full;
    EXPECT_TRUE(kept == dftest::encode(HozonDataSakusei(q, settei)));
}

TEST(DataFileHozon, FolderDepthLimit) {
    const fs::path dir = tempDir();
    // The folder of the test plus sub-folders up to ten separators in the path of the file.
    fs::path deep = dir;
    const auto separators = [](const fs::path& p) {
        const std::string s = p.string();
        return int(std::count(s.begin(), s.end(), '/'));
    };
    while (separators(deep / "a.kzm") < 10) deep /= "d";
    ASSERT_EQ(separators(deep / "a.kzm"), 10) << "temporary folder too deep for this test";
    fs::create_directories(deep / "d");
    Project p = shinki();
    ScriptedMessages msg;
    EXPECT_TRUE(DataFileHozon(p, (deep / "a.kzm").string(), SetteiData{}, msg));
    p.HenkoAri = true;
    EXPECT_FALSE(DataFileHozon(p, (deep / "d" / "a.kzm").string(), SetteiData{}, msg));
    ASSERT_EQ(msg.count(), 1u);
    EXPECT_EQ(msg.last().text, "フォルダの階層が深すぎて、保存できません。");
    EXPECT_EQ(msg.last().title, "注意");
    EXPECT_EQ(msg.last().icon, MsgIcon::Warning);
    EXPECT_FALSE(fs::exists(deep / "d" / "a.kzm"));
    EXPECT_TRUE(p.HenkoAri);
    fs::remove_all(dir);
}

// Limits the size of the files this process may write, as a full disk would.
class DiskFull {
public:
    explicit DiskFull(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = old_;
        r.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~DiskFull() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

TEST(DataFileHozon, FailedSaveKeepsTheOldFileAndIsNotCountedAsSaved) {
    const fs::path dir = tempDir();
    const fs::path path = dir / "keep.kzm";
    Project old = shinki();
    old.KaisuNO = 2;
    ScriptedMessages msg;
    ASSERT_TRUE(DataFileHozon(old, path.string(), SetteiData{}, msg));
    const std::string before = contents(path);

    Project p = dftest::zenSlotProject();
    auto attempt = [&](const std::string& target, const char* what) {
        p.HenkoAri = true;
        p.HenkoChk2 = true;
        EXPECT_FALSE(DataFileHozon(p, target, SetteiData{}, msg)) << what;
        EXPECT_TRUE(p.HenkoAri) << what;
        EXPECT_TRUE(p.HenkoChk2) << what;
        EXPECT_EQ(contents(path), before) << what;
        EXPECT_EQ(fileCount(dir), 1) << what;  // no temporary file left behind
    };
    // A disk that fills up while the new file is written.
    {
        DiskFull full(4096);
        attempt(path.string(), "disk full");
    }
    // A save cut at each of its steps before the rename.
    for (fileio::SaveStep cut : {fileio::SaveStep::Write, fileio::SaveStep::Flush, fileio::SaveStep::Rename}) {
        fileio::SaveFaultForTest fault([cut](fileio::SaveStep s) { return s == cut; });
        attempt(path.string(), "cut save");
    }
    // A file nobody may write, whoever runs the program.
    ::chmod(path.c_str(), 0444);
    attempt(path.string(), "read-only file");
    ::chmod(path.c_str(), 0644);
    // A folder that cannot be written to (an administrator writes anyway: then there is no
    // check to make here).
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(dir.c_str(), W_OK) != 0) attempt(path.string(), "read-only folder");
    fs::permissions(dir, fs::perms::owner_all);
    // A folder that is a file.
    attempt((path / "x.kzm").string(), "folder is a file");
    // The target is a folder.
    fs::create_directory(dir / "sub.kzm");
    std::ofstream(dir / "sub.kzm" / "inner") << "x";
    p.HenkoAri = true;
    EXPECT_FALSE(DataFileHozon(p, (dir / "sub.kzm").string(), SetteiData{}, msg));
    EXPECT_TRUE(p.HenkoAri);
    EXPECT_TRUE(fs::is_directory(dir / "sub.kzm"));
    EXPECT_EQ(msg.count(), 0u);  // the caller reports the failure
    // A link is saved through to the file it points to, and stays a link.
    fs::create_symlink("keep.kzm", dir / "link.kzm");
    ASSERT_TRUE(DataFileHozon(p, (dir / "link.kzm").string(), SetteiData{}, msg));
    EXPECT_TRUE(fs::is_symlink(dir / "link.kzm"));
    EXPECT_EQ(contents(path), dftest::fileBytes(p));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace kenmora
