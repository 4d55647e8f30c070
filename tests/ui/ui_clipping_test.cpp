// Every caption readable: each window of the program opened as the program opens it (main window
// with its palettes and panels, every survey page and panel, results, reference and report-sheet
// windows, joint window pages, attribute editor layouts, board tool window, print dialog, settings
// dialog, file dialog, read history), and every visible control with text measured in its own
// font against the room its control leaves, and against what the window paints over it. The list
// names each clipped control by window and name. The attribute editor is reached in every layout
// through the user's path (palettes, board, Edit menu). For the developer: KENMORA_CLIP_TRACE=1
// names each state and pick; KENMORA_CLIP_ALL=DIR saves every window of every state there.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "base/controls.h"
#include "base/messages.h"
#include "click_where_seen.h"
#include "board/editor_session.h"
#include "calc/saikeisan.h"
#include "clip_check.h"
#include "drawn_text_check.h"
#include "main_window_fixture.h"
#include "files/data_file.h"
#include "files/file_dialog.h"
#include "model/project.h"
#include "model/reset.h"
#include "survey/hanei.h"
#include "survey/kekka_ran.h"
#include "ui/app/control_binder.h"
#include "ui/app/layout.h"
#include "ui/app/main_window.h"
#include "ui/app/table_window.h"
#include "ui/joints/joint_views.h"
#include "ui/joints/joint_windows.h"
#include "ui/print/insatu_window.h"
#include "ui/print/qt_printer_backend.h"
#include "ui/results/result_openers.h"
#include "ui/results/result_windows.h"
#include "ui/survey/survey_view.h"

using namespace kenmora;
using namespace kenmora::ui;
using namespace kenmora::ui::test;

namespace {

void settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// What the tour found, each control once however many states showed it.
struct Findings {
    std::vector<Clipped> list;
    std::set<QString> seen;
    int states = 0;
    void add(const std::vector<Clipped>& found, const QString& state) {
        ++states;
        for (Clipped c : found) {
            const QString key = c.window + QLatin1Char('|') + c.name + QLatin1Char('|') + c.text;
            if (!seen.insert(key).second) continue;
            c.window = state + QStringLiteral(": ") + c.window;
            list.push_back(c);
        }
    }
};

// The main window over settings and a data folder of its own, reading the test house.
struct App : fixtures::MainWindowFixture {
    App() {
        silenceStartUpNotices();
        MainWindowSetup s = setup(1024);
        s.printers = [] { return std::make_unique<QtPrinterBackend>(); };
        open(s);
        msg.clear();
    }
    // What the closing leaves behind goes before the fixture destroys the window.
    ~App() {
        close();
        settle();
    }
    void read(const char* dir, const char* name) { ASSERT_TRUE(readRecalculated(std::string(dir) + "/" + name)); }
    QWidget* widget(const char* name) const { return w->findChild<QWidget*>(QString::fromUtf8(name)); }
    using MainWindowFixture::click;
    void click(const char* name) {
        auto* b = qobject_cast<QAbstractButton*>(widget(name));
        if (!b || !b->isVisible() || !b->isEnabled()) {
            ADD_FAILURE() << "cannot click " << name;
            return;
        }
        b->click();
        settle();
    }
    void page(int i) {
        qobject_cast<QTabWidget*>(widget("SSTab1"))->setCurrentIndex(i);
        settle();
    }
};

void closeNow(QWidget* w) {
    if (!w) return;
    w->close();
    settle();
}

// Closes every window but the main window; a closing may delete other windows, so each is held
// by a guarded pointer.
void closeOthers(App& app) {
    std::vector<QPointer<QWidget>> open;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top != app.w.get()) open.emplace_back(top);
    for (const QPointer<QWidget>& w : open)
        if (w && w->isVisible()) closeNow(w);
}

// A picture of each visible window where KENMORA_CLIP_ALL names a folder.
void shootAll(const QString& state) {
    if (const QString dir = qEnvironmentVariable("KENMORA_CLIP_ALL"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        int i = 0;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible()) t->grab().save(QStringLiteral("%1/%2-%3.png").arg(dir, state).arg(i++));
    }
}

// Every visible window as it stands, under the name of the state (and its pictures).
void look(Findings& f, const QString& state) {
    if (qEnvironmentVariableIsSet("KENMORA_CLIP_TRACE")) std::fprintf(stderr, "STATE %s\n", state.toUtf8().constData());
    settle();
    f.add(clippedInTopLevels(), state);
    // On a screen of a user's size (as CTest runs the tour there), every window inside it.
    if (qEnvironmentVariableIsSet("KENMORA_EXPECT_SCREEN")) f.add(windowsOffTheScreen(), state);
    shootAll(state);
}

