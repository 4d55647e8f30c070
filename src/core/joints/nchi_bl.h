// Factor B and deduction L of every column position of the current line, and the snow term that
// comes with each L in a heavy-snow area. Corners are recognised by corner-column marks when the
// drawing holds any, otherwise by beam ends and storey-extent ends.
#pragma once

#include <vector>

#include "joints/nchi_line.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

// What the N-value engine and the storey extents read of the entity table (rows 1..ZumenDataSu),
// gathered in one scan for all the lines of a pass instead of scanning the table for each line
// and rule. The table must not change while it is used.
struct NchiYoso {
    // A beam or corner-column mark of storey 1 or 2, in table order; a and c are the coordinates
    // along and across an X line (byX) or a Y line (byY).
    struct Ent {
        bool mark;  // corner-column mark, else beam
        int kai;
        double x1, y1, x2, y2;
        double a1, a2, c1, c2;
    };
    // An edge of a rectangular floor other than a balcony, or of a triangular floor, of storey 1..3.
    struct Heri {
        int kai;
        double x1, y1, x2, y2;
    };
    // A beam of storey 2.
    struct Hari {
        double x1, y1, x2, y2;
    };

    explicit NchiYoso(const Project& p);
    // The beams and marks as seen along the lines of mode 1 (X) or 2 (Y).
    const std::vector<Ent>& ents(int mode) const { return mode == 2 ? byY : byX; }

    std::vector<Ent> byX, byY;
    std::vector<Heri> heri;
    std::vector<Hari> hari2;
    bool desumi = false;  // a corner-column mark of any storey
};

// True when the entity table holds a corner-column mark anywhere.
bool NchiDesumiMarkUmu(const Project& p);
// The current line counts as one-storey: no storey-2 extent and, on an X or Y line, no storey-2
// beam on it.
bool NchiIkkaiSen(const NchiLine& line, const Project& p);

// `yoso`: the entity rows gathered for the pass (else they are gathered for the call).
// X and Y lines (HyojiMode 1 and 2). Read line.DesumiMarkUmu.
void NchiBSetteiXY(NchiLine& line, const Project& p, const SetteiData& settei, const NchiYoso* yoso = nullptr);
void NchiLSetteiXY(NchiLine& line, const Project& p, const SetteiData& settei, const NchiYoso* yoso = nullptr);
// Diagonal lines (HyojiMode 3).
void NanameDesumiBSettei(NchiLine& line, const Project& p, const SetteiData& settei, const NchiYoso* yoso = nullptr);
void NanameHaniBSettei(NchiLine& line, const Project& p, const SetteiData& settei, const NchiYoso* yoso = nullptr);
void NchiLSettei(NchiLine& line, const Project& p, const SetteiData& settei, const NchiYoso* yoso = nullptr);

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
