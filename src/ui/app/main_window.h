// The main window `main_cad`: menus, toolbar, palettes, plan board, second board, N-value table,
// survey tab and status bar, laid out by the layout step; its start-up, shut-down and auto-save
// timer; the File commands that save. The board, palettes and survey pages are places here; what
// they show is built on them. Built in parts by concern (main_window_*.cpp); only those parts and
// the program's main include this header.
#pragma once

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/control_locks.h"
#include "app/help.h"
#include "files/file_dialog.h"
#include "board/board_commands.h"
#include "draw/board_view.h"
#include "ui/app/app_state.h"
#include "ui/app/companion_hook.h"
#include "ui/app/file_commands.h"
#include "ui/app/file_service.h"
#include "ui/app/layout.h"
#include "ui/app/secondary_windows.h"
#include "ui/app/startup_steps.h"
#include "calc/survey_env.h"
#include "ui/results/result_openers.h"

class QAction;
class QActionGroup;
class QLabel;
class QProgressBar;
class QRadioButton;
class QMenu;
class QScrollBar;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace kenmora {
class EditorSession;
class Messages;
class PrinterBackend;
class SettingsStore;
}  // namespace kenmora

namespace kenmora::ui {

class QtMessages;
class SurveyView;
class PlanBoard;
class JointViews;
class HyojiMenuView;
class HanreiPanelView;

// What the window is built with. Everything left empty takes the program's own: the user's
// settings, message boxes, the per-user data folder, the documents folder, the readers and writers
// of this build.
struct MainWindowSetup {
    SettingsStore* store = nullptr;     // not owned
    Messages* messages = nullptr;       // not owned
    std::filesystem::path programFolder;
    // The user's documents folder, whose folder "KenmoraⅢ" the user's own files start in (the
    // desktop's documents folder when empty).
    std::filesystem::path documentsFolder;
    std::optional<FileService> files;
    std::optional<AppHooks> hooks;
    bool splash = true;
    // The file dialog of a save (folder, proposed name, extension) → chosen full path.
    std::function<std::optional<std::string>(const std::string&, const std::string&, const std::string&)>
        chooseSaveFile;
    // Opens the help page, the home page and the mail (the desktop's programs when empty).
    std::optional<UrlOpener> opener;
    // The bottom edge of the desktop work area in pixels (the screen's own when empty).
    std::optional<int> workAreaBottom;
    // The printers of the print dialog (the system's through Qt when empty) and the PDF file a
    // job on "PDFファイル" writes (the save dialog when empty).
    std::function<std::unique_ptr<PrinterBackend>()> printers;
    std::function<std::optional<std::string>()> choosePdfFile;
    // The drive list of the file dialog (the machine's mounted volumes when empty).
    std::function<std::vector<Drive>()> drives;
};

class InsatuWindow;
class ActionBinder;

class MainWindow : public QMainWindow, public MainCadHost, public LockTarget {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowSetup setup = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up, once, before the window is first shown. args: the command line after the
    // program's name (its first entry names a data file to open).
    void startUp(const QStringList& args = {});

    AppState& state() { return s_; }
    FileCommands& commands() { return *commands_; }
    SecondaryWindows& secondaryWindows() { return *secondary_; }
    // The openers of the results, reference, report-sheet and explanation windows.
    ResultOpeners& results() { return *results_; }
    const MainCadGeometry& geometryTwips() const { return geo_; }
    const LayoutMemory& layoutMemory() const { return mem_; }
    // The menu item, top-level menu or toolbar button of that name.
    QAction* action(const QString& name) const;

