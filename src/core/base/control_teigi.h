// A window's controls listed as data: one row a control, added to its table in order.
#pragma once

#include <span>

#include "base/controls.h"

namespace kenmora {

struct ControlTeigi {
    const char* name;
    ControlKind kind;
    const char* parent;  // "" for the window itself
    const char* text;
    TwipBox place;       // twips in the container
};

// Adds the listed controls in order (containers before what they hold), each with its text and
// place.
void addControls(ControlTable& t, std::span<const ControlTeigi> list);

}  // namespace kenmora
