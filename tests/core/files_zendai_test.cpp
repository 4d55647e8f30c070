// Reading a predecessor's ".kzw" file (written by make_older.py): the version conversions, the
// recomputed stiffness, the region from its caption, the groups the predecessor had not, the notices.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "base/messages.h"
#include "files/data_file.h"
#include "files_data_file_fixture.h"
#include "files/data_file_sosa.h"
#include "model/project.h"
#include "model/reset.h"
#include "settings/settei.h"
#include "settings/settings_store.h"
#include "calc/kabe_siyo.h"
#include "model/kzm_codec.h"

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
                                                    "注意: 読込ＤＡＴＡの次の値は、現在の計算方法で求め直して、",
                                                    "情報: KenmoraⅡで作成されたＤＡＴＡを、読み込みました。"}));
    // Each value the import takes otherwise than the file holds it, as the saved project opens.
    EXPECT_EQ(f.msg.shown()[1].text,
              "読込ＤＡＴＡの次の値は、現在の計算方法で求め直して、\r\n\r\n"
              "壁仕様① 基準耐力（合計）：2.5 → 0.63\r\n"
              "壁仕様① 剛性（合計）：777 → 780\r\n"
              "劣化度による低減係数：0.95 → 1.00\r\n"
              "地盤：選択なし → 良　い\r\n"
              "地形：選択なし → 平坦・普通\r\n"
              "基礎形式：選択なし → 鉄筋コンクリート基礎　健全\r\n"
              "\r\nと読み込みました。");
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
    // The reduced earth-wall brace as its saved file reads it: the predecessor's name is none of
    // this program's earthen walls, so the whole frame element counts as a brace, reduced by 0.5:
    // total 1.26 × 0.5 = 0.63 (not the stored 2.5), stiffness 100 + 1260 × 0.5 + 50 = 780.
    EXPECT_EQ(p.KabeSiyoData.num(11, 0), 780);
    EXPECT_EQ(p.KabeSiyoData.num(6, 0), 0.63);
    // No deterioration points: the factor 1.00, not the stored 0.95. The groups of the ground page
    // without an answer take their first.
    EXPECT_EQ(p.Label5.text(5), "1.00");
    EXPECT_TRUE(p.survey.Option12[0] && p.survey.Option12[5] && p.survey.Option12[9]);
    // The region from the caption "0.9", whatever H104 holds. The building type from the unit
    // weight is taken for the building-code method only, the one method a data file keeps it for:
    // this house's simplified method keeps the new project's.
    EXPECT_EQ(p.TiikiKeisu, 0.9);
    EXPECT_TRUE(p.survey.Option19[1]);
    EXPECT_FALSE(p.survey.Option19[0]);
    EXPECT_EQ(p.KajuTatemonoSyurui, 0);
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
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], "注意: 読込みＤＡＴＡは、「BrisoldeⅡ」 で作成されました。");
    EXPECT_EQ(t[1], "情報: 読込ＤＡＴＡでは、床剛性が入力されています。");
    EXPECT_EQ(t[2], "注意: 読込ＤＡＴＡの次の値は、現在の計算方法で求め直して、");
    EXPECT_EQ(t[3], "情報: KenmoraⅡで作成されたＤＡＴＡを、読み込みました。");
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
        int tatemono;     // building type under the building-code method (else the new project's 0)
    };
    const Case cases[] = {{"Ver 1.23", 2, true, 1},
                          {"Ver 1.24", 1, true, 1},
                          {"Ver 1.25", 1, false, 1},
                          {"Ver 2.01", 1, false, 0},
                          {"Ver?????", 2, true, 1}};  // no number: every conversion applies
    for (const Case& c : cases)
        for (const int hoho : {2, 1}) {  // the house's simplified method, the building-code method
            std::string bytes = older;
            bytes.replace(at, 8, c.version);
            if (hoho == 1) {
                const std::vector<kzm::Record> recs = kzm::decodeRecords(bytes, 2);
                HozonRecords r{recs[0], recs[1]};
                dftest::slotOf(r, kzm::Field::HituyoTairyokuHohoNO) = Cell::integer(1);
                bytes = dftest::encode(r);
            }
            const std::string what = std::string(c.version) + ", method " + std::to_string(hoho);
            Fixture f;
            YomikomiOptions opt;
            opt.zendai = true;
            ASSERT_TRUE(DataFileYomikomiBytes(*f.p, bytes, "v.kzw", f.s, f.msg, opt)) << what;
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(f.at(col::KabeSetugoSiyo, kWalls[i]), c.joint) << what;
                EXPECT_EQ(f.at(col::KabeBango, kWalls[i]), c.renumbered ? i + 1 : 7) << what;
            }
            EXPECT_EQ(f.p->KabeBangoSu, c.renumbered ? 5 : 7) << what;
            EXPECT_EQ(f.p->KajuTatemonoSyurui, hoho == 1 ? c.tatemono : 0) << what;
        }
}

