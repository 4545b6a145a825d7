/*
 * Paints the placeholder with cairo on a surface of its own, then carries the covered pixels over
 * into the caller's raster. Pixels that cairo left untouched keep what the raster held before.
 */
#include "DynaPdfWrapper/PdfPlaceholder.h"

#include "DynaPdfWrapper/RefusedGraphics.h"

#include <algorithm>
#include <cstring>

#include <cairo.h>

namespace Halvorn {

void DrawPdfPlaceholder(std::uint32_t* pixels, std::int32_t width, std::int32_t height)
{
    if (!pixels || width <= 0 || height <= 0)
        return;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through an error surface, not null; the raster is then left unchanged.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return;
    }
    cairo_t* context = cairo_create(surface);
    // One hundredth of the shorter side, at least one pixel: 400 x 300 gives 3. A stroke lies half
    // on each side of its path, so the frame is inset by half a line.
    const double line = std::max(1.0, std::min(width, height) / 100.0);
    cairo_set_source_rgb(context, 0.8, 0.0, 0.0);
    cairo_set_line_width(context, line);
    cairo_rectangle(context, line / 2, line / 2, width - line, height - line);
    cairo_move_to(context, 0, 0);
    cairo_line_to(context, width, height);
    cairo_move_to(context, width, 0);
    cairo_line_to(context, 0, height);
    cairo_stroke(context);
    const wxString text = PdfPlaceholderText();
    const wxScopedCharBuffer utf8 = text.utf8_str();
    cairo_select_font_face(context, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    // Measured at size 100 first, as a base to scale from.
    cairo_set_font_size(context, 100.0);
    cairo_text_extents_t extents;
    cairo_text_extents(context, utf8.data(), &extents);
    // A text 1000 wide at size 100 in a 400 x 300 raster gets the smaller of 32 and 60, so 32. The
    // test also keeps the division from a zero width.
    if (extents.width > 0) {
        // As large as fits four fifths of the width and a fifth of the height.
        const double size = std::min(100.0 * width * 0.8 / extents.width, height / 5.0);
        if (size >= 6.0) {
            cairo_set_font_size(context, size);
            cairo_text_extents(context, utf8.data(), &extents);
            // The bearings lead from the text origin to its inked box; taking them off centres the
            // ink itself.
            const double x = (width - extents.width) / 2 - extents.x_bearing;
            const double y = (height - extents.height) / 2 - extents.y_bearing;
            const double margin = size / 4;
            cairo_set_source_rgb(context, 1.0, 1.0, 1.0);
            // Filled before the text is shown, so that it hides the cross behind the letters.
            cairo_rectangle(context, x + extents.x_bearing - margin, y + extents.y_bearing - margin,
                            extents.width + 2 * margin, extents.height + 2 * margin);
            cairo_fill(context);
            cairo_set_source_rgb(context, 0.8, 0.0, 0.0);
            cairo_move_to(context, x, y);
            cairo_show_text(context, utf8.data());
        }
    }
    cairo_destroy(context);
    // Pending drawing must reach the memory before it is read directly.
    cairo_surface_flush(surface);
    // Cairo's premultiplied words (alpha, red, green, blue from the top
    // byte) made the raster's straight ones wherever the placeholder draws.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (std::int32_t y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint32_t* out = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (std::int32_t x = 0; x < width; ++x) {
            const std::uint32_t word = row[x];
            const std::uint32_t alpha = word >> 24;
            // Skipping keeps the raster's pixel and avoids dividing by zero.
            if (alpha == 0)
                continue;
            // Undoes the premultiplication with rounding: red 102 at alpha 128 becomes 203. Red
            // then moves from bit 16 to bit 0, blue the other way.
            const auto straight = [&](int shift) { return (((word >> shift) & 0xFFu) * 255u + alpha / 2) / alpha; };
            out[x] = straight(16) | straight(8) << 8 | straight(0) << 16 | alpha << 24;
        }
    }
    cairo_surface_destroy(surface);
}

} // namespace Halvorn
