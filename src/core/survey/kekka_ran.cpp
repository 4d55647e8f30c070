#include "survey/kekka_ran.h"

#include <cctype>

#include "calc/henshin.h"

namespace kenmora {

namespace {

const KekkaRanSaidai kHituyo[] = {
    // Simplified methods, per storey: floor area, coefficient, snow addition, shape surcharge, Qr.
    {1, 1, "9999.99"}, {7, 7, "9999.99"}, {13, 13, "9999.99"},
    {2, 4, "99.99"},   {8, 10, "99.99"},  {14, 16, "99.99"},
    {5, 5, "9999.99"}, {11, 11, "9999.99"}, {17, 17, "9999.99"},
    // Z, soft ground, Rf1, Rf2, K1..K6, non-wooden.
    {18, 19, "9.99"}, {20, 27, "9.999"}, {28, 28, "9.99"},
    // Building-code method, per storey: floor area, W, αi, Ai, Ci, Qr.
    {31, 31, "9999.99"}, {38, 38, "9999.99"}, {45, 45, "9999.99"},
    {32, 32, kSekoureiWSaidai}, {39, 39, kSekoureiWSaidai}, {46, 46, kSekoureiWSaidai},
    {33, 35, "9.999"}, {40, 42, "9.999"}, {47, 49, "9.999"},
    {36, 36, kSekoureiQrSaidai}, {43, 43, kSekoureiQrSaidai}, {50, 50, kSekoureiQrSaidai},
    // Z, Rt, soft ground, the shape surcharges of storeys 1..3.
    {51, 51, "9.9"}, {52, 56, "9.99"},
};

const char* const kKai[3] = {"１階", "２階", "３階"};

// A number as the tables write it: an optional minus, digits, and a point with digits.
bool jussinSuuti(std::string_view t) {
    std::size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
    const std::size_t seisu = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    if (i == seisu) return false;
    if (i == t.size()) return true;
    if (t[i] != '.') return false;
    const std::size_t syosu = ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    return i == t.size() && i > syosu;
}

// A text a number is read from (after spaces and a sign, a digit or a point), or one the window
// would show as a number.
bool suutiMoji(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    if (i < t.size() && ((t[i] >= '0' && t[i] <= '9') || t[i] == '-' || t[i] == '+' || t[i] == '.')) return true;
    // A full-width digit, sign or point (the window would show it as a number), and the words a
    // conversion reads as infinite or no number.
    const std::string_view rest = t.substr(i);
    if (rest.size() >= 3 && static_cast<unsigned char>(rest[0]) == 0xEF &&
        ((static_cast<unsigned char>(rest[1]) == 0xBC &&
          ((static_cast<unsigned char>(rest[2]) >= 0x90 && static_cast<unsigned char>(rest[2]) <= 0x99) ||
           static_cast<unsigned char>(rest[2]) == 0x8B || static_cast<unsigned char>(rest[2]) == 0x8D ||
           static_cast<unsigned char>(rest[2]) == 0x8E))))
        return true;
    std::string w;
    for (std::size_t k = 0; k < rest.size() && k < 3; ++k) w += char(std::tolower(static_cast<unsigned char>(rest[k])));
    return w == "inf" || w == "nan";
}

// The width of a text in half-width characters: a full-width one counts two (half-width kana one).
std::size_t haba(std::string_view t) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < t.size();) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        unsigned cp = 0;
        if (len == 3 && i + 2 < t.size())
            cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(t[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(t[i + 2]) & 0x3Fu);
        n += len == 1 || (cp >= 0xFF61 && cp <= 0xFF9F) ? 1 : 2;
        i += len;
    }
    return n;
}

// The judgement texts of both report forms, as the score step words them: the widest is the
// judgement column's.
const std::string& hanteiSaidai() {
    static const std::string t = [] {
        std::string w = "診断対象外";
        for (int form : {1, 3})
            for (double v : {0.0, 0.7, 1.0, 1.5})
                if (const std::string h = hyotenHantei(v, form).text; haba(h) > haba(w)) w = h;
        return w;
    }();
    return t;
}

}  // namespace

std::span<const KekkaRanSaidai> hituyoTairyokuRan() { return kHituyo; }

