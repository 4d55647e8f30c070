// The main window's print command 印　刷: brings the survey pages and the calculation up to
// date, runs the consistency checks, shuts the main window and opens the print dialog. It prints
// nothing itself.
#pragma once

#include <functional>
#include <string>

#include "calc/survey_env.h"

namespace kenmora {

// What the command asks of the main window.
class InsatuCommandHost {
public:
    virtual ~InsatuCommandHost() = default;
    // Lets pending window events repaint (no input is handled meanwhile).
    virtual void repaint() = 0;
    virtual void setBusyPointer(bool busy) = 0;
    // Shuts (true) or opens again (false) the menus, palettes, toolbar and plan board.
    virtual void lockMainWindow(bool locked) = 0;
    // The progress panel: value 0..100 and caption; hidden when !visible.
    virtual void progress(int value, const std::string& caption, bool visible) = 0;
    virtual void hideStatusBar() = 0;
    // Shows the print dialog, not modal; it takes over the lock until it closes.
    virtual void showDialog() = 0;
};

// The plan-editor checks the command runs that live elsewhere (empty: not run).
struct InsatuCheckHooks {
    std::function<void(Project&, const SetteiData&, Messages&)> NyuryokuFutekiChk;
    std::function<void(Project&, const SetteiData&, Messages&)> KaikoSujikaiChk;
};

enum class InsatuCommandResult {
    DialogShown,  // the normal end
    Stopped,      // a No to a question: nothing changed on screen
    Failed,       // an unexpected failure, reported; the main window is usable again
};

InsatuCommandResult InsatuCommand(SurveyEnv& env, const InsatuCheckHooks& checks, InsatuCommandHost& host);

}  // namespace kenmora
