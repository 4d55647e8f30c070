// The one-step undo in the main window after a command that packs the plan: the example of a new
// user in floor input with grid snap, clicked as the user clicks, through the parallel tool's
// window, the Edit menu and its question. And every undo of the plan as the user takes it, through
// the toolbar, the menus and the board: offered exactly while it gives something back, and then
// giving back the whole project before its step (a move's 前に戻す: the data moved back by its
// vector).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../core/modoru_hikaku.h"
#include "base/vb.h"
#include "click_where_seen.h"
#include "main_window_fixture.h"
#include "model/project.h"
#include "print/printer_backend.h"
#include "ui/app/main_window.h"
#include "ui/print/insatu_window.h"
#include "user_input.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

struct NewHouse : fixtures::MainWindowFixture {
    NewHouse() {
        silenceStartUpNotices();
        open(setup(), {}, QSize(1366, 768));
        msg.clear();
    }
    using MainWindowFixture::click;
    void click(const char* name) { fixtures::clickWhereSeen(*this, name); }
    static QWidget* shownWindow(const char* caption) {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->windowTitle() == u(caption)) return t;
        return nullptr;
    }
    // A menu item by the menu bar: the menu opened by a click on its title, then the item.
    void menu(const char* top, const char* item) {
        QMenuBar* bar = w->menuBar();
        QAction* title = w->action(u(top));
        ASSERT_TRUE(title && title->isEnabled()) << top;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        settle();
        QMenu* m = title->menu();
        ASSERT_TRUE(m && m->isVisible()) << top;
        QAction* a = w->action(u(item));
        ASSERT_TRUE(a && a->isEnabled() && a->isVisible()) << item;
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        settle();
    }
    // The floor area of storey 1 as the result strip shows it after the redraw.
    std::string area() {
        w->toolbarClick(u("btnSaihyoji"));
        settle();
        return qobject_cast<QLabel*>(widget("Label1(4)"))->text().toStdString();
    }
    int rows(int k) {
        int n = 0;
        for (int r = 1; r <= p().ZumenDataSu; ++r) n += p().ZumenData.toInt(col::ZumenSyubetu, r) == k;
        return n;
    }
};

}  // namespace

// A rectangle floor (0,0)–(3640,3640), an auxiliary line (0,−1820)–(3640,−1820), triangles
// (3640,0)(7280,0)(7280,3640) and (8190,0)(11830,0)(11830,3640); 平行複写・移動 with 455 and 移動
// moves the line (clicked at (1820,−1820), then below it), 終　了; 編集 → 四角床全削除 → はい. Then
// １つ戻る is no longer offered (before, it wrote the old line over the second triangle's first
// edge, and the next tidy deleted that triangle: 6.63 m² instead of 13.25), and after a change of
// input mode, whose tidy runs, both triangles and the one moved line are there: 13.25 m².
TEST(UndoInTheWindow, AfterTheRectanglesAreDeletedTheParallelMoveIsNotTakenBack) {
    NewHouse app;
    QDir().mkpath(QStringLiteral(KENMORA_TEST_OUTPUT_DIR));
    const Project& p = app.p();
    app.w->toolbarClick(u("btn1F"));
    app.settle();
    ASSERT_TRUE(app.w->findChild<QAbstractButton*>(u("Option1(3)"))->isChecked()) << "grid snap";
    app.click("Option3(0)");  // 床
    app.click("Option2(3)");  // 四角
    app.click(0, 0);
    app.click(3640, 3640);
    app.click("Option2(0)");  // 補助線
    app.click(0, -1820);
    app.click(3640, -1820);
    app.click("Option2(7)");  // 三角
    for (const auto& [x, y] : {std::pair{3640.0, 0.0}, {7280.0, 0.0}, {7280.0, 3640.0}, {8190.0, 0.0},
                               {11830.0, 0.0}, {11830.0, 3640.0}})
        app.click(x, y);
    app.settle();
    ASSERT_EQ(app.rows(kind::SikakuYuka), 4);
    ASSERT_EQ(app.rows(kind::Hojosen), 1);
    ASSERT_EQ(app.rows(kind::SankakuYuka), 6);
    EXPECT_EQ(app.area(), "26.50");

    app.click("Option2(18)");  // 平行複写・移動
    QWidget* frame = NewHouse::shownWindow("平行複写・移動");
    ASSERT_TRUE(frame);
    auto* kyori = frame->findChild<QLineEdit*>(u("Text1(0)"));
    auto* ido = frame->findChild<QAbstractButton*>(u("Option1(1)"));
    ASSERT_TRUE(kyori && ido);
    QTest::mouseClick(kyori, Qt::LeftButton);
    kyori->selectAll();
    QTest::keyClicks(kyori, u("455"));
    QTest::mouseClick(ido, Qt::LeftButton);  // 移動
    app.settle();
    app.click(1820, -1820);
    app.move(1820, -2500);
    app.click(1820, -2500);
    app.settle();
    QTest::mouseClick(frame->findChild<QAbstractButton*>(u("Command1(1)")), Qt::LeftButton);  // 終　了
    app.settle();
    ASSERT_EQ(app.rows(kind::Hojosen), 1);
    double lineY = 0;
    for (int r = 1; r <= p.ZumenDataSu; ++r)
        if (p.ZumenData.toInt(col::ZumenSyubetu, r) == kind::Hojosen) lineY = p.ZumenData.num(col::ZumenY1, r);
    EXPECT_EQ(lineY, -2275) << "moved 455 mm down";
    EXPECT_TRUE(app.w->action(u("m_hensyu_modoru"))->isEnabled()) << "the move can be taken back";

    app.msg.push(MsgAnswer::Yes);  // この階の、四角床を、全て削除します。よろしいですか？
    app.menu("m_hensyu", "m_hensyu_4ZenSakujo");
    EXPECT_EQ(app.rows(kind::SikakuYuka), 0);
    EXPECT_FALSE(app.w->action(u("m_hensyu_modoru"))->isEnabled()) << "１つ戻る on a plan the move did not leave";
    EXPECT_FALSE(app.w->action(u("btnModoru"))->isEnabled());
    // Where it is still offered, the user takes it.
    if (app.w->action(u("m_hensyu_modoru"))->isEnabled()) app.menu("m_hensyu", "m_hensyu_modoru");

    app.click("Option3(1)");  // 壁: the tidy of a mode change
    app.click("Option3(0)");
    app.w->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/undo-after-bulk-delete.png"));
    EXPECT_EQ(app.rows(kind::SankakuYuka), 6) << "both triangles whole";
    EXPECT_EQ(app.rows(kind::Hojosen), 1) << "one auxiliary line";
    EXPECT_EQ(app.area(), "13.25");
}

