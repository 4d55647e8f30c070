// The floor-area breakdown as numbers: its items (each beside its computed default from the floor
// areas just computed), the diagnosis floor area, and the supported-weight areas of the
// building-code method. The breakdown page (survey/utiwake.h) shows and adjusts them; the
// building-code load table takes the supported-weight areas the breakdown gives for the plan as it
// is now (SijiJuryoMensekiSaisin), so that what a recalculation shows is what the report, whose
// print rebuilds the page first, prints.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "model/project.h"

namespace kenmora {

enum class UtiwakeKomoku {
    Hituyo,          // 必要耐力用床面積
    Koya,            // 小屋裏物置
    Bal,             // Bal(ﾊﾞﾙｺﾆｰ)
    OH,              // OH(ｵｰﾊﾞｰﾊﾝｸﾞ)
    Poti,            // ポーチ
    Fukinuke,        // 吹抜
    KoryoNasi,       // 考慮無床面積
    KoryoNasiTikan,  // 考慮無置換面積
};
inline constexpr UtiwakeKomoku kUtiwakeKomoku[] = {
    UtiwakeKomoku::Hituyo,   UtiwakeKomoku::Koya,      UtiwakeKomoku::Bal,       UtiwakeKomoku::OH,
    UtiwakeKomoku::Poti,     UtiwakeKomoku::Fukinuke, UtiwakeKomoku::KoryoNasi, UtiwakeKomoku::KoryoNasiTikan,
};

// Whether the item has a cell on storey s at all, and whether that cell is in use for the
// building's storey count.
bool utiwakeCellAri(UtiwakeKomoku k, int s);
bool utiwakeCellSiyo(const Project& p, UtiwakeKomoku k, int s);
// The adjuster VScroll2 index of the item on storey s (-1 when it has none).
int utiwakeChoseiNo(UtiwakeKomoku k, int s);
// The stored item, its computed source and its default.
double& utiwakeKomoku(Project& p, UtiwakeKomoku k, int s);
double utiwakeKomoku(const Project& p, UtiwakeKomoku k, int s);
double utiwakeKeisanMoto(const Project& p, UtiwakeKomoku k, int s);
double utiwakeDefault(const Project& p, UtiwakeKomoku k, int s);

// The replacement rule: floor areas not considered move to the storey below.
bool tikanKisokuAri(const Project& p);
// Diagnosis floor area of storey s from the stored items (defaults false) or, as the default,
// from the computed sources. Items whose cells are not in use for the storey count count 0.
double sindanMenseki(const Project& p, int s, bool fromSources);
// The same from the items an accessor gives.
double sindanMenseki(const Project& p, int s, const std::function<double(UtiwakeKomoku, int)>& komoku);

// The supported-weight table, (row, column) as the page shows it: rows 0 "１階床", 1..3
// "１　層".."３　層"; columns 0 床, 1 屋根, 2 ﾊﾞﾙｺﾆｰ, 3 小屋物置; "0.00" texts, "" blank.
using SijiJuryoHyo = std::array<std::array<std::string, 4>, 4>;

// Its floor and roof columns from the breakdown's value cells as shown (two decimals; an item and
// the diagnosis area of each storey given by the accessors), each result written as "0.00" and
// read back as shown by the later formulas. Any other storey count leaves the table as it is.
void SijiJuryoMensekiKeisan(const Project& p, const std::function<double(UtiwakeKomoku, int)>& komoku,
                            const std::function<double(int)>& sindan, SijiJuryoHyo& t);

// The supported-weight table the breakdown's rebuild gives for the floor areas just computed:
// each item kept within 0.039 m² of its new default (at the adjuster's step) or taken to it, the
// diagnosis areas of the storeys refreshed, the balcony and attic cells the real areas of the
// building-code load table. None for an empty building, whose page shows no table.
std::optional<SijiJuryoHyo> SijiJuryoMensekiSaisin(const Project& p);

}  // namespace kenmora
