/*
 * Moves settings between the key and text store and the typed SetteiData. One table, kKeys, ties
 * each key name to a text form, to its uses and to a member; loading, the reset for a new project,
 * the dialog and the shut-down all walk that table and pick their keys by use. Both loads end in
 * clampSettei, so values out of range in the store are brought into range before the program works
 * with them. A new setting therefore needs a table row and, if it has limits, a line in
 * clampSettei. The numbered texts of Settei2Data are handled apart, by a simple loop.
 */
#include "settings/settei.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "base/cell.h"
#include "base/vb.h"
#include "base/version.h"
#include "settings/settings_store.h"

namespace kenmora {

std::array<std::string, 11> SetteiData::kanamonoDefaults() {
    return {"短ほぞ差し、かすがい打",
            "長ほぞ差し込み栓打、Ｌ字形かど金物くぎCN65×5本",
            "T字形かど金物くぎCN65×5本、山形プレート金物くぎCN90×8本",
            "羽子板ボルトφ12mm、短冊金物",
            "羽子板ボルトφ12mmに長さ50mm径4.5mmのスクリュー釘",
            "10kN用引き寄せ金物",
            "15kN用引き寄せ金物",
            "20kN用引き寄せ金物",
            "25kN用引き寄せ金物",
            "15kN用引き寄せ金物×2枚",
            ""};
}

// Entries 16 to 19 start with the era name and the others empty. Entry 0 is a filler: loading and
// saving run from 1 to 19.
std::array<std::string, 20> Settei2Data::defaults() {
    std::array<std::string, 20> a;
    for (int i = 16; i <= 19; ++i) a[i] = "令和";
    return a;
}

}  // namespace kenmora

