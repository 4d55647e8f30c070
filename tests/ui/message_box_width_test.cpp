// A message box as wide as its longest given line, up to the screen's work area less a margin, on
// the window's own message path: the attic-storage notice its mode key shows, and a line wider than
// the screen. CTest runs these also on screens of 1024×700 and 1366×768 (the offscreen platform's
// screen set by a configuration file; KENMORA_EXPECT_SCREEN names the size) and keeps a screenshot
// of each in test-output/message-boxes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QAbstractButton>

#include <algorithm>
#include <cmath>
#include <functional>

#include "board/editor_session.h"
#include "click_where_seen.h"
#include "model/project.h"
#include "main_window_fixture.h"
#include "ui/app/qt_messages.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// What a box showed, taken while it stood on the screen.
struct Seen {
    QString title;
    QStringList lines;     // the given lines
    int labelHeight = 0;   // the label's height as laid out
    int wrappedHeight = 0; // the height the label needs for its text at its width
    int unwrappedHeight = 0;  // the height of its text with every given line on one line
    QRect box;             // the box on the screen, its frame included
    int width = 0;         // the box's own width
    QRect room;            // the screen's work area
    QImage shot;           // the screen with the box over the window
};

// Runs the action answering every box that opens with its default button; the one titled `title`
// is noted first, as it stood on the screen.
Seen whileBoxesOpen(const QString& title, const std::function<void()>& action) {
    Seen seen;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answered").toBool()) return;
        box->setProperty("answered", true);
        QCoreApplication::processEvents();
        if (box->windowTitle() == title) {
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            seen.title = box->windowTitle();
            seen.lines = box->text().split(QLatin1Char('\n'));
            seen.box = box->frameGeometry();
            seen.width = box->width();
            seen.room = box->screen()->availableGeometry();
            if (label) {
                seen.labelHeight = label->height();
                seen.wrappedHeight = label->heightForWidth(label->width());
                // The same text, font, margins and indent, every given line kept on one line.
                QLabel whole;
                whole.setFont(label->font());
                whole.setContentsMargins(label->contentsMargins());
                whole.setIndent(label->indent());
                whole.setTextFormat(Qt::PlainText);
                whole.setText(label->text());
                seen.unwrappedHeight = whole.sizeHint().height();
            }
            // The screen as the user sees it: the window under its box.
            QWidget* owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
            seen.shot = QImage(seen.room.size(), QImage::Format_RGB32);
            seen.shot.fill(Qt::darkGray);
            QPainter painter(&seen.shot);
            if (owner) painter.drawPixmap(owner->geometry().topLeft() - seen.room.topLeft(), owner->grab());
            painter.drawPixmap(box->geometry().topLeft() - seen.room.topLeft(), box->grab());
            painter.end();
        }
        QAbstractButton* b = box->defaultButton();
        QTimer::singleShot(0, b, [b] { b->click(); });
    });
    timer.start();
    action();
    return seen;
}

struct Win : fixtures::MainWindowFixture {
    Win() {
        silenceStartUpNotices();
        MainWindowSetup s = setup();
        // The window's own message boxes, as the program shows them.
        s.messages = nullptr;
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        const QString file = copyTestFile(u("kzm/house2.kzm"));
        // The read's own notices answered as they come.
        whileBoxesOpen({}, [&] { open(s, {file}, screen); });
    }
    // Closed while a box would still be answered.
    ~Win() { whileBoxesOpen({}, [&] { close(); }); }
};

QString screenName() {
    const QSize s = QGuiApplication::primaryScreen()->size();
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

void save(const Seen& seen, const char* name) {
    const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/message-boxes");
    QDir().mkpath(dir);
    EXPECT_TRUE(seen.shot.save(dir + QStringLiteral("/%1-%2.png").arg(QString::fromUtf8(name), screenName())));
}

}  // namespace

// The screen the run was given, where CTest names one.
TEST(MessageBoxWidth, TheScreenIsTheOneTheRunNames) {
    const QByteArray want = qgetenv("KENMORA_EXPECT_SCREEN");
    if (want.isEmpty()) GTEST_SKIP() << "no screen size named";
    EXPECT_EQ(screenName(), QString::fromLatin1(want));
}

// 小屋裏物置 on the mode palette shows the notice of the relevant law: each of its given lines on one
// line of the box (it broke 「…国土交通大臣が」 / 「定める…」 and 「計算」 / 「した値とする。」), the
// whole text shown and the box on the screen.
TEST(MessageBoxWidth, TheAtticNoticeKeepsItsLinesWhole) {
    Win app;
    // The storey's own notices answered as they come.
    whileBoxesOpen({}, [&] {
        app.w->action(u("btn1F"))->trigger();
        app.settle();
    });
    const Seen seen = whileBoxesOpen(u("小屋裏物置の関係法令"), [&] { fixtures::clickWhereSeen(app, "Option3(6)"); });
    ASSERT_EQ(seen.title, u("小屋裏物置の関係法令"));
    EXPECT_TRUE(seen.lines.contains(u("物置等を設ける場合にあっては、当該物置等の床面積及び高さに応じて国土交通大臣が")));
    EXPECT_GT(seen.unwrappedHeight, 0);
    EXPECT_EQ(seen.wrappedHeight, seen.unwrappedHeight) << "a given line was broken";
    EXPECT_GE(seen.labelHeight, seen.wrappedHeight) << "the text was cut";
    EXPECT_TRUE(seen.room.contains(seen.box)) << "box " << seen.box.x() << "," << seen.box.y() << " "
                                               << seen.box.width() << "x" << seen.box.height();
    save(seen, "attic-notice");
}

