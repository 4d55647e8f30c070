/*
 * Paints one storey of a plan from the rows of ZumenData, in passes whose order matters because
 * later strokes cover earlier ones. InsatuZumenSakuzu lays white underlays first, then each wall
 * with its label, then dampers, columns and brace marks, and last the legends and axis names.
 * Storey, display mode and window size are read from e.job. There measure also leaves a text's
 * size as MojiHaba and MojiTaka, so it has to run after the text size is set and before the text
 * is placed.
 */
#include "print/plan/zumen_sakuzu.h"

#include <cmath>
#include <string>

#include "base/vb.h"
#include "draw/bord_draw.h"
#include "board/kigo_keijo.h"
#include "board/zumen_hyoji.h"
#include "joints/kabe_syusyu.h"
#include "joints/nchi_bl.h"
#include "model/plan_services.h"
#include "print/page_frame.h"
#include "print/plan/heimen_waku.h"
#include "calc/kabe_siyo.h"

namespace kenmora {

using bord::Seg;

namespace {

constexpr const char* kRoma[4] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ"};
constexpr Rgb kGin{192, 192, 192};
constexpr Rgb kAo{0, 0, 255};

bool kanamonoMode(const InsatuEnv& e) { return e.job.KanamonoHeimenMode; }
// The platform frame construction as the survey page's option reads.
bool wakugumi(const InsatuEnv& e) { return e.p.survey.Option8[6]; }

struct Gyo {
    const CellTable& t;
    int r;
    double n(int c) const { return t.num(c, r); }
    int i(int c) const { return t.toInt(c, r); }
    Seg seg() const { return bord::zumenSeg(t, r); }
};

// The modes 2..5 that mark walls; anything else reads as the storey plan.
int hyojiMode(const InsatuEnv& e) {
    const int m = e.job.HeimenHyojiMode;
    return m >= 2 && m <= 5 ? m : 1;
}

// The comparison is strict: with KaisyuHyojiSitei at 5 the limit is 25, so number 25 does not
// count and 26 does.
bool hokyoKabe(const InsatuEnv& e, const Gyo& g) { return g.n(col::ZumenNo) > 20 + e.p.KaisyuHyojiSitei.num(); }

bool kaisyuSirusi(const InsatuEnv& e, const Gyo& g, int mode) {
    switch (mode) {
    case 2: return g.n(col::KabeSetugoKaisyu) == 1 || hokyoKabe(e, g);
    case 3: return g.n(col::KabeSetugoKaisyu) == 1;
    case 4: return g.n(col::KabeKisoKaisyu) == 1;
    case 5: return g.n(col::KabeRekkaKaisyu) == 1;
    default: return false;
    }
}

// At a reduction of 0.5 this asks planFontSize for 12 points. It has to come before measure,
// because the measured box depends on the size set here.
void labelSize(InsatuEnv& e) {
    e.s.setForeColor(kBlack);
    planFontSize(e, 6 / e.job.HeimenSyukusyaku);
}

// Measures into MojiHaba/MojiTaka and prints with the box's top-left corner at (x, y).
void printAt(InsatuEnv& e, double x, double y, const std::string& t) { e.s.printAt(x, y, t); }

std::string suuji(double v) { return vb::CStr(v); }

// ---- 14.110 step 3: hanging and waist walls ----

void tareKabe(InsatuEnv& e, int n) {
    Surface& s = e.s;
    const CellTable& z = e.p.ZumenData;
    auto isTare = [&](int r) {
        const double k = z.num(col::ZumenSyubetu, r);
        return (k == kind::TareKabe || k == kind::TareKosiKabe) && z.num(col::ZumenKai, r) == e.job.InsatuKai;
    };
    // Two passes over the same rows: the white strokes all go down before the first black line, so
    // the white of one wall cannot blank the lines or label of another that crosses it.
    for (int r = 1; r <= n; ++r) {
        if (!isTare(r)) continue;
        s.setLineWidth(10);
        bord::line(s, bord::zumenSeg(z, r), kWhite);
    }
    for (int r = 1; r <= n; ++r) {
        if (!isTare(r)) continue;
        const Seg w = bord::zumenSeg(z, r);
        s.setLineWidth(3);
        bord::heikoSen(s, w, 50, kBlack);
        labelSize(e);
        const std::string t = z.num(col::ZumenSyubetu, r) == kind::TareKabe ? "垂壁" : "腰垂";
        measure(e, t);
        const double mx = (w.x1 + w.x2) / 2, my = (w.y1 + w.y2) / 2, tw = e.job.MojiHaba, th = e.job.MojiTaka;
        // printAt takes the top edge and y runs up, so the text height is added: with th 120 the
        // top is at y2 + 170 and the text's foot 50 above the wall. Other directions put the text
        // left of the midpoint, centred in height.
        if (!w.vertical() && w.horizontal()) printAt(e, mx - tw / 2, w.y2 + 50 + th, t);
        else printAt(e, mx - 100 - tw, my + th / 2, t);
    }
}

// ---- 14.110 step 6: the wall's body ----

void kabeKeijo(InsatuEnv& e, const Gyo& g) {
    // The first test that applies draws the wall and returns, so their order is a rule. An opening
    // comes first and gets its parallel lines in a Waku building too, never a retrofit mark; the
    // Waku band in turn comes before the marks of modes 2 to 5.
    Surface& s = e.s;
    const Project& p = e.p;
    const Seg w = g.seg();
    const bool kaiko = g.n(col::KabeKaiko) != 0;
    const int mode = hyojiMode(e);
    const bool iro = e.colour();
    const bool kuroChk = e.settei.KabeIroChk;
    const Rgb zumenIro = bord::iro(g.i(col::ZumenIro));
    if (kaiko) {
        s.setLineWidth(3);
        Rgb c = kBlack;
        if (mode == 2) c = kuroChk ? kBlack : bord::kHai;
        else c = iro ? zumenIro : kBlack;
        bord::heikoSen(s, w, 50, c);
        return;
    }
    if (p.KohoNO == koho::Waku) {
        s.setLineWidth(10);
        bord::obiWaku(s, w, 75, iro ? zumenIro : kBlack);
        return;
    }
    if (mode != 1 && kaisyuSirusi(e, g, mode)) {
        s.setLineWidth(5);
        const Rgb c = iro ? bord::kAka : kBlack;
        bord::obiWaku(s, w, 50, c);
        bord::line(s, w, c);
        return;
    }
    // On the A3 storey plan a reduction below 1 widens the stroke: 20 at S 0.8 becomes 25. At S 1
    // or more the width stays as set.
    int H = e.settei.KabeHotomeChk ? 30 : 20;
    const double S = e.job.HeimenSyukusyaku;
    if (e.job.HeimenzuA3Chu && S < 1) H = int(vb::RoundIti(H / S));
    s.setLineWidth(H);
    Rgb c;
    if (mode != 1) c = kuroChk ? kBlack : bord::kHai;
    else if (iro) c = zumenIro;
    else c = kuroChk ? kBlack : bord::kHai;
    bord::line(s, w, c);
}

// ---- 14.110 step 10: the label's text ----

std::string ketaMoji(const Gyo& g, int c) { return suuji(g.n(c)); }

}  // namespace

// The base mark is looked up first, then the mode decides what is added to it or put in its place.
// No value means no base mark was found, an empty string that mode 2 has nothing to report; kabe
// prints no label for either.
std::optional<std::string> insatuKabeMoji(const InsatuEnv& e, int row) {
    const Project& p = e.p;
    const Gyo g{p.ZumenData, row};
    const bool kaiko = g.n(col::KabeKaiko) >= 1;
    const bool ippan = p.SindanHohoNO == sindan::Ippan;
    const std::optional<std::string> kihon =
        ippan && kaiko ? kabeKaikoMoji(p.ZumenData, row) : kabeSiyoMoji(p.ZumenData, row);
    // A wall without a mark of its own (a number off the table, an unknown opening kind) is left
    // unlabelled rather than labelled with a guess.
    if (!kihon) return std::nullopt;
    const std::string& base = *kihon;
    // Matches exactly: 2 gives Ⅱ, while 0, 2.5 or a number above upTo gives nothing and leaves the
    // fallback to the caller. upTo must not exceed the four entries of kRoma.
    auto roma = [&](int c, int upTo) -> std::optional<std::string> {
        const double v = g.n(c);
        for (int k = 1; k <= upTo; ++k)
            if (v == k) return std::string(kRoma[k - 1]);
        return std::nullopt;
    };
    switch (hyojiMode(e)) {
    // The number test adds 壁 to the base, the joint flag adds 接, and both together give 壁接. With
    // neither the result is empty.
    case 2: {
        const bool setugo = g.n(col::KabeSetugoKaisyu) == 1;
        if (hokyoKabe(e, g)) return base + (setugo ? "壁接" : "壁");
        return setugo ? base + "接" : std::string();
    }
    // Mode 3 adds the numeral to the base, while modes 4 and 5 put it in the base's place and keep
    // the base when the value has no numeral. With base A, value 2 and the flag set, mode 3 gives
    // AⅡ改 and mode 4 gives Ⅱ改.
    case 3: return base + roma(col::KabeSetugoSiyo, 4).value_or("") + (g.n(col::KabeSetugoKaisyu) == 1 ? "改" : "");
    case 4: return roma(col::KabeKisoSiyo, 3).value_or(base) + (g.n(col::KabeKisoKaisyu) == 1 ? "改" : "");
    case 5: return roma(col::KabeRekka, 3).value_or(base) + (g.n(col::KabeRekkaKaisyu) == 1 ? "改" : "");
    default: break;
    }
    // Outside Ippan four columns follow the base as plain numbers, zeros included, so position
    // tells them apart: 2, 0, 0 and 1 add 2001.
    if (!ippan)
        return base + ketaMoji(g, col::KabeSetugoSiyo) + ketaMoji(g, col::KabeKaiko) + ketaMoji(g, col::KabeKaikoSyurui) +
               ketaMoji(g, col::KabeRekka);
    if (kaiko) return base;
    const int kai = e.job.InsatuKai;
    std::string t = base;
    const double setugo = g.n(col::KabeSetugoSiyo);
    // A 0 in the row means the wall follows the storey's setting, indexed by the storey number
    // itself. A storey outside 1 to 3 prints 0 without touching the array.
    t += setugo != 0 ? suuji(setugo) : suuji(kai >= 1 && kai <= 3 ? p.SetugoSiyoKai[std::size_t(kai)] : 0);
    // Storey 1 adds a second number, the project's when the row has 0. Base A, joint 0 with a
    // storey setting of 2, and foundation 3 give A23.
    if (kai == 1) {
        const double kiso = g.n(col::KabeKisoSiyo);
        t += kiso != 0 ? suuji(kiso) : suuji(p.KisoSiyoNO);
    }
    return t;
}

namespace {

// ---- 14.110 steps 5 to 11: one bearing wall ----

void kabe(InsatuEnv& e, int r) {
    Surface& s = e.s;
    const Project& p = e.p;
    const Gyo g{p.ZumenData, r};
    const bool kaiko = g.n(col::KabeKaiko) != 0;
    if (kanamonoMode(e) && kaiko) return;
    kabeKeijo(e, g);
    const Seg w = g.seg();
    // These squares sit on the ends of the body just drawn, so they must come after kabeKeijo.
    if (p.KohoNO == koho::Jiku || p.KohoNO == koho::Dento) {
        s.setLineWidth(12);
        bord::kakuNuri(s, w.x1, w.y1, 50, kBlack);
        bord::kakuNuri(s, w.x2, w.y2, 50, kBlack);
    }
    labelSize(e);
    if (!kabeMojiGate(p, p.ZumenData, r, false)) return;
    std::optional<std::string> t;
    // The hardware plan prints KabeBairitu with two decimals, 2.5 as 2.50, and only if Check7(7)
    // is ticked; otherwise t stays absent and the function ends below.
    if (kanamonoMode(e)) {
        if (e.ticked("Check7(7)")) t = vb::Format(g.n(col::KabeBairitu), "0.00");
    } else {
        t = insatuKabeMoji(e, r);
    }
    if (!t || t->empty()) return;
    measure(e, *t);
    const double tw = e.job.MojiHaba, th = e.job.MojiTaka;
    const double mx = (w.x1 + w.x2) / 2, my = (w.y1 + w.y2) / 2;
    // With th 120 the label of a vertical wall spans from 90 above the midpoint to 30 below it,
    // and that of a horizontal wall has its foot 100 above the line. left and top are kept because
    // the foundation frame is built round the same box.
    double left = 0, top = 0;
    if (w.vertical()) left = w.x1 - 100 - tw, top = my + 3 * th / 4;
    else if (w.horizontal()) left = mx - tw / 2, top = w.y2 + 100 + th;
    else left = mx - 100 - tw, top = my + th / 2;
    printAt(e, left, top, *t);
    // 11. The foundation frame of a wall off the project's foundation class.
    const double kiso = g.n(col::KabeKisoSiyo);
    // A 0 means the wall follows the project's foundation, so it gets no frame. The returns above
    // also skip the frame, since it needs a printed label to surround; it stands 30 clear of the
    // text on each side.
    if (!kanamonoMode(e) && e.job.HeimenHyojiMode == 1 && e.job.InsatuKai == 1 && kiso != p.KisoSiyoNO && kiso != 0) {
        s.setLineWidth(2);
        s.box(left - 30, top + 30, left + tw + 30, top - th - 30, kBlack);
    }
}

// ---- 14.111 ----

void seisinKabe(InsatuEnv& e, int n) {
    const Project& p = e.p;
    const CellTable& z = p.ZumenData;
    const std::string& seihin = p.survey.Text3[0];
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::SeisinKabe || z.num(col::ZumenKai, r) != e.job.InsatuKai) continue;
        e.s.setLineWidth(6);
        const Rgb c = !e.colour() ? kBlack : z(col::ZumenMei, r).text() == seihin ? bord::iro(46) : bord::iro(45);
        for (const Seg& g : seisinKabeHisigata(z, r)) bord::line(e.s, g, c);
    }
}

