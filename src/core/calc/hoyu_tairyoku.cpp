#include "calc/hoyu_tairyoku.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/hasu.h"
#include "base/vb.h"
#include "calc/henshin.h"
#include "calc/kaiko_rinsetu.h"
#include "calc/naname_kabe.h"
#include "calc/nejiri.h"
#include "calc/yonbunkatu_hyoten.h"
#include "calc/yonbunkatu_tairyoku.h"
#include "calc/seimitu.h"
#include "calc/seisin.h"
#include "calc/tantyu.h"
#include "calc/kabe_sakuin.h"
#include "calc/kekka_moji.h"
#include "calc/renzoku_kabe.h"
#include "model/jokai_yuka.h"
#include "calc/kabe_siyo.h"

namespace kenmora {

namespace {

const LabelColor kKuro = LabelColor::fromRgb(0, 0, 0);

// A wall row's values, each read once per run.
struct KabeGyo {
    int row = 0;
    KeisanWkSlot w;  // kind, ends, storey, class, opening
    double ZumenNo = 0, KijunTairyoku = 0, KijunGosei = 0, SetugoSiyo = 0, Rekka = 0, KaikoSyurui = 0,
           KisoSiyo = 0, Siyo13 = 0, Taka = 0, SotoYosoTaka = 0, UtiYosoTaka = 0;
    double Nagasa = 0;  // segmentNagasa of the ends, measured once for the walk and the wall's tests
};

// The widest column a wall row is read at.
constexpr int kKabeGyoSaidaiRetu =
    std::max({col::ZumenSyubetu, col::ZumenX1, col::ZumenY1, col::ZumenX2, col::ZumenY2, col::ZumenKai,
              col::KabeHoko, col::KabeKaiko, col::ZumenNo, col::KabeKijunTairyoku, col::KabeSetugoSiyo,
              col::KabeRekka, col::KabeKaikoSyurui, col::KabeKisoSiyo, col::KabeTaka, col::KabeKijunGosei,
              col::KabeSiyo13, col::KabeSotoYosoTaka, col::KabeUtiYosoTaka});

// The values of the precise method (stiffness, brace part, face element heights) are read only
// when it is chosen; they are 0 otherwise. c: the row's cells (CellTable::gyo), at least
// kKabeGyoSaidaiRetu + 1 of them. Every field of g is written: the walk reuses its entries.
void kabeGyoYomu(const Cell* c, int row, bool seimitu, KabeGyo& g) {
    g.row = row;
    g.w.Syubetu = c[col::ZumenSyubetu].num();
    g.w.X1 = c[col::ZumenX1].num();
    g.w.Y1 = c[col::ZumenY1].num();
    g.w.X2 = c[col::ZumenX2].num();
    g.w.Y2 = c[col::ZumenY2].num();
    g.w.Kai = c[col::ZumenKai].num();
    g.w.Hoko = c[col::KabeHoko].num();
    g.w.Kaiko = c[col::KabeKaiko].num();
    g.Nagasa = segmentNagasa(g.w.X1, g.w.Y1, g.w.X2, g.w.Y2);
    g.ZumenNo = c[col::ZumenNo].num();
    g.KijunTairyoku = c[col::KabeKijunTairyoku].num();
    g.SetugoSiyo = c[col::KabeSetugoSiyo].num();
    g.Rekka = c[col::KabeRekka].num();
    g.KaikoSyurui = c[col::KabeKaikoSyurui].num();
    g.KisoSiyo = c[col::KabeKisoSiyo].num();
    g.Taka = c[col::KabeTaka].num();
    if (seimitu) {
        g.KijunGosei = c[col::KabeKijunGosei].num();
        g.Siyo13 = c[col::KabeSiyo13].num();
        g.SotoYosoTaka = c[col::KabeSotoYosoTaka].num();
        g.UtiYosoTaka = c[col::KabeUtiYosoTaka].num();
    } else {
        g.KijunGosei = g.Siyo13 = g.SotoYosoTaka = g.UtiYosoTaka = 0;
    }
}

KabeGyo kabeGyo(const Cell* c, int row, bool seimitu) {
    KabeGyo g;
    kabeGyoYomu(c, row, seimitu, g);
    return g;
}

const Cell* kabeGyoRetu(const CellTable& z, int row) {
    if (z.fields() <= kKabeGyoSaidaiRetu) throw std::out_of_range("cell index out of range");
    return z.gyo(row);
}

KabeBunki bunkiOf(const KeisanWkSlot& w) {
    if (w.X1 == w.X2) return KabeBunki::Y;
    if (w.Y1 == w.Y2) return KabeBunki::X;
    return KabeBunki::Naname;
}

// A code held as any number, as the reduction takes it: rounded half to even, 0 when out of range.
int code(double v) {
    if (v >= -2147483648.0 && v <= 2147483647.0) {
        const int32_t i = int32_t(v);
        if (double(i) == v) return i;  // the common case: a whole number
    }
    auto c = vb::CLng(v);
    return c ? int(*c) : 0;
}

// The element inputs of the reduction for a wall (the storey, joint, deterioration, opening and
// foundation codes of its row, its counted length in m, at most 3, and its base strength).
TeigenNyuryoku teigenNyuryoku(const KabeGyo& g, int KisoSiyoNO) {
    TeigenNyuryoku in;
    in.TeigenKai = code(g.w.Kai);
    in.TeigenSetugoSiyo = code(g.SetugoSiyo);
    in.TeigenRekka = code(g.Rekka);
    in.TeigenKaiko = code(g.w.Kaiko);
    in.TeigenKaikoSyurui = code(g.KaikoSyurui);
    in.TeigenKijunTairyoku = g.KijunTairyoku;
    double m;
    switch (bunkiOf(g.w)) {
        case KabeBunki::Y: m = std::fabs(g.w.Y2 - g.w.Y1) / 1000.0; break;
        case KabeBunki::X: m = std::fabs(g.w.X2 - g.w.X1) / 1000.0; break;
        default: m = g.Nagasa / 1000.0;
    }
    in.KabeNagasaM = m > 3 ? 3.0 : m;
    in.TeigenKisoSiyo = g.KisoSiyo != 0 ? code(g.KisoSiyo) : KisoSiyoNO;
    in.JokaiYukaNasiChk = false;
    return in;
}

// The specification row of a wall's ZumenNo, or -1 when the number names none of the 40 rows.
int siyoGyo(double no) {
    if (!(no >= 1 && no <= kKabeSiyoRows) || !vb::isWhole(no)) return -1;
    return int(no) - 1;
}

double siyoAt(const Project& p, int field, int gyo) { return gyo < 0 ? 0.0 : siyoNum(p.KabeSiyoData, field, gyo); }

int kaiOf(double v) { return v == 1 ? 1 : v == 2 ? 2 : v == 3 ? 3 : 0; }

constexpr int kKekkaNasi = -1;

// A result column of a wall: "" when its test did not run this time, else the test's answer. A cell
// that already holds the value is left as it is (each redraw recalculates, and most answers repeat).
void kekkaKaku(Cell& c, int kekka) {
    if (kekka == kKekkaNasi) {
        if (!(c.isString() && c.rawString().empty())) c = Cell::str("");
    } else if (!(c.isBoolean() && c.rawInt() == (kekka != 0 ? -1 : 0))) {
        c = Cell::boolean(kekka != 0);
    }
}

// The reduction factors of the inputs met last in this run. The factors depend on the inputs and
// the run's settings alone, and the walls of a house repeat a few kinds of input (specification,
// joint, deterioration, storey, module lengths), so most walls find theirs here.
class TeigenKioku {
public:
    const TeigenKekka& keisan(const TeigenNyuryoku& in, const TeigenSettei& s) {
        const uint64_t kagi = bits(in.TeigenKijunTairyoku) * 31 + bits(in.KabeNagasaM) * 17 +
                              uint64_t(uint32_t(in.TeigenKaiko)) * 13 + uint64_t(uint32_t(in.TeigenKaikoSyurui)) * 11 +
                              uint64_t(uint32_t(in.TeigenSetugoSiyo)) * 7 + uint64_t(uint32_t(in.TeigenKisoSiyo)) * 5 +
                              uint64_t(uint32_t(in.TeigenKai)) * 3 + uint64_t(uint32_t(in.TeigenRekka)) * 2 +
                              uint64_t(in.JokaiYukaNasiChk);
        Kiroku& k = kiroku_[std::size_t((kagi ^ (kagi >> 29) ^ (kagi >> 47)) % kiroku_.size())];
        if (!k.aru || !onaji(k.in, in)) {
            k.in = in;
            k.kekka = SetugoTeigenKeisan(in, s);
            k.aru = true;
        }
        return k.kekka;
    }

private:
    static uint64_t bits(double v) {
        uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    }
    // Same bits in every input, so that the factors are those the inputs give.
    static bool onaji(const TeigenNyuryoku& a, const TeigenNyuryoku& b) {
        return bits(a.TeigenKijunTairyoku) == bits(b.TeigenKijunTairyoku) && bits(a.KabeNagasaM) == bits(b.KabeNagasaM) &&
               a.TeigenKaiko == b.TeigenKaiko && a.TeigenKaikoSyurui == b.TeigenKaikoSyurui &&
               a.TeigenSetugoSiyo == b.TeigenSetugoSiyo && a.TeigenKisoSiyo == b.TeigenKisoSiyo &&
               a.TeigenKai == b.TeigenKai && a.TeigenRekka == b.TeigenRekka && a.JokaiYukaNasiChk == b.JokaiYukaNasiChk;
    }
    struct Kiroku {
        bool aru = false;
        TeigenNyuryoku in;
        TeigenKekka kekka;
    };
    std::array<Kiroku, 61> kiroku_{};
};

// What stays the same for every element of a run.
struct WallRun {
    Project& p;
    const SetteiData& settei;
    TeigenSettei teigen;
    const KabeSakuin* sakuin = nullptr;  // the walls indexed for the wall tests, when the run has it
    // The floors above each storey, gathered when a wall first asks for them.
    JokaiYukaSakuin jokai{p};
    TeigenKioku teigenKioku{};

