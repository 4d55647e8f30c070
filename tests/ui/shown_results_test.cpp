// What the outline page shows of the calculation is what the calculation used: the deepest snow,
// the required strength and the scores, after the user's own keys and clicks (pastes through the
// clipboard with Ctrl+V, Ctrl+A, Tab, the toolbar's keys, the page's buttons), compared with the
// core's recalculation of the same project.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <string>

#include "base/messages.h"
#include "model/project.h"
#include "ui/app/main_window.h"
#include "ui/board/plan_board.h"
#include "ui/print/insatu_window.h"

#include "main_window_fixture.h"
#include "user_input.h"
#include "window_invariants.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The main window started on a copy of house.kzm, as a double-click on the file starts it.
struct App : fixtures::MainWindowFixture {
    explicit App(const char* file = "kzm/house.kzm") {
        makeDataFolder();
        silenceStartUpNotices();
        open(setup(1024), {copyTestFile(u(file))});
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w.get(), 2000);
        msg.clear();
    }
    template <class W = QWidget>
    W* find(const char* name) const {
        return w->findChild<W*>(u(name));
    }
    // A toolbar key pressed with the mouse.
    void key(const char* name) {
        auto* bar = find<QToolBar>("Toolbar1");
        QWidget* k = bar ? bar->widgetForAction(w->action(u(name))) : nullptr;
        ASSERT_TRUE(k && k->isVisible() && k->isEnabled()) << name;
        QTest::mouseClick(k, Qt::LeftButton);
        settle();
    }
    void click(const char* name) {
        auto* b = find<QAbstractButton>(name);
        ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(3, b->height() / 2));
        settle();
    }
    QLineEdit* box(const char* name) {
        auto* e = find<QLineEdit>(name);
        EXPECT_TRUE(e && e->isVisible() && e->isEnabled()) << name;
        return e;
    }
    // Into the box by a click, its text selected with Ctrl+A, the clipboard pasted over it with
    // Ctrl+V (an empty clipboard: a paste of nothing), then Tab.
    void paste(const char* name, const QString& clip) {
        QLineEdit* e = box(name);
        ASSERT_TRUE(e);
        QApplication::clipboard()->setText(clip);
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(4, e->height() / 2));
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Tab);
        settle();
    }
    // Emptied with Ctrl+A and Delete, then left with Tab.
    void empty(const char* name) {
        QLineEdit* e = box(name);
        ASSERT_TRUE(e);
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(4, e->height() / 2));
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClick(e, Qt::Key_Tab);
        settle();
    }
    std::string shown(const char* name) const {
        QWidget* x = find(name);
        if (auto* l = qobject_cast<QLabel*>(x)) return l->text().toStdString();
        if (auto* e = qobject_cast<QLineEdit*>(x)) return e->text().toStdString();
        return "(no " + std::string(name) + ")";
    }
    // 積雪加算, 必要耐力 and the scores X and Y of the first storey, and the deepest snow box.
    std::string snow() const {
        return shown("Label8(3)") + " " + shown("Label8(5)") + " " + shown("Label7(7)") + "/" + shown("Label7(15)") +
               " [" + shown("Text6") + "]";
    }
};

}  // namespace

