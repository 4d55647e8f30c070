// A developer's run of hostile values over the test data files: every slot the reader takes (each
// survey switch and box, each field of the wall specification rows the walls use, each result
// caption, each slot of the report sheet (in the file that fills it), the designer block, every
// column of the first row of each kind the entity table holds, each field of the axis tables) gets
// each kind of value no window makes. Each variant must read with its value corrected and told, or
// be refused with a named reason; a variant read without a word is recalculated as the board's first
// redraw does (the normalisation on) and compared with the file as it is: one whose scores, required
// or held strengths changed is listed by its slot family, and must be one of the families whose
// values a window makes (kLegitimate, each with its reason). Run on demand:
//   KENMORA_HOSTILE=1 build/tests/core_tests --gtest_filter='HostileRun.*'
// KENMORA_HOSTILE_SHARD=k/n runs every n-th slot family from the k-th (0-based), for runs side by
// side; KENMORA_HOSTILE_OUT=dir also writes the variants read silently into another result there.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "base/messages.h"
#include "calc/saikeisan.h"
#include "calc/survey_env.h"
#include "files/data_file.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "model/slot_map.h"
#include "survey/hanei.h"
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
        {"text abc", Cell::str("abc")},
        {"empty text", Cell::str("")},
        {"zero", Cell::integer(0)},
        {"-0.5", Cell::dbl(-0.5)},
        {"0.6", Cell::dbl(0.6)},
        {"Boolean True", Cell::boolean(true)},
    };
}

// What a recalculation shows of a project: the captions of the result tables and the required and
// held strengths of every storey.
std::string kekka(Project& q) {
    DefaultAnswers quiet;
    SurveyEnv env{q, SetteiData{}, quiet, {}};
    KeisanHooksSettei(env.hooks);
    q.SeiriKanoChk = true;  // as the board's first redraw allows
    // Only what the recalculation writes: a caption of a table it leaves (the other method's) is
    // the file's, read as its cell shows it.
    for (int i = 0; i < q.Label7.size(); ++i) q.Label7.setText(i, "");
    for (int i = 0; i < q.Label8.size(); ++i) q.Label8.setText(i, "");
    ZenSaiKeisan(env);
    std::string s;
    for (int i = 0; i < q.Label7.size(); ++i) s += q.Label7.text(i) + "|";
    for (int i = 0; i < q.Label8.size(); ++i) s += q.Label8.text(i) + "|";
    for (int k = 1; k <= 3; ++k)
        s += vb::CStr(q.HituyoTairyoku[std::size_t(k)]) + "," + vb::CStr(q.HoyuTairyokuX[std::size_t(k)]) + "," +
             vb::CStr(q.HoyuTairyokuY[std::size_t(k)]) + ";";
    return s;
}

// One slot a family of values stands for: its name, and where it is held.
struct Family {
    std::string name;
    Field f;
    int a, b;
};

std::vector<Family> familiesOf(HozonRecords& base, bool hokokusyo) {
    std::vector<Family> v;
    std::set<std::string> seen;
    auto add = [&](const std::string& name, Field f, int a, int b) {
        if (seen.insert(name).second) v.push_back({name, f, a, b});
    };
    // The entity table: every column of the first row of each kind in use.
    const int n = int(dftest::slotOf(base, Field::ZumenDataSu).num());
    for (int row = 1; row <= std::min(n, kZumenMax); ++row) {
        const int k = dftest::slotOf(base, Field::ZumenData, col::ZumenSyubetu, row).toInt();
        if (k == 0) continue;
        for (int c = 0; c < kZumenFields; ++c)
            add("ZumenData kind " + std::to_string(k) + " column " + std::to_string(c), Field::ZumenData, c, row);
    }
    // The wall specification rows the walls use, every field.
    std::set<int> siyo;
    for (int row = 1; row <= std::min(n, kZumenMax); ++row)
        if (dftest::slotOf(base, Field::ZumenData, col::ZumenSyubetu, row).toInt() == kind::TairyokuKabe)
            siyo.insert(dftest::slotOf(base, Field::ZumenData, col::ZumenNo, row).toInt() - 1);
    for (const kzm::SlotEntry& e : kzm::slotMap()) {
        const Field f = e.ref.field;
        if (f == Field::ZumenData) continue;
        if (f == Field::KabeSiyoData) {
            if (siyo.count(e.ref.b)) add(kzm::fieldName(e.ref), f, e.ref.a, e.ref.b);
            continue;
        }
        if (f == Field::HokokusyoData && !hokokusyo && e.ref.a != 0) continue;
        // The tables of two indices by their column (the axis lines: the first row of each).
        const bool gyoBetu = f == Field::TorisinData || f == Field::NanameTorisinData;
        const kzm::FieldRef ref{f, e.ref.a, gyoBetu ? int16_t(0) : e.ref.b};
        add(kzm::fieldName(ref), f, e.ref.a, gyoBetu ? 1 : e.ref.b);
    }
    return v;
}

