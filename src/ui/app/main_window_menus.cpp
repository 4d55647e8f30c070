// The main window's menus and toolbar, and the Display menu's panels beside the board.
#include "ui/app/main_window.h"

#include "base/version.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QPointer>
#include <QAbstractButton>
#include <exception>
#include <system_error>

#include "base/messages.h"
#include "base/resources.h"
#include "board/heimen_saihyoji.h"
#include "board/jiku_sen.h"
#include "board/juhuku_seiri.h"
#include "board/nyuryoku_chk.h"
#include "board/sakujo.h"
#include "board/sentaku.h"
#include "calc/hoyu_tairyoku.h"
#include "survey/sindan_settei.h"
#include "model/form_caption.h"
#include "settings/settings_store.h"
#include "survey/kabe_henshu.h"
#include "survey/sonota.h"
#include "ui/app/action_binder.h"
#include "ui/app/control_binder.h"
#include "ui/app/app_wiring.h"
#include "ui/app/qsettings_store.h"
#include "ui/app/qt_messages.h"
#include "ui/app/splash.h"
#include "ui/app/startup_steps.h"
#include "ui/survey/survey_view.h"
#include "ui/app/table_window.h"
#include "ui/app/floating_panel.h"
#include "ui/app/main_window_editor.h"
#include "ui/app/main_window_parts.h"
#include "ui/app/file_dialog_window.h"
#include "files/back_store.h"
#include "exchange/dxf_back.h"
#include "exchange/dxf_heimen.h"
#include "exchange/wallstat.h"
#include "exchange/wee.h"
#include "files/file_menu.h"
#include "board/hanrei.h"
#include "board/hyoji_menu.h"
#include "ui/board/hyoji_menu_view.h"
#include "files/rireki_window.h"
#include "model/plan_services.h"
#include "app/kankyo.h"
#include "app/main_menus.h"
#include "app/kanren.h"
#include "app/sekeisya.h"
#include "ui/board/plan_board.h"
#include "ui/joints/joint_views.h"
#include "ui/joints/joint_windows.h"
#include "ui/print/insatu_window.h"
#include "ui/print/qt_printer_backend.h"

