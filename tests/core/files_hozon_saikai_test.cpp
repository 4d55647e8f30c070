// A project keeps its numbers through a save and an open: every data file of the tests, of every
// kind the program opens (".kzm", ".kzw", ".kzs", ".pxb"), opened as the window opens it and
// recalculated by 評点再計算, saved as the window saves it, opened again and recalculated. The
// outline page's result captions, what the results window shows for each storey and the report's
// score pages must be the same before the save as after the open, and so must the project itself
// wherever a later step reads it. An imported file whose verdict changed once it was saved and
// opened again lived because nothing compared the two.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/resources.h"
#include "board/juhuku_seiri.h"
#include "board/nyuryoku_chk.h"
#include "calc/saikeisan.h"
#include "draw/recording_surface.h"
#include "files/data_file.h"
#include "files/data_file_sosa.h"
#include "files/file_kind.h"
#include "print/insatu_dialog.h"
#include "print/keikaku.h"
#include "print/printer_backend.h"
#include "project_hikaku.h"
#include "results/keisan_kekka.h"
#include "results/kekka.h"
#include "settings/settings_store.h"
#include "survey/hanei.h"
#include "survey/sinki.h"
#include "survey/survey_session.h"

namespace kenmora {
namespace {

namespace fs = std::filesystem;

// Every data file under the tests' data folder that the program opens, by its kind.
std::vector<fs::path> dataFiles() {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(KENMORA_TEST_DATA_DIR))
        if (e.is_regular_file() && dataFileKindOf(e.path().string()) != DataFileKind::None) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::string meiOf(const fs::path& f) { return fs::relative(f, KENMORA_TEST_DATA_DIR).generic_string(); }

// The steps a read and a save run in the window.
FileSteps madoSteps() {
    FileSteps s;
    s.KabeJufukuChk = [](Project& p, const SetteiData& settei, Messages& msg) { KabeJufukuChk(p, settei, msg); };
    s.NyuryokuFutekiChk = [](Project& p, const SetteiData& settei, Messages& msg) { NyuryokuFutekiChk(p, settei, msg); };
    s.KaikoSujikaiChk = KaikoSujikaiChk;
    return s;
}

// What the user is shown of one project's calculation, cell by cell ("Label7(7)" → "1.24").
using Hyoji = std::map<std::string, std::string>;

// The main window with its survey pages, headless: open, 評点再計算, save.
struct Mado {
    fs::path dir;
    std::unique_ptr<Project> owned = std::make_unique<Project>();
    Project& p = *owned;
    SetteiData settei;
    MemorySettingsStore store;
    DefaultAnswers msg;  // every notice taken, every question answered with its default button
    HeadlessSurveyHost host{msg};
    KeisanHooks hooks;
    std::unique_ptr<SurveySession> s;

    explicit Mado(const fs::path& folder) : dir(folder) {
        KeisanHooksSettei(hooks);
        SinkiSyokikaSentaku(p, settei, store, msg, true);
        s = std::make_unique<SurveySession>(p, settei, msg, hooks, host, ProgramFolders{dir, resourceFolder()});
    }
    // File → open (or an import), on a new project.
    bool akeru(const fs::path& path) {
        SinkiSyokikaSentaku(p, settei, store, msg, true);
        const bool read = DataFileAkeru(p, path.string(), false, settei, msg, madoSteps());
        s->projectReplaced();
        return read;
    }
    // The outline page's 評点再計算.
    void saiKeisan() {
        s->table().setValue("SSTab1", 0);
        EXPECT_EQ(s->table().click("Command5(0)"), ControlTable::Result::Done);
    }
    // 上書き保存 / 名前を付けて保存: the checks before a save, the pages applied, the whole
    // recalculation, the writer.
    fs::path hozon(const char* name) {
        SurveyEnv e{p, settei, msg, hooks};
        JokaiDataSakujo(e);
        HozonMaeChk(p, settei, msg, madoSteps());
        HozonHanei(e);
        ZenSaiKeisan(e);
        const fs::path path = dir / name;
        EXPECT_TRUE(DataFileHozon(p, path.string(), settei, msg));
        p.DataFileMei = name;
        p.HenkoAri = false;
        s->pull();
        return path;
    }

