/*
 * Carries out one script step on the editor session by matching its first word and calling the
 * session as the user's action would. A name is looked up among the session's own controls or
 * values first and in the main window's survey table second, so the session wins where both have
 * it. Steps that change something go through press, setBox or the key and mouse calls; those
 * starting with a question mark only print state to stdout. A step matching no form gives Unknown,
 * and an Error comes with its reason in `why`.
 */
#include "edit_sousa.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/vb.h"

namespace kzmtool {

using namespace kenmora;

namespace {

// Coordinates are printed through vb::CStr, so that the output has one number format.
std::string number(double v) { return vb::CStr(v); }

// Accepts a text only when strtod consumes all of it: "12.5" passes, "12mm" and "12 " do not. The
// empty text needs its own test, because strtod stops at its end too and would give 0. `v` is
// overwritten even on failure, so callers must look at the result first.
bool numberOf(const std::string& s, double& v) {
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return !s.empty() && *end == 0 && std::isfinite(v);
}

// "\n" in a script text is CR LF.
std::string crlf(const std::string& s) {
    std::string o;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            o += "\r\n";
            ++i;
        } else {
            o += s[i];
        }
    }
    return o;
}

// Windows virtual-key codes; F1 to F7 are consecutive from 112, so F3 gives 112 + 2 = 114. Names
// are case-sensitive, and -1 marks an unknown one.
int keyCode(const std::string& n) {
    if (n == "Esc") return 27;
    if (n == "Shift") return 16;
    if (n.size() == 2 && n[0] == 'F' && n[1] >= '1' && n[1] <= '7') return 112 + (n[1] - '1');
    if (n == "Left") return 37;
    if (n == "Up") return 38;
    if (n == "Right") return 39;
    if (n == "Down") return 40;
    if (n == "PageUp") return 33;
    if (n == "PageDown") return 34;
    return -1;
}

void show(const std::string& name, const ControlState& c) {
    std::printf("%s %s %s%s", name.c_str(), c.visible ? "visible" : "hidden", c.enabled ? "enabled" : "disabled",
                c.checked ? " checked" : "");
    if (!c.caption.empty()) std::printf(" [%s]", c.caption.c_str());
    if (!c.tooltip.empty()) std::printf(" tip [%s]", c.tooltip.c_str());
    // A control whose four place values are all zero has no position worth printing, so the "at"
    // part is left out.
    if (c.place.width != 0 || c.place.height != 0 || c.place.left != 0 || c.place.top != 0)
        std::printf(" at %s %s %s %s", number(c.place.left).c_str(), number(c.place.top).c_str(), number(c.place.width).c_str(),
                    number(c.place.height).c_str());
    std::printf("\n");
}

