// The survey tab in the main window, driven through its named widgets as the user drives it: the
// pages' commands, the wall specification editor's panels, the load and height panel, a round
// trip of every page through a saved data file, and screenshots of every page and panel.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "base/cp932.h"
#include "base/messages.h"
#include "model/project.h"
#include "settings/settings_store.h"
#include "survey/survey_session.h"
#include "ui/app/main_window.h"
#include "ui/app/secondary_windows.h"
#include "calc/kabe_siyo.h"
#include "ui/survey/survey_view.h"

#include "main_window_fixture.h"
#include "user_input.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

// The main window over settings, a per-user data folder and a work folder in a temporary folder;
// messages are scripted; saves go through this build's writer.
struct App : fixtures::MainWindowFixture {
    std::filesystem::path data = dataFolder();
    std::filesystem::path work = tmp.filePath("work").toStdString();
    std::optional<std::string> choice;

    explicit App(const QStringList& args = {}) {
        std::filesystem::create_directories(work);
        makeDataFolder();
        silenceStartUpNotices();
        MainWindowSetup s = setup(1024);
        s.chooseSaveFile = [this](const std::string&, const std::string&, const std::string&) { return choice; };
        open(s, args);
        msg.clear();
    }

    ControlTable& table() { return w->survey().table(); }
    template <class W = QWidget>
    W* widget(const char* name) const {
        return w->findChild<W*>(QString::fromUtf8(name));
    }
    template <class W = QWidget>
    W* widget(const std::string& name) const {
        return widget<W>(name.c_str());
    }

    void page(int i) {
        auto* tab = widget<QTabWidget>("SSTab1");
        tab->setCurrentIndex(i);
        QCoreApplication::processEvents();
        for (const auto& m : msg.shown())
            if (m.title == "エラー") ADD_FAILURE() << m.text;
    }
    void click(const std::string& name) {
        auto* b = widget<QAbstractButton>(name);
        ASSERT_TRUE(b) << name;
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(3, b->height() / 2));
    }
    // Types a text into a box as the user does, one key after another (Japanese included): the
    // old text selected and replaced.
    void type(const std::string& name, const QString& text) {
        QWidget* wdg = widget(name);
        ASSERT_TRUE(wdg) << name;
        ASSERT_TRUE(wdg->isVisible() && wdg->isEnabled()) << name;
        QWidget* target = wdg;
        if (auto* e = qobject_cast<QLineEdit*>(wdg)) {
            e->selectAll();
        } else if (auto* pe = qobject_cast<QPlainTextEdit*>(wdg)) {
            pe->selectAll();
        } else if (auto* cb = qobject_cast<QComboBox*>(wdg)) {
            target = cb->lineEdit();
            cb->lineEdit()->selectAll();
        } else {
            FAIL() << name << " takes no typing";
        }
        target->setFocus();
        fixtures::typeKeys(target, text);
    }
    QString text(const std::string& name) const {
        QWidget* wdg = widget(name);
        if (auto* l = qobject_cast<QLabel*>(wdg)) return l->text();
        if (auto* e = qobject_cast<QLineEdit*>(wdg)) return e->text();
        if (auto* b = qobject_cast<QAbstractButton*>(wdg)) return b->text();
        if (auto* cb = qobject_cast<QComboBox*>(wdg)) return cb->currentText();
        if (auto* pe = qobject_cast<QPlainTextEdit*>(wdg)) return pe->toPlainText();
        return {};
    }
    bool shown(const std::string& name) const {
        QWidget* wdg = widget(name);
        return wdg && wdg->isVisible();
    }
};

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

QString houseFile() { return QStringLiteral(KENMORA_TEST_DATA_DIR "/kzm/house.kzm"); }

// The lines of "kzmtool dump" of a data file.
QStringList dump(const std::filesystem::path& file) {
    QProcess tool;
    tool.start(QStringLiteral(KENMORA_KZMTOOL_PATH), {QStringLiteral("dump"), QString::fromStdString(file.string())});
    EXPECT_TRUE(tool.waitForFinished(30000));
    return QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'));
}
// The value of a slot in a dump ("H20", "B35500"), or a null string.
QString slot(const QStringList& lines, const QString& name) {
    for (const QString& l : lines) {
        const QStringList f = l.split(QLatin1Char('\t'));
        if (f.size() == 3 && f[0] == name) return f[2];
    }
    return {};
}

}  // namespace

TEST(SurveyPages, EveryPageOpensWithoutAnError) {
    App app;
    for (int i : {0, 1, 2, 3, 4, 6, 7, 0}) app.page(i);
    EXPECT_EQ(app.msg.count(), 0u);
}

// The scores of the four-division method shown right after a file is read and the breakdown page
// is opened by its tab: the page runs the score step itself, which must work on the wall lists of
// the house read (on lists not built yet it showed eKfl 0.000 for 0.646). The scores are those
// kzmtool calc gives for the file, on the page and back on the outline page.
TEST(SurveyPages, TheBreakdownPageOfAReadFileShowsTheHousesScores) {
    const QString file = QStringLiteral(KENMORA_TEST_DATA_DIR "/kzm/house_yonbun.kzm");
    std::map<std::string, QString> want;
    {
        QProcess tool;
        tool.start(QStringLiteral(KENMORA_KZMTOOL_PATH), {QStringLiteral("calc"), file});
        ASSERT_TRUE(tool.waitForFinished(60000));
        for (const QString& l : QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const auto eq = l.indexOf(QLatin1Char('='));
            if (l.startsWith(QStringLiteral("Label7(")) && eq > 0) want[l.left(eq).toStdString()] = l.mid(eq + 1);
        }
    }
    ASSERT_EQ(want["Label7(4)"], u("0.646")) << "the house is one whose eKfl shows the fault";
    App app({file});
    ASSERT_EQ(app.p().HituyoTairyokuHohoNO, hituyo::Yonbunkatu);
    auto* bar = app.w->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    ASSERT_TRUE(bar);
    QTest::mouseClick(bar->widgetForAction(app.w->action("btnGaiyo")), Qt::LeftButton);
    QCoreApplication::processEvents();
    auto* tabs = app.widget<QTabWidget>("SSTab1");
    ASSERT_TRUE(tabs && tabs->isVisible());
    auto tabClick = [&](int i) {
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
        QCoreApplication::processEvents();
        ASSERT_EQ(tabs->currentIndex(), i);
    };
    tabClick(7);
    for (const auto& [name, text] : want) {
        if (app.widget(name)) { EXPECT_EQ(app.text(name), text) << name << " on the breakdown page"; }
    }
    tabClick(0);
    for (const auto& [name, text] : want) {
        if (app.widget(name)) { EXPECT_EQ(app.text(name), text) << name << " back on the outline page"; }
    }
    EXPECT_EQ(app.text("Label7(4)"), u("0.646"));
}

