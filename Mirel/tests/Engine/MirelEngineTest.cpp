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
    EXPECT_EQ(engine.cornerRadius, -1000);
    EXPECT_EQ(engine.secondCornerRadius, -3000);
    EXPECT_FLOAT_EQ(engine.angleTolerance, 10.0f);
    EXPECT_EQ(engine.finishAllowance, 0);
    EXPECT_EQ(engine.maxCutterDiameter, -1);
    EXPECT_EQ(engine.maxFullCutterDiameter, -1);
    EXPECT_TRUE(engine.lastError.empty());
    EXPECT_EQ(engine.lastInputPoint, BlankInputPoint);
    EXPECT_EQ(engine.developer, &engine.figureBuilder.developer);
    EXPECT_EQ(engine.currentToolPaths, &engine.figureBuilder.developer.millList);
    // The engine starts from a fresh context of its own and leaves the
    // thread's as it was.
    EXPECT_EQ(engine.context.errorList, nullptr);
    EXPECT_EQ(engine.context.mode, 0);
    EXPECT_EQ(engine.context.arcFlags, 0);
    EXPECT_TRUE(engine.context.cutterTable.empty());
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
    first.context.cutterTable = {1000, 2000};
    first.context.mode = 4;
    EXPECT_EQ(&first.figureBuilder.context, &first.context);
    EXPECT_EQ(&first.figureBuilder.developer.context, &first.context);
    EXPECT_EQ(&first.figureBuilder.developer2.context, &first.context);
    {
        MirelEngine second;
        EXPECT_NE(&second.figureBuilder.developer.context, &first.context);
        EXPECT_TRUE(second.context.cutterTable.empty());
        EXPECT_EQ(second.context.mode, 0);
        second.context.cutterTable = {3000};
    }
    EXPECT_EQ(first.context.cutterTable, (std::vector<std::int32_t>{1000, 2000}));
    EXPECT_EQ(first.context.mode, 4);
    EXPECT_TRUE(CurrentEngineContext().cutterTable.empty());
}

TEST(MirelEngineTest, ResetResultsKeepsTheSettingsAndDropsTheAllowance)
{
    MirelEngine engine;
    engine.toolDiameter = 3000;
    engine.cornerRadius = engine.secondCornerRadius = 500;
    engine.lastError = "x";
    engine.finishAllowance = 100;
    engine.offsetCorrection = 7;
    engine.workFigure.AddPoint(BlankInputPoint);
    engine.workFigure.CloseChain();
    engine.context.arcAnalysis = true;
    engine.context.arcFlags = 2;
    engine.ResetResults();
    EXPECT_EQ(engine.toolDiameter, 3000);
    EXPECT_EQ(engine.cornerRadius, 500);
    EXPECT_EQ(engine.secondCornerRadius, 500);
    EXPECT_EQ(engine.lastError, "x");
    EXPECT_EQ(engine.finishAllowance, 0);
    EXPECT_EQ(engine.offsetCorrection, -1);
    EXPECT_EQ(engine.workFigure.Count(), 0);
    EXPECT_FALSE(engine.context.arcAnalysis);
    EXPECT_EQ(engine.context.arcFlags, 0);
}

TEST(MirelEngineTest, ClearWorkListsEmptiesTheResultsAndTheDiameters)
{
    MirelEngine engine;
    engine.maxCutterDiameter = 4000;
    engine.maxFullCutterDiameter = 3000;
    engine.finishAllowance = 100;
    engine.preview.AddPoint(BlankInputPoint);
    engine.preview.CloseChain();
    engine.ClearWorkLists();
    EXPECT_EQ(engine.maxCutterDiameter, -1);
    EXPECT_EQ(engine.maxFullCutterDiameter, -1);
    EXPECT_EQ(engine.finishAllowance, 0);
    EXPECT_EQ(engine.preview.Count(), 0);
}

TEST(MirelEngineTest, ResetForChainSetsTheStateOfTheChainUnderConstruction)
{
    MirelEngine engine;
    engine.lastInputPoint.x = 5;
    EXPECT_EQ(engine.ResetForChain(3), 0);
    EXPECT_EQ(engine.workFigure.type[0], 3);
    EXPECT_EQ(engine.lastInputPoint, BlankInputPoint);
}

} // namespace
