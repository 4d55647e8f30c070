// The floating panels in reach at every window size, through the user's own path: the load panel
// opened in a low window and kept inside through resizes; panels shown beside one another clear of
// the controls below them and of the readout strip; a panel the user dropped kept where it was
// put; the smallest window holds the readout strip whole.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <vector>

#include "clip_check.h"
#include "drawn_text_check.h"
#include "joints/jikugumi_view.h"
#include "ui/joints/joint_views.h"
#include "ui/joints/joint_windows.h"
#include "click_where_seen.h"
#include "main_window_fixture.h"
#include "model/project.h"
#include "ui/draw/qt_surface.h"
#include "ui/board/plan_board.h"
#include "draw/board_view.h"
#include "board/jiku_sen.h"
#include "ui/app/file_dialog_window.h"
#include "ui/app/floating_panel.h"
#include "ui/app/main_window.h"
#include "window_invariants.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

struct Win : fixtures::MainWindowFixture {
    explicit Win(const char* dataFile = nullptr, QSize size = QSize(1024, 707)) {
        silenceStartUpNotices();
        QStringList args;
        if (dataFile) args << copyTestFile(u(dataFile));
        open(setup(), args, size);
        msg.clear();
    }
    // The outline page's load panel as the user opens it: 精密診断法１, 建築基準法施行令に準ずる,
    // then its button.
    void openLoadPanel() {
        w->action(u("btnGaiyo"))->trigger();
        settle();
        qobject_cast<QTabWidget*>(widget("SSTab1"))->setCurrentIndex(0);
        settle();
        click("Option8(3)");
        click("Option19(4)");
        click("Command5(3)");
    }
    void click(const char* name) { fixtures::clickWhereSeen(*this, name); }
    // Storey 1 in wall input with 筋かい表示 and サブパネル表示 ticked (unless the file has them
    // so; the menu shows its ticks as it opens): a file with single braces shows their legend.
    void wallInputWithTheLegend() {
        w->action(u("btn1F"))->trigger();
        settle();
        click("Option3(1)");  // 壁
        const DisplayState& d = p().display;
        for (const auto& [item, on] : {std::pair{"m_hyoji_Sujikai", d.m_hyoji_Sujikai}, std::pair{"m_hyoji_SubPanel", d.m_hyoji_SubPanel}}) {
            QAction* a = w->action(u(item));
            ASSERT_TRUE(a && a->isEnabled()) << item;
            if (!on) a->trigger();
            settle();
        }
    }
    void resize(QSize s) {
        w->resize(s);
        settle();
    }
    std::string faults() { return invariants::joined(invariants::windowFaults(*w)); }
    // Whether the panel lies whole inside the window's client area.
    bool inside(const char* name) const {
        QWidget* p = widget(name);
        QWidget* client = w->centralWidget();
        return p && client->rect().contains(QRect(p->mapTo(client, QPoint(0, 0)), p->size()));
    }
};

// Shown, enabled and what the pointer meets at its middle: for controls found by their place
// in a panel, whose names other panels share.
bool reachableWidget(QWidget* x) {
    if (!x || !x->isVisible() || !x->isEnabled()) return false;
    QWidget* top = x->window();
    QWidget* hit = top->childAt(x->mapTo(top, x->rect().center()));
    return hit && (hit == x || x->isAncestorOf(hit));
}

}  // namespace

