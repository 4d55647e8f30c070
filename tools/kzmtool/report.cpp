// kzmtool report FILE OUT.pdf [options]: prints the report of a data file into a PDF without a
// window. The file is read and recalculated as `calc` does, the print command runs (every question
// answered Yes, every message written to stderr as "title: text"), the print dialog loads, the
// options tick its boxes through their handlers, and 印　　刷 runs the job into OUT.pdf.
//   --form N          report form 1..4
//   --sections LIST   only these boxes ticked (comma separated): cover contents evaluation tableA
//                     tableB hearing checklists plans retrofit jointplans foundation deterioration
//                     diaphragm outline walllist floorarea elements dk strength notes nx ny ndiag
//                     jointlist hardware jointspec; a disabled box is refused; kakubu3 alone prints
//                     the column-breakage part check page, which no box of the dialog prints
//   --partial         the dialog's ☆ (with --sections: the boxes it leaves enabled)
//   --a3 --color --grid --centre   平面図をＡ３印刷, カラー印刷, グリッド印刷, 印刷位置中央
//   --no-numbers      ページ印刷 off;  --start N  the start page;  --date TEXT  the header's date
//   --steps           one line per step run;  --calls  every drawing call, "page N A4|A3" first
//   --plan STOREY[:MODE]  one storey by the printed plan engine
//   --set CONTROL=VALUE   (repeatable) a control of the dialog as the user sets it, after the options
//                     above: a check box ticked (1) or cleared (0), an option chosen (1), a text typed,
//                     a list item chosen by its index; an unknown or disabled control is refused
// Exit status: 0 done; 1 a bad command line (an option the dialog refuses too); 2 a file that
// cannot be read or that the reader refuses, as every command; 3 a page failed or no PDF.
#ifdef KZMTOOL_REPORT

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHashFunctions>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/saikeisan.h"
#include "draw/replay.h"
#include "model/project.h"
#include "print/insatu_command.h"
#include "print/insatu_dialog.h"
#include "print/page_table.h"
#include "print/plan/heimen_waku.h"
#include "read.h"
#include "settings/settei.h"
#include "settings/settings_store.h"
#include "survey/hanei.h"
#include "ui/draw/font_faces.h"
#include "ui/print/qt_printer_backend.h"

