/*
 * Measures and samples a Bezier curve through its virtual speed, flatness and end point methods,
 * without knowing its degree. For sampling, the curve is cut at its speed extrema, each piece gets
 * a sampler of its own, and the results are joined with the shared points kept once. The plain and
 * the parameterised path follow the same steps; the second also maps parameters linearly onto a
 * target interval. Length is integrated from the speed and does not use the samples.
 */
#include "Curves/Bezier.h"

#include "Curves/LinearizerDerivationBased.h"
#include "Curves/LinearizerProjectionBased.h"
#include "Geometry/Polyline.h"

#include <cmath>
#include <limits>
#include <memory>

namespace Halvorn {

namespace {

constexpr int lengthIntervals = 50;
// Must stay 1 / lengthIntervals, or the sum in LengthWithOptions no longer spans 0 to 1.
constexpr double lengthStep = 0.02;

std::unique_ptr<LinearizerBase> MakeSampler(const Bezier& curve, LinearizeMethod method, const Interval& range)
{
    if (method == ProjectionBasedMethod || method == EqualAngleMethod)
        return std::make_unique<LinearizerProjectionBased>(curve, range);
    return std::make_unique<LinearizerDerivationBased>(curve, range);
}

// The cut points of the pieces: 0, the speed extrema, 1.
std::vector<double> PieceBounds(const Bezier& curve)
{
    // The cuts are neither sorted nor checked, so the extrema must arrive ascending and inside the
    // range. Without extrema there is one piece, [0, 1].
    std::vector<double> cuts{0.0};
    for (double t : curve.SpeedExtremaParameters())
        cuts.push_back(t);
    cuts.push_back(1.0);
    return cuts;
}

// ceil (count * width), held in the 32-bit range.
std::int32_t ScaledSegments(std::int32_t count, double width)
{
    const double scaled = std::ceil(static_cast<double>(count) * width);
    // Written as a negation so that NaN is caught here too; converting it, or a value out of
    // range, to an integer would be undefined.
    if (!(scaled > std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (scaled >= std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(scaled);
}

} // namespace

Polyline Bezier::Linearize(const LinearizeOptions& options, LinearizeMethod method) const
{
    std::vector<Point<double, 0u>> points = LinearizePieces(*this, options, method);
    if (points.empty())
        return Polyline();
    // The start is copied before the erase because the polyline takes it apart from the further
    // points.
    const Point<double, 0u> start = points.front();
    points.erase(points.begin());
    return Polyline(start, std::move(points));
}

CurveSamples Bezier::LinearizeWithParameters(const ParameterRange& range, LinearizeRequest request) const
{
    const Interval target = range.whole ? Interval(StartParameter(), EndParameter()) : range.interval;
    return LinearizePiecesWithParameters(*this, request.options, request.method, target);
}

double Bezier::Length() const
{
    // Only a positive limit is looked at, so -1 always integrates.
    return LengthWithOptions(-1.0);
}

double Bezier::LengthWithOptions(double limit) const
{
    if (limit > 0.0) {
        const double chord = StartPoint().DistanceTo(EndPoint());
        // No curve is shorter than its chord, so the limit is already known to be exceeded and the
        // integration can be skipped. A limit of 5 with a chord of 8 returns 8, a lower bound and
        // not the length.
        if (limit < chord)
            return chord;
    }
    double sum = 0.0;
    double t = 0.0;
    for (int i = 0; i <= lengthIntervals; ++i) {
        const double speed = SpeedAt(t);
        // The 51 speeds count fully except the two ends, which count half. A constant speed of 3
        // sums to 49 * 3 + 2 * 1.5 = 150, and 150 * 0.02 gives 3.
        sum += (i == 0 || i == lengthIntervals) ? 0.5 * speed : speed;
        t += lengthStep;
    }
    return sum * lengthStep;
}

std::vector<Point<double, 0u>> Bezier::LinearizePieces(const Bezier& curve, LinearizeOptions options,
                                                       LinearizeMethod method)
{
    std::vector<Point<double, 0u>> result{curve.StartPoint()};
    if (curve.IsFlat(options.tolerance)) {
        result.push_back(curve.EndPoint());
        return result;
    }
    const std::vector<double> cuts = PieceBounds(curve);
    std::vector<Point<double, 0u>> piece;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double a = cuts[i];
        const double b = cuts[i + 1];
        // The reduction carries over from piece to piece: 10 segments with cuts 0, 0.5, 1 become
        // 5, then ceil(2.5) = 3. The options are a copy, so the caller's stay unchanged.
        options.initialSegments = ScaledSegments(options.initialSegments, b - a);
        const std::unique_ptr<LinearizerBase> sampler = MakeSampler(curve, method, Interval(a, b));
        LinearizeInto(*sampler, piece, options, false);
        // The first point of a piece repeats the last one of the piece before, or the start point.
        // The test also keeps begin() + 1 valid.
        if (!piece.empty())
            result.insert(result.end(), piece.begin() + 1, piece.end());
    }
    return result;
}

CurveSamples Bezier::LinearizePiecesWithParameters(const Bezier& curve, LinearizeOptions options,
                                                   LinearizeMethod method, const Interval& target)
{
    const double lo = target.x;
    const double hi = target.y;
    CurveSamples result{{curve.StartPoint(), lo}};
    if (curve.IsFlat(options.tolerance)) {
        result.push_back({curve.EndPoint(), hi});
        return result;
    }
    const double t0 = curve.StartParameter();
    const double scale = (hi - lo) / (curve.EndParameter() - t0);
    // For a target of [2, 6] and a curve range of [0, 1] the scale is 4, and a cut at 0.25 maps to
    // 3.
    const auto map = [&](double t) { return lo + (t - t0) * scale; };
    const std::vector<double> cuts = PieceBounds(curve);
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double a = cuts[i];
        const double b = cuts[i + 1];
        options.initialSegments = ScaledSegments(options.initialSegments, b - a);
        const std::unique_ptr<LinearizerBase> sampler = MakeSampler(curve, method, Interval(a, b));
        // Neighbouring pieces map their common cut to the same value, so dropping the first sample
        // of a piece loses no parameter.
        const CurveSamples piece = LinearizeToSamples(*sampler, options, false, Interval(map(a), map(b)));
        if (!piece.empty())
            result.insert(result.end(), piece.begin() + 1, piece.end());
    }
    return result;
}

} // namespace Halvorn
