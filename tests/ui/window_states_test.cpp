// The real main window driven by the user's clicks, for states it showed wrongly after a step:
// the wall attribute panel after a brace specification refused an opening, the frame view's
// controls (the grid divisions off the plan, the sub-panel's box on the frame board) and the
// report sheet kept in front of the main window while it asks its questions. Under a real X server
// the states are written to test-output/window-states/.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "base/messages.h"
#include "calc/kabe_siyo.h"
#include "model/project.h"
#include "ui/app/main_window.h"
#include "ui/app/qt_messages.h"
#include "ui/app/secondary_windows.h"

#include "main_window_fixture.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The main window over settings and a data folder in a temporary folder, scripted messages, the
// start-up notices silenced, a copy of a test file opened as from the command line.
struct Win : fixtures::MainWindowFixture {
    explicit Win(const char* dataFile) {
        silenceStartUpNotices();
        open(setup(), {copyTestFile(u(dataFile))}, QSize(0, 707));
        msg.clear();
    }
    QWidget* widget(const char* name) const { return w->findChild<QWidget*>(u(name)); }
    void settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    // A click where the user sees the control: whatever lies on top there takes it.
    void click(const char* name) {
        QWidget* x = widget(name);
        ASSERT_TRUE(x) << name;
        ASSERT_TRUE(x->isVisible() && x->isEnabled()) << name;
        QWidget* top = x->window();
        QWidget* hit = top->childAt(x->mapTo(top, x->rect().center()));
        ASSERT_TRUE(hit && (hit == x || x->isAncestorOf(hit)))
            << name << " is covered by " << (hit ? hit->objectName().toStdString() : "nothing");
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(top, x->mapTo(top, x->rect().center())));
        settle();
    }
    void key(const char* name) {
        QAction* a = w->action(u(name));
        ASSERT_TRUE(a) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
        settle();
    }
    void shot(QWidget* x, const char* name) {
        if (QGuiApplication::platformName() != "xcb") return;
        const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/window-states");
        QDir().mkpath(dir);
        settle();
        EXPECT_TRUE(x->grab().save(dir + "/" + u(name) + ".png")) << name;
    }
};

struct Option {
    const char* name;
    bool checked;
    bool enabled;
};

void expectOptions(Win& app, const std::vector<Option>& want, const char* when) {
    for (const Option& o : want) {
        auto* b = qobject_cast<QAbstractButton*>(app.widget(o.name));
        ASSERT_TRUE(b) << o.name;
        EXPECT_EQ(b->isChecked(), o.checked) << o.name << " " << when;
        EXPECT_EQ(b->isEnabled(), o.enabled) << o.name << " " << when;
    }
}

}  // namespace

// Walls, the button of a specification without a brace, 有 on the wall attribute panel (窓 ticked), then the button
// of a specification whose frame element names a brace: after the message the panel shows 無
// chosen, 有 and 窓 cleared, 窓 and 掃出 disabled, as the project holds them.
TEST(WindowStates, WallPanelShowsTheOpeningRefusedForABrace) {
    Win app("board/every.kzm");
    // Specification 2 without its brace: a clay wall.
    app.p().KabeSiyoData(siyo::SiyoJikugumiYoso, 1) = Cell::str("土塗壁50≦t<70");
    app.key("btn1F");
    app.click("Option3(1)");
    app.click("Option2(9)");
    ASSERT_EQ(app.p().display.ToolNo, 9);
    app.click("Option16(5)");
    expectOptions(app, {{"Option16(4)", false, true}, {"Option16(5)", true, true}, {"Option16(8)", true, true},
                        {"Option16(9)", false, true}},
                  "after 有");
    app.msg.clear();
    app.click("Option2(8)");  // specification 1: 筋かい45*90 片
    ASSERT_EQ(app.msg.count(), 1u);
    EXPECT_EQ(app.msg.last().text, "「筋かい」と書かれている壁は、有開口壁に設定できません。");
    EXPECT_EQ(app.msg.last().title, "情報");
    const auto& o = app.p().survey.Option16;
    ASSERT_TRUE(o[4] && !o[5] && !o[8]);
    expectOptions(app, {{"Option16(4)", true, true}, {"Option16(5)", false, true}, {"Option16(8)", false, false},
                        {"Option16(9)", false, false}},
                  "after the brace's button");
    app.shot(app.w.get(), "1-kabe-sujikai");
}

