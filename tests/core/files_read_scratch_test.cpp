// A reader given memory kept from read to read (ReadScratch), and an open project made new again
// in its own memory (copyWithNewTables into it), as the fuzz targets read input after input: every
// read must give what a read into a new project with new memory gives, whatever the reads before
// it left there (files of every size, refused ones, one refused half-way through its entity table).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/messages.h"
#include "files/back_store.h"
#include "files/data_file.h"
#include "files/kyu_keisiki.h"
#include "files_data_file_fixture.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {
namespace {

namespace fs = std::filesystem;
const fs::path kData = fs::path(KENMORA_TEST_DATA_DIR);

struct Outcome {
    bool read = false;
    std::vector<std::pair<std::string, std::string>> messages;
    std::string saved, store;
    Project p;
};

std::string bytesOf(const fs::path& path) {
    const auto b = kzm::readFileBytes(path.string());
    return b ? *b : std::string();
}

// Every large table, the saved file and the underlay store of two projects.
void expectSame(Project& a, Project& b, const std::string& what) {
    EXPECT_TRUE(a.ZumenData == b.ZumenData) << what;
    EXPECT_TRUE(a.TorisinData == b.TorisinData) << what;
    EXPECT_TRUE(a.NanameTorisinData == b.NanameTorisinData) << what;
    EXPECT_TRUE(a.MensekiList1 == b.MensekiList1) << what;
    EXPECT_TRUE(a.MensekiList2 == b.MensekiList2) << what;
    EXPECT_TRUE(a.MensekiList3 == b.MensekiList3) << what;
    EXPECT_TRUE(a.KabeSiyoData == b.KabeSiyoData) << what;
    for (std::size_t s = 0; s < a.BackData.size(); ++s) {
        EXPECT_TRUE(a.BackData[s] == b.BackData[s]) << what;
        EXPECT_EQ(a.BackData[s].written(), b.BackData[s].written()) << what;
    }
    EXPECT_TRUE(a.NchiGrid1 == b.NchiGrid1 && a.KanamonoGrid2 == b.KanamonoGrid2 &&
                a.SetugoSiyoGrid2 == b.SetugoSiyoGrid2)
        << what;
    EXPECT_EQ(a.DataFileMei, b.DataFileMei) << what;
    EXPECT_EQ(a.NyuryokuKanoChk, b.NyuryokuKanoChk) << what;
    EXPECT_EQ(a.ZumenDataSu, b.ZumenDataSu) << what;
    // What the survey pages' clicks of a read leave: the controls' states and the values and
    // captions the options derive (worked out on a copy the scratch keeps from read to read).
    EXPECT_TRUE(a.survey == b.survey) << what;
    EXPECT_TRUE(a.Label3 == b.Label3) << what;
    EXPECT_TRUE(a.Label8 == b.Label8) << what;
    EXPECT_EQ(a.JuryoKeisu1, b.JuryoKeisu1) << what;
    EXPECT_EQ(a.JuryoKeisu2, b.JuryoKeisu2) << what;
    const SetteiData settei;
    EXPECT_EQ(HozonDataBytes(a, settei), HozonDataBytes(b, settei)) << what;
    EXPECT_EQ(BackStoreBytes(a), BackStoreBytes(b)) << what;
}

TEST(ReadScratch, ReadsIntoUsedMemoryAsIntoNew) {
    struct Input {
        std::string name;  // the kind goes by its ending
        std::string bytes;
    };
    const std::string full = bytesOf(kData / "kzm/seeds/full.kzm");
    // Among them files refused at the entity table (an infinite wall: the cells before it are
    // already written then) and in the middle of the walk (cut).
    std::vector<Input> inputs = {
        {"full.kzm", full},
        {"small.kzm", bytesOf(kData / "kzm/seeds/small.kzm")},
        {"nan.kzm", bytesOf(kData / "kzm/seeds/refused_nan_factor.kzm")},
        {"house2.kzm", bytesOf(kData / "kzm/house2.kzm")},
        {"infinite.kzm", bytesOf(kData / "kzm/seeds/refused_infinite_wall.kzm")},
        {"cut.kzm", full.substr(0, full.size() / 2)},
        // Files whose survey options differ from those of the file before (the pages' clicks of a
        // read run on a copy kept in the scratch).
        {"diaphragm.kzm", bytesOf(kData / "kzm/diaphragm.kzm")},
        {"house.kzm", bytesOf(kData / "kzm/house.kzm")},
        {"siyo_list.kzm", bytesOf(kData / "kzm/siyo_list.kzm")},
        {"precise.kzm", bytesOf(kData / "kzm/seeds/precise.kzm")},
        {"older.kzw", bytesOf(kData / "kzm/older.kzw")},
        {"brisolde.kzw", bytesOf(kData / "kzm/brisolde.kzw")},
        {"empty.kzm", ""},
        {"small.kzm", bytesOf(kData / "kzm/seeds/small.kzm")},
    };
    for (const Input& in : inputs) ASSERT_FALSE(in.name != "empty.kzm" && in.bytes.empty()) << in.name;

    const SetteiData settei;
    Project made = dftest::shinki();
    Project open = made;
    ReadScratch scratch;
    int refused = 0;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const Input& in = inputs[i];
        const bool zendai = in.name.ends_with(".kzw");
        auto readOnce = [&](Project& p, ReadScratch* s) {
            ScriptedMessages msg;
            YomikomiOptions opt;
            opt.zendai = zendai;
            opt.scratch = s;
            const bool ok = DataFileYomikomiBytes(p, in.bytes, in.name, settei, msg, opt);
            std::vector<std::pair<std::string, std::string>> shown;
            for (const MessageRequest& r : msg.shown()) shown.emplace_back(r.title, r.text);
            return std::make_pair(ok, shown);
        };
        Project fresh = made;
        const auto want = readOnce(fresh, nullptr);
        copyWithNewTables(made, open);
        const auto got = readOnce(open, &scratch);
        const std::string what = std::to_string(i) + " " + in.name;
        EXPECT_EQ(want.first, got.first) << what;
        EXPECT_EQ(want.second, got.second) << what;
        expectSame(fresh, open, what);
        if (!got.first) ++refused;
    }
    EXPECT_EQ(refused, 4);
}

