// A data file named on the command line (a double-click in the file manager) that cannot be read:
// the user is told why, as the File menu's open tells it, and the new project the window then holds
// is never saved over that file without the save-as dialog. One whose values lie beyond their boxes
// opens on the values corrected, with the corrections told.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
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

TEST(CommandLineFile, AFileThatCannotBeReadIsToldAndNeverSavedOver) {
    const TestWatchdog dog(120);
    const std::string house = readAll(KENMORA_TEST_DATA_DIR "/kzm/house.kzm");
    ASSERT_GT(house.size(), 1000u);
    const std::string nan = withSnowDepth(std::numeric_limits<double>::quiet_NaN());
    ASSERT_FALSE(nan.empty());
    const std::string wrongFormat = kKeisikiChigai;
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::string told;
    };
    const Case cases[] = {
        {"cut", [&](const fs::path& f) { writeAll(f, house.substr(0, house.size() / 2)); }, wrongFormat},
        {"empty", [](const fs::path& f) { writeAll(f, ""); }, wrongFormat},
        {"NaN", [&](const fs::path& f) { writeAll(f, nan); }, wrongFormat},
        // A point beyond the plan: no window places it (a specification's strength below 0 now
        // reads as 0, told).
        {"point beyond the plan", [&](const fs::path& f) { writeAll(f, houseWith({{1041, Cell::dbl(2e9)}})); }, wrongFormat},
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
        // The message of a file of the wrong format names what was refused on a line of its own.
        if (c.told == wrongFormat) {
            EXPECT_EQ(app.msg.last().text.rfind(wrongFormat, 0), 0u) << app.msg.last().text;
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

// A floor moved 120 m from the others makes a plan wider than a file may hold, which the reader
// refuses: 上書き保存, chosen from the File menu, says so with the storey and its span and writes
// nothing, so the file on disk still opens, and the project stays open and unsaved.
TEST(CommandLineFile, APlanWiderThanAFileHoldsIsNotSavedOverItsFile) {
    const TestWatchdog dog(120);
    fixtures::MainWindowFixture app;
    app.silenceStartUpNotices();
    const QString copy = app.copyTestFile(QStringLiteral("kzm/house.kzm"));
    const fs::path file = copy.toStdString();
    const std::string before = readAll(file);
    MainWindow& w = app.open(app.setup(), {copy}, QSize(1366, 768));
    Project& p = app.p();
    // Every edge of the first rectangle floor, as a move of the floor writes them.
    int no = 0;
    for (int r = 1; r <= p.ZumenDataSu; ++r) {
        if (p.ZumenData.toInt(col::ZumenSyubetu, r) != kind::SikakuYuka) continue;
        if (no == 0) no = p.ZumenData.toInt(col::ZumenNo, r);
        if (p.ZumenData.toInt(col::ZumenNo, r) != no) continue;
        for (int c : {col::ZumenX1, col::ZumenX2}) p.ZumenData(c, r) = Cell::dbl(p.ZumenData.num(c, r) + 120000);
    }
    ASSERT_NE(no, 0);
    p.HenkoAri = true;
    const std::size_t shownBefore = app.msg.shown().size();
    app.msg.push(MsgAnswer::Yes);  // 上書き保存しますか
    QAction* save = w.action(QStringLiteral("m_file_save1"));
    ASSERT_NE(save, nullptr);
    save->trigger();
    app.settle();
    bool warned = false;
    for (std::size_t i = shownBefore; i < app.msg.shown().size(); ++i) {
        const MessageRequest& m = app.msg.shown()[i];
        if (m.text.rfind("平面が大きすぎるため、保存できません。", 0) != 0) continue;
        warned = true;
        EXPECT_NE(m.text.find("１階の平面のＸ方向の大きさ："), std::string::npos) << m.text;
    }
    EXPECT_TRUE(warned);
    EXPECT_EQ(readAll(file), before);
    EXPECT_TRUE(app.p().HenkoAri);
}
