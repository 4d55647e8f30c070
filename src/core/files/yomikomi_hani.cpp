// Every value of a data file comes into the read through here: the table of bounds that a value of
// the file must keep (else the file is refused), the boxes' ranges by which the survey's and the
// wall specification table's values are read (corrected, emptied or refused), and the one notice
// that names every value read otherwise than the file holds it.
//
// A new bound goes in one of three places. A value no file of the program holds and no rule can
// place (a coordinate beyond the plan's reach …), which refuses the file: a row of kFileHani. A
// value a box of the pages takes otherwise (a window's correction, the box left empty, else the
// nearest value the box takes): read by the box's declaration (survey/nyuryoku_hani.h) through
// hantei, copyHani or copyKara in the step that reads it, which tells it in the notice. A column of
// the entity or axis tables that no list or box of the windows gives: a rule of files/zumen_atai.cpp,
// which the entity step applies and tells.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "base/hasu.h"
#include "base/messages.h"
#include "files/kyohi_riyu.h"
#include "files/yomikomi_yomitori.h"
#include "survey/kabe_siyo_hyo.h"
#include "survey/nyuryoku_hani.h"

namespace kenmora::yomikomi {
namespace {

// A run of a field's columns whose values no drawing of the program puts beyond [lo, hi] (a NaN
// lies beyond every bound): a file that holds one there is refused, named by what (the element as
// the refusal names it, files/kyohi_riyu.h: a point beyond the plan's bound).
struct HaniGyo {
    Field f;
    int aFrom, aTo;  // the field's columns (a) the row bounds
    double lo, hi;
    const char* what;
};
constexpr HaniGyo kFileHani[] = {
    // The ends of an axis line and of an oblique axis line, and the display frame's coordinates.
    {Field::TorisinData, 1, 4, -kZahyoGendo, kZahyoGendo, "axis line"},
    {Field::NanameTorisinData, 1, 4, -kZahyoGendo, kZahyoGendo, "oblique axis line"},
    {Field::HyojiHaniWaku, 1, 4, -kZahyoGendo, kZahyoGendo, "display-range frame"},
};

// A bounded value's number: a text's that is wholly a number, written out beyond every double
// beyond every bound (its leading number, 0, would lie within them).
double haniSuuti(const Cell& v) {
    const double x = v.num();
    if (x != 0 || !v.isString()) return x;
    const std::optional<double> y = suutiYomu(v.rawString());
    return y ? *y : x;
}

void hanniNai(const Cell& v, Field f, int a, int b) {
    for (const HaniGyo& g : kFileHani) {
        if (g.f != f || a < g.aFrom || a > g.aTo) continue;
        const double x = haniSuuti(v);
        if (!(x >= g.lo && x <= g.hi)) throw WrongFormat(gendoGaiRiyu(std::string(g.what) + " row " + std::to_string(b), x));
    }
}

// The same for the entity table: the columns of a row whose values no drawing puts beyond
// [lo, hi], in every row or in the rows of one kind.
constexpr int kSubete = -1;
struct ZumenHaniGyo {
    int col;
    int syubetu;  // the kind of the rows the bound holds for, or kSubete
    double lo, hi;
};
constexpr ZumenHaniGyo kZumenHani[] = {
    // The end points.
    {col::ZumenX1, kSubete, -kZahyoGendo, kZahyoGendo},
    {col::ZumenY1, kSubete, -kZahyoGendo, kZahyoGendo},
    {col::ZumenX2, kSubete, -kZahyoGendo, kZahyoGendo},
    {col::ZumenY2, kSubete, -kZahyoGendo, kZahyoGendo},
    // A wall-mounted damper's wall ends.
    {col::SeisinKabeX1, kind::SeisinKabe, -kZahyoGendo, kZahyoGendo},
    {col::SeisinKabeX1 + 1, kind::SeisinKabe, -kZahyoGendo, kZahyoGendo},
    {col::SeisinKabeX1 + 2, kind::SeisinKabe, -kZahyoGendo, kZahyoGendo},
    {col::SeisinKabeX1 + 3, kind::SeisinKabe, -kZahyoGendo, kZahyoGendo},
};

void finiteOnly(const Cell& v, int rec, int slot) {
    if (notFinite(v)) throw WrongFormat(notFiniteReason(rec, slot));
}

}  // namespace

void zumenHanniNai(const CellTable& z) {
    for (int r = 1; r <= kZumenMax; ++r) {
        const Cell* row = z.gyo(r);
        const int k = row[col::ZumenSyubetu].toInt();
        for (const ZumenHaniGyo& g : kZumenHani) {
            if (g.syubetu != kSubete && g.syubetu != k) continue;
            const Cell& c = row[g.col];
            // A point is a number: a text that is none places it nowhere.
            if (c.isString() && !vb::Trim(c.rawString()).empty() && !suutiYomu(c.rawString()))
                throw WrongFormat("entity row " + std::to_string(r) + " holds a point that is no number");
            const double x = haniSuuti(c);
            if (!(x >= g.lo && x <= g.hi)) throw WrongFormat(gendoGaiRiyu("entity row " + std::to_string(r), x));
        }
    }
}

// ---- the slots ----

Cell Yomitori::at(Field f, int a, int b) const {
    const Held h = heldAt(f, a, b);
    if (h.place < 0) return value(h.rec, h.slot);  // refused there
    Cell v = r_.valueAt(h.place);
    finiteOnly(v, h.rec, h.slot);
    hanniNai(v, f, a, b);
    if (const char* mei = kirikaeMei(f, a)) return kirikae(v, mei);
    return v;
}

const char* Yomitori::kirikaeMei(Field f, int a) {
    switch (f) {
        case Field::Fukinuke4mChk: return "4m　吹抜";
        case Field::HoseiYukaMensekiChk: return "各面積の直接入力";
        case Field::TanKabeSanteiChk: return "壁長900mm未満の壁を耐力壁として算定";
        case Field::RenKabeSanteiChk: return "連続した壁長900mm未満の壁の算定";
        case Field::Hitai1Chk: return "必耐1の選択";
        case Field::KabeItiKaisuChk: return "壁位置の階数";
        case Field::KiriageChk: return "切上";
        case Field::RekkaJogen09Chk: return "０．９を採用する";
        case Field::RekkaTeigenHoho: return "劣化低減係数の採用方法";
        case Field::Jusoku31Hoho: return "充足率で精算法を使用する場合の必要耐力";
        case Field::BairituHenkanHoho: return "壁倍率変換方法";
        case Field::L1HasiraSitei: return "Ｌ１＝１階中柱－２階出隅柱";
        case Field::Menu_torisin_nini: return "任意軸名";
        case Field::SetugoSiyoHyojiChu: return "接合部仕様表示";
        case Field::YuKaikoKabeChk: return "有開口壁長による算定";
        case Field::Utiwake4bunkatuChk: return "内訳充足率用1/4床面積で算定する";
        case Field::UtiwakeMensekiChk: return "内訳床面積で算定する";
        case Field::KoryoNasiKeisanChk: return "考慮無床面積が有る場合の計算方法";
        case Field::KaisyuKabeHyojiChu: return "耐震改修壁表示";
        case Field::Option18: return a == 0 ? "築１０年未満" : a == 1 ? "築１０年以上" : nullptr;
        case Field::Option19: return a == 8 ? "必耐1" : a == 9 ? "必耐2" : nullptr;
        case Field::Option12: {
            static const std::array<std::string, 16> mei = [] {
                std::array<std::string, 16> m;
                for (int i = 0; i < 16; ++i)
                    m[std::size_t(i)] = std::string(i <= 4 ? "地盤" : i <= 8 ? "地形" : "基礎") + "の選択（Option12(" +
                                        std::to_string(i) + ")）";
                return m;
            }();
            return a >= 0 && a < 16 ? mei[std::size_t(a)].c_str() : nullptr;
        }
        case Field::Option14: {
            static const std::array<std::string, 12> mei = [] {
                std::array<std::string, 12> m;
                for (int i = 0; i < 12; ++i) m[std::size_t(i)] = "精密診断 基礎の選択（Option14(" + std::to_string(i) + ")）";
                return m;
            }();
            return a >= 0 && a < 12 ? mei[std::size_t(a)].c_str() : nullptr;
        }
        default: return nullptr;
    }
}

Cell Yomitori::kirikae(const Cell& v, const char* mei) const {
    if (v.isBoolean() || v.isEmpty() || v.isNull()) return v;
    if (v.isString()) {
        const std::string& t = v.rawString();
        if (t == "True" || t == "False" || t.find_first_not_of(" \t\r\n") == std::string::npos) return v;
    }
    // A text that is no number has no Boolean form: no rule reads it (as a counter's text).
    const std::optional<bool> b = v.boolForm();
    if (!b) throw WrongFormat("a value without a Boolean form");
    tuuti(mei, v.isString() ? v.rawString() : kzm::readText(v), *b ? "True" : "False");
    return Cell::boolean(*b);
}

Cell Yomitori::value(int rec, int slot) const {
    Cell v = r_.value(rec, slot);
    finiteOnly(v, rec, slot);
    return v;
}

bool Yomitori::equals(Field f, double x, int a, int b) const {
    const Cell& c = at(f, a, b);
    kakunin(!c.isNull(), "a Null value compared");
    return c.equals(x);
}

CheckValue Yomitori::checkValue(Field f, int a) {
    const int16_t v = seisu(f, "チェック " + kzm::fieldName({f, int16_t(a), 0}), a);
    if (v < 0 || v > 2) throw WrongFormat(kzm::fieldName({f, int16_t(a), 0}) + " is not a check-box value");
    return v;
}

CheckValue Yomitori::check01(Field f, int a, const char* mei) {
    const Cell c = at(f, a);
    if (c.isEmpty()) return 0;
    std::optional<double> v;
    if (c.isBoolean()) v = c.num() != 0 ? 1 : 0;
    else if (c.isString()) v = suutiYomu(c.rawString());
    else v = c.num();
    if (v && (*v == 0 || *v == 1) && !c.isBoolean()) return CheckValue(*v);
    const CheckValue n = v ? CheckValue(std::clamp(hasu::saikinSeisu(*v), 0.0, 1.0)) : 0;
    tuuti(mei, c.isString() ? c.rawString() : c.isBoolean() ? kzm::readText(c) : fileMoji(c, {Atai::Syu::Suuti, *v}, 1, vb::CStr(n)),
          vb::CStr(n));
    return n;
}

// ---- values a box of the pages keeps ----

Yomitori::Atai Yomitori::ataiOf(const Cell& c) {
    using S = Atai::Syu;
    if (c.isNull()) throw WrongFormat("a Null value used as a value");
    if (c.isEmpty()) return {S::Kara, 0};
    if (c.isBoolean()) return {S::MojiNomi, 0};
    if (!c.isString()) return {S::Suuti, kzm::readNumber(c)};
    const std::string& t = c.rawString();
    auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; };
    std::size_t i = 0;
    while (i < t.size() && blank(t[i])) ++i;
    if (i == t.size()) return {S::Kara, 0};
    if (t[i] == '+' || t[i] == '-') {
        ++i;
        while (i < t.size() && blank(t[i])) ++i;
    }
    const bool digit = i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) ||
                                        (t[i] == '.' && i + 1 < t.size() && std::isdigit(static_cast<unsigned char>(t[i + 1]))));
    if (!digit) return {S::MojiNomi, 0};
    double v = vb::Val(t);
    // The leading number's value is 0 also beyond the largest double: such a number is beyond
    // every range, not 0 (a number below the least double is 0). VB's Val takes D exponents too.
    if (v == 0 && suutiKoeru(std::string_view(t).substr(i), "eEdD")) v = t.find('-') < i ? -HUGE_VAL : HUGE_VAL;
    return {S::Suuti, v};
}

