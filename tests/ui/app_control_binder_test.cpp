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

// A tab control: its pages are the pictures it holds, the controls of a page sit on it, and the
// user's change of page is the table's Change; a hidden page loses its tab.
TEST(ControlBinder, TabPagesHoldTheirControls) {
    ControlTable t{"tabs"};
    QWidget form;
    t.add("SSTab1", ControlKind::Tab).place = {0, 0, 6000, 4000};
    t.add("SSTab1(0)", ControlKind::Picture, "SSTab1").text = "グリッド・画面";
    t.add("SSTab1(1)", ControlKind::Picture, "SSTab1").text = "DATA･Printer";
    t.add("SSTab1(2)", ControlKind::Picture, "SSTab1").text = "接合部仕様";
    auto& c = t.add("Check1", ControlKind::Check, "SSTab1(1)");
    c.text = "表示する";
    c.place = {150, 300, 1500, 300};
    int changes = 0;
    t.onChange("SSTab1", [&] { ++changes; });
    ControlBinder binder(t, &form);
    binder.build();
    auto* tabs = qobject_cast<QTabWidget*>(binder.widget("SSTab1"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(1), QString::fromUtf8("DATA･Printer"));
    EXPECT_EQ(binder.widget("Check1")->parentWidget(), tabs->widget(1));
    tabs->setCurrentIndex(2);
    EXPECT_EQ(t.at("SSTab1").value, 2);
    EXPECT_EQ(changes, 1);
    t.at("SSTab1(2)").visible = false;
    t.at("SSTab1").value = 0;
    binder.refresh();
    EXPECT_FALSE(tabs->isTabVisible(2));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(changes, 1);  // the program's own choice of page fires nothing in the view
}

}  // namespace
}  // namespace kenmora::ui
