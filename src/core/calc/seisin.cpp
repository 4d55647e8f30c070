/*
 * Records dampers in the wall list of their storey and direction and adds them to the storey sums.
 * ShigutiSeisinSyukei fills joint-type records straight from project values. KabeSeisinSyukei
 * first works out the reduction factors, then hands the damper to KabeSeisinKiroku or, on a
 * diagonal host, to nanameSeisin through one of two thin wrappers. On these paths the moments are
 * derived from the finished strength and stiffness before kasan adds to the sums. Neither
 * collecting function clears the lists or sums it adds to.
 */
#include "calc/seisin.h"

#include <algorithm>
#include <cmath>

#include "base/hasu.h"
#include "base/vb.h"
#include "calc/hoyu_tairyoku.h"
#include "model/kabe_list.h"
#include "model/jokai_yuka.h"

namespace kenmora {

namespace {

// Gives 0 for a number that names no storey; callers test for it before adding a record.
int kaiOf(double v) { return v == 1 ? 1 : v == 2 ? 2 : v == 3 ? 3 : 0; }

KabeList& list(Project& p, int k, bool x) { return x ? p.KabeListX[k] : p.KabeListY[k]; }

// Adds a damper record to the running sums of storey k: the stiffness side only when `gosei`.
void kasan(Project& p, int k, bool x, double a, double Q, double K, bool kaiko, bool gosei) {
    const Hoko h = x ? Hoko::X : Hoko::Y;
    if (gosei) {
        GoseiKasan(p, k, h, a, K);
        if (kaiko) (x ? p.KaikoGoseiX[k] : p.KaikoGoseiY[k]) += K;
    }
    TairyokuKasan(p, k, h, a, Q, JusinJoken::Sei);
    // SeimituHyotenKeisan subtracts this sum from the storey's strength to show the two apart, so
    // an opening's strength has to count in both.
    if (kaiko) (x ? p.KaikoTairyokuX[k] : p.KaikoTairyokuY[k]) += Q;
}

// Strength and stiffness of a wall-type damper part of L metres: the products are cut to
// hundredths (strength) and whole numbers (stiffness) before and after the factor r, without a
// guard.
void tairyoku(KabeListRec& rec, double L, double c14, double K0, double r) {
    // The cut before the factor can change the result: 1 m at 3.589 becomes 3.58, and r 0.7 makes
    // it 2.506, stored as 2.5; uncut it would give 2.51.
    const double Q0 = hasu::Fix(100 * (L * c14)) / 100;
    const double Q1 = hasu::Fix(100 * (r * Q0)) / 100;
    const double K1 = hasu::Fix(r * K0);
    rec[kl::KabeListTairyoku] = hasu::Fix(100 * Q1) / 100;
    rec[kl::KabeListGosei] = hasu::Fix(K1);
}

// Call it once position, strength and stiffness are set. The cut comes before the division,
// leaving thousandths: 455.5 mm at 2.5 is 1138.75, stored as 1.138.
void moment(KabeListRec& rec) {
    rec[kl::KabeListTairyokuMoment] = hasu::Fix(rec[kl::KabeListIti] * rec[kl::KabeListTairyoku]) / 1000;
    rec[kl::KabeListGoseiMoment] = hasu::Fix(rec[kl::KabeListIti] * rec[kl::KabeListGosei]) / 1000;
}

// A null settei selects the precise method, which needs nagasa; the general method ignores nagasa.
// The projected lengths are stored before the storey is checked, so they change even when no
// record follows.
void nanameSeisin(Project& p, const SetteiData* settei, int row, double nagasa, const TeigenNyuryoku& in,
                  const TeigenKekka& keisu) {
    const bool seimitu = settei == nullptr;
    const CellTable& z = p.ZumenData;
    const double x1 = z.num(col::SeisinKabeX1, row), y1 = z.num(col::SeisinKabeX1 + 1, row);
    const double x2 = z.num(col::SeisinKabeX1 + 2, row), y2 = z.num(col::SeisinKabeX1 + 3, row);
    const double toeiX = std::fabs(x2 - x1), toeiY = std::fabs(y2 - y1);
    p.ToeiNagasaX = hasu::Fix(toeiX);
    p.ToeiNagasaY = hasu::Fix(toeiY);
    if (seimitu) {
        if (nagasa == 0) return;  // no length to share out: nothing can be recorded
        p.ToeiRituX = hasu::Fix(100 * toeiX / nagasa);
        p.ToeiRituY = hasu::Fix(100 * toeiY / nagasa);
    }
    const int k = kaiOf(z.num(col::ZumenKai, row));
    if (k == 0) return;
    const double c14 = z.num(col::KabeKijunTairyoku, row), c15 = z.num(col::KabeKijunGosei, row);
    const bool kaiko = z.num(col::KabeKaiko, row) > 0;
    double rekka = keisu.RekkaTeigenKeisu;
    auto part = [&](bool x) {
        KabeList& L = list(p, k, x);
        KabeListRec& rec = L(L.Tuika());
        // The record takes the exact middle, so its moments can differ slightly from those built
        // on the mark below.
        rec[kl::KabeListIti] = x ? (y1 + y2) / 2 : (x1 + x2) / 2;
        rec[kl::KabeListSiyoNo] = kl::SiyoNoKabeSeisin;
        rec[kl::KabeListNagasa] = x ? p.ToeiNagasaX : p.ToeiNagasaY;
        rec[kl::KabeListSyubetu] = kl::SyubetuKabeSeisin;
        rec[kl::KabeListKiten] = x ? (x1 + x2) / 2 : (y1 + y2) / 2;
        rec[kl::KabeListKijunTairyoku] = c14;
        rec[kl::KabeListKijunGosei] = c15;
        const double m = rec[kl::KabeListNagasa] / 1000;
        rec[kl::KabeListNagasaM] = m;
        rec[kl::KabeListSetugoSiyo] = in.TeigenSetugoSiyo;
        rec[kl::KabeListSetugoTeigen] = keisu.SetugoTeigenKeisu;
        rec[kl::KabeListRekka] = z.num(col::KabeRekka, row);
        rec[kl::KabeListRekkaTeigen] = rekka;
        rec[kl::KabeListKisoSiyo] = in.TeigenKisoSiyo;
        rec[kl::KabeListNanameX] = toeiX;
        rec[kl::KabeListNanameY] = toeiY;
        const double P = x ? p.ToeiRituX : p.ToeiRituY;
        // The share scales the stiffness, not the strength: 4 m at 500 is 2000, and a share of 80
        // percent leaves 1600.
        const double K0 = seimitu ? hasu::Fix(P * (m * c15) / 100) : hasu::Fix(m * c15);
        if (!seimitu) rekka = 1;
        const double s = keisu.SetugoTeigenKeisu;
        // The smaller factor governs; the two are not multiplied, so 0.8 and 0.9 reduce to 0.8.
        tairyoku(rec, m, c14, K0, s < rekka ? s : rekka);
        moment(rec);
        // The sums take the damper's mark, the host wall's middle cut to 0.1 mm.
        const double a = x ? z.num(col::ZumenY1, row) : z.num(col::ZumenX1, row);
        kasan(p, k, x, a, rec[kl::KabeListTairyoku], rec[kl::KabeListGosei], kaiko, seimitu);
    };
    const double gosa = seimitu ? 0 : settei->NanameGosa;
    // Only the longer projection gets a record, 4000 by 3000 giving one along X; projections equal
    // in whole millimetres can give one in both directions. The limit is tested against the uncut
    // projection.
    if (p.ToeiNagasaX >= p.ToeiNagasaY && (seimitu || toeiX >= gosa)) part(true);
    if (p.ToeiNagasaY >= p.ToeiNagasaX && (seimitu || toeiY >= gosa)) part(false);
}

}  // namespace

void ShigutiSeisinSyukei(Project& p) {
    if (!p.SeisinSigutiChk) return;
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::SeisinSiguti) continue;
        const double code = z.num(col::SigutiHaiti, r);
        // Refuses fractions and NaN as well as codes out of range, before the cast to int.
        if (!(code >= 0 && code <= 7) || !vb::isWhole(code)) continue;
        const int c = int(code);
        const bool x = c % 2 == 1;     // marks right or left of the joint act along X
        // Code 2 is thus a single damper along Y, code 5 a pair along X and code 6 a pair along Y.
        const double kazu = c < 4 ? 1 : 2;  // codes 4..7: a pair at the top and bottom
        const int k = kaiOf(z.num(col::ZumenKai, r));
        if (k == 0) continue;
        const double px = z.num(col::ZumenX1, r), py = z.num(col::ZumenY1, r);
        KabeList& L = list(p, k, x);
        KabeListRec& rec = L(L.Tuika());
        rec[kl::KabeListIti] = x ? py : px;
        rec[kl::KabeListSiyoNo] = kl::SiyoNoSigutiSeisin;
        rec[kl::KabeListSyubetu] = kl::SyubetuSigutiSeisin;
        rec[kl::KabeListKiten] = x ? px : py;
        rec[kl::KabeListKijunTairyoku] = kazu * p.SeisinSigutiTairyoku;
        rec[kl::KabeListKijunGosei] = kazu * p.SeisinSigutiGosei;
        rec[kl::KabeListSetugoSiyo] = 1;
        rec[kl::KabeListSetugoTeigen] = 1;
        rec[kl::KabeListRekka] = 1;
        rec[kl::KabeListRekkaTeigen] = 1;
        rec[kl::KabeListTairyoku] = kazu * p.SeisinSigutiTairyoku;
        rec[kl::KabeListGosei] = kazu * p.SeisinSigutiGosei;
        rec[kl::KabeListKisoSiyo] = 1;
        moment(rec);
        kasan(p, k, x, rec[kl::KabeListIti], rec[kl::KabeListTairyoku], rec[kl::KabeListGosei], false,
              p.SindanHohoNO == sindan::Seimitu);
    }
}

