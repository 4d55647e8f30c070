#include <gtest/gtest.h>

#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <cmath>
#include <functional>
#include <iomanip>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/draw/qt_surface.h"

using kenmora::FillStyle;
using kenmora::LineStyle;
using kenmora::PageSize;
using kenmora::Rgb;
using kenmora::ui::QtSurface;

namespace {

constexpr double kPtPerMm = 72.0 / 25.4;

QString outputDir() {
    const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    return dir;
}

// Runs a poppler tool; its standard output, or a failure of the test when it does not run.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct PdfPage {
    double widthPt = 0, heightPt = 0;
};

std::vector<PdfPage> pdfPages(const QString& file) {
    const QString info = run("pdfinfo", {"-f", "1", "-l", "99", file});
    std::vector<PdfPage> pages;
    static const QRegularExpression re(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)");
    for (auto it = re.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return pages;
}

QString pageText(const QString& file, int page) {
    return run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-enc", "UTF-8", file, "-"})
        .trimmed();
}

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;  // points from the top-left corner of the page
};

std::vector<Word> pageWords(const QString& file, int page) {
    const QString html = run("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), "-enc",
                                           "UTF-8", file, "-"});
    std::vector<Word> words;
    static const QRegularExpression re(
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re");
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    }
    return words;
}

const Word* findWord(const std::vector<Word>& words, const QString& text) {
    for (const Word& w : words)
        if (w.text == text) return &w;
    return nullptr;
}

// Renders the top-left part of a page of a PDF (widthMm x heightMm) at the given resolution.
QImage renderPage(const QString& file, int page, int dpi, double widthMm, double heightMm) {
    const QString base = file + QStringLiteral("-render");
    const auto px = [dpi](double mm) { return QString::number(static_cast<int>(std::ceil(mm / 25.4 * dpi))); };
    run("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page),
                     "-x", "0", "-y", "0", "-W", px(widthMm), "-H", px(heightMm), "-singlefile", file, base});
    return QImage(base + ".png");
}

bool dark(QRgb c) { return qGray(c) < 128; }
bool white(QRgb c) { return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240; }

// A PDF written either through QPdfWriter or through a printer that prints to a file.
struct PdfTarget {
    const char* name;
    std::function<std::unique_ptr<QtSurface>(const QString& file, std::unique_ptr<QObject>& keep,
                                             std::unique_ptr<QPrinter>& printer)>
        open;
};

std::unique_ptr<QtSurface> openWriter(const QString& file, std::unique_ptr<QObject>& keep, std::unique_ptr<QPrinter>&) {
    auto* pdf = new QPdfWriter(file);
    keep.reset(pdf);
    return std::make_unique<QtSurface>(*pdf);
}

std::unique_ptr<QtSurface> openPrinter(const QString& file, std::unique_ptr<QObject>&,
                                       std::unique_ptr<QPrinter>& printer) {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    return std::make_unique<QtSurface>(*printer);
}

const PdfTarget kTargets[] = {{"pdfwriter", openWriter}, {"printer", openPrinter}};

}  // namespace

TEST(QtSurfaceFonts, SubstitutesInstalledFacesForTheProgramsFontNames) {
    const struct {
        const char* name;
        const char* family;
    } cases[] = {
        {"ＭＳ 明朝", "IPAMincho"},         {"ＭＳ Ｐ明朝", "IPAPMincho"}, {"ＭＳ ゴシック", "IPAGothic"},
        {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"IPAGothic", "IPAGothic"},
    };
    for (const auto& c : cases) {
        const QString family = kenmora::ui::substituteFontFamily(c.name);
        EXPECT_EQ(family.toStdString(), c.family) << c.name;
        // The face is installed, not silently replaced by another one.
        EXPECT_EQ(QFontInfo(QFont(family)).family().toStdString(), c.family) << c.name;
    }
}

// A4 portrait, A3 landscape, A4 portrait in one document; a new page followed by the end (also
// after a switch of paper) leaves no empty sheet; Japanese text reads back exactly. (The texts
// hold no ideographic space, which text extraction turns into a gap, and no "～", whose glyph the
// faces share with "〜".)
TEST(QtSurfacePdf, SwitchesPaperInsideOneDocumentWithoutBlankPages) {
    const QString texts[] = {
        QString::fromUtf8("診断申込者：山田太郎様改修補強前"),
        QString::fromUtf8("□平面図□①②⑳ⅠⅡⅢ"),
        QString::fromUtf8("ＤＡＴＡが、許容値に達しています。"),
    };
    for (const PdfTarget& target : kTargets) {
        SCOPED_TRACE(target.name);
        const QString file = outputDir() + "/surface-pages-" + target.name + ".pdf";
        QFile::remove(file);
        std::unique_ptr<QObject> keep;
        std::unique_ptr<QPrinter> printer;
        auto s = target.open(file, keep, printer);

        EXPECT_EQ(s->pagesStarted(), 0);
        s->setFontName("ＭＳ 明朝");
        s->setFontSize(10.5);
        s->printAt(20, 20, texts[0].toStdString());
        s->newPage();
        s->newPage();  // a second new page before anything is drawn starts no page
        ASSERT_TRUE(s->setPageSize(PageSize::A3Landscape));
        EXPECT_GT(s->areaWidthMm(), s->areaHeightMm());  // the page the next drawing lands on
        s->setFontName("ＭＳ Ｐゴシック");
        s->setFontSize(16);
        s->printAt(20, 20, texts[1].toStdString());
        s->line(10, 100, 400, 100);
        s->newPage();
        ASSERT_TRUE(s->setPageSize(PageSize::A4Portrait));
        s->setFontName("ＭＳ ゴシック");
        s->setFontSize(12);
        s->printAt(20, 20, texts[2].toStdString());
        s->newPage();
        s->setPageSize(PageSize::A3Landscape);
        s->endDocument();
        EXPECT_FALSE(s->failed());
        EXPECT_EQ(s->pagesStarted(), 3);
        s.reset();
        keep.reset();
        printer.reset();

        const auto pages = pdfPages(file);
        ASSERT_EQ(pages.size(), 3u);
        const double a4w = 210 * kPtPerMm, a4h = 297 * kPtPerMm, a3w = 420 * kPtPerMm;
        EXPECT_NEAR(pages[0].widthPt, a4w, 1);
        EXPECT_NEAR(pages[0].heightPt, a4h, 1);
        EXPECT_NEAR(pages[1].widthPt, a3w, 1);
        EXPECT_NEAR(pages[1].heightPt, a4h, 1);
        EXPECT_NEAR(pages[2].widthPt, a4w, 1);
        EXPECT_NEAR(pages[2].heightPt, a4h, 1);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pageText(file, i + 1), texts[i]) << "page " << i + 1;

        const QString fonts = run("pdffonts", {file});
        EXPECT_TRUE(fonts.contains("IPAMincho")) << fonts.toStdString();
        EXPECT_TRUE(fonts.contains("IPAPGothic")) << fonts.toStdString();
        EXPECT_TRUE(fonts.contains("IPAGothic")) << fonts.toStdString();
    }
}

