#include "ui/app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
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
#include "model/form_caption.h"
#include "settings/settings_store.h"
#include "survey/sonota.h"
#include "ui/app/app_wiring.h"
#include "ui/app/qsettings_store.h"
#include "ui/app/qt_messages.h"
#include "ui/app/splash.h"
#include "ui/app/startup_steps.h"
#include "ui/print/insatu_window.h"
#include "ui/print/qt_printer_backend.h"

namespace kenmora::ui {

namespace fs = std::filesystem;

namespace {

int px(double twips) { return qRound(twips / kTwipsPerPixel); }

// The toolbar across the top of the client area; the palettes start just below it.
constexpr double kToolbarHeight = 360;

// The twips of a pixel measure: a value read at start-up is written back unchanged while the
// window still has the size it gave (13000 twips are 867 pixels, which are 13005 twips).
double twipsOf(int pixels, double remembered) {
    return px(remembered) == pixels ? remembered : pixels * kTwipsPerPixel;
}

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// Property of the menu items and toolbar buttons whose commands this build does not have yet:
// they stay disabled whatever the window's state.
constexpr const char* kUnbuilt = "kenmoraUnbuilt";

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

QFrame* frame(QWidget* parent, const char* name, QFrame::Shape shape = QFrame::StyledPanel) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromUtf8(name));
    f->setFrameShape(shape);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

QFrame* board(QWidget* parent, const char* name) {
    QFrame* f = frame(parent, name, QFrame::Panel);
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, Qt::white);
    f->setPalette(pal);
    return f;
}

QScrollBar* vbar(QWidget* parent, const char* name) {
    auto* b = new QScrollBar(Qt::Vertical, parent);
    b->setObjectName(QString::fromUtf8(name));
    b->hide();
    return b;
}

QGroupBox* group(QWidget* parent, const char* name, const char* title) {
    auto* g = new QGroupBox(QString::fromUtf8(title), parent);
    g->setObjectName(QString::fromUtf8(name));
    return g;
}

void place(QWidget* w, const Box& b, double dy = 0) {
    if (!w) return;
    w->setGeometry(px(b.left), px(b.top - dy), px(b.width), px(b.height));
    w->setVisible(b.visible);
}

void placeBar(QScrollBar* w, const Bar& b) {
    if (!w) return;
    w->setGeometry(px(b.left), px(b.top), px(b.width), px(b.height));
    w->setRange(0, std::max(0, int(b.max)));
    w->setValue(int(b.value));
    w->setVisible(b.visible);
}

}  // namespace

template <class F>
void MainWindow::skipOnFailure(const char* step, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        // The step is skipped and the start-up goes on; the user is told what failed.
        msg_->unexpected(step, e.what());
    }
}

