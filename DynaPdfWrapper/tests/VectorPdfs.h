// Vector PDFs for the renderer's tests, drawn with cairo on transparent
// pages: filled rectangles and thin lines in millimetres from the page's
// lower-left corner.
#pragma once

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace VectorTest {

struct Fill {
    double x, y, width, height;
    double red, green, blue;
};

struct Line {
    double x0, y0, x1, y1;
    double width;
};

// A one-page PDF of width x height millimetres with the fills and black lines.
inline std::vector<std::uint8_t> PagePdf(double width, double height, const std::vector<Fill>& fills,
                                         const std::vector<Line>& lines = {})
{
    constexpr double K = 72.0 / 25.4;
    std::vector<std::uint8_t> bytes;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
        [](void* closure, const unsigned char* data, unsigned int length) {
            auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
            out->insert(out->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes, width * K, height * K);
    cairo_t* cr = cairo_create(surface);
    for (const Fill& f : fills) {
        cairo_set_source_rgb(cr, f.red, f.green, f.blue);
        cairo_rectangle(cr, f.x * K, (height - f.y - f.height) * K, f.width * K, f.height * K);
        cairo_fill(cr);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const Line& l : lines) {
        cairo_set_line_width(cr, l.width * K);
        cairo_move_to(cr, l.x0 * K, (height - l.y0) * K);
        cairo_line_to(cr, l.x1 * K, (height - l.y1) * K);
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return bytes;
}

// The bytes shared, as documents and renderers keep them.
inline std::shared_ptr<std::uint8_t[]> Shared(const std::vector<std::uint8_t>& bytes)
{
    std::shared_ptr<std::uint8_t[]> shared(new std::uint8_t[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), shared.get());
    return shared;
}

} // namespace VectorTest