TEST(QtSurfacePdf, WritesNothingWhenNothingIsDrawn) {
    const QString file = outputDir() + "/surface-empty.pdf";
    QFile::remove(file);
    {
        QPdfWriter pdf(file);
        QtSurface s(pdf);
        s.newPage();
        s.endDocument();
        EXPECT_EQ(s.pagesStarted(), 0);
        EXPECT_FALSE(s.failed());
    }
    EXPECT_FALSE(QFile::exists(file) && QFileInfo(file).size() > 0 && !pdfPages(file).empty());
}

TEST(QtSurfacePdf, ReportsAFileThatCannotBeWritten) {
    QPdfWriter pdf(outputDir() + "/no-such-folder/x.pdf");
    QtSurface s(pdf);
    s.line(0, 0, 10, 10);
    EXPECT_TRUE(s.failed());
    s.endDocument();
    EXPECT_TRUE(s.failed());
}

// A plan scale with different x and y factors and y up: anchors land where the scale puts them,
// the text stands upright with its top-left corner on the anchor, its size is points on paper
// whatever the scale, and a circle is round on paper with its radius measured across.
TEST(QtSurfacePdf, TextStaysUprightOnAYUpAnisotropicScale) {
    const QString file = outputDir() + "/surface-plan-scale.pdf";
    {
        QPdfWriter pdf(file);
        QtSurface s(pdf);
        ASSERT_TRUE(s.setScale(-15000, 12000, 15000, -8000));  // 1 mm = 142.9 plan mm across, 67.3 up
        s.box(-14000, 11000, 14000, -7000);
        s.setLineStyle(LineStyle::DashDot);
        s.line(-14000, 0, 14000, 0);
        s.line(0, -7000, 0, 11000);
        s.setLineStyle(LineStyle::Solid);
        s.setLineWidth(6);
        s.circle(6000, 6000, 2000);  // 14 mm on paper
        s.setLineWidth(1);
        s.setFontName("ＭＳ ゴシック");
        s.setFontSize(20);
        EXPECT_LT(s.textHeight("ＡＢ"), 0);  // y grows upward
        EXPECT_GT(s.textWidth("ＡＢ"), 0);
        s.printAt(-9000, 6000, "ＡＢ");
        s.printAt(3000, -4000, "ＣＤ");
        s.endDocument();
        ASSERT_FALSE(s.failed());
    }
    const auto words = pageWords(file, 1);
    const struct {
        const char* text;
        double x, y;
    } cases[] = {{"ＡＢ", -9000, 6000}, {"ＣＤ", 3000, -4000}};
    for (const auto& c : cases) {
        const Word* w = findWord(words, QString::fromUtf8(c.text));
        ASSERT_TRUE(w) << c.text;
        const double uMm = (c.x + 15000) / 30000 * 210, vMm = (12000 - c.y) / 20000 * 297;
        EXPECT_NEAR(w->xMin, uMm * kPtPerMm, 1.5) << c.text;
        // The glyph box starts at the anchor and runs downward (within the font's leading).
        EXPECT_GT(w->yMin, vMm * kPtPerMm - 1.5) << c.text;
        EXPECT_LT(w->yMin, vMm * kPtPerMm + 6) << c.text;
        // Two full-width characters at 20 pt: 40 pt wide and about 20 pt high, not stretched.
        EXPECT_NEAR(w->xMax - w->xMin, 40, 2) << c.text;
        EXPECT_NEAR(w->yMax - w->yMin, 20, 6) << c.text;
    }

    // The circle around (147 mm, 89.1 mm) on paper: 14 mm to each side.
    const QImage img = renderPage(file, 1, 100, 210, 297);
    ASSERT_FALSE(img.isNull());
    const double pxPerMm = 100 / 25.4;
    const int cx = static_cast<int>(147 * pxPerMm), cy = static_cast<int>(89.1 * pxPerMm);
    const auto reach = [&](int dx, int dy) {  // distance to the first ink from 8 mm out
        for (int i = static_cast<int>(8 * pxPerMm); i < static_cast<int>(20 * pxPerMm); ++i)
            if (qGray(img.pixel(cx + dx * i, cy + dy * i)) < 200) return i / pxPerMm;
        return 0.0;
    };
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) EXPECT_NEAR(reach(dx, dy), 14, 0.6);
}

TEST(QtSurfacePdf, FractionalPointSizesScaleTheText) {
    QPdfWriter pdf(outputDir() + "/surface-sizes.pdf");
    QtSurface s(pdf);
    s.setFontName("ＭＳ 明朝");
    const std::string text = "耐震診断 Seismic 1.42";
    const auto width = [&](double size) {
        s.setFontSize(size);
        return s.textWidth(text);
    };
    const double w10 = width(10), w105 = width(10.5), w11 = width(11), w75 = width(7.5);
    EXPECT_LT(w10, w105);
    EXPECT_LT(w105, w11);
    // A size resolves to whole dots of 1/600 inch (83 for 10 pt), so the ratios hold to a dot.
    EXPECT_NEAR(w105 / w10, 1.05, 1.0 / 83);
    EXPECT_NEAR(w75 / w10, 0.75, 1.0 / 83);
    EXPECT_EQ(width(0), 0);
}

// Pen widths: printer dots at 600 dpi on paper; hatch spacing in millimetres.
TEST(QtSurfacePdf, PrinterPenWidthsAreDotsAndHatchesAreMillimetres) {
    const QString file = outputDir() + "/surface-pens.pdf";
    {
        QPdfWriter pdf(file);
        QtSurface s(pdf);
        s.setLineWidth(12);
        s.line(20, 50, 120, 50);
        s.setLineWidth(1);
        s.setFillStyle(FillStyle::DownwardDiagonal);
        s.setFillColor(kenmora::kBlack);
        s.box(20, 100, 60, 140);
        s.endDocument();
    }
    const QImage img = renderPage(file, 1, 600, 130, 60);
    ASSERT_FALSE(img.isNull());
    const double pxPerMm = 600 / 25.4;
    const int col = static_cast<int>(70 * pxPerMm);
    int thick = 0;
    for (int y = static_cast<int>(45 * pxPerMm); y < static_cast<int>(55 * pxPerMm); ++y)
        if (dark(img.pixel(col, y))) ++thick;
    EXPECT_NEAR(thick, 12, 1.5);

    // A row through the hatched 40 mm box crosses one hatch line every 2 mm.
    const QImage low = renderPage(file, 1, 150, 130, 150);
    const double lowPx = 150 / 25.4;
    const int row = static_cast<int>(120 * lowPx);
    int crossings = 0;
    bool in = false;
    for (int x = static_cast<int>(21 * lowPx); x < static_cast<int>(59 * lowPx); ++x) {
        const bool d = qGray(low.pixel(x, row)) < 200;
        if (d && !in) ++crossings;
        in = d;
    }
    EXPECT_NEAR(crossings, 19, 2);
}

