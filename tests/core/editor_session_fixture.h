// The plan editor's session as its tests drive it: over an empty project with storey 1 shown and
// tidying on, a host that counts the beeps and redraws and scripts the messages, and the pointer
// moved, clicked and dragged at plan points (mm).
#pragma once

#include "base/messages.h"
#include "board/editor_session.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora::testing {

// A test's host adds what it records on top of these.
struct RecordingEditorHost : EditorHost {
    int beeps = 0, redraws = 0;
    ScriptedMessages msg;
    void beep() override { ++beeps; }
    Messages& messages() override { return msg; }
    void redraw() override { ++redraws; }
};

template <class Host = RecordingEditorHost>
struct EditorSessionFixture {
    Project p;
    SetteiData settei;
    Host host;
    EditorSession s{p, settei, host};
    // The input mode and tool chosen, then the free snap.
    EditorSessionFixture(int mode, int tool) {
        p.SeiriKanoChk = true;
        p.display.HyojiKai = 1;
        s.Option3Click(mode);
        s.Option2Click(tool);
        s.Option1Click(0);
    }
    void move(double x, double y) { s.mouseMove(0, false, x, y); }
    void click(double x, double y, int button = 1) {
        move(x, y);
        s.mouseDown(button, false, x, y);
        s.mouseUp(button, false, x, y);
    }
    void drag(double x1, double y1, double x2, double y2) {
        s.mouseDown(1, false, x1, y1);
        move(x2, y2);
        s.mouseUp(1, false, x2, y2);
    }
};

}  // namespace kenmora::testing
