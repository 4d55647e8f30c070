// The main window's openers of its dialogs and secondary windows: settings, designer register,
// file operations, read history, about box.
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

// ---------------------------------------------------------------------------------------------
// Openers of the dialogs

void MainWindow::openKankyo() {
    // While kankyo_ is set, a second call does nothing, so two settings sessions never edit the
    // same s_.settei side by side from here.
    if (kankyo_) return;
    KankyoHost h;
    h.setCaption = [this](const std::string& c) { setCaption(c); };
    // The flag handed in is ignored: jidoHozonSettei() reads JidoHozonChk from s_.settei itself,
    // so the setting must be stored there before this hook is called. With auto-save on, the call
    // also sets the elapsed seconds back to 0.
    h.autoSaveTimer = [this](bool) { jidoHozonSettei(); };
    h.standardZoom = [this](int step) {
        view_.setZoomStep(step);
        layoutStep();
    };
    h.menuCheck = [this](const std::string& item, bool checked, bool enabled) {
        // The Display menu's ticks are display state: set there too, or the menu's next refresh
        // would bring the old tick back.
        if (item == "m_hyoji_hensinkyori") s_.p.display.m_hyoji_hensinkyori = checked;
        else if (item == "m_hyoji_SubPanel") s_.p.display.m_hyoji_SubPanel = checked;
        // Both items are ticks of the Display menu; their rows show the tick.
        setMenuChecked(item, checked);
        setMenuEnabled(item.c_str(), enabled);
    };
    h.menuVisible = [this](const std::string& item, bool visible) { setMenuVisible(item, visible); };
    h.subPanel = [this](bool shown) {
        // Shown only in wall input, where the board commands and the editor show it.
        if (!shown) subPanelShown(false);
        applyGeometry();
    };
    h.roomListWidth = [this](int twips) {
        geo_.List5.width = twips;
        applyGeometry();
    };
    h.printers = [] {
        std::vector<std::string> names;
        for (const QString& n : QPrinterInfo::availablePrinterNames()) names.push_back(n.toStdString());
        return names;
    };
    // The hooks are built before the session exists, so the association hook gets a shared slot
    // that is filled once the session is made. The slot holds a plain pointer on purpose: the
    // session owns the hooks, and a shared_ptr to it in one of them would form a cycle that is
    // never freed.
    auto sessionRef = std::make_shared<Kankyo*>(nullptr);
    h.association = [this, sessionRef] {
        KanrenEnv env;
        env.dataHome = fs::path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString());
        env.programPath = QCoreApplication::applicationFilePath().toStdString();
        // A tool that is not found on the search path is passed over without a message.
        // QProcess::execute waits until the tool ends, and its exit code is not looked at.
        env.runTool = [](const std::string& tool, const fs::path& folder) {
            if (!QStandardPaths::findExecutable(QString::fromStdString(tool)).isEmpty())
                QProcess::execute(QString::fromStdString(tool), {QString::fromStdString(folder.string())});
        };
        // The session hears of the association only when KanrenZuke returns true. The slot is
        // tested second, as it is empty until the session has been made.
        if (KanrenZuke(*msg_, env) && *sessionRef) (*sessionRef)->associationDone();
    };
    // Its buttons close it; the board shows the new grid and scale when the main window is back.
    auto window = std::make_shared<QPointer<QWidget>>();
    // The close is queued because it is asked for from the window's own button handling: that code
    // returns first and the window closes from the event loop. The QPointer becomes null when the
    // window is destroyed, so a late call does nothing.
    h.close = [window] {
        if (*window) QMetaObject::invokeMethod(window->data(), "close", Qt::QueuedConnection);
    };
    // The hooks are moved into the session here, so h must be complete by this line; a hook set on
    // it later would not reach the session.
    auto session = std::make_shared<Kankyo>(s_.p, s_.settei, *store_, *msg_, hooks_.keisan, std::move(h));
    *sessionRef = session.get();
    // The values are loaded before the window is built on the session's table.
    session->load();
    auto* w = new TableWindow(session->table(), session, this);
    *window = w;
    kankyo_ = w;
    w->placeBelow(this, 2000, 1100);
    LockOptions o;
    o.surveyTab = true;
    secondary_->open(SecondaryWindow::Kankyo, w, o);
}