Yomitori::Mei::operator std::string() const {
    return gyo < 0 ? std::string(text) : std::string("壁仕様") + kabeSiyoGyoMei(gyo) + " " + std::string(text);
}

// ---- the notice ----

void Yomitori::tuuti(const std::string& mei, const std::string& file, const std::string& yomi) const {
    const std::string gyo = mei + "：" + mitaMoji(file) + " → " + yomi;
    if (std::find(hosei_.begin(), hosei_.end(), gyo) == hosei_.end()) hosei_.push_back(gyo);
}

void Yomitori::zendaiSaikeisan(const std::string& mei, const std::string& file, const std::string& yomi) {
    const std::string gyo = mei + "：" + mitaMoji(file) + " → " + yomi;
    if (std::find(zendaiSaikeisan_.begin(), zendaiSaikeisan_.end(), gyo) == zendaiSaikeisan_.end())
        zendaiSaikeisan_.push_back(gyo);
}

// One notice for the values read otherwise than the file holds them; the module alone keeps its
// own words.
void Yomitori::hoseiTuuti() {
    if (!hosei_.empty()) {
        if (moduleChigai_) hosei_.insert(hosei_.begin(), "１間寸法：" + mitaMoji(moduleMoji_) + " → " + vb::CStr(kModuleKihon));
        msg_.warn(hoseiMessage(hosei_), "注意");
    } else if (moduleChigai_) {
        msg_.warn(moduleChigaiMessage(), "注意");
    }
}

