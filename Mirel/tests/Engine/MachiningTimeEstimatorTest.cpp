#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EstimatorFixture.h"
#include "Figures/CurveRecord.h"
#include "Figures/FigurePoint.h"

using namespace Halvorn::Mirel;

namespace {

FigurePoint At(int x, int y, int turn = 0)
{
    FigurePoint p = FigurePointXY(x, y);
    p.turn = turn;
    return p;
}

struct PassCase {
    int depth;
    int limit;
    std::vector<int> passes;
    int excess;
};

class DepthPassTest : public EstimatorTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(DepthPassTest, PassesFromTheTop)
{
    const PassCase& c = GetParam();
    e.millingDepth = c.depth;
    e.depthLimit = c.limit;
    ASSERT_EQ(e.PlanDepthPasses(), static_cast<int>(c.passes.size()));
    for (std::size_t i = 0; i < c.passes.size(); ++i)
        EXPECT_EQ(e.depthPasses[i + 1], c.passes[i]) << i;
    EXPECT_EQ(e.depthPasses[0], c.excess);
    EXPECT_EQ(e.remainingPasses[0], c.excess);
}

INSTANTIATE_TEST_SUITE_P(Depths, DepthPassTest,
                         ::testing::Values(PassCase{3000, 3000, {2000, 1000}, 0}, // the defaults: a through cut
                                           PassCase{7000, 3000, {2000, 1000}, 4000},
                                           PassCase{
                                               2500, 3000, {2000, 500}, 0}, // above the material: steps and the rest
                                           PassCase{6000, 8000, {2000, 2000, 2000}, 0},
                                           PassCase{2500, 2500, {2500}, 0},        // a shallow through cut is one pass
                                           PassCase{-1000, 3000, {2000, 1000}, 0}, // the material thickness
                                           PassCase{0, 3000, {}, 0}));

TEST_F(EstimatorTest, DefaultPlanAndRamp)
{
    EXPECT_EQ(e.PlanDepthPasses(), 2);
    EXPECT_EQ(e.depthFinishCount, 1);
    EXPECT_EQ(e.minDepthStep, 2000);
    EXPECT_EQ(e.rampDepth, 0);
    e.rampDepthStep = 500;
    e.PlanDepthPasses();
    EXPECT_EQ(e.rampDepth, 2000);
    EXPECT_EQ(e.PlanRemainingPasses(), 1);
    EXPECT_EQ(e.remainingPasses[1], 3000);

    e.millingDepth = 20000;
    e.depthLimit = 30000;
    EXPECT_EQ(e.PlanRemainingPasses(), 2);
    EXPECT_EQ(e.remainingPasses[1], 12000);
    EXPECT_EQ(e.remainingPasses[2], 4000);

    e.totalTime = 5;
    e.passOverhead = 7;
    e.currentPercent = 50;
    e.Reset();
    EXPECT_EQ(e.totalTime, 0);
    EXPECT_EQ(e.passOverhead, 0);
    EXPECT_EQ(e.currentPercent, -1.0);
    EXPECT_EQ(e.minDepthStep, -1);
    EXPECT_EQ(e.depthStep, 2000); // the steps stay
}

TEST_F(EstimatorTest, MovesWithRamps)
{
    e.SelectFeed(100.0);
    EXPECT_EQ(e.currentPercent, 100.0);
    const double v = 55.0;
    const double rampTime = v / 680.0;
    EXPECT_DOUBLE_EQ(e.rampTime, rampTime);
    // Entering at full speed: no ramp at either end.
    EXPECT_DOUBLE_EQ(e.MoveSeconds(10000, 100.0, 100.0, 0.0), 10000 / v / 1000);
    // Shorter than both ramps: up to the middle and down again.
    EXPECT_DOUBLE_EQ(e.MoveSeconds(1001, 100.0, 0.0, 0.0), 2 * std::sqrt(500 / 1000.0 * 2 / 680.0));
    EXPECT_NEAR(e.MoveSeconds(100000, 100.0, 0.0, 0.0), (100000 - 2 * e.rampDistance) / (v * 1000) + 2 * rampTime,
                1e-12);
    EXPECT_EQ(e.MoveTime(100000, 100.0, 0.0, 0.0), std::lround(e.MoveSeconds(100000, 100.0, 0.0, 0.0) * 10000));
    EXPECT_EQ(e.MoveSeconds(100, 0.5, 0.0, 0.0), -1.0);
    EXPECT_EQ(e.MoveTime(100, 0.5, 0.0, 0.0), -10000);
    // The rapid feed has a pair of its own.
    e.rapidFeed = 110.0;
    e.SelectFeed(166.0);
    EXPECT_EQ(e.feed, 110.0);
}

TEST_F(EstimatorTest, CornerAndArcSpeeds)
{
    e.SelectFeed(100.0);
    EXPECT_EQ(e.CornerPercent(179.0, 0.0), 0.0);
    EXPECT_EQ(e.CornerPercent(-180.0, 0.0), 0.0);
    EXPECT_EQ(e.CornerPercent(0.05, 0.0), 100.0);
    const double right = e.CornerPercent(90.0, 0.0);
    EXPECT_GT(right, 0.0);
    EXPECT_LT(right, 100.0);
    EXPECT_LT(e.CornerPercent(120.0, 0.0), right);
    EXPECT_LE(e.CornerPercent(10.0, 0.001), e.CornerPercent(10.0, 0.0)); // short tangents slow down
    EXPECT_EQ(e.ArcPercent(1e9), 100.0);
    EXPECT_LT(e.ArcPercent(100.0), 100.0);
}

TEST_F(EstimatorTest, PathTimes)
{
    e.SelectFeed(100.0);
    EXPECT_EQ(e.PathTime({At(0, 0)}, nullptr), 0.0);
    EXPECT_DOUBLE_EQ(e.PathTime({At(0, 0), At(10000, 0)}, nullptr), e.MoveSeconds(10000, 100.0, 0.0, 0.0));
    const double straight = e.PathTime({At(0, 0), At(5000, 0), At(10000, 0)}, nullptr);
    const double corner = e.PathTime({At(0, 0), At(5000, 0, 9000), At(5000, 5000)}, nullptr);
    EXPECT_GT(corner, straight);
    // A point made from a wide arc keeps the speed of the arc.
    std::vector<CurveRecord> records(2);
    records[1].kind = 3;
    records[1].startRadius = 1000000000;
    FigurePoint onArc = At(5000, 0, 9000);
    onArc.aux1 = 1;
    EXPECT_DOUBLE_EQ(e.PathTime({At(0, 0), onArc, At(5000, 5000)}, &records), straight);
}

TEST_F(EstimatorTest, AveragePlungeTime)
{
    EXPECT_EQ(e.AveragePlungeTime(false), -1); // no feed in force
    e.PlanDepthPasses();
    e.PlanRemainingPasses();
    e.SelectFeed(e.contourPercent);
    const std::int32_t rough = e.AveragePlungeTime(false);
    EXPECT_GT(rough, 0);
    e.SelectFeed(e.contourPercent);
    EXPECT_GT(e.AveragePlungeTime(true), rough); // the slower plunge
    e.SelectFeed(e.clearPercent);
    EXPECT_GT(e.AveragePlungeTime(false), 0);
    e.remainingPassCount = 0;
    e.SelectFeed(e.clearPercent);
    EXPECT_EQ(e.AveragePlungeTime(false), -1);
}

} // namespace

