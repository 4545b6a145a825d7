/*
 * Checks the operations of ClipTree on small hand-made rings: growing a polygon at either end,
 * simplifying it, dropping small contours, joining linked polygons and following replacements,
 * then the records made from edge intersections. Ring numbers its points in the order given, and
 * Locations and Positions read a result back as coordinates and as those numbers. A test thus sees
 * both which points are left and which input points were merged into them.
 */
#include "SurfaceTestSupport.h"

#include "Geometry/Polyline.h"
#include "Surfaces/ClipTree.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace Halvorn;
using namespace SurfaceTestSupport;

namespace {

using Tree = ClipTree<Polyline>;
using Point = ClipPoint<Polyline>;

// The vertices made here all refer to this one object, so their positions gather under a single
// entry in a point's sources.
const Polyline source;

Point At(double x, double y, std::size_t position)
{
    return Point(P(x, y), ClipVertex<Polyline>{{&source, 0, 0}, static_cast<std::uint32_t>(position)});
}

// Positions start at 0 and count repeated points too: in {0, 0}, {10, 0}, {10, 0} the repeats
// carry 1 and 2, which tells them apart after a merge.
OutputPolygon<Polyline> Ring(std::initializer_list<P> points)
{
    OutputPolygon<Polyline> polygon;
    std::size_t position = 0;
    for (const P& p : points)
        polygon.points.push_back(At(p.x, p.y, position++));
    return polygon;
}

std::vector<P> Locations(const OutputPolygon<Polyline>& polygon)
{
    std::vector<P> points;
    for (const Point& p : polygon.points)
        points.push_back(p.point);
    return points;
}

// Reads the first source's entry only, which is enough while the vertices share one source. A
// point without sources gives an empty list, as begin() must not be dereferenced then.
std::vector<std::size_t> Positions(const Point& p)
{
    return p.sources.empty() ? std::vector<std::size_t>{} : p.sources.begin()->second;
}

TEST(ClipTreeTest, AddPointByOrientationAndSide)
{
    Tree tree;
    auto& outer = tree.Add(nullptr, {Ring({{0, 0}}), 1});
    auto& hole = tree.Add(&outer, {Ring({{5, 5}}), 1});
    // Side 1 puts a point at the front of an outer polygon and 2 at its back; in a hole the two
    // are swapped. So the hole gets (6, 5) in front through 2 and (7, 5) behind through 1.
    Tree::AddPoint(At(1, 0, 1), 1, outer);
    Tree::AddPoint(At(2, 0, 2), 2, outer);
    Tree::AddPoint(At(6, 5, 1), 2, hole);
    Tree::AddPoint(At(7, 5, 2), 1, hole);
    EXPECT_EQ(Locations(outer.Value().geometry), (std::vector<P>{{1, 0}, {0, 0}, {2, 0}}));
    EXPECT_EQ(Locations(hole.Value().geometry), (std::vector<P>{{6, 5}, {5, 5}, {7, 5}}));

    // A point where the end already stands is merged into it.
    Tree::AddPoint(At(2, 0, 9), 2, outer);
    EXPECT_EQ(outer.Value().geometry.points.size(), 3u);
    // The merged point's position goes behind the one already there: {2} becomes {2, 9}.
    EXPECT_EQ(Positions(outer.Value().geometry.points.back()), (std::vector<std::size_t>{2, 9}));

    // An empty polygon takes a point at its front, never at its back.
    auto& empty = tree.Add(nullptr, {});
    Tree::AddPoint(At(1, 1, 0), 2, empty);
    EXPECT_TRUE(empty.Value().geometry.points.empty());
    Tree::AddPoint(At(1, 1, 0), 1, empty);
    EXPECT_EQ(empty.Value().geometry.points.size(), 1u);
}

TEST(ClipTreeTest, SimplifyMergesRepeatsAndDropsSpikes)
{
    struct Case {
        const char* name;
        OutputPolygon<Polyline> ring;
        std::vector<P> kept;
    };
    // The spike leaves (5, 10) for (5, 15) and returns 0.0005 beside its start, which the default
    // options take as the same place, so one point remains there. The straight run goes on in its
    // direction instead of turning back, so its middle point stays. A ring of two points is left
    // alone even when they coincide.
    const std::vector<Case> cases{
        {"repeated point", Ring({{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}), {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"meeting point at both ends", Ring({{5, 0}, {10, 10}, {0, 10}, {5, 0}}), {{10, 10}, {0, 10}, {5, 0}}},
        {"spike",
         Ring({{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 15}, {5.0005, 10}, {0, 10}}),
         {{0, 0}, {10, 0}, {10, 10}, {5, 10}, {0, 10}}},
        {"straight run is no spike", Ring({{0, 0}, {5, 0}, {10, 0}, {10, 10}}), {{0, 0}, {5, 0}, {10, 0}, {10, 10}}},
        {"two points stay", Ring({{0, 0}, {0, 0}}), {{0, 0}, {0, 0}}},
    };
    // Taken by value, as Simplify changes the ring in place and the cases are const.
    for (Case c : cases) {
        Tree::Simplify(c.ring, ClipTreeOptions{});
        EXPECT_EQ(Locations(c.ring), c.kept) << c.name;
    }

    OutputPolygon<Polyline> repeated = Ring({{0, 0}, {10, 0}, {10, 0}, {10, 10}});
    Tree::Simplify(repeated, ClipTreeOptions{});
    // The later of two equal points survives and takes in the earlier one, hence 2 before 1. The
    // order is the reverse of AddPoint's, where the older point stays first.
    EXPECT_EQ(Positions(*std::next(repeated.points.begin())), (std::vector<std::size_t>{2, 1}));

    OutputPolygon<Polyline> spiked = Ring({{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 15}, {5.0005, 10}, {0, 10}});
    Tree::Simplify(spiked, ClipTreeOptions{});
    // Position 4 is the tip (5, 15). It has to vanish altogether rather than be merged into a
    // neighbour.
    for (const Point& p : spiked.points)
        for (std::size_t position : Positions(p))
            EXPECT_NE(position, 4u);
}

TEST(ClipTreeTest, SmallContoursGoWithEverythingInside)
{
    Tree tree;
    tree.options.minimumArea = 1.0;
    // Its area is 0.5 * 0.5 / 2 = 0.125, below the minimum of 1, so it takes its child along
    // although that one has an area of 50.
    auto& tiny = tree.Add(nullptr, {Ring({{0, 0}, {0.5, 0}, {0.5, 0.5}}), 1});
    tree.Add(&tiny, {Ring({{0, 0}, {10, 0}, {10, 10}}), 1});
    auto& big = tree.Add(nullptr, {Ring({{0, 0}, {10, 0}, {10, 10}}), 1});
    // This child has 0.1 * 0.1 / 2 = 0.005 and goes, while the next has 2 * 2 / 2 = 2 and stays.
    tree.Add(&big, {Ring({{1, 1}, {1.1, 1}, {1.1, 1.1}}), 1});
    tree.Add(&big, {Ring({{2, 2}, {4, 2}, {4, 4}}), 1});
    tree.RemoveSmallContours(tree.roots);
    ASSERT_EQ(tree.roots.size(), 1u);
    EXPECT_EQ(&tree.roots.front(), &big);
    EXPECT_EQ(big.children.size(), 1u);
    EXPECT_EQ(tree.nodeCount, 2);
    EXPECT_DOUBLE_EQ(Tree::Area(big.Value().geometry), 50.0);
    EXPECT_EQ(Tree::Area(Ring({{0, 0}, {1, 1}})), 0.0);
}

TEST(ClipTreeTest, JoinsMergeRingsOfPolygons)
{
    Tree tree;
    auto& a = tree.Add(nullptr, {Ring({{0, 0}, {1, 0}}), 1});
    auto& b = tree.Add(nullptr, {Ring({{2, 0}, {3, 0}}), 1});
    auto& c = tree.Add(nullptr, {Ring({{4, 0}, {5, 0}}), 1});
    auto& inside = tree.Add(&b, {Ring({{2.5, 0.1}, {2.6, 0.1}}), 1});
    (void)inside;
    // a with b (both at their backs), then b with c; the links never come
    // back to a.
    tree.joins = {{&a, 1, &b, 1}, {&b, 0, &c, 0}};
    tree.JoinLinkedPolygons();
    EXPECT_TRUE(tree.joins.empty());
    ASSERT_EQ(tree.roots.size(), 1u);
    const auto& joined = tree.roots.front();
    // In a link, 1 names a polygon's back and 0 its front. Joining back to back turns b round, so
    // (3, 0) precedes (2, 0). That leaves b's front (2, 0) at the end of the ring, where c follows
    // from its own front (4, 0).
    EXPECT_EQ(Locations(joined.Value().geometry), (std::vector<P>{{0, 0}, {1, 0}, {3, 0}, {2, 0}, {4, 0}, {5, 0}}));
    // b's hole moved under the joined polygon.
    ASSERT_EQ(joined.children.size(), 1u);
    EXPECT_EQ(Locations(joined.children.front().Value().geometry), (std::vector<P>{{2.5, 0.1}, {2.6, 0.1}}));
    EXPECT_EQ(tree.nodeCount, 2);
}

TEST(ClipTreeTest, ReplacedPolygonsResolveToTheLast)
{
    Tree tree;
    auto& a = tree.Add(nullptr, {});
    auto& b = tree.Add(nullptr, {});
    auto& c = tree.Add(nullptr, {});
    // The lookup has to follow the chain to its end: a leads to b, and b to c. A polygon without
    // an entry resolves to itself.
    const Tree::Replacements chain{{&a, &b}, {&b, &c}};
    EXPECT_EQ(Tree::ResolvePolygon(&a, chain), &c);
    EXPECT_EQ(Tree::ResolvePolygon(&c, chain), &c);
    EXPECT_EQ(Tree::ResolvePolygon(nullptr, chain), nullptr);
}

TEST(ClipTreeTest, AppendIntersectionRecords)
{
    std::vector<ClipIntersectionRecord<Polyline>> records;
    AppendIntersectionRecords<Polyline>(records, {});
    EXPECT_TRUE(records.empty());

    auto first = std::make_shared<ClipEdge<Polyline>>();
    first->bottom = {0, 0};
    first->top = {1, 1};
    // Only this edge gets a topInfo, so its top carries position 7 in the records while the other
    // edge's top has no sources.
    first->topInfo = ClipVertex<Polyline>{{&source, 0, 0}, 7};
    auto second = std::make_shared<ClipEdge<Polyline>>();
    second->bottom = {1, 0};
    second->top = {0, 1};
    AppendIntersectionRecords<Polyline>(records, {{first, {0.5, 0.5}, second, {0.25, 0.75}}, {second, {}, first, {}}});
    ASSERT_EQ(records.size(), 2u);
    // The pair given with an edge becomes the ends of its parameter interval, and the edges keep
    // the order in which they were passed.
    EXPECT_EQ(records[0].second.parameters, Interval(0.25, 0.75));
    EXPECT_EQ(records[0].second.top.point, P(0, 1));
    EXPECT_TRUE(records[0].second.top.sources.empty());
    EXPECT_EQ(records[0].first.parameters, Interval(0.5, 0.5));
    EXPECT_EQ(Positions(records[0].first.top), std::vector<std::size_t>{7});
    EXPECT_EQ(records[1].second.bottom.point, P(0, 0));
}

} // namespace
