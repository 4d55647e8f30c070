/*
 * Converts drawing calls from user units to paper millimetres and passes them to the device class
 * that derives from Surface. Shapes and text are checked for finite numbers, drawn with the
 * current pen, fill or font, and then reported to the tap if one is set. The state lives here,
 * while the derived class supplies the area's size and the text measurements. Lines, boxes,
 * circles and text also move the current position, so where a bare print lands depends on the call
 * before it.
 */
#include "draw/surface.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kenmora {

namespace {
bool finite(double a) { return std::isfinite(a); }
bool finite(double a, double b, double c, double d) { return finite(a) && finite(b) && finite(c) && finite(d); }
}  // namespace

bool Surface::setScale(double left, double top, double right, double bottom) {
    // paperU and paperV divide by the width and height, so neither may be zero. Nothing is stored
    // before this test passes.
    if (!finite(left, top, right, bottom) || right == left || bottom == top) return false;
    millimetreScale_ = false;
    left_ = left;
    top_ = top;
    // The differences keep their sign. Top 100 and bottom 0 give height -100, and y = 75 then lies
    // (75 - 100) / -100 = a quarter of the way down.
    width_ = right - left;
    height_ = bottom - top;
    return true;
}

void Surface::setMillimetreScale() { millimetreScale_ = true; }

double Surface::scaleLeft() const { return millimetreScale_ ? 0.0 : left_; }
double Surface::scaleTop() const { return millimetreScale_ ? 0.0 : top_; }
// The area is asked for at each call, not stored, which is how the millimetre scale follows a
// change of paper.
double Surface::scaleWidth() const { return millimetreScale_ ? areaWidthMm() : width_; }
double Surface::scaleHeight() const { return millimetreScale_ ? areaHeightMm() : height_; }

// The absolute value drops the direction of the scale. With a scale width of 1000 on a 200 mm
// area, 50 units are 10 mm.
double Surface::paperLengthX(double dx) const { return std::fabs(dx / scaleWidth() * areaWidthMm()); }

// Needs tap_ to be set; the callers test it first.
void Surface::tapShape(DrawnCall::Kind kind, const Call& user, Rgb color, bool filledBox) {
    DrawnCall c;
    c.kind = kind;
    c.x1 = user.x1, c.y1 = user.y1, c.x2 = user.x2, c.y2 = user.y2, c.r = user.r;
    c.u1 = paperU(user.x1), c.v1 = paperV(user.y1);
    // A circle's radius is converted along x only, so it stays round when the x and y factors
    // differ. Its second point stays 0 on paper.
    if (kind == DrawnCall::Kind::Circle) {
        c.rMm = paperLengthX(user.r);
    } else {
        c.u2 = paperU(user.x2), c.v2 = paperV(user.y2);
    }
    const Pen p = pen(color);
    c.color = p.color;
    c.width = p.width;
    c.style = p.style;
    // A filled box ignores the fill state, matching the Fill that filledBox hands to the device.
    c.fillStyle = filledBox ? FillStyle::Solid : fillStyle_;
    c.fillColor = filledBox ? color : fillColor_;
    tap_->drawn(c);
}

void Surface::line(double x1, double y1, double x2, double y2, Rgb color) {
    if (!finite(x1, y1, x2, y2)) return;
    drawLine(paperU(x1), paperV(y1), paperU(x2), paperV(y2), pen(color), Call{x1, y1, x2, y2, 0});
    if (tap_) tapShape(DrawnCall::Kind::Line, Call{x1, y1, x2, y2, 0}, color, false);
    moveTo(x2, y2);
}

void Surface::box(double x1, double y1, double x2, double y2, Rgb color) {
    if (!finite(x1, y1, x2, y2)) return;
    drawBox(paperU(x1), paperV(y1), paperU(x2), paperV(y2), pen(color), fill(), false, Call{x1, y1, x2, y2, 0});
    if (tap_) tapShape(DrawnCall::Kind::Box, Call{x1, y1, x2, y2, 0}, color, false);
    moveTo(x2, y2);
}

