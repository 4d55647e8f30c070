// The plan as a step of the editor left it, kept so that an undo or a restore can tell whether the
// plan is still that: what they hold names rows by their number and relies on the table's order
// and count, which any other change of the plan (a bulk delete, a tidy, a read, the attribute
// editor, a typed value) may have moved.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/cell.h"
#include "model/yuka_henko.h"

namespace kenmora {

class ZumenKiroku {
public:
    explicit ZumenKiroku(const Project& p);
    // The plan is still the one kept: every entity row in use with its counters, the axis tables,
    // the floor outlines and the display-range frame, and the floor-area breakdown made for its
    // floors (model/yuka_henko.h): a breakdown ticked again or corrected is made for the plan as it
    // then is, and an undo that gave back the older plan would leave it beside floors it was not
    // made for. The marks the board writes into rows for its own drawing and picks (a row's colour
    // code, the pick mark of a floor or a beam) are no part of the plan.
    bool onaji(const Project& p) const;
    // The same without the breakdown.
    bool zumenOnaji(const Project& p) const;
    // The user has not set the breakdown by hand since (its switches, its adjusters): where it
    // changed, a view rebuilt it from the plan.
    bool utiwakeSosaNasi(const Project& p) const;
    // The breakdown kept, written back into the project.
    void utiwakeModosu(Project& p) const { utiwake_.modosu(p); }

private:
    // The tables' write marks when they last held what is kept (base/cell.h): the same marks and
    // counters need no look at the cells.
    struct Kakikomi {
        uint64_t zumen = 0, torisin = 0, naname = 0;
        bool operator==(const Kakikomi&) const = default;
    };
    static Kakikomi kakikomi(const Project& p);
    bool zumenGyoOnaji(const Project& p) const;
    mutable Kakikomi kaki_;

    std::vector<Cell> zumen_;    // rows 1..n, all columns
    std::vector<Cell> torisin_;  // axis rows 1..TorisinSu, then the oblique rows 1..NanameTorisinSu
    std::array<int16_t, 11> kazu_{};
    std::array<double, 25> waku_{};
    UtiwakeJotai utiwake_;
    uint32_t sosa_ = 0;
};

}  // namespace kenmora
