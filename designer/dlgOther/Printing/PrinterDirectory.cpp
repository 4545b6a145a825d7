/*
 * Answers the print dialog's questions about printers by asking CUPS anew on each call.
 * ListPrinters and Paper copy what they need into the program's own types and release the CUPS
 * data before they return, so callers own nothing of CUPS. Paper sizes are converted from
 * hundredths of a millimetre to micrometres on the way out and back on the way in.
 */
#include "dlgOther/Printing/PrinterDirectory.h"

#include "Other/DefaultPrinter.h"

#include <cups/cups.h>

namespace {

// CUPS measures paper in hundredths of a millimetre.
std::int64_t Microns(int hundredths)
{
    // Widened before the multiplication so that it cannot overflow an int; 21000 becomes 210000
    // µm.
    return static_cast<std::int64_t>(hundredths) * 10;
}

PrinterPaper FromCups(const cups_size_t& size)
{
    PrinterPaper paper;
    paper.width = Microns(size.width);
    paper.height = Microns(size.length);
    paper.left = Microns(size.left);
    paper.right = Microns(size.right);
    paper.top = Microns(size.top);
    paper.bottom = Microns(size.bottom);
    return paper;
}

class CupsPrinterDirectory : public PrinterDirectory {
public:
    Listing ListPrinters() override
    {
        Listing listing;
        cups_dest_t* dests = nullptr;
        const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
        // An empty list is no failure by itself: status codes up to this one mean success, so a
        // system without printers gives count 0 with failed unset.
        if (count == 0 && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
            listing.failed = true;
            listing.errorCode = static_cast<int>(cupsLastError());
        }
        // A destination without a name still gets an empty entry, so the list has as many names as
        // CUPS reported printers.
        for (int i = 0; i < count; ++i)
            listing.names.push_back(dests[i].name != nullptr ? wxString::FromUTF8(dests[i].name) : wxString());
        if (count == 0 && !listing.failed)
            listing.errorCode = static_cast<int>(cupsLastError());
        if (count == 0 && cupsLastErrorString() != nullptr)
            listing.errorText = wxString::FromUTF8(cupsLastErrorString());
        cupsFreeDests(count, dests);
        return listing;
    }

    wxString DefaultPrinter() override
    {
        wxChar buffer[512];
        std::uint32_t size = 512;
        if (!GetDefaultPrinter(buffer, &size))
            return {};
        return wxString(buffer);
    }

    std::optional<PrinterPaper> Paper(const wxString& printer, std::int64_t width, std::int64_t height) override
    {
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.utf8_str(), nullptr);
        std::optional<PrinterPaper> result;
        if (dest != nullptr) {
            if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
                cups_size_t size{};
                // A size is asked for only when both lengths are above 0; a single 0 selects the
                // default medium. The division drops the last digit of the micrometres: 215905 is
                // looked up as 21590.
                const bool found =
                    width > 0 && height > 0
                        ? cupsGetDestMediaBySize(CUPS_HTTP_DEFAULT, dest, info, static_cast<int>(width / 10),
                                                 static_cast<int>(height / 10), CUPS_MEDIA_FLAGS_DEFAULT, &size) != 0
                        : cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size) != 0;
                // A medium without a width or length counts as unknown; the margins are taken over
                // unchecked.
                if (found && size.width > 0 && size.length > 0)
                    result = FromCups(size);
                cupsFreeDestInfo(info);
            }
            // The destination has to be freed even when its info could not be read, hence outside
            // the inner block.
            cupsFreeDests(1, dest);
        }
        return result;
    }
};

} // namespace

std::unique_ptr<PrinterDirectory> MakeSystemPrinterDirectory()
{
    return std::make_unique<CupsPrinterDirectory>();
}