namespace {

// The board as the plan display sets it: plan millimetres around the origin, y up, the scale
// from the client size in twips times the display factor.
struct Board {
    QImage image{800, 600, QImage::Format_RGB32};
    std::unique_ptr<QtSurface> s;
    double mmPerTwip;
    explicit Board(double mmPerTwip = 2.4) : mmPerTwip(mmPerTwip) {
        image.fill(Qt::magenta);
        s = std::make_unique<QtSurface>(image);
        const double w = 800 * 15 * mmPerTwip, h = 600 * 15 * mmPerTwip;
        s->setScale(-w / 2, h / 2, w / 2, -h / 2);
        s->setBackColor(kenmora::kWhite);
        s->clear();
    }
    QPoint px(double x, double y) const {
        return QPoint(static_cast<int>(std::floor(s->paperU(x) * 96 / 25.4)),
                      static_cast<int>(std::floor(s->paperV(y) * 96 / 25.4)));
    }
    QRgb at(double x, double y) const { return image.pixel(px(x, y)); }
};

}  // namespace

// Writes board.png into the test output folder for a reviewer to look at.
TEST(QtSurfaceBoard, DrawsABoardLikePlan) {
    Board b(1.6);
    auto& s = *b.s;
    // Grid: dotted grey every 910 mm.
    s.setLineStyle(LineStyle::Dot);
    for (int i = -15; i <= 15; ++i) {
        s.line(i * 910, -11000, i * 910, 11000, Rgb{170, 170, 170});
        s.line(-15000, i * 910, 15000, i * 910, Rgb{170, 170, 170});
    }
    // Axes dash-dot.
    s.setLineStyle(LineStyle::DashDot);
    s.line(-15000, 0, 15000, 0, Rgb{0, 125, 0});
    s.line(0, -11000, 0, 11000, Rgb{0, 125, 0});
    s.setLineStyle(LineStyle::Solid);
    // A floor, hatched, with its room name centred.
    s.setFillStyle(FillStyle::DownwardDiagonal);
    s.setFillColor(Rgb{215, 215, 255});
    s.box(-3640, -2730, 3640, 2730, Rgb{51, 0, 204});
    s.setFillStyle(FillStyle::Transparent);
    s.setFontName("ＭＳ ゴシック");
    s.setFontSize(18 / b.mmPerTwip);
    s.setForeColor(Rgb{51, 0, 204});
    const std::string room = "洋室（１）";
    s.printAt(-s.textWidth(room) / 2, 1820 + std::fabs(s.textHeight(room)) / 2, room);
    // Walls: filled boxes 40 mm thick and thick lines.
    s.setLineWidth(1);
    s.filledBox(-3640 - 20, -2730, -3640 + 20, 2730, Rgb{255, 0, 102});
    s.filledBox(3640 - 20, -2730, 3640 + 20, 2730, Rgb{255, 0, 102});
    s.setLineWidth(4);
    s.line(-3640, 2730, 3640, 2730, Rgb{0, 255, 255});
    s.line(-3640, -2730, 3640, -2730, Rgb{0, 255, 255});
    // A column mark: filled circle with a red outline.
    s.setLineWidth(2);
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(Rgb{255, 204, 255});
    s.circle(1820, -910, 250, Rgb{255, 0, 0});
    s.setFillStyle(FillStyle::Transparent);
    // A wall label with an opaque background over the grid.
    s.setFontSize(9);
    s.setFontBold(true);
    s.setForeColor(kenmora::kBlack);
    s.setTextOpaque(true);
    s.printAt(-1820, -1820, "①壁 1.96kN/m");
    s.setTextOpaque(false);
    s.setFontBold(false);
    s.endDocument();
    EXPECT_FALSE(s.failed());

    const QString file = outputDir() + "/board.png";
    ASSERT_TRUE(b.image.save(file));

    // The walls, the circle's fill and outline, and the hatch are where the plan puts them.
    EXPECT_EQ(b.image.pixel(b.px(-3640, 0)), qRgb(255, 0, 102));
    EXPECT_EQ(b.at(1820, -910), qRgb(255, 204, 255));
    EXPECT_EQ(b.at(1820 + 250, -910 + 30), qRgb(255, 0, 0));
    int hatch = 0;
    for (int x = b.px(-3000, 0).x(); x < b.px(-2000, 0).x(); ++x)
        if (b.image.pixel(x, b.px(0, -2000).y()) == qRgb(215, 215, 255)) ++hatch;
    EXPECT_GT(hatch, 0);
    // Nothing was left unpainted by the clear.
    EXPECT_FALSE(b.image.pixel(0, 0) == qRgb(255, 0, 255));
}

// On a y-up scale the text hangs below its anchor and to the right of it.
TEST(QtSurfaceBoard, TextIsAnchoredByItsTopLeftCorner) {
    Board b;
    auto& s = *b.s;
    s.setFontName("ＭＳ ゴシック");
    s.setFontSize(20);
    const std::string text = "■■";
    const double w = s.textWidth(text), h = s.textHeight(text);
    ASSERT_GT(w, 0);
    ASSERT_LT(h, 0);
    s.printAt(1000, 1000, text);
    s.endDocument();
    auto inkIn = [&](double x1, double y1, double x2, double y2) {
        int n = 0;
        const QPoint a = b.px(x1, y1), c = b.px(x2, y2);
        for (int y = std::min(a.y(), c.y()); y <= std::max(a.y(), c.y()); ++y)
            for (int x = std::min(a.x(), c.x()); x <= std::max(a.x(), c.x()); ++x)
                if (dark(b.image.pixel(x, y))) ++n;
        return n;
    };
    const int inside = inkIn(1000, 1000, 1000 + w, 1000 + h);
    const QPoint a = b.px(1000, 1000), c = b.px(1000 + w, 1000 + h);
    const int boxPixels = (c.x() - a.x() + 1) * (c.y() - a.y() + 1);
    EXPECT_GT(inside, boxPixels / 3);                          // the squares fill much of the box
    EXPECT_EQ(inkIn(1000, 1000 - h, 1000 + w, 1000 - 0.05 * h), 0);  // nothing above the anchor
    EXPECT_EQ(inkIn(1000 - w, 1000, 1000 - 0.05 * w, 1000 + h), 0);  // nothing left of it
}

