// The session's surround: the texts and undo state a tool choice writes, the control states the
// window mirrors, the pointer feedback's state, keys, the timer, presses on named controls and
// what the companion windows' closing gives back.
#include <cmath>

#include "base/vb.h"
#include "board/board_view.h"
#include "board/editor_session.h"
#include "board/kyuchaku.h"
#include "settings/settei.h"

namespace kenmora {

using namespace vb;

namespace {

bool kabeTool(int t) { return (t >= 8 && t <= 17) || (t >= 38 && t <= 47) || (t >= 49 && t <= 68); }

// Tools whose second point the Shift lock puts on the horizontal or vertical.
bool lockTool(int t) {
    return t == 0 || t == 6 || t == 7 || (t >= 8 && t <= 17) || t == 18 || t == 20 || t == 21 || t == 22 ||
           (t >= 25 && t <= 30) || t == 300 || t == 34 || t == 37;
}

constexpr const char* kMenus[] = {"m_file", "m_yomikomi", "m_hensyu", "m_hyoji", "m_hyoji2", "m_insatu", "m_kankyo", "m_help"};

}  // namespace

void EditorSession::toolTexts(int tool) {
    const int mode = p_.display.NyuryokuMode;
    const ToolMoji m = toolMoji(p_, tool, mode);
    st.Panel1 = m.panel1;
    if (!m.keepPanel2) controls["Panel2"].caption = m.panel2;
    if (m.watermark) st.ModoruGyo = p_.ZumenDataSu;
    if (m.undo < 0) modoruSettei(st, false);
    st.TanSakujoAri = false;
    st.EriaSentakuAri = false;
    controls.choose("Option2", tool);
    controls["m_hensyu_zokusei"].enabled = false;
    if (tool == 19) {
        // The column offsets: the panel opens with empty boxes.
        ControlState& pic = controls["Picture2(16)"];
        pic.visible = true;
        pic.place.height = 960;
        controls["Text7(61)"].caption.clear();
        controls["Text7(62)"].caption.clear();
        controls["Command3(4)"].visible = false;
        st.HensyuX1 = st.HensyuY1 = 0;
        st.NyuryokuJotai = 1;
    }
    if (tool == 18 || tool == 32 || tool == 36) {
        for (const char* n : kMenus) controls[n].enabled = false;
        controls["Frame1"].enabled = tool != 18;
        controls["Frame2"].enabled = false;
        controls["Frame3"].enabled = false;
        controls["Toolbar1"].enabled = false;
        OffsetBordHyojiChu = true;
        host_.openWindow("OffsetBord", tool == 18 ? 1 : tool == 32 ? 2 : 3);
    }
    if (tool == 35) host_.openWindow("zokuseihensyu", 35);
    controlsSync();
}

void EditorSession::controlsSync() {
    controls["btnModoru"].enabled = st.btnModoru;
    controls["m_hensyu_modoru"].enabled = st.btnModoru;
    controls["Panel1"].caption = st.Panel1;
    controls.choose("Option1", KyuchakuMode);
    controls.choose("Option3", p_.display.NyuryokuMode);
    controls.choose("Option2", p_.display.ToolNo == 300 ? 30 : p_.display.ToolNo);
}

void EditorSession::paletteRestore() {
    const int tool = p_.display.ToolNo == 300 ? 30 : p_.display.ToolNo;
    ModePaletteSettei(controls, p_);
    Option1Click(KyuchakuMode);
    Option3Click(p_.display.NyuryokuMode);
    Option2Click(tool);
}

bool EditorSession::pointerFigure(double x, double y) {
    const int tool = p_.display.ToolNo, mode = p_.display.NyuryokuMode;
    auto lock = [&] {
        if (!TyokkoLock) return;
        if (std::fabs(x - st.SitenX) <= std::fabs(y - st.SitenY)) x = st.SitenX;
        else y = st.SitenY;
    };
    auto ende = [&] {
        st.GenzaiTenX = x;
        st.GenzaiTenY = y;
        st.NyuryokuJotai = 2;
    };
    if (tool == 0 || tool == 6 || tool == 20 || tool == 37 || tool == 69 || kabeTool(tool) || (tool >= 25 && tool <= 29) ||
        tool == 34 || tool == 18 || tool == 7 || (tool == 31 && mode == 11)) {
        if (st.NyuryokuJotai == 0) return false;
        lock();
        ende();
    } else if (tool == 2 || tool == 3 || tool == 70 || tool == 300) {
        if (st.NyuryokuJotai == 0 || ((tool == 2 || tool == 70) && !MouseOsita)) return false;
        WakuHyojiChu = (tool == 2 || tool == 70) && mode != 3 && y >= st.SitenY;
        ende();
    } else if (tool == 4 || tool == 5) {
        if (st.NyuryokuJotai == 0) return false;
        if (st.EriaIdoMachi) {
            lock();
        } else {
            if (!MouseOsita) return false;
            WakuHyojiChu = y >= st.SitenY;
        }
        ende();
    } else if (tool == 19 && mode == 3) {
        if (st.NyuryokuJotai == 0) return false;
        st.SitenX = x + st.HensyuX1;
        st.SitenY = y + st.HensyuY1;
        st.NyuryokuJotai = 2;
    } else if (tool == 32 || tool == 36) {
        if (st.NyuryokuJotai == 0) {
            st.NyuryokuJotai = 1;
            return false;
        }
        st.NyuryokuJotai = 2;
        st.SitenX = x;
        st.SitenY = y;
    } else if (tool == 35) {
        if (st.NyuryokuJotai == 0) return false;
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
        if (st.NyuryokuJotai == 2) {
            st.NyuryokuJotai = 0;
            host_.redraw();
        } else {
            windowClosed("OffsetBord");
            host_.closeWindow("OffsetBord");
        }
        break;
    case 31:
        if (p_.display.NyuryokuMode == 11) tyotenTojiru();
        break;
    case 32:
    case 36:
        windowClosed("OffsetBord");
        host_.closeWindow("OffsetBord");
        break;
    case 35:
        st.NyuryokuJotai = 0;
        host_.openWindow("zokuseihensyu", 35);
        break;
    case 6:
        // The attribute editor on the pick; its window is the caller's.
        if (p_.display.NyuryokuMode != 3 || st.ZokuseiHensyuChu) {
            if (st.SentakuGyo != 0 || st.ZokuseiHensyuChu) zokuseiHensyuKaisi();
        }
        break;
    default: break;
    }
    host_.overlay(overlayFigures());
}

void EditorSession::sonotaKey(int code, bool shift) {
    if (code == 16 || shift) {
        if (lockTool(p_.display.ToolNo)) TyokkoLock = true;
        return;
    }
    static constexpr int kSnap[] = {kyuchaku::GridTen, kyuchaku::Jiyu, kyuchaku::Tanten, kyuchaku::Koten,
                                    kyuchaku::Senjoten, kyuchaku::Suityokuten, kyuchaku::Tyuten};
    if (code >= 112 && code <= 118) {
        const ControlState* f = controls.find("Frame1");
        if (f && !f->enabled) return;
        Option1Click(kSnap[code - 112]);
        return;
    }
    if (!view) return;
    bool moved = false;
    const bool richtung = settei_.IdoKakuninCHK;
    switch (code) {
    case 38: moved = IdoView(*view, 1, richtung); break;
    case 40: moved = IdoView(*view, 2, richtung); break;
    case 37: moved = IdoView(*view, 3, richtung); break;
    case 39: moved = IdoView(*view, 4, richtung); break;
    case 33:
    case 34: {
        const int step = view->ZoomStep + ((code == 33) == richtung ? 1 : -1);
        if (step > kZoomStepMax || step < kZoomStepMin) {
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

void EditorSession::zokuseiHensyuKaisi() {
    const int mode = p_.display.NyuryokuMode;
    SentakuKioku = {st.HensyuX1, st.HensyuX2, st.HensyuY1, st.HensyuY2, 0, 0, 0};
    SentakuKiokuMoji = mode == 6 ? st.KoyaTakaSentaku : st.HensyuHeyaMei;
    SentakuKioku[5] = st.HensyuYukaZokusei;
    SentakuKioku[6] = st.HeyameiHihyoji;
    if (mode == 11 && st.SentakuGyo >= 1 && st.SentakuGyo <= p_.ZumenDataSu) {
        const int k = p_.ZumenData.toInt(col::ZumenSyubetu, st.SentakuGyo);
        SentakuKioku[4] = p_.ZumenData.num(k == kind::HiutiHari ? col::ZumenNo : col::KabeBairitu, st.SentakuGyo);
    }
    ControlState& t = controls["Timer1"];
    t.enabled = true;
    t.interval = 500;
    host_.openWindow("zokuseihensyu", 0);
}

void EditorSession::tick() {
    // The attribute-edit watch: the plan follows what the open editor changed.
    const ControlState* t = controls.find("Timer1");
    if (!t || !t->enabled) return;
    const int mode = p_.display.NyuryokuMode;
    auto& k = SentakuKioku;
    const std::array<double, 4> ende = {st.HensyuX1, st.HensyuX2, st.HensyuY1, st.HensyuY2};
    const bool endeNeu = ende[0] != k[0] || ende[1] != k[1] || ende[2] != k[2] || ende[3] != k[3];
    auto endeMerken = [&] {
        for (int i = 0; i < 4; ++i) k[std::size_t(i)] = ende[std::size_t(i)];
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
        const bool neu = endeNeu || moji != SentakuKiokuMoji ||
                         (mode == 0 && (st.HensyuYukaZokusei != k[5] || st.HeyameiHihyoji != k[6]));
        if (!neu) break;
        endeMerken();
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
        if (ende[0] != k[0] || ende[2] != k[2]) {
            k[0] = ende[0];
            k[2] = ende[2];
            p_.HenkoAri = true;
            host_.redraw();
        } else if (p_.KohoNO == koho::Dento && HasiraZokuseiHenko) {
            // Once per apply of the editor.
            p_.HenkoAri = true;
            host_.redraw();
        }
        HasiraZokuseiHenko = false;
        break;
    case 4:
        if (endeNeu) {
            endeMerken();
            p_.HenkoAri = true;
            host_.redraw();
        }
        break;
    case 11: {
        const int g = st.SentakuGyo;
        if (g < 1 || g > p_.ZumenDataSu) break;
        const int kd = p_.ZumenData.toInt(col::ZumenSyubetu, g);
        if (kd != kind::HiutiHari && kd != kind::YukaGousei) break;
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
    auto freigeben = [&] {
        for (const char* n : kMenus) controls[n].enabled = true;
        controls["Frame1"].enabled = controls["Frame2"].enabled = controls["Frame3"].enabled = true;
        controls["Toolbar1"].enabled = true;
    };
    if (name == "OffsetBord") {
        if (!OffsetBordHyojiChu) return;
        OffsetBordHyojiChu = false;
        freigeben();
        Option2Click(6);
    } else if (name == "zokuseihensyu") {
        const int tool = p_.display.ToolNo;
        if (tool != 35) {
            EditorEnv e = env();
            SentakuKaijo(e);
            HasiraSentakuKaijo(p_);
        }
        if (tool == 6) st.Panel1 = toolMoji(p_, 6, p_.display.NyuryokuMode).panel1;
        if (tool == 35) {
            st.NyuryokuJotai = 0;
            Option2Click(6);
        }
        if (tool == 70) Option2Click(70);
        freigeben();
        controls["m_hensyu_zokusei"].enabled = false;
        controls["Timer1"].enabled = false;
        st.ZokuseiHensyuChu = false;
        st.HensyuYukaZokusei = 0;
        st.SentakuGyo = 0;
        st.SentakuSikakuNo = 0;
        st.SentakuSankakuNo = 0;
    }
    controlsSync();
}

ControlTable::Result EditorSession::press(std::string_view name) {
    std::string base;
    int i = 0;
    const bool indexed = splitControlName(name, base, i);
    const char* frame = !indexed ? nullptr : base == "Option1" ? "Frame1" : base == "Option2" ? "Frame2" : base == "Option3" ? "Frame3" : nullptr;
    if (!frame && name != "btnModoru" && name != "m_hensyu_modoru" && name != "m_hensyu_sentakukaijo")
        return ControlTable::Result::NoControl;
    const ControlState* c = controls.find(name);
    const ControlState* f = frame ? controls.find(frame) : controls.find(name == "btnModoru" ? "Toolbar1" : "m_hensyu");
    if ((c && (!c->enabled || !c->visible)) || (f && !f->enabled)) return ControlTable::Result::Disabled;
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
