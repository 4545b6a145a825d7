/*
 * Holds the saturating conversions behind the integer points' scaling, the angle measurements on
 * millimetre vectors, a nearness test and the instantiations that the header declares extern. Both
 * conversions make the value whole first and then share one range check.
 */
#include "Geometry/Point.h"

#include <cerrno>
#include <limits>
#include <numbers>
#include <ostream>

namespace Halvorn {

namespace Detail {

namespace {
// The range checks must precede the cast, since casting NaN or an out-of-range double is
// undefined. Success leaves errno untouched, so a caller that tests it has to clear it beforehand.
std::int32_t ToInt32(double v)
{
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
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

double Point<double, 0u>::OppositeAngle(const Point& v)
{
    const double length = std::hypot(v.x, v.y);
    if (length == 0.0)
        return 0.0;
    // hypot is at least |x|, but keep the cosine in range whatever the rounding.
    const double a = std::acos(std::fmax(-1.0, std::fmin(1.0, -v.x / length)));
    // acos covers only [0, pi], so the sign of v.y selects the half: (0, 1) gives pi / 2 and
    // returns 3 pi / 2.
    return v.y > 0.0 ? 2.0 * std::numbers::pi - a : a;
}

double Point<double, 0u>::DirectionDegrees(const Point& from, const Point& to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    if (dx == 0.0 && dy == 0.0)
        return -9999999.0;
    if (dx == 0.0)
        return dy > 0.0 ? 90.0 : -90.0;
    if (dy == 0.0)
        return dx > 0.0 ? 0.0 : 180.0;
    return std::atan2(dy, dx) * 57.29577951308232;
}

double Point<double, 0u>::AngleTo(const Point& u, const Point& v)
{
    if (std::fabs(v.x - u.x) <= 1e-12 && std::fabs(v.y - u.y) <= 1e-12)
        return 0.0;
    const double angle = std::atan2(v.y, v.x) - std::atan2(u.y, u.x);
    // One added turn is enough: u at 170 degrees and v at -170 differ by -340, which becomes 20.
    return angle < 0.0 ? angle + 2.0 * std::numbers::pi : angle;
}

std::ostream& operator<<(std::ostream& out, const Point<double, 0u>& p)
{
    return out << "{ " << p.x << ", " << p.y << " }";
}

bool PointsNear(const Point<double, 0u>& a, const Point<double, 0u>& b, double d)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    // The last test is strict, so d = 0 rejects even identical points.
    return std::abs(dx) <= d && std::abs(dy) <= d && std::hypot(dx, dy) < d;
}

template class PointBase<double, 0u>;
template class PointBase<long, 0u>;
template class PointBase<long, 3u>;

} // namespace Halvorn
