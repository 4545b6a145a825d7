/*
 * Checks that a NURBS span, or part of it, is replaced by an arc only where it follows one within
 * the given tolerance, and that ChordOffsetPoint moves a chord's midpoint to the expected side.
 * Each fitting test takes one segment of a curve and passes it to FitArcToCurve with a parameter
 * range and a tolerance. An empty optional means that no arc was accepted, so the tests assert a
 * value before reading the arc.
 */
#include "Curves/ArcFitting.h"

#include "Curves/ActiveNurbsSegment.h"
#include "NurbsTestCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Halvorn;
using namespace NurbsTestCurves;

namespace {

constexpr double pi = std::numbers::pi;

TEST(FitArcToCurveTest, QuarterCircleBecomesItsArc)
{
    const Nurbs quarter = QuarterCircle(10);
    for (const Nurbs& curve : {quarter, quarter.Reversed()}) {
        const ActiveNurbsSegment segment = curve.SegmentAt(0);
        const std::optional<Arc> arc = FitArcToCurve(segment, 0, 1, 1e-7);
        ASSERT_TRUE(arc.has_value());
        EXPECT_NEAR(arc->Radius(), 10, 1e-9);
        ExpectNear(arc->Center(), P(0, 0), 1e-9);
        // The ends are compared exactly, while radius and centre get a tolerance: the arc must
        // start and end on the very points the segment evaluates to, so that neighbouring pieces
        // still join.
        EXPECT_EQ(arc->StartPoint(), segment.PointAt(0));
        EXPECT_EQ(arc->EndPoint(), segment.PointAt(1));
        // Counter-clockwise forwards, clockwise backwards.
        const double sign = curve.StartPoint().x > 5 ? 1 : -1;
        EXPECT_NEAR(arc->Sweep(), sign * pi / 2, 1e-12);
    }
}

TEST(FitArcToCurveTest, PartOfTheSpanGivesThePartOfTheArc)
{
    // The curve is a temporary that ends with this statement, so the segment has to stay usable
    // without it.
    const ActiveNurbsSegment segment = QuarterCircle(10).SegmentAt(0);
    const std::optional<Arc> arc = FitArcToCurve(segment, 0.25, 0.75, 1e-7);
    ASSERT_TRUE(arc.has_value());
    EXPECT_NEAR(arc->Radius(), 10, 1e-9);
    EXPECT_EQ(arc->StartPoint(), segment.PointAt(0.25));
}

struct NoArcCase {
    // Becomes the test's suffix, so it must be unique in the suite and hold only letters, digits
    // and underscores.
    const char* name;
    Nurbs curve;
};

class FitArcRefusedTest : public ::testing::TestWithParam<NoArcCase> {};

TEST_P(FitArcRefusedTest, GivesNoValue)
{
    const ActiveNurbsSegment segment = GetParam().curve.SegmentAt(0);
    EXPECT_FALSE(FitArcToCurve(segment, segment.StartParameter(), segment.EndParameter(), 1e-7).has_value());
}

// Doubled control points make the derivative vanish at that end, leaving no tangent there. The
// parabola's ends and middle (5, 2.5) lie on a circle of radius 6.25 round (5, -3.75), but its
// point at 0.25, (2.5, 1.875), is about 0.09 off it.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitArcRefusedTest,
    ::testing::Values(
        NoArcCase{"zero_derivative_at_the_start", Nurbs(UnitWeights({{0, 0}, {0, 0}, {10, 10}}), {0, 0, 0, 1, 1, 1})},
        NoArcCase{"zero_derivative_at_the_end", Nurbs(UnitWeights({{0, 0}, {10, 10}, {10, 10}}), {0, 0, 0, 1, 1, 1})},
        NoArcCase{"parabola", Nurbs(UnitWeights({{0, 0}, {5, 5}, {10, 0}}), {0, 0, 0, 1, 1, 1})},
        // No turn: the arc has no centre.
        NoArcCase{"straight", Nurbs(UnitWeights({{0, 0}, {5, 0}, {10, 0}}), {0, 0, 0, 1, 1, 1})},
        // Ends and middle on one circle, but the piece swings out between them.
        NoArcCase{"wavy", Nurbs(UnitWeights({{10, 0}, {14, 6}, {3, 9}, {0, 10}}), {0, 0, 0, 0, 1, 1, 1, 1})}),
    [](const auto& info) { return std::string(info.param.name); });

// The cubic Bezier approximation of a quarter circle: its middle point lies
// on the circle, the other sampled points up to about 2.7e-3 mm off it.
TEST(FitArcToCurveTest, SampledPointsMustLieOnTheArc)
{
    // Solves (10 + 3 * 10 + 3k) / 8 = 10 / sqrt(2), which puts both middle coordinates on the
    // circle; k is about 5.523.
    const double k = (10 / std::sqrt(2.0) * 8 - 40) / 3;
    const Nurbs cubic(UnitWeights({{10, 0}, {10, k}, {k, 10}, {0, 10}}), {0, 0, 0, 0, 1, 1, 1, 1});
    const ActiveNurbsSegment segment = cubic.SegmentAt(0);
    EXPECT_NEAR(Length(segment.PointAt(0.5)), 10, 1e-12);
    EXPECT_FALSE(FitArcToCurve(segment, 0, 1, 1e-7).has_value());
    const std::optional<Arc> loose = FitArcToCurve(segment, 0, 1, 0.01);
    ASSERT_TRUE(loose.has_value());
    EXPECT_NEAR(loose->Sweep(), pi / 2, 1e-12);
}

TEST(FitArcToCurveTest, LooseToleranceAcceptsAFlatParabolaAsAnArc)
{
    // The middle rises 0.25 over a chord of 10, giving a radius of about 50.1; at a quarter of the
    // span the parabola is about 1.2e-4 off that circle, between the two tolerances.
    const ActiveNurbsSegment segment = Nurbs(UnitWeights({{0, 0}, {5, 0.5}, {10, 0}}), {0, 0, 0, 1, 1, 1}).SegmentAt(0);
    EXPECT_TRUE(FitArcToCurve(segment, 0, 1, 0.05).has_value());
    EXPECT_FALSE(FitArcToCurve(segment, 0, 1, 1e-7).has_value());
}

struct ChordOffsetCase {
    P a, b;
    double sweep;
    P expected;
};

class ChordOffsetPointTest : public ::testing::TestWithParam<ChordOffsetCase> {};

TEST_P(ChordOffsetPointTest, MovesTheMidpointToTheArc)
{
    const ChordOffsetCase& c = GetParam();
    ExpectNear(ChordOffsetPoint(c.a, c.b, c.sweep), c.expected, 1e-15);
}

// A positive sweep moves the point to the right of the direction from a to b, a negative one to
// the left. Zero sweep leaves the midpoint, and coinciding ends give that point back.
INSTANTIATE_TEST_SUITE_P(Cases, ChordOffsetPointTest,
                         ::testing::Values(ChordOffsetCase{{0, 0}, {2, 0}, pi / 2, {1, -1}},
                                           ChordOffsetCase{{0, 0}, {2, 0}, -pi / 2, {1, 1}},
                                           ChordOffsetCase{{0, 0}, {2, 0}, 0, {1, 0}},
                                           ChordOffsetCase{{0, 0}, {0, 2}, pi / 2, {1, 1}},
                                           ChordOffsetCase{{3, 3}, {3, 3}, 1, {3, 3}}));

} // namespace
