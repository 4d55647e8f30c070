// The seed files of the reader's fuzz target (tests/data/kzm/seeds): each reads and reads back to
// the same bytes, except the "refused_" ones, which the reader refuses; mutated forms of them never
// crash the reader and, when refused, leave the open project alone. With KENMORA_WRITE_SEEDS=1 in the environment the seeds are written afresh from
// the test projects.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "files/data_file.h"
#include "model/plan_services.h"
#include "model/slot_map.h"
#include "files_data_file_fixture.h"

namespace kenmora {
namespace {

namespace fs = std::filesystem;
using dftest::fileBytes;
using dftest::readBack;
using dftest::shinki;

const fs::path kSeeds = fs::path(KENMORA_TEST_DATA_DIR) / "kzm" / "seeds";

std::vector<std::pair<std::string, Project>> seedProjects() {
    std::vector<std::pair<std::string, Project>> v;
    {
        Project p = shinki();
        p.KaisuNO = 1;
        p.ZumenDataSu = 12;
        for (int r = 1; r <= 12; ++r) {
            const int k = r <= 4 ? kind::SikakuYuka : r <= 8 ? kind::TairyokuKabe : r <= 11 ? kind::SankakuYuka : kind::Tantyu;
            p.ZumenData(0, r) = Cell::integer(int16_t(k));
            p.ZumenData(1, r) = Cell::dbl(910.0 * (r % 4));
            p.ZumenData(2, r) = Cell::dbl(0);
            p.ZumenData(3, r) = Cell::dbl(910.0 * (r % 4 + 1));
            p.ZumenData(4, r) = Cell::dbl(0);
            // A floor's edges share its storey and number; the other rows vary.
            const bool yuka = k == kind::SikakuYuka || k == kind::SankakuYuka;
            p.ZumenData(8, r) = Cell::integer(int16_t(yuka ? 1 : 1 + r % 2));
            p.ZumenData(9, r) = Cell::integer(int16_t(yuka ? 1 : 1 + r % 3));
        }
        p.KabeSiyoData(1, 0) = Cell::str("筋かい 45*90 ");
        p.KabeSiyoData(6, 0) = Cell::dbl(2.4);
        p.KabeSiyoData(16, 0) = Cell::dbl(2);
        v.emplace_back("small.kzm", std::move(p));
    }
    v.emplace_back("full.kzm", dftest::zenSlotProject());
    {
        Project p = dftest::zenSlotProject();
        p.SindanHohoNO = 2;
        p.HituyoTairyokuHohoNO = 1;
        p.KaisuNO = 2;
        v.emplace_back("precise.kzm", std::move(p));
    }
    return v;
}

std::string readAll(const fs::path& p) {
    auto b = kzm::readFileBytes(p);
    return b ? *b : std::string();
}

TEST(DataFileSeeds, ReadAndReadBackToTheSameBytes) {
    const char* write = std::getenv("KENMORA_WRITE_SEEDS");
    if (write && std::string(write) == "1") {
        fs::create_directories(kSeeds);
        for (auto& [name, p] : seedProjects()) {
            // A seed is what the program saves after opening: the reader's repairs and the wall
            // directions the open sets are in it.
            Project q = readBack(fileBytes(p)).second;
            KabeHokoSettei(q);
            const std::string bytes = fileBytes(q);
            std::ofstream(kSeeds / name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        }
        // Files a reader must refuse: numbers that are no finite numbers, in a wall's ends and
        // in a factor.
        const double inf = std::numeric_limits<double>::infinity();
        const std::pair<const char*, std::vector<std::pair<kzm::Field, Cell>>> refused[] = {
            {"refused_infinite_wall.kzm", {{kzm::Field::ZumenData, Cell::dbl(inf)}}},
            {"refused_nan_factor.kzm", {{kzm::Field::KaiHokoKeisu, Cell::dbl(std::nan(""))}}},
        };
        for (const auto& [name, slots] : refused) {
            HozonRecords r = HozonDataSakusei(seedProjects()[0].second, SetteiData{});
            for (const auto& [f, v] : slots) {
                if (f == kzm::Field::ZumenData) {
                    dftest::slotOf(r, f, 3, 5) = v;
                    dftest::slotOf(r, f, 1, 6) = Cell::dbl(-inf);
                } else {
                    dftest::slotOf(r, f, 2, 0) = v;
                }
            }
            const std::string bytes = dftest::encode(r);
            std::ofstream(kSeeds / name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        }
    }
    int n = 0, refused = 0;
    for (const auto& e : fs::directory_iterator(kSeeds)) {
        ++n;
        const std::string bytes = readAll(e.path());
        auto [ok, p] = readBack(bytes);
        if (e.path().filename().string().rfind("refused_", 0) == 0) {
            ++refused;
            EXPECT_FALSE(ok) << e.path();
            continue;
        }
        ASSERT_TRUE(ok) << e.path();
        EXPECT_TRUE(fileBytes(p) == bytes) << e.path();
    }
    EXPECT_GE(n, 5);
    EXPECT_GE(refused, 2);
}

// Byte and slot mutations of the seeds: the reader either reads the file or refuses it cleanly.
TEST(DataFileSeeds, MutatedSeedsNeverCrashTheReader) {
    std::mt19937 rnd(20240611);
    const std::vector<Cell> odd = {Cell::null(),           Cell::integer(-32768),  Cell::integer(32767),
                                   Cell::longInt(-70000), Cell::dbl(1e300),       Cell::dbl(-0.5),
                                   Cell::dbl(std::nan("")), Cell::str("壱"),       Cell::str(""),
                                   Cell::boolean(true),   Cell::byte(255),         Cell::currency(-1)};
    const auto& map = kzm::slotMap();
    Project open = shinki();
    open.DataFileMei = "open.kzm";
    const std::string openBytes = fileBytes(open);
    for (const auto& e : fs::directory_iterator(kSeeds)) {
        const std::string seed = readAll(e.path());
        const auto recs = kzm::decodeRecords(seed, 2);
        for (int k = 0; k < 12; ++k) {
            std::string file;
            if (k % 3 == 0) {
                file = seed;
                for (int j = 0; j < 8; ++j) file[rnd() % file.size()] = char(rnd());
            } else {
                HozonRecords r{recs[0], recs[1]};
                for (int j = 0; j < 20; ++j) {
                    const kzm::SlotEntry& s = map[rnd() % map.size()];
                    (s.rec == kzm::Rec::Header ? r.header : r.body)[std::size_t(s.slot)] = odd[rnd() % odd.size()];
                }
                file = dftest::encode(r);
            }
            Project p = open;
            DefaultAnswers quiet;
            if (!DataFileYomikomiBytes(p, file, "m.kzm", SetteiData{}, quiet)) {
                EXPECT_TRUE(fileBytes(p) == openBytes);
                continue;
            }
            // What was read can be saved.
            EXPECT_NO_THROW(fileBytes(p));
        }
    }
}

}  // namespace
}  // namespace kenmora
