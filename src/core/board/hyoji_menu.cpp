/*
 * Runs the display menu of the plan editor. One table holds the items, and the item name is the
 * key by which the query functions give tick, enabled state, visibility and caption from the
 * project, and by which HyojiMenuClick finds the action. An action changes DisplayState and its
 * mirror fields in the project, then usually has the host redraw the board. Palette buttons are
 * reached through optional hooks, so the menu also works without an editor. The last part rotates
 * the four groups of wall-specification buttons through one place on the palette.
 */
#include "board/hyoji_menu.h"

#include "board/editor_controls.h"
#include "board/editor_session.h"
#include "board/hanrei.h"

namespace kenmora {

namespace {

using K = HyojiMenuSyurui;

bool kabeNyuryoku(const DisplayState& d) { return d.NyuryokuMode == 1; }

bool modeIn(const DisplayState& d, std::initializer_list<int> modes) {
    for (int m : modes)
        if (d.NyuryokuMode == m) return true;
    return false;
}

// Changes the panel's visibility and nothing else. The tick m_hyoji_SubPanel is separate state, so
// the panel can be hidden by a display mode while the tick stays on.
void subPanel(BoardEnv& e, bool on) { e.host.setVisible("Picture2(15)", on); }

// Item n selects mode n - 1; the first table entry only fills index 0. The mode is stored before
// any other test, so outside wall input it is kept even where neither legend nor redraw follows.
void kabeHyoji(BoardEnv& e, int item) {
    static constexpr int kMode[10] = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8};  // m_hyoji_Kabe1..9 → mode
    Project& p = e.p;
    DisplayState& d = p.display;
    const int mode = kMode[item];
    kabeHyojiModeSettei(d, mode);
    // Mirrors mode 3, which is item 4; choosing any other wall display clears it.
    p.KaisyuKabeHyojiChu = mode == 3;
    if (mode == 0) {
        e.host.redraw();
        HanreiHyoji(p, KataSujikaiHanrei);
        // The brace legend needs three things at once: a joint calculation, braces on display and
        // the sub-panel tick. If one is missing the panel is hidden, although its captions have
        // been filled.
        subPanel(e, p.SetugoKeisanUMU >= 1 && d.m_hyoji_Sujikai && d.m_hyoji_SubPanel);
        return;
    }
    // The WEE display has no legend, so the panel is put away in every input mode.
    if (mode == 5) {
        subPanel(e, false);
        e.host.redraw();
        return;
    }
    if (!kabeNyuryoku(d)) return;
    HanreiHyoji(p, kabeModeHanrei(mode));
    subPanel(e, true);
    e.host.redraw();
}

// Switches the braces and brings the legend panel into line. The redraw at the end happens either
// way, also outside wall input, where switching on leaves the panel alone.
void sujikai(BoardEnv& e) {
    Project& p = e.p;
    DisplayState& d = p.display;
    if (d.m_hyoji_Sujikai) {
        d.m_hyoji_Sujikai = false;
        // Only the standard display has a legend about braces. In the other modes the panel
        // explains something else and stays.
        if (d.KabeHyojiMode == 0) subPanel(e, false);
    } else {
        d.m_hyoji_Sujikai = true;
        if (kabeNyuryoku(d)) {
            HanreiSyurui h = d.KabeHyojiMode == 0 ? (p.SetugoKeisanUMU >= 1 ? KataSujikaiHanrei : HanreiNasi)
                             : d.KabeHyojiMode >= 7 ? HanreiNasi
                                                    : kabeModeHanrei(d.KabeHyojiMode);
            // With no legend to show, the old captions stay in the panel and it is merely hidden.
            // In mode 0 without a joint calculation, for example, h is HanreiNasi and the panel
            // disappears.
            if (h != HanreiNasi) HanreiHyoji(p, h);
            subPanel(e, h != HanreiNasi);
        }
    }
    e.host.redraw();
}

// The editor's palette states, nullptr without an editor.
ControlStates* palette(BoardEnv& e) { return e.hooks.Palette ? e.hooks.Palette() : nullptr; }

void paletteEnabled(BoardEnv& e, const char* name, bool on) {
    // Without an editor palette() gives a null pointer and the call does nothing, so callers need
    // no test of their own.
    if (ControlStates* c = palette(e)) (*c)[name].enabled = on;
}

// Option1(i) chosen as its click does; without an editor only the snap kind changes.
void snapSentaku(BoardEnv& e, int i) {
    if (e.hooks.Option1Click) e.hooks.Option1Click(e.p, i);
    else e.p.display.KyuchakuMode = int16_t(i);
}

// Links the grid with the snap kind. Switching the grid on also selects GridTen; switching it off
// moves to Jiyu only if GridTen was in use, so that no snapping to an invisible grid remains,
// while another snap kind is kept.
void grid(BoardEnv& e) {
    DisplayState& d = e.p.display;
    d.GridHyojiChk = !d.GridHyojiChk;
    paletteEnabled(e, "Option1(3)", d.GridHyojiChk);
    if (d.GridHyojiChk) snapSentaku(e, kyuchaku::GridTen);
    else if (d.KyuchakuMode == kyuchaku::GridTen) snapSentaku(e, kyuchaku::Jiyu);
    e.host.redraw();
}

// Off, the auxiliary-line button stays only where it draws frame lines (2) and eraser lines (7).
void hojosen(BoardEnv& e) {
    DisplayState& d = e.p.display;
    d.m_hyoji_Hojosen = !d.m_hyoji_Hojosen;
    paletteEnabled(e, "Option2(0)", d.m_hyoji_Hojosen || modeIn(d, {2, 7}));
    e.host.redraw();
}

// The three underlay displays exclude each other: which is 0, 1 or 2, and exactly that flag
// becomes true. Clicking the ticked one leaves it ticked. In input modes outside the list the
// click changes nothing.
void underlay(BoardEnv& e, int which) {
    DisplayState& d = e.p.display;
    if (!modeIn(d, {0, 1, 3, 6, 9})) return;
    d.m_hyoji_Ippan = which == 0;
    d.m_hyoji_IppanBack = which == 1;
    d.m_hyoji_BackData = which == 2;
    e.host.redraw();
}

// The main switch of the hardware display; it does nothing until there are hardware results. Off
// sets KanamonoHyojiMode to 3, clears the ticks of kanamono1 and kanamono3 and disables the
// dependent items. On sets mode 1 and enables them again, but ticks none of them.
void kanamono(BoardEnv& e) {
    Project& p = e.p;
    DisplayState& d = p.display;
    // The same test guards the click on m_hyoji_kanamono1 and the quantity list, since both depend
    // on these results.
    if (!p.KanamonoKekkaAri) return;
    if (d.m_hyoji_kanamono) {
        p.KanamonoHyojiMode = 3;
        d.m_hyoji_kanamono = d.m_hyoji_kanamono1 = false;
        d.m_hyoji_kanamono1_enabled = false;
        // Tick and flag of 金物（い）平面表示　無 stay equal: both cleared.
        d.m_hyoji_kanamono3 = false;
        p.KanamonoIHyojiNasi = 0;
        d.m_hyoji_kanamono3_enabled = d.m_hyoji_kanamonoKAZU_enabled = d.m_hyoji_kanamonoSetugo_enabled = false;
    } else {
        p.KanamonoHyojiMode = 1;
        d.m_hyoji_kanamono = true;
        d.m_hyoji_kanamono_enabled = true;
        d.m_hyoji_kanamono1_enabled = d.m_hyoji_kanamono3_enabled = true;
        d.m_hyoji_kanamonoKAZU_enabled = d.m_hyoji_kanamonoSetugo_enabled = true;
    }
    e.host.redraw();
}

// Returns true so that it can end a gate expression: in "!gate || toggle(...)" the result is true
// whether the gate was closed or the tick was turned.
bool toggle(BoardEnv& e, bool& tick) {
    tick = !tick;
    e.host.redraw();
    return true;
}

// Items that open a window of another part: run by the window once their gate is open.
bool mado(BoardEnv& e, std::string_view name) {
    // A closed gate still returns true: the name was recognised and the click is used up, but the
    // host is not asked to open a window.
    const Project& p = e.p;
    if (name == "m_hyoji_SeisinKanagu" && !(p.survey.Check3[3] == 1 || p.survey.Check3[6] == 1)) return true;
    if (name == "m_hyoji_kanamonoKAZU" && !p.KanamonoKekkaAri) return true;
    e.host.run(name);
    return true;
}

}  // namespace