// The widest text each value cell can be given: the largest magnitude the calculation writes
// there, in the cell's own display format, with a minus sign where the value can be negative.
// The magnitudes are those of a house: a storey of up to 9999.99 m², strengths below 10000 kN
// (on the outline page W and Qr of the building-code method as the core's table of result cells
// gives them, survey/kekka_ran.h; the results window's strip
// shows wider ones smaller, through the binder, which this tour's direct fill passes by: see
// CommandLineFile.TheResultsWindowShowsTheWidestWeightAndStrengthWhole), plan positions within ±99.999 m of the origin, loads per floor area,
// coefficients and ratios below 100; a torsion term Q·d² or K·d² up to 999999.9 and its storey
// sum up to 9999999.9.
struct Widest {
    const char* base;  // control array
    int from, to;      // members
    const char* text;
};
const Widest kWidest[] = {
    // Results window, required-strength strip: area and W or a coefficient ("0.00"), Ci
    // ("0.000"), the factors, Qr; the centre of gravity in m ("0.000").
    {"Label2", 0, 1, "9999.99"},
    {"Label2", 2, 2, "99.999"},
    {"Label2", 3, 5, "9.99"},
    {"Label2", 9, 9, "9.99"},
    {"Label2", 6, 6, "9999.99"},
    {"Label2", 7, 8, "-99.999"},
    // Wall tables: position ("0.000"), base strength kN/m ("0.00"), length ("0.0000" with the
    // four-decimal setting), strength ("0.00"), torsion term ("0.0").
    {"Label3", 0, 9, "-99.999"},
    {"Label8", 0, 9, "-99.999"},
    {"Label4", 0, 9, "99.99"},
    {"Label9", 0, 9, "99.99"},
    {"Label5", 0, 9, "99.9999"},
    {"Label10", 0, 9, "99.9999"},
    {"Label6", 0, 9, "9999.99"},
    {"Label11", 0, 9, "9999.99"},
    {"Label15", 0, 9, "999999.9"},
    {"Label16", 0, 9, "999999.9"},
    // Totals and eccentricity blocks: strength, torsion sum, moment, radius, centre, eccentric
    // distance, eccentricity ratio.
    {"Label7", 0, 0, "9999.99"},
    {"Label12", 0, 0, "9999.99"},
    {"Label7", 5, 5, "9999999.9"},
    {"Label12", 5, 5, "9999999.9"},
    {"Label7", 1, 1, "999999.9"},
    {"Label12", 1, 1, "999999.9"},
    {"Label7", 2, 2, "99.999"},
    {"Label12", 2, 2, "99.999"},
    {"Label7", 3, 4, "-99.999"},
    {"Label12", 3, 4, "-99.999"},
    {"Label7", 6, 6, "9.999"},
    {"Label12", 6, 6, "9.999"},
    // Score strips: Qw, Qe, eKfl or Fs ("0.000"), dK or Fe, edQu, the score.
    {"Label13", 0, 1, "9999.99"},
    {"Label13", 6, 7, "9999.99"},
    {"Label13", 2, 3, "9.999"},
    {"Label13", 8, 9, "9.999"},
    {"Label13", 4, 4, "9999.99"},
    {"Label13", 10, 10, "9999.99"},
    {"Label13", 5, 5, "99.99"},
    {"Label13", 11, 11, "99.99"},
    // Four-division panel: quarter area, required and present strength, sufficiency ratio.
    {"Label18", 0, 19, "9999.99"},
};

// The survey pages' result cells, main window: the score tables and the required-strength tables
// of the simplified and the building-code methods as the core's table gives them (the one the
// readers keep a stored caption within), and the load panel's sums of loads per floor area.
const std::vector<Widest> kWidestSurvey = [] {
    std::vector<Widest> t{{"Label7", 0, 101, ""}};  // by member: hyotenRanSaidai
    for (const KekkaRanSaidai& r : hituyoTairyokuRan()) t.push_back({"Label8", r.from, r.to, r.text});
    t.push_back({"Label3", 152, 160, "99.99"});
    t.push_back({"Label3", 187, 192, "99.99"});
    // The reference areas by layer on the load panel and on the floor-area breakdown page.
    t.push_back({"Label3", 198, 213, "9999.99"});
    t.push_back({"Label3", 240, 255, "9999.99"});
    return t;
}();

// The board's readout strip: the pointer's x and y in mm to 0.1 ("-99999.9" within ±99.999 m of
// the origin) and the rubber band's ΔX and ΔY between two such points; the floor area or the
// storey's strength in X and Y, the scores.
const Widest kWidestStrip[] = {
    {"Label1", 0, 1, "-99999.9"},
    {"Label1", 2, 3, "-199999.8"},
    {"Label1", 4, 5, "9999.99"},
    {"Label1", 6, 7, "99.99"},
};

// The reference windows: the direct-below ratios (at most 1) and the corner counts of the
// arrangement check; the distances in mm from the plan's corners to the centres of gravity and
// of rigidity, and between the two centres; the dampers' base strength and their counts.
const Widest kWidestSankozu[] = {
    {"Label3", 60, 61, "1.00"}, {"Label3", 30, 30, "1.00"}, {"Label3", 62, 63, "999"},
    {"Label5", 0, 15, "-99,999"}, {"Label5", 16, 17, "99,999"},
    {"Label8", 2, 2, "999.99"}, {"Label8", 7, 7, "999.99"}, {"Label8", 12, 12, "999.99"},
    {"Label8", 3, 4, "999"},    {"Label8", 8, 9, "999"},    {"Label8", 13, 14, "999"},
};

// The report sheet's area boxes: the storeys' floor areas, the required and the lacking areas,
// their sum.
const Widest kWidestHokokusyo[] = {
    {"Text1", 16, 19, "9999.99"}, {"Text1", 37, 38, "9999.99"}, {"Text1", 42, 43, "9999.99"},
};

// The attribute editor's value boxes and readouts: an element's sizes, its real length and its
// position in mm ("0.0", within ±99.999 m of the origin), the offsets of the position, the
// increments of the sizes, a damper's base strength ("0.0") and stiffness (as stored, five
// digits), the column spacing and the wall heights in m ("0.000"), the attic height in mm, a
// floor's area, its count of rooms and the area per room.
const Widest kWidestZokusei[] = {
    {"Text1", 0, 1, "99999.9"}, {"Text1", 4, 4, "99999.9"}, {"Text1", 2, 3, "-99999.9"},
    {"Text1", 9, 10, "-99999.9"}, {"Text1", 12, 14, "-9999.9"}, {"Text1", 6, 6, "999.9"},
    {"Text1", 7, 7, "99999"},
    {"Text1", 8, 8, "9.999"},   {"Text1", 15, 17, "99.999"}, {"Label3", 0, 0, "9999.9"},
    {"Label1", 10, 10, "9999.99"}, {"Label1", 13, 13, "999"}, {"Label1", 14, 14, "9999.99"},
};

// The companion window: the origin move's displacement (a picked point of the plan or a typed
// one), the calculator's five numbers and their sum.
const Widest kWidestZokusei1[] = {
    {"Text1", 2, 3, "-99999.9"}, {"Text3", 0, 4, "-99999.9"}, {"Text3", 5, 5, "-499999.5"},
};

// Fills every visible value cell of top with the widest text the table gives it.
int fillWidest(QWidget* top, const Widest* table, std::size_t n) {
    int filled = 0;
    for (std::size_t k = 0; k < n; ++k)
        for (int i = table[k].from; i <= table[k].to; ++i) {
            const QString name = QStringLiteral("%1(%2)").arg(QString::fromUtf8(table[k].base)).arg(i);
            auto* l = top->findChild<QLabel*>(name);
            auto* e = l ? nullptr : top->findChild<QLineEdit*>(name);
            QWidget* cell = l ? static_cast<QWidget*>(l) : e;
            if (!cell || !cell->isVisibleTo(top)) continue;
            const char* text = *table[k].text ? table[k].text : hyotenRanSaidai(i);
            if (!text) continue;
            if (l) l->setText(QString::fromUtf8(text));
            else e->setText(QString::fromUtf8(text));
            ++filled;
        }
    return filled;
}

