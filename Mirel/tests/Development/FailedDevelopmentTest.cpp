#include <gtest/gtest.h>

#include <memory>

#include "Development/ContourDeveloper.h"
#include "DevelopmentFixture.h"

namespace {

using namespace DevelopmentFixture;

constexpr int marked = -3;

TEST(RedevelopmentStateTest, StateBitsGoToTheirFlagsAndOthersStay)
{
    struct Case {
        std::uint32_t state;
        std::int32_t before;
        std::int32_t after;
    };
    for (const Case& k : {Case{5, 0x02 | 0x04 | 0x80, 0x01 | 0x08 | 0x04 | 0x80}, Case{2, 0x0B | 0x40, 0x02 | 0x40},
                          Case{0, 0xFF, 0xF4}, Case{7, 0, 0x0B}, Case{8, 0x02, 0x02}, Case{0xFFFFFFFFu, 0x05, 0x05}}) {
        ContourDeveloper d;
        d.SetEngineFlags(k.before);
        d.SetRedevelopmentState(k.state);
        EXPECT_EQ(d.EngineFlags(), k.after) << k.state;
    }
}

// A chain whose points carry the given var1 values.
int AddMarkedChain(AccessPPList& list, const std::vector<int>& var1)
{
    std::vector<FigurePoint> points;
    for (std::size_t i = 0; i < var1.size(); ++i)
        points.push_back(Pt(static_cast<int>(i) * 100, static_cast<int>(i % 2) * 100, var1[i]));
    return AddChain(list, points, ChainType::counterClockwise);
}

TEST(MarkedRunTest, RunsCountRoundTheClosedChain)
{
    struct Case {
        std::vector<int> var1;
        std::int32_t run;
    };
    const int m = marked;
    for (const Case& k :
         {Case{{m}, 1}, Case{{m, m}, 3}, Case{{m, m, m, m}, 7}, Case{{0, 0, 0}, 0}, Case{{m, 0, m, m, 0}, 2},
          Case{{m, m, 0, 0, m}, 3}, Case{{0, m, m, m, 0, m}, 3}, Case{{m, 0, 0, m, m, m}, 4}}) {
        ContourDeveloper d;
        AccessPPList list;
        const int c = AddMarkedChain(list, k.var1);
        EXPECT_EQ(d.LongestMarkedRun(list, c), k.run) << ::testing::PrintToString(k.var1);
    }
    ContourDeveloper d;
    AccessPPList list;
    EXPECT_EQ(d.LongestMarkedRun(list, 3), 0);
}

TEST(MarkedRunTest, PairCrossedOnlyInTheProbesFarHalfGivesThree)
{
    // The pair (0,0)-(100,0) of a chain marked at points 0 and 1.
    struct Case {
        int probeStartY;
        int probeEndY;
        std::vector<int> var1;
        std::int32_t result;
    };
    const int m = marked;
    for (const Case& k : {Case{200, -100, {m, m, 0}, 3},    // crossed below the probe's midpoint (50)
                          Case{100, -300, {m, m, 0}, 2},    // crossed in the near half
                          Case{200, -100, {m, 0, m}, 2}}) { // first and last marked: no test
        ContourDeveloper d;
        FigureLine probe(FigurePointXY(50, k.probeStartY), FigurePointXY(50, k.probeEndY));
        d.LineListB().AddLineWithRef(probe, UnsetFigurePoint);
        d.LineListB().CloseChain(false);
        AccessPPList list;
        AddChain(list, {Pt(0, 0, k.var1[0]), Pt(100, 0, k.var1[1]), Pt(50, 100, k.var1[2])},
                 ChainType::counterClockwise);
        EXPECT_EQ(d.CheckMarkedPair(list, 0), k.result) << k.probeStartY;
    }
}

// A developer whose level 0 is the given counter-clockwise rectangle, its
// points linked (var1 >= 0) where `linked` says.
struct LevelSetup {
    ContourDeveloper d;
    AccessPPList* level = nullptr;

    LevelSetup(int width, int height, const std::vector<int>& linked)
    {
        d.SetLevelOffset(100);
        auto list = std::make_unique<AccessPPList>();
        const XY corners{{0, 0}, {width, 0}, {width, height}, {0, height}};
        std::vector<FigurePoint> points;
        for (std::size_t i = 0; i < corners.size(); ++i)
            points.push_back(Pt(corners[i].first, corners[i].second, linked[i]));
        AddChain(*list, points, ChainType::counterClockwise);
        list->SelectChain(0);
        level = list.get();
        d.AddLevel(std::move(list));
    }
};

TEST(FailedDevelopmentTest, ProbedChainsAreFailedOnlyWithMoreThanTwoFreeProbes)
{
    // Four unlinked lines give four free probes and a chain marked all round.
    LevelSetup four(1000, 1000, {-1, -1, -1, -1});
    EXPECT_TRUE(four.d.CheckFailedDevelopment(0));
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(four.level->GetChainPoint(p, 0).var1, marked);
    // Two unlinked lines: at most two free probes.
    LevelSetup two(1000, 1000, {-1, 5, -1, 5});
    EXPECT_FALSE(two.d.CheckFailedDevelopment(0));
    EXPECT_EQ(two.d.LineListB().top, 2);
}

TEST(FailedDevelopmentTest, NearHitsNameTheirTargetAndLeaveConnectionLines)
{
    // A strip 150 high: the probes from the long sides hit the other side at
    // 150, beyond the inner band (100) and within 2 * 100.
    LevelSetup strip(1000, 150, {-1, -1, -1, -1});
    strip.d.CheckFailedDevelopment(0);
    const FigureLine bottom = strip.d.LineListB().GetChainLine(0, 0);
    EXPECT_EQ(bottom.end.var2, 2);
    EXPECT_EQ(bottom.end.var3, 0);
    // The connection lines of lines 0 and 2 are not neighbours: two chains.
    ASSERT_EQ(strip.d.LineListC().top, 2);
    const FigureLine first = strip.d.LineListC().GetChainLine(0, 0);
    EXPECT_EQ(std::make_pair(first.start.x, first.start.y), std::make_pair(500, 0));
    EXPECT_EQ(std::make_pair(first.end.x, first.end.y), std::make_pair(500, 150));
    EXPECT_EQ(strip.d.LineListC().chainRef1[0], 0);
}

TEST(FailedDevelopmentTest, EmptyLevelOrNoLevelIsNotFailed)
{
    ContourDeveloper d;
    EXPECT_FALSE(d.CheckFailedDevelopment(0));
    d.AddLevel(std::make_unique<AccessPPList>());
    EXPECT_FALSE(d.CheckFailedDevelopment(0));
    EXPECT_EQ(d.LineListB().top, 0);
}

} // namespace