namespace {

// A house file in the window, its print dialog's printers a recording one.
struct Mado : fixtures::MainWindowFixture {
    explicit Mado(const char* file) {
        makeDataFolder();
        silenceStartUpNotices();
        MainWindowSetup s = setup(1200);
        s.printers = [] { return std::make_unique<FakePrinterBackend>(); };
        open(s, {copyTestFile(u(file))}, QSize(1366, 1100));
        msg.clear();
    }
    using MainWindowFixture::click;
    void press(const char* name) { fixtures::clickWhereSeen(*this, name); }
    QWidget* toolbarKey(const char* name) {
        auto* bar = w->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
        return bar ? bar->widgetForAction(w->action(u(name))) : nullptr;
    }
    // A toolbar key clicked with the mouse.
    void key(const char* name) {
        QWidget* k = toolbarKey(name);
        ASSERT_TRUE(k && k->isVisible() && k->isEnabled()) << name;
        QTest::mouseClick(k, Qt::LeftButton);
        settle();
    }
    // A menu item by the menu bar: the menu opened by a click on its title, each submenu by a click
    // on its item, then the item.
    void menu(std::initializer_list<const char*> path) {
        QMenuBar* bar = w->menuBar();
        const char* const* n = path.begin();
        QAction* title = w->action(u(*n));
        ASSERT_TRUE(title && title->isEnabled()) << *n;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        settle();
        QMenu* m = title->menu();
        for (++n; n != path.end(); ++n) {
            ASSERT_TRUE(m && m->isVisible()) << *n;
            QAction* a = w->action(u(*n));
            ASSERT_TRUE(a && a->isEnabled() && a->isVisible()) << *n;
            const QPoint at = m->actionGeometry(a).center();
            if (QMenu* sub = a->menu()) {
                // A submenu opens under the pointer resting on its item (or by the arrow key on
                // its item, where the pointer came to rest there before).
                QTest::mouseMove(m, at);
                for (int i = 0; i < 25 && !sub->isVisible(); ++i) QTest::qWait(20);
                if (!sub->isVisible()) {
                    m->setActiveAction(a);
                    QTest::keyClick(m, Qt::Key_Right);
                    settle();
                }
                m = sub;
                continue;
            }
            QTest::mouseClick(m, Qt::LeftButton, {}, at);
            settle();
        }
    }
    // A tab of the survey pages clicked.
    void tab(int i) {
        auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        ASSERT_TRUE(tabs && tabs->isVisible());
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        settle();
    }
    static QWidget* shownWindow(const char* caption) {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->windowTitle() == u(caption)) return t;
        return nullptr;
    }
    // A button of a shown window of that caption clicked.
    void windowButton(const char* caption, const char* name) {
        QWidget* t = shownWindow(caption);
        ASSERT_TRUE(t) << caption;
        auto* b = t->findChild<QAbstractButton*>(u(name));
        ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << caption << " " << name;
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    void type(const char* caption, const char* name, const char* text) {
        QWidget* t = shownWindow(caption);
        ASSERT_TRUE(t) << caption;
        auto* e = t->findChild<QLineEdit*>(u(name));
        ASSERT_TRUE(e && e->isVisible() && e->isEnabled()) << caption << " " << name;
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(4, e->height() / 2));
        e->selectAll();
        fixtures::typeKeys(e, u(text));
        settle();
    }
    // 「１つ戻る」 as the user sees it: the toolbar's key and the Edit menu's item.
    bool modoruKey() {
        QWidget* k = toolbarKey("btnModoru");
        return k && k->isEnabled();
    }
    bool modoruItem() { return w->action(u("m_hensyu_modoru"))->isEnabled(); }
    bool item(const char* name) { return w->action(u(name))->isEnabled(); }
    // Into a box of the main window by a click, its text selected and typed over, then Tab.
    void typeHere(const char* name, const char* text) {
        auto* e = w->findChild<QLineEdit*>(u(name));
        ASSERT_TRUE(e && e->isVisible() && e->isEnabled()) << name;
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(4, e->height() / 2));
        e->selectAll();
        fixtures::typeKeys(e, u(text));
        QTest::keyClick(e, Qt::Key_Tab);
        settle();
    }
    // The joint damper of the wall page: one per joint, its strength and stiffness.
    void sigutiDamper() {
        key("btnGaiyo");
        tab(1);
        if (!p().survey.Check3[6]) press("Check3(6)");  // 制震金具（仕口タイプ）
        typeHere("Text5(9)", "5");
        typeHere("Text5(10)", "1000");
    }
    void storey1Mode(const char* mode, const char* tool) {
        key("btn1F");
        press(mode);
        press(tool);
    }
    void line(double x1, double y1, double x2, double y2) {
        click(x1, y1);
        move(x2, y2);
        click(x2, y2);
    }
    const SetteiData& settei() { return w->state().settei; }
};

