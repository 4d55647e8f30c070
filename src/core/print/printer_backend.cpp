/*
 * Answers from plain fields that a test sets beforehand and reads back afterwards: the refusal
 * flags choose the result, and an accepted request is stored.
 */
#include "print/printer_backend.h"

#include <stdexcept>

namespace kenmora {

std::vector<std::string> FakePrinterBackend::printerNames() {
    if (listFails) throw std::runtime_error("printer list unreadable");
    return printers;
}

bool FakePrinterBackend::selectPrinter(const std::string& name) {
    for (const auto& p : printers)
        if (p == name) {
            current = name;
            return true;
        }
    return false;
}

bool FakePrinterBackend::setBin(int code) {
    bin = code;
    return true;
}

bool FakePrinterBackend::setPaperA4() {
    if (paperRefused) return false;
    a4 = true;
    return true;
}

bool FakePrinterBackend::setCopies(int n) {
    if (copiesRefused) return false;
    copies = n;
    return true;
}

// Replaces the surface of an earlier document, whose pointer is then dead; the backend keeps
// ownership of the new one.
Surface* FakePrinterBackend::beginDocument(const std::string& pdf, bool keep) {
    pdfPath = pdf;
    keepPaper = keep;
    ++documents;
    surface = std::make_unique<RecordingSurface>(marginLeft, marginTop);
    return surface.get();
}

// The surface is closed even when deviceFails makes the result false.
bool FakePrinterBackend::endDocument() {
    if (surface) surface->endDocument();
    return !deviceFails;
}

}  // namespace kenmora