namespace kzmtool {

namespace {

using namespace kenmora;

// Questions answered Yes, messages on stderr as "title: text".
class ReportMessages final : public Messages {
public:
    MsgAnswer answer(const MessageRequest& r) override {
        std::fprintf(stderr, "%s: %s\n", r.shownTitle().c_str(), r.text.c_str());
        switch (r.buttons) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel: return MsgAnswer::Yes;
        default: return r.defaultButton;
        }
    }
};

struct CommandHost final : InsatuCommandHost {
    bool shown = false;
    void repaint() override {}
    void setBusyPointer(bool) override {}
    void lockMainWindow(bool) override {}
    void progress(int, const std::string&, bool) override {}
    void hideStatusBar() override {}
    void showDialog() override { shown = true; }
};

struct DialogHost final : InsatuDialogHost {
    std::string pdf;
    std::string date;
    void closeWindow() override {}
    void progress(int, bool) override {}
    void setBusyPointer(bool) override {}
    std::optional<std::string> choosePdfFile() override { return pdf; }
    std::string dateText(bool) override { return date; }
};

// The job drawn on a recording first (its calls listed), then replayed into the PDF.
class CallsBackend final : public PrinterBackend {
public:
    explicit CallsBackend(ui::QtPrinterBackend& pdf) : pdf_(pdf) {}
    std::vector<std::string> printerNames() override { return {}; }
    bool selectPrinter(const std::string&) override { return false; }
    std::optional<std::vector<int>> binCodes() override { return std::nullopt; }
    bool setBin(int) override { return false; }
    bool setPaperA4() override { return true; }
    double marginLeftMm() override { return 0; }
    double marginTopMm() override { return 0; }
    bool setCopies(int) override { return true; }
    Surface* beginDocument(const std::string& path, bool) override {
        path_ = path;
        rec_ = std::make_unique<RecordingSurface>();
        return rec_.get();
    }
    bool endDocument() override {
        rec_->endDocument();
        std::string out;
        int n = 0;
        for (const auto& page : rec_->pages()) {
            out += "page " + std::to_string(++n) + (page.size == PageSize::A3Landscape ? " A3\n" : " A4\n");
            for (const auto& op : page.ops) out += callLine(op) + "\n";
        }
        std::fwrite(out.data(), 1, out.size(), stdout);
        Surface* s = pdf_.beginDocument(path_, false);
        if (!s) return false;
        replay(*rec_, *s);
        return pdf_.endDocument();
    }

private:
    ui::QtPrinterBackend& pdf_;
    std::string path_;
    std::unique_ptr<RecordingSurface> rec_;
};

struct Box {
    std::vector<const char*> tick;
};

const std::map<std::string, std::vector<const char*>>& sectionBoxes() {
    static const std::map<std::string, std::vector<const char*>> m = {
        {"cover", {"Check1(0)"}},       {"contents", {"Check5"}},        {"evaluation", {"Check1(1)"}},
        {"tableA", {"Check1(2)", "Check9(13)"}}, {"tableB", {"Check1(2)", "Check9(14)"}},
        {"hearing", {"Check1(3)"}},     {"checklists", {"Check1(4)"}},   {"plans", {"Check1(5)"}},
        {"retrofit", {"Check1(15)"}},   {"jointplans", {"Check1(16)"}},  {"foundation", {"Check1(17)"}},
        {"deterioration", {"Check1(18)"}}, {"diaphragm", {"Check1(6)"}}, {"outline", {"Check1(7)"}},
        {"walllist", {"Check1(8)"}},    {"floorarea", {"Check1(9)"}},    {"elements", {"Check1(10)"}},
        {"dk", {"Check1(11)"}},         {"strength", {"Check1(12)"}},    {"notes", {"Check1(13)"}},
        {"nx", {"Check7(0)"}},          {"ny", {"Check7(1)"}},           {"ndiag", {"Check7(2)"}},
        {"jointlist", {"Check7(3)", "Check7(4)"}}, {"hardware", {"Check7(3)", "Check7(5)"}},
        {"jointspec", {"Check7(10)"}},
    };
    return m;
}

// Ticks exactly the boxes of the named sections, each through its handler; false (with the reason
// on stderr) for an unknown or disabled one.
bool tickSections(ControlTable& t, const std::string& list, bool partial) {
    if (!partial) t.click("Option1(1)");
    std::set<std::string> wanted;
    std::stringstream ss(list);
    for (std::string name; std::getline(ss, name, ',');) {
        if (name.empty()) continue;
        const auto it = sectionBoxes().find(name);
        if (it == sectionBoxes().end()) {
            std::fprintf(stderr, "kzmtool: unknown section %s\n", name.c_str());
            return false;
        }
        for (const char* box : it->second) {
            wanted.insert(box);
            if (t[box].value != 0) continue;
            if (t.click(box) != ControlTable::Result::Done) {
                std::fprintf(stderr, "kzmtool: section %s is disabled\n", name.c_str());
                return false;
            }
        }
    }
    // Sub-choices the handlers ticked along with their box, but not asked for.
    for (const char* box : {"Check1(15)", "Check1(16)", "Check1(17)", "Check1(18)", "Check9(13)", "Check9(14)",
                            "Check7(4)", "Check7(5)"})
        if (t[box].value != 0 && !wanted.count(box)) t.click(box);
    return true;
}

// --set: each control as the user would set it, through its handler.
bool setControls(ControlTable& t, const std::vector<std::pair<std::string, std::string>>& sets) {
    for (const auto& [name, value] : sets) {
        const Control* c = t.find(name);
        if (!c) {
            std::fprintf(stderr, "kzmtool: report: --set: no control %s\n", name.c_str());
            return false;
        }
        ControlTable::Result r = ControlTable::Result::Done;
        switch (c->kind) {
        case ControlKind::Check:
            if ((c->value != 0) != (value != "0")) r = t.click(name);
            break;
        case ControlKind::Option:
            if (value == "0") {
                std::fprintf(stderr, "kzmtool: report: --set: an option is set by choosing another (%s)\n", name.c_str());
                return false;
            }
            r = t.click(name);
            break;
        case ControlKind::ListBox:
        case ControlKind::ComboBox: r = t.choose(name, std::atoi(value.c_str())); break;
        default: r = t.setText(name, value); break;
        }
        if (r != ControlTable::Result::Done) {
            std::fprintf(stderr, "kzmtool: report: --set: %s is disabled or hidden\n", name.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int report(int argc, char** argv) {
    if (argc < 4) return -1;
    const char* path = argv[2];
    const std::string out = argv[3];
    std::string sections, date;
    bool partial = false, a3 = false, color = false, grid = false, centre = false, numbers = true, steps = false,
         calls = false, haveSections = false;
    std::string start, plan;
    std::vector<std::pair<std::string, std::string>> sets;
    int form = 0;
    for (int i = 4; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--form" && value(v)) form = std::atoi(v.c_str());
        else if (a == "--sections" && value(sections)) haveSections = true;
        else if (a == "--partial") partial = true;
        else if (a == "--a3") a3 = true;
        else if (a == "--color") color = true;
        else if (a == "--grid") grid = true;
        else if (a == "--centre") centre = true;
        else if (a == "--no-numbers") numbers = false;
        else if (a == "--start" && value(start)) {}
        else if (a == "--date" && value(date)) {}
        else if (a == "--steps") steps = true;
        else if (a == "--calls") calls = true;
        else if (a == "--plan" && value(plan)) {}
        else if (a == "--set" && value(v) && v.find('=') != std::string::npos)
            sets.emplace_back(v.substr(0, v.find('=')), v.substr(v.find('=') + 1));
        else {
            std::fprintf(stderr, "kzmtool: report: bad option %s\n", a.c_str());
            return 1;
        }
    }
    if (form < 0 || form > 4) {
        std::fprintf(stderr, "kzmtool: report: --form takes 1..4\n");
        return 1;
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The PDF writer embeds the fonts in the order of a hash: with the process's random seed two
    // runs would write the same report in different bytes.
    QHashSeed::setDeterministicGlobalSeed();
    ui::verifyFontFaces();
    int qargc = 1;
    QGuiApplication app(qargc, argv);

    auto p = std::make_unique<Project>();
    SetteiData settei;
    ToolMessages readMsg;
    if (!readProject(path, *p, settei, readMsg)) return 2;
    ReportMessages msg;
    SurveyEnv env{*p, settei, msg, {}};
    KeisanHooksSettei(env.hooks);
    ZenSaiKeisan(env);
    if (form) p->HokokusyoNO = int16_t(form);

    // --plan STOREY[:MODE]: the storey-plan section alone, its page replaced by one storey drawn by
    // the printed plan engine (frame, storey painter, damper symbols) without a page frame.
    int planKai = 0, planMode = 1;
    if (!plan.empty()) {
        const auto colon = plan.find(':');
        planKai = std::atoi(plan.substr(0, colon).c_str());
        if (colon != std::string::npos) planMode = std::atoi(plan.substr(colon + 1).c_str());
        if (planKai < 1 || planKai > 3 || planMode < 1 || planMode > 5) {
            std::fprintf(stderr, "kzmtool: report: --plan takes STOREY 1..3 and MODE 1..5\n");
            return 1;
        }
        sections = "plans";
        haveSections = true;
        partial = false;
    }

    CommandHost commandHost;
    if (InsatuCommand(env, {}, commandHost) != InsatuCommandResult::DialogShown) return 3;

    MemorySettingsStore store;
    ui::QtPrinterBackend pdf(false);
    CallsBackend recorded(pdf);
    DialogHost host;
    host.pdf = out;
    host.date = date;
    settei.DATEinsatuCHK = date.empty() ? 0 : 1;
    settei.DATEinsatu = 0;
    InsatuDialog::Deps deps{*p, settei, store, msg, calls ? static_cast<PrinterBackend&>(recorded) : pdf, &host};
    InsatuDialog dialog(std::move(deps));
    if (!dialog.load()) return 3;
    if (planKai) {
        for (const char* name : {"HeimenzuInsatu", "HeimenzuA3Insatu"}) {
            const bool onA3 = std::strcmp(name, "HeimenzuA3Insatu") == 0;
            dialog.pages().add(name, {[planKai, planMode, onA3](InsatuEnv& e) { InsatuHeimenKai(e, planKai, planMode, onA3); }, {}});
        }
    }
    ControlTable& t = dialog.table();
    t.assignValue("Check6", date.empty() ? 0 : 1);
    if (partial) t.click("Option1(2)");
    const bool kakubu3 = haveSections && sections == "kakubu3";
    if (haveSections && !kakubu3 && !tickSections(t, sections, partial)) return 1;
    auto set = [&](const char* box, bool on) {
        if ((t[box].value != 0) != on) t.click(box);
    };
    set("Check13", a3);
    set("Check3", color);
    set("Check4", grid);
    set("Check11", centre);
    set("Check15", numbers);
    if (!start.empty()) t["Text2(0)"].text = start;
    if (!setControls(t, sets)) return 1;
    t.choose("Combo1", int(t["Combo1"].items.size()) - 1);
    if (steps)
        dialog.trace = [](const std::string& line) {
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fputc('\n', stdout);
        };
    const bool existed = QFileInfo::exists(QString::fromStdString(out));
    const auto before = existed ? QFileInfo(QString::fromStdString(out)).lastModified() : QDateTime();
    if (kakubu3) {
        // The page alone on a document of its own, under the job's error trap.
        PrinterBackend& backend = calls ? static_cast<PrinterBackend&>(recorded) : pdf;
        Surface* s = backend.beginDocument(out, false);
        if (!s) return 3;
        dialog.job().InsatuHizuke = date;
        InsatuEnv env{*p, settei, dialog.job(), t, *s, msg};
        if (steps) std::printf("page KakubuKento3Insatu\n");
        runPage(dialog.pages(), "KakubuKento3Insatu", env);
        if (!backend.endDocument()) return 3;
    } else {
        dialog.print();
    }
    std::fflush(stdout);
    const QFileInfo written(QString::fromStdString(out));
    if (!written.exists() || (existed && written.lastModified() == before)) {
        std::fprintf(stderr, "kzmtool: report: no PDF written (nothing printed, or the file could not be written)\n");
        return 3;
    }
    return dialog.job().InsatuErrorFlag ? 3 : 0;
}

}  // namespace kzmtool

#else

namespace kzmtool {
int report(int, char**) { return -2; }
}  // namespace kzmtool

#endif