namespace {

// Depths that need more passes than the tables hold: the last pass takes
// the rest and nothing is written past the tables.
TEST_F(EstimatorTest, PassTablesHoldAHundredPasses)
{
    e.millingDepth = 300000;
    e.depthLimit = 300000;
    e.depthStep = 2000;
    ASSERT_EQ(e.PlanDepthPasses(), 100);
    for (int i = 1; i < 100; ++i)
        ASSERT_EQ(e.depthPasses[static_cast<std::size_t>(i)], 2000) << i;
    EXPECT_EQ(e.depthPasses[100], 102000);

    e.millingDepth = 1000000;
    e.depthLimit = 2000000;
    e.remainingStep = 8000;
    ASSERT_EQ(e.PlanRemainingPasses(), 100);
    EXPECT_EQ(e.remainingPasses[1], 992000);
    EXPECT_EQ(e.remainingPasses[99], 208000);
    EXPECT_EQ(e.remainingPasses[100], 8000); // 1000000 is 125 steps: the final rest
}

// Without a machine model every time is its failure value, never a
// division by zero.
TEST_F(EstimatorTest, NoMachineModelGivesFailureValues)
{
    e.normalAcceleration = 0;
    e.normalFeed = 0.0;
    EXPECT_EQ(e.MoveSeconds(10000, 50.0, 0.0, 0.0), -1.0);
    EXPECT_EQ(e.MoveTime(10000, 50.0, 0.0, 0.0), -10000);
    EXPECT_EQ(e.CornerMoveTime(10000, 50.0, 90.0, 90.0), -10000);
    EXPECT_EQ(e.RampTime(1000, 0.0), -1.0);
    EXPECT_EQ(e.PathTime({At(0, 0), At(10000, 0, 9000), At(10000, 10000)}, nullptr), -1.0);
    e.PlanDepthPasses();
    e.SelectFeed(e.contourPercent);
    EXPECT_EQ(e.AveragePlungeTime(false), -1);
    EXPECT_TRUE(std::isfinite(e.rampTime));
    EXPECT_TRUE(std::isfinite(e.CornerPercent(90.0, 1000.0)));

    // The rapid pair alone does not make other moves timed, and the other
    // way round.
    e.rapidAcceleration = 680;
    e.rapidFeed = 110.0;
    EXPECT_GT(e.MoveSeconds(10000, e.rapidPercent, 0.0, 0.0), 0.0);
    EXPECT_EQ(e.MoveTime(10000, 50.0, 0.0, 0.0), -10000);
}

} // namespace
