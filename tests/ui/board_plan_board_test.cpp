// The plan board in the main window: a data file opened, storey 1 shown, wall input, the window
// zoom of 拡大2 with a click on the board, pans and the standard view, as the toolbar runs them;
// the overlay panel; and, under a real X server, screenshots of the board in floor and wall input.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <filesystem>

#include "base/messages.h"
#include "files/data_file.h"
#include "model/project.h"
#include "model/reset.h"
#include "settings/settings_store.h"
#include "calc/kabe_siyo.h"
#include "ui/app/file_service.h"
#include "ui/app/main_window.h"
#include "ui/app/qsettings_store.h"
#include "ui/board/plan_board.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

int row(Project& p, int kindCode, double x1, double y1, double x2, double y2, int iro, int haba, int no = 0) {
    const int r = ++p.ZumenDataSu;
    auto& z = p.ZumenData;
    z(col::ZumenSyubetu, r) = Cell::integer(int16_t(kindCode));
    z(col::ZumenX1, r) = Cell::dbl(x1);
    z(col::ZumenY1, r) = Cell::dbl(y1);
    z(col::ZumenX2, r) = Cell::dbl(x2);
    z(col::ZumenY2, r) = Cell::dbl(y2);
    z(col::ZumenIro, r) = Cell::integer(int16_t(iro));
    z(col::ZumenSenHaba, r) = Cell::integer(int16_t(haba));
    z(col::ZumenKai, r) = Cell::integer(1);
    z(col::ZumenNo, r) = Cell::integer(int16_t(no));
    return r;
}

// A one-storey house of 7280 x 5460 mm as the board enters it: the floor, walls of three
// specifications (one with a window), columns and an auxiliary line.
void writeHouse(const std::string& path) {
    Project p;
    SetteiData settei;
    MemorySettingsStore store;
    DefaultAnswers msg;
    SinkiSyokika(p, settei, store, msg, true);
    const double xs[] = {0, 7280, 7280, 0}, ys[] = {0, 0, 5460, 5460};
    for (int e = 0; e < 4; ++e) row(p, kind::SikakuYuka, xs[e], ys[e], xs[(e + 1) % 4], ys[(e + 1) % 4], 7, 1, 1);
    p.SikakuYukaSu = 1;
    const struct {
        double x1, y1, x2, y2;
        int no, kaiko;
    } walls[] = {{0, 0, 3640, 0, 1, 0},       {3640, 0, 7280, 0, 2, 0},   {0, 5460, 1820, 5460, 3, 0},
                 {1820, 5460, 3640, 5460, 2, 1}, {0, 0, 0, 5460, 1, 0}, {7280, 0, 7280, 2730, 3, 0},
                 {3640, 0, 3640, 2730, 2, 0}};
    for (const auto& w : walls) {
        const int r = row(p, kind::TairyokuKabe, w.x1, w.y1, w.x2, w.y2, 9 + w.no, 2, w.no);
        auto& z = p.ZumenData;
        z(col::KabeHoko, r) = Cell::integer(w.y1 == w.y2 ? 1 : 2);
        z(col::KabeKijunTairyoku, r) = Cell::dbl(1.0 + 0.5 * w.no);
        z(col::KabeSetugoSiyo, r) = Cell::integer(1);
        z(col::KabeRekka, r) = Cell::integer(1);
        z(col::KabeKaiko, r) = Cell::integer(int16_t(w.kaiko));
        z(col::KabeKaikoSyurui, r) = Cell::integer(1);
        z(col::KabeTaka, r) = Cell::dbl(2.73);
        z(col::KabeRenzokuKekka, r) = Cell();
        z(col::KabeKaikoRinsetu, r) = Cell();
    }
    row(p, kind::Tantyu, 5460, 4550, 0, 0, 26, 2);
    row(p, kind::ToshiHasira, 7280, 5460, 0, 0, 27, 2);
    row(p, kind::Hojosen, -910, 2730, 8190, 2730, 6, 1);
    p.KabeBangoSu = 7;
    p.SetugoKeisanUMU = 1;
    p.survey.Option8[27] = true;
    p.survey.Option8[28] = false;
    for (int i = 0; i < 3; ++i) p.KabeSiyoData(siyo::SiyoKijunTairyoku, i) = Cell::dbl(1.0 + 0.5 * (i + 1));
    ASSERT_TRUE(DataFileHozon(p, path, settei, msg));
}

