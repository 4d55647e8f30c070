// kzmtool edit IN.kzm SCRIPT OUT.kzm [--size WxH] [--data DIR] [--png FILE]
// Reads IN as `roundtrip` does and starts as the window after opening a file and showing storey
// 1 (snap グリッド, input mode 0, tool 3). Then runs the script's board actions through the
// plan editor, one step a line (see docs/ARCHITECTURE.md "kzmtool edit"), printing "> STEP"
// and what it caused: message boxes with the answer given, beeps, steps on unknown or disabled
// controls. Rows still lifted for a move or copy are put back and the survey pages' open edits
// applied, as every save of the window does; OUT is written with the data-file writer (`save`
// writes it mid-script through the window's whole save). Exit 1 on a script error, 2 when IN
// cannot be read, 3 when OUT is not written.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/vb.h"
#include "calc/saikeisan.h"
#include "survey/survey_session.h"
#include "draw/board_view.h"
#include "board/editor_session.h"
#include "board/heimen_saihyoji.h"
#include "board/hyoji_menu.h"
#include "board/juhuku_seiri.h"
#include "board/kyuchaku.h"
#include "draw/recording_surface.h"
#include "edit_mado.h"
#include "edit_sousa.h"
#include "edit_hensyu.h"
#include "edit_zokusei.h"
#include "board/editor_controls.h"
#include "board/nyuryoku_chk.h"
#include "files/data_file.h"
#include "files/data_file_sosa.h"
#include "model/project.h"
#include "read.h"
#include "settings/settei.h"
#include "settings/settings_store.h"
#include "survey/hanei.h"

#ifdef KENMORA_WITH_QT_SURFACE
#include <QGuiApplication>
#include <QImage>

#include "ui/draw/qt_surface.h"
#endif

namespace kzmtool {

namespace {

using namespace kenmora;

constexpr double kTwips = 15;

std::string crlf(std::string s) {
    std::string o;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            o += "\\n";
            ++i;
        } else {
            o += s[i];
        }
    }
    return o;
}

std::string number(double v) {
    std::string s = vb::CStr(v);
    return s;
}

// Answers from the script's queue, printing each box.
class ScriptMessages final : public Messages {
public:
    MsgAnswer answer(const MessageRequest& r) override {
        MsgAnswer a = r.defaultButton;
        if (!answers.empty()) {
            a = answers.front();
            answers.pop_front();
        }
        std::printf("message [%s] %s => %s\n", r.shownTitle().c_str(), crlf(r.text).c_str(), name(a));
        return a;
    }
    static const char* name(MsgAnswer a) {
        switch (a) {
        case MsgAnswer::Yes: return "yes";
        case MsgAnswer::No: return "no";
        case MsgAnswer::Cancel: return "cancel";
        case MsgAnswer::Retry: return "retry";
        case MsgAnswer::Abort: return "abort";
        case MsgAnswer::Ignore: return "ignore";
        default: return "ok";
        }
    }
    std::deque<MsgAnswer> answers;
};

class ScriptHost final : public EditorHost {
public:
    ScriptHost(Project& p, const SetteiData& settei, BoardView& view, int w, int h)
        : p_(p), settei_(settei), view_(view), w_(w), h_(h) {}
    void beep() override { std::printf("beep\n"); }
    Messages& messages() override { return msg; }
    void openWindow(std::string_view name, int page) override {
        std::printf("window %.*s %d\n", int(name.size()), name.data(), page);
        if (mado) mado->opened(name, page);
        if (onOpen) onOpen(name, page);
    }
    void closeWindow(std::string_view name, int page) override {
        (void)page;
        if (mado) mado->closed(name);
    }
    MadoScript* mado = nullptr;  // the companion windows' tables
    std::function<void(std::string_view, int)> onOpen;
    SettingsStore* settingsStore() override { return &store; }
    MemorySettingsStore store;
    // The board the axis names are measured on: a surface of the board's size at the view's scale.
    Surface* bordSurface() override {
        bord_ = RecordingSurface::board(w_ * kTwips * 25.4 / 1440, h_ * kTwips * 25.4 / 1440);
        BordScaleTekiyo(view_, bord_);
        return &bord_;
    }
    const BoardView* bordView() override { return &view_; }
    std::optional<std::string> inputBox(const std::string& title, const std::string& prompt,
                                        const std::string& deflt) override {
        std::optional<std::string> a;
        if (!inputs.empty()) {
            a = inputs.front();
            inputs.pop_front();
        }
        std::printf("input [%s] %s (%s) => %s\n", title.c_str(), prompt.c_str(), deflt.c_str(),
                    a ? ("[" + *a + "]").c_str() : "cancel");
        return a;
    }
    std::string userDataDir() override { return dataDir; }
    std::deque<std::optional<std::string>> inputs;
    std::string dataDir;
    void redraw() override {
        // The plan redraw, with its recalculation, onto a surface of the board's size, after the
        // layout step that puts the view's scale on the board.
        BordScaleSettei(view_, w_ * kTwips, h_ * kTwips);
        RecordingSurface s = RecordingSurface::board(w_ * kTwips * 25.4 / 1440, h_ * kTwips * 25.4 / 1440);
        HeimenSaihyoji(p_, settei_, view_, s);
    }
    ScriptMessages msg;

private:
    Project& p_;
    const SetteiData& settei_;
    BoardView& view_;
    int w_, h_;
    RecordingSurface bord_ = RecordingSurface::board(1, 1);
};

