// The areas and tiles of the page bitmap cache: a part of a placed PDF page
// in millimetres and the same part in pixels of the page raster at the
// wanted resolution.
#pragma once

#include "Geometry/Rect.h"

#include <cstdint>
#include <cstdlib>

namespace Halvorn::BitmapCache {

struct Area {
    // Millimetres from the page's lower-left corner, y up; corners unsorted.
    Rect<double, 0u> area;
    // Pixels of the page raster, y up from the bottom row; corners unsorted.
    Rect<long, 0u> pixels;

    std::int32_t PixelWidth() const { return std::abs(pixels.first.x - pixels.second.x); }
    std::int32_t PixelHeight() const { return std::abs(pixels.first.y - pixels.second.y); }
};

// A rendered tile: the requested area (its pixel rectangle (w, h)-(0, 0)) and
// the picture; an empty picture for a cancelled one.
template <class Picture>
struct Tile {
    Area area;
    Picture bitmap;
};

} // namespace Halvorn::BitmapCache
