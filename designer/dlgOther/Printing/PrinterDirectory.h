// The printers of the system as the print dialog sees them: their names in
// the system's order, the default printer, and the printable area of a
// printer's paper. The print dialog is handed one by its maker: the
// program's reads the printing system (CUPS); tests hand a list of their
// own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <wx/string.h>

// A sheet of paper and its unprintable margins, in micrometres.
struct PrinterPaper {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t left = 0;
    std::int64_t right = 0;
    std::int64_t top = 0;
    std::int64_t bottom = 0;

    std::int64_t PrintableWidth() const { return width - left - right; }
    std::int64_t PrintableHeight() const { return height - top - bottom; }
};

class PrinterDirectory {
public:
    virtual ~PrinterDirectory() = default;

    struct Listing {
        std::vector<wxString> names; // in the system's order
        bool failed = false;         // the system could not be asked
        int errorCode = 0;           // the system's last error
        wxString errorText;          // and its description, when it gave one
    };
    // The printers; failed with the error code when the listing failed.
    virtual Listing ListPrinters() = 0;
    // The default printer's name; empty when there is none.
    virtual wxString DefaultPrinter() = 0;
    // The paper of the printer: with a paper size (in µm, both above 0) the
    // printer's medium of that size, else its default medium; nothing when
    // the printer or the medium is unknown.
    virtual std::optional<PrinterPaper> Paper(const wxString& printer, std::int64_t width, std::int64_t height) = 0;
};

// A new directory of the printing system's printers (CUPS, on the server
// CUPS is set to when it is asked); it keeps nothing between its answers.
std::unique_ptr<PrinterDirectory> MakeSystemPrinterDirectory();