// Every visible window as it stands with its value cells at their widest; the binder writes the
// values back at the next change.
void lookWidest(Findings& f, QWidget* top, const Widest* table, std::size_t n, const QString& state) {
    settle();
    if (fillWidest(top, table, n) == 0) ADD_FAILURE() << "no value cell in " << state.toStdString();
    f.add(clippedInTopLevels(), state + QStringLiteral("（最大値）"));
    shootAll(state + QStringLiteral("（最大値）"));
}

// The same where the window shows some of the cells (a page of a tabbed window); the count of
// cells filled.
int lookWidestShown(Findings& f, QWidget* top, const Widest* table, std::size_t n, const QString& state) {
    settle();
    const int filled = fillWidest(top, table, n);
    if (filled > 0) f.add(clippedInTopLevels(), state + QStringLiteral("（最大値）"));
    return filled;
}

// The survey tab's pages and panels, as the survey screenshots walk them.
void tourSurvey(App& app, Findings& f) {
    app.w->setView(4);
    settle();
    static const char* const names[9] = {"建物概要", "壁の仕様", "その他耐力", "劣化度", "地盤・基礎",
                                         "精密各部", "報告書",   "床面積内訳", "特殊床倍率"};
    auto at = [&](int i, const QString& extra = {}) { look(f, QStringLiteral("調査 %1%2").arg(names[i], extra)); };
    auto widest = [&](const QString& state) {
        lookWidest(f, app.w.get(), kWidestSurvey.data(), kWidestSurvey.size(), state);
    };
    for (int i : {0, 1, 2, 3, 4, 6, 7}) {
        app.page(i);
        at(i);
        if (i == 0) widest(QStringLiteral("調査 建物概要"));
    }
    // 劣化度の調査 at the size a 1024×700 screen starts the window with: lower than the page's
    // table, whose bar then stands beside it.
    const QSize was = app.w->size();
    app.w->resize(967, 675);
    app.page(3);
    at(3, "（967×675）");
    app.w->resize(was);
    settle();
    app.page(6);
    app.click("Option11(3)");
    at(6, "（様式）");
    app.click("Option11(0)");
    app.page(1);
    app.click("Command8(40)");
    at(1, "（AT）");
    app.click("Command8(40)");
    app.click("Check1(1)");
    at(1, "（制震）");
    app.click("Check1(1)");
    app.page(0);
    app.click("Option8(3)");  // precise method: its own pages
    for (int i : {5, 8, 4, 0}) {
        app.page(i);
        at(i, "（精密法）");
    }
    widest(QStringLiteral("調査 建物概要（精密法）"));
    app.click("Option8(0)");
    app.page(1);
    app.click("Command7(0)");
    look(f, "要素パネル");
    app.click("Command7(50)");
    look(f, "リスト編集パネル");
    app.click("Command7(48)");
    app.click("Command7(11)");
    app.click("Command7(25)");
    look(f, "訂正パネル");
    app.click("Command7(59)");
    look(f, "訂正パネル（土塗壁）");
    app.click("Command7(46)");
    app.click("Command6(3)");
    look(f, "複写パネル");
    app.click("Command7(56)");
    app.page(0);
    app.click("Option19(4)");
    app.click("Option13(1)");
    app.click("Command5(3)");
    look(f, "荷重パネル");
    widest(QStringLiteral("荷重パネル"));
    app.click("Command5(20)");
    look(f, "積雪パネル");
    app.click("Command5(22)");
    app.click("Command5(13)");
    // The outline page's building-code table, the load panel closed.
    widest(QStringLiteral("調査 建物概要（施行令）"));
    // With the building-code method the breakdown page shows its table of areas by layer.
    app.page(7);
    widest(QStringLiteral("調査 床面積内訳（施行令）"));
    app.w->setView(0);
    settle();
}

void tourResults(App& app, Findings& f) {
    app.w->toolbarClick("btn1F");
    for (const char* file : {"house.kzm", "house_yonbun.kzm"}) {
        app.read("kzm", file);
        KeisanKekkaWindow* k = app.w->results().openKeisanKekka();
        if (!k) {
            ADD_FAILURE() << "results window of " << file;
            continue;
        }
        look(f, QStringLiteral("計算結果 %1").arg(file));
        lookWidest(f, k, kWidest, std::size(kWidest), QStringLiteral("計算結果 %1").arg(file));
        closeNow(k);
    }
    app.read("kzm", "house.kzm");
    app.p().survey.Check3[6] = 1;
    using Open = SankozuWindow* (ResultOpeners::*)();
    for (Open open : {&ResultOpeners::openHaitiKakunin, &ResultOpeners::openKitenKyori, &ResultOpeners::openSeisinKanagu}) {
        SankozuWindow* s = (app.w->results().*open)();
        if (!s) continue;
        look(f, QStringLiteral("参考図"));
        lookWidest(f, s, kWidestSankozu, std::size(kWidestSankozu), QStringLiteral("参考図"));
        closeNow(s);
    }
    app.p().HokokusyoNO = 2;
    if (SankozuWindow* h = app.w->results().openHokokusyo()) {
        int areas = 0;
        for (int tab = 0; tab < 6; ++tab) {
            h->session().t.setValue("SSTab1", tab);
            look(f, QStringLiteral("報告書シート %1").arg(tab));
            areas += lookWidestShown(f, h, kWidestHokokusyo, std::size(kWidestHokokusyo),
                                     QStringLiteral("報告書シート %1").arg(tab));
        }
        EXPECT_EQ(areas, 8) << "the report sheet's area boxes";
        closeNow(h);
    }
    for (int page : {1, 2, 3}) {
        if (KTmessegeWindow* m = app.w->results().openSetumei(page)) {
            look(f, QStringLiteral("説明 %1").arg(page));
            closeNow(m);
        }
    }
}

// The texts the frame view's N-value table draws beyond its board: what no scrolling shows.
std::vector<Clipped> beyondTheBoard(const DrawnTexts& drawn, const QWidget* board) {
    std::vector<Clipped> out;
    for (const CutText& c : drawn.beyond(board->width() * kTwipsPerPixel, board->height() * kTwipsPerPixel))
        out.push_back({QStringLiteral("軸組"), board->objectName(), QString::fromStdString(c.text),
                       QString::fromStdString(c.why)});
    return out;
}

