// The building-code method weighs the layers with the breakdown's supported-weight areas of the plan
// as it is: what a recalculation takes is what the breakdown page then shows, and what the print,
// which rebuilds the page before it computes, takes as well. The page shown once and the plan
// changed since (a floor added, an area moved by less than the page keeps, a correction made on the
// page) used to leave the old page's areas in the weights beside the new floor area.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calc/hituyo_tairyoku.h"
#include "calc/saikeisan.h"
#include "calc/survey_env.h"
#include "calc_plan_fixture.h"
#include "survey/utiwake.h"

using namespace kenmora;
using kenmora::testing::Plan;

namespace {

// The sixteen cells of the layer table as the calculation took them, the cells it never fills
// left out.
std::string takenText(const Project& p) {
    std::string t;
    for (int L = 0; L <= 3; ++L)
        for (int c = 0; c <= 3; ++c) {
            if ((L == 0 && c > 0) || (L == 3 && c != 1 && c != 3)) continue;
            t += p.Label3.text(198 + 4 * L + c) + " ";
        }
    return t;
}

// The same cells as the breakdown page shows them ("0.00" for a blank cell).
std::string showing(const Project& p) {
    std::string t;
    for (int L = 0; L <= 3; ++L)
        for (int c = 0; c <= 3; ++c) {
            if ((L == 0 && c > 0) || (L == 3 && c != 1 && c != 3)) continue;
            const std::string& z = p.SijiJuryoMensekiHyo[std::size_t(L)][std::size_t(c)];
            t += (z.empty() ? "0.00" : z) + " ";
        }
    return t;
}

struct PickCase {
    const char* what;
    int storeys;
    std::function<void(Plan&)> plan;
    std::function<void(Plan&, SurveyEnv&)> after;  // after the page was shown
};

}  // namespace

TEST(SijiJuryo, TheLoadTableTakesWhatTheBreakdownShowsForThePlanAsItIs) {
    auto house = [](Plan& pl) {
        pl.rect(1, 0, 0, 10000, 8000);
        pl.rect(1, 10000, 0, 11000, 2000, "ポーチ");
        pl.rect(1, 0, 8000, 10000, 9000, "OH");
        pl.attic(1, 0, 0, 2000, 2000, "1.4");
        pl.rect(2, 0, 0, 6000, 8000);
        pl.rect(2, 6000, 0, 8000, 2000, "吹抜");
        pl.rect(2, 6000, 2000, 8000, 4000, "", 2);  // not considered
        pl.rect(2, 6000, 4000, 9000, 5000, "Bal");
        pl.attic(2, 0, 0, 3000, 2000, "2.1");
        pl.rect(3, 0, 0, 3000, 4000);
        pl.rect(3, 3000, 0, 4000, 1000, "Bal");
    };
    auto nothing = [](Plan&, SurveyEnv&) {};
    auto room = [](Plan& pl, SurveyEnv&) { pl.rect(1, -3640, 0, 0, 5460); };  // 19.87 m² more
    auto little = [](Plan& pl, SurveyEnv&) { pl.rect(2, 0, 8000, 100, 8200); };  // 0.02 m² more
    auto correction = [](Plan&, SurveyEnv& env) {
        VScroll2Change(env, 20, -2);  // storey 1's area 0.02 m² more
        VScroll2Change(env, 24, 3);   // storey 2's attic 0.03 m² less
    };
    const PickCase pickCases[] = {
        {"one storey, as shown", 1, house, nothing},
        {"two storeys, as shown", 2, house, nothing},
        {"three storeys, as shown", 3, house, nothing},
        {"two storeys, a room added on storey 1", 2, house, room},
        {"three storeys, a room added on storey 1", 3, house, room},
        {"three storeys, storey 2 grown by 0.02 m²", 3, house, little},
        {"two storeys, corrected on the page", 2, house, correction},
        {"three storeys, corrected on the page, then a room added", 3, house,
         [&](Plan& pl, SurveyEnv& env) {
             correction(pl, env);
             room(pl, env);
         }},
        {"three storeys, corrected on the page, then storey 2 grown by 0.02 m²", 3, house,
         [&](Plan& pl, SurveyEnv& env) {
             correction(pl, env);
             little(pl, env);
         }},
    };
    for (const PickCase& f : pickCases) {
        SCOPED_TRACE(f.what);
        Plan pl(f.storeys);
        pl.p.HituyoTairyokuHohoNO = hituyo::Sekourei;
        pl.p.NyuryokuKanoChk = true;
        f.plan(pl);
        ScriptedMessages msg;
        SurveyEnv env{pl.p, pl.settei, msg, {}};
        KeisanHooksSettei(env.hooks);
        // The page shown, then the change.
        env.hituyoTairyokuKeisan();
        YukaMensekiUtiwakeHyoji(env);
        f.after(pl, env);
        // A recalculation, then the print's rebuild of the page and its recalculation.
        env.hituyoTairyokuKeisan();
        const std::string taken = takenText(pl.p);
        const std::array<double, 4> qr = pl.p.HituyoTairyoku;
        YukaMensekiUtiwakeHyoji(env);
        EXPECT_EQ(taken, showing(pl.p));
        env.hituyoTairyokuKeisan();
        EXPECT_EQ(takenText(pl.p), taken);
        EXPECT_EQ(pl.p.HituyoTairyoku, qr);
    }
}