namespace kenmora {
namespace {

// How a key's text is read and written.
enum class Form : uint8_t {
    Bool,       // "True"/"False" in any case or a number; written "True"/"False"
    ExactTrue,  // true only for the exact text "True"
    Number,     // the leading number; written as plain decimal text
    Int16,      // the leading number rounded half to even; outside 16 bits the default stays
    Int32,
    Text,
};

// Who reads and writes a key.
enum Use : uint8_t {
    // The uses are bits because a key can have several of them, and the loops test them with &. A
    // further use must take a free bit, such as 16.
    Start = 1,   // read at start-up (loadSettei)
    Model = 2,   // a per-model default, read again at every new-project reset
    Dialog = 4,  // written by the settings dialog's 設定
    Folder = 8,  // a remembered folder: defaults to the program folder, written at shut-down
};

using Holder = std::variant<bool*, double*, int16_t*, int32_t*, std::string*>;

// The holder is a function, not a pointer, so the one constant table works for any SetteiData. The
// form must suit the member's type: readKey picks the pointer by form, and std::get throws
// std::bad_variant_access if, say, Int16 is paired with an int32_t member.
struct Key {
    const char* name;
    Form form;
    uint8_t use;
    Holder (*holder)(SetteiData&);
};

// The lambda captures nothing, so it converts to the plain function pointer in Key. The type of
// the member's address selects the alternative of Holder; a member of a type not listed there does
// not compile.
#define KEY(name, form, use, member) \
    Key { name, Form::form, use, [](SetteiData& s) -> Holder { return &s.member; } }

// Every key of section "Settei", in the start-up's reading order. The default of a key is the
// value its holder has in a new SetteiData (settei.h); the store has no order of its own, so the
// dialog and the shut-down write their keys in this order too.
const Key kKeys[] = {
    KEY("FozonHenkoChk", Bool, Start | Dialog, FozonHenkoChk),
    KEY("FozonHenkoChk2", Bool, Start | Dialog, FozonHenkoChk2),
    KEY("Settei0", Int32, Start, Settei0),
    KEY("Settei1", Int32, Start, Settei1),
    KEY("Settei2", Int32, Start, Settei2),
    KEY("Settei3", Int32, Start, Settei3),
    KEY("Settei4", Int32, Start, Settei4),
    KEY("FormNameChk", Bool, Start | Dialog, FormNameChk),
    KEY("insatu", Text, Start | Dialog, insatu),
    KEY("DfGrid", Number, Start | Dialog, DfGrid),
    KEY("GRIDONCHK", Bool, Start | Dialog, GRIDONCHK),
    KEY("GRIDinsatuCHK", Bool, Start | Dialog, GRIDinsatuCHK),
    KEY("GridColor", Int16, Start | Dialog, GridColor),
    KEY("GRIDColorUpCHK", Bool, Start | Dialog, GRIDColorUpCHK),
    KEY("Gosa", Int16, Start | Dialog, Gosa),
    KEY("NanameGosa", Number, Start | Dialog, NanameGosa),
    KEY("Ykiten", Number, Start | Dialog, Ykiten),
    KEY("Ytaka", Number, Start | Dialog, Ytaka),
    KEY("Yhaba", Number, Start | Dialog, Yhaba),
    KEY("Ybunkatu", Number, Start | Dialog, Ybunkatu),
    KEY("KyoyoHensinChk", Bool, Start | Dialog, KyoyoHensinChk),
    KEY("SakuzuGosa", Number, Start | Dialog, SakuzuGosa),
    KEY("HyojiZahyo", Number, Start | Dialog, HyojiZahyo),
    KEY("HyojunBairitu", Int16, Start | Dialog, HyojunBairitu),
    KEY("IdoKakuninCHK", Bool, Start | Dialog, IdoKakuninCHK),
    KEY("datadrive", Text, Start | Folder, datadrive),
    KEY("wallstatdatadrive", Text, Start | Folder, wallstatdatadrive),
    KEY("weedrive", Text, Start | Folder, weedrive),
    KEY("dxfdrive", Text, Start | Folder, dxfdrive),
    KEY("JidoHozonChk", Bool, Start | Dialog, JidoHozonChk),
    KEY("JidoHozonTime", Number, Start | Dialog, JidoHozonTime),
    KEY("JuhukuUMUChk", Bool, Start | Dialog, JuhukuUMUChk),
    KEY("ZoomBaiRitu", Int16, Start | Dialog, ZoomBaiRitu),
    KEY("ScaleHyoji", Int16, Start | Dialog, ScaleHyoji),
    KEY("DATEinsatuCHK", Int16, Start | Dialog, DATEinsatuCHK),
    KEY("DATEinsatu", Int16, Start | Dialog, DATEinsatu),
    KEY("InsatuFont", Text, Start | Dialog, InsatuFont),
    KEY("KabeNyoryokuNO", Int16, Start, KabeNyoryokuNO),
    KEY("BalPriChk", Bool, Start | Dialog, BalPriChk),
    KEY("DxfHasiraHaba", Number, Start | Dialog, DxfHasiraHaba),
    KEY("DxfCADType", Int16, Start | Dialog, DxfCADType),
    KEY("DxfMojiSu", Number, Start | Dialog, DxfMojiSu),
    KEY("EDrive", Text, Start | Dialog, EDrive),
    KEY("TyuiHyojiKaisu6", Int16, Start, TyuiHyojiKaisu6),
    KEY("TyuiHyojiKaisu4", Bool, Start, TyuiHyojiKaisu4),
    KEY("DFRenkabe", Bool, Start | Dialog, DFRenkabe),
    KEY("KisoSiyoPrnChk", Int16, Start | Dialog, KisoSiyoPrnChk),
    KEY("JibanHYojiChk", Int16, Start | Dialog, JibanHYojiChk),
    KEY("DFGaisyuChk", Bool, Start | Dialog, DFGaisyuChk),
    KEY("KabeHotomeChk", Bool, Start | Dialog, KabeHotomeChk),
    KEY("KabeIroChk", Bool, Start | Dialog, KabeIroChk),
    KEY("KeijoWarimasiChk", Int16, Start | Dialog, KeijoWarimasiChk),
    KEY("KaikoKijunTairyokuChk", Int16, Start | Dialog, KaikoKijunTairyokuChk),
    KEY("UtinoriKabeTaka1", Number, Start | Dialog, UtinoriKabeTaka[1]),
    KEY("UtinoriKabeTaka2", Number, Start | Dialog, UtinoriKabeTaka[2]),
    KEY("UtinoriKabeTaka3", Number, Start | Dialog, UtinoriKabeTaka[3]),
    KEY("FileHozonChk", Bool, Start | Dialog, FileHozonChk),
    KEY("SubPanelHyoji", ExactTrue, Start | Dialog, SubPanelHyoji),
    KEY("SitumeiHyoHaba", Int16, Start | Dialog, SitumeiHyoHaba),
    KEY("TextSentakuChk", ExactTrue, Start | Dialog, TextSentakuChk),
    KEY("KetaHyojiChk", ExactTrue, Start, KetaHyojiChk),
    KEY("TyuiHyojiKaisu7", Int16, Start, TyuiHyojiKaisu7),
    KEY("TyuiHyojiKaisu8", Int16, Start, TyuiHyojiKaisu8),
    KEY("Mkai", Int16, Start, Mkai),
    // Keys of the other windows.
    KEY("insatu2", Text, Start, insatu2),
    KEY("insatu3", Int16, Start, insatu3),
    KEY("insatu5", Int16, Start, insatu5),
    KEY("KitenHyoji", Int16, Start, KitenHyoji),
    KEY("SmollPrint", Int16, Start, SmollPrint),
    KEY("OPTION1", Text, Start, OPTION1),
    KEY("OPTION2", Text, Start, OPTION2),
    KEY("DXF_GentenIchi", Int16, Start, DXF_GentenIchi),
    KEY("RirekiW", Int32, Start, RirekiW),
    KEY("RirekiH", Int32, Start, RirekiH),
    KEY("DanperName", Text, Start, DanperName),
    KEY("DanperBairitu", Text, Start, DanperBairitu),
    KEY("DanperBairitu1", Text, Start, DanperBairitu1),
    // Per-model defaults.
    KEY("HDhyojiChk", Text, Start | Model, HDhyojiChk),
    KEY("SyokiGosei1", Text, Start | Model | Dialog, SyokiGosei1),
    KEY("SyokiGosei2", Text, Start | Model | Dialog, SyokiGosei2),
    KEY("JokaiChk1", Bool, Start | Model | Dialog, JokaiChk1),
    KEY("KaisyuHyojiNO", Text, Start | Model | Dialog, KaisyuHyojiNO),
    KEY("XJikumei", Int16, Start | Model | Dialog, XJikumei),
    KEY("YJikumei", Int16, Start | Model | Dialog, YJikumei),
    KEY("SinGenten", Int16, Start | Model | Dialog, SinGenten),
    KEY("kanamono0", Text, Start | Model | Dialog, kanamono[0]),
    KEY("kanamono1", Text, Start | Model | Dialog, kanamono[1]),
    KEY("kanamono2", Text, Start | Model | Dialog, kanamono[2]),
    KEY("kanamono3", Text, Start | Model | Dialog, kanamono[3]),
    KEY("kanamono4", Text, Start | Model | Dialog, kanamono[4]),
    KEY("kanamono5", Text, Start | Model | Dialog, kanamono[5]),
    KEY("kanamono6", Text, Start | Model | Dialog, kanamono[6]),
    KEY("kanamono7", Text, Start | Model | Dialog, kanamono[7]),
    KEY("kanamono8", Text, Start | Model | Dialog, kanamono[8]),
    KEY("kanamono9", Text, Start | Model | Dialog, kanamono[9]),
    KEY("kanamono10", Text, Start | Model | Dialog, kanamono[10]),
    KEY("L1HasiraCHK", Bool, Start | Model | Dialog, L1HasiraCHK),
    KEY("NSUJIKAICHK", Bool, Start | Model, NSUJIKAICHK),
    KEY("TantyuKeisanCHK", Bool, Start | Model, TantyuKeisanCHK),
    KEY("TSBairitudataChk", Bool, Start | Model | Dialog, TSBairitudataChk),
    KEY("TSdataChk1", Int16, Start | Model | Dialog, TSdataChk1),
    KEY("TSdataChk2", Int16, Start | Model | Dialog, TSdataChk2),
    KEY("TSdataChk3", Int16, Start | Model | Dialog, TSdataChk3),
    KEY("RekkaTeigenChk", Bool, Start | Model, RekkaTeigenChk),
    KEY("Jusoku31Chk", Bool, Start | Model, Jusoku31Chk),
};

#undef KEY

// The text a key is written with.
std::string formatted(Holder h) {
    // The text follows from the member's type and not from the key's form, so Bool and ExactTrue
    // keys are written alike.
    return std::visit(
        [](auto* x) -> std::string {
            using T = std::remove_pointer_t<decltype(x)>;
            // The branches must be constexpr: the lambda is compiled for each pointer type, and a
            // string could not be converted to double. Integers of 16 and 32 bits pass through
            // double without loss.
            if constexpr (std::is_same_v<T, std::string>) return *x;
            else if constexpr (std::is_same_v<T, bool>) return settingText(*x);
            else return settingText(double(*x));
        },
        h);
}

// Reads a key into its holder. Absent, it takes its default (the holder's value in def). A Boolean
// text that does not convert leaves the holder as it is, or makes it false when badBoolIsFalse.
void readKey(const SettingsStore& st, const Key& k, SetteiData& s, const SetteiData& def, bool badBoolIsFalse) {
    const Holder to = k.holder(s);
    const std::optional<std::string> stored = st.value(kSectionSettei, k.name);
    if (!stored) {
        // The holder functions take a non-const record, hence the cast; def is just read. Both
        // holders come from the same function, so they hold the same alternative and the std::get
        // below cannot fail.
        const Holder from = k.holder(const_cast<SetteiData&>(def));
        std::visit([&](auto* x) { *x = *std::get<decltype(x)>(from); }, to);
        return;
    }
    const std::string& t = *stored;
    switch (k.form) {
        case Form::Bool:
            // An empty stored text, for example, has no Boolean value: at start-up it gives false,
            // while the new-project reset keeps the value the record had.
            if (auto b = settingBool(t)) *std::get<bool*>(to) = *b;
            else if (badBoolIsFalse) *std::get<bool*>(to) = false;
            break;
        // Unlike Bool, the texts "true" and "-1" give false here.
        case Form::ExactTrue: *std::get<bool*>(to) = t == "True"; break;
        // Text with no leading number gives 0, not the default; where 0 is unusable, clampSettei
        // replaces it.
        case Form::Number: *std::get<double*>(to) = vb::Val(t); break;
        case Form::Int16:
            // A number that does not fit, such as 70000, leaves the holder as it is. In loadSettei
            // that is still the default, in loadModelDefaults the current value.
            if (auto v = vb::CInt(vb::Val(t))) *std::get<int16_t*>(to) = *v;
            break;
        case Form::Int32:
            if (auto v = vb::CLng(vb::Val(t))) *std::get<int32_t*>(to) = *v;
            break;
        case Form::Text: *std::get<std::string*>(to) = t; break;
    }
}

// Writes the keys that share at least one bit with `use`. The remaining keys in the store stay as
// they are.
void writeKeys(const SetteiData& s, SettingsStore& st, uint8_t use) {
    for (const Key& k : kKeys)
        if (k.use & use) st.write(kSectionSettei, k.name, formatted(k.holder(const_cast<SetteiData&>(s))));
}

// Callers name the type, as in clampTo<int16_t>, because the literal limits are int and T could
// not be deduced from both. lo must not be above hi.
template <class T>
void clampTo(T& v, T lo, T hi) {
    v = std::clamp(v, lo, hi);
}

// Other non-zero values count as on, so a stored -1 becomes 1.
void zeroOrOne(int16_t& v) { v = v != 0 ? 1 : 0; }

}  // namespace

// Looks a key up by the address of its member, so the pointer must point into this very s; one
// into another SetteiData matches nothing and throws. The address of UtinoriKabeTaka[2], for
// instance, gives "UtinoriKabeTaka2", while UtinoriKabeTaka[0] has no key and throws.
std::string setteiKeyOf(const void* holderInSettei, const SetteiData& s) {
    for (const Key& k : kKeys) {
        const Holder h = k.holder(const_cast<SetteiData&>(s));
        if (std::visit([&](auto* x) { return static_cast<const void*>(x) == holderInSettei; }, h)) return k.name;
    }
    throw std::logic_error("a SetteiData member without a key");
}

std::optional<bool> settingBool(std::string_view text) {
    std::string t = vb::Trim(text);
    std::string lower = t;
    // The cast is needed because std::tolower is undefined for negative char values, which bytes
    // of Japanese text can be.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    // Empty text is reported as no value and not as false, so that the caller decides what it
    // means.
    if (t.empty()) return std::nullopt;
    return Cell::str(t).boolForm();
}

// The capital T matters: keys of the form ExactTrue accept no other spelling when read back.
std::string settingText(bool v) { return v ? "True" : "False"; }
std::string settingText(double v) { return vb::CStr(v); }

std::array<int16_t, 6> parseHDhyojiChk(std::string_view text) {
    std::array<int16_t, 6> flags{};
    std::string rest(text);
    for (int i = 0; i < 6; ++i) {
        // Each flag is one character followed by one separator, so the text is read in steps of
        // two without looking at the separator. "1;0;1" gives 1, 0, 1, 0, 0, 0, since flags past
        // the end are 0. A field of two digits would shift the ones after it.
        const double v = vb::Val(rest.substr(0, rest.empty() ? 0 : 1));
        flags[i] = v != 0 ? 1 : 0;
        rest = rest.size() > 2 ? rest.substr(2) : std::string();
    }
    return flags;
}

// Writes a ";" after each flag, the last included, so the result has 12 characters and
// parseHDhyojiChk reads the same flags back.
std::string formatHDhyojiChk(const std::array<int16_t, 6>& flags) {
    std::string s;
    for (int16_t f : flags) s += (f ? "1;" : "0;");
    return s;
}

std::array<double, 4> parseSyokiGosei(std::string_view text, double zeroValue) {
    std::array<double, 4> f{};
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        // With `<=` a field that starts right at the end of the text is still read, as empty. For
        // "1;.5" the fields give 1 and 0.5, start then stands at 5, past the length of 4, and the
        // last two stay 0. Fields after the fourth are ignored.
        if (start <= text.size()) {
            std::size_t end = text.find(';', start);
            if (end == std::string_view::npos) end = text.size();
            f[i] = vb::Val(text.substr(start, end - start));
            start = end + 1;
        }
        // Runs for missing fields too, so these receive zeroValue just like a written 0.
        f[i] = kaiHokoKeisuSeiri(f[i], zeroValue);
    }
    return f;
}