MainWindow::MainWindow(MainWindowSetup setup, QWidget* parent) : QMainWindow(parent), setup_(std::move(setup)) {
    setObjectName(QStringLiteral("main_cad"));
    setWindowTitle(q(kBareCaption));

    store_ = setup_.store;
    if (!store_) {
        ownStore_ = std::make_unique<QSettingsStore>();
        store_ = ownStore_.get();
    }
    msg_ = setup_.messages;
    if (!msg_) {
        ownMessages_ = std::make_unique<QtMessages>(this);
        ownMessages_->setBusyHook([this](int d) { s_.busy += d; });
        msg_ = ownMessages_.get();
    }
    s_.programFolder = setup_.programFolder;
    if (s_.programFolder.empty())
        s_.programFolder =
            fs::path(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    files_ = setup_.files ? *setup_.files : defaultFileService();
    hooks_ = setup_.hooks ? *setup_.hooks : defaultAppHooks(*store_);
    hooks_.keisan.HeimenSaihyoji = [this](Project&) {
        if (QWidget* b = widgets_.value(QStringLiteral("main_bord"))) b->update();
    };
    commands_ = std::make_unique<FileCommands>(s_, *store_, *msg_, files_, hooks_, *this);
    secondary_ = std::make_unique<SecondaryWindows>(*this, this);
    ResultsContext rc{s_, *store_, *msg_, hooks_.keisan, *secondary_, this};
    rc.storeyButton = [this](int kai) {
        static const char* const buttons[4] = {nullptr, "btn1F", "btn2F", "btn3F"};
        if (QAction* a = actions_.value(q(buttons[kai]))) a->setChecked(true);
    };
    rc.busyPointer = [this](bool b) { setBusyPointer(b); };
    rc.processEvents = [this] { processEvents(); };
    results_ = std::make_unique<ResultOpeners>(std::move(rc));

    buildMenus();
    buildClient();
    buildStatusBar();
    resize(px(13000), px(10600));
    showNewProjectControls();

    jidoHozonTimer_.setObjectName(QStringLiteral("Timer2"));
    connect(&jidoHozonTimer_, &QTimer::timeout, this, &MainWindow::jidoHozonTimer);
}

MainWindow::~MainWindow() {
    if (busyPointer_) QApplication::restoreOverrideCursor();
}

QAction* MainWindow::action(const QString& name) const { return actions_.value(name); }

// ---------------------------------------------------------------------------------------------
// Building the window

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
    item(file, "m_file_read", "開　く (KenmoraⅢ)");
    item(file, "m_file_read3", "KenmoraⅡ読込");
    file->addSeparator();
    connect(item(file, "m_file_save1", "上書き保存", true), &QAction::triggered, this,
            [this] { commands_->UwagakiHozon(); });
    connect(item(file, "m_file_save2", "名前を付けて保存", true), &QAction::triggered, this,
            [this] { commands_->NamaeWoTuketeHozon(); });
    file->addSeparator();
    item(file, "m_file_dataclip", "DATAフォルダをクリップボードへ");
    item(file, "m_file_del", "DATA削除");
    file->addSeparator();
    QMenu* dxf = file->addMenu(q("バックデータ読込"));
    dxf->setObjectName(q("m_file_readDXF"));
    dxf->menuAction()->setObjectName(q("m_file_readDXF"));
    actions_.insert(q("m_file_readDXF"), dxf->menuAction());
    item(dxf, "m_file_readDXF_sinki", "新規ＤＸＦ読込");
    item(dxf, "m_file_read_Back", "保存ＤＡＴＡ読込");
    dxf->menuAction()->setProperty(kUnbuilt, true);
    item(file, "m_file_save_Back", "読込バックデータ保存");
    item(file, "m_file_sakujo_Back", "読込バックデータ破棄");
    file->addSeparator();
    item(file, "m_file_save_Gaisyu", "耐震DATA出力");
    item(file, "m_file_saveDXF", "平面図ＤＸＦ出力");
    connect(item(file, "m_file_saveWallstat", "倒壊解析用データ出力", true), &QAction::triggered, this,
            [this] { commands_->WallstatSyutsuryoku(); });
    file->addSeparator();
    item(file, "m_file_Kabeseiri", "壁重複整理");
    item(file, "m_file_Yukaseiri", "四角床・三角床重複等整理");
    file->addSeparator();
    item(file, "m_file_KenmoraHontai", "KenmoraⅢ本体フォルダ");
    connect(item(file, "m_file_end", "終　了", true), &QAction::triggered, this, &QWidget::close);

    top("m_yomikomi", "読込履歴");
    menu("m_hensyu", "編　集");
    QMenu* hyoji = menu("m_hyoji", "表　示");
    connect(item(hyoji, "m_hyoji_Haiti", "耐力壁配置確認", true), &QAction::triggered, this,
            [this] { results_->openHaitiKakunin(); });
    connect(item(hyoji, "m_hyoji_SeisinKanagu", "制震金具箇所数", true), &QAction::triggered, this,
            [this] { results_->openSeisinKanagu(); });
    connect(item(hyoji, "m_hyoji_kitenkyori", "重心・剛心の基点距離", true), &QAction::triggered, this,
            [this] { results_->openKitenKyori(); });
    menu("m_hyoji2", "表 示 ２");
    connect(top("m_insatu", "印　刷"), &QAction::triggered, this, [this] { insatuCommand(); });
    top("m_kankyo", "環境設定");
    QMenu* help = menu("m_help", "ヘルプ");
    item(help, "m_help_help", "ヘルプ");
    connect(item(help, "m_help_help3", "・小屋裏物置の関係法令", true), &QAction::triggered, this,
            [this] { results_->openSetumei(4); });
    item(help, "m_help_help4", "・１階より２階が不利な場合の１階金物補正");
    item(help, "m_help_help6", "・軸組の金物と一覧表の金物が違う場合");
    help->addSeparator();
    item(help, "m_help_note", "ノート用入力画面");
    item(help, "m_help_Home", "ホームページ");
    item(help, "m_help_Mail", "ご意見・ご要望　ｅ－ｍａｉｌ");
    help->addSeparator();
    item(help, "m_help_helpm", "プログラム使用上の免責");
    item(help, "m_help_version", "バージョン情報");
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
    connect(built(button("btnNew", "新規作成", QStyle::SP_FileIcon)), &QAction::triggered, this,
            [this] { commands_->SinkiSakusei(); });
    button("btnOpen", "開く", QStyle::SP_DialogOpenButton);
    connect(built(button("btnSave", "保存", QStyle::SP_DialogSaveButton)), &QAction::triggered, this,
            [this] { commands_->HozonButton(); });
    connect(built(glyphButton("btnPrint", "印刷", "印")), &QAction::triggered, this, [this] {
        statusBar()->hide();
        insatuCommand();
    });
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
    onBar("Frame19", 1380);  // grid divisions
    onBar("Frame17", 2400);  // adjacent-storey overlay
}

