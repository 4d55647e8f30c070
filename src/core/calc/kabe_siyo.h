// The wall specification table KabeSiyoData (18 fields x 40 rows, indexed (field, row); rows
// 0..19 are ①..⑳, rows 20..39 Ａ..Ｔ; a wall refers to row ZumenNo - 1) and its arithmetic: the
// wall multiplier and brace code of a row, the base strength of a face-material code, the brace
// reduction and totals of a row, the check against the diagnosis method, the wall tool's
// description and the editor's store and bulk multiplier commands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/cell.h"

namespace kenmora {

struct Project;
struct SurveyEnv;
class Messages;

namespace siyo {
inline constexpr int SiyoGaihekiYoso = 0;
inline constexpr int SiyoJikugumiYoso = 1;
inline constexpr int SiyoNaihekiYoso = 2;
inline constexpr int SiyoGaihekiTairyoku = 3;
inline constexpr int SiyoJikugumiTairyoku = 4;
inline constexpr int SiyoNaihekiTairyoku = 5;
inline constexpr int SiyoKijunTairyoku = 6;
inline constexpr int SiyoTeigenRitu = 7;
inline constexpr int SiyoGaihekiGosei = 8;
inline constexpr int SiyoJikugumiGosei = 9;
inline constexpr int SiyoNaihekiGosei = 10;
inline constexpr int SiyoKijunGosei = 11;
inline constexpr int SiyoSujikaiTanbuNO = 12;
inline constexpr int SiyoSujikaiTeigenTairyoku = 13;
inline constexpr int SiyoSujikaiSyurui = 14;
inline constexpr int SiyoSujikaiTeigenGosei = 15;
inline constexpr int SiyoKabeBairitu = 16;
inline constexpr int SiyoNchiSujikaiNO = 17;
}  // namespace siyo

// A numeric cell of the table read as its leading number (an empty or non-numeric text is 0).
double siyoNum(const CellTable& t, int field, int row);

// Row of the wall specification table entered by a wall tool, or -1 for a tool that selects none
// (tools 8..17 rows 0..9, 38..47 rows 10..19, 49..68 rows 20..39).
int kabeSiyoGyoOfTool(int ToolNo);

// Base strength (kN/m, as text) of a face-material code compared as text; "0" for codes not
// listed.
std::string KijunTairyokuSyutoku(std::string_view code);

// Recomputes SiyoKabeBairitu and SiyoNchiSujikaiNO of one row from its element names (or, with
// BairituHenkanHoho, from its element strengths).
void KabeBairituSantei(Project& p, int row);

// ---- row arithmetic ----

enum class JikugumiSyu { DonuriSujikai, Sujikai, Nasi };
struct JikugumiBunrui {
    JikugumiSyu syu = JikugumiSyu::Nasi;
    double U = 0;  // wall part of the strength, kN/m (earthen wall with brace)
    double K = 0;  // wall part of the stiffness, kN/rad/m
};
// Kind of a frame element by the texts its name contains.
JikugumiBunrui jikugumiBunrui(std::string_view name);

// The largest wall parts U and K of an earthen wall with brace (jikugumiBunrui): a brace typed
// weaker than its wall's part leaves a reduced brace part as low as −U, −K.
JikugumiBunrui donuriSujikaiSaidai();

// The largest wall multiplier KabeBairituSantei can derive: every text its tables count in one
// name (no upper limit applies to a derived multiplier), or three elements at the most the element
// panel stores (kabeSiyoYosoSaidai) converted at 1.96 kN.
double kabeBairituSaidai();

// Fix(100 x + 0.01) / 100: strengths truncated to 0.01 kN/m.
double T2(double x);

// The face-height deduction of one face element (strength Q kN/m, stiffness K kN/rad/m) of a wall
// H m high whose face reaches h m: when 0 < h < H and h / H > 0.7, with r = Fix(h / H × 0.9 × 1000)
// / 1000, the strength Fix(0.01 + 100 (1 − r) Q) / 100 and the stiffness Fix(0.01 + (1 − r) K);
// none otherwise. The apply step and the attribute editor both take it from here.
// Whether the precise method takes a wall for slender: its inner height h more than 3.5 times its
// length L (both in m), by the decimal ratio, so that 2.1 m over 0.6 m (exactly 3.5) is not. The
// calculation's brace correction, the joint results' list and marks, the printed tables and the
// board's mark and colour all ask here.
bool takasaHiKoeru(double h, double L);

struct MenTakaKojo {
    double tairyoku = 0;
    double gosei = 0;
};
MenTakaKojo menTakaKojo(double h, double H, double Q, double K);

// The frame element's base strength and stiffness after the brace end-joint reduction r (rate of
// the end-joint class): only the brace share is reduced, the earthen wall that carries a brace
// keeps its own part (jikugumiBunrui). Strength T2(((Q - U) r + U)), stiffness
// Fix((K - K_U) r + K_U + 0.01). The printed wall list and height-correction list read it.
struct SujikaiTeigenTi {
    double tairyoku = 0;
    double gosei = 0;
};
SujikaiTeigenTi sujikaiTeigenTi(std::string_view frameName, double Q, double K, double r);

// Reduction rate of the brace by its end joint: class 1..4 for the options "２倍用金物以上",
// "１．５倍用金物", "釘打ち（2-N75程度）以下", "低減なし" (option index + 1), nullopt for none.
// Writes SiyoTeigenRitu and, when a class is given, SiyoSujikaiTanbuNO.
void teigenRituSettei(CellTable& KabeSiyoData, int row, std::optional<int> tanbuClass);
// The cap of a row's total base strength, kN/m: 10 with the general method, 14 with the precise.
inline double kabeSiyoTairyokuJogen(int SindanHohoNO) { return SindanHohoNO == 1 ? 10 : 14; }
// The most an element's base strength may be, kN/m, with either method: the larger cap of a row's
// total (the elements are stored as given; only their total is capped).
inline double kabeSiyoYosoJogen() { return kabeSiyoTairyokuJogen(2); }
// The most a stiffness of a wall or a damper may be, kN/rad/m (per element; the precise method's
// lists give at most a few thousand).
inline constexpr double kKabeGoseiSaidai = 99999;
// The most a row's total base strength may hold, kN/m: three elements at the precise method's cap
// (a predecessor's total, stored uncapped).
inline double kabeSiyoGokeiSaidai() { return 3 * kabeSiyoTairyokuJogen(2); }
// The most an element's base strength may be as the element panel stores it, kN/m: the panel takes
// an entry's strength as the entry gives it and caps only the row's total, so an element alone may
// be what a total may hold.
inline double kabeSiyoYosoSaidai() { return kabeSiyoGokeiSaidai(); }
// Totals of the element panel (with the cap of kabeSiyoTairyokuJogen).
void yosoGokeiKeisan(CellTable& KabeSiyoData, int row, int SindanHohoNO);
// Totals of the correction panel: the typed rate applies with either method to the reduced brace.
void teiseiGokeiKeisan(CellTable& KabeSiyoData, int row, int SindanHohoNO);
// Reduced brace strength and stiffness for display in the correction panel.
struct SujikaiPreview {
    double tairyoku = 0;
    double gosei = 0;
};
SujikaiPreview sujikaiPreview(std::string_view frameName, double s, double k, double r);

// ---- checks and descriptions ----

// Checks the table against the diagnosis method; in the general method a row made for the precise
// method clears the precise-only fields of every row and the opening and deterioration of every
// wall. Sets and returns KabeSiyoFuittiChk.
bool KabeSiyoHohoSeiri(Project& p);
// The warning the callers show when KabeSiyoHohoSeiri reports a mismatch.
void kabeSiyoFuittiKeikoku(const Project& p, Messages& msg);

// True when the specification row of the wall tool has a frame element name containing "筋かい"
// (sets SujikaiKabeChk).
bool SujikaiKabeHantei(Project& p, int ToolNo);

// The lines of the tool description List6 for the tool ToolNo.
std::vector<std::string> KabeSiyoSetumeiHyoji(const Project& p, int ToolNo);

// A click on the wall attribute panel option Option16(i) while the wall tool ToolNo is chosen.
void Option16Click(SurveyEnv& env, int i, int ToolNo);

// A choice in the frame-element box Combo1(1) of the element panel: offers the brace end-joint
// options for a wooden brace of the precise method, and closes the face boxes for "壁仕様不明".
void Combo1JikugumiClick(SurveyEnv& env, std::string_view name);

// The wall-type damper's product entry Combo1(3): an entry "name;strength[;stiffness]" puts the
// name into Text3(0), the strength formatted "0.00" into Text3(1) and, in the precise method, the
// stiffness as a plain number into Text3(2); an empty entry empties the three boxes; an entry
// without ";" changes nothing.
void Combo1SeihinSentaku(SurveyEnv& env, std::string_view entry);

// ---- editor commands ----

// Splitting of an element-list entry "name;strength[;stiffness]".
struct YosoEntry {
    std::string name;
    double tairyoku = 0;
    std::optional<std::string> gosei;  // stored as typed, untrimmed
};
std::optional<YosoEntry> yosoEntryBunkatu(std::string_view entry);

// "設　　定" of the element panel: composes row `row` from the three element boxes and the brace
// end-joint option (index 0..3 or nullopt), derives its multiplier and marks the project changed.
void KabeSiyoSettei(SurveyEnv& env, int row, std::string_view outer, std::string_view frame,
                    std::string_view inner, std::optional<int> tanbuOption);

// "壁倍": asks, then derives the multiplier of every row in use. Returns false when declined.
bool KabeBairituIkkatu(SurveyEnv& env);

}  // namespace kenmora
