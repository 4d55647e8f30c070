#include "files/kyohi_riyu.h"

#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

#include "base/vb.h"
#include "files/data_file.h"
#include "model/zahyo_gendo.h"

namespace kenmora {

namespace {

bool beginsWith(std::string_view t, std::string_view head) { return t.substr(0, head.size()) == head; }
bool endsWith(std::string_view t, std::string_view tail) {
    return t.size() >= tail.size() && t.substr(t.size() - tail.size()) == tail;
}

// The number that follows head in t ("entity row 12 ..." gives "12").
std::string numberAfter(std::string_view t, std::string_view head) {
    std::size_t i = t.find(head);
    if (i == std::string_view::npos) return {};
    i += head.size();
    std::size_t j = i;
    while (j < t.size() && t[j] >= '0' && t[j] <= '9') ++j;
    return std::string(t.substr(i, j - i));
}

constexpr std::string_view kGendoGai = " lies beyond the plan's bound: ";

// The element a reason of gendoGaiRiyu names, in the window's words.
std::string gendoGaiMei(std::string_view where) {
    static const std::pair<std::string_view, const char*> kMei[] = {
        {"entity row ", "図面データ"},
        {"axis line row ", "通り芯データ"},
        {"oblique axis line row ", "斜め通り芯データ"},
        {"display-range frame row ", "表示座標範囲線"},
    };
    for (const auto& [head, mei] : kMei)
        if (beginsWith(where, head)) return std::string(mei) + " " + numberAfter(where, head) + " 行目";
    return std::string(where);
}

}  // namespace

std::string gendoGaiRiyu(const std::string& where, double x) {
    return where + std::string(kGendoGai) + (std::isfinite(x) ? vb::CStr(x) : x > 0 ? "inf" : x < 0 ? "-inf" : "nan");
}

bool gendoGaiRiyuKa(const std::string& riyu) { return riyu.find(kGendoGai) != std::string::npos; }

std::string kyohiRiyuMoji(const std::string& riyu) {
    const std::string_view t = riyu;
    // Already in the window's words.
    if (!t.empty() && static_cast<unsigned char>(t[0]) >= 0x80) return riyu;
    if (const std::size_t i = t.find(kGendoGai); i != std::string_view::npos) {
        const std::string_view x = t.substr(i + kGendoGai.size());
        const std::string atai = x == "inf" || x == "-inf" || x == "nan" ? std::string("数値にならない大きさ")
                                                                         : std::string(x) + " mm";
        return gendoGaiMei(t.substr(0, i)) + "の座標：" + atai;
    }
    if (beginsWith(t, "entity row ") && endsWith(t, "holds a point that is no number"))
        return "図面データ " + numberAfter(t, "entity row ") + " 行目：座標が数値ではありません";
    if (beginsWith(t, "row ") && endsWith(t, "has no storey")) return "図面データ " + numberAfter(t, "row ") + " 行目：階がありません";
    if (beginsWith(t, "wall in row ")) return "図面データ " + numberAfter(t, "wall in row ") + " 行目：耐力壁の壁仕様がありません";
    if (endsWith(t, "is not a finite number")) return "値 " + riyu.substr(0, riyu.find(' ')) + "：数値ではありません（無限大・非数）";
    if (t.find("Null") != std::string_view::npos) return "値のない項目（Null）があります";
    if (t == "no version text") return "バージョンの記載がありません";
    if (t.find("out of range") != std::string_view::npos || t.find("is no ") != std::string_view::npos ||
        t.find("below 0") != std::string_view::npos || t.find("not a check-box value") != std::string_view::npos)
        return "値 " + riyu + "：入力できる範囲にありません";
    if (t.find("cut off") != std::string_view::npos || beginsWith(t, "unknown type tag") ||
        beginsWith(t, "position past") || t == "file too large" || t.find("without a") != std::string_view::npos)
        return "ファイルの内容が、読めません（" + riyu + "）";
    if (t == "not a data file") return "データファイルではありません";
    return riyu;
}

std::string keisikiChigaiMessage(const std::string& riyu) {
    if (riyu.empty()) return kKeisikiChigai;
    if (gendoGaiRiyuKa(riyu))
        return std::string(kZahyoGendoGai) + "\r\n\r\n座標の範囲：" + zahyoGendoMoji() + "\r\n" + kyohiRiyuMoji(riyu);
    return std::string(kKeisikiChigai) + "\r\n\r\n" + kyohiRiyuMoji(riyu);
}

}  // namespace kenmora
