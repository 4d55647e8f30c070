// A surface that records what is drawn on it, with fixed fake text metrics, so that the layout
// of pages and of the board can be checked without fonts or a window.
//
// Fake metrics: a text of n CP932 bytes at s points is n * s/2 points wide and s points high
// (a full-width character is one em, a half-width one half an em).
#pragma once

#include <string>
#include <vector>

#include "draw/surface.h"

namespace kenmora {

class RecordingSurface final : public Surface {
public:
    enum class Kind { Line, Box, FilledBox, Circle, Text, Clear, Polygon };

    // One drawing call with the state it was drawn in.
    struct Op {
        Kind kind = Kind::Line;
        // User units: line ends, box corners, circle centre (x1, y1) and radius r, text anchor.
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
        // The same points in paper millimetres; the circle's radius in millimetres.
        double u1 = 0, v1 = 0, u2 = 0, v2 = 0, rMm = 0;
        Rgb color;  // line, outline, fill of a filled box, text, or the cleared background
        int width = 1;
        LineStyle style = LineStyle::Solid;
        FillStyle fillStyle = FillStyle::Transparent;
        Rgb fillColor;
        // Text only.
        std::string text;
        std::string fontName;
        double fontSize = 0;
        bool bold = false;
        bool opaque = false;
        Rgb backColor;
        double widthMm = 0, heightMm = 0;  // the text's box on paper
        // Polygon only: its corners in user units and in paper millimetres (x1, y1 and u1, v1
        // hold the first corner).
        std::vector<double> xs, ys, us, vs;
    };

    struct Page {
        PageSize size = PageSize::A4Portrait;
        std::vector<Op> ops;
    };

    // A printer: pages of A4 portrait until told otherwise, printable area the whole sheet less
    // the given unprintable margins (millimetres; right and bottom as left and top).
    explicit RecordingSurface(double offsetX = 0, double offsetY = 0);
    // A board: one fixed drawable area of the given size in millimetres, no paper.
    static RecordingSurface board(double widthMm, double heightMm);

    double areaWidthMm() const override;
    double areaHeightMm() const override;
    double offsetXMm() const override { return board_ ? 0 : offsetX_; }
    double offsetYMm() const override { return board_ ? 0 : offsetY_; }
    bool setPageSize(PageSize size) override;
    PageSize pageSize() const override { return nextSize_; }
    void newPage() override;
    void endDocument() override;

    // Pages that something was drawn on (the board is one page).
    const std::vector<Page>& pages() const { return pages_; }
    // Every op of every page in drawing order (a copy).
    std::vector<Op> ops() const;
    // The op drawn last; there must be one.
    const Op& last() const { return pages_.back().ops.back(); }
    // The ops of the given kind; texts, for example, in printing order.
    std::vector<Op> ops(Kind kind) const;
    bool ended() const { return ended_; }
    // Drawing calls made after the end of a printed document (they draw nothing).
    int droppedOps() const { return droppedOps_; }
    int newPageCalls() const { return newPageCalls_; }

protected:
    void drawLine(double u1, double v1, double u2, double v2, const Pen& pen, const Call& user) override;
    void drawBox(double u1, double v1, double u2, double v2, const Pen& pen, const Fill& fill, bool filledBox,
                 const Call& user) override;
    void drawCircle(double cu, double cv, double rMm, const Pen& pen, const Fill& fill, const Call& user) override;
    void drawText(double u, double v, std::string_view text, const Font& font, Rgb color, bool opaque, Rgb back,
                  const Call& user) override;
    void drawPolygon(std::span<const double> us, std::span<const double> vs, Rgb color, std::span<const double> xs,
                     std::span<const double> ys) override;
    void drawClear(Rgb back) override;
    void measureText(std::string_view text, const Font& font, double& widthMm, double& heightMm) const override;

private:
    Op* add(Kind kind);

    bool board_ = false;
    double offsetX_ = 0, offsetY_ = 0;
    double boardWidth_ = 0, boardHeight_ = 0;
    PageSize nextSize_ = PageSize::A4Portrait;
    bool pageOpen_ = false;  // the last page in pages_ is being drawn on
    bool ended_ = false;
    int newPageCalls_ = 0;
    int droppedOps_ = 0;
    std::vector<Page> pages_;
};

}  // namespace kenmora
