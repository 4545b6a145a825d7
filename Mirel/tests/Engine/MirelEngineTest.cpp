#include <gtest/gtest.h>

#include <vector>

#include "Engine/MirelEngine.h"
#include "Figures/EngineContext.h"

using namespace Halvorn::Mirel;

namespace {

TEST(MirelEngineTest, NewEngineHasTheDefaultSettings)
{
    std::vector<EngineError> errors;
    CurrentEngineContext().errorList = &errors;
    CurrentEngineContext().mode = 18;
    CurrentEngineContext().arcFlags = 2;
    CurrentEngineContext().cutterTable = {1000, 2000};
    MirelEngine engine;
    EXPECT_EQ(engine.Work().cornerRadius, -1000);
    EXPECT_EQ(engine.Work().secondCornerRadius, -3000);
    EXPECT_FLOAT_EQ(engine.Work().angleTolerance, 10.0f);
    EXPECT_EQ(engine.Work().finishAllowance, 0);
    EXPECT_EQ(engine.Work().maxCutterDiameter, -1);
    EXPECT_EQ(engine.Work().maxFullCutterDiameter, -1);
    EXPECT_TRUE(engine.Work().lastError.empty());
    EXPECT_EQ(engine.LastInputPoint(), BlankInputPoint);
    EXPECT_EQ(engine.Work().developer, &engine.Work().figureBuilder.developer);
    EXPECT_EQ(engine.Work().currentToolPaths, &engine.Work().figureBuilder.developer.MillList());
    // The engine starts from a fresh context of its own and leaves the
    // thread's as it was.
    EXPECT_EQ(engine.Work().context.errorList, nullptr);
    EXPECT_EQ(engine.Work().context.mode, 0);
    EXPECT_EQ(engine.Work().context.arcFlags, 0);
    EXPECT_TRUE(engine.Work().context.cutterTable.empty());
    EXPECT_EQ(CurrentEngineContext().errorList, &errors);
    EXPECT_EQ(CurrentEngineContext().mode, 18);
    EXPECT_EQ(CurrentEngineContext().cutterTable, (std::vector<std::int32_t>{1000, 2000}));
    CurrentEngineContext() = EngineContext{};
}

// The figure builder and both developers work on their engine's context; the
// construction and destruction of another engine leave it alone.
TEST(MirelEngineTest, EachEngineOwnsItsContext)
{
    MirelEngine first;
    first.Work().context.cutterTable = {1000, 2000};
    first.Work().context.mode = 4;
    EXPECT_EQ(&first.Work().figureBuilder.context, &first.Work().context);
    EXPECT_EQ(&first.Work().figureBuilder.developer.Context(), &first.Work().context);
    EXPECT_EQ(&first.Work().figureBuilder.developer2.Context(), &first.Work().context);
    {
        MirelEngine second;
        EXPECT_NE(&second.Work().figureBuilder.developer.Context(), &first.Work().context);
        EXPECT_TRUE(second.Work().context.cutterTable.empty());
        EXPECT_EQ(second.Work().context.mode, 0);
        second.Work().context.cutterTable = {3000};
    }
    EXPECT_EQ(first.Work().context.cutterTable, (std::vector<std::int32_t>{1000, 2000}));
    EXPECT_EQ(first.Work().context.mode, 4);
    EXPECT_TRUE(CurrentEngineContext().cutterTable.empty());
}

TEST(MirelEngineTest, ResetResultsKeepsTheSettingsAndDropsTheAllowance)
{
    MirelEngine engine;
    engine.Work().toolDiameter = 3000;
    engine.Work().cornerRadius = engine.Work().secondCornerRadius = 500;
    engine.Work().lastError = "x";
    engine.Work().finishAllowance = 100;
    engine.Work().offsetCorrection = 7;
    engine.Work().workFigure.AddPoint(BlankInputPoint);
    engine.Work().workFigure.CloseChain();
    engine.Work().context.arcAnalysis = true;
    engine.Work().context.arcFlags = 2;
    engine.ResetResults();
    EXPECT_EQ(engine.Work().toolDiameter, 3000);
    EXPECT_EQ(engine.Work().cornerRadius, 500);
    EXPECT_EQ(engine.Work().secondCornerRadius, 500);
    EXPECT_EQ(engine.Work().lastError, "x");
    EXPECT_EQ(engine.Work().finishAllowance, 0);
    EXPECT_EQ(engine.Work().offsetCorrection, -1);
    EXPECT_EQ(engine.Work().workFigure.Count(), 0);
    EXPECT_FALSE(engine.Work().context.arcAnalysis);
    EXPECT_EQ(engine.Work().context.arcFlags, 0);
}

TEST(MirelEngineTest, ClearWorkListsEmptiesTheResultsAndTheDiameters)
{
    MirelEngine engine;
    engine.Work().maxCutterDiameter = 4000;
    engine.Work().maxFullCutterDiameter = 3000;
    engine.Work().finishAllowance = 100;
    engine.Preview().AddPoint(BlankInputPoint);
    engine.Preview().CloseChain();
    engine.ClearWorkLists();
    EXPECT_EQ(engine.Work().maxCutterDiameter, -1);
    EXPECT_EQ(engine.Work().maxFullCutterDiameter, -1);
    EXPECT_EQ(engine.Work().finishAllowance, 0);
    EXPECT_EQ(engine.Preview().Count(), 0);
}

TEST(MirelEngineTest, ResetForChainSetsTheStateOfTheChainUnderConstruction)
{
    MirelEngine engine;
    ASSERT_EQ(engine.AddPlacedPoint(BlankInputPointAt(5, 0), nullptr), 1);
    ASSERT_EQ(engine.LastInputPoint().x, 5);
    EXPECT_EQ(engine.ResetForChain(3), 0);
    EXPECT_EQ(engine.Work().workFigure.type[0], 3);
    EXPECT_EQ(engine.LastInputPoint(), BlankInputPoint);
}

} // namespace
