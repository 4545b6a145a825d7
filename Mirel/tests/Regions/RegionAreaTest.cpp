#include "Curves/Nurbs.h"
#include "Regions/ClipperRegions.h"
#include "Regions/RegionArea.h"
#include "Regions/SymmetricDifferenceArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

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
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RegionArea(c.outline, fine), c.area, c.tolerance) << c.name;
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
