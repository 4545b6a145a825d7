// Cutter probes and the tool choice through the real engine and developers.
#include <gtest/gtest.h>

#include <vector>

#include "Engine/MirelEngine.h"
#include "Figures/EngineContext.h"
#include "Repair/MillingHelpers.h"

using namespace Halvorn::Mirel;

namespace {

// Adds a counter-clockwise square with its lower side on y 0. Count() is the index the new chain
// will get, so the type has to be written before CloseChain raises it.
void AddSquare(AccessPointVector& figure, std::int32_t x, std::int32_t size, std::int32_t type)
{
    figure.type[static_cast<std::size_t>(figure.Count())] = type;
    for (const auto& [px, py] : {std::pair{x, 0}, {x + size, 0}, {x + size, size}, {x, size}})
        figure.AddPoint(BlankInputPointAt(px, py));
    figure.CloseChain();
}

// Equips a real engine with a 1000 tool and a step-over of one half. Tests that need another
// cutter table set it before rating, since the result depends on it.
struct ToolChoiceMilling : ::testing::Test {
    ToolChoiceMilling()
    {
        helpers.Equip(engine);
        engine.SetToolDiameter(1000);
        engine.SetStepOver(0.5);
    }
    // The square developed by the builder as the rating develops it.
    void Develop(std::int32_t size)
    {
        AddSquare(engine.InputFigure(), 0, size, 0);
        engine.RateGroupDiameter({0}, nullptr, 0);
    }
    // Declared before the engine, so it is destroyed after it.
    MillingHelpers helpers;
    MirelEngine engine;
};

} // namespace

TEST_F(ToolChoiceMilling, SelectToolFindsTheLargestCutterOfEachSquare)
{
    struct Case {
        std::int32_t size;
        std::int32_t full;
    };
    for (const Case c : {Case{10000, 6000}, Case{5000, 3000}, Case{1800, 1500}}) {
        // With an empty table the engine still finds 6000, 3000 and 1500, so the sizes do not
        // depend on a table given by the caller.
        engine.SetCutterTable({});
        engine.InputFigure().Reset();
        AddSquare(engine.InputFigure(), 0, c.size, 2);
        engine.SetFinishAllowance(100);
        EXPECT_EQ(engine.SelectTool(nullptr, 1000), 0) << c.size;
        EXPECT_EQ(engine.MaxFullCutterDiameter(), c.full) << c.size;
        EXPECT_EQ(engine.MaxCutterDiameter(), c.full) << c.size;
        // Choosing the tool replaces the allowance of 100 set above with 200. The chain's type
        // goes from 2 to 0 in the same call.
        EXPECT_EQ(engine.FinishAllowance(), 200) << c.size;
        EXPECT_EQ(engine.InputFigure().type[0], 0) << c.size;
        EXPECT_EQ(engine.ChosenAllowance(), -1);
    }
}

TEST_F(ToolChoiceMilling, FitToolRatesTheAllowanceWhenTheCutterIsTight)
{
    engine.SetCutterTable({});
    AddSquare(engine.InputFigure(), 0, 5000, 2);
    // FitTool compares against the maximum that this call leaves in the engine, so the selection
    // has to succeed first.
    ASSERT_EQ(engine.SelectTool(nullptr, 1000), 0);
    ASSERT_EQ(engine.MaxFullCutterDiameter(), 3000);
    // 3000 + 2 x 200 does not fit into the largest full cutter: rated.
    EXPECT_EQ(engine.FitTool(nullptr, 3000, 200), 0);
    // The cutter needs 3400 but the limit is 3000, so the allowance may come out anywhere from 0
    // to the requested 200.
    EXPECT_GE(engine.ChosenAllowance(), 0);
    EXPECT_LE(engine.ChosenAllowance(), 200);
    EXPECT_EQ(engine.MaxFullCutterDiameter(), 3000);
}

TEST_F(ToolChoiceMilling, ARatingOfMinusOneDropsTheChainThatStartedTheGroup)
{
    engine.SetCutterTable({1000, 2000});
    // Too small for any cutter: the outline has no chain to rate.
    AddSquare(engine.InputFigure(), 0, 400, 2);
    AddSquare(engine.InputFigure(), 5000, 5000, 2);
    // The 400 square is smaller than the smallest cutter, 1000. Its failure ends the whole
    // selection: the second square has room for a cutter but is never rated, and both maxima stay
    // at -1.
    EXPECT_EQ(engine.SelectTool(nullptr, 1000), -1);
    EXPECT_EQ(engine.InputFigure().type[0], 6);
    EXPECT_EQ(engine.InputFigure().type[1], 0); // not rated
    EXPECT_EQ(engine.MaxCutterDiameter(), -1);
    EXPECT_EQ(engine.MaxFullCutterDiameter(), -1);
}

TEST_F(ToolChoiceMilling, ProbesTryTheCuttersOnTheDevelopedFigure)
{
    engine.SetCutterTable({1000, 2000, 3000, 6000, 20000});
    Develop(10000);
    // 20000 never fits: three probes, 0.
    EXPECT_EQ(engine.ProbeAllowance(20000), 0);
    EXPECT_EQ(engine.ProbeAllowance(3000), 200);

    EXPECT_EQ(engine.ProbeLargestTools(), 6000);
    EXPECT_EQ(engine.MaxFullCutterDiameter(), 6000);

    // The maxima are set by hand to give the search its starting point: from 1000 it climbs to
    // 6000, the largest cutter that the square takes.
    engine.SetMaxFullCutterDiameter(1000);
    engine.SetMaxCutterDiameter(-1);
    EXPECT_EQ(engine.ProbeNextTools(false), 1);
    EXPECT_EQ(engine.MaxCutterDiameter(), 6000);
    // 20000 is the last entry of the table, so no larger cutter is left to try.
    engine.SetMaxFullCutterDiameter(20000);
    EXPECT_EQ(engine.ProbeNextTools(false), 0);
}

TEST_F(ToolChoiceMilling, RateToolForGroupByMode)
{
    engine.SetCutterTable({1000, 2000, 3000, 6000});
    AddSquare(engine.InputFigure(), 0, 10000, 0);
    // The last argument picks what is returned: 0 the largest diameter, 1 the allowance for the
    // given cutter, 2 the largest full cutter.
    EXPECT_EQ(engine.RateToolForGroup({0}, nullptr, 1000, 0), 6000);
    EXPECT_EQ(engine.MaxFullCutterDiameter(), 6000);
    engine.SetFinishAllowance(200);
    const std::int32_t allowance = engine.RateToolForGroup({0}, nullptr, 3000, 1);
    EXPECT_EQ(allowance, 200);
    EXPECT_EQ(engine.ChosenAllowance(), 200);
    EXPECT_EQ(engine.RateToolForGroup({0}, nullptr, 3000, 2), engine.MaxFullCutterDiameter());
    // Nothing to rate: the maxima become -1.
    engine.InputFigure().Reset();
    // A 300 square is below the smallest cutter, 1000, so the 6000 found earlier must not survive.
    AddSquare(engine.InputFigure(), 0, 300, 0);
    EXPECT_EQ(engine.RateToolForGroup({0}, nullptr, 1000, 0), -1);
    EXPECT_EQ(engine.MaxCutterDiameter(), -1);
    EXPECT_EQ(engine.MaxFullCutterDiameter(), -1);
}