const char* hituyoTairyokuRanSaidai(int i) {
    for (const KekkaRanSaidai& r : kHituyo)
        if (i >= r.from && i <= r.to) return r.text;
    return nullptr;
}

const char* hyotenRanSaidai(int i) {
    if (i < 0 || i > 101) return nullptr;
    const int m = (i % 51) % 17;  // 0..8 the X half of the row, 9..16 the Y half
    const int k = m <= 8 ? m : m - 8;
    switch (k) {
        case 2: case 3: case 6: return "9999.99";  // the two strengths, the held strength
        case 4: case 5: return "9.999";            // the two factors
        case 7: return "99.99";                    // the score
        default: return nullptr;                   // captions and the judgement
    }
}

bool kekkaRanYomeru(bool hyoten, int i, std::string_view text) {
    if (text.empty()) return true;
    const char* saidai = hyoten ? hyotenRanSaidai(i) : hituyoTairyokuRanSaidai(i);
    const int m = (i % 51) % 17;
    const bool hantei = hyoten && i >= 0 && i <= 101 && (m == 8 || m == 16);
    if (!saidai && !hantei) return false;
    // A number only in the tables' form ("1e300" is none the calculation writes).
    if (saidai && suutiMoji(text) && !jussinSuuti(text)) return false;
    // As far as the window shows it whole: the binder draws a caption too wide for its cell down
    // to half size (the calculation writes wider numbers than a house's for inputs at the ends
    // of their boxes: a file it saved reads back as saved).
    return haba(text) <= 2 * haba(saidai ? std::string_view(saidai) : std::string_view(hanteiSaidai()));
}

const char* hyotenRanMidasi(int midasi, bool dento) {
    switch (midasi) {
        case 19: return dento ? "柱耐力 kN" : "他耐力 kN";
        case 106: return dento ? "Ｑc" : "Ｑe";
        case 166: return dento ? "Ｑc" : "Ｑwo";
        default: return "Ｑw";
    }
}

std::string kekkaRanMei(bool hyoten, int i, bool dento) {
    if (hyoten) {
        const bool seimitu = i >= 51;
        const int j = seimitu ? i - 51 : i, m = j % 17;
        const int k = m <= 8 ? m : m - 8;
        static const char* const ippan[9] = {"", "", "", "", "eKfl", "dK", "edQu", "上部構造評点", "判定"};
        static const char* const seimituMidasi[9] = {"", "", "", "", "Fs", "Fe", "Qd", "上部構造評点", "判定"};
        const char* midasi = k == 2   ? hyotenRanMidasi(seimitu ? 166 : 167, dento)
                             : k == 3 ? hyotenRanMidasi(seimitu ? 19 : 106, dento)
                                      : (seimitu ? seimituMidasi : ippan)[k];
        return std::string(seimitu ? "上部構造評点（精密診断法１）" : "上部構造評点") + " " + kKai[(j / 17) % 3] + " " +
               (m <= 8 ? "Ｘ" : "Ｙ") + " " + midasi;
    }
    if (i >= 1 && i <= 17) {
        static const char* const midasi[6] = {"", "床面積", "必要耐力係数", "積雪加算", "割増係数", "必要耐力"};
        return std::string("必要耐力 ") + kKai[i / 6] + " " + midasi[i % 6];
    }
    if (i >= 18 && i <= 28) {
        static const char* const midasi[11] = {"地域係数Ｚ", "軟弱地盤", "Ｒf1",   "Ｒf2",   "QＫfl1", "QＫfl2",
                                               "QＫfl3",     "QＫfl4",   "QＫfl5", "QＫfl6", "非木造"};
        return std::string("必要耐力 ") + midasi[i - 18];
    }
    const std::string kijun = "必要耐力（建築基準法施行令に準ずる）";
    if (i >= 31 && i <= 50) {
        static const char* const midasi[7] = {"", "床面積", "Ｗ", "αi", "Ａi", "Ｃi", "Ｑr"};
        return kijun + " " + kKai[(i - 30) / 7] + " " + midasi[(i - 30) % 7];
    }
    if (i >= 54 && i <= 56) return kijun + " 形状割増 " + kKai[i - 54];
    if (i == 51) return kijun + " 地域係数Ｚ";
    if (i == 52) return kijun + " Ｒt";
    return kijun + " 軟弱地盤";
}

}  // namespace kenmora
