// Picking on the plan board: lines, columns and beams for the select tool and the floor-stiffness
// delete, floors and attic areas by the point inside them, floor-stiffness regions by their
// outline or box, and the clearing of the selection marks. A mark is the colour code 5 in the
// row; the redraw shows it.
#pragma once

#include <string>
#include <vector>

#include "board/editor_state.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

struct EditorEnv {
    Project& p;
    const SetteiData& settei;
    EditorState& st;
    EditorSignals& sig;
    int KyuchakuMode = 3;
};

// ---- marks ----

// Gives every marked row of a wall, auxiliary line, horizontal brace or floor-stiffness edge its
// normal colour code back, and floor and attic edges their unpicked state; then redraws.
void SentakuKaijo(EditorEnv& e);
void HasiraSentakuKaijo(Project& p);
void HariSentakuKaijo(Project& p);
// The colour code a marked row of that kind and specification number gets back; -1 unchanged.
int sentakuKaijoIro(int kind, int ZumenNo);

// ---- line, column and beam picks ----
void KabeSentaku(EditorEnv& e);
void HasiraSentaku(EditorEnv& e);
void HariSentaku(EditorEnv& e);

// ---- floors and attic areas ----
// The hit tests; with a tool other than select the floor's rows are lifted into the work rows.
void SikakuYukaSentaku(EditorEnv& e);
void SuutiYukaHantei(EditorEnv& e);
void SankakuYukaSentaku(EditorEnv& e);
// The select tool's floor pick in floor and attic input.
void YukaSentaku(EditorEnv& e);

// ---- floor-stiffness regions ----
// The ray test of a point against a polygon's corners (the first corner is not repeated); any
// number of corners.
bool gouseiNaibu(const std::vector<std::array<double, 2>>& kado, double px, double py);
void GouseiRyoikiHiutiKazoe(EditorEnv& e);
void GouseiRyoikiSentaku(EditorEnv& e);
// The mark of a floor-diaphragm specification index (column 10 of a region row).
std::string gouseiMark(int siyo);

}  // namespace kenmora