// The outline page's dates, typed longer than their boxes (調査 and 報告 hold about seven
// characters): once a box is left by Tab it shows the start of its text, and a box the program
// fills (a read) shows it too; the text itself is kept whole.
TEST(SurveyPages, TextBoxesShowTheStartOfALongTextOnceLeft) {
    const QString date = u("令和8年12月16日");
    QTemporaryDir keep;
    const std::string file = keep.filePath(QStringLiteral("dates.kzm")).toStdString();
    {
        App app;
        app.w->activateWindow();
        (void)QTest::qWaitForWindowActive(app.w.get(), 2000);
        app.page(0);
        for (const char* name : {"Text2(9)", "Text2(12)", "Text2(13)"}) {
            SCOPED_TRACE(name);
            auto* e = app.widget<QLineEdit>(name);
            ASSERT_TRUE(e);
            ASSERT_GT(e->fontMetrics().horizontalAdvance(date), e->contentsRect().width()) << "wider than its box";
            app.type(name, date);
            EXPECT_EQ(e->cursorPosition(), date.size()) << "typing ends at the text's end";
            QTest::keyClick(e, Qt::Key_Tab);
            app.settle();
            EXPECT_FALSE(e->hasFocus());
            EXPECT_EQ(e->text(), date);
            EXPECT_EQ(e->cursorPosition(), 0) << "the box left shows the start of the date";
        }
        if (QGuiApplication::platformName() == "xcb") {
            // Under a real X server: the dates as the user sees them once left.
            QDir().mkpath(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/survey-pages"));
            EXPECT_TRUE(app.w->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/survey-pages/dates-left.png")));
        }
        // Saved, then opened again: the program's own filling shows the start as well.
        app.choice = file;
        QAction* save = app.w->action(u("m_file_save2"));
        ASSERT_TRUE(save && save->isEnabled());
        save->trigger();
        app.settle();
        ASSERT_TRUE(std::filesystem::exists(file));
    }
    App again({QString::fromStdString(file)});
    again.page(0);
    for (const char* name : {"Text2(9)", "Text2(12)"}) {
        auto* e = again.widget<QLineEdit>(name);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->text(), date) << name;
        EXPECT_EQ(e->cursorPosition(), 0) << name << " shows the start of the date read";
    }
}

// The lengths of page 2 give αw per storey and direction; its box fixes 0.10. Walls without
// openings longer than the building (15 m in 10 m) count as the whole length, 0.05 (the formula's
// least), without a word.
TEST(SurveyPages, OtherStrengthFactorFromTheLengths) {
    App app;
    app.page(2);
    app.click("Option8(51)");
    struct Step {
        const char* box;
        const char* text;
        const char* label;
        const char* shown;
    } steps[] = {{"Text4(0)", "10", "Label10(1)", "0.25"}, {"Text4(1)", "4", "Label10(1)", "0.17"},
                 {"Text4(1)", "3.3", "Label10(1)", "0.18"}, {"Text4(1)", "", "Label10(1)", "0.25"},
                 {"Text4(1)", "15", "Label10(1)", "0.05"}, {"Text4(0)", "", "Label10(1)", "0.1"},
                 {"Text4(10)", "7", "Label10(11)", "0.25"}, {"Text4(10)", "", "Label10(11)", "0.10"}};
    for (const Step& st : steps) {
        app.type(st.box, u(st.text));
        // The entry ended by Enter: 15 m in 10 m is taken then, without a word.
        if (std::string(st.text) == "15") {
            QTest::keyClick(app.widget(st.box), Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(app.text(st.box), u("15"));
            EXPECT_EQ(app.msg.count(), 0u) << (app.msg.count() ? app.msg.last().text : "");
        }
        EXPECT_EQ(app.text(st.label), u(st.shown)) << st.box << " " << st.text;
    }
    // The box fixes 0.10; unticked without a wall length the factor is emptied.
    app.type("Text4(0)", u("10"));
    app.type("Text4(1)", u(""));
    app.click("Check8(1)");
    EXPECT_EQ(app.text("Label10(1)"), u("0.10"));
    app.click("Check8(1)");
    EXPECT_EQ(app.text("Label10(1)"), u(""));
    // With the lengths of walls with openings the table is off.
    app.click("Option8(50)");
    EXPECT_FALSE(app.widget("Text4(0)")->isEnabled());
    EXPECT_EQ(app.text("Text4(0)"), u(""));
}

TEST(SurveyPages, TheModuleGivesTheDampersColumnSpacing) {
    App app;
    app.type("Text11", u("910"));
    app.type("Text11", u("1820"));
    EXPECT_EQ(app.text("Text3(3)"), u("0.910"));
    app.type("Text11", u(""));
    EXPECT_EQ(app.text("Text3(3)"), u("0.000"));
}

// The method and the construction choose the tabs: その他耐力 Qe and 劣化度の調査 with the general
// method (the first not with traditional construction), 精密 各部検討 and 特殊床倍率 with the precise.
TEST(SurveyPages, TheMethodSwitchShowsAndHidesTabs) {
    App app;
    auto* tab = app.widget<QTabWidget>("SSTab1");
    auto shown = [&] {
        std::vector<int> v;
        for (int i = 0; i < tab->count(); ++i)
            if (tab->isTabVisible(i)) v.push_back(i);
        return v;
    };
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3, 4, 6, 7}));
    app.click("Option8(3)");
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 4, 5, 6, 7, 8}));
    app.click("Option8(2)");
    app.click("Option8(5)");
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 3, 4, 6, 7}));
}

