// The print dialog in the real main window: 印　刷 opens it in its load state, キャンセル gives the
// main window back and stores the dialog's settings, a PDF job writes a file the PDF tools read,
// and a write that fails leaves the earlier file as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

#include "base/messages.h"
#include "print/page_frame.h"
#include "ui/app/control_binder.h"
#include "ui/app/main_window.h"
#include "ui/app/qsettings_store.h"
#include "ui/print/insatu_window.h"
#include "ui/print/qt_printer_backend.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

struct PrintApp {
    QTemporaryDir tmp;
    QString ini = tmp.filePath("Orvane.ini");
    std::unique_ptr<QSettingsStore> store = std::make_unique<QSettingsStore>(ini);
    ScriptedMessages msg;
    std::optional<std::string> pdf;
    std::unique_ptr<MainWindow> w;

    MainWindow& start() {
        MainWindowSetup s;
        s.store = store.get();
        s.messages = &msg;
        s.programFolder = tmp.filePath("data").toStdString();
        s.splash = false;
        s.workAreaBottom = 768;
        s.printers = [] { return std::make_unique<QtPrinterBackend>(); };
        s.choosePdfFile = [this] { return pdf; };
        w = std::make_unique<MainWindow>(s);
        w->startUp({});
        w->show();
        msg.clear();
        return *w;
    }
    bool enabled(const char* name) const { return w->action(QString::fromUtf8(name))->isEnabled(); }
    // What the settings file holds once the events of the moment have run (the store saves then).
    QString setting(const char* key) const {
        QCoreApplication::processEvents();
        QSettings s(ini, QSettings::IniFormat);
        return s.value(QStringLiteral("Settei/") + QLatin1String(key)).toString();
    }
    InsatuWindow& open() {
        w->action(QStringLiteral("m_insatu"))->trigger();
        InsatuWindow* d = w->insatuWindow();
        if (!d) throw std::runtime_error("the print dialog did not open");
        return *d;
    }
    template <class W>
    W* widget(InsatuWindow& d, const char* name) {
        return d.findChild<W*>(QString::fromUtf8(name));
    }
};

QString outputDir() {
    const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    return dir;
}

// A report page of the test: the frame and one line of text.
PageProcedure testPage() {
    return {[](InsatuEnv& e) {
                PageFrame(e, {"□　試験　□", "試　　験"});
                e.s.printAt(e.job.PrinLeft, e.job.InsatuY + 10, "印刷の試験頁");
            },
            {}};
}

}  // namespace

TEST(InsatuWindowApp, OpensInItsLoadStateAndCancelGivesTheMainWindowBack) {
    PrintApp app;
    MainWindow& w = app.start();
    app.w->state().p.survey.Option12.fill(false);  // no ground answers: the checks only inform once
    InsatuWindow& d = app.open();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.windowFlags() & Qt::Tool);
    EXPECT_FALSE(d.isModal());
    EXPECT_EQ(d.size(), QSize(536, 495));
    EXPECT_EQ(d.pos(), w.pos() + QPoint(107, 73));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("印刷"));
    EXPECT_FALSE(app.enabled("m_file"));
    EXPECT_FALSE(app.enabled("m_insatu"));

    auto* cover = app.widget<QCheckBox>(d, "Check1(0)");
    ASSERT_TRUE(cover);
    EXPECT_TRUE(cover->isChecked());
    EXPECT_EQ(cover->text(), QStringLiteral("表　紙"));
    auto* printers = app.widget<QComboBox>(d, "Combo1");
    ASSERT_TRUE(printers);
    EXPECT_EQ(printers->itemText(printers->count() - 1), QStringLiteral("PDFファイル"));
    EXPECT_FALSE(app.widget<QCheckBox>(d, "Check1(6)")->isEnabled());  // general method
    d.grab().save(outputDir() + "/insatu-dialog.png");

    app.widget<QCheckBox>(d, "Check11")->click();
    app.widget<QCheckBox>(d, "Check10")->click();
    app.widget<QPushButton>(d, "Command2")->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(w.insatuWindow(), nullptr);
    EXPECT_TRUE(app.enabled("m_file"));
    EXPECT_TRUE(app.enabled("m_insatu"));
    EXPECT_EQ(app.setting("insatu5"), "1");
    EXPECT_EQ(app.setting("SmollPrint"), "0");  // 縮小印刷 is disabled without joint calculation
    EXPECT_EQ(app.setting("insatu3"), "0");
    EXPECT_EQ(app.setting("KitenHyoji"), "0");
}

