#include <gtest/gtest.h>

#include "model/kzm_codec.h"
#include "files/kzm_dump.h"

using namespace kenmora::kzm;

namespace {
const std::string kDir = std::string(KENMORA_TEST_DATA_DIR) + "/kzm/";
}

// The sample files are written by a separate script (tests/data/kzm/make_samples.py) straight
// from the file format, and their expected listings are written by hand.
TEST(KzmDump, ListsFilesWrittenByAnotherProgram) {
    struct {
        const char* file;
        std::size_t ignored;
    } cases[] = {{"sample.kzm", 7}, {"sample.kzmw", 0}, {"WorkBack.Dat", 0}};
    for (auto& c : cases) {
        auto bytes = readFileBytes(kDir + c.file);
        auto expected = readFileBytes(kDir + c.file + ".dump");
        ASSERT_TRUE(bytes && expected) << c.file;
        std::size_t ignored = 99;
        EXPECT_EQ(dumpContainer(*bytes, c.file, &ignored), *expected) << c.file;
        EXPECT_EQ(ignored, c.ignored) << c.file;
    }
}

TEST(KzmDump, RequiredRecordsAndBadFiles) {
    EXPECT_EQ(requiredRecords("/home/u/家.KZM"), 2);
    EXPECT_EQ(requiredRecords("a.kzw"), 2);
    EXPECT_EQ(requiredRecords("a.kzmw"), 3);
    EXPECT_EQ(requiredRecords("C:\\prog\\WorkBack.Dat"), 1);
    EXPECT_EQ(requiredRecords("other.bin"), 1);
    auto bad = readFileBytes(kDir + "bad_tag.kzm");
    ASSERT_TRUE(bad);
    EXPECT_THROW(dumpContainer(*bad, "bad_tag.kzm"), WrongFormat);
    auto two = readFileBytes(kDir + "sample.kzm");
    // Two records are not enough for a collapse-analysis file.
    EXPECT_THROW(dumpContainer(two->substr(0, two->size() - 7), "x.kzmw"), WrongFormat);
    const std::string lines = dumpContainer(std::string("\x08\x00\x03\x00" "a\rb", 7) + std::string(2 * 36000, '\0'),
                                            "t.bin");
    EXPECT_EQ(lines, "H0\t8\ta\\rb\n");
}

// Whether the program refuses a file, as its reader of a file of that name reads it: the data files
// by their open sequence, the underlay store by its reader; a collapse export is never read.
TEST(KzmDump, TheProgramsRefusalOfAFile) {
    const std::pair<const char*, bool> cases[] = {
        {"house.kzm", false},    {"older.kzw", false}, {"older.pxb", false},    {"older.kzs", false},
        {"WorkBack.Dat", false}, {"house2.kzmw", false}, {"sample.kzmw", false},
        {"sample.kzm", true},    // a Null among its values
        {"bad_storey.pxb", true}, {"bad_rows.pxb", true}, {"bad_tag.kzm", true}};
    for (const auto& [file, refused] : cases) {
        const std::string riyu = yomikomiKyohiRiyu(kDir + file);
        EXPECT_EQ(!riyu.empty(), refused) << file << ": " << riyu;
        if (refused) {
            EXPECT_EQ(riyu.rfind("読込ファイルの形式が違います。", 0), 0u) << file << ": " << riyu;
        }
    }
}