std::string Yomitori::fileMoji(const Cell& c, const Atai& x, double bai) {
    if (x.syu != Atai::Syu::Suuti || (c.isString() && bai == 1)) return kzm::readText(c);
    const double y = x.v * bai;
    if (std::isfinite(y)) return vb::CStr(y);
    return c.isString() ? kzm::readText(c) : vb::CStr(x.v);
}

std::string Yomitori::fileMoji(const Cell& c, const Atai& x, double bai, const std::string& yomi) {
    std::string t = fileMoji(c, x, bai);
    if (t != yomi || x.syu != Atai::Syu::Suuti || c.isString()) return t;
    const double y = std::isfinite(x.v * bai) ? x.v * bai : x.v;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17G", y);
    return buf;
}

// ---- the boxes' ranges ----

Yomitori::Hantei Yomitori::hantei(const Cell& c, Field f, int a, int b, const SuutiHani& h, const Mei& mei,
                                  bool zeroKara, double bai, const char* karaMoji) {
    const Atai x = ataiOf(c);
    auto kyohi = [&](const char* why) {
        return WrongFormat(kzm::fieldName({f, int16_t(a), int16_t(b)}) + why + ": " + kzm::readText(c));
    };
    switch (x.syu) {
        case Atai::Syu::Kara: return {Yomi::Mama, 0};
        case Atai::Syu::MojiNomi:
            if (!h.kuuhakuKa) throw kyohi(" is no number");
            tuuti(mei, kzm::readText(c), karaMoji);
            return {Yomi::Kara, 0};
        case Atai::Syu::Suuti: break;
    }
    if (zeroKara && x.v == 0) return {Yomi::Mama, 0};
    const SuutiHantei j = suutiHantei(h, x.v * bai);
    if (j.kekka == SuutiHantei::Kekka::Ukeru) return {Yomi::Mama, x.v};
    if (j.kekka == SuutiHantei::Kekka::Kyohi) {
        // No window makes it: the nearest value its box takes (a whole one where it keeps whole
        // numbers), told; below a bound the box never takes itself, the box left empty.
        const double y = x.v * bai;
        if (std::isnan(y) || (h.minHiraki && y <= h.min)) {
            if (!h.kuuhakuKa) throw kyohi(" out of range");
            tuuti(mei, fileMoji(c, x, bai), karaMoji);
            return {Yomi::Kara, 0};
        }
        double n = std::clamp(y, h.min, h.max);
        if (h.seisu) n = std::clamp(hasu::saikinSeisu(n), h.min, h.max);
        const double v = bai == 1 ? n : vb::Val(vb::CStr(n / bai));
        const std::string yomi = vb::CStr(n);
        tuuti(mei, fileMoji(c, x, bai, yomi), yomi);
        return {Yomi::Hosei, v};
    }
    // The correction in the slot's unit, as its 15-digit text gives it (17.3 寸 is 1.73).
    const double v = bai == 1 ? j.atai : vb::Val(vb::CStr(j.atai / bai));
    const std::string yomi = vb::CStr(j.atai);
    tuuti(mei, fileMoji(c, x, bai, yomi), yomi);
    return {Yomi::Hosei, v};
}

