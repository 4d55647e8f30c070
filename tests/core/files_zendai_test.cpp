// Reading a predecessor's ".kzw" file (written by make_older.py): the version conversions, the
// recomputed stiffness, the region from its caption, the groups the predecessor had not, the notices.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "base/messages.h"
#include "files/data_file.h"
#include "files_data_file_fixture.h"
#include "files/data_file_sosa.h"
#include "model/project.h"
#include "model/reset.h"
#include "settings/settei.h"
#include "settings/settings_store.h"
#include "calc/kabe_siyo.h"

namespace kenmora {
namespace {

const std::string kData = KENMORA_TEST_DATA_DIR "/kzm/";

struct Fixture {
    std::unique_ptr<Project> p = std::make_unique<Project>();
    SetteiData s;
    MemorySettingsStore store;
    ScriptedMessages msg;
    Fixture() {
        s.UtinoriKabeTaka = {3, 2.8, 2.7, 2.6};
        SinkiSyokika(*p, s, store, msg);
        msg.clear();
    }
    double at(int c, int r) const { return p->ZumenData.num(c, r); }
    std::vector<std::string> titles() const {
        std::vector<std::string> t;
        for (const auto& m : msg.shown()) t.push_back(m.title + ": " + m.text.substr(0, m.text.find('\r')));
        return t;
    }
};

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream o;
    o << in.rdbuf();
    return o.str();
}

constexpr int kWalls[] = {5, 6, 7, 8, 9};  // rows of the five walls
constexpr int kYukaGousei = 10;            // the floor-stiffness edge

// The KenmoraⅡ 1.23 house through the program's open sequence, as the dialog opens it.
TEST(ZendaiDataYomikomi, OlderHouse) {
    Fixture f;
    ASSERT_TRUE(DataFileAkeru(*f.p, kData + "older.kzw", false, f.s, f.msg, FileSteps{}));
    const Project& p = *f.p;
    EXPECT_EQ(p.DataFileMei, "older.kzw");
    EXPECT_FALSE(p.HenkoAri);
    EXPECT_TRUE(p.NyuryokuKanoChk);
    EXPECT_EQ(f.titles(), (std::vector<std::string>{"情報: 読込ＤＡＴＡでは、床剛性が入力されています。",
                                                    "情報: KenmoraⅡで作成されたＤＡＴＡを、読み込みました。"}));
    // Before 1.24 the general method's walls take the storey-1 joint class; before 1.25 they are
    // numbered in row order.
    for (int i = 0; i < 5; ++i) {
        const int r = kWalls[i];
        EXPECT_EQ(f.at(col::KabeSetugoSiyo, r), 2) << r;
        EXPECT_EQ(f.at(col::KabeBango, r), i + 1) << r;
        EXPECT_EQ(f.at(col::KabeTaka, r), 2.8) << r;  // the setting's clear height, not the file's 2.73
    }
    EXPECT_EQ(p.KabeBangoSu, 5);
    EXPECT_EQ(f.at(col::YukaGouseiHiuti, kYukaGousei), 26);
    // Stiffness from the earth-wall brace's name: 100 + 260 + (1260 - 260) × 0.5 + 50; the base
    // strength as stored.
    EXPECT_EQ(p.KabeSiyoData.num(11, 0), 910);
    EXPECT_EQ(p.KabeSiyoData.num(6, 0), 2.5);
    // The region from the caption "0.9", whatever H104 holds; the building type from the unit weight.
    EXPECT_EQ(p.TiikiKeisu, 0.9);
    EXPECT_TRUE(p.survey.Option19[1]);
    EXPECT_FALSE(p.survey.Option19[0]);
    EXPECT_EQ(p.KajuTatemonoSyurui, 1);
    // What the predecessor had not: the load values fixed, the method by wall lengths with openings.
    EXPECT_EQ(p.KajuNyuryoku5, 0.35);
    EXPECT_EQ(p.KajuNyuryoku1, 0);
    EXPECT_TRUE(p.YuKaikoKabeChk);
    EXPECT_TRUE(p.survey.Option8[50]);
    EXPECT_FALSE(p.survey.enabled.Text4[0]);
    // The score tables are blank.
    for (int i : {2, 8, 59, 101}) EXPECT_EQ(p.Label7.text(i), "") << i;
}

// BrisoldeⅡ 2.01 without a region caption: the stored factor (empty: 1) holds; walls keep the
// stored numbers and joint classes; the producer's notice comes first.
TEST(ZendaiDataYomikomi, BrisoldeWithoutRegionCaption) {
    Fixture f;
    ASSERT_TRUE(DataFileAkeru(*f.p, kData + "brisolde.kzw", false, f.s, f.msg, FileSteps{}));
    EXPECT_EQ(f.p->TiikiKeisu, 1);
    EXPECT_TRUE(f.p->survey.Option19[0]);
    const auto t = f.titles();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], "注意: 読込みＤＡＴＡは、「BrisoldeⅡ」 で作成されました。");
    EXPECT_EQ(t[1], "情報: 読込ＤＡＴＡでは、床剛性が入力されています。");
    EXPECT_EQ(t[2], "情報: KenmoraⅡで作成されたＤＡＴＡを、読み込みました。");
    for (int r : kWalls) {
        EXPECT_EQ(f.at(col::KabeSetugoSiyo, r), 1) << r;
        EXPECT_EQ(f.at(col::KabeBango, r), 7) << r;
    }
    EXPECT_EQ(f.p->KabeBangoSu, 7);
}

