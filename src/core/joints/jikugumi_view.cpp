/*
 * Drives the frame elevation view: opening it, stepping between lines, panning, zooming, flipping
 * braces and dragging the splitter. The commands change FrameView, BoardView or Project first and
 * then go through one shared redraw, which runs the N-value calculation when the line or a brace
 * changed and otherwise draws from the tables of the last run. That redraw also refills the panel
 * list that mouse hits are tested against, so a click depends on an earlier draw. The line-picking
 * and splitter functions compute from their arguments alone, while the commands store the result.
 */
#include "joints/jikugumi_view.h"

#include "base/vb.h"

#include <algorithm>
#include <climits>
#include <string>

#include "joints/nchi_bl.h"
#include "model/seiri.h"

namespace kenmora {
namespace {

// Draws the board and, after an N-value run, the table.
void drawTable(FrameEnv& e) {
    // Needs the line's column tables filled, so it follows the N-value run. The size is measured
    // and kept in hyoSize even when no table board is offered.
    FrameView& fv = e.fv;
    fv.hyoSize = nchiHyoSize(e.p, fv.line, e.p.SetugoSiyoHyojiChu);
    if (Surface* t = e.boards.beginShigutiSubBord(fv.hyoSize.width, fv.hyoSize.height)) {
        NchiHyoHyoji(e.p, fv.line, e.p.SetugoSiyoHyojiChu, *t);
        t->endDocument();
        e.boards.endShigutiSubBord();
    }
}

void redraw(FrameEnv& e, bool withN) {
    FrameView& fv = e.fv;
    NchiLine& line = fv.line;
    if (line.HyojiMode < 1 || line.HyojiMode > 3) return;
    Surface& s = e.boards.beginSubBord();
    JikugumiDraw d{e.p, e.settei, s, e.view.HyojiScale, e.p.SetugoSiyoHyojiChu};
    fv.region = JikugumiSenSakuzu(d, line, e.boards.subBordWidth(), e.boards.subBordHeight(), e.view.IdoRyoX,
                                  e.view.IdoRyoY);
    // The draws below reach the region through this pointer, so it is set after the set-up has
    // stored the region in fv.
    d.region = &fv.region;
    if (line.HyojiMode == 3) {
        // The diagonal run resets and refills the line's storey extents, so it goes before the
        // frame and panels are drawn with that line. X and Y frames are drawn first and calculated
        // afterwards.
        if (withN) {
            NanameJikugumiNchiKeisan(line, fv.list, e.p, e.settei, e.msg);
            drawTable(e);
        }
        NanameJikugumiWakuHyoji(d, line, fv.region);
        NanameJikugumiKabeHyoji(d, line, fv.kabeList);
    } else {
        JikugumiWakuHyoji(d, line, fv.region);
        JikugumiKabeHyoji(d, line, fv.kabeList);
        if (withN) {
            JikugumiNchiKeisan(line, fv.list, e.p, e.settei, e.msg);
            drawTable(e);
        }
    }
    // The selection is a 1-based index, so this picks the last panel of the list, or 0 when the
    // list is empty.
    fv.JikugumiKabeSentaku = int(fv.kabeList.size());
    JikugumiKanamonoHyoji(d, line);
    fv.miseruObi = jikugumiMiseruObi(d, line, fv.region);
    s.endDocument();
    e.boards.endSubBord();
}

bool bearingOfFamily(const CellTable& t, int r, int syubetu) {
    return t.num(torisin::TorisinSyubetu, r) == syubetu && t.num(torisin::TorisinIro, r) == 2;
}

}  // namespace

int jikugumiSyokiLine(const Project& p, int mode) {
    if (mode == 3) return p.NanameTorisinSu > 0 ? 1 : 0;
    if (mode != 1 && mode != 2) return 0;
    const CellTable& t = p.TorisinData;
    // Row 0 is skipped and the count is capped at the last row the table has, so a count larger
    // than the table cannot read past it.
    const int nt = std::clamp<int>(p.TorisinSu, 0, t.rows() - 1);
    // An X frame stands on a line of constant y, which is kind 2 in the axis table; a Y frame
    // stands on kind 1.
    const int syubetu = mode == 1 ? 2 : 1;
    int best = 0;
    for (int r = 1; r <= nt; ++r) {
        if (!bearingOfFamily(t, r, syubetu)) continue;
        const int no = vb::FixInt<int>(t.num(torisin::TorisinNo, r));
        // 0 means nothing found yet. Numbers 3, 1, 2 in table order give 3, then 1, and stay at 1.
        if (!best || no < best) best = no;
    }
    return best;
}

bool jikugumiHirakeru(const Project& p, int mode) {
    if (mode < 1 || mode > 3) return false;
    if (p.SetugoKeisanUMU != 1 && mode != 1) return false;
    return p.ZumenDataSu != 0 && jikugumiSyokiLine(p, mode) != 0;
}

int jikugumiTugiLine(const Project& p, int mode, int c, bool next) {
    if (mode == 3) {
        if (next) return c >= p.NanameTorisinSu ? 1 : c + 1;
        return c <= 1 ? p.NanameTorisinSu : c - 1;
    }
    const CellTable& t = p.TorisinData;
    const int nt = std::clamp<int>(p.TorisinSu, 0, t.rows() - 1);
    const int syubetu = mode == 1 ? 2 : 1;
    const int n = mode == 1 ? p.TorisinSuY : p.TorisinSuX;
    auto borne = [&](int no) {
        for (int r = 1; r <= nt; ++r)
            if (bearingOfFamily(t, r, syubetu) && t.num(torisin::TorisinNo, r) == no) return true;
        return false;
    };
    if (next) {
        if (c < n)
            for (int k = c + 1; k <= n; ++k)
                if (borne(k)) return k;
        int w = 50;
        for (int r = 1; r <= nt; ++r) {
            if (!bearingOfFamily(t, r, syubetu)) continue;
            const int no = vb::FixInt<int>(t.num(torisin::TorisinNo, r));
            if (no < w) w = no;
        }
        return w;
    }
    if (c > 1)
        for (int k = c - 1; k >= 1; --k)
            if (borne(k)) return k;
    int w = 1;
    for (int r = 1; r <= nt; ++r) {
        if (!bearingOfFamily(t, r, syubetu)) continue;
        const int no = vb::FixInt<int>(t.num(torisin::TorisinNo, r));
        if (no > w) w = no;
    }
    return w;
}

bool JikugumiHiraku(FrameEnv& e, int mode) {
    Project& p = e.p;
    if (mode < 1 || mode > 3) return false;
    if (p.SetugoKeisanUMU != 1 && mode != 1) return false;
    if (p.ZumenDataSu == 0) return false;
    const int first = jikugumiSyokiLine(p, mode);
    if (!first) {
        e.msg.info(mode == 3 ? "斜め軸芯が、入力されていません。" : "通り芯が、入力されていません。");
        return false;
    }
    FrameView& fv = e.fv;
    // The checks above come first, so a refused opening leaves the shown view as it was. The mode
    // must be set before the redraw, which does nothing outside 1 to 3.
    fv.line.HyojiMode = mode;
    if (mode == 1) fv.line.XJikugumiNo = first;
    else if (mode == 2) fv.line.YJikugumiNo = first;
    else fv.line.NanameJikugumiNo = first;
    p.display.HyojiMode = int16_t(mode);
    p.display.HyojiSentaku = int16_t(mode);
    fv.tableScrollX = fv.tableScrollY = 0;
    e.view.IdoRyoX = e.view.IdoRyoY = 0;
    e.view.IdoKaisuX = e.view.IdoKaisuY = 0;
    // Normalised before the redraw, so the N-value run and the brace count both read the plan
    // table as this call leaves it.
    ZumenDataSeiri(p, e.settei, e.msg);
    JikugumiNchiSaihyoji(e);
    if (mode != 3) KataSujikaiSuKeisan(p, mode);
    return true;
}

void JikugumiSaihyoji(FrameEnv& e) { redraw(e, false); }
void JikugumiNchiSaihyoji(FrameEnv& e) { redraw(e, true); }

void JikugumiIdo(FrameEnv& e, int index) {
    if (index != 40 && index != 41) return;
    NchiLine& line = e.fv.line;
    const bool next = index == 41;
    switch (line.HyojiMode) {
    case 1: line.XJikugumiNo = jikugumiTugiLine(e.p, 1, line.XJikugumiNo, next); break;
    case 2: line.YJikugumiNo = jikugumiTugiLine(e.p, 2, line.YJikugumiNo, next); break;
    case 3: line.NanameJikugumiNo = jikugumiTugiLine(e.p, 3, line.NanameJikugumiNo, next); break;
    default: return;
    }
    e.fv.tableScrollX = e.fv.tableScrollY = 0;
    JikugumiNchiSaihyoji(e);
}

JikugumiKey JikugumiKeyDown(FrameEnv& e, int key) {
    if (key == 27) return JikugumiKey::CancelPlanInput;
    BoardView& v = e.view;
    if (!e.settei.IdoKakuninCHK) {
        static constexpr std::pair<int, int> kOpposite[] = {{38, 40}, {40, 38}, {39, 37}, {37, 39}, {33, 34}, {34, 33}};
        // The loop must stop at the first match: 38 becomes 40, and the following pair would turn
        // it back into 38.
        for (auto [a, b] : kOpposite)
            if (key == a) {
                key = b;
                break;
            }
    }
    // A step that would leave the range is ignored; a step back toward it always works.
    auto step = [](int value, int delta, int lo, int hi) {
        // With a limit of 7, a step from 7 to 8 gives INT_MIN and the key ends without a redraw,
        // while a step from 9 to 8 is accepted because it moves back toward the range.
        const int n = value + delta;
        return (delta > 0 && n > hi) || (delta < 0 && n < lo) ? INT_MIN : n;
    };
    int n = INT_MIN;
    switch (key) {
    case 38:
    case 40:
        n = step(v.IdoKaisuY, key == 38 ? 1 : -1, -7, 7);
        if (n == INT_MIN) return JikugumiKey::None;
        v.IdoKaisuY = int16_t(n);
        v.IdoRyoY += key == 38 ? 1000 : -1000;
        break;
    case 39:
    case 37:
        n = step(v.IdoKaisuX, key == 39 ? 1 : -1, -kIdoKaisuMax, kIdoKaisuMax);
        if (n == INT_MIN) return JikugumiKey::None;
        v.IdoKaisuX = int16_t(n);
        // The sideways step shrinks as the scale grows: 3000 at scale 1, 1500 at scale 2. The
        // vertical step stays at 1000.
        v.IdoRyoX += (key == 39 ? 3000 : -3000) / v.HyojiScale;
        break;
    case 33:
    case 34:
        n = step(v.ZoomStep, key == 33 ? 1 : -1, -7, 7);
        if (n == INT_MIN) return JikugumiKey::None;
        v.setZoomStep(n);
        break;
    default:
        return JikugumiKey::None;
    }
    // Pan and zoom leave the plan data alone, so the last N-values still hold.
    JikugumiSaihyoji(e);
    return JikugumiKey::Redrawn;
}

int jikugumiKabeAtari(const JikugumiKabeList& list, double x, double y) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const JikugumiKabe& k = list[i];
        // Here y grows upward, with bottom below top. A point exactly on an edge shared by two
        // panels hits neither.
        if (k.left < x && x < k.right && k.bottom < y && y < k.top) return int(i) + 1;
    }
    return 0;
}

