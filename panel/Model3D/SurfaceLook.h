// How a plain face of the 3D model looks: its colour, its opacity and the
// grey level of its specular colour.
#pragma once

#include <cstdint>

namespace Halvorn::PWCore {

struct SurfaceLook {
    // Grey level of the specular colour, 0 to 1.
    double specular = 0.0;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    // 255 opaque, 0 fully transparent.
    std::uint8_t alpha = 255;

    // Equal when all five fields are.
    friend bool operator==(const SurfaceLook&, const SurfaceLook&) = default;
};

// The order of looks as map keys: the colour bytes red, green, blue, alpha
// compared as an unsigned byte string; with equal bytes the smaller specular
// level first.
bool operator<(const SurfaceLook& a, const SurfaceLook& b);

} // namespace Halvorn::PWCore
