/*
 * Carries a print job to a QPrinter, or to a PDF writer that fills a memory buffer. The methods
 * that choose printer, bin, paper and copies read the setting back, so true means that the printer
 * reports the value asked for. beginDocument then picks the target and lends out a surface that
 * the backend keeps owning, and endDocument finishes the job and reports whether it succeeded.
 */
#include "ui/print/qt_printer_backend.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintEngine>
#include <QPrinterInfo>

#include "base/file_io.h"
#include "ui/draw/qt_surface.h"

namespace kenmora::ui {

namespace {

struct SourceCode {
    QPrinter::PaperSource source;
    int code;
};
// Qt's paper sources and the bin codes the dialog names them by.
constexpr SourceCode kSources[] = {
    {QPrinter::OnlyOne, 1},        {QPrinter::Lower, 2},        {QPrinter::Middle, 3},
    {QPrinter::Manual, 4},         {QPrinter::Envelope, 5},     {QPrinter::EnvelopeManual, 6},
    {QPrinter::Auto, 7},           {QPrinter::Tractor, 8},      {QPrinter::SmallFormat, 9},
    {QPrinter::LargeFormat, 10},   {QPrinter::LargeCapacity, 11}, {QPrinter::Cassette, 14},
    {QPrinter::FormSource, 15},
};

}  // namespace

int binCodeOf(QPrinter::PaperSource source) {
    for (const auto& s : kSources)
        if (s.source == source) return s.code;
    return 256 + int(source);  // the driver's own sources
}

std::optional<QPrinter::PaperSource> paperSourceOf(int code) {
    for (const auto& s : kSources)
        if (s.code == code) return s.source;
    return std::nullopt;
}

QtPrinterBackend::QtPrinterBackend(bool listSystemPrinters) : listSystemPrinters_(listSystemPrinters) {}
QtPrinterBackend::~QtPrinterBackend() {
    // The surface draws on the writer and the writer fills the buffer, so each goes before what it
    // uses.
    surface_.reset();
    pdf_.reset();
    buffer_.reset();
}

std::vector<std::string> QtPrinterBackend::printerNames() {
    std::vector<std::string> names;
    if (!listSystemPrinters_) return names;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) names.push_back(n.toStdString());
    return names;
}

bool QtPrinterBackend::selectPrinter(const std::string& name) {
    const QString n = QString::fromStdString(name);
    // The name must match an available printer exactly. This also stops an empty name, which
    // setPrinterName would take as a switch to PDF output.
    if (!QPrinterInfo::availablePrinterNames().contains(n)) return false;
    printer_.setPrinterName(n);
    return printer_.printerName() == n;
}

// nullopt means there is no valid printer, as distinct from an empty list.
std::optional<std::vector<int>> QtPrinterBackend::binCodes() {
    if (!printer_.isValid()) return std::nullopt;
    // The sources the printer reports (QPrinter::supportedPaperSources asks the same, on Windows
    // only); a platform that reports none gives an empty list.
    std::vector<int> codes;
    if (QPrintEngine* engine = printer_.printEngine())
        for (const QVariant& v : engine->property(QPrintEngine::PPK_PaperSources).toList())
            codes.push_back(binCodeOf(QPrinter::PaperSource(v.toInt())));
    return codes;
}

bool QtPrinterBackend::setBin(int code) {
    const auto s = paperSourceOf(code);
    // A code outside the table is refused before the printer is touched.
    if (!s) return false;
    printer_.setPaperSource(*s);
    return printer_.paperSource() == *s;
}

bool QtPrinterBackend::setPaperA4() {
    // Size and orientation are changed on a copy and applied together, which keeps the rest of the
    // layout as the starting point.
    QPageLayout layout = printer_.pageLayout();
    layout.setPageSize(QPageSize(QPageSize::A4));
    layout.setOrientation(QPageLayout::Portrait);
    return printer_.setPageLayout(layout) && printer_.pageLayout().pageSize().id() == QPageSize::A4 &&
           printer_.pageLayout().orientation() == QPageLayout::Portrait;
}

// The paint rectangle is the page less its margins: with a 5 mm left margin it starts at 5, so its
// left edge is the margin. In full-page mode it would start at 0.
double QtPrinterBackend::marginLeftMm() { return printer_.pageLayout().paintRect(QPageLayout::Millimeter).left(); }
double QtPrinterBackend::marginTopMm() { return printer_.pageLayout().paintRect(QPageLayout::Millimeter).top(); }

bool QtPrinterBackend::setCopies(int copies) {
    // A single copy needs no support from the printer; two or more do.
    if (copies > 1 && !printer_.supportsMultipleCopies()) return false;
    printer_.setCopyCount(copies);
    return printer_.copyCount() == copies;
}

// An empty path prints, any other makes a PDF. The result is nullptr if the target cannot be
// opened; otherwise it stays valid until endDocument, the next beginDocument or the backend's
// destruction. A job that was never ended is dropped here unsaved.
kenmora::Surface* QtPrinterBackend::beginDocument(const std::string& pdfPath, bool keepPaper) {
    surface_.reset();
    pdf_.reset();
    buffer_.reset();
    pdfPath_.clear();
    if (!pdfPath.empty()) {
        buffer_ = std::make_unique<QBuffer>();
        if (!buffer_->open(QIODevice::WriteOnly)) {
            buffer_.reset();
            return nullptr;
        }
        pdfPath_ = pdfPath;
        pdf_ = std::make_unique<QPdfWriter>(buffer_.get());
        pdf_->setCreator(QStringLiteral("KenmoraⅢ"));
        surface_ = std::make_unique<QtSurface>(*pdf_);
    } else {
        if (!printer_.isValid()) return nullptr;
        printer_.setOutputFormat(QPrinter::NativeFormat);
        surface_ = std::make_unique<QtSurface>(printer_, keepPaper);
    }
    return surface_.get();
}

bool QtPrinterBackend::endDocument() {
    if (!surface_) return false;
    surface_->endDocument();
    // Page count and outcome are read while the surface still exists. Surface and writer then go
    // before the buffer is read, so nothing is still writing into it.
    const bool drawn = surface_->pagesStarted() > 0;
    bool ok = !surface_->failed();
    surface_.reset();
    pdf_.reset();
    // Only a PDF job has a buffer; a printer job returns the surface's own outcome.
    if (buffer_) {
        // Nothing drawn is no file: the earlier one stays as it was.
        if (ok && drawn) {
            const QByteArray& bytes = buffer_->data();
            ok = fileio::saveFile(pdfPath_, std::string_view(bytes.constData(), std::size_t(bytes.size())));
        }
        buffer_.reset();
        pdfPath_.clear();
    }
    // A PDF job without pages can also return true, although no file was written.
    return ok;
}

}  // namespace kenmora::ui