// 概 → 建物概要 → 精密診断法１ → 建築基準法施行令に準ずる → 床荷重・高さ入力 in a window 550 to 620 high (the load panel's top came out above
// the window), and the window resized with the panel open: the panel stays inside and its キャンセル
// in reach.
TEST(PanelPlacement, TheLoadPanelStaysInsideAtEverySize) {
    const QSize sizes[] = {{720, 550}, {900, 560}, {1080, 620}, {1300, 950}, {870, 600}};
    for (QSize opened : sizes) {
        SCOPED_TRACE(std::to_string(opened.width()) + "x" + std::to_string(opened.height()));
        Win app("kzm/house2.kzm", opened);
        app.openLoadPanel();
        ASSERT_TRUE(app.shown("Picture2(6)"));
        EXPECT_TRUE(app.inside("Picture2(6)"));
        EXPECT_TRUE(app.reachable("Command5(13)"));
        EXPECT_EQ(app.faults(), "");
        for (QSize to : sizes) {
            app.resize(to);
            EXPECT_TRUE(app.inside("Picture2(6)")) << "resized to " << to.width() << "x" << to.height();
            EXPECT_TRUE(app.reachable("Command5(13)")) << "resized to " << to.width() << "x" << to.height();
            EXPECT_EQ(app.faults(), "") << "resized to " << to.width() << "x" << to.height();
        }
        app.click("Command5(13)");
        EXPECT_FALSE(app.shown("Picture2(6)"));
    }
}

// A window made smaller than the readout strip (532 × 498 cut it mid-plan): the window keeps the
// size at which every readout of the strip lies whole on the board.
TEST(PanelPlacement, TheWindowKeepsTheStripWhole) {
    Win app("kzm/house2.kzm", QSize(532, 498));
    app.w->action(u("btn1F"))->trigger();
    app.settle();
    app.resize(QSize(532, 498));
    QWidget* board = app.widget("main_bord");
    QWidget* client = app.w->centralWidget();
    // Every readout of the strip, those that show only with results too.
    int seen = 0;
    for (QLabel* l : app.widget("Picture1")->findChildren<QLabel*>()) {
        ++seen;
        const QRect r(l->mapTo(client, QPoint(0, 0)), l->size());
        EXPECT_TRUE(QRect(board->mapTo(client, QPoint(0, 0)), board->size()).contains(r)) << l->objectName().toStdString();
        EXPECT_TRUE(client->rect().contains(r)) << l->objectName().toStdString();
    }
    EXPECT_GT(seen, 0);
    EXPECT_EQ(app.faults(), "");
}

// The sizes a user's screen gives, with the legend sub-panel asked for and the load panel open: every panel
// inside the window and its controls in reach. Under a real X server the windows are written to
// test-output/panel-placement/.
TEST(PanelPlacement, SeveralPanelsInReachAtScreenSizes) {
    for (QSize size : {QSize(1024, 700), QSize(1366, 768), QSize(1920, 1080)}) {
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
        SCOPED_TRACE(at);
        Win app("kzm/house2.kzm", size);
        app.w->action(u("btn1F"))->trigger();
        app.settle();
        app.w->action(u("m_hyoji_SubPanel"))->trigger();
        app.settle();
        app.openLoadPanel();
        ASSERT_TRUE(app.shown("Picture2(6)"));
        for (const char* p : {"Picture2(6)", "Picture2(15)"}) {
            if (app.shown(p)) {
                EXPECT_TRUE(app.inside(p)) << p;
            }
        }
        for (const char* c : {"Command5(4)", "Command5(13)", "Command5(5)"}) EXPECT_TRUE(app.reachable(c)) << c;
        EXPECT_EQ(app.faults(), "");
        if (QGuiApplication::platformName() == "xcb") {
            const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/panel-placement");
            QDir().mkpath(dir);
            app.settle();
            EXPECT_TRUE(app.w->grab().save(dir + "/" + QString::fromStdString(at) + ".png"));
        }
        app.click("Command5(13)");
    }
}

