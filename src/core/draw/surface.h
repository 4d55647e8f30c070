// The drawing surface shared by the plan board, the frame views and the printed pages.
//
// It keeps the drawing model the renderers and page procedures are written in: a user scale set
// by two corners (independent x and y factors, so y may point up), a pen state (colour, width,
// line style), a fill state for boxes and circles, a font state, a current position at which text
// is printed by the top-left corner of its box, and pages that start lazily.
//
// Positions of the drawable area ("paper") are millimetres from its top-left corner, u to the
// right and v downward. On a printer the drawable area is the printable area of the sheet; on the
// board it is the client area, taken at a nominal 96 pixels per inch.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kenmora {

// A colour. `fromLong` and `toLong` convert the stored colour values of the palette and of the
// pages: red + 256 * green + 65536 * blue.
struct Rgb {
    uint8_t r = 0, g = 0, b = 0;

    static constexpr Rgb fromLong(int32_t v) {
        return Rgb{static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>((v >> 8) & 0xFF),
                   static_cast<uint8_t>((v >> 16) & 0xFF)};
    }
    constexpr int32_t toLong() const { return r + 256 * g + 65536 * b; }
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

// Line styles with the numbers the stored tables use (underlay rows keep them as 0..4).
enum class LineStyle : int { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4 };

// How the inside of an outlined box or a circle is filled.
enum class FillStyle : int { Solid = 0, Transparent = 1, DownwardDiagonal = 5 };

// Paper of a printed page. The board has no pages.
enum class PageSize { A4Portrait, A3Landscape };

// Millimetres of a sheet, width x height.
inline constexpr double kA4WidthMm = 210.0, kA4HeightMm = 297.0;
inline constexpr double kA3WidthMm = 420.0, kA3HeightMm = 297.0;  // landscape
// One point is 1/72 inch.
inline constexpr double kMmPerPoint = 25.4 / 72.0;
// Twips (1/1440 inch) per millimetre, the unit of the board's scale.
inline constexpr double kTwipsPerMm = 1440.0 / 25.4;
// Printer pen widths are dots of this resolution.
inline constexpr double kPrinterDotsPerInch = 600.0;
// The board's nominal resolution: pixels per inch.
inline constexpr double kBoardPixelsPerInch = 96.0;

// One drawing call as the device received it: the call in user units, the same points in paper
// millimetres, and the pen, fill and font it was drawn with. Texts carry their box in user units;
// a filled polygon its corners (the spans last only as long as the call).
struct DrawnCall {
    enum class Kind { Line, Box, FilledBox, Circle, Text, Polygon };
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;       // user units (a text: its top-left corner)
    double u1 = 0, v1 = 0, u2 = 0, v2 = 0, rMm = 0;     // paper millimetres
    Rgb color;
    int width = 1;
    LineStyle style = LineStyle::Solid;
    FillStyle fillStyle = FillStyle::Transparent;
    Rgb fillColor;
    std::string_view text;
    std::string_view fontName;
    double fontSize = 0;
    bool bold = false;
    bool opaque = false;
    Rgb backColor;
    double textWidth = 0, textHeight = 0;  // user units, with the sign of the scale
    std::span<const double> xs, ys;        // polygon corners, user units
    std::span<const double> us, vs;        // the same corners, paper millimetres
};

// Sees every call a surface draws, after the device drew it: tools list a drawing with it, and
// the board's benchmark replays one.
class SurfaceTap {
public:
    virtual ~SurfaceTap() = default;
    virtual void drawn(const DrawnCall& call) = 0;
};

class Surface {
public:
    virtual ~Surface() = default;

    // The tap that sees the calls from now on (none: nullptr). Not owned.
    void setTap(SurfaceTap* tap) { tap_ = tap; }

    // ---- Drawable area and pages -------------------------------------------------------------
    // Size of the drawable area in millimetres, for the page that the next drawing lands on.
    virtual double areaWidthMm() const = 0;
    virtual double areaHeightMm() const = 0;
    // Offset of the drawable area from the corner of the sheet (the printer's unprintable
    // margins); 0 on the board and on a PDF.
    virtual double offsetXMm() const { return 0; }
    virtual double offsetYMm() const { return 0; }

