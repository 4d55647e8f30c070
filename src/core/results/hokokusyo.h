// The report sheet (報告書作成): the survey answers of the diagnosis report in six tabbed pages, as
// controls of the reference window's table. The controls are the editing copy; the project's
// record HokokusyoData is the committed copy, filled into the controls when the sheet opens
// (HokokusyoYomidasi) and written back only by 設　　定 (HokokusyoKakikomi). The rules of the
// controls (changed mark, dates and eras, building age, total floor area, dependent controls, the
// ageing checklist) and the sheet's commands are explicit commands on the table.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/controls.h"

namespace kenmora {

struct Project;
struct SetteiData;
struct SurveyEnv;
class SettingsStore;
class Messages;

// How a slot of the record is kept.
enum class HokokuSlotKind : uint8_t { Text, Caption, Check, Option };

// One slot of the record and the control that edits it.
struct HokokuSlot {
    int slot;
    std::string control;
    HokokuSlotKind kind;
};
// Every slot of the slot map in slot order (the free slots are not listed).
const std::vector<HokokuSlot>& hokokusyoSlots();

// An option group of the sheet: its buttons in the order the fill sets them, and the button
// chosen when no slot of the group holds True (-1: none).
struct HokokuOptionGroup {
    std::string base;  // "Option2"
    std::vector<int> buttons;
    int defaultButton;
};
const std::vector<HokokuOptionGroup>& hokokusyoOptionGroups();

// A row of the ageing checklist: its presence box and the first and last of its event boxes.
struct RokyudoGyo {
    int presence, first, last;
};
const std::vector<RokyudoGyo>& rokyudoGyo();

// The era combo boxes in the order of their slots 72..78.
extern const char* const kNengoCombo[7];

// An era of the completion year: its button, base year, last year (0: none) and message.
struct Nengo {
    int option;  // Option2(option)
    const char* name;
    int base;
    int last;
    const char* message;
};
extern const Nengo kKanseiNengo[5];

class HokokusyoSheet {
public:
    // Adds the sheet's controls to the window's table, on the tab control `tabs` (added here too),
    // and binds their rules. env: the project, settings and messages, and the steps of the
    // deterioration page the carry-over runs; store: the engineer defaults.
    HokokusyoSheet(ControlTable& t, SurveyEnv& env, SettingsStore& store);
    HokokusyoSheet(const HokokusyoSheet&) = delete;
    HokokusyoSheet& operator=(const HokokusyoSheet&) = delete;

    // The window's load of the sheet: the wording by the settings and the construction, the items
    // of the combo boxes, the fill, the tabs of the report form, the area button. The project's
    // changed flag stays as it was before.
    void load();
    // The resize rule for the window's client size (twips).
    void resize(double clientWidth, double clientHeight);

    void HokokusyoYomidasi();
    void HokokusyoKakikomi();

    // The commands of the buttons (Command2: 0 設　　定, 2 終　　了, 3 Bal小屋裏等床面積,
    // 4 診断用床面積; Command1: 0 Def登録, 1 Def読込).
    void Command2Click(int i);
    void Command1Click(int i);

    // Asked by 終　　了 and by the commit question to close the window.
    std::function<void()> close;

    bool SyokiHyojiChu = false;   // the window is loading: the Text1 rule does nothing
    bool ZenSentakuZumi = false;  // the select-all toggle of the text boxes

    ControlTable& t;

private:
    void bind();
    void Text1Change(int i);
    void nengoClick(int option);
    void dependent(const std::vector<std::string>& controls, bool on, bool clear = true);
    void Check4Click(int i);
    void settei();
    void commit();
    void sonzaiClear();
    void taisyoKai(bool show);
    void kyohi(const std::string& box, const std::string& label, const char* text, const char* title);
    void setQuiet(const std::string& name, const std::string& text);

    SurveyEnv& env_;
    Project& p_;
    const SetteiData& settei_;
    Messages& msg_;
    SettingsStore& store_;
    bool kyohiChu_ = false;  // a rejection is emptying its box: the rule does not run again
};

}  // namespace kenmora
