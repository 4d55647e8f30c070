// One whole project: the entity table, the axis tables, the wall specification table, the
// survey inputs and switches, the results and their captions. Reset, read, normalise, apply,
// calculate, write and print all take it explicitly; nothing of it is global.
//
// Names are the domain names the whole program shares. Per-storey values are std::array<…, 4>
// indexed 1..3 (index 0 unused unless noted). Tables keep their (field, row) indexing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/cell.h"
#include "model/kabe_list.h"
#include "model/captions.h"
#include "model/display_state.h"
#include "model/survey_inputs.h"

namespace kenmora {

// Kind codes of column 0 of the entity table.
namespace kind {
inline constexpr int Hojosen = 1;           // auxiliary line
inline constexpr int SikakuYuka = 2;        // rectangle floor edge
inline constexpr int TairyokuKabe = 4;      // bearing wall
inline constexpr int SankakuYuka = 5;       // triangle floor edge
inline constexpr int Tantyu = 6;            // single (independent) column
inline constexpr int Hari = 7;              // beam
inline constexpr int ToshiHasira = 8;       // through column
inline constexpr int DesumiHasira = 9;      // corner-column mark
inline constexpr int KoyaMonooki = 10;      // attic storage edge
inline constexpr int HeyasenSyokyo = 11;    // room-line eraser
inline constexpr int HiutiHari = 12;        // horizontal angle brace
inline constexpr int YukaGousei = 13;       // floor-stiffness region edge
inline constexpr int TairyokuKabeSen = 14;  // bearing-wall line (only from files)
inline constexpr int BalSikakuYuka = 21;    // balcony-type rectangle edge (only from files)
inline constexpr int JunKabe = 41;          // wall of a second kind (only from files)
inline constexpr int BalSankakuYuka = 51;   // balcony-type triangle edge (only from files)
inline constexpr int Kokabe = 71;           // low wall (only from files)
inline constexpr int Sasigamoi = 72;        // deep head beam (only from files)
inline constexpr int Nukikou = 73;          // through-tie frame (only from files)
inline constexpr int TareKabe = 74;         // hanging wall
inline constexpr int TareKosiKabe = 75;     // hanging and waist wall
inline constexpr int SeisinSiguti = 200;    // joint-type damper
inline constexpr int SeisinKabe = 201;      // wall-mounted damper
inline constexpr int YukaGaisyuLine = 300;  // floor outline line
}  // namespace kind

// Codes of the diagnosis switches that the calculation compares.
namespace sindan {  // SindanHohoNO
inline constexpr int Ippan = 1;    // general method (一般診断法)
inline constexpr int Seimitu = 2;  // precise method 1 (精密診断法１)
}  // namespace sindan
namespace koho {  // KohoNO
inline constexpr int Jiku = 1;   // conventional post and beam (在来軸組構法)
inline constexpr int Dento = 2;  // traditional construction (伝統的構法)
inline constexpr int Waku = 3;   // platform frame (枠組壁工法)
}  // namespace koho
namespace hituyo {  // HituyoTairyokuHohoNO
inline constexpr int Sekourei = 1;    // after the building code's enforcement order
inline constexpr int Hensin = 2;      // simplified, with eccentricity
inline constexpr int Yonbunkatu = 3;  // simplified, four-division method
}  // namespace hituyo
inline constexpr int kTasetuKuiki = 2;  // SekisetuTiikiNO of a heavy-snow area (多雪区域)
// HimokuzoWarimasi of a ground storey not of timber (1.0 otherwise); storey 1 is then outside the
// diagnosis.
inline constexpr double kHimokuzoWarimasi = 1.2;

// Columns of the entity table shared by all kinds, and those of a bearing wall.
namespace col {
inline constexpr int ZumenSyubetu = 0;
inline constexpr int ZumenX1 = 1;
inline constexpr int ZumenY1 = 2;
inline constexpr int ZumenX2 = 3;
inline constexpr int ZumenY2 = 4;
inline constexpr int ZumenMei = 5;
inline constexpr int ZumenSenHaba = 6;
inline constexpr int ZumenIro = 7;
inline constexpr int ZumenKai = 8;
inline constexpr int ZumenNo = 9;
inline constexpr int KabeBairitu = 10;
inline constexpr int KabeBango = 11;
inline constexpr int KabeHoko = 12;
inline constexpr int SujikaiHoko = 13;
inline constexpr int KabeKijunTairyoku = 14;
inline constexpr int KabeKijunGosei = 15;
inline constexpr int KabeSetugoSiyo = 16;
inline constexpr int KabeRekka = 18;
inline constexpr int KabeKaiko = 20;
inline constexpr int KabeKaikoSyurui = 21;
inline constexpr int KabeKisoSiyo = 23;
inline constexpr int KabeRekkaKaisyu = 24;
inline constexpr int KabeSetugoKaisyu = 25;
inline constexpr int KabeKisoKaisyu = 26;
inline constexpr int KabeSotoYoso = 27;
inline constexpr int KabeJikugumiYoso = 28;
inline constexpr int KabeUtiYoso = 29;
inline constexpr int KabeSiyo13 = 30;
inline constexpr int KabeSiyo15 = 31;
inline constexpr int KabeTaka = 32;
inline constexpr int KabeRenzokuKekka = 33;
inline constexpr int KabeKaikoRinsetu = 34;
inline constexpr int KabeSotoYosoTaka = 35;
inline constexpr int KabeUtiYosoTaka = 36;
// Floor parts (kinds 2, 5 and 10, and 21, 51 from files): the rotation and sizes of a numerically
// entered shape and the floor attribute; attic storage (10) keeps its inner height where floors
// keep their room name.
inline constexpr int YukaKaitenKaku = 11;  // rotation angle in degrees; 0 for drawn shapes
inline constexpr int YukaSunpoX = 12;      // size X of a numerically entered shape, mm
inline constexpr int YukaSunpoY = 13;      // size Y, mm
inline constexpr int YukaZokusei = 15;     // 0 area and centre counted, 1 area only, 2 neither
inline constexpr int KoyaTakasa = 5;       // attic storage: average inner height, m
// Floor-stiffness region edges (kind 13); the region's floor multiplier is in ZumenSenHaba.
inline constexpr int YukaGouseiSiyo = 10;          // diaphragm specification choice 1..22
inline constexpr int YukaGouseiMenseki = 11;       // the region's area, m²
inline constexpr int YukaGouseiHiuti = 12;         // horizontal-brace kind 17..25, 26 none
inline constexpr int YukaGouseiHiutiBairitu = 13;  // the floor multiplier of that brace kind
// Joint-type damper (kind 200): the placement option 0..7 of the damper tool.
inline constexpr int SigutiHaiti = 10;
// Wall-mounted damper (kind 201): the wall it is mounted on.
inline constexpr int SeisinKabeBango = 25;
inline constexpr int SeisinKabeX1 = 26;  // 26..29: the wall's x1, y1, x2, y2 at placement
}  // namespace col

inline constexpr int kZumenFields = 39;
inline constexpr int kZumenRows = 1001;  // rows 1..1000 used, row 0 never
inline constexpr int kZumenMax = 1000;

// Rows 1..n of an entity table that hold entities: the count ZumenDataSu kept within the table, so
// that a count from a file or a stale counter never walks past its last row. Every walk over the
// rows in use takes its end from here.
inline int zumenGyoSu(const CellTable& ZumenData, int ZumenDataSu) {
    const int last = ZumenData.rows() - 1;
    if (ZumenDataSu <= 0 || last <= 0) return 0;
    return ZumenDataSu < last ? ZumenDataSu : last;
}
inline constexpr int kTorisinFields = 19;
inline constexpr int kTorisinRows = 101;  // rows 1..100
inline constexpr int kNanameTorisinFields = 10;
inline constexpr int kNanameTorisinRows = 21;  // rows 1..20
inline constexpr int kNanameTorisinMax = 20;
inline constexpr int kKabeSiyoFields = 18;
inline constexpr int kKabeSiyoRows = 40;  // row = specification number - 1
inline constexpr int kHokokusyoSize = 501;  // 0..500
inline constexpr int kSekeisyaSize = 20;
inline constexpr int kYukaKajuSize = 67;    // 0..66
inline constexpr int kBackDataMax = 1000;  // underlay rows a storey holds
inline constexpr int kBackDataFields = 10;
inline constexpr int kBackDataRows = 1001;  // rows 1..1000
inline constexpr int kGridSize = 53;        // joint grids 0..52 each way

// A 53 x 53 grid of texts in the joint-grid layout, indexed (first, second) as written in the
// domain: cell (0, c) the X coordinate of X position c - 2, cell (r, 0) the Y coordinate of Y
// position r - 2, cell (r, c) the value of the column there; "" where there is none.
class JointGrid {
public:
    // The cells are made at the first write; until then every cell reads "".
    JointGrid() = default;
    std::string& operator()(int r, int c) {
        const std::size_t i = index(r, c);
        if (cells_.empty()) cells_.resize(std::size_t(kGridSize) * kGridSize);
        return cells_[i];
    }
    const std::string& operator()(int r, int c) const {
        static const std::string none;
        const std::size_t i = index(r, c);
        return cells_.empty() ? none : cells_[i];
    }
    static bool inRange(int r, int c) { return r >= 0 && r < kGridSize && c >= 0 && c < kGridSize; }
    void clear() { cells_.clear(); }
    bool operator==(const JointGrid& o) const {
        if (cells_.empty() || o.cells_.empty()) {
            const std::vector<std::string>& made = cells_.empty() ? o.cells_ : cells_;
            for (const std::string& s : made)
                if (!s.empty()) return false;
            return true;
        }
        return cells_ == o.cells_;
    }

private:
    static std::size_t index(int r, int c) {
        if (!inRange(r, c)) throw std::out_of_range("joint grid index out of range");
        return std::size_t(r) * kGridSize + c;
    }
    std::vector<std::string> cells_;
};

template <class T>
using PerStorey = std::array<T, 4>;  // index 1..3

// One end-quarter wall table: columns 0 position (mm), 1 label code (specification number; 100
// window-type and 101 sweep-out opening wall), 2 length (mm), 3 strength (kN), indexed (column,
// row); row 0 unused, rows 1..100 filled from 1, the first row whose column 1 is 0 ends it.
class TanbuKabeHyo {
public:
    static constexpr int kGyo = 100;
    double& operator()(int c, int r) { return cells_.at(std::size_t(r)).at(std::size_t(c)); }
    double operator()(int c, int r) const { return cells_.at(std::size_t(r)).at(std::size_t(c)); }
    // Rows in use, as the readers count them.
    int gyoSu() const {
        int r = 1;
        while (r <= kGyo && cells_[std::size_t(r)][1] != 0) ++r;
        return r - 1;
    }
    void clear() {
        cells_ = {};
        hasira_ = {};
    }
    // Code 100 stands for a window-type opening wall and for an independent column alike; the
    // end-quarter step marks the columns so that the printed table can tell them apart.
    bool hasira(int r) const { return hasira_.at(std::size_t(r)); }
    void setHasira(int r, bool v) { hasira_.at(std::size_t(r)) = v; }
    bool operator==(const TanbuKabeHyo&) const = default;

private:
    std::array<std::array<double, 4>, kGyo + 1> cells_{};
    std::array<bool, kGyo + 1> hasira_{};
};

struct Project {
    // ---- entity table and its counters ----
    CellTable ZumenData{kZumenFields, kZumenRows};  // (column, row)
    int16_t ZumenDataSu = 0;
    int16_t KabeBangoSu = 0;
    int16_t SikakuYukaSu = 0;
    int16_t SankakuYukaSu = 0;
    int16_t YukaGouseiSu = 0;
    int16_t TairyokuKabeSenSu = 0;

