/*
 * Exercises a list of integer tool-path points built chain by chain, together with the flags that
 * say whether the tool lifts for the move after a chain. The tests add points, close the chain
 * under construction and select a closed chain before reading it, because the plain reads work on
 * the selected chain. Later tests reorder chains by distance, set flags by move length and by
 * crossings with a figure's walls, and append or move a whole list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FigureFixture.h"
#include "Figures/AccessMillPointList.h"

using namespace Halvorn::Mirel;
using FigureFixture::AddChain;
using FigureFixture::AddToolPath;
using FigureFixture::Point;

namespace {

using Points = std::vector<std::pair<int, int>>;

DPoint D(double x, double y)
{
    DPoint d;
    d.x = x;
    d.y = y;
    return d;
}

TEST(AccessMillPointListTest, AddingPoints)
{
    AccessMillPointList list;
    EXPECT_EQ(list.AddDPoint(D(10.9, 5.2)), 0);
    EXPECT_EQ(list.AddDPoint(D(10.1, 5.7)), 0); // truncates to the same point
    ASSERT_EQ(list.ChainPoints(0)->size(), 1u);
    EXPECT_EQ(list.GetBuildPoint(0).x, 10);
    EXPECT_EQ(list.GetBuildPoint(0).y, 5);
    EXPECT_EQ(list.GetBuildPoint(0).typ, 128);
    EXPECT_EQ(list.pointsAdded, 1);

    FigurePoint end = Point(3, 3, PointKind::chainEnd);
    EXPECT_EQ(list.AddPoint(end), 1);
    EXPECT_EQ(end.typ, 0); // the caller's point too
    EXPECT_EQ(list.bounds.xmin, 3);
    EXPECT_EQ(list.bounds.xmax, 10);
    // The point written since is the last one: (10, 5) is no repeat.
    EXPECT_EQ(list.AddDPoint(D(10.0, 5.0)), 2);
    // A repeat returns 0, not the index 2 of the point it repeats, so the result alone does not
    // tell it from a first point.
    EXPECT_EQ(list.AddDPoint(D(10.0, 5.0)), 0);
    EXPECT_EQ(list.ChainPoints(0)->size(), 3u);
}

// The first point of a chain is never a repeat, also at the origin, where a
// new or emptied list has remembered nothing.
TEST(AccessMillPointListTest, FirstPointOfAChainAlwaysGoesIn)
{
    for (const bool cleared : {false, true}) {
        AccessMillPointList list;
        // The two rounds tempt the repeat test differently: (7, 7) equals the last point of the
        // chain before, and (0.4, 0.9) truncates to (0, 0), the value a cleared memory could hold.
        list.AddDPoint(D(7.0, 7.0));
        if (cleared)
            EXPECT_EQ(list.Clear(), -99999);
        else
            list.NewChain();
        EXPECT_EQ(list.AddDPoint(D(cleared ? 0.4 : 7.0, cleared ? 0.9 : 7.0)), 0);
        const std::vector<FigurePoint>& chain = *list.ChainPoints(list.chainCount);
        ASSERT_EQ(chain.size(), 1u) << cleared;
        EXPECT_EQ(chain[0].x, cleared ? 0 : 7);
        EXPECT_EQ(chain[0].typ, 128);
    }
    AccessMillPointList list;
    FigurePoint first = Point(1, 1, PointKind::chainEnd);
    EXPECT_EQ(list.AddPoint(first), 0);
    EXPECT_EQ(list.GetBuildPoint(0).typ, 128);
}

TEST(AccessMillPointListTest, ChainsFlagsAndReads)
{
    AccessMillPointList list;
    // An empty chain is not closed. Its flag exists already, so liftFlags has one entry more than
    // there are closed chains.
    EXPECT_EQ(list.NewChain(), -1);
    EXPECT_EQ(list.liftFlags.size(), 1u);
    EXPECT_EQ(list.LastPointAsDPoint().y, UnsetDPoint.y);
    AddToolPath(list, {{0, 0}, {1000, 0}, {1000, 1000}});
    EXPECT_EQ(list.chainCount, 1);
    EXPECT_EQ(list.liftFlags, (std::vector<std::int32_t>{1, 1}));
    EXPECT_EQ(list.LastPointAsDPoint().x, 1000.0);
    EXPECT_EQ(list.LastPointAsDPoint().y, 1000.0);
    EXPECT_EQ(list.SelectChain(1), -1);
    ASSERT_EQ(list.SelectChain(0), 0);
    EXPECT_TRUE(list.currentLiftFlag);
    EXPECT_EQ(list.GetPoint(3), UnsetFigurePoint);
    EXPECT_EQ(list.GetPoint(-1), UnsetFigurePoint);
    EXPECT_EQ(list.GetPointWithMarker(1).var1, -2000);
    EXPECT_EQ(list.GetPointWithMarker(1).x, 1000);
    EXPECT_DOUBLE_EQ(list.TotalLength(), 2000.0);

    // Closes the chain after adding the point, keeps typ as given where AddPoint would write 128,
    // and leaves pointsAdded at 3.
    list.AddLastPoint(Point(5, 5, PointKind::chainEnd));
    EXPECT_EQ(list.chainCount, 2);
    list.SelectChain(1);
    EXPECT_EQ(list.GetPoint(0).typ, PointKind::chainEnd); // as given
    EXPECT_EQ(list.pointsAdded, 3);
}

TEST(AccessMillPointListTest, TurnAnglesAlongAnOpenChain)
{
    AccessMillPointList list;
    AddToolPath(list, {{0, 0}, {1000, 0}, {1000, 1000}});
    AddToolPath(list, {{0, 0}, {5, 5}});
    list.SelectChain(0);
    // Angles are in hundredths of a degree. At point 1 the path turns from 0 to 90 degrees, so dir
    // and turn are both 9000; the last point has no outgoing line and gets no turn.
    EXPECT_EQ(list.ComputeTurnAngles(), 0.0);
    EXPECT_EQ(list.GetPoint(0).dir, 0);
    EXPECT_EQ(list.GetPoint(1).dir, 9000);
    EXPECT_EQ(list.GetPoint(1).turn, 9000);
    EXPECT_EQ(list.GetPoint(1).aux2, 1000);
    EXPECT_EQ(list.GetPoint(2).turn, -99999);
    list.SelectChain(1);
    EXPECT_EQ(list.ComputeTurnAngles(), 9999.0);
    EXPECT_EQ(list.GetPoint(0).dir, -99999);
}

TEST(AccessMillPointListTest, SortNearestLiftsEveryMove)
{
    AccessMillPointList list;
    AddToolPath(list, {{500, 500}, {0, 0}});
    AddToolPath(list, {{2000, 0}, {3000, 0}});
    AddToolPath(list, {{100, 0}, {200, 0}});
    AddToolPath(list, {{0, 100}, {0, 200}});
    // Cleared first, so that the last check shows the sort setting this flag instead of leaving
    // it.
    list.liftFlags[1] = 0;
    list.SortChainsNearest();
    // Chain 0 stays first and ends at (0, 0). The order is then 2, 3, 1: from (200, 0) the start
    // (0, 100) is about 224 away and (2000, 0) is 1800.
    const int firstX[] = {500, 100, 0, 2000};
    for (int c = 0; c < 4; ++c) {
        list.SelectChain(c);
        EXPECT_EQ(list.GetPoint(0).x, firstX[c]) << c;
    }
    // Chains 2 and 3 both start 100 from (0, 0): the lower index goes first;
    // from (200, 0) chain 1 is nearer than chain 3.
    EXPECT_EQ(list.liftFlags, (std::vector<std::int32_t>{1, 1, 1, 1, 1}));
}

// Tool paths whose moves from one chain to the next have the given lengths.
AccessMillPointList PathsWithMoves(const std::vector<int>& moves)
{
    AccessMillPointList list;
    // Each path is 10 long, so for the moves 1000 and 1001 the chains start at 0, 1010 and 2021.
    // There is one chain more than moves.
    int x = 0;
    for (const int move : moves) {
        AddToolPath(list, {{x, 0}, {x + 10, 0}});
        x += 10 + move;
    }
    AddToolPath(list, {{x, 0}, {x + 10, 0}});
    return list;
}

TEST(AccessMillPointListTest, MarkLiftMovesByLengthAndCrossing)
{
    AccessMillPointList list = PathsWithMoves({1000, 1001, 30000});
    AccessPPList figure;
    EXPECT_EQ(list.MarkLiftMoves(figure, -1), -1);
    // The argument is not the limit itself: with 100 a move of 1000 is lowered and one of 1001
    // stays lifted.
    EXPECT_EQ(list.MarkLiftMoves(figure, 100), 0);
    // The last chain's move back to the first is the long one.
    EXPECT_EQ(list.liftFlags[0], 0);
    EXPECT_EQ(list.liftFlags[1], 1);
    EXPECT_EQ(list.liftFlags[2], 1);
    EXPECT_EQ(list.liftFlags[3], 1);
    EXPECT_EQ(list.MarkLiftMoves(figure, 5000), 0);
    EXPECT_EQ(list.liftFlags[1], 0);
    EXPECT_EQ(list.liftFlags[2], 1); // 30000 units: always lifted

    // A wall across the first move.
    AddChain(figure, {{500, -100}, {600, -100}, {600, 100}, {500, 100}});
    // The wall spans x 500 to 600 across the move from 10 to 1010, so that move is lifted again;
    // the one from 1020 to 2021 meets no wall.
    EXPECT_GT(list.MarkLiftMoves(figure, 5000), 0);
    EXPECT_EQ(list.liftFlags[0], 1);
    EXPECT_EQ(list.liftFlags[1], 0);

    // Only short moves are lowered with shortOnly; no crossing test.
    EXPECT_EQ(list.MarkLiftMovesInRange(&figure, 5000, 0, 2, true), 0);
    EXPECT_EQ(list.liftFlags[0], 1);
    // A move of 1001 is not short enough here: the flag lowered by the call before goes back to 1.
    EXPECT_EQ(list.liftFlags[1], 1);
}

TEST(AccessMillPointListTest, MarkLiftMovesReverseKeepsLongMovesLifted)
{
    AccessMillPointList list = PathsWithMoves({1000, 40000});
    AccessPPList figure;
    AddChain(figure, {{5000, 5000}, {6000, 5000}, {6000, 6000}}, 20);
    EXPECT_EQ(list.MarkLiftMovesReverse(figure, 0), 0);
    // Back from chain 2 to chain 1 is 40000 + 10 units; from chain 0 to the
    // last chain longer still.
    EXPECT_EQ(list.liftFlags[0], 1);
    EXPECT_EQ(list.liftFlags[1], 0);
    EXPECT_EQ(list.liftFlags[2], 1);
    EXPECT_EQ(figure.chainType[0], ChainType::dropped);
    EXPECT_EQ(list.MarkLiftMovesReverse(figure, -5), -1);
}

TEST(AccessMillPointListTest, AppendAndMove)
{
    AccessMillPointList source;
    AddToolPath(source, {{0, 0}, {10, 0}});
    AddToolPath(source, {{20, 0}, {30, 5}});
    // Append does not take this 0 over: the new chains come in with flag 1.
    source.liftFlags[0] = 0;
    AccessMillPointList list;
    EXPECT_EQ(list.Append(nullptr), -1);
    EXPECT_EQ(list.Append(&source), 0);
    EXPECT_EQ(list.chainCount, 2);
    EXPECT_EQ(list.liftFlags, (std::vector<std::int32_t>{1, 1, 1}));
    EXPECT_EQ(list.bounds.ymax, 5);
    list.SelectChain(1);
    EXPECT_EQ(list.GetPoint(1).x, 30);

    AccessMillPointList moved(std::move(list));
    EXPECT_EQ(moved.chainCount, 2);
    moved.SelectChain(0);
    EXPECT_EQ(moved.GetPoint(1).x, 10);
    EXPECT_TRUE(list.liftFlags.empty());
}

} // namespace
