/*
 * Tests the search for the active span of a NURBS curve, the evaluation on that span, and the
 * basis functions beneath it. Expected values come from independent sources: hand-traced knot
 * windows, Bezier and Lagrange formulas, a circle, and central differences. Exact comparisons mark
 * results that must agree to the last bit between two routes, tolerances mark those that merely
 * approximate each other.
 */
#include "Curves/ActiveNurbsSegment.h"

#include "Curves/Nurbs.h"
#include "Curves/NurbsBasis.h"
#include "Geometry/Polyline.h"
#include "NurbsTestCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <random>

using namespace Halvorn;
using namespace NurbsTestCurves;

namespace {

// One lookup on a cubic: the parameter t, the index of the first control point that acts there,
// and the eight local knots around the span.
struct SpanSearchCase {
    const char* name;
    std::vector<double> knots;
    double t;
    std::uint32_t firstIndex;
    std::vector<double> local;
};

class SpanSearchTest : public ::testing::TestWithParam<SpanSearchCase> {};

TEST_P(SpanSearchTest, FindsTheSpanOfTheParameter)
{
    const SpanSearchCase& c = GetParam();
    // The number of points is the number of knots minus degree minus 1, with degree 3: nine knots
    // take five points. The curve derives its degree from the two counts, so this keeps it cubic.
    const std::size_t points = c.knots.size() - 4;
    std::vector<WeightedPoint> cps;
    // The x of each point is its own index, so the first control point of a segment tells where
    // its window starts.
    for (std::size_t k = 0; k < points; ++k)
        cps.push_back({{double(k), double(k * k)}, 1.0});
    const ActiveNurbsSegment segment(c.t, Nurbs(cps, c.knots));
    EXPECT_EQ(segment.Degree(), 3);
    EXPECT_EQ(segment.FirstIndex(), c.firstIndex);
    EXPECT_EQ(segment.Knots(), c.local);
    ASSERT_EQ(segment.ControlPoints().size(), 4u);
    EXPECT_EQ(segment.ControlPoints()[0].point.x, double(c.firstIndex));
    // With p = 3, local knots 3 and 4 bound the span itself; the others just feed the basis
    // functions.
    EXPECT_EQ(segment.StartParameter(), c.local[3]);
    EXPECT_EQ(segment.EndParameter(), c.local[4]);
}

// Two spans, 0 to 1 and 1 to 2, with first control points 0 and 1.
const std::vector<double> clamped = {0, 0, 0, 0, 1, 2, 2, 2, 2};
// The triple knot leaves empty spans between its copies that the search has to step over, so the
// first index jumps from 0 to 3.
const std::vector<double> interiorTriple = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2};
// The same layout running downwards; the start is the larger parameter, and 3 lies before it.
const std::vector<double> descending = {2, 2, 2, 2, 1, 0, 0, 0, 0};

