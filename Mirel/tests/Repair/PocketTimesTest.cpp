// Clear cuts, contour passes and the time drivers of built figures through
// the real engine.
#include <gtest/gtest.h>

#include "Engine/MirelEngine.h"
#include "Engine/Work/MachiningTimeEstimator.h"
#include "Figures/EngineContext.h"
#include "Repair/MillingHelpers.h"

using namespace Halvorn::Mirel;

namespace {

// An engine with the tool 3000 and a machine model in its estimator.
struct PocketTimes : ::testing::Test {
    PocketTimes()
    {
        helpers.Equip(engine);
        e.rapidAcceleration = e.normalAcceleration = 680;
        e.rapidFeed = e.normalFeed = 55.0;
        engine.SetToolDiameter(3000);
    }
    // A 20 x 20 mm pocket in workFigure, prepared.
    void Pocket() { ASSERT_EQ(engine.BuildPlanarFigure(1, 20000, 20000, 0, 0, 0, 0, nullptr, nullptr), 17000); }
    MillingHelpers helpers;
    MirelEngine engine;
    MachiningTimeEstimator& e = engine.TimeEstimator();
};

} // namespace

TEST_F(PocketTimes, ClearCutTimesThePocket)
{
    e.stepOverPercent = 70;
    Pocket();
    const std::int32_t cleared = engine.ClearCut(true);
    EXPECT_GT(cleared, 0);
    EXPECT_EQ(engine.Context().mode, 18);
    EXPECT_EQ(e.savedFlags, 0);
    EXPECT_DOUBLE_EQ(engine.StepOver(), 0.7);
    EXPECT_DOUBLE_EQ(engine.Builder().stepOver, 0.7);

    // The contour alone takes less time than the pocket cleared.
    engine.ResetResults();
    engine.SetMode(0);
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
    engine.SetMode(0);
    Pocket();
    engine.SetFinishAllowance(200);
    const std::int32_t finished = engine.ClearCut(false);
    ASSERT_NE(engine.WorkingFigure2(), nullptr);
    EXPECT_GT(finished, rough);
}

TEST_F(PocketTimes, FailuresAreNoTime)
{
    // Nothing to contour.
    EXPECT_EQ(engine.ClearCut(false), -1);
    EXPECT_EQ(engine.LastError(), "Polygon without inner Contours (reduce Schlicht if possible)");
    EXPECT_EQ(engine.ContourPassTime(1500, 2000, true, false, 0), -1);
    EXPECT_EQ(engine.LastError(), "Polygon ohne InnenContouren! (Schlicht abschalten, wenn aktiviert)");
    EXPECT_EQ(engine.ToolDiameter(), 3000);

    // A failed time of a part: without a machine model every time fails.
    Pocket();
    e.rapidAcceleration = e.normalAcceleration = 0;
    e.rapidFeed = e.normalFeed = 0.0;
    EXPECT_EQ(engine.ClearCut(false), -1);
}

TEST_F(PocketTimes, ContourPassTime)
{
    Pocket();
    engine.SetFinishAllowance(200);
    // Pass kind 2 with an allowance is skipped.
    EXPECT_EQ(engine.ContourPassTime(1500, 2000, true, false, 2), 1);
    EXPECT_EQ(engine.WorkFigure().Count(), 1);

    engine.SetFinishAllowance(0);
    EXPECT_GT(engine.ContourPassTime(1500, 2000, false, false, 0), 0);
    EXPECT_EQ(engine.ToolDiameter(), 3000);
    EXPECT_EQ(e.toolDiameter, -1);
}

TEST_F(PocketTimes, SlotLinesAreTimedPerDepthPass)
{
    engine.SetToolDiameter(1000);
    // Two passes of 2000: each the slot's move and two pass times of 50.
    const auto expected = [&](double length) {
        return 2 * (e.MoveTime(static_cast<std::int32_t>(length), e.contourPercent, 0.0, 0.0) / 100 + 100);
    };
    EXPECT_EQ(engine.TrapezoidTime(0, 4000, 0, 6000, 1000, 0, 0, 0, true), expected(5000));
    EXPECT_EQ(e.depthPassCount, 2);
    EXPECT_EQ(engine.DHoleTime(0, 4000, 0, 10000, 1000, 0, 2, 0, 0, true, 0, nullptr), expected(9000));
    // The builders' failures are passed on.
    EXPECT_EQ(engine.TrapezoidTime(0, 4000, 0, 6000, 900, 0, 0, 0, true), -1);
    EXPECT_EQ(engine.DHoleTime(0, 4000, 0, 10000, 12000, 0, 2, 0, 0, true, 0, nullptr), -1);
}

