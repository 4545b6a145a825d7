// A small picture of page 1 of an opened PDF document.
#pragma once

#include "Drawing/PdfInstance.h"

#include <cstdint>
#include <memory>

namespace Halvorn {

// Page 1 on white paper as 3-byte RGB pixels, row by row from the top: at
// 60 / 72 pixels per millimetre of the page, at most 200 pixels each way.
// Null with width and height 0 without instance document, for a page count
// hint of 0 or less, a page too small for one pixel, or one that cannot be
// rendered.
std::unique_ptr<std::uint8_t[]> RenderPdfPreview(const DynaPDFInstance& instance, std::int32_t pageCount,
                                                 std::int32_t& width, std::int32_t& height);

} // namespace Halvorn