// The main window as the Display menu sees it: only the redraw, the editor's.
class MenuHost final : public BoardHost {
public:
    explicit MenuHost(ScriptHost& h) : h_(h) {}
    void redraw() override { h_.redraw(); }
    void layout() override {}
    void setBusy(bool) override {}
    void letPaint() override {}
    void setEnabled(std::string_view, bool) override {}
    void setVisible(std::string_view, bool) override {}
    void setPressed(std::string_view, bool) override {}
    bool pressed(std::string_view) const override { return false; }
    void setText(std::string_view, std::string_view) override {}
    std::string text(std::string_view) const override { return {}; }
    void setValue(std::string_view, int) override {}
    void focusBoard() override {}
    bool run(std::string_view) override { return false; }
    bool has(std::string_view) const override { return false; }

private:
    ScriptHost& h_;
};

struct Options {
    const char* in = nullptr;
    const char* script = nullptr;
    const char* out = nullptr;
    const char* png = nullptr;
    const char* data = nullptr;
    int width = 784, height = 600;
};

bool parseSize(const char* s, int& w, int& h) {
    return s && std::sscanf(s, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 10000 && h <= 10000;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream is(line);
    std::vector<std::string> w;
    for (std::string s; is >> s;) w.push_back(s);
    return w;
}

bool num(const std::string& s, double& v) {
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return !s.empty() && *end == 0 && std::isfinite(v);
}

// A whole number of a step (storey, mode, tool …), kept within what an Integer holds.
int integer(double v) { return int(std::clamp(v, -32768.0, 32767.0)); }

void rows(const Project& p) {
    const int n = zumenGyoSu(p);
    std::printf("ZumenDataSu %d\n", int(p.ZumenDataSu));
    for (int r = 1; r <= n; ++r) {
        const CellTable& z = p.ZumenData;
        std::printf("%d: %d (%s,%s)-(%s,%s) kai %d no %d iro %d\n", r, z.toInt(col::ZumenSyubetu, r),
                    number(z.num(1, r)).c_str(), number(z.num(2, r)).c_str(), number(z.num(3, r)).c_str(),
                    number(z.num(4, r)).c_str(), z.toInt(col::ZumenKai, r), z.toInt(col::ZumenNo, r),
                    z.toInt(col::ZumenIro, r));
    }
}

void show(const Project& p, EditorSession& s) {
    const EditorState& st = s.st;
    std::printf("NyuryokuMode %d ToolNo %d KyuchakuMode %d HyojiKai %d GridBunkatu %d\n", int(p.display.NyuryokuMode),
                int(p.display.ToolNo), s.KyuchakuMode, int(p.display.HyojiKai), int(p.display.GridBunkatuSu));
    std::printf("NyuryokuJotai %d Siten (%s,%s) Syuten (%s,%s)\n", st.NyuryokuJotai, number(st.SitenX).c_str(),
                number(st.SitenY).c_str(), number(st.SyutenX).c_str(), number(st.SyutenY).c_str());
    std::printf("SagyoDataSu %d SakujoDataSu %d ModoruGyo %d btnModoru %s SentakuGyo %d\n", st.SagyoDataSu,
                st.SakujoDataSu, st.ModoruGyo, st.btnModoru ? "on" : "off", st.SentakuGyo);
    std::printf("Panel1 %s\n", st.Panel1.c_str());
}

// The save as the window's File commands run it, on the way to the file's writer: the steps the
// window runs before its save dialog, each under its error policy (with FileHozonChk off a failed
// step is reported and skipped, on it ends the save with "保存操作が行えません。"), the pages applied
// with the palettes left as they are, then the whole recalculation. False when the save ended.
struct Hozon {
    Project& p;
    const SetteiData& settei;
    Messages& msg;
    const KeisanHooks& keisan;
    SurveySession& survey;

    template <class F>
    bool step(F&& f) {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            if (!settei.FileHozonChk) {
                msg.unexpected("保存の準備", e.what());
                return true;
            }
            msg.error("保存操作が行えません。", "エラー");
            return false;
        }
    }
    // The page's open edits into the project, as a save applies them (no palette restore).
    void apply() {
        SurveyEnv e{p, settei, msg, keisan};
        HozonHanei(e);
        survey.pull();
    }
    bool prepare() {
        SurveyEnv e{p, settei, msg, keisan};
        FileSteps steps;
        steps.KabeJufukuChk = [](Project& q, const SetteiData& st, Messages& m) { KabeJufukuChk(q, st, m); };
        steps.NyuryokuFutekiChk = [](Project& q, const SetteiData& st, Messages& m) { NyuryokuFutekiChk(q, st, m); };
        steps.KaikoSujikaiChk = KaikoSujikaiChk;
        return step([&] { JokaiDataSakujo(e); }) && step([&] { HozonMaeChk(p, settei, msg, steps); }) &&
               step([&] { apply(); }) && step([&] {
                   ZenSaiKeisan(e);
                   survey.pull();
               });
    }
};

}  // namespace

