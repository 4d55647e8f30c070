// The attribute editor zokuseihensyu on Qt: the core session's control table in a tool window,
// bound by the one binder, opened through SecondaryWindows with a lock that leaves the plan board
// its clicks; Timer1 runs as a QTimer; the reference mark is a figure of the board's overlay.
#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "editors/zokusei_session.h"
#include "ui/app/table_window.h"

namespace kenmora {
class EditorSession;
class Messages;
}  // namespace kenmora

namespace kenmora::ui {

class PlanBoard;
class SecondaryWindows;

struct ZokuseiOpen {
    EditorSession& es;
    ZokuseiKioku& kioku;
    Messages& msg;
    ProgramFolders folders;
    QWidget* mainWindow = nullptr;  // the default place is 1100 twips beyond its corner
    PlanBoard* board = nullptr;     // the reference mark goes on its overlay
    // The count calculator zokuseihensyu1 (another window's): open or close it.
    std::function<void(bool)> calculator;
};

// Opens the attribute editor for the session's pick (or numeric entry) and returns its window;
// closing the window (終　　了, an apply that ends the edit, the close box) runs the closing step.
TableWindow* openZokuseiWindow(SecondaryWindows& windows, const ZokuseiOpen& o);

// The session of an open attribute editor window (null for another window).
ZokuseiSession* zokuseiSession(QWidget* window);

}  // namespace kenmora::ui