bool JikugumiMouseUp(FrameEnv& e, double x, double y) {
    Project& p = e.p;
    FrameView& fv = e.fv;
    p.HenkoAri = true;
    // In this mode the release counts as handled, so the caller gets true without a hit test.
    if (p.display.DxfModeChk) return true;
    const int i = jikugumiKabeAtari(fv.kabeList, x, y);
    if (!i) return false;
    fv.JikugumiKabeSentaku = i;
    JikugumiKabe& k = fv.kabeList[std::size_t(i - 1)];
    const int row = k.row;
    // The row is checked before the plan table is read with it. A wall too short to be counted is
    // not flipped, but the result is still true because a panel was hit.
    if (row < 1 || row > zumenGyoSu(p) || !jikugumiKabeSantei(p, row)) return true;
    // Codes pair up as 1 and 2, 4 and 5, 7 and 8, so a second click restores the first code. 3, 6
    // and 9 map to themselves and are not rewritten.
    static constexpr int kPartner[10] = {0, 2, 1, 3, 5, 4, 6, 8, 7, 9};
    if (k.sujikai >= 1 && k.sujikai <= 9 && kPartner[k.sujikai] != k.sujikai) {
        k.sujikai = kPartner[k.sujikai];
        // The N-value run takes the brace code from the plan table, so this write has to precede
        // the redraw.
        p.ZumenData(col::SujikaiHoko, row) = Cell::integer(int16_t(k.sujikai));
    }
    if (p.KanamonoKekkaAri) {
        p.KanamonoKekkaAri = false;
        p.KanamonoHyojiMode = 3;
        p.display.m_hyoji_kanamono = p.display.m_hyoji_kanamono1 = p.display.m_hyoji_kanamono3 = false;
        p.KanamonoIHyojiNasi = 0;  // the (い) item's flag follows its tick
    }
    JikugumiNchiSaihyoji(e);
    // A flip moves a brace from one count of its storey to the other, for example from code 1 to
    // code 2, so the captions are recounted.
    if (fv.line.HyojiMode == 1 || fv.line.HyojiMode == 2) KataSujikaiSuKeisan(p, fv.line.HyojiMode);
    return true;
}

