#include "board/sakujo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/hasu.h"
#include "base/vb.h"
#include "board/kyuchaku.h"
#include "board/fukusu_gyo.h"
#include "model/seiri.h"
#include "model/yuka_henko.h"

namespace kenmora {

namespace {

// Before an undo or restore runs: whether it takes back the step that switched the floor-area
// breakdown off, on the plan (and breakdown) that step left.
bool utiwakeModosuKa(const Project& p, const EditorState& st) {
    return st.UtiwakeKaijoAto && st.UtiwakeKaijoAto->onaji(p);
}

// After it, when it took floors back: the breakdown switched on again as it was before that step
// (an undo of another tool on that plan, which takes nothing back, leaves it); otherwise an undo
// that changed the floors switches it off, as an entry does.
void modoruUtiwake(Project& p, EditorState& st, const YukaKioku& mae, bool modosu) {
    if (modosu && !(YukaKioku(p) == mae)) {
        p.UtiwakeMensekiChk = true;
        st.UtiwakeKaijoAto.reset();
    } else {
        yukaHenkoUtiwakeKaijo(p, mae);
    }
}

}  // namespace

using namespace vb;

namespace {

const std::string CRLF = "\r\n";

int kindOf(const CellTable& t, int r) { return t.toInt(col::ZumenSyubetu, r); }
int kaiOf(const CellTable& t, int r) { return t.toInt(col::ZumenKai, r); }
double num(const CellTable& t, int c, int r) { return t.num(c, r); }

void seiri(EditorEnv& e) { ZumenDataSeiri(e.p, e.settei, e.sig.messages()); }

// Copies all columns of a row from one table to another.
void gyoKopi(const CellTable& from, int fr, CellTable& to, int tr) {
    for (int c = 0; c < kZumenFields; ++c) to(c, tr) = from(c, fr);
}

// Moves a table row into the next work row and blanks it.
void hikiage(EditorEnv& e, int r) {
    const int n = ++e.st.SagyoDataSu;
    gyoKopi(e.p.ZumenData, r, e.st.SagyoData, n);
    e.p.ZumenData.clearRow(r);
}

// Appends a row of another table after ZumenDataSu.
void tuika(Project& p, const CellTable& from, int fr) {
    ++p.ZumenDataSu;
    gyoKopi(from, fr, p.ZumenData, p.ZumenDataSu);
}

bool kakunin(Messages& msg, const std::string& text) {
    MessageRequest m;
    m.text = text;
    m.title = "確認";
    m.icon = MsgIcon::Question;
    m.buttons = MsgButtons::YesNo;
    m.defaultButton = MsgAnswer::No;
    return msg.show(m) == MsgAnswer::Yes;
}

bool inKinds(int k, std::initializer_list<int> ks) { return std::find(ks.begin(), ks.end(), k) != ks.end(); }

bool nyuryokuOrSentaku(int t) { return nyuryokuTool(t) || t == 6; }

}  // namespace

bool gyoAki(EditorEnv& e, int n) {
    if (e.p.ZumenDataSu + n <= kZumenMax) return true;
    MessageRequest m;
    m.text = "ＤＡＴＡが、許容値に達しています。";
    m.title = "作図不能";
    m.icon = MsgIcon::Warning;
    e.sig.messages().show(m);
    return false;
}

// ---- pick delete ----

void TansenSakujo(EditorEnv& e) {
    Project& p = e.p;
    EditorState& st = e.st;
    const int mode = p.display.NyuryokuMode;
    SenSentaku(p, e.settei, st, e.KyuchakuMode);
    int P = st.SenSentakuGyo;
    const int n = zumenGyoSu(p);
    // A lifted work row is no row of the table.
    if (P > n || st.SenSentakuBack) P = 0;
    if (P == 0) {
        st.SagyoDataSu = 0;
        if ((mode == 0 || mode == 6) && p.SikakuYukaSu > 0) {
            SikakuYukaSentaku(e);
            if (st.SagyoDataSu == 0) SuutiYukaHantei(e);
        }
        if (st.SagyoDataSu == 0 && mode == 0 && p.SankakuYukaSu > 0) SankakuYukaSentaku(e);
        if (st.SagyoDataSu == 0) {
            st.SagyoData.clearRow(1);
            st.TanSakujoAri = false;
            e.sig.beep();
            return;
        }
        seiri(e);
        st.TanSakujoAri = true;
        modoruKiroku(st, ModoruMoto::TanSakujo);
        p.UtiwakeMensekiChk = false;
        return;
    }
    const int k = kindOf(p.ZumenData, P);
    if (mode == 0 || mode == 6) {
        const int yuka = mode == 0 ? -1 : kind::KoyaMonooki;
        st.SagyoDataSu = 0;
        if (k == kind::Hojosen) {
            hikiage(e, P);
        } else if ((mode == 0 && (k == kind::SikakuYuka || k == kind::SankakuYuka)) || (mode == 6 && k == yuka)) {
            if (mode == 0) p.UtiwakeMensekiChk = false;
            const int no = p.ZumenData.toInt(col::ZumenNo, P);
            const int su = k == kind::SankakuYuka ? 3 : 4;
            for (int r = 1; r <= n && st.SagyoDataSu < su; ++r)
                if (kindOf(p.ZumenData, r) == k && p.ZumenData.toInt(col::ZumenNo, r) == no) hikiage(e, r);
        } else {
            return;
        }
    } else {
        // Wall and beam input delete the picked row alone. One edge of an element of several rows
        // (a triangle floor's edge or a floor outline line, which the wall pick's second pass
        // finds) is refused with its reason: alone it would leave the element open, or take the
        // whole floor with it at the normalisation. Nothing changes, and the last delete can still
        // be put back.
        if (fukusuGyoKyohi(e.sig.messages(), k, e.settei.DFGaisyuChk)) return;
        st.SagyoDataSu = 0;
        const double bango = num(p.ZumenData, col::KabeBango, P);
        hikiage(e, P);
        // The wall-mounted dampers of a bearing wall go with it (the tidy would take them away as
        // dampers of no wall) and come back with it.
        if (k == kind::TairyokuKabe)
            for (int r = 1; r <= n; ++r)
                if (kindOf(p.ZumenData, r) == kind::SeisinKabe && num(p.ZumenData, col::SeisinKabeBango, r) == bango)
                    hikiage(e, r);
    }
    seiri(e);
    st.TanSakujoAri = true;
    modoruKiroku(st, ModoruMoto::TanSakujo);
}

void HariSakujo(EditorEnv& e) {
    Project& p = e.p;
    EditorState& st = e.st;
    const int n = zumenGyoSu(p);
    const double X = st.NyuryokuTenX, Y = st.NyuryokuTenY;
    for (int r = 1; r <= n; ++r) {
        const CellTable& z = p.ZumenData;
        if (kindOf(z, r) != kind::Hari || kaiOf(z, r) != p.display.HyojiKai) continue;
        const double xa = num(z, col::ZumenX1, r) - 60, xb = num(z, col::ZumenX2, r) + 60;
        const double ya = num(z, col::ZumenY1, r) - 60, yb = num(z, col::ZumenY2, r) + 60;
        if (!(std::min(xa, xb) < X && X < std::max(xa, xb) && std::min(ya, yb) < Y && Y < std::max(ya, yb))) continue;
        st.SagyoDataSu = 0;
        hikiage(e, r);
        st.TanSakujoAri = true;
        seiri(e);
        modoruKiroku(st, ModoruMoto::TanSakujo);
        return;
    }
    st.SagyoDataSu = 0;
}

bool TansenSakujoModosu(EditorEnv& e) {
    Project& p = e.p;
    EditorState& st = e.st;
    st.NyuryokuJotai = 0;
    if (!st.TanSakujoAri) return false;
    const int mode = p.display.NyuryokuMode;
    int su = 1;
    if ((mode == 0 || mode == 6) && (st.SagyoDataSu == 4 || st.SagyoDataSu == 3)) su = st.SagyoDataSu;
    // A bearing wall with the dampers mounted on it.
    if (mode != 0 && mode != 6 && kindOf(st.SagyoData, 1) == kind::TairyokuKabe) su = std::max(1, st.SagyoDataSu);
    const bool aki = gyoAki(e, su);
    if (aki) utiwakeMiseModosu(p, st);
    const YukaKioku mae(p);
    const bool modosu = utiwakeModosuKa(p, st);
    if (aki) {
        if (su == 4 || su == 3) {
            const int no = su == 4 ? ++p.SikakuYukaSu : ++p.SankakuYukaSu;
            for (int r = 1; r <= su; ++r) {
                st.SagyoData(col::ZumenNo, r) = Cell::integer(int16_t(no));
                tuika(p, st.SagyoData, r);
            }
        } else {
            // A wall comes back with its dampers under a number no wall has, which the tidy then
            // makes its running number.
            if (kindOf(st.SagyoData, 1) == kind::TairyokuKabe) {
                const Cell bango = Cell::integer(int16_t(p.KabeBangoSu + 1));
                st.SagyoData(col::KabeBango, 1) = bango;
                for (int r = 2; r <= su; ++r) st.SagyoData(col::SeisinKabeBango, r) = bango;
            }
            for (int r = 1; r <= su; ++r) tuika(p, st.SagyoData, r);
        }
        // The counters and numbers as the rows put back make them (a wall's running number).
        seiri(e);
    }
    st.SagyoData.fill(Cell::zero());
    st.SagyoDataSu = 0;
    st.TanSakujoAri = false;
    // A floor or attic area put back is a change of the floors as the delete was.
    modoruUtiwake(p, st, mae, modosu);
    modoruKiroku(st, ModoruMoto::Modoru);
    e.sig.redraw();
    return true;
}

// ---- column area delete ----

namespace {

struct Kukei {
    double xmin, xmax, ymin, ymax;
    bool naka(double x, double y) const { return xmin < x && x < xmax && ymin < y && y < ymax; }
};
Kukei kukei(const EditorState& st) {
    return {std::min(st.SitenX, st.SyutenX), std::max(st.SitenX, st.SyutenX), std::min(st.SitenY, st.SyutenY),
            std::max(st.SitenY, st.SyutenY)};
}
// 0 single column, 1 through column, 2 corner mark of the area; -1 none.
int hasiraSyu(const Project& p, int r) {
    const int k = kindOf(p.ZumenData, r), kai = kaiOf(p.ZumenData, r);
    if (k == kind::Tantyu && kai == p.display.HyojiKai) return 0;
    if (k == kind::ToshiHasira) return 1;
    if (k == kind::DesumiHasira && kai == p.display.HyojiKai) return 2;
    return -1;
}

}  // namespace

void HasiraSakujoKakunin(EditorEnv& e, std::array<bool, 3>& kakutei) {
    const Project& p = e.p;
    const Kukei k = kukei(e.st);
    std::array<bool, 3> ari{};
    const int n = zumenGyoSu(p);
    for (int r = 1; r <= n; ++r) {
        const int s = hasiraSyu(p, r);
        if (s >= 0 && k.naka(num(p.ZumenData, col::ZumenX1, r), num(p.ZumenData, col::ZumenY1, r))) ari[std::size_t(s)] = true;
    }
    kakutei = {false, false, false};
    const int su = int(ari[0]) + int(ari[1]) + int(ari[2]);
    if (su == 1) {
        kakutei = ari;
        return;
    }
    if (su == 0) return;
    static const char* const q[] = {"単柱を削除しますか？", "通し柱を削除しますか？", "隅柱を削除しますか？"};
    for (int i = 0; i < 3; ++i)
        if (ari[std::size_t(i)]) kakutei[std::size_t(i)] = kakunin(e.sig.messages(), std::string(q[i]) + CRLF);
}

void EriaSakujo(EditorEnv& e, const std::array<bool, 3>& kakutei) {
    Project& p = e.p;
    EditorState& st = e.st;
    st.SagyoDataSu = 0;
    st.SentakuGyo = 0;
    const Kukei k = kukei(st);
    const int n = zumenGyoSu(p);
    for (int r = 1; r <= n; ++r) {
        const int s = hasiraSyu(p, r);
        if (s >= 0 && kakutei[std::size_t(s)] &&
            k.naka(num(p.ZumenData, col::ZumenX1, r), num(p.ZumenData, col::ZumenY1, r)))
            hikiage(e, r);
    }
    if (st.SagyoDataSu == 0) {
        e.sig.beep();
        return;
    }
    seiri(e);
    st.EriaSentakuAri = true;
    modoruKiroku(st, ModoruMoto::EriaSakujo);
}

// ---- the area pick ----

void FukusuSentaku(EditorEnv& e, bool WakuHyojiChu) {
    Project& p = e.p;
    EditorState& st = e.st;
    const Kukei k = kukei(st);
    st.SagyoDataSu = 0;
    st.SentakuGyo = 0;
    int n = 0;
    const int mode = p.display.NyuryokuMode, tool = p.display.ToolNo, kai = p.display.HyojiKai;
    const double D = e.settei.Ykiten + e.settei.Ytaka / 2;
    auto toru = [&](int r) {
        ++n;
        if (tool == 70) {
            p.ZumenData(col::ZumenIro, r) = Cell::integer(5);
            if (st.SentakuGyo == 0) st.SentakuGyo = r;
        } else {
            const int m = ++st.SagyoDataSu;
            gyoKopi(p.ZumenData, r, st.SagyoData, m);
            p.ZumenData.clearRow(r);
        }
    };
    const int gyo = zumenGyoSu(p);
    for (int r = 1; r <= gyo; ++r) {
        const CellTable& z = p.ZumenData;
        const int kd = kindOf(z, r), ka = kaiOf(z, r);
        const double x1 = num(z, col::ZumenX1, r), y1 = num(z, col::ZumenY1, r);
        const double x2 = num(z, col::ZumenX2, r), y2 = num(z, col::ZumenY2, r);
        const bool ryoho = k.naka(x1, y1) && k.naka(x2, y2);
        bool ok = false;
        if (mode == 7) {
            ok = kd == kind::HeyasenSyokyo && ka == kai && ryoho;
        } else if (mode == 3) {
            ok = (((kd == kind::Tantyu || kd == kind::DesumiHasira) && ka == kai) || kd == kind::ToshiHasira) && k.naka(x1, y1);
        } else if (mode == 1 && tool == 70) {
            ok = kd == kind::TairyokuKabe && ka == kai && ryoho;
        } else if (ka == kai) {
            if ((kd == kind::Hojosen && p.display.m_hyoji_Hojosen) || kd == kind::TairyokuKabe) ok = ryoho;
            else if (kd == kind::SeisinKabe) ok = k.naka(x1, y1);
            else if (kd == kind::SeisinSiguti) {
                double mx = x1, my = y1;
                switch (z.toInt(col::SigutiHaiti, r)) {
                case 0: case 4: my += D; break;
                case 1: case 5: mx += D; break;
                case 2: case 6: my -= D; break;
                case 3: case 7: mx -= D; break;
                default: break;
                }
                ok = k.naka(mx, my);
            }
        }
        if (ok) toru(r);
    }
    if (n > 0) {
        if (tool != 70) st.SagyoDataSu = n;
        seiri(e);
    }
    if (WakuHyojiChu) {
        if (tool != 70) st.SagyoDataSu = n;
        KosaSentaku(e, k.xmin, k.ymin, k.xmax, k.ymax, n);
    }
    if (tool == 70) st.SagyoDataSu = n;
    if (st.SagyoDataSu > 0) {
        st.EriaSentakuAri = true;
        if (tool == 2) modoruKiroku(st, ModoruMoto::EriaSakujo);
        if (mode == 1) KanamonoKekkaKesi(p);
    } else {
        e.sig.beep();
    }
}

void KosaSentaku(EditorEnv& e, double xmin, double ymin, double xmax, double ymax, int& n) {
    Project& p = e.p;
    EditorState& st = e.st;
    using Ten = std::array<double, 2>;
    const std::array<std::array<Ten, 2>, 4> hen = {{{{{xmin, ymin}, {xmin, ymax}}},
                                                    {{{xmax, ymin}, {xmax, ymax}}},
                                                    {{{xmin, ymin}, {xmax, ymin}}},
                                                    {{{xmin, ymax}, {xmax, ymax}}}}};
    const int mode = p.display.NyuryokuMode, tool = p.display.ToolNo, kai = p.display.HyojiKai;
    for (const auto& h : hen) {
        const int gyo = zumenGyoSu(p);
        if (gyo == 0) return;
        for (int r = 1; r <= gyo; ++r) {
            const CellTable& z = p.ZumenData;
            const int kd = kindOf(z, r);
            if (kaiOf(z, r) != kai) continue;
            const bool hojo = kd == kind::Hojosen && p.display.m_hyoji_Hojosen;
            bool ok = false;
            if (mode == 7) ok = kd == kind::HeyasenSyokyo;
            else if (mode == 0) ok = kd == kind::SikakuYuka || hojo;
            else if (mode == 1 && tool == 70) ok = kd == kind::TairyokuKabe;
            else if (mode == 1) ok = kd == kind::TairyokuKabe || hojo;
            if (!ok) continue;
            const Ten a{num(z, col::ZumenX1, r), num(z, col::ZumenY1, r)}, b{num(z, col::ZumenX2, r), num(z, col::ZumenY2, r)};
            const double d = (h[1][0] - h[0][0]) * (b[1] - a[1]) - (h[1][1] - h[0][1]) * (b[0] - a[0]);
            if (std::fabs(d) < 0.000001) continue;
            const double c1 = h[0][0] * h[1][1] - h[1][0] * h[0][1];
            const double c2 = a[0] * b[1] - b[0] * a[1];
            const double x = hasu::Fix01(((h[1][0] - h[0][0]) * c2 - (b[0] - a[0]) * c1) / d);
            const double y = hasu::Fix01(((h[1][1] - h[0][1]) * c2 - (b[1] - a[1]) * c1) / d);
            auto in = [](double v, double e1, double e2) { return std::min(e1, e2) <= v && v <= std::max(e1, e2); };
            // A horizontal side's y is the raw pointer position, the point's is cut to 0.1 mm: the
            // y range is asked of the vertical sides only.
            const bool senkei = h[0][0] == h[1][0];
            if (!in(x, h[0][0], h[1][0]) || (senkei && !in(y, h[0][1], h[1][1]))) continue;
            if ((a[0] != b[0] && !in(x, a[0], b[0])) || (a[1] != b[1] && !in(y, a[1], b[1]))) continue;
            ++n;
            if (tool == 70) {
                p.ZumenData(col::ZumenIro, r) = Cell::integer(5);
                if (st.SentakuGyo == 0) st.SentakuGyo = r;
            } else {
                hikiage(e, r);
            }
        }
        seiri(e);
    }
}

bool EriaSakujoModosu(EditorEnv& e) {
    EditorState& st = e.st;
    st.NyuryokuJotai = 0;
    if (!st.EriaSentakuAri) {
        modoruSettei(st, false);
        e.sig.redraw();
        return false;
    }
    if (gyoAki(e, st.SagyoDataSu)) {
        utiwakeMiseModosu(e.p, st);
        const YukaKioku mae(e.p);
        const bool modosu = utiwakeModosuKa(e.p, st);
        for (int r = 1; r <= st.SagyoDataSu; ++r) {
            tuika(e.p, st.SagyoData, r);
            st.SagyoData.clearRow(r);
        }
        st.EriaSentakuAri = false;
        // The counters and numbers as the rows put back make them (a wall's running number).
        seiri(e);
        modoruKiroku(st, ModoruMoto::Modoru);
        modoruUtiwake(e.p, st, mae, modosu);
    }
    e.sig.redraw();
    return true;
}

void SagyoDataModosu(EditorEnv& e) {
    Project& p = e.p;
    EditorState& st = e.st;
    // Rows that do not fit stay lifted rather than being written past the table.
    if (gyoAki(e, st.SagyoDataSu)) {
        for (int r = 1; r <= st.SagyoDataSu; ++r) {
            tuika(p, st.SagyoData, r);
            st.SagyoData.clearRow(r);
        }
        st.SagyoDataSu = 0;
    }
    st.EriaSentakuAri = false;
    st.NyuryokuJotai = 0;
    st.EriaIdoMachi = false;
    const int tool = p.display.ToolNo;
    const int mode = p.display.NyuryokuMode;
    if (tool == 4 || tool == 5) {
        if (mode == 0 || mode == 6) st.Panel1 = "床を左クリック";
        else if (tool == 4)
            st.Panel1 = "移動する線分をエリアで囲む（左ボタンを押しながら、マウスを移動して、左ボタンを放す）";
        else
            st.Panel1 = "複写する線分をエリアで囲む（左ボタンを押しながら、マウスを移動して、左ボタンを放す）";
    }
    seiri(e);
    e.sig.redraw();
}

// ---- floor-stiffness delete ----

void YukaGouseiSakujo(EditorEnv& e) {
    Project& p = e.p;
    EditorState& st = e.st;
    st.ZokuseiHensyuChu = false;
    st.KabeSentakuGyo = 0;
    KabeSentaku(e);
    const int r = st.KabeSentakuGyo;
    if (r == 0 || r > zumenGyoSu(p)) return;
    const int k = kindOf(p.ZumenData, r);
    std::string was;
    int iro = 0;
    if (k == kind::YukaGousei) was = "床剛性を削除します。", iro = 28;
    else if (k == kind::HiutiHari) was = "火打梁を削除します。", iro = 25;
    else if (k == kind::Hojosen) was = "補助線を削除します。", iro = 6;
    else return;
    if (!kakunin(e.sig.messages(), was + CRLF + CRLF + "よろしいですか？")) {
        SentakuKaijo(e);
        return;
    }
    st.SakujoData.fill(Cell::zero());
    st.SakujoDataSu = 0;
    auto sakujo = [&](int g) {
        p.ZumenData(col::ZumenIro, g) = Cell::integer(int16_t(iro));
        gyoKopi(p.ZumenData, g, st.SakujoData, ++st.SakujoDataSu);
        p.ZumenData.clearRow(g);
    };
    if (k == kind::YukaGousei) {
        const int no = p.ZumenData.toInt(col::ZumenNo, r);
        const int n = zumenGyoSu(p);
        for (int g = 1; g <= n; ++g)
            if (kindOf(p.ZumenData, g) == kind::YukaGousei && p.ZumenData.toInt(col::ZumenNo, g) == no) sakujo(g);
    } else {
        sakujo(r);
    }
    p.HenkoAri = true;
    seiri(e);
    modoruKiroku(st, ModoruMoto::GouseiSakujo);
    e.sig.redraw();
}

void SakujoDataModosu(EditorEnv& e) {
    Project& p = e.p;
    EditorState& st = e.st;
    if (st.SakujoDataSu > 0) {
        // Rows that do not fit stay kept for a later restore; nothing changes.
        if (!gyoAki(e, st.SakujoDataSu)) return;
        utiwakeMiseModosu(p, st);
        const bool ryoiki = st.SakujoDataSu > 1;
        if (ryoiki) ++p.YukaGouseiSu;
        for (int r = 1; r <= st.SakujoDataSu; ++r) {
            if (ryoiki) st.SakujoData(col::ZumenNo, r) = Cell::integer(p.YukaGouseiSu);
            tuika(p, st.SakujoData, r);
        }
        modoruKiroku(st, ModoruMoto::Modoru);
    }
    // Restored once: a second Esc or undo finds nothing.
    st.SakujoData.fill(Cell::zero());
    st.SakujoDataSu = 0;
    modoruSettei(st, false);
    e.sig.redraw();
}

// ---- parallel line ----

std::array<double, 4> HeikoFukusya(double x1, double y1, double x2, double y2, double cx, double cy, double d) {
    const double dx = x2 - x1, dy = y2 - y1, L = std::sqrt(dx * dx + dy * dy);
    const double s = (cy - y1) * dx - (cx - x1) * dy > 0 ? 1 : -1;
    const double k = d / L;
    return {x1 - k * s * dy, y1 + k * s * dx, x2 - k * s * dy, y2 + k * s * dx};
}

// ---- undo ----

namespace {

EditorState::Utusi utusi(const Project& p) {
    return EditorState::Utusi{p.ZumenData,     p.ZumenDataSu,   p.KabeBangoSu,  p.SikakuYukaSu,
                              p.SankakuYukaSu, p.YukaGouseiSu, p.UtiwakeMensekiChk};
}

void utusiModosu(Project& p, const EditorState::Utusi& u) {
    p.ZumenData = u.ZumenData;
    p.ZumenDataSu = u.ZumenDataSu;
    p.KabeBangoSu = u.KabeBangoSu;
    p.SikakuYukaSu = u.SikakuYukaSu;
    p.SankakuYukaSu = u.SankakuYukaSu;
    p.YukaGouseiSu = u.YukaGouseiSu;
    p.UtiwakeMensekiChk = u.UtiwakeMensekiChk;
}

}  // namespace

void eriaUtusiTori(const Project& p, EditorState& st) { st.MaeUtusi = utusi(p); }

void heikoIdoKiroku(const Project& p, EditorState& st) {
    st.MaeUtusi = utusi(p);
    st.ModoruSyurui = EditorState::Modoru::HeikoIdo;
}

namespace {

const std::initializer_list<int> kNyuryokuSyubetu = {kind::Hojosen, kind::TairyokuKabe, kind::JunKabe, kind::HiutiHari,
                                                     kind::SeisinSiguti};
const std::initializer_list<int> kHasiraSyubetu = {kind::Tantyu, kind::Hari, kind::ToshiHasira, kind::DesumiHasira,
                                                   kind::TareKabe, kind::TareKosiKabe};

}  // namespace

ModoruNaiyo HitotuModoruNaiyo(const Project& p, const EditorState& st) {
    ModoruNaiyo n;
    const int tool = p.display.ToolNo;
    const int N = zumenGyoSu(p);
    const int M = st.ModoruGyo;
    auto kindAt = [&](int r) { return r >= 1 && r <= N ? kindOf(p.ZumenData, r) : 0; };
    if (tool == 18 || nyuryokuOrSentaku(tool)) {
        if (st.ModoruSyurui == EditorState::Modoru::HeikoIdo) {
            n.utusi = st.MaeUtusi.has_value();
        } else if (tool != 18 && N > M) {
            const int k = kindAt(N);
            if (inKinds(k, kNyuryokuSyubetu)) {
                n.gyo = {N};
            } else if (k == kind::SikakuYuka || k == kind::KoyaMonooki) {
                for (int r = std::max(N - 3, M + 1); r <= N; ++r) n.gyo.push_back(r);
            } else if (k == kind::SankakuYuka) {
                for (int r = std::max(N - 2, M + 1); r <= N; ++r)
                    if (kindOf(p.ZumenData, r) == kind::SankakuYuka) n.gyo.push_back(r);
            }
        }
    } else if (tool == 4 || tool == 5) {
        const auto wanted = tool == 4 ? EditorState::Modoru::EriaIdo : EditorState::Modoru::EriaFukusya;
        n.utusi = st.ModoruSyurui == wanted && st.MaeUtusi;
    } else if (inKinds(tool, {19, 20, 23, 24, 37, 69})) {
        if (N > M && inKinds(kindAt(N), kHasiraSyubetu)) n.gyo = {N};
    } else if (tool == 31) {
        if (N > M && kindAt(N) == kind::YukaGousei && p.ZumenData.toInt(col::ZumenNo, N) == p.YukaGouseiSu) {
            for (int r = 1; r <= N; ++r)
                if (kindOf(p.ZumenData, r) == kind::YukaGousei && p.ZumenData.toInt(col::ZumenNo, r) == p.YukaGouseiSu)
                    n.gyo.push_back(r);
            n.ryoiki = true;
        }
    } else if (tool == 48) {
        if (N > M && kindAt(N) == kind::SeisinKabe) n.gyo = {N};
    }
    return n;
}

void HitotuModoru(EditorEnv& e) {
    Project& p = e.p;
    EditorState& st = e.st;
    const int tool = p.display.ToolNo;
    const int N = zumenGyoSu(p);
    const int M = st.ModoruGyo;
    const ModoruNaiyo naiyo = HitotuModoruNaiyo(p, st);
    if (!naiyo.nai()) utiwakeMiseModosu(p, st);
    // An undo that takes back a floor, an attic area or a move or copy of one changes the floors
    // as an entry does.
    const YukaKioku mae(p);
    const bool modosu = utiwakeModosuKa(p, st);
    // A table given back whole gives back the breakdown's switch with it.
    bool utusiKara = false;
    auto utusiKaraModosu = [&] {
        if (!naiyo.utusi) return;
        utusiModosu(p, *st.MaeUtusi);
        utusiKara = true;
    };
    auto kesu = [&] {
        for (int r : naiyo.gyo) p.ZumenData.clearRow(r);
    };
    auto kindAt = [&](int r) { return r >= 1 && r <= N ? kindOf(p.ZumenData, r) : 0; };
    if (tool == 18 || nyuryokuOrSentaku(tool)) {
        if (st.ModoruSyurui == EditorState::Modoru::HeikoIdo) {
            // The parallel move is the last undoable action: the table comes back as it was.
            utusiKaraModosu();
            st.MaeUtusi.reset();
            st.HeikoIdoChk = 0;
            st.ModoruSyurui = EditorState::Modoru::Nyuryoku;
            modoruSettei(st, false);
        } else if (tool != 18) {
            // Whether another element lies above the watermark is judged on the rows before the
            // removal (the session then offers the undo only while it takes something back).
            bool stays = false;
            if (inKinds(kindAt(N - 1), kNyuryokuSyubetu) && N - 1 > M)
                stays = true;
            else if (N > 4 && (kindAt(N - 4) == kind::SikakuYuka || kindAt(N - 4) == kind::KoyaMonooki))
                stays = N - 4 > M;
            else
                stays = N > 3 && kindAt(N - 3) == kind::SankakuYuka && N - 3 > M;
            kesu();
            if (!stays) modoruSettei(st, false);
            seiri(e);
        }
    } else if (tool == 4 || tool == 5) {
        utusiKaraModosu();
        st.MaeUtusi.reset();
        st.ModoruSyurui = EditorState::Modoru::Nyuryoku;
        if (tool == 5) {
            st.NyuryokuJotai = 0;
            st.FukusyaChu = 0;
            st.EriaIdoMachi = false;
            st.Panel1 = "複写：線分を指定";
        }
        modoruSettei(st, false);
    } else if (inKinds(tool, {19, 20, 23, 24, 37, 69})) {
        const bool stays = N - 1 > M && inKinds(kindAt(N - 1), kHasiraSyubetu);
        kesu();
        if (!stays) modoruSettei(st, false);
        seiri(e);
    } else if (tool == 31) {
        kesu();
        if (naiyo.ryoiki) --p.YukaGouseiSu;
        seiri(e);
        const int L = zumenGyoSu(p);
        if (!(L > M && L >= 1 && kindOf(p.ZumenData, L) == kind::YukaGousei &&
              p.ZumenData.toInt(col::ZumenNo, L) == p.YukaGouseiSu))
            modoruSettei(st, false);
    } else if (tool == 48) {
        const bool stays = N - 1 > M && kindAt(N - 1) == kind::SeisinKabe;
        kesu();
        if (!stays) modoruSettei(st, false);
        seiri(e);
    }
    if (utusiKara) st.UtiwakeKaijoAto.reset();
    else modoruUtiwake(p, st, mae, modosu);
    modoruKiroku(st, ModoruMoto::Modoru);
    e.sig.redraw();
    st.SagyoDataSu = 0;
}

// ---- what is pending ----

void modoruKiroku(EditorState& st, ModoruMoto moto) {
    st.ModoruKirokuMoto = moto;
    if (moto != ModoruMoto::Modoru) {
        if (moto != ModoruMoto::TanSakujo) st.TanSakujoAri = false;
        if (moto != ModoruMoto::EriaSakujo) st.EriaSentakuAri = false;
        if (moto != ModoruMoto::GouseiSakujo) st.SakujoDataSu = 0;
        // Only the entries of one tool are taken back one by one, each with the breakdown of
        // before it: any other step ends what earlier ones left.
        if (moto != ModoruMoto::Nyuryoku) st.UtiwakeMiseMae.clear();
        if (moto == ModoruMoto::TanSakujo || moto == ModoruMoto::EriaSakujo || moto == ModoruMoto::Ido) {
            modoruSettei(st, false);
            st.MaeUtusi.reset();
            st.ModoruSyurui = EditorState::Modoru::Nyuryoku;
        } else if (moto != ModoruMoto::Hikiage) {
            modoruSettei(st, true);
        }
    }
    st.ModoruKirokuMachi = true;
}

void modoruHaki(Project& p, EditorState& st) {
    modoruSettei(st, false);
    st.ModoruSyurui = EditorState::Modoru::Nyuryoku;
    st.MaeUtusi.reset();
    st.TanSakujoAri = false;
    st.EriaSentakuAri = false;
    st.SakujoDataSu = 0;
    st.UtiwakeKaijoAto.reset();
    st.UtiwakeMiseMae.clear();
    st.ModoruGyo = p.ZumenDataSu;
    p.TorisinSuMae = p.TorisinSu;
    st.ModoruKirokuMachi = false;
}

namespace {

// The plan is the one kept, but its breakdown changed, and not by the user's hand: a view (its
// page shown, a print) rebuilt it from the plan. That is no edit, and what is pending stays; the
// breakdown as it was before is kept for the undo that starts from this plan (the first view on it
// keeps it, later ones find it kept).
bool utiwakeMise(Project& p, EditorState& st) {
    if (!st.ModoruKijun->zumenOnaji(p) || !st.ModoruKijun->utiwakeSosaNasi(p)) return false;
    if (modoruMachi(st) && (st.UtiwakeMiseMae.empty() || !st.UtiwakeMiseMae.back().zumenOnaji(p)))
        st.UtiwakeMiseMae.push_back(std::move(*st.ModoruKijun));
    st.ModoruKijun.emplace(p);
    return true;
}

}  // namespace

bool modoruMachi(const EditorState& st) {
    return st.btnModoru || st.TanSakujoAri || st.EriaSentakuAri || st.SakujoDataSu > 0;
}

bool modoruKijunKakunin(Project& p, EditorState& st) {
    st.ModoruKirokuMachi = false;
    // Before the session's first event there is no plan it left.
    if (!st.ModoruKijun) {
        st.ModoruKijun.emplace(p);
        return false;
    }
    if (st.ModoruKijun->onaji(p) || utiwakeMise(p, st)) return false;
    modoruHaki(p, st);
    st.ModoruKijun.emplace(p);
    return true;
}

bool modoruKijunKiroku(Project& p, EditorState& st) {
    bool haki = false;
    if (st.ModoruKirokuMachi || !st.ModoruKijun) {
        st.ModoruKijun.emplace(p);
    } else if (!st.ModoruKijun->onaji(p) && !utiwakeMise(p, st)) {
        modoruHaki(p, st);
        st.ModoruKijun.emplace(p);
        haki = true;
    }
    st.ModoruKirokuMachi = false;
    return haki;
}

void utiwakeMiseModosu(Project& p, EditorState& st) {
    if (st.UtiwakeMiseMae.empty() || !st.UtiwakeMiseMae.back().zumenOnaji(p)) return;
    st.UtiwakeMiseMae.back().utiwakeModosu(p);
    st.UtiwakeMiseMae.pop_back();
}

void ModoruMenu(EditorEnv& e) {
    Project& p = e.p;
    EditorState& st = e.st;
    const int mode = p.display.NyuryokuMode, tool = p.display.ToolNo;
    // The region tool drops the last vertex of a polygon being entered; without one it takes back
    // the newest region, as the toolbar's key does.
    if (mode == 11 && tool == 31 && st.NyuryokuJotai != 0) {
        e.sig.redraw();
        if (st.TyotenSu > 2) {
            --st.TyotenSu;
            if (!st.Tyoten.empty()) st.Tyoten.pop_back();
            if (!st.Tyoten.empty()) {
                st.SitenX = st.Tyoten.back()[0];
                st.SitenY = st.Tyoten.back()[1];
            }
            st.NyuryokuJotai = 1;
        } else {
            st.TyotenSu = 0;
            st.Tyoten.clear();
            st.NyuryokuJotai = 0;
        }
        return;
    }
    if (mode == 11 && tool == 1) {
        SakujoDataModosu(e);
        return;
    }
    HitotuModoru(e);
}

}  // namespace kenmora