    // The paper of the pages started from now on; a page already drawn on keeps its paper.
    // Returns false when the device refuses it (the board has no paper and refuses).
    virtual bool setPageSize(PageSize size) = 0;
    virtual PageSize pageSize() const = 0;
    // Ends the current page. The next page starts only when something is drawn on it, so a new
    // page directly followed by the end of the document gives no empty sheet.
    virtual void newPage() = 0;
    // Ends the document (on the board: ends the current painting pass). Printed surfaces draw
    // nothing after it; a switch of paper inside a job is a new page, not a new document.
    virtual void endDocument() = 0;

    // ---- Scale -------------------------------------------------------------------------------
    // User scale by two corners: (left, top) is the top-left corner of the drawable area and
    // (right, bottom) its bottom-right one. With bottom < top, y grows upward. Corners of zero
    // width or height, or not finite, are refused (false) and the scale stays as it was.
    bool setScale(double left, double top, double right, double bottom);
    // Millimetres from the top-left corner of the drawable area, y downward. This scale follows
    // the area when the paper changes. It is the scale a new surface starts with.
    void setMillimetreScale();
    double scaleLeft() const;
    double scaleTop() const;
    double scaleWidth() const;   // negative when x grows to the left
    double scaleHeight() const;  // negative when y grows upward

    // User position to paper millimetres, and a horizontal user length to millimetres.
    double paperU(double x) const { return (x - scaleLeft()) / scaleWidth() * areaWidthMm(); }
    double paperV(double y) const { return (y - scaleTop()) / scaleHeight() * areaHeightMm(); }
    double paperLengthX(double dx) const;

    // ---- Pen, fill and text state --------------------------------------------------------------
    void setForeColor(Rgb c) { foreColor_ = c; }
    Rgb foreColor() const { return foreColor_; }
    // Background: what `clear` paints and what sits behind opaque text.
    void setBackColor(Rgb c) { backColor_ = c; }
    Rgb backColor() const { return backColor_; }
    // Pen width: printer dots at 600 dpi on paper, pixels on the board; below 1 counts as 1.
    void setLineWidth(int w) { lineWidth_ = w; }
    int lineWidth() const { return lineWidth_; }
    void setLineStyle(LineStyle s) { lineStyle_ = s; }
    LineStyle lineStyle() const { return lineStyle_; }
    void setFillStyle(FillStyle s) { fillStyle_ = s; }
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillColor(Rgb c) { fillColor_ = c; }
    Rgb fillColor() const { return fillColor_; }

    // The font as the program names it ("ＭＳ 明朝" …); the front end substitutes installed faces.
    void setFontName(std::string_view name) { fontName_ = name; }
    const std::string& fontName() const { return fontName_; }
    void setFontSize(double points) { fontSize_ = points; }
    double fontSize() const { return fontSize_; }
    void setFontBold(bool bold) { fontBold_ = bold; }
    bool fontBold() const { return fontBold_; }
    // Opaque: text is printed on a box of the background colour; transparent (the default):
    // whatever lies under the text stays visible.
    void setTextOpaque(bool opaque) { textOpaque_ = opaque; }
    bool textOpaque() const { return textOpaque_; }

    // Current position, where `print` puts the top-left corner of the text.
    void moveTo(double x, double y) { currentX_ = x; currentY_ = y; }
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }

