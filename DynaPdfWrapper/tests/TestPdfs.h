// PDFs for the renderer's tests, made with cairo: pages of a size in
// millimetres with black rectangles on them.
#pragma once

#include "Drawing/PdfDocument.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <string>
#include <vector>

namespace RenderTest {

// A rectangle in millimetres from the page's lower-left corner.
struct Box {
    double x, y, width, height;
};

inline cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length)
{
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// A page of width × height millimetres, white, with the boxes filled black.
inline std::vector<std::uint8_t> PagePdf(double width, double height, const std::vector<Box>& boxes)
{
    const double k = 72.0 / 25.4;
    std::vector<std::uint8_t> bytes;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(&Append, &bytes, width * k, height * k);
    cairo_t* context = cairo_create(surface);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_paint(context);
    cairo_set_source_rgb(context, 0, 0, 0);
    for (const Box& box : boxes)
        cairo_rectangle(context, box.x * k, (height - box.y - box.height) * k, box.width * k, box.height * k);
    cairo_fill(context);
    cairo_show_page(context);
    cairo_destroy(context);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return bytes;
}

inline Halvorn::PdfDocument Document(const std::vector<std::uint8_t>& bytes)
{
    return Halvorn::PdfDocument::Load(Halvorn::MakePdfBuffer(bytes), bytes.size());
}

} // namespace RenderTest
