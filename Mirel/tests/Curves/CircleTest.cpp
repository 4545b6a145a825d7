/*
 * Checks circles given by a centre, a start point and a direction. The start point fixes both the
 * radius and the start parameter, and the direction decides whether the end parameter lies one
 * turn above or below it. Linearization must close exactly on the start point, and a radius of
 * zero must still give a valid result.
 */
#include "Curves/Circle.h"

#include "Geometry/Polyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

using namespace Halvorn;

namespace {

constexpr double pi = std::numbers::pi;
using P = Point<double, 0u>;

TEST(CircleTest, Geometry)
{
    const Circle c(P(1, 1), P(3, 1), Direction::Positive);
    EXPECT_EQ(c.Radius(), 2.0);
    EXPECT_EQ(c.StartParameter(), 0.0);
    EXPECT_DOUBLE_EQ(c.EndParameter(), 2 * pi);
    EXPECT_DOUBLE_EQ(c.Length(), 4 * pi);
    // A limit below the length changes nothing here, unlike for a Bezier curve.
    EXPECT_DOUBLE_EQ(c.LengthWithOptions(1), 4 * pi);
    EXPECT_EQ(c.EndPoint(), P(3, 1));
    EXPECT_NEAR(c.PointAt(pi / 2).x, 1, 1e-15);
    EXPECT_EQ(c.PointAt(pi / 2).y, 3.0);
    // Start and end coincide, so the chord is a single point and the farthest point of the circle
    // is a diameter away, 2 * 2 = 4.
    EXPECT_EQ(c.ChordDeviation(0, {}, true), 4.0);
    const Rect<double, 0u> box = c.BoundingBox();
    EXPECT_EQ(box.first, P(-1, -1));
    EXPECT_EQ(box.second, P(3, 3));
}

TEST(CircleTest, StartParameterIsTheAngleOfTheStartPoint)
{
    // Straight down is 3 pi / 2 and not -pi / 2, since start angles are counted from 0 upwards.
    // With no radius there is no angle, and 0 is used.
    EXPECT_DOUBLE_EQ(Circle(P(0, 0), P(0, -1), Direction::Positive).StartParameter(), 3 * pi / 2);
    EXPECT_DOUBLE_EQ(Circle(P(0, 0), P(-1, 0), Direction::Positive).StartParameter(), pi);
    EXPECT_EQ(Circle(P(2, 2), P(2, 2), Direction::Positive).StartParameter(), 0.0);
}

TEST(CircleTest, IsFlatIsStrict)
{
    const Circle c(P(0, 0), P(1, 0), Direction::Positive);
    EXPECT_FALSE(c.IsFlat(2));
    EXPECT_TRUE(c.IsFlat(std::nextafter(2.0, 3.0)));
    // With options the diameter itself is accepted, so the two calls differ at equality.
    EXPECT_TRUE(c.IsFlatWithOptions(2, {2, FineLinearizeOptions}));
}

TEST(CircleTest, DerivativeIsCounterClockwiseWhateverTheDirection)
{
    for (Direction d : {Direction::Positive, Direction::Negative}) {
        const Circle c(P(0, 0), P(2, 0), d);
        EXPECT_NEAR(c.DerivativeAt(0).x, 0, 1e-15);
        EXPECT_EQ(c.DerivativeAt(0).y, 2.0);
        EXPECT_DOUBLE_EQ(c.SpeedAt(1.3), 2.0);
    }
}

TEST(CircleTest, NegativeDirectionRunsClockwiseAndCloses)
{
    const Circle c(P(0, 0), P(10, 0), Direction::Negative);
    EXPECT_DOUBLE_EQ(c.EndParameter(), -2 * pi);
    const Polyline line = c.Linearize(StandardLinearizeOptions, 2);
    EXPECT_EQ(line.Start(), P(10, 0));
    EXPECT_EQ(line.EndPoint(), P(10, 0));
    ASSERT_EQ(line.Points().size(), 63u); // ceil(2 pi / arccos(0.995)) sections
    EXPECT_LT(line.Points()[0].y, 0);     // clockwise: downwards first
    // Index 15 ends section 16 of 63, about 91 degrees clockwise from the start and so close to
    // the bottom at -10.
    EXPECT_LT(line.Points()[15].y, -9.9);
}

TEST(CircleTest, AnyNonZeroDirectionValueIsNegative)
{
    // Whatever is not Positive counts as clockwise, so an out-of-range value still gives a sign.
    const Circle c(P(0, 0), P(1, 0), static_cast<Direction>(7));
    EXPECT_DOUBLE_EQ(c.EndParameter(), -2 * pi);
    EXPECT_EQ(DirectionSign(static_cast<Direction>(7)), -1);
    EXPECT_EQ(DirectionSign(Direction::Positive), 1);
    EXPECT_EQ(DirectionSign(Direction::Negative), -1);
}

TEST(CircleTest, LinearizeWithParameters)
{
    const Circle c(P(0, 0), P(0, 10), Direction::Positive);
    const CurveSamples own = c.LinearizeWithParameters({true, {}}, {0, StandardLinearizeOptions});
    // 63 sections have 64 ends, the start point being counted twice.
    ASSERT_EQ(own.size(), 64u);
    EXPECT_EQ(own.front().point, P(0, 10));
    EXPECT_EQ(own.back().point, P(0, 10));
    EXPECT_DOUBLE_EQ(own.front().parameter, pi / 2);
    EXPECT_DOUBLE_EQ(own.back().parameter, 5 * pi / 2);
    for (std::size_t i = 1; i + 1 < own.size(); ++i) {
        const double t = own[i].parameter;
        EXPECT_NEAR(own[i].point.x, 10 * std::cos(t), 1e-12);
        EXPECT_NEAR(own[i].point.y, 10 * std::sin(t), 1e-12);
    }

    const CurveSamples mapped = c.LinearizeWithParameters({false, {0, 1}}, {0, StandardLinearizeOptions});
    EXPECT_EQ(mapped.back().parameter, 1.0);
    // The sections are equal, so sample 21 of 63 lies a third of the way.
    EXPECT_NEAR(mapped[21].parameter, 21.0 / 63, 1e-12);
}

TEST(CircleTest, ZeroRadiusGivesItsPointTwice)
{
    const Circle c(P(4, 5), P(4, 5), Direction::Positive);
    // The point is repeated so that the polyline still has one segment.
    EXPECT_EQ(c.Linearize(FineLinearizeOptions, 0), Polyline(P(4, 5), {P(4, 5)}));
    EXPECT_EQ(c.LinearizeWithParameters({true, {}}, {0, FineLinearizeOptions}).size(), 2u);
    EXPECT_EQ(c.Length(), 0.0);
}

TEST(CircleTest, TextDump)
{
    std::ostringstream out;
    out << Circle(P(1, 1.5), P(3, 1), Direction::Positive) << Circle(P(0, 0), P(-2, 0), Direction::Negative);
    EXPECT_EQ(out.str(), "\nCircle(\n{ 1, 1.5 },\n{ 3, 1 },\n Direction::Positive )\n"
                         "\nCircle(\n{ 0, 0 },\n{ -2, 0 },\n Direction::Negative )\n");
}

} // namespace