void MainWindow::openSekeisya() {
    if (sekeisya_) return;
    auto window = std::make_shared<QPointer<QWidget>>();
    // Made before the window, as the session needs it in its constructor; the shared pointer
    // inside is filled after the window exists. Until then a call finds it null and does nothing.
    auto close = [window] {
        if (*window) QMetaObject::invokeMethod(window->data(), "close", Qt::QueuedConnection);
    };
    auto session = std::make_shared<Sekeisya>(s_.p, s_.settei, *msg_, hooks_.keisan, s_.programFolder, close);
    session->load();
    auto* w = new TableWindow(session->table(), session, this);
    *window = w;
    sekeisya_ = w;
    // The report page shows the record chosen.
    connect(w, &QObject::destroyed, this, [this] {
        // Runs when the window object is destroyed, not when a value changes in it. The survey
        // view may not exist, hence the test.
        if (survey_) survey_->refresh();
    });
    // Centred across the screen, 1100 twips below the main window's top.
    const QRect screen = w->screen() ? w->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // On a screen 1920 pixels wide starting at 0, a window of 800 gets its left edge at (1920 -
    // 800) / 2 = 560. screen.x() is added for a screen that does not start at 0. At 15 twips to
    // the pixel, 1100 twips round to 73 pixels.
    w->move(screen.x() + (screen.width() - w->width()) / 2, frameGeometry().top() + px(1100));
    secondary_->open(SecondaryWindow::Sekeisya, w);
}

bool MainWindow::openDataFile(const std::string& path) {
    // Lives to the end of the function, so it spans the reset, the reading and the refresh of the
    // views.
    BusyGuard busy(s_);
    // Start-up makes the same call with false and goes by its result; here the last argument is
    // true and the result is not used, so the reading follows whatever it returns.
    if (hooks_.SinkiSyokika) hooks_.SinkiSyokika(s_.p, s_.settei, *store_, *msg_, true);
    bool read = false;
    try {
        // The one open sequence: the reader of the file's kind, the wall directions, the overlap check.
        read = DataFileAkeru(s_.p, path, false, s_.settei, *msg_, hooks_.files, files_.read);
    } catch (const std::exception& e) {
        // The exception stops here: the user is told, read stays false and the caller gets an
        // ordinary failure.
        msg_->unexpected("ＤＡＴＡファイルの読込", e.what());
    }
    // Called after a failed read too, since the project may have been reset or partly filled by
    // then and the views must follow what it now holds.
    projectReplaced();
    return read;
}

void MainWindow::openFileDialog(FileSosaMode mode, bool dxf, bool dxfSinki) {
    if (fileDialog_) return;
    hideList6();
    // Open and Zendai skip this step; the other modes, SaveAs for example, run it before the
    // dialog's session is made.
    if (mode != FileSosaMode::Open && mode != FileSosaMode::Zendai && hooks_.SagyoDataModosu) hooks_.SagyoDataModosu();
    auto window = std::make_shared<QPointer<QWidget>>();
    FileDialogHooks h;
    // A list of drives given in the setup takes the place of the mounted ones. The second arm is
    // spelled out as a std::function because both arms of the conditional need a common type.
    h.drives = setup_.drives ? setup_.drives : std::function<std::vector<Drive>()>(mountedDrives);
    h.open = [this](const std::string& path) { return openDataFile(path); };
    h.writeData = [this](const std::string& path) {
        try {
            // canWrite() is asked first, and the writer is called only when it says yes. A
            // refusal, a failed write and an exception all reach the dialog as false.
            return files_.canWrite() && files_.write(s_.p, path, s_.settei, *msg_);
        } catch (const std::exception&) {
            return false;
        }
    };
    h.writeWallstat = [this](const std::string& path) {
        try {
            // The records the command built, as they were then; built here only when none are held.
            if (!files_.writeWallstat) return false;
            // Once built, the records are kept in wallstatHeld_ and a later save reuses them, even
            // if the project has changed meanwhile, unless they are dropped elsewhere. If the
            // building throws, nothing is assigned, so the next attempt builds again.
            if (!wallstatHeld_) wallstatHeld_ = std::make_shared<const WallstatRecords>(WallstatDataSakusei(s_.p, s_.settei));
            return files_.writeWallstat(*wallstatHeld_, path, *msg_);
        } catch (const std::exception&) {
            return false;
        }
    };
    h.writeWee = [this](const std::string& path) { return WeeHozon(s_.p, path, *msg_); };
    h.writeDxf = [this](const std::string& path) {
        try {
            return DxfHeimenHozon(s_.p, s_.p.display.HyojiKai, s_.settei, path, *msg_,
                                  [this](bool busy) { setBusyPointer(busy); });
        } catch (const std::exception&) {
            return false;
        }
    };
    h.readDxf = [this](const std::string& path, int gentenIti, std::string& reason) {
        // On failure the text in reason is left for the dialog and the board's back data is not
        // refreshed; backDataShown() follows only a successful import.
        if (!DxfBackTorikomi(s_.p, s_.p.display.HyojiKai, path, gentenIti, s_.settei.DxfMojiSu, *msg_, reason))
            return false;
        backDataShown();
        return true;
    };
    h.caption = [this] { commands_->captionSakusei(); };
    h.history = [this](const std::string& path) {
        // The list is updated first, then readHistoryChanged() passes the change on; the other way
        // round it would work from the old list.
        RirekiKosin(s_.rireki, path);
        readHistoryChanged();
    };
    h.beep = [] { QApplication::beep(); };
    h.close = [window] {
        if (*window) QMetaObject::invokeMethod(window->data(), "close", Qt::QueuedConnection);
    };
    auto session = std::make_shared<FileDialog>(
        mode, dxf, dxfSinki, s_.p, s_.settei, *store_, *msg_,
        FileDialogState{s_.GenzaiFilePath, s_.YomikomiFilePath, s_.DataFilePath, s_.JidoHozonByo}, h,
        s_.folders);
    session->load();
    auto* w = new FileDialogWindow(session, this);
    *window = w;
    fileDialog_ = w;
    // The closing: what the lock does not cover.
    connect(w, &QObject::destroyed, this, [this] {
        // With a lock still held, fileDialogClosed() is not called from here.
        if (lockCount_ > 0) return;
        fileDialogClosed();
    });
    QPoint at = frameGeometry().topLeft();
    // Measured from the frame's corner, title bar included: 1000 twips are 67 pixels to the right
    // and 1100 are 73 down.
    w->move(at.x() + px(1000), at.y() + px(1100));
    LockOptions o;
    o.hideStatusBar = true;
    o.keepPrintMenu = mode == FileSosaMode::SaveAs || mode == FileSosaMode::Wallstat;
    secondary_->open(SecondaryWindow::FileSosa, w, o);
}

