// The numbers of the joint results window and of the frame views' N-value table are drawn on a
// picture through the one Surface, in cells of a fixed width: every text drawn there, measured in
// the face the board shows, stays inside its cell, as the file gives the values and with every
// cell filled with the widest value its row can hold. The windows are opened through the user's
// path (the survey table's 接合結果一覧 button, the toolbar's frame buttons); the boards with the
// widest values go to test-output/joint-cells/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <set>
#include <QImage>
#include <QPainter>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "clip_check.h"
#include "drawn_text_check.h"
#include "calc/kabe_siyo.h"
#include "joints/jikugumi.h"
#include "joints/jikugumi_view.h"
#include "main_window_fixture.h"
#include "model/project.h"
#include "ui/app/control_binder.h"
#include "ui/app/layout.h"
#include "ui/app/main_window.h"
#include "ui/draw/qt_surface.h"
#include "ui/joints/joint_views.h"
#include "ui/joints/joint_windows.h"
#include "window_invariants.h"

using namespace kenmora;
using namespace kenmora::ui;
using kenmora::ui::test::DrawnTexts;

namespace {

// The widest texts the cells can be given. N-values are "0.00" of Fix(100(A + α)B + 0.501)/100
// − L, with Σ N taking off the snow depth in heavy-snow areas as well: two integer digits of
// either sign. The capacity "0.0 " is at most 5.3 N. The hardware codes are the class labels
// "(い)" … "(ぬ)", with "*" when taken from the storey-2 column; "-" shows as "???". A tally
// counts at most 50 × 50 positions.
constexpr const char* kWidestN[] = {"-99.99", "99.99"};
constexpr const char* kWidestKanamono[] = {"(ぬ)", "*(ぬ)", "-"};

struct App : fixtures::MainWindowFixture {
    explicit App(QSize size = QSize(1366, 768)) {
        silenceStartUpNotices();
        open(setup(size.height()), {}, size);
        msg.clear();
        EXPECT_TRUE(readRecalculated("joints/frames.kzm"));
        w->setView(0);
        w->toolbarClick("btn1F");
        settle();
    }
};

QString outDir() {
    const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/joint-cells");
    QDir().mkpath(dir);
    return dir;
}

// The joint window's board painted as its widget paints it, with the tap listening.
void paintSubPic(SetugoKekkaWindow* win, DrawnTexts& drawn, const QString& shot = {}) {
    QWidget* board = win->binder().widget("Sub_pic");
    ASSERT_TRUE(board);
    const ControlTable::Painter* painter = win->session().t.painter("Sub_pic");
    ASSERT_TRUE(painter);
    QImage image(board->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QtSurface s(image);
        s.setTap(&drawn);
        const double w = board->width() * kTwipsPerPixel, h = board->height() * kTwipsPerPixel;
        s.setScale(0, 0, w, h);
        (*painter)(s, w, h);
        s.endDocument();
    }
    if (!shot.isEmpty()) {
        EXPECT_TRUE(image.save(outDir() + "/" + shot + ".png"));
    }
}

// Every position of the joint grids holding a column with the widest texts, turn by turn; a
// corner frame (the double frame) in every other cell.
void fillJointGridsWidest(Project& p) {
    const int nx = p.SetugoGridSuX, ny = p.SetugoGridSuY;
    for (int i = 1; i <= nx; ++i) {
        p.NchiGrid1(1, i + 1) = "X99";
        for (int j = 1; j <= ny; ++j) {
            p.NchiGrid1(j + 1, 1) = "Y99";
            const int k = i + j;
            for (JointGrid* g : {&p.NchiGrid1, &p.NchiGrid2}) (*g)(j + 1, i + 1) = kWidestN[k % 2];
            p.KanamonoGrid1(j + 1, i + 1) = kWidestKanamono[k % 3];
            p.KanamonoGrid2(j + 1, i + 1) = kWidestKanamono[(k + 1) % 3];
            p.SetugoSiyoGrid1(j + 1, i + 1) = p.SetugoSiyoGrid2(j + 1, i + 1) = "1";
            p.DesumiGrid1(j, i) = p.DesumiGrid2(j, i) = k % 4 < 2 ? "有" : "";
        }
    }
    for (int k = 0; k <= 10; ++k)
        for (int s = 1; s <= 2; ++s) p.KanamonoKazu(k, s) = Cell::str("2500");
}

// Every row of both column tables of the frame view's line: a column with the widest texts.
void fillLineWidest(NchiLine& line) {
    for (CellTable* t : {&line.NchiHasiraData1, &line.NchiHasiraData2})
        for (int r = 1; r <= line.rowsInUse(); ++r) {
            CellTable& c = *t;
            c(nchi::HasiraUmu, r) = Cell::str("有");
            c(nchi::NchiJikuNo, r) = Cell::integer(99);
            c(nchi::NchiA, r) = Cell::dbl(99.99);
            c(nchi::NchiAlpha, r) = Cell::dbl(-99.99);
            c(nchi::NchiB, r) = Cell::dbl(r % 2 ? 0.8 : 0.5);  // 0.8: the corner mark 出隅柱 above
            c(nchi::NchiL, r) = Cell::dbl(99.99);
            c(nchi::NchiN, r) = Cell::dbl(-99.99);
            c(nchi::NchiN12, r) = Cell::dbl(-99.99);
            c(nchi::NchiLSekisetu, r) = Cell::dbl(99.99);
            c(nchi::NchiSigmaN, r) = Cell::dbl(-99.99);
            c(nchi::SetugoTairyoku, r) = Cell::dbl(5.3 * 99.99);
            c(nchi::KanamonoFugo, r) = Cell::str(r % 2 ? "(ぬ)" : "-");
            c(nchi::HasiraZureHoseiMark, r) = Cell::str("*有");
            c(nchi::NchiSetugoSiyoA, r) = Cell::integer(1);
        }
}

}  // namespace

