// Number boxes typed into and left as a user does (Tab, Enter, a click elsewhere): a value that
// makes no sense is refused with a word, the box is back to what it held and nothing else changed;
// on the survey pages, in the attribute editor and in the settings.
#include <gtest/gtest.h>

#include <tuple>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <vector>

#include "base/messages.h"
#include "board/editor_session.h"
#include "calc/kabe_siyo.h"
#include "model/project.h"
#include "settings/settings_store.h"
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

// The window when it is shown, else null.
QWidget* shownWindowOf(QWidget* w) { return w && w->isVisible() ? w : nullptr; }

struct App : fixtures::MainWindowFixture {
    // The main window started on a copy of a test file, as a double-click on the file starts it.
    explicit App(const char* file = nullptr) {
        makeDataFolder();
        silenceStartUpNotices();
        QStringList args;
        if (file) args << copyTestFile(QString::fromUtf8(file));
        open(setup(1024), args);
        // The user's window is the active one: under a real X server Tab moves the focus only there.
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w.get(), 2000);
        msg.clear();
    }
    using fixtures::MainWindowFixture::click;  // on the board, at a point of the plan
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
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);  // the box emptied
        else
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
    // The refusal was told first, naming the box, and once; what the click that left the box ran
    // after it may have told more.
    void refusedFirst(const char* mei) {
        ASSERT_GE(msg.count(), 1u) << mei;
        EXPECT_EQ(msg.shown().front().title, "入力不適");
        EXPECT_NE(msg.shown().front().text.find(std::string("「") + mei + "」"), std::string::npos) << msg.shown().front().text;
        for (std::size_t i = 1; i < msg.count(); ++i) EXPECT_NE(msg.shown()[i].title, "入力不適") << msg.shown()[i].text;
        msg.clear();
    }
};

}  // namespace