TEST(ReadScratch, ImportsOlderPlansIntoUsedMemoryAsIntoNew) {
    const SetteiData settei;
    Project made = dftest::shinki();
    Project open = made;
    ReadScratch scratch;
    // A data file read into the same memory between the imports leaves its rows there.
    const std::string full = bytesOf(kData / "kzm/seeds/full.kzm");
    int read = 0;
    for (const char* name : {"older.pxb", "bad_rows.pxb", "older.kzs", "bad_storey.pxb", "older.pxb", "older.kzs"}) {
        {
            copyWithNewTables(made, open);
            DefaultAnswers quiet;
            YomikomiOptions opt;
            opt.scratch = &scratch;
            ASSERT_TRUE(DataFileYomikomiBytes(open, full, "full.kzm", settei, quiet, opt));
        }
        const std::string path = (kData / "kzm" / name).string();
        auto importOnce = [&](Project& p, ReadScratch* s) {
            ScriptedMessages msg;
            const bool ok = KyuKeisikiYomikomi(p, path, false, settei, msg, s);
            std::vector<std::string> shown;
            for (const MessageRequest& r : msg.shown()) shown.push_back(r.text);
            return std::make_pair(ok, shown);
        };
        Project fresh = made;
        const auto want = importOnce(fresh, nullptr);
        copyWithNewTables(made, open);
        const auto got = importOnce(open, &scratch);
        EXPECT_EQ(want, got) << name;
        expectSame(fresh, open, name);
        read += got.first;
    }
    EXPECT_EQ(read, 4);
}

}  // namespace
}  // namespace kenmora
