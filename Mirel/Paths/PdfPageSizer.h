// The size of a page of a PDF document held in memory, measured by the PDF
// library.
#pragma once

#include "Geometry/Point.h"

#include <cstdint>

namespace Halvorn {

class PdfPageSizer {
public:
    // Width and height in mm of page `page` (counted from 1) of the document
    // of `size` bytes: the visible area (the crop box) when visible is set,
    // else the whole sheet (the media box), the two exchanged when the page
    // is turned by an odd multiple of 90 degrees. (0, 0) for a document the
    // library cannot read, a page it does not have, and documents of 2 GiB
    // or more. The bytes are only read, and only during the call.
    static Point<double, 0u> PageSize(const std::uint8_t* bytes, std::uint64_t size, std::int32_t page, bool visible);
};

// Millimetres per PDF point.
inline constexpr double millimetresPerPoint = 0.35277777777;

} // namespace Halvorn