// The new user's way on house.kzm: the 1間 box emptied and left, the plan of 1F and back, 多雪,
// 「１．５」 pasted (refused: full-width digits), the box emptied by a paste of nothing, then the plan
// of 1F and back, and 評点再計算. The toolbar's 1F key applies the pages (an emptied depth in a
// heavy-snow area is 1.0 m, which the box then shows) and the plan recalculates; brought back by
// 概要, the outline page showed the box as the user had left it and the results of the calculation
// before 多雪 (0.00, 11.13, 0.75 / 1.23) while the project held 1.0 m and its results.
// This and the next test keep the user's own ways (the refused full-width paste, the paste of
// nothing, the empty depth taken as 1.0 m) and their numbers; they pass even without the survey
// pages' refresh when shown again, since in the active window a box of the page takes the focus
// as 概要 brings it back and its focus command shows the project. The stale page itself is caught
// by TheOutlineShownAgainShowsTheProjectAsItIsNow (another window active) and by the random walk,
// which presses 概要 mostly while another window is active.
TEST(ShownResults, TheOutlineBroughtBackFromThePlanShowsWhatThePlanComputed) {
    App app;
    app.key("btnGaiyo");
    app.empty("Text11");
    app.key("btn1F");
    app.key("btnGaiyo");
    EXPECT_EQ(app.snow(), "0.00 11.13 0.75/1.23 []");
    app.msg.clear();  // the 1F key's notice that the joints are not computed
    app.click("Option13(1)");  // 多雪
    EXPECT_EQ(app.shown("Text6"), "1.0");
    app.paste("Text6", u("１．５"));
    ASSERT_EQ(app.msg.count(), 1u);
    EXPECT_EQ(app.msg.last().title, "入力不適");
    EXPECT_NE(app.msg.last().text.find("「最深積雪」"), std::string::npos) << app.msg.last().text;
    EXPECT_EQ(app.shown("Text6"), "1.0");
    app.msg.clear();
    app.paste("Text6", QString());
    EXPECT_EQ(app.msg.count(), 0u);
    EXPECT_EQ(app.snow(), "0.00 11.13 0.75/1.23 []");

    // The plan and back: the 1F key applied the pages and the plan recalculated.
    app.key("btn1F");
    EXPECT_EQ(app.p().survey.Text6, "1.0");
    EXPECT_DOUBLE_EQ(app.p().SaisinSekisetu, 1.0);
    app.key("btnGaiyo");
    EXPECT_EQ(app.snow(), "0.26 21.47 0.54/0.68 [1.0]");
    EXPECT_EQ(invariants::joined(invariants::calculationFaults(*app.w)), "");
    QDir().mkpath(QStringLiteral(KENMORA_TEST_OUTPUT_DIR));
    app.w->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/shown_results_outline.png"));

    // 評点再計算 gives the same, with its message.
    app.click("Command5(0)");
    EXPECT_EQ(app.msg.last().text, "再計算を終了しました。");
    EXPECT_EQ(app.snow(), "0.26 21.47 0.54/0.68 [1.0]");
    EXPECT_EQ(invariants::joined(invariants::calculationFaults(*app.w)), "");
}

// The same way with 評点再計算 right after the box was emptied, as the user told it: the empty
// depth is 1.0 m, in the box and in the results.
TEST(ShownResults, AnEmptiedDepthIsAMetreAtTheRecalculation) {
    App app;
    app.key("btnGaiyo");
    app.empty("Text11");
    app.key("btn1F");
    app.key("btnGaiyo");
    app.click("Option13(1)");
    app.paste("Text6", u("１．５"));
    app.paste("Text6", QString());
    app.click("Command5(0)");
    EXPECT_EQ(app.snow(), "0.26 21.47 0.54/0.68 [1.0]");
    EXPECT_EQ(invariants::joined(invariants::calculationFaults(*app.w)), "");
    // Back from the plan, the same.
    app.key("btn1F");
    app.key("btnGaiyo");
    EXPECT_EQ(app.snow(), "0.26 21.47 0.54/0.68 [1.0]");
}

