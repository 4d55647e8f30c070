// Factor B and deduction L of every column position of the current line, and the snow term that
// comes with each L in a heavy-snow area. Corners are recognised by corner-column marks when the
// drawing holds any, otherwise by beam ends and storey-extent ends.
#pragma once

#include "joints/nchi_line.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

// True when the entity table holds a corner-column mark anywhere.
bool NchiDesumiMarkUmu(const Project& p);
// The current line counts as one-storey: no storey-2 extent and, on an X or Y line, no storey-2
// beam on it.
bool NchiIkkaiSen(const NchiLine& line, const Project& p);

// X and Y lines (HyojiMode 1 and 2). Read line.DesumiMarkUmu.
void NchiBSetteiXY(NchiLine& line, const Project& p, const SetteiData& settei);
void NchiLSetteiXY(NchiLine& line, const Project& p, const SetteiData& settei);
// Diagonal lines (HyojiMode 3).
void NanameDesumiBSettei(NchiLine& line, const Project& p, const SetteiData& settei);
void NanameHaniBSettei(NchiLine& line, const Project& p, const SetteiData& settei);
void NchiLSettei(NchiLine& line, const Project& p, const SetteiData& settei);

// Fields of the axis-line tables read here.
namespace torisin {
inline constexpr int TorisinSyubetu = 0;  // 1 vertical line, 2 horizontal line
inline constexpr int TorisinX1 = 1;
inline constexpr int TorisinY1 = 2;
inline constexpr int TorisinX2 = 3;
inline constexpr int TorisinY2 = 4;
inline constexpr int TorisinNo = 9;
inline constexpr int NanameTorisinSyubetu = 0;  // 3 flatter (by x), 4 steeper (by y)
}  // namespace torisin

}  // namespace kenmora
