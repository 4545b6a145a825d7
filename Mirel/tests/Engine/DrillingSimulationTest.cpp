/*
 * Runs the engine's drilling, boring and threading simulations and checks the times they return. A
 * usable time is positive, while a refused or failed run gives a negative value and in some cases
 * a text in LastError. Times are compared with each other or with zero, not with fixed figures.
 * The runs also leave their paths in MillList and their counts in SimulationTotals, which describe
 * the latest call and are read straight after it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/MirelEngine.h"
#include "EstimatorFixture.h"
#include "Figures/EngineContext.h"

using namespace Halvorn::Mirel;

namespace {

// An engine with the tool 3000 and a machine model in its estimator.
struct Drilling : ::testing::Test {
    Drilling()
    {
        GiveMachineModel(e);
        engine.SetToolDiameter(3000);
    }
    MirelEngine engine;
    // Refers into engine, so engine has to be declared first: members are initialised in the order
    // of their declaration.
    MachiningTimeEstimator& e = engine.TimeEstimator();
};

} // namespace

TEST_F(Drilling, HolesOfTheToolSizeArePlungedAndSmallerOnesRefused)
{
    e.millingDepth = 3000;
    EXPECT_EQ(engine.SimDrilling(2999, 3000, false), -1);
    const std::int32_t plunged = engine.SimDrilling(3000, 3000, false);
    EXPECT_GT(plunged, 0);
    EXPECT_EQ(engine.MillList().chainCount, 0);
    EXPECT_EQ(e.stepOverPercent, 30);
    // Deeper takes longer.
    EXPECT_GT(engine.SimDrilling(3000, 6000, false), plunged);
}

TEST_F(Drilling, SlightlyLargerHolesAreMilledInRings)
{
    // The tool of 3000 leaves 500 units on each side of this hole, which a plunge cannot remove.
    // At 7000 it is 2000 on each side, hence the longer time below.
    const std::int32_t ring = engine.SimDrilling(4000, 3000, false);
    EXPECT_GT(ring, 0);
    EXPECT_GT(engine.MillList().chainCount, 0);
    EXPECT_GT(engine.SimulationTotals().count, 0);
    const std::int32_t larger = engine.SimDrilling(7000, 3000, false);
    EXPECT_GT(larger, ring);
    EXPECT_GT(engine.SimDrilling(7000, 3000, true), 0);
    EXPECT_DOUBLE_EQ(engine.StepOver(), 0.7);
}

TEST_F(Drilling, RingsEndForTheSmallestTools)
{
    // A tool of one unit still steps outwards; none is refused.
    engine.SetToolDiameter(1);
    // A fraction of one unit could round down to a step of 0, and rings that do not grow would
    // never reach 60. That the calls return at all is part of the check.
    EXPECT_GT(engine.SimBore(60, true), 0);
    EXPECT_GT(engine.SimBoreSpiral(60, true), 0);
    engine.SetToolDiameter(0);
    EXPECT_EQ(engine.SimBore(60, true), -1);
    EXPECT_EQ(engine.SimDrilling(60, 1000, false), -1);
}

TEST_F(Drilling, AFailedRingSimulationIsNoTime)
{
    // Takes back the machine model the fixture gave, so the hole itself is acceptable and only the
    // time calculation can fail.
    e.rapidAcceleration = e.normalAcceleration = 0;
    e.rapidFeed = e.normalFeed = 0.0;
    EXPECT_EQ(engine.SimDrilling(4000, 3000, false), -1);
    EXPECT_EQ(engine.LastError(), "#005 Error in SimDrilling");
}

TEST_F(Drilling, Threads)
{
    engine.SetToolDiameter(6000);
    EXPECT_EQ(engine.SimThread(3000, 5000, 1000), -1);
    EXPECT_EQ(engine.LastError(), "Thread: Diameter to narrow");
    engine.SetToolDiameter(3000);
    engine.ClearLastError();
    EXPECT_EQ(engine.SimThread(10000, 5000, 0), -1);
    const std::int32_t thread = engine.SimThread(10000, 5000, 1000);
    EXPECT_GT(thread, 0);
    EXPECT_EQ(e.threadTime, thread);
    // A tool as wide as the thread runs the helix down and back.
    engine.SetToolDiameter(10000);
    EXPECT_GT(engine.SimThread(10000, 5000, 1000), 0);
}

TEST_F(Drilling, ThreadMilling)
{
    struct Case {
        std::int32_t length, core, outer, pitch, result;
    };
    // Each row spoils one argument, which ties each code to its own check. The core of 2000 is too
    // narrow for the tool of 3000.
    for (const Case c : {Case{-1, 8000, 10000, 1000, -1}, Case{3000, 2000, 10000, 1000, -2},
                         Case{3000, 8000, 0, 1000, -3}, Case{3000, 8000, 10000, 0, -4}})
        EXPECT_EQ(engine.SimThreadMilling(c.length, c.core, c.outer, c.pitch), c.result) << c.result;

    EXPECT_GT(engine.SimThreadMilling(3000, 8000, 10000, 1000), 0);
    EXPECT_EQ(engine.SimulationTotals().count, 4);

    // Shorter than the pitch: one point at the origin, no vertical move.
    engine.SimThreadMilling(500, 8000, 10000, 1000);
    // The count was 4 after the full-length thread, so 0 also shows that totals do not add up
    // across calls.
    EXPECT_EQ(engine.SimulationTotals().count, 0);
    ASSERT_EQ(engine.MillList().chainCount, 1);
    EXPECT_EQ(engine.MillList().ChainPoints(0)->size(), 1u);
    EXPECT_EQ(engine.MillList().ChainPoints(0)->front().x, 0);

    engine.SetToolDiameter(3000);
    EXPECT_GT(engine.SimThreadedHole(8000, 3000, 3000, 0, true, 10000, -1, 1000, 0), 0);
    EXPECT_EQ(engine.SimThreadedHole(2000, 3000, 3000, 0, true, 10000, -1, 1000, 0), -1);
}

TEST(ToolDiameters, SetToolDiameters)
{
    MirelEngine engine;
    // Null selects the built-in table. The result tells what happened: 2 when that table is put
    // in, 0 when a second null call finds it in place, 1 when the caller's list is taken.
    EXPECT_EQ(engine.SetToolDiameters(nullptr), 2);
    EXPECT_EQ(engine.Context().cutterTable, (std::vector<std::int32_t>{1000, 1500, 2000, 2400, 3000}));
    EXPECT_EQ(engine.SetToolDiameters(nullptr), 0);
    const std::vector<std::int32_t> list = {500, 700};
    EXPECT_EQ(engine.SetToolDiameters(&list), 1);
    EXPECT_EQ(engine.Context().cutterTable, list);
}
