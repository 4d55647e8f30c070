// The editor session's Edit and File menu commands around the drawing and their board clicks:
// axis lines, bulk deletes, origin and two-point moves, the typed displacement of a lifted
// group, the room-name list and the L1 choice, the wall and floor tidy.
#include <algorithm>

#include "base/hasu.h"
#include "base/vb.h"
#include "board/editor_session.h"
#include "board/ikkatu_sakujo.h"
#include "board/jiku_sen.h"
#include "board/juhuku_seiri.h"
#include "board/kyuchaku.h"
#include "model/plan_services.h"
#include "model/seiri.h"
#include "model/zahyo_gendo.h"
#include "survey/seigo_chk.h"

namespace kenmora {

namespace {

constexpr const char* kNitenSiten = "始点を左クリック　　***終了の場合は、右クリック***";

}  // namespace

void EditorSession::hensyuToolKirikae() {
    IdoModosuKinsi(ido);
    p_.display.SentakuTorisin = 0;
    NiniJikumeiChk(p_, host_.messages());
}

bool EditorSession::gentenPick(int button, double x, double y) {
    if (button != 1 || ido.Zokusei1Mode != 1 || !ido.GentenBordSitei) return false;
    st.NyuryokuTenX = x;
    st.NyuryokuTenY = y;
    // The release of the pick click does nothing, whether the point is taken or refused; a point
    // beyond the plan's bound leaves the board waiting for another.
    ido.GentenUpMusi = true;
    if (!snap()) return true;
    ido.GentenIdoX = hasu::Fix01(st.NyuryokuTenX);
    ido.GentenIdoY = hasu::Fix01(st.NyuryokuTenY);
    ido.GentenBordSitei = false;
    host_.openWindow("zokuseihensyu1", 1);
    return true;
}

bool EditorSession::idoKakunin(double dx, double dy) {
    if (const auto gai = idoGendoGai(p_, p_.display, p_.IdoZenKai, dx, dy)) {
        zahyoGendoKyohi(host_.messages(), *gai);
        return false;
    }
    return true;
}

void EditorSession::GentenIdoOk(double x, double y) {
    Ugoki u(*this);
    if (!idoKakunin(-x, -y)) return;
    GentenIdo(p_, ido, x, y);
    // A move is an edit: the moved coordinates are normalised before the plan recalculates, as
    // every later recalculation normalises them (a point moved to x.9 mm is x+1 mm there).
    ZumenDataSeiri(p_, settei_, host_.messages());
    IdoSeiriGo(p_, ido);
    modoruKiroku(st, ModoruMoto::Ido);
    ido.Zokusei1Mode = 0;
    host_.redraw();
}

bool EditorSession::hensyuModoru() {
    const DisplayState& d = p_.display;
    if (d.NyuryokuMode != 2 || (d.ToolNo != 21 && d.ToolNo != 22)) return false;
    if (!st.btnModoru) return true;
    if (p_.TorisinSu > p_.TorisinSuMae) utiwakeMiseModosu(p_, st);
    if (TorisinModoru(p_, settei_)) host_.redraw();
    if (p_.TorisinSu <= p_.TorisinSuMae) modoruSettei(st, false);
    modoruKiroku(st, ModoruMoto::Modoru);
    return true;
}

bool EditorSession::hensyuClick(bool left, double x, double y) {
    if (left && ido.GentenUpMusi) {
        ido.GentenUpMusi = false;
        return true;
    }
    // The two-point move takes every click while it waits.
    if (ido.IdoTenMachi) {
        if (left) {
            st.NyuryokuTenX = x;
            st.NyuryokuTenY = y;
            if (!snap()) return true;
            if (st.NyuryokuJotai == 0) {
                st.SitenX = st.NyuryokuTenX;
                st.SitenY = st.NyuryokuTenY;
                st.NyuryokuJotai = 1;
                st.Panel1 = "終点を左クリック　　***実行しない場合は、右クリック***";
            } else {
                st.SyutenX = st.NyuryokuTenX;
                st.SyutenY = st.NyuryokuTenY;
                const double dx = hasu::Fix01(st.SyutenX - st.SitenX), dy = hasu::Fix01(st.SyutenY - st.SitenY);
                // A move beyond the plan's bound: refused, the start point kept for another end.
                if (!idoKakunin(dx, dy)) return true;
                p_.IdoDeltaX = dx;
                p_.IdoDeltaY = dy;
                NitenIdo(p_, ido);
                ZumenDataSeiri(p_, settei_, host_.messages());
                IdoSeiriGo(p_, ido);
                modoruKiroku(st, ModoruMoto::Ido);
                host_.redraw();
                st.Panel1 = kNitenSiten;
                st.NyuryokuJotai = 0;
            }
        } else if (st.NyuryokuJotai != 0) {
            st.NyuryokuJotai = 0;
            st.Panel1 = kNitenSiten;
            host_.redraw();
        } else {
            ido.IdoTenMachi = false;
            st.Panel1 = ido.SagyoMoji3;
            controls["Panel2"].caption = ido.SagyoMoji4;
            // What the move switched off comes back as it was; 印　刷 is enabled.
            for (const auto& [name, on] : ido.NitenMae) controls[name].enabled = on;
            ido.NitenMae.clear();
            controls["m_insatu"].enabled = true;
            controlsSync();
        }
        return true;
    }
    const int mode = p_.display.NyuryokuMode, tool = p_.display.ToolNo;
    if (mode != 2) return false;
    JikuEnv j{p_, settei_, st, host_, host_, KyuchakuMode};
    if (!left) {
        if (tool == 0 && st.NyuryokuJotai == 2) return false;
        st.NyuryokuTenX = x;
        st.NyuryokuTenY = y;
        TorisinIroKirikae(j);
        return true;
    }
    switch (tool) {
    case 1:
        TorisinSakujo(j);
        p_.HenkoAri = true;
        return true;
    case 6: TorisinSentaku(j); return true;
    case 21:
    case 22:
        if (TyokkoLock) {
            TorisinZahyoHensyu(j);
            TyokkoLock = false;
        } else if (!TorisinMeiClickChk(j)) {
            TorisinTuika(j);
        }
        return true;
    default: return false;
    }
}

void EditorSession::Command3Click(int index, double dx, double dy) {
    Ugoki u(*this);
    if (index == 0) {
        RokyudoKensyo(p_, host_.messages());
        return;
    }
    // The 設　定 button stands on the offset panel, which an area pick shows and an apply hides: the
    // same lifted rows are never applied twice (a move would become a copy).
    if (index != 4 || st.SagyoDataSu <= 0 || !controls["Picture2(16)"].visible) return;
    st.NyuryokuTenX = dx;
    st.NyuryokuTenY = dy;
    if (dx == 0 && dy == 0) return;
    // Rows moved beyond the plan's bound: refused, the rows wait on the panel.
    if (const auto gai = gyoGendoGai(st.SagyoData, 1, st.SagyoDataSu, dx, dy)) {
        zahyoGendoKyohi(host_.messages(), *gai);
        return;
    }
    EditorEnv e = env();
    const int tool = p_.display.ToolNo, mode = p_.display.NyuryokuMode;
    const bool copy = tool == 5;
    const int n = std::min<int>(st.SagyoDataSu, kZumenRows - 1);
    // The capacity first: nothing is appended when the rows do not all fit.
    if (!gyoAki(e, copy && st.FukusyaChu == 0 ? 2 * n : n)) return;
    // The undo of a further copy goes back to the table before that copy.
    if (copy && st.FukusyaChu != 0) eriaUtusiTori(p_, st);
    CellTable& z = p_.ZumenData;
    CellTable& w = st.SagyoData;
    auto append = [&](int r) {
        const int to = ++p_.ZumenDataSu;
        for (int f = 0; f < z.fields(); ++f) z(f, to) = w(f, r);
    };
    if (copy && st.FukusyaChu == 0)
        for (int r = 1; r <= n; ++r) append(r);
    if (copy) {
        const int k = w.toInt(col::ZumenSyubetu, 1);
        if (k == kind::SikakuYuka || k == kind::KoyaMonooki || k == kind::BalSikakuYuka) ++p_.SikakuYukaSu;
        else if (k == kind::SankakuYuka) ++p_.SankakuYukaSu;
    }
    for (int r = 1; r <= n; ++r) {
        w(col::ZumenX1, r) = Cell::dbl(w.num(col::ZumenX1, r) + dx);
        w(col::ZumenX2, r) = Cell::dbl(w.num(col::ZumenX2, r) + dx);
        w(col::ZumenY1, r) = Cell::dbl(w.num(col::ZumenY1, r) + dy);
        w(col::ZumenY2, r) = Cell::dbl(w.num(col::ZumenY2, r) + dy);
        // A wall-mounted damper's copy of its wall's ends goes with it, as the wall does.
        if (w.toInt(col::ZumenSyubetu, r) == kind::SeisinKabe)
            for (int c = 0; c < 4; ++c)
                w(col::SeisinKabeX1 + c, r) = Cell::dbl(w.num(col::SeisinKabeX1 + c, r) + (c % 2 == 0 ? dx : dy));
        if (copy && (mode == 0 || mode == 6)) {
            const int k = w.toInt(col::ZumenSyubetu, r);
            if (k == kind::SikakuYuka || k == kind::KoyaMonooki || k == kind::BalSikakuYuka)
                w(col::ZumenNo, r) = Cell::integer(p_.SikakuYukaSu);
            else if (k == kind::SankakuYuka)
                w(col::ZumenNo, r) = Cell::integer(p_.SankakuYukaSu);
        }
        append(r);
    }
    if (st.MaeUtusi) {
        modoruKiroku(st, ModoruMoto::Nyuryoku);
        st.ModoruSyurui = copy ? EditorState::Modoru::EriaFukusya : EditorState::Modoru::EriaIdo;
    }
    p_.HenkoAri = true;
    st.NyuryokuJotai = 0;
    st.EriaIdoMachi = false;
    st.Panel1 = mode == 0 || mode == 6 ? "床を指定" : "線分を指定";
    if (mode == 1) {
        p_.KabeJufukuSakujoChk = true;
        ZumenDataSeiri(p_, settei_, host_.messages());
        p_.KabeJufukuSakujoChk = false;
    }
    host_.redraw();
    controls["Picture2(16)"].visible = false;
    // The status prompt and the undo keys the window shows.
    controlsSync();
}

bool EditorSession::hensyuMenu(std::string_view name) {
    Ugoki u(*this);
    Messages& msg = host_.messages();
    DisplayState& d = p_.display;
    auto redraw = [this] { host_.redraw(); };
    if (name == "m_hensyu_SINSakusei") {
        JikuEnv j{p_, settei_, st, host_, host_, KyuchakuMode};
        TorisinIkkatuSakusei(j);
        return true;
    }
    if (name == "m_hensyu_SINSakujo_X" || name == "m_hensyu_SINSakujo_Y" || name == "m_hensyu_SINSakujo_XY") {
        const int syubetu = name == "m_hensyu_SINSakujo_X" ? 2 : name == "m_hensyu_SINSakujo_Y" ? 1 : 0;
        if (TorisinZenSakujo(p_, msg, syubetu)) redraw();
        return true;
    }
    if (IkkatuSakujo(p_, settei_, msg, name)) {
        redraw();
        return true;
    }
    if (name == "m_hensyu_NanameKABESakujo1" || name == "m_hensyu_NanameKABESakujo2") {
        NanameKabeSakujo(p_, settei_, msg, name.back() == '1' ? 50 : 100, redraw);
        return true;
    }
    if (name == "m_hensyu_ZahyoHaniSakujo") {
        ZahyoHaniSakujo(p_, msg);
        redraw();
        return true;
    }
    if (name == "m_hensyu_ZahyoSakujo") {
        ZahyoSakujo(p_, settei_, msg);
        redraw();
        return true;
    }
    if (name == "m_hensyu_gentenIDO_ido_All" || name == "m_hensyu_gentenIDO_ido_Only") {
        GentenIdoKaisi(p_, ido, name.ends_with("All"));
        host_.openWindow("zokuseihensyu1", 1);
        return true;
    }
    if (name == "m_hensyu_BackDATAIDO_ido_All" || name == "m_hensyu_BackDATAIDO_ido_Only") {
        NitenIdoKaisi(p_, ido, name.ends_with("All"));
        st.NyuryokuJotai = 0;
        // While it waits for its points only the board, the snap palette, help and the view keys
        // stay usable: no other command may start under it. A right click ends it, and 印　刷
        // comes on with the other menus.
        if (ido.NitenMae.empty())
            for (const char* c : {"m_file", "m_yomikomi", "m_hensyu", "m_hyoji", "m_hyoji2", "m_kankyo", "Frame2",
                                  "Frame3", "btnNew", "btnOpen", "btnSave", "btnPrint", "btnGaiyo", "btnKeisan"}) {
                ido.NitenMae.emplace_back(c, controls[c].enabled);
                controls[c].enabled = false;
            }
        controls["m_insatu"].enabled = false;
        ido.SagyoMoji3 = st.Panel1;
        ido.SagyoMoji4 = controls["Panel2"].caption;
        st.Panel1 = "始点を入力　　***終了の場合は、右クリック***";
        controls["Panel2"].caption = "２点移動";
        controlsSync();
        return true;
    }
    if (name == "m_hensyu_gentenIDO_modosu" || name == "m_hensyu_BackDATAIDO_modosu") {
        const bool genten = name == "m_hensyu_gentenIDO_modosu";
        if (genten ? ido.m_hensyu_gentenIDO_modosu : ido.m_hensyu_BackDATAIDO_modosu) {
            // Taken back by its vector, what was drawn since near the bound could leave it.
            if (const auto gai = IdoModosuGendoGai(p_, ido)) {
                zahyoGendoKyohi(msg, *gai);
                return true;
            }
            IdoModosu(p_, ido, genten);
            ZumenDataSeiri(p_, settei_, host_.messages());
            IdoSeiriGo(p_, ido);
            modoruKiroku(st, ModoruMoto::Ido);
            redraw();
        }
        return true;
    }
    if (name == "m_hensyu_EdhitaRead") {
        SitumeiListYomikomi(situmei, situmeiFolders(host_), msg);
        return true;
    }
    if (name == "m_hensyu_L1chi_1" || name == "m_hensyu_L1chi_2") {
        L1chiSettei(p_, situmei, name.back() == '1');
        return true;
    }
    if (name == "m_hyoji_torisindeforut" || name == "m_hyoji_torisin_kan" || name == "m_hyoji_torisin_nini") {
        d.m_hyoji_torisindeforut = name == "m_hyoji_torisindeforut";
        d.m_hyoji_torisin_kan = name == "m_hyoji_torisin_kan";
        d.m_hyoji_torisin_nini = name == "m_hyoji_torisin_nini";
        NiniJikumeiChk(p_, msg);
        if (d.HyojiMode == 0) redraw();
        return true;
    }
    if (name.starts_with("Option19(1") && name.size() == 12 && name[11] == ')' && name[10] >= '0' && name[10] <= '3') {
        p_.SinGentenNo = int16_t(name[10] - '0');
        TorisinBangoSettei(p_, settei_);
        redraw();
        return true;
    }
    if (name == "m_file_Kabeseiri") {
        if (KabeJufukuSeiri(p_, settei_, msg)) redraw();
        return true;
    }
    if (name == "m_file_Yukaseiri") {
        YukaJufukuSeiri(p_, settei_, msg);
        redraw();
        return true;
    }
    return false;
}

}  // namespace kenmora
