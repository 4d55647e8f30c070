// The bearing walls without opening of storeys 1..3, indexed once per run of the wall collection,
// so that the continuous-wall and opening-adjacency tests look only at the walls that can meet the
// wall in question instead of walking the whole entity table for every short or opening wall. The
// answers are those of RenzokuKabeChk and KaikoKabeRinsetuChk on the table.
#pragma once

#include <array>
#include <vector>

#include "base/cell.h"
#include "joints/renzoku_kabe.h"

namespace kenmora {

class KabeSakuin {
public:
    // Indexes rows 1..ZumenDataSu. Kinds, ends, storeys, classes and openings must not change while
    // the index is used; column 33 is read as it stands at each question.
    void tukuru(const CellTable& ZumenData, int ZumenDataSu);

    // The same in steps, for a caller that reads the rows itself: hajime, then tuika for every row
    // of the table (or at least every bearing wall), then seiri.
    void hajime(const CellTable& ZumenData, int ZumenDataSu);
    void tuika(const KeisanWkSlot& row, const KabeSen& c);
    void seiri();

    // RenzokuKabeChk for the wall w of length KabeNagasa.
    bool renzoku(const KeisanWkSlot& w, double KabeNagasa) const;
    // KaikoKabeRinsetuChk for the opening wall b.
    bool rinsetu(const KeisanWkSlot& b, double SakuzuGosa, bool TanKabeSanteiChk) const;

private:
    struct Kai {
        std::vector<KabeSen> x;       // class 1, by Y1
        std::vector<KabeSen> y;       // class 2, by X1
        std::vector<KabeSen> naname;  // classes 3 and 4
        std::vector<KabeSen> hoka;    // classes 1 and 2 whose line coordinate is no number
    };
    const CellTable* z_ = nullptr;
    int n_ = 0;
    std::array<Kai, 4> kai_;
};

}  // namespace kenmora