// 床荷重・高さ入力 of the two-storey house by the building-code method: a storey height, a load or an
// area below zero or no number is refused, however the box is left, and 設定 then computes with
// the value the box held (storey 2's Ai from its height, not 1.00 from a negative one): at once
// where the box was left by a click on 設定, which runs once the refusal is answered.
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
        {"Text7(21)", "6", Leave::Tab, "標準せん断力係数 Ｃ0"},
    };
    for (const Case& c : cases) {
        app.click("Command5(3)");
        const QString held = app.text(c.box);
        app.msg.clear();
        // A click elsewhere is one on 設定: refused and put back, then 設定 runs with the value
        // held. Left otherwise, the panel stays open until 設定 is pressed.
        app.type(c.box, u(c.typed), c.how, "Command5(4)");
        app.refusedFirst(c.mei);
        EXPECT_EQ(app.text(c.box), held) << c.box;
        if (c.how != Leave::Click) {
            EXPECT_TRUE(app.shown("Picture2(6)")) << c.box;
            app.click("Command5(4)");
        }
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

// The correction panel of the wall specification table: an element's strength beyond what an
// element may be (14 kN/m with either method; only a row's total has the general method's 10) or
// no number is refused as its box is left; 設　　定 then
// stores what the box held, not 1e9 over the element's name (at once where the box was left by a
// click on 設　　定).
TEST(SuutiBoxes, TheCorrectionPanelRefusesStrengthsBeyondTheTable) {
    App app("kzm/house.kzm");
    QTabWidget* tab = app.find<QTabWidget>(app.w.get(), "SSTab1");
    ASSERT_TRUE(tab);
    tab->setCurrentIndex(1);
    app.settle();
    const CellTable& k = app.p().KabeSiyoData;
    const double before = k.num(siyo::SiyoGaihekiTairyoku, 0);
    app.msg.clear();
    app.click("Command7(25)");  // 訂　正 of row ①
    ASSERT_TRUE(app.shown("Picture2(11)"));
    const QString held = app.text("Text7(51)");
    for (const auto& [typed, how] : {std::pair{"1e9", Leave::Tab}, std::pair{"14.01", Leave::Enter},
                                     std::pair{"-2.5", Leave::Click}, std::pair{"２．５", Leave::Tab}}) {
        if (!app.shown("Picture2(11)")) app.click("Command7(25)");
        app.type("Text7(51)", u(typed), how, "Command7(45)");
        app.refusedFirst("外壁要素の基準耐力");
        EXPECT_EQ(app.text("Text7(51)"), held) << typed;
        // Left by a click on 設　　定, that runs with the value held; else the panel stays.
        EXPECT_EQ(app.shown("Picture2(11)"), how != Leave::Click) << typed;
        EXPECT_EQ(k.num(siyo::SiyoGaihekiTairyoku, 0), before) << typed;
    }
    app.click("Command7(45)");
    EXPECT_FALSE(app.shown("Picture2(11)"));
    EXPECT_EQ(k.num(siyo::SiyoGaihekiTairyoku, 0), before);
    // A strength within the table is taken.
    app.click("Command7(25)");
    app.type("Text7(51)", u("9.5"), Leave::Tab);
    EXPECT_EQ(app.msg.count(), 0u);
    app.click("Command7(45)");
    EXPECT_EQ(k.num(siyo::SiyoGaihekiTairyoku, 0), 9.5);
}

// 形状割増 with 1階 ticked: a text in the entered surcharge is refused as the box is left, so the
// storey keeps the surcharge typed before and its judgement (評点再計算, where it left the box,
// recalculating with it once the refusal is answered); before, the text read as 0, became
// 1.00 and moved the judgement. A surcharge below 1, or the box emptied, is taken without a word
// and 評点再計算 shows and computes the 1.00 it takes.
TEST(SuutiBoxes, TheShapeSurchargeRefusesTextAndRaisesASmallOrEmptiedOneToOne) {
    App app("kzm/house2.kzm");
    app.click("Check3(2)");
    app.type("Text7(0)", u("1.15"), Leave::Tab);
    app.click("Command5(0)");  // 評点再計算
    const auto judged = app.captions();
    for (const auto& [typed, how] : {std::pair{"abc", Leave::Tab}, std::pair{"1,2", Leave::Enter},
                                     std::pair{"１．２", Leave::Click}}) {
        app.msg.clear();
        app.type("Text7(0)", u(typed), how, "Command5(0)");
        if (how == Leave::Click) {
            ASSERT_EQ(app.msg.count(), 2u) << typed;
            EXPECT_EQ(app.msg.last().text, "再計算を終了しました。");
            EXPECT_EQ(app.captions(), judged) << typed;
        }
        app.refusedFirst("形状割増（１階）");
        EXPECT_EQ(app.text("Text7(0)"), u("1.15")) << typed;
        app.click("Command5(0)");
        EXPECT_EQ(app.captions(), judged) << typed;
    }
    // Typed 0.95, it is taken and becomes 1.00, as 1.00 typed gives: the judgement moves.
    app.msg.clear();
    app.type("Text7(0)", u("0.95"), Leave::Click, "Command5(0)");
    for (const auto& m : app.msg.shown()) EXPECT_EQ(m.text.find("形状割増"), std::string::npos) << m.text;
    EXPECT_EQ(app.text("Text7(0)"), u("1.00"));
    const auto first = app.captions();
    EXPECT_NE(first, judged);
    app.type("Text7(0)", u("1.00"), Leave::Tab);
    app.click("Command5(0)");
    EXPECT_EQ(app.captions(), first);
    // Emptied, it is 1.00 too.
    app.type("Text7(0)", u("1.15"), Leave::Tab);
    app.click("Command5(0)");
    ASSERT_EQ(app.captions(), judged);
    app.msg.clear();
    app.type("Text7(0)", u(""), Leave::Click, "Command5(0)");
    for (const auto& m : app.msg.shown()) EXPECT_EQ(m.text.find("形状割増"), std::string::npos) << m.text;
    EXPECT_EQ(app.text("Text7(0)"), u("1.00"));
    EXPECT_EQ(app.captions(), first);
}

// A full-width digit typed with the keys, as an input method gives it, looks like the half-width
// one: the refusal says that the number is typed in half-width digits, in a survey box and in
// 環境設定, and the box is back to what it held. The module box emptied is the plan's 1820 when
// the plan opens.
TEST(SuutiBoxes, FullWidthDigitsAreToldToBeTypedInHalfWidth) {
    App app("kzm/house2.kzm");
    app.click("Check3(2)");
    const QString held = app.text("Text7(0)");
    app.msg.clear();
    app.type("Text7(0)", u("１"), Leave::Tab);
    ASSERT_EQ(app.msg.count(), 1u);
    EXPECT_EQ(app.msg.last().text, "「形状割増（１階）」に入力された「１」は、数値ではありません。\r\n"
                                   "数値は半角数字で入力してください。\r\n\r\n1 以上 2 以下の数値を入力してください。\r\n"
                                   "（空欄・1 未満 → 1.00（反映時））");
    EXPECT_EQ(app.text("Text7(0)"), held);
    app.type("Text11", u(""), Leave::Tab);
    app.msg.clear();
    app.w->action(QStringLiteral("btn1F"))->trigger();
    app.settle();
    EXPECT_EQ(app.p().survey.Text11, "1820");  // the box's text, shown when the page is
    EXPECT_EQ(app.p().ModuleSunpo, 1820);

    app.w->action(QStringLiteral("m_kankyo"))->trigger();
    QWidget* k = app.w->kankyoWindow();
    ASSERT_TRUE(k);
    auto* tabs = app.find<QTabWidget>(k, "SSTab1");
    ASSERT_TRUE(tabs);
    tabs->setCurrentIndex(0);
    app.settle();
    const QString gosa = app.text(k, "Text1(0)");
    app.msg.clear();
    app.type(k, "Text1(0)", u("１００"), Leave::Tab);
    ASSERT_EQ(app.msg.count(), 1u);
    EXPECT_EQ(app.msg.last().title, "入力不適");
    EXPECT_NE(app.msg.last().text.find("「吸着距離」に入力された「１００」は、数値ではありません。\r\n数値は半角数字で入力してください。"),
              std::string::npos)
        << app.msg.last().text;
    EXPECT_EQ(app.text(k, "Text1(0)"), gosa);
    app.click(k, "Command2(1)");
}

// 環境設定: 吸着距離 beyond what the board can snap by, no number, a mark size beyond what the
// setting holds, a factor below zero — each refused as its box is left, the box back to what it
// showed; 設　　定 stores the settings as they were (at once where the box was left by a click on
// it, which then closes the window).
TEST(SuutiBoxes, TheSettingsRefuseWhatTheyCannotKeep) {
    App app;
    QWidget* k = nullptr;
    QTabWidget* tabs = nullptr;
    auto openWith = [&] {
        app.w->action(QStringLiteral("m_kankyo"))->trigger();
        app.settle();
        k = shownWindowOf(app.w->kankyoWindow());
        ASSERT_TRUE(k);
        tabs = app.find<QTabWidget>(k, "SSTab1");
        ASSERT_TRUE(tabs);
    };
    openWith();
    struct Case {
        int tab;
        const char* box;
        const char* typed;
        Leave how;
        const char* mei;
    };
    const Case cases[] = {
        {0, "Text1(0)", "99999999999999", Leave::Tab, "吸着距離"},
        {0, "Text6", "abc", Leave::Enter, "作図誤差"},
        {0, "Text1(2)", "1e20", Leave::Click, "制震金具の記号高さ"},
        {2, "Text12(1)", "-5", Leave::Tab, "剛性率低減（建築基準法施行令 ２階 Ｘ方向）"},
        {3, "Text12(10)", "abc", Leave::Tab, "耐力壁内法高さ（１階）"},
    };
    for (const Case& c : cases) {
        if (!shownWindowOf(app.w->kankyoWindow())) openWith();
        tabs->setCurrentIndex(c.tab);
        app.settle();
        const QString held = app.text(k, c.box);
        app.msg.clear();
        app.type(k, c.box, u(c.typed), c.how, "Command2(0)");
        app.refused(c.mei);
        if (c.how == Leave::Click) {
            EXPECT_FALSE(shownWindowOf(app.w->kankyoWindow())) << "設定 did not run";
            openWith();
            tabs->setCurrentIndex(c.tab);
            app.settle();
        }
        EXPECT_EQ(app.text(k, c.box), held) << c.box;
        EXPECT_TRUE(shownWindowOf(app.w->kankyoWindow())) << "設定 ran";
    }
    app.click(k, "Command2(0)");
    app.settle();
    EXPECT_EQ(app.w->state().settei.Gosa, 200);
    EXPECT_EQ(app.store->read(kSectionSettei, "Gosa", "<none>"), "200");
}

namespace {

QWidget* shownWindow(const char* name) {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->objectName() == QLatin1String(name)) return t;
    return nullptr;
}

// The attribute editor of the wall along the storey-1 axis at y = 0 (row 5 of house.kzm), opened as
// the user does: storey 1, edit mode, select, a click on the wall and a right click.
QWidget* wallEditor(App& app) {
    app.w->action(QStringLiteral("btn1F"))->trigger();
    app.settle();
    auto* mode = app.find<QAbstractButton>(app.w.get(), "Option3(1)");
    auto* select = app.find<QAbstractButton>(app.w.get(), "Option2(6)");
    if (!mode || !select) return nullptr;
    QTest::mouseClick(mode, Qt::LeftButton);
    QTest::mouseClick(select, Qt::LeftButton);
    app.settle();
    app.click(1000, 0);
    if (app.w->editorSession().st.SentakuGyo != 5) return nullptr;
    app.click(1000, 0, Qt::RightButton);
    app.settle();
    QWidget* z = shownWindow("zokuseihensyu");
    if (z) QTest::qWait(600);  // the follow timer fills the boxes from the wall
    return z;
}

}  // namespace