    // ---- axis lines ----
    CellTable TorisinData{kTorisinFields, kTorisinRows};                 // (field, row)
    CellTable NanameTorisinData{kNanameTorisinFields, kNanameTorisinRows};  // (field, row)
    int16_t TorisinSu = 0;
    int16_t TorisinSuX = 0;
    int16_t TorisinSuY = 0;
    int16_t NanameTorisinSu = 0;
    int16_t TorisinSuMae = 0;     // axis lines when the current tool was chosen or the file read
    int16_t XJikumeiSyubetu = 0;  // naming style of the X axis lines 0..6
    int16_t YJikumeiSyubetu = 0;
    int16_t SinGentenNo = 0;      // corner the axis lines are numbered from, 0..3

    // ---- flags ----
    bool HenkoAri = false;         // changed since load, save or reset
    bool HenkoChk2 = false;
    bool SeiriKanoChk = false;     // normalisation allowed
    bool NyuryokuKanoChk = false;  // survey controls live
    bool SyokikaChu = false;       // reset running
    PerStorey<bool> GaisyuLineAri{};  // floor outline closed
    bool KabeJufukuSakujoChk = false;  // the next normalisation also removes overlapping walls
    PerStorey<int16_t> KabeJufukuSu{};  // walls the last overlap removal took, per storey

