// kzmtool results FILE [--storey N]: reads a data file, recalculates it as the results button does
// and prints, per storey with a floor (or storey N only), what the results window shows: its
// caption, every filled value cell (Label2(0)=39.75 …) and the rows of both wall tables, all
// records (KabeX(1)=position|mark|base strength|length|strength|torsion).
//
// kzmtool sankozu FILE: per storey of the building, the arrangement check's cells with their
// marks, the distances of the centres from the storey's corners and the damper count.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "base/messages.h"
#include "calc/saikeisan.h"
#include "model/project.h"
#include "read.h"
#include "results/kekka.h"
#include "results/keisan_kekka.h"
#include "results/kiten_kyori.h"
#include "results/sankozu.h"
#include "settings/settei.h"
#include "survey/hanei.h"

namespace kzmtool {

namespace {

using namespace kenmora;

bool recalculated(const char* path, Project& p, SetteiData& settei, ToolMessages& msg) {
    if (!readProject(path, p, settei, msg)) return false;
    SurveyEnv env{p, settei, msg, {}};
    KeisanHooksSettei(env.hooks);
    ZenSaiKeisan(env);
    return true;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

int finish(const std::string& out) {
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 2;
}

}  // namespace

int results(const char* path, int only) {
    auto p = std::make_unique<Project>();
    SetteiData settei;
    ToolMessages msg;
    if (!recalculated(path, *p, settei, msg)) return 2;

    std::string out;
    for (int s = 1; s <= 3; ++s) {
        if (only != 0 && s != only) continue;
        if (only == 0 && p->YukaMenseki[std::size_t(s)] == 0) continue;
        KeisanKekka w(*p, settei);
        w.load(s);
        out += "# storey " + std::to_string(s) + "\n";
        out += "caption=" + w.t.form.text + "\n";
        for (const Control& c : w.t.controls()) {
            if (c.kind != ControlKind::Label || c.text.empty() || !w.t.shown(c.name)) continue;
            for (const char* v : {"Label2(", "Label7(", "Label12(", "Label13(", "Label18("})
                if (startsWith(c.name, v)) out += c.name + "=" + c.text + "\n";
        }
        for (Hoko h : {Hoko::X, Hoko::Y}) {
            const KabeList* L = kabeList(*p, h, s);
            for (int k = 1; L && k <= L->Su(); ++k) {
                const KabeHyoGyo g = kabeHyoGyo(*p, settei, (*L)(k), s);
                out += std::string(h == Hoko::X ? "KabeX(" : "KabeY(") + std::to_string(k) + ")=" + g.iti + "|" +
                       g.mark + "|" + g.kijun + "|" + g.nagasa + "|" + g.tairyoku + "|" + g.nejiri + "\n";
            }
        }
    }
    return finish(out);
}

int sankozu(const char* path) {
    auto p = std::make_unique<Project>();
    SetteiData settei;
    ToolMessages msg;
    if (!recalculated(path, *p, settei, msg)) return 2;
    const HaitiKekka k = haitiKakuninJunbi(*p, settei, msg);

    std::string out;
    for (int s = 1; s <= p->KaisuNO + 1 && s <= 3; ++s) {
        out += "# storey " + std::to_string(s) + "\n";
        for (const KekkaCells& cells : {haitiHyoji(*p, k, s), kitenKyoriHyoji(*p, s), seisinKanaguHyoji(*p, s)})
            for (const KekkaCell& c : cells) out += c.name + "=" + c.text + "\n";
    }
    return finish(out);
}

}  // namespace kzmtool
