/*
 * Shows the frame views, display modes 1 to 3: a drawing board with its buttons, a scrolled table
 * under it, and a legend in modes 1 and 2. build() has to run before a view is opened or redrawn,
 * because env() hands the boards it creates to the core functions. openFrame() switches the main
 * window over, and later redraws go through layoutRedraw() or redrawWithN(), which do nothing
 * unless fv_ holds a line for the current mode. Drawing steps usually end in placeTable(), which
 * turns table size and scroll offsets into window geometry. The openers at the end share setugo_,
 * so one joint window exists at a time.
 */
#include "ui/joints/joint_views.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>

#include <cmath>

#include "board/board_commands.h"
#include "board/nyuryoku_chk.h"
#include "joints/kanamono_suryo.h"
#include "joints/kata_sujikai_hanrei.h"
#include "ui/app/control_binder.h"
#include "model/display_state.h"
#include "ui/app/app_state.h"
#include "ui/app/layout.h"
#include "ui/board/plan_board.h"
#include "ui/app/secondary_windows.h"
#include "ui/app/table_window.h"
#include "ui/joints/joint_windows.h"

namespace kenmora::ui {
namespace {

// Control sizes in twips, the unit of the layout geometry; px() converts them where a widget is
// resized or moved.
constexpr double kBotanHaba = 375, kBotanTaka = 375, kCheckHaba = 900;

// Rounds to the nearest pixel instead of truncating, so a size that is not a whole number of
// pixels is off by half a pixel at most.
int px(double twips) { return int(std::lround(twips / kTwipsPerPixel)); }

// The main window's progress panel during the joint window's run; the pump lets paint events
// through and no input.
class PanelProgress final : public SetugoProgress {
public:
    explicit PanelProgress(JointViewsHost& w) : w_(w) {}
    // The panel takes value and text together, so each setter stores its own half and resends the
    // other. Fractions are cut off: 37.9 shows as 37.
    void bar(double v) override {
        value_ = int(v);
        w_.progressPanel(value_, text_, true);
    }
    void label(const std::string& t) override {
        text_ = t;
        w_.progressPanel(value_, text_, true);
    }
    // Input left out here is not discarded: Qt keeps it queued until events are next processed
    // without this flag, so clicks made during the run take effect after it.
    void pump() override { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

private:
    JointViewsHost& w_;
    int value_ = 0;
    std::string text_;
};

}  // namespace

JointViews::JointViews(JointViewsHost& w) : w_(w) {}
JointViews::~JointViews() = default;

// Requires build() to have run: boards_ is null until then and is dereferenced here. Callers make
// a fresh environment for each operation instead of keeping one.
FrameEnv JointViews::env() { return FrameEnv{w_.state().p, w_.state().settei, w_.messages(), w_.view(), fv_, *boards_}; }

void JointViews::build(ImageBoard* subBord, ImageBoard* table, QWidget* /*frame10: its button is the survey table's*/) {
    sub_ = subBord;
    table_ = table;
    boards_ = std::make_unique<FrameBoards>(sub_, table_);
    // The same test decides in openFrame() whether the table's frame is visible; the two must
    // agree.
    boards_->tableShown = [this] { return w_.state().p.KaisuNO != 2; };
    // The buttons are children of the drawing board, which deletes them. The index is what step()
    // hands on to JikugumiIdo, so 40 and 41 must stay matched with the two arrows.
    auto button = [&](const char* name, const char* text, int index) {
        auto* b = new QToolButton(sub_);
        b->setObjectName(QString::fromUtf8(name));
        b->setText(QString::fromUtf8(text));
        b->resize(px(kBotanHaba), px(kBotanTaka));
        connect(b, &QToolButton::clicked, this, [this, index] { step(index); });
        return b;
    };
    prev_ = button("Command6(40)", "◀", 40);
    next_ = button("Command6(41)", "▶", 41);
    check_ = new QCheckBox(QStringLiteral("接合部"), sub_);
    check_->setObjectName(QStringLiteral("Check接合"));
    check_->setToolTip(QStringLiteral("接合部仕様で表示"));
    check_->setAutoFillBackground(true);
    check_->resize(px(kCheckHaba), px(kBotanTaka));
    // Connected to clicked, not toggled: clicked fires for the user's action and not for
    // setChecked(), so syncSwitch() can set the box without starting another redraw.
    connect(check_, &QCheckBox::clicked, this, [this](bool on) { setugoClicked(on); });
    panel_ = new QCheckBox(QStringLiteral("ｻﾌﾞﾊﾟﾈﾙ"), sub_);
    panel_->setObjectName(QStringLiteral("Checkパネル"));
    panel_->setAutoFillBackground(true);
    // The caption whole: at least the width of 接合部.
    panel_->resize(std::max(px(kCheckHaba), panel_->sizeHint().width()), px(kBotanTaka));
    panel_->hide();
    connect(panel_, &QCheckBox::clicked, this, [this](bool on) { panelClicked(on); });
    connect(sub_, &ImageBoard::released, this, [this](int b, QPointF at) { release(b, at); });
    connect(sub_, &ImageBoard::keyDown, this, [this](int code) { key(code); });
    for (const char* name : {"HScroll1", "VScroll1"}) {
        auto* bar = qobject_cast<QScrollBar*>(w_.widget(QString::fromUtf8(name)));
        // A scroll bar the host does not have is skipped; the table then keeps its current offset
        // on that axis.
        if (!bar) continue;
        const bool h = name[0] == 'H';
        // Stores the offset for this bar's axis and moves the table without redrawing it.
        // placeTable() blocks the bars' signals while it applies the geometry, so this handler
        // does not re-enter itself.
        connect(bar, &QScrollBar::valueChanged, this, [this, h](int v) {
            (h ? fv_.tableScrollX : fv_.tableScrollY) = v;
            placeTable();
        });
    }
    // The strip between the two boards belongs to their parent, so dragging it is handled by a
    // filter there. Mouse tracking delivers moves with no button down, which the cursor change
    // over the strip needs.
    client_ = sub_->parentWidget();
    if (client_) {
        client_->setMouseTracking(true);
        client_->installEventFilter(this);
    }
}

// Returns false, with the view unchanged, when a mode other than 1 is asked for while
// SetugoKeisanUMU is not 1, when there is no drawing data, or when no starting line is found. A
// window in mode 100 is closed even then, since that comes first.
bool JointViews::openFrame(int mode) {
    Project& p = w_.state().p;
    closeSuiheiKomen();
    if (p.SetugoKeisanUMU != 1 && mode != 1) return false;
    if (p.ZumenDataSu == 0) return false;
    FrameEnv e = env();
    if (!jikugumiSyokiLine(p, mode)) {
        JikugumiHiraku(e, mode);  // its message; nothing opens
        return false;
    }
    JikugumiSujikaiChk(p, e.msg, mode);
    const bool joint = p.SetugoKeisanUMU == 1;
    prev_->setVisible(joint);
    next_->setVisible(joint);
    check_->setVisible(joint);
    // The X view alone shows or hides the sub-panel's box; the others leave it as it was.
    if (mode == 1) panel_->setVisible(joint);
    w_.setView(int16_t(mode));
    MainCadGeometry& g = w_.layoutGeometry();
    g.SSTab1.visible = false;
    g.main_bord.visible = g.Picture1.visible = false;
    g.Sub_bord.visible = true;
    g.ShigutiMainBord.visible = p.KaisuNO != 2;
    g.Frame10_0.visible = joint && p.KaisuNO != 2;
    w_.subPanelShown(false);
    for (const char* m : {"btnSaihyoji", "btnHyojun", "btnKakudai", "btnSyukusyo", "btnIDO3", "btnIDO4", "btnXjiku",
                          "btnYjiku", "btnNjiku"})
        w_.setMenuEnabled(m, true);
    // With 0 here, the guards in layoutRedraw() and redrawWithN() return early, so a redraw set
    // off by the layout step cannot use the line of the previous view.
    fv_.line.HyojiMode = 0;  // nothing to draw until the view has its line
    w_.layoutStep();
    syncSwitch();
    JikugumiHiraku(e, mode);
    // Must be set before layoutRedraw(), which draws only if this mode equals the one in fv_.line.
    p.display.HyojiMode = int16_t(mode);
    layoutRedraw();
    if (mode != 3) showLegend(true);
    w_.applyGeometry();
    sub_->setFocus();
    DesumiHasiraChk(p, e.msg);
    return true;
}

// With layout true the legend table is laid out anew, sized, and the sub-panel state is taken from
// the menu; with false only the counts are renewed, as after a click on the board. Without the
// legend's panel widget nothing happens, including the sub-panel part.
void JointViews::showLegend(bool layout) {
    QWidget* panel = w_.widget(QStringLiteral("Picture2(15)"));
    if (!panel) return;
    if (layout) JikugumiKataSujikaiHanrei(legend_);
    kataSujikaiHanreiSu(legend_, w_.state().p);
    // The binder is made on the first call and kept, so legend_ must stay the same object; later
    // calls only refresh the widgets from it.
    if (!legendBinder_) {
        legendBinder_ = std::make_unique<ControlBinder>(legend_, panel);
        legendBinder_->build();
        panel->setAutoFillBackground(true);
        QPalette pal = panel->palette();
        pal.setColor(QPalette::Window, QColor(0, 128, 128));
        panel->setPalette(pal);
    }
    legendBinder_->refresh();
    if (!layout) return;
    MainCadGeometry& g = w_.layoutGeometry();
    g.Picture2_15.width = kHanreiHaba;
    g.Picture2_15.height = kHanreiTaka;
    // The saved menu tick is the input here; showCheckPanel() writes the resulting state back to
    // the same display field.
    subPanel_.menuChecked = w_.state().p.display.m_hyoji_SubPanel;
    checkPanelJikugumi(subPanel_, subPanel_.menuChecked);
    showCheckPanel();
    w_.layoutStep();
}

// Carries subPanel_ to everything that mirrors it: the box and its colour, the saved display
// state, the menu tick and the panel itself. Change subPanel_ first, then call this.
void JointViews::showCheckPanel() {
    {
        QSignalBlocker block(panel_);
        panel_->setChecked(subPanel_.check == 1);
    }
    QPalette pal = panel_->palette();
    // The colour has red in its lowest byte: 0x808000 gives red 0, green 128, blue 128. Any role
    // other than Rgb takes the application's button colour.
    const LabelColor& c = subPanel_.checkBack;
    pal.setColor(panel_->backgroundRole(),
                 c.role == LabelColor::Role::Rgb
                     ? QColor(int(c.rgb & 0xff), int((c.rgb >> 8) & 0xff), int((c.rgb >> 16) & 0xff))
                     : QApplication::palette().color(QPalette::Button));
    panel_->setPalette(pal);
    Project& p = w_.state().p;
    p.display.m_hyoji_SubPanel = subPanel_.menuChecked;
    w_.setMenuChecked("m_hyoji_SubPanel", subPanel_.menuChecked);
    w_.subPanelShown(subPanel_.shown);
}

void JointViews::panelClicked(bool on) {
    // The new check value has to be stored before checkPanelClick(), which gets nothing but
    // subPanel_ to work from.
    subPanel_.check = on ? 1 : 0;
    checkPanelClick(subPanel_);
    showCheckPanel();
    w_.applyGeometry();
}

// Positions depend on the drawing board's current width, so this has to run again whenever that
// board is resized.
void JointViews::placeControls() {
    const JikugumiControlIti c = jikugumiControlIti(sub_->width() * kTwipsPerPixel, kBotanHaba, kBotanTaka, kCheckHaba);
    prev_->move(px(c.Command6_40Left), px(c.top));
    next_->move(px(c.Command6_41Left), px(c.top));
    check_->move(px(c.CheckSetugoLeft), px(c.top));
    panel_->move(px(c.CheckPanelLeft), px(c.top));
}

// Scrolls by moving the inner board to minus the offset inside its frame. With a frame 6000 wide
// and a table 9000 wide, the bar runs to 3000, and an offset of 1000 puts the board's left edge at
// -1000. If the frame is wider than the table, the bar is hidden and the board sits at 0; at equal
// widths the bar stays, with a maximum of 0. The vertical axis works the same way.
void JointViews::placeTable() {
    MainCadGeometry& g = w_.layoutGeometry();
    const double cw = g.ShigutiMainBord.width, ch = g.ShigutiMainBord.height;
    const NchiHyoSize z = fv_.hyoSize;
    g.ShigutiSubBord = {-double(fv_.tableScrollX), -double(fv_.tableScrollY), z.width, z.height, true};
    g.VScroll1.top = 0;
    g.VScroll1.height = ch - 50;
    if (cw > z.width) {
        g.HScroll1.visible = false;
        g.HScroll1.value = 0;
        g.ShigutiSubBord.left = 0;
    } else {
        g.HScroll1.visible = true;
        g.HScroll1.max = std::round(z.width - cw);
        g.HScroll1.value = fv_.tableScrollX;
    }
    if (ch > z.height) {
        g.VScroll1.visible = false;
        g.VScroll1.value = 0;
        g.ShigutiSubBord.top = 0;
    } else {
        g.VScroll1.visible = true;
        g.VScroll1.max = std::round(z.height - ch);
        g.VScroll1.value = fv_.tableScrollY;
    }
    // Applying the geometry can change the bars' values; with their signals on, that would call
    // the valueChanged handler and re-enter this method. The bars still repaint, since that does
    // not go through signals.
    for (const char* name : {"HScroll1", "VScroll1"})
        if (QWidget* b = w_.widget(QString::fromUtf8(name))) b->blockSignals(true);
    w_.applyGeometry();
    for (const char* name : {"HScroll1", "VScroll1"})
        if (QWidget* b = w_.widget(QString::fromUtf8(name))) b->blockSignals(false);
}

void JointViews::layoutRedraw() {
    const int mode = w_.state().p.display.HyojiMode;
    // Outside modes 1 to 3, or while fv_.line belongs to another mode, there is no frame to draw.
    if (mode < 1 || mode > 3 || fv_.line.HyojiMode != mode) return;
    placeControls();
    FrameEnv e = env();
    JikugumiSaihyoji(e);
    // Last, so that it works with the table size fv_ holds after the drawing.
    placeTable();
}

// Redraws through JikugumiNchiSaihyoji under the same guard as layoutRedraw(), but leaves the
// buttons where they are, as the board's width has not changed.
void JointViews::redrawWithN() {
    const int mode = w_.state().p.display.HyojiMode;
    if (mode < 1 || mode > 3 || fv_.line.HyojiMode != mode) return;
    FrameEnv e = env();
    JikugumiNchiSaihyoji(e);
    placeTable();
}

void JointViews::step(int index) {
    // Override cursors stack in Qt, so each one set needs exactly one restore; an early return
    // added between the two would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FrameEnv e = env();
    JikugumiIdo(e, index);
    placeTable();
    QApplication::restoreOverrideCursor();
}

void JointViews::key(int code) {
    FrameEnv e = env();
    const JikugumiKey done = JikugumiKeyDown(e, code);
    // The key ended an input on the plan board: its state goes back to 0 and the whole overlay is
    // emptied, so no mark of that input stays behind.
    if (done == JikugumiKey::CancelPlanInput) {
        w_.hensyu().NyuryokuJotai = 0;
        w_.board().setOverlay({});
    } else if (done == JikugumiKey::Redrawn) {
        // The title and names moved with the drawing: the panels make way for them again.
        w_.applyGeometry();
    }
}

// The button is ignored. The pixel is converted to a board point with the drawn region and scale
// before the core sees it. A click the core turns down beeps, but the table, legend counts and
// switch are still brought up to date.
void JointViews::release(int, QPointF pixel) {
    const QPointF at = frameBoardPoint(fv_.region, w_.view().HyojiScale, pixel);
    FrameEnv e = env();
    if (!JikugumiMouseUp(e, at.x(), at.y())) QApplication::beep();
    placeTable();
    if (fv_.line.HyojiMode == 1 || fv_.line.HyojiMode == 2) showLegend(false);
    syncSwitch();
}

// Makes the box, its colour and the menu ticks follow the project's flags. Call it after any
// change to SetugoSiyoHyojiChu, since nothing here watches the flag.
void JointViews::syncSwitch() {
    Project& p = w_.state().p;
    const bool on = p.SetugoSiyoHyojiChu;
    {
        QSignalBlocker block(check_);
        check_->setChecked(on);
    }
    QPalette pal = check_->palette();
    pal.setColor(check_->backgroundRole(), on ? QColor(192, 255, 255) : QApplication::palette().color(QPalette::Button));
    check_->setPalette(pal);
    const DisplayState& d = p.display;
    auto tick = [&](const char* name, bool v) { w_.setMenuChecked(name, v); };
    tick("m_hyoji_kanamonoSetugo", on);
    tick("m_hyoji_kanamono", d.m_hyoji_kanamono);
    tick("m_hyoji_kanamono1", d.m_hyoji_kanamono1);
    tick("m_hyoji_kanamono3", d.m_hyoji_kanamono3);
    // These items are usable only while there are results to show; without them they are greyed
    // but keep their ticks.
    for (const char* m : {"m_hyoji_kanamono", "m_hyoji_kanamono1", "m_hyoji_kanamono3", "m_hyoji_kanamonoKAZU",
                          "m_hyoji_kanamonoSetugo"})
        w_.setMenuEnabled(m, p.KanamonoKekkaAri);
}

// The flag changes first, because the switch, the open joint window and the redraw all follow it.
// The window's own table is set as well, so its box agrees with the one on the board.
void JointViews::setugoClicked(bool on) {
    Project& p = w_.state().p;
    SetugoSiyoHyojiSettei(p, on);
    syncSwitch();
    if (SetugoKekkaWindow* s = setugo_) {
        s->session().t.assignValue("Check接合", on ? 1 : 0);
        s->binder().refresh();
    }
    redrawWithN();
}

SetugoKekkaWindow* JointViews::openSetugoKekka() {
    Project& p = w_.state().p;
    // Null means that nothing was opened: either a joint window is already there or the check
    // refused.
    if (setugo_) return nullptr;
    if (!SetugoKekkaKaikuChk(p, w_.messages())) return nullptr;
    PanelProgress progress(w_);
    w_.progressPanel(0, "座標計算", true);
    // Lets the panel paint before the long load starts; otherwise it could stay blank until the
    // first pump.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    auto* win = new SetugoKekkaWindow(p, w_.state().settei, w_.messages(), jotai_, &w_.mainWidget());
    setugo_ = win;
    // progress lives on this function's stack, so the session may hold it only during load(); it
    // is set back to null before the function returns.
    win->session().progress = &progress;
    win->session().setugoSiyoChanged = [this] {
        syncSwitch();
        redrawWithN();
    };
    const QRect mg = w_.mainWidget().frameGeometry();
    MadoIti main{mg.left() * kTwipsPerPixel, mg.top() * kTwipsPerPixel, mg.width() * kTwipsPerPixel,
                 mg.height() * kTwipsPerPixel, 0};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    win->load(main);
    QApplication::restoreOverrideCursor();
    win->session().progress = nullptr;
    w_.progressPanel(100, "", false);
    // Closing the results leaves the frame views: view 0 is set and the plan is shown again for
    // the HyojiKai in the display state at that moment, not the one from when the window opened.
    win->closed = [this] {
        Project& q = w_.state().p;
        BoardEnv env = w_.boardEnv();
        w_.setView(0);
        KaiButtonClick(env, q.display.HyojiKai);
        syncSwitch();
        w_.syncBoardPanels();
    };
    LockOptions o;
    o.printMenuStaysOff = true;
    // The results page leaves the palettes and the board usable.
    o.panels = std::vector<std::string>{"Frame10(0)"};
    w_.secondaryWindows().open(SecondaryWindow::SetugoKekka, win, o);
    return win;
}

// A copy of the two boards' vertical layout and the upper board's horizontal extent, in twips. As
// a copy it can serve as the fixed starting point of a drag.
KyokaiBox JointViews::kyokaiBox() const {
    const MainCadGeometry& g = w_.layoutGeometry();
    return KyokaiBox{g.Sub_bord.top, g.Sub_bord.height, g.Sub_bord.left, g.Sub_bord.width, g.ShigutiMainBord.top,
                     g.ShigutiMainBord.height};
}

// Handles dragging the strip between the boards, in modes 1 to 3 only. It never consumes an event:
// each path ends in the base filter, so the parent still gets its mouse events.
bool JointViews::eventFilter(QObject* watched, QEvent* event) {
    const int mode = w_.state().p.display.HyojiMode;
    if (watched != client_ || mode < 1 || mode > 3) return QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    auto* m = static_cast<QMouseEvent*>(event);
    const double x = m->position().x() * kTwipsPerPixel, y = m->position().y() * kTwipsPerPixel;
    if (type == QEvent::MouseButtonPress) {
        // The layout is kept as it was at the press, and each move is worked out from it and the
        // current y. Starting from the already moved layout would add up the earlier steps.
        atPress_ = kyokaiBox();
        const bool gap = m->button() == Qt::LeftButton && JikugumiKyokaiDown(fv_, atPress_, x, y);
        client_->setCursor(gap ? Qt::SizeVerCursor : Qt::ArrowCursor);
    } else if (type == QEvent::MouseMove) {
        // Needs both the drag flag and the left button still down; any other move is treated as
        // hovering.
        if (fv_.KyokaiIdoChu && (m->buttons() & Qt::LeftButton)) {
            if (auto b = JikugumiKyokaiMove(fv_, atPress_, y, w_.mainWidget().height() * kTwipsPerPixel)) {
                MainCadGeometry& g = w_.layoutGeometry();
                g.Sub_bord.height = b->subHeight;
                g.ShigutiMainBord.top = b->tableTop;
                g.ShigutiMainBord.height = b->tableHeight;
                placeTable();  // the boards' sizes only; the frame is drawn at the release
            }
        } else {
            // Hovering tests the current layout, not atPress_, which may date from before the last
            // drag.
            client_->setCursor(kyokaiNaka(kyokaiBox(), x, y) ? Qt::SizeVerCursor : Qt::ArrowCursor);
        }
    } else {
        client_->setCursor(Qt::ArrowCursor);
        // The release of any button comes here; the core is told whether it was the left one. The
        // controls are placed first, then the core finishes the drag, and the table is fitted to
        // the result.
        placeControls();
        FrameEnv e = env();
        JikugumiKyokaiUp(e, m->button() == Qt::LeftButton);
        placeTable();
    }
    return QObject::eventFilter(watched, event);
}

// setugo_ is set before anything is loaded, so another opener called during the load finds it
// taken and returns null.
SetugoKekkaWindow* JointViews::newSetugoKekka() {
    auto* win = new SetugoKekkaWindow(w_.state().p, w_.state().settei, w_.messages(), jotai_, &w_.mainWidget());
    setugo_ = win;
    return win;
}

namespace {

MadoIti mainIti(const QWidget& w) {
    const QRect mg = w.frameGeometry();
    return {mg.left() * kTwipsPerPixel, mg.top() * kTwipsPerPixel, mg.width() * kTwipsPerPixel,
            mg.height() * kTwipsPerPixel, 0};
}

}  // namespace

// Needs drawing data and no other joint window, else null. Compared with the results page, its
// lock also names Frame2, Frame3 and main_bord.
SetugoKekkaWindow* JointViews::openNyuryokuNaiyo() {
    Project& p = w_.state().p;
    if (setugo_ || p.ZumenDataSu == 0) return nullptr;
    SetugoKekkaWindow* win = newSetugoKekka();
    win->loadNyuryokuNaiyo(mainIti(w_.mainWidget()));
    LockOptions o;
    o.printMenuStaysOff = true;
    o.panels = std::vector<std::string>{"Frame10(0)", "Frame2", "Frame3", "main_bord"};
    w_.secondaryWindows().open(SecondaryWindow::SetugoKekka, win, o);
    return win;
}

SetugoKekkaWindow* JointViews::openTakasaHosei() {
    Project& p = w_.state().p;
    if (setugo_ || p.ZumenDataSu == 0) return nullptr;
    SetugoKekkaWindow* win = newSetugoKekka();
    win->loadTakasaHosei(mainIti(w_.mainWidget()));
    LockOptions o;
    o.printMenuStaysOff = true;
    o.panels = std::vector<std::string>{"Frame10(0)", "main_bord"};
    w_.secondaryWindows().open(SecondaryWindow::SetugoKekka, win, o);
    return win;
}

// Also refused while jotai_ says results are being shown. Unlike the other joint windows it does
// not ask for drawing data, and it opens with the lock option nothing set.
SetugoKekkaWindow* JointViews::openSuiheiKomen() {
    if (setugo_ || jotai_.SetugoKekkaHyojiChu) return nullptr;
    SetugoKekkaWindow* win = newSetugoKekka();
    win->loadSuiheiKomen(mainIti(w_.mainWidget()));
    LockOptions o;
    o.nothing = true;
    w_.secondaryWindows().open(SecondaryWindow::SetugoKekka, win, o);
    return win;
}

TableWindow* JointViews::openKanamonoSuryo() {
    Project& p = w_.state().p;
    // Needs results, and the Kankyo slot must be free because this window is opened in it.
    if (!p.KanamonoKekkaAri || w_.secondaryWindows().isOpen(SecondaryWindow::Kankyo)) return nullptr;
    auto dialog = std::make_shared<KanamonoSuryo>(p, w_.state().settei);
    dialog->load();
    auto* win = new TableWindow(dialog->t, dialog, &w_.mainWidget());
    // Captures the window as a plain pointer, so the dialog must not call this once the window is
    // gone.
    dialog->closeRequested = [win] { win->close(); };
    win->binder().refresh();
    const QRect mg = w_.mainWidget().frameGeometry();
    // Centres the window on the main one: with the main window at left 100 and 1000 wide, a window
    // 400 wide goes to 100 + 300 = 400.
    win->move(mg.left() + (mg.width() - win->width()) / 2, mg.top() + (mg.height() - win->height()) / 2);
    w_.secondaryWindows().open(SecondaryWindow::Kankyo, win);
    return win;
}

void JointViews::closeSuiheiKomen() {
    // Mode 100 alone is closed; a joint window in another mode stays open when a frame view is
    // opened.
    if (SetugoKekkaWindow* s = setugo_; s && jotai_.SetugoKekkaMode == 100) s->close();
}

// Switches the display from outside the frame views. The counts are redone here only when no joint
// window is open. The plan board is redrawn separately, because setugoClicked() redraws only an
// active frame view.
void JointViews::setugoSiyoHyoji(bool on) {
    setugoClicked(on);
    if (!setugo_) KanamonoSyukei(w_.state().p, on);
    w_.redrawBoard();
}

}  // namespace kenmora::ui
