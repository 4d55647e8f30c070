// Second half of every recalculation: the wall strength collection. From the entity table it
// rebuilds the six wall lists with their sums, moments and centres, computes the torsion sums,
// runs the score step of the chosen method and writes the board's storey summary.
#pragma once

#include <optional>

#include "model/kabe_list.h"
#include "calc/setugo_teigen.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

// What the collection reads of the plan editor besides the project: its input mode (0..11; 1 wall
// input, 3 column input, 5 quarter floor-area input).
struct HoyuBord {
    int NyuryokuMode = 0;
};

// Centre marks of the previous calculation that the board erases (draws in its background colour,
// line width 1, solid) before the new ones: a circle of radius 100 mm at (x, y) with strokes of
// ±200 mm through it, and, when `kyori`, the outline of the rectangle of the permissible eccentric
// distances from (x1, y1) to (x2, y2). Board coordinates, mm, y up.
struct GosinKigo {
    double x = 0, y = 0;
    bool kyori = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const GosinKigo&) const = default;
};

struct HoyuKekka {
    std::optional<GosinKigo> kesuKigo;
};

// The whole collection run: clearing, centre-mark test, walk, torsion sums, moments, score step and
// the board summary Label1(4..7). Shows no message. With an empty entity table only the clearing,
// the centre-mark test and the summary run.
HoyuKekka HoyuTairyokuKeisan(Project& p, const SetteiData& settei, const HoyuBord& bord = {});

// ---- steps of a run, callable alone ----

// Routing of a wall by its ends: x1 = x2 a Y wall, else y1 = y2 an X wall, else diagonal.
enum class KabeBunki { Y, X, Naname };
KabeBunki kabeBunki(const CellTable& ZumenData, int row);

// The inputs of one admitted wall, valid until the next wall is admitted.
struct KabeYoso {
    KabeBunki bunki = KabeBunki::X;
    double KabeNagasa = 0;   // own length, whole mm
    double TakasaHiWk = 0;   // height/length factor T, 0 when it does not apply
    TeigenNyuryoku in;       // the element inputs of the reduction
    TeigenKekka keisu;       // its three factors
};

// Admission of row `row` and the preparation of its inputs: nullopt when the row is not counted.
// Writes columns 33 and 34 of an examined wall and may set TakasaHoseiKabeUmu.
std::optional<KabeYoso> KabeSyonyu(Project& p, const SetteiData& settei, int row);

// Strength and stiffness fields of the record of an admitted wall along an axis (its position,
// length and category already written). May set TakasaHoseiKabeUmu.
void KabeTairyokuSettei(Project& p, int row, const KabeYoso& e, KabeListRec& rec);

// KabeListSyokika: lists, counts, running sums and their copies to 0; centres and moments kept.
void KabeListSyokika(Project& p);
// KabeSyukeiKasan for record r of the list of storey k (1..3) and direction h, at position pos:
// moment fields and the running sums, copies and centres.
void KabeSyukeiKasan(Project& p, int k, Hoko h, int r, double pos, bool kaiko);
// When a centre of strength is recomputed after an addition: walls along the axes and the parts of
// diagonal walls skip only a sum of 0 (the division that cannot be done); independent columns and
// dampers recompute it only while the sum is above 0, as their own steps say.
enum class JusinJoken { HiZero, Sei };
// Adds strength Q of an element at position pos (mm across direction h) to the running strength
// sums of storey k (1..3), recomputes the centre of strength under `joken` and copies the sum to
// KabeTairyoku.
void TairyokuKasan(Project& p, int k, Hoko h, double pos, double Q, JusinJoken joken);
// Adds stiffness K at pos to the running stiffness sums of storey k, recomputes the centre of
// rigidity while the sum is above 0 and copies the sum to KabeGosei (precise method).
void GoseiKasan(Project& p, int k, Hoko h, double pos, double K);
// KabeMomentKakutei: the moment sums of storeys 1..3 divided by 1000.
void KabeMomentKakutei(Project& p);
// BordKekkaHyoji: the board summary Label1(4..7) for the displayed storey.
void BordKekkaHyoji(Project& p);

// The list of storey k (1..3) in direction h.
KabeList& kabeList(Project& p, int k, Hoko h);
const KabeList& kabeList(const Project& p, int k, Hoko h);

}  // namespace kenmora
