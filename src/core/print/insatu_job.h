// The state of one print job, shared by the dispatcher and every page procedure. It is created
// empty when the print dialog loads and dropped when the dialog closes, so every job starts from
// a fresh record. Page counters and page numbers are 32-bit: a long report with a large start
// page must not wrap round.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "joints/takasa_hosei_kiroku.h"

namespace kenmora {

// The slots of the section start pages kept for the table of contents (MokujiPage). The cover and
// the contents page have none; 18, 19 and 21..30 are never written.
namespace mokuji {
inline constexpr int SogoHyoka = 0;         // overall evaluation
inline constexpr int TyosaHyoA = 1;         // outline survey table A
inline constexpr int Kikitori = 2;          // hearing survey, ground and terrain
inline constexpr int DentoRokyu = 3;        // traditional-construction and ageing checklists
inline constexpr int Heimenzu = 4;          // storey plans
inline constexpr int SuiheiKomen = 5;       // horizontal diaphragm
inline constexpr int TatemonoGaiyo = 6;     // building outline
inline constexpr int KabeSiyoItiran = 7;    // wall specification list
inline constexpr int YukaMenseki = 8;       // floor area
inline constexpr int TairyokuYoso = 9;      // strength elements
inline constexpr int RekkaTeigen = 10;      // deterioration reduction factor
inline constexpr int HituyoTairyoku = 11;   // required and held strength
inline constexpr int TyuiJiko = 12;         // notes
inline constexpr int JikugumiX = 13;        // N-value sheets, X direction
inline constexpr int JikugumiY = 14;        // N-value sheets, Y direction
inline constexpr int JikugumiNaname = 15;   // N-value sheets, diagonal axes
inline constexpr int SetugoKanamono = 16;   // joint list and hardware
inline constexpr int SetugoSiyo = 17;       // joint specifications
inline constexpr int TyosaHyoB = 20;        // outline survey table B
inline constexpr int kSlots = 31;
}  // namespace mokuji

// Plan display modes handed to the storey painter (HeimenHyojiMode).
namespace heimen_mode {
inline constexpr int Heimen = 1;   // storey plan
inline constexpr int Kaisyu = 2;   // retrofit
inline constexpr int Setugo = 3;   // joint specification
inline constexpr int Kiso = 4;     // foundation
inline constexpr int Rekka = 5;    // deterioration
}  // namespace heimen_mode

// A distinct wall-type damper of the damper list: product name, base strength and base stiffness,
// each as stored on the damper (a ";" in the name stays in the name).
struct SeisinKabeSyurui {
    std::string mei, tairyoku, gosei;
    auto operator<=>(const SeisinKabeSyurui&) const = default;
};

struct InsatuJob {
    // ---- job-wide, written by the dialog and the dispatcher ----
    int32_t PageCount = 0;                         // numbered pages so far
    std::array<int32_t, mokuji::kSlots> MokujiPage{};  // start page of each section
    int32_t MokujiPageLast = 0;                    // the start page recorded last
    int32_t MokujiPageYosoku = 0;                  // the start page the contents page predicted last
    double HeimenBairitu = 1;                      // 1 on A4 portrait, 1.4 on A3 landscape
    int32_t Busu = 1;                              // copies, 1..999
    bool CopiesError = false;
    bool KyusiError = false;
    std::string InsatuHizuke;                      // date (and time) of header line 1, or ""
    int32_t OffsetX = 0, OffsetY = 0;              // unprintable margins, whole mm
    int SyukusyoInsatu = 0;                        // two frame elevations per page
    int KitenHyojiNo = 0;                          // reference corner 0..4
    bool HeimenzuA3Chu = false;                    // the A3 storey-plan page draws a storey
    bool KabeSiyoAri1 = false, KabeSiyoAri2 = false;  // specifications ①..⑳ / Ａ..Ｔ in use
    // Rows in use of the end-quarter wall tables, by storey 1..3.
    std::array<int, 4> TanbuKabeGyoSuX0{}, TanbuKabeGyoSuX1{}, TanbuKabeGyoSuY0{}, TanbuKabeGyoSuY1{};
    bool XJikugumiZumi = false;                    // X-direction N-value sheets done
    bool KanamonoHeimenChu = false;                // the hardware plan page has a storey drawn
    bool KanamonoHeimenMode = false;               // hardware-plan wall mode (built, not switched on)
    bool InsatuErrorFlag = false;                  // a page of this job failed
    int JusokuGyoSu = 0;                           // contents count: end-quarter rows of a storey
    // Column breakage: flags (column 0..5, row 0..14) of the cells a column falls into, and the
    // counts of columns with a hanging wall [0] and of those in a shaded cell [1].
    std::array<std::array<int, 15>, 6> OresonHyo{};
    std::array<int, 2> OresonHasiraSu{};

