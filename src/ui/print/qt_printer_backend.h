// The printers over Qt's printer support: QPrinterInfo's printers, the paper sources the printer
// reports (named by their bin codes), A4 portrait by its page layout, copies of the job only
// (setCopyCount, never the printer's defaults), and the job's one document on the printer or in a
// PDF file: drawn into memory and saved by the durable save (base/file_io.h) when the job ends
// well, so a failed job leaves any earlier file as it was.
#pragma once

#include <QPrinter>
#include <QBuffer>

#include <memory>
#include <string>

#include "print/printer_backend.h"

class QPdfWriter;

namespace kenmora::ui {

class QtSurface;

class QtPrinterBackend final : public kenmora::PrinterBackend {
public:
    // listSystemPrinters false: no printer but the PDF file (the developer tools).
    explicit QtPrinterBackend(bool listSystemPrinters = true);
    ~QtPrinterBackend() override;

    std::vector<std::string> printerNames() override;
    bool selectPrinter(const std::string& name) override;
    std::optional<std::vector<int>> binCodes() override;
    bool setBin(int code) override;
    bool setPaperA4() override;
    double marginLeftMm() override;
    double marginTopMm() override;
    bool setCopies(int copies) override;
    kenmora::Surface* beginDocument(const std::string& pdfPath, bool keepPaper) override;
    bool endDocument() override;

    QPrinter& printer() { return printer_; }
    // The surface of the document being drawn (nullptr between jobs).
    QtSurface* surface() { return surface_.get(); }

private:
    bool listSystemPrinters_ = true;
    QPrinter printer_{QPrinter::HighResolution};
    std::string pdfPath_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<QtSurface> surface_;
};

// The platform's bin code of a paper source and back (none for sources without one).
int binCodeOf(QPrinter::PaperSource source);
std::optional<QPrinter::PaperSource> paperSourceOf(int code);

}  // namespace kenmora::ui
