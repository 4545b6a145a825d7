/*
 * Checks the edges of a polygon clipper and the sweep steps of the ClipTable that cut, merge and
 * reorder them. The first tests work on single edges: slope, construction, splitting and end
 * points. The later ones put edges into a table's scan nodes by hand, set currentY to the level of
 * the sweep and call one step. The steps change the edges behind the shared pointers, so the tests
 * keep those pointers and read the result from them. Where an edge is cut above the level, its
 * rest hangs on successor and the new height goes into scanbeams.
 */
#include "SurfaceTestSupport.h"

#include "Geometry/Polyline.h"
#include "Surfaces/ClipEdge.h"
#include "Surfaces/ClipTable.h"
#include "Surfaces/ClipTree.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Halvorn;
using namespace SurfaceTestSupport;

namespace {

using Edge = ClipEdge<Polyline>;
using EdgePtr = Edge::Ptr;

// The vertex infos hold its address, so it lives at namespace scope and outlasts the edges that
// point to it.
const Polyline source;

// Makes an edge with one contribution, of operand 0. The positions 3 and 4 differ so that a test
// can tell which end an info came from. UpdateSlope has to follow the assignment of both ends,
// since it works from them.
EdgePtr MakeEdge(P bottom, P top)
{
    auto edge = std::make_shared<Edge>();
    edge->bottom = bottom;
    edge->top = top;
    edge->bottomInfo = ClipVertex<Polyline>{{&source, 0, 0}, 3};
    edge->topInfo = ClipVertex<Polyline>{{&source, 0, 0}, 4};
    edge->UpdateSlope();
    edge->contributions.push_back({0, false, 0});
    return edge;
}

TEST(ClipEdgeTest, Slopes)
{
    struct Case {
        P bottom, top;
        double slope;
    };
    // The slope is run over rise: (0, 0) to (2, 4) gives 2 / 4 = 0.5, and a vertical edge gives 0.
    // A level edge has no such quotient and carries HorizontalSlope instead. Flatness depends on
    // rise against run: 1e-21 over a run of 1 is flat, while 1e-15 over 1e-12 gives 1000.
    const double mark = HorizontalSlope;
    const Case cases[] = {
        {{0, 0}, {2, 4}, 0.5},
        {{0, 0}, {0, 3}, 0.0},
        {{5, 1}, {1, 1}, mark},
        {{0, 0}, {1, 1e-21}, mark},
        // A tiny rise that is not flat for its run is a very steep slope.
        {{0, 0}, {1e-12, 1e-15}, 1e3},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(MakeEdge(c.bottom, c.top)->slope, c.slope) << c.bottom << " " << c.top;
}

TEST(ClipEdgeTest, FullConstructorPutsEveryFieldInPlace)
{
    // A second path, along with different positions for the two ends, makes swapped constructor
    // arguments show up.
    const Polyline other;
    const Edge before;
    ClipEdgeBlocks<Edge> blocks;
    const Edge edge({1.5, -2.25}, {3.75, 6.5}, 0.27, ClipVertex<Polyline>{{&source, 1, 2}, 7},
                    ClipVertex<Polyline>{{&other, 0, 5}, 11}, Edge::Contribution{1, true, 0}, &before, &blocks);
    EXPECT_EQ(edge.bottom, P(1.5, -2.25));
    EXPECT_EQ(edge.top, P(3.75, 6.5));
    EXPECT_EQ(edge.slope, 0.27);
    EXPECT_EQ(edge.predecessor, &before);
    ASSERT_TRUE(edge.bottomInfo && edge.topInfo);
    EXPECT_EQ(edge.bottomInfo->source.path, &source);
    EXPECT_EQ(edge.bottomInfo->position, 7u);
    EXPECT_EQ(edge.topInfo->source.path, &other);
    EXPECT_EQ(edge.topInfo->position, 11u);
    EXPECT_TRUE(edge.reversed);
    EXPECT_FALSE(edge.successor);
    EXPECT_EQ(edge.side, 0);
    EXPECT_EQ(edge.polygon, nullptr);
    EXPECT_EQ(edge.blocks, &blocks);
    ASSERT_EQ(edge.contributions.size(), 1u);
    EXPECT_EQ(edge.contributions[0].operand, 1);
    EXPECT_TRUE(edge.contributions[0].reversed);
}

TEST(ClipEdgeTest, SplitOutsideTheEdgeChangesNothing)
{
    // The edge spans y 0 to 4, so the heights 5, -1 and 4.5 are all outside. The three calls share
    // one edge, and the checks at the end show that none of them touched it before throwing.
    const EdgePtr edge = MakeEdge({0, 0}, {2, 4});
    ExpectThrowsWith<Error>(
        [&] {
            Edge::SplitOffLower(edge, {2.5, 5});
        },
        "ClipEdge error in Split: point out of range");
    EXPECT_THROW(Edge::SplitOffUpper(edge, {0, -1}), Error);
    EXPECT_THROW(Edge::SplitInTwo(edge, {0, 4.5}), Error);
    EXPECT_EQ(edge->bottom, P(0, 0));
    EXPECT_EQ(edge->top, P(2, 4));
    EXPECT_TRUE(edge->bottomInfo && edge->topInfo);
}

// A table's edges are made in its blocks; one kept past the table stays
// whole, and its pieces then go to the heap.
TEST(ClipEdgeTest, EdgesOutliveTheirTable)
{
    // The only low point is (1.5, -2). Both edges rising from it pass y 0.5 and 0.75, so the
    // splits below are in range whichever of the two comes first in localMinima.
    const Polyline triangle(P(1.5, -2), {P(7, 1), P(3, 6.5), P(1.5, -2)});
    EdgePtr kept;
    {
        ClipTable<Polyline> table{FillPositive, FillPositive, ClipUnion};
        table.AddPaths({triangle}, true, 0);
        ASSERT_FALSE(table.localMinima.empty());
        kept = table.localMinima.begin()->second;
        const EdgePtr piece = Edge::SplitOffUpper(kept, {kept->XAt(0.5), 0.5});
        // While the table lives, a piece is made in the same blocks as the edge it was cut from.
        EXPECT_EQ(piece->blocks, kept->blocks);
        EXPECT_NE(kept->blocks, nullptr);
        kept = piece;
    }
    // The end of the table has to clear this pointer in an edge that is still held; otherwise the
    // next split would reach for blocks that are gone.
    EXPECT_EQ(kept->blocks, nullptr);
    EXPECT_FALSE(kept->successor);
    EXPECT_EQ(kept->bottom.y, 0.5);
    const EdgePtr lower = Edge::SplitOffLower(kept, {kept->XAt(0.75), 0.75});
    EXPECT_EQ(lower->blocks, nullptr);
    EXPECT_EQ(lower->bottom.y, 0.5);
    EXPECT_EQ(lower->top.y, 0.75);
    EXPECT_EQ(kept->bottom.y, 0.75);
}

TEST(ClipEdgeTest, SplitsKeepTheOutputBelowTheSplit)
{
    ClipTree<Polyline> tree;
    auto& polygon = tree.Add(nullptr, {});
    const EdgePtr successor = MakeEdge({2, 4}, {3, 8});

    // Each split changes its edge, so each part of the test starts from a new one that has a side,
    // an output polygon and a successor.
    auto fresh = [&] {
        EdgePtr edge = MakeEdge({0, 0}, {2, 4});
        edge->side = 1;
        edge->polygon = &polygon;
        edge->successor = successor;
        return edge;
    };

    EdgePtr edge = fresh();
    // The returned piece is the lower one and takes side and polygon with it; the pointer passed
    // in goes on as the upper part, without output.
    const EdgePtr lower = Edge::SplitOffLower(edge, {1, 2});
    EXPECT_EQ(lower->top, P(1, 2));
    // The cut is not a vertex of the source path, so neither piece has an info there. The lower
    // one keeps that of its old bottom.
    EXPECT_FALSE(lower->topInfo);
    EXPECT_TRUE(lower->bottomInfo);
    EXPECT_EQ(lower->side, 1);
    EXPECT_EQ(lower->polygon, &polygon);
    EXPECT_EQ(lower->successor, successor);
    EXPECT_EQ(edge->bottom, P(1, 2));
    EXPECT_FALSE(edge->bottomInfo);
    EXPECT_EQ(edge->side, 0);
    EXPECT_EQ(edge->polygon, nullptr);
    EXPECT_DOUBLE_EQ(edge->slope, 0.5);

    edge = fresh();
    // The other way round: the edge passed in stays the lower part and keeps its output, and the
    // returned upper piece starts with none.
    const EdgePtr upper = Edge::SplitOffUpper(edge, {1, 2});
    EXPECT_EQ(upper->bottom, P(1, 2));
    EXPECT_EQ(upper->side, 0);
    EXPECT_EQ(upper->polygon, nullptr);
    EXPECT_EQ(edge->top, P(1, 2));
    EXPECT_EQ(edge->polygon, &polygon);

    edge = fresh();
    // SplitInTwo leaves the edge as it is and returns two new pieces. A cut at the very bottom is
    // in range and gives a lower piece of no length. Both pieces carry the old successor.
    const auto [low, high] = Edge::SplitInTwo(edge, {0, 0});
    EXPECT_EQ(low->bottom, low->top);
    EXPECT_EQ(high->bottom, P(0, 0));
    EXPECT_EQ(high->top, P(2, 4));
    EXPECT_EQ(edge->side, 1);
    EXPECT_EQ(edge->bottom, P(0, 0));
    EXPECT_TRUE(edge->bottomInfo);
    EXPECT_EQ(low->successor, successor);
    EXPECT_EQ(high->successor, successor);
}

TEST(ClipEdgeTest, ClipPointsOfTheEnds)
{
    EdgePtr edge = MakeEdge({0, 0}, {2, 4});
    const ClipPoint<Polyline> bottom = edge->BottomPoint();
    EXPECT_EQ(bottom.point, P(0, 0));
    ASSERT_EQ(bottom.sources.size(), 1u);
    // The point lists positions by source path; 3 is the one MakeEdge gave the bottom. An end
    // without an info, as after a cut, has no sources.
    EXPECT_EQ(bottom.sources.begin()->second, std::vector<std::size_t>{3});
    edge->topInfo.reset();
    EXPECT_TRUE(edge->TopPoint().sources.empty());
}

// The sweep steps on a table set up by hand.
struct TableFixture {
    ClipTable<Polyline> table{FillPositive, FillPositive, ClipUnion};

    // Enters an edge as already active. The caller has to pass the x at which the edge stands at
    // currentY; the returned node is the one to hand to CheckIntersection.
    ClipTable<Polyline>::ScanNode& Active(const EdgePtr& edge, double x)
    {
        return ClipTable<Polyline>::AddToScanNode(table.scanNodes, edge, x, edge->slope, false);
    }
};

TEST(ClipEdgeTest, IntersectionOfCrossingEdgesSplitsBoth)
{
    TableFixture f;
    f.table.currentY = 0;
    const EdgePtr active = MakeEdge({0, 0}, {10, 10});
    auto& node = f.Active(active, 0);
    const EdgePtr inserted = MakeEdge({10, 0}, {0, 10});
    bool cont = true;
    // The edges meet at (5, 5). False means that the new edge was not merged into the active one.
    // Both pointers stay with the lower parts, the rests become successors, and 5 goes into
    // scanbeams so that the sweep stops at the crossing.
    EXPECT_FALSE(f.table.CheckIntersection(inserted, 10, active, 0, cont, node));
    EXPECT_FALSE(cont);
    EXPECT_EQ(active->top, P(5, 5));
    EXPECT_EQ(inserted->top, P(5, 5));
    ASSERT_TRUE(active->successor && inserted->successor);
    EXPECT_EQ(active->successor->top, P(10, 10));
    EXPECT_EQ(inserted->successor->bottom, P(5, 5));
    EXPECT_EQ(f.table.scanbeams.count(5.0), 1u);
}

TEST(ClipEdgeTest, IntersectionGivesUpForNeighboursAndSeparateEdges)
{
    TableFixture f;
    f.table.currentY = 0;
    // Edges whose x ranges only touch are still tested: they meet at (5, 5).
    const EdgePtr active = MakeEdge({0, 0}, {5, 5});
    auto& node = f.Active(active, 0);
    bool cont = true;
    // Both edges end at the meeting point, so there is nothing to cut and no new height to stop
    // at.
    EXPECT_FALSE(f.table.CheckIntersection(MakeEdge({10, 0}, {5, 5}), 10, active, 0, cont, node));
    EXPECT_FALSE(cont);
    EXPECT_EQ(f.table.scanbeams.count(5.0), 0u);

    // Neighbours along one path meeting at their common vertex.
    const EdgePtr next = MakeEdge({10, 0}, {5, 5});
    // The link marks the two as neighbours on one path, whose shared end is no crossing.
    next->predecessor = active.get();
    cont = false;
    EXPECT_FALSE(f.table.CheckIntersection(next, 10, active, 0, cont, node));
    EXPECT_FALSE(cont);
    EXPECT_EQ(active->top, P(5, 5));
    EXPECT_FALSE(active->successor);

    // Apart: the continue flag tells whether the new edge reaches higher.
    cont = false;
    // The x ranges 0 to 5 and 20 to 21 do not meet. The new edge ends at y 9, above the active
    // edge's 5, hence the true flag.
    EXPECT_FALSE(f.table.CheckIntersection(MakeEdge({20, 0}, {21, 9}), 20, active, 0, cont, node));
    EXPECT_TRUE(cont);
}

TEST(ClipEdgeTest, EdgeStartingOnAnActiveEdgeGetsAVertexThere)
{
    TableFixture f;
    // The level 2 lies inside the active edge's span of 0 to 10, and the new edge starts on it at
    // (0, 2).
    f.table.currentY = 2;
    const EdgePtr active = MakeEdge({0, 0}, {0, 10});
    auto& node = f.Active(active, 0);
    const EdgePtr inserted = MakeEdge({0, 2}, {5, 10});
    bool cont = false;
    EXPECT_FALSE(f.table.CheckIntersection(inserted, 0, active, 0, cont, node));
    EXPECT_TRUE(cont);
    // The active edge is cut at the node; its lower piece ends there.
    EXPECT_EQ(active->bottom, P(0, 2));
    // Here the active pointer becomes the upper part, unlike at a crossing further up, where it
    // stays the lower one. The piece below the level is finished and goes to the node's ending
    // edges.
    ASSERT_EQ(node.ending.size(), 1u);
    EXPECT_EQ(node.ending.begin()->second->top, P(0, 2));
    EXPECT_EQ(inserted->bottom, P(0, 2));
    EXPECT_TRUE(f.table.localMinima.empty());
}

TEST(ClipEdgeTest, CollinearOverlapMerges)
{
    TableFixture f;
    f.table.currentY = 0;
    const EdgePtr active = MakeEdge({0, 0}, {4, 8});
    auto& node = f.Active(active, 0);
    const EdgePtr inserted = MakeEdge({0, 0}, {2, 4});
    // Marks the new edge as the other operand's, so that the merged piece carries one contribution
    // of each.
    inserted->contributions.front().operand = 1;
    bool cont = true;
    // Both edges have slope 0.5 and start at the same point. True means that the active edge has
    // taken the new one in. It is cut at (2, 4), where the overlap ends, and the rest up to (4, 8)
    // keeps its single contribution.
    EXPECT_TRUE(f.table.CheckIntersection(inserted, 0, active, 0, cont, node));
    EXPECT_FALSE(cont);
    EXPECT_EQ(active->top, P(2, 4));
    EXPECT_EQ(active->contributions.size(), 2u);
    ASSERT_TRUE(active->successor);
    EXPECT_EQ(active->successor->top, P(4, 8));
    EXPECT_EQ(active->successor->contributions.size(), 1u);
}

TEST(ClipEdgeTest, ResortSplitsEdgesThatChangedOrder)
{
    TableFixture f;
    // Two edges that crossed between the levels without a vertex.
    const EdgePtr left = MakeEdge({0, 0}, {10, 10});
    const EdgePtr right = MakeEdge({10, 0}, {0, 10});
    f.Active(left, 0);
    f.Active(right, 10);
    f.table.currentY = 0;
    // At level 0 the edges still stand in the order they were entered, and the call returns true.
    EXPECT_TRUE(f.table.ResortColumns());
    // At y 6 the left edge stands at x 6 and the right one at 10 - 6 = 4. The order has changed,
    // so the call returns false.
    f.table.currentY = 6;
    EXPECT_FALSE(f.table.ResortColumns());
    // The right edge, now left of the other at x 4, is taken to the other's
    // x 6; both get a vertex there.
    ASSERT_EQ(f.table.scanNodes.size(), 1u);
    const auto& node = f.table.scanNodes.begin()->second;
    EXPECT_EQ(node.x, 6);
    ASSERT_EQ(node.upward.size(), 2u);
    ASSERT_EQ(node.ending.size(), 2u);
    for (const auto& [key, edge] : node.upward)
        EXPECT_EQ(edge->bottom, P(6, 6));
    for (const auto& [key, edge] : node.ending)
        EXPECT_EQ(edge->top, P(6, 6));
}

TEST(ClipEdgeTest, HorizontalEdges)
{
    TableFixture f;
    f.table.currentY = 5;
    const EdgePtr vertical = MakeEdge({2, 0}, {2, 10});
    auto& node = f.Active(vertical, 2);
    // Runs from right to left at the current level; x 2 lies between its ends, so the vertical
    // edge is cut at (2, 5).
    EdgePtr level = MakeEdge({6, 5}, {0, 5});
    // False means that nothing is left to follow above the level.
    EXPECT_FALSE(f.table.PrepareHorizontal(level));
    EXPECT_EQ(level->top, P(0, 5));
    // The active edge inside its x range got a vertex.
    EXPECT_EQ(vertical->bottom, P(2, 5));
    EXPECT_EQ(node.ending.size(), 1u);

    // One with a tiny rise keeps its vertical rest, chained behind the level
    // part.
    f.table.currentY = 0;
    // A rise of 1e-21 over a run of 6 counts as flat, yet the top is not quite at the level.
    EdgePtr rising = MakeEdge({6, 0}, {0, 1e-21});
    ASSERT_TRUE(rising->IsHorizontal());
    // True means that a rest remains. The pointer now shows that rest, from (0, 0) straight up to
    // (0, 1e-21); being vertical it has slope 0 and is no longer horizontal. Its top goes into
    // scanbeams so that the sweep stops there.
    EXPECT_TRUE(f.table.PrepareHorizontal(rising));
    EXPECT_FALSE(rising->IsHorizontal());
    EXPECT_EQ(rising->bottom, P(0, 0));
    EXPECT_EQ(rising->top, P(0, 1e-21));
    EXPECT_EQ(f.table.scanbeams.count(1e-21), 1u);
}

} // namespace
