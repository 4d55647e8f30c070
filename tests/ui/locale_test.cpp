// Numbers under a desktop locale whose decimal point is a comma. The application object switches
// the C library's number formatting to the user's locale at start; the number rules, the reader
// and the whole recalculation must give what they give under "C".
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "base/cell.h"
#include "base/messages.h"
#include "base/vb.h"
#include "calc/saikeisan.h"
#include "calc/tantyu.h"
#include "files/data_file.h"
#include "model/project.h"
#include "survey/sinki.h"
#include "settings/settei.h"
#include "settings/settings_store.h"
#include "survey/hanei.h"

using namespace kenmora;

namespace {

constexpr const char* kCommaLocale = "de_DE.UTF-8";

// Switches the process to a decimal-comma locale as the application object does with LC_ALL set
// (unless the test runs so already) and back to what it was at the end.
class CommaLocale {
public:
    CommaLocale() {
        const char* now = std::setlocale(LC_ALL, nullptr);
        old_ = now ? now : "C";
        if (commaLocaleMissing()) return;
        if (std::setlocale(LC_ALL, kCommaLocale)) switched_ = true;
    }
    ~CommaLocale() {
        if (switched_) std::setlocale(LC_ALL, old_.c_str());
    }
    static bool commaLocaleMissing() { return std::string(std::localeconv()->decimal_point) == ","; }

private:
    std::string old_;
    bool switched_ = false;
};

// The captions "kzmtool calc" prints for a data file: read as the program opens a file, then the
// whole recalculation.
std::string calcCaptions(const std::string& path) {
    auto p = std::make_unique<Project>();
    SetteiData settei;
    MemorySettingsStore store;
    DefaultAnswers msg;
    SinkiSyokikaSentaku(*p, settei, store, msg, true);
    YomikomiOptions opt;
    opt.TantyuSetuzokuChk = TantyuSetuzokuChk;
    if (!DataFileYomikomi(*p, path, settei, msg, opt)) return "not read";
    SurveyEnv env{*p, settei, msg, {}};
    KeisanHooksSettei(env.hooks);
    ZenSaiKeisan(env);
    std::string out;
    auto list = [&out](const char* name, const CaptionArray& a) {
        for (int i = 0; i < a.size(); ++i)
            if (!a.text(i).empty()) out += std::string(name) + "(" + std::to_string(i) + ")=" + a.text(i) + "\n";
    };
    list("Label7", p->Label7);
    list("Label8", p->Label8);
    return out;
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(DecimalCommaLocale, NumberRulesAndTheWholeRecalculationAsUnderC) {
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    CommaLocale locale;
    if (!CommaLocale::commaLocaleMissing()) {
        const std::string why = std::string("the locale ") + kCommaLocale +
                                " is not installed here (scripts/deps.sh generates it); the numbers could not be "
                                "tested under a decimal comma";
        if (std::getenv("CI")) FAIL() << why;
        GTEST_SKIP() << why;
    }
    // The locale does bite the C library: its own formatting writes a comma.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", 0.5);
    ASSERT_STREQ(buf, "0,5");

    struct {
        const char* text;
        double v;
    } vals[] = {{"2.5", 2.5}, {"-0.25kN", -0.25}, {"1e3", 1000}, {"2,5", 2}, {" 12.75", 12.75}};
    for (const auto& c : vals) EXPECT_EQ(vb::Val(c.text), c.v) << c.text;
    struct {
        double x;
        const char* cstr;
        const char* str;
    } texts[] = {{0.5, "0.5", " .5"}, {-1234.5678, "-1234.5678", "-1234.5678"}, {1e20, "1E+20", " 1E+20"},
                 {1.0 / 3, "0.333333333333333", " .333333333333333"}};
    for (const auto& c : texts) {
        EXPECT_EQ(vb::CStr(c.x), c.cstr);
        EXPECT_EQ(vb::Str(c.x), c.str);
    }
    EXPECT_EQ(vb::CStrSingle(1.05f), "1.05");
    EXPECT_EQ(vb::Format(2.675, "0.00"), "2.68");
    EXPECT_EQ(vb::Format(1234567.891, "#,##0.0"), "1,234,567.9");
    EXPECT_EQ(vb::ValCStr(0.1 + 0.2), 0.3);
    EXPECT_EQ(Cell::dbl(2.25).text(), "2.25");
    EXPECT_EQ(Cell::str("3.5").num(), 3.5);
    EXPECT_EQ(*Cell::str("0.5").boolForm(), true);

    const std::string data = KENMORA_TEST_DATA_DIR "/kzm/";
    for (const char* name : {"house", "house_yonbun"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(calcCaptions(data + name + ".kzm"), fileText(data + name + ".calc"));
    }
    EXPECT_EQ(calcCaptions(data + "seeds/precise.kzm"), fileText(data + "precise_seed.calc"));
}
