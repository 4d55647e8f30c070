// One floor area and one set of numbers: the printed report, the outline page after 印刷 and
// kzmtool calc of the saved project give the same floor area, required strength and scores, for
// every method, after the user's edits of the floors with the floor-area breakdown switched on,
// whether or not 評点再計算 was pressed before 印刷. The report is printed through the print
// dialog onto a recording printer and read back page by page.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/messages.h"
#include "base/vb.h"
#include "calc/saikeisan.h"
#include "calc/survey_env.h"
#include "files/data_file.h"
#include "model/project.h"
#include "print/printer_backend.h"
#include "survey/hanei.h"
#include "ui/app/main_window.h"
#include "ui/print/insatu_window.h"

#include "click_where_seen.h"
#include "main_window_fixture.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// kzmtool's standard output, and its exit status in code.
QString kzmtool(const QStringList& args, int* code) {
    QProcess p;
    p.start(QStringLiteral(KENMORA_KZMTOOL_PATH), args);
    p.waitForFinished(120000);
    *code = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// "Label8(1)=39.75" lines of kzmtool calc → {name: text}.
std::map<std::string, std::string> captions(const QString& out) {
    std::map<std::string, std::string> m;
    for (const QString& l : out.split(QLatin1Char('\n'))) {
        const int eq = l.indexOf(QLatin1Char('='));
        if (eq > 0) m[l.left(eq).toStdString()] = l.mid(eq + 1).toStdString();
    }
    return m;
}

// The main window over a file, its print dialog's printers a recording one, its saves into the
// temporary folder.
struct App : fixtures::MainWindowFixture {
    FakePrinterBackend* printer = nullptr;
    QString saved;

    explicit App(const QString& file) {
        makeDataFolder();
        silenceStartUpNotices();
        MainWindowSetup s = setup(1200);
        s.printers = [this] {
            auto b = std::make_unique<FakePrinterBackend>();
            printer = b.get();
            return b;
        };
        saved = tmp.filePath(QStringLiteral("saved.kzm"));
        s.chooseSaveFile = [this](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>(saved.toStdString());
        };
        open(s, {file}, QSize(1366, 1100));
        msg.clear();
    }
    // A toolbar key pressed with the mouse.
    void key(const char* name) {
        auto* bar = w->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
        QWidget* k = bar ? bar->widgetForAction(w->action(u(name))) : nullptr;
        ASSERT_TRUE(k && k->isVisible() && k->isEnabled()) << name;
        QTest::mouseClick(k, Qt::LeftButton);
        settle();
    }
    void press(const char* name) { fixtures::clickWhereSeen(*this, name); }
    // Into the box by a click, its text selected and the text pasted over it, then Tab.
    void paste(const char* name, const char* text) {
        auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_TRUE(e && e->isVisible() && e->isEnabled()) << name;
        QApplication::clipboard()->setText(u(text));
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(4, e->height() / 2));
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Tab);
        settle();
    }
    // A tab of the survey pages clicked.
    void tab(int i) {
        auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        ASSERT_TRUE(tabs && tabs->isVisible());
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        settle();
    }
    // 内訳床面積で算定する on the floor-area breakdown page, from the outline (概要).
    void utiwake() {
        key("btnGaiyo");
        tab(7);
        auto* c = w->findChild<QAbstractButton*>(QStringLiteral("Check1(5)"));
        ASSERT_TRUE(c);
        if (p().UtiwakeMensekiChk) return;
        press("Check1(5)");
        ASSERT_TRUE(p().UtiwakeMensekiChk);
    }
    // On storey 1, a floor drawn from corner to corner, then copied by a displacement.
    void floorDrawnAndCopied(double x0, double y0, double x1, double y1, double dx, double dy) {
        key("btn1F");
        press("Option3(0)");
        press("Option2(3)");
        click(x0, y0);
        click(x1, y1);
        settle();
        utiwake();
        key("btn1F");
        press("Option3(0)");
        press("Option2(5)");
        click((x0 + x1) / 2, (y0 + y1) / 2);
        click(x0, y0);
        click(x0 + dx, y0 + dy);
        settle();
    }
    void recalculate() {
        key("btnGaiyo");
        tab(0);
        press("Command5(0)");
    }
    // 印刷 from the menu, the dialog's 印刷 on the first printer: the texts of every page printed.
    std::vector<std::string> print() {
        key("btnGaiyo");
        tab(0);
        w->action(QStringLiteral("m_insatu"))->trigger();
        settle();
        std::vector<std::string> texts;
        InsatuWindow* d = w->insatuWindow();
        if (!d) {
            std::string said;
            for (const auto& m : msg.shown()) said += "\n  " + m.text;
            ADD_FAILURE() << "the print dialog did not open:" << said;
            return texts;
        }
        auto* printers = d->findChild<QComboBox*>(QStringLiteral("Combo1"));
        if (printers) {
            printers->setCurrentIndex(0);
            emit printers->activated(0);
        }
        settle();
        auto* go = d->findChild<QAbstractButton*>(QStringLiteral("Command1"));
        if (!go) {
            ADD_FAILURE() << "no 印刷 in the dialog";
            return texts;
        }
        QTest::mouseClick(go, Qt::LeftButton);
        settle();
        if (!printer || !printer->surface) {
            ADD_FAILURE() << "nothing printed";
            return texts;
        }
        for (const auto& page : printer->surface->pages())
            for (const auto& op : page.ops)
                if (op.kind == RecordingSurface::Kind::Text) texts.push_back(op.text);
        return texts;
    }
    // What the outline page shows in the label.
    std::string shown(const std::string& name) const {
        auto* l = w->findChild<QLabel*>(QString::fromStdString(name));
        return l ? l->text().toStdString() : "(no " + name + ")";
    }
    // 名前を付けて保存, then kzmtool calc of the file.
    std::map<std::string, std::string> calcOfTheSavedFile() {
        w->action(QStringLiteral("m_file_save2"))->trigger();
        settle();
        int code = -1;
        const auto c = captions(kzmtool({QStringLiteral("calc"), saved}, &code));
        EXPECT_EQ(code, 0);
        return c;
    }
};