// 最深積雪 typed over with a text it refuses and, without leaving the box first, 評点再計算, the
// toolbar's 1F key or the menu bar's 印　刷 clicked: the refusal is told, the box holds 1.0 again,
// 多雪 stays chosen, and what was clicked runs once the message is answered. The page then shows
// the scores of 多雪 1.0 m (0.54 / 0.68, as the report prints them), not those of before 多雪.
TEST(ShownResults, WhatWasClickedFromARefusedDepthRunsOnceTheRefusalIsAnswered) {
    enum class By { Recalc, StoreyKey, PrintItem };
    const struct {
        const char* typed;
        By by;
    } cases[] = {
        {"１．５", By::Recalc}, {"１", By::Recalc},   {"　", By::Recalc},         {"abc", By::Recalc},
        {".", By::Recalc},      {"2,5", By::Recalc},  {"1.5m", By::Recalc},       {"１．５", By::StoreyKey},
        {"abc", By::StoreyKey}, {"１．５", By::PrintItem}, {"2,5", By::PrintItem},
    };
    for (const auto& c : cases) {
        static const char* const byName[] = {"評点再計算", "1F", "印　刷"};
        SCOPED_TRACE(std::string(c.typed) + " then " + byName[int(c.by)]);
        App app;
        app.key("btnGaiyo");
        app.click("Command5(0)");
        ASSERT_EQ(app.snow(), "0.00 11.13 0.75/1.23 []");
        app.click("Option13(1)");  // 多雪
        ASSERT_EQ(app.shown("Text6"), "1.0");
        app.msg.clear();
        QLineEdit* e = app.box("Text6");
        ASSERT_TRUE(e);
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(4, e->height() / 2));
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        fixtures::typeKeys(e, u(c.typed));
        ASSERT_EQ(e->text(), u(c.typed));
        switch (c.by) {
        case By::Recalc: {
            auto* b = app.find<QAbstractButton>("Command5(0)");
            ASSERT_TRUE(b && b->isVisible() && b->isEnabled());
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(3, b->height() / 2));
            app.settle();
            break;
        }
        case By::StoreyKey:
            app.key("btn1F");
            EXPECT_TRUE(app.w->board().isVisible()) << "the plan of 1F is not shown";
            break;
        case By::PrintItem: {
            QMenuBar* bar = app.w->menuBar();
            const QRect r = bar->actionGeometry(app.w->action(u("m_insatu")));
            ASSERT_TRUE(r.isValid());
            QTest::mouseClick(bar, Qt::LeftButton, {}, r.center());
            app.settle();
            EXPECT_TRUE(app.w->insatuWindow() && app.w->insatuWindow()->isVisible()) << "the print dialog did not open";
            break;
        }
        }
        ASSERT_GE(app.msg.count(), 1u);
        EXPECT_EQ(app.msg.shown()[0].title, "入力不適");
        EXPECT_NE(app.msg.shown()[0].text.find("「最深積雪」"), std::string::npos) << app.msg.shown()[0].text;
        if (c.by == By::Recalc) {
            EXPECT_EQ(app.msg.last().text, "再計算を終了しました。");
        }
        EXPECT_EQ(app.find<QAbstractButton>("Option13(1)")->isChecked(), true);
        EXPECT_EQ(app.p().survey.Text6, "1.0");
        if (auto* d = app.w->insatuWindow()) d->close();
        if (c.by == By::StoreyKey) app.key("btnGaiyo");
        app.settle();
        EXPECT_EQ(app.snow(), "0.26 21.47 0.54/0.68 [1.0]");
        EXPECT_EQ(invariants::joined(invariants::calculationFaults(*app.w)), "");
    }
}

// The main window closed (its title bar's ×) while 最深積雪 holds a text it refuses: the refusal is
// told and the box put back, then the closing goes on to its own question about the changed
// project (No keeps the window).
TEST(ShownResults, ClosingFromARefusedDepthTellsTheRefusalThenAsksAboutClosing) {
    App app;
    app.key("btnGaiyo");
    app.click("Option13(1)");  // 多雪: the project is changed
    ASSERT_TRUE(app.p().HenkoAri);
    QLineEdit* e = app.box("Text6");
    ASSERT_TRUE(e);
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(4, e->height() / 2));
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    fixtures::typeKeys(e, u("abc"));
    app.msg.clear();
    app.msg.push(MsgAnswer::Ok);
    app.msg.push(MsgAnswer::No);
    app.w->close();
    app.settle();
    ASSERT_EQ(app.msg.count(), 2u);
    EXPECT_EQ(app.msg.shown()[0].title, "入力不適");
    EXPECT_EQ(app.msg.shown()[1].text, "ＤＡＴＡが、変更されています。\r\n\r\n終了しますか？");
    EXPECT_TRUE(app.w->isVisible());
    EXPECT_EQ(app.shown("Text6"), "1.0");
}

