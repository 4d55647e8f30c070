#include "settings/settei.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "base/cell.h"
#include "base/vb.h"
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

std::array<std::string, 20> Settei2Data::defaults() {
    std::array<std::string, 20> a;
    for (int i = 16; i <= 19; ++i) a[i] = "令和";
    return a;
}

}  // namespace kenmora

namespace kenmora {
namespace {

class Reader {
public:
    Reader(const SettingsStore& st, bool badBoolIsFalse) : st_(st), badBoolIsFalse_(badBoolIsFalse) {}

    std::string text(std::string_view key, std::string_view def) const {
        return st_.read(kSectionSettei, key, def);
    }
    // A text that does not convert leaves the holder as it is (false for a fresh holder).
    void boolean(std::string_view key, std::string_view def, bool& out) const {
        auto b = settingBool(text(key, def));
        if (b) out = *b;
        else if (badBoolIsFalse_) out = false;
    }
    // Keys that count as true only for the exact text "True".
    void exactTrue(std::string_view key, std::string_view def, bool& out) const {
        out = text(key, def) == "True";
    }
    void number(std::string_view key, std::string_view def, double& out) const {
        out = vb::Val(text(key, def));
    }
    // Rounded, halves to even; a number outside 16 bits keeps the default.
    void int16(std::string_view key, std::string_view def, int16_t& out) const {
        auto v = vb::CInt(vb::Val(text(key, def)));
        if (v) out = *v;
    }
    void int32(std::string_view key, std::string_view def, int32_t& out) const {
        auto v = vb::CLng(vb::Val(text(key, def)));
        if (v) out = *v;
    }

private:
    const SettingsStore& st_;
    bool badBoolIsFalse_;
};

template <class T>
void clampTo(T& v, T lo, T hi) {
    v = std::clamp(v, lo, hi);
}

void zeroOrOne(int16_t& v) { v = v != 0 ? 1 : 0; }

// Reads the per-model keys; the reset keeps a holder whose Boolean text does not convert.
void readModelKeys(const Reader& r, SetteiData& s) {
    s.HDhyojiChk = r.text("HDhyojiChk", "1;1;1;1;1;1;");
    s.SyokiGosei1 = r.text("SyokiGosei1", "1;1;1;1");
    s.SyokiGosei2 = r.text("SyokiGosei2", "1;1;1;1");
    r.boolean("JokaiChk1", "False", s.JokaiChk1);
    s.KaisyuHyojiNO = r.text("KaisyuHyojiNO", "0");
    r.int16("XJikumei", "0", s.XJikumei);
    r.int16("YJikumei", "0", s.YJikumei);
    r.int16("SinGenten", "0", s.SinGenten);
    const auto defaults = SetteiData::kanamonoDefaults();
    for (int i = 0; i <= 10; ++i) s.kanamono[i] = r.text("kanamono" + std::to_string(i), defaults[i]);
    r.boolean("L1HasiraCHK", "True", s.L1HasiraCHK);
    r.boolean("NSUJIKAICHK", "True", s.NSUJIKAICHK);
    r.boolean("TantyuKeisanCHK", "True", s.TantyuKeisanCHK);
    r.boolean("TSBairitudataChk", "False", s.TSBairitudataChk);
    r.int16("TSdataChk1", "0", s.TSdataChk1);
    r.int16("TSdataChk2", "0", s.TSdataChk2);
    r.int16("TSdataChk3", "0", s.TSdataChk3);
    r.boolean("RekkaTeigenChk", "False", s.RekkaTeigenChk);
    r.boolean("Jusoku31Chk", "True", s.Jusoku31Chk);
}

}  // namespace

std::optional<bool> settingBool(std::string_view text) {
    std::string t = vb::Trim(text);
    std::string lower = t;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    if (t.empty()) return std::nullopt;
    return Cell::str(t).boolForm();
}

std::string settingText(bool v) { return v ? "True" : "False"; }
std::string settingText(double v) { return vb::CStr(v); }

std::array<int16_t, 6> parseHDhyojiChk(std::string_view text) {
    std::array<int16_t, 6> flags{};
    std::string rest(text);
    for (int i = 0; i < 6; ++i) {
        const double v = vb::Val(rest.substr(0, rest.empty() ? 0 : 1));
        flags[i] = v != 0 ? 1 : 0;
        rest = rest.size() > 2 ? rest.substr(2) : std::string();
    }
    return flags;
}

std::string formatHDhyojiChk(const std::array<int16_t, 6>& flags) {
    std::string s;
    for (int16_t f : flags) s += (f ? "1;" : "0;");
    return s;
}

std::array<double, 4> parseSyokiGosei(std::string_view text, double zeroValue) {
    std::array<double, 4> f{};
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        if (start <= text.size()) {
            std::size_t end = text.find(';', start);
            if (end == std::string_view::npos) end = text.size();
            f[i] = vb::Val(text.substr(start, end - start));
            start = end + 1;
        }
        if (f[i] == 0) f[i] = zeroValue;
    }
    return f;
}

