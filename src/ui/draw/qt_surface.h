// The drawing surface over Qt: the board's backing image, a PDF file or a printer.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QPageLayout>
#include <QLineF>
#include <QPainter>
#include <QRawFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "draw/surface.h"

class QImage;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace kenmora::ui {

// The pixels Qt's stroker paints for a solid line one pixel wide with square ends, drawn without
// antialiasing or transformation, when the line runs along a pixel axis and is at least a pixel
// long; otherwise nothing.
std::optional<QRect> strokedPixels(const QLineF& line);
// The same for a dotted line (two pixels on, two off, from its first point; flat ends): the dots
// appended to `out` as rectangles, on a device of that size; false, and nothing appended, for a
// line it does not cover.
bool dottedPixels(const QLineF& line, QSize device, std::vector<QRect>& out);

struct DotRuns;

// The installed face for a font name of the program: "ＭＳ 明朝" → IPAMincho, "ＭＳ Ｐ明朝" →
// IPAPMincho, "ＭＳ ゴシック" → IPAGothic, "ＭＳ Ｐゴシック" → IPAPGothic; other names as they are.
QString substituteFontFamily(std::string_view name);

// Only anchor points go through the user scale; text is drawn upright in device units, so an
// anisotropic or y-up scale never distorts or mirrors the glyphs. Pen widths are printer dots at
// 600 dpi on paper and pixels on the board. Pages start when something is drawn on them.
class QtSurface final : public kenmora::Surface {
public:
    // The board: draws on the image, taken at 96 pixels per inch (the image's resolution is set
    // so). The image must outlive the surface and keep its size while the surface draws.
    explicit QtSurface(QImage& board);
    // A PDF: whole sheets (no margins), 600 dots per inch, A4 portrait until told otherwise.
    explicit QtSurface(QPdfWriter& pdf);
    // A printer: its printable area, at its own resolution, A4 portrait until told otherwise;
    // with keepPaper, the paper the printer's driver is set to.
    explicit QtSurface(QPrinter& printer, bool keepPaper = false);
    ~QtSurface() override;

    double areaWidthMm() const override;
    double areaHeightMm() const override;
    double offsetXMm() const override;
    double offsetYMm() const override;
    bool setPageSize(kenmora::PageSize size) override;
    kenmora::PageSize pageSize() const override { return size_; }
    void newPage() override;
    void endDocument() override;

    // The device could not be painted on (a PDF file that cannot be written, a printer that
    // refused a page or the end of the job). Nothing drawn after that reaches the device.
    bool failed() const { return failed_; }
    // Pages started so far (the board counts one once drawn on).
    int pagesStarted() const { return pagesStarted_; }

protected:
    void drawLine(double u1, double v1, double u2, double v2, const Pen& pen, const Call& user) override;
    void drawBox(double u1, double v1, double u2, double v2, const Pen& pen, const Fill& fill, bool filledBox,
                 const Call& user) override;
    void drawCircle(double cu, double cv, double rMm, const Pen& pen, const Fill& fill, const Call& user) override;
    void drawText(double u, double v, std::string_view text, const Font& font, kenmora::Rgb color, bool opaque,
                  kenmora::Rgb back, const Call& user) override;
    void drawPolygon(std::span<const double> us, std::span<const double> vs, kenmora::Rgb color,
                     std::span<const double> xs, std::span<const double> ys) override;
    void drawClear(kenmora::Rgb back) override;
    void measureText(std::string_view text, const Font& font, double& widthMm, double& heightMm) const override;

private:
    enum class Kind { Board, Pdf, Printer };
    QtSurface(Kind kind, QPaintDevice* device, QPagedPaintDevice* paged);

    bool ensurePage();
    QPageLayout layoutFor(kenmora::PageSize size) const;
    const QPageLayout& drawingLayout() const;  // of the page the next drawing lands on
    QPen qpen(const Pen& pen) const;
    void hatch(const QPainterPath& area, kenmora::Rgb color);
    QFont qfont(const Font& font) const;
    // The font and metrics of the last font used, and the width of the last text measured: a
    // label is measured, placed and printed with the same font and text.
    const QFontMetricsF& metrics(const Font& font) const;
    double dotsPerMmX() const { return dpiX_ / 25.4; }
    double dotsPerMmY() const { return dpiY_ / 25.4; }

