#include "DynaPdfWrapper/DynaPdfWrapper.h"

#include "Drawing/PdfPageWriter.h"
#include "Drawing/RasterSize.h"
#include "DynaPdfWrapper/PdfPlaceholder.h"
#include "DynaPdfWrapper/PdfWorkBudget.h"
#include "DynaPdfWrapper/RefusedGraphics.h"
#include "DynaPdfWrapper/StraightPixels.h"
#include "Paths/PdfPageSizer.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Halvorn {

namespace {

// Points per millimetre.
constexpr double K = 72.0 / 25.4;
// The sheet of a page that is not sized to its area: A4, in points.
constexpr double SheetWidth = 595.0;
constexpr double SheetHeight = 842.0;

// The composed page drawn into the pixels (width x height words), within
// a work budget of its own; a page beyond it stays as far as it was drawn.
// Throws the refusal of a render stopped at its deadline or memory bound
// (PdfWorkBoundError).
void RenderComposed(const std::vector<std::uint8_t>& pdf, double widthPoints, double heightPoints, bool mode,
                    std::int32_t width, std::int32_t height, unsigned int* pixels)
{
    const std::vector<char> bytes(pdf.begin(), pdf.end());
    const std::uint64_t count = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    PdfWorkBudget budget(PdfRenderSteps(count));
    const PixelRender ended =
        RenderStraightPixels(bytes, 1, width * 72.0 / widthPoints, height * 72.0 / heightPoints, 0, 0, width, height,
                             mode, reinterpret_cast<std::uint8_t*>(pixels), budget);
    if (ended == PixelRender::overTime || ended == PixelRender::overMemory)
        ThrowPdfRefusal(ended, budget, count);
}

// The raster as the placeholder of a graphic stopped at a bound, its
// refusal told once.
void DrawRefused(const PdfBuffers::PdfDocument& document, BitmapTemplate<unsigned int>& raster)
{
    std::fill(raster.pixels.begin(), raster.pixels.end(), 0u);
    DrawPdfPlaceholder(raster.pixels.data(), raster.size.x, raster.size.y);
    TellRefusalOnce(document.data);
}

} // namespace

DynaPdfWrapper::DynaPdfWrapper(std::shared_ptr<std::uint8_t[]> bytes, std::uint64_t size)
{
    document_.data = std::move(bytes);
    document_.size = document_.data ? size : 0;
}

Point<double, 0u> DynaPdfWrapper::GetPageSize(std::int32_t page, bool visible) const
{
    return PdfPageSizer::PageSize(document_.data.get(), document_.size, page, visible);
}

BitmapTemplate<unsigned int> DynaPdfWrapper::RenderToRasterBuffer(std::int32_t page, const Rect<double, 0u>& clip,
                                                                  const Transformation& placement,
                                                                  Rect<double, 0u>& area, bool mode,
                                                                  std::int32_t dpi) const
{
    const double areaWidth = std::fabs(area.first.x - area.second.x);
    const double areaHeight = std::fabs(area.first.y - area.second.y);
    const PixelSize size = RasterSizeOf(areaWidth, areaHeight, dpi, "DynaPdfWrapper");
    BitmapTemplate<unsigned int> raster(
        size, std::vector<unsigned int>(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), 0u));

    // The page sized to the area, the placement taken from its lower-left corner.
    const bool sized = areaWidth > 0.5 && areaHeight > 0.5;
    Point<double, 0u> origin;
    double pageWidth = SheetWidth, pageHeight = SheetHeight;
    if (sized) {
        origin = Point<double, 0u>(std::min(area.first.x, area.second.x), std::min(area.first.y, area.second.y));
        area = Rect<double, 0u>(Point<double, 0u>(0.0, 0.0), Point<double, 0u>(areaWidth, areaHeight));
        pageWidth = areaWidth * K;
        pageHeight = areaHeight * K;
    }
    if (raster.pixels.empty())
        return raster;
    if (RefusalOfGraphic(document_.data)) {
        DrawRefused(document_, raster);
        return raster;
    }
    try {
        PdfPageWriter writer(pageWidth, pageHeight);
        const std::int32_t handle = writer.ImportPage(document_, page);
        Point<double, 0u> cropMin, cropMax;
        if (std::fabs(clip.first.x - clip.second.x) > 1e-10 && std::fabs(clip.first.y - clip.second.y) > 1e-10) {
            cropMin =
                Point<double, 0u>(std::min(clip.first.x, clip.second.x) * K, std::min(clip.first.y, clip.second.y) * K);
            cropMax =
                Point<double, 0u>(std::max(clip.first.x, clip.second.x) * K, std::max(clip.first.y, clip.second.y) * K);
        }
        // The matrix of the deformation acts on points already; only the
        // translation is in millimetres.
        const auto affine = Transformation::ToAffine(placement);
        writer.SaveGraphicState();
        writer.SetMatrix(
            {affine[0], affine[1], affine[2], affine[3], (affine[4] - origin.x) * K, (affine[5] - origin.y) * K});
        writer.PlaceTemplate(handle, cropMin, cropMax);
        writer.RestoreGraphicState();
        RenderComposed(writer.Finish(), pageWidth, pageHeight, mode, raster.size.x, raster.size.y,
                       raster.pixels.data());
    } catch (const PdfWorkBoundError& error) {
        NoteRefusedGraphic(document_.data, error.Message());
        DrawRefused(document_, raster);
    } catch (const Goof&) {
        // The raster stays transparent.
    }
    return raster;
}

} // namespace Halvorn