// The check itself: a number right-aligned in a cell of the grid that reaches over the cell's
// left line is listed, one that fits and a heading that stands free are not.
TEST(JointTextCells, ATextOverItsGridLineIsListed) {
    QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
    DrawnTexts drawn;
    {
        QtSurface s(image);
        s.setTap(&drawn);
        s.setScale(0, 0, 400 * kTwipsPerPixel, 200 * kTwipsPerPixel);
        s.setFontName("ＭＳ ゴシック");
        s.setFontSize(9);
        s.printAt(100, 50, "１階柱　　　上段：表三の符号");
        for (double x : {750.0, 1350.0, 1950.0}) s.line(x, 600, x, 1100);
        for (double y : {600.0, 1100.0}) s.line(750, y, 1950, y);
        auto right = [&](double xr, const char* t) { s.printAt(xr - s.textWidth(t), 900, t); };
        right(1250, "-99.99");  // left at 710: over the line at 750
        right(1850, "9.99");
        s.endDocument();
    }
    const auto cut = drawn.cut();
    ASSERT_EQ(cut.size(), 1u) << test::describe(cut);
    EXPECT_EQ(cut[0].text, "-99.99");
    EXPECT_EQ(cut[0].cellLeft, 750);
    EXPECT_EQ(cut[0].cellRight, 1350);
}

// 接合結果一覧 from the survey table's button: the joint plan of both storeys, with and without the
// joint-specification display, as the file gives it and with every cell at its widest.
TEST(JointTextCells, TheJointPlanHoldsItsWidestValues) {
    App app;
    const auto buttons = app.w->findChildren<QAbstractButton*>(QStringLiteral("Command8(42)"));
    ASSERT_EQ(buttons.size(), 1);
    buttons[0]->click();
    app.settle();
    SetugoKekkaWindow* win = app.w->joints().setugoKekkaWindow();
    ASSERT_TRUE(win);
    ASSERT_GT(app.p().SetugoGridSuX, 0);
    ControlTable& t = win->session().t;
    struct State {
        const char* name;
        int storey;
        bool setugo;
    } states[] = {{"storey1", 0, false}, {"storey2", 1, false}, {"storey2-setugo", 1, true}};
    for (bool widest : {false, true}) {
        if (widest) fillJointGridsWidest(app.p());
        for (const State& st : states) {
            SCOPED_TRACE(std::string(st.name) + (widest ? " widest" : " as read"));
            t.click(st.storey == 0 ? "Option1(0)" : "Option1(1)");
            if (app.p().SetugoSiyoHyojiChu != st.setugo) t.click("Check接合");
            if (widest) fillJointGridsWidest(app.p());  // the switch tallies again
            app.settle();
            DrawnTexts drawn;
            paintSubPic(win, drawn, widest ? QString::fromUtf8(st.name) : QString());
            EXPECT_GT(drawn.texts().size(), 10u);
            const auto cut = drawn.cut();
            EXPECT_TRUE(cut.empty()) << test::describe(cut);
        }
    }
    if (app.p().SetugoSiyoHyojiChu) t.click("Check接合");
    t.click("Option1(0)");
    fillJointGridsWidest(app.p());
    win->update();
    app.settle();
    EXPECT_TRUE(win->grab().save(outDir() + "/window.png"));
    win->close();
}