void MainWindow::buildClient() {
    auto* client = new QWidget(this);
    client->setObjectName(q("client"));
    setCentralWidget(client);

    buildSurveyTab(client);
    buildToolbar(client);

    auto add = [&](QWidget* w) {
        widgets_.insert(w->objectName(), w);
        return w;
    };
    QFrame* main = board(client, "main_bord");
    add(main);
    QFrame* strip = frame(main, "Picture1", QFrame::Box);
    strip->setAutoFillBackground(true);
    {
        QPalette pal = strip->palette();
        pal.setColor(QPalette::Window, pal.color(QPalette::Button));
        strip->setPalette(pal);
    }
    add(strip);
    add(board(client, "Sub_bord"));
    QFrame* table = board(client, "ShigutiMainBord");
    add(table);
    auto* canvas = new QWidget(table);
    canvas->setObjectName(q("ShigutiSubBord"));
    add(canvas);
    auto* hbar = new QScrollBar(Qt::Horizontal, table);
    hbar->setObjectName(q("HScroll1"));
    add(hbar);
    add(vbar(table, "VScroll1"));
    auto* list6 = new QListWidget(client);
    list6->setObjectName(q("List6"));
    add(list6);

    add(frame(client, "Frame3"));
    add(frame(client, "Frame2"));
    add(frame(client, "Frame10(0)"));
    add(group(client, "Frame10(1)", "原点"));
    auto* list5 = new QListWidget(client);
    list5->setObjectName(q("List5"));
    add(list5);
    add(frame(client, "Picture3(0)"));

    for (const char* name : {"Picture2(3)", "Picture2(6)", "Picture2(11)", "Picture2(12)", "Picture2(17)",
                             "Picture5", "Picture2(15)", "Picture2(16)"}) {
        QFrame* f = frame(client, name, QFrame::Panel);
        f->setFrameShadow(QFrame::Raised);
        f->setAutoFillBackground(true);
        add(f);
    }
    tab_->lower();
}

void MainWindow::buildSurveyTab(QWidget* client) {
    tab_ = new QTabWidget(client);
    tab_->setObjectName(q("SSTab1"));
    QFont tabFont = tab_->font();
    tabFont.setPointSizeF(8);
    tab_->tabBar()->setFont(tabFont);
    tab_->tabBar()->setExpanding(false);
    widgets_.insert(tab_->objectName(), tab_);
    static const char* const captions[9] = {"建物概要",   "壁の仕様",       "その他耐力 Qe",
                                            "劣化度の調査", "地盤・基礎診断", "精密 各部検討",
                                            "報告書・診断者", "床面積内訳",   "特殊床倍率"};
    QWidget* pages[9];
    for (int i = 0; i < 9; ++i) {
        pages[i] = new QWidget;
        pages[i]->setObjectName(QStringLiteral("SSTab1_%1").arg(i));
        tab_->addTab(pages[i], q(captions[i]));
    }
    auto add = [&](QWidget* w) {
        widgets_.insert(w->objectName(), w);
        return w;
    };
    // A scrolling page: its viewport, the content inside and the content's bar.
    auto scrolled = [&](QWidget* page, const char* viewport, const char* content, const char* bar) {
        QFrame* vp = frame(page, viewport, QFrame::NoFrame);
        add(vp);
        auto* c = new QWidget(vp);
        c->setObjectName(q(content));
        add(c);
        add(vbar(vp, bar));
    };
    scrolled(pages[0], "Picture3(4)", "Picture2(0)", "VScroll2(2)");
    scrolled(pages[1], "Picture2(2)", "Picture2(1)", "VScroll2(0)");
    add(frame(pages[1], "Picture2(7)"));
    const char* const wallButtons[3][2] = {{"Command8(40)", "切替"}, {"Command8(41)", "複写"}, {"Command8(43)", "壁倍"}};
    for (const auto& b : wallButtons) {
        auto* w = new QPushButton(q(b[1]), pages[1]);
        w->setObjectName(q(b[0]));
        w->setEnabled(false);
        add(w);
    }
    auto* damper = new QCheckBox(q("制震"), pages[1]);
    damper->setObjectName(q("Check1(1)"));
    damper->setEnabled(false);
    add(damper);
    add(frame(pages[2], "Picture4", QFrame::NoFrame));
    scrolled(pages[3], "Picture3(5)", "Picture2(4)", "VScroll2(3)");
    add(group(pages[3], "Frame4(26)", "劣化度による低減係数"));
    add(group(pages[3], "Frame4(56)", "補強後の診断における劣化低減係数の上限"));
    scrolled(pages[4], "Picture3(6)", "Picture2(5)", "VScroll2(4)");
    scrolled(pages[5], "Picture2(9)", "Picture2(10)", "VScroll2(1)");
    add(group(pages[6], "Frame5(8)", "申込者"));
    scrolled(pages[6], "Picture3(8)", "Picture3(7)", "VScroll2(5)");
    scrolled(pages[7], "Picture3(10)", "Picture3(9)", "VScroll2(6)");
    add(group(pages[8], "Frame4(58)", "特殊床倍率"));
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(q("StatusBar1"));
    for (int i = 1; i <= 4; ++i) {
        auto* l = new QLabel(bar);
        l->setObjectName(QStringLiteral("Panel%1").arg(i));
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        bar->addWidget(l, i == 1 ? 3 : 1);
        statusPanels_.append(l);
    }
}