namespace kenmora::ui {

using namespace mainwin;

namespace {

// A toolbar picture of one or two characters, for the keys without a standard picture.
QIcon glyphIcon(const QString& glyph) {
    QPixmap pm(20, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    QFont f = QApplication::font();
    f.setPixelSize(glyph.size() > 1 ? 10 : 13);
    p.setFont(f);
    p.setPen(QColor(30, 30, 30));
    p.drawText(pm.rect(), Qt::AlignCenter, glyph);
    p.end();
    return QIcon(pm);
}

// A key's picture: the style's standard one its row names, else its characters.
QIcon keyIcon(const QStyle* st, const Control& c) {
    static const std::pair<const char*, QStyle::StandardPixmap> standard[] = {
        {"file", QStyle::SP_FileIcon},        {"open", QStyle::SP_DialogOpenButton}, {"save", QStyle::SP_DialogSaveButton},
        {"reload", QStyle::SP_BrowserReload}, {"back", QStyle::SP_ArrowBack},        {"up", QStyle::SP_ArrowUp},
        {"down", QStyle::SP_ArrowDown},       {"left", QStyle::SP_ArrowLeft},        {"right", QStyle::SP_ArrowRight},
        {"help", QStyle::SP_DialogHelpButton}};
    for (const auto& [name, pixmap] : standard)
        if (c.picture == name) return st->standardIcon(pixmap);
    return glyphIcon(QString::fromStdString(c.picture));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Menus and toolbar: the rows of the window's menu table, bound by the action binder; here only
// each row's command.

void MainWindow::buildMenus() {
    addMainMenus(menuTable_);
    actionBinder_ = std::make_unique<ActionBinder>(menuTable_, menuBar(), nullptr,
                                                   [this](const Control& c) { return keyIcon(style(), c); });
    actionBinder_->build();
    // A menu or toolbar command changes the project outside the survey table (an apply step, a
    // save, a print): the survey pages in view show it afterwards. Hidden, they show it when shown
    // again (the plan's recalculation meanwhile).
    actionBinder_->afterCommand = [this] {
        if (survey_ && tab_ && tab_->isVisible()) survey_->refresh();
        // A command that changed the plan (a tidy of the File menu) ends the editor's undo.
        if (editor_ && editor_->started()) editor_->mirror();
    };
    registerMenuRows();
    auto on = [this](const char* name, std::function<void()> f) { menuTable_.onClick(name, std::move(f)); };

    on("m_file_sinki", [this] { commands_->SinkiSakusei(); });
    on("m_file_read", [this] { fileReadCommand(); });
    on("m_file_read3", [this] {
        if (HozonMiKakunin(s_.p, *msg_)) openFileDialog(FileSosaMode::Zendai);
    });
    on("m_file_save1", [this] { commands_->UwagakiHozon(); });
    on("m_file_save2", [this] { commands_->NamaeWoTuketeHozon(); });
    on("m_file_dataclip", [this] {
        if (!DataClipKakunin(s_.settei, *msg_)) return;
        QClipboard* c = QGuiApplication::clipboard();
        c->clear();
        c->setText(QString::fromStdString(s_.settei.datadrive));
    });
    on("m_file_del", [this] { openFileDialog(FileSosaMode::Delete); });
    on("m_file_readDXF_sinki", [this] {
        hideStatusBar();
        openFileDialog(FileSosaMode::Open, true, true);
    });
    on("m_file_read_Back", [this] {
        BusyGuard busy(s_);
        if (BackDataYomikomi(s_.p, s_.programFolder / kBackStoreName, *msg_)) backDataShown();
    });
    on("m_file_save_Back", [this] {
        BusyGuard busy(s_);
        BackDataHozon(s_.p, s_.programFolder / kBackStoreName, *msg_);
    });
    on("m_file_sakujo_Back", [this] {
        if (!BackDataHaki(s_.p, *msg_)) return;
        setMenuEnabled("m_hensyu_BackDATAIDO", false);
        if (hyojiMenu_) hyojiMenu_->sync();
        if (hooks_.keisan.HeimenSaihyoji) hooks_.keisan.HeimenSaihyoji(s_.p);
    });
    on("m_file_save_Gaisyu", [this] { openFileDialog(FileSosaMode::Wee); });
    on("m_file_saveDXF", [this] {
        if (s_.p.ZumenDataSu > 0) openFileDialog(FileSosaMode::SaveAs, true);
    });
    on("m_file_saveWallstat", [this] { commands_->WallstatSyutsuryoku(); });
    on("m_file_Kabeseiri", [this] {
        BusyGuard busy(s_);
        if (KabeJufukuSeiri(s_.p, s_.settei, *msg_)) redrawBoard();
    });
    on("m_file_Yukaseiri", [this] {
        BusyGuard busy(s_);
        YukaJufukuSeiri(s_.p, s_.settei, *msg_);
        redrawBoard();
    });
    on("m_file_KenmoraHontai", [this] { openFileDialog(FileSosaMode::Program); });
    on("m_file_end", [this] { close(); });
    on("m_yomikomi", [this] {
        if (HozonMiKakunin(s_.p, *msg_)) openRireki();
    });
    on("m_hensyu_Edhita", [this] {
        situmeiListHiraku(survey_->session());
        survey_->refresh();
    });
    // The editing items are the editor's table's, before 室名リストの修正.
    // Both become rows of the menu table as they are built.
    editor_->buildEditMenu(actionBinder_->menu("m_hensyu"), [&](QMenu* m, const char* name, const char* caption) {
        QAction* a = m->addAction(q(caption));
        a->setObjectName(q(name));
        return a;
    }, [this](QAction* a) { adoptAction(a); });
    // The Display menus' items are the Display table's; what they show goes to their rows.
    hyojiMenu_ = std::make_unique<HyojiMenuView>(
        actionBinder_->menu("m_hyoji"), actionBinder_->menu("m_hyoji2"), [this] { return boardEnv(); },
        [this] { hyojiMenuAfter(); }, [this](QAction* a) { adoptAction(a); },
        [this](const std::string& name, const HyojiMenuView::Shown& shown) {
            setMenuChecked(name, shown.checked);
            setControlEnabled(name, shown.enabled);
            setMenuVisible(name, shown.visible);
            if (shown.caption) setMenuCaption(name, *shown.caption);
        },
        this);
    on("m_insatu", [this] { insatuCommand(); });
    on("m_kankyo", [this] { openKankyo(); });
    on("m_help_help", [this] { helpCommand(); });
    on("m_help_help3", [this] { results_->openSetumei(4); });
    on("m_help_help4", [this] { KanamonoHoseiSetumei(*msg_); });
    on("m_help_help6", [this] { JikugumiKanamonoSetumei(*msg_); });
    on("m_help_note", [this] {
        if (NoteGamenKakunin(*msg_)) resize(width(), px(8500));
    });
    on("m_help_Home", [this] { HomePage(opener_); });
    on("m_help_Mail", [this] { Mail(opener_); });
    on("m_help_helpm", [this] { MensekiSetumei(*msg_); });
    on("m_help_version", [this] { openVersion(); });
}

// The commands the toolbar's 開く and ヘルプ keys run too.
void MainWindow::fileReadCommand() {
    if (HozonMiKakunin(s_.p, *msg_)) openFileDialog(FileSosaMode::Open);
}

void MainWindow::helpCommand() { HelpHyoji(*msg_, helpFilePath(), opener_); }

// The rows' actions by name, as the window and its tests find them.
void MainWindow::registerMenuRows() {
    for (const MenuTeigi& r : mainMenuTeigi()) {
        if (menuSeparator(r)) continue;
        QAction* a = actionBinder_->action(r.name);
        if (!a || actions_.contains(q(r.name))) continue;
        actions_.insert(q(r.name), a);
    }
}

void MainWindow::adoptAction(QAction* a, const char* inPanel) {
    const std::string name = a->objectName().toStdString();
    if (name.empty() || menuTable_.contains(name)) return;
    // Its place: the toolbar, else the menu it stands in (a submenu's own action stands in the
    // menu above it).
    std::string parent;
    ControlKind kind = a->menu() ? ControlKind::Menu : ControlKind::MenuItem;
    if (inPanel) {
        parent = inPanel;
        kind = ControlKind::Check;
    } else if (a->parent() == toolbar_) {
        parent = "Toolbar1";
        kind = ControlKind::Frame;
    } else {
        for (QObject* o : a->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o); m && m != a->menu()) parent = m->objectName().toStdString();
    }
    Control& row = menuTable_.add(name, kind, parent);
    row.text = a->isSeparator() ? "-" : a->text().toStdString();
    row.tooltip = a->toolTip().toStdString();
    row.enabled = a->isEnabled();
    row.visible = a->isVisible();
    row.style = a->isCheckable() ? 1 : 0;
    row.value = a->isChecked() ? 1 : 0;
    actionBinder_->adopt(name, a);
    actions_.insert(a->objectName(), a);
}

namespace {

// Keeps a button of ours over the toolbar's own » button: its place, its arrow, and shown while
// that one is (the row has no room for everything).
class OverflowButton final : public QObject {
public:
    OverflowButton(QToolButton* ext, QToolButton* own) : QObject(own), ext_(ext), own_(own) {
        ext->installEventFilter(this);
        sync();
    }
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::Show: case QEvent::Hide: case QEvent::Move: case QEvent::Resize: sync(); break;
            default: break;
        }
        return false;
    }

private:
    void sync() {
        own_->setIcon(ext_->icon());
        own_->setGeometry(ext_->geometry());
        own_->setVisible(!ext_->isHidden());
        own_->raise();
    }
    QToolButton* ext_;
    QToolButton* own_;
};

}  // namespace

void MainWindow::buildToolbar(QWidget* client) {
    toolbar_ = new QToolBar(client);
    toolbar_->setObjectName(q("Toolbar1"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setIconSize(QSize(16, 16));
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Small buttons, so that the whole row and the palettes on it fit the default window.
    QFont small = toolbar_->font();
    small.setPointSizeF(8);
    toolbar_->setFont(small);
    toolbar_->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; }"
                                           "QToolButton { padding: 0px 1px; margin: 0px; }"));
    actionBinder_->setToolbar(toolbar_);
    actionBinder_->build();
    registerMenuRows();
    // One handler for every key this build has, as the toolbar has.
    for (const MenuTeigi& r : mainMenuTeigi())
        if (r.kind == ControlKind::ToolKey && r.built && !menuSeparator(r))
            menuTable_.onClick(r.name, [this, k = QString::fromLatin1(r.name)] { toolbarClick(k); });
    viewButtons_ = new QActionGroup(this);
    viewButtons_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const char* key : {"btnGaiyo", "btn1F", "btn2F", "btn3F", "btnKeisan", "btnXjiku", "btnYjiku", "btnNjiku"})
        viewButtons_->addAction(actions_.value(q(key)));
    // The snap palette and the frames that live on the toolbar.
    auto onBar = [&](const char* name, double widthTw) {
        QFrame* f = frame(nullptr, name);
        f->setFixedSize(px(widthTw), px(kToolbarHeight) - 2);
        QAction* a = toolbar_->addWidget(f);
        a->setObjectName(q(name));
        widgets_.insert(q(name), f);
        adoptAction(a);
        // Each shows only in the views and modes that ask for it.
        setMenuVisible(name, false);
    };
    onBar("Frame1", 2370);   // snap palette: seven 330-twip buttons
    onBar("Frame19", 1740);  // grid divisions: four options, each indicator with its digit
    onBar("Frame17", 2400);  // adjacent-storey overlay
    buildFrame17(widgets_.value(q("Frame17")));
    buildFrame19(widgets_.value(q("Frame19")));
    // A toolbar outside a main window's toolbar area does not expand at its » button but lists the
    // plain keys the row has no room for, and is disabled when only palettes are cut off (in wall
    // input at the window's first size, 下/当/上). A button of ours stands over it and lists both,
    // so that a narrow window hides no key.
    if (auto* ext = toolbar_->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
        auto* own = new QToolButton(toolbar_);
        own->setObjectName(QStringLiteral("ToolbarOverflowButton"));
        own->setAutoRaise(true);
        connect(own, &QToolButton::clicked, this, [this, own] { toolbarOverflowMenu(own); });
        new OverflowButton(ext, own);
    }
}

