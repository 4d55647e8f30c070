// The main window as a whole: start-up, a save, shut-down with the settings and the history
// written, the closing question, the lock of secondary windows, the layout on the widgets, and
// screenshots under a real X server.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>
#include <utility>
#include <vector>
#include <unistd.h>

#include "base/file_io.h"
#include "base/messages.h"
#include "files/data_file.h"
#include "model/history.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "model/reset.h"
#include "survey/sonota.h"
#include "settings/settings_store.h"
#include "ui/app/main_window.h"
#include "ui/app/qsettings_store.h"
#include "../core/watchdog.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

// A window over a settings file, a data folder and a work folder in a temporary folder; saves
// go to a stand-in writer, and the save-as dialog chooses the file named in `choice`.
struct App {
    QTemporaryDir tmp;
    QString ini = tmp.filePath("Orvane.ini");
    std::string data = tmp.filePath("data").toStdString();
    std::string work = tmp.filePath("work").toStdString();
    std::string documents = tmp.filePath("Documents").toStdString();
    std::unique_ptr<QSettingsStore> store;
    ScriptedMessages msg;
    std::optional<std::string> choice;
    std::vector<std::string> written;
    std::unique_ptr<MainWindow> w;

    App() {
        QDir().mkpath(QString::fromStdString(work));
        store = std::make_unique<QSettingsStore>(ini);
    }
    MainWindowSetup setup() {
        MainWindowSetup s;
        s.store = store.get();
        s.messages = &msg;
        s.programFolder = data;
        s.documentsFolder = documents;
        s.splash = false;
        s.workAreaBottom = 768;
        FileService files;
        files.write = [this](Project&, const std::string& path, const SetteiData&, Messages&) {
            written.push_back(path);
            std::ofstream(path) << "kzm";
            return true;
        };
        s.files = files;
        s.chooseSaveFile = [this](const std::string&, const std::string&, const std::string&) { return choice; };
        return s;
    }
    MainWindow& start(const QStringList& args = {}, std::optional<MainWindowSetup> custom = std::nullopt) {
        w = std::make_unique<MainWindow>(custom ? *custom : setup());
        w->startUp(args);
        w->show();
        return *w;
    }
    // What the settings file holds once the events of the moment have run (the store saves then).
    QString setting(const char* key) const {
        QCoreApplication::processEvents();
        QSettings s(ini, QSettings::IniFormat);
        return s.value(QStringLiteral("Settei/") + QLatin1String(key)).toString();
    }
    bool enabled(const char* name) const { return w->action(QString::fromUtf8(name))->isEnabled(); }
    QWidget* widget(const char* name) const { return w->findChild<QWidget*>(QString::fromUtf8(name)); }
};

std::string readAll(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

}  // namespace

