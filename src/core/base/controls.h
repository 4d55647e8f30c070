// The controls of a window as data. Every window of the program keeps its controls in a
// ControlTable named as the window names them ("Text1(12)", "Option12(3)", "Frame17(2)" …): what
// each shows (text, value, items, enabled, visible, colours, place in twips) and the command that
// each user action runs. The core decides everything on the table, tests drive it without a window,
// `kzmtool` drives it by name, and the front end's one generic binder builds the widgets from it,
// refreshes them after every command and turns the user's actions into the table's commands.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/colour.h"
#include "base/suuti_hani.h"

namespace kenmora {

class Messages;
class Surface;

enum class ControlKind : uint8_t {
    Label,
    TextBox,
    Button,   // command button
    Option,   // option button: one of the options of its container is chosen
    Check,    // check box: 0 clear, 1 ticked, 2 grey
    ListBox,
    ComboBox,
    Frame,    // a titled container
    Picture,  // a plain container (a picture box holding controls)
    HScroll,
    VScroll,
    Timer,    // fires Timer every `interval` ms while enabled
    Line,     // a drawn line from (x1, y1) to (x2, y2)
    Tabs,     // a tab strip: items are the tabs' captions, value the selected tab; the controls it
              // holds are placed in its own coordinates, the tabs' row across its top
    Menu,      // a menu of the menu bar (no container) or a submenu of the menu it is in
    MenuItem,  // an item of a menu, or of the bar itself; value 1 while ticked (style 1: it
               // stays ticked when chosen); text "-" makes it a separator
    ToolKey,   // a key of a toolbar: text the caption (its tooltip), picture, value 1 while pressed
               // (style 1: it stays pressed when chosen); text "-" makes it a separator
};

// A place in twips, relative to the control's container (the window's client area for top-level
// controls).
struct TwipBox {
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool operator==(const TwipBox&) const = default;
};

enum class TextAlign : uint8_t { Left, Right, Center };

struct Control {
    std::string name;
    ControlKind kind = ControlKind::Label;
    std::string parent;  // the container's name; empty: the window

    // The caption of a label, button, option, check box or frame; the text of a text box or combo.
    std::string text;
    // Option 0/1, check 0/1/2, a scroll bar's position.
    int value = 0;
    // List and combo box: the items and the chosen one (-1: none).
    std::vector<std::string> items;
    int listIndex = -1;
    // Tabs: the tabs that are hidden, by index (shorter than items: the rest are shown).
    std::vector<bool> itemHidden;
    // Scroll bar range and steps.
    int min = 0, max = 32767, smallChange = 1, largeChange = 1;
    // Timer period in ms.
    int interval = 0;

    bool enabled = true;
    bool visible = true;
    bool locked = false;     // a text box that shows but takes no typing
    bool multiLine = false;  // a text box of several lines
    bool border = false;     // a label drawn with a single border
    // The control's style as designed: for options and check boxes 1 draws them as push buttons
    // (palettes); for combo boxes 2 is a pick list without typing, 0 takes typing.
    int style = 0;
    std::string picture;  // the picture of a graphical button (resource name)

    std::string tooltip;
    LabelColor fore;
    LabelColor back;
    TextAlign align = TextAlign::Left;
    std::string fontName;  // empty: the window's font
    double fontSize = 0;   // points; 0: the window's size
    bool bold = false;

    TwipBox place;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a line's ends, twips in its container

    // A container the window builds, places and shows itself (a page of a tab, a panel laid out
    // by the window's own layout step): the table names it for the controls it holds and for
    // their reachability; the binder finds its widget and leaves it alone.
    bool external = false;
    // A combo box shows at most this many items of its list at once (0: the platform's choice).
    int visibleItems = 0;
    // A text box that takes a number: what it may hold. A value typed into it is judged when the
    // box is left (see ControlTable::commit).
    std::optional<SuutiHani> suuti;
    // A button that leaves what a box was being typed: clicking it judges no typed value; a value
    // the box would refuse is put back silently (キャンセル, 戻る, 終了: what they close is dropped).
    bool causesValidation = true;

