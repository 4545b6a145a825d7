#include <gtest/gtest.h>

#include <string>

#include "Development/ContourDeveloper.h"
#include "DevelopmentFixture.h"

namespace {

using namespace DevelopmentFixture;

struct LinkCase {
    std::int32_t link;
    std::int32_t point;
    std::int32_t chain;
};

class PointLinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(PointLinkTest, ChainFromTheHighBitsPointFromTheLowTwenty)
{
    std::int32_t point = 0;
    std::int32_t chain = 0;
    ContourDeveloper::UnpackPointLink(GetParam().link, point, chain);
    EXPECT_EQ(point, GetParam().point);
    EXPECT_EQ(chain, GetParam().chain);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointLinkTest,
                         ::testing::Values(LinkCase{(3 << 20) + 7, 7, 3}, LinkCase{3 * 1048576 + 1048575, -1, 3},
                                           LinkCase{-5, -1, -1}, LinkCase{0, 0, 0}));

TEST(ChainUtilitiesTest, CutAtFirstRepeatNeedsTheSameMarker)
{
    for (const auto& [lastVar1, expected] : {std::pair{0, 3}, std::pair{5, 0}}) {
        ContourDeveloper d;
        AccessPPList list;
        AddChain(list, {Pt(0, 0), Pt(10, 0), Pt(10, 10), Pt(0, 0, lastVar1)});
        list.SelectChain(0);
        EXPECT_EQ(d.CutAtFirstRepeat(list), expected);
        EXPECT_EQ(list.pointCount[0], expected == 0 ? 4 : 3);
    }
}

TEST(ChainUtilitiesTest, CopyChainCarriesTheChainDataAndRefusesShortChains)
{
    ContourDeveloper d;
    AccessPPList from;
    AddChain(from, XY{{0, 0}, {10, 0}});
    const int square = AddChain(from, Square(0, 0, 100), ChainType::clockwise, 9999);
    from.sourceChain[1] = 4;
    from.linkedChain[1] = 2;
    from.levelDistance = 300;
    AccessPPList to;
    EXPECT_EQ(d.CopyChain(0, from, to), -1);
    EXPECT_EQ(to.chainCount, 0);
    EXPECT_EQ(d.CopyChain(square, from, to), 0);
    ASSERT_EQ(to.chainCount, 1);
    EXPECT_EQ(ChainXY(to, 0), Square(0, 0, 100));
    EXPECT_EQ(to.chainType[0], ChainType::clockwise);
    EXPECT_EQ(to.sourceChain[0], 4);
    EXPECT_EQ(to.sourceParent[0], 9999);
    EXPECT_EQ(to.linkedChain[0], 2);
    EXPECT_EQ(to.levelDistance, 300);
}

TEST(ChainUtilitiesTest, RecomputeTurnAnglesClearsMarkersAndFillsUnsetTurns)
{
    ContourDeveloper d;
    AccessPPList list;
    AddChain(list, {Pt(0, 0, 5), Pt(100, 0, 5), Pt(100, 100), Pt(0, 100)});
    d.RecomputeTurnAngles(list, false);
    for (const FigurePoint& p : *list.ChainPoints(0)) {
        EXPECT_EQ(p.var1, -1);
        EXPECT_EQ(std::abs(p.turn), 9000);
    }
}

struct ThresholdCase {
    std::int32_t levelOffset;
    std::int32_t a;
    std::int32_t gap; // a point this far from the other chain's vertex
    std::int32_t expected;
};

class TooCloseThresholdTest : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(TooCloseThresholdTest, ThresholdIsThreeQuartersOfTheDistance)
{
    const ThresholdCase c = GetParam();
    ContourDeveloper d;
    d.SetLevelOffset(c.levelOffset);
    AccessPPList a;
    AddChain(a, XY{{0, 0}, {0, 1}, {1, 1}});
    AccessPPList b;
    AddChain(b, XY{{c.gap, 0}, {c.gap + 100000, 0}, {c.gap + 100000, -100000}});
    EXPECT_EQ(d.ChainsTooClose(a, b, 0, 0, c.a), c.expected);
}

// t 450 for 500 / 600, 445 for 460 / 600, 12 for 10 / 16; nearer than t
// (strictly) is too close.
INSTANTIATE_TEST_SUITE_P(Cases, TooCloseThresholdTest,
                         ::testing::Values(ThresholdCase{500, 600, 449, 1}, ThresholdCase{500, 600, 451, 0},
                                           ThresholdCase{460, 600, 444, 1}, ThresholdCase{460, 600, 446, 0},
                                           ThresholdCase{10, 16, 11, 1}, ThresholdCase{10, 16, 13, 0},
                                           ThresholdCase{500, 0, 374, 1}, ThresholdCase{500, 0, 376, 0}));

TEST(ChainProximityTest, ParallelSquares)
{
    ContourDeveloper d;
    d.SetLevelOffset(500);
    AccessPPList a;
    AddChain(a, Square(0, 0, 5000));
    for (const auto& [gap, expected] : {std::pair{100, 1}, std::pair{1000, 0}}) {
        AccessPPList b;
        AddChain(b, Square(gap, gap, 5000 - 2 * gap));
        EXPECT_EQ(d.ChainsTooClose(a, b, 0, 0, 600), expected) << gap;
    }
    // Along the middle of a long line, away from every vertex.
    AccessPPList line;
    AddChain(line, XY{{-100000, 5300}, {100000, 5300}, {0, 100000}});
    EXPECT_EQ(d.ChainsTooClose(a, line, 0, 0, 600), 1);
}

// A chain of 200 lines, as long outlines are: the lines near a point are
// found by where they lie, one axis and one direction at a time, with a
// point along the middle of a line (away from every vertex) or beside a
// corner; t is 450 (levelOffset 500, a 600), nearer is too close.
struct LongChainCase {
    const char* name;
    XY points; // the first point is the one near the outline
    std::int32_t expected;
};

// The rectangle (0, 0) to (40000, 30000) of 200 lines, 50 to a side, its
// vertices 800 apart along x and 600 along y: long enough for a box tree.
XY LongOutline()
{
    XY outline;
    for (int k = 0; k < 50; ++k)
        outline.emplace_back(800 * k, 0);
    for (int k = 0; k < 50; ++k)
        outline.emplace_back(40000, 600 * k);
    for (int k = 0; k < 50; ++k)
        outline.emplace_back(40000 - 800 * k, 30000);
    for (int k = 0; k < 50; ++k)
        outline.emplace_back(0, 30000 - 600 * k);
    return outline;
}

class LongChainProximityTest : public ::testing::TestWithParam<LongChainCase> {};

TEST_P(LongChainProximityTest, LinesNearThePointAreFound)
{
    const XY outline = LongOutline();
    for (const bool reversed : {false, true}) {
        ContourDeveloper d;
        d.SetLevelOffset(500);
        AccessPPList a;
        AddChain(a, GetParam().points);
        AccessPPList b;
        AddChain(b, reversed ? Reversed(outline) : outline);
        EXPECT_EQ(d.ChainsTooClose(a, b, 0, 0, 600), GetParam().expected) << GetParam().name << reversed;
    }
}

// Beside a line at x 10000 (between vertices 9600 and 10400) or at y 15300
// (between 15000 and 15600); beside the corner (40000, 30000) at 318 and
// 319 in x and y, 449.7 and 451.1 away.
INSTANTIATE_TEST_SUITE_P(
    Cases, LongChainProximityTest,
    ::testing::Values(LongChainCase{"below", {{10000, -449}, {10000, -6000}, {12000, -6000}}, 1},
                      LongChainCase{"belowFar", {{10000, -451}, {10000, -6000}, {12000, -6000}}, 0},
                      LongChainCase{"above", {{10000, 30449}, {12000, 36000}, {10000, 36000}}, 1},
                      LongChainCase{"aboveFar", {{10000, 30451}, {12000, 36000}, {10000, 36000}}, 0},
                      LongChainCase{"right", {{40449, 15300}, {46000, 15300}, {46000, 17300}}, 1},
                      LongChainCase{"rightFar", {{40451, 15300}, {46000, 15300}, {46000, 17300}}, 0},
                      LongChainCase{"left", {{-449, 15300}, {-6000, 17300}, {-6000, 15300}}, 1},
                      LongChainCase{"leftFar", {{-451, 15300}, {-6000, 17300}, {-6000, 15300}}, 0},
                      LongChainCase{"inside", {{10000, 29551}, {12000, 20000}, {10000, 20000}}, 1},
                      LongChainCase{"insideFar", {{10000, 29549}, {12000, 20000}, {10000, 20000}}, 0},
                      LongChainCase{"corner", {{40318, 30318}, {46000, 36000}, {46000, 34000}}, 1},
                      LongChainCase{"cornerFar", {{40319, 30319}, {46000, 36000}, {46000, 34000}}, 0}),
    [](const ::testing::TestParamInfo<LongChainCase>& info) { return std::string(info.param.name); });

// The searches for lines of the outline that another line meets: the first
// one met (in line order, the closing line included) and whether a chain's
// lines meet any, each with what it spends. A line within reach is looked
// for among the lines whose boxes meet its own (the tree's 200 lines, then
// 1 plus the lines found); a line reaching 2^29 or further is compared
// with every line (200 more), as is each line of a chain that does; the
// search of a chain's lines ends at the first that meets one.
struct MeetingCase {
    const char* name;
    XY probe; // its first two points the line, all of them the chain
    std::int32_t first;
    std::uint64_t firstSpent;
    bool cross;
    std::uint64_t crossSpent;
};

class ChainLineMeetingTest : public ::testing::TestWithParam<MeetingCase> {};

TEST_P(ChainLineMeetingTest, TheLinesMetAreFoundWithWhatTheSearchSpends)
{
    const MeetingCase& c = GetParam();
    AccessPPList outline;
    AddChain(outline, LongOutline());
    AccessPPList probes;
    AddChain(probes, c.probe);
    ContourDeveloper d;
    const FigureLine probe(Pt(c.probe[0].first, c.probe[0].second), Pt(c.probe[1].first, c.probe[1].second));
    EXPECT_EQ(d.FirstChainLineMeeting(outline, 0, probe), c.first);
    EXPECT_EQ(d.Proximity()->spent, c.firstSpent);
    d.Reset();
    EXPECT_EQ(d.ChainLinesCross(outline, 0, probes, 0), c.cross);
    EXPECT_EQ(d.Proximity()->spent, c.crossSpent);
}

// A vertical line at x 10000 crosses bottom line 12 (9600 to 10400) and top
// line 137; one at y 15300 right line 75 (15000 to 15600); the closing line
// 199 runs from (0, 600) to (0, 0); lines 11 and 12 meet at (9600, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, ChainLineMeetingTest,
    ::testing::Values(
        MeetingCase{"bottom", {{10000, -500}, {10000, 500}, {10700, -300}}, 12, 202, true, 202},
        MeetingCase{"right", {{39500, 15300}, {40500, 15300}, {39000, 14100}}, 75, 202, true, 202},
        MeetingCase{"acrossFirstOfTwo", {{10000, -500}, {10000, 30500}, {11000, 30500}}, 12, 203, true, 203},
        MeetingCase{"closingLine", {{-500, 300}, {500, 300}, {300, 900}}, 199, 202, true, 202},
        MeetingCase{"atAVertex", {{9600, -500}, {9600, 0}, {9100, -900}}, 11, 203, true, 203},
        MeetingCase{"inside", {{10000, 1000}, {12000, 2000}, {11000, 4000}}, -1, 201, false, 203},
        MeetingCase{"outside", {{-9000, -9000}, {-7000, -8000}, {-8000, -5000}}, -1, 201, false, 203},
        MeetingCase{"farReaching", {{10000, -600000000}, {10000, 500}, {10700, -300}}, 12, 400, true, 800},
        MeetingCase{"farApart", {{-600000000, -9000}, {-7000, -8000}, {-8000, -5000}}, -1, 400, false, 800}),
    [](const ::testing::TestParamInfo<MeetingCase>& info) { return std::string(info.param.name); });

