// Page 1 of a PDF document (bytes in memory) rendered into a caller's pixel
// buffer of a given size, as the raster exports of the panel need it: with
// the coverage of every pixel, or as colour on white paper.
#pragma once

#include <cstdint>
#include <vector>

namespace Halvorn {

// Renders page 1 of the document, the whole page stretched over width ×
// height pixels, rows from the top, into the buffer (width × height ×
// bytesPerPixel bytes). 4 bytes per pixel: red, green, blue and the
// coverage (0 where the page paints nothing, the colour there black); 3
// bytes: red, green, blue of the page on white. Nothing for a buffer of no
// pixels. Throws Halvorn::Error for bytes that are no PDF page and the
// renderer's errors, std::bad_alloc when its rasters cannot be had.
void RenderPdfPageInto(const std::vector<std::uint8_t>& document, std::int32_t width, std::int32_t height,
                       std::int32_t bytesPerPixel, std::uint8_t* pixels);

} // namespace Halvorn