// Start-up, a save into a temporary folder and shut-down: the settings hold the placement and
// the remembered folders, and the read-history file holds the saved file.
TEST(MainWindowApp, StartUpSaveAndShutDownWriteSettingsAndHistory) {
    App app;
    MainWindow& w = app.start();

    // Start-up: the counted notices (the shipped notes sample is read quietly; the notice about
    // the Windows program folder is neither shown nor counted here); a large screen.
    std::vector<std::string> titles;
    for (const auto& r : app.msg.shown()) titles.push_back(r.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"情報", "情報"}));
    for (const auto& r : app.msg.shown()) EXPECT_EQ(r.text.find("Windows"), std::string::npos);
    EXPECT_TRUE(app.setting("TyuiHyojiKaisu6").isEmpty());
    EXPECT_FALSE(app.enabled("m_help_note"));
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("KenmoraⅢ"));
    EXPECT_EQ(app.setting("TyuiHyojiKaisu7"), "2");
    EXPECT_EQ(QSettings(app.ini, QSettings::IniFormat).value("User/version").toString(), "Ver 1.42");
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(app.data) / "temp"));
    // A new project in the survey overview.
    EXPECT_TRUE(app.widget("SSTab1")->isVisible());
    EXPECT_FALSE(app.widget("main_bord")->isVisible());
    EXPECT_FALSE(app.enabled("m_hensyu"));
    EXPECT_FALSE(app.enabled("m_yomikomi"));
    EXPECT_TRUE(app.enabled("m_insatu"));
    EXPECT_EQ(w.size(), QSize(867, 707));  // 13000 × 10600 twips

    w.state().p.HenkoAri = true;
    app.choice = app.work + "/house.kzm";
    w.commands().NamaeWoTuketeHozon();
    EXPECT_EQ(app.written, std::vector<std::string>{app.work + "/house.kzm"});
    EXPECT_FALSE(w.state().p.HenkoAri);
    EXPECT_TRUE(app.enabled("m_yomikomi"));
    EXPECT_TRUE(app.enabled("m_file"));

    w.resize(900, 720);
    w.move(50, 40);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(app.setting("Settei0"), "750");
    EXPECT_EQ(app.setting("Settei1"), "600");
    EXPECT_EQ(app.setting("Settei2"), "13500");
    EXPECT_EQ(app.setting("Settei3"), "10800");
    EXPECT_EQ(app.setting("Settei4"), "0");
    EXPECT_EQ(app.setting("datadrive").toStdString(), app.work);
    // The folders of the user's files never chosen: the user's folder of the documents, not the
    // program's data folder.
    const std::string users = (std::filesystem::path(app.documents) / "KenmoraⅢ").string();
    EXPECT_EQ(app.setting("dxfdrive").toStdString(), users);
    EXPECT_EQ(app.setting("weedrive").toStdString(), users);
    EXPECT_EQ(app.setting("wallstatdatadrive").toStdString(), users);
    EXPECT_EQ(readAll(std::filesystem::path(app.data) / u8"読込履歴.DAT"), app.work + "/house.kzm\r\n");

    // The next start opens where the last one closed, brought onto the screen, and keeps the
    // history. The offscreen screen is 800 pixels wide: the window left 900 wide comes back at
    // the default width, the widest the program keeps on a screen narrower than that.
    App again;
    QFile::remove(again.ini);
    QFile::copy(app.ini, again.ini);
    again.store = std::make_unique<QSettingsStore>(again.ini);
    again.data = app.data;
    MainWindow& w2 = again.start();
    EXPECT_EQ(w2.size(), QSize(867, 720));
    EXPECT_EQ(w2.state().rireki.YomikomiRirekiSu, 1);
    EXPECT_TRUE(again.enabled("m_yomikomi"));
    EXPECT_EQ(again.setting("TyuiHyojiKaisu7"), "1");
}

// A stored window of 2^31 - 1 twips opens on the screen (800 × 800 pixels offscreen) and the
// shut-down saves that back, not the absurd value.
TEST(MainWindowApp, AnAbsurdStoredWindowOpensOnTheScreen) {
    App app;
    for (const char* key : {"Settei0", "Settei1", "Settei2", "Settei3"}) app.store->write(kSectionSettei, key, "2147483647");
    MainWindow& w = app.start();
    EXPECT_LE(w.width(), 867);
    EXPECT_LE(w.height(), 800);
    EXPECT_LE(w.x() + w.width(), 867);
    w.state().p.HenkoAri = false;
    EXPECT_TRUE(w.close());
    for (const char* key : {"Settei0", "Settei1", "Settei2", "Settei3"})
        EXPECT_LE(app.setting(key).toDouble(), 13005) << key;
}

// The notes sample of the data folder fills the ground page's notes box, without a warning.
TEST(MainWindowApp, StartUpLoadsTheNotesSample) {
    App app;
    std::filesystem::create_directories(app.data);
    std::ofstream(std::filesystem::path(app.data) / u8"サンプル.dat", std::ios::binary) << *sampleEncode("地盤の注意");
    MainWindow& w = app.start();
    EXPECT_EQ(w.state().p.survey.Text1[3], "地盤の注意");
    for (const auto& r : app.msg.shown()) EXPECT_NE(r.title, "注意") << r.text;
}

