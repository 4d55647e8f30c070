#include "ui/app/main_window.h"

#include "base/version.h"

#include <QAction>
#include <QChildEvent>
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
#include <QLineEdit>
#include <QComboBox>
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
#include "app/main_menus.h"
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
#include "ui/app/app_wiring.h"
#include "ui/app/control_binder.h"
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
#include "ui/app/wheel_bar.h"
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
#include "app/kanren.h"
#include "app/sekeisya.h"
#include "ui/board/plan_board.h"
#include "ui/joints/joint_views.h"
#include "ui/joints/joint_windows.h"
#include "ui/print/insatu_window.h"
#include "ui/print/qt_printer_backend.h"

namespace kenmora::ui {

namespace fs = std::filesystem;
using namespace mainwin;

namespace {

QString colorSheet(const LabelColor& c, const char* what) {
    if (c.role == LabelColor::Role::Rgb)
        return QStringLiteral("%1: #%2%3%4;")
            .arg(QString::fromLatin1(what))
            .arg(c.rgb & 0xFF, 2, 16, QLatin1Char('0'))
            .arg((c.rgb >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
            .arg((c.rgb >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
    if (c.role == LabelColor::Role::ButtonFace) return QStringLiteral("%1: palette(button);").arg(QString::fromLatin1(what));
    return QString();
}

QFrame* boardFrame(QWidget* parent, const char* name) {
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

// The place only: what the widget shows, its visibility included, is its control table's.
void placeOnly(QWidget* w, const Box& b, double dy = 0) {
    if (!w) return;
    w->setGeometry(px(b.left), px(b.top - dy), px(b.width), px(b.height));
}

void placeBar(QScrollBar* w, const Bar& b) {
    if (!w) return;
    w->setGeometry(px(b.left), px(b.top), px(b.width), px(b.height));
    w->setRange(0, std::max(0, int(b.max)));
    // The range is in twips: an arrow click and a page step by what the user sees move.
    barSteps(w, w->orientation() == Qt::Vertical ? b.height : b.width);
    w->setValue(int(b.value));
    w->setVisible(b.visible);
}

}  // namespace

// The main window as the board commands see it.
class MainWindow::BordHost final : public BoardHost {
public:
    explicit BordHost(MainWindow& w) : w_(w) {}

    void redraw() override { w_.redrawBoard(); }
    void layout() override { w_.layoutStep(); }
    void setBusy(bool busy) override { w_.setBusyPointer(busy); }
    void letPaint() override { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
    void setEnabled(std::string_view name, bool on) override {
        w_.setControlEnabled(std::string(name), on);
    }
    void setVisible(std::string_view name, bool on) override {
        if (name == "StatusBar1") {
            w_.statusBar()->setVisible(on);
            return;
        }
        if (name == "Picture2(15)") w_.subPanelShown(on);
        // The room list is the editor's too: its mirror would show it again after the next call.
        if (name == "List5" && w_.editor_) w_.editor_->s.controls["List5"].visible = on;
        if (Box* b = box(name)) b->visible = on;
        if (Control* row = w_.menuTable_.find(name); row && !row->external) {
            w_.setMenuVisible(name, on);
        } else if (QWidget* x = w_.widgets_.value(qs(name))) {
            x->setVisible(on);
        }
    }
    void setPressed(std::string_view key, bool on) override { w_.setKeyPressed(key, on); }
    bool pressed(std::string_view key) const override {
        const Control* row = w_.menuTable_.find(key);
        return row && row->style == 1 && row->value != 0;
    }
    void setText(std::string_view name, std::string_view text) override {
        const QString t = qs(text);
        if (name == "main_cad") w_.setWindowTitle(t);
        else if (name == "Label4" && w_.label4_) w_.label4_->setText(t);
        else if (QLabel* l = panel(name)) l->setText(t);
    }
    std::string text(std::string_view name) const override {
        if (QLabel* l = panel(name)) return l->text().toStdString();
        if (name == "Label4" && w_.label4_) return w_.label4_->text().toStdString();
        return {};
    }
    void setValue(std::string_view name, int v) override {
        if (name == "ProgressBar1" && w_.progress_) w_.progress_->setValue(v);
        else if (name == "SSTab1") w_.tab_->setCurrentIndex(v);
        else if (auto* bar = qobject_cast<QScrollBar*>(w_.widgets_.value(qs(name)))) bar->setValue(v);
    }
    void focusBoard() override { w_.board_->setFocus(); }
    bool run(std::string_view command) override {
        if (command == "m_file_sinki") w_.commands_->SinkiSakusei();
        else if (command == "m_file_save1") w_.commands_->UwagakiHozon();
        else if (command == "m_file_save2") w_.commands_->NamaeWoTuketeHozon();
        else if (command == "m_insatu") w_.insatuCommand();
        else if (command == "m_file_read") w_.fileReadCommand();
        else if (command == "m_help_help") w_.helpCommand();
        else if (command == "keisan_kekka") return w_.results_ && w_.results_->openKeisanKekka();
        else if (command == "m_hyoji_Haiti") w_.results_->openHaitiKakunin();
        else if (command == "m_hyoji_SeisinKanagu") w_.results_->openSeisinKanagu();
        else if (command == "m_hyoji_kitenkyori") w_.results_->openKitenKyori();
        else if (command == "m_hyoji_nyuryokukekka") w_.joints_->openNyuryokuNaiyo();
        else if (command == "m_hyoji_Kabe10") w_.joints_->openTakasaHosei();
        else if (command == "m_hyoji_SuiheiKomen") w_.joints_->openSuiheiKomen();
        else if (command == "m_hyoji_kanamonoKAZU") w_.joints_->openKanamonoSuryo();
        else if (command == "m_hyoji_kanamonoSetugo") w_.joints_->setugoSiyoHyoji(!w_.s_.p.SetugoSiyoHyojiChu);
        else if (command == "btnXjiku" || command == "btnYjiku" || command == "btnNjiku")
            w_.joints_->openFrame(command == "btnXjiku" ? 1 : command == "btnYjiku" ? 2 : 3);
        else return false;
        return true;
    }
    bool has(std::string_view command) const override {
        return command == "m_file_sinki" || command == "m_file_save1" || command == "m_file_save2" ||
               command == "m_insatu" || command == "m_file_read" || command == "m_help_help" ||
               (command == "keisan_kekka" && w_.results_) || command == "btnXjiku" ||
               command == "btnYjiku" || command == "btnNjiku" || command == "m_hyoji_Haiti" ||
               command == "m_hyoji_SeisinKanagu" || command == "m_hyoji_kitenkyori" ||
               command == "m_hyoji_nyuryokukekka" || command == "m_hyoji_Kabe10" ||
               command == "m_hyoji_SuiheiKomen" || command == "m_hyoji_kanamonoKAZU" ||
               command == "m_hyoji_kanamonoSetugo";
    }

private:
    QLabel* panel(std::string_view name) const {
        if (name.size() == 6 && name.substr(0, 5) == "Panel" && name[5] >= '1' && name[5] <= '4')
            return w_.statusPanels_.value(name[5] - '1');
        return nullptr;
    }
    Box* box(std::string_view name) {
        MainCadGeometry& g = w_.geo_;
        static const struct {
            const char* name;
            Box MainCadGeometry::*box;
        } boxes[] = {{"main_bord", &MainCadGeometry::main_bord},     {"Sub_bord", &MainCadGeometry::Sub_bord},
                     {"ShigutiMainBord", &MainCadGeometry::ShigutiMainBord},
                     {"Picture1", &MainCadGeometry::Picture1},       {"List6", &MainCadGeometry::List6},
                     {"Frame3", &MainCadGeometry::Frame3},           {"Frame2", &MainCadGeometry::Frame2},
                     {"Frame10(0)", &MainCadGeometry::Frame10_0},    {"Frame10(1)", &MainCadGeometry::Frame10_1},
                     {"List5", &MainCadGeometry::List5},             {"Picture3(0)", &MainCadGeometry::Picture3_0},
                     {"SSTab1", &MainCadGeometry::SSTab1},           {"Picture5", &MainCadGeometry::Picture5},
                     {"Picture2(15)", &MainCadGeometry::Picture2_15}, {"Picture2(16)", &MainCadGeometry::Picture2_16}};
        for (const auto& b : boxes)
            if (name == b.name) return &(g.*(b.box));
        return nullptr;
    }

    MainWindow& w_;
};

// The main window as the frame view and the joint windows see it.
class MainWindow::JointsHost final : public JointViewsHost {
public:
    explicit JointsHost(MainWindow& w) : w_(w) {}

    QWidget& mainWidget() override { return w_; }
    AppState& state() override { return w_.s_; }
    Messages& messages() override { return *w_.msg_; }
    BoardView& view() override { return w_.view_; }
    HensyuJotai& hensyu() override { return w_.hensyu_; }
    PlanBoard& board() override { return *w_.board_; }
    SecondaryWindows& secondaryWindows() override { return *w_.secondary_; }
    BoardEnv boardEnv() override { return w_.boardEnv(); }
    MainCadGeometry& layoutGeometry() override { return w_.geo_; }
    void applyGeometry() override { w_.applyGeometry(); }
    void layoutStep() override { w_.layoutStep(); }
    QWidget* widget(const QString& name) const override { return w_.widgets_.value(name); }
    QAction* action(const QString& name) const override { return w_.action(name); }
    void setMenuEnabled(const char* name, bool enabled) override { w_.setMenuEnabled(name, enabled); }
    void setMenuChecked(const char* name, bool checked) override { w_.setMenuChecked(name, checked); }
    void setView(int16_t HyojiMode) override { w_.setView(HyojiMode); }
    void syncBoardPanels() override { w_.syncBoardPanels(); }
    void subPanelShown(bool shown) override { w_.subPanelShown(shown); }
    void redrawBoard() override { w_.redrawBoard(); }
    void progressPanel(int value, const std::string& caption, bool visible) override {
        w_.progressPanel(value, caption, visible);
    }

private:
    MainWindow& w_;
};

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
        // While a secondary window is open its questions stand over it, not over the main window.
        ownMessages_->setOwner([this]() -> QWidget* {
            QWidget* f = secondary_ ? secondary_->frontWindow() : nullptr;
            return f && f->isVisible() ? f : nullptr;
        });
        msg_ = ownMessages_.get();
    }
    s_.programFolder = setup_.programFolder;
    if (s_.programFolder.empty())
        s_.programFolder =
            fs::path(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    s_.folders.programData = s_.programFolder;
    s_.folders.documents = setup_.documentsFolder.empty()
                               ? fs::path(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString())
                               : setup_.documentsFolder;
    s_.folders.home = QDir::homePath().toStdString();
    files_ = setup_.files ? *setup_.files : defaultFileService();
    if (setup_.opener) {
        opener_ = *setup_.opener;
    } else {
        opener_.file = [](const fs::path& f) {
            return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(f.string())));
        };
        opener_.url = [](const std::string& u) { QDesktopServices::openUrl(QUrl(QString::fromStdString(u))); };
    }
    hooks_ = setup_.hooks ? *setup_.hooks : defaultAppHooks(*store_);
    hooks_.keisan.HeimenSaihyoji = [this](Project&) { redrawBoard(); };
    // The wall collection skips the board summary in the quarter floor-area mode.
    if (!setup_.hooks)
        hooks_.keisan.HoyuTairyokuKeisan = [](Project& p, const SetteiData& settei, Messages&) {
            HoyuTairyokuKeisan(p, settei, HoyuBord{p.display.NyuryokuMode});
        };
    // The doubtful-input check draws the line it ticks at once, and its Display item shows it.
    if (!setup_.hooks)
        hooks_.files.NyuryokuFutekiChk = [this](Project& p, const SetteiData& settei, Messages& m) {
            NyuryokuFutekiChk(p, settei, m, [this](Project&) {
                redrawBoard();
                if (hyojiMenu_) hyojiMenu_->sync();
            });
        };
    // The editor's checks before the results and the frame views, and the axis renumbering.
    boardHooks_.NyuryokuFutekiChk = hooks_.files.NyuryokuFutekiChk;
    boardHooks_.KaikoSujikaiChk = hooks_.files.KaikoSujikaiChk;
    boardHooks_.SujikaiTanKabeChkX = SujikaiTanKabeChkX;
    boardHooks_.SujikaiTanKabeChkY = SujikaiTanKabeChkY;
    boardHooks_.SujikaiTanKabeChkNaname = SujikaiTanKabeChkNaname;
    boardHooks_.TorisinBangoSettei = [this](Project& p) { TorisinBangoSettei(p, s_.settei); };
    bordHost_ = std::make_unique<BordHost>(*this);
    editor_ = std::make_unique<Editor>(*this);
    // The board commands' steps of the editor, once the plan view has started it.
    boardHooks_.SentakuKaijo = [this](Project&) {
        if (!editor_->started() || s_.p.display.HyojiMode != 0) return;
        EditorEnv e = editor_->s.env();
        SentakuKaijo(e);
    };
    // Only rows an area pick lifted and that still wait for their place go back: after a placement
    // (by the mouse or the offset panel's 設　定) they are in the table already.
    boardHooks_.SagyoDataModosu = [this](Project&) {
        if (editor_->started()) editor_->s.hikiageModosu();
    };
    boardHooks_.HitotuModoru = [this](Project&) {
        if (editor_->started()) editor_->s.toolbar("btnModoru");
    };
    boardHooks_.Option3Click = [this](Project& p, int m) {
        if (!editor_->started()) {
            p.display.NyuryokuMode = int16_t(m);
            return;
        }
        editor_->s.Option3Click(m);
    };
    // The Display menu's grid and auxiliary-line items reach the snap and tool palettes.
    HyojiMenuHooksSettei(boardHooks_, editor_->s);
    boardHooks_.PaletteFukki = [this](Project& p, int snap, int mode, int tool) {
        if (!editor_->started()) {
            editor_->s.Option1Click(snap);
            p.display.NyuryokuMode = int16_t(mode);
            editor_->s.Option2Click(tool);
            return;
        }
        editor_->s.paletteFukki(snap, mode, tool);
    };
    // Lifted rows go back into the table before anything writes or prints the project.
    if (!hooks_.SagyoDataModosu)
        hooks_.SagyoDataModosu = [this] {
            if (editor_->started() && editor_->s.hikiageModosu()) editor_->mirror();
        };
    commands_ = std::make_unique<FileCommands>(s_, *store_, *msg_, files_, hooks_, *this);
    secondary_ = std::make_unique<SecondaryWindows>(*this, this);
    ResultsContext rc{s_, *store_, *msg_, hooks_.keisan, *secondary_, this};
    rc.storeyButton = [this](int kai) {
        static const char* const buttons[4] = {nullptr, "btn1F", "btn2F", "btn3F"};
        setKeyPressed(buttons[kai], true);
    };
    rc.paletteReselect = [this] {
        if (closing_ || !editor_->started() || s_.p.display.HyojiMode != 0) return;
        editor_->s.paletteRestore();
        editor_->mirror();
    };
    rc.busyPointer = [this](bool b) { setBusyPointer(b); };
    rc.boardOverlay = [this](const std::function<void(Surface&, double)>& draw) {
        if (board_) board_->drawOnImage([&](Surface& surface) { draw(surface, view_.HyojiScale); });
    };
    rc.processEvents = [this] { processEvents(); };
    rc.applicantLabels = [this] {
        if (survey_) survey_->refresh();
    };
    results_ = std::make_unique<ResultOpeners>(std::move(rc));

    buildMenus();
    buildClient();
    buildStatusBar();
    buildSurvey();
    // A toolbar key is held with the toolbar, a menu item with the menu of the menu bar it is in.
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) {
        QAction* a = it.value();
        if (a->parent() == toolbar_) {
            locks_.setPart(it.key().toStdString(), "Toolbar1");
            continue;
        }
        QMenu* top = nullptr;
        for (QObject* o : a->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o)) top = m;
        while (top) {
            QMenu* up = nullptr;
            for (QObject* o : top->menuAction()->associatedObjects())
                if (auto* m = qobject_cast<QMenu*>(o)) up = m;
            if (!up) break;
            top = up;
        }
        if (top && top->objectName() != it.key()) locks_.setPart(it.key().toStdString(), top->objectName().toStdString());
    }
    resize(px(13000), px(10600));
    showNewProjectControls();

    jidoHozonTimer_.setObjectName(QStringLiteral("Timer2"));
    connect(&jidoHozonTimer_, &QTimer::timeout, this, &MainWindow::jidoHozonTimer);
}

MainWindow::~MainWindow() {
    if (busyPointer_) QApplication::restoreOverrideCursor();
    // Secondary windows still open go first, while the window their closing reaches is whole.
    for (QPointer<QWidget>* w : {&kankyo_, &sekeisya_, &version_, &fileDialog_, &rireki_})
        if (*w) delete w->data();
    // So do the results, reference, joint and editor windows (their closing presses a storey
    // button, lifts the lock), also one already closed whose deletion is still pending.
    insatu_.reset();
    QList<QPointer<QWidget>> windows;
    for (QWidget* c : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isWindow()) windows.append(c);
    for (const QPointer<QWidget>& c : windows) delete c.data();
    // The editor's companion windows lift their locks as they go: while the menus they reach exist.
    editor_.reset();
}

BoardEnv MainWindow::boardEnv() {
    return BoardEnv{s_.p, s_.settei, *msg_, view_, *bordHost_, boardHooks_, hooks_.keisan};
}

void MainWindow::toolbarClick(const QString& key) {
    if (joints_ && (key == "btnKeisan" || key == "btnGaiyo")) joints_->closeSuiheiKomen();
    BoardEnv env = boardEnv();
    ToolbarButtonClick(env, key.toStdString());
    applyGeometry();
    syncBoardPanels();
    if (editor_->started() && s_.p.display.HyojiMode == 0 && (key == "btn1F" || key == "btn2F" || key == "btn3F"))
        editor_->s.kaiKirikae();
    editor_->boardCommandDone();
}

EditorSession& MainWindow::editorSession() { return editor_->s; }

CompanionHook& MainWindow::companionHook() { return editor_->companions; }

void MainWindow::redrawBoard() {
    if (!board_) return;
    const double w = board_->width() * kTwipsPerPixel, h = board_->height() * kTwipsPerPixel;
    if (view_.BordHaba != w || view_.BordTakasa != h) BordScaleSettei(view_, w, h);
    board_->redraw(s_.p, s_.settei, view_);
    syncBoardPanels();
}

void MainWindow::syncBoardPanels() {
    const DisplayState& d = s_.p.display;
    for (int i = 0; i < 3; ++i) {
        if (!option9_[i]) continue;
        QSignalBlocker block(option9_[i]);
        option9_[i]->setChecked(d.Option9 == i);
        option9_[i]->setEnabled(d.Option9Enabled[i]);
        option9_[i]->setVisible(d.Option9Visible);
    }
    if (check3_7_) {
        setMenuChecked("Check3(7)", s_.p.survey.Check3[7] == 1);
        setMenuVisible("Check3(7)", d.Check3_7Visible);
    }
    // The overlay panel stands on the toolbar in the plan view while walls or columns are entered,
    // and in floor input while the underlay is shown (バックデータ表示).
    setMenuVisible("Frame17", d.HyojiMode == 0 && (kabeModo(d.NyuryokuMode, s_.p.KohoNO) ||
                                                   (d.NyuryokuMode == 0 && d.m_hyoji_BackData)));
    setMenuEnabled("btn2F", s_.p.KaisuNO >= 1);
    setMenuEnabled("btn3F", s_.p.KaisuNO >= 2);
    // The result strip: floor area in the floor and attic modes, strengths and scores otherwise.
    const bool menseki = d.NyuryokuMode == 0 || d.NyuryokuMode == 6;
    static const char* const kabe[4] = {"壁量X：", "壁量Y：", "評点X :", "評点Y :"};
    for (int i = 4; i <= 7; ++i) {
        if (!label1_[i]) continue;
        label2_[i]->setText(q(menseki && i == 4 ? "床面積＝" : kabe[i - 4]));
        label2_[i]->setVisible(!menseki || i == 4);
        label1_[i]->setVisible(!menseki || i == 4);
        const Caption& c = s_.p.Label1[i];
        label1_[i]->setText(QString::fromStdString(c.text));
        // A style sheet set again polishes the label anew even when it is the same: a pan or a
        // zoom redraws with the captions unchanged.
        const QString sheet = QStringLiteral("QLabel { %1 %2 }").arg(colorSheet(c.fore, "color"), colorSheet(c.back, "background"));
        if (label1_[i]->styleSheet() != sheet) label1_[i]->setStyleSheet(sheet);
    }
}

void MainWindow::buildFrame17(QWidget* f) {
    static const char* const tips[3] = {"下階表示", "当階表示", "上階表示"};
    static const char* const glyphs[3] = {"下", "当", "上"};
    const int h = f->height() - 4;
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(q(glyphs[i]), f);
        b->setObjectName(QStringLiteral("Option9(%1)").arg(i));
        b->setToolTip(q(tips[i]));
        b->setGeometry(2 + i * 38, 2, 36, h);
        option9_[i] = b;
        connect(b, &QRadioButton::clicked, this, [this, i] {
            BoardEnv env = boardEnv();
            Option9Click(env, i);
            syncBoardPanels();
        });
    }
    auto* t = new QToolButton(f);
    t->setObjectName(q("Check3(7)"));
    check3_7_ = new QAction(q("切替"), t);
    check3_7_->setObjectName(q("Check3(7)"));
    check3_7_->setToolTip(q("表示切替"));
    check3_7_->setCheckable(true);
    t->setDefaultAction(check3_7_);
    t->setGeometry(2 + 3 * 38, 2, 40, h);
    // Ticked, the box shows the back colour of a ticked graphical check box.
    t->setStyleSheet(QStringLiteral("QToolButton:checked { background: rgb(128, 255, 255); }"));
    adoptAction(check3_7_, "Frame17");
    connect(check3_7_, &QAction::triggered, this, [this] {
        SurveyEnv env{s_.p, s_.settei, *msg_, hooks_.keisan};
        Check3Click(env, 7);
        syncBoardPanels();
    });
}

void MainWindow::buildStrip(QWidget* strip) {
    // Label2(i) names the value of Label1(i) beside it; the left part is kept for the readouts.
    for (int i = 4; i <= 7; ++i) {
        const int left = 4200 + (i - 4) * 1900;
        auto* name = new QLabel(strip);
        name->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        name->setGeometry(px(left), px(150), px(850), px(360));
        name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* value = new QLabel(strip);
        value->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        value->setGeometry(px(left + 900), px(150), px(900), px(360));
        value->setAlignment(Qt::AlignCenter);
        value->setAutoFillBackground(true);
        label2_[i] = name;
        label1_[i] = value;
        widgets_.insert(name->objectName(), name);
        widgets_.insert(value->objectName(), value);
    }
}

QAction* MainWindow::action(const QString& name) const { return actions_.value(name); }

// ---------------------------------------------------------------------------------------------
// Building the window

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
    board_ = new PlanBoard(client);
    board_->setView(&view_);
    add(board_);
    connect(board_, &PlanBoard::mouseReleased, this, [this](int button, double x, double y, bool shift) {
        BoardEnv env = boardEnv();
        // The window zoom of 拡大2 takes the click; otherwise it is the editor's.
        if (!BordMouseUp(env, button, x, y)) editor_->mouse(2, button, x, y, shift);
    });
    // A resize, a maximise or a state change gives the board a new backing image: the plan goes
    // on it again, so the board never stands empty until the redraw button.
    connect(board_, &PlanBoard::imageResized, this, [this] {
        if (started_ && !closing_ && s_.p.display.HyojiMode == 0 && board_->isVisible()) redrawBoard();
    });
    QFrame* strip = frame(board_, "Picture1", QFrame::Box);
    strip->setAutoFillBackground(true);
    {
        QPalette pal = strip->palette();
        pal.setColor(QPalette::Window, pal.color(QPalette::Button));
        strip->setPalette(pal);
    }
    add(strip);
    buildStrip(strip);
    editor_->attachBoard(board_);
    auto* subBord = new ImageBoard(q("Sub_bord"), client);
    add(subBord);
    QFrame* table = boardFrame(client, "ShigutiMainBord");
    add(table);
    auto* canvas = new ImageBoard(q("ShigutiSubBord"), table);
    add(canvas);
    auto* hbar = new QScrollBar(Qt::Horizontal, table);
    hbar->setObjectName(q("HScroll1"));
    add(hbar);
    auto* tableBar = vbar(table, "VScroll1");
    add(tableBar);
    wheelMovesBar(table, tableBar, hbar);
    auto* list6 = new QListWidget(client);
    list6->setObjectName(q("List6"));
    add(list6);