void twoPointMove(Mado& m) {
    m.menu({"m_hensyu", "m_hensyu_BackDATAIDO", "m_hensyu_BackDATAIDO_ido", "m_hensyu_BackDATAIDO_ido_All"});
    m.click(0, 0);
    m.move(910, 0);
    m.click(910, 0);
    m.click(910, 0, Qt::RightButton);  // ends the move
}

enum class Kitai {
    Mae,        // the undo given back the project before the step; nothing left to take back
    Ido,        // the data moved back by the move's vector from where the commands between left it
    Nasi,       // nothing to take back: 「１つ戻る」 not offered after the step
};

struct UndoCase {
    const char* name;
    const char* file;
    std::function<void(Mado&)> prepare;  // before the project is kept
    std::function<void(Mado&)> step;
    std::function<void(Mado&)> between;  // views, edits and tidies after the step
    const char* offered;                 // the item the undo is offered by before it is taken
    std::function<void(Mado&)> back;
    Kitai kitai;
    bool restore = false;  // a restore appends the rows it puts back: the plan compared as a set
};

}  // namespace

TEST(UndoInTheWindow, OfferedExactlyWhileItGivesSomethingBackAndThenTheProjectBeforeItsStep) {
    const std::vector<UndoCase> cases = {
        {"two rectangle floors on storey 1 of house2.kzm, taken back by the Edit menu and the toolbar's key",
         "kzm/house2.kzm", [](Mado& m) { m.storey1Mode("Option3(0)", "Option2(3)"); },
         [](Mado& m) {
             m.click(20020, 20020);
             m.click(23660, 23660);
             m.click(30030, 20020);
             m.click(33670, 23660);
         },
         {}, "m_hensyu_modoru",
         [](Mado& m) {
             m.menu({"m_hensyu", "m_hensyu_modoru"});
             m.key("btnModoru");
         },
         Kitai::Mae},
        {"a floor with the breakdown ticked, the breakdown page shown, １つ戻る", "kzm/house.kzm",
         [](Mado& m) {
             m.key("btnGaiyo");
             m.tab(7);
             m.press("Check1(5)");  // 内訳床面積で算定する
             m.storey1Mode("Option3(0)", "Option2(3)");
         },
         [](Mado& m) {
             m.click(-3640, 0);
             m.click(0, 5460);
         },
         [](Mado& m) {
             m.key("btnGaiyo");
             m.tab(7);
             m.key("btn1F");
         },
         "m_hensyu_modoru", [](Mado& m) { m.menu({"m_hensyu", "m_hensyu_modoru"}); }, Kitai::Mae},
        {"a floor, 印刷 and its dialog cancelled, 戻る", "kzm/house.kzm",
         [](Mado& m) { m.storey1Mode("Option3(0)", "Option2(3)"); },
         [](Mado& m) {
             m.click(-3640, 0);
             m.click(0, 5460);
         },
         [](Mado& m) {
             m.key("btnGaiyo");
             m.key("btnPrint");
             ASSERT_TRUE(m.w->insatuWindow() && m.w->insatuWindow()->isVisible()) << "the print dialog";
             QWidget* d = m.w->insatuWindow();
             QTest::mouseClick(d->findChild<QAbstractButton*>(u("Command2")), Qt::LeftButton);  // キャンセル
             m.settle();
             m.key("btn1F");
         },
         "btnModoru", [](Mado& m) { m.key("btnModoru"); }, Kitai::Mae},
        {"a wall with a wall-mounted damper, its pick delete and the right click", "board/every_seimitu.kzm",
         [](Mado& m) {
             m.storey1Mode("Option3(1)", "Option2(8)");
             m.line(0, 9100, 3640, 9100);
             m.press("Option2(48)");  // 制震壁金具
             m.click(1820, 9100);
             m.press("Option2(1)");  // 削除
         },
         [](Mado& m) { m.click(910, 9100); }, {}, nullptr,
         [](Mado& m) { m.click(910, 9100, Qt::RightButton); }, Kitai::Mae, true},
        {"a parallel copy of a wall", "kzm/house2.kzm",
         [](Mado& m) {
             m.storey1Mode("Option3(1)", "Option2(18)");  // 平行複写・移動: 複写
             m.type("平行複写・移動", "Text1(0)", "910");
         },
         [](Mado& m) {
             m.click(0, 2730);
             m.move(500, 2730);
             m.click(500, 2730);
             m.windowButton("平行複写・移動", "Command1(1)");  // 終　了
         },
         {}, nullptr, {}, Kitai::Nasi},
        {"a horizontal brace", "board/every_seimitu.kzm",
         [](Mado& m) { m.storey1Mode("Option3(11)", "Option2(32)"); },
         [](Mado& m) {
             m.move(910, 910);
             m.move(1000, 1000);
             m.click(1000, 1000);
         },
         {}, nullptr, {}, Kitai::Nasi},
        {"a joint damper", "board/every_seimitu.kzm",
         [](Mado& m) {
             m.sigutiDamper();
             m.storey1Mode("Option3(1)", "Option2(36)");
         },
         [](Mado& m) {
             m.move(1800, 0);
             m.move(1820, 0);
             m.click(1820, 0);
         },
         {}, nullptr, {}, Kitai::Nasi},
        {"a wall by numeric entry", "kzm/house2.kzm", [](Mado& m) { m.storey1Mode("Option3(1)", "Option2(35)"); },
         [](Mado& m) {
             QWidget* z = nullptr;
             for (QWidget* t : QApplication::topLevelWidgets())
                 if (t->isVisible() && t->objectName() == u("zokuseihensyu")) z = t;
             ASSERT_TRUE(z) << "the numeric entry";
             QTest::mouseClick(z->findChild<QAbstractButton*>(u("Command1(0)")), Qt::LeftButton);  // 入　　力
             m.settle();
             m.click(-5460, -5460);
         },
         {}, nullptr, {}, Kitai::Nasi},
        {"a two-point move of all data by (910, 0), a rectangle floor drawn, 前に戻す", "kzm/house2.kzm",
         [](Mado& m) { m.storey1Mode("Option3(0)", "Option2(3)"); }, twoPointMove,
         [](Mado& m) {
             m.click(20020, 20020);
             m.click(23660, 23660);
         },
         "m_hensyu_BackDATAIDO_modosu",
         [](Mado& m) { m.menu({"m_hensyu", "m_hensyu_BackDATAIDO", "m_hensyu_BackDATAIDO_modosu"}); }, Kitai::Ido},
        {"a two-point move, two walls drawn (one over a moved one) and 壁重複整理 of the File menu, 前に戻す",
         "kzm/house2.kzm", [](Mado& m) { m.storey1Mode("Option3(1)", "Option2(8)"); }, twoPointMove,
         [](Mado& m) {
             m.line(910, -1820, 2730, -1820);
             m.line(910, 0, 2730, 0);
             const int walls = m.p().ZumenDataSu;
             m.msg.push(MsgAnswer::Yes);  // 壁が重複している場合、ＤＡＴＡを整理します。
             m.menu({"m_file", "m_file_Kabeseiri"});
             EXPECT_EQ(m.p().ZumenDataSu, walls - 1) << "the wall over the moved one tidied away";
         },
         "m_hensyu_BackDATAIDO_modosu",
         [](Mado& m) { m.menu({"m_hensyu", "m_hensyu_BackDATAIDO", "m_hensyu_BackDATAIDO_modosu"}); }, Kitai::Ido},
        {"an origin move to (-910, 0), 四角床全削除, 前に戻す", "kzm/house2.kzm",
         [](Mado& m) { m.storey1Mode("Option3(0)", "Option2(3)"); },
         [](Mado& m) {
             m.menu({"m_hensyu", "m_hensyu_gentenIDO", "m_hensyu_gentenIDO_ido", "m_hensyu_gentenIDO_ido_All"});
             m.type("原点移動", "Text1(2)", "-910");
             m.type("原点移動", "Text1(3)", "0");
             m.msg.push(MsgAnswer::Yes);
             m.windowButton("原点移動", "Command1(0)");  // Ｏ　Ｋ
         },
         [](Mado& m) {
             m.msg.push(MsgAnswer::Yes);  // この階の、四角床を、全て削除します。
             m.menu({"m_hensyu", "m_hensyu_4ZenSakujo"});
         },
         "m_hensyu_gentenIDO_modosu",
         [](Mado& m) { m.menu({"m_hensyu", "m_hensyu_gentenIDO", "m_hensyu_gentenIDO_modosu"}); }, Kitai::Ido},
    };
    QDir().mkpath(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/undo"));
    int i = 0;
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.name);
        Mado m(c.file);
        if (c.prepare) c.prepare(m);
        m.settle();
        const Project before = m.p();
        const int rows = m.p().ZumenDataSu;
        c.step(m);
        m.settle();
        if (kenmora::testing::plan(m.p(), false) == kenmora::testing::plan(before, false)) {
            ADD_FAILURE() << "the step changed nothing";
            continue;
        }
        if (c.kitai == Kitai::Nasi) {
            EXPECT_GT(m.p().ZumenDataSu, rows) << "the step entered an element";
            EXPECT_FALSE(m.modoruKey()) << "the toolbar's 戻る offered with nothing to take back";
            EXPECT_FALSE(m.modoruItem()) << "１つ戻る offered with nothing to take back";
            continue;
        }
        const Project afterStep = m.p();
        if (c.between) c.between(m);
        m.settle();
        const Project after = m.p();
        // What comes between is what withdrew the undo before: a view that rebuilt the breakdown,
        // an edit or a tidy of the plan.
        if (c.between && c.kitai == Kitai::Mae) {
            EXPECT_NE(kenmora::testing::utiwake(after), kenmora::testing::utiwake(afterStep)) << "the view rebuilt the breakdown";
        }
        if (c.between && c.kitai == Kitai::Ido) {
            EXPECT_FALSE(kenmora::testing::plan(after, false) == kenmora::testing::plan(afterStep, false)) << "the plan changed since the move";
        }
        if (c.offered) {
            if (!m.item(c.offered)) {
                ADD_FAILURE() << c.offered << " not offered";
                continue;
            }
            if (std::string(c.offered) == "m_hensyu_modoru") {
                EXPECT_TRUE(m.modoruKey());
            }
            if (std::string(c.offered) == "btnModoru") {
                EXPECT_TRUE(m.modoruItem());
            }
        }
        m.msg.clear();
        c.back(m);
        m.settle();
        m.w->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/undo/case-%1.png").arg(++i));
        if (c.kitai == Kitai::Mae) {
            EXPECT_EQ(kenmora::testing::difference(m.p(), before, m.settei(), c.restore), "") << "not the project before the step";
            EXPECT_FALSE(m.modoruKey()) << "the toolbar's 戻る offered with nothing left to take back";
            EXPECT_FALSE(m.modoruItem()) << "１つ戻る offered with nothing left to take back";
        } else {
            EXPECT_EQ(kenmora::testing::difference(m.p(), kenmora::testing::movedBack(after, m.settei()), m.settei(), false), "")
                << "not the data moved back by the move's vector";
            EXPECT_FALSE(m.item(c.offered)) << c.offered << " taken once";
        }
    }
}
