// The colour of a control or caption: a system colour of the desktop theme or a fixed RGB value.
// Captions of results and the controls of every window carry it, so the views show one rule.
#pragma once

#include <cstdint>

namespace kenmora {

// A label colour: a system colour of the desktop theme, or a fixed RGB value.
struct LabelColor {
    enum class Role : uint8_t {
        Default,     // the label's own colour as designed (no colour was set)
        ButtonFace,  // the system's button-face colour
        ButtonText,  // the system's button-text colour
        Window,      // the system's window background
        Rgb,         // the fixed colour in rgb
    };
    Role role = Role::Default;
    // red + 256 * green + 65536 * blue, meaningful when role is Rgb.
    uint32_t rgb = 0;

    static LabelColor of(Role r) { return LabelColor{r, 0}; }
    static LabelColor fromRgb(int r, int g, int b) {
        return LabelColor{Role::Rgb, uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16)};
    }
    bool operator==(const LabelColor&) const = default;
};

}  // namespace kenmora
