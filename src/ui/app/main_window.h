#pragma once

#include <QMainWindow>

namespace kenmora::ui {

// The main window `main_cad`. The real layout and start-up sequence are built on this shell.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace kenmora::ui