// Closing with unsaved changes asks; No leaves the window open, the project as it was and the
// store without the shut-down's keys.
TEST(MainWindowApp, ClosingWithUnsavedChangesAsksAndNoKeepsItOpen) {
    App app;
    MainWindow& w = app.start();
    Project& p = w.state().p;
    p.HenkoAri = true;
    p.ZumenDataSu = 1;
    p.ZumenData(0, 1) = Cell::integer(4);
    p.DataFileMei = "house.kzm";
    app.msg.clear();
    app.msg.push(MsgAnswer::No);
    EXPECT_FALSE(w.close());
    ASSERT_EQ(app.msg.count(), 1u);
    EXPECT_EQ(app.msg.last().text, "ＤＡＴＡが、変更されています。\r\n\r\n終了しますか？");
    EXPECT_EQ(app.msg.last().title, "確　認");
    EXPECT_EQ(app.msg.last().defaultButton, MsgAnswer::No);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(p.HenkoAri);
    EXPECT_EQ(p.ZumenDataSu, 1);
    EXPECT_EQ(p.ZumenData.num(0, 1), 4);
    EXPECT_EQ(p.DataFileMei, "house.kzm");
    EXPECT_TRUE(app.setting("Settei0").isEmpty());
    EXPECT_TRUE(app.setting("datadrive").isEmpty());

    app.msg.push(MsgAnswer::Yes);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(app.setting("Settei4"), "0");
}

// A data file named on the command line is read and names the window by the caption rule; the
// start-up then counts the project unchanged.
TEST(MainWindowApp, CommandLineFileIsReadAndNamesTheWindow) {
    for (bool formNameChk : {true, false}) {
        App app;
        app.store->write(kSectionSettei, "FormNameChk", formNameChk ? "True" : "False");
        const std::string file = app.work + "/house.kzm";
        std::ofstream(file) << "kzm";
        MainWindowSetup setup = app.setup();
        setup.files->read = [](DataFileKind, Project& p, const std::string&, bool, const SetteiData&, Messages&) {
            p.HokokusyoData[3] = Cell::str("山田");
            p.HenkoAri = true;
            return true;
        };
        MainWindow& w = app.start({QString::fromStdString(file)}, setup);
        EXPECT_EQ(w.windowTitle(),
                  QString::fromUtf8(formNameChk ? "KenmoraⅢ　　　house.kzm" : "KenmoraⅢ　　　山田　様"));
        EXPECT_EQ(w.state().p.DataFileMei, "house.kzm");
        EXPECT_FALSE(w.state().p.HenkoAri);
        EXPECT_TRUE(w.state().GenzaiFilePath.empty());
        EXPECT_EQ(w.state().rireki.YomikomiRireki[0], file);
        EXPECT_TRUE(app.enabled("m_yomikomi"));
        EXPECT_EQ(w.state().settei.datadrive, app.work);
    }
}

// Without a reader in the build the file is not read, the user is told so, and nothing names the
// project after it.
TEST(MainWindowApp, CommandLineFileWithoutAReaderIsReportedNotRead) {
    App app;
    const std::string file = app.work + "/house.kzm";
    std::ofstream(file) << "kzm";
    MainWindow& w = app.start({QString::fromStdString(file)});
    bool told = false;
    for (const auto& r : app.msg.shown()) told = told || r.title == "ＤＡＴＡ読込不可";
    EXPECT_TRUE(told);
    EXPECT_TRUE(w.state().p.DataFileMei.empty());
    EXPECT_TRUE(w.state().DataFilePath.empty());
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("KenmoraⅢ　　　"));
}