    bool jokaiYuka(const KabeGyo& g) {
        return jokai.hantei(code(g.w.Kai), g.w.X1, g.w.Y1, g.w.X2, g.w.Y2, settei.SakuzuGosa);
    }
};

// Admission of the wall g into e (every field of e written when it is admitted): false when the
// wall is not counted. The walk keeps one e for all its walls.
bool syonyu(WallRun& u, const KabeGyo& g, KabeYoso& e) {
    Project& p = u.p;
    CellTable& z = p.ZumenData;
    const int row = g.row;
    const KeisanWkSlot& w = g.w;
    // 1. Admission.
    if (w.Syubetu != kind::TairyokuKabe) return false;
    const double kijun = g.KijunTairyoku;
    if (!(kijun > 0)) return false;
    const bool kaiko = w.Kaiko > 0;
    if (kaiko && (p.KohoNO == koho::Dento || !p.YuKaikoKabeChk)) return false;
    e.TakasaHiWk = 0;
    e.bunki = bunkiOf(w);

    // Columns 33 and 34 of the wall take their final value once its tests have answered (neither
    // test reads the wall's own columns: the candidates are other walls, without opening).
    int renzokuKekka = kKekkaNasi, rinsetuKekka = kKekkaNasi;
    const bool ukeru = [&] {
        // 2. Short walls count only when another wall continues them.
        e.KabeNagasa = g.Nagasa;
        const double genkai = p.TanKabeSanteiChk ? 599 : 899;
        if (!(e.KabeNagasa >= genkai)) {
            if (!p.RenKabeSanteiChk) return false;
            const bool renzoku = u.sakuin ? u.sakuin->renzoku(w, e.KabeNagasa)
                                          : RenzokuKabeChk(z, p.ZumenDataSu, w, e.KabeNagasa);
            renzokuKekka = renzoku;
            if (!renzoku) return false;
        }

        // 3. A wall with an opening counts only next to a counted wall without one.
        if (kaiko) {
            const bool rinsetu = u.sakuin ? KaikoKabeRinsetuChk(*u.sakuin, w, u.settei.SakuzuGosa, p.TanKabeSanteiChk)
                                          : KaikoKabeRinsetuChk(z, p.ZumenDataSu, w, u.settei.SakuzuGosa,
                                                                p.TanKabeSanteiChk);
            rinsetuKekka = rinsetu;
            if (!rinsetu) return false;
        }
        return true;
    }();
    kekkaKaku(z(col::KabeRenzokuKekka, row), renzokuKekka);
    kekkaKaku(z(col::KabeKaikoRinsetu, row), rinsetuKekka);
    if (!ukeru) return false;

    // 4. Inputs and counted length (at most 3 m).
    e.in = teigenNyuryoku(g, p.KisoSiyoNO);

    // 5. Slender braced walls of the precise method: only the brace part is reduced by 3.5 L / h.
    const double siyo13 = g.Siyo13;
    const double taka = g.Taka;
    const double M = e.in.KabeNagasaM;
    if (p.SindanHohoNO == sindan::Seimitu && siyo13 > 0 && takasaHiKoeru(taka, M)) {
        const int gyo = siyoGyo(g.ZumenNo);
        const double syurui = siyoAt(p, siyo::SiyoSujikaiSyurui, gyo);
        if (gyo >= 0 && (syurui == 1 || syurui == 2)) {
            const double T = hasu::Fix(1000 * 3.5 * M / taka + 0.01) / 1000;
            e.TakasaHiWk = T;
            e.in.TeigenKijunTairyoku = hasu::Fix(10 * (kijun - (1 - T) * siyo13)) / 10;
            p.TakasaHoseiKabeUmu = true;
        }
    }

    // 6. Whether the wall counts as lying in the top storey.
    JokaiYukaNasiSettei(e.in, u.teigen, [&] { return u.jokaiYuka(g); });

    // 7. Reduction factors.
    e.keisu = u.teigenKioku.keisan(e.in, u.teigen);
    return true;
}

// Outer or inner face element of a precise-method wall without opening, with its height
// correction: fields height, ratio, strength and stiffness of the record.
void menYoso(Project& p, KabeListRec& rec, double h, double s, double tairyoku, double gosei, int fTaka, int fRitu,
             int fTairyoku, int fGosei) {
    double st = tairyoku, sg = gosei;
    if (s > 0 && h > s) {
        rec[fTaka] = s;
        p.TakasaHoseiKabeUmu = true;
        st = 0;
        sg = 0;
        if (!(h < 1) && hasu::gt(s / h, 0.7)) {
            const double r = hasu::Fix(s / h * 0.9 * 1000 + 0.01) / 1000;
            rec[fRitu] = r;
            st = hasu::Fix(tairyoku * r * 100 + 0.01) / 100;
            sg = hasu::Fix(gosei * r + 0.01);
        }
    }
    rec[fTairyoku] = st;
    rec[fGosei] = sg;
}

bool contains(const std::string& s, const char* t) { return s.find(t) != std::string::npos; }

// Frame component of a precise-method wall without opening (fields 38..40).
void jikugumi(const Project& p, KabeListRec& rec, int gyo, double T) {
    const double R = siyoAt(p, siyo::SiyoTeigenRitu, gyo);
    double fs, fg;
    if ((R == 0 || R == 1) && T == 0) {
        fs = siyoAt(p, siyo::SiyoJikugumiTairyoku, gyo);
        fg = siyoAt(p, siyo::SiyoJikugumiGosei, gyo);
        rec[kl::KabeListTakasaKeisu] = 0;
    } else {
        // The part of the frame element that is not brace, by its name.
        const std::string mei = gyo < 0 ? std::string() : p.KabeSiyoData(siyo::SiyoJikugumiYoso, gyo).text();
        double ns, ng;
        if (contains(mei, "土塗壁40≦t<50 筋かい")) {
            ns = 2.4;
            ng = 480;
        } else if (contains(mei, "土塗壁50≦t<70 筋かい")) {
            ns = 2.8;
            ng = 560;
        } else if (contains(mei, "土塗壁70≦t<90 筋かい")) {
            ns = 3.5;
            ng = 680;
        } else if (contains(mei, "土塗壁90≦t 筋かい")) {
            ns = 3.9;
            ng = 750;
        } else if (contains(mei, "筋かい")) {
            ns = 0;
            ng = 0;
        } else {
            ns = siyoAt(p, siyo::SiyoJikugumiTairyoku, gyo);
            ng = siyoAt(p, siyo::SiyoJikugumiGosei, gyo);
        }
        const double bs = siyoAt(p, siyo::SiyoSujikaiTeigenTairyoku, gyo);
        const double bg = siyoAt(p, siyo::SiyoSujikaiTeigenGosei, gyo);
        if (T != 0) {
            rec[kl::KabeListTakasaKeisu] = T;
            fs = hasu::Fix(100 * T * bs + 0.01) / 100 + ns;
            fg = hasu::Fix(T * bg + 0.01) + ng;
        } else {
            rec[kl::KabeListTakasaKeisu] = 0;
            fs = ns + bs;
            fg = ng + bg;
        }
    }
    rec[kl::KabeListJikugumiTairyoku] = fs;
    rec[kl::KabeListJikugumiGosei] = fg;
}

// A wall's new record (KabeList::TuikaKakikomi) before the walk fills it: the fields that the walk
// and tairyokuSettei do not write for every wall are zeroed, as KabeListTuika leaves them. Those
// written for every wall: 0..2, 7..10, 12..22, 31 and 34.
void kabeRecNokoriZero(KabeListRec& rec) {
#ifndef NDEBUG
    // A field that the walk stops writing shows as no number in the debug builds' tests.
    rec.f.fill(std::numeric_limits<double>::quiet_NaN());
#endif
    double* f = rec.f.data();
    auto zero = [f](int a, int b) { std::fill(f + a, f + b + 1, 0.0); };
    zero(kl::KabeListTantyuSunpo, kl::KabeListTantyuHaba);  // 3..6
    f[kl::KabeListKijunGosei] = 0;  // 11, written by the precise method only
    zero(kl::KabeListTairyokuMoment, kl::KabeListNanameY);  // 23..30
    zero(kl::KabeListSotoTaka, kl::KabeListUtiTaka);  // 32, 33
    zero(kl::KabeListSotoHoseiRitu, kl::kFields - 1);  // 35..50
}

void kigoTest(Project& p, int mode, HoyuKekka& kekka) {
    const int k = p.display.HyojiKai;
    if (k < 1 || k > 3) return;
    if (p.KeisanZumiKai[k] == 0) {
        if (mode == 1) p.KeisanZumiKai[k] = -1;
        return;
    }
    if (mode != 1 && mode != 3) return;
    GosinKigo g;
    const bool seimitu = p.SindanHohoNO == sindan::Seimitu;
    g.x = seimitu ? p.GosinX[k] : p.GosinTairyokuX[k];
    g.y = seimitu ? p.GosinY[k] : p.GosinTairyokuY[k];
    if (p.display.m_hyoji_hensinkyori && (seimitu || p.HituyoTairyokuHohoNO != hituyo::Yonbunkatu)) {
        const double eX = seimitu ? p.SeimituKyoyoHensinKyoriX[k] : p.KyoyoHensinKyoriX[k];
        const double eY = seimitu ? p.SeimituKyoyoHensinKyoriY[k] : p.KyoyoHensinKyoriY[k];
        g.kyori = true;
        g.x1 = p.JusinX[k] - eY;
        g.y1 = p.JusinY[k] - eX;
        g.x2 = p.JusinX[k] + eY;
        g.y2 = p.JusinY[k] + eX;
    }
    kekka.kesuKigo = g;
}

}  // namespace

KabeList& kabeList(Project& p, int k, Hoko h) {
    if (k < 1 || k > 3) throw std::out_of_range("storey of a wall list out of range");
    return h == Hoko::X ? p.KabeListX[k] : p.KabeListY[k];
}

const KabeList& kabeList(const Project& p, int k, Hoko h) {
    if (k < 1 || k > 3) throw std::out_of_range("storey of a wall list out of range");
    return h == Hoko::X ? p.KabeListX[k] : p.KabeListY[k];
}

KabeBunki kabeBunki(const CellTable& z, int row) {
    if (z.num(col::ZumenX1, row) == z.num(col::ZumenX2, row)) return KabeBunki::Y;
    if (z.num(col::ZumenY1, row) == z.num(col::ZumenY2, row)) return KabeBunki::X;
    return KabeBunki::Naname;
}

namespace {

// A wall's counted length in m, strength and stiffness from its length L, band strength B and
// stiffness G and its factors; kaikoIppan: a wall with an opening in the general method, which
// takes no factor here.
struct Tairyoku {
    double n = 0, Q = 0, K = 0;
};
Tairyoku tairyokuKeisan(double L, double B, double G, bool kaiko, bool ippan, const TeigenKekka& keisu) {
    Tairyoku t;
    const double n = kaiko ? (L > 3000 ? 3 : L / 1000) : L / 1000;
    double Q = B * n;
    double K = G * n;
    if (!(kaiko && ippan)) {
        const double kt = keisu.KaikoTeigenKeisu;
        if (kt > 0 && kt < 1) {
            Q = Q * kt;
            K = K * kt;
        }
        // The general method leaves deterioration to dK of the whole building.
        const double rekka = ippan ? 1.0 : keisu.RekkaTeigenKeisu;
        const double setugo = keisu.SetugoTeigenKeisu;
        const double m = setugo < rekka ? setugo : rekka;
        Q = Q * m;
        K = K * m;
    }
    t.n = n;
    t.Q = hasu::Fix(0.01 + 100 * Q) / 100;
    t.K = hasu::Fix(K);
    return t;
}

// The results of tairyokuKeisan for the inputs met last in this run: walls of one kind and module
// length repeat through a house.
class TairyokuKioku {
public:
    Tairyoku keisan(double L, double B, double G, bool kaiko, bool ippan, const TeigenKekka& keisu) {
        const double v[] = {L, B, G, keisu.KaikoTeigenKeisu, keisu.SetugoTeigenKeisu, keisu.RekkaTeigenKeisu};
        Kiroku key;
        static_assert(sizeof v == sizeof key.bits);
        std::memcpy(key.bits.data(), v, sizeof v);
        // The words turned apart and folded, then one product: a slot in a few cycles (the key is
        // compared whole, so a poorer spread costs only a recomputation).
        uint64_t h = key.bits[0] ^ std::rotl(key.bits[1], 13) ^ std::rotl(key.bits[2], 27) ^
                     std::rotl(key.bits[3], 41) ^ std::rotl(key.bits[4], 7) ^ std::rotl(key.bits[5], 53);
        h = (h + uint64_t(kaiko) * 2 + uint64_t(ippan)) * 0x9E3779B97F4A7C15ull;
        key.flags = uint8_t(1 + (kaiko ? 2 : 0) + (ippan ? 4 : 0));
        Kiroku& k = kiroku_[std::size_t(h >> 58)];
        if (k.flags != key.flags || k.bits != key.bits) {
            key.t = tairyokuKeisan(L, B, G, kaiko, ippan, keisu);
            k = key;
        }
        return k.t;
    }

private:
    struct Kiroku {
        uint8_t flags = 0;  // 0: empty
        std::array<uint64_t, 6> bits{};
        Tairyoku t;
    };
    std::array<Kiroku, 64> kiroku_{};  // the slot is the top 6 bits of the hash
};

void tairyokuSettei(Project& p, const KabeGyo& g, const KabeYoso& e, KabeListRec& rec, TairyokuKioku* kioku) {
    const bool ippan = p.SindanHohoNO == sindan::Ippan;
    const double kaiko = g.w.Kaiko;
    const double syurui = g.KaikoSyurui;
    const double L = rec[kl::KabeListNagasa];
    double B = 0, G = 0;
    if (kaiko > 0) {
        if (ippan) {
            B = syurui == 1 ? 0.6 : syurui == 2 ? 0.3 : 0;
        } else {
            B = g.KijunTairyoku;
            G = g.KijunGosei;
            rec[kl::KabeListKijunGosei] = G;
        }
    } else {
        if (ippan) {
            B = g.KijunTairyoku;
        } else {
            const int gyo = siyoGyo(g.ZumenNo);
            const double h = g.Taka;
            jikugumi(p, rec, gyo, e.TakasaHiWk);
            menYoso(p, rec, h, g.SotoYosoTaka, siyoAt(p, siyo::SiyoGaihekiTairyoku, gyo),
                    siyoAt(p, siyo::SiyoGaihekiGosei, gyo), kl::KabeListSotoTaka, kl::KabeListSotoHoseiRitu,
                    kl::KabeListSotoTairyoku, kl::KabeListSotoGosei);
            menYoso(p, rec, h, g.UtiYosoTaka, siyoAt(p, siyo::SiyoNaihekiTairyoku, gyo),
                    siyoAt(p, siyo::SiyoNaihekiGosei, gyo), kl::KabeListUtiTaka, kl::KabeListUtiHoseiRitu,
                    kl::KabeListUtiTairyoku, kl::KabeListUtiGosei);
            B = rec[kl::KabeListJikugumiTairyoku] + rec[kl::KabeListSotoTairyoku] + rec[kl::KabeListUtiTairyoku];
            if (B > 14) B = 14;
            G = rec[kl::KabeListJikugumiGosei] + rec[kl::KabeListSotoGosei] + rec[kl::KabeListUtiGosei];
            rec[kl::KabeListKijunGosei] = G;
        }
    }
    const Tairyoku t = kioku ? kioku->keisan(L, B, G, kaiko > 0, ippan, e.keisu)
                             : tairyokuKeisan(L, B, G, kaiko > 0, ippan, e.keisu);
    rec[kl::KabeListKijunTairyoku] = B;
    rec[kl::KabeListNagasaM] = t.n;

    // Common fields, then the factors.
    rec[kl::KabeListKabeTaka] = g.Taka;
    rec[kl::KabeListSiyoNo2] = g.ZumenNo;
    rec[kl::KabeListKaiko] = kaiko;
    rec[kl::KabeListKaikoSyurui] = syurui;
    rec[kl::KabeListKisoSiyo] = e.in.TeigenKisoSiyo;
    rec[kl::KabeListSetugoSiyo] = e.in.TeigenSetugoSiyo;
    rec[kl::KabeListRekka] = g.Rekka;
    rec[kl::KabeListSetugoTeigen] = e.keisu.SetugoTeigenKeisu;
    rec[kl::KabeListRekkaTeigen] = e.keisu.RekkaTeigenKeisu;
    rec[kl::KabeListKaikoTeigen] = e.keisu.KaikoTeigenKeisu;
    rec[kl::KabeListTakasaHi] = e.TakasaHiWk;
    rec[kl::KabeListTairyoku] = t.Q;
    rec[kl::KabeListGosei] = t.K;
}

}  // namespace

std::optional<KabeYoso> KabeSyonyu(Project& p, const SetteiData& settei, int row) {
    WallRun u{p, settei, TeigenSetteiSakusei(p, settei)};
    KabeYoso e;
    if (!syonyu(u, kabeGyo(kabeGyoRetu(p.ZumenData, row), row, p.SindanHohoNO != sindan::Ippan), e)) return std::nullopt;
    return e;
}

void KabeTairyokuSettei(Project& p, int row, const KabeYoso& e, KabeListRec& rec) {
    tairyokuSettei(p, kabeGyo(kabeGyoRetu(p.ZumenData, row), row, p.SindanHohoNO != sindan::Ippan), e, rec, nullptr);
}

void KabeListSyokika(Project& p) {
    for (int k = 0; k <= 3; ++k) {
        p.KabeListX[k].clear();
        p.KabeListY[k].clear();
        for (auto* a : {&p.GoseiKeiX, &p.GoseiKeiY, &p.GoseiMomKeiX, &p.GoseiMomKeiY, &p.TairyokuKeiX,
                        &p.TairyokuKeiY, &p.TairyokuMomKeiX, &p.TairyokuMomKeiY, &p.KabeTairyokuX, &p.KabeTairyokuY,
                        &p.KabeGoseiX, &p.KabeGoseiY, &p.KaikoTairyokuX, &p.KaikoTairyokuY, &p.KaikoGoseiX,
                        &p.KaikoGoseiY, &p.HasiraTairyokuX, &p.HasiraTairyokuY, &p.TantyuGoseiX, &p.TantyuGoseiY,
                        &p.NejiriGoseiX, &p.NejiriGoseiY, &p.NejiriTairyokuX, &p.NejiriTairyokuY})
            (*a)[k] = 0;
    }
}

namespace {
// TairyokuKasan with the moment Fix(pos * Q) already taken.
void tairyokuKasanMoment(Project& p, int k, Hoko h, double moment, double Q, JusinJoken joken) {
    const bool x = h == Hoko::X;
    double& momKei = x ? p.TairyokuMomKeiX[k] : p.TairyokuMomKeiY[k];
    double& kei = x ? p.TairyokuKeiX[k] : p.TairyokuKeiY[k];
    momKei += moment;
    kei += Q;
    if (joken == JusinJoken::HiZero ? kei != 0 : kei > 0)
        (x ? p.GosinTairyokuY[k] : p.GosinTairyokuX[k]) = hasu::Fix(momKei / kei);
    (x ? p.KabeTairyokuX[k] : p.KabeTairyokuY[k]) = kei;
}
}  // namespace

void TairyokuKasan(Project& p, int k, Hoko h, double pos, double Q, JusinJoken joken) {
    tairyokuKasanMoment(p, k, h, hasu::Fix(pos * Q), Q, joken);
}

namespace {
// GoseiKasan with the moment Fix(pos * K) already taken.
void goseiKasanMoment(Project& p, int k, Hoko h, double moment, double K) {
    const bool x = h == Hoko::X;
    double& momKei = x ? p.GoseiMomKeiX[k] : p.GoseiMomKeiY[k];
    double& kei = x ? p.GoseiKeiX[k] : p.GoseiKeiY[k];
    momKei += moment;
    kei += K;
    if (kei > 0) (x ? p.GosinY[k] : p.GosinX[k]) = hasu::Fix(momKei / kei);
    (x ? p.KabeGoseiX[k] : p.KabeGoseiY[k]) = kei;
}
}  // namespace

void GoseiKasan(Project& p, int k, Hoko h, double pos, double K) { goseiKasanMoment(p, k, h, hasu::Fix(pos * K), K); }

namespace {

// The centres of strength and rigidity that the walk's additions leave, taken once when the walk
// hands the sums to another step (or ends) rather than after every wall: each centre is the one
// of the sums after the last addition that met its condition, so only those sums are kept.
struct JusinMati {
    struct Sum {
        bool mati = false;
        double mom = 0, kei = 0;
    };
    std::array<std::array<Sum, 2>, 4> tairyoku{}, gosei{};  // storey, direction

