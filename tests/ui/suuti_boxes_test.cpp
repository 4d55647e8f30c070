// Number boxes typed into and left as a user does (Tab, Enter, a click elsewhere): a value that
// makes no sense is refused with a word, the box is back to what it held and nothing else changed;
// on the survey pages, in the attribute editor and in the settings.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <vector>

#include "base/messages.h"
#include "model/project.h"
#include "survey/survey_session.h"
#include "ui/app/main_window.h"

#include "main_window_fixture.h"
#include "user_input.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// How the user leaves a box.
enum class Leave { Tab, Enter, Click };

struct App : fixtures::MainWindowFixture {
    // The main window started on a copy of a test file, as a double-click on the file starts it.
    explicit App(const char* file = nullptr) {
        makeDataFolder();
        silenceStartUpNotices();
        QStringList args;
        if (file) args << copyTestFile(QString::fromUtf8(file));
        open(setup(1024), args);
        msg.clear();
    }
    template <class W = QWidget>
    W* find(QWidget* in, const std::string& name) const {
        return in->findChild<W*>(QString::fromStdString(name));
    }
    void click(QWidget* in, const std::string& name) {
        auto* b = find<QAbstractButton>(in, name);
        ASSERT_TRUE(b) << name;
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(3, b->height() / 2));
        settle();
    }
    void click(const std::string& name) { click(w.get(), name); }
    // Types into the box, its old text selected and replaced, and leaves it: by Tab, by Enter or
    // by a click on the control `elsewhere`.
    void type(QWidget* in, const std::string& name, const QString& text, Leave how, const std::string& elsewhere = {}) {
        auto* e = find<QLineEdit>(in, name);
        ASSERT_TRUE(e) << name;
        ASSERT_TRUE(e->isVisible() && e->isEnabled()) << name;
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(4, e->height() / 2));
        e->selectAll();
        fixtures::typeKeys(e, text);
        switch (how) {
        case Leave::Tab: QTest::keyClick(e, Qt::Key_Tab); break;
        case Leave::Enter: QTest::keyClick(e, Qt::Key_Return); break;
        case Leave::Click: {
            auto* other = find<QWidget>(in, elsewhere);
            ASSERT_TRUE(other) << elsewhere;
            QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(4, other->height() / 2));
            break;
        }
        }
        settle();
    }
    void type(const std::string& name, const QString& text, Leave how, const std::string& elsewhere = {}) {
        type(w.get(), name, text, how, elsewhere);
    }
    QString text(QWidget* in, const std::string& name) const {
        QWidget* wdg = find(in, name);
        if (auto* l = qobject_cast<QLabel*>(wdg)) return l->text();
        if (auto* e = qobject_cast<QLineEdit*>(wdg)) return e->text();
        return {};
    }
    QString text(const std::string& name) const { return text(w.get(), name); }
    bool shown(const std::string& name) const {
        QWidget* x = find(w.get(), name);
        return x && x->isVisible();
    }
    // What the outline page shows of the calculation.
    std::vector<std::string> captions() {
        std::vector<std::string> v;
        for (int i = 0; i < p().Label7.size(); ++i) v.push_back(p().Label7.text(i));
        for (int i = 0; i < p().Label8.size(); ++i) v.push_back(p().Label8.text(i));
        return v;
    }
    // One refusal was told, naming the box.
    void refused(const char* mei) {
        ASSERT_EQ(msg.count(), 1u) << mei;
        EXPECT_EQ(msg.last().title, "入力不適");
        EXPECT_NE(msg.last().text.find(std::string("「") + mei + "」"), std::string::npos) << msg.last().text;
        msg.clear();
    }
};

}  // namespace

// 床荷重・高さ入力 of the two-storey house by the building-code method: a storey height, a load or an
// area below zero or no number is refused, however the box is left, and 設定 then computes with
// the value the box held (storey 2's Ai from its height, not 1.00 from a negative one).
TEST(SuutiBoxes, TheLoadPanelRefusesHeightsLoadsAndAreasThatMakeNoSense) {
    App app("kzm/house2.kzm");
    ASSERT_EQ(app.p().KaisuNO, 1);
    app.click("Option8(3)");   // precise method
    app.click("Option19(4)");  // building-code required strength
    app.click("Option4(1)");   // heavy building
    app.click("Command5(3)");
    ASSERT_TRUE(app.shown("Picture2(6)"));
    app.click("Command5(6)");  // heavy presets
    app.type("Text7(3)", u("2.9"), Leave::Tab);
    app.type("Text7(4)", u("2.9"), Leave::Tab);
    app.msg.clear();
    app.click("Command5(4)");
    ASSERT_FALSE(app.shown("Picture2(6)")) << (app.msg.count() ? app.msg.last().text : "");
    const auto good = app.captions();
    const std::string ai2 = app.p().Label8.text(41);
    ASSERT_NE(ai2, "1.00");

    struct Case {
        const char* box;
        const char* typed;
        Leave how;
        const char* mei;
    };
    const Case cases[] = {
        {"Text7(4)", "-2.9", Leave::Tab, "２階の階高"},   {"Text7(4)", "abc", Leave::Enter, "２階の階高"},
        {"Text7(3)", "0", Leave::Click, "１階の階高"},    {"Text7(11)", "-1.3", Leave::Tab, "２階の屋根荷重"},
        {"Text7(9)", "x", Leave::Enter, "１階の床荷重"},  {"Text7(22)", "-0.6", Leave::Click, "１階のﾊﾞﾙｺﾆｰ荷重"},
        {"Text7(21)", "-1", Leave::Tab, "標準せん断力係数 Ｃ0"},
    };
    for (const Case& c : cases) {
        app.click("Command5(3)");
        const QString held = app.text(c.box);
        app.msg.clear();
        // A click elsewhere is one on 設定: refused, the panel stays open, nothing is set.
        app.type(c.box, u(c.typed), c.how, "Command5(4)");
        app.refused(c.mei);
        EXPECT_EQ(app.text(c.box), held) << c.box;
        EXPECT_TRUE(app.shown("Picture2(6)")) << c.box;
        app.click("Command5(4)");
        EXPECT_FALSE(app.shown("Picture2(6)")) << c.box;
        EXPECT_EQ(app.captions(), good) << c.box << " = " << c.typed;
    }
    EXPECT_EQ(app.p().Label8.text(41), ai2);

    // The directly entered areas, once their box is ticked.
    app.click("Command5(3)");
    app.click("Check5");
    ASSERT_TRUE(app.find<QLineEdit>(app.w.get(), "Text7(28)")->isEnabled());
    app.type("Text7(28)", u("-20"), Leave::Enter);
    app.refused("１階床の床面積");
    app.type("Text7(28)", u("1e9"), Leave::Tab);
    app.refused("１階床の床面積");
    app.type("Text7(28)", u("39.74"), Leave::Tab);
    EXPECT_EQ(app.msg.count(), 0u);
    EXPECT_EQ(app.text("Text7(28)"), u("39.74"));
    app.click("Command5(13)");
}