TEST(QtSurfaceBoard, LineStylesWidthsAndOpaqueText) {
    Board b;
    auto& s = *b.s;
    s.setMillimetreScale();
    const struct {
        LineStyle style;
        double v;
        double minInk, maxInk;
    } styles[] = {
        {LineStyle::Solid, 10, 0.99, 1.0},
        {LineStyle::Dot, 20, 0.3, 0.7},
        {LineStyle::DashDot, 30, 0.5, 0.9},
        {LineStyle::Dash, 40, 0.5, 0.9},
    };
    for (const auto& c : styles) {
        s.setLineStyle(c.style);
        s.line(10, c.v, 150, c.v, kenmora::kBlack);
    }
    s.setLineStyle(LineStyle::Solid);
    s.setLineWidth(3);
    s.line(10, 60, 150, 60, kenmora::kBlack);
    s.setLineWidth(1);
    // Opaque text puts its box in the background colour over what lies beneath; transparent
    // text leaves it.
    s.filledBox(10, 80, 150, 110, kenmora::kBlack);
    s.setBackColor(kenmora::kWhite);
    s.setForeColor(Rgb{255, 0, 0});
    s.setFontName("ＭＳ Ｐ明朝");
    s.setFontSize(12);
    s.setTextOpaque(true);
    s.printAt(20, 85, "ー");
    s.setTextOpaque(false);
    s.printAt(80, 85, "ー");
    s.endDocument();

    const double pxPerMm = 96 / 25.4;
    for (const auto& c : styles) {
        const int y = static_cast<int>(std::floor(c.v * pxPerMm));
        int ink = 0, n = 0;
        for (int x = static_cast<int>(20 * pxPerMm); x < static_cast<int>(140 * pxPerMm); ++x, ++n)
            if (dark(b.image.pixel(x, y))) ++ink;
        const double share = double(ink) / n;
        EXPECT_GE(share, c.minInk) << int(c.style);
        EXPECT_LE(share, c.maxInk) << int(c.style);
    }
    int thick = 0;
    for (int y = static_cast<int>(55 * pxPerMm); y < static_cast<int>(65 * pxPerMm); ++y)
        if (dark(b.image.pixel(static_cast<int>(80 * pxPerMm), y))) ++thick;
    EXPECT_EQ(thick, 3);

    // Top-left corner of each text box, just inside it.
    const QPoint opaque(static_cast<int>(20 * pxPerMm) + 1, static_cast<int>(85 * pxPerMm) + 1);
    const QPoint clear(static_cast<int>(80 * pxPerMm) + 1, static_cast<int>(85 * pxPerMm) + 1);
    EXPECT_TRUE(white(b.image.pixel(opaque)));
    EXPECT_TRUE(dark(b.image.pixel(clear)));
}

// Coordinates read from outside files can be absurd: shapes far larger than the board draw only
// their visible part and return at once.
TEST(QtSurfaceBoard, ShapesFarLargerThanTheBoardStayCheap) {
    Board b;
    auto& s = *b.s;
    s.setFillStyle(FillStyle::DownwardDiagonal);
    s.box(-1e12, -1e12, 1e12, 1e12);
    s.circle(0, 0, 1e15);
    s.setFillStyle(FillStyle::Transparent);
    s.setLineWidth(5);
    s.line(-1e30, 100, 1e30, 100);
    s.setFontSize(1e7);
    s.printAt(0, 0, "洋室");
    s.endDocument();
    EXPECT_FALSE(s.failed());
    int hatch = 0;
    for (int x = 0; x < 100; ++x)
        if (dark(b.image.pixel(x, 550))) ++hatch;
    EXPECT_GT(hatch, 5);
}

namespace {

// The fill as scan lines 10 twips apart: from the whole-millimetre top down to the bottom, each
// line from the left to the right edge of the board crossing the edges in order; the first two
// crossings that lie on their edges (a non-vertical edge running towards smaller x leaves out its
// ends) give the span drawn. The counter is 32-bit.
void scanFill(QtSurface& s, const std::vector<QPointF>& c, double zoomStep, double xl, double xr, Rgb color) {
    const int n = int(c.size());
    double top = c[0].y(), bottom = c[0].y();
    for (const QPointF& p : c) top = std::max(top, p.y()), bottom = std::min(bottom, p.y());
    const int step = -int(2 * zoomStep + 20);
    const auto fix1 = [](double v) { return std::trunc(v * 10) / 10; };
    for (int32_t y = int32_t(std::lround(top)); y >= int32_t(std::lround(bottom)); y += step) {
        const double X1 = xl, Y1 = y, X2 = xr, Y2 = y;
        bool first = true;
        double fx = 0, fy = 0;
        for (int j = 0; j < n; ++j) {
            const double x1 = c[j].x(), y1 = c[j].y(), x2 = c[(j + 1) % n].x(), y2 = c[(j + 1) % n].y();
            const double D = (X1 - X2) * (y1 - y2) - (Y1 - Y2) * (x1 - x2);
            if (std::fabs(D) < 1e-6) continue;
            const double xc = fix1(((X1 * Y2 - Y1 * X2) * (x1 - x2) - (X1 - X2) * (x1 * y2 - y1 * x2)) / D);
            const double yc = fix1(((X1 * Y2 - Y1 * X2) * (y1 - y2) - (Y1 - Y2) * (x1 * y2 - y1 * x2)) / D);
            const bool inX = x1 == x2 || (x1 <= x2 ? x1 <= xc && xc <= x2 : x1 > xc && xc > x2);
            const bool inY = y1 <= y2 ? y1 <= yc && yc <= y2 : y1 >= yc && yc >= y2;
            if (!inX || !inY) continue;
            if (first) {
                fx = xc, fy = yc, first = false;
            } else {
                s.line(fx, fy, xc, yc, color);
                break;
            }
        }
    }
}

}  // namespace

