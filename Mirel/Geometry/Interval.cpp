/*
 * Intersects parameter ranges and snaps values onto their ends, for ranges running either way.
 */
#include "Geometry/Interval.h"

#include "Support/Goof.h"

#include <cmath>
#include <ostream>
#include <utility>

namespace Halvorn {

Interval Interval::Trim(const Interval& a, Interval& b)
{
    if (b.x > b.y)
        std::swap(b.x, b.y);
    // b is ascending by now, but a may run backwards, so its ends are ordered here without
    // changing a.
    const double lo = std::fmax(std::fmin(a.x, a.y), b.x);
    const double hi = std::fmin(std::fmax(a.x, a.y), b.y);
    if (lo > hi)
        throw Error("ParameterSet::Trim parameters do not intersect");
    // Restores the direction of a: (5, 1) trimmed by (2, 4) gives (4, 2).
    return a.x <= a.y ? Interval(lo, hi) : Interval(hi, lo);
}

Interval& Interval::FitSubParameters(Interval& sub, double tolerance) const
{
    const double lo = std::fmin(x, y);
    const double hi = std::fmax(x, y);
    for (double* value : {&sub.x, &sub.y}) {
        if (*value >= lo && *value <= hi)
            continue;
        // The first bound wins when both are within the tolerance. A NaN fails every comparison
        // and ends in the throw.
        if (std::fabs(*value - x) < tolerance)
            *value = x;
        else if (std::fabs(*value - y) < tolerance)
            *value = y;
        else
            throw Error("subParameters not contained in parameters");
    }
    return sub;
}

bool Interval::SnapToBound(double& value, double tolerance) const
{
    if (std::fabs(value - x) < tolerance) {
        value = x;
        return true;
    }
    if (std::fabs(value - y) < tolerance) {
        value = y;
        return true;
    }
    return false;
}

std::ostream& operator<<(std::ostream& out, const Interval& interval)
{
    return out << "ParameterSet(" << static_cast<const Point<double, 0u>&>(interval) << ")";
}

} // namespace Halvorn
