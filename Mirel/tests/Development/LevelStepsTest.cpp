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
        const int c = AddChain(*d.applContour, chain, ChainType::unset);
        d.applContour->ClassifyChain(c, ChainType::unset);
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
    d.toolDiameter = GetParam().diameter;
    d.stepoverRatio = GetParam().ratio;
    d.halfStep = GetParam().halfStep;
    d.BuildNextLevel();
    EXPECT_EQ(d.levelOffset, GetParam().step);
    EXPECT_DOUBLE_EQ(d.stepoverRatio, GetParam().storedRatio);
}

INSTANTIATE_TEST_SUITE_P(Cases, NextLevelStepTest,
                         ::testing::Values(StepCase{3000, 0.05, false, 1500, 0.5}, StepCase{120, 0.4, true, 20, 0.4},
                                           StepCase{90, 0.4, true, 18, 0.4}, StepCase{80, 0.4, true, 32, 0.4},
                                           StepCase{1000, 0.1, false, 100, 0.1}, StepCase{1000, 1.5, false, 500, 0.5}));

TEST(LevelStepsTest, LevelIntoReplacesARatioOfOneTenth)
{
    ContourDeveloper d;
    Level(d, {Square(0, 0, 100000)});
    d.toolDiameter = 1000;
    d.stepoverRatio = 0.1;
    std::vector<std::unique_ptr<AccessPPList>> list;
    EXPECT_EQ(d.BuildLevelInto(list), -1) << "nothing is trimmed without a joiner";
    EXPECT_EQ(d.levelOffset, 500);
    EXPECT_DOUBLE_EQ(d.stepoverRatio, 0.5);
}

TEST(LevelStepsTest, FirstLevelTakesHalfTheToolAndTheAllowance)
{
    ContourDeveloper d;
    Level(d, {Square(0, 0, 100000), Square(200000, 0, 100000)});
    d.applContour->sourceParent[1] = DevelopedChain::firstLevelMark;
    d.toolDiameter = 2001;
    d.offsetAllowance = 200;
    EXPECT_EQ(d.BuildFirstLevel(301), 0);
    EXPECT_EQ(d.levelOffset, 1201);
    EXPECT_EQ(d.applContour->firstLevelDistance, 150);
    ASSERT_EQ(d.lineListA->top, 2);
    // The marked chain is offset by half the finishing distance.
    for (const auto& [chain, distance] : {std::pair{0, 1201}, std::pair{1, 150}}) {
        d.lineListA->SelectChain(chain);
        const FigureLine line = d.lineListA->GetLine(0);
        const FigureLine source = d.applContour->GetChainLine(line.start.var2, chain);
        EXPECT_NEAR(source.SignedDistance(line.start), distance, 1.0) << chain;
    }
}

TEST(LevelStepsTest, OpenChainsOnlyStopTheDevelopment)
{
    ContourDeveloper d;
    AddChain(*d.applContour, Square(0, 0, 1000), ChainType::open);
    d.levelCount = 3;
    d.BuildNextLevel();
    EXPECT_EQ(d.maxLevels, 3);
    EXPECT_EQ(d.lineListA->top, 0) << "no chain was offset";
}

TEST(LevelStepsTest, ResetClearsTheStepCounters)
{
    ContourDeveloper d;
    EXPECT_EQ(d.pointTotal, 0);
    d.pointTotal = 7;
    d.firstLevelChanged = true;
    d.Reset();
    EXPECT_EQ(d.pointTotal, 0);
    EXPECT_FALSE(d.firstLevelChanged);
}

// appl as the trimming leaves it: one outer offset chain of parent 0.
TEST(BuildLevelTest, OffsetChainBecomesTheNextLevelAndTheRestIsClosedOff)
{
    ContourDeveloper d;
    Level(d, {Square(0, 0, 10000), Square(20000, 0, 10000)});
    d.levels.push_back(std::make_unique<AccessPPList>());
    AccessPPList* previous = d.applContour;
    d.offsetSum = 77;
    const int c = AddChain(d.appl, Square(500, 500, 9000), ChainType::unset);
    d.appl.ClassifyChain(c, ChainType::unset);
    d.appl.sourceChain[0] = 0;
    EXPECT_EQ(d.BuildLevel(), 0);
    EXPECT_EQ(d.levelCount, 1);
    ASSERT_EQ(d.levels.size(), 2u);
    EXPECT_EQ(d.applContour, d.levels.back().get());
    ASSERT_EQ(d.applContour->chainCount, 1);
    EXPECT_EQ(d.applContour->sourceChain[0], 0);
    EXPECT_EQ(d.applContour->userIndex, 1);
    EXPECT_EQ(previous->chainState[0], 1);
    EXPECT_EQ(previous->chainState[1], 2);
    // The chain without successor is closed off with its tags.
    ASSERT_EQ(d.applBase.chainCount, 1);
    EXPECT_EQ(d.applBase.GetChainPoint(0, 0).aux2, 77);
    EXPECT_EQ(d.applBase.GetChainPoint(1, 0).aux2, 0);
    EXPECT_EQ(d.applBase.GetChainPoint(2, 0).aux2, 1);
}

TEST(BuildLevelTest, LevelWithoutChainsIsNotAppended)
{
    ContourDeveloper d;
    Level(d, {Square(0, 0, 10000)});
    AccessPPList* previous = d.applContour;
    EXPECT_EQ(d.BuildLevel(), 0);
    EXPECT_EQ(d.applContour, previous);
    EXPECT_TRUE(d.levels.empty());
    EXPECT_EQ(d.levelCount, 0);
}

} // namespace
