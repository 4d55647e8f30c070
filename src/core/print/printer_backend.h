// The printers as the print dialog and the dispatcher use them: the system's printer list, the
// current printer, its paper bins, A4 portrait, its unprintable margins, the copies of a job and
// the document a job draws on. The front end implements it over Qt's printer support; tests use
// FakePrinterBackend, which draws on a RecordingSurface.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "draw/recording_surface.h"

namespace kenmora {

// The printer list's last entry: the job goes into a PDF file chosen at 印　　刷.
inline constexpr const char* kPdfPrinterName = "PDFファイル";

// What the user is told when the printers cannot be read (title "注意"): where the system keeps
// its printers — the control panel on Windows, the system settings' printers elsewhere.
#if defined(_WIN32)
inline constexpr const char* kPrinterYomikomiFuka =
    "接続されているプリンター内容が、\r\n読込できません。\r\n\r\nWindowsのコントロールパネル「プリンター」で、\r\n"
    "設定内容を確認してください。";
#else
inline constexpr const char* kPrinterYomikomiFuka =
    "接続されているプリンター内容が、\r\n読込できません。\r\n\r\nシステム設定の「プリンター」で、\r\n"
    "設定内容を確認してください。";
#endif

class PrinterBackend {
public:
    virtual ~PrinterBackend() = default;

    // The system's printers by name, in the system's order (none is not a failure). Throws when
    // the list cannot be read.
    virtual std::vector<std::string> printerNames() = 0;
    // Makes the first printer of that name current; false when none has it (the current stays).
    virtual bool selectPrinter(const std::string& name) = 0;
    // The paper bins of the current printer as the platform's bin codes (1 upper … 15 form
    // source, 256 and above the driver's own), in its order; nullopt when they cannot be read.
    virtual std::optional<std::vector<int>> binCodes() = 0;
    // Driver names of the bins, in the order of binCodes; nullopt when the platform has none (the
    // dialog then lists the code names).
    virtual std::optional<std::vector<std::string>> binNames() { return std::nullopt; }
    // Feeds the job from the bin of that code; false when the printer refuses it.
    virtual bool setBin(int code) = 0;
    // A4 portrait for the job; false when the driver refuses it.
    virtual bool setPaperA4() = 0;
    // Unprintable left and top margins of the current printer on its current paper, mm.
    virtual double marginLeftMm() = 0;
    virtual double marginTopMm() = 0;
    // Copies of the coming job only (never the printer's defaults); false when the printer
    // cannot print several copies.
    virtual bool setCopies(int copies) = 0;

    // Starts the job's one document: on the current printer, or, with a pdfPath, into that PDF
    // file (written to a temporary file beside it and renamed when the job ends well). keepPaper:
    // leave paper size and orientation to the driver. nullptr when the device cannot start.
    virtual Surface* beginDocument(const std::string& pdfPath, bool keepPaper) = 0;
    // Ends the document. False when the device failed at any point: nothing broken is left (a PDF
    // that could not be written leaves the earlier file as it was).
    virtual bool endDocument() = 0;
};

// A printer set-up in memory for tests and the developer tools: printers by name, bins, margins,
// refusals, and a RecordingSurface as the document.
class FakePrinterBackend final : public PrinterBackend {
public:
    std::vector<std::string> printers = {"Printer A", "Printer B"};
    bool listFails = false;
    std::optional<std::vector<int>> bins = std::vector<int>{7, 1, 2, 15};
    std::optional<std::vector<std::string>> names;
    bool paperRefused = false;
    bool copiesRefused = false;
    bool deviceFails = false;     // the document reports a failed device at its end
    double marginLeft = 0, marginTop = 0;

    // What the job asked for.
    std::string current;
    int bin = 0;
    int copies = 1;
    bool a4 = false;
    std::string pdfPath;
    bool keepPaper = false;
    int documents = 0;
    std::unique_ptr<RecordingSurface> surface;

    std::vector<std::string> printerNames() override;
    bool selectPrinter(const std::string& name) override;
    std::optional<std::vector<int>> binCodes() override { return bins; }
    std::optional<std::vector<std::string>> binNames() override { return names; }
    bool setBin(int code) override;
    bool setPaperA4() override;
    double marginLeftMm() override { return marginLeft; }
    double marginTopMm() override { return marginTop; }
    bool setCopies(int n) override;
    Surface* beginDocument(const std::string& pdf, bool keep) override;
    bool endDocument() override;
};

}  // namespace kenmora