// The keys and the palettes' buttons the toolbar row has no room for, as a menu under its »
// button (not modal: the window goes on as with any other menu).
void MainWindow::toolbarOverflowMenu(QToolButton* ext) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ToolbarOverflow"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* a : toolbar_->actions()) {
        if (!a->isVisible()) continue;
        QWidget* w = toolbar_->widgetForAction(a);
        if (w && w->isVisible()) continue;  // on the row
        if (a->isSeparator()) {
            if (!menu->isEmpty()) menu->addSeparator();
            continue;
        }
        // A palette on the toolbar: each of its buttons, captioned by its tip where it shows an icon.
        if (w && !qobject_cast<QToolButton*>(w)) {
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
                if (!b->isVisibleTo(w)) continue;
                const QString tip = b->toolTip();
                const QString text = tip.isEmpty() ? b->text() : b->text().isEmpty() ? tip : b->text() + QStringLiteral("　") + tip;
                QAction* m = menu->addAction(b->icon(), text);
                m->setCheckable(b->isCheckable());
                m->setChecked(b->isChecked());
                m->setEnabled(b->isEnabled());
                QPointer<QAbstractButton> target(b);
                connect(m, &QAction::triggered, this, [target] {
                    // Chosen in the list, the key clicks without a press the entry watch would see:
                    // a box being typed is left first.
                    ControlBinder::commitPending();
                    if (target) target->click();
                });
            }
            continue;
        }
        menu->addAction(a);
    }
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    menu->popup(ext->mapToGlobal(QPoint(0, ext->height())));
}

