// The column tables of one axis line and the state that describes the line: what the joint
// collections fill and the N-value engine computes on. One instance per run (joint window, print
// side, frame view); the caller clears and refills it before every line.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "base/cell.h"

namespace kenmora {

// Field numbers of NchiHasiraData1 (storey 1) and NchiHasiraData2 (storey 2).
namespace nchi {
inline constexpr int NchiJikuNo = 0;           // TorisinNo of the crossing axis line
inline constexpr int NchiIchi = 1;             // position along the line, mm (x on diagonal lines)
inline constexpr int NchiKabeBairituA = 2;     // multiplier of the wall starting here
inline constexpr int NchiSujikaiA = 3;         // brace code of that wall (0 or 30..39)
inline constexpr int NchiKabeBairituB = 4;     // multiplier of the wall ending here
inline constexpr int NchiSujikaiB = 5;         // brace code of that wall
inline constexpr int NchiA = 6;
inline constexpr int NchiAlpha = 7;
inline constexpr int NchiB = 8;
inline constexpr int NchiL = 9;
inline constexpr int NchiN = 10;               // N of this storey
inline constexpr int NchiN12 = 11;             // table 1 only: N1 + N2
inline constexpr int SetugoTairyoku = 12;      // required joint capacity, kN
inline constexpr int KanamonoFugo = 13;        // hardware code
inline constexpr int HasiraZureHoseiMark = 14; // "*有" near carrying, "有" far carrying
inline constexpr int HasiraUmu = 15;           // "有" when this storey has a column here
inline constexpr int NchiIchi2 = 16;           // y on diagonal lines
inline constexpr int Hosei2KaiUmu = 17;        // "有" after a near carrying
inline constexpr int ToshiHasiraFlag = 19;     // table 2, written by the frame view
inline constexpr int NchiJikuMei = 20;         // free name of the crossing axis line
inline constexpr int NchiLSekisetu = 21;       // snow term (heavy-snow areas)
inline constexpr int NchiSigmaN = 22;          // N with the snow term (heavy-snow areas)
inline constexpr int NchiHoseiN = 23;          // N carried from an offset upper column
inline constexpr int HasiraZureKyori = 24;     // distance to that column, mm (Single)
inline constexpr int HasiraZureMotoN = 25;     // own governing N before the carrying
inline constexpr int KanamonoFugoHosei = 26;   // "*" + code of NchiHoseiN
inline constexpr int NchiSetugoSiyoA = 28;
inline constexpr int NchiSetugoSiyoB = 29;

inline constexpr int kFields = 30;
inline constexpr int kRows = 54;       // rows 0..53; 1..NchiHasiraSu in use
inline constexpr int kMaxHasira = 50;  // positions of one line

// The text that marks a column of the storey at a position.
inline constexpr std::string_view kUmu = "有";
}  // namespace nchi

// Extent (lowest, highest coordinate, mm) of one storey along the current line; empty when the
// two are equal.
using KaiHani = std::array<double, 2>;

struct NchiLine {
    CellTable NchiHasiraData1{nchi::kFields, nchi::kRows};
    CellTable NchiHasiraData2{nchi::kFields, nchi::kRows};
    int NchiHasiraSu = 0;

    // The current line: HyojiMode 1 horizontal axis line XJikugumiNo, 2 vertical axis line
    // YJikugumiNo, 3 diagonal line NanameJikugumiNo (row of NanameTorisinData).
    int HyojiMode = 0;
    int XJikugumiNo = 0;
    int YJikugumiNo = 0;
    int NanameJikugumiNo = 0;

    // Storey extents along the line and the storey-2 beam flags (JikuHaniKeisan, or the
    // diagonal collection). Index 1..3 is the storey; index 0 is unused.
    std::array<KaiHani, 4> KaiHaniX{};
    std::array<KaiHani, 4> KaiHaniY{};
    int Hari2KaiUmuX = 0;
    int Hari2KaiUmuY = 0;

    // Written by NchiKeisan on every call.
    bool DesumiMarkUmu = false;
    // Row pair of the storey-sum operations (storey-1 row, storey-2 row).
    int HoseiGyo1 = 0;
    int HoseiGyo2 = 0;

    // Rows 1..rowsInUse() are in use. The collections never fill more than 50 positions; the
    // bound keeps every step inside the tables all the same.
    int rowsInUse() const { return std::clamp(NchiHasiraSu, 0, nchi::kMaxHasira); }

    // Every field of rows 0..53 of both tables to the number 0, as before each collection.
    void clearTables();

    // "有" in HasiraUmu of the row in table 1 or 2.
    bool hasira1(int row) const { return isUmu(NchiHasiraData1(nchi::HasiraUmu, row)); }
    bool hasira2(int row) const { return isUmu(NchiHasiraData2(nchi::HasiraUmu, row)); }

    // Only a text can read "有".
    static bool isUmu(const Cell& c) { return c.isString() && c.rawString() == nchi::kUmu; }
};

}  // namespace kenmora