// The build's own reader and writer: a data file named on the command line is read and names
// the window; a save writes a file the reader takes back; a file of another format named on the
// command line is refused with the File menu's message and leaves a new project.
TEST(MainWindowApp, CommandLineFileThroughTheBuildsReaderAndWriter) {
    App app;
    app.store->write(kSectionSettei, "FormNameChk", "False");
    const std::string file = app.work + "/house.kzm";
    {
        Project p;
        SetteiData settei;
        MemorySettingsStore store;
        ScriptedMessages quiet;
        SinkiSyokika(p, settei, store, quiet, true);
        p.HokokusyoData[3] = Cell::str("山田");
        ASSERT_TRUE(DataFileHozon(p, file, settei, quiet));
    }
    MainWindowSetup setup = app.setup();
    setup.files = defaultFileService();
    MainWindow& w = app.start({QString::fromStdString(file)}, setup);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("KenmoraⅢ　　　山田　様"));
    EXPECT_EQ(w.state().p.DataFileMei, "house.kzm");
    EXPECT_EQ(w.state().p.HokokusyoData[3].text(), "山田");
    EXPECT_FALSE(w.state().p.HenkoAri);
    w.close();

    App bad;
    const std::string junk = bad.work + "/junk.kzm";
    std::ofstream(junk) << "this is not a data file";
    MainWindowSetup s2 = bad.setup();
    s2.files = defaultFileService();
    MainWindow& w2 = bad.start({QString::fromStdString(junk)}, s2);
    int told = 0;
    // The message of a file of the wrong format, with the line naming what was refused.
    for (const auto& r : bad.msg.shown()) told += r.text.rfind(kKeisikiChigai, 0) == 0;
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(w2.state().p.DataFileMei.empty());
    EXPECT_TRUE(w2.state().DataFilePath.empty());
    EXPECT_EQ(w2.windowTitle(), QString::fromUtf8("KenmoraⅢ　　　"));
}

// The window and the developer tool open a file through the same core sequence: the same file
// opened by each and written again by the writer gives the same value in every slot.
TEST(MainWindowApp, TheWindowAndKzmtoolOpenAFileAlike) {
    for (const char* name : {"seeds/full.kzm", "seeds/precise.kzm", "house.kzm"}) {
        const std::string file = std::string(KENMORA_TEST_DATA_DIR) + "/kzm/" + name;
        App app;
        MainWindowSetup setup = app.setup();
        setup.files = defaultFileService();
        MainWindow& w = app.start({QString::fromStdString(file)}, setup);
        ASSERT_EQ(w.state().DataFilePath, file) << name;
        const std::string byWindow = app.work + "/window.kzm";
        ASSERT_TRUE(setup.files->write(w.state().p, byWindow, w.state().settei, app.msg)) << name;

        const std::string byTool = app.work + "/tool.kzm";
        QProcess tool;
        tool.start(QString::fromUtf8(KENMORA_KZMTOOL_PATH),
                   {"roundtrip", QString::fromStdString(file), QString::fromStdString(byTool)});
        ASSERT_TRUE(tool.waitForFinished(60000)) << name;
        ASSERT_EQ(tool.exitCode(), 0) << name << tool.readAllStandardError().toStdString();

        const auto a = kzm::readRecordsFile(byWindow, 2);
        const auto b = kzm::readRecordsFile(byTool, 2);
        ASSERT_TRUE(a && b) << name;
        int differing = 0;
        for (int rec = 0; rec < 2; ++rec)
            for (int slot = 0; slot < kzm::kRecordSlots; ++slot)
                if (!((*a)[rec][slot] == (*b)[rec][slot]) && ++differing <= 10)
                    ADD_FAILURE() << name << ": " << (rec ? "B" : "H") << slot << " differs";
        EXPECT_EQ(differing, 0) << name;
        w.close();
    }
}

