#include "ui/draw/qt_surface.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <QPolygonF>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace kenmora::ui {

using kenmora::FillStyle;
using kenmora::LineStyle;
using kenmora::PageSize;
using kenmora::Rgb;

namespace {

constexpr double kPdfDotsPerInch = 600.0;
// Spacing of hatch lines on paper and on the board, so that a hatch reads the same on both.
constexpr double kHatchSpacingMm = 2.0;
// Width of printed hatch lines; on the board they are one pixel.
constexpr double kHatchLineMm = 0.1;

QColor qcolor(Rgb c) { return QColor(c.r, c.g, c.b); }

QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Dash patterns: lengths of the on and off pieces, in pixels on the board and in millimetres on
// paper.
struct Pattern {
    double board[6];
    double paperMm[6];
    int n;
};
const Pattern* patternOf(LineStyle s) {
    static const Pattern dash{{12, 6}, {3.0, 1.5}, 2};
    static const Pattern dot{{2, 2}, {0.5, 0.5}, 2};
    static const Pattern dashDot{{12, 4, 2, 4}, {3.0, 1.0, 0.5, 1.0}, 4};
    static const Pattern dashDotDot{{12, 4, 2, 4, 2, 4}, {3.0, 1.0, 0.5, 1.0, 0.5, 1.0}, 6};
    switch (s) {
    case LineStyle::Dash: return &dash;
    case LineStyle::Dot: return &dot;
    case LineStyle::DashDot: return &dashDot;
    case LineStyle::DashDotDot: return &dashDotDot;
    default: return nullptr;
    }
}

}  // namespace

std::optional<QRect> strokedPixels(const QLineF& l) {
    constexpr double kFar = 1e6;  // positions in 1/64 pixel stay well inside an int
    for (double v : {l.x1(), l.y1(), l.x2(), l.y2()})
        if (!(std::fabs(v) < kFar)) return std::nullopt;
    // The stroker takes positions to 1/64 pixel, truncated toward zero; a square end reaches from
    // the pixel holding one end to the pixel holding the other.
    auto pixel = [](double v) { return static_cast<int>(v * 64) >> 6; };
    const bool tate = l.x1() == l.x2();
    if (!tate && l.y1() != l.y2()) return std::nullopt;
    const double a = tate ? l.y1() : l.x1(), b = tate ? l.y2() : l.x2();
    if (!(std::fabs(b - a) >= 1)) return std::nullopt;  // a shorter line's ends follow other rules
    const int across = pixel(tate ? l.x1() : l.y1());
    const int first = pixel(std::min(a, b)), last = pixel(std::max(a, b));
    return tate ? QRect(across, first, 1, last - first + 1) : QRect(first, across, last - first + 1, 1);
}

// The dots of a dotted one-pixel line along a pixel axis, as the stroker sets them: runs of one or
// two pixels along the line at `across`, one every four pixels from the line's first point.
struct DotRuns {
    bool tate = false;    // down the image
    int across = 0;       // its column or row
    int lo = 0, end = 0;  // the pixels from lo up to short of end
    bool forward = true;  // drawn from lo (else from end, the pattern starting there)
};

namespace {

std::optional<DotRuns> dotRuns(const QLineF& l, QSize device) {
    constexpr double kFar = 1e6;
    for (double v : {l.x1(), l.y1(), l.x2(), l.y2()})
        if (!(std::fabs(v) < kFar)) return std::nullopt;
    const bool tate = l.x1() == l.x2();
    if (!tate && l.y1() != l.y2()) return std::nullopt;
    double a = tate ? l.y1() : l.x1(), b = tate ? l.y2() : l.x2();
    if (!(std::fabs(b - a) >= 1)) return std::nullopt;
    // The stroker first cuts the line to a pixel around the device, and the pattern starts where
    // the cut line does.
    const double size = tate ? device.height() : device.width();
    a = std::clamp(a, -1.0, size + 1);
    b = std::clamp(b, -1.0, size + 1);
    // Positions to 1/64 pixel truncated toward zero, as the stroker takes them; with flat ends it
    // sets the pixels whose centres lie from the lower end up to short of the upper one, and the
    // pattern (two on, two off) runs from the line's first point.
    const int a64 = static_cast<int>(a * 64), b64 = static_cast<int>(b * 64);
    DotRuns d;
    d.tate = tate;
    d.across = static_cast<int>((tate ? l.x1() : l.y1()) * 64) >> 6;
    d.lo = (std::min(a64, b64) + 32) >> 6;
    d.end = (std::max(a64, b64) + 32) >> 6;
    d.forward = a64 <= b64;
    return d;
}

// Calls put(from, n) for each run of the dots.
template <class Put>
void eachDot(const DotRuns& d, Put&& put) {
    if (d.forward) {
        for (int p = d.lo; p < d.end; p += 4) put(p, std::min(2, d.end - p));
    } else {
        for (int p = d.end - 1; p >= d.lo; p -= 4) {
            const int from = std::max(p - 1, d.lo);
            put(from, p - from + 1);
        }
    }
}

}  // namespace