    bool operator==(const Control&) const = default;
};

enum class ControlEvent : uint8_t { Click, DblClick, Change, GotFocus, LostFocus, KeyPress, Scroll, Timer };

struct ControlEventArgs {
    ControlEvent event = ControlEvent::Click;
    // KeyPress: the character code typed (13 Enter, 8 Backspace, 27 Esc, else the character's
    // code); a command that sets it to 0 swallows the key.
    int key = 0;
    // GotFocus and Click of a text box: a command that sets it selects the box's whole text.
    bool selectAll = false;
};

class ControlTable {
public:
    using Handler = std::function<void(ControlEventArgs&)>;

    enum class Result : uint8_t {
        Done,       // the action ran (also when no command is bound to it)
        NoControl,  // no control of that name
        Disabled,   // the control, or a container of it, is disabled or hidden: nothing happens
        // A number typed into a box was refused when the box was left, and the action did not run:
        // Enter in that box, or a control that the value put back left out of reach. (A control
        // still in reach runs its action after the refusal: Done.)
        Refused,
    };

    explicit ControlTable(std::string formName = {}) { form.name = std::move(formName); }
    ControlTable(const ControlTable&) = delete;
    ControlTable& operator=(const ControlTable&) = delete;

    // The window itself: its caption (text), size (place.width/height), colour and font.
    Control form;

    // The control that reaches down to the window's foot (none when empty): it stands `gap` above
    // the foot and is at least `least` high, and no control stands below it. Such a window may be
    // made lower, down to leastFormHeight(), on a screen lower than it (only that control's empty
    // lower part goes); stretchToFoot() keeps the control to the foot the form's height gives.
    struct Foot {
        std::string control;
        double gap = 0, least = 0;
    };
    Foot foot;

    // Esc in the window, as a dialog takes it on the desktop: nothing unless `closes`; then it
    // clicks `button` (the window's close or cancel button, whose command does what closing the
    // window takes), or, without one, closes the window as its title bar's close box does. A
    // button that cannot be clicked (hidden or disabled) leaves the window open.
    struct Escape {
        bool closes = false;
        std::string button;
    };
    Escape escape;

    // The form's height; with a foot control, the height at which that control is at its least
    // (never more than the form's).
    double leastFormHeight() const;
    // The foot control's height from the form's: the form's height less its top and the gap, at
    // least its least.
    void stretchToFoot();

    // Adds a control (its container first). Adding a name twice is a programming error and throws.
    Control& add(std::string name, ControlKind kind, std::string parent = {});
    // Adds name(first) … name(last) of a control array.
    void addArray(std::string_view base, int first, int last, ControlKind kind, const std::string& parent = {});

    Control* find(std::string_view name);
    const Control* find(std::string_view name) const;
    // The control of that name; an unknown name is a programming error and throws.
    Control& at(std::string_view name);
    const Control& at(std::string_view name) const;
    Control& operator[](std::string_view name) { return at(name); }
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    // Every control in the order added (containers before what they hold). References to controls
    // stay valid while more are added.
    std::deque<Control>& controls() { return controls_; }
    const std::deque<Control>& controls() const { return controls_; }

    // Binds the command of one event of one control (a second bind replaces the first).
    void on(std::string_view name, ControlEvent event, Handler handler);
    void onClick(std::string_view name, std::function<void()> f);
    void onChange(std::string_view name, std::function<void()> f);
    bool hasCommand(std::string_view name, ControlEvent event) const;

    // Whether the user can reach the control: it and every container of it shown and enabled.
    bool reachable(std::string_view name) const;
    bool shown(std::string_view name) const;  // it and its containers visible

    // The user's actions, as the window performs them: first what the control does by itself,
    // then its command.
    // click: a button clicks; an option is chosen (the other options of its container cleared);
    // a check box turns 0 → 1, else → 0; a list or combo box clicks on its chosen item.
    Result click(std::string_view name);
    // Typing into a text box or combo box: the new text, then Change when it differs.
    Result setText(std::string_view name, std::string_view text);
    // Choosing an item of a list or combo box (its text into a combo's text), then Click.
    Result choose(std::string_view name, int index);
    // Moving a scroll bar: the new position, then Change when it differs.
    Result setValue(std::string_view name, int value);
    // Any other event as it comes (DblClick, GotFocus, LostFocus, KeyPress, Scroll, Timer).
    Result fire(std::string_view name, ControlEventArgs& args);
    Result fire(std::string_view name, ControlEvent event);

