/*
 * Answers curve queries from the two stored end points alone. Since the curve is its own chord,
 * nothing has to be subdivided, and the tolerance, limit and option arguments stay unused.
 */
#include "Curves/SimpleLine.h"

#include "Geometry/Polyline.h"

namespace Halvorn {

SimpleLine::SimpleLine(const Point<double, 0u>& start, const Point<double, 0u>& end) : start_(start), end_(end)
{
}

Point<double, 0u> SimpleLine::PointAt(double t) const
{
    // The weights sum to 1; t = 0.25 lies a quarter of the way to the end, and t outside 0 to 1
    // runs on along the same line.
    return start_ * (1.0 - t) + end_ * t;
}

Point<double, 0u> SimpleLine::EndPoint() const
{
    return end_;
}

double SimpleLine::StartParameter() const
{
    return 0.0;
}

double SimpleLine::EndParameter() const
{
    return 1.0;
}

Polyline SimpleLine::Linearize(const LinearizeOptions&, LinearizeMethod) const
{
    return Polyline(start_, {end_});
}

CurveSamples SimpleLine::LinearizeWithParameters(const ParameterRange& range, LinearizeRequest) const
{
    // The interval only labels the points: 0.25 to 0.75 still returns both end points, with those
    // parameters.
    const double first = range.whole ? StartParameter() : range.interval.x;
    const double last = range.whole ? EndParameter() : range.interval.y;
    return {{start_, first}, {end_, last}};
}

double SimpleLine::Length() const
{
    return start_.DistanceTo(end_);
}

bool SimpleLine::IsFlat(double) const
{
    return true;
}

double SimpleLine::ChordDeviation(double, LinearizeRequest, bool) const
{
    return 0.0;
}

double SimpleLine::LengthWithOptions(double) const
{
    return Length();
}

Rect<double, 0u> SimpleLine::BoundingBoxWithOptions(const LinearizeOptions&, LinearizeMethod) const
{
    return {start_, end_};
}

double SimpleLine::SpeedAt(double) const
{
    // Constant, being the length of the derivative end_ - start_.
    return start_.DistanceTo(end_);
}

Point<double, 0u> SimpleLine::DerivativeAt(double) const
{
    return end_ - start_;
}

} // namespace Halvorn