// Under a window manager (QT_QPA_PLATFORM=xcb on an X server with one running; the screen's size
// is the run's): the window maximised as a user would, then the plan in wall input with the
// legend asked for, the load panel, and the wall page's element and list-edit panels opened one
// after the other, then the window made smaller. Every panel lies inside the
// window, its controls in reach, no caption or value cut; the whole screen, frames included,
// goes to test-output/panel-placement/wm-<size>-<state>.png.
TEST(PanelPlacementOnX11, EveryPanelInReachUnderAWindowManager) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";
    QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen->size();
    const QString at = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/panel-placement");
    QDir().mkpath(dir);
    Win app("kzm/house2.kzm", size);
    app.w->showMaximized();
    QTest::qWait(400);  // the window manager's own resize
    app.settle();
    auto check = [&](const char* state, std::initializer_list<const char*> panels,
                     std::initializer_list<const char*> controls) {
        SCOPED_TRACE(state);
        QTest::qWait(100);
        app.settle();
        for (const char* p : panels) {
            EXPECT_TRUE(app.shown(p)) << p;
            EXPECT_TRUE(app.inside(p)) << p;
        }
        for (const char* c : controls) EXPECT_TRUE(app.reachable(c)) << c;
        EXPECT_EQ(app.faults(), "");
        const auto cut = test::clippedInTopLevels();
        EXPECT_TRUE(cut.empty()) << test::describe(cut).toStdString();
        EXPECT_TRUE(screen->grabWindow(0).save(dir + QStringLiteral("/wm-%1-%2.png").arg(at, QString::fromUtf8(state))));
    };
    app.w->action(u("btn1F"))->trigger();
    app.settle();
    app.w->action(u("m_hyoji_SubPanel"))->trigger();
    app.click("Option3(1)");  // 壁
    check("plan", {"Picture3(0)"}, {"Option3(0)"});

    app.openLoadPanel();
    check("load", {"Picture2(6)"}, {"Command5(4)", "Command5(13)", "Command5(5)"});
    app.click("Command5(13)");

    // The snow sub-panel over the load panel of a heavy-snow house: 多雪, then 床荷重・高さ入力 and
    // its 積雪. Its controls are found by their place in it: the text boxes from the top down, 計　算
    // at the top right and 設定・戻る at the bottom right.
    app.w->action(u("btnGaiyo"))->trigger();
    app.settle();
    qobject_cast<QTabWidget*>(app.widget("SSTab1"))->setCurrentIndex(0);
    app.settle();
    // The outline page is taller than a low screen: the user drags its scroll bar until the
    // control shows.
    auto scrolledTo = [&](const char* name) {
        auto* bar = qobject_cast<QScrollBar*>(app.widget("VScroll2(2)"));
        ASSERT_TRUE(bar);
        for (int v = bar->minimum(); !app.reachable(name) && v <= bar->maximum() + bar->pageStep(); v += bar->pageStep()) {
            bar->setValue(std::min(v, bar->maximum()));
            app.settle();
        }
        app.click(name);
    };
    scrolledTo("Option8(3)");
    scrolledTo("Option19(4)");
    scrolledTo("Option13(1)");  // 多雪区域
    scrolledTo("Command5(3)");
    ASSERT_TRUE(app.shown("Picture2(6)"));
    // 積雪 of the load panel: the plan palette has a Command5(20) too.
    auto* sekisetu = app.widget("Picture2(6)")->findChild<QAbstractButton*>(u("Command5(20)"));
    ASSERT_TRUE(sekisetu);
    EXPECT_TRUE(reachableWidget(sekisetu));
    QTest::mouseClick(sekisetu, Qt::LeftButton);
    app.settle();
    check("snow", {"Picture2(6)", "Picture2(20)"}, {});
    {
        QWidget* snow = app.widget("Picture2(20)");
        ASSERT_TRUE(snow);
        std::vector<QWidget*> boxes, buttons;
        for (QWidget* c : snow->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!c->isVisible()) continue;
            if (qobject_cast<QAbstractButton*>(c)) buttons.push_back(c);
            else if (c->inherits("QLineEdit")) boxes.push_back(c);
        }
        auto byTop = [](QWidget* a, QWidget* b) { return a->y() < b->y(); };
        std::sort(boxes.begin(), boxes.end(), byTop);
        std::sort(buttons.begin(), buttons.end(), byTop);
        ASSERT_EQ(boxes.size(), 5u);
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(qobject_cast<QAbstractButton*>(buttons.front())->text(), u("計　算"));
        EXPECT_EQ(qobject_cast<QAbstractButton*>(buttons.back())->text(), u("設定・戻る"));
        for (QWidget* c : boxes) EXPECT_TRUE(reachableWidget(c)) << c->objectName().toStdString();
        for (QWidget* c : buttons) EXPECT_TRUE(reachableWidget(c)) << c->objectName().toStdString();
        QTest::mouseClick(buttons.back(), Qt::LeftButton);  // 設定・戻る
        app.settle();
    }
    EXPECT_FALSE(app.shown("Picture2(20)"));
    app.click("Command5(13)");

    qobject_cast<QTabWidget*>(app.widget("SSTab1"))->setCurrentIndex(1);
    app.settle();
    app.click("Command7(0)");
    check("element", {"Picture2(3)"}, {"Command7(12)"});
    app.click("Command7(50)");
    check("list-edit", {"Picture2(3)", "Picture2(12)"}, {});
    app.w->resize(size * 3 / 4);
    check("list-edit-smaller", {"Picture2(12)"}, {});
    app.click("Command7(48)");  // 戻る of the list-edit panel
    app.click("Command7(11)");  // 戻る of the element panel

    // The file dialog over it, its folder tree as it opens and fitted to its names by a
    // double-click on the strip at its right edge.
    QAction* read = app.w->action(u("m_file_read"));
    ASSERT_TRUE(read && read->isEnabled());
    app.msg.clear();
    app.msg.push(MsgAnswer::Yes);  // 続けますか？ the changes left unsaved
    read->trigger();
    QTest::qWait(400);
    auto* d = qobject_cast<FileDialogWindow*>(app.w->fileDialogWindow());
    std::string said;
    for (const auto& m : app.msg.shown()) said += m.text + "\n";
    ASSERT_NE(d, nullptr) << said;
    EXPECT_TRUE(screen->grabWindow(0).save(dir + QStringLiteral("/wm-%1-file.png").arg(at)));
    QTest::mouseDClick(d->treeEdge(), Qt::LeftButton, {}, QPoint(1, 5));
    QTest::qWait(300);
    const QRect r = d->folderTree()->visualRect(d->folderTree()->currentIndex());
    EXPECT_GE(r.left(), 0) << "the current folder's name loses its start";
    EXPECT_TRUE(screen->grabWindow(0).save(dir + QStringLiteral("/wm-%1-file-fitted.png").arg(at)));
    d->close();
}

