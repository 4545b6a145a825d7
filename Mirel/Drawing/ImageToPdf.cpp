/*
 * Paints a raster through cairo onto a one-page PDF surface whose output gathers in a vector in
 * memory. The arguments are checked first, then the pixels are converted into an image surface,
 * which takes the JPEG bytes along when there are some, and one scaled paint covers the page. The
 * vector has to outlive the page surface, because finishing that surface still writes to it.
 */
#include "Drawing/ImageToPdf.h"

#include "Support/Goof.h"

#include <memory>

#include <cairo-pdf.h>
#include <cairo.h>

namespace Halvorn {

namespace {

cairo_status_t Collect(void* closure, const unsigned char* data, unsigned int length)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// The pixels as a premultiplied ARGB32 image surface.
Surface PixelSurface(const RasterImage& image)
{
    // On failure cairo returns a surface in an error state, not null, so the status is what tells.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.Width, image.Height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw Halvorn::RuntimeError("The image cannot be held for the PDF");
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (std::int32_t y = 0; y < image.Height; ++y) {
        // The stride counts bytes and may exceed 4 * Width, so each row is found by byte offset,
        // widened before the multiplication so that a tall image cannot overflow int.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (std::int32_t x = 0; x < image.Width; ++x) {
            const std::uint32_t p = image.Pixels[static_cast<std::size_t>(y) * image.Width + x];
            const std::uint32_t a = p >> 24;
            // Rounds c * a / 255 to the nearest whole number: c = 200 with a = 128 gives 25727 /
            // 255 = 100. Alpha 255 leaves the colour as it is, alpha 0 makes it 0.
            const auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            row[x] = a << 24 | pre(p >> 16 & 0xFF) << 16 | pre(p >> 8 & 0xFF) << 8 | pre(p & 0xFF);
        }
    }
    // Cairo must be told of pixels written behind its back: flush before the writing, mark dirty
    // after it.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

} // namespace

std::vector<std::uint8_t> ImageToPdf(const RasterImage& image, double widthPoints, double heightPoints)
{
    // The signs are tested first, so the casts only see positive sizes; the exact count keeps
    // every index in PixelSurface within Pixels.
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Pixels.size() != static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height))
        throw Halvorn::ValueError("An image without pixels cannot become a PDF");
    // Written as a negated comparison so that NaN is refused too.
    if (!(widthPoints > 0.0) || !(heightPoints > 0.0))
        throw Halvorn::ValueError("A PDF page needs an area");
    std::vector<std::uint8_t> pdf;
    {
        Surface page(cairo_pdf_surface_create_for_stream(&Collect, &pdf, widthPoints, heightPoints));
        Surface pixels = PixelSurface(image);
        if (!image.Jpeg.empty()) {
            // The PDF keeps the JPEG bytes instead of the decoded pixels;
            // cairo frees its copy with the surface.
            auto* copy = new std::vector<std::uint8_t>(image.Jpeg);
            cairo_surface_set_mime_data(
                pixels.get(), CAIRO_MIME_TYPE_JPEG, copy->data(), copy->size(),
                [](void* data) { delete static_cast<std::vector<std::uint8_t>*>(data); }, copy);
        }
        Context context(cairo_create(page.get()));
        // One pixel becomes this many points: 1000 pixels across a 500 point page give a factor of
        // 0.5.
        cairo_scale(context.get(), widthPoints / image.Width, heightPoints / image.Height);
        cairo_set_source_surface(context.get(), pixels.get(), 0.0, 0.0);
        // The filter belongs to the source pattern, so it can only be set once the source is.
        cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_FAST);
        cairo_paint(context.get());
        cairo_show_page(context.get());
        context.reset();
        // Finishing sends the rest of the PDF through Collect; only then is the vector complete
        // and the status final.
        cairo_surface_finish(page.get());
        if (cairo_surface_status(page.get()) != CAIRO_STATUS_SUCCESS)
            throw Halvorn::RuntimeError("The PDF of an image cannot be made");
    }
    return pdf;
}

} // namespace Halvorn