    // ---- Drawing (user units) ------------------------------------------------------------------
    // A call with a coordinate that is not finite draws nothing.
    // A line in the given colour, or in the fore colour. Leaves the current position at its end.
    void line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, foreColor_); }
    void line(double x1, double y1, double x2, double y2, Rgb color);
    // A box outlined in the colour, its inside filled by the fill style and fill colour.
    void box(double x1, double y1, double x2, double y2) { box(x1, y1, x2, y2, foreColor_); }
    void box(double x1, double y1, double x2, double y2, Rgb color);
    // A box filled with the colour, outline included (the pen width widens it).
    void filledBox(double x1, double y1, double x2, double y2) { filledBox(x1, y1, x2, y2, foreColor_); }
    void filledBox(double x1, double y1, double x2, double y2, Rgb color);
    // A circle, round on the paper, its radius measured along x; outlined in the colour and
    // filled by the fill style and fill colour. Leaves the current position at the centre.
    void circle(double cx, double cy, double r) { circle(cx, cy, r, foreColor_); }
    void circle(double cx, double cy, double r, Rgb color);
    // A polygon of the corners (xs[i], ys[i]) filled solid in the colour, or in the fore colour,
    // without an outline and without antialiasing: the same pixels as scan lines across it at
    // every pixel row. Fewer than three corners, or a corner that is not finite, draw nothing;
    // the shorter list sets the number of corners.
    void fillPolygon(std::span<const double> xs, std::span<const double> ys) { fillPolygon(xs, ys, foreColor_); }
    void fillPolygon(std::span<const double> xs, std::span<const double> ys, Rgb color);
    // Prints the text in the fore colour with the top-left corner of its box at the current
    // position, upright whatever the scale; the current position then moves to the right end.
    void print(std::string_view text);
    void printAt(double x, double y, std::string_view text) { moveTo(x, y); print(text); }
    // Prints the text with its box centred on (cx, cy), whichever way the scale runs: left edge at
    // cx - width/2, top edge half the text's height above cy.
    void printCentred(double cx, double cy, std::string_view text);
    // Width and height of the text's box in user units, with the sign of the scale: the height is
    // negative when y grows upward.
    double textWidth(std::string_view text) const;
    double textHeight(std::string_view text) const;
    // Paints the whole drawable area in the background colour.
    void clear();

protected:
    // What the device does, with everything resolved to paper millimetres. `user` carries the
    // same call in user units for surfaces that record it.
    struct Pen {
        Rgb color;
        int width = 1;
        LineStyle style = LineStyle::Solid;
    };
    struct Fill {
        FillStyle style = FillStyle::Transparent;
        Rgb color;
    };
    struct Font {
        std::string name;
        double size = 0;
        bool bold = false;
    };
    struct Call {  // the user-unit form of a drawing call
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
    };
    virtual void drawLine(double u1, double v1, double u2, double v2, const Pen& pen, const Call& user) = 0;
    // Corners in any order. `fill` solid in the pen colour for a filled box.
    virtual void drawBox(double u1, double v1, double u2, double v2, const Pen& pen, const Fill& fill,
                         bool filledBox, const Call& user) = 0;
    virtual void drawCircle(double cu, double cv, double rMm, const Pen& pen, const Fill& fill, const Call& user) = 0;
    virtual void drawText(double u, double v, std::string_view text, const Font& font, Rgb color, bool opaque,
                          Rgb back, const Call& user) = 0;
    // A solid polygon of the corners in paper millimetres; `xs`, `ys` are the same corners in
    // user units. At least three corners, all finite.
    virtual void drawPolygon(std::span<const double> us, std::span<const double> vs, Rgb color,
                             std::span<const double> xs, std::span<const double> ys) = 0;
    virtual void drawClear(Rgb back) = 0;
    // Width and height of the text's box in paper millimetres (both positive).
    virtual void measureText(std::string_view text, const Font& font, double& widthMm, double& heightMm) const = 0;

    Pen pen(Rgb color) const { return Pen{color, lineWidth_ < 1 ? 1 : lineWidth_, lineStyle_}; }
    Fill fill() const { return Fill{fillStyle_, fillColor_}; }
    Font font() const { return Font{fontName_, fontSize_, fontBold_}; }

private:
    bool millimetreScale_ = true;
    double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
    Rgb foreColor_ = kBlack;
    Rgb backColor_ = kWhite;
    Rgb fillColor_ = kBlack;
    int lineWidth_ = 1;
    LineStyle lineStyle_ = LineStyle::Solid;
    FillStyle fillStyle_ = FillStyle::Transparent;
    std::string fontName_ = "ＭＳ 明朝";
    double fontSize_ = 9;
    bool fontBold_ = false;
    bool textOpaque_ = false;
    double currentX_ = 0, currentY_ = 0;
    SurfaceTap* tap_ = nullptr;

    void tapShape(DrawnCall::Kind kind, const Call& user, Rgb color, bool filledBox);
};

}  // namespace kenmora