// 入力内容一覧 from the Display menu's opener, for a project with an element of every kind and
// every switch that adds a row on (precise method, traditional construction, joint calculation,
// two storeys, both damper kinds): every row shown with its mark, each text inside its cell.
TEST(JointTextCells, TheInputContentsPageHoldsEveryRow) {
    App app;
    Project& p = app.p();
    p.SindanHohoNO = sindan::Seimitu;
    p.KohoNO = koho::Dento;
    p.SeisinSigutiChk = p.SeisinKabeAri = true;
    struct Row {
        int kind;
        const char* name;
    };
    const Row rows[] = {{kind::Hojosen, ""},          {kind::SikakuYuka, "Bal"},     {kind::SikakuYuka, "ＯＨ"},
                        {kind::SankakuYuka, "ポーチ"}, {kind::SankakuYuka, "吹抜"},  {kind::KoyaMonooki, ""},
                        {kind::HeyasenSyokyo, ""},    {kind::TairyokuKabe, ""},      {kind::SeisinSiguti, ""},
                        {kind::SeisinKabe, ""},       {kind::Tantyu, ""},            {kind::ToshiHasira, ""},
                        {kind::DesumiHasira, ""},     {kind::Hari, ""},              {kind::TareKabe, ""},
                        {kind::YukaGousei, ""},       {kind::HiutiHari, ""}};
    for (const Row& r : rows) {
        const int at = ++p.ZumenDataSu;
        ASSERT_LT(at, p.ZumenData.rows());
        p.ZumenData(col::ZumenSyubetu, at) = Cell::integer(int16_t(r.kind));
        p.ZumenData(col::ZumenMei, at) = Cell::str(r.name);
    }
    SetugoKekkaWindow* win = app.w->joints().openNyuryokuNaiyo();
    ASSERT_TRUE(win);
    app.settle();
    DrawnTexts drawn;
    paintSubPic(win, drawn, QStringLiteral("nyuryoku-naiyo"));
    const std::vector<std::string> texts = drawn.texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "★"), 18) << "a mark on every row but the floor kinds";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "◆"), 4) << "the floor kinds";
    const auto cut = drawn.cut();
    EXPECT_TRUE(cut.empty()) << test::describe(cut);
    EXPECT_TRUE(win->grab().save(outDir() + "/nyuryoku-naiyo-window.png"));
    win->close();
}