std::string formatSyokiGosei(const std::array<double, 4>& factors) {
    std::string out;
    for (int i = 0; i < 4; ++i) {
        std::string t = vb::CStr(factors[i]);
        if (t.rfind("0.", 0) == 0) t.erase(0, 1);
        else if (t.rfind("-0.", 0) == 0) t.erase(1, 1);
        if (i) out += ';';
        out += t;
    }
    return out;
}

SetteiData loadSettei(const SettingsStore& store, const std::string& programFolder) {
    SetteiData s;
    const Reader r(store, true);
    r.boolean("FozonHenkoChk", "False", s.FozonHenkoChk);
    r.boolean("FozonHenkoChk2", "True", s.FozonHenkoChk2);
    if (s.FozonHenkoChk2) s.FozonHenkoChk = false;
    r.int32("Settei0", "0", s.Settei0);
    r.int32("Settei1", "0", s.Settei1);
    r.int32("Settei2", "13000", s.Settei2);
    r.int32("Settei3", "10600", s.Settei3);
    r.int32("Settei4", "0", s.Settei4);
    r.boolean("FormNameChk", "False", s.FormNameChk);
    s.insatu = r.text("insatu", "");
    r.number("DfGrid", "1820", s.DfGrid);
    r.boolean("GRIDONCHK", "True", s.GRIDONCHK);
    r.boolean("GRIDinsatuCHK", "False", s.GRIDinsatuCHK);
    r.int16("GridColor", "0", s.GridColor);
    r.boolean("GRIDColorUpCHK", "True", s.GRIDColorUpCHK);
    r.int16("Gosa", "200", s.Gosa);
    r.number("NanameGosa", "300", s.NanameGosa);
    r.number("Ykiten", "150", s.Ykiten);
    r.number("Ytaka", "200", s.Ytaka);
    r.number("Yhaba", "200", s.Yhaba);
    r.int16("Ybunkatu", "15", s.Ybunkatu);
    r.boolean("KyoyoHensinChk", "True", s.KyoyoHensinChk);
    r.number("SakuzuGosa", "20", s.SakuzuGosa);
    r.number("HyojiZahyo", "15000", s.HyojiZahyo);
    r.int16("HyojunBairitu", "2", s.HyojunBairitu);
    r.boolean("IdoKakuninCHK", "True", s.IdoKakuninCHK);
    s.datadrive = r.text("datadrive", programFolder);
    if (!s.datadrive.empty() && s.datadrive.back() == '\\') s.datadrive.pop_back();
    s.wallstatdatadrive = r.text("wallstatdatadrive", programFolder);
    s.weedrive = r.text("weedrive", programFolder);
    s.dxfdrive = r.text("dxfdrive", programFolder);
    r.boolean("JidoHozonChk", "False", s.JidoHozonChk);
    r.number("JidoHozonTime", "10", s.JidoHozonTime);
    r.boolean("JuhukuUMUChk", "True", s.JuhukuUMUChk);
    r.int16("ZoomBaiRitu", "4", s.ZoomBaiRitu);
    r.int16("ScaleHyoji", "0", s.ScaleHyoji);
    r.int16("DATEinsatuCHK", "1", s.DATEinsatuCHK);
    r.int16("DATEinsatu", "0", s.DATEinsatu);
    s.InsatuFont = r.text("InsatuFont", "ＭＳ 明朝");
    r.int16("KabeNyoryokuNO", "8", s.KabeNyoryokuNO);
    r.boolean("BalPriChk", "False", s.BalPriChk);
    r.number("DxfHasiraHaba", "100", s.DxfHasiraHaba);
    r.int16("DxfCADType", "1", s.DxfCADType);
    r.int16("DxfMojiSu", "10", s.DxfMojiSu);
    s.EDrive = r.text("EDrive", "");
    r.int16("TyuiHyojiKaisu6", "3", s.TyuiHyojiKaisu6);
    r.boolean("TyuiHyojiKaisu4", "True", s.TyuiHyojiKaisu4);
    r.boolean("DFRenkabe", "True", s.DFRenkabe);
    r.int16("KisoSiyoPrnChk", "0", s.KisoSiyoPrnChk);
    r.int16("JibanHYojiChk", "0", s.JibanHYojiChk);
    r.boolean("DFGaisyuChk", "False", s.DFGaisyuChk);
    r.boolean("KabeHotomeChk", "False", s.KabeHotomeChk);
    r.boolean("KabeIroChk", "False", s.KabeIroChk);
    r.int16("KeijoWarimasiChk", "1", s.KeijoWarimasiChk);
    r.int16("KaikoKijunTairyokuChk", "1", s.KaikoKijunTairyokuChk);
    for (int k = 1; k <= 3; ++k) r.number("UtinoriKabeTaka" + std::to_string(k), "3", s.UtinoriKabeTaka[k]);
    r.boolean("FileHozonChk", "True", s.FileHozonChk);
    r.exactTrue("SubPanelHyoji", "True", s.SubPanelHyoji);
    r.int16("SitumeiHyoHaba", "3", s.SitumeiHyoHaba);
    r.exactTrue("TextSentakuChk", "False", s.TextSentakuChk);
    r.exactTrue("KetaHyojiChk", "False", s.KetaHyojiChk);
    r.int16("TyuiHyojiKaisu7", "3", s.TyuiHyojiKaisu7);
    r.int16("TyuiHyojiKaisu8", "3", s.TyuiHyojiKaisu8);
    r.int16("Mkai", "4", s.Mkai);
    // Keys of the other windows.
    s.insatu2 = r.text("insatu2", "");
    r.int16("insatu3", "", s.insatu3);
    r.int16("insatu5", "0", s.insatu5);
    r.int16("KitenHyoji", "0", s.KitenHyoji);
    r.int16("SmollPrint", "0", s.SmollPrint);
    s.OPTION1 = r.text("OPTION1", "True");
    s.OPTION2 = r.text("OPTION2", "True");
    r.int16("DXF_GentenIchi", "4", s.DXF_GentenIchi);
    r.int32("RirekiW", "8280", s.RirekiW);
    r.int32("RirekiH", "3840", s.RirekiH);
    s.DanperName = r.text("DanperName", "");
    s.DanperBairitu = r.text("DanperBairitu", "");
    s.DanperBairitu1 = r.text("DanperBairitu1", "");
    readModelKeys(r, s);
    clampSettei(s);
    return s;
}