TEST_F(PocketTimes, FiguresAreMilledForTheEstimate)
{
    EXPECT_GT(engine.TrapezoidTime(0, 2000, 0, 20000, 10000, 0, 0, 0, true), 0);
    EXPECT_GT(engine.DHoleTime(0, 2000, 0, 20000, 16000, 0, 2, 0, 0, false, 0, nullptr), 0);
    EXPECT_GT(engine.RingSectorTime(0, 2000, 0, 0, 0, 8000, 10000, 90, 90, 0, true, nullptr), 0);
    EXPECT_GT(engine.PlanarPocketTime(0, 2000, 0, 0, 19, 30000, 30000, 8000, 8000, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(e.stepOverPercent, 40);
    EXPECT_DOUBLE_EQ(engine.StepOver(), 0.4);
    EXPECT_EQ(engine.PlanarPocketTime(0, 2000, 0, 0, 1, 2000, 30000, 0, 0, 0, 0, 0, nullptr), -1);
    EXPECT_EQ(engine.LastError(), "#090 Error in Planar Dimensions, Outer");
}

TEST_F(PocketTimes, RectPocketTime)
{
    EXPECT_EQ(engine.RectPocketTime(2000, 0, 4, 20000, 10000, 1500, 3000, true, 0), -1);
    EXPECT_EQ(engine.RectPocketTime(2000, 0, 0, 20000, 10000, 1500, 3000, true, 0), -1);
    // A slot barely wider than the tool: plunges and moves along its line.
    const std::int32_t slot = engine.RectPocketTime(2000, 0, 1, 20000, 0, 1500, 3003, true, 0);
    EXPECT_GT(slot, 0);
    EXPECT_EQ(engine.ChainLines().size(), 1u);
    EXPECT_GT(engine.RectPocketTime(2000, 0, 2, 20000, 10000, 1500, 3000, true, 0), 0);
    EXPECT_EQ(engine.ToolDiameter(), 3000);
}

TEST_F(PocketTimes, OutlineTime)
{
    const std::int32_t rectangle = engine.OutlineTime(2000, 0, 1, 30000, 20000, -1000, -1000, -1000, -1000, 1, 0);
    EXPECT_GT(rectangle, 0);
    const std::int32_t more = engine.OutlineTime(2000, 0, 1, 30000, 20000, -1000, -1000, -1000, -1000, 3, 0);
    EXPECT_EQ(more - rectangle, 2 * (e.remainingFinishCount + e.depthFinishCount) * e.finishPassTime);
    EXPECT_GT(engine.OutlineTime(2000, 0, 0, 30000, 30000, 0, 0, 0, 0, 1, 0), 0);
    // Nothing to build, and a milling that fails: no time.
    EXPECT_EQ(engine.OutlineTime(2000, 0, 2, 30000, 30000, 0, 0, 0, 0, 1, 0), -1);
    EXPECT_EQ(engine.LastError(), "#391 Error in TimeEstimation, Outline");
    EXPECT_EQ(engine.OutlineTime(2000, 0, 5, 30000, 30000, 0, 0, 0, 0, 1, 0), -1);
}

TEST_F(PocketTimes, DrillingTime)
{
    e.depthLimit = 3000;
    const std::int32_t atLimit = engine.DrillingTime(0, 4000, 3000, 0, false);
    EXPECT_GT(atLimit, 0);
    EXPECT_EQ(atLimit, engine.SimDrilling(4000, 4200, false));
    // A large hole is cleared as a small pocket.
    EXPECT_GT(engine.DrillingTime(0, 20000, 2000, 0, false), 0);
    EXPECT_EQ(engine.Context().mode, 18);
}

TEST_F(PocketTimes, ChamferTime)
{
    struct Case {
        std::int32_t kind, value, width, depth;
        const char* error;
    };
    // A negative depth, no step (kind 0 with step 0, the search would never
    // end), an angle of 0 (a width beyond 32 bits).
    for (const Case c : {Case{0, 1000, 0, -1, "#009 invalid depth/width for fase"},
                         Case{0, 0, 0, 3000, "#009 invalid depth/width for fase"},
                         Case{1, 0, 5000, 1000, "#009 invalid depth/width for fase"}}) {
        engine.ResetResults();
        Pocket();
        e.millingDepth = c.depth;
        e.chamferKind = c.kind;
        e.chamferAngle = c.value;
        e.chamferWidth = c.width;
        EXPECT_EQ(engine.ChamferTime(), -1) << c.kind << " " << c.value;
        EXPECT_EQ(engine.LastError(), c.error);
    }

    // Depth 1000 at 45 degrees with step 2000: one pass; no finishing.
    engine.ResetResults();
    Pocket();
    e.millingDepth = 1000;
    e.chamferKind = 0;
    e.chamferAngle = 2000;
    EXPECT_EQ(engine.ChamferTime(), 1);
    EXPECT_EQ(e.savedDepth, 1000);

    // With a finishing allowance the passes are timed.
    engine.ResetResults();
    Pocket();
    engine.SetFinishAllowance(100);
    e.millingDepth = 3000;
    e.chamferAngle = 1000;
    const std::int32_t time = engine.ChamferTime();
    EXPECT_GT(time, 1);
    EXPECT_EQ(e.resultTime, time);
    EXPECT_EQ(engine.FinishAllowance(), 0);
    EXPECT_EQ(engine.ToolDiameter(), 3000);
}