// Ticking boxes of the deterioration table gives the factor and its formula.
TEST(SurveyPages, DeteriorationBoxesGiveTheFactor) {
    App app;
    app.page(3);
    app.click("Option18(1)");  // 以上: the table from the (empty) report sheet
    EXPECT_EQ(app.text("Label5(4)"), u("1 - ( 0 /  )"));
    for (int b = 9; b <= 21; ++b) app.click("Check2(" + std::to_string(b) + ")");
    EXPECT_EQ(app.text("Label5(60)"), u("24"));
    app.click("Check2(25)");  // 外壁仕上げ, 4 points
    EXPECT_EQ(app.text("Label5(4)"), u("1 - ( 4 / 24 )"));
    EXPECT_EQ(app.text("Label5(5)"), u("0.83"));

    app.click("Option18(0)");  // 未満
    for (int b = 0; b <= 8; ++b) app.click("Check2(" + std::to_string(b) + ")");
    EXPECT_EQ(app.text("Label5(59)"), u("20"));
    EXPECT_FALSE(app.shown("Check2(35)"));
    EXPECT_TRUE(app.shown("Line1(34)"));
    for (int b : {22, 23, 24, 25, 26}) app.click("Check2(" + std::to_string(b) + ")");
    // A deterioration found brings in the conditional rows.
    EXPECT_TRUE(app.shown("Check2(35)"));
    EXPECT_FALSE(app.shown("Line1(34)"));
    EXPECT_EQ(app.text("Label5(4)"), u("1 - ( 12 / 20 ) = 0.40"));
    EXPECT_EQ(app.text("Label5(5)"), u("0.70"));
    EXPECT_NEAR(app.p().RekkadoDK, 0.7, 1e-12);  // applied by the recalculation
}

// Z 0.8 on a small house: the required-strength table shows it and the scores follow.
TEST(SurveyPages, TheRegionCoefficientChangesTheScores) {
    App app({houseFile()});
    ASSERT_EQ(app.p().DataFileMei, "house.kzm");
    app.click("Command5(0)");
    EXPECT_EQ(app.msg.last().text, "再計算を終了しました。");
    EXPECT_EQ(app.msg.last().title, "耐震診断再計算");
    const QString score = app.text("Label7(7)");
    ASSERT_EQ(score, u("0.75"));
    app.click("Option19(2)");
    EXPECT_EQ(app.text("Label8(18)"), u("0.8"));
    EXPECT_DOUBLE_EQ(app.p().TiikiKeisu, 0.8);
    EXPECT_GT(app.text("Label7(7)").toDouble(), score.toDouble());
    EXPECT_NE(app.text("Label7(15)"), u("1.23"));
}

// The furring-strip correction of the correction panel.
TEST(SurveyPages, FurringCorrectionOfAFacing) {
    App app;
    app.click("Option8(3)");
    app.page(1);
    app.click("Command7(25)");
    app.type("Text7(51)", u("2.4"));
    app.type("Text7(55)", u("1000"));
    app.click("Command7(59)");
    EXPECT_TRUE(app.shown("Frame10(3)"));
    EXPECT_EQ(app.text("Label3(290)"), u("2.28"));
    EXPECT_EQ(app.text("Label3(291)"), u("444"));
    EXPECT_EQ(app.text("Label3(292)"), u("1.50"));
    EXPECT_EQ(app.text("Label3(293)"), u("333"));
    EXPECT_EQ(app.widget("Picture2(11)")->width(), qRound(12035 / 15.0));
    app.type("Text7(48)", u("構造用合板"));
    app.click("Command7(57)");
    app.click("Command7(57)");
    EXPECT_EQ(app.text("Text7(48)"), u("構造用合板（胴縁）"));
    EXPECT_EQ(app.text("Text7(51)"), u("2.28"));
    EXPECT_EQ(app.text("Text7(55)"), u("444"));
    app.click("Command7(46)");
    EXPECT_FALSE(app.shown("Picture2(11)"));
}

// The furring correction's stiffness is the exact one: 1 / (1/4320 + 0.00125) is 675 and
// 1 / (1/2625 + 0.002) is 420 (both just below in binary; they showed 674 and 419).
TEST(SurveyPages, FurringStiffnessTakesTheExactWholeNumber) {
    App app;
    app.click("Option8(3)");
    app.page(1);
    app.click("Command7(25)");
    app.type("Text7(55)", u("4320"));
    app.type("Text7(57)", u("2625"));
    app.click("Command7(59)");
    EXPECT_EQ(app.text("Label3(291)"), u("675"));
    EXPECT_EQ(app.text("Label3(297)"), u("420"));
    app.click("Command7(46)");
}

// Range copy ⑪..⑳ onto Ｐ copies ⑪..⑮ onto Ｐ..Ｔ and stops.
TEST(SurveyPages, RangeCopyOntoPStopsAtT) {
    App app;
    for (int r = 10; r < 20; ++r) {
        app.p().KabeSiyoData(0, r) = Cell::str("R" + std::to_string(r));
        app.p().KabeSiyoData(6, r) = Cell::dbl(1 + r);
    }
    app.w->survey().refresh();
    app.page(1);
    EXPECT_FALSE(app.widget("Command8(41)")->isEnabled());  // only from the half Ａ..Ｔ
    app.click("Command8(40)");
    app.click("Command8(41)");
    EXPECT_TRUE(app.shown("Frame5(7)"));
    app.click("Option2(81)");   // ⑪ as the first source
    app.click("Option2(112)");
    app.click("Option2(90)");   // ⑳ as the last
    app.click("Option2(113)");
    app.click("Option2(106)");  // Ｐ as the first target
    EXPECT_EQ(app.text("Label3(61)"), u("11"));
    EXPECT_EQ(app.text("Label3(62)"), u("20"));
    EXPECT_EQ(app.text("Label3(63)"), u("P"));
    EXPECT_EQ(app.text("Label3(64)"), u("36"));
    app.msg.push(MsgAnswer::Yes);
    app.click("Command7(55)");
    EXPECT_EQ(app.msg.last().text, "複写します。\r\n\r\nよろしいですか？");
    for (int k = 0; k < 5; ++k) EXPECT_EQ(app.p().KabeSiyoData(0, 35 + k).text(), "R" + std::to_string(10 + k));
    EXPECT_EQ(app.p().KabeSiyoData(0, 34).text(), "");
    EXPECT_TRUE(app.p().HenkoAri);
    EXPECT_FALSE(app.shown("Picture2(17)"));
}