// Built on the first call and shared by all callers afterwards. Plain separators have no name;
// sp91 has one because hyojiMenuVisible hides it together with the three underlay items. The
// caption of m_hyoji_kabeirekae is left empty here, since it changes at run time and comes from
// the display state.
const std::vector<HyojiMenuItem>& hyojiMenuItems() {
    static const std::vector<HyojiMenuItem> items = {
        {"m_hyoji_nyuryokukekka", "入力内容一覧", K::Command, 1},
        {"", "", K::Separator, 1},
        {"m_hyoji_Heyamei", "部屋名表示", K::Tick, 1},
        {"m_hyoji_Grid", "グリッド表示", K::Tick, 1},
        {"m_hyoji_Hojosen", "補助線表示", K::Tick, 1},
        {"sp91", "", K::Separator, 1},
        {"m_hyoji_Ippan", "一般表示", K::Tick, 1},
        {"m_hyoji_IppanBack", "一般＋バックデータ表示", K::Tick, 1},
        {"m_hyoji_BackData", "バックデータ表示", K::Tick, 1},
        {"", "", K::Separator, 1},
        {"m_hyoji_YukaDEhasira", "床・小屋裏・床剛性入力時柱壁表示", K::Tick, 1},
        {"m_hyoji_YukaDEnuri", "床入力時塗床表示", K::Tick, 1},
        {"m_hyoji_SuiheiKomen", "水平構面床倍率一覧表示", K::Command, 1},
        {"", "", K::Separator, 1},
        {"m_hyoji_Kabe1", "標準壁表示", K::Tick, 1},
        {"m_hyoji_Kabe4", "改修壁表示", K::Tick, 1},
        {"m_hyoji_Kabe2", "接合部仕様別表示", K::Tick, 1},
        {"m_hyoji_Kabe3", "基礎仕様別表示", K::Tick, 1},
        {"m_hyoji_Kabe5", "劣化別表示", K::Tick, 1},
        {"m_hyoji_Kabe7", "斜め壁表示", K::Tick, 1},
        {"m_hyoji_Kabe6", "WEE用壁強さ表示", K::Tick, 1},
        {"m_hyoji_Kabe8", "筋かい内法高による補正表示", K::Tick, 1},
        {"m_hyoji_Kabe9", "外・内要素面材高補正表示", K::Tick, 1},
        {"m_hyoji_Kabe10", "筋かい高・面材高補正壁一覧", K::Command, 1},
        {"", "", K::Separator, 1},
        {"m_hyoji_KHC1", "壁仕様表示（接合部等）", K::Tick, 1},
        {"m_hyoji_KHC6", "壁仕様表示（精密　窓・掃出）", K::Tick, 1},
        {"m_hyoji_KHC4", "壁仕様のみ表示", K::Tick, 1},
        {"m_hyoji_KHC2", "壁基準耐力表示", K::Tick, 1},
        {"m_hyoji_KHC3", "壁算定耐力表示", K::Tick, 1},
        {"m_hyoji_KHC5", "壁倍率表示", K::Tick, 1},
        {"", "", K::Separator, 1},
        {"m_hyoji_Sujikai", "筋かい表示", K::Tick, 1},
        {"m_hyoji_Haiti", "耐力壁配置確認", K::Command, 1},
        {"m_hyoji_SeisinKanagu", "制震金具箇所数", K::Command, 1},
        {"m_hyoji_SubPanel", "サブパネル表示", K::Tick, 1},
        {"m_hyoji_SKR", "耐力壁の接合・開口・劣化表示", K::Tick, 1},
        {"m_hyoji_hensinkyori", "許容偏心距離表示", K::Tick, 1},
        {"m_hyoji_kitenkyori", "重心・剛心の基点距離", K::Command, 1},
        {"m_hyoji_HyojiZahyo", "表示座標範囲表示", K::Tick, 1},
        {"m_hyoji_TatemonogaiData", "建物床外周線表示", K::Tick, 1},
        {"m_hyoji_4bunkatu", "４分割ライン表示", K::Tick, 1},
        {"m_hyoji_kabeirekae", "", K::Command, 1},
        {"m_hyoji_torisin", "通芯表示", K::Submenu, 2},
        {"m_hyoji_torisin_kan", "環境設定内容", K::Tick, 3},
        {"m_hyoji_torisindeforut", "デフォルト", K::Tick, 3},
        {"m_hyoji_torisin_nini", "任意軸名", K::Tick, 3},
        {"m_hyoji_kanamono", "金物平面表示", K::Tick, 2},
        {"m_hyoji_kanamono1", "金物Ｎ値平面表示", K::Tick, 2},
        {"m_hyoji_kanamono3", "金物（い）平面表示　無", K::Tick, 2},
        {"m_hyoji_kanamonoKAZU", "金物数量一覧", K::Command, 2},
        {"m_hyoji_kanamonoSetugo", "接合部仕様で金物表示", K::Tick, 2},
    };
    return items;
}