void tantyu(InsatuEnv& e, int n) {
    Surface& s = e.s;
    const Project& p = e.p;
    const CellTable& z = p.ZumenData;
    if (p.KohoNO != koho::Jiku && p.KohoNO != koho::Dento) return;
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::Tantyu || z.num(col::ZumenKai, r) != e.job.InsatuKai) continue;
        const double x = z.num(1, r), y = z.num(2, r);
        s.setLineWidth(5);
        // A positive first value in either group, columns 15 to 17 or 22 to 24, is enough for the
        // large grey square. The line mark needs all three of its group, so 1, 1, 0 from column 15
        // gives the square without the lower mark.
        if (p.KohoNO == koho::Dento && (z.num(15, r) > 0 || z.num(22, r) > 0)) {
            bord::kakuNuri(s, x, y, 100, kGin);
            s.box(x - 100, y - 100, x + 100, y + 100, kBlack);
            const Rgb c = s.foreColor();
            auto zenbu = [&](int c1) { return z.num(c1, r) > 0 && z.num(c1 + 1, r) > 0 && z.num(c1 + 2, r) > 0; };
            if (zenbu(15)) {
                s.line(x - 200, y - 200, x + 200, y - 200, c);
                s.line(x - 200, y - 200, x - 150, y - 150, c);
                s.line(x + 200, y - 200, x + 150, y - 150, c);
            }
            if (zenbu(22)) {
                s.line(x + 200, y - 200, x + 200, y + 200, c);
                s.line(x + 200, y - 200, x + 150, y - 150, c);
                s.line(x + 200, y + 200, x + 150, y + 150, c);
            }
        } else {
            bord::kakuNuri(s, x, y, 50, kBlack);
        }
    }
}

