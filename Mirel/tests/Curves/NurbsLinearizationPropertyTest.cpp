// Property checks over random curves of every degree, weighting and knot
// layout, for every method, with ascending knots and with the same curves
// given descending knots: the linearisation stays within the tolerance of
// the curve, the parameterised samples lie on the curve at their parameters,
// in order, from the start point to the end point, the box with options
// holds the curve within the tolerance, and the chord deviation agrees with
// one measured on a dense chain of curve points.
#include "Curves/Nurbs.h"
#include "Geometry/ChordDistance.h"
#include "Geometry/Polyline.h"
#include "NurbsTestCurves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

using namespace Halvorn;
using namespace NurbsTestCurves;

namespace {

struct PropertyCase {
    const char* name;
    LinearizeMethod method;
    unsigned seed;
    // The knots negated: the same points in the same order, run by a
    // descending parameter.
    bool descending;
};

class NurbsLinearizationProperty : public ::testing::TestWithParam<PropertyCase> {
protected:
    // The curves of the case, each with the options it is tested with.
    std::vector<std::pair<Nurbs, LinearizeOptions>> Curves(int count) const
    {
        std::mt19937 random(GetParam().seed);
        std::vector<std::pair<Nurbs, LinearizeOptions>> curves;
        for (int i = 0; i < count; ++i) {
            Nurbs curve = RandomNurbs(random);
            if (GetParam().descending) {
                std::vector<double> knots = curve.Knots();
                for (double& u : knots)
                    u = -u;
                curve = Nurbs(curve.ControlPoints(), std::move(knots));
            }
            curves.emplace_back(std::move(curve), RandomOptions(random));
        }
        return curves;
    }

