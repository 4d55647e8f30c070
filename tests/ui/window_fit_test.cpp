// The main window and the board tool window open inside the screen's work area: closed at 869 × 732
// (the tool window far right) through the real shut-down, then started again through the real
// start-up, on the same screen and on another. CTest runs these on offscreen screens of 1366×768
// and then 1024×700 (the configuration file of each, as for the message boxes): the larger screen's
// run keeps the settings file its shut-down wrote (KENMORA_WINDOW_FIT_KEEP), the smaller screen's
// run starts from it (KENMORA_WINDOW_FIT_FROM). Screenshots: test-output/window-fit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QWindow>

#include "click_where_seen.h"
#include "editors/offset_bord.h"
#include "main_window_fixture.h"
#include "ui/app/layout.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

constexpr QSize kClosedSize{869, 732};
constexpr QPoint kClosedAt{248, 16};

QString screenName() {
    const QSize s = QGuiApplication::primaryScreen()->size();
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

QRect room() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QString text(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

struct App : fixtures::MainWindowFixture {
    // The settings file the window starts from: a copy of `from`, or a fresh one.
    explicit App(const QString& from = {}) {
        if (!from.isEmpty()) {
            store.reset();
            const QString ini = tmp.filePath(QStringLiteral("Orvane.ini"));
            QFile::remove(ini);
            EXPECT_TRUE(QFile::copy(from, ini)) << from.toStdString();
            QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner);
            store = std::make_unique<QSettingsStore>(ini);
        }
        silenceStartUpNotices();
    }
    // Started through the real start-up, the window's size as the settings give it, on the plan of
    // storey 1 (its status bar shown).
    void start() {
        open(setup(), {copyTestFile(QStringLiteral("kzm/house.kzm"))});
        auto* bar = w->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
        ASSERT_TRUE(bar);
        QTest::mouseClick(bar->widgetForAction(w->action(QStringLiteral("btn1F"))), Qt::LeftButton);
        settle();
    }
    // The board tool window of 平行複写・移動, through the wall input's tool palette.
    QWidget* toolWindow() {
        fixtures::clickWhereSeen(*this, "Option3(1)");
        fixtures::clickWhereSeen(*this, "Option2(18)");
        return shownWindow("OffsetBord");
    }
    // The attribute editor of the numeric floor entry, through the floor input's tool palette; it
    // opens at an offset from the main window's corner.
    QWidget* editorWindow() {
        fixtures::clickWhereSeen(*this, "Option3(0)");
        fixtures::clickWhereSeen(*this, "Option2(35)");
        return shownWindow("zokuseihensyu");
    }
    QWidget* shownWindow(const char* name) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName() == QString::fromUtf8(name)) return top;
        return nullptr;
    }
    // The settings file as the shut-down left it.
    QString ini() { return tmp.filePath(QStringLiteral("Orvane.ini")); }
    QString stored(const char* key) {
        QSettings s(ini(), QSettings::IniFormat);
        return s.value(QStringLiteral("Settei/") + QString::fromLatin1(key)).toString();
    }
};

// A window system places and sizes a shown window in its own time: until it has, or a second.
void waitForPlace(QWidget* w, QPoint at, QSize size) {
    for (int i = 0; i < 100 && (w->pos() != at || w->size() != size); ++i) QTest::qWait(10);
}

// Run under an X server with a window manager framing the windows (tests/ui/run_with_wm.sh).
bool underWindowManager() {
    return QGuiApplication::platformName() == QLatin1String("xcb") && qEnvironmentVariableIsSet("KENMORA_WINDOW_MANAGER");
}

// Until the window manager has framed the shown window and the fit after that has run (up to two
// seconds); at once where no window manager frames it.
void waitFramed(QWidget* w) {
    if (!underWindowManager() || !w) return;
    for (int i = 0; i < 200; ++i) {
        const QWindow* h = w->windowHandle();
        if (h && h->isExposed() && h->frameMargins().top() > 0) break;
        QTest::qWait(10);
    }
    QTest::qWait(50);
}

