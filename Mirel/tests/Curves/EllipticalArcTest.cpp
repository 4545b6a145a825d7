/*
 * Checks an elliptical arc, given by rotation, start and end angle, two radii and centre, from
 * construction through evaluation, length, box, deviation from the chord and linearisation to its
 * text form. The constructor may rewrite rotation, angles and radii so that the first radius is
 * the larger and neither is negative, so after such a change the angles must be read back from the
 * arc. An arc may run clockwise, with its end angle below its start, and radii may be zero.
 */
#include "Curves/EllipticalArc.h"

#include "Geometry/Polyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

using namespace Halvorn;

namespace {

constexpr double pi = std::numbers::pi;
using P = Point<double, 0u>;

void ExpectNear(const P& a, const P& b, double eps = 1e-12)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

// The point of the ellipse as given to the constructor, before any
// normalisation of the radii.
P Unnormalised(double rho, double rx, double ry, const P& centre, double t)
{
    // Signs and order of the radii enter as given, so this states where the arc must lie without
    // using the class under test.
    const double u = rx * std::cos(t), v = ry * std::sin(t);
    return centre + P(u * std::cos(rho) - v * std::sin(rho), u * std::sin(rho) + v * std::cos(rho));
}

struct ConstructionCase {
    const char* name;
    double rho, a, b, rx, ry;
    // The rotation, angles and radii expected once the constructor has made the first radius the
    // larger and neither negative.
    double rhoOut, aOut, bOut, rxOut, ryOut;
};

class EllipticalArcConstructionTest : public ::testing::TestWithParam<ConstructionCase> {};

TEST_P(EllipticalArcConstructionTest, NormalisesRadiiAndKeepsThePoints)
{
    const ConstructionCase& c = GetParam();
    const P centre(1, -2);
    const EllipticalArc arc(c.rho, c.a, c.b, c.rx, c.ry, centre);
    EXPECT_NEAR(arc.Rotation(), c.rhoOut, 1e-15);
    EXPECT_NEAR(arc.StartParameter(), c.aOut, 1e-15);
    EXPECT_NEAR(arc.EndParameter(), c.bOut, 1e-15);
    EXPECT_EQ(arc.RadiusX(), c.rxOut);
    EXPECT_EQ(arc.RadiusY(), c.ryOut);
    EXPECT_EQ(arc.Map().Shear(), 0.0);
    EXPECT_EQ(arc.Map().Tolerance(), 1e-10);
    // The parameter maps affinely, so start, middle and end stay where they were.
    ExpectNear(arc.PointAt(arc.StartParameter()), Unnormalised(c.rho, c.rx, c.ry, centre, c.a));
    ExpectNear(arc.EndPoint(), Unnormalised(c.rho, c.rx, c.ry, centre, c.b));
    ExpectNear(arc.PointAt((arc.StartParameter() + arc.EndParameter()) / 2),
               Unnormalised(c.rho, c.rx, c.ry, centre, (c.a + c.b) / 2));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EllipticalArcConstructionTest,
    ::testing::Values(ConstructionCase{"negative_first_radius", 0, 0, pi / 2, -2, 1, 0, pi, pi / 2, 2, 1},
                      ConstructionCase{"swapped_radii", 0, 0, pi / 2, 1, 3, -pi / 2, pi / 2, pi, 3, 1},
                      ConstructionCase{"both_negative", 0, 0, pi / 2, -2, -1, 0, pi, 3 * pi / 2, 2, 1},
                      ConstructionCase{"negative_second_radius", 0.5, 0, pi / 2, 2, -1, 0.5, 0, -pi / 2, 2, 1},
                      ConstructionCase{"negative_and_swapped", 0.5, 0.25, 1, -1, 3, 0.5 - pi / 2, pi - 0.25 + pi / 2,
                                       pi - 1 + pi / 2, 3, 1},
                      ConstructionCase{"equal_radii_stay", 0.3, 0, 1, 2, 2, 0.3, 0, 1, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EllipticalArcTest, StartAndEndOfTheMirroredArc)
{
    const EllipticalArc arc(0, 0, pi / 2, -2, 1, P(0, 0));
    ExpectNear(arc.PointAt(arc.StartParameter()), P(-2, 0));
    ExpectNear(arc.EndPoint(), P(0, 1));
    ExpectNear(EllipticalArc(0, 0, pi / 2, 1, 3, P(0, 0)).EndPoint(), P(0, 3));
}

TEST(EllipticalArcTest, DerivativeIsTheMappedTangent)
{
    const EllipticalArc arc(pi / 2, 0, pi, 2, 1, P(5, 5));
    // At t = 0 the tangent is the second axis, turned by pi / 2: (-1, 0).
    ExpectNear(arc.DerivativeAt(0), P(-1, 0));
    // At pi / 2 the ellipse crosses its short axis and moves along the long one, so the speed is
    // the larger radius 2; the quarter turn makes that direction (0, -1).
    EXPECT_NEAR(arc.SpeedAt(pi / 2), 2, 1e-12);
    const auto [point, derivative] = arc.PointAndDerivativeAt(pi / 2);
    ExpectNear(point, P(4, 5));
    ExpectNear(derivative, P(0, -2));
}

struct LengthCase {
    const char* name;
    double a, b, rx, ry;
    double length;
    double eps;
};

class EllipticalArcLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(EllipticalArcLengthTest, TrapezoidRule)
{
    const LengthCase& c = GetParam();
    const EllipticalArc arc(0.7, c.a, c.b, c.rx, c.ry, P(3, 4));
    EXPECT_NEAR(arc.Length(), c.length, c.eps);
    // A limit of zero or below means no limit.
    EXPECT_EQ(arc.LengthWithOptions(0), arc.Length());
    EXPECT_EQ(arc.LengthWithOptions(-1), arc.Length());
}

INSTANTIATE_TEST_SUITE_P(Cases, EllipticalArcLengthTest,
                         ::testing::Values(LengthCase{"half_circle", 0, pi, 1, 1, pi, 1e-12},
                                           LengthCase{"half_circle_clockwise", pi, 0, 1, 1, pi, 1e-12},
                                           LengthCase{"full_ellipse", 0, 2 * pi, 2, 1, 9.688448220547675, 1e-9},
                                           LengthCase{"point_ellipse", 0, 2 * pi, 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EllipticalArcTest, LengthLimitBelowTheBoxDiagonalGivesTheDiagonal)
{
    const EllipticalArc arc(0, 0, pi, 2, 1, P(0, 0));
    // The box is 4 wide and 1 high, so its diagonal sqrt(17) is about 4.12. A limit of 1 lies
    // below it, so the diagonal is returned instead of the arc length.
    EXPECT_DOUBLE_EQ(arc.LengthWithOptions(1), std::sqrt(17.0));
    // 4.5 lies above the diagonal but below the true length of about 4.84; the full length still
    // comes back, so the limit is compared with the box and does not cap the result.
    EXPECT_EQ(arc.LengthWithOptions(4.5), arc.Length());
    EXPECT_GT(arc.Length(), 4.5);
}

TEST(EllipticalArcTest, IntegrateSpeedIsSigned)
{
    const EllipticalArc arc(0, 0, pi, 1, 1, P(0, 0));
    // Integrating from pi down to 0 gives -pi, while Length stays positive for a clockwise arc.
    EXPECT_NEAR(arc.IntegrateSpeed(pi, 0, 50), -pi, 1e-12);
    EXPECT_EQ(arc.IntegrateSpeed(0, pi, 0), 0.0);
}

struct BoxCase {
    const char* name;
    double rho, a, b, rx, ry;
    double left, bottom, right, top;
};

class EllipticalArcBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(EllipticalArcBoxTest, ExactBox)
{
    const BoxCase& c = GetParam();
    const EllipticalArc arc(c.rho, c.a, c.b, c.rx, c.ry, P(1, 1));
    const Rect<double, 0u> box = arc.BoundingBox();
    EXPECT_NEAR(box.Left(), c.left, 1e-12);
    EXPECT_NEAR(box.Bottom(), c.bottom, 1e-12);
    EXPECT_NEAR(box.Right(), c.right, 1e-12);
    EXPECT_NEAR(box.Top(), c.top, 1e-12);
}

const double halfDiagonal = std::sqrt(2.5); // the half extent of (2, 1) turned by pi / 4

// Both ends of the half ellipse lie at y = 1, so its top 2 comes from the extreme at pi / 2 inside
// the range; the ends alone would give a box of no height. The point ellipse collapses to its
// centre.
INSTANTIATE_TEST_SUITE_P(Cases, EllipticalArcBoxTest,
                         ::testing::Values(BoxCase{"quarter", 0, 0, pi / 2, 2, 1, 1, 1, 3, 2},
                                           BoxCase{"half_clockwise", 0, pi, 0, 2, 1, -1, 1, 3, 2},
                                           BoxCase{"full_turned", pi / 4, 0, 2 * pi, 2, 1, 1 - halfDiagonal,
                                                   1 - halfDiagonal, 1 + halfDiagonal, 1 + halfDiagonal},
                                           BoxCase{"upright", pi / 2, 0, 2 * pi, 2, 1, 0, -1, 2, 3},
                                           BoxCase{"point", 0, 0, 2 * pi, 0, 0, 1, 1, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DeviationCase {
    const char* name;
    double rho, a, b, rx, ry;
    double deviation;
};

class EllipticalArcDeviationTest : public ::testing::TestWithParam<DeviationCase> {};

TEST_P(EllipticalArcDeviationTest, ChordDeviation)
{
    const DeviationCase& c = GetParam();
    const EllipticalArc arc(c.rho, c.a, c.b, c.rx, c.ry, P(-3, 2));
    EXPECT_NEAR(arc.ChordDeviation(0, {2, FineLinearizeOptions}, false), c.deviation, 1e-12);
    EXPECT_TRUE(arc.IsFlat(c.deviation + 1e-9));
    EXPECT_FALSE(arc.IsFlat(c.deviation - 1e-9));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EllipticalArcDeviationTest,
    ::testing::Values(
        // |x / 2 + y - 1| / sqrt(1.25) is largest at t = pi / 4.
        DeviationCase{"quarter", 0, 0, pi / 2, 2, 1, (std::sqrt(2.0) - 1) / std::sqrt(1.25)},
        DeviationCase{"quarter_turned", 1.2, 0, pi / 2, 2, 1, (std::sqrt(2.0) - 1) / std::sqrt(1.25)},
        // The half ellipse is 1 high over its chord, whichever way it runs.
        DeviationCase{"half", 0, 0, pi, 2, 1, 1}, DeviationCase{"half_clockwise", 0.4, pi, 0, 2, 1, 1},
        DeviationCase{"half_across_the_minor_axis", 0, -pi / 2, pi / 2, 2, 1, 2},
        // A full ellipse has no chord: the axis extremes of the unturned map are
        // measured from the start, here up to the far end of the major axis.
        DeviationCase{"full", 0, 0, 2 * pi, 2, 1, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EllipticalArcTest, AxisExtremeAnglesListXThenY)
{
    // The axes are unturned, so x is extreme at multiples of pi and y at odd multiples of pi / 2.
    // Both ends of the range count, which gives 0 and 2 pi separately, and the list is not sorted
    // as a whole.
    const std::vector<double> angles = EllipticalArc::AxisExtremeAngles(0, 2 * pi, DeformationInfo(1e-10, 0, 2, 1, 0));
    ASSERT_EQ(angles.size(), 5u);
    EXPECT_NEAR(angles[0], 0, 1e-15);
    EXPECT_NEAR(angles[1], pi, 1e-15);
    EXPECT_NEAR(angles[2], 2 * pi, 1e-15);
    EXPECT_NEAR(angles[3], pi / 2, 1e-15);
    EXPECT_NEAR(angles[4], 3 * pi / 2, 1e-15);
}

class EllipticalArcLinearizeTest : public ::testing::TestWithParam<LinearizeMethod> {};

TEST_P(EllipticalArcLinearizeTest, RunsFromStartToEndInBothDirections)
{
    for (const auto& [a, b] : {std::pair{0.0, 2.0}, std::pair{2.0, 0.0}}) {
        const EllipticalArc arc(0.3, a, b, 5, 2, P(1, 1));
        const Polyline line = arc.Linearize(FineLinearizeOptions, GetParam());
        EXPECT_EQ(line.Start(), arc.PointAt(a));
        EXPECT_EQ(line.EndPoint(), arc.EndPoint());
        EXPECT_GT(line.Points().size(), 5u);
        // Target parameters rise from 10 to 20 whichever way the arc's angles run, and the first
        // sample is the arc's start.
        const CurveSamples samples = arc.LinearizeWithParameters({false, {10, 20}}, {GetParam(), FineLinearizeOptions});
        EXPECT_EQ(samples.front().point, arc.PointAt(a));
        EXPECT_EQ(samples.front().parameter, 10.0);
        EXPECT_EQ(samples.back().point, arc.EndPoint());
        EXPECT_EQ(samples.back().parameter, 20.0);
        for (std::size_t i = 1; i < samples.size(); ++i)
            EXPECT_GT(samples[i].parameter, samples[i - 1].parameter);
        // The whole range labels the samples with the arc's own angles.
        const CurveSamples own = arc.LinearizeWithParameters({true, {}}, {GetParam(), FineLinearizeOptions});
        EXPECT_EQ(own.front().parameter, a);
        EXPECT_EQ(own.back().parameter, b);
    }
}

// 5 is none of the methods 0, 1 and 2 used elsewhere in these tests; it must still give the same
// ends and rising parameters.
INSTANTIATE_TEST_SUITE_P(Methods, EllipticalArcLinearizeTest, ::testing::Values(0u, 1u, 2u, 5u));

TEST(EllipticalArcTest, EqualAnglesStepTheMeanRadius)
{
    // Mean radius 1.5, tolerance 0.01: the circle rule gives
    // ceil(pi / (2 asin(sqrt(0.01 / 3)))) = 28 sections.
    const EllipticalArc arc(0, 0, pi, 2, 1, P(0, 0));
    const Polyline line = arc.Linearize(FineLinearizeOptions, 2);
    ASSERT_EQ(line.Points().size(), 28u);
    // Points leaves out the start, so its first entry is one step along and 28 sections give 28
    // points, while the samples below include the start and number 29. Sample 14 is thus half way,
    // at 0.5.
    ExpectNear(line.Points()[0], arc.PointAt(pi / 28));
    const CurveSamples samples = arc.LinearizeWithParameters({false, {0, 1}}, {2, FineLinearizeOptions});
    ASSERT_EQ(samples.size(), 29u);
    EXPECT_NEAR(samples[14].parameter, 0.5, 1e-12);
}

TEST(EllipticalArcTest, NoSweepGivesTheTwoEnds)
{
    // A sweep of 1e-11 is too small to divide, yet both ends are kept: one point after the start,
    // or two samples.
    const EllipticalArc arc(0, 1, 1 + 1e-11, 2, 1, P(0, 0));
    for (LinearizeMethod method : {0u, 1u, 2u}) {
        EXPECT_EQ(arc.Linearize(StandardLinearizeOptions, method).Points().size(), 1u);
        EXPECT_EQ(arc.LinearizeWithParameters({true, {}}, {method, StandardLinearizeOptions}).size(), 2u);
    }
}

TEST(EllipticalArcTest, DegenerateRadiiLinearizeWithoutFailing)
{
    // A point ellipse and a flat one (rx > 0, ry = 0).
    for (const EllipticalArc& arc :
         {EllipticalArc(0, 0, pi, 0, 0, P(1, 1)), EllipticalArc(0.2, 0, 2 * pi, 3, 0, P(1, 1))})
        for (LinearizeMethod method : {0u, 1u, 2u}) {
            // The point ellipse has zero speed everywhere and the flat one at its tips, at angles
            // 0, pi and 2 pi, so a step found by dividing by the speed would break down there.
            const Polyline line = arc.Linearize(StandardLinearizeOptions, method);
            EXPECT_EQ(line.Start(), arc.PointAt(arc.StartParameter()));
            EXPECT_EQ(line.EndPoint(), arc.EndPoint());
            EXPECT_NO_THROW(arc.BoundingBox());
            EXPECT_NO_THROW(arc.ChordDeviation(0.1, {method, StandardLinearizeOptions}, false));
        }
}

TEST(EllipticalArcTest, TextFormStartsWithTheStartPoint)
{
    std::ostringstream out;
    out << EllipticalArc(0.5, 0, 1.5, 2, 1, P(10, 10));
    const P start = EllipticalArc(0.5, 0, 1.5, 2, 1, P(10, 10)).PointAt(0);
    std::ostringstream expected;
    // The text gives the start point, not the centre, then rotation, angles and radii. The
    // expected coordinates pass through a stream of the same kind, so both sides round alike.
    expected << "\nEllipticalArc(\n { " << start.x << ", " << start.y << " },\n 0.5,\n 0, 1.5,\n 2, 1 )\n";
    EXPECT_EQ(out.str(), expected.str());
}

} // namespace
