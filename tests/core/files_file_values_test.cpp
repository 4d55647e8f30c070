// The values of the survey pages and of the wall specification table that a data file holds are
// read as their boxes take them: within the box's range as the file holds them; beyond it as the
// window corrects it, told in one notice that names the value; a file with a value that no rule
// corrects is refused as one of the wrong format and the open project stays as it was. On every
// read route: the data file, the predecessor's file and the older plans.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <tuple>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/messages.h"
#include "base/vb.h"
#include "calc/kabe_siyo.h"
#include "calc/saikeisan.h"
#include "calc/survey_env.h"
#include "files/data_file.h"
#include "files/data_file_sosa.h"
#include "files/kyohi_riyu.h"
#include "files/kyu_keisiki.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "model/slot_map.h"
#include "survey/hanei.h"
#include "files_data_file_fixture.h"

namespace kenmora {
namespace {

namespace fs = std::filesystem;
using kzm::Field;
using dftest::encode;
using dftest::shinki;
using dftest::slotOf;

const std::string kData = KENMORA_TEST_DATA_DIR "/kzm/";
const char* const kTuuti = "読込ファイルの次の値は、入力できない値なので、";

HozonRecords recordsOf(const std::string& file) {
    const auto bytes = kzm::readFileBytes(kData + file);
    EXPECT_TRUE(bytes) << file;
    const std::vector<kzm::Record> recs = kzm::decodeRecords(*bytes, 2);
    HozonRecords r;
    r.header = recs[0];
    r.body = recs[1];
    return r;
}

// The notices of the read about values read otherwise than the file holds them.
std::vector<MessageRequest> tuuti(const ScriptedMessages& msg) {
    std::vector<MessageRequest> v;
    for (const MessageRequest& m : msg.shown())
        if (m.text.rfind(kTuuti, 0) == 0) v.push_back(m);
    return v;
}

struct Slot {
    Field f;
    int a = 0, b = 0;
};

enum class Route { Both, DataFile, Zendai };

// One value a file brings: the slot and the cell, the value the project reads (nullopt: the file
// is refused) and the line of the notice (nullptr: none).
struct Case {
    const char* what;
    std::vector<std::pair<Slot, Cell>> set;
    std::function<double(const Project&)> read;
    std::optional<double> expected;
    const char* line;
    const char* base = "house.kzm";  // one storey, general method
    Route route = Route::Both;        // the routes whose file holds the slot and reads it so
};

double siyoAt(const Project& q, int f, int r = 0) { return siyoNum(q.KabeSiyoData, f, r); }

// A line made for a row of the table, kept for the test's run.
const char* kept(std::string line) {
    static std::deque<std::string> lines;
    return lines.emplace_back(std::move(line)).c_str();
}

std::vector<Case> cases() {
    auto d = [](double x) { return Cell::dbl(x); };
    auto s = [](const char* t) { return Cell::str(t); };
    auto i = [](int x) { return Cell::integer(int16_t(x)); };
    auto Z = [](const Project& q) { return q.TiikiKeisu; };
    auto l8size = [](int k) { return [k](const Project& q) { return double(q.Label8.text(k).size()); }; };
    auto l8val = [](int k) { return [k](const Project& q) { return vb::Val(q.Label8.text(k)); }; };
    auto l7size = [](int k) { return [k](const Project& q) { return double(q.Label7.text(k).size()); }; };
    auto l7val = [](int k) { return [k](const Project& q) { return vb::Val(q.Label7.text(k)); }; };
    static const std::string k300(300, 'x'), k50 = "1" + std::string(49, '0');
    std::vector<Case> v;
    // A storey with required strength: its score and judgement are shown.
    const std::pair<Slot, Cell> qr{{Field::HituyoTairyoku, 1}, d(10)};
    auto kijun = [](const Project& q) { return siyoAt(q, siyo::SiyoKijunTairyoku); };
    const Slot z{Field::TiikiKeisu}, kijun0{Field::KabeSiyoData, siyo::SiyoKijunTairyoku, 0};
    v = {
        // The examples: the region coefficient (header slot 104) and the strength text of
        // specification row 0 (header slot 306).
        {"Z 1e308", {{z, d(1e308)}}, Z, 1, "地域係数 Ｚ：1E+308 → 1.0"},
        {"Z 1e200", {{z, d(1e200)}}, Z, 1, "地域係数 Ｚ：1E+200 → 1.0"},
        {"Z a text", {{z, s("abc")}}, Z, 1, "地域係数 Ｚ：abc → 1.0"},
        {"Z no option's", {{z, d(0.85)}}, Z, 1, "地域係数 Ｚ：0.85 → 1.0"},
        {"Z an option's", {{z, d(0.9)}}, Z, 0.9, nullptr},
        {"Z absent", {{z, d(0)}}, Z, 1, nullptr},
        // The predecessor kept the region by the caption of Z: one that names no region reads as
        // the stored factor (1.0 without one), told.
        {"Z caption 0.85", {{z, d(0.9)}, {{Field::Label8, 18}, s("0.85")}}, Z, 0.9, "地域係数 Ｚ：0.85 → 0.9", "house.kzm",
         Route::Zendai},
        {"Z caption 5", {{z, d(0)}, {{Field::Label8, 18}, s("5")}}, Z, 1, "地域係数 Ｚ：5 → 1.0", "house.kzm", Route::Zendai},
        {"Z caption 1e300", {{z, d(0)}, {{Field::Label8, 18}, s("1e300")}}, Z, 1, "地域係数 Ｚ：1e300 → 1.0", "house.kzm",
         Route::Zendai},
        {"Z caption 0.8", {{z, d(0.9)}, {{Field::Label8, 18}, s("0.8")}}, Z, 0.8, nullptr, "house.kzm", Route::Zendai},
        // A row's total up to what three elements at the precise cap sum to (42) with either method
        // on every route: a predecessor's total, stored uncapped, reads back as saved; beyond it, 42.
        {"strength 1e300 (general)", {{kijun0, s("1e300")}}, kijun, 42, "壁仕様① 基準耐力（合計）：1e300 → 42"},
        {"strength 1e300 (precise)", {{{Field::SindanHohoNO}, i(2)}, {kijun0, s("1e300")}}, kijun, 42,
         "壁仕様① 基準耐力（合計）：1e300 → 42"},
        {"strength 13.99 (general)", {{kijun0, d(13.99)}}, kijun, 13.99, nullptr},
        {"strength 14.01 (general)", {{kijun0, d(14.01)}}, kijun, 14.01, nullptr},
        {"strength 15.2", {{kijun0, d(15.2)}}, kijun, 15.2, nullptr},
        {"strength 42", {{kijun0, d(42)}}, kijun, 42, nullptr},
        {"strength 42.01", {{kijun0, d(42.01)}}, kijun, 42, "壁仕様① 基準耐力（合計）：42.01 → 42"},
        {"strength NaN", {{kijun0, s("NaN")}}, kijun, 0, "壁仕様① 基準耐力（合計）：NaN → 空欄"},
        {"strength -2.5", {{kijun0, s("-2.5")}}, kijun, 0, "壁仕様① 基準耐力（合計）：-2.5 → 0"},
        {"strength 1e999 (beyond every double)", {{kijun0, s("1e999")}}, kijun, 42, "壁仕様① 基準耐力（合計）：1e999 → 42"},
        {"strength as text", {{kijun0, s("2.50")}}, kijun, 2.5, nullptr},
        {"strength empty", {{kijun0, s("")}}, kijun, 0, nullptr},
        // A row made with the precise method keeps its strength when the method is the general.
        {"strength 12 (general)", {{kijun0, d(12)}}, kijun, 12, nullptr},
        // The other fields of the table, by the correction panel's boxes.
        // The element panel stores an element as its entry gives it (only the total is capped).
        {"element strength 15", {{{Field::KabeSiyoData, 3, 0}, d(15)}}, [](const Project& q) { return siyoAt(q, 3); },
         15, nullptr},
        {"element strength 42.5", {{{Field::KabeSiyoData, 4, 0}, d(42.5)}}, [](const Project& q) { return siyoAt(q, 4); },
         42, "壁仕様① 軸組要素の基準耐力：42.5 → 42"},
        {"element strength 12.5 (general)", {{{Field::KabeSiyoData, 3, 0}, d(12.5)}},
         [](const Project& q) { return siyoAt(q, 3); }, 12.5, nullptr},
        {"element strength a text", {{{Field::KabeSiyoData, 4, 3}, s("abc")}},
         [](const Project& q) { return siyoAt(q, 4, 3); }, 0, "壁仕様④ 軸組要素の基準耐力：abc → 空欄"},
        {"element stiffness from a list", {{{Field::KabeSiyoData, 9, 0}, s(" 1200 (参考)")}},
         [](const Project& q) { return siyoAt(q, 9); }, 1200, nullptr},
        {"rate 1.5", {{{Field::KabeSiyoData, 7, 0}, d(1.5)}}, [](const Project& q) { return siyoAt(q, 7); }, 1,
         "壁仕様① 低減率：1.5 → 1"},
        // The multiplier 壁倍 derives has no cap but the most its tables give; a reduced brace of an
        // earthen wall typed weaker than its wall part is below 0; a stiffness that is no number is
        // the 0 the element panel stored from its list's text.
        {"multiplier 33.5", {{{Field::KabeSiyoData, 16, 0}, d(33.5)}}, [](const Project& q) { return siyoAt(q, 16); },
         33.5, nullptr},
        {"multiplier 40", {{{Field::KabeSiyoData, 16, 0}, d(40)}}, [](const Project& q) { return siyoAt(q, 16); },
         40, nullptr},
        {"multiplier 1e308", {{{Field::KabeSiyoData, 16, 0}, d(1e308)}}, [](const Project& q) { return siyoAt(q, 16); },
         kabeBairituSaidai(), "壁仕様① 壁倍率：1E+308 → 64.29"},
        {"reduced brace -3.89", {{{Field::KabeSiyoData, 13, 0}, d(-3.89)}}, [](const Project& q) { return siyoAt(q, 13); },
         -3.89, nullptr, "house.kzm", Route::DataFile},
        {"reduced brace -5", {{{Field::KabeSiyoData, 13, 0}, d(-5)}}, [](const Project& q) { return siyoAt(q, 13); },
         -3.9, "壁仕様① 接合仕様低減後の基準耐力：-5 → -3.9", "house.kzm", Route::DataFile},
        {"reduced brace stiffness -749", {{{Field::KabeSiyoData, 15, 0}, d(-749)}},
         [](const Project& q) { return siyoAt(q, 15); }, -749, nullptr, "house.kzm", Route::DataFile},
        // A stiffness text that begins with no number is none the element panel stores (it counts
        // as 0): the box left empty, told; an empty one is the box left empty.
        {"element stiffness (参考)", {{{Field::KabeSiyoData, 8, 0}, s("(参考)")}}, [](const Project& q) { return siyoAt(q, 8); },
         0, "壁仕様① 外壁要素の剛性：(参考) → 空欄"},
        {"element stiffness an empty text", {{{Field::KabeSiyoData, 9, 0}, s("")}}, [](const Project& q) { return siyoAt(q, 9); },
         0, nullptr, "../board/every_seimitu.kzm"},
        {"total stiffness 1e9", {{{Field::KabeSiyoData, 11, 0}, d(1e9)}}, [](const Project& q) { return siyoAt(q, 11); },
         3 * kKabeGoseiSaidai, "壁仕様① 剛性（合計）：1000000000 → 299997"},
        {"brace code 5 (mirrored)", {{{Field::KabeSiyoData, 17, 0}, i(5)}},
         [](const Project& q) { return siyoAt(q, 17); }, 5, nullptr},
        {"brace code 10", {{{Field::KabeSiyoData, 17, 21}, i(10)}}, [](const Project& q) { return siyoAt(q, 17, 21); },
         0, "壁仕様Ｂ 筋かい（Ｎ値計算）：10 → 0"},
        {"joint class 9", {{{Field::KabeSiyoData, 12, 0}, i(9)}}, [](const Project& q) { return siyoAt(q, 12); }, 0,
         "壁仕様① 筋かい端部の接合仕様：9 → 0"},
        // The outline page.
        {"soft ground 1e308", {{{Field::NanjakuJibanKeisu}, d(1e308)}}, [](const Project& q) { return q.NanjakuJibanKeisu; },
         1.5, "軟弱地盤割増：1E+308 → 1.5"},
        {"soft ground 1.3", {{{Field::NanjakuJibanKeisu}, d(1.3)}}, [](const Project& q) { return q.NanjakuJibanKeisu; },
         1.3, nullptr},
        {"soft ground 0.5", {{{Field::NanjakuJibanKeisu}, d(0.5)}}, [](const Project& q) { return q.NanjakuJibanKeisu; },
         1, "軟弱地盤割増：0.5 → 1"},
        {"snow depth 1e308", {{{Field::SaisinSekisetu}, d(1e308)}}, [](const Project& q) { return q.SaisinSekisetu; }, 2.5,
         "最深積雪：1E+308 → 2.5"},
        {"snow depth 0.5", {{{Field::SaisinSekisetu}, d(0.5)}}, [](const Project& q) { return q.SaisinSekisetu; }, 1,
         "最深積雪：0.5 → 1"},
        {"snow depth 0", {{{Field::SaisinSekisetu}, d(0)}}, [](const Project& q) { return q.SaisinSekisetu; }, 0, nullptr},
        // One ulp past a bound: the file's value with all its digits, not a text equal to the bound.
        {"snow depth an ulp above 2.5", {{{Field::SaisinSekisetu}, d(std::nextafter(2.5, 3.0))}},
         [](const Project& q) { return q.SaisinSekisetu; }, 2.5, "最深積雪：2.5000000000000004 → 2.5"},
        {"eccentricity an ulp above 0.15", {{{Field::KyoyoHensinRitu}, d(std::nextafter(0.15, 1.0))}},
         [](const Project& q) { return q.KyoyoHensinRitu; }, 0.15, "許容偏心率：0.15000000000000002 → 0.15"},
        {"snow area 7", {{{Field::SekisetuTiikiNO}, i(7)}}, [](const Project& q) { return q.SekisetuTiikiNO; }, 1,
         "積雪地域：7 → 一般"},
        {"shape surcharge 1e308", {{{Field::KeijoWarimasiNyuryoku, 1}, d(1e308)}},
         [](const Project& q) { return q.KeijoWarimasiNyuryoku[1]; }, 2, "形状割増（１階）：1E+308 → 2"},
        {"shape surcharge 0.5", {{{Field::KeijoWarimasiNyuryoku, 1}, d(0.5)}},
         [](const Project& q) { return q.KeijoWarimasiNyuryoku[1]; }, 1, "形状割増（１階）：0.5 → 1"},
        {"shape surcharge absent", {{{Field::KeijoWarimasiNyuryoku, 1}, Cell()}},
         [](const Project& q) { return q.KeijoWarimasiNyuryoku[1]; }, 1, nullptr},
        // A text is the box left empty, which the project takes as 1.
        {"shape surcharge a text", {{{Field::KeijoWarimasiNyuryoku, 1}, s("abc")}},
         [](const Project& q) { return q.KeijoWarimasiNyuryoku[1]; }, 1, "形状割増（１階）：abc → 1"},
        {"structure 1e308", {{{Field::KozotaiKeisu}, d(1e308)}}, [](const Project& q) { return q.KozotaiKeisu; }, 1,
         "構造体：1E+308 → Ⅲ類", "house.kzm", Route::DataFile},
        {"structure 1.25", {{{Field::KozotaiKeisu}, d(1.25)}}, [](const Project& q) { return q.KozotaiKeisu; }, 1.25,
         nullptr, "house.kzm", Route::DataFile},
        {"eccentricity 1e308", {{{Field::KyoyoHensinRitu}, d(1e308)}}, [](const Project& q) { return q.KyoyoHensinRitu; },
         0.15, "許容偏心率：1E+308 → 0.15"},
        {"non-wooden 1e308", {{{Field::HimokuzoWarimasi}, d(1e308)}}, [](const Project& q) { return q.HimokuzoWarimasi; },
         1, "１階非木造割増：1E+308 → 1.0"},
        {"method 9", {{{Field::HituyoTairyokuHohoNO}, i(9)}}, [](const Project& q) { return q.HituyoTairyokuHohoNO; }, 3,
         "必要耐力算定方法：9 → 略算必要耐力　（充足率算定）"},
        {"construction 9", {{{Field::KohoNO}, i(9)}}, [](const Project& q) { return q.KohoNO; }, 1, "工法：9 → 在来軸組構法"},
        // The load and height panel.
        {"unit snow weight 0.5", {{{Field::KajuNyuryoku2}, d(0.5)}}, [](const Project& q) { return q.KajuNyuryoku2; }, 2,
         "単位積雪重量：0.5 → 2", "house.kzm", Route::DataFile},
        {"unit snow weight 50", {{{Field::KajuNyuryoku2}, d(50)}}, [](const Project& q) { return q.KajuNyuryoku2; },
         10, "単位積雪重量：50 → 10", "house.kzm", Route::DataFile},
        {"pitch 30 寸", {{{Field::KajuNyuryoku3}, d(3)}}, [](const Project& q) { return q.KajuNyuryoku3; }, 1.73,
         "屋根勾配：30 → 17.3", "house.kzm", Route::DataFile},
        // In 寸 the value overflows: the file's own number is told.
        {"pitch 1.8e307", {{{Field::KajuNyuryoku3}, d(1.8e307)}}, [](const Project& q) { return q.KajuNyuryoku3; }, 1.73,
         "屋根勾配：1.8E+307 → 17.3", "house.kzm", Route::DataFile},
        {"pitch 1e999 as text", {{{Field::KajuNyuryoku3}, s("1e999")}}, [](const Project& q) { return q.KajuNyuryoku3; },
         1.73, "屋根勾配：1e999 → 17.3", "house.kzm", Route::DataFile},
        // The load panel's building type: a text is told like any other value no option gives.
        {"building type a text",
         {{{Field::HituyoTairyokuHohoNO}, i(1)}, {{Field::SindanHohoNO}, i(2)}, {{Field::KajuTatemonoSyurui}, s("abc")}},
         [](const Project& q) { return q.KajuTatemonoSyurui; }, 0, "床荷重・高さ入力の建物仕様：abc → 軽い建物",
         "house.kzm", Route::DataFile},
        {"building type 7",
         {{{Field::HituyoTairyokuHohoNO}, i(1)}, {{Field::SindanHohoNO}, i(2)}, {{Field::KajuTatemonoSyurui}, i(7)}},
         [](const Project& q) { return q.KajuTatemonoSyurui; }, 0, "床荷重・高さ入力の建物仕様：7 → 軽い建物",
         "house.kzm", Route::DataFile},
        {"building type 2",
         {{{Field::HituyoTairyokuHohoNO}, i(1)}, {{Field::SindanHohoNO}, i(2)}, {{Field::KajuTatemonoSyurui}, i(2)}},
         [](const Project& q) { return q.KajuTatemonoSyurui; }, 2, nullptr, "house.kzm", Route::DataFile},
        // A predecessor's file before 2.01 takes the type from the unit weight: the slot is not told.
        {"building type a text (unit weight 1.3)",
         {{{Field::HituyoTairyokuHohoNO}, i(1)}, {{Field::SindanHohoNO}, i(2)}, {{Field::KajuTatemonoSyurui}, s("abc")},
          {{Field::YukaKajuData, 6}, s("1.30")}},
         [](const Project& q) { return q.KajuTatemonoSyurui; }, 1, nullptr, "house.kzm", Route::Zendai},
        // A factor as a text is the box left empty: the 0.7 設定 takes, 1 for the rough method's.
        {"storey factor a text", {{{Field::KaiHokoKeisu, 2, 0}, s("abc")}},
         [](const Project& q) { return q.KaiHokoKeisu[2][0]; }, 0.7, "剛性率低減（２階 Ｘ）：abc → 0.7"},
        {"rough storey factor a text", {{{Field::KaiHokoKeisu, 3, 2}, s("abc")}},
         [](const Project& q) { return q.KaiHokoKeisu[3][2]; }, 1, "剛性率低減（略算 ３階 Ｘ）：abc → 1"},
        {"storey factor 20", {{{Field::KaiHokoKeisu, 2, 0}, d(20)}}, [](const Project& q) { return q.KaiHokoKeisu[2][0]; },
         10, "剛性率低減（２階 Ｘ）：20 → 10"},
        {"storey height 1e300", {{{Field::YukaKajuData, 3}, s("1e300")}},
         [](const Project& q) { return vb::Val(q.YukaKajuData[3].text()); }, 10, "１階の階高：1e300 → 10"},
        {"storey height a text", {{{Field::YukaKajuData, 3}, s("abc")}},
         [](const Project& q) { return double(q.YukaKajuData[3].text().size()); }, 0, "１階の階高：abc → 空欄"},
        // The snow panel's 計算 makes up to 37.5 (the deepest snow 2.5 m, the unit weight 10).
        {"heavy-snow surcharge 37.5", {{{Field::KajuNyuryoku1}, d(37.5)}}, [](const Project& q) { return q.KajuNyuryoku1; },
         37.5, nullptr, "house.kzm", Route::DataFile},
        {"heavy-snow surcharge a text", {{{Field::KajuNyuryoku1}, s("abc")}}, [](const Project& q) { return q.KajuNyuryoku1; },
         0, "積雪割増荷重：abc → 0", "house.kzm", Route::DataFile},
        {"heavy-snow surcharge 40", {{{Field::KajuNyuryoku1}, d(40)}}, [](const Project& q) { return q.KajuNyuryoku1; },
         37.5, "積雪割増荷重：40 → 37.5", "house.kzm", Route::DataFile},
        // The direct-entry areas as the boxes take them (the panel's 複写 leaves empty an area
        // larger than a box takes): beyond, the box empty, 0.
        {"load panel area 9999.99",
         {{{Field::HituyoTairyokuHohoNO}, i(1)}, {{Field::SindanHohoNO}, i(2)}, {{Field::YukaKajuData, 28}, s("9999.99")}},
         [](const Project& q) { return vb::Val(q.YukaKajuData[28].text()); }, 9999.99, nullptr, "house.kzm", Route::Both},
        {"load panel area 40000",
         {{{Field::HituyoTairyokuHohoNO}, i(1)}, {{Field::SindanHohoNO}, i(2)}, {{Field::YukaKajuData, 28}, s("40000.00")}},
         [](const Project& q) { return vb::Val(q.YukaKajuData[28].text()); }, 0, "１階床の床面積：40000.00 → 0", "house.kzm",
         Route::Both},
        {"load panel area 3999999999999",
         {{{Field::HituyoTairyokuHohoNO}, i(1)}, {{Field::SindanHohoNO}, i(2)}, {{Field::YukaKajuData, 28}, s("3999999999999.00")}},
         [](const Project& q) { return vb::Val(q.YukaKajuData[28].text()); }, 0, "１階床の床面積：3999999999999.00 → 0",
         "house.kzm", Route::Both},
        // The reference areas as the calculation writes them, within the cells' ±9999.99: beyond,
        // 0, which the next recalculation writes afresh.
        {"reference area 1e30",
         {{{Field::HituyoTairyokuHohoNO}, i(1)}, {{Field::SindanHohoNO}, i(2)}, {{Field::Label3, 198}, s("1e30")}},
         [](const Project& q) { return double(q.Label3.text(198).size()); }, 4, "参考面積（１階床の床）：1e30 → 0"},
        {"reference area -9999.99",
         {{{Field::HituyoTairyokuHohoNO}, i(1)}, {{Field::SindanHohoNO}, i(2)}, {{Field::Label3, 203}, s("-9999.99")}},
         [](const Project& q) { return vb::Val(q.Label3.text(203)); }, -9999.99, nullptr},
        {"reference area 10000",
         {{{Field::HituyoTairyokuHohoNO}, i(1)}, {{Field::SindanHohoNO}, i(2)}, {{Field::Label3, 213}, d(10000)}},
         [](const Project& q) { return vb::Val(q.Label3.text(213)); }, 0, "参考面積（３層の小屋物置）：10000 → 0"},
        {"C0 0.5", {{{Field::YukaKajuData, 21}, s("0.5")}}, [](const Project& q) { return vb::Val(q.YukaKajuData[21].text()); },
         1, "標準せん断力係数 Ｃ0：0.5 → 1"},
        // The dampers of the wall page.
        {"damper strength 1e300", {{{Field::Text3, 1}, s("1e300")}},
         [](const Project& q) { return vb::Val(q.survey.Text3[1]); }, 14, "制震金具（壁取付タイプ）の基準耐力：1e300 → 14"},
        {"damper stiffness a text", {{{Field::Text3, 2}, s("abc")}},
         [](const Project& q) { return double(q.survey.Text3[2].size()); }, 0,
         "制震金具（壁取付タイプ）の基準剛性：abc → 空欄"},
        // The other strength page and the floor-area breakdown.
        {"αw 1e300", {{{Field::TaTairyokuKeisu, 0, 0}, d(1e300)}},
         [](const Project& q) { return q.TaTairyokuKeisu[0][0]; }, 0.1, "Ｘ方向１階のその他耐力係数 αw：1E+300 → 0.1",
         "house.kzm", Route::DataFile},
        // Lengths as the boxes take them (建物長さ算定 leaves empty one they would not take):
        // beyond, the box empty, 0 (no length).
        {"building length 1e300", {{{Field::TatemonoNagasaData, 0, 0}, d(1e300)}},
         [](const Project& q) { return q.TatemonoNagasaData[0][0]; }, 0, "Ｘ方向１階の建物長さ：1E+300 → 0", "house.kzm",
         Route::DataFile},
        {"building length 2e9", {{{Field::TatemonoNagasaData, 0, 0}, d(2e9)}},
         [](const Project& q) { return q.TatemonoNagasaData[0][0]; }, 0, "Ｘ方向１階の建物長さ：2000000000 → 0", "house.kzm",
         Route::DataFile},
        {"building length 400", {{{Field::TatemonoNagasaData, 0, 0}, d(400)}},
         [](const Project& q) { return q.TatemonoNagasaData[0][0]; }, 400, nullptr, "house.kzm", Route::DataFile},
        {"building length 0.01", {{{Field::TatemonoNagasaData, 0, 0}, d(0.01)}},
         [](const Project& q) { return q.TatemonoNagasaData[0][0]; }, 0.01, nullptr, "house.kzm", Route::DataFile},
        {"building length 1e-10", {{{Field::TatemonoNagasaData, 2, 1}, d(1e-10)}},
         [](const Project& q) { return q.TatemonoNagasaData[2][1]; }, 0, "Ｙ方向２階の建物長さ：0.0000000001 → 0", "house.kzm",
         Route::DataFile},
        {"building length a text", {{{Field::TatemonoNagasaData, 4, 0}, s("abc")}},
         [](const Project& q) { return q.TatemonoNagasaData[4][0]; }, 0, "Ｘ方向３階の建物長さ：abc → 空欄", "house.kzm",
         Route::DataFile},
        {"wall length 0.005", {{{Field::TatemonoNagasaData, 1, 0}, d(0.005)}},
         [](const Project& q) { return q.TatemonoNagasaData[1][0]; }, 0.005, nullptr, "house.kzm", Route::DataFile},
        {"wall length 401", {{{Field::TatemonoNagasaData, 1, 0}, d(401)}},
         [](const Project& q) { return q.TatemonoNagasaData[1][0]; }, 0, "Ｘ方向１階の無開口壁長さ：401 → 0", "house.kzm",
         Route::DataFile},
        // αw down to that of walls without openings the whole length (0.05): the page takes a
        // longer length as the whole, so no factor of the page takes strength away.
        {"αw of walls without openings the whole length", {{{Field::TaTairyokuKeisu, 0, 0}, d(0.05)}},
         [](const Project& q) { return q.TaTairyokuKeisu[0][0]; }, 0.05, nullptr, "house.kzm", Route::DataFile},
        {"αw of the longest wall in the shortest building", {{{Field::TaTairyokuKeisu, 0, 0}, d(-7999.74)}},
         [](const Project& q) { return q.TaTairyokuKeisu[0][0]; }, 0.1, "Ｘ方向１階のその他耐力係数 αw：-7999.74 → 0.1",
         "house.kzm", Route::DataFile},
        {"αw below it", {{{Field::TaTairyokuKeisu, 0, 0}, d(-7999.75)}}, [](const Project& q) { return q.TaTairyokuKeisu[0][0]; },
         0.1, "Ｘ方向１階のその他耐力係数 αw：-7999.75 → 0.1", "house.kzm", Route::DataFile},
        // The apply step reads the factor's label by its leading number: a text is 0, which counts
        // as 0.1.
        {"αw a text", {{{Field::TaTairyokuKeisu, 1, 1}, s("abc")}}, [](const Project& q) { return q.TaTairyokuKeisu[1][1]; },
         0.1, "Ｙ方向２階のその他耐力係数 αw：abc → 0.1", "house.kzm", Route::DataFile},
        // The end-quarter areas by the cells: row 0 is no storey's, kept as the file holds it.
        {"quarter area 1e300", {{{Field::TanbuYukaMensekiHosei, 0, 1}, d(1e300)}},
         [](const Project& q) { return q.TanbuYukaMensekiHosei[0][1]; }, 0, "充足率用1/4床面積（１階 左）：1E+300 → 0",
         "house.kzm", Route::DataFile},
        {"quarter area 3.9e12", {{{Field::TanbuYukaMensekiHosei, 3, 2}, d(3.9e12)}},
         [](const Project& q) { return q.TanbuYukaMensekiHosei[3][2]; }, 0, "充足率用1/4床面積（２階 上）：3900000000000 → 0",
         "house.kzm", Route::DataFile},
        {"quarter area 10000.02", {{{Field::TanbuYukaMensekiHosei, 1, 3}, d(10000.02)}},
         [](const Project& q) { return q.TanbuYukaMensekiHosei[1][3]; }, 10000.02, nullptr, "house.kzm", Route::DataFile},
        {"quarter area a text", {{{Field::TanbuYukaMensekiHosei, 2, 1}, s("abc")}},
         [](const Project& q) { return q.TanbuYukaMensekiHosei[2][1]; }, 0, "充足率用1/4床面積（１階 下）：abc → 0",
         "house.kzm", Route::DataFile},
        {"quarter area of row 0", {{{Field::TanbuYukaMensekiHosei, 2, 0}, d(1e300)}},
         [](const Project& q) { return q.TanbuYukaMensekiHosei[2][0]; }, 1e300, nullptr, "house.kzm", Route::DataFile},
        // The breakdown's items are a storey's area or a part of it moved by an adjuster up to three
        // hundredths: beyond, 0 (the page's item without a source), told. Its diagnosis area, the
        // others' difference, as a plan gives it.
        {"breakdown area 1e300",
         {{{Field::UtiwakeMensekiChk}, Cell::boolean(true)}, {{Field::UtiwakeHituyoMenseki, 1}, d(1e300)}},
         [](const Project& q) { return q.UtiwakeHituyoMenseki[1]; }, 0, "床面積内訳（1階 必要耐力用床面積）：1E+300 → 0"},
        {"breakdown area -39999.96",
         {{{Field::UtiwakeMensekiChk}, Cell::boolean(true)}, {{Field::UtiwakeHituyoMenseki, 1}, d(-39999.96)}},
         [](const Project& q) { return q.UtiwakeHituyoMenseki[1]; }, 0, "床面積内訳（1階 必要耐力用床面積）：-39999.96 → 0"},
        {"breakdown area -0.04",
         {{{Field::UtiwakeMensekiChk}, Cell::boolean(true)}, {{Field::UtiwakeKoyaMenseki, 2}, d(-0.04)}},
         [](const Project& q) { return q.UtiwakeKoyaMenseki[2]; }, 0, "床面積内訳（2階 小屋裏物置）：-0.04 → 0"},
        {"breakdown area -0.03",
         {{{Field::UtiwakeMensekiChk}, Cell::boolean(true)}, {{Field::UtiwakePotiMenseki, 1}, d(-0.03)}},
         [](const Project& q) { return q.UtiwakePotiMenseki[1]; }, -0.03, nullptr},
        {"breakdown area a text",
         {{{Field::UtiwakeMensekiChk}, Cell::boolean(true)}, {{Field::UtiwakeBalMenseki, 1}, s("abc")}},
         [](const Project& q) { return q.UtiwakeBalMenseki[1]; }, 0, "床面積内訳（1階 Bal）：abc → 空欄"},
        // The largest a storey's floors can give: a thousand rows of floors, each reaching the
        // plan's bound on every side.
        {"breakdown area of the largest plan",
         {{{Field::UtiwakeMensekiChk}, Cell::boolean(true)}, {{Field::UtiwakeHituyoMenseki, 1}, d(1e11 + 0.03)}},
         [](const Project& q) { return q.UtiwakeHituyoMenseki[1]; }, 1e11 + 0.03, nullptr},
        {"breakdown diagnosis area -39999.96",
         {{{Field::UtiwakeMensekiChk}, Cell::boolean(true)}, {{Field::UtiwakeSindanMenseki, 1}, d(-39999.96)}},
         [](const Project& q) { return q.UtiwakeSindanMenseki[1]; }, -39999.96, nullptr},
        {"special floor multiplier 50", {{{Field::TokusyuYukaBairitu, 1, 0}, d(50)}},
         [](const Project& q) { return q.TokusyuYukaBairitu.num(1, 0); }, 10, "特殊床倍率 31 の床倍率：50 → 10", "house.kzm", Route::DataFile},
        // The deterioration page: a factor or a sum it cannot show is what its boxes give.
        {"deterioration factor 1e300", {{{Field::Label5, 5}, s("1e300")}},
         [](const Project& q) { return vb::Val(q.Label5.text(5)); }, 1, "劣化度による低減係数：1e300 → 1.00"},
        {"deterioration factor 0.65", {{{Field::Label5, 5}, s("0.65")}, {{Field::Label5, 61}, s("8")}},
         [](const Project& q) { return vb::Val(q.Label5.text(5)); }, 0.7, "劣化度による低減係数：0.65 → 0.70"},
        {"deterioration factor -1e308", {{{Field::Label5, 5}, d(-1e308)}, {{Field::Label5, 61}, s("8")}},
         [](const Project& q) { return vb::Val(q.Label5.text(5)); }, 0.7, "劣化度による低減係数：-1E+308 → 0.70"},
        // With 以上 chosen, the other column's sum too is what its boxes give (none ticked: empty),
        // each column's sum named by its caption.
        {"existence sum of 未満 with 以上 chosen",
         {{{Field::Option18, 0}, Cell::boolean(false)}, {{Field::Option18, 1}, Cell::boolean(true)}, {{Field::Label5, 59}, d(1e308)}},
         [](const Project& q) { return double(q.Label5.text(59).size()); }, 0, "存在点数（築１０年未満）：1E+308 → 空欄"},
        {"existence sum of 未満 25 with 以上 chosen",
         {{{Field::Option18, 0}, Cell::boolean(false)}, {{Field::Option18, 1}, Cell::boolean(true)}, {{Field::Label5, 59}, s("25")}},
         [](const Project& q) { return double(q.Label5.text(59).size()); }, 0, "存在点数（築１０年未満）：25 → 空欄"},
        // A sum beyond the table read as the boxes give it: the other sums the boxes give
        // otherwise than the file holds them are told as well.
        {"deterioration sum 99 beside an existence sum of 20 with none ticked",
         {{{Field::Option18, 0}, Cell::boolean(true)}, {{Field::Option18, 1}, Cell::boolean(false)}, {{Field::Label5, 61}, s("99")},
          {{Field::Label5, 59}, s("20")}},
         [](const Project& q) { return double(q.Label5.text(59).size()); }, 0,
         "劣化点数：99 → 0\r\n存在点数（築１０年未満）：20 → 空欄"},
        {"existence sum of 以上 with 未満 chosen",
         {{{Field::Option18, 0}, Cell::boolean(true)}, {{Field::Option18, 1}, Cell::boolean(false)}, {{Field::Label5, 60}, s("abc")}},
         [](const Project& q) { return double(q.Label5.text(60).size()); }, 0, "存在点数（築１０年以上）：abc → 空欄"},
        // The result captions are shown as stored until 評点再計算 writes them again: one the window
        // would not show whole in its cell (a number not in the tables' form, a text wider than
        // twice the cell's widest, the binder's smallest size) reads empty, told. The non-wooden
        // factor's cell shows what its box writes for the factor read.
        {"required strength caption 1e300", {{{Field::Label8, 5}, s("1e300")}}, l8size(5), 0,
         "必要耐力 １階 必要耐力：1e300 → 空欄"},
        {"required strength caption 11.13", {{{Field::Label8, 5}, s("11.13")}}, l8val(5), 11.13, nullptr},
        {"required strength caption 診断外", {{{Field::Label8, 5}, s("診断外")}}, l8size(5), 9, nullptr},
        {"W caption of 300 characters", {{{Field::Label8, 32}, s(k300.c_str())}}, l8size(32), 0,
         "必要耐力（建築基準法施行令に準ずる） １階 Ｗ：xxxxxxxxxxxxxxxxxxxx… → 空欄"},
        {"Qr caption of 50 digits", {{{Field::Label8, 36}, s(k50.c_str())}}, l8size(36), 0,
         "必要耐力（建築基準法施行令に準ずる） １階 Ｑr：10000000000000000000… → 空欄"},
        {"Qr caption at its widest", {{{Field::Label8, 36}, s("13799048.75")}}, l8val(36), 13799048.75, nullptr},
        {"non-wooden caption 1e300", {{{Field::Label8, 28}, s("1e300")}}, l8val(28), 1, "必要耐力 非木造：1e300 → 1.0"},
        {"score caption 99999999.99", {{{Field::Label7, 7}, s("99999999.99")}, qr}, l7size(7), 0,
         "上部構造評点 １階 Ｘ 上部構造評点：99999999.99 → 空欄", "house.kzm", Route::DataFile},
        {"score caption 1.23", {{{Field::Label7, 7}, s("1.23")}, qr}, l7val(7), 1.23, nullptr, "house.kzm", Route::DataFile},
        {"judgement caption 倒壊しない", {{{Field::Label7, 16}, s("倒壊しない")}, qr}, l7size(16), 15, nullptr, "house.kzm",
         Route::DataFile},
        {"judgement caption of 300 characters", {{{Field::Label7, 16}, s(k300.c_str())}, qr}, l7size(16), 0,
         "上部構造評点 １階 Ｙ 判定：xxxxxxxxxxxxxxxxxxxx… → 空欄", "house.kzm", Route::DataFile},

        // Values no window makes that were read without a word into another score.
        // αw below the least the page gives (0.05) took strength away: a negative score.
        {"αw -1", {{{Field::TaTairyokuKeisu, 0, 0}, d(-1)}}, [](const Project& q) { return q.TaTairyokuKeisu[0][0]; }, 0.1,
         "Ｘ方向１階のその他耐力係数 αw：-1 → 0.1", "house2.kzm", Route::DataFile},
        {"αw -0.5", {{{Field::TaTairyokuKeisu, 1, 1}, d(-0.5)}}, [](const Project& q) { return q.TaTairyokuKeisu[1][1]; }, 0.1,
         "Ｙ方向２階のその他耐力係数 αw：-0.5 → 0.1", "house2.kzm", Route::DataFile},
        {"αw -0.01", {{{Field::TaTairyokuKeisu, 0, 1}, d(-0.01)}}, [](const Project& q) { return q.TaTairyokuKeisu[0][1]; },
         0.1, "Ｙ方向１階のその他耐力係数 αw：-0.01 → 0.1", "house2.kzm", Route::DataFile},
        {"αw 0.04", {{{Field::TaTairyokuKeisu, 0, 0}, d(0.04)}}, [](const Project& q) { return q.TaTairyokuKeisu[0][0]; }, 0.1,
         "Ｘ方向１階のその他耐力係数 αw：0.04 → 0.1", "house2.kzm", Route::DataFile},
        {"αw 0.6", {{{Field::TaTairyokuKeisu, 0, 0}, d(0.6)}}, [](const Project& q) { return q.TaTairyokuKeisu[0][0]; }, 0.1,
         "Ｘ方向１階のその他耐力係数 αw：0.6 → 0.1", "house2.kzm", Route::DataFile},
        {"αw 0 (a new project's)", {{{Field::TaTairyokuKeisu, 0, 0}, d(0)}}, [](const Project& q) { return q.TaTairyokuKeisu[0][0]; },
         0, nullptr, "house2.kzm", Route::DataFile},
        // The required-strength method and the construction: 0 is no option's (the calculation
        // took the method as the third), nor is an empty text; a file without them reads as before.
        {"method 0", {{{Field::HituyoTairyokuHohoNO}, i(0)}}, [](const Project& q) { return q.HituyoTairyokuHohoNO; }, 3,
         "必要耐力算定方法：0 → 略算必要耐力　（充足率算定）", "house2.kzm"},
        {"method an empty text", {{{Field::HituyoTairyokuHohoNO}, s("")}}, [](const Project& q) { return q.HituyoTairyokuHohoNO; },
         3, "必要耐力算定方法： → 略算必要耐力　（充足率算定）", "house2.kzm"},
        {"method absent", {{{Field::HituyoTairyokuHohoNO}, Cell()}}, [](const Project& q) { return q.HituyoTairyokuHohoNO; }, 3,
         nullptr, "house2.kzm"},
        {"construction 0", {{{Field::KohoNO}, i(0)}}, [](const Project& q) { return q.KohoNO; }, 1, "工法：0 → 在来軸組構法",
         "house2_dento.kzm"},
        {"construction absent", {{{Field::KohoNO}, Cell()}}, [](const Project& q) { return q.KohoNO; }, 1, nullptr,
         "house2_dento.kzm"},
        // A soft-ground surcharge of 0 (a file from before the surcharge) is the 1 the calculation
        // takes, and the outline page shows it so.
        {"soft ground 0", {{{Field::NanjakuJibanKeisu}, d(0)}},
         [](const Project& q) { return q.NanjakuJibanKeisu + vb::Val(q.Label8.text(19)) + vb::Val(q.Label8.text(53)); }, 3,
         nullptr},
        // A Boolean switch: a number is its Boolean form (not 0: True, also one written out beyond
        // every double), told.
        {"rounding up of 309 digits", {{{Field::KiriageChk}, Cell::str("1" + std::string(308, '0'))}},
         [](const Project& q) { return double(q.KiriageChk) + double(q.survey.Option8[25]); }, 2,
         "切上：10000000000000000000… → True"},
        {"rounding up 0", {{{Field::KiriageChk}, i(0)}}, [](const Project& q) { return double(q.KiriageChk); }, 0,
         "切上：0 → False"},
        {"other strength by openings 99", {{{Field::YuKaikoKabeChk}, i(99)}}, [](const Project& q) { return double(q.YuKaikoKabeChk); },
         1, "有開口壁長による算定：99 → True", "house.kzm", Route::DataFile},
        {"rounding up True", {{{Field::KiriageChk}, Cell::boolean(true)}}, [](const Project& q) { return double(q.KiriageChk); },
         1, nullptr},
        // One answer of a group: two chosen read as the last, told.
        {"two foundations", {{{Field::Option12, 10}, Cell::boolean(true)}, {{Field::Option12, 13}, Cell::boolean(true)}},
         [](const Project& q) { return double(q.KisoSiyoNO); }, 2, "基礎の選択：Option12(10, 13) → Option12(13)"},
        // A row count below the rows in use would drop the rows after it.
        {"row count 5", {{{Field::ZumenDataSu}, i(5)}}, [](const Project& q) { return double(q.ZumenDataSu); }, 9,
         "図面データの行数：5 → 9"},
    };
    // The element stiffness of a specification row (fields 8..10), a text without a number: the
    // box left empty, told (a stiffness of 0 turned every_seimitu.kzm's verdict without a word).
    static const char* const kYoso[3] = {"外壁要素の剛性", "軸組要素の剛性", "内壁要素の剛性"};
    for (int f = 8; f <= 10; ++f)
        for (const char* t : {"inf", "abc", "１２"})
            v.push_back({"element stiffness a text", {{{Field::KabeSiyoData, f, 0}, s(t)}},
                         [f](const Project& q) { return siyoAt(q, f); }, 0,
                         kept(std::string("壁仕様① ") + kYoso[f - 8] + "：" + t + " → 空欄"), "../board/every_seimitu.kzm"});
    // The damper boxes and the page's other boxes that are ticked or not: any other value is the
    // nearer of the two (a text: not ticked), told; the dampers of a value a window makes count.
    struct Box {
        int i;
        const char* mei;
        Route route;
    };
    for (const Box& b : {Box{6, "制震金具（仕口タイプ）　１箇所", Route::Both}, Box{3, "制震金具（壁取付タイプ）", Route::Both},
                         Box{5, "偏心充足に開口考慮", Route::DataFile}, Box{2, "形状割増の入力", Route::Both}})
        for (const auto& [c, text, yomi] : {std::tuple{d(1e308), "1E+308", 1}, std::tuple{d(2.5), "2.5", 1},
                                            std::tuple{i(99), "99", 1}, std::tuple{s("abc"), "abc", 0},
                                            std::tuple{i(-1), "-1", 0}, std::tuple{d(0.4), "0.4", 0},
                                            std::tuple{i(1), "", 1}})
            v.push_back({"a box ticked or not", {{{Field::Check3, b.i}, c}},
                         [b](const Project& q) { return double(q.survey.Check3[std::size_t(b.i)]); }, double(yomi),
                         *text ? kept(std::string(b.mei) + "：" + text + " → " + std::to_string(yomi)) : nullptr,
                         "../board/every.kzm", b.route});
    return v;
}

TEST(FileValues, EachValueReadsAsItsBoxTakesItOnEveryRoute) {
    for (const Case& c : cases()) {
        for (const bool zendai : {false, true}) {
            if (c.route != Route::Both && zendai != (c.route == Route::Zendai)) continue;
            const std::string what = std::string(c.what) + (zendai ? " (predecessor)" : "");
            HozonRecords r = recordsOf(c.base);
            for (const auto& [slot, cell] : c.set) slotOf(r, slot.f, slot.a, slot.b) = cell;
            Project q = shinki();
            q.DataFileMei = "before.kzm";
            const Project before = q;
            ScriptedMessages msg;
            YomikomiOptions opt;
            opt.zendai = zendai;
            std::string riyu;
            opt.riyu = &riyu;
            const bool read = DataFileYomikomiBytes(q, encode(r), zendai ? "k.kzw" : "k.kzm", SetteiData{}, msg, opt);
            const std::vector<MessageRequest> t = tuuti(msg);
            if (!c.expected) {
                EXPECT_FALSE(read) << what;
                EXPECT_NE(riyu.find("out of range"), std::string::npos) << what << ": " << riyu;
                EXPECT_GE(msg.count(), 1u) << what;
                if (msg.count() > 0) {
                    EXPECT_TRUE(dftest::keisikiChigai(msg.shown().back().text)) << what << ": " << msg.shown().back().text;
                }
                EXPECT_TRUE(t.empty()) << what;
                // The open project as it was, but for the file's name (nothing saves over the file).
                EXPECT_EQ(q.TiikiKeisu, before.TiikiKeisu) << what;
                EXPECT_EQ(q.ZumenDataSu, before.ZumenDataSu) << what;
                EXPECT_TRUE(q.DataFileMei.empty()) << what;
                continue;
            }
            EXPECT_TRUE(read) << what << ": " << riyu;
            if (!read) continue;
            EXPECT_EQ(c.read(q), *c.expected) << what;
            if (!c.line) {
                EXPECT_TRUE(t.empty()) << what << ": " << (t.empty() ? "" : t[0].text);
                continue;
            }
            EXPECT_EQ(t.size(), 1u) << what;
            if (t.size() != 1) continue;
            EXPECT_EQ(t[0].title, "注意") << what;
            EXPECT_EQ(t[0].icon, MsgIcon::Warning) << what;
            EXPECT_EQ(t[0].text, std::string(kTuuti) + "\r\n\r\n" + c.line + "\r\n\r\nと読み込みました。") << what;
        }
    }
}

// The first entity row of kind k in the records (0 when none).
int entityRowOf(HozonRecords& r, int k, int nth = 1) {
    for (int row = 1; row <= kZumenMax; ++row)
        if (slotOf(r, Field::ZumenData, col::ZumenSyubetu, row).num() == k && --nth == 0) return row;
    return 0;
}

// Any value a file holds outside the survey pages, written into a copy of a test file: what the
// project reads (as no window would have made it: the nearest value a window makes, or its
// default, told by name in the one notice) or the refusal that names it.
struct HostileCase {
    const char* what;
    const char* base;
    std::function<int(HozonRecords&)> set;  // writes the value; returns the entity row it wrote (or 0)
    std::function<double(const Project&, int row)> read;
    double expected;
    const char* line;  // a part of the notice's line (nullptr: no notice)
    const char* refused = nullptr;  // a part of the refusal's text (the file is refused)
    const char* midasi = kKeisikiChigai;  // the refusal's headline
};

std::vector<HostileCase> hostileCases() {
    auto d = [](double x) { return Cell::dbl(x); };
    auto cellAt = [](int k, int c, Cell v, int nth = 1) {
        return [=](HozonRecords& r) {
            const int row = entityRowOf(r, k, nth);
            slotOf(r, Field::ZumenData, c, row) = v;
            return row;
        };
    };
    auto column = [](int c) { return [c](const Project& q, int row) { return q.ZumenData.num(c, row); }; };
    // Column c of the first region's rows: the nth holds v, the others w.
    auto bereich = [](int c, int nth, Cell v, Cell w) {
        return [=](HozonRecords& r) {
            const int row = entityRowOf(r, kind::YukaGousei, nth);
            const Cell no = slotOf(r, Field::ZumenData, col::ZumenNo, row);
            for (int g = 1; g <= kZumenMax; ++g)
                if (slotOf(r, Field::ZumenData, col::ZumenSyubetu, g).num() == kind::YukaGousei &&
                    slotOf(r, Field::ZumenData, col::ZumenNo, g).num() == no.num())
                    slotOf(r, Field::ZumenData, c, g) = g == row ? v : w;
            return row;
        };
    };
    // Every row of the region of the given row holds the same value in column c as the others.
    auto einig = [](int c) {
        return [c](const Project& q, int row) {
            const double no = q.ZumenData.num(col::ZumenNo, row);
            int rows = 0;
            for (int g = 1; g <= q.ZumenDataSu; ++g) {
                if (q.ZumenData.toInt(col::ZumenSyubetu, g) != kind::YukaGousei || q.ZumenData.num(col::ZumenNo, g) != no)
                    continue;
                if (!q.ZumenData(c, g).equals(q.ZumenData.num(c, row))) return 0.0;
                ++rows;
            }
            return rows >= 3 ? 1.0 : 0.0;
        };
    };
    const std::string k400 = "1" + std::string(400, '0');
    using K = std::function<int(HozonRecords&)>;
    auto hokoku = [](int slot, Cell v) {
        return K([=](HozonRecords& r) {
            slotOf(r, Field::HokokusyoData, slot) = v;
            return 0;
        });
    };
    auto hokokuText = [](int slot) { return [slot](const Project& q, int) { return vb::Val(q.HokokusyoData[std::size_t(slot)].text()); }; };
    auto field = [](Field f, Cell v, int a = 0) {
        return K([=](HozonRecords& r) {
            slotOf(r, f, a) = v;
            return 0;
        });
    };
    std::vector<HostileCase> v = {
        // A wall's joint specification: the class the page gives the storey's walls (Ⅰ in the file).
        {"joint specification 1e308", "house.kzm", cellAt(kind::TairyokuKabe, col::KabeSetugoSiyo, d(1e308)),
         column(col::KabeSetugoSiyo), 1, "の接合仕様：1E+308 → 1"},
        // A wall entered without an option keeps 0, which the board shows as the storey's class.
        {"joint specification 0", "house.kzm", cellAt(kind::TairyokuKabe, col::KabeSetugoSiyo, d(0)),
         column(col::KabeSetugoSiyo), 0, nullptr},
        {"joint specification 5", "house.kzm", cellAt(kind::TairyokuKabe, col::KabeSetugoSiyo, Cell::integer(5)),
         column(col::KabeSetugoSiyo), 1, "の接合仕様：5 → 1"},
        {"joint specification 3", "house.kzm", cellAt(kind::TairyokuKabe, col::KabeSetugoSiyo, d(3)),
         column(col::KabeSetugoSiyo), 3, nullptr},
        // A row of no kind: an edge of the floor it lacks, told; a row alone goes, told.
        {"floor edge of kind 99", "house.kzm", cellAt(kind::SikakuYuka, col::ZumenSyubetu, Cell::integer(99)),
         column(col::ZumenSyubetu), kind::SikakuYuka, "の種別：99 → 四角床"},
        {"wall of kind 99", "house.kzm", cellAt(kind::TairyokuKabe, col::ZumenSyubetu, Cell::integer(99)),
         column(col::ZumenSyubetu), 0, "の種別：99 → 削除"},
        {"wall opening 9", "house.kzm", cellAt(kind::TairyokuKabe, col::KabeKaiko, Cell::integer(9)), column(col::KabeKaiko),
         3, "の開口：9 → 3"},
        {"foundation 99", "house.kzm", cellAt(kind::TairyokuKabe, col::KabeKisoSiyo, Cell::integer(99)),
         column(col::KabeKisoSiyo), 3, "の基礎仕様：99 → 3"},
        {"wall height 1e308", "house.kzm", cellAt(kind::TairyokuKabe, col::KabeTaka, d(1e308)), column(col::KabeTaka), 10,
         "の内法高：1E+308 → 10"},
        {"wall height 0.5", "house.kzm", cellAt(kind::TairyokuKabe, col::KabeTaka, d(0.5)), column(col::KabeTaka), 3,
         "の内法高：0.5 → 3"},
        // The axis lines: a colour the tools give, the numbers as they number the lines.
        {"axis colour 1e308", "diaphragm.kzm",
         K([](HozonRecords& r) {
             slotOf(r, Field::TorisinData, 7, 1) = Cell::dbl(1e308);
             return 1;
         }),
         [](const Project& q, int row) { return q.TorisinData.num(7, row); }, 9, "（1行目）の色：1E+308 → 9"},
        {"axis number 1e308", "diaphragm.kzm",
         K([](HozonRecords& r) {
             slotOf(r, Field::TorisinData, 9, 1) = Cell::dbl(1e308);
             return 1;
         }),
         [](const Project& q, int row) { return double(q.TorisinData.num(9, row) >= 1 && q.TorisinData.num(9, row) <= 100); }, 1,
         "（1行目）の番号：1E+308 → "},
        // A floor-stiffness region: its multiplier by its choice, its area by its polygon, its
        // brace's multiplier by the brace's kind.
        {"region multiplier 1e308", "diaphragm.kzm", cellAt(kind::YukaGousei, col::ZumenSenHaba, d(1e308)),
         [](const Project& q, int row) { return double(q.ZumenData.num(col::ZumenSenHaba, row) <= 10); }, 1,
         "の床倍率：1E+308 → "},
        {"region area 1e308", "diaphragm.kzm", cellAt(kind::YukaGousei, col::YukaGouseiMenseki, d(1e308)),
         [](const Project& q, int row) { return double(q.ZumenData.num(col::YukaGouseiMenseki, row) < 10000); }, 1,
         "の面積：1E+308 → "},
        {"region brace multiplier 1e308", "diaphragm.kzm", cellAt(kind::YukaGousei, col::YukaGouseiHiutiBairitu, d(1e308)),
         [](const Project& q, int row) { return double(q.ZumenData.num(col::YukaGouseiHiutiBairitu, row) <= 0.8); }, 1,
         "の火打ち床倍率：1E+308 → "},
        // No row of a region is changed alone: each of them reads as its first row was read.
        // (The other rows hold another value a window makes: they read as the corrected row.)
        {"region multiplier 1e308 on every row", "diaphragm.kzm", bereich(col::ZumenSenHaba, 1, d(1e308), d(0.3)),
         einig(col::ZumenSenHaba), 1, "の床倍率：1E+308 → "},
        {"region area 1e308 on every row", "diaphragm.kzm", bereich(col::YukaGouseiMenseki, 1, d(1e308), d(0.5)),
         einig(col::YukaGouseiMenseki), 1, "の面積：1E+308 → "},
        {"region brace multiplier 1e308 in its second row", "diaphragm.kzm",
         bereich(col::YukaGouseiHiutiBairitu, 2, d(1e308), d(0.01)), einig(col::YukaGouseiHiutiBairitu), 1,
         "の火打ち床倍率：1E+308 → "},
        {"region choice 2.5 on every row", "diaphragm.kzm", cellAt(kind::YukaGousei, col::YukaGouseiSiyo, d(2.5)),
         einig(col::YukaGouseiSiyo), 1, "の床仕様：2.5 → 2"},
        // Counters and codes the program stores whole: a fraction, or a number written out beyond
        // every double, reads as the nearest whole one it stores, told.
        {"storey count 0.4", "house.kzm", field(Field::KaisuNO, d(0.4)), [](const Project& q, int) { return double(q.KaisuNO); },
         0, "階数：0.4 → 0"},
        {"report form 2.5", "house.kzm", field(Field::HokokusyoNO, d(2.5)),
         [](const Project& q, int) { return double(q.HokokusyoNO); }, 2, "報告書様式：2.5 → 2"},
        {"joint class 2.5", "house.kzm",
         K([](HozonRecords& r) {
             r.header[117] = Cell::dbl(2.5);  // the storey-1 class of a file since 1.2
             return 0;
         }),
         [](const Project& q, int) { return double(q.SetugoSiyoKai[1]); }, 2, "接合部仕様（１階）：2.5 → 2"},
        {"row count of 400 digits", "house.kzm", field(Field::ZumenDataSu, Cell::str(k400)),
         [](const Project& q, int) { return double(q.ZumenDataSu); }, kZumenMax, "図面データの行数：1000000000"},
        {"axis count and a half", "diaphragm.kzm",
         K([](HozonRecords& r) {
             Cell& c = slotOf(r, Field::TorisinSu);
             const int n = c.toInt();
             c = Cell::dbl(n + 0.25);
             return n;
         }),
         [](const Project& q, int n) { return double(q.TorisinSu - n); }, 0, "通芯の数："},
        {"a hearing box 2.5", "house.kzm", field(Field::Check6, d(2.5), 3),
         [](const Project& q, int) { return double(q.survey.Check6[3]); }, 2, "：2.5 → 2"},
        // The report sheet: a box 0 or 1, an option True or False, a pick list one of its items;
        // a text box keeps any text (the printed page keeps it inside its cell).
        {"report sheet box 99", "report_sheet.kzm", hokoku(84, Cell::integer(99)), hokokuText(84), 2,
         "報告書作成 瓦葺き（Check1(4)）：99 → 2"},
        {"report sheet box 0.75", "report_sheet.kzm", hokoku(84, d(0.75)), hokokuText(84), 1, "（Check1(4)）：0.75 → 1"},
        {"report sheet box greyed", "report_sheet.kzm", hokoku(84, Cell::integer(2)), hokokuText(84), 2, nullptr},
        {"report sheet box -1", "report_sheet.kzm", hokoku(150, Cell::integer(-1)), hokokuText(150), 0,
         "（Check4(10)）：-1 → 0"},
        {"report sheet box a text", "report_sheet.kzm", hokoku(84, Cell::str("abc")), hokokuText(84), 0,
         "（Check1(4)）：abc → 0"},
        {"report sheet option 1e308", "report_sheet.kzm", hokoku(280, d(1e308)),
         [](const Project& q, int) { return double(q.HokokusyoData[280].text() == "True"); }, 0,
         "報告書作成 持家（Option2(0)）：1E+308 → False"},
        {"report sheet storey list 7", "report_sheet.kzm", hokoku(45, Cell::str("7")), hokokuText(45), 1,
         "報告書作成 短辺割増を考慮する対象階：7 → 1"},
        {"report sheet era 1e308", "report_sheet.kzm", hokoku(72, d(1e308)),
         [](const Project& q, int) { return double(q.HokokusyoData[72].text() == "令和" || q.HokokusyoData[72].text() == "平成"); },
         1, "報告書作成 調査年の元号：1E+308 → "},
        {"report sheet year 1e308 (a text its box takes)", "report_sheet.kzm", hokoku(0, d(1e308)), hokokuText(0), 1e308,
         nullptr},
        // A point beyond the plan's bound, where every entry of the editor stops: a storey 999 km
        // square, a wall 900 km long.
        {"a plan 999 km square", "house.kzm",
         K([](HozonRecords& r) {
             const int row = entityRowOf(r, kind::SikakuYuka);
             slotOf(r, Field::ZumenData, col::ZumenX2, row) = Cell::dbl(999e6);
             slotOf(r, Field::ZumenData, col::ZumenY2, row) = Cell::dbl(999e6);
             return row;
         }),
         column(col::ZumenX2), 0, nullptr, "の座標：999000000 mm", kZahyoGendoGai},
        // A number written out beyond every double is beyond every box and bound, as "1e400" is.
        {"coordinate of 400 digits", "house.kzm", cellAt(kind::TairyokuKabe, col::ZumenX1, Cell::str(k400)),
         column(col::ZumenX1), 0, nullptr, "の座標：数値にならない大きさ", kZahyoGendoGai},
        {"a wall 900 km long", "house.kzm", cellAt(kind::TairyokuKabe, col::ZumenX2, d(9e8)), column(col::ZumenX2), 0,
         nullptr, "の座標：900000000 mm", kZahyoGendoGai},
        // A point that is no number is placed nowhere (it read as 0 without a word).
        {"coordinate as a text", "house.kzm", cellAt(kind::SikakuYuka, col::ZumenY2, Cell::str("abc")), column(col::ZumenY2), 0,
         nullptr, "行目：座標が数値ではありません"},
        {"coordinate in full-width digits", "house.kzm", cellAt(kind::TairyokuKabe, col::ZumenX1, Cell::str("１２３４５")),
         column(col::ZumenX1), 0, nullptr, "行目：座標が数値ではありません"},
        {"strength of 400 digits", "house.kzm",
         K([k400](HozonRecords& r) {
             slotOf(r, Field::KabeSiyoData, siyo::SiyoKijunTairyoku, 0) = Cell::str(k400);
             return 0;
         }),
         [](const Project& q, int) { return siyoAt(q, siyo::SiyoKijunTairyoku); }, 42, "基準耐力（合計）：1000000000000000000"},
        {"damper stiffness of 400 digits", "house.kzm",
         K([k400](HozonRecords& r) {
             slotOf(r, Field::Text3, 2) = Cell::str(k400);
             return 0;
         }),
         [](const Project& q, int) { return vb::Val(q.survey.Text3[2]); }, kKabeGoseiSaidai,
         "制震金具（壁取付タイプ）の基準剛性：10000000000000000000… → 99999"},
        // Stored captions that read as no number or an infinite one, or as a number in full-width
        // digits, in a number cell.
        {"caption inf", "house.kzm",
         K([](HozonRecords& r) {
             slotOf(r, Field::Label8, 5) = Cell::str("inf");
             return 0;
         }),
         [](const Project& q, int) { return double(q.Label8.text(5).size()); }, 0, "必要耐力 １階 必要耐力：inf → 空欄"},
        {"caption nan", "house.kzm",
         K([](HozonRecords& r) {
             slotOf(r, Field::Label8, 5) = Cell::str("nan");
             return 0;
         }),
         [](const Project& q, int) { return double(q.Label8.text(5).size()); }, 0, "必要耐力 １階 必要耐力：nan → 空欄"},
        {"caption Infinity", "house.kzm",
         K([](HozonRecords& r) {
             slotOf(r, Field::Label8, 5) = Cell::str("Infinity");
             return 0;
         }),
         [](const Project& q, int) { return double(q.Label8.text(5).size()); }, 0, "必要耐力 １階 必要耐力：Infinity → 空欄"},
        {"caption in full-width digits", "house.kzm",
         K([](HozonRecords& r) {
             slotOf(r, Field::Label8, 5) = Cell::str("１２３４５");
             return 0;
         }),
         [](const Project& q, int) { return double(q.Label8.text(5).size()); }, 0, "必要耐力 １階 必要耐力：１２３４５ → 空欄"},
        // A row's total that the read computes again from its elements is told as what it takes.
        {"total 1e308 of a reduced brace row", "house.kzm",
         K([](HozonRecords& r) {
             slotOf(r, Field::KabeSiyoData, 1, 0) = Cell::str("筋かい 45*90 片");
             slotOf(r, Field::KabeSiyoData, 3, 0) = Cell::dbl(2.5);
             slotOf(r, Field::KabeSiyoData, 4, 0) = Cell::dbl(3.2);
             slotOf(r, Field::KabeSiyoData, 5, 0) = Cell::dbl(0);
             slotOf(r, Field::KabeSiyoData, 7, 0) = Cell::dbl(0.8);
             slotOf(r, Field::KabeSiyoData, siyo::SiyoKijunTairyoku, 0) = Cell::dbl(1e308);
             return 0;
         }),
         [](const Project& q, int) { return siyoAt(q, siyo::SiyoKijunTairyoku); }, 5.06, "基準耐力（合計）：1E+308 → 5.06"},
        // The wall specification values no longer refused: the nearest value the panels store.
        {"element strength -0.5", "house.kzm",
         K([](HozonRecords& r) {
             slotOf(r, Field::KabeSiyoData, 3, 0) = Cell::dbl(-0.5);
             return 0;
         }),
         [](const Project& q, int) { return siyoAt(q, 3); }, 0, "壁仕様① 外壁要素の基準耐力：-0.5 → 0"},
        {"negative total", "house.kzm",
         K([](HozonRecords& r) {
             slotOf(r, Field::KabeSiyoData, siyo::SiyoKijunTairyoku, 2) = Cell::dbl(-3);
             return 0;
         }),
         [](const Project& q, int) { return siyoAt(q, siyo::SiyoKijunTairyoku, 2); }, 0, "壁仕様③ 基準耐力（合計）：-3 → 0"},
    };
    // Values no window makes that were read without a word into another score.
    const char* const every = "../board/every.kzm";
    // An edge of a floor or an attic area numbered otherwise than its element (the normalisation
    // then deleted the whole element): its element's number again, the one of the element beside
    // it that lacks it.
    auto sameElement = [](const Project& q, int row) {
        return double(q.ZumenData.num(col::ZumenNo, row) == q.ZumenData.num(col::ZumenNo, row + 1) &&
                      q.ZumenData.toInt(col::ZumenSyubetu, row + 1) == q.ZumenData.toInt(col::ZumenSyubetu, row));
    };
    for (const auto& [k, mei] : {std::pair{int(kind::SikakuYuka), "四角床"}, std::pair{int(kind::KoyaMonooki), "小屋裏物置"},
                                 std::pair{int(kind::SankakuYuka), "三角床"}})
        for (const auto& [c, text] : {std::pair{Cell::dbl(2.5), "2.5"}, std::pair{Cell::integer(0), "0"},
                                      std::pair{Cell::integer(99), "99"}, std::pair{Cell::str("abc"), "abc"}})
            v.push_back({kept(std::string(mei) + " edge's number " + text), every, cellAt(k, col::ZumenNo, c), sameElement, 1,
                         kept(std::string("の番号：") + text + " → ")});
    // A rectangle's edge made a triangle's: the rectangle lacks it and the edge is no triangle; both
    // go, told, and the triangle whose number the edge took stays.
    v.push_back({"a rectangle's edge of the triangle's kind", every,
                 K([](HozonRecords& r) {
                     const int row = entityRowOf(r, kind::SikakuYuka);
                     slotOf(r, Field::ZumenData, col::ZumenSyubetu, row) = Cell::integer(kind::SankakuYuka);
                     return row;
                 }),
                 [](const Project& q, int) {
                     int yuka = 0;
                     for (int g = 1; g <= q.ZumenDataSu; ++g)
                         yuka += q.ZumenData.toInt(col::ZumenSyubetu, g) == kind::SankakuYuka;
                     return double(yuka);
                 },
                 3, "三角床（１階 1行目）の番号：1 → 削除\r\n四角床（１階 2行目）の番号：1 → 削除"});
    // A joint-type damper's placement: the tool's 0..7, a fraction the nearest of them, a text the
    // first; a damper of no other placement was never counted nor drawn, and goes.
    for (const auto& [c, text, yomi, kesu] :
         {std::tuple{Cell::dbl(2.5), "2.5", "2", false}, std::tuple{Cell::str("abc"), "abc", "0", false},
          std::tuple{Cell::integer(8), "8", "削除", true}, std::tuple{Cell::integer(-1), "-1", "削除", true},
          std::tuple{Cell::integer(99), "99", "削除", true}})
        v.push_back({"a joint damper's placement", every, cellAt(kind::SeisinSiguti, col::SigutiHaiti, c),
                     [kesu](const Project& q, int row) {
                         return kesu ? double(q.ZumenData.toInt(col::ZumenSyubetu, row)) : q.ZumenData.num(col::SigutiHaiti, row);
                     },
                     kesu ? 0.0 : vb::Val(yomi), kept(std::string("の配置：") + text + " → " + yomi)});
    // A wall-mounted damper's copy of its wall's ends is the wall's, as its entry writes it; a
    // damper whose number names no wall takes the wall its copy lies on, else goes.
    v.push_back({"a wall damper's copy of its wall's end", every,
                 cellAt(kind::SeisinKabe, col::SeisinKabeX1 + 2, Cell::dbl(70000)),
                 [](const Project& q, int row) { return q.ZumenData.num(col::SeisinKabeX1 + 2, row); }, 1820,
                 "の壁の終点Ｘ：70000 → 1820"});
    v.push_back({"a wall damper's number of no wall", every, cellAt(kind::SeisinKabe, col::SeisinKabeBango, Cell::integer(99)),
                 [](const Project& q, int row) { return q.ZumenData.num(col::SeisinKabeBango, row); }, 1, "の壁番号：99 → 1"});
    v.push_back({"a wall damper on no wall", every,
                 K([](HozonRecords& r) {
                     const int row = entityRowOf(r, kind::SeisinKabe);
                     slotOf(r, Field::ZumenData, col::SeisinKabeBango, row) = Cell::integer(99);
                     slotOf(r, Field::ZumenData, col::SeisinKabeX1 + 1, row) = Cell::dbl(455);
                     slotOf(r, Field::ZumenData, col::SeisinKabeX1 + 3, row) = Cell::dbl(455);
                     return row;
                 }),
                 [](const Project& q, int row) { return double(q.ZumenData.toInt(col::ZumenSyubetu, row)); }, 0,
                 "の壁番号：99 → 削除"});
    // A row of kind 0 that holds an element's values has lost its kind (a deletion clears the row).
    v.push_back({"a wall of kind 0", "house.kzm", cellAt(kind::TairyokuKabe, col::ZumenSyubetu, Cell::integer(0)),
                 column(col::ZumenSyubetu), 0, "の種別：0 → 削除"});
    return v;
}

TEST(FileValues, EveryValueOutsideTheSurveyPagesReadsAsAWindowMakesIt) {
    for (const HostileCase& c : hostileCases()) {
        HozonRecords r = recordsOf(c.base);
        const int row = c.set(r);
        Project q = shinki();
        ScriptedMessages msg;
        YomikomiOptions opt;
        std::string riyu;
        opt.riyu = &riyu;
        const bool read = DataFileYomikomiBytes(q, encode(r), "k.kzm", SetteiData{}, msg, opt);
        if (c.refused) {
            EXPECT_FALSE(read) << c.what;
            EXPECT_GE(msg.count(), 1u) << c.what;
            if (msg.count() == 0) continue;
            EXPECT_EQ(msg.shown().back().text.rfind(c.midasi, 0), 0u) << c.what;
            EXPECT_NE(msg.shown().back().text.find(c.refused), std::string::npos) << c.what << ": " << msg.shown().back().text;
            continue;
        }
        EXPECT_TRUE(read) << c.what << ": " << riyu;
        if (!read) continue;
        EXPECT_EQ(c.read(q, row), c.expected) << c.what;
        const std::vector<MessageRequest> t = tuuti(msg);
        if (!c.line) {
            EXPECT_TRUE(t.empty()) << c.what << ": " << (t.empty() ? "" : t[0].text);
            continue;
        }
        EXPECT_EQ(t.size(), 1u) << c.what;
        if (t.size() != 1) continue;
        EXPECT_NE(t[0].text.find(c.line), std::string::npos) << c.what << ": " << t[0].text;
    }
}

// Several values and a module beyond their boxes: one notice lists them all, the module first and
// the others in the order the read takes them; a module alone keeps its own words.
TEST(FileValues, OneNoticeListsEveryValueReadOtherwise) {
    HozonRecords r = recordsOf("house.kzm");
    slotOf(r, Field::TiikiKeisu) = Cell::dbl(1e308);
    slotOf(r, Field::KabeSiyoData, siyo::SiyoKijunTairyoku, 0) = Cell::str("1e300");
    slotOf(r, Field::SaisinSekisetu) = Cell::dbl(9);
    slotOf(r, Field::ModuleSunpo) = Cell::dbl(0.5);
    Project q = shinki();
    ScriptedMessages msg;
    ASSERT_TRUE(DataFileYomikomiBytes(q, encode(r), "k.kzm", SetteiData{}, msg));
    const std::vector<MessageRequest> t = tuuti(msg);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, std::string(kTuuti) +
                             "\r\n\r\n１間寸法：0.5 → 1820\r\n最深積雪：9 → 2.5\r\n壁仕様① 基準耐力（合計）：1e300 → 42\r\n"
                             "地域係数 Ｚ：1E+308 → 1.0\r\n\r\nと読み込みました。");
    for (const MessageRequest& m : msg.shown()) EXPECT_NE(m.text, moduleChigaiMessage());
    EXPECT_EQ(q.ModuleSunpo, 1820);
    EXPECT_EQ(q.SaisinSekisetu, 2.5);
}

// What the results window and the report show of such a file is a house's numbers: Z 1e308 read as
// 1.0 computes as the file with 1.0; a strength of 1e300 as the most a row's total holds, 42.
TEST(FileValues, TheCalculationOfAFileReadSoIsThatOfTheCorrectedValues) {
    auto calculate = [](HozonRecords r) {
        Project q = shinki();
        DefaultAnswers quiet;
        EXPECT_TRUE(DataFileYomikomiBytes(q, encode(r), "k.kzm", SetteiData{}, quiet));
        SurveyEnv env{q, SetteiData{}, quiet, {}};
        KeisanHooksSettei(env.hooks);
        q.SeiriKanoChk = true;  // as the board's first redraw allows
        ZenSaiKeisan(env);
        return q;
    };
    const HozonRecords house = recordsOf("house.kzm");
    for (const auto& [slot, hostile, fair] :
         std::vector<std::tuple<Slot, Cell, Cell>>{{{Field::TiikiKeisu}, Cell::dbl(1e308), Cell::dbl(1)},
                                                   {{Field::KabeSiyoData, 6, 0}, Cell::str("1e300"), Cell::dbl(42)}}) {
        HozonRecords a = house, b = house;
        slotOf(a, slot.f, slot.a, slot.b) = hostile;
        slotOf(b, slot.f, slot.a, slot.b) = fair;
        const Project p = calculate(a), q = calculate(b);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(p.HituyoTairyoku[std::size_t(k)], q.HituyoTairyoku[std::size_t(k)]);
            EXPECT_EQ(p.HoyuTairyokuX[std::size_t(k)], q.HoyuTairyokuX[std::size_t(k)]);
            EXPECT_EQ(p.HoyuTairyokuY[std::size_t(k)], q.HoyuTairyokuY[std::size_t(k)]);
        }
        for (int i = 1; i <= 101; ++i) EXPECT_EQ(p.Label7.text(i), q.Label7.text(i)) << i;
        for (int i = 1; i <= 56; ++i) EXPECT_EQ(p.Label8.text(i), q.Label8.text(i)) << i;
    }
}

