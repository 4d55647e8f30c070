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
#include "exchange/back_store.h"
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

// The toolbar keys whose commands this build has; the others stay disabled.
constexpr const char* kBuiltKeys[] = {"btnNew",    "btnSave",  "btnSaihyoji", "btnModoru", "btnHyojun", "btnKakudai",
                                      "btnSyukusyo", "btnZoom", "btnIDO1",    "btnIDO2",   "btnIDO3",   "btnIDO4",
                                      "btnGaiyo",  "btn1F",    "btn2F",       "btn3F",     "btnKeisan", "btnPrint",
                                      "btnXjiku",  "btnYjiku", "btnNjiku"};

// A toolbar picture of one or two characters, for the buttons without a standard picture.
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

}  // namespace

// ---------------------------------------------------------------------------------------------
// Menus and toolbar

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    auto menu = [&](const char* name, const char* title) {
        QMenu* m = bar->addMenu(q(title));
        m->setObjectName(q(name));
        m->menuAction()->setObjectName(q(name));
        actions_.insert(q(name), m->menuAction());
        return m;
    };
    auto top = [&](const char* name, const char* title) {
        QAction* a = bar->addAction(q(title));
        a->setObjectName(q(name));
        actions_.insert(q(name), a);
        return a;
    };
    auto item = [&](QMenu* m, const char* name, const char* caption, bool built = false) {
        QAction* a = m->addAction(q(caption));
        a->setObjectName(q(name));
        if (!built) {
            a->setProperty(kUnbuilt, true);
            a->setEnabled(false);
        }
        actions_.insert(q(name), a);
        return a;
    };

    QMenu* file = menu("m_file", "ファイル");
    connect(item(file, "m_file_sinki", "新規作成", true), &QAction::triggered, this,
            [this] { commands_->SinkiSakusei(); });
    connect(item(file, "m_file_read", "開　く (KenmoraⅢ)", true), &QAction::triggered, this, [this] {
        if (HozonMiKakunin(s_.p, *msg_)) openFileDialog(FileSosaMode::Open);
    });
    connect(item(file, "m_file_read3", "KenmoraⅡ読込", true), &QAction::triggered, this, [this] {
        if (HozonMiKakunin(s_.p, *msg_)) openFileDialog(FileSosaMode::Zendai);
    });
    file->addSeparator();
    connect(item(file, "m_file_save1", "上書き保存", true), &QAction::triggered, this,
            [this] { commands_->UwagakiHozon(); });
    connect(item(file, "m_file_save2", "名前を付けて保存", true), &QAction::triggered, this,
            [this] { commands_->NamaeWoTuketeHozon(); });
    file->addSeparator();
    connect(item(file, "m_file_dataclip", "DATAフォルダをクリップボードへ", true), &QAction::triggered, this, [this] {
        if (!DataClipKakunin(s_.settei, *msg_)) return;
        QClipboard* c = QGuiApplication::clipboard();
        c->clear();
        c->setText(QString::fromStdString(s_.settei.datadrive));
    });
    connect(item(file, "m_file_del", "DATA削除", true), &QAction::triggered, this,
            [this] { openFileDialog(FileSosaMode::Delete); });
    file->addSeparator();
    QMenu* dxf = file->addMenu(q("バックデータ読込"));
    dxf->setObjectName(q("m_file_readDXF"));
    dxf->menuAction()->setObjectName(q("m_file_readDXF"));
    actions_.insert(q("m_file_readDXF"), dxf->menuAction());
    connect(item(dxf, "m_file_readDXF_sinki", "新規ＤＸＦ読込", true), &QAction::triggered, this, [this] {
        hideStatusBar();
        openFileDialog(FileSosaMode::Open, true, true);
    });
    connect(item(dxf, "m_file_read_Back", "保存ＤＡＴＡ読込", true), &QAction::triggered, this, [this] {
        BusyGuard busy(s_);
        if (BackDataYomikomi(s_.p, s_.programFolder / kBackStoreName, *msg_)) backDataShown();
    });
    connect(item(file, "m_file_save_Back", "読込バックデータ保存", true), &QAction::triggered, this, [this] {
        BusyGuard busy(s_);
        BackDataHozon(s_.p, s_.programFolder / kBackStoreName, *msg_);
    });
    connect(item(file, "m_file_sakujo_Back", "読込バックデータ破棄", true), &QAction::triggered, this, [this] {
        if (!BackDataHaki(s_.p, *msg_)) return;
        setMenuEnabled("m_hensyu_BackDATAIDO", false);
        if (hyojiMenu_) hyojiMenu_->sync();
        if (hooks_.keisan.HeimenSaihyoji) hooks_.keisan.HeimenSaihyoji(s_.p);
    });
    file->addSeparator();
    connect(item(file, "m_file_save_Gaisyu", "耐震DATA出力", true), &QAction::triggered, this,
            [this] { openFileDialog(FileSosaMode::Wee); });
    connect(item(file, "m_file_saveDXF", "平面図ＤＸＦ出力", true), &QAction::triggered, this, [this] {
        if (s_.p.ZumenDataSu > 0) openFileDialog(FileSosaMode::SaveAs, true);
    });
    connect(item(file, "m_file_saveWallstat", "倒壊解析用データ出力", true), &QAction::triggered, this,
            [this] { commands_->WallstatSyutsuryoku(); });
    file->addSeparator();
    connect(item(file, "m_file_Kabeseiri", "壁重複整理", true), &QAction::triggered, this, [this] {
        BusyGuard busy(s_);
        if (KabeJufukuSeiri(s_.p, s_.settei, *msg_)) redrawBoard();
    });
    connect(item(file, "m_file_Yukaseiri", "四角床・三角床重複等整理", true), &QAction::triggered, this, [this] {
        BusyGuard busy(s_);
        YukaJufukuSeiri(s_.p, s_.settei, *msg_);
        redrawBoard();
    });
    file->addSeparator();
    connect(item(file, "m_file_KenmoraHontai", "KenmoraⅢ本体フォルダ", true), &QAction::triggered, this,
            [this] { openFileDialog(FileSosaMode::Program); });
    connect(item(file, "m_file_end", "終　了", true), &QAction::triggered, this, &QWidget::close);

    connect(top("m_yomikomi", "読込履歴"), &QAction::triggered, this, [this] {
        if (HozonMiKakunin(s_.p, *msg_)) openRireki();
    });
    QMenu* hensyu = menu("m_hensyu", "編　集");
    connect(item(hensyu, "m_hensyu_Edhita", "室名リストの修正", true), &QAction::triggered, this, [this] {
        situmeiListHiraku(survey_->session());
        survey_->refresh();
    });
    editor_->buildEditMenu(hensyu, [&](QMenu* m, const char* name, const char* caption) { return item(m, name, caption); });
    QMenu* hyoji = menu("m_hyoji", "表　示");
    QMenu* hyoji2 = menu("m_hyoji2", "表 示 ２");
    hyojiMenu_ = std::make_unique<HyojiMenuView>(
        hyoji, hyoji2, [this] { return boardEnv(); }, [this] { hyojiMenuAfter(); },
        [this](QAction* a) { actions_.insert(a->objectName(), a); }, this);
    connect(top("m_insatu", "印　刷"), &QAction::triggered, this, [this] { insatuCommand(); });
    connect(top("m_kankyo", "環境設定"), &QAction::triggered, this, [this] { openKankyo(); });
    QMenu* help = menu("m_help", "ヘルプ");
    connect(item(help, "m_help_help", "ヘルプ", true), &QAction::triggered, this,
            [this] { HelpHyoji(*msg_, helpFilePath(), opener_); });
    connect(item(help, "m_help_help3", "・小屋裏物置の関係法令", true), &QAction::triggered, this,
            [this] { results_->openSetumei(4); });
    connect(item(help, "m_help_help4", "・１階より２階が不利な場合の１階金物補正", true), &QAction::triggered, this,
            [this] { KanamonoHoseiSetumei(*msg_); });
    connect(item(help, "m_help_help6", "・軸組の金物と一覧表の金物が違う場合", true), &QAction::triggered, this,
            [this] { JikugumiKanamonoSetumei(*msg_); });
    help->addSeparator();
    connect(item(help, "m_help_note", "ノート用入力画面", true), &QAction::triggered, this, [this] {
        if (NoteGamenKakunin(*msg_)) resize(width(), px(8500));
    });
    // Available once the maker's addresses are known.
    connect(item(help, "m_help_Home", "ホームページ", *kHomePageUrl != 0), &QAction::triggered, this,
            [this] { HomePage(opener_); });
    connect(item(help, "m_help_Mail", "ご意見・ご要望　ｅ－ｍａｉｌ", *kMailAddress != 0), &QAction::triggered, this,
            [this] { Mail(opener_); });
    help->addSeparator();
    connect(item(help, "m_help_helpm", "プログラム使用上の免責", true), &QAction::triggered, this,
            [this] { MensekiSetumei(*msg_); });
    connect(item(help, "m_help_version", "バージョン情報", true), &QAction::triggered, this, [this] { openVersion(); });
}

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
    QStyle* st = style();
    // Every button has a picture; its caption is the tooltip.
    auto button = [&](const char* name, const char* caption, QStyle::StandardPixmap icon, const char* glyph = nullptr) {
        QAction* a = toolbar_->addAction(q(caption));
        a->setObjectName(q(name));
        a->setToolTip(q(caption));
        a->setIcon(glyph ? glyphIcon(q(glyph)) : st->standardIcon(icon));
        a->setProperty(kUnbuilt, true);
        a->setEnabled(false);
        actions_.insert(q(name), a);
        return a;
    };
    auto glyphButton = [&](const char* name, const char* caption, const char* glyph) {
        return button(name, caption, QStyle::SP_CustomBase, glyph);
    };
    auto built = [](QAction* a) {
        a->setProperty(kUnbuilt, QVariant());
        a->setEnabled(true);
        return a;
    };
    built(button("btnNew", "新規作成", QStyle::SP_FileIcon));
    button("btnOpen", "開く", QStyle::SP_DialogOpenButton);
    built(button("btnSave", "保存", QStyle::SP_DialogSaveButton));
    glyphButton("btnPrint", "印刷", "印");
    toolbar_->addSeparator();
    button("btnSaihyoji", "再表示", QStyle::SP_BrowserReload);
    button("btnModoru", "戻る", QStyle::SP_ArrowBack);
    toolbar_->addSeparator();
    glyphButton("btnHyojun", "標準", "標");
    glyphButton("btnKakudai", "拡大1", "拡1");
    glyphButton("btnSyukusyo", "縮小", "縮");
    glyphButton("btnZoom", "拡大2", "拡2");
    button("btnIDO1", "上下方向移動", QStyle::SP_ArrowUp);
    button("btnIDO2", "上下方向移動", QStyle::SP_ArrowDown);
    button("btnIDO3", "左右方向移動", QStyle::SP_ArrowLeft);
    button("btnIDO4", "左右方向移動", QStyle::SP_ArrowRight);
    toolbar_->addSeparator();
    glyphButton("btnGaiyo", "概要", "概")->setCheckable(true);
    glyphButton("btn1F", "１階", "1F")->setCheckable(true);
    glyphButton("btn2F", "２階", "2F")->setCheckable(true);
    glyphButton("btn3F", "３階", "3F")->setCheckable(true);
    glyphButton("btnKeisan", "計算結果", "計");
    glyphButton("btnXjiku", "Ｘ方向軸組", "X");
    glyphButton("btnYjiku", "Ｙ方向軸組", "Y");
    glyphButton("btnNjiku", "斜め軸組", "斜");
    toolbar_->addSeparator();
    button("btnHelp", "ヘルプ", QStyle::SP_DialogHelpButton);
    toolbar_->addSeparator();
    // One handler for every key, as the toolbar has.
    for (const char* key : kBuiltKeys) {
        QAction* a = actions_.value(q(key));
        if (QString::fromLatin1(key) != QLatin1String("btnNew") && QString::fromLatin1(key) != QLatin1String("btnSave"))
            built(a);
        connect(a, &QAction::triggered, this, [this, k = QString::fromLatin1(key)] { toolbarClick(k); });
    }
    actions_.value(q("btnZoom"))->setCheckable(true);
    viewButtons_ = new QActionGroup(this);
    viewButtons_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const char* key : {"btnGaiyo", "btn1F", "btn2F", "btn3F", "btnKeisan", "btnXjiku", "btnYjiku", "btnNjiku"}) {
        QAction* a = actions_.value(q(key));
        a->setCheckable(true);
        viewButtons_->addAction(a);
    }
    // The snap palette and the frames that live on the toolbar.
    auto onBar = [&](const char* name, double widthTw) {
        QFrame* f = frame(nullptr, name);
        f->setFixedSize(px(widthTw), px(kToolbarHeight) - 2);
        QAction* a = toolbar_->addWidget(f);
        a->setObjectName(q(name));
        a->setVisible(false);
        actions_.insert(q(name), a);
        widgets_.insert(q(name), f);
    };
    onBar("Frame1", 2370);   // snap palette: seven 330-twip buttons
    onBar("Frame19", 1740);  // grid divisions: four options, each indicator with its digit
    onBar("Frame17", 2400);  // adjacent-storey overlay
    buildFrame17(widgets_.value(q("Frame17")));
    buildFrame19(widgets_.value(q("Frame19")));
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
