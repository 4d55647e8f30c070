// A data file named on the command line (a double-click in the file manager) that cannot be read:
// the user is told why, as the File menu's open tells it, and the new project the window then holds
// is never saved over that file without the save-as dialog. One whose values lie beyond their boxes
// opens on the values corrected, with the corrections told.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include "base/messages.h"
#include "calc/saikeisan.h"
#include "calc/survey_env.h"
#include "files/data_file.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "model/reset.h"
#include "settings/settings_store.h"
#include "survey/hanei.h"
#include "ui/app/main_window.h"

#include "../core/watchdog.h"
#include "clip_check.h"
#include "main_window_fixture.h"
#include "../core/saidai_heimen_fixture.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void writeAll(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// A data file whose snow depth is v (a NaN): written by the program with a marked value, the
// mark's eight bytes then replaced by v. (A module no plan can use is read as 1820, not refused.)
std::string withSnowDepth(double v) {
    Project p;
    SetteiData settei;
    MemorySettingsStore store;
    DefaultAnswers quiet;
    SinkiSyokika(p, settei, store, quiet, true);
    const double mark = 12345.678125;
    p.SaisinSekisetu = mark;
    std::string bytes = HozonDataBytes(p, settei);
    char m[8];
    std::memcpy(m, &mark, 8);
    const auto at = bytes.find(std::string(m, 8));
    if (at == std::string::npos) return {};
    std::memcpy(bytes.data() + at, &v, 8);
    return bytes;
}

// house.kzm with header slots set to other values.
std::string houseWith(std::initializer_list<std::pair<int, Cell>> values) {
    const std::string bytes = readAll(KENMORA_TEST_DATA_DIR "/kzm/house.kzm");
    std::vector<kzm::Record> r = kzm::decodeRecords(bytes, 2);
    for (const auto& [slot, cell] : values) r[0][std::size_t(slot)] = cell;
    return kzm::encodeRecords({&r[0], &r[1]});
}

}  // namespace