// A reduced specification row of a predecessor's file is imported as its saved file opens: the
// import's total and stiffness are those a read of the saved project gives, and each value that
// differs from the file is told. Row ① of older.kzw with its other fields (outer and inner 0,
// stiffnesses 100, 1260 and 50), the general method (a total above 10 is capped).
TEST(ZendaiDataYomikomi, AReducedSpecificationIsImportedAsItsSavedFileOpens) {
    const std::vector<kzm::Record> recs = kzm::decodeRecords(bytesOf(kData + "older.kzw"), 2);
    struct Case {
        const char* name;    // the frame element
        double rate, frame;  // fields 7 and 4
        double total, stiffness;  // fields 6 and 11 as stored
        double wantTotal, wantStiffness;
    };
    const Case cases[] = {
        // The predecessor's earthen wall is no earthen wall of this program: a plain brace.
        {"土塗壁 5cm未満 筋かい", 0.5, 1.26, 2.5, 777, 0.63, 780},
        // This program's earthen wall keeps its wall part: 2.8 + (4 − 2.8) × 0.5, 560 + (1260 − 560) × 0.5.
        {"土塗壁50≦t<70 筋かい", 0.5, 4, 2.5, 777, 3.4, 100 + 560 + 350 + 50},
        // Without a brace the total stays; the stiffness is the predecessor's reduced one.
        {"構造用合板", 0.5, 1.26, 2.5, 777, 2.5, 780},
        // A brace's reduced total above the general method's cap.
        {"筋かい", 0.5, 30, 12, 777, 10, 780},
        // Not reduced: as stored.
        {"筋かい", 1, 1.26, 2.5, 777, 2.5, 777},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.name) + " rate " + vb::CStr(c.rate);
        HozonRecords r{recs[0], recs[1]};
        using kzm::Field;
        dftest::slotOf(r, Field::KabeSiyoData, 1, 0) = Cell::str(c.name);
        dftest::slotOf(r, Field::KabeSiyoData, 4, 0) = Cell::dbl(c.frame);
        dftest::slotOf(r, Field::KabeSiyoData, 6, 0) = Cell::dbl(c.total);
        dftest::slotOf(r, Field::KabeSiyoData, 7, 0) = Cell::dbl(c.rate);
        dftest::slotOf(r, Field::KabeSiyoData, 11, 0) = Cell::dbl(c.stiffness);
        Fixture f;
        YomikomiOptions opt;
        opt.zendai = true;
        ASSERT_TRUE(DataFileYomikomiBytes(*f.p, dftest::encode(r), "v.kzw", f.s, f.msg, opt)) << what;
        const CellTable& t = f.p->KabeSiyoData;
        EXPECT_EQ(t.num(6, 0), c.wantTotal) << what;
        EXPECT_EQ(t.num(11, 0), c.wantStiffness) << what;
        // The saved project opens with the same row.
        const auto [read, q] = dftest::readBack(dftest::fileBytes(*f.p, f.s), f.s);
        ASSERT_TRUE(read) << what;
        EXPECT_EQ(q.KabeSiyoData.num(6, 0), t.num(6, 0)) << what;
        EXPECT_EQ(q.KabeSiyoData.num(11, 0), t.num(11, 0)) << what;
        // Told: each value taken otherwise than stored.
        std::string told;
        for (const MessageRequest& m : f.msg.shown())
            if (m.text.rfind("読込ＤＡＴＡの次の値は、", 0) == 0) told = m.text;
        for (const auto& [mei, stored, want] : {std::tuple{"基準耐力（合計）", c.total, c.wantTotal},
                                                std::tuple{"剛性（合計）", c.stiffness, c.wantStiffness}}) {
            const std::string line = std::string("壁仕様① ") + mei + "：" + vb::CStr(stored) + " → " + vb::CStr(want);
            EXPECT_EQ(told.find(line) != std::string::npos, stored != want) << what << ": " << line;
        }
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