// The snow surcharge of the load panel's sub-panel.
TEST(SurveyPages, SnowSurchargeCases) {
    App app;
    app.click("Option8(3)");
    app.click("Option19(4)");
    app.click("Option13(1)");
    struct Case {
        const char* depth;
        const char* weight;
        const char* pitch;
        const char* eaves;
        const char* surcharge;
    } cases[] = {{"1.0", "3", "4.5", "0.6", "1.22"},   {"1.0", "3", "4.5", "0.45", "1.13"},
                 {"1.0", "3", "4.5", "0.46", "1.22"},  {"1.0", "2", "4.5", "0.6", "0.81"},
                 {"2.0", "3", "17.3", "1.0", "0.08"}};
    QString depth;
    for (const Case& c : cases) {
        if (depth != u(c.depth)) {
            if (!depth.isEmpty()) {
                app.click("Command5(22)");
                app.click("Command5(13)");
            }
            depth = u(c.depth);
            app.type("Text6", depth);
            app.click("Command5(3)");
            app.click("Command5(20)");
            EXPECT_TRUE(app.shown("Picture2(20)"));
            EXPECT_FALSE(app.widget("Picture2(6)")->isEnabled());
            EXPECT_EQ(app.text("Label3(277)"), u("最深積雪量 = ") + depth + u(" m"));
        }
        app.type("Text7(70)", u(c.weight));
        app.type("Text7(71)", u(c.pitch));
        app.type("Text7(73)", u(c.eaves));
        app.type("Text7(74)", u("0.35"));
        app.click("Command5(21)");
        EXPECT_EQ(app.text("Text7(72)"), u(c.surcharge)) << c.pitch << " " << c.eaves;
    }
    // A unit weight below 2 is raised to "2.00" by 計　算 and computed with it, a pitch steeper
    // than 17.3 寸 gives "0": both taken as their box is left, without a word.
    app.msg.clear();
    app.type("Text7(70)", u("2"));
    app.click("Command5(21)");
    const QString withTwo = app.text("Text7(72)");
    app.type("Text7(70)", u("1.5"));
    app.click("Command5(21)");
    EXPECT_EQ(app.msg.count(), 0u);
    EXPECT_EQ(app.text("Text7(70)"), u("2.00"));
    EXPECT_EQ(app.text("Text7(72)"), withTwo);
    app.type("Text7(71)", u("17.4"));
    app.click("Command5(21)");
    EXPECT_EQ(app.msg.count(), 0u);
    EXPECT_EQ(app.text("Text7(72)"), u("0"));
    EXPECT_DOUBLE_EQ(app.p().KajuNyuryoku3, 1.73);
    app.type("Text7(70)", u("3"));
    app.type("Text7(71)", u("17.3"));
    app.click("Command5(21)");
    EXPECT_EQ(app.text("Text7(72)"), u("0.08"));
    app.click("Command5(22)");
    EXPECT_EQ(app.text("Text7(59)"), u("0.08"));
    EXPECT_DOUBLE_EQ(app.p().KajuNyuryoku1, 0.08);
    EXPECT_FALSE(app.shown("Picture2(20)"));
}

// A flat roof, deepest snow 1.0 m, unit weight 2.00, reduction 0.35, eaves 0.6 m (k = 1.3):
// 100 × 1.0 × 2.00 × 0.35 × 1.3 is 91 exactly (90.99999999999999 in binary), so the surcharge is
// 0.91, shown and taken into the project (it was 0.90).
TEST(SurveyPages, SnowSurchargeOfAFlatRoofIsTheExactOne) {
    App app;
    app.click("Option8(3)");
    app.click("Option19(4)");
    app.click("Option13(1)");
    app.type("Text6", u("1.0"));
    app.click("Command5(3)");
    app.click("Command5(20)");
    app.type("Text7(70)", u("2.00"));
    app.type("Text7(71)", u("0"));
    app.type("Text7(73)", u("0.6"));
    app.type("Text7(74)", u("0.35"));
    app.click("Command5(21)");
    EXPECT_EQ(app.text("Text7(72)"), u("0.91"));
    app.click("Command5(22)");
    EXPECT_EQ(app.text("Text7(59)"), u("0.91"));
    EXPECT_DOUBLE_EQ(app.p().KajuNyuryoku1, 0.91);
}

// ---- the panels, the list editors and the shipped data ----

// The correction panel shows rounded values; a box left as the opening filled it stores the
// row's own value, not the rounded one (0.83 stayed 0.83, not 0.8; 1.125 not 1.13).
TEST(SurveyPages, CorrectionPanelStoresTheRowsOwnValues) {
    App app;
    app.click("Option8(3)");
    app.click("Option8(27)");
    using namespace siyo;
    CellTable& t = app.p().KabeSiyoData;
    t(SiyoGaihekiYoso, 0) = Cell::str("構造用合板");
    t(SiyoJikugumiYoso, 0) = Cell::str("30*90 片 筋かい");
    t(SiyoGaihekiTairyoku, 0) = Cell::dbl(1.125);
    t(SiyoJikugumiTairyoku, 0) = Cell::dbl(2.4);
    t(SiyoTeigenRitu, 0) = Cell::dbl(0.83);
    t(SiyoGaihekiGosei, 0) = Cell::dbl(800);
    t(SiyoJikugumiGosei, 0) = Cell::dbl(600);
    t(SiyoKabeBairitu, 0) = Cell::dbl(1.125);
    t(SiyoNchiSujikaiNO, 0) = Cell::integer(1);
    app.w->survey().refresh();
    app.page(1);
    app.click("Command7(25)");
    EXPECT_EQ(app.text("Text7(51)"), u("1.13"));
    EXPECT_EQ(app.text("Text7(54)"), u("0.8"));
    EXPECT_EQ(app.text("Text7(58)"), u("1.13"));
    app.type("Text7(52)", u("2.5"));  // a box the user changed stores what was typed
    app.click("Command7(45)");
    EXPECT_DOUBLE_EQ(siyoNum(t, SiyoGaihekiTairyoku, 0), 1.125);
    EXPECT_DOUBLE_EQ(siyoNum(t, SiyoTeigenRitu, 0), 0.83);
    EXPECT_DOUBLE_EQ(siyoNum(t, SiyoKabeBairitu, 0), 1.125);
    EXPECT_DOUBLE_EQ(siyoNum(t, SiyoJikugumiTairyoku, 0), 2.5);
    EXPECT_EQ(t.toInt(SiyoNchiSujikaiNO, 0), 1);
    // The totals follow from the stored values, the brace part truncated first:
    // T2(1.125 + T2(2.5 × 0.83)) and Fix(800 + Fix(600 × 0.83 + 0.01)).
    EXPECT_DOUBLE_EQ(siyoNum(t, SiyoKijunTairyoku, 0), 3.19);
    EXPECT_DOUBLE_EQ(siyoNum(t, SiyoKijunGosei, 0), 1298);
}

