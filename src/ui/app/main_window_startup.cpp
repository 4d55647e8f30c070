// The main window's start-up, shut-down and auto-save timer.
#include "ui/app/main_window.h"

#include "base/version.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <exception>
#include <system_error>

#include "base/messages.h"
#include "base/resources.h"
#include "board/heimen_saihyoji.h"
#include "board/jiku_sen.h"
#include "board/juhuku_seiri.h"
#include "board/nyuryoku_chk.h"
#include "board/sakujo.h"
#include "board/sentaku.h"
#include "calc/hoyu_tairyoku.h"
#include "survey/sindan_settei.h"
#include "model/form_caption.h"
#include "settings/settings_store.h"
#include "survey/kabe_henshu.h"
#include "survey/sonota.h"
#include "ui/app/app_wiring.h"
#include "ui/app/qsettings_store.h"
#include "ui/app/qt_messages.h"
#include "ui/app/splash.h"
#include "ui/app/startup_steps.h"
#include "ui/app/window_fit.h"
#include "ui/survey/survey_view.h"
#include "ui/app/table_window.h"
#include "ui/app/floating_panel.h"
#include "ui/app/main_window_editor.h"
#include "ui/app/main_window_parts.h"
#include "ui/app/file_dialog_window.h"
#include "files/back_store.h"
#include "exchange/dxf_back.h"
#include "exchange/dxf_heimen.h"
#include "exchange/wallstat.h"
#include "exchange/wee.h"
#include "files/file_menu.h"
#include "board/hanrei.h"
#include "board/hyoji_menu.h"
#include "ui/board/hyoji_menu_view.h"
#include "files/rireki_window.h"
#include "model/plan_services.h"
#include "app/kankyo.h"
#include "app/kanren.h"
#include "app/sekeisya.h"
#include "ui/board/plan_board.h"
#include "ui/joints/joint_views.h"
#include "ui/joints/joint_windows.h"
#include "ui/print/insatu_window.h"
#include "ui/print/qt_printer_backend.h"

namespace kenmora::ui {

namespace fs = std::filesystem;
using namespace mainwin;

namespace {

// The twips of a pixel measure: a value read at start-up is written back unchanged while the
// window still has the size it gave (13000 twips are 867 pixels, which are 13005 twips).
double twipsOf(int pixels, double remembered) {
    return px(remembered) == pixels ? remembered : pixels * kTwipsPerPixel;
}

}  // namespace

template <class F>
void MainWindow::skipOnFailure(const char* step, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        // The step is skipped and the start-up goes on; the user is told what failed.
        msg_->unexpected(step, e.what());
    }
}

void MainWindow::jidoHozonSettei() {
    if (s_.settei.JidoHozonChk) {
        s_.JidoHozonByo = 0;
        jidoHozonTimer_.start(1000);
    } else {
        jidoHozonTimer_.stop();
    }
}

void MainWindow::jidoHozonTimer() {
    if (locked()) return;
    commands_->JidoHozonTick();
}

// ---------------------------------------------------------------------------------------------
// Start-up and shut-down

