// The survey tab of the main window as a control table: every control of the nine pages and of
// the panels that belong to them (wall specification editor, list editor, correction and copy
// panels, load and height panel with its snow sub-panel), named as the window names them, each
// showing its SurveyInputs field, caption or panel state, and each user action bound to its core
// command. The Qt front end binds the table to widgets; tests and the developer tools drive it by
// name (click, setText, choose, setValue).
//
// What a control shows follows the project: the table pulls it after every command (sources of the
// table). States that follow from the switches alone are derived there; states that depend on the
// order of events are written by the commands into SurveyControlState (saved with the inputs) or
// into the panel state below (the window's own, not saved).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/controls.h"
#include "calc/kaju_preset.h"
#include "calc/survey_env.h"
#include "survey/yoso_list.h"

namespace kenmora {

class SettingsStore;

// Windows of other parts of the program that the survey pages open.
enum class SurveyMado {
    KeisanNaiyo,    // explanation page 10 "計算内容"
    Hyoten,         // explanation page 11 "評点"
    KeijoWarimasi,  // explanation page 12 "形状割増"
    Hokokusyo,      // report sheet "耐震診断報告書作成"
    SetugoKekka,    // joint results
    Sekeisya,       // designer register
};

struct MadoIrai {
    SurveyMado mado = SurveyMado::KeisanNaiyo;
    int SetumeiPageNo = 0;  // explanation windows: 10, 11, 12
    int SankozuModeNO = 0;  // report sheet: 2
    int XJikugumiNo = 0;    // joint results: the first Y and X axis lines carrying walls
    int YJikugumiNo = 0;
};

// The window's name as the user knows it, and the report of a window this build does not have yet.
std::string madoMei(SurveyMado m);
void miKumikomiHyoji(Messages& msg, const MadoIrai& irai);

// What the main window locks.
enum class SurveyLock {
    Panel,        // an editor panel or the load panel: menus, palettes, toolbar and the survey tab
    SitumeiList,  // the room-name list editor: menus, palettes, toolbar and the plan board
};

// What the survey commands ask of the main window.
class SurveyHost {
public:
    virtual ~SurveyHost() = default;
    // Locks the main window while a panel is open (on) and lifts the lock when it closes; on
    // leaving, 編　集, 表　示 and 表 示 ２ stay as the view has them and 読込履歴 is enabled only
    // with a read history.
    virtual void lock(SurveyLock kind, bool on) = 0;
    // Opens a window of another part of the program (which locks the main window while it is
    // open). This build reports the windows it does not have yet.
    virtual void openWindow(const MadoIrai& irai) = 0;
    // The window's layout step: the damper panel was shown or hidden, a panel changed its size.
    virtual void layoutChanged() {}
    // A survey page's scroll bar VScroll2(bar) returns to the top, with its panels.
    virtual void pageBarReset(int /*bar*/) {}
    // The hourglass pointer.
    virtual void busy(bool /*on*/) {}
    // Lets pending window events run (repaint only).
    virtual void processEvents() {}
};

// A host without a window (tests, developer tools): locks are counted, windows reported.
class HeadlessSurveyHost : public SurveyHost {
public:
    explicit HeadlessSurveyHost(Messages& msg) : msg_(msg) {}
    void lock(SurveyLock kind, bool on) override;
    void openWindow(const MadoIrai& irai) override;
    int locks = 0;
    std::vector<MadoIrai> opened;

private:
    Messages& msg_;
};

// The window's own state of the survey tab and its panels: nothing of it is saved.
struct SurveyPanelJotai {
    int tab = 0;       // the page shown, 0..8
    int kabeHalf = 0;  // the wall page shows rows ①..⑳ (0) or Ａ..Ｔ (1)

    // Wall specification editor: the row being edited or copied into.
    int HensyuSiyoGyo = 0;
    // Element panel Picture2(3) and the lists of its boxes Combo1(0..2).
    bool yosoPanel = false;
    std::array<std::vector<std::string>, 3> yosoItems;
    std::string Command7_12 = "外壁要素", Command7_12Tip = "内壁要素読込";
    std::string Command7_13 = "内壁要素", Command7_13Tip = "外壁要素読込";

    // List editor Picture2(12).
    bool listPanel = false;
    int ListHensyuMode = 0;  // 0..2 the element lists, 100 the room-name list
    std::string listFile;

