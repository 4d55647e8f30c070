// The enabled state of the main window's menus, toolbar keys, palettes, board and tabs as one
// rule: a control is enabled when the window's state asks for it (the views, the editor's mirror,
// the board commands and the close steps write that) and no open window's lock holds it or the
// part it stands in (a toolbar key in the toolbar, a tool in its palette). The state and the locks
// are kept apart, so a write while a window is open cannot undo the lock, and a closing gives back
// the state, not "enabled".
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kenmora {

class ControlLocks {
public:
    // One control's state and locks. An entry, once made, stays where it is (a released control
    // keeps its entry with no holders), so a caller that shows the same controls again and again
    // finds each once and keeps it.
    struct Entry {
        bool wanted = true;
        int holders = 0;
        bool shownOwn() const { return wanted && holders == 0; }
    };
    // The entry of a control, made as a control never written when there is none.
    Entry& entry(std::string_view name);

    // The state's enabled flag of a control (true for a control never written).
    void want(std::string_view name, bool enabled);
    bool wanted(std::string_view name) const;
    // A control standing in a part: it is held whenever the part is held.
    void setPart(std::string_view name, std::string_view part);
    // Locks nest with different extents (a tool window's, then an origin pick's …): each control
    // counts its holders. release is true when no lock holds the control any more.
    void hold(std::string_view name);
    bool release(std::string_view name);
    bool held(std::string_view name) const;
    // Whether the user can use it: the control wanted and not held, and so its part (a key of a
    // toolbar the state switches off cannot be pressed either).
    bool enabled(std::string_view name) const;
    // What the control itself shows: wanted and not held (a held part disables what stands in it
    // by itself, so its items keep their own state for when it is given back).
    bool shownOwn(std::string_view name) const { return wanted(name) && !held(name); }
    // The controls any lock holds now, in name order.
    std::vector<std::string> heldNames() const;

private:
    const Entry* find(std::string_view name) const;
    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::string, std::string, std::less<>> part_;
};

}  // namespace kenmora