void KataSujikaiSuKeisan(Project& p, int mode) {
    p.KataSujikaiSu = {};
    if (mode != 1 && mode != 2) {
        for (int i = 0; i < 4; ++i) p.Label3.setText(55 + i, "0");
        return;
    }
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::TairyokuKabe || z.num(col::KabeHoko, r) != mode) continue;
        const double kai = z.num(col::ZumenKai, r);
        if (kai != 1 && kai != 2) continue;
        const double c = z.num(col::SujikaiHoko, r);
        // Storey 2 uses slots 0 and 1, storey 1 slots 2 and 3. Code 5 on storey 1 lands in slot 3,
        // shown in Label3(58). Codes 3, 6 and 9 are not counted.
        const int base = kai == 1 ? 2 : 0;
        if (c == 1 || c == 4 || c == 7) ++p.KataSujikaiSu[std::size_t(base)];
        else if (c == 2 || c == 5 || c == 8) ++p.KataSujikaiSu[std::size_t(base + 1)];
    }    for (int i = 0; i < 4; ++i) p.Label3.setText(55 + i, std::to_string(p.KataSujikaiSu[std::size_t(i)]));
}

void SetugoSiyoHyojiSettei(Project& p, bool on) {
    p.SetugoSiyoHyojiChu = on;
    p.display.m_hyoji_kanamonoSetugo = on;
}

