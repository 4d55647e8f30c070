// The companion window zokuseihensyu1: the origin move (page 1, 原点移動) and the count calculator
// beside the attribute editor (page 3, 数値計算). The origin move works on the editor session's
// move state (`ido`: the offsets typed or picked on the board, the board-pick flag) and moves the
// drawing through the session; the calculator adds up to five numbers.
// One object lives as long as the editor session: what the window remembers between openings
// (GentenIdoAri) stays in it, and every opening fills the same table again.
#pragma once

#include <functional>

#include "base/controls.h"
#include "editors/mado_ichi.h"

namespace kenmora {

class EditorSession;
class Messages;
class SettingsStore;

inline constexpr const char* kZokusei1Top = "Zokusei1Top";
inline constexpr const char* kZokusei1Left = "Zokusei1Left";
// Largest displacement one origin move takes on either axis, mm.
inline constexpr double kGentenIdoMax = 15000;

class Zokuseihensyu1 {
public:
    // close: asks the window to close (its closing step then runs `closing`); unset, the closing
    // runs at once at the place last opened.
    Zokuseihensyu1(EditorSession& s, SettingsStore& store, Messages& msg, std::function<void()> close = {});
    Zokuseihensyu1(const Zokuseihensyu1&) = delete;
    Zokuseihensyu1& operator=(const Zokuseihensyu1&) = delete;

    ControlTable& table() { return t_; }

    // The opening of page 1 (origin move) or 3 (calculator). Page 1 opens at the remembered place
    // or 1100 twips right of and below the main window's corner; page 3 beside the attribute
    // editor (editorLeft + editorWidth + 100, editorTop).
    MadoBasyo load(int mode, double mainTop, double mainLeft, double editorTop = 0, double editorLeft = 0,
                   double editorWidth = 0);
    // The closing (a button that closes or the close box). For the board pick (位置指定) the main
    // window stays locked; otherwise the current tool is chosen again and, after a move, its undo
    // is offered. The place is remembered either way.
    void closing(double top, double left);
    // Whether the window closes for the new origin to be picked on the board.
    bool bordSitei() const;

    // Moves the drawing so that the confirmed point becomes the origin.
    void GentenIdo(double x, double y);

    int Zokusei1Mode = 0;
    bool Zokusei1HyojiChu = false;
    bool GentenIdoAri = false;  // a move has been applied from the window (never cleared)
    MadoBasyo basyo;            // where the window opened

private:
    void build();
    void tojiru();
    void ok();
    void goukei();

    EditorSession& s_;
    SettingsStore& store_;
    Messages& msg_;
    std::function<void()> close_;
    ControlTable t_{"zokuseihensyu1"};
};

}  // namespace kenmora
