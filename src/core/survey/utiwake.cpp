/*
 * Keeps the floor-area breakdown of the diagnosis: the items of each storey, the end-quarter
 * areas, and the adjusters and check boxes that correct them. A rebuild computes defaults,
 * compares them with the stored values and moves the adjusters; an adjuster's change then rewrites
 * its value as default minus position and sets the check box by whether anything still differs.
 * These routines call one another in a loop, which ends because setChosei and the Check setters do
 * nothing when the value is already there. User actions mark the project as changed, while
 * rebuilds pass through the same code without doing so.
 */
#include "survey/utiwake.h"

#include <cmath>

#include "base/hasu.h"
#include "base/messages.h"
#include "base/vb.h"
#include "model/project.h"
#include "survey/nyuryoku_hani.h"
#include "calc/yonbunkatu_jusoku.h"
#include "calc/survey_env.h"

namespace kenmora {

using K = UtiwakeKomoku;

namespace {

// KaisuNO counts from 0, so 0 means one storey. The result is also the highest storey index in the
// area arrays, which start at 1.
int kaisu(const Project& p) { return p.KaisuNO + 1; }

// Goes through the two-decimal text and back, so that later comparisons work on the number a cell
// shows.
double shown2(double x) { return vb::Val(vb::Format(x, "0.00")); }

// Adjusters 40..51: storey 1 上, 下, 左, 右 (sides 3, 2, 0, 1), then storeys 2 and 3.
const int kTanbuSide[4] = {3, 2, 0, 1};

bool koryoNasiAri(const Project& p) { return p.KoryoNasiTikanRitu[2] != 0 || p.KoryoNasiTikanRitu[3] != 0; }

}  // namespace

// Writes out the formula with its result. With A = 10, B = 1 and C = 4 the text ends in "10.0000 *
// (1-1/4) = 7.5000". Because the coefficient of the storey below is read, k must be at least 1.
std::string tikanText(const Project& p, std::string_view prefix, int k) {
    const double A = p.KoryoNasiTikanRitu[k];
    const double B = p.HituyoTairyokuKeisu[k];
    const double C = p.HituyoTairyokuKeisu[k - 1];
    // A zero C makes the result infinite or not a number; the finite test below then prints 0.0000
    // in its place.
    const double r = A * (1 - B / C);
    return std::string(prefix) + vb::Format(A, "0.0000") + " * (1-" + vb::CStr(B) + "/" + vb::CStr(C) + ") = " +
           (std::isfinite(r) ? vb::Format(r, "0.0000") : std::string("0.0000"));
}

namespace {

// The diagnosis floor area of a storey from the stored items.
void sindanSaikeisan(Project& p, int s) { p.UtiwakeSindanMenseki[s] = sindanMenseki(p, s, false); }

}  // namespace

std::vector<std::string> utiwakeSanteiHoho(const Project& p) {
    if (p.HituyoTairyokuHohoNO == hituyo::Sekourei) return {};
    const std::string G = "診断床面積 ＝ 必要耐力用床面積－小屋裏物置面積－Ｂａｌ－ＯＨ－ポーチ－吹抜";
    // The single general formula serves when no replacement applies, when neither replacement area
    // is set, or when there is just one storey. Only past this test do the storeys need formulas
    // of their own.
    if (!tikanKisokuAri(p) || !koryoNasiAri(p) || kaisu(p) == 1) return {G};
    if (kaisu(p) == 2)
        return {"２階診断床面積 ＝ 必要耐力用床面積－考慮無床面積－小屋裏物置面積－吹抜",
                "１階診断床面積 ＝ 必要耐力用床面積＋考慮無置換面積－小屋裏物置面積－Ｂａｌ－ＯＨ－ポーチ",
                tikanText(p, "考慮無置換面積： ", 2)};
    return {"３階診断床面積 ＝ 必要耐力用床面積－考慮無床面積－小屋裏物置面積－吹抜",
            "２階診断床面積 ＝ 必要耐力用床面積＋考慮無置換面積－考慮無床面積－小屋裏物置面積－Ｂａｌ－ＯＨ－吹抜",
            "１階診断床面積 ＝ 必要耐力用床面積＋考慮無置換面積－小屋裏物置面積－Ｂａｌ－ＯＨ－ポーチ",
            tikanText(p, "１階考慮無置換面積： ", 2), tikanText(p, "２階考慮無置換面積： ", 3)};
}

namespace {

// The table's cells are the captions Label3(240..255) (row by row, four columns each); the print
// command's confirmation reads the ground-floor cell Label3(240) from there.
void sijiJuryoLabel(Project& p) {
    // Row L and column c land on index 240 + 4 * L + c, so row 2, column 3 is Label3(251) and the
    // last cell is 255.
    for (int L = 0; L < 4; ++L)
        for (int c = 0; c < 4; ++c) p.Label3.setText(240 + 4 * L + c, p.SijiJuryoMensekiHyo[L][c]);
}

}  // namespace

void SijiJuryoMensekiHyoji(Project& p) {
    // The table is computed from the current items and the stored diagnosis areas, so
    // sindanSaikeisan must have run for a changed storey first. The captions are copied last, from
    // the finished table.
    SijiJuryoMensekiKeisan(
        p, [&](K k, int s) { return utiwakeKomoku(p, k, s); }, [&](int s) { return p.UtiwakeSindanMenseki[s]; },
        p.SijiJuryoMensekiHyo);
    sijiJuryoLabel(p);
}

namespace {

void setChosei(SurveyEnv& env, int i, int pos) {
    // An adjuster already at this position runs no change handling, so its item is not recomputed.
    // Callers that need a certain item value must write it themselves before this call.
    if (env.p.survey.VScroll2[i] == pos) return;
    VScroll2Change(env, i, pos, false);
}

// The adjusters in the order of the correction test, cut after the storeys the building has.
bool utiwakeSubeteDefault(const Project& p) {
    struct Step {
        K k;
        int s;
    };
    static const Step order[] = {
        {K::Hituyo, 1}, {K::Koya, 1}, {K::Poti, 1},                                           // one storey ends here
        {K::Bal, 1},    {K::OH, 1},   {K::KoryoNasiTikan, 1}, {K::Hituyo, 2}, {K::Koya, 2},
        {K::Fukinuke, 2}, {K::KoryoNasi, 2},                                                  // two storeys end here
        {K::Bal, 2},    {K::OH, 2},   {K::KoryoNasiTikan, 2}, {K::Hituyo, 3}, {K::Koya, 3},
        {K::Fukinuke, 3}, {K::KoryoNasi, 3},
    };
    const int n = kaisu(p);
    // The counts 3, 10 and 17 are the lengths of the list up to the cuts marked in it. A step
    // added or moved there needs these numbers changed with it.
    const int count = n == 1 ? 3 : (n == 2 ? 10 : 17);
    for (int j = 0; j < count; ++j) {
        const Step& st = order[j];
        // utiwakeKomoku returns a reference that can be written to and so wants a mutable project;
        // here the item is only read.
        const double a = utiwakeKomoku(const_cast<Project&>(p), st.k, st.s);
        // One adjuster step is 0.01, so a limit of 0.001 lets rounding noise pass but catches a
        // single step.
        if (!(std::fabs(a - utiwakeDefault(p, st.k, st.s)) < 0.001)) return false;
    }
    return true;
}

bool tanbuSubeteDefault(const Project& p) {
    for (int s = 1; s <= kaisu(p) && s <= 3; ++s)
        for (int q : kTanbuSide) {
            // Both values are rounded as shown, so 2.001 and 2.004 count as equal because both
            // cells read 2.00.
            const double v = shown2(p.TanbuYukaMensekiHosei[q][s]);
            const double d = shown2(p.TanbuYukaMensekiDf[q][s]);
            if (!hasu::lt(std::fabs(v - d), 0.01)) return false;  // 2.01 − 2.00 is 0.0099999999999998
        }
    return true;
}

void utiwakeChoseiHenko(SurveyEnv& env, int i, int pos) {
    Project& p = env.p;
    K k = K::Hituyo;
    int s = 0;
    // Looks up the item and storey that own adjuster i. A number that belongs to no cell leaves s
    // at 0, and the change ends there.
    for (K kk : kUtiwakeKomoku)
        for (int st = 1; st <= 3; ++st)
            if (utiwakeChoseiNo(kk, st) == i) {
                k = kk;
                s = st;
            }
    if (s == 0) return;
    // Guard: only the first test that holds applies.
    if (p.YukaMenseki[1] == 0) {
        if (i == 20 || i == 23 || i == 26 || i == 28 || i == 30) return;
    } else if (p.YukaMenseki[2] == 0) {
        if (i == 21 || i == 24 || i == 27 || i == 29 || i == 31 || i == 33) return;
    } else if (p.YukaMenseki[3] == 0) {
        if (i == 22 || i == 25 || i == 32 || i == 34) return;
    }
    // The item is computed from the default and not from its last value, so repeated moves do not
    // add up. With a default of 45.50, position 25 gives 45.25 and position -10 gives 45.60. An
    // item without a positive base area is left alone.
    if (utiwakeKeisanMoto(p, k, s) > 0) utiwakeKomoku(p, k, s) = utiwakeDefault(p, k, s) - double(pos) / 100;
    // Must come before the supported-weight table below, which reads this storey's diagnosis area.
    sindanSaikeisan(p, s);
    if (utiwakeSubeteDefault(p)) {
        // If the box was on, this runs its handler, which resets the adjusters and rebuilds the
        // breakdown. If it was off already, nothing more happens.
        Check1Set(env, 5, 0);
        p.UtiwakeMensekiChk = false;
    } else {
        Check1Set(env, 5, 1);
        // The flag is written here as well, because Check1Set skips its handler when the box
        // already has the value or while SyokikaChu is set.
        p.UtiwakeMensekiChk = true;
        SijiJuryoMensekiHyoji(p);
    }
}

void tanbuChoseiHenko(SurveyEnv& env, int i, int pos) {
    Project& p = env.p;
    // Each storey has four adjusters. Example: 46 gives storey 6 / 4 + 1 = 2 and place 6 % 4 = 2,
    // which kTanbuSide maps to side 0.
    const int s = (i - 40) / 4 + 1;
    const int q = kTanbuSide[(i - 40) % 4];
    // A default of 0 means there is no area to correct, so the stored value stays as it is
    // whatever the position.
    if (p.TanbuYukaMensekiDf[q][s] > 0) p.TanbuYukaMensekiHosei[q][s] = p.TanbuYukaMensekiDf[q][s] - double(pos) / 100;
    const bool def = tanbuSubeteDefault(p);
    Check1Set(env, 2, def ? 0 : 1);
    p.Utiwake4bunkatuChk = !def;
}

}  // namespace

void VScroll2Change(SurveyEnv& env, int i, int pos, bool byUser) {
    Project& p = env.p;
    // The position is stored first, whatever the index; numbers outside both adjuster ranges end
    // with that.
    p.survey.VScroll2[i] = int16_t(pos);
    if (i >= 20 && i <= 36) {
        // A correction typed by the user is an edit of the project; rebuilds are not.
        if (byUser) {
            p.HenkoAri = true;
            ++p.UtiwakeSosaKaisu;
        }
        utiwakeChoseiHenko(env, i, pos);
    } else if (i >= 40 && i <= 51) {
        if (byUser) {
            p.HenkoAri = true;
            ++p.UtiwakeSosaKaisu;
        }
        tanbuChoseiHenko(env, i, pos);
    }
}

void YukaMensekiUtiwakeHyoji(SurveyEnv& env) {
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    const int n = kaisu(p);
    // Defaults of the diagnosis floor area.
    p.SindanMensekiDf[1] = sindanMenseki(p, 1, true);
    if (n >= 2) p.SindanMensekiDf[2] = sindanMenseki(p, 2, true);
    if (n == 3) p.SindanMensekiDf[3] = sindanMenseki(p, 3, true);

    // The conditional rows and the supported-weight table.
    const bool nasiAri = koryoNasiAri(p);
    if (!nasiAri || (p.HituyoTairyokuHohoNO == hituyo::Sekourei)) {
        s.enabled.Check7 = false;
        // Check7Set calls this function again. The inner run finds the box at 0 and does not come
        // back here, then the outer run goes on.
        if (s.Check7 == 1) Check7Set(env, 0);
    } else {
        s.enabled.Check7 = true;
    }
    if (p.HituyoTairyokuHohoNO == hituyo::Sekourei) {
        for (auto& row : p.SijiJuryoMensekiHyo) row.fill("");
        auto pre = [&](int row, int col, double x) {
            // Only positive areas are written, so the other cells keep the blank they were just
            // given.
            if (x > 0) p.SijiJuryoMensekiHyo[row][col] = vb::Format(x, "0.00");
        };
        pre(1, 2, p.KajuMenseki[7][1]);
        pre(1, 3, p.KajuMenseki[8][1]);
        pre(2, 2, p.KajuMenseki[7][2]);
        pre(2, 3, p.KajuMenseki[8][2]);
        pre(3, 3, p.KajuMenseki[8][3]);
        // The captions are copied here already, because the exit for an empty building below
        // returns before the final update of the table.
        sijiJuryoLabel(p);
    }

    // Empty building.
    if (p.YukaMenseki[1] == 0) {
        // Switching the box off clears the breakdown flag; the reset behind it returns at once
        // when the first storey has no area, so no recalculation starts from here.
        Check1Set(env, 5, 0);
        s.enabled.Check1[5] = false;
        for (int i = 20; i <= 34; ++i) setChosei(env, i, 0);
        return;
    }
    s.enabled.Check1[5] = true;

    // Items storey by storey.
    for (int st = 1; st <= n; ++st) {
        // The first upper storey without area ends the walk, so it and the storeys above it keep
        // their stored items.
        if (st >= 2 && !(p.YukaMenseki[st] > 0)) break;
        for (K k : kUtiwakeKomoku) {
            if (!utiwakeCellAri(k, st)) continue;
            const double x = utiwakeKeisanMoto(p, k, st);
            const int adj = utiwakeChoseiNo(k, st);
            double& item = utiwakeKomoku(p, k, st);
            if (x > 0) {
                const double d = utiwakeDefault(p, k, st);
                // A difference below 0.039 is kept as a correction; a larger one makes the item
                // follow the default again. With a default of 45.50, a stored 45.47 gives position
                // 3 and stays, while a stored 45.40 becomes 45.50 at position 0.
                if (std::fabs(d - item) >= 0.039) {
                    // Written before the adjuster moves, since setChosei does nothing when the
                    // position is 0 already and the item would keep its old value.
                    item = d;
                    setChosei(env, adj, 0);
                } else {
                    setChosei(env, adj, hasu::CInt(100 * (d - item)).value_or(0));
                }
            } else {
                item = 0;
            }
        }
        // Needed even after the adjusters have moved: items set without a change of position did
        // not update the storey's area.
        sindanSaikeisan(p, st);
    }
    // The supported-weight areas follow.
    SijiJuryoMensekiHyoji(p);
}

void UtiwakeMensekiKaijo(SurveyEnv& env) {
    Project& p = env.p;
    if (p.YukaMenseki[1] == 0) return;
    // The adjusters go to 0 first, so that the rebuild after the recalculation starts from
    // uncorrected items. The caller has already cleared UtiwakeMensekiChk, so the recalculation
    // works with the breakdown switched off.
    for (int i = 20; i <= 36; ++i) setChosei(env, i, 0);
    env.hituyoTairyokuKeisan();
    YukaMensekiUtiwakeHyoji(env);
    // While the adjusters are reset one at a time, items that still differ can switch the box on
    // again, so it is set off once more at the end.
    Check1Set(env, 5, 0);
}

// ---- end-quarter areas ----

void Tanbu4bunkatuMensekiHyoji(SurveyEnv& env) {
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    // The adjusters return to the middle without their change handling.
    for (int i = 40; i <= 51; ++i) s.VScroll2[i] = 0;
    // The adjusters are at 0 by now, so if the box was on, its handler only puts the stored
    // corrections back to the defaults.
    auto notInUse = [&] {
        Check1Set(env, 2, 0);
        p.Utiwake4bunkatuChk = false;
    };
    if (!(p.SindanHohoNO == sindan::Ippan && p.HituyoTairyokuHohoNO != hituyo::Hensin)) return notInUse();
    if (p.HituyoTairyokuHohoNO == hituyo::Yonbunkatu) env.hyoten4bunkatuKeisan();
    bool any = false;
    // Only the first storey's quarter areas decide whether there is anything to show.
    for (int q = 0; q < 4; ++q) any = any || p.TanbuMenseki[q][1] > 0;
    if (!any) return notInUse();

    // Brings the box in line with the flag, which decides further down whether the corrections or
    // the defaults are shown.
    Check1Set(env, 2, p.Utiwake4bunkatuChk ? 1 : 0);
    const int n = kaisu(p);
    for (int st = 1; st <= n; ++st)
        for (int q = 0; q < 4; ++q)
            p.TanbuYukaMensekiDf[q][st] = yonbunTanbuSokuMenseki(p, q, st);
    // This second pass takes the quarter area from the pass above and returns it with the
    // addition, so the order matters. It covers storeys 1 and 2 only.
    for (int q = 0; q < 4; ++q)
        p.TanbuYukaMensekiDf[q][1] = yonbunTanbuKoyaKasan(p, q, 1, p.TanbuYukaMensekiDf[q][1]);
    if (n >= 2)
        for (int q = 0; q < 4; ++q)
            p.TanbuYukaMensekiDf[q][2] = yonbunTanbuKoyaKasan(p, q, 2, p.TanbuYukaMensekiDf[q][2]);
    // A default larger than the cells show (a plan no house has) is 0, which the adjuster does
    // not move, told.
    std::vector<std::string> koe;
    for (int st = 1; st <= n; ++st)
        for (int q : kTanbuSide) {
            double& d = p.TanbuYukaMensekiDf[q][st];
            if (!(shown2(d) > kYukaMensekiSaidai)) continue;
            koe.push_back(kuuhakuGyo(tanbuMensekiHani(q, st), vb::Format(d, "0.00")));
            d = 0;
        }
    if (!koe.empty()) env.msg.warn(kuuhakuMessage("平面から算定した充足率用1/4床面積", koe, "0"), "注意");
    for (int st = 1; st <= n; ++st) {
        for (int q : kTanbuSide) {
            // With the switch on the stored correction is kept, otherwise the new default replaces
            // it. Either way the value is rounded to two decimals before it is compared with the
            // default.
            const double shownValue = p.Utiwake4bunkatuChk ? p.TanbuYukaMensekiHosei[q][st] : p.TanbuYukaMensekiDf[q][st];
            p.TanbuYukaMensekiHosei[q][st] = shown2(shownValue);
        }
        for (int j = 0; j < 4; ++j) {
            const int q = kTanbuSide[j];
            const int adj = 40 + 4 * (st - 1) + j;
            const double d = p.TanbuYukaMensekiDf[q][st];
            double& h = p.TanbuYukaMensekiHosei[q][st];
            // The same limit as for the storey items, here between an unrounded default and a
            // rounded value. A default of 12.346 shown as 12.35 differs by 0.004, which gives
            // position 0 and keeps 12.35.
            if (std::fabs(d - h) >= 0.039) {
                h = d;
                setChosei(env, adj, 0);
            } else {
                setChosei(env, adj, hasu::CInt(100 * (d - h)).value_or(0));
            }
        }
    }
}

void TanbuMensekiDfHyoji(SurveyEnv& env) {
    Project& p = env.p;
    // Adjusters already at 0 run no change handling, so the loop after this one writes all
    // defaults itself, rounded as the cells show them.
    for (int i = 40; i <= 51; ++i) setChosei(env, i, 0);
    for (int st = 1; st <= kaisu(p); ++st)
        for (int q : kTanbuSide) p.TanbuYukaMensekiHosei[q][st] = shown2(p.TanbuYukaMensekiDf[q][st]);
}

// ---- Check1 and Check7 ----

namespace {

void check1Handler(SurveyEnv& env, int i) {
    Project& p = env.p;
    // Check1Set has stored the new state before calling, so this is the value after the change.
    const bool on = p.survey.Check1[i] == 1;
    switch (i) {
        case 0:
            p.TanKabeSanteiChk = on;
            // A read sets the box with the controls not live: the rule is the file's, told nothing.
            if (!p.NyuryokuKanoChk) break;
            p.HenkoAri = true;
            if (on)
                env.msg.warn("壁長さが600mm以上900mm未満でも、\r\n耐力に算定します。\r\n\r\n"
                             "次の場合、「耐力に加算しない」が基本です。\r\n\r\n筋かい壁の長さ：900mm未満\r\n"
                             "連続していない面材壁の長さ：600mm未満\r\n\r\n",
                             "耐力壁の算定");
            else if (p.RenKabeSanteiChk)
                env.msg.warn("連続している壁の場合、長さが900mm未満でも、\r\n耐力に算定します。\r\n"
                             "この場合、面材壁が、原則です。\r\n\r\n変更する場合は、「環境設定」「耐震診断計算」\r\n"
                             "「900mm未満の連続壁」を操作します。\r\n",
                             "連続壁の算定");
            else
                env.msg.warn("連続している壁でも、長さが900mm未満の場合、\r\n耐力に算定しません。\r\n\r\n"
                             "変更する場合は、「環境設定」「耐震診断計算」\r\n「900mm未満の連続壁」を操作します。\r\n",
                             "連続壁の算定");
            break;
        case 2:
            p.Utiwake4bunkatuChk = on;
            // Switching on keeps the areas as they are; only switching off puts the defaults back.
            if (!on) TanbuMensekiDfHyoji(env);
            break;
        case 5:
            if (on) {
                p.UtiwakeMensekiChk = true;
            } else {
                // The switch goes off before the reset's recalculation, which then computes the
                // plan's areas: turned off after it, the outline page kept the breakdown's rows (an
                // item of an older plan, even a storey the building no longer has) until the next
                // recalculation. The scores follow the required strength so computed.
                p.UtiwakeMensekiChk = false;
                UtiwakeMensekiKaijo(env);
                if (p.YukaMenseki[1] != 0) env.hoyuTairyokuKeisan();
            }
            break;
        default: break;
    }
}

}  // namespace

void Check1Set(SurveyEnv& env, int i, CheckValue v) {
    Project& p = env.p;
    // This test ends the loop between box and adjusters. The value is stored before the handler
    // runs, so a nested call with the same value returns here. While SyokikaChu is set the value
    // is stored but the handler is skipped.
    if (p.survey.Check1[i] == v) return;
    p.survey.Check1[i] = v;
    if (p.SyokikaChu) return;
    check1Handler(env, i);
}

void Check1Click(SurveyEnv& env, int i) {
    Project& p = env.p;
    // During SyokikaChu a click is dropped completely: no toggle, no changed flag, no count.
    if (p.SyokikaChu) return;
    // A switch of the breakdown chosen by the user is an edit of the project.
    if (i == 2 || i == 5) {
        p.HenkoAri = true;
        ++p.UtiwakeSosaKaisu;
    }
    // Any value other than 1 turns into 1, so the box toggles between 0 and 1 only.
    Check1Set(env, i, p.survey.Check1[i] == 1 ? 0 : 1);
}

void Check7Set(SurveyEnv& env, CheckValue v) {
    Project& p = env.p;
    if (p.survey.Check7 == v) return;
    p.survey.Check7 = v;
    // The switch is set before the recalculation, and the breakdown is rebuilt after it, so both
    // work with the new choice. Unlike Check1Set, this does not test SyokikaChu.
    p.KoryoNasiKeisanChk = v == 1;
    env.hituyoTairyokuKeisan();
    YukaMensekiUtiwakeHyoji(env);
}

void Check7Click(SurveyEnv& env) {
    env.p.HenkoAri = true;
    ++env.p.UtiwakeSosaKaisu;
    // The edit is marked here and not in Check7Set, because a rebuild also calls that setter to
    // switch the box off and must not count as a change by the user.
    Check7Set(env, env.p.survey.Check7 == 1 ? 0 : 1);
}

}  // namespace kenmora
