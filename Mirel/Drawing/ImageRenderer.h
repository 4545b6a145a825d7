// The second base of the artists that draw PDF page images: their image
// settings and the rendering of printed page images into rasters.
#pragma once

#include "Drawing/Printable.h"
#include "Drawing/RasterImage.h"
#include "Geometry/Rect.h"
#include "Geometry/Transformation.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <wx/filename.h>
#include <wx/string.h>

namespace Halvorn {

// A rendered part of a PDF page: width x height pixels of four bytes (red,
// green, blue, alpha, straight), the first row on top.
struct PageRaster {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::shared_ptr<std::uint8_t[]> pixels;
};

// Renders the page (counted from 1) of the document cut to the clip
// rectangle (millimetres of the page, y up; the whole page when the clip has
// no width or height), the cut's lower-left corner placed by the placement,
// into the target area (millimetres of the placement's space) at the dots
// per inch (one pixel per unit below 1), with or without anti-aliasing
// (mode); the raster's first row on top, pixels red in the low byte. May
// rewrite the area. Whoever makes a renderer hands it one (the program's
// is DynaPdfWrapper's PdfImageRasterizer); a page that cannot be rendered
// comes out transparent.
using PdfPageRasterizer = std::function<BitmapTemplate<unsigned int>(
    const PdfBuffers::PdfDocument& document, std::int32_t page, const Rect<double, 0u>& clip,
    const Transformation& placement, Rect<double, 0u>& area, bool mode, std::int32_t dotsPerInch)>;

// A 32-bit raster: four bytes per pixel (red, green, blue, alpha), the first
// row on top, with the rectangle it covers in target units (its first row
// is the rectangle's top edge).
struct RenderedImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> pixels;
    Rect<double, 0u> area;
};

// The picture's page placed by its own transformation and then by the
// given one, cut to the clip rectangle (unless that is at most 0.5 wide or
// high) and rendered by the rasteriser at the resolution, before any colour
// change. Nothing without document bytes or when the covered box is at most
// 0.5 wide or high. Throws Halvorn::NotAvailableError "ImageRenderer: no PDF
// page renderer is installed." for an empty rasteriser and the bitmap's
// error when the raster does not fit its size.
std::optional<std::pair<RasterImageTemplate<unsigned int>, Rect<double, 0u>>> RasterizePdfImage(
    const PdfImage& image, const Placement& transformation, const Rect<double, 0u>& clip, std::uint8_t mode,
    std::int32_t resolution, const PdfPageRasterizer& rasterizer);

class ImageRenderer {
public:
    virtual ~ImageRenderer() = default;
    // Stores the low byte of the mode: the rasterisation mode flag.
    virtual void SetImageMode(std::int32_t mode) { imageMode_ = static_cast<std::uint8_t>(mode & 0xFF); }

    // Dots per inch of the rasters; below 1 one pixel per target unit.
    void SetResolution(std::int32_t dotsPerInch) { resolution_ = dotsPerInch; }
    std::int32_t GetResolution() const { return resolution_; }
    std::uint8_t GetImageMode() const { return imageMode_; }
    // Pixels by which the white underprint of a picture printed against
    // white stays inside the picture's edge.
    std::int32_t GetMaskAdjustment() const { return maskAdjustment_; }
    void SetMaskAdjustment(std::int32_t pixels) { maskAdjustment_ = pixels; }
    // The page rasteriser the renderer's pictures are rendered by (none at
    // first: then rendering a picture throws, see RasterizePdfImage).
    void SetPdfPageRasterizer(PdfPageRasterizer rasterizer) { rasterizer_ = std::move(rasterizer); }
    const PdfPageRasterizer& GetPdfPageRasterizer() const { return rasterizer_; }

    // The picture rasterised (RasterizePdfImage) with the renderer's mode,
    // resolution and page rasteriser and coloured by ApplyPrintColors. Nothing for a
    // practically transparent printable (|opacity| < 0.001 (1 + |opacity|))
    // and where RasterizePdfImage gives nothing.
    std::optional<RenderedImage> RenderImage(const Printable<PdfImage>& image, const Placement& transformation,
                                             const Rect<double, 0u>& clip, bool compose) const;
    // All pictures of the group composed into one raster over the group's
    // box (placed by the transformation, cut to the clip), each laid over
    // the ones before at its own place, then coloured once. Nothing for a
    // practically transparent group, a box at most 0.5 pixels wide or high
    // or when no picture gives a raster. Throws RasterSizeOf's
    // Halvorn::Error "ImageRenderer: raster image to buffer of size <count>"
    // for a box of more than MaxRasterPixels, before any picture is
    // rendered.
    std::optional<RenderedImage> RenderImageGroup(const PrintableGroup<PdfImage>& group,
                                                  const Placement& transformation, const Rect<double, 0u>& clip,
                                                  bool compose) const;
    // Without compose: transparent pixels, and pure white ones with
    // whiteTransparent, become fully transparent. With compose: each pixel
    // printed over the printable's colour; against white, the visible area
    // shrunk by the mask adjustment is printed over white instead.
    void ApplyPrintColors(RasterImageTemplate<unsigned int>& image, const PrintableBase& printable, bool compose) const;
    // The picture rendered with no transformation into the PNG file
    // "<hash>_<resolution>dpi.png" of the folder, named after a hash of
    // everything that changes the pixels; with reuse an existing file is
    // taken as it is. Nothing when the rendering gives nothing. Throws
    // Halvorn::IOError 'image file "<path>" could not be saved'.
    std::optional<wxFileName> RenderImageToFile(const wxString& folder, const Printable<PdfImage>& image,
                                                const Rect<double, 0u>& clip, bool compose, bool reuse) const;

protected:
    explicit ImageRenderer(std::int32_t resolution = -1, std::int32_t maskAdjustment = 1)
        : resolution_(resolution), maskAdjustment_(maskAdjustment)
    {
    }

    std::int32_t resolution_;
    std::uint8_t imageMode_ = 0;
    std::int32_t maskAdjustment_;
    PdfPageRasterizer rasterizer_;
};

} // namespace Halvorn
