/*
 * Turns mouse, key, menu and palette events on the plan board into a pending input and, once that
 * is complete, into rows of the project's drawing table. A press or move only prepares points and
 * figures; the left release dispatches by tool and mode, and the right release cancels or takes
 * back. NyuryokuJotai carries the step: 0 is nothing pending, 1 is start taken, 2 is the state in
 * which pointer figures show. The two-point entries snap the point, take it as start or end, write
 * the row, and then record the undo. Changes of mode, tool or storey first return lifted rows to
 * the table, because the later steps clear the counters that identify them.
 */
#include "board/editor_session.h"

#include <algorithm>
#include <cmath>

#include "base/hasu.h"
#include "base/vb.h"
#include "board/kyuchaku.h"
#include "board/nyuryoku.h"
#include "model/seiri.h"
#include "model/zahyo_gendo.h"
#include "model/yuka_henko.h"
#include "calc/kabe_siyo.h"

namespace kenmora {

using namespace vb;

namespace {

// Only reports the refusal. The caller has to skip adding the row itself.
void genkai(Messages& msg, const std::string& text) {
    MessageRequest m;
    m.text = text;
    m.title = "作図不能";
    m.icon = MsgIcon::Warning;
    msg.show(m);
}

// Must list the same tools as the copy in editor_overlay.cpp, which decides whether a rubber line
// follows the pointer.
bool kabeTool(int t) { return (t >= 8 && t <= 17) || (t >= 38 && t <= 47) || (t >= 49 && t <= 68); }

}  // namespace

// The hardware results of the joint window no longer hold after an edit of walls or columns.
void KanamonoKekkaKesi(Project& p) {
    // Without results the display settings stay as they are, so callers may run this after each
    // edit.
    if (!p.KanamonoKekkaAri) return;
    p.KanamonoKekkaAri = false;
    p.KanamonoHyojiMode = 3;
    p.display.m_hyoji_kanamono = false;
    p.display.m_hyoji_kanamono1 = false;
    p.display.m_hyoji_kanamono3 = false;
    p.KanamonoIHyojiNasi = 0;  // the (い) item's flag follows its tick
}

// A new session starts through reset, so a first start and a later reset reach the same state by
// one path.
EditorSession::EditorSession(Project& p, SetteiData& settei, EditorHost& host)
    : KyuchakuMode(p.display.KyuchakuMode), p_(p), settei_(settei), host_(host) {
    reset();
}

void EditorSession::reset() {
    st = EditorState{};
    // The moves' 前に戻す belong to the project they moved.
    IdoModosuKinsi(ido);
    KyuchakuMode = kyuchaku::GridTen;
    WakuHyojiChu = MouseOsita = TyokkoLock = false;
    // Replaces the whole control table, so every visibility, caption or timer setting has to come
    // after this line or it is lost.
    controls = ControlStates{};
    // The panels beside the board start hidden; the modes and tools show them.
    for (const char* n : {"Frame10(0)", "Frame10(1)", "Frame17", "Picture3(0)", "Picture2(15)", "Picture2(16)", "List5",
                          "List6", "Command5(12)"})
        controls[n].visible = false;
    // The palettes are set up after the hiding loop, so whatever they show or hide has the last
    // word.
    SnapPaletteSettei(controls);
    ModePaletteSettei(controls, p_);
    controls["Timer1"].enabled = false;
    controls["Timer1"].interval = 500;
}

// ---- palettes ----

// Rows an area move or copy lifted out of the table and has not placed yet: from the choice of
// the group until the move places it or the first copy puts the chosen rows back, whatever the
// prompt shows meanwhile (a base point taken, Esc). The multiple selection also waits
// (EriaIdoMachi), but its rows never left the table, and the work rows of a delete are no lift.
bool EditorSession::hikiageAri() const {
    return (p_.display.ToolNo == 4 || p_.display.ToolNo == 5) && st.EriaIdoMachi && st.FukusyaChu == 0 &&
           st.SagyoDataSu > 0;
}

// Puts the rows of a waiting area move back into the table. With nothing lifted it changes nothing
// and returns false, so every change of mode, tool or storey can call it without asking first.
bool EditorSession::hikiageModosu() {
    Ugoki u(*this);
    if (!hikiageAri()) return false;
    EditorEnv e = env();
    SagyoDataModosu(e);
    st.MaeUtusi.reset();
    controls["Picture2(16)"].visible = false;
    // The highlight of the lifted rows has to go as soon as the rows are back in the plan.
    host_.overlay(overlayFigures());
    controlsSync();
    return true;
}

void EditorSession::Option3Click(int mode) {
    Ugoki u(*this);
    // Runs before the mode is changed, because hikiageAri judges by the tool and state under which
    // the rows were lifted.
    hikiageModosu();
    p_.display.NyuryokuMode = int16_t(mode);
    controls.choose("Option3", mode);
    controls["btnModoru"].enabled = false;
    modoruSettei(st, false);
    modeSyuhen(mode);
    // The palette of the new mode names the tool to start with. Option2Click then selects it,
    // which also drops the pending input, and modeSyuhenAto follows once that tool is in place.
    const int tool = ToolPaletteSettei(controls, p_, settei_, mode);
    // The wall palette comes with ①..⑩ shown: the swap names ⑪..⑳ next, as its button does.
    if (mode == 1) {
        p_.display.kabeirekae = kKabeIrekaeSyoki;
        kabePanelHaiti();
    }
    Option2Click(tool);
    modeSyuhenAto(mode);
}

void EditorSession::Option2Click(int tool) {
    Ugoki u(*this);
    hikiageModosu();
    EditorEnv e = env();
    // The pending input of the old tool ends here. The state, the selections, the click counters
    // and the work row count all go, so that the next click counts as a first one.
    st.NyuryokuJotai = 0;
    SentakuKaijo(e);
    HasiraSentakuKaijo(p_);
    HariSentakuKaijo(p_);
    // Tool 30 is kept as 300. In hidariClick 300 enters a rectangle in any mode, while tool 3 does
    // so only in modes 0 and 6.
    p_.display.ToolNo = int16_t(tool == 30 ? 300 : tool);
    if (tool == 6) p_.NyuryokuKanoChk = true;
    // Only after hikiageModosu has run: with the count at 0, lifted rows would no longer be
    // recognised and could not be put back.
    st.SagyoDataSu = 0;
    st.EriaIdoMachi = false;
    st.SentakuGyo = 0;
    st.FukusyaChu = 0;
    TyotenClick = 0;
    NitenIdoClick = 0;
    OffsetBordHyojiChu = false;
    controls["Picture2(16)"].visible = false;
    toolTexts(tool);
    hensyuToolKirikae();
}

void EditorSession::Option1Click(int snapKind) {
    KyuchakuMode = int16_t(snapKind);
    controls.choose("Option1", snapKind);
    static constexpr const char* kMei[] = {"自由", "端点", "交点", "グリッド", "中点", "線上点", "垂直点"};
    // A kind outside 0..6 has no name in the table and leaves the caption as it was.
    if (snapKind >= 0 && snapKind <= 6) controls["Panel3"].caption = kMei[snapKind];
    controls["Frame19"].visible = snapKind == kyuchaku::GridTen;
    // The intersection snap works from a prepared list, so the list is built on switching to it.
    // mouseUp builds it again after each click, since the click may have changed the lines.
    if (snapKind == kyuchaku::Koten) KotenListSakusei(p_, st);
}

// The pending input stays as it is; only the plan is redrawn with the new grid.
void EditorSession::GridBunkatuSettei(int bunkatu) {
    p_.display.GridBunkatuSu = int16_t(bunkatu);
    host_.redraw();
}

void EditorSession::KaiSettei(int kai) {
    Ugoki u(*this);
    hikiageModosu();
    p_.display.HyojiKai = int16_t(kai);
    p_.display.HyojiMode = 0;
    // New rows take HyojiKai when they are completed. Dropping the pending input keeps a line
    // begun on one storey from being finished on another.
    st.NyuryokuJotai = 0;
    host_.redraw();
}

void EditorSession::kaiKirikae() {
    // Going back to state 1 takes away the column square, which is drawn only in state 2. Other
    // pending inputs keep their step.
    if (p_.display.ToolNo == 19 && p_.display.NyuryokuMode == 3 && st.NyuryokuJotai == 2) st.NyuryokuJotai = 1;
    host_.overlay(overlayFigures());
}

// ---- events ----

bool EditorSession::snap() {
    // Corrects the input point by the current snap mode and then checks its coordinates. On false
    // the entry methods return at once, with the pending input as it was.
    KyuchakuEnv k{p_, settei_, st, host_, KyuchakuMode};
    KyuchakuHosei(k);
    return tenGendoKakunin(host_.messages(), st.NyuryokuTenX, st.NyuryokuTenY);
}

// Marks the project as changed and makes the last entry the thing that undo takes back. Call it
// only when the new row has passed its checks and stays in the table.
void EditorSession::nyuryokuAri() {
    p_.HenkoAri = true;
    st.ModoruSyurui = EditorState::Modoru::Nyuryoku;
    modoruKiroku(st, ModoruMoto::Nyuryoku);
}

void EditorSession::mouseDown(int button, bool shift, double x, double y) {
    (void)shift;
    if (ido.IdoTenMachi) return;  // the two-point move takes its points on release
    // Comes before the button test because the origin pick is handed every button and may use up
    // the click.
    if (gentenPick(button, x, y)) return;
    if (button != 1) return;
    const int tool = p_.display.ToolNo, mode = p_.display.NyuryokuMode;
    // The drag tools take the press point unsnapped; the frame follows the pointer. Drags start
    // in wall, axis, column and room-line eraser input only.
    const bool drag = tool == 2 || tool == 70 || ((tool == 4 || tool == 5) && !st.EriaIdoMachi);
    // Outside the drag tools a press does nothing; their points are taken on release.
    if (!drag || !(mode == 1 || mode == 2 || mode == 3 || mode == 7)) return;
    st.NyuryokuTenX = x;
    st.NyuryokuTenY = y;
    MouseOsita = true;
    // A press while an input is pending keeps the start point it already has.
    if (st.NyuryokuJotai == 0) {
        st.SitenX = x;
        st.SitenY = y;
        st.NyuryokuJotai = 1;
    }
}

void EditorSession::mouseMove(int button, bool shift, double x, double y) {
    (void)shift;
    (void)button;
    // The overlay is sent again only when pointerFigure returns true, so plain pointer movement
    // costs no redraw.
    if (pointerFigure(x, y)) host_.overlay(overlayFigures());
}

void EditorSession::mouseUp(int button, bool shift, double x, double y) {
    Ugoki u(*this);
    (void)shift;
    // The click is handled first; the snap list, the overlay and the controls are then brought up
    // to date from the state it leaves.
    if (button == 1) hidariClick(x, y);
    else if (button == 2) migiClick(x, y);
    if (KyuchakuMode == kyuchaku::Koten) KotenListSakusei(p_, st);
    // A completed or dropped input leaves no figure; the palettes show what the click changed.
    host_.overlay(overlayFigures());
    controlsSync();
}

void EditorSession::hidariClick(double x, double y) {
    // Stored as clicked. The entry methods snap this point in place, and those that need the raw
    // position keep x and y.
    st.NyuryokuTenX = x;
    st.NyuryokuTenY = y;
    // A true result means the click is used up, so the tools must not see it as well.
    if (hensyuClick(true, x, y)) return;
    EditorEnv e = env();
    const int tool = p_.display.ToolNo, mode = p_.display.NyuryokuMode;
    switch (tool) {
    case 0: senNyuryoku(); return;
    case 1:
        // Mode 4 comes here only for the Dento method; for other methods the beam delete in the
        // next branch takes it.
        if (mode == 0 || mode == 1 || mode == 6 || (mode == 4 && p_.KohoNO == koho::Dento)) {
            // The copy of the floors must be taken before the delete, because
            // yukaHenkoUtiwakeKaijo compares the plan with it afterwards.
            const YukaKioku mae(p_);
            TansenSakujo(e);
            // The hardware results are dropped only when something was really deleted, and never
            // by a delete in mode 4.
            if (mode != 4 && st.TanSakujoAri) KanamonoKekkaKesi(p_);
            // A floor or an attic area deleted: the required strength takes the plan's areas.
            yukaHenkoUtiwakeKaijo(p_, mae);
            host_.redraw();
            p_.HenkoAri = true;
        } else if (mode == 4) {
            HariSakujo(e);
            host_.redraw();
            p_.HenkoAri = true;
        } else if (mode == 11) {
            YukaGouseiSakujo(e);
        }
        return;
    case 3:
    case 300:
        if (tool == 300 || mode == 0 || mode == 6) sikakuYuka();
        return;
    case 4:
    case 5: eriaIdo(); return;
    case 7:
        if (mode == 0) sankakuYuka();
        return;
    case 18: heikoIdo(); return;
    case 19: tantyuNyuryoku(); return;
    case 23:
    case 24: tenKigoNyuryoku(); return;
    case 31: tyotenNyuryoku(); return;
    case 32: hiutiHari(); return;
    case 36: seisinSiguti(); return;
    case 48: seisinKabe(); return;
    case 2: {
        MouseOsita = false;
        st.SyutenX = x;
        st.SyutenY = y;
        yomitoriReset();
        // A press and release that never reached state 2 drew no frame. Nothing is deleted then,
        // and tool 6 takes over from the eraser.
        if (st.NyuryokuJotai == 2) {
            if (mode == 3) {
                // The three answers about what to delete start as false and go from the question
                // straight to the delete.
                std::array<bool, 3> k{};
                HasiraSakujoKakunin(e, k);
                EriaSakujo(e, k);
            } else {
                // The crossing part takes floor edges in floor input: the floors they leave open
                // go at the tidy.
                const YukaKioku mae(p_);
                FukusuSentaku(e, WakuHyojiChu);
                yukaHenkoUtiwakeKaijo(p_, mae);
            }
            st.NyuryokuJotai = 0;
            p_.HenkoAri = true;
        } else {
            st.NyuryokuJotai = 0;
            Option2Click(6);
        }
        host_.redraw();
        return;
    }
    case 6: sentaku(); return;
    case 20:
        if (mode == 4) hariNyuryoku();
        return;
    case 35:
        if (KabeNyuryokuToroku(e, suuti)) nyuryokuAri();
        return;
    case 37:
    case 69: tareKabeNyuryoku(); return;
    case 70: {
        MouseOsita = false;
        st.SyutenX = x;
        st.SyutenY = y;
        // Without a frame there is nothing to select.
        if (st.NyuryokuJotai != 2) return;
        FukusuSentaku(e, WakuHyojiChu);
        st.NyuryokuJotai = 0;
        st.FukusyaChu = 0;
        // An empty selection opens no window and only withdraws the undo.
        if (st.SagyoDataSu < 1) {
            modoruSettei(st, false);
        } else {
            host_.redraw();
            st.EriaIdoMachi = true;
            // The attribute editor edits the selected walls together; it unlocks on closing.
            for (const char* n : {"m_file", "m_yomikomi", "m_hensyu", "m_hyoji", "m_hyoji2", "m_insatu", "m_kankyo", "m_help"})
                controls[n].enabled = false;
            controls["Frame2"].enabled = controls["Frame3"].enabled = false;
            controls["Toolbar1"].enabled = false;
            // While this is set, sentaku leaves the prompt alone.
            ZokuseiHyojiChu = true;
            host_.openWindow("zokuseihensyu", 70);
        }
        return;
    }
    default:
        // The wall tools enter a row only in mode 1; in other modes the click is ignored.
        if (kabeTool(tool) && mode == 1) kabeNyuryoku();
        return;
    }
}

void EditorSession::migiClick(double x, double y) {
    // As with the left button, a click used up here goes no further.
    if (hensyuClick(false, x, y)) return;
    EditorEnv e = env();
    const int tool = p_.display.ToolNo;
    if (tool == 1) {
        yomitoriReset();
        // Each right click puts back a deletion. When none is left to put back, the tool changes
        // to 6.
        if (!TansenSakujoModosu(e)) {
            Option2Click(6);
            host_.redraw();
        }
        return;
    }
    if (tool == 2) {
        if (!EriaSakujoModosu(e)) Option2Click(6);
        return;
    }
    // The tools whose start point a right click can take back. It acts only in state 2 and leaves
    // the tool selected for a new start.
    const bool yobi = tool == 0 || tool == 3 || tool == 7 || tool == 300 || (tool >= 8 && tool <= 17) || tool == 20 ||
                      (tool >= 25 && tool <= 30) || tool == 34 || (tool >= 37 && tool <= 47) || (tool >= 49 && tool <= 69);
    if (yobi && st.NyuryokuJotai == 2) {
        st.NyuryokuJotai = 0;
        yomitoriReset();
        if (tool == 3 || tool == 300) {
            st.Panel1 = "四角の始点を左クリック";
        } else if (tool == 7) {
            // Both counters go back with the start point; otherwise the next click would count as
            // a later vertex of the dropped triangle.
            NitenIdoClick = 0;
            TyotenClick = 0;
            st.Panel1 = "三角の始点を左クリック";
        } else {
            st.Panel1 = "始点を左クリック";
        }
        host_.redraw();
    }
    // Reached also by the tools whose start was just dropped, which then arrive with state 0.
    migiSonota(tool);
}

void EditorSession::keyDown(int code, bool shift) {
    Ugoki u(*this);
    (void)shift;
    // 27 is the Esc key; every other key is passed on.
    if (code != 27) {
        sonotaKey(code, shift);
        return;
    }
    const int mode = p_.display.NyuryokuMode, tool = p_.display.ToolNo;
    if (mode == 11 && tool == 31) {
        EditorEnv e = env();
        // Esc takes back a vertex of the polygon being entered, never a region.
        if (st.NyuryokuJotai != 0) ModoruMenu(e);
        // The click count follows the vertex taken back, for example from 3 to 2. When the polygon
        // is used up and the state is 0, the count is cleared too, so the next click starts a new
        // one.
        if (TyotenClick > 0) --TyotenClick;
        if (st.NyuryokuJotai == 0) TyotenClick = 0;
        return;
    }
    if (mode == 11 && tool == 1) {
        EditorEnv e = env();
        SakujoDataModosu(e);
        return;
    }
    TyokkoLock = false;
    // Only the pending input ends. Lifted rows stay lifted, as hikiageAri does not look at this
    // state.
    st.NyuryokuJotai = 0;
    host_.overlay(overlayFigures());
}

bool EditorSession::menu(std::string_view name) {
    Ugoki u(*this);
    // While the two-point move waits for its points no other edit command starts: an origin move
    // started under it would wait for a pick on the board, whose clicks the move takes.
    if (ido.IdoTenMachi) return true;
    // Gets the name first. Names that neither it nor the branches here know return false, which
    // tells the caller that the command was not handled.
    if (hensyuMenu(name)) return true;
    EditorEnv e = env();
    if (name == "m_hensyu_modoru") {
        modoru();
        return true;
    }
    if (name == "m_hensyu_sentaku") {
        Option2Click(6);
        return true;
    }
    if (name == "m_hensyu_zokusei") {
        // Opens with a current pick, or with tool 35 even when nothing is picked.
        if (controls["m_hensyu_zokusei"].enabled || p_.display.ToolNo == 35) zokuseiHensyuKaisi();
        return true;
    }
    if (name == "m_hensyu_sentakukaijo") {
        // The flags go together with the selection, so that neither the attribute command nor a
        // later undo relies on a pick that is gone.
        st.m_hensyu_zokusei = false;
        SentakuKaijo(e);
        st.NyuryokuJotai = 0;
        st.TanSakujoAri = false;
        st.EriaSentakuAri = false;
        return true;
    }
    return false;
}

// Refreshes the two undo controls when modoruKijunKakunin returns true. During an event it does
// nothing.
void EditorSession::planKakunin() {
    // Within an event its own end looks.
    if (ugokiFukasa_ != 0 || !modoruKijunKakunin(p_, st)) return;
    modoruHyoji();
}

// Both controls follow the one flag, so the toolbar key and the menu item cannot differ.
void EditorSession::modoruHyoji() {
    controls["btnModoru"].enabled = st.btnModoru;
    controls["m_hensyu_modoru"].enabled = st.btnModoru;
}

bool EditorSession::toolbar(std::string_view key) {
    Ugoki u(*this);
    // An unknown key returns false and changes nothing.
    if (key != "btnModoru") return false;
    modoru();
    return true;
}

// The toolbar's key and the Edit menu's 「１つ戻る」 are one command, offered together: the axis
// lines entered last in axis input, the vertex of a polygon being entered and the floor-stiffness
// element deleted last in floor-stiffness input, otherwise the undo by tool.
void EditorSession::modoru() {
    // The undo of the edit tools has the first claim; the rest runs only when it returns false,
    // and then only while btnModoru is set.
    if (hensyuModoru()) return;
    if (!st.btnModoru) return;
    EditorEnv e = env();
    const int mode = p_.display.NyuryokuMode, tool = p_.display.ToolNo;
    // A selection holds row numbers and the undo may change the rows, so it is cleared first.
    // Deleting and polygon entry in mode 11 keep theirs.
    if (!(mode == 11 && (tool == 1 || tool == 31))) SentakuKaijo(e);
    ModoruMenu(e);
}

// Answers whether an undo has something to take back, without doing it. The special inputs are
// asked first, each by its own count; the undo by tool is the fallback.
bool EditorSession::modoruAri() const {
    const DisplayState& d = p_.display;
    // Axis lines count only beyond those present before the entry: with TorisinSuMae 3 and
    // TorisinSu 5 there is something to undo, at 3 there is not.
    if (d.NyuryokuMode == 2 && (d.ToolNo == 21 || d.ToolNo == 22)) return p_.TorisinSu > p_.TorisinSuMae;
    if (d.NyuryokuMode == 11 && d.ToolNo == 31 && st.NyuryokuJotai != 0) return true;
    if (d.NyuryokuMode == 11 && d.ToolNo == 1) return st.SakujoDataSu > 0;
    return !HitotuModoruNaiyo(p_, st).nai();
}

// ---- entries ----

void EditorSession::senNyuryoku() {
    const int mode = p_.display.NyuryokuMode;
    if (mode == 2) return;
    // Keeps the raw pointer before snap moves the input point; the right-angle lock judges the
    // direction by it.
    const double x = st.NyuryokuTenX, y = st.NyuryokuTenY;
    if (!snap()) return;
    if (sitenTori(mode == 7 ? "消去する部屋線の終点を左クリック　　始点を取り消す場合は、右クリック"
                              : "終点を左クリック　　始点を取り消す場合は、右クリック")) return;
    yomitoriReset();
    if (TyokkoLock) {
        // The larger raw distance decides the axis, and a tie goes to vertical. From (0,0) with
        // the pointer at (300,1000) and a snapped end of (310,1010), the line ends at (0,1010).
        if (std::fabs(x - st.SitenX) <= std::fabs(y - st.SitenY)) st.SyutenX = st.SitenX;
        else st.SyutenY = st.SitenY;
    }
    bool kept = false;
    if (p_.ZumenDataSu >= kZumenMax) {
        genkai(host_.messages(), "ＤＡＴＡが、許容値に達しています。");
    } else {
        // Rows count from 1. The new row is cleared before it is filled, so that fields not set
        // here hold nothing from an earlier use.
        const int r = ++p_.ZumenDataSu;
        p_.ZumenData.clearRow(r);
        const bool heyasen = mode == 7;
        p_.ZumenData(col::ZumenSyubetu, r) = Cell::integer(heyasen ? kind::HeyasenSyokyo : kind::Hojosen);
        SenbunZahyoSettei(p_, st.SitenX, st.SitenY, st.SyutenX, st.SyutenY);
        p_.ZumenData(col::ZumenSenHaba, r) = Cell::integer(1);
        p_.ZumenData(col::ZumenIro, r) = Cell::integer(heyasen ? 2 : 6);
        p_.ZumenData(col::ZumenKai, r) = Cell::integer(p_.display.HyojiKai);
        kept = true;
    }
    st.Panel1 = mode == 7 ? "消去する部屋線の始点を左クリック" : "始点を左クリック";
    p_.HenkoAri = true;
    st.NyuryokuJotai = 0;
    if (kept) {
        // Runs on the stored row. Only a line that passes is recorded for undo.
        kept = HokoGosaKakunin(p_, settei_, host_.messages());
        if (kept) nyuryokuAri();
    }
    host_.redraw();
}

// Fills row r for the wall tool in use. The caller must already have counted and cleared the row
// and raised KabeBangoSu, because that counter becomes the wall's number.
void EditorSession::kabeGyo(int r) {
    CellTable& z = p_.ZumenData;
    const int tool = p_.display.ToolNo, kai = p_.display.HyojiKai;
    // The specification row counts from 0, while the number stored in the drawing row counts from
    // 1.
    const int gyo = kabeSiyoGyoOfTool(tool);
    const int no = gyo + 1;
    const Senbun s = senbunJun(st.SitenX, st.SitenY, st.SyutenX, st.SyutenY);
    int muki;
    // The direction comes from the order of the two clicks: 1 when drawn towards larger x or y,
    // otherwise 2. KabeHoko 1 and 3 compare x, the others y.
    if (s.KabeHoko == 1 || s.KabeHoko == 3) muki = st.SitenX < st.SyutenX ? 1 : 2;
    else muki = st.SitenY < st.SyutenY ? 1 : 2;
    const CellTable& k = p_.KabeSiyoData;
    z(col::ZumenSyubetu, r) = Cell::integer(kind::TairyokuKabe);
    SenbunZahyoSettei(p_, st.SitenX, st.SitenY, st.SyutenX, st.SyutenY);
    z(col::ZumenMei, r) = Cell::integer(0);
    z(col::ZumenSenHaba, r) = Cell::integer(2);
    // Numbers 1 to 10 give colours 10 to 19, numbers 11 to 20 give 50 to 59, and anything higher
    // gives 20.
    z(col::ZumenIro, r) = Cell::integer(int16_t(no <= 10 ? 9 + no : no <= 20 ? 39 + no : 20));
    z(col::ZumenKai, r) = Cell::integer(int16_t(kai));
    z(col::ZumenNo, r) = Cell::integer(int16_t(no));
    z(col::KabeBairitu, r) = k(siyo::SiyoKabeBairitu, gyo);
    z(col::KabeBango, r) = Cell::integer(p_.KabeBangoSu);
    z(col::KabeHoko, r) = Cell::integer(int16_t(s.KabeHoko));
    const double code = siyoNum(k, siyo::SiyoNchiSujikaiNO, gyo);
    // Codes 1, 4 and 7 have a mirrored partner one higher, so a wall drawn backwards with code 4
    // stores 5. All other codes are copied whatever the direction.
    if (muki == 2 && (code == 1 || code == 4 || code == 7)) z(col::SujikaiHoko, r) = Cell::dbl(code + 1);
    else z(col::SujikaiHoko, r) = k(siyo::SiyoNchiSujikaiNO, gyo);
    z(col::KabeKijunTairyoku, r) = k(siyo::SiyoKijunTairyoku, gyo);
    z(col::KabeKijunGosei, r) = k(siyo::SiyoKijunGosei, gyo);
    // The wall attribute panel is the survey's: the storey buttons, the method switch and the
    // apply step choose its joint and foundation classes there.
    const auto& Option16 = p_.survey.Option16;
    // Gives the chosen button's place in its group, counted from 1: with Option16[11] set,
    // option(10, 12) returns 2. It returns 0 when none is set, and the field then stays cleared.
    auto option = [&](int from, int to) {
        for (int i = from; i <= to; ++i)
            if (Option16[i]) return i - from + 1;
        return 0;
    };
    if (int v = option(0, 3)) z(col::KabeSetugoSiyo, r) = Cell::integer(int16_t(v));
    if (int v = option(10, 12)) z(col::KabeRekka, r) = Cell::integer(int16_t(v));
    // This button overrides the opening groups: both fields are written as 0, whatever buttons 5
    // to 9 show.
    if (Option16[4]) {
        z(col::KabeKaiko, r) = Cell::integer(0);
        z(col::KabeKaikoSyurui, r) = Cell::integer(0);
    } else {
        if (int v = option(5, 7)) z(col::KabeKaiko, r) = Cell::integer(int16_t(v));
        if (int v = option(8, 9)) z(col::KabeKaikoSyurui, r) = Cell::integer(int16_t(v));
    }
    // Only storey 1 takes its foundation class from the panel; the other storeys get 1.
    if (kai == 1) {
        if (int v = option(13, 15)) z(col::KabeKisoSiyo, r) = Cell::integer(int16_t(v));
    } else {
        z(col::KabeKisoSiyo, r) = Cell::integer(1);
    }
    z(col::KabeSiyo13, r) = k(siyo::SiyoSujikaiTeigenTairyoku, gyo);
    z(col::KabeSiyo15, r) = k(siyo::SiyoSujikaiTeigenGosei, gyo);
    // The storey is held to 1..3 before it serves as an index, so storey 4 takes the height of
    // storey 3.
    z(col::KabeTaka, r) = Cell::dbl(settei_.UtinoriKabeTaka[std::size_t(std::clamp(kai, 1, 3))]);
}

// In state 0 it takes the point as the start and returns true, which tells the caller to wait.
// Otherwise it takes the point as the end and returns false; the caller then completes the entry
// and sets the state back to 0. The point must be snapped before the call.
bool EditorSession::sitenTori(const std::string& prompt) {
    if (st.NyuryokuJotai == 0) {
        st.SitenX = st.NyuryokuTenX;
        st.SitenY = st.NyuryokuTenY;
        st.NyuryokuJotai = 1;
        st.Panel1 = prompt;
        return true;
    }
    st.SyutenX = st.NyuryokuTenX;
    st.SyutenY = st.NyuryokuTenY;
    return false;
}

void EditorSession::kabeNyuryoku() {
    if (!snap()) return;
    if (sitenTori("終点を左クリック　始点を取り消す場合は、右クリック")) return;
    yomitoriReset();
    bool kept = false;
    if (p_.ZumenDataSu >= kZumenMax) {
        genkai(host_.messages(), "ＤＡＴＡが、許容値に達しています。");
    } else if (p_.survey.Check3[1] != 0 && p_.display.HyojiKai == 1) {
        genkai(host_.messages(), "１階が非木造の場合、１階に壁は、入力できません。");
    } else {
        const int r = ++p_.ZumenDataSu;
        // Raised before kabeGyo, which reads the counter as the new wall's number.
        ++p_.KabeBangoSu;
        p_.ZumenData.clearRow(r);
        kabeGyo(r);
        kept = true;
    }
    st.Panel1 = "始点を左クリック";
    KanamonoKekkaKesi(p_);
    host_.redraw();
    p_.HenkoAri = true;
    st.NyuryokuJotai = 0;
    if (kept) {
        kept = HokoGosaKakunin(p_, settei_, host_.messages());
        // The wall was already shown by the redraw before the check, so a refusal needs a second
        // one to take it off the plan.
        if (!kept) host_.redraw();
    }
    if (kept) nyuryokuAri();
}

void EditorSession::tareKabeNyuryoku() {
    if (!snap()) return;
    if (sitenTori("終点を入力　　***実行しない場合は、右クリック***")) return;
    yomitoriReset();
    const int tool = p_.display.ToolNo;
    bool kept = false;
    if (p_.ZumenDataSu >= kZumenMax) {
        genkai(host_.messages(), "ＤＡＴＡが、許容値に達しています。");
    } else {
        const double sx = st.SitenX, sy = st.SitenY, ex = st.SyutenX, ey = st.SyutenY;
        // The ends are compared after Fix01, in the form in which the row stores them. Coincident
        // ends count as horizontal.
        const bool yoko = hasu::Fix01(sy) == hasu::Fix01(ey), tate = !yoko && hasu::Fix01(sx) == hasu::Fix01(ex);
        // Stores the ends in rising order, by y for a vertical wall and by x for the others:
        // clicks at (2000,500) and (1000,500) store x1 as 1000 and x2 as 2000.
        const bool sFirst = tate ? sy <= ey : sx <= ex;
        const double x1 = sFirst ? sx : ex, y1 = sFirst ? sy : ey, x2 = sFirst ? ex : sx, y2 = sFirst ? ey : sy;
        const int r = ++p_.ZumenDataSu;
        p_.ZumenData.clearRow(r);
        p_.ZumenData(col::ZumenSyubetu, r) = Cell::integer(tool == 37 ? kind::TareKabe : kind::TareKosiKabe);
        p_.ZumenData(col::ZumenX1, r) = Cell::dbl(hasu::Fix01(x1));
        p_.ZumenData(col::ZumenY1, r) = Cell::dbl(hasu::Fix01(y1));
        p_.ZumenData(col::ZumenX2, r) = Cell::dbl(hasu::Fix01(x2));
        p_.ZumenData(col::ZumenY2, r) = Cell::dbl(hasu::Fix01(y2));
        p_.ZumenData(col::ZumenKai, r) = Cell::integer(p_.display.HyojiKai);
        // A slanted wall is entered all the same; the message only tells that it adds no strength.
        if (!yoko && !tate) {
            MessageRequest m;
            m.text = std::string(tool == 37 ? "独立柱に、斜め方向の垂壁があっても" : "独立柱に、斜め方向の垂壁・腰壁があっても") +
                     "\r\n耐力に加算しません。";
            m.title = "情報";
            m.icon = MsgIcon::Information;
            host_.messages().show(m);
        }
        // The check runs on the stored row, and its result decides whether the entry is recorded
        // for undo.
        kept = TareKabeJuhukuChk(p_, settei_, host_.messages());
    }
    st.Panel1 = "始点を左クリック";
    host_.redraw();
    if (kept) nyuryokuAri();
    p_.HenkoAri = true;
    st.NyuryokuJotai = 0;
}

void EditorSession::hariNyuryoku() {
    if (!snap()) return;
    if (sitenTori("終点を左クリック")) return;
    double x1, y1, x2, y2;
    // The coordinates are compared exactly, so a beam needs its ends on the very same x or y. The
    // smaller coordinate is stored first.
    if (st.SyutenX == st.SitenX) {
        x1 = x2 = st.SitenX;
        y1 = std::min(st.SitenY, st.SyutenY);
        y2 = std::max(st.SitenY, st.SyutenY);
    } else if (st.SyutenY == st.SitenY) {
        y1 = y2 = st.SitenY;
        x1 = std::min(st.SitenX, st.SyutenX);
        x2 = std::max(st.SitenX, st.SyutenX);
    } else {
        return;  // a beam is horizontal or vertical: the start stays pending
    }
    if (p_.ZumenDataSu >= kZumenMax) {
        genkai(host_.messages(), "ＤＡＴＡが、許容値に達しています。");
        host_.redraw();
    } else {
        const int r = ++p_.ZumenDataSu;
        p_.ZumenData.clearRow(r);
        p_.ZumenData(col::ZumenSyubetu, r) = Cell::integer(kind::Hari);
        p_.ZumenData(col::ZumenX1, r) = Cell::dbl(hasu::Fix01(x1));
        p_.ZumenData(col::ZumenY1, r) = Cell::dbl(hasu::Fix01(y1));
        p_.ZumenData(col::ZumenX2, r) = Cell::dbl(hasu::Fix01(x2));
        p_.ZumenData(col::ZumenY2, r) = Cell::dbl(hasu::Fix01(y2));
        p_.ZumenData(col::ZumenSenHaba, r) = Cell::integer(1);
        p_.ZumenData(col::ZumenIro, r) = Cell::integer(31);
        p_.ZumenData(col::ZumenKai, r) = Cell::integer(p_.display.HyojiKai);
        // No later check can refuse the beam, so it is recorded straight away.
        nyuryokuAri();
        host_.redraw();  // the beam is shown at once (beam input does not recalculate)
    }
    st.Panel1 = "始点を左クリック";
    p_.HenkoAri = true;
    st.NyuryokuJotai = 0;
}

void EditorSession::sentaku() {
    EditorEnv e = env();
    // A new pick withdraws the undo offer and forgets the earlier row before the mode's own
    // selection runs.
    modoruSettei(st, false);
    st.SentakuGyo = 0;
    const int mode = p_.display.NyuryokuMode;
    switch (mode) {
    case 1:
    case 11:
        // Cleared before the pick, so that a set flag afterwards comes from this pick.
        st.ZokuseiHensyuChu = false;
        KabeSentaku(e);
        break;
    case 3: HasiraSentaku(e); break;
    case 4: HariSentaku(e); break;
    case 6: YukaSentaku(e); break;
    case 0: {
        st.SentakuSankakuNo = 0;
        st.ZokuseiHensyuChu = false;
        // Guide lines are tried first, but only while they are shown. Those of this storey go back
        // to colour 6, which takes away the highlight of an earlier pick.
        if (p_.display.m_hyoji_Hojosen) {
            const int n = zumenGyoSu(p_);
            for (int r = 1; r <= n; ++r)
                if (p_.ZumenData.toInt(col::ZumenSyubetu, r) == kind::Hojosen &&
                    p_.ZumenData.toInt(col::ZumenKai, r) == p_.display.HyojiKai)
                    p_.ZumenData(col::ZumenIro, r) = Cell::integer(6);
            KabeSentaku(e);
        }
        // The floors get the click only when no guide line took it.
        if (!p_.display.m_hyoji_Hojosen || st.SentakuGyo == 0) YukaSentaku(e);
        break;
    }
    default: break;
    }
    bool notice = false;
    // Decides by mode whether the pick has attributes worth a prompt. Beams give one only when
    // KohoNO is 1 or Dento.
    switch (mode) {
    case 0: notice = (p_.display.m_hyoji_Hojosen && st.SentakuGyo != 0) || st.ZokuseiHensyuChu; break;
    case 1:
    case 3:
    case 11: notice = st.SentakuGyo != 0; break;
    case 4: notice = st.SentakuGyo != 0 && (p_.KohoNO == 1 || p_.KohoNO == koho::Dento); break;
    case 6: notice = st.ZokuseiHensyuChu; break;
    default: break;
    }
    // The pick enables Edit > 属性編集; the prompt says how to open it.
    controls["m_hensyu_zokusei"].enabled = st.SentakuGyo != 0 || st.ZokuseiHensyuChu;
    // The state keeps a copy of the menu flag, so both must be set together.
    st.m_hensyu_zokusei = controls["m_hensyu_zokusei"].enabled;
    // An attribute window that is already open keeps its own prompt.
    if (notice && !ZokuseiHyojiChu) st.Panel1 = "右クリックで、編集画面表示";
}

}  // namespace kenmora
