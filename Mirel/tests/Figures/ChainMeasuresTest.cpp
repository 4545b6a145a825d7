/*
 * Pins down the numbers that AccessPPList reports about its chains (lengths, extents, nearest
 * points and lines, nesting, distances) and what its editing methods leave behind after reversing,
 * rotating, copying and translating. The tests build small chains through the fixture, select one
 * where the method works on the current chain, and compare with values that can be worked out by
 * hand. Several methods also write into the points or move the selection, so the order of calls
 * within a test matters. Failures are reported mostly as -1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FigureFixture.h"
#include "Figures/EngineSpline.h"
#include "Figures/IntegerGeometry.h"

using namespace Halvorn::Mirel;
using FigureFixture::AddChain;
using FigureFixture::Point;

namespace {

using Points = std::vector<std::pair<int, int>>;

const Points square{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};

TEST(ChainMeasuresTest, LengthsAndExtents)
{
    AccessPPList list;
    AddChain(list, square);
    AddChain(list, {{0, 0}, {3, 0}, {0, 4}});
    list.SelectChain(1);
    EXPECT_EQ(list.ChainLength(0), 4000);
    EXPECT_EQ(list.currentChain, 1); // restored
    // Here -1 means the selected chain, the triangle with sides 3 + 5 + 4 = 12. An index past the
    // last chain returns -1 instead of a length.
    EXPECT_EQ(list.ChainLength(-1), 12);
    EXPECT_EQ(list.ChainLength(2), -1);
    EXPECT_EQ(list.TotalLength(), 4012);
    list.SelectChain(0);
    // The closing side from the last point back to the first is left out: three sides of 1000.
    EXPECT_DOUBLE_EQ(list.OpenChainLength(), 3000.0);

    list.AddPoint(Point(-50, 2000)); // the chain under construction counts
    std::int32_t xmax = 7, xmin = 7, ymax = 7, ymin = 7;
    list.GetExtents(xmax, xmin, ymax, ymin);
    EXPECT_EQ(xmax, 1000);
    EXPECT_EQ(xmin, -50);
    EXPECT_EQ(ymax, 2000);
    EXPECT_EQ(ymin, 0);
    AccessPPList empty;
    // An empty list leaves the arguments as they were, so xmax still holds the 1000 of the call
    // before.
    empty.GetExtents(xmax, xmin, ymax, ymin);
    EXPECT_EQ(xmax, 1000);
}

TEST(ChainMeasuresTest, Percent)
{
    EXPECT_EQ(Percent(200, 50), 25);
    EXPECT_EQ(Percent(0, 5), -1);
    // The product is 3,000,000,000, above the 32-bit signed limit of 2,147,483,647, although the
    // quotient fits.
    EXPECT_EQ(Percent(1000, 30000000), 3000000); // b * 100 does not overflow
}

TEST(ChainMeasuresTest, NearestFarthestAndLineSearches)
{
    AccessPPList list;
    AddChain(list, square);
    list.SelectChain(0);
    double tolerance = 10.0;
    // The corners are 707 away, beyond the tolerance of 10. A miss also overwrites the tolerance
    // with -1, so it has to be set again before the next search.
    EXPECT_EQ(list.NearestPoint(Point(500, 500), &tolerance), -1);
    EXPECT_EQ(tolerance, -1.0);
    tolerance = -1.0;
    // A negative tolerance sets no limit. On return it holds the rounded distance: corner 2 is 100
    // and 200 units away, the root of 50000 is 223.6, hence 224.
    EXPECT_EQ(list.NearestPoint(Point(900, 800), &tolerance), 2);
    EXPECT_EQ(tolerance, 224.0);
    EXPECT_EQ(list.NearestPoint(Point(990, 5)), 1);
    FigurePoint taken = list.GetPoint(1);
    taken.aux1 = 3;
    list.SetPoint(taken, 1, 0);
    // A nonzero aux1 takes point 1 out of this search. Of the rest, point 0 at 990 is just nearer
    // than point 2 at 995.
    EXPECT_EQ(list.NearestFreePoint(Point(990, 5)), 0);
    EXPECT_EQ(list.FarthestPoint(Point(10, 10)), 2);
    EXPECT_EQ(list.FarthestPoint(Point(500, 500)), 0); // the first on ties
    // The signed distance: inside the counter-clockwise square every line
    // has the point on its left; outside below, the bottom has it on its
    // right and wins.
    EXPECT_EQ(list.NearestLine(Point(500, 900)), 2);
    EXPECT_EQ(list.NearestLine(Point(500, -100)), 0);
    EXPECT_EQ(list.NearestLineByMidpoint(FigureFixture::Line(0, 600, 0, 300)), 3);
    AccessPPList empty;
    EXPECT_EQ(empty.NearestLine(Point(0, 0)), -1);
}

TEST(ChainMeasuresTest, FindPointAndLineNear)
{
    AccessPPList list;
    AddChain(list, square);
    AddChain(list, {{5000, 5000}, {5003, 5003}, {5010, 5000}});
    AddChain(list, {{5001, 5001}, {6000, 5000}, {6000, 6000}});
    // (5000, 5000) is 3 away in x and in y but 4.2 in a straight line, so the tolerance is not a
    // straight-line distance. Point 0 of chain 2 is 4 away on both axes and does not match.
    EXPECT_EQ(list.FindPointNear(Point(4997, 4997), 3), 0);
    EXPECT_EQ(list.currentChain, 1);
    EXPECT_EQ(list.FindPointNear(Point(-100, -100), 3), -1);
    // The search selects chains as it goes, and a miss leaves the last one selected, not the one
    // current before the call.
    EXPECT_EQ(list.currentChain, 2);
    EXPECT_EQ(list.FindLineNear(Point(500, 20), 30), 0);
    EXPECT_EQ(list.currentChain, 0);
    EXPECT_EQ(list.FindLineNear(Point(500, 50), 30), -1);
}

TEST(ChainMeasuresTest, NestingAndChainDistance)
{
    AccessPPList list;
    AddChain(list, square);
    AddChain(list, {{200, 200}, {800, 200}, {800, 800}, {200, 800}});
    // An L-shaped chain whose box holds the inner square, which lies outside
    // the L itself.
    AddChain(list, {{100, 100}, {900, 100}, {900, 900}, {850, 900}, {850, 150}, {100, 150}});
    // 2 means that the second chain lies in the first, 1 that the first lies in the second, 0 that
    // neither holds the other, and -1 that an index is bad.
    EXPECT_EQ(list.ChainsNested(0, 1), 2);
    EXPECT_EQ(list.ChainsNested(1, 0), 1);
    EXPECT_EQ(list.ChainsNested(1, 2), 0);
    EXPECT_EQ(list.ChainsNested(0, 3), -1);

    // Only points are paired: the outer corners lie 283 from the inner ones.
    list.offsetDistance = 300;
    EXPECT_EQ(list.ChainDistance(0, list, 1), 283);
    EXPECT_EQ(list.ChainDistance(5, list, 1), -1);
    // A near pair gets the perpendicular onto the other chain's lines.
    AccessPPList near;
    AddChain(near, {{450, -50}, {550, -50}, {500, 0}});
    AddChain(near, {{0, 100}, {1000, 100}, {1000, 300}, {0, 300}});
    near.offsetDistance = 300;
    // 150 is the drop from the base at y -50 to y 100. The tip at (500, 0) is only 100 away, so
    // the result is not the smallest gap between the outlines.
    EXPECT_EQ(near.ChainDistance(0, near, 1), 150);

    AccessPPList other;
    AddChain(other, {{200, 200}, {800, 200}, {800, 800}, {200, 800}});
    list.SelectChain(0);
    other.SelectChain(0);
    EXPECT_EQ(list.CompareWithCurrentChain(other), 2);
    EXPECT_EQ(other.CompareWithCurrentChain(list), 1);
}

TEST(ChainMeasuresTest, DistancesAlongTheChain)
{
    AccessPPList list;
    AddChain(list, square);
    const FigurePoint nearTwo = Point(1000, 990);
    // The probe is nearest to point 2, and aux3 grows by 10 a step from there: point 3, then round
    // the end of the chain to 0 and 1.
    list.ComputeChainDistances(0, &nearTwo);
    list.SelectChain(0);
    EXPECT_EQ(list.GetPoint(3).aux2, 1000);
    EXPECT_EQ(list.GetPoint(3).aux3, 10);
    EXPECT_EQ(list.GetPoint(0).aux3, 20);
    EXPECT_EQ(list.GetPoint(1).aux3, 30);
    std::int32_t mean = 0, deviation = 0;
    EXPECT_EQ(list.DistanceStats(Point(0, 0), 0, 4, mean, deviation), 0);
    EXPECT_EQ(mean, RoundToInt((0 + 1000 + 1414 + 1000) / 4.0));
    // The deviation is the excess of the largest distance over the mean, about 560, and not the
    // widest departure: point 0 lies some 853 below the mean. The call also replaces aux3 with the
    // distances, as the next check shows.
    EXPECT_EQ(deviation, 1414 - mean);
    EXPECT_EQ(list.GetPoint(2).aux3, 1414);
}

TEST(ChainEditingTest, ReverseTwiceRestoresAllButTheMarkers)
{
    AccessPPList list;
    AddChain(list, {{0, 0}, {10, 0}, {10, 10}, {5, 15}, {0, 10}});
    for (int k = 0; k < 5; ++k) {
        FigurePoint p = list.GetChainPoint(k, 0);
        p.typ = 7;
        list.SetPoint(p, k, 0);
    }
    list.chainArea[0] = 500.0f;
    list.ReverseChain(0);
    EXPECT_EQ(list.chainType[0], ChainType::clockwise);
    EXPECT_EQ(list.GetChainPoint(0, 0).x, 0);
    EXPECT_EQ(list.GetChainPoint(0, 0).y, 10);
    list.ReverseChain(0);
    EXPECT_EQ(list.chainType[0], ChainType::counterClockwise);
    EXPECT_FLOAT_EQ(list.chainArea[0], 500.0f);
    // Reversal takes index k to 4 - k, so the middle point stays in place and keeps its 7. The
    // first and last get 128 and 64, and the two that change places between them end at 0.
    const int typs[] = {128, 0, 7, 0, 64};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(list.GetChainPoint(k, 0).typ, typs[k]);
        EXPECT_EQ(list.GetChainPoint(k, 0).x, std::vector<int>({0, 10, 10, 5, 0})[k]);
    }
}

TEST(ChainEditingTest, RotateChain)
{
    AccessPPList list;
    AddChain(list, square);
    list.SelectChain(0);
    // A rotation by 0 or by the full point count is refused like a negative one; it does not count
    // as a successful rotation that changes nothing.
    EXPECT_EQ(list.RotateChain(0), -1);
    EXPECT_EQ(list.RotateChain(4), -1);
    EXPECT_EQ(list.RotateChain(-1), -1);
    EXPECT_EQ(list.RotateChain(2), 0);
    EXPECT_EQ(list.GetPoint(0).x, 1000);
    EXPECT_EQ(list.GetPoint(0).y, 1000);
    EXPECT_EQ(list.GetPoint(0).typ, 128);
    EXPECT_EQ(list.GetPoint(3).x, 1000);
    EXPECT_EQ(list.GetPoint(3).y, 0);
    EXPECT_EQ(list.GetPoint(3).typ, 64);
    // The end markers belong to positions, not to points: the old last point must lose its 64 once
    // it stands inside the chain.
    EXPECT_EQ(list.GetPoint(1).typ, 0); // the old last point
    EXPECT_EQ(list.ChainEvents(0)->front().y, 1000);
}

TEST(ChainEditingTest, CopiesBetweenLists)
{
    AccessPPList source;
    AddChain(source, {{0, 0}, {100, 0}, {0, 0}}, ChainType::open);
    AddChain(source, {{0, 0}, {100, 0}}, ChainType::counterClockwise);
    AddChain(source, square, ChainType::counterClockwise);
    source.chainArea[2] = 500.0f;
    source.offsetDistance = 40;
    source.SelectChain(1);

    AccessPPList copy;
    EXPECT_EQ(copy.CopyChainFrom(source, 0, false), 0);
    EXPECT_EQ(copy.pointCount[0], 3); // the end on the start kept
    EXPECT_EQ(copy.CopyChainFrom(source, 1, false), -1);
    EXPECT_EQ(copy.CopyChainFrom(source, 2, true), 0);
    // The refused two-point chain added nothing: three calls, two chains.
    EXPECT_EQ(copy.chainCount, 2);
    EXPECT_EQ(copy.pointCount[1], 4);
    EXPECT_FLOAT_EQ(copy.chainArea[1], 500.0f);
    EXPECT_EQ(copy.offsetDistance, 40);
    EXPECT_EQ(source.currentChain, 1);

    EXPECT_EQ(copy.CopyChainReversed(source, 2), 0);
    EXPECT_EQ(copy.chainType[2], ChainType::clockwise);
    // Reversal flips the sign of the area along with the direction, so both have to change
    // together.
    EXPECT_FLOAT_EQ(copy.chainArea[2], -500.0f);
    EXPECT_EQ(copy.GetChainPoint(0, 2).x, 0);
    EXPECT_EQ(copy.GetChainPoint(0, 2).y, 1000);
    EXPECT_EQ(copy.GetChainPoint(0, 2).typ, 128);
    EXPECT_EQ(copy.CopyChainReversed(source, 1), -1);
    EXPECT_EQ(copy.CopyChainFrom(source, 9, false), -1);
    // A chain copied into its own list.
    EXPECT_EQ(copy.CopyChainFrom(copy, 1, true), 0);
    EXPECT_EQ(copy.pointCount[3], 4);
}

TEST(ChainEditingTest, TranslateAndSegmentFlags)
{
    AccessPPList list;
    AddChain(list, square);
    // Points, box and events each hold coordinates, and all three have to move together.
    EXPECT_EQ(list.Translate(10, -20), 0);
    EXPECT_EQ(list.GetChainPoint(2, 0).x, 1010);
    EXPECT_EQ(list.GetChainPoint(2, 0).y, 980);
    EXPECT_EQ(list.chainBounds[0].ymin, -20);
    EXPECT_EQ(list.ChainEvents(0)->front().x, 10);

    const auto [index, spline] = EngineSplines().Add();
    list.SelectChain(0);
    FigurePoint arc = list.GetPoint(1);
    arc.var1 = 3;
    arc.turn = -11;
    list.SetPoint(arc, 1, 0);
    FigurePoint nurbs = list.GetPoint(2);
    nurbs.var1 = 9;
    // The point holds only the index of the spline, which lives in EngineSplines(). Reversal
    // therefore has to look it up and set the flag there; index -5 below finds none and is logged.
    nurbs.aux1 = index;
    list.SetPoint(nurbs, 2, 0);
    FigurePoint missing = list.GetPoint(3);
    missing.var1 = 9;
    missing.aux1 = -5;
    list.SetPoint(missing, 3, 0);
    LogCapture log;
    list.ReverseSegmentFlags();
    EXPECT_EQ(list.GetPoint(1).turn, 1);
    EXPECT_EQ(spline->reversed, 1);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"#### Nurbs Err Reverse"});
}

} // namespace