// A secondary window locks the main window while it is open; closing it enables again what the
// current view allows. The shut-down closes open ones in its order.
TEST(MainWindowApp, SecondaryWindowsLockTheMainWindow) {
    App app;
    MainWindow& w = app.start();
    w.setView(0);
    auto* settings = new QWidget;
    settings->setAttribute(Qt::WA_DeleteOnClose);
    LockOptions surveyTabToo;
    surveyTabToo.surveyTab = true;
    w.secondaryWindows().open(SecondaryWindow::Kankyo, settings, surveyTabToo);
    EXPECT_TRUE(w.locked());
    for (const char* m : {"m_file", "m_yomikomi", "m_hensyu", "m_hyoji", "m_hyoji2", "m_insatu", "m_kankyo", "m_help"})
        EXPECT_FALSE(app.enabled(m)) << m;
    for (const char* name : {"Frame2", "Frame3", "main_bord", "Toolbar1", "SSTab1"})
        EXPECT_FALSE(app.widget(name)->isEnabled()) << name;
    EXPECT_TRUE(w.secondaryWindows().isOpen(SecondaryWindow::Kankyo));

    settings->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w.locked());
    EXPECT_FALSE(w.secondaryWindows().isOpen(SecondaryWindow::Kankyo));
    for (const char* m : {"m_file", "m_hensyu", "m_hyoji", "m_hyoji2", "m_kankyo", "m_help"})
        EXPECT_TRUE(app.enabled(m)) << m;
    EXPECT_FALSE(app.enabled("m_yomikomi"));  // the history is empty
    EXPECT_FALSE(app.enabled("m_insatu"));    // printing is offered in the survey overview only
    for (const char* name : {"Frame2", "Frame3", "main_bord", "Toolbar1", "SSTab1"})
        EXPECT_TRUE(app.widget(name)->isEnabled()) << name;

    // Shut-down: the settings dialog is closed before the print dialog.
    std::vector<std::string> order;
    auto* kankyo = new QWidget;
    auto* insatu = new QWidget;
    QObject::connect(kankyo, &QObject::destroyed, [&] { order.push_back("kankyo"); });
    QObject::connect(insatu, &QObject::destroyed, [&] { order.push_back("insatu"); });
    for (QWidget* x : {kankyo, insatu}) x->setAttribute(Qt::WA_DeleteOnClose);
    w.secondaryWindows().open(SecondaryWindow::Insatu, insatu);
    w.secondaryWindows().open(SecondaryWindow::Kankyo, kankyo);
    EXPECT_TRUE(w.close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(order, (std::vector<std::string>{"kankyo", "insatu"}));
}

// The layout step's places reach the widgets; a window narrower than 12000 twips is widened.
TEST(MainWindowApp, LayoutPlacesTheWidgets) {
    App app;
    MainWindow& w = app.start();
    w.setView(0);
    QCoreApplication::processEvents();  // the toolbar lays out its palette
    const MainCadGeometry& g = w.geometryTwips();
    QWidget* board = app.widget("main_bord");
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(board->geometry(), QRect(66, 30, qRound(g.main_bord.width / 15), qRound(g.main_bord.height / 15)));
    EXPECT_EQ(g.main_bord.width, 867 * 15 - 1240);
    EXPECT_EQ(g.main_bord.height, 707 * 15 - 1600);
    EXPECT_EQ(app.widget("Frame3")->geometry(), QRect(8, 24, 51, 103));
    EXPECT_EQ(app.widget("Frame2")->geometry().top(), 127);
    EXPECT_TRUE(app.widget("Frame2")->isVisible());
    EXPECT_TRUE(app.widget("Frame1")->isVisible());
    EXPECT_FALSE(app.widget("SSTab1")->isVisible());
    EXPECT_TRUE(app.enabled("m_hensyu"));

    // Narrower than its minimum, the window keeps the width at which the readout strip shows whole.
    w.resize(700, 700);
    EXPECT_EQ(w.width(), w.minimumWidth());
    EXPECT_GE(w.minimumWidth(), 867);
    EXPECT_EQ(w.geometryTwips().main_bord.width, w.minimumWidth() * 15 - 1240);
    EXPECT_EQ(board->width(), w.minimumWidth() - qRound(1240 / 15.0));

    w.setView(4);
    QCoreApplication::processEvents();
    EXPECT_TRUE(app.widget("SSTab1")->isVisible());
    EXPECT_FALSE(app.widget("Frame2")->isVisible());
    EXPECT_FALSE(app.widget("Frame1")->isVisible());
    EXPECT_FALSE(app.enabled("m_hensyu"));
}

