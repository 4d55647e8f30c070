/*
 * Gives the axis lines their names, keeps the direction classes of bearing walls and their
 * dampers, and shifts the plan or the underlay. The functions hold no state: they work on the rows
 * in use of the Project passed in, and the walks over plan rows take their end from zumenGyoSu.
 * torisinMei settles the display switches first and falls back on JikumeiHenkan for alphabet
 * styles. ZumenDataIdo tests no bound itself, so a caller that needs one asks idoGendoGai
 * beforehand with the same shift and storey choice.
 */
#include "model/plan_services.h"

#include <cmath>

#include "base/hasu.h"
#include "base/vb.h"

namespace kenmora {
namespace {

// The length of each alphabet is tied to its limit in JikumeiHenkan: 48 signs here, limit 49. A
// sign added to one without the other is never reached.
constexpr const char* kIroha =
    "いろはにほへとちりぬるをわかよたれそつねならむうゐのおくやまけふこえてあさきゆめみしゑひもせすん";
constexpr const char* kIrohaKana =
    "イロハニホヘトチリヌルヲワカヨタレソツネナラムウヰノオクヤマケフコエテアサキユメミシヱヒモセスン";
constexpr const char* kMaruSuji = "①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮⑯⑰⑱⑲⑳";
constexpr const char* kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char* kLower = "abcdefghijklmnopqrstuvwxyz";

// The cell holds a double afterwards, whatever numeric type it had before.
void addTo(Cell& c, double d) { c = Cell::dbl(c.num() + d); }

}  // namespace

void JikumeiHenkan(const Project& p, int jikumeiHoko, int jikumeiNo, std::string& sagyoMoji) {
    if (jikumeiHoko != 1 && jikumeiHoko != 2) return;
    const int style = jikumeiHoko == 1 ? p.XJikumeiSyubetu : p.YJikumeiSyubetu;
    const char* alphabet = nullptr;
    int limit = 0;
    // limit is one past the last sign: with style 5, number 26 gives "Z" and 27 gives the text
    // "27".
    switch (style) {
        case 1: alphabet = kIroha; limit = 49; break;
        case 2: alphabet = kIrohaKana; limit = 49; break;
        case 4: alphabet = kMaruSuji; limit = 21; break;
        case 5: alphabet = kUpper; limit = 27; break;
        case 6: alphabet = kLower; limit = 27; break;
        default: return;
    }
    // A number below 1 has no sign of its own; it is named by its decimal text like one past
    // the end of the alphabet.
    if (jikumeiNo >= 1 && jikumeiNo < limit)
        sagyoMoji = vb::Mid(alphabet, std::size_t(jikumeiNo), 1);
    else
        sagyoMoji = std::to_string(jikumeiNo);
}

std::string torisinMei(const Project& p, int jikumeiHoko, int jikumeiNo, const Cell& niniMei,
                       std::string previous) {
    // A cell equal to 0 counts as having no name, so no "0" is shown as one.
    if (p.display.m_hyoji_torisin_nini) return niniMei.equals(0) ? std::string() : niniMei.text();
    const int style = jikumeiHoko == 1 ? p.XJikumeiSyubetu : p.YJikumeiSyubetu;
    if (p.display.m_hyoji_torisindeforut || style == 0)
        return (jikumeiHoko == 1 ? "X" : "Y") + std::to_string(jikumeiNo);
    if (style == 3) return std::to_string(jikumeiNo);
    // previous is a copy, so the caller's own string stays as it was; a style without an alphabet,
    // such as 7, hands it back unchanged.
    JikumeiHenkan(p, jikumeiHoko, jikumeiNo, previous);
    return previous;
}

void KabeHokoSettei(Project& p) {
    CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    for (int r = 1; r <= n; ++r) {
        if (!z(col::ZumenSyubetu, r).equals(kind::TairyokuKabe)) continue;
        const double x1 = z.num(col::ZumenX1, r), y1 = z.num(col::ZumenY1, r);
        const double x2 = z.num(col::ZumenX2, r), y2 = z.num(col::ZumenY2, r);
        int16_t hoko;
        // The comparisons are exact, and the horizontal test comes first, so a wall of zero length
        // gets 1. A wall with dx = -910 and dy = 455 gets 3, as only the magnitudes count.
        if (y2 == y1) hoko = 1;
        else if (x2 == x1) hoko = 2;
        else if (std::fabs(x2 - x1) >= std::fabs(y2 - y1)) hoko = 3;
        else hoko = 4;
        z(col::KabeHoko, r) = Cell::integer(hoko);
    }
}

void ZumenDataIdo(Project& p, const DisplayState& display) {
    const double dx = p.IdoDeltaX, dy = p.IdoDeltaY;
    if (display.m_hyoji_BackData) {
        for (int s = 1; s <= 3; ++s) {
            if (!p.IdoZenKai && s != display.HyojiKai) continue;
            CellTable& t = p.BackData[std::size_t(s)];
            // The stored count is capped at the table's last row, so a count that is too large
            // cannot run past the end.
            const int n = std::min<int>(p.BackDataSu[std::size_t(s)], t.rows() - 1);
            for (int r = 1; r <= n; ++r) {
                const Cell& k = t(0, r);
                // Kind 1 has two ends, in fields 1, 2 and 3, 4; kinds 2 and 3 have one point, in
                // fields 1, 2. Rows of other kinds stay put.
                if (k.equals(1)) {
                    addTo(t(1, r), dx);
                    addTo(t(3, r), dx);
                    addTo(t(2, r), dy);
                    addTo(t(4, r), dy);
                } else if (k.equals(2) || k.equals(3)) {
                    addTo(t(1, r), dx);
                    addTo(t(2, r), dy);
                }
            }
        }
        return;
    }
    CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    for (int r = 1; r <= n; ++r) {
        if (!p.IdoZenKai && !z(col::ZumenKai, r).equals(display.HyojiKai)) continue;
        addTo(z(col::ZumenX1, r), dx);
        addTo(z(col::ZumenX2, r), dx);
        addTo(z(col::ZumenY1, r), dy);
        addTo(z(col::ZumenY2, r), dy);
        // The kind test is essential: on a bearing wall columns 26 to 29 hold specification codes,
        // which a shift would corrupt.
        if (z(col::ZumenSyubetu, r).equals(kind::SeisinKabe)) {
            addTo(z(col::SeisinKabeX1, r), dx);
            addTo(z(col::SeisinKabeX1 + 2, r), dx);
            addTo(z(col::SeisinKabeX1 + 1, r), dy);
            addTo(z(col::SeisinKabeX1 + 3, r), dy);
        }
    }
}

void SeisinKabeTuizui(Project& p, int kabeGyo) {
    CellTable& z = p.ZumenData;
    const CellTable& zc = z;
    if (zc.toInt(col::ZumenSyubetu, kabeGyo) != kind::TairyokuKabe) return;
    const double no = zc.num(col::KabeBango, kabeGyo);
    const double x1 = zc.num(col::ZumenX1, kabeGyo), y1 = zc.num(col::ZumenY1, kabeGyo);
    const double x2 = zc.num(col::ZumenX2, kabeGyo), y2 = zc.num(col::ZumenY2, kabeGyo);
    // Must stay the same rule as in KabeHokoSettei, or a damper and its wall would differ in
    // class.
    const int hoko = y1 == y2 ? 1 : x1 == x2 ? 2 : std::fabs(x2 - x1) >= std::fabs(y2 - y1) ? 3 : 4;
    // The walk goes on after a match, since several dampers may carry the same wall number.
    for (int r = 1; r <= zumenGyoSu(p); ++r) {
        if (zc.toInt(col::ZumenSyubetu, r) != kind::SeisinKabe || zc.num(col::SeisinKabeBango, r) != no) continue;
        // The coordinate shared by both ends is taken as it is, without Fix01: a wall from (0,
        // 500) to (1820, 500) gives x = Fix01(910) and y = 500.
        z(col::ZumenX1, r) = Cell::dbl(hoko == 2 ? x1 : hasu::Fix01((x1 + x2) / 2));
        z(col::ZumenY1, r) = Cell::dbl(hoko == 1 ? y1 : hasu::Fix01((y1 + y2) / 2));
        z(col::KabeHoko, r) = Cell::integer(int16_t(hoko));
        z(col::SeisinKabeX1, r) = Cell::dbl(x1);
        z(col::SeisinKabeX1 + 1, r) = Cell::dbl(y1);
        z(col::SeisinKabeX1 + 2, r) = Cell::dbl(x2);
        z(col::SeisinKabeX1 + 3, r) = Cell::dbl(y2);
    }
}

// Changes nothing in the project. Its choice of storeys, rows and points has to match
// ZumenDataIdo, or a move could pass the test and still place a point outside.
std::optional<GendoGaiTen> idoGendoGai(const Project& p, const DisplayState& display, bool zenKai, double dx, double dy) {
    if (display.m_hyoji_BackData) {
        for (int s = 1; s <= 3; ++s) {
            if (!zenKai && s != display.HyojiKai) continue;
            const CellTable& t = p.BackData[std::size_t(s)];
            const int n = std::min<int>(p.BackDataSu[std::size_t(s)], t.rows() - 1);
            for (int r = 1; r <= n; ++r) {
                const Cell& k = t(0, r);
                const bool sen = k.equals(1);
                if (!sen && !k.equals(2) && !k.equals(3)) continue;
                // c is the x field of a point and c + 1 its y field; the second pass is for lines
                // only.
                for (int c : {1, 3}) {
                    if (c == 3 && !sen) break;
                    const double x = t.num(c, r) + dx, y = t.num(c + 1, r) + dy;
                    if (!tenNai(x, y)) return GendoGaiTen{x, y};
                }
            }
        }
        return std::nullopt;
    }
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    for (int r = 1; r <= n; ++r) {
        if (!zenKai && !z(col::ZumenKai, r).equals(display.HyojiKai)) continue;
        // Rows are tested one at a time because the storey filter can leave gaps between them.
        if (const auto t = gyoGendoGai(z, r, r, dx, dy)) return t;
    }
    return std::nullopt;
}

}  // namespace kenmora