// 筋かい高・面材高補正壁一覧 from the Display menu's opener: the page as the file gives it, then a
// storey of 21 corrected walls (the page indicator on) whose every field holds its widest text:
// positions and heights "-99.999" and "99.999" m, the widest specification text (mark ⑳,
// joint 4, opening 0, deterioration 3, foundation Ⅲ, note 壁面高), ratios "9.999", strengths
// "99.99" kN/m and stiffnesses of five digits; every other wall with a length of "9.999" so that
// the brace row's ratio shows. Each text stays inside its cell.
TEST(JointTextCells, TheCorrectedWallPageHoldsItsWidestValues) {
    App app;
    Project& p = app.p();
    SetugoKekkaWindow* win = app.w->joints().openTakasaHosei();
    ASSERT_TRUE(win);
    app.settle();
    {
        DrawnTexts drawn;
        paintSubPic(win, drawn);
        EXPECT_FALSE(drawn.texts().empty());
        const auto cut = drawn.cut();
        EXPECT_TRUE(cut.empty()) << "as read\n" << test::describe(cut);
    }
    const int row = 19;  // specification ⑳
    CellTable& siyo = p.KabeSiyoData;
    siyo(siyo::SiyoJikugumiYoso, row) = Cell::str("筋かい");
    for (int f : {siyo::SiyoGaihekiTairyoku, siyo::SiyoJikugumiTairyoku, siyo::SiyoNaihekiTairyoku})
        siyo(f, row) = Cell::dbl(99.99);
    siyo(siyo::SiyoGaihekiGosei, row) = Cell::str("99999");
    siyo(siyo::SiyoNaihekiGosei, row) = Cell::str("99999");
    siyo(siyo::SiyoKijunGosei, row) = Cell::str("99999");
    siyo(siyo::SiyoSujikaiTanbuNO, row) = Cell::dbl(0);
    std::vector<std::string>& list = win->session().List4;
    list.clear();
    for (int r = 0; r < 21; ++r) {
        const char* nagasa = r % 2 ? "9.999" : "99.999";
        const std::string f[21] = {"3",     "Y",     "-99.999", "-99.999", "⑳403Ⅲ壁面高", nagasa, "99.999",
                                   "99.999", "99.999", "20",     "9.999",   "9.999",        "9.999",  "99.99",
                                   "99999", "99.99", "99999",   "99.99",   "99999",        "14",     "99999"};
        std::string rec = f[0];
        for (int i = 1; i < 21; ++i) rec += "★" + f[i];
        list.push_back(rec);
    }
    // As the page buttons leave the records: 次頁 to the last wall alone, 前頁 back to the first 20.
    ControlTable& t = win->session().t;
    t.at("Command1(1)").enabled = true;
    for (const char* button : {"Command1(1)", "Command1(0)"}) {
        t.click(button);
        app.settle();
        const bool first = std::string_view(button) == "Command1(0)";
        DrawnTexts drawn;
        paintSubPic(win, drawn, first ? QStringLiteral("takasa-hosei") : QString());
        const std::vector<std::string> texts = drawn.texts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "⑳403Ⅲ壁面高"), first ? 20 : 1) << button;
        EXPECT_EQ(std::count(texts.begin(), texts.end(), first ? "1 / 2" : "2 / 2"), 1) << button;
        const auto cut = drawn.cut();
        EXPECT_TRUE(cut.empty()) << "widest, " << button << "\n" << test::describe(cut);
    }
    win->update();
    app.settle();
    EXPECT_TRUE(win->grab().save(outDir() + "/takasa-hosei-window.png"));
    win->close();
}

// The toolbar's X, Y and diagonal frame buttons: the N-value table under the frame as the line
// gives it, then with every cell of every row at its widest, heavy-snow rows and the
// joint-specification legend included.
TEST(JointTextCells, TheFrameTablesHoldTheirWidestValues) {
    App app;
    auto* table = qobject_cast<ImageBoard*>(app.widget("ShigutiSubBord"));
    ASSERT_TRUE(table);
    DrawnTexts drawn;
    table->setTap(&drawn);
    for (const char* b : {"btnXjiku", "btnYjiku", "btnNjiku"}) {
        SCOPED_TRACE(b);
        app.p().SekisetuTiikiNO = 1;
        drawn.clear();
        app.w->toolbarClick(b);
        app.settle();
        FrameView& fv = app.w->joints().frame();
        ASSERT_GT(fv.line.rowsInUse(), 0);
        EXPECT_GT(drawn.texts().size(), 10u) << "the table drawn through the tap";
        auto cut = drawn.cut();
        EXPECT_TRUE(cut.empty()) << "as read\n" << test::describe(cut);

        for (bool snow : {false, true}) {
            app.p().SekisetuTiikiNO = snow ? kTasetuKuiki : 1;
            fillLineWidest(fv.line);
            for (bool setugo : {false, true}) {
                drawn.clear();
                const NchiHyoSize z = nchiHyoSize(app.p(), fv.line, setugo);
                Surface& s = table->begin(QSize(int(z.width / kTwipsPerPixel), int(z.height / kTwipsPerPixel)));
                NchiHyoHyoji(app.p(), fv.line, setugo, s);
                s.endDocument();
                table->end();
                cut = drawn.cut();
                EXPECT_TRUE(cut.empty()) << (snow ? "snow " : "") << (setugo ? "setugo " : "") << "widest\n"
                                         << test::describe(cut);
                cut = drawn.beyond(table->image().width() * kTwipsPerPixel, table->image().height() * kTwipsPerPixel);
                EXPECT_TRUE(cut.empty()) << (snow ? "snow " : "") << (setugo ? "setugo " : "") << "beyond the board\n"
                                         << test::describe(cut);
                if (!setugo) {
                    EXPECT_TRUE(table->image().save(outDir() + "/table-" + QString::fromUtf8(b) +
                                                    (snow ? "-snow" : "") + ".png"));
                }
            }
        }
    }
    app.p().SekisetuTiikiNO = 1;
    table->setTap(nullptr);
    app.w->toolbarClick("btn1F");
}

