/*
 * Keeps one qpdf document parsed from a private copy of the bytes, counts its pages and writes out
 * a single one. KeepPage works by removing the other pages from that shared document, so it
 * changes what later calls see. Failures of the library leave each method as FormatError.
 */
#include "Drawing/PdfPagePicker.h"

#include "Support/Goof.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstring>
#include <stdexcept>

namespace Halvorn {

// The bytes stand before the document so that they are destroyed after it.
struct PdfPagePicker::Parsed {
    std::vector<char> bytes;
    QPDF document;
};

PdfPagePicker::PdfPagePicker(const std::uint8_t* bytes, std::uint64_t size) : parsed_(std::make_unique<Parsed>())
{
    // The library reads the bytes while it works: it gets a copy of its own.
    parsed_->bytes.assign(reinterpret_cast<const char*>(bytes), reinterpret_cast<const char*>(bytes) + size);
    try {
        parsed_->document.setSuppressWarnings(true);
        parsed_->document.processMemoryFile("graphics file", parsed_->bytes.data(), parsed_->bytes.size());
    } catch (const std::exception& error) {
        throw Halvorn::FormatError(wxString::FromUTF8(error.what()));
    }
}

PdfPagePicker::~PdfPagePicker() = default;

std::int32_t PdfPagePicker::PageCount() const
{
    try {
        return static_cast<std::int32_t>(QPDFPageDocumentHelper(parsed_->document).getAllPages().size());
    } catch (const std::exception& error) {
        throw Halvorn::FormatError(wxString::FromUTF8(error.what()));
    }
}

// The removal is lasting: after KeepPage(3) PageCount gives 1, and the kept page is then page 1.
std::vector<std::uint8_t> PdfPagePicker::KeepPage(std::int32_t page)
{
    try {
        QPDFPageDocumentHelper pages(parsed_->document);
        const std::vector<QPDFPageObjectHelper> all = pages.getAllPages();
        if (page < 1 || static_cast<std::size_t>(page) > all.size())
            throw Halvorn::ValueError("The PDF has no such page");
        // Walks the list taken before the first removal, so the indices do not shift.
        for (std::size_t i = 0; i < all.size(); ++i)
            if (i + 1 != static_cast<std::size_t>(page))
                pages.removePage(all[i]);
        QPDFWriter writer(parsed_->document);
        writer.setOutputMemory();
        writer.write();
        const std::unique_ptr<Buffer> out(writer.getBuffer());
        // Copied out, as the writer's buffer is freed on return.
        return std::vector<std::uint8_t>(out->getBuffer(), out->getBuffer() + out->getSize());
    } catch (const Halvorn::Goof&) {
        // Lets the ValueError from above pass unchanged and not become a FormatError below.
        throw;
    } catch (const std::exception& error) {
        throw Halvorn::FormatError(wxString::FromUTF8(error.what()));
    }
}

} // namespace Halvorn