// A refused 設定 of the load panel changes nothing: the building type is taken over only once
// every check has passed.
TEST(SurveyPages, ARefusedLoadPanelChangesNothing) {
    App app;
    app.click("Option8(3)");
    app.click("Option19(4)");
    app.click("Option4(1)");
    app.click("Command5(3)");
    EXPECT_FALSE(app.widget("SSTab1")->isEnabled());
    EXPECT_FALSE(app.w->action("m_file")->isEnabled());
    app.click("Command5(6)");  // heavy building preset
    EXPECT_EQ(app.text("Label3(71)"), u("重い建物"));
    app.msg.clear();
    app.click("Command5(4)");
    ASSERT_EQ(app.msg.count(), 1u);
    EXPECT_EQ(app.msg.last().text, "階高が入力されていません。");
    EXPECT_EQ(app.p().KajuTatemonoSyurui, 0);
    EXPECT_EQ(app.text("Label3(77)"), u(""));
    EXPECT_TRUE(app.shown("Picture2(6)"));
    app.type("Text7(3)", u("2.8"));
    app.click("Command5(4)");
    EXPECT_EQ(app.p().KajuTatemonoSyurui, 1);
    EXPECT_EQ(app.text("Label3(77)"), u("重い建物"));
    EXPECT_EQ(app.p().YukaKajuData[6].text(), app.text("Text7(6)").toStdString());
    EXPECT_FALSE(app.shown("Picture2(6)"));
    // Leaving the panel: the tab and the file menu come back, 編　集, 表　示 and 表 示 ２ stay
    // disabled, 読込履歴 only with a history.
    EXPECT_TRUE(app.widget("SSTab1")->isEnabled());
    EXPECT_TRUE(app.w->action("m_file")->isEnabled());
    for (const char* m : {"m_hensyu", "m_hyoji", "m_hyoji2", "m_yomikomi"})
        EXPECT_FALSE(app.w->action(QString::fromUtf8(m))->isEnabled()) << m;
}

// The load panel of a saved project, opened again from the file as the user opens it, shows the
// sums beside the load table (roof, walls, floor plus live load, balcony, attic storage) as they
// were before the save. (A load of 0 leaves its box as it stands when the panel opens, so the
// preset's zero balcony and attic loads are not among them.)
TEST(SurveyPages, TheLoadPanelOfAReadFileShowsItsSums) {
    const char* const sums[] = {"Label3(152)", "Label3(153)", "Label3(154)", "Label3(155)",
                                "Label3(156)", "Label3(157)", "Label3(187)", "Label3(190)"};
    std::map<std::string, QString> before;
    App app;
    const std::string file = (app.work / "loads.kzm").string();
    {
        app.click("Option8(3)");
        app.click("Option19(4)");
        app.click("Option4(1)");
        app.click("Option5(1)");
        app.click("Command5(3)");
        app.click("Command5(6)");  // heavy building, both storeys
        app.type("Text7(3)", u("2.8"));
        app.type("Text7(4)", u("2.7"));
        app.type("Text7(22)", u("0.60"));  // balcony of storey 1
        app.type("Text7(25)", u("0.50"));  // attic storage of storey 2
        app.click("Command5(4)");
        ASSERT_FALSE(app.shown("Picture2(6)")) << (app.msg.count() ? app.msg.last().text : "");
        app.click("Command5(3)");
        for (const char* s : sums) {
            before[s] = app.text(s);
            EXPECT_FALSE(before[s].isEmpty()) << s;
        }
        app.click("Command5(13)");
        app.choice = file;
        app.w->commands().NamaeWoTuketeHozon();
        ASSERT_TRUE(std::filesystem::exists(file));
    }
    App again({QString::fromStdString(file)});
    ASSERT_EQ(again.p().KaisuNO, 1);
    again.click("Command5(3)");
    for (const char* s : sums) EXPECT_EQ(again.text(s), before[s]) << s;
    for (const char* box : {"Text7(22)", "Text7(25)"}) EXPECT_EQ(again.text(box), app.text(box)) << box;
    // Opening the panel alone is no change of the project.
    EXPECT_FALSE(again.p().HenkoAri);
    again.click("Command5(13)");
}

// The list editor keeps the file's lines: a line with a comma, quotes and leading blanks is saved
// as it was read, into the user's copy.
TEST(SurveyPages, TheListEditorKeepsTheFilesLines) {
    App app;
    const std::string lines = "  構造用合板;5.2\r\nA;1,B;2\r\n\"木ずり,胴縁\";0.5\r\n";
    const auto path = app.data / std::filesystem::path(u8"新外壁要素在来２.txt");
    std::ofstream(path, std::ios::binary) << cp932::fromUtf8(lines);
    app.page(1);
    app.click("Command7(0)");
    app.click("Command7(49)");
    EXPECT_EQ(app.text("Text1(13)"), QString::fromStdString(lines).replace(u("\r\n"), u("\n")).chopped(1));
    app.msg.push(MsgAnswer::Yes);
    app.click("Command7(47)");
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(cp932::toUtf8(std::string(std::istreambuf_iterator<char>(in), {})), lines);
    app.click("Command7(11)");
}