void loadModelDefaults(const SettingsStore& store, SetteiData& s) {
    readModelKeys(Reader(store, false), s);
    clampSettei(s);
}

void clampSettei(SetteiData& s) {
    // A module of 0 or less would divide the grid and the scales by zero.
    if (!(s.DfGrid > 0)) s.DfGrid = 1820;
    if (s.SakuzuGosa > 50) s.SakuzuGosa = 50;
    if (!(s.SakuzuGosa > 0)) s.SakuzuGosa = 20;
    if (s.Gosa < 50) s.Gosa = 50;
    if (s.NanameGosa < 0) s.NanameGosa = 0;
    if (s.Ykiten < 10) s.Ykiten = 10;
    if (s.Ytaka < 100) s.Ytaka = 100;
    if (s.Yhaba < 100) s.Yhaba = 100;
    if (s.Ybunkatu < 5) s.Ybunkatu = 5;
    s.HyojiZahyo = std::fabs(s.HyojiZahyo) > 10000 ? std::fabs(s.HyojiZahyo) : 10000;
    // An interval of 0 or less would save on every tick.
    if (!(s.JidoHozonTime > 0)) s.JidoHozonTime = 10;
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
    s.DxfHasiraHaba = std::fabs(s.DxfHasiraHaba);
    s.DxfMojiSu = s.DxfMojiSu < 5 ? int16_t(5) : s.DxfMojiSu;
    for (int k = 1; k <= 3; ++k)
        if (s.UtinoriKabeTaka[k] < 1) s.UtinoriKabeTaka[k] = 1;
    for (int16_t* v : {&s.DATEinsatuCHK, &s.KisoSiyoPrnChk, &s.JibanHYojiChk, &s.KeijoWarimasiChk,
                       &s.KaikoKijunTairyokuChk, &s.TSdataChk1, &s.TSdataChk2, &s.TSdataChk3})
        zeroOrOne(*v);
    // The retrofit display number chooses one of the options A..T.
    {
        const double n = vb::Val(s.KaisyuHyojiNO);
        if (!(n >= 0 && n <= 19 && n == std::floor(n))) s.KaisyuHyojiNO = "0";
    }
    s.HDhyojiChk = formatHDhyojiChk(parseHDhyojiChk(s.HDhyojiChk));
}