void MainWindow::applyGeometry() {
    auto w = [&](const char* name) { return widgets_.value(q(name)); };
    auto sb = [&](const char* name) { return qobject_cast<QScrollBar*>(widgets_.value(q(name))); };
    const MainCadGeometry& g = geo_;

    if (toolbar_) toolbar_->setGeometry(0, 0, centralWidget()->width(), px(kToolbarHeight));
    place(w("main_bord"), g.main_bord);
    place(w("Picture1"), g.Picture1);
    place(w("Sub_bord"), g.Sub_bord);
    place(w("ShigutiMainBord"), g.ShigutiMainBord);
    place(w("ShigutiSubBord"), g.ShigutiSubBord);
    {
        Bar v = g.VScroll1;
        v.left = g.ShigutiMainBord.width - v.width;
        placeBar(sb("VScroll1"), v);
        Bar h = g.HScroll1;
        h.height = 255;
        h.left = 0;
        h.top = g.ShigutiMainBord.height - h.height;
        h.width = g.ShigutiMainBord.width - (v.visible ? v.width : 0);
        placeBar(sb("HScroll1"), h);
    }
    place(w("List6"), g.List6);
    place(w("Frame3"), g.Frame3);
    place(w("Frame2"), g.Frame2);
    place(w("Frame10(0)"), g.Frame10_0);
    place(w("Frame10(1)"), g.Frame10_1);
    place(w("List5"), g.List5);
    place(w("Picture3(0)"), g.Picture3_0);
    place(w("Picture2(3)"), g.Picture2_3);
    place(w("Picture2(6)"), g.Picture2_6);
    place(w("Picture2(11)"), g.Picture2_11);
    place(w("Picture2(12)"), g.Picture2_12);
    place(w("Picture2(17)"), g.Picture2_17);
    place(w("Picture5"), g.Picture5);
    place(w("Picture2(15)"), g.Picture2_15);
    place(w("Picture2(16)"), g.Picture2_16);
    place(tab_, g.SSTab1);

    // Pages: tab coordinates, less the tab bar above the page.
    const double dy = tab_->tabBar()->sizeHint().height() * kTwipsPerPixel;
    auto page = [&](const ScrollPage& pg, const char* viewport, const char* content, const char* bar) {
        place(w(viewport), pg.viewport, dy);
        place(w(content), pg.content);
        placeBar(sb(bar), pg.bar);
    };
    page(g.outline, "Picture3(4)", "Picture2(0)", "VScroll2(2)");
    page(g.wallTable, "Picture2(2)", "Picture2(1)", "VScroll2(0)");
    page(g.deterioration, "Picture3(5)", "Picture2(4)", "VScroll2(3)");
    page(g.ground, "Picture3(6)", "Picture2(5)", "VScroll2(4)");
    page(g.report, "Picture3(8)", "Picture3(7)", "VScroll2(5)");
    page(g.precise, "Picture2(9)", "Picture2(10)", "VScroll2(1)");
    page(g.breakdown, "Picture3(10)", "Picture3(9)", "VScroll2(6)");
    place(w("Picture4"), g.Picture4, dy);
    place(w("Frame5(8)"), g.Frame5_8, dy);
    place(w("Frame4(26)"), g.Frame4_26, dy);
    place(w("Frame4(56)"), g.Frame4_56, dy);
    place(w("Picture2(7)"), g.Picture2_7, dy);
    place(w("Frame4(58)"), g.Frame4_58, dy);
    const char* const wallButtons[4] = {"Command8(40)", "Command8(41)", "Command8(43)", "Check1(1)"};
    for (int i = 0; i < 4; ++i) place(w(wallButtons[i]), g.wallButtons[i], dy);
    if (auto* c = qobject_cast<QCheckBox*>(w("Check1(1)"))) c->setChecked(g.Check1_1);
}

