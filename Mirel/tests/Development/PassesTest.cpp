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
            d.millList.AddPoint(last);
        }
        d.EmitChainNearest(*level, 0, d.millList);
        EXPECT_EQ(MillXY(d.millList, d.millList.chainCount), c.expected);
        EXPECT_EQ(level->sourceParent[0], ContourDeveloper::emittedMark);
    }
}

TEST(EmitChainNearestTest, FirstOffsetLevelIsNotEmitted)
{
    ContourDeveloper d;
    auto level = Level(1, {square});
    d.EmitChainNearest(*level, 0, d.millList);
    EXPECT_EQ(d.millList.pointsAdded, 0);
    EXPECT_EQ(level->sourceParent[0], -1);
}

TEST(EmitChainFromTest, StartBeyondTheChainChangesNothing)
{
    ContourDeveloper d;
    auto level = Level(2, {square});
    EXPECT_EQ(d.EmitChainFrom(0, 4, *level, d.millList), -1);
    EXPECT_EQ(d.millList.pointsAdded, 0);
}

// A corner line of lineListA from (1000, 0) to (1200, 200) at point 1.
TEST(EmitChainFromTest, LinkPointMakesAnExcursionToItsCornerLine)
{
    ContourDeveloper d;
    auto level = Level(2, {square});
    FigureLine line(Pt(1000, 0), Pt(1200, 200));
    d.lineListA->AddLine(line);
    d.lineListA->CloseChain(false);
    d.lineListA->SelectChain(0);
    FigurePoint corner = level->GetChainPoint(1, 0);
    corner.var1 = ContourDeveloper::cornerLinkMark;
    corner.aux3 = 0;
    level->SetPoint(corner, 1, 0);
    d.EmitChainNearest(*level, 0, d.millList);
    EXPECT_EQ(MillXY(d.millList, d.millList.chainCount),
              (XY{{0, 0}, {1000, 0}, {1100, 100}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}));
}

TEST(EmitChildlessCycleTest, FreshListStartsAtPointZeroEvenAtTheOrigin)
{
    ContourDeveloper d;
    d.levels.push_back(Level(2, {square}));
    d.applContour = d.levels.back().get();
    d.EmitChildlessCycle(0);
    ASSERT_EQ(d.millList.chainCount, 1);
    EXPECT_EQ(MillXY(d.millList, 0), (XY{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}, {0, 0}}));
    EXPECT_EQ(d.millList.ChainPoints(0)->front().typ, PointKind::chainStart);
    EXPECT_EQ(d.applContour->sourceParent[0], ContourDeveloper::emittedMark);
}

TEST(EmitChildlessCycleTest, PreviousPassEndsWithAnOpenEnd)
{
    ContourDeveloper d;
    d.levels.push_back(Level(2, {Square(2000, 2000, 1000)}));
    d.applContour = d.levels.back().get();
    FigurePoint before = Pt(5000, 5000);
    d.millList.AddPoint(before);
    d.EmitChildlessCycle(0);
    ASSERT_EQ(d.millList.chainCount, 2);
    EXPECT_EQ(d.millList.ChainPoints(0)->back().typ, 64);
    EXPECT_EQ(MillXY(d.millList, 0), (XY{{5000, 5000}, {5000, 5000}}));
    EXPECT_EQ(MillXY(d.millList, 1),
              (XY{{2000, 2000}, {3000, 2000}, {3000, 3000}, {2000, 3000}, {2000, 2000}, {2000, 2000}}));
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
        EXPECT_EQ(MillXY(d.millList, 0), reverse ? Reversed(forward) : forward);
        d.CloseMillChain();
        d.CloseMillChain();
        EXPECT_EQ(d.millList.chainCount, 1) << "the second close finds nothing to close";
    }
}

TEST(LinkCyclesTest, TwoLevelsOrFewerLeaveTheMillListAlone)
{
    for (const int count : {1, 2}) {
        ContourDeveloper d;
        for (int i = 0; i < count; ++i)
            d.levels.push_back(Level(i, {square}));
        d.LinkCycles();
        EXPECT_EQ(d.millList.pointsAdded, 0);
        EXPECT_EQ(d.millList.chainCount, 0);
    }
}

// Level 2 holds an outer cycle developed into level 3 and, inside its
// source's hole, an undeveloped hole: the hole is milled first on its own,
// then the outer cycles inwards; every cycle exactly once.
TEST(LinkCyclesTest, NestedCyclesEachOnce)
{
    ContourDeveloper d;
    d.levels.push_back(Level(0, {Square(0, 0, 100000)}));
    d.levels.push_back(Level(1, {Square(1000, 1000, 98000), Reversed(Square(40000, 40000, 10000))}));
    d.levels[1]->linkedChain[0] = 1;
    d.levels[1]->linkedChain[1] = 0;
    d.levels.push_back(Level(2, {Square(2000, 2000, 96000), Reversed(Square(39000, 39000, 12000))}));
    AccessPPList& S = *d.levels[2];
    S.chainType[1] = ChainType::clockwise;
    S.sourceChain[0] = 0;
    S.sourceChain[1] = 1;
    S.chainState[0] = 1;
    d.levels.push_back(Level(3, {Square(3000, 3000, 94000)}));
    d.levels[3]->sourceChain[0] = 0;
    d.LinkCycles();
    ASSERT_EQ(d.millList.chainCount, 3);
    EXPECT_EQ(MillXY(d.millList, 0).front(), std::make_pair(39000, 51000)) << "the hole first";
    for (std::size_t L = 2; L < 4; ++L)
        for (std::int32_t k = 0; k < d.levels[L]->chainCount; ++k)
            EXPECT_EQ(d.levels[L]->sourceParent[static_cast<std::size_t>(k)], ContourDeveloper::emittedMark);
}

} // namespace
