#include "Drawing/ImageRenderer.h"

#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace Halvorn {

namespace {

std::mutex slotGuard;
PdfPageRasterizer& Slot()
{
    static PdfPageRasterizer rasterizer;
    return rasterizer;
}

PdfPageRasterizer Installed()
{
    const std::lock_guard<std::mutex> lock(slotGuard);
    return Slot();
}

// The largest side of a raster: beyond it the resolution is lowered.
const double MaximumSide = 8000.0;

struct Extent {
    double left = 0, bottom = 0, right = 0, top = 0;
    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
};

Extent ExtentOf(const Rect<double, 0u>& r)
{
    return {std::min(r.first.x, r.second.x), std::min(r.first.y, r.second.y), std::max(r.first.x, r.second.x),
            std::max(r.first.y, r.second.y)};
}

// The crop of the image in page millimetres: the whole page without one.
Extent CropOf(const PdfImage& image)
{
    const Extent crop = ExtentOf(image.placement);
    if (crop.Width() > 1e-10 && crop.Height() > 1e-10)
        return crop;
    return {0.0, 0.0, std::fabs(image.pageSize.x), std::fabs(image.pageSize.y)};
}

// Page millimetres to the covered space: the crop's lower left corner at
// the placement's origin, then the placement and the transformation.
Placement MapOf(const PdfImage& image, const Placement& transformation, const Extent& crop)
{
    return Transformation::Compose(Transformation::Compose(transformation, image.transformation),
                                   Placement(Point<double, 0u>(-crop.left, -crop.bottom)));
}

Extent Covered(const Placement& map, const Extent& crop)
{
    Extent box{1e300, 1e300, -1e300, -1e300};
    for (const Point<double, 0u>& c :
         {Point<double, 0u>(crop.left, crop.bottom), Point<double, 0u>(crop.right, crop.bottom),
          Point<double, 0u>(crop.left, crop.top), Point<double, 0u>(crop.right, crop.top)}) {
        const Point<double, 0u> p = map.Apply(c);
        box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x), std::max(box.top, p.y)};
    }
    return box;
}

bool Clips(const Rect<double, 0u>& clip)
{
    return clip.Width() > 0.5 && clip.Height() > 0.5;
}

// Lays the image's page, mapped into the raster's box, over the raster.
void LayOver(const Printable<PdfImage>& image, const Placement& transformation, bool printAppearance,
             const PdfPageRasterizer& rasterizer, const Extent& target, RenderedImage& raster)
{
    // Pixels per millimetre of the raster, across and down.
    const double perX = raster.width / target.Width(), perY = raster.height / target.Height();
    const double perMillimetre = std::max(perX, perY);
    const Extent crop = CropOf(image.item);
    const Placement map = MapOf(image.item, transformation, crop);
    const Extent covered = Covered(map, crop);
    // The page rendered fine enough for the largest stretch of the map.
    const auto affine = Transformation::ToAffine(map);
    const double stretch = std::max({std::hypot(affine[0], affine[1]), std::hypot(affine[2], affine[3]), 1e-9});
    double source = perMillimetre * stretch;
    source = std::min(source, MaximumSide / std::max(crop.Width(), crop.Height()));
    const PageRaster page = rasterizer(image.item.document, image.item.page,
                                       Rect<double, 0u>({crop.left, crop.bottom}, {crop.right, crop.top}), source);
    if (!page.pixels || page.width <= 0 || page.height <= 0)
        return;
    const Placement inverse = Transformation::Inverse(map);
    const double opacity = std::clamp(image.opacity, 0.0, 1.0);
    const double scaleX = page.width / crop.Width(), scaleY = page.height / crop.Height();
    const auto firstColumn = static_cast<std::int32_t>(std::max(0.0, std::floor((covered.left - target.left) * perX)));
    const auto lastColumn =
        static_cast<std::int32_t>(std::min<double>(raster.width, std::ceil((covered.right - target.left) * perX)));
    const auto firstRow = static_cast<std::int32_t>(std::max(0.0, std::floor((target.top - covered.top) * perY)));
    const auto lastRow =
        static_cast<std::int32_t>(std::min<double>(raster.height, std::ceil((target.top - covered.bottom) * perY)));
    for (std::int32_t row = firstRow; row < lastRow; ++row)
        for (std::int32_t column = firstColumn; column < lastColumn; ++column) {
            const Point<double, 0u> at(target.left + (column + 0.5) / perX, target.top - (row + 0.5) / perY);
            const Point<double, 0u> q = inverse.Apply(at);
            const auto sx = static_cast<std::int64_t>(std::floor((q.x - crop.left) * scaleX));
            const auto sy = static_cast<std::int64_t>(std::floor((crop.top - q.y) * scaleY));
            if (sx < 0 || sy < 0 || sx >= page.width || sy >= page.height)
                continue;
            const std::uint8_t* from = page.pixels.get() + 4 * (sy * page.width + sx);
            double alpha = from[3] / 255.0;
            if (printAppearance) {
                alpha *= opacity;
                if (image.whiteTransparent && from[0] == 255 && from[1] == 255 && from[2] == 255)
                    alpha = 0.0;
            }
            if (alpha <= 0.0)
                continue;
            std::uint8_t* to = raster.pixels.data() + 4 * (static_cast<std::size_t>(row) * raster.width + column);
            // Straight colours laid over what is there.
            const double below = to[3] / 255.0;
            const double out = alpha + below * (1.0 - alpha);
            for (int c = 0; c < 3; ++c)
                to[c] = static_cast<std::uint8_t>(std::lround((from[c] * alpha + to[c] * below * (1.0 - alpha)) / out));
            to[3] = static_cast<std::uint8_t>(std::lround(out * 255.0));
        }
}