std::string formatSyokiGosei(const std::array<double, 4>& factors) {
    std::string out;
    for (int i = 0; i < 4; ++i) {
        std::string t = vb::CStr(factors[i]);
        // The zero before the point is dropped: 0.5 becomes ".5" and -0.5 becomes "-.5", while "0"
        // and "1" stay. The factors 1, 0.5, 1, 1 give "1;.5;1;1", with no separator at the end,
        // which parseSyokiGosei reads back.
        if (t.rfind("0.", 0) == 0) t.erase(0, 1);
        else if (t.rfind("-0.", 0) == 0) t.erase(1, 1);
        if (i) out += ';';
        out += t;
    }
    return out;
}

SetteiData loadSettei(const SettingsStore& store, const std::string& programFolder) {
    SetteiData def;
    // An absent folder key takes its value from def, so the program folder has to be entered
    // before the keys are read.
    def.datadrive = def.dxfdrive = def.weedrive = def.wallstatdatadrive = programFolder;
    // Starting from a copy of def makes a number that cannot be converted fall back to its
    // default.
    SetteiData s = def;
    for (const Key& k : kKeys)
        if (k.use & Start) readKey(store, k, s, def, true);
    // The two options exclude each other; if both are stored as on, the second wins.
    if (s.FozonHenkoChk2) s.FozonHenkoChk = false;
    // One trailing backslash is dropped, so "D:\data\" becomes "D:\data".
    if (!s.datadrive.empty() && s.datadrive.back() == '\\') s.datadrive.pop_back();
    clampSettei(s);
    return s;
}

