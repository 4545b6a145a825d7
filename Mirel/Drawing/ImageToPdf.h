// A raster image as the one page of a new PDF, the image filling the page.
#pragma once

#include <cstdint>
#include <vector>

namespace Halvorn {

// Pixels row by row from the top, each 0xAARRGGBB (not premultiplied).
struct RasterImage {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::vector<std::uint32_t> Pixels;
    // The JPEG file the pixels came from, kept in the PDF as it is; empty
    // for other images.
    std::vector<std::uint8_t> Jpeg;
};

// The bytes of a one-page PDF of the page size in points with the image
// drawn over the whole page. Throws Halvorn::ValueError for an image
// without pixels or a page without area, Halvorn::RuntimeError when the
// PDF cannot be made.
std::vector<std::uint8_t> ImageToPdf(const RasterImage& image, double widthPoints, double heightPoints);

} // namespace Halvorn
