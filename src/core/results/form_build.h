// Small helpers with which the result and report windows lay out their control tables: a control
// of a kind with its caption and place in twips, and the colours the windows use.
#pragma once

#include <string>
#include <string_view>

#include "base/controls.h"

namespace kenmora::form {

inline LabelColor white() { return LabelColor::fromRgb(255, 255, 255); }
inline LabelColor buttonFace() { return LabelColor::of(LabelColor::Role::ButtonFace); }
inline LabelColor windowBack() { return LabelColor::of(LabelColor::Role::Window); }

// Adds a control in its container at (left, top) of the size given.
inline Control& put(ControlTable& t, std::string name, ControlKind kind, const std::string& parent, double left,
                    double top, double width, double height, std::string_view text = {}) {
    Control& c = t.add(std::move(name), kind, parent);
    c.place = {left, top, width, height};
    c.text = std::string(text);
    return c;
}

// A fixed caption.
inline Control& caption(ControlTable& t, std::string name, const std::string& parent, double left, double top,
                        double width, double height, std::string_view text, TextAlign align = TextAlign::Left) {
    Control& c = put(t, std::move(name), ControlKind::Label, parent, left, top, width, height, text);
    c.align = align;
    return c;
}

// A value cell: a bordered white label, right-aligned, empty until filled.
inline Control& cell(ControlTable& t, std::string name, const std::string& parent, double left, double top,
                     double width, double height, TextAlign align = TextAlign::Right) {
    Control& c = put(t, std::move(name), ControlKind::Label, parent, left, top, width, height);
    c.border = true;
    c.back = white();
    c.align = align;
    return c;
}

}  // namespace kenmora::form
