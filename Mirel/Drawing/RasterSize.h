// The size of rasters: millimetres at a resolution as whole pixels, and the
// largest raster that is allocated.
#pragma once

#include "Support/BitmapTemplate.h"

#include <cstdint>

#include <wx/string.h>

namespace Halvorn {

// Rasters above this many pixels are refused.
inline constexpr std::uint64_t MaxRasterPixels = std::uint64_t(1) << 28;

// The millimetres at the dots per inch as whole pixels, halves away from
// zero; the millimetres themselves for dpi 0 or less. 0 for no length, a
// negative one or NaN; 2^31 - 1 for a length beyond it.
std::uint64_t PixelsOf(double millimetres, std::int32_t dpi);

// The raster of width x height millimetres at the dots per inch, PixelsOf
// each way. The pixel count is multiplied in 64 bits and logged (verbose)
// as "<who>: raster image to buffer of size <count>". Throws Halvorn::Error
// of the same text when it is above MaxRasterPixels.
PixelSize RasterSizeOf(double width, double height, std::int32_t dpi, const wxString& who);

} // namespace Halvorn