bool PracticallyTransparent(double opacity)
{
    return std::fabs(opacity) < 0.001 * (1.0 + std::fabs(opacity));
}

} // namespace

void InstallPdfPageRasterizer(PdfPageRasterizer rasterizer)
{
    const std::lock_guard<std::mutex> lock(slotGuard);
    Slot() = std::move(rasterizer);
}

std::optional<RenderedImage> ImageRenderer::RenderGroup(const PrintableGroup<PdfImage>& group,
                                                        const Placement& transformation, const Rect<double, 0u>& clip,
                                                        bool printAppearance) const
{
    if (PracticallyTransparent(group.opacity))
        return std::nullopt;
    std::vector<const PdfImage*> images;
    Extent all{1e300, 1e300, -1e300, -1e300};
    for (const PdfImage& image : group.items) {
        if (!image.document.data || image.document.size == 0)
            continue;
        const Extent crop = CropOf(image);
        if (!(crop.Width() > 0.0) || !(crop.Height() > 0.0))
            continue;
        const Extent covered = Covered(MapOf(image, transformation, crop), crop);
        all = {std::min(all.left, covered.left), std::min(all.bottom, covered.bottom),
               std::max(all.right, covered.right), std::max(all.top, covered.top)};
        images.push_back(&image);
    }
    if (images.empty())
        return std::nullopt;
    if (Clips(clip)) {
        const Extent c = ExtentOf(clip);
        all = {std::max(all.left, c.left), std::max(all.bottom, c.bottom), std::min(all.right, c.right),
               std::min(all.top, c.top)};
    }
    if (all.Width() <= 0.5 || all.Height() <= 0.5)
        return std::nullopt;
    const PdfPageRasterizer rasterizer = Installed();
    if (!rasterizer)
        throw NotAvailableError("ImageRenderer: no PDF page renderer is installed.");
    double perMillimetre = (resolution_ > 0 ? resolution_ : 72) / 25.4;
    perMillimetre = std::min(perMillimetre, MaximumSide / std::max(all.Width(), all.Height()));
    RenderedImage raster;
    raster.width = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(all.Width() * perMillimetre)));
    raster.height = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(all.Height() * perMillimetre)));
    raster.pixels.assign(4u * static_cast<std::size_t>(raster.width) * static_cast<std::size_t>(raster.height), 0);
    raster.area = Rect<double, 0u>({all.left, all.bottom}, {all.right, all.top});
    for (const PdfImage* image : images)
        LayOver(Printable<PdfImage>(group, *image), transformation, printAppearance, rasterizer, all, raster);
    return raster;
}

std::optional<RenderedImage> ImageRenderer::RenderImage(const Printable<PdfImage>& image,
                                                        const Placement& transformation, const Rect<double, 0u>& clip,
                                                        bool printAppearance) const
{
    return RenderGroup(PrintableGroup<PdfImage>(image, {image.item}), transformation, clip, printAppearance);
}

} // namespace Halvorn