    Kind kind_;
    QPaintDevice* device_;
    QPagedPaintDevice* paged_;
    QPainter painter_;
    double dpiX_ = 96, dpiY_ = 96;
    double boardWidthMm_ = 0, boardHeightMm_ = 0;
    kenmora::PageSize size_ = kenmora::PageSize::A4Portrait;
    QPageLayout pageLayout_;     // of the open page
    QPageLayout pendingLayout_;  // of the next page
    bool pageOpen_ = false;
    bool ended_ = false;
    bool failed_ = false;
    int pagesStarted_ = 0;

    // Solid lines of one pen drawn one after another go to the painter in one call; anything
    // else drawn, and the end of a page or of the document, sends them first.
    void flushLines();
    void flushLineBatch();
    void usePen(const Pen& pen);
    // The glyphs of board texts printed one after another in one face and colour go to the
    // painter in one call, at the device positions each text's own call would give them: a call
    // costs far more than the few glyphs of an axis name or a ruler number. Anything else drawn,
    // and the end of a page or of the document, sends them first.
    void flushGlyphs();
    std::optional<QGlyphRun> glyphs_;  // the face and flags of the pending glyphs
    QColor glyphColor_;
    QRawFont glyphFace_;  // of the pending glyphs
    QList<quint32> glyphIndexes_;
    QList<QPointF> glyphPositions_;
    std::vector<QLineF> lines_;
    std::vector<QRect> dots_;  // the dots of a dotted line, kept to spare an allocation a line
    // The board's image, whose pixels the one-pixel axis lines are written into directly.
    QImage* boardImage_ = nullptr;
    uchar* pixels_ = nullptr;  // its pixels while the painter is open on it
    qsizetype bytesPerLine_ = 0;
    // Whether a rectangle of one opaque colour can be written straight into the board's pixels:
    // what QPainter::fillRect does there, without its cost per call (a dotted line is hundreds).
    bool fillsDirectly() const;
    // Sets the pixels of the rectangles, cut to the image, to the opaque colour.
    void fillDirectly(std::span<const QRect> rects, QRgb color);
    // The same for the dots of a dotted axis line.
    void fillDotsDirectly(const DotRuns& d, QRgb color);
    // The board drawn straight to its pixels: no antialiasing, no transformation.
    bool pixelExact() const {
        return kind_ == Kind::Board && !painter_.testRenderHint(QPainter::Antialiasing) &&
               painter_.transform().isIdentity();
    }
    std::optional<Pen> linesPen_;
    std::optional<Pen> painterPen_;  // the pen the painter holds, when it is one of ours
    QPen qpen_;                      // qpen(*painterPen_)

public:
    // A font with its metrics, and the texts measured with it: their Qt text and width in device
    // units. The board's surfaces share theirs for the life of the program, so that the ruler
    // numbers and axis names a redraw repeats are shaped for measuring once.
    struct FontCache {
        QFont font;
        std::optional<QFontMetricsF> fm;
        double ascent = 0, height = 0;  // fm's, asked once (each asks the font cache for the engine)
        struct Measured {
            QString qtext;
            double width = 0;
            // On the board, the text shaped once: its glyph runs with the baseline at y = 0.
            bool shaped = false;
            QList<QGlyphRun> runs;
            // Each run's face, glyphs and positions, as the run holds them.
            QList<QRawFont> fonts;
            QList<QList<quint32>> indexes;
            QList<QList<QPointF>> positions;
        };
        std::unordered_map<std::string, Measured> texts;
        // The text measured last (its entry stays where it is until the texts are emptied).
        std::pair<const std::string, Measured>* lastMeasured = nullptr;
    };
    using FontKey = std::tuple<std::string, double, bool>;

private:
    mutable std::map<FontKey, std::unique_ptr<FontCache>> ownFonts_;
    std::map<FontKey, std::unique_ptr<FontCache>>& fonts() const;
    mutable FontCache* lastFont_ = nullptr;  // the last font asked for, and its key
    mutable FontKey lastKey_;
    FontCache& fontCache(const Font& font) const;
    FontCache::Measured& measured(std::string_view text, const Font& font) const;
    // The glyph runs of a board text, or null for a text that is drawn as it comes.
    const QList<QGlyphRun>* shapedRuns(FontCache::Measured& m, const FontCache& c) const;
};

}  // namespace kenmora::ui
