// A test that could block (a read of a FIFO, an endless device) ends the test process after a
// few seconds instead of hanging the run: the alarm's default action kills it, and the test fails.
#pragma once

#include <unistd.h>

namespace kenmora {

class TestWatchdog {
public:
    explicit TestWatchdog(unsigned seconds) { ::alarm(seconds); }
    ~TestWatchdog() { ::alarm(0); }
    TestWatchdog(const TestWatchdog&) = delete;
    TestWatchdog& operator=(const TestWatchdog&) = delete;
};

}  // namespace kenmora
