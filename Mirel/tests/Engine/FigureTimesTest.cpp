/*
 * Checks the machining times that AccessPPList and AccessMillPointList work out with the fixture's
 * estimator e. ChainTime times the selected chain, so SelectChain comes before it, while
 * RoughingTime, FinishingTime and EstimateMachiningTime go through the chains themselves. Results
 * are hundredths of a second; the estimator keeps the latest chain times and a running total that
 * the tests share between calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../Figures/FigureFixture.h"
#include "EstimatorFixture.h"
#include "Figures/AccessMillPointList.h"
#include "Figures/EngineContext.h"
#include "Figures/IntegerGeometry.h"

using namespace Halvorn::Mirel;
using FigureFixture::AddChain;
using FigureFixture::AddToolPath;
using FigureFixture::Point;

namespace {

using Points = std::vector<std::pair<int, int>>;

const Points square{{1000, 1000}, {11000, 1000}, {11000, 11000}, {1000, 11000}};

using FigureTimesTest = EstimatorTest;

// The flag of ChainTime picks the field that keeps the time: chainRoughingTime for false,
// chainFinishingTime for true. The open square has three sides to time, not four.
TEST_F(FigureTimesTest, ClosedChainsAreTimedWithTheirClosingLine)
{
    AccessPPList list;
    AddChain(list, square, ChainType::counterClockwise);
    AddChain(list, square, ChainType::open);
    list.SelectChain(0);
    const std::int32_t closed = list.ChainTime(e, e.contourPercent, false);
    EXPECT_EQ(e.chainRoughingTime, closed);
    std::vector<FigurePoint> path(*list.ChainPoints(0));
    path.push_back(path.front());
    // PathTime returns seconds for the feed in force, so it is called after ChainTime. The product
    // with 100 is truncated, not rounded.
    EXPECT_EQ(closed, static_cast<std::int32_t>(100 * e.PathTime(path, &list.curveRecords)));
    list.SelectChain(1);
    const std::int32_t open = list.ChainTime(e, e.contourPercent, true);
    EXPECT_EQ(e.chainFinishingTime, open);
    EXPECT_LT(open, closed);
    EXPECT_GT(open, 0);
}

TEST_F(FigureTimesTest, EmptyChainTakesNoTime)
{
    AccessPPList list;
    AddChain(list, square, ChainType::counterClockwise);
    list.SelectChain(0);
    list.ErasePoints(-1, -1, 0);
    list.SelectChain(0);
    EXPECT_EQ(list.ChainTime(e, e.contourPercent, false), 0);
}

TEST_F(FigureTimesTest, RampedEntryEvenWithATinyStep)
{
    AccessPPList list;
    AddChain(list, square, ChainType::counterClockwise);
    list.SelectChain(0);
    const std::int32_t plain = list.ChainTime(e, e.contourPercent, false);
    // rampDepth is set by hand, as no passes are planned here. A step of 0 must still give a
    // longer time.
    for (const int step : {1, 0, 400}) {
        e.rampDepthStep = step;
        e.rampDepth = 2000;
        EXPECT_GT(list.ChainTime(e, e.contourPercent, false), plain) << step;
        EXPECT_EQ(list.ChainTime(e, e.contourPercent, true), plain) << step; // no ramp when finishing
    }
}

TEST_F(FigureTimesTest, RoughingAndFinishingTimes)
{
    EngineContext context;
    AccessPPList list;
    AddChain(list, square, ChainType::counterClockwise);
    AddChain(list, {{20000, 0}, {21000, 0}, {21000, 1000}}, ChainType::counterClockwise);
    const std::int32_t rough = list.RoughingTime(context, e, 0);
    EXPECT_EQ(e.depthPassCount, 2);
    list.SelectChain(0);
    const std::int32_t first = list.ChainTime(e, e.contourPercent, false);
    list.SelectChain(1);
    const std::int32_t second = list.ChainTime(e, e.contourPercent, false);
    // MoveTime counts ten-thousandths of a second. Adding 50 before the division rounds to
    // hundredths: 149 gives 1, 150 gives 2.
    const std::int32_t rapid =
        (e.MoveTime(PointDistance(FigurePointXY(1000, 1000), Point(1000, 1000)), e.rapidPercent, 0.0, 0.0) + 50) / 100;
    // Both chains are cut in two passes with 50 of extra time per pass. The ChainTime calls above
    // leave totalTime alone, so it still equals rough.
    EXPECT_EQ(rough, 2 * (50 + first) + 2 * (50 + second) + rapid);
    EXPECT_EQ(e.totalTime, rough);
    // From chain 1 up to but not including 2: a single chain, so no rapid move is added.
    EXPECT_EQ(list.RoughingTime(context, e, 1, 2), 2 * (50 + second));

    e.allowance = 0;
    const std::int32_t before = e.totalTime;
    EXPECT_EQ(list.FinishingTime(context, e, 0), 0);
    EXPECT_EQ(e.totalTime, before);
    e.allowance = 200;
    EXPECT_GT(list.FinishingTime(context, e, 0), 0);

    // Mode 2 rules out roughing, mode 1 finishing; the mode of a fresh context allows both.
    context.mode = 2;
    EXPECT_EQ(list.RoughingTime(context, e, 0), 0);
    context.mode = 1;
    EXPECT_EQ(list.FinishingTime(context, e, 0), 0);
}

TEST_F(FigureTimesTest, ToolPathEstimateIsKeptUntilTheListChanges)
{
    AccessMillPointList list;
    EXPECT_EQ(list.EstimateMachiningTime(e, false), 0);
    EXPECT_EQ(e.depthPassCount, 0); // not touched
    AddToolPath(list, {{0, 0}, {10000, 0}, {10000, 10000}});
    AddToolPath(list, {{20000, 0}, {30000, 0}});
    const std::int32_t t = list.EstimateMachiningTime(e, false);
    EXPECT_GT(t, 0);
    EXPECT_EQ(list.machiningTime, t);
    EXPECT_EQ(list.EstimateMachiningTime(e, false), t);
    // The second call returns the kept time but adds it to the total again.
    EXPECT_EQ(e.totalTime, 2 * t);
    EXPECT_EQ(e.passExtraTime, 50); // restored

    // A new point makes the kept estimate stale.
    FigurePoint more = Point(40000, 0);
    list.AddPoint(more);
    EXPECT_EQ(list.machiningTime, -1);
    list.NewChain();
    EXPECT_GT(list.EstimateMachiningTime(e, false), t);

    list.SelectChain(0);
    const std::int32_t chain = list.ChainTime(e, e.contourPercent);
    EXPECT_GT(chain, 0);
    EXPECT_NEAR(e.chainRoughingTime, chain, 1); // rounded where the result is truncated
}

} // namespace
