// Parameter intervals: the first value is the start of the interval, the
// second its end; an interval whose first value is larger runs backwards.
// In its text form and in the intersection the interval is called a
// parameter set (ParameterSet); it is the same type.
#pragma once

#include "Geometry/Point.h"

#include <iosfwd>

namespace Halvorn {

class Interval : public Point<double, 0u> {
public:
    using Point<double, 0u>::Point;
    constexpr Interval() = default;

    double Lower() const { return x; }
    double Upper() const { return y; }

    // The intersection of two parameter sets. b is first sorted in place
    // (ascending). The result runs from max(min of a, lower of b) to
    // min(max of a, upper of b), ignoring a NaN operand, and runs backwards
    // when a does. Touching sets give a one-value interval.
    // Throws Halvorn::Error "ParameterSet::Trim parameters do not intersect"
    // when the lower result end exceeds the upper one.
    static Interval Trim(const Interval& a, Interval& b);

    // Fits the sub-interval into this parameter range: each of its values
    // (first, then second) that lies outside the range (bounds included,
    // either order) but closer than the tolerance to the range's first or
    // else second value becomes that value. Returns sub.
    // Throws Halvorn::Error "subParameters not contained in parameters" for a
    // value farther outside; sub may then be changed in part.
    Interval& FitSubParameters(Interval& sub, double tolerance) const;

    // Moves value onto the first value when closer than the tolerance, else
    // onto the second when closer than the tolerance, and gives true; false
    // and no change otherwise.
    bool SnapToBound(double& value, double tolerance) const;
};

using ParameterSet = Interval;

// Writes "ParameterSet({ first, second })" in the stream's number format.
std::ostream& operator<<(std::ostream& out, const Interval& interval);

} // namespace Halvorn
