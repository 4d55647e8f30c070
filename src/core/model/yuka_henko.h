// The floors as the floor areas are computed from them. The floor-area breakdown's areas were
// taken for the floors as they stood; an edit that changes a floor, a triangle, an attic area or
// a balcony switches the required strength back to the plan's areas (UtiwakeMensekiChk off),
// whichever command made it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/project.h"

namespace kenmora {

// The kinds whose rows make floor areas: rectangle and triangle floors, attic areas, and the
// balcony rectangles and triangles of files.
bool yukaSyubetu(int kind);

// The floor rows of the table in table order, each with the cells the floor-area step reads
// (kind, ends, name or attic height, storey, the numeric shape and the attribute) by their values,
// as the calculation reads them. The colour and the line width are left out (a selection's colour
// is no change), and so is the floor number, which the tidy renumbers without a change of area.
class YukaKioku {
public:
    explicit YukaKioku(const Project& p);
    bool operator==(const YukaKioku& o) const = default;

private:
    struct Gyo {
        std::array<double, 10> suti;  // kind, X1, Y1, X2, Y2, storey, 11, 12, 13, attribute
        std::string mei;              // room name, or the attic's height
        bool operator==(const Gyo&) const = default;
    };
    std::vector<Gyo> gyo_;
};

// Switches the breakdown's areas off when the floors differ from `mae`: true when they did.
bool yukaHenkoUtiwakeKaijo(Project& p, const YukaKioku& mae);

// The floor-area breakdown as a project holds it: what its page and the print command write when
// they rebuild it from the plan (the switches, the items, the adjusters, the defaults, the
// supported-weight table with its cells) and what the user sets on it. An undo that takes back a
// step of the plan gives it back as it was before the step, when only such a rebuild changed it
// since.
class UtiwakeJotai {
public:
    explicit UtiwakeJotai(const Project& p);
    // The project holds this breakdown (compared in place: every key and pointer move asks).
    bool onaji(const Project& p) const;
    // Writes it back into the project.
    void modosu(Project& p) const;

private:
    std::array<bool, 3> chk_{};                    // UtiwakeMensekiChk, Utiwake4bunkatuChk, KoryoNasiKeisanChk
    std::array<PerStorey<double>, 10> menseki_{};  // the nine items, then SindanMensekiDf
    std::array<std::array<double, 4>, 4> tanbuDf_{}, tanbuHosei_{};
    std::array<std::array<std::string, 4>, 4> sijiJuryo_{};
    std::array<std::string, 16> sijiJuryoLabel_{};  // Label3(240..255)
    std::array<int16_t, 32> chosei_{};             // VScroll2(20..51)
    std::array<int16_t, 3> check_{};               // Check1(2), Check1(5), Check7
    std::array<bool, 2> enabled_{};                // Check1(5), Check7
};

}  // namespace kenmora