// The main window over settings and a data folder in a temporary folder, the house opened from the
// command line; every question answered with its default button.
struct App {
    QTemporaryDir tmp;
    std::unique_ptr<QSettingsStore> store;
    ScriptedMessages msg;
    std::unique_ptr<MainWindow> w;

    App() {
        store = std::make_unique<QSettingsStore>(tmp.filePath("Orvane.ini"));
        const std::string file = tmp.filePath("house.kzm").toStdString();
        writeHouse(file);
        MainWindowSetup s;
        s.store = store.get();
        s.messages = &msg;
        s.programFolder = tmp.filePath("data").toStdString();
        s.splash = false;
        s.workAreaBottom = 768;
        s.files = defaultFileService();
        w = std::make_unique<MainWindow>(s);
        w->startUp({QString::fromStdString(file)});
        w->show();
        QCoreApplication::processEvents();
    }
    ~App() {
        w->state().p.HenkoAri = false;
        w->close();
    }
    QAction* action(const char* name) const { return w->action(QString::fromUtf8(name)); }
    void click(const char* key) { action(key)->trigger(); }
    // A left click on the board at a plan point.
    void clickAt(double x, double y) {
        PlanBoard& b = w->board();
        const QPointF at = b.toPixel(x, y);
        QMouseEvent press(QEvent::MouseButtonPress, at, b.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, b.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&b, &press);
        QApplication::sendEvent(&b, &release);
    }
    QColor pixelAt(double x, double y) const {
        PlanBoard& b = w->board();
        return b.image().pixelColor(b.toPixel(x, y).toPoint());
    }
};

}  // namespace

TEST(PlanBoard, OpenShowStoreyZoomPanAndStandardView) {
    App app;
    MainWindow& w = app.w.operator*();
    Project& p = w.state().p;
    ASSERT_EQ(p.ZumenDataSu, 14) << "the house was read";
    app.click("btn1F");
    EXPECT_EQ(p.display.HyojiMode, 0);
    EXPECT_TRUE(w.board().isVisible());
    EXPECT_TRUE(app.action("btn1F")->isChecked());
    p.display.NyuryokuMode = 1;  // wall input
    w.redrawBoard();
    // The first redraw after the read showed the standard view: step 2, the origin in the middle.
    const BoardView& v = w.view();
    EXPECT_EQ(v.ZoomStep, 2);
    EXPECT_DOUBLE_EQ(v.HyojiScale, 2.4);
    EXPECT_NEAR(v.ScaleLeft + v.ScaleWidth / 2, 0, 1e-9);
    // A wall of specification ① is drawn in its palette colour on the backing image.
    EXPECT_EQ(app.pixelAt(1820, 0), QColor(255, 0, 102));
    EXPECT_EQ(w.board().toPlan(w.board().toPixel(1234, -567)).x(), 1234);

    // 拡大2 and a click: step -4, the board centred on the click rounded to whole metres.
    app.click("btnZoom");
    EXPECT_TRUE(app.action("btnZoom")->isChecked());
    app.clickAt(-2500, 1499);
    EXPECT_EQ(v.ZoomStep, -4);
    EXPECT_DOUBLE_EQ(v.HyojiScale, 1.2);
    EXPECT_NEAR(v.HyojiCenterX, -3000, 1e-9);
    EXPECT_NEAR(v.HyojiCenterY, 1000, 1e-9);
    EXPECT_NEAR(v.ScaleWidth, 1.2 * w.board().width() * 15, 1e-9);
    EXPECT_FALSE(app.action("btnZoom")->isChecked());
    EXPECT_FALSE(app.action("btnZoom")->isEnabled());
    // The mouse now maps through the new scale.
    EXPECT_NEAR(w.board().toPlan(QPointF(w.board().width() / 2.0, w.board().height() / 2.0)).x(), -3000, 1.2 * 15);
    // A click without 拡大2 does not zoom.
    app.clickAt(0, 0);
    EXPECT_EQ(v.ZoomStep, -4);

    // Pans of 3000 mm.
    app.click("btnIDO1");
    EXPECT_NEAR(v.HyojiCenterY, 4000, 1e-9);
    EXPECT_EQ(v.IdoKaisuY, 2);
    app.click("btnIDO3");
    EXPECT_NEAR(v.HyojiCenterX, -6000, 1e-9);
    app.click("btnKakudai");
    EXPECT_EQ(v.ZoomStep, -5);
    EXPECT_NEAR(v.HyojiCenterX, -6000 * 1.0 / 1.2, 1e-9);  // the origin keeps its place

    // 標準: step 2, no pan, and 拡大2 armable again.
    app.click("btnHyojun");
    EXPECT_EQ(v.ZoomStep, 2);
    EXPECT_DOUBLE_EQ(v.HyojiScale, 2.4);
    EXPECT_EQ(v.HyojiCenterX, 0);
    EXPECT_EQ(v.HyojiCenterY, 0);
    EXPECT_EQ(v.IdoKaisuX, 0);
    EXPECT_TRUE(app.action("btnZoom")->isEnabled());
    EXPECT_EQ(app.pixelAt(1820, 0), QColor(255, 0, 102));
    // The result strip shows the storey's strengths.
    auto* strip = w.findChild<QLabel*>(QStringLiteral("Label1(4)"));
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->text().toStdString(), p.Label1.text(4));
    EXPECT_FALSE(strip->text().isEmpty());
}

