#include "files/kyu_keisiki.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/messages.h"
#include "base/vb.h"
#include "files/data_file.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "model/reset.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

namespace kenmora {
namespace {

namespace fs = std::filesystem;

const std::string kData = KENMORA_TEST_DATA_DIR "/kzm/";

struct Fixture {
    std::unique_ptr<Project> p = std::make_unique<Project>();
    SetteiData s;
    MemorySettingsStore store;
    ScriptedMessages msg;
    Fixture() {
        SinkiSyokika(*p, s, store, msg);
        s.UtinoriKabeTaka = {3, 2.8, 2.7, 2.6};
        msg.clear();
    }
    double at(int c, int r) const { return p->ZumenData.num(c, r); }
};

// The walls of the ".pxb" file (script make_older.py): ends ordered, direction, number and the
// default attributes of specification ①, whatever the record held.
TEST(KyuKeisiki, PxbPlan) {
    Fixture f;
    ASSERT_TRUE(KyuKeisikiYomikomi(*f.p, kData + "older.pxb", false, f.s, f.msg));
    EXPECT_EQ(f.msg.count(), 0u);
    EXPECT_EQ(f.p->KaisuNO, 1);
    EXPECT_TRUE(f.p->survey.Option5[1]);
    EXPECT_EQ(f.p->ModuleSunpo, 1820);
    EXPECT_EQ(f.p->survey.Text11, "1820.0");
    EXPECT_EQ(f.p->ZumenDataSu, 19);
    EXPECT_EQ(f.p->SikakuYukaSu, 1);
    for (int r : {2, 4, 15, 16, 17}) EXPECT_EQ(f.at(col::ZumenSyubetu, r), 0) << r;
    struct Wall {
        int row;
        double x1, y1, x2, y2;
        int hoko, number, storey;
    };
    const Wall walls[] = {{1, 1000, 0, 1000, 3000, 2, 1, 1},
                          {3, 0, 0, 3000, 1000, 3, 2, 1},
                          {5, 0, 0, 1000, 3000, 4, 3, 1},
                          {14, 0, 5000, 3000, 5000, 1, 4, 2}};
    for (const Wall& w : walls) {
        EXPECT_EQ(f.at(col::ZumenX1, w.row), w.x1) << w.row;
        EXPECT_EQ(f.at(col::ZumenY1, w.row), w.y1) << w.row;
        EXPECT_EQ(f.at(col::ZumenX2, w.row), w.x2) << w.row;
        EXPECT_EQ(f.at(col::ZumenY2, w.row), w.y2) << w.row;
        EXPECT_EQ(f.at(col::KabeHoko, w.row), w.hoko) << w.row;
        EXPECT_EQ(f.at(col::KabeBango, w.row), w.number) << w.row;
        // Specification ①, colour 10, no multiplier, no strength, stiffness or brace.
        const std::pair<int, double> defaults[] = {
            {col::ZumenNo, 1},          {col::ZumenIro, 10},          {col::KabeBairitu, 0},
            {col::KabeKijunTairyoku, 0}, {col::KabeKijunGosei, 0},     {col::SujikaiHoko, 0},
            {col::ZumenSenHaba, 2},     {col::KabeSetugoSiyo, 1},     {col::KabeRekka, 1},
            {col::KabeKaiko, 0},        {col::KabeKaikoSyurui, 0},    {col::KabeKisoSiyo, 1},
            {col::KabeTaka, w.storey == 1 ? 2.8 : 2.7}};
        for (const auto& [c, v] : defaults) EXPECT_EQ(f.at(c, w.row), v) << "row " << w.row << " column " << c;
    }
    EXPECT_EQ(f.p->KabeBangoSu, 4);
    // Triangles 3 and 60 become 1 and 2.
    for (int r = 6; r <= 11; ++r) EXPECT_EQ(f.at(col::ZumenNo, r), r <= 8 ? 1 : 2) << r;
    EXPECT_EQ(f.p->SankakuYukaSu, 2);
}

// The ".kzs" layout, by the ending in any case; a short triangle group is no floor.
TEST(KyuKeisiki, KzsPlan) {
    const fs::path upper = fs::temp_directory_path() / "kenmora_OLDER.KZS";
    fs::copy_file(kData + "older.kzs", upper, fs::copy_options::overwrite_existing);
    for (const std::string& path : {kData + "older.kzs", upper.string()}) {
        Fixture f;
        ASSERT_TRUE(KyuKeisikiYomikomi(*f.p, path, false, f.s, f.msg)) << path;
        EXPECT_EQ(f.p->KaisuNO, 2);
        EXPECT_EQ(f.p->ModuleSunpo, 910);
        // The short group is no triangle: it goes, told, as its saved file would read; the whole one
        // is numbered 1.
        EXPECT_EQ(f.at(col::ZumenSyubetu, 1), 0);
        EXPECT_EQ(f.at(col::ZumenSyubetu, 2), 0);
        for (int r = 3; r <= 5; ++r) EXPECT_EQ(f.at(col::ZumenNo, r), 1) << r;
        EXPECT_EQ(f.p->SankakuYukaSu, 1);
        ASSERT_EQ(f.msg.count(), 1u);
        EXPECT_EQ(f.msg.last().text, hoseiMessage({"三角床（１階 1行目）の番号：1 → 削除", "三角床（１階 2行目）の番号：1 → 削除"}));
        EXPECT_EQ(f.at(col::KabeHoko, 6), 2);
        EXPECT_EQ(f.at(col::KabeTaka, 6), 2.6);
    }
    fs::remove(upper);
}

// A file that fails a check is refused whole; the new project stays as it was.
TEST(KyuKeisiki, BadFilesChangeNothing) {
    // A file that is no plan names its reason under the message, as a data file does.
    const std::pair<const char*, const char*> cases[] = {
        {"bad_rows.pxb", "読込ファイルの形式が違います。\r\n\r\n値 ZumenDataSu is no row count: 1200：入力できる範囲にありません"},
        {"bad_storey.pxb", "読込ファイルの形式が違います。\r\n\r\n図面データ 3 行目：階がありません"},
        {"bad_tag.kzm", "読込ファイルの形式が違います。\r\n\r\nファイルの内容が、読めません（"},
        {"missing.pxb", "読込ファイルが、見つかりません。"},
        {".", "読込ファイルを、開くことができません。"},  // the data folder itself
    };
    for (const auto& [name, text] : cases) {
        Fixture f;
        const int before = f.p->ZumenDataSu;
        EXPECT_FALSE(KyuKeisikiYomikomi(*f.p, kData + name, false, f.s, f.msg)) << name;
        ASSERT_EQ(f.msg.count(), 1u) << name;
        EXPECT_EQ(f.msg.last().text.substr(0, std::string(text).size()), text) << name << ": " << f.msg.last().text;
        EXPECT_EQ(f.msg.last().title, "注意");
        EXPECT_EQ(f.p->ZumenDataSu, before);
        EXPECT_EQ(f.at(col::ZumenSyubetu, 1), 0);
        // The command-line file says nothing.
        Fixture g;
        EXPECT_FALSE(KyuKeisikiYomikomi(*g.p, kData + name, true, g.s, g.msg));
        EXPECT_EQ(g.msg.count(), 0u);
    }
}

// The read walks both records whole, checking every tag and length, but decodes only the slots it
// takes: a value of any type in a slot it steps over changes nothing, and a fault anywhere in the
// file refuses it, even at the last value of the second record or in a cut file.
TEST(KyuKeisiki, EveryValueIsCheckedButOnlyThePlanIsTaken) {
    const auto bytes = kzm::readFileBytes(kData + "older.pxb");
    ASSERT_TRUE(bytes);
    std::vector<kzm::Record> records = kzm::decodeRecords(*bytes, 2);
    const fs::path path = fs::temp_directory_path() / ("kenmora_kyu_" + std::to_string(::getpid()) + ".pxb");
    auto read = [&](const std::string& file, Fixture& f) {
        std::ofstream(path, std::ios::binary).write(file.data(), std::streamsize(file.size()));
        return KyuKeisikiYomikomi(*f.p, path.string(), false, f.s, f.msg);
    };
    Fixture plain;
    ASSERT_TRUE(read(*bytes, plain));

    // Values in the slots before, between and after the ones taken, and through the second record.
    std::vector<kzm::Record> steppedOver = records;
    for (const int slot : {0, 21, 23, 179, 20200, 30001, kzm::kRecordSlots - 1}) steppedOver[0][std::size_t(slot)] = Cell::str("木造");
    for (const int slot : {0, 5, 36000}) steppedOver[1][std::size_t(slot)] = Cell::dbl(std::nan(""));
    steppedOver[0][20196] = Cell::null();
    Fixture f;
    ASSERT_TRUE(read(kzm::encodeRecords({&steppedOver[0], &steppedOver[1]}), f));
    EXPECT_TRUE(f.p->ZumenData == plain.p->ZumenData);
    EXPECT_EQ(f.p->ModuleSunpo, plain.p->ModuleSunpo);

    std::string badLast = *bytes;
    const std::size_t lastTag = kzm::encodeRecords({&records[0], &records[1]}).size() - 2;  // an Empty value ends the records
    ASSERT_EQ(badLast.substr(lastTag), std::string(2, '\0'));
    badLast[lastTag] = 9;
    const std::string keisiki = "読込ファイルの形式が違います。\r\n\r\n";
    std::vector<std::pair<std::string, std::string>> bad = {{badLast, keisiki}};
    // Values no plan holds: an end point beyond the plan's bound, refused under the bound's own
    // headline.
    const KyuLayout L = kyuLayoutOf(path.string());
    for (const auto& [slot, v] : std::initializer_list<std::pair<int, Cell>>{
             {L.recordBase + 20 * 1 + col::ZumenX2, Cell::dbl(1e308)},
             {L.recordBase + 20 * 3 + col::ZumenY1, Cell::dbl(-2e9)}}) {
        std::vector<kzm::Record> r = records;
        r[0][std::size_t(slot)] = v;
        bad.emplace_back(kzm::encodeRecords({&r[0], &r[1]}), std::string(kZahyoGendoGai) + "\r\n\r\n");
    }
    std::mt19937 rnd(3);
    for (int i = 0; i < 40; ++i)
        bad.emplace_back(bytes->substr(0, i < 8 ? bytes->size() - 1 - std::size_t(i) : rnd() % bytes->size()), keisiki);
    for (const auto& [file, midasi] : bad) {
        Fixture g;
        EXPECT_FALSE(read(file, g)) << file.size();
        ASSERT_EQ(g.msg.count(), 1u);
        // The message, with the reason named under it.
        EXPECT_EQ(g.msg.last().text.rfind(midasi, 0), 0u) << g.msg.last().text;
        EXPECT_GT(g.msg.last().text.size(), midasi.size());
        EXPECT_EQ(g.p->ZumenDataSu, Fixture().p->ZumenDataSu);
    }

    // A module no plan can use (outside the 100 to 10 000 mm the settings take) reads as the
    // default module 1820, told once; the plan is read. A quarter of 227.5 (910, as the ".kzs"
    // files hold) reads as it is.
    ASSERT_TRUE(L.quarterModule);
    const std::pair<Cell, double> module[] = {{Cell::dbl(0), 1820},      {Cell::dbl(-227.5), 1820},
                                              {Cell::dbl(0.125), 1820},  {Cell::dbl(1e-300), 1820},
                                              {Cell::dbl(1e308), 1820},  {Cell::dbl(std::nan("")), 1820},
                                              {Cell::dbl(227.5), 910},   {Cell::dbl(2.5e7), 1820},
                                              {Cell::dbl(2.5e8), 1820},  {Cell::dbl(2500), 10000},
                                              {Cell::dbl(2500.025), 1820}};
    for (const auto& [v, taken] : module) {
        std::vector<kzm::Record> r = records;
        r[0][std::size_t(L.module)] = v;
        Fixture g;
        EXPECT_TRUE(read(kzm::encodeRecords({&r[0], &r[1]}), g)) << v.text();
        EXPECT_EQ(g.p->ModuleSunpo, taken) << v.text();
        EXPECT_TRUE(g.p->ZumenData == plain.p->ZumenData) << v.text();
        ASSERT_EQ(g.msg.count(), taken == 1820 ? 1u : 0u) << v.text();
        if (taken == 1820) {
            EXPECT_EQ(g.msg.last().text, moduleChigaiMessage());
        }
    }
    fs::remove(path);

    // A ".kzs" file holds the module itself.
    const auto kzs = kzm::readFileBytes(kData + "older.kzs");
    ASSERT_TRUE(kzs);
    const std::vector<kzm::Record> kzsRecords = kzm::decodeRecords(*kzs, 2);
    const fs::path kzsPath = fs::temp_directory_path() / ("kenmora_kyu_" + std::to_string(::getpid()) + ".kzs");
    const KyuLayout K = kyuLayoutOf(kzsPath.string());
    ASSERT_FALSE(K.quarterModule);
    for (const auto& [v, taken] : {std::pair{1e8, 1820.0}, std::pair{1e9, 1820.0}, std::pair{10000.0, 10000.0},
                                   std::pair{910.0, 910.0}}) {
        std::vector<kzm::Record> r = kzsRecords;
        r[0][std::size_t(K.module)] = Cell::dbl(v);
        const std::string file = kzm::encodeRecords({&r[0], &r[1]});
        std::ofstream(kzsPath, std::ios::binary).write(file.data(), std::streamsize(file.size()));
        Fixture g;
        EXPECT_TRUE(KyuKeisikiYomikomi(*g.p, kzsPath.string(), false, g.s, g.msg)) << v;
        EXPECT_EQ(g.p->ModuleSunpo, taken) << v;
        // older.kzs's short triangle group is told in the same notice, the module first.
        ASSERT_EQ(g.msg.count(), 1u) << v;
        const std::vector<std::string> sankaku = {"三角床（１階 1行目）の番号：1 → 削除", "三角床（１階 2行目）の番号：1 → 削除"};
        std::vector<std::string> gyo = sankaku;
        if (taken == 1820) gyo.insert(gyo.begin(), "１間寸法：" + vb::CStr(v) + " → 1820");
        EXPECT_EQ(g.msg.last().text, hoseiMessage(gyo)) << v;
    }
    fs::remove(kzsPath);
}


// An element's values come over as the file holds them, type and value: the Integers and Empties
// the read takes without a full decode (every 16-bit value's sign and bytes) beside the other types.
TEST(KyuKeisiki, ElementValuesComeOverAsHeld) {
    const auto bytes = kzm::readFileBytes(kData + "older.pxb");
    ASSERT_TRUE(bytes);
    std::vector<kzm::Record> records = kzm::decodeRecords(*bytes, 2);
    const fs::path path = fs::temp_directory_path() / ("kenmora_kyu_held_" + std::to_string(::getpid()) + ".pxb");
    const KyuLayout L = kyuLayoutOf(path.string());
    const Cell values[] = {Cell::integer(-32768), Cell::integer(-256), Cell::integer(-1), Cell::integer(0),
                           Cell::integer(1),      Cell::integer(255),  Cell::integer(256), Cell::integer(32767),
                           Cell::empty(),         Cell::longInt(-2),   Cell::dbl(2.5),     Cell::byte(200),
                           Cell::boolean(true),   Cell::str("12")};
    const int row = 6, column = 10;  // a column of a floor triangle that no window reads
    for (const Cell& v : values) {
        records[0][std::size_t(L.recordBase + 20 * row + column)] = v;
        const std::string file = kzm::encodeRecords({&records[0], &records[1]});
        std::ofstream(path, std::ios::binary).write(file.data(), std::streamsize(file.size()));
        Fixture f;
        ASSERT_TRUE(KyuKeisikiYomikomi(*f.p, path.string(), false, f.s, f.msg)) << v.text();
        const Cell& got = f.p->ZumenData(column, row);
        EXPECT_EQ(got.type(), v.type()) << v.text();
        EXPECT_EQ(got.text(), v.text()) << v.text();
        // The same from the bytes without a file.
        Fixture g;
        ASSERT_TRUE(KyuKeisikiYomikomi(*g.p, file, L, false, g.s, g.msg));
        EXPECT_TRUE(g.p->ZumenData == f.p->ZumenData) << v.text();
    }
    fs::remove(path);
}

}  // namespace
}  // namespace kenmora