    add(frame(client, "Frame3"));
    add(frame(client, "Frame2"));
    QWidget* frame10 = add(frame(client, "Frame10(0)"));
    jointsHost_ = std::make_unique<JointsHost>(*this);
    joints_ = std::make_unique<JointViews>(*jointsHost_);
    joints_->build(subBord, canvas, frame10);
    add(group(client, "Frame10(1)", "原点"));
    auto* list5 = new QListWidget(client);
    list5->setObjectName(q("List5"));
    list5->installEventFilter(this);
    roomListWidget_ = list5;
    add(list5);
    add(frame(client, "Picture3(0)"));

    auto raisedPanel = [&](const char* name) {
        QFrame* f = frame(client, name, QFrame::Panel);
        f->setFrameShadow(QFrame::Raised);
        f->setAutoFillBackground(true);
        add(f);
    };
    raisedPanel("Picture5");
    // The floating panels: dragged by their background, dropped anywhere on the window.
    for (int k : {3, 6, 11, 12, 17, 15, 16}) {
        auto* f = new FloatingPanel(k, client);
        f->onDragStart = [this](int panel) {
            if (!dragDisablesBoard(panel)) return;
            setControlEnabled("main_bord", false);
        };
        f->onDoubleClick = [this](int panel) {
            if (!hidesSubPanel(QStringLiteral("Picture2(%1)").arg(panel).toStdString())) return;
            subPanelShown(false);
            s_.p.display.m_hyoji_SubPanel = false;
            setMenuChecked("m_hyoji_SubPanel", false);
            applyGeometry();
        };
        f->installEventFilter(this);
        add(f);
    }
    // The snow sub-panel opens over the load panel Picture2(6): it stacks above the floating panels.
    raisedPanel("Picture2(20)");
    auto* dropArea = new PanelDropArea(client);
    dropArea->movePanel = [this](FloatingPanel* panel, QPoint at) {
        if (Box* b = panelBox(panel->index())) {
            b->left = at.x() * kTwipsPerPixel;
            b->top = at.y() * kTwipsPerPixel;
            dropped_[panel->index()] = {b->left, b->top};
        }
        panel->move(at);
        placeShownPanels();
    };
    dropArea->state = [this] {
        PanelState st;
        if (QWidget* b = widgets_.value(q("main_bord"))) st.boardDisabled = !b->isEnabled();
        st.textPanelVisible = geo_.Picture2_12.visible;
        st.subPanelVisible = geo_.Picture2_15.visible;
        st.distancesVisible = geo_.Picture2_16.visible;
        return st;
    };
    dropArea->enableBoard = [this] {
        // The board stays locked while a secondary window is open.
        setControlEnabled("main_bord", true);
    };
    if (QWidget* panel = widgets_.value(q("Picture5"))) {
        label4_ = new QLabel(panel);
        label4_->setObjectName(q("Label4"));
        label4_->setGeometry(px(120), px(100), px(3700), px(360));
        progress_ = new QProgressBar(panel);
        progress_->setObjectName(q("ProgressBar1"));
        progress_->setGeometry(px(120), px(520), px(3700), px(300));
        progress_->setRange(0, 100);
    }
    // The left column's parts shown, moved or resized, or a control in one of them shown: the
    // floating panels are placed clear of them again; so are the frame board's step buttons and
    // switches.
    for (const char* name : {"Frame3", "Frame2", "Frame10(0)", "Frame10(1)", "Picture3(0)", "Sub_bord"})
        if (QWidget* part = widgets_.value(q(name))) {
            part->installEventFilter(this);
            for (QWidget* c : part->findChildren<QWidget*>()) c->installEventFilter(this);
        }
    tab_->lower();
}