// The toolbar's frame buttons in windows of a user's screen sizes, at the scale they open with
// and zoomed out and in by the board's page keys: no text on the frame board stands over another (the
// scale numbers under the frame ran into each other: "-11830-10920-10010").
TEST(JointTextCells, TheFrameBoardsTextsStandApart) {
    for (QSize size : {QSize(1024, 700), QSize(1366, 768), QSize(1920, 1080)}) {
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
        App app(size);
        auto* frame = qobject_cast<ImageBoard*>(app.widget("Sub_bord"));
        ASSERT_TRUE(frame);
        DrawnTexts drawn;
        frame->setTap(&drawn);
        for (const char* b : {"btnXjiku", "btnYjiku", "btnNjiku"}) {
            // PageUp draws smaller, PageDown larger.
            for (const char* zoom : {"", "PageUp", "PageUp", "PageDown", "PageDown", "PageDown", "PageDown"}) {
                drawn.clear();
                if (*zoom) QTest::keyClick(frame, zoom[4] == 'U' ? Qt::Key_PageUp : Qt::Key_PageDown);
                else app.w->toolbarClick(b);
                app.settle();
                ASSERT_TRUE(app.shown("Sub_bord")) << b;
                EXPECT_GT(drawn.texts().size(), 5u) << at << " " << b << " " << zoom;
                const auto over = drawn.overlapping();
                EXPECT_TRUE(over.empty()) << at << " " << b << " " << zoom << " scale "
                                          << app.w->view().HyojiScale << "\n" << test::describe(over);
            }
            if (size.width() == 1024) {
                EXPECT_TRUE(frame->image().save(outDir() + "/frame-" + QString::fromUtf8(b) + ".png"));
            }
        }
        frame->setTap(nullptr);
    }
}

// The frame board's title and axis names (its only bold texts) hang under the ground line and move
// with the drawing: the title's upper edge 100 twips below the ground line, the names' 200 twips,
// unpanned, panned up and down by the arrow keys and zoomed by the page keys. One ↑ once left
// them out (their place had left the region), and a low board raised them over the frame.
TEST(JointTextCells, TheFrameBoardsNamesMoveWithItsDrawing) {
    for (QSize size : {QSize(1024, 700), QSize(1366, 768)}) {
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
        App app(size);
        auto* frame = qobject_cast<ImageBoard*>(app.widget("Sub_bord"));
        ASSERT_TRUE(frame);
        DrawnTexts drawn;
        frame->setTap(&drawn);
        for (const char* b : {"btnXjiku", "btnYjiku", "btnNjiku"}) {
            const Qt::Key keys[] = {Qt::Key_unknown,  Qt::Key_Up,       Qt::Key_Up,   Qt::Key_Up,
                                    Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Down,
                                    Qt::Key_Down,     Qt::Key_Down,     Qt::Key_PageUp, Qt::Key_PageUp,
                                    Qt::Key_PageUp,   Qt::Key_Up};
            std::string done;
            for (Qt::Key key : keys) {
                drawn.clear();
                if (key == Qt::Key_unknown) app.w->toolbarClick(b);
                else QTest::keyClick(frame, key);
                app.settle();
                ASSERT_TRUE(app.shown("Sub_bord")) << b;
                done += key == Qt::Key_Up ? "↑" : key == Qt::Key_Down ? "↓" : key == Qt::Key_PageUp ? "-" : key == Qt::Key_PageDown ? "+" : "";
                const double S = app.w->view().HyojiScale;
                std::set<std::string> titles;
                int names = 0;
                // y runs up on the frame board: a box's larger y is its upper edge.
                for (const auto& t : drawn.drawnTexts()) {
                    if (!t.bold) continue;
                    const bool title = t.text.size() > 3 && t.text.compare(t.text.size() - 3, 3, "通") == 0;
                    if (title) titles.insert(t.text);
                    else ++names;
                    EXPECT_NEAR(t.bottom, (title ? -100 : -200) * S, 0.5)
                        << at << " " << b << " " << done << ": 「" << t.text << "」 (scale " << S << ")";
                }
                // A scale number under the region the title or a name would cover is left out.
                for (const auto& n : drawn.drawnTexts())
                    for (const auto& t : drawn.drawnTexts())
                        if (n.bold && !t.bold && n.left < t.right && t.left < n.right && n.top < t.bottom &&
                            t.top < n.bottom && t.bottom < app.w->joints().frame().region.bottom())
                            ADD_FAILURE() << at << " " << b << " " << done << ": 「" << n.text << "」 over 「" << t.text
                                          << "」";
                EXPECT_EQ(titles.size(), 1u) << at << " " << b << " " << done << ": the line's title";
                EXPECT_GT(names, 0) << at << " " << b << " " << done << ": the crossing lines' names";
            }
        }
        frame->setTap(nullptr);
    }
}

