#include "Paths/ConicNurbs.h"

#include "Curves/Arc.h"
#include "Curves/Circle.h"
#include "Curves/EllipticalArc.h"
#include "Curves/Nurbs.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;
constexpr double pi = std::numbers::pi;
constexpr double quarterWeight = 0.7071067811865476;

void ExpectNear(const P& a, const P& b, double eps)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

std::vector<double> Weights(const Nurbs& n)
{
    std::vector<double> w;
    for (const WeightedPoint& p : n.ControlPoints())
        w.push_back(p.weight);
    return w;
}

// The conic centre + map (cos t, sin t), t from t0 to t1.
struct Conic {
    P centre;
    DeformationInfo map;
    double t0, t1;
};

Conic CircleArc(const P& centre, double radius, double t0, double t1)
{
    return {centre, DeformationInfo(1e-10, 0, radius, radius, 0), t0, t1};
}

Conic OfArc(const Arc& arc)
{
    const P c = arc.Center();
    const double a0 = std::atan2(arc.StartPoint().y - c.y, arc.StartPoint().x - c.x);
    return CircleArc(c, arc.Radius(), a0, a0 + arc.Sweep());
}

Conic OfEllipse(const EllipticalArc& arc)
{
    return {arc.Centre(), arc.Map(), arc.StartParameter(), arc.EndParameter()};
}

// Samples the curve densely and checks that every point lies within
// radialTolerance of the conic (measured on the circle of the larger
// radius that the conic's map distorts), that the points run through the
// conic's angles monotonically in its direction from t0 to t1, and that the
// curve starts and ends on the conic's end points.
void ExpectTracesConic(const Nurbs& n, const Conic& conic, double radialTolerance)
{
    ASSERT_TRUE(n.IsValid());
    const DeformMatrix inverse = conic.map.InverseMatrix();
    const double scale = std::fmax(std::fabs(conic.map.ScaleX()), std::fabs(conic.map.ScaleY()));
    const double sweep = conic.t1 - conic.t0;
    const double direction = sweep >= 0 ? 1.0 : -1.0;
    const P start = conic.centre + conic.map.GetLinearMatrix().Apply({std::cos(conic.t0), std::sin(conic.t0)});
    const P end = conic.centre + conic.map.GetLinearMatrix().Apply({std::cos(conic.t1), std::sin(conic.t1)});
    ExpectNear(n.StartPoint(), start, 1e-9);
    ExpectNear(n.EndPoint(), end, 1e-9);

    const int samples = 400;
    double previous = conic.t0;
    double worst = 0.0;
    for (int k = 0; k <= samples; ++k) {
        const double u = n.StartParameter() + (n.EndParameter() - n.StartParameter()) * k / samples;
        const P q = inverse.Apply(n.PointAt(u) - conic.centre);
        worst = std::fmax(worst, scale * std::fabs(Length(q) - 1.0));
        // The angle of q, unwrapped next to the previous one.
        double angle = std::atan2(q.y, q.x);
        angle += 2 * pi * std::round((previous - angle) / (2 * pi));
        EXPECT_GE(direction * (angle - previous), -1e-12) << "runs back at u = " << u;
        previous = angle;
    }
    EXPECT_LE(worst, radialTolerance);
    EXPECT_NEAR(previous, conic.t1, 1e-9);
}

// ---- Exact conversion of arcs ------------------------------------------------

struct ArcCase {
    const char* name;
    double sweep;
    std::vector<double> weights;
    std::vector<double> knots;
};

class ArcToNurbsTest : public ::testing::TestWithParam<ArcCase> {};