// ---------------------------------------------------------------------------------------------
// Layout, views and locks

int16_t MainWindow::windowStateCode() const {
    if (isMinimized()) return 1;
    if (isMaximized()) return 2;
    return 0;
}

void MainWindow::layoutStep() {
    LayoutInput in;
    in.W = width() * kTwipsPerPixel;
    in.H = height() * kTwipsPerPixel;
    in.state = windowStateCode();
    in.HyojiMode = s_.p.display.HyojiMode;
    in.KaisuNO = s_.p.KaisuNO;
    in.SekisetuTiikiNO = s_.p.SekisetuTiikiNO;
    in.SetugoKeisanUMU = s_.p.SetugoKeisanUMU;
    in.HyojiScale = HyojiScale_;
    in.IdoRyoX = IdoRyoX_;
    in.IdoRyoY = IdoRyoY_;
    const LayoutResult r = MainCadResize(in, geo_, mem_);
    if (!r.ran) return;
    if (r.newWidth != 0 || r.newHeight != 0) {
        // The pass has laid out the new size already.
        ownResize_ = QSize(r.newWidth != 0 ? px(r.newWidth) : width(), r.newHeight != 0 ? px(r.newHeight) : height());
        resize(ownResize_);
    }
    applyGeometry();
    if (r.redrawPlan && hooks_.keisan.HeimenSaihyoji) hooks_.keisan.HeimenSaihyoji(s_.p);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!ownResize_.isEmpty() && event->size() == ownResize_) {
        ownResize_ = QSize();
        return;
    }
    layoutStep();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    layoutStep();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        layoutStep();
    } else if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // While a secondary window is open, activating the main window brings that one back.
        if (QWidget* w = secondary_->frontWindow()) {
            w->raise();
            w->activateWindow();
        }
    }
}

void MainWindow::setMenuEnabled(const char* name, bool enabled) {
    QAction* a = actions_.value(q(name));
    if (!a) return;
    a->setEnabled(enabled && !a->property(kUnbuilt).toBool());
}

void MainWindow::setView(int16_t mode) {
    MainCadGeometry& g = geo_;
    s_.p.display.HyojiMode = mode;
    const bool plan = mode == 0;
    if (plan) {
        for (const char* m : {"m_hensyu", "m_hyoji", "m_hyoji2", "m_file_readDXF", "m_file_saveDXF",
                              "m_file_saveWallstat", "m_file_Kabeseiri", "m_file_Yukaseiri"})
            setMenuEnabled(m, true);
        setMenuEnabled("m_insatu", false);
    } else {
        g.List6.visible = false;
        statusBar()->hide();
        for (const char* m : {"m_hensyu", "m_hyoji", "m_hyoji2", "m_file_save_Back", "m_file_sakujo_Back",
                              "m_file_readDXF", "m_file_saveDXF", "m_file_saveWallstat", "m_file_Kabeseiri",
                              "m_file_Yukaseiri"})
            setMenuEnabled(m, false);
        for (const char* m : {"btnNew", "btnPrint", "btnSave", "m_insatu", "m_file_save1", "m_file_save2"})
            setMenuEnabled(m, true);
        for (const char* m : {"btnModoru", "btnSaihyoji", "btnHyojun", "btnKakudai", "btnSyukusyo", "btnZoom",
                              "btnIDO1", "btnIDO2", "btnIDO3", "btnIDO4", "btnKeisan", "btnXjiku", "btnYjiku",
                              "btnNjiku"})
            setMenuEnabled(m, false);
        g.Frame10_0.visible = g.Frame10_1.visible = g.Picture3_0.visible = g.List5.visible = false;
        g.Picture2_16.visible = false;
        tab_->setCurrentIndex(0);
    }
    if (plan) statusBar()->show();
    g.main_bord.visible = plan;
    g.Picture1.visible = plan;
    g.Frame2.visible = g.Frame3.visible = plan;
    g.SSTab1.visible = !plan;
    g.Sub_bord.visible = g.ShigutiMainBord.visible = false;
    if (QAction* a = actions_.value(q("Frame1"))) a->setVisible(plan);
    if (QAction* a = actions_.value(q("btnGaiyo"))) a->setChecked(!plan);
    if (QAction* a = actions_.value(q("btn1F"))) a->setChecked(plan && s_.p.display.HyojiKai == 1);
    layoutStep();
    applyGeometry();
}