    void kakutei(Project& p) {
        for (int k = 1; k <= 3; ++k)
            for (int x = 0; x < 2; ++x) {
                Sum& t = tairyoku[std::size_t(k)][std::size_t(x)];
                if (t.mati) (x == 0 ? p.GosinTairyokuY[k] : p.GosinTairyokuX[k]) = hasu::Fix(t.mom / t.kei);
                t.mati = false;
                Sum& g = gosei[std::size_t(k)][std::size_t(x)];
                if (g.mati) (x == 0 ? p.GosinY[k] : p.GosinX[k]) = hasu::Fix(g.mom / g.kei);
                g.mati = false;
            }
    }
};

// KabeSyukeiKasan on the record itself. With `mati` the centres wait in it; without, they are
// taken at once. kaikoBetu: the general method without opening mode, which counts walls with
// openings apart.
void syukeiKasan(Project& p, KabeListRec& rec, int k, Hoko h, double pos, bool kaiko, bool seimitu, bool kaikoBetu,
                 JusinMati* mati) {
    const bool x = h == Hoko::X;
    const double Q = rec[kl::KabeListTairyoku];
    const double K = rec[kl::KabeListGosei];
    const double moment = hasu::Fix(pos * Q);  // the record's and the storey sum's
    rec[kl::KabeListTairyokuMoment] = moment / 1000;
    const double goseiMoment = hasu::Fix(pos * K);
    rec[kl::KabeListGoseiMoment] = goseiMoment / 1000;

    if (seimitu) {
        if (mati) {
            double& momKei = x ? p.GoseiMomKeiX[k] : p.GoseiMomKeiY[k];
            double& kei = x ? p.GoseiKeiX[k] : p.GoseiKeiY[k];
            momKei += goseiMoment;
            kei += K;
            if (kei > 0) mati->gosei[std::size_t(k)][x ? 0 : 1] = {true, momKei, kei};
            (x ? p.KabeGoseiX[k] : p.KabeGoseiY[k]) = kei;
        } else {
            goseiKasanMoment(p, k, h, goseiMoment, K);
        }
        if (kaiko) (x ? p.KaikoGoseiX[k] : p.KaikoGoseiY[k]) += K;
    }

    if (kaiko) (x ? p.KaikoTairyokuX[k] : p.KaikoTairyokuY[k]) += Q;
    const bool hairu = !(kaiko && kaikoBetu);
    if (!hairu) {
        (x ? p.KabeTairyokuX[k] : p.KabeTairyokuY[k]) = x ? p.TairyokuKeiX[k] : p.TairyokuKeiY[k];
    } else if (mati) {
        double& momKei = x ? p.TairyokuMomKeiX[k] : p.TairyokuMomKeiY[k];
        double& kei = x ? p.TairyokuKeiX[k] : p.TairyokuKeiY[k];
        momKei += moment;
        kei += Q;
        if (kei != 0) mati->tairyoku[std::size_t(k)][x ? 0 : 1] = {true, momKei, kei};
        (x ? p.KabeTairyokuX[k] : p.KabeTairyokuY[k]) = kei;
    } else {
        tairyokuKasanMoment(p, k, h, moment, Q, JusinJoken::HiZero);
    }
}

}  // namespace

void KabeSyukeiKasan(Project& p, int k, Hoko h, int r, double pos, bool kaiko) {
    syukeiKasan(p, kabeList(p, k, h)(r), k, h, pos, kaiko, p.SindanHohoNO == sindan::Seimitu,
                !kaikoModo(p) && p.SindanHohoNO == sindan::Ippan, nullptr);
}

void KabeMomentKakutei(Project& p) {
    for (int k = 1; k <= 3; ++k) {
        p.GoseiMomentX[k] = p.GoseiMomKeiX[k] / 1000;
        p.GoseiMomentY[k] = p.GoseiMomKeiY[k] / 1000;
        p.TairyokuMomentX[k] = p.TairyokuMomKeiX[k] / 1000;
        p.TairyokuMomentY[k] = p.TairyokuMomKeiY[k] / 1000;
    }
}

void BordKekkaHyoji(Project& p) {
    const int k = p.display.HyojiKai;
    if (k < 1 || k > 3) return;
    CaptionArray& L = p.Label1;
    const bool ippan = p.SindanHohoNO == sindan::Ippan;
    const bool tasu = ippan && !kaikoModo(p);
    L.setText(4, formatKioku(tasu ? p.KabeTairyokuX[k] + p.KaikoTairyokuX[k] : p.KabeTairyokuX[k], "0.00"));
    L.setText(5, formatKioku(tasu ? p.KabeTairyokuY[k] + p.KaikoTairyokuY[k] : p.KabeTairyokuY[k], "0.00"));
    const double Qr = p.HituyoTairyoku[k];
    auto kara = [&](int i) {
        L.setText(i, "");
        L[i].back = LabelColor::of(LabelColor::Role::ButtonFace);
    };
    if (!(Qr > 0)) {
        kara(6);
        kara(7);
        return;
    }
    auto hyoten = [&](int i, double hoyu) {
        if (!(hoyu > 0)) {
            L.setText(i, "");
            return;
        }
        const double v = kekkaHyoten(p.SindanHohoNO, hoyu, Qr);
        L.setText(i, formatKioku(v, "0.00"));
        L[i].back = kKuro;
        // The board makes the 1.5 step on every report form.
        L[i].fore = hyotenIro(vb::Val(L.text(i)), false);
    };
    hyoten(6, p.HoyuTairyokuX[k]);
    hyoten(7, p.HoyuTairyokuY[k]);
    if (himokuzo(p) && k == 1) {
        kara(6);
        kara(7);
    }
}

HoyuKekka HoyuTairyokuKeisan(Project& p, const SetteiData& settei, const HoyuBord& bord) {
    ++p.KeisanKaisu;
    HoyuKekka kekka;
    // 1. Clearing.
    p.TakasaHoseiKabeUmu = false;
    p.KabeSeisinUmu = false;
    KabeListSyokika(p);
    TanbuKabeSyokika(p);
    p.ToeiNagasaX = 0;
    p.ToeiNagasaY = 0;
    // 2. Centre marks of the previous run.
    kigoTest(p, bord.NyuryokuMode, kekka);

    // An empty table is recalculated like any other: the walk finds nothing and the score step
    // writes the tables of an empty building, so no strength or score of deleted walls is left
    // on the window, in a save or on the report.
    const int n = zumenGyoSu(p);
    {
        for (int k = 1; k <= 3; ++k) {
            p.GosinX[k] = p.JusinX[k];
            p.GosinY[k] = p.JusinY[k];
        }
        // The walk: every bearing wall read once, the walls without opening indexed for the tests.
        CellTable& z = p.ZumenData;
        // Kept between runs (each redraw recalculates), so that their storage is made once.
        // The entries are overwritten in place (every field), the first `gyoSu` of them this run's.
        thread_local std::vector<KabeGyo> gyo;
        thread_local KabeSakuin sakuin;
        if (gyo.size() < std::size_t(n)) gyo.resize(std::size_t(n));
        std::size_t gyoSu = 0;
        sakuin.hajime(z, p.ZumenDataSu);
        const bool yomuSeimitu = p.SindanHohoNO != sindan::Ippan;
        if (n > 0) kabeGyoRetu(z, n);  // the table's width, checked once
        for (int row = 1; row <= n; ++row) {
            const Cell* cells = z.gyo(row);
            if (cells[col::ZumenSyubetu].num() != kind::TairyokuKabe) continue;
            KabeGyo& g = gyo[gyoSu++];
            kabeGyoYomu(cells, row, yomuSeimitu, g);
            KabeSen c;
            c.row = row;
            c.X1 = g.w.X1;
            c.Y1 = g.w.Y1;
            c.X2 = g.w.X2;
            c.Y2 = g.w.Y2;
            c.Hoko = g.w.Hoko;
            c.Nagasa = g.Nagasa;
            sakuin.tuika(g.w, c);
        }
        sakuin.seiri();
        WallRun u{p, settei, TeigenSetteiSakusei(p, settei), &sakuin};
        KabeYoso e;
        JusinMati mati;
        TairyokuKioku tairyokuKioku;
        const bool seimitu = p.SindanHohoNO == sindan::Seimitu;
        const bool kaikoBetu = !kaikoModo(p) && p.SindanHohoNO == sindan::Ippan;
        for (std::size_t i = 0; i < gyoSu; ++i) {
            const KabeGyo& g = gyo[i];
            if (!syonyu(u, g, e)) continue;
            if (e.bunki == KabeBunki::Naname) {
                // The diagonal wall's parts add to the same sums and take their centres at once.
                mati.kakutei(p);
                p.KabeSeisinUmu = true;
                if (p.SindanHohoNO == sindan::Ippan)
                    NanameKabeIppan(p, settei, g.row, e);
                else
                    NanameKabeSeimitu(p, g.row, e);
                continue;
            }
            const int k = kaiOf(g.w.Kai);
            if (k == 0) continue;
            const Hoko h = e.bunki == KabeBunki::X ? Hoko::X : Hoko::Y;
            const double pos = h == Hoko::X ? g.w.Y1 : g.w.X1;
            KabeList& list = kabeList(p, k, h);
            KabeListRec& rec = list.TuikaKakikomi();
            kabeRecNokoriZero(rec);
            rec[kl::KabeListIti] = pos;
            rec[kl::KabeListSiyoNo] = g.ZumenNo;
            rec[kl::KabeListKiten] = h == Hoko::X ? g.w.X1 : g.w.Y1;
            rec[kl::KabeListNagasa] = h == Hoko::X ? std::fabs(g.w.X2 - g.w.X1) : std::fabs(g.w.Y2 - g.w.Y1);
            rec[kl::KabeListSyubetu] = kl::SyubetuKabe;
            tairyokuSettei(p, g, e, rec, &tairyokuKioku);
            syukeiKasan(p, rec, k, h, pos, g.w.Kaiko > 0, seimitu, kaikoBetu, &mati);
        }
        mati.kakutei(p);
        if (p.KohoNO == koho::Dento) TantyuSyukei(p);
        ShigutiSeisinSyukei(p);
        KabeSeisinSyukei(p, settei);
        NejiriGoseiKeisan(p);
        // The torsion step ends with the end-quarter strengths of the building's storeys.
        TanbuTairyokuKeisan(p, settei);
        KabeMomentKakutei(p);
        for (int k = 1; k <= 3; ++k) {
            p.SeimituKyoyoHensinKyoriX[k] = 5000;
            p.SeimituKyoyoHensinKyoriY[k] = 5000;
            p.KyoyoHensinKyoriX[k] = 5000;
            p.KyoyoHensinKyoriY[k] = 5000;
        }
        // Score step of the chosen method.
        if (p.SindanHohoNO == sindan::Ippan && p.HituyoTairyokuHohoNO == hituyo::Hensin)
            HensinHyotenKeisan(p);
        else if (p.SindanHohoNO == sindan::Ippan && p.HituyoTairyokuHohoNO == hituyo::Yonbunkatu)
            Hyoten4bunkatuKeisan(p);
        else if (p.SindanHohoNO != sindan::Ippan)
            SeimituHyotenKeisan(p);
    }
    if (bord.NyuryokuMode != 5) BordKekkaHyoji(p);
    return kekka;
}

}  // namespace kenmora
