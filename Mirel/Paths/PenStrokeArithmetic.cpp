/*
 * Computes distances in doubles, so that squares of 32-bit differences do not overflow, and forms
 * coordinates in 64 bits before WrapToInt32 cuts them to 32.
 */
#include "Paths/PenStrokeArithmetic.h"

#include <cstdint>

namespace Halvorn {

using IntPoint = Point<long, 3u>;

double SquaredPenDistance(const IntPoint& a, const IntPoint& b)
{
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return dx * dx + dy * dy;
}

double SquaredChordDistance(const IntPoint& p, const IntPoint& a, const IntPoint& b)
{
    if (a == b)
        return SquaredPenDistance(p, a);
    const double bx = static_cast<double>(b.x) - a.x;
    const double by = static_cast<double>(b.y) - a.y;
    const double t = (static_cast<double>(p.x) - a.x) * bx + (static_cast<double>(p.y) - a.y) * by;
    const double length = bx * bx + by * by;
    if (t <= 0.0)
        return SquaredPenDistance(p, a);
    // As t is positive here, this asks whether t exceeds length, that is, whether p projects
    // beyond b. With a = (0,0), b = (10,0) and p = (4,3), t is 40 and length 100, so the result
    // below is 25 - 1600 / 100 = 9.
    if (length < t * t / length)
        return SquaredPenDistance(p, b);
    return SquaredPenDistance(p, a) - t * t / length;
}

std::int32_t MirrorCoordinate(std::int32_t a, std::int32_t x)
{
    return WrapToInt32(2 * static_cast<std::int64_t>(a) - x);
}

std::int32_t WrapToInt32(std::int64_t v)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

std::int32_t WrapNegate(std::int32_t v)
{
    return WrapToInt32(-static_cast<std::int64_t>(v));
}

} // namespace Halvorn