// The two damper column spacings emptied: each box takes it without a word, as the 0 it reads. The
// attribute editor's 設定 of the damper frame then multiplies the typed strength and stiffness by
// L = 0: "0.00" and "0", nothing divided; a typed 0 gives the same. The wall page's spacing,
// which an empty module writes as 0.000, keeps its emptied text.
TEST(SuutiBoxes, TheDamperSpacingsTakeAnEmptiedBoxAsZero) {
    App app("kzm/house.kzm");
    app.click("Option8(3)");  // precise method: the stiffness too
    // A wall-mounted damper on the wall of row 5, as the damper tool stores it.
    Project& p = app.p();
    CellTable& z = p.ZumenData;
    const int r = ++p.ZumenDataSu;
    z.clearRow(r);
    z(col::ZumenSyubetu, r) = Cell::integer(kind::SeisinKabe);
    z(col::ZumenX1, r) = Cell::dbl((z.num(col::ZumenX1, 5) + z.num(col::ZumenX2, 5)) / 2);
    z(col::ZumenY1, r) = z(col::ZumenY1, 5);
    z(col::ZumenIro, r) = Cell::integer(46);
    z(col::ZumenKai, r) = Cell::integer(1);
    z(col::KabeHoko, r) = z(col::KabeHoko, 5);
    z(col::SeisinKabeBango, r) = z(col::KabeBango, 5);
    for (int i = 0; i < 4; ++i) z(col::SeisinKabeX1 + i, r) = z(col::ZumenX1 + i, 5);
    QWidget* ed = wallEditor(app);
    ASSERT_TRUE(ed);
    ASSERT_TRUE(app.find<QWidget>(ed, "Text1(8)")->isVisible()) << "the damper frame";
    for (const char* typed : {"", "0"}) {
        SCOPED_TRACE(std::string("spacing \"") + typed + "\"");
        app.msg.clear();
        app.type(ed, "Text1(8)", u(typed), Leave::Tab);
        EXPECT_EQ(app.msg.count(), 0u) << (app.msg.count() ? app.msg.last().text : "");
        EXPECT_EQ(app.text(ed, "Text1(8)"), u(typed));
        auto* combo = app.find<QComboBox>(ed, "Combo1(1)");
        ASSERT_TRUE(combo && combo->isEditable());
        QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
        combo->lineEdit()->selectAll();
        fixtures::typeKeys(combo->lineEdit(), u("D1;2.5;1200"));
        app.settle();
        app.click(ed, "Command4");  // 設定
        EXPECT_EQ(app.msg.count(), 0u) << (app.msg.count() ? app.msg.last().text : "");
        EXPECT_EQ(app.text(ed, "Text1(5)"), u("D1"));
        EXPECT_EQ(app.text(ed, "Text1(6)"), u("0.00"));
        EXPECT_EQ(app.text(ed, "Text1(7)"), u("0"));
    }
    ed->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/suuti-damper-spacing-empty.png"));
    app.click(ed, "Command1(1)");  // 終　了

    // The wall page's spacing, back on the survey pages (概).
    app.w->action(QStringLiteral("btnGaiyo"))->trigger();
    app.settle();
    QTabWidget* tab = app.find<QTabWidget>(app.w.get(), "SSTab1");
    ASSERT_TRUE(tab);
    tab->setCurrentIndex(1);
    app.settle();
    if (!app.shown("Picture2(7)")) app.click("Check1(1)");  // 制震: the damper panel instead of the table
    ASSERT_TRUE(app.shown("Picture2(7)"));
    app.msg.clear();
    app.type("Text3(3)", u(""), Leave::Tab);
    EXPECT_EQ(app.msg.count(), 0u) << (app.msg.count() ? app.msg.last().text : "");
    EXPECT_EQ(app.text("Text3(3)"), QString());
    EXPECT_EQ(p.survey.Text3[3], "");
}