// A part of the wall display panel that shows with the storey (基礎 on storey 1 only) is kept
// clear at once: a panel placed beside the wall display panel on storey 2 moves off the options
// that show when the user goes back to storey 1.
TEST(PanelPlacement, OptionsThatShowInTheWallPanelAreKeptClear) {
    for (int height = 520; height <= 760; height += 40) {
        SCOPED_TRACE(height);
        Win app("kzm/house2.kzm", QSize(900, height));
        app.w->action(u("btn1F"))->trigger();
        app.settle();
        app.click("Option3(1)");  // 壁
        app.w->action(u("m_hyoji_SubPanel"))->trigger();
        app.settle();
        app.w->action(u("btn2F"))->trigger();
        app.settle();
        EXPECT_EQ(app.faults(), "") << "storey 2";
        app.w->action(u("btn1F"))->trigger();
        app.settle();
        EXPECT_EQ(app.faults(), "") << "storey 1";
    }
}

// The single-brace legend of wall input (表示 › 筋かい表示 and サブパネル表示) stands at the board's
// lower left, over the rulers and the axis names: at 1024×700 it hid the X ruler's first numbers.
// At a user's screen sizes it now leaves the rulers in the margins and the names along the plan
// area's edges in sight, and stays in reach.
TEST(PanelPlacement, TheBoardsRulersAndAxisNamesStayInSight) {
    for (QSize size : {QSize(1024, 700), QSize(1366, 768), QSize(1920, 1080)}) {
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
        Win app("joints/frames.kzm", size);
        app.wallInputWithTheLegend();
        QWidget* legend = app.widget("Picture2(15)");
        ASSERT_TRUE(legend && legend->isVisible()) << at;
        PlanBoard& board = app.board();
        const BoardView& v = app.w->view();
        ASSERT_GE(v.ZoomStep, app.w->state().settei.ScaleHyoji) << "the rulers are shown";
        // The legend, and the wall display options that stand beside a narrow palette over the
        // board's edge (at 1024×700 they hid the Y ruler from 7280 down to −910).
        for (const char* name : {"Picture2(15)", "Picture3(0)"}) {
            QWidget* shown = app.widget(name);
            ASSERT_TRUE(shown && shown->isVisible()) << at << " " << name;
            const std::string of = at + " " + name;
            const QRect panel(board.mapFrom(app.w.get(), shown->mapTo(app.w.get(), QPoint(0, 0))), shown->size());
            // The plan area; the rulers stand in the margins left of and under it.
            const QPointF topLeft = board.toPixel(v.HyojiCenterX - v.HyojiHabaX, v.HyojiCenterY + v.HyojiHabaY);
            const QPointF bottomRight = board.toPixel(v.HyojiCenterX + v.HyojiHabaX, v.HyojiCenterY - v.HyojiHabaY);
            const QRect planArea(topLeft.toPoint(), bottomRight.toPoint());
            EXPECT_FALSE(panel.intersects(QRect(0, 0, planArea.left(), board.height()))) << of << ": the Y ruler";
            EXPECT_FALSE(panel.intersects(QRect(0, planArea.bottom() + 1, board.width(), board.height()))) << of << ": the X ruler";
            // The axis names, measured as the board draws them.
            QImage image(board.size(), QImage::Format_RGB32);
            QtSurface s(image);
            BordScaleTekiyo(v, s);
            const Project& p = app.p();
            for (int r = 1; r <= p.TorisinSu; ++r) {
                const MeiHako b = torisinMeiHako(p, v, s, r);
                const QRectF name(board.toPixel(b.x1, b.y2), board.toPixel(b.x2, b.y1));
                EXPECT_FALSE(QRectF(panel).intersects(name)) << of << ": the name of axis row " << r;
            }
            EXPECT_TRUE(app.inside(name)) << of;
        }
        // The wall display options still in reach.
        for (QAbstractButton* c : app.widget("Picture3(0)")->findChildren<QAbstractButton*>())
            if (c->isVisible() && c->isEnabled()) {
                EXPECT_TRUE(reachableWidget(c)) << at << " " << c->objectName().toStdString();
            }
        EXPECT_EQ(app.faults(), "") << at;
        if (size.width() == 1024) {
            const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/panel-placement");
            QDir().mkpath(dir);
            app.w->grab().save(dir + QStringLiteral("/legend-off-the-rulers.png"));
        }
    }
}

