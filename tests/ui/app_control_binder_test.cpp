#include "ui/app/control_binder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QImage>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "base/messages.h"
#include "draw/surface.h"
#include "ui/app/layout.h"

namespace kenmora::ui {
namespace {

// A window of a few controls whose commands write into each other, as a window session does.
struct Fixture {
    ControlTable t{"test"};
    QWidget form;
    std::unique_ptr<ControlBinder> binder;
    int ticks = 0;
    Fixture() {
        t.form.text = "属性編集";
        t.form.place = {0, 0, 6000, 4500};
        auto& f = t.add("Frame1", ControlKind::Frame);
        f.text = "基準点";
        f.place = {120, 120, 3000, 1500};
        t.addArray("Option1", 0, 1, ControlKind::Option, "Frame1");
        t.at("Option1(0)").place = {150, 300, 1200, 300};
        t.at("Option1(1)").place = {150, 750, 1200, 300};
        t.at("Option1(1)").tooltip = "Ｙ方向入力";
        auto& e = t.add("Text1(12)", ControlKind::TextBox);
        e.place = {3300, 300, 1500, 330};
        auto& l = t.add("Label7(0)", ControlKind::Label);
        l.place = {3300, 900, 1500, 330};
        l.fore = LabelColor::fromRgb(255, 0, 0);
        auto& c = t.add("Check5(0)", ControlKind::Check);
        c.text = "壁番号";
        c.place = {3300, 1500, 1500, 300};
        auto& b = t.add("Command1(0)", ControlKind::Button);
        b.text = "設　　定";
        b.place = {3300, 2100, 1200, 450};
        auto& tm = t.add("Timer1", ControlKind::Timer);
        tm.interval = 500;
        tm.enabled = false;

        t.onClick("Option1(1)", [this] { t.at("Label7(0)").text = "Y chosen"; });
        t.onChange("Text1(12)", [this] { t.at("Label7(0)").text = "+" + t.at("Text1(12)").text; });
        t.onClick("Check5(0)", [this] { t.at("Command1(0)").enabled = t.at("Check5(0)").value == 1; });
        t.onClick("Command1(0)", [this] { t.at("Timer1").enabled = true; });
        t.on("Timer1", ControlEvent::Timer, [this](ControlEventArgs&) { ++ticks; });

        binder = std::make_unique<ControlBinder>(t, &form);
        binder->build();
    }
    template <class W>
    W* w(const char* name) {
        return form.findChild<W*>(QString::fromUtf8(name));
    }
};

TEST(ControlBinder, BuildsNamedWidgetsInTheirPlaces) {
    Fixture fx;
    EXPECT_EQ(fx.form.windowTitle(), QStringLiteral("属性編集"));
    EXPECT_EQ(fx.form.size(), QSize(400, 300));
    auto* frame = fx.w<QGroupBox>("Frame1");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->title(), QStringLiteral("基準点"));
    auto* opt = fx.w<QRadioButton>("Option1(1)");
    ASSERT_TRUE(opt);
    EXPECT_EQ(opt->parentWidget(), frame);
    EXPECT_EQ(opt->geometry(), QRect(10, 50, 80, 20));
    EXPECT_EQ(opt->toolTip(), QStringLiteral("Ｙ方向入力"));
    EXPECT_EQ(fx.w<QLabel>("Label7(0)")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST(ControlBinder, UserActionsRunTheTablesCommandsAndTheViewFollows) {
    Fixture fx;
    fx.form.show();
    QTest::mouseClick(fx.w<QRadioButton>("Option1(1)"), Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_EQ(fx.t.at("Option1(1)").value, 1);
    EXPECT_EQ(fx.w<QLabel>("Label7(0)")->text(), QStringLiteral("Y chosen"));
    // A second click on a chosen option leaves it chosen (the table decides, not the widget).
    QTest::mouseClick(fx.w<QRadioButton>("Option1(1)"), Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_TRUE(fx.w<QRadioButton>("Option1(1)")->isChecked());

    auto* edit = fx.w<QLineEdit>("Text1(12)");
    edit->setFocus();
    QTest::keyClicks(edit, "25");
    EXPECT_EQ(fx.t.at("Text1(12)").text, "25");
    EXPECT_EQ(fx.w<QLabel>("Label7(0)")->text(), QStringLiteral("+25"));

    auto* check = fx.w<QCheckBox>("Check5(0)");
    auto* button = fx.w<QPushButton>("Command1(0)");
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_TRUE(button->isEnabled());
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(fx.t.at("Check5(0)").value, 0);
}

// Esc as a dialog takes it, pressed on the window or in a box of it: it clicks the button the
// table names (its command runs: here it starts the timer) or, without one, closes the window as
// its close box does; a window whose table takes no Esc, a button that cannot be clicked, or a
// box whose own key command keeps the key leave the window as it was.
TEST(ControlBinder, EscClicksTheCloseButtonOrClosesTheWindow) {
    struct Case {
        const char* what;
        bool closes;
        const char* button;
        bool buttonEnabled, inBox, boxKeepsEsc;
        bool clicked, closed;
    } cases[] = {
        {"no Esc in the table", false, "", true, false, false, false, false},
        {"closes as the close box", true, "", true, false, false, false, true},
        {"its button", true, "Command1(0)", true, false, false, true, false},
        {"its button, pressed in a box", true, "Command1(0)", true, true, false, true, false},
        {"its button disabled", true, "Command1(0)", false, false, false, false, false},
        {"closes, the box keeps Esc", true, "", true, true, true, false, false},
        {"closes, pressed in a box", true, "", true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture fx;
        fx.t.escape = {c.closes, c.button};
        fx.t.at("Command1(0)").enabled = c.buttonEnabled;
        if (c.boxKeepsEsc)
            fx.t.on("Text1(12)", ControlEvent::KeyPress, [](ControlEventArgs& a) {
                if (a.key == 27) a.key = 0;
            });
        fx.binder->build();
        fx.form.show();
        QApplication::setActiveWindow(&fx.form);
        QWidget* at = &fx.form;
        if (c.inBox) {
            at = fx.w<QLineEdit>("Text1(12)");
            at->setFocus();
        }
        QTest::keyClick(at, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_EQ(fx.t.at("Timer1").enabled, c.clicked);
        EXPECT_EQ(!fx.form.isVisible(), c.closed);
    }
}

TEST(ControlBinder, TimersRunWhileTheTableEnablesThem) {
    Fixture fx;
    EXPECT_FALSE(fx.binder->timer("Timer1")->isActive());
    fx.t.assignValue("Check5(0)", 1);  // a program setting refreshes the view by itself
    EXPECT_TRUE(fx.w<QPushButton>("Command1(0)")->isEnabled());
    fx.w<QPushButton>("Command1(0)")->click();
    QTimer* timer = fx.binder->timer("Timer1");
    ASSERT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);  // a tick without waiting
    EXPECT_EQ(fx.ticks, 1);
}

TEST(ControlBinder, ACommandThatThrowsIsReportedAndTheViewStaysInStep) {
    Fixture fx;
    std::string reported;
    fx.binder->onError = [&](const std::exception& e) { reported = e.what(); };
    fx.t.onClick("Command1(0)", [&fx] {
        fx.t.at("Label7(0)").text = "half";
        throw std::runtime_error("壊れた行");
    });
    fx.w<QPushButton>("Command1(0)")->click();
    EXPECT_EQ(reported, "壊れた行");
    EXPECT_EQ(fx.w<QLabel>("Label7(0)")->text(), QStringLiteral("half"));
}

// A tab strip shows its captions and hidden tabs, follows the table's choice and reports the
// user's; the controls placed on it lie in its own coordinates. A text box's Click and GotFocus
// commands can select its whole text.
TEST(ControlBinder, TabStripsAndSelectingTheText) {
    ControlTable t{"tabs"};
    QWidget form;
    Control& tabs = t.add("SSTab1", ControlKind::Tabs);
    tabs.items = {"建物", "地盤", "技術者"};
    tabs.itemHidden = {false, false, true};
    tabs.max = 2;
    tabs.place = {0, 0, 4500, 3000};
    t.add("Picture1(0)", ControlKind::Picture, "SSTab1").place = {90, 420, 3000, 1500};
    t.add("Text1(3)", ControlKind::TextBox, "Picture1(0)").place = {150, 150, 1500, 300};
    int shown = -1;
    t.onChange("SSTab1", [&] { shown = t.at("SSTab1").value; });
    t.on("Text1(3)", ControlEvent::Click, [](ControlEventArgs& a) { a.selectAll = true; });
    ControlBinder binder(t, &form);
    binder.build();
    form.show();
    auto* tw = form.findChild<QTabWidget*>("SSTab1");
    ASSERT_TRUE(tw);
    EXPECT_EQ(tw->count(), 3);
    EXPECT_EQ(tw->tabText(1), QStringLiteral("地盤"));
    EXPECT_FALSE(tw->isTabVisible(2));
    EXPECT_EQ(form.findChild<QWidget*>("Picture1(0)")->parentWidget(), tw);
    tw->setCurrentIndex(1);
    EXPECT_EQ(shown, 1);
    t.setValue("SSTab1", 0);
    EXPECT_EQ(tw->currentIndex(), 0);

    auto* edit = form.findChild<QLineEdit*>("Text1(3)");
    t.at("Text1(3)").text = "耐震";
    binder.refresh();
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("耐震"));
}

}  // namespace
}  // namespace kenmora::ui

namespace kenmora::ui {
namespace {

// A window whose controls show a model: the table pulls it after every action, so a command
// that refuses a choice leaves the widget as the model has it, not as the click left it.
struct ModelFixture {
    struct Model {
        int chosen = 0;  // 0 or 1
        bool lockSecond = false;
        std::string text = "1820";
        int paints = 0;
    } m;
    ControlTable t{"model"};
    QWidget form;
    QWidget* page = nullptr;  // a container the window builds itself
    std::unique_ptr<ControlBinder> binder;
    ModelFixture() {
        page = new QWidget(&form);
        page->setObjectName(QStringLiteral("Page(0)"));
        page->setGeometry(0, 0, 300, 200);
        auto& ext = t.add("Page(0)", ControlKind::Picture);
        ext.external = true;
        for (int i = 0; i < 2; ++i) {
            auto& o = t.add(controlName("Option1", i), ControlKind::Option, "Page(0)");
            o.place = {150, 300.0 + 450 * i, 1500, 300};
            t.onClick(o.name, [this, i] {
                if (!(i == 1 && m.lockSecond)) m.chosen = i;
            });
        }
        auto& e = t.add("Text1(0)", ControlKind::TextBox, "Page(0)");
        e.place = {1800, 300, 1200, 300};
        t.onChange("Text1(0)", [this] { m.text = t.at("Text1(0)").text; });
        auto& cb = t.add("Combo1(0)", ControlKind::ComboBox, "Page(0)");
        cb.place = {1800, 900, 1200, 300};
        cb.items = {"A", "B", "C"};
        cb.visibleItems = 2;
        auto& b = t.add("Picture2(1)", ControlKind::Picture, "Page(0)");
        b.place = {0, 1500, 3000, 1200};
        t.onPaint("Picture2(1)", [this](Surface& s, double w, double h) {
            ++m.paints;
            s.line(0, 0, w, h);
        });
        t.addSource([this] {
            for (int i = 0; i < 2; ++i) t.at(controlName("Option1", i)).value = m.chosen == i ? 1 : 0;
            t.at("Text1(0)").text = m.text;
            t.at("Page(0)").enabled = true;
        });
        t.pull();
        binder = std::make_unique<ControlBinder>(t, &form);
        binder->build();
    }
};

TEST(ControlBinder, AModelBehindTheTableDecidesWhatTheWidgetsShow) {
    ModelFixture fx;
    fx.form.show();
    auto* second = fx.form.findChild<QRadioButton*>(QStringLiteral("Option1(1)"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->parentWidget(), fx.page);  // built inside the window's own container
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_TRUE(second->isChecked());
    EXPECT_EQ(fx.m.chosen, 1);
    // A refused choice: the click would tick the widget, the model keeps the first option.
    fx.m.chosen = 0;
    fx.m.lockSecond = true;
    fx.t.pull();
    fx.binder->refresh();
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_FALSE(second->isChecked());
    EXPECT_TRUE(fx.form.findChild<QRadioButton*>(QStringLiteral("Option1(0)"))->isChecked());
    // The model changed by other means shows after a pull.
    fx.m.text = "910";
    fx.t.pull();
    fx.binder->refresh();
    EXPECT_EQ(fx.form.findChild<QLineEdit*>(QStringLiteral("Text1(0)"))->text(), QStringLiteral("910"));
    // The external container keeps the window's own geometry and state.
    EXPECT_EQ(fx.page->geometry(), QRect(0, 0, 300, 200));
}

TEST(ControlBinder, ListsKeepTheirHeightAndBoardsArePainted) {
    ModelFixture fx;
    fx.form.show();
    EXPECT_EQ(fx.form.findChild<QComboBox*>(QStringLiteral("Combo1(0)"))->maxVisibleItems(), 2);
    auto* board = fx.form.findChild<QWidget*>(QStringLiteral("Picture2(1)"));
    ASSERT_TRUE(board);
    const QImage shot = board->grab().toImage();
    EXPECT_GT(fx.m.paints, 0);
    // The painter drew the diagonal of the board in its twips.
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(Qt::black));
}

// A widget of no table under the mouse (as the plan board is): it counts what reaches it.
class Counter : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0, releases = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

// A click that leaves a box holding a refused value does not happen: neither its press nor its
// release reaches the widget under the mouse (a board would see a mouse up without its mouse
// down); the next click is whole again.
TEST(ControlBinder, ARefusalSwallowsTheWholeClickThatLeftTheBox) {
    Fixture fx;
    ScriptedMessages msg;
    fx.t.setMessages(&msg);
    fx.t.at("Text1(12)").suuti = suutiHani("X 方向の増減", -100, 100, "mm");
    auto* board = new Counter(&fx.form);
    board->setGeometry(20, 200, 150, 80);
    fx.form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fx.form));
    auto* edit = fx.w<QLineEdit>("Text1(12)");
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(int(button));
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, "abc");
        msg.clear();
        board->presses = board->releases = 0;
        QTest::mouseClick(board, button, {}, QPoint(30, 30));
        EXPECT_EQ(msg.count(), 1u);
        EXPECT_EQ(fx.t.at("Text1(12)").text, "");
        EXPECT_EQ(board->presses, 0);
        EXPECT_EQ(board->releases, 0);
        // The box left, the next click reaches the board whole.
        QTest::mouseClick(board, button, {}, QPoint(30, 30));
        EXPECT_EQ(board->presses, 1);
        EXPECT_EQ(board->releases, 1);
    }
}

}  // namespace
}  // namespace kenmora::ui
