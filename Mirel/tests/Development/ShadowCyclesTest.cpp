/*
 * Builds a chain list of one large square chain and one small chain, and checks when
 * RemoveShadowCycles drops the small one. The parameter rows vary shape, stored area or parent, so
 * a shifted limit shows up as a failing row. The large chain has to be added first, because the
 * checks look for it at index 0. Separate tests pin that logging leaves the chain selection alone
 * and that trimming refuses an unusable request.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Development/ContourDeveloper.h"
#include "DevelopmentFixture.h"

namespace {

using namespace DevelopmentFixture;

// A large chain of 12 points about (0, 0) .. (3000, 3000) whose first line
// runs from (0, 0) to (1000, 0); parent 0.
int LargeChain(AccessPPList& list, int parent = 0)
{
    const int j = AddChain(list,
                           XY{{0, 0},
                              {1000, 0},
                              {2000, 0},
                              {3000, 0},
                              {3000, 1000},
                              {3000, 2000},
                              {3000, 3000},
                              {2000, 3000},
                              {1000, 3000},
                              {0, 3000},
                              {0, 2000},
                              {0, 1000}},
                           ChainType::counterClockwise);
    // The area is stored by hand, 3000 x 3000 = 9.0e6, to agree with the outline.
    list.chainArea[static_cast<std::size_t>(j)] = 9.0e6f;
    list.sourceChain[static_cast<std::size_t>(j)] = parent;
    return j;
}

struct ShadowCase {
    XY points;  // the small chain
    float area; // its stored signed area
    int parent; // its parent (the large chain's is 0)
    int removed;
};

class ShadowCycleTest : public ::testing::TestWithParam<ShadowCase> {};

TEST_P(ShadowCycleTest, SmallOuterChainsAlongALargeOneAreDropped)
{
    ContourDeveloper d;
    AccessPPList list;
    LargeChain(list);
    const int i = AddChain(list, GetParam().points, ChainType::counterClockwise);
    list.chainArea[static_cast<std::size_t>(i)] = GetParam().area;
    list.sourceChain[static_cast<std::size_t>(i)] = GetParam().parent;
    EXPECT_EQ(d.RemoveShadowCycles(list), GetParam().removed);
    EXPECT_EQ(list.chainType[static_cast<std::size_t>(i)], GetParam().removed == 1 ? ChainType::dropped : 0);
    // The state becomes 6 when a chain was dropped; a run that keeps both chains has to leave it
    // at 0.
    EXPECT_EQ(list.inputState, GetParam().removed == 1 ? 6 : 0);
    EXPECT_EQ(list.chainType[0], 0) << "the large chain stays";
}

// The nearest distances of the small triangle from the start, end and
// midpoint of the large chain's line (0, 0) - (1000, 0) are s, 20 and 10.
XY Triangle(int s)
{
    return {{0, -s}, {500, -10}, {1000, -20}};
}

XY ElevenPoints()
{
    // The added points run from (900, -510) to (200, -580), far from the line, so the near
    // distances stay those of Triangle(59) and the count rises to 3 + 8 = 11.
    XY points = Triangle(59);
    for (int k = 1; k <= 8; ++k)
        points.emplace_back(1000 - 100 * k, -500 - 10 * k);
    return points;
}

// The base row is Triangle(59) with area 500 and parent 0. One unit more distance, area 2500.5,
// eleven points or parent 1 each keep the chain. Area 99 is dropped even far away. The last
// triangle is dropped with corners 500 off the line, as its sides cross it at x = 400 and x = 600.
INSTANTIATE_TEST_SUITE_P(Cases, ShadowCycleTest,
                         ::testing::Values(ShadowCase{Triangle(59), 500.0f, 0, 1},
                                           ShadowCase{Triangle(60), 500.0f, 0, 0},
                                           ShadowCase{XY{{20000, 20000}, {20100, 20000}, {20000, 20090}}, 99.0f, 0, 1},
                                           ShadowCase{Triangle(59), 2500.5f, 0, 0},
                                           ShadowCase{ElevenPoints(), 500.0f, 0, 0},
                                           ShadowCase{Triangle(59), 500.0f, 1, 0},
                                           ShadowCase{XY{{300, -500}, {500, 500}, {700, -500}}, 500.0f, 0, 1}));

TEST(ShadowCycleTest, LogFigureChainsKeepsTheSelection)
{
    AccessPPList list;
    LargeChain(list);
    AddChain(list, Triangle(59), ChainType::counterClockwise);
    list.SelectChain(0);
    EXPECT_EQ(ContourDeveloper::LogFigureChains(list), 0);
    EXPECT_EQ(list.currentChain, 0);
}

TEST(TrimLineChainTest, NeedsALineChainAndAJoiner)
{
    ContourDeveloper d;
    EXPECT_EQ(d.TrimLineChain(0), -1);
    FigureLine line(Pt(0, 0), Pt(1000, 0));
    // One line makes chain 0, so index 1 is still out of range and index 0 now lacks just the
    // joiner.
    d.LineListA().AddLineWithRef(line, UnsetFigurePoint);
    d.LineListA().CloseChain(false);
    EXPECT_EQ(d.TrimLineChain(1), -1);
    EXPECT_EQ(d.TrimLineChain(0), -1) << "no joiner given";
    EXPECT_EQ(d.Appl().chainCount, 0);
}

} // namespace
