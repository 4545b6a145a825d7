/*
 * Converts doubles to 32-bit integers, rounding or truncating first and then clamping to the
 * range, with errno as the sign of a clamp; it also instantiates the point template for three
 * argument pairs.
 */
#include "Curves/Point.h"

#include <cerrno>
#include <limits>

namespace Halvorn {

namespace Detail {

namespace {
std::int32_t ToInt32(double v)
{
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // Comes first: NaN fails both range tests below, and its cast would be undefined.
    if (std::isnan(v)) {
        errno = ERANGE;
        return 0;
    }
    if (v < lowest) {
        errno = ERANGE;
        return std::numeric_limits<std::int32_t>::min();
    }
    if (v > highest) {
        errno = ERANGE;
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(v);
}
} // namespace

std::int32_t RoundToInt32(double v)
{
    return ToInt32(std::round(v));
}

std::int32_t TruncateToInt32(double v)
{
    return ToInt32(std::trunc(v));
}

} // namespace Detail

template class PointBase<double, 0u>;
template class PointBase<long, 0u>;
template class PointBase<long, 3u>;

} // namespace Halvorn
