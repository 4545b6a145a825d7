// Clear cuts and contour passes of built pockets through the real engine.
#include <gtest/gtest.h>

#include "Engine/MachiningTimeEstimator.h"
#include "Engine/MirelEngine.h"
#include "Figures/EngineGlobals.h"
#include "Repair/InstallDevelopmentHelpers.h"

using namespace Halvorn::Mirel;

namespace {

// A fresh estimator with a machine model, the tool 3000, the old estimator
// and mode put back afterwards.
struct PocketTimes : ::testing::Test {
    PocketTimes() : saved(TimeEstimator()), savedMode(EngineMode)
    {
        InstallDevelopmentHelpers();
        TightCornerPoints.clear();
        TimeEstimator() = MachiningTimeEstimator{};
        e.rapidAcceleration = e.normalAcceleration = 680;
        e.rapidFeed = e.normalFeed = 55.0;
        EngineMode = 0;
        engine.toolDiameter = 3000;
    }
    ~PocketTimes() override
    {
        TimeEstimator() = saved;
        EngineMode = savedMode;
    }
    // A 20 x 20 mm pocket in workFigure, prepared.
    void Pocket() { ASSERT_EQ(engine.BuildPlanarFigure(1, 20000, 20000, 0, 0, 0, 0, nullptr, nullptr), 17000); }
    MachiningTimeEstimator& e = TimeEstimator();
    MirelEngine engine;
    MachiningTimeEstimator saved;
    std::int32_t savedMode;
};

} // namespace

TEST_F(PocketTimes, ClearCutTimesThePocket)
{
    e.stepOverPercent = 70;
    Pocket();
    const std::int32_t cleared = engine.ClearCut(true);
    EXPECT_GT(cleared, 0);
    EXPECT_EQ(EngineMode, 18);
    EXPECT_EQ(e.savedFlags, 0);
    EXPECT_DOUBLE_EQ(engine.stepOver, 0.7);
    EXPECT_DOUBLE_EQ(engine.figureBuilder.stepOver, 0.7);

    // The contour alone takes less time than the pocket cleared.
    engine.ResetResults();
    EngineMode = 0;
    Pocket();
    const std::int32_t contour = engine.ClearCut(false);
    EXPECT_GT(contour, 0);
    EXPECT_LT(contour, cleared);
}

TEST_F(PocketTimes, AFinishingAllowanceAddsTheFinishingPath)
{
    Pocket();
    const std::int32_t rough = engine.ClearCut(false);
    engine.ResetResults();
    EngineMode = 0;
    Pocket();
    engine.finishAllowance = 200;
    const std::int32_t finished = engine.ClearCut(false);
    ASSERT_NE(engine.workingFigure2, nullptr);
    EXPECT_GT(finished, rough);
}

TEST_F(PocketTimes, FailuresAreNoTime)
{
    // Nothing to contour.
    EXPECT_EQ(engine.ClearCut(false), -1);
    EXPECT_EQ(engine.lastError, "Polygon without inner Contours (reduce Schlicht if possible)");
    EXPECT_EQ(engine.ContourPassTime(1500, 2000, true, false, 0), -1);
    EXPECT_EQ(engine.lastError, "Polygon ohne InnenContouren! (Schlicht abschalten, wenn aktiviert)");
    EXPECT_EQ(engine.toolDiameter, 3000);

    // A failed time of a part: without a machine model every time fails.
    Pocket();
    e.rapidAcceleration = e.normalAcceleration = 0;
    e.rapidFeed = e.normalFeed = 0.0;
    EXPECT_EQ(engine.ClearCut(false), -1);
}

TEST_F(PocketTimes, ContourPassTime)
{
    Pocket();
    engine.finishAllowance = 200;
    // Pass kind 2 with an allowance is skipped.
    EXPECT_EQ(engine.ContourPassTime(1500, 2000, true, false, 2), 1);
    EXPECT_EQ(engine.workFigure.Count(), 1);

    engine.finishAllowance = 0;
    EXPECT_GT(engine.ContourPassTime(1500, 2000, false, false, 0), 0);
    EXPECT_EQ(engine.toolDiameter, 3000);
    EXPECT_EQ(e.toolDiameter, -1);
}
