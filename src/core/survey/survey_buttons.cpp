/*
 * Carries out the command buttons of the survey pages: two dispatchers pick an action by button
 * index, and the actions work on the project, settings store, messages and windows that the
 * session hands out. The bulk changes of wall joints and foundations rewrite drawing rows,
 * recalculate, and remember the chosen specification for the next comparison. The building length
 * action recalculates twice, once before it reads the plan's extents and once after it has filled
 * the boxes, because the new lengths change the strength factors.
 */
#include "survey/survey_buttons.h"

#include <vector>

#include "base/hasu.h"
#include "base/messages.h"
#include "base/suuti_hani.h"
#include "base/vb.h"
#include "calc/mukaiko.h"
#include "calc/tantyu.h"
#include "model/project.h"
#include "survey/seigo_chk.h"
#include "settings/settings_store.h"
#include "survey/hanei.h"
#include "survey/kaju_panel.h"
#include "survey/nyuryoku_hani.h"
#include "survey/sonota.h"
#include "survey/survey_session.h"
#include "survey/utiwake.h"

namespace kenmora {

namespace {

// The full recalculation of the buttons, with the hourglass.
void saiKeisan(SurveySession& S) {
    SurveyEnv env = S.env();
    S.host().busy(true);
    ZenSaiKeisan(env);
    S.host().busy(false);
}

void setumei(SurveySession& S, SurveyMado m, int page) {
    MadoIrai irai;
    irai.mado = m;
    irai.SetumeiPageNo = page;
    S.host().openWindow(irai);
}

// The bulk changes touch these two kinds of row only; other drawing rows keep their columns even
// when they lie on the same storey.
bool isWallRow(const Project& p, int r) {
    const int k = p.ZumenData.toInt(col::ZumenSyubetu, r);
    return k == kind::TairyokuKabe || k == kind::SeisinKabe;
}

void setugoIkkatu(SurveySession& S) {
    Project& p = S.project();
    if (p.ZumenDataSu > 0) {
        MessageRequest q;
        q.text =
            "次の作業を選択してください。\r\n\r\n「はい」　：全ての耐力壁の接合部仕様を、選択値に変更します。\r\n\r\n"
            "「いいえ」：今まで選択されていた仕様と同じ仕様の壁だけを、選択値に変更します。\r\n\r\n"
            "「キャンセル」：壁の接合部仕様を、変更しません。";
        q.title = "確認";
        q.icon = MsgIcon::Question;
        q.buttons = MsgButtons::YesNoCancel;
        q.defaultButton = MsgAnswer::Cancel;
        const MsgAnswer a = S.messages().show(q);
        if (a == MsgAnswer::Yes || a == MsgAnswer::No) {
            // With diagnosis method 1 every wall takes the joint choice of index 1, whatever its
            // storey. Otherwise the wall's own storey picks the choice.
            const bool ippan = p.SindanHohoNO == 1;
            for (int r = 1; r <= p.ZumenDataSu; ++r) {
                if (!isWallRow(p, r)) continue;
                const int s = ippan ? 1 : p.ZumenData.toInt(col::ZumenKai, r);
                // The storey comes from the drawing data and indexes the choice arrays below, so a
                // row outside 1..3 is passed over.
                if (s < 1 || s > 3) continue;
                // With an earlier choice of 2 and a new choice of 3, "No" changes a wall that
                // holds 2 and leaves one that holds 1.
                if (a == MsgAnswer::No && p.ZumenData.toInt(col::KabeSetugoSiyo, r) != p.SetugoSiyoMae[std::size_t(s)])
                    continue;
                const int v = p.SetugoSiyoKai[std::size_t(s)];
                p.ZumenData(col::KabeSetugoSiyo, r) = Cell::integer(v);
                // A wall-type damper keeps its host wall's number in the same column.
                if (p.ZumenData.toInt(col::ZumenSyubetu, r) == kind::TairyokuKabe && v > 1)
                    p.ZumenData(col::KabeSetugoKaisyu, r) = Cell::integer(0);
            }
            p.HenkoAri = true;
            saiKeisan(S);
        }
    }
    // Runs after Cancel and with an empty drawing too, so the next "No" compares with the choice
    // at this press and not with the last one that was applied.
    p.SetugoSiyoMae = p.SetugoSiyoKai;
}

void kisoIkkatu(SurveySession& S) {
    Project& p = S.project();
    if (p.ZumenDataSu > 0) {
        MessageRequest q;
        q.text =
            "次の作業を選択してください。\r\n\r\n「はい」　：全ての耐力壁の基礎仕様を、選択値に変更します。\r\n\r\n"
            "「いいえ」：今まで選択されていた仕様と同じ仕様の壁だけを、\r\n　　　　　　選択値に変更します。\r\n\r\n"
            "「キャンセル」：壁の基礎仕様を、変更しません。";
        q.title = "確認";
        q.icon = MsgIcon::Question;
        q.buttons = MsgButtons::YesNoCancel;
        q.defaultButton = MsgAnswer::Yes;
        const MsgAnswer a = S.messages().show(q);
        if (a == MsgAnswer::Yes || a == MsgAnswer::No) {
            for (int r = 1; r <= p.ZumenDataSu; ++r) {
                if (!isWallRow(p, r)) continue;
                const int s = p.ZumenData.toInt(col::ZumenKai, r);
                // Storey 1 walls always take part. Storey 2 walls join them only when KaisuNO is
                // 2, which tatemonoNagasa counts as three storeys.
                if (!(s == 1 || (s == 2 && p.KaisuNO == 2))) continue;
                // KisoSiyoHanei is the foundation number at the previous press; "No" leaves walls
                // whose number differs from it.
                if (a == MsgAnswer::No && p.ZumenData.toInt(col::KabeKisoSiyo, r) != p.KisoSiyoHanei) continue;
                p.ZumenData(col::KabeKisoSiyo, r) = Cell::integer(p.KisoSiyoNO);
            }
            p.HenkoAri = true;
            saiKeisan(S);
        }
    }
    // Updated even when the question was cancelled, as with the joints.
    p.KisoSiyoHanei = p.KisoSiyoNO;
}

void hyotenSaiKeisan(SurveySession& S) {
    Project& p = S.project();
    S.host().busy(true);
    p.SaiKeisanChu = true;
    // A method number outside 1..3 is taken from the chosen option among 4..6. If none of them is
    // chosen, the number stays as it was.
    if (p.KohoNO < 1 || p.KohoNO > 3) {
        if (p.survey.Option8[4]) p.KohoNO = 1;
        else if (p.survey.Option8[5]) p.KohoNO = 2;
        else if (p.survey.Option8[6]) p.KohoNO = 3;
    }
    SurveyEnv env = S.env();
    NyuryokuHanei(env);
    env.zumenDataSeiri();
    env.hituyoTairyokuKeisan();
    env.hoyuTairyokuKeisan();
    TantyuSetuzokuChk(p, S.settei(), S.messages());
    // The flag and the hourglass are put back before the closing message, so neither stays on
    // while the message waits for the user.
    p.SaiKeisanChu = false;
    S.host().busy(false);
    S.messages().info("再計算を終了しました。", "耐震診断再計算");
}

// 建物長さ算定: the building lengths and the lengths of walls without openings on the outer lines.
void tatemonoNagasa(SurveySession& S) {
    Project& p = S.project();
    saiKeisan(S);
    // Without a floor area on storey 1 the action ends here, and the length boxes keep what they
    // hold.
    if (p.YukaMenseki[1] == 0) return;
    SurveyEnv env = S.env();
    bool filled = false;
    // The lengths as the boxes take them: one the plan gives beyond a box (a building shorter than
    // the least a box takes, a side longer than the most) leaves the box empty, told once.
    std::vector<std::string> kyohi;
    // Every length goes through Text4Change, so the factor caption follows it and the project is
    // marked changed. A true result of the range check means that the box refuses the value.
    auto put = [&](int k, const std::string& v) {
        const SuutiHani h = tatemonoNagasaHani(k);
        if (suutiHaniChk(h, v)) {
            kyohi.push_back(kuuhakuGyo(h, v));
            Text4Change(env, k, "");
        } else {
            Text4Change(env, k, v);
        }
    };
    // The building has KaisuNO + 1 storeys, taken from the top down; the boxes exist for three at
    // most.
    for (int s = p.KaisuNO + 1; s >= 1; --s) {
        if (s > 3) continue;
        // These are the length boxes of alphaW in sonota.cpp: storey 2 gives 2 for X and 12 for Y,
        // and the next index holds the length without openings.
        const int x = 2 * s - 2, y = 2 * s + 8;
        const double dx = p.HeimenMaxX[std::size_t(s)] - p.HeimenMinX[std::size_t(s)];
        const double dy = p.HeimenMaxY[std::size_t(s)] - p.HeimenMinY[std::size_t(s)];
        if (dx != 0 && dy != 0) {
            // The fraction is cut before the division, so an extent of 9100.6 becomes "9.100". The
            // sign is dropped first.
            put(x, vb::Format(hasu::Fix(std::abs(dx)) / 1000, "0.000"));
            put(y, vb::Format(hasu::Fix(std::abs(dy)) / 1000, "0.000"));
            // The open-free lengths are put in after the full lengths. The caption may briefly
            // combine a new length with an old open-free one, and this second change settles it.
            const MukaikoNagasa m = MukaikoKabeNagasa(p, S.settei(), s);
            put(x + 1, vb::CStr(m.X));
            put(y + 1, vb::CStr(m.Y));
            filled = true;
        } else {
            // A storey without an extent in both directions loses all four lengths, so no figures
            // of an earlier plan stay in its boxes.
            for (int k : {x, x + 1, y, y + 1}) Text4Change(env, k, "");
        }
    }
    if (!kyohi.empty()) S.messages().warn(kuuhakuMessage("「建物長さ算定」", kyohi), "注意");
    // The flag tells that some storey had an extent, even if the boxes refused its values. Without
    // one there are no new factors to calculate with.
    if (!filled) return;
    // The lengths give the factors αw the page now shows: the scores are computed with them, so
    // that the window never shows scores of the lengths of before beside them.
    saiKeisan(S);
    S.messages().info("無開口壁率により「αw」が算定されたので、\r\n\r\n既に評点が計算されている場合は、\r\n\r\n"
                      "必ず「評点再計算」をして下さい。",
                      "情報");
}

}  // namespace

void Command5Click(SurveySession& S, int i) {
    Project& p = S.project();
    switch (i) {
        case 0: hyotenSaiKeisan(S); break;
        case 2: setumei(S, SurveyMado::Hyoten, 11); break;
        case 3: kajuPanelHiraku(S); break;
        case 4: kajuPanelSettei(S); break;
        // Buttons 5, 6 and 7 select presets 0, 1 and 2.
        case 5: case 6: case 7: kajuPreset(S, i - 5); break;
        case 8: TantyuSuSantei(p); break;
        case 9: setugoIkkatu(S); break;
        case 10: kisoIkkatu(S); break;
        case 13: kajuPanelCancel(S); break;
        case 14: kajuMensekiFukusya(S); break;
        case 15: setumei(S, SurveyMado::KeijoWarimasi, 12); break;
        case 17: setumei(S, SurveyMado::KeisanNaiyo, 10); break;
        case 20: sekisetuPanelHiraku(S); break;
        case 21: sekisetuKeisan(S); break;
        case 22: sekisetuSetteiModoru(S); break;
        default: break;  // 11 設定 of the damper frame has no action
    }
}

void Command10Click(SurveySession& S, int i) {
    Project& p = S.project();
    SurveyInputs& s = p.survey;
    switch (i) {
        case 0: {
            SettingsStore* store = S.store();
            // Without a settings store there is nowhere to keep defaults, and the button does
            // nothing.
            if (!store) return;
            // An empty name or a factor that is not above 0 is not written, so the default stored
            // earlier stays in force.
            if (!s.Text5[8].empty()) store->write(kSectionSettei, "DanperName", s.Text5[8]);
            if (const double v = vb::Val(s.Text5[9]); v > 0) store->write(kSectionSettei, "DanperBairitu", vb::CStr(v));
            if (const double v = vb::Val(s.Text5[10]); v > 0) store->write(kSectionSettei, "DanperBairitu1", vb::CStr(v));
            break;
        }
        case 1: {
            SettingsStore* store = S.store();
            if (!store) return;
            SurveyEnv env = S.env();
            // A name that was never stored reads as "", which empties the box: loading the
            // defaults replaces what was typed.
            Text5Change(env, 8, store->read(kSectionSettei, "DanperName", ""));
            // Def登録 stores what the boxes took; a value edited into the settings file since that
            // the boxes would not take leaves its box empty, told.
            std::vector<std::string> kyohi;
            // Box 9 takes DanperBairitu and box 10 DanperBairitu1, the same pairing as in the
            // store branch above. Both have to change together.
            for (int i = 9; i <= 10; ++i) {
                std::string v = store->read(kSectionSettei, i == 9 ? "DanperBairitu" : "DanperBairitu1", "");
                const SuutiHani h = seisinSigutiHani(i);
                if (suutiHaniChk(h, v)) {
                    kyohi.push_back(kuuhakuGyo(h, v));
                    v.clear();
                }
                // Runs for a refused value as well, now cleared, so the box does not keep its
                // former number beside the warning.
                Text5Change(env, i, v);
            }
            if (!kyohi.empty()) S.messages().warn(kuuhakuMessage("Def登録", kyohi), "注意");
            break;
        }
        case 2: {
            SurveyEnv env = S.env();
            // The breakdown is brought up to date before the window is requested.
            YukaMensekiUtiwakeHyoji(env);
            MadoIrai irai;
            irai.mado = SurveyMado::Hokokusyo;
            irai.SankozuModeNO = 2;
            S.host().openWindow(irai);
            break;
        }
        case 3: tatemonoNagasa(S); break;
        default: break;  // the two デフォルト buttons have no action
    }
}

void Command4Click(SurveySession& S) {
    MadoIrai irai;
    irai.mado = SurveyMado::Sekeisya;
    S.host().openWindow(irai);
}

void RokyudoKensyoClick(SurveySession& S) { RokyudoKensyo(S.project(), S.messages()); }

}  // namespace kenmora