    // ---- wall specification table (field, row), row = specification number - 1 ----
    CellTable KabeSiyoData{kKabeSiyoFields, kKabeSiyoRows};

    // ---- records and small tables ----
    std::vector<Cell> HokokusyoData = std::vector<Cell>(kHokokusyoSize);  // 0..500, Empty when erased
    std::array<Cell, kSekeisyaSize> SekeisyaData = filled<kSekeisyaSize>(Cell::str(""));
    std::array<Cell, kYukaKajuSize> YukaKajuData = filled<kYukaKajuSize>(Cell::str(""));  // 0..66
    double TatemonoTakasa = 0;
    // Building lengths: row 2(s-1) building length, 2(s-1)+1 length of walls without openings, m;
    // second index 0 X, 1 Y.
    std::array<std::array<double, 2>, 6> TatemonoNagasaData{};
    // Other-strength factor per storey (index storey - 1) and direction (0 X, 1 Y).
    std::array<std::array<double, 2>, 3> TaTairyokuKeisu{};
    // Stiffness-ratio reduction factors (storey 2..3, 0 building-code X, 1 building-code Y,
    // 2 simplified X, 3 simplified Y).
    std::array<std::array<double, 4>, 4> KaiHokoKeisu = {{{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}}};
    // End-quarter floor area corrections, indexed (c, r), c and r 0..3.
    std::array<std::array<double, 4>, 4> TanbuYukaMensekiHosei{};
    // Special floor-diaphragm specifications 31..35: (0, j) name, (1, j) floor multiplier.
    CellTable TokusyuYukaBairitu{2, 5};
    // Display-range frame, indexed (c, r), 0..4 each.
    std::array<std::array<double, 5>, 5> HyojiHaniWaku{};
    // Hardware tally: (class 0..10, 0) class symbol, (class, s) count on storey s = 1..2.
    CellTable KanamonoKazu{11, 3};
    std::array<int16_t, 6> HDhyojiFlag = {1, 1, 1, 1, 1, 1};  // hold-down mark per N-value class

