// The session's surround: the texts and undo state a tool choice writes, the control states the
// window mirrors, the pointer feedback's state, keys, the timer, presses on named controls and
// what the companion windows' closing gives back.
#include <cmath>

#include <filesystem>

#include "base/hasu.h"
#include "base/vb.h"
#include "draw/board_view.h"
#include "board/editor_session.h"
#include "board/kyuchaku.h"
#include "joints/kabe_syusyu.h"
#include "settings/settei.h"
#include "calc/kabe_siyo.h"

namespace kenmora {

using namespace vb;

namespace {

// The wall buttons lie in three separate ranges of tool numbers. Tool 48 is left out on purpose of
// the test: toolTexts shows it the List6 description as it does for the walls, but not the wall
// attribute panel.
bool kabeTool(int t) { return (t >= 8 && t <= 17) || (t >= 38 && t <= 47) || (t >= 49 && t <= 68); }

// Tools whose second point the Shift lock puts on the horizontal or vertical.
bool lockTool(int t) {
    return t == 0 || t == 6 || t == 7 || (t >= 8 && t <= 17) || t == 18 || t == 20 || t == 21 || t == 22 ||
           (t >= 25 && t <= 30) || t == 300 || t == 34 || t == 37;
}

constexpr const char* kMenus[] = {"m_file", "m_yomikomi", "m_hensyu", "m_hyoji", "m_hyoji2", "m_insatu", "m_kankyo", "m_help"};
// What a companion window's closing gives back: the menus but 印　刷, which keeps the state its
// opener left (the plan view has it off); 読込履歴 the window offers only with a history.
constexpr const char* kMenusBack[] = {"m_file", "m_yomikomi", "m_hensyu", "m_hyoji", "m_hyoji2", "m_kankyo", "m_help"};

}  // namespace

// The wall attribute panel of a wall button: no opening types without an opening, and no opening
// for a specification whose frame element names a brace.
void EditorSession::kabeToolPanel(int tool) {
    // toolTexts hides this panel for every choice and calls here afterwards, so the panel is up
    // only while a wall button is the current tool.
    controls["Picture3(0)"].visible = true;
    controls["Frame5(1)"].visible = p_.KohoNO != koho::Dento;
    auto& o = p_.survey.Option16;
    auto& en = p_.survey.enabled.Option16;
    if (!o[5]) {
        o[8] = o[9] = false;
        en[8] = en[9] = false;
    } else if (SujikaiKabeHantei(p_, tool)) {
        o[9] = false;
        en[9] = false;
        MessageRequest m;
        m.text = "「筋かい」と書かれている壁は、有開口壁に設定できません。";
        m.title = "情報";
        m.icon = MsgIcon::Information;
        host_.messages().show(m);
        // The option flags are separate booleans and do not clear each other. Falling back to
        // Option16(4) therefore has to clear 5 to 9 by hand, or two choices of the group would
        // stand at once.
        o[5] = o[8] = false;
        en[8] = false;
        o[4] = true;
        o[6] = o[7] = false;
    }
    // The flags above were written straight into the survey state, so the host has to be told
    // before its inputs can follow them.
    host_.surveyInputsChanged();
}

// The select tool of axis input: free axis names in the attribute editor, which locks the
// palettes and menus while it is open. False when there is no axis line (tool 21 instead).
bool EditorSession::niniJikumeiKaisi() {
    if (p_.TorisinSu < 1) {
        MessageRequest m;
        m.text = "通り芯が入力されていないので、選択できません。";
        m.title = "任意軸名付加";
        m.icon = MsgIcon::Information;
        host_.messages().show(m);
        // Without an axis line there is nothing to pick, so the choice is turned into tool 21. The
        // result is still true, which makes toolTexts return instead of going on with tool 6 after
        // the nested choice has done its own work.
        Option2Click(21);
        controls["Panel2"].caption = "編集";
        return true;
    }
    DisplayState& d = p_.display;
    st.Panel1 = "任意軸名を付加する通り芯を左クリック";
    // The display setting is kept as text before the block below may change it; taken later, it
    // would read "True" every time.
    SagyoMoji2 = d.m_hyoji_torisin_nini ? "True" : "False";
    // tick compares the picked axis line's free name with this text, so the watch starts from an
    // empty name.
    SentakuKiokuMoji.clear();
    if (!d.m_hyoji_torisin_nini) {
        // The three axis-name displays exclude each other but are plain flags, so switching one on
        // means clearing the other two.
        d.m_hyoji_torisin_nini = true;
        d.m_hyoji_torisin_kan = false;
        d.m_hyoji_torisindeforut = false;
        MessageRequest m;
        m.text = "任意軸名表示に切り替えます。";
        m.title = "通芯表示";
        m.icon = MsgIcon::Information;
        host_.messages().show(m);
        host_.redraw();
    }
    for (const char* n : kMenus) controls[n].enabled = false;
    controls["Frame1"].enabled = controls["Frame2"].enabled = controls["Frame3"].enabled = false;
    controls["Toolbar1"].enabled = false;
    ControlState& t = controls["Timer1"];
    // tick returns at once unless this timer is enabled. windowClosed switches it off again when
    // the editor goes.
    t.enabled = true;
    t.interval = 500;
    host_.openWindow("zokuseihensyu", 0);
    controls["Panel2"].caption = "編集";
    controlsSync();
    return true;
}

// Works in two stages: first the resets that hold for every tool, then the additions of the chosen
// one. The order matters, because the later steps show or lock again what the resets have just
// hidden or unlocked. Branches that choose another tool through Option2Click return afterwards, so
// the settings of the refused tool are not laid over those of its replacement.
void EditorSession::toolTexts(int tool) {
    const int mode = p_.display.NyuryokuMode;
    const ToolMoji m = toolMoji(p_, tool, mode);
    st.Panel1 = m.panel1;
    if (!m.keepPanel2) controls["Panel2"].caption = m.panel2;
    // The watermark is the row count before the tool adds anything. With 40 rows in the table it
    // is 40, and rows appended from now on are 41 and up.
    if (m.watermark) st.ModoruGyo = p_.ZumenDataSu;
    if (m.undo < 0) modoruSettei(st, false);
    st.TanSakujoAri = false;
    st.EriaSentakuAri = false;
    controls.choose("Option2", tool);
    // What every choice resets around the board.
    controls["m_hensyu_zokusei"].enabled = false;
    controls["btnSaihyoji"].enabled = true;
    controls["m_hensyu_gentenIDO_modosu"].enabled = false;
    controls["m_hensyu_BackDATAIDO_modosu"].enabled = false;
    controls["m_hyoji_HyojiZahyo"].enabled = true;
    controls["m_hyoji_Hojosen"].enabled = true;
    // The Display menu refreshes its items from the display state when it opens.
    p_.display.m_hyoji_HyojiZahyo_enabled = true;
    p_.display.m_hyoji_Hojosen_enabled = true;
    controls["List5"].visible = false;
    controls["List6"].visible = false;
    controls["Picture3(0)"].visible = false;
    // The frame appears when at least one axis line carries colour 2. The scan stops at the first
    // one found, and is skipped altogether when the frame is already visible.
    if (mode == 1 && p_.SetugoKeisanUMU == 1 && p_.KaisuNO < 2 && p_.TorisinSu >= 1 && !controls["Frame10(0)"].visible) {
        for (int r = 1; r <= p_.TorisinSu; ++r)
            if (p_.TorisinData.num(torisin::TorisinIro, r) == 2) {
                controls["Frame10(0)"].visible = true;
                break;
            }
    }
    if (tool == 6) controls["btnSaihyoji"].enabled = false;
    if (tool == 0 && mode != 2 && mode != 7) {
        // Auxiliary lines stay visible while they are drawn.
        p_.display.m_hyoji_Hojosen = true;
        controls["m_hyoji_Hojosen"].enabled = false;
        p_.display.m_hyoji_Hojosen_enabled = false;
        host_.redraw();
    }
    if (tool == 30) {
        // The display is forced on and its menu item locked while tool 30 is current. The next
        // choice unlocks the item through the resets above, which leave the display flag itself as
        // it is.
        p_.display.m_hyoji_HyojiZahyo = true;
        controls["m_hyoji_HyojiZahyo"].enabled = false;
        p_.display.m_hyoji_HyojiZahyo_enabled = false;
        host_.redraw();
    }
    if ((tool == 3 || tool == 7) && mode == 0) {
        // The room names of the floors: the list of the user's file.
        situmei.NyuryokuHeyamei.clear();
        const ProgramFolders f = situmeiFolders(host_);
        if (situmeiListAri(f)) {
            SitumeiListYomikomi(situmei, f, host_.messages());
            controls["List5"].visible = true;
        }
    }
    if (kabeTool(tool) || tool == 48) {
        std::string text;
        // The line break goes before each line but the first, so two lines "A" and "B" give "A\nB"
        // with no blank line at either end.
        for (const std::string& z : KabeSiyoSetumeiHyoji(p_, tool)) text += (text.empty() ? "" : "\n") + z;
        controls["List6"].caption = text;
    }
    if (kabeTool(tool)) kabeToolPanel(tool);
    if (tool == 48 || kabeTool(tool)) controls["List6"].visible = true;
    if (tool == 20 && p_.KohoNO == koho::Dento) {
        MessageRequest m;
        m.text = "「伝統的構法」のままでは、梁を入力できません。\r\n\r\n「在来軸組工法」に変更して、梁を入力後、\r\n\r\n"
                 "「伝統的構法」に戻り、入力を続けてください。";
        m.title = "梁入力の注意";
        m.icon = MsgIcon::Warning;
        host_.messages().show(m);
        // The beam tool is refused by choosing 37 and then 69, so 69 is the last choice made. The
        // return keeps the rest of this method from running for tool 20.
        Option2Click(37);
        Option2Click(69);
        return;
    }
    if (tool == 6 && mode == 2 && niniJikumeiKaisi()) return;
    if (tool == 19) {
        // The column offsets: the panel opens with empty boxes.
        ControlState& pic = controls["Picture2(16)"];
        pic.visible = true;
        pic.place.height = 960;
        controls["Text7(61)"].caption.clear();
        controls["Text7(62)"].caption.clear();
        // Picture2(16) also serves as the offset panel of the area move, where Command3(4) applies
        // the displacement. Column offsets are not applied through that button, so it is hidden
        // here.
        controls["Command3(4)"].visible = false;
        // pointerFigure adds these two offsets to the pointer for tool 19, so they start at zero
        // like the emptied boxes. State 1 is needed too: at 0 pointerFigure would draw nothing.
        st.HensyuX1 = st.HensyuY1 = 0;
        st.NyuryokuJotai = 1;
    }
    if (tool == 18 || tool == 32 || tool == 36) {
        for (const char* n : kMenus) controls[n].enabled = false;
        // The snap palette stays usable for tools 32 and 36 and is locked for 18 only.
        controls["Frame1"].enabled = tool != 18;
        controls["Frame2"].enabled = false;
        controls["Frame3"].enabled = false;
        controls["Toolbar1"].enabled = false;
        // windowClosed acts on "OffsetBord" only while this flag is set, so without it the menus
        // and palettes locked above would not be given back.
        OffsetBordHyojiChu = true;
        host_.openWindow("OffsetBord", tool == 18 ? 1 : tool == 32 ? 2 : 3);
    }
    if (tool == 35) zokuseiHensyuKaisi();
    controlsSync();
}

// Copies session state into the control states, one way only. Code that changes st.Panel1,
// st.btnModoru, the snap mode, the input mode or the tool has to call this afterwards for the
// window to see it. The caption of Panel2 has no such source and is written directly where it
// changes.
void EditorSession::controlsSync() {
    controls["btnModoru"].enabled = st.btnModoru;
    controls["m_hensyu_modoru"].enabled = st.btnModoru;
    controls["Panel1"].caption = st.Panel1;
    controls.choose("Option1", KyuchakuMode);
    controls.choose("Option3", p_.display.NyuryokuMode);
    // Tool 300 has no button of its own in the palette; button 30 stands for it.
    controls.choose("Option2", p_.display.ToolNo == 300 ? 30 : p_.display.ToolNo);
}

void EditorSession::paletteRestore() {
    paletteFukki(KyuchakuMode, p_.display.NyuryokuMode, p_.display.ToolNo == 300 ? 30 : p_.display.ToolNo);
}

void EditorSession::paletteFukki(int snap, int mode, int tool) {
    Ugoki u(*this);
    // The palettes given back after a look at the survey pages or the results are no choice of
    // the user's: the undo of the entries made before and the moves' 前に戻す stay as they were
    // (the mode's tidy, where it changes the plan, still ends them at the end of this event).
    const bool modoru = st.btnModoru;
    const int gyo = st.ModoruGyo;
    const EditorState::Modoru syurui = st.ModoruSyurui;
    // The undo state is saved before the clicks below, because a tool choice can switch undo off
    // and move the watermark. Saving it after them would keep the altered values.
    std::optional<EditorState::Utusi> utusi = st.MaeUtusi;
    // The whole move state is copied, but only the two take-back flags, IdoMae and IdoAto are
    // restored; other fields keep what the clicks leave in them.
    const IdoJotai idoMae = ido;
    // The offered modes are laid out first, so the clicks meet a palette that fits the project's
    // current settings. The tool comes last because a mode brings a default tool, which would
    // otherwise replace the one to be restored.
    ModePaletteSettei(controls, p_);
    Option1Click(snap);
    Option3Click(mode);
    Option2Click(tool);
    modoruSettei(st, modoru);
    st.ModoruGyo = gyo;
    st.ModoruSyurui = syurui;
    st.MaeUtusi = std::move(utusi);
    ido.m_hensyu_gentenIDO_modosu = idoMae.m_hensyu_gentenIDO_modosu;
    ido.m_hensyu_BackDATAIDO_modosu = idoMae.m_hensyu_BackDATAIDO_modosu;
    ido.IdoMae = idoMae.IdoMae;
    ido.IdoAto = idoMae.IdoAto;
    controlsSync();
}

// Updates the points of the figure that follows the pointer and returns whether there is one to
// draw. NyuryokuJotai steers it: 0 means no start point yet, 1 a start point or shape waiting, 2 a
// current position taken as well. x and y are the method's own copies, so the lock may change them
// without touching the caller's point.
bool EditorSession::pointerFigure(double x, double y) {
    const int tool = p_.display.ToolNo, mode = p_.display.NyuryokuMode;
    // The pointer's place under the board, before any lock or offset.
    controls["Label1(0)"].caption = CStr(hasu::Fix01(x));
    controls["Label1(1)"].caption = CStr(hasu::Fix01(y));
    auto lock = [&] {
        if (!TyokkoLock) return;
        // The smaller distance from the start point is the one flattened. From (1000, 1000) a
        // pointer at (1300, 1100) is 300 away in x and 100 in y, so y becomes 1000 and the line is
        // horizontal. Equal distances give a vertical line.
        if (std::fabs(x - st.SitenX) <= std::fabs(y - st.SitenY)) x = st.SitenX;
        else y = st.SitenY;
    };
    auto ends = [&] {
        st.GenzaiTenX = x;
        st.GenzaiTenY = y;
        st.NyuryokuJotai = 2;
    };
    const bool line = ido.IdoTenMachi || tool == 0 || tool == 6 || tool == 20 || tool == 37 || tool == 69 ||
                       kabeTool(tool) || (tool >= 25 && tool <= 29) || tool == 34 || tool == 7;
    if (line || tool == 18 || (tool == 31 && mode == 11)) {
        if (st.NyuryokuJotai == 0) return false;
        lock();
        ends();
        // The parallel copy's and the polygon's bands leave ΔX and ΔY as they were.
        if (line) yomitoriSa(st.SitenX, st.SitenY, x, y);
    } else if (tool == 2 || tool == 3 || tool == 70 || tool == 300) {
        // Tools 2 and 70 drag a frame and need the button held down; 3 and 300 follow the pointer
        // without it.
        if (st.NyuryokuJotai == 0 || ((tool == 2 || tool == 70) && !MouseOsita)) return false;
        if (st.NyuryokuJotai == 2) yomitoriSa(st.SitenX, st.SitenY, st.GenzaiTenX, st.GenzaiTenY);
        WakuHyojiChu = (tool == 2 || tool == 70) && mode != 3 && y >= st.SitenY;
        ends();
    } else if (tool == 4 || tool == 5) {
        if (st.NyuryokuJotai == 0) return false;
        // Tools 4 and 5 have two phases. First an area is dragged with the button held; then the
        // lifted group waits for its displacement, follows the pointer without the button and
        // obeys the Shift lock.
        if (st.EriaIdoMachi) {
            lock();
        } else {
            if (!MouseOsita) return false;
            WakuHyojiChu = y >= st.SitenY;
        }
        ends();
    } else if (tool == 19 && mode == 3) {
        if (st.NyuryokuJotai == 0) return false;
        // The start point itself moves here, as pointer plus typed offset: a pointer at x 1000
        // with HensyuX1 of 50 puts it at 1050.
        st.SitenX = x + st.HensyuX1;
        st.SitenY = y + st.HensyuY1;
        st.NyuryokuJotai = 2;
    } else if (tool == 32 || tool == 36) {
        if (st.NyuryokuJotai == 0) {
            // The first movement only arms the tool and draws nothing; from the second on the
            // start point follows the pointer.
            st.NyuryokuJotai = 1;
            return false;
        }
        st.NyuryokuJotai = 2;
        st.SitenX = x;
        st.SitenY = y;
    } else if (tool == 35) {
        if (st.NyuryokuJotai == 0) return false;
        // The bare pointer position is kept apart from the two ends, which are offsets from it. At
        // (1000, 2000) with offsets (0, 0) and (910, 0) the shape runs from (1000, 2000) to (1910,
        // 2000).
        SuutiTenX = x;
        SuutiTenY = y;
        st.SitenX = x + suuti.HensyuX1;
        st.SitenY = y + suuti.HensyuY1;
        st.GenzaiTenX = x + suuti.HensyuX2;
        st.GenzaiTenY = y + suuti.HensyuY2;
        st.NyuryokuJotai = 2;
    } else {
        return false;
    }
    return true;
}

void EditorSession::migiSonota(int tool) {
    switch (tool) {
    case 4:
    case 5: eriaIdoMigi(); break;
    case 18:
        // A right click first drops the band being drawn; only one with no band in progress closes
        // the window.
        if (st.NyuryokuJotai == 2) {
            st.NyuryokuJotai = 0;
            host_.redraw();
        } else {
            // The session gives its locks back before the window is closed. That clears
            // OffsetBordHyojiChu, so a further windowClosed call for the same window returns
            // without effect.
            windowClosed("OffsetBord");
            host_.closeWindow("OffsetBord", 0);
        }
        break;
    case 31:
        if (p_.display.NyuryokuMode == 11) tyotenTojiru();
        break;
    case 32:
    case 36:
        windowClosed("OffsetBord");
        host_.closeWindow("OffsetBord", 0);
        break;
    case 35:
        // State 0 takes the shape off the pointer, as pointerFigure then returns early, while the
        // entry window reopens for other values.
        st.NyuryokuJotai = 0;
        host_.openWindow("zokuseihensyu", 35);
        break;
    case 6:
        if (p_.display.NyuryokuMode != 3 && p_.display.SutiIdoJotai != 0) {
            // A numeric move previewed from the companion dialog is dropped.
            p_.display.SutiIdoJotai = 0;
            host_.redraw();
        } else if (p_.display.NyuryokuMode != 3 || st.ZokuseiHensyuChu) {
            zokuseiHensyuKaisi();
        }
        break;
    default: break;
    }
    // Runs after every case, the default one included, so the overlay matches whatever state the
    // click left.
    host_.overlay(overlayFigures());
}

void EditorSession::sonotaKey(int code, bool shift) {
    // Codes are virtual key codes, 16 being Shift. Any key pressed together with Shift ends here
    // too, so Shift with an arrow key does not move the view.
    if (code == 16 || shift) {
        if (lockTool(p_.display.ToolNo)) TyokkoLock = true;
        return;
    }
    static constexpr int kSnap[] = {kyuchaku::GridTen, kyuchaku::Jiyu, kyuchaku::Tanten, kyuchaku::Koten,
                                    kyuchaku::Senjoten, kyuchaku::Suityokuten, kyuchaku::Tyuten};
    if (code >= 112 && code <= 118) {
        const ControlState* f = controls.find("Frame1");
        // F1 to F7 choose snap modes in the order of kSnap, but must not get round a locked snap
        // palette. A Frame1 without an entry counts as enabled.
        if (f && !f->enabled) return;
        Option1Click(kSnap[code - 112]);
        return;
    }
    if (!view) return;
    bool moved = false;
    const bool direction = settei_.IdoKakuninCHK;
    switch (code) {
    case 38: moved = IdoView(*view, 1, direction); break;
    case 40: moved = IdoView(*view, 2, direction); break;
    case 37: moved = IdoView(*view, 3, direction); break;
    case 39: moved = IdoView(*view, 4, direction); break;
    case 33:
    case 34: {
        // The setting reverses the keys: Page Up adds a step when direction is true and takes one
        // off when it is false, and Page Down does the opposite.
        const int step = view->ZoomStep + ((code == 33) == direction ? 1 : -1);
        if (step > kZoomStepMax || step < kZoomStepMin) {
            // A step past either end is held at that end, and moved stays false, so no redraw
            // follows.
            view->setZoomStep(step > kZoomStepMax ? kZoomStepMax : kZoomStepMin);
        } else {
            view->setZoomStep(step);
            moved = true;
        }
        break;
    }
    default: return;
    }
    if (!moved) return;
    // A view change redraws without the recalculation.
    view->ZoomIdoChu = true;
    if (p_.display.HyojiMode == 0) host_.redraw();
    view->ZoomIdoChu = false;
}

void EditorSession::keyUp(int code, bool shift) {
    (void)code;
    (void)shift;
    if (lockTool(p_.display.ToolNo)) TyokkoLock = false;
}

// Edit > 属性編集: the picked element's values remembered for the watch, the palettes and menus
// locked while the attribute editor is open (it gives them back when it closes), the watch
// started. Nothing at all when the mode has no pick to edit.
void EditorSession::zokuseiHensyuKaisi() {
    Ugoki u(*this);
    const int mode = p_.display.NyuryokuMode, tool = p_.display.ToolNo;
    const int g = st.SentakuGyo;
    // The picked row is checked against the table before any cell of it is read; a pick of 0 or
    // beyond the last row is no row.
    const bool rowName = g >= 1 && g <= p_.ZumenDataSu;
    if (tool != 35) {
        const bool area = st.SentakuSikakuNo != 0 || st.SentakuSankakuNo != 0;
        bool ok = false;
        switch (mode) {
        case 0: ok = area || (rowName && p_.ZumenData.toInt(col::ZumenSyubetu, g) == kind::Hojosen); break;
        case 1:
        case 3:
        case 4:
        case 11: ok = g != 0; break;
        case 6: ok = area; break;
        default: break;
        }
        if (!ok) return;
        // The slots are 0 to 3 for the ends in the order X1, X2, Y1, Y2, 4 for the type or factor,
        // 5 for the floor attribute and 6 for the hidden room name. tick compares by these
        // positions, so both places have to change together.
        SentakuKioku = {st.HensyuX1, st.HensyuX2, st.HensyuY1, st.HensyuY2, 0, 0, 0};
        SentakuKiokuMoji = mode == 6 ? st.KoyaTakaSentaku : st.HensyuHeyaMei;
        SentakuKioku[5] = st.HensyuYukaZokusei;
        SentakuKioku[6] = st.HeyameiHihyoji;
        if (mode == 1 && rowName) SentakuKioku[4] = p_.ZumenData.num(col::ZumenNo, g);
        if (mode == 11 && rowName) {
            const int k = p_.ZumenData.toInt(col::ZumenSyubetu, g);
            if (k == kind::HiutiHari) SentakuKioku[4] = p_.ZumenData.num(col::ZumenNo, g);
            else if (k == kind::YukaGousei) SentakuKioku[4] = p_.ZumenData.num(col::KabeBairitu, g);
        }
    }
    // Only the prompt that announces the right click is replaced; any other text in the panel
    // stays.
    if (!ZokuseiHyojiChu && st.Panel1 == "右クリックで、編集画面表示") {
        switch (mode) {
        case 0: st.Panel1 = "左クリックで、編集床又は補助線指定"; break;
        case 1: st.Panel1 = "左クリックで、編集壁又は補助線指定"; break;
        case 3: st.Panel1 = "左クリックで、編集柱指定"; break;
        case 4:
            if (p_.KohoNO == 1) st.Panel1 = "左クリックで、編集梁指定";
            else if (p_.KohoNO == koho::Dento) st.Panel1 = "左クリックで、編集垂壁・腰壁指定";
            break;
        case 6: st.Panel1 = "左クリックで、編集床指定"; break;
        case 11: st.Panel1 = "左クリックで、編集床剛性指定"; break;
        default: break;
        }
    }
    for (const char* n : kMenus) controls[n].enabled = false;
    controls["Frame2"].enabled = controls["Frame3"].enabled = false;
    controls["Toolbar1"].enabled = false;
    // Numeric entry has no picked element to watch, so the timer is not started, and the snap
    // palette stays usable for placing the shape.
    if (tool == 35) {
        st.NyuryokuJotai = 0;
    } else {
        controls["Frame1"].enabled = false;
        ControlState& t = controls["Timer1"];
        t.enabled = true;
        t.interval = 500;
    }
    ZokuseiHyojiChu = true;
    host_.openWindow("zokuseihensyu", tool == 35 ? 35 : 0);
    controlsSync();
}

void EditorSession::tick() {
    Ugoki u(*this);
    // The attribute-edit watch: the plan follows what the open editor changed.
    const ControlState* t = controls.find("Timer1");
    // Looked up with find, since the index operator would add a missing Timer1 as enabled and so
    // start the watch.
    if (!t || !t->enabled) return;
    const int mode = p_.display.NyuryokuMode;
    auto& k = SentakuKioku;
    const std::array<double, 4> ends = {st.HensyuX1, st.HensyuX2, st.HensyuY1, st.HensyuY2};
    const bool endsNew = ends[0] != k[0] || ends[1] != k[1] || ends[2] != k[2] || ends[3] != k[3];
    auto keepEnds = [&] {
        for (int i = 0; i < 4; ++i) k[std::size_t(i)] = ends[std::size_t(i)];
    };
    EditorEnv e = env();
    switch (mode) {
    case 1:
        if (KabeZokuseiHenko) {
            p_.HenkoAri = true;
            host_.redraw();
            KabeZokuseiHenko = false;
        }
        break;
    case 0:
    case 6: {
        const std::string& moji = mode == 6 ? st.KoyaTakaSentaku : st.HensyuHeyaMei;
        // The floor attribute and the hidden-name switch count only in mode 0; mode 6 watches the
        // ends and the height text. The new values are stored before the plan is updated, so one
        // change is handled once and not on each tick.
        const bool fresh = endsNew || moji != SentakuKiokuMoji ||
                         (mode == 0 && (st.HensyuYukaZokusei != k[5] || st.HeyameiHihyoji != k[6]));
        if (!fresh) break;
        keepEnds();
        SentakuKiokuMoji = moji;
        k[5] = st.HensyuYukaZokusei;
        k[6] = st.HeyameiHihyoji;
        p_.HenkoAri = true;
        const int g = st.SentakuGyo;
        if (mode == 0 && g >= 1 && g <= p_.ZumenDataSu && p_.ZumenData.toInt(col::ZumenSyubetu, g) == kind::Hojosen)
            host_.redraw();
        else
            YukaSentaku(e);
        break;
    }
    case 3:
        // Only slots 0 and 2, X1 and Y1, are compared for a column; changes in X2 and Y2 are
        // ignored.
        if (ends[0] != k[0] || ends[2] != k[2]) {
            k[0] = ends[0];
            k[2] = ends[2];
            p_.HenkoAri = true;
            host_.redraw();
        } else if (p_.KohoNO == koho::Dento && HasiraZokuseiHenko) {
            // Once per apply of the editor.
            p_.HenkoAri = true;
            host_.redraw();
        }
        // Cleared on every tick in this mode, also when the ends had changed or the construction
        // method does not use it, so an old flag cannot cause a later redraw.
        HasiraZokuseiHenko = false;
        break;
    case 4:
        if (endsNew) {
            keepEnds();
            p_.HenkoAri = true;
            host_.redraw();
        }
        break;
    case 2: {
        // The free name of the axis line picked with the select tool.
        const int r = p_.display.SentakuTorisin;
        if (p_.display.ToolNo != 6 || r < 1 || r > p_.TorisinSu) break;
        const Cell& c = p_.TorisinData(torisin::TorisinNiniMei, r);
        // A cell holding 0 counts as having no name, so it compares equal to the empty text and is
        // not taken for an edit.
        const std::string mei = c.equals(0) ? std::string() : c.text();
        if (mei != SentakuKiokuMoji) {
            SentakuKiokuMoji = mei;
            p_.HenkoAri = true;
            host_.redraw();
        }
        break;
    }
    case 11: {
        const int g = st.SentakuGyo;
        if (g < 1 || g > p_.ZumenDataSu) break;
        const int kd = p_.ZumenData.toInt(col::ZumenSyubetu, g);
        if (kd != kind::HiutiHari && kd != kind::YukaGousei) break;
        // The watched column depends on the row's kind and must be the one zokuseiHensyuKaisi
        // stored in slot 4, or the first tick would report a change nobody made.
        const double v = p_.ZumenData.num(kd == kind::HiutiHari ? col::ZumenNo : col::KabeBairitu, g);
        if (v != k[4]) {
            k[4] = v;
            p_.HenkoAri = true;
            host_.redraw();
        }
        break;
    }
    default: break;
    }
}

void EditorSession::windowClosed(std::string_view name) {
    Ugoki u(*this);
    auto release = [&] {
        for (const char* n : kMenusBack) controls[n].enabled = true;
        controls["Frame1"].enabled = controls["Frame2"].enabled = controls["Frame3"].enabled = true;
        controls["Toolbar1"].enabled = true;
    };
    if (name == "OffsetBord") {
        if (!OffsetBordHyojiChu) return;
        OffsetBordHyojiChu = false;
        release();
        Option2Click(6);
    } else if (name == "zokuseihensyu") {
        // Read once at the start, because Option2Click below can change the current tool while the
        // later tests still mean the one the window was opened under.
        const int tool = p_.display.ToolNo;
        if (tool != 35) {
            EditorEnv e = env();
            SentakuKaijo(e);
            HasiraSentakuKaijo(p_);
        }
        // Opening the editor may have replaced the prompt, so the select tool's own text is put
        // back.
        if (tool == 6) st.Panel1 = toolMoji(p_, 6, p_.display.NyuryokuMode).panel1;
        if (tool == 35) {
            st.NyuryokuJotai = 0;
            Option2Click(6);
        }
        if (tool == 70) Option2Click(70);
        release();
        controls["m_hensyu_zokusei"].enabled = false;
        controls["Timer1"].enabled = false;
        ZokuseiHyojiChu = false;
        st.ZokuseiHensyuChu = false;
        st.HensyuYukaZokusei = 0;
        // With the row and both floor numbers at 0, zokuseiHensyuKaisi finds no pick and opens
        // nothing until another element is picked.
        st.SentakuGyo = 0;
        st.SentakuSikakuNo = 0;
        st.SentakuSankakuNo = 0;
    }
    controlsSync();
}

// The numeric entry's 入　　力: the attribute editor closes, giving back what it locked, and the
// shape waits at the pointer for its place.
void EditorSession::suutiNyuryokuKakutei() {
    for (const char* n : kMenusBack) controls[n].enabled = true;
    controls["Frame1"].enabled = controls["Frame2"].enabled = controls["Frame3"].enabled = true;
    controls["Toolbar1"].enabled = true;
    ZokuseiHyojiChu = false;
    // Unlike windowClosed this leaves tool 35 chosen. State 1 lets the next pointer movement draw
    // the shape.
    st.NyuryokuJotai = 1;
    controlsSync();
}

// Lets a press by name do what a click in the window would, under the same locks. Names outside
// the three palettes and the few undo and selection commands give NoControl; a hidden or disabled
// control, or one in a disabled frame, gives Disabled.
ControlTable::Result EditorSession::press(std::string_view name) {
    Ugoki u(*this);
    std::string base;
    int i = 0;
    const bool indexed = splitControlName(name, base, i);
    const char* frame = !indexed ? nullptr : base == "Option1" ? "Frame1" : base == "Option2" ? "Frame2" : base == "Option3" ? "Frame3" : nullptr;
    if (!frame && name != "btnModoru" && name != "m_hensyu_modoru" && name != "m_hensyu_sentakukaijo" &&
        name != "m_hensyu_sentaku" && name != "m_hensyu_zokusei")
        return ControlTable::Result::NoControl;
    const ControlState* c = controls.find(name);
    // Names without a palette are governed by the bar they sit on: the toolbar for btnModoru, the
    // Edit menu for the others. A name or frame with no state entry counts as usable.
    const ControlState* f = frame ? controls.find(frame) : controls.find(name == "btnModoru" ? "Toolbar1" : "m_hensyu");
    if ((c && (!c->enabled || !c->visible)) || (f && !f->enabled)) return ControlTable::Result::Disabled;
    // The index is checked only after the locks. "Option3(12)" passes the name test above and ends
    // as NoControl here, but gives Disabled while Frame3 is locked.
    if (base == "Option1" && i >= 0 && i <= 6) Option1Click(i);
    else if (base == "Option2" && i >= 0 && i <= 70) Option2Click(i);
    else if (base == "Option3" && i >= 0 && i <= 11) Option3Click(i);
    else if (name == "btnModoru") toolbar(name);
    else if (!indexed) menu(name);
    else return ControlTable::Result::NoControl;
    controlsSync();
    return ControlTable::Result::Done;
}

}  // namespace kenmora
