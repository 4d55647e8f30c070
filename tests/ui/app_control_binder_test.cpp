#include "ui/app/control_binder.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>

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
