// The plan editor of the main window (main_window_editor.cpp): the editor session with its host
// on Qt and the mirror of its control states. Internal to the main window.
#pragma once

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/editor_session.h"
#include "editors/zokusei_session.h"
#include "ui/app/companion_hook.h"
#include "ui/app/main_window.h"

class QMenu;

namespace kenmora::ui {

class CompanionWindows;
class QtSurface;
class TableWindow;

class MainWindow::Editor final : public EditorHost {
public:
    explicit Editor(MainWindow& w);
    ~Editor() override;

    // EditorHost
    void beep() override;
    Messages& messages() override;
    void redraw() override;
    void overlay(const std::vector<kenmora::OverlayFigure>& figures) override;
    void openWindow(std::string_view name, int page) override;
    Surface* bordSurface() override;
    const BoardView* bordView() override;
    std::optional<std::string> inputBox(const std::string& title, const std::string& prompt,
                                        const std::string& deflt) override;
    std::string userDataDir() override;
    std::string resourceDir() override;
    void closeWindow(std::string_view name, int page) override;
    SettingsStore* settingsStore() override;
    void surveyInputsChanged() override;

    // The first plan view of a project starts the editor (grid snap, floor input, rectangle
    // floor); later board commands only have their effects mirrored.
    void start();
    void projectReplaced();
    void boardCommandDone();
    // Board events: what 0 down, 1 move, 2 up.
    void mouse(int what, int button, double x, double y, bool shift);
    void key(bool down, int code, bool shift);
    // A click on a palette button or the swap button, an Edit-menu item.
    void press(const std::string& name);
    // A tool chosen by the program, as the palette's click chooses it (shown or not).
    void chooseTool(int tool);
    void menu(const std::string& name);
    // The layout step: a new window size goes to the session, which lays out the wall buttons.
    void resize();
    // After a command of the survey tab or its panels beside the board.
    void surveyCommandDone();
    // After a Display item (the swap of the wall groups among them).
    void displayItemDone();
    // The editing items: `item` makes one in a menu, `adopt` then takes each item, submenu and
    // named separator over as a row of the window's menu table, in its place.
    void buildEditMenu(QMenu* hensyu, const std::function<QAction*(QMenu*, const char*, const char*)>& item,
                       const std::function<void(QAction*)>& adopt);
    void attachBoard(PlanBoard* board);
    // Shows the control states on the window; first the session looks whether the plan is still
    // the one an undo or a restore it offers applies to (a command of the window may have changed it).
    void mirror();
    bool started() const { return started_; }

    CompanionHook companions;
    QTimer* timer1 = nullptr;  // Timer1, the attribute-edit watch (a child of the window)

private:
    template <class F>
    void call(F&& f);
    QWidget* paletteButton(const std::string& name);
    Box* box(std::string_view name);
    // Where the mirror shows a control's state, found once per name (a key held down mirrors many
    // times a second; looking the widgets up by name each time walked the whole window).
    struct Binding;
    Binding& binding(const std::string& name);

    MainWindow& w_;

public:
    EditorSession s;

private:
    bool started_ = false;
    bool listConnected_ = false;
    MadoSunpo sunpo_;   // the sizes the session was last given
    int lastTool_ = 0;  // the tool the last mirror showed
    bool offsetShown_ = false;  // the offset panel at the last mirror
    std::map<std::string, std::unique_ptr<Binding>, std::less<>> bindings_;
    // The bindings in the order the session's controls come, so that a mirror finds each without
    // a search by name; made again when a binding is made.
    std::vector<std::pair<std::string, Binding*>> inOrder_;
    Binding& bindingAt(std::size_t i, const std::string& name);
    std::unique_ptr<QImage> measure_;
    std::unique_ptr<QtSurface> surface_;
    // The companion windows: the attribute editor, and the board tool and origin-move windows,
    // made at their first opening (the secondary windows come after the editor).
    CompanionWindows* mado();
    void openZokusei();
    std::unique_ptr<CompanionWindows> mado_;
    ZokuseiKioku kioku_;  // what the attribute editor keeps from one opening to the next
    QPointer<TableWindow> zokusei_;
};

}  // namespace kenmora::ui