// A line of few columns with the joint legend under its N-value table: house.kzm with the joint
// calculation (計算有), its axis lines made as the axis mode offers (はい), storey 1, the toolbar's
// X frames, 接合部 ticked.
void tourFrameLegend(App& app, Findings& f) {
    app.read("kzm", "house.kzm");
    app.w->setView(4);
    app.page(0);
    app.click("Option8(27)");
    app.w->setView(0);
    app.w->toolbarClick("btn1F");
    app.msg.push(MsgAnswer::Yes);
    app.click("Option3(2)");
    EXPECT_GT(app.p().TorisinSu, 0) << "the axis lines made";
    app.w->toolbarClick("btnXjiku");
    settle();
    auto* table = qobject_cast<ImageBoard*>(app.widget("ShigutiSubBord"));
    ASSERT_TRUE(table);
    DrawnTexts drawn;
    table->setTap(&drawn);
    app.click("Check接合");
    const QString state = QStringLiteral("軸組 house.kzm X 接合部");
    look(f, state);
    EXPECT_TRUE(std::any_of(drawn.drawnTexts().begin(), drawn.drawnTexts().end(),
                            [](const DrawnText& t) { return t.text.find("接合部仕様不明") != std::string::npos; }))
        << "the legend drawn";
    f.add(beyondTheBoard(drawn, table), state);
    table->setTap(nullptr);
    app.click("Check接合");
    app.w->toolbarClick("btn1F");
    settle();
}

void tourJoints(App& app, Findings& f) {
    app.read("joints", "frames.kzm");
    app.w->setView(0);
    for (const char* b : {"btnXjiku", "btnYjiku", "btnNjiku"}) {
        app.w->toolbarClick(b);
        look(f, QStringLiteral("軸組 %1").arg(b));
    }
    app.w->toolbarClick("btn1F");
    if (SetugoKekkaWindow* win = app.w->joints().openSetugoKekka()) {
        look(f, "接合部 1");
        win->session().t.click("Option1(1)");
        look(f, "接合部 2");
        win->session().t.click("Check接合");
        look(f, "接合部 2 接合");
        closeNow(win);
    }
    if (SetugoKekkaWindow* list = app.w->joints().openNyuryokuNaiyo()) {
        look(f, "入力内容");
        closeNow(list);
    }
    app.w->toolbarClick("btn1F");
    if (SetugoKekkaWindow* t = app.w->joints().openTakasaHosei()) {
        look(f, "高さ補正");
        closeNow(t);
    }
    if (SetugoKekkaWindow* s = app.w->joints().openSuiheiKomen()) {
        look(f, "水平構面");
        closeNow(s);
    }
    if (TableWindow* k = app.w->joints().openKanamonoSuryo()) {
        look(f, "金物数量");
        closeNow(k);
    }
    tourFrameLegend(app, f);
}

QWidget* shownWindow(const char* name) {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->objectName() == QLatin1String(name)) return t;
    return nullptr;
}

// A row of the entity table on a storey: its ends.
struct Row {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The rows of a kind on a storey, in the table's order.
std::vector<Row> rowsOf(const Project& p, int kind, int kai) {
    std::vector<Row> out;
    for (int g = 1; g <= zumenGyoSu(p); ++g) {
        if (p.ZumenData.toInt(col::ZumenSyubetu, g) != kind || p.ZumenData.toInt(col::ZumenKai, g) != kai) continue;
        out.push_back({p.ZumenData.num(col::ZumenX1, g), p.ZumenData.num(col::ZumenY1, g),
                       p.ZumenData.num(col::ZumenX2, g), p.ZumenData.num(col::ZumenY2, g)});
    }
    return out;
}

// The attribute editor and its companion as the user reaches them from the plan: a mode key and a
// tool key of the palettes, a pick on the board and the right click (or the Edit menu's 属性編集),
// the numeric-entry tool, an area selection for the bulk edit; every layout, with each visible
// value box at its widest too. shots: a folder for a picture of the screen of each layout.
struct EditorTour {
    App& app;
    Findings& f;
    QString shots;   // the folder, or empty for none
    QString suffix;  // after each picture's name: the screen's size
    int layouts = 0, values = 0;

    void key(const char* name) { fixtures::clickWhereSeen(app, name); }
    void storey(const char* button) {
        app.w->toolbarClick(button);
        settle();
    }
    QWidget* editor() const { return shownWindow("zokuseihensyu"); }
    // Reads the file as the results button leaves it, on the plan of storey 1.
    void read(const char* path) {
        const std::string s(path);
        const auto slash = s.find('/');
        app.read(s.substr(0, slash).c_str(), s.substr(slash + 1).c_str());
        app.w->setView(0);
        storey("btn1F");
    }
    void pick(double x, double y) {
        app.click(x, y);
        settle();
    }
    void rightClick(double x, double y) {
        app.click(x, y, Qt::RightButton);
        settle();
    }
    // An area dragged over the plan with the left button held.
    void area(double x1, double y1, double x2, double y2) {
        app.send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, x1, y1);
        app.move(x2, y2, Qt::LeftButton);
        app.send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, x2, y2);
        settle();
    }
    void menu(const char* name) {
        QAction* a = app.w->action(QString::fromUtf8(name));
        ASSERT_TRUE(a && a->isEnabled()) << name;
        a->trigger();
        settle();
    }
    // The screen as the user sees it: the main window under the open windows.
    void shoot(const QString& state) {
        if (shots.isEmpty()) return;
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen->availableGeometry();
        QImage image(area.size(), QImage::Format_RGB32);
        image.fill(Qt::darkGray);
        QPainter painter(&image);
        std::vector<QWidget*> tops{app.w.get()};
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t != app.w.get()) tops.push_back(t);
        for (QWidget* w : tops) {
            painter.fillRect(w->frameGeometry().translated(-area.topLeft()), Qt::black);
            painter.drawPixmap(w->geometry().topLeft() - area.topLeft(), w->grab());
        }
        painter.end();
        QDir().mkpath(shots);
        EXPECT_TRUE(image.save(shots + QLatin1Char('/') + state + suffix + QStringLiteral(".png"))) << state.toStdString();
    }
    // The open editor as it stands, then with its value boxes at their widest; closed by 終　　了.
    void look(const QString& state, bool close = true) {
        QWidget* z = editor();
        if (!z) {
            ADD_FAILURE() << "the attribute editor did not open: " << state.toStdString();
            return;
        }
        ++layouts;
        // The follow timer's first tick fills what the pick shows (the wall's attributes and its
        // specification's lines): run at once instead of after 500 ms.
        if (auto* tw = qobject_cast<TableWindow*>(z)) {
            for (QTimer* tm : tw->binder().findChildren<QTimer*>())
                if (tm->isActive()) tm->start(0);
            QTest::qWait(20);
        }
        const QString name = QStringLiteral("属性編集 ") + state;
        ::look(f, name);
        shoot(state);
        values += lookWidestShown(f, z, kWidestZokusei, std::size(kWidestZokusei), name);
        if (close) end();
    }
    void end() {
        QWidget* z = editor();
        if (!z) return;
        auto* b = z->findChild<QAbstractButton*>(QStringLiteral("Command1(1)"));
        ASSERT_TRUE(b && b->isVisible() && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
        closeOthers(app);
    }
};