// A given line wider than the screen still wraps, and the box stays on the screen, no wider than
// the work area less its margins.
TEST(MessageBoxWidth, ALineWiderThanTheScreenWrapsOnTheScreen) {
    Win app;
    std::string wide;
    for (int i = 0; i < 12; ++i) wide += "当該物置等の水平投影面積がその存する階の床面積の";
    QtMessages boxes(app.w.get());
    const Seen seen = whileBoxesOpen(u("幅"), [&] { boxes.info("短い行\r\n" + wide + "\r\n終わり", "幅"); });
    ASSERT_EQ(seen.title, u("幅"));
    EXPECT_GT(seen.wrappedHeight, seen.unwrappedHeight) << "the wide line was not wrapped";
    EXPECT_LE(seen.width, seen.room.width() - 2 * 24);
    EXPECT_GE(seen.labelHeight, seen.wrappedHeight) << "the text was cut";
    EXPECT_TRUE(seen.room.contains(seen.box)) << "box " << seen.box.x() << "," << seen.box.y() << " "
                                               << seen.box.width() << "x" << seen.box.height();
    save(seen, "wider-than-the-screen");
}

// In wall input a floor outline line of house2.kzm is picked, the attribute editor opened by the
// right click and 設定 pressed: the refusal says why and, on its second line, what the program does
// with an outline (without the stored setting that shows 床外周ライン削除, only the origin move moves
// it). Each given line on one line of the box, the whole text shown and the box on the screen.
TEST(MessageBoxWidth, TheRefusalForAnOutlineLineKeepsItsLinesWhole) {
    Win app;
    whileBoxesOpen({}, [&] {
        app.w->action(u("btn1F"))->trigger();
        app.settle();
        fixtures::clickWhereSeen(app, "Option3(1)");  // 壁
        fixtures::clickWhereSeen(app, "Option2(6)");  // 選択
    });
    const Project& p = app.p();
    const CellTable& z = p.ZumenData;
    auto abstand = [&](int r, double x, double y) {
        const double x1 = z.num(col::ZumenX1, r), y1 = z.num(col::ZumenY1, r);
        const double dx = z.num(col::ZumenX2, r) - x1, dy = z.num(col::ZumenY2, r) - y1;
        const double l2 = dx * dx + dy * dy;
        const double t = l2 > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / l2, 0.0, 1.0) : 0.0;
        return std::hypot(x - x1 - t * dx, y - y1 - t * dy);
    };
    // The middle of an outline line of storey 1 that no other line of storey 1 comes near.
    int linie = 0;
    double px = 0, py = 0;
    for (int r = 1; r <= p.ZumenDataSu && !linie; ++r) {
        if (z.toInt(col::ZumenKai, r) != 1 || z.toInt(col::ZumenSyubetu, r) != kind::YukaGaisyuLine) continue;
        px = (z.num(col::ZumenX1, r) + z.num(col::ZumenX2, r)) / 2;
        py = (z.num(col::ZumenY1, r) + z.num(col::ZumenY2, r)) / 2;
        bool frei = true;
        for (int q = 1; q <= p.ZumenDataSu && frei; ++q)
            if (q != r && z.toInt(col::ZumenKai, q) == 1 && z.toInt(col::ZumenSyubetu, q) != kind::SikakuYuka &&
                abstand(q, px, py) < 300)
                frei = false;
        if (frei) linie = r;
    }
    ASSERT_NE(linie, 0) << "house2.kzm has an outline line on storey 1 where no other line lies";
    app.click(px, py);
    app.settle();
    ASSERT_EQ(app.w->editorSession().st.SentakuGyo, linie);
    app.click(px, py, Qt::RightButton);
    app.settle();
    QWidget* ed = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->windowTitle() == u("属性編集")) ed = t;
    ASSERT_TRUE(ed);
    QTest::qWait(700);  // the follow timer fills the window
    auto* settei = ed->findChild<QAbstractButton*>(u("Command1(0)"));
    ASSERT_TRUE(settei && settei->isVisible() && settei->isEnabled());
    const Seen seen = whileBoxesOpen(u("注意"), [&] { QTest::mouseClick(settei, Qt::LeftButton); });
    ASSERT_EQ(seen.title, u("注意"));
    EXPECT_EQ(seen.lines, (QStringList{u("床外周ラインの一辺なので、単独では、処理できません。"), QString(),
                                       u("床外周ラインは、作図では変更できません。「編　集」の「原点移動」で、図面全体と共に移動します。")}));
    EXPECT_GT(seen.unwrappedHeight, 0);
    EXPECT_EQ(seen.wrappedHeight, seen.unwrappedHeight) << "a given line was broken";
    EXPECT_GE(seen.labelHeight, seen.wrappedHeight) << "the text was cut";
    EXPECT_TRUE(seen.room.contains(seen.box)) << "box " << seen.box.x() << "," << seen.box.y() << " "
                                               << seen.box.width() << "x" << seen.box.height();
    save(seen, "outline-line-refusal");
    auto* ende = ed->findChild<QAbstractButton*>(u("Command1(1)"));
    if (ende && ende->isVisible()) QTest::mouseClick(ende, Qt::LeftButton);
    app.settle();
}