Yomitori::Hantei Yomitori::hanteiKara(Field f, int a, int b, const SuutiHani& h, const Mei& mei) {
    const Cell c = at(f, a, b);
    const Atai x = ataiOf(c);
    if ((x.syu == Atai::Syu::Suuti && suutiHantei(h, x.v).kekka == SuutiHantei::Kekka::Kyohi) ||
        (x.syu == Atai::Syu::MojiNomi && !h.kuuhakuKa)) {
        tuuti(mei, fileMoji(c, x, 1, "0"), "0");
        return {Yomi::Kara, 0};
    }
    return hantei(c, f, a, b, h, mei, false);
}

void Yomitori::copyKara(Field f, int a, int b, const SuutiHani& h, const Mei& mei) {
    const Cell c = at(f, a, b);
    const Hantei j = hanteiKara(f, a, b, h, mei);
    kzm::storeField(q_, {f, int16_t(a), int16_t(b)}, j.yomi == Yomi::Mama ? c : Cell::dbl(j.v));
}

void Yomitori::copyHani(Field f, int a, int b, const SuutiHani& h, const Mei& mei, bool zeroKara) {
    const Cell c = at(f, a, b);
    const Hantei j = hantei(c, f, a, b, h, mei, zeroKara);
    kzm::storeField(q_, {f, int16_t(a), int16_t(b)}, j.yomi == Yomi::Mama ? c : Cell::dbl(j.v));
}

