// A message box as wide as its longest given line, up to the screen's work area less a margin, on
// the window's own message path: the attic-storage notice its mode key shows, and a line wider than
// the screen. CTest runs these also on screens of 1024×700 and 1366×768 (the offscreen platform's
// screen set by a configuration file; KENMORA_EXPECT_SCREEN names the size) and keeps a screenshot
// of each in test-output/message-boxes. A text taller than the screen scrolls in its box, the
// buttons on the screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QAbstractButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "app/help.h"
#include "board/editor_session.h"
#include "model/kzm_codec.h"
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
    QRect ok;              // the default button on the screen
    // A text shown in a scrolled pane: its scroll range and the text's height as laid out and as
    // it needs at its width.
    bool pane = false;
    int scrollMax = 0, paneTextHeight = 0, paneTextNeeds = 0, viewportHeight = 0;
    QImage scrolledShot;   // the box scrolled to its end
};

// Runs the action answering every box that opens with its default button; the one titled `title`
// is noted first, as it stood on the screen.
Seen whileBoxesOpen(const QString& title, const std::function<void()>& action, const QString& textStart = {}) {
    Seen seen;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answered").toBool()) return;
        box->setProperty("answered", true);
        QCoreApplication::processEvents();
        if (box->windowTitle() == title && box->text().startsWith(textStart)) {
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
            if (QAbstractButton* b = box->defaultButton())
                seen.ok = QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
            if (auto* pane = box->findChild<QScrollArea*>(); pane && pane->isVisible() && pane->widget()) {
                seen.pane = true;
                seen.scrollMax = pane->verticalScrollBar()->maximum();
                seen.viewportHeight = pane->viewport()->height();
                seen.paneTextHeight = pane->widget()->height();
                seen.paneTextNeeds = pane->widget()->heightForWidth(pane->widget()->width());
                pane->verticalScrollBar()->setValue(seen.scrollMax);
                QCoreApplication::processEvents();
                seen.scrolledShot = box->grab().toImage();
            }
            // Pressed where the user sees it.
            if (QAbstractButton* b = box->defaultButton()) {
                QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
                return;
            }
        }
        QAbstractButton* b = box->defaultButton();
        QTimer::singleShot(0, b, [b] { b->click(); });
    });
    timer.start();
    action();
    return seen;
}