Box* MainWindow::panelBox(int k) {
    switch (k) {
    case 3: return &geo_.Picture2_3;
    case 6: return &geo_.Picture2_6;
    case 11: return &geo_.Picture2_11;
    case 12: return &geo_.Picture2_12;
    case 15: return &geo_.Picture2_15;
    case 16: return &geo_.Picture2_16;
    case 17: return &geo_.Picture2_17;
    default: return nullptr;
    }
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
    {
        // The wall table's two boards are built by the survey tab's controls.
        QFrame* vp = frame(pages[1], "Picture2(2)", QFrame::NoFrame);
        add(vp);
        add(vbar(vp, "VScroll2(0)"));
    }
    // The damper panel, the page buttons beside the wall table and the factor frames of the
    // deterioration page are built by the survey tab's controls; the layout step places them.
    add(frame(pages[2], "Picture4", QFrame::NoFrame));
    scrolled(pages[3], "Picture3(5)", "Picture2(4)", "VScroll2(3)");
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

QWidget* MainWindow::findWidget(const char* name) const {
    const QString n = q(name);
    if (QWidget* w = widgets_.value(n)) return w;
    if (QWidget* w = found_.value(n); w && w->objectName() == n) return w;
    QWidget* w = centralWidget() ? centralWidget()->findChild<QWidget*>(n) : nullptr;
    if (w) found_.insert(n, w);
    return w;
}

void MainWindow::buildSurvey() {
    SurveyViewHooks h;
    h.lock = [this](SurveyLock kind, bool on) {
        LockOptions o;
        o.surveyTab = kind == SurveyLock::Panel;
        if (on) lockMainWindow(o);
        else unlockMainWindow(o);
        // A panel opens at the size its method gives it.
        layoutStep();
    };
    // The windows of the later parts of the program are reported until they exist.
    h.openWindow = [this](const MadoIrai& irai) {
        switch (irai.mado) {
            case SurveyMado::KeisanNaiyo:
            case SurveyMado::Hyoten:
            case SurveyMado::KeijoWarimasi: results_->openSetumei(irai.SetumeiPageNo); break;
            case SurveyMado::Hokokusyo: results_->openHokokusyo(); break;
            case SurveyMado::Sekeisya: openSekeisya(); break;
            // Command8(42) of Frame10(0): the survey table's button asked its checks already.
            case SurveyMado::SetugoKekka:
                if (joints_) joints_->openSetugoKekka();
                break;
            default: miKumikomiHyoji(*msg_, irai); break;
        }
    };
    h.layoutChanged = [this] { layoutStep(); };
    h.pageBarReset = [this](int bar) {
        if (bar != 0) return;
        geo_.wallTable.bar.value = 0;
        geo_.wallTable.content.top = 0;
        applyGeometry();
    };
    h.busy = [this](bool on) { setBusyPointer(on); };
    h.afterCommand = [this] {
        if (auto c = FormCaptionSakusei(s_.settei, s_.p)) setCaption(*c);
        // The layout follows the damper panel, the method (the ground page) and the panels' sizes.
        layoutStep();
        editor_->surveyCommandDone();
    };
    survey_ = std::make_unique<SurveyView>(centralWidget(), tab_, s_.p, s_.settei, *msg_, hooks_.keisan,
                                           ProgramFolders{s_.programFolder, KENMORA_RESOURCE_DIR}, store_, &hensyu_,
                                           std::move(h), this);
    // The page bars move their pages' contents.
    struct PageBar {
        const char* bar;
        ScrollPage MainCadGeometry::*page;
    };
    static const PageBar bars[] = {{"VScroll2(0)", &MainCadGeometry::wallTable},  {"VScroll2(1)", &MainCadGeometry::precise},
                                   {"VScroll2(2)", &MainCadGeometry::outline},    {"VScroll2(3)", &MainCadGeometry::deterioration},
                                   {"VScroll2(4)", &MainCadGeometry::ground},     {"VScroll2(5)", &MainCadGeometry::report},
                                   {"VScroll2(6)", &MainCadGeometry::breakdown}};
    for (const PageBar& b : bars) {
        auto* bar = qobject_cast<QScrollBar*>(findWidget(b.bar));
        if (!bar) continue;
        // The wheel anywhere over the page moves its bar (the bar stands in the page's viewport).
        wheelMovesBar(bar->parentWidget(), bar);
        connect(bar, &QScrollBar::valueChanged, this, [this, page = b.page](int v) {
            ScrollPage& pg = geo_.*page;
            pg.bar.value = v;
            pg.content.top = -v;
            applyGeometry();
        });
    }
}

void MainWindow::placeRoomList(const Box& b) {
    auto* list = qobject_cast<QListWidget*>(findWidget("List5"));
    if (!list) return;
    RoomListCut& c = roomList_;
    const int left = px(b.left), top = px(b.top), width = px(b.width), height = px(b.height);
    // The room names in whole lines, however high the window leaves the list. Measured only when
    // the box or the names changed: every key of the board places the window again, and measuring
    // every name and resizing the list twice each time made the pan key 2.7 times slower.
    if (width != c.width || height != c.height || c.names != c.measuredNames) {
        c.cutHeight = wholeLinesHeight(list, width, height);
        c.width = width;
        c.height = height;
        c.measuredNames = c.names;
    }
    list->setGeometry(left, top, width, c.cutHeight);
    list->setVisible(b.visible);
}

void MainWindow::applyGeometry() {
    auto w = [&](const char* name) { return findWidget(name); };
    // The editor may have widened the tool palette or shown a part of the left column since the
    // last pass: the board stands right of it, so that the column leaves the rulers' numbers in sight.
    boardBesideColumn(geo_);
    // The drawing keeps its place on the screen while the board's left edge follows the column;
    // the rulers' numbers keep clear of the readout strip over the board's top.
    view_.BordZure = boardZure(geo_);
    // This pass's layout, not the widget, which the placing below shows or hides only then.
    view_.YomitoriTakasa = geo_.Picture1.visible ? geo_.Picture1.top + geo_.Picture1.height : 0;
    // The editor may have widened the tool palette since the last pass: the offset panel is placed
    // again before it shows (once shown it stays where the user may have dropped it).
    if (QWidget* o = w("Picture2(16)"); !o || !o->isVisible()) placeOffsetPanel(geo_, s_.p.display.NyuryokuMode);
    auto sb = [&](const char* name) { return qobject_cast<QScrollBar*>(findWidget(name)); };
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
    placeRoomList(g.List5);
    // The wall display options: shown, they are placed from their box by placeShownPanels below,
    // which takes them off the rulers and the axis names; here only their size and, while hidden,
    // their box (moved to the box and back at every pass, they made the panels be placed twice
    // more at every key of the board).
    if (QWidget* options = w("Picture3(0)")) {
        options->resize(px(g.Picture3_0.width), px(g.Picture3_0.height));
        if (!g.Picture3_0.visible || !options->isVisible()) options->move(px(g.Picture3_0.left), px(g.Picture3_0.top));
        options->setVisible(g.Picture3_0.visible);
    }
    // The survey panels: the layout step places them, their controls show and hide them.
    placeOnly(w("Picture2(3)"), g.Picture2_3);
    placeOnly(w("Picture2(6)"), g.Picture2_6);
    placeOnly(w("Picture2(20)"), g.Picture2_20);
    placeOnly(w("Picture2(11)"), g.Picture2_11);
    placeOnly(w("Picture2(12)"), g.Picture2_12);
    placeOnly(w("Picture2(17)"), g.Picture2_17);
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
    place(w("Picture2(2)"), g.wallTable.viewport, dy);
    placeBar(sb("VScroll2(0)"), g.wallTable.bar);
    placeOnly(w("Picture2(1)"), g.wallTable.content);
    placeOnly(w("Picture2(13)"), g.wallTable.content);
    page(g.deterioration, "Picture3(5)", "Picture2(4)", "VScroll2(3)");
    page(g.ground, "Picture3(6)", "Picture2(5)", "VScroll2(4)");
    page(g.report, "Picture3(8)", "Picture3(7)", "VScroll2(5)");
    page(g.precise, "Picture2(9)", "Picture2(10)", "VScroll2(1)");
    page(g.breakdown, "Picture3(10)", "Picture3(9)", "VScroll2(6)");
    place(w("Picture4"), g.Picture4, dy);
    place(w("Frame5(8)"), g.Frame5_8, dy);
    placeOnly(w("Frame4(26)"), g.Frame4_26, dy);
    placeOnly(w("Frame4(56)"), g.Frame4_56, dy);
    placeOnly(w("Picture2(7)"), g.Picture2_7, dy);
    place(w("Frame4(58)"), g.Frame4_58, dy);
    const char* const wallButtons[4] = {"Command8(40)", "Command8(41)", "Command8(43)", "Check1(1)"};
    for (int i = 0; i < 4; ++i) placeOnly(w(wallButtons[i]), g.wallButtons[i], dy);
    placeShownPanels();
}

namespace {

// What the user reads or acts on inside a part, in the client's coordinates (twips).
void readoutsOf(QWidget* part, QWidget* client, std::vector<Box>& out) {
    for (QWidget* c : part->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(part)) continue;
        const auto* l = qobject_cast<const QLabel*>(c);
        const bool readout = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) ||
                             qobject_cast<QComboBox*>(c) || (l && !l->text().trimmed().isEmpty());
        if (!readout) continue;
        const QPoint at = c->mapTo(client, QPoint(0, 0));
        out.push_back({at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel, c->width() * kTwipsPerPixel,
                       c->height() * kTwipsPerPixel});
    }
}

}  // namespace

