#include <gtest/gtest.h>

#include <memory>

#include "Development/ContourDeveloper.h"
#include "DevelopmentFixture.h"

namespace {

using namespace DevelopmentFixture;

// The x, y (and typ) of mill chain k; the chain under construction for k
// equal to the chain count.
XY MillXY(const AccessMillPointList& mill, int k)
{
    XY out;
    if (const std::vector<FigurePoint>* points = mill.ChainPoints(k))
        for (const FigurePoint& p : *points)
            out.emplace_back(p.x, p.y);
    return out;
}

// A level list with the given number and chains.
std::unique_ptr<AccessPPList> Level(std::int32_t number, const std::vector<XY>& chains)
{
    auto level = std::make_unique<AccessPPList>();
    level->userIndex = number;
    for (const XY& chain : chains)
        AddChain(*level, chain, ChainType::counterClockwise);
    return level;
}

const XY square{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};

TEST(EmitChainNearestTest, EnteredAtThePointNearestTheLastPass)
{
    struct Case {
        FigurePoint last; // unset: an empty mill list
        XY expected;
    };
    for (const Case& c : {Case{Pt(900, 1100), {{1000, 1000}, {0, 1000}, {0, 0}, {1000, 0}, {1000, 1000}}},
                          Case{UnsetFigurePoint, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}}}) {
        ContourDeveloper d;
        auto level = Level(2, {square});
        if (c.last != UnsetFigurePoint) {
            FigurePoint last = c.last;
            d.MillList().AddPoint(last);
        }
        d.EmitChainNearest(*level, 0, d.MillList());
        EXPECT_EQ(MillXY(d.MillList(), d.MillList().chainCount), c.expected);
        EXPECT_EQ(level->sourceParent[0], ContourDeveloper::emittedMark);
    }
}

TEST(EmitChainNearestTest, FirstOffsetLevelIsNotEmitted)
{
    ContourDeveloper d;
    auto level = Level(1, {square});
    d.EmitChainNearest(*level, 0, d.MillList());
    EXPECT_EQ(d.MillList().pointsAdded, 0);
    EXPECT_EQ(level->sourceParent[0], -1);
}

TEST(EmitChainFromTest, StartBeyondTheChainChangesNothing)
{
    ContourDeveloper d;
    auto level = Level(2, {square});
    EXPECT_EQ(d.EmitChainFrom(0, 4, *level, d.MillList()), -1);
    EXPECT_EQ(d.MillList().pointsAdded, 0);
}

// A corner line of lineListA from (1000, 0) to (1200, 200) (midpoint
// (1100, 100)) linked at one point of the square, entered at point 0.
class LinkPointTest : public ::testing::TestWithParam<std::pair<int, XY>> {};

TEST_P(LinkPointTest, LinkPointMakesAnExcursionToItsCornerLine)
{
    ContourDeveloper d;
    auto level = Level(2, {square});
    FigureLine line(Pt(1000, 0), Pt(1200, 200));
    d.LineListA().AddLine(line);
    d.LineListA().CloseChain(false);
    d.LineListA().SelectChain(0);
    const int at = GetParam().first;
    FigurePoint corner = level->GetChainPoint(at, 0);
    corner.var1 = ContourDeveloper::cornerLinkMark;
    corner.aux3 = 0;
    level->SetPoint(corner, at, 0);
    d.EmitChainNearest(*level, 0, d.MillList());
    EXPECT_EQ(MillXY(d.MillList(), d.MillList().chainCount), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkPointTest,
    ::testing::Values(std::make_pair(1, XY{{0, 0}, {1000, 0}, {1100, 100}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}),
                      // The last point before the closing one does not come back.
                      std::make_pair(3, XY{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {1100, 100}, {0, 0}}),
                      // The entry point makes its excursion at the end of the pass.
                      std::make_pair(0, XY{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}, {1100, 100}})));

TEST(EmitChildlessCycleTest, FreshListStartsAtPointZeroEvenAtTheOrigin)
{
    ContourDeveloper d;
    d.AddLevel(Level(2, {square}));
    d.DesignateLevel(static_cast<std::int32_t>(d.Levels().size()) - 1);
    d.EmitChildlessCycle(0);
    ASSERT_EQ(d.MillList().chainCount, 1);
    EXPECT_EQ(MillXY(d.MillList(), 0), (XY{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}, {0, 0}}));
    EXPECT_EQ(d.MillList().ChainPoints(0)->front().typ, PointKind::chainStart);
    EXPECT_EQ(d.Contour().sourceParent[0], ContourDeveloper::emittedMark);
}

TEST(EmitChildlessCycleTest, PreviousPassEndsWithAnOpenEnd)
{
    ContourDeveloper d;
    d.AddLevel(Level(2, {Square(2000, 2000, 1000)}));
    d.DesignateLevel(static_cast<std::int32_t>(d.Levels().size()) - 1);
    FigurePoint before = Pt(5000, 5000);
    d.MillList().AddPoint(before);
    d.EmitChildlessCycle(0);
    ASSERT_EQ(d.MillList().chainCount, 2);
    EXPECT_EQ(d.MillList().ChainPoints(0)->back().typ, 64);
    EXPECT_EQ(MillXY(d.MillList(), 0), (XY{{5000, 5000}, {5000, 5000}}));
    EXPECT_EQ(MillXY(d.MillList(), 1),
              (XY{{2000, 2000}, {3000, 2000}, {3000, 3000}, {2000, 3000}, {2000, 2000}, {2000, 2000}}));
}

