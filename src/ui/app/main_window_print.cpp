// The main window's print command and its progress panel.
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>

#include "print/insatu_command.h"
#include "calc/survey_env.h"
#include "ui/app/control_binder.h"
#include "ui/app/main_window.h"
#include "ui/joints/joint_views.h"
#include "ui/joints/joint_windows.h"
#include "ui/print/insatu_window.h"
#include "ui/print/qt_printer_backend.h"

namespace kenmora::ui {

namespace {

// What the print command asks of the main window.
class PrintCommandHost final : public InsatuCommandHost {
public:
    // The dialog is made by a callback, so this class needs to know nothing of its setup. It keeps
    // a plain reference to the window and must not outlive it.
    explicit PrintCommandHost(MainWindow& w, std::function<void()> show) : w_(w), show_(std::move(show)) {}
    // Lets the progress panel repaint while the command holds the thread. Clicks and keys stay
    // queued, so the user cannot start another command halfway through.
    void repaint() override { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
    void setBusyPointer(bool busy) override { w_.setBusyPointer(busy); }
    void lockMainWindow(bool locked) override {
        // Locking and unlocking use the same default options, so the two calls match.
        LockOptions o;
        if (locked) w_.lockMainWindow(o);
        else w_.unlockMainWindow(o);
    }
    void progress(int value, const std::string& caption, bool visible) override {
        w_.progressPanel(value, caption, visible);
    }
    void hideStatusBar() override { w_.statusBar()->hide(); }
    void showDialog() override { show_(); }

private:
    MainWindow& w_;
    std::function<void()> show_;
};

}  // namespace

InsatuWindow* MainWindow::insatuWindow() const {
    // insatu_ still holds the dialog for a moment after it closes, so the pointer alone does not
    // prove that it is open.
    return insatu_ && secondary_->isOpen(SecondaryWindow::Insatu) ? insatu_.get() : nullptr;
}

void MainWindow::progressPanel(int value, const std::string& caption, bool visible) {
    QWidget* panel = widgets_.value(QStringLiteral("Picture5"));
    if (!panel) return;
    auto* bar = panel->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    auto* label = panel->findChild<QLabel*>(QStringLiteral("Label4"));
    // The bar and label are made on the first call and found by name afterwards. They are created
    // together, so testing the bar covers both.
    if (!bar) {
        bar = new QProgressBar(panel);
        bar->setObjectName(QStringLiteral("ProgressBar1"));
        bar->setRange(0, 100);
        label = new QLabel(panel);
        label->setObjectName(QStringLiteral("Label4"));
        label->setAlignment(Qt::AlignCenter);
    }
    // Laid out afresh on each call to follow the panel's size. In a panel of 300 by 60, the label
    // takes 284 by 24 at y = 4 and the bar the same size at y = 30.
    label->setGeometry(8, 4, panel->width() - 16, panel->height() / 2 - 6);
    bar->setGeometry(8, panel->height() / 2, panel->width() - 16, panel->height() / 2 - 6);
    // QProgressBar ignores a value outside its range of 0 to 100 and keeps the old one.
    bar->setValue(value);
    // An empty caption keeps the text already shown; the dialog's own progress hook relies on
    // this, as it passes none.
    if (!caption.empty()) label->setText(QString::fromStdString(caption));
    geo_.Picture5.visible = visible;
    panel->setVisible(visible);
    if (visible) panel->raise();
}

void MainWindow::insatuCommand() {
    if (secondary_->isOpen(SecondaryWindow::Insatu)) return;
    if (hooks_.SagyoDataModosu) hooks_.SagyoDataModosu();
    // The backend is made at the first print command and kept for later ones, since the dialog
    // works on a reference to it.
    if (!printers_) printers_ = setup_.printers ? setup_.printers() : std::make_unique<QtPrinterBackend>();
    SurveyEnv env{s_.p, s_.settei, *msg_, hooks_.keisan};
    InsatuCheckHooks checks{hooks_.files.NyuryokuFutekiChk, hooks_.files.KaikoSujikaiChk};
    PrintCommandHost host(*this, [this] {
        InsatuWindow::Setup setup{s_.p, s_.settei, *store_, *msg_, *printers_, false, {}, {}, {}, {}};
        setup.choosePdfFile = setup_.choosePdfFile;
        // A printed report is the user's file: it goes beside the data files.
        setup.pdfFolder = [this] { return dialogFolder(s_.settei.datadrive, s_.folders).string(); };
        setup.progress = [this](int v, bool visible) { progressPanel(v, {}, visible); };
        setup.setugoSiyoHyojiChanged = [this] {
            if (joints_) joints_->setugoSiyoHyoji(s_.p.SetugoSiyoHyojiChu);
        };
        insatu_ = std::make_unique<InsatuWindow>(std::move(setup), this);
        insatu_->move(pos() + QPoint(twipsToPixels(1600), twipsToPixels(1100)));
        // The dialog takes the lock over from the command: the main window stays shut until it closes.
        LockOptions o;
        // Closed, the dialog goes (once its closing is over): no print dialog stays unseen.
        o.afterClose = [this] {
            // Deleting the dialog inside its own closing would destroy an object whose code is
            // still running. The visibility test spares a dialog that has been shown again by
            // then.
            QTimer::singleShot(0, this, [this] {
                if (insatu_ && !insatu_->isVisible()) insatu_.reset();
            });
        };
        // The order matters: unlocking first would leave the main window open to input for a
        // moment.
        secondary_->open(SecondaryWindow::Insatu, insatu_.get(), o);
        unlockMainWindow(LockOptions{});
        // A failed load closes the dialog by the normal route, so afterClose clears it away too.
        if (!insatu_->load()) insatu_->close();
    });
    // env, checks and host are locals, so they are valid only while this call runs.
    InsatuCommand(env, checks, host);
}

}  // namespace kenmora::ui
