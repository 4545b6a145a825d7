// The own sweep against ClipperLib on random self-crossing polygons: the
// areas of union, intersection and difference agree within the perimeter
// times 0.001 mm.
#include "Geometry/Polyline.h"
#include "Paths/RandomCurves.h"
#include "Paths/RandomGeometry.h"
#include "Surfaces/ClipTable.h"
#include "Surfaces/ClipTree.h"

#include <polyclipping/clipper.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

// Clipper works in 1e-6 mm here, so that its rounding stays far below the
// tolerance.
constexpr double scale = 1e6;

// Copies the points and appends the start as the last one, so the closing edge is a real segment
// and counts in the length that sets the tolerance.
Polyline Closed(const Polyline& polyline)
{
    std::vector<P> points = polyline.Points();
    points.push_back(polyline.Start());
    return Polyline(polyline.Start(), std::move(points));
}

// Each coordinate is rounded to the nearest whole step, so 1.2345678 mm becomes 1234568. A last
// point equal to the start does no harm, as Clipper drops it from closed paths.
ClipperLib::Path ToClipper(const Polyline& polyline)
{
    ClipperLib::Path path;
    for (const P& p : polyline)
        path.push_back({std::llround(p.x * scale), std::llround(p.y * scale)});
    return path;
}

double Perimeter(const std::vector<Polyline>& polylines)
{
    double length = 0;
    for (const Polyline& p : polylines)
        length += p.Length();
    return length;
}

// The clip tree's area: outer contours count, holes are taken off.
double TreeArea(const ClipTree<Polyline>::NodeList& nodes)
{
    double area = 0;
    for (const auto& node : nodes) {
        const double own = ClipTree<Polyline>::Area(node.Value().geometry);
        // The sign is set here for each node, whatever its depth: a 10 by 10 square with a 4 by 4
        // hole gives 100 - 16 = 84, and an island in the hole adds again.
        area += IsOuter<Polyline>(node) ? own : -own;
        area += TreeArea(node.children);
    }
    return area;
}

double ClipperArea(const std::vector<Polyline>& a, const std::vector<Polyline>& b, ClipperLib::ClipType type,
                   ClipperLib::PolyFillType fill)
{
    ClipperLib::Clipper clipper;
    for (const Polyline& p : a)
        clipper.AddPath(ToClipper(p), ClipperLib::ptSubject, true);
    for (const Polyline& p : b)
        clipper.AddPath(ToClipper(p), ClipperLib::ptClip, true);
    ClipperLib::Paths result;
    clipper.Execute(type, result, fill, fill);
    double area = 0;
    // Clipper gives holes the opposite orientation, so their signed areas are negative and the
    // plain sum is already net of them.
    for (const ClipperLib::Path& path : result)
        area += ClipperLib::Area(path);
    // An area grows with the square of the scale, hence two divisions.
    return area / scale / scale;
}

TEST(ClipPropertyTest, AreasAgreeWithClipper)
{
    struct Operation {
        int own;
        ClipperLib::ClipType clipper;
    };
    const Operation operations[] = {{ClipUnion, ClipperLib::ctUnion},
                                    {ClipIntersection, ClipperLib::ctIntersection},
                                    {ClipDifference, ClipperLib::ctDifference},
                                    {ClipXor, ClipperLib::ctXor}};
    struct Rule {
        int own;
        ClipperLib::PolyFillType clipper;
    };
    const Rule rules[] = {{FillPositive, ClipperLib::pftPositive},
                          {FillNegative, ClipperLib::pftNegative},
                          {FillEvenOdd, ClipperLib::pftEvenOdd},
                          {FillNonZero, ClipperLib::pftNonZero}};
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        // Seeded anew each round, so a seed named in a failure can be run alone. The order of the
        // random calls below is part of what a seed means.
        SeedRandomGeometry(seed);
        std::vector<Polyline> a{Closed(RandomPolyline(P(0, 0), 3, 12))};
        std::vector<Polyline> b{Closed(RandomPolyline(P(40, 20), 3, 12))};
        // Seeds 4, 8, 12, 16 and 20 also test a subject of two polygons.
        if (seed % 4 == 0)
            a.push_back(Closed(RandomPolyline(P(-30, 10), 3, 6)));
        // A boundary shifted by d changes the area by about its length times d: 300 mm of
        // perimeter allows 0.3 square mm.
        const double tolerance = (Perimeter(a) + Perimeter(b)) * 0.001;
        for (const Rule& rule : rules) {
            for (const Operation& op : operations) {
                SCOPED_TRACE(testing::Message() << "seed " << seed << " rule " << rule.own << " op " << op.own);
                ClipTree<Polyline> tree;
                {
                    // One rule serves both inputs, as in ClipperArea. Input 0 must stay the
                    // subject and 1 the clip, since difference is not symmetric.
                    ClipTable<Polyline> table(rule.own, rule.own, op.own);
                    table.AddPaths(a, true, 0);
                    table.AddPaths(b, true, 1);
                    while (!table.scanbeams.empty())
                        table.Step(tree);
                    // The contours are worked on only once no scanbeam is left. The tree is
                    // declared outside this block because it is read after the table is gone.
                    tree.JoinLinkedPolygons();
                    tree.OrientContours(tree.roots);
                    tree.RemoveSmallContours(tree.roots);
                    tree.SimplifyContours(tree.roots);
                }
                const double expected = ClipperArea(a, b, op.clipper, rule.clipper);
                EXPECT_NEAR(TreeArea(tree.roots), expected, tolerance);
            }
        }
    }
}

} // namespace