// A value a companion window leaves, by its name.
bool setBox(EditorSession& s, const std::string& name, const std::string& text) {
    // The text is parsed once for all branches; those that need a number return false on a bad one
    // before they change anything.
    double v = 0;
    const bool numeric = numberOf(text, v);
    auto gz = [&](int& target) {
        if (!numeric) return false;
        // Clamped to the 16-bit integer range before the cast, which then drops the fraction:
        // 40000 is stored as 32767 and 2.7 as 2.
        target = int(std::clamp(v, -32768.0, 32767.0));
        return true;
    };
    EditorState& st = s.st;
    // Kept as text and not checked for being a number.
    if (name == "HeikoKyori" || name == "Text1(0)") {
        s.HeikoKyori = text;
        return true;
    }
    if (name == "Text7(61)" || name == "Text7(62)") {
        // The caption shown and the working value have to change together. The number comes from
        // vb::Val, not numberOf, so a text that is not a plain number is not refused here.
        s.controls[name].caption = text;
        (name == "Text7(61)" ? st.HensyuX1 : st.HensyuY1) = vb::Val(text);
        return true;
    }
    if (name == "HensyuX1" || name == "HensyuY1" || name == "HensyuX2" || name == "HensyuY2") {
        // The numeric entry's offsets with its tool, the attribute editor's working ends otherwise.
        if (!numeric) return false;
        // The tool chosen at this moment decides the target, so the same name reaches other
        // storage after a tool change.
        const bool suuti = s.project().display.ToolNo == 35;
        double& d = name == "HensyuX1"   ? (suuti ? s.suuti.HensyuX1 : st.HensyuX1)
                    : name == "HensyuY1" ? (suuti ? s.suuti.HensyuY1 : st.HensyuY1)
                    : name == "HensyuX2" ? (suuti ? s.suuti.HensyuX2 : st.HensyuX2)
                                         : (suuti ? s.suuti.HensyuY2 : st.HensyuY2);
        d = v;
        return true;
    }
    if (name == "KabeZokuseiHenko" || name == "HasiraZokuseiHenko") {
        if (!numeric) return false;
        (name == "KabeZokuseiHenko" ? s.KabeZokuseiHenko : s.HasiraZokuseiHenko) = v != 0;
        return true;
    }
    if (name == "KoyaTakaSentaku") {
        st.KoyaTakaSentaku = text;
        return true;
    }
    if (name == "HensyuYukaZokusei" || name == "HeyameiHihyoji") {
        if (!numeric) return false;
        (name == "HensyuYukaZokusei" ? st.HensyuYukaZokusei : st.HeyameiHihyoji) = v;
        return true;
    }
    if (name.rfind("SutiNyuryokuData(", 0) == 0) {
        std::string base;
        int i = 0;
        // The index is checked at both ends before the cast to size_t, where a negative one would
        // turn into a huge position.
        if (!splitControlName(name, base, i) || i < 0 || i >= int(s.suuti.SutiNyuryokuData.size())) return false;
        s.suuti.SutiNyuryokuData[std::size_t(i)] = text;
        return true;
    }
    if (name == "HeikoOffset(0)" || name == "HeikoOffset(1)") {
        if (!numeric) return false;
        s.HeikoOffset[name == "HeikoOffset(0)" ? 0 : 1] = v;
        return true;
    }
    if (name == "HensyuHeyaMei") {
        (s.project().display.ToolNo == 35 ? s.suuti.HensyuHeyaMei : st.HensyuHeyaMei) = text;
        return true;
    }
    if (name == "KabeIroNo") return gz(s.suuti.KabeIroNo);
    if (name == "HiutiHoko") return gz(s.HiutiHoko);
    if (name == "HiutiSyurui") return gz(s.HiutiSyurui);
    if (name == "SeisinHaiti") return gz(s.SeisinHaiti);
    if (name == "SuiheiKomenSentakuNo") return gz(s.SuiheiKomenSentakuNo);
    if (name == "NyuryokuJotai") {
        // The numeric entry's 入　　力: the editor closes and the shape waits at the pointer.
        if (!numeric || v != 1) return false;
        s.suutiNyuryokuKakutei();
        return true;
    }
    return false;
}

}  // namespace

void showList(const std::vector<std::string>& items, int chosen) {
    // The index is compared as int, so a `chosen` of -1 matches no row.
    for (std::size_t i = 0; i < items.size(); ++i)
        std::printf("%s %zu [%s]\n", int(i) == chosen ? "*" : " ", i, items[i].c_str());
}

void showTable(const Control& c) {
    std::printf("%s\n", describeControl(c).c_str());
    if (c.kind != ControlKind::ListBox && c.kind != ControlKind::ComboBox) return;
    int chosen = c.listIndex;
    // A combo box without a chosen index shows the item its text names.
    if (chosen < 0 && c.kind == ControlKind::ComboBox && !c.text.empty()) {
        // The first equal item is marked when the list holds duplicates; a typed text that is not
        // in the list leaves every row unmarked.
        const auto it = std::find(c.items.begin(), c.items.end(), c.text);
        if (it != c.items.end()) chosen = int(it - c.items.begin());
    }
    showList(c.items, chosen);
}

