// Rendered rasters as PNG files in memory.
#pragma once

#include "Drawing/ImageRenderer.h"

#include <cstdint>
#include <vector>

namespace Halvorn {

// The raster as a PNG with alpha of its size. Throws Halvorn::Error when
// its pixels do not match its size or the image cannot be encoded.
std::vector<std::uint8_t> RasterToPng(const RenderedImage& raster);

} // namespace Halvorn