int edit(int argc, char** argv) {
    Options o;
    std::vector<const char*> plain;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--size") {
            if (!parseSize(i + 1 < argc ? argv[++i] : nullptr, o.width, o.height)) return 1;
        } else if (a == "--png") {
            if (i + 1 >= argc) return 1;
            o.png = argv[++i];
        } else if (a == "--data") {
            if (i + 1 >= argc) return 1;
            o.data = argv[++i];  // the per-user data folder (the room-name list)
        } else {
            plain.push_back(argv[i]);
        }
    }
    if (plain.size() != 3) {
        std::fputs("usage: kzmtool edit IN.kzm SCRIPT OUT.kzm [--size WxH] [--data DIR] [--png FILE]\n", stderr);
        return 1;
    }
    o.in = plain[0];
    o.script = plain[1];
    o.out = plain[2];

    auto p = std::make_unique<Project>();
    SetteiData settei;
    {
        ToolMessages readMsg(true);
        if (!readProject(o.in, *p, settei, readMsg)) return 2;
    }
    // Read whole like every file the tools are handed: a FIFO or a device is refused, not waited on.
    const fileio::ReadResult scriptFile = fileio::readFile(o.script, std::size_t(16) << 20);
    if (!scriptFile.ok()) {
        std::fprintf(stderr, "kzmtool: cannot read %s\n", o.script);
        return 2;
    }
    std::istringstream script(scriptFile.bytes);

    BoardView view;
    view.ZoomSyokiZumi = true;
    HyojunHyojiView(view, settei);
    BordScaleSettei(view, o.width * kTwips, o.height * kTwips);
    ScriptHost host(*p, settei, view, o.width, o.height);
    p->SeiriKanoChk = true;
    EditorSession s(*p, settei, host);
    s.view = &view;
    MadoScript mado(s, host.msg);
    host.mado = &mado;
    // The survey pages' controls of the main window, for presses on them by name.
    KeisanHooks keisan;
    KeisanHooksSettei(keisan, [&p] { return int(p->display.NyuryokuMode); });
    HeadlessSurveyHost surveyHost(host.msg);
    // Its lists (the wall page's elements) come from the user's folder, then the shipped files, as
    // the window finds them.
    auto survey = surveyControlTable(*p, settei, host.msg, keisan, surveyHost,
                                     ProgramFolders{o.data ? o.data : "", KENMORA_RESOURCE_DIR});
    Hozon hozon{*p, settei, host.msg, keisan, *survey};
    // Rows still lifted for a move or copy go back before a save, as the window's save puts them:
    // only rows that left the table. A copy placed once waits for further destinations with its
    // shifted rows in the work table; they are in the table already and are not put back again.
    auto sagyoModosu = [&s] { s.hikiageModosu(); };
    // As the window after opening a file and showing storey 1.
    p->display.HyojiMode = 0;
    s.KaiSettei(1);
    s.Option1Click(kyuchaku::GridTen);
    s.Option3Click(0);
    s.Option2Click(3);
    if (o.data) host.dataDir = o.data;
    // As the window does after every read.
    KabeJufukuChk(*p, settei, host.msg);
    HensyuScript hensyu{*p, settei, s, host.msg, host, host.inputs};
    // The Display menus reach the editor's palettes as the window wires them.
    MenuHost menuHost(host);
    BoardEnv menuEnv{*p, settei, host.msg, view, menuHost, {}, {}};
    HyojiMenuHooksSettei(menuEnv.hooks, s);
    // The attribute editor opens when the session asks for it.
    ZokuseiScript zokusei(s, host.msg);
    zokusei.dataDir = host.dataDir;
    host.onOpen = [&zokusei](std::string_view name, int page) {
        if (name == "zokuseihensyu") zokusei.open(page);
    };

    int lineNo = 0;
    for (std::string line; std::getline(script, line);) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto hash = line.find('#');
        const std::string body = hash == std::string::npos ? line : line.substr(0, hash);
        const auto w = words(body);
        if (w.empty()) continue;
        std::string echo = w[0];
        for (std::size_t i = 1; i < w.size(); ++i) echo += " " + w[i];
        std::printf("> %s\n", echo.c_str());
        auto fail = [&](const char* why) {
            std::fflush(stdout);
            std::fprintf(stderr, "kzmtool: %s:%d: %s: %s\n", o.script, lineNo, why, echo.c_str());
            return 1;
        };
        std::vector<double> v;
        bool numbers = true;
        bool right = false, still = false, shift = false;
        for (std::size_t i = 1; i < w.size(); ++i) {
            double d;
            if (num(w[i], d)) v.push_back(d);
            else if (w[i] == "right") right = true;
            else if (w[i] == "still") still = true;
            else if (w[i] == "shift") shift = true;
            else numbers = false;
        }
        const std::string& c = w[0];
        const int button = right ? 2 : 1;
        auto n = [&](std::size_t k) { return numbers && v.size() == k; };
        auto inRange = [&](double lo, double hi) { return v[0] >= lo && v[0] <= hi && v[0] == std::floor(v[0]); };
        if ((c == "storey" && n(1) && !inRange(1, 3)) || (c == "mode" && n(1) && !inRange(0, 11)) ||
            (c == "tool" && n(1) && !inRange(0, 70) && v[0] != 300) || (c == "snap" && n(1) && !inRange(0, 6)) ||
            (c == "grid" && n(1) && v[0] != 2 && v[0] != 3 && v[0] != 4 && v[0] != 6))
            return fail("value out of range");
        if (c == "storey" && n(1)) {
            s.KaiSettei(integer(v[0]));
        } else if (c == "mode" && n(1)) {
            s.Option3Click(integer(v[0]));
        } else if (c == "tool" && n(1)) {
            s.Option2Click(integer(v[0]));
        } else if (c == "snap" && n(1)) {
            s.Option1Click(integer(v[0]));
        } else if (c == "tab" && n(1)) {
            // A click on a tab of the survey pages: a tab the method does not show cannot be
            // clicked; the strip refuses while a panel is open. The window then follows the
            // switches with the editor's palettes.
            if (!inRange(0, 8)) return fail("value out of range");
            const int tab = integer(v[0]);
            if (!survey->tabVisible()[std::size_t(tab)]) {
                std::printf("hidden tab %d\n", tab);
            } else if (survey->table().setValue("SSTab1", tab) == ControlTable::Result::Disabled) {
                std::printf("disabled SSTab1\n");
            } else {
                ModePaletteSettei(s.controls, *p);
                SeisinToolSettei(s.controls, *p);
            }
        } else if (c == "?tab" && n(0)) {
            std::printf("SSTab1 %d shown", survey->jotai().tab);
            const auto shown = survey->tabVisible();
            for (std::size_t i = 0; i < shown.size(); ++i)
                if (shown[i]) std::printf(" %zu", i);
            std::printf("%s\n", survey->table().reachable("SSTab1") ? "" : " disabled");
        } else if (c == "save" && n(0)) {
            // 名前を付けて保存 to OUT: the window's steps before its dialog, then the writer.
            sagyoModosu();
            // A folder too deep has had its own warning.
            if (hozon.prepare() && !DataFileHozon(*p, o.out, settei, host.msg) && !kaisoFukasugi(o.out))
                host.msg.error("保存が出来ませんでした。", "エラー");
        } else if (c == "grid" && n(1)) {
            s.GridBunkatuSettei(integer(v[0]));
        } else if (c == "move" && n(2)) {
            s.mouseMove(0, shift, v[0], v[1]);
        } else if ((c == "down" || c == "up") && n(2)) {
            if (c == "down") s.mouseDown(button, shift, v[0], v[1]);
            else s.mouseUp(button, shift, v[0], v[1]);
        } else if (c == "click" && n(2)) {
            if (!still) s.mouseMove(0, shift, v[0], v[1]);
            s.mouseDown(button, shift, v[0], v[1]);
            s.mouseUp(button, shift, v[0], v[1]);
        } else if (c == "drag" && n(4)) {
            s.mouseDown(1, shift, v[0], v[1]);
            s.mouseMove(1, shift, v[2], v[3]);
            s.mouseUp(1, shift, v[2], v[3]);
        } else if (c == "resize" && (n(1) || n(3))) {
            // The window's height (and the board's top and height), twips.
            MadoSunpo m;
            m.FormHeight = v[0];
            if (v.size() == 3) m.BordTop = v[1], m.BordHeight = v[2];
            s.Resize(m);
        } else if (c == "key" && w.size() >= 2 && w[1] == "Esc") {
            s.keyDown(27, shift);
        } else if (c == "menu" && w.size() == 2) {
            // As the window opens a menu before its item runs: the Display items take the states its
            // menu-open refresh computes, the others those the editor's mirror gives them; a panel of
            // the survey pages holds the menus locked.
            const std::string& m = w[1];
            const bool hyoji = std::any_of(hyojiMenuItems().begin(), hyojiMenuItems().end(),
                                           [&m](const HyojiMenuItem& i) { return m == i.name; });
            const ControlState* cs = s.controls.find(m);
            bool shown = hyoji ? hyojiMenuVisible(*p, m) && hyojiMenuEnabled(*p, m) : !cs || (cs->visible && cs->enabled);
            // The two 前に戻す items follow the moves they take back.
            if (m == "m_hensyu_gentenIDO_modosu") shown = s.ido.m_hensyu_gentenIDO_modosu;
            if (m == "m_hensyu_BackDATAIDO_modosu") shown = s.ido.m_hensyu_BackDATAIDO_modosu;
            if (surveyHost.locks > 0 || !shown) std::printf("disabled %s\n", m.c_str());
            else if (!s.menu(m) && !HyojiMenuClick(menuEnv, m)) return fail("unknown menu command");
        } else if (c == "toolbar" && w.size() == 2) {
            if (w[1] == "btnModoru" && !s.st.btnModoru) std::printf("disabled btnModoru\n");
            else if (!s.toolbar(w[1])) return fail("unknown toolbar key");
        } else if (c == "setting" && w.size() == 3) {
            double d;
            if (!num(w[2], d)) return fail("bad setting value");
            if (w[1] == "Gosa") settei.Gosa = int16_t(integer(d));
            else if (w[1] == "SakuzuGosa") settei.SakuzuGosa = d;
            else if (w[1] == "JuhukuUMUChk") settei.JuhukuUMUChk = d != 0;
            else if (w[1] == "Mkai") host.store.setValue("Settei", "Mkai", w[2]);
            else return fail("unknown setting");
        } else if (c == "set" && w.size() == 3 && w[1] == "HeikoIdoChk") {
            s.st.HeikoIdoChk = std::atoi(w[2].c_str()) == 1 ? 1 : 0;
        } else if (c == "answer" && w.size() == 2) {
            const std::string& a = w[1];
            if (a == "yes") host.msg.answers.push_back(MsgAnswer::Yes);
            else if (a == "no") host.msg.answers.push_back(MsgAnswer::No);
            else if (a == "ok") host.msg.answers.push_back(MsgAnswer::Ok);
            else if (a == "cancel") host.msg.answers.push_back(MsgAnswer::Cancel);
            else return fail("unknown answer");
        } else if (c == "?snap" && n(2)) {
            EditorState copy = s.st;
            copy.NyuryokuTenX = v[0];
            copy.NyuryokuTenY = v[1];
            KyuchakuEnv k{*p, settei, copy, host, s.KyuchakuMode};
            KyuchakuHosei(k);
            std::printf("%s %s\n", number(copy.NyuryokuTenX).c_str(), number(copy.NyuryokuTenY).c_str());
        } else if (c == "?line" && n(2)) {
            EditorState copy = s.st;
            copy.NyuryokuTenX = v[0];
            copy.NyuryokuTenY = v[1];
            SenSentaku(*p, settei, copy, s.KyuchakuMode);
            std::printf("SenSentakuGyo %d%s\n", copy.SenSentakuGyo, copy.SenSentakuBack ? " underlay" : "");
        } else if (c == "?koten" && n(0)) {
            std::printf("KotenSu %d\n", s.st.KotenSu);
            for (int i = 1; i <= std::min(s.st.KotenSu, kKotenMax); ++i)
                std::printf("%d: %s %s\n", i, number(s.st.KotenList[std::size_t(i)][0]).c_str(),
                            number(s.st.KotenList[std::size_t(i)][1]).c_str());
        } else if (c == "?view" && n(0)) {
            std::printf("ZoomStep %d HyojiScale %s IdoKaisuX %d IdoKaisuY %d\n", int(view.ZoomStep),
                        number(view.HyojiScale).c_str(), int(view.IdoKaisuX), int(view.IdoKaisuY));
        } else if (c == "?rows" && n(0)) {
            rows(*p);
        } else if (c == "?show" && n(0)) {
            show(*p, s);
        } else if (c == "?setting" && w.size() == 2) {
            if (w[1] == "Gosa") std::printf("Gosa %d\n", int(settei.Gosa));
            else if (w[1] == "SakuzuGosa") std::printf("SakuzuGosa %s\n", number(settei.SakuzuGosa).c_str());
            else if (w[1] == "Mkai") std::printf("Mkai %s\n", host.store.value("Settei", "Mkai").value_or("").c_str());
            else return fail("unknown setting");
        } else {
            const auto first = body.find_first_not_of(" \t");
            const auto after = body.find_first_of(" \t", first);
            std::string rest = after == std::string::npos ? "" : body.substr(after + 1);
            while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();
            std::string why;
            const SousaKekka zk = zokusei.step(w, rest, why);
            if (zk == SousaKekka::Error) return fail(why.c_str());
            if (zk == SousaKekka::Ok) continue;
            SousaKekka k = mado.step(w, rest, why);
            if (k == SousaKekka::Unknown) k = sousaStep(s, &survey->table(), w, rest, why);
            if (k == SousaKekka::Error) return fail(why.c_str());
            if (k == SousaKekka::Unknown) {
                // A quoted text keeps its blanks.
                if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
                const StepKekka h = hensyuStep(hensyu, w, rest, why);
                if (h == StepKekka::Unknown) return fail("unknown step");
                if (h == StepKekka::Error) return fail(why.c_str());
            }
        }
    }
    if (!host.msg.answers.empty()) {
        std::fflush(stdout);
        std::fprintf(stderr, "kzmtool: %s: %zu answers left unused\n", o.script, host.msg.answers.size());
        return 1;
    }
    // Rows still lifted for a move or copy go back, and the pages' open edits are applied, before
    // OUT is written: what the window does with them on every save.
    sagyoModosu();
    if (!hozon.step([&] { hozon.apply(); })) {
        std::fflush(stdout);
        std::fprintf(stderr, "保存操作が行えません。\n");
        return 3;
    }
    std::fflush(stdout);
#ifdef KENMORA_WITH_QT_SURFACE
    if (o.png) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        int qargc = 1;
        char name[] = "kzmtool";
        char* qargv[] = {name, nullptr};
        QGuiApplication app(qargc, qargv);
        QImage image(o.width, o.height, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            ui::QtSurface qs(image);
            HeimenSaihyoji(*p, settei, view, qs);
            qs.endDocument();
        }
        if (!image.save(QString::fromLocal8Bit(o.png), "PNG")) std::fprintf(stderr, "kzmtool: cannot write %s\n", o.png);
    }
#endif
    ToolMessages saveMsg(true);
    if (!DataFileHozon(*p, o.out, settei, saveMsg)) {
        std::fprintf(stderr, "%s\n", saveMsg.last.empty() ? "保存操作が行えません。" : saveMsg.last.c_str());
        return 3;
    }
    return 0;
}

}  // namespace kzmtool