void toshiHasira(InsatuEnv& e, int n) {
    Surface& s = e.s;
    const Project& p = e.p;
    const CellTable& z = p.ZumenData;
    const double gosa = e.settei.SakuzuGosa;
    // The two offsets are tested separately, limits included: with SakuzuGosa 5, a point off by 4
    // in x and 6 in y does not match.
    auto near = [&](double x, double y, double px, double py) {
        return std::fabs(px - x) <= gosa && std::fabs(py - y) <= gosa;
    };
    auto santaiAri = [&](double x, double y) {
        for (int r = 1; r <= n; ++r) {
            if (z.num(col::ZumenKai, r) != 3) continue;
            const double k = z.num(col::ZumenSyubetu, r);
            if (k == kind::TairyokuKabe && (near(x, y, z.num(1, r), z.num(2, r)) || near(x, y, z.num(3, r), z.num(4, r))))
                return true;
            if (k == kind::Tantyu && near(x, y, z.num(1, r), z.num(2, r))) return true;
        }
        return false;
    };
    s.setFillStyle(FillStyle::Transparent);
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::ToshiHasira) continue;
        const double x = z.num(1, r), y = z.num(2, r);
        // Rows of this kind are not filtered by storey, so storeys 1 and 2 show them all. Storey 3
        // shows one if a bearing wall end or a Tantyu row of that storey stands at the same point
        // within the tolerance.
        if (e.job.InsatuKai == 3 && !santaiAri(x, y)) continue;
        s.setLineWidth(5);
        s.circle(x, y, 250, e.colour() ? bord::kAka : kBlack);
    }
}