// An interior knot belongs to the span that starts there, while the end belongs to the last span.
// For the clamped knots at t = 1 the span begins at knot 4, so the first index is 4 - 3 = 1 and
// the window is knots 1 to 8. Parameters outside the range fall to the nearest end span.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpanSearchTest,
    ::testing::Values(SpanSearchCase{"inside_the_first_span", clamped, 0.5, 0, {0, 0, 0, 0, 1, 2, 2, 2}},
                      SpanSearchCase{"at_the_start", clamped, 0, 0, {0, 0, 0, 0, 1, 2, 2, 2}},
                      SpanSearchCase{"below_the_range", clamped, -1, 0, {0, 0, 0, 0, 1, 2, 2, 2}},
                      SpanSearchCase{"at_an_interior_knot", clamped, 1, 1, {0, 0, 0, 1, 2, 2, 2, 2}},
                      SpanSearchCase{"at_the_end", clamped, 2, 1, {0, 0, 0, 1, 2, 2, 2, 2}},
                      SpanSearchCase{"beyond_the_end", clamped, 5, 1, {0, 0, 0, 1, 2, 2, 2, 2}},
                      SpanSearchCase{"at_a_knot_of_multiplicity_p", interiorTriple, 1, 3, {0, 1, 1, 1, 2, 2, 2, 2}},
                      SpanSearchCase{
                          "below_a_knot_of_multiplicity_p", interiorTriple, 0.99, 0, {0, 0, 0, 0, 1, 1, 1, 2}},
                      SpanSearchCase{"descending_above_the_start", descending, 3, 0, {2, 2, 2, 2, 1, 0, 0, 0}},
                      SpanSearchCase{"descending_at_the_start", descending, 2, 0, {2, 2, 2, 2, 1, 0, 0, 0}},
                      SpanSearchCase{"descending_inside_the_first_span", descending, 1.5, 0, {2, 2, 2, 2, 1, 0, 0, 0}},
                      SpanSearchCase{"descending_inside_the_last_span", descending, 0.5, 1, {2, 2, 2, 1, 0, 0, 0, 0}},
                      SpanSearchCase{"descending_below_the_end", descending, -1, 1, {2, 2, 2, 1, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ActiveNurbsSegmentTest, ExtrapolatesThePieceOutsideTheRange)
{
    // The first piece is a cubic polynomial: four of its points inside the
    // span fix it, and the point at -1 is its Lagrange extrapolation.
    const Nurbs curve = ClampedCubic();
    // Four distinct parameters inside the first span; a point from the next piece would follow
    // another polynomial and spoil the prediction.
    const double ts[] = {0.1, 0.4, 0.6, 0.9};
    const double x = -1;
    P expected;
    for (int i = 0; i < 4; ++i) {
        double l = 1;
        // The weight is 1 at its own sample and 0 at the other three. At x = -1 the first one is
        // already about 35.5, which magnifies rounding and calls for a looser tolerance than
        // evaluation inside the span.
        for (int j = 0; j < 4; ++j)
            if (j != i)
                l *= (x - ts[j]) / (ts[i] - ts[j]);
        expected += curve.PointAt(ts[i]) * l;
    }
    ExpectNear(curve.PointAt(x), expected, 1e-12);
}

TEST(ActiveNurbsSegmentTest, SingleSpanWithUnitWeightsIsTheBezierCurve)
{
    const P b[] = {{0, 0}, {1, 3}, {4, 3}, {5, -1}};
    // With a single clamped span the basis functions are the Bernstein polynomials. At t = 0.5 the
    // factors are 1/8, 3/8, 3/8 and 1/8, which gives the point (2.5, 2.125).
    const Nurbs curve(UnitWeights({b[0], b[1], b[2], b[3]}), {0, 0, 0, 0, 1, 1, 1, 1});
    for (double t : {0.0, 0.25, 0.5, 0.8, 1.0}) {
        const double s = 1 - t;
        const P bezier = b[0] * (s * s * s) + b[1] * (3 * s * s * t) + b[2] * (3 * s * t * t) + b[3] * (t * t * t);
        ExpectNear(curve.PointAt(t), bezier, 1e-14);
    }
}

TEST(ActiveNurbsSegmentTest, RationalQuarterCircleLiesOnTheCircle)
{
    const Nurbs arc = QuarterCircle(10);
    const ActiveNurbsSegment segment = arc.SegmentAt(0);
    // A step of 0.125 is exact in binary, so the loop reaches t = 1 without drift and the end of
    // the arc is tested too.
    for (double t = 0; t <= 1; t += 0.125) {
        EXPECT_NEAR(Length(segment.PointAt(t)), 10, 1e-13);
        // Counter-clockwise around the origin: curvature 1/r.
        EXPECT_NEAR(segment.Curvature(t), 0.1, 1e-12);
    }
}

// A knot window and its degree; the span under test runs from knot p to knot p + 1.
struct BasisCase {
    const char* name;
    std::vector<double> knots; // 2p + 2 local knots
    std::int32_t degree;
};

class NurbsBasisTest : public ::testing::TestWithParam<BasisCase> {};

// Inside the span the values are non-negative and sum to 1; the first and
// second derivatives agree with central differences of the values.
TEST_P(NurbsBasisTest, PartitionOfUnityAndDerivatives)
{
    const BasisCase& c = GetParam();
    const double a = c.knots[c.degree], b = c.knots[c.degree + 1];
    // The step scales with the span, so short and long spans are differenced alike. A span of zero
    // length would make it 0 and the quotients below meaningless, so each case needs distinct
    // knots at p and p + 1.
    const double h = 1e-6 * (b - a);
    // Staying a tenth of the span away from either end keeps t - h and t + h inside it. For the
    // double knot case the span is 1.5 to 3 and t runs from 1.65 to 2.85.
    for (int i = 1; i < 10; ++i) {
        const double t = a + (b - a) * i / 10;
        const std::vector<double> n = NurbsBasis(c.knots, c.degree, t);
        ASSERT_EQ(n.size(), std::size_t(c.degree + 1));
        EXPECT_NEAR(std::accumulate(n.begin(), n.end(), 0.0), 1, 1e-14);
        for (double v : n)
            EXPECT_GE(v, 0);
        const NurbsBasisValues nd = NurbsBasisWithDerivatives(c.knots, c.degree, t);
        const std::vector<double> s = NurbsBasisSecondDerivatives(c.knots, c.degree, t);
        const std::vector<double> up = NurbsBasis(c.knots, c.degree, t + h);
        const std::vector<double> down = NurbsBasis(c.knots, c.degree, t - h);
        // Second derivatives are checked against differences of the first ones. A second
        // difference of the values would divide by h squared, about 1e-12 of the squared span, and
        // drown in rounding.
        const NurbsBasisValues dup = NurbsBasisWithDerivatives(c.knots, c.degree, t + h);
        const NurbsBasisValues ddown = NurbsBasisWithDerivatives(c.knots, c.degree, t - h);
        for (int k = 0; k <= c.degree; ++k) {
            // Exact on purpose: the plain and the derivative routine must yield identical values,
            // so a change to the arithmetic of one has to be matched in the other.
            EXPECT_EQ(nd.values[k], n[k]);
            EXPECT_NEAR(nd.derivatives[k], (up[k] - down[k]) / (2 * h), 1e-6) << k;
            EXPECT_NEAR(s[k], (dup.derivatives[k] - ddown.derivatives[k]) / (2 * h), 1e-4) << k;
        }
    }
}

// Each window has 2p + 2 knots, from 4 for degree 1 to 12 for degree 5. The cases vary spacing and
// repeated knots next to the tested span, where basis terms can have zero denominators.
INSTANTIATE_TEST_SUITE_P(
    Cases, NurbsBasisTest,
    ::testing::Values(BasisCase{"linear", {0, 1, 2, 3}, 1}, BasisCase{"quadratic_clamped", {0, 0, 0, 1, 1, 1}, 2},
                      BasisCase{"cubic_uniform", {0, 1, 2, 3, 4, 5, 6, 7}, 3},
                      BasisCase{"cubic_clamped_start", {0, 0, 0, 0, 1, 2, 2, 2}, 3},
                      BasisCase{"cubic_double_knot", {0, 1, 1, 1.5, 3, 3, 4, 5}, 3},
                      BasisCase{"quintic_uneven", {0, 0.5, 0.6, 2, 2, 3, 3.5, 3.6, 5, 7, 7, 8}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NurbsBasisTest, DegreeZero)
{
    // Degree 0 has the one constant function 1, whose derivatives are 0, and it needs no knots at
    // all.
    EXPECT_EQ(NurbsBasis({}, 0, 0.5), std::vector<double>{1});
    EXPECT_EQ(NurbsBasisWithDerivatives({}, 0, 0.5).derivatives, std::vector<double>{0});
    EXPECT_EQ(NurbsBasisSecondDerivatives({}, 0, 0.5), std::vector<double>{0});
    // Too few knots for the degree: nothing is read.
    EXPECT_TRUE(NurbsBasis(std::vector<double>{0, 1}, 2, 0.5).empty());
}

// The direction is judged from the ends: 2, 3, 1 counts as descending although it first rises.
// Equal ends and an empty list do not.
TEST(NurbsBasisTest, KnotsDescending)
{
    EXPECT_FALSE(KnotsDescending({}));
    EXPECT_FALSE(KnotsDescending(std::vector<double>{0, 0, 1}));
    EXPECT_FALSE(KnotsDescending(std::vector<double>{1, 1}));
    EXPECT_TRUE(KnotsDescending(std::vector<double>{2, 3, 1}));
}

// The rational derivatives agree with central differences of the points,
// over random curves and parameters inside their spans.
TEST(ActiveNurbsSegmentTest, DerivativesMatchDifferences)
{
    // The fixed seed repeats the same curves on each run; the distributions may still draw other
    // numbers with another standard library.
    std::mt19937 random(31);
    for (int i = 0; i < 100; ++i) {
        const Nurbs curve = RandomNurbs(random);
        for (NurbsSegmentIterator it = curve.SegmentsBegin(); it != curve.SegmentsEnd(); ++it) {
            const ActiveNurbsSegment& s = *it;
            const double a = s.StartParameter(), b = s.EndParameter();
            // The margin of a tenth keeps t clear of the knots, so the curve's own search finds
            // the same span as the iterator and the exact comparisons below can hold.
            const double t = a + (b - a) * std::uniform_real_distribution<double>(0.1, 0.9)(random);
            const double h = 1e-5 * (b - a);
            const auto [point, derivative] = s.PointAndDerivativeAt(t);
            // The combined evaluation, the single ones and the curve itself must agree exactly,
            // not just closely.
            EXPECT_EQ(point, s.PointAt(t));
            EXPECT_EQ(point, curve.PointAt(t));
            EXPECT_EQ(derivative, s.DerivativeAt(t));
            EXPECT_DOUBLE_EQ(s.SpeedAt(t), std::hypot(derivative.x, derivative.y));
            const P difference = (s.PointAt(t + h) - s.PointAt(t - h)) / (2 * h);
            const P second = (s.DerivativeAt(t + h) - s.DerivativeAt(t - h)) / (2 * h);
            // Adding 1 makes the error relative for long vectors and absolute for short ones, with
            // no division by 0. A derivative of length 99 may be off by 1e-3.
            const double scale1 = 1 + Length(derivative);
            const P d2 = s.SecondDerivativeAt(t);
            const double scale2 = 1 + Length(d2);
            EXPECT_LE(Length(difference - derivative) / scale1, 1e-5) << i;
            EXPECT_LE(Length(second - d2) / scale2, 1e-4) << i;
        }
    }
}

TEST(ActiveNurbsSegmentTest, CurvatureAtACuspIsTheLargestDouble)
{
    // The first two control points coincide, so the derivative at 0, twice their difference,
    // vanishes and the curvature formula would divide by 0.
    const Nurbs cusp(UnitWeights({{0, 0}, {0, 0}, {1, 1}}), {0, 0, 0, 1, 1, 1});
    EXPECT_EQ(cusp.SegmentAt(0).Curvature(0), std::numeric_limits<double>::max());
}

TEST(ActiveNurbsSegmentTest, EmptySegment)
{
    // A default curve has no span to find; every query on the segment must then give a zero or
    // empty answer without touching a control point.
    const ActiveNurbsSegment segment(0.5, Nurbs());
    EXPECT_TRUE(segment.IsEmpty());
    EXPECT_EQ(segment.FirstIndex(), 0u);
    EXPECT_EQ(segment.PointAt(0.5), P());
    EXPECT_EQ(segment.EndPoint(), P());
    EXPECT_EQ(segment.PointAndDerivativeAt(0.5), std::make_pair(P(), P()));
    EXPECT_EQ(segment.SecondDerivativeAt(0.5), P());
    EXPECT_EQ(segment.MaxWeight(), 0.0);
    EXPECT_EQ(segment.MinWeight(), 0.0);
    EXPECT_EQ(segment.ControlPolygonLength(), 0.0);
    EXPECT_TRUE(segment.BasisFunctions(0.5).empty());
    EXPECT_EQ(segment.StartParameter(), 0.0);
    EXPECT_EQ(segment.EndParameter(), 0.0);
    EXPECT_EQ(segment.Length(), 0.0);
}

TEST(ActiveNurbsSegmentTest, CurveTooShortForASpanGivesAnEmptySegment)
{
    // Degree 3 from five knots and one point: no span exists.
    const Nurbs curve(UnitWeights({{1, 1}}), {0, 1, 2, 3, 4});
    // Degree 3 needs four control points. The parameter 2 lies within the knots, so it is the lack
    // of points that leaves the segment empty.
    EXPECT_TRUE(ActiveNurbsSegment(2, curve).IsEmpty());
    EXPECT_EQ(curve.PointAt(2), P());
}

TEST(ActiveNurbsSegmentTest, WeightsAndControlPolygon)
{
    // Seven knots and four points make degree 2, so each of the two spans uses three points.
    const Nurbs curve({{{0, 0}, 1}, {{3, 4}, 2.5}, {{3, 0}, 0.5}, {{9, 0}, 4}}, {0, 0, 0, 1, 2, 2, 2});
    const ActiveNurbsSegment first = curve.SegmentAt(0);
    // The weight 4 belongs to the last point, which the first span does not use, so its largest
    // weight is 2.5.
    EXPECT_EQ(first.MaxWeight(), 2.5);
    EXPECT_EQ(first.MinWeight(), 0.5);
    // The first span's polygon measures 5 + 4 = 9, the second one's 4 + 6 = 10; the points in the
    // middle serve both.
    EXPECT_EQ(first.ControlPolygonLength(), 9.0);
    EXPECT_EQ(curve.SegmentAt(1).ControlPolygonLength(), 10.0);
    EXPECT_EQ(first.BasisFunctions(0.5), NurbsBasis(first.Knots(), 2, 0.5));
    EXPECT_EQ(first.EndPoint(), first.PointAt(1));
}

TEST(ActiveNurbsSegmentTest, DelegatesToTheSpanAsACurve)
{
    const Nurbs curve = ClampedCubic();
    const ActiveNurbsSegment first = curve.SegmentAt(0);
    // Splitting at the end of the first span gives the same piece as a curve of its own, an
    // independent measure for the length.
    const Nurbs left = curve.Split(1)[0];
    EXPECT_NEAR(first.Length(), left.Length(), 1e-9);
    // At this coarse setting the length is exactly the chord between the span's ends.
    EXPECT_EQ(first.LengthWithOptions(0.5), first.PointAt(0).DistanceTo(first.PointAt(1)));
    EXPECT_TRUE(first.IsFlat(10));
    EXPECT_FALSE(first.IsFlat(0.1));
    const CurveSamples samples = first.LinearizeWithParameters({true, {}}, {0, FineLinearizeOptions});
    // The samples have to include both ends of the span with their exact parameters.
    EXPECT_EQ(samples.front().parameter, 0.0);
    EXPECT_EQ(samples.back().parameter, 1.0);
    // The caller's options and method make no difference.
    EXPECT_EQ(first.Linearize(StandardLinearizeOptions, 0), first.Linearize(FineLinearizeOptions, 7));
    EXPECT_EQ(first.Linearize(StandardLinearizeOptions, 0).EndPoint(), curve.PointAt(1));
}

} // namespace
