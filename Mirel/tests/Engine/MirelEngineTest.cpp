/*
 * Checks what an engine holds when new, which state is its own, and what ResetResults,
 * ClearWorkLists and ResetForChain put back or leave alone. The tests of clearing first set values
 * that differ from the expected ones, so that a pass shows the call itself did the work. The
 * thread's state is read through CurrentEngineContext(), the engine's through Context().
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/MirelEngine.h"
#include "Figures/EngineContext.h"

using namespace Halvorn::Mirel;

namespace {

TEST(MirelEngineTest, NewEngineHasTheDefaultSettings)
{
    std::vector<EngineError> errors;
    // The thread's context now points at a local list. The assignment at the end of the test has
    // to take it out again, or later tests on this thread would inherit a dangling pointer.
    CurrentEngineContext().errorList = &errors;
    CurrentEngineContext().mode = 18;
    CurrentEngineContext().arcFlags = 2;
    CurrentEngineContext().cutterTable = {1000, 2000};
    MirelEngine engine;
    EXPECT_EQ(engine.CornerRadius(), -1000);
    EXPECT_EQ(engine.SecondCornerRadius(), -3000);
    EXPECT_FLOAT_EQ(engine.AngleTolerance(), 10.0f);
    EXPECT_EQ(engine.FinishAllowance(), 0);
    EXPECT_EQ(engine.MaxCutterDiameter(), -1);
    EXPECT_EQ(engine.MaxFullCutterDiameter(), -1);
    EXPECT_TRUE(engine.LastError().empty());
    EXPECT_EQ(engine.LastInputPoint(), BlankInputPoint);
    EXPECT_EQ(engine.CurrentDeveloper(), &engine.Builder().developer);
    EXPECT_EQ(engine.CurrentToolPaths(), &engine.Builder().developer.MillList());
    // The engine starts from a fresh context of its own and leaves the
    // thread's as it was.
    EXPECT_EQ(engine.Context().errorList, nullptr);
    EXPECT_EQ(engine.Context().mode, 0);
    EXPECT_EQ(engine.Context().arcFlags, 0);
    EXPECT_TRUE(engine.Context().cutterTable.empty());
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
    first.SetCutterTable({1000, 2000});
    first.SetMode(4);
    EXPECT_EQ(&first.Builder().context, &first.Context());
    EXPECT_EQ(&first.Builder().developer.Context(), &first.Context());
    EXPECT_EQ(&first.Builder().developer2.Context(), &first.Context());
    {
        // The inner scope ends the second engine before the first is checked again, so its
        // destructor is covered as well as its constructor.
        MirelEngine second;
        EXPECT_NE(&second.Builder().developer.Context(), &first.Context());
        EXPECT_TRUE(second.Context().cutterTable.empty());
        EXPECT_EQ(second.Context().mode, 0);
        second.SetCutterTable({3000});
    }
    EXPECT_EQ(first.Context().cutterTable, (std::vector<std::int32_t>{1000, 2000}));
    EXPECT_EQ(first.Context().mode, 4);
    // The setters write to the engine's context and not to the thread's. The check also relies on
    // earlier tests having left the thread's table empty.
    EXPECT_TRUE(CurrentEngineContext().cutterTable.empty());
}

TEST(MirelEngineTest, ResetResultsKeepsTheSettingsAndDropsTheAllowance)
{
    MirelEngine engine;
    engine.SetToolDiameter(6000);
    // The check of LastError further down needs this text, hence the ASSERT: ResetResults leaves
    // an old error standing.
    ASSERT_EQ(engine.SimThread(3000, 5000, 1000), -1) << "a failure that leaves its text";
    engine.SetToolDiameter(3000);
    engine.SetSecondCornerRadius(500);
    engine.SetCornerRadius(500);
    engine.SetFinishAllowance(100);
    engine.SetOffsetCorrection(7);
    engine.WorkFigure().AddPoint(BlankInputPoint);
    engine.WorkFigure().CloseChain();
    engine.SetArcAnalysis(true);
    engine.SetArcFlags(2);
    engine.ResetResults();
    EXPECT_EQ(engine.ToolDiameter(), 3000);
    EXPECT_EQ(engine.CornerRadius(), 500);
    EXPECT_EQ(engine.SecondCornerRadius(), 500);
    EXPECT_EQ(engine.LastError(), "Thread: Diameter to narrow");
    EXPECT_EQ(engine.FinishAllowance(), 0);
    // The correction goes back to -1, while the allowance above goes back to 0.
    EXPECT_EQ(engine.OffsetCorrection(), -1);
    EXPECT_EQ(engine.WorkFigure().Count(), 0);
    EXPECT_FALSE(engine.Context().arcAnalysis);
    EXPECT_EQ(engine.Context().arcFlags, 0);
}

TEST(MirelEngineTest, ClearWorkListsEmptiesTheResultsAndTheDiameters)
{
    MirelEngine engine;
    engine.SetMaxCutterDiameter(4000);
    engine.SetMaxFullCutterDiameter(3000);
    engine.SetFinishAllowance(100);
    engine.Preview().AddPoint(BlankInputPoint);
    engine.Preview().CloseChain();
    // Both diameters return to the -1 of a new engine, whereas ResetResults is checked for the
    // tool diameter and corner radii it keeps.
    engine.ClearWorkLists();
    EXPECT_EQ(engine.MaxCutterDiameter(), -1);
    EXPECT_EQ(engine.MaxFullCutterDiameter(), -1);
    EXPECT_EQ(engine.FinishAllowance(), 0);
    EXPECT_EQ(engine.Preview().Count(), 0);
}

TEST(MirelEngineTest, ResetForChainSetsTheStateOfTheChainUnderConstruction)
{
    MirelEngine engine;
    // Moves the last input point away from blank; otherwise the final check would hold without any
    // reset.
    ASSERT_EQ(engine.AddPlacedPoint(BlankInputPointAt(5, 0), nullptr), 1);
    ASSERT_EQ(engine.LastInputPoint().x, 5);
    EXPECT_EQ(engine.ResetForChain(3), 0);
    EXPECT_EQ(engine.WorkFigure().type[0], 3);
    EXPECT_EQ(engine.LastInputPoint(), BlankInputPoint);
}

} // namespace
