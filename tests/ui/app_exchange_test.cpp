// The data exchange of the File menu in the main window: a DXF underlay read into the storey
// shown, the underlay store saved and read back, the collapse-analysis export that leaves the
// project's name and saved state alone.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QToolBar>
#include <QLineEdit>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QWindow>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "base/cp932.h"
#include "base/messages.h"
#include "exchange/wallstat.h"
#include "model/form_caption.h"
#include "draw/surface.h"
#include "draw/iro_data.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "settings/settings_store.h"
#include "ui/app/file_dialog_window.h"
#include "ui/app/file_service.h"
#include "ui/app/main_window.h"

#include "clip_check.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

struct App {
    QTemporaryDir tmp;
    MemorySettingsStore store;
    ScriptedMessages msg;
    std::unique_ptr<MainWindow> w;
    std::string dxf = tmp.filePath("dxf").toStdString();
    std::string program = tmp.filePath("program").toStdString();
    std::string chosen;
    // dialog: the program's own file-operations dialog takes the saves (no chooser stands in).
    explicit App(bool dialog = false) {
        QDir().mkpath(QString::fromStdString(dxf));
        QDir().mkpath(QString::fromStdString(program));
        store.write(kSectionSettei, "dxfdrive", dxf);
        MainWindowSetup s;
        s.store = &store;
        s.messages = &msg;
        s.programFolder = program;
        s.documentsFolder = tmp.filePath("Documents").toStdString();  // the file dialog makes its folder there
        s.splash = false;
        s.workAreaBottom = 768;
        s.files = defaultFileService();
        if (!dialog)
            s.chooseSaveFile = [this](const std::string&, const std::string&, const std::string&) {
                return std::optional<std::string>(chosen);
            };
        w = std::make_unique<MainWindow>(s);
        w->startUp();
        w->show();
        msg.clear();
    }
    // Reads name from the DXF folder as 新規ＤＸＦ読込 and 読込 do.
    void importDxf(const std::string& name) {
        w->action("m_file_readDXF_sinki")->trigger();
        auto* d = qobject_cast<FileDialogWindow*>(w->fileDialogWindow());
        ASSERT_NE(d, nullptr);
        d->session().table().at("Text1").text = name;
        d->session().Yomikomi();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

const std::string kPlan = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE\r\n 10\r\n0\r\n 20\r\n0\r\n 11\r\n3640\r\n 21\r\n0\r\n"
                          "  0\r\nTEXT\r\n 10\r\n910\r\n 20\r\n910\r\n 40\r\n200\r\n  1\r\n" +
                          cp932::fromUtf8("居間") + "\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n";

}  // namespace

TEST(Exchange, DxfImportIntoStorey2AndTheStore) {
    App app;
    MainWindow& w = *app.w;
    Project& p = w.state().p;
    p.KaisuNO = 1;
    w.setView(0);
    p.display.HyojiKai = 2;
    writeFile(app.dxf + "/plan.dxf", kPlan);
    app.importDxf("plan.dxf");
    EXPECT_EQ(w.fileDialogWindow(), nullptr);
    EXPECT_EQ(p.BackDataSu[2], 2);
    EXPECT_EQ(p.BackDataSu[1], 0);
    EXPECT_TRUE(p.display.m_hyoji_BackData);
    EXPECT_FALSE(p.display.m_hyoji_Ippan);
    EXPECT_FALSE(p.HenkoAri);
    EXPECT_TRUE(w.action("m_file_save_Back")->isEnabled());
    // The underlay items and their separator shown, バックデータ表示 ticked, the storey overlay offered.
    for (const char* a : {"sp91", "m_hyoji_Ippan", "m_hyoji_IppanBack", "m_hyoji_BackData"})
        EXPECT_TRUE(w.action(a)->isVisible()) << a;
    EXPECT_TRUE(w.action("m_hyoji_BackData")->isChecked());
    EXPECT_FALSE(w.action("m_hyoji_Ippan")->isChecked());
    // データ２点移動 is checked once the Edit menu holds it (the editor in the window builds it).
    if (QAction* m = w.action("m_hensyu_BackDATAIDO")) { EXPECT_TRUE(m->isEnabled()); }
    ASSERT_NE(w.action("Frame17"), nullptr);
    EXPECT_TRUE(w.action("Frame17")->isVisible());

    // A binary file in the DXF's place: refused in the dialog, the underlay kept.
    writeFile(app.dxf + "/bad.dxf", std::string("AutoCAD Binary DXF\r\n\x1a") + '\0');
    w.action("m_file_readDXF_sinki")->trigger();
    auto* d = qobject_cast<FileDialogWindow*>(w.fileDialogWindow());
    ASSERT_NE(d, nullptr);
    d->session().table().at("Text1").text = "bad.dxf";
    d->session().Yomikomi();
    EXPECT_EQ(d->session().table().at("Label2").text, "ファイルの形式が違います");
    EXPECT_EQ(p.BackDataSu[2], 2);
    // A whole drawing of polylines only: nothing the underlay takes, said so, the underlay kept.
    writeFile(app.dxf + "/poly.dxf", "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLWPOLYLINE\r\n 90\r\n2\r\n"
                                     " 10\r\n0\r\n 20\r\n0\r\n 10\r\n910\r\n 20\r\n0\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
    d->session().table().at("Text1").text = "poly.dxf";
    d->session().Yomikomi();
    EXPECT_EQ(d->session().table().at("Label2").text, "読み込める線・円・文字がありません");
    EXPECT_TRUE(d->session().table().at("Label2").visible);
    d->binder().refresh();
    QApplication::processEvents();
    for (const test::Clipped& c : test::clippedControls(d)) EXPECT_NE(c.name, QStringLiteral("Label2")) << c.why.toStdString();
    QDir().mkpath(KENMORA_TEST_OUTPUT_DIR);
    EXPECT_TRUE(d->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/dxf-nothing-read.png")));
    // A drawing 20 km wide, placed by its centre: its ends lie beyond the plan's bound (±10 km),
    // where every entry of the board stops; said so with the bound, whole, the underlay kept.
    writeFile(app.dxf + "/wide.dxf", "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE\r\n 10\r\n-10000100\r\n 20\r\n0\r\n"
                                     " 11\r\n10000100\r\n 21\r\n0\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
    d->session().table().at("Text1").text = "wide.dxf";
    d->session().Yomikomi();
    EXPECT_EQ(d->session().table().at("Label2").text, "入力できる座標の範囲（±10,000 m）を超える点があります");
    d->binder().refresh();
    QApplication::processEvents();
    for (const test::Clipped& c : test::clippedControls(d)) EXPECT_NE(c.name, QStringLiteral("Label2")) << c.why.toStdString();
    EXPECT_TRUE(d->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/dxf-beyond-the-bound.png")));
    EXPECT_EQ(p.BackDataSu[2], 2);
    EXPECT_EQ(w.fileDialogWindow(), d);
    EXPECT_EQ(p.BackDataSu[2], 2);
    EXPECT_EQ(p.BackData[2](6, 2), Cell::str("居間"));
    d->session().Modoru();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // 読込バックデータ保存, then 保存ＤＡＴＡ読込 after the tables were lost.
    w.action("m_file_save_Back")->trigger();
    EXPECT_EQ(app.msg.last().text, "バックデータの保存が、完了しました。");
    EXPECT_TRUE(std::filesystem::exists(app.program + "/WorkBack.Dat"));
    {   // Only what was imported is stored: storeys 1 and 3 and the rows past the count are empty.
        const kzm::Record r = kzm::decodeRecords(*kzm::readFileBytes(app.program + "/WorkBack.Dat"), 1).at(0);
        EXPECT_EQ(r[10210], Cell::integer(1));
        for (std::size_t i : {std::size_t(110), std::size_t(10109), std::size_t(10230), std::size_t(20209),
                              std::size_t(20310), std::size_t(30309)})
            EXPECT_TRUE(r[i].isEmpty()) << i;
    }
    p.BackDataSu[2] = 0;
    p.BackData[2] = CellTable(kBackDataFields, kBackDataRows);
    p.display.m_hyoji_BackData = false;
    w.action("m_file_read_Back")->trigger();
    EXPECT_EQ(p.BackDataSu[2], 2);
    EXPECT_EQ(p.BackData[2](6, 2), Cell::str("居間"));
    EXPECT_TRUE(p.display.m_hyoji_BackData);

    // 読込バックデータ破棄: 一般表示 ticked again, the items hidden.
    app.msg.push(MsgAnswer::Yes);
    w.action("m_file_sakujo_Back")->trigger();
    EXPECT_EQ(p.BackDataSu[2], 0);
    EXPECT_TRUE(w.action("m_hyoji_Ippan")->isChecked());
    EXPECT_FALSE(w.action("m_hyoji_BackData")->isVisible());
    EXPECT_FALSE(w.action("sp91")->isVisible());
    if (QAction* m = w.action("m_hensyu_BackDATAIDO")) { EXPECT_FALSE(m->isEnabled()); }
}

// 新規ＤＸＦ読込 through the dialog's own controls: the load-origin frame 読込原点 stands whole
// inside the dialog's right frame (its corner buttons were cut off below it), its corner is chosen
// by a click; the name typed and 読込 pressed read the drawing; a drawing with a coordinate no plan
// can hold (1e300) is refused with the message of a malformed file and the underlay is kept.
TEST(Exchange, TheLoadOriginIsWholeAndAnAbsurdDrawingIsRefused) {
    App app;
    MainWindow& w = *app.w;
    Project& p = w.state().p;
    writeFile(app.dxf + "/plan.dxf", kPlan);
    writeFile(app.dxf + "/huge.dxf", "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE\r\n 10\r\n0\r\n 20\r\n0\r\n"
                                     " 11\r\n1e300\r\n 21\r\n0\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
    // Storey 1's plan, where the underlay is read.
    auto* bar = w.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    ASSERT_TRUE(bar);
    QTest::mouseClick(bar->widgetForAction(w.action("btn1F")), Qt::LeftButton);
    QApplication::processEvents();
    auto readByTheButtons = [&](const char* name, bool shot) -> FileDialogWindow* {
        EXPECT_TRUE(w.action("m_file_readDXF_sinki")->isEnabled());
        w.action("m_file_readDXF_sinki")->trigger();
        auto* d = qobject_cast<FileDialogWindow*>(w.fileDialogWindow());
        if (!d) return nullptr;
        QApplication::processEvents();
        QWidget* frame2 = d->findChild<QWidget*>(QStringLiteral("Frame2"));
        QWidget* origin = d->findChild<QWidget*>(QStringLiteral("Frame3"));
        EXPECT_TRUE(frame2 && origin && origin->isVisible());
        if (!frame2 || !origin) return d;
        const QRect inside = frame2->rect();
        EXPECT_TRUE(inside.contains(QRect(origin->mapTo(frame2, QPoint(0, 0)), origin->size())))
            << "読込原点 lies whole in Frame2";
        for (int i = 0; i < 4; ++i) {
            auto* o = d->findChild<QAbstractButton*>(QStringLiteral("Option2(%1)").arg(i));
            EXPECT_TRUE(o && o->isVisible()) << i;
            if (!o) continue;
            EXPECT_TRUE(inside.contains(QRect(o->mapTo(frame2, QPoint(0, 0)), o->size()))) << "corner " << i;
            for (const char* other : {"Command1", "Command3", "Command8", "Frame1(0)", "Frame1(1)"}) {
                QWidget* c = d->findChild<QWidget*>(QString::fromUtf8(other));
                if (c && c->isVisible()) {
                    EXPECT_FALSE(QRect(c->mapTo(d, QPoint(0, 0)), c->size()).intersects(QRect(o->mapTo(d, QPoint(0, 0)), o->size())))
                        << other << " covers corner " << i;
                }
            }
        }
        if (shot) {
            QDir().mkpath(KENMORA_TEST_OUTPUT_DIR);
            EXPECT_TRUE(d->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/dxf-load-origin.png")));
        }
        auto* corner = d->findChild<QAbstractButton*>(QStringLiteral("Option2(0)"));
        if (corner) QTest::mouseClick(corner, Qt::LeftButton, {}, corner->rect().center());
        EXPECT_TRUE(corner && corner->isChecked()) << "左上 chosen by its click";
        auto* box = d->findChild<QLineEdit*>(QStringLiteral("Text1"));
        EXPECT_TRUE(box);
        if (!box) return d;
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(name));
        auto* yomu = d->findChild<QAbstractButton*>(QStringLiteral("Command1"));
        EXPECT_TRUE(yomu && yomu->isVisible());
        if (yomu) QTest::mouseClick(yomu, Qt::LeftButton, {}, yomu->rect().center());
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return qobject_cast<FileDialogWindow*>(w.fileDialogWindow());
    };
    EXPECT_EQ(readByTheButtons("plan.dxf", true), nullptr) << "the drawing read, the dialog closed";
    ASSERT_EQ(p.BackDataSu[1], 2);
    const double x2 = p.BackData[1].num(3, 1);
    FileDialogWindow* d = readByTheButtons("huge.dxf", false);
    ASSERT_NE(d, nullptr) << "a refused drawing keeps the dialog open";
    EXPECT_EQ(d->session().table().at("Label2").text, "ファイルの形式が違います");
    EXPECT_EQ(p.BackDataSu[1], 2);
    EXPECT_EQ(p.BackData[1].num(3, 1), x2);
    EXPECT_EQ(p.BackData[1](6, 2), Cell::str("居間"));
    d->findChild<QAbstractButton*>(QStringLiteral("Command3"))->click();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Exchange, CollapseExportKeepsCaptionNameAndChangedFlag) {
    App app;
    MainWindow& w = *app.w;
    Project& p = w.state().p;
    p.DataFileMei = "house.kzm";
    p.HenkoAri = true;
    p.KanamonoKekkaAri = true;
    p.NchiGrid1(0, 2) = "0";
    w.setView(0);
    app.chosen = app.program + "/wall";
    w.action("m_file_saveWallstat")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(std::filesystem::exists(app.program + "/wall.kzmw"));
    EXPECT_EQ(app.msg.last().text, "出力が完了しました。");
    EXPECT_EQ(p.DataFileMei, "house.kzm");
    EXPECT_TRUE(p.HenkoAri);
    // The caption is the survey's, as after any save of the dialog; the export's name is not in it.
    if (auto c = FormCaptionSakusei(w.state().settei, p)) { EXPECT_EQ(w.windowTitle(), QString::fromStdString(*c)); }
    EXPECT_EQ(w.windowTitle().indexOf(QStringLiteral("wall")), -1);
    EXPECT_FALSE(w.locked());
}

// Only with a real X server (xvfb-run with QT_QPA_PLATFORM=xcb): a drawing read as the underlay of
// storey 1 and shown alone (バックデータ表示), written to app-underlay.png in the test output folder.
TEST(ExchangeOnX11, UnderlayInBackDataDisplay) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";
    App app;
    MainWindow& w = *app.w;
    Project& p = w.state().p;
    w.setView(0);
    // The outline and the inner walls of a plan, a column and two room names.
    std::string plan = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    auto line = [&](int x1, int y1, int x2, int y2) {
        plan += "  0\r\nLINE\r\n 10\r\n" + std::to_string(x1) + "\r\n 20\r\n" + std::to_string(y1) + "\r\n 11\r\n" +
                std::to_string(x2) + "\r\n 21\r\n" + std::to_string(y2) + "\r\n";
    };
    line(0, 0, 7280, 0), line(7280, 0, 7280, 5460), line(7280, 5460, 0, 5460), line(0, 5460, 0, 0);
    line(3640, 0, 3640, 5460), line(0, 3640, 3640, 3640);
    plan += "  0\r\nCIRCLE\r\n 10\r\n1820\r\n 20\r\n1820\r\n 40\r\n150\r\n";
    plan += "  0\r\nTEXT\r\n 10\r\n910\r\n 20\r\n910\r\n 40\r\n300\r\n  1\r\n" + cp932::fromUtf8("居間") + "\r\n";
    plan += "  0\r\nTEXT\r\n 10\r\n4550\r\n 20\r\n910\r\n 40\r\n300\r\n  1\r\n" + cp932::fromUtf8("和室") + "\r\n";
    plan += "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    writeFile(app.dxf + "/plan.dxf", plan);
    app.importDxf("plan.dxf");
    ASSERT_EQ(p.BackDataSu[1], 9);
    ASSERT_TRUE(p.display.m_hyoji_BackData);
    QElapsedTimer clock;
    clock.start();
    while (!(w.windowHandle() && w.windowHandle()->isExposed()) && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    w.repaint();
    QCoreApplication::processEvents();
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + "/app-underlay.png"));
    // The underlay's lines stand on the board in their colour.
    QWidget* bord = w.findChild<QWidget*>(QStringLiteral("main_bord"));
    ASSERT_NE(bord, nullptr);
    const QRect r(bord->mapToGlobal(QPoint(0, 0)), bord->size());
    const Rgb u = Rgb::fromLong(int32_t(iroColor(44)));
    const QColor c(u.r, u.g, u.b);
    int pixels = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (shot.pixelColor(x, y) == c) ++pixels;
    EXPECT_GT(pixels, 200);
    p.HenkoAri = false;
    w.close();
}

// The records are the ones the command built: a change made while the dialog is open (the auto-save
// and the other windows keep running) does not reach the file.
TEST(Exchange, CollapseExportWritesTheRecordsOfTheCommand) {
    App app(true);
    MainWindow& w = *app.w;
    Project& p = w.state().p;
    w.state().settei.wallstatdatadrive = app.program;
    p.DataFileMei = "house.kzm";
    p.KanamonoKekkaAri = true;
    p.NchiGrid1(0, 2) = "0";
    w.setView(0);
    w.action("m_file_saveWallstat")->trigger();
    QApplication::processEvents();
    auto* d = qobject_cast<FileDialogWindow*>(w.fileDialogWindow());
    ASSERT_NE(d, nullptr);
    // What the command built (the command applies the pages first, so this is taken after it).
    const std::string expected = WallstatBytes(WallstatDataSakusei(p, w.state().settei));
    p.NchiGrid1(0, 2) = "9";
    ASSERT_TRUE(WallstatBytes(WallstatDataSakusei(p, w.state().settei)) != expected);
    d->session().table().at("Text1").text = "held";
    d->session().Hozon();
    QApplication::processEvents();
    std::ifstream in(app.program + "/held.kzmw", std::ios::binary);
    ASSERT_TRUE(in.good());
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(written == expected) << "the file holds what was built after the command";
    EXPECT_EQ(p.DataFileMei, "house.kzm");
}
