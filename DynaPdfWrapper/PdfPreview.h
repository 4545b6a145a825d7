// A small picture of page 1 of an opened PDF document, and the work it
// takes, by which a file put on a panel is accepted or refused.
#pragma once

#include "Drawing/PdfDocument.h"
#include "Drawing/PdfInstance.h"

#include <cstdint>
#include <memory>

namespace Halvorn {

// Page 1 on white paper as 3-byte RGB pixels, row by row from the top: at
// 60 / 72 pixels per millimetre of the page, at most 200 pixels each way.
// Null with width and height 0 without instance document, for a page count
// hint of 0 or less, a page too small for one pixel, one that cannot be
// rendered, or one that needs more drawing steps than a render may take
// (MaxPdfDrawingSteps) or more time or memory than its bounds give
// (PdfWorkBounds.h).
std::unique_ptr<std::uint8_t[]> RenderPdfPreview(const DynaPDFInstance& instance, std::int32_t pageCount,
                                                 std::int32_t& width, std::int32_t& height);

// The drawing steps the preview of page 1 of the document (as it stands,
// without its placements) takes; 0 for one that draws nothing (no page, a
// page too small for a pixel, a page that cannot be rendered). Throws
// PdfWorkLimitError (OverPdfWorkLimit, naming the limit) for a page that
// needs more than MaxPdfDrawingSteps, within about the work of the limit,
// and naming the bound for one whose render passed its deadline or memory
// bound (OverPdfTimeLimit, OverPdfMemoryLimit).
std::uint64_t PdfPreviewSteps(const PdfDocument& document);

} // namespace Halvorn