// The attribute editor of a wall: a length beyond the plan's width or a coordinate beyond its
// bound (±10 km) is refused as its box is left, and an edit whose end would leave the bound is
// refused by 設　　定 with the bound and the end named; the wall stays as it was.
TEST(SuutiBoxes, TheAttributeEditorRefusesWallsBeyondTheBoard) {
    App app("kzm/house.kzm");
    QWidget* z = wallEditor(app);
    ASSERT_TRUE(z);
    const CellTable& d = app.p().ZumenData;
    const double x2 = d.num(col::ZumenX2, 5);
    const QString length = app.text(z, "Text1(0)");
    ASSERT_EQ(length, u("3640.0"));
    app.msg.clear();
    app.type(z, "Text1(0)", u("999999999999"), Leave::Tab);
    app.refused("X 方向の大きさ・長さ");
    EXPECT_EQ(app.text(z, "Text1(0)"), length);
    app.type(z, "Text1(12)", u("abc"), Leave::Click, "Command1(0)");
    app.refused("X 方向の増減");
    app.type(z, "Text1(2)", u("-10000000.1"), Leave::Enter);
    app.refused("基準点のX座標");
    EXPECT_EQ(d.num(col::ZumenX2, 5), x2);
    // Each box within its range, the end beyond the bound: 設　　定 says so and writes nothing.
    app.type(z, "Text1(0)", u("9999999"), Leave::Tab);
    app.type(z, "Text1(12)", u("9999999"), Leave::Tab);
    EXPECT_EQ(app.msg.count(), 0u);
    app.click(z, "Command1(0)");
    ASSERT_EQ(app.msg.count(), 1u);
    EXPECT_EQ(app.msg.last().text.rfind("入力できる座標の範囲を超えるため、処理できません。\r\n\r\n座標の範囲：Ｘ・Ｙとも ±10,000 m（±10,000,000 mm）まで\r\n範囲外の点：Ｘ＝", 0), 0u)
        << app.msg.last().text;
    EXPECT_EQ(app.msg.last().title, "作図不能");
    EXPECT_EQ(d.num(col::ZumenX2, 5), x2);
    // A negative length is 設　　定's to refuse, in its own words.
    app.msg.clear();
    app.type(z, "Text1(12)", u("0"), Leave::Tab);
    app.type(z, "Text1(0)", u("-100"), Leave::Tab);
    EXPECT_EQ(app.msg.count(), 0u);
    app.click(z, "Command1(0)");
    ASSERT_EQ(app.msg.count(), 1u);
    EXPECT_EQ(app.msg.last().text, "長さが、０以下なので、処理できません。");
    EXPECT_EQ(d.num(col::ZumenX2, 5), x2);
    app.click(z, "Command1(1)");
}

