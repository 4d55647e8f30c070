/*
 * Puts three core sessions into Qt windows. Each constructor readies its session first, because
 * the binder makes the widgets from the session's control table and the fixed sizes come from the
 * same table. All three windows delete themselves on closing.
 */
#include "ui/results/result_windows.h"

#include <QCloseEvent>
#include <QResizeEvent>

#include "results/hokokusyo.h"
#include "ui/app/layout.h"

namespace kenmora::ui {

namespace {

// A window that only shows: no minimise or maximise button, no taskbar entry.
constexpr Qt::WindowFlags kToolFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

void fixSize(QWidget* w, const ControlTable& t) {
    w->setFixedSize(twipsToPixels(t.form.place.width), twipsToPixels(t.form.place.height));
}

}  // namespace

KeisanKekkaWindow::KeisanKekkaWindow(const Project& p, const SetteiData& settei, int HyojiKai, QWidget* parent)
    : QWidget(parent, kToolFlags), session_(p, settei) {
    setObjectName(QStringLiteral("keisan_kekka"));
    setAttribute(Qt::WA_DeleteOnClose);
    session_.load(HyojiKai);
    binder_ = std::make_unique<ControlBinder>(session_.t, this);
    binder_->build();
    fixSize(this, session_.t);
}

SankozuWindow::SankozuWindow(const SurveyEnv& env, SettingsStore& store, int mode, int syurui, HaitiKekka haiti,
                             int HyojiKai, double mainHeightTwips, QWidget* parent)
    : QWidget(parent, mode == kSankozuHokokusyo ? Qt::WindowFlags(Qt::Window) : kToolFlags), env_(env) {
    setObjectName(QStringLiteral("SankozuSansyo"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The session gets the member env_, not the parameter, so a reference it keeps stays good for
    // the window's life.
    session_ = std::make_unique<SankozuSansyo>(env_, store, mode, syurui, haiti);
    // Going through close() means the session's own request also runs closeEvent and its close
    // rule.
    session_->close = [this] { close(); };
    session_->load(HyojiKai, mainHeightTwips);
    binder_ = std::make_unique<ControlBinder>(session_->t, this);
    binder_->build();
    if (mode == kSankozuHokokusyo) setMinimumSize(twipsToPixels(6000), twipsToPixels(3000));
    else fixSize(this, session_->t);
    // Set last, because resizeEvent uses both session and binder and must do nothing until they
    // exist.
    loaded_ = true;
}

void SankozuWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!loaded_ || session_->SankozuModeNO != kSankozuHokokusyo) return;
    // The session works in twips, so pixels are converted; the refresh then brings the widgets in
    // line with the table.
    session_->resize(e->size().width() * kTwipsPerPixel, e->size().height() * kTwipsPerPixel);
    binder_->refresh();
}

void SankozuWindow::closeEvent(QCloseEvent* e) {
    session_->closeRule();
    // openSankozu sets this for the report sheet alone, so it is empty for the other contents.
    if (closed) closed();
    e->accept();
}

KTmessegeWindow::KTmessegeWindow(Project& p, int SetumeiPageNo, QWidget* parent)
    : QWidget(parent, kToolFlags | Qt::WindowStaysOnTopHint), session_(p, SetumeiPageNo) {
    setObjectName(QStringLiteral("KTmessege"));
    setAttribute(Qt::WA_DeleteOnClose);
    session_.close = [this] { close(); };
    binder_ = std::make_unique<ControlBinder>(session_.t, this);
    binder_->build();
    fixSize(this, session_.t);
}

}  // namespace kenmora::ui
