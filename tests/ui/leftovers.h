// What a test may leave behind for the tests after it in the same process: a window still shown,
// a modal window, a single-shot timer still to fire (one that ends the event loop fires ten
// seconds later in an unrelated test), a busy pointer, the application told to quit (every event
// loop, a message box's included, then returns at once). Under ctest each test has a process of
// its own and none of this shows; run as one process, a test meets what the earlier ones left.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kenmora::ui::leftovers {

// One line per thing left, naming it; empty when the application is as a test found it.
std::vector<std::string> found();

// Everything found cleared, so one test's leftovers fail that test and no other.
void clear();

// Installed by the test program: after each test, a failure of that test per thing it left,
// then the things cleared.
class Check : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& test) override;
};

}  // namespace kenmora::ui::leftovers