bool kyokaiNaka(const KyokaiBox& b, double x, double y) {
    return b.subLeft < x && x < b.subLeft + b.subWidth && b.subTop + b.subHeight < y && y < b.tableTop;
}

// Both boards keep at least 2000. In a window of 10000 with heights 4000 and 4350, a drag of 500
// gives 4500 and 3850, and a drag of -2500 stops at 2000 and 6350. Between the limits the heights
// keep their sum and the gap its width.
KyokaiBox kyokaiIdo(const KyokaiBox& a, double d, double formHeight) {
    KyokaiBox b = a;
    if (a.subHeight + d < 2000) {
        b.subHeight = 2000;
        b.tableTop = a.subTop + 2000 + 50;
        b.tableHeight = formHeight - 1600 - 2000 - 50;
    } else if (a.tableHeight - d < 2000) {
        b.tableHeight = 2000;
        b.subHeight = formHeight - 1600 - 2000 - 50;
        b.tableTop = a.subTop + b.subHeight + 50;
    } else {
        b.subHeight = a.subHeight + d;
        b.tableTop = a.tableTop + d;
        b.tableHeight = a.tableHeight - d;
    }
    return b;
}

bool JikugumiKyokaiDown(FrameView& fv, const KyokaiBox& b, double x, double y) {
    fv.KyokaiKitenY = y;
    if (!kyokaiNaka(b, x, y)) return false;
    fv.KyokaiIdoChu = true;
    fv.H0 = b.subHeight;
    fv.T0 = b.tableHeight;
    fv.top0 = b.tableTop;
    return true;
}

std::optional<KyokaiBox> JikugumiKyokaiMove(const FrameView& fv, const KyokaiBox& atPress, double y, double formHeight) {
    if (!fv.KyokaiIdoChu) return std::nullopt;
    // The distance is measured from the press, so atPress must stay the box of that moment.
    // Feeding back the moved box would add earlier movement again: moves to 100 and then 200 would
    // shift it by 300.
    return kyokaiIdo(atPress, y - fv.KyokaiKitenY, formHeight);
}

void JikugumiKyokaiUp(FrameEnv& e, bool leftButton) {
    if (leftButton) e.fv.KyokaiIdoChu = false;
    // The redraw asks the boards for their present size, so the window has to apply the last
    // dragged box before calling this.
    JikugumiSaihyoji(e);
    e.p.display.KyokaiIdoZumi = true;
}

}  // namespace kenmora