void MainWindow::buildFrame19(QWidget* f) {
    static const char* const captions[4] = {"2", "3", "4", "6"};
    static constexpr int bunkatu[4] = {2, 3, 4, 6};
    const int h = f->height() - 4;
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(q(captions[i]), f);
        b->setObjectName(QStringLiteral("Option10(%1)").arg(i));
        b->setGeometry(2 + i * 28, 2, 28, h);
        b->setChecked(s_.p.display.GridBunkatuSu == bunkatu[i]);
        connect(b, &QRadioButton::clicked, this, [this, i] {
            BoardEnv env = boardEnv();
            Option10Click(env, i);
        });
    }
}

// After a Display item: the legend panel shows the display state, its bottom on the board's.
void MainWindow::hyojiMenuAfter() {
    hanreiFollow();
    editor_->displayItemDone();
    applyGeometry();
    syncBoardPanels();
}

void MainWindow::hanreiFollow() {
    if (!hanrei_) {
        if (QWidget* panel = widgets_.value(q("Picture2(15)"))) hanrei_ = std::make_unique<HanreiPanelView>(s_.p, panel);
    }
    if (hanrei_) hanrei_->refresh();
    geo_.Picture2_15.height = kSubPanelTakasa;
    geo_.Picture2_15.top = geo_.main_bord.top + geo_.main_bord.height - kSubPanelTakasa;
}

void MainWindow::subPanelShown(bool shown) {
    geo_.Picture2_15.visible = shown;
    // One state for the board commands, the Display menu and the editor's input modes: the
    // editor's mirror shows what the last of them chose.
    if (editor_) editor_->s.controls["Picture2(15)"].visible = shown;
}

}  // namespace kenmora::ui
