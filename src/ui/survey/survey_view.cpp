#include "ui/survey/survey_view.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <exception>

#include "ui/app/control_binder.h"

namespace kenmora::ui {

namespace {

// The survey pages and their panels take a 9-point face; the tab's own bar keeps its font.
void setPageFont(QWidget* w) {
    if (!w) return;
    QFont f = w->font();
    f.setPointSizeF(9);
    w->setFont(f);
}

}  // namespace

SurveyView::SurveyView(QWidget* client, QTabWidget* tab, Project& p, const SetteiData& settei, Messages& msg,
                       KeisanHooks hooks, ProgramFolders folders, SettingsStore* store, HensyuJotai* hensyu,
                       SurveyViewHooks viewHooks, QObject* parent)
    : QObject(parent), client_(client), tab_(tab), hooks_(std::move(viewHooks)) {
    session_ = std::make_unique<SurveySession>(p, settei, msg, std::move(hooks), *this, std::move(folders), store,
                                               hensyu);
    for (int i = 0; i < tab_->count(); ++i) setPageFont(tab_->widget(i));
    for (const char* name : {"Picture2(3)", "Picture2(6)", "Picture2(11)", "Picture2(12)", "Picture2(17)",
                             "Picture2(20)", "Picture3(0)", "Picture2(16)", "Frame10(1)"})
        setPageFont(client_->findChild<QWidget*>(QString::fromUtf8(name)));
    binder_ = std::make_unique<ControlBinder>(session_->table(), client_);
    binder_->afterCommand = [this] { afterCommand(); };
    // A command that fails is reported through the program's messages.
    binder_->onError = [this](const std::exception& e) { session_->messages().error(e.what(), "エラー"); };
    binder_->build();
    connect(tab_, &QTabWidget::currentChanged, this, &SurveyView::tabChanged);
    // While the pages are hidden (the plan in view) the plan recalculates and the toolbar applies
    // the pages, outside the table: shown again, they show the project as it is now.
    tab_->installEventFilter(this);
    refresh();
}

bool SurveyView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tab_ && event->type() == QEvent::Show) refresh();
    return QObject::eventFilter(watched, event);
}

SurveyView::~SurveyView() = default;

void SurveyView::refresh() {
    session_->pull();
    binder_->refresh();
    afterCommand(false);
}

void SurveyView::projectReplaced() {
    session_->projectReplaced();
    refresh();
}

void SurveyView::afterCommand(bool userAction) {
    if (!tab_) return;
    const std::array<bool, 9> shown = session_->tabVisible();
    syncingTab_ = true;
    for (int i = 0; i < 9 && i < tab_->count(); ++i) tab_->setTabVisible(i, shown[std::size_t(i)]);
    const int current = session_->jotai().tab;
    if (tab_->currentIndex() != current && current >= 0 && current < tab_->count() && shown[std::size_t(current)])
        tab_->setCurrentIndex(current);
    syncingTab_ = false;
    if (userAction && hooks_.afterCommand) hooks_.afterCommand();
}

void SurveyView::tabChanged(int index) {
    if (syncingTab_ || index < 0) return;
    try {
        session_->table().setValue("SSTab1", index);
    } catch (const std::exception& e) {
        if (binder_->onError) binder_->onError(e);
    }
    // A page the table refused (a panel is open) stays as the table has it.
    afterCommand();
}

void SurveyView::lock(SurveyLock kind, bool on) {
    if (hooks_.lock) hooks_.lock(kind, on);
}

void SurveyView::openWindow(const MadoIrai& irai) {
    if (hooks_.openWindow) hooks_.openWindow(irai);
    else miKumikomiHyoji(session_->messages(), irai);
}

void SurveyView::layoutChanged() {
    if (hooks_.layoutChanged) hooks_.layoutChanged();
}

void SurveyView::pageBarReset(int bar) {
    if (hooks_.pageBarReset) hooks_.pageBarReset(bar);
}

void SurveyView::busy(bool on) {
    if (hooks_.busy) hooks_.busy(on);
}

void SurveyView::processEvents() { QCoreApplication::processEvents(); }

}  // namespace kenmora::ui
