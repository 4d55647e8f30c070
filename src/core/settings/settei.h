// The program's preferences and per-model defaults (section "Settei" of the settings store), one
// field per key, named as the key, with the key's default; and the report-sheet defaults of
// section "Settei2".
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kenmora {

class SettingsStore;

struct SetteiData {
    // ---- window placement and remembered folders ----
    int16_t Settei0 = 0;      // window left, twips; 0 centres the window
    int16_t Settei1 = 0;      // window top
    int16_t Settei2 = 13000;  // window width
    int16_t Settei3 = 10600;  // window height
    int16_t Settei4 = 0;      // 0 normal, 2 maximised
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
    int16_t Ybunkatu = 15;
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
    double JidoHozonTime = 10;  // minutes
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
    int16_t DxfMojiSu = 10;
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
    int16_t RirekiW = 8280;
    int16_t RirekiH = 3840;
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

}  // namespace kenmora