// A point inside, a quarter along a row's line: clear of a mark at its middle.
QPointF quarter(const Row& z) { return {z.x1 + (z.x2 - z.x1) / 4, z.y1 + (z.y2 - z.y1) / 4}; }

void tourEditors(App& app, Findings& f, const QString& shots = {}, const QString& suffix = {}) {
    EditorTour t{app, f, shots, suffix};
    auto survey = [&](std::initializer_list<const char*> options) {
        app.w->setView(4);
        app.page(0);
        for (const char* o : options) app.click(o);
        app.w->setView(0);
        t.storey("btn1F");
    };
    // Picks a row of the kind with the select tool of the mode and opens the editor by the right
    // click (or the Edit menu's 属性編集).
    auto edit = [&](const QString& state, QPointF at, bool byMenu = false) {
        t.pick(at.x(), at.y());
        if (qEnvironmentVariableIsSet("KENMORA_CLIP_TRACE"))
            std::fprintf(stderr, "PICK %s gyo %d sikaku %d sankaku %d\n", state.toUtf8().constData(),
                         app.w->editorSession().st.SentakuGyo, app.w->editorSession().st.SentakuSikakuNo,
                         app.w->editorSession().st.SentakuSankakuNo);
        if (byMenu) t.menu("m_hensyu_zokusei");
        else t.rightClick(at.x(), at.y());
        t.look(state);
    };
    auto row = [&](int kind, int kai, std::size_t i = 0) -> Row {
        const std::vector<Row> rows = rowsOf(app.p(), kind, kai);
        if (i >= rows.size()) {
            ADD_FAILURE() << "no row " << i << " of kind " << kind << " on storey " << kai;
            return {};
        }
        return rows[i];
    };

    // A picked wall, numeric wall entry and the bulk edit of the walls of storey 1.
    auto theWall = [&](const QString& m) {
        t.key("Option3(1)");
        t.key("Option2(6)");
        edit(QStringLiteral("壁") + m, quarter(row(kind::TairyokuKabe, 1)));
        t.key("Option2(35)");
        t.look(QStringLiteral("壁数値入力") + m);
        t.key("Option2(70)");
        t.area(-300, -300, 7600, 3900);
        t.look(QStringLiteral("壁一括編集") + m);
    };

    // The wall layouts: by a wall-mounted damper in the project, the method and the joint
    // calculation.
    struct WallJoins {
        const char* file;
        const char* name;
        std::initializer_list<const char*> survey;
    };
    const WallJoins walls[] = {
        {"board/every.kzm", "制震・一般・接合", {"Option8(0)", "Option8(27)"}},
        {"board/every.kzm", "制震・一般", {"Option8(0)", "Option8(28)"}},
        {"board/every_seimitu.kzm", "制震・精密・接合", {"Option8(3)", "Option8(27)"}},
        {"board/every_seimitu.kzm", "制震・精密", {"Option8(3)", "Option8(28)"}},
        {"kzm/house.kzm", "一般・接合", {"Option8(0)", "Option8(27)"}},
        {"kzm/house.kzm", "一般", {"Option8(0)", "Option8(28)"}},
        {"kzm/house.kzm", "精密・接合", {"Option8(3)", "Option8(27)"}},
        {"kzm/house.kzm", "精密", {"Option8(3)", "Option8(28)"}},
    };
    for (const WallJoins& w : walls) {
        t.read(w.file);
        survey(w.survey);
        const QString m = QStringLiteral("（%1）").arg(QString::fromUtf8(w.name));
        theWall(m);
    }

    // every.kzm: conventional construction, general method, joint calculation on.
    t.read("board/every.kzm");
    t.key("Option3(1)");
    t.key("Option2(6)");
    edit(QStringLiteral("壁 補助線"), quarter(row(kind::Hojosen, 1)));
    edit(QStringLiteral("壁 制震金具なし"), quarter(row(kind::TairyokuKabe, 1, 1)), true);
    // Floors: a rectangle, a triangle, an auxiliary line; numeric entry with the calculator beside
    // it; storey 2, where the floor attribute is enabled.
    // A rectangle drawn by the rectangle tool, clear of the house, then picked inside.
    auto rect = [&] {
        t.key("Option2(3)");
        t.pick(-5460, -2730);
        t.pick(-3640, -910);
        t.key("Option2(6)");
    };
    t.key("Option3(0)");
    rect();
    edit(QStringLiteral("床 四角"), {-4550, -1820});
    edit(QStringLiteral("床 三角"), {600, 4000});
    edit(QStringLiteral("床 補助線"), quarter(row(kind::Hojosen, 1)));
    t.key("Option2(35)");
    t.look(QStringLiteral("床数値入力"), false);
    if (QWidget* z = t.editor()) {
        auto* b = z->findChild<QAbstractButton*>(QStringLiteral("Command6"));
        if (b && b->isVisible()) {
            QTest::mouseClick(b, Qt::LeftButton);
            settle();
            if (QWidget* k = shownWindow("zokuseihensyu1")) {
                ::look(f, QStringLiteral("数値計算"));
                lookWidest(f, k, kWidestZokusei1, std::size(kWidestZokusei1), QStringLiteral("数値計算"));
                t.shoot(QStringLiteral("数値計算"));
            } else {
                ADD_FAILURE() << "数計算 opened no calculator";
            }
        } else {
            ADD_FAILURE() << "no 数計算 in the numeric floor entry";
        }
    }
    t.end();
    t.storey("btn2F");
    t.key("Option3(0)");
    rect();
    edit(QStringLiteral("床 2階"), {-4550, -1820});
    t.key("Option2(35)");
    t.look(QStringLiteral("床数値入力 2階"));
    t.storey("btn1F");
    // Attic storage.
    t.key("Option3(6)");
    rect();
    edit(QStringLiteral("小屋裏物置"), {-4550, -1820});
    t.key("Option2(35)");
    t.look(QStringLiteral("小屋裏数値入力"));
    // A single column, beams along x and y.
    t.key("Option3(3)");
    t.key("Option2(6)");
    edit(QStringLiteral("柱（一般）"), {1820, 1820});
    t.key("Option3(4)");
    t.key("Option2(6)");
    edit(QStringLiteral("梁 X"), {5000, 1820});
    edit(QStringLiteral("梁 Y"), {1820, 3000});
    // Free axis names: the select tool of axis input opens the window at once.
    t.key("Option3(2)");
    t.key("Option2(6)");
    t.look(QStringLiteral("任意軸名"), false);
    t.pick(0, 2000);
    t.look(QStringLiteral("任意軸名 選択"));
    // The origin move of the Edit menu.
    t.key("Option3(1)");
    t.menu("m_hensyu_gentenIDO_ido_All");
    if (QWidget* k = shownWindow("zokuseihensyu1")) {
        ::look(f, QStringLiteral("原点移動"));
        lookWidest(f, k, kWidestZokusei1, std::size(kWidestZokusei1), QStringLiteral("原点移動"));
        t.shoot(QStringLiteral("原点移動"));
    } else {
        ADD_FAILURE() << "the origin move did not open";
    }
    closeOthers(app);

    // The precise method: a column, the floor stiffness of a region and of a horizontal brace.
    t.read("board/every_seimitu.kzm");
    t.key("Option3(3)");
    t.key("Option2(6)");
    edit(QStringLiteral("柱（精密）"), {1820, 1820});
    t.key("Option3(11)");
    t.key("Option2(6)");
    edit(QStringLiteral("床剛性"), {900, 2700});
    edit(QStringLiteral("床剛性 火打"), {6855, 425});

    // Traditional construction: a column and the wall layouts, which show no opening frame. (Its
    // hanging walls have no select tool.)
    t.read("kzm/house2_dento.kzm");
    for (const bool seimitu : {false, true}) {
        survey({seimitu ? "Option8(3)" : "Option8(0)"});
        const QString m = seimitu ? QStringLiteral("（伝統・精密）") : QStringLiteral("（伝統・一般）");
        t.key("Option3(3)");
        t.key("Option2(6)");
        const Row c = row(kind::Tantyu, 1);
        edit(QStringLiteral("柱") + m, {c.x1, c.y1});
        theWall(m);
    }
    EXPECT_GT(t.layouts, 30) << "the attribute editor's layouts";
    EXPECT_GT(t.values, 20) << "the attribute editor's value boxes";
    app.w->editorSession().Option3Click(1);
    for (int page = 1; page <= 3; ++page) {
        app.w->companionHook().open("OffsetBord", page);
        look(f, QStringLiteral("入力補助 %1").arg(page));
        closeOthers(app);
    }
}

