// Whole developments turned into chain points through the real engine.
#include <gtest/gtest.h>

#include "Engine/MirelEngine.h"
#include "Figures/EngineContext.h"
#include "Repair/MillingHelpers.h"

using namespace Halvorn::Mirel;

namespace {

struct DevelopmentPoints : ::testing::Test {
    DevelopmentPoints()
    {
        helpers.Equip(engine);
        engine.SetToolDiameter(2000);
        engine.SetStepOver(0.5);
    }
    // Returns void because ASSERT_EQ needs it. A failed assertion leaves only this helper, not the
    // calling test, which goes on to its own assertions.
    void Square(std::int32_t size)
    {
        engine.WorkFigure().type[0] = 2;
        for (const auto& [x, y] : {std::pair{0, 0}, {size, 0}, {size, size}, {0, size}})
            engine.WorkFigure().AddPoint(BlankInputPointAt(x, y));
        engine.WorkFigure().CloseChain();
        ASSERT_EQ(engine.LoadWorkFigure(), 1);
    }
    // Declared before the engine, so it is built first and destroyed after the engine it equips.
    MillingHelpers helpers;
    MirelEngine engine;
};

} // namespace

TEST_F(DevelopmentPoints, EveryDevelopedChainBecomesChainPoints)
{
    Square(20000);
    ASSERT_EQ(engine.RefineAndConvertDevelopment(), 0);
    ASSERT_NE(engine.SplineFigure(), nullptr);
    EXPECT_GE(engine.SplineOutput().Count(), 1);
    EXPECT_EQ(engine.SplineOutput().Count(), engine.SplineFigure()->chainCount);
    EXPECT_EQ(engine.SplineOutput().type[0], engine.SplineFigure()->chainType[0]);
    // The first level lies inside the square by the tool radius.
    engine.SplineOutput().SelectChain(0);
    // A tool of diameter 2000 keeps its centre 1000 from each side, so the first level spans about
    // 1000 to 19000; the bounds leave 100 of slack.
    for (std::int32_t i = 0; i < engine.SplineOutput().SelectedCount(); ++i) {
        const ChainPoint p = engine.SplineOutput().GetPoint(i);
        EXPECT_GE(p.x, 900);
        EXPECT_LE(p.x, 19100);
    }
    EXPECT_FALSE(engine.CornerPass());
    EXPECT_TRUE(engine.ChainLines().empty());
    EXPECT_TRUE(engine.CurveRecords().empty());
}

TEST_F(DevelopmentPoints, ToolPathsAreKept)
{
    Square(20000);
    // Refining and converting are separate calls here, and the input must be refined before the
    // conversion that keeps the tool paths.
    ASSERT_EQ(engine.RefineInput(false), 0);
    ASSERT_EQ(engine.ConvertDevelopmentWithToolPaths(), 0);
    ASSERT_TRUE(engine.ToolPaths());
    EXPECT_GE(engine.ToolPaths()->chainCount, 1);
    EXPECT_GE(engine.SplineOutput().Count(), 1);
}

TEST_F(DevelopmentPoints, NothingDevelopedConvertsNothing)
{
    // Square is not called, so there is no development: the conversion answers -1 and leaves the
    // output empty.
    EXPECT_EQ(engine.DevelopedChainsToPoints(), -1);
    EXPECT_EQ(engine.SplineOutput().Count(), 0);
    EXPECT_FALSE(engine.CornerPass());
}
