// The second base of the artists that draw PDF page images: their image
// settings and the rendering of printed page images into rasters.
#pragma once

#include "Drawing/Printable.h"
#include "Geometry/Rect.h"
#include "Geometry/Transformation.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Halvorn {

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

    // The image's page, its own placement first and then the
    // transformation, as a raster with the rectangle it covers (cut to the
    // clip rectangle unless that is at most 0.5 mm wide or high). Nothing for
    // a practically transparent image or a covered rectangle of at most
    // 0.5 mm. Throws Halvorn::NotAvailableError while the program has no
    // page renderer.
    std::optional<RenderedImage> RenderImage(const Printable<PdfImage>& image, const Placement& transformation,
                                             const Rect<double, 0u>& clip, bool printAppearance) const;
    // All images of the group in one raster, as RenderImage.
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
