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
        const int c = AddChain(*d.Work().applContour, chain, ChainType::unset);
        d.Work().applContour->ClassifyChain(c, ChainType::unset);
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
    d.Work().toolDiameter = GetParam().diameter;
    d.Work().stepoverRatio = GetParam().ratio;
    d.Work().halfStep = GetParam().halfStep;
    d.BuildNextLevel();
    EXPECT_EQ(d.Work().levelOffset, GetParam().step);
    EXPECT_DOUBLE_EQ(d.Work().stepoverRatio, GetParam().storedRatio);
}

INSTANTIATE_TEST_SUITE_P(Cases, NextLevelStepTest,
                         ::testing::Values(StepCase{3000, 0.05, false, 1500, 0.5}, StepCase{120, 0.4, true, 20, 0.4},
                                           StepCase{90, 0.4, true, 18, 0.4}, StepCase{80, 0.4, true, 32, 0.4},
                                           StepCase{1000, 0.1, false, 100, 0.1}, StepCase{1000, 1.5, false, 500, 0.5}));

TEST(LevelStepsTest, LevelIntoReplacesARatioOfOneTenth)
{
    ContourDeveloper d;
    Level(d, {Square(0, 0, 100000)});
    d.Work().toolDiameter = 1000;
    d.Work().stepoverRatio = 0.1;
    std::vector<std::unique_ptr<AccessPPList>> list;
    EXPECT_EQ(d.BuildLevelInto(list), -1) << "nothing is trimmed without a joiner";
    EXPECT_EQ(d.Work().levelOffset, 500);
    EXPECT_DOUBLE_EQ(d.Work().stepoverRatio, 0.5);
}

TEST(LevelStepsTest, FirstLevelTakesHalfTheToolAndTheAllowance)
{
    ContourDeveloper d;
    Level(d, {Square(0, 0, 100000), Square(200000, 0, 100000)});
    d.Work().applContour->sourceParent[1] = DevelopedChain::firstLevelMark;
    d.Work().toolDiameter = 2001;
    d.Work().offsetAllowance = 200;
    EXPECT_EQ(d.BuildFirstLevel(301), 0);
    EXPECT_EQ(d.Work().levelOffset, 1201);
    EXPECT_EQ(d.Work().applContour->firstLevelDistance, 150);
    ASSERT_EQ(d.Work().lineListA->top, 2);
    // The marked chain is offset by half the finishing distance.
    for (const auto& [chain, distance] : {std::pair{0, 1201}, std::pair{1, 150}}) {
        d.Work().lineListA->SelectChain(chain);
        const FigureLine line = d.Work().lineListA->GetLine(0);
        const FigureLine source = d.Work().applContour->GetChainLine(line.start.var2, chain);
        EXPECT_NEAR(source.SignedDistance(line.start), distance, 1.0) << chain;
    }
}

TEST(LevelStepsTest, OpenChainsOnlyStopTheDevelopment)
{
    ContourDeveloper d;
    AddChain(*d.Work().applContour, Square(0, 0, 1000), ChainType::open);
    d.Work().levelCount = 3;
    d.BuildNextLevel();
    EXPECT_EQ(d.Work().maxLevels, 3);
    EXPECT_EQ(d.Work().lineListA->top, 0) << "no chain was offset";
}

TEST(LevelStepsTest, ResetClearsTheStepCounters)
{
    ContourDeveloper d;
    EXPECT_EQ(d.Work().pointTotal, 0);
    d.Work().pointTotal = 7;
    d.Work().firstLevelChanged = true;
    d.Reset();
    EXPECT_EQ(d.Work().pointTotal, 0);
    EXPECT_FALSE(d.Work().firstLevelChanged);
}

// appl as the trimming leaves it: one outer offset chain of parent 0.
TEST(BuildLevelTest, OffsetChainBecomesTheNextLevelAndTheRestIsClosedOff)
{
    ContourDeveloper d;
    Level(d, {Square(0, 0, 10000), Square(20000, 0, 10000)});
    d.Work().levels.push_back(std::make_unique<AccessPPList>());
    AccessPPList* previous = d.Work().applContour;
    d.Work().offsetSum = 77;
    const int c = AddChain(d.Work().appl, Square(500, 500, 9000), ChainType::unset);
    d.Work().appl.ClassifyChain(c, ChainType::unset);
    d.Work().appl.sourceChain[0] = 0;
    EXPECT_EQ(d.BuildLevel(), 0);
    EXPECT_EQ(d.Work().levelCount, 1);
    ASSERT_EQ(d.Work().levels.size(), 2u);
    EXPECT_EQ(d.Work().applContour, d.Work().levels.back().get());
    ASSERT_EQ(d.Work().applContour->chainCount, 1);
    EXPECT_EQ(d.Work().applContour->sourceChain[0], 0);
    EXPECT_EQ(d.Work().applContour->userIndex, 1);
    EXPECT_EQ(previous->chainState[0], 1);
    EXPECT_EQ(previous->chainState[1], 2);
    // The chain without successor is closed off with its tags.
    ASSERT_EQ(d.Work().applBase.chainCount, 1);
    EXPECT_EQ(d.Work().applBase.GetChainPoint(0, 0).aux2, 77);
    EXPECT_EQ(d.Work().applBase.GetChainPoint(1, 0).aux2, 0);
    EXPECT_EQ(d.Work().applBase.GetChainPoint(2, 0).aux2, 1);
}

TEST(BuildLevelTest, LevelWithoutChainsIsNotAppended)
{
    ContourDeveloper d;
    Level(d, {Square(0, 0, 10000)});
    AccessPPList* previous = d.Work().applContour;
    EXPECT_EQ(d.BuildLevel(), 0);
    EXPECT_EQ(d.Work().applContour, previous);
    EXPECT_TRUE(d.Work().levels.empty());
    EXPECT_EQ(d.Work().levelCount, 0);
}

} // namespace
