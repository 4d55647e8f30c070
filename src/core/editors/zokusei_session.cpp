// The attribute editor's load, follow timer, reference point and choices (zokusei_apply.cpp holds
// the apply, 計算, the closing step, the column check and the room-name buttons).
#include "editors/zokusei_session.h"

#include <cmath>

#include "base/messages.h"
#include "base/vb.h"
#include "board/editor_session.h"
#include "editors/zokusei_detail.h"
#include "model/plan_services.h"
#include "model/project.h"
#include "settings/settei.h"
#include "calc/kabe_siyo.h"

namespace kenmora {

using namespace vb;
using namespace zokusei::detail;

// The host pointer may be null: the handlers test host_ before they call it.
ZokuseiSession::ZokuseiSession(EditorSession& es, ZokuseiKioku& kioku, Messages& msg, ProgramFolders folders,
                               ZokuseiHost* host, int mainTop, int mainLeft)
    : es_(es), kioku_(kioku), msg_(msg), folders_(std::move(folders)), host_(host), mainTop_(mainTop), mainLeft_(mainLeft) {
    t.setMessages(&msg_);
    // bind walks the control table to find the text boxes, so build must have filled it first; a
    // box added later would get neither the Enter nor the focus handler.
    build();
    bind();
}

Project& ZokuseiSession::project() { return es_.project(); }

// ---- helpers ----

void ZokuseiSession::text(const std::string& name, const std::string& v) { t[name].text = v; }
// Reads through t.at, because the method is const while t[name] is used for writing.
double ZokuseiSession::val(const std::string& name) const { return Val(t.at(name).text); }
void ZokuseiSession::en(const std::string& name, bool on) { t[name].enabled = on; }
void ZokuseiSession::vis(const std::string& name, bool on) { t[name].visible = on; }
void ZokuseiSession::at(const std::string& name, double left, double top) {
    Control& c = t[name];
    c.place.left = left;
    c.place.top = top;
}
// Goes through t.choose, so the option's click handler runs as if the user had chosen it. The
// early return means a caller that needs the handler to run for an option already chosen must call
// unpick first, as gouseiHyoji does. An unknown name is ignored.
void ZokuseiSession::pick(const std::string& name) {
    Control* c = t.find(name);
    if (!c || c->value == 1) return;  // setting an option that is already chosen runs nothing
    t.choose(name);
}
// Clears the value directly: no click handler runs and the colour stays, so a caller that wants
// the marking gone calls marks afterwards.
void ZokuseiSession::unpick(const std::string& name) {
    if (Control* c = t.find(name)) c->value = 0;
}
bool ZokuseiSession::chosen(const std::string& name) const {
    const Control* c = t.find(name);
    return c && c->value == 1;
}
// Pairs the background with the enabled state: callers pass the same flag to en and to this, so an
// input box that takes no typing has the button-face colour.
void ZokuseiSession::boxColour(const std::string& name, bool window) {
    t[name].back = LabelColor::of(window ? LabelColor::Role::Window : LabelColor::Role::ButtonFace);
}
// Repaints every option whose direct parent is the container, so the mark moves from the old
// choice to the new one in a single pass. Options in a frame nested inside it have another parent
// name and are left alone.
void ZokuseiSession::marks(const std::string& container) {
    for (Control& c : t.controls())
        if (c.kind == ControlKind::Option && c.parent == container)
            c.back = c.value == 1 ? kMarked : LabelColor::of(LabelColor::Role::ButtonFace);
}
// The selected row checked against the drawing: rows count from 1, and 0 stands for no usable
// selection. With 12 rows, 12 comes back as 12, while 13 or a negative value gives 0. Callers must
// test for 0 before they read ZumenData.
int ZokuseiSession::gyo() const {
    const int r = es_.st.SentakuGyo;
    return r >= 1 && r <= zumenGyoSu(es_.project()) ? r : 0;
}

namespace {

std::string f1(double v) { return Format(v, "0.0"); }
std::string f3(double v) { return Format(v, "0.000"); }

// The specification's summary list reaches down to 150 twips above the window's foot (the window's
// height is that of its client area), at least as high as its four lines need: every line whole.
// Nothing stands below it, so a screen lower than the window may take the list's empty lower part.
void listToFoot(ControlTable& t) {
    // The form's height and the list's top must be set before this call, as all three callers do.
    // load empties t.foot at its start, so a layout without the list does not inherit the rule.
    t.foot = {"List6", 150, 900};
    t.stretchToFoot();
}

}  // namespace

// The working ends live in two places: tool 35 (numeric entry) keeps its own set in suuti, the
// other tools use the editor state. The order is X1, X2, Y1, Y2, not point by point, so e[0] ==
// e[1] means a vertical line.
std::array<double, 4> ZokuseiSession::ends() const {
    const EditorState& st = es_.st;
    if (es_.project().display.ToolNo == 35) return {es_.suuti.HensyuX1, es_.suuti.HensyuX2, es_.suuti.HensyuY1, es_.suuti.HensyuY2};
    return {st.HensyuX1, st.HensyuX2, st.HensyuY1, st.HensyuY2};
}

// Must choose the store by the same test as ends(), or a value written here would not be the one
// read back.
void ZokuseiSession::setEnds(const std::array<double, 4>& e) {
    EditorState& st = es_.st;
    if (es_.project().display.ToolNo == 35) {
        es_.suuti.HensyuX1 = e[0], es_.suuti.HensyuX2 = e[1], es_.suuti.HensyuY1 = e[2], es_.suuti.HensyuY2 = e[3];
    } else {
        st.HensyuX1 = e[0], st.HensyuX2 = e[1], st.HensyuY1 = e[2], st.HensyuY2 = e[3];
    }
}

// Gives a reference, so callers both read and write the numeric-entry block through it. The
// entries are text: numbers are read with Val, and an empty one counts as never set.
std::string& ZokuseiSession::slot(int i) { return es_.suuti.SutiNyuryokuData[std::size_t(i)]; }

// ---- commands ----

void ZokuseiSession::bind() {
    for (int i = 0; i <= 8; ++i) t.onClick(controlName("Option1", i), [this, i] { Option1Click(i); });
    for (int i = 0; i <= 1; ++i) t.onClick(controlName("Option9", i), [this, i] { Option9Click(i); });
    for (int i = 0; i < 40; ++i) t.onClick(controlName("Option2", i), [this, i] { Option2Click(i); });
    for (int i = 0; i <= 5; ++i) t.onClick(controlName("Option12", i), [this, i] { Option12Click(i); });
    // Option11 serves several frames with one index range; indices 10 to 12 get no handler here.
    for (int i = 0; i <= 26; ++i)
        if (i <= 9 || i >= 13) t.onClick(controlName("Option11", i), [this, i] { Option11Click(i); });
    // Nothing is computed on this choice; only the marking within its frame is repainted.
    for (int i = 0; i <= 1; ++i) t.onClick(controlName("Option3", i), [this] { marks("Frame17(7)"); });
    for (int i = 0; i <= 5; ++i) t.onClick(controlName("Option8", i), [this, i] { tantyuClick("Option8", i); });
    for (int i = 0; i <= 2; ++i) t.onClick(controlName("Option13", i), [this, i] { tantyuClick("Option13", i); });
    // Two runs of six, 0 to 5 and 10 to 15; the gap from 6 to 9 is why the indices are listed.
    // tantyuFill disables the same twelve, so the two lists must stay alike.
    for (int i : {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15})
        t.onClick(controlName("Option14", i), [this, i] { tantyuClick("Option14", i); });
    for (int i = 0; i <= 3; ++i) t.onClick(controlName("Option15", i), [this, i] { tantyuClick("Option15", i); });
    for (int i : {10, 11, 12, 20, 21, 22}) t.onClick(controlName("Option5", i), [this, i] { tantyuClick("Option5", i); });
    for (int i = 0; i < 22; ++i) t.onClick(controlName("Option7", i), [this, i] { Option7Click(i); });
    for (int i = 0; i < 10; ++i) t.onClick(controlName("Option6", i), [this, i] { Option6Click(i); });
    for (int i = 3; i <= 7; ++i) t.onClick(controlName("Option10", i), [this] { marks("Frame18(0)"); });
    t.onClick("Check3", [this] { Check3Click(); });
    t.onClick("Command5", [this] { keisan(); });
    for (int i = 0; i <= 6; ++i) t.onClick(controlName("Command3", i), [this, i] { Command3Click(i); });
    t.onClick("Command4", [this] { Command4Click(); });
    // Command7(52) and Command7(53) are a pair: the first fills the three boxes and Label3(48)
    // with fixed entries, the second empties the boxes and sets the labels to 0.
    t.onClick("Command7(52)", [this] {
        for (int k = 4; k <= 6; ++k) text(controlName("Combo1", k), "1 不明");
        text("Label3(48)", "1.96");
    });
    t.onClick("Command7(53)", [this] {
        for (int k = 4; k <= 6; ++k) text(controlName("Combo1", k), "");
        for (int k = 44; k <= 46; ++k) text(controlName("Label3", k), "0");
        text("Label3(48)", "0");
    });
    t.onClick("Command6", [this] {
        // 数計算: the count calculator opens, or closes when it is open.
        Zokusei1HyojiChu = !Zokusei1HyojiChu;
        // The flag is flipped before the call, so the host receives the new state: true to open,
        // false to close.
        if (host_) host_->calculator(Zokusei1HyojiChu);
    });
    t.onClick("Command1(0)", [this] { apply(); });
    t.onClick("Command1(1)", [this] { close(); });
    for (int i = 0; i <= 7; ++i) t.onClick(controlName("Check5", i), [this, i] { Check5Click(i); });
    for (int i = 0; i <= 2; ++i) t.onClick(controlName("Command2", i), [this, i] { Command2Click(i); });
    // Entering the room-name box asks the host for input-method mode 1 and leaving it for mode 2,
    // so the mode does not carry over into the number boxes.
    t.on("Combo1(0)", ControlEvent::GotFocus, [this](ControlEventArgs&) {
        if (host_) host_->imeMode(1);
    });
    t.on("Combo1(0)", ControlEvent::LostFocus, [this](ControlEventArgs&) {
        if (host_) host_->imeMode(2);
    });
    // Input boxes: Enter is swallowed; with the setting on, the focus selects the whole text.
    for (Control& c : t.controls()) {
        if (c.kind != ControlKind::TextBox) continue;
        // Registered before the Text6 test below, so Text6 swallows Enter like the other boxes.
        t.on(c.name, ControlEvent::KeyPress, [](ControlEventArgs& a) {
            if (a.key == 13) a.key = 0;
        });
        // Text6 is left out of the select-all rule and keeps its caret on focus.
        if (c.name == "Text6") continue;
        t.on(c.name, ControlEvent::GotFocus, [this](ControlEventArgs& a) {
            // The setting is read at each focus, not when binding, so a change takes effect
            // without reopening the window.
            if (es_.env().settei.TextSentakuChk) a.selectAll = true;
        });
    }
    // The handler is bound once; load decides by the timer's enabled flag whether it runs.
    t.on("Timer1", ControlEvent::Timer, [this](ControlEventArgs&) { tick(); });
}

// ---- load ----

void ZokuseiSession::load() {
    // The order of the steps matters: reset first, then the layout for the mode and tool, then the
    // common blanks, and last the fill. The fills overwrite blanks and move frames again, so
    // running them earlier would lose their values.
    Project& p = project();
    EditorState& st = es_.st;
    const int mode = p.display.NyuryokuMode, tool = p.display.ToolNo;
    // Marks the time in which options are picked by the program and not by the user. Every way out
    // of load has to clear it, including the early return for tool 70.
    loading_ = true;
    open_ = true;
    closed_ = false;
    // A block never set since the program started takes the new project's start values.
    if (slot(1).empty()) slot(1) = "3";
    if (slot(2).empty()) slot(2) = "1";
    if (slot(5).empty()) slot(5) = "100";

    // 1. Reset.
    t.foot = {};
    Zokusei1HyojiChu = false;
    KijunKigoGyo = 0;
    // Together with the lines around it this drops what the previous opening remembered of the
    // reference mark and the last selection, so nothing of an old element is compared with the new
    // one.
    KijunKigoZahyo = {};
    KijunKigo.reset();
    SyuryoChk = true;
    ZenkaiZahyo.reset();
    // Rows start at 1 and gyo() gives 0 for none, so -1 can match neither.
    ZenkaiGyo = -1;
    ZenkaiSentakuNo = -1;
    // 2. Designed places.
    at("Frame16", 90, 2730);
    // The controls are built once, while the layouts below move, resize and show these frames.
    // Without putting them back, a second opening in another mode would start from the places of
    // the first.
    at("Frame18(0)", zokusei::kKatatiLeft, 2730);
    at("Frame18(1)", 90, 3840);
    t["Frame18(1)"].place.width = 4845;
    t["Frame18(1)"].place.height = 615;
    at("Frame18(2)", 5010, 90);
    vis("Frame15", false);
    vis("Frame16", false);
    vis("Frame19", false);
    // 3. Blanks.
    for (int i = 0; i <= 7; ++i) text(controlName("Label7", i), "");
    for (const char* n : {"Text6", "Text1(11)", "Text1(15)", "Text1(16)", "Text1(17)"}) text(n, "");
    // 4.
    KaisiKijunTenNo = kioku_.KijunTenNo;
    // 5. Rotation.
    t["Check3"].value = Val(slot(20)) != 0 ? 1 : 0;
    // The rotation tick comes from slot 20, any non-zero number setting it; the angle box and its
    // labels can be used only while it is set.
    const bool rotated = t["Check3"].value == 1;
    en("Label2(3)", rotated);
    en("Label2(8)", rotated);
    en("Text6", rotated);
    boxColour("Text6", rotated);
    // 6.
    slot(17) = slot(18) = slot(19) = "0";
    es_.suuti.SuutiYukaKado = {};
    for (int k : {0, 1, 4, 5, 6}) text(controlName("Combo1", k), "");

    // 7. Layout by mode and tool.
    if (mode == 11) {
        t.form.text = "属性編集";
        t.form.place.width = 4900;
        t.form.place.height = 4020;
        vis("Frame12", true);
        at("Frame12", 60, 90);
        vis("Frame11", true);
        at("Frame11", 2790, 90);
        for (const char* f : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Frame6", "Frame9", "Frame10"}) vis(f, false);
        at("Command1(0)", 650, 3100);
        at("Command1(1)", 2630, 3100);
        for (int k = 0; k < 5; ++k) {
            // The five options Option7(17) to Option7(21) take their entries from the project
            // table, name in row 0 and multiplier in row 1. An entry can be chosen only with both
            // a name and a non-zero multiplier: k = 2 with a name but multiplier 0 leaves
            // Option7(19) disabled.
            Control& c = t[controlName("Option7", 17 + k)];
            const std::string name = p.TokusyuYukaBairitu(0, k).text();
            const double b = p.TokusyuYukaBairitu.num(1, k);
            c.enabled = !name.empty() && b != 0;
            if (c.enabled) c.tooltip = name;
        }
    } else if (mode == 1 && tool == 70) {
        t.form.text = "属性編集";
        ikkatuLayout();
        loading_ = false;
        return;  // the window opens at its default place; no field set-up, no timer
    } else if (mode == 1) {
        t.form.text = tool == 35 ? "耐力壁数値入力" : "属性編集";
        kabeLayout();
    } else if (mode == 2 && tool == 6) {
        t.form.text = "任意軸名付加";
        t.form.place.width = 4335;
        t.form.place.height = 2490;
        vis("Frame19", true);
        at("Frame19", 90, 90);
        for (const char* f : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Frame6", "Frame10", "Frame11", "Frame12",
                              "Frame14(0)", "Frame16", "Frame17(0)", "Frame17(1)", "Frame17(2)", "Frame17(5)", "Frame17(6)",
                              "Frame17(7)", "Frame18(0)", "Frame18(1)"})
            vis(f, false);
        at("Command1(0)", 450, 1410);
        at("Command1(1)", 2220, 1410);
    } else {
        // The common layout for the modes without a branch of their own. Its window size and
        // button places are only a start: the fills at the end of load replace them where their
        // mode needs others.
        t.form.text = "属性編集";
        t.form.place.width = 5160;
        t.form.place.height = 4725;
        vis("Frame16", true);
        at("Frame16", 90, 2730);
        for (const char* f : {"Frame9", "Frame11", "Frame12"}) vis(f, false);
        at("Command1(0)", 450, 3840);
        at("Command1(1)", 2430, 3840);
        const bool firstStorey = p.display.HyojiKai == 1;
        // On storey 1 the frame and its three options are all disabled, so the choice made just
        // below is shown but cannot be altered.
        en("Frame16", !firstStorey);
        for (int i = 0; i <= 2; ++i) en(controlName("Option10", i), !firstStorey);
        // Only 1 and 2 are taken over; any other stored value falls back to Option10(0), so one of
        // the three is chosen in every case.
        const int z = FixInt<int>(st.HensyuYukaZokusei);
        pick(controlName("Option10", z == 1 || z == 2 ? z : 0));
        t["Combo1(0)"].place.top = 240;
        for (int i = 0; i <= 2; ++i) t[controlName("Command2", i)].place.top = 870;
        vis("Check1", true);
        // Values 0 to 4 select Option10(3) to Option10(7), so 2 picks Option10(5). Anything
        // outside that range leaves the choice as it was.
        const int katati = FixInt<int>(Val(slot(16)));
        if (katati >= 0 && katati <= 4) pick(controlName("Option10", 3 + katati));
        const int r = gyo();
        // The test for row 0 comes first, so the drawing table is not read without a selection.
        HojosenSentakuChk = r != 0 && p.ZumenData.toInt(col::ZumenSyubetu, r) == kind::Hojosen;
        for (const char* n : {"Label1(12)", "Text1(4)", "Text1(14)", "Command3(0)", "Command3(3)", "Command3(6)"}) en(n, false);
        boxColour("Text1(4)", false);
        boxColour("Text1(14)", false);
    }

    // 8. Place and field set-up.
    top_ = kioku_.ZokuseiTop != 0 ? kioku_.ZokuseiTop : mainTop_ + 1100;
    // A remembered place of 0 counts as not stored, for top and left separately; the window then
    // opens 1100 twips in from the main window's corner.
    left_ = kioku_.ZokuseiLeft != 0 ? kioku_.ZokuseiLeft : mainLeft_ + 1100;
    // Set after the layouts and before the fills, since tantyuFill moves this frame to its own
    // place.
    at("Frame4", 1860, 1410);
    Control& timer = t["Timer1"];
    timer.interval = 500;
    // Tool 35 takes its ends from typed values, and the follow timer stays off for it.
    timer.enabled = tool != 35;
    // Common start texts, so no value of an earlier element stays behind in a box the coming fill
    // does not touch.
    for (int i : {0, 1, 2, 3, 4, 9, 10, 12, 13, 14}) text(controlName("Text1", i), "0.0");
    for (int i : {5, 6, 7, 8}) text(controlName("Text1", i), "");

    // 9. Fill by mode.
    if (mode == 1 && tool == 35) suutiKabeFill();
    else if (mode == 1) kabeFill();
    else if (mode == 3) tantyuFill();
    else if (mode == 4) hariFill();
    else if (mode == 6) koyaFill();
    else if (mode == 11) gouseiFill();
    else if (mode == 0) yukaFill();
    // Cleared only after the fill, because the fills pick options and those picks belong to
    // loading.
    loading_ = false;
}

void ZokuseiSession::kabeLayout() {
    Project& p = project();
    const bool seimitu = p.SindanHohoNO == sindan::Seimitu;
    const bool setugo = p.SetugoKeisanUMU >= 1;
    en("Option1(0)", false);
    t.form.place.width = 5160;
    for (const char* f : {"Frame9", "Frame11", "Frame12"}) vis(f, false);
    t["Command1(0)"].place.left = 600;
    t["Command1(1)"].place.left = 2730;
    for (const char* n : {"Text1(4)", "Label1(12)", "Command3(0)", "Text1(14)", "Command3(3)", "Command3(6)"}) vis(n, true);
    t["Text1(0)"].place.top = 240;
    t["Text1(1)"].place.top = 540;
    t["Label1(0)"].place.top = 300;
    t["Label1(1)"].place.top = 600;
    t["Text1(12)"].place.top = 240;
    t["Text1(13)"].place.top = 540;
    t["Command3(1)"].place.top = t["Command3(4)"].place.top = 240;
    t["Command3(2)"].place.top = t["Command3(5)"].place.top = 540;
    IkkatuHensyuWaku();
    vis("Frame17(0)", true);
    at("Frame17(0)", 1860, 2670);
    vis("Frame17(5)", p.display.HyojiKai == 1);
    at("Frame17(5)", 3420, 2670);
    at("Frame17(1)", 1650, 4230);
    at("Frame17(2)", 90, 5310);
    // Looks through the whole drawing, not only the selected row: one wall of this kind anywhere
    // is enough to reserve the damper frame's room in the layout.
    SeisinWakuHyoji = false;
    for (int r = 1; r <= zumenGyoSu(p); ++r)
        if (p.ZumenData.toInt(col::ZumenSyubetu, r) == kind::SeisinKabe) SeisinWakuHyoji = true;
    vis("Frame17(6)", false);

    // One table row fixes the window height and all the tops, so frames, buttons and list stay
    // matched. To change a layout, change the row and not the single places here.
    const KabeLayoutRow z = kabeLayoutRow(SeisinWakuHyoji, seimitu, setugo);
    t.form.place.height = z.height;
    vis("Frame17(7)", z.frame7Top > 0);
    if (z.frame7Top > 0) at("Frame17(7)", 90, z.frame7Top);
    // The three frames stand side by side at 90, 1740 and 3390 (90 + k × 1650) and share one top;
    // a top of 0 hides all three.
    for (int k = 0; k < 3; ++k) {
        const std::string f = controlName("Frame17", 8 + k);
        vis(f, z.frame8Top > 0);
        if (z.frame8Top > 0) at(f, 90 + k * 1650, z.frame8Top);
    }
    vis("Frame17(1)", seimitu);
    vis("Frame17(2)", p.KohoNO != koho::Dento);
    at("Frame17(2)", 90, z.frame2Top);
    // Placing and showing are separate here: kabeFill may show this frame later, and it must then
    // already stand in the right place.
    if (z.frame6Top > 0) at("Frame17(6)", 90, z.frame6Top);
    vis("Frame17(6)", z.frame6Shown);
    at("Command1(0)", z.cmd0[0], z.cmd0[1]);
    at("Command1(1)", z.cmd1[0], z.cmd1[1]);
    Control& list = t["List6"];
    list.items.clear();
    list.visible = true;
    list.place.left = 30;
    // The list hangs below a control named by the layout row, by default Command1(0). That control
    // has to be placed first, so this must stay after the two button lines above.
    const Control& below = t[z.listBelow];
    list.place.top = below.place.top + below.place.height + z.listGap;
    listToFoot(t);
    for (int k = 4; k <= 6; ++k) t[controlName("Combo1", k)].items.clear();
}

void ZokuseiSession::ikkatuLayout() {
    Project& p = project();
    const bool seimitu = p.SindanHohoNO == sindan::Seimitu;
    // The selected row supplies the starting choices; with 0 the window still opens, only without
    // them.
    const int r = gyo();
    t.form.place.width = 5160;
    Control& list = t["List6"];
    list.items.clear();
    list.visible = true;
    list.place.left = 30;
    if (seimitu) {
        t.form.place.height = 6400;
        vis("Frame17(1)", true);
        at("Frame17(1)", 1860, 1650);
        t["Frame17(1)"].place.width = 3075;
        // A selected Hojosen row hides the three damper frames; with no row selected they are
        // shown.
        const bool hojo = r != 0 && p.ZumenData.toInt(col::ZumenSyubetu, r) == kind::Hojosen;
        for (int k = 0; k < 3; ++k) {
            const std::string f = controlName("Frame17", 8 + k);
            vis(f, !hojo);
            at(f, 90 + k * 1650, 3900);
        }
        for (int k = 5; k <= 7; ++k) vis(controlName("Check5", k), true);
        at("Command1(0)", 1000, 4555);
        at("Command1(1)", 2705, 4555);
        list.place.top = t["Command1(0)"].place.bottom() + 150;
        // These options and Check4(2) are cleared as well as disabled, so no choice from an
        // earlier opening remains set behind a disabled control.
        for (int i = 4; i <= 6; ++i) {
            en(controlName("Option11", i), false);
            unpick(controlName("Option11", i));
        }
        en("Check4(2)", false);
        t["Check4(2)"].value = 0;
    } else {
        t.form.place.height = 5250;
        at("Command1(0)", 1860, 2100);
        at("Command1(1)", 3420, 2100);
    }
    for (const char* f : {"Frame1", "Frame3", "Frame4", "Frame6", "Frame5"}) vis(f, false);
    vis("Frame2", true);
    en("Frame2", true);
    at("Frame2", 90, 90);
    for (int k = 0; k <= 4; ++k) vis(controlName("Check5", k), true);
    // The group ticks carry the frames' captions.
    for (const char* f : {"Frame2", "Frame17(0)", "Frame17(5)", "Frame17(2)", "Frame17(1)", "Frame17(8)", "Frame17(9)", "Frame17(10)"})
        text(f, "");
    vis("Frame17(0)", true);
    at("Frame17(0)", 1860, 90);
    vis("Frame17(2)", p.KohoNO != koho::Dento);
    at("Frame17(2)", 90, 2910);
    vis("Frame17(5)", p.display.HyojiKai == 1);
    at("Frame17(5)", 3420, 90);
    // Uses the bottom of Frame17(2), so it has to follow the placing of that frame above. The
    // place counts even when the frame is hidden, which keeps the list at one height for all
    // methods. The detailed method has already put the list below its button.
    if (!seimitu) list.place.top = t["Frame17(2)"].place.bottom() + 150;
    listToFoot(t);
    IkkatuHensyuWaku();
    if (r != 0) {
        const int no = p.ZumenData.toInt(col::ZumenNo, r);
        // The stored number counts from 1 and the options from 0: 20 picks Option2(19). A number
        // outside 1 to 40 picks nothing.
        if (no >= 1 && no <= 40) pick(controlName("Option2", no - 1));
    }
    t["Check5(1)"].value = 0;
    t["Check5(2)"].value = 0;
    for (int i : {0, 1, 2, 3, 7, 8, 9}) en(controlName("Option11", i), false);
    en("Check4(0)", false);
    en("Check4(1)", false);
    if (r != 0) {
        const int kaiko = p.ZumenData.toInt(col::KabeKaiko, r), syurui = p.ZumenData.toInt(col::KabeKaikoSyurui, r);
        if (kaiko == 0) pick("Option12(0)");
        else if (kaiko == 1) pick("Option12(1)");
        // The opening's kind is a second choice beside the first: kaiko 1 with syurui 2 picks
        // Option12(1) above and then Option12(5) here. When kaiko is 0 the stored kind is ignored
        // and both kind options are cleared.
        if (kaiko >= 1 && kaiko <= 3 && (syurui == 1 || syurui == 2)) {
            pick(controlName("Option12", syurui + 3));
        } else {
            unpick("Option12(4)");
            unpick("Option12(5)");
        }
    }
    if (seimitu) {
        // Emptied as well as disabled, so the face-height boxes show no value from an earlier
        // opening.
        for (int k = 15; k <= 17; ++k) {
            en(controlName("Text1", k), false);
            text(controlName("Text1", k), "");
        }
        for (int k : {16, 14, 15}) en(controlName("Label2", k), false);
    }
}

void ZokuseiSession::kabeFill() {
    Project& p = project();
    vis("Command6", true);
    // All nine are hidden first, so that just the three that fit the line's direction are left
    // showing.
    for (int i = 0; i <= 8; ++i) vis(controlName("Option1", i), false);
    const auto e = ends();  // X1, X2, Y1, Y2
    const std::array<int, 3> pair = kijunPair(e);
    for (int i : pair) vis(controlName("Option1", i), true);
    // A remembered point that does not fit the line's direction is replaced by the first of the
    // pair: with {0, 3, 4} offered, a remembered 2 becomes 3. The centre, 0, is replaced too. The
    // change is written to the memory; the number from the opening survives in KaisiKijunTenNo.
    if (kioku_.KijunTenNo != pair[1] && kioku_.KijunTenNo != pair[2]) kioku_.KijunTenNo = pair[1];
    pick(controlName("Option1", kioku_.KijunTenNo));
    const int r = gyo();
    const int k = r ? p.ZumenData.toInt(col::ZumenSyubetu, r) : 0;
    if (k == kind::TairyokuKabe) {
        vis("Frame2", true);
        // Only wall number 20 uses these boxes; for any other they are blanked, so values of a
        // wall picked earlier do not show.
        if (p.ZumenData.toInt(col::ZumenNo, r) != 20) {
            en("Picture2(14)", false);
            for (const char* n : {"Combo1(4)", "Combo1(5)", "Combo1(6)", "Label3(44)", "Label3(45)", "Label3(46)", "Label3(48)"})
                text(n, "");
        }
    } else {
        vis("Frame2", false);
        for (const char* f : {"Frame17(0)", "Frame17(5)", "Frame17(6)"}) vis(f, false);
    }
    // Half the survey's value, brought down by a thousand and shown to three decimals: 5600 gives
    // 2.800.
    text("Text1(8)", f3(Val(p.survey.Text11) / 2000));
    vis("Picture2(14)", false);
    // Has to come after the branch above, which hides this frame when the selected row is no
    // bearing wall; the frame depends on the drawing as a whole.
    if (SeisinWakuHyoji) vis("Frame17(6)", true);
    for (const char* f : {"Frame5", "Frame6", "Frame10"}) vis(f, false);
}

void ZokuseiSession::suutiKabeFill() {
    Project& p = project();
    const SetteiData& settei = es_.env().settei;
    vis("Command6", true);
    vis("Frame15", true);
    text("Command1(0)", "入　　力");
    t["Command1(0)"].tooltip = "入力";
    text("Frame4", "オフセット(mm)");
    // Numeric entry starts at the origin. Under tool 35 this writes the suuti ends, and the ends
    // of a picked element in the editor state stay untouched.
    setEnds({0, 0, 0, 0});
    // 100 is the start value load gives an empty slot and lies outside the forty options; turned
    // into 0 it picks Option2(0), so a first opening shows a specification.
    if (Val(slot(5)) == 100) slot(5) = "0";
    const int spec = FixInt<int>(Val(slot(5)));
    if (spec >= 0 && spec < 40) pick(controlName("Option2", spec));
    // Slot 0 holds the direction, 0 or 1, which is also the index within Option9; other values
    // pick neither.
    const int direction = FixInt<int>(Val(slot(0)));
    if (direction == 0 || direction == 1) pick(controlName("Option9", direction));
    vis("Text1(5)", false);
    vis("Text1(6)", false);
    // The offsets default to two grid steps when nothing, or 0, was entered before: a grid of 455
    // gives 910.0. The second pair of boxes below has no such default and shows 0.0.
    const double grid2 = 2 * p.GridKankaku;
    text("Text1(0)", f1(Val(slot(3)) != 0 ? Val(slot(3)) : grid2));
    text("Text1(1)", f1(Val(slot(4)) != 0 ? Val(slot(4)) : grid2));
    text("Text1(12)", f1(Val(slot(21))));
    text("Text1(13)", f1(Val(slot(22))));
    text("Text6", CStr(kioku_.KaitenKakudo));
    // Numeric entry places a wall without a brace direction or a damper of its own: the heights
    // take the place of the brace-direction frame, clear of the rotation frame at 6900, and the
    // damper frame, whose boxes it hides, is not shown under the list.
    vis("Frame17(7)", false);
    for (int k = 8; k <= 10; ++k) t[controlName("Frame17", k)].place.top = 6300;
    vis("Frame17(6)", false);
    const int setugo = p.SetugoSiyoKai[1];
    // The joint specification counts from 1 and the options from 0, so 4 picks Option11(3); a
    // value outside 1 to 4 leaves the choice alone.
    if (setugo >= 1 && setugo <= 4) pick(controlName("Option11", setugo - 1));
    en("Option11(2)", p.KaisuNO != 0);
    pick("Option11(4)");
    pick("Option12(0)");
    // Values 1 to 3 go to Option11(7) to Option11(9); 2 picks Option11(8).
    if (p.KisoSiyoNO >= 1 && p.KisoSiyoNO <= 3) pick(controlName("Option11", 6 + p.KisoSiyoNO));
    vis("Text1(9)", false);
    vis("Text1(10)", false);
    Control& list = t["List6"];
    if (p.SindanHohoNO == sindan::Seimitu) {
        t.form.place.height = 9000;
        vis("Frame18(1)", true);
        t["Frame18(1)"].place.top = 6900;
        at("Command1(0)", 120, 4320);
        at("Command1(1)", 120, 4740);
        // Measured from the rotation frame, so it must follow the line that gives that frame its
        // top.
        list.place.top = t["Frame18(1)"].place.bottom() + 105;
        // Held within 1 to 3 because it is the index into the per-storey heights: storey 0 reads
        // entry 1, and 4 reads entry 3.
        const int kai = std::clamp(int(p.display.HyojiKai), 1, 3);
        // A height entered earlier wins; 0 or an empty slot falls back to the setting of the
        // displayed storey. The two boxes below have no such fallback and stay blank unless the
        // slot is positive.
        text("Text1(15)", f3(Val(slot(26)) != 0 ? Val(slot(26)) : settei.UtinoriKabeTaka[std::size_t(kai)]));
        text("Text1(16)", Val(slot(27)) > 0 ? f3(Val(slot(27))) : "");
        text("Text1(17)", Val(slot(28)) > 0 ? f3(Val(slot(28))) : "");
        // The comparison turns whatever number the slot holds into 0 or 1, the only values wanted
        // in a tick box.
        t["Check4(2)"].value = FixInt<int>(RoundNyuryoku(Val(slot(25)))) != 0;
        t["Check4(0)"].value = FixInt<int>(RoundNyuryoku(Val(slot(23)))) != 0;
        t["Check4(1)"].value = FixInt<int>(RoundNyuryoku(Val(slot(24)))) != 0;
    } else {
        t.form.place.height = 7760;
        vis("Frame18(1)", true);
        t["Frame18(1)"].place.top = 5190;
        t["Command1(0)"].place.top = t["Command1(1)"].place.top = 5910;
        list.place.top = t["Command1(0)"].place.bottom() + 150;
    }
    list.place.left = 30;
    list.items.clear();
    list.visible = true;
    listToFoot(t);
    // The centre option is not offered for a numeric wall: it is disabled and given the grey
    // instead of the usual face colour.
    en("Option1(0)", false);
    t["Option1(0)"].back = kGrey;
    const int kaisi = KaisiKijunTenNo;
    // The point remembered at opening is put back when it suits the direction: 3 or 4 with
    // Option9(0), 1 or 2 with Option9(1). It is unpicked first because pick does nothing for an
    // option already chosen, and its click handler has to run after the direction is settled.
    if ((chosen("Option9(0)") && (kaisi == 3 || kaisi == 4)) || (chosen("Option9(1)") && (kaisi == 1 || kaisi == 2))) {
        unpick(controlName("Option1", kaisi));
        pick(controlName("Option1", kaisi));
    }
    // Comes after all the picks and texts above, so the specification is shown for the final
    // choices.
    KabeSiyoHyoji();
    for (const char* f : {"Frame5", "Frame6", "Frame10"}) vis(f, false);
}

void ZokuseiSession::tantyuFill() {
    Project& p = project();
    const EditorState& st = es_.st;
    // A column has one point, so only X1 and Y1 are kept; the places of X2 and Y2 hold 0.
    ZenkaiZahyo = std::array<double, 4>{st.HensyuX1, 0, st.HensyuY1, 0};
    text("Text1(2)", f1(st.HensyuX1));
    text("Text1(3)", f1(st.HensyuY1));
    for (const char* f : {"Frame1", "Frame2", "Frame3", "Frame5", "Frame6", "Frame10", "Frame16"}) vis(f, false);
    at("Frame4", 90, 90);
    vis("Frame14(0)", true);
    at("Frame14(0)", 3240, 90);
    at("Frame17(1)", 90, 3120);
    t["Frame17(1)"].place.width = 3075;
    vis("Frame7(2)", true);
    at("Frame7(2)", 90, 1410);
    vis("Command6", true);
    // Beside Frame4's caption, a few pixels short of its right edge: the strength frame's caption
    // starts just right of it.
    t["Command6"].place.left = t["Frame4"].place.right() - t["Command6"].place.width - 90;
    // Comes to 120. The place is relative to Frame4's set in this function, so moving that frame
    // means moving this button too.
    t["Command6"].place.top = 1440 - 1320;
    const bool seimitu = p.SindanHohoNO == sindan::Seimitu;
    t.form.place.width = 7185;
    t.form.place.height = seimitu ? 5250 : 4755;
    const double y = seimitu ? 4320 : 3870;
    at("Command1(0)", 120, y);
    at("Command1(1)", 1680, y);
    if (seimitu) vis("Frame17(1)", true);
    // Three cases: outside the traditional method (Dento) the whole joint and damper part is
    // disabled; within it the general diagnosis disables only what the detailed one needs; with
    // the detailed diagnosis nothing is disabled here.
    if (p.KohoNO != koho::Dento) {
        for (int i = 0; i <= 5; ++i) en(controlName("Option8", i), false);
        for (int i = 0; i <= 2; ++i) en(controlName("Option13", i), false);
        for (int i : {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15}) en(controlName("Option14", i), false);
        for (int i = 0; i <= 3; ++i) en(controlName("Option15", i), false);
        for (int i = 4; i <= 6; ++i) en(controlName("Option11", i), false);
        for (int i = 0; i <= 8; ++i)
            if (Control* c = t.find(controlName("Frame14", i))) c->enabled = false;
        en("Check4(2)", false);
        en("Frame17(1)", false);
    } else if (!seimitu) {
        for (int i = 0; i <= 2; ++i) {
            en(controlName("Option13", i), false);
            // Unlike the branch above, these are also cleared, so the general method is left with
            // no choice among them.
            unpick(controlName("Option13", i));
        }
        for (int i = 4; i <= 6; ++i) en(controlName("Option11", i), false);
        en("Check4(2)", false);
        en("Frame14(2)", false);
        en("Frame17(1)", false);
    }
    // Runs after the enabling above and fills the frames from the column.
    tantyuHyoji();
}

void ZokuseiSession::hariFill() {
    vis("Command6", true);
    for (int i = 0; i <= 8; ++i) vis(controlName("Option1", i), false);
    const auto e = ends();
    // Exact comparison decides the direction. Equal X is a vertical beam: points 0, 1 and 2 are
    // offered and only the Y boxes and buttons work. Equal Y mirrors this with 0, 3 and 4 and the
    // X boxes. A line of length zero takes the first case, and a slanting one takes neither and
    // keeps the boxes as load set them.
    if (e[0] == e[1]) {
        for (int i : {0, 1, 2}) vis(controlName("Option1", i), true);
        en("Text1(0)", false), boxColour("Text1(0)", false);
        en("Text1(1)", true), boxColour("Text1(1)", true);
        en("Text1(12)", false), text("Text1(12)", "0.0");
        en("Text1(13)", true), text("Text1(13)", "0.0");
        en("Command3(1)", false), en("Command3(4)", false), en("Command3(2)", true), en("Command3(5)", true);
        // A remembered point of the other direction, or the centre, gives way to the first of this
        // pair, as in kabeFill; otherwise the pick below would choose a hidden option.
        if (kioku_.KijunTenNo != 1 && kioku_.KijunTenNo != 2) kioku_.KijunTenNo = 1;
    } else if (e[2] == e[3]) {
        for (int i : {0, 3, 4}) vis(controlName("Option1", i), true);
        en("Text1(0)", true), boxColour("Text1(0)", true);
        en("Text1(1)", false), boxColour("Text1(1)", false);
        en("Text1(12)", true), text("Text1(12)", "0.0");
        en("Text1(13)", false), text("Text1(13)", "0.0");
        en("Command3(1)", true), en("Command3(4)", true), en("Command3(2)", false), en("Command3(5)", false);
        if (kioku_.KijunTenNo != 3 && kioku_.KijunTenNo != 4) kioku_.KijunTenNo = 3;
    }
    pick(controlName("Option1", kioku_.KijunTenNo));
    // The ends as they were at loading, kept for comparison with later ones.
    ZenkaiZahyo = e;
    for (const char* f : {"Frame2", "Frame5", "Frame6", "Frame10", "Frame16"}) vis(f, false);
    t.form.place.width = 5160;
    t.form.place.height = 3660;
    at("Command1(0)", 450, 2730);
    t["Command1(1)"].place.top = 2730;
}

void ZokuseiSession::koyaFill() {
    Project& p = project();
    const EditorState& st = es_.st;
    vis("Command6", true);
    if (p.display.ToolNo == 35) {
        vis("Frame18(1)", true);
        t["Frame18(1)"].place.top = 2730;
        text("Text6", CStr(kioku_.KaitenKakudo));
        t["Command1(0)"].place.top = t["Command1(1)"].place.top = 3480;
        t.form.place.width = 5910;
        t.form.place.height = 4425;
        t.form.text = "小屋裏数値入力";
        text("Command1(0)", "入　　力");
        text("Frame4", "オフセット(mm)");
        text("Combo1(0)", "");
        // Clears the suuti ends of tool 35 only; the picked element's ends are not touched.
        setEnds({0, 0, 0, 0});
        for (const char* n : {"Text1(5)", "Text1(6)", "Text1(9)", "Text1(10)"}) vis(n, false);
        text("Text1(0)", f1(Val(slot(10))));
        text("Text1(1)", f1(Val(slot(11))));
        text("Text1(12)", f1(Val(slot(21))));
        text("Text1(13)", f1(Val(slot(22))));
        vis("Frame18(2)", true);
        // The remembered number is itself the option's index, and only 13 to 26 belong to this
        // group; outside it nothing is picked.
        if (kioku_.YukaJosuNo >= 13 && kioku_.YukaJosuNo <= 26) pick(controlName("Option11", kioku_.YukaJosuNo));
    } else {
        pick(controlName("Option1", kioku_.KijunTenNo));
        ZenkaiZahyo = ends();
        ZokuseiKijunHyoji();
        text("Combo1(0)", st.HensyuHeyaMei);
        t.form.place.width = 5160;
        t.form.place.height = 3740;
        at("Command1(0)", 450, 2730);
        t["Command1(1)"].place.top = 2730;
    }
    // For tool 35 this is the first pick of the reference point. Otherwise the same option was
    // picked above, and if it is still chosen this does nothing.
    pick(controlName("Option1", kioku_.KijunTenNo));
    for (const char* f : {"Frame2", "Frame5", "Frame10", "Frame16"}) vis(f, false);
    vis("Frame6", true);
    at("Frame6", 90, 1410);
    // The stored height is shown a thousandfold, 1.4 as 1400.0, so it must be divided again when
    // read back. As with ends(), tool 35 has its own copy.
    text("Text2", f1(1000 * Val(p.display.ToolNo == 35 ? es_.suuti.KoyaTakaSentaku : st.KoyaTakaSentaku)));
    // Held within 1 to 3, the storeys for which a height is looked up.
    const int kai = std::clamp(int(p.display.HyojiKai), 1, 3);
    text("Label3(0)", f1(1000 * p.KoyaTakasa[std::size_t(kai)]));
}

void ZokuseiSession::gouseiFill() {
    Project& p = project();
    for (const char* l : {"Label1(10)", "Label1(13)", "Label1(14)"}) t[l].fontName = "ＭＳ ゴシック";
    const int r = gyo();
    const int k = r ? p.ZumenData.toInt(col::ZumenSyubetu, r) : 0;
    // Other kinds of row, and no selection, leave the frames as they stand.
    if (k == kind::HiutiHari || k == kind::YukaGousei) gouseiHyoji(r, k);
    // Keeps the raw selection, not the checked row of gyo(), so a later comparison has to use
    // SentakuGyo as well.
    ZenkaiSentakuGyo = es_.st.SentakuGyo;
}

void ZokuseiSession::gouseiHyoji(int r, int k) {
    Project& p = project();
    if (k == kind::HiutiHari) {
        en("Frame11", false);
        en("Frame12", false);
        for (int i = 0; i < 10; ++i) unpick(controlName("Option6", i));
        for (int i = 0; i < 22; ++i) unpick(controlName("Option7", i));
        // unpick does not touch the colours, so both frames are repainted here to take the old
        // marks away.
        marks("Frame11");
        marks("Frame12");
        for (const char* l : {"Label1(10)", "Label1(13)", "Label1(14)"}) text(l, "");
        return;
    }
    en("Frame11", true);
    en("Frame12", true);
    // Codes from 17 up map to Option6(0) onward: 17 gives 0 and 20 gives 3. Anything below 17 and
    // anything from 26 up ends at Option6(9).
    const int hiuti = p.ZumenData.toInt(col::YukaGouseiHiuti, r);
    // Unpicked and picked again so that the click handler runs even when the new row has the same
    // value as the last one. The specification below does the same.
    unpick(controlName("Option6", hiuti < 17 ? 9 : std::min(hiuti - 17, 9)));
    pick(controlName("Option6", hiuti < 17 ? 9 : std::min(hiuti - 17, 9)));
    const int siyo = p.ZumenData.toInt(col::YukaGouseiSiyo, r);
    // The code counts from 1 and the options from 0, so 22 picks Option7(21), the last of the five
    // project-defined entries; a code outside the range leaves the earlier choice.
    if (siyo >= 1 && siyo <= 22) {
        unpick(controlName("Option7", siyo - 1));
        pick(controlName("Option7", siyo - 1));
    }
    const double area = p.ZumenData.num(col::YukaGouseiMenseki, r);
    text("Label1(10)", Format(area, "0.00"));
    const int hs = es_.st.HiutiSu;
    text("Label1(13)", CStr(hs));
    // The area per brace, 10 with 4 braces giving 2.50. With none the label stays empty, which
    // also avoids dividing by zero.
    text("Label1(14)", hs == 0 ? "" : Format(area / hs, "0.00"));
}

void ZokuseiSession::yukaFill() {
    Project& p = project();
    vis("Command6", true);
    if (p.display.ToolNo == 35) {
        t.form.place.height = 5460;
        vis("Frame18(1)", true);
        t["Command1(0)"].place.top = t["Command1(1)"].place.top = 4560;
        t.form.place.width = 5910;
        t.form.text = "床数値入力";
        text("Command1(0)", "入　　力");
        t["Command1(0)"].tooltip = "入力";
        text("Frame4", "オフセット(mm)");
        // Done before the reference point is picked below, so that pick already finds the cleared
        // ends.
        setEnds({0, 0, 0, 0});
        vis("Text1(9)", false);
        vis("Text1(10)", false);
        text("Combo1(0)", slot(9));
        text("Text1(0)", f1(Val(slot(7))));
        text("Text1(1)", f1(Val(slot(8))));
        text("Text1(12)", f1(Val(slot(21))));
        text("Text1(13)", f1(Val(slot(22))));
        text("Text6", CStr(kioku_.KaitenKakudo));
        vis("Frame18(0)", true);
        vis("Frame18(2)", true);
        // As in koyaFill, the remembered number is the option's index and is used only from 13 to
        // 26.
        if (kioku_.YukaJosuNo >= 13 && kioku_.YukaJosuNo <= 26) pick(controlName("Option11", kioku_.YukaJosuNo));
    }
    pick(controlName("Option1", kioku_.KijunTenNo));
    vis("Frame2", false);
    vis("Frame5", true);
    at("Frame5", 90, 1410);
    vis("Frame6", false);
    vis("Frame10", false);
    situmeiCombo();
}

// The room-name list of the box: the file's entries in file order; the drop-down shows them all.
void ZokuseiSession::situmeiCombo() {
    Control& c = t["Combo1(0)"];
    c.items.clear();
    // Called without a message object, so a file that cannot be read gives an empty list silently
    // instead of a message each time the window opens.
    const auto situmeiList = readSitumei(folders_, nullptr);
    if (situmeiList) c.items = *situmeiList;
    // Follows the number of entries, so it has to be set after the list is filled; without a file
    // it is 0.
    c.visibleItems = int(c.items.size());
}

}  // namespace kenmora
