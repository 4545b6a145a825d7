/*
 * Checks a list of point chains that carry sweep events, a type, bounds and a count. Points go to
 * the chain under construction, which ChainPoints(-1) returns, until a close turns it into the
 * next numbered chain. Reads go either through a cursor set by SelectChain or through an explicit
 * chain index. The fixture begins with two closed chains, a square of side 1000 and a chain of
 * open type with three points, and captures the log. Separate tests cover merging of repeats,
 * erasing and text input.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FigureFixture.h"
#include "Figures/EngineContext.h"
#include "Figures/EngineLog.h"

using namespace Halvorn::Mirel;
using FigureFixture::Point;

namespace {

class AccessPPListTest : public ::testing::Test {
protected:
    void SetUp() override { FigureFixture::Build(list); }
    AccessPPList list;
    LogCapture log;
};

TEST_F(AccessPPListTest, ClosedChainsKeepTheirPointsAndEvents)
{
    EXPECT_EQ(list.chainCount, 2);
    EXPECT_EQ(list.pointCount[0], 4);
    EXPECT_EQ(list.pointCount[1], 3);
    EXPECT_EQ(list.chainType[1], ChainType::open);
    ASSERT_EQ(list.SelectChain(0), 0);
    EXPECT_EQ(list.GetPoint(3).typ, PointKind::chainEnd);
    EXPECT_EQ(list.GetPoint(0).typ, 0);  // the first point is left as it came
    EXPECT_EQ(list.GetPoint(2).var3, 0); // the chain index
    EXPECT_EQ(list.chainBounds[0].xmax, 1000);
    EXPECT_EQ(list.chainBounds[0].count, 4);

    // 2n events: point 0 for lines 0 and n - 1, point k for lines k and k - 1.
    const std::vector<SweepEvent>& events = *list.ChainEvents(0);
    ASSERT_EQ(events.size(), 8u);
    std::vector<std::pair<int, int>> lineAndKey;
    for (const SweepEvent& e : events)
        lineAndKey.emplace_back(e.line, e.key);
    EXPECT_EQ(lineAndKey, (std::vector<std::pair<int, int>>{
                              {0, 0}, {1, 0}, {0, 0}, {2, 1000}, {1, 1000}, {3, 1000}, {2, 1000}, {3, 0}}));
    EXPECT_EQ(list.currentEventCount, 8);
}

TEST_F(AccessPPListTest, LastPointOfKind64ClosesTheChain)
{
    list.AddPoint(Point(5, 5));
    // A chainEnd point closes the chain without a call of CloseChain, and AddPoint then returns 0.
    EXPECT_EQ(list.AddPoint(Point(9, 9, PointKind::chainEnd)), 0);
    EXPECT_EQ(list.chainCount, 3);
    EXPECT_EQ(list.GetChainPoint(1, 2).typ, PointKind::chainEnd);
    EXPECT_EQ(list.GetChainPoint(1, 2).x, 9);
}

TEST_F(AccessPPListTest, CloseDropsADuplicateEndUnlessKept)
{
    // The fourth point repeats the first. Closing drops it with its events, so that 3 points and 2
    // * 3 = 6 events remain.
    for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 0}})
        list.AddPoint(Point(x, y));
    list.CloseChain(false);
    EXPECT_EQ(list.pointCount[2], 3);
    EXPECT_EQ(list.ChainEvents(2)->size(), 6u);
    EXPECT_EQ(list.GetLastAddedPoint().x, 10);
    EXPECT_EQ(log.texts, std::vector<std::string>{"@@@ Start Und Endpunkt extrem dicht zusammen!!"});

    for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {0, 0}})
        list.AddPoint(Point(x, y));
    list.CloseChain(true);
    EXPECT_EQ(list.pointCount[3], 3);

    // Here first and last are the same point, so the test for a repeated end must not remove it. A
    // chain without points gives -1 and is not closed.
    list.AddPoint(Point(4, 4));
    list.CloseChain(false);
    EXPECT_EQ(list.pointCount[4], 1); // a one-point chain keeps its point
    EXPECT_EQ(list.CloseChain(false), -1);
}

TEST_F(AccessPPListTest, OutOfRangeReadsLogAndGiveTheUnsetPoint)
{
    EXPECT_EQ(list.SelectChain(list.chainCount), -1); // the chain under construction is never current
    list.AddPoint(Point(1, 1));
    EXPECT_EQ(list.GetChainPoint(0, list.chainCount), UnsetFigurePoint);
    EXPECT_EQ(list.GetChainPoint(7, 0), UnsetFigurePoint);
    list.SelectChain(1);
    EXPECT_EQ(list.GetPoint(3), UnsetFigurePoint);
    EXPECT_EQ(list.GetPoint(-1), UnsetFigurePoint);
    // The failed SelectChain logs nothing. The four texts belong to the four reads: 6 for the
    // chain index, 7 for the point index, and 5 twice for the cursor read.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"######6 Zugriff falsch", "######7 Zugriff falsch",
                                                    "######5 Zugriff falsch", "######5 Zugriff falsch"}));
    EXPECT_EQ(list.GetPointVar1(3), -987654);
    EXPECT_EQ(list.GetBuildPoint(0).x, 1);
    EXPECT_EQ(list.GetBuildPoint(1), UnsetFigurePoint);
    EXPECT_TRUE(log.texts.empty());
    EXPECT_EQ(list.GetChainLine(0, 5).start, UnsetFigurePoint);
    EXPECT_EQ(list.GetChainLine(3, 1).start, UnsetFigurePoint);
    EXPECT_EQ(list.GetChainLine(2, 1).end.x, 0); // the last line runs back to point 0
}

// After CloseChain the cursor designates the new, empty chain under
// construction while currentChain and currentPointCount still describe the
// chain selected before: reads are bounded by the real points.
TEST_F(AccessPPListTest, CursorReadsStayInsideAfterAClose)
{
    ASSERT_EQ(list.SelectChain(0), 0);
    list.AddPoint(Point(7, 7));
    list.CloseChain(false);
    // Index 0 lies below this old count of 4, so a bound on the count alone would let the reads
    // below run into an empty chain.
    EXPECT_EQ(list.currentPointCount, 4);
    EXPECT_EQ(list.GetPoint(0), UnsetFigurePoint);
    EXPECT_EQ(list.GetLine(1).start, UnsetFigurePoint);
    EXPECT_EQ(list.PreviousPoint(0), UnsetFigurePoint);
    list.SetPointVar2(0, 5, 1);       // nothing to write
    EXPECT_EQ(list.WrapIndex(5), -1); // no point to fold into
    EXPECT_EQ(list.GetPointWrapped(5), UnsetFigurePoint);
    EXPECT_EQ(list.BuildPointCount(), 0);
    ASSERT_EQ(list.SelectChain(0), 0);
    list.SetPointVar2(1, 5, 9);
    EXPECT_EQ(list.GetPoint(1).var2, 5);
    EXPECT_EQ(list.GetPoint(1).aux1, 9);
    list.SetPointVar2(1, 6, -1);
    EXPECT_EQ(list.GetPoint(1).aux1, 9);
}

TEST_F(AccessPPListTest, NeighboursWrapAroundTheChain)
{
    list.SelectChain(0);
    EXPECT_EQ(list.PreviousPoint(0).y, 1000);
    EXPECT_EQ(list.PreviousPoint(0).x, 0);
    EXPECT_EQ(list.NextPoint(3).x, 0);
    // Stepping needs a valid start index: 3 leads to 0, but 4 is outside the four points and gives
    // the unset point. WrapIndex folds such an index instead, 9 to 9 - 2 * 4 = 1.
    EXPECT_EQ(list.NextPoint(4), UnsetFigurePoint);
    FigurePoint p, prev, next;
    list.GetNeighbours(1, p, prev, next);
    EXPECT_EQ(prev.x, 0);
    EXPECT_EQ(next.y, 1000);
    list.GetNeighbours(9, p, prev, next);
    EXPECT_EQ(next, UnsetFigurePoint);
    const FigureLine last = list.GetLine(3);
    EXPECT_EQ(last.start.y, 1000);
    EXPECT_EQ(last.end.y, 0);
    EXPECT_EQ(last.dir, 9999); // only the ends are filled
    EXPECT_EQ(list.WrapIndex(-1), 3);
    EXPECT_EQ(list.WrapIndex(9), 1);
    EXPECT_EQ(list.GetPointWrapped(-3).x, 1000);
}

TEST_F(AccessPPListTest, InsertSetAndErase)
{
    EXPECT_EQ(list.InsertPoint(3, Point(1, 2), 1), 4); // at the count: appends
    // The count is now 4, so 5 would leave a gap. -1 stands for a bad point index, -2 for a bad
    // chain index, and the chain stays unchanged.
    EXPECT_EQ(list.InsertPoint(5, Point(1, 2), 1), -1);
    EXPECT_EQ(list.InsertPoint(0, Point(1, 2), 7), -2);
    EXPECT_EQ(list.InsertPoint(0, Point(1, 2), -2), -2);
    EXPECT_EQ(list.pointCount[1], 4);
    EXPECT_EQ(list.SetPoint(Point(3, 3), 3, 1), 1);
    EXPECT_EQ(list.GetChainPoint(3, 1).x, 3);
    EXPECT_EQ(list.SetPoint(Point(3, 3), 4, 1), -1);
    EXPECT_EQ(list.SetPoint(Point(3, 3), 0, 3), -2);
    list.SetPointVar1(0, 42, 1);
    list.SetPointVar1(0, 42, -5); // no such chain: nothing happens
    EXPECT_EQ(list.GetChainPoint(0, 1).var1, 42);
    list.SetAllVar1(-11111);
    EXPECT_EQ(list.GetChainPoint(0, 1).var1, -11111);
    EXPECT_EQ(list.GetChainPoint(2, 0).var1, -11111);
}

// A half-open range [first, end), where -1 leaves that side unbounded: {2, 5} removes 2, 3 and 4,
// and {7, -1} runs to the last point. The result is the remaining count, or -1 if the range is
// refused.
struct EraseCase {
    int first, end;
    int result;
    std::vector<int> xs; // what remains
};

class ErasePointsTest : public ::testing::TestWithParam<EraseCase> {};

TEST_P(ErasePointsTest, ErasesTheRangeAndMarksTheEnds)
{
    AccessPPList list;
    for (int x = 0; x < 10; ++x)
        list.AddPoint(Point(x, 0));
    const EraseCase& c = GetParam();
    EXPECT_EQ(list.ErasePoints(c.first, c.end), c.result);
    std::vector<int> xs;
    for (const FigurePoint& p : *list.ChainPoints(-1))
        xs.push_back(p.x);
    EXPECT_EQ(xs, c.xs);
    // Holds for {5, 2} as well, an empty range that erases nothing: the ends are marked all the
    // same.
    if (c.result > 0) {
        EXPECT_EQ(list.ChainPoints(-1)->front().typ, PointKind::chainStart);
        EXPECT_EQ(list.ChainPoints(-1)->back().typ, PointKind::chainEnd);
    }
}

// {0, 10} is refused although there are 10 points: an explicit end has to be below the count, and
// -1 reaches the last point.
INSTANTIATE_TEST_SUITE_P(Cases, ErasePointsTest,
                         ::testing::Values(EraseCase{-1, -1, 0, {}}, EraseCase{2, 5, 7, {0, 1, 5, 6, 7, 8, 9}},
                                           EraseCase{7, -1, 7, {0, 1, 2, 3, 4, 5, 6}},
                                           EraseCase{-1, 3, 7, {3, 4, 5, 6, 7, 8, 9}},
                                           EraseCase{5, 2, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                           EraseCase{0, 10, -1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                           EraseCase{-2, 3, -1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}));

TEST(AccessPPListMergeTest, RepeatsWithinOneUnitAndTheSameCurveMerge)
{
    AccessPPList list;
    auto point = [](int x, int y, int aux1) {
        FigurePoint p = Point(x, y);
        p.aux1 = aux1;
        return p;
    };
    EXPECT_EQ(list.AddPointMerged(point(0, 0, 1)), 1);
    EXPECT_EQ(list.AddPointMerged(point(1, 1, 1)), 1); // 1 unit in x and y
    EXPECT_EQ(list.AddPointMerged(point(3, 1, 1)), 2); // 2 units: kept
    EXPECT_EQ(list.AddPointMerged(point(3, 1, 2)), 3); // another curve: kept
    EXPECT_EQ(list.ChainEvents(-1)->size(), 5u);
    EXPECT_EQ(list.GetLastAddedPoint().aux1, 2);
}

// Two lists built in turn: each merges a repeat of its own previous point,
// whatever the other was given meanwhile; a moved list keeps its previous.
TEST(AccessPPListMergeTest, EachListMergesWithItsOwnPreviousPoint)
{
    AccessPPList first;
    AccessPPList second;
    EXPECT_EQ(first.AddPointMerged(Point(100, 200)), 1);
    EXPECT_EQ(second.AddPointMerged(Point(5000, 7000)), 1);
    EXPECT_EQ(first.AddPointMerged(Point(101, 201)), 1);    // a repeat of (100, 200)
    EXPECT_EQ(second.AddPointMerged(Point(5001, 6999)), 1); // a repeat of (5000, 7000)
    // Close to the last point of second, but first compares with its own (101, 201) and keeps it.
    EXPECT_EQ(first.AddPointMerged(Point(5000, 7000)), 2);
    // The remembered point travels with the move. It is (5001, 6999), not the (5000, 7000) first
    // given, which is 2 units from the next point and would not merge.
    AccessPPList moved = std::move(second);
    EXPECT_EQ(moved.AddPointMerged(Point(5002, 6998)), 1); // a repeat of (5001, 6999)
}

// A negative value beats a positive one in either order: 5 and -3 give -3, -1 and 7 give -1. Of -5
// and -3 the greater stays, whichever came first.
struct MergeCase {
    int stored, incoming, merged;
};

class AccessPPListVar1MergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(AccessPPListVar1MergeTest, NegativeMarkersWin)
{
    AccessPPList list;
    FigurePoint p = Point(10, 10);
    p.var1 = GetParam().stored;
    list.AddPointMerged(p);
    p.var1 = GetParam().incoming;
    list.AddPointMerged(p);
    ASSERT_EQ(list.BuildPointCount(), 1);
    EXPECT_EQ(list.ChainPoints(-1)->back().var1, GetParam().merged);
}

INSTANTIATE_TEST_SUITE_P(Cases, AccessPPListVar1MergeTest,
                         ::testing::Values(MergeCase{5, -3, -3}, MergeCase{-5, -3, -3}, MergeCase{-3, -5, -3},
                                           MergeCase{2, 7, 7}, MergeCase{-1, 7, -1}));

TEST(AccessPPListTextTest, ReadsRecordsAndClosesOnC)
{
    AccessPPList list;
    // Each record is a code, x and y, ended by ';', with the coordinates multiplied by the second
    // argument: 3 becomes 3000.
    EXPECT_EQ(list.AddPointsFromText("0,1,2;0,3,4;C", 1000), 2);
    EXPECT_EQ(list.chainCount, 1);
    EXPECT_EQ(list.chainType[0], ChainType::open);
    EXPECT_EQ(list.GetChainPoint(0, 0).x, 1000);
    EXPECT_EQ(list.GetChainPoint(0, 0).y, 2000);
    EXPECT_EQ(list.GetChainPoint(1, 0).x, 3000);
    EXPECT_EQ(list.GetChainPoint(1, 0).var2, 1); // the points before it

    // Code 300 carries a fourth field: -1 gives turn 11 and 2 gives turn -11. No C ends this text,
    // yet chain 0 can be read, so the end of the text closes the chain too.
    AccessPPList arcs;
    EXPECT_EQ(arcs.AddPointsFromText("300,5,6,-1;300, 7,8,2;0,1", 1000), 2); // the last record has no ';'
    const FigurePoint a = arcs.GetChainPoint(0, 0);
    EXPECT_EQ(a.x, 5000);
    EXPECT_EQ(a.y, 6000);
    EXPECT_EQ(a.var1, 3);
    EXPECT_EQ(a.turn, 11);
    EXPECT_EQ(a.dir, -1);
    EXPECT_EQ(a.aux1, 0);
    EXPECT_EQ(a.aux2, -99999);
    const FigurePoint b = arcs.GetChainPoint(1, 0);
    EXPECT_EQ(b.x, 7000);
    EXPECT_EQ(b.turn, -11);

    // Nine digits fit into 32 bits; the twelve given here would not. The digits cut off do not
    // spill into x.
    AccessPPList longField;
    EXPECT_EQ(longField.AddPointsFromText("123456789012,1,2;", 1), 1);
    EXPECT_EQ(longField.GetChainPoint(0, 0).var1, 123456789); // the first 9 characters
    EXPECT_EQ(longField.GetChainPoint(0, 0).x, 1);
}

TEST_F(AccessPPListTest, DropLastChainUndoesTheClose)
{
    list.SelectChain(0);
    // The result is the number of chains left. The selection of chain 0 outlives this, since chain
    // 1 is the one dropped.
    EXPECT_EQ(list.DropLastChain(), 1);
    EXPECT_EQ(list.BuildPointCount(), 0);
    EXPECT_EQ(list.chainType[1], ChainType::open); // the emptied chain keeps its attributes
    EXPECT_EQ(list.currentChain, 0);
    EXPECT_EQ(list.GetPoint(1).x, 1000);
    list.AddPoint(Point(1, 1));
    EXPECT_EQ(list.CloseChain(false), 2);
    EXPECT_EQ(list.DropLastChain(), 1);
    EXPECT_EQ(list.DropLastChain(), 0);
    EXPECT_EQ(list.DropLastChain(), -1); // none left: nothing changes
    EXPECT_EQ(list.chainCount, 0);
    list.AddPoint(Point(2, 2));
    EXPECT_EQ(list.CloseChain(false), 1);
}

TEST_F(AccessPPListTest, ResetKeepsNameAndCurveRecords)
{
    list.name = "appl";
    list.offsetDistance = 50;
    list.curveRecords.emplace_back();
    // Chains and the remembered last point go and chainType is back at 50 entries, while what was
    // set for the list as a whole stays.
    list.Reset();
    EXPECT_EQ(list.chainCount, 0);
    EXPECT_EQ(list.chainType.size(), 50u);
    EXPECT_EQ(list.name, "appl");
    EXPECT_EQ(list.offsetDistance, 50);
    EXPECT_EQ(list.curveRecords.size(), 1u);
    EXPECT_EQ(list.GetLastAddedPoint(), UnsetFigurePoint);
}

TEST_F(AccessPPListTest, ManyChainsGrowTheArrays)
{
    for (int c = 0; c < 120; ++c) {
        // The type is written for the chain under construction before its close, so the array must
        // reach past chainCount: 122 chains and 50 spare entries make the 172 checked below.
        list.chainType[static_cast<std::size_t>(list.chainCount)] = 12;
        list.AddPoint(Point(c, 0));
        list.AddPoint(Point(c, 5));
        list.CloseChain(false);
    }
    EXPECT_EQ(list.chainCount, 122);
    EXPECT_GE(list.chainType.size(), 172u);
    EXPECT_GE(list.chainBounds.size(), 123u);
    EXPECT_EQ(list.chainType[121], 12);
    EXPECT_EQ(list.GetChainPoint(1, 121).y, 5);
}

TEST_F(AccessPPListTest, DumpsNeedTheirSwitch)
{
    list.DumpChain(0);
    EXPECT_TRUE(log.texts.empty());
    // The switches belong to the engine context, which outlives the test, so each is put back at
    // once or later tests could log as well.
    CurrentEngineContext().logFileOpen = true;
    list.SelectChain(1);
    list.DumpChain(0);
    CurrentEngineContext().logFileOpen = false;
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"LogVectorPP", "x:0 y:0 m:-1 d:-1", "x:1000 y:0 m:-1 d:-1",
                                                    "x:1000 y:1000 m:-1 d:-1", "x:0 y:1000 m:-1 d:-1"}));
    EXPECT_EQ(list.currentChain, 1); // selected again

    list.DumpChainInfo();
    EXPECT_TRUE(log.texts.empty());
    CurrentEngineContext().logSwitch = true;
    list.DumpChainInfo();
    CurrentEngineContext().logSwitch = false;
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"§ZugDaten", "§ZugI:1", "§ZType:4", "§A:0", "§size:3",
                                                    "§BoundingBox:", "Xmin:0", "Xmax:1000", "Ymin:2000", "Ymax:2500"}));
}

} // namespace
