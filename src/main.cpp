#include <QApplication>
#include <QStringList>

#include "ui/app/main_window.h"
#include "ui/draw/font_faces.h"

int main(int argc, char* argv[]) {
    kenmora::ui::verifyFontFaces();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvane");
    kenmora::ui::MainWindow window;
    // The first argument names a data file to open.
    QStringList args = QApplication::arguments();
    args.removeFirst();
    window.startUp(args);
    window.show();
    // In front once, without staying on top.
    window.raise();
    window.activateWindow();
    return app.exec();
}
