// The program's preferences and per-model defaults (section "Settei" of the settings store), one
// field per key, named as the key, with the key's default (the one place the defaults are given);
// and the report-sheet defaults of section "Settei2". Values read are clamped to what the settings dialog lets a user enter, so a
// hand-edited store cannot make a module, an interval or a split count of zero.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/suuti_hani.h"

namespace kenmora {

class SettingsStore;

struct SetteiData {
    // ---- window placement and remembered folders ----
    int32_t Settei0 = 0;      // window left, twips; 0 centres the window
    int32_t Settei1 = 0;      // window top
    int32_t Settei2 = 13000;  // window width
    int32_t Settei3 = 10600;  // window height
    int32_t Settei4 = 0;      // 0 normal, 2 maximised (1 is read as normal)
    std::string datadrive;    // default: the program folder (given to the loader)
    std::string dxfdrive;
    std::string weedrive;
    std::string wallstatdatadrive;

    // ---- board, drawing and input ----
    bool FormNameChk = false;
    double DfGrid = 1820;     // plan module, mm
    bool GRIDONCHK = true;    // grid shown (holder GridHyojiChk)
    bool GRIDinsatuCHK = false;
    int16_t GridColor = 0;    // 0..3
    bool GRIDColorUpCHK = true;
    int16_t Gosa = 200;       // snap pick distance, mm
    double NanameGosa = 300;
    double SakuzuGosa = 20;
    double HyojiZahyo = 15000;
    int16_t HyojunBairitu = 2;  // 1..5
    int16_t ZoomBaiRitu = 4;    // 2..6
    int16_t ScaleHyoji = 0;     // 0..-4
    bool IdoKakuninCHK = true;
    bool JuhukuUMUChk = true;
    bool KyoyoHensinChk = true;
    double Ykiten = 150;
    double Ytaka = 200;
    double Yhaba = 200;
    double Ybunkatu = 15;     // the fill divisions, a fraction kept (the spacing is height ÷ it)
    int16_t KabeNyoryokuNO = 8;
    bool SubPanelHyoji = true;   // exact "True"
    int16_t SitumeiHyoHaba = 3;  // 3..6
    bool TextSentakuChk = false;  // exact "True"
    std::string EDrive;

    // ---- files, printing and calculation ----
    bool FozonHenkoChk = false;
    bool FozonHenkoChk2 = true;
    bool FileHozonChk = true;
    bool JidoHozonChk = false;
    double JidoHozonTime = 10;  // minutes, up to 32767 (a fraction kept)
    std::string insatu;
    std::string InsatuFont = "ＭＳ 明朝";
    int16_t DATEinsatuCHK = 1;
    int16_t DATEinsatu = 0;
    bool BalPriChk = false;
    bool KabeHotomeChk = false;
    bool KabeIroChk = false;
    int16_t KisoSiyoPrnChk = 0;
    int16_t JibanHYojiChk = 0;
    bool KetaHyojiChk = false;  // exact "True"
    bool DFGaisyuChk = false;
    double DxfHasiraHaba = 100;
    int16_t DxfCADType = 1;
    double DxfMojiSu = 10;    // texts of this many characters or more are left out (12.5 keeps 12)
    bool DFRenkabe = true;
    int16_t KeijoWarimasiChk = 1;
    int16_t KaikoKijunTairyokuChk = 1;
    std::array<double, 4> UtinoriKabeTaka = {3, 3, 3, 3};  // index 1..3 (keys UtinoriKabeTaka1..3)

    // ---- per-model defaults (re-read at every new-project reset) ----
    std::string HDhyojiChk = "1;1;1;1;1;1;";
    std::string SyokiGosei1 = "1;1;1;1";
    std::string SyokiGosei2 = "1;1;1;1";
    bool JokaiChk1 = false;  // read with "False" by the reset, with "True" by the settings dialog
    std::string KaisyuHyojiNO = "0";
    int16_t XJikumei = 0;
    int16_t YJikumei = 0;
    int16_t SinGenten = 0;
    bool L1HasiraCHK = true;
    bool NSUJIKAICHK = true;
    bool TantyuKeisanCHK = true;
    bool TSBairitudataChk = false;
    int16_t TSdataChk1 = 0;
    int16_t TSdataChk2 = 0;
    int16_t TSdataChk3 = 0;
    bool RekkaTeigenChk = false;
    bool Jusoku31Chk = true;
    std::array<std::string, 11> kanamono = kanamonoDefaults();  // keys kanamono0..kanamono10

    // ---- notice counters ----
    bool TyuiHyojiKaisu4 = true;
    int16_t TyuiHyojiKaisu6 = 3;
    int16_t TyuiHyojiKaisu7 = 3;
    int16_t TyuiHyojiKaisu8 = 3;
    int16_t Mkai = 4;

    // ---- keys kept by other windows ----
    std::string insatu2;       // paper bin name
    int16_t insatu3 = 0;
    int16_t insatu5 = 0;
    int16_t KitenHyoji = 0;    // 0..4
    int16_t SmollPrint = 0;
    std::string OPTION1 = "True";  // file list sorted by name
    std::string OPTION2 = "True";  // ascending
    int16_t DXF_GentenIchi = 4;    // 0..4
    int32_t RirekiW = 8280;   // twips
    int32_t RirekiH = 3840;
    std::string DanperName;
    std::string DanperBairitu;   // number text, "" when never set
    std::string DanperBairitu1;

