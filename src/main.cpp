#include <QApplication>
#include <QStringList>

#include "ui/app/control_binder.h"
#include "ui/app/main_window.h"
#include "ui/app/qt_messages.h"
#include "ui/draw/font_faces.h"

int main(int argc, char* argv[]) {
    kenmora::ui::verifyFontFaces();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvane");
    // Every window draws its captions in the one face and style its places were measured with.
    kenmora::ui::installProgramStyle();
    kenmora::ui::installProgramFont();
    // Standard dialogs read in Japanese where Qt's translation is installed.
    kenmora::ui::installQtJapanese();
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