void desumi(InsatuEnv& e, int n) {
    if (!e.job.KanamonoHeimenChu) return;
    const CellTable& z = e.p.ZumenData;
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::DesumiHasira || z.num(col::ZumenKai, r) != e.job.InsatuKai) continue;
        const double x = z.num(1, r), y = z.num(2, r);
        e.s.setLineWidth(3);
        e.s.box(x - 280, y - 280, x + 280, y + 280, e.colour() ? kAo : kBlack);
    }
}

void sujikai(InsatuEnv& e, int n) {
    const Project& p = e.p;
    const CellTable& z = p.ZumenData;
    SujikaiKigoData k;
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::TairyokuKabe || z.num(col::ZumenKai, r) != e.job.InsatuKai) continue;
        if (z.num(col::KabeKaiko, r) != 0) continue;
        // A specification number off the table has no brace to mark.
        const int no = z.toInt(col::ZumenNo, r);
        if (no < 1 || no > kKabeSiyoRows) continue;
        // Wall numbers start at 1 and the rows of KabeSiyoData at 0, so the range check has to
        // stay ahead of this read.
        const std::string jikugumi = p.KabeSiyoData(siyo::SiyoJikugumiYoso, no - 1).text();
        k.x1 = z.num(1, r), k.y1 = z.num(2, r), k.x2 = z.num(3, r), k.y2 = z.num(4, r);
        k.KabeHoko = z.toInt(col::KabeHoko, r);
        // This branch marks by brace type alone: 1 draws a circle, 2 a cross, other values
        // nothing. Its continue keeps the wall from also getting the triangles below.
        if (p.SetugoKeisanUMU == 0 || jikugumi.find("鉄筋9φ") != std::string::npos ||
            jikugumi.find("15*90") != std::string::npos) {
            const double syurui = siyoNum(p.KabeSiyoData, siyo::SiyoSujikaiSyurui, no - 1);
            if (syurui == 1) SujikaiMaruSakuzu(e, k);
            else if (syurui == 2) SujikaiBatuSakuzu(e, k);
            continue;
        }
        // SujikaiKigoSentaku draws nothing unless source is 30, so it has to be set before the
        // call.
        k.source = 30;
        k.SujikaiHoko = z.toInt(col::SujikaiHoko, r);
        SujikaiKigoSentaku(e, k);
    }
}