// The values no window makes that were read without a word into another score compute as the
// values they now read as, and no score of them is below 0: αw of -1 made house2.kzm's score -0.99;
// a 70 m copy of a damper's 1.82 m wall counted 226.80 kN; the dampers of a box holding 99 were
// dropped; an edge numbered 99 cost its floor at the board's first normalisation.
TEST(FileValues, ValuesReadOtherwiseComputeAsWhatTheyReadAs) {
    auto calculate = [](const HozonRecords& r) {
        Project q = shinki();
        DefaultAnswers quiet;
        EXPECT_TRUE(DataFileYomikomiBytes(q, encode(r), "k.kzm", SetteiData{}, quiet));
        SurveyEnv env{q, SetteiData{}, quiet, {}};
        KeisanHooksSettei(env.hooks);
        q.SeiriKanoChk = true;  // as the board's first redraw allows
        ZenSaiKeisan(env);
        return q;
    };
    using Set = std::function<void(HozonRecords&)>;
    auto slot = [](Slot s, Cell c) { return Set([=](HozonRecords& r) { slotOf(r, s.f, s.a, s.b) = c; }); };
    auto entity = [](int k, int c, Cell v) {
        return Set([=](HozonRecords& r) { slotOf(r, Field::ZumenData, c, entityRowOf(r, k)) = v; });
    };
    const Set unchanged = [](HozonRecords&) {};
    const Set noJointDamper = [](HozonRecords& r) {
        const int row = entityRowOf(r, kind::SeisinSiguti);
        for (int c = 0; c < kZumenFields; ++c) slotOf(r, Field::ZumenData, c, row) = Cell::integer(0);
    };
    struct Pair {
        const char* what;
        const char* file;
        Set hostile, fair;
    };
    const Pair pairs[] = {
        {"αw -1", "house2.kzm", slot({Field::TaTairyokuKeisu, 0, 0}, Cell::dbl(-1)), slot({Field::TaTairyokuKeisu, 0, 0}, Cell::dbl(0.1))},
        {"method 0", "house2.kzm", slot({Field::HituyoTairyokuHohoNO}, Cell::integer(0)),
         slot({Field::HituyoTairyokuHohoNO}, Cell::integer(3))},
        {"stiffness abc", "../board/every_seimitu.kzm", slot({Field::KabeSiyoData, 9, 0}, Cell::str("abc")),
         slot({Field::KabeSiyoData, 9, 0}, Cell::integer(0))},
        {"joint damper box 99", "../board/every.kzm", slot({Field::Check3, 6}, Cell::integer(99)), unchanged},
        {"an edge numbered 99", "../board/every.kzm", entity(kind::SikakuYuka, col::ZumenNo, Cell::integer(99)), unchanged},
        {"a joint damper placed 8", "../board/every.kzm", entity(kind::SeisinSiguti, col::SigutiHaiti, Cell::integer(8)),
         noJointDamper},
        {"a damper's copy 70 m long", "../board/every.kzm", entity(kind::SeisinKabe, col::SeisinKabeX1 + 2, Cell::dbl(70000)),
         unchanged},
    };
    for (const Pair& c : pairs) {
        HozonRecords a = recordsOf(c.file), b = a;
        c.hostile(a);
        c.fair(b);
        const Project p = calculate(a), q = calculate(b);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(p.HituyoTairyoku[std::size_t(k)], q.HituyoTairyoku[std::size_t(k)]) << c.what;
            EXPECT_EQ(p.HoyuTairyokuX[std::size_t(k)], q.HoyuTairyokuX[std::size_t(k)]) << c.what;
            EXPECT_EQ(p.HoyuTairyokuY[std::size_t(k)], q.HoyuTairyokuY[std::size_t(k)]) << c.what;
        }
        for (int i = 1; i <= 101; ++i) {
            EXPECT_EQ(p.Label7.text(i), q.Label7.text(i)) << c.what << " Label7(" << i << ")";
            EXPECT_GE(vb::Val(p.Label7.text(i)), 0) << c.what << " Label7(" << i << ") " << p.Label7.text(i);
        }
        for (int i = 1; i <= 56; ++i) EXPECT_EQ(p.Label8.text(i), q.Label8.text(i)) << c.what << " Label8(" << i << ")";
    }
}