bool printed(const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
}

}  // namespace

// The copied floor of brisolde.kzw (imported by kzmtool import): 79.50 m², Qr 22.26 and the scores
// 0.15 / 0.14 in the report, on the outline page and from kzmtool calc, whether 印刷 comes first
// or after 評点再計算, and a second 印刷 the same. The report used to print 79.50 m² beside Qr
// 16.70 (59.63 m² × 0.28) and 0.20 / 0.18, or 22.26 and 0.15 / 0.14 after 評点再計算.
TEST(OneArea, ACopiedFloorPrintsOneAreaWhateverTheOrder) {
    for (const bool recalculateFirst : {false, true}) {
        SCOPED_TRACE(recalculateFirst ? "評点再計算, then 印刷" : "印刷 at once");
        QTemporaryDir dir;
        int code = -1;
        const QString kzm = dir.filePath(QStringLiteral("brisolde.kzm"));
        kzmtool({QStringLiteral("import"), QStringLiteral(KENMORA_TEST_DATA_DIR "/kzm/brisolde.kzw"), kzm}, &code);
        ASSERT_EQ(code, 0);
        App app(kzm);
        app.utiwake();
        app.floorDrawnAndCopied(-3640, 0, 0, 5460, 0, -5460);
        EXPECT_FALSE(app.p().UtiwakeMensekiChk);
        if (recalculateFirst) app.recalculate();
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE("印刷 " + std::to_string(time));
            const std::vector<std::string> report = app.print();
            for (const char* t : {"79.50", "22.26", "0.15", "0.14"}) EXPECT_TRUE(printed(report, t)) << t;
            for (const char* t : {"59.63", "16.70"}) EXPECT_FALSE(printed(report, t)) << t;
            EXPECT_EQ(app.shown("Label8(1)"), "79.50");
            EXPECT_EQ(app.shown("Label8(5)"), "22.26");
            EXPECT_EQ(app.shown("Label7(7)") + " / " + app.shown("Label7(15)"), "0.15 / 0.14");
            // The dialog's close gives the main window back for the next 印刷.
            app.settle();
        }
        const auto calc = app.calcOfTheSavedFile();
        EXPECT_EQ(calc.at("Label8(1)") + " " + calc.at("Label8(5)"), "79.50 22.26");
        EXPECT_EQ(calc.at("Label7(7)") + " / " + calc.at("Label7(15)"), "0.15 / 0.14");
    }
}

