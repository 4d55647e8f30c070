/*
 * Turns the project's entity rows into the lines of a wee file and saves them. WeeSyuturyoku first
 * sorts the rows into one Kai per storey, scaling coordinates and working out wall strengths on
 * the way. It then refuses or gathers warnings, and writes last, because each list is preceded by
 * its count and laid out field by field. The lines carry no labels, so their number and order are
 * the format. WeeHozon runs the build, shows its messages and saves the bytes.
 */
#include "exchange/wee.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <cmath>
#include <filesystem>

#include "base/cp932.h"
#include "base/file_io.h"
#include "base/hasu.h"
#include "base/messages.h"
#include "base/vb.h"
#include "model/project.h"
#include "calc/kabe_siyo.h"

namespace kenmora {

namespace {

constexpr int kGaisyuMax = 50, kKabeMax = 100, kTantyuMax = 100, kTareMax = 50;

struct Kabe {
    double u[4];
    double kyodo;
    Cell code[3];
    double kijun[3];
};

// What one storey contributes. The Koe counters hold how many elements arrived after their list
// was full; those are not kept, only counted for the warning.
struct Kai {
    std::vector<std::array<double, 4>> gaisyu, tare;
    std::vector<Kabe> kabe;
    std::vector<std::array<double, 2>> tantyu;
    int gaisyuKoe = 0, kabeKoe = 0, tantyuKoe = 0, tareKoe = 0;
};

// A text that is a whole number form (sign, digits, point, exponent): it compares as a number.
bool suuji(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') digits = true;
        else if (t[i] == '.' && !point) point = true;
        else break;
    }
    if (!digits) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        // An exponent sign needs at least one digit after it: "1e5" passes, "1e" does not.
        const std::size_t d = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        if (i == d) return false;
    }
    return i == t.size();
}

// A code that counts as a number: a number, or a text that is one.
bool suti(const Cell& c, double& v) {
    if (c.isEmpty() || c.isNumber() || c.isBoolean()) {
        v = c.num();
        return true;
    }
    if (!c.isString()) return false;
    const std::string t = vb::Trim(c.rawString());
    // The whole text must be numeric before Val sees it, since Val reads a leading number and
    // ignores the rest: "6W" would otherwise count as 6.
    if (!suuji(t)) return false;
    v = vb::Val(t);
    return true;
}

// The strength of one wall layer. Numeric codes up to 1, the -1 of an unset layer included, give 0
// without a lookup.
double kijun(const Cell& code) {
    double v = 0;
    if (suti(code, v) && v <= 1) return 0;
    std::string t = code.text();
    // Code 55 becomes "10W". The string test is needed because suti also sets v for a text such as
    // "55", which is looked up as it stands.
    if (!code.isString() && v >= 51 && v <= 59) t = std::to_string(int(v) - 45) + "W";
    return vb::Val(KijunTairyokuSyutoku(t));
}

bool isOne(const Cell& c) {
    double v = 0;
    return suti(c, v) && v == 1;
}

// Str puts a space before a non-negative number, so 2 gives " 2 ", the same form as the fixed
// lines written further down.
std::string line(double v) { return vb::Str(v) + " "; }

// Control bytes become "?" so that a line break inside a code cannot shift the lines after it.
// Working byte by byte is sound here: no second byte of a CP932 character is below 0x20 or equal
// to 0x7F.
std::string codeLine(const Cell& c) {
    if (!c.isString()) return line(c.num());
    std::string b = cp932::fromUtf8(c.rawString());
    for (char& ch : b)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = '?';
    return b;
}

const char* kKaiMei[] = {"", "１階", "２階", "３階"};

}  // namespace

