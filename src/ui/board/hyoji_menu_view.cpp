#include "ui/board/hyoji_menu_view.h"

#include <QAction>
#include <QMenu>

#include "board/hanrei.h"
#include "board/hyoji_menu.h"
#include "ui/app/control_binder.h"

namespace kenmora::ui {

HyojiMenuView::HyojiMenuView(QMenu* hyoji, QMenu* hyoji2, std::function<BoardEnv()> env, std::function<void()> after,
                             std::function<void(QAction*)> add,
                             std::function<void(const std::string&, const Shown&)> show, QObject* parent)
    : QObject(parent), env_(std::move(env)), after_(std::move(after)), show_(std::move(show)) {
    QMenu* torisin = nullptr;
    for (const HyojiMenuItem& item : hyojiMenuItems()) {
        QMenu* m = item.menu == 1 ? hyoji : item.menu == 2 ? hyoji2 : torisin;
        if (!m) continue;
        if (item.kind == HyojiMenuSyurui::Separator) {
            QAction* sp = m->addSeparator();
            if (*item.name) {
                sp->setObjectName(QString::fromUtf8(item.name));
                actions_.push_back(sp);
                add(sp);
            }
            continue;
        }
        if (item.kind == HyojiMenuSyurui::Submenu) {
            torisin = m->addMenu(QString::fromUtf8(item.caption));
            torisin->setObjectName(QString::fromUtf8(item.name));
            torisin->menuAction()->setObjectName(QString::fromUtf8(item.name));
            add(torisin->menuAction());
            continue;
        }
        QAction* a = m->addAction(QString::fromUtf8(item.caption));
        a->setObjectName(QString::fromUtf8(item.name));
        a->setCheckable(item.kind == HyojiMenuSyurui::Tick);
        const std::string name = item.name;
        connect(a, &QAction::triggered, this, [this, name] {
            // A box being typed is left first (a refused value told and put back), as by any menu item.
            ControlBinder::commitPending();
            BoardEnv e = env_();
            HyojiMenuClick(e, name);
            sync();
            if (after_) after_();
        });
        actions_.push_back(a);
        add(a);
    }
    for (QMenu* m : {hyoji, hyoji2})
        connect(m, &QMenu::aboutToShow, this, [this] { sync(); });
    sync();
}

void HyojiMenuView::sync() {
    BoardEnv e = env_();
    const Project& p = e.p;
    if (!show_) return;
    for (QAction* a : actions_) {
        const std::string name = a->objectName().toStdString();
        Shown s;
        s.checked = a->isCheckable() && hyojiMenuChecked(p, name);
        s.enabled = hyojiMenuEnabled(p, name);
        s.visible = hyojiMenuVisible(p, name);
        if (!a->isSeparator()) s.caption = hyojiMenuCaption(p, name);
        show_(name, s);
    }
}

HanreiPanelView::HanreiPanelView(const Project& p, QWidget* panel) : table_("Picture2(15)") {
    hanreiControls(table_, p);
    binder_ = std::make_unique<ControlBinder>(table_, panel);
    binder_->build();
}

HanreiPanelView::~HanreiPanelView() { binder_.reset(); }

void HanreiPanelView::refresh() {
    table_.pull();
    binder_->refresh();
}

}  // namespace kenmora::ui