void MainWindow::startUp(const QStringList& args) {
    // The system's temp folder.
    skipOnFailure("一時フォルダの取得", [&] {
        std::error_code ec;
        const fs::path t = fs::temp_directory_path(ec);
        if (ec) {
            s_.TempPathChk = false;
            msg_->show({"GetTempPath の実行に失敗しました。", "", MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
            return;
        }
        std::string text = t.string();
        while (text.size() > 1 && text.back() == '/') text.pop_back();
        s_.TempPath = text;
        s_.TempPathChk = true;
    });
    // The work folder.
    skipOnFailure("作業フォルダの作成", [&] { fs::create_directories(s_.programFolder / kWorkFolderName); });
    // Version and program folder.
    skipOnFailure("バージョンの書込", [&] { writeStartupKeys(*store_, s_.programFolder.string()); });
    // First splash.
    if (setup_.splash) skipOnFailure("起動画面", [&] { showSplash(true, 2000); });
    // Preferences.
    skipOnFailure("環境設定の読込", [&] {
        if (const auto refused = store_->refusedFile())
            msg_->warn(settingsFileRefusedMessage(*refused), "注意");
        s_.settei = loadSettei(*store_, userFolder(s_.folders).string());
        usersFolders(s_.settei, s_.folders);
        s_.p.GridKankaku = s_.settei.DfGrid / 4;
    });
    // Window placement: as stored, fitted into the work area of the screen it opens on. The
    // stored corner is the frame's: the window is placed before it exists on the platform, where
    // a move places the frame (on an existing window it places the client area). The frame's
    // margins are not known before the window manager has framed the shown window; the window is
    // fitted again then (below, at the end of the start-up).
    skipOnFailure("ウィンドウの位置", [&] {
        double screenWidth = 0;
        if (QScreen* sc = QGuiApplication::primaryScreen()) screenWidth = sc->geometry().width() * kTwipsPerPixel;
        const ScreenWorkAreas screens = screenWorkAreas(kTwipsPerPixel);
        placementTwips_ =
            startPlacement(s_.settei, screenWidth, screens.areas, screens.primary, frameMargins(this, kTwipsPerPixel));
        resize(px(placementTwips_.width), px(placementTwips_.height));
        move(px(placementTwips_.left), px(placementTwips_.top));
        if (placementTwips_.state == 2) setWindowState(windowState() | Qt::WindowMaximized);
        else setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
        mem_.FormHabaMae = width() * kTwipsPerPixel;
        mem_.FormTakasaMae = height() * kTwipsPerPixel;
        mem_.FormJotaiMae = placementTwips_.state;
    });
    // Fixed geometry of the controls.
    skipOnFailure("画面の配置", [&] {
        startupGeometry(geo_, width() * kTwipsPerPixel, s_.settei.SitumeiHyoHaba);
        if (!s_.settei.DFGaisyuChk)
            for (const char* item : {"m_file_save_Gaisyu", "m_hensyu_GaisyuSakujo"}) setMenuVisible(item, false);
    });
    // Second splash.
    if (setup_.splash) skipOnFailure("起動画面", [&] { showSplash(false, 4000); });
    // Board view and the remembered layout sizes.
    view_.setZoomStep(0);
    view_.IdoRyoX = view_.IdoRyoY = 0;
    mem_.ResizeHabaMae = mem_.ResizeTakasaMae = 0;
    // The auto-save timer.
    skipOnFailure("自動保存の設定", [&] { jidoHozonSettei(); });
    // Pending events run once before the project is made.
    QCoreApplication::processEvents();
    s_.p.SyokikaChu = false;
    // A new project.
    skipOnFailure("新規作成", [&] {
        if (!hooks_.SinkiSyokika || hooks_.SinkiSyokika(s_.p, s_.settei, *store_, *msg_, false)) {
            setCaption(kBareCaption);
            projectReplaced();
        }
    });
    // The notes sample.
    skipOnFailure("サンプル.dat の読込", [&] {
        SurveyEnv env{s_.p, s_.settei, *msg_, hooks_.keisan};
        SampleKidoYomikomi(env, s_.programFolder, resourceFolder());
    });
    // The read history.
    skipOnFailure("読込履歴の読込", [&] {
        RirekiYomikomi(s_.rireki, s_.programFolder, *msg_);
        readHistoryChanged();
    });
    // Counted notices.
    skipOnFailure("注意の表示", [&] { TyuiHyoji7(*store_, *msg_); });
    skipOnFailure("注意の表示", [&] { TyuiHyoji8(*store_, *msg_); });
    // The file named on the command line.
    skipOnFailure("ＤＡＴＡファイルの読込", [&] {
        if (!args.isEmpty()) commands_->KidoFileYomikomi(args.constFirst().toStdString(), fs::current_path());
    });
    // Notice 6 (Windows only) and the screen check.
    if (kTyuiHyoji6Ari) skipOnFailure("注意の表示", [&] { TyuiHyoji6(*store_, *msg_); });
    skipOnFailure("画面の確認", [&] {
        int bottom = 0;
        if (setup_.workAreaBottom) {
            bottom = *setup_.workAreaBottom;
        } else if (QScreen* sc = QGuiApplication::primaryScreen()) {
            const QRect r = sc->availableGeometry();
            bottom = r.y() + r.height();
        }
        if (bottom > kSmallScreenBottom) {
            setMenuEnabled("m_help_note", false);
        } else {
            TyuiHyoji4(*store_, s_.settei, *msg_);
        }
    });
    // The window is shown by the caller. The project counts as unchanged.
    s_.p.HenkoAri = false;
    s_.KidoYomikomiChk = false;
    s_.GenzaiFilePath.clear();
    started_ = true;
    layoutStep();
    // Inside the work area at the size the layout keeps, and once more when the window manager
    // has framed the shown window (its title bar and borders inside too).
    skipOnFailure("ウィンドウの位置", [&] { fitOnScreenAndWhenFramed(this); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!started_ || closing_) {
        event->accept();
        return;
    }
    // A survey box left with a value it refuses is told and put back, then unsaved changes.
    ControlBinder::commitPending();
    if (!commands_->SyuryoKakunin()) {
        event->ignore();
        return;
    }
    closing_ = true;
    // A failing step ends the shut-down, the window closes all the same.
    try {
        secondary_->closeAll();
        Placement pl;
        pl.state = windowStateCode();
        pl.left = twipsOf(x(), placementTwips_.left);
        pl.top = twipsOf(y(), placementTwips_.top);
        pl.width = twipsOf(width(), placementTwips_.width);
        pl.height = twipsOf(height(), placementTwips_.height);
        savePlacement(*store_, pl);
        saveFolders(*store_, s_.settei);
        if (!RirekiKakikomi(s_.rireki, s_.programFolder))
            msg_->warn(rirekiKakikomiFukaMessage(s_.programFolder), "注意");
        if (auto* qs = dynamic_cast<QSettingsStore*>(store_); qs && !qs->sync())
            msg_->warn(settingsFileUnsavedMessage(qs->path()), "注意");
    } catch (const std::exception& e) {
        msg_->unexpected("終了処理", e.what());
    }
    jidoHozonTimer_.stop();
    event->accept();
}

}  // namespace kenmora::ui
