/*
 * Checks quadratic and cubic Bezier curves for box, chord deviation, flatness, extrema, length,
 * linearization and text form. The table suite builds its curves behind the Bezier interface, and
 * two small subclasses show that the length is computed through virtual calls, so an override
 * changes it. Linearization is tested for a flat curve, which yields its two ends, and for a
 * curved one, where the samples must match the polyline point by point. Several expected values
 * belong to the numerical rule in use rather than to exact geometry, so a better integration would
 * fail these tests.
 */
#include "Curves/Bezier2.h"
#include "Curves/Bezier3.h"

#include "Geometry/Polyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

// One row of measures for a curve of either degree. The fields are filled by position, so their
// order must match the rows below.
struct BezierCase {
    const char* name;
    // A factory instead of the curve itself: the test parameter has to be copyable, which a
    // unique_ptr is not, and the row must be able to hold both derived types.
    std::function<std::unique_ptr<Bezier>()> curve;
    double left, bottom, right, top;
    double chordDeviation;
    // Parameters in rising order, compared index by index; empty where the speed is constant.
    std::vector<double> speedExtrema;
    // For quadratic_overshoot the exact length is 8/3 + 2/3 = 3.33333, but 3.3344 is expected: the
    // speed |8 - 12t| has a kink at t = 2/3, inside one of the 50 intervals, and the trapezoid
    // there comes out too large by 0.00107.
    double length;
    bool flatAtZero;
};

class BezierMeasureTest : public ::testing::TestWithParam<BezierCase> {};

// The expected values follow from the polynomials. For quadratic_arch the height at t = 0.5 is
// half that of the control point, 2 / 2 = 1, which is both the top of the box and the deviation.
// For quadratic_overshoot x(t) = 8t - 6t^2 peaks at t = 2/3 with 8/3; the chord ends at 2, so the
// curve strays from it by 2/3 although it never leaves the chord's line.
TEST_P(BezierMeasureTest, BoxDeviationSpeedExtremaAndLength)
{
    const BezierCase& c = GetParam();
    const std::unique_ptr<Bezier> curve = c.curve();
    const Rect<double, 0u> box = curve->BoundingBox();
    EXPECT_NEAR(box.Left(), c.left, 1e-12);
    EXPECT_NEAR(box.Bottom(), c.bottom, 1e-12);
    EXPECT_NEAR(box.Right(), c.right, 1e-12);
    EXPECT_NEAR(box.Top(), c.top, 1e-12);
    EXPECT_NEAR(curve->ChordDeviation(0, {}, false), c.chordDeviation, 1e-12);
    const std::vector<double> extrema = curve->SpeedExtremaParameters();
    // The count must match before the loop, which indexes both lists.
    ASSERT_EQ(extrema.size(), c.speedExtrema.size());
    for (std::size_t i = 0; i < extrema.size(); ++i)
        EXPECT_NEAR(extrema[i], c.speedExtrema[i], 1e-12);
    EXPECT_NEAR(curve->Length(), c.length, 1e-12);
    // At tolerance 0 a curve passes when its control points lie on the chord in order;
    // quadratic_overshoot is on the line but runs past the end, so it fails.
    EXPECT_EQ(curve->IsFlat(0), c.flatAtZero);
}