// The single-brace legend of the frame views (サブパネル表示 ticked, then the toolbar's X or Y
// frame) stood at the frame board's top-left corner over the level names (RSL, 2FL) in the margin
// left of the frame. Through the user's path at a user's screen sizes, then panned by the board's
// arrow keys, resized, maximised and after Esc: no text the frame board writes in its margins,
// nor the line's title or an axis name, lies under a panel, and the legend stays in reach.
TEST(PanelPlacement, TheFrameBoardsLabelsStayInSight) {
    for (QSize size : {QSize(1024, 700), QSize(1366, 768), QSize(1920, 1080)}) {
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
        Win app("joints/frames.kzm", size);
        app.w->action(u("btn1F"))->trigger();
        app.settle();
        if (!app.p().display.m_hyoji_SubPanel) app.w->action(u("m_hyoji_SubPanel"))->trigger();
        app.settle();
        auto* frame = qobject_cast<ImageBoard*>(app.widget("Sub_bord"));
        ASSERT_TRUE(frame);
        test::DrawnTexts drawn;
        frame->setTap(&drawn);
        // Every text of the last draw that a panel must leave in sight, against every shown panel.
        auto look = [&](const std::string& state) {
            SCOPED_TRACE(at + " " + state);
            app.settle();
            QWidget* legend = app.widget("Picture2(15)");
            ASSERT_TRUE(legend && legend->isVisible());
            const JikugumiRegion& r = app.w->joints().frame().region;
            const double S = app.w->view().HyojiScale;
            int seen = 0;
            for (const auto& t : drawn.drawnTexts()) {
                const bool margin = t.right <= r.left() || t.top >= r.top() || t.bottom <= r.bottom() ||
                                    t.left >= r.right();
                if (!margin && !t.bold) continue;
                ++seen;
                // Board units to the board's pixels (y runs up on the board).
                auto px = [&](double x, double y) {
                    return QPointF((x - (r.HyojiCenterX - r.W / 2)) / S / kTwipsPerPixel,
                                   (r.HyojiCenterY + 0.8 * r.H - y) / S / kTwipsPerPixel);
                };
                const QRectF box(px(t.left, t.bottom), px(t.right, t.top));
                const QRectF onBoard = box.intersected(QRectF(frame->rect()));
                if (onBoard.isEmpty()) continue;
                for (FloatingPanel* f : app.w->centralWidget()->findChildren<FloatingPanel*>()) {
                    if (!f->isVisible()) continue;
                    const QRectF panel(frame->mapFrom(app.w->centralWidget(), f->pos()), f->size());
                    EXPECT_FALSE(panel.intersects(onBoard.adjusted(1, 1, -1, -1)))
                        << f->objectName().toStdString() << " over 「" << t.text << "」";
                }
            }
            EXPECT_GT(seen, 5) << "the margins' texts were drawn";
            EXPECT_TRUE(app.inside("Picture2(15)"));
            EXPECT_EQ(app.faults(), "");
        };
        for (const char* b : {"btnXjiku", "btnYjiku"}) {
            drawn.clear();
            app.w->action(u(b))->trigger();
            look(b);
            for (Qt::Key k : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left}) {
                drawn.clear();
                QTest::keyClick(frame, k);
                look(std::string(b) + " key " + std::to_string(k));
            }
            drawn.clear();
            QTest::keyClick(frame, Qt::Key_Escape);
            app.resize(size - QSize(60, 40));
            look(std::string(b) + " smaller");
            drawn.clear();
            app.w->showMaximized();
            QTest::qWait(100);
            look(std::string(b) + " maximised");
            app.w->showNormal();
            app.resize(size);
        }
        if (size.width() == 1024) {
            const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/panel-placement");
            QDir().mkpath(dir);
            app.w->grab().save(dir + QStringLiteral("/frame-legend-off-the-labels.png"));
        }
        frame->setTap(nullptr);
        // Back on the plan by a storey key, the legend goes by the plan board's rule.
        app.w->action(u("btn1F"))->trigger();
        app.settle();
        EXPECT_EQ(app.faults(), "") << at << " back on the plan";
    }
}