    // The program's own settings that run the control's command as the user's would (a program
    // that chooses an option, ticks a box or changes a text by assignment runs its command too;
    // an option set to 0 is only cleared: a click always chooses).
    // They act on hidden and disabled controls alike.
    void choose(std::string_view name);                    // an option: chosen, then Click
    void assignValue(std::string_view name, int value);    // an option or check box: Click when it changes
    void assignText(std::string_view name, std::string_view text);  // Change when it differs
    void assignIndex(std::string_view name, int index);    // list or combo: Click when it changes

    // The option of a container that is chosen (empty: none).
    std::string chosenOption(std::string_view container) const;

    // ---- leaving a box that takes a number ----
    // Typing into a box with a range (`Control::suuti`) starts an entry, which the user ends by
    // leaving the box: focus out, Enter, or any action on another control of the table (the focus
    // arriving in another box is no action: the window ends the entry once the focus has moved).
    // A typed value the box may not hold is refused: a message through `setMessages` that names
    // the box and its range, the box back to the text it held before the typing (its Change
    // command runs again with it), and Result::Refused from commit. The action that left the box
    // then runs, with the value the box holds again: the user did it, and a command lost after
    // the message would leave the window showing what it computed before (an Enter that left the
    // box is swallowed).
    // A value the program itself put into the box meanwhile ends the entry unjudged.
    void setMessages(Messages* messages) { messages_ = messages; }
    // The box whose entry is open (empty: none).
    const std::string& kinyuChu() const { return kinyu_; }
    // Ends the open entry (of the named box only, with a name).
    Result commit();
    Result commit(std::string_view name);
    // Ends the open entry without a word: a value the box takes is kept, another put back (a
    // window closing, a cancel).
    void settle();
    // What the typing of a box may change beyond the table (the model its Change commands write,
    // the changed flag, values derived from the box): the window's snapshot, taken as an entry
    // opens; the function it returns puts all of it back when the typed value is refused, so a
    // refusal leaves no trace.
    using KinyuKiroku = std::function<std::function<void()>()>;
    void setKinyuKiroku(KinyuKiroku kiroku) { kiroku_ = std::move(kiroku); }

    // The model behind the table. A window whose controls show the values of a model (a project,
    // a record) adds sources that copy the model into the controls; the commands change the model.
    // The sources run after every outermost action and program setting (also one that threw),
    // before afterAction, and whenever pull() is called (after the model changed by other means).
    void addSource(std::function<void()> source);
    void pull();

    // A control drawn by a renderer of the core: the binder gives it a surface of its size in
    // twips (user scale 0..width, 0..height, y down) and calls the painter whenever it repaints.
    using Painter = std::function<void(Surface&, double widthTwips, double heightTwips)>;
    void onPaint(std::string_view name, Painter painter);
    const Painter* painter(std::string_view name) const;

    // Counts finished user actions (outermost only); a view compares it to refresh.
    uint64_t revision() const { return revision_; }
    // Called after every outermost user action and program setting has run (a view refreshes).
    std::function<void()> afterAction;

private:
    struct Binding {
        ControlEvent event;
        Handler handler;
    };
    void run(Control& c, ControlEventArgs& args);
    template <class F>
    void action(F&& f);
    // Before a user action on control c: ends an entry of another box. False when it was refused.
    bool leaveEntryFor(const Control& c, ControlEvent event);
    void restore(Control& c);
    std::optional<MessageRequest> kyohi(const Control& c) const;  // the refusal of the box's text
    void clearSiblingOptions(const Control& c);
    Control* usable(std::string_view name, Result& r);

    std::deque<Control> controls_;  // a deque: references stay valid as controls are added
    std::unordered_map<std::string, std::size_t> index_;
    std::unordered_map<std::string, std::vector<Binding>> commands_;
    std::vector<std::function<void()>> sources_;
    std::unordered_map<std::string, Painter> painters_;
    int depth_ = 0;
    uint64_t revision_ = 0;
    Messages* messages_ = nullptr;
    // The open entry: its box, the text the box held before it and the text last typed.
    std::string kinyu_, kinyuMae_, kinyuAto_;
    KinyuKiroku kiroku_;
    std::function<void()> kinyuModosi_;  // puts back what the open entry changed beyond its box
};

// "Text1(12)" from a control array's name and index.
std::string controlName(std::string_view base, int index);

// One line describing a control's state, for the developer tools and test listings: kind, text,
// value or chosen item, and "disabled"/"hidden" where so.
std::string describeControl(const Control& c);

}  // namespace kenmora