    // The outline page's result captions.
    Hyoji gaiyo() const {
        Hyoji h;
        for (int i = 0; i < p.Label7.size(); ++i) h["Label7(" + std::to_string(i) + ")"] = p.Label7.text(i);
        for (int i = 0; i < p.Label8.size(); ++i) h["Label8(" + std::to_string(i) + ")"] = p.Label8.text(i);
        return h;
    }
    // The results window, storey by storey: every label it shows and every row of both wall tables.
    Hyoji kekka() const {
        Hyoji h;
        for (int k = 1; k <= 3; ++k) {
            KeisanKekka w(p, settei);
            w.load(k);
            const std::string kai = std::to_string(k) + "階 ";
            for (const Control& c : w.t.controls())
                if (c.kind == ControlKind::Label && w.t.shown(c.name)) h[kai + c.name] = c.text;
            for (Hoko d : {Hoko::X, Hoko::Y}) {
                const KabeList* L = kabeList(p, d, k);
                for (int r = 1; L && r <= L->Su(); ++r) {
                    const KabeHyoGyo g = kabeHyoGyo(p, settei, (*L)(r), k);
                    h[kai + (d == Hoko::X ? "KabeX(" : "KabeY(") + std::to_string(r) + ")"] =
                        g.iti + "|" + g.mark + "|" + g.kijun + "|" + g.nagasa + "|" + g.tairyoku + "|" + g.nejiri;
                }
            }
        }
        return h;
    }
    // The report's overall evaluation, deterioration factor and score pages, text by text in print
    // order, as the print dialog prints them with only their boxes ticked.
    Hyoji hokoku() {
        FakePrinterBackend printers;
        InsatuDialog d({p, settei, store, msg, printers});
        EXPECT_TRUE(d.load());
        ControlTable& form = d.table();
        for (Control& c : form.controls())
            if (c.kind == ControlKind::Check && c.name != "Check15") c.value = 0;
        for (const char* n : {"Check1(1)", "Check1(11)", "Check1(12)"}) form[n].value = 1;
        RecordingSurface rec;
        InsatuJob job = d.job();
        InsatuEnv e{p, settei, job, form, rec, msg};
        InsatuJikko(InsatuKeikaku(form, p, false), e, reportPages(), {});
        rec.endDocument();
        Hyoji h;
        int page = 0;
        for (const auto& pg : rec.pages()) {
            ++page;
            int n = 0;
            for (const auto& op : pg.ops)
                if (op.kind == RecordingSurface::Kind::Text)
                    h["page " + std::to_string(page) + " text " + std::to_string(++n)] = op.text;
        }
        d.queryUnload();
        return h;
    }
};

// The first cell in which two showings differ, "" when none does.
std::string hyojiSa(const Hyoji& a, const Hyoji& b) {
    for (const auto& [k, v] : a) {
        const auto it = b.find(k);
        const std::string w = it == b.end() ? "(none)" : it->second;
        if (v != w) return k + ": " + v + " | " + w;
    }
    for (const auto& [k, v] : b)
        if (!a.count(k)) return k + ": (none) | " + v;
    return "";
}

// What a save and an open leave otherwise by the program's own rules, each with its reason: a
// value named here (its table, member or row; "#" runs from lo to hi) is not compared where its
// condition holds for the file and the project as saved.
struct Betu {
    std::string name;
    int lo, hi;
    const char* riyu;
    std::function<bool(DataFileKind, const Project&, const Project&, int)> when;
};

bool kyuKeisiki(DataFileKind k, const Project&, const Project&, int) {
    return k == DataFileKind::Pxb || k == DataFileKind::Kzs;
}

const std::vector<Betu>& betu() {
    static const std::vector<Betu> rows = {
        {"DataFileMei", 0, 0, "the saved file has its own name", {}},
        // An older plan is a new project with the plan: what a read shows otherwise of a new one.
        {"Label8(#)", 19, 19, "the reset shows the soft-ground factor 1.0, a read the factor in the form 0.00", kyuKeisiki},
        {"Label8(#)", 53, 53, "the reset shows the soft-ground factor 1.0, a read the factor in the form 0.00", kyuKeisiki},
        {"YukaKajuData[#]", 52, 66, "a read adds up the load panel's values, blank in a new project", kyuKeisiki},
        // Files made outside the program hold what no save of it writes.
        {"Label10(#)", 1, 13,
         "a file holding the factor αw 0 shows it 0.00; the apply step takes it as 0.10 and the save keeps that",
         [](DataFileKind, const Project& a, const Project&, int) { return !a.YuKaikoKabeChk; }},
        {"survey.Text7(#)", 0, 2,
         "a shape surcharge box that is closed: the apply step takes 1 and the save keeps it, the box keeps the "
         "file's text",
         [](DataFileKind, const Project& a, const Project&, int i) { return !a.survey.enabled.Text7[i]; }},
        {"survey.Text2(#)", 20, 29,
         "the general method keeps no special floors: its apply step empties their table, the boxes keep the file's "
         "texts",
         [](DataFileKind, const Project& a, const Project&, int) { return a.SindanHohoNO == 1; }},
        {"Label7(#).fore", 0, 101, "the colour of a result cell that shows nothing",
         [](DataFileKind, const Project& a, const Project& b, int i) {
             return a.Label7.text(i).empty() && b.Label7.text(i).empty();
         }},
        // States of controls that follow the order of events, not the file.
        {"KanamonoHyojiMode", 0, 0, "a file does not keep it, the joint window sets it when it shows results", {}},
        {"survey.enabled.Command5_14", 0, 0, "the load panel's copy button, set again when the panel opens", {}},
    };
    return rows;
}

std::set<std::string> betuNoNamae(DataFileKind k, const Project& a, const Project& b) {
    std::set<std::string> skip;
    for (const Betu& r : betu())
        for (int i = r.lo; i <= r.hi; ++i) {
            if (r.when && !r.when(k, a, b, i)) continue;
            std::string n = r.name;
            if (const auto at = n.find('#'); at != std::string::npos) n.replace(at, 1, std::to_string(i));
            skip.insert(n);
        }
    return skip;
}

// A showing without the cells named in skip.
Hyoji nozoku(Hyoji h, const std::set<std::string>& skip) {
    for (const std::string& n : skip) h.erase(n);
    return h;
}

// The first differences of two projects, each named, one per member, up to a few.
std::string projectSa(const Project& a, const Project& b, std::set<std::string> skip) {
    std::string out;
    for (int k = 0; k < 8; ++k) {
        const auto d = hikaku::saisyoNoSa(a, b, skip);
        if (!d) break;
        out += "\n  " + d->text();
        skip.insert(d->name.substr(0, d->name.find_first_of("([")));
    }
    return out;
}

TEST(HozonSaikai, EveryTestDataFileShowsTheSameNumbersAfterASaveAndAnOpen) {
    const fs::path dir =
        fs::temp_directory_path() / ("kenmora-hozon-saikai-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::map<DataFileKind, int> compared;
    int n = 0;
    for (const fs::path& f : dataFiles()) {
        const std::string mei = meiOf(f);
        SCOPED_TRACE(mei);
        const DataFileKind kind = dataFileKindOf(f.string());
        Mado a(dir);
        if (!a.akeru(f)) continue;  // a file made to be refused has nothing to keep
        a.saiKeisan();
        const Hyoji gaiyo = a.gaiyo(), kekka = a.kekka(), hokoku = a.hokoku();
        const fs::path saved = a.hozon(("saved" + std::to_string(++n) + ".kzm").c_str());

        Mado b(dir);
        ASSERT_TRUE(b.akeru(saved));
        b.saiKeisan();
        const std::set<std::string> skip = betuNoNamae(kind, a.p, b.p);
        EXPECT_EQ(hyojiSa(nozoku(gaiyo, skip), nozoku(b.gaiyo(), skip)), "") << "the outline page's results";
        EXPECT_EQ(hyojiSa(kekka, b.kekka()), "") << "the results window";
        EXPECT_EQ(hyojiSa(hokoku, b.hokoku()), "") << "the report's score pages";
        EXPECT_EQ(projectSa(a.p, b.p, skip), "") << "the project saved and the project opened";
        ++compared[kind];
    }
    fs::remove_all(dir);
    for (DataFileKind k : {DataFileKind::Kzm, DataFileKind::Kzw, DataFileKind::Pxb, DataFileKind::Kzs})
        EXPECT_GT(compared[k], 0) << "no file of kind " << int(k) << " was compared";
}

}  // namespace
}  // namespace kenmora
