/*
 * Checks signed areas of polylines and triangles and the perimeter of an ellipse.
 * Counter-clockwise outlines count as positive and clockwise ones as negative, and an open
 * polyline is treated as if its last point were joined to its start.
 */
#include "Geometry/PolygonAreas.h"
#include "Geometry/Polyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

TEST(PolygonAreasTest, PolylineAreaIsSignedByOrientation)
{
    struct Case {
        P start;
        std::vector<P> points;
        double area;
    };
    const Case cases[] = {
        {{0, 0}, {{1, 0}, {1, 1}, {0, 1}}, 1},
        {{0, 0}, {{0, 1}, {1, 1}, {1, 0}}, -1},
        {{0, 0}, {{1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1}, // closed explicitly
        {{0, 0}, {{4, 4}}, 0},                         // one point besides the start
        {{0, 0}, {}, 0},
        {{0, 0}, {{1, 1}, {3, 3}}, 0}, // collinear
        {{10, 10}, {{13, 10}, {13, 12}}, 3},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PolylineArea(Polyline(c.start, c.points)), c.area);
}

TEST(PolygonAreasTest, TriangleAreaIsSignedByOrientation)
{
    EXPECT_DOUBLE_EQ(TriangleArea({0, 0}, {1, 0}, {0, 1}), 0.5);
    EXPECT_DOUBLE_EQ(TriangleArea({0, 0}, {0, 1}, {1, 0}), -0.5);
    // Legs of 4 and 3 give 4 * 3 / 2 = 6, away from the origin so that the offset has to cancel
    // out.
    EXPECT_DOUBLE_EQ(TriangleArea({5, 5}, {9, 5}, {5, 8}), 6);
    EXPECT_DOUBLE_EQ(TriangleArea({0, 0}, {1, 1}, {2, 2}), 0);
}

TEST(PolygonAreasTest, EllipsePerimeterFromFullAxisLengths)
{
    // The arguments are full axis lengths: 2 and 2 describe a circle of radius 1.
    EXPECT_DOUBLE_EQ(EllipsePerimeter(2, 2), 2 * std::numbers::pi);
    // Semi-axes 5 and 3: 25.526998863...
    EXPECT_NEAR(EllipsePerimeter(10, 6), 25.526998863, 1e-6);
    EXPECT_NEAR(EllipsePerimeter(6, 10), 25.526998863, 1e-6);
    // A flat ellipse runs along its axis and back.
    EXPECT_NEAR(EllipsePerimeter(10, 0), 20, 0.01);
    // An ellipse of no size gives NaN rather than 0. NaN is unequal even to itself, so only isnan
    // can check for it.
    EXPECT_TRUE(std::isnan(EllipsePerimeter(0, 0)));
}

} // namespace
