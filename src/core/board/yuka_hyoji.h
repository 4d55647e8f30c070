// Floors, attic storage, room names, room-line erasers, floor-stiffness regions and horizontal
// braces on the plan board, and the centred labels they print.
//
// The layer renderers read a const project: the colour resets that drawing a rotated rectangle or
// a triangle makes in the table are done beforehand by YukaIroFukki, which the redraw runs. The
// highlights of one shape for the plan editor take the shape's corners and texts as arguments.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/layers.h"

namespace kenmora {

// ---- centred labels ----

// A corner of a floor or attic area, plan millimetres.
struct Kado {
    double x = 0, y = 0;
};

// The font of the floor and attic labels: "ＭＳ ゴシック" at 18 / HyojiScale points (an em of
// 360 mm in the plan at every zoom step), not bold.
void yukaMojiFont(Surface& s, double HyojiScale);
// The label of a floor: printed only with room names shown (m_hyoji_Heyamei) and the floor's
// hidden flag (column 14) not 1. A triangle's label "0" is never printed.
bool heyameiMieru(const DisplayState& d, double HeyameiHihyoji);
// Centre of a label: the midpoint of corners 0 and 2 (a rotated shape), the centroid of a
// triangle's three corners.
inline Kado taikakuChuten(const Kado& c0, const Kado& c2) { return {(c0.x + c2.x) / 2, (c0.y + c2.y) / 2}; }
inline Kado jusin3(const Kado& a, const Kado& b, const Kado& c) {
    return {(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
}
// The text of an attic area's height label: "h=" and column 5 in "0.000".
std::string koyaTakaMoji(double KoyaTakasa);
// The fill colour code of a floor by its attribute (column 15): 1 → 22, 2 → 21, else 8.
int yukaNuriIro(double YukaZokusei);

// ---- table step of the redraw ----

// Column 7 := 7 and column 10 := 8 on the rows of the rotated rectangles and of the triangles of
// the storey (the triangles' rows are left alone while the select tool keeps a numeric move
// pending). The redraw runs it before the floor layers of the floor input mode.
void YukaIroFukki(Project& p, int HyojiKai);

// ---- floors ----
void SikakuYukaHyoji(const BoardDraw& b);       // unrotated rectangles: box fill, outline, name
void SuutiSikakuYukaHyoji(const BoardDraw& b);  // rotated rectangles: fill, outline, name on the diagonal
void SankakuYukaHyoji(const BoardDraw& b);      // triangles: fill, outline, name at the centroid
void YukaSenHyoji(const BoardDraw& b);          // storeys 2, 3: the floors below, faint ("Bal" dotted)
void YukaRinkakuHyoji(const BoardDraw& b);      // the storey's floor edges as outlines
// The editor's highlight of one triangle or one rotated rectangle: fill in colour code 4 whatever
// the fill option, edges and label in colour code 5. The rectangle's returns the value the
// selection flag SuutiYukaSentaku holds afterwards: 0 when the label was printed, else -1.
void SankakuYukaNyuryokuHyoji(Surface& s, const DisplayState& d, double HyojiScale, const std::array<Kado, 3>& c,
                              std::string_view name, double HeyameiHihyoji);
int SikakuYukaNuriHyoji(Surface& s, const DisplayState& d, double HyojiScale, const std::array<Kado, 4>& c,
                        std::string_view name, double HeyameiHihyoji);

// ---- attic storage ----
void KoyaHyoji(const BoardDraw& b);         // every attic edge of the storey, dotted, colour code 2
void KoyaNuriHyojiAll(const BoardDraw& b);  // unrotated areas: filled or crossed box, "h=" label
void SuutiKoyaHyoji(const BoardDraw& b);    // rotated areas: fill, outline, "h=" label
// The editor's highlight of one rotated attic area; `takaText` is the height text without "h=".
void KoyaNuriHyoji(Surface& s, double HyojiScale, const std::array<Kado, 4>& c, std::string_view takaText);

// ---- room names and room-line erasers ----
void HeyameiHyojiAll(const BoardDraw& b);             // names of the shown storey
void HeyameiHyojiKai(const BoardDraw& b);             // … or of the adjacent storey shown alone
void HeyasenKesiHyoji(const BoardDraw& b);            // erasers in the background colour
void HeyasenSyokyoSenHyoji(const BoardDraw& b);       // erasers in colour code 8 (floor mode)
void HeyasenSyokyoNyuryokuHyoji(const BoardDraw& b);  // erasers in colour code 2, width 3

// ---- floor-stiffness regions and horizontal braces ----
// The label of a region's diaphragm choice (column 10): "①".."⑯", "" for 17, "31".."35" for
// 18..22; nullptr outside 1..22 (the label stays as it was).
const char* yukaGouseiMoji(int choice);
// A floor-stiffness region of one storey as the board and the printed diaphragm plan draw it: its
// edge rows in table order, the box of their end points and the label of its diaphragm choice
// (the last edge whose column 10 has a label decides; "" when none has).
struct YukaGouseiRyoiki {
    int no = 0;
    std::vector<int> rows;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    std::string label;
    Kado centre() const { return {(xmin + xmax) / 2, (ymin + ymax) / 2}; }
};
// The regions 1..YukaGouseiSu in number order that have at least one edge on storey `kai`; with
// `sentakuOnly` only the edges in the selection colour (code 5) count.
std::vector<YukaGouseiRyoiki> yukaGouseiRyoiki(const Project& p, int kai, bool sentakuOnly = false);
// The centres of the circles at the ends of a horizontal angle brace: 53 mm beyond each end in x
// and in y, away from the other end. A brace parallel to an axis has none.
std::optional<std::array<Kado, 2>> hiutiMaru(double x1, double y1, double x2, double y2);
void YukaGouseiHyoji(const BoardDraw& b);
void HiutiHariHyoji(const BoardDraw& b);
void JokaiYukaSenHyoji(const BoardDraw& b);  // storey 1: the floor edges of storey 2

}  // namespace kenmora
