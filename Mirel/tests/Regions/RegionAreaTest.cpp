#include "Curves/Nurbs.h"
#include "Regions/ClipperRegions.h"
#include "Regions/RegionArea.h"
#include "Regions/SymmetricDifferenceArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;
constexpr LinearizeRequest fine{EqualAngleMethod, FineLinearizeOptions};

Path Square(double x0, double y0, double side)
{
    return Path(Rect<double, 0u>({x0, y0}, {x0 + side, y0 + side}));
}

Path Through(std::initializer_list<P> points)
{
    auto it = points.begin();
    Path path(*it);
    for (++it; it != points.end(); ++it)
        path.LineTo(*it);
    return path;
}

TEST(RegionAreaTest, AreasOfOutlines)
{
    Path circle(P(5, 0));
    circle.AppendAsIs(Path::SeqCircle({0, 0}, {5, 0}, Direction::Positive));
    struct Case {
        const char* name;
        Path outline;
        double area;
        double tolerance;
    };
    const Case cases[] = {
        {"square", Square(0, 0, 10), 100, 0},
        {"clockwise square", Square(0, 0, 10).Reversed(), 100, 0},
        {"circle", circle, 25 * std::numbers::pi, 0.5},
        // A figure eight: the lobe that runs the other way drops out.
        {"figure eight", Through({{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}), 25, 1e-9},
        // An outline round a square hole, joined by a bridge walked there and back.
        {"square with a hole",
         Through({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {4, 4}, {4, 6}, {6, 6}, {6, 4}, {4, 4}, {0, 0}}), 96,
         1e-9},
        {"no segments", Path(P(3, 3)), 0, 0},
        // Run round twice: the region is the square once.
        {"square twice", Through({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}), 100,
         1e-9},
        // Two squares that touch at a corner are one region.
        {"squares touching at a corner",
         Through({{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 10}, {0, 0}}), 200, 1e-9},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RegionArea(c.outline, fine), c.area, c.tolerance) << c.name;
}

// An outline of 40,000 short lines, jagged like a coastline round a
// 411 x 250 mm box, as a map's outline comes: its area is the one its
// corners enclose, found without the union that took the import minutes.
TEST(RegionAreaTest, OutlineOfManyShortJaggedLines)
{
    constexpr int corners = 40000;
    std::vector<P> points;
    for (int i = 0; i < corners; ++i) {
        const double t = 2 * std::numbers::pi * i / corners;
        const double inwards = 1 + 0.4 * std::sin(29 * t) + 0.2 * ((i * 7919) % 13) / 13.0;
        points.push_back(P(205.5 + (205.5 - inwards) * std::cos(t), 125 + (125 - inwards) * std::sin(t)));
    }
    Path outline(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        outline.LineTo(points[i]);
    outline.LineTo(points.front());
    // The corners' own area, in whole micrometres as the region is measured.
    double twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const P& a = points[i];
        const P& b = points[(i + 1) % points.size()];
        twice += std::round(a.x * 1000) * std::round(b.y * 1000) - std::round(b.x * 1000) * std::round(a.y * 1000);
    }
    EXPECT_NEAR(RegionArea(outline, fine), twice / 2 / 1e6, 1e-6);
}

// The part of a quintic NURBS from x to its end, closed by a straight line.
Path QuinticFrom(double x)
{
    const Nurbs quintic({{{0, 0}, 1}, {{1, 2}, 1}, {{3, 2}, 1}, {{4, 0}, 1}, {{6, 1}, 1}, {{7, 3}, 1}, {{9, 0}, 1}},
                        {0, 0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 2, 2});
    const Nurbs right = quintic.Split(x).back();
    Path outline(right.ControlPoints().front().point);
    outline.AppendNurbs(Path::SeqNurbs(right.ControlPoints(), right.Knots()));
    outline.LineTo(right.ControlPoints().front().point);
    return outline;
}

TEST(RegionAreaTest, NurbsCutJustBesideAKnot)
{
    // Cut four doubles before the knot at 1, the curve keeps a knot span too
    // short for its parameters to be halved down to the sampler's minimum
    // step; the region is the one of the curve cut at the knot itself.
    double x = 1;
    for (int k = 0; k < 4; ++k)
        x = std::nextafter(x, 0.0);
    const double atKnot = RegionArea(QuinticFrom(1), fine);
    ASSERT_GT(atKnot, 1);
    EXPECT_NEAR(RegionArea(QuinticFrom(x), fine), atKnot, 1e-3);
}

TEST(RegionAreaTest, SymmetricDifferenceAfterShrinking)
{
    const Path unit = Square(0, 0, 1);
    const Path holed =
        Through({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {4, 4}, {4, 6}, {6, 6}, {6, 4}, {4, 4}, {0, 0}});
    struct Case {
        const char* name;
        Path a, b;
        double shrink;
        double area;
        double tolerance;
    };
    const Case cases[] = {
        {"the same square", unit, unit, 0, 0, 0},
        {"the same square run the other way", unit, unit.Reversed(), 0.001, 0, 0},
        {"squares sharing a side", unit, Square(1, 0, 1), 0, 2, 1e-9},
        {"moved by a micrometre", unit, Square(0.001, 0, 1), 0, 0.002, 1e-9},
        {"moved by a micrometre, shrunk", unit, Square(0.001, 0, 1), 0.001, 0, 0},
        // Shrinks are whole micrometres: 0.0004 is none at all.
        {"shrink below half a micrometre", unit, Square(0.001, 0, 1), 0.0004, 0.002, 1e-9},
        {"square against the square with a hole", Square(0, 0, 10), holed, 0, 4, 1e-9},
        {"the hole shrunk away", Square(0, 0, 10), holed, 1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SymmetricDifferenceArea(c.a, c.b, c.shrink, fine), c.area, c.tolerance) << c.name;
    // Half a micrometre rounds away from zero and shrinks.
    const double unshrunk = SymmetricDifferenceArea(Square(0, 0, 10), Square(0.5, 0, 10), 0, fine);
    EXPECT_LT(SymmetricDifferenceArea(Square(0, 0, 10), Square(0.5, 0, 10), 0.0005, fine), unshrunk - 0.01);
}

TEST(RegionAreaTest, ClipperPathsOfPolylines)
{
    EXPECT_EQ(PolylineToClipperPath(Polyline({0.0005, -0.0005}, {{1.0004, 2.0006}})),
              (ClipperLib::Path{{1, -1}, {1000, 2001}}));
    EXPECT_TRUE(PolylineToClipperPath(Polyline({1, 1}, {})).empty());
    EXPECT_EQ(PolylineToClipperPath(Polyline({0, 0}, {{10, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}})),
              (ClipperLib::Path{{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}, {0, 0}}));
}

} // namespace
