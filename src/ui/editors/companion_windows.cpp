#include "ui/editors/companion_windows.h"

#include <QTimer>

#include "editors/genten_keisan.h"
#include "editors/offset_bord.h"
#include "ui/app/layout.h"
#include "ui/app/secondary_windows.h"
#include "ui/app/table_window.h"

namespace kenmora::ui {

namespace {

// While the new origin is picked on the board: menus, the tool and mode palettes and the toolbar
// stay locked, the board and the snap palette take the click.
LockOptions pickOptions() {
    LockOptions o;
    o.panels = std::vector<std::string>{"Frame2", "Frame3"};
    return o;
}

void closeLater(const QPointer<TableWindow>& w) {
    if (w) QMetaObject::invokeMethod(w.data(), "close", Qt::QueuedConnection);
}

// A window still open when its table is filled again: it closes (its closing runs) and goes at
// once, so that its binder lets go of the table before the next window binds it.
void dropNow(QPointer<TableWindow>& w) {
    if (!w) return;
    w->close();
    delete w.data();
}

double twipsTop(const QWidget* w) { return w ? w->frameGeometry().top() * kTwipsPerPixel : 0; }
double twipsLeft(const QWidget* w) { return w ? w->frameGeometry().left() * kTwipsPerPixel : 0; }

}  // namespace

CompanionWindows::CompanionWindows(SecondaryWindows& windows, LockTarget& lock, QWidget* mainWindow,
                                   EditorSession& session, SettingsStore& store, Messages& messages, QObject* parent)
    : QObject(parent), windows_(windows), lock_(lock), main_(mainWindow) {
    offsetBord_ = std::make_shared<OffsetBord>(session, store, [this] { closeLater(offsetBordWindow_); });
    zokusei1_ = std::make_shared<Zokuseihensyu1>(session, store, messages, [this] { closeLater(zokusei1Window_); });
}

CompanionWindows::~CompanionWindows() {
    if (pickLocked_) lock_.unlockMainWindow(pickOptions());
}

QWidget* CompanionWindows::offsetBordWindow() const { return offsetBordWindow_; }
QWidget* CompanionWindows::zokusei1Window() const { return zokusei1Window_; }

bool CompanionWindows::open(std::string_view name, int page) {
    if (name == "zokuseihensyu1" && page == 1) {
        openZokusei1(1, nullptr);
        return true;
    }
    if (name != "OffsetBord" || page < 1 || page > 3) return false;
    dropNow(offsetBordWindow_);
    const MadoBasyo at = offsetBord_->load(page, twipsTop(main_), twipsLeft(main_));
    auto* w = new TableWindow(offsetBord_->table(), offsetBord_, main_);
    offsetBordWindow_ = w;
    w->move(int(at.left / kTwipsPerPixel), int(at.top / kTwipsPerPixel));
    w->onClose = [this, w] {
        offsetBord_->closing(twipsTop(w), twipsLeft(w));
        if (closed) closed();
        return true;
    };
    LockOptions o;
    // Parallel copy snaps by the tool's own rule; braces and dampers keep the snap palette.
    o.panels = page == 1 ? std::vector<std::string>{"Frame1", "Frame2", "Frame3"} : std::vector<std::string>{"Frame2", "Frame3"};
    windows_.open(SecondaryWindow::OffsetBord, w, o);
    return true;
}

void CompanionWindows::close(std::string_view name) {
    if (name == "OffsetBord" && offsetBordWindow_) offsetBordWindow_->close();
    if (name == "zokuseihensyu1" && zokusei1Window_) zokusei1Window_->close();
}

void CompanionWindows::toggleKeisan(QWidget* editor) {
    if (zokusei1Window_ && zokusei1_->Zokusei1Mode == 3) {
        zokusei1Window_->close();
        return;
    }
    openZokusei1(3, editor);
}

void CompanionWindows::openZokusei1(int mode, QWidget* editor) {
    dropNow(zokusei1Window_);
    const MadoBasyo at = zokusei1_->load(mode, twipsTop(main_), twipsLeft(main_), twipsTop(editor), twipsLeft(editor),
                                         editor ? editor->frameGeometry().width() * kTwipsPerPixel : 0);
    auto* w = new TableWindow(zokusei1_->table(), zokusei1_, main_);
    zokusei1Window_ = w;
    w->move(int(at.left / kTwipsPerPixel), int(at.top / kTwipsPerPixel));
    w->onClose = [this, w] {
        zokusei1_->closing(twipsTop(w), twipsLeft(w));
        // The board pick: its lighter lock holds from the closing on, nested in this window's,
        // which goes as the window hides (not when the window is deleted, later).
        if (zokusei1_->bordSitei()) pickLock(true);
        if (closed) closed();
        return true;
    };
    LockOptions o;
    // The calculator lives beside the attribute editor, whose lock already holds.
    o.nothing = mode == 3;
    windows_.open(SecondaryWindow::Zokusei1, w, o);
    pickLock(false);
}

void CompanionWindows::pickLock(bool on) {
    if (on == pickLocked_) return;
    pickLocked_ = on;
    if (on) lock_.lockMainWindow(pickOptions());
    else lock_.unlockMainWindow(pickOptions());
}

}  // namespace kenmora::ui
