/*
 * Pins the values and small rules of the figure records: their unset states, conversions, bounds,
 * orderings and the little helpers built on them. Most tests fill a record field by field and
 * compare exact integers, because the rounding and the sentinels are part of what callers see.
 * Several objects carry state from call to call, such as the bounds, the nearest point search and
 * the running average, so the order of the calls inside those tests matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <vector>

#include "FigureRecordBuilders.h"
#include "Figures/ChainBounds.h"
#include "Figures/DLine.h"
#include "Figures/IntersectionInfo.h"
#include "Figures/NearestPointSearch.h"
#include "Figures/PointPicking.h"
#include "Figures/PointRef.h"
#include "Figures/RecordOrderings.h"
#include "Figures/RunningAverage.h"
#include "Figures/SweepEvent.h"

using namespace Halvorn::Mirel;
using FigureFixture::Point;

namespace {

// There is no single unset value: it differs by record and even by field, as with x -9999 and y
// -99992 of the same chain point. Compare with the named constants instead of one number. An
// IntersectionInfo starts out valid.
TEST(FigureRecordsTest, RecordsStartUnset)
{
    const FigurePoint p;
    EXPECT_EQ(p, UnsetFigurePoint);
    EXPECT_EQ(p.typ, -1);
    EXPECT_EQ(p.turn, -99999);
    EXPECT_EQ(p.dir, -99999);
    EXPECT_EQ(UnsetChainPoint.x, -9999);
    EXPECT_EQ(UnsetChainPoint.y, -99992);
    EXPECT_EQ(UnsetChainPoint.typ, -9999);
    EXPECT_EQ(UnsetChainPoint.aux3, -99999);
    EXPECT_EQ(UnsetDPoint.y, -99993.0);
    EXPECT_EQ(UnsetDPoint.mark, -9999);
    const FigureLine line;
    EXPECT_EQ(line.dir, 9999);
    EXPECT_EQ(line.length, -1);
    EXPECT_EQ(line.ref, UnsetFigurePoint);
    const IntersectionInfo info;
    EXPECT_EQ(info.point.var1, 1);
    EXPECT_EQ(info.point.var2, -88888);
    EXPECT_EQ(info.valid, 1);
}

// The three roundings: truncation, +0.5 then truncation, half away from zero.
TEST(FigureRecordsTest, ConversionsRoundEachTheirOwnWay)
{
    // This conversion also sets typ to 0 and dir to -1, while var1 keeps its unset value.
    const FigurePoint truncated = FigurePointFromDoubles(-2.7, 2.7);
    EXPECT_EQ(truncated.x, -2);
    EXPECT_EQ(truncated.y, 2);
    EXPECT_EQ(truncated.typ, 0);
    EXPECT_EQ(truncated.dir, -1);
    EXPECT_EQ(truncated.var1, -99999);

    // Adding 0.5 before truncating is not symmetric: -2.7 becomes -2.2 and then -2, and -2.3
    // becomes -1.8 and then -1, while 2.5 becomes 3.
    const FigureLine halfUp = FigureLine::FromDoubles({-2.7, 2.5}, {-2.3, 0.4});
    EXPECT_EQ(halfUp.start.x, -2);
    EXPECT_EQ(halfUp.start.y, 3);
    EXPECT_EQ(halfUp.end.x, -1);
    EXPECT_EQ(halfUp.end.y, 0);

    DPoint d;
    d.x = -7.9;
    d.y = 7.9;
    // The angle becomes a turn in hundredths, truncated: -1234.9 gives -1234.
    d.angle = -12.349;
    d.typ = 3;
    d.var2 = 8;
    const FigurePoint fromD = ToFigurePoint(d);
    EXPECT_EQ(fromD.x, -7);
    EXPECT_EQ(fromD.y, 7);
    EXPECT_EQ(fromD.turn, -1234);
    EXPECT_EQ(fromD.typ, 3);
    EXPECT_EQ(fromD.var2, 8);

    // Here 10.5 goes to 11 and -10.5 to -11. The start keeps var2 but not typ, which returns to -1
    // although d has 3; ToFigurePoint above keeps both.
    DLine dl(d, d);
    dl.end.x = 10.5;
    dl.end.y = -10.5;
    const FigureLine back = dl.ToFigureLine();
    EXPECT_EQ(back.end.x, 11);
    EXPECT_EQ(back.end.y, -11);
    EXPECT_EQ(back.start.var2, 8);
    EXPECT_EQ(back.start.typ, -1);
    EXPECT_EQ(back.length, 26); // |(18.4, -18.4)| = 26.02
}

// Halves go outward on both sides of zero: 1.5 gives 2 and -1.5 gives -2. The result has typ and
// var1 at 0, but its turn stays unset.
TEST(FigureRecordsTest, MidpointRoundsHalvesAwayFromZero)
{
    EXPECT_EQ(Midpoint(Point(1, 0), Point(2, 0)).x, 2);
    EXPECT_EQ(Midpoint(Point(-1, 0), Point(-2, 0)).x, -2);
    const FigurePoint m = Midpoint(Point(0, 3), Point(0, 4));
    EXPECT_EQ(m.y, 4);
    EXPECT_EQ(m.typ, 0);
    EXPECT_EQ(m.var1, 0);
    EXPECT_EQ(m.turn, -99999);
}

// The first Add returns 0 rather than 1, and the second returns 2. Clear brings this back, so the
// next point is again a first one.
TEST(ChainBoundsTest, AddCountsFromTheSecondPoint)
{
    ChainBounds box;
    EXPECT_EQ(box.Add(Point(5, -3)), 0);
    EXPECT_EQ(box.Add(Point(-2, 7)), 2);
    EXPECT_EQ(box.xmin, -2);
    EXPECT_EQ(box.xmax, 5);
    EXPECT_EQ(box.ymin, -3);
    EXPECT_EQ(box.ymax, 7);
    box.Clear();
    EXPECT_EQ(box.count, 0);
    EXPECT_EQ(box.Add(Point(1, 1)), 0);
}

// The count is set by hand because Center reports failure for boxes of fewer than three points.
ChainBounds Box(int xmin, int xmax, int ymin, int ymax)
{
    ChainBounds b;
    b.count = 4;
    b.xmin = xmin;
    b.xmax = xmax;
    b.ymin = ymin;
    b.ymax = ymax;
    return b;
}

struct RelationCase {
    ChainBounds self, other;
    // Seen from self: 0 apart, 1 equal to or inside other, 2 around other, 3 partly overlapping.
    int relation;
    ChainBounds overlap; // count ignored
};

class ChainBoundsRelationTest : public ::testing::TestWithParam<RelationCase> {};

TEST_P(ChainBoundsRelationTest, ContainsAndOverlapAgree)
{
    const RelationCase& c = GetParam();
    // The checks need a copy they can change, since Contains and Overlap leave their findings in
    // flags of the box they are called on. Each flag is read right after the call that sets it.
    ChainBounds self = c.self;
    EXPECT_EQ(self.Contains(c.other), c.relation);
    EXPECT_EQ(self.isApart, c.relation == 0);
    ChainBounds out;
    EXPECT_EQ(self.Overlap(c.other, out), c.relation);
    EXPECT_EQ(self.isPartial, c.relation == 3);
    if (c.relation == 0)
        EXPECT_EQ(out.count, 0);
    else
        EXPECT_TRUE(out.SameBox(c.overlap));
}

// The overlap runs from the larger minimum to the smaller maximum: x 0 to 10 against 5 to 20
// leaves 5 to 10. Swapping the two boxes turns relation 1 into 2 but keeps 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChainBoundsRelationTest,
    ::testing::Values(RelationCase{Box(0, 10, 0, 10), Box(10, 20, 0, 10), 0, {}}, // sharing an edge: apart
                      RelationCase{Box(0, 10, 0, 10), Box(0, 10, 0, 10), 1, Box(0, 10, 0, 10)}, // equal
                      RelationCase{Box(2, 8, 2, 8), Box(0, 10, 0, 10), 1, Box(2, 8, 2, 8)},     // inside
                      RelationCase{Box(0, 10, 0, 10), Box(2, 8, 2, 8), 2, Box(2, 8, 2, 8)},     // around
                      RelationCase{Box(0, 10, 0, 10), Box(5, 20, -5, 5), 3, Box(5, 10, 0, 5)},  // partial
                      RelationCase{Box(5, 20, -5, 5), Box(0, 10, 0, 10), 3, Box(5, 10, 0, 5)}));

// The relation returned for equal boxes is 1, as for an inner box; only the flags tell the two
// apart.
TEST(ChainBoundsTest, EqualBoxesSetEveryContainmentFlag)
{
    ChainBounds a = Box(0, 10, 0, 10);
    a.Contains(Box(0, 10, 0, 10));
    EXPECT_TRUE(a.isEqual && a.isInside && a.isAround);
}

// The expected -2 matches the minimum plus the truncated half width, -3 + 3 / 2; halving the sum
// -3 would give -1. With two points the result is -1, yet the centre is written.
TEST(ChainBoundsTest, CenterDividesTowardZeroAndNeedsThreePoints)
{
    ChainBounds box = Box(-3, 0, -3, 0);
    box.count = 2;
    FigurePoint c;
    EXPECT_EQ(box.Center(c), -1);
    EXPECT_EQ(c.x, -2);
    box.count = 3;
    EXPECT_EQ(box.Center(c), 1);
}

// The margin is inclusive: -5 and 15 still belong to a box from 0 to 10, -6 and 16 do not.
TEST(ChainBoundsTest, PointsWithinFiveUnitsCount)
{
    const ChainBounds box = Box(0, 10, 0, 10);
    EXPECT_TRUE(box.ContainsPoint(Point(-5, 15)));
    EXPECT_FALSE(box.ContainsPoint(Point(-6, 5)));
    EXPECT_EQ(box.CountLineEnds(FigureLine(Point(5, 5), Point(16, 5))), 1);
}

TEST(SweepEventTest, KeysFirstThenTheSwitchedAxes)
{
    SweepEvent noKey;
    noKey.x = 9;
    noKey.y = 0;
    SweepEvent keyed;
    keyed.key = 5;
    EXPECT_TRUE(SweepEvent::Less(noKey, keyed)); // -99999 is an ordinary number beside a key
    EXPECT_FALSE(SweepEvent::Less(keyed, noKey));

    SweepEvent a, b; // both keyless, same y
    a.x = 1;
    a.y = 4;
    b.x = 2;
    // Less looks at y first, and 4 is not below 3; LessXFirst looks at x, where 1 is below 2.
    b.y = 3;
    EXPECT_TRUE(SweepEvent::LessXFirst(a, b));
    EXPECT_FALSE(SweepEvent::Less(a, b));
    EXPECT_TRUE(SweepEvent::LessXFirst(noKey, keyed)); // keys first in both orders
    EXPECT_FALSE(SweepEvent::LessXFirst(keyed, noKey));
}

// The first argument's marker decides which line numbers are compared: 1 < 5 by lineB, then 2 < 9
// by lineA. Both directions hold, so sorting needs records that are marked alike.
TEST(IntersectionInfoTest, OnlyTheFirstMarkerSelectsTheOrder)
{
    IntersectionInfo marked, plain;
    marked.marker = alternativeOrderMarker;
    marked.lineA = 9;
    marked.lineB = 1;
    plain.lineA = 2;
    plain.lineB = 5;
    EXPECT_TRUE(IntersectionInfo::Less(marked, plain)); // by lineB
    EXPECT_TRUE(IntersectionInfo::Less(plain, marked)); // by lineA
}

IntersectionInfo At(int x, int y)
{
    IntersectionInfo info;
    info.point.x = x;
    info.point.y = y;
    return info;
}

// Lists of two are left as they are, however close the points. In a longer list the earlier of two
// close entries goes, so (1,1) stays and (0,0) is dropped.
TEST(IntersectionInfoTest, NearDuplicatesKeepTheLast)
{
    std::vector<IntersectionInfo> two{At(0, 0), At(1, 1)};
    RemoveNearDuplicateIntersections(two);
    EXPECT_EQ(two.size(), 2u);

    std::vector<IntersectionInfo> list{At(0, 0), At(1, 1), At(5, 5)};
    RemoveNearDuplicateIntersections(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].point.x, 1);
    EXPECT_EQ(list[1].point.x, 5);

    list = {At(0, 0), At(9, 9), At(20, 20)};
    list[1].valid = 0; // invalid on entry, but nothing else is dropped
    RemoveNearDuplicateIntersections(list);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_TRUE(FindChainPair(list, 0, 0));
}

// Distance is the sum of both differences, 10 + 20 = 30. An accepted point shrinks the window to
// its own differences plus 1, here x up to 11. So (12, 0) is refused although its sum of 12 is
// smaller, and the result depends on the order of the candidates.
TEST(NearestPointSearchTest, AcceptsWhatLiesInTheShrinkingWindow)
{
    NearestPointSearch search;
    search.Init(Point(0, 0));
    EXPECT_EQ(search.Consider(Point(10, 20), 0), 1);
    EXPECT_EQ(search.bestDistance, 30.0f);
    EXPECT_EQ(search.xmax, 11);
    EXPECT_EQ(search.Consider(Point(12, 0), 1), 0); // outside the window
    EXPECT_EQ(search.Consider(Point(-1, 3), 2), 1);
    EXPECT_EQ(search.bestIndex, 2);
    EXPECT_EQ(search.count, 1);
    EXPECT_EQ(search.xmin, -2);
    EXPECT_EQ(search.ymax, 4);
}

// Until three values are in, the sum is divided by the number present: (3 + 6) / 2 truncates to 4.
// Then the oldest drops out: (6 + 9 + 12) / 3 = 9. After Reset the last average can still be read
// until the next Push starts afresh.
TEST(RunningAverageTest, AveragesTheLastValues)
{
    RunningAverage average(3);
    std::vector<int> results;
    for (int v : {3, 6, 9, 12})
        results.push_back(average.Push(v));
    EXPECT_EQ(results, (std::vector<int>{3, 4, 6, 9}));
    average.Reset();
    EXPECT_EQ(average.Average(), 9);
    EXPECT_EQ(average.Push(-7), -7);
    EXPECT_THROW(RunningAverage(-1), std::bad_array_new_length);
    RunningAverage none(0);
    EXPECT_EQ(none.Push(5), 0);
}

// The chain sits above bit 20 and the point below it. As the low part is signed, point indices
// reach only 524287. A negative reference gives -1 for both.
TEST(PointRefTest, UnpacksChainAndSignedPoint)
{
    std::int32_t point = 0, chain = 0;
    EXPECT_EQ(UnpackPointRef((3 << 20) + 17, point, chain), 3);
    EXPECT_EQ(point, 17);
    EXPECT_EQ(chain, 3);
    EXPECT_EQ(UnpackPointRef(-5, point, chain), -1);
    EXPECT_EQ(point, -1);
    EXPECT_EQ(chain, -1);
    UnpackPointRef((2 << 20) + 0xFFFFF, point, chain);
    EXPECT_EQ(point, -1); // the low 20 bits are signed
    EXPECT_EQ(chain, 2);
}

TEST(RecordOrderingsTest, ValueTolerances)
{
    EXPECT_TRUE(ValuesWithin(10, 13, 3));
    EXPECT_FALSE(ValuesWithin(14, 10, 3));
    EXPECT_TRUE(ValuesWithinPercent(10, 11, 5)); // 5% of 10 is 0: at least 1
    EXPECT_FALSE(ValuesWithinPercent(10, 12, 5));
    EXPECT_TRUE(ValuesWithinPercent(200, 210, 5));

    // A local type will do: the comparison needs just these two fields.
    struct Candidate {
        int priority, rank;
    };
    EXPECT_TRUE(ContourCandidateLess(Candidate{-1, 5}, Candidate{-2, 3})); // both negative: higher rank first
    EXPECT_TRUE(ContourCandidateLess(Candidate{-1, 0}, Candidate{2, 9}));
}

// The steps build on one another: b starts as a copy of a, and each later change alters just the
// fields that the next kind compares.
TEST(ChainPointTest, SameSegmentByKind)
{
    ChainPoint a = FigureFixture::Input(1, 2, 0);
    a.var1 = 7;
    ChainPoint b = a;
    b.var2 = 7;
    b.var1 = 1;
    EXPECT_TRUE(ChainPoint::SameSegment(a, b)); // line points: position, kind, a.var1 == b.var2
    a.typ = b.typ = 3;
    EXPECT_FALSE(ChainPoint::SameSegment(a, b)); // an arc centre needs a.var1 == a.var2
    a.var2 = 7;
    EXPECT_TRUE(ChainPoint::SameSegment(a, b));
    a.typ = b.typ = 20;
    EXPECT_FALSE(ChainPoint::SameSegment(a, b)); // other kinds compare var1, var3, aux1 too
    b.var1 = 7;
    EXPECT_TRUE(ChainPoint::SameSegment(a, b));
}

// Only the line's main direction is tested, with less than 5 units allowed beyond the ends: x 104
// passes and 105 fails, whatever the y. The second point is tried next, then the line's start is
// returned. A vertical line tests y instead, and a line without length takes the second point.
TEST(PointPickingTest, PicksAlongTheLine)
{
    const FigureLine line(Point(0, 0), Point(100, 50));
    EXPECT_EQ(PickPointOnLine(line, Point(104, 900), Point(50, 0)).x, 104);
    EXPECT_EQ(PickPointOnLine(line, Point(105, 0), Point(-4, 0)).x, -4);
    EXPECT_EQ(PickPointOnLine(line, Point(105, 0), Point(-5, 0)), line.start);
    const FigureLine vertical(Point(7, 0), Point(7, 10));
    EXPECT_EQ(PickPointOnLine(vertical, Point(500, 12), Point(0, 0)).x, 500);
    const FigureLine point(Point(3, 3), Point(3, 3));
    EXPECT_EQ(PickPointOnLine(point, Point(3, 3), Point(8, 8)).x, 8);

    std::int32_t maxX = 99, minX = 99, maxY = 99, minY = 99;
    FigurePointExtents({Point(1, 1)}, maxX, minX, maxY, minY);
    // A single point leaves the four outputs untouched, so callers must set them beforehand.
    EXPECT_EQ(maxX, 99);
    FigurePointExtents({Point(1, 5), Point(-3, 2)}, maxX, minX, maxY, minY);
    EXPECT_EQ(std::vector<int>({maxX, minX, maxY, minY}), std::vector<int>({1, -3, 5, 2}));
}

} // namespace