void MainWindow::placeShownPanels() {
    QWidget* client = centralWidget();
    if (!client) return;
    const double t = kTwipsPerPixel;
    // Under the toolbar, inside the client area.
    const Box area{0, kToolbarHeight, client->width() * t, client->height() * t - kToolbarHeight};
    std::vector<Box> keepClear;
    if (QWidget* strip = findWidget("Picture1"); strip && strip->isVisibleTo(client)) {
        const QPoint at = strip->mapTo(client, QPoint(0, 0));
        keepClear.push_back({at.x() * t, at.y() * t, strip->width() * t, strip->height() * t});
    }
    // The frame board's step buttons and switches are the user's too.
    for (const char* name : {"Frame3", "Frame2", "Frame10(0)", "Frame10(1)", "Sub_bord"})
        if (QWidget* part = findWidget(name); part && part->isVisibleTo(client)) readoutsOf(part, client, keepClear);
    // The plan board's rulers and axis names, and the frame board's scale, level names, title and
    // axis names, stay in sight where the window has room.
    std::vector<Box> inSight;
    auto keepInSight = [&](QWidget* board, const std::vector<TwipBox>& obi) {
        const QPoint at = board->mapTo(client, QPoint(0, 0));
        for (const TwipBox& o : obi) inSight.push_back({at.x() * t + o.left, at.y() * t + o.top, o.width, o.height});
    };
    const int16_t mode = s_.p.display.HyojiMode;
    if (board_ && board_->isVisibleTo(client) && mode == 0)
        if (Surface* measure = editor_->bordSurface()) keepInSight(board_, heimenMiseruObi(s_.p, s_.settei, view_, *measure));
    if (joints_ && mode >= 1 && mode <= 3)
        if (QWidget* frame = joints_->subBord(); frame && frame->isVisibleTo(client) && joints_->frame().line.HyojiMode == mode)
            keepInSight(frame, joints_->frame().miseruObi);
    // The wall display options go beside a narrow palette, over the board's edge where its Y ruler
    // stands: from there the same rule takes them off the ruler and the axis names, onto the plan
    // area, which the user can pan; the floating panels then keep clear of them where they stand.
    if (QWidget* options = findWidget("Picture3(0)"); options && options->isVisibleTo(client)) {
        std::vector<PanelPlace> fixed(1);
        fixed[0].box = {geo_.Picture3_0.left, geo_.Picture3_0.top, options->width() * t, options->height() * t};
        placePanels(area, keepClear, fixed, inSight);
        options->move(px(fixed[0].box.left), px(fixed[0].box.top));
        readoutsOf(options, client, keepClear);
    }
    std::vector<PanelPlace> stack;
    std::vector<FloatingPanel*> panels;
    for (QObject* o : client->children()) {
        auto* f = qobject_cast<FloatingPanel*>(o);
        if (!f || !f->isVisibleTo(client) || f->width() <= 0 || f->height() <= 0) continue;
        Box* b = panelBox(f->index());
        if (!b) continue;
        PanelPlace p;
        p.box = {b->left, b->top, f->width() * t, f->height() * t};
        if (auto d = dropped_.find(f->index()); d != dropped_.end()) {
            p.box.left = d->second.first;
            p.box.top = d->second.second;
            p.dropped = true;
        }
        readoutsOf(f, f, p.controls);
        stack.push_back(std::move(p));
        panels.push_back(f);
    }
    placePanels(area, std::move(keepClear), stack, inSight);
    for (size_t i = 0; i < panels.size(); ++i) {
        Box* b = panelBox(panels[i]->index());
        b->left = stack[i].box.left;
        b->top = stack[i].box.top;
        panels[i]->move(px(b->left), px(b->top));
    }
    // The snow sub-panel stays centred on the load panel, inside the window.
    if (QWidget* snow = findWidget("Picture2(20)"); snow && snow->isVisibleTo(client)) {
        Box& s = geo_.Picture2_20;
        const Box& l = geo_.Picture2_6;
        s.left = std::max(area.left, std::min(l.left + (l.width - s.width) / 2, area.right() - s.width));
        s.top = std::max(area.top, std::min(l.top + (l.height - s.height) / 2, area.bottom() - s.height));
        snow->move(px(s.left), px(s.top));
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* f = qobject_cast<FloatingPanel*>(watched);
    if (!f) {
        const QEvent::Type t = event->type();
        if (watched == roomListWidget_) {
            // Its lines take another height in another font or style: cut again.
            if (t == QEvent::FontChange || t == QEvent::StyleChange || t == QEvent::Polish) roomNamesChanged();
            return QMainWindow::eventFilter(watched, event);
        }
        // A control made later inside a part of the left column is watched as well: its showing
        // (an option of the wall display panel that a mode brings) changes what is kept clear.
        if (t == QEvent::ChildAdded) {
            if (QObject* c = static_cast<QChildEvent*>(event)->child(); c && c->isWidgetType()) {
                c->installEventFilter(this);
                for (QObject* d : c->findChildren<QObject*>())
                    if (d->isWidgetType()) d->installEventFilter(this);
            }
            return QMainWindow::eventFilter(watched, event);
        }
        const bool part = watched->isWidgetType() && watched->parent() == centralWidget();
        if (watched->isWidgetType() && !closing_ &&
            (t == QEvent::Show || (part && (t == QEvent::Move || t == QEvent::Resize))))
            placeShownPanels();
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Show && !closing_) {
        // The panel shown last stacks above the other floating panels; what stacks above them all
        // (the snow sub-panel, the progress panel) stays above.
        QWidget* client = f->parentWidget();
        const QObjectList before = client->children();
        const qsizetype at = before.indexOf(f);
        f->raise();
        for (qsizetype i = at + 1; i < before.size(); ++i)
            if (auto* w = qobject_cast<QWidget*>(before[i]); w && !qobject_cast<FloatingPanel*>(w)) w->raise();
        placeShownPanels();
    } else if (event->type() == QEvent::Hide) {
        dropped_.erase(f->index());
    }
    return QMainWindow::eventFilter(watched, event);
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
    in.NyuryokuMode = s_.p.display.NyuryokuMode;
    in.HyojiScale = view_.HyojiScale;
    in.IdoRyoX = view_.IdoRyoX;
    in.IdoRyoY = view_.IdoRyoY;
    // The survey tab's state that the layout follows: the damper panel under the wall table and
    // the sizes of the panels it places.
    geo_.Check1_1 = s_.p.survey.Check1[1] == 1;
    if (survey_) {
        const SurveySession& ss = survey_->session();
        for (auto [name, box] : {std::pair{"Picture2(3)", &geo_.Picture2_3}, std::pair{"Picture2(6)", &geo_.Picture2_6},
                                 std::pair{"Picture2(20)", &geo_.Picture2_20}, std::pair{"Picture2(11)", &geo_.Picture2_11},
                                 std::pair{"Picture2(12)", &geo_.Picture2_12}, std::pair{"Picture2(17)", &geo_.Picture2_17}}) {
            box->width = ss.panelWidth(name);
            box->height = ss.panelHeight(name);
        }
    }
    // The window keeps the size at which every readout and panel is reachable.
    {
        // The strip's readouts, those shown only with results included.
        double stripContent = geo_.Picture1.width;
        if (QWidget* strip = findWidget("Picture1")) {
            int right = 0;
            for (QWidget* c : strip->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                right = std::max(right, c->geometry().right() + 1);
            if (right > 0) stripContent = (right + 2 * 2) * kTwipsPerPixel;
        }
        const double bars = (menuBar()->sizeHint().height() + statusBar()->sizeHint().height()) * kTwipsPerPixel;
        const WindowSize least = minimumWindowSize(geo_, stripContent, bars);
        const QSize m(px(least.width), px(least.height));
        if (minimumSize() != m) setMinimumSize(m);
    }
    const LayoutResult r = MainCadResize(in, geo_, mem_);
    if (!r.ran) return;
    if (s_.p.display.HyojiMode == 0) editor_->resize();
    // The precise method shows the ground page's foundation table alone, at its top, unscrolled.
    if (s_.p.SindanHohoNO != 1) {
        geo_.ground.bar.visible = false;
        geo_.ground.bar.value = 0;
        geo_.ground.content.top = -100;
    }
    if (r.newWidth != 0 || r.newHeight != 0) {
        // The pass has laid out the new size already.
        ownResize_ = QSize(r.newWidth != 0 ? px(r.newWidth) : width(), r.newHeight != 0 ? px(r.newHeight) : height());
        resize(ownResize_);
    }
    applyGeometry();
    BordScaleSettei(view_, board_->width() * kTwipsPerPixel, board_->height() * kTwipsPerPixel);
    if (r.redrawPlan) redrawBoard();
    if (r.frameView && joints_) joints_->layoutRedraw();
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
        // While a secondary window is open, activating the main window brings that one back;
        // otherwise the plan is laid out and redrawn, once the activation has been handled.
        if (QWidget* w = secondary_->frontWindow()) {
            w->raise();
            w->activateWindow();
        } else if (started_ && !closing_ && !locked()) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (closing_ || locked()) return;
                    BoardEnv env = boardEnv();
                    MainCadActivate(env, secondary_->isOpen(SecondaryWindow::SetugoKekka),
                                    joints_ ? joints_->jotai().SetugoKekkaMode : 0);
                    syncBoardPanels();
                },
                Qt::QueuedConnection);
        }
    }
}