void saveSetteiDialog(const SetteiData& s, SettingsStore& st) {
    auto w = [&](std::string_view key, const std::string& v) { st.write(kSectionSettei, key, v); };
    auto b = [&](std::string_view key, bool v) { w(key, settingText(v)); };
    auto n = [&](std::string_view key, double v) { w(key, settingText(v)); };
    n("DfGrid", s.DfGrid);
    b("GRIDONCHK", s.GRIDONCHK);
    b("GRIDinsatuCHK", s.GRIDinsatuCHK);
    n("GridColor", s.GridColor);
    b("GRIDColorUpCHK", s.GRIDColorUpCHK);
    b("KyoyoHensinChk", s.KyoyoHensinChk);
    n("NanameGosa", s.NanameGosa);
    n("Gosa", s.Gosa);
    n("Ykiten", s.Ykiten);
    n("Ytaka", s.Ytaka);
    n("Yhaba", s.Yhaba);
    n("Ybunkatu", s.Ybunkatu);
    n("SakuzuGosa", s.SakuzuGosa);
    n("XJikumei", s.XJikumei);
    n("YJikumei", s.YJikumei);
    n("SinGenten", s.SinGenten);
    n("HyojiZahyo", s.HyojiZahyo);
    b("IdoKakuninCHK", s.IdoKakuninCHK);
    b("KabeHotomeChk", s.KabeHotomeChk);
    b("KabeIroChk", s.KabeIroChk);
    b("FormNameChk", s.FormNameChk);
    w("insatu", s.insatu);
    b("JidoHozonChk", s.JidoHozonChk);
    n("JidoHozonTime", s.JidoHozonTime);
    b("JuhukuUMUChk", s.JuhukuUMUChk);
    n("ZoomBaiRitu", s.ZoomBaiRitu);
    n("ScaleHyoji", s.ScaleHyoji);
    n("HyojunBairitu", s.HyojunBairitu);
    n("DATEinsatuCHK", s.DATEinsatuCHK);
    n("DATEinsatu", s.DATEinsatu);
    w("InsatuFont", s.InsatuFont);
    b("BalPriChk", s.BalPriChk);
    n("DxfHasiraHaba", s.DxfHasiraHaba);
    n("DxfCADType", s.DxfCADType);
    n("DxfMojiSu", s.DxfMojiSu);
    w("EDrive", s.EDrive);
    w("SyokiGosei1", s.SyokiGosei1);
    w("SyokiGosei2", s.SyokiGosei2);
    b("DFRenkabe", s.DFRenkabe);
    n("KisoSiyoPrnChk", s.KisoSiyoPrnChk);
    n("JibanHYojiChk", s.JibanHYojiChk);
    b("DFGaisyuChk", s.DFGaisyuChk);
    b("JokaiChk1", s.JokaiChk1);
    w("KaisyuHyojiNO", s.KaisyuHyojiNO);
    for (int i = 0; i <= 10; ++i) w("kanamono" + std::to_string(i), s.kanamono[i]);
    b("L1HasiraCHK", s.L1HasiraCHK);
    b("TSBairitudataChk", s.TSBairitudataChk);
    n("TSdataChk1", s.TSdataChk1);
    n("TSdataChk2", s.TSdataChk2);
    n("TSdataChk3", s.TSdataChk3);
    n("KeijoWarimasiChk", s.KeijoWarimasiChk);
    n("KaikoKijunTairyokuChk", s.KaikoKijunTairyokuChk);
    for (int k = 1; k <= 3; ++k) n("UtinoriKabeTaka" + std::to_string(k), s.UtinoriKabeTaka[k]);
    b("FileHozonChk", s.FileHozonChk);
    b("FozonHenkoChk2", s.FozonHenkoChk2);
    b("FozonHenkoChk", s.FozonHenkoChk);
    b("SubPanelHyoji", s.SubPanelHyoji);
    b("TextSentakuChk", s.TextSentakuChk);
    n("SitumeiHyoHaba", s.SitumeiHyoHaba);
}

void writeStartupKeys(SettingsStore& store, const std::string& programFolder) {
    store.write(kSectionSettei, "AppPath", programFolder);
    store.write(kSectionUser, "version", "Ver 1.42");
}

Settei2Data loadSettei2(const SettingsStore& store) {
    Settei2Data d;
    for (int i = 1; i <= 19; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "Gijutu%02d", i);
        d.Gijutu[i] = store.read(kSectionSettei2, key, d.Gijutu[i]);
    }
    return d;
}

void saveSettei2(const Settei2Data& d, SettingsStore& store) {
    for (int i = 1; i <= 19; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "Gijutu%02d", i);
        store.write(kSectionSettei2, key, d.Gijutu[i]);
    }
}

}  // namespace kenmora
