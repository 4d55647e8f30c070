// The open sequence every caller runs and the one file-kind rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "files/data_file_sosa.h"
#include "files/file_kind.h"
#include "files_data_file_fixture.h"

namespace kenmora {
namespace {

namespace fs = std::filesystem;

TEST(DataFileKind, OneRuleByTheLastFourCharactersWithoutCase) {
    const std::pair<const char*, DataFileKind> cases[] = {
        {"house.kzm", DataFileKind::Kzm},   {"HOUSE.KZM", DataFileKind::Kzm},  {"/a.b/c.Kzm", DataFileKind::Kzm},
        {"old.kzw", DataFileKind::Kzw},     {"old.KZS", DataFileKind::Kzs},    {"old.pXb", DataFileKind::Pxb},
        {"house.kzmw", DataFileKind::None}, {"housekzm", DataFileKind::None},  {"kzm", DataFileKind::None},
        {".kzm", DataFileKind::Kzm},        {"", DataFileKind::None},          {"家.ｋｚｍ", DataFileKind::None},
    };
    for (const auto& [name, kind] : cases) EXPECT_EQ(dataFileKindOf(name), kind) << name;
}

class DataFileOpen : public ::testing::Test {
protected:
    DataFileOpen() {
        dir = fs::temp_directory_path() / ("kenmora_open_" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
    }
    ~DataFileOpen() override { fs::remove_all(dir); }
    std::string put(const std::string& name, const std::string& bytes) const {
        const fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    fs::path dir;
};

// A wall whose ends the file gives in any order gets its direction class from the open, and the
// overlap check runs after every read, also after a refused one.
TEST_F(DataFileOpen, TheReaderThenTheWallDirectionsAndTheOverlapCheck) {
    Project house = dftest::shinki();
    house.ZumenDataSu = 2;
    for (int r = 1; r <= 2; ++r) {
        house.ZumenData(col::ZumenSyubetu, r) = Cell::integer(kind::TairyokuKabe);
        house.ZumenData(col::ZumenKai, r) = Cell::integer(1);
        house.ZumenData(col::ZumenNo, r) = Cell::integer(1);
        house.ZumenData(col::KabeHoko, r) = Cell::integer(0);
    }
    house.ZumenData(col::ZumenX2, 1) = Cell::dbl(910);  // horizontal
    house.ZumenData(col::ZumenY2, 2) = Cell::dbl(910);  // vertical
    const std::string good = put("good.KZM", dftest::fileBytes(house));
    const std::string bad = put("bad.kzm", "not a data file");

    for (const std::string& path : {good, bad}) {
        Project p = dftest::shinki();
        p.DataFileMei = "open.kzm";
        int checks = 0;
        FileSteps steps;
        steps.KabeJufukuChk = [&](Project& q, const SetteiData&, Messages&) {
            ++checks;
            EXPECT_EQ(&q, &p);
        };
        ScriptedMessages msg;
        const bool read = DataFileAkeru(p, path, false, SetteiData{}, msg, steps);
        EXPECT_EQ(read, path == good);
        EXPECT_EQ(checks, 1);
        if (read) {
            EXPECT_EQ(p.DataFileMei, "good.KZM");
            EXPECT_EQ(p.ZumenData.num(col::KabeHoko, 1), 1);
            EXPECT_EQ(p.ZumenData.num(col::KabeHoko, 2), 2);
        } else {
            EXPECT_EQ(p.DataFileMei, "");
            EXPECT_TRUE(dftest::keisikiChigai(msg.last().text)) << msg.last().text;
        }
    }
}

// A predecessor's file goes to its reader, which refuses what is no such file; a name of no data
// kind is refused as well; a reader given by the caller (the window's seam) takes the place of
// the build's.
TEST_F(DataFileOpen, OtherKindsAreRefusedAndTheCallersReaderIsUsed) {
    const std::string old = put("old.kzw", "whatever");
    Project p = dftest::shinki();
    ScriptedMessages msg;
    std::string riyu;
    EXPECT_FALSE(DataFileAkeru(p, old, false, SetteiData{}, msg, {}, {}, &riyu));
    EXPECT_TRUE(dftest::keisikiChigai(msg.last().text)) << msg.last().text;
    EXPECT_EQ(msg.last().title, "注意");
    EXPECT_FALSE(riyu.empty());
    riyu.clear();
    EXPECT_FALSE(DataFileAkeru(p, put("notes.txt", "whatever"), false, SetteiData{}, msg, {}, {}, &riyu));
    // The window names what it refused.
    EXPECT_EQ(msg.last().text, "読込ファイルの形式が違います。\r\n\r\nデータファイルではありません");
    EXPECT_FALSE(riyu.empty());

    std::vector<DataFileKind> asked;
    const DataFileReader reader = [&](DataFileKind k, Project&, const std::string&, bool kido, const SetteiData&,
                                      Messages&) {
        asked.push_back(k);
        EXPECT_TRUE(kido);
        return true;
    };
    EXPECT_TRUE(DataFileAkeru(p, old, true, SetteiData{}, msg, {}, reader));
    EXPECT_EQ(asked, std::vector<DataFileKind>{DataFileKind::Kzw});
}

}  // namespace
}  // namespace kenmora
