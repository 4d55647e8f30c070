// The Display menus as checkable actions built from the core's item list, and the legend panel
// inside the sub-panel Picture2(15) bound through the one control binder. Every action runs the
// core click and then shows the display state again; nothing here decides.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/controls.h"
#include "board/board_commands.h"

class QMenu;
class QAction;
class QWidget;

namespace kenmora::ui {

class ControlBinder;

class HyojiMenuView : public QObject {
public:
    // What the display state says of an item.
    struct Shown {
        bool checked = false;
        bool enabled = true;
        bool visible = true;
        std::optional<std::string> caption;  // none for a separator
    };
    // env: the board commands' environment of the moment; after: run after every click (the
    // window's panels and layout). `add` registers each action by its object name once it stands
    // in its menu; `show` shows an item's state (the window writes it to the item's row, whose
    // binder alone writes the action).
    HyojiMenuView(QMenu* hyoji, QMenu* hyoji2, std::function<BoardEnv()> env, std::function<void()> after,
                  std::function<void(QAction*)> add, std::function<void(const std::string&, const Shown&)> show,
                  QObject* parent = nullptr);
    // Every item from the display state: tick, enabled, visible, caption.
    void sync();

private:
    std::function<BoardEnv()> env_;
    std::function<void()> after_;
    std::function<void(const std::string&, const Shown&)> show_;
    QList<QAction*> actions_;
};

// The legend of the sub-panel: its control table, bound inside the panel's widget.
class HanreiPanelView {
public:
    HanreiPanelView(const Project& p, QWidget* panel);
    ~HanreiPanelView();
    void refresh();

private:
    ControlTable table_;
    std::unique_ptr<ControlBinder> binder_;
};

}  // namespace kenmora::ui
