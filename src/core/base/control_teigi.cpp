/*
 * Turns rows of control data into controls of a table, in the rows' order.
 */
#include "base/control_teigi.h"

namespace kenmora {

void addControls(ControlTable& t, std::span<const ControlTeigi> list) {
    for (const ControlTeigi& d : list) {
        Control& c = t.add(d.name, d.kind, d.parent);
        c.text = d.text;
        c.place = d.place;
    }
}

}  // namespace kenmora
