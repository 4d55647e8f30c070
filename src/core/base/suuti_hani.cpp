#include "base/suuti_hani.h"

#include <cmath>

#include "base/vb.h"

namespace kenmora {

namespace {

const char* const kCrLf = "\r\n";

bool blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string mitaMoji(std::string_view t) {
    constexpr int kMax = 20;
    int n = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if ((static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) continue;  // a continuation byte
        if (++n > kMax) return std::string(t.substr(0, i)) + "…";
    }
    return std::string(t);
}

namespace {

// Whether the text holds a full-width digit, point or sign (U+FF0B, U+FF0D, U+FF0E, U+FF10..19):
// typed with an input method on, "１" looks like "1" in the window's face, so the refusal says
// which digits the box reads.
bool zenkakuSuuji(std::string_view t) {
    for (std::size_t i = 0; i + 2 < t.size(); ++i) {
        if (static_cast<unsigned char>(t[i]) != 0xEF || static_cast<unsigned char>(t[i + 1]) != 0xBC) continue;
        const unsigned char c = static_cast<unsigned char>(t[i + 2]);
        if (c == 0x8B || c == 0x8D || c == 0x8E || (c >= 0x90 && c <= 0x99)) return true;
    }
    return false;
}

}  // namespace

std::optional<double> suutiYomu(std::string_view t) {
    std::size_t a = 0, b = t.size();
    while (a < b && blank(t[a])) ++a;
    while (b > a && blank(t[b - 1])) --b;
    const std::string_view s = t.substr(a, b - a);
    std::size_t i = 0;
    const std::size_t n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    bool digits = false;
    while (i < n && s[i] >= '0' && s[i] <= '9') ++i, digits = true;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && s[i] >= '0' && s[i] <= '9') ++i, digits = true;
    }
    if (!digits) return std::nullopt;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        bool ex = false;
        while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ex = true;
        if (!ex) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    // The value every reader of the box takes, its leading number, except that a value beyond the
    // largest number is no 0 here but beyond every range.
    const double v = vb::Val(s);
    if (v == 0 && suutiKoeru(s)) return s[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    return v;
}

bool suutiKoeru(std::string_view t, std::string_view exponents) {
    constexpr std::string_view kNonZero = "123456789";
    const std::size_t e = t.find_first_of(exponents);
    const std::string_view mantissa = t.substr(0, e);
    if (e != std::string_view::npos)
        return mantissa.find_first_of(kNonZero) != std::string_view::npos && t.find('-', e) == std::string_view::npos;
    return mantissa.substr(0, mantissa.find('.')).find_first_of(kNonZero) != std::string_view::npos;
}

SuutiHantei suutiHantei(const SuutiHani& h, double v) {
    using K = SuutiHantei::Kekka;
    if (std::isnan(v)) return {K::Kyohi, v};
    if (h.zeroMo && v == 0) return {K::Ukeru, v};
    // A side hoseiTuki opened keeps its range in hoseiMin, hoseiMax (closed there).
    const bool sitaAki = h.min <= -kSuutiMugen, ueAki = h.max >= kSuutiMugen;
    const double lo = sitaAki ? h.hoseiMin : h.min, hi = ueAki ? h.hoseiMax : h.max;
    const bool loHiraki = !sitaAki && h.minHiraki, hiHiraki = !ueAki && h.maxHiraki;
    if (loHiraki ? v <= lo : v < lo) return h.hoseiSita ? SuutiHantei{K::Hosei, *h.hoseiSita} : SuutiHantei{K::Kyohi, v};
    if (hiHiraki ? v >= hi : v > hi) return h.hoseiUe ? SuutiHantei{K::Hosei, *h.hoseiUe} : SuutiHantei{K::Kyohi, v};
    if (h.seisu && v != std::floor(v)) return {K::Kyohi, v};
    return {K::Ukeru, v};
}

bool suutiKyohiAri(const SuutiHani& h) { return h.min > -kSuutiMugen || h.max < kSuutiMugen; }

std::string suutiHaniMoji(const SuutiHani& h) {
    const std::string u = h.tani.empty() ? "" : " " + h.tani;
    const bool sita = h.min > -kSuutiMugen, ue = h.max < kSuutiMugen;
    std::string s = h.zeroMo ? "0" + u + "、または " : "";
    if (sita) s += vb::CStr(h.min) + u + (h.minHiraki ? " より大きく" : " 以上");
    if (sita && ue) s += " ";
    if (ue) s += vb::CStr(h.max) + u + (h.maxHiraki ? " 未満" : " 以下");
    return s;
}

std::string suutiUkeruHaniMoji(const SuutiHani& h) {
    SuutiHani k = h;
    if (k.min <= -kSuutiMugen) k.min = h.hoseiMin, k.minHiraki = false;
    if (k.max >= kSuutiMugen) k.max = h.hoseiMax, k.maxHiraki = false;
    return suutiHaniMoji(k);
}

std::optional<MessageRequest> suutiHaniChk(const SuutiHani& h, std::string_view text) {
    // What the box takes: its range, and beyond a side the window corrects, the correction (a
    // value refused there is only one beyond every number, and the range alone would read as if
    // the box refused what it corrects).
    const std::string hani = suutiUkeruHaniMoji(h);
    const bool hoseiAri = !h.hosei.empty() && (h.min <= -kSuutiMugen || h.max >= kSuutiMugen);
    const std::string naraba = (hani.empty() ? "" : hani + "の") +
                               (h.seisu ? "整数を入力してください。" : "数値を入力してください。") +
                               (hoseiAri ? std::string(kCrLf) + "（" + h.hosei + "）" : "");
    auto refusal = [&](std::string body) {
        return MessageRequest{std::move(body), "入力不適", MsgIcon::Warning, MsgButtons::Ok, MsgAnswer::Ok};
    };
    if (vb::Trim(text).empty()) {
        if (h.kuuhakuKa) return std::nullopt;
        return refusal("「" + h.mei + "」が、入力されていません。" + kCrLf + kCrLf + naraba);
    }
    const std::optional<double> v = suutiYomu(text);
    const std::string mita = "「" + h.mei + "」に入力された「" + mitaMoji(text) + "」は、";
    if (!v) {
        const std::string hankaku = zenkakuSuuji(text) ? std::string(kCrLf) + "数値は半角数字で入力してください。" : "";
        return refusal(mita + "数値ではありません。" + hankaku + kCrLf + kCrLf + naraba);
    }
    const double x = *v;
    const bool ue = h.minHiraki ? x > h.min : x >= h.min;
    const bool sita = h.maxHiraki ? x < h.max : x <= h.max;
    if (ue && sita && !(h.seisu && x != std::floor(x))) return std::nullopt;
    if (h.zeroMo && x == 0) return std::nullopt;
    return refusal(mita + "入力できる範囲にありません。" + kCrLf + kCrLf + naraba);
}

}  // namespace kenmora