// ---- 14.111 step 9: the legend row above the frame ----

struct Hanrei {
    // The helpers measure from the window's upper left corner, a to the right and b upwards, so
    // the row stands above the frame. Texts are centred on 400, the middle of the squares' 120 to
    // 680.
    InsatuEnv& e;
    double x(double a) const { return -e.job.HeimenHanHaba + e.job.PrinLeft + a; }
    double y(double b) const { return e.job.HeimenHanTaka + b; }
    void text(double a, const std::string& t) const {
        e.s.setForeColor(kBlack);
        planFontSize(e, 9);
        measure(e, t);
        e.s.printAt(x(a), y(400) + e.job.MojiTaka / 2, t);
    }
    void square(double a1, double a2, Rgb c) const { e.s.box(x(a1), y(120), x(a2), y(680), c); }
};

// Gives the row number, or 0 for none, so callers can use it as a yes or no. The storey is not
// looked at: a row on another storey also brings up the legend entry.
int firstOf(const CellTable& z, int n, int kindCode) {
    for (int r = 1; r <= n; ++r)
        if (z.num(col::ZumenSyubetu, r) == kindCode) return r;
    return 0;
}

void hanrei(InsatuEnv& e, int n) {
    Surface& s = e.s;
    const Project& p = e.p;
    const CellTable& z = p.ZumenData;
    const Hanrei h{e};
    const bool ikkai = p.KaisuNO == 0;
    // With KaisuNO 0 the circle entry is left out and the others move left: the second from 2500
    // to 150, the third from 4900 to 2500.
    const double desumiA = ikkai ? 150 : 2500, koyaA = ikkai ? 2500 : 4900;
    if (!ikkai && firstOf(z, n, kind::ToshiHasira)) {
        s.setLineWidth(5);
        s.setFillStyle(FillStyle::Transparent);
        s.circle(h.x(400), h.y(400), 250, e.colour() ? bord::kAka : kBlack);
        h.text(800, !wakugumi(e) ? "通し柱" : e.job.InsatuKai == 1 ? "上階位置" : "");
    }
    if (!wakugumi(e) && firstOf(z, n, kind::DesumiHasira) && e.job.KanamonoHeimenChu) {
        s.setLineWidth(3);
        h.square(desumiA, desumiA + 560, e.colour() ? kAo : kBlack);
        h.text(ikkai ? 900 : 3200, "出隅柱");
    }
    if (e.job.KoyaSakuzuAri) {
        s.setLineWidth(1);
        s.setLineStyle(LineStyle::Dot);
        const Rgb c = e.colour() ? bord::iro(33) : kBlack;
        h.square(koyaA, koyaA + 560, c);
        s.line(h.x(koyaA), h.y(120), h.x(koyaA + 560), h.y(680), c);
        s.line(h.x(koyaA), h.y(680), h.x(koyaA + 560), h.y(120), c);
        s.setLineStyle(LineStyle::Solid);
        h.text(koyaA + 700, "小屋裏物置");
        // The flag is used up here, so a later plan shows this entry only if the flag is set again
        // before its legend is drawn.
        e.job.KoyaSakuzuAri = false;
    }
}