bool hyojiMenuChecked(const Project& p, std::string_view name) {
    // The tick is looked up in a local copy because hyojiMenuTick is handed a DisplayState that is
    // not const, while p is. The pointer leads into that copy and must not leave this function.
    DisplayState d = p.display;
    const bool* t = hyojiMenuTick(d, name);
    // A name without a tick gives null and counts as unticked. The two names excluded here are
    // commands and show no tick whatever their flag holds.
    return t && *t && name != "m_hyoji_Kabe10" && name != "m_hyoji_SeisinKanagu";
}

// Names without a rule of their own are enabled. Some of them still have a condition in their
// click: m_hyoji_hensinkyori can be chosen here, but HyojiMenuClick acts on it only while
// KyoyoHensinChk is set.
bool hyojiMenuEnabled(const Project& p, std::string_view name) {
    const DisplayState& d = p.display;
    if (name == "m_hyoji_Kabe10") return p.TakasaHoseiKabeUmu;
    // Only dampers with a strength are drawn and counted.
    if (name == "m_hyoji_SeisinKanagu") return p.SeisinSigutiChk || p.SeisinKabeAri;
    if (name == "m_hyoji_Hojosen") return d.m_hyoji_Hojosen_enabled;
    if (name == "m_hyoji_HyojiZahyo") return d.m_hyoji_HyojiZahyo_enabled;
    if (name == "m_hyoji_kanamono") return d.m_hyoji_kanamono_enabled;
    if (name == "m_hyoji_kanamono1") return d.m_hyoji_kanamono1_enabled;
    if (name == "m_hyoji_kanamono3") return d.m_hyoji_kanamono3_enabled;
    if (name == "m_hyoji_kanamonoKAZU") return d.m_hyoji_kanamonoKAZU_enabled;
    if (name == "m_hyoji_kanamonoSetugo") return d.m_hyoji_kanamonoSetugo_enabled;
    return true;
}

