/*
 * Checks arcs built from a signed sweep and two end points, or from a centre, a radius and two
 * angles, against values worked out by hand. The parameter of a curved arc is the angle around its
 * centre, so a clockwise arc runs from the larger parameter to the smaller, while an arc with
 * little or no sweep behaves as its chord with parameters 0 to 1. Two tables feed the
 * parameterised suites, and the single tests probe the borders between these cases, such as a full
 * turn, a tiny chord or a tolerance equal to the arc height. Exact comparisons pin values that
 * must carry no rounding; the others allow for trigonometric error.
 */
#include "Curves/Arc.h"

#include "Geometry/Polyline.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

using namespace Halvorn;

namespace {

constexpr double pi = std::numbers::pi;
using P = Point<double, 0u>;

// The tolerance is absolute and applies to each coordinate on its own, so it suits the small
// coordinates used here but would be too tight for large ones.
void ExpectNear(const P& a, const P& b, double eps = 1e-12)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

// The rows below fill this aggregate by position, so a field that is added or moved shifts the
// meaning of the numbers in each row without a compile error.
struct ArcCase {
    const char* name;
    double sweep;
    P start, end;
    P centre;
    double radius, startParameter, endParameter, length;
    double left, bottom, right, top;
};

class ArcGeometryTest : public ::testing::TestWithParam<ArcCase> {};

// Evaluating the arc at its own two parameters must lead back to the given end points, which ties
// centre, radius and angles together: a wrong centre with a matching radius would fail here.
TEST_P(ArcGeometryTest, DerivesCentreParametersLengthAndBox)
{
    const ArcCase& c = GetParam();
    const Arc arc(c.sweep, c.start, c.end);
    ExpectNear(arc.Center(), c.centre);
    EXPECT_NEAR(arc.Radius(), c.radius, 1e-12);
    EXPECT_NEAR(arc.StartParameter(), c.startParameter, 1e-12);
    EXPECT_NEAR(arc.EndParameter(), c.endParameter, 1e-12);
    EXPECT_NEAR(arc.Length(), c.length, 1e-12);
    ExpectNear(arc.PointAt(arc.StartParameter()), c.start);
    ExpectNear(arc.PointAt(arc.EndParameter()), c.end);
    const Rect<double, 0u> box = arc.BoundingBox();
    EXPECT_NEAR(box.Left(), c.left, 1e-12);
    EXPECT_NEAR(box.Bottom(), c.bottom, 1e-12);
    EXPECT_NEAR(box.Right(), c.right, 1e-12);
    EXPECT_NEAR(box.Top(), c.top, 1e-12);
    // The shared default body.
    const Rect<double, 0u> standard = arc.BoundingBoxWithOptions(StandardLinearizeOptions, 2);
    EXPECT_EQ(box.first, standard.first);
    EXPECT_EQ(box.second, standard.second);
}

// In three_quarters the start (1, 0) lies straight below the centre (1, 1), at 3 pi / 2, and
// adding the sweep gives 3 pi: the end parameter is not wrapped into one turn. On the way the arc
// passes the right and top of the circle, hence the box from (0, 0) to (2, 2). The clockwise rows
// have an end parameter below the start parameter, but their length stays positive.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArcGeometryTest,
    ::testing::Values(
        ArcCase{"quarter", pi / 2, {1, 0}, {0, 1}, {0, 0}, 1, 0, pi / 2, pi / 2, 0, 0, 1, 1},
        ArcCase{"quarter_clockwise", -pi / 2, {0, 1}, {1, 0}, {0, 0}, 1, pi / 2, 0, pi / 2, 0, 0, 1, 1},
        ArcCase{"three_quarters", 3 * pi / 2, {1, 0}, {0, 1}, {1, 1}, 1, 3 * pi / 2, 3 * pi, 3 * pi / 2, 0, 0, 2, 2},
        ArcCase{"half_below", pi, {-1, 0}, {1, 0}, {0, 0}, 1, pi, 2 * pi, pi, -1, -1, 1, 0},
        ArcCase{"half_above_clockwise", -pi, {-1, 0}, {1, 0}, {0, 0}, 1, pi, 0, pi, -1, 0, 1, 1},
        ArcCase{"off_centre",
                pi / 3,
                {5 + 2, 3},
                {5 + 1, 3 + std::sqrt(3.0)},
                {5, 3},
                2,
                0,
                pi / 3,
                2 * pi / 3,
                6,
                3,
                7,
                3 + std::sqrt(3.0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArcTest, BoxKeepsTheEndPointsAsCornersWhenNoFurtherAxisIsPassed)
{
    // The axis directions passed are those of the end points themselves.
    const Rect<double, 0u> box = Arc(pi / 2, P(1, 0), P(0, 1)).BoundingBox();
    // The first corner is the start point and not the lower left one. The "quarter" row expects
    // Left() to be 0 for this same arc, so the named sides sort the corners while first and second
    // do not.
    ExpectNear(box.first, P(1, 0), 1e-15);
    ExpectNear(box.second, P(0, 1), 1e-15);
}

TEST(ArcTest, ConstructionFromCentreAndAngles)
{
    const Arc arc(P(1, 1), 2, 0, pi / 2);
    EXPECT_DOUBLE_EQ(arc.Sweep(), pi / 2);
    ExpectNear(arc.StartPoint(), P(3, 1));
    ExpectNear(arc.EndPoint(), P(1, 3));
    ExpectNear(arc.Center(), P(1, 1));
}

TEST(ArcTest, FullTurnIsRefused)
{
    // The limit applies to the magnitude of the sweep, so both signs are tried, and 7.0 stands for
    // values beyond 2 pi = 6.283.
    for (double sweep : {2 * pi, -2 * pi, 7.0}) {
        try {
            Arc(sweep, P(1, 0), P(1, 0));
            FAIL() << sweep;
        } catch (const Error& e) {
            EXPECT_EQ(e.Message(), "Arc: Angle >= 2 Pi. Creating circle is not possible.");
            EXPECT_EQ(e.CustomerMessage(), "");
        }
    }
    // The largest double below 2 pi is still accepted, even with coinciding end points: the
    // constructor's refusal depends on the sweep and not on the chord.
    EXPECT_NO_THROW(Arc(std::nextafter(2 * pi, 0.0), P(1, 0), P(1, 0)));
}

TEST(ArcTest, SweepNearAFullTurnWithATinyChordCentresOnTheChord)
{
    // The end points lie about 1e-8 apart, too close to give the direction of the centre. The
    // midpoint of the chord is used instead, so the centre (0, 0) and radius 1 passed in are not
    // recovered: the radius comes out near 5e-9.
    const double sweep = 2 * pi - 1e-8;
    const Arc arc(P(0, 0), 1, 0, sweep);
    ExpectNear(arc.Center(), (arc.StartPoint() + arc.EndPoint()) / 2, 1e-15);
    EXPECT_NEAR(arc.Radius(), arc.StartPoint().DistanceTo(arc.EndPoint()) / 2, 1e-15);
}

TEST(ArcTest, ZeroSweepBehavesAsItsChord)
{
    const Arc arc(0, P(0, 0), P(1, 0));
    EXPECT_EQ(arc.Length(), 1.0);
    EXPECT_EQ(arc.ChordDeviation(0.01, {2, FineLinearizeOptions}, false), 0.0);
    EXPECT_EQ(arc.StartParameter(), 0.0);
    EXPECT_EQ(arc.EndParameter(), 1.0);
    EXPECT_TRUE(arc.IsFlat(0));
    // A Polyline holds its start apart from the points that follow, so a single segment has one
    // entry in its list.
    EXPECT_EQ(arc.Linearize(FineLinearizeOptions, 0), Polyline(P(0, 0), {P(1, 0)}));
    // A straight chord has no centre, and the radius depends on it, so both calls must fail with
    // the same message.
    for (const char* what : {"Center", "Radius"}) {
        try {
            if (what[0] == 'C')
                arc.Center();
            else
                arc.Radius();
            FAIL() << what;
        } catch (const Error& e) {
            EXPECT_EQ(e.Message(), "Arc: Construction of center not possible");
        }
    }
}

TEST(ArcTest, ZeroSweepNeverThrowsWhateverTheTolerance)
{
    const Arc arc(0, P(0, 0), P(1, 0));
    LinearizeOptions negative = StandardLinearizeOptions;
    // No deviation can be below a negative tolerance, so a subdivision that relied on the
    // tolerance test alone could not succeed. The chord has to be recognised before the tolerance
    // is looked at.
    negative.tolerance = -1;
    const CurveSamples samples = arc.LinearizeWithParameters({true, {}}, {0, negative});
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples[1].parameter, 1.0);
    const Rect<double, 0u> box = arc.BoundingBoxWithOptions(negative, 2);
    EXPECT_EQ(box.first, P(0, 0));
    EXPECT_EQ(box.second, P(1, 0));
    EXPECT_EQ(arc.Linearize(negative, 2).Points().size(), 1u);
}

TEST(ArcTest, FlatArcIsParameterisedAsALine)
{
    // Arc height tan(2.5e-6) * 5 = 1.25e-5 mm.
    const Arc arc(1e-5, P(0, 0), P(10, 0));
    EXPECT_EQ(arc.StartParameter(), 0.0);
    EXPECT_EQ(arc.EndParameter(), 1.0);
    EXPECT_EQ(arc.PointAt(0.5), P(5, 0));
    // With the parameter running from 0 to 1 the derivative is the whole chord vector, the same
    // everywhere, and not a tangent scaled by the radius.
    EXPECT_EQ(arc.DerivativeAt(0.1), P(10, 0));
    EXPECT_EQ(arc.DerivativeAt(0.9), P(10, 0));
    // The arc is longer than its chord by about sweep squared / 24, here 10 * 1e-10 / 24 = 4e-11,
    // which the tolerance covers.
    EXPECT_NEAR(arc.Length(), 10, 1e-9);
    EXPECT_EQ(arc.ChordDeviation(0, {}, false), 0.0);
}

TEST(ArcTest, TinySweepIsMeasuredByItsChord)
{
    const Arc arc(1e-8, P(0, 0), P(10, 0));
    // At this sweep the relative excess over the chord is about 4e-18, below what a double can
    // resolve, so the exact chord length is expected.
    EXPECT_EQ(arc.Length(), 10.0);
}

TEST(ArcTest, IsFlatAcceptsAToleranceEqualToTheArcHeight)
{
    // This is a quarter of the unit circle, so its height is 1 - cos(pi / 4) = 0.2929.
    const Arc arc(pi / 2, P(1, 0), P(0, 1));
    const double height = arc.ArcHeight();
    EXPECT_NEAR(height, 1 - std::sqrt(0.5), 1e-15);
    EXPECT_TRUE(arc.IsFlat(height));
    // The next double below the height must already fail, which fixes the comparison as "less than
    // or equal". Circle::IsFlat is strict instead.
    EXPECT_FALSE(arc.IsFlat(std::nextafter(height, 0.0)));
    const double deviation = arc.ChordDeviation(0, {}, false);
    EXPECT_NEAR(deviation, 1 - std::sqrt(0.5), 1e-12);
    EXPECT_TRUE(arc.IsFlatWithOptions(deviation, {2, FineLinearizeOptions}));
}

TEST(ArcTest, DerivativeIsTheCounterClockwiseTangent)
{
    // The derivative is taken by the angle, which grows counter-clockwise, so both directions of
    // travel give (-2, 0) at the top of the circle. Code that walks a clockwise arc has to turn
    // the sign itself.
    for (double sweep : {pi / 2, -pi / 2}) {
        const Arc arc(P(0, 0), 2, pi / 2, pi / 2 + sweep);
        ExpectNear(arc.DerivativeAt(pi / 2), P(-2, 0));
        // For the counter-clockwise arc 1.0 lies before the range pi / 2 ... pi: the speed is the
        // radius there too.
        EXPECT_NEAR(arc.SpeedAt(1.0), 2, 1e-12);
        const auto [point, derivative] = arc.PointAndDerivativeAt(pi / 2);
        ExpectNear(point, P(0, 2));
        ExpectNear(derivative, P(-2, 0));
    }
}

// The point need not lie on the arc; the expected value is the parameter within the arc's range
// that its direction from the centre leads to.
struct ParameterCase {
    const char* name;
    double sweep;
    P start, end, point;
    double expected;
};

class ArcParameterOfPointTest : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(ArcParameterOfPointTest, FindsTheParameter)
{
    const ParameterCase& c = GetParam();
    EXPECT_NEAR(Arc(c.sweep, c.start, c.end).ParameterOfPoint(c.point), c.expected, 1e-12);
}

// The rows named across_zero have the range 3 pi / 2 ... 2 pi. The point (1, -1) has the angle -pi
// / 4, which must be raised by a turn to 7 pi / 4. The point (1, 1e-3) has an angle just above 0,
// which means just past the end and so 2 pi, not the start. For flat arcs the point is projected
// onto the chord and the result clamped to 0 ... 1.
INSTANTIATE_TEST_SUITE_P(Cases, ArcParameterOfPointTest,
                         ::testing::Values(ParameterCase{"inside", pi / 2, {1, 0}, {0, 1}, {3, 3}, pi / 4},
                                           ParameterCase{"beyond_the_start", pi / 2, {1, 0}, {0, 1}, {1, -0.5}, 0},
                                           ParameterCase{"beyond_the_end", pi / 2, {1, 0}, {0, 1}, {-1, 0.1}, pi / 2},
                                           ParameterCase{"clockwise", -pi / 2, {0, 1}, {1, 0}, {1, 1}, pi / 4},
                                           ParameterCase{"across_zero", pi / 2, {0, -1}, {1, 0}, {1, -1}, 7 * pi / 4},
                                           ParameterCase{
                                               "across_zero_past_the_end", pi / 2, {0, -1}, {1, 0}, {1, 1e-3}, 2 * pi},
                                           ParameterCase{"flat", 0, {0, 0}, {10, 0}, {5, 3}, 0.5},
                                           ParameterCase{"flat_clamped", 0, {0, 0}, {10, 0}, {-5, 0}, 0},
                                           ParameterCase{"flat_clamped_end", 0, {0, 0}, {10, 0}, {20, 1}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArcTest, LinearizeRunsFromStartToEnd)
{
    const Arc arc(pi, P(-10, 0), P(10, 0));
    const Polyline line = arc.Linearize(StandardLinearizeOptions, 2);
    EXPECT_EQ(line.Start(), P(-10, 0));
    EXPECT_EQ(line.EndPoint(), P(10, 0));
    // Half a turn of radius 10 in steps of at most arccos(0.995) = 0.10004 takes pi / 0.10004 =
    // 31.4 sections, rounded up to 32. The start is not in the list, so index 15 is the end of
    // section 16, halfway round.
    ASSERT_EQ(line.Points().size(), 32u);
    ExpectNear(line.Points()[15], P(0, -10)); // counter-clockwise from the left: through the bottom
}

TEST(ArcTest, LinearizeWithParametersMapsOntoTheRange)
{
    const Arc arc(pi, P(-10, 0), P(10, 0));
    // The target range runs downwards, so the parameters must fall from 20 to 10 while the points
    // still go from start to end.
    const CurveSamples samples = arc.LinearizeWithParameters({false, {20, 10}}, {2, StandardLinearizeOptions});
    ASSERT_EQ(samples.size(), 33u);
    EXPECT_EQ(samples.front().point, P(-10, 0));
    EXPECT_EQ(samples.front().parameter, 20.0);
    EXPECT_EQ(samples.back().point, P(10, 0));
    EXPECT_EQ(samples.back().parameter, 10.0);
    for (const CurveSample& s : samples) {
        // The angle of the point around the centre, mapped from pi ... 2 pi.
        double angle = std::atan2(s.point.y, s.point.x);
        // The test includes 0 because the end point (10, 0) has the angle 0 and must count as 2 pi
        // to map to 10; left at 0 it would map to 30. The start gives pi and stays as it is.
        if (angle <= 0)
            angle += 2 * pi;
        EXPECT_NEAR(s.parameter, 20 - (angle - pi) / pi * 10, 1e-9);
    }
    const CurveSamples own = arc.LinearizeWithParameters({true, {}}, {2, StandardLinearizeOptions});
    EXPECT_NEAR(own.front().parameter, pi, 1e-12);
    EXPECT_NEAR(own.back().parameter, 2 * pi, 1e-12);
}

TEST(ArcTest, LinearizeWithParametersOfAnArcFlatWithinTheToleranceHasNoInteriorSamples)
{
    const Arc arc(0.01, P(0, 0), P(10, 0)); // height 0.0125
    EXPECT_EQ(arc.LinearizeWithParameters({true, {}}, {2, StandardLinearizeOptions}).size(), 2u);
    EXPECT_GT(arc.LinearizeWithParameters({true, {}}, {2, FineLinearizeOptions}).size(), 2u);
}

TEST(ArcTest, BoxIsNotWidenedWhenFlatWithinTheTolerance)
{
    // Height 0.0125: flat for the standard set, not for the fine one.
    const Arc arc(-0.01, P(0, 0), P(10, 0));
    // Run clockwise from left to right, the arc bulges upwards, so a widened box would grow at the
    // top while the bottom stays on the chord.
    EXPECT_EQ(arc.BoundingBoxWithOptions(StandardLinearizeOptions, 2).Height(), 0.0);
    const Rect<double, 0u> fine = arc.BoundingBoxWithOptions(FineLinearizeOptions, 2);
    EXPECT_NEAR(fine.Top(), 0.0125, 1e-6);
    EXPECT_EQ(fine.Bottom(), 0.0);
}

TEST(ArcTest, CenterFromChord)
{
    // A sweep beyond pi puts the centre on the other side of the chord: for pi / 2 the same end
    // points have their centre at (0, 0).
    ExpectNear(ArcCenterFromChord(P(1, 0), P(0, 1), 3 * pi / 2), P(1, 1));
    // No test for coinciding points: the midpoint rule of a tiny chord.
    ExpectNear(ArcCenterFromChord(P(2, 2), P(2, 2), 1), P(2, 2));
    EXPECT_THROW(ArcCenterFromChord(P(0, 0), P(1, 0), 0), Error);
}

// The centre from a tangent the caller gives is the one from the sweep, to
// the bit, and the tangent is asked only where the rule needs it.
TEST(ArcTest, CenterFromChordWithAGivenTangent)
{
    struct Case {
        const char* name;
        P start, end;
        double sweep;
        // The expected number of calls to the tangent function. It is 0 where the midpoint of the
        // chord is the centre: at a half turn, where the tangent of sweep / 2 has no finite value,
        // and for a chord tiny in both x and y.
        int asked;
    };
    const Case cases[] = {
        {"short counter-clockwise", P(1.25, -0.5), P(3.75, 2.0), 0.9, 1},
        {"long clockwise", P(-2.5, 4.25), P(0.75, 1.5), -4.1, 1},
        {"half turn", P(1.25, -0.5), P(3.75, 2.0), pi, 0},
        {"half turn clockwise", P(-2.5, 4.25), P(0.75, 1.5), -pi, 0},
        {"tiny chord", P(2.0, 3.0), P(2.0 + 4e-8, 3.0 - 6e-8), 1.7, 0},
        {"tiny in x only", P(2.0, 3.0), P(2.0 + 4e-8, 5.5), 1.7, 1},
    };
    for (const Case& c : cases) {
        int asked = 0;
        const P centre = ArcCenterFromChord(c.start, c.end, c.sweep, [&](double sweep) {
            ++asked;
            EXPECT_EQ(sweep, c.sweep) << c.name;
            // The same expression as the default rule must use, since the results are compared for
            // equality below.
            return std::tan(sweep / 2.0);
        });
        const P expected = ArcCenterFromChord(c.start, c.end, c.sweep);
        EXPECT_EQ(centre.x, expected.x) << c.name;
        EXPECT_EQ(centre.y, expected.y) << c.name;
        EXPECT_EQ(asked, c.asked) << c.name;
    }
    // The sweep itself is valid here; the zero tangent is what makes the call fail, since the
    // centre's distance from the chord is found by dividing by it.
    EXPECT_THROW(ArcCenterFromChord(P(0, 0), P(1, 0), 0.5, [](double) { return 0.0; }), Error);
}

TEST(ArcTest, TextDump)
{
    std::ostringstream out;
    out << Arc(1.5, P(1, 2), P(3, -4.25));
    EXPECT_EQ(out.str(), "\nArc(\n 1.5,\n { 1, 2 },\n { 3, -4.25 })\n\n");
}

} // namespace
