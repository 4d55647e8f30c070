// What the calculation results window shows, as functions of the project after a recalculation:
// the storey summary (required-strength strip, totals and eccentricity blocks, score strips), the
// pages of the two wall tables and the four-division panel. Every value is the calculation's own,
// formatted as the window shows it; nothing here changes the project.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/kabe_list.h"

namespace kenmora {

struct Project;
struct SetteiData;

// One value cell of a window by its control name ("Label2(0)") with the text it shows.
struct KekkaCell {
    std::string name;
    std::string text;
    bool operator==(const KekkaCell&) const = default;
};
using KekkaCells = std::vector<KekkaCell>;

// The text of the named cell, "" when the list has no such cell.
std::string cellText(const KekkaCells& cells, std::string_view name);

// The corrected floor area of storey s: floor + roof part + 0.4 balcony + attic storage x h / 2.1
// of the load table's reference areas, m².
double hoseiYukaMenseki(const Project& p, int s);

// The storey summary of storey s (1..3), in the order of the window's tables: Label2(0..9),
// Label7(0..6), Label12(0..6), Label13(0..11). Empty for a storey without floor area, whose
// summary the window leaves as it was.
KekkaCells KaiSyukei(const Project& p, int s);

// The four-division panel of storey s: Label18(0..19) but the hidden rows 1, 6, 11 and 16.
KekkaCells JusokuRituHyoji(const Project& p, int s);

// The ground storey of a building whose ground storey is not of timber: outside the diagnosis,
// its wall tables, score strips and four-division panel are hidden.
bool kozoGaiKai(const Project& p, int s);

// One row of a wall table: position, specification mark, base strength, length, strength and the
// torsion term.
struct KabeHyoGyo {
    std::string iti, mark, kijun, nagasa, tairyoku, nejiri;
    bool operator==(const KabeHyoGyo&) const = default;
};

// The storey's wall list of that direction, or nullptr for a storey outside 1..3.
const KabeList* kabeList(const Project& p, Hoko h, int s);
// The number of records of that list (0 when there is none).
int kabeListSu(const Project& p, Hoko h, int s);

// The specification mark of record r of the storey's list (see the mark rules of the table).
std::string kabeHyoMark(const Project& p, const KabeListRec& r, int s);
// One row of record rec of storey s.
KabeHyoGyo kabeHyoGyo(const Project& p, const SetteiData& settei, const KabeListRec& rec, int s);

// KabeHyoHyoji: the ten rows of the direction's table from records v + 1 … v + 10 of the storey's
// list; rows past the last record stay empty. An offset outside the list shows empty rows.
std::array<KabeHyoGyo, 10> KabeHyoHyoji(const Project& p, const SetteiData& settei, Hoko h, int s, int v);

// The captions the window's load sets by diagnosis method, construction and required-strength
// method (Label1(n) → caption), and the window caption.
KekkaCells kekkaCaptions(const Project& p);
std::string keisanKekkaCaption(const Project& p);
// The structure-importance note Label2(10).
std::string kozoJuyodoNote(const Project& p);

}  // namespace kenmora
