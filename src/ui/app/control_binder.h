// The one binder between a window's control table (core) and its Qt widgets. It finds each
// control's widget by objectName = control name under the window, or builds it (label, line edit,
// push button, radio or tool button, check box, list, combo, group box, plain frame, scroll bar,
// line, or a board that a core renderer paints through QtSurface) and places it by the table's
// twips; after every command it refreshes the widgets whose control changed, with signals
// blocked; a user action on a widget becomes the table's action (click, typed text, chosen item,
// moved bar, focus, key). Timers of the table run as QTimers. An external control's widget (one
// the window builds and lays out itself) is found by name and left alone. No window writes a
// slot per control.
#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "base/controls.h"

class QLabel;
class QListWidget;
class QTimer;

namespace kenmora::ui {

class ControlBinder : public QObject {
    Q_OBJECT
public:
    // form: the window whose client area holds the controls (not owned). The binder installs
    // itself as the table's afterAction, so the program's own settings refresh the view too.
    ControlBinder(ControlTable& table, QWidget* form, QObject* parent = nullptr);
    ~ControlBinder() override;

    // Builds the widgets of controls that have none yet (a later call adds the controls added to
    // the table since), then refreshes.
    void build();
    // Every widget from the table: text, value, items, enabled, visible, tooltip, colours, font,
    // place; the window's caption and size. Signals are blocked meanwhile.
    void refresh();

    QWidget* widget(const std::string& name) const;
    QTimer* timer(const std::string& name) const;

    // Ends the entry of a number box that is open in any window's table, as leaving the box
    // does (ControlTable::commit): false when the typed value was refused (told, and the box
    // holding its value again). What the user did instead (a menu item, a toolbar key, closing
    // the main window) then runs with that value. The binders' own widgets end their entries
    // themselves (focus out, Enter, a click elsewhere, made again after a refusal); a menu,
    // toolbar or window of no table calls this first.
    static bool commitPending();
    // Whether a number box of any window is being typed into (an entry not yet left): what it
    // holds has not been judged yet.
    static bool entryOpen();

    // Run after every user action on the table, before the refresh (e.g. a redraw of a board).
    std::function<void()> afterCommand;
    // An exception thrown by a command; the default shows it in a message box titled "エラー".
    std::function<void(const std::exception&)> onError;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* create(const Control& c, QWidget* parentWidget);
    void connectWidget(const Control& c, QWidget* w);
    // Esc in the window: its table's escape (ControlTable::Escape).
    void escape();
    void apply(const Control& c, QWidget* w);
    void applyTimer(const Control& c);
    void invalidate(const std::string& name) { applied_.erase(name); }
    QWidget* containerOf(const Control& c) const;
    template <class F>
    void guarded(F&& f);
    void actionDone();
    // Ends this table's open entry; false when refused.
    bool commitEntry();
    // Whether w is the widget of the box whose entry is open (or inside it).
    bool isEntryWidget(const QObject* w) const;
    friend class EntryWatch;

    ControlTable& table_;
    QPointer<QWidget> form_;
    std::map<std::string, QPointer<QWidget>> widgets_;
    std::map<std::string, QTimer*> timers_;
    // What each widget was last refreshed from: a control that did not change is not touched.
    std::map<std::string, Control> applied_;
    bool refreshing_ = false;
    bool dispatching_ = false;  // a user action of a widget is running
};

// Pixels of a place in twips, by the program's one factor.
int twipsToPixels(double twips);

// A list box of the height it was placed at, cut down to its last whole line (above the
// horizontal bar that a line wider than the list brings), so that none is cut at its foot.
// A one-line value cell (a framed label) whose text is wider than the cell shows it in a smaller font at its place,
// and in the cell's own font again once a text fits (ownFont: apply has just set the control's own font).
void fitTextToCell(QLabel* label, bool ownFont);
// A list box shows whole lines: its height cut down to the last whole line (above the horizontal
// bar that a line wider than the list brings). wholeLinesHeight gives that height for a list
// placed at width × height pixels, without moving it; showWholeLines cuts the list where it stands.
int wholeLinesHeight(const QListWidget* list, int width, int height);
void showWholeLines(QListWidget* list);

// The program's UI font: the face every window draws its captions in, at the pixel size of 9 pt
// at 15 twips a pixel (12 pixels), so that every machine and every screen's dots per inch give
// the same text extents as the windows' places were measured with.
QFont programFont();
// The pixel size of a control's font size in points at 15 twips a pixel, rounded as the windows'
// fonts are (7.5 pt → 10, 8 pt → 11, 9 pt → 12).
int pointsToPixels(double points);
// Makes programFont() the application's font (before the first window).
void installProgramFont();
// Makes the style the windows' places were measured with (Fusion) the application's style, so that
// the room its option and check indicators, frames and margins leave for a caption is the same on
// every desktop (a desktop's own style may draw larger indicators).
void installProgramStyle();
// For measuring other faces against the windows' places only: the face programFont() takes
// (empty: the program's own).
void setProgramFontFamily(const QString& family);

}  // namespace kenmora::ui