WeeKekka WeeSyuturyoku(const Project& p) {
    WeeKekka k;
    const int n = zumenGyoSu(p.ZumenData, p.ZumenDataSu);
    if (n == 0) return k;
    const CellTable& z = p.ZumenData;
    const double xmin = p.HeimenMinX[1], ymax = p.HeimenMaxY[1];
    const double module = p.ModuleSunpo;
    // One module is 960 units: with a module of 910, a point 1820 from the edge gives 1920 and is
    // written as 4320.
    auto ux = [&](double x) { return 2400 + hasu::Fix(std::fabs(x - xmin) * 960 / module + 0.5); };
    auto uy = [&](double y) { return 2400 + hasu::Fix(std::fabs(y - ymax) * 960 / module + 0.5); };
    const bool dento = p.KohoNO == koho::Dento;

    std::array<Kai, 4> kai;
    for (int r = 1; r <= n; ++r) {
        const int s = z.toInt(col::ZumenKai, r);
        // Keeps the storey a valid index into kai, whose element 0 stays unused.
        if (s < 1 || s > 3) continue;
        Kai& K = kai[std::size_t(s)];
        const int kind = z.toInt(col::ZumenSyubetu, r);
        const std::array<double, 4> u = {ux(z.num(col::ZumenX1, r)), uy(z.num(col::ZumenY1, r)),
                                         ux(z.num(col::ZumenX2, r)), uy(z.num(col::ZumenY2, r))};
        if (kind == kind::YukaGaisyuLine) {
            if (K.gaisyu.size() < kGaisyuMax) K.gaisyu.push_back(u);
            else ++K.gaisyuKoe;
        } else if (kind == kind::TairyokuKabe) {
            if (K.kabe.size() >= kKabeMax) {
                ++K.kabeKoe;
                continue;
            }
            // A wall whose number is not 20 keeps these values: codes -1 and strengths 0. It is
            // still written and still counts as a wall of its storey.
            Kabe w{{u[0], u[1], u[2], u[3]}, 0, {Cell::integer(-1), Cell::integer(-1), Cell::integer(-1)}, {0, 0, 0}};
            if (z.toInt(col::ZumenNo, r) == 20) {
                for (int i = 0; i < 3; ++i) {
                    w.code[i] = z(col::KabeSotoYoso + i, r);
                    w.kijun[i] = kijun(w.code[i]);
                }
                // Three codes of 1 need their own case, because kijun gives 0 for each and the sum
                // would be 0.
                if (isOne(w.code[0]) && isOne(w.code[1]) && isOne(w.code[2])) {
                    w.kyodo = 1.96;
                } else {
                    w.kyodo = w.kijun[0] + w.kijun[1] + w.kijun[2];
                    // Only the total is capped; the three layer strengths are written uncapped.
                    if (w.kyodo > 9.8) w.kyodo = 9.8;
                }
            }
            K.kabe.push_back(w);
        } else if (dento && kind == kind::Tantyu) {
            // A column is placed by its first point alone.
            if (K.tantyu.size() < kTantyuMax) K.tantyu.push_back({u[0], u[1]});
            else ++K.tantyuKoe;
        } else if (dento && kind == kind::TareKabe) {
            if (K.tare.size() < kTareMax) K.tare.push_back(u);
            else ++K.tareKoe;
        }
    }

    // KaisuNO 0..2 means one to three storeys. Elements collected for a storey above S are neither
    // checked, warned about nor written.
    const int S = std::clamp(int(p.KaisuNO), 0, 2) + 1;
    for (int s = 1; s <= S; ++s)
        if (kai[std::size_t(s)].gaisyu.empty() || kai[std::size_t(s)].kabe.empty()) {
            k.syurui = WeeKekka::Syurui::Kyohi;
            return k;
        }
    for (int s = 1; s <= S; ++s) {
        const Kai& K = kai[std::size_t(s)];
        // With 53 outline lines on a storey, the first 50 are written and the text names 3 as left
        // out.
        auto koe = [&](int su, const char* mei, int max) {
            if (su > 0)
                k.keikoku.push_back(std::string(kKaiMei[s]) + "の" + mei + "が" + std::to_string(max) +
                                    "を超えています。\r\n最初の" + std::to_string(max) + "だけを出力し、" +
                                    std::to_string(su) + "は出力しません。");
        };
        koe(K.gaisyuKoe, "外周ライン", kGaisyuMax);
        koe(K.kabeKoe, "壁", kKabeMax);
        if (dento) {
            koe(K.tantyuKoe, "独立柱", kTantyuMax);
            koe(K.tareKoe, "垂れ壁", kTareMax);
        }
    }

    std::string out;
    auto put = [&](const std::string& l) { out += l + "\r\n"; };
    auto lit = [&](const char* l) { out += std::string(l) + "\r\n"; };
    const char* kohoLit = dento ? " 2 " : " 1 ";
    lit("wee");
    lit(" 2 ");
    for (int i = 0; i < 3; ++i) lit(" 0 ");
    lit(kohoLit);
    put(line(module / 2));
    for (int i = 0; i < 14; ++i) lit("");
    lit(" 2 ");
    put(line(S));
    lit(" 2 ");
    // The header grows with the building: three lines for one storey, five for three.
    for (int i = 0; i < 3 + (S - 1); ++i) lit(" 1 ");
    lit(" 0 ");
    for (int i = 0; i < 3; ++i) lit(" 1 ");
    lit(kohoLit);
    for (int i = 0; i < 28; ++i) lit(" 0 ");

    for (int s = 1; s <= S; ++s) {
        const auto& g = kai[std::size_t(s)].gaisyu;
        put(line(double(g.size())));
        // Coordinates go out by field, not by element: two lines a and b give x1a, x1b, y1a, y1b,
        // x2a, x2b, y2a, y2b.
        for (int f = 0; f < 4; ++f)
            for (const auto& e : g) put(line(e[std::size_t(f)]));
    }
    for (int s = 1; s <= S; ++s) {
        const auto& w = kai[std::size_t(s)].kabe;
        put(line(double(w.size())));
        for (int f = 0; f < 4; ++f)
            for (const Kabe& e : w) put(line(e.u[f]));
        for (const Kabe& e : w) put(line(e.kyodo));
        for (int i = 0; i < 3; ++i)
            for (const Kabe& e : w) put(codeLine(e.code[i]));
        for (int i = 0; i < 3; ++i)
            for (const Kabe& e : w) put(line(e.kijun[i]));
        for (std::size_t i = 0; i < 3 * w.size(); ++i) lit("0");
    }
    if (dento) {
        for (int s = 1; s <= S; ++s) {
            const auto& c = kai[std::size_t(s)].tantyu;
            put(line(double(c.size())));
            for (int f = 0; f < 2; ++f)
                for (const auto& e : c) put(line(e[std::size_t(f)]));
            // Unlike the coordinates above, these fillers are grouped by column, three lines for
            // each.
            for (std::size_t i = 0; i < c.size(); ++i) {
                lit(" 0 ");
                lit("0");
                lit("0");
            }
        }
        for (int s = 1; s <= S; ++s) {
            const auto& h = kai[std::size_t(s)].tare;
            put(line(double(h.size())));
            for (int f = 0; f < 4; ++f)
                for (const auto& e : h) put(line(e[std::size_t(f)]));
            for (std::size_t i = 0; i < h.size(); ++i) {
                lit(" 0 ");
                lit("0");
            }
        }
    } else {
        // Stands for the column and hanging-wall counts of each storey, all zero, so a two-storey
        // building gets four lines, as it would with empty lists.
        for (int i = 0; i < 2 * S; ++i) lit(" 0 ");
    }
    lit(" 0 ");
    lit(" 0 ");
    lit(" 0 ");
    lit(",,,");
    k.syurui = WeeKekka::Syurui::Bytes;
    k.bytes = std::move(out);
    return k;
}

bool WeeHozon(const Project& p, const std::string& path, Messages& msg) {
    const WeeKekka k = WeeSyuturyoku(p);
    if (k.syurui == WeeKekka::Syurui::Nasi) return true;
    if (k.syurui == WeeKekka::Syurui::Kyohi) {
        msg.show({kWeeKyohi, kWeeTitle, MsgIcon::Question, MsgButtons::Ok, MsgAnswer::Ok});
        return true;
    }
    // The warnings come before the save, so they are shown even when the write then fails.
    for (const std::string& w : k.keikoku) msg.warn(w, kWeeTitle);
    return fileio::saveFile(std::filesystem::path(path), k.bytes);
}

}  // namespace kenmora