// A house whose region coefficient (header slot 104) and first wall specification's strength (slot 306)
// lie beyond their boxes, and whose stored storey-1 required strength (slot 704) is a number far
// wider than its cell, opens with one notice naming them, the outline page on the corrected values
// and that cell empty, and 評点再計算 gives the numbers of the house with those values.
TEST(CommandLineFile, AFileWithValuesBeyondTheirBoxesOpensWithTheCorrectionsTold) {
    const TestWatchdog dog(120);
    fixtures::MainWindowFixture app;
    app.silenceStartUpNotices();
    const fs::path file = app.tmp.filePath("house.kzm").toStdString();
    const std::string digits50 = "1" + std::string(49, '0');
    writeAll(file, houseWith({{104, Cell::dbl(1e308)}, {306, Cell::str("1e300")}, {704, Cell::str(digits50)}}));
    MainWindow& w = app.open(app.setup(), {QString::fromStdString(file.string())}, QSize(1366, 768));
    int told = 0;
    for (const MessageRequest& m : app.msg.shown())
        if (m.text.rfind("読込ファイルの次の値は", 0) == 0) {
            ++told;
            EXPECT_EQ(m.title, "注意");
            EXPECT_NE(m.text.find("地域係数 Ｚ：1E+308 → 1.0"), std::string::npos) << m.text;
            EXPECT_NE(m.text.find("壁仕様① 基準耐力（合計）：1e300 → 42"), std::string::npos) << m.text;
            EXPECT_NE(m.text.find("必要耐力 １階 必要耐力：10000000000000000000… → 空欄"), std::string::npos) << m.text;
        }
    EXPECT_EQ(told, 1);
    auto* qr = w.findChild<QLabel*>(QStringLiteral("Label8(5)"));
    ASSERT_NE(qr, nullptr);
    EXPECT_TRUE(qr->isVisible());
    EXPECT_EQ(qr->text(), QString());
    EXPECT_EQ(app.p().DataFileMei, "house.kzm");
    EXPECT_EQ(app.p().TiikiKeisu, 1);
    EXPECT_TRUE(app.p().survey.Option19[0]);
    // 評点再計算 as the user presses it: the numbers of the same house with Z 1.0 and 42 kN/m.
    QWidget* button = app.widget("Command5(0)");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(app.reachable("Command5(0)"));
    QTest::mouseClick(button, Qt::LeftButton);
    app.settle();
    Project fair;
    {
        SetteiData settei = w.state().settei;
        MemorySettingsStore store;
        DefaultAnswers quiet;
        SinkiSyokika(fair, settei, store, quiet, true);
        const fs::path fairFile = app.tmp.filePath("fair.kzm").toStdString();
        writeAll(fairFile, houseWith({{104, Cell::dbl(1)}, {306, Cell::dbl(42)}}));
        ASSERT_TRUE(DataFileYomikomi(fair, fairFile.string(), settei, quiet));
        SurveyEnv env{fair, settei, quiet, {}};
        KeisanHooksSettei(env.hooks);
        ZenSaiKeisan(env);
    }
    for (int i = 1; i <= 56; ++i) EXPECT_EQ(app.p().Label8.text(i), fair.Label8.text(i)) << "Label8(" << i << ")";
    for (int i = 1; i <= 101; ++i) EXPECT_EQ(app.p().Label7.text(i), fair.Label7.text(i)) << "Label7(" << i << ")";
    EXPECT_TRUE(w.grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/file-values-outline.png")));
}

// The load panel at the widest its boxes take (three storeys, areas of 9999.99 m², loads of
// 20 kN/m², storey heights of 10 m, the largest factors) under the building-code method: the
// results window opened by its toolbar key shows the supported weight and the required strength
// whole in their cells, smaller where the cell's own size cannot hold them.
TEST(CommandLineFile, TheResultsWindowShowsTheWidestWeightAndStrengthWhole) {
    const TestWatchdog dog(180);
    fixtures::MainWindowFixture app;
    app.silenceStartUpNotices();
    const fs::path file = app.tmp.filePath("widest.kzm").toStdString();
    std::vector<std::pair<int, Cell>> values = {
        {110, Cell::integer(2)},  {115, Cell::integer(1)}, {116, Cell::boolean(true)}, {104, Cell::dbl(1.2)},
        {103, Cell::dbl(1.5)},    {105, Cell::integer(2)}, {106, Cell::dbl(2.5)},      {159, Cell::dbl(37.5)},
        {151, Cell::dbl(2)},
    };
    for (int i = 3; i <= 43; ++i)
        values.emplace_back(647 + i, Cell::str(i <= 5 ? "10" : i == 21 ? "5" : i <= 27 ? "20" : "9999.99"));
    {
        const std::string bytes = readAll(KENMORA_TEST_DATA_DIR "/kzm/house.kzm");
        std::vector<kzm::Record> r = kzm::decodeRecords(bytes, 2);
        for (const auto& [slot, cell] : values) r[0][std::size_t(slot)] = cell;
        writeAll(file, kzm::encodeRecords({&r[0], &r[1]}));
    }
    MainWindow& w = app.open(app.setup(), {QString::fromStdString(file.string())}, QSize(1366, 768));
    QWidget* button = app.widget("Command5(0)");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);  // 評点再計算
    app.settle();
    w.toolbarClick(QStringLiteral("btn1F"));
    app.settle();
    w.toolbarClick(QStringLiteral("btnKeisan"));
    app.settle();
    QWidget* kekka = w.findChild<QWidget*>(QStringLiteral("keisan_kekka"));
    ASSERT_TRUE(kekka && kekka->isVisible());
    auto* W = kekka->findChild<QLabel*>(QStringLiteral("Label2(1)"));
    auto* Qr = kekka->findChild<QLabel*>(QStringLiteral("Label2(6)"));
    ASSERT_TRUE(W && Qr);
    const std::string Wtext = W->text().toStdString(), Qrtext = Qr->text().toStdString();
    EXPECT_GE(Wtext.size(), 9u) << Wtext;  // six whole digits
    EXPECT_GE(Qrtext.size(), 9u) << Qrtext;
    EXPECT_LT(W->font().pixelSize(), kekka->findChild<QLabel*>(QStringLiteral("Label2(0)"))->font().pixelSize());
    const auto clipped = test::clippedControls(kekka);
    EXPECT_TRUE(clipped.empty()) << test::describe(clipped).toStdString();
    EXPECT_TRUE(kekka->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/results-widest-load-panel.png")));
}

// The widest plan the editor takes (a floor from one corner of the plan's bound to the other,
// 400000000.00 m²) opened and recalculated as the user does: the outline page and the results
// window opened by its toolbar key show every number whole, smaller where the cell cannot hold it.
TEST(CommandLineFile, TheLargestPlanShowsItsNumbersWhole) {
    const TestWatchdog dog(180);
    fixtures::MainWindowFixture app;
    app.silenceStartUpNotices();
    const fs::path file = app.tmp.filePath("saidai.kzm").toStdString();
    {
        Project p = kenmora::testing::saidaiHeimen();
        DefaultAnswers quiet;
        ASSERT_TRUE(DataFileHozon(p, file.string(), SetteiData{}, quiet));
    }
    MainWindow& w = app.open(app.setup(), {QString::fromStdString(file.string())}, QSize(1366, 768));
    ASSERT_EQ(app.p().DataFileMei, "saidai.kzm");
    QWidget* button = app.widget("Command5(0)");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);  // 評点再計算
    app.settle();
    ASSERT_EQ(app.p().Label8.text(1), "400000000.00");
    auto numbers = [](const std::vector<test::Clipped>& all) {
        std::vector<test::Clipped> n;
        for (const test::Clipped& c : all)
            if (c.text.contains(QRegularExpression(QStringLiteral("[0-9]")))) n.push_back(c);
        return n;
    };
    auto* area = w.findChild<QLabel*>(QStringLiteral("Label8(1)"));
    ASSERT_TRUE(area && area->isVisible());
    EXPECT_EQ(area->text(), QStringLiteral("400000000.00"));
    const auto outline = numbers(test::clippedControls(&w));
    EXPECT_TRUE(outline.empty()) << test::describe(outline).toStdString();
    EXPECT_TRUE(w.grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/outline-largest-plan.png")));
    w.toolbarClick(QStringLiteral("btn1F"));
    app.settle();
    w.toolbarClick(QStringLiteral("btnKeisan"));
    app.settle();
    QWidget* kekka = w.findChild<QWidget*>(QStringLiteral("keisan_kekka"));
    ASSERT_TRUE(kekka && kekka->isVisible());
    auto* menseki = kekka->findChild<QLabel*>(QStringLiteral("Label2(0)"));
    ASSERT_NE(menseki, nullptr);
    EXPECT_EQ(menseki->text(), QStringLiteral("400000000.00"));
    const auto clipped = test::clippedControls(kekka);
    EXPECT_TRUE(clipped.empty()) << test::describe(clipped).toStdString();
    EXPECT_TRUE(kekka->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/results-largest-plan.png")));
}

TEST(CommandLineFile, AFileThatCannotBeReadIsToldAndNeverSavedOver) {
    const TestWatchdog dog(120);
    const std::string house = readAll(KENMORA_TEST_DATA_DIR "/kzm/house.kzm");
    ASSERT_GT(house.size(), 1000u);
    const std::string nan = withSnowDepth(std::numeric_limits<double>::quiet_NaN());
    ASSERT_FALSE(nan.empty());
    const std::string wrongFormat = kKeisikiChigai, beyond = kZahyoGendoGai;
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::string told;
    };
    const Case cases[] = {
        {"cut", [&](const fs::path& f) { writeAll(f, house.substr(0, house.size() / 2)); }, wrongFormat},
        {"empty", [](const fs::path& f) { writeAll(f, ""); }, wrongFormat},
        {"NaN", [&](const fs::path& f) { writeAll(f, nan); }, wrongFormat},
        // A point beyond the plan's bound (±10 km): no window places it (a specification's
        // strength below 0 now reads as 0, told).
        {"point beyond the plan", [&](const fs::path& f) { writeAll(f, houseWith({{1041, Cell::dbl(2e9)}})); }, beyond},
        {"too large",
         [&](const fs::path& f) {
             writeAll(f, house);
             fs::resize_file(f, kzm::kMaxFileBytes + 1);
         },
         kYomikomiFileOkisugi},
        {"FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, kYomikomiFileHirakenai},
        {"folder", [](const fs::path& f) { fs::create_directory(f); }, kYomikomiFileHirakenai},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixtures::MainWindowFixture app;
        app.silenceStartUpNotices();
        // The auto-save on, every minute.
        app.store->write(kSectionSettei, "JidoHozonChk", "True");
        app.store->write(kSectionSettei, "JidoHozonTime", "1");
        const fs::path file = app.tmp.filePath("house.kzm").toStdString();
        c.make(file);
        const fs::file_type type = fs::symlink_status(file).type();
        const std::string before = type == fs::file_type::regular ? readAll(file) : std::string();
        auto untouched = [&] {
            EXPECT_EQ(fs::symlink_status(file).type(), type);
            if (type == fs::file_type::regular) {
                EXPECT_TRUE(readAll(file) == before) << "the file was written";
            }
        };

        MainWindow& w = app.open(app.setup(), {QString::fromStdString(file.string())});
        ASSERT_EQ(app.msg.count(), 1u);
        // The message of a file of the wrong format, or of one with a point beyond the plan's
        // bound, names what was refused on a line of its own.
        if (c.told == wrongFormat || c.told == beyond) {
            EXPECT_EQ(app.msg.last().text.rfind(c.told + "\r\n\r\n", 0), 0u) << app.msg.last().text;
        } else {
            EXPECT_EQ(app.msg.last().text, c.told);
        }
        EXPECT_EQ(app.msg.last().title, "注意");
        EXPECT_EQ(app.msg.last().icon, MsgIcon::Warning);
        EXPECT_TRUE(app.p().DataFileMei.empty());
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8("KenmoraⅢ　　　"));
        EXPECT_EQ(w.state().rireki.YomikomiRirekiSu, 0);

        // The user draws something and lets the auto-save's minute pass: nothing is written.
        app.p().HenkoAri = true;
        w.state().JidoHozonByo = 59;
        // The one-second timer comes late on a loaded machine: wait for its tick, not a fixed time.
        for (int i = 0; i < 500 && w.state().JidoHozonByo == 59; ++i) QTest::qWait(20);
        EXPECT_EQ(w.state().JidoHozonByo, 0) << "the auto-save's minute did not pass";
        untouched();
        EXPECT_EQ(w.fileDialogWindow(), nullptr);

        // 上書き保存 asks for a name in the save-as dialog.
        app.msg.clear();
        w.action(QStringLiteral("m_file_save1"))->trigger();
        QApplication::processEvents();
        QWidget* dialog = w.fileDialogWindow();
        ASSERT_NE(dialog, nullptr) << "上書き保存 saved without the save-as dialog";
        EXPECT_TRUE(dialog->isVisible());
        untouched();
        dialog->close();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        untouched();
    }
}

// The new user: house.kzm, wall input, a click beyond the plan's bound (±10 km) enters
// nothing and says so; a wall clicked 120 m from the house (a slipped digit) is taken, 上書き保存
// from the File menu writes the file, and the saved file opened again computes, on 評点再計算, the
// numbers the project showed.
TEST(CommandLineFile, AWallDrawnFarFromTheHouseIsSavedAndOpensAgain) {
    const TestWatchdog dog(180);
    std::vector<std::string> shown;
    CellTable plan;
    fs::path file;
    std::string saved;
    auto captions = [](const Project& q) {
        std::vector<std::string> t;
        for (int i = 1; i <= 56; ++i) t.push_back("Label8(" + std::to_string(i) + ") " + q.Label8.text(i));
        for (int i = 1; i <= 101; ++i) t.push_back("Label7(" + std::to_string(i) + ") " + q.Label7.text(i));
        return t;
    };
    auto saikeisan = [](fixtures::MainWindowFixture& a) {
        QWidget* button = a.widget("Command5(0)");
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(a.reachable("Command5(0)"));
        QTest::mouseClick(button, Qt::LeftButton);  // 評点再計算
        a.settle();
    };
    {
        fixtures::MainWindowFixture app;
        app.silenceStartUpNotices();
        const QString copy = app.copyTestFile(QStringLiteral("kzm/house.kzm"));
        file = copy.toStdString();
        const std::string before = readAll(file);
        MainWindow& w = app.open(app.setup(), {copy}, QSize(1366, 768));
        Project& p = app.p();
        w.action(QStringLiteral("btn1F"))->trigger();
        app.settle();
        auto* wallInput = w.findChild<QWidget*>(QStringLiteral("Option3(1)"));
        ASSERT_NE(wallInput, nullptr);
        QTest::mouseClick(wallInput, Qt::LeftButton);
        app.settle();
        ASSERT_EQ(p.display.NyuryokuMode, 1);
        const int rows = p.ZumenDataSu;
        app.msg.clear();
        app.click(11000000, 0);
        ASSERT_EQ(app.msg.count(), 1u);
        EXPECT_EQ(app.msg.last().text.rfind("入力できる座標の範囲を超えるため、処理できません。\r\n\r\n座標の範囲：Ｘ・Ｙとも ±10,000 m", 0), 0u)
            << app.msg.last().text;
        EXPECT_EQ(app.msg.last().title, "作図不能");
        EXPECT_EQ(p.ZumenDataSu, rows);
        app.msg.clear();
        app.click(120000, 0);
        app.click(121820, 0);
        ASSERT_EQ(p.ZumenDataSu, rows + 1);
        EXPECT_GT(p.ZumenData.num(col::ZumenX1, rows + 1), 119000);
        EXPECT_EQ(app.msg.count(), 0u) << app.msg.last().text;
        app.msg.push(MsgAnswer::Yes);  // 上書き保存しますか
        QAction* save = w.action(QStringLiteral("m_file_save1"));
        ASSERT_NE(save, nullptr);
        save->trigger();
        app.settle();
        for (const MessageRequest& m : app.msg.shown()) EXPECT_EQ(m.text.find("保存できません"), std::string::npos) << m.text;
        EXPECT_NE(readAll(file), before) << "the file was not written";
        EXPECT_FALSE(p.HenkoAri);
        w.toolbarClick(QStringLiteral("btnGaiyo"));
        app.settle();
        saikeisan(app);
        shown = captions(p);
        plan = p.ZumenData;
        saved = readAll(file);
        ASSERT_FALSE(HasFatalFailure());
    }
    // The saved file, opened in a window of its own as the user opens it again.
    fixtures::MainWindowFixture again;
    again.silenceStartUpNotices();
    file = again.tmp.filePath("house.kzm").toStdString();
    writeAll(file, saved);
    again.open(again.setup(), {QString::fromStdString(file.string())}, QSize(1366, 768));
    EXPECT_EQ(again.p().DataFileMei, "house.kzm");
    // Neither refused nor read otherwise than saved (the notice of the file's version may come).
    for (const MessageRequest& m : again.msg.shown())
        if (m.text.rfind("読込ファイル", 0) == 0) ADD_FAILURE() << "told on opening: " << m.text;
    saikeisan(again);
    EXPECT_EQ(captions(again.p()), shown);
    EXPECT_TRUE(again.p().ZumenData == plan);
}
