/*
 * Runs the report sheet: it shows the project's HokokusyoData record in a table of controls,
 * applies the rules between those controls and writes the answers back. The constructor builds the
 * controls and then attaches handlers; load() must follow to fill them. hokokusyoSlots() ties
 * record positions to control names, for writing and for finding stored options. SyokiHyojiChu
 * silences the year and total rules during loading, and HenkoAri tells that the project changed.
 * Confirming goes through settei(), which may carry the ageing checklist into the survey, and then
 * commit(), which stores the record.
 */
#include "results/hokokusyo.h"

#include <stdexcept>

#include "base/messages.h"
#include "base/hasu.h"
#include "base/vb.h"
#include "model/project.h"
#include "results/form_build.h"
#include "results/hokokusyo_layout.h"
#include "results/keisan_kekka.h"
#include "settings/settei.h"
#include "settings/settings_store.h"
#include "survey/rekka.h"
#include "calc/survey_env.h"

namespace kenmora {

namespace {

std::string N(const char* base, int i) { return controlName(base, i); }

}  // namespace

// The order matters: entry i is stored in slot 72 + i, and entries 3 to 6 are exchanged with
// Gijutu[16] to [19] in the settings.
const char* const kNengoCombo[7] = {"Combo調査年",         "Combo報告年1",       "Combo報告年2",  "Combo事務所登録",
                                    "Combo診断事務所登録", "Combo診断技術者登録", "Combo受付年月日"};

// Each row holds the Option2 button, the era name, the base added to an era year, the last year
// and the refusal text. Year 50 of 昭和 gives 1925 + 50 = 1975. A last year of 0 means no upper
// limit, so the null message is not reached.
const Nengo kKanseiNengo[5] = {
    {5, "明治", 1867, 45, "明治は、４５年までです。"},
    {6, "大正", 1911, 15, "大正は、１５年までです。"},
    {7, "昭和", 1925, 64, "昭和は、６４年までです。"},
    {8, "平成", 1988, 31, "平成は、３１年までです。"},
    {29, "令和", 2018, 0, nullptr},
};

// The slot numbers are the layout of the stored record, so changing one would make existing
// records load into other controls. The highest is 486, and the record must reach it, because
// reading and writing use at(), which throws beyond the end.
const std::vector<HokokuSlot>& hokokusyoSlots() {
    static const std::vector<HokokuSlot> slots = [] {
        std::vector<HokokuSlot> v;
        // Consecutive controls take consecutive slots from a starting one: with slot 65 and first
        // 45, Text1(46) goes to 66.
        auto range = [&](int slot, const char* base, int first, int last, HokokuSlotKind k) {
            for (int i = first; i <= last; ++i) v.push_back({slot + i - first, N(base, i), k});
        };
        using K = HokokuSlotKind;
        range(0, "Text1", 0, 38, K::Text);
        range(40, "Text2", 0, 2, K::Text);
        v.push_back({45, "Combo1", K::Text});
        range(50, "Text3", 0, 4, K::Text);
        range(60, "Text4", 0, 2, K::Text);
        range(65, "Text1", 45, 47, K::Text);
        v.push_back({70, "Label2(4)", K::Caption});
        v.push_back({71, "Label2(19)", K::Caption});
        for (int i = 0; i < 7; ++i) v.push_back({72 + i, kNengoCombo[i], K::Text});
        range(80, "Check1", 0, 29, K::Check);
        v.push_back({110, "Text1(44)", K::Text});
        range(120, "Check2", 0, 7, K::Check);
        range(130, "Check3", 0, 1, K::Check);
        range(140, "Check4", 0, 111, K::Check);
        range(260, "Check5", 0, 6, K::Check);
        range(280, "Option2", 0, 28, K::Option);
        // Option2(29) belongs with the era buttons 5 to 8 but has its own slot, apart from the run
        // 280 to 308.
        v.push_back({310, "Option2(29)", K::Option});
        range(320, "Option3", 0, 34, K::Option);
        range(370, "Option4", 0, 22, K::Option);
        range(410, "Option5", 0, 11, K::Option);
        range(422, "Option5", 20, 21, K::Option);
        range(440, "Text5", 0, 19, K::Text);
        range(470, "Option6", 0, 2, K::Option);
        range(480, "Text1", 39, 41, K::Text);
        range(485, "Text1", 42, 43, K::Text);
        return v;
    }();
    return slots;
}

// Each entry names the buttons that exclude one another and the one chosen when the record marks
// none; -1 leaves such a group without a choice. The groups are applied in this order, so
// Option3(6) to (8) come before the buttons 9 to 12 that depend on them, and a default set by the
// former cannot replace a stored choice.
const std::vector<HokokuOptionGroup>& hokokusyoOptionGroups() {
    static const std::vector<HokokuOptionGroup> groups = {
        {"Option2", {0, 1}, 0},          {"Option2", {2, 3, 4}, 2},     {"Option2", {5, 6, 7, 8, 29}, 8},
        {"Option2", {9, 10}, 10},        {"Option2", {11, 12, 13}, 11}, {"Option2", {14, 15}, 15},
        {"Option2", {16, 17}, 17},       {"Option2", {18, 19}, 19},     {"Option2", {20, 21}, 21},
        {"Option2", {22, 23}, 23},       {"Option2", {24, 25, 26, 27, 28}, 26},
        {"Option3", {0, 1, 2}, 2},       {"Option3", {3, 4, 5}, 5},     {"Option3", {6, 7, 8}, 8},
        {"Option3", {9, 10, 11, 12}, -1}, {"Option3", {13, 14, 15}, 15}, {"Option3", {16, 17, 18}, 18},
        {"Option3", {19, 20, 21}, 21},   {"Option3", {22, 23}, -1},     {"Option3", {24, 25, 26}, 26},
        {"Option3", {27, 28}, 28},       {"Option3", {29, 30, 31}, 31}, {"Option3", {32, 33, 34}, 32},
        {"Option4", {0, 1, 2}, 2},       {"Option4", {3, 4, 5}, 5},     {"Option4", {6, 7, 8, 9}, 9},
        {"Option4", {10, 11, 12, 13, 14}, 14}, {"Option4", {15, 16, 17, 18}, 18}, {"Option4", {19, 20, 21, 22}, 22},
        // The ground group: its default follows the eight buttons and precedes the two
        // bearing-capacity buttons, so that a stored choice of either stays chosen.
        {"Option5", {0, 1, 2, 3, 4, 5, 6, 7, 20, 21}, 3},
        {"Option5", {8, 9, 10, 11}, 8},  {"Option6", {0, 1, 2}, 0},
    };
    return groups;
}

// Each row is a presence box of Check4 followed by the first and last of its event boxes, both
// included. Row {0, 9, 13} means that Check4(0) governs Check4(9) to Check4(13).
const std::vector<RokyudoGyo>& rokyudoGyo() {
    static const std::vector<RokyudoGyo> rows = {
        {0, 9, 13},   {1, 14, 17},  {2, 18, 22},  {3, 23, 27},   {4, 28, 33},    {5, 34, 38},   {6, 39, 45},
        {7, 46, 48},  {8, 49, 53},  {54, 59, 64}, {55, 65, 69},  {56, 70, 76},   {57, 77, 80},  {58, 81, 82},
        {83, 90, 93}, {84, 94, 95}, {85, 96, 101}, {86, 102, 104}, {87, 105, 107}, {88, 108, 108}, {89, 109, 111},
    };
    return rows;
}

HokokusyoSheet::HokokusyoSheet(ControlTable& table, SurveyEnv& env, SettingsStore& store)
    : t(table), env_(env), p_(env.p), settei_(env.settei), msg_(env.msg), store_(store) {
    // The controls must exist before bind(), which walks the table and looks them up by name.
    hokokusyoBuild(t);
    bind();
}

// Writes the text member directly, so no change handler takes part.
void HokokusyoSheet::setQuiet(const std::string& name, const std::string& text) { t.at(name).text = text; }

// The handlers keep a pointer to this sheet, so it must stay alive and in place as long as the
// table can raise events.
void HokokusyoSheet::bind() {
    auto henko = [this] { p_.HenkoAri = true; };
    // These boxes keep Enter for line breaks and get none of the selection handlers below.
    auto isMulti = [](const std::string& name) {
        return name == "Text1(15)" || name == "Text1(33)" || name == "Text2(2)" || name.rfind("Text4(", 0) == 0;
    };
    for (Control& c : t.controls()) {
        const std::string name = c.name;
        if (c.kind == ControlKind::TextBox) {
            if (name.rfind("Text1(", 0) == 0) {
                // stoi stops at the closing bracket: "15)" gives 15.
                const int i = std::stoi(name.substr(6));
                t.onChange(name, [this, i] { Text1Change(i); });
            } else {
                t.onChange(name, henko);
            }
            if (isMulti(name) || name.rfind("Text4(", 0) == 0) continue;
            // Single-line boxes: Enter types nothing; the select-on-entry preference.
            t.on(name, ControlEvent::KeyPress, [](ControlEventArgs& a) {
                if (a.key == 13) a.key = 0;
            });
            t.on(name, ControlEvent::GotFocus, [this](ControlEventArgs& a) {
                if (settei_.TextSentakuChk && !ZenSentakuZumi) a.selectAll = true;
            });
            // Clicks alternate: the first selects the whole text and sets ZenSentakuZumi, the next
            // clears the flag and leaves the selection alone so that the caret can be placed.
            // Leaving the box resets the flag, so the next visit starts with a full selection
            // again.
            t.on(name, ControlEvent::Click, [this](ControlEventArgs& a) {
                if (!settei_.TextSentakuChk) return;
                if (ZenSentakuZumi) {
                    ZenSentakuZumi = false;
                } else {
                    a.selectAll = true;
                    ZenSentakuZumi = true;
                }
            });
            t.on(name, ControlEvent::LostFocus, [this](ControlEventArgs&) {
                if (settei_.TextSentakuChk) ZenSentakuZumi = false;
            });
        } else if (c.kind == ControlKind::Option || c.kind == ControlKind::Check) {
            // Option6 and the combo boxes get no mark here; commit() notices their changes by
            // comparing the record before and after.
            const bool marks = name.rfind("Option2(", 0) == 0 || name.rfind("Option3(", 0) == 0 ||
                               name.rfind("Option4(", 0) == 0 || name.rfind("Option5(", 0) == 0 ||
                               name.rfind("Check", 0) == 0;
            if (marks) t.onClick(name, henko);
        }
    }

    // Era buttons of the completion year.
    for (const Nengo& n : kKanseiNengo)
        t.onClick(N("Option2", n.option), [this, henko, o = n.option] {
            henko();
            nengoClick(o);
        });
    // Dependent controls.
    auto dep = [this, henko](const std::string& trigger, std::vector<std::string> controls, bool on,
                             std::function<void()> more = {}) {
        t.onClick(trigger, [this, henko, controls, on, more] {
            henko();
            dependent(controls, on);
            if (more) more();
        });
    };
    // A check box can go either way on a click, so the state is read from its value, unlike the
    // option buttons in dep(), where the trigger itself fixes it.
    for (const auto& [c, b] : {std::pair{27, 39}, {28, 40}, {29, 44}})
        // Copies into named variables: a lambda may capture a structured binding only from C++20
        // compilers that implement it (clang 16), and the fuzz build uses clang 14.
        t.onClick(N("Check1", c), [this, henko, check = c, box = b] {
            henko();
            dependent({N("Text1", box)}, t.at(N("Check1", check)).value == 1);
        });
    const std::vector<std::string> kumite = {"Option3(9)", "Option3(10)", "Option3(11)", "Option3(12)"};
    dep("Option3(6)", kumite, true, [this] {
        // The frame around the buttons is switched as well as the buttons themselves.
        t.at(t.at("Option3(9)").parent).enabled = true;
        t.choose("Option3(12)");
    });
    for (const char* off : {"Option3(7)", "Option3(8)"})
        dep(off, kumite, false, [this] { t.at(t.at("Option3(9)").parent).enabled = false; });
    const std::vector<std::string> hiuti = {"Option3(22)", "Option3(23)"};
    dep("Option3(19)", hiuti, true, [this] {
        t.at(t.at("Option3(22)").parent).enabled = true;
        t.choose("Option3(23)");
    });
    for (const char* off : {"Option3(20)", "Option3(21)"})
        dep(off, hiuti, false, [this] { t.at(t.at("Option3(22)").parent).enabled = false; });
    const std::vector<std::string> fukinuke = {"Text2(0)", "Text2(1)", "Label2(101)", "Label2(102)", "Label2(103)", "Label2(104)"};
    dep("Option3(27)", fukinuke, true);
    dep("Option3(28)", fukinuke, false);
    const std::vector<std::string> sujikai = {"Text3(0)", "Text3(1)", "Label2(105)", "Label2(106)", "Label2(107)"};
    dep("Option4(0)", sujikai, true);
    dep("Option4(1)", sujikai, false);
    dep("Option4(2)", sujikai, false);
    const std::vector<std::string> tunuri = {"Text3(2)", "Label2(108)", "Label2(109)"};
    dep("Option4(3)", tunuri, true);
    dep("Option4(4)", tunuri, false);
    dep("Option4(5)", tunuri, false);
    t.onClick("Check5(6)", [this, henko] {
        henko();
        dependent({"Text3(4)", "Label2(110)", "Label2(111)"}, t.at("Check5(6)").value == 1);
    });
    // The ageing checklist: a presence box governs the event boxes of its row.
    for (const RokyudoGyo& g : rokyudoGyo())
        t.onClick(N("Check4", g.presence), [this, henko, i = g.presence] {
            henko();
            Check4Click(i);
        });

    // The tab rule and the scroll rule.
    t.onChange(kHokokuTabs, [this] {
        const int k = t.at(kHokokuTabs).value;
        // Exactly the page whose index equals the tab value is shown; the others are hidden.
        for (int j = 0; j < 6; ++j) t.at(kHokokuPage[j].page).visible = j == k;
    });
    for (const HokokuPage& pg : kHokokuPage) {
        // A page with an empty bar name does not scroll.
        if (!*pg.bar) continue;
        t.onChange(pg.bar, [this, bar = std::string(pg.bar), inner = std::string(pg.inner)] {
            const int v = t.at(bar).value;
            // The inner panel moves up by the bar's value: 300 puts its top at -300.
            if (v >= 0) t.at(inner).place.top = -v;
        });
    }

    // The buttons.
    for (int i : {0, 2, 3, 4}) t.onClick(N("Command2", i), [this, i] { Command2Click(i); });
    for (int i : {0, 1}) t.onClick(N("Command1", i), [this, i] { Command1Click(i); });
    t.onClick("Command3(1)", [this] { taisyoKai(true); });
    t.onClick("Command3(0)", [this] { taisyoKai(false); });
    t.onClick("Command4", [this] {
        const std::string& a = t.at("Label2(4)").text;
        const std::string& b = t.at("Label2(19)").text;
        if (a.empty() || b.empty()) return;
        // Both captions come from seireki(), where Str puts a blank before a positive number, so
        // five characters hold the blank and a four-digit year. " 2020 年" and " 1975 年" give 45,
        // and Trim removes the blank of the result.
        t.assignText("Text1(12)", vb::Trim(vb::Str(vb::Val(vb::Left(a, 5)) - vb::Val(vb::Left(b, 5)))));
    });
    t.onClick("Command5", [this] { sonzaiClear(); });
}

// Switches a set of controls on or off with the matching background. Turning off also empties them
// when clear is set; turning on never restores earlier contents. Labels merely follow the enabled
// state and keep their text and colour.
void HokokusyoSheet::dependent(const std::vector<std::string>& controls, bool on, bool clear) {
    for (const std::string& n : controls) {
        Control& c = t.at(n);
        c.enabled = on;
        if (c.kind == ControlKind::Label) continue;
        c.back = on ? form::windowBack() : form::buttonFace();
        if (on || !clear) continue;
        if (c.kind == ControlKind::TextBox) t.assignText(n, "");
        else t.assignValue(n, 0);
    }
}

// Refuses an entry: empties the box and, if one is named, the year label, then shows the reason.
void HokokusyoSheet::kyohi(const std::string& box, const std::string& label, const char* text, const char* title) {
    // Emptying the box is itself a change to a value of 0. Without this flag Text1Change would
    // refuse that too and call back here again.
    kyohiChu_ = true;
    t.assignText(box, "");
    if (!label.empty()) t.at(label).text.clear();
    kyohiChu_ = false;
    msg_.show({text, title, MsgIcon::Warning, MsgButtons::Ok, MsgAnswer::Ok});
}

namespace {
constexpr const char* kHankaku = "年月日は半角数字の入力です。";
constexpr const char* kHankakuTitle = "文字の認識";
std::string seireki(double v) { return vb::Str(v) + " 年"; }
}  // namespace

// Applies the rule of one Text1 box after an edit. While the sheet loads, while input is not
// allowed or during a refusal, it returns before marking the project changed.
void HokokusyoSheet::Text1Change(int i) {
    if (SyokiHyojiChu || !p_.NyuryokuKanoChk || kyohiChu_) return;
    p_.HenkoAri = true;
    const std::string name = N("Text1", i);
    // Text that does not begin with a number reads as 0, so the year boxes refuse a blank entry
    // like a zero.
    const double v = vb::Val(t.at(name).text);
    switch (i) {
    case 0: {
        const std::string& era = t.at("Combo調査年").text;
        // Year 30 of 平成 gives 2018 and year 2 of 令和 gives 2020. With another era text the label
        // stays as it is.
        const int base = era == "平成" ? 1988 : era == "令和" ? 2018 : 0;
        if (base == 0) return;
        if (v == 0) kyohi(name, "Label2(4)", kHankaku, kHankakuTitle);
        else t.at("Label2(4)").text = seireki(v + base);
        return;
    }
    case 34:
        if (v == 0) kyohi(name, "", kHankaku, kHankakuTitle);
        return;
    case 11: {
        // The first chosen era button decides. Year 65 under 昭和 exceeds 64 and is refused with
        // that era's message; with no era chosen the year is accepted without touching the label.
        for (const Nengo& n : kKanseiNengo) {
            if (t.at(N("Option2", n.option)).value != 1) continue;
            if (v == 0) kyohi(name, "Label2(19)", kHankaku, kHankakuTitle);
            else if (n.last > 0 && v > n.last) kyohi(name, "Label2(19)", n.message, "年代確認");
            else t.at("Label2(19)").text = seireki(v + n.base);
            return;
        }
        return;
    }
    case 16:
    case 17:
    case 18:
    case 42: {
        // Blank boxes add 0. The total goes to Text1(19), whose own change has no rule here, so
        // the update does not run in a circle.
        const double sum = vb::Val(t.at("Text1(16)").text) + vb::Val(t.at("Text1(17)").text) +
                           vb::Val(t.at("Text1(18)").text) + vb::Val(t.at("Text1(42)").text);
        t.assignText("Text1(19)", vb::Format(sum, "0.00"));
        return;
    }
    default: return;
    }
}

// Checks the year already typed against the newly chosen era: 50 is valid under 昭和, but after
// switching to 平成 it exceeds 31 and is emptied.
void HokokusyoSheet::nengoClick(int option) {
    // The stored Western year is what the sheet opens with; the era rule is the user's.
    if (SyokiHyojiChu) return;
    for (const Nengo& n : kKanseiNengo) {
        if (n.option != option) continue;
        const double v = vb::Val(t.at("Text1(11)").text);
        if (n.last > 0 && v > n.last) kyohi("Text1(11)", "Label2(19)", n.message, "年代確認");
        else t.at("Label2(19)").text = seireki(v + n.base);
    }
}

// Clearing a presence box first unchecks its event boxes and then disables them, so no event stays
// set where it can't be reached. Setting it enables them and leaves their values alone.
void HokokusyoSheet::Check4Click(int i) {
    for (const RokyudoGyo& g : rokyudoGyo()) {
        if (g.presence != i) continue;
        const bool on = t.at(N("Check4", i)).value == 1;
        for (int e = g.first; e <= g.last; ++e) {
            const std::string n = N("Check4", e);
            if (!on) t.assignValue(n, 0);
            t.at(n).enabled = on;
        }
    }
}

void HokokusyoSheet::sonzaiClear() {
    if (!msg_.ask("老朽度の書込を、初期化します。\r\n\r\nよろしいですか？", "確認", MsgAnswer::No)) return;
    // The presence boxes are enough here, since their click rule takes the event boxes along.
    for (const RokyudoGyo& g : rokyudoGyo()) t.assignValue(N("Check4", g.presence), 0);
    for (int i = 0; i <= 2; ++i) t.assignText(N("Text4", i), "");
}

// While the panel is open, the tabs and the Command2(0) and Command2(2) buttons are disabled, so
// the sheet cannot be confirmed or closed with those buttons from beneath it.
void HokokusyoSheet::taisyoKai(bool show) {
    Control& panel = t.at("Picture2");
    if (show) {
        panel.place.top = 1000;
        panel.place.left = (t.form.place.width + kWakuHaba - panel.place.width) / 2 - 50;
    }
    panel.visible = show;
    t.at(kHokokuTabs).enabled = !show;
    t.at("Command2(0)").enabled = !show;
    t.at("Command2(2)").enabled = !show;
}

// Prepares wording and lists, reads the record into the controls and then fits the sheet to the
// report form. Filling the controls can run handlers that set HenkoAri, so its old value is kept
// and put back at the end: opening the sheet is not a change.
void HokokusyoSheet::load() {
    const bool henko = p_.HenkoAri;
    SyokiHyojiChu = true;
    // The construction in the caption of Check1(0).
    static const char* const koho[4] = {nullptr, "木造在来軸組工法", "木造伝統的構法", "木造枠組壁工法"};
    // Another KohoNO leaves the caption as it was built.
    if (p_.KohoNO >= 1 && p_.KohoNO <= 3) t.at("Check1(0)").text = koho[p_.KohoNO];
    // The wording of the ground page.
    const bool kaitei = settei_.JibanHYojiChk == 1;
    static const char* const bandNew[3] = {"良い・普通", "悪い", "非常に悪い"};
    static const char* const bandOld[3] = {"良　い", "普　通", "悪　い"};
    for (int k = 0; k < 3; ++k) t.at(N("Label6", k)).text = kaitei ? bandNew[k] : bandOld[k];
    t.at("Option5(3)").text = kaitei ? "30mよりも浅い沖積層（軟弱層）" : "30mよりも浅い沖積層";
    t.at("Option5(6)").text =
        kaitei ? "海･川･池･沼･水田等の埋立地、丘陵地の盛土地で小規模な造成工事によるもの 軟弱地盤"
               : "海･川･池･沼･水田等の埋立地、丘陵地の盛土地で小規模な造成工事によるもの";
    // The two wordings offer different buttons: the newer one shows Option5(20) and (21) and hides
    // Option5(7).
    t.at("Option5(20)").visible = t.at("Option5(21)").visible = kaitei;
    t.at("Option5(7)").visible = !kaitei;
    // The items of the combo boxes.
    t.at("Combo1").items = {"1", "2", "3"};
    for (const char* c : kNengoCombo) t.at(c).items = {"令和", "平成"};

    // This has to follow the item lists above, because it searches them for the list index of each
    // stored text.
    HokokusyoYomidasi();

    // The report form.
    Control& tabs = t.at(kHokokuTabs);
    tabs.itemHidden.assign(6, false);
    // Form 2 keeps the sixth tab and the second report date; the other forms hide both.
    if (p_.HokokusyoNO == 2) {
        t.at("Frame2(24)").text = "報告年月日（診断申込者へ）　　　　　　　　　　　（評価機関へ）";
    } else {
        tabs.itemHidden[5] = true;
        for (const char* n : {"Combo報告年2", "Text1(45)", "Text1(46)", "Text1(47)", "Label2(62)", "Label2(63)", "Label2(64)"})
            t.at(n).visible = false;
    }
    if (p_.HokokusyoNO == 4) t.at("Text1(41)").visible = t.at("Label2(40)").visible = true;
    // Tab 0 first.
    tabs.value = 0;
    // The tab value was set directly, without its change handler, so the pages are switched by
    // hand.
    for (int j = 0; j < 6; ++j) t.at(kHokokuPage[j].page).visible = j == 0;
    // The corrected-area button only when the project has such areas.
    const double sum = p_.KoyaMensekiDf[1] + p_.KoyaMensekiDf2[1] + p_.BalMenseki[1] + p_.OHMensekiDf[1] +
                       p_.PotiMenseki[1] + p_.KoyaMensekiDf[2] + p_.KoyaMensekiDf2[2] + p_.BalMenseki[2] +
                       p_.OHMensekiDf[2] + p_.KoyaMensekiDf[3];
    t.at("Command2(3)").enabled = sum > 0;

    SyokiHyojiChu = false;
    p_.HenkoAri = henko;
}

// Adds the frame sizes to the client area to get the outer size W by H and lays out from that.
// With H = 9000 the tabs become 7900 high and a normal page 7400. At 900 or less the tabs keep
// their height.
void HokokusyoSheet::resize(double clientWidth, double clientHeight) {
    const double W = clientWidth + kWakuHaba, H = clientHeight + kWakuTaka;
    Control& tabs = t.at(kHokokuTabs);
    if (H > 900) tabs.place.height = H - 1100;
    tabs.place.left = (W - tabs.place.width) / 2 - 50;
    const double pageTaka = tabs.place.height - 500;
    for (int k = 0; k < 6; ++k) {
        const HokokuPage& pg = kHokokuPage[k];
        Control& page = t.at(pg.page);
        if (k == 2) {
            page.place.height = tabs.place.height - page.place.top - 100;
        } else {
            page.place.height = pageTaka;
        }
        page.place.left = (tabs.place.width - kPageHaba) / 2;
        if (!*pg.bar) continue;
        Control& bar = t.at(pg.bar);
        Control& inner = t.at(pg.inner);
        // The third page fits completely from this height on, so it goes back to the top and its
        // bar disappears.
        if (k == 2 && H >= 10600) {
            inner.place.top = 0;
            bar.value = 0;
            bar.visible = false;
            continue;
        }
        bar.visible = true;
        bar.place.left = page.place.width - bar.place.width - 50;
        bar.place.height = page.place.height - 50;
        bar.min = 0;
        // The range is the part of the inner panel that does not fit: 12000 in a page of 7000
        // gives 5000. When the range shrinks below the current value, the value follows it, but
        // not below 0.
        bar.max = int(vb::RoundIti(inner.place.height - page.place.height));
        if (bar.value > bar.max) bar.value = std::max(bar.max, 0);
    }
    for (const char* b : {"Command2(0)", "Command2(2)"}) t.at(b).place.top = H - 1000;
}

// Fills the controls from the record. The order of the steps matters: texts come before the boxes
// that may disable or empty them, and all checklist values come before the row rule.
void HokokusyoSheet::HokokusyoYomidasi() {
    std::vector<Cell>& rec = p_.HokokusyoData;
    auto slotText = [&](int s) { return rec.at(std::size_t(s)).text(); };
    // Accepts 1 and 2 as check values; blank or other contents count as clear.
    auto checkValue = [&](int s) {
        const int v = int(vb::Val(slotText(s)));
        return v == 1 || v == 2 ? v : 0;
    };
    // 1., 2. Text1(0..38), the areas as "0.00".
    for (int i = 0; i <= 38; ++i) t.assignText(N("Text1", i), slotText(i));
    for (int i : {16, 17, 18, 37, 38}) {
        // Positive numbers alone are reformatted, so 12.5 becomes "12.50" while a blank box stays
        // blank.
        const double v = vb::Val(t.at(N("Text1", i)).text);
        if (v > 0) t.assignText(N("Text1", i), vb::Format(v, "0.00"));
    }
    // 3.
    for (int i = 0; i <= 2; ++i) t.assignText(N("Text2", i), slotText(40 + i));
    {
        const std::string k = slotText(45);
        Control& c = t.at("Combo1");
        // A text missing from the list is still shown; its list index stays -1.
        c.text = k.empty() ? "1" : k;
        c.listIndex = -1;
        for (std::size_t j = 0; j < c.items.size(); ++j)
            if (c.items[j] == c.text) c.listIndex = int(j);
    }
    for (int i = 0; i <= 4; ++i) t.assignText(N("Text3", i), slotText(50 + i));
    for (int i = 0; i <= 2; ++i) t.assignText(N("Text4", i), slotText(60 + i));
    for (int i = 0; i <= 2; ++i) t.assignText(N("Text1", 45 + i), slotText(65 + i));
    // The year captions come from the record, because Text1Change computes nothing while loading.
    t.at("Label2(4)").text = slotText(70);
    t.at("Label2(19)").text = slotText(71);
    // 4. The era defaults go into the record; then the era boxes.
    for (int i = 0; i < 7; ++i) {
        Cell& c = rec.at(std::size_t(72 + i));
        // With the default in the record as well, commit() does not take it for a change by the
        // user.
        if (c.text().empty()) c = Cell::str("令和");
        Control& combo = t.at(kNengoCombo[i]);
        combo.text = c.text();
        combo.listIndex = -1;
        for (std::size_t j = 0; j < combo.items.size(); ++j)
            if (combo.items[j] == combo.text) combo.listIndex = int(j);
    }
    // 5., 6. Table A's check boxes; the gutter's other material follows its box.
    for (int i = 0; i <= 29; ++i) t.assignValue(N("Check1", i), checkValue(80 + i));
    if (t.at("Check1(29)").value == 1) {
        t.assignText("Text1(44)", slotText(110));
        dependent({"Text1(44)"}, true);
    } else {
        dependent({"Text1(44)"}, false);
    }
    // The last argument keeps the text while the box is off; the texts of these two are read
    // further down.
    for (const auto& [check, box] : {std::pair{27, 39}, {28, 40}})
        dependent({N("Text1", box)}, t.at(N("Check1", check)).value == 1, false);
    // 7., 8. Tables B, the traditional checks and the ageing checklist; a row whose presence box
    // is clear has its event boxes clear and disabled.
    for (int i = 0; i <= 7; ++i) t.assignValue(N("Check2", i), checkValue(120 + i));
    for (int i = 0; i <= 1; ++i) t.assignValue(N("Check3", i), checkValue(130 + i));
    for (int i = 0; i <= 111; ++i) t.assignValue(N("Check4", i), checkValue(140 + i));
    // Runs after all of Check4 is loaded; earlier, the loop above could set event boxes again from
    // the record.
    for (const RokyudoGyo& g : rokyudoGyo())
        if (t.at(N("Check4", g.presence)).value != 1)
            for (int e = g.first; e <= g.last; ++e) {
                t.assignValue(N("Check4", e), 0);
                t.at(N("Check4", e)).enabled = false;
            }
    // 9. その他事項; the concern text follows its box.
    for (int i = 0; i <= 5; ++i) t.assignValue(N("Check5", i), checkValue(260 + i));
    // Any nonzero number counts as set. Text3(4) was filled above, and it follows this box from
    // here on.
    const bool sonota = vb::Val(slotText(266)) != 0;
    t.at("Check5(6)").value = sonota ? 1 : 0;
    dependent({"Text3(4)", "Label2(110)", "Label2(111)"}, sonota);
    // 10., 11. Option groups with their defaults; the engineer texts.
    for (const HokokuOptionGroup& g : hokokusyoOptionGroups()) {
        bool any = false;
        for (int b : g.buttons) {
            const std::string n = N(g.base.c_str(), b);
            int slot = -1;
            for (const HokokuSlot& s : hokokusyoSlots())
                if (s.control == n) slot = s.slot;
            const bool on = slot >= 0 && slotText(slot) == "True";
            // The ground group's default comes before its two bearing-capacity buttons.
            if (g.base == "Option5" && b == 20 && !any && g.defaultButton >= 0) {
                t.choose(N("Option5", g.defaultButton));
                any = true;
            }
            if (on) {
                t.choose(n);
                any = true;
            } else {
                t.assignValue(n, 0);
            }
        }
        if (!any && g.defaultButton >= 0) t.choose(N(g.base.c_str(), g.defaultButton));
    }
    for (int i = 0; i <= 19; ++i) t.assignText(N("Text5", i), slotText(440 + i));
    // 12.
    for (int i = 0; i <= 2; ++i) t.assignText(N("Text1", 39 + i), slotText(480 + i));
    for (int i = 0; i <= 1; ++i) t.assignText(N("Text1", 42 + i), slotText(485 + i));
    for (int i : {42, 43}) {
        const double v = vb::Val(t.at(N("Text1", i)).text);
        if (v > 0) t.assignText(N("Text1", i), vb::Format(v, "0.00"));
    }
}

// The reverse of HokokusyoYomidasi, driven by the slot table alone. Hidden and disabled controls
// are written too, and slots outside the table keep their contents.
void HokokusyoSheet::HokokusyoKakikomi() {
    std::vector<Cell>& rec = p_.HokokusyoData;
    for (const HokokuSlot& s : hokokusyoSlots()) {
        const Control& c = t.at(s.control);
        Cell& cell = rec.at(std::size_t(s.slot));
        switch (s.kind) {
        case HokokuSlotKind::Text:
        case HokokuSlotKind::Caption: cell = Cell::str(c.text); break;
        case HokokuSlotKind::Check: cell = Cell::integer(int16_t(c.value)); break;
        case HokokuSlotKind::Option: cell = Cell::boolean(c.value == 1); break;
        }
    }
}

void HokokusyoSheet::Command2Click(int i) {
    try {
        switch (i) {
        case 0: settei(); break;
        case 2:
            // The preset answer is No. close is an optional callback, and nothing uses the sheet
            // after calling it.
            if (msg_.show({"「報告書作成」を、終了します。\r\n\r\nよろしいですか？", "設定確認", MsgIcon::Question,
                           MsgButtons::YesNo, MsgAnswer::No}) == MsgAnswer::Yes &&
                close)
                close();
            break;
        case 3: {
            const char* boxes[4] = {nullptr, "Text1(38)", "Text1(37)", "Text1(43)"};
            for (int s = 3; s >= 1; --s) {
                // Fills in the shortfall of each storey: 60.00 against 52.50 gives "7.50". A
                // storey without a shortfall gets an empty box, which also removes an earlier
                // figure. UtiwakeMensekiChk selects which pair of areas is compared.
                const double d = p_.UtiwakeMensekiChk ? p_.UtiwakeHituyoMenseki[s] - p_.UtiwakeSindanMenseki[s]
                                                      : p_.HituyoYukaMensekiDf[s] - p_.SindanMensekiDf[s];
                t.assignText(boxes[s], d > 0 ? vb::Format(d, "0.00") : std::string());
            }
            break;
        }
        case 4: {
            // Indexed by storey, so storey 1 is Text1(17). These boxes are also terms of the total
            // that Text1Change keeps in Text1(19).
            const char* boxes[4] = {nullptr, "Text1(17)", "Text1(16)", "Text1(42)"};
            for (int s = 3; s >= 1; --s) {
                std::string v;
                if (p_.UtiwakeMensekiChk) {
                    const double a = p_.UtiwakeHituyoMenseki[s];
                    if (a > 0) v = vb::Format(a, "0.00");
                } else {
                    // For example, 45.672 becomes 4567.2 + 0.9 = 4568.1 and shows "45.68", while
                    // 45.6705 becomes 4567.95 and shows "45.67".
                    const double a = p_.HituyoYukaMensekiDf[s];
                    // Rounded up to 0.01 m² unless the excess is under 0.001 m².
                    if (a > 0) v = vb::Format(hasu::Fix(100 * a + 0.9) / 100, "0.00");
                }
                t.assignText(boxes[s], v);
            }
            break;
        }
        default: break;
        }
    } catch (const std::exception&) {
        msg_.show({"保存操作が行えません。", "エラー", MsgIcon::Critical, MsgButtons::Ok, MsgAnswer::Ok});
    }
}

namespace {

// The deterioration page's boxes of one item and the sheet's boxes that feed it.
struct Komoku {
    int mainIjo, mainMiman;  // main boxes of the two layouts (extras of 未満: 35..38)
    std::vector<int> sheet;
};

// One box with value 1 is enough; an empty list gives false.
bool anySheet(const ControlTable& t, const std::vector<int>& boxes) {
    for (int b : boxes)
        if (t.at(controlName("Check4", b)).value == 1) return true;
    return false;
}

std::vector<int> rangeOf(int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
}

}  // namespace

// Compares the ageing checklist with the survey's Check2 boxes, offers to carry differences over
// and then commits. Declining the carry-over skips that step alone; the record is still written.
void HokokusyoSheet::settei() {
    // Items of the carry-over: the presence rows of both layouts and the deterioration rows.
    static const std::vector<Komoku> presence = {
        {9, 0, {0, 1}},      {10, 1, {2}},      {11, 2, {3}},      {12, 3, {4, 5, 6, 7}}, {13, 4, {8}},
        {14, 35, {54, 55, 56}}, {15, 36, {57}}, {16, 37, {58}},    {17, 5, {83}},         {18, 6, {84, 85}},
        {19, 7, {86}},       {20, 38, {87}},    {21, 8, {88, 89}},
    };
    static const std::vector<Komoku> rekka = {
        {22, 22, rangeOf(9, 17)},   {23, 23, rangeOf(18, 22)},  {24, 24, rangeOf(23, 27)},  {25, 25, rangeOf(28, 48)},
        {26, 26, rangeOf(49, 53)},  {27, 27, rangeOf(59, 76)},  {28, 28, rangeOf(77, 80)},  {29, 29, rangeOf(81, 82)},
        {30, 30, rangeOf(90, 93)},  {31, 31, rangeOf(94, 101)}, {32, 32, rangeOf(102, 104)}, {33, 33, rangeOf(105, 107)},
        {34, 34, rangeOf(108, 111)},
    };
    // Pairs an extra presence box with the deterioration box that depends on it.
    static const std::pair<int, int> extraRekka[4] = {{35, 27}, {36, 28}, {37, 29}, {38, 33}};

    // A reference, not a copy, so the tests below see the boxes as they stand at that moment.
    const SurveyInputs& s = p_.survey;
    bool anyPresence = false;
    for (const RokyudoGyo& g : rokyudoGyo()) anyPresence = anyPresence || t.at(N("Check4", g.presence)).value == 1;
    if (!anyPresence) {
        msg_.info("劣化度に、何ら記載がありませんので、\r\n「劣化度の調査」に、反映しません。", "情報");
        commit();
        return;
    }
    // If both options are set, Option18[1] wins; if neither is, the presence rows are skipped and
    // just the deterioration rows are handled.
    const bool ijo = s.Option18[1], miman = s.Option18[0] && !ijo;
    auto isExtra = [](int b) { return b >= 35 && b <= 38; };
    auto mainRekkaFound = [&] {
        // Boxes 27, 28, 29 and 33 are left out because they depend on the extra presence boxes
        // that this test unlocks.
        for (int b : {22, 23, 24, 25, 26, 30, 31, 32, 34})
            if (p_.survey.Check2[b] == 1) return true;
        return false;
    };
    auto agrees = [&](int box, const std::vector<int>& sheet) { return (s.Check2[box] == 1) == anySheet(t, sheet); };

    // Stops at the first difference. If everything agrees, no question is asked and the survey is
    // left untouched.
    bool same = true;
    for (const Komoku& k : presence) {
        if (!same) break;
        if (ijo) same = agrees(k.mainIjo, k.sheet);
        else if (miman && !isExtra(k.mainMiman)) same = agrees(k.mainMiman, k.sheet);
    }
    for (const Komoku& k : rekka)
        if (same) same = agrees(k.mainIjo, k.sheet);
    // The extra boxes are compared under the same condition as they are written below, so a
    // difference in them alone does not raise the question while they are out of use.
    if (same && miman && mainRekkaFound())
        for (const Komoku& k : presence)
            if (same && isExtra(k.mainMiman)) same = agrees(k.mainMiman, k.sheet);

    if (!same && msg_.show({"「老朽度」の内容を、「劣化度の調査」に\r\n反映します。\r\n\r\nよろしいですか？", "確認",
                            MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::Yes}) == MsgAnswer::Yes) {
        // The boxes are set through the page's own rule, which marks the project changed and
        // recomputes the deterioration factor.
        auto set = [&](int box, const std::vector<int>& sheet) { Check2Set(env_, box, anySheet(t, sheet) ? 1 : 0); };
        for (const Komoku& k : presence) {
            if (ijo) set(k.mainIjo, k.sheet);
            else if (miman && !isExtra(k.mainMiman)) set(k.mainMiman, k.sheet);
        }
        for (const Komoku& k : rekka) set(k.mainIjo, k.sheet);
        // Tested after the deterioration boxes were set, because it depends on their new values.
        if (miman && mainRekkaFound()) {
            for (const Komoku& k : presence) {
                if (!isExtra(k.mainMiman)) continue;
                set(k.mainMiman, k.sheet);
                for (const auto& [extra, det] : extraRekka) {
                    if (extra != k.mainMiman) continue;
                    // An extra box that is off takes its deterioration box with it: with
                    // Check4(57) clear, box 36 is off, so box 28 is disabled and set to 0,
                    // whatever the loop above gave it.
                    const bool on = p_.survey.Check2[extra] == 1;
                    p_.survey.enabled.Check2[det] = on;
                    if (!on) Check2Set(env_, det, 0);
                }
            }
        }
        msg_.info("既に、床・耐力壁等が入力されて、\r\n上部構造評点が計算されている時、\r\n変化する場合がありますので、"
                  "\r\n\r\n「建物概要」の「評点再計算」を\r\n行う必要があります。",
                  "情報");
    }
    commit();
}

// Writes the record before asking about closing, so answering No keeps the sheet open with the
// answers already stored in the project.
void HokokusyoSheet::commit() {
    const std::vector<Cell> before = p_.HokokusyoData;
    HokokusyoKakikomi();
    // Answers that only a commit changes (the eras, the target storey, the office kind) are part of
    // the project too: a record that differs marks it changed.
    if (p_.HokokusyoData != before) p_.HenkoAri = true;
    if (msg_.show({"内容を、設定しました。\r\n\r\n「報告書作成」を、終了します。\r\n\r\nよろしいですか？", "設定確認",
                   MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No}) == MsgAnswer::Yes &&
        close)
        close();
}

// Exchanges the engineer's details with the settings: 1 fills the sheet from them, 0 saves the
// sheet to them. Gijutu[1] to [14] are Text5(0) to (13), [15] is the chosen Option6 and [16] to
// [19] are the last four era boxes.
void HokokusyoSheet::Command1Click(int i) {
    // Loaded for saving too, so that fields this sheet does not overwrite go back unchanged.
    Settei2Data d = loadSettei2(store_);
    if (i == 1) {
        for (int k = 0; k <= 13; ++k) t.assignText(N("Text5", k), d.Gijutu[std::size_t(k + 1)]);
        const double v = vb::Val(d.Gijutu[15]);
        // A blank setting reads as 0 and chooses Option6(0); another number leaves the present
        // choice alone.
        if (v == 0 || v == 1 || v == 2) t.choose(N("Option6", int(v)));
        for (int k = 0; k < 4; ++k) {
            Control& c = t.at(kNengoCombo[3 + k]);
            c.text = d.Gijutu[std::size_t(16 + k)];
            c.listIndex = -1;
            for (std::size_t j = 0; j < c.items.size(); ++j)
                if (c.items[j] == c.text) c.listIndex = int(j);
        }
        return;
    }
    if (i != 0) return;
    for (int k = 0; k <= 13; ++k) d.Gijutu[std::size_t(k + 1)] = t.at(N("Text5", k)).text;
    for (int k = 0; k <= 2; ++k)
        if (t.at(N("Option6", k)).value == 1) d.Gijutu[15] = std::to_string(k);
    for (int k = 0; k < 4; ++k) d.Gijutu[std::size_t(16 + k)] = t.at(kNengoCombo[3 + k]).text;
    saveSettei2(d, store_);
}

}  // namespace kenmora
