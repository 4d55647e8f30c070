// The outline page's result cells: a stored caption is kept when the window shows it within its
// cell, and every caption the calculation writes there is one so kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/messages.h"
#include "calc/saikeisan.h"
#include "calc/survey_env.h"
#include "files/data_file_sosa.h"
#include "survey/hanei.h"
#include "survey/kekka_ran.h"
#include "survey/sindan_settei.h"
#include "survey/sonota.h"
#include "files_data_file_fixture.h"

namespace kenmora {
namespace {

TEST(ResultCells, AStoredCaptionIsKeptWhenItsCellShowsIt) {
    struct Row {
        bool hyoten;
        int i;
        const char* text;
        bool kept;
    };
    const std::string long300(300, 'x'), kanji25 = [] {
        std::string t;
        for (int k = 0; k < 25; ++k) t += "倒";
        return t;
    }();
    const Row rows[] = {
        {false, 5, "", true},
        {false, 5, "9999.99", true},
        // As far as the cell shows it whole at half size: twice "9999.99", 14 half-width
        // characters, a full-width one counting two.
        {false, 5, "-89037.10", true},
        {false, 5, "12345678901.23", true},
        {false, 5, "123456789012.34", false},
        {false, 5, "-999.99", true},
        {false, 5, "-0.00", true},
        {false, 5, "診断外", true},
        // A number only in the decimal form the tables write.
        {false, 5, "1e300", false},
        {false, 5, "1E+30", false},
        {false, 5, "0x1p3", false},
        {false, 5, ".5", false},
        {false, 5, "5.", false},
        {false, 5, "-", false},
        {false, 5, "+1.00", false},
        {false, 5, " 1.00", false},
        {false, 5, "1.00 ", false},
        {false, 5, "1.2.3", false},
        {false, 5, "10000000000000000000000000000000000000000000000000", false},
        // Another text alike.
        {false, 5, "必5745", true},
        {false, 5, "abcdefghijklmn", true},
        {false, 5, "abcdefghijklmno", false},
        {false, 5, "必要耐力必要耐力", false},
        // A number in full-width digits, or a word a conversion reads as a number, is none in the
        // tables' form.
        {false, 5, "１．００", false},
        {false, 5, "inf", false},
        {false, 5, "-Infinity", false},
        {false, 5, "NaN", false},
        {false, 5, "ｉｎｆ", true},
        {false, 5, long300.c_str(), false},
        {false, 52, "必5796", true},
        {false, 52, "必5796123", false},
        {false, 18, "1.0", true},
        {false, 51, "1.2", true},
        {false, 51, "1.2345", true},
        {false, 51, "1.23456", false},
        {false, 32, "5124994.89", true},
        {false, 32, "51249948901234567.8", true},
        {false, 32, "512499489012345678.9", true},
        {false, 32, "5124994890123456789.0", false},
        {false, 36, "13799048.75", true},
        {false, 36, "1379904875123456789012", true},
        {false, 36, "13799048751234567890123", false},
        {false, 29, "1.0", false},  // no value cell
        {false, 57, "1.0", false},
        // Score tables: strengths, factors, the score, the judgement columns of both methods.
        {true, 2, "9999.99", true},
        {true, 2, "-89037.10", true},
        {true, 2, "99999999999.99", true},
        {true, 2, "999999999999.99", false},
        {true, 4, "9.999", true},
        {true, 4, "99999999.9", true},
        {true, 4, "999999999.9", false},
        {true, 7, "99.99", true},
        {true, 7, "-5479.13", true},
        {true, 7, "9999999.99", true},
        {true, 7, "99999999.99", false},
        {true, 7, "1e3", false},
        {true, 7, "倒壊しない", true},
        {true, 7, "倒壊する可能性が高い", false},
        {true, 8, "倒壊しない", true},
        {true, 16, "一応倒壊しない", true},
        {true, 59, "倒壊する可能性が高い", true},
        {true, 101, "倒壊・崩壊の可能性がある", true},
        {true, 42, "倒壊・崩壊の可能性が低い", true},
        {true, 8, "診断対象外", true},
        {true, 8, "0.89", true},  // no number column: a text
        {true, 8, long300.c_str(), false},
        {true, 16, kanji25.c_str(), false},
        {true, 60, "1.00", false},  // a direction caption
        {true, 51, "１階", false},  // a storey caption
        {true, 102, "1.00", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(kekkaRanYomeru(r.hyoten, r.i, r.text), r.kept)
            << (r.hyoten ? "Label7(" : "Label8(") << r.i << ") \"" << r.text << "\"";
}

// The runs of the result captions a data file stores.
bool eachCaptionKept(const Project& q, const std::string& what) {
    bool ok = true;
    auto look = [&](bool hyoten, int from, int to) {
        for (int i = from; i <= to; ++i) {
            const std::string& t = (hyoten ? q.Label7 : q.Label8).text(i);
            if (kekkaRanYomeru(hyoten, i, t)) continue;
            ADD_FAILURE() << what << ": " << (hyoten ? "Label7(" : "Label8(") << i << ") \"" << t << "\"";
            ok = false;
        }
    };
    for (int k = 0; k < 6; ++k) {
        look(true, 2 + 17 * (k / 2) + 8 * (k % 2), 8 + 17 * (k / 2) + 8 * (k % 2));
        look(true, 53 + 17 * (k / 2) + 8 * (k % 2), 59 + 17 * (k / 2) + 8 * (k % 2));
    }
    for (auto [from, to] : {std::pair{1, 5}, {7, 11}, {13, 17}, {18, 28}, {31, 36}, {38, 43}, {45, 50}, {51, 52}, {54, 56}})
        look(false, from, to);
    return ok;
}

// The houses of the tests recalculated as they are, with a non-wooden ground storey (its
// "診断外" and "診断対象外") and with the third report form's judgements: every caption is kept.
TEST(ResultCells, EveryCaptionTheCalculationWritesIsKept) {
    const char* const files[] = {"house.kzm", "house2.kzm", "house2_dento.kzm", "house_yonbun.kzm", "diaphragm.kzm",
                                 "report_sheet.kzm", "seeds/full.kzm", "seeds/precise.kzm", "seeds/small.kzm"};
    for (const char* file : files)
        for (int variant = 0; variant < 3; ++variant) {
            Project q = dftest::shinki();
            DefaultAnswers quiet;
            ASSERT_TRUE(DataFileAkeru(q, std::string(KENMORA_TEST_DATA_DIR "/kzm/") + file, false, SetteiData{}, quiet,
                                      FileSteps{}, {}, nullptr))
                << file;
            SurveyEnv env{q, SetteiData{}, quiet, {}};
            KeisanHooksSettei(env.hooks);
            q.SeiriKanoChk = true;
            if (variant == 1) Check3Set(env, 1, 1);
            if (variant == 2) Option11Click(env, 2);
            ZenSaiKeisan(env);
            eachCaptionKept(q, std::string(file) + " variant " + std::to_string(variant));
        }
}

}  // namespace
}  // namespace kenmora
