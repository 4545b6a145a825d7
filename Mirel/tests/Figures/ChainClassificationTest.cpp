/*
 * Tests how chains are sorted out once they are built: the sign of the area decides whether a
 * chain counts as counter-clockwise or clockwise, and chains that aren't wanted are marked as
 * dropped. A dropped chain keeps its index until a call such as CompactChains removes it and
 * renumbers the links, so tests can still read its type and area. Special values in a point's var1
 * protect it or mark it for the clean-up calls, and have to be set before those run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "FigureFixture.h"

using namespace Halvorn::Mirel;
using FigureFixture::AddChain;
using FigureFixture::Point;

namespace {

using Points = std::vector<std::pair<int, int>>;

const Points ccwSquare{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
const Points cwSquare{{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}};

struct ClassifyCase {
    Points points;
    int allowed;
    int type;
    float area;
};

class ClassifyChainTest : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(ClassifyChainTest, TypeFromTheSignedArea)
{
    const ClassifyCase& c = GetParam();
    AccessPPList list;
    AddChain(list, c.points, ChainType::unset);
    list.ClassifyChain(0, c.allowed);
    EXPECT_EQ(list.chainType[0], c.type);
    // chainArea is twice the enclosed area, positive when counter-clockwise: 2 * 1000 * 1000 =
    // 2000000. It is stored even when allowed makes the chain drop.
    EXPECT_FLOAT_EQ(list.chainArea[0], c.area);
    EXPECT_EQ(list.currentChain, 0);
}

// The value of allowed picks the senses kept: 7 keeps both squares, 0 drops the clockwise one, 1
// the counter-clockwise one, and 3 the clockwise one again. Two points enclose nothing, so area 0
// is dropped even with 7.
INSTANTIATE_TEST_SUITE_P(Squares, ClassifyChainTest,
                         ::testing::Values(ClassifyCase{ccwSquare, 7, ChainType::counterClockwise, 2000000.0f},
                                           ClassifyCase{ccwSquare, 0, ChainType::counterClockwise, 2000000.0f},
                                           ClassifyCase{ccwSquare, 1, ChainType::dropped, 2000000.0f},
                                           ClassifyCase{cwSquare, 7, ChainType::clockwise, -2000000.0f},
                                           ClassifyCase{cwSquare, 1, ChainType::clockwise, -2000000.0f},
                                           ClassifyCase{cwSquare, 0, ChainType::dropped, -2000000.0f},
                                           ClassifyCase{cwSquare, 3, ChainType::dropped, -2000000.0f},
                                           ClassifyCase{{{0, 0}, {10, 0}}, 7, ChainType::dropped, 0.0f}));

TEST(ChainClassificationTest, ShapeKindOfClockwiseChains)
{
    AccessPPList list;
    AddChain(list, cwSquare, ChainType::unset);
    // An L (one concave corner) and a clockwise star-like chain with two
    // left turns.
    AddChain(list, {{0, 0}, {0, 2000}, {1000, 2000}, {1000, 1000}, {2000, 1000}, {2000, 0}}, ChainType::unset);
    AddChain(list, {{0, 0}, {0, 3000}, {1000, 2000}, {2000, 3000}, {2000, 0}, {1000, 1000}}, ChainType::unset);
    // The last index, 2, is included. One left turn in a clockwise chain still gives kind 1, like
    // the square; the two at (1000, 2000) and (1000, 1000) give 8.
    list.ClassifyChains(0, 2, 7);
    EXPECT_EQ(list.shapeKind[0], 1);
    EXPECT_EQ(list.shapeKind[1], 1);
    EXPECT_EQ(list.shapeKind[2], 8);
    EXPECT_EQ(list.ComputeShapeKind(2), list.currentChain);
    EXPECT_EQ(list.shapeKind[2], 8);
}

TEST(ChainClassificationTest, ProtectedPointDropsTheChainAndKeepsItsArea)
{
    AccessPPList list;
    for (const auto& [x, y] : ccwSquare) {
        FigurePoint p = Point(x, y);
        if (x == 1000 && y == 0)
            p.var1 = -88888;
        list.AddPoint(p);
    }
    list.CloseChain(true);
    // ClassifyChain would put 2000000 here for this square; that 123 remains shows the protected
    // point keeps the area from being written.
    list.chainArea[0] = 123.0f;
    list.ClassifyChain(0, 7);
    EXPECT_EQ(list.chainType[0], ChainType::dropped);
    EXPECT_FLOAT_EQ(list.chainArea[0], 123.0f);
}

TEST(ChainClassificationTest, TurnSignsAtTheCorners)
{
    AccessPPList list;
    AddChain(list, ccwSquare);
    AddChain(list, cwSquare);
    for (int c = 0; c < 2; ++c) {
        list.SelectChain(c);
        list.ComputeTurnAngles();
        for (int k = 0; k < 4; ++k) {
            // Turns are in hundredths of a degree and negative to the left, so a counter-clockwise
            // square has -90.00 at each corner.
            EXPECT_EQ(list.GetPoint(k).turn, c == 0 ? -9000 : 9000);
            EXPECT_EQ(list.GetPoint(k).aux2, 1000);
        }
    }
    list.SelectChain(0);
    EXPECT_EQ(list.GetPoint(1).dir, 9000);
    FigurePoint p = list.GetPoint(2);
    p.turn = 0;
    list.SetPoint(p, 2, 0);
    // CornerAngle writes the angle into the point and returns a status: 0 here, while the cleared
    // turn is -9000 again, and -1 for index 4 of a four-point chain.
    EXPECT_EQ(list.CornerAngle(2), 0);
    EXPECT_EQ(list.GetPoint(2).turn, -9000);
    EXPECT_EQ(list.CornerAngle(4), -1);
}

TEST(ChainClassificationTest, OffsetChainAgainstItsSource)
{
    AccessPPList source;
    AddChain(source, ccwSquare, ChainType::unset);
    source.ClassifyChain(0, 7);
    source.linkedChain[0] = 5;
    AccessPPList offset;
    // Grown by 100 and shrunk by 100: the grown outline leaves the source's
    // box and is dropped for a positive offset.
    AddChain(offset, {{-100, -100}, {1100, -100}, {1100, 1100}, {-100, 1100}}, ChainType::unset);
    AddChain(offset, {{100, 100}, {900, 100}, {900, 900}, {100, 900}}, ChainType::unset);
    // Chains 0 to 1 are checked against chain 0 of source, with -1 as the parent to record. The
    // kept chain takes over the source's link 5, and its doubled area is 2 * 800 * 800 = 1280000.
    offset.ClassifyOffsetChains(0, 1, source, 0, -1, 100);
    EXPECT_EQ(offset.chainType[0], ChainType::dropped);
    EXPECT_EQ(offset.chainType[1], ChainType::counterClockwise);
    EXPECT_EQ(offset.sourceChain[1], 0);
    EXPECT_EQ(offset.sourceParent[1], -1);
    EXPECT_EQ(offset.linkedChain[1], 5);
    EXPECT_EQ(offset.offsetDistance, 100);
    EXPECT_FLOAT_EQ(offset.chainArea[1], 1280000.0f);
}

TEST(ChainClassificationTest, CompactChainsKeepsLiveChainsInOrder)
{
    AccessPPList list;
    const int types[] = {ChainType::counterClockwise, ChainType::dropped, ChainType::clockwise, ChainType::unset,
                         ChainType::counterClockwise};
    // x starts at ten times the chain number, so a point still tells after compacting which chain
    // it came from: 40 means old chain 4.
    for (int c = 0; c < 5; ++c)
        AddChain(list, {{c * 10, 0}, {c * 10 + 5, 0}, {c * 10 + 5, 5}}, types[c]);
    // Chains 0, 2 and 4 survive as 0, 1 and 2, and links are translated the same way: parent 2
    // becomes 1 and parent 4 becomes 2. A link to a removed chain becomes -1.
    list.parentChain[0] = 2;
    list.parentChain[2] = 4;
    list.linkedChain[4] = 1; // a link to a dropped chain
    list.pairedChain[0] = 3; // a link to a chain cut off at the end
    EXPECT_EQ(list.CompactChains(), 2);
    ASSERT_EQ(list.chainCount, 3);
    EXPECT_EQ(list.chainType[0], ChainType::counterClockwise);
    EXPECT_EQ(list.chainType[1], ChainType::clockwise);
    EXPECT_EQ(list.chainType[2], ChainType::counterClockwise);
    EXPECT_EQ(list.GetChainPoint(0, 2).x, 40);
    EXPECT_EQ(list.parentChain[0], 1);
    EXPECT_EQ(list.parentChain[1], 2);
    EXPECT_EQ(list.linkedChain[2], -1);
    EXPECT_EQ(list.pairedChain[0], -1);
    // The list goes on working: its next chain is built at index 3.
    AddChain(list, ccwSquare);
    EXPECT_EQ(list.chainCount, 4);
    EXPECT_EQ(list.pointCount[3], 4);
}

TEST(ChainClassificationTest, KeepLargestChainAndDropDuplicates)
{
    AccessPPList list;
    AddChain(list, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    AddChain(list, {{0, 0}, {300, 0}, {300, 300}, {0, 300}});
    AddChain(list, {{0, 0}, {200, 0}, {200, 200}, {0, 200}});
    for (int c = 0; c < 3; ++c)
        list.ClassifyChain(c, 7);
    EXPECT_EQ(list.KeepLargestChain(), 1);
    ASSERT_EQ(list.chainCount, 1);
    EXPECT_EQ(list.GetChainPoint(1, 0).x, 300);

    // Repeats of a chain are dropped, clockwise ones included.
    AccessPPList repeats;
    for (const Points* points : {&ccwSquare, &ccwSquare, &cwSquare, &cwSquare})
        AddChain(repeats, *points, ChainType::unset);
    for (int c = 0; c < 4; ++c)
        repeats.ClassifyChain(c, 7);
    AccessPPList none;
    // The first square of each sense stays: the same corners in the opposite order don't make a
    // repeat. The result counts the two chains dropped.
    EXPECT_EQ(repeats.DropDuplicateChains(0, none, -1, none, -1), 2);
    EXPECT_EQ(repeats.chainType[0], ChainType::counterClockwise);
    EXPECT_EQ(repeats.chainType[1], ChainType::dropped);
    EXPECT_EQ(repeats.chainType[2], ChainType::clockwise);
    EXPECT_EQ(repeats.chainType[3], ChainType::dropped);
}

TEST(ChainCleanUpTest, RemoveShortSegments)
{
    AccessPPList list;
    AddChain(list, {{0, 0}, {5, 0}, {1000, 0}, {1000, 1000}});
    AddChain(list, {{0, 0}, {5, 0}, {1000, 0}, {1000, 1000}});
    AddChain(list, {{0, 0}, {5, 0}, {1000, 0}, {1000, 1000}});
    AddChain(list, {{0, 0}, {3000, 0}});
    list.SetPointVar1(1, -88888, 1);
    // An emptied chain has nothing to remove: the chains after it are still
    // cleaned.
    list.SelectChain(2);
    list.ErasePoints(-1, -1, 2);
    AddChain(list, {{0, 0}, {5, 0}, {1000, 0}, {1000, 1000}});
    list.SelectChain(1);
    // One point goes from each of chains 0, 3 and 4. In chains 0 and 4 it is (5, 0), just 5 from
    // its neighbour and so under the limit of 10; chain 3 loses one although its points are 3000
    // apart.
    EXPECT_EQ(list.RemoveShortSegments(10), 3);
    EXPECT_EQ(list.pointCount[0], 3);
    EXPECT_EQ(list.GetChainPoint(1, 0).x, 1000);
    EXPECT_EQ(list.pointCount[1], 4); // the protected point stays
    EXPECT_EQ(list.pointCount[3], 1); // of two points the second goes
    EXPECT_EQ(list.pointCount[4], 3);
    EXPECT_EQ(list.currentChain, 1);
    EXPECT_EQ(list.ChainEvents(0)->size(), 6u);
}

TEST(ChainCleanUpTest, MarkedPointsButNeverPointZero)
{
    AccessPPList list;
    AddChain(list, ccwSquare);
    for (int k = 0; k < 4; ++k)
        list.SetPointVar1(k, k == 2 ? 5 : -11111, 0);
    list.SelectChain(0);
    EXPECT_EQ(list.RemoveMarkedPoints(), 2);
    EXPECT_EQ(list.currentPointCount, 2);
    EXPECT_EQ(list.GetPoint(0).x, 0);
    EXPECT_EQ(list.RemoveNonNegativePoints(), 1);
    EXPECT_EQ(list.currentPointCount, 1);
}

// A closed chain: an arc of radius 5000 in steps of 5 degrees, closed by a
// long chord back to its start.
Points ArcChain(int steps)
{
    Points points;
    for (int k = 0; k <= steps; ++k) {
        const double a = k * 5.0 * std::numbers::pi / 180.0;
        points.emplace_back(static_cast<int>(std::lround(5000 * std::cos(a))),
                            static_cast<int>(std::lround(5000 * std::sin(a))));
    }
    return points;
}

struct ArcRunCase {
    int steps;
    int runs;
    int size;
};

class FindArcRunsTest : public ::testing::TestWithParam<ArcRunCase> {};

TEST_P(FindArcRunsTest, RunsOfFourPointsOrMore)
{
    const ArcRunCase& c = GetParam();
    AccessPPList list;
    AddChain(list, ArcChain(c.steps));
    list.SetAllVar1(0);
    list.SelectChain(0);
    std::vector<CurveRecord> records(1);
    EXPECT_EQ(list.FindArcRuns(records), 0);
    // Runs are appended behind the record already held. The return value is 0 even when a run is
    // found, so the number of runs has to be read from the growth of records.
    ASSERT_EQ(static_cast<int>(records.size()), 1 + c.runs);
    if (c.runs == 1) {
        const CurveRecord& r = records[1];
        EXPECT_EQ(r.kind, 6);
        EXPECT_EQ(r.runSize, c.size);
        EXPECT_EQ(r.startIndex, 1);
        EXPECT_EQ(r.endIndex, c.size);
        EXPECT_EQ(r.ownIndex, 1);
    }
}

// The two points where the chord meets the arc don't belong to the run: 18 steps give 19 points
// and a run of 17, indices 1 to 17. 5 steps leave 4, just enough; 4 steps leave 3, too few.
INSTANTIATE_TEST_SUITE_P(Arcs, FindArcRunsTest,
                         ::testing::Values(ArcRunCase{18, 1, 17}, ArcRunCase{5, 1, 4}, ArcRunCase{4, 0, 0}));

TEST(ChainClassificationTest, CountChainsOfType)
{
    AccessPPList list;
    AddChain(list, ccwSquare, ChainType::counterClockwise);
    AddChain(list, cwSquare, ChainType::clockwise);
    AddChain(list, {{0, 0}, {1, 1}, {2, 0}}, ChainType::open);
    // 11 takes both closed senses together, 4 + 4 = 8 points; the three points of the open chain
    // aren't among them.
    EXPECT_EQ(list.CountChainsOfType(11), 2);
    EXPECT_EQ(list.countedPoints, 8);
    EXPECT_EQ(list.CountChainsOfType(1), 1);
    EXPECT_EQ(list.countType1, 1);
    EXPECT_EQ(list.CountChainsOfType(4), 0);
}

} // namespace