// Rereads the keys marked Model into the existing record; the other keys are not read, so the
// remembered folders keep their values. The final limits still run over the whole record.
void loadModelDefaults(const SettingsStore& store, SetteiData& s) {
    const SetteiData def;
    for (const Key& k : kKeys)
        if (k.use & Model) readKey(store, k, s, def, false);
    clampSettei(s);
}

double jidoHozonTimeSeiri(double minutes) {
    // Written as a negated comparison so that NaN is caught along with 0 and negative numbers.
    // These give 10 minutes; positive values go through the limits.
    if (!(minutes > 0)) return 10;
    return settei_hani::JidoHozonTime(minutes);
}

double kaiHokoKeisuSeiri(double v, double zeroValue) {
    // The substitute is returned as given, without the limits, so the caller answers for its
    // value.
    if (!(v > 0)) return zeroValue;
    return settei_hani::KaiHokoKeisu(v);
}

void clampSettei(SetteiData& s) {
    namespace h = settei_hani;
    // A module of 0 or less would divide the grid and the scales by zero.
    if (!(s.DfGrid >= h::DfGrid.lo)) s.DfGrid = 1820;
    // A size under the lower limit, or NaN, has become 1820 above instead of being raised to the
    // limit; a size too large is handled here.
    s.DfGrid = h::DfGrid(s.DfGrid);
    if (s.SakuzuGosa > 50) s.SakuzuGosa = 50;
    // 80 is cut to 50 above, while 0 and -5 become 20 here and not the nearest limit. A small
    // positive value such as 0.5 stays.
    if (!(s.SakuzuGosa > 0)) s.SakuzuGosa = 20;
    s.Gosa = int16_t(h::Gosa(s.Gosa));
    s.NanameGosa = h::NanameGosa(s.NanameGosa);
    s.Ykiten = h::Ykiten(s.Ykiten);
    s.Ytaka = h::Ytaka(s.Ytaka);
    s.Yhaba = h::Yhaba(s.Yhaba);
    s.Ybunkatu = h::Ybunkatu(s.Ybunkatu);
    // The sign is dropped before the limits apply, so -5 is treated as 5 and not as a value below
    // the range.
    s.HyojiZahyo = h::HyojiZahyo(std::fabs(s.HyojiZahyo));
    s.JidoHozonTime = jidoHozonTimeSeiri(s.JidoHozonTime);
    // These are numbers of choices or steps, and a stray value goes to the nearest end: 7 becomes
    // 3 here. ScaleHyoji runs downwards, so there 2 becomes 0 and -9 becomes -4.
    clampTo<int16_t>(s.GridColor, 0, 3);
    clampTo<int16_t>(s.HyojunBairitu, 1, 5);
    clampTo<int16_t>(s.ZoomBaiRitu, 2, 6);
    clampTo<int16_t>(s.ScaleHyoji, -4, 0);
    clampTo<int16_t>(s.SitumeiHyoHaba, 3, 6);
    clampTo<int16_t>(s.DATEinsatu, 0, 1);
    clampTo<int16_t>(s.DxfCADType, 0, 1);
    clampTo<int16_t>(s.KitenHyoji, 0, 4);
    clampTo<int16_t>(s.DXF_GentenIchi, 0, 4);
    clampTo<int16_t>(s.XJikumei, 0, 6);
    clampTo<int16_t>(s.YJikumei, 0, 6);
    clampTo<int16_t>(s.SinGenten, 0, 3);
    s.DxfHasiraHaba = h::DxfHasiraHaba(std::fabs(s.DxfHasiraHaba));
    s.DxfMojiSu = h::DxfMojiSu(s.DxfMojiSu);
    // The index starts at 1 to match the keys UtinoriKabeTaka1 to 3; element 0 has no key and is
    // left alone.
    for (int k = 1; k <= 3; ++k) s.UtinoriKabeTaka[k] = h::UtinoriKabeTaka(s.UtinoriKabeTaka[k]);
    for (int16_t* v : {&s.DATEinsatuCHK, &s.KisoSiyoPrnChk, &s.JibanHYojiChk, &s.KeijoWarimasiChk,
                       &s.KaikoKijunTairyokuChk, &s.TSdataChk1, &s.TSdataChk2, &s.TSdataChk3})
        zeroOrOne(*v);
    // The retrofit display number chooses one of the options A..T.
    {
        const double n = vb::Val(s.KaisyuHyojiNO);
        // The letters A to T are the numbers 0 to 19, so "20", "-1" and "2.5" all become "0". The
        // setting stays text, and an accepted one is not rewritten.
        if (!(n >= 0 && n <= 19 && vb::isWhole(n))) s.KaisyuHyojiNO = "0";
    }
    // Reading and writing it again brings the text to six flags of one digit: "1;1" becomes
    // "1;1;0;0;0;0;".
    s.HDhyojiChk = formatHDhyojiChk(parseHDhyojiChk(s.HDhyojiChk));
}