// The polygon fill gives the board the scan-line fill gives, at the smallest, standard and largest
// zoom steps: once the outline is drawn over both, any pixel that differs touches the outline.
TEST(QtSurfaceBoard, PolygonFillMatchesTheScanLinesUpToTheOutline) {
    const double pi = std::acos(-1.0);
    auto rotated = [&](double cx, double cy, double w, double h, double deg) {
        const double a = deg * pi / 180;
        std::vector<QPointF> c;
        for (auto [dx, dy] : {std::pair{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}})
            c.emplace_back(cx + dx * std::cos(a) - dy * std::sin(a), cy + dx * std::sin(a) + dy * std::cos(a));
        return c;
    };
    const std::vector<std::vector<QPointF>> shapes = {
        rotated(-2500, 1200, 3640, 2730, 30),
        {{500, -300}, {4100, -300}, {2300, 2400}},            // flat bottom
        {{-4000, -1500}, {-1000, -3300.5}, {-200, -600.25}},  // no horizontal edge
        {{1000, -1000}, {1000, -3640}, {3640, -1000}},        // flat top, vertical edge
    };
    const Rgb fill{255, 200, 0}, edge{0, 0, 0};
    for (double step : {-9.0, 2.0, 7.0}) {
        const double HS = 2 + 0.2 * step;
        Board spans(HS), poly(HS);
        const double half = 800 * 15 * HS / 2;
        for (const auto& c : shapes) {
            scanFill(*spans.s, c, step, -half, half, fill);
            std::vector<double> xs, ys;
            for (const QPointF& p : c) xs.push_back(p.x()), ys.push_back(p.y());
            poly.s->fillPolygon(xs, ys, fill);
        }
        for (Board* b : {&spans, &poly}) {
            b->s->setLineWidth(1);
            for (const auto& c : shapes)
                for (std::size_t j = 0; j < c.size(); ++j) {
                    const QPointF& p = c[j];
                    const QPointF& q = c[(j + 1) % c.size()];
                    b->s->line(p.x(), p.y(), q.x(), q.y(), edge);
                }
            b->s->endDocument();
        }
        const QImage& a = spans.image;
        const QImage& bimg = poly.image;
        auto nearOutline = [&](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int u = x + dx, v = y + dy;
                    if (u < 0 || v < 0 || u >= a.width() || v >= a.height()) continue;
                    if (a.pixel(u, v) == qRgb(0, 0, 0)) return true;
                }
            return false;
        };
        int filled = 0, differing = 0, far = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                if (bimg.pixel(x, y) == qRgb(fill.r, fill.g, fill.b)) ++filled;
                if (a.pixel(x, y) == bimg.pixel(x, y)) continue;
                ++differing;
                if (!nearOutline(x, y)) ++far;
            }
        EXPECT_GT(filled, 0) << step;
        EXPECT_EQ(far, 0) << "step " << step << ": " << differing << " differing pixels";
        spans.image.save(outputDir() + QString("/fill_spans_%1.png").arg(step));
        poly.image.save(outputDir() + QString("/fill_polygon_%1.png").arg(step));
    }
}

// Lines are painted in the order of the calls, each in its own pen, whatever is drawn between
// them: a box drawn over a line covers it, a line drawn after a text or a box keeps its colour
// and style, and the dotted line after a solid one of the same colour stays dotted.
TEST(QtSurfaceBoard, LinesKeepTheirOrderAndPenAmongOtherCalls) {
    Board b;
    auto& s = *b.s;
    s.setScale(0, 0, 800, 600);  // user units are pixels; a line at y + 0.5 paints row y
    const Rgb red{255, 0, 0}, blue{0, 0, 255}, green{0, 160, 0};
    auto count = [&](int y, QRgb c) {
        int n = 0;
        for (int x = 0; x < 800; ++x)
            if (b.image.pixel(x, y) == c) ++n;
        return n;
    };
    // 1. A red line under a blue filled box, then another red line over the box.
    s.line(100.5, 20.5, 499.5, 20.5, red);
    s.filledBox(50, 10, 550, 60, blue);
    s.line(100.5, 40.5, 499.5, 40.5, red);
    // 2. A text between two lines of one pen: the second line is not drawn in the text's colour.
    s.line(100.5, 80.5, 499.5, 80.5, green);
    s.setForeColor(red);
    s.setFontName("ＭＳ ゴシック");
    s.setFontSize(9);
    s.printAt(100, 90, "壁");
    s.line(100.5, 120.5, 499.5, 120.5, green);
    // 3. A solid and a dotted line of one colour, one after the other.
    s.line(100.5, 140.5, 499.5, 140.5, red);
    s.setLineStyle(LineStyle::Dot);
    s.line(100.5, 160.5, 499.5, 160.5, red);
    s.setLineStyle(LineStyle::Solid);
    s.endDocument();
    EXPECT_EQ(count(20, qRgb(255, 0, 0)), 0);
    EXPECT_GE(count(40, qRgb(255, 0, 0)), 400);
    EXPECT_GE(count(80, qRgb(0, 160, 0)), 400);
    EXPECT_GE(count(120, qRgb(0, 160, 0)), 400);
    EXPECT_EQ(count(120, qRgb(255, 0, 0)), 0);
    EXPECT_GE(count(140, qRgb(255, 0, 0)), 400);
    EXPECT_NEAR(count(160, qRgb(255, 0, 0)), 200, 3);
}

// A text measures the same on every board surface, also after other surfaces measured it in
// other fonts: the widths the surfaces share belong to their font.
TEST(QtSurfaceBoard, TextWidthsAreTheSameOnEveryBoardSurface) {
    auto measure = [](double points, bool bold) {
        Board b;
        b.s->setFontName("ＭＳ ゴシック");
        b.s->setFontSize(points);
        b.s->setFontBold(bold);
        return b.s->textWidth("X12 通り");
    };
    const double small = measure(9, false), large = measure(18, false), bold = measure(9, true);
    EXPECT_GT(large, 1.5 * small);
    EXPECT_GE(bold, small);
    EXPECT_EQ(measure(9, false), small);
    EXPECT_EQ(measure(18, false), large);
    EXPECT_EQ(measure(9, true), bold);
}

// A dotted or dashed line starts its pattern at its own first point, whatever line of the same pen
// came before it: the outlines of a square and a diamond, each side a line of its own, paint the
// pixels that the sides paint when each is drawn alone (the pattern would run on from one side to
// the next if they went to the painter together).
TEST(QtSurfaceBoard, APatternStartsAtEachLinesFirstPoint) {
    const std::vector<std::array<double, 4>> sides = {
        {100.5, 100.5, 220.5, 100.5}, {220.5, 100.5, 220.5, 220.5}, {220.5, 220.5, 100.5, 220.5},
        {100.5, 220.5, 100.5, 100.5}, {400.5, 104.5, 457.5, 161.5}, {457.5, 161.5, 400.5, 218.5},
        {400.5, 218.5, 343.5, 161.5}, {343.5, 161.5, 400.5, 104.5}};
    const Rgb red{255, 0, 0};
    for (int width : {1, 2})
        for (LineStyle style : {LineStyle::Dot, LineStyle::Dash, LineStyle::DashDot}) {
            auto board = [&](std::size_t only) {
                auto b = std::make_unique<Board>();
                b->s->setScale(0, 0, 800, 600);
                b->s->setLineStyle(style);
                b->s->setLineWidth(width);
                for (std::size_t i = 0; i < sides.size(); ++i)
                    if (only == sides.size() || only == i) b->s->line(sides[i][0], sides[i][1], sides[i][2], sides[i][3], red);
                b->s->endDocument();
                return b;
            };
            const auto all = board(sides.size());
            std::vector<std::unique_ptr<Board>> alone;
            for (std::size_t i = 0; i < sides.size(); ++i) alone.push_back(board(i));
            for (int y = 0; y < 300; ++y)
                for (int x = 0; x < 600; ++x) {
                    bool any = false;
                    for (const auto& a : alone) any = any || a->image.pixel(x, y) == qRgb(255, 0, 0);
                    ASSERT_EQ(all->image.pixel(x, y) == qRgb(255, 0, 0), any)
                        << "width " << width << ", style " << int(style) << " at " << x << "," << y;
                }
        }
}

