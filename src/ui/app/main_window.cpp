#include "ui/app/main_window.h"

#include "base/messages.h"

namespace kenmora::ui {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("main_cad");
    setWindowTitle(QString::fromUtf8(kAppTitle));
    resize(1024, 768);
}

}  // namespace kenmora::ui