// The values are written as they stand in s; the limits are applied when they are loaded again.
void saveSetteiDialog(const SetteiData& s, SettingsStore& st) { writeKeys(s, st, Dialog); }

void saveFolders(SettingsStore& st, const SetteiData& s) { writeKeys(s, st, Folder); }

// These two keys are not in kKeys, so loadSettei does not read them back.
void writeStartupKeys(SettingsStore& store, const std::string& programFolder) {
    store.write(kSectionSettei, "AppPath", programFolder);
    store.write(kSectionUser, "version", kVersionMoji);
}

Settei2Data loadSettei2(const SettingsStore& store) {
    Settei2Data d;
    for (int i = 1; i <= 19; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "Gijutu%02d", i);
        // The present value is passed as the default, so an absent key keeps what a new record
        // holds. The names run from "Gijutu01" to "Gijutu19", eight characters that fit the
        // buffer.
        d.Gijutu[i] = store.read(kSectionSettei2, key, d.Gijutu[i]);
    }
    return d;
}

void saveSettei2(const Settei2Data& d, SettingsStore& store) {
    for (int i = 1; i <= 19; ++i) {
        char key[16];
        // The name pattern must stay the same as in loadSettei2, or saved texts would not be found
        // again.
        std::snprintf(key, sizeof key, "Gijutu%02d", i);
        store.write(kSectionSettei2, key, d.Gijutu[i]);
    }
}

}  // namespace kenmora
