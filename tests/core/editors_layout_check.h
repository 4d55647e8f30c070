// A window's layout as its table gives it: every shown control inside its container (the window's
// client area for top-level controls) and no two controls one can act on overlapping.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/controls.h"

namespace kenmora::testing {

inline void layoutCheck(ControlTable& t, const std::string& where) {
    for (const Control& c : t.controls()) {
        if (c.kind == ControlKind::Line || !t.shown(c.name)) continue;
        const TwipBox outer = c.parent.empty() ? TwipBox{0, 0, t.form.place.width, t.form.place.height} : t[c.parent].place;
        EXPECT_GE(c.place.left, 0) << where << " " << c.name;
        EXPECT_GE(c.place.top, 0) << where << " " << c.name;
        EXPECT_LE(c.place.right(), outer.width) << where << " " << c.name;
        EXPECT_LE(c.place.bottom(), outer.height) << where << " " << c.name;
    }
    std::vector<const Control*> active;
    for (const Control& c : t.controls())
        if (t.shown(c.name) && (c.kind == ControlKind::Option || c.kind == ControlKind::TextBox || c.kind == ControlKind::Button))
            active.push_back(&c);
    for (std::size_t i = 0; i < active.size(); ++i)
        for (std::size_t j = i + 1; j < active.size(); ++j) {
            const Control& a = *active[i];
            const Control& b = *active[j];
            if (a.parent != b.parent) continue;
            const bool apart = a.place.right() <= b.place.left || b.place.right() <= a.place.left ||
                               a.place.bottom() <= b.place.top || b.place.bottom() <= a.place.top;
            EXPECT_TRUE(apart) << where << " " << a.name << " " << b.name;
        }
}

}  // namespace kenmora::testing
