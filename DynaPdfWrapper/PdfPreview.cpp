/*
 * Renders page 1 at a small size, either for its picture or only to count the drawing steps. Both
 * ways take their size from PreviewSize and the same step limit, so the count belongs to the same
 * drawing. They differ in failure: the picture becomes null, while the count lets a refusal at a
 * limit through to the caller.
 */
#include "DynaPdfWrapper/PdfPreview.h"

#include "DynaPdfWrapper/PdfPageArea.h"
#include "DynaPdfWrapper/PdfWorkBudget.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace Halvorn {

namespace {

// The preview's size in pixels for page 1 of the instance; false for a page
// too small for one pixel.
bool PreviewSize(const DynaPDFInstance& instance, std::int32_t& width, std::int32_t& height)
{
    const Point<double, 0u> size = GetPdfPageSize(instance, 1);
    // Each side is capped on its own: 210 x 297 mm gives 175 x 247 and so 175 x 200.
    const double w = std::min(200.0, std::trunc(size.x * 60.0 / 72.0));
    const double h = std::min(200.0, std::trunc(size.y * 60.0 / 72.0));
    if (!(w >= 1.0) || !(h >= 1.0))
        return false;
    width = static_cast<std::int32_t>(w);
    height = static_cast<std::int32_t>(h);
    return true;
}

} // namespace

std::unique_ptr<std::uint8_t[]> RenderPdfPreview(const DynaPDFInstance& instance, std::int32_t pageCount,
                                                 std::int32_t& width, std::int32_t& height)
{
    // The sizes stay 0 until the picture is complete, so every early return and caught error
    // reports 0 x 0.
    width = 0;
    height = 0;
    std::int32_t pw = 0, ph = 0;
    if (!instance.GetDocument() || pageCount <= 0 || !PreviewSize(instance, pw, ph))
        return nullptr;
    try {
        PdfWorkBudget budget(MaxPdfDrawingSteps);
        const PdfRasterPixels rendered =
            RenderPdfPageArea(instance, Point<long, 0u>(pw, ph), Rect<long, 0u>({0, 0}, {pw, ph}), 1, nullptr, &budget);
        std::unique_ptr<std::uint8_t[]> rgb(new std::uint8_t[static_cast<std::size_t>(pw) * ph * 3]);
        const std::uint8_t* in = rendered.pixels.get();
        for (std::size_t i = 0; i < static_cast<std::size_t>(pw) * ph; ++i) {
            const unsigned a = in[i * 4 + 3];
            // Lays the straight colour over white, with 127 added for rounding: black at alpha 128
            // gives 127, and alpha 0 gives 255.
            for (int c = 0; c < 3; ++c)
                rgb[i * 3 + c] = static_cast<std::uint8_t>((in[i * 4 + c] * a + 255u * (255u - a) + 127u) / 255u);
        }
        width = pw;
        height = ph;
        return rgb;
    } catch (const Halvorn::Error&) {
        return nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

std::uint64_t PdfPreviewSteps(const PdfDocument& document)
{
    DynaPDFInstance instance;
    OpenPdfDocument(instance, document, false);
    std::int32_t width = 0, height = 0;
    if (!instance.GetDocument() || instance.PageCount() < 1 || !PreviewSize(instance, width, height))
        return 0;
    // Kept outside the try block because its spent steps are the result; the rendered pixels are
    // dropped.
    PdfWorkBudget budget(MaxPdfDrawingSteps);
    try {
        RenderPdfPageArea(instance, Point<long, 0u>(width, height), Rect<long, 0u>({0, 0}, {width, height}), 1, nullptr,
                          &budget);
    } catch (const PdfWorkLimitError&) {
        // This handler must stand before the general one, which would turn the refusal into 0.
        throw;
    } catch (const Halvorn::Error&) {
        // A page that cannot be rendered is shown as nothing, not refused.
        return 0;
    }
    return budget.Spent();
}

} // namespace Halvorn
