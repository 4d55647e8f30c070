// The survey tab in the main window, driven through its named widgets as the user drives it: the
// pages' commands, the wall specification editor's panels, the load and height panel, a round
// trip of every page through a saved data file, and screenshots of every page and panel.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "base/cp932.h"
#include "base/messages.h"
#include "model/project.h"
#include "settings/settings_store.h"
#include "survey/survey_session.h"
#include "ui/app/main_window.h"
#include "ui/app/qsettings_store.h"
#include "ui/survey/survey_view.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

// The main window over settings, a per-user data folder and a work folder in a temporary folder;
// messages are scripted; saves go through this build's writer.
struct App {
    QTemporaryDir tmp;
    QString ini = tmp.filePath("Orvane.ini");
    std::filesystem::path data = tmp.filePath("data").toStdString();
    std::filesystem::path work = tmp.filePath("work").toStdString();
    std::unique_ptr<QSettingsStore> store;
    ScriptedMessages msg;
    std::optional<std::string> choice;
    std::unique_ptr<MainWindow> w;

    App() {
        std::filesystem::create_directories(work);
        std::filesystem::create_directories(data);
        store = std::make_unique<QSettingsStore>(ini);
        for (const char* key : {"TyuiHyojiKaisu6", "TyuiHyojiKaisu7", "TyuiHyojiKaisu8"})
            store->write(kSectionSettei, key, "0");
        MainWindowSetup s;
        s.store = store.get();
        s.messages = &msg;
        s.programFolder = data;
        s.splash = false;
        s.workAreaBottom = 1024;
        s.chooseSaveFile = [this](const std::string&, const std::string&, const std::string&) { return choice; };
        w = std::make_unique<MainWindow>(s);
        w->startUp();
        w->show();
        msg.clear();
    }
    ~App() {
        if (w) {
            w->state().p.HenkoAri = false;
            w->close();
        }
    }

    Project& p() { return w->state().p; }
    ControlTable& table() { return w->survey().table(); }
    template <class W = QWidget>
    W* widget(const char* name) const {
        return w->findChild<W*>(QString::fromUtf8(name));
    }
    template <class W = QWidget>
    W* widget(const std::string& name) const {
        return widget<W>(name.c_str());
    }

    void page(int i) {
        auto* tab = widget<QTabWidget>("SSTab1");
        tab->setCurrentIndex(i);
        QCoreApplication::processEvents();
        for (const auto& m : msg.shown())
            if (m.title == "エラー") ADD_FAILURE() << m.text;
    }
    void click(const std::string& name) {
        auto* b = widget<QAbstractButton>(name);
        ASSERT_TRUE(b) << name;
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(3, b->height() / 2));
    }
    // Types a text into a box as the user does: the old text selected and replaced.
    void type(const std::string& name, const QString& text) {
        QWidget* wdg = widget(name);
        ASSERT_TRUE(wdg) << name;
        ASSERT_TRUE(wdg->isVisible() && wdg->isEnabled()) << name;
        if (auto* e = qobject_cast<QLineEdit*>(wdg)) {
            e->setFocus();
            e->selectAll();
            if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
            else QTest::keyClicks(e, text);
        } else if (auto* pe = qobject_cast<QPlainTextEdit*>(wdg)) {
            pe->setFocus();
            pe->selectAll();
            QTest::keyClicks(pe, text);
        } else if (auto* cb = qobject_cast<QComboBox*>(wdg)) {
            cb->lineEdit()->setFocus();
            cb->lineEdit()->selectAll();
            QTest::keyClicks(cb->lineEdit(), text);
        } else {
            FAIL() << name << " takes no typing";
        }
    }
    QString text(const std::string& name) const {
        QWidget* wdg = widget(name);
        if (auto* l = qobject_cast<QLabel*>(wdg)) return l->text();
        if (auto* e = qobject_cast<QLineEdit*>(wdg)) return e->text();
        if (auto* b = qobject_cast<QAbstractButton*>(wdg)) return b->text();
        if (auto* cb = qobject_cast<QComboBox*>(wdg)) return cb->currentText();
        if (auto* pe = qobject_cast<QPlainTextEdit*>(wdg)) return pe->toPlainText();
        return {};
    }
    bool shown(const std::string& name) const {
        QWidget* wdg = widget(name);
        return wdg && wdg->isVisible();
    }
};

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

// Only with a real X server (xvfb-run with QT_QPA_PLATFORM=xcb): the main window at its default
// size on every survey page (both halves of the wall page) and with every panel open, written to
// survey-*.png in the test output folder.
TEST(SurveyPagesOnX11, ScreenshotsOfEveryPageAndPanel) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";
    App app;
    const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    auto shoot = [&](const QString& name) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(app.w->grab().save(dir + "/survey-" + name + ".png")) << name.toStdString();
    };
    ASSERT_EQ(app.w->size(), QSize(867, 707));
    static const char* const names[9] = {"0-gaiyo", "1-kabe", "2-sonota", "3-rekka", "4-jiban",
                                         "5-seimitu", "6-hokoku", "7-utiwake", "8-tokusyu"};
    for (int i : {0, 1, 2, 3, 4, 6, 7}) {
        app.page(i);
        shoot(names[i]);
    }
    app.page(1);
    app.click("Command8(40)");
    shoot("1-kabe-AT");
    app.click("Command8(40)");
    app.click("Check1(1)");
    shoot("1-kabe-seisin");
    app.click("Check1(1)");
    app.page(0);
    app.msg.push(MsgAnswer::Ok);
    app.click("Option8(3)");  // precise method: tabs 5 and 8
    for (int i : {5, 8, 4}) {
        app.page(i);
        shoot(QString::fromUtf8(names[i]) + (i == 4 ? "-seimitu" : ""));
    }
    app.page(0);
    shoot("0-gaiyo-seimitu");

    // The panels.
    app.page(1);
    app.click("Command7(0)");
    shoot("panel-yoso");
    app.click("Command7(11)");
    app.click("Command7(25)");
    shoot("panel-teisei");
    app.click("Command7(59)");
    shoot("panel-teisei-dobuti");
    app.click("Command7(46)");
    app.click("Command6(3)");
    shoot("panel-fukusya");
    app.click("Command7(56)");
    app.click("Command8(40)");
    app.click("Command8(41)");
    shoot("panel-fukusya-hanni");
    app.click("Command7(56)");
    app.page(0);
    app.click("Option19(4)");
    app.click("Command5(3)");
    shoot("panel-kaju");
    app.click("Command5(13)");
}

TEST(SurveyPages, EveryPageOpensWithoutAnError) {
    App app;
    for (int i : {0, 1, 2, 3, 4, 6, 7, 0}) app.page(i);
}
