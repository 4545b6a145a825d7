// Whole developments turned into chain points through the real engine.
#include <gtest/gtest.h>

#include "Engine/MirelEngine.h"
#include "Figures/EngineContext.h"
#include "Repair/InstallDevelopmentHelpers.h"

using namespace Halvorn::Mirel;

namespace {

struct DevelopmentPoints : ::testing::Test {
    DevelopmentPoints()
    {
        InstallDevelopmentHelpers();
        engine.toolDiameter = 2000;
        engine.stepOver = 0.5;
    }
    void Square(std::int32_t size)
    {
        engine.workFigure.type[0] = 2;
        for (const auto& [x, y] : {std::pair{0, 0}, {size, 0}, {size, size}, {0, size}})
            engine.workFigure.AddPoint(BlankInputPointAt(x, y));
        engine.workFigure.CloseChain();
        ASSERT_EQ(engine.LoadWorkFigure(), 1);
    }
    MirelEngine engine;
};

} // namespace

TEST_F(DevelopmentPoints, EveryDevelopedChainBecomesChainPoints)
{
    Square(20000);
    ASSERT_EQ(engine.RefineAndConvertDevelopment(), 0);
    ASSERT_NE(engine.splineFigure, nullptr);
    EXPECT_GE(engine.splineOutput.Count(), 1);
    EXPECT_EQ(engine.splineOutput.Count(), engine.splineFigure->chainCount);
    EXPECT_EQ(engine.splineOutput.type[0], engine.splineFigure->chainType[0]);
    // The first level lies inside the square by the tool radius.
    engine.splineOutput.SelectChain(0);
    for (std::int32_t i = 0; i < engine.splineOutput.SelectedCount(); ++i) {
        const ChainPoint p = engine.splineOutput.GetPoint(i);
        EXPECT_GE(p.x, 900);
        EXPECT_LE(p.x, 19100);
    }
    EXPECT_FALSE(engine.cornerPass);
    EXPECT_TRUE(engine.chainLines.empty());
    EXPECT_TRUE(engine.curveRecords.empty());
}

TEST_F(DevelopmentPoints, ToolPathsAreKept)
{
    Square(20000);
    ASSERT_EQ(engine.RefineInput(false), 0);
    ASSERT_EQ(engine.ConvertDevelopmentWithToolPaths(), 0);
    ASSERT_TRUE(engine.toolPaths);
    EXPECT_GE(engine.toolPaths->chainCount, 1);
    EXPECT_GE(engine.splineOutput.Count(), 1);
}

TEST_F(DevelopmentPoints, NothingDevelopedConvertsNothing)
{
    EXPECT_EQ(engine.DevelopedChainsToPoints(), -1);
    EXPECT_EQ(engine.splineOutput.Count(), 0);
    EXPECT_FALSE(engine.cornerPass);
}