    static std::array<std::string, 11> kanamonoDefaults();
};

// Section "Settei2": the report-sheet window's default texts Gijutu01 … Gijutu19, index 1..19.
// Gijutu15 is the office-class option 0..2 as text ("" reads 0); Gijutu16..19 default "令和".
struct Settei2Data {
    std::array<std::string, 20> Gijutu = defaults();
    static std::array<std::string, 20> defaults();
};

// ---- reading and writing ----

// The start-up reading of every key of section "Settei", with its corrections (FozonHenkoChk2
// true forces FozonHenkoChk false; JidoHozonTime 0 reads 10; one trailing "\" of datadrive is
// dropped) and the clamping of clampSettei. The folders default to programFolder.
SetteiData loadSettei(const SettingsStore& store, const std::string& programFolder);
// Re-reads the per-model defaults as the new-project reset does (JokaiChk1 with default "False").
void loadModelDefaults(const SettingsStore& store, SetteiData& s);
// Brings every value into the range the settings dialog allows.
void clampSettei(SetteiData& s);

// The range a numeric setting is kept in. The loader (clampSettei) and the settings dialog take
// every value through the same limits, so the dialog keeps nothing the next start-up would change.
struct SetteiHani {
    double lo, hi;
    double operator()(double v) const { return v < lo ? lo : v > hi ? hi : v; }
};
namespace settei_hani {
// The module, mm: below 100, the shortest wall the plan keeps, no house can be laid out on it
// (1820 then).
inline constexpr SetteiHani DfGrid{100, 10000};
inline constexpr SetteiHani NanameGosa{0, 10000};        // mm
inline constexpr SetteiHani Gosa{50, 10000};             // the snap distance, mm
inline constexpr SetteiHani Ykiten{10, 10000};           // the damper marks, mm
inline constexpr SetteiHani Ytaka{100, 10000};
inline constexpr SetteiHani Yhaba{100, 10000};
inline constexpr SetteiHani Ybunkatu{5, 1000};
inline constexpr SetteiHani HyojiZahyo{10000, kZahyoGendo};  // the display range, mm: the plan's bound
inline constexpr SetteiHani JidoHozonTime{0, 32767};     // minutes (0 or less: 10)
inline constexpr SetteiHani DxfHasiraHaba{0, 10000};     // mm, the absolute value
inline constexpr SetteiHani DxfMojiSu{5, 32767};
inline constexpr SetteiHani UtinoriKabeTaka{1, 10};      // m: a storey of a house
inline constexpr SetteiHani KaiHokoKeisu{0, 10};         // 0 or less: the group's default
}  // namespace settei_hani

// The auto-save interval as kept: 0 or less is 10 (it would save at every tick); any other is
// taken as it is, a fraction too (2.5 saves every 150 seconds, 0.4 every 24).
double jidoHozonTimeSeiri(double minutes);
// A storey factor of SyokiGosei1/2 as kept: 0 or less is zeroValue (0.7 or 1).
double kaiHokoKeisuSeiri(double v, double zeroValue);
// Writes the keys the settings dialog's 設定 writes, in its order. The dialog first sets
// SyokiGosei1/2 (formatSyokiGosei of the project's factors) and KaisyuHyojiNO.
void saveSetteiDialog(const SetteiData& s, SettingsStore& store);
// The shut-down's remembered folders.
void saveFolders(SettingsStore& store, const SetteiData& settei);
// Writes the keys written at every start: AppPath and the version text of section "User".
void writeStartupKeys(SettingsStore& store, const std::string& programFolder);

// The name of the key of section "Settei" whose holder is member m (every key is in one table in
// settei.cpp, with its form and who reads and writes it; its default is the member's default).
std::string setteiKeyOf(const void* holder, const SetteiData& s);
template <class T>
std::string setteiKey(T SetteiData::*m) {
    static const SetteiData probe;
    return setteiKeyOf(&(probe.*m), probe);
}

Settei2Data loadSettei2(const SettingsStore& store);
void saveSettei2(const Settei2Data& d, SettingsStore& store);

// ---- forms of the stored texts ----
// Text-to-Boolean: "True"/"False" in any letter case, or a number (0 false); nullopt otherwise.
std::optional<bool> settingBool(std::string_view text);
// "True" / "False".
std::string settingText(bool v);
// Plain decimal text of a number ("1820", "0.7").
std::string settingText(double v);
// HDhyojiChk: flag i is the number of character 2i+1 ("1;0;1;1;0;1;"), each 0 or 1.
std::array<int16_t, 6> parseHDhyojiChk(std::string_view text);
std::string formatHDhyojiChk(const std::array<int16_t, 6>& flags);
// SyokiGosei1/2: four numbers separated by ";"; a 0 or less (or a missing number) becomes
// zeroValue (0.7 for SyokiGosei1, 1 for SyokiGosei2), each kept by kaiHokoKeisuSeiri.
std::array<double, 4> parseSyokiGosei(std::string_view text, double zeroValue);
// Four factors joined by ";", each without a leading zero before the point (".7;.7;1;1").
std::string formatSyokiGosei(const std::array<double, 4>& factors);

}  // namespace kenmora