void tourDialogs(App& app, Findings& f) {
    app.w->openKankyo();
    if (QWidget* k = app.w->kankyoWindow()) {
        if (auto* tabs = k->findChild<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                look(f, QStringLiteral("環境設定 %1").arg(i));
            }
        } else {
            look(f, "環境設定");
        }
        closeNow(k);
    }
    app.w->state().p.DataFileMei = "house.kzm";
    for (FileSosaMode mode : {FileSosaMode::Open, FileSosaMode::SaveAs, FileSosaMode::Wee, FileSosaMode::Delete,
                              FileSosaMode::Wallstat, FileSosaMode::Program}) {
        app.w->openFileDialog(mode);
        look(f, QStringLiteral("ファイル %1").arg(int(mode)));
        closeNow(app.w->fileDialogWindow());
    }
    app.w->openFileDialog(FileSosaMode::Open, true);
    look(f, "ファイル DXF");
    closeNow(app.w->fileDialogWindow());
    app.w->openRireki();
    look(f, "読込履歴");
    closeNow(app.w->rirekiWindow());
    app.w->openSekeisya();
    look(f, "診断者");
    closeNow(app.w->sekeisyaWindow());
    app.w->openVersion();
    look(f, "バージョン情報");
    closeNow(app.w->versionWindow());
}

void tourPrint(App& app, Findings& f) {
    app.read("kzm", "house.kzm");
    app.p().survey.Option12.fill(false);
    app.w->insatuCommand();
    settle();
    if (QWidget* d = app.w->insatuWindow()) {
        look(f, "印刷");
        closeNow(d);
    } else {
        ADD_FAILURE() << "the print dialog did not open";
    }
}

// The whole tour on one main window.
Findings tour() {
    Findings f;
    App app;
    app.read("kzm", "house.kzm");
    app.w->setView(0);
    app.w->toolbarClick("btn1F");
    look(f, "平面");
    app.w->editorSession().Option3Click(1);
    look(f, "平面 壁入力");
    lookWidest(f, app.w.get(), kWidestStrip, std::size(kWidestStrip), QStringLiteral("平面 壁入力"));
    tourSurvey(app, f);
    tourResults(app, f);
    tourJoints(app, f);
    tourEditors(app, f);
    tourDialogs(app, f);
    tourPrint(app, f);
    return f;
}

}  // namespace