// Boxes whose window corrects a number take it without a word, and the window's button shows the
// corrected value: the heavy-snow depth by 評点再計算, the wall's inner height (precise method) by
// 設　　定.
TEST(SuutiBoxes, TheBoxesTheirWindowsCorrectTakeTheCorrection) {
    // The windows as they stand after each correction, into test-output/suuti-hosei/.
    const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/suuti-hosei");
    QDir().mkpath(dir);
    auto shot = [&](QWidget* w, const char* name) { EXPECT_TRUE(w->grab().save(dir + "/" + name + ".png")) << name; };
    App app("kzm/house.kzm");
    app.click("Option8(3)");   // precise method
    app.click("Option13(1)");  // 多雪
    for (const auto& [typed, shown, depth, picture] :
         {std::tuple{"11", "2.5", 2.5, "1-snow-11-as-2.5"}, std::tuple{"0.5", "1.0", 1.0, "2-snow-0.5-as-1.0"},
          std::tuple{"", "1.0", 1.0, "2b-snow-empty-as-1.0"}}) {
        app.msg.clear();
        app.type("Text6", u(typed), Leave::Tab);
        EXPECT_EQ(app.msg.count(), 0u) << typed;
        EXPECT_EQ(app.text("Text6"), u(typed));
        app.click("Command5(0)");  // 評点再計算
        for (const auto& m : app.msg.shown()) EXPECT_EQ(m.text.find("最深積雪"), std::string::npos) << m.text;
        EXPECT_EQ(app.text("Text6"), u(shown));
        EXPECT_EQ(app.p().SaisinSekisetu, depth);
        shot(app.w.get(), picture);
    }
    QWidget* z = wallEditor(app);
    ASSERT_TRUE(z);
    app.msg.clear();
    app.type(z, "Text1(15)", u("0.8"), Leave::Tab);
    EXPECT_EQ(app.msg.count(), 0u);
    app.click(z, "Command1(0)");
    EXPECT_EQ(app.msg.count(), 0u);
    EXPECT_EQ(app.text(z, "Text1(15)"), u("3.000"));
    EXPECT_EQ(app.p().ZumenData.num(col::KabeTaka, 5), 3);
    shot(z, "3-inner-height-0.8-as-3.000");
    app.click(z, "Command1(1)");
}

// 数値入力 (precise method) hands the heights to the new element as typed: the wall's inner height
// above 0 m and up to 10 m (0.8 m too), the attic's up to 10 000 mm. Each typed into the window's
// box and left, then 入　　力 and a click on the board: the placed wall holds 0.8 m, the attic 2.5 m.
// 0 m, −3 m, 10.5 m or an emptied box for the wall and −1 mm for the attic are refused as the box
// is left (by Tab, or by a click on 入　　力, which then hands on the height held), naming it, the
// box showing what it held; an attic
// of 0, typed or an emptied box, is 入　　力's to tell in its own words, the window staying open.
TEST(SuutiBoxes, NumericEntryHandsTheHeightsOnAsTyped) {
    struct Case {
        const char* mode;     // the input-mode palette's button
        const char* box;
        const char* typed;
        const char* refused;  // the box named, or empty
        const char* told;     // 入　　力's own word, or empty
        double stored;        // KabeTaka of the placed wall, or the attic's height in m
        Leave how = Leave::Tab;  // a click leaves it on 入　　力
    };
    const Case cases[] = {
        {"Option3(1)", "Text1(15)", "0.8", "", "", 0.8},
        {"Option3(1)", "Text1(15)", "0", "壁の内法高", "", 0},
        // Left by a click on 入　　力: refused, then 入　　力 hands on the height the box holds again.
        {"Option3(1)", "Text1(15)", "-3", "壁の内法高", "", 3, Leave::Click},
        {"Option3(1)", "Text1(15)", "10.5", "壁の内法高", "", 0},
        {"Option3(1)", "Text1(15)", "", "壁の内法高", "", 0},
        {"Option3(6)", "Text2", "0", "", "物置高さが　０　なので、入力できません。\r\n\r\n確認してください。", 0},
        {"Option3(6)", "Text2", "", "", "物置高さが　０　なので、入力できません。\r\n\r\n確認してください。", 0},
        {"Option3(6)", "Text2", "-1", "物置内法平均高", "", 0},
        {"Option3(6)", "Text2", "2500", "", "", 2.5},
    };
    const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/suuti-hosei");
    QDir().mkpath(dir);
    for (const Case& c : cases) {
        const std::string was = std::string(c.box) + " " + c.typed;
        SCOPED_TRACE(was);
        App app("kzm/house.kzm");
        app.click("Option8(3)");  // precise method
        app.w->action(QStringLiteral("btn1F"))->trigger();
        app.settle();
        app.click(c.mode);
        app.click("Option2(35)");  // 数値入力
        QWidget* z = shownWindow("zokuseihensyu");
        ASSERT_TRUE(z);
        if (std::string(c.mode) == "Option3(6)") {  // the attic's size first
            app.type(z, "Text1(0)", u("1820"), Leave::Tab);
            app.type(z, "Text1(1)", u("1820"), Leave::Tab);
        }
        const QString held = app.text(z, c.box);
        app.msg.clear();
        app.type(z, c.box, u(c.typed), c.how, "Command1(0)");
        if (*c.refused) {
            app.refusedFirst(c.refused);
            if (c.how != Leave::Click) {
                EXPECT_EQ(app.text(z, c.box), held);
                EXPECT_EQ(app.w->editorSession().st.NyuryokuJotai, 0);
                continue;
            }
            EXPECT_EQ(held, u("3.000"));
        } else {
            EXPECT_EQ(app.msg.count(), 0u) << (app.msg.count() ? app.msg.last().text : "");
            app.click(z, "Command1(0)");  // 入　　力
        }
        if (*c.told) {
            ASSERT_EQ(app.msg.count(), 1u);
            EXPECT_EQ(app.msg.last().text, c.told);
            EXPECT_EQ(app.msg.last().title, "情報");
            EXPECT_EQ(shownWindow("zokuseihensyu"), z);
            EXPECT_EQ(app.text(z, c.box), u(c.typed));
            EXPECT_EQ(app.w->editorSession().st.NyuryokuJotai, 0);
            EXPECT_TRUE(z->grab().save(dir + (*c.typed ? "/5-numeric-attic-height-0.png" : "/5b-numeric-attic-height-empty.png")));
            continue;
        }
        EXPECT_EQ(app.msg.count(), 0u) << (app.msg.count() ? app.msg.last().text : "");
        ASSERT_EQ(app.w->editorSession().st.NyuryokuJotai, 1);
        const Project& p = app.p();
        const int prior = p.ZumenDataSu;
        app.click(-5460, -5460);  // outside the house, where nothing lies
        app.settle();
        ASSERT_GT(p.ZumenDataSu, prior) << "placed";
        const int r = p.ZumenDataSu;
        if (std::string(c.box) == "Text1(15)") {
            ASSERT_EQ(p.ZumenData.toInt(col::ZumenSyubetu, r), kind::TairyokuKabe);
            EXPECT_EQ(p.ZumenData.num(col::KabeTaka, r), c.stored);
        } else {
            ASSERT_EQ(p.ZumenData.toInt(col::ZumenSyubetu, r), kind::KoyaMonooki);
            EXPECT_EQ(p.ZumenData.num(col::ZumenMei, r), c.stored);
        }
    }
}

