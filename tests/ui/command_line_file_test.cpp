// A data file named on the command line (a double-click in the file manager) that cannot be read:
// the user is told why, as the File menu's open tells it, and the new project the window then holds
// is never saved over that file without the save-as dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include <sys/stat.h>

#include "base/messages.h"
#include "files/data_file.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "model/reset.h"
#include "settings/settings_store.h"
#include "ui/app/main_window.h"

#include "../core/watchdog.h"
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

}  // namespace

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
        EXPECT_EQ(app.msg.last().text, c.told);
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