    static LinearizeOptions RandomOptions(std::mt19937& random)
    {
        LinearizeOptions options =
            std::uniform_int_distribution<int>(0, 1)(random) ? StandardLinearizeOptions : FineLinearizeOptions;
        options.tolerance = std::pow(10.0, std::uniform_real_distribution<double>(-2, 0.5)(random));
        return options;
    }
};

// The start parameter, every knot inside the range and the end parameter,
// in curve order: the bounds of the spans.
std::vector<double> SpanBounds(const Nurbs& curve)
{
    const double a = curve.StartParameter(), b = curve.EndParameter();
    std::vector<double> bounds{a, b};
    for (double u : curve.Knots())
        if ((u - a) * (u - b) < 0)
            bounds.push_back(u);
    if (a <= b)
        std::sort(bounds.begin(), bounds.end());
    else
        std::sort(bounds.begin(), bounds.end(), std::greater<>());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
    return bounds;
}

// Appends the curve points after pa up to pb, the step from a to b halved
// (at most depth times) until no two consecutive points lie farther apart
// than step.
void AppendCloseSamples(const Nurbs& curve, double a, const P& pa, double b, const P& pb, double step, int depth,
                        std::vector<P>& points)
{
    if (depth > 0 && pa.DistanceTo(pb) > step) {
        const double m = (a + b) / 2;
        const P pm = curve.PointAt(m);
        AppendCloseSamples(curve, a, pa, m, pm, step, depth - 1, points);
        AppendCloseSamples(curve, m, pm, b, pb, step, depth - 1, points);
        return;
    }
    points.push_back(pb);
}

// Curve points in curve order: n + 1 equal steps of each span (the speed of a
// rational curve can change a lot from span to span), each step split
// further while its points lie farther apart than step.
std::vector<P> DensePoints(const Nurbs& curve, int n, double step = 1e300)
{
    const std::vector<double> bounds = SpanBounds(curve);
    std::vector<P> points{curve.StartPoint()};
    for (std::size_t k = 1; k < bounds.size(); ++k) {
        double t0 = bounds[k - 1];
        P p0 = curve.PointAt(t0);
        for (int j = 1; j <= n; ++j) {
            const double t1 = bounds[k - 1] + (bounds[k] - bounds[k - 1]) * j / n;
            const P p1 = curve.PointAt(t1);
            AppendCloseSamples(curve, t0, p0, t1, p1, step, 16, points);
            t0 = t1;
            p0 = p1;
        }
    }
    return points;
}

// The distance of q from the nearest segment of the polyline; segments
// whose box lies farther away than the best so far are skipped.
double DistanceToPolyline(const Polyline& line, const P& q)
{
    double best = line.Start().DistanceTo(q);
    P previous = line.Start();
    for (const P& p : line.Points()) {
        if (q.x > std::fmin(previous.x, p.x) - best && q.x < std::fmax(previous.x, p.x) + best &&
            q.y > std::fmin(previous.y, p.y) - best && q.y < std::fmax(previous.y, p.y) + best)
            best = std::fmin(best, DistanceToSegment(previous, p, q));
        previous = p;
    }
    return best;
}

TEST_P(NurbsLinearizationProperty, StaysOnTheCurveWithinTheTolerance)
{
    const bool descending = GetParam().descending;
    int i = 0;
    for (const auto& [curve, options] : Curves(20)) {
        const double tolerance = options.tolerance * (1 + 1e-9);
        SCOPED_TRACE(testing::Message() << "curve " << i++ << " tolerance " << options.tolerance << curve);

        const CurveSamples samples = curve.LinearizeWithParameters({true, {}}, {GetParam().method, options});
        ASSERT_GE(samples.size(), 2u);
        EXPECT_EQ(samples.front().point, curve.StartPoint());
        EXPECT_EQ(samples.front().parameter, curve.StartParameter());
        EXPECT_EQ(samples.back().point, curve.EndPoint());
        EXPECT_EQ(samples.back().parameter, curve.EndParameter());
        for (std::size_t k = 1; k < samples.size(); ++k) {
            if (descending)
                ASSERT_GE(samples[k - 1].parameter, samples[k].parameter);
            else
                ASSERT_LE(samples[k - 1].parameter, samples[k].parameter);
            const P on = curve.PointAt(samples[k].parameter);
            ASSERT_LE(on.DistanceTo(samples[k].point), 1e-9 * (1 + Length(on)));
        }

        const Polyline line = curve.Linearize(options, GetParam().method);
        EXPECT_EQ(line.Start(), curve.StartPoint());
        // The last piece may be a Bezier, whose own evaluation at its end
        // can differ from its end point in the last bit.
        EXPECT_LE(line.EndPoint().DistanceTo(curve.EndPoint()), 1e-12 * (1 + Length(curve.EndPoint())));
        double farthest = 0;
        for (const P& q : DensePoints(curve, 50))
            farthest = std::fmax(farthest, DistanceToPolyline(line, q));
        EXPECT_LE(farthest, tolerance);

        if (HasFailure())
            return;
    }
}

// The box with options holds every curve point within the tolerance, and it
// lies within the box of the control points, which holds the curve.
TEST_P(NurbsLinearizationProperty, BoxHoldsTheCurveWithinTheTolerance)
{
    int i = 0;
    for (const auto& [curve, options] : Curves(20)) {
        SCOPED_TRACE(testing::Message() << "curve " << i++ << " tolerance " << options.tolerance << curve);
        const Rect<double, 0u> box = curve.BoundingBoxWithOptions(options, GetParam().method);
        const double tolerance = options.tolerance * (1 + 1e-9);
        for (const P& q : DensePoints(curve, 50)) {
            ASSERT_GE(q.x, box.Left() - tolerance);
            ASSERT_LE(q.x, box.Right() + tolerance);
            ASSERT_GE(q.y, box.Bottom() - tolerance);
            ASSERT_LE(q.y, box.Top() + tolerance);
        }
        const Rect<double, 0u> control = curve.BoundingBox();
        EXPECT_GE(box.Left(), control.Left() - 1e-9);
        EXPECT_LE(box.Right(), control.Right() + 1e-9);
        EXPECT_GE(box.Bottom(), control.Bottom() - 1e-9);
        EXPECT_LE(box.Top(), control.Top() + 1e-9);
        if (HasFailure())
            return;
    }
}

// A clamped curve from (0, 0) to (100, 0) whose control points move to the
// right: it never runs back along its chord, the x axis, so its deviation
// from the chord is its largest |y|.
Nurbs CurveOverTheXAxis(std::mt19937& random, bool descending)
{
    std::uniform_int_distribution<int> degreeOf(1, 5), spansOf(1, 6), coin(0, 2);
    std::uniform_real_distribution<double> height(-30, 30), weight(0.2, 5), step(0.1, 2);
    const int p = degreeOf(random);
    const int spans = spansOf(random);
    const bool polynomial = coin(random) == 0;
    std::vector<double> knots(static_cast<std::size_t>(p + 1), 0.0);
    double u = 0;
    for (int s = 0; s < spans; ++s) {
        u += step(random);
        knots.push_back(u);
    }
    knots.insert(knots.end(), static_cast<std::size_t>(p), u);
    const std::size_t count = knots.size() - static_cast<std::size_t>(p) - 1;
    std::vector<WeightedPoint> points;
    for (std::size_t k = 0; k < count; ++k) {
        const bool end = k == 0 || k + 1 == count;
        points.push_back({{100.0 * k / (count - 1), end ? 0 : height(random)}, polynomial ? 1.0 : weight(random)});
    }
    if (descending)
        for (double& knot : knots)
            knot = -knot;
    return Nurbs(std::move(points), std::move(knots));
}

// The deviation from the chord, measured on the linearisation, agrees with
// the largest distance of dense curve points from the chord within the
// tolerance. Points s apart miss the farthest one by about curvature * s^2 / 8,
// a small share of the tolerance t for s = 0.3 sqrt(t).
TEST_P(NurbsLinearizationProperty, ChordDeviationAgreesWithADenseMeasurement)
{
    std::mt19937 random(GetParam().seed);
    for (int i = 0; i < 12; ++i) {
        const Nurbs curve = CurveOverTheXAxis(random, GetParam().descending);
        const LinearizeOptions options = RandomOptions(random);
        SCOPED_TRACE(testing::Message() << "curve " << i << " tolerance " << options.tolerance << curve);
        double measured = 0;
        for (const P& q : DensePoints(curve, 8, 0.3 * std::sqrt(options.tolerance)))
            measured = std::fmax(measured, std::fabs(q.y));
        EXPECT_NEAR(curve.ChordDeviation(0, {GetParam().method, options}, false), measured,
                    options.tolerance * (1 + 1e-9));
        if (HasFailure())
            return;
    }
}

// A span's linearisation is that of the span as a curve of its own with the
// fine set and method 2, whatever is asked: within 0.01 mm of the span, from
// its start to its end, also for descending knots.
TEST(NurbsSpanLinearization, StaysWithinTheFineToleranceOfTheSpan)
{
    std::mt19937 random(31);
    for (int i = 0; i < 30; ++i) {
        Nurbs curve = RandomNurbs(random);
        if (i % 2) {
            std::vector<double> knots = curve.Knots();
            for (double& u : knots)
                u = -u;
            curve = Nurbs(curve.ControlPoints(), std::move(knots));
        }
        const std::int32_t k = std::uniform_int_distribution<std::int32_t>(0, curve.SpanCount() - 1)(random);
        const ActiveNurbsSegment span = curve.SegmentAt(k);
        SCOPED_TRACE(testing::Message() << "curve " << i << " span " << k << curve);
        const Polyline line = span.Linearize(StandardLinearizeOptions, 0);
        const double a = span.StartParameter(), b = span.EndParameter();
        EXPECT_EQ(line.Start(), span.PointAt(a));
        EXPECT_LE(line.EndPoint().DistanceTo(span.PointAt(b)), 1e-12 * (1 + Length(span.PointAt(b))));
        double farthest = 0;
        for (int j = 0; j <= 200; ++j)
            farthest = std::fmax(farthest, DistanceToPolyline(line, span.PointAt(a + (b - a) * j / 200)));
        EXPECT_LE(farthest, FineLinearizeOptions.tolerance * (1 + 1e-9));
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NurbsLinearizationProperty,
                         ::testing::Values(PropertyCase{"projection_based", 0, 21, false},
                                           PropertyCase{"derivation_based", 1, 22, false},
                                           PropertyCase{"equal_angles", 2, 23, false},
                                           PropertyCase{"other_method", 5, 24, false},
                                           PropertyCase{"projection_based_descending", 0, 25, true},
                                           PropertyCase{"derivation_based_descending", 1, 26, true},
                                           PropertyCase{"equal_angles_descending", 2, 27, true},
                                           PropertyCase{"other_method_descending", 5, 28, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
