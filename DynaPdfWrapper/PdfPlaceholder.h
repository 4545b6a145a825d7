// The marked placeholder of a printed graphic whose render was stopped at
// a bound (RefusedGraphics.h) in a raster: its frame with a diagonal cross
// and the short text of the placeholder.
#pragma once

#include <cstdint>

namespace Halvorn {

// Draws the placeholder over the whole raster of width x height words (red
// + green * 2^8 + blue * 2^16 + alpha * 2^24, straight, the first row on
// top): a red frame and its two diagonals, and "PDF nicht darstellbar" in
// its middle on white where the raster has room for it (a text of at least
// 6 pixels). Nothing for a raster without pixels.
void DrawPdfPlaceholder(std::uint32_t* pixels, std::int32_t width, std::int32_t height);

} // namespace Halvorn
