#include "exchange/dxf_back.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/cp932.h"
#include "base/file_io.h"
#include "base/hasu.h"
#include "base/messages.h"
#include "base/vb.h"
#include "model/zahyo_gendo.h"
#include "model/project.h"

namespace kenmora {

namespace {

constexpr const char* kDxfKeisikiChigai = "ファイルの形式が違います";
// A drawing that its load origin places with a point beyond the plan's bound, which the board
// stops every entry at: the bound named, as the board names it.
std::string gendoGaiMoji() { return "入力できる座標の範囲（" + zahyoGendoM() + "）を超える点があります"; }
// A number of a DXF file farther than a thousand kilometres from its own origin is damage, not a
// drawing (1e300 would be placed and make every sum of the storey absurd). A drawing far from its
// origin within that is placed by its load origin, and then held to the plan's bound.
constexpr double kDxfSutiGendo = 1e9;
// A drawing with nothing the underlay takes: taken, it would replace the storey's underlay with
// nothing.
constexpr const char* kYomuMonoNasi = "読み込める線・円・文字がありません";

struct Keisiki {};  // the file is no DXF we can read
struct GendoGai {};  // placed, a point lies beyond the plan's bound

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return u;
}

// Characters of a UTF-8 text (a text's length as the user counts it).
std::size_t mojiSu(std::string_view s) {
    return std::size_t(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A value written as no finite number: "nan" or "inf" ("infinity" too) in any case, signed or not,
// or the Windows run-time's "1.#INF", "-1.#IND", "1.#QNAN". Val reads them as 0 or 1.
bool hiSuti(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) ++i;
    const std::string w = upper(line.substr(i, 3));
    if (w == "NAN" || w == "INF") return true;
    while (i < line.size() && ((line[i] >= '0' && line[i] <= '9') || line[i] == '.')) ++i;
    return i < line.size() && line[i] == '#';
}

// The leading number of a value line as vb::Val reads it, truncated toward zero to 0.1. A number
// beyond kDxfSutiGendo or the range of a double, or one written as no finite number, is no
// number this file can give: refused, never read as 0 or kept.
double suti(std::string_view line) {
    if (hiSuti(line)) throw Keisiki{};
    const double v = vb::Val(line);
    if (v == 0) {
        // Val reads an overflow as 0: tell it from a real 0 or an underflow by the magnitude of
        // the written digits.
        std::size_t i = 0;
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i < line.size() && (line[i] == '+' || line[i] == '-')) ++i;
        long intDigits = 0, fracZeros = 0;
        bool first = false, point = false;
        for (; i < line.size(); ++i) {
            const char c = line[i];
            if (c == '.' && !point) {
                point = true;
            } else if (c >= '0' && c <= '9') {
                if (!point) {
                    if (first || c != '0') first = true, ++intDigits;
                } else if (!first) {
                    if (c == '0') ++fracZeros;
                    else first = true;
                }
            } else if (c != ' ' && c != '\t') {
                break;
            }
        }
        if (first) {
            long e = 0;
            if (i + 1 < line.size() && (line[i] == 'e' || line[i] == 'E' || line[i] == 'd' || line[i] == 'D')) {
                std::size_t j = i + 1;
                bool neg = false;
                if (line[j] == '+' || line[j] == '-') neg = line[j++] == '-';
                while (j < line.size() && line[j] >= '0' && line[j] <= '9') e = std::min(e * 10 + (line[j++] - '0'), 100000L);
                if (neg) e = -e;
            }
            const long mag = intDigits > 0 ? intDigits : -fracZeros;
            if (mag + e > 308) throw Keisiki{};
        }
    }
    // Every value taken is a coordinate or a length.
    if (!(std::fabs(v) <= kDxfSutiGendo)) throw Keisiki{};
    return hasu::Fix01(v) + 0.0;  // +0.0: -0.05 is 0, not -0
}

int senSyu(std::string_view name) {
    static const std::pair<std::string_view, int> kSen[] = {
        {"HIDDEN", 1},   {"DASHED2", 1}, {"DASHED3", 1}, {"DOT", 2},      {"DASHED1", 2},
        {"CENTER", 3},   {"CENTER1", 3}, {"CENTER2", 3}, {"DASHDOT", 3},  {"DIVIDE", 4},
        {"PHANTOM1", 4}, {"PHANTOM2", 4},
    };
    for (const auto& [n, v] : kSen)
        if (name == n) return v;
    return 0;
}

// The text of a group-1 line: a formatted text (braces) is what follows its first ";", less its
// closing character.
std::string mojiretu(std::string_view cp932Line) {
    std::string t = cp932::toUtf8(cp932Line);
    if (t.find('{') == std::string::npos || t.find('}') == std::string::npos) return t;
    const std::size_t semi = t.find(';');
    if (semi != std::string::npos) t = t.substr(semi + 1);
    if (!t.empty()) {
        std::size_t last = t.size() - 1;
        while (last > 0 && (static_cast<unsigned char>(t[last]) & 0xC0) == 0x80) --last;
        t.erase(last);
    }
    return t;
}

struct Group {
    const char* code;
    int field;  // -1: the value is discarded
};
constexpr Group kSenGroups[] = {{"  6", 6}, {" 62", -1}, {" 10", 1}, {" 20", 2}, {" 11", 3}, {" 21", 4}};
constexpr Group kEnGroups[] = {{"  6", 6}, {" 62", -1}, {" 10", 1}, {" 20", 2}, {" 40", 3}};
constexpr Group kMojiGroups[] = {{" 62", -1}, {" 10", 1}, {" 20", 2}, {" 40", 3}, {"  1", 6}};

// The line's text without the blanks around it (the frame of a file is found whichever way its
// group codes are padded).
std::string_view bare(std::string_view l) {
    while (!l.empty() && (l.front() == ' ' || l.front() == '\t')) l.remove_prefix(1);
    while (!l.empty() && (l.back() == ' ' || l.back() == '\t')) l.remove_suffix(1);
    return l;
}

// A whole drawing: an ENTITIES section with its end, and the file's end mark after it, followed by
// nothing but blank lines (or the old end-of-file character). An empty file, one cut short or a
// mere text is no drawing, and taking it would replace the storey's underlay with nothing.
bool zentaiAri(std::string_view bytes) {
    enum { Section, Entities, EndSec, Eof, Done } state = Section;
    std::string_view prev;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string_view l = bare(bytes.substr(pos, end - pos));
        pos = end + 1;
        if (state == Done) {
            if (!l.empty() && l != "\x1a") return false;
            continue;
        }
        if (l.empty()) continue;
        switch (state) {
        case Section: if (prev == "0" && l == "SECTION") state = Entities; break;
        case Entities: if (prev == "2") state = l == "ENTITIES" ? EndSec : Section; break;
        case EndSec: if (prev == "0" && l == "ENDSEC") state = Eof; break;
        case Eof: if (prev == "0" && l == "EOF") state = Done; break;
        case Done: break;
        }
        prev = l;
    }
    return state == Done;
}