// Lengths are those of the trapezoid rule with 50 intervals, computed apart
// from the curve code.
INSTANTIATE_TEST_SUITE_P(
    Cases, BezierMeasureTest,
    ::testing::Values(BezierCase{"quadratic_straight",
                                 [] { return std::make_unique<Bezier2>(P(0, 0), P(1, 0), P(2, 0)); },
                                 0,
                                 0,
                                 2,
                                 0,
                                 0,
                                 {},
                                 2,
                                 true},
                      BezierCase{"quadratic_arch",
                                 [] { return std::make_unique<Bezier2>(P(0, 0), P(1, 2), P(2, 0)); },
                                 0,
                                 0,
                                 2,
                                 1,
                                 1,
                                 {0.5},
                                 2.9583627490279345,
                                 false},
                      // Turned and moved: the deviation is measured in the chord's own frame.
                      BezierCase{"quadratic_arch_turned",
                                 [] { return std::make_unique<Bezier2>(P(5, 5), P(3, 6), P(5, 7)); },
                                 4,
                                 5,
                                 5,
                                 7,
                                 1,
                                 {0.5},
                                 2.9583627490279345,
                                 false},
                      // Past the end: the curve runs on to x = 8/3 and back, its speed 0 there.
                      BezierCase{"quadratic_overshoot",
                                 [] { return std::make_unique<Bezier2>(P(0, 0), P(4, 0), P(2, 0)); },
                                 0,
                                 0,
                                 8.0 / 3.0,
                                 0,
                                 2.0 / 3.0,
                                 {2.0 / 3.0},
                                 3.3344000000000014,
                                 false},
                      BezierCase{"cubic_straight",
                                 [] { return std::make_unique<Bezier3>(P(0, 0), P(1, 0), P(2, 0), P(3, 0)); },
                                 0,
                                 0,
                                 3,
                                 0,
                                 0,
                                 {},
                                 3,
                                 true},
                      // Symmetric arch: the speed is lowest at the top.
                      BezierCase{"cubic_arch",
                                 [] { return std::make_unique<Bezier3>(P(0, 0), P(0, 1), P(1, 1), P(1, 0)); },
                                 0,
                                 0,
                                 1,
                                 0.75,
                                 0.75,
                                 {0.5},
                                 2.0004000000000013,
                                 false},
                      // Between its x extrema at 0.25 and 0.75 the loop runs back along the
                      // whole chord, from (1, 0.5625) to (0, 0.5625): deviation 1, more than
                      // the box's height.
                      BezierCase{"cubic_loop",
                                 [] { return std::make_unique<Bezier3>(P(0, 0), P(3, 1), P(-2, 1), P(1, 0)); },
                                 0,
                                 0,
                                 1,
                                 0.75,
                                 1,
                                 {0.5 - std::sqrt(14.0) / 16, 0.5, 0.5 + std::sqrt(14.0) / 16},
                                 3.5096519823024828,
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BezierTest, EvaluationAndDerivatives)
{
    const Bezier3 cubic(P(0, 0), P(1, 2), P(3, 2), P(4, 0));
    // At t = 0.5 the weights are 1, 3, 3 and 1 over 8: x = (3 + 9 + 4) / 8 = 2 and y = (6 + 6) / 8
    // = 1.5.
    EXPECT_EQ(cubic.PointAt(0.5), P(2, 1.5));
    // At the ends the derivative of a cubic is three times the first or last leg of the control
    // polygon: 3 * (1, 2) here and 3 * (1, -2) at the other end.
    EXPECT_EQ(cubic.DerivativeAt(0), P(3, 6));
    EXPECT_EQ(cubic.DerivativeAt(1), P(3, -6));
    EXPECT_EQ(cubic.DerivativeAt(0.5), P(4.5, 0));
    // Outside [0, 1] the polynomial is evaluated as it is.
    EXPECT_EQ(cubic.PointAt(2), P(2, -12));
    const Bezier2 quadratic(P(0, 0), P(1, 2), P(2, 0));
    // Twice the blend of the two legs: 2 * (0.75 * (1, 2) + 0.25 * (1, -2)) = (2, 2), whose length
    // is the square root of 8.
    EXPECT_EQ(quadratic.DerivativeAt(0.25), P(2, 2));
    EXPECT_DOUBLE_EQ(quadratic.SpeedAt(0.25), std::sqrt(8.0));
    EXPECT_DOUBLE_EQ(quadratic.ControlPolygonLength(), 2 * std::sqrt(5.0));
    EXPECT_DOUBLE_EQ(cubic.ControlPolygonLength(), 2 * std::sqrt(5.0) + 2);
}

TEST(BezierTest, LengthLimitReturnsTheChordWhenTheChordExceedsIt)
{
    const Bezier2 curve(P(0, 0), P(1.5, 2), P(3, 0));
    // The chord of 3 already exceeds the limit of 1, so it is returned exactly and no integration
    // is needed to tell that the curve is longer than the limit.
    EXPECT_EQ(curve.LengthWithOptions(1), 3.0);
    // Zero and negative limits mean no limit, and Length() must give the identical number.
    EXPECT_EQ(curve.LengthWithOptions(0), curve.Length());
    EXPECT_EQ(curve.LengthWithOptions(-1), curve.Length());
    EXPECT_GT(curve.Length(), 3.0);
}

// A quadratic whose speed and length limit are overridden: the base's
// operations reach the overrides through the interface.
class ScaledSpeedBezier : public Bezier2 {
public:
    using Bezier2::Bezier2;
    // Doubles the speed without touching the shape, so a length integrated from the virtual
    // SpeedAt doubles as well: 2 becomes 4 for the straight curve in the test. Polling the base
    // speed directly would leave it at 2.
    double SpeedAt(double t) const override { return 2 * Bezier2::SpeedAt(t); }
};

class FixedLengthBezier : public Bezier2 {
public:
    using Bezier2::Bezier2;
    // Answers 42 for the limit -1 alone. Length() returning 42 therefore proves two things: it
    // goes through this override, and it passes -1 as its "no limit" value.
    double LengthWithOptions(double limit) const override { return limit == -1 ? 42 : 0; }
};

TEST(BezierTest, LengthGoesThroughTheVirtualInterface)
{
    EXPECT_NEAR(ScaledSpeedBezier(P(0, 0), P(1, 0), P(2, 0)).Length(), 4, 1e-12);
    EXPECT_EQ(FixedLengthBezier(P(0, 0), P(1, 0), P(2, 0)).Length(), 42);
}

struct FlatCase {
    const char* name;
    P p0, p1, p2, p3;
    double tolerance;
    bool flat;
};

class Bezier3FlatTest : public ::testing::TestWithParam<FlatCase> {};

// The answer rests on the control points, not on sampled curve points, so it can say "not flat"
// for a curve that stays within the tolerance.
TEST_P(Bezier3FlatTest, IsFlat)
{
    const FlatCase& c = GetParam();
    EXPECT_EQ(Bezier3(c.p0, c.p1, c.p2, c.p3).IsFlat(c.tolerance), c.flat);
}

// Besides their distance from the chord, the order of the inner points along it counts. In the two
// reversed rows both points are just 0.1 off the chord, within the tolerance of 0.2. They are 1
// apart in the first, which is refused, and 0.1 apart in the second, which passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, Bezier3FlatTest,
    ::testing::Values(FlatCase{"zero_handles", {0, 0}, {0, 0}, {1, 0}, {1, 0}, 0.5, true},
                      FlatCase{"inner_points_reversed_far_apart", {0, 0}, {2, 0.1}, {1, 0.1}, {3, 0}, 0.2, false},
                      FlatCase{"inner_points_reversed_close", {0, 0}, {1.1, 0.1}, {1, 0.1}, {3, 0}, 0.2, true},
                      FlatCase{"inner_points_in_order", {0, 0}, {1, 0.1}, {2, 0.1}, {3, 0}, 0.2, true},
                      FlatCase{"first_handle_too_far", {0, 0}, {1, 0.3}, {2, 0}, {3, 0}, 0.2, false},
                      FlatCase{"second_handle_too_far", {0, 0}, {1, 0}, {2, -0.3}, {3, 0}, 0.2, false},
                      // A control point beyond the chord's end counts by its distance from P3.
                      FlatCase{"control_point_past_the_end", {0, 0}, {1, 0}, {3.5, 0}, {3, 0}, 0.2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BezierTest, QuadraticFlatnessIsTheControlPointsDistanceFromTheChord)
{
    const Bezier2 curve(P(0, 0), P(1, 0.5), P(2, 0));
    EXPECT_TRUE(curve.IsFlat(0.5));
    // The curve itself rises to 0.25 only, half the height of its control point, so a test on the
    // true deviation would have answered true here.
    EXPECT_FALSE(curve.IsFlat(0.49));
}

TEST(BezierTest, BoxCornersStayInEvaluationOrderWithoutInteriorExtrema)
{
    const Rect<double, 0u> box = Bezier3(P(3, 3), P(2, 2), P(1, 1), P(0, 0)).BoundingBox();
    // The corners are the start and end of the curve as evaluated, so first is the upper right
    // one. Code that needs sorted sides has to use Left(), Bottom(), Right() and Top().
    EXPECT_EQ(box.first, P(3, 3));
    EXPECT_EQ(box.second, P(0, 0));
}

TEST(BezierTest, AxisExtremaAreListedYFirstUnfiltered)
{
    const Bezier3::AxisExtrema extrema = Bezier3(P(0, 0), P(3, 1), P(-2, 1), P(1, 0)).AxisExtremaParameters();
    ASSERT_EQ(extrema.y.size(), 1u); // A double root: the vertex alone.
    EXPECT_NEAR(extrema.y[0], 0.5, 1e-12);
    // The derivative of x is 3 * (16t^2 - 16t + 3), with the zeros (16 - 8) / 32 = 0.25 and (16 +
    // 8) / 32 = 0.75.
    ASSERT_EQ(extrema.x.size(), 2u);
    EXPECT_NEAR(extrema.x[0], 0.25, 1e-12);
    EXPECT_NEAR(extrema.x[1], 0.75, 1e-12);
    // A straight cubic of evenly spaced points has no zeros of the derivative.
    EXPECT_TRUE(Bezier3(P(0, 0), P(1, 1), P(2, 2), P(3, 3)).AxisExtremaParameters().x.empty());
}

TEST(BezierTest, SpeedExtremaWindows)
{
    // On one axis with P0 = 0, P1 = c, P2 = 1 the extremum lies at
    // t = c / (2c - 1): the quadratic whose speed extremum is t.
    auto quadratic = [](double t) {
        // The rule above solved for c. For t = 0.7 it gives c = 1.75, a control point well past
        // P2. It has no value at t = 0.5.
        const double c = t / (2 * t - 1);
        return Bezier2(P(0, 0), P(c, 0), P(1, 0)).SpeedExtremaParameters();
    };
    EXPECT_EQ(quadratic(0.7).size(), 1u);
    // An extremum this close to the end is dropped: splitting there would leave a piece of almost
    // no length.
    EXPECT_TRUE(quadratic(0.999995).empty());
    EXPECT_TRUE(Bezier2(P(0, 0), P(1, 1), P(2, 2)).SpeedExtremaParameters().empty());
    // Coincident control points: no extrema, no failure.
    EXPECT_TRUE(Bezier3(P(1, 1), P(1, 1), P(1, 1), P(1, 1)).SpeedExtremaParameters().empty());
}

TEST(BezierTest, LinearizingAFlatCurveGivesItsEnds)
{
    const Bezier3 curve(P(0, 0), P(1, 1e-4), P(2, 1e-4), P(3, 0));
    const Polyline line = curve.Linearize(StandardLinearizeOptions, 0);
    EXPECT_EQ(line.Start(), P(0, 0));
    ASSERT_EQ(line.Points().size(), 1u);
    EXPECT_EQ(line.EndPoint(), P(3, 0));
    // The range {3, 4} replaces the curve's own 0 to 1, and with no interior points its bounds go
    // to the two ends unchanged.
    const CurveSamples samples = curve.LinearizeWithParameters({false, {3, 4}}, {0, StandardLinearizeOptions});
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples[0].point, P(0, 0));
    EXPECT_EQ(samples[0].parameter, 3.0);
    EXPECT_EQ(samples[1].point, P(3, 0));
    EXPECT_EQ(samples[1].parameter, 4.0);
}

TEST(BezierTest, LinearizingACurvedOneRunsFromStartToEndWithIncreasingParameters)
{
    const Bezier2 curve(P(0, 0), P(1, 2), P(2, 0));
    // The three methods may choose different points, so the checks are limited to what holds for
    // each: order, ends and the shared split at the speed extremum.
    for (LinearizeMethod method : {0u, 1u, 2u}) {
        const Polyline line = curve.Linearize(StandardLinearizeOptions, method);
        EXPECT_EQ(line.Start(), P(0, 0));
        EXPECT_GT(line.Points().size(), 4u);
        // The last point is evaluated near t = 1 and may carry rounding, unlike the start, which
        // must be exact.
        EXPECT_NEAR(line.EndPoint().x, 2, 1e-12);
        EXPECT_NEAR(line.EndPoint().y, 0, 1e-12);
        const CurveSamples samples = curve.LinearizeWithParameters({false, {3, 4}}, {method, StandardLinearizeOptions});
        EXPECT_EQ(samples.front().point, P(0, 0));
        EXPECT_EQ(samples.front().parameter, 3.0);
        EXPECT_NEAR(samples.back().parameter, 4.0, 1e-12);
        for (std::size_t i = 1; i < samples.size(); ++i)
            EXPECT_GT(samples[i].parameter, samples[i - 1].parameter);
        // The same points as Linearize, with the speed extremum 0.5 among the
        // parameters (the pieces meet there).
        ASSERT_EQ(samples.size(), line.Points().size() + 1);
        bool meets = false;
        for (const CurveSample& s : samples)
            meets = meets || s.parameter == 3.5;
        EXPECT_TRUE(meets);
    }
}

TEST(BezierTest, TextForm)
{
    std::ostringstream out;
    out << Bezier2(P(0, 0), P(1, 2), P(2, 0)) << Bezier3(P(0, 0), P(1, 2), P(3, 2), P(4, 0.5));
    // Each form opens and closes with a newline, so two curves written in a row are separated by
    // an empty line.
    EXPECT_EQ(out.str(), "\nBezier2(\n { 0, 0 },\n { 1, 2 },\n { 2, 0 })\n"
                         "\nBezier3(\n { 0, 0 },\n { 1, 2 },\n { 3, 2 },\n { 4, 0.5 })\n");
}

} // namespace