bool hyojiMenuVisible(const Project& p, std::string_view name) {
    if (name == "sp91" || name == "m_hyoji_Ippan" || name == "m_hyoji_IppanBack" || name == "m_hyoji_BackData")
        return p.display.BackMenuHyoji;
    // Items of the precise method only.
    if (name == "m_hyoji_SuiheiKomen" || name == "m_hyoji_KHC6" || name == "m_hyoji_Kabe5" ||
        name == "m_hyoji_Kabe8" || name == "m_hyoji_Kabe9" || name == "m_hyoji_Kabe10")
        return p.SindanHohoNO == 2;
    return true;
}

// The button-swap item takes its text from the display state, where KabeIrekaeClick stores the
// next one. An unknown name gives an empty string.
std::string hyojiMenuCaption(const Project& p, std::string_view name) {
    if (name == "m_hyoji_kabeirekae") return p.display.kabeirekae;
    for (const HyojiMenuItem& i : hyojiMenuItems())
        if (name == i.name) return i.caption;
    return {};
}

// Returns true when the name has an action here, even if a gate kept that action from changing
// anything, and false for a name it does not handle, such as the submenu heading m_hyoji_torisin.
// A new item needs its entry in the table and a branch here.
bool HyojiMenuClick(BoardEnv& e, std::string_view name) {
    Project& p = e.p;
    DisplayState& d = p.display;
    if (name == "m_hyoji_nyuryokukekka" || name == "m_hyoji_SuiheiKomen" || name == "m_hyoji_Kabe10" ||
        name == "m_hyoji_Haiti" || name == "m_hyoji_SeisinKanagu" || name == "m_hyoji_kitenkyori" ||
        name == "m_hyoji_kanamonoKAZU")
        return mado(e, name);
    if (name == "m_hyoji_Heyamei") return toggle(e, d.m_hyoji_Heyamei);
    if (name == "m_hyoji_Grid") return grid(e), true;
    if (name == "m_hyoji_Hojosen") return hojosen(e), true;
    if (name == "m_hyoji_Ippan") return underlay(e, 0), true;
    if (name == "m_hyoji_IppanBack") return underlay(e, 1), true;
    if (name == "m_hyoji_BackData") return underlay(e, 2), true;
    // Outside the listed input modes the first half is already true, so the tick is not touched
    // and nothing is redrawn.
    if (name == "m_hyoji_YukaDEhasira") return !modeIn(d, {0, 6, 11}) || toggle(e, d.m_hyoji_YukaDEhasira);
    if (name == "m_hyoji_YukaDEnuri") return !modeIn(d, {0, 6}) || toggle(e, d.m_hyoji_YukaDEnuri);
    static constexpr std::string_view kabe[9] = {"m_hyoji_Kabe1", "m_hyoji_Kabe2", "m_hyoji_Kabe3",
                                                 "m_hyoji_Kabe4", "m_hyoji_Kabe5", "m_hyoji_Kabe6",
                                                 "m_hyoji_Kabe7", "m_hyoji_Kabe8", "m_hyoji_Kabe9"};
    // The position in the list plus 1 is the item number kabeHyoji expects, so the order of these
    // names must not change: m_hyoji_Kabe4 is at index 3, gives item 4 and so mode 3.
    for (int i = 0; i < 9; ++i)
        if (name == kabe[i]) return kabeHyoji(e, i + 1), true;
    static constexpr std::string_view khc[6] = {"m_hyoji_KHC1", "m_hyoji_KHC2", "m_hyoji_KHC3",
                                                "m_hyoji_KHC4", "m_hyoji_KHC5", "m_hyoji_KHC6"};
    for (int i = 0; i < 6; ++i)
        if (name == khc[i]) {
            // The display kinds are numbered from 1 in the order of the list, which differs from
            // the order in the menu.
            kabeMojiSyuruiSettei(d, i + 1);
            e.host.redraw();
            return true;
        }
    if (name == "m_hyoji_Sujikai") return sujikai(e), true;
    if (name == "m_hyoji_SubPanel") {
        d.m_hyoji_SubPanel = !d.m_hyoji_SubPanel;
        // The panel is a control of its own and not part of the board's drawing, so no redraw is
        // needed.
        subPanel(e, d.m_hyoji_SubPanel);
        return true;
    }
    if (name == "m_hyoji_SKR") return toggle(e, d.m_hyoji_SKR);
    if (name == "m_hyoji_hensinkyori") return !e.settei.KyoyoHensinChk || toggle(e, d.m_hyoji_hensinkyori);
    if (name == "m_hyoji_HyojiZahyo") return toggle(e, d.m_hyoji_HyojiZahyo);
    if (name == "m_hyoji_TatemonogaiData") {
        d.m_hyoji_TatemonogaiData = !d.m_hyoji_TatemonogaiData;
        // The notice comes only when the outline is switched on, and before the redraw that shows
        // it.
        if (d.m_hyoji_TatemonogaiData) e.msg.info(kTatemonoGaisyuMsg, "情報");
        e.host.redraw();
        return true;
    }
    if (name == "m_hyoji_4bunkatu") return toggle(e, d.m_hyoji_4bunkatu);
    if (name == "m_hyoji_kabeirekae") return KabeIrekaeClick(e), true;
    if (name == "m_hyoji_torisin_kan" || name == "m_hyoji_torisindeforut" || name == "m_hyoji_torisin_nini") {
        // The three naming choices work like option buttons: exactly one is true afterwards, and
        // clicking the chosen one keeps it.
        d.m_hyoji_torisin_kan = name == "m_hyoji_torisin_kan";
        d.m_hyoji_torisindeforut = name == "m_hyoji_torisindeforut";
        d.m_hyoji_torisin_nini = name == "m_hyoji_torisin_nini";
        e.host.redraw();
        return true;
    }
    if (name == "m_hyoji_kanamono") return kanamono(e), true;
    if (name == "m_hyoji_kanamono1") {
        if (!p.KanamonoKekkaAri) return true;
        d.m_hyoji_kanamono1 = !d.m_hyoji_kanamono1;
        // Together with kanamono() this gives KanamonoHyojiMode three values: 3 with the display
        // off, 1 for the plain display and 2 while m_hyoji_kanamono1 is ticked.
        p.KanamonoHyojiMode = d.m_hyoji_kanamono1 ? 2 : 1;
        e.host.redraw();
        return true;
    }
    if (name == "m_hyoji_kanamono3") {
        d.m_hyoji_kanamono3 = !d.m_hyoji_kanamono3;
        // The number repeats the tick for code that reads the project field; the two must change
        // together, as they also do in kanamono().
        p.KanamonoIHyojiNasi = d.m_hyoji_kanamono3 ? 1 : 0;
        e.host.redraw();
        return true;
    }
    if (name == "m_hyoji_kanamonoSetugo") {
        // The window's one switch also sets its mirrors (the frame view's and the joint window's
        // boxes, the survey box) and re-tallies an open joint plan.
        if (e.host.has(name)) return e.host.run(name), true;
        d.m_hyoji_kanamonoSetugo = !d.m_hyoji_kanamonoSetugo;
        p.SetugoSiyoHyojiChu = d.m_hyoji_kanamonoSetugo;
        e.host.redraw();
        return true;
    }
    return false;
}