// As a new user under a window manager (QT_QPA_PLATFORM=xcb on an X server with one running; the
// screen's size is the run's): the window maximised, the two-storey frames file read from the
// command line, the X, Y and diagonal frames from the toolbar, then 接合結果一覧 from its button
// and both storeys. Every panel and window lies on the screen with its controls in reach, no
// caption or value of a widget is cut and no number drawn on the boards leaves its cell; the
// screen goes to test-output/joint-cells/wm-<size>-<state>.png.
TEST(JointTextCellsOnX11, EveryNumberWholeAndEveryPanelInReach) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";
    QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen->size();
    const QString at = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    fixtures::MainWindowFixture app;
    app.silenceStartUpNotices();
    app.open(app.setup(size.height()), {app.copyTestFile(QStringLiteral("joints/frames.kzm"))}, size);
    app.msg.clear();
    app.w->showMaximized();
    QTest::qWait(400);  // the window manager's own resize
    app.settle();
    // Without a window manager the window has no title bar and no screen's work area to keep to.
    if (app.w->frameGeometry().top() == app.w->geometry().top()) GTEST_SKIP() << "needs a window manager";
    auto* table = qobject_cast<ImageBoard*>(app.widget("ShigutiSubBord"));
    auto* frame = qobject_cast<ImageBoard*>(app.widget("Sub_bord"));
    ASSERT_TRUE(table && frame);
    DrawnTexts drawn, onFrame;
    table->setTap(&drawn);
    frame->setTap(&onFrame);
    auto onScreen = [&](QWidget* x) {
        return screen->geometry().contains(QRect(x->mapToGlobal(QPoint(0, 0)), x->size()));
    };
    auto look = [&](const QString& state) {
        SCOPED_TRACE(state.toStdString());
        QTest::qWait(150);
        app.settle();
        const auto cut = test::clippedInTopLevels();
        EXPECT_TRUE(cut.empty()) << test::describe(cut).toStdString();
        EXPECT_EQ(invariants::joined(invariants::windowFaults(*app.w)), "");
        EXPECT_TRUE(screen->grabWindow(0).save(outDir() + QStringLiteral("/wm-%1-%2.png").arg(at, state)));
    };
    for (const char* b : {"btnXjiku", "btnYjiku", "btnNjiku"}) {
        drawn.clear();
        onFrame.clear();
        app.w->toolbarClick(b);
        app.settle();
        ASSERT_TRUE(app.shown("Sub_bord")) << b;
        const auto over = onFrame.overlapping();
        EXPECT_TRUE(over.empty()) << b << " frame\n" << test::describe(over);
        for (const char* c : {"Sub_bord", "ShigutiMainBord", "Command6(40)", "Command6(41)", "Check接合"}) {
            EXPECT_TRUE(app.reachable(c)) << b << " " << c;
            EXPECT_TRUE(onScreen(app.widget(c))) << b << " " << c;
        }
        const auto cut = drawn.cut();
        EXPECT_TRUE(cut.empty()) << b << "\n" << test::describe(cut);
        look(QString::fromUtf8(b));
    }
    table->setTap(nullptr);
    frame->setTap(nullptr);

    // 接合結果一覧 beside the frame.
    auto* open = qobject_cast<QAbstractButton*>(app.widget("Command8(42)"));
    ASSERT_TRUE(open);
    ASSERT_TRUE(app.reachable("Command8(42)"));
    QTest::mouseClick(open, Qt::LeftButton);
    QTest::qWait(400);
    app.settle();
    SetugoKekkaWindow* win = app.w->joints().setugoKekkaWindow();
    ASSERT_TRUE(win);
    ASSERT_TRUE(win->isVisible());
    // The window's client area and its title bar on the screen (the frame's one-pixel border may
    // lie on the screen's edge).
    EXPECT_TRUE(screen->availableGeometry().contains(win->geometry()));
    EXPECT_GE(win->frameGeometry().top(), screen->availableGeometry().top());
    for (int storey : {0, 1}) {
        auto* option = win->findChild<QAbstractButton*>(QStringLiteral("Option1(%1)").arg(storey));
        ASSERT_TRUE(option);
        QTest::mouseClick(option, Qt::LeftButton);
        app.settle();
        for (const char* c : {"Sub_pic", "Option1(0)", "Option1(1)", "Check接合"}) {
            QWidget* x = win->findChild<QWidget*>(QString::fromUtf8(c));
            ASSERT_TRUE(x) << c;
            EXPECT_TRUE(x->isVisible() && onScreen(x)) << c;
            QWidget* hit = win->childAt(x->mapTo(win, x->rect().center()));
            EXPECT_TRUE(hit && (hit == x || x->isAncestorOf(hit))) << c << " covered";
        }
        drawn.clear();
        paintSubPic(win, drawn);
        const auto cut = drawn.cut();
        EXPECT_TRUE(cut.empty()) << "storey " << storey + 1 << "\n" << test::describe(cut);
        look(QStringLiteral("setugo-%1").arg(storey + 1));
    }
    win->close();
    app.settle();
}