    // Damper list, filled by the wall specification list's damper step: joint-type dampers by
    // (mounting 0..1, storey 0..3) for the X and Y columns, whether any was counted, and the
    // distinct wall-type dampers in ascending order (List3).
    std::array<std::array<int, 4>, 2> SeisinSigutiSuX{}, SeisinSigutiSuY{};
    bool SeisinSigutiInsatuAri = false, SeisinKabeInsatuAri = false;
    std::set<SeisinKabeSyurui> List3;
    // The height-correction list's elements in collection order (List4).
    std::vector<TakasaHoseiKiroku> List4;

    // ---- per page, written and read by the page procedures ----
    int InsatuKai = 1;                             // storey being printed
    int HeimenHyojiMode = 0;                       // plan display mode; 0 not set
    double InsatuY = 0;                            // running vertical position, mm
    double WakuY = 0, WakuY2 = 0, WakuY3 = 0, WakuY4 = 0;  // saved tops of bands and boxes
    double MojiHaba = 0, MojiTaka = 0;             // measured width and height of the last text
    double PrinLeft = 0, PrinTop = 0;              // origin of the page frame, mm
    // Strength-element tables: the pagination state of the table in hand (1..4); the floor-area
    // section: 1 when the two upper storeys share a page, else 2.
    int16_t HyoPageJotai = 1;
    // Tops saved by a frame, band or table (InsatuYKiten) and under a block's caption, where an
    // inner vertical rule starts (InsatuYKiten2), absolute mm like InsatuY.
    double InsatuYKiten = 0, InsatuYKiten2 = 0;
    int InsatuHokoX = -1;                          // -1 the X-direction table, 0 the Y direction

    // Text wrapper (InsatuTextBunkatu): line width in CP932 bytes, lines, count (at most 13).
    int TextHaba = 0;
    std::array<std::string, 101> TextGyo{};
    int TextGyoSu = 0;

    // ---- plan engine ----
    double HeimenHanHaba = 0, HeimenHanTaka = 0;   // half width and height of the plan window
    double HeimenSyukusyaku = 1;                   // S: window size over its nominal size
    bool KoyaSakuzuAri = false;                    // an attic-storage area was drawn on this plan

    // ---- N-value sheets and joint list ----
    int HanPageIti = 0;       // reduced printing: 0 the next sheet on the upper half, 1 the lower
    int NchiHyoKaisi = 0;     // first post of the tables less one: 0 or 25
    int NchiHyo2Kaime = 0;    // 1 while the second sheet of a line of more than 25 posts is due
    int NchiHyoSaigo = 0;     // -1 on the last sheet of the current line
    double InsatuYKijun = 0;  // top of the framed block being printed, mm
    double NchiHyoBairitu = 1;  // width and font factor of the column tables
    int NchiHyoRetuSu = 10;     // post columns of the column tables
    int ItiranKaiFlag = 0;      // storey of the joint list: 0 storey 1, 1 storey 2
};

// The largest copies and start page a job takes.
inline constexpr int32_t kBusuMax = 999;
inline constexpr int32_t kKaisiPageMax = 99999;

}  // namespace kenmora
