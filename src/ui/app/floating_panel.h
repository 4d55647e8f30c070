// The floating panels of the main window as widgets: a FloatingPanel starts a drag when pressed
// on its background; the PanelDropArea on the window's client area takes the drop, finds the
// control under the pointer (a disabled one passes the drop on to what lies under it) and applies
// the drop rule of that control (app/floating_panels.h).
#pragma once

#include <QFrame>
#include <QObject>
#include <QPointer>
#include <functional>

#include "app/floating_panels.h"

namespace kenmora::ui {

inline constexpr const char* kPanelMime = "application/x-kenmora-panel";

class FloatingPanel : public QFrame {
    Q_OBJECT
public:
    // k: the element's index in Picture2.
    FloatingPanel(int k, QWidget* parent);
    int index() const { return k_; }
    // Runs when a drag of this panel starts (the board is disabled for 15 and 16).
    std::function<void(int k)> onDragStart;
    // A double-click on the panel's background.
    std::function<void(int k)> onDoubleClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int k_;
};

class PanelDropArea : public QObject {
    Q_OBJECT
public:
    explicit PanelDropArea(QWidget* client);

    // Moves the panel so that its top-left corner is at the point (client pixels).
    std::function<void(FloatingPanel* panel, QPoint topLeft)> movePanel;
    // The board's and the panels' state, and the board's enabling.
    std::function<PanelState()> state;
    std::function<void()> enableBoard;

    // The drop of a panel grabbed at grab (its own pixels) at pos (client pixels).
    void drop(FloatingPanel* panel, QPoint grab, QPoint pos);
    // The name of the control that receives a drop at pos: "" for the free area.
    QString dropControl(QPoint pos) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> client_;
};

}  // namespace kenmora::ui
