/*
 * Turns the ticks on a table of building parts into point sums and a reduction factor, and keeps
 * the boxes that depend on each other in step. A change goes through setBox, which stores it and
 * runs rules; rules may set further boxes through setBox, then rewrites the sums and the factor in
 * Label5 and, while NyuryokuKanoChk is set, recalculates. The factor is worked from the sums as
 * their labels hold them, so the sums must be written first. The age switch refills the whole
 * table with that flag down, so that at most one recalculation follows.
 */
#include "survey/rekka.h"

#include <initializer_list>

#include "base/hasu.h"
#include "base/vb.h"
#include "model/project.h"
#include "survey/hanei.h"
#include "calc/survey_env.h"

namespace kenmora {

// The points add up to 24 over all the rows and to 20 without the four conditional ones, worth 1
// each. Option18Click writes both totals as literals, so a change of points has to be made there
// too.
const RekkaGyo kRekkaGyo[13] = {
    {2, 0, 9, 22},  {2, 1, 10, 23}, {2, 2, 11, 24}, {4, 3, 12, 25}, {2, 4, 13, 26},
    {1, 35, 14, 27}, {1, 36, 15, 28}, {1, 37, 16, 29}, {2, 5, 17, 30}, {2, 6, 18, 31},
    {2, 7, 19, 32}, {1, 38, 20, 33}, {2, 8, 21, 34},
};

namespace {

// Rows 6, 7, 8 and 12 count in the 未満 column only when a deterioration of another row is found.
bool isJokenGyo(int r) { return r == 5 || r == 6 || r == 7 || r == 11; }

// The ageing-checklist fields of the report sheet for the existence and the deterioration box of
// each row.
struct RokyudoFields {
    std::initializer_list<int> existence;
    std::pair<int, int> deterioration;  // first..last
};
// Indexed by the same row number as kRekkaGyo, so the two tables must keep one order.
const RokyudoFields kRokyudo[13] = {
    {{140, 141}, {149, 157}}, {{142}, {158, 162}},      {{143}, {163, 167}}, {{144, 145, 146, 147}, {168, 188}},
    {{148}, {189, 193}},      {{194, 195, 196}, {199, 216}}, {{197}, {217, 220}}, {{198}, {221, 222}},
    {{223}, {230, 233}},      {{224, 225}, {234, 241}}, {{226}, {242, 244}}, {{227}, {245, 247}},
    {{228, 229}, {248, 251}},
};

bool miman(const Project& p) { return p.survey.Option18[0]; }

int existenceBox(const Project& p, int r) { return miman(p) ? kRekkaGyo[r].miman : kRekkaGyo[r].ijo; }

// Row of an existence box of the given column, or -1.
int rowOfExistence(int box, bool mimanColumn) {
    for (int r = 0; r < 13; ++r)
        if ((mimanColumn ? kRekkaGyo[r].miman : kRekkaGyo[r].ijo) == box) return r;
    return -1;
}

bool isRekkaBox(int box) { return box >= 22 && box <= 34; }

// Adds the points of the rows whose box holds exactly 1. With none ticked the start text comes
// back unchanged, so an existence sum stays blank while the deterioration sum reads "0".
// mimanColumn has no effect when rekka is true.
std::string sumText(const SurveyInputs& s, bool mimanColumn, std::string start, bool rekka) {
    std::string sum = std::move(start);
    for (int r = 0; r < 13; ++r) {
        const int box = rekka ? kRekkaGyo[r].rekka : (mimanColumn ? kRekkaGyo[r].miman : kRekkaGyo[r].ijo);
        if (s.Check2[box] == 1) sum = vb::CStr(vb::Val(sum) + kRekkaGyo[r].points);
    }
    return sum;
}

void keisuHyoji(Project& p) {
    const std::string& e = miman(p) ? p.Label5.text(59) : p.Label5.text(60);
    const RekkaKeisu k = rekkaKeisu(e, p.Label5.text(61));
    p.Label5.setText(5, k.dK);
    p.Label5.setText(4, k.formula);
    if (p.Label5.text(61).empty()) p.Label5.setText(61, "0");
}

// Rewrites the deterioration sum and the existence sum of the column in force. The label of the
// other column keeps its text, so callers that need it renewed do that themselves.
void gokeiSaikeisan(Project& p) {
    const SurveyInputs& s = p.survey;
    p.Label5.setText(61, sumText(s, false, "0", true));
    if (miman(p))
        p.Label5.setText(59, sumText(s, true, "", false));
    else
        p.Label5.setText(60, sumText(s, false, "", false));
}

void rules(SurveyEnv& env, int i);

// The equality test is what ends the mutual recursion with rules. The value is stored before rules
// runs because the sums are read from the boxes.
void setBox(SurveyEnv& env, int i, CheckValue v) {
    CheckValue& box = env.p.survey.Check2[i];
    if (box == v) return;
    box = v;
    rules(env, i);
}

// Clearing a box here can enter this function again through rules; the inner pass finishes the
// remaining rows and the outer one then finds them at 0. Showing a row does not unlock its
// deterioration box, which waits for the row's existence tick.
void jokenGyoHyoji(SurveyEnv& env) {
    SurveyInputs& s = env.p.survey;
    bool found = false;
    for (int r = 0; r < 13; ++r)
        if (!isJokenGyo(r) && s.Check2[kRekkaGyo[r].rekka] == 1) found = true;
    for (int r = 0; r < 13; ++r) {
        if (!isJokenGyo(r)) continue;
        const int e = kRekkaGyo[r].miman;
        const int d = kRekkaGyo[r].rekka;
        s.Check2Visible[e] = found;
        s.Check2Visible[d] = found;
        if (!found) {
            setBox(env, e, 0);
            setBox(env, d, 0);
            s.enabled.Check2[d] = false;
        }
    }
}

void rules(SurveyEnv& env, int i) {
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    p.HenkoAri = true;
    // Box 50 belongs to no row, so the sums and dK stay as they are and only the flag changes.
    if (i == 50) {
        p.RekkaJogen09Chk = s.Check2[50] == 1;
        if (p.NyuryokuKanoChk) ZenSaiKeisan(env);
        return;
    }
    const int own = rowOfExistence(i, miman(p));
    const bool otherColumn = own < 0 && rowOfExistence(i, !miman(p)) >= 0;
    if (own >= 0) {
        const int d = kRekkaGyo[own].rekka;
        // A part that does not exist cannot be deteriorated, so its deterioration box is cleared
        // and locked. Ticking the part unlocks that box but does not tick it.
        if (s.Check2[i] == 0) {
            setBox(env, d, 0);
            s.enabled.Check2[d] = false;
        } else {
            s.enabled.Check2[d] = true;
        }
    }
    if (isRekkaBox(i) && miman(p)) jokenGyoHyoji(env);
    if (otherColumn) {
        // Only the other column's own hidden sum follows.
        const bool m = !miman(p);
        p.Label5.setText(m ? 59 : 60, sumText(s, m, "", false));
    } else {
        gokeiSaikeisan(p);
    }
    keisuHyoji(p);
    // A change that sets other boxes passes here once for each of them, inner ones first, which is
    // why Option18Click lowers the flag for its bulk changes.
    if (p.NyuryokuKanoChk) ZenSaiKeisan(env);
}

}  // namespace

RekkaKeisu rekkaKeisu(const std::string& existenceSum, const std::string& deteriorationSum) {
    const double e = vb::Val(existenceSum);
    const double d = vb::Val(deteriorationSum);
    double dK = 1.0;
    // Cut to whole hundredths: 5 of 24 points gives 0.7916 and so 0.79. A blank or zero sum leaves
    // 1.00, which also keeps the division away from zero.
    if (e > 0 && d > 0) dK = hasu::Fix((1 - d / e) * 100) / 100;
    RekkaKeisu k;
    k.dK = vb::Format(dK, "0.00");
    k.formula = "1 - ( " + deteriorationSum + " / " + existenceSum;
    // The formula is built before the floor is applied, as it shows the value actually reached: 8
    // of 24 gives "1 - ( 8 / 24 ) = 0.66" while dK becomes "0.70".
    k.formula += dK < 0.70 ? " ) = " + k.dK : " )";
    if (dK < 0.70) k.dK = "0.70";
    return k;
}

// Works from the ticks alone: unlike a click it changes no box, lock or visibility and starts no
// recalculation.
void rekkaKeisuSaikeisan(Project& p) {
    gokeiSaikeisan(p);
    const bool m = !miman(p);
    p.Label5.setText(m ? 59 : 60, sumText(p.survey, m, "", false));
    keisuHyoji(p);
}

void Check2Set(SurveyEnv& env, int i, CheckValue v) { setBox(env, i, v); }

void Check2Click(SurveyEnv& env, int i) { setBox(env, i, env.p.survey.Check2[i] == 1 ? 0 : 1); }

void Option18Click(SurveyEnv& env, int i) {
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    p.Tiku10NO = int16_t(i);
    // The column is switched before any box is set, because rules tells the own column from the
    // other one by Option18[0].
    s.Option18[0] = i == 0;
    s.Option18[1] = i == 1;
    // The boxes are set below without a recalculation each; a read sets the switch with the
    // controls not live, and then nothing is offered either.
    const bool live = p.NyuryokuKanoChk;
    p.NyuryokuKanoChk = false;
    auto& en = s.enabled.Check2;
    if (i == 1) {
        for (int b = 0; b <= 8; ++b) setBox(env, b, 0);
        for (int b = 35; b <= 38; ++b) setBox(env, b, 0);
        for (int b = 9; b <= 21; ++b) setBox(env, b, 1);
        for (int b = 22; b <= 34; ++b) setBox(env, b, 0);
        s.Check2Visible.fill(22, 34, true);
        en.fill(9, 21, true);
        en.fill(0, 8, false);
        for (int b : {27, 28, 29, 33}) en[b] = true;
        s.Check2Visible.fill(35, 38, false);
        // The blank sum of the other column stays, while the own column's figures hold only until
        // the recalculation after the checklist is read.
        p.Label5.setText(59, "");
        p.Label5.setText(60, "24");
        p.Label5.setText(61, "0");
        p.Label5.setText(4, "1 - ( 0 / 24 )");
    } else {
        for (int b = 0; b <= 8; ++b) setBox(env, b, 1);
        for (int b = 9; b <= 38; ++b) setBox(env, b, 0);
        // Hidden directly, because setBox does nothing for a box already at 0 and jokenGyoHyoji
        // would then not run.
        for (int b : {27, 28, 29, 33}) s.Check2Visible[b] = false;
        en.fill(0, 8, true);
        en.fill(9, 21, false);
        p.Label5.setText(59, "20");
        p.Label5.setText(60, "");
        p.Label5.setText(61, "0");
        p.Label5.setText(4, "1 - ( 0 / 20 )");
    }

    // Fill from the ageing checklist of the report sheet.
    auto observed = [&](std::initializer_list<int> fields) {
        for (int f : fields)
            if (p.HokokusyoData.at(std::size_t(f)).equals(1)) return true;
        return false;
    };
    auto observedRange = [&](std::pair<int, int> range) {
        for (int f = range.first; f <= range.second; ++f)
            if (p.HokokusyoData.at(std::size_t(f)).equals(1)) return true;
        return false;
    };
    auto fillRow = [&](int r, bool existence, bool rekka) {
        if (existence) setBox(env, existenceBox(p, r), observed(kRokyudo[r].existence) ? 1 : 0);
        if (rekka) setBox(env, kRekkaGyo[r].rekka, observedRange(kRokyudo[r].deterioration) ? 1 : 0);
    };
    if (i == 1) {
        for (int r = 0; r < 13; ++r) fillRow(r, true, false);
        for (int r = 0; r < 13; ++r) fillRow(r, false, true);
    } else {
        bool found = false;
        // The unconditional rows go first: a conditional row's deterioration set while no other
        // row has one would be cleared again at once by jokenGyoHyoji.
        for (int r = 0; r < 13; ++r) {
            if (isJokenGyo(r)) continue;
            fillRow(r, true, true);
        }
        for (int r = 0; r < 13; ++r)
            if (!isJokenGyo(r) && s.Check2[kRekkaGyo[r].rekka] == 1) found = true;
        if (found)
            for (int r = 0; r < 13; ++r)
                if (isJokenGyo(r)) fillRow(r, true, true);
    }
    // A deterioration found where the checklist does not record the part itself cannot count:
    // the deterioration box follows its existence box on every row, as on a click.
    for (int r = 0; r < 13; ++r) {
        // Hidden rows are already at 0. Visibility is read afresh on each turn, since clearing the
        // last deterioration of an unconditional row hides and clears the conditional rows during
        // this loop.
        if (miman(p) && isJokenGyo(r) && !s.Check2Visible[kRekkaGyo[r].miman]) continue;
        if (s.Check2[existenceBox(p, r)] == 0) {
            setBox(env, kRekkaGyo[r].rekka, 0);
            en[kRekkaGyo[r].rekka] = false;
        }
    }

    p.Label5.setText(5, "1.00");
    gokeiSaikeisan(p);
    keisuHyoji(p);
    p.NyuryokuKanoChk = live;

    if (live && p.KabeBangoSu >= 1 &&
        env.msg.ask("既に、床・耐力壁等が入力されて、\r\n上部構造評点が計算されている時、\r\n変化する場合があります。"
                    "\r\n\r\n「評点再計算」を行いますか？",
                    "情報", MsgAnswer::Yes))
        ZenSaiKeisan(env);
}

}  // namespace kenmora
