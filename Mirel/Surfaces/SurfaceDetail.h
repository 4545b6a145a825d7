// What the surface kinds share in their sources: the settings of the
// ClipperLib offsets and the whole-millimetre tolerance of the polygon forms.
#pragma once

#include "Geometry/LinearizeOptions.h"

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <cstdint>

namespace Halvorn::Detail {

// Miter limit and arc tolerance (1/1000 mm) of every ClipperLib offset.
inline constexpr double OffsetMiterLimit = 2.0;
inline constexpr double OffsetArcTolerance = 0.25;

// min(value, limit) truncated to whole millimetres.
inline std::uint32_t WholeMillimetres(double value, double limit)
{
    const double t = std::trunc(std::fmin(value, limit));
    return t > 0.0 ? static_cast<std::uint32_t>(t) : 0u;
}

} // namespace Halvorn::Detail