// A menu item chosen in its open menu (no press the entry watch sees) while a box of the attribute
// editor is being typed: the box is left first, its nonsense refused and put back, then the item
// runs (the Display menu's ticks; the Edit menu is locked while the editor is open).
TEST(SuutiBoxes, AMenuItemChosenWhileABoxIsTypedLeavesItFirstAndRuns) {
    for (const char* item : {"m_hyoji_HyojiZahyo", "m_hyoji_Sujikai"}) {
        SCOPED_TRACE(item);
        App app("kzm/house.kzm");
        app.click("Option8(3)");  // precise method: numeric entry's wall height box
        app.w->action(QStringLiteral("btn1F"))->trigger();
        app.settle();
        app.click("Option3(1)");   // 壁
        app.click("Option2(35)");  // 数値入力
        QWidget* z = shownWindow("zokuseihensyu");
        ASSERT_TRUE(z);
        auto* e = app.find<QLineEdit>(z, "Text1(15)");
        ASSERT_TRUE(e && e->isVisible());
        const QString held = e->text();
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(4, e->height() / 2));
        e->selectAll();
        fixtures::typeKeys(e, u("abc"));
        ASSERT_TRUE(app.w->kinyuChu());
        QAction* a = app.w->action(QString::fromLatin1(item));
        ASSERT_TRUE(a && a->isEnabled());
        ASSERT_TRUE(a->isCheckable());
        const bool ticked = a->isChecked();
        app.msg.clear();
        a->trigger();
        app.settle();
        EXPECT_FALSE(app.w->kinyuChu());
        app.refusedFirst("壁の内法高");
        EXPECT_EQ(e->text(), held);
        EXPECT_NE(a->isChecked(), ticked) << "the item did not run";
    }
}

// 新規作成 after a house with results: the building-code table shows Z 1.0 as the Z option's click
// writes it, and the emptied judgement cells keep nothing of the house's yellow.
TEST(SuutiBoxes, ANewProjectShowsZAndNoOldJudgementColours) {
    App app("kzm/house.kzm");
    app.click("Command5(0)");  // 評点再計算
    QLabel* hantei = app.find<QLabel>(app.w.get(), "Label7(8)");
    ASSERT_TRUE(hantei);
    ASSERT_FALSE(hantei->text().isEmpty());
    const QColor yellow = hantei->palette().color(QPalette::WindowText);
    app.p().HenkoAri = false;
    app.msg.push(MsgAnswer::Yes);  // よろしいですか？
    app.w->action(QStringLiteral("m_file_sinki"))->trigger();
    app.settle();
    EXPECT_EQ(app.p().Label8.text(51), "1.0");
    EXPECT_EQ(app.p().Label8.text(18), "1.0");
    EXPECT_EQ(hantei->text(), QString());
    EXPECT_NE(hantei->palette().color(QPalette::WindowText), yellow);
    EXPECT_EQ(hantei->palette().color(QPalette::WindowText), hantei->parentWidget()->palette().color(QPalette::WindowText));
    // The building-code table, as the user sees it once chosen.
    app.click("Option8(3)");
    app.click("Option19(4)");
    EXPECT_EQ(app.text("Label8(51)"), u("1.0"));
}