// Over the methods: the breakdown switched on, a floor drawn and copied on storey 1, then 印刷. The
// outline page shows what the report printed, for each storey its floor area and required strength
// and the scores, and kzmtool calc of the saved project gives every caption of the outline page the
// same. The general and the precise methods printed the breakdown's rebuilt area beside the
// required strength and scores of its old one.
TEST(OneArea, TheReportTheOutlineAndKzmtoolGiveOneCalculationForEveryMethod) {
    struct Case {
        const char* method;
        const char* file;
        std::function<void(App&)> choose;  // the method chosen on the outline page
        std::array<double, 4> floor;       // on storey 1, away from the house's floors
        std::vector<std::string> area, qr, scores;  // the outline's cells read
    };
    const std::vector<std::string> ippanScores = {"Label7(7)", "Label7(15)"};
    const Case cases[] = {
        {"general, eccentricity", "kzm/house.kzm", [](App&) {}, {-3640, 0, 0, 5460}, {"Label8(1)"}, {"Label8(5)"},
         ippanScores},
        {"general, four-division", "kzm/house_yonbun.kzm", [](App&) {}, {-3640, 0, 0, 5460}, {"Label8(1)"},
         {"Label8(5)"}, ippanScores},
        {"precise", "board/every_seimitu.kzm", [](App&) {}, {-3640, 0, 0, 3640}, {"Label8(1)", "Label8(7)"},
         {"Label8(5)", "Label8(11)"}, {"Label7(58)", "Label7(66)"}},
        {"building code", "kzm/house2.kzm",
         [](App& a) {
             a.key("btnGaiyo");
             a.tab(0);
             a.press("Option8(3)");   // 精密診断法１
             a.press("Option19(4)");  // 建築基準法施行令に準ずる
             a.press("Command5(3)");  // 床荷重・高さ入力
             a.press("Command5(5)");  // 軽い建物: the loads of the preset
             a.paste("Text7(3)", "2.8");  // the storey heights
             a.paste("Text7(4)", "2.7");
             a.press("Command5(4)");  // 設定
         },
         {-3640, 0, 0, 5460}, {"Label8(31)", "Label8(38)"}, {"Label8(32)", "Label8(36)", "Label8(39)", "Label8(43)"},
         {"Label7(58)", "Label7(66)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        App app(QStringLiteral(KENMORA_TEST_DATA_DIR "/") + QString::fromLatin1(c.file));
        c.choose(app);
        app.utiwake();
        app.floorDrawnAndCopied(c.floor[0], c.floor[1], c.floor[2], c.floor[3], 0, -(c.floor[3] - c.floor[1]));
        const std::vector<std::string> report = app.print();
        std::vector<std::string> cells = c.area;
        cells.insert(cells.end(), c.qr.begin(), c.qr.end());
        cells.insert(cells.end(), c.scores.begin(), c.scores.end());
        for (const std::string& cell : c.qr) EXPECT_NE(app.shown(cell), "0.00") << cell;
        for (const std::string& cell : cells) {
            const std::string t = app.shown(cell);
            EXPECT_TRUE(printed(report, t)) << cell << " shows " << t << ", which the report does not print";
        }
        // The shown captions against the saved file's recalculation.
        std::map<std::string, std::string> outline;
        for (int i = 0; i <= 56; ++i) outline["Label8(" + std::to_string(i) + ")"] = app.p().Label8.text(i);
        for (int i = 0; i <= 101; ++i) outline["Label7(" + std::to_string(i) + ")"] = app.p().Label7.text(i);
        const auto calc = app.calcOfTheSavedFile();
        for (const auto& [name, text] : outline) {
            const auto it = calc.find(name);
            EXPECT_EQ(it == calc.end() ? std::string() : it->second, text) << name;
        }
    }
}

// The building-code method on diaphragm.kzm with loads: the breakdown page shown, then a floor
// added on storey 1. 評点再計算 shows the floor area, W and Qr of the plan as it is, and 印刷
// prints those and leaves them shown. 評点再計算 showed the new floor area beside W and Qr of the
// supported-weight table the page had built before the floor came, and the report other numbers.
TEST(OneArea, BuildingCodeRecalculationShowsTheWeightsTheReportPrints) {
    App app(QStringLiteral(KENMORA_TEST_DATA_DIR "/kzm/diaphragm.kzm"));
    app.key("btnGaiyo");
    app.tab(0);
    app.press("Command5(3)");  // 床荷重・高さ入力
    app.press("Command5(5)");  // 軽い建物: the loads of the preset
    app.paste("Text7(3)", "2.8");  // the storey heights of its two storeys
    app.paste("Text7(4)", "2.7");
    app.press("Command5(4)");  // 設定
    auto* panel = app.w->findChild<QWidget*>(QStringLiteral("Picture2(6)"));
    ASSERT_TRUE(panel && !panel->isVisible()) << "the load panel stayed open";
    app.recalculate();
    const std::string w0 = app.shown("Label8(32)");
    app.tab(7);  // the breakdown shown
    app.key("btn1F");
    app.press("Option3(0)");
    app.press("Option2(3)");
    app.click(5460, -4550);
    app.click(9100, 0);
    app.settle();
    app.recalculate();
    const std::vector<std::string> cells = {"Label8(31)", "Label8(32)", "Label8(36)"};
    std::vector<std::string> shown;
    for (const std::string& c : cells) shown.push_back(app.shown(c));
    EXPECT_NE(shown[1], w0) << "W of the plan before the floor";
    EXPECT_NE(shown[2], "0.00");
    const std::vector<std::string> report = app.print();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_TRUE(printed(report, shown[i])) << cells[i] << " " << shown[i] << " after 評点再計算 is not printed";
        EXPECT_EQ(app.shown(cells[i]), shown[i]) << cells[i] << " after 印刷";
    }
}

// A file with a floor to (1820.9, -5459.9), 0.1 mm short of whole millimetres (as another program
// or an older file may leave it): the window gives 49.70 m² whether a storey plan was shown before
// 評点再計算 or not, and kzmtool calc of the file gives the window's captions.
TEST(OneArea, KzmtoolGivesTheWindowsNumbersForAFileWithRoundingRemainders) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("remainders.kzm"));
    {
        auto p = std::make_unique<Project>();
        SetteiData settei;
        DefaultAnswers quiet;
        ASSERT_TRUE(DataFileYomikomi(*p, KENMORA_TEST_DATA_DIR "/kzm/house.kzm", settei, quiet));
        const int no = ++p->SikakuYukaSu;
        for (const auto& e : {std::array<double, 4>{0, 0, 0, -5459.9}, {1820.9, 0, 1820.9, -5459.9},
                              {0, 0, 1820.9, 0}, {0, -5459.9, 1820.9, -5459.9}}) {
            const int r = ++p->ZumenDataSu;
            CellTable& z = p->ZumenData;
            z(col::ZumenSyubetu, r) = Cell::integer(kind::SikakuYuka);
            for (int c = 0; c < 4; ++c) z(col::ZumenX1 + c, r) = Cell::dbl(e[std::size_t(c)]);
            z(col::ZumenSenHaba, r) = Cell::integer(1);
            z(col::ZumenIro, r) = Cell::integer(7);
            z(col::ZumenKai, r) = Cell::integer(1);
            z(col::ZumenNo, r) = Cell::integer(int16_t(no));
        }
        ASSERT_TRUE(DataFileHozon(*p, file.toStdString(), settei, quiet));
    }
    int code = -1;
    const auto calc = captions(kzmtool({QStringLiteral("calc"), file}, &code));
    ASSERT_EQ(code, 0);
    EXPECT_EQ(calc.at("Label8(1)"), "49.70");
    App app(file);
    auto same = [&](const char* when) {
        SCOPED_TRACE(when);
        for (int i = 0; i <= 56; ++i) {
            const std::string name = "Label8(" + std::to_string(i) + ")";
            const auto it = calc.find(name);
            EXPECT_EQ(app.p().Label8.text(i), it == calc.end() ? std::string() : it->second) << name;
        }
        for (int i = 0; i <= 101; ++i) {
            const std::string name = "Label7(" + std::to_string(i) + ")";
            const auto it = calc.find(name);
            EXPECT_EQ(app.p().Label7.text(i), it == calc.end() ? std::string() : it->second) << name;
        }
        EXPECT_EQ(app.shown("Label8(1)"), "49.70");
    };
    app.recalculate();
    same("評点再計算 with no storey plan shown");
    app.key("btn1F");
    app.recalculate();
    same("評点再計算 after storey 1 was shown");
}

