/*
 * Pins down evaluation, span lookup, measuring and flattening on small curves, many with results
 * that can be worked out by hand. A curve is built from weighted points and a knot list, and its
 * degree follows as knots - points - 1, or 0 where that would be negative. Construction accepts
 * malformed input, which IsValid then tells apart, so broken curves are queried too. Evaluation
 * takes parameters outside the range, while span and segment lookups can throw.
 * LinearizeWithParameters pairs its points with parameters, so the tests can evaluate the curve
 * again there and compare.
 */
#include "Curves/Nurbs.h"

#include "Curves/NurbsSampling.h"
#include "Geometry/Polyline.h"
#include "NurbsTestCurves.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>

using namespace Halvorn;
using namespace NurbsTestCurves;

namespace {

constexpr double pi = std::numbers::pi;

// The call is passed as a function so that it runs inside the try block. An exception of a type
// not derived from Error is not caught here and fails the calling test.
void ExpectSegmentNotFound(const std::function<void()>& call)
{
    try {
        call();
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.Message(), "Nurbs: requested segment not found!");
        EXPECT_EQ(e.CustomerMessage(), "");
    }
}

TEST(NurbsTest, ClampedCubic)
{
    const Nurbs curve = ClampedCubic();
    EXPECT_EQ(curve.Degree(), 3u);
    EXPECT_EQ(curve.StartParameter(), 0.0);
    EXPECT_EQ(curve.EndParameter(), 2.0);
    ExpectNear(curve.StartPoint(), P(0, 0), 1e-15);
    ExpectNear(curve.EndPoint(), P(6, 1), 1e-15);
    ExpectNear(curve.PointAt(1), P(2.75, 1.5), 1e-15);
    EXPECT_EQ(curve.SpanCount(), 2);
    EXPECT_TRUE(curve.IsClamped());
    EXPECT_TRUE(curve.IsValid());
    // The pair holds the end of the last span first and its start second, here for the span from 1
    // to 2.
    EXPECT_EQ(curve.LastSpanRange(), std::make_pair(2.0, 1.0));
    ExpectSegmentNotFound([&] { curve.SpanIndexAt(3); });
    // SegmentAt takes the end parameter as outside the curve, unlike SpanIndexAt, which puts 2
    // into the last span. It also throws before the start, where SpanIndexAt answers 0.
    ExpectSegmentNotFound([&] { curve.SegmentAt(2); });
    ExpectSegmentNotFound([&] { curve.SegmentAt(-1); });
    // The span from 1 to 2 starts at knot 4. The first control point acting on it has index 4 - 3
    // = 1, the knot index less the degree.
    EXPECT_EQ(curve.SegmentAt(1).FirstIndex(), 1u);
}

struct SpanIndexCase {
    double t;
    std::int32_t span;
};

class NurbsSpanIndexTest : public ::testing::TestWithParam<SpanIndexCase> {};

TEST_P(NurbsSpanIndexTest, FindsTheSpanHoldingTheParameter)
{
    EXPECT_EQ(ClampedCubic().SpanIndexAt(GetParam().t), GetParam().span);
}

// A parameter before the start counts to the first span, an interior knot to the span it begins,
// and the end parameter to the span before it, as no span begins there.
INSTANTIATE_TEST_SUITE_P(Cases, NurbsSpanIndexTest,
                         ::testing::Values(SpanIndexCase{-5, 0}, SpanIndexCase{0, 0}, SpanIndexCase{0.5, 0},
                                           SpanIndexCase{1, 1}, SpanIndexCase{1.5, 1}, SpanIndexCase{2, 1}));