// Takes the position from the damper's mark but the length from the host wall's ends, measured
// along the one axis.
void KabeSeisinKiroku(Project& p, int row, bool x, const TeigenNyuryoku& in, const TeigenKekka& keisu) {
    const CellTable& z = p.ZumenData;
    const int k = kaiOf(z.num(col::ZumenKai, row));
    if (k == 0) return;
    const double x1 = z.num(col::SeisinKabeX1, row), y1 = z.num(col::SeisinKabeX1 + 1, row);
    const double x2 = z.num(col::SeisinKabeX1 + 2, row), y2 = z.num(col::SeisinKabeX1 + 3, row);
    const double px = z.num(col::ZumenX1, row), py = z.num(col::ZumenY1, row);
    const double c14 = z.num(col::KabeKijunTairyoku, row), c15 = z.num(col::KabeKijunGosei, row);
    KabeList& L = list(p, k, x);
    KabeListRec& rec = L(L.Tuika());
    rec[kl::KabeListIti] = x ? py : px;
    rec[kl::KabeListSiyoNo] = kl::SiyoNoKabeSeisin;
    rec[kl::KabeListNagasa] = x ? std::fabs(x2 - x1) : std::fabs(y2 - y1);
    rec[kl::KabeListSyubetu] = kl::SyubetuKabeSeisin;
    rec[kl::KabeListKiten] = x ? px : py;
    rec[kl::KabeListKijunTairyoku] = c14;
    rec[kl::KabeListKijunGosei] = c15;
    const double m = rec[kl::KabeListNagasa] / 1000;
    rec[kl::KabeListNagasaM] = m;
    rec[kl::KabeListSetugoSiyo] = in.TeigenSetugoSiyo;
    rec[kl::KabeListSetugoTeigen] = keisu.SetugoTeigenKeisu;
    rec[kl::KabeListRekka] = z.num(col::KabeRekka, row);
    // Recorded as worked out even in the general method, where the strength below uses 1 instead.
    rec[kl::KabeListRekkaTeigen] = keisu.RekkaTeigenKeisu;
    rec[kl::KabeListKisoSiyo] = in.TeigenKisoSiyo;
    // The general method leaves deterioration to dK of the whole building.
    const double rekka = p.SindanHohoNO == sindan::Ippan ? 1.0 : keisu.RekkaTeigenKeisu;
    const double s = keisu.SetugoTeigenKeisu;
    // Stiffness is cut before and after the factor: 0.91 m at 505 is 459.55, so 459, and 0.7 of it
    // is stored as 321.
    tairyoku(rec, m, c14, hasu::Fix(c15 * m), s < rekka ? s : rekka);
    moment(rec);
    kasan(p, k, x, rec[kl::KabeListIti], rec[kl::KabeListTairyoku], rec[kl::KabeListGosei],
          z.num(col::KabeKaiko, row) > 0, p.SindanHohoNO == sindan::Seimitu);
}