// The rulers' numbers at the sizes a user's screen gives, on the plan of either house in every input
// mode the palette offers, and on a house with single braces (the wide wall palette and the wall display options under it, the
// room-name list of floor input, the offset panel of the parallel copy, the legend sub-panel): no
// part of the left column nor a floating panel lies over the margins left of and under the plan
// area where the Y and X rulers print their numbers. At 1366×768 the wide wall palette reached
// 1875 twips into the board that starts at 990 and hid the Y ruler's numbers 7280 … −910.
TEST(PanelPlacement, TheRulersNumbersStayUncoveredAtScreenSizes) {
    const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/panel-placement");
    QDir().mkpath(dir);
    // frames.kzm has single braces, so the legend sub-panel shows.
    for (const char* file : {"kzm/house.kzm", "kzm/house2.kzm", "joints/frames.kzm"}) {
        for (QSize size : {QSize(1024, 700), QSize(1366, 768), QSize(1280, 800), QSize(1920, 1080)}) {
            const std::string at = std::string(file) + " " + std::to_string(size.width()) + "x" + std::to_string(size.height());
            SCOPED_TRACE(at);
            Win app(file, size);
            app.wallInputWithTheLegend();
            QWidget* client = app.w->centralWidget();
            PlanBoard& board = app.board();
            int looked = 0;
            bool legendSeen = false;
            auto look = [&](const std::string& state) {
                SCOPED_TRACE(state);
                app.settle();
                const BoardView& v = app.w->view();
                ASSERT_GE(v.ZoomStep, app.w->state().settei.ScaleHyoji) << "the rulers are shown";
                // The margins of the rulers' numbers, in the client's pixels.
                const QPoint b0 = board.mapTo(client, QPoint(0, 0));
                const QPointF topLeft = board.toPixel(v.HyojiCenterX - v.HyojiHabaX, v.HyojiCenterY + v.HyojiHabaY);
                const QPointF bottomRight = board.toPixel(v.HyojiCenterX + v.HyojiHabaX, v.HyojiCenterY - v.HyojiHabaY);
                const QRect yRuler(b0, QSize(int(topLeft.x()), board.height()));
                const QRect xRuler(b0 + QPoint(0, int(bottomRight.y()) + 1),
                                   QSize(board.width(), board.height() - int(bottomRight.y()) - 1));
                ASSERT_GT(yRuler.width(), 0);
                ASSERT_GT(xRuler.height(), 0);
                std::vector<QWidget*> parts;
                for (const char* name : {"Frame3", "Frame2", "Frame10(0)", "Frame10(1)", "List5", "Picture3(0)"})
                    if (QWidget* x = app.widget(name); x && x->isVisible()) parts.push_back(x);
                for (FloatingPanel* f : client->findChildren<FloatingPanel*>())
                    if (f->isVisible()) parts.push_back(f);
                for (QWidget* x : parts) {
                    ++looked;
                    legendSeen = legendSeen || x->objectName() == u("Picture2(15)");
                    const QRect r(x->mapTo(client, QPoint(0, 0)), x->size());
                    EXPECT_FALSE(r.intersects(yRuler)) << x->objectName().toStdString() << " over the Y ruler's numbers";
                    EXPECT_FALSE(r.intersects(xRuler)) << x->objectName().toStdString() << " over the X ruler's numbers";
                }
                EXPECT_EQ(app.faults(), "");
            };
            for (int mode = 0; mode <= 11; ++mode) {
                const std::string option = "Option3(" + std::to_string(mode) + ")";
                QWidget* key = app.widget(option.c_str());
                if (!key || !key->isVisible() || !key->isEnabled()) continue;
                app.click(option.c_str());
                look("input mode " + std::to_string(mode));
                // 平行複写 shows the offset panel.
                if (QWidget* copy = app.widget("Option2(19)"); copy && reachableWidget(copy)) {
                    app.click("Option2(19)");
                    look("input mode " + std::to_string(mode) + ", parallel copy");
                }
                if (mode == 1)
                    app.w->grab().save(dir + QStringLiteral("/rulers-%1-%2x%3.png")
                                                 .arg(QString::fromUtf8(file).section('/', 1).section('.', 0, 0))
                                                 .arg(size.width())
                                                 .arg(size.height()));
            }
            EXPECT_GT(looked, 12) << "the palettes and panels were looked at";
            if (std::string(file) == "joints/frames.kzm") {
                EXPECT_TRUE(legendSeen) << "the legend was looked at";
            }
        }
    }
}
