/*
 * Turns the element names and figures of a wall specification row into its base strength,
 * stiffness, brace reduction, multiplier and brace code, and drives the panels that edit them.
 * KabeSiyoSettei shows the whole path for one row: store the elements, set the reduction rate,
 * total them, then derive the multiplier. The order counts, because later steps read back from
 * KabeSiyoData what earlier ones wrote. The text inside a frame name decides the arithmetic:
 * jikugumiBunrui separates an earthen wall with brace, a plain brace and a frame without brace,
 * and the reduction functions build on its answer.
 */
#include "calc/kabe_siyo.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/messages.h"
#include "base/hasu.h"
#include "base/vb.h"
#include "model/project.h"
#include "calc/survey_env.h"

namespace kenmora {

namespace {

bool contains(std::string_view s, std::string_view needle) { return s.find(needle) != std::string_view::npos; }

std::string siyoText(const CellTable& t, int field, int row) { return t(field, row).text(); }

// Exactly one option of from..to ends up set when i lies in that range; an i outside it would
// clear the group.
void chooseInGroup(CtlArray<bool, 0, 15>& opts, int from, int to, int i) {
    for (int k = from; k <= to; ++k) opts[k] = (k == i);
}

// What a frame element name adds to the wall multiplier (the first line it contains counts).
struct Brace {
    const char* a;
    const char* b;  // alternative text, or nullptr
    // The second figure applies when the frame name also contains "タスキ".
    double single, crossed;
    int singleCode, crossedCode;
    // Such a line is skipped unless the general method is chosen, so its text adds nothing with
    // the precise one.
    bool ippanOnly;
};
constexpr Brace kBraces[] = {
    {"30*90", nullptr, 1.5, 3, 1, 3, false},
    {"45*90", nullptr, 2, 4, 4, 6, false},
    {"90*90", nullptr, 3, 5, 7, 9, false},
    {"鉄筋9φ", "15*90", 1, 2, 0, 0, false},
    {"壁仕様不明", nullptr, 1, 1, 0, 0, true},
};
// An earthen wall's addition, thick and thin.
constexpr double kDonuriAtui = 1.5, kDonuriUsui = 0.5;
// A face's boards: 木ずり or 構造用合板 (one of them), gypsum board, the other boards (each of them).
constexpr double kKizuri = 0.5, kGohan = 2.5, kSekko = 1;
constexpr std::array<std::pair<const char*, double>, 6> kBoards = {{
    {"構造用ﾊﾟﾈﾙ", 2.5},
    {"硬質木片ｾﾒﾝﾄ板", 2},
    {"ﾌﾚｷｼﾌﾞﾙ板", 2},
    {"パルプセメント板", 1.5},
    {"ｼｰｼﾞﾝｸﾞﾎﾞｰﾄﾞ", 1},
    {"ﾗｽｼｰﾄ+ﾓﾙﾀﾙ", 1},
}};

struct Donuri {
    const char* text;
    // The wall's own share of strength and stiffness, which the brace reduction leaves untouched.
    double U, K;
};
constexpr Donuri kDonuri[] = {
    {"土塗壁40≦t<50 筋かい", 2.4, 480},
    {"土塗壁50≦t<70 筋かい", 2.8, 560},
    {"土塗壁70≦t<90 筋かい", 3.5, 680},
    {"土塗壁90≦t 筋かい", 3.9, 750},
};

// The strength-based multiplier of a total S kN/m.
double kyodoBairitu(double S, bool kiriage) { return hasu::Fix(S * 100 / 1.96 + (kiriage ? 0.9 : 0.01)) / 100; }

}  // namespace

// By names the bound is 5 for the brace, 1.5 for the earthen wall and twice 13.5 for the faces
// (2.5 + 1 + 10 for the six boards), 33.5 in total. By strengths it is 3 × 42 = 126 kN/m, which
// rounds up to 64.29, so the second figure wins. A new entry in the tables above is taken in by
// itself.
double kabeBairituSaidai() {
    double brace = 0;
    for (const Brace& b : kBraces) brace = std::max(brace, std::max(b.single, b.crossed));
    double face = std::max(kKizuri, kGohan) + kSekko;
    for (const auto& board : kBoards) face += board.second;
    const double names = brace + std::max(kDonuriAtui, kDonuriUsui) + 2 * face;
    return std::max(names, kyodoBairitu(3 * kabeSiyoYosoSaidai(), true));
}

JikugumiBunrui donuriSujikaiSaidai() {
    JikugumiBunrui m{JikugumiSyu::DonuriSujikai, 0, 0};
    // U and K are maximised separately, so they need not come from the same line of the table; at
    // present both do, as 3.9 and 750.
    for (const Donuri& d : kDonuri) m.U = std::max(m.U, d.U), m.K = std::max(m.K, d.K);
    return m;
}

double siyoNum(const CellTable& t, int field, int row) { return t(field, row).numberForm(); }

// Tool 48 lies in the gap between the second and third range and gets -1; KabeSiyoSetumeiHyoji
// handles it by its number. Callers must test for -1 before using the result as a row.
int kabeSiyoGyoOfTool(int ToolNo) {
    if (ToolNo >= 8 && ToolNo <= 17) return ToolNo - 8;
    if (ToolNo >= 38 && ToolNo <= 47) return ToolNo - 28;
    if (ToolNo >= 49 && ToolNo <= 68) return ToolNo - 29;
    return -1;
}

std::string KijunTairyokuSyutoku(std::string_view code) {
    struct Entry {
        const char* result;
        std::initializer_list<const char*> codes;
    };
    static const Entry table[] = {
        {"1.0", {"46", "47"}},
        {"1.1", {"15", "16"}},
        {"1.2", {"40", "41"}},
        {"1.4", {"42", "43"}},
        {"1.6", {"6", "7", "8", "37"}},
        {"1.7", {"2", "38", "39"}},
        {"1.9", {"10"}},
        {"2.0", {"33", "34"}},
        {"2.2", {"3"}},
        {"2.3", {"45"}},
        {"2.4", {"9", "32", "36"}},
        {"2.5", {"28", "30", "44"}},
        {"2.6", {"12"}},
        {"2.7", {"31", "35"}},
        {"2.8", {"24", "26", "29"}},
        {"2.9", {"14", "23"}},
        {"3.0", {"18", "20", "22"}},
        {"3.2", {"11", "6W", "7W", "8W"}},
        {"3.4", {"25"}},
        {"3.5", {"4", "27"}},
        {"3.8", {"10W"}},
        {"3.9", {"5"}},
        {"4.1", {"21"}},
        {"4.8", {"13", "9W"}},
        {"5.0", {"19"}},
        {"5.2", {"17", "12W"}},
        {"5.4", {"48"}},
        {"5.8", {"14W"}},
        {"6.2", {"49"}},
        {"6.4", {"11W"}},
        {"9.6", {"13W"}},
    };
    // The whole code must match: "6" gives "1.6" and "6W" gives "3.2", while a padded or
    // zero-filled code falls through to "0".
    for (const auto& e : table)
        for (const char* c : e.codes)
            if (code == c) return e.result;
    return "0";
}

void KabeBairituSantei(Project& p, int row) {
    using namespace siyo;
    // By names the multiplier is a sum over the frame and both faces. A frame "30*90 タスキ" gives 3
    // and code 3, an outer "構造用合板" adds 2.5, and an inner "石膏ﾎﾞｰﾄﾞ" adds 1 when SekkoBoardChk is
    // 1, which makes 6.5.
    CellTable& t = p.KabeSiyoData;
    const bool ippan = p.SindanHohoNO == sindan::Ippan;
    t(SiyoKabeBairitu, row) = Cell::integer(0);
    t(SiyoNchiSujikaiNO, row) = Cell::integer(0);

    double bairitu = 0;
    int code = 0;
    const std::string jiku = siyoText(t, SiyoJikugumiYoso, row);
    const bool tasuki = contains(jiku, "タスキ");
    // The search stops at the first line that fits, so a name holding two of the sizes counts
    // once, by table order.
    for (const Brace& b : kBraces) {
        if (b.ippanOnly && !ippan) continue;
        if (contains(jiku, b.a) || (b.b && contains(jiku, b.b))) {
            bairitu += tasuki ? b.crossed : b.single;
            code = tasuki ? b.crossedCode : b.singleCode;
            break;
        }
    }
    // This comes on top of a brace found above, as one frame name may hold both texts.
    if (contains(jiku, "土塗壁")) {
        // The two methods spell the thickness differently in their names, so each has its own pair
        // of texts. An earthen wall whose name holds neither text of its pair counts as thin.
        const bool atui = ippan ? (contains(jiku, "70≦") || contains(jiku, "90≦"))
                                : (contains(jiku, "7cm以上") || contains(jiku, "9cm以上"));
        bairitu += atui ? kDonuriAtui : kDonuriUsui;
    }
    for (int field : {SiyoGaihekiYoso, SiyoNaihekiYoso}) {
        const std::string name = siyoText(t, field, row);
        // With this text in the face's name the boards below count 0.5 in place of their full
        // figure; "木ずり" is 0.5 either way.
        const bool dobuti = contains(name, "胴縁");
        // Lath shuts out structural plywood in the same name, while gypsum and the other boards
        // are added to either of them.
        if (contains(name, "木ずり"))
            bairitu += kKizuri;
        else if (contains(name, "構造用合板"))
            bairitu += dobuti ? 0.5 : kGohan;
        if (p.SekkoBoardChk == 1 && contains(name, "石膏ﾎﾞｰﾄﾞ")) bairitu += dobuti ? 0.5 : kSekko;
        if (p.Kokuji1100Chk == 1) {
            for (const auto& [board, full] : kBoards)
                if (contains(name, board)) bairitu += dobuti ? 0.5 : full;
        }
    }
    // The sum from the names is thrown away here, but the brace code found from the names is kept.
    // The three element strengths are read as stored, not the capped total of the row.
    if (p.BairituHenkanHoho) {
        const double s = siyoNum(t, SiyoGaihekiTairyoku, row) + siyoNum(t, SiyoJikugumiTairyoku, row) +
                         siyoNum(t, SiyoNaihekiTairyoku, row);
        // For 5 kN/m, 5 × 100 / 1.96 is 255.10: without rounding up, 0.01 is added and the result
        // is 2.55; with it, 0.9 is added and the result is 2.56.
        bairitu = kyodoBairitu(s, p.BairituKiriageChk != 0);
    }
    t(SiyoKabeBairitu, row) = Cell::dbl(bairitu);
    t(SiyoNchiSujikaiNO, row) = Cell::integer(int16_t(code));
}

// ---- row arithmetic ----

JikugumiBunrui jikugumiBunrui(std::string_view name) {
    // The earthen walls have to be tried first, since their names contain "筋かい" as well; the other
    // way round they would pass for plain braces and their wall part would be reduced too. An
    // earthen wall without "筋かい" ends as Nasi.
    for (const Donuri& d : kDonuri)
        if (contains(name, d.text)) return {JikugumiSyu::DonuriSujikai, d.U, d.K};
    if (contains(name, "筋かい")) return {JikugumiSyu::Sujikai, 0, 0};
    return {};
}

// The 0.01 makes up for binary products that fall just short: 100 × 0.29 comes out a hair below 29
// and would be cut to 0.28. A real remainder is still dropped, as 2.345 gives 2.34.
double T2(double x) { return hasu::Fix(100 * x + 0.01) / 100; }

// A zero length is answered with false before the division.
bool takasaHiKoeru(double h, double L) { return L != 0 && hasu::gt(h / L, 3.5); }

MenTakaKojo menTakaKojo(double h, double H, double Q, double K) {
    // Written as a negation so that a height that is no number also ends here, with no deduction.
    if (!(h > 0 && H > h && hasu::gt(h / H, 0.7))) return {};  // a ratio of exactly 0.7 counts nothing
    // For h = 2.0 and H = 2.7 the ratio 0.7407 × 0.9 is cut to r = 0.666. A face of 2 kN/m and 400
    // kN/rad/m then loses 0.66 kN/m and 133 kN/rad/m.
    const double r = hasu::Fix(h / H * 0.9 * 1000) / 1000;
    return {hasu::Fix(0.01 + 100 * (1 - r) * Q) / 100, hasu::Fix(0.01 + (1 - r) * K)};
}

SujikaiTeigenTi sujikaiTeigenTi(std::string_view frameName, double Q, double K, double r) {
    const JikugumiBunrui k = jikugumiBunrui(frameName);
    // With "土塗壁50≦t<70 筋かい", Q = 5, K = 1000 and r = 0.8, the strength is (5 - 2.8) × 0.8 + 2.8 =
    // 4.56 and the stiffness (1000 - 560) × 0.8 + 560 = 912. For any other frame name U and KU are
    // 0, so r scales the whole value, whether or not the name mentions a brace.
    const double U = k.syu == JikugumiSyu::DonuriSujikai ? k.U : 0;
    const double KU = k.syu == JikugumiSyu::DonuriSujikai ? k.K : 0;
    return {hasu::Fix(((Q - U) * r + U) * 100 + 0.01) / 100, hasu::Fix((K - KU) * r + KU + 0.01)};
}

// Looks the rate up by end-joint class and by the strength band of the brace. It reads the frame's
// name and strength from the row, so both must be stored before the call.
void teigenRituSettei(CellTable& t, int row, std::optional<int> tanbuClass) {
    using namespace siyo;
    const JikugumiBunrui k = jikugumiBunrui(siyoText(t, SiyoJikugumiYoso, row));
    const double sf = siyoNum(t, SiyoJikugumiTairyoku, row);
    // The band goes by the brace's share alone. A "土塗壁50≦t<70 筋かい" of 5.2 kN/m has a brace share
    // of 2.4, hence the first band, and class 2 gives it 0.9.
    const double b = k.syu == JikugumiSyu::DonuriSujikai ? sf - k.U : sf;
    const int band = hasu::lt(b, 3) ? 0 : (hasu::lt(b, 5) ? 1 : 2);  // b may be a difference of decimals
    // Rows are the classes 1..4, columns the bands below 3, from 3 to below 5, and from 5 kN/m up.
    static const double rates[4][3] = {{1.0, 0.9, 0.8}, {0.9, 0.8, 0.7}, {0.8, 0.7, 0.6}, {1.0, 1.0, 1.0}};
    double rate = 1.0;
    // No class, or one outside 1..4, leaves the rate at 1.0, that is no reduction.
    if (tanbuClass && *tanbuClass >= 1 && *tanbuClass <= 4) rate = rates[*tanbuClass - 1][band];
    t(SiyoTeigenRitu, row) = Cell::dbl(rate);
    // Without a class the stored one stays as it is, which is why KabeSiyoSettei sets it to 0
    // beforehand.
    if (tanbuClass) t(SiyoSujikaiTanbuNO, row) = Cell::integer(int16_t(*tanbuClass));
}

namespace {

// One row read in a single go: strengths (s) and stiffnesses (k) of outer face (o), frame (f) and
// inner face (i), the reduction rate r, and the frame's kind. It is a copy, so the totals can
// write to the row without disturbing their own input.
struct RowValues {
    double so, sf, si, ko, kf, ki, r;
    JikugumiBunrui kind;
};

RowValues rowValues(const CellTable& t, int row) {
    using namespace siyo;
    return {siyoNum(t, SiyoGaihekiTairyoku, row), siyoNum(t, SiyoJikugumiTairyoku, row),
            siyoNum(t, SiyoNaihekiTairyoku, row), siyoNum(t, SiyoGaihekiGosei, row),
            siyoNum(t, SiyoJikugumiGosei, row),   siyoNum(t, SiyoNaihekiGosei, row),
            siyoNum(t, SiyoTeigenRitu, row),      jikugumiBunrui(siyoText(t, SiyoJikugumiYoso, row))};
}

double capped(double kijun, int SindanHohoNO) {
    const double cap = kabeSiyoTairyokuJogen(SindanHohoNO);
    return kijun > cap ? cap : kijun;
}

}  // namespace

void yosoGokeiKeisan(CellTable& t, int row, int SindanHohoNO) {
    using namespace siyo;
    const RowValues v = rowValues(t, row);
    double kijun, teigenT, kijunG, teigenG;
    // A rate of 0 stands for "no reduction", not for a brace reduced to nothing: the sums are then
    // plain. The stored rate is overwritten with 0 too, so a rate left from the precise method
    // does not survive a total made with the general one.
    if (SindanHohoNO == sindan::Ippan || v.r == 0) {
        kijun = v.so + v.sf + v.si;
        t(SiyoTeigenRitu, row) = Cell::dbl(0);
        teigenT = 0;
        kijunG = v.ko + v.kf + v.ki;
        teigenG = 0;
    } else if (v.kind.syu == JikugumiSyu::DonuriSujikai) {
        const double U = v.kind.U, K = v.kind.K;
        // With faces of 1 kN/m each, a frame of 5, U = 2.8 and r = 0.8 the total is 1 + 2.8 + 2.2
        // × 0.8 + 1 = 6.56, and the reduced brace share stored beside it is 1.76.
        kijun = T2(v.so + U + (v.sf - U) * v.r + v.si);
        teigenT = T2((v.sf - U) * v.r);
        kijunG = hasu::Fix(v.ko + K + (v.kf - K) * v.r + v.ki + 0.01);
        teigenG = hasu::Fix((v.kf - K) * v.r + 0.01);
    } else if (v.kind.syu == JikugumiSyu::Sujikai) {
        kijun = T2(v.so + v.sf * v.r + v.si);
        teigenT = T2(v.sf * v.r);
        kijunG = hasu::Fix(v.ko + v.kf * v.r + v.ki + 0.01);
        teigenG = hasu::Fix(v.kf * v.r + 0.01);
    } else {
        // Without a brace the rate in the row is left standing but has no effect on the sums.
        kijun = v.so + v.sf + v.si;
        teigenT = 0;
        kijunG = hasu::Fix(v.ko + v.kf + v.ki);
        teigenG = 0;
    }
    // The cap touches the total strength and nothing else; the stiffness and the brace share are
    // stored as computed.
    t(SiyoKijunTairyoku, row) = Cell::dbl(capped(kijun, SindanHohoNO));
    t(SiyoSujikaiTeigenTairyoku, row) = Cell::dbl(teigenT);
    t(SiyoKijunGosei, row) = Cell::dbl(kijunG);
    t(SiyoSujikaiTeigenGosei, row) = Cell::dbl(teigenG);
}

// Differs from yosoGokeiKeisan in three ways: the reduced brace share is worked out and stored
// with either method, the totals are built from that share after it has been truncated, and the
// rate in the row is read but not rewritten.
void teiseiGokeiKeisan(CellTable& t, int row, int SindanHohoNO) {
    using namespace siyo;
    const RowValues v = rowValues(t, row);
    const double U = v.kind.U, K = v.kind.K;
    // These stay 0 for a frame without brace, so values from an earlier frame are wiped from the
    // row.
    double tt = 0, g = 0;
    if (v.kind.syu == JikugumiSyu::DonuriSujikai) {
        tt = T2(v.r * (v.sf - U));
        g = hasu::Fix(v.r * (v.kf - K) + 0.01);
    } else if (v.kind.syu == JikugumiSyu::Sujikai) {
        tt = T2(v.sf * v.r);
        g = hasu::Fix(v.kf * v.r + 0.01);
    }
    t(SiyoSujikaiTeigenTairyoku, row) = Cell::dbl(tt);
    t(SiyoSujikaiTeigenGosei, row) = Cell::dbl(g);

    // With the general method the totals stay unreduced even though the reduced share has just
    // been stored.
    const bool plain = SindanHohoNO == sindan::Ippan || v.r == 0;
    double kijun, kijunG;
    if (plain) {
        kijun = v.so + v.sf + v.si;
        kijunG = v.ko + v.kf + v.ki;
    } else if (v.kind.syu == JikugumiSyu::DonuriSujikai) {
        // As tt is already cut to 0.01, the total can end 0.01 below that of yosoGokeiKeisan. For
        // a plain brace with outer 1.005, frame 2.55 and rate 0.9, tt is 2.29 and the total 3.29,
        // where the other gives 3.30.
        kijun = T2(v.so + U + tt + v.si);
        kijunG = hasu::Fix(v.ko + K + g + v.ki);
    } else if (v.kind.syu == JikugumiSyu::Sujikai) {
        kijun = T2(v.so + tt + v.si);
        kijunG = hasu::Fix(v.ko + g + v.ki);
    } else {
        kijun = v.so + v.sf + v.si;
        kijunG = hasu::Fix(v.ko + v.kf + v.ki);
    }
    t(SiyoKijunTairyoku, row) = Cell::dbl(capped(kijun, SindanHohoNO));
    t(SiyoKijunGosei, row) = Cell::dbl(kijunG);
}

SujikaiPreview sujikaiPreview(std::string_view frameName, double s, double k, double r) {
    // The formulas are those of teiseiGokeiKeisan, so for equal inputs the panel shows what that
    // call would store. A change to one belongs in the other.
    const JikugumiBunrui kind = jikugumiBunrui(frameName);
    switch (kind.syu) {
        case JikugumiSyu::DonuriSujikai:
            return {T2(r * (s - kind.U)), hasu::Fix(r * (k - kind.K) + 0.01)};
        case JikugumiSyu::Sujikai:
            return {T2(s * r), hasu::Fix(k * r + 0.01)};
        case JikugumiSyu::Nasi:
            break;
    }
    return {};
}

// ---- checks and descriptions ----

bool KabeSiyoHohoSeiri(Project& p) {
    using namespace siyo;
    CellTable& t = p.KabeSiyoData;
    // Cleared first, so a method other than these two reports no mismatch.
    p.KabeSiyoFuittiChk = false;
    if (p.SindanHohoNO == sindan::Ippan) {
        // A single row with both a strength and a stiffness above 0 is enough to take the table
        // for one of the precise method.
        bool seimitu = false;
        for (int r = 0; r < kKabeSiyoRows && !seimitu; ++r)
            seimitu = siyoNum(t, SiyoKijunTairyoku, r) > 0 && siyoNum(t, SiyoKijunGosei, r) > 0;
        // Nothing has been changed up to this point, so a matching table keeps its walls and rows.
        if (!seimitu) return false;
        p.KabeSiyoFuittiChk = true;
        for (int row = 1, last = zumenGyoSu(p); row <= last; ++row) {
            const int k = p.ZumenData.toInt(col::ZumenSyubetu, row);
            if (k != kind::TairyokuKabe && k != kind::SeisinKabe) continue;
            // Both kinds of wall are put back to deterioration 1 and no opening, whichever
            // specification row they refer to.
            p.ZumenData(col::KabeRekka, row) = Cell::integer(1);
            p.ZumenData(col::KabeKaiko, row) = Cell::integer(0);
            p.ZumenData(col::KabeKaikoSyurui, row) = Cell::integer(0);
        }
        // Clearing runs over the whole table, unused rows included. The strengths and their total
        // are kept, but multipliers and brace codes go as well and have to be derived again. With
        // SiyoKijunGosei at 0 a second call finds no mismatch.
        for (int r = 0; r < kKabeSiyoRows; ++r)
            for (int f : {SiyoTeigenRitu, SiyoGaihekiGosei, SiyoJikugumiGosei, SiyoNaihekiGosei, SiyoKijunGosei,
                          SiyoKabeBairitu, SiyoNchiSujikaiNO})
                t(f, r) = Cell::integer(0);
    } else if (p.SindanHohoNO == sindan::Seimitu) {
        // The precise method only reports: the first row with a strength but no stiffness sets the
        // flag, and no cell is altered.
        for (int r = 0; r < kKabeSiyoRows; ++r)
            if (siyoNum(t, SiyoKijunTairyoku, r) > 0 && siyoNum(t, SiyoKijunGosei, r) == 0) {
                p.KabeSiyoFuittiChk = true;
                break;
            }
    }
    return p.KabeSiyoFuittiChk;
}

void kabeSiyoFuittiKeikoku(const Project& p, Messages& msg) {
    // KabeSiyoHohoSeiri has already done the deletion this text announces by the time it returns
    // true.
    if (p.SindanHohoNO == sindan::Ippan)
        msg.warn("壁仕様が、精密診断用と思われます。\r\n\r\n一般診断用の壁仕様に変更して下さい。\r\n\r\n"
                 "尚、個々の劣化度・開口部情報は、削除します。",
                 "壁仕様のエラー");
    else
        msg.warn("壁仕様が、一般診断用と思われます。\r\n\r\n精密診断用の壁仕様に変更して下さい。", "壁仕様のエラー");
}

bool SujikaiKabeHantei(Project& p, int ToolNo) {
    const int row = kabeSiyoGyoOfTool(ToolNo);
    // A tool without a row gives false, and the row test must come first because -1 is no index
    // into the table.
    p.SujikaiKabeChk = row >= 0 && contains(siyoText(p.KabeSiyoData, siyo::SiyoJikugumiYoso, row), "筋かい");
    return p.SujikaiKabeChk;
}

std::vector<std::string> KabeSiyoSetumeiHyoji(const Project& p, int ToolNo) {
    using namespace siyo;
    std::vector<std::string> lines;
    const SurveyInputs& s = p.survey;
    const bool seimitu = p.SindanHohoNO == sindan::Seimitu;
    // The precise method describes the row at any time, the general one while option 4 is set.
    // Otherwise option 5 yields one fixed line, and in the remaining cases the list stays empty.
    if (seimitu || (p.SindanHohoNO == sindan::Ippan && s.Option16[4])) {
        const int row = kabeSiyoGyoOfTool(ToolNo);
        const CellTable& t = p.KabeSiyoData;
        if (row >= 0) {
            const Cell& kijun = t(SiyoKijunTairyoku, row);
            std::string first = "基準耐力： ";
            // An empty text leaves the label without a figure, while a stored 0 is shown as
            // "0.00".
            if (!(kijun.isString() && kijun.rawString().empty())) first += vb::Format(kijun.numberForm(), "0.00");
            if (seimitu) first += "　　基準剛性： " + t(SiyoKijunGosei, row).text();
            if (p.SetugoKeisanUMU == 1) first += "　　壁倍率： " + vb::Format(siyoNum(t, SiyoKabeBairitu, row), "0.00");
            lines.push_back(first);
            lines.push_back("外壁要素： " + siyoText(t, SiyoGaihekiYoso, row));
            lines.push_back("軸組要素： " + siyoText(t, SiyoJikugumiYoso, row));
            lines.push_back("内壁要素： " + siyoText(t, SiyoNaihekiYoso, row));
        } else if (ToolNo == 48) {
            lines.push_back("製品名　： " + s.Text3[0]);
            lines.push_back("基準耐力： " + vb::Format(vb::Val(s.Text3[1]), "0.00"));
            if (seimitu) lines.push_back("基準剛性： " + vb::CStr(vb::Val(s.Text3[2])));
        }
    } else if (s.Option16[5]) {
        lines.push_back(s.Option16[8] ? "基準耐力： 0.60" : "基準耐力： 0.30");
    }
    return lines;
}

void Option16Click(SurveyEnv& env, int i, int ToolNo) {
    SurveyInputs& s = env.p.survey;
    auto& en = s.enabled.Option16;
    // Clears and closes the pair 8 and 9, which is open for choice while one of 5..7 is selected.
    auto mu = [&] {
        s.Option16[8] = s.Option16[9] = false;
        en[8] = en[9] = false;
    };
    // The sixteen options form five independent groups, and a click settles its own group first;
    // the steps below then adjust the pair 8 and 9.
    if (i <= 3) chooseInGroup(s.Option16, 0, 3, i);
    else if (i <= 7) chooseInGroup(s.Option16, 4, 7, i);
    else if (i <= 9) chooseInGroup(s.Option16, 8, 9, i);
    else if (i <= 12) chooseInGroup(s.Option16, 10, 12, i);
    else chooseInGroup(s.Option16, 13, 15, i);

    if (i == 4) mu();
    // Choosing one of these resets the pair to 8, even if 9 was set before.
    if (i >= 5 && i <= 7) {
        en[8] = en[9] = true;
        s.Option16[8] = true;
        s.Option16[9] = false;
    }
    // This has to follow the steps above, as it reads the option they have just set. A click on 5
    // for a brace wall first selects 5 and opens the pair, then shows the message, falls back to 4
    // and closes the pair again. The check is skipped during SyokikaChu, and SujikaiKabeHantei,
    // being last in the condition, updates SujikaiKabeChk only when the rest holds.
    if (i >= 4 && i <= 9 && !env.p.SyokikaChu && s.Option16[5] && SujikaiKabeHantei(env.p, ToolNo)) {
        mu();
        env.msg.info("「筋かい」と書かれている壁は、有開口壁に設定できません。", "情報");
        chooseInGroup(s.Option16, 4, 7, 4);
        mu();
    }
}

void Combo1JikugumiClick(SurveyEnv& env, std::string_view name) {
    SurveyInputs& s = env.p.survey;
    const bool seimitu = env.p.SindanHohoNO == sindan::Seimitu;
    // A name with "筋かい 鉄" is left out, so a steel brace gets no end-joint options.
    const bool mokuSujikai = seimitu && contains(name, "筋かい") && !contains(name, "筋かい 鉄");
    // The four options are reset on each choice of frame, so a selection made for the previous
    // frame does not carry over.
    for (int k = 0; k <= 3; ++k) {
        s.enabled.Option7[k] = mokuSujikai;
        s.Option7[k] = false;
    }
    // The preset is option 3 for a name with "(釘)" and option 2 for the others. Through the class
    // index + 1 these become class 4, whose rate is 1.0, and class 3.
    if (mokuSujikai) s.Option7[contains(name, "(釘)") ? 3 : 2] = true;
    const bool fumei = env.p.SindanHohoNO == sindan::Ippan && contains(name, "壁仕様不明");
    // 0 and 2 are the face boxes; 1 is the frame box itself. Choosing a different frame later
    // opens them again but does not bring back the cleared texts.
    for (int k : {0, 2}) {
        s.enabled.Combo1[k] = !fumei;
        if (fumei) s.Combo1[k].clear();
    }
}

// ---- editor commands ----

void Combo1SeihinSentaku(SurveyEnv& env, std::string_view entry) {
    SurveyInputs& s = env.p.survey;
    if (entry.empty()) {
        for (int i = 0; i <= 2; ++i) s.Text3[i].clear();
        env.p.HenkoAri = true;
        return;
    }
    const auto e = yosoEntryBunkatu(entry);
    // Leaves before HenkoAri is set, so an entry that cannot be split does not mark the project as
    // changed.
    if (!e) return;
    s.Text3[0] = e->name;
    s.Text3[1] = vb::Format(e->tairyoku, "0.00");
    if (env.p.SindanHohoNO == 2 && e->gosei) s.Text3[2] = vb::CStr(vb::Val(*e->gosei));
    env.p.HenkoAri = true;
}

// "A;2.5;400" gives the name "A", the strength 2.5 and the stiffness text "400". Only the first
// two semicolons divide, so a third stays inside the stiffness text. "A;2.5;" yields an empty
// stiffness text, which differs from "A;2.5", where gosei has no value.
std::optional<YosoEntry> yosoEntryBunkatu(std::string_view entry) {
    const std::size_t first = entry.find(';');
    if (first == std::string_view::npos) return std::nullopt;
    YosoEntry e;
    e.name = vb::Trim(entry.substr(0, first));
    const std::string_view rest = entry.substr(first + 1);
    const std::size_t second = rest.find(';');
    if (second == std::string_view::npos) {
        e.tairyoku = vb::Val(rest);
    } else {
        e.tairyoku = vb::Val(rest.substr(0, second));
        e.gosei = std::string(rest.substr(second + 1));
    }
    return e;
}

namespace {

// Stores one element box into the row; returns false when the box was empty.
bool yosoHozon(CellTable& t, int row, std::string_view text, int nameField, int tairyokuField, int goseiField) {
    // An empty box wipes the element, so the totals do not pick up figures of an earlier one.
    if (text.empty()) {
        t(nameField, row) = Cell::str("");
        t(tairyokuField, row) = Cell::integer(0);
        t(goseiField, row) = Cell::integer(0);
        return false;
    }
    // A text without ";" leaves the row's element as it was but still counts as filled, so the
    // frame branch of KabeSiyoSettei goes on to the rate.
    if (const auto e = yosoEntryBunkatu(text)) {
        t(nameField, row) = Cell::str(e->name);
        t(tairyokuField, row) = Cell::dbl(e->tairyoku);
        // The stiffness goes in as typed text; siyoNum takes its leading number when the totals
        // are made.
        if (e->gosei) t(goseiField, row) = Cell::str(*e->gosei);
    }
    return true;
}

}  // namespace

void KabeSiyoSettei(SurveyEnv& env, int row, std::string_view outer, std::string_view frame, std::string_view inner,
                    std::optional<int> tanbuOption) {
    using namespace siyo;
    Project& p = env.p;
    CellTable& t = p.KabeSiyoData;
    yosoHozon(t, row, outer, SiyoGaihekiYoso, SiyoGaihekiTairyoku, SiyoGaihekiGosei);
    // Without a frame there is no brace to reduce. A rate of 0 makes yosoGokeiKeisan take the
    // plain sums.
    if (!yosoHozon(t, row, frame, SiyoJikugumiYoso, SiyoJikugumiTairyoku, SiyoJikugumiGosei)) {
        t(SiyoTeigenRitu, row) = Cell::integer(0);
        t(SiyoSujikaiTanbuNO, row) = Cell::integer(0);
    } else if (p.SindanHohoNO == sindan::Seimitu) {
        t(SiyoSujikaiTanbuNO, row) = Cell::integer(0);
        std::optional<int> c;
        // Options 0..3 become classes 1..4; anything else counts as no class and ends in a rate of
        // 1.0.
        if (tanbuOption && *tanbuOption >= 0 && *tanbuOption <= 3) c = *tanbuOption + 1;
        teigenRituSettei(t, row, c);
    }
    yosoHozon(t, row, inner, SiyoNaihekiYoso, SiyoNaihekiTairyoku, SiyoNaihekiGosei);
    // Must come after the three elements and the rate are stored, as it reads them from the row.
    // With the general method it also sets the rate to 0.
    yosoGokeiKeisan(t, row, p.SindanHohoNO);
    KabeBairituSantei(p, row);
    // A stored specification is an edit of the project.
    p.HenkoAri = true;
}

bool KabeBairituIkkatu(SurveyEnv& env) {
    // Declining leaves the multipliers and HenkoAri as they were.
    if (!env.msg.ask("壁倍率を、一括変換します。\r\n\r\n既に、倍率が設定してある要素も、全て変換します。\r\n\r\nよろしいですか？",
                     "壁倍率算定"))
        return false;
    // A row counts as in use when its total strength is above 0; the others keep whatever
    // multiplier they hold.
    for (int r = 0; r < kKabeSiyoRows; ++r)
        if (siyoNum(env.p.KabeSiyoData, siyo::SiyoKijunTairyoku, r) > 0) KabeBairituSantei(env.p, r);
    // The multipliers are part of the project; changing them is an edit.
    env.p.HenkoAri = true;
    return true;
}

}  // namespace kenmora
