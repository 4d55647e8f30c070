#include "survey/kaju_panel.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/messages.h"
#include "base/vb.h"
#include "calc/kaju.h"
#include "calc/kaju_preset.h"
#include "calc/utiwake_menseki.h"
#include "model/project.h"
#include "survey/hanei.h"
#include "survey/nyuryoku_hani.h"
#include "survey/sindan_settei.h"
#include "survey/survey_session.h"

namespace kenmora {

namespace {

std::string f2(double x) { return vb::Format(x, "0.00"); }

void box(SurveyInputs& s, int k, bool on) {
    s.enabled.Text7[k] = on;
    if (!on) s.Text7[k].clear();
}

// The area boxes of the direct entry by the storey count: the top layer opens its roof and attic
// storage, the layers below all four.
void mensekiBoxes(Project& p, bool keep32) {
    SurveyInputs& s = p.survey;
    const int n = p.KaisuNO;
    for (int k = 28; k <= 43; ++k) {
        if (k >= 29 && k <= 31) continue;
        if (n == 0 && k == 32 && keep32) continue;
        bool on;
        if (n == 0) on = k == 28 || k == 33 || k == 35;
        else if (n == 1) on = k == 28 || (k >= 32 && k <= 35) || k == 37 || k == 39;
        else on = k == 28 || (k >= 32 && k <= 39) || k == 41 || k == 43;
        box(s, k, on);
    }
}

bool filled(const SurveyInputs& s, std::initializer_list<int> boxes) {
    for (int k : boxes)
        if (!s.Text7[k].empty()) return true;
    return false;
}

}  // namespace

void kajuPanelHiraku(SurveySession& S) {
    Project& p = S.project();
    SurveyInputs& s = p.survey;
    SurveyPanelJotai& j = S.jotai();
    S.host().lock(SurveyLock::Panel, true);
    j.kajuPanel = true;
    {
        // A box given its stored text runs its change handler, as a typed one does: the sums
        // beside the load table follow the boxes also right after a file was read. Opening the
        // panel alone changes nothing of the project, so it is not marked as changed.
        SurveyEnv env = S.env();
        const bool henko = p.HenkoAri;
        for (int k = 3; k <= 43; ++k) {
            const std::string& v = p.YukaKajuData[std::size_t(k)].text();
            if (vb::Val(v) > 0 && s.Text7[k] != v) Text7Change(env, k, v);
        }
        p.HenkoAri = henko;
    }
    j.KajuSentaku = p.KajuTatemonoSyurui;
    if (p.TatemonoSiyoNO >= 0 && p.TatemonoSiyoNO <= 2) p.Label3.setText(70, tatemonoSiyoWord(p.TatemonoSiyoNO));
    p.Label3.setText(71, vb::Val(p.YukaKajuData[6].text()) > 0 ? tatemonoSiyoWord(p.KajuTatemonoSyurui) : "");
    if (p.KaisuNO == 0) {
        for (int k : {4, 5, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 24, 25, 26, 27}) s.Text7[k].clear();
        for (int k = 36; k <= 43; ++k) s.Text7[k].clear();
    } else if (p.KaisuNO == 1) {
        for (int k : {5, 16, 17, 18, 19, 20, 26, 27}) s.Text7[k].clear();
        for (int k = 40; k <= 43; ++k) s.Text7[k].clear();
    }
    {
        SurveyEnv env = S.env();
        Check5Set(env, p.HoseiYukaMensekiChk ? 1 : 0);
    }
    s.enabled.Command5_14 = p.HoseiYukaMensekiChk;

    if (p.HimokuzoWarimasi != 1.2) {
        j.goseiRituEnabled = false;
        for (int k = 44; k <= 47; ++k) box(s, k, false);
    } else if (s.Option5[1]) {
        j.goseiRituEnabled = true;
        box(s, 44, true);
        box(s, 46, true);
        s.Text7[44] = f2(p.KaiHokoKeisu[2][0]);
        s.Text7[46] = f2(p.KaiHokoKeisu[2][1]);
        box(s, 45, false);
        box(s, 47, false);
    } else if (s.Option5[2]) {
        j.goseiRituEnabled = true;
        for (int k = 44; k <= 47; ++k) box(s, k, true);
        s.Text7[44] = f2(p.KaiHokoKeisu[2][0]);
        s.Text7[45] = f2(p.KaiHokoKeisu[3][0]);
        s.Text7[46] = f2(p.KaiHokoKeisu[2][1]);
        s.Text7[47] = f2(p.KaiHokoKeisu[3][1]);
    }

    if (p.SekisetuTiikiNO == 1) {
        j.sekisetuEnabled = false;
        box(s, 59, false);
    } else {
        j.sekisetuEnabled = true;
        box(s, 59, true);
        s.Text7[59] = f2(p.KajuNyuryoku1);
        if (p.KajuNyuryoku2 == 0) p.KajuNyuryoku2 = 3;
        s.Text7[70] = f2(p.KajuNyuryoku2);
        if (p.KajuNyuryoku3 == 0) p.KajuNyuryoku3 = 0.45;
        s.Text7[71] = f2(10 * p.KajuNyuryoku3);
        s.Text7[72] = f2(p.KajuNyuryoku1);
        s.Text7[73] = vb::CStr(p.KajuNyuryoku4);
        if (p.KajuNyuryoku5 != 0) {
            s.Text7[74] = f2(p.KajuNyuryoku5);
        } else {
            s.Text7[74] = "0.35";
            p.KajuNyuryoku5 = 0.35;
        }
        // The depth as the apply step takes the box (1.0 to 2.5 m), so that 計算 gives what the
        // pages can hold.
        p.SaisinSekisetu = suutiHantei(saisinSekisetuHani(), vb::Val(s.Text6)).atai;
        p.Label3.setText(277, "最深積雪量 = " + s.Text6 + " m");
    }

    j.presets = KajuPresetYomikomi(S.folders().find(kKajuPresetFileMei).parent_path(), S.messages());
}

void kajuPreset(SurveySession& S, int syurui) {
    Project& p = S.project();
    SurveyPanelJotai& j = S.jotai();
    if (syurui < 0 || syurui > 2) return;
    j.KajuSentaku = syurui;
    p.Label3.setText(71, tatemonoSiyoWord(syurui));
    const int b = 10 * syurui;
    SurveyEnv env = S.env();
    // The table file is the user's to edit: a load its box would not take leaves the box empty,
    // told once.
    std::vector<std::string> kyohi;
    for (int st = 1; st <= p.KaisuNO + 1 && st <= 3; ++st) {
        const int boxes[7] = {5 * st + 1, 5 * st + 2, 5 * st + 3, 5 * st + 4, 5 * st + 5, 2 * st + 20, 2 * st + 21};
        for (int k : boxes) Text7Change(env, k, "");
        for (int m = 0; m < 7; ++m) {
            std::string v = f2(j.presets.item(b + 1 + m));
            const SuutiHani h = kajuHani(boxes[m]);
            if (suutiHaniChk(h, v)) {
                kyohi.push_back(kuuhakuGyo(h, v));
                v.clear();
            }
            Text7Change(env, boxes[m], v);
        }
    }
    if (!kyohi.empty()) S.messages().warn(kuuhakuMessage(std::string("\\") + kKajuPresetFileMei + "　", kyohi), "注意");
}

bool kajuPanelSettei(SurveySession& S) {
    Project& p = S.project();
    SurveyInputs& s = p.survey;
    SurveyPanelJotai& j = S.jotai();
    Messages& msg = S.messages();
    if (!j.kajuPanel) return false;
    if (j.KajuSentaku != p.TatemonoSiyoNO &&
        !msg.ask("建物仕様と建物荷重が一致していません。\r\n\r\nこのまま設定・終了しても、よろしいですか？",
                 "建物仕様と建物荷重"))
        return false;
    if ((vb::Val(s.Text7[3]) > 5 || vb::Val(s.Text7[4]) > 5 || vb::Val(s.Text7[5]) > 5) &&
        !msg.ask("入力された階高が、5mを超えています。\r\n\r\nこのまま設定・終了しても、よろしいですか？", "確認",
                 MsgAnswer::Yes))
        return false;
    if (p.Label3.text(71).empty()) {
        msg.warn("「建物種類」が選択されていません。", "注意");
        s.enabled.Command5_3Marked = false;
        return false;
    }
    // Every check runs before the building type is taken over: a refused 設定 changes nothing, so
    // that the mismatch checks never trust a type whose loads were not applied.
    const int n = p.KaisuNO;
    const bool takasaAri = !s.Text7[3].empty() && (n < 1 || !s.Text7[4].empty()) && (n < 2 || !s.Text7[5].empty());
    if (!takasaAri) {
        msg.warn("階高が入力されていません。", "注意");
        return false;
    }
    const bool kajuAri = (n < 1 || filled(s, {11, 12, 13, 14, 15, 24, 25})) &&
                         (n < 2 || filled(s, {16, 17, 18, 19, 20, 26, 27}));
    if (!kajuAri) {
        msg.warn("荷重表が入力されていません。\r\n\r\n再度、「建物種類」のボタンを押すと、\r\n入力されます。", "注意");
        return false;
    }

    p.KajuTatemonoSyurui = int16_t(j.KajuSentaku);
    p.Label3.setText(77, tatemonoSiyoWord(j.KajuSentaku));
    s.enabled.Command5_3Marked = true;

    S.host().lock(SurveyLock::Panel, false);
    j.kajuPanel = false;
    j.sekisetuPanel = false;
    p.HoseiYukaMensekiChk = s.Check5 == 1;
    for (int k = 3; k <= 43; ++k) p.YukaKajuData[std::size_t(k)] = Cell::str(s.Text7[k]);
    // The sums and the building height follow from the boxes as a read data file has them.
    KajuGokeiKeisan(p);
    j.presets = KajuPresetList{};
    if (p.HimokuzoWarimasi == 1.2) {
        if (n >= 1) {
            p.KaiHokoKeisu[2][0] = vb::Val(s.Text7[44]);
            p.KaiHokoKeisu[2][1] = vb::Val(s.Text7[46]);
        }
        if (n == 2) {
            p.KaiHokoKeisu[3][0] = vb::Val(s.Text7[45]);
            p.KaiHokoKeisu[3][1] = vb::Val(s.Text7[47]);
        }
        for (int r : {2, 3})
            for (int a : {0, 1})
                if (p.KaiHokoKeisu[std::size_t(r)][std::size_t(a)] == 0) p.KaiHokoKeisu[std::size_t(r)][std::size_t(a)] = 0.7;
    }
    if (p.SekisetuTiikiNO != 2) {
        p.KajuNyuryoku1 = 0;
    } else if (const double v = vb::Val(s.Text7[59]); v != 0) {
        p.KajuNyuryoku1 = v;
    } else {
        p.KajuNyuryoku1 = 1;
        s.Text7[59] = "1.00";
    }
    p.HenkoAri = true;
    SurveyEnv env = S.env();
    ZenSaiKeisan(env);
    return true;
}

void kajuPanelCancel(SurveySession& S) {
    Project& p = S.project();
    SurveyPanelJotai& j = S.jotai();
    if (!j.kajuPanel) return;
    const char* first = nullptr;
    if (j.KajuSentaku != p.TatemonoSiyoNO && p.KajuTatemonoSyurui != p.TatemonoSiyoNO)
        first = "建物仕様と建物荷重が一致していません。";
    else if (j.KajuSentaku == p.TatemonoSiyoNO && p.KajuTatemonoSyurui != p.TatemonoSiyoNO)
        first = "建物仕様と建物荷重が一致しているように見えますが、設定されていません。";
    if (first &&
        !S.messages().ask(std::string(first) + "\r\n\r\nこのまま終了しても、よろしいですか？", "建物仕様と建物荷重"))
        return;
    S.host().lock(SurveyLock::Panel, false);
    j.kajuPanel = false;
    j.sekisetuPanel = false;
}

namespace {

// The supported-weight table of the breakdown for the plan as it is now, as the page would show it
// rebuilt (and as the building-code load table takes it): the page's own table is the one it last
// showed, which an edit of the floors since leaves with the areas of the older plan. The floor
// areas are computed afresh on a copy, so that the copy changes nothing but the boxes.
std::optional<SijiJuryoHyo> saisinHyo(SurveySession& S) {
    Project q = S.project();
    const SurveyEnv env = S.env();
    SurveyEnv e{q, env.settei, env.msg, env.hooks};
    e.hituyoTairyokuKeisan();
    return SijiJuryoMensekiSaisin(q);
}

}  // namespace

void kajuMensekiFukusya(SurveySession& S) {
    Project& p = S.project();
    SurveyInputs& s = p.survey;
    // Whether the breakdown was made is the page's (its ground-floor cell); what is copied is the
    // breakdown of today's plan.
    const std::optional<SijiJuryoHyo> saisin =
        vb::Val(p.SijiJuryoMensekiHyo[0][0]) > 0 ? saisinHyo(S) : std::nullopt;
    // The plan's areas as the boxes take them: one larger than a box takes leaves it empty, told
    // once after the copy.
    std::vector<std::string> kyohi;
    auto put = [&](int k, const std::string& v) {
        const SuutiHani h = kajuHani(k);
        if (suutiHaniChk(h, v)) {
            kyohi.push_back(kuuhakuGyo(h, v));
            s.Text7[std::size_t(k)].clear();
        } else {
            s.Text7[std::size_t(k)] = v;
        }
    };
    if (saisin && vb::Val((*saisin)[0][0]) > 0) {
        const SijiJuryoHyo& hyo = *saisin;
        put(28, hyo[0][0]);
        for (int k = 32; k <= 43; ++k) put(k, hyo[std::size_t((k - 28) / 4)][std::size_t((k - 28) % 4)]);
        p.HenkoAri = true;
    } else if (vb::Val(p.Label8.text(31)) > 0) {
        S.messages().info("「床面積内訳」が、実行されていません。\r\n\r\n参考面積を、複写します。", "床面積内訳");
        if (vb::Val(p.Label3.text(198)) == 0) {
            SurveyEnv env = S.env();
            env.hituyoTairyokuKeisan();
        }
        put(28, p.Label3.text(198));
        for (int k = 32; k <= 43; ++k)
            if (vb::Val(p.Label3.text(k + 170)) > 0) put(k, p.Label3.text(k + 170));
        p.HenkoAri = true;
    }
    mensekiBoxes(p, true);
    if (!kyohi.empty()) S.messages().warn(kuuhakuMessage("「床面積内訳から複写」", kyohi), "注意");
}

void sekisetuPanelHiraku(SurveySession& S) {
    if (!S.jotai().kajuPanel || !S.jotai().sekisetuEnabled) return;
    S.jotai().sekisetuPanel = true;
}

void sekisetuKeisan(SurveySession& S) {
    Project& p = S.project();
    SurveyInputs& s = p.survey;
    if (vb::Val(s.Text7[70]) < 2) s.Text7[70] = "2.00";
    p.KajuNyuryoku2 = vb::Val(s.Text7[70]);
    p.KajuNyuryoku3 = vb::Val(s.Text7[71]) / 10;
    p.KajuNyuryoku4 = vb::Val(s.Text7[73]);
    p.KajuNyuryoku5 = vb::Val(s.Text7[74]);
    const double e = p.KajuNyuryoku4;
    const double k = e <= 0.45 ? 1.2 : e <= 0.6 ? 1.3 : e <= 0.9 ? 1.4 : 1.5;
    if (p.KajuNyuryoku5 == 0) {
        p.KajuNyuryoku5 = 0.35;
        s.Text7[74] = "0.35";
    }
    if (p.KajuNyuryoku3 > 1.73) {
        s.Text7[72] = "0";
        p.KajuNyuryoku3 = 1.73;
        return;
    }
    s.Text7[72] = f2(sekisetuWarimasi(p.SaisinSekisetu, p.KajuNyuryoku2, p.KajuNyuryoku5, k, p.KajuNyuryoku3));
}

void sekisetuSetteiModoru(SurveySession& S) {
    Project& p = S.project();
    SurveyInputs& s = p.survey;
    S.jotai().sekisetuPanel = false;
    p.KajuNyuryoku1 = vb::Val(s.Text7[72]);
    s.Text7[59] = f2(p.KajuNyuryoku1);
}

}  // namespace kenmora