// The window, its status bar (with the instructions in its first panel) and the other window lie
// inside the work area; the screen as seen is saved. A window whose least size is larger than the
// area on one axis (the test programs' screen of 800 pixels) starts at the area's edge there.
void expectInside(App& app, QWidget* other, const QString& shot) {
    waitFramed(app.w.get());
    waitFramed(other);
    const QRect area = room();
    const QRect frame = app.w->frameGeometry();
    const QSize margins = frame.size() - app.w->size();
    QRect held = area;
    if (app.w->minimumWidth() + margins.width() > area.width()) {
        EXPECT_EQ(frame.left(), area.left());
        held.setWidth(frame.width());
    }
    if (app.w->minimumHeight() + margins.height() > area.height()) {
        EXPECT_EQ(frame.top(), area.top());
        held.setHeight(frame.height());
    }
    EXPECT_TRUE(held.contains(frame)) << "window " << text(frame).toStdString() << " on " << text(area).toStdString();
    QStatusBar* bar = app.w->statusBar();
    ASSERT_TRUE(bar->isVisible());
    const QRect barOnScreen(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    EXPECT_TRUE(held.contains(barOnScreen)) << "status bar " << text(barOnScreen).toStdString();
    auto* instructions = app.w->findChild<QLabel*>(QStringLiteral("Panel1"));
    ASSERT_TRUE(instructions);
    EXPECT_FALSE(instructions->text().isEmpty());
    EXPECT_TRUE(held.contains(QRect(instructions->mapToGlobal(QPoint(0, 0)), instructions->size())));
    if (other) {
        EXPECT_TRUE(area.contains(other->frameGeometry()))
            << other->objectName().toStdString() << " " << text(other->frameGeometry()).toStdString();
    }

    // The work area as the user sees it: the windows' frames in black under their clients.
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    QPainter painter(&image);
    for (QWidget* w : {static_cast<QWidget*>(app.w.get()), other}) {
        if (!w) continue;
        painter.fillRect(w->frameGeometry().translated(-area.topLeft()), Qt::black);
        painter.drawPixmap(w->geometry().topLeft() - area.topLeft(), w->grab());
    }
    painter.end();
    const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/window-fit");
    QDir().mkpath(dir);
    EXPECT_TRUE(image.save(dir + QLatin1Char('/') + shot + QStringLiteral(".png")));
}

}  // namespace

// Closed at 869 × 732 with the tool window far right, then opened again on the same screen: where
// the frame fits, the place and the size as closed; where not, inside the work area.
TEST(WindowFit, ClosedAt869x732AndOpenedAgain) {
    App app;
    app.start();
    QWidget* tool = app.toolWindow();
    ASSERT_TRUE(tool);
    tool->move(room().right() - tool->frameGeometry().width() + 1, 300);
    app.settle();
    tool->close();
    app.settle();
    // The user's drag of the window's edges and title bar, in floor input (wall input, once the
    // window is active again, keeps the wide wall palette and a wider window).
    fixtures::clickWhereSeen(app, "Option3(0)");
    app.w->resize(kClosedSize);
    app.w->move(kClosedAt);
    app.settle();
    waitForPlace(app.w.get(), kClosedAt, kClosedSize);
    ASSERT_EQ(app.w->size(), kClosedSize);
    ASSERT_EQ(app.w->pos(), kClosedAt);
    const QRect frameClosed = app.w->frameGeometry();
    app.close();  // the real shut-down writes the places
    EXPECT_EQ(app.stored("Settei2"), QStringLiteral("13035"));
    EXPECT_EQ(app.stored("Settei3"), QStringLiteral("10980"));
    EXPECT_EQ(app.stored("Settei0"), QString::number(kClosedAt.x() * 15));
    EXPECT_NE(app.stored(kOffsetBordLeft), QStringLiteral("0"));
    if (const QByteArray keep = qgetenv("KENMORA_WINDOW_FIT_KEEP"); !keep.isEmpty()) {
        const QString to = QString::fromLocal8Bit(keep);
        QDir().mkpath(QFileInfo(to).path());
        QFile::remove(to);
        EXPECT_TRUE(QFile::copy(app.ini(), to));
    }

    // A new window over the same settings.
    app.start();
    tool = app.toolWindow();
    ASSERT_TRUE(tool);
    if (room().contains(frameClosed)) {
        EXPECT_EQ(app.w->size(), kClosedSize);
        EXPECT_EQ(app.w->pos(), kClosedAt);
    } else if (frameClosed.width() <= room().width() && frameClosed.height() <= room().height()) {
        // Moved only (a window manager's title bar and borders make the frame reach past the
        // foot).
        EXPECT_EQ(app.w->size(), kClosedSize);
        EXPECT_NE(app.w->pos(), kClosedAt);
    } else {
        EXPECT_NE(app.w->size(), kClosedSize);
    }
    expectInside(app, tool, QStringLiteral("closed-and-opened-on-") + screenName());
    tool->close();
    app.settle();
    expectInside(app, app.editorWindow(), QStringLiteral("editor-on-") + screenName());
}

