// The plan editor without a window: the editing state over the project, board events in plan
// millimetres turned into entity rows by the dispatcher, palette choices, keys and the Edit
// menu's and toolbar's editing commands. The window (or a script) feeds events and shows what
// the host is asked for.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "board/genten_ido.h"
#include "board/hensyu_host.h"
#include "board/sakujo.h"
#include "board/situmei.h"
#include "board/suuti_nyuryoku.h"

namespace kenmora {

// What the session asks of its window: the beep, message boxes and the plan redraw.
class EditorHost : public EditorSignals, public HensyuHost {};

class EditorSession {
public:
    EditorSession(Project& p, SetteiData& settei, EditorHost& host);

    // The state a new or opened project starts with.
    void reset();

    // Palettes: input mode, tool, snap kind, grid divisions; storey buttons.
    void Option3Click(int mode);
    void Option2Click(int tool);
    void Option1Click(int snap);
    void GridBunkatuSettei(int bunkatu);
    void KaiSettei(int kai);

    // Board events, plan millimetres; button 1 left, 2 right.
    void mouseDown(int button, bool shift, double x, double y);
    void mouseMove(int button, bool shift, double x, double y);
    void mouseUp(int button, bool shift, double x, double y);
    // Key codes: Esc 27.
    void keyDown(int code, bool shift);

    // Edit menu and toolbar commands by name; false for a name the session does not know.
    bool menu(std::string_view name);
    bool toolbar(std::string_view key);

    EditorState st;
    int KyuchakuMode = kyuchaku::GridTen;
    // The wall attribute panel Option16(0..15): joint Ⅰ..Ⅳ, opening 無/有/Ⅱ/Ⅲ, 窓/掃出,
    // deterioration 1..3, foundation 1..3.
    std::array<bool, 16> Option16{};
    bool WakuHyojiChu = false;  // the drag frame goes upward (crossing style)
    bool MouseOsita = false;
    bool TyokkoLock = false;
    // What the numeric-entry dialog prepared for tool 35.
    SuutiNyuryoku suuti;

    // The Edit and File menus' commands around the drawing (editor_hensyu.cpp): axis lines, bulk
    // deletes, the origin and two-point moves, the typed displacement, room names, the tidy.
    bool hensyuMenu(std::string_view name);
    bool hensyuClick(bool left, double x, double y);  // axis mode and the two-point move
    bool gentenPick(int button, double x, double y);  // the origin move's board pick
    bool hensyuModoru();                              // the axis undo of btnModoru
    void hensyuToolKirikae();                         // a tool or mode chosen
    void Command3Click(int index, double dx = 0, double dy = 0);
    // The origin move dialog's Ｏ　Ｋ with the offsets typed or picked.
    void GentenIdoOk(double x, double y);
    IdoJotai ido;
    SitumeiJotai situmei;

    EditorEnv env() { return EditorEnv{p_, settei_, st, host_, KyuchakuMode}; }
    Project& project() { return p_; }

private:
    bool kitenMati() const;
    void hidariClick(double x, double y);
    void migiClick(double x, double y);
    void snap();
    void nyuryokuAri();  // an entry kept a row: undo on, the project changed
    void senNyuryoku();  // tool 0
    void kabeNyuryoku(); // wall buttons
    void tareKabeNyuryoku();
    void hariNyuryoku();
    void sentaku();
    void kabeGyo(int r);

    Project& p_;
    SetteiData& settei_;
    EditorHost& host_;
};

}  // namespace kenmora