void MainWindow::showNewProjectControls() {
    MainCadGeometry& g = geo_;
    g.List5.visible = g.Picture3_0.visible = g.Frame10_0.visible = g.Frame10_1.visible = false;
    g.Picture2_7.visible = false;
    g.Picture2_15.visible = g.Picture2_16.visible = false;
    g.Check1_1 = true;
    for (const char* m : {"Frame17", "Frame19"})
        if (QAction* a = actions_.value(q(m))) a->setVisible(false);
    statusBar()->hide();
    for (QLabel* l : statusPanels_) l->clear();
    for (const char* m : {"btnModoru", "btnSaihyoji", "btnHyojun", "btnKakudai", "btnSyukusyo", "btnZoom", "btnIDO1",
                          "btnIDO2", "btnIDO3", "btnIDO4", "btnKeisan", "btnXjiku", "btnYjiku", "btnNjiku", "btn2F",
                          "btn3F", "m_file_save_Gaisyu", "m_file_save_Back", "m_file_sakujo_Back", "m_file_readDXF",
                          "m_file_saveDXF", "m_file_saveWallstat", "m_file_Kabeseiri", "m_file_Yukaseiri"})
        setMenuEnabled(m, false);
    for (const char* m : {"btnPrint", "m_insatu", "btnSave", "m_file_save1", "m_file_save2"}) setMenuEnabled(m, true);
    setView(4);
}

void MainWindow::lockMainWindow(const LockOptions& o) {
    ++lockCount_;
    if (o.wholeWindow) {
        menuBar()->setEnabled(false);
        centralWidget()->setEnabled(false);
        return;
    }
    if (o.hideStatusBar) statusBar()->hide();
    for (const char* m : {"m_file", "m_yomikomi", "m_hensyu", "m_hyoji", "m_hyoji2", "m_kankyo", "m_help"})
        setMenuEnabled(m, false);
    if (!o.keepPrintMenu) setMenuEnabled("m_insatu", false);
    for (const char* w : {"Frame1", "Frame2", "Frame3", "main_bord"})
        if (QWidget* x = widgets_.value(q(w))) x->setEnabled(false);
    toolbar_->setEnabled(false);
    if (o.surveyTab) tab_->setEnabled(false);
}

