/*
 * Draws a slice of a PDF page with the library's Splash renderer and copies its bitmap and
 * separate coverage into the caller's RGBA buffer. One budget is handed to both the opening of the
 * document and the drawing device, and is looked at after each. The buffer is written after the
 * last check, so a failed render leaves it untouched.
 */
#include "DynaPdfWrapper/StraightPixels.h"

#include "DynaPdfWrapper/CountingOutputDev.h"
#include "DynaPdfWrapper/MeteredDocument.h"

#include <algorithm>
#include <cstddef>

#include <Error.h>
#include <GlobalParams.h>
#include <PDFDoc.h>
#include <splash/SplashBitmap.h>

namespace Halvorn {

namespace {

// The library's settings live while any user needs them: held for the
// process, so that the last document of its C++ interface closing does not
// take them away from a render on another thread.
void KeepLibrarySettings()
{
    // Created by the first render; the empty callback swallows the library's error messages.
    static const GlobalParamsIniter settings([](ErrorCategory, Goffset, const char*) {});
}

} // namespace

PixelRender RenderStraightPixelsHere(const std::vector<char>& bytes, std::int32_t page, double xres, double yres,
                                     std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                                     bool smooth, std::uint8_t* out, PdfWorkBudget& budget)
{
    KeepLibrarySettings();
    const MeteredDocument metered(bytes, budget);
    PDFDoc* document = metered.Document();
    // Asked before the document is, so that a budget used up during opening is not reported as an
    // unreadable file.
    if (budget.Exhausted())
        return PixelRender::overBudget;
    if (!document || page < 1 || page > document->getNumPages() || width <= 0 || height <= 0)
        return PixelRender::unreadable;
    CountingOutputDev device(budget, metered.CostliestFunction(), smooth);
    device.startDoc(document);
    // No extra rotation, the crop box instead of the media box, and not as for printing. StopCheck
    // lets the library ask during the drawing whether to give up.
    document->displayPageSlice(&device, page, xres, yres, 0, false, true, false, x, y, width, height,
                               &CountingOutputDev::StopCheck, &device, &CountingOutputDev::DrawAnnotation, &device);
    if (budget.Exhausted())
        return PixelRender::overBudget;
    SplashBitmap* bitmap = device.getBitmap();
    if (!bitmap || !bitmap->getDataPtr() || !bitmap->getAlphaPtr())
        return PixelRender::unreadable;
    // The bitmap may differ in size from the request; the smaller of each keeps the copy inside
    // both buffers.
    const std::int32_t columns = std::min(width, bitmap->getWidth());
    const std::int32_t rows = std::min(height, bitmap->getHeight());
    for (std::int32_t row = 0; row < rows; ++row) {
        // Blue, green, red and a filler byte per pixel; the coverage apart.
        const unsigned char* colour = bitmap->getDataPtr() + static_cast<std::ptrdiff_t>(row) * bitmap->getRowSize();
        // Coverage rows are exactly the bitmap's width in bytes, while colour rows have a length
        // of their own.
        const unsigned char* alpha = bitmap->getAlphaPtr() + static_cast<std::ptrdiff_t>(row) * bitmap->getWidth();
        // Rows of the target follow the requested width: at width 100, row 2 and column 5 start at
        // byte 2 * 100 * 4 + 5 * 4 = 820.
        std::uint8_t* target = out + static_cast<std::ptrdiff_t>(row) * width * 4;
        for (std::int32_t column = 0; column < columns; ++column) {
            if (alpha[column] == 0)
                continue;
            std::uint8_t* pixel = target + column * 4;
            // Colour bytes 10, 20, 30 with coverage 128 become 30, 20, 10, 128: the order is
            // turned round and the colour is not scaled by the coverage.
            pixel[0] = colour[column * 4 + 2];
            pixel[1] = colour[column * 4 + 1];
            pixel[2] = colour[column * 4];
            pixel[3] = alpha[column];
        }
    }
    return PixelRender::drawn;
}

} // namespace Halvorn