    // ---- underlay tables (storey 1..3), rows 1..BackDataSu[s], (field, row) ----
    PerStorey<CellTable> BackData{CellTable(), CellTable(kBackDataFields, kBackDataRows),
                                  CellTable(kBackDataFields, kBackDataRows),
                                  CellTable(kBackDataFields, kBackDataRows)};
    PerStorey<int16_t> BackDataSu{};

    // ---- joint grids (results of the joint collection; not saved) ----
    JointGrid NchiGrid1, NchiGrid2;
    JointGrid KanamonoGrid1, KanamonoGrid2;
    JointGrid ToshiHasiraGrid;
    JointGrid DesumiGrid1, DesumiGrid2;
    JointGrid SetugoSiyoGrid1, SetugoSiyoGrid2;
    // X and Y positions in the grids (at most 50 each): as used by the passes, and as published
    // to the readers of the grids (joint plan, joint list, tally).
    int16_t HasiraIchiSuX = 0;
    int16_t HasiraIchiSuY = 0;
    int16_t SetugoGridSuX = 0;
    int16_t SetugoGridSuY = 0;
    bool KanamonoKekkaAri = false;  // the joint window's grids are current

    // ---- diagnosis switches ----
    int16_t SindanHohoNO = 1;          // 1 general, 2 precise
    int16_t KohoNO = 1;                // 1 conventional, 2 traditional, 3 platform frame
    int16_t KaisuNO = 0;               // storeys minus one
    int16_t HituyoTairyokuHohoNO = 2;  // required-strength method 1..3
    bool Hitai1Chk = false;            // true 必耐1, false 必耐2
    int16_t TatemonoSiyoNO = 0;        // building weight class 0..2
    int16_t KajuTatemonoSyurui = 0;
    double TiikiKeisu = 1.0;
    int16_t TiikiKeisuNO = 0;
    double KozotaiKeisu = 1.0;
    int16_t JibanSyubetuNO = 0;
    double NanjakuJibanKeisu = 1;
    double HimokuzoWarimasi = 1;
    int16_t SekisetuTiikiNO = 1;
    double SaisinSekisetu = 0;
    bool Fukinuke4mChk = false;
    PerStorey<double> KeijoWarimasiNyuryoku = {1, 1, 1, 1};
    double KyoyoHensinRitu = 0.3;
    int16_t YukaSiyoNO = 1;
    PerStorey<int16_t> SetugoSiyoKai = {1, 1, 1, 1};
    PerStorey<int16_t> SetugoSiyoMae = {1, 1, 1, 1};
    int16_t SetugoKeisanUMU = 0;       // joint calculation 1 on, 0 off
    bool KiriageChk = true;
    bool KabeItiKaisuChk = false;
    bool YuKaikoKabeChk = true;
    int16_t HokokusyoNO = 1;           // report form 1..4
    int16_t HyosiKahituNO = 0;         // report stage 0..5
    bool TanKabeSanteiChk = false;
    bool RenKabeSanteiChk = true;
    bool HoseiYukaMensekiChk = false;
    bool RekkaJogen09Chk = false;
    bool RekkaTeigenHoho = false;
    bool Jusoku31Hoho = true;
    bool BairituHenkanHoho = false;
    int16_t SekkoBoardChk = 0;         // 0/1
    int16_t Kokuji1100Chk = 0;         // 0/1
    int16_t BairituKiriageChk = 0;     // 0/1
    int16_t KisoSiyoNO = 1;
    int16_t KisoSiyoHanei = 1;
    bool L1HasiraSitei = true;         // true L1 = 1.0, false 1.2
    bool NchiSujikaiChk = true;
    bool TantyuKeisanUMU = true;
    bool UtiwakeMensekiChk = false;
    bool Utiwake4bunkatuChk = false;
    bool KoryoNasiKeisanChk = false;
    bool SetugoSiyoHyojiChu = false;   // hardware shown by joint specification
    bool KaisyuKabeHyojiChu = false;   // retrofit wall display chosen
    Cell KaisyuHyojiSitei = Cell::str("0");  // retrofit display choice 0..19
    double ModuleSunpo = 1820;         // plan module, mm
    double GridKankaku = 455;          // grid spacing, mm: a quarter of the module

