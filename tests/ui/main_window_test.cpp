#include <gtest/gtest.h>

#include "ui/app/main_window.h"

TEST(MainWindow, OpensWithTheProgramTitle) {
    kenmora::ui::MainWindow w;
    w.show();
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("KenmoraⅢ"));
    w.close();
}