// A board text is shaped once and its glyphs drawn from then on as they were shaped: the pixels are
// the ones QPainter::drawText gives at the same baseline, for the first drawing and a repeated one
// on another surface, for ruler numbers, axis names, Japanese labels and symbols, at positions
// that fall between pixels.
TEST(QtSurfaceBoard, ShapedTextsDrawAsDrawTextDrawsThem) {
    const struct {
        const char* font;
        double points;
        bool bold;
        const char* text;
        double u, v;  // top left, paper millimetres
    } cases[] = {
        {"ＭＳ ゴシック", 6.67, false, "X0", 10.0, 10.0},
        {"ＭＳ ゴシック", 4.8, false, "-18200", 20.37, 30.113},
        {"ＭＳ ゴシック", 4.8, false, "18200", 20.371, 40.5},
        {"ＭＳ Ｐゴシック", 4.27, false, "①11", 55.123, 12.777},
        {"ＭＳ Ｐゴシック", 9, true, "い通り", 80.05, 50.05},
        {"ＭＳ 明朝", 12, false, "洋室（１）", 33.3, 70.9},
        {"ＭＳ Ｐ明朝", 10.5, true, "X12 通り 壁 2.5", 5.55, 100.01},
        {"ＭＳ ゴシック", 9, false, "ÅΩ→√ abc", 110.2, 20.8},
    };
    for (const auto& c : cases) {
        QImage reference(600, 450, QImage::Format_RGB32);
        reference.fill(Qt::white);
        {
            QPainter p(&reference);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            QFont f(kenmora::ui::substituteFontFamily(c.font));
            f.setPointSizeF(c.points);
            f.setBold(c.bold);
            f.setKerning(false);
            p.setFont(f);
            p.setPen(QColor(0, 0, 160));
            const QPointF topLeft(c.u * 96 / 25.4, c.v * 96 / 25.4);
            p.drawText(QPointF(topLeft.x(), topLeft.y() + QFontMetricsF(f, &reference).ascent()), QString::fromUtf8(c.text));
        }
        reference.setDotsPerMeterX(3780);
        reference.setDotsPerMeterY(3780);
        for (int round = 0; round < 2; ++round) {
            QImage image(600, 450, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QtSurface s(image);
                s.setMillimetreScale();
                s.setFontName(c.font);
                s.setFontSize(c.points);
                s.setFontBold(c.bold);
                s.setForeColor(Rgb{0, 0, 160});
                s.printAt(c.u, c.v, c.text);
                s.endDocument();
            }
            EXPECT_EQ(image, reference) << c.text << " in " << c.font << ", drawing " << round + 1;
        }
    }
}

namespace {
// Positions a hair either side of where the stroker's 1/64-pixel steps and the pixel centres and
// edges fall: half and whole pixels a 1e-7 and a double's last bit away, 1/64 steps a 1e-9 away,
// what the board's mapping of user units to millimetres and back makes of 18.5 (a last bit short),
// below zero, and either side of a pixel beyond the image's edges (where the stroker cuts a line).
// Ends are every pair of them, drawn either way; the positions across are a few such hairs.
struct NearPositions {
    std::vector<double> ends, across;
};
NearPositions nearPositions(int width, int height) {
    NearPositions n;
    auto hairs = [](double v, double e) {
        return std::vector<double>{v - e, std::nextafter(v, -1e9), v, std::nextafter(v, 1e9), v + e};
    };
    for (double v : {18.5, 17.0, -0.5, -1.0, double(width + 1), double(height + 1), double(width) - 0.5})
        for (double x : hairs(v, 1e-7)) n.ends.push_back(x);
    for (double v : {17 + 1.0 / 64, 17 + 31.0 / 64, 17 + 33.0 / 64, 17 + 63.0 / 64, -3 + 1.0 / 64, -3 - 63.0 / 64})
        for (double e : {-1e-9, 1e-9}) n.ends.push_back(v + e);
    const double mm = 18.5 / 61 * (61 * 25.4 / 96);  // a board 61 pixels wide in user units of a pixel
    n.ends.push_back(mm * (96 / 25.4));
    n.across = {5, 5.5 - 1e-7, 5.5 + 1e-7, 5 - 1e-7, std::nextafter(5.0, 0.0), std::nextafter(0.0, -1.0)};
    return n;
}
}  // namespace

// A one-pixel solid line along a pixel axis is filled as the rectangle of the pixels the stroker
// paints: for ends and positions on whole pixels, on halves, a 1/128 pixel either side of a whole
// pixel, below zero and beyond the image, in either direction, and for ends and positions a hair
// either side of them, the pixels are those of the board's pen through QPainter::drawLines.
TEST(QtSurfaceBoard, AxisLinesFillThePixelsTheStrokerPaints) {
    std::vector<double> at = {-40.3, -1, -0.5, -1.0 / 128, 0, 1.0 / 128, 0.5, 1 - 1.0 / 128, 1, 1 + 1.0 / 128,
                              7.25, 31.5, 31.9921875, 32, 59 - 1e-9, 59, 59.5, 60 - 1.0 / 128, 63.999, 64, 99.5};
    const int W = 64, H = 48;
    int compared = 0;
    auto compare = [&](const std::vector<double>& acrossAt, const std::vector<double>& endsAt) {
        for (double across : acrossAt)
            for (double a : endsAt)
                for (double b : endsAt) {
                    if (!(std::fabs(b - a) >= 1)) continue;
                    for (bool tate : {true, false}) {
                        const QLineF l = tate ? QLineF(across, a, across, b) : QLineF(a, across, b, across);
                        QImage stroked(W, H, QImage::Format_RGB32), filled(W, H, QImage::Format_RGB32);
                        stroked.fill(Qt::white);
                        filled.fill(Qt::white);
                        {
                            QPainter p(&stroked);
                            QPen pen(QColor(255, 0, 0), 1);
                            pen.setCosmetic(true);
                            pen.setCapStyle(Qt::SquareCap);
                            pen.setJoinStyle(Qt::MiterJoin);
                            p.setPen(pen);
                            p.drawLines(&l, 1);
                        }
                        const std::optional<QRect> r = kenmora::ui::strokedPixels(l);
                        ASSERT_TRUE(r);
                        QPainter(&filled).fillRect(*r, QColor(255, 0, 0));
                        ASSERT_EQ(filled, stroked) << (tate ? "down " : "across ") << std::setprecision(17) << across
                                                   << " from " << a << " to " << b;
                        ++compared;
                    }
                }
    };
    compare(at, at);
    EXPECT_GT(compared, 1000);
    const NearPositions hair = nearPositions(W, H);
    compare(hair.across, hair.ends);
    EXPECT_GT(compared, 5000);
    // Lines off the axes, shorter than a pixel or far out are left to the stroker.
    EXPECT_FALSE(kenmora::ui::strokedPixels(QLineF(1, 1, 20, 2)));
    EXPECT_FALSE(kenmora::ui::strokedPixels(QLineF(3, 1, 3, 1.5)));
    EXPECT_FALSE(kenmora::ui::strokedPixels(QLineF(3, 1, 3, 1e7)));
    EXPECT_FALSE(kenmora::ui::strokedPixels(QLineF(3, 1, 3, std::nan(""))));
}