// The Display menus' actions show the display state after every click, whoever changed it.
TEST(MainWindowApp, DisplayMenuActionsFollowTheDisplayState) {
    App app;
    MainWindow& w = app.start();
    w.setView(0);
    DisplayState& d = w.state().p.display;
    d.NyuryokuMode = 1;
    QAction* grid = w.action(QStringLiteral("m_hyoji_Grid"));
    ASSERT_TRUE(grid && grid->isCheckable());
    const bool was = d.GridHyojiChk;
    grid->trigger();
    EXPECT_EQ(d.GridHyojiChk, !was);
    EXPECT_EQ(grid->isChecked(), d.GridHyojiChk);
    w.action(QStringLiteral("m_hyoji_Kabe2"))->trigger();  // wall input: legend and sub-panel
    EXPECT_EQ(d.KabeHyojiMode, 1);
    EXPECT_TRUE(w.action(QStringLiteral("m_hyoji_Kabe2"))->isChecked());
    EXPECT_FALSE(w.action(QStringLiteral("m_hyoji_Kabe1"))->isChecked());
    EXPECT_TRUE(w.geometryTwips().Picture2_15.visible);
    auto* title = w.findChild<QWidget*>(QStringLiteral("Frame4(19)"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisibleTo(w.findChild<QWidget*>(QStringLiteral("Picture2(15)"))));
    // A change made elsewhere shows when the menu opens.
    d.m_hyoji_4bunkatu = true;
    QMenu* menu = w.findChild<QMenu*>(QStringLiteral("m_hyoji"));
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    EXPECT_TRUE(w.action(QStringLiteral("m_hyoji_4bunkatu"))->isChecked());
    EXPECT_FALSE(w.action(QStringLiteral("m_hyoji_kanamono"))->isEnabled());  // no joint results yet
    EXPECT_FALSE(w.action(QStringLiteral("m_hyoji_BackData"))->isVisible());  // no underlay read
    w.action(QStringLiteral("m_hyoji_kabeirekae"))->trigger();
    EXPECT_EQ(w.action(QStringLiteral("m_hyoji_kabeirekae"))->text(), QStringLiteral("耐力壁Ａ-Ｊに入替"));
    w.state().p.HenkoAri = false;
}

// Only with a real X server (xvfb-run with QT_QPA_PLATFORM=xcb): the main window at its default
// size, in the survey overview as it starts and in the plan view, written to app-overview.png and
// app-plan.png in the test output folder.
TEST(MainWindowOnX11, ScreenshotsAtTheDefaultSize) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";
    App app;
    app.store->write(kSectionSettei, "Settei0", "300");
    app.store->write(kSectionSettei, "Settei1", "300");
    MainWindow& w = app.start();
    const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    auto shoot = [&](const QString& name) {
        // Waits on the window system's events (at most five seconds) until the window is shown,
        // then paints it at once.
        QElapsedTimer clock;
        clock.start();
        while (!(w.windowHandle() && w.windowHandle()->isExposed()) && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        w.repaint();
        QCoreApplication::processEvents();
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        EXPECT_TRUE(shot.save(dir + "/" + name));
        return shot;
    };
    EXPECT_EQ(w.size(), QSize(867, 707));
    shoot(QStringLiteral("app-overview.png"));
    w.setView(0);
    const QImage plan = shoot(QStringLiteral("app-plan.png"));
    // The plan board is white.
    const QPoint inBoard = app.widget("main_bord")->mapToGlobal(QPoint(200, 200));
    EXPECT_EQ(plan.pixelColor(inBoard), QColor(Qt::white));
    // Wall input with 接合部仕様別表示: the legend on the sub-panel at the board's bottom.
    w.state().p.display.NyuryokuMode = 1;
    w.action(QStringLiteral("m_hyoji_Kabe2"))->trigger();
    shoot(QStringLiteral("app-legend.png"));
    w.state().p.HenkoAri = false;
    w.close();
}

// The part of a user other than root, for a test run by root (who may read and write every file):
// while an object lives, the process's effective user is "nobody", so the permissions of the
// files it looks at count as they do for the user.
struct AsUser {
    const bool root = ::geteuid() == 0;
    AsUser() {
        if (root) {
            EXPECT_EQ(::seteuid(65534), 0);
        }
    }
    ~AsUser() {
        if (root) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }
    AsUser(const AsUser&) = delete;
    AsUser& operator=(const AsUser&) = delete;
};

// While an object lives, every folder above `path` lets other users and its group pass through it
// (search, not read): a test's temporary folder may lie in one open only to its owner (TMPDIR made by mktemp -d,
// mode 0700), where the user of AsUser could reach none of the files. Each folder's mode is given
// back as it was.
struct PassableFor {
    std::vector<std::pair<std::string, mode_t>> opened;
    explicit PassableFor(const std::string& path) {
        if (::geteuid() != 0) return;
        for (std::filesystem::path p = std::filesystem::path(path).parent_path(); !p.empty() && p != p.root_path();
             p = p.parent_path()) {
            struct stat st {};
            // Its group's too: AsUser changes the user only, the group stays root's.
            constexpr mode_t pass = S_IXGRP | S_IXOTH;
            if (::stat(p.c_str(), &st) != 0 || (st.st_mode & pass) == pass) continue;
            if (::chmod(p.c_str(), (st.st_mode & 07777) | pass) == 0) opened.emplace_back(p.string(), st.st_mode & 07777);
        }
    }
    ~PassableFor() {
        for (const auto& [p, mode] : opened) ::chmod(p.c_str(), mode);
    }
    PassableFor(const PassableFor&) = delete;
    PassableFor& operator=(const PassableFor&) = delete;
};

// A settings file the program cannot use as it should neither stops the start-up nor is written,
// and the start-up says why, once: a FIFO in its place, a file far larger than any settings file
// (a 100 MB one kept the window blank for seconds), one that cannot be read (the session on the
// defaults), one that cannot be written or holds what QSettings cannot read (its settings used,
// never written over), a folder in the way that is a plain file.
TEST(MainWindowApp, ASettingsFileThatCannotBeUsedIsToldOnceAndLeftAlone) {
    const TestWatchdog dog(60);
    using R = SettingsFileRefusal;
    struct Case {
        const char* what;
        std::string bytes;  // the file's bytes ("" for none)
        std::function<void(const std::string& ini, const std::string& folder)> make;
        R why;
        std::string told;
        int grid;  // the module the window starts with
    };
    const std::string own = "[Settei]\nDfGrid=910\n";
    auto chmodFile = [](mode_t m) {
        return [m](const std::string& ini, const std::string&) { ASSERT_EQ(::chmod(ini.c_str(), m), 0); };
    };
    const Case cases[] = {
        {"FIFO", "", [](const std::string& ini, const std::string&) { ASSERT_EQ(::mkfifo(ini.c_str(), 0600), 0); },
         R::NotRegular, "が通常のファイルではないため、読み込みも書き込みもしません。", 1820},
        // Settings of their own form, the grid among them, padded past the bound.
        {"too large", own + std::string(fileio::kUserFileMaxBytes, ' ') + "\n", {}, R::TooLarge,
         "が大きすぎるため、読み込みも書き込みもしません。", 1820},
        {"unreadable", own, chmodFile(0), R::Unreadable,
         "を読み込めないため、読み込みも書き込みもしません。\r\n\r\n標準の設定で起動します。", 1820},
        {"read-only", own, chmodFile(0444), R::Unwritable, "に書き込めないため、書き込みはしません。", 910},
        {"read-only folder", own,
         [](const std::string& ini, const std::string& folder) {
             ASSERT_EQ(::chmod(ini.c_str(), 0666), 0);
             ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
         },
         R::Unwritable, "に書き込めないため、書き込みはしません。", 910},
        {"folder is a plain file", "",
         [](const std::string&, const std::string& folder) {
             std::filesystem::remove_all(folder);
             std::ofstream(folder) << "x";
         },
         R::Uncreatable, "を作成できないため、書き込みはしません。\r\n\r\n標準の設定で起動します。", 1820},
        {"not understood", "[Settei\nDfGrid=910\n", chmodFile(0666), R::Malformed,
         "に読み取れない内容があるため、書き込みはしません。", 910},
        // Faults QSettings finds only when it parses the section, after the start.
        {"an unterminated quote", "[Settei]\nDfGrid=910\n\"unterminated=1\n", chmodFile(0666), R::Malformed,
         "に読み取れない内容があるため、書き込みはしません。", 910},
        {"binary garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\x7f\xfe=\xff\n[\x80]\n", 25), chmodFile(0666),
         R::Malformed, "に読み取れない内容があるため、書き込みはしません。", 1820},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        App app;
        app.store.reset();
        // The settings in a folder of their own, which the user may enter and write in.
        ASSERT_EQ(::chmod(app.tmp.path().toUtf8().constData(), 0777), 0);
        const PassableFor passable(app.tmp.path().toStdString());
        const std::string folder = app.tmp.filePath("config").toStdString();
        std::filesystem::create_directory(folder);
        ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
        const std::string ini = folder + "/Orvane.ini";
        if (!c.bytes.empty()) std::ofstream(ini, std::ios::binary) << c.bytes;
        if (c.make) c.make(ini, folder);
        const auto type = std::filesystem::symlink_status(ini).type();
        const std::string before = type == std::filesystem::file_type::regular ? readAll(ini) : std::string();
        {
            const AsUser user;
            app.store = std::make_unique<QSettingsStore>(QString::fromStdString(ini));
        }
        MainWindow& w = app.start();
        int told = 0;
        for (const auto& r : app.msg.shown())
            if (r.text == settingsFileRefusedMessage({ini, c.why})) {
                ++told;
                EXPECT_EQ(r.title, "注意");
                EXPECT_EQ(r.icon, MsgIcon::Warning);
                EXPECT_NE(r.text.find(c.told), std::string::npos) << r.text;
            }
        EXPECT_EQ(told, 1);
        EXPECT_EQ(w.state().settei.DfGrid, c.grid);
        // A setting changed in the session stays for the session and is not written.
        app.store->write(kSectionSettei, "DfGrid", "455");
        EXPECT_EQ(app.store->read(kSectionSettei, "DfGrid", ""), "455");
        app.msg.clear();
        w.close();
        EXPECT_EQ(app.msg.count(), 0u) << app.msg.last().text;  // told once, at the start
        EXPECT_EQ(std::filesystem::symlink_status(ini).type(), type);
        if (type == std::filesystem::file_type::regular) {
            ::chmod(ini.c_str(), 0644);
            EXPECT_TRUE(readAll(ini) == before) << "the file was written";
        }
        ::chmod(folder.c_str(), 0755);
    }
}

