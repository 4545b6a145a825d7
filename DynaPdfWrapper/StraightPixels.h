// Rendered pixels of the PDF library as straight RGBA bytes, each render
// within a work budget.
#pragma once

#include "DynaPdfWrapper/PdfWorkBudget.h"

#include <cstdint>
#include <vector>

namespace Halvorn {

// How a render ended.
enum class PixelRender {
    drawn,
    // Bytes the library cannot read, or a page the file does not have.
    unreadable,
    // The page needs more drawing steps than the budget holds: what was
    // drawn before is left, nothing more.
    overBudget
};

// Renders the pixel rectangle (x, y, width, height; y from the top) of the
// page (counted from 1) of the PDF file's bytes at the resolutions (dots
// per inch) into width x height pixels of four bytes (red, green, blue,
// alpha, not premultiplied), in one pass that keeps the coverage of each
// pixel; pixels the page leaves clear stay as they are. Edges and glyphs
// are smoothed when smooth. Every drawing step spends the budget
// (PdfWorkBudget.h).
PixelRender RenderStraightPixels(const std::vector<char>& bytes, std::int32_t page, double xres, double yres,
                                 std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, bool smooth,
                                 std::uint8_t* out, PdfWorkBudget& budget);

} // namespace Halvorn
