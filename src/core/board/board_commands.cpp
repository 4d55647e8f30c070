/*
 * Carries out the board's commands: view changes, toolbar keys, storey, frame-view, results and
 * overview buttons, and the activation of the main window. ToolbarButtonClick turns a key name
 * into one of the other functions or a host command. The commands change the project's display
 * state and the view first and then show the outcome through the host by enabling, showing, laying
 * out and redrawing. HyojiMode steers much of the flow: 0 is the plan, 1 to 3 are the frame views
 * and 4 is the overview. Steps that belong to the editor are reached through hooks, which are
 * tested before they are called.
 */
#include "board/board_commands.h"

#include <cmath>
#include <string>

#include "base/hasu.h"
#include "base/vb.h"
#include "board/editor_state.h"
#include "board/hanrei.h"
#include "board/hyoji_menu.h"
#include "calc/hituyo_tairyoku.h"
#include "calc/hoyu_tairyoku.h"
#include "joints/kabe_syusyu.h"
#include "joints/nchi_bl.h"
#include "calc/renzoku_kabe.h"
#include "calc/setugo_teigen.h"
#include "survey/hanei.h"
#include "calc/kabe_siyo.h"

namespace kenmora {

namespace {

// Any storey other than 2 or 3 gives the first storey's key, so the result is never null.
const char* kaiButton(int kai) { return kai == 2 ? "btn2F" : kai == 3 ? "btn3F" : "btn1F"; }

// Something to run of the editor: an unset hook does nothing.
template <class F, class... A>
void call(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
}

// An area move or copy puts back the rows it lifted and has not placed yet, whatever its prompt
// shows by now (a base point taken, Esc): the editor's step knows whether rows are lifted.
void sagyoModosu(BoardEnv& e) {
    const int tool = e.p.display.ToolNo;
    if (tool == 4 || tool == 5) {
        call(e.hooks.SagyoDataModosu, e.p);
        e.host.setVisible("Picture2(16)", false);
    }
}

// True at the first row of either wall kind. KaiButtonClick uses it to decide whether a changed
// joint or foundation class needs a question at all.
bool hasWall(const Project& p) {
    const int n = zumenGyoSu(p.ZumenData, p.ZumenDataSu);
    for (int r = 1; r <= n; ++r) {
        const double k = p.ZumenData.num(col::ZumenSyubetu, r);
        if (k == kind::TairyokuKabe || k == kind::SeisinKabe) return true;
    }
    return false;
}

// The short brace-wall warnings of one direction, storeys in order.
void sujikaiTanKabeKeikoku(BoardEnv& e, const std::function<SujikaiTanKabe(const Project&)>& chk, const char* hoko) {
    // An unset check gives no warnings. Entry 0 of the flags is not read, as storeys count from 1.
    if (!chk) return;
    const SujikaiTanKabe flags = chk(e.p);
    static const char* const kai[4] = {"", "１階", "２階", "３階"};
    for (int s = 1; s <= 3; ++s)
        if (flags[std::size_t(s)])
            e.msg.warn(std::string(hoko) + kai[s] +
                           "で\r\n900mm未満の壁に、筋かいがあります。\r\nその壁を耐力壁として評価している場合は、"
                           "\r\n修正が必要です。",
                       "筋かい壁長さの確認");
}

// Takes back one step. With the HitotuModoru hook set the editor does all of it; without the hook,
// axis lines are taken back here, one per press.
void modoru(BoardEnv& e) {
    Project& p = e.p;
    const DisplayState& d = p.display;
    // With the editor's session the axis undo is its own too: it knows whether the axis table is
    // still as the last line entered left it.
    if (e.hooks.HitotuModoru) {
        e.hooks.HitotuModoru(p);
        return;
    }
    if (d.NyuryokuMode == 2 && (d.ToolNo == 21 || d.ToolNo == 22)) {
        // Lines up to TorisinSuMae are not taken back. With TorisinSuMae 3 and TorisinSu 5, two
        // presses remove rows 5 and 4, and the second one also disables the undo entries because
        // the count has reached 3. The upper bound keeps the row index inside the axis table.
        if (p.TorisinSu > p.TorisinSuMae && p.TorisinSu <= kTorisinRows - 1) {
            const int r = p.TorisinSu;
            const double syubetu = p.TorisinData.num(torisin::TorisinSyubetu, r);
            // The counter of the line's direction has to fall together with the total; a row of
            // another kind lowers the total only.
            if (syubetu == 1) --p.TorisinSuX;
            else if (syubetu == 2) --p.TorisinSuY;
            for (int f = 0; f < kTorisinFields; ++f) p.TorisinData(f, r) = Cell::zero();
            --p.TorisinSu;
            if (p.TorisinSu == p.TorisinSuMae) {
                e.host.setEnabled("btnModoru", false);
                e.host.setEnabled("m_hensyu_modoru", false);
            }
            // Called after the count has dropped and before the redraw, so the hook works on the
            // remaining lines and the board shows its result.
            call(e.hooks.TorisinBangoSettei, p);
            e.host.redraw();
        } else {
            e.host.setEnabled("btnModoru", false);
            e.host.setEnabled("m_hensyu_modoru", false);
        }
        return;
    }
    call(e.hooks.HitotuModoru, p);
}

void ido(BoardEnv& e, int button) {
    // A pan that IdoView turns down ends here, with neither layout nor redraw.
    if (!IdoView(e.view, button, e.settei.IdoKakuninCHK)) return;
    // ZoomIdoChu is up only while the pan is being shown and has to come down again on the way
    // out, as later redraws would otherwise still run with it set.
    e.view.ZoomIdoChu = true;
    const bool tate = button == 1 || button == 2;
    // Horizontal pans of a frame view redraw it once it was drawn after its own mouse-up.
    if (!tate && e.p.display.KyokaiIdoZumi) e.host.run("JikugumiSaihyoji");
    else e.host.layout();
    // Only the plan needs this redraw; for a frame view the step above was the whole update.
    if (e.p.display.HyojiMode == 0) e.host.redraw();
    e.view.ZoomIdoChu = false;
}

// The view step shared by the standard view and the zooms: the frame view shown, or the plan.
void viewSaihyoji(BoardEnv& e) {
    // Every mode except 0 takes this path, so the plan's layout and redraw are not run while
    // another view is up.
    if (e.p.display.HyojiMode != 0) {
        e.host.run("JikugumiSaihyoji");
        return;
    }
    e.host.layout();
    e.host.redraw();
}

}  // namespace

// ---- view commands ----

void HyojunHyoji(BoardEnv& e) {
    e.host.setEnabled("m_hensyu_zokusei", false);
    HyojunHyojiView(e.view, e.settei);
    viewSaihyoji(e);
}

void Kakudai(BoardEnv& e) {
    e.host.setEnabled("m_hensyu_zokusei", false);
    KakudaiView(e.view);
    viewSaihyoji(e);
}

void Syukusyo(BoardEnv& e) {
    e.host.setEnabled("m_hensyu_zokusei", false);
    SyukusyoView(e.view);
    viewSaihyoji(e);
}

void ZoomKakudai(BoardEnv& e) {
    // The centre is the point BordMouseUp stored, so that has to be set before this runs. The
    // update then goes straight to the plan's layout and redraw, without the frame-view branch of
    // viewSaihyoji.
    ZoomKakudaiView(e.view, e.settei, e.view.MouseZahyoX, e.view.MouseZahyoY);
    ZoomIdoSaihyoji(e);
}

void ZoomIdoSaihyoji(BoardEnv& e) {
    e.view.ZoomIdoChu = true;
    e.host.layout();
    e.host.redraw();
    e.view.ZoomIdoChu = false;
}

// Returns true only when the zoom used up the click, so the caller can go on with its own handling
// otherwise. The point is stored on every release of button 1, zoom or not. After one zoom the key
// is released and disabled; btnHyojun on the plan or a storey button enables it again.
bool BordMouseUp(BoardEnv& e, int button, double x, double y) {
    if (button != 1) return false;
    e.view.MouseZahyoX = x;
    e.view.MouseZahyoY = y;
    if (!e.host.pressed("btnZoom")) return false;
    ZoomKakudai(e);
    e.host.setPressed("btnZoom", false);
    e.host.setEnabled("btnZoom", false);
    return true;
}

// ---- the toolbar ----

void ToolbarButtonClick(BoardEnv& e, std::string_view key) {
    Project& p = e.p;
    BoardHost& h = e.host;
    // Runs before the key is looked at, so a selection is dropped even by a key that matches
    // nothing below.
    call(e.hooks.SentakuKaijo, p);
    h.setVisible("StatusBar1", true);
    const bool gaiyo = p.display.HyojiMode == 4;
    // The status bar was just shown for every key; in the overview it has to be hidden again
    // before the file command runs.
    auto fileCommand = [&](const char* command) {
        if (gaiyo) h.setVisible("StatusBar1", false);
        h.run(command);
    };
    // HyojunHyoji, Kakudai and Syukusyo do not touch ZoomIdoChu themselves, so the flag is raised
    // and lowered around them here.
    auto zoom = [&](void (*command)(BoardEnv&)) {
        e.view.ZoomIdoChu = true;
        command(e);
        e.view.ZoomIdoChu = false;
    };
    if (key == "btnNew") {
        fileCommand("m_file_sinki");
    } else if (key == "btnOpen") {
        fileCommand("m_file_read");
    } else if (key == "btnSave") {
        const std::string& mei = p.DataFileMei;
        // Compares the last three characters, upper and lower case being different: "ie.kzm" goes
        // to m_file_save1, while an empty name or one shorter than three characters goes to
        // m_file_save2.
        const bool kzm = mei.size() >= 3 && mei.compare(mei.size() - 3, 3, "kzm") == 0;
        fileCommand(kzm ? "m_file_save1" : "m_file_save2");
    } else if (key == "btnPrint") {
        h.setVisible("StatusBar1", false);
        h.run("m_insatu");
    } else if (key == "btnSaihyoji") {
        e.view.ZoomIdoChu = true;
        h.redraw();
        e.view.ZoomIdoChu = false;
    } else if (key == "btnModoru") {
        modoru(e);
    } else if (key == "btnHyojun") {
        if (p.display.HyojiMode == 0) h.setEnabled("btnZoom", true);
        zoom(HyojunHyoji);
    } else if (key == "btnKakudai") {
        zoom(Kakudai);
    } else if (key == "btnSyukusyo") {
        zoom(Syukusyo);
    } else if (key == "btnZoom") {
        h.setPressed("btnZoom", true);
    } else if (key.size() == 7 && key.substr(0, 6) == "btnIDO" && key[6] >= '1' && key[6] <= '4') {
        // The condition has already fixed the length at 7 and the last character at 1 to 4, so
        // "btnIDO3" gives 3.
        ido(e, key[6] - '0');
    } else if (key == "btnGaiyo") {
        GaiyoButtonClick(e);
    } else if (key == "btn1F" || key == "btn2F" || key == "btn3F") {
        KaiButtonClick(e, key[3] - '0');
    } else if (key == "btnKeisan") {
        KeisanKekkaButtonClick(e);
    } else if (key == "btnXjiku" || key == "btnYjiku" || key == "btnNjiku") {
        JikugumiButtonClick(e, key);
    } else if (key == "btnHelp") {
        if (h.pressed("btnGaiyo")) h.setVisible("StatusBar1", false);
        h.run("m_help_help");
    }
}

// ---- the frame views ----

void JikugumiButtonClick(BoardEnv& e, std::string_view key) {
    DisplayState& d = e.p.display;
    BoardHost& h = e.host;
    const int mode = key == "btnXjiku" ? 1 : key == "btnYjiku" ? 2 : 3;
    // Success takes both a true result and the requested mode actually in place. d is a reference,
    // so HyojiMode is read here as the command left it; a command that ran but kept the old mode
    // counts as refused.
    if (h.run(key) && d.HyojiMode == mode) return;
    // Refused (no line, no joint calculation, an empty plan): the view shown before stays, and so
    // does its toolbar key.
    h.setPressed(key, false);
    // Entry 0 is only a filler, since the table is read for modes 1 to 3 alone.
    static const char* const kJiku[4] = {nullptr, "btnXjiku", "btnYjiku", "btnNjiku"};
    switch (d.HyojiMode) {
    case 0:
        h.setPressed("btnKeisan", false);
        h.setPressed(kaiButton(d.HyojiKai), true);
        break;
    case 1:
    case 2:
    case 3: h.setPressed(kJiku[d.HyojiMode], true); break;
    default: h.setPressed("btnGaiyo", true); break;
    }
}

// ---- the adjacent-storey panel ----

void Option9Click(BoardEnv& e, int i) {
    // The stored choice decides which underlay BackDataHyoji draws: with storey 2 shown, 0 takes
    // storey 1 and 2 takes storey 3. A new choice clears TakaiNomiChk and Check3[7], and the check
    // box is visible only while an adjacent storey is chosen, that is for any value but 1.
    DisplayState& d = e.p.display;
    d.Option9 = int16_t(i);
    d.TakaiNomiChk = false;
    e.p.survey.Check3[7] = 0;
    d.Check3_7Visible = i != 1;
    e.host.redraw();
}

void Option9Choose(BoardEnv& e, int i) { Option9Click(e, i); }

// ---- input-mode buttons ----

bool Option3Enabled(const Project& p, int m) {
    // Modes not listed are allowed. Mode 4 has two conditions: KohoNO must not be 3, and either
    // the joint calculation is on or KohoNO is 2. With KohoNO 1 and SetugoKeisanUMU 0 it is
    // refused; with KohoNO 2 it is allowed either way. KaiButtonClick uses the answer to leave a
    // mode the settings no longer permit.
    const bool joint = p.SetugoKeisanUMU == 1;
    switch (m) {
        case 2: return joint;
        case 3: return p.KohoNO != 3;
        case 4: return p.KohoNO != 3 && (joint || p.KohoNO == 2);
        case 11: return p.SindanHohoNO == 2;
        default: return true;
    }
}

// ---- storey buttons ----

void KaiButtonClick(BoardEnv& e, int kai) {
    if (kai < 1 || kai > 3) return;
    Project& p = e.p;
    DisplayState& d = p.display;
    BoardHost& h = e.host;
    SurveyEnv env = e.survey();
    // The options below show how n works: 0 hides the adjacent-storey choice, 1 lets storey 2 look
    // down only, and 2 lets it look up as well.
    const int n = p.KaisuNO;
    // 1.
    h.setBusy(true);
    // From here the pointer is busy, the toolbar locked and SaihyojiKinsi set. They are put back
    // in steps 10, 13 and 16, and no return lies in between; an early return added there would
    // have to restore all three itself.
    h.setEnabled("Toolbar1", false);
    e.view.SaihyojiKinsi = true;
    d.HyojiKai = int16_t(kai);
    // 2. The adjacent-storey options.
    if (kai == 1) {
        if (n == 0) {
            d.Option9Visible = false;
        } else {
            d.Option9Visible = true;
            d.Option9Enabled[0] = false;
            d.Option9Enabled[1] = d.Option9Enabled[2] = true;
        }
    } else if (kai == 2) {
        if (n == 1) {
            d.Option9Enabled[0] = d.Option9Enabled[1] = true;
            d.Option9Enabled[2] = false;
        } else if (n == 2) {
            d.Option9Enabled[0] = d.Option9Enabled[1] = d.Option9Enabled[2] = true;
        }
    } else {
        d.Option9Enabled[0] = d.Option9Enabled[1] = true;
        d.Option9Enabled[2] = false;
    }
    // A storey change puts the overlay back to none. With n 0 on storey 1 or 2 the choice is left
    // untouched.
    if (!(n == 0 && (kai == 1 || kai == 2))) Option9Choose(e, 1);
    // 3. The wall attribute panel.
    const int j = p.SetugoSiyoKai[std::size_t(kai)];
    // Classes count from 1 and the option buttons from 0, so class 3 presses button 2. A value
    // outside 1 to 4 leaves the panel as it is.
    if (j >= 1 && j <= 4) Option16Click(env, j - 1, d.ToolNo);
    if (kai == 1) p.survey.enabled.Option16[2] = n != 0;
    // Storey 1 always shows Frame5(5). Storey 2 shows it only with n 2 and at least one floor row
    // of that storey in the drawing; the search stops at the first one found.
    bool kiso = kai == 1;
    if (kai == 2 && n == 2) {
        const int rows = zumenGyoSu(p.ZumenData, p.ZumenDataSu);
        for (int r = 1; r <= rows && !kiso; ++r) {
            const double k = p.ZumenData.num(col::ZumenSyubetu, r);
            kiso = (k == kind::SikakuYuka || k == kind::SankakuYuka) && p.ZumenData.num(col::ZumenKai, r) == 2;
        }
    }
    h.setVisible("Frame5(5)", kiso);
    // 4.
    sagyoModosu(e);
    // 5.
    KabeSiyoHohoSeiri(p);
    if (p.KabeSiyoFuittiChk) kabeSiyoFuittiKeikoku(p, e.msg);
    // 6.
    if (p.SindanHohoNO == 2 && p.HituyoTairyokuHohoNO == 1 && p.Label3.text(77).empty())
        e.msg.warn("「建築基準法施行令に準ずる」ボタン右側の\r\n\r\n「床荷重・高さ入力」ボタンで表示される内容が、"
                   "\r\n\r\n入力されていません。",
                   "注意");
    // 7.
    env.zumenDataSeiri();
    // The step reports its effects instead of touching the window: a caption, a palette to put
    // back, modes to restore. Each is carried out below only when the result asks for it.
    const HaneiKekka hanei = NyuryokuHanei(env);
    if (hanei.caption) h.setText("main_cad", *hanei.caption);
    // The precise method puts the wall palette back to ①..⑩.
    if (hanei.kabePaletteModosu) {
        d.kabeirekae = "耐力壁①-⑩に入替";
        KabeIrekaeClick(e);
    }
    // The palettes are restored to the snap, mode and tool the user had.
    if (hanei.paletteFukki) {
        // The single hook takes all three values at once. Without it the palettes are clicked one
        // after another in the order snap, mode, tool, skipping unset hooks.
        if (e.hooks.PaletteFukki) {
            e.hooks.PaletteFukki(p, hanei.KyuchakuMode, hanei.NyuryokuMode, hanei.ToolNo);
        } else {
            if (e.hooks.Option1Click) e.hooks.Option1Click(p, hanei.KyuchakuMode);
            if (e.hooks.Option3Click) e.hooks.Option3Click(p, hanei.NyuryokuMode);
            if (e.hooks.Option2Click) e.hooks.Option2Click(p, hanei.ToolNo);
        }
        for (const char* o : {"Option9(0)", "Option9(1)", "Option9(2)"}) h.setVisible(o, p.KaisuNO != 0);
    }
    ModuleSettei(p);
    // 8.
    d.HyojiMode = 0;
    // HyojiMode is already 0 here, so the layout is made for the plan and not for the view that
    // was up before.
    h.layout();
    d.HyojiSentaku = 0;
    d.DxfModeChk = false;
    // Happens once, while NyuryokuKanoChk is still false: the flag goes up and the host gets a
    // chance to paint.
    if (!p.NyuryokuKanoChk) {
        p.NyuryokuKanoChk = true;
        h.letPaint();
    }
    // 9.
    if (!Option3Enabled(p, d.NyuryokuMode)) {
        // Mode 11, for example, falls back to 0 when SindanHohoNO is no longer 2. The hook makes
        // the change where it is set; otherwise the number alone is reset.
        if (e.hooks.Option3Click) e.hooks.Option3Click(p, 0);
        else d.NyuryokuMode = 0;
    }
    if (d.ToolNo == 19) h.setVisible("Picture2(16)", true);
    // 10.
    for (const char* m : {"m_hensyu", "m_hyoji", "m_hyoji2", "m_file_readDXF", "m_file_saveDXF", "m_file_saveWallstat",
                          "m_file_Kabeseiri", "m_file_Yukaseiri"})
        h.setEnabled(m, true);
    h.setEnabled("m_insatu", false);
    h.setVisible("Picture1", true);
    for (const char* c : {"Command6(40)", "Command6(41)", "SSTab1", "Sub_bord", "Check接合", "ShigutiMainBord"})
        h.setVisible(c, false);
    for (const char* c : {"main_bord", "Frame1", "Frame2", "Frame3"}) h.setVisible(c, true);
    h.setBusy(false);
    // 11. Joint and foundation classes.
    if (p.ZumenDataSu > 0) {
        // With rows but no wall there is nothing to convert, so the current classes are noted as
        // applied without a question.
        if (!hasWall(p)) {
            p.SetugoSiyoMae = p.SetugoSiyoKai;
            p.KisoSiyoHanei = p.KisoSiyoNO;
        } else {
            // Remembers that a question came up, whatever the answer. The information messages
            // further down are then left out, so one press does not bring both.
            bool asked = false;
            auto ask = [&](const char* what) {
                asked = true;
                return e.msg.ask(std::string("建物全体の") + what +
                                 "が変更されましたが、\r\n\r\nその内容が、反映されていません。\r\n\r\n"
                                 "一括変換等で、変更する必要が有ると思います。\r\n\r\nこの変更を無視しますか？",
                                 "確認");
            };
            bool setugoKawatta = false;
            for (int s = 1; s <= 3; ++s) setugoKawatta = setugoKawatta || p.SetugoSiyoKai[std::size_t(s)] != p.SetugoSiyoMae[std::size_t(s)];
            // The question stands to the right of &&, so unchanged classes raise none. A true
            // answer means the change may be ignored, and the new classes are noted as applied. A
            // false one keeps the difference, and the same question returns at the next storey
            // button.
            if (setugoKawatta && ask("接合部仕様")) p.SetugoSiyoMae = p.SetugoSiyoKai;
            if (p.KisoSiyoNO != p.KisoSiyoHanei && ask("基礎仕様")) p.KisoSiyoHanei = p.KisoSiyoNO;
            if (!asked) {
                const SiyoKabeUmu umu = SiyoKabeSagasu(p);
                if (!umu.setugo) e.msg.info("建物全体として選択されている「接合部仕様」の壁が、存在しません。", "情報");
                // Check3[1] is 1 for a first storey not built of wood (the results button warns on
                // the same value), so a missing foundation class is not reported there.
                if (kai == 1 && p.survey.Check3[1] != 1 && !umu.kiso)
                    e.msg.info("建物全体として選択されている「基礎仕様」の壁が、存在しません。", "情報");
                bool torisinKabe = false;
                // The second bound keeps a count larger than the axis table from reading past its
                // last row.
                for (int r = 1; r <= p.TorisinSu && r < kTorisinRows; ++r)
                    torisinKabe = torisinKabe || p.TorisinData.num(torisin::TorisinIro, r) == 2;
                h.setVisible("Frame10(0)", p.SetugoKeisanUMU == 1 && p.TorisinSu > 0 && n < 2 && torisinKabe);
            }
        }
    }
    // 12.
    for (const char* c : {"m_hensyu_gentenIDO_modosu", "m_hensyu_BackDATAIDO_modosu", "btnModoru", "btnPrint"})
        h.setEnabled(c, false);
    for (const char* c : {"btnSaihyoji", "btnHyojun", "btnKakudai", "btnSyukusyo", "btnZoom", "btnIDO1", "btnIDO2",
                          "btnIDO3", "btnIDO4", "btnSave", "btnKeisan", "m_file_save1", "m_file_save2", "m_file_save_Back",
                          "m_file_sakujo_Back"})
        h.setEnabled(c, true);
    // 13.
    e.view.SaihyojiKinsi = false;
    // SaihyojiKinsi is cleared just before this redraw; in the reverse order the finished plan
    // would be drawn with it still set.
    h.redraw();
    h.focusBoard();
    // 14.
    if (n == 2) {
        // With n 2 the frame views are closed. Otherwise the joint calculation opens them, and
        // without it the keys keep the state they had.
        for (const char* c : {"btnXjiku", "btnYjiku", "btnNjiku"}) h.setEnabled(c, false);
        h.setVisible("Frame10(0)", false);
    } else if (p.SetugoKeisanUMU == 1) {
        for (const char* c : {"btnXjiku", "btnYjiku", "btnNjiku"}) h.setEnabled(c, true);
    }
    // 15.
    static const char* const kKyuchaku[7] = {"自由", "端点", "交点", "グリッド", "中点", "線上点", "垂直点"};
    // A snap mode outside 0 to 6 leaves the panel's text unchanged instead of reading beyond the
    // table.
    if (d.KyuchakuMode >= 0 && d.KyuchakuMode <= 6) h.setText("Panel3", kKyuchaku[d.KyuchakuMode]);
    // 16.
    p.SeiriKanoChk = true;
    e.view.SaihyojiKinsi = false;
    h.setEnabled("Toolbar1", true);
    // 17, 18. The legend panel, with the legend of the wall display mode in it: the standard
    // display shows one only with its brace counts (筋かい表示 and the joint calculation), so
    // the panel never stands empty over the plan.
    if (d.NyuryokuMode == 1) {
        const HanreiSyurui hanrei = kabeNyuryokuHanrei(p);
        if (hanrei != HanreiNasi) HanreiHyoji(p, hanrei);
        if (d.m_hyoji_Kabe2 || d.m_hyoji_Kabe3 || d.m_hyoji_Kabe4 || d.m_hyoji_Kabe5 || d.m_hyoji_Kabe7 ||
            (d.m_hyoji_Kabe1 && d.m_hyoji_SubPanel && hanrei == KataSujikaiHanrei))
            h.setVisible("Picture2(15)", true);
    }
    // Comes after the legend block, so without the joint calculation a panel that was just shown
    // there is hidden again.
    if (p.SetugoKeisanUMU != 1) {
        d.m_hyoji_SubPanel = false;
        h.setEnabled("m_hyoji_SubPanel", false);
        h.setVisible("Picture2(15)", false);
    } else {
        h.setEnabled("m_hyoji_SubPanel", true);
    }
    h.setPressed(kaiButton(kai), true);
    // 19.
    if (n == 2) return;
    if (p.SetugoKeisanUMU != 1 && !p.SetugoKeisanNasiTuchiZumi) {
        const MsgAnswer a = e.msg.show({"「接合金物計算しない」設定です。\r\n\r\n必要ならば、「建物概要」の「接合計算」で"
                                        "\r\n「計算有」を選択します。\r\n\r\nこの計算で、このメッセージを表示しない場合は、"
                                        "\r\n「キャンセル」を押します。",
                                        "注意", MsgIcon::Warning, MsgButtons::OkCancel, MsgAnswer::Ok});
        // Cancel is the answer that silences the reminder: while the flag is set, later storey
        // buttons skip it. OK brings it back next time.
        if (a == MsgAnswer::Cancel) p.SetugoKeisanNasiTuchiZumi = true;
    }
}

// ---- the results button ----

void KekkaStripSettei(Project& p, int NyuryokuMode) {
    // The storey is used as an index below, so the range test has to come first. Mode 1 leaves the
    // work to BordKekkaHyoji; modes 0 and 6 write one area with two decimals, 52.675 showing as
    // 52.68. Other modes leave the strip as it is.
    const int k = p.display.HyojiKai;
    if (k < 1 || k > 3) return;
    if (NyuryokuMode == 1) BordKekkaHyoji(p);
    else if (NyuryokuMode == 0) p.Label1.setText(4, vb::Format(p.YukaMenseki[std::size_t(k)], "0.00"));
    else if (NyuryokuMode == 6) p.Label1.setText(4, vb::Format(p.KoyaMensekiKasan[std::size_t(k)], "0.00"));
}

void KeisanKekkaButtonClick(BoardEnv& e) {
    // Only an empty drawing stops this command. The other checks inform or warn, and the
    // calculation still runs. The results strip is filled after both calculations, so it shows the
    // new figures.
    Project& p = e.p;
    BoardHost& h = e.host;
    DisplayState& d = p.display;
    // 2.
    for (const char* c : {"m_hensyu_gentenIDO_modosu", "m_hensyu_BackDATAIDO_modosu", "m_file_readDXF"})
        h.setEnabled(c, false);
    h.setVisible("List5", false);
    // 3.
    if (p.ZumenDataSu == 0) {
        h.setPressed("btnKeisan", false);
        h.setPressed(kaiButton(d.HyojiKai), true);
        return;
    }
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(z, p.ZumenDataSu);
    // 4. Walls off the axes by less than 100 mm.
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::TairyokuKabe) continue;
        const double dx = std::fabs(z.num(1, r) - z.num(3, r)), dy = std::fabs(z.num(2, r) - z.num(4, r));
        // A wall from (0, 0) to (3640, 30) has dy 30 and is reported. One with dy 0 is exactly
        // level and passes, and so does one with dy 100. The loop ends at the first hit, so many
        // slanted walls give one message.
        if ((dx > 0 && hasu::lt(dx, 100)) || (dy > 0 && hasu::lt(dy, 100))) {
            e.msg.info("水平または垂直ではなく、誤差１００ｍｍ未満の\r\n斜め壁が存在しています。\r\n\r\n"
                       "入力ミスではないでしょうか？\r\n\r\n「壁入力」時に、「表示」「斜め壁表示」で確認\r\nできます。",
                       "斜め壁有無");
            break;
        }
    }
    // 5. Specifications marked 壁仕様不明.
    if (p.SindanHohoNO == 1) {
        const int stage = p.HyosiKahituNO;
        // Stages 2, 4 and 5 warn on any row marked unknown. Stages 0, 1 and 3 warn only if the
        // same row also has an outer or inner wall element set. Either way the first match ends
        // the loop, so one message at most appears.
        const bool hokyo = stage == 2 || stage == 4 || stage == 5;
        for (int r = 0; r < kKabeSiyoRows; ++r) {
            const std::string jiku = p.KabeSiyoData(siyo::SiyoJikugumiYoso, r).text();
            if (jiku.find("壁仕様不明") == std::string::npos) continue;
            if (hokyo) {
                e.msg.warn("補強または改修のための診断で、\r\n壁仕様不明の要素が含まれる場合、\r\n不適切です。\r\n\r\n"
                           "壁仕様の変更が必要です。\r\n\r\n今回は壁仕様不明のまま\r\n診断計算をします。",
                           "壁仕様不明");
                break;
            }
            if ((stage == 0 || stage == 1 || stage == 3) &&
                (!p.KabeSiyoData(siyo::SiyoGaihekiYoso, r).text().empty() ||
                 !p.KabeSiyoData(siyo::SiyoNaihekiYoso, r).text().empty())) {
                e.msg.warn("壁仕様不明の要素が含まれる場合、\r\n他の要素は、設定できません。\r\n\r\n壁仕様の変更が必要です。"
                           "\r\n\r\n今回は、他の要素設定のまま\r\n診断計算をします。",
                           "壁仕様不明");
                break;
            }
        }
    }
    // 6.
    call(e.hooks.NyuryokuFutekiChk, p, e.settei, e.msg);
    // Neither this check nor the one before it hands a result back here, so they cannot stop the
    // calculation.
    call(e.hooks.KaikoSujikaiChk, p, e.settei, e.msg);
    // 7. Progress and recalculation.
    h.setBusy(true);
    h.setValue("ProgressBar1", 0);
    h.setVisible("Picture5", true);
    // Lets the progress panel appear before the calculations, which run inside this same call,
    // hold up the window.
    h.letPaint();
    h.setText("Label4", "計算結果準備中");
    SurveyEnv env = e.survey();
    env.zumenDataSeiri();
    h.setValue("ProgressBar1", 10);
    h.setValue("ProgressBar1", 20);
    HituyoTairyokuKeisan(p, e.settei);
    h.setValue("ProgressBar1", 30);
    HoyuTairyokuKeisan(p, e.settei, HoyuBord{d.NyuryokuMode});
    h.setValue("ProgressBar1", 50);
    // 8.
    KekkaStripSettei(p, d.NyuryokuMode);
    // 9. The results window locks the main window when it opens.
    const bool kekkaMado = h.has("keisan_kekka");
    if (kekkaMado) h.setVisible("Frame17", false);
    h.setValue("ProgressBar1", 80);
    // 10.
    if (p.MensekiListSu[1] == 0 && p.survey.Check3[1] == 1)
        e.msg.warn("１階が非木造の場合でも、１階の床（部屋）を入力してください。\r\n\r\n必要耐力計算に、使用します。", "注意");
    static const char* const kKai[4] = {"", "１階", "２階", "３階"};
    // 65 rooms pass without a message and 66 bring the warning; the calculated results stay either
    // way.
    for (int s = 1; s <= 3; ++s)
        if (p.MensekiListSu[std::size_t(s)] > 65)
            e.msg.warn(std::string(kKai[s]) + "の部屋数が、<" + std::to_string(p.MensekiListSu[std::size_t(s)]) +
                           "> で 65 を超えました。\r\n\r\n計算できても、印刷できませんので、減らしてください。",
                       "注意");
    // 11.
    sujikaiTanKabeKeikoku(e, e.hooks.SujikaiTanKabeChkX, "Ｘ方向");
    sujikaiTanKabeKeikoku(e, e.hooks.SujikaiTanKabeChkY, "Ｙ方向");
    sujikaiTanKabeKeikoku(e, e.hooks.SujikaiTanKabeChkNaname, "斜め方向");
    // 12. The results window's load ends the progress (its steps 5 and 10): the panel and the
    // busy pointer go, while the window keeps the main window locked until it closes. Without
    // the results window nothing stays locked: the board comes back as that window's closing
    // would bring it.
    if (kekkaMado && h.run("keisan_kekka")) {
        h.setValue("ProgressBar1", 100);
        h.setVisible("Picture5", false);
        h.setBusy(false);
        return;
    }
    // Reached when the host has no results window and also when opening it returns false. The
    // storey key is pressed again, so the toolbar matches the plan that is redrawn.
    h.setValue("ProgressBar1", 100);
    h.setVisible("Picture5", false);
    h.setBusy(false);
    h.setPressed("btnKeisan", false);
    h.setPressed(kaiButton(d.HyojiKai), true);
    h.redraw();
}