// Turns the button index into a division number: 0 to 3 give 2, 3, 4 and 6, the four values for
// which the plan redraw has a grid. An index out of range is ignored without a redraw.
void Option10Click(BoardEnv& e, int i) {
    static constexpr int16_t kBunkatu[4] = {2, 3, 4, 6};
    if (i < 0 || i > 3) return;
    e.p.display.GridBunkatuSu = kBunkatu[i];
    e.host.redraw();
}

// ---- wall-specification button groups ----

namespace {
// A caption names the group that the next click brings in. Entry i belongs to the group starting
// at kGroupFirst[i], so the two arrays must keep the same order.
constexpr const char* kIrekae[4] = {"耐力壁①-⑩に入替", "耐力壁⑪-⑳に入替", "耐力壁Ａ-Ｊに入替", "耐力壁Ｋ-Ｔに入替"};
constexpr int kGroupFirst[4] = {8, 38, 49, 59};
}  // namespace

std::array<int, 10> kabeIrekaeTools(int group) {
    std::array<int, 10> t{};
    // The mask keeps the group within 0 to 3. Group 1 gives the tools 38 to 47.
    for (int i = 0; i < 10; ++i) t[std::size_t(i)] = kGroupFirst[group & 3] + i;
    return t;
}

// Works out one click without touching any state. With the second caption and tool 10, row is 1:
// group 1 comes into view, the next caption is the third, the group leaving is 0 with tools 8 to
// 17, and since 10 is among them sentakuTool is set.
KabeIrekaeKekka KabeIrekae(std::string_view caption, int ToolNo) {
    KabeIrekaeKekka k;
    int row = -1;
    for (int i = 0; i < 4; ++i)
        if (caption == kIrekae[i]) row = i;
    // An unknown caption returns the default result, and KabeIrekaeClick then leaves everything as
    // it is.
    if (row < 0) return k;
    k.found = true;
    k.group = row;
    k.caption = kIrekae[(row + 1) % 4];
    const int before = (row + 3) % 4;  // the group the caption before this one showed
    // 780 puts a button out of view. In the group shown, even positions stand at 60 and odd ones
    // at 390, exactly one button width of 330 further right.
    for (int g = 0; g < 4; ++g)
        for (int i = 0; i < 10; ++i) k.left[std::size_t(kGroupFirst[g] + i)] = g != row ? 780 : i % 2 == 0 ? 60 : 390;
    // Only the group just leaving is tested; the other two were out of view before the click.
    for (int t : kabeIrekaeTools(before))
        if (t == ToolNo) k.sentakuTool = true;
    return k;
}