    // The layout step (the window's Resize), also called directly by zoom, pan and view changes.
    void layoutStep();
    // Shows the controls of the plan view (0) or of the survey overview (4).
    void setView(int16_t HyojiMode);
    // Arms the auto-save timer (1000 ms, count from 0) while JidoHozonChk is on, else stops it.
    void jidoHozonSettei();
    // The settings dialog 環境設定 (menu m_kankyo); the window while it is open.
    void openKankyo();
    QWidget* kankyoWindow() const { return kankyo_; }
    // The designer register (the outline page's 診断者選択).
    void openSekeisya();
    QWidget* sekeisyaWindow() const { return sekeisya_; }
    // The file-operations dialog in a mode, locking the main window while it is open.
    void openFileDialog(FileSosaMode mode, bool dxf = false, bool dxfSinki = false);
    void backDataShown();
    QWidget* fileDialogWindow() const { return fileDialog_; }
    // Resets the project and reads a data file of any kind by its ending, then the wall
    // directions and the overlap check (the dialog's and the history window's read).
    bool openDataFile(const std::string& path);
    // The read-history window (menu 読込履歴): the board tool window in its mode 4.
    void openRireki();
    QWidget* rirekiWindow() const { return rireki_; }
    // The about box (ヘルプ - バージョン情報).
    void openVersion();
    QWidget* versionWindow() const { return version_; }
    // Whether the main window is locked by a file dialog or a secondary window.
    bool locked() const { return lockCount_ > 0; }
    // The enabled state of the window's menus, toolbar keys, palettes, board and tabs: what the
    // state asks and what the open windows' locks hold.
    const kenmora::ControlLocks& controlLocks() const { return locks_; }
    // The menus of the menu bar, their items and the toolbar keys as the rows of a control table:
    // caption, enabled (as the user sees the row itself), visible, pressed.
    const kenmora::ControlTable& menuTable() const { return menuTable_; }
    // Writes the state's enabled flag of a control of the window and shows it as the locks let it.
    void setControlEnabled(const std::string& name, bool enabled);
    // Records the state's flag and answers what to show (the editor's mirror writes it itself).
    bool enabledFor(const std::string& name, bool wanted);
    // Shows a control's enabled state again after its state or a lock changed.
    void showEnabled(const std::string& name);
    // A menu, item, toolbar key or toolbar panel shown or hidden, ticked or not, captioned: written
    // to its row, which the action binder shows (never to the action itself, which a refresh of
    // the rows would overwrite).
    void setMenuVisible(std::string_view name, bool visible);
    void setMenuChecked(std::string_view name, bool checked);
    void setMenuCaption(std::string_view name, const std::string& caption);
    // A control the editor's mirror shows after every key, found once: its lock entry and its
    // row of the menu table. A control with a rule of its own (the toolbar, the tab, the menu bar,
    // the client area, the read history) or without a row of its own is still shown by name.
    struct Shown {
        std::string name;
        ControlLocks::Entry* lock = nullptr;
        Control* row = nullptr;
        bool built = true;  // a row of the menu table whose command this build has
        bool byName = true;
    };
    Shown shown(const std::string& name);
    // enabledFor, showEnabled and the menu writes above for a control found once.
    bool enabledFor(const Shown& c, bool wanted);
    void showEnabled(const Shown& c);
    void setMenuVisible(const Shown& c, bool visible);
    void setMenuChecked(const Shown& c, bool checked);
    void setMenuCaption(const Shown& c, const std::string& caption);
    // The survey tab and its panels.
    SurveyView& survey() { return *survey_; }
    // The plan editor's state that the survey pages share.
    HensyuJotai& hensyu() { return hensyu_; }
    // The print command 印　刷 (also the toolbar's 印刷 after hiding the status bar).
    void insatuCommand();
    // The print dialog while it is open, else nullptr.
    InsatuWindow* insatuWindow() const;
    // The main window's progress panel (Picture5 with ProgressBar1 and Label4).
    void progressPanel(int value, const std::string& caption, bool visible);

    // The frame view and the joint results window.
    JointViews& joints() { return *joints_; }
    // The plan board, its view and the board commands' environment.
    PlanBoard& board() { return *board_; }
    kenmora::BoardView& view() { return view_; }
    kenmora::BoardEnv boardEnv();
    // A click of a toolbar key, as the toolbar's one handler runs it.
    void toolbarClick(const QString& key);
    // The plan redraw on the board (HeimenSaihyoji), then the panels that show what it wrote.
    void redrawBoard();
    // The plan editor's session, and the companion windows it may open (none in this build yet).
    kenmora::EditorSession& editorSession();
    CompanionHook& companionHook();

    // MainCadHost
    void setCaption(const std::string& caption) override;
    void hideList6() override;
    void hideStatusBar() override;
    void lockForFileDialog(bool keepPrintMenu) override;
    void unlockAfterFileDialog() override;
    // The file dialog's closing steps that its lock does not cover.
    void fileDialogClosed();
    void setBusyPointer(bool busy) override;
    void processEvents() override;
    std::optional<std::string> chooseSaveFile(const std::string& folder, const std::string& name,
                                              const std::string& extension) override;
    bool saveInFileDialog(bool wallstat, std::shared_ptr<const WallstatRecords> held = nullptr) override;
    void standardView() override;
    void projectReplaced() override;
    void readHistoryChanged() override;
    void pagesApplied() override;
    bool kinyuChu() const override;

    // LockTarget
    void lockMainWindow(const LockOptions& o) override;
    void unlockMainWindow(const LockOptions& o) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class BordHost;
    friend class BordHost;
    class JointsHost;
    class Editor;