// The clamped cubic with its knots mirrored into descending order is the
// same curve run by the parameter v = 2 - u.
TEST(NurbsTest, DescendingKnotsRunTheCurveBackwardsInTheParameter)
{
    const Nurbs curve = ClampedCubic();
    // The degree stays 9 - 5 - 1 = 3, so the range goes from knot 3, which is 2, to knot 5, which
    // is 0. The start parameter is therefore the larger one.
    const Nurbs descending(curve.ControlPoints(), {2, 2, 2, 2, 1, 0, 0, 0, 0});
    EXPECT_EQ(descending.StartParameter(), 2.0);
    EXPECT_EQ(descending.EndParameter(), 0.0);
    ExpectNear(descending.StartPoint(), P(0, 0), 1e-15);
    ExpectNear(descending.EndPoint(), P(6, 1), 1e-15);
    // The values -0.5 and 2.5 lie outside the range: the continuation of the curve past both ends
    // must agree too.
    for (double u : {-0.5, 0.0, 0.3, 1.0, 1.6, 2.0, 2.5})
        ExpectNear(descending.PointAt(2 - u), curve.PointAt(u), 1e-13);
    EXPECT_NEAR(descending.Length(), curve.Length(), 1e-12);
    const Polyline line = descending.Linearize(FineLinearizeOptions, 1);
    EXPECT_EQ(line.Start(), descending.StartPoint());
    EXPECT_EQ(line.EndPoint(), descending.EndPoint());
    const CurveSamples samples = descending.LinearizeWithParameters({true, {}}, {0, FineLinearizeOptions});
    // Samples come in the order the curve is run, so their parameters fall here. Code that takes
    // them as ascending would fail on such a curve.
    EXPECT_EQ(samples.front().parameter, 2.0);
    EXPECT_EQ(samples.back().parameter, 0.0);
    for (const CurveSample& s : samples)
        ExpectNear(s.point, curve.PointAt(2 - s.parameter), 1e-12);
}