void MainWindow::setMenuEnabled(const char* name, bool enabled) { setControlEnabled(name, enabled); }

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
        // The overview offers printing and saving; a frame view leaves them as the view before it
        // had them (from the plan, 印　刷 stays off).
        if (mode == 4)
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
    setMenuVisible("Frame1", plan);
    // The grid divisions belong to the plan's grid snap: off the plan they go; back on it the
    // editor shows them again when the snap asks for them.
    if (!plan) setMenuVisible("Frame19", false);
    // The key of the view shown stays pressed: a frame view's own, the overview's for the pages.
    static const char* const kJiku[4] = {nullptr, "btnXjiku", "btnYjiku", "btnNjiku"};
    const bool frameView = mode >= 1 && mode <= 3;
    setKeyPressed("btnGaiyo", !plan && !frameView);
    if (frameView) {
        setKeyPressed(kJiku[mode], true);
        // The frame board's status: a wall panel clicked changes its brace.
        const char* const texts[3] = {"位置を指示", "壁仕様変更", ""};
        for (int i = 0; i < 3; ++i)
            if (QLabel* l = statusPanels_.value(i)) l->setText(QString::fromUtf8(texts[i]));
        statusBar()->show();
    }
    setKeyPressed("btn1F", plan && s_.p.display.HyojiKai == 1);
    layoutStep();
    applyGeometry();
}

