/*
 * Evaluates, samples and measures a chain of straight segments. The start is stored apart, so the
 * first segment runs from start_ to points_[0] and later ones between neighbours in points_; an
 * empty points_ leaves a single point. Length and IsFlat only choose arguments for
 * LengthWithOptions and ChordDeviation, which do the work and can stop early.
 */
#include "Paths/Polyline.h"

#include "Curves/ChordDistance.h"

#include <cmath>

namespace Halvorn {

Polyline::Polyline(const Point<double, 0u>& start, std::vector<Point<double, 0u>> points)
    : start_(start), points_(std::move(points))
{
}

Point<double, 0u> Polyline::PointAt(double t) const
{
    const std::size_t n = points_.size();
    if (t == 0.0 || n == 0)
        return start_;
    // Written as a negation so that a NaN also ends here and does not reach the conversion to an
    // index.
    if (!(t > 1.0) || n == 1)
        return start_ + (points_[0] - start_) * t;
    // Piece k runs from points[k] to points[k + 1]; beyond the end the last
    // section is extended. Compared as doubles first, so a huge t stays defined.
    const double u = t - 1.0;
    // With three further points and t = 2.25, u is 1.25 and k is 1, a quarter into the last
    // segment; t = 5 also gets k = 1, with the factor 3.
    const std::size_t k = u >= static_cast<double>(n - 1) ? n - 2 : static_cast<std::size_t>(std::floor(u));
    return points_[k] + (points_[k + 1] - points_[k]) * (u - static_cast<double>(k));
}

Point<double, 0u> Polyline::EndPoint() const
{
    return points_.empty() ? start_ : points_.back();
}

double Polyline::StartParameter() const
{
    return 0.0;
}

double Polyline::EndParameter() const
{
    return static_cast<double>(points_.size());
}

Polyline Polyline::Linearize(const LinearizeOptions&, LinearizeMethod) const
{
    return *this;
}

CurveSamples Polyline::LinearizeWithParameters(const ParameterRange& range, LinearizeRequest) const
{
    const double p0 = range.whole ? StartParameter() : range.interval.x;
    const double p1 = range.whole ? EndParameter() : range.interval.y;
    const std::size_t n = points_.size();
    CurveSamples samples;
    samples.reserve(n + 1);
    samples.push_back({start_, p0});
    // With n = 0 the loop does not run, so nothing is divided by zero. A range from 2 to 4 over
    // four segments gives the labels 2, 2.5, 3, 3.5 and 4.
    for (std::size_t i = 1; i <= n; ++i)
        samples.push_back({points_[i - 1], p0 + (p1 - p0) / static_cast<double>(n) * static_cast<double>(i)});
    return samples;
}

double Polyline::Length() const
{
    return LengthWithOptions(-1.0);
}

bool Polyline::IsFlat(double tolerance) const
{
    LinearizeOptions options = FineLinearizeOptions;
    options.tolerance = tolerance;
    if (options.shortChord > tolerance)
        options.shortChord = tolerance;
    // An early stop returns a value above the tolerance, so it does not change the answer. The
    // comparison is strict: with tolerance 0 even a straight chain is not flat.
    return ChordDeviation(tolerance, {EqualAngleMethod, options}, true) < tolerance;
}

double Polyline::ChordDeviation(double tolerance, LinearizeRequest, bool stopEarly) const
{
    if (points_.size() <= 1)
        return 0.0;
    const Point<double, 0u> a = start_;
    const Point<double, 0u> b = EndPoint();
    // The farthest projection along the chord so far and the point that
    // reached it: a point that falls back behind it shows the chain running
    // back along the chord, which counts as deviation too.
    double maxT = StartParameter();
    Point<double, 0u> reference = points_[0];
    double result = 0.0;
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const Point<double, 0u>& p = points_[i];
        const ChordProjection projection = Point<double, 0u>::ProjectOntoChord(a, b, p, false, true);
        result = std::fmax(result, std::sqrt(projection.squaredDistance));
        if (projection.parameter > maxT) {
            maxT = projection.parameter;
            reference = p;
        } else {
            // For points at x = 0, 6, 4 and 10 on one line, 4 falls back behind 6, so the
            // deviation is 2 although each point lies on the chord.
            result = std::fmax(result, reference.DistanceTo(p));
        }
        if (stopEarly && result > tolerance)
            break;
    }
    return result;
}

double Polyline::LengthWithOptions(double limit) const
{
    double sum = 0.0;
    Point<double, 0u> previous = start_;
    for (const Point<double, 0u>& p : points_) {
        sum += previous.DistanceTo(p);
        // Segments of 3, 4 and 5 with limit 6 give 7; a limit of 0 or less gives the full sum.
        if (limit > 0.0 && sum > limit)
            return sum;
        previous = p;
    }
    return sum;
}

Rect<double, 0u> Polyline::BoundingBoxWithOptions(const LinearizeOptions&, LinearizeMethod) const
{
    if (points_.empty())
        return {start_, start_};
    Rect<double, 0u> box(start_, points_[0]);
    for (std::size_t i = 1; i < points_.size(); ++i)
        box.Extend(points_[i]);
    return box;
}

} // namespace Halvorn