TEST(NurbsTest, UniformCubicIsValidButNotClamped)
{
    // With degree 3 the range runs from knot 3 to knot 5. Each of those values occurs once in the
    // knots, not the four times a clamped cubic needs, and that alone does not make the curve
    // malformed.
    const Nurbs curve(ClampedCubic().ControlPoints(), {0, 1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(curve.StartParameter(), 3.0);
    EXPECT_EQ(curve.EndParameter(), 5.0);
    EXPECT_FALSE(curve.IsClamped());
    EXPECT_TRUE(curve.IsValid());
}

struct ValidityCase {
    const char* name;
    std::size_t points;
    std::vector<double> knots;
    bool valid;
    double weight = 1.0; // of the second control point
};

class NurbsValidityTest : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(NurbsValidityTest, FollowsTheRulesOfAWellFormedCurve)
{
    const ValidityCase& c = GetParam();
    std::vector<WeightedPoint> points;
    // The points zigzag between y = 0 and y = 1, so neighbours never coincide and the outcome
    // depends on the counts, the knots and the one weight.
    for (std::size_t k = 0; k < c.points; ++k)
        points.push_back({{double(k), double(k % 2)}, k == 1 ? c.weight : 1.0});
    EXPECT_EQ(Nurbs(points, c.knots).IsValid(), c.valid);
}

// Ordered comparisons with this value are false, so a rule that rejects a weight when it is <= 0
// would let it through. The cases that use it expect a rejection all the same.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The degree decides what each case means. Seven points and ten knots give 2, so three equal
// interior knots are degree + 1. Two points and six knots give 3, although a cubic span needs four
// points. Six points and ten knots also give 3, so five equal knots at an end are one more than
// clamping takes.
INSTANTIATE_TEST_SUITE_P(
    Cases, NurbsValidityTest,
    ::testing::Values(ValidityCase{"interior_run_of_degree_plus_one", 7, {0, 0, 0, 1, 1, 1, 2, 3, 3, 3}, false},
                      ValidityCase{"run_too_close_to_the_end_to_be_examined", 6, {0, 0, 0, 1, 1, 1, 2, 2, 2}, true},
                      ValidityCase{"zero_weight", 6, {0, 0, 0, 1, 1, 2, 3, 3, 3}, false, 0.0},
                      ValidityCase{"negative_weight", 6, {0, 0, 0, 1, 1, 2, 3, 3, 3}, false, -1.0},
                      ValidityCase{"weight_not_a_number", 6, {0, 0, 0, 1, 1, 2, 3, 3, 3}, false, nan},
                      ValidityCase{"clamped_quadratic", 6, {0, 0, 0, 1, 1, 2, 3, 3, 3}, true},
                      ValidityCase{"too_few_knots", 2, {0, 1, 2}, false},
                      ValidityCase{"one_control_point", 1, {0, 0, 1, 1}, false},
                      ValidityCase{"degree_not_below_points", 2, {0, 0, 0, 1, 1, 1}, false},
                      ValidityCase{"more_points_than_knots", 5, {0, 0, 1, 1}, false},
                      ValidityCase{"descending_knots", 5, {0, 0, 0, 0, 2, 1, 2, 2, 2}, false},
                      ValidityCase{"knot_not_a_number", 5, {0, 0, 0, 0, nan, 2, 2, 2, 2}, false},
                      ValidityCase{"start_run_too_long", 6, {0, 0, 0, 0, 0, 1, 2, 2, 2, 2}, false},
                      ValidityCase{"end_run_too_long", 6, {0, 0, 0, 0, 1, 2, 2, 2, 2, 2}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NurbsTest, MorePointsThanKnotsGivesDegreeZeroNotAWrappedDegree)
{
    // Here knots - points - 1 is 3 - 5 - 1 = -3. In unsigned arithmetic that would be a huge
    // degree, and index computations based on it would leave the arrays.
    const Nurbs curve(UnitWeights({{0, 0}, {3, 4}, {3, 0}, {9, 9}, {1, 1}}), {0, 1, 2});
    EXPECT_EQ(curve.Degree(), 0u);
    EXPECT_FALSE(curve.IsValid());
    EXPECT_NO_THROW(curve.PointAt(0.5));
    EXPECT_TRUE(std::isfinite(curve.Length()));
    EXPECT_NO_THROW(curve.Linearize(StandardLinearizeOptions, 2));
}

TEST(NurbsTest, CurveWithoutKnots)
{
    // The control points are there, yet without knots there is no parameter range. Points come
    // back as the origin, measures as zero and boxes as empty, while the lookups throw because
    // they have no neutral answer.
    const Nurbs curve(UnitWeights({{1, 1}, {2, 2}}), {});
    EXPECT_EQ(curve.PointAt(3), P());
    EXPECT_EQ(curve.StartPoint(), P());
    EXPECT_EQ(curve.EndPoint(), P());
    EXPECT_EQ(curve.StartParameter(), 0.0);
    EXPECT_EQ(curve.EndParameter(), 0.0);
    EXPECT_EQ(curve.LastSpanRange(), std::make_pair(0.0, 0.0));
    EXPECT_EQ(curve.Length(), 0.0);
    // The polyline still has a start and one further point, both at the origin, whereas the
    // sampling below yields a single sample.
    EXPECT_EQ(curve.Linearize(StandardLinearizeOptions, 0), Polyline(P(), {P()}));
    // The answer is the fixed value 1, not the limit of 0.1 passed in.
    EXPECT_EQ(curve.ChordDeviation(0.1, {}, false), 1.0);
    EXPECT_TRUE(curve.BoundingBox().IsEmpty());
    EXPECT_TRUE(curve.BoundingBoxWithOptions(FineLinearizeOptions, 2).IsEmpty());
    EXPECT_EQ(curve.SpanCount(), 0);
    EXPECT_FALSE(curve.IsClamped());
    EXPECT_TRUE(curve.SegmentsBegin() == curve.SegmentsEnd());
    EXPECT_FALSE(curve.SegmentsBegin().HasSegment());
    ExpectSegmentNotFound([&] { curve.SpanIndexAt(0); });
    ExpectSegmentNotFound([&] { curve.SegmentAt(0); });
    const CurveSamples samples = curve.LinearizeWithParameters({true, {}}, {0, StandardLinearizeOptions});
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].point, P());
}

TEST(NurbsTest, KnotsWithoutControlPointsHaveARangeButNoSpans)
{
    // The empty side of a split at the end of a clamped cubic.
    const Nurbs curve({}, {2, 2, 2, 2});
    // Four knots and no points give 4 - 0 - 1 = 3, so the degree alone does not tell that there is
    // anything to evaluate.
    EXPECT_EQ(curve.Degree(), 3u);
    EXPECT_EQ(curve.EndPoint(), P());
    EXPECT_EQ(curve.SpanCount(), 0);
    EXPECT_FALSE(curve.IsValid());
    EXPECT_EQ(curve.PointAt(2), P());
    EXPECT_EQ(curve.Length(), 0.0);
    ExpectSegmentNotFound([&] { curve.SpanIndexAt(2); });
    EXPECT_NO_THROW(curve.Linearize(StandardLinearizeOptions, 1));
    EXPECT_NO_THROW(curve.LinearizeWithParameters({true, {}}, {1, StandardLinearizeOptions}));
}

TEST(NurbsTest, KnotMultiplicity)
{
    const Nurbs curve = ClampedCubic();
    // The end values occur four times each in the cubic's knots. A value between knots, outside
    // them or not a number counts zero and raises no error.
    const std::pair<double, std::int32_t> cases[] = {{0, 4}, {1, 1}, {2, 4}, {0.5, 0}, {-1, 0}, {3, 0}, {nan, 0}};
    for (const auto& [x, count] : cases)
        EXPECT_EQ(curve.KnotMultiplicity(x), count) << x;
}

TEST(NurbsTest, SegmentIteratorVisitsEverySpanOfNonZeroLength)
{
    // Degree 2 with a double knot at 1: the span between knots 3 and 4 has no length and is
    // skipped. The others start at knots 2, 4 and 5, which less the degree gives the first indices
    // 0, 2 and 3.
    const Nurbs curve(UnitWeights({{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}, {5, 1}}), {0, 0, 0, 1, 1, 2, 3, 3, 3});
    std::vector<std::uint32_t> firstIndices;
    for (NurbsSegmentIterator it = curve.SegmentsBegin(); it != curve.SegmentsEnd(); ++it)
        firstIndices.push_back(it->FirstIndex());
    EXPECT_EQ(curve.SpanCount(), 3);
    EXPECT_EQ(firstIndices, (std::vector<std::uint32_t>{0, 2, 3}));

    // Three steps from the first of three spans lead one past the last. HasSegment remains true
    // there, so a loop has to end by comparing with SegmentsEnd.
    NurbsSegmentIterator it = curve.SegmentsBegin();
    for (int k = 0; k < 3; ++k)
        ++it;
    // Past the last span the previous segment stays.
    ASSERT_TRUE(it.HasSegment());
    EXPECT_EQ(it->FirstIndex(), 3u);

    // With all knots equal the range has no length, so there is no span to visit although the
    // curve has two points.
    const Nurbs degenerate(UnitWeights({{0, 0}, {1, 1}}), {1, 1, 1, 1});
    EXPECT_TRUE(degenerate.SegmentsBegin() == degenerate.SegmentsEnd());
}

struct LengthCase {
    const char* name;
    Nurbs curve;
    double length;
    // A tolerance of 0 demands the exact value. The degree zero case can meet it because its edges
    // measure exactly 5 and 4.
    double tolerance;
};

class NurbsLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(NurbsLengthTest, MeasuresTheCurve)
{
    EXPECT_NEAR(GetParam().curve.Length(), GetParam().length, GetParam().tolerance);
    // A limit of zero or less means no limit, so the full length must come back, and bit for bit
    // the same.
    EXPECT_EQ(GetParam().curve.Length(), GetParam().curve.LengthWithOptions(-1));
    EXPECT_EQ(GetParam().curve.Length(), GetParam().curve.LengthWithOptions(0));
}

// The expected lengths follow from the shapes: the polyline is 5 + 4, the curve with the gap is
// two unit pieces and a unit jump, and a quarter circle of radius 10 is 10 * pi / 2. A common
// factor on all weights cancels in a rational curve, so it must not change the length.
INSTANTIATE_TEST_SUITE_P(
    Cases, NurbsLengthTest,
    ::testing::Values(
        LengthCase{"straight_cubic",
                   Nurbs(UnitWeights({{0, 0}, {1, 0}, {3, 0}, {4, 0}, {10, 0}}), {0, 0, 0, 0, 1, 2, 2, 2, 2}), 10,
                   1e-3},
        LengthCase{"polyline_of_degree_one", Nurbs(UnitWeights({{0, 0}, {3, 4}, {3, 0}}), {0, 0, 1, 2, 2}), 9, 1e-12},
        // A repeated interior knot of multiplicity p + 1 between pieces that
        // do not meet: the jump counts as a straight segment.
        LengthCase{"gap_between_pieces", Nurbs(UnitWeights({{0, 0}, {1, 0}, {1, 1}, {2, 1}}), {0, 0, 1, 1, 2, 2}), 3,
                   1e-12},
        LengthCase{"degree_zero_is_its_control_polygon", Nurbs(UnitWeights({{0, 0}, {3, 4}, {3, 0}}), {0, 1, 2, 3}), 9,
                   0},
        LengthCase{"quarter_circle", QuarterCircle(10), 5 * pi, 1e-3},
        LengthCase{"quarter_circle_weights_scaled", QuarterCircle(10, 1e-3), 5 * pi, 1e-3},
        LengthCase{"reversed_knots_length_is_positive", ClampedCubic().Reversed(), ClampedCubic().Length(), 1e-9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NurbsTest, LengthWithALimitStopsAtTheFirstChordAboveIt)
{
    const Nurbs curve = ClampedCubic();
    // This is the chord of the first span, from 0 to 1. Half of it as the limit is exceeded at
    // once, and what comes back is the chord reached, not the limit.
    const double chord = curve.StartPoint().DistanceTo(curve.PointAt(1));
    EXPECT_EQ(curve.LengthWithOptions(chord / 2), chord);
    EXPECT_NEAR(curve.LengthWithOptions(1e6), curve.Length(), 1e-12);
}

TEST(NurbsTest, ExtremeWeightsGiveAFiniteLengthQuickly)
{
    const double weights[] = {1e300, std::numeric_limits<double>::infinity(), nan, -2, 0};
    for (double w : weights) {
        // A subdivision that stops only once a chord is close enough may never stop on points that
        // are not numbers, which the time bound below would reveal. The weight -2 brings a pole:
        // the denominator is 1 at both ends but 0.25 - 1 + 0.25 = -0.5 in the middle, so it passes
        // zero twice.
        const Nurbs curve({{{0, 0}, 1}, {{5, 5}, w}, {{10, 0}, 1}}, {0, 0, 0, 1, 1, 1});
        const auto start = std::chrono::steady_clock::now();
        const double length = curve.Length();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500)) << w;
        (void)length;
    }
}

TEST(NurbsTest, ChordDeviation)
{
    // The chord between the ends of this arc lies 10 / sqrt(2), about 7.07, from the centre, so
    // the arc rises about 2.93 above it. The first limit is well above that height, the second far
    // below.
    const Nurbs arc = QuarterCircle(10);
    // Above the control polygon's deviation the limit itself comes back.
    EXPECT_EQ(arc.ChordDeviation(8, {2, FineLinearizeOptions}, false), 8.0);
    // Below it, the curve's own deviation from its chord.
    EXPECT_NEAR(arc.ChordDeviation(0.01, {2, FineLinearizeOptions}, false), 10 - 10 / std::sqrt(2.0), 0.01);
}

TEST(NurbsTest, BoxesOfTheControlPointsAndOfTheCurve)
{
    const Nurbs arc = QuarterCircle(10);
    const Rect<double, 0u> control = arc.BoundingBox();
    EXPECT_EQ(control.Left(), 0.0);
    EXPECT_EQ(control.Bottom(), 0.0);
    EXPECT_EQ(control.Right(), 10.0);
    EXPECT_EQ(control.Top(), 10.0);
    const Rect<double, 0u> box = arc.BoundingBoxWithOptions(StandardLinearizeOptions, 2);
    EXPECT_NEAR(box.Left(), 0, 1e-12);
    EXPECT_NEAR(box.Right(), 10, 1e-12);

    // The middle control point has weight 1/2 at the parameter 0.5, so the curve peaks at y = 5
    // while its control polygon reaches 10. The two kinds of box must differ by that much.
    const Nurbs bump(UnitWeights({{0, 0}, {5, 10}, {10, 0}}), {0, 0, 0, 1, 1, 1});
    const Rect<double, 0u> curveBox = bump.BoundingBoxWithOptions(FineLinearizeOptions, 0);
    // The box comes from points on the curve. It may miss the peak by up to the tolerance but can
    // exceed it only by rounding, hence the two unequal bounds.
    EXPECT_NEAR(curveBox.Top(), 5, FineLinearizeOptions.tolerance);
    EXPECT_LE(curveBox.Top(), 5 + 1e-12);
    EXPECT_EQ(bump.BoundingBox().Top(), 10.0);
}

TEST(NurbsTest, LinearizationOfTheQuarterCircle)
{
    const Nurbs arc = QuarterCircle(10);
    for (LinearizeMethod method : {0u, 1u, 2u, 3u}) {
        const Polyline line = arc.Linearize(StandardLinearizeOptions, method);
        EXPECT_EQ(line.Start(), arc.StartPoint());
        EXPECT_EQ(line.EndPoint(), arc.EndPoint());
        P previous = line.Start();
        for (const P& p : line.Points()) {
            EXPECT_NEAR(Length(p), 10, 1e-12);
            // A chord with half length h leaves a gap of 10 - sqrt(100 - h * h) to a circle of
            // radius 10. A chord of length 2, for example, leaves about 0.05.
            const double half = previous.DistanceTo(p) / 2;
            EXPECT_LE(10 - std::sqrt(100 - half * half), StandardLinearizeOptions.tolerance);
            previous = p;
        }
    }
}

TEST(NurbsTest, ControlPolygonFlatness)
{
    // With two points nothing lies between the ends, so the polygon is flat even at a tolerance of
    // 0 or below. The peak stands 1 above its chord, between the two tolerances it is tried with.
    const std::vector<WeightedPoint> two = UnitWeights({{0, 0}, {5, 5}});
    const std::vector<WeightedPoint> collinear = UnitWeights({{0, 0}, {1, 1}, {3, 3}});
    const std::vector<WeightedPoint> peak = UnitWeights({{0, 0}, {1, 1}, {2, 0}});
    EXPECT_TRUE(IsControlPolygonFlat(two, 0));
    EXPECT_TRUE(IsControlPolygonFlat(two, -1));
    EXPECT_TRUE(IsControlPolygonFlat(collinear, 1e-9));
    EXPECT_FALSE(IsControlPolygonFlat(peak, 0.5));
    EXPECT_TRUE(IsControlPolygonFlat(peak, 1.5));
    EXPECT_TRUE(ClampedCubic().IsFlat(3));
    EXPECT_FALSE(ClampedCubic().IsFlat(1));
}

struct SampleRangeCase {
    const char* name;
    // When the flag is true the samples keep the curve's own parameters and the interval is
    // ignored: the case with {7, 9} still expects 0 to 2.
    ParameterRange range;
    double first, last;
};

class NurbsSampleTest : public ::testing::TestWithParam<SampleRangeCase> {};

// Every sample lies on the curve at its parameter, mapped back from the range.
TEST_P(NurbsSampleTest, MapsTheParametersLinearly)
{
    const SampleRangeCase& c = GetParam();
    const Nurbs curve = ClampedCubic();
    for (LinearizeMethod method : {0u, 1u}) {
        const CurveSamples samples = curve.LinearizeWithParameters(c.range, {method, FineLinearizeOptions});
        ASSERT_GE(samples.size(), 3u);
        EXPECT_EQ(samples.front().parameter, c.first);
        EXPECT_NEAR(samples.back().parameter, c.last, 1e-12);
        EXPECT_EQ(samples.front().point, curve.StartPoint());
        EXPECT_EQ(samples.back().point, curve.EndPoint());
        for (const CurveSample& s : samples) {
            // Undoes the mapping onto the range, the curve's own being 0 to 2. For 10 to 20 the
            // parameter 15 gives u = 1; for the backwards range 0.25 gives (0.25 - 1) / (0 - 1) *
            // 2 = 1.5.
            const double u = (s.parameter - c.first) / (c.last - c.first) * 2;
            ExpectNear(s.point, curve.PointAt(u), 1e-9);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NurbsSampleTest,
                         ::testing::Values(SampleRangeCase{"whole", {true, {7, 9}}, 0, 2},
                                           SampleRangeCase{"onto_10_20", {false, {10, 20}}, 10, 20},
                                           SampleRangeCase{"backwards", {false, {1, 0}}, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Above 1 mm the flatness of a span is judged with the tolerance itself,
// not its square: a parabola 4 mm high is no chord at a tolerance of 3 mm.
TEST(NurbsTest, SamplingKeepsLargeTolerances)
{
    // Half the middle point's height of 8 gives the 4 mm peak. Squared, a tolerance of 3 would be
    // 9 and accept the bare chord with only two samples; 0.5 covers the side below 1, where
    // squaring makes the test stricter instead.
    const Nurbs bump(UnitWeights({{0, 0}, {50, 8}, {100, 0}}), {0, 0, 0, 1, 1, 1});
    for (double tolerance : {3.0, 0.5}) {
        LinearizeOptions options = StandardLinearizeOptions;
        options.tolerance = tolerance;
        const CurveSamples samples = bump.LinearizeWithParameters({true, {}}, {0, options});
        ASSERT_GE(samples.size(), 3u) << tolerance;
        double worst = 0;
        for (std::size_t k = 1; k < samples.size(); ++k)
            for (int j = 1; j < 16; ++j) {
                // Tries 15 parameters inside each interval and measures how far the curve point
                // lies from the line through the two samples, the cross product divided by the
                // chord length.
                const double t = samples[k - 1].parameter + (samples[k].parameter - samples[k - 1].parameter) * j / 16;
                const P q = bump.PointAt(t);
                const P a = samples[k - 1].point, b = samples[k].point;
                worst = std::fmax(worst, std::fabs(Cross(b - a, q - a)) / a.DistanceTo(b));
            }
        EXPECT_LE(worst, tolerance) << tolerance;
    }
}

TEST(NurbsTest, SamplingBridgesAGapBetweenPieces)
{
    const Nurbs curve(UnitWeights({{0, 0}, {1, 0}, {1, 1}, {2, 1}}), {0, 0, 1, 1, 2, 2});
    const CurveSamples samples = curve.LinearizeWithParameters({true, {}}, {0, StandardLinearizeOptions});
    // Degree 1 with a double knot at 1 makes two separate pieces. The end of one and the start of
    // the other are both kept at the same parameter, so neighbouring samples can have equal
    // parameters and a division by their difference needs care.
    ASSERT_EQ(samples.size(), 4u);
    EXPECT_EQ(samples[1].point, P(1, 0));
    EXPECT_EQ(samples[2].point, P(1, 1));
    EXPECT_EQ(samples[1].parameter, 1.0);
    EXPECT_EQ(samples[2].parameter, 1.0);
    EXPECT_EQ(curve.Linearize(StandardLinearizeOptions, 0), Polyline(P(0, 0), {P(1, 0), P(1, 1), P(2, 1)}));
}

TEST(NurbsTest, TextForm)
{
    const Nurbs curve({{{0, 0}, 1}, {{1, 2}, 0.5}}, {0, 0, 1, 1});
    std::ostringstream out;
    out << curve;
    const std::string text = "\nNurbs: \ngrade: 1\nNurbs(\n { { { 0, 0 }, 1},\n{ { 1, 2 }, 0.5}\n},\n {0,0,1,1})\n";
    EXPECT_EQ(out.str(), text);
    std::ostringstream pair;
    pair << std::make_pair(curve, 2.5);
    // The curve's text goes into the pair unchanged, with its leading and trailing line breaks, so
    // the closing part starts on a line of its own.
    EXPECT_EQ(pair.str(), "{ " + text + ", 2.5 }");
}

} // namespace
