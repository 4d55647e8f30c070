// The binder's part for the rows of a control table that are menus, menu items and toolbar keys:
// it builds a QMenu for each Menu row (in the menu it is in, else in the menu bar), a QAction for
// each MenuItem row (in its menu, else in the bar) and for each ToolKey row (on the toolbar), with
// objectName = the row's name, in the table's order; a row whose text is "-" is a separator. After
// every action of the table, and when the window asks, each action shows its row: caption,
// tooltip, enabled, visible, pressed. Choosing an item or pressing a key is the
// table's click of its row; a key or item that stays pressed writes its pressed state back to the
// row as Qt toggles it (also when its group releases it). Actions the window builds elsewhere are
// adopted as rows too: nothing but this binder writes an action's enabled, visible or pressed state.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <string>

#include "base/controls.h"

class QAction;
class QIcon;
class QMenu;
class QMenuBar;
class QToolBar;

namespace kenmora::ui {

class ActionBinder : public QObject {
    Q_OBJECT
public:
    // bar and toolbar: where the rows go (not owned). icon: the picture of a key's row.
    ActionBinder(ControlTable& table, QMenuBar* bar, QToolBar* toolbar, std::function<QIcon(const Control&)> icon,
                 QObject* parent = nullptr);

    ~ActionBinder() override;

    // The toolbar the keys go on, when it is made after the menus.
    void setToolbar(QToolBar* toolbar);
    // The actions of the rows not built yet whose menu or toolbar exists, in the table's order,
    // then a refresh.
    void build();
    // An action another part of the window built (an Edit or Display item, a panel standing on
    // the toolbar), shown from then on from its row as the built ones are: the row's state is
    // the only one written to it.
    void adopt(const std::string& name, QAction* a);
    // Every action from its row.
    void refresh();
    // One action from its row.
    void refresh(const std::string& name);

    // Run after every item or key the user chose has run: what its command changed beyond the
    // rows (the project another view shows) is shown there.
    std::function<void()> afterCommand;

    // The row's action (a menu's own action for a Menu row), or nullptr.
    QAction* action(const std::string& name) const;
    QMenu* menu(const std::string& name) const;

private:
    void apply(const Control& c, QAction* a);

    ControlTable& table_;
    QPointer<QMenuBar> bar_;
    QPointer<QToolBar> toolbar_;
    std::function<QIcon(const Control&)> icon_;
    std::map<std::string, QPointer<QAction>> actions_;
    std::map<std::string, QPointer<QMenu>> menus_;
};

}  // namespace kenmora::ui