// Every data file of the tests reads as before: none brings a value beyond its box, and the
// files the reader refused it refuses for their own reasons.
TEST(FileValues, EveryTestDataFileReadsWithoutANewNotice) {
    const std::vector<std::string> refused = {"kzm/bad_tag.kzm", "kzm/sample.kzm", "kzm/seeds/refused_infinite_wall.kzm",
                                              "kzm/seeds/refused_nan_factor.kzm", "kzm/bad_rows.pxb",
                                              "kzm/bad_storey.pxb"};
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(KENMORA_TEST_DATA_DIR)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".kzm" && ext != ".kzw" && ext != ".kzs" && ext != ".pxb")) continue;
        ++files;
        const std::string rel = fs::relative(e.path(), KENMORA_TEST_DATA_DIR).string();
        Project q = shinki();
        DefaultAnswers quiet;
        ScriptedMessages msg;
        std::string riyu;
        const bool read = DataFileAkeru(q, e.path().string(), false, SetteiData{}, msg, FileSteps{}, {}, &riyu);
        const bool wanted = std::find(refused.begin(), refused.end(), rel) == refused.end();
        EXPECT_EQ(read, wanted) << rel << ": " << riyu;
        if (!wanted) {
            EXPECT_EQ(riyu.find("out of range"), std::string::npos) << rel << ": " << riyu;
        }
        // older.kzs holds a triangle group of two edges, which is no floor: told, as its saved file reads.
        const std::string kyoka = rel == "kzm/older.kzs" ? "三角床（１階 1行目）の番号：1 → 削除" : "";
        for (const MessageRequest& m : msg.shown())
            if (kyoka.empty() || m.text.find(kyoka) == std::string::npos) {
                EXPECT_NE(m.text.rfind(kTuuti, 0), 0u) << rel << ": " << m.text;
            }
    }
    EXPECT_GE(files, 25);
}