// A new user's wall page offers the shipped elements: the frame box from the page, the outer and
// inner boxes when the element panel opens, the list editor shows the file; no message on the way.
// A brace picked from the list and stored gives its row.
TEST(SurveyPages, TheShippedElementListsFillTheBoxes) {
    App app;
    app.page(1);
    auto* frame = app.widget<QComboBox>("Combo1(1)");
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->count(), 21);
    EXPECT_EQ(frame->itemText(0), u("壁仕様不明;2.0"));
    EXPECT_EQ(frame->itemText(20), u("筋かい 90*90 タスキ (釘);5.8"));
    app.click("Command7(0)");
    for (const char* box : {"Combo1(0)", "Combo1(2)"}) {
        auto* c = app.widget<QComboBox>(box);
        ASSERT_EQ(c->count(), 9) << box;
        EXPECT_EQ(c->itemText(0), u("構造用合板 (耐力壁仕様);5.2")) << box;
        EXPECT_EQ(c->itemText(4), u("石膏ﾎﾞｰﾄﾞ;1.1")) << box;
    }
    app.click("Command7(50)");
    EXPECT_EQ(app.text("Label3(32)"), u("新軸組要素在来２.txt"));
    const QStringList lines = app.text("Text1(13)").split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[9], u("筋かい 30*90 片 (金物);2.4"));
    app.click("Command7(48)");
    // Chosen from the list as the user chooses it: 筋かい 30*90 タスキ (金物);4.8.
    frame->setCurrentIndex(11);
    Q_EMIT frame->activated(11);
    app.click("Command7(10)");
    EXPECT_EQ(app.msg.count(), 0u);
    const CellTable& t = app.p().KabeSiyoData;
    EXPECT_EQ(t(siyo::SiyoJikugumiYoso, 0).text(), "筋かい 30*90 タスキ (金物)");
    EXPECT_DOUBLE_EQ(siyoNum(t, siyo::SiyoKijunTairyoku, 0), 4.8);
    EXPECT_DOUBLE_EQ(siyoNum(t, siyo::SiyoKabeBairitu, 0), 3);
    EXPECT_EQ(t.toInt(siyo::SiyoNchiSujikaiNO, 0), 3);

    // The precise method's frame list: the earthen walls with their stiffness.
    app.page(0);
    app.click("Option8(3)");
    app.page(1);
    ASSERT_EQ(frame->count(), 4);
    EXPECT_EQ(frame->itemText(3), u("土塗壁90≦t (9cm以上);3.9;750"));
    for (const auto& m : app.msg.shown()) EXPECT_NE(m.title, "読込不能") << m.text;
}