// A toolbar key takes no focus, so the box being typed is not left by a focus change: the key
// pressed straight from 最深積雪 ends the entry first and applies the depth typed (2 m), never the
// text before it.
TEST(ShownResults, AToolbarKeyPressedFromTheDepthBoxTakesTheDepthTyped) {
    App app;
    app.key("btnGaiyo");
    app.click("Option13(1)");  // 多雪
    QLineEdit* e = app.box("Text6");
    ASSERT_TRUE(e);
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(4, e->height() / 2));
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    fixtures::typeKeys(e, u("2"));
    app.msg.clear();
    auto* bar = app.find<QToolBar>("Toolbar1");
    QWidget* key = bar ? bar->widgetForAction(app.w->action(u("btn1F"))) : nullptr;
    ASSERT_TRUE(key);
    EXPECT_EQ(key->focusPolicy() & Qt::ClickFocus, 0) << "the toolbar key takes the focus";
    app.key("btn1F");
    for (const auto& m : app.msg.shown()) EXPECT_NE(m.title, "入力不適") << m.text;
    EXPECT_TRUE(app.w->board().isVisible());
    EXPECT_EQ(app.p().survey.Text6, "2");
    EXPECT_DOUBLE_EQ(app.p().SaisinSekisetu, 2.0);
    app.key("btnGaiyo");
    EXPECT_EQ(app.shown("Text6"), "2");
    EXPECT_EQ(invariants::joined(invariants::calculationFaults(*app.w)), "");
}

// The plan recalculates and the 1F key applies the pages outside the outline page's controls:
// brought back by 概要, the page shows the project as it is then, also when no box of the page
// takes the focus on the way (the window not the active one: another program's window in front).
TEST(ShownResults, TheOutlineShownAgainShowsTheProjectAsItIsNow) {
    App app;
    app.key("btnGaiyo");
    app.msg.clear();
    app.click("Option13(1)");  // 多雪: the depth 1.0 m, not applied yet
    EXPECT_EQ(app.snow(), "  / [1.0]");
    QWidget other;
    other.setWindowTitle(u("another program"));
    other.show();
    other.activateWindow();
    (void)QTest::qWaitForWindowActive(&other, 2000);
    app.key("btn1F");
    app.key("btnGaiyo");
    EXPECT_EQ(app.snow(), "0.26 21.47 0.54/0.68 [1.0]");
    EXPECT_EQ(invariants::joined(invariants::calculationFaults(*app.w)), "");
}

// The building-code method weighs the storeys with the floor-area breakdown's supported-weight
// table. The breakdown was shown, then the plan changed: printing rebuilds the breakdown from the
// new areas, and the weights, the required strength and the scores the report prints are those of
// the table it prints (they were computed with the table of before).
TEST(ShownResults, PrintingComputesTheWeightsOfTheBreakdownItPrints) {
    App app("kzm/house2.kzm");
    app.key("btnGaiyo");
    app.click("Option8(3)");   // 精密診断法１
    app.click("Option19(4)");  // 建築基準法施行令に準ずる
    app.click("Command5(3)");  // 床荷重・高さ入力
    app.click("Command5(5)");  // 軽い建物: the loads of the preset
    app.paste("Text7(3)", u("2.8"));  // the storey heights
    app.paste("Text7(4)", u("2.7"));
    app.click("Command5(4)");  // 設定
    ASSERT_FALSE(app.find("Picture2(6)")->isVisible()) << app.msg.last().text;
    auto* tabs = app.find<QTabWidget>("SSTab1");
    ASSERT_TRUE(tabs);
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(7).center());  // 床面積内訳
    app.settle();
    const auto table = app.p().SijiJuryoMensekiHyo;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    app.settle();
    // The plan of 1F loses its floors.
    app.key("btn1F");
    app.msg.push(MsgAnswer::Yes);
    app.w->action(u("m_hensyu_4ZenSakujo"))->trigger();
    app.settle();
    app.key("btnGaiyo");
    app.msg.clear();
    app.w->action(u("m_insatu"))->trigger();
    app.settle();
    ASSERT_NE(app.p().SijiJuryoMensekiHyo, table) << "the breakdown's table stayed";
    EXPECT_EQ(invariants::joined(invariants::calculationFaults(*app.w)), "");
    if (auto* d = app.w->insatuWindow()) d->close();
    app.settle();
}