// Settings that cannot be written at the end of the session (the folder has become a plain file)
// are not lost without a word.
TEST(MainWindowApp, SettingsThatCannotBeWrittenAtTheEndAreTold) {
    const TestWatchdog dog(60);
    App app;
    const std::string folder = app.tmp.filePath("config").toStdString();
    const std::string ini = folder + "/Orvane.ini";
    app.store = std::make_unique<QSettingsStore>(QString::fromStdString(ini));
    MainWindow& w = app.start();
    EXPECT_FALSE(app.store->refusedFile());
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "x";
    app.msg.clear();
    w.close();
    ASSERT_EQ(app.msg.count(), 1u);
    EXPECT_EQ(app.msg.last().text, settingsFileUnsavedMessage(ini));
    EXPECT_EQ(app.msg.last().title, "注意");
    EXPECT_EQ(app.msg.last().icon, MsgIcon::Warning);
}

// The history that cannot be written at the end of the session (a FIFO or a folder in the file's
// place, the folder become read-only) is told, as settings that cannot be written are; the file
// just saved is not lost without a word.
TEST(MainWindowApp, AHistoryThatCannotBeWrittenAtTheEndIsTold) {
    const TestWatchdog dog(60);
    for (const char* what : {"FIFO", "folder"}) {
        SCOPED_TRACE(what);
        App app;
        const std::filesystem::path history = std::filesystem::path(app.data) / u8"読込履歴.DAT";
        MainWindow& w = app.start();
        if (std::string(what) == "FIFO") ASSERT_EQ(::mkfifo(history.c_str(), 0600), 0);
        else std::filesystem::create_directories(history / "inner");
        w.state().p.HenkoAri = true;
        app.choice = app.work + "/house.kzm";
        w.commands().NamaeWoTuketeHozon();
        ASSERT_EQ(w.state().rireki.YomikomiRirekiSu, 1);
        app.msg.clear();
        EXPECT_TRUE(w.close());
        ASSERT_EQ(app.msg.count(), 1u);
        EXPECT_EQ(app.msg.last().text, rirekiKakikomiFukaMessage(app.data));
        EXPECT_EQ(app.msg.last().text, "読込履歴ファイル\r\n\r\n" + history.string() +
                                           "\r\n\r\nに書き込めなかったため、今回の読込記録は、保存されていません。");
        EXPECT_EQ(app.msg.last().title, "注意");
        EXPECT_EQ(app.msg.last().icon, MsgIcon::Warning);
        EXPECT_NE(std::filesystem::symlink_status(history).type(), std::filesystem::file_type::regular);
    }
}
