/*
 * Checks how the developer works out the step from one level to the next and how it then moves on
 * to the new level. The step tests set the tool diameter and stepover ratio first, build a level
 * and read back LevelOffset and the ratio, which may have been replaced. The BuildLevel tests
 * start later, with offset chains already placed in Appl, and follow the change of current level
 * and what becomes of chains without a successor.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Development/ContourDeveloper.h"
#include "DevelopmentFixture.h"

namespace {

using namespace DevelopmentFixture;

// A current level of one outer square (and more chains when given).
void Level(ContourDeveloper& d, const std::vector<XY>& chains)
{
    for (const XY& chain : chains) {
        const int c = AddChain(d.Contour(), chain, ChainType::unset);
        // The type is derived from the chain itself, so the counter-clockwise squares need no type
        // from the caller.
        d.Contour().ClassifyChain(c, ChainType::unset);
    }
}

struct StepCase {
    std::int32_t diameter;
    double ratio;
    bool halfStep;
    std::int32_t step;
    double storedRatio;
};

class NextLevelStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(NextLevelStepTest, StepFromDiameterAndRatio)
{
    ContourDeveloper d;
    Level(d, {Square(0, 0, 100000)});
    d.SetToolDiameter(GetParam().diameter);
    d.SetStepoverRatio(GetParam().ratio);
    d.SetHalfStep(GetParam().halfStep);
    d.BuildNextLevel();
    EXPECT_EQ(d.LevelOffset(), GetParam().step);
    EXPECT_DOUBLE_EQ(d.StepoverRatio(), GetParam().storedRatio);
}

// Ratios of 0.05 and 1.5 are replaced by 0.5, while 0.1 is still accepted. With the half step, 90
// * 0.4 = 36 is halved to 18, and 120 * 0.4 = 48 would give 24 but comes out as 20. At diameter 80
// the full 32 stays.
INSTANTIATE_TEST_SUITE_P(Cases, NextLevelStepTest,
                         ::testing::Values(StepCase{3000, 0.05, false, 1500, 0.5}, StepCase{120, 0.4, true, 20, 0.4},
                                           StepCase{90, 0.4, true, 18, 0.4}, StepCase{80, 0.4, true, 32, 0.4},
                                           StepCase{1000, 0.1, false, 100, 0.1}, StepCase{1000, 1.5, false, 500, 0.5}));

TEST(LevelStepsTest, LevelIntoReplacesARatioOfOneTenth)
{
    ContourDeveloper d;
    Level(d, {Square(0, 0, 100000)});
    d.SetToolDiameter(1000);
    d.SetStepoverRatio(0.1);
    std::vector<std::unique_ptr<AccessPPList>> list;
    // The step and ratio are settled even though the call returns -1. Here 0.1 is already
    // replaced, unlike in BuildNextLevel.
    EXPECT_EQ(d.BuildLevelInto(list), -1) << "nothing is trimmed without a joiner";
    EXPECT_EQ(d.LevelOffset(), 500);
    EXPECT_DOUBLE_EQ(d.StepoverRatio(), 0.5);
}

TEST(LevelStepsTest, FirstLevelTakesHalfTheToolAndTheAllowance)
{
    ContourDeveloper d;
    Level(d, {Square(0, 0, 100000), Square(200000, 0, 100000)});
    d.Contour().sourceParent[1] = DevelopedChain::firstLevelMark;
    d.SetToolDiameter(2001);
    d.SetOffsetAllowance(200);
    EXPECT_EQ(d.BuildFirstLevel(301), 0);
    // Half of 2001 is 1000.5, and with the allowance of 200 the sum rounds up to 1201. Half of 301
    // is cut down to 150 instead.
    EXPECT_EQ(d.LevelOffset(), 1201);
    EXPECT_EQ(d.Contour().firstLevelDistance, 150);
    ASSERT_EQ(d.LineListA().top, 2);
    // The marked chain is offset by half the finishing distance.
    for (const auto& [chain, distance] : {std::pair{0, 1201}, std::pair{1, 150}}) {
        d.LineListA().SelectChain(chain);
        const FigureLine line = d.LineListA().GetLine(0);
        // The start's var2 is the index of the source line, which allows the distance to be
        // measured against the very line it was offset from.
        const FigureLine source = d.Contour().GetChainLine(line.start.var2, chain);
        EXPECT_NEAR(source.SignedDistance(line.start), distance, 1.0) << chain;
    }
}

TEST(LevelStepsTest, OpenChainsOnlyStopTheDevelopment)
{
    ContourDeveloper d;
    AddChain(d.Contour(), Square(0, 0, 1000), ChainType::open);
    d.SetLevelCount(3);
    d.BuildNextLevel();
    // The development stops by lowering the level limit to the count already reached.
    EXPECT_EQ(d.MaxLevels(), 3);
    EXPECT_EQ(d.LineListA().top, 0) << "no chain was offset";
}

TEST(LevelStepsTest, ResetClearsTheStepCounters)
{
    ContourDeveloper d;
    EXPECT_EQ(d.PointTotal(), 0);
    d.SetLevelCount(7);
    d.SetOffsetSum(77);
    d.Reset();
    EXPECT_EQ(d.LevelCount(), 0);
    EXPECT_EQ(d.OffsetSum(), 0);
    EXPECT_EQ(d.PointTotal(), 0);
    EXPECT_FALSE(d.FirstLevelChanged());
}

// appl as the trimming leaves it: one outer offset chain of parent 0.
TEST(BuildLevelTest, OffsetChainBecomesTheNextLevelAndTheRestIsClosedOff)
{
    ContourDeveloper d;
    Level(d, {Square(0, 0, 10000), Square(20000, 0, 10000)});
    // This empty list takes the first place in Levels, so the level built below ends up second.
    d.AddLevel(std::make_unique<AccessPPList>());
    // The old level is remembered here because Contour() refers to the new one after BuildLevel.
    AccessPPList* previous = &d.Contour();
    d.SetOffsetSum(77);
    const int c = AddChain(d.Appl(), Square(500, 500, 9000), ChainType::unset);
    d.Appl().ClassifyChain(c, ChainType::unset);
    // Names chain 0 of the current level as the parent; chain 1 is left without a successor on
    // purpose.
    d.Appl().sourceChain[0] = 0;
    EXPECT_EQ(d.BuildLevel(), 0);
    EXPECT_EQ(d.LevelCount(), 1);
    ASSERT_EQ(d.Levels().size(), 2u);
    EXPECT_EQ(&d.Contour(), d.Levels().back().get());
    ASSERT_EQ(d.Contour().chainCount, 1);
    EXPECT_EQ(d.Contour().sourceChain[0], 0);
    EXPECT_EQ(d.Contour().userIndex, 1);
    // State 1 marks the chain that was continued in the new level, state 2 the one that was closed
    // off.
    EXPECT_EQ(previous->chainState[0], 1);
    EXPECT_EQ(previous->chainState[1], 2);
    // The chain without successor is closed off with its tags.
    ASSERT_EQ(d.ApplBase().chainCount, 1);
    // The first point's tag is the offset sum set above.
    EXPECT_EQ(d.ApplBase().GetChainPoint(0, 0).aux2, 77);
    EXPECT_EQ(d.ApplBase().GetChainPoint(1, 0).aux2, 0);
    EXPECT_EQ(d.ApplBase().GetChainPoint(2, 0).aux2, 1);
}

TEST(BuildLevelTest, LevelWithoutChainsIsNotAppended)
{
    ContourDeveloper d;
    Level(d, {Square(0, 0, 10000)});
    AccessPPList* previous = &d.Contour();
    // With nothing in Appl the call still returns 0, so success alone does not tell that a level
    // was added.
    EXPECT_EQ(d.BuildLevel(), 0);
    EXPECT_EQ(&d.Contour(), previous);
    EXPECT_TRUE(d.Levels().empty());
    EXPECT_EQ(d.LevelCount(), 0);
}

} // namespace
