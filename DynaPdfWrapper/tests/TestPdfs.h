// PDFs for the renderer's tests: images of one pixel per millimetre, white
// with black rectangles, each made the one page of a PDF of its size.
#pragma once

#include "Drawing/ImageToPdf.h"
#include "Drawing/PdfDocument.h"

#include <vector>

namespace RenderTest {

// A rectangle in millimetres from the page's lower-left corner.
struct Box {
    double x, y, width, height;
};

// A page of width × height millimetres, white, with the boxes black.
inline std::vector<std::uint8_t> PagePdf(int width, int height, const std::vector<Box>& boxes)
{
    Halvorn::RasterImage image;
    image.Width = width;
    image.Height = height;
    image.Pixels.assign(static_cast<std::size_t>(width) * height, 0xFFFFFFFFu);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const double x = column + 0.5;
            const double y = height - row - 0.5;
            for (const Box& b : boxes)
                if (x > b.x && x < b.x + b.width && y > b.y && y < b.y + b.height)
                    image.Pixels[static_cast<std::size_t>(row) * width + column] = 0xFF000000u;
        }
    return Halvorn::ImageToPdf(image, width * 72.0 / 25.4, height * 72.0 / 25.4);
}

inline Halvorn::PdfDocument Document(const std::vector<std::uint8_t>& bytes)
{
    return Halvorn::PdfDocument::Load(Halvorn::MakePdfBuffer(bytes), bytes.size());
}

} // namespace RenderTest