// The silent families whose values a window makes (a value of a number box within its range, a
// text a text box takes, a plan's point), with the reason: a variant of one of them read without a
// word into another result is a house a window could have drawn.
struct Legitimate {
    const char* family;  // a regular expression over the family's name
    const char* kinds;   // a regular expression over the kind's name
    const char* why;
};
const char* const kKazu = "^(code 99|fraction 2.5|negative count -1|zero|-0.5|0.6|Boolean True|empty text)$";
const Legitimate kLegitimate[] = {
    {"Chk$|Hoho$|^Option1[2489]\\(|^L1HasiraSitei$|^Menu_torisin_nini$|^SetugoSiyoHyojiChu$|^KaisyuKabeHyojiChu$",
     "^Boolean True$", "a switch or an option chosen, as the window writes it"},
    {"^Check3\\(", "^zero$", "a box left unticked"},
    // A number cell holding a Boolean or an empty text reads as its number form, -1 or 0: a value
    // its box or the board makes.
    {"^ZumenData kind \\d+ column [1-4]$", kKazu, "a plan point, as the board places one"},
    {"^ZumenData kind 2 column 11$", kKazu, "a rotation within the angle box"},
    {"^ZumenData kind 4 column (16|18|35|36)$", kKazu, "a wall's joint class (0: the page's), deterioration and face "
                                                       "heights within their boxes"},
    {"^ZumenData kind 201 column 14$", kKazu, "a damper's strength within its box"},
    {"^ZumenData kind 200 column 10$", "^(zero|empty text)$", "the damper tool's first placement"},
    {"^KabeSiyoData\\([0-2], ", ".", "an element's name: a text its box takes"},
    {"^KabeSiyoData\\(([3-9]|1[0-1]|1[356]), ", kKazu, "a value within the correction panel's box"},
    {"^(Text3|Text5)\\(", kKazu, "a damper's value within its box"},
    {"^(YukaKajuData\\(\\d+\\)|KajuNyuryoku\\d)$", kKazu, "a value of the load panel within its box"},
};

// The reason a window makes the value, or nullptr.
const char* legitimate(const std::string& family, const std::string& kind) {
    for (const Legitimate& l : kLegitimate)
        if (std::regex_search(family, std::regex(l.family)) && std::regex_search(kind, std::regex(l.kinds))) return l.why;
    return nullptr;
}

