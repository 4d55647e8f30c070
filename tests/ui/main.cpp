#include <QApplication>

#include <gtest/gtest.h>

#include "ui/app/control_binder.h"
#include "ui/draw/font_faces.h"
#include "leftovers.h"
#include "window_invariants.h"

// GUI tests run headless unless told otherwise; every shown main window is checked after each
// user action a test sends, and every test for what it leaves to the tests after it.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    kenmora::ui::verifyFontFaces();
    kenmora::ui::invariants::HonestApplication app(argc, argv);
    kenmora::ui::installProgramStyle();
    kenmora::ui::installProgramFont();
    ::testing::UnitTest::GetInstance()->listeners().Append(new kenmora::ui::leftovers::Check);
    return RUN_ALL_TESTS();
}