// ---- 14.111 step 10: the hardware plan's legends ----

void kanamonoHanrei(InsatuEnv& e) {
    if (!e.job.KanamonoHeimenChu) return;
    Surface& s = e.s;
    InsatuJob& j = e.job;
    const bool setugo = e.setugoSiyo();
    if (kanamonoMode(e) && !wakugumi(e)) {
        // The joint legend below takes the 400 line when there is one, so this entry moves up to
        // 900.
        const double y = j.HeimenHanTaka + (setugo ? 900 : 400);
        s.setFillColor(kGin);
        s.setFillStyle(FillStyle::Solid);
        s.setLineWidth(5);
        s.circle(j.PrinLeft, y, 170, kBlack);
        s.setForeColor(kBlack);
        planFontSize(e, 9);
        measure(e, "ホールダウン金物");
        s.printAt(j.PrinLeft + 300, y + j.MojiTaka / 2, "ホールダウン金物");
        s.setFillStyle(FillStyle::Transparent);
    }
    if (setugo) {
        const std::string t = "Ⅱ・Ⅲ・Ⅳ：接合部仕様　　　●：接合部仕様不明";
        measure(e, t);
        s.printAt(j.PrinLeft, j.HeimenHanTaka + 400 + j.MojiTaka / 2, t);
    }
}

// ---- 14.111 step 11: axis names ----

void torisinMei(InsatuEnv& e) {
    const Project& p = e.p;
    if (p.SetugoKeisanUMU != 1 || p.TorisinSu <= 0) return;
    Surface& s = e.s;
    InsatuJob& j = e.job;
    const CellTable& t = p.TorisinData;
    const int n = std::min<int>(p.TorisinSu, t.rows() - 1);
    planFontSize(e, 8 / j.HeimenSyukusyaku);
    std::string mei;
    for (int r = 1; r <= n; ++r) {
        const int syubetu = t.toInt(torisin::TorisinSyubetu, r);
        if (syubetu != 1 && syubetu != 2) continue;
        s.setForeColor(e.colour() ? bord::iro(t.toInt(torisin::TorisinIro, r)) : kBlack);
        // The name from the previous round goes in as the last argument, so the rows have to be
        // taken in table order and mei must live outside the loop.
        mei = kenmora::torisinMei(p, syubetu, t.toInt(torisin::TorisinNo, r), t(torisin::TorisinNiniMei, r), mei);
        measure(e, mei);
        // Names of type 1 are centred on their axis just inside the window's lower edge; those of
        // type 2 end 150 before the right edge.
        if (syubetu == 1)
            s.printAt(t.num(torisin::TorisinX1, r) + j.PrinLeft - j.MojiHaba / 2, -j.HeimenHanTaka + 50 + j.MojiTaka, mei);
        else
            s.printAt(j.HeimenHanHaba + j.PrinLeft - 150 - j.MojiHaba, t.num(torisin::TorisinY1, r) + j.MojiTaka / 2, mei);
    }
}