void MainWindow::unlockMainWindow(const LockOptions& o) {
    if (lockCount_ > 0) --lockCount_;
    if (o.wholeWindow) {
        menuBar()->setEnabled(true);
        centralWidget()->setEnabled(true);
        return;
    }
    if (o.surveyTab) tab_->setEnabled(true);
    if (lockCount_ > 0) return;
    const int16_t mode = s_.p.display.HyojiMode;
    setMenuEnabled("m_file", true);
    setMenuEnabled("m_yomikomi", s_.rireki.menuEnabled());
    if (mode == 0)
        for (const char* m : {"m_hensyu", "m_hyoji", "m_hyoji2"}) setMenuEnabled(m, true);
    if (o.printMenuBack || (mode == 4 && !o.keepPrintMenu && !o.printMenuStaysOff)) setMenuEnabled("m_insatu", true);
    setMenuEnabled("m_kankyo", true);
    setMenuEnabled("m_help", true);
    for (const char* w : {"Frame1", "Frame2", "Frame3", "main_bord"})
        if (QWidget* x = widgets_.value(q(w))) x->setEnabled(true);
    toolbar_->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// MainCadHost

void MainWindow::setCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void MainWindow::hideList6() {
    geo_.List6.visible = false;
    if (QWidget* w = widgets_.value(q("List6"))) w->hide();
}

void MainWindow::hideStatusBar() { statusBar()->hide(); }

void MainWindow::lockForFileDialog(bool keepPrintMenu) {
    LockOptions o;
    o.hideStatusBar = true;
    o.keepPrintMenu = keepPrintMenu;
    lockMainWindow(o);
}

void MainWindow::unlockAfterFileDialog() {
    processEvents();
    LockOptions o;
    o.keepPrintMenu = true;
    unlockMainWindow(o);
    if (lockCount_ > 0) return;
    if (s_.p.display.HyojiMode == 0) {
        setMenuEnabled("btnSaihyoji", true);
        statusBar()->show();
    } else if (s_.p.display.HyojiMode == 4) {
        setMenuEnabled("m_insatu", true);
    }
    geo_.Picture3_0.visible = false;
    if (QWidget* w = widgets_.value(q("Picture3(0)"))) w->hide();
}

void MainWindow::setBusyPointer(bool busy) {
    if (busy == busyPointer_) return;
    busyPointer_ = busy;
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

void MainWindow::processEvents() { QCoreApplication::processEvents(); }

std::optional<std::string> MainWindow::chooseSaveFile(const std::string& folder, const std::string& name,
                                                      const std::string& extension) {
    BusyGuard busy(s_);
    if (setup_.chooseSaveFile) return setup_.chooseSaveFile(folder, name, extension);
    const QString ext = QString::fromStdString(extension);
    QFileDialog dialog(this, ext == QStringLiteral(".kzm") ? q("名前を付けて保存") : q("倒壊解析用データ出力"),
                       QString::fromStdString(folder));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QLatin1Char('*') + ext);
    dialog.setDefaultSuffix(ext.mid(1));
    if (!name.empty()) dialog.selectFile(QString::fromStdString(name) + ext);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

void MainWindow::standardView() {
    HyojiScale_ = 0.2 * s_.settei.HyojunBairitu + 2;
    IdoRyoX_ = IdoRyoY_ = 0;
    layoutStep();
}

void MainWindow::projectReplaced() {
    showNewProjectControls();
    readHistoryChanged();
}

void MainWindow::readHistoryChanged() {
    if (lockCount_ == 0) setMenuEnabled("m_yomikomi", s_.rireki.menuEnabled());
}

void MainWindow::jidoHozonSettei() {
    if (s_.settei.JidoHozonChk) {
        s_.JidoHozonByo = 0;
        jidoHozonTimer_.start(1000);
    } else {
        jidoHozonTimer_.stop();
    }
}

void MainWindow::jidoHozonTimer() {
    if (locked()) return;
    commands_->JidoHozonTick();
}

// ---------------------------------------------------------------------------------------------
// Start-up and shut-down

void MainWindow::startUp(const QStringList& args) {
    // The system's temp folder.
    skipOnFailure("一時フォルダの取得", [&] {
        std::error_code ec;
        const fs::path t = fs::temp_directory_path(ec);
        if (ec) {
            s_.TempPathChk = false;
            msg_->show({"GetTempPath の実行に失敗しました。", "", MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
            return;
        }
        std::string text = t.string();
        while (text.size() > 1 && text.back() == '/') text.pop_back();
        s_.TempPath = text;
        s_.TempPathChk = true;
    });
    // The work folder.
    skipOnFailure("作業フォルダの作成", [&] { fs::create_directories(s_.programFolder / kWorkFolderName); });
    // Version and program folder.
    skipOnFailure("バージョンの書込", [&] { writeStartupKeys(*store_, s_.programFolder.string()); });
    // First splash.
    if (setup_.splash) skipOnFailure("起動画面", [&] { showSplash(true, 2000); });
    // Preferences.
    skipOnFailure("環境設定の読込", [&] {
        s_.settei = loadSettei(*store_, s_.programFolder.string());
        s_.p.GridKankaku = s_.settei.DfGrid / 4;
    });
    // Window placement.
    skipOnFailure("ウィンドウの位置", [&] {
        double screenWidth = 0;
        Area desktop;
        if (QScreen* sc = QGuiApplication::primaryScreen()) {
            screenWidth = sc->geometry().width() * kTwipsPerPixel;
            const QRect all = sc->virtualGeometry();
            desktop = {all.x() * kTwipsPerPixel, all.y() * kTwipsPerPixel, all.width() * kTwipsPerPixel,
                       all.height() * kTwipsPerPixel};
        }
        placementTwips_ = startPlacement(s_.settei, screenWidth, desktop);
        resize(px(placementTwips_.width), px(placementTwips_.height));
        move(px(placementTwips_.left), px(placementTwips_.top));
        if (placementTwips_.state == 2) setWindowState(windowState() | Qt::WindowMaximized);
        else setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
        mem_.FormHabaMae = width() * kTwipsPerPixel;
        mem_.FormTakasaMae = height() * kTwipsPerPixel;
        mem_.FormJotaiMae = placementTwips_.state;
    });
    // Fixed geometry of the controls.
    skipOnFailure("画面の配置", [&] {
        startupGeometry(geo_, width() * kTwipsPerPixel, s_.settei.SitumeiHyoHaba);
        if (!s_.settei.DFGaisyuChk)
            if (QAction* a = actions_.value(q("m_file_save_Gaisyu"))) a->setVisible(false);
    });
    // Second splash.
    if (setup_.splash) skipOnFailure("起動画面", [&] { showSplash(false, 4000); });
    // Board view and the remembered layout sizes.
    HyojiScale_ = 2;
    IdoRyoX_ = IdoRyoY_ = 0;
    mem_.ResizeHabaMae = mem_.ResizeTakasaMae = 0;
    // The auto-save timer.
    skipOnFailure("自動保存の設定", [&] { jidoHozonSettei(); });
    // Pending events run once before the project is made.
    QCoreApplication::processEvents();
    s_.p.SyokikaChu = false;
    // A new project.
    skipOnFailure("新規作成", [&] {
        if (!hooks_.SinkiSyokika || hooks_.SinkiSyokika(s_.p, s_.settei, *store_, *msg_, false)) {
            setCaption(kBareCaption);
            projectReplaced();
        }
    });
    // The notes sample.
    skipOnFailure("サンプル.dat の読込", [&] {
        SurveyEnv env{s_.p, s_.settei, *msg_, hooks_.keisan};
        SampleKidoYomikomi(env, s_.programFolder);
    });
    // The read history.
    skipOnFailure("読込履歴の読込", [&] {
        RirekiYomikomi(s_.rireki, s_.programFolder, *msg_);
        readHistoryChanged();
    });
    // Counted notices.
    skipOnFailure("注意の表示", [&] { TyuiHyoji7(*store_, *msg_); });
    skipOnFailure("注意の表示", [&] { TyuiHyoji8(*store_, *msg_); });
    // The file named on the command line.
    skipOnFailure("ＤＡＴＡファイルの読込", [&] {
        if (!args.isEmpty()) commands_->KidoFileYomikomi(args.constFirst().toStdString(), fs::current_path());
    });
    // Notice 6 (Windows only) and the screen check.
    if (kTyuiHyoji6Ari) skipOnFailure("注意の表示", [&] { TyuiHyoji6(*store_, *msg_); });
    skipOnFailure("画面の確認", [&] {
        int bottom = 0;
        if (setup_.workAreaBottom) {
            bottom = *setup_.workAreaBottom;
        } else if (QScreen* sc = QGuiApplication::primaryScreen()) {
            const QRect r = sc->availableGeometry();
            bottom = r.y() + r.height();
        }
        if (bottom > kSmallScreenBottom) {
            if (QAction* a = actions_.value(q("m_help_note"))) a->setEnabled(false);
        } else {
            TyuiHyoji4(*store_, s_.settei, *msg_);
        }
    });
    // The window is shown by the caller. The project counts as unchanged.
    s_.p.HenkoAri = false;
    s_.KidoYomikomiChk = false;
    s_.GenzaiFilePath.clear();
    started_ = true;
    layoutStep();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!started_ || closing_) {
        event->accept();
        return;
    }
    // Unsaved changes.
    if (!commands_->SyuryoKakunin()) {
        event->ignore();
        return;
    }
    closing_ = true;
    // A failing step ends the shut-down, the window closes all the same.
    try {
        secondary_->closeAll();
        Placement pl;
        pl.state = windowStateCode();
        pl.left = twipsOf(x(), placementTwips_.left);
        pl.top = twipsOf(y(), placementTwips_.top);
        pl.width = twipsOf(width(), placementTwips_.width);
        pl.height = twipsOf(height(), placementTwips_.height);
        savePlacement(*store_, pl);
        saveFolders(*store_, s_.settei);
        RirekiKakikomi(s_.rireki, s_.programFolder);
        if (auto* qs = dynamic_cast<QSettingsStore*>(store_)) qs->sync();
    } catch (const std::exception& e) {
        msg_->unexpected("終了処理", e.what());
    }
    jidoHozonTimer_.stop();
    event->accept();
}

}  // namespace kenmora::ui
