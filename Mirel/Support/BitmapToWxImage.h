// 32-bit rasters as toolkit images.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/image.h>

namespace Halvorn {

// An image of the raster's size with an alpha channel: the red, green and
// blue bytes of each pixel as its colour and the fourth byte as its alpha,
// pixel for pixel, the first row on top. Throws Halvorn::Error when the
// raster does not hold four bytes for each of width x height pixels.
wxImage BitmapToWxImage(std::int32_t width, std::int32_t height, const std::vector<std::uint8_t>& rgba);

} // namespace Halvorn