// An entry of the user's own list beyond what an element may be, chosen as the user chooses it:
// 設　　定 says so in the box's words and the panel stays open, the row as it was; an entry beyond
// the method's cap of a row's total is stored as the entry gives it, the total capped; a fair
// entry then stores.
TEST(SurveyPages, AListEntryBeyondTheBoxIsRefusedAtSettei) {
    App app;
    const auto path = app.data / std::filesystem::path(u8"新外壁要素在来２.txt");
    std::ofstream(path, std::ios::binary) << cp932::fromUtf8("重い壁;42.5\r\n構造用合板;5.2\r\n強い壁;14.5\r\n");
    app.page(1);
    app.click("Command7(0)");
    auto* outer = app.widget<QComboBox>("Combo1(0)");
    ASSERT_TRUE(outer);
    ASSERT_EQ(outer->count(), 3);
    const CellTable before = app.p().KabeSiyoData;
    outer->setCurrentIndex(0);
    Q_EMIT outer->activated(0);
    app.msg.clear();
    app.click("Command7(10)");
    ASSERT_EQ(app.msg.count(), 1u);
    EXPECT_EQ(app.msg.last().title, "入力不適");
    EXPECT_EQ(app.msg.last().text,
              "「外壁要素の基準耐力」に入力された「42.5」は、入力できる範囲にありません。\r\n\r\n"
              "0 kN/m 以上 42 kN/m 以下の数値を入力してください。");
    EXPECT_TRUE(app.widget<QWidget>("Picture2(3)")->isVisible());
    EXPECT_TRUE(app.p().KabeSiyoData == before);
    QDir().mkpath(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/survey-pages"));
    EXPECT_TRUE(app.w->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/survey-pages/element-entry-refused.png")));
    outer->setCurrentIndex(1);
    Q_EMIT outer->activated(1);
    app.click("Command7(10)");
    EXPECT_FALSE(app.widget<QWidget>("Picture2(3)")->isVisible());
    EXPECT_DOUBLE_EQ(siyoNum(app.p().KabeSiyoData, siyo::SiyoGaihekiTairyoku, 0), 5.2);
    // 14.5 kN/m with the general method: the element as the entry gives it, the total at 10.
    app.msg.clear();
    app.click("Command7(1)");
    outer->setCurrentIndex(2);
    Q_EMIT outer->activated(2);
    app.click("Command7(10)");
    EXPECT_EQ(app.msg.count(), 0u);
    EXPECT_FALSE(app.widget<QWidget>("Picture2(3)")->isVisible());
    EXPECT_DOUBLE_EQ(siyoNum(app.p().KabeSiyoData, siyo::SiyoGaihekiTairyoku, 1), 14.5);
    EXPECT_DOUBLE_EQ(siyoNum(app.p().KabeSiyoData, siyo::SiyoKijunTairyoku, 1), 10);
}

// The three building-type buttons fill every storey's loads from the shipped presets file, and the
// panel opens without the missing-file message.
TEST(SurveyPages, ThePresetButtonsFillTheLoadPanelFromTheShippedFile) {
    App app;
    app.click("Option8(3)");   // the precise method offers the building-code method,
    app.click("Option19(4)");  // whose loads the panel holds
    app.click("Option5(1)");   // two storeys: both storeys' boxes are filled
    app.msg.clear();
    app.click("Command5(3)");
    EXPECT_EQ(app.msg.count(), 0u) << (app.msg.count() ? app.msg.last().text : "");
    struct Case {
        const char* button;
        const char* word;
        const char* loads[7];  // roof, outer wall, inner wall, floor, live load, balcony, attic
    };
    const Case cases[] = {
        {"Command5(5)", "軽い建物", {"0.95", "0.75", "0.20", "0.60", "0.60", "0.00", "0.00"}},
        {"Command5(6)", "重い建物", {"1.30", "1.20", "0.20", "0.60", "0.60", "0.00", "0.00"}},
        {"Command5(7)", "非常重建物", {"2.40", "1.20", "0.45", "0.60", "0.60", "0.00", "0.00"}},
    };
    for (const Case& c : cases) {
        app.click(c.button);
        EXPECT_EQ(app.text("Label3(71)"), u(c.word));
        for (int s = 1; s <= 2; ++s) {
            const int boxes[7] = {5 * s + 1, 5 * s + 2, 5 * s + 3, 5 * s + 4, 5 * s + 5, 2 * s + 20, 2 * s + 21};
            for (int k = 0; k < 7; ++k)
                EXPECT_EQ(app.text("Text7(" + std::to_string(boxes[k]) + ")"), u(c.loads[k]))
                    << c.word << " storey " << s << " item " << k;
        }
    }
    app.click("Command5(13)");
}

// The Edit menu's 室名リストの修正 opens the shipped room names for a user without a list. The Edit
// menu is the plan's: the user goes there first.
TEST(SurveyPages, TheRoomNameEditorOpensTheShippedList) {
    App app;
    app.w->action("btn1F")->trigger();
    app.msg.clear();
    ASSERT_TRUE(app.w->menuTable().reachable("m_hensyu_Edhita"));
    app.w->action("m_hensyu_Edhita")->trigger();
    EXPECT_EQ(app.msg.count(), 0u) << (app.msg.count() ? app.msg.last().text : "");
    ASSERT_TRUE(app.shown("Picture2(12)"));
    EXPECT_EQ(app.text("Label3(32)"), u("室名一覧.DAT"));
    const QStringList names = app.text("Text1(13)").split(QLatin1Char('\n'));
    ASSERT_EQ(names.size(), 25);
    EXPECT_EQ(names.front(), u("居間"));
    EXPECT_EQ(names.back(), u("車庫"));
    app.click("Command7(48)");
    EXPECT_FALSE(app.shown("Picture2(12)"));
}

// Only with a real X server: the shipped data where the user meets it, written to
// shipped-data/*.png in the test output folder — the element panel of the wall page with its frame
// and its outer list dropped down, the load panel after a preset.
TEST(SurveyPagesOnX11, ScreenshotsOfTheShippedData) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";
    App app;
    const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/shipped-data");
    QDir().mkpath(dir);
    // The screen under the window, so that an open drop-down list is in the picture.
    auto shoot = [&](const QString& name) {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(50);
        }
        const QRect r = app.w->frameGeometry();
        EXPECT_TRUE(app.w->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).save(dir + "/" + name + ".png"))
            << name.toStdString();
    };
    app.w->move(0, 0);
    app.page(1);
    app.click("Command7(0)");
    for (const auto& [box, name] : {std::pair{"Combo1(1)", "element-panel-frame-list"},
                                     std::pair{"Combo1(0)", "element-panel-outer-list"}}) {
        auto* c = app.widget<QComboBox>(box);
        c->showPopup();
        shoot(QString::fromUtf8(name));
        c->hidePopup();
    }
    app.click("Command7(11)");
    app.page(0);
    app.click("Option8(3)");
    app.click("Option19(4)");
    app.click("Option5(1)");
    app.click("Command5(3)");
    app.click("Command5(6)");
    shoot("load-panel-heavy-preset");
    app.click("Command5(13)");
}

// Values entered on every page reach their slots of the data file: the pages of the general
// method in one file, those of the precise method in a second.
// The survey's window buttons open the results side's windows where this build has them and say
// so where it does not; the deterioration page's check compares with the report sheet's checklist.
TEST(SurveyPages, WindowButtonsOpenTheirWindowsOrSaySo) {
    struct Case {
        int page;
        const char* button;
        std::optional<SecondaryWindow> opens;
        const char* title;    // of the window opened
        const char* message;  // shown, if any
    };
    const Case cases[] = {
        {0, "Command5(17)", SecondaryWindow::KTmessege, nullptr, nullptr},
        {0, "Command5(2)", SecondaryWindow::KTmessege, nullptr, nullptr},
        {0, "Command5(15)", SecondaryWindow::KTmessege, nullptr, nullptr},
        {6, "Command10(2)", SecondaryWindow::Sankozu, "耐震診断報告書作成", nullptr},
        // A fresh install has no register yet.
        {6, "Command4", SecondaryWindow::Sekeisya, "設計者", "設計者ＤＡＴＡ sekkei.dat が見つかりません。"},
        {3, "RokyudoKensyo", std::nullopt, nullptr, "報告書「伝統構法・老朽度」内「老朽度」には、\r\n何も書かれていません。"},
    };
    App app;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        app.page(c.page);
        app.msg.clear();
        app.click(c.button);
        if (c.message) {
            ASSERT_EQ(app.msg.count(), 1u);
            EXPECT_EQ(app.msg.last().text.rfind(c.message, 0), 0u) << app.msg.last().text;
        } else {
            EXPECT_EQ(app.msg.count(), 0u);
        }
        QWidget* front = app.w->secondaryWindows().frontWindow();
        if (!c.opens) {
            EXPECT_FALSE(front);
            continue;
        }
        ASSERT_TRUE(app.w->secondaryWindows().isOpen(*c.opens));
        ASSERT_TRUE(front);
        if (c.title) { EXPECT_EQ(front->windowTitle(), u(c.title)); }
        front->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(app.w->locked());
    }
}

