// The comparisons of the undo's tests: a project after an undo against the project before its
// step (or, after a move's 前に戻す, the data moved back by the move's vector), whole: the plan
// without the board's marks, and every other value a later step reads, recalculated.
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/messages.h"
#include "calc/hituyo_tairyoku.h"
#include "calc/hoyu_tairyoku.h"
#include "model/plan_services.h"
#include "model/project.h"
#include "model/seiri.h"
#include "project_hikaku.h"
#include "settings/settei.h"

namespace kenmora::testing {

// The floor-area breakdown: its switches, items and adjusters.
inline std::vector<double> utiwake(const Project& p) {
    std::vector<double> u = {double(p.UtiwakeMensekiChk), double(p.survey.Check1[5])};
    for (const PerStorey<double>* a : {&p.UtiwakeHituyoMenseki, &p.UtiwakeKoyaMenseki, &p.UtiwakeSindanMenseki})
        u.insert(u.end(), a->begin(), a->end());
    for (int i = 20; i <= 36; ++i) u.push_back(p.survey.VScroll2[std::size_t(i)]);
    return u;
}

// The plan row by row, without the marks the board writes into it for its drawing and its picks
// (every row's colour code, a floor's or a beam's pick mark). A restore appends the rows it puts
// back and gives a floor the next free number: then the rows are compared as a set of values,
// without the numbers the normalisation gives.
inline std::vector<std::vector<Cell>> plan(const Project& p, bool asSet) {
    // A wall-mounted damper names its wall by the wall's running number: as a set, by the wall.
    std::map<double, std::string> kabe;
    for (int r = 1; r <= p.ZumenDataSu; ++r)
        if (p.ZumenData.toInt(col::ZumenSyubetu, r) == kind::TairyokuKabe) {
            std::string w;
            for (int c : {col::ZumenX1, col::ZumenY1, col::ZumenX2, col::ZumenY2, col::ZumenKai})
                w += p.ZumenData(c, r).text() + " ";
            kabe[p.ZumenData.num(col::KabeBango, r)] = w;
        }
    std::vector<std::vector<Cell>> t;
    for (int r = 1; r <= p.ZumenDataSu; ++r) {
        std::vector<Cell> z;
        for (int c = 0; c < kZumenFields; ++c) z.push_back(p.ZumenData(c, r));
        const int k = z[col::ZumenSyubetu].toInt();
        const bool yuka = k == kind::SikakuYuka || k == kind::SankakuYuka || k == kind::KoyaMonooki || k == kind::Hari;
        z[col::ZumenIro] = Cell();
        if (yuka) z[col::KabeBairitu] = Cell();
        if (asSet && (yuka || k == kind::YukaGousei)) z[col::ZumenNo] = Cell();
        if (asSet && k == kind::TairyokuKabe) z[col::KabeBango] = Cell();
        if (asSet && k == kind::SeisinKabe) z[col::SeisinKabeBango] = Cell::str(kabe[z[col::SeisinKabeBango].num()]);
        // The rows put back pass through the restore's tidy, which writes every end as a Double
        // (a damper's unused far end entered as an Integer 0 among them): one value either way.
        if (asSet)
            for (Cell& x : z)
                if (!x.isNull() && !x.isEmpty() && !x.isString()) x = Cell::dbl(x.num());
        t.push_back(std::move(z));
    }
    if (asSet)
        std::sort(t.begin(), t.end(), [](const std::vector<Cell>& a, const std::vector<Cell>& b) {
            for (std::size_t c = 0; c < a.size(); ++c)
                if (a[c].text() != b[c].text()) return a[c].text() < b[c].text();
            return false;
        });
    return t;
}

// Everything else a later step reads: the counters, the axis tables, the survey values and every
// result of the recalculation the redraw runs. Not compared: what the editor shows (its tool and
// mode, the Display menu) and the changed flag, which an undo leaves set.
inline std::string difference(const Project& a, const Project& b, const SetteiData& settei, bool asSet) {
    if (plan(a, asSet) != plan(b, asSet)) return "the plan's rows";
    Project x = a, y = b;
    for (Project* q : {&x, &y}) {
        HituyoTairyokuKeisan(*q, settei);
        HoyuTairyokuKeisan(*q, settei);
    }
    // Also the report of the last wall-overlap removal, the board's centre-mark flag and the last
    // displacement of the moves (their 前に戻す negates it, so that the other item moves forward again).
    std::set<std::string> skip = {"ZumenData",    "display",       "HenkoAri",  "TorisinSuMae",
                                  "KabeJufukuSu", "KeisanZumiKai", "IdoDeltaX", "IdoDeltaY",
                                  "IdoZenKai"};
    // The lists in table order: a restore puts its rows last.
    if (asSet)
        for (const char* n : {"MensekiList1", "MensekiList2", "MensekiList3", "KabeListX", "KabeListY"}) skip.insert(n);
    const auto sa = hikaku::saisyoNoSa(x, y, skip);
    return sa ? sa->text() : std::string();
}

// The project as a move's 前に戻す leaves it: the data moved back by the last move's vector in
// its scope, and normalised.
inline Project movedBack(const Project& after, const SetteiData& settei) {
    Project q = after;
    q.IdoDeltaX = -q.IdoDeltaX;
    q.IdoDeltaY = -q.IdoDeltaY;
    ZumenDataIdo(q, q.display);
    DefaultAnswers quiet;
    ZumenDataSeiri(q, settei, quiet);
    return q;
}

}  // namespace kenmora::testing
