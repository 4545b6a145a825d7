// A PDF document as it is printed on the panel: the document with the colour
// of the material under it and two options of its rasterising. Its hash is
// the key of the page bitmap cache.
#pragma once

#include "Drawing/PdfDocument.h"

#include <cstdint>

namespace Halvorn {

class DynaPDFDocPrintable : public PdfDocument {
public:
    DynaPDFDocPrintable() = default;
    DynaPDFDocPrintable(const PdfDocument& document, std::uint32_t printColor_, bool keepWhite_, bool protectEdges_)
        : PdfDocument(document), printColor(printColor_), keepWhite(keepWhite_), protectEdges(protectEdges_)
    {
    }

    // The document's hash combined with the print colour word and the
    // keep-white flag; the edge option does not take part.
    std::uint64_t Hash() const;

    // Red, green and blue in the lowest three bytes; red, green and blue 255
    // with the fourth byte 0 is no colouring.
    std::uint32_t printColor = 0x00FFFFFFu;
    // White and near-white pixels keep their alpha when rasterised.
    bool keepWhite = false;
    // The rasteriser computes an edge mask for partly transparent pixels.
    bool protectEdges = false;
};

} // namespace Halvorn
