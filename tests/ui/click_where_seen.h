// A click where the user sees a control of the main window: whatever lies on top there takes it,
// and the test fails when the control is covered. For the window tests (it asserts).
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "main_window_fixture.h"

namespace kenmora::ui::fixtures {

inline void clickWhereSeen(MainWindowFixture& f, const char* name) {
    QWidget* hit = f.underPointer(name);
    ASSERT_TRUE(hit) << name;
    ASSERT_TRUE(f.reachable(name)) << name << " is covered by " << hit->objectName().toStdString();
    QWidget* x = f.widget(name);
    QWidget* top = x->window();
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(top, x->mapTo(top, x->rect().center())));
    f.settle();
}

}  // namespace kenmora::ui::fixtures