TEST(InsatuWindowApp, PdfJobWritesAFileAndAFailedWriteKeepsTheOldOne) {
    PrintApp app;
    app.start();
    app.w->state().p.survey.Option12.fill(false);
    const QString file = app.tmp.filePath("report.pdf");
    app.pdf = file.toStdString();

    InsatuWindow& d = app.open();
    // Only the two test pages, whatever report pages are built: the job's page count is known.
    d.dialog().pages() = PageTable{};
    d.dialog().pages().add("HyosiInsatu", testPage());
    d.dialog().pages().add("SogoHyokaInsatu", testPage());
    ControlTable& t = d.dialog().table();
    t.choose("Combo1", int(t["Combo1"].items.size()) - 1);
    d.binder().refresh();
    app.widget<QPushButton>(d, "Command1")->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(app.enabled("m_file"));
    ASSERT_TRUE(QFile::exists(file));
    QProcess info;
    info.start("pdfinfo", {file});
    ASSERT_TRUE(info.waitForFinished(60000));
    EXPECT_EQ(info.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+2")));
    QFile::copy(file, outputDir() + "/insatu-job.pdf");
    const QByteArray before = [&] {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    // The next job cannot write its file (the file-size limit stops it): the earlier file stays.
    app.msg.clear();
    InsatuWindow& again = app.open();
    again.dialog().pages() = PageTable{};
    again.dialog().pages().add("HyosiInsatu", testPage());
    ControlTable& t2 = again.dialog().table();
    t2.choose("Combo1", int(t2["Combo1"].items.size()) - 1);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    t2.click("Command1");
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray after = f.readAll();
    EXPECT_EQ(after.size(), before.size());
    EXPECT_TRUE(after == before);
    bool reported = false;
    for (const auto& m : app.msg.shown())
        if (m.title == "エラー" && m.text.find("ＰＤＦファイルに書き込めません。") == 0) reported = true;
    EXPECT_TRUE(reported);
    EXPECT_EQ(QDir(app.tmp.path()).entryList({"*.pdf*"}, QDir::Files), QStringList{"report.pdf"});
}

// With no printer on the system, or one, and none remembered, the dialog starts on it: 印　刷
// pressed at once prints (to the PDF file here, the printers of a test machine being none), without
// the message that sends the user to the system's printer settings. The header's date is written
// the Japanese way whatever the desktop's locale (ui_tests.english_locale runs this under one).
TEST(InsatuWindowApp, ALonePrinterIsChosenAndTheHeaderDateIsJapanese) {
    PrintApp app;
    app.start();
    app.w->state().p.survey.Option12.fill(false);
    const QString file = app.tmp.filePath("alone.pdf");
    app.pdf = file.toStdString();
    InsatuWindow& d = app.open();
    const QRegularExpression japanese(QStringLiteral("^\\d{4}/\\d{2}/\\d{2}( \\d{1,2}:\\d{2}:\\d{2})?$"));
    for (bool withTime : {true, false}) {
        const QString date = QString::fromStdString(d.dateText(withTime));
        EXPECT_TRUE(japanese.match(date).hasMatch()) << date.toStdString();
        EXPECT_EQ(date.contains(QLatin1Char(':')), withTime) << date.toStdString();
    }
    auto* printers = app.widget<QComboBox>(d, "Combo1");
    ASSERT_TRUE(printers);
    if (printers->count() > 2) GTEST_SKIP() << "this machine has several printers";
    if (printers->count() == 2) {
        EXPECT_EQ(printers->currentText(), printers->itemText(0));
        GTEST_SKIP() << "this machine has a printer: the dialog starts on it, and a test prints to no printer";
    }
    EXPECT_EQ(printers->currentText(), QStringLiteral("PDFファイル"));
    std::string hizuke;
    d.dialog().pages() = PageTable{};
    d.dialog().pages().add("HyosiInsatu", {[&hizuke](InsatuEnv& e) {
                                               PageFrame(e, {"□　試験　□", "試　　験"});
                                               hizuke = e.job.InsatuHizuke;
                                           },
                                           {}});
    app.msg.clear();
    app.widget<QPushButton>(d, "Command1")->click();
    for (const auto& m : app.msg.shown()) EXPECT_NE(m.text, kPrinterYomikomiFuka);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(japanese.match(QString::fromStdString(hizuke)).hasMatch()) << hizuke;
    EXPECT_NE(hizuke.find(':'), std::string::npos);
}