void MainWindow::openRireki() {
    if (rireki_) return;
    auto window = std::make_shared<QPointer<QWidget>>();
    RirekiHooks h;
    h.open = [this](const std::string& path) { return openDataFile(path); };
    h.caption = [this] { commands_->captionSakusei(); };
    h.historyChanged = [this] { readHistoryChanged(); };
    h.hideList6 = [this] { hideList6(); };
    h.close = [window] {
        if (*window) QMetaObject::invokeMethod(window->data(), "close", Qt::QueuedConnection);
    };
    auto session = std::make_shared<RirekiMado>(s_.rireki, s_.p, s_.settei, *store_, *msg_,
                                                RirekiState{s_.GenzaiFilePath, s_.YomikomiFilePath, s_.DataFilePath},
                                                h, s_.programFolder);
    session->load();
    auto* w = new TableWindow(session->table(), session, this, true);
    *window = w;
    rireki_ = w;
    // The callbacks keep a plain pointer, so they rely on the session living as long as the window
    // it was handed to.
    w->onResize = [s = session.get()](int width, int height) { s->resize(width, height); };
    // The session is told of the closing but has no say in the answer, which is true in every
    // case.
    w->onClose = [s = session.get()] {
        s->closing();
        return true;
    };
    // The size comes from the session's own form, in twips. It is set after onResize is in place,
    // so the session can follow this first size as well.
    w->resize(twipsToPixels(session->table().form.place.width), twipsToPixels(session->table().form.place.height));
    w->placeBelow(this, 1000, 1200);
    // The plan board stays usable beside it.
    LockOptions o;
    o.panels = std::vector<std::string>{"Frame1", "Frame2", "Frame3"};
    secondary_->open(SecondaryWindow::OffsetBord, w, o);
}

void MainWindow::openVersion() {
    if (version_) return;
    auto window = std::make_shared<QPointer<QWidget>>();
    // This session needs nothing but the version text and a way to close its window; no load step
    // comes before the table is used.
    auto session = std::make_shared<Version1>(kVersionMoji, [window] {
        if (*window) QMetaObject::invokeMethod(window->data(), "close", Qt::QueuedConnection);
    });
    auto* w = new TableWindow(session->table(), session, this);
    *window = w;
    version_ = w;
    w->placeBelow(this, 0, 300);
    secondary_->open(SecondaryWindow::Version, w);
}

}  // namespace kenmora::ui