    void buildMenus();
    void registerMenuRows();
    // 開　く (KenmoraⅢ) and ヘルプ, from their menu items and from the toolbar's keys.
    void fileReadCommand();
    void helpCommand();
    // An action built outside the menu table (an Edit or Display item, a panel on the toolbar) as
    // a row of it, shown by the action binder from then on; registered by its object name.
    // inPanel: the panel on the toolbar an action of a button stands in.
    void adoptAction(QAction* a, const char* inPanel = nullptr);
    // A toolbar key that stays pressed, pressed or released through its row.
    void setKeyPressed(std::string_view key, bool on);
    void buildFrame17(QWidget* frame);
    void buildFrame19(QWidget* frame);
    void hyojiMenuAfter();
    // The legend sub-panel Picture2(15): shown or hidden for the window and the editor's mirror
    // alike; while shown in the plan, its legend is brought up to date and its bottom put on the
    // board's.
    void subPanelShown(bool shown);
    void hanreiFollow();
    void buildStrip(QWidget* strip);
    void syncBoardPanels();
    void buildClient();
    void buildToolbar(QWidget* client);
    void toolbarOverflowMenu(QToolButton* ext);
    void buildSurveyTab(QWidget* client);
    void buildStatusBar();
    void buildSurvey();
    void applyGeometry();
    // The room-name list at its layout box, cut to whole lines; the cut is measured again only
    // when the box changed or the names, the list's font or style did (roomNamesChanged).
    void placeRoomList(const Box& b);
    void roomNamesChanged() { ++roomList_.names; }
    QWidget* findWidget(const char* name) const;
    Box* panelBox(int k);
    // The floating panels' one placement rule over the shown panels, from the bottom of the stack.
    void placeShownPanels();
    void setMenuEnabled(const char* name, bool enabled);
    void showNewProjectControls();
    void jidoHozonTimer();
    int16_t windowStateCode() const;
    // One statement of the start-up or shut-down: a failure skips it.
    template <class F>
    void skipOnFailure(const char* step, F&& f);

    MainWindowSetup setup_;
    std::unique_ptr<SettingsStore> ownStore_;
    std::unique_ptr<QtMessages> ownMessages_;
    SettingsStore* store_ = nullptr;
    Messages* msg_ = nullptr;
    AppState s_;
    FileService files_;
    AppHooks hooks_;
    std::unique_ptr<FileCommands> commands_;
    // The enabled state of the menus, toolbar keys, palettes, board and tabs and the locks that
    // hold them. Before the windows and the editor, whose destruction still lifts the locks they
    // hold.
    ControlLocks locks_;
    // The menus of the bar, their items and the toolbar keys as rows, and the actions built from
    // them.
    ControlTable menuTable_{"main_cad"};
    std::unique_ptr<ActionBinder> actionBinder_;
    std::unique_ptr<SecondaryWindows> secondary_;
    std::unique_ptr<JointsHost> jointsHost_;
    std::unique_ptr<JointViews> joints_;
    std::unique_ptr<ResultOpeners> results_;

    MainCadGeometry geo_;
    LayoutMemory mem_;
    // The room-name list's last cut: for the box (pixels) and the names (font and style) it was
    // measured with.
    struct RoomListCut {
        int width = -1, height = -1;
        int names = 0, measuredNames = -1;
        int cutHeight = 0;
    } roomList_;
    QPointer<QWidget> roomListWidget_;
    kenmora::BoardView view_;
    kenmora::BoardHooks boardHooks_;
    std::unique_ptr<BordHost> bordHost_;
    std::unique_ptr<Editor> editor_;
    PlanBoard* board_ = nullptr;
    QActionGroup* viewButtons_ = nullptr;  // 概要, the storeys, 計算結果 and the frame views
    QRadioButton* option9_[3] = {};
    std::unique_ptr<HyojiMenuView> hyojiMenu_;
    std::unique_ptr<HanreiPanelView> hanrei_;
    QAction* check3_7_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label1_[8] = {};
    QLabel* label2_[8] = {};
    std::map<int, std::pair<double, double>> dropped_;  // panels the user dropped, until they hide
    QSize ownResize_;  // a size the layout step gave the window itself (laid out already)
    bool started_ = false;
    bool closing_ = false;
    int lockCount_ = 0;
    void holdControl(const std::string& name);
    bool shownEnabled(const std::string& name) const;
    bool busyPointer_ = false;
    Placement placementTwips_;  // the placement read at start-up, to write back unchanged sizes exactly

    std::unique_ptr<PrinterBackend> printers_;
    std::unique_ptr<InsatuWindow> insatu_;

    QTimer jidoHozonTimer_;  // Timer2
    QPointer<QWidget> kankyo_;
    QPointer<QWidget> sekeisya_;
    QPointer<QWidget> version_;
    QPointer<QWidget> fileDialog_;
    // The collapse-analysis records the export command built, written by the dialog as they are.
    std::shared_ptr<const WallstatRecords> wallstatHeld_;
    QPointer<QWidget> rireki_;
    UrlOpener opener_;
    QMap<QString, QAction*> actions_;
    QMap<QString, QWidget*> widgets_;
    // What findWidget found below the client area, kept while it lives under that name: the
    // layout step asks for the same survey widgets after every editor call.
    mutable QMap<QString, QPointer<QWidget>> found_;
    QToolBar* toolbar_ = nullptr;
    QTabWidget* tab_ = nullptr;
    QList<QLabel*> statusPanels_;
    HensyuJotai hensyu_;
    std::unique_ptr<SurveyView> survey_;
};

}  // namespace kenmora::ui