TEST(SurveyPages, EveryPageRoundTripsThroughTheDataFile) {
    struct Expect {
        const char* slot;
        const char* value;
    };
    auto check = [](App& app, const char* file, std::initializer_list<Expect> expects) -> QStringList {
        app.choice = (app.work / file).string();
        app.w->commands().NamaeWoTuketeHozon();
        if (!std::filesystem::exists(app.work / file)) {
            ADD_FAILURE() << file << " not written";
            return {};
        }
        const QStringList d = dump(app.work / file);
        for (const Expect& e : expects) EXPECT_EQ(slot(d, u(e.slot)), u(e.value)) << e.slot;
        return d;
    };

    App app({houseFile()});
    app.page(0);
    app.type("Text2(0)", u("テスト邸"));
    app.type("Text2(8)", u("東京都千代田区"));
    app.click("Option5(1)");
    app.click("Option19(2)");
    app.click("Option4(1)");
    app.click("Option6(2)");
    app.click("Check3(0)");
    app.type("Text8", u("1.3"));
    app.click("Option13(1)");
    app.type("Text6", u("1.5"));
    app.page(1);
    app.click("Check1(1)");
    app.click("Check3(3)");
    app.type("Text3(0)", u("ダンパーA"));
    app.type("Text3(1)", u("5.5"));
    app.page(2);
    app.click("Option8(51)");
    app.type("Text4(0)", u("10"));
    app.type("Text4(1)", u("4"));
    app.click("Check8(11)");
    app.page(3);
    app.click("Option18(0)");
    app.click("Check2(0)");
    app.page(4);
    app.click("Option12(1)");
    app.click("Option12(13)");
    app.type("Text1(0)", u("地盤の所見"));
    app.page(6);
    app.type("Text2(4)", u("診断　太郎"));
    app.click("Option11(2)");
    app.page(7);
    ASSERT_TRUE(app.widget("VScroll2(20)")->isEnabled());
    qobject_cast<QScrollBar*>(app.widget("VScroll2(20)"))->setValue(2);
    EXPECT_TRUE(app.p().UtiwakeMensekiChk);
    const QStringList d = check(app, "general.kzm",
                               {{"H20", "テスト邸"},   {"H28", "東京都千代田区"}, {"H24", "診断　太郎"}, {"H101", "1"},
                                {"H104", "0.8"},      {"H100", "1"},             {"H102", "2"},          {"H103", "1.3"},
                                {"H105", "2"},        {"H106", "1.5"},           {"H215", "1"},          {"H216", "ダンパーA"},
                                {"H217", "5.5"},      {"B35500", "False"},       {"B35510", "10"},       {"B35511", "4"},
                                {"B35533", "1"},      {"B35504", "0.1"},         {"H560", "True"},       {"H500", "1"},
                                {"H611", "True"},     {"H623", "True"},          {"H600", "地盤の所見"}, {"H210", "3"},
                                {"B35590", "True"},   {"B35591", "1"}});
    EXPECT_NEAR(slot(d, u("B35600")).toDouble(), app.p().YukaMenseki[1] - 0.02, 1e-9);

    app.page(0);
    app.click("Option8(3)");
    app.page(5);
    app.click("Check6(0)");
    app.click("Check6(6)");
    app.click("Option14(4)");
    app.type("Text1(4)", u("所見なし"));
    app.page(8);
    app.type("Text2(20)", u("特殊床A"));
    app.type("Text2(21)", u("2.5"));
    check(app, "precise.kzm",
          {{"H110", "2"}, {"H900", "1"}, {"H906", "1"}, {"H934", "True"}, {"H950", "所見なし"}, {"B35800", "特殊床A"},
           {"B35801", "2.5"}});
    // The apply step rewrote the multiplier's box in two decimals.
    EXPECT_EQ(app.text("Text2(21)"), u("2.50"));
}

// Only with a real X server (xvfb-run with QT_QPA_PLATFORM=xcb): the main window at its default
// size on every survey page (both halves of the wall page) and with every panel open, written to
// survey-*.png in the test output folder.
TEST(SurveyPagesOnX11, ScreenshotsOfEveryPageAndPanel) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";
    App app;
    const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    auto shoot = [&](const QString& name) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(app.w->grab().save(dir + "/survey-" + name + ".png")) << name.toStdString();
    };
    ASSERT_EQ(app.w->size(), QSize(867, 707));
    static const char* const names[9] = {"0-gaiyo", "1-kabe", "2-sonota", "3-rekka", "4-jiban",
                                         "5-seimitu", "6-hokoku", "7-utiwake", "8-tokusyu"};
    for (int i : {0, 1, 2, 3, 4, 6, 7}) {
        app.page(i);
        shoot(names[i]);
    }
    app.page(6);
    app.click("Option11(3)");
    shoot("6-hokoku-quillmere");
    app.click("Option11(0)");
    app.page(1);
    app.click("Command8(40)");
    shoot("1-kabe-AT");
    app.click("Command8(40)");
    app.click("Check1(1)");
    shoot("1-kabe-seisin");
    app.click("Check1(1)");
    app.page(0);
    app.click("Option8(3)");  // precise method: tabs 5 and 8
    for (int i : {5, 8, 4}) {
        app.page(i);
        shoot(QString::fromUtf8(names[i]) + (i == 4 ? "-seimitu" : ""));
    }
    app.page(0);
    shoot("0-gaiyo-seimitu");

    // The panels.
    app.page(1);
    app.click("Command7(0)");
    shoot("panel-yoso");
    app.click("Command7(50)");
    shoot("panel-list");
    app.click("Command7(48)");
    app.click("Command7(11)");
    app.click("Command7(25)");
    shoot("panel-teisei");
    app.click("Command7(59)");
    shoot("panel-teisei-dobuti");
    app.click("Command7(46)");
    app.click("Command6(3)");
    shoot("panel-fukusya");
    app.click("Command7(56)");
    app.click("Command8(40)");
    app.click("Command8(41)");
    shoot("panel-fukusya-hanni");
    app.click("Command7(56)");
    app.page(0);
    app.click("Option19(4)");
    app.click("Option13(1)");
    app.click("Command5(3)");
    shoot("panel-kaju");
    app.click("Command5(20)");
    shoot("panel-sekisetu");
    app.click("Command5(22)");
    app.click("Command5(13)");
    EXPECT_FALSE(app.shown("Picture2(6)"));
}
