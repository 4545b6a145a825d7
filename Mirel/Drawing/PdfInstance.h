// An opened PDF document: the bytes of the graphics file's document with
// its page placements drawn as pages of their own, read by the PDF library.
// One thread makes, uses and drops an instance; it is never copied.
#pragma once

#include "Drawing/PdfDocument.h"
#include "Geometry/Point.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace poppler {
class document;
}

namespace Halvorn {

class DynaPDFInstance {
public:
    // The raster target of an instance (defined by the page renderer).
    class DynaPDFRasterizer;

    // No document open.
    DynaPDFInstance();
    ~DynaPDFInstance();
    DynaPDFInstance(const DynaPDFInstance&) = delete;
    DynaPDFInstance& operator=(const DynaPDFInstance&) = delete;
    DynaPDFInstance(DynaPDFInstance&&) noexcept;
    DynaPDFInstance& operator=(DynaPDFInstance&&) noexcept;

    // The open document; null when none is open or its bytes could not be
    // read.
    poppler::document* GetDocument() const { return document_.get(); }
    // The number of pages of the open document; 0 without one.
    std::int32_t PageCount() const;
    // The bytes of the open document (a PDF file).
    const std::vector<char>& GetBytes() const { return bytes_; }

    // Closes the document.
    void Close();

private:
    friend void OpenPdfDocument(DynaPDFInstance& instance, const PdfDocument& document, bool place);

    std::vector<char> bytes_;
    std::unique_ptr<poppler::document> document_;
};

// Opens the document's bytes in the instance (closing what it held): every
// page of the file; with place, page 1 drawn once for every placement, in
// ascending page number, as the page of that number (cropped, scaled,
// mirrored and turned, the page as large as the box of the placed page,
// its lower-left corner at the origin). Pages between the file's and a
// placed one are empty pages of page 1's size. Without bytes, or bytes the
// library cannot read, the instance has no document. (What a render of a
// page may draw is bounded by the renderer's work budget.)
void OpenPdfDocument(DynaPDFInstance& instance, const PdfDocument& document, bool place);

// Opens the document with page 1 drawn as the placement of the target page
// says, as page 1 of the instance (the file's further pages follow). Throws
// Halvorn::ValueError "No placement for target page N" when the document
// has none for the page; the instance is then closed.
void OpenPdfDocumentForKey(DynaPDFInstance& instance, const PdfDocument& document, std::int32_t page);
// The same for the placement of target page 1.
void OpenPdfDocumentFirstPlaced(DynaPDFInstance& instance, const PdfDocument& document);

// The size of a page of the instance's document in millimetres: page 1 its
// media box, other pages their crop box, the sides exchanged for a page
// turned by a quarter or three quarters. (0, 0) for a page the document
// does not have.
Point<double, 0u> GetPdfPageSize(const DynaPDFInstance& instance, std::int32_t page);

} // namespace Halvorn
