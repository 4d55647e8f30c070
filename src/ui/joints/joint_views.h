// The main window's share of the frame view and the joint results window: the frame view's
// boards, step buttons and switch on Sub_bord, the table under it with its scroll bars, the
// toolbar's frame buttons and the joint window's opener (for Command8(42) of Frame10(0), a
// control of the survey table).
// Every decision is the core's (joints/jikugumi_view.h, joints/setugo_kekka.h); this class only
// shows it on the main window's widgets.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>

#include "app/floating_panels.h"
#include "joints/jikugumi_view.h"
#include "base/controls.h"
#include "joints/setugo_kekka.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QScrollBar;
class QWidget;

namespace kenmora {
class Messages;
struct BoardEnv;
struct BoardView;
struct HensyuJotai;
}  // namespace kenmora

namespace kenmora::ui {

struct AppState;
struct MainCadGeometry;
class SecondaryWindows;
class PlanBoard;
class ImageBoard;
class FrameBoards;
class SetugoKekkaWindow;
class TableWindow;
class ControlBinder;

// What the joint views use of the main window: its state, widgets, geometry and layout step.
class JointViewsHost {
public:
    virtual ~JointViewsHost() = default;
    // The main window as a widget: the parent of the joint windows, its frame and height.
    virtual QWidget& mainWidget() = 0;
    virtual AppState& state() = 0;
    virtual Messages& messages() = 0;
    virtual BoardView& view() = 0;
    virtual HensyuJotai& hensyu() = 0;
    virtual PlanBoard& board() = 0;
    virtual SecondaryWindows& secondaryWindows() = 0;
    virtual BoardEnv boardEnv() = 0;
    // The places of the window's controls in twips, laid out by applyGeometry.
    virtual MainCadGeometry& layoutGeometry() = 0;
    virtual void applyGeometry() = 0;
    virtual void layoutStep() = 0;
    virtual QWidget* widget(const QString& name) const = 0;
    virtual QAction* action(const QString& name) const = 0;
    virtual void setMenuEnabled(const char* name, bool enabled) = 0;
    // A Display item's tick, written to its row (the window's binder shows it).
    virtual void setMenuChecked(const char* name, bool checked) = 0;
    virtual void setView(int16_t HyojiMode) = 0;
    virtual void syncBoardPanels() = 0;
    // The sub-panel Picture2(15) shown or hidden (the board commands and the editor see it too).
    virtual void subPanelShown(bool shown) = 0;
    virtual void redrawBoard() = 0;
    virtual void progressPanel(int value, const std::string& caption, bool visible) = 0;
};

class JointViews : public QObject {
    Q_OBJECT
public:
    explicit JointViews(JointViewsHost& w);
    ~JointViews() override;

    // Builds the controls on Sub_bord, the table board and the joint button (after the client).
    void build(ImageBoard* subBord, ImageBoard* table, QWidget* frame10);

    // The toolbar's frame buttons: mode 1 X, 2 Y, 3 diagonal. False when the view did not open.
    bool openFrame(int mode);
    // The frame redraw of the window's layout step (no N-value run), with the controls placed.
    void layoutRedraw();
    // The frame redraw with the N-value run (a joint-specification switch elsewhere changed it).
    void redrawWithN();
    // Previous (40) / next (41) line.
    void step(int index);
    // A key of the frame board; a release at a pixel of it.
    void key(int code);
    void release(int button, QPointF pixel);
    // Check接合 of the frame board was clicked.
    void setugoClicked(bool on);
    // Checkパネル of the frame board was clicked.
    void panelClicked(bool on);

    // Command8(42): the joint results window on its results page.
    SetugoKekkaWindow* openSetugoKekka();
    // 表　示 > 入力内容一覧: page 3; nothing on an empty project.
    SetugoKekkaWindow* openNyuryokuNaiyo();
    // 表　示 > 筋かい高・面材高補正壁一覧: page 4; nothing on an empty project.
    SetugoKekkaWindow* openTakasaHosei();
    // 表　示 > 水平構面床倍率一覧表示: page 100, a tool window; nothing while the window is open.
    SetugoKekkaWindow* openSuiheiKomen();
    // The closers of page 100: the toolbar's 計算, 概要 and frame buttons and the input modes
    // 0..4, 6 and 7 close the floor-multiplier list (the other pages lock what would close them).
    void closeSuiheiKomen();
    // 表示２ > 金物数量一覧: the tally dialog; nothing unless the joint results are current.
    TableWindow* openKanamonoSuryo();
    // The one joint-specification switch (接合部仕様で金物表示 and every mirror of it): the flag,
    // the frame board's and the joint window's check boxes, the menu tick; the frame redrawn with
    // N-values when shown, the open joint plan tallied again, the plan board redrawn.
    void setugoSiyoHyoji(bool on);
    SetugoKekkaWindow* setugoKekkaWindow() const { return setugo_; }

    FrameView& frame() { return fv_; }
    SetugoKekkaJotai& jotai() { return jotai_; }
    ImageBoard* subBord() const { return sub_; }
    ImageBoard* table() const { return table_; }

protected:
    // The splitter between the two boards: mouse events of the window's client area.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SetugoKekkaWindow* newSetugoKekka();
    FrameEnv env();
    KyokaiBox kyokaiBox() const;
    void placeControls();
    void placeTable();
    void syncSwitch();
    void showLegend(bool layout);
    void showCheckPanel();

    JointViewsHost& w_;
    FrameView fv_;
    SetugoKekkaJotai jotai_;
    std::unique_ptr<FrameBoards> boards_;
    ImageBoard* sub_ = nullptr;
    ImageBoard* table_ = nullptr;
    QAbstractButton* prev_ = nullptr;
    QAbstractButton* next_ = nullptr;
    QCheckBox* check_ = nullptr;
    QCheckBox* panel_ = nullptr;  // Checkパネル
    SubPanelState subPanel_;
    QPointer<SetugoKekkaWindow> setugo_;
    // The single-brace legend in the sub-panel Picture2(15).
    ControlTable legend_{"Picture2(15)"};
    std::unique_ptr<ControlBinder> legendBinder_;
    QWidget* client_ = nullptr;
    KyokaiBox atPress_;
};

}  // namespace kenmora::ui
