// One whole project: the entity table, the axis tables, the wall specification table, the
// survey inputs and switches, the results and their captions. Reset, read, normalise, apply,
// calculate, write and print all take it explicitly; nothing of it is global.
#pragma once

#include <cstdint>

#include "base/cell.h"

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

inline constexpr int kZumenFields = 39;
inline constexpr int kZumenRows = 1001;  // rows 1..1000 used, row 0 never
inline constexpr int kZumenMax = 1000;

struct Project {
    // Entity table of all storeys, indexed (column, row).
    CellTable ZumenData{kZumenFields, kZumenRows};
    int16_t ZumenDataSu = 0;
};

}  // namespace kenmora
