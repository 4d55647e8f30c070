// A developer's run of hostile values over the test data files: every slot family the reader takes
// (the survey switches and boxes, the wall specification table, the result captions, the report
// sheet, the designer block, the entity table's columns of every kind a file holds, the axis
// tables) gets each kind of value no window makes. Each variant must read with its value corrected
// and told, or be refused with a named reason; one read silently is listed. Run on demand:
//   KENMORA_HOSTILE=1 build/tests/core_tests --gtest_filter='HostileRun.*'
// (KENMORA_HOSTILE_OUT=dir also writes the silent variants' files there.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/messages.h"
#include "files/data_file.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "model/slot_map.h"
#include "files_data_file_fixture.h"

namespace kenmora {
namespace {

using kzm::Field;
using dftest::encode;
using dftest::shinki;

struct HostileKind {
    const char* name;
    Cell value;
};

std::vector<HostileKind> hostileKinds() {
    const std::string k400 = "1" + std::string(400, '0');
    return {
        {"1e308", Cell::dbl(1e308)},
        {"-1e308", Cell::dbl(-1e308)},
        {"400 digits", Cell::str(k400)},
        {"-400 digits", Cell::str("-" + k400)},
        {"inf", Cell::str("inf")},
        {"nan", Cell::str("nan")},
        {"Infinity", Cell::str("Infinity")},
        {"full-width digits", Cell::str("１２３４５")},
        {"10000 characters", Cell::str(std::string(10000, 'x'))},
        {"code 99", Cell::integer(99)},
        {"negative count -1", Cell::integer(-1)},
        {"fraction 2.5", Cell::dbl(2.5)},
    };
}

std::string hostileFamily(const kzm::SlotEntry& e, const HozonRecords& r) {
    if (e.ref.field != Field::ZumenData) return kzm::fieldName({e.ref.field, 0, 0});
    const Cell& k = (e.rec == kzm::Rec::Header ? r.header : r.body)[std::size_t(e.slot - e.ref.a)];
    return "ZumenData kind " + std::to_string(k.toInt()) + " column " + std::to_string(e.ref.a);
}

TEST(HostileRun, EveryFamilyEveryKind) {
    if (!std::getenv("KENMORA_HOSTILE")) GTEST_SKIP() << "set KENMORA_HOSTILE=1 to run";
    const char* out = std::getenv("KENMORA_HOSTILE_OUT");
    const std::vector<std::string> files = {"kzm/house.kzm", "kzm/diaphragm.kzm", "kzm/report_sheet.kzm",
                                            "kzm/house2.kzm", "joints/frames.kzm", "board/every.kzm"};
    const std::vector<HostileKind> kinds = hostileKinds();
    int variants = 0, told = 0, refused = 0, asHeld = 0;
    std::map<std::string, std::set<std::string>> silent;  // family -> kinds read silently
    std::set<std::string> families;
    for (const std::string& f : files) {
        const auto bytes = kzm::readFileBytes(std::string(KENMORA_TEST_DATA_DIR) + "/" + f);
        ASSERT_TRUE(bytes) << f;
        const std::vector<kzm::Record> recs = kzm::decodeRecords(*bytes, 2);
        HozonRecords base;
        base.header = recs[0];
        base.body = recs[1];
        // One slot of each family the file holds: for the entity table, the first row of each
        // kind, every column.
        std::map<std::string, const kzm::SlotEntry*> pick;
        for (const kzm::SlotEntry& e : kzm::slotMap()) {
            const Cell& held = (e.rec == kzm::Rec::Header ? base.header : base.body)[std::size_t(e.slot)];
            if (e.ref.field == Field::ZumenData) {
                const Cell& k = (e.rec == kzm::Rec::Header ? base.header : base.body)[std::size_t(e.slot - e.ref.a)];
                if (k.toInt() == 0 || e.ref.a == 0 || e.ref.a > 36) continue;
            } else if (held.isEmpty()) {
                continue;
            }
            pick.emplace(hostileFamily(e, base), &e);
        }
        for (const auto& [fam, e] : pick) {
            families.insert(fam);
            for (const HostileKind& a : kinds) {
                HozonRecords r = base;
                Cell& slot = (e->rec == kzm::Rec::Header ? r.header : r.body)[std::size_t(e->slot)];
                const Cell held = slot;
                slot = a.value;
                ++variants;
                Project q = shinki();
                ScriptedMessages msg;
                YomikomiOptions opt;
                std::string riyu;
                opt.riyu = &riyu;
                const bool read = DataFileYomikomiBytes(q, encode(r), "h.kzm", SetteiData{}, msg, opt);
                if (!read) {
                    ++refused;
                    EXPECT_FALSE(riyu.empty()) << fam << " " << a.name;
                    continue;
                }
                bool notice = false;
                for (const MessageRequest& m : msg.shown())
                    notice = notice || m.text.rfind("読込ファイルの次の値は", 0) == 0 || m.text.rfind("読込ファイルの１間寸法", 0) == 0;
                if (notice) {
                    ++told;
                    continue;
                }
                // Read without a word: the value must be one the project holds as held (a text
                // slot) or a value the file's own reading replaces; listed for a look.
                ++asHeld;
                silent[fam].insert(a.name);
                if (out) {
                    std::filesystem::create_directories(out);
                    std::ofstream(std::string(out) + "/" + std::to_string(variants) + ".kzm", std::ios::binary) << encode(r);
                }
                (void)held;
            }
        }
    }
    std::printf("hostile run: %d variants over %zu kinds of value in %zu slot families: %d told, %d refused, %d read "
                "without a notice\n",
                variants, kinds.size(), families.size(), told, refused, asHeld);
    for (const auto& [fam, k] : silent) {
        std::string list;
        for (const std::string& s : k) list += (list.empty() ? "" : ", ") + s;
        std::printf("  silent: %s: %s\n", fam.c_str(), list.c_str());
    }
    EXPECT_GE(variants, 800);
}

// The examples as files, for a look at what the windows and the printed report show of
// them: KENMORA_HOSTILE_OUT=dir build/tests/core_tests --gtest_filter='HostileRun.*'
TEST(HostileRun, WriteTheExamples) {
    const char* out = std::getenv("KENMORA_HOSTILE_OUT");
    if (!out) GTEST_SKIP() << "set KENMORA_HOSTILE_OUT=dir to write them";
    std::filesystem::create_directories(out);
    auto records = [](const std::string& f) {
        const auto bytes = kzm::readFileBytes(std::string(KENMORA_TEST_DATA_DIR) + "/" + f);
        EXPECT_TRUE(bytes) << f;
        const std::vector<kzm::Record> recs = kzm::decodeRecords(*bytes, 2);
        HozonRecords r;
        r.header = recs[0];
        r.body = recs[1];
        return r;
    };
    auto firstOf = [](HozonRecords& r, int k) {
        for (int row = 1; row <= kZumenMax; ++row)
            if (dftest::slotOf(r, Field::ZumenData, col::ZumenSyubetu, row).num() == k) return row;
        return 0;
    };
    auto write = [&](const char* name, const HozonRecords& r) {
        std::ofstream(std::string(out) + "/" + name, std::ios::binary) << encode(r);
    };
    {
        HozonRecords r = records("kzm/house.kzm");
        const int w = firstOf(r, kind::TairyokuKabe);
        dftest::slotOf(r, Field::ZumenData, col::KabeSetugoSiyo, w) = Cell::dbl(1e308);
        dftest::slotOf(r, Field::ZumenData, col::KabeTaka, w) = Cell::dbl(1e308);
        write("joint_height.kzm", r);
    }
    {
        HozonRecords r = records("kzm/diaphragm.kzm");
        const int g = firstOf(r, kind::YukaGousei);
        for (int c : {int(col::ZumenSenHaba), int(col::YukaGouseiMenseki), int(col::YukaGouseiHiutiBairitu)})
            dftest::slotOf(r, Field::ZumenData, c, g) = Cell::dbl(1e308);
        write("region.kzm", r);
    }
    {
        HozonRecords r = records("kzm/report_sheet.kzm");
        dftest::slotOf(r, Field::HokokusyoData, 0) = Cell::dbl(1e308);
        dftest::slotOf(r, Field::HokokusyoData, 17) = Cell::dbl(1e308);
        dftest::slotOf(r, Field::HokokusyoData, 3) = Cell::str(std::string(10000, 'x'));
        write("report_sheet.kzm", r);
    }
    {
        HozonRecords r = records("joints/frames.kzm");
        dftest::slotOf(r, Field::TorisinData, 9, 1) = Cell::dbl(1e308);
        dftest::slotOf(r, Field::TorisinData, 7, 2) = Cell::dbl(1e308);
        write("axes.kzm", r);
    }
}

}  // namespace
}  // namespace kenmora