struct Win : fixtures::MainWindowFixture {
    explicit Win(const char* house = "kzm/house2.kzm", std::optional<UrlOpener> opener = std::nullopt) {
        silenceStartUpNotices();
        MainWindowSetup s = setup();
        // The window's own message boxes, as the program shows them.
        s.messages = nullptr;
        s.opener = std::move(opener);
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        const QString file = copyTestFile(u(house));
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
    if (!seen.scrolledShot.isNull()) {
        EXPECT_TRUE(seen.scrolledShot.save(dir + QStringLiteral("/%1-scrolled-%2.png").arg(QString::fromUtf8(name), screenName())));
    }
}

// house.kzm with a text that is no number in every value of the wall specification table's forty
// rows its boxes would not take (the strengths, the rate, the stiffness, the joint class, the
// reduced brace, the multiplier and the brace code), in the snow depth and the deterioration
// factor: each is told on a line of its own, some 450 lines.
std::string everyValueBad() {
    std::ifstream f(KENMORA_TEST_DATA_DIR "/kzm/house.kzm", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<kzm::Record> r = kzm::decodeRecords(bytes, 2);
    const Cell bad = Cell::str("abc");
    auto set = [&](bool header, int slot) { r[header ? 0 : 1][std::size_t(slot)] = bad; };
    // Field k of row `row`: rows 0..9 in the header, the others in blocks of ten in the body.
    auto field = [&](int row, int k) {
        if (row < 10) set(true, 300 + 11 * row + k);
        else set(false, std::array{13700, 13900, 14100}[std::size_t(row / 10 - 1)] + 11 * (row % 10) + k);
    };
    auto rate = [&](int row) {
        if (row < 10) set(true, 410 + row);
        else set(false, std::array{13700, 13900, 14100}[std::size_t(row / 10 - 1)] + 110 + row % 10);
    };
    for (int row = 0; row < 40; ++row) {
        for (int k : {3, 4, 5, 6, 10}) field(row, k);
        rate(row);
        set(true, 440 + row);
        for (int b : {35710, 35750, 35400, 35440}) set(false, b + row);
    }
    for (int h : {111, 551, 557}) set(true, h);
    return kzm::encodeRecords({&r[0], &r[1]});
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
    auto distance = [&](int r, double x, double y) {
        const double x1 = z.num(col::ZumenX1, r), y1 = z.num(col::ZumenY1, r);
        const double dx = z.num(col::ZumenX2, r) - x1, dy = z.num(col::ZumenY2, r) - y1;
        const double l2 = dx * dx + dy * dy;
        const double t = l2 > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / l2, 0.0, 1.0) : 0.0;
        return std::hypot(x - x1 - t * dx, y - y1 - t * dy);
    };
    // The middle of an outline line of storey 1 that no other line of storey 1 comes near.
    int line = 0;
    double px = 0, py = 0;
    for (int r = 1; r <= p.ZumenDataSu && !line; ++r) {
        if (z.toInt(col::ZumenKai, r) != 1 || z.toInt(col::ZumenSyubetu, r) != kind::YukaGaisyuLine) continue;
        px = (z.num(col::ZumenX1, r) + z.num(col::ZumenX2, r)) / 2;
        py = (z.num(col::ZumenY1, r) + z.num(col::ZumenY2, r)) / 2;
        bool freeKind = true;
        for (int q = 1; q <= p.ZumenDataSu && freeKind; ++q)
            if (q != r && z.toInt(col::ZumenKai, q) == 1 && z.toInt(col::ZumenSyubetu, q) != kind::SikakuYuka &&
                distance(q, px, py) < 300)
                freeKind = false;
        if (freeKind) line = r;
    }
    ASSERT_NE(line, 0) << "house2.kzm has an outline line on storey 1 where no other line lies";
    app.click(px, py);
    app.settle();
    ASSERT_EQ(app.w->editorSession().st.SentakuGyo, line);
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
    auto* ends = ed->findChild<QAbstractButton*>(u("Command1(1)"));
    if (ends && ends->isVisible()) QTest::mouseClick(ends, Qt::LeftButton);
    app.settle();
}

// A file whose every value is told: the notice's text is taller than the screen, so it scrolls in
// its box; the box and its ＯＫ stay on the screen and the last line is reached by scrolling.
TEST(MessageBoxWidth, ANoticeTallerThanTheScreenScrollsWithItsButtonOnTheScreen) {
    fixtures::MainWindowFixture app;
    app.silenceStartUpNotices();
    MainWindowSetup s = app.setup();
    s.messages = nullptr;
    const QString file = app.tmp.filePath(u("allbad.kzm"));
    {
        std::ofstream(file.toStdString(), std::ios::binary) << everyValueBad();
    }
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const Seen seen = whileBoxesOpen(u("注意"), [&] { app.open(s, {file}, screen); }, u("読込ファイルの次の値は"));
    ASSERT_EQ(seen.title, u("注意"));
    EXPECT_GT(seen.lines.size(), 400) << "every value told";
    EXPECT_EQ(seen.lines.back(), u("と読み込みました。"));
    EXPECT_TRUE(seen.room.contains(seen.box)) << "box " << seen.box.x() << "," << seen.box.y() << " "
                                               << seen.box.width() << "x" << seen.box.height();
    EXPECT_TRUE(seen.room.contains(seen.ok)) << "ＯＫ " << seen.ok.x() << "," << seen.ok.y();
    EXPECT_TRUE(seen.box.contains(seen.ok));
    ASSERT_TRUE(seen.pane) << "the text did not scroll";
    EXPECT_GT(seen.scrollMax, 0);
    EXPECT_GE(seen.paneTextHeight, seen.paneTextNeeds) << "the text was cut";
    EXPECT_EQ(seen.scrollMax, seen.paneTextHeight - seen.viewportHeight) << "the end is not reached";
    save(seen, "every-value-told");
    // The box answered, the window holds the file.
    EXPECT_EQ(app.p().DataFileMei, "allbad.kzm");
    whileBoxesOpen({}, [&] { app.close(); });
}

// Each given line of the box on one line, the whole text shown and the box on the screen.
void expectWholeOnTheScreen(const Seen& seen) {
    EXPECT_GT(seen.unwrappedHeight, 0);
    EXPECT_EQ(seen.wrappedHeight, seen.unwrappedHeight) << "a given line was broken";
    EXPECT_GE(seen.labelHeight, seen.wrappedHeight) << "the text was cut";
    EXPECT_TRUE(seen.room.contains(seen.box)) << "box " << seen.box.x() << "," << seen.box.y() << " "
                                               << seen.box.width() << "x" << seen.box.height();
}

// 最深積雪 of 多雪 given 1e400, and 評点再計算 clicked from the box: the refusal names the range the
// box keeps and the correction beyond it (3 is taken as 2.5), each line whole; once its ＯＫ is
// clicked, the recalculation that was clicked runs, and the page shows the scores of 1.0 m.
TEST(MessageBoxWidth, TheSnowDepthRefusalNamesItsRangeAndTheClickedRecalculationRuns) {
    Win app("kzm/house.kzm");
    whileBoxesOpen({}, [&] {
        app.w->action(u("btnGaiyo"))->trigger();
        app.settle();
        fixtures::clickWhereSeen(app, "Option13(1)");  // 多雪
        app.settle();
    });
    auto* depth = app.w->findChild<QLineEdit*>(u("Text6"));
    ASSERT_TRUE(depth && depth->isVisible());
    ASSERT_EQ(depth->text(), u("1.0"));
    QTest::mouseClick(depth, Qt::LeftButton, {}, QPoint(4, depth->height() / 2));
    QTest::keyClick(depth, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(depth, u("1e400"));
    auto* recalc = app.w->findChild<QAbstractButton*>(u("Command5(0)"));
    ASSERT_TRUE(recalc && recalc->isVisible());
    const Seen seen = whileBoxesOpen(u("入力不適"), [&] {
        QTest::mouseClick(recalc, Qt::LeftButton, {}, QPoint(3, recalc->height() / 2));
        app.settle();
    });
    ASSERT_EQ(seen.title, u("入力不適"));
    EXPECT_EQ(seen.lines, (QStringList{u("「最深積雪」に入力された「1e400」は、入力できる範囲にありません。"), QString(),
                                       u("1 m 以上 2.5 m 以下の数値を入力してください。"),
                                       u("（空欄・1 未満 → 1.0、2.5 超 → 2.5（多雪区域、反映時））")}));
    expectWholeOnTheScreen(seen);
    save(seen, "snow-depth-refusal");
    EXPECT_EQ(depth->text(), u("1.0"));
    EXPECT_EQ(app.w->findChild<QLabel*>(u("Label7(7)"))->text(), u("0.54"));
    EXPECT_EQ(app.w->findChild<QLabel*>(u("Label7(15)"))->text(), u("0.68"));
}

// ヘルプ → ヘルプ, clicked in the menu, on a desktop with no program for HTML: the window says that
// the help page could not be opened and names it, each line whole on the screen.
TEST(MessageBoxWidth, HelpThatCannotOpenSaysSoAndNamesThePage) {
    Win app("kzm/house2.kzm", UrlOpener{[](const std::filesystem::path&) { return false; }, [](const std::string&) {}});
    QMenuBar* bar = app.w->menuBar();
    auto* menu = app.w->findChild<QMenu*>(u("m_help"));
    ASSERT_TRUE(bar && menu);
    const Seen seen = whileBoxesOpen(u("注意"), [&] {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        app.settle();
        ASSERT_TRUE(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(app.w->action(u("m_help_help"))).center());
        app.settle();
    });
    ASSERT_EQ(seen.title, u("注意"));
    ASSERT_FALSE(seen.lines.isEmpty());
    EXPECT_EQ(seen.lines.first(), u("ヘルプファイルを、開くことができませんでした。"));
    EXPECT_EQ(seen.lines.last(), QString::fromStdString(helpFilePath().string()));
    expectWholeOnTheScreen(seen);
    save(seen, "help-not-opened");
}

// A short notice keeps Qt's own label, unscrolled.
TEST(MessageBoxWidth, AShortNoticeDoesNotScroll) {
    Win app;
    QtMessages boxes(app.w.get());
    const Seen seen = whileBoxesOpen(u("短"), [&] { boxes.info("一行\r\n二行", "短"); });
    ASSERT_EQ(seen.title, u("短"));
    EXPECT_FALSE(seen.pane);
    EXPECT_TRUE(seen.room.contains(seen.box));
}

// An older plan refused through the window's own open: the message names the reason on a line of its
// own under it, each line whole and the box on the screen.
TEST(MessageBoxWidth, AnOlderPlanRefusedNamesItsReasonWhole) {
    fixtures::MainWindowFixture app;
    app.silenceStartUpNotices();
    MainWindowSetup s = app.setup();
    s.messages = nullptr;
    const QString file = app.copyTestFile(u("kzm/bad_storey.pxb"));
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const Seen seen = whileBoxesOpen(u("注意"), [&] { app.open(s, {file}, screen); }, u("読込ファイルの形式が違います"));
    ASSERT_EQ(seen.title, u("注意"));
    ASSERT_EQ(seen.lines.size(), 3);
    EXPECT_EQ(seen.lines.front(), u("読込ファイルの形式が違います。"));
    EXPECT_EQ(seen.lines.back(), u("図面データ 3 行目：階がありません"));
    expectWholeOnTheScreen(seen);
    save(seen, "older-plan-refused");
    EXPECT_TRUE(app.p().DataFileMei.empty());
    whileBoxesOpen({}, [&] { app.close(); });
}

// The report sheet's boxes, option and list a window never made, told in the one notice: each line
// whole, the box on the screen.
TEST(MessageBoxWidth, TheReportSheetNoticeKeepsItsLinesWhole) {
    fixtures::MainWindowFixture app;
    app.silenceStartUpNotices();
    MainWindowSetup s = app.setup();
    s.messages = nullptr;
    std::ifstream f(KENMORA_TEST_DATA_DIR "/kzm/report_sheet.kzm", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<kzm::Record> r = kzm::decodeRecords(bytes, 2);
    // The report sheet's slot i is body slot 13000 + i.
    for (int i : {83, 84, 150, 201}) r[1][std::size_t(13000 + i)] = Cell::integer(99);
    r[1][13000 + 280] = Cell::dbl(1e308);
    r[1][13000 + 45] = Cell::str("7");
    const QString file = app.tmp.filePath(u("report.kzm"));
    std::ofstream(file.toStdString(), std::ios::binary) << kzm::encodeRecords({&r[0], &r[1]});
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const Seen seen = whileBoxesOpen(u("注意"), [&] { app.open(s, {file}, screen); }, u("読込ファイルの次の値は"));
    ASSERT_EQ(seen.title, u("注意"));
    EXPECT_EQ(seen.lines.size(), 10) << seen.lines.join(u("|")).toStdString();
    EXPECT_TRUE(seen.lines.contains(u("報告書作成 瓦葺き（Check1(4)）：99 → 2")));
    expectWholeOnTheScreen(seen);
    save(seen, "report-sheet-told");
    EXPECT_EQ(app.p().DataFileMei, "report.kzm");
    whileBoxesOpen({}, [&] { app.close(); });
}