std::string Yomitori::boxMoji(Field f, int a, const SuutiHani& h) {
    const Hantei j = hantei(f, a, h);
    return j.yomi == Yomi::Kara ? std::string() : j.yomi == Yomi::Hosei ? vb::CStr(j.v) : txt(f, a);
}

// ---- counts and options ----

void Yomitori::range(int v, int lo, int hi, const char* what) {
    if (v < lo || v > hi) throw WrongFormat(std::string(what) + " out of range: " + std::to_string(v));
}

int16_t Yomitori::seisu(const Cell& c, const std::string& mei, bool sentou, double hi) {
    if (c.isEmpty() || c.isBoolean() || c.isNull()) return kzm::readInt(c);
    if (c.isString() && (c.rawString() == "True" || c.rawString() == "False")) return kzm::readInt(c);
    std::optional<double> v = c.isString() ? suutiYomu(c.rawString()) : std::optional<double>(c.num());
    if (!v && sentou && c.isString()) {
        // Read as its leading number, as the step always read it; a text that is not wholly one is
        // none the program stores, so it is told.
        const Atai x = ataiOf(c);
        const double n = x.syu == Atai::Syu::Suuti ? std::clamp(hasu::saikinSeisu(x.v), -32767.0, hi) : 0;
        tuuti(mei, c.rawString(), vb::CStr(n));
        return int16_t(n);
    }
    if (!v) return kzm::readInt(c);  // no number: refused there
    if (vb::isWhole(*v) && *v >= -32767 && *v <= hi) return int16_t(*v);
    const double n = std::clamp(hasu::saikinSeisu(*v), -32767.0, hi);
    tuuti(mei, c.isString() ? c.rawString() : fileMoji(c, {Atai::Syu::Suuti, *v}, 1, vb::CStr(n)), vb::CStr(n));
    return int16_t(n);
}

void Yomitori::sentakuSuti(Field f, const std::string& mei, int16_t& target, int lo, int hi, int a) {
    if (at(f, a).isEmpty()) return;
    const int16_t v = seisu(f, mei, a);
    if (v < lo || v > hi) throw WrongFormat(kzm::fieldName({f, int16_t(a), 0}) + " out of range: " + std::to_string(v));
    target = v;
}

}  // namespace kenmora::yomikomi

namespace kenmora {

SuutiHani fileMensekiHani() {
    // A storey's area, or a part of it, within a plan whose coordinates lie within the bound: the
    // table's floors, each of four rows, at most as large as the plan and overlapping; the
    // breakdown's differences (the diagnosis area less its parts) may be negative as far.
    const double a = 2 * kZahyoGendo / 1000, most = a * a * (kZumenMax / 4);
    return kuuhakuKa(suutiHani("床面積", -most, most, "㎡"));
}

SuutiHani utiwakeKomokuHani() {
    // The page sets an item to its default (a storey's area or a part of it, rounded to the
    // hundredth, 0 without one) moved by its adjuster, or to 0.
    SuutiHani h = fileMensekiHani();
    h.min = h.hoseiMin = -kMensekiChoseiHaba;
    h.max = h.hoseiMax += kMensekiChoseiHaba;
    return h;
}

std::string hoseiMessage(const std::vector<std::string>& gyo) {
    std::string t = std::string("読込ファイルの次の値は、入力できない値なので、") + yomikomi::CRLF + yomikomi::CRLF;
    for (const std::string& g : gyo) t += g + yomikomi::CRLF;
    return t + yomikomi::CRLF + "と読み込みました。";
}

std::string zendaiSaikeisanMessage(const std::vector<std::string>& gyo) {
    std::string t = std::string("読込ＤＡＴＡの次の値は、現在の計算方法で求め直して、") + yomikomi::CRLF + yomikomi::CRLF;
    for (const std::string& g : gyo) t += g + yomikomi::CRLF;
    return t + yomikomi::CRLF + "と読み込みました。";
}

std::string moduleChigaiMessage() {
    return std::string("読込ファイルの１間寸法は、平面に使えない値なので、") + yomikomi::CRLF + yomikomi::CRLF + "１間＝" +
           vb::CStr(kModuleKihon) + " mm で読み込みました。";
}

}  // namespace kenmora
