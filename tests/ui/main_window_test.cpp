#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <QFile>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

#include "survey/sonota.h"
#include "ui/app/main_window.h"

TEST(MainWindow, OpensWithTheProgramTitle) {
    kenmora::ui::MainWindow w;
    w.show();
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("KenmoraⅢ"));
    w.close();
}

// Closing the only window ends the event loop normally, as it ends the program.
TEST(MainWindow, ClosingItEndsTheEventLoopCleanly) {
    QPointer<kenmora::ui::MainWindow> w = new kenmora::ui::MainWindow;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    const QPixmap shot = w->grab();
    EXPECT_EQ(shot.size(), w->size());
    QTimer::singleShot(0, w.data(), &QWidget::close);
    // A window that would not close ends the loop after ten seconds. The guard dies with the test:
    // left running it would tell a later test's event loops, message boxes' included, to quit.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

// Only with a real X server (for example under xvfb-run with QT_QPA_PLATFORM=xcb): the program
// maps a window titled "KenmoraⅢ" and the screen with it can be grabbed; the grab is written to
// orvane-x11.png in the test output folder.
TEST(OrvaneOnX11, ItsWindowCanBeScreenshotted) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";
    if (QStandardPaths::findExecutable("xwininfo").isEmpty()) GTEST_SKIP() << "needs xwininfo";

    // The program runs on settings and a data folder of its own, which show no start-up notices.
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    {
        QSettings settings(home.filePath("config/Orvane/Orvane.conf"), QSettings::IniFormat);
        settings.setValue("Settei/TyuiHyojiKaisu4", "False");
        for (const char* key : {"Settei/TyuiHyojiKaisu6", "Settei/TyuiHyojiKaisu7", "Settei/TyuiHyojiKaisu8"})
            settings.setValue(key, "0");
    }
    QDir().mkpath(home.filePath("data/Orvane"));
    {
        const std::string sample = *kenmora::sampleEncode("注意事項");
        QFile f(home.filePath(QString::fromUtf8("data/Orvane/サンプル.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sample.data(), qint64(sample.size()));
    }
    QProcess orvane;
    orvane.setProcessEnvironment(env);
    orvane.start(QStringLiteral(KENMORA_ORVANE_PATH), {});
    ASSERT_TRUE(orvane.waitForStarted());
    // Wait until the window is mapped under its title, and read its place on the screen: the
    // absolute corner after the size, as a window manager's frame makes the first one relative.
    static const QRegularExpression re(
        QString::fromUtf8(R"re(0x[0-9a-f]+ "KenmoraⅢ".*\s(\d+)x(\d+)[+-]\d+[+-]\d+\s+([+-]\d+)([+-]\d+))re"));
    QRegularExpressionMatch m;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {  // the splash holds the start for six seconds
        QProcess info;
        info.start("xwininfo", {"-root", "-tree"});
        info.waitForFinished();
        m = re.match(QString::fromUtf8(info.readAllStandardOutput()));
        if (m.hasMatch() && m.captured(1).toInt() > 100) break;
        // Waits on the program: a crash ends the wait at once.
        if (orvane.waitForFinished(200)) break;
    }
    ASSERT_TRUE(m.hasMatch()) << "no window titled KenmoraⅢ";

    // The window's area is painted (the bare X root is black): looked at until it is.
    const QRect area(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    QImage shot;
    QPoint middle;
    clock.restart();
    do {
        shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        middle = area.intersected(shot.rect()).center();
    } while (qGray(shot.pixel(middle)) <= 100 && clock.elapsed() < 5000 && !orvane.waitForFinished(50));
    const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + "/orvane-x11.png"));
    EXPECT_GT(qGray(shot.pixel(middle)), 100);

    orvane.terminate();
    orvane.waitForFinished();
}
