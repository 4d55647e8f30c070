// The input-mode palette's surround of the board: readouts, menus shown, hidden and enabled per
// mode, the wall attribute panel with the wide and narrow wall-button layouts, the axis-origin
// panel, the legend sub-panel, the room-name list and the attic notice with its counter.
#include <charconv>
#include <cmath>
#include <filesystem>
#include <initializer_list>

#include "base/hasu.h"
#include "base/vb.h"
#include "board/editor_session.h"
#include "board/hanrei.h"
#include "board/jiku_sen.h"
#include "board/kyuchaku.h"
#include "joints/kabe_syusyu.h"
#include "model/seiri.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

namespace kenmora {

using namespace vb;

namespace {

// Only the visible flag changes here. An entry that is shown again keeps the enabled flag it had,
// which modeSyuhen sets in separate steps.
void setVisible(ControlStates& c, std::initializer_list<const char*> names, bool v) {
    for (const char* n : names) c[n].visible = v;
}

void setEnabled(ControlStates& c, std::initializer_list<const char*> names, bool v) {
    for (const char* n : names) c[n].enabled = v;
}

// The Edit menu's bulk entries, hidden at every mode change and shown by the mode.
constexpr std::initializer_list<const char*> kHensyuIkkatu = {
    "sp27", "m_hensyu_4ZenSakujo", "m_hensyu_3ZenSakujo", "m_hensyu_KoyaSakujo", "m_hensyu_HeyasenSakujo",
    "m_hensyu_KABESakujo", "m_hensyu_SeisinSakujo", "m_hensyu_NanameKABESakujo", "m_hensyu_TantyuSakujo",
    "m_hensyu_ToshiSakujo", "m_hensyu_DesumiSakujo", "m_hensyu_HariSakujo", "m_hensyu_HariSakujo1",
    "m_hensyu_YukaGouseiSakujo", "m_hensyu_HiutiSakujo", "m_hensyu_Edhita", "m_hensyu_EdhitaRead", "m_hensyu_L1chi",
    "m_hensyu_SINSakusei", "m_hensyu_SINSakujo"};

// The Display menu's entries of the input modes, hidden at every mode change.
constexpr std::initializer_list<const char*> kHyojiMode = {
    "sp93", "m_hyoji_YukaDEhasira", "m_hyoji_YukaDEnuri", "m_hyoji_SuiheiKomen", "sp94", "m_hyoji_Kabe1",
    "m_hyoji_Kabe4", "m_hyoji_Kabe2", "m_hyoji_Kabe3", "m_hyoji_Kabe5", "m_hyoji_Kabe7", "m_hyoji_Kabe8",
    "m_hyoji_Kabe9", "m_hyoji_Kabe10", "sp101", "m_hyoji_KHC1", "m_hyoji_KHC6", "m_hyoji_KHC4", "m_hyoji_KHC2",
    "m_hyoji_KHC3", "m_hyoji_KHC5", "sp110", "m_hyoji_Sujikai", "m_hyoji_Haiti", "m_hyoji_SeisinKanagu",
    "m_hyoji_SubPanel", "sp98", "m_hyoji_kabeirekae", "sp201", "m_hyoji_kanamono", "m_hyoji_kanamono1",
    "m_hyoji_kanamono3", "m_hyoji_kanamonoKAZU", "sp202", "m_hyoji_kanamonoSetugo"};

// Captions of Label2(0) to Label2(7), all written at each mode change. Modes 0 and 6 then replace
// entry 4, and mode 1 replaces entries 4 and 5.
constexpr const char* kLabel2[8] = {"Ｘ座標", "Ｙ座標", "△Ｘ=", "△Ｙ=", "床面積", "壁量Y :", "評点X :", "評点Y :"};

std::string label(const char* base, int i) { return controlName(base, i); }

// Readout pairs Label1(i)/Label2(i) from..to shown or hidden.
void pairs(ControlStates& c, int from, int to, bool v) {
    // Both ends are included: from 5 to 7 touches the pairs 5, 6 and 7 and leaves 0 to 4 as they
    // were.
    for (int i = from; i <= to; ++i) {
        c[label("Label1", i)].visible = v;
        c[label("Label2", i)].visible = v;
    }
}

// The plain display without the underlay, by the ticks only.
void ippanHyoji(DisplayState& d) {
    // Only flags change here and nothing is redrawn; the redraw in modeSyuhenAto comes after them
    // in a mode change.
    d.m_hyoji_Ippan = true;
    d.m_hyoji_IppanBack = false;
    d.m_hyoji_BackData = false;
}

// The attic notice's text with n more showings.
std::string koyaTutiText(int n) {
    static constexpr const char* kLines[] = {
        "「施行令第４６条第４項抜粋」",
        "",
        "・・その階の床面積（その階又は上の階の小屋裏、天井裏その他これらに類する部分に",
        "物置等を設ける場合にあっては、当該物置等の床面積及び高さに応じて国土交通大臣が",
        "定める面積をその階の床面積に加えた面積）・・",
        "",
        "よって、１階の床面積に、１階の小屋裏物置面積と２階の小屋裏物置面積及びその上の",
        "小屋裏物置面積を加算します。２・３階も同じように加算します。",
        "",
        "",
        "「平１２建告第１３５１号抜粋」",
        "",
        "木造の建築物に物置等を設ける場合に階の床面積に加える面積は、次の式によって計算",
        "した値とする。",
        "ただし、当該物置等の水平投影面積がその存する階の床面積の1/8以下である場合は、",
        "零とすることができる。",
        "",
        "ａ＝（ｈ/2.1）×Ａ",
        "",
        "　　ａ：階の床面積に加える面積",
        "　　ｈ：当該物置等の内法高さの平均値",
        "　　Ａ：当該物置等の水平投影面積",
        "",
        "",
        "法令の解釈については、関係検査機関等に確認すること。",
        "",
        "",
    };
    std::string t;
    // An empty entry still gets its line end, so it becomes a blank line of the notice.
    for (const char* z : kLines) t += std::string(z) + "\r\n";
    // koyaTuti has already taken the present showing off n, so a stored 4 reads "あと 3回" here.
    return t + "あと " + std::to_string(n) + "回表示します。不用であれば、「キャンセル」して下さい。\r\n";
}

}  // namespace

// Zeroes the two difference readouts, △Ｘ and △Ｙ, and leaves the coordinate readouts 0 and 1 alone.
// Besides the mode change, the rectangle and triangle tools call it once a point after the first
// is taken.
void EditorSession::yomitoriReset() {
    controls["Label1(2)"].caption = "0";
    controls["Label1(3)"].caption = "0";
}

// The differences are signed, end minus start: from x1 = 1000 to x2 = 91 the value is -909. They
// go through hasu::Fix01, as the coordinates stored in the plan table do.
void EditorSession::yomitoriSa(double x1, double y1, double x2, double y2) {
    controls["Label1(2)"].caption = CStr(hasu::Fix01(x2 - x1));
    controls["Label1(3)"].caption = CStr(hasu::Fix01(y2 - y1));
}

// Works in layers: first a base state common to all modes, with the menus of single modes hidden,
// then one switch that shows the mode's menus and readouts, then a second switch for its palette
// caption and own steps. The cases mostly only add to the base state, so the resets must stay
// ahead of them; otherwise entries of the previous mode would remain. A mode without a case keeps
// the plain base state.
void EditorSession::modeSyuhen(int mode) {
    ControlStates& c = controls;
    DisplayState& d = p_.display;
    // Readouts, snap buttons, the wall attribute panel.
    for (int i = 0; i < 8; ++i) c[label("Label2", i)].caption = kLabel2[i];
    // All eight pairs are shown first because the cases below only hide the ones their mode does
    // not need.
    pairs(c, 0, 7, true);
    for (int i = 0; i <= 6; ++i) c[label("Option1", i)].enabled = true;
    // Only mode 1 shows this panel again, further down and once more in modeSyuhenAto.
    c["Picture3(0)"].visible = false;
    // The joint-results button: in wall input of a one- or two-storey building with the joint
    // calculation and an axis line that carries a wall.
    if (mode == 1 && p_.SetugoKeisanUMU == 1 && p_.KaisuNO < 2 && p_.TorisinSu >= 1 && !c["Frame10(0)"].visible) {
        // Table rows count from 1. One row whose TorisinIro is 2 is enough, so the search stops
        // there; when the button is already visible the search is not made at all. KaisuNO counts
        // from 0, so a value below 2 means one or two storeys.
        for (int r = 1; r <= p_.TorisinSu; ++r)
            if (p_.TorisinData.num(torisin::TorisinIro, r) == 2) {
                c["Frame10(0)"].visible = true;
                break;
            }
    }
    yomitoriReset();
    c["Frame2"].visible = true;
    // Takes back the 1755 that KabeButtonZenHyoji gives the palette in wall input. Mode 1 passes
    // here too, so its wide layout has to be set again after this.
    c["Frame2"].place.width = 765;
    setVisible(c, {"Frame17", "Frame10(1)", "Picture2(15)"}, false);
    c["m_hyoji_SubPanel"].enabled = false;
    // The wall display back to 標準壁表示, its items disabled until wall input enables them.
    kabeHyojiModeSettei(d, 0);
    setEnabled(c, {"m_hyoji_Kabe1", "m_hyoji_Kabe2", "m_hyoji_Kabe3", "m_hyoji_Kabe4", "m_hyoji_Kabe5", "m_hyoji_Kabe7",
                   "m_hyoji_Kabe8", "m_hyoji_Kabe9"},
               false);
    c["Picture2(16)"].visible = false;
    // Edit menu.
    c["m_yomikomi"].enabled = true;
    // The whole list goes first; each case below then shows its own part, together with the
    // separator sp27.
    setVisible(c, kHensyuIkkatu, false);
    setEnabled(c, {"m_hensyu_gentenIDO", "m_hensyu_HojosenSakujo"}, true);
    // The two undo entries start disabled in each mode, while the actions themselves are enabled
    // just above.
    setEnabled(c, {"m_hensyu_gentenIDO_modosu", "m_hensyu_BackDATAIDO_modosu"}, false);
    // Display menu.
    setVisible(c, kHyojiMode, false);
    setEnabled(c, {"m_hyoji_SuiheiKomen", "m_hyoji_KHC1", "m_hyoji_KHC2", "m_hyoji_KHC3", "m_hyoji_KHC4", "m_hyoji_KHC5",
                   "m_hyoji_Sujikai", "m_hyoji_kabeirekae"},
               false);
    EditorEnv e = env();
    ZumenDataSeiri(p_, settei_, host_.messages());
    // With no choice made, tyotenTojiru stores 1 in KabeBairitu for a region, so a choice from an
    // earlier visit to the mode does not carry over.
    SuiheiKomenSentakuNo = 0;
    d.Option9 = 1;

    // The mode's menus and readouts.
    switch (mode) {
    case 0:
    case 6:
        setVisible(c, {"sp27"}, true);
        if (mode == 0)
            setVisible(c, {"m_hensyu_4ZenSakujo", "m_hensyu_3ZenSakujo", "m_hensyu_Edhita", "m_hensyu_EdhitaRead"}, true);
        else
            setVisible(c, {"m_hensyu_KoyaSakujo"}, true);
        setVisible(c, {"sp93", "m_hyoji_YukaDEhasira", "m_hyoji_YukaDEnuri"}, true);
        c["Label2(4)"].caption = "床面積＝";
        // The floor modes keep pairs 0 to 4: the coordinates, the differences and the floor area.
        pairs(c, 5, 7, false);
        break;
    case 1: {
        setVisible(c, {"sp27", "m_hensyu_KABESakujo", "m_hensyu_SeisinSakujo", "m_hensyu_NanameKABESakujo"}, true);
        setVisible(c, {"sp94", "m_hyoji_Kabe1", "m_hyoji_Kabe4", "m_hyoji_Kabe2", "m_hyoji_Kabe3", "m_hyoji_Kabe5",
                       "m_hyoji_Kabe7", "sp101", "m_hyoji_KHC1", "m_hyoji_KHC6", "m_hyoji_KHC4", "m_hyoji_KHC2",
                       "m_hyoji_KHC3", "sp110", "m_hyoji_Sujikai", "m_hyoji_Haiti", "m_hyoji_SeisinKanagu",
                       "m_hyoji_SubPanel", "sp201", "m_hyoji_kanamono", "m_hyoji_kanamono1", "m_hyoji_kanamono3",
                       "m_hyoji_kanamonoKAZU", "sp202", "m_hyoji_kanamonoSetugo"},
                   true);
        if (p_.SindanHohoNO == sindan::Seimitu) setVisible(c, {"m_hyoji_Kabe8", "m_hyoji_Kabe9", "m_hyoji_Kabe10"}, true);
        // Shown only with the joint calculation on, although the call below enables it either way;
        // enabled and visible are independent flags.
        c["m_hyoji_KHC5"].visible = p_.SetugoKeisanUMU != 0;
        setEnabled(c, {"m_hyoji_Kabe1", "m_hyoji_Kabe2", "m_hyoji_Kabe3", "m_hyoji_Kabe4", "m_hyoji_Kabe5",
                       "m_hyoji_Kabe7", "m_hyoji_Kabe8", "m_hyoji_Kabe9", "m_hyoji_KHC1", "m_hyoji_KHC2", "m_hyoji_KHC3",
                       "m_hyoji_KHC4", "m_hyoji_KHC5", "m_hyoji_Sujikai", "m_hyoji_kabeirekae"},
                   true);
        // The base state disabled this entry for all modes, so it is usable only in wall input and
        // only for a KohoNO below 3.
        c["m_hyoji_SubPanel"].enabled = p_.KohoNO < 3;
        c["Label2(4)"].caption = "壁量X：";
        c["Label2(5)"].caption = "壁量Y：";
        c["Frame17"].visible = true;
        // The wall attribute panel: 開口 unless traditional, 劣化 with the precise method, 基礎 on
        // storey 1 only.
        ControlState& panel = c["Picture3(0)"];
        panel.visible = true;
        // The precise method shows the further frame Frame5(2) and gets 780 more height.
        // kabePanelHaiti compares this height with the free room under the palette, so it has to
        // be set before the layout is chosen.
        panel.place.height = p_.SindanHohoNO == sindan::Seimitu ? 4335 : 3555;
        c["Frame5(0)"].visible = true;
        c["Frame5(1)"].visible = p_.KohoNO != koho::Dento;
        c["Frame5(2)"].visible = p_.SindanHohoNO == sindan::Seimitu;
        c["Frame5(5)"].visible = d.HyojiKai == 1;
        break;
    }
    case 2:
        setVisible(c, {"sp27", "m_hensyu_SINSakusei", "m_hensyu_SINSakujo"}, true);
        // Both entries were enabled in the base state above, so leaving this mode for another one
        // gives them back.
        setEnabled(c, {"m_yomikomi", "m_hensyu_HojosenSakujo"}, false);
        ippanHyoji(d);
        pairs(c, 2, 7, false);
        break;
    case 3:
        setVisible(c, {"sp27", "m_hensyu_TantyuSakujo", "m_hensyu_ToshiSakujo", "m_hensyu_DesumiSakujo"}, true);
        // Only the coordinate pairs 0 and 1 remain; modes 4 and 7 also keep the differences in 2
        // and 3.
        pairs(c, 2, 7, false);
        break;
    case 4:
        setVisible(c, {"sp27", "m_hensyu_HariSakujo1", "m_hensyu_HariSakujo"}, true);
        ippanHyoji(d);
        pairs(c, 4, 7, false);
        break;
    case 7:
        setVisible(c, {"sp27", "m_hensyu_HeyasenSakujo"}, true);
        ippanHyoji(d);
        pairs(c, 4, 7, false);
        break;
    case 11:
        setVisible(c, {"sp27", "m_hensyu_YukaGouseiSakujo", "m_hensyu_HiutiSakujo"}, true);
        c["m_hyoji_SuiheiKomen"].visible = true;
        // The base state both hid and disabled this entry, so showing it alone would leave it
        // greyed.
        c["m_hyoji_SuiheiKomen"].enabled = true;
        ippanHyoji(d);
        setVisible(c, {"sp93", "m_hyoji_YukaDEhasira"}, true);
        pairs(c, 2, 7, false);
        break;
    default: break;
    }

    // The mode's own steps before its tool.
    switch (mode) {
    case 0: {
        c["Panel2"].caption = "床作成";
        // The base state hid Frame17; for floors it follows the underlay display, while wall input
        // shows it unconditionally.
        c["Frame17"].visible = d.m_hyoji_BackData;
        c["List5"].visible = situmeiListAri(situmeiFolders(host_));
        break;
    }
    case 6:
        c["Panel2"].caption = "小屋裏物置";
        // An attic area takes no room name: sikakuYuka stores a number in that column in this
        // mode.
        c["List5"].visible = false;
        break;
    case 7:
        st.Panel1 = "消去する部屋線の始点を左クリック";
        c["Panel2"].caption = "部屋線消去";
        break;
    default: break;
    }
    // The floor-multiplier list of the joint window stays open only for floor stiffness.
    if (mode == 0 || mode == 1 || mode == 2 || mode == 3 || mode == 4 || mode == 6 || mode == 7)
        host_.closeWindow("SetugoKekka", 100);
    (void)e;
}

// Second half of a mode change, for the steps that build on the state modeSyuhen left: the
// axis-origin panel and the first axis lines in mode 2, the attic notice in mode 6, and the wall
// panel with its legend in mode 1. controlsSync comes last, after the final change to the control
// states.
void EditorSession::modeSyuhenAto(int mode) {
    ControlStates& c = controls;
    if (mode == 2) {
        // The axis-origin panel under the palette of the mode.
        ControlState& origin = c["Frame10(1)"];
        const ControlState& f2 = c["Frame2"];
        origin.place.left = f2.place.left;
        // Placed 100 below the palette's lower edge: with a top of 120 and a height of 5000 the
        // panel starts at 5220.
        origin.place.top = f2.place.top + f2.place.height + 100;
        // Origins 0 to 3 correspond to the buttons Option19(10) to Option19(13); any other value
        // leaves the present choice as it is.
        if (p_.SinGentenNo >= 0 && p_.SinGentenNo <= 3) c.choose("Option19", p_.SinGentenNo + 10);
        origin.visible = !p_.display.m_hyoji_torisin_nini;
    }
    if (mode == 2 && p_.TorisinSu == 0) {
        // With no axis line yet, they are created in one go, but only if the plan holds at least
        // one bearing wall. The search covers all storeys and stops at the first wall found.
        const int n = zumenGyoSu(p_);
        bool kabe = false;
        for (int r = 1; r <= n && !kabe; ++r) kabe = p_.ZumenData.toInt(col::ZumenSyubetu, r) == kind::TairyokuKabe;
        if (kabe) {
            JikuEnv j{p_, settei_, st, host_, host_, KyuchakuMode};
            TorisinIkkatuSakusei(j);
        }
    }
    // The notice is answered before the redraw below, so the attic mode is drawn only after the
    // dialog has closed.
    if (mode == 6) koyaTuti();
    host_.redraw();
    if (mode == 1) {
        // The wall attribute panel stays beside the wall tools whatever tool the mode chose.
        c["Picture3(0)"].visible = true;
        const DisplayState& d = p_.display;
        // The brace legend applies only to the standard wall display (KabeHyojiMode 0) with the
        // brace display on and the joint calculation in use. Its content is built first, and
        // whether it is seen then depends on the sub-panel tick.
        if (d.KabeHyojiMode == 0 && d.m_hyoji_Sujikai && p_.SetugoKeisanUMU >= 1) {
            HanreiHyoji(p_, KataSujikaiHanrei);
            c["Picture2(15)"].visible = d.m_hyoji_SubPanel;
        } else {
            c["Picture2(15)"].visible = false;
        }
    }
    controlsSync();
}

// Shows the attic notice while a counter lasts. The counter comes from the settings store if the
// host has one, otherwise from settei_.Mkai.
void EditorSession::koyaTuti() {
    SettingsStore* store = host_.settingsStore();
    int n = 0;
    if (store) {
        // A counter that cannot be read counts as 0: no notice.
        const std::string t = store->value("Settei", "Mkai").value_or("4");
        // A store without the entry gives 4, so the notice appears four times, with 3, 2, 1 and 0
        // showings left, and then no more.
        n = int(Val(t));
    } else {
        n = settei_.Mkai;
    }
    if (n <= 0) return;
    --n;
    MessageRequest m;
    m.text = koyaTutiText(n);
    m.title = "小屋裏物置の関係法令";
    m.icon = MsgIcon::Information;
    m.buttons = MsgButtons::OkCancel;
    m.defaultButton = MsgAnswer::Ok;
    // Cancel ends the series at once, whatever was left of the count.
    if (host_.messages().show(m) == MsgAnswer::Cancel) n = 0;
    // Written to the settings in memory as well as to the store, so the two agree; without a store
    // the count lives only in settei_.
    settei_.Mkai = int16_t(n);
    if (store) store->setValue("Settei", "Mkai", std::to_string(n));
}

// ---- the wall-button layouts ----

void EditorSession::kabePanelHaiti() {
    // Chooses between the wide layout, with the wall panel under the palette, and the narrow one,
    // with the panel beside it. It relies on madoSunpo from the last Resize and on the panel
    // height set by modeSyuhen.
    ControlStates& c = controls;
    const ControlState& f2 = c["Frame2"];
    const MadoSunpo& m = madoSunpo;
    const double panel = c["Picture3(0)"].place.height;
    bool narrow;
    if (c["Frame10(0)"].visible) {
        // The room from the palette's lower edge to the board's lower edge, less the joint-results
        // button and a margin of 100. With a board from 600 of height 9000, a palette from 600 of
        // height 5400 and a button of 400, it is 3100, so a panel of 3555 goes beside the palette.
        const double room = m.BordTop + m.BordHeight - f2.place.top - f2.place.height - m.Frame10Height - 100;
        narrow = panel > room;
    } else {
        narrow = m.FormHeight < 10730;
    }
    ControlState& p3 = c["Picture3(0)"];
    if (narrow) {
        p3.place.top = f2.place.top;
        // 765 is written out because the palette may still have its wide 1755 here;
        // KabeButtonKirikaeHyoji narrows it and then arrives at the same left edge.
        p3.place.left = f2.place.left + 765 + 50;
        KabeButtonKirikaeHyoji();
    } else {
        p3.place.top = f2.place.top + f2.place.height + 30;
        p3.place.left = 120;
        KabeButtonZenHyoji();
    }
}

void EditorSession::Resize(const MadoSunpo& sunpo) {
    // The sizes are kept in every mode, so a later kabePanelHaiti works with the current window
    // even if it was resized outside wall input.
    madoSunpo = sunpo;
    if (p_.display.NyuryokuMode == 1) kabePanelHaiti();
}

namespace {

void wallButton(ControlStates& c, int tool, double left, double top, bool visible = true) {
    ControlState& b = c[controlName("Option2", tool)];
    b.place = TwipBox{left, top, 330, 330};
    b.visible = visible;
}

}  // namespace

// Lays out all four groups side by side: tools 8 to 17 in two columns, and 38 to 47, 49 to 58 and
// 59 to 68 in one column of ten each. Tool 48 belongs to none of them. The last column ends at
// 1380 + 330 = 1710, inside the width of 1755, so the swap button and its menu entries are not
// needed.
void EditorSession::KabeButtonZenHyoji() {
    ControlStates& c = controls;
    c["Command5(12)"].visible = false;
    c["Frame2"].place.width = 1755;
    setVisible(c, {"sp98", "m_hyoji_kabeirekae"}, false);
    // For i = 3, tool 11 goes to the right-hand column at 390, 1800, and tool 41 to 720, 1140.
    for (int i = 0; i < 10; ++i) {
        wallButton(c, 8 + i, i % 2 == 0 ? 60 : 390, 1470 + 330.0 * (i / 2));
        wallButton(c, 38 + i, 720, 150 + 330.0 * i);
        wallButton(c, 49 + i, 1050, 150 + 330.0 * i);
        wallButton(c, 59 + i, 1380, 150 + 330.0 * i);
    }
}

// The narrow palette has room for one group, so the rest is reached through the swap button.
void EditorSession::KabeButtonKirikaeHyoji() {
    ControlStates& c = controls;
    ControlState& swap = c["Command5(12)"];
    swap.visible = true;
    swap.tooltip = "耐力壁⑪-⑳に入替";
    c["Frame2"].place.width = 765;
    const ControlState& f2 = c["Frame2"];
    ControlState& p3 = c["Picture3(0)"];
    p3.place.top = f2.place.top;
    p3.place.left = f2.place.left + f2.place.width + 50;
    setVisible(c, {"sp98", "m_hyoji_kabeirekae"}, true);
    c["m_hyoji_kabeirekae"].caption = "耐力壁⑪-⑳に入替";
    // The tooltip, the menu caption and this stored text name the same next swap and have to be
    // changed together.
    p_.display.kabeirekae = "耐力壁⑪-⑳に入替";
    // The other groups in the rows of the first one, beyond the palette's right edge.
    for (int i = 0; i < 10; ++i) {
        const double top = 1470 + 330.0 * (i / 2);
        wallButton(c, 38 + i, 780, top);
        wallButton(c, 49 + i, 780, top);
        wallButton(c, 59 + i, 780, top);
        wallButton(c, 8 + i, i % 2 == 0 ? 60 : 390, top);
    }
}

}  // namespace kenmora