// The same house under other version texts: which conversions apply.
TEST(ZendaiDataYomikomi, ConversionsByVersion) {
    const std::string older = bytesOf(kData + "older.kzw");
    const std::size_t at = older.find("Ver 1.23");
    ASSERT_NE(at, std::string::npos);
    struct Case {
        const char* version;
        int joint;       // of every wall
        bool renumbered;  // walls 1..5 in row order
        int tatemono;     // building type
    };
    const Case cases[] = {{"Ver 1.23", 2, true, 1},
                          {"Ver 1.24", 1, true, 1},
                          {"Ver 1.25", 1, false, 1},
                          {"Ver 2.01", 1, false, 0},
                          {"Ver?????", 2, true, 1}};  // no number: every conversion applies
    for (const Case& c : cases) {
        std::string bytes = older;
        bytes.replace(at, 8, c.version);
        Fixture f;
        YomikomiOptions opt;
        opt.zendai = true;
        ASSERT_TRUE(DataFileYomikomiBytes(*f.p, bytes, "v.kzw", f.s, f.msg, opt)) << c.version;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(f.at(col::KabeSetugoSiyo, kWalls[i]), c.joint) << c.version;
            EXPECT_EQ(f.at(col::KabeBango, kWalls[i]), c.renumbered ? i + 1 : 7) << c.version;
        }
        EXPECT_EQ(f.p->KabeBangoSu, c.renumbered ? 5 : 7) << c.version;
        EXPECT_EQ(f.p->KajuTatemonoSyurui, c.tatemono) << c.version;
    }
}

// A damaged or missing predecessor file is refused whole and the new project stays as it was.
TEST(ZendaiDataYomikomi, BadFilesChangeNothing) {
    std::string cut = bytesOf(kData + "older.kzw");
    cut.resize(cut.size() / 2);
    const std::filesystem::path half = std::filesystem::temp_directory_path() / "kenmora_half.kzw";
    std::ofstream(half, std::ios::binary) << cut;
    const std::pair<std::string, const char*> cases[] = {
        {half.string(), "読込ファイルの形式が違います。"},
        {kData + "missing.kzw", "読込ファイルが、見つかりません。"},
    };
    for (const auto& [path, said] : cases) {
        Fixture f;
        EXPECT_FALSE(ZendaiDataYomikomi(*f.p, path, f.s, f.msg)) << path;
        ASSERT_EQ(f.msg.count(), 1u) << path;
        EXPECT_TRUE(dftest::sameMessage(f.msg.last().text, said)) << path << ": " << f.msg.last().text;
        EXPECT_EQ(f.p->ZumenDataSu, 0);
        EXPECT_EQ(f.p->KajuNyuryoku5, Project().KajuNyuryoku5);
    }
    std::filesystem::remove(half);
}

}  // namespace
}  // namespace kenmora
