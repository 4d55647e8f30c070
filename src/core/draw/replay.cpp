/*
 * Issues the ops of a recording as ordinary calls on another Surface, and formats a single op as
 * text. Both use the paper coordinates, not the user units, so the scale a drawing was made in no
 * longer matters. replay sets the state an op depends on before its call, so nothing leaks from
 * one op into the next. It leaves the target with the last state and the millimetre scale, and
 * does not end the document.
 */
#include "draw/replay.h"

#include <cstdio>

namespace kenmora {

void replay(const RecordingSurface& from, Surface& to) {
    using Kind = RecordingSurface::Kind;
    bool first = true;
    for (const auto& page : from.pages()) {
        // Called only between pages, so the first page goes onto a page the target already has
        // open, if there is one.
        if (!first) to.newPage();
        first = false;
        // Comes after newPage and before the first op, since a page takes its paper when it is
        // started. A board refuses the size; the result is ignored and drawing goes on.
        to.setPageSize(page.size);
        // In this scale paperU and paperV give back the number they get, so u and v can be passed
        // as user coordinates and rMm as a radius.
        to.setMillimetreScale();
        for (const auto& op : page.ops) {
            to.setLineWidth(op.width);
            to.setLineStyle(op.style);
            to.setFillStyle(op.fillStyle);
            to.setFillColor(op.fillColor);
            switch (op.kind) {
            case Kind::Line: to.line(op.u1, op.v1, op.u2, op.v2, op.color); break;
            case Kind::Box: to.box(op.u1, op.v1, op.u2, op.v2, op.color); break;
            case Kind::FilledBox: to.filledBox(op.u1, op.v1, op.u2, op.v2, op.color); break;
            case Kind::Circle: to.circle(op.u1, op.v1, op.rMm, op.color); break;
            case Kind::Text:
                to.setFontName(op.fontName);
                to.setFontSize(op.fontSize);
                to.setFontBold(op.bold);
                to.setTextOpaque(op.opaque);
                to.setBackColor(op.backColor);
                // printAt takes no colour argument, so the text's colour has to go in as the fore
                // colour.
                to.setForeColor(op.color);
                to.printAt(op.u1, op.v1, op.text);
                break;
            case Kind::Clear:
                to.setBackColor(op.color);
                to.clear();
                break;
            case Kind::Polygon: to.fillPolygon(op.us, op.vs, op.color); break;
            }
        }
    }
}

namespace {

std::string mm(double v) {
    char b[32];
    // Rounds to two decimals; a number too long for the buffer is cut at 31 characters.
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

std::string hex(Rgb c) {
    // Six digits and the closing null. Red comes first: (255, 128, 0) gives FF8000.
    char b[8];
    std::snprintf(b, sizeof b, "%02X%02X%02X", c.r, c.g, c.b);
    return b;
}

const char* styleName(LineStyle s) {
    switch (s) {
    case LineStyle::Dash: return "dash";
    case LineStyle::Dot: return "dot";
    case LineStyle::DashDot: return "dashdot";
    case LineStyle::DashDotDot: return "dashdotdot";
    default: return "solid";
    }
}

const char* fillName(FillStyle s) {
    switch (s) {
    case FillStyle::Solid: return "solid";
    case FillStyle::DownwardDiagonal: return "hatch";
    default: return "none";
    }
}

}  // namespace

std::string callLine(const RecordingSurface::Op& op) {
    using Kind = RecordingSurface::Kind;
    // Built before the switch for the four outlined kinds; text, clear and polygon write only
    // their colour.
    const std::string pen = " w=" + std::to_string(op.width) + " c=" + hex(op.color) + " " + styleName(op.style);
    switch (op.kind) {
    case Kind::Line: return "line " + mm(op.u1) + " " + mm(op.v1) + " " + mm(op.u2) + " " + mm(op.v2) + pen;
    case Kind::Box:
        return "box " + mm(op.u1) + " " + mm(op.v1) + " " + mm(op.u2) + " " + mm(op.v2) + pen + " fill=" +
               fillName(op.fillStyle);
    case Kind::FilledBox:
        // No fill is listed, since a filled box is filled in the pen colour.
        return "filledbox " + mm(op.u1) + " " + mm(op.v1) + " " + mm(op.u2) + " " + mm(op.v2) + pen;
    case Kind::Circle:
        return "circle " + mm(op.u1) + " " + mm(op.v1) + " r=" + mm(op.rMm) + pen + " fill=" + fillName(op.fillStyle);
    case Kind::Text:
        return "text " + mm(op.u1) + " " + mm(op.v1) + " \"" + op.text + "\" font=" + op.fontName +
               " size=" + mm(op.fontSize) + " c=" + hex(op.color) + (op.bold ? " bold" : "") + (op.opaque ? " opaque" : "");
    case Kind::Clear: return "clear c=" + hex(op.color);
    case Kind::Polygon: {
        std::string l = "polygon";
        for (std::size_t i = 0; i < op.us.size(); ++i) l += " " + mm(op.us[i]) + " " + mm(op.vs[i]);
        return l + " c=" + hex(op.color);
    }
    }
    // Reached only when kind holds a value outside the enum.
    return {};
}

}  // namespace kenmora
