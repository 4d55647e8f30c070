// The table of contents (MokujiInsatu) and its reprint (MokujiSaiInsatu). The contents page is
// printed before the sections it lists, so its page numbers are counted by fixed rules from the
// dialog's boxes and the project; the reprint lists the start pages the job recorded.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/vb.h"
#include "draw/recording_surface.h"
#include "joints/kabe_syusyu.h"
#include "joints/nchi_bl.h"
#include "joints/setugo_zentai.h"
#include "print/keikaku.h"
#include "print/page_frame.h"
#include "print/pages/joint_pages.h"
#include "print/pages/front_pages.h"
#include "print/pages/keisan_pages.h"
#include "print/pages/hyo_moji.h"
#include "print/pages/keisan_hyo.h"
#include "print/pages/kabe_siyo_pages.h"
#include "print/pages/suihei_komen_pages.h"

namespace kenmora {

namespace {

bool c1(const InsatuEnv& e, int k) { return e.ticked(controlName("Check1", k)); }
bool c7(const InsatuEnv& e, int k) { return e.ticked(controlName("Check7", k)); }
bool c9(const InsatuEnv& e, int k) { return e.ticked(controlName("Check9", k)); }
int n9(const InsatuEnv& e, int k) { return c9(e, k) ? 1 : 0; }
int storeys(const InsatuEnv& e) { return e.p.KaisuNO + 1; }

bool yuka(const InsatuEnv& e, int s) { return e.p.YukaMenseki[std::size_t(s)] != 0; }

// A storey without floor area has no plan sheet of any kind. The special plans count every storey
// that has one, ticked or not, and the foundation plan counts without storey 1 ticked: that is the
// counting rule, and the dispatcher's check corrects it with the reprint.
int planPages(const InsatuEnv& e) {
    const int top = std::min(storeys(e), 3);
    int ticked = 0, all = 0;
    for (int s = 1; s <= top; ++s) {
        if (!yuka(e, s)) continue;
        ++all;
        if (c9(e, s - 1)) ++ticked;
    }
    int n = ticked;
    if (c1(e, 15)) n += all;
    if (c1(e, 16)) n += all;
    if (c1(e, 17) && yuka(e, 1)) n += 1;
    if (c1(e, 18)) n += all;
    return n;
}

// The diaphragm section: the plans of the ticked levels with floor area, then the specification
// table when the dispatcher prints it.
int suiheiKomenPages(const InsatuEnv& e) {
    int n = SuiheiKomenzuPageSu(e);
    if (n9(e, 3) + n9(e, 4) + n9(e, 5) > 0 && SuiheiKomenSiyoAri(e.form, e.p)) n += SuiheiKomenSiyoPageSu(e.p);
    return n;
}

}  // namespace

int MokujiKabeSiyoPages(const InsatuEnv& e) { return KabeSiyoItiranPageSu(e); }

int MokujiYukaMensekiPages(const InsatuEnv& e) { return YukaMensekiPageSu(e); }

int MokujiTairyokuYosoPages(InsatuEnv& e) {
    const Project& p = e.p;
    // The strength-element tables count by their own pagination; the pages printed beside them
    // as before.
    int n = TairyokuYosoPageSu(e);
    if (p.SindanHohoNO == 2) {
        n += 1;
        if (p.HituyoTairyokuHohoNO != 2) n += 1;
        if (p.TakasaHoseiKabeUmu) n += TakasaHoseiListPageSu(e);
        return n;
    }
    if (p.HituyoTairyokuHohoNO == 3) {
        for (int k = 1; k <= storeys(e); ++k) {
            const std::size_t s = std::size_t(k);
            const InsatuJob& j = e.job;
            e.job.JusokuGyoSu = std::max(j.TanbuKabeGyoSuX0[s], j.TanbuKabeGyoSuX1[s]) +
                                std::max(j.TanbuKabeGyoSuY0[s], j.TanbuKabeGyoSuY1[s]);
        }
        // The sufficiency pages of the ticked storeys with floor area, continuations included.
        n += KabeJusokuRituPages(e);
    }
    return n;
}

int MokujiJikugumiPages(const InsatuEnv& e, bool xHoko) {
    const Project& p = e.p;
    const double gosa = e.settei.SakuzuGosa;
    // The X-direction sheets stand on the horizontal lines (kind 2), the Y-direction ones on the
    // vertical lines (kind 1).
    const int family = xHoko ? 2 : 1;
    const int lines = std::min<int>(p.TorisinSu, p.TorisinData.rows() - 1);
    auto inFamily = [&](int r) { return p.TorisinData.num(torisin::TorisinSyubetu, r) == family; };
    auto no = [&](int r) { return p.TorisinData.num(torisin::TorisinNo, r); };
    auto carries = [&](int r) { return p.TorisinData.num(torisin::TorisinIro, r) == 2; };

    double n = 0;
    bool found = false;
    for (int r = 1; r <= lines; ++r)
        if (inFamily(r) && carries(r) && (!found || no(r) < n)) {
            n = no(r);
            found = true;
        }
    // No line of the family carries a bearing wall: the section prints no sheet.
    if (!found) return 0;
    const int rows = zumenGyoSu(p);
    int sheets = 0;
    for (;;) {
        std::vector<double> posts;  // a local list: a position within the tolerance of one taken is not added
        auto take = [&](double x) {
            const double v = 500000 + 10 * x;
            for (double q : posts) {
                const double back = (q - 500000) / 10;
                if (back >= x - gosa && back <= x + gosa) return;
            }
            posts.push_back(v);
        };
        for (int r = 1; r <= lines; ++r) {
            if (!inFamily(r) || no(r) != n) continue;
            const double line = p.TorisinData.num(xHoko ? torisin::TorisinY1 : torisin::TorisinX1, r);
            for (int z = 1; z <= rows; ++z) {
                const int kind = int(p.ZumenData.num(col::ZumenSyubetu, z));
                if (kind != kind::TairyokuKabe && kind != kind::JunKabe && kind != kind::Tantyu) continue;
                const double a1 = p.ZumenData.num(xHoko ? col::ZumenY1 : col::ZumenX1, z);
                const double b1 = p.ZumenData.num(xHoko ? col::ZumenX1 : col::ZumenY1, z);
                if (std::fabs(a1 - line) <= gosa) take(b1);
                if (kind == kind::Tantyu) continue;
                const double a2 = p.ZumenData.num(xHoko ? col::ZumenY2 : col::ZumenX2, z);
                const double b2 = p.ZumenData.num(xHoko ? col::ZumenX2 : col::ZumenY2, z);
                if (std::fabs(a2 - line) <= gosa) take(b2);
            }
        }
        sheets += 1 + (posts.size() > 25 ? 1 : 0);
        if (n >= p.TorisinSu) break;
        bool next = false;
        for (int k = 1; k <= p.TorisinSu - n && !next; ++k)
            for (int r = 1; r <= lines; ++r)
                if (inFamily(r) && carries(r) && no(r) == n + k) {
                    n += k;
                    next = true;
                    break;
                }
        if (!next) break;
    }
    if (e.job.SyukusyoInsatu == 1) sheets = (sheets + 1) / 2;
    return sheets;
}

int MokujiSetugoItiranPages(const InsatuEnv& e) {
    if (!c7(e, 4) && !c7(e, 5)) return 0;
    // The joint lists (storeys 1 and 2 only) and the hardware plans as the section prints them, on
    // a recording printer with a copy of the job. The section runs the joints into grids of its own
    // and leaves the project as it found it, so it is given the project itself.
    RecordingSurface rec(e.s.offsetXMm(), e.s.offsetYMm());
    InsatuJob job = e.job;
    DefaultAnswers msg;
    InsatuEnv dry{e.p, e.settei, job, e.form, rec, msg};
    SetugoKanamonoInsatu(dry);
    rec.endDocument();
    return int(rec.pages().size());
}

std::vector<MokujiGyo> MokujiGyoList(InsatuEnv& e, bool count) {
    const Project& p = e.p;
    const bool general = p.SindanHohoNO == 1;
    const bool precise = p.SindanHohoNO == 2;
    std::vector<MokujiGyo> rows;
    auto add = [&](int slot, const char* text, const char* sai, bool on, bool printed, auto pages) {
        MokujiGyo g;
        g.slot = slot;
        g.text = text;
        g.saiText = sai ? sai : text;
        g.on = on;
        g.printed = on && printed;
        if (on && count) g.pages = pages();
        rows.push_back(std::move(g));
    };
    add(mokuji::SogoHyoka, "耐震診断総合評価", nullptr, c1(e, 1), true, [&] { return general ? 1 : 3; });
    add(mokuji::TyosaHyoA, "建物概要調査表", nullptr, c1(e, 2), true, [&] { return n9(e, 13) + n9(e, 14); });
    add(mokuji::Kikitori, "聞き取り調査", "聞き取り調査　地盤・地形状況の特定", c1(e, 3), true, [] { return 1; });
    add(mokuji::DentoRokyu, "伝統構法　老朽度", nullptr, c1(e, 4), true, [] { return 1; });
    add(mokuji::Heimenzu, "平　面　図", nullptr, c1(e, 5), true, [&] { return planPages(e); });
    add(mokuji::SuiheiKomen, "水　平　構　面", nullptr, c1(e, 6), precise,
        [&] { return precise ? suiheiKomenPages(e) : n9(e, 3) + n9(e, 4) + n9(e, 5); });
    add(mokuji::TatemonoGaiyo, "建　物　概　要", nullptr, c1(e, 7), true, [] { return 1; });
    add(mokuji::KabeSiyoItiran, "壁 仕 様 一 覧", "壁　仕　様　一　覧", c1(e, 8), true,
        [&] { return MokujiKabeSiyoPages(e); });
    add(mokuji::YukaMenseki, "床　面　積", nullptr, c1(e, 9), true, [&] { return MokujiYukaMensekiPages(e); });
    add(mokuji::TairyokuYoso, "耐　力　要　素", nullptr, c1(e, 10), true, [&] { return MokujiTairyokuYosoPages(e); });
    add(mokuji::RekkaTeigen, "劣化度による低減係数", nullptr, c1(e, 11), general, [] { return 1; });
    add(mokuji::HituyoTairyoku,
        general && p.HokokusyoNO == 2 ? "上部構造評点計算表" : "必要耐力・保有耐力", nullptr, c1(e, 12), true,
        // The precise method's load table (building-code method) is counted with the strength
        // elements; the section's start is recorded at its score page.
        [&] { return general ? IppanHituyoTairyokuPageSu(e) : 1; });
    add(mokuji::TyuiJiko, "注　意　事　項", nullptr, c1(e, 13) && general, true, [] { return 1; });
    add(mokuji::JikugumiX, "Ｘ方向軸組図", nullptr, c7(e, 0) && p.TorisinSuY > 0, true,
        [&] { return MokujiJikugumiPages(e, true); });
    add(mokuji::JikugumiY, "Ｙ方向軸組図", nullptr, c7(e, 1) && p.TorisinSuX > 0, true,
        [&] { return MokujiJikugumiPages(e, false); });
    add(mokuji::JikugumiNaname, "斜め方向軸組図", nullptr, c7(e, 2) && p.NanameTorisinSu > 0, true, [&] {
        const int n = p.NanameTorisinSu;
        return 1 + (e.job.SyukusyoInsatu == 1 ? (n + 1) / 2 : n);
    });
    add(mokuji::SetugoKanamono, "接合部一覧表", nullptr, c7(e, 3), true, [&] { return MokujiSetugoItiranPages(e); });
    add(mokuji::SetugoSiyo, "接合部の仕様", nullptr, c7(e, 10), true, [] { return 0; });
    return rows;
}

namespace {

// The page both print: header lines, the title, one line per row whose condition holds.
// `number` gives the page printed on a row's line.
template <class Number>
void mokujiPage(InsatuEnv& e, bool sai, const std::vector<MokujiGyo>& rows, Number number) {
    Surface& s = e.s;
    InsatuJob& j = e.job;
    hyo::kaisi(e, !sai);
    s.setFontName(e.proportionalFont());
    s.setFontSize(8);
    hyo::ue(e, 0, -10, headerLine1(j));
    s.setFontName(e.settei.InsatuFont);
    // The applicant's name as typed, within the page's width.
    printPlaced(e, 0, j.PrinTop - 7, headerLine2(e.p), Yose::Left, false, Masu{0, 180});
    s.setForeColor(kBlack);

    s.setFontSize(12);
    hyo::naka(e, 90, 15, "目　　次", hyo::Yose::Centre);
    s.setFontSize(10.5);
    j.InsatuY = 35;
    for (const MokujiGyo& g : rows) {
        if (!g.on) continue;
        const int32_t page = number(g);
        if (g.printed) {
            hyo::naka(e, 40, j.InsatuY, sai ? g.saiText : g.text);
            hyo::naka(e, 150, j.InsatuY, std::to_string(page), hyo::Yose::Right);
        }
        j.InsatuY += 10;
    }
}

}  // namespace

void MokujiInsatu(InsatuEnv& e) {
    const std::vector<MokujiGyo> rows = MokujiGyoList(e, true);
    int32_t p = 1;
    mokujiPage(e, false, rows, [&](const MokujiGyo& g) {
        const int32_t here = p;
        e.job.MokujiPageYosoku = here;
        p += g.pages;
        return here;
    });
}

void MokujiSaiInsatu(InsatuEnv& e) {
    const std::vector<MokujiGyo> rows = MokujiGyoList(e, false);
    const auto& rec = e.job.MokujiPage;
    mokujiPage(e, true, rows, [&](const MokujiGyo& g) {
        // Table B alone leaves slot 1 empty: its start page is in slot 20.
        if (g.slot == mokuji::TyosaHyoA && rec[std::size_t(mokuji::TyosaHyoA)] == 0)
            return rec[std::size_t(mokuji::TyosaHyoB)];
        return rec[std::size_t(g.slot)];
    });
}

}  // namespace kenmora
