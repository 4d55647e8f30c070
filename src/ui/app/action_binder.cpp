#include "ui/app/action_binder.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "ui/app/control_binder.h"

namespace kenmora::ui {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

ActionBinder::ActionBinder(ControlTable& table, QMenuBar* bar, QToolBar* toolbar,
                           std::function<QIcon(const Control&)> icon, QObject* parent)
    : QObject(parent), table_(table), bar_(bar), toolbar_(toolbar), icon_(std::move(icon)) {
    table_.afterAction = [this] { refresh(); };
}

ActionBinder::~ActionBinder() { table_.afterAction = nullptr; }

void ActionBinder::setToolbar(QToolBar* toolbar) { toolbar_ = toolbar; }

void ActionBinder::build() {
    for (const Control& c : table_.controls()) {
        const bool menuRow = c.kind == ControlKind::Menu;
        if (!menuRow && c.kind != ControlKind::MenuItem && c.kind != ControlKind::ToolKey) continue;
        if (actions_.count(c.name)) continue;
        // An item or menu whose container is no menu stands in the bar.
        const Control* container = c.parent.empty() ? nullptr : table_.find(c.parent);
        const bool inMenu = container && container->kind == ControlKind::Menu;
        QMenu* in = inMenu ? menu(c.parent) : nullptr;
        const bool onBar = c.kind != ControlKind::ToolKey && !inMenu;
        if ((onBar && !bar_) || (c.kind == ControlKind::ToolKey && !toolbar_) ||
            (!onBar && c.kind != ControlKind::ToolKey && !in))
            continue;
        QAction* a = nullptr;
        if (menuRow) {
            auto* m = onBar ? bar_->addMenu(qs(c.text)) : in->addMenu(qs(c.text));
            m->setObjectName(qs(c.name));
            menus_[c.name] = m;
            a = m->menuAction();
        } else if (c.text == "-") {
            a = c.kind == ControlKind::ToolKey ? toolbar_->addSeparator() : in->addSeparator();
        } else {
            a = c.kind == ControlKind::ToolKey ? toolbar_->addAction(qs(c.text))
                : onBar                        ? bar_->addAction(qs(c.text))
                                               : in->addAction(qs(c.text));
            if (c.kind == ControlKind::ToolKey && icon_) a->setIcon(icon_(c));
            a->setCheckable(c.style == 1);
            connect(a, &QAction::triggered, this, [this, name = c.name] {
                // A box left with a value it refuses is told and put back first; the item then runs
                // with what the box holds again.
                ControlBinder::commitPending();
                table_.click(name);
                if (afterCommand) afterCommand();
            });
            // Qt's own toggles (a key's group releasing it too) are the row's.
            connect(a, &QAction::toggled, this, [this, name = c.name](bool on) {
                if (Control* row = table_.find(name)) row->value = on ? 1 : 0;
            });
        }
        if (c.text != "-") a->setObjectName(qs(c.name));
        actions_[c.name] = a;
    }
    refresh();
}

void ActionBinder::adopt(const std::string& name, QAction* a) {
    const Control* c = table_.find(name);
    if (!a || !c || actions_.count(name)) return;
    actions_[name] = a;
    if (a->isCheckable())
        connect(a, &QAction::toggled, this, [this, name](bool on) {
            if (Control* row = table_.find(name)) row->value = on ? 1 : 0;
        });
    apply(*c, a);
}

// Not blocked: a key pressed by its row releases the others of its group, and their rows follow.
void ActionBinder::apply(const Control& c, QAction* a) {
    if (c.kind == ControlKind::Frame) {
        // A panel standing on the toolbar: its widget draws its own caption.
        a->setEnabled(c.enabled);
        a->setVisible(c.visible);
        return;
    }
    if (c.text != "-") {
        a->setText(qs(c.text));
        a->setToolTip(qs(c.tooltip.empty() ? c.text : c.tooltip));
    }
    a->setEnabled(c.enabled);
    a->setVisible(c.visible);
    if (a->isCheckable() && a->isChecked() != (c.value != 0)) a->setChecked(c.value != 0);
    // A button that shows the action on a panel of its own (not a toolbar's, which hides its keys
    // itself) takes the action's enabled state but not its visibility: the row hides it too.
    for (QObject* o : a->associatedObjects())
        if (auto* b = qobject_cast<QToolButton*>(o); b && b->defaultAction() == a && !qobject_cast<QToolBar*>(b->parentWidget()))
            b->setVisible(c.visible);
}

void ActionBinder::refresh() {
    for (const auto& [name, a] : actions_)
        if (const Control* c = table_.find(name); c && a) apply(*c, a);
}

void ActionBinder::refresh(const std::string& name) {
    auto it = actions_.find(name);
    const Control* c = table_.find(name);
    if (it == actions_.end() || !it->second || !c) return;
    apply(*c, it->second);
}

QAction* ActionBinder::action(const std::string& name) const {
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second.data();
}

QMenu* ActionBinder::menu(const std::string& name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second.data();
}

}  // namespace kenmora::ui
