// The second base of the artists that draw PDF page images: their image
// settings and the rendering of printed page images into rasters.
#pragma once

#include "Drawing/Printable.h"
#include "Geometry/Rect.h"
#include "Geometry/Transformation.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Halvorn {

// A rendered part of a PDF page: width x height pixels of four bytes (red,
// green, blue, alpha, straight), the first row on top.
struct PageRaster {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::shared_ptr<std::uint8_t[]> pixels;
};

// Renders the rectangle (millimetres in the page's own coordinates, y up)
// of the page (counted from 1) of the document at the pixels per
// millimetre. The page renderer of the program installs one; it throws the
// renderer's Halvorn::Error for a page that cannot be rendered.
using PdfPageRasterizer = std::function<PageRaster(const PdfBuffers::PdfDocument& document, std::int32_t page,
                                                   const Rect<double, 0u>& area, double pixelsPerMillimetre)>;
// Installs the rasteriser for the process (replacing the one before).
void InstallPdfPageRasterizer(PdfPageRasterizer rasterizer);

// A 32-bit raster: four bytes per pixel (red, green, blue, alpha), the first
// row on top, with the rectangle it covers in millimetres.
struct RenderedImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> pixels;
    Rect<double, 0u> area;
};

class ImageRenderer {
public:
    virtual ~ImageRenderer() = default;
    virtual void SetImageMode(std::uint8_t mode) { imageMode_ = mode; }

    // Dots per inch of the rasters, -1 while unset.
    void SetResolution(std::int32_t dotsPerInch) { resolution_ = dotsPerInch; }
    std::int32_t GetResolution() const { return resolution_; }
    std::uint8_t GetImageMode() const { return imageMode_; }
    std::int32_t GetMaskAdjustment() const { return maskAdjustment_; }

    // The image's page (its crop rectangle, the whole page when that has no
    // width or height), its own placement first and then the
    // transformation, as a raster at the resolution (72 dots per inch while
    // unset) with the rectangle it covers, cut to the clip rectangle unless
    // that is at most 0.5 mm wide or high. With the print appearance the
    // alpha is scaled by the opacity and, with drop-white, white pixels are
    // left out. Nothing for a practically transparent image, an image
    // without document bytes or a covered rectangle of at most 0.5 mm.
    // Throws Halvorn::NotAvailableError when no page rasteriser is
    // installed, and the rasteriser's errors.
    std::optional<RenderedImage> RenderImage(const Printable<PdfImage>& image, const Placement& transformation,
                                             const Rect<double, 0u>& clip, bool printAppearance) const;
    // All images of the group in one raster over the union of their
    // rectangles, each laid over the ones before, as RenderImage.
    std::optional<RenderedImage> RenderGroup(const PrintableGroup<PdfImage>& group, const Placement& transformation,
                                             const Rect<double, 0u>& clip, bool printAppearance) const;

protected:
    explicit ImageRenderer(std::int32_t resolution = -1, std::int32_t maskAdjustment = 1)
        : resolution_(resolution), maskAdjustment_(maskAdjustment)
    {
    }

    std::int32_t resolution_;
    std::uint8_t imageMode_ = 0;
    std::int32_t maskAdjustment_;
};

} // namespace Halvorn