// The check finds a caption longer than its control: a label, a check box (its indicator taken
// off), an option button, a button, a frame's title, a wrapped label too short for its lines, a
// value box narrower than its text and a memo box lower than a line, built through the binder as every window builds them; the same controls wide enough pass.
TEST(Clipping, ACaptionLongerThanItsControlIsListed) {
    const std::string caption = "部分的な劣化が認められる";
    for (bool wide : {false, true}) {
        ControlTable t("試験");
        t.form.text = "試験";
        t.form.place = {0, 0, 9000, 6000};
        const double w = wide ? 4000 : 1200;
        auto add = [&](const char* name, ControlKind kind, double top, double height = 255) -> Control& {
            Control& c = t.add(name, kind);
            c.text = caption;
            c.place = {120, top, w, height};
            return c;
        };
        add("Label1", ControlKind::Label, 120);
        add("Check1", ControlKind::Check, 480);
        add("Option1", ControlKind::Option, 840);
        add("Command1", ControlKind::Button, 1200, 375);
        add("Frame1", ControlKind::Frame, 1680, 600);
        Control& wrap = add("Label2", ControlKind::Label, 2400, 420);
        wrap.text = caption + caption + caption + caption + caption;
        if (wide) wrap.place.height = 1200;
        add("Text1", ControlKind::TextBox, 3700, 315);
        Control& memo = add("Text2", ControlKind::TextBox, 4100, wide ? 900 : 150);
        memo.multiLine = true;
        QWidget form;
        ControlBinder binder(t, &form);
        binder.build();
        form.show();
        settle();
        const std::vector<Clipped> found = clippedControls(&form);
        std::set<QString> names;
        for (const Clipped& c : found) names.insert(c.name);
        if (wide) {
            EXPECT_TRUE(found.empty()) << describe(found).toStdString();
        } else {
            for (const char* n : {"Label1", "Check1", "Option1", "Command1", "Frame1", "Label2", "Text1", "Text2"})
                EXPECT_TRUE(names.count(QString::fromUtf8(n))) << n << " not listed:\n" << describe(found).toStdString();
        }
    }
}

// The top of a text is cut when the label is lower than the font's line: 基礎 in 9 pt on a
// label of 8 pixels.
TEST(Clipping, ALabelLowerThanItsTextIsListed) {
    ControlTable t("試験");
    t.form.place = {0, 0, 3000, 1500};
    Control& c = t.add("Label1", ControlKind::Label);
    c.text = "基礎";
    c.place = {120, 120, 1500, 120};
    QWidget form;
    ControlBinder binder(t, &form);
    binder.build();
    form.show();
    settle();
    const auto found = clippedControls(&form);
    ASSERT_EQ(found.size(), 1u) << describe(found).toStdString();
    EXPECT_TRUE(found[0].why.startsWith(QStringLiteral("height"))) << found[0].why.toStdString();
}

// What the window paints over a caption is found wherever it stands: a box of another frame over
// a check box's caption (the rotation frame under the heights of numeric wall entry), a frame's
// border through a label that lies outside it, a label's text over another's; the same controls
// apart are not listed.
TEST(Clipping, WhatAnotherFramePaintsOverACaptionIsListed) {
    for (bool apart : {false, true}) {
        ControlTable t("試験");
        t.form.place = {0, 0, 7000, 3000};
        const double d = apart ? 1500 : 0;
        auto add = [&](const char* name, ControlKind kind, const char* parent, const char* text, TwipBox place) {
            Control& c = t.add(name, kind, parent);
            c.text = text;
            c.place = place;
        };
        add("Frame1", ControlKind::Frame, "", "", {90, 90, 2500, 615});
        add("Check1", ControlKind::Check, "Frame1", "回転", {90, 240, 700, 255});
        add("Frame2", ControlKind::Frame, "", "壁の内法高", {90, 60 + d, 1560, 540});
        add("Text1", ControlKind::TextBox, "Frame2", "3.000", {120, 220, 900, 270});
        add("Label1", ControlKind::Label, "", "rad   (-90< rad <90)", {apart ? 4600.0 : 2000.0, 1500, 1900, 240});
        add("Frame3", ControlKind::Frame, "", "外面材要素高", {3000, 1200, 1500, 1000});
        add("Label2", ControlKind::Label, "", "基準耐力 kN/m", {90, 2300, 1300, 240});
        add("Label3", ControlKind::Label, "", "基準剛性", {800 + d, 2300, 1300, 240});
        QWidget form;
        ControlBinder binder(t, &form);
        binder.build();
        form.show();
        settle();
        const auto found = clippedControls(&form);
        std::map<QString, QString> why;
        for (const Clipped& c : found) why[c.name] = c.why;
        if (apart) {
            EXPECT_TRUE(found.empty()) << describe(found).toStdString();
            continue;
        }
        EXPECT_EQ(why[QStringLiteral("Check1")], QStringLiteral("under Text1")) << describe(found).toStdString();
        EXPECT_EQ(why[QStringLiteral("Label1")], QStringLiteral("across the frame of Frame3")) << describe(found).toStdString();
        EXPECT_EQ(why[QStringLiteral("Label2")], QStringLiteral("under the text of Label3")) << describe(found).toStdString();
    }
}

// A list box shows whole lines: one laid out three and a half lines high shows three (two under a
// line wider than the list, whose bar takes the height of one), none cut at its foot; the wide
// line is listed.
TEST(Clipping, AListBoxShowsWholeLines) {
    for (bool wide : {false, true}) {
        ControlTable t("試験");
        t.form.place = {0, 0, 6000, 3000};
        Control& l = t.add("List6", ControlKind::ListBox);
        l.place = {30, 90, 5000, 1500};
        for (int i = 0; i < 6; ++i) l.items.push_back("内壁要素： 石膏ボード");
        if (wide) l.items[1] = "軸組要素： 土塗壁50≦t<70 筋かい45*90タスキ 土塗壁50≦t<70 筋かい45*90タスキ";
        QWidget form;
        ControlBinder binder(t, &form);
        binder.build();
        form.show();
        settle();
        auto* list = form.findChild<QListWidget*>(QStringLiteral("List6"));
        ASSERT_TRUE(list);
        const int row = list->sizeHintForRow(0);
        ASSERT_GT(row, 0);
        // Three and a half lines and the frame, in twips.
        l.place.height = (3.5 * row + 2 * list->frameWidth()) * 15;
        binder.refresh();
        settle();
        EXPECT_EQ(list->viewport()->height() % row, 0) << list->viewport()->height();
        const auto found = clippedControls(&form);
        if (!wide) {
            EXPECT_TRUE(found.empty()) << describe(found).toStdString();
        } else {
            ASSERT_EQ(found.size(), 1u) << describe(found).toStdString();
            EXPECT_TRUE(found[0].why.startsWith(QStringLiteral("line 2"))) << found[0].why.toStdString();
        }
    }
}