// A dotted one-pixel line along a pixel axis is filled dot by dot: for ends and positions on
// whole pixels, on halves, a 1/128 pixel either side of a whole pixel, below zero and beyond the
// image, drawn either way, and for ends and positions a hair either side of them, the pixels are
// those of the board's dotted pen through QPainter::drawLine (the pattern starting at the line's
// first point).
TEST(QtSurfaceBoard, DottedAxisLinesFillThePixelsTheStrokerPaints) {
    std::vector<double> at = {-40.3, -1, -0.5, -1.0 / 128, 0, 1.0 / 128, 0.5, 1 - 1.0 / 128, 1, 1 + 1.0 / 128,
                              2.5, 3, 7.25, 13.75, 31.5, 31.9921875, 32, 33, 34.5, 59 - 1e-9, 59, 59.5,
                              60 - 1.0 / 128, 63.999, 64, 99.5};
    const int W = 64, H = 48;
    int compared = 0;
    QPen pen(QColor(255, 0, 0), 1);
    pen.setCosmetic(true);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setDashPattern({2.0, 2.0});
    pen.setCapStyle(Qt::FlatCap);
    std::vector<QRect> dots;
    auto compare = [&](const std::vector<double>& acrossAt, const std::vector<double>& endsAt) {
        for (double across : acrossAt)
            for (double a : endsAt)
                for (double b : endsAt) {
                    if (!(std::fabs(b - a) >= 1)) continue;
                    for (bool tate : {true, false}) {
                        const QLineF l = tate ? QLineF(across, a, across, b) : QLineF(a, across, b, across);
                        QImage stroked(W, H, QImage::Format_RGB32), filled(W, H, QImage::Format_RGB32);
                        stroked.fill(Qt::white);
                        filled.fill(Qt::white);
                        {
                            QPainter p(&stroked);
                            p.setPen(pen);
                            p.drawLine(l);
                        }
                        dots.clear();
                        ASSERT_TRUE(kenmora::ui::dottedPixels(l, QSize(W, H), dots));
                        {
                            QPainter p(&filled);
                            for (const QRect& r : dots) p.fillRect(r, QColor(255, 0, 0));
                        }
                        auto row = [&](const QImage& im) {
                            std::string out;
                            for (int i = 0; i < (tate ? H : W); ++i) {
                                const int x = tate ? std::clamp(int(std::floor(across)), 0, W - 1) : i;
                                const int y = tate ? i : std::clamp(int(std::floor(across)), 0, H - 1);
                                out += im.pixel(x, y) == QColor(Qt::white).rgb() ? '.' : '#';
                            }
                            return out;
                        };
                        ASSERT_EQ(filled, stroked) << (tate ? "down " : "across ") << std::setprecision(17) << across
                                                   << " from " << a << " to " << b << "\n"
                                                   << row(filled) << "\n" << row(stroked);
                        ++compared;
                    }
                }
    };
    compare(at, at);
    EXPECT_GT(compared, 1000);
    const NearPositions hair = nearPositions(W, H);
    compare(hair.across, hair.ends);
    EXPECT_GT(compared, 5000);
    // Lines off the axes, shorter than a pixel or far out are left to the stroker.
    for (const QLineF& l : {QLineF(1, 1, 20, 2), QLineF(3, 1, 3, 1.5), QLineF(3, 1, 3, 1e7), QLineF(3, 1, 3, std::nan(""))}) {
        EXPECT_FALSE(kenmora::ui::dottedPixels(l, QSize(W, H), dots));
    }
}

// The one-pixel axis lines a board surface writes straight into a 32-bit image: solid and dotted,
// in several colours, on the image, crossing its edges, wholly outside it and just beside it,
// drawn either way, with a box between them, give the pixels the same drawing gives through the
// painter (on an image of another format, which takes QPainter::fillRect).
TEST(QtSurfaceBoard, AxisLinesWrittenIntoTheImageAreThePaintersPixels) {
    const int W = 61, H = 45;
    struct Line {
        double x1, y1, x2, y2;
        bool dotted;
        Rgb color;
    };
    std::vector<Line> lines;
    const std::vector<double> across = {-3.5, -1, -0.5, 0, 0.5, 7.25, 22.5, 44.5, 45, 59.75, 60.5, 61, 64.5};
    const std::vector<std::pair<double, double>> spans = {{-20, 80}, {3.5, 40}, {40, 3.5}, {-9.5, 12.25},
                                                          {50.5, 70}, {70, 90}, {-30, -2}, {17, 18.5}};
    const Rgb colors[] = {Rgb{255, 0, 0}, Rgb{0, 128, 64}, Rgb{10, 20, 250}};
    int n = 0;
    for (double a : across)
        for (auto [from, to] : spans)
            for (bool tate : {true, false}) {
                const Rgb c = colors[n % 3];
                const bool dotted = ++n % 2 == 0;
                if (tate) lines.push_back({a, from, a, to, dotted, c});
                else lines.push_back({from, a, to, a, dotted, c});
            }
    auto draw = [&](QImage::Format format) {
        QImage image(W, H, format);
        image.fill(Qt::white);
        QtSurface s(image);
        s.setScale(0, 0, W, H);  // user units are pixels
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& l = lines[i];
            s.setLineStyle(l.dotted ? LineStyle::Dot : LineStyle::Solid);
            s.line(l.x1, l.y1, l.x2, l.y2, l.color);
            if (i == lines.size() / 2) s.filledBox(10, 10, 20, 30, Rgb{200, 200, 0});
        }
        s.endDocument();
        return image.convertToFormat(QImage::Format_RGB32);
    };
    const QImage painted = draw(QImage::Format_RGB888);
    int inked = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) inked += painted.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(inked, 500);
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
        const QImage drawn = draw(format);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_EQ(drawn.pixel(x, y), painted.pixel(x, y)) << "format " << int(format) << " at " << x << "," << y;
    }
}

