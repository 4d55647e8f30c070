// A secondary window whose controls are a control table: a tool window of the table's size and
// caption, without minimise and maximise buttons and not in the task bar, bound by the one
// ControlBinder. The window session that fills the table is owned alongside (keep).
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "ui/app/control_binder.h"

namespace kenmora::ui {

class TableWindow : public QWidget {
    Q_OBJECT
public:
    // sizable: a tool window the user can resize (else fixed at the table's size).
    TableWindow(ControlTable& table, std::shared_ptr<void> keep, QWidget* parent = nullptr, bool sizable = false);
    ~TableWindow() override;

    ControlBinder& binder() { return *binder_; }
    ControlTable& table() { return table_; }
    // Places the window at (dx, dy) twips from the top-left corner of the reference window.
    void placeBelow(QWidget* reference, double dxTwips, double dyTwips);

    // Runs when the window is about to close (by a button or its close box); may refuse by
    // returning false.
    std::function<bool()> onClose;
    // Runs after every resize of a sizable window (its layout step).
    std::function<void(int widthTwips, int heightTwips)> onResize;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ControlTable& table_;
    std::shared_ptr<void> keep_;
    std::unique_ptr<ControlBinder> binder_;
};

}  // namespace kenmora::ui