void yomu(std::string_view bytes, DxfBackKekka& k) {
    if (bytes.substr(0, kDxfBinarySentinel.size()) == kDxfBinarySentinel) throw Keisiki{};
    if (bytes.find('\0') != std::string_view::npos) throw Keisiki{};
    if (!zentaiAri(bytes)) throw Keisiki{};
    CellTable& t = k.table;
    int open = 0;      // kind of the open entity, 0 none
    int pending = -1;  // index of the pending group in the open kind's list
    int n = 0;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // A line ends at CR LF, LF or a lone CR, as a text line is read everywhere else.
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        pos = end + (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n' ? 2 : 1);
        if (line.size() > kDxfMaxLine) throw Keisiki{};

        if (open == 0) {
            const std::string u = upper(line);
            int kind = 0;
            if (u == "LINE") kind = back::Sen;
            else if (u == "CIRCLE") kind = back::En;
            else if (u == "TEXT" || u == "MTEXT") kind = back::Moji;
            if (kind == 0) continue;
            if (++n > kBackDataMax) {
                k.seigenKoe = true;
                n = kBackDataMax;
                break;
            }
            open = kind;
            pending = -1;
            for (int f = 0; f < 10; ++f) t(f, n) = Cell::empty();
            t(back::BackSyubetu, n) = Cell::integer(int16_t(kind));
        }
        const Group* groups = open == back::Sen ? kSenGroups : open == back::En ? kEnGroups : kMojiGroups;
        const int count = open == back::Sen ? 6 : 5;
        for (int g = 0; g < count; ++g) {
            if (line == groups[g].code) {
                pending = g;
                break;
            }
            if (pending != g) continue;
            pending = -1;
            const int f = groups[g].field;
            if (f == 6 && open == back::Moji) t(f, n) = Cell::str(mojiretu(line));
            else if (f == 6) t(f, n) = Cell::integer(int16_t(senSyu(line)));
            else if (f >= 0) t(f, n) = Cell::dbl(suti(line));
            if (g == count - 1) open = 0;  // the closing group of its kind
            break;
        }
    }
    k.count = n;
}