// A wall a file placed beyond the board (its bound is wider than the boxes'): 設　　定 with its ends
// as they are rewrites it, and a length typed back onto the board moves the far end back; only an
// end the edit moves is judged.
TEST(SuutiBoxes, AWallBeyondTheBoardCanStillBeEditedAndMovedBack) {
    App app("kzm/house.kzm");
    CellTable& d = app.p().ZumenData;
    const double x1 = d.num(col::ZumenX1, 5);
    d(col::ZumenX2, 5) = Cell::dbl(150000);
    QWidget* z = wallEditor(app);
    ASSERT_TRUE(z);
    app.msg.clear();
    app.click(z, "Command1(0)");
    EXPECT_EQ(app.msg.count(), 0u) << (app.msg.count() ? app.msg.last().text : "");
    EXPECT_EQ(d.num(col::ZumenX2, 5), 150000);
    z = shownWindow("zokuseihensyu");
    if (!z) z = wallEditor(app);
    ASSERT_TRUE(z);
    app.type(z, "Text1(0)", u("3640"), Leave::Tab);
    app.click(z, "Command1(0)");
    EXPECT_EQ(app.msg.count(), 0u) << (app.msg.count() ? app.msg.last().text : "");
    EXPECT_EQ(d.num(col::ZumenX1, 5), x1);
    EXPECT_EQ(d.num(col::ZumenX2, 5), x1 + 3640);
    if ((z = shownWindow("zokuseihensyu"))) app.click(z, "Command1(1)");
}

// Another application brought to the front takes the focus from the box without the user leaving
// it: nothing is judged then, and the entry is judged when the box is left.
TEST(SuutiBoxes, AnotherWindowInFrontLeavesTheEntryOpen) {
    App app("kzm/house2.kzm");
    app.click("Check3(2)");
    auto* e = app.find<QLineEdit>(app.w.get(), "Text7(0)");
    ASSERT_TRUE(e);
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(4, e->height() / 2));
    e->selectAll();
    fixtures::typeKeys(e, u("abc"));
    app.msg.clear();
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(e, &out);
    app.settle();
    EXPECT_EQ(app.msg.count(), 0u);
    EXPECT_EQ(e->text(), u("abc"));
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(e, &in);
    QTest::keyClick(e, Qt::Key_Tab);
    app.settle();
    app.refused("形状割増（１階）");
}

// The auto-save falls due while a box is being typed into: it waits, so the value nobody has judged
// yet reaches neither the project nor the file; once the box is left (and the value refused) the
// save runs at the next tick with what the box holds.
TEST(SuutiBoxes, TheAutoSaveWaitsUntilTheBoxBeingTypedIsLeft) {
    App app("kzm/house2.kzm");
    app.click("Check3(2)");
    app.type("Text7(0)", u("1.15"), Leave::Tab);
    app.click("Command5(0)");  // 評点再計算
    AppState& s = app.w->state();
    ASSERT_FALSE(s.p.DataFileMei.empty());
    ASSERT_EQ(s.p.KeijoWarimasiNyuryoku[1], 1.15);
    app.msg.clear();
    s.settei.JidoHozonChk = true;
    s.settei.JidoHozonTime = 1;
    app.w->jidoHozonSettei();
    auto* e = app.find<QLineEdit>(app.w.get(), "Text7(0)");
    ASSERT_TRUE(e);
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(4, e->height() / 2));
    e->selectAll();
    fixtures::typeKeys(e, u("5"));
    s.JidoHozonByo = 59;
    QTest::qWait(1600);
    EXPECT_EQ(s.p.KeijoWarimasiNyuryoku[1], 1.15);
    EXPECT_GE(s.JidoHozonByo, 60);  // due, waiting for the box
    EXPECT_EQ(app.msg.count(), 0u);
    EXPECT_EQ(e->text(), u("5"));
    QTest::keyClick(e, Qt::Key_Tab);
    app.settle();
    app.refused("形状割増（１階）");
    QTest::qWait(1600);
    EXPECT_LT(s.JidoHozonByo, 60);  // saved
    EXPECT_EQ(s.p.KeijoWarimasiNyuryoku[1], 1.15);
    EXPECT_FALSE(s.p.HenkoAri);
    s.settei.JidoHozonChk = false;
    app.w->jidoHozonSettei();
}

// A refused value leaves no trace: the project is not marked changed, and the damper's column
// spacing, which the module box derives when typed, keeps the value it had.
TEST(SuutiBoxes, ARefusedValueLeavesNothingChanged) {
    App app("kzm/house2.kzm");
    app.p().survey.Text3[3] = "1.200";
    app.p().HenkoAri = false;
    app.w->pagesApplied();
    const QString module = app.text("Text11");
    ASSERT_FALSE(module.isEmpty());
    for (const auto& [typed, how] : {std::pair{"abc", Leave::Tab}, std::pair{"99999", Leave::Enter}}) {
        app.type("Text11", u(typed), how);
        app.refused("１間");
        EXPECT_EQ(app.text("Text11"), module) << typed;
        EXPECT_EQ(app.p().survey.Text3[3], "1.200") << typed;
        EXPECT_FALSE(app.p().HenkoAri) << typed;
    }
}