// Every window and layout of the program, opened as the program opens it: no caption is cut.
TEST(Clipping, EveryCaptionOfEveryWindowFits) {
    const Findings f = tour();
    EXPECT_GT(f.states, 60);
    EXPECT_TRUE(f.list.empty()) << f.list.size() << " clipped controls:\n" << describe(f.list).toStdString();
}

// The attribute editor's every layout on the screen CTest names (ui_tests.editor_layouts_1024x700
// and _1366x768, the offscreen platform's screen set by a configuration file): every caption
// whole, and a picture of the screen in each layout in test-output/editor-layouts.
TEST(Clipping, EveryAttributeEditorLayoutOnTheScreen) {
    const QString want = qEnvironmentVariable("KENMORA_EXPECT_SCREEN");
    if (want.isEmpty()) GTEST_SKIP() << "run by CTest on a screen of a user's size (KENMORA_EXPECT_SCREEN)";
    const QSize size = QGuiApplication::primaryScreen()->size();
    const QString screen = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    ASSERT_EQ(screen, want);
    Findings f;
    {
        App app;
        app.read("kzm", "house.kzm");
        tourEditors(app, f, QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/editor-layouts"), QLatin1Char('-') + screen);
    }
    EXPECT_TRUE(f.list.empty()) << f.list.size() << " clipped controls:\n" << describe(f.list).toStdString();
}

// The outline page's score tables, filled by 評点再計算 in both methods: every cell of a row
// is as tall as its font's line, which the cell lays its digits out in (a lower cell cuts their
// tops).
TEST(Clipping, TheScoreTablesHoldTheirFontsLine) {
    App app;
    app.read("kzm", "house.kzm");
    app.w->setView(4);
    app.page(0);
    for (const char* method : {"Option8(0)", "Option8(3)"}) {
        app.click(method);
        app.click("Command5(0)");
        const char* frame = std::string_view(method) == "Option8(0)" ? "Frame4(34)" : "Frame4(44)";
        QWidget* f = app.widget(frame);
        ASSERT_TRUE(f && f->isVisible()) << frame;
        int cells = 0;
        for (QLabel* l : f->findChildren<QLabel*>()) {
            if (!l->isVisible() || l->text().isEmpty() || !l->objectName().startsWith(QStringLiteral("Label7"))) continue;
            ++cells;
            EXPECT_GE(l->contentsRect().height(), QFontMetrics(l->font()).height())
                << frame << " " << l->objectName().toStdString() << " 「" << l->text().toStdString() << "」";
        }
        EXPECT_GE(cells, 14) << frame;
    }
}

// For choosing the program's face: KENMORA_FONT_SURVEY="Family A;Family B;…" (families installed or
// in the font files of KENMORA_FONT_FILES, separated by ':') runs the tour with each as the
// program's face and prints how many controls clip.
TEST(Clipping, FontSurvey) {
    const QString families = qEnvironmentVariable("KENMORA_FONT_SURVEY");
    if (families.isEmpty()) GTEST_SKIP() << "set KENMORA_FONT_SURVEY to measure faces";
    for (const QString& file : qEnvironmentVariable("KENMORA_FONT_FILES").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        QFontDatabase::addApplicationFont(file);
    const QFont before = QApplication::font();
    for (const QString& family : families.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        setProgramFontFamily(family);
        installProgramFont();
        const Findings f = tour();
        std::printf("FONT %s: %zu clipped in %d states\n", family.toUtf8().constData(), f.list.size(), f.states);
        if (qEnvironmentVariableIsSet("KENMORA_FONT_SURVEY_LIST")) std::printf("%s", describe(f.list).toUtf8().constData());
    }
    setProgramFontFamily({});
    QApplication::setFont(before);
}

// Only with a real X server: the windows whose places changed for their captions, and the picture
// buttons, written to the test output folder (clip-*.png); they pass the check there too.
TEST(ClippingOnX11, ScreenshotsOfTheMendedWindows) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";
    const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    auto shoot = [&](QWidget* w, const char* name) {
        ASSERT_TRUE(w) << name;
        settle();
        EXPECT_TRUE(w->grab().save(dir + "/clip-" + QString::fromUtf8(name) + ".png")) << name;
        const auto found = clippedControls(w);
        EXPECT_TRUE(found.empty()) << name << "\n" << describe(found).toStdString();
    };
    App app;
    app.read("joints", "frames.kzm");
    app.p().SetugoKeisanUMU = 1;
    app.w->setView(0);
    app.w->toolbarClick("btn1F");
    auto press = [&](const char* name) {
        if (auto* b = qobject_cast<QAbstractButton*>(app.widget(name))) b->click();
        settle();
    };
    press("Option3(1)");
    press("Option1(3)");
    auto* joint = app.widget("Command8(42)");
    ASSERT_TRUE(joint);
    EXPECT_TRUE(joint->isVisible());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(joint)->icon().isNull());
    shoot(app.w.get(), "main-wall-grid");
    app.w->openKankyo();
    if (QWidget* k = app.w->kankyoWindow()) {
        shoot(k, "kankyo");
        closeNow(k);
    }
    if (TableWindow* k = app.w->joints().openKanamonoSuryo()) {
        shoot(k, "kanamono_suryo");
        closeNow(k);
    }
    app.read("kzm", "house.kzm");
    // The outline page's score tables of both methods, filled.
    app.w->setView(4);
    app.page(0);
    press("Command5(0)");  // 評点再計算
    shoot(app.w.get(), "score-general");
    press("Option8(3)");
    press("Command5(0)");
    shoot(app.w.get(), "score-precise");
    press("Option8(0)");
    app.w->setView(0);
    // The results window with every value cell at its widest.
    if (KeisanKekkaWindow* k = app.w->results().openKeisanKekka()) {
        settle();
        fillWidest(k, kWidest, std::size(kWidest));
        shoot(k, "kekka-widest");
        closeNow(k);
    }
    app.p().survey.Option12.fill(false);
    app.w->insatuCommand();
    settle();
    QWidget* d = app.w->insatuWindow();
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->findChild<QAbstractButton*>("Command3")->icon().isNull());
    shoot(d, "insatu");
    closeNow(d);
}
