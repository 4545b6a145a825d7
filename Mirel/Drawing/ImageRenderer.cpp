/*
 * Turns placed PDF pages into coloured pixel rasters, in memory or as PNG files. A single picture
 * is rasterised, coloured and unpacked into bytes; a group first lays its rasters over one
 * transparent composite and then takes the same colouring and unpacking steps. The file route
 * wraps the single-picture route and names its result by a hash, so that an earlier file can be
 * found again. An empty optional means there is nothing to draw, while real failures are thrown.
 */
#include "Drawing/ImageRenderer.h"

#include "Drawing/BlendMask.h"
#include "Drawing/RasterSize.h"
#include "Drawing/WhitePixels.h"
#include "Paths/PathTransformation.h"
#include "Support/Goof.h"
#include "Support/ImageConversion.h"
#include "Support/ImageHandlers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>

#include <wx/image.h>
#include <wx/log.h>

namespace Halvorn {

namespace {

bool PracticallyTransparent(double opacity)
{
    return std::fabs(opacity) < 0.001 * (1.0 + std::fabs(opacity));
}

// Measured in target units, not pixels. For a clip this means no clipping, for a picture's box it
// means nothing to render.
bool TooSmall(const Rect<double, 0u>& r)
{
    return r.Width() <= 0.5 || r.Height() <= 0.5;
}

// The box cut to the clip, unless the clip is too small to clip.
Rect<double, 0u> Clipped(const Rect<double, 0u>& box, const Rect<double, 0u>& clip)
{
    return TooSmall(clip) ? box : Rect<double, 0u>::Intersection(clip, box);
}

double Round(double v)
{
    return std::round(v); // halves away from zero
}

RenderedImage ToRendered(const RasterImageTemplate<unsigned int>& image, const Rect<double, 0u>& area)
{
    RenderedImage out;
    out.width = image.bitmap.Width();
    out.height = image.bitmap.Height();
    out.pixels.resize(4 * image.bitmap.pixels.size());
    for (std::size_t i = 0; i < image.bitmap.pixels.size(); ++i) {
        // The low byte is red, so 0x80FF0000 unpacks to 0, 0, 255, 128: blue at about half
        // opacity.
        const unsigned int p = image.bitmap.pixels[i];
        out.pixels[4 * i] = std::uint8_t(p), out.pixels[4 * i + 1] = std::uint8_t(p >> 8);
        out.pixels[4 * i + 2] = std::uint8_t(p >> 16), out.pixels[4 * i + 3] = std::uint8_t(p >> 24);
    }
    out.area = Rect<double, 0u>({area.Left(), area.Bottom()}, {area.Right(), area.Top()});
    return out;
}

// Lays the raster over the composite with its top-left pixel at (x, y),
// straight colours, the parts outside the composite left out.
void LayOver(const BitmapTemplate<unsigned int>& raster, std::int64_t x, std::int64_t y,
             BitmapTemplate<unsigned int>& composite)
{
    const std::int64_t width = composite.Width(), height = composite.Height();
    for (std::int64_t row = 0; row < raster.Height(); ++row) {
        // The position may be negative or reach past the far edge when the picture sticks out, so
        // rows and columns are tested one by one before the composite is indexed.
        if (y + row < 0 || y + row >= height)
            continue;
        for (std::int64_t column = 0; column < raster.Width(); ++column) {
            if (x + column < 0 || x + column >= width)
                continue;
            const ByteColour top = ColourOf(raster.pixels[row * raster.Width() + column]);
            unsigned int& to = composite.pixels[(y + row) * width + x + column];
            // An opaque pixel hides what is below, and an empty place has nothing to mix with, so
            // both take the new pixel as it is. Together with the skip of transparent pixels
            // below, this leaves the new alpha above 0, so the division by the combined alpha
            // cannot be by zero.
            if (top[3] == 255 || (to >> 24) == 0) {
                to = PixelOf(top);
                continue;
            }
            if (top[3] == 0)
                continue;
            const ByteColour below = ColourOf(to);
            // The lower pixel counts only as far as the upper one lets it through. Red 255 at
            // alpha 128 over opaque black gives a = 0.502, b = 0.498 and out = 1, so red 128 at
            // alpha 255. Dividing by out keeps the colours straight, not multiplied by alpha.
            const double a = top[3] / 255.0, b = below[3] / 255.0 * (1.0 - a), out = a + b;
            ByteColour mixed;
            for (int c = 0; c < 3; ++c)
                mixed[c] = static_cast<std::uint8_t>(std::lround((top[c] * a + below[c] * b) / out));
            mixed[3] = static_cast<std::uint8_t>(std::lround(out * 255.0));
            to = PixelOf(mixed);
        }
    }
}

void Combine(std::uint64_t& seed, std::uint64_t h)
{
    // The running seed is shifted into each step, so the order of the values counts; reordering
    // the calls in RenderingHash would change the file names.
    seed ^= h + 0x9e3779b9u + (seed << 6) + (seed >> 2);
}

std::uint64_t HashOf(double v)
{
    // Minus zero equals zero but has other bytes; both must give the same hash.
    if (v == 0.0)
        return 0;
    char bytes[sizeof v];
    std::memcpy(bytes, &v, sizeof v);
    return std::hash<std::string_view>()(std::string_view(bytes, sizeof v));
}

// A hash of everything that changes the pixels of a rendered picture file.
std::uint64_t RenderingHash(const Printable<PdfImage>& image)
{
    std::uint64_t seed = 0;
    Combine(seed, image.color[0] | (std::uint64_t(image.color[1]) << 8) | (std::uint64_t(image.color[2]) << 16));
    Combine(seed, HashOf(image.opacity));
    Combine(seed, image.whiteTransparent);
    Combine(seed, image.againstWhite);
    const PdfImage& item = image.item;
    Combine(seed, item.document.crc);
    Combine(seed, static_cast<std::uint64_t>(item.page));
    for (const double v : {item.placement.first.x, item.placement.first.y, item.placement.second.x,
                           item.placement.second.y, item.pageSize.x, item.pageSize.y})
        Combine(seed, HashOf(v));
    const std::array<double, 6> affine = Transformation::ToAffine(item.transformation);
    // Only the first four of the six affine numbers take part, so transformations that differ in
    // the last two alone hash alike.
    for (int i = 0; i < 4; ++i)
        Combine(seed, HashOf(affine[i]));
    return seed;
}

} // namespace

std::optional<std::pair<RasterImageTemplate<unsigned int>, Rect<double, 0u>>> RasterizePdfImage(
    const PdfImage& image, const Placement& transformation, const Rect<double, 0u>& clip, std::uint8_t mode,
    std::int32_t resolution, const PdfPageRasterizer& rasterizer)
{
    if (!image.document.data || image.document.size == 0)
        return std::nullopt;
    const Placement placement = Transformation::Compose(transformation, image.transformation);
    const Rect<double, 0u> box = Clipped(image.BoundingBox(placement), clip);
    if (TooSmall(box))
        return std::nullopt;
    // Tested after the empty cases, so a picture that gives nothing needs no rasteriser.
    if (!rasterizer)
        throw NotAvailableError("ImageRenderer: no PDF page renderer is installed.");
    // The rasteriser may rewrite its area, so it gets a copy; the caller is given the box that was
    // asked for.
    Rect<double, 0u> area = box;
    BitmapTemplate<unsigned int> raster =
        rasterizer(image.document, image.page, image.placement, placement, area, mode != 0, resolution);
    // The bitmap checks that the pixels fit the size.
    BitmapTemplate<unsigned int> checked(raster.size, std::move(raster.pixels));
    return std::make_pair(RasterImageTemplate<unsigned int>(std::move(checked)), box);
}

void ImageRenderer::ApplyPrintColors(RasterImageTemplate<unsigned int>& image, const PrintableBase& printable,
                                     bool compose) const
{
    if (!compose) {
        RemoveWhitePixels(image, printable.whiteTransparent);
        return;
    }
    const ByteColour panel{printable.color[0], printable.color[1], printable.color[2], 255};
    if (!printable.againstWhite) {
        image.Colorize(panel, printable.opacity, printable.whiteTransparent);
        return;
    }
    // White under the picture, kept the mask adjustment inside its edge.
    RasterManip::BlendMask mask(image, 0xFF000000u, 128, 0);
    mask.border = 64;
    mask.withFrame = false;
    mask.MarkBorder(true);
    // A negative amount shrinks the mask: the default adjustment of 1 pulls the white one pixel in
    // from the picture's edge.
    mask.Inflate(-maskAdjustment_);
    Colorize(image, mask, {255, 255, 255, 255}, panel, printable.opacity, printable.whiteTransparent);
}

std::optional<RenderedImage> ImageRenderer::RenderImage(const Printable<PdfImage>& image,
                                                        const Placement& transformation, const Rect<double, 0u>& clip,
                                                        bool compose) const
{
    // Tested first, so an invisible picture costs no rasterising.
    if (PracticallyTransparent(image.opacity))
        return std::nullopt;
    auto raster = RasterizePdfImage(image.item, transformation, clip, imageMode_, resolution_, rasterizer_);
    if (!raster)
        return std::nullopt;
    ApplyPrintColors(raster->first, image, compose);
    return ToRendered(raster->first, raster->second);
}

std::optional<RenderedImage> ImageRenderer::RenderImageGroup(const PrintableGroup<PdfImage>& group,
                                                             const Placement& transformation,
                                                             const Rect<double, 0u>& clip, bool compose) const
{
    if (PracticallyTransparent(group.opacity) || group.items.empty())
        return std::nullopt;
    const Rect<double, 0u> box = Clipped(TransformedRectBoundingBox(group.GetBoundingBox(), transformation), clip);
    // Pixels per target unit, taken as a millimetre: 254 dpi gives 10.
    const double scale = resolution_ >= 1 ? resolution_ / 25.4 : 1.0;
    // Here the limit is in pixels, whereas RasterizePdfImage compares its box in target units.
    if (box.Width() * scale <= 0.5 || box.Height() * scale <= 0.5)
        return std::nullopt;
    const PixelSize size = RasterSizeOf(box.Width(), box.Height(), resolution_, "ImageRenderer");
    const std::int32_t height = size.y;
    // Fully transparent until a picture is laid over it.
    RasterImageTemplate<unsigned int> composite(BitmapTemplate<unsigned int>(size, 0u));
    bool any = false;
    for (const PdfImage& item : group.items) {
        auto raster = RasterizePdfImage(item, transformation, clip, imageMode_, resolution_, rasterizer_);
        if (!raster)
            continue;
        const Rect<double, 0u>& r = raster->second;
        const auto x = static_cast<std::int64_t>(Round(scale * (r.Left() - box.Left())));
        // Rows count downwards but y points up, so the picture's top is measured from the box's
        // bottom and taken from the height. At scale 10 with a height of 300, a top edge 20 units
        // above the bottom lands on row 100.
        const auto y = static_cast<std::int64_t>(Round(height - scale * (r.Top() - box.Bottom())));
        LayOver(raster->first.bitmap, x, y, composite.bitmap);
        any = true;
    }
    if (!any)
        return std::nullopt;
    // Colouring the finished composite applies the group's opacity once, also where pictures
    // overlap.
    ApplyPrintColors(composite, group, compose);
    return ToRendered(composite, box);
}

std::optional<wxFileName> ImageRenderer::RenderImageToFile(const wxString& folder, const Printable<PdfImage>& image,
                                                           const Rect<double, 0u>& clip, bool compose, bool reuse) const
{
    const std::uint64_t hash = RenderingHash(image);
    // The name holds the low 32 bits of the hash in hexadecimal without leading zeros. The
    // resolution is not part of the hash, so it stands beside it: 0xABCD at 300 gives
    // "ABCD_300dpi.png".
    const wxFileName file(folder, wxString::Format("%X_%ddpi.png", static_cast<unsigned>(hash & 0xFFFFFFFFu),
                                                   static_cast<int>(resolution_)));
    // The name alone decides; the existing file is neither opened nor compared.
    if (reuse && file.FileExists())
        return file;
    // The identity placement fits the hash, which knows only the picture's own transformation.
    const std::optional<RenderedImage> raster = RenderImage(image, Placement(), clip, compose);
    if (!raster)
        return std::nullopt;
    // wxImage can save a PNG only once its handler is registered.
    UseImageHandler(wxBITMAP_TYPE_PNG);
    const wxImage png = RgbaToWxImage(raster->pixels.data(), raster->width, raster->height);
    bool saved = false;
    {
        // The block ends the silence right after saving, so logging works again before the
        // exception is thrown.
        const wxLogNull quiet; // the failure is reported by the exception
        saved = png.SaveFile(file.GetFullPath(), wxBITMAP_TYPE_PNG);
    }
    if (!saved)
        throw IOError("image file \"" + file.GetFullPath() + "\" could not be saved");
    return file;
}

} // namespace Halvorn