void Surface::filledBox(double x1, double y1, double x2, double y2, Rgb color) {
    if (!finite(x1, y1, x2, y2)) return;
    drawBox(paperU(x1), paperV(y1), paperU(x2), paperV(y2), pen(color), Fill{FillStyle::Solid, color}, true,
            Call{x1, y1, x2, y2, 0});
    if (tap_) tapShape(DrawnCall::Kind::FilledBox, Call{x1, y1, x2, y2, 0}, color, true);
    moveTo(x2, y2);
}

void Surface::circle(double cx, double cy, double r, Rgb color) {
    if (!finite(cx, cy, r, 0)) return;
    drawCircle(paperU(cx), paperV(cy), paperLengthX(r), pen(color), fill(), Call{cx, cy, 0, 0, r});
    if (tap_) tapShape(DrawnCall::Kind::Circle, Call{cx, cy, 0, 0, r}, color, false);
    moveTo(cx, cy);
}

void Surface::fillPolygon(std::span<const double> xs, std::span<const double> ys, Rgb color) {
    const std::size_t n = std::min(xs.size(), ys.size());
    if (n < 3) return;
    xs = xs.first(n), ys = ys.first(n);
    std::vector<double> us(n), vs(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Returning here, before drawPolygon, means a bad corner never leaves part of a polygon
        // drawn.
        if (!finite(xs[i], ys[i], 0, 0)) return;
        us[i] = paperU(xs[i]);
        vs[i] = paperV(ys[i]);
    }
    // Neither the pen nor the fill state takes part, and the current position stays where it was.
    drawPolygon(us, vs, color, xs, ys);
    if (tap_) {
        DrawnCall c;
        c.kind = DrawnCall::Kind::Polygon;
        c.x1 = xs[0], c.y1 = ys[0], c.u1 = us[0], c.v1 = vs[0];
        c.color = color;
        c.fillStyle = FillStyle::Solid;
        c.fillColor = color;
        // us and vs are locals of this call, so a tap that keeps the corners must copy them.
        c.xs = xs, c.ys = ys, c.us = us, c.vs = vs;
        tap_->drawn(c);
    }
}

void Surface::printCentred(double cx, double cy, std::string_view text) {
    // textHeight carries the sign of the scale, so cy - h/2 is the top edge both ways.
    printAt(cx - textWidth(text) / 2, cy - textHeight(text) / 2, text);
}

void Surface::print(std::string_view text) {
    if (!finite(currentX_, currentY_, 0, 0)) return;
    const double x = currentX_, y = currentY_;
    drawText(paperU(x), paperV(y), text, font(), foreColor_, textOpaque_, backColor_, Call{x, y, 0, 0, 0});
    const double w = textWidth(text);
    if (tap_) {
        DrawnCall c;
        c.kind = DrawnCall::Kind::Text;
        c.x1 = x, c.y1 = y;
        c.u1 = paperU(x), c.v1 = paperV(y);
        c.color = foreColor_;
        c.text = text;
        c.fontName = fontName_;
        c.fontSize = fontSize_;
        c.bold = fontBold_;
        c.opaque = textOpaque_;
        c.backColor = backColor_;
        // The size goes to the tap in user units; on paper it gets only the top-left corner.
        c.textWidth = w;
        c.textHeight = textHeight(text);
        tap_->drawn(c);
    }
    // Only x moves, so a second print continues on the same line. Where x grows to the left w is
    // negative, and this is still the right end.
    currentX_ = x + w;
}

double Surface::textWidth(std::string_view text) const {
    double w = 0, h = 0;
    measureText(text, font(), w, h);
    // The measured millimetres become a share of the area, then user units: 20 mm on a 200 mm area
    // with scale width 1000 gives 100. The sign comes from scaleWidth.
    return w / areaWidthMm() * scaleWidth();
}

double Surface::textHeight(std::string_view text) const {
    double w = 0, h = 0;
    measureText(text, font(), w, h);
    // Uses the y factor, which may differ from x: 5 mm on a 200 mm high area with scale height
    // -1000 gives -25.
    return h / areaHeightMm() * scaleHeight();
}

// Takes no part of the scale or the current position, and changes neither.
void Surface::clear() { drawClear(backColor_); }

}  // namespace kenmora
