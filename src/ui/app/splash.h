// The splash window frmSplash shown twice by the start-up.
#pragma once

#include <QWidget>

namespace kenmora::ui {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    // first: the first showing (起　動　中 in red), else the second.
    explicit SplashWindow(bool first, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Shows the splash, paints it, and holds the program for holdMs after the close begins (2000 ms
// the first time, 4000 ms the second), without handling other events meanwhile.
void showSplash(bool first, int holdMs);

}  // namespace kenmora::ui
