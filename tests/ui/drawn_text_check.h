// Whether every text a board draws stays in the cell it is drawn in. The boards that draw tables
// through the one Surface (the joint plan, the frame view's N-value table) have no widgets a
// clipping check could measure, so this listens to the surface instead: a tap notes every text
// with its box as the surface measured it (on a QtSurface, in the face the board shows) and every
// straight grid line and box outline. The cell of a text is bounded by the nearest vertical lines
// left and right of its middle that cross its middle row, and by the nearest horizontal lines
// above and below it that cross its middle column; a side without such a line is not a cell's
// side (headings and legends stand free). A text whose box reaches over a side of its cell is
// cut: it overwrites the grid or the neighbouring cell.
#pragma once

#include <string>
#include <vector>

#include "draw/surface.h"

namespace kenmora::ui::test {

struct CutText {
    std::string text;
    double left = 0, top = 0, right = 0, bottom = 0;              // the text's box, user units
    double cellLeft = 0, cellTop = 0, cellRight = 0, cellBottom = 0;  // the cell it must stay in
    std::string why;  // "width 540 > 500", "left 110 < 150" …
};

// A text as drawn: its box in user units (top the smaller y, whichever way the scale runs) and
// whether its face was bold.
struct DrawnText {
    std::string text;
    double left, top, right, bottom;
    bool bold;
};

class DrawnTexts final : public SurfaceTap {
public:
    void drawn(const DrawnCall& call) override;
    void clear();
    // The texts drawn so far that reach over a side of their cell, in drawing order.
    std::vector<CutText> cut() const;
    // The texts drawn so far that reach past the board's edges (0..width, 0..height in user
    // units): what the board cannot show, however it is scrolled (a legend wider than its board).
    std::vector<CutText> beyond(double width, double height) const;
    // Every text drawn so far.
    std::vector<std::string> texts() const;
    // The texts drawn so far whose boxes overlap an earlier one's, or stand beside it in the same
    // row with less than a quarter of their height between them: where texts stand free (the
    // scale numbers under a frame), they then read as one. The cut text's cell is the earlier box.
    // The same text on the same place again is a second pass of the board, not an overlap.
    std::vector<CutText> overlapping() const;
    // Every text drawn so far with its box, in drawing order.
    const std::vector<DrawnText>& drawnTexts() const { return texts_; }

private:
    struct Seg {
        double at, from, to;  // a vertical line x = at for y in [from, to], or horizontal likewise
    };
    using Text = DrawnText;
    std::vector<Seg> vertical_, horizontal_;
    std::vector<Text> texts_;
};

// One line per text: "「-99.99」 width 540 > 500 at (760, 2010)".
std::string describe(const std::vector<CutText>& cut);

}  // namespace kenmora::ui::test
