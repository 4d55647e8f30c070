// Reduction factors of one strength element (a bearing wall, a wall with an opening or a
// wall-type damper): the opening factor, the joint-specification factor (with its heavy-snow
// variant) and the deterioration factor. The wall strength collection and the board's wall labels
// call the same function with the same inputs, so a label and the wall lists agree.
#pragma once

#include "base/cell.h"
#include "calc/setugo_teigen_hyo.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

// The element being reduced. Every field is set for every call.
struct TeigenNyuryoku {
    double TeigenKijunTairyoku = 0.0;  // base strength per metre, kN/m (possibly reduced first by the caller)
    double KabeNagasaM = 0.0;          // length, m, at most 3; read only with an opening
    int TeigenKaiko = 0;               // opening code: 0 none, anything else an opening
    int TeigenKaikoSyurui = 0;         // 1 window type, anything else the sweep-out type
    int TeigenSetugoSiyo = 1;          // joint specification 1..4 (Ⅰ..Ⅳ; others as Ⅳ)
    int TeigenKisoSiyo = 1;            // foundation class 1..3 (Ⅰ..Ⅲ; others as Ⅲ)
    int TeigenKai = 1;                 // storey 1..3
    int TeigenRekka = 1;               // deterioration grade 1..3 (others as 3)
    bool JokaiYukaNasiChk = false;     // no floor of a higher storey lies over the element
};

// The project switches and the setting the reduction reads.
struct TeigenSettei {
    int KaisuNO = 0;                    // storeys minus one
    bool KabeItiKaisuChk = false;       // factors by the storeys at the wall's position
    int SekisetuTiikiNO = 1;            // 2 = heavy-snow area
    double SaisinSekisetu = 0.0;        // deepest snow depth, m
    bool RekkaTeigenHoho = false;       // deterioration class by the wall's position
    double KaikoKijunTairyokuChk = 1;   // setting: 1 = band strength of an opening wall after its opening factor
};

struct TeigenKekka {
    double KaikoTeigenKeisu = 1.0;      // opening factor (may exceed 1 for short walls)
    double TeigenHanteiTairyoku = 0.0;  // band strength K, kN/m
    double SetugoTeigenKeisu = 1.0;     // joint-specification factor, hundredths
    double RekkaTeigenKeisu = 1.0;      // deterioration factor
};

// The switches of a project and the setting, as the reduction reads them.
TeigenSettei TeigenSetteiSakusei(const Project& p, const SetteiData& settei);

// The three factors of one element.
TeigenKekka SetugoTeigenKeisan(const TeigenNyuryoku& in, const TeigenSettei& s);

// The joint-specification factor of a heavy-snow area for band strength K (what
// SetugoTeigenKeisan uses when SekisetuTiikiNO is 2).
double SetugoTeigenTasetu(const TeigenNyuryoku& in, const TeigenSettei& s, double K);

// Which position table applies to the element.
TeigenIti TeigenItiSentaku(const TeigenNyuryoku& in, const TeigenSettei& s);

// Factor of one table row for band strength K: the column values at 2, 3, 5 and 7 kN/m, linear
// inside the bands, an interpolated value truncated to hundredths with a guard of 0.01.
double TeigenBandKeisu(const TeigenBand& b, double K);

// ---- Call protocol of the callers ----

// The element fields of one wall or wall-type damper row of an entity-shaped table (ZumenData or
// the editor's work table): storey, joint specification, deterioration, opening, base strength,
// length in m (at most 3) and the foundation class (the project's KisoSiyoNO when the row has
// none). JokaiYukaNasiChk is left false; set it with JokaiYukaNasiSettei. A wall-type damper's
// caller then sets TeigenKaiko and TeigenKaikoSyurui to 0 (its length is not read).
TeigenNyuryoku TeigenNyuryokuSettei(const CellTable& table, int row, int KisoSiyoNO);

// The foundation class a wall or wall-type damper row is calculated with: its own, or the
// project's KisoSiyoNO when it has none (0 or blank).
int KisoSiyoYuko(const CellTable& table, int row, int KisoSiyoNO);

// Whether the classes chosen for the whole building are carried by some bearing wall or wall-type
// damper: the joint class (storey 1's with the general method, the wall's own storey's with the
// precise one) as the row holds it, since a row's joint class of 0 is calculated as Ⅳ, not as the
// project's; the foundation class on storey 1, or storey 2 of a three-storey building, as the
// calculation takes it (a row of 0 follows the project, so it carries the project's class).
struct SiyoKabeUmu {
    bool setugo = false;
    bool kiso = false;
};
SiyoKabeUmu SiyoKabeSagasu(const Project& p);

// Sets JokaiYukaNasiChk: false unless KabeItiKaisuChk is on; then true, except that an element on
// a storey with storeys above it asks bothEndsUnderHigherFloor() (the wall-under-a-higher-floor
// test of the entity table) and a yes clears it.
template <class BothEndsUnderHigherFloor>
void JokaiYukaNasiSettei(TeigenNyuryoku& in, const TeigenSettei& s, BothEndsUnderHigherFloor&& bothEndsUnderHigherFloor) {
    if (!s.KabeItiKaisuChk) {
        in.JokaiYukaNasiChk = false;
        return;
    }
    in.JokaiYukaNasiChk = true;
    bool hasStoreyAbove = (s.KaisuNO == 1 && in.TeigenKai == 1) ||
                          (s.KaisuNO == 2 && (in.TeigenKai == 1 || in.TeigenKai == 2));
    if (hasStoreyAbove && bothEndsUnderHigherFloor()) in.JokaiYukaNasiChk = false;
}

}  // namespace kenmora