    // Correction panel Picture2(11).
    bool teiseiPanel = false;
    bool dobutiWaku = false;  // the furring frame shown (panel widened to 12035)
    std::array<bool, 2> dobutiTake{};  // the take buttons of the outer and the inner side
    std::string Command7_59Tip = "胴縁仕様算定表示";
    int Option17 = 0;  // brace option chosen, 0..6
    bool braceEnabled = false;  // the multiplier box and the brace options (joint calculation on)
    // The texts the opening put into Text7(48..58) and the row's values behind them: a box left as
    // it was opened stores the row's own value, not the rounded text.
    std::array<std::string, 11> teiseiShown;
    std::array<double, 11> teiseiMoto{};

    // Copy panel Picture2(17).
    bool fukusyaPanel = false;
    int FukusyaMode = 0;  // 0 single row, -1 range
    int FukusyaMotoGyo = 0;
    std::array<bool, 40> fukusyaGyoEnabled{};
    std::array<std::string, 40> fukusyaGyoTip;
    int fukusyaGyo = -1;    // row option chosen, 0..39
    int fukusyaHanni = -1;  // range option chosen, 111..113
    std::string fukusyaTip;

    // Load and height panel Picture2(6) and its snow sub-panel Picture2(20).
    bool kajuPanel = false;
    bool sekisetuPanel = false;
    int KajuSentaku = 0;
    KajuPresetList presets;
    bool sekisetuEnabled = false;  // the snow frame of the load panel
    bool goseiRituEnabled = false;  // the stiffness-ratio labels
};

class SurveySession {
public:
    SurveySession(Project& p, const SetteiData& settei, Messages& msg, KeisanHooks hooks, SurveyHost& host,
                  ProgramFolders folders, SettingsStore* store = nullptr, HensyuJotai* hensyu = nullptr);
    ~SurveySession();
    SurveySession(const SurveySession&) = delete;
    SurveySession& operator=(const SurveySession&) = delete;

    ControlTable& table() { return table_; }
    const ControlTable& table() const { return table_; }
    SurveyPanelJotai& jotai() { return j_; }
    const SurveyPanelJotai& jotai() const { return j_; }
    Project& project() { return p_; }
    const SetteiData& settei() const { return settei_; }
    Messages& messages() { return msg_; }
    SurveyHost& host() { return host_; }
    const ProgramFolders& folders() const { return folders_; }
    SettingsStore* store() { return store_; }
    HensyuJotai* hensyu() { return hensyu_; }
    // An environment for one command.
    SurveyEnv env() { return SurveyEnv{p_, settei_, msg_, hooks_, hensyu_}; }

    // The controls follow the project again (after a reset or a read replaced it).
    void pull() { table_.pull(); }
    // The project was replaced: the panels close and the pages show it.
    void projectReplaced();

    // Which tabs of the survey tab are shown: the general method shows その他耐力 Qe (tab 2, not
    // with traditional construction) and 劣化度の調査 (tab 3); the precise method 精密 各部検討
    // (tab 5) and 特殊床倍率 (tab 8).
    std::array<bool, 9> tabVisible() const;

    // The sizes that the main window's layout step gives the panels it places, twips.
    double panelWidth(std::string_view name) const;
    double panelHeight(std::string_view name) const;

private:
    struct Pages;
    void build();

    Project& p_;
    const SetteiData& settei_;
    Messages& msg_;
    KeisanHooks hooks_;
    SurveyHost& host_;
    ProgramFolders folders_;
    SettingsStore* store_;
    HensyuJotai* hensyu_;
    SurveyPanelJotai j_;
    ControlTable table_{"main_cad"};
    // The builder lives as long as the table: the commands and sources it bound refer to it.
    std::unique_ptr<Pages> pages_;
};

// The survey tab's control table for a project, reachable by name from the core (the developer
// tools drive it with `set NAME TEXT` and `press NAME`).
std::unique_ptr<SurveySession> surveyControlTable(Project& p, const SetteiData& settei, Messages& msg,
                                                  KeisanHooks hooks, SurveyHost& host, ProgramFolders folders,
                                                  SettingsStore* store = nullptr);

// The survey tab's control arrays that hold a SurveyInputs field, each with the indices that are
// controls, and the field as text (a box's text, a check box's value, "1" for a chosen option, a
// scroll bar's position): what the table shows of the inputs.
struct SurveyArrayLink {
    enum class Kind { Text, Check, Option, Scroll };
    const char* name;          // control array ("Text4") or single control ("Text6")
    std::vector<int> indices;  // empty for a single control
    Kind kind;
    std::function<std::string(const SurveyInputs&, int)> get;
    std::function<void(SurveyInputs&, int, const std::string&)> set;
    // The control of index i ("Text4(3)", or the name itself for a single control).
    std::string control(int i) const;
};
const std::vector<SurveyArrayLink>& surveyInputLinks();

}  // namespace kenmora