TEST(HostileRun, EveryFamilyEveryKind) {
    if (!std::getenv("KENMORA_HOSTILE")) GTEST_SKIP() << "set KENMORA_HOSTILE=1 to run";
    const char* out = std::getenv("KENMORA_HOSTILE_OUT");
    int shard = 0, shards = 1;
    if (const char* s = std::getenv("KENMORA_HOSTILE_SHARD")) {
        ASSERT_EQ(std::sscanf(s, "%d/%d", &shard, &shards), 2) << s;
    }
    const std::vector<std::string> files = {"kzm/house.kzm",        "kzm/diaphragm.kzm",   "kzm/report_sheet.kzm",
                                            "kzm/house2.kzm",       "joints/frames.kzm",   "board/every.kzm",
                                            "board/every_seimitu.kzm", "kzm/house_yonbun.kzm", "kzm/house2_dento.kzm"};
    const std::vector<HostileKind> kinds = hostileKinds();
    int variants = 0, told = 0, refused = 0, unchanged = 0, changed = 0, familyCount = 0;
    std::map<std::string, std::set<std::string>> silent;   // family -> kinds read silently into another result
    std::map<std::string, std::set<std::string>> kyohi;    // refusals without a reason
    int index = 0;
    for (const std::string& f : files) {
        const auto bytes = kzm::readFileBytes(std::string(KENMORA_TEST_DATA_DIR) + "/" + f);
        ASSERT_TRUE(bytes) << f;
        const std::vector<kzm::Record> recs = kzm::decodeRecords(*bytes, 2);
        HozonRecords base;
        base.header = recs[0];
        base.body = recs[1];
        std::string moto;
        {
            Project q = shinki();
            DefaultAnswers quiet;
            ASSERT_TRUE(DataFileYomikomiBytes(q, *bytes, "h.kzm", SetteiData{}, quiet)) << f;
            moto = kekka(q);
        }
        for (const Family& fam : familiesOf(base, f == "kzm/report_sheet.kzm")) {
            if (index++ % shards != shard) continue;
            ++familyCount;
            for (const HostileKind& a : kinds) {
                HozonRecords r = base;
                dftest::slotOf(r, fam.f, fam.a, fam.b) = a.value;
                ++variants;
                Project q = shinki();
                ScriptedMessages msg;
                YomikomiOptions opt;
                std::string riyu;
                opt.riyu = &riyu;
                const bool read = DataFileYomikomiBytes(q, encode(r), "h.kzm", SetteiData{}, msg, opt);
                if (!read) {
                    ++refused;
                    if (riyu.empty()) kyohi[fam.name].insert(a.name);
                    continue;
                }
                bool notice = false;
                for (const MessageRequest& m : msg.shown())
                    notice = notice || m.text.rfind("読込ファイルの次の値は", 0) == 0 || m.text.rfind("読込ファイルの１間寸法", 0) == 0 ||
                             m.text.rfind("選択されている階数より、上部にＤＡＴＡが存在します。", 0) == 0 ||
                             m.text.rfind("読込ファイルの中で、診断方法が、不明となっています。", 0) == 0;
                if (notice) {
                    ++told;
                    continue;
                }
                if (kekka(q) == moto) {
                    ++unchanged;
                    continue;
                }
                ++changed;
                silent[f + ": " + fam.name].insert(a.name);
                if (out) {
                    std::filesystem::create_directories(out);
                    std::ofstream(std::string(out) + "/" + std::to_string(variants) + ".kzm", std::ios::binary) << encode(r);
                }
            }
        }
    }
    std::printf("hostile run: %d variants over %zu kinds of value in %d slot families of %zu files: %d told, %d "
                "refused, %d read without a notice into the same result, %d into another\n",
                variants, kinds.size(), familyCount, files.size(), told, refused, unchanged, changed);
    for (const auto& [fam, k] : silent) {
        std::string list;
        for (const std::string& s : k) list += (list.empty() ? "" : ", ") + s;
        const std::string family = fam.substr(fam.find(": ") + 2);
        const char* why = nullptr;
        bool all = true;
        for (const std::string& s : k) {
            const char* w = legitimate(family, s);
            all = all && w;
            why = why ? why : w;
            EXPECT_TRUE(w) << fam << ": " << s;
        }
        std::printf("  %s: %s: %s%s%s\n", all ? "window's" : "SILENT", fam.c_str(), list.c_str(), all ? " — " : "",
                    all ? why : "");
    }
    for (const auto& [fam, k] : kyohi) ADD_FAILURE() << "refused without a reason: " << fam;
}

// The issue's examples as files, for a look at what the windows and the printed report show of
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
