#include "Curves/LinearizerProjectionBased.h"

#include <cmath>

namespace Halvorn {

namespace {

// Whether the half from x over q (its middle) to y stays within the
// tolerance of its chord as a cubic whose third difference is third: the
// difference of the curve points at 0, 1/2, 1 and 3/2 of the half (or at
// -1/2, 0, 1/2 and 1), an eighth of the third derivative by the half's own
// parameter, which is -6 bend.
bool HalfWithin(const Point<double, 0u>& x, const Point<double, 0u>& q, const Point<double, 0u>& y,
                const Point<double, 0u>& third, double squaredTolerance)
{
    return LinearizerBase::CubicChordWithin(y - x, q - 0.5 * (x + y), -4.0 / 3.0 * third, squaredTolerance);
}

} // namespace

LinearizerProjectionBased::LinearizerProjectionBased(const Curve2D& curve, const Interval& range)
    : LinearizerBase(range, true), curve_(curve)
{
}

void LinearizerProjectionBased::SetOptions(const LinearizeOptions& options)
{
    squaredTolerance_ = options.tolerance * options.tolerance;
    projectionLimit_ = std::fmin(std::fabs(options.projectionLimit), 0.5);
}

LinearizerSample LinearizerProjectionBased::Start(double middle, double parameter, bool first,
                                                  const LinearizerSample*) const
{
    LinearizerSample sample;
    sample.point = curve_.PointAt(parameter);
    sample.parameter = parameter;
    if (!first) {
        sample.auxPoint = curve_.PointAt(middle);
        sample.auxParameter = middle;
    }
    return sample;
}

LinearizerMidpoint LinearizerProjectionBased::Midpoint(const LinearizerSample& a, const LinearizerSample& b) const
{
    const Point<double, 0u>& m0 = b.auxPoint;
    const double tm = b.auxParameter;

    const double t1 = (a.parameter + tm) / 2.0;
    const Point<double, 0u> q1 = curve_.PointAt(t1);
    const double d1 = WindowedSquaredDistance(a.point, m0, q1, projectionLimit_);

    const double t2 = (tm + b.parameter) / 2.0;
    const Point<double, 0u> q2 = curve_.PointAt(t2);
    const double d2 = WindowedSquaredDistance(m0, b.point, q2, projectionLimit_);

    LinearizerMidpoint split;
    split.middle.point = m0;
    split.middle.parameter = tm;
    split.middle.auxPoint = q1;
    split.middle.auxParameter = t1;
    split.end = b;
    split.end.auxPoint = q2;
    split.end.auxParameter = t2;
    // Each half also has to stay within the tolerance as a cubic through its
    // ends, its middle and the next point of the split beyond it.
    const Point<double, 0u>& p0 = a.point;
    const Point<double, 0u>& p4 = b.point;
    split.firstFlat =
        squaredTolerance_ > d1 && HalfWithin(p0, q1, m0, q2 - 3.0 * m0 + 3.0 * q1 - p0, squaredTolerance_);
    split.secondFlat =
        squaredTolerance_ > d2 && HalfWithin(m0, q2, p4, p4 - 3.0 * q2 + 3.0 * m0 - q1, squaredTolerance_);
    return split;
}

bool LinearizerProjectionBased::IsFineEnough(const LinearizerSample& a, const LinearizerSample& b,
                                             const LinearizerSample& m) const
{
    return squaredTolerance_ > Point<double, 0u>::SquaredDistanceToChord(a.point, b.point, m.point, projectionLimit_);
}

std::vector<Point<double, 0u>> LinearizerProjectionBased::Result(bool samplesOnly) const
{
    std::vector<Point<double, 0u>> points;
    const Samples& samples = SampleList();
    points.reserve(samplesOnly ? samples.size() : 2 * samples.size());
    bool first = true;
    for (const LinearizerSample& s : samples) {
        if (!first && !samplesOnly)
            points.push_back(s.auxPoint);
        points.push_back(s.point);
        first = false;
    }
    return points;
}

CurveSamples LinearizerProjectionBased::ResultWithParameters(bool samplesOnly, const Interval& target) const
{
    CurveSamples result;
    const Samples& samples = SampleList();
    result.reserve(samplesOnly ? samples.size() : 2 * samples.size());
    bool first = true;
    for (const LinearizerSample& s : samples) {
        if (!first && !samplesOnly)
            result.push_back({s.auxPoint, MapParameter(s.auxParameter, target)});
        result.push_back({s.point, MapParameter(s.parameter, target)});
        first = false;
    }
    return result;
}

} // namespace Halvorn