namespace {

// The floor-area breakdown's switches and items, as a step of the floors and its undo leave them.
std::vector<double> utiwakeOf(const Project& p) {
    std::vector<double> u = {double(p.UtiwakeMensekiChk), double(p.survey.Check1[5])};
    for (const PerStorey<double>* a : {&p.UtiwakeHituyoMenseki, &p.UtiwakeKoyaMenseki, &p.UtiwakeSindanMenseki})
        u.insert(u.end(), a->begin(), a->end());
    for (int i = 20; i <= 36; ++i) u.push_back(p.survey.VScroll2[std::size_t(i)]);
    return u;
}

bool keyEnabled(App& app, const char* name) {
    auto* bar = app.w->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    QWidget* k = bar ? bar->widgetForAction(app.w->action(u(name))) : nullptr;
    return k && k->isEnabled();
}

}  // namespace

// 内訳床面積で算定する on house.kzm, a floor drawn on storey 1 (which switches it off), then the
// toolbar's 1つ戻る: the floor goes and the breakdown is switched on again as it was, and the outline
// page shows the breakdown's area after 評点再計算. Made again for the new plan (its page shown and
// the box ticked), the breakdown ends the floor's undo: the key is disabled.
TEST(OneArea, AnUndoGivesBackTheBreakdownSwitchOfTheStepsProject) {
    App app(QStringLiteral(KENMORA_TEST_DATA_DIR "/kzm/house.kzm"));
    app.utiwake();
    const std::vector<double> before = utiwakeOf(app.p());
    const int rows = app.p().ZumenDataSu;
    app.key("btn1F");
    app.press("Option3(0)");
    app.press("Option2(3)");
    app.click(-3640, 0);
    app.click(0, 5460);
    app.settle();
    ASSERT_EQ(app.p().ZumenDataSu, rows + 4);
    ASSERT_FALSE(app.p().UtiwakeMensekiChk);
    app.key("btnModoru");
    EXPECT_EQ(app.p().ZumenDataSu, rows);
    EXPECT_TRUE(app.p().UtiwakeMensekiChk);
    EXPECT_EQ(utiwakeOf(app.p()), before);
    app.recalculate();
    EXPECT_EQ(app.shown("Label8(1)"), vb::Format(app.p().UtiwakeHituyoMenseki[1], "0.00"));

    // Again, with the breakdown made for the plan with the floor before the undo.
    app.key("btn1F");
    app.press("Option3(0)");
    app.press("Option2(3)");
    app.click(-3640, 0);
    app.click(0, 5460);
    app.settle();
    ASSERT_TRUE(keyEnabled(app, "btnModoru"));
    app.utiwake();
    app.key("btn1F");
    EXPECT_FALSE(keyEnabled(app, "btnModoru")) << "offered for a breakdown made for the floor it would take back";
    EXPECT_EQ(app.p().ZumenDataSu, rows + 4);
}