bool dottedPixels(const QLineF& l, QSize device, std::vector<QRect>& out) {
    const std::optional<DotRuns> d = dotRuns(l, device);
    if (!d) return false;
    eachDot(*d, [&](int from, int n) {
        out.push_back(d->tate ? QRect(d->across, from, 1, n) : QRect(from, d->across, n, 1));
    });
    return true;
}

QString substituteFontFamily(std::string_view name) {
    if (name == "ＭＳ 明朝") return QStringLiteral("IPAMincho");
    if (name == "ＭＳ Ｐ明朝") return QStringLiteral("IPAPMincho");
    if (name == "ＭＳ ゴシック") return QStringLiteral("IPAGothic");
    if (name == "ＭＳ Ｐゴシック") return QStringLiteral("IPAPGothic");
    return qstr(name);
}

QtSurface::QtSurface(Kind kind, QPaintDevice* device, QPagedPaintDevice* paged)
    : kind_(kind), device_(device), paged_(paged) {}

QtSurface::QtSurface(QImage& board) : QtSurface(Kind::Board, &board, nullptr) {
    boardImage_ = &board;
    const int dotsPerMetre = static_cast<int>(std::lround(kenmora::kBoardPixelsPerInch / 0.0254));
    board.setDotsPerMeterX(dotsPerMetre);
    board.setDotsPerMeterY(dotsPerMetre);
    dpiX_ = dpiY_ = kenmora::kBoardPixelsPerInch;
    boardWidthMm_ = board.width() * 25.4 / kenmora::kBoardPixelsPerInch;
    boardHeightMm_ = board.height() * 25.4 / kenmora::kBoardPixelsPerInch;
}

QtSurface::QtSurface(QPdfWriter& pdf) : QtSurface(Kind::Pdf, &pdf, &pdf) {
    pdf.setResolution(static_cast<int>(kPdfDotsPerInch));
    dpiX_ = dpiY_ = kPdfDotsPerInch;
    pdf.setPageLayout(layoutFor(PageSize::A4Portrait));
    pendingLayout_ = pdf.pageLayout();
}

QtSurface::QtSurface(QPrinter& printer, bool keepPaper) : QtSurface(Kind::Printer, &printer, &printer) {
    dpiX_ = dpiY_ = printer.resolution();
    pendingLayout_ = printer.pageLayout();
    if (keepPaper) {
        size_ = pendingLayout_.orientation() == QPageLayout::Landscape ? PageSize::A3Landscape : PageSize::A4Portrait;
        return;
    }
    setPageSize(PageSize::A4Portrait);
}

QtSurface::~QtSurface() { endDocument(); }

