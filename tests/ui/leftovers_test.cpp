// The check run after every test finds each kind of leftover a test can leave, and clears it so
// that the next test starts clean.
#include "leftovers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace kenmora::ui;

TEST(Leftovers, EachKindIsFoundAndThenCleared) {
    struct Case {
        const char* what;
        std::function<void(std::vector<std::unique_ptr<QWidget>>&)> leave;
        std::vector<std::string> lines;
    };
    auto window = [](std::vector<std::unique_ptr<QWidget>>& own, const char* name, bool modal) {
        auto w = std::make_unique<QWidget>();
        w->setObjectName(QString::fromLatin1(name));
        if (modal) w->setWindowModality(Qt::ApplicationModal);
        w->show();
        own.push_back(std::move(w));
    };
    const Case cases[] = {
        // The guard of a test that waits for the event loop to end, left after the loop ended.
        {"a guard timer",
         [](auto&) { QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); }); },
         {"a single-shot timer still to fire (10000 ms)"}},
        {"a window", [&](auto& own) { window(own, "left", false); }, {"a window still shown: QWidget left"}},
        {"a modal window",
         [&](auto& own) { window(own, "asking", true); },
         {"a window still shown: QWidget asking", "a modal window: QWidget asking"}},
        {"a busy pointer", [](auto&) { QApplication::setOverrideCursor(Qt::WaitCursor); }, {"an override cursor"}},
        {"the quit", [](auto&) { QCoreApplication::exit(1); }, {"the application told to quit"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(leftovers::found().empty()) << c.what;
        std::vector<std::unique_ptr<QWidget>> own;
        c.leave(own);
        std::vector<std::string> left = leftovers::found();
        std::sort(left.begin(), left.end());
        std::vector<std::string> want = c.lines;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(left, want) << c.what;
        leftovers::clear();
        EXPECT_TRUE(leftovers::found().empty()) << c.what << " not cleared";
    }
}