// A one-storey house whose file holds the breakdown switched on with an area of storey 2 left from
// an earlier storey count (19.88 m²): the outline page shows it after 評点再計算. Unticking
// 内訳床面積で算定する shows at once the calculation of the project as it now is, the one kzmtool
// gives for the saved file: no storey-2 area, the plan's area and its required strength and scores.
TEST(OneArea, UntickingTheBreakdownShowsTheProjectAsItNowIs) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("stale.kzm"));
    {
        auto p = std::make_unique<Project>();
        SetteiData settei;
        DefaultAnswers quiet;
        ASSERT_TRUE(DataFileYomikomi(*p, KENMORA_TEST_DATA_DIR "/kzm/house.kzm", settei, quiet));
        ASSERT_EQ(p->KaisuNO, 0);
        p->UtiwakeMensekiChk = true;
        p->survey.Check1[5] = 1;
        p->UtiwakeHituyoMenseki[1] = 39.75;
        p->UtiwakeHituyoMenseki[2] = 19.88;
        ASSERT_TRUE(DataFileHozon(*p, file.toStdString(), settei, quiet));
    }
    App app(file);
    app.recalculate();
    ASSERT_EQ(app.shown("Label8(7)"), "19.88");
    app.tab(7);
    ASSERT_TRUE(app.p().UtiwakeMensekiChk);
    app.press("Check1(5)");
    ASSERT_FALSE(app.p().UtiwakeMensekiChk);
    app.tab(0);
    EXPECT_EQ(app.shown("Label8(7)"), "0.00");
    EXPECT_EQ(app.shown("Label8(1)"), "39.75");
    std::map<std::string, std::string> outline;
    for (int i = 0; i <= 56; ++i) outline["Label8(" + std::to_string(i) + ")"] = app.shown("Label8(" + std::to_string(i) + ")");
    for (int i : {7, 15}) outline["Label7(" + std::to_string(i) + ")"] = app.shown("Label7(" + std::to_string(i) + ")");
    const auto calc = app.calcOfTheSavedFile();
    for (const auto& [name, text] : outline) {
        if (text.rfind("(no ", 0) == 0) continue;
        const auto it = calc.find(name);
        EXPECT_EQ(it == calc.end() ? std::string() : it->second, text) << name;
    }
}