TEST(PlanBoard, OverlayOptionsOnTheirPanel) {
    App app;
    MainWindow& w = app.w.operator*();
    Project& p = w.state().p;
    p.KaisuNO = 1;
    app.click("btn1F");
    p.display.NyuryokuMode = 1;
    w.redrawBoard();
    auto* below = w.findChild<QRadioButton*>(QStringLiteral("Option9(0)"));
    auto* above = w.findChild<QRadioButton*>(QStringLiteral("Option9(2)"));
    ASSERT_TRUE(below && above);
    EXPECT_FALSE(below->isEnabled());  // storey 1 has no storey below
    EXPECT_TRUE(above->isEnabled());
    above->click();
    EXPECT_EQ(p.display.Option9, 2);
    QAction* kirikae = app.action("Check3(7)");
    ASSERT_TRUE(kirikae);
    EXPECT_TRUE(p.display.Check3_7Visible);
    kirikae->trigger();
    EXPECT_EQ(p.survey.Check3[7], 1);
    EXPECT_TRUE(p.display.TakaiNomiChk);
    // The displayed storey's walls are left out.
    EXPECT_NE(app.pixelAt(1820, 0), QColor(255, 0, 102));
    kirikae->trigger();
    EXPECT_EQ(app.pixelAt(1820, 0), QColor(255, 0, 102));
    kirikae->trigger();
    app.click("btn1F");  // a storey switch clears it
    EXPECT_FALSE(p.display.TakaiNomiChk);
    EXPECT_EQ(p.display.Option9, 1);
}

// Only with a real X server: the board in floor input and in wall input, to
// build/test-output/board-mode0.png and board-mode1.png.
TEST(PlanBoardOnX11, ScreenshotsOfFloorAndWallInput) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";
    App app;
    MainWindow& w = app.w.operator*();
    app.click("btn1F");
    const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    for (int mode : {0, 1}) {
        w.state().p.display.NyuryokuMode = int16_t(mode);
        w.redrawBoard();
        QCoreApplication::processEvents();
        const QImage shot = w.grab().toImage();
        EXPECT_TRUE(shot.save(dir + QStringLiteral("/board-mode%1.png").arg(mode)));
        EXPECT_EQ(app.pixelAt(1820, 0) == QColor(255, 0, 102), mode == 1);
    }
}
