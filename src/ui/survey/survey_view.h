// The survey tab of the main window as the Qt view of the core's survey control table: the one
// binder builds the pages' and panels' widgets inside the containers the main window lays out,
// refreshes them after every command and turns the user's actions into the table's commands.
// This view adds only what is the tab's own: which tabs are shown, the current page, the fonts,
// and what the commands ask of the window (locks, the windows of other parts, the layout step).
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "survey/survey_session.h"

class QTabWidget;
class QWidget;

namespace kenmora::ui {

class ControlBinder;

// What the view asks of the main window.
struct SurveyViewHooks {
    std::function<void(SurveyLock, bool)> lock;
    std::function<void(const MadoIrai&)> openWindow;
    std::function<void()> layoutChanged;
    std::function<void(int)> pageBarReset;
    std::function<void(bool)> busy;
    std::function<void()> afterCommand;  // e.g. the caption follows the report stage
};

class SurveyView : public QObject, public SurveyHost {
    Q_OBJECT
public:
    // client: the main window's client area, which holds the survey tab and the floating panels.
    SurveyView(QWidget* client, QTabWidget* tab, Project& p, const SetteiData& settei, Messages& msg,
               KeisanHooks hooks, ProgramFolders folders, SettingsStore* store, HensyuJotai* hensyu,
               SurveyViewHooks viewHooks, QObject* parent = nullptr);
    ~SurveyView() override;

    SurveySession& session() { return *session_; }
    ControlTable& table() { return session_->table(); }
    ControlBinder& binder() { return *binder_; }

    // The project was reset or read: the panels close and every page shows it.
    void projectReplaced();
    // Shows the project after it changed outside the table's commands (an apply step, a command
    // of a menu): the table pulls it, then the tabs, the current page and the widgets follow.
    void refresh();

    // SurveyHost
    void lock(SurveyLock kind, bool on) override;
    void openWindow(const MadoIrai& irai) override;
    void layoutChanged() override;
    void pageBarReset(int bar) override;
    void busy(bool on) override;
    void processEvents() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // userAction: after a command of the user (the caption follows the apply step then).
    void afterCommand(bool userAction = true);
    void tabChanged(int index);

    QPointer<QWidget> client_;
    QPointer<QTabWidget> tab_;
    SurveyViewHooks hooks_;
    std::unique_ptr<SurveySession> session_;
    std::unique_ptr<ControlBinder> binder_;
    bool syncingTab_ = false;
};

}  // namespace kenmora::ui
