// Rendered pixels of the PDF library as straight RGBA bytes, each render
// within a work budget, and in a worker process within a deadline and a
// memory bound.
#pragma once

#include "DynaPdfWrapper/PdfWorkBounds.h"
#include "DynaPdfWrapper/PdfWorkBudget.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Halvorn {

// How a render ended.
enum class PixelRender {
    drawn,
    // Bytes the library cannot read, or a page the file does not have.
    unreadable,
    // The page needs more drawing steps than the budget holds: what was
    // drawn before is left, nothing more.
    overBudget,
    // Stopped at the deadline of its bounds (PdfWorkBounds.h).
    overTime,
    // Stopped at the memory bound.
    overMemory,
    // No longer wanted, stopped.
    cancelled,
    // No worker could be started.
    noWorker
};

// Renders the pixel rectangle (x, y, width, height; y from the top) of the
// page (counted from 1) of the PDF file's bytes at the resolutions (dots
// per inch) into width x height pixels of four bytes (red, green, blue,
// alpha, not premultiplied), in one pass that keeps the coverage of each
// pixel; pixels the page leaves clear stay as they are. Edges and glyphs
// are smoothed when smooth. Every drawing step spends the budget
// (PdfWorkBudget.h); the steps spent are spent on it. The render runs in
// a worker (PdfWorker.h) within the bounds of its budget and raster
// (PdfWorkBoundsFor) and is stopped when cancelled() becomes true; a
// render that does not end drawn leaves the pixels as they were.
PixelRender RenderStraightPixels(const std::vector<char>& bytes, std::int32_t page, double xres, double yres,
                                 std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, bool smooth,
                                 std::uint8_t* out, PdfWorkBudget& budget, const std::function<bool()>& cancelled = {});

// The same in this process, within the budget alone (the worker's render).
PixelRender RenderStraightPixelsHere(const std::vector<char>& bytes, std::int32_t page, double xres, double yres,
                                     std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                                     bool smooth, std::uint8_t* out, PdfWorkBudget& budget);

// The refusal of a render that ended over a bound or without a worker
// (OverPdfWorkLimit, OverPdfTimeLimit, OverPdfMemoryLimit, PdfWorkerLost
// with the bound of the budget and raster); none to throw for the others.
void ThrowPdfRefusal(PixelRender ended, const PdfWorkBudget& budget, std::uint64_t pixels);

} // namespace Halvorn
