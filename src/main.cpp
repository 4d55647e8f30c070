#include <QApplication>

#include "ui/app/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvane");
    kenmora::ui::MainWindow window;
    window.show();
    return app.exec();
}