// The previous pass was written point by point, so the list's remembered
// (0, 0) is not its last point: point 0 at the origin still begins the
// cycle and its first edge is milled.
TEST(EmitChildlessCycleTest, PointZeroAtTheOriginAfterAPassOfPlainPoints)
{
    ContourDeveloper d;
    d.AddLevel(Level(2, {square}));
    d.DesignateLevel(static_cast<std::int32_t>(d.Levels().size()) - 1);
    for (const auto& [x, y] : XY{{5000, 5000}, {6000, 5000}}) {
        FigurePoint p = Pt(x, y);
        d.MillList().AddPoint(p);
    }
    d.EmitChildlessCycle(0);
    ASSERT_EQ(d.MillList().chainCount, 2);
    EXPECT_EQ(MillXY(d.MillList(), 0), (XY{{5000, 5000}, {6000, 5000}, {6000, 5000}}));
    EXPECT_EQ(MillXY(d.MillList(), 1), (XY{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}, {0, 0}}));
    EXPECT_EQ(d.MillList().ChainPoints(1)->front().typ, PointKind::chainStart);
}

TEST(AppendLineChainTest, PolylineForwardsOrBackwards)
{
    for (const bool reverse : {false, true}) {
        ContourDeveloper d;
        AccessLineList lines;
        FigureLine a(Pt(0, 0), Pt(10, 0));
        FigureLine b(Pt(10, 0), Pt(10, 10));
        lines.AddLine(a);
        lines.AddLine(b);
        lines.CloseChain(false);
        lines.SelectChain(0);
        EXPECT_EQ(d.AppendLineChain(lines, reverse), 2);
        const XY forward{{0, 0}, {10, 0}, {10, 10}};
        EXPECT_EQ(MillXY(d.MillList(), 0), reverse ? Reversed(forward) : forward);
        d.CloseMillChain();
        d.CloseMillChain();
        EXPECT_EQ(d.MillList().chainCount, 1) << "the second close finds nothing to close";
    }
}

TEST(LinkCyclesTest, TwoLevelsOrFewerLeaveTheMillListAlone)
{
    for (const int count : {1, 2}) {
        ContourDeveloper d;
        for (int i = 0; i < count; ++i)
            d.AddLevel(Level(i, {square}));
        d.LinkCycles();
        EXPECT_EQ(d.MillList().pointsAdded, 0);
        EXPECT_EQ(d.MillList().chainCount, 0);
    }
}

// A pocket with a hole: levels 0 and 1, and level 2 with the outer cycle
// (chain 0) and the hole's cycle (chain 1) offset from them.
void PocketWithHole(ContourDeveloper& d)
{
    d.AddLevel(Level(0, {Square(0, 0, 100000)}));
    d.AddLevel(Level(1, {Square(1000, 1000, 98000), Reversed(Square(40000, 40000, 10000))}));
    d.Levels()[1]->linkedChain[0] = 1;
    d.Levels()[1]->linkedChain[1] = 0;
    d.AddLevel(Level(2, {Square(2000, 2000, 96000), Reversed(Square(39000, 39000, 12000))}));
    AccessPPList& S = *d.Levels()[2];
    S.chainType[1] = ChainType::clockwise;
    S.sourceChain[0] = 0;
    S.sourceChain[1] = 1;
}

// Level 2 holds an outer cycle developed into level 3 and, inside its
// source's hole, an undeveloped hole: the hole is milled first on its own,
// then the outer cycles inwards; every cycle exactly once.
TEST(LinkCyclesTest, NestedCyclesEachOnce)
{
    ContourDeveloper d;
    PocketWithHole(d);
    d.Levels()[2]->chainState[0] = 1;
    d.AddLevel(Level(3, {Square(3000, 3000, 94000)}));
    d.Levels()[3]->sourceChain[0] = 0;
    d.LinkCycles();
    ASSERT_EQ(d.MillList().chainCount, 3);
    EXPECT_EQ(MillXY(d.MillList(), 0).front(), std::make_pair(39000, 51000)) << "the hole first";
    for (std::size_t L = 2; L < 4; ++L)
        for (std::int32_t k = 0; k < d.Levels()[L]->chainCount; ++k)
            EXPECT_EQ(d.Levels()[L]->sourceParent[static_cast<std::size_t>(k)], ContourDeveloper::emittedMark);
}

// An outer cycle of level 2 enclosing a developed hole, both offset once
// more on level 3: the hole and its offset first, then the outer offset and
// the outer cycle it came from.
TEST(LinkCyclesTest, OuterCycleWithADevelopedHoleStartsFromTheHole)
{
    ContourDeveloper d;
    PocketWithHole(d);
    d.AddLevel(Level(3, {Square(3000, 3000, 94000), Reversed(Square(38000, 38000, 14000))}));
    AccessPPList& deepest = *d.Levels()[3];
    deepest.chainType[1] = ChainType::clockwise;
    deepest.sourceChain[0] = 0;
    deepest.sourceChain[1] = 1;
    d.Levels()[2]->chainState[0] = d.Levels()[2]->chainState[1] = 1;
    d.LinkCycles();
    ASSERT_EQ(d.MillList().chainCount, 4);
    std::vector<int> firstX;
    for (int k = 0; k < 4; ++k)
        firstX.push_back(MillXY(d.MillList(), k).front().first);
    EXPECT_EQ(firstX[0], 39000) << "the hole of level 2";
    EXPECT_EQ(firstX[1], 38000) << "its offset on level 3";
    EXPECT_EQ(firstX[2], 3000) << "the outer offset";
    EXPECT_EQ(firstX[3], 2000) << "the outer cycle it came from";
}

} // namespace