void haiti(DxfBackKekka& k, int DxfGentenIti) {
    CellTable& t = k.table;
    const int n = k.count;
    if (n == 0) return;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool first = true;
    auto take = [&](double x, double y) {
        if (first) {
            xmin = xmax = x;
            ymin = ymax = y;
            first = false;
            return;
        }
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    };
    for (int r = 1; r <= n; ++r) {
        take(t.num(1, r), t.num(2, r));
        if (t.toInt(0, r) == back::Sen) take(t.num(3, r), t.num(4, r));
    }
    double X = 0, Y = 0;
    switch (DxfGentenIti) {
    case 0: X = xmin, Y = ymax; break;
    case 1: X = xmax, Y = ymax; break;
    case 2: X = xmin, Y = ymin; break;
    case 3: X = xmax, Y = ymin; break;
    case 4: X = (xmin + xmax) / 2, Y = (ymin + ymax) / 2; break;
    default: break;
    }
    X = hasu::Fix01(X) + 0.0;
    Y = hasu::Fix01(Y) + 0.0;
    // The points as placed lie within the plan's bound, as every point the board takes.
    auto placed = [](double v, double origin) {
        const double d = v - origin;
        if (!zahyoNai(d)) throw GendoGai{};
        return Cell::dbl(d);
    };
    for (int r = 1; r <= n; ++r) {
        t(1, r) = placed(t.num(1, r), X);
        t(2, r) = placed(t.num(2, r), Y);
        if (t.toInt(0, r) == back::Sen) {
            t(3, r) = placed(t.num(3, r), X);
            t(4, r) = placed(t.num(4, r), Y);
        }
    }
}

void nagaiMojiSakujo(DxfBackKekka& k, double DxfMojiSu) {
    CellTable& t = k.table;
    int kept = 0;
    for (int r = 1; r <= k.count; ++r) {
        const bool nagai = t.toInt(0, r) == back::Moji && t(6, r).isString() &&
                           double(mojiSu(t(6, r).rawString())) >= DxfMojiSu;
        if (nagai) continue;
        ++kept;
        if (kept != r)
            for (int f = 0; f < 10; ++f) t(f, kept) = t(f, r);
    }
    for (int r = kept + 1; r <= k.count; ++r)
        for (int f = 0; f < 10; ++f) t(f, r) = Cell::empty();
    k.count = kept;
}

}  // namespace

void DxfBackYomikomi(std::string_view bytes, int DxfGentenIti, double DxfMojiSu, DxfBackKekka& k) {
    k.ok = false;
    k.reason.clear();
    k.seigenKoe = false;
    k.count = 0;
    if (k.table.fields() != 10 || k.table.rows() != kBackDataMax + 1) k.table = CellTable(10, kBackDataMax + 1);
    k.table.fill(Cell::empty());
    try {
        yomu(bytes, k);
        haiti(k, DxfGentenIti);
        if (k.count > 0) nagaiMojiSakujo(k, DxfMojiSu);
        if (k.count == 0) {
            k.seigenKoe = false;
            k.reason = kYomuMonoNasi;
            return;
        }
        k.ok = true;
    } catch (const Keisiki&) {
        k.seigenKoe = false;
        k.count = 0;
        k.reason = kDxfKeisikiChigai;
    } catch (const GendoGai&) {
        k.seigenKoe = false;
        k.count = 0;
        k.reason = gendoGaiMoji();
    }
}

DxfBackKekka DxfBackYomikomi(std::string_view bytes, int DxfGentenIti, double DxfMojiSu) {
    DxfBackKekka k;
    DxfBackYomikomi(bytes, DxfGentenIti, DxfMojiSu, k);
    if (!k.ok) k.table = CellTable(10, kBackDataMax + 1);
    return k;
}

bool DxfBackTorikomi(Project& p, int s, const std::string& path, int DxfGentenIti, double DxfMojiSu, Messages& msg,
                     std::string& reason) {
    if (s < 1 || s > 3) {
        reason = kDxfKeisikiChigai;
        return false;
    }
    // A DXF drawing of a house plan is a few megabytes; the limit only keeps a stray huge file out.
    const fileio::ReadResult f = fileio::readFile(path, std::size_t(256) << 20);
    if (f.status == fileio::ReadStatus::Missing) {
        reason = "ファイルがありません";
        return false;
    }
    if (!f.ok()) {
        reason = kDxfKeisikiChigai;
        return false;
    }
    DxfBackKekka k = DxfBackYomikomi(f.bytes, DxfGentenIti, DxfMojiSu);
    if (!k.ok) {
        reason = k.reason;
        return false;
    }
    if (k.seigenKoe)
        msg.show({"読込ＤＡＴＡが、許容制限を越えました。\r\n\r\n全ては表示されません。", "読込制限", MsgIcon::Information,
                  MsgButtons::Ok, MsgAnswer::Ok});
    p.BackData[std::size_t(s)] = std::move(k.table);
    p.BackDataSu[std::size_t(s)] = int16_t(k.count);
    return true;
}

void BackDataHyojiKirikae(Project& p) {
    p.display.m_hyoji_Ippan = false;
    p.display.m_hyoji_IppanBack = false;
    p.display.m_hyoji_BackData = true;
    p.display.BackMenuHyoji = true;
}

}  // namespace kenmora
