// Rendered pixels of the PDF library as straight RGBA bytes.
#pragma once

#include <cstdint>

namespace poppler {
class page;
class page_renderer;
} // namespace poppler

namespace Halvorn {

// Renders the pixel rectangle (x, y, width, height; y from the top) of the
// page at the resolutions (dots per inch) into width x height pixels of four
// bytes (red, green, blue, alpha, not premultiplied); pixels the page leaves
// clear stay as they are. The library draws on opaque paper only, so the
// page is drawn on white and on black paper and the coverage of each pixel
// is read from the difference. False when the page cannot be rendered.
bool RenderStraightPixels(poppler::page_renderer& renderer, const poppler::page& page, double xres, double yres,
                          std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, std::uint8_t* out);

} // namespace Halvorn