// 環境設定: a clear height below 1 m is the box's to take; 一括変換 tells it with its own information,
// once for its press, whether the box is left by that press or by Tab first; no wall changes.
TEST(SuutiBoxes, TheClearHeightBelowAMetreIsToldOnceByTheBulkChange) {
    App app("kzm/house.kzm");
    app.w->action(QStringLiteral("m_kankyo"))->trigger();
    QWidget* k = app.w->kankyoWindow();
    ASSERT_TRUE(k);
    auto* tabs = app.find<QTabWidget>(k, "SSTab1");
    ASSERT_TRUE(tabs);
    tabs->setCurrentIndex(3);
    app.settle();
    const CellTable before = app.p().ZumenData;
    for (Leave how : {Leave::Click, Leave::Tab}) {
        app.msg.clear();
        app.type(k, "Text12(12)", u("0.5"), how, "Command2(2)");
        if (how == Leave::Tab) {
            EXPECT_EQ(app.msg.count(), 0u);
            app.click(k, "Command2(2)");
        }
        ASSERT_EQ(app.msg.count(), 1u);
        EXPECT_EQ(app.msg.last().text, "３階の高さが、１ｍ未満なので変更しません。");
        EXPECT_EQ(app.msg.last().title, "情報");
        EXPECT_EQ(app.msg.last().icon, MsgIcon::Information);
        EXPECT_EQ(app.text(k, "Text12(12)"), u("0.5"));
    }
    EXPECT_TRUE(app.p().ZumenData == before);
    // 設　　定 stores it as 1 m, without a word.
    app.msg.clear();
    app.click(k, "Command2(0)");
    EXPECT_EQ(app.w->state().settei.UtinoriKabeTaka[3], 1);
    for (const auto& m : app.msg.shown()) EXPECT_EQ(m.text.find("１ｍ未満"), std::string::npos) << m.text;
}

// 原点移動: a move beyond 15 m is told by Ｏ　Ｋ in the window's own word, once for its press, the
// typed text staying in the box for its correction; a text that is no number is refused as the box
// is left; corrected, the move is asked and made.
TEST(SuutiBoxes, TheOriginMoveTellsItsLimitOncePerPress) {
    App app("kzm/house.kzm");
    app.w->action(QStringLiteral("btn1F"))->trigger();
    app.settle();
    QAction* a = app.w->action(QStringLiteral("m_hensyu_gentenIDO_ido_Only"));
    ASSERT_TRUE(a);
    a->trigger();
    app.settle();
    QWidget* g = shownWindow("zokuseihensyu1");
    ASSERT_TRUE(g);
    const CellTable before = app.p().ZumenData;
    for (Leave how : {Leave::Tab, Leave::Click}) {
        app.msg.clear();
        app.type(g, "Text1(2)", u("15000.1"), how, "Command1(0)");
        if (how == Leave::Tab) {
            EXPECT_EQ(app.msg.count(), 0u);
            app.click(g, "Command1(0)");
        }
        ASSERT_EQ(app.msg.count(), 1u);
        EXPECT_EQ(app.msg.last().text, "１回に移動できる最大値は 15m 迄です。");
        EXPECT_EQ(app.text(g, "Text1(2)"), u("15000.1"));
        EXPECT_EQ(shownWindow("zokuseihensyu1"), g);
        EXPECT_TRUE(app.p().ZumenData == before);
    }
    app.msg.clear();
    app.type(g, "Text1(2)", u("1,000"), Leave::Tab);
    app.refused("移動量 Ｘ座標(mm)");
    EXPECT_EQ(app.text(g, "Text1(2)"), u("15000.1"));
    app.type(g, "Text1(2)", u("15000"), Leave::Tab);
    EXPECT_EQ(app.msg.count(), 0u);
    app.msg.push(MsgAnswer::Yes);
    app.click(g, "Command1(0)");
    EXPECT_EQ(app.msg.count(), 1u);  // the question only
    EXPECT_FALSE(app.p().ZumenData == before);
}

// The calculator beside the attribute editor: a text that is no number is refused with the name
// the window gives its boxes, and the total keeps out what was refused; an empty box counts nothing.
TEST(SuutiBoxes, TheCalculatorRefusesTextsByItsOwnName) {
    App app("kzm/house.kzm");
    QWidget* z = wallEditor(app);
    ASSERT_TRUE(z);
    auto* keisan = app.find<QAbstractButton>(z, "Command6");
    ASSERT_TRUE(keisan);
    QTest::mouseClick(keisan, Qt::LeftButton);
    app.settle();
    QWidget* c = shownWindow("zokuseihensyu1");
    ASSERT_TRUE(c);
    app.msg.clear();
    app.type(c, "Text3(0)", u("12.5"), Leave::Tab);
    app.type(c, "Text3(1)", u("abc"), Leave::Tab);
    app.refused("計算(mm)");
    EXPECT_EQ(app.text(c, "Text3(1)"), QString());
    app.type(c, "Text3(3)", u("7"), Leave::Tab);
    EXPECT_EQ(app.msg.count(), 0u);
    EXPECT_EQ(app.text(c, "Text3(5)"), u("19.5"));
}