// The older plans carry of the survey only the storey count, checked as before: the slots in which
// the data file keeps the region coefficient and the wall specification table are nothing to them.
TEST(FileValues, OlderPlansTakeNoSurveyValue) {
    for (const char* name : {"older.pxb", "older.kzs"}) {
        HozonRecords r = recordsOf(name);
        const KyuLayout layout = kyuLayoutOf(name);
        // Slots the data file gives the region coefficient and row 0's strength (a record's slot
        // in the ".pxb" layout).
        r.header[104] = Cell::dbl(1e308);
        if (layout.recordBase + 20 > 306) r.header[306] = Cell::str("1e300");
        Project q = shinki();
        ScriptedMessages msg;
        ASSERT_TRUE(KyuKeisikiYomikomi(q, encode(r), layout, false, SetteiData{}, msg)) << name;
        EXPECT_EQ(q.TiikiKeisu, 1) << name;
        EXPECT_EQ(siyoAt(q, siyo::SiyoKijunTairyoku), 0) << name;
        // older.kzs's notice names only its two-edge triangle group.
        for (const MessageRequest& m : tuuti(msg)) {
            EXPECT_EQ(m.text.find("地域係数"), std::string::npos) << name;
            EXPECT_EQ(m.text.find("壁仕様"), std::string::npos) << name;
            EXPECT_NE(m.text.find("三角床"), std::string::npos) << name;
        }
        // A storey count no option gives is refused, the project a new one; the window names the
        // reason under the message, as for a data file.
        r.header[std::size_t(layout.kaisu)] = Cell::integer(7);
        Project p = shinki();
        ScriptedMessages refusal;
        std::string riyu;
        EXPECT_FALSE(KyuKeisikiYomikomi(p, encode(r), layout, false, SetteiData{}, refusal, nullptr, &riyu)) << name;
        ASSERT_EQ(refusal.count(), 1u) << name;
        EXPECT_EQ(refusal.last().text, keisikiChigaiMessage(riyu)) << name;
        EXPECT_EQ(refusal.last().text, std::string(kKeisikiChigai) + "\r\n\r\n値 KaisuNO is no storey count: 7：入力できる範囲にありません")
            << name;
        EXPECT_EQ(p.ZumenDataSu, 0) << name;
    }
}

}  // namespace
}  // namespace kenmora