TEST_P(ArcToNurbsTest, QuarterTurnsThenTheRest)
{
    const ArcCase& c = GetParam();
    const Arc arc(P(2, -1), 3.0, 0.4, 0.4 + c.sweep);
    const Nurbs n = ToNurbs(arc);
    EXPECT_EQ(n.Degree(), 2u);
    EXPECT_EQ(n.Knots(), c.knots);
    const std::vector<double> w = Weights(n);
    ASSERT_EQ(w.size(), c.weights.size());
    for (std::size_t k = 0; k < w.size(); ++k)
        EXPECT_NEAR(w[k], c.weights[k], 1e-15) << k;
    EXPECT_EQ(n.ControlPoints().front().point, arc.StartPoint());
    EXPECT_EQ(n.ControlPoints().back().point, arc.EndPoint());
    ExpectTracesConic(n, OfArc(arc), 1e-9);
}

const double deg = pi / 180;

INSTANTIATE_TEST_SUITE_P(
    Cases, ArcToNurbsTest,
    ::testing::Values(ArcCase{"quarter", pi / 2, {1, quarterWeight, 1}, {0, 0, 0, 1, 1, 1}},
                      ArcCase{"quarter_clockwise", -pi / 2, {1, quarterWeight, 1}, {0, 0, 0, 1, 1, 1}},
                      ArcCase{"small", 0.3, {1, std::cos(0.15), 1}, {0, 0, 0, 1, 1, 1}},
                      // One piece may reach 1.125 quarter turns.
                      ArcCase{"hundred_degrees", 100 * deg, {1, std::cos(50 * deg), 1}, {0, 0, 0, 1, 1, 1}},
                      ArcCase{"hundred_and_two_degrees",
                              102 * deg,
                              {1, quarterWeight, 1, std::cos(6 * deg), 1},
                              {0, 0, 0, 1, 1, 2, 2, 2}},
                      ArcCase{"half_clockwise", -pi, {1, quarterWeight, 1, quarterWeight, 1}, {0, 0, 0, 1, 1, 2, 2, 2}},
                      ArcCase{"three_quarters",
                              1.5 * pi,
                              {1, quarterWeight, 1, quarterWeight, 1, quarterWeight, 1},
                              {0, 0, 0, 1, 1, 2, 2, 3, 3, 3}},
                      ArcCase{"almost_full",
                              1.9 * pi,
                              {1, quarterWeight, 1, quarterWeight, 1, quarterWeight, 1, std::cos(0.2 * pi), 1},
                              {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConicNurbsTest, QuarterArcControlPointsInBothSenses)
{
    const Nurbs left = ToNurbs(Arc(pi / 2, P(1, 0), P(0, 1)));
    ASSERT_EQ(left.ControlPoints().size(), 3u);
    ExpectNear(left.ControlPoints()[1].point, P(1, 1), 1e-15);
    // Clockwise: the middle control point lies to the left of the chord.
    const Nurbs right = ToNurbs(Arc(-pi / 2, P(1, 0), P(0, -1)));
    ASSERT_EQ(right.ControlPoints().size(), 3u);
    ExpectNear(right.ControlPoints()[1].point, P(1, -1), 1e-15);
    EXPECT_EQ(Weights(right), (std::vector<double>{1, quarterWeight, 1}));
}

TEST(ConicNurbsTest, DegenerateArcsBecomeStraightPieces)
{
    // No sweep, and a chord below 1e-8: a curve from the start to the end
    // point that can still be evaluated.
    const Arc flat(1e-11, P(0, 0), P(4, 0));
    const Arc tiny(1.0, P(1, 1), P(1 + 1e-9, 1));
    for (const Arc& arc : {flat, tiny}) {
        const Nurbs n = ToNurbs(arc);
        ASSERT_TRUE(n.IsValid());
        EXPECT_EQ(n.Degree(), 2u);
        EXPECT_EQ(n.ControlPoints().front().point, arc.StartPoint());
        EXPECT_EQ(n.ControlPoints().back().point, arc.EndPoint());
        EXPECT_EQ(Weights(n), (std::vector<double>{1, 1, 1}));
        ExpectNear(n.PointAt(0.5), (arc.StartPoint() + arc.EndPoint()) / 2, 1e-15);
    }
}

// A large sweep on a chord short enough that Arc parameterises it as a line:
// the quarter points are still taken around the centre.
TEST(ConicNurbsTest, TinyArcWithLargeSweepStaysOnItsCircle)
{
    const Arc arc(P(5, 5), 1e-5, 0.2, 0.2 + 1.7 * pi);
    ASSERT_TRUE(arc.IsFlat(1e-4));
    const Nurbs n = ToNurbs(arc);
    EXPECT_EQ(n.ControlPoints().size(), 9u);
    ExpectTracesConic(n, OfArc(arc), 1e-12);
}

// ---- Exact conversion of circles ---------------------------------------------

class CircleToNurbsTest : public ::testing::TestWithParam<Direction> {};

TEST_P(CircleToNurbsTest, FourQuarterTurnsFromTheStartPoint)
{
    const Direction direction = GetParam();
    const Circle circle(P(1, 2), P(4, 2), direction);
    const Nurbs n = ToNurbs(circle);
    EXPECT_EQ(n.Degree(), 2u);
    ASSERT_EQ(n.ControlPoints().size(), 9u);
    EXPECT_EQ(n.Knots(), (std::vector<double>{0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4}));
    EXPECT_EQ(Weights(n),
              (std::vector<double>{1, quarterWeight, 1, quarterWeight, 1, quarterWeight, 1, quarterWeight, 1}));
    // Closed exactly; parameter 1 is a quarter turn in the circle's direction.
    EXPECT_EQ(n.ControlPoints().front().point, P(4, 2));
    EXPECT_EQ(n.ControlPoints().back().point, P(4, 2));
    const double sense = DirectionSign(direction);
    ExpectNear(n.ControlPoints()[1].point, P(4, 2 + 3 * sense), 1e-14);
    ExpectNear(n.PointAt(1.0), P(1, 2 + 3 * sense), 1e-14);
    ExpectTracesConic(n, CircleArc(P(1, 2), 3, 0, 2 * pi * sense), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, CircleToNurbsTest, ::testing::Values(Direction::Positive, Direction::Negative),
                         [](const auto& info) {
                             return std::string(info.param == Direction::Positive ? "positive" : "negative");
                         });

// ---- Exact conversion of elliptical arcs ------------------------------------

struct EllipseCase {
    const char* name;
    double rotation, t0, t1, rx, ry;
    std::size_t controlPoints;
};

class EllipticalArcToNurbsTest : public ::testing::TestWithParam<EllipseCase> {};

TEST_P(EllipticalArcToNurbsTest, LiesOnTheEllipse)
{
    const EllipseCase& c = GetParam();
    const EllipticalArc arc(c.rotation, c.t0, c.t1, c.rx, c.ry, P(-2, 3));
    const Nurbs n = ToNurbs(arc);
    EXPECT_EQ(n.Degree(), 2u);
    EXPECT_EQ(n.ControlPoints().size(), c.controlPoints);
    ExpectTracesConic(n, OfEllipse(arc), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EllipticalArcToNurbsTest,
    ::testing::Values(EllipseCase{"small", 0.3, 0.2, 0.7, 5, 2, 3}, EllipseCase{"clockwise", -1.0, 2.0, 0.0, 4, 1, 5},
                      // Up to 3 pi / 2 one arc, cut by the arc conversion into three quarters.
                      EllipseCase{"three_quarters", 0.5, 0, 3 * pi / 2, 6, 3, 7},
                      // Above: half turns first, each two quarter pieces.
                      EllipseCase{"full_turn", 0.5, 0.25, 0.25 + 2 * pi, 6, 3, 9},
                      EllipseCase{"more_than_three_quarters_clockwise", 0.1, 1.0, 1.0 - 1.6 * pi, 7, 2, 9},
                      EllipseCase{"more_than_a_turn", 2.0, 0, 2.5 * pi, 3, 2, 11},
                      // The constructor swaps the radii so that rx >= ry.
                      EllipseCase{"taller_than_wide", 0, 0.1, 2.0, 1, 4, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConicNurbsTest, EllipticalArcWithoutSweepIsItsStartPoint)
{
    const EllipticalArc arc(0.3, 1.0, 1.0, 5, 2, P(1, 1));
    const Nurbs n = ToNurbs(arc);
    ASSERT_TRUE(n.IsValid());
    for (double u : {n.StartParameter(), 0.5 * (n.StartParameter() + n.EndParameter()), n.EndParameter()})
        ExpectNear(n.PointAt(u), arc.PointAt(1.0), 1e-12);
}

// A flat ellipse (second radius 0) is its major axis run along: the points
// stay on the axis and reach both of its ends.
TEST(ConicNurbsTest, FlatEllipseStaysOnItsAxis)
{
    const EllipticalArc arc(0.5, 0, 2 * pi, 3, 0, P(1, 1));
    const Nurbs n = ToNurbs(arc);
    ASSERT_TRUE(n.IsValid());
    const P axis(std::cos(0.5), std::sin(0.5));
    double lowest = 0, highest = 0;
    for (int k = 0; k <= 400; ++k) {
        const P q = n.PointAt(n.EndParameter() * k / 400) - P(1, 1);
        EXPECT_NEAR(Cross(axis, q), 0.0, 1e-12);
        lowest = std::fmin(lowest, Dot(axis, q));
        highest = std::fmax(highest, Dot(axis, q));
    }
    EXPECT_NEAR(lowest, -3.0, 1e-12);
    EXPECT_NEAR(highest, 3.0, 1e-12);
}

// ---- Cubic approximations ------------------------------------------------------

// The radial error of one cubic part of sweep g on the circle of radius r,
// measured at t = 1/7 ... 5/7.
double PartError(double g, double r)
{
    const double w = 4.0 / 3.0 * std::tan(g / 4) * r;
    const P q[4] = {P(r, 0), P(r, w), P(r * std::cos(g) + w * std::sin(g), r * std::sin(g) - w * std::cos(g)),
                    P(r * std::cos(g), r * std::sin(g))};
    double error = 0;
    for (int k = 1; k <= 5; ++k) {
        const double t = k / 7.0, s = 1 - t;
        const P b = s * s * s * q[0] + 3 * s * s * t * q[1] + 3 * s * t * t * q[2] + t * t * t * q[3];
        error = std::fmax(error, std::fabs(Length(b) - r));
    }
    return error;
}

struct CubicCase {
    const char* name;
    double t0, t1, radius, maxError, minPartAngle;
    int parts;
};

class CubicNurbsFromArcTest : public ::testing::TestWithParam<CubicCase> {};

TEST_P(CubicNurbsFromArcTest, PartsKnotsAndPoints)
{
    const CubicCase& c = GetParam();
    const P centre(3, -2);
    const Nurbs n = CubicNurbsFromArc(c.t0, c.t1, c.radius, centre, c.maxError, c.minPartAngle);
    EXPECT_EQ(n.Degree(), 3u);
    ASSERT_EQ(n.ControlPoints().size(), 3u * c.parts + 1);
    std::vector<double> knots{0, 0, 0, 0};
    for (int k = 1; k < c.parts; ++k)
        knots.insert(knots.end(), {double(k), double(k), double(k)});
    knots.insert(knots.end(), {double(c.parts), double(c.parts), double(c.parts), double(c.parts)});
    EXPECT_EQ(n.Knots(), knots);
    for (double w : Weights(n))
        EXPECT_EQ(w, 1.0);
    // The last point at the end angle itself.
    EXPECT_EQ(n.ControlPoints().back().point, centre + c.radius * P(std::cos(c.t1), std::sin(c.t1)));
    // Between the five measuring points the error peaks about a fifth higher.
    if (c.maxError > 0)
        ExpectTracesConic(n, CircleArc(centre, c.radius, c.t0, c.t1), 1.5 * c.maxError);
}

INSTANTIATE_TEST_SUITE_P(Cases, CubicNurbsFromArcTest,
                         ::testing::Values(CubicCase{"quarter", 0.3, 0.3 + pi / 2, 10, 0.01, 0.01, 1},
                                           // Above a quarter turn the count starts at the rounded number of quarters.
                                           CubicCase{"half", 0, pi, 10, 0.01, 0.01, 2},
                                           CubicCase{"point_six_pi", 0, 0.6 * pi, 10, 0.01, 0.01, 1},
                                           CubicCase{"full_turn_clockwise", 1.0, 1.0 - 2 * pi, 10, 0.01, 0.01, 4},
                                           // A tight error refines until the part error is within it.
                                           CubicCase{"refined", 0, pi / 2, 10, 1e-6, 0.01, 4},
                                           // An error that cannot be met stops at the first part angle at or below
                                           // the smallest one: pi / 2 / 16 = 0.098.
                                           CubicCase{"stopped_by_the_part_angle", 0, pi / 2, 10, -1, 0.1, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConicNurbsTest, RefinementStopsAtTheFirstPartCountWithinTheError)
{
    // The count of the "refined" case: a quarter turn of radius 10 in 4
    // parts is within 1e-6, in 3 parts it is not.
    EXPECT_LE(PartError(pi / 2 / 4, 10), 1e-6);
    EXPECT_GT(PartError(pi / 2 / 3, 10), 1e-6);
}

TEST(ConicNurbsTest, CubicSweepOutOfRangeThrows)
{
    for (double end : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), 1e9}) {
        try {
            CubicNurbsFromArc(0, end, 1, P(), 0.01, 0.01);
            ADD_FAILURE() << "no error for " << end;
        } catch (const ValueError& e) {
            EXPECT_EQ(e.Message(), "CubicNurbsFromArc: sweep out of range");
        }
    }
}

TEST(ConicNurbsTest, CubicArcsAndCircles)
{
    const Arc arc(P(1, 1), 5, 2.0, 2.0 - 2.5);
    const Nurbs fromArc = ToCubicNurbs(arc, 0.01, 0.01);
    EXPECT_EQ(fromArc.ControlPoints().size(), 7u);
    ExpectTracesConic(fromArc, OfArc(arc), 0.015);

    const Circle circle(P(0, 1), P(2, 1), Direction::Negative);
    const Nurbs fromCircle = ToCubicNurbs(circle, 0.01, 0.01);
    EXPECT_EQ(fromCircle.ControlPoints().size(), 13u);
    ExpectTracesConic(fromCircle, CircleArc(P(0, 1), 2, 0, -2 * pi), 0.015);

    // A flat arc is a straight segment: the cubic with handles at thirds.
    const Arc flat(1e-5, P(0, 0), P(3, 0));
    const Nurbs straight = ToCubicNurbs(flat, 0.01, 0.01);
    ASSERT_EQ(straight.ControlPoints().size(), 4u);
    EXPECT_EQ(straight.Knots(), (std::vector<double>{0, 0, 0, 0, 1, 1, 1, 1}));
    ExpectNear(straight.ControlPoints()[1].point, P(1, 0), 1e-15);
    ExpectNear(straight.ControlPoints()[2].point, P(2, 0), 1e-15);
    EXPECT_EQ(straight.EndPoint(), P(3, 0));
}

TEST(ConicNurbsTest, CubicEllipticalArcStaysWithinTheError)
{
    const EllipticalArc arc(0.7, -0.5, 3.5, 8, 3, P(2, 1));
    const Nurbs n = ToCubicNurbs(arc, 0.01, 0.01);
    EXPECT_EQ(n.Degree(), 3u);
    ExpectTracesConic(n, OfEllipse(arc), 0.015);
    // A point ellipse stays on its centre.
    const Nurbs point = ToCubicNurbs(EllipticalArc(0.7, 0, 1, 0, 0, P(2, 1)), 0.01, 0.01);
    for (const WeightedPoint& q : point.ControlPoints())
        EXPECT_EQ(q.point, P(2, 1));
}

} // namespace
