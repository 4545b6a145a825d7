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
    EXPECT_EQ(CurrentEngineContext().errorList, nullptr);
    EXPECT_EQ(CurrentEngineContext().mode, 0);
    EXPECT_EQ(CurrentEngineContext().arcFlags, 0);
}

TEST(MirelEngineTest, EveryEngineConstructionAndDestructionEmptiesTheCutterTable)
{
    MirelEngine first;
    CurrentEngineContext().cutterTable = {1000, 2000};
    {
        MirelEngine second;
        EXPECT_TRUE(CurrentEngineContext().cutterTable.empty());
        CurrentEngineContext().cutterTable = {3000};
    }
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
    CurrentEngineContext().arcAnalysis = true;
    engine.ResetResults();
    EXPECT_EQ(engine.toolDiameter, 3000);
    EXPECT_EQ(engine.cornerRadius, 500);
    EXPECT_EQ(engine.secondCornerRadius, 500);
    EXPECT_EQ(engine.lastError, "x");
    EXPECT_EQ(engine.finishAllowance, 0);
    EXPECT_EQ(engine.offsetCorrection, -1);
    EXPECT_EQ(engine.workFigure.Count(), 0);
    EXPECT_FALSE(CurrentEngineContext().arcAnalysis);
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
