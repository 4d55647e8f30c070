/*
 * Turns a choice on the survey page into project settings: it keeps option groups exclusive,
 * stores the number the choice stands for, and opens, closes or empties the controls that depend
 * on it. The Click functions do this work unconditionally, while the Choose functions call them
 * only when the option is not yet selected, so handlers can set each other's options without
 * repeating work. Project and survey inputs are shared state that nested handlers read at once, so
 * a handler stores its own selection before it touches dependent controls. Changes that affect
 * results go through one recalculation gate, which does nothing while a read is filling the
 * controls.
 */
#include "survey/sindan_settei.h"

#include <utility>
#include <vector>

#include "base/vb.h"
#include "model/project.h"
#include "model/sentaku_captions.h"
#include "survey/hanei.h"
#include "calc/kabe_siyo.h"
#include "survey/rekka.h"
#include "calc/survey_env.h"

namespace kenmora {

namespace {

// Radio behaviour: the option equal to i becomes true and the rest of the group false. An i
// outside the group leaves the whole group unselected.
template <class A>
void chooseIn(A& opts, std::initializer_list<int> group, int i) {
    for (int k : group) opts[k] = (k == i);
}
template <class A>
void chooseIn(A& opts, const std::vector<int>& group, int i) {
    for (int k : group) opts[k] = (k == i);
}

// The tests run in ascending order and each relies on the ones before it: i = 12 fails the tests
// up to 9 and returns 10..13. An index without its own line ends in the last group, so a new group
// needs its test before that return.
std::vector<int> option8Group(int i) {
    if (i <= 1) return {0, 1};
    if (i <= 3) return {2, 3};
    if (i <= 6) return {4, 5, 6};
    if (i <= 9) return {7, 8, 9};
    if (i <= 13) return {10, 11, 12, 13};
    if (i <= 17) return {14, 15, 16, 17};
    if (i <= 21) return {18, 19, 20, 21};
    if (i == 25 || i == 26) return {25, 26};
    if (i == 27 || i == 28) return {27, 28};
    if (i == 29 || i == 30) return {29, 30};
    if (i >= 40 && i <= 45) return {40, 41, 42, 43, 44, 45};
    return {50, 51};
}

// Option 7 belongs with 0..3 although its number lies apart. It must be caught in the first test,
// or it would fall through to the group {8, 9}.
std::vector<int> option19Group(int i) {
    if (i <= 3 || i == 7) return {0, 1, 2, 3, 7};
    if (i <= 6) return {4, 5, 6};
    if (i <= 9) return {8, 9};
    if (i <= 13) return {10, 11, 12, 13};
    return {14, 15, 16};
}

void clearRow(Project& p, int row) { p.ZumenData.clearRow(row); }

// Clears the rows that pred selects; returns how many.
template <class Pred>
int clearRows(Project& p, Pred pred) {
    int n = 0;
    // Rows count from 1, and the last row is read once before anything is cleared, so clearing
    // cannot shorten the walk.
    for (int r = 1, last = zumenGyoSu(p); r <= last; ++r)
        if (pred(r)) {
            clearRow(p, r);
            ++n;
        }
    return n;
}

int kindOf(const Project& p, int r) { return p.ZumenData.toInt(col::ZumenSyubetu, r); }

// The controls are live (NyuryokuKanoChk): a user acts on them. A read sets them with the switch
// off, and their handlers then only keep the dependent controls, captions and switches in step:
// they neither apply the pages and recalculate, nor ask, tell or delete anything.
bool live(const Project& p) { return p.NyuryokuKanoChk; }

// Nested handlers pass through here as well, so one click may recalculate more than once; the call
// at the end of the outer handler is the one that sees the finished state.
void saiKeisan(SurveyEnv& env) {
    if (live(env.p)) ZenSaiKeisan(env);
}

template <class Pred>
bool anyRow(const Project& p, Pred pred) {
    for (int r = 1, last = zumenGyoSu(p); r <= last; ++r)
        if (pred(r)) return true;
    return false;
}

// Also drops the selection, so the group can be left with nothing chosen. A later Option8Choose on
// one of these options then really fires. The project numbers set by the options are not touched.
void disableOptions8(SurveyInputs& s, int from, int to) {
    for (int k = from; k <= to; ++k) {
        s.Option8[k] = false;
        s.enabled.Option8[k] = false;
    }
}

// "off": emptied, greyed, disabled; "on": enabled.
void text7Cell(SurveyInputs& s, int i, bool on) {
    // The text is cleared directly and not through Text7Change, so neither the sum labels nor the
    // changed mark follow. Switching a box on does not bring back an earlier text.
    s.enabled.Text7[i] = on;
    if (!on) s.Text7[i].clear();
}

// ---- diagnosis method ----

void hohoKirikae(SurveyEnv& env, int hoho) {
    // Switches between the general method (hoho 1, option 2) and the precise one (hoho 2, option
    // 3). SindanHohoNO is stored before anything else is chosen, because the nested option and
    // check handlers read it to decide which controls to open.
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    const bool ippan = hoho == 1;
    p.SindanHohoNO = int16_t(hoho);

    // Goes back to the method that needs no entered wall lengths. The flag is set again by hand
    // below, since Option8Choose does nothing when option 50 is already selected.
    Option8Choose(env, 50);
    p.YuKaikoKabeChk = true;

    if (ippan) {
        s.enabled.Check3[5] = true;
    } else {
        // Untick first, then disable: Check3Set recalculates if the box was ticked, and a disabled
        // box must not keep its tick.
        Check3Set(env, 5, 0);
        s.enabled.Check3[5] = false;
    }
    p.display.m_hyoji_KHC1 = true;
    p.display.m_hyoji_KHC2 = p.display.m_hyoji_KHC3 = p.display.m_hyoji_KHC4 = false;
    p.display.m_hyoji_KHC5 = p.display.m_hyoji_KHC6 = false;

    // A specification table made for the other method is reported; the switch goes on.
    {
        using namespace siyo;
        const CellTable& t = p.KabeSiyoData;
        // The first row that fits decides, and the break keeps the warning to one. A row with both
        // q and k above 0 marks a table of the precise method; q above 0 with k equal to 0 marks
        // one of the general method. The rows are not looked at during a read.
        for (int r = 0; r < kKabeSiyoRows && live(p); ++r) {
            const double q = siyoNum(t, SiyoKijunTairyoku, r);
            const double k = siyoNum(t, SiyoKijunGosei, r);
            if (ippan && q > 0 && k > 0) {
                kabeSiyoFuittiKeikoku(p, env.msg);
                for (int row = 1, last = zumenGyoSu(p); row <= last; ++row) {
                    const int kd = kindOf(p, row);
                    if (kd != kind::TairyokuKabe && kd != kind::SeisinKabe) continue;
                    // The walls already drawn get the same starting values as the wall attribute
                    // panel further down: deterioration 1 and no opening.
                    p.ZumenData(col::KabeRekka, row) = Cell::integer(1);
                    p.ZumenData(col::KabeKaiko, row) = Cell::integer(0);
                    p.ZumenData(col::KabeKaikoSyurui, row) = Cell::integer(0);
                }
                break;
            }
            if (!ippan && q > 0 && k == 0) {
                kabeSiyoFuittiKeikoku(p, env.msg);
                break;
            }
        }
        // Has to come after the test above, which reads SiyoKijunGosei before it is zeroed here.
        // SiyoKijunTairyoku is not in the list and survives, so a later switch to the precise
        // method finds q above 0 with k = 0 and warns.
        if (ippan)
            for (int r = 0; r < kKabeSiyoRows; ++r)
                for (int f : {SiyoTeigenRitu, SiyoGaihekiGosei, SiyoJikugumiGosei, SiyoNaihekiGosei, SiyoKijunGosei,
                              SiyoKabeBairitu, SiyoNchiSujikaiNO})
                    p.KabeSiyoData(f, r) = Cell::integer(0);
    }

    // Damper stiffness boxes exist in the precise method only.
    if (ippan) {
        // Only a ticked damper switch matters here: while it is off, its boxes are closed by
        // Check3Set anyway. Going back to the precise method reopens the stiffness box but does
        // not restore its text.
        if (s.Check3[3] == 1) {
            s.Text3[2].clear();
            s.enabled.Text3[2] = false;
        }
        if (s.Check3[6] == 1) {
            s.Text5[10].clear();
            s.enabled.Text5[10] = false;
        }
    } else {
        if (s.Check3[3] == 1) s.enabled.Text3[2] = true;
        if (s.Check3[6] == 1) s.enabled.Text5[10] = true;
    }

    // Wall attribute panel: no opening, deterioration Ⅰ; the opening classes Ⅱ and Ⅲ are not offered.
    chooseIn(s.Option16, {4, 5, 6, 7}, 4);
    s.Option16[8] = s.Option16[9] = false;
    s.enabled.Option16[8] = s.enabled.Option16[9] = false;
    s.enabled.Option16[4] = s.enabled.Option16[5] = true;
    s.enabled.Option16[6] = s.enabled.Option16[7] = false;
    chooseIn(s.Option16, {10, 11, 12}, 10);

    if (ippan) {
        for (int k = 7; k <= 9; ++k) s.enabled.Option8[k] = true;
        s.enabled.Check3[4] = true;
        // The options must be enabled before one is chosen. Because the precise method drops the
        // selection of 7..9, coming back starts at option 7, which sets YukaSiyoNO to 1.
        Option8Choose(env, 7);
    } else {
        disableOptions8(s, 7, 9);
        Check3Set(env, 4, 0);
        s.enabled.Check3[4] = false;
        // Check3Set clears this flag only when the box was ticked, so it is set here for the case
        // where the box was already off.
        p.Fukinuke4mChk = false;
    }

    // The load sums, labels 152..160 and 187..192, are blanked as well as closed, so no figure of
    // the precise method stays visible. kajuPanelHiraku and Option5Click open them again.
    if (ippan) {
        s.enabled.Option18[0] = s.enabled.Option18[1] = true;
        if (!s.Option18[1]) Option18Click(env, 1);
        for (int k = 152; k <= 160; ++k) {
            p.Label3.setText(k, "");
            s.enabled.Label3[k] = false;
        }
        for (int k = 187; k <= 192; ++k) {
            p.Label3.setText(k, "");
            s.enabled.Label3[k] = false;
        }
        s.Text7[21].clear();
    }

    if (ippan) {
        // Options 4 and 6 exclude each other by method: 4 exists only in the precise one, 6 only
        // in the general one. A selection that is about to disappear moves on, from 4 to 5 or from
        // 6 to 4, so the group is not left on a disabled option.
        s.enabled.Option19[4] = false;
        if (s.Option19[4]) Option19Choose(env, 5);
        s.enabled.Option19[6] = true;
    } else {
        s.enabled.Option19[4] = true;
        if (s.Option19[6]) Option19Choose(env, 4);
        s.enabled.Option19[6] = false;
        p.Label3.setText(76, tatemonoSiyoWord(p.TatemonoSiyoNO));
        // The word for the load panel's class appears only when loads have been entered, judged by
        // cell 6 being above 0. Its emptiness is later tested to mark Command5_3.
        p.Label3.setText(77, vb::Val(p.YukaKajuData[6].text()) > 0 ? tatemonoSiyoWord(p.KajuTatemonoSyurui) : "");
    }

    // Joint classes per storey exist only in the precise method; in the general one the storeys 2
    // and 3 take the class of the first. KaisuNO is the storey count less one: with KaisuNO = 1
    // the options 14..17 open for the second storey and 18..21 stay closed.
    if (ippan) {
        disableOptions8(s, 14, 21);
        p.SetugoSiyoKai[2] = p.SetugoSiyoKai[3] = p.SetugoSiyoKai[1];
    } else if (p.KaisuNO == 0) {
        disableOptions8(s, 14, 21);
    } else {
        for (int k = 14; k <= 17; ++k) s.enabled.Option8[k] = true;
        // Starts the storey at its first class: option 14 sets SetugoSiyoKai[2] to 14 - 13 = 1,
        // and option 18 does the same for the third storey.
        Option8Choose(env, 14);
        if (p.KaisuNO == 2) {
            for (int k = 18; k <= 21; ++k) s.enabled.Option8[k] = true;
            Option8Choose(env, 18);
        } else {
            disableOptions8(s, 18, 21);
        }
    }
    saiKeisan(env);
}

// ---- construction ----

bool kinsiGyo(const Project& p, int koho, int r) {
    // Tells whether a row cannot exist under the construction koho. For 2 these are bearing walls
    // with an opening; for 1 and 3 they are the two hanging-wall kinds and those single columns
    // with a positive value in column 15 or 22.
    const int k = kindOf(p, r);
    if (koho == 2) return k == kind::TairyokuKabe && p.ZumenData.num(col::KabeKaiko, r) > 0;
    if (k == kind::TareKabe || k == kind::TareKosiKabe) return true;
    return k == kind::Tantyu && (p.ZumenData.num(15, r) > 0 || p.ZumenData.num(22, r) > 0);
}

void kohoKirikae(SurveyEnv& env, int koho, bool kaeshi, int kohoMae) {
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    // Asks before anything is stored: KohoNO changes only after the question has been accepted or
    // was not needed. During a read there is no question and the rows stay.
    if (live(p) && anyRow(p, [&](int r) { return kinsiGyo(p, koho, r); })) {
        std::string q;
        if (koho == 1)
            q = "独立柱・垂れ壁等が存在します。\r\n在来軸組構法では使用できませんので、削除します。";
        else if (koho == 2)
            q = "有開口壁が存在します。\r\n伝統的構法では使用できませんので、削除します。";
        else
            q = "独立柱・垂れ壁等が存在します。\r\n枠組壁工法では使用できませんので、削除します。";
        if (!env.msg.ask(q + "\r\n\r\nよろしいですか？", "確認")) {
            if (kaeshi) {
                // Refused twice: the construction the project had stays.
                chooseIn(s.Option8, {4, 5, 6}, 3 + kohoMae);
                // KohoNO has not been written on this path, so only the option has to be put back:
                // kohoMae = 3 selects option 3 + 3 = 6.
                return;
            }
            // A refusal moves to a construction that permits the rows in question: refusing 2
            // leads to option 4, refusing 1 or 3 to option 5. The call below repeats the check for
            // that one, since it forbids other rows; kaeshi limits this to a single step.
            const int modosu = koho == 2 ? 4 : 5;
            chooseIn(s.Option8, {4, 5, 6}, modosu);
            p.HenkoAri = true;
            kohoKirikae(env, modosu - 3, true, kohoMae);
            return;
        }
        clearRows(p, [&](int r) { return kinsiGyo(p, koho, r); });
        env.zumenDataSeiri();
    }
    p.KohoNO = int16_t(koho);
    // Construction 3 has no joint calculation, so option 27 is closed and 28 takes over.
    s.enabled.Option8[27] = koho != 3;
    if (koho == 3) Option8Choose(env, 28);
    saiKeisan(env);
}

// ---- joint calculation ----

void setugoKeisanAri(SurveyEnv& env) {
    Project& p = env.p;
    // Three storeys cannot have the joint calculation. Option8Click has already moved the
    // selection to 27, so choosing 28 fires and runs setugoKeisanNasi.
    if (p.survey.Option5[2]) {
        p.SetugoKeisanUMU = 0;
        Option8Choose(env, 28);
        return;
    }
    p.SetugoKeisanUMU = 1;
}

void setugoKeisanNasi(SurveyEnv& env) {
    Project& p = env.p;
    p.KanamonoHyojiMode = 3;
    p.SetugoKeisanUMU = 0;
    // The fifth display belongs to the joint calculation; if it is the one showing, the first
    // takes its place so that the view is not left empty.
    if (p.display.m_hyoji_KHC5) {
        p.display.m_hyoji_KHC5 = false;
        p.display.m_hyoji_KHC1 = true;
    }
    // On No the rows stay, but the joint calculation is switched off all the same. Initialisation
    // and reads do not ask.
    if (!p.SyokikaChu && live(p) && anyRow(p, [&](int r) { return kindOf(p, r) == kind::DesumiHasira; })) {
        if (env.msg.ask("出隅柱が存在しています。\r\n削除します。\r\n\r\nよろしいですか？", "確認", MsgAnswer::Yes)) {
            clearRows(p, [&](int r) { return kindOf(p, r) == kind::DesumiHasira; });
            env.zumenDataSeiri();
        }
    }
}

// ---- other-strength method ----

void taTairyokuHoho(SurveyEnv& env, bool yuKaiko) {
    // Opens or closes the entered lengths and factors of the other-strength method. Storey st owns
    // the Text4 boxes 2st-2, 2st-1, 2st+8 and 2st+9, so storey 2 has 2, 3, 12 and 13; its check
    // boxes and labels are st and st + 10.
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    p.YuKaikoKabeChk = yuKaiko;
    if (yuKaiko) {
        for (int i : {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15}) {
            s.Text4[i].clear();
            s.enabled.Text4[i] = false;
        }
        for (int i : {1, 2, 3, 11, 12, 13}) {
            p.Label10.setText(i, "");
            s.Check8[i] = 0;
            s.enabled.Check8[i] = false;
        }
        return;
    }
    // KaisuNO + 1 is the number of storeys. Only boxes of existing storeys are opened; the others
    // are left as they are.
    for (int st = 1; st <= p.KaisuNO + 1 && st <= 3; ++st) {
        for (int i : {2 * st - 2, 2 * st - 1, 2 * st + 8, 2 * st + 9}) s.enabled.Text4[i] = true;
        s.enabled.Check8[st] = s.enabled.Check8[st + 10] = true;
    }
}

// ---- damper deletion ----

void seisinSakujo(SurveyEnv& env, int box, int damperKind) {
    // Runs after the damper switch has been unticked by the user. Rows of the given kind are
    // deleted only on Yes; without such rows the inputs are emptied without a question.
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    if (anyRow(p, [&](int r) { return kindOf(p, r) == damperKind; })) {
        const char* head = damperKind == kind::SeisinKabe ? "制震金具（壁取付）が、入力されています。"
                                                          : "制震金具（仕口）が、入力されています。";
        if (!env.msg.ask(std::string(head) + "\r\n\r\n制震金具を、全て削除してもよろしいですか？", "確認")) {
            // The box is already stored as 0 at this point, so setting 1 passes the equality test
            // in Check3Set, ticks it again and reopens its inputs. The texts have not been cleared
            // yet and remain.
            Check3Set(env, box, 1);
            return;
        }
    }
    if (damperKind == kind::SeisinKabe) {
        s.Combo1[3].clear();
        for (int i = 0; i <= 2; ++i) {
            s.Text3[i].clear();
            s.enabled.Text3[i] = false;
        }
    } else {
        for (int i = 8; i <= 10; ++i) {
            s.Text5[i].clear();
            s.enabled.Text5[i] = false;
        }
    }
    // The strengths are recalculated and the plan redrawn only if a row really went; emptying the
    // inputs alone does not trigger it.
    if (clearRows(p, [&](int r) { return kindOf(p, r) == damperKind; }) > 0) {
        env.zumenDataSeiri();
        env.hituyoTairyokuKeisan();
        env.hoyuTairyokuKeisan();
        env.heimenSaihyoji();
    }
}

// Floor-load panel cells opened by the building-code method, by storey count, and the load sums
// made visible.
void kajuPanelHiraku(SurveyInputs& s, int kaisu) {
    // Each storey adds three labels to the first run and two to the second: kaisu = 1 opens
    // 152..157 and 187..190. A label that is already open stays open, even beyond the present
    // storey count.
    for (int k = 152; k <= 160; ++k) s.enabled.Label3[k] = k <= 154 + 3 * kaisu || s.enabled.Label3[k];
    for (int k = 187; k <= 192; ++k) s.enabled.Label3[k] = k <= 188 + 2 * kaisu || s.enabled.Label3[k];
    for (int i = 3; i <= 27; ++i) {
        // Box 21 keeps its state. The others are only enabled or disabled here; unlike text7Cell,
        // this leaves their texts alone.
        if (i == 21) continue;
        bool on;
        if (kaisu == 0)
            on = i == 3 || (i >= 6 && i <= 10) || i == 22 || i == 23;
        else if (kaisu == 1)
            on = i == 3 || i == 4 || (i >= 6 && i <= 15) || (i >= 22 && i <= 25);
        else
            on = true;
        s.enabled.Text7[i] = on;
    }
}

}  // namespace

const char* tatemonoSiyoWord(int cls) {
    switch (cls) {
        case 0: return "軽い建物";
        case 1: return "重い建物";
        case 2: return "非常重建物";
        default: return "";
    }
}

// ---- Option8 ----

void Option8Click(SurveyEnv& env, int i) {
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    p.HenkoAri = true;
    // Must be read before the switch, because kohoKirikae overwrites KohoNO and needs the former
    // value to undo a choice refused twice.
    const int16_t kohoMae = p.KohoNO;
    chooseIn(s.Option8, option8Group(i), i);
    const bool ippan = p.SindanHohoNO == sindan::Ippan;
    switch (i) {
        case 0: p.KyoyoHensinRitu = 0.3; break;
        case 1: p.KyoyoHensinRitu = 0.15; break;
        case 2: case 3: hohoKirikae(env, i - 1); break;
        case 4: case 5: case 6: kohoKirikae(env, i - 3, false, kohoMae); break;
        case 7: case 8: case 9:
            p.YukaSiyoNO = int16_t(i - 6);
            saiKeisan(env);
            break;
        case 10: case 11: case 12: case 13:
            p.SetugoSiyoKai[1] = int16_t(i - 9);
            // In the general method one choice serves all three storeys and recalculates at once;
            // in the precise method it concerns the first storey only and waits for a later
            // recalculation. TeigenSetugoSiyo takes the class chosen last, whichever storey it was
            // for.
            if (ippan) p.SetugoSiyoKai[2] = p.SetugoSiyoKai[3] = p.SetugoSiyoKai[1];
            p.TeigenSetugoSiyo = int16_t(i - 9);
            if (ippan) saiKeisan(env);
            break;
        case 14: case 15: case 16: case 17:
            p.SetugoSiyoKai[2] = int16_t(i - 13);
            p.TeigenSetugoSiyo = int16_t(i - 13);
            if (ippan) saiKeisan(env);
            break;
        case 18: case 19: case 20: case 21:
            p.SetugoSiyoKai[3] = int16_t(i - 17);
            p.TeigenSetugoSiyo = int16_t(i - 17);
            if (ippan) saiKeisan(env);
            break;
        case 25: case 26:
            p.KiriageChk = i == 25;
            saiKeisan(env);
            break;
        case 27: setugoKeisanAri(env); break;
        case 28: setugoKeisanNasi(env); break;
        case 29: case 30:
            p.KabeItiKaisuChk = i == 29;
            saiKeisan(env);
            break;
        case 40: case 41: case 42: case 43: case 44: case 45:
            p.HyosiKahituNO = int16_t(i - 40);
            saiKeisan(env);
            break;
        case 50: case 51: taTairyokuHoho(env, i == 50); break;
        default: break;
    }
}

// The test saves repeated work and ends chains of handlers that choose each other's options. It
// also means that nothing happens for an option already selected, so callers that depend on a side
// effect set that value themselves.
void Option8Choose(SurveyEnv& env, int i) {
    if (!env.p.survey.Option8[i]) Option8Click(env, i);
}

// ---- Option5: storey count ----

void Option5Click(SurveyEnv& env, int i) {
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    auto& en = s.enabled;
    p.HenkoAri = true;
    // i is the storey count less one. Both the number and the selection are stored first, because
    // the handlers called below read KaisuNO or Option5.
    p.KaisuNO = int16_t(i);
    chooseIn(s.Option5, {0, 1, 2}, i);

    if (i == 0) {
        // Option 12 is not offered for a single storey. If it was selected, 13 replaces it and
        // SetugoSiyoKai[1] becomes 13 - 9 = 4.
        en.Option8[12] = false;
        if (s.Option8[12]) Option8Choose(env, 13);
    } else {
        en.Option8[12] = true;
    }
    if (i == 2) {
        en.Option8[27] = false;
        Option8Choose(env, 28);
        // Set directly as well, since Option8Choose skips the handler when 28 is already selected.
        p.SetugoKeisanUMU = 0;
    } else {
        en.Option8[27] = true;
    }
    if (i == 0) {
        en.Option8[29] = false;
        Option8Choose(env, 30);
    } else {
        en.Option8[29] = true;
        // With an upper storey the answer of jokaiChk1 picks between the two; a single storey
        // always takes option 30.
        Option8Choose(env, env.jokaiChk1() ? 29 : 30);
    }

    if (i == 0) {
        text7Cell(s, 1, false);
        text7Cell(s, 2, false);
        p.KeijoWarimasiNyuryoku[2] = p.KeijoWarimasiNyuryoku[3] = 1;
    } else if (i == 1) {
        s.Text7[1] = "1.00";
        s.Text7[2].clear();
        p.KeijoWarimasiNyuryoku[2] = p.KeijoWarimasiNyuryoku[3] = 1;
    } else {
        // Going to three storeys gives only the new top storey a factor of 1; the second storey's
        // box and factor keep what was entered. The two smaller cases reset both upper factors to
        // 1.
        s.Text7[2] = "1.00";
        p.KeijoWarimasiNyuryoku[3] = 1;
    }
    // With this setting the box of the top storey is closed: three storeys open boxes 0 and 1, two
    // storeys only box 0, one storey none. Without it each existing storey has its box.
    if (env.settei.KeijoWarimasiChk == 1) {
        // The top storey's own surcharge follows the manual.
        if (i == 0) {
            en.Text7[0] = false;
            Check3Set(env, 2, 0);
            en.Check3[2] = false;
        } else {
            en.Text7[0] = true;
            en.Text7[1] = i == 2;
            en.Text7[2] = false;
            en.Check3[2] = true;
        }
    } else {
        en.Text7[0] = true;
        en.Text7[1] = i >= 1;
        en.Text7[2] = i == 2;
        if (i != 1) en.Check3[2] = true;
    }

    // The floor-load boxes exist per storey in the precise method. Closing a storey's boxes also
    // empties them, so going down and up again in storey count loses their texts.
    if (p.SindanHohoNO == sindan::Seimitu) {
        text7Cell(s, 4, i >= 1);
        text7Cell(s, 5, i == 2);
        for (int k = 11; k <= 15; ++k) text7Cell(s, k, i >= 1);
        for (int k = 16; k <= 20; ++k) text7Cell(s, k, i == 2);
        for (int k : {24, 25}) text7Cell(s, k, i >= 1);
        for (int k : {26, 27}) text7Cell(s, k, i == 2);
        if (i == 2) {
            text7Cell(s, 22, true);
            text7Cell(s, 23, true);
        }
        if (!p.HoseiYukaMensekiChk) {
            for (int k = 28; k <= 43; ++k) text7Cell(s, k, false);
        } else {
            // Boxes 29..31 are not handled here. One storey opens 28, 33 and 35; two open 28,
            // 32..35, 37 and 39; three open 28, 32..39, 41 and 43. Check5Set applies the same
            // selection when the areas are switched on, so both must change together.
            for (int k = 28; k <= 43; ++k) {
                if (k >= 29 && k <= 31) continue;
                bool on;
                if (i == 0) on = k == 28 || k == 33 || k == 35;
                else if (i == 1) on = k == 28 || (k >= 32 && k <= 35) || k == 37 || k == 39;
                else on = k == 28 || (k >= 32 && k <= 39) || k == 41 || k == 43;
                text7Cell(s, k, on);
            }
        }
        // Opens or closes a run of load sum labels. A hidden label is also blanked, while a shown
        // one keeps its text until Text7Change writes a new sum. The first storey's labels are not
        // passed in.
        auto sums = [&](int from, int to, bool shown) {
            for (int k = from; k <= to; ++k) {
                if (!shown) p.Label3.setText(k, "");
                en.Label3[k] = shown;
            }
        };
        sums(155, 157, i >= 1);
        sums(189, 190, i >= 1);
        sums(158, 160, i == 2);
        sums(191, 192, i == 2);
        if (i == 0) {
            disableOptions8(s, 14, 21);
        } else {
            // Enabled before it is chosen, as in hohoKirikae. Unless option 14 is already
            // selected, changing the storey count puts the second storey's joint class back to the
            // first one.
            for (int k = 14; k <= 17; ++k) en.Option8[k] = true;
            Option8Choose(env, 14);
            if (i == 2) {
                for (int k = 18; k <= 21; ++k) en.Option8[k] = true;
                Option8Choose(env, 18);
            } else {
                disableOptions8(s, 18, 21);
            }
        }
    } else {
        disableOptions8(s, 14, 21);
        if (!p.YuKaikoKabeChk) {
            // Only the storeys that no longer exist lose their lengths and factors; the boxes that
            // fix a storey's factor follow its lengths, as choosing the method opens them.
            for (int st = 1; st <= 3; ++st) {
                // i + 1 storeys exist: for i = 1, storeys 1 and 2 keep their entries and storey 3
                // loses boxes 4, 5, 14 and 15, its labels and both checks.
                const bool exists = st <= i + 1;
                for (int k : {2 * st - 2, 2 * st - 1, 2 * st + 8, 2 * st + 9}) {
                    en.Text4[k] = exists;
                    if (!exists) s.Text4[k].clear();
                }
                en.Check8[st] = en.Check8[st + 10] = exists;
                if (!exists) {
                    p.Label10.setText(st, "");
                    p.Label10.setText(st + 10, "");
                    s.Check8[st] = s.Check8[st + 10] = 0;
                }
            }
        }
    }
    saiKeisan(env);
}

void Option5Choose(SurveyEnv& env, int i) {
    if (!env.p.survey.Option5[i]) Option5Click(env, i);
}

// ---- Option19: region, required-strength method, variant, origin, structure class ----

void Option19Click(SurveyEnv& env, int i) {
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    auto& en = s.enabled;
    p.HenkoAri = true;
    // Selected before the switch, so that a nested Option19Choose compares against the new state
    // of the group.
    chooseIn(s.Option19, option19Group(i), i);
    switch (i) {
        case 0: case 1: case 2: case 3: case 7:
            tiikiKeisuSentaku(p, i);
            saiKeisan(env);
            break;
        case 4: case 5: case 6: {
            const int hoho = i - 3;
            p.HituyoTairyokuHohoNO = int16_t(hoho);
            // Corrected floor areas go with method 1 only. Leaving it unticks Check5, which
            // empties and closes boxes 28..43, and zeroes the stored cells of the same numbers, so
            // no old area returns later.
            if (hoho != 1) {
                p.HoseiYukaMensekiChk = false;
                Check5Set(env, 0);
                for (int k = 28; k <= 43; ++k) p.YukaKajuData[k] = Cell::integer(0);
            }
            en.Command5_3Marked = hoho == 1 && !p.Label3.text(77).empty();
            if (hoho == 1) {
                Check3Set(env, 5, 0);
                en.Check3[5] = false;
                kajuPanelHiraku(s, p.KaisuNO);
                // An empty or zero cell gets the standard value first: Val gives 0, the cell
                // becomes "1.00" and HyojunSendanKeisu becomes 1. A value already entered is kept.
                if (vb::Val(p.YukaKajuData[21].text()) == 0) p.YukaKajuData[21] = Cell::str("1.00");
                p.HyojunSendanKeisu = vb::Val(p.YukaKajuData[21].text());
                Check3Set(env, 2, 0);
                en.Check3[2] = false;
            } else {
                // Switch 5 is reopened for the general method only, in line with hohoKirikae,
                // which closes it for the precise one.
                if (p.SindanHohoNO == sindan::Ippan) en.Check3[5] = true;
                en.Check3[1] = true;
                en.Check3[2] = true;
            }
            // The four-part division and the variants 8 and 9 belong to method 3. Dropping both
            // selections here makes option 8 fire again when method 3 is next chosen.
            if (hoho != 3) {
                p.Utiwake4bunkatuChk = false;
                s.Check1[2] = 0;
                for (auto& r : p.TanbuYukaMensekiHosei) r.fill(0);
                s.Option19[8] = s.Option19[9] = false;
                en.Option19[8] = en.Option19[9] = false;
            }
            en.Check1[2] = hoho == 3;
            if (hoho == 3) {
                en.Option19[8] = en.Option19[9] = true;
                // Option 8 recalculates through its own handler, which is why only the other
                // branch calls saiKeisan. During a read no variant is forced.
                if (p.NyuryokuKanoChk) Option19Choose(env, 8);
            } else {
                saiKeisan(env);
            }
            break;
        }
        case 8:
            p.Hitai1Chk = true;
            saiKeisan(env);
            break;
        case 9:
            p.Hitai1Chk = false;
            saiKeisan(env);
            // The choice is already stored and calculated; the message only informs and cannot
            // undo it.
            if (live(p))
                env.msg.warn("この診断法は、原則として認められていませんが、\r\n\r\n"
                             "質問・回答集（平成24年12月25）Ｑ3.89で、用いても良い\r\n旨が示されました。",
                             "注意");
            break;
        case 10: case 11: case 12: case 13:
            // Stores 0..3 for options 10..13. The bracing numbers are set before the plan is
            // redrawn, and no strength is recalculated.
            p.SinGentenNo = int16_t(i - 10);
            env.torisinBangoSettei();
            env.heimenSaihyoji();
            break;
        case 14: case 15: case 16:
            kozotaiKeisuSentaku(p, i);
            saiKeisan(env);
            break;
        default: break;
    }
}

void Option19Choose(SurveyEnv& env, int i) {
    if (!env.p.survey.Option19[i]) Option19Click(env, i);
}

// ---- Option4: weight class ----

void Option4Click(SurveyEnv& env, int i) {
    Project& p = env.p;
    p.HenkoAri = true;
    p.TatemonoSiyoNO = int16_t(i);
    // One row per weight class, indexed directly by i, so i must be 0..2. Class 1 gives
    // JuryoKeisu1 = 2 and JuryoKeisu2 = 2.6.
    static const double w[3][2] = {{1.43, 2.15}, {2, 2.6}, {3.23, 2.85}};
    p.JuryoKeisu1 = w[i][0];
    p.JuryoKeisu2 = w[i][1];
    chooseIn(p.survey.Option4, {0, 1, 2}, i);
    p.Label3.setText(76, tatemonoSiyoWord(i));
    // Compares the class just chosen with the one behind the entered floor loads, and only when
    // such loads exist. It informs without changing either, so the two can go on differing.
    if (live(p) && p.SindanHohoNO == sindan::Seimitu && p.HituyoTairyokuHohoNO == hituyo::Sekourei &&
        vb::Val(p.YukaKajuData[6].text()) > 0 && p.KajuTatemonoSyurui != i)
        env.msg.info("建物仕様と建物荷重が一致していません。\r\n\r\n必ず、「床荷重・高さ入力」より、設定してください。",
                     "建物仕様と建物荷重");
    saiKeisan(env);
}

void Option4Choose(SurveyEnv& env, int i) {
    if (!env.p.survey.Option4[i]) Option4Click(env, i);
}

// ---- Option13: snow area ----

void Option13Click(SurveyEnv& env, int i) {
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    p.HenkoAri = true;
    p.SekisetuTiikiNO = int16_t(i + 1);
    chooseIn(s.Option13, {0, 1}, i);
    // Option 1 only opens its box with the preset 1.0 and returns without recalculating.
    if (i == 1) {
        s.Text6 = "1.0";
        s.enabled.Text6 = true;
        return;
    }
    s.Text6.clear();
    s.enabled.Text6 = false;
    // A load entered under the other option must not go on counting, so the value and its box are
    // cleared together. If there was none, nothing has changed for the calculation and it is
    // skipped.
    if (p.SindanHohoNO == sindan::Seimitu && p.KajuNyuryoku1 > 0) {
        p.KajuNyuryoku1 = 0;
        s.Text7[59].clear();
        saiKeisan(env);
    }
}

void Option13Choose(SurveyEnv& env, int i) {
    if (!env.p.survey.Option13[i]) Option13Click(env, i);
}

// ---- Option6: ground class ----

void Option6Click(SurveyEnv& env, int i) {
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    p.HenkoAri = true;
    p.JibanSyubetuNO = int16_t(i);
    chooseIn(s.Option6, {0, 1, 2}, i);
    // The switch is unticked whichever class is chosen, which puts the soft-ground factor back to
    // 1 if it was ticked. Class 2 then gets the switch enabled but off, and the user has to tick
    // it anew.
    s.enabled.Check3[0] = false;
    Check3Set(env, 0, 0);
    if (i == 2) {
        s.enabled.Check3[0] = true;
    } else {
        // Repeated here because Check3Set returns early when the box was already off and would
        // then leave the text untouched.
        s.Text8.clear();
        s.enabled.Text8 = false;
    }
}

void Option6Choose(SurveyEnv& env, int i) {
    if (!env.p.survey.Option6[i]) Option6Click(env, i);
}

// ---- Check3: switch boxes ----

void Check3Set(SurveyEnv& env, int i, CheckValue v) {
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    // An unchanged value has no effect at all, which also keeps nested calls from looping. The new
    // value is stored before the switch below, because seisinSakujo may tick the same box again
    // from inside it.
    if (s.Check3[i] == v) return;
    s.Check3[i] = v;
    // 表示切替: the overlay of the adjacent storey stands alone while it is ticked.
    if (i == 7) p.display.TakaiNomiChk = v == 1;
    if (live(p)) p.HenkoAri = true;
    const bool on = v == 1;
    switch (i) {
        case 0:
            if (on) {
                s.enabled.Text8 = true;
                // A factor of exactly 1 counts as not yet entered and proposes 1.50; another
                // value, say 1.25, is shown again as it is. Only the texts are set here, not
                // NanjakuJibanKeisu itself.
                const std::string t = p.NanjakuJibanKeisu == 1 ? "1.50" : vb::Format(p.NanjakuJibanKeisu, "0.00");
                s.Text8 = t;
                p.Label8.setText(19, t);
                p.Label8.setText(53, t);
            } else {
                p.Label8.setText(19, "1.00");
                p.Label8.setText(53, "1.00");
                s.Text8.clear();
                s.enabled.Text8 = false;
                p.NanjakuJibanKeisu = 1;
            }
            saiKeisan(env);
            break;
        case 1:
            p.HimokuzoWarimasi = on ? kHimokuzoWarimasi : 1;
            p.Label8.setText(28, on ? "1.2" : "1.0");
            saiKeisan(env);
            break;
        case 2:
        case 5:
            saiKeisan(env);
            break;
        case 3:
            if (on) {
                s.enabled.Text3[0] = s.enabled.Text3[1] = true;
                if (p.SindanHohoNO == sindan::Seimitu) s.enabled.Text3[2] = true;
            } else if (live(p)) {
                // Unticking by the user may ask and delete the damper rows, and may end with the
                // box ticked again. A read only closes the inputs and keeps their texts.
                seisinSakujo(env, 3, kind::SeisinKabe);
            } else {
                for (int k = 0; k <= 2; ++k) s.enabled.Text3[k] = false;
            }
            break;
        case 4:
            p.Fukinuke4mChk = on;
            saiKeisan(env);
            break;
        case 6:
            if (on) {
                s.enabled.Text5[8] = s.enabled.Text5[9] = true;
                if (p.SindanHohoNO == sindan::Seimitu) s.enabled.Text5[10] = true;
            } else if (live(p)) {
                seisinSakujo(env, 6, kind::SeisinSiguti);
            } else {
                for (int k = 8; k <= 10; ++k) s.enabled.Text5[k] = false;
            }
            break;
        case 7: env.heimenSaihyoji(); break;
        default: break;
    }
}

// A toggle: 1 becomes 0 and any other value becomes 1.
void Check3Click(SurveyEnv& env, int i) { Check3Set(env, i, env.p.survey.Check3[i] == 1 ? 0 : 1); }

// ---- Check5: areas entered directly ----

void Check5Set(SurveyEnv& env, CheckValue v) {
    // Opens or empties the boxes for directly entered areas. It neither marks the project as
    // changed nor recalculates; that is left to the caller.
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    if (s.Check5 == v) return;
    s.Check5 = v;
    if (v != 1) {
        for (int k = 28; k <= 43; ++k) text7Cell(s, k, false);
        s.enabled.Command5_14 = false;
        return;
    }
    s.enabled.Command5_14 = vb::Val(p.Label8.text(31)) > 0;
    const int n = p.KaisuNO;
    for (int k = 28; k <= 43; ++k) {
        if (k >= 29 && k <= 31) continue;
        // For a single storey box 32 is passed over and keeps its state, whereas Option5Click
        // closes it.
        if (n == 0 && k == 32) continue;
        bool on;
        if (n == 0) on = k == 28 || k == 33 || k == 35;
        else if (n == 1) on = k == 28 || (k >= 32 && k <= 35) || k == 37 || k == 39;
        else on = k == 28 || (k >= 32 && k <= 39) || k == 41 || k == 43;
        text7Cell(s, k, on);
    }
}

// ---- Text7 ----

void Text7Change(SurveyEnv& env, int i, const std::string& text) {
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    s.Text7[i] = text;
    // Typing in boxes 48..57 does not mark the project as changed. No typed text starts a
    // recalculation here; only the labels and the column tool follow.
    if (i < 48 || i > 57) p.HenkoAri = true;
    auto val = [&](int k) { return vb::Val(s.Text7[k]); };
    auto sum = [&](int label, double x) { p.Label3.setText(label, vb::Format(x, "0.00")); };
    switch (i) {
        // The storeys' boxes lie 5 apart and their labels 3 apart: boxes 6, 11 and 16 go to labels
        // 152, 155 and 158.
        case 6: case 11: case 16: sum(152 + (i - 6) / 5 * 3, val(i)); break;
        case 7: case 8: case 12: case 13: case 17: case 18: {
            // Either box of a pair leads to its first one, so both give the same sum: typing in 13
            // gives base 12, and label 153 + 3 = 156 shows boxes 12 and 13 together. An empty box
            // counts as 0.
            const int base = i <= 8 ? 7 : (i <= 13 ? 12 : 17);
            sum(153 + (base - 7) / 5 * 3, val(base) + val(base + 1));
            break;
        }
        case 9: case 10: case 14: case 15: case 19: case 20: {
            // The second pair of each storey works alike: box 20 gives base 19 and label 154 + 6 =
            // 160.
            const int base = i <= 10 ? 9 : (i <= 15 ? 14 : 19);
            sum(154 + (base - 9) / 5 * 3, val(base) + val(base + 1));
            break;
        }
        // Copied as typed, without rounding: box 22 goes to label 187 and box 27 to 192.
        case 22: case 23: case 24: case 25: case 26: case 27: p.Label3.setText(165 + i, text); break;
        case 61: case 62:
            // The offsets of the offset-column tool: the next click on the board places the column.
            if (env.hensyu && env.hensyu->NyuryokuMode == 3 && env.hensyu->ToolNo == 19) {
                env.hensyu->HensyuX1 = val(61);
                env.hensyu->HensyuY1 = val(62);
                env.hensyu->NyuryokuJotai = 1;
            }
            break;
        default: break;
    }
}

}  // namespace kenmora