Rgb sujikaiIro(const InsatuEnv& e) { return e.colour() ? bord::kAka : kBlack; }

}  // namespace

void InsatuZumenSakuzu(InsatuEnv& e) {
    Project& p = e.p;
    Surface& s = e.s;
    // 1.
    if (e.job.InsatuKai == 1 && himokuzo(p)) return;
    // 2.
    s.setFontName(e.proportionalFont());
    s.setLineStyle(LineStyle::Solid);
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(z, p.ZumenDataSu);
    if (n == 0) return;
    auto kabeOf = [&](int r) {
        return z.num(col::ZumenSyubetu, r) == kind::TairyokuKabe && z.num(col::ZumenKai, r) == e.job.InsatuKai;
    };
    // 3.
    if (p.KohoNO == koho::Dento) tareKabe(e, n);
    // 4.
    if (!kanamonoMode(e)) {
        // This white needs a pass of its own before the first wall is drawn. Inside the loop
        // below, the white of one wall would cut into a neighbour already painted.
        for (int r = 1; r <= n; ++r) {
            if (!kabeOf(r)) continue;
            if (p.KohoNO == koho::Waku || z.num(col::KabeKaiko, r) > 0) {
                s.setLineWidth(10);
                bord::line(s, bord::zumenSeg(z, r), kWhite);
            }
        }
    }
    // 5..11.
    for (int r = 1; r <= n; ++r)
        if (kabeOf(r)) kabe(e, r);
    seisinKabe(e, p.SeisinKabeAri ? n : 0);
    tantyu(e, n);
    toshiHasira(e, n);
    desumi(e, n);
    sujikai(e, n);
    hanrei(e, n);
    kanamonoHanrei(e);
    torisinMei(e);
}

void SujikaiKigoSentaku(InsatuEnv& e, const SujikaiKigoData& k) {
    if (e.p.KaisuNO == 2) return;
    e.s.setLineWidth(5);
    if (k.source != 30) return;
    for (const Seg& g : sujikaiSankaku(k, sujikaiGroup(k.SujikaiHoko))) bord::line(e.s, g, sujikaiIro(e));
}

void SujikaiMaruSakuzu(InsatuEnv& e, const SujikaiKigoData& k) {
    e.s.setLineWidth(3);
    e.s.setFillStyle(FillStyle::Transparent);
    e.s.circle((k.x1 + k.x2) / 2, (k.y1 + k.y2) / 2, 70, sujikaiIro(e));
}

void SujikaiBatuSakuzu(InsatuEnv& e, const SujikaiKigoData& k) {
    e.s.setLineWidth(3);
    for (const Seg& g : sujikaiBatu(k, 100)) bord::line(e.s, g, sujikaiIro(e));
}

void InsatuSeisinSakuzu(InsatuEnv& e) {
    Surface& s = e.s;
    // Set before the early return, so the solid pen of width 3 is left behind even when nothing is
    // drawn.
    s.setLineStyle(LineStyle::Solid);
    s.setLineWidth(3);
    const Project& p = e.p;
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(z, p.ZumenDataSu);
    if (!p.SeisinSigutiChk || n == 0) return;
    const SetteiData& st = e.settei;
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::SeisinSiguti || z.num(col::ZumenKai, r) != e.job.InsatuKai) continue;
        const Cell& code = z(col::SigutiHaiti, r);
        // A blank code means no triangle. A numeric 0 is not blank and goes on to seisinSankaku,
        // which can still return nothing.
        if (code.isEmpty() || (code.isString() && code.rawString().empty())) continue;
        const auto t = seisinSankaku(z.num(1, r), z.num(2, r), code.num(), st.Ykiten, st.Ytaka, st.Yhaba, st.Ybunkatu);
        if (!t) continue;
        // Fill first, outline after, so the three black sides lie over the strokes that fill the
        // triangle.
        for (const Seg& g : t->nuri) bord::line(s, g, t->kuro ? kBlack : kWhite);
        s.line(t->lx, t->ly, t->rx, t->ry, kBlack);
        s.line(t->lx, t->ly, t->tx, t->ty, kBlack);
        s.line(t->rx, t->ry, t->tx, t->ty, kBlack);
    }
}

}  // namespace kenmora
