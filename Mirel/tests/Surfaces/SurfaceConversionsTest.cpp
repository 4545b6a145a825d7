/*
 * Checks the way between paths in millimetres, Clipper's integer paths in thousandths, and
 * surfaces. The first tests convert single lines both ways, with rounding and range. The next ones
 * build Clipper trees with EvenOddTree and read covers, holes and islands out of them, and
 * NestedSquares does the same service for trees of exact paths. The last test covers the
 * orientation of paths. Several functions of the same name exist for both kinds of tree, with
 * different flags.
 */
#include "SurfaceTestSupport.h"

#include "Geometry/PolylineArea.h"
#include "Regions/ClipperRegions.h"
#include "Surfaces/OrientedPath.h"
#include "Surfaces/SurfaceConversions.h"
#include "Surfaces/SurfaceReading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Halvorn;
using namespace SurfaceTestSupport;

namespace {

using IP = ClipperLib::IntPoint;
using CPath = ClipperLib::Path;

// The first point becomes the start and the others the points after it, so the list must not be
// empty.
Polyline Poly(std::initializer_list<P> points)
{
    auto it = points.begin();
    const P start = *it;
    return Polyline(start, std::vector<P>(std::next(it), points.end()));
}

TEST(SurfaceConversionsTest, PolylineToClipperPath)
{
    struct Case {
        const char* name;
        Polyline polyline;
        CPath path;
    };
    // Coordinates are multiplied by 1000 and rounded: 1.0004 gives 1000 and 2.0006 gives 2001.
    // Only a repeat of the point just before is dropped, so the closing point survives. The
    // largest and smallest results allowed are those of a signed 32-bit integer, although
    // Clipper's own type is wider.
    const Case cases[] = {
        {"halves away from zero", Poly({{0.0005, -0.0005}, {1.0004, 2.0006}}), {{1, -1}, {1000, 2001}}},
        {"start point alone", Poly({{3, 4}}), {}},
        {"repeat dropped, closing point kept",
         Poly({{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}),
         {{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}, {0, 0}}},
        {"edge of the range", Poly({{2147483.647, -2147483.648}, {0, 0}}), {{2147483647, -2147483648LL}, {0, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PolylineToClipperPath(c.polyline), c.path) << c.name;
}

TEST(SurfaceConversionsTest, PolylineToClipperPathRefusesPointsOutsideTheRange)
{
    // NaN compares false with any bound, so a check that only asks whether a value is too large or
    // too small would let it pass. The finite cases lie one unit outside the range at either end.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Polyline& polyline : {Poly({{0, 0}, {2147483.648, 0}}), Poly({{0, -2147483.649}, {1, 1}}),
                                     Poly({{0, 0}, {nan, 1}}), Poly({{0, 0}, {1, HUGE_VAL}})})
        EXPECT_THROW(PolylineToClipperPath(polyline), ValueError);
}

TEST(SurfaceConversionsTest, ClipperPathToPolyline)
{
    const Polyline closed = ClipperPathToPolyline({{0, 0}, {10000, 0}, {10000, 10000}}, 0, true);
    EXPECT_EQ(closed, Poly({{0, 0}, {10, 0}, {10, 10}, {0, 0}}));
    // The point at 5000 lies on the line between its neighbours and is dropped; no closing point
    // is added as the last argument is false.
    const Polyline open = ClipperPathToPolyline({{0, 0}, {5000, 0}, {10000, 0}, {10000, 2500}}, 0, false);
    EXPECT_EQ(open, Poly({{0, 0}, {10, 0}, {10, 2.5}}));
    // An empty path has no first point to repeat, so even a closed one gives an empty polyline.
    EXPECT_EQ(ClipperPathToPolyline({}, 0, true), Polyline());
    EXPECT_THROW(ClipperPathToPolyline({{0, 0}, {3000000000LL, 0}}, 0, false), ValueError);
}

// The tree of a union under the even-odd rule, so that nested paths become
// holes and islands whatever their orientation.
ClipperLib::PolyTree EvenOddTree(const ClipperLib::Paths& paths)
{
    ClipperLib::Clipper clipper;
    clipper.AddPaths(paths, ClipperLib::ptSubject, true);
    ClipperLib::PolyTree tree;
    // Even-odd counts the paths round a point: one is solid, two a hole, three an island.
    clipper.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    return tree;
}

CPath SquarePath(ClipperLib::cInt x, ClipperLib::cInt y, ClipperLib::cInt side)
{
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

TEST(SurfaceConversionsTest, HullsWithHolesDropsOnlySmallHolesOfFewPoints)
{
    // A triangle and an octagon of area 50 each, and a square of area 100.
    const CPath triangle{{100, 100}, {110, 100}, {100, 110}};
    const CPath octagon{{305, 300}, {307, 300}, {308, 301}, {308, 307}, {307, 308}, {301, 308}, {300, 307}, {300, 305}};
    ASSERT_EQ(ClipperLib::Area(octagon), 50);
    const ClipperLib::PolyTree tree =
        EvenOddTree({SquarePath(0, 0, 1000), triangle, octagon, SquarePath(500, 500, 10)});
    // A hole is dropped only if it is both small and has few points. The triangle is both. The
    // octagon is as small but has 8 points, and the square has only 4 points but an area of 100,
    // so these two stay with 8 + 4 = 12 points.
    const std::vector<HullWithHoles> records = HullsWithHoles(tree, true);
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(records.front().holes.size(), 2u);
    for (const CPath& hole : records.front().holes)
        EXPECT_FALSE(ClipperLib::Orientation(hole));
    EXPECT_EQ(records.front().holes[0].size() + records.front().holes[1].size(), 12u);
}

TEST(SurfaceConversionsTest, HullsWithHolesCountsCovers)
{
    const ClipperLib::PolyTree empty;
    // An empty tree gives one empty record, not an empty list, so callers can read the front
    // without a test.
    const std::vector<HullWithHoles> none = HullsWithHoles(empty, true);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(none.front().hull.empty());
    EXPECT_TRUE(none.front().holes.empty());

    const ClipperLib::PolyTree two = EvenOddTree({SquarePath(0, 0, 1000), SquarePath(2000, 0, 1000)});
    EXPECT_EQ(HullsWithHoles(two, false).size(), 2u);
    ExpectThrowsWith<Error>([&] { HullsWithHoles(two, true); }, "Clipping: HullsWithHoles: multiple surface found!");
    ExpectThrowsWith<Error>([&] { Hull(two); }, "Clipper: Hull: multiple covers found");
    ExpectThrowsWith<Error>([&] { Hull(empty); }, "Clipper: Hull: no cover found");

    // A cover must exceed 100 square units; AllHullsWithHoles keeps one of
    // exactly 100.
    const ClipperLib::PolyTree small = EvenOddTree({SquarePath(0, 0, 10)});
    EXPECT_TRUE(Covers(small).empty());
    EXPECT_EQ(AllHullsWithHoles(small.Childs).size(), 1u);
    const ClipperLib::PolyTree one = EvenOddTree({SquarePath(5, 5, 100)});
    EXPECT_EQ(Hull(one).size(), 4u);
}

TEST(SurfaceConversionsTest, AllHullsWithHolesPutsIslandsFirst)
{
    const ClipperLib::PolyTree tree =
        EvenOddTree({SquarePath(0, 0, 10000), SquarePath(2000, 2000, 6000), SquarePath(4000, 4000, 2000)});
    const std::vector<HullWithHoles> records = AllHullsWithHoles(tree.Childs);
    ASSERT_EQ(records.size(), 2u);
    // Clipper areas are in square units: 2000 * 2000 = 4e6 for the island and 10000 * 10000 = 1e8
    // for the outer. The hole runs clockwise, so its 6000 * 6000 counts as negative.
    EXPECT_EQ(ClipperLib::Area(records[0].hull), 4e6);
    EXPECT_TRUE(records[0].holes.empty());
    EXPECT_EQ(ClipperLib::Area(records[1].hull), 1e8);
    ASSERT_EQ(records[1].holes.size(), 1u);
    EXPECT_EQ(ClipperLib::Area(records[1].holes.front()), -36e6);
}

TEST(SurfaceConversionsTest, PolygonToSurfaceAlwaysGivesAComposite)
{
    // Callers may ask for the composite without testing the kind first, even where the polygon has
    // no holes.
    const SurfaceVar plain = PolygonToSurface({SquarePath(0, 0, 10000), {}}, 0);
    ASSERT_TRUE(boost::variant2::holds_alternative<CompositeSurface>(plain));
    const CompositeSurface& composite = boost::variant2::get<CompositeSurface>(plain);
    EXPECT_TRUE(composite.Holes().empty());
    EXPECT_EQ(Outline(composite.Outer()), Through({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));

    const SurfaceVar holed = PolygonToSurface({SquarePath(0, 0, 10000), {SquarePath(4000, 4000, 2000)}}, 0);
    EXPECT_EQ(SurfaceToPaths(holed).size(), 2u);
    const SurfaceVar empty = PolygonToSurface({}, 0);
    EXPECT_TRUE(Outline(empty).Segments().empty());
}

// Outer 0 with hole 1, island 2 inside it and hole 3 in the island, and a
// second outer 4: squares whose lower left corner x names them.
PathTree NestedSquares()
{
    PathTree tree;
    // The x values differ by 1 only to serve as names; the nesting comes from y and the side.
    // Square 1 spans 10 to 90 in y inside 0 to 100, and square 4 stands apart at 200.
    auto& outer = tree.Add(nullptr, {Square(0, 0, 100), 1});
    auto& hole = tree.Add(&outer, {Square(1, 10, 80), 1});
    auto& island = tree.Add(&hole, {Square(2, 20, 60), 1});
    tree.Add(&island, {Square(3, 30, 40), 1});
    tree.Add(nullptr, {Square(4, 200, 10), 1});
    return tree;
}

std::vector<int> RootNames(const PathTree& tree)
{
    std::vector<int> names;
    // The name can be read back as long as a path still starts at its lower left corner.
    for (const PathTree::Node& root : tree.roots)
        names.push_back(static_cast<int>(root.Value().geometry.Start().x));
    return names;
}

TEST(SurfaceConversionsTest, HullsWithHolesOfAPathTree)
{
    PathTree kept = NestedSquares();
    // The tree is changed in place. The first flag keeps islands as new roots, the second refuses
    // more than one cover; the overload for Clipper trees has the refusal as its only flag. Island
    // 2 moves behind the roots already there and takes its hole 3 along, so the count of nodes
    // stays 5.
    HullsWithHoles(kept, true, false);
    EXPECT_EQ(RootNames(kept), (std::vector<int>{0, 4, 2}));
    EXPECT_EQ(kept.roots.back().children.size(), 1u);
    EXPECT_EQ(kept.nodeCount, 5);

    PathTree dropped = NestedSquares();
    HullsWithHoles(dropped, false, false);
    EXPECT_EQ(RootNames(dropped), (std::vector<int>{0, 4}));
    EXPECT_EQ(dropped.roots.front().children.size(), 1u);
    EXPECT_TRUE(dropped.roots.front().children.front().children.empty());
    // Island 2 goes together with its hole 3, which leaves 5 - 2 = 3 nodes.
    EXPECT_EQ(dropped.nodeCount, 3);

    PathTree refused = NestedSquares();
    ExpectThrowsWith<Error>([&] { HullsWithHoles(refused, true, true); },
                            "Clipping: HullsWithHoles: multiple surface found!");
    // The refusal leaves the count of nodes as it was.
    EXPECT_EQ(refused.nodeCount, 5);
}

TEST(SurfaceConversionsTest, SurfacesFromPathTreeLiftsIslandsAndKeepsTheTree)
{
    const PathTree tree = NestedSquares();
    const std::vector<SurfaceVar> surfaces = SurfacesFromPathTree(tree);
    ASSERT_EQ(surfaces.size(), 3u);
    std::vector<std::size_t> holes;
    for (const SurfaceVar& s : surfaces)
        holes.push_back(boost::variant2::get<CompositeSurface>(s).Holes().size());
    // The order is outer 0 with hole 1, outer 4 without holes, then the lifted island 2 with hole
    // 3.
    EXPECT_EQ(holes, (std::vector<std::size_t>{1, 0, 1}));
    EXPECT_EQ(Outline(surfaces[2]), Square(2, 20, 60));
    EXPECT_EQ(tree.nodeCount, 5);
    EXPECT_EQ(tree.roots.front().children.front().children.size(), 1u);

    const std::vector<SurfaceVar> none = SurfacesFromPathTree(PathTree());
    // As with Clipper trees, nothing in gives one empty surface out.
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(Outline(none.front()).Segments().empty());
}

TEST(SurfaceConversionsTest, OrientedPath)
{
    const OrientationRequest request{EqualAngleMethod, StandardLinearizeOptions};
    const Path ccw = Square(0, 0, 1);
    EXPECT_EQ(OrientedPath(ccw, true, request), ccw);
    EXPECT_EQ(OrientedPath(ccw, false, request), ccw.Reversed());
    // An area of exactly 0 counts as clockwise.
    const Path flat = Through({{0, 0}, {1, 0}, {2, 0}});
    // IsCounterClockwise for surfaces takes the other side and counts an area of 0 as
    // counter-clockwise, so the two must not be swapped for each other.
    EXPECT_EQ(OrientedPath(flat, true, request), flat.Reversed());
    EXPECT_EQ(OrientedPath(flat, false, request), flat);
    std::vector<Path> paths;
    AppendOrientedPath(paths, ccw.Reversed(), true, request);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_GT(SignedArea(paths.front().Linearize(StandardLinearizeOptions, EqualAngleMethod)), 0);
}

} // namespace