QPageLayout QtSurface::layoutFor(PageSize size) const {
    const QPageSize sheet(size == PageSize::A4Portrait ? QPageSize::A4 : QPageSize::A3);
    const auto orientation = size == PageSize::A4Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
    if (kind_ == Kind::Pdf) return QPageLayout(sheet, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPageLayout layout = paged_->pageLayout();
    layout.setPageSize(sheet);
    layout.setOrientation(orientation);
    return layout;
}

bool QtSurface::setPageSize(PageSize size) {
    if (!paged_) return false;
    QPageLayout layout = layoutFor(size);
    if (!painter_.isActive()) {
        // Before the document starts the device takes the paper at once, so that the printable
        // area it reports is the one of this paper.
        if (!paged_->setPageLayout(layout)) return false;
        layout = paged_->pageLayout();
    }
    pendingLayout_ = layout;
    size_ = size;
    return true;
}

const QPageLayout& QtSurface::drawingLayout() const { return pageOpen_ ? pageLayout_ : pendingLayout_; }

double QtSurface::areaWidthMm() const {
    if (!paged_) return boardWidthMm_;
    return drawingLayout().paintRect(QPageLayout::Millimeter).width();
}

double QtSurface::areaHeightMm() const {
    if (!paged_) return boardHeightMm_;
    return drawingLayout().paintRect(QPageLayout::Millimeter).height();
}

double QtSurface::offsetXMm() const {
    if (!paged_) return 0;
    return drawingLayout().paintRect(QPageLayout::Millimeter).left();
}

double QtSurface::offsetYMm() const {
    if (!paged_) return 0;
    return drawingLayout().paintRect(QPageLayout::Millimeter).top();
}

void QtSurface::newPage() {
    flushLines();
    if (paged_) pageOpen_ = false;
}

void QtSurface::endDocument() {
    flushLines();
    painterPen_.reset();
    pixels_ = nullptr;
    if (painter_.isActive() && !painter_.end()) failed_ = true;
    pageOpen_ = false;
    if (paged_) ended_ = true;
}

bool QtSurface::ensurePage() {
    if (pageOpen_) return true;
    painterPen_.reset();
    if (failed_ || ended_) return false;
    if (!painter_.isActive()) {
        if (paged_ && !(paged_->pageLayout() == pendingLayout_)) paged_->setPageLayout(pendingLayout_);
        if (!painter_.begin(device_)) {
            failed_ = true;
            return false;
        }
    } else {
        // The paper of the next page is set just before it starts; the pages already made keep
        // theirs. Ending the painter and beginning it again would start a new file instead.
        if (!(paged_->pageLayout() == pendingLayout_)) paged_->setPageLayout(pendingLayout_);
        if (!paged_->newPage()) {
            failed_ = true;
            return false;
        }
    }
    if (paged_) pageLayout_ = paged_->pageLayout();
    // Board lines stay crisp on the pixel grid; paper is vector output.
    painter_.setRenderHint(QPainter::Antialiasing, kind_ != Kind::Board);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    if (paged_ || pagesStarted_ == 0) ++pagesStarted_;
    pageOpen_ = true;
    return true;
}

QPen QtSurface::qpen(const Pen& pen) const {
    const double width = kind_ == Kind::Board ? pen.width : pen.width * dpiX_ / kenmora::kPrinterDotsPerInch;
    QPen p(qcolor(pen.color), width);
    p.setCosmetic(kind_ == Kind::Board);
    // On the board a wide stroke ends square: the same pixels as a round end but for its corners,
    // without sending every wall and erase stroke through the curve stroker (half the redraw).
    p.setJoinStyle(kind_ == Kind::Board ? Qt::MiterJoin : Qt::RoundJoin);
    if (const Pattern* pattern = patternOf(pen.style)) {
        QList<qreal> dashes;
        for (int i = 0; i < pattern->n; ++i) {
            const double len = kind_ == Kind::Board ? pattern->board[i] : pattern->paperMm[i] * dotsPerMmX();
            dashes << std::max(len / width, 0.01);  // Qt counts dashes in pen widths
        }
        p.setDashPattern(dashes);
        p.setCapStyle(Qt::FlatCap);
    } else {
        p.setCapStyle(kind_ == Kind::Board ? Qt::SquareCap : Qt::RoundCap);
    }
    return p;
}

bool QtSurface::fillsDirectly() const {
    if (!boardImage_ || !pixelExact() || painter_.hasClipping() ||
        painter_.compositionMode() != QPainter::CompositionMode_SourceOver || painter_.opacity() != 1)
        return false;
    const QImage::Format f = boardImage_->format();
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

void QtSurface::fillDirectly(std::span<const QRect> rects, QRgb color) {
    if (!pixels_) {
        // The painter holds the image detached while it paints, so its pixels stay where they are.
        pixels_ = boardImage_->bits();
        bytesPerLine_ = boardImage_->bytesPerLine();
    }
    const int w = boardImage_->width(), h = boardImage_->height();
    for (const QRect& r : rects) {
        const int left = std::max(r.left(), 0), right = std::min(r.right(), w - 1);
        const int top = std::max(r.top(), 0), bottom = std::min(r.bottom(), h - 1);
        if (left > right || top > bottom) continue;
        uchar* line = pixels_ + top * bytesPerLine_;
        for (int y = top; y <= bottom; ++y, line += bytesPerLine_) {
            QRgb* row = reinterpret_cast<QRgb*>(line);
            for (int x = left; x <= right; ++x) row[x] = color;
        }
    }
}

void QtSurface::fillDotsDirectly(const DotRuns& d, QRgb color) {
    if (!pixels_) {
        pixels_ = boardImage_->bits();
        bytesPerLine_ = boardImage_->bytesPerLine();
    }
    // The pixels dottedPixels' rectangles cover, cut to the image, set one run at a time: a grid
    // line's hundreds of dots without a rectangle each.
    const int w = boardImage_->width(), h = boardImage_->height();
    if (d.tate) {
        if (d.across < 0 || d.across >= w) return;
        uchar* column = pixels_ + qsizetype(d.across) * sizeof(QRgb);
        eachDot(d, [&](int from, int n) {
            const int top = std::max(from, 0), bottom = std::min(from + n - 1, h - 1);
            for (int y = top; y <= bottom; ++y) *reinterpret_cast<QRgb*>(column + y * bytesPerLine_) = color;
        });
    } else {
        if (d.across < 0 || d.across >= h) return;
        QRgb* row = reinterpret_cast<QRgb*>(pixels_ + d.across * bytesPerLine_);
        eachDot(d, [&](int from, int n) {
            const int left = std::max(from, 0), right = std::min(from + n - 1, w - 1);
            for (int x = left; x <= right; ++x) row[x] = color;
        });
    }
}

void QtSurface::flushGlyphs() {
    if (!glyphs_) return;
    glyphs_->setGlyphIndexes(glyphIndexes_);
    glyphs_->setPositions(glyphPositions_);
    painter_.setPen(glyphColor_);
    painterPen_.reset();
    // Each position already holds the text's baseline, as drawGlyphRun would have added it.
    painter_.drawGlyphRun(QPointF(0, 0), *glyphs_);
    glyphs_.reset();
    glyphIndexes_.clear();
    glyphPositions_.clear();
}

void QtSurface::flushLines() {
    flushGlyphs();
    flushLineBatch();
}

void QtSurface::flushLineBatch() {
    if (lines_.empty()) return;
    // A grid line or frame side of the board, one pixel wide along a pixel axis, fills its pixels
    // as a rectangle: the stroker sets them one at a time, several times slower.
    if (linesPen_->width == 1 && pixelExact()) {
        const QColor color = qcolor(linesPen_->color);
        const bool direct = fillsDirectly();
        std::size_t kept = 0;
        for (const QLineF& l : lines_) {
            if (const std::optional<QRect> r = strokedPixels(l)) {
                if (direct) fillDirectly({&*r, 1}, color.rgba());
                else painter_.fillRect(*r, color);
            } else {
                lines_[kept++] = l;
            }
        }
        lines_.resize(kept);
        if (lines_.empty()) return;
    }
    usePen(*linesPen_);
    painter_.drawLines(lines_.data(), int(lines_.size()));
    lines_.clear();
}

void QtSurface::usePen(const Pen& pen) {
    if (!painterPen_ || painterPen_->color != pen.color || painterPen_->width != pen.width ||
        painterPen_->style != pen.style) {
        qpen_ = qpen(pen);
        painterPen_ = pen;
    }
    painter_.setPen(qpen_);
}

void QtSurface::hatch(const QPainterPath& area, Rgb color) {
    const double spacing =
        kind_ == Kind::Board ? kHatchSpacingMm * dpiX_ / 25.4 : kHatchSpacingMm * dotsPerMmX();
    QPen p(qcolor(color), kind_ == Kind::Board ? 1.0 : kHatchLineMm * dotsPerMmX());
    p.setCosmetic(kind_ == Kind::Board);
    painterPen_.reset();
    painter_.save();
    painter_.setClipPath(area, Qt::IntersectClip);
    painter_.setPen(p);
    painter_.setBrush(Qt::NoBrush);
    // Lines x = y + c running from the top left to the bottom right of the sheet, on a grid that
    // is fixed to the device so that neighbouring shapes line up.
    // Only the part on the page is hatched; a shape far larger than the page costs no more.
    const QRectF br = area.boundingRect().intersected(
        QRectF(0, 0, areaWidthMm() * dotsPerMmX(), areaHeightMm() * dotsPerMmY()).adjusted(-2, -2, 2, 2));
    if (br.isEmpty()) {
        painter_.restore();
        return;
    }
    for (double c = std::floor((br.left() - br.bottom()) / spacing) * spacing; c <= br.right() - br.top();
         c += spacing)
        painter_.drawLine(QPointF(br.top() + c, br.top()), QPointF(br.bottom() + c, br.bottom()));
    painter_.restore();
}

void QtSurface::drawLine(double u1, double v1, double u2, double v2, const Pen& pen, const Call&) {
    if (!ensurePage()) return;
    flushGlyphs();
    const QLineF l(QPointF(u1 * dotsPerMmX(), v1 * dotsPerMmY()), QPointF(u2 * dotsPerMmX(), v2 * dotsPerMmY()));
    if (!lines_.empty() && !(linesPen_->color == pen.color && linesPen_->width == pen.width &&
                             linesPen_->style == pen.style))
        flushLines();
    // One call carries a dash pattern on from line to line: a patterned line is drawn alone, so
    // that its pattern starts at its own first point.
    if (pen.style != LineStyle::Solid) {
        // A dotted grid line of the board, one pixel wide along a pixel axis, fills its dots.
        if (pen.style == LineStyle::Dot && pen.width == 1 && pixelExact() && !painter_.hasClipping()) {
            const QSize device(painter_.device()->width(), painter_.device()->height());
            if (const std::optional<DotRuns> d = dotRuns(l, device)) {
                const QColor color = qcolor(pen.color);
                if (fillsDirectly()) {
                    fillDotsDirectly(*d, color.rgba());
                } else {
                    dots_.clear();
                    dottedPixels(l, device, dots_);
                    for (const QRect& r : dots_) painter_.fillRect(r, color);
                }
                return;
            }
        }
        usePen(pen);
        painter_.drawLine(l);
        return;
    }
    linesPen_ = pen;
    lines_.push_back(l);
}

void QtSurface::drawBox(double u1, double v1, double u2, double v2, const Pen& pen, const Fill& fill, bool filledBox,
                        const Call&) {
    if (!ensurePage()) return;
    flushLines();
    const QRectF r =
        QRectF(QPointF(u1 * dotsPerMmX(), v1 * dotsPerMmY()), QPointF(u2 * dotsPerMmX(), v2 * dotsPerMmY()))
            .normalized();
    if (fill.style == FillStyle::DownwardDiagonal && !filledBox) {
        QPainterPath path;
        path.addRect(r);
        hatch(path, fill.color);
    }
    // A box of the board lying on the image, outlined by a one-pixel solid pen: its fill and its
    // sides written into the pixels, which are the painter's (the fill's corners rounded to whole
    // pixels, the outline the four sides' own stroked pixels); the stroker sets an outline a pixel
    // at a time. A box the image cuts stays with the painter, whose clipped outline leaves corners
    // out.
    if (fill.style != FillStyle::DownwardDiagonal && pen.width == 1 && pen.style == LineStyle::Solid &&
        r.width() >= 1 && r.height() >= 1 && fillsDirectly() && r.left() >= 0 && r.top() >= 0 &&
        r.right() <= boardImage_->width() - 1 && r.bottom() <= boardImage_->height() - 1) {
        if (fill.style == FillStyle::Solid) {
            const int x1 = qRound(r.left()), y1 = qRound(r.top()), x2 = qRound(r.right()), y2 = qRound(r.bottom());
            const QRect inside(x1, y1, x2 - x1, y2 - y1);
            fillDirectly({&inside, 1}, qcolor(fill.color).rgba());
        }
        const QPointF tl = r.topLeft(), tr = r.topRight(), br = r.bottomRight(), bl = r.bottomLeft();
        const QRgb color = qcolor(pen.color).rgba();
        for (const QLineF& side : {QLineF(tl, tr), QLineF(tr, br), QLineF(br, bl), QLineF(bl, tl)})
            if (const std::optional<QRect> px = strokedPixels(side)) fillDirectly({&*px, 1}, color);
        return;
    }
    usePen(pen);
    painter_.setBrush(fill.style == FillStyle::Solid ? QBrush(qcolor(fill.color)) : QBrush(Qt::NoBrush));
    painter_.drawRect(r);
    painter_.setBrush(Qt::NoBrush);
}

void QtSurface::drawCircle(double cu, double cv, double rMm, const Pen& pen, const Fill& fill, const Call&) {
    if (!ensurePage()) return;
    flushLines();
    const QPointF c(cu * dotsPerMmX(), cv * dotsPerMmY());
    const double rx = rMm * dotsPerMmX(), ry = rMm * dotsPerMmY();
    if (fill.style == FillStyle::DownwardDiagonal) {
        QPainterPath path;
        path.addEllipse(c, rx, ry);
        hatch(path, fill.color);
    }
    usePen(pen);
    painter_.setBrush(fill.style == FillStyle::Solid ? QBrush(qcolor(fill.color)) : QBrush(Qt::NoBrush));
    painter_.drawEllipse(c, rx, ry);
    painter_.setBrush(Qt::NoBrush);
}

QFont QtSurface::qfont(const Font& font) const {
    QFont f(substituteFontFamily(font.name));
    f.setPointSizeF(font.size);
    f.setBold(font.bold);
    f.setKerning(false);
    // Paper measures with the faces' own advances, so that sizes scale smoothly; on the board the
    // hinted advances are the ones drawn.
    if (kind_ != Kind::Board) f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

std::map<QtSurface::FontKey, std::unique_ptr<QtSurface::FontCache>>& QtSurface::fonts() const {
    // Every board image is taken at 96 dpi with hinted faces, so its fonts measure the same on
    // any board surface; paper keeps its own for the one document. The board's are never dropped
    // (another surface may hold one), and they are few: the faces and sizes of the zoom steps.
    static std::map<FontKey, std::unique_ptr<FontCache>> board;
    return kind_ == Kind::Board ? board : ownFonts_;
}

QtSurface::FontCache& QtSurface::fontCache(const Font& font) const {
    if (lastFont_ && std::get<1>(lastKey_) == font.size && std::get<2>(lastKey_) == font.bold &&
        std::get<0>(lastKey_) == font.name)
        return *lastFont_;
    auto& all = fonts();
    FontKey key{font.name, font.size, font.bold};
    auto it = all.find(key);
    if (it == all.end()) {
        auto c = std::make_unique<FontCache>();
        c->font = qfont(font);
        c->fm.emplace(c->font, device_);
        c->ascent = c->fm->ascent();
        c->height = c->fm->height();
        it = all.emplace(key, std::move(c)).first;
    }
    lastKey_ = std::move(key);
    lastFont_ = it->second.get();
    return *lastFont_;
}

const QFontMetricsF& QtSurface::metrics(const Font& font) const { return *fontCache(font).fm; }

QtSurface::FontCache::Measured& QtSurface::measured(std::string_view text, const Font& font) const {
    FontCache& c = fontCache(font);
    // A label is measured, placed and printed one call after another: the same text again.
    if (c.lastMeasured && c.lastMeasured->first == text) return c.lastMeasured->second;
    const std::string key(text);
    auto it = c.texts.find(key);
    if (it == c.texts.end()) {
        if (c.texts.size() >= 4096) {
            c.lastMeasured = nullptr;
            c.texts.clear();
        }
        FontCache::Measured m;
        m.qtext = qstr(text);
        m.width = c.fm->horizontalAdvance(m.qtext);
        it = c.texts.emplace(key, std::move(m)).first;
    }
    c.lastMeasured = &*it;
    return it->second;
}

const QList<QGlyphRun>* QtSurface::shapedRuns(FontCache::Measured& m, const FontCache& c) const {
    if (kind_ != Kind::Board) return nullptr;
    if (!m.shaped) {
        m.shaped = true;
        // Only a plain line of text: what breaks a line or steps to a tab is left to drawText.
        for (QChar ch : m.qtext)
            if (ch.unicode() < 0x20 || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator) return nullptr;
        QTextLayout layout(m.qtext, c.font, device_);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (!line.isValid()) return nullptr;
        line.setLineWidth(1e6);
        layout.endLayout();
        if (layout.lineCount() != 1) return nullptr;
        // Positions relative to the baseline, as drawText takes its point; the ascent is a whole
        // number of 64ths, so the shift is exact.
        const double ascent = line.ascent();
        m.runs = line.glyphRuns();
        for (QGlyphRun& r : m.runs) {
            QList<QPointF> at = r.positions();
            for (QPointF& p : at) p.ry() -= ascent;
            r.setPositions(at);
            m.fonts.append(r.rawFont());
            m.indexes.append(r.glyphIndexes());
            m.positions.append(at);
        }
    } else if (m.runs.isEmpty() && !m.qtext.isEmpty()) {
        return nullptr;
    }
    return &m.runs;
}

void QtSurface::drawText(double u, double v, std::string_view text, const Font& font, Rgb color, bool opaque,
                         Rgb back, const Call&) {
    if (!ensurePage()) return;
    if (!(font.size > 0)) return;  // a font of no size prints nothing
    flushLineBatch();
    const FontCache& c = fontCache(font);
    FontCache::Measured& m = measured(text, font);
    const QPointF topLeft(u * dotsPerMmX(), v * dotsPerMmY());
    if (opaque) {
        flushGlyphs();
        painter_.fillRect(QRectF(topLeft, QSizeF(m.width, c.height)), qcolor(back));
    }
    const QPointF baseline(topLeft.x(), topLeft.y() + c.ascent);
    // The board repeats its ruler numbers and axis names on every redraw: they are shaped once
    // and their glyphs drawn as they were shaped.
    if (const QList<QGlyphRun>* runs = shapedRuns(m, c)) {
        const QColor qc = qcolor(color);
        for (qsizetype i = 0; i < runs->size(); ++i) {
            const QGlyphRun& r = (*runs)[i];
            // The run's face, glyphs and positions as shaped, read without copying them out of it.
            const QRawFont& face = m.fonts[i];
            if (glyphs_ && !(glyphColor_ == qc && glyphs_->flags() == r.flags() && glyphFace_ == face))
                flushGlyphs();
            if (!glyphs_) {
                glyphs_ = r;
                glyphFace_ = face;
                glyphColor_ = qc;
            }
            glyphIndexes_.append(m.indexes[i]);
            for (const QPointF& at : m.positions[i]) glyphPositions_.append(baseline + at);
        }
        return;
    }
    flushGlyphs();
    painter_.setPen(qcolor(color));
    painterPen_.reset();
    if (painter_.font() != c.font) painter_.setFont(c.font);
    painter_.drawText(baseline, m.qtext);
}

void QtSurface::drawPolygon(std::span<const double> us, std::span<const double> vs, Rgb color,
                            std::span<const double>, std::span<const double>) {
    if (!ensurePage()) return;
    flushLines();
    QPolygonF poly;
    poly.reserve(qsizetype(us.size()));
    for (std::size_t i = 0; i < us.size(); ++i) poly << QPointF(us[i] * dotsPerMmX(), vs[i] * dotsPerMmY());
    // Without antialiasing a pixel is filled when its centre lies inside: what scan lines across
    // every pixel row give, so the fill ends where the outline drawn next begins.
    const bool aa = painter_.testRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(Qt::NoPen);
    painterPen_.reset();
    painter_.setBrush(QBrush(qcolor(color)));
    painter_.drawPolygon(poly, Qt::OddEvenFill);
    painter_.setBrush(Qt::NoBrush);
    painter_.setRenderHint(QPainter::Antialiasing, aa);
}

void QtSurface::drawClear(Rgb back) {
    if (!ensurePage()) return;
    flushLines();
    const QRectF all(0, 0, areaWidthMm() * dotsPerMmX(), areaHeightMm() * dotsPerMmY());
    painter_.fillRect(all, qcolor(back));
}

void QtSurface::measureText(std::string_view text, const Font& font, double& widthMm, double& heightMm) const {
    widthMm = heightMm = 0;
    if (!(font.size > 0)) return;
    widthMm = measured(text, font).width / dotsPerMmX();
    heightMm = fontCache(font).height / dotsPerMmY();
}

}  // namespace kenmora::ui