// Started from the settings a larger screen's shut-down wrote: inside this screen's work area, and
// what the next shut-down writes is the place it opened at.
TEST(WindowFit, OpensInsideAfterClosingOnALargerScreen) {
    const QByteArray from = qgetenv("KENMORA_WINDOW_FIT_FROM");
    if (from.isEmpty()) GTEST_SKIP() << "run by CTest after the larger screen's run (KENMORA_WINDOW_FIT_FROM)";
    App app(QString::fromLocal8Bit(from));
    ASSERT_EQ(app.stored("Settei3"), QStringLiteral("10980")) << "closed at 869 x 732";
    app.start();
    QWidget* tool = app.toolWindow();
    ASSERT_TRUE(tool);
    expectInside(app, tool, QStringLiteral("opened-on-") + screenName());
    const QSize opened = app.w->size();
    tool->close();
    app.settle();
    QWidget* editor = app.editorWindow();
    ASSERT_TRUE(editor);
    expectInside(app, editor, QStringLiteral("editor-opened-on-") + screenName());
    app.close();
    EXPECT_EQ(app.stored("Settei3"), QString::number(opened.height() * 15));
}

// Under a window manager (tests/ui/run_with_wm.sh: openbox on Xvfb, as CTest runs it on both
// screens): the title bar and borders are the manager's, known only once it has framed the shown
// window. The main window's frame lies inside the work area from the first start on (no settings),
// from a stored corner at the screen's top-left, and from a stored corner near the foot; the
// corner the shut-down stores is the frame's, so the same settings open the window at the same
// place again.
TEST(WindowFitOnX11, TheFrameIsOnTheScreenFromTheFirstStart) {
    if (!underWindowManager())
        GTEST_SKIP() << "needs an X server with a window manager (run by CTest through tests/ui/run_with_wm.sh)";
    struct Case {
        const char* what;
        int left, top;  // stored corner in pixels; a left of 0 centres the window
        QSize size;     // stored size; empty for none
    };
    const QRect area = room();
    const Case cases[] = {
        {"no settings", -1, -1, {}},
        {"the screen's top-left", 1, 0, kClosedSize},
        {"near the foot", 40, area.bottom() - 120, QSize(700, 500)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        App app;
        if (c.left >= 0) {
            app.store->write(kSectionSettei, "Settei0", std::to_string(c.left * 15));
            app.store->write(kSectionSettei, "Settei1", std::to_string(c.top * 15));
            app.store->write(kSectionSettei, "Settei2", std::to_string(c.size.width() * 15));
            app.store->write(kSectionSettei, "Settei3", std::to_string(c.size.height() * 15));
            app.store->write(kSectionSettei, "Settei4", "0");
        }
        app.start();
        waitFramed(app.w.get());
        const QRect frame = app.w->frameGeometry();
        // The manager framed it: a title bar above the client area.
        EXPECT_GT(app.w->geometry().top(), frame.top()) << text(frame).toStdString();
        EXPECT_TRUE(area.contains(frame)) << "window " << text(frame).toStdString() << " on " << text(area).toStdString();
        expectInside(app, nullptr, QStringLiteral("wm-%1-%2").arg(QString::number(&c - cases), screenName()));
        app.close();
        // In twips; a place the window kept is written back as it was read (the centred corner of
        // the first start is not a whole pixel).
        EXPECT_EQ(qRound(app.stored("Settei0").toDouble() / 15), frame.left());
        EXPECT_EQ(qRound(app.stored("Settei1").toDouble() / 15), frame.top());
        // Opened again from what the shut-down stored: where it was.
        app.start();
        waitFramed(app.w.get());
        EXPECT_EQ(app.w->frameGeometry(), frame) << text(app.w->frameGeometry()).toStdString();
    }
}