// The checks spend the run's budget, point count times line count: the
// check that would pass it is refused with error #450 and spends nothing;
// a Reset gives the budget back, unless a contour is open, whose
// developments spend one budget: then only the contour's next opening
// starts it anew.
TEST(ChainProximityTest, ChecksBeyondTheBudgetAreRefused)
{
    ContourDeveloper d;
    d.SetLevelOffset(500);
    d.Proximity()->bound = 40;
    AccessPPList a;
    AddChain(a, Square(0, 0, 5000)); // 4 points
    AccessPPList b;
    AddChain(b, XY{{9000, 0}, {9000, 700}, {9600, 300}}); // 3 lines, far away
    const auto refused = [&] {
        try {
            d.ChainsTooClose(a, b, 0, 0, 600);
        } catch (const Halvorn::Mirel::DevelopmentBudgetError& error) {
            EXPECT_TRUE(error.Message().StartsWith(wxString::FromUTF8("Fehler #450: Die Kontur lässt sich nicht in "
                                                                      "vertretbarer Zeit fräsen: ihre Linien müssten "
                                                                      "mehr als 40 Mal")))
                << error.Message();
            return true;
        }
        return false;
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(d.ChainsTooClose(a, b, 0, 0, 600), 0);
    EXPECT_EQ(d.Proximity()->spent, 36u);
    EXPECT_TRUE(refused());
    EXPECT_EQ(d.Proximity()->spent, 36u);
    d.Reset();
    EXPECT_EQ(d.Proximity()->spent, 0u);
    EXPECT_FALSE(refused());

    {
        const Halvorn::Mirel::ProximityAccount::Contour contour(*d.Proximity());
        EXPECT_EQ(d.Proximity()->spent, 0u);
        EXPECT_FALSE(refused());
        d.Reset(); // a second development of the same contour
        EXPECT_EQ(d.Proximity()->spent, 12u);
        EXPECT_FALSE(refused());
        EXPECT_FALSE(refused());
        ContourDeveloper trial; // a developer sharing the contour's account
        trial.SetProximity(d.Proximity());
        trial.Reset();
        EXPECT_EQ(d.Proximity()->spent, 36u);
        EXPECT_TRUE(refused());
    }
    const Halvorn::Mirel::ProximityAccount::Contour next(*d.Proximity());
    EXPECT_EQ(d.Proximity()->spent, 0u);
    EXPECT_FALSE(refused());
}

TEST(ChainProximityTest, GapProbesPointInsideAndFollowTheUnlinkedRuns)
{
    ContourDeveloper d;
    d.SetLevelOffset(50);
    AccessPPList level;
    // Lines 0 and 2 start at unlinked points (var1 < 0), 1 and 3 at linked ones.
    AddChain(level, {Pt(0, 0, -1), Pt(1000, 0, 4), Pt(1000, 1000, -1), Pt(0, 1000, 2)});
    d.BuildGapProbes(level, 0);
    d.LineListB().CloseChain(false);
    d.LineListD().CloseChain(false);
    ASSERT_EQ(d.LineListB().top, 2);
    ASSERT_EQ(d.LineListD().top, 2);
    d.LineListB().SelectChain(0);
    const FigureLine first = d.LineListB().GetLine(0);
    EXPECT_EQ(first.start.x, 500);
    EXPECT_EQ(first.start.y, 0);
    EXPECT_EQ(first.end.x, 500);
    EXPECT_EQ(first.end.y, 100); // into the square
    EXPECT_EQ(first.start.var2, 0);
    EXPECT_EQ(first.start.var3, 0);
    d.LineListD().SelectChain(1);
    const FigureLine longProbe = d.LineListD().GetLine(0);
    EXPECT_EQ(longProbe.end.y, 800);
    EXPECT_EQ(longProbe.start.var2, 2);
    EXPECT_EQ(d.LineListB().chainRef1[0], 0);

    ContourDeveloper linked;
    AccessPPList all;
    AddChain(all, {Pt(0, 0, 1), Pt(10, 0, 1), Pt(10, 10, 0)});
    linked.BuildGapProbes(all, 0);
    EXPECT_EQ(linked.LineListB().BuildLineCount(), 0);
}

IntersectionInfo Record(int lineA, int lineB, int chainA, int chainB, int x, int y)
{
    IntersectionInfo r;
    r.lineA = lineA;
    r.lineB = lineB;
    r.chainA = chainA;
    r.chainB = chainB;
    r.point.x = x;
    r.point.y = y;
    return r;
}

TEST(CrossingFiltersTest, RepeatedCrossingsOnNeighbouringLinesCountOnce)
{
    ContourDeveloper d;
    AccessPPList inner;
    AddChain(inner, Square(0, 0, 100)); // 4 points: lines 0 and 3 are neighbours
    AccessPPList outer;
    AddChain(outer, Square(-50, -50, 300));
    std::vector<IntersectionInfo> crossings = {Record(0, 2, 0, 0, 0, 50), Record(3, 2, 0, 0, 0, 50),
                                               Record(1, 2, 0, 0, 0, 50), Record(1, 0, 0, 0, 7, 7)};
    crossings[2].point.x = 1;
    d.SetIntersections(crossings);
    EXPECT_EQ(d.DropRepeatedCrossings(inner, outer), 3);
    EXPECT_EQ(d.Intersections()[0].valid, 1);
    EXPECT_EQ(d.Intersections()[1].valid, 0);
    EXPECT_EQ(d.Intersections()[2].valid, 1);
    EXPECT_EQ(d.Intersections().size(), 4u);
}

TEST(CrossingFiltersTest, LonelyCrossingsGo)
{
    ContourDeveloper d;
    EXPECT_EQ(d.DropLonelyCrossings(), 0);
    // Inner ring 0 crosses outer ring 0 twice; inner ring 1 crosses outer 1 once.
    d.SetIntersections({Record(0, 0, 0, 0, 1, 1), Record(1, 1, 0, 0, 2, 2), Record(0, 0, 1, 1, 3, 3)});
    EXPECT_EQ(d.DropLonelyCrossings(), 2);
    EXPECT_EQ(d.Intersections()[1].point.x, 2);
}

struct InsideCase {
    int x;
    int y;
    std::int32_t expected;
};

class PointInDiamondTest : public ::testing::TestWithParam<InsideCase> {};

TEST_P(PointInDiamondTest, RayCrossingsThroughVertices)
{
    ContourDeveloper d;
    AccessPPList list;
    AddChain(list, diamond);
    EXPECT_EQ(d.PointInChain(Pt(GetParam().x, GetParam().y), list, 0), GetParam().expected);
    EXPECT_EQ(list.currentChain, 0);
}

// (5, 5): the ray passes the vertex (0, 5), one crossing. (15, 5): two
// vertices where the chain passes on. (20, 10): level with the top vertex,
// where the chain turns back. (5, 1) lies just inside, (1, 1) outside;
// (4, 9) lies on an edge, which counts as crossing it.
INSTANTIATE_TEST_SUITE_P(Cases, PointInDiamondTest,
                         ::testing::Values(InsideCase{5, 5, 1}, InsideCase{15, 5, 0}, InsideCase{5, 1, 1},
                                           InsideCase{1, 1, 0}, InsideCase{20, 10, 0}, InsideCase{4, 9, 1}));

TEST(ChainJoiningTest, PointInChainOfTooFewPoints)
{
    ContourDeveloper d;
    AccessPPList list;
    AddChain(list, XY{{0, 0}});
    EXPECT_EQ(d.PointInChain(Pt(0, 0), list, 0), 0);
    EXPECT_EQ(d.PointInChain(Pt(0, 0), list, 3), 0);
}

TEST(ChainJoiningTest, JoinedChainTakesTheFirstOuterAndInnerParents)
{
    ContourDeveloper d;
    AccessPPList pieces;
    AddChain(pieces, XY{{0, 0}, {10, 0}, {10, 10}}, ChainType::clockwise);
    AddChain(pieces, XY{{10, 10}, {0, 10}, {0, 0}}, ChainType::counterClockwise);
    AddChain(pieces, XY{{0, 0}, {5, 5}, {0, 0}}, ChainType::counterClockwise);
    pieces.sourceChain[0] = 7;
    pieces.sourceChain[1] = 3;
    pieces.sourceChain[2] = 9;
    AccessPPList target;
    EXPECT_EQ(d.JoinChains({0, 1, 2}, pieces, target), 0);
    ASSERT_EQ(target.chainCount, 1);
    EXPECT_EQ(ChainXY(target, 0), (XY{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {5, 5}}));
    EXPECT_EQ(target.sourceChain[0], 3);
    EXPECT_EQ(target.sourceParent[0], 7);
    EXPECT_EQ(pieces.chainType[1], ChainType::dropped);

    // The pieces are used up: joining them again drops the whole list.
    AccessPPList again;
    AddChain(pieces, XY{{0, 0}, {1, 0}, {1, 1}}, ChainType::clockwise);
    EXPECT_EQ(d.JoinChains({3, 0}, pieces, again), -1);
    EXPECT_EQ(pieces.chainType[3], ChainType::dropped);
    EXPECT_EQ(again.chainCount, 0);
    EXPECT_EQ(d.JoinChains({}, pieces, again), -1);
}

} // namespace

