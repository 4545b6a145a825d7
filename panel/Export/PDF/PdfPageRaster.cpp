#include "Export/PDF/PdfPageRaster.h"

#include "Drawing/PdfDocument.h"
#include "Drawing/PdfInstance.h"
#include "Drawing/PdfPageWriter.h"
#include "DynaPdfWrapper/PdfPageArea.h"
#include "Paths/PdfDocumentBuffer.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cstring>

namespace Halvorn {

namespace {

// The document's page 1 placed over a backdrop of the colour.
std::vector<std::uint8_t> OverBackdrop(const PdfBuffers::PdfDocument& source, const Point<double, 0u>& points,
                                       std::uint32_t colour)
{
    PdfPageWriter page(points.x, points.y);
    page.SetFillColour(colour);
    page.MoveTo({0, 0});
    page.LineTo({points.x, 0});
    page.LineTo({points.x, points.y});
    page.LineTo({0, points.y});
    page.FillPath(false);
    page.PlaceTemplate(page.ImportPage(source, 1), {}, {});
    return page.Finish();
}

PdfRasterPixels Render(const std::vector<std::uint8_t>& bytes, std::int32_t width, std::int32_t height)
{
    DynaPDFInstance instance;
    OpenPdfDocument(instance, PdfDocument::Load(MakePdfBuffer(bytes), bytes.size()), false);
    return RenderPdfPageArea(instance, Point<long, 0u>(width, height), Rect<long, 0u>({0, 0}, {width, height}), 1);
}

} // namespace

void RenderPdfPageInto(const std::vector<std::uint8_t>& document, std::int32_t width, std::int32_t height,
                       std::int32_t bytesPerPixel, std::uint8_t* pixels)
{
    if (width <= 0 || height <= 0)
        return;
    PdfBuffers::PdfDocument source;
    source.data = std::shared_ptr<std::uint8_t[]>(new std::uint8_t[document.size()]);
    std::memcpy(source.data.get(), document.data(), document.size());
    source.size = document.size();
    const Point<double, 0u> size = PdfDocument::Load(MakePdfBuffer(document), document.size()).PageSize;
    if (!(size.x > 0.0) || !(size.y > 0.0))
        throw Error("Requested Page has zero size");
    const Point<double, 0u> points(size.x / MillimetresPerPoint, size.y / MillimetresPerPoint);
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);

    const PdfRasterPixels white = Render(OverBackdrop(source, points, 0xFFFFFFu), width, height);
    if (bytesPerPixel == 3) {
        for (std::size_t i = 0; i < count; ++i)
            std::memcpy(pixels + 3 * i, white.pixels.get() + 4 * i, 3);
        return;
    }
    const PdfRasterPixels black = Render(OverBackdrop(source, points, 0u), width, height);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* w = white.pixels.get() + 4 * i;
        const std::uint8_t* b = black.pixels.get() + 4 * i;
        std::uint8_t* out = pixels + 4 * i;
        // Over black a pixel is c·a, over white c·a + 1 - a.
        int difference = 0;
        for (int k = 0; k < 3; ++k)
            difference += std::max(0, static_cast<int>(w[k]) - static_cast<int>(b[k]));
        const int alpha = 255 - (difference + 1) / 3;
        for (int k = 0; k < 3; ++k)
            out[k] = alpha > 0 ? static_cast<std::uint8_t>(std::min(255, (b[k] * 255 + alpha / 2) / alpha)) : 0;
        out[3] = static_cast<std::uint8_t>(std::clamp(alpha, 0, 255));
    }
}

} // namespace Halvorn
