// A control set the user's way, then saved and read back: the project read is the project the
// user had, for every survey control whose handler a read runs, each of its choices (options of
// each group, check states, typical and boundary texts), on a new project and on a house file.
// The user's way is the survey page's own control (its tab opened first), the save is the window's
// (pages applied, recalculated, written), the read is the window's open. The two projects are
// compared as read, and again after both are recalculated.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/resources.h"
#include "calc/saikeisan.h"
#include "files/data_file.h"
#include "files/data_file_sosa.h"
#include "settings/settings_store.h"
#include "survey/hanei.h"
#include "survey/seigo_chk.h"
#include "survey/sinki.h"
#include "survey/survey_session.h"
#include "project_hikaku.h"

namespace kenmora {
namespace {

namespace fs = std::filesystem;

// One action of the user on a control: a click (an option, a check box; twice for a box ticked
// and unticked again) or a text typed.
struct Sousa {
    enum class Kind { Click, Click2, Text };
    std::string control;
    Kind kind = Kind::Click;
    std::string text;
    Sousa(std::string c, Kind k = Kind::Click, std::string t = {}) : control(std::move(c)), kind(k), text(std::move(t)) {}
    std::string name() const {
        switch (kind) {
            case Kind::Click: return control;
            case Kind::Click2: return control + " twice";
            default: return control + " = \"" + (text.size() > 20 ? text.substr(0, 20) + "…" : text) + "\"";
        }
    }
};

// The window's project with its survey pages and the real calculation behind them.
struct Mado {
    fs::path dir;
    Project p;
    SetteiData settei;
    MemorySettingsStore store;
    ScriptedMessages msg;
    HeadlessSurveyHost host{msg};
    KeisanHooks hooks;
    std::unique_ptr<SurveySession> s;