// ---- the overview ----

void GaiyoButtonClick(BoardEnv& e) {
    Project& p = e.p;
    DisplayState& d = p.display;
    BoardHost& h = e.host;
    // 1, 2.
    h.setVisible("Picture2(15)", false);
    // Lifted rows have to be back in the drawing before the mode changes and before zumenDataSeiri
    // goes over the table in step 6.
    sagyoModosu(e);
    // 3.
    h.setVisible("List6", false);
    // Stays locked while the controls are switched over and is released after the drawing data has
    // been put in order.
    h.setEnabled("Toolbar1", false);
    d.HyojiMode = 4;
    d.HyojiSentaku = 4;
    d.DxfModeChk = false;
    h.setVisible("StatusBar1", false);
    for (const char* m : {"m_hensyu", "m_hyoji", "m_hyoji2"}) h.setEnabled(m, false);
    h.setVisible("SSTab1", true);
    h.setValue("SSTab1", 0);
    for (const char* c : {"main_bord", "Sub_bord", "ShigutiMainBord", "Frame1", "Frame2", "Frame3", "Frame17", "Frame19",
                          "Frame10(0)", "Frame10(1)", "Picture3(0)", "List5", "Picture2(16)"})
        h.setVisible(c, false);
    // 4.
    for (const char* c : {"btnNew", "btnPrint", "btnSave", "m_insatu", "m_file_save1", "m_file_save2"})
        h.setEnabled(c, true);
    for (const char* c : {"btnModoru", "btnSaihyoji", "btnHyojun", "btnKakudai", "btnSyukusyo", "btnZoom", "btnIDO1",
                          "btnIDO2", "btnIDO3", "btnIDO4", "btnKeisan", "btnXjiku", "btnYjiku", "btnNjiku",
                          "m_file_save_Back", "m_file_sakujo_Back", "m_file_readDXF", "m_file_saveDXF",
                          "m_file_saveWallstat", "m_file_Kabeseiri", "m_file_Yukaseiri", "m_hensyu_gentenIDO_modosu",
                          "m_hensyu_BackDATAIDO_modosu"})
        h.setEnabled(c, false);
    // 5.
    if (h.text("Panel2") != "壁仕様変更")
        for (const char* c : {"Panel1", "Panel2", "Panel3", "Panel4"}) h.setText(c, "");
    // 6.
    e.survey().zumenDataSeiri();
    h.setEnabled("Toolbar1", true);
    h.setValue("Picture2(0)", 0);
    h.setValue("VScroll2(2)", 0);
    h.setPressed("btnGaiyo", true);
    h.layout();
}

// ---- activation ----

void MainCadActivate(BoardEnv& e, bool SetugoKekkaHyojiChu, int SetugoKekkaMode) {
    BoardHost& h = e.host;
    // While the joint results are shown, activation leaves the board alone: it runs SetugoKekka,
    // or nothing for mode 100, and returns without releasing the busy pointer.
    if (SetugoKekkaHyojiChu) {
        if (SetugoKekkaMode != 100) h.run("SetugoKekka");
        return;
    }
    h.letPaint();
    // DXF mode needs a redraw only. The plan also gets its status bar, the axis hook and a layout,
    // in that order before the redraw. The frame views and the overview are not redrawn here; for
    // them only painting and the busy pointer are handled.
    if (e.p.display.DxfModeChk) {
        h.redraw();
    } else if (e.p.display.HyojiMode == 0) {
        h.setVisible("StatusBar1", true);
        call(e.hooks.TorisinBangoSettei, e.p);
        h.layout();
        h.redraw();
    }
    h.letPaint();
    h.setBusy(false);
}

}  // namespace kenmora