// Boxes with a one-pixel solid outline that a board surface writes straight into a 32-bit image
// (outlined, filled in another colour, filled boxes; corners on whole pixels, on halves, a hair
// either side, on the image's first and last pixels, and boxes the image cuts, left to the
// painter) give the pixels the painter gives them on an image of another format.
TEST(QtSurfaceBoard, BoxesWrittenIntoTheImageAreThePaintersPixels) {
    const int W = 40, H = 30;
    const std::vector<double> xs = {-7.5, 0, 0.5, 0.9921875, 1, 3.25, 3.5, 4.0078125, 10, 10.5, 17.75, 38.5, 39, 39.5, 45};
    const std::vector<double> ys = {-3, 0, 0.25, 1.5, 2, 5.9921875, 6, 14.5, 28.5, 29, 29.25, 33.5};
    int boxes = 0;
    for (int kind = 0; kind < 3; ++kind) {
        // One box to an image, so that no box hides another's pixels.
        for (std::size_t i = 0; i + 1 < xs.size(); ++i)
            for (std::size_t j = 0; j + 1 < ys.size(); ++j)
                for (int turn = 0; turn < 2; ++turn) {
                    double x1 = xs[i], x2 = xs[(i * 7 + j * 3 + 5) % xs.size()];
                    double y1 = ys[j], y2 = ys[(j * 5 + i + 3) % ys.size()];
                    if (turn == 1) {
                        std::swap(x1, x2);
                        x2 = xs[i + 1];
                        y2 = ys[j + 1];
                    }
                    auto one = [&](QImage::Format format) {
                        QImage image(W, H, format);
                        image.fill(Qt::white);
                        QtSurface s(image);
                        s.setScale(0, 0, W, H);
                        s.setFillStyle(kind == 1 ? FillStyle::Solid : FillStyle::Transparent);
                        s.setFillColor(Rgb{0, 160, 0});
                        if (kind == 2) s.filledBox(x1, y1, x2, y2, Rgb{200, 0, 0});
                        else s.box(x1, y1, x2, y2, Rgb{0, 0, 200});
                        s.endDocument();
                        return image.convertToFormat(QImage::Format_RGB32);
                    };
                    const QImage painted = one(QImage::Format_RGB888);
                    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
                        const QImage drawn = one(format);
                        ASSERT_EQ(drawn, painted) << "kind " << kind << " box " << std::setprecision(17) << x1 << ","
                                                  << y1 << " " << x2 << "," << y2 << " format " << int(format);
                    }
                    ++boxes;
                }
    }
    EXPECT_GT(boxes, 900);
}

// Texts printed one after another, as a redraw prints its axis names and ruler numbers, are
// painted as each text's own drawText paints it, in the order printed: overlapping texts in one
// colour and in two, in two faces, a text of Latin and Japanese (glyph runs of two faces), an
// opaque text covering earlier ones, and texts with a line between them.
TEST(QtSurfaceBoard, TextsPrintedInARowPaintAsEachTextAloneInOrder) {
    struct Step {
        const char* font;
        double points;
        bool bold;
        const char* text;
        double u, v;  // top left, paper millimetres
        QColor color;
        bool opaque = false;
        int line = 0;  // a line after the text: 1 across it, 2 down
    };
    const QColor red(255, 0, 0), blue(0, 0, 160), green(0, 140, 0);
    const std::vector<Step> steps = {
        {"ＭＳ ゴシック", 4.8, false, "X1", 10.0, 10.0, blue},
        {"ＭＳ ゴシック", 4.8, false, "X2", 11.3, 10.4, blue},  // overlaps X1
        {"ＭＳ ゴシック", 4.8, false, "X3", 12.6, 10.0, red},   // overlaps X2, another colour
        {"ＭＳ ゴシック", 4.8, false, "-18200", 20.37, 30.113, red},
        {"ＭＳ ゴシック", 6.67, false, "Y0", 21.0, 30.5, red},  // another size over it
        {"ＭＳ Ｐゴシック", 9, true, "X12 通り", 40.05, 20.05, blue},
        {"ＭＳ Ｐゴシック", 9, true, "い通り", 42.5, 21.25, blue},
        {"ＭＳ ゴシック", 9, false, "opaque", 44.0, 20.5, green, true},
        {"ＭＳ ゴシック", 9, false, "after", 46.0, 21.0, red, false, 1},
        {"ＭＳ ゴシック", 9, false, "line", 47.0, 21.5, red, false, 2},
        {"ＭＳ 明朝", 12, false, "洋室（１）", 33.3, 40.9, blue},
        {"ＭＳ 明朝", 12, false, "洋室（２）", 35.1, 41.7, blue},
    };
    QImage reference(400, 300, QImage::Format_RGB32);
    reference.fill(Qt::white);
    {
        QPainter p(&reference);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        for (const Step& s : steps) {
            QFont f(kenmora::ui::substituteFontFamily(s.font));
            f.setPointSizeF(s.points);
            f.setBold(s.bold);
            f.setKerning(false);
            p.setFont(f);
            const QFontMetricsF fm(f, &reference);
            const QString text = QString::fromUtf8(s.text);
            const QPointF topLeft(s.u * 96 / 25.4, s.v * 96 / 25.4);
            if (s.opaque) p.fillRect(QRectF(topLeft, QSizeF(fm.horizontalAdvance(text), fm.height())), Qt::white);
            p.setPen(s.color);
            p.drawText(QPointF(topLeft.x(), topLeft.y() + fm.ascent()), text);
            if (s.line == 1) p.fillRect(QRect(int(topLeft.x()), int(topLeft.y()) + 4, 30, 1), green);
            if (s.line == 2) p.fillRect(QRect(int(topLeft.x()) + 3, int(topLeft.y()), 1, 10), green);
        }
    }
    reference.setDotsPerMeterX(3780);
    reference.setDotsPerMeterY(3780);
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QtSurface s(image);
        s.setScale(0, 0, 400, 300);  // user units are pixels
        for (const Step& st : steps) {
            s.setFontName(st.font);
            s.setFontSize(st.points);
            s.setFontBold(st.bold);
            s.setForeColor(Rgb{uint8_t(st.color.red()), uint8_t(st.color.green()), uint8_t(st.color.blue())});
            s.setTextOpaque(st.opaque);
            s.setBackColor(kenmora::kWhite);
            const double x = st.u * 96 / 25.4, y = st.v * 96 / 25.4;
            s.printAt(x, y, st.text);
            const Rgb g{0, 140, 0};
            if (st.line == 1) s.line(int(x) + 0.5, int(y) + 4.5, int(x) + 29.5, int(y) + 4.5, g);
            if (st.line == 2) s.line(int(x) + 3.5, int(y) + 0.5, int(x) + 3.5, int(y) + 9.5, g);
        }
        s.endDocument();
    }
    int differ = 0, fx = -1, fy = -1;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (image.pixel(x, y) != reference.pixel(x, y) && differ++ == 0) fx = x, fy = y;
    EXPECT_EQ(differ, 0) << "the first at " << fx << "," << fy;
}