SousaKekka sousaStep(EditorSession& s, ControlTable* mainTable, const std::vector<std::string>& w, const std::string& rest,
                     std::string& why) {
    // Relies on the caller passing at least one word.
    const std::string& c = w[0];
    // A survey control's command runs the apply step, which restores the palettes.
    auto result = [&](ControlTable::Result r, bool survey) {
        // Turns a control's answer into a step result. Disabled and Refused are printed and still
        // count as Ok; the palettes are restored only after a survey command that was Done. It
        // reads w[1], so it may be used only for steps that name a control.
        switch (r) {
        case ControlTable::Result::Done:
            if (survey) s.paletteRestore();
            return SousaKekka::Ok;
        case ControlTable::Result::Disabled: std::printf("disabled %s\n", w[1].c_str()); return SousaKekka::Ok;
        case ControlTable::Result::Refused: std::printf("refused %s\n", w[1].c_str()); return SousaKekka::Ok;
        default: why = "unknown control"; return SousaKekka::Error;
        }
    };
    if (c == "press" && w.size() == 2) {
        // The survey table is tried only when the session has no such control; a control the
        // session has but finds disabled does not fall through to it.
        const ControlTable::Result r = s.press(w[1]);
        if (r == ControlTable::Result::NoControl && mainTable) return result(mainTable->click(w[1]), true);
        return result(r, false);
    }
    if (c == "room") {
        // Takes the whole rest of the line, so a name may hold spaces, and an empty rest clears
        // the name.
        s.situmei.NyuryokuHeyamei = rest;
        return SousaKekka::Ok;
    }
    if (c == "set" && w.size() >= 2) {
        // Cut from `rest` rather than rebuilt from `w`, to keep the spaces inside the value.
        const auto pos = rest.find(w[1]);
        std::string text = pos == std::string::npos ? "" : rest.substr(pos + w[1].size());
        while (!text.empty() && text.front() == ' ') text.erase(0, 1);
        // A false from setBox means either an unknown name or a bad value, so the table is still
        // tried and the message below has to cover both.
        if (setBox(s, w[1], crlf(text))) return SousaKekka::Ok;
        if (mainTable && mainTable->contains(w[1])) {
            // Typed, then left, as a user does: a number box judges it.
            ControlTable::Result r = mainTable->setText(w[1], crlf(text));
            if (r == ControlTable::Result::Done) r = mainTable->commit(w[1]);
            return result(r, true);
        }
        why = "unknown name or bad value";
        return SousaKekka::Error;
    }
    if (c == "close" && w.size() == 2) {
        if (w[1] != "OffsetBord" && w[1] != "zokuseihensyu") {
            why = "unknown window";
            return SousaKekka::Error;
        }
        s.windowClosed(w[1]);
        return SousaKekka::Ok;
    }
    if (c == "tick" && w.size() == 1) {
        s.tick();
        return SousaKekka::Ok;
    }
    if ((c == "key" || c == "keydown" || c == "keyup") && (w.size() == 2 || (w.size() == 3 && w[2] == "shift"))) {
        const int code = keyCode(w[1]);
        if (code < 0) {
            why = "unknown key";
            return SousaKekka::Error;
        }
        // The Shift key carries its own flag even without the third word.
        const bool shift = w.size() == 3 || code == 16;
        // `key` sends both halves, down before up, while `keydown` and `keyup` send one, so a
        // script can hold a key across other steps.
        if (c != "keyup") s.keyDown(code, shift);
        if (c != "keydown") s.keyUp(code, shift);
        return SousaKekka::Ok;
    }
    if (c == "dblclick" && w.size() == 3) {
        double x, y;
        // Both numbers are checked before the first mouse call, so a bad point leaves the session
        // untouched.
        if (!numberOf(w[1], x) || !numberOf(w[2], y)) {
            why = "bad point";
            return SousaKekka::Error;
        }
        // The pointer is moved to the point first, then pressed and released there twice.
        s.mouseMove(0, false, x, y);
        for (int i = 0; i < 2; ++i) {
            s.mouseDown(1, false, x, y);
            s.mouseUp(1, false, x, y);
        }
        return SousaKekka::Ok;
    }
    if (c == "?show" && w.size() == 2) {
        // An unknown name prints "none" and is still Ok, so a script can ask whether a control
        // exists.
        const ControlState* st = s.controls.find(w[1]);
        if (!st) {
            // The survey pages' controls, with a list's items.
            if (mainTable && mainTable->contains(w[1])) showTable(mainTable->at(w[1]));
            else std::printf("%s none\n", w[1].c_str());
            return SousaKekka::Ok;
        }
        show(w[1], *st);
        // The room-name list beside the board: its names, the one taken for the next floor marked.
        if (w[1] == "List5") {
            const auto& names = s.situmei.List5;
            // An empty room name marks no row, even if the list held an empty item.
            const auto it = s.situmei.NyuryokuHeyamei.empty()
                                ? names.end()
                                : std::find(names.begin(), names.end(), s.situmei.NyuryokuHeyamei);
            showList(names, it == names.end() ? -1 : int(it - names.begin()));
        }
        return SousaKekka::Ok;
    }
    if (c == "?overlay" && w.size() == 1) {
        // Indexed by the figure's kind, so the order must follow that enumeration.
        static const char* kShapes[] = {"line", "box", "filled", "circle"};
        for (const OverlayFigure& f : s.overlayFigures())
            std::printf("%s (%s,%s) (%s,%s) %06X w%d%s\n", kShapes[int(f.kind)], number(f.x1).c_str(), number(f.y1).c_str(),
                        number(f.x2).c_str(), number(f.y2).c_str(), unsigned(f.rgb), f.width, f.dotted ? " dotted" : "");
        return SousaKekka::Ok;
    }
    return SousaKekka::Unknown;
}

}  // namespace kzmtool