void MainWindow::showNewProjectControls() {
    MainCadGeometry& g = geo_;
    g.List5.visible = g.Picture3_0.visible = g.Frame10_0.visible = g.Frame10_1.visible = false;
    g.Picture2_7.visible = false;
    g.Picture2_15.visible = g.Picture2_16.visible = false;
    g.Check1_1 = true;
    for (const char* m : {"Frame17", "Frame19"}) setMenuVisible(m, false);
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

namespace {

const char* const kLockedMenus[] = {"m_file", "m_yomikomi", "m_hensyu", "m_hyoji", "m_hyoji2", "m_kankyo", "m_help"};

std::vector<std::string> lockedPanels(const LockOptions& o) {
    return o.panels.value_or(std::vector<std::string>{"Frame1", "Frame2", "Frame3", "main_bord"});
}

}  // namespace

bool MainWindow::enabledFor(const std::string& name, bool wanted) {
    locks_.want(name, wanted);
    return shownEnabled(name);
}

bool MainWindow::shownEnabled(const std::string& name) const {
    bool on = locks_.shownOwn(name);
    // The read history is offered only while it holds entries.
    if (name == "m_yomikomi") on = on && s_.rireki.menuEnabled();
    return on;
}

void MainWindow::showEnabled(const std::string& name) {
    const bool on = shownEnabled(name);
    if (name == "Toolbar1") {
        if (toolbar_) toolbar_->setEnabled(on);
        // Its keys' rows are clicked only while it is.
        if (Control* row = menuTable_.find(name)) row->enabled = on;
    } else if (name == "SSTab1") {
        if (tab_) tab_->setEnabled(on);
    } else if (name == "main_cad:menus") {
        menuBar()->setEnabled(on);
        if (Control* row = menuTable_.find(name)) row->enabled = on;
        // A menu of the bar follows the bar's enabling with its own item, whatever its state says
        // (Qt writes every menu's item, submenus too): the rows are shown again.
        if (on) {
            for (const char* m : kLockedMenus) showEnabled(m);
            if (actionBinder_) actionBinder_->refresh();
        }
    } else if (name == "main_cad:client") {
        if (centralWidget()) centralWidget()->setEnabled(on);
        if (Control* row = menuTable_.find(name)) row->enabled = on;
    } else if (Control* row = menuTable_.find(name); row && !row->external) {
        // A row of the menu table (every menu, item, toolbar key and panel on the toolbar): what
        // it shows is data, never on for a command this build lacks; the binder shows it.
        const MenuTeigi* r = mainMenuRow(name);
        const bool shown = on && (!r || r->built);
        // The mirror writes every row after every key: an action is written only when its row
        // changes (what Qt changes behind a row is written back to it, or refreshed whole).
        if (row->enabled == shown) return;
        row->enabled = shown;
        if (actionBinder_) actionBinder_->refresh(name);
    } else if (QWidget* x = widgets_.value(QString::fromStdString(name))) {
        x->setEnabled(on);
    } else if (QWidget* y = findWidget(name.c_str())) {
        y->setEnabled(on);
    }
}

MainWindow::Shown MainWindow::shown(const std::string& name) {
    Shown c;
    c.name = name;
    c.lock = &locks_.entry(name);
    Control* row = menuTable_.find(name);
    static constexpr std::string_view kOwnRules[] = {"Toolbar1", "SSTab1", "main_cad:menus", "main_cad:client",
                                                     "m_yomikomi"};
    if (!row || row->external || std::find(std::begin(kOwnRules), std::end(kOwnRules), name) != std::end(kOwnRules))
        return c;
    c.row = row;
    const MenuTeigi* r = mainMenuRow(name);
    c.built = !r || r->built;
    c.byName = false;
    return c;
}

bool MainWindow::enabledFor(const Shown& c, bool wanted) {
    // The entry found once stands for the name: a widget's state is written and read there
    // without looking the name up three times on every mirror.
    c.lock->wanted = wanted;
    bool on = c.lock->shownOwn();
    if (c.byName && c.name == "m_yomikomi") on = on && s_.rireki.menuEnabled();
    return on;
}

void MainWindow::showEnabled(const Shown& c) {
    if (c.byName) return showEnabled(c.name);
    // As a row of the menu table above.
    const bool shown = c.lock->shownOwn() && c.built;
    if (c.row->enabled == shown) return;
    c.row->enabled = shown;
    if (actionBinder_) actionBinder_->refresh(c.name);
}

void MainWindow::setMenuVisible(const Shown& c, bool visible) {
    if (c.byName) return setMenuVisible(c.name, visible);
    if (c.row->visible == visible) return;
    c.row->visible = visible;
    if (actionBinder_) actionBinder_->refresh(c.row->name);
}

void MainWindow::setMenuChecked(const Shown& c, bool checked) {
    if (c.byName) return setMenuChecked(c.name, checked);
    if (c.row->style != 1 || c.row->value == (checked ? 1 : 0)) return;
    c.row->value = checked ? 1 : 0;
    if (actionBinder_) actionBinder_->refresh(c.row->name);
}

void MainWindow::setMenuCaption(const Shown& c, const std::string& caption) {
    if (c.byName) return setMenuCaption(c.name, caption);
    if (c.row->text == "-" || c.row->text == caption) return;
    c.row->text = caption;
    if (actionBinder_) actionBinder_->refresh(c.row->name);
}

void MainWindow::setKeyPressed(std::string_view key, bool on) { setMenuChecked(key, on); }

void MainWindow::setMenuChecked(std::string_view name, bool checked) {
    Control* row = menuTable_.find(name);
    if (!row || row->style != 1 || row->value == (checked ? 1 : 0)) return;
    row->value = checked ? 1 : 0;
    // A key's group releases the key pressed before, and that key's row follows.
    if (actionBinder_) actionBinder_->refresh(row->name);
}

void MainWindow::setMenuVisible(std::string_view name, bool visible) {
    Control* row = menuTable_.find(name);
    if (!row || row->external || row->visible == visible) return;
    row->visible = visible;
    if (actionBinder_) actionBinder_->refresh(row->name);
}

void MainWindow::setMenuCaption(std::string_view name, const std::string& caption) {
    Control* row = menuTable_.find(name);
    if (!row || row->external || row->text == "-" || row->text == caption) return;
    row->text = caption;
    if (actionBinder_) actionBinder_->refresh(row->name);
}

void MainWindow::setControlEnabled(const std::string& name, bool enabled) {
    locks_.want(name, enabled);
    showEnabled(name);
}

void MainWindow::holdControl(const std::string& name) {
    locks_.hold(name);
    showEnabled(name);
}

// The lock's part of the controls it holds; the state each returns to is the state's, which the
// close rules below write first.
void MainWindow::lockMainWindow(const LockOptions& o) {
    ++lockCount_;
    if (o.wholeWindow) {
        holdControl("main_cad:menus");
        holdControl("main_cad:client");
        return;
    }
    if (o.hideStatusBar) statusBar()->hide();
    for (const char* m : kLockedMenus) holdControl(m);
    if (!o.keepPrintMenu) holdControl("m_insatu");
    for (const std::string& w : lockedPanels(o)) holdControl(w);
    holdControl("Toolbar1");
    if (o.surveyTab) holdControl("SSTab1");
}

void MainWindow::unlockMainWindow(const LockOptions& o) {
    if (lockCount_ > 0) --lockCount_;
    if (o.wholeWindow) {
        for (const char* part : {"main_cad:menus", "main_cad:client"})
            if (locks_.release(part)) showEnabled(part);
        return;
    }
    if (o.surveyTab && locks_.release("SSTab1")) showEnabled("SSTab1");
    const int16_t mode = s_.p.display.HyojiMode;
    // The menus, palettes and toolbar return to the state's own: what another action holds off
    // (the two-point move waiting for its points) stays off however the window closed.
    for (const char* m : kLockedMenus)
        if (locks_.release(m)) showEnabled(m);
    const bool printFree = o.keepPrintMenu ? !locks_.held("m_insatu") : locks_.release("m_insatu");
    if (printFree && (o.printMenuBack || (mode == 4 && !o.keepPrintMenu && !o.printMenuStaysOff)))
        locks_.want("m_insatu", true);
    if (printFree) showEnabled("m_insatu");
    for (const std::string& w : lockedPanels(o))
        if (locks_.release(w)) showEnabled(w);
    if (locks_.release("Toolbar1")) showEnabled("Toolbar1");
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
    // Another lock of the window's controls keeps them; a lock of the whole window (an explanation
    // window opened over the dialog) does not.
    if (locks_.held("Toolbar1")) return;
    fileDialogClosed();
}

void MainWindow::fileDialogClosed() {
    if (s_.p.display.HyojiMode == 0) {
        setMenuEnabled("btnSaihyoji", true);
        statusBar()->show();
        // The palette chooses the select tool (the X axis tool in axis input) as its own click
        // would: no tool stays chosen whose panel the closing hides.
        editor_->chooseTool(s_.p.display.NyuryokuMode == 2 ? 21 : 6);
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
    return std::nullopt;
}

bool MainWindow::saveInFileDialog(bool wallstat, std::shared_ptr<const WallstatRecords> held) {
    // A chooser given by the set-up (tests drive the save loop with it) stands in for the dialog.
    if (setup_.chooseSaveFile) return false;
    wallstatHeld_ = std::move(held);
    // The dialog takes the lock over: it locks the window while open and unlocks as it closes,
    // with the closing steps.
    LockOptions o;
    o.keepPrintMenu = true;
    unlockMainWindow(o);
    openFileDialog(wallstat ? FileSosaMode::Wallstat : FileSosaMode::SaveAs);
    return true;
}

void MainWindow::standardView() {
    BoardEnv env = boardEnv();
    HyojunHyoji(env);
}

void MainWindow::projectReplaced() {
    // A new or newly read project starts in the standard view at its first redraw; its axis lines
    // so far are the ones the one-step undo of the axis mode keeps.
    view_.ZoomSyokiZumi = false;
    s_.p.TorisinSuMae = s_.p.TorisinSu;
    editor_->projectReplaced();
    showNewProjectControls();
    readHistoryChanged();
    if (survey_) survey_->projectReplaced();
    layoutStep();
}

void MainWindow::pagesApplied() {
    if (survey_) survey_->refresh();
}

bool MainWindow::kinyuChu() const { return ControlBinder::entryOpen(); }

void MainWindow::readHistoryChanged() {
    showEnabled("m_yomikomi");
}

// After an underlay import or the store read: the underlay alone on the board, its commands
// enabled, the storey overlay offered on a building of more than one storey.
void MainWindow::backDataShown() {
    BackDataHyojiKirikae(s_.p);
    if (hyojiMenu_) hyojiMenu_->sync();
    for (const char* m : {"m_file_save_Back", "m_file_sakujo_Back", "m_hensyu_BackDATAIDO"}) setMenuEnabled(m, true);
    if (s_.p.KaisuNO > 0) setMenuVisible("Frame17", true);
    if (hooks_.keisan.HeimenSaihyoji) hooks_.keisan.HeimenSaihyoji(s_.p);
}

}  // namespace kenmora::ui

