/*
 * Creates the legend's controls on first use and restores their layout on every later call, while
 * a separate function writes the counts from the project. The table kSen is the one source of the
 * triangle geometry, used both to place the lines and to answer lookups by index.
 */
#include "joints/kata_sujikai_hanrei.h"

#include <string>

#include "base/colour.h"

namespace kenmora {
namespace {

const LabelColor kTeal = LabelColor::fromRgb(0, 128, 128);
const LabelColor kWhiteC = LabelColor::fromRgb(255, 255, 255);

// The member i is the control index of Line4, not the position in kSen, which begins with 34;
// lookups therefore compare i.
struct Sen {
    int i;
    double x1, y1, x2, y2;
};
// Rows from the top: storey 2 right, storey 2 left, storey 1 right, storey 1 left.
constexpr Sen kSen[12] = {{34, 220, 230, 220, 440},  {35, 220, 230, 400, 335},  {36, 220, 440, 400, 335},
                          {37, 420, 470, 420, 680},  {38, 240, 575, 420, 470},  {39, 240, 575, 420, 680},
                          {28, 220, 710, 220, 920},  {29, 220, 710, 400, 815},  {30, 220, 920, 400, 815},
                          {31, 240, 1055, 420, 950}, {32, 240, 1055, 420, 1160}, {33, 420, 950, 420, 1160}};

// The lines get only a colour here; their end points come from the layout step that must follow.
void build(ControlTable& t) {
    t.form.back = kTeal;
    t.form.place = {0, 0, kHanreiHaba, kHanreiTaka};
    Control& f = t.add("Frame4(19)", ControlKind::Frame);
    f.place = {60, 60, 1185, 1215};
    f.text = "片筋かい数";
    f.back = kTeal;
    f.fore = kWhiteC;
    static const char* const kKai[4] = {"2", "2", "1", "1"};
    for (int k = 0; k < 4; ++k) {
        // Rows lie 240 apart; the last runs from 960 to 1140, inside the frame's height of 1215.
        const double top = 240 + 240 * k;
        Control& n = t.add(controlName("Label3", 55 + k), ControlKind::Label, "Frame4(19)");
        n.place = {510, top, 525, 180};
        n.back = kWhiteC;
        n.fore = LabelColor::fromRgb(0, 0, 0);  // the group's white caption colour is not theirs
        n.fontName = "ＭＳ ゴシック";
        n.fontSize = 9;
        n.text = "0";
        Control& s = t.add(controlName("Label3", 500 + k), ControlKind::Label, "Frame4(19)");
        s.place = {60, top, 105, 180};
        s.text = kKai[k];
        s.back = kTeal;
        s.fore = kWhiteC;
    }
    for (const Sen& l : kSen) {
        Control& c = t.add(controlName("Line4", l.i), ControlKind::Line, "Frame4(19)");
        c.fore = kWhiteC;
    }
}

}  // namespace

std::array<double, 4> kataSujikaiSen(int i) {
    for (const Sen& l : kSen)
        if (l.i == i) return {l.x1, l.y1, l.x2, l.y2};
    // An index outside 28..39 yields four zeros and no error.
    return {};
}

void JikugumiKataSujikaiHanrei(ControlTable& t) {
    // The frame stands for the whole set: once it is in the table, the other controls are taken to
    // exist.
    if (!t.contains("Frame4(19)")) build(t);
    Control& f = t.at("Frame4(19)");
    // The group stays hidden until all its parts are placed.
    f.visible = false;
    for (const Sen& l : kSen) {
        Control& c = t.at(controlName("Line4", l.i));
        c.visible = true;
        c.x1 = l.x1, c.y1 = l.y1, c.x2 = l.x2, c.y2 = l.y2;
    }
    for (int k = 0; k < 4; ++k) t.at(controlName("Label3", 500 + k)).visible = true;
    f.place.height = 1215;
    f.text = "片筋かい数";
    f.visible = true;
}

// The project's captions are set even when the legend has not been built. Building starts the
// labels at "0", so call this after the first layout for the counts to show; later layouts leave
// them alone.
void kataSujikaiHanreiSu(ControlTable& t, Project& p) {
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(p.KataSujikaiSu[std::size_t(i)]);
        p.Label3.setText(55 + i, n);
        if (t.contains(controlName("Label3", 55 + i))) t.at(controlName("Label3", 55 + i)).text = n;
    }
}

}  // namespace kenmora