    // ---- written by the survey pages and the apply step (NyuryokuHanei) ----
    double RekkadoDK = 1;              // deterioration reduction factor dK (general method)
    int16_t Tiku10NO = 1;              // building age of the deterioration page: 0 未満, 1 以上
    double JuryoKeisu1 = 1.43;         // unit weights of the weight class (centre of gravity)
    double JuryoKeisu2 = 2.15;
    double HyojunSendanKeisu = 1;      // C0 of the building-code method (precise method)
    double SekisetuKasan = 0;          // snow addition to the required-strength coefficient
    std::string SeisinSigutiMei;       // joint-type damper product
    double SeisinSigutiTairyoku = 0;   // kN per place
    double SeisinSigutiGosei = 0;      // kN/rad per place
    bool SeisinSigutiChk = false;      // joint-type damper values set
    bool SeisinKabeAri = false;        // wall-type damper values set
    bool KabeSiyoFuittiChk = false;    // specification table does not suit the method
    bool SujikaiKabeChk = false;       // the current wall tool's specification has a brace
    int16_t TeigenSetugoSiyo = 1;      // joint class last chosen (the collection overwrites it)
    int16_t KanamonoHyojiMode = 1;     // hardware plan display 1, 2, 3 off
    int16_t KanamonoIHyojiNasi = 0;    // 1: positions coded (い) left out of the hardware plan
    // Single braces counted by the board's brace pass: 0 X walls of codes 1/4/7, 1 X walls of
    // 2/5/8, 2 Y walls of 1/4/7, 3 Y walls of 2/5/8.
    std::array<int16_t, 4> KataSujikaiSu{};
    bool SetugoKeisanNasiTuchiZumi = false;  // the "joint calculation off" notice was declined
    bool SaiKeisanChu = false;         // a recalculation wrapper is applying the pages
    bool InsatuJunbiChu = false;       // the print command is applying the pages
    // How often this project's pages were applied (NyuryokuHanei) and its strengths and scores
    // computed (HoyuTairyokuKeisan, the second half that ends every recalculation) since it was
    // made or read: the window tests tell by them that a step applied or recalculated, and then
    // compare what the window shows with a recalculation of their own. Not saved.
    uint32_t HaneiKaisu = 0;
    uint32_t KeisanKaisu = 0;
    // How often the user set the floor-area breakdown by hand (its switches, its adjusters): a
    // breakdown that changed without it was rebuilt from the plan by a view (its page shown, a
    // print), which the editor's undo may give back with the plan. Not saved.
    uint32_t UtiwakeSosaKaisu = 0;
    PerStorey<double> SindanMensekiDf{};  // default diagnosis floor area of the breakdown
    // Default end-quarter floor areas of the breakdown page, (side 0..3, storey 1..3).
    std::array<std::array<double, 4>, 4> TanbuYukaMensekiDf{};
    // Supported-weight areas of the breakdown page as shown ("0.00" texts, "" blank), indexed
    // (row, column): rows 0 "１階床", 1..3 "１　層".."３　層"; columns 0 床, 1 屋根, 2 ﾊﾞﾙｺﾆｰ,
    // 3 小屋物置. The building-code load table takes its areas from here when (0, 0) is above 0.
    std::array<std::array<std::string, 4>, 4> SijiJuryoMensekiHyo{};
    // End-quarter areas of the four-division method, (side 0 左, 1 右, 2 下, 3 上; storey 1..3), m².
    std::array<std::array<double, 4>, 4> TanbuMenseki{};
    std::array<std::array<double, 4>, 4> SikakuTanbuMenseki{};
    std::array<std::array<double, 4>, 4> SankakuTanbuMenseki{};
    std::array<std::array<double, 4>, 4> KoyaTanbuMenseki1{};  // attic storage of the storey
    std::array<std::array<double, 4>, 4> KoyaTanbuMenseki2{};  // storeys 2, 3: counted into storey 1
    std::array<std::array<double, 4>, 4> KoyaTanbuMenseki3{};  // storey 3: counted into storey 2
    // Further four-division results, rebuilt by every run of the four-division score (quarter q:
    // 0 左, 1 右, 2 下, 3 上). Areas of the storeys above over an end quarter, m²: JokaiTanbuMenseki1
    // (q, 0) storey 2 and (q, 1) storey 3 over storey 1; JokaiTanbuMenseki2 (q, 0) storey 3 over
    // storey 2.
    std::array<std::array<double, 2>, 4> JokaiTanbuMenseki1{};
    std::array<std::array<double, 2>, 4> JokaiTanbuMenseki2{};
    // Required strength per floor area of an end quarter, (storeys above 0..2, storey 1..3), kN/m²:
    // the project's own values, table 3.1, and both with snow and surcharges applied (unrounded).
    std::array<std::array<double, 4>, 3> TanbuHituyoKeisu{};
    std::array<std::array<double, 4>, 3> TanbuHituyoKeisu31{};
    std::array<std::array<double, 4>, 3> TanbuHituyoKeisuHosei{};
    std::array<std::array<double, 4>, 3> TanbuHituyoKeisu31Hosei{};
    // Per direction, (end quarter i, storey 1..3): i 0 bottom / 1 top for X (quarters 2, 3), 0 left /
    // 1 right for Y (quarters 0, 1). Required strength (kN, two decimals), held strength of the
    // elements standing in the quarter (kN, unrounded) and sufficiency ratio (truncated to 0.01).
    std::array<std::array<double, 4>, 2> TanbuHituyoTairyokuX{};
    std::array<std::array<double, 4>, 2> TanbuHituyoTairyokuY{};
    std::array<std::array<double, 4>, 2> TanbuTairyokuX{};
    std::array<std::array<double, 4>, 2> TanbuTairyokuY{};
    std::array<std::array<double, 4>, 2> JusokuRituX{};
    std::array<std::array<double, 4>, 2> JusokuRituY{};
    // The end-quarter wall tables TanbuKabe{s}X0 … TanbuKabe{s}Y1 as TanbuKabeX[s][n] and
    // TanbuKabeY[s][n]: Y0 left, Y1 right, but X0 top and X1 bottom.
    PerStorey<std::array<TanbuKabeHyo, 2>> TanbuKabeX{};
    PerStorey<std::array<TanbuKabeHyo, 2>> TanbuKabeY{};

