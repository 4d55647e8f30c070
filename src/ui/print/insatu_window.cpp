/*
 * Hosts the core print dialog in a Qt window. The constructor passes the window to the dialog as
 * its host, then binds the dialog's control table to widgets. Requests from the dialog come back
 * through the host overrides, which act on Qt or forward to an optional callback in setup_.
 */
#include "ui/print/insatu_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileDialog>

#include "ui/app/control_binder.h"

namespace kenmora::ui {

InsatuWindow::InsatuWindow(Setup setup, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      setup_(std::move(setup)) {
    setObjectName(QStringLiteral("insatu"));
    setModal(false);
    // Closing only hides the window; it and its dialog live on until the owner destroys them.
    setAttribute(Qt::WA_DeleteOnClose, false);
    kenmora::InsatuDialog::Deps deps{setup_.p, setup_.settei, setup_.store, setup_.msg, setup_.printers, this};
    deps.YosiDriverChk = setup_.YosiDriverChk;
    dialog_ = std::make_unique<kenmora::InsatuDialog>(std::move(deps));
    binder_ = std::make_unique<ControlBinder>(dialog_->table(), this);
    binder_->build();
    setFixedSize(twipsToPixels(8040), twipsToPixels(7425));
}

InsatuWindow::~InsatuWindow() {
    // Override cursors form an application-wide stack, so a window destroyed while busy has to pop
    // its own entry or the wait cursor would stay.
    if (busy_) QApplication::restoreOverrideCursor();
    binder_.reset();
}

bool InsatuWindow::load() {
    const bool ok = dialog_->load();
    binder_->build();
    return ok;
}

void InsatuWindow::closeWindow() {
    // close() reaches queryUnload through closeEvent; a hidden window calls it directly.
    if (isVisible()) close();
    else dialog_->queryUnload();
}

void InsatuWindow::closeEvent(QCloseEvent* event) {
    dialog_->queryUnload();
    event->accept();
}

void InsatuWindow::progress(int value, bool visible) {
    if (setup_.progress) setup_.progress(value, visible);
}

void InsatuWindow::setBusyPointer(bool busy) {
    // Repeats are dropped to keep the stack balanced: true, true, false pushes once and pops once.
    if (busy == busy_) return;
    busy_ = busy;
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

std::optional<std::string> InsatuWindow::choosePdfFile() {
    if (setup_.choosePdfFile) return setup_.choosePdfFile();
    const QString folder = setup_.pdfFolder ? QString::fromStdString(setup_.pdfFolder()) : QString();
    const QString f = QFileDialog::getSaveFileName(this, QStringLiteral("PDFファイル"), folder,
                                                   QStringLiteral("PDF (*.pdf)"));
    if (f.isEmpty()) return std::nullopt;
    // "plan" becomes "plan.pdf", while "PLAN.PDF" stays as typed.
    return f.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? f.toStdString() : (f + ".pdf").toStdString();
}

std::string InsatuWindow::dateText(bool withTime) {
    // One clock reading supplies both parts, so date and time cannot straddle midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return insatuHizukeText(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), withTime);
}

void InsatuWindow::setugoSiyoHyojiChanged() {
    if (setup_.setugoSiyoHyojiChanged) setup_.setugoSiyoHyojiChanged();
}

}  // namespace kenmora::ui
