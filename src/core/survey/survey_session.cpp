/*
 * Builds the control table of the survey tab and ties it to one project. Each builder method
 * creates a control, binds its events to commands that get a SurveyEnv, and registers a source
 * that copies project or panel state back into the control. State therefore runs in a circle: an
 * event changes the project or the panel state, and the next pull shows the result. The session
 * owns the table, the builder and the panel state, and refers to the project, settings, messages
 * and host, which must outlive it. A second part lists the SurveyInputs arrays by control name, so
 * that code can read or write a field as text without going through a control.
 */
#include "survey/survey_session.h"

#include <memory>
#include <optional>

#include "base/messages.h"
#include "survey/kabe_henshu.h"
#include "survey/survey_gamen.h"
#include "survey/survey_tab.h"

namespace kenmora {

// The empty string is reached only by a value outside the enumerators, since every enumerator
// returns from the switch.
std::string madoMei(SurveyMado m) {
    switch (m) {
        case SurveyMado::KeisanNaiyo: return "計算内容";
        case SurveyMado::Hyoten: return "評点";
        case SurveyMado::KeijoWarimasi: return "形状割増";
        case SurveyMado::Hokokusyo: return "耐震診断報告書作成";
        case SurveyMado::SetugoKekka: return "接合部の計算結果";
        case SurveyMado::Sekeisya: return "診断者選択";
    }
    return {};
}

void miKumikomiHyoji(Messages& msg, const MadoIrai& irai) {
    msg.info("「" + madoMei(irai.mado) + "」の画面は、この版には、まだ組み込まれていません。", "情報");
}

// Both kinds of lock share one counter, so it is back at 0 once every lock has been lifted again.
void HeadlessSurveyHost::lock(SurveyLock, bool on) { locks += on ? 1 : -1; }

void HeadlessSurveyHost::openWindow(const MadoIrai& irai) {
    opened.push_back(irai);
    miKumikomiHyoji(msg_, irai);
}

// ---- builder ----

Control& SurveySession::Pages::add(const std::string& name, ControlKind kind, const std::string& parent,
                                   std::string_view text, double left, double top, double width, double height) {
    // Callers capture the returned reference in sources and handlers, so the table must keep a
    // control at a fixed address for as long as it exists.
    Control& c = t.add(name, kind, parent);
    c.text = std::string(text);
    c.place = {left, top, width, height};
    return c;
}

Control& SurveySession::Pages::label(const std::string& parent, std::string_view text, double l, double tp, double w,
                                     double h) {
    return add(N("Midasi", midasi++), ControlKind::Label, parent, text, l, tp, w, h);
}

std::string SurveySession::Pages::waku_(const std::string& parent, std::string_view title, double l, double tp,
                                        double w, double h) {
    // The generated name is returned because the caller has no other way to name the frame as the
    // parent of further controls.
    const std::string name = N("Waku", waku++);
    frame(name, parent, title, l, tp, w, h);
    return name;
}

Control& SurveySession::Pages::external(const std::string& name, const std::string& parent) {
    Control& c = t.add(name, ControlKind::Picture, parent);
    // Unlike add, this sets neither text nor place: the window lays these containers out itself.
    c.external = true;
    return c;
}

// The box holds only pointers to its field and its enabled switch, so both must stay at the same
// address while the table lives. A null enabled pointer means the box can always be used.
Control& SurveySession::Pages::textBox(const std::string& name, const std::string& parent, double l, double tp,
                                       double w, double h, std::string* field, const bool* enabled, TextCommand change,
                                       bool multiLine, bool noSelect) {
    Control& c = add(name, ControlKind::TextBox, parent, {}, l, tp, w, h);
    c.multiLine = multiLine;
    // The typed text goes to the command and is not stored in the field here. If the command
    // leaves the field alone, the next pull puts the old text back into the box.
    t.on(name, ControlEvent::Change, [this, &c, change](ControlEventArgs&) {
        SurveyEnv env = S.env();
        change(env, c.text);
    });
    if (!multiLine)
        t.on(name, ControlEvent::KeyPress, [](ControlEventArgs& a) {
            // Enter (key 13) is swallowed in a single-line box. A multi-line box gets no such
            // handler, because there the key has to make a line break.
            if (a.key == 13) a.key = 0;
        });
    // With the setting on, receiving the focus selects the whole text.
    if (!noSelect)
        t.on(name, ControlEvent::GotFocus, [this](ControlEventArgs& a) { a.selectAll = S.settei_.TextSentakuChk; });
    source([&c, field, enabled] {
        c.text = *field;
        c.enabled = enabled ? *enabled : true;
        c.back = c.enabled ? kWindowIro : kFaceIro;
    });
    return c;
}

// A click only runs f; the mark itself comes from *chosen at the next pull, so f must change the
// state that chosen points to. A null enabled pointer leaves the control's enabled state as it is,
// and plain keeps the back colour from following the choice.
Control& SurveySession::Pages::option(const std::string& name, const std::string& parent, std::string_view text,
                                      double l, double tp, double w, double h, const bool* chosen,
                                      const bool* enabled, std::function<void(SurveyEnv&)> f, bool plain) {
    Control& c = add(name, ControlKind::Option, parent, text, l, tp, w, h);
    t.onClick(name, [this, f] {
        SurveyEnv env = S.env();
        f(env);
    });
    source([&c, chosen, enabled, plain] {
        c.value = *chosen ? 1 : 0;
        if (enabled) c.enabled = *enabled;
        if (!plain) c.back = *chosen ? kMarkIro : kFaceIro;
    });
    return c;
}

Control& SurveySession::Pages::check(const std::string& name, const std::string& parent, std::string_view text,
                                     double l, double tp, double w, double h, const CheckValue* value,
                                     const bool* enabled, std::function<void(SurveyEnv&)> f) {
    Control& c = add(name, ControlKind::Check, parent, text, l, tp, w, h);
    t.onClick(name, [this, f] {
        SurveyEnv env = S.env();
        f(env);
    });
    // The box shows the project's value and not its own click, so a command that declines the
    // change leaves the box as it was.
    source([&c, value, enabled] {
        c.value = *value;
        if (enabled) c.enabled = *enabled;
    });
    return c;
}

Control& SurveySession::Pages::caption(const std::string& name, const std::string& parent, double l, double tp,
                                       double w, double h, CaptionArray Project::*captions, int index, bool border) {
    Control& c = add(name, ControlKind::Label, parent, {}, l, tp, w, h);
    c.border = border;
    // The caption is found afresh at every pull: a reset or a read replaces the project's arrays.
    source([this, &c, captions, index] {
        const Caption& cap = (p().*captions)[index];
        c.text = cap.text;
        c.fore = cap.fore;
        c.back = cap.back;
    });
    return c;
}

Control& SurveySession::Pages::button(const std::string& name, const std::string& parent, std::string_view text,
                                      double l, double tp, double w, double h, std::function<void()> f) {
    Control& c = add(name, ControlKind::Button, parent, text, l, tp, w, h);
    t.onClick(name, std::move(f));
    return c;
}

// ---- the survey tab ----

void SurveySession::Pages::tab() {
    Control& tab = external("SSTab1");
    tab.min = 0;
    tab.max = 8;
    t.onChange("SSTab1", [this, &tab] {
        // The page number must be stored before anything else: the sources derive the tab's value
        // and the visible page from it, and a pull would otherwise jump back to the old page.
        j().tab = tab.value;
        SurveyEnv env = S.env();
        // The callback is handed over on every page change, but SSTab1Click uses it for page 1
        // only.
        SSTab1Click(env, tab.value, [this] { kabePageYosoYomikomi(S); });
    });
    // For each page, the first name is a container placed on the page and the second one sits
    // inside the first. A null second name means there is no inner container.
    static const char* const pages[9][2] = {
        {"Picture3(4)", "Picture2(0)"},  {"Picture2(2)", nullptr},       {"Picture4", nullptr},
        {"Picture3(5)", "Picture2(4)"},  {"Picture3(6)", "Picture2(5)"}, {"Picture2(9)", "Picture2(10)"},
        {"Picture3(8)", "Picture3(7)"},  {"Picture3(10)", "Picture3(9)"}, {"Frame4(58)", nullptr},
    };
    for (int i = 0; i < 9; ++i) {
        // The page itself, then the containers that the window lays out on it.
        const std::string page = "SSTab1_" + std::to_string(i);
        Control& pg = external(page, "SSTab1");
        external(pages[i][0], page);
        if (pages[i][1]) external(pages[i][1], pages[i][0]);
        // With i captured by value, each page has its own source, and exactly one page is visible
        // for a tab number from 0 to 8.
        source([this, &pg, i] { pg.visible = j().tab == i; });
    }
    external("Frame5(8)", "SSTab1_6");
    source([this, &tab] {
        const SurveyPanelJotai& pj = j();
        tab.value = pj.tab;
        // The four editing panels block a change of page while open. The list panel and the snow
        // sub-panel are not part of this test, which matches the Panel lock lifted in
        // projectReplaced.
        tab.enabled = !(pj.yosoPanel || pj.teiseiPanel || pj.fukusyaPanel || pj.kajuPanel);
    });
}

void SurveySession::Pages::build() {
    tab();
    gaiyo();
    gaiyoKekka();
    kabe();
    kabePanels();
    sonotaTairyoku();
    rekka();
    jiban();
    seimitu();
    hokoku();
    utiwake();
    tokusyu();
    kaju();
    bord();
}

// ---- session ----

SurveySession::SurveySession(Project& p, const SetteiData& settei, Messages& msg, KeisanHooks hooks,
                             SurveyHost& host, ProgramFolders folders, SettingsStore* store, HensyuJotai* hensyu)
    : p_(p),
      settei_(settei),
      msg_(msg),
      hooks_(std::move(hooks)),
      host_(host),
      folders_(std::move(folders)),
      store_(store),
      hensyu_(hensyu) {
    table_.setMessages(&msg_);
    // A refused value leaves the project as it was before the typing: the survey inputs, the sums
    // the load panel shows, the other-strength factors αw, the changed flag and the editor's offsets
    // the boxes feed. Putting the old text back runs its Change again, which is not enough: αw
    // emptied by unticking its fixed-value box would be computed again from the old lengths.
    table_.setKinyuKiroku([this] {
        // The editor state is optional because a session can be made without one; hensyu_ is then
        // null and there is nothing to save or restore.
        struct Kiroku {
            SurveyInputs survey;
            CaptionArray label3;
            CaptionArray label10;
            bool henkoAri;
            std::optional<HensyuJotai> hensyu;
        };
        // The snapshot is taken when the recorder is called, before the new value has effect. It
        // sits behind a shared pointer, so copying the returned function does not copy all the
        // inputs again.
        auto k = std::make_shared<Kiroku>(Kiroku{p_.survey, p_.Label3, p_.Label10, p_.HenkoAri, std::nullopt});
        if (hensyu_) k->hensyu = *hensyu_;
        return std::function<void()>([this, k] {
            p_.survey = k->survey;
            p_.Label3 = k->label3;
            p_.Label10 = k->label10;
            p_.HenkoAri = k->henkoAri;
            if (hensyu_ && k->hensyu) *hensyu_ = *k->hensyu;
        });
    });
    // The recorder and the message target are set before the build, so the table has both by the
    // time any control exists.
    build();
}

// Defined here because Pages is only declared in the header, and the unique_ptr needs the complete
// type to delete it.
SurveySession::~SurveySession() = default;

void SurveySession::build() {
    pages_ = std::make_unique<Pages>(*this);
    pages_->build();
    // The builders only register how each control gets its content; this pull gives the controls
    // their first values from the project.
    table_.pull();
}

void SurveySession::projectReplaced() {
    // The lock states are read before j_ is reset, as the reset clears the flags that tell which
    // locks are held. However many of these flags are set, one Panel lock is lifted.
    const bool locked = j_.yosoPanel || j_.teiseiPanel || j_.fukusyaPanel || j_.kajuPanel;
    // Only the room-name list (mode 100) holds a lock to be lifted here; an element list (modes 0
    // to 2) closes without one.
    const bool listLocked = j_.listPanel && j_.ListHensyuMode == 100;
    // The fresh state closes the panels and also returns to page 0 and the first half of the wall
    // rows. It is in place before the host is called, so the host already finds the panels closed.
    j_ = SurveyPanelJotai{};
    if (locked) host_.lock(SurveyLock::Panel, false);
    if (listLocked) host_.lock(SurveyLock::SitumeiList, false);
    table_.pull();
}

// All tabs start as shown and the methods then take some away. Example: SindanHohoNO 1 with KohoNO
// 2 hides 2, 5 and 8, leaving 0, 1, 3, 4, 6 and 7. The page currently chosen is not changed.
std::array<bool, 9> SurveySession::tabVisible() const {
    std::array<bool, 9> v;
    v.fill(true);
    const bool ippan = p_.SindanHohoNO == 1;
    v[2] = ippan && p_.KohoNO != 2;
    v[3] = ippan;
    v[5] = !ippan;
    v[8] = !ippan;
    return v;
}

// A name that is not listed gives 0. The width of Picture2(11) depends on dobutiWaku, so it must
// be asked for again after that frame is shown or hidden.
double SurveySession::panelWidth(std::string_view name) const {
    if (name == "Picture2(3)") return 9225;
    if (name == "Picture2(11)") return j_.dobutiWaku ? 12035 : 9065;
    if (name == "Picture2(6)") return 11400;
    if (name == "Picture2(20)") return 6600;
    if (name == "Picture2(12)") return 6000;
    if (name == "Picture2(17)") return 8600;
    return 0;
}

double SurveySession::panelHeight(std::string_view name) const {
    // This height depends on the diagnosis method, so a change of SindanHohoNO needs a new layout
    // step.
    if (name == "Picture2(3)") return p_.SindanHohoNO == 1 ? 2325 : 3105;
    if (name == "Picture2(11)") return 4100;
    if (name == "Picture2(6)") return 5400;
    if (name == "Picture2(20)") return 3100;
    if (name == "Picture2(12)") return 5000;
    if (name == "Picture2(17)") return 2950;
    return 0;
}

// A single control has no indices, so i is ignored and the plain name is returned.
std::string SurveyArrayLink::control(int i) const { return indices.empty() ? std::string(name) : controlName(name, i); }

namespace {

// Both ends of a span are included: {0, 5} and {10, 15} give twelve indices. A span whose end lies
// below its start adds nothing.
std::vector<int> range(std::initializer_list<std::pair<int, int>> spans) {
    std::vector<int> v;
    for (auto [a, b] : spans)
        for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
}

// The member pointer lets one pair of functions serve whichever SurveyInputs object is passed in.
// set writes the field directly: no command runs, nothing is recalculated and the changed flag
// stays as it is. Indices must come from the link's own list, as they are not checked here.
template <class A>
SurveyArrayLink texts(const char* name, A SurveyInputs::*member, std::vector<int> idx) {
    return {name, std::move(idx), SurveyArrayLink::Kind::Text,
            [member](const SurveyInputs& s, int i) { return (s.*member)[i]; },
            [member](SurveyInputs& s, int i, const std::string& v) { (s.*member)[i] = v; }};
}
SurveyArrayLink text(const char* name, std::string SurveyInputs::*member) {
    return {name, {}, SurveyArrayLink::Kind::Text, [member](const SurveyInputs& s, int) { return s.*member; },
            [member](SurveyInputs& s, int, const std::string& v) { s.*member = v; }};
}
template <class A>
SurveyArrayLink checks(const char* name, A SurveyInputs::*member, std::vector<int> idx) {
    // set expects the kind of text that get returns. std::stoi throws on a text that does not
    // start with a number, an empty one included.
    return {name, std::move(idx), SurveyArrayLink::Kind::Check,
            [member](const SurveyInputs& s, int i) { return std::to_string((s.*member)[i]); },
            [member](SurveyInputs& s, int i, const std::string& v) { (s.*member)[i] = CheckValue(std::stoi(v)); }};
}
SurveyArrayLink check(const char* name, CheckValue SurveyInputs::*member) {
    return {name, {}, SurveyArrayLink::Kind::Check, [member](const SurveyInputs& s, int) { return std::to_string(s.*member); },
            [member](SurveyInputs& s, int, const std::string& v) { s.*member = CheckValue(std::stoi(v)); }};
}
template <class A>
SurveyArrayLink options(const char* name, A SurveyInputs::*member, std::vector<int> idx) {
    // Only the exact text "1" chooses an option; any other text clears it. The other options of
    // the group are not touched, so the caller must clear them itself.
    return {name, std::move(idx), SurveyArrayLink::Kind::Option,
            [member](const SurveyInputs& s, int i) { return std::string((s.*member)[i] ? "1" : "0"); },
            [member](SurveyInputs& s, int i, const std::string& v) { (s.*member)[i] = v == "1"; }};
}

}  // namespace

const std::vector<SurveyArrayLink>& surveyInputLinks() {
    using S = SurveyInputs;
    // Built once on first use and never changed, so the returned reference stays valid. Gaps in
    // the ranges are indices that are not linked: Text7, for example, leaves out 60 and 65 to 69.
    // A scroll position is narrowed to 16 bits when written.
    static const std::vector<SurveyArrayLink> links = {
        texts("Text1", &S::Text1, range({{0, 13}})),
        texts("Text2", &S::Text2, range({{0, 29}})),
        texts("Text3", &S::Text3, range({{0, 3}})),
        texts("Text4", &S::Text4, range({{0, 5}, {10, 15}})),
        texts("Text5", &S::Text5, range({{8, 10}})),
        text("Text6", &S::Text6),
        texts("Text7", &S::Text7, range({{0, 59}, {61, 64}, {70, 74}})),
        text("Text8", &S::Text8),
        text("Text11", &S::Text11),
        texts("Combo1", &S::Combo1, range({{0, 3}})),
        checks("Check1", &S::Check1, {0, 1, 2, 5}),
        checks("Check2", &S::Check2, range({{0, 38}, {50, 50}})),
        checks("Check3", &S::Check3, range({{0, 7}})),
        check("Check5", &S::Check5),
        checks("Check6", &S::Check6, range({{0, 27}})),
        check("Check7", &S::Check7),
        checks("Check8", &S::Check8, range({{1, 3}, {11, 13}})),
        options("Option4", &S::Option4, range({{0, 2}})),
        options("Option5", &S::Option5, range({{0, 2}})),
        options("Option6", &S::Option6, range({{0, 2}})),
        options("Option7", &S::Option7, range({{0, 3}})),
        options("Option8", &S::Option8, range({{0, 21}, {25, 30}, {40, 45}, {50, 51}})),
        options("Option11", &S::Option11, range({{0, 3}})),
        options("Option12", &S::Option12, range({{0, 15}})),
        options("Option13", &S::Option13, range({{0, 1}})),
        options("Option14", &S::Option14, range({{0, 11}})),
        options("Option16", &S::Option16, range({{0, 15}})),
        options("Option18", &S::Option18, range({{0, 1}})),
        options("Option19", &S::Option19, range({{0, 16}})),
        {"VScroll2", range({{20, 36}, {40, 51}}), SurveyArrayLink::Kind::Scroll,
         [](const S& s, int i) { return std::to_string(s.VScroll2[i]); },
         [](S& s, int i, const std::string& v) { s.VScroll2[i] = int16_t(std::stoi(v)); }},
    };
    return links;
}

// No editor state is passed on, so hensyu() is null in a session made this way and the undo of a
// refused value leaves it out. The project, settings, messages and host must outlive the returned
// session.
std::unique_ptr<SurveySession> surveyControlTable(Project& p, const SetteiData& settei, Messages& msg,
                                                  KeisanHooks hooks, SurveyHost& host, ProgramFolders folders,
                                                  SettingsStore* store) {
    return std::make_unique<SurveySession>(p, settei, msg, std::move(hooks), host, std::move(folders), store);
}

}  // namespace kenmora