// A frame view panned by the board's arrow keys and the toolbar's pan keys slides the frame past
// the region's edges into the margins where the scale numbers and the level names stand: no text
// drawn there may stand over another (the hardware codes of storey 1 were written over the
// numbers under the frame after two ↑).
TEST(JointTextCells, APannedFrameKeepsItsScaleReadable) {
    for (QSize size : {QSize(1024, 700), QSize(1366, 768)}) {
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
        App app(size);
        auto* frame = qobject_cast<ImageBoard*>(app.widget("Sub_bord"));
        ASSERT_TRUE(frame);
        DrawnTexts drawn;
        frame->setTap(&drawn);
        for (const char* b : {"btnXjiku", "btnYjiku", "btnNjiku"}) {
            // Up moves the frame down, Down up; the toolbar's 左/右 move it sideways.
            const char* steps[] = {"",     "Up",   "Up",   "Up",    "Up",    "Down",  "Down",  "Down",
                                   "Down", "Down", "Down", "Left",  "Left",  "Left",  "Up",    "Up",
                                   "Up",   "Up",   "Right", "Right", "Right", "Right", "Right", "Right",
                                   "btnIDO3", "btnIDO3", "btnIDO4", "btnIDO4", "btnIDO4", "btnIDO4"};
            std::string done;
            for (const char* step : steps) {
                drawn.clear();
                const std::string k = step;
                if (k.empty()) app.w->action(QString::fromUtf8(b))->trigger();
                else if (k.rfind("btn", 0) == 0) app.w->action(QString::fromUtf8(step))->trigger();
                else
                    QTest::keyClick(frame, k == "Up" ? Qt::Key_Up : k == "Down" ? Qt::Key_Down
                                                             : k == "Left" ? Qt::Key_Left : Qt::Key_Right);
                app.settle();
                ASSERT_TRUE(app.shown("Sub_bord")) << b;
                done += k.empty() ? "" : " " + k;
                const auto over = drawn.overlapping();
                EXPECT_TRUE(over.empty()) << at << " " << b << done << "\n" << test::describe(over);
            }
            EXPECT_TRUE(frame->image().save(outDir() + "/panned-" + QString::fromUtf8(b) + "-" +
                                            QString::fromStdString(at) + ".png"));
        }
        frame->setTap(nullptr);
    }
}