    // ---- load and height panel ----
    double KajuNyuryoku1 = 0;
    double KajuNyuryoku2 = 0;
    double KajuNyuryoku3 = 0;
    double KajuNyuryoku4 = 0;
    double KajuNyuryoku5 = 0.35;

    // ---- results ----
    PerStorey<double> HituyoTairyoku{};  // required strength, kN
    PerStorey<double> KabeTairyokuX{};
    PerStorey<double> KabeTairyokuY{};
    std::array<double, 4> YukaMenseki{};  // index 0..3
    // Floor areas, plan extents, centres of gravity and required strength (written by
    // HituyoTairyokuKeisan; index 0 cleared with the others). Areas in m² unless noted.
    PerStorey<double> BalMenseki{};          // balconies at 0.4
    PerStorey<double> OHMensekiDf{};         // overhangs
    PerStorey<double> PotiMenseki{};         // porches
    PerStorey<double> FukinukeMensekiDf{};   // voids
    PerStorey<double> BalMensekiKei{};       // reduced terms on top of the plain floor area
    PerStorey<double> KoyaTakasa{};          // largest attic inner height, m
    PerStorey<double> KoyaMensekiKasan{};    // own attic storage at h/2.1, truncated
    PerStorey<double> KoyaMensekiDf{};       // the same, unrounded
    PerStorey<double> JokaiKoyaMenseki{};    // attic storage of the storeys above, truncated
    PerStorey<double> KoyaMensekiDf2{};      // the same, unrounded
    PerStorey<double> JusinYukaMenseki{};    // area of the parts counted in the centre
    PerStorey<double> YukaMomentX{};         // m²·m
    PerStorey<double> YukaMomentY{};
    PerStorey<double> ZenMomentX{};
    PerStorey<double> ZenMomentY{};
    PerStorey<double> KoryoNasiMomentX{};
    PerStorey<double> KoryoNasiMomentY{};
    PerStorey<double> KoryoNasiMensekiDf{};       // parts not considered (storeys 2, 3)
    PerStorey<double> KoryoNasiTikanRitu{};       // the same, unrounded
    PerStorey<double> KoryoNasiTikanMensekiDf{};  // replacement area of the alternative method
    PerStorey<double> HeimenMinX{};          // plan extents, mm
    PerStorey<double> HeimenMaxX{};
    PerStorey<double> HeimenMinY{};
    PerStorey<double> HeimenMaxY{};
    PerStorey<double> JusinX{};              // centre of gravity, mm
    PerStorey<double> JusinY{};
    // The weighted sums behind the centre of gravity of each lower storey, as the centre step
    // formed them (the floor-area page prints them): the storey's own term (area before and
    // after the deduction of the attic storage counted from above, moments), weighed with
    // JuryoKeisu1, and the terms of the storeys above weighed with JuryoKeisu2 (area after its
    // deduction, moments); W, MX, MY are the sums JusinX = Fix(1000 MX / W) was taken from.
    struct JusinOmomiKo {
        double menseki = 0, koya = 0, mx = 0, my = 0;
        bool ari = false;
    };
    struct JusinOmomi {
        JusinOmomiKo tokai;
        PerStorey<JusinOmomiKo> jokai{};
        double W = 0, MX = 0, MY = 0;
    };
    PerStorey<JusinOmomi> JusinOmomiData{};
    // Floor-area lists of storeys 1..3, (column 0..9, row); rows 1..MensekiListSu[s]. They grow
    // beyond 100 rows when a storey has more parts.
    PerStorey<int16_t> MensekiListSu{};
    CellTable MensekiList1{10, 101};
    CellTable MensekiList2{10, 101};
    CellTable MensekiList3{10, 101};
    // Reference areas of the load table, (column 0..9, index 0..3).
    std::array<std::array<double, 4>, 10> KajuMenseki{};
    PerStorey<double> HituyoYukaMensekiDf{};  // floor area before its rounding
    PerStorey<double> KeijoWarimasi{};        // shape surcharge from the plan extents
    // Building-code required strength: adopted shape surcharge, natural period T (s), vibration
    // characteristic Rt, and the supported-weight table (field 0..23, layer 0..3); a cell the
    // calculation leaves without a value is nullopt and is printed blank.
    PerStorey<double> KeijoWarimasiSaiyo{};
    double KoyuSyuki = 0;
    double SindoTokuseiKeisu = 0;
    std::array<std::array<std::optional<double>, 4>, 24> SijiJuryoData{};
    PerStorey<double> HituyoTairyokuKeisu{};  // required strength per floor area, kN/m²
    double MensekiHiRf1 = 0;                  // floor-area ratios of 必耐2
    double MensekiHiRf2 = 0;
    std::array<double, 7> MensekiHiKeisu{};   // K1..K6 of 必耐2 (index 1..6)
    // Floor-area breakdown per storey.
    PerStorey<double> UtiwakeHituyoMenseki{};
    PerStorey<double> UtiwakeBalMenseki{};
    PerStorey<double> UtiwakeKoyaMenseki{};
    PerStorey<double> UtiwakeOHMenseki{};
    PerStorey<double> UtiwakePotiMenseki{};
    PerStorey<double> UtiwakeFukinukeMenseki{};
    PerStorey<double> UtiwakeKoryoNasiMenseki{};
    PerStorey<double> UtiwakeSindanMenseki{};
    PerStorey<double> UtiwakeKoryoNasiTikanMenseki{};