void KabeIrekaeClick(BoardEnv& e) {
    DisplayState& d = e.p.display;
    const KabeIrekaeKekka k = KabeIrekae(d.kabeirekae, d.ToolNo);
    if (!k.found) return;
    // The caption is the whole memory of which group is in view, so it advances even without a
    // palette. Four clicks lead back to the start.
    d.kabeirekae = k.caption;
    if (ControlStates* c = palette(e)) {
        // In floor-stiffness input the same button opens the multiplier list and says so.
        if (d.NyuryokuMode != 11) (*c)["Command5(12)"].tooltip = k.caption;
        // The two columns of ①..⑩ (rows from 1470 down), for whichever group stands in them.
        for (int g = 0; g < 4; ++g)
            for (int i = 0; i < 10; ++i) {
                // t is the button's index in Option2. For g 1 and i 3 it is 41, placed at left 390
                // and top 1470 + 330 = 1800, because i / 2 drops the remainder and puts two
                // buttons in each row.
                const int t = kGroupFirst[g] + i;
                (*c)["Option2(" + std::to_string(t) + ")"].place =
                    TwipBox{double(k.left[std::size_t(t)]), 1470.0 + 330 * (i / 2), 330, 330};
            }
    }
    // The chosen button went out of view: the select tool, through the palette's own click.
    if (k.sentakuTool && e.hooks.Option2Click) e.hooks.Option2Click(e.p, 6);
}

// Connects the menu to an editor. The hooks hold the session by reference, so it must outlive
// them. The Project passed to a hook is not used; the session receives just the numbers.
void HyojiMenuHooksSettei(BoardHooks& h, EditorSession& s) {
    h.Palette = [&s] { return &s.controls; };
    h.Option1Click = [&s](Project&, int i) { s.Option1Click(i); };
    h.Option2Click = [&s](Project&, int i) { s.Option2Click(i); };
    h.PaletteFukki = [&s](Project&, int snap, int mode, int tool) { s.paletteFukki(snap, mode, tool); };
}

}  // namespace kenmora
