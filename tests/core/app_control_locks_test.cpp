#include "app/control_locks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kenmora {
namespace {

// A step on the locks: hold, release, or write the state's flag; then what is shown.
struct Step {
    char op;  // 'h' hold, 'r' release, 'w' want
    const char* name;
    bool value;  // the flag for 'w'
    bool shownAfter;
    const char* shownOf;  // the control read after the step
};

struct Case {
    const char* what;
    std::vector<Step> steps;
};

// A write while a lock holds a control is not shown until the lock goes, and then the latest write
// is; nested locks give the control back only when the last goes; a toolbar key is held with its
// toolbar, and is off while the state switches its toolbar off.
TEST(ControlLocks, StateAndLocksCombine) {
    const Case cases[] = {
        {"a write under a lock waits for the closing",
         {{'w', "m_insatu", false, false, "m_insatu"},
          {'h', "m_insatu", false, false, "m_insatu"},
          {'w', "m_insatu", true, false, "m_insatu"},
          {'r', "m_insatu", false, true, "m_insatu"}}},
        {"the closing gives back the state, not enabled",
         {{'h', "m_yomikomi", false, false, "m_yomikomi"},
          {'w', "m_yomikomi", false, false, "m_yomikomi"},
          {'r', "m_yomikomi", false, false, "m_yomikomi"}}},
        {"nested locks",
         {{'h', "Frame1", false, false, "Frame1"},
          {'h', "Frame1", false, false, "Frame1"},
          {'r', "Frame1", false, false, "Frame1"},
          {'r', "Frame1", false, true, "Frame1"},
          {'r', "Frame1", false, true, "Frame1"}}},
        {"a key held with its toolbar",
         {{'h', "Toolbar1", false, false, "btnKeisan"},
          {'w', "btnKeisan", true, false, "btnKeisan"},
          {'r', "Toolbar1", false, true, "btnKeisan"},
          {'w', "btnKeisan", false, false, "btnKeisan"}}},
        {"a key of a toolbar the state switches off",
         {{'w', "Toolbar1", false, false, "btnGaiyo"},
          {'h', "Toolbar1", false, false, "btnGaiyo"},
          {'r', "Toolbar1", false, false, "btnGaiyo"},
          {'w', "Toolbar1", true, true, "btnGaiyo"}}},
    };
    for (const Case& c : cases) {
        ControlLocks l;
        l.setPart("btnKeisan", "Toolbar1");
        l.setPart("btnGaiyo", "Toolbar1");
        int i = 0;
        for (const Step& s : c.steps) {
            if (s.op == 'h') l.hold(s.name);
            else if (s.op == 'r') l.release(s.name);
            else l.want(s.name, s.value);
            EXPECT_EQ(l.enabled(s.shownOf), s.shownAfter) << c.what << ", step " << i;
            ++i;
        }
        EXPECT_TRUE(l.heldNames().empty()) << c.what;
    }
}

}  // namespace
}  // namespace kenmora