    // ---- wall strength collection (HoyuTairyokuKeisan; not saved except KabeTairyokuX/Y) ----
    // The six wall lists KabeList1X … KabeList3Y by storey; their counts are KabeListX[k].Su().
    PerStorey<KabeList> KabeListX{KabeList(Hoko::X), KabeList(Hoko::X), KabeList(Hoko::X), KabeList(Hoko::X)};
    PerStorey<KabeList> KabeListY{KabeList(Hoko::Y), KabeList(Hoko::Y), KabeList(Hoko::Y), KabeList(Hoko::Y)};
    // Running sums while the lists are built: Q and K, and Σ Fix(position × Q or K) (kN·mm).
    PerStorey<double> TairyokuKeiX{}, TairyokuKeiY{}, TairyokuMomKeiX{}, TairyokuMomKeiY{};
    PerStorey<double> GoseiKeiX{}, GoseiKeiY{}, GoseiMomKeiX{}, GoseiMomKeiY{};
    PerStorey<double> KabeGoseiX{}, KabeGoseiY{};      // stiffness sums (precise method)
    PerStorey<double> KaikoTairyokuX{}, KaikoTairyokuY{};  // walls with openings, kN
    PerStorey<double> KaikoGoseiX{}, KaikoGoseiY{};
    PerStorey<double> HasiraTairyokuX{}, HasiraTairyokuY{};  // independent columns, kN
    PerStorey<double> TantyuGoseiX{}, TantyuGoseiY{};
    PerStorey<double> NejiriGoseiX{}, NejiriGoseiY{};        // Σ K d², kN/rad·m²
    PerStorey<double> NejiriTairyokuX{}, NejiriTairyokuY{};  // Σ Q d², kN·m²
    PerStorey<double> GosinX{}, GosinY{};                    // centre of rigidity, mm
    PerStorey<double> GosinTairyokuX{}, GosinTairyokuY{};    // centre of strength, mm
    PerStorey<double> GoseiMomentX{}, GoseiMomentY{};
    PerStorey<double> TairyokuMomentX{}, TairyokuMomentY{};  // kN·m
    // Permissible eccentric distances, mm (5000 where none is computed).
    PerStorey<double> KyoyoHensinKyoriX{}, KyoyoHensinKyoriY{};
    PerStorey<double> SeimituKyoyoHensinKyoriX{}, SeimituKyoyoHensinKyoriY{};
    // General method by eccentricity: radius of gyration (m), eccentric distance (mm), ratio,
    // layout factor eKfl and held strength edQu (kN).
    PerStorey<float> KaitenHankeiX{}, KaitenHankeiY{};
    PerStorey<double> HensinKyoriX{}, HensinKyoriY{};
    PerStorey<double> HensinRituX{}, HensinRituY{};
    PerStorey<double> HaitiTeigenX{}, HaitiTeigenY{};
    PerStorey<double> HoyuTairyokuX{}, HoyuTairyokuY{};
    bool TakasaHoseiKabeUmu = false;  // some element was corrected for a face element's height
    bool KabeSeisinUmu = false;       // a diagonal wall or diagonal wall damper was collected
    // -1 once storey k was recalculated in wall input: its centre marks may be on the board.
    PerStorey<int16_t> KeisanZumiKai{};
    // Projections of the diagonal element collected last (whole mm) and their share of its length
    // (whole percent); the collection sets the projections to 0 at its start.
    double ToeiNagasaX = 0, ToeiNagasaY = 0;
    double ToeiRituX = 0, ToeiRituY = 0;

