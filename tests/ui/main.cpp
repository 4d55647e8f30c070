#include <QApplication>

#include <gtest/gtest.h>

#include "ui/app/control_binder.h"
#include "ui/draw/font_faces.h"
#include "window_invariants.h"

// GUI tests run headless unless told otherwise; every shown main window is checked after each
// user action a test sends.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    kenmora::ui::verifyFontFaces();
    kenmora::ui::invariants::HonestApplication app(argc, argv);
    kenmora::ui::installProgramFont();
    return RUN_ALL_TESTS();
}
