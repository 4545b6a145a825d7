// Vector PDFs for the renderer's tests, drawn by the drawing output's page
// writer on transparent pages: filled rectangles and thin black lines in
// millimetres from the page's lower-left corner.
#pragma once

#include "Drawing/PdfPageWriter.h"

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

// A one-page PDF of width x height millimetres with the fills and lines.
inline std::vector<std::uint8_t> PagePdf(double width, double height, const std::vector<Fill>& fills,
                                         const std::vector<Line>& lines = {})
{
    constexpr double K = 72.0 / 25.4;
    using P = Halvorn::Point<double, 0u>;
    Halvorn::PdfPageWriter writer(width * K, height * K);
    writer.SetExtGState(1.0, 1.0, false);
    for (const Fill& f : fills) {
        const auto byte = [](double c) { return static_cast<std::uint32_t>(c * 255.0 + 0.5); };
        writer.SetFillColour(byte(f.red) | (byte(f.green) << 8) | (byte(f.blue) << 16) | 0xFF000000u);
        writer.MoveTo(P(f.x * K, f.y * K));
        writer.LineTo(P((f.x + f.width) * K, f.y * K));
        writer.LineTo(P((f.x + f.width) * K, (f.y + f.height) * K));
        writer.LineTo(P(f.x * K, (f.y + f.height) * K));
        writer.FillPath(false);
    }
    writer.SetStrokeColour(0xFF000000u);
    for (const Line& l : lines) {
        writer.SetLineWidth(l.width * K);
        writer.MoveTo(P(l.x0 * K, l.y0 * K));
        writer.LineTo(P(l.x1 * K, l.y1 * K));
        writer.StrokePath();
    }
    return writer.Finish();
}

// The bytes shared, as documents and renderers keep them.
inline std::shared_ptr<std::uint8_t[]> Shared(const std::vector<std::uint8_t>& bytes)
{
    std::shared_ptr<std::uint8_t[]> shared(new std::uint8_t[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), shared.get());
    return shared;
}

} // namespace VectorTest