    // ---- precise-method score (SeimituHyotenKeisan) ----
    // Radius of gyration from stiffness (m), eccentric distance from the centre of rigidity (mm),
    // eccentricity ratio and the reduction factor Fe by eccentricity and floor multiplier.
    PerStorey<float> SeimituKaitenHankeiX{}, SeimituKaitenHankeiY{};
    PerStorey<double> SeimituHensinKyoriX{}, SeimituHensinKyoriY{};
    PerStorey<double> SeimituHensinRituX{}, SeimituHensinRituY{};
    PerStorey<double> SeimituFeX{}, SeimituFeY{};
    // Stiffness ratio, [column][storey]: 0 storey drift (rad), 1 its reciprocal rs ([1][0] the sum
    // over the storeys), 2 stiffness ratio Rs, 3 reduction factor Fs.
    std::array<PerStorey<double>, 4> GoseiRituX{}, GoseiRituY{};
    // Floor diaphragms (SuiheiKomenSyukei): [k][storey], k 0 and 3 Σ area × multiplier (m²),
    // 4 the average floor multiplier; per region line [i][storey], i 0..20.
    std::array<PerStorey<double>, 5> SuiheiKomenGokei{};
    std::array<PerStorey<double>, 21> SuiheiKomenBairitu{}, SuiheiKomenKasanBairitu{};
    std::array<PerStorey<double>, 21> SuiheiKomenMenseki{}, SuiheiKomenBairituMenseki{};
    // Used-specification marks: surface number − 1 (0..21), brace number − 17 (0..8).
    std::array<int16_t, 22> SuiheiKomenSiyoUmu2{};
    std::array<int16_t, 9> SuiheiKomenSiyoUmu1{};

    // ---- captions of the main window's labels (texts with colours) ----
    // Label7: the score tables of the general (0..50) and precise (51..101) methods.
    // Label8: the required-strength tables.
    // Label3: captions of the survey pages and panels (76/77 weight words, 81..83 applicant,
    // 152..160 and 187..192 load sums, 198..213 areas of the load panel, 284 structure
    // coefficient, the floor-area breakdown cells …). Label5: deterioration page (4 the formula,
    // 5 dK, 59..61 the sums). Label6: ground page (1..3 ground-class words, 35 the foundation class
    // chosen, 65 the class on entry). Label10: the other-strength factors αw (X 1..3, Y 11..13).
    CaptionArray Label3{504};
    CaptionArray Label5 = [] {
        CaptionArray a(62);
        a.setText(5, "1.00");
        return a;
    }();
    CaptionArray Label6{66};
    CaptionArray Label7{102};
    CaptionArray Label8{57};
    CaptionArray Label10{14};
    // Label1: the board's readout strip (0..3 coordinates; 4, 5 strengths or floor area, 6, 7 the
    // scores of the displayed storey).
    CaptionArray Label1{8};

    // ---- survey page values, by control ----
    SurveyInputs survey;

    // ---- plan move (numeric move, origin move, two-point move and their undo) ----
    double IdoDeltaX = 0;
    double IdoDeltaY = 0;
    bool IdoZenKai = false;  // all storeys rather than the displayed one

    // ---- file ----
    std::string DataFileMei;  // data-file name without folder; "" for an unnamed project

    // ---- what the board shows ----
    DisplayState display;

private:
    template <std::size_t N>
    static std::array<Cell, N> filled(const Cell& c) {
        std::array<Cell, N> a;
        a.fill(c);
        return a;
    }
};

// The entity rows in use of a project.
inline int zumenGyoSu(const Project& p) { return zumenGyoSu(p.ZumenData, p.ZumenDataSu); }

// The ground storey is not of timber.
inline bool himokuzo(const Project& p) { return p.HimokuzoWarimasi == kHimokuzoWarimasi; }

// The large tables of a project, nearly all of its 2.7 MB: the entity table, the axis-line
// tables, the floor-area lists, the underlays and the joint grids. A new project holds them with
// every cell at its default.
struct ProjectTables {
    CellTable ZumenData, TorisinData, NanameTorisinData;
    CellTable MensekiList1, MensekiList2, MensekiList3;
    PerStorey<CellTable> BackData;
    std::array<JointGrid, 9> grids;  // NchiGrid1 … SetugoSiyoGrid2, in the order of Project
};

// Moves p's large tables out; p is left with empty tables that must not be used until
// putTables gives it tables again.
ProjectTables takeTables(Project& p);
void putTables(Project& p, ProjectTables&& t);

// A copy of p in which the large tables are a new project's instead of copies of p's. Where p's
// are a new project's (the reader's starting point) it equals a copy, for a fraction of the cost.
Project copyWithNewTables(Project& p);
// The same into a project kept for it: into takes p's small members and a new project's large
// tables, made from its own tables' memory (each cleared only up to the last row written into it)
// instead of new memory. A table of into that is written but all zero reads, compares and saves as
// a new one; the underlays, whose store tells an untouched table from a written one, are made new.
void copyWithNewTables(Project& p, Project& into);

}  // namespace kenmora
