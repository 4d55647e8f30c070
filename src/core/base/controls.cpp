/*
 * Keeps a window's controls by name and runs the commands bound to their events. A user's call
 * such as click() or setText() checks that the control can be reached, ends a number entry open in
 * another box, then changes the control and runs its command inside action(); the program's assign
 * calls skip the first two steps. Actions nest, and only the outermost one raises the revision,
 * pulls the model into the controls and calls afterAction. Typing opens an entry, and commit() or
 * settle() closes it, keeping the typed text or putting the old one back through restore().
 */
#include "base/controls.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/messages.h"

namespace kenmora {

namespace {

// Keeps the nesting depth of the commands that run, so that only the outermost action counts and
// tells the view.
struct Depth {
    explicit Depth(int& d) : d_(d) { ++d_; }
    ~Depth() { --d_; }
    int& d_;
};

}  // namespace

double ControlTable::leastFormHeight() const {
    const Control* c = foot.control.empty() ? nullptr : find(foot.control);
    if (!c) return form.place.height;
    // With top 3000, least 1200 and gap 150 the result is 4350, but a form only 4000 high gives
    // 4000.
    return std::min(form.place.height, c->place.top + foot.least + foot.gap);
}

void ControlTable::stretchToFoot() {
    // For the same control (top 3000, least 1200, gap 150) a form 6000 high gives 2850; one 4000
    // high leaves 850, so the least, 1200, holds.
    if (Control* c = foot.control.empty() ? nullptr : find(foot.control))
        c->place.height = std::max(foot.least, form.place.height - c->place.top - foot.gap);
}

std::string controlName(std::string_view base, int index) {
    std::string s(base);
    s += '(';
    s += std::to_string(index);
    s += ')';
    return s;
}

Control& ControlTable::add(std::string name, ControlKind kind, std::string parent) {
    if (index_.count(name)) throw std::logic_error("control added twice: " + name);
    if (!parent.empty() && !find(parent)) throw std::logic_error("container not added before " + name);
    // The size before emplace_back is the new control's position. Positions stay right because
    // controls are only appended here.
    index_.emplace(name, controls_.size());
    Control& c = controls_.emplace_back();
    c.name = std::move(name);
    c.kind = kind;
    c.parent = std::move(parent);
    return c;
}

void ControlTable::addArray(std::string_view base, int first, int last, ControlKind kind,
                            const std::string& parent) {
    for (int i = first; i <= last; ++i) add(controlName(base, i), kind, parent);
}

Control* ControlTable::find(std::string_view name) {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? nullptr : &controls_[it->second];
}

const Control* ControlTable::find(std::string_view name) const {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? nullptr : &controls_[it->second];
}

Control& ControlTable::at(std::string_view name) {
    if (Control* c = find(name)) return *c;
    throw std::out_of_range("no control " + std::string(name));
}

const Control& ControlTable::at(std::string_view name) const {
    if (const Control* c = find(name)) return *c;
    throw std::out_of_range("no control " + std::string(name));
}

void ControlTable::on(std::string_view name, ControlEvent event, Handler handler) {
    // Called only for its throw on an unknown name, before commands_ gains a list for it.
    at(name);  // binding a command to no control is a programming error
    auto& list = commands_[std::string(name)];
    for (auto& b : list) {
        if (b.event == event) {
            b.handler = std::move(handler);
            return;
        }
    }
    list.push_back({event, std::move(handler)});
}

void ControlTable::onClick(std::string_view name, std::function<void()> f) {
    // The wrapped command never sees the event's arguments; one that must set selectAll has to be
    // bound with on().
    on(name, ControlEvent::Click, [f = std::move(f)](ControlEventArgs&) { f(); });
}

void ControlTable::onChange(std::string_view name, std::function<void()> f) {
    on(name, ControlEvent::Change, [f = std::move(f)](ControlEventArgs&) { f(); });
}

bool ControlTable::hasCommand(std::string_view name, ControlEvent event) const {
    auto it = commands_.find(std::string(name));
    if (it == commands_.end()) return false;
    for (const auto& b : it->second)
        if (b.event == event && b.handler) return true;
    return false;
}

bool ControlTable::shown(std::string_view name) const {
    const Control* c = find(name);
    while (c) {
        if (!c->visible) return false;
        c = c->parent.empty() ? nullptr : find(c->parent);
    }
    return true;
}

bool ControlTable::reachable(std::string_view name) const {
    const Control* c = find(name);
    if (!c) return false;
    while (c) {
        if (!c->visible || !c->enabled) return false;
        c = c->parent.empty() ? nullptr : find(c->parent);
    }
    return true;
}

// args goes to the handler by reference, so a key it sets to 0 reaches the caller of fire(). An
// event without a command does nothing.
void ControlTable::run(Control& c, ControlEventArgs& args) {
    // The handler may add controls or bind commands: copy it before calling.
    auto it = commands_.find(c.name);
    if (it == commands_.end()) return;
    Handler h;
    for (const auto& b : it->second)
        if (b.event == args.event) h = b.handler;
    if (h) h(args);
}

void ControlTable::clearSiblingOptions(const Control& c) {
    // Options without a container have an empty parent and so form one group of the window. The
    // cleared options run no command.
    for (auto& o : controls_)
        if (o.kind == ControlKind::Option && o.parent == c.parent && &o != &c) o.value = 0;
}

Control* ControlTable::usable(std::string_view name, Result& r) {
    // The lookup comes first because reachable() is also false for an unknown name, which must
    // give NoControl and not Disabled.
    Control* c = find(name);
    if (!c) {
        r = Result::NoControl;
        return nullptr;
    }
    if (!reachable(name)) {
        r = Result::Disabled;
        return nullptr;
    }
    r = Result::Done;
    return c;
}

// Runs f inside one action; the outermost one counts, pulls the model and tells the view. A
// command that throws still leaves the controls showing the model.
template <class F>
void ControlTable::action(F&& f) {
    try {
        // Depth lives inside the try block, so its destructor has lowered the count before the
        // catch or the check below reads it: 0 there means this was the outermost action.
        Depth d(depth_);
        f();
    } catch (...) {
        if (depth_ == 0) pull();
        throw;
    }
    if (depth_ == 0) {
        ++revision_;
        // Sources run with the depth back at 0. They must write the controls' fields directly: an
        // assignText() in a source would be an outermost action again and pull without end.
        pull();
        if (afterAction) afterAction();
    }
}

void ControlTable::addSource(std::function<void()> source) { sources_.push_back(std::move(source)); }

void ControlTable::pull() {
    for (const auto& s : sources_) s();
}

void ControlTable::onPaint(std::string_view name, Painter painter) {
    at(name);
    painters_[std::string(name)] = std::move(painter);
}

const ControlTable::Painter* ControlTable::painter(std::string_view name) const {
    auto it = painters_.find(std::string(name));
    // The pointer leads into the map and stays valid while painters are added for other controls.
    return it == painters_.end() ? nullptr : &it->second;
}

ControlTable::Result ControlTable::click(std::string_view name) {
    Result r;
    Control* c = usable(name, r);
    if (!c) return r;
    // The other box's entry ends before this action starts, so a refused value is already put back
    // when the command below reads the controls.
    if (!leaveEntryFor(*c, ControlEvent::Click)) return Result::Refused;
    action([&] {
        switch (c->kind) {
        case ControlKind::Option:
            clearSiblingOptions(*c);
            c->value = 1;
            break;
        case ControlKind::Check:
            // A grey box (2) goes to 0, as a ticked one does.
            c->value = c->value == 0 ? 1 : 0;
            break;
        default:
            break;
        }
        ControlEventArgs a{ControlEvent::Click, 0};
        run(*c, a);
    });
    return Result::Done;
}

ControlTable::Result ControlTable::setText(std::string_view name, std::string_view text) {
    Result r;
    Control* c = usable(name, r);
    if (!c) return r;
    if (c->locked) return Result::Disabled;
    if (!leaveEntryFor(*c, ControlEvent::Change)) return Result::Refused;
    action([&] {
        if (c->text == text) return;
        // Only the first differing text opens the entry; later keystrokes keep the starting point.
        // From "10", typing "1" and then "12" leaves kinyuMae_ at "10" and kinyuAto_ at "12".
        if (c->suuti && kinyu_ != c->name) {
            kinyu_ = c->name;
            kinyuMae_ = c->text;
            // The snapshot before the first keystroke's Change command runs.
            kinyuModosi_ = kiroku_ ? kiroku_() : nullptr;
        }
        c->text = std::string(text);
        // Noted before the Change command runs, so that a text the command or a source then writes
        // differs from it and commit() leaves that text unjudged.
        if (kinyu_ == c->name) kinyuAto_ = c->text;
        ControlEventArgs a{ControlEvent::Change, 0};
        run(*c, a);
    });
    return Result::Done;
}

ControlTable::Result ControlTable::choose(std::string_view name, int index) {
    Result r;
    Control* c = usable(name, r);
    if (!c) return r;
    if (!leaveEntryFor(*c, ControlEvent::Click)) return Result::Refused;
    action([&] {
        // Any index outside the list means no choice: with 3 items, 3 becomes -1. A combo's text
        // then stays as it was. Click runs even when the same item is chosen again, unlike in
        // assignIndex().
        if (index < -1 || index >= int(c->items.size())) index = -1;
        c->listIndex = index;
        if (c->kind == ControlKind::ComboBox && index >= 0) c->text = c->items[std::size_t(index)];
        ControlEventArgs a{ControlEvent::Click, 0};
        run(*c, a);
    });
    return Result::Done;
}

ControlTable::Result ControlTable::setValue(std::string_view name, int value) {
    Result r;
    Control* c = usable(name, r);
    if (!c) return r;
    if (!leaveEntryFor(*c, ControlEvent::Change)) return Result::Refused;
    action([&] {
        // The range is applied before the comparison: with max 100 and the bar at 100, a request
        // for 130 becomes 100 and runs no Change.
        if (value < c->min) value = c->min;
        if (value > c->max) value = c->max;
        if (c->value == value) return;
        c->value = value;
        ControlEventArgs a{ControlEvent::Change, 0};
        run(*c, a);
    });
    return Result::Done;
}

ControlTable::Result ControlTable::fire(std::string_view name, ControlEventArgs& args) {
    Result r;
    Control* c = find(name);
    if (!c) return Result::NoControl;
    // A timer runs whatever its container shows; the user's events need a reachable control.
    if (args.event != ControlEvent::Timer) {
        c = usable(name, r);
        if (!c) return r;
    }
    // Enter in a one-line box ends its entry; a refused value swallows the key.
    if (args.event == ControlEvent::KeyPress && args.key == 13 && c->name == kinyu_ && !c->multiLine &&
        commit() == Result::Refused) {
        args.key = 0;
        return Result::Refused;
    }
    if (!leaveEntryFor(*c, args.event)) return Result::Refused;
    action([&] { run(*c, args); });
    return Result::Done;
}

ControlTable::Result ControlTable::fire(std::string_view name, ControlEvent event) {
    ControlEventArgs a{event, 0};
    return fire(name, a);
}

void ControlTable::choose(std::string_view name) {
    // The program's settings use at(), so an unknown name throws, and they leave an open entry
    // open.
    Control& c = at(name);
    action([&] {
        if (c.kind == ControlKind::Option) clearSiblingOptions(c);
        c.value = 1;
        ControlEventArgs a{ControlEvent::Click, 0};
        run(c, a);
    });
}

void ControlTable::assignValue(std::string_view name, int value) {
    Control& c = at(name);
    if (c.kind == ControlKind::Option && value != 0) {
        // An option set to true is chosen, and clicks even when it already was.
        choose(name);
        return;
    }
    action([&] {
        if (c.value == value) return;
        // Stored as given, without the limits setValue() applies; a check box can be set to 2
        // (grey) this way.
        c.value = value;
        if (c.kind == ControlKind::Option) return;  // an option cleared does not click
        ControlEventArgs a{c.kind == ControlKind::Check ? ControlEvent::Click : ControlEvent::Change, 0};
        run(c, a);
    });
}

void ControlTable::assignText(std::string_view name, std::string_view text) {
    Control& c = at(name);
    action([&] {
        if (c.text == text) return;
        // kinyuAto_ is left alone on purpose of the entry's rule: if the user typed "12" and the
        // program puts "50" here, commit() sees the difference and keeps "50".
        c.text = std::string(text);
        ControlEventArgs a{ControlEvent::Change, 0};
        run(c, a);
    });
}

void ControlTable::assignIndex(std::string_view name, int index) {
    Control& c = at(name);
    action([&] {
        if (index < -1 || index >= int(c.items.size())) index = -1;
        // Compared after the range check, so an index outside the list runs no Click when nothing
        // was chosen before.
        if (c.listIndex == index) return;
        c.listIndex = index;
        if (c.kind == ControlKind::ComboBox && index >= 0) c.text = c.items[std::size_t(index)];
        ControlEventArgs a{ControlEvent::Click, 0};
        run(c, a);
    });
}

bool ControlTable::leaveEntryFor(const Control& c, ControlEvent event) {
    // A timer is no user's action; the focus moving to another box is the window's to end the
    // entry by, once it has moved (a message inside the move would take the focus again).
    if (kinyu_.empty() || c.name == kinyu_ || event == ControlEvent::Timer || event == ControlEvent::GotFocus ||
        event == ControlEvent::LostFocus)
        return true;
    // settle() instead of commit(): no message appears, and the button's action runs whatever was
    // typed.
    if (c.kind == ControlKind::Button && !c.causesValidation) {
        settle();
        return true;
    }
    // A refused value is told and put back; what the user did then runs with the value the box
    // holds again (評点再計算 clicked from a box of nonsense recalculates), unless putting it back
    // left the control out of reach.
    if (commit() == Result::Refused) return reachable(c.name);
    return true;
}

void ControlTable::restore(Control& c) {
    const std::string mae = kinyuMae_;
    // Taken out of the member first, so the undo runs once, and an entry opened by the Change
    // command cannot replace it before it is called.
    const std::function<void()> modosi = std::exchange(kinyuModosi_, nullptr);
    action([&] {
        c.text = mae;
        ControlEventArgs a{ControlEvent::Change, 0};
        run(c, a);
        // The Change command run again puts the box's own field back, but it also marks the
        // project changed and recomputes from the old text what may have held another value.
        if (modosi) modosi();
    });
}

ControlTable::Result ControlTable::commit() {
    if (kinyu_.empty()) return Result::Done;
    // The entry is closed before anything is shown or run, so a commit() that arrives while the
    // message is up finds no entry and does not refuse the same value twice.
    const std::string name = std::exchange(kinyu_, {});
    Control* c = find(name);
    // The program put another text into the box meanwhile (a file read, a new pick): that text
    // stands, unjudged.
    std::function<void()> modosi = std::exchange(kinyuModosi_, nullptr);
    // A text typed back to what the box held before counts as no change and is not judged, even if
    // the range would refuse it.
    if (!c || !c->suuti || c->text != kinyuAto_ || c->text == kinyuMae_) return Result::Done;
    const std::optional<MessageRequest> refusal = kyohi(*c);
    if (!refusal) return Result::Done;
    if (!messages_) throw std::logic_error("a number box refuses without a way to say so: " + name);
    messages_->show(*refusal);
    // Handed back only for restore(), which takes it out again; on the accepted paths the undo is
    // simply dropped and the typed changes stay.
    kinyuModosi_ = std::move(modosi);
    restore(*c);
    return Result::Refused;
}

ControlTable::Result ControlTable::commit(std::string_view name) {
    // An entry open in another box is left open, and the answer is still Done.
    if (kinyu_ != name) return Result::Done;
    return commit();
}

void ControlTable::settle() {
    if (kinyu_.empty()) return;
    const std::string name = std::exchange(kinyu_, {});
    Control* c = find(name);
    // The same test as in commit(): only a text the user typed, and which differs from the old
    // one, is judged.
    if (!c || !c->suuti || c->text != kinyuAto_ || c->text == kinyuMae_) {
        kinyuModosi_ = nullptr;
        return;
    }
    // kinyuModosi_ must still be set here, since restore() takes the undo from it; the line below
    // drops it when the value was accepted.
    if (kyohi(*c)) restore(*c);
    kinyuModosi_ = nullptr;
}

// The control must have a range, since suuti is dereferenced; commit() and settle() check that
// first. An empty result means the text is accepted.
std::optional<MessageRequest> ControlTable::kyohi(const Control& c) const { return suutiHaniChk(*c.suuti, c.text); }

std::string ControlTable::chosenOption(std::string_view container) const {
    // Looks only at options directly in the container, not in frames nested in it, and returns the
    // first in the order added.
    for (const auto& c : controls_)
        if (c.kind == ControlKind::Option && c.parent == container && c.value != 0) return c.name;
    return {};
}

std::string describeControl(const Control& c) {
    // Indexed by the enum's number, so the names must keep the order of ControlKind, and a new
    // kind needs its name at the same position.
    static const char* kinds[] = {"label", "text", "button", "option", "check", "list", "combo",
                                  "frame", "picture", "hscroll", "vscroll", "timer", "line", "tabs",
                                  "menu", "item", "key"};
    std::string s = c.name;
    s += ' ';
    s += kinds[int(c.kind)];
    switch (c.kind) {
    case ControlKind::Option:
    case ControlKind::Check:
    case ControlKind::HScroll:
    case ControlKind::VScroll:
    case ControlKind::Tabs:
    case ControlKind::MenuItem:
    case ControlKind::ToolKey:
        s += " value=" + std::to_string(c.value);
        break;
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
        s += " index=" + std::to_string(c.listIndex) + " items=" + std::to_string(c.items.size());
        break;
    case ControlKind::Timer:
        s += " interval=" + std::to_string(c.interval);
        break;
    default:
        break;
    }
    if (c.kind != ControlKind::Timer && c.kind != ControlKind::Line) {
        s += " \"";
        // Line breaks are written as visible \r and \n so that a caption of several lines still
        // gives one line, such as: Check1 check value=1 "Auto" hidden.
        for (char ch : c.text) {
            if (ch == '\r') s += "\\r";
            else if (ch == '\n') s += "\\n";
            else s += ch;
        }
        s += '"';
    }
    if (!c.enabled) s += " disabled";
    if (!c.visible) s += " hidden";
    return s;
}

}  // namespace kenmora