void NanameSeisinIppan(Project& p, const SetteiData& settei, int row, const TeigenNyuryoku& in,
                       const TeigenKekka& keisu) {
    nanameSeisin(p, &settei, row, 0, in, keisu);
}

// KabeNagasa must belong to the same host wall, since the shares are its projections over this
// length; with 0 only the projected lengths are updated.
void NanameSeisinSeimitu(Project& p, int row, double KabeNagasa, const TeigenNyuryoku& in, const TeigenKekka& keisu) {
    nanameSeisin(p, nullptr, row, KabeNagasa, in, keisu);
}

void KabeSeisinSyukei(Project& p, const SetteiData& settei) {
    if (!p.SeisinKabeAri || p.ZumenDataSu <= 0) return;
    const TeigenSettei ts = TeigenSetteiSakusei(p, settei);
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    // The floors above each storey, gathered once for all dampers of the storey.
    JokaiYukaSakuin jokai(p);
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::SeisinKabe) continue;
        const double hoko = z.num(col::KabeHoko, r);
        // Any class but 1 and 2 goes the diagonal way, where the host wall's ends decide the
        // direction.
        const bool naname = hoko != 1 && hoko != 2;
        double nagasa = 0;
        if (naname) {
            const double dx = z.num(col::SeisinKabeX1 + 2, r) - z.num(col::SeisinKabeX1, r);
            const double dy = z.num(col::SeisinKabeX1 + 3, r) - z.num(col::SeisinKabeX1 + 1, r);
            nagasa = hasu::Fix(std::sqrt(dx * dx + dy * dy));
        }
        TeigenNyuryoku in = TeigenNyuryokuSettei(z, r, p.KisoSiyoNO);
        // Clearing the opening attributes before SetugoTeigenKeisan gives the factors of a wall
        // without opening. The row's own KabeKaiko still decides whether the damper enters the
        // opening sums.
        in.TeigenKaiko = 0;
        in.TeigenKaikoSyurui = 0;
        // Passed as a function, so the floor search runs only if JokaiYukaNasiSettei calls it.
        JokaiYukaNasiSettei(in, ts, [&] { return jokai.hantei(r, settei.SakuzuGosa); });
        const TeigenKekka keisu = SetugoTeigenKeisan(in, ts);
        if (naname) {
            p.KabeSeisinUmu = true;
            if (p.SindanHohoNO == sindan::Ippan)
                NanameSeisinIppan(p, settei, r, in, keisu);
            else
                NanameSeisinSeimitu(p, r, nagasa, in, keisu);
            continue;
        }
        KabeSeisinKiroku(p, r, hoko == 1, in, keisu);
    }
}

}  // namespace kenmora