namespace {

TEST(RingCrossingsTest, CrossingRingsKeepTheirCrossings)
{
    ContourDeveloper d;
    AddChain(d.Applri(), Reversed(Square(0, 0, 1000)), ChainType::clockwise);
    AddChain(d.Applro(), Square(500, 500, 1000), ChainType::counterClockwise);
    AddChain(d.Applro(), Square(5000, 5000, 100), ChainType::counterClockwise);
    EXPECT_EQ(d.IntersectRingLists(), 2);
    ASSERT_EQ(d.Intersections().size(), 2u);
    EXPECT_EQ(d.Intersections()[0].chainA, 0);
    EXPECT_EQ(d.Intersections()[0].chainB, 0);
}

TEST(RingCrossingsTest, InnerRingAroundAnOuterRingOfAnotherSourceIsEnclosed)
{
    ContourDeveloper d;
    // The level: an outer chain and a hole inside it.
    AddChain(d.Contour(), Square(0, 0, 10000), ChainType::counterClockwise);
    AddChain(d.Contour(), Reversed(Square(4000, 4000, 2000)), ChainType::clockwise);
    // The hole's ring grew around the outer chain's ring.
    AddChain(d.Applri(), Reversed(Square(1000, 1000, 8000)), ChainType::clockwise);
    AddChain(d.Applro(), Square(3000, 3000, 4000), ChainType::counterClockwise);
    d.Applri().sourceChain[0] = 1;
    d.Applro().sourceChain[0] = 0;
    d.Applri().ClassifyChain(0, ChainType::unset);
    d.Applro().ClassifyChain(0, ChainType::unset);
    EXPECT_EQ(d.IntersectRingLists(), 0);
    EXPECT_EQ(d.Applro().chainType[0], DevelopedChain::enclosedRing);
    EXPECT_EQ(d.Applri().chainType[0], DevelopedChain::enclosedRing);
}

} // namespace
