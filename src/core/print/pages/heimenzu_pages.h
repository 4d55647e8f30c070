// The report's plan sheets: storey plans (A4 and A3), and the retrofit, joint-specification,
// foundation and deterioration plans. Each page draws its own frame, title, unit note, table and
// legends in page millimetres, then the storey through the printed plan engine, then its overlays
// in plan coordinates.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "print/insatu_env.h"
#include "print/page_table.h"

namespace kenmora {

void registerHeimenzuPages(PageTable& t);

// The storey loop every plan section shares, over the storey boxes Check9(firstBox + s - 1):
// skipped storeys print nothing, a storey without floor area gets no sheet, and a page break
// follows a printed sheet unless no higher storey is chosen.
template <class Sheet>
void planKaiLoop(InsatuEnv& e, int firstBox, Sheet sheet) {
    const Project& p = e.p;
    const int top = std::min(p.KaisuNO + 1, 3);
    for (int s = 1; s <= top; ++s) {
        e.job.InsatuKai = s;
        if (!e.storey(firstBox + s - 1)) continue;
        const bool menseki = p.YukaMenseki[std::size_t(s)] != 0;
        if (menseki) sheet(s);
        bool higher = false;
        for (int t = s + 1; t <= top; ++t) higher = higher || e.storey(firstBox + t - 1);
        if (s == top || !higher) break;
        if (menseki) e.s.newPage();
    }
}

void HeimenzuInsatu(InsatuEnv& e);    // storey plans, A4 portrait
void HeimenzuA3Insatu(InsatuEnv& e);  // storey plans, A3 landscape
void KaisyuHeimenzuInsatu(InsatuEnv& e);
void SetugoHeimenzuInsatu(InsatuEnv& e);
void KisoHeimenzuInsatu(InsatuEnv& e);
void RekkaHeimenzuInsatu(InsatuEnv& e);

// What differs between the A4 and the A3 storey plan: table anchor from the unshifted origin,
// half row height, legend anchor (A3; on A4 the legends stand under the table), centre-mark
// circle radius and cross half-length (plan mm), size of "重", "剛" and "基点", width of the
// reference-corner mark, size of "1/4" before the division by S.
struct HeimenzuYoshi {
    bool a3 = false;
    double tx = 0, h = 0, lx = 0;
    double maruHankei = 0, juji = 0;
    double mojiPt = 0;
    int kitenSen = 0;
    double yonbunPt = 0;
};
HeimenzuYoshi heimenzuYoshi(bool a3);

// The reference corner of storey s for KitenHyojiNo 1..4 (0: the origin, plain coordinates).
std::array<double, 2> kitenKado(const Project& p, int kiten, int s);
// The centre of rigidity the storey plan marks: by stiffness with the precise method, by strength
// with the general method unless the four-division method is chosen (none then).
std::optional<std::array<double, 2>> gosinOf(const Project& p, int s);
// A bearing wall without opening on storey s braced with 9φ rebar or 15×90 (a wall whose
// specification number is outside 1..40 is an error of the page).
bool tekkinSujikai(const Project& p, int s);

// A member of the special plans: its display mode, title parts, legend lines and the wall column
// that switches the legend on (-1: always).
struct TokusyuHeimen {
    int mode = 0;
    std::string mae, ato;
    std::vector<std::string> hanrei;
    int flagColumn = -1;
};
// The legend lines a special plan prints on storey s.
std::vector<std::string> tokusyuHanrei(const Project& p, int mode, int s);

}  // namespace kenmora