    // A new project, or the house of file as the program keeps it (read, saved and read again).
    explicit Mado(const char* file) {
        static int n = 0;
        dir = fs::temp_directory_path() /
              ("kenmora-controls-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        fs::remove_all(dir);
        fs::create_directories(dir);
        KeisanHooksSettei(hooks);
        SinkiSyokikaSentaku(p, settei, store, msg, true);
        s = std::make_unique<SurveySession>(p, settei, msg, hooks, host, ProgramFolders{dir, resourceFolder()});
        if (file) {
            akeru(std::string(KENMORA_TEST_DATA_DIR "/kzm/") + file);
            akeru(hozon("kept.kzm"));
        }
        msg.clear();
    }
    ~Mado() { fs::remove_all(dir); }

    void akeru(const std::string& path) {
        SinkiSyokikaSentaku(p, settei, store, msg, true);
        EXPECT_TRUE(DataFileAkeru(p, path, false, settei, msg, FileSteps{})) << path;
        s->projectReplaced();
    }
    // The survey page a control is on, -1 for none.
    int page(const std::string& control) {
        ControlTable& t = s->table();
        for (std::string n = control; !n.empty(); n = t.at(n).parent)
            if (n.rfind("SSTab1_", 0) == 0) return std::stoi(n.substr(7));
        return -1;
    }
    void tab(int pg) {
        if (pg >= 0 && s->jotai().tab != pg) s->table().setValue("SSTab1", pg);
    }
    // The user opens the control's page and acts on it; false when the control cannot be reached
    // there (hidden or disabled).
    bool sousa(const Sousa& u) {
        ControlTable& t = s->table();
        tab(page(u.control));
        ControlTable::Result r = ControlTable::Result::Done;
        switch (u.kind) {
            case Sousa::Kind::Click: r = t.click(u.control); break;
            case Sousa::Kind::Click2:
                r = t.click(u.control);
                if (r == ControlTable::Result::Done) r = t.click(u.control);
                break;
            case Sousa::Kind::Text: r = t.setText(u.control, u.text); break;
        }
        return r == ControlTable::Result::Done;
    }
    // The window's save: the pages applied, the whole recalculation, then the writer.
    std::string hozon(const char* name = "saved.kzm") {
        SurveyEnv e{p, settei, msg, hooks};
        HozonHanei(e);
        ZenSaiKeisan(e);
        const std::string path = (dir / name).string();
        EXPECT_TRUE(DataFileHozon(p, path, settei, msg));
        p.DataFileMei = name;
        s->pull();
        return path;
    }
    void recalc() {
        SurveyEnv e{p, settei, msg, hooks};
        ZenSaiKeisan(e);
    }
};

// ---- the table ----

// A window of a new project, for looking up which page a control is on.
Mado& sinkiMado() {
    static Mado m(nullptr);
    return m;
}

using K = Sousa::Kind;

Sousa click(const std::string& c) { return Sousa(c); }
Sousa text(const std::string& c, const std::string& t) { return Sousa(c, K::Text, t); }
std::string N(const char* a, int i) { return controlName(a, i); }

struct Case {
    std::vector<Sousa> steps;  // what the user does first, then the action under test
    bool onNew = true, onHouse = true;
    std::vector<Sousa> after;  // what closes the panel of the action
    std::string name() const { return steps.back().name(); }
};

// The steps that make a control reachable: its method, storeys, ground class or panel.
std::vector<Sousa> jouken(const std::string& c) {
    auto in = [&](const char* a, int from, int to) {
        for (int i = from; i <= to; ++i)
            if (c == N(a, i)) return true;
        return false;
    };
    auto is = [&](const char* n) { return c == n; };
    const Sousa seimitu = click("Option8(3)");
    if (in("Option8", 12, 12) || in("Option8", 29, 29) || in("Check3", 2, 2) || in("Text7", 0, 0))
        return {click("Option5(1)")};
    if (in("Option8", 14, 17)) return {seimitu, click("Option5(1)")};
    if (in("Option8", 18, 21)) return {seimitu, click("Option5(2)")};
    if (in("Text7", 1, 1)) return {click("Option5(2)")};
    if (in("Option19", 4, 4)) return {seimitu};
    if (in("Option19", 8, 9) || in("Check1", 2, 2)) return {click("Option19(6)")};
    if (in("Check2", 0, 8)) return {click("Option18(0)")};
    // A deterioration box opens with its part's box of the 以上 column.
    for (int i = 22; i <= 34; ++i)
        if (c == N("Check2", i)) return {click(N("Check2", i - 13))};
    if (in("Check2", 35, 38)) return {click("Option18(0)"), click("Check2(0)"), click("Check2(22)")};
    if (in("Check3", 0, 0)) return {click("Option6(2)")};
    if (is("Text8")) return {click("Option6(2)"), click("Check3(0)")};
    if (in("Check3", 3, 3) || in("Check3", 6, 6)) return {click("Check1(1)")};
    if (in("Text3", 0, 1)) return {click("Check1(1)"), click("Check3(3)")};
    if (in("Text3", 2, 2)) return {seimitu, click("Check1(1)"), click("Check3(3)")};
    if (in("Text5", 8, 9)) return {click("Check1(1)"), click("Check3(6)")};
    if (in("Text5", 10, 10)) return {seimitu, click("Check1(1)"), click("Check3(6)")};
    // The load panel, given a building type and the storey's height so that its 設定 takes it.
    if (is("Check5")) return {seimitu, click("Option19(4)"), click("Command5(3)"), click("Command5(5)"), text("Text7(3)", "2.8")};
    if (is("Text6")) return {click("Option13(1)")};
    if (in("Option14", 0, 11) || in("Check6", 0, 16) || in("Check6", 22, 27) || in("Text2", 20, 29)) return {seimitu};
    if (in("Check6", 17, 21)) return {seimitu, click("Option14(9)")};
    static const std::map<int, int> biko = {{4, 6}, {5, 12}, {6, 16}, {7, 22}, {8, 23}, {9, 24}, {10, 25}, {11, 26}, {12, 27}};
    for (auto [t, box] : biko)
        if (c == N("Text1", t)) return {seimitu, click(N("Check6", box))};
    if (in("Text2", 16, 19)) return {click("Option11(3)")};
    if (in("Check8", 1, 1) || in("Check8", 11, 11) || in("Text4", 0, 1) || in("Text4", 10, 11))
        return {click("Option8(51)")};
    if (in("Check8", 2, 2) || in("Check8", 12, 12) || in("Text4", 2, 3) || in("Text4", 12, 13))
        return {click("Option5(1)"), click("Option8(51)")};
    if (in("Check8", 3, 3) || in("Check8", 13, 13) || in("Text4", 4, 5) || in("Text4", 14, 15))
        return {click("Option5(2)"), click("Option8(51)")};
    return {};
}

std::vector<Case> everyCase() {
    std::vector<Case> v;
    auto add = [&](Sousa u, bool onNew = true, bool onHouse = true) {
        std::vector<Sousa> steps = jouken(u.control);
        std::vector<Sousa> after;
        if (u.control == "Check5") after.push_back(click("Command5(4)"));  // the load panel's 設定
        steps.push_back(std::move(u));
        v.push_back({std::move(steps), onNew, onHouse, std::move(after)});
    };
    auto options = [&](const char* name, std::initializer_list<std::pair<int, int>> spans) {
        for (auto [a, b] : spans)
            for (int i = a; i <= b; ++i) add(click(N(name, i)));
    };
    auto checks = [&](const char* name, std::initializer_list<std::pair<int, int>> spans) {
        for (auto [a, b] : spans)
            for (int i = a; i <= b; ++i) {
                add(click(N(name, i)));
                add(Sousa(N(name, i), K::Click2));
            }
    };
    auto texts = [&](const char* name, std::initializer_list<std::pair<int, int>> spans,
                     const std::vector<std::string>& values) {
        for (auto [a, b] : spans)
            for (int i = a; i <= b; ++i)
                for (const std::string& t : values) add(text(a < 0 ? name : N(name, i), t));
    };
    // Options: every choice of every group.
    options("Option4", {{0, 2}});
    options("Option5", {{0, 2}});
    options("Option6", {{0, 2}});
    options("Option8", {{0, 21}, {25, 30}, {40, 45}, {50, 51}});
    options("Option11", {{0, 3}});
    options("Option12", {{0, 15}});
    options("Option13", {{0, 1}});
    options("Option14", {{0, 11}});
    options("Option18", {{0, 1}});
    options("Option19", {{0, 9}, {14, 16}});
    // Check boxes, ticked and ticked then unticked.
    checks("Check1", {{0, 0}, {2, 2}});
    checks("Check2", {{0, 38}, {50, 50}});
    checks("Check3", {{0, 6}});
    checks("Check6", {{0, 27}});
    checks("Check8", {{1, 3}, {11, 13}});
    add(click("Check5"));
    add(Sousa("Check5", K::Click2));
    // The breakdown's own areas need floors.
    add(click("Check1(5)"), false);
    add(Sousa("Check1(5)", K::Click2), false);
    // Texts: a typical and a boundary text or two for each box.
    const std::string lang(600, 'x');
    const std::vector<std::string> biko = {"地盤：良好\r\n２行目", "", lang};
    texts("Text1", {{0, 2}, {4, 12}}, biko);
    texts("Text2", {{0, 19}}, {"耐震　太郎", ""});
    for (int j = 0; j < 5; ++j) {
        texts("Text2", {{20 + 2 * j, 20 + 2 * j}}, {"特殊床A", ""});
        texts("Text2", {{21 + 2 * j, 21 + 2 * j}}, {"1.25", "2.456", "0", "ａ"});
    }
    texts("Text3", {{0, 0}}, {"制震ダンパー"});
    texts("Text3", {{1, 2}}, {"1.5", "0", "ａ"});
    texts("Text4", {{0, 5}, {10, 15}}, {"10", "3.3", "", "ａ"});
    texts("Text5", {{8, 8}}, {"仕口ダンパー"});
    texts("Text5", {{9, 10}}, {"5.5", "0"});
    texts("Text6", {{-1, -1}}, {"1.5", "3", "0.5", ""});
    texts("Text7", {{0, 1}}, {"1.3", "0.5", ""});
    texts("Text8", {{-1, -1}}, {"1.25", "1.6", "0.9", ""});
    texts("Text11", {{-1, -1}}, {"910", "1000.5", "2000", ""});
    return v;
}

struct Param {
    const char* file;
    Case c;
    bool zendai = false;  // the saved file read as the predecessor's (".kzw")
};
void PrintTo(const Param& p, std::ostream* os) {
    *os << (p.file ? p.file : "new project") << (p.zendai ? " as .kzw" : "") << ": " << p.c.name();
}

// Values a read does not give back as the user had them, each with its reason: the program's own
// rules, not faults of the read. A row names a value (with "#" for an index from..to) and, when it
// holds only for some cases, which.
struct Betu {
    std::string name;
    int from, to;
    const char* reason;
    std::function<bool(const Param&, const Project& user)> when;
};
bool sinki(const Param& c, const Project&) { return c.file == nullptr; }
// The action under test types into a box of that array (a typed number shown again by a read in
// its own form).
auto typed(const char* array) {
    return [array](const Param& c, const Project&) {
        const Sousa& u = c.c.steps.back();
        return u.kind == Sousa::Kind::Text && u.control.rfind(array, 0) == 0;
    };
}
auto action(const char* array) {
    return [array](const Param& c, const Project&) { return c.c.steps.back().control.rfind(array, 0) == 0; };
}
// The action types a text that is no number into a box of the numbers the data file keeps as
// the box's text (the damper's strength and stiffness, the special floors' multipliers) and the
// save comes before the box is left, so that the box never judged it: the read takes the file's
// text as the box left empty and says so.
bool mojiInSuutiBoxCase(const Param& c) {
    const Sousa& u = c.c.steps.back();
    if (u.kind != Sousa::Kind::Text || vb::Val(u.text) != 0 || u.text.empty() || u.text == "0") return false;
    for (const char* b : {"Text3(1)", "Text3(2)", "Text2(21)", "Text2(23)", "Text2(25)", "Text2(27)", "Text2(29)"})
        if (u.control == b) return true;
    return false;
}
bool mojiInSuutiBox(const Param& c, const Project&) { return mojiInSuutiBoxCase(c); }
bool seimitu(const Param&, const Project& u) { return u.SindanHohoNO == 2; }
bool zendai(const Param& c, const Project&) { return c.zendai; }
bool mukaiko(const Param&, const Project& u) { return !u.YuKaikoKabeChk; }
bool pageOfPanel(const Param& c, const Project&) {
    for (const Sousa& u : c.c.steps)
        if (u.control == "Command5(3)") return true;
    return false;
}
bool sekourei(const Param&, const Project& u) { return u.HituyoTairyokuHohoNO == 1; }
// The user opened survey page tab on the way (a page writes some captions when it is entered).
auto pageOf(int tab) {
    return [tab](const Param& c, const Project&) {
        for (const Sousa& u : c.c.steps)
            if (sinkiMado().page(u.control) == tab) return true;
        return false;
    };
}

const std::vector<Betu>& betu() {
    static const std::vector<Betu> rows = {
        {"HenkoAri", 0, 0, "a read leaves the project unchanged", {}},
        {"Label1", 0, 0, "the board's read-outs, written when the board draws", {}},
        {"Label6(65)", 0, 0, "the ground page's note of the foundation class as it was when the page was entered", {}},
        {"SetugoSiyoMae", 0, 0, "a read counts the file's joint classes as those the walls were last given", {}},
        {"KisoSiyoHanei", 0, 0, "a read counts the file's foundation class as the one the walls were last given", {}},
        {"survey.Check3(7)", 0, 0, "表示切替, a view switch of the board: not in the file", {}},
        {"display.TakaiNomiChk", 0, 0, "follows 表示切替", {}},
        {"survey.Check1(1)", 0, 0, "制震, a view switch of the wall page: its entry sets it by the dampers", {}},
        {"survey.Text11", 0, 0, "a read shows the module in the form 0.0", {}},
        {"GridKankaku", 0, 0, "the plan and the print take the grid from the module box when they open", {}},
        {"RekkadoDK", 0, 0, "the apply step takes dK from the page (Label5(5)) before every calculation, save and print", {}},
        {"SeisinKabeAri", 0, 0, "the apply step sets it by the damper's values, a read by the damper's box", {}},
        {"SeisinSigutiMei", 0, 0, "the apply step takes the joint-type damper from its boxes before every calculation, save and print", {}},
        {"SeisinSigutiTairyoku", 0, 0, "the apply step takes the joint-type damper from its boxes", {}},
        {"SeisinSigutiGosei", 0, 0, "the apply step takes the joint-type damper from its boxes", {}},
        {"SeisinSigutiChk", 0, 0, "the apply step takes the joint-type damper from its boxes", {}},
        // Written when the user enters a page, not by a read.
        {"Label6(#)", 1, 3, "the ground page writes the ground-class words on its entry", pageOf(4)},
        {"Label3(#)", 81, 82, "the report page writes the applicant on its entry", pageOf(6)},
        {"KabeSiyoFuittiChk", 0, 0, "the wall page checks the specification table against the method on its entry", pageOf(1)},
        {"Label3(#)", 240, 255, "the floor-area breakdown page fills its table on its entry", pageOf(7)},
        {"survey.enabled.Check1(5)", 0, 0, "the floor-area breakdown page opens its box on its entry", pageOf(7)},
        {"survey.enabled.Check7", 0, 0, "the floor-area breakdown page opens its box on its entry", pageOf(7)},
        {"SindanMensekiDf", 0, 0, "the floor-area breakdown page's default areas, made on its entry", pageOf(7)},
        {"SijiJuryoMensekiHyo", 0, 0, "the floor-area breakdown page's table, made on its entry", pageOf(7)},
        {"TanbuYukaMensekiDf", 0, 0, "the floor-area breakdown page's default quarter areas, made on its entry", pageOf(7)},
        // A new project.
        {"HokokusyoData(#)", 72, 78, "the predecessor's read gives the report sheet's empty era entries 平成", zendai},
        {"YukaKajuData[#]", 52, 66, "a read adds up the load panel's values, blank in a new project", sinki},
        {"Label8(#)", 19, 19, "the reset shows the soft-ground factor 1.0, a read the factor in the form 0.00", sinki},
        {"Label8(#)", 53, 53, "the reset shows the soft-ground factor 1.0, a read the factor in the form 0.00", sinki},
        // The other strength by the wall ratio without openings: a read shows every storey's
        // stored lengths and αw as numbers (0.00, 0.10) where the page left them blank or typed.
        {"survey.Text4(#)", 0, 15, "a read shows the stored lengths in the form 0.00", mukaiko},
        {"Label10(#)", 1, 13, "a read shows the stored factors αw in the form 0.00", mukaiko},
        // Typed numbers a read shows in the form of its steps.
        {"survey.Text6", 0, 0, "a read shows the snow depth in the form 0.00", typed("Text6")},
        {"survey.Text7(#)", 0, 2, "a read shows the entered shape surcharges in the form 0.00", typed("Text7")},
        // The option of the snow area writes its own form of the depth.
        {"survey.Text6", 0, 0, "多雪's click writes 1.0, a read shows the depth in the form 0.00", action("Option13(1)")},
        // A text that is no number, saved from a number box before the box judged it.
        {"survey.Text3(#)", 1, 2, "a read takes a text that is no number in a number box as the box left empty", mojiInSuutiBox},
        {"survey.Text2(#)", 21, 29, "a read takes a text that is no number in a number box as the box left empty", mojiInSuutiBox},
        {"TokusyuYukaBairitu", 0, 0, "a read takes a text that is no number in a number box as the box left empty", mojiInSuutiBox},
        {"KanamonoHyojiMode", 0, 0, "計算無's click turns the hardware plan off; a file does not keep it, the joint window sets it when it shows results", action("Option8(28)")},
        // Each of the two sets the box's state by its own rule; a read sets it by the method.
        {"survey.enabled.Check3(2)", 0, 0, "the storeys' click disables the box for one storey, the simplified methods' enables it", action("Option5")},
        // The load and height panel: its captions and boxes are filled from the project when it
        // opens; with the building-code method a read shows its direct areas in the form 0.00.
        {"Label3(#)", 70, 71, "the load panel's captions, written when it opens", pageOfPanel},
        {"Label3(#)", 152, 192, "the load panel's sums, written from its boxes when it opens", pageOfPanel},
        {"survey.Text7(#)", 3, 74, "the load panel's boxes, filled from the project when it opens", pageOfPanel},
        {"survey.enabled.Text7(#)", 3, 74, "the load panel's boxes, opened by the project when it opens", pageOfPanel},
        {"survey.enabled.Command5_14", 0, 0, "the load panel's copy button, opened when it opens", pageOfPanel},
        {"YukaKajuData[#]", 28, 43, "a read shows the direct areas of the building-code method in the form 0.00", sekourei},
        {"HituyoTairyokuKeisu", 0, 0, "the simplified methods' coefficients, left as they were by the building-code method", sekourei},
        // The score table of the other method is hidden; a file keeps no colours.
        {"Label7(#).fore", 2, 50, "the general method's score table, hidden in the precise method", seimitu},
        {"Label7(#).back", 2, 50, "the general method's score table, hidden in the precise method", seimitu},
        // The predecessor's file has no slots of its own for these (they keep a new project's or
        // take the import's own values), and the import shows its score tables blank.
        {"KajuNyuryoku#", 1, 5, "the predecessor had no load and height panel values", zendai},
        {"KozotaiKeisu", 0, 0, "the predecessor had no structure coefficient", zendai},
        {"Label8(#)", 29, 29, "the caption of the structure coefficient", zendai},
        {"Label3(#)", 170, 170, "the caption of the structure coefficient", zendai},
        {"Label3(#)", 223, 223, "the caption of the structure coefficient", zendai},
        {"Label3(#)", 284, 284, "the caption of the structure coefficient", zendai},
        {"RekkaJogen09Chk", 0, 0, "the predecessor had no upper limit 0.9", zendai},
        {"survey.Check2(#)", 50, 50, "the predecessor had no upper limit 0.9", zendai},
        {"survey.Check2(#)", 35, 38, "the predecessor had no boxes 35..38", zendai},
        {"survey.Check3(#)", 5, 5, "the predecessor had no openings in the eccentricity check", zendai},
        {"Label7", 0, 0, "the import shows the score tables blank", zendai},
        {"Label8(#)", 54, 56, "the predecessor had no captions there", zendai},
        {"SetugoSiyoHyojiChu", 0, 0, "the predecessor had no hardware display by joint specification", zendai},
        {"display.m_hyoji_kanamonoSetugo", 0, 0, "the predecessor had no hardware display by joint specification", zendai},
        {"YuKaikoKabeChk", 0, 0, "the import takes the other strength by wall lengths with openings", zendai},
        {"TaTairyokuKeisu", 0, 0, "the import takes the other strength by wall lengths with openings", zendai},
        {"TatemonoNagasaData", 0, 0, "the import takes the other strength by wall lengths with openings", zendai},
        {"survey.Option8(#)", 50, 51, "the import takes the other strength by wall lengths with openings", zendai},
        {"survey.Check8", 0, 0, "the import empties the panel of the other method", zendai},
        {"survey.Text4", 0, 0, "the import empties the panel of the other method", zendai},
        {"survey.enabled.Check8", 0, 0, "the import closes the panel of the other method", zendai},
        {"survey.enabled.Text4", 0, 0, "the import closes the panel of the other method", zendai},
        {"Label10", 0, 0, "the import empties the panel of the other method", zendai},
        {"DataFileMei", 0, 0, "the predecessor's file has its own name", zendai},
        {"Utiwake4bunkatuChk", 0, 0, "the predecessor had no quarter areas of the breakdown", zendai},
        {"TanbuYukaMensekiHosei", 0, 0, "the predecessor had no quarter areas of the breakdown", zendai},
        {"survey.Check1(#)", 2, 2, "the predecessor had no quarter areas of the breakdown", zendai},
        {"KabeSiyoData(13, #)", 0, 39, "the predecessor had no reduced strength of the brace", zendai},
        {"KabeSiyoData(15, #)", 0, 39, "the predecessor had no reduced stiffness of the brace", zendai},
        {"TokusyuYukaBairitu", 0, 0, "the predecessor had no special floor multipliers", zendai},
        {"HyojiHaniWaku", 0, 0, "the predecessor had no display-range frame", zendai},
        {"ZumenData(32, #)", 1, kZumenMax, "the import gives every wall the clear height of the settings", zendai},
        {"Label3(#)", 240, 240, "the import empties it", zendai},
        {"KajuTatemonoSyurui", 0, 0, "the import takes the building type from the unit weight before 2.01", zendai},
        {"RekkaTeigenHoho", 0, 0, "the predecessor had no such setting: the settings'", zendai},
        {"Jusoku31Hoho", 0, 0, "the predecessor had no such setting: the settings'", zendai},
    };
    return rows;
}

class ControlsRoundTrip : public ::testing::TestWithParam<Param> {};

// The first differences of two projects, each named, up to a few.
std::vector<std::string> sa(const Project& a, const Project& b, std::set<std::string> skip) {
    std::vector<std::string> out;
    for (int k = 0; k < 8; ++k) {
        const auto d = hikaku::saisyoNoSa(a, b, skip);
        if (!d) break;
        out.push_back(d->text());
        // The next difference in another member.
        skip.insert(d->name.substr(0, d->name.find_first_of("([")));
    }
    return out;
}

TEST_P(ControlsRoundTrip, ReadBackAsTheUserSetIt) {
    const Param& prm = GetParam();
    Mado m(prm.file);
    for (const Sousa& u : prm.c.steps) ASSERT_TRUE(m.sousa(u)) << "not reachable: " << u.name();
    for (const Sousa& u : prm.c.after) ASSERT_TRUE(m.sousa(u)) << "not reachable: " << u.name();
    ASSERT_FALSE(m.s->jotai().kajuPanel) << "the load panel refused its 設定";
    const std::string path = m.hozon();

    // Reopened through the window's open; as the predecessor's file, under its name.
    Mado r(nullptr);
    if (prm.zendai) {
        const std::string kzw = (m.dir / "saved.kzw").string();
        fs::copy_file(path, kzw, fs::copy_options::overwrite_existing);
        r.akeru(kzw);
    } else {
        r.akeru(path);
    }
    // A read asks nothing and says only what reading a file says (and, for a text that is no
    // number saved from a number box, that it reads as the box left empty).
    for (const MessageRequest& q : r.msg.shown()) {
        if (mojiInSuutiBoxCase(prm) && q.shownTitle() == "注意" &&
            q.text.find("：" + prm.c.steps.back().text + " → 空欄") != std::string::npos)
            continue;
        EXPECT_TRUE(q.shownTitle() == "情報" && (q.text.find("で作成されました") != std::string::npos ||
                                                q.text.find("KenmoraⅡで作成されたＤＡＴＡを") != std::string::npos))
            << "during the read: " << q.shownTitle() << ": " << q.text;
    }

    std::set<std::string> skip;
    for (const Betu& b : betu())
        if (!b.when || b.when(prm, m.p))
            for (int i = b.from; i <= b.to; ++i) {
                std::string n = b.name;
                if (const auto k = n.find('#'); k != std::string::npos) n.replace(k, 1, std::to_string(i));
                skip.insert(n);
            }
    // A storey without required strength shows an empty judgement cell: the colour its text had
    // before is not shown, and a file keeps none.
    for (int k = 0; k <= 2; ++k)
        if (!(m.p.HituyoTairyoku[std::size_t(k + 1)] > 0))
            for (int i : {17 * k + 8, 17 * k + 16, 17 * k + 59, 17 * k + 67}) skip.insert(N("Label7", i) + ".fore");
    std::set<std::string> asRead = skip;
    asRead.insert(hikaku::keisanKekka().begin(), hikaku::keisanKekka().end());
    for (const std::string& d : sa(m.p, r.p, asRead)) ADD_FAILURE() << "as read: " << d;
    // The import's own conversions (every wall's clear height from the settings, the other
    // strength by wall lengths with openings) change what the calculation gives: compared as read.
    if (prm.zendai) return;
    m.recalc();
    r.recalc();
    for (const std::string& d : sa(m.p, r.p, skip)) ADD_FAILURE() << "recalculated: " << d;
}

// The controls whose slots the predecessor's file holds, read as the current file's.
bool zendaiMapped(const Case& c) {
    const std::string& n = c.steps.back().control;
    for (const char* x : {"Option8(50)", "Option8(51)", "Option19(14)", "Option19(15)", "Option19(16)", "Check1(2)",
                          "Check2(35)", "Check2(36)", "Check2(37)", "Check2(38)", "Check2(50)", "Check3(5)"})
        if (n == x) return false;
    for (const char* a : {"Check8", "Text4"})
        if (n.rfind(a, 0) == 0) return false;
    for (int i = 20; i <= 29; ++i)
        if (n == N("Text2", i)) return false;
    return true;
}

std::vector<Param> params() {
    std::vector<Param> v;
    for (const Case& c : everyCase()) {
        if (c.onNew) v.push_back({nullptr, c});
        if (c.onHouse) v.push_back({"house.kzm", c});
        if (c.onHouse && zendaiMapped(c)) v.push_back({"house.kzm", c, true});
    }
    return v;
}

std::string paramName(const ::testing::TestParamInfo<Param>& info) {
    std::string n = std::string(info.param.file ? "house_" : "new_") + (info.param.zendai ? "kzw_" : "") +
                    info.param.c.name();
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(EveryControl, ControlsRoundTrip, ::testing::ValuesIn(params()), paramName);

}  // namespace
}  // namespace kenmora

namespace kenmora {
namespace {

// The older plans (".pxb") carry of the survey only the storey count: the import chooses its
// option as the user's click does, and the project is the new project the user would have made
// by that click, plan and module aside.
TEST(ControlsRoundTripOlder, PxbTakesTheStoreyOptionAsItsClick) {
    for (int kaisu = 0; kaisu <= 2; ++kaisu) {
        SCOPED_TRACE(kaisu);
        Mado m(nullptr);
        ASSERT_TRUE(m.sousa(click(N("Option5", kaisu))));
        kzm::Record header = kzm::newRecord(), body = kzm::newRecord();
        header[22] = Cell::integer(int16_t(kaisu));
        header[26] = Cell::integer(0);
        header[27] = Cell::integer(0);
        header[31] = Cell::dbl(455);  // a quarter of the module
        const std::string path = (m.dir / "older.pxb").string();
        const std::string bytes = kzm::encodeRecords({&header, &body});
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        Mado r(nullptr);
        r.akeru(path);
        // The plan is the file's; the result tables are what the click's recalculation wrote,
        // which the import does not run.
        std::set<std::string> skip = hikaku::keisanKekka();
        for (const char* n : {"HenkoAri", "Label1", "DataFileMei", "survey.Text11", "ZumenData", "Label7", "Label8"})
            skip.insert(n);
        for (const std::string& d : sa(m.p, r.p, skip)) ADD_FAILURE() << "imported: " << d;
        EXPECT_EQ(r.p.survey.Text11, "1820.0");
        EXPECT_EQ(r.p.survey.Text3[3], "0.910");
    }
}

}  // namespace
}  // namespace kenmora

namespace kenmora {
namespace {

// The steps of a new user on a house whose walls take the project's foundation class (every wall's
// own class 0): 無筋 健全 on the ground page (基礎 Ⅱ), with and without 基礎仕様一括変換 → はい,
// saved and reopened. The project's class is Ⅱ again, the print's check finds walls of it, and
// the scores are those before the save.
TEST(ControlsRoundTripKiso, TheFoundationClassReadsBackAndScoresAsBeforeTheSave) {
    for (const char* file : {"house.kzm", "house2.kzm"}) {
        for (bool ikkatu : {false, true}) {
            SCOPED_TRACE(std::string(file) + (ikkatu ? " with the bulk change" : ""));
            Mado m(file);
            for (int r = 1; r <= m.p.ZumenDataSu; ++r) {
                if (m.p.ZumenData.toInt(col::ZumenSyubetu, r) != kind::TairyokuKabe) continue;
                ASSERT_EQ(m.p.ZumenData.toInt(col::KabeKisoSiyo, r), 0);
            }
            ASSERT_TRUE(m.sousa(click("Option12(11)")));
            EXPECT_EQ(m.p.Label6.text(35), "基礎 Ⅱ");
            if (ikkatu) {
                m.msg.push(MsgAnswer::Yes);
                ASSERT_TRUE(m.sousa(click("Command5(10)")));
            }
            const std::string path = m.hozon();
            const std::string hyoten[4] = {m.p.Label7.text(6), m.p.Label7.text(7), m.p.Label7.text(14),
                                           m.p.Label7.text(15)};

            Mado r(nullptr);
            r.akeru(path);
            EXPECT_EQ(r.p.KisoSiyoNO, 2);
            EXPECT_EQ(r.p.KisoSiyoHanei, 2);
            EXPECT_EQ(r.p.Label6.text(35), "基礎 Ⅱ");
            EXPECT_TRUE(r.p.survey.Option12[11]);
            // The print's check of the classes asks nothing and finds walls of the class (with the
            // bulk change; without it every wall takes the class).
            r.msg.clear();
            EXPECT_TRUE(SiyoHaneiChk(r.p, r.msg));
            for (const MessageRequest& q : r.msg.shown())
                EXPECT_TRUE(ikkatu == false || q.text.find("「基礎仕様」の壁が、存在しません") == std::string::npos) << q.text;
            for (const MessageRequest& q : r.msg.shown()) EXPECT_EQ(q.text.find("基礎仕様が変更されました"), std::string::npos);
            r.recalc();
            EXPECT_EQ(r.p.Label7.text(6), hyoten[0]);
            EXPECT_EQ(r.p.Label7.text(7), hyoten[1]);
            EXPECT_EQ(r.p.Label7.text(14), hyoten[2]);
            EXPECT_EQ(r.p.Label7.text(15), hyoten[3]);
        }
    }
}

}  // namespace
}  // namespace kenmora

namespace kenmora {
namespace {

// A new project is as its options' handlers leave it: a click on an option it has already chosen
// changes nothing but what the click's recalculation writes (the results, and the special floors,
// which the apply step blanks outside the precise method), and the two states the reset sets
// otherwise on purpose.
TEST(ControlsRoundTripSinki, AClickOnAChosenOptionOfANewProjectChangesNothing) {
    const std::map<std::string, std::string> betu = {
        // The storeys' click disables the box for one storey, the simplified methods' enables it;
        // the reset's order leaves the method's.
        {"Option5(0)", "survey.enabled.Check3(2)"},
        // 計算無's handler turns the hardware plan off; the reset keeps the mode it names.
        {"Option8(28)", "KanamonoHyojiMode"},
    };
    Mado base(nullptr);
    for (const SurveyArrayLink& l : surveyInputLinks()) {
        if (l.kind != SurveyArrayLink::Kind::Option) continue;
        for (int i : l.indices) {
            if (l.get(base.p.survey, i) != "1") continue;
            const std::string name = l.control(i);
            Mado seen(nullptr), m(nullptr);
            seen.tab(seen.page(name));  // the page entered as the click enters it
            if (!m.sousa(click(name))) continue;  // a chosen option the page does not offer
            std::set<std::string> skip = hikaku::keisanKekka();
            for (const char* n : {"HenkoAri", "Label7", "Label8", "Label1", "TokusyuYukaBairitu"}) skip.insert(n);
            if (const auto b = betu.find(name); b != betu.end()) skip.insert(b->second);
            for (const std::string& d : sa(seen.p, m.p, skip)) ADD_FAILURE() << name << ": " << d;
        }
    }
}

}  // namespace
}  // namespace kenmora