// The building-code method on diaphragm.kzm with loads: the breakdown page shown, then a floor
// added on storey 1, then 各面積の直接入力 and 床面積内訳から複写 on the load panel. The boxes take
// the breakdown of the plan as it is, the table the breakdown page shows when it is shown again,
// not the one it showed before the floor came.
TEST(OneArea, TheLoadPanelCopiesTheBreakdownOfTodaysPlan) {
    App app(QStringLiteral(KENMORA_TEST_DATA_DIR "/kzm/diaphragm.kzm"));
    app.key("btnGaiyo");
    app.tab(0);
    app.press("Command5(3)");  // 床荷重・高さ入力
    app.press("Command5(5)");  // 軽い建物: the loads of the preset
    app.paste("Text7(3)", "2.8");
    app.paste("Text7(4)", "2.7");
    app.press("Command5(4)");  // 設定
    app.tab(7);  // the breakdown shown
    const auto prior = app.p().SijiJuryoMensekiHyo;
    app.key("btn1F");
    app.press("Option3(0)");
    app.press("Option2(3)");
    app.click(5460, -4550);
    app.click(9100, 0);
    app.settle();
    app.key("btnGaiyo");
    app.tab(0);
    app.press("Command5(3)");
    app.press("Check5");         // 各面積の直接入力
    app.press("Command5(14)");   // 床面積内訳から複写
    std::map<int, std::string> kopiert;
    for (int k : {28, 32, 33, 34, 35, 37, 39}) kopiert[k] = app.p().survey.Text7[std::size_t(k)];
    app.press("Command5(4)");  // 設定
    app.tab(7);
    const auto hyo = app.p().SijiJuryoMensekiHyo;
    ASSERT_NE(hyo, prior) << "the floor changed no supported-weight area";
    EXPECT_EQ(kopiert[28], hyo[0][0]);
    for (int k : {32, 33, 34, 35, 37, 39})
        EXPECT_EQ(kopiert[k], hyo[std::size_t((k - 28) / 4)][std::size_t((k - 28) % 4)]) << "box " << k;
}
