#include "Curves/NurbsInterpolation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

void ExpectNear(const P& found, const P& expected, double tolerance, const char* what)
{
    EXPECT_NEAR(found.x, expected.x, tolerance) << what;
    EXPECT_NEAR(found.y, expected.y, tolerance) << what;
}

// Four points whose chords are 5, 6 and 10 long, a start direction of
// length 2 straight up and no end direction: the parameters 0, 5, 11 and
// 21, the start derivative (0, 1), the end one the unit direction of the
// parabola through the last three points, (0.975, -1.925) / |(0.975,
// -1.925)|. The control points solve the six conditions (four points, two
// derivatives) on the knots 0, 0, 0, 0, 5, 11, 21, 21, 21, 21, worked out
// by elimination on their own.
TEST(NurbsInterpolation, GlobalCubicThroughChordLengthParameters)
{
    FitPoints fit;
    fit.points = {{1, 2}, {4, 6}, {4, 12}, {10, 4}};
    fit.startTangent = P(0, 2);
    const Nurbs curve = InterpolatingNurbs(fit);
    ASSERT_EQ(curve.Degree(), 3u);
    EXPECT_EQ(curve.Knots(), (std::vector<double>{0, 0, 0, 0, 5, 11, 21, 21, 21, 21}));
    const P expected[] = {{1, 2},
                          {1, 2 + 5.0 / 3},
                          {5.889139746944973, 5.189190803079473},
                          {1.8741781167748752, 16.866625044909075},
                          {8.49386043945492, 6.9736601579992605},
                          {10, 4}};
    ASSERT_EQ(curve.ControlPoints().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        ExpectNear(curve.ControlPoints()[i].point, expected[i], 1e-9, "control point");
        EXPECT_EQ(curve.ControlPoints()[i].weight, 1.0);
    }
    ExpectNear(curve.PointAt(5), fit.points[1], 1e-9, "through the second point");
    ExpectNear(curve.PointAt(11), fit.points[2], 1e-9, "through the third point");
    ExpectNear(curve.PointAt(8), {4.269722915874416, 9.47830288568949}, 1e-9, "between them");
    ExpectNear(curve.PointAt(16), {6.568907285213054, 9.548908763868933}, 1e-9, "and the last");
}

// Seven points on the circle of radius 30 around (40, 25), every 15
// degrees from 0 to 90, with the circle's tangents at both ends: the curve
// runs through each and keeps within 1e-3 of the circle everywhere, its
// ends leaving and arriving along the tangents.
TEST(NurbsInterpolation, PointsOnAnArcGiveTheArc)
{
    const P centre(40, 25);
    const double radius = 30;
    FitPoints fit;
    for (int degrees = 0; degrees <= 90; degrees += 15) {
        const double a = degrees * std::numbers::pi / 180;
        fit.points.push_back(centre + P(std::cos(a), std::sin(a)) * radius);
    }
    fit.startTangent = P(0, 1);
    fit.endTangent = P(-3, 0);
    const Nurbs curve = InterpolatingNurbs(fit);
    ASSERT_EQ(curve.ControlPoints().size(), 9u);
    ExpectNear(curve.StartPoint(), fit.points.front(), 1e-12, "start");
    ExpectNear(curve.EndPoint(), fit.points.back(), 1e-12, "end");
    const auto& knots = curve.Knots();
    for (std::size_t i = 1; i + 1 < fit.points.size(); ++i)
        ExpectNear(curve.PointAt(knots[i + 3]), fit.points[i], 1e-9, "fit point");
    double worst = 0.0;
    for (int k = 0; k <= 1000; ++k) {
        const double t = curve.EndParameter() * k / 1000;
        worst = std::max(worst, std::fabs(Length(curve.PointAt(t) - centre) - radius));
    }
    EXPECT_LT(worst, 1e-3);
    const ActiveNurbsSegment first(curve.StartParameter(), curve);
    const ActiveNurbsSegment last(curve.EndParameter(), curve);
    ExpectNear(first.DerivativeAt(curve.StartParameter()), {0, 1}, 1e-12, "start tangent");
    ExpectNear(last.DerivativeAt(curve.EndParameter()), {-1, 0}, 1e-12, "end tangent");
}

// Without directions: points on a line, unevenly spaced, give the line run
// at unit speed (the parabola through points on a line is the line); a
// closed curve through four points of a circle returns to its first point
// with one tangent at the seam; two points give their chord.
TEST(NurbsInterpolation, EndsWithoutDirections)
{
    FitPoints line;
    line.points = {{3, 1}, {5, 2}, {11, 5}};
    const Nurbs straight = InterpolatingNurbs(line);
    const double length = std::sqrt(5.0) * 4;
    ASSERT_NEAR(straight.EndParameter(), length, 1e-12);
    for (const double s : {0.7, 3.1, 6.0, 8.5}) {
        const P at = straight.PointAt(s);
        ExpectNear(at, P(3, 1) + P(2, 1) * (s / std::sqrt(5.0)), 1e-12, "along the line");
    }

    FitPoints round;
    round.points = {{10, 0}, {0, 10}, {-10, 0}, {0, -10}};
    round.closed = true;
    const Nurbs closed = InterpolatingNurbs(round);
    ASSERT_EQ(closed.ControlPoints().size(), 7u);
    ExpectNear(closed.EndPoint(), {10, 0}, 1e-12, "closed");
    const P out = ActiveNurbsSegment(closed.StartParameter(), closed).DerivativeAt(closed.StartParameter());
    const P in = ActiveNurbsSegment(closed.EndParameter(), closed).DerivativeAt(closed.EndParameter());
    ExpectNear(out, in, 1e-12, "one tangent at the seam");
    ExpectNear(out, {0, 1}, 1e-12, "the circle's tangent");

    FitPoints two;
    two.points = {{1, 1}, {1, 1}, {4, 5}};
    const Nurbs chord = InterpolatingNurbs(two);
    ASSERT_EQ(chord.ControlPoints().size(), 4u);
    ExpectNear(chord.PointAt(2.5), {2.5, 3}, 1e-12, "the chord's middle");
}

TEST(NurbsInterpolation, NoCurveWithoutTwoDistinctFinitePoints)
{
    const double infinite = std::numeric_limits<double>::infinity();
    const std::vector<std::vector<P>> cases = {
        {}, {{2, 3}}, {{2, 3}, {2, 3}}, {{2, 3}, {infinite, 4}, {5, 6}}, {{2, 3}, {1e308, 4}, {-1e308, 6}},
    };
    for (const std::vector<P>& points : cases) {
        FitPoints fit;
        fit.points = points;
        const Nurbs curve = InterpolatingNurbs(fit);
        EXPECT_TRUE(curve.ControlPoints().empty()) << points.size();
        EXPECT_TRUE(curve.Knots().empty()) << points.size();
    }
}

} // namespace
