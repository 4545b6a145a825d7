// Two engines on one thread, each with a cutter table, a mode and a time
// estimator of its own, their steps interleaved: each gives what it gives
// alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Development/DevelopmentHelpers.h"
#include "Engine/MirelEngine.h"
#include "Figures/EngineContext.h"
#include "Repair/MillingHelpers.h"

using namespace Halvorn::Mirel;

namespace {

using Result = std::vector<std::int64_t>;
using Step = std::function<void(MirelEngine&, Result&)>;

// One engine's settings: its cutter table, its mode word and the size of
// the square it works on, x offset from the origin.
struct Settings {
    std::vector<std::int32_t> cutters;
    std::int32_t mode;
    std::int32_t size;
    std::int32_t x;
};

void AddSquare(AccessPointVector& figure, std::int32_t x, std::int32_t size, std::int32_t type)
{
    figure.type[static_cast<std::size_t>(figure.Count())] = type;
    for (const auto& [px, py] : {std::pair{x, 0}, {x + size, 0}, {x + size, size}, {x, size + 1000}})
        figure.AddPoint(BlankInputPointAt(px, py));
    figure.CloseChain();
}

// The steps of one computation: the settings given to the engine's context,
// the tool choice over the square, a line subdivision (which the mode can
// forbid) and the milling of the square, each step appending what it gives.
std::vector<Step> Steps(const Settings& s)
{
    return {
        [s](MirelEngine& engine, Result&) {
            engine.SetToolDiameter(1000);
            engine.SetStepOver(0.5);
            engine.SetCutterTable(s.cutters);
            engine.SetMode(s.mode);
            AddSquare(engine.InputFigure(), s.x, s.size, 2);
        },
        [](MirelEngine& engine, Result& out) {
            out.push_back(engine.SelectTool(nullptr, 1000));
            out.push_back(engine.MaxFullCutterDiameter());
            out.push_back(engine.MaxCutterDiameter());
            out.insert(out.end(), engine.Context().cutterTable.begin(), engine.Context().cutterTable.end());
        },
        [s](MirelEngine& engine, Result& out) {
            AccessPointVector lines;
            AddSquare(lines, s.x, s.size, 2);
            out.push_back(engine.SubdivideLines(lines, 2000));
            out.push_back(engine.Context().mode);
        },
        [s](MirelEngine& engine, Result& out) {
            AccessPointVector figure;
            AddSquare(figure, s.x, s.size, 2);
            engine.SetToolDiameter(3000);
            out.push_back(engine.MillFigure(&figure, true, true, false));
            out.push_back(engine.ChosenAllowance());
            out.push_back(engine.Context().mode);
            for (std::int32_t c = 0; c < engine.Preview().Count(); ++c) {
                const ChainBounds& box = engine.Preview().bounds[static_cast<std::size_t>(c)];
                out.insert(out.end(), {box.xmin, box.ymin, box.xmax, box.ymax});
            }
        },
    };
}

// One engine's machine model and estimate: the acceleration and feed of
// every move, the depths of a roughing and a finishing pass, the time of a
// pass, a pocket of width x height (not square) milled depth deep, and a
// hole.
struct TimeSettings {
    std::int32_t acceleration;
    double feed;
    std::int32_t depthStep;
    std::int32_t remainingStep;
    std::int32_t passTime;
    std::int32_t width;
    std::int32_t height;
    std::int32_t depth;
    std::int32_t hole;
};

// The steps of one estimate: the machine model given to the engine's
// estimator, a pocket's time with the passes it planned and the total, a
// drilled hole's time with the feed it left selected, each step appending
// what it gives.
std::vector<Step> TimeSteps(const TimeSettings& s)
{
    return {
        [s](MirelEngine& engine, Result&) {
            MachiningTimeEstimator& e = engine.TimeEstimator();
            e.rapidAcceleration = e.normalAcceleration = s.acceleration;
            e.rapidFeed = e.normalFeed = s.feed;
            e.depthStep = s.depthStep;
            e.remainingStep = s.remainingStep;
            e.passExtraTime = s.passTime;
            engine.SetToolDiameter(3000);
        },
        [s](MirelEngine& engine, Result& out) {
            out.push_back(
                engine.PlanarPocketTime(200, s.depth, -1000, -3000, 1, s.width, s.height, 0, 0, 0, 0, 0, nullptr));
            const MachiningTimeEstimator& e = engine.TimeEstimator();
            out.insert(out.end(), {e.depthPassCount, e.remainingPassCount, e.totalTime, e.stepOverPercent});
        },
        [s](MirelEngine& engine, Result& out) {
            out.push_back(engine.SimDrilling(s.hole, s.depth, false));
            const MachiningTimeEstimator& e = engine.TimeEstimator();
            out.insert(out.end(), {static_cast<std::int64_t>(e.currentPercent * 100), e.acceleration});
        },
    };
}

Result Alone(const std::vector<Step>& steps)
{
    MillingHelpers helpers;
    MirelEngine engine;
    helpers.Equip(engine);
    Result out;
    for (const Step& step : steps)
        step(engine, out);
    return out;
}

// Two computations on two engines: the second engine made after the first
// has taken its first step, and every later step of one run between two
// steps of the other, each with helpers of its own. The engines stay for
// the caller to look at.
struct Interleaved {
    Interleaved(const std::vector<Step>& stepsA, const std::vector<Step>& stepsB)
    {
        a = std::make_unique<MirelEngine>();
        helpersA.Equip(*a);
        stepsA[0](*a, outA);
        b = std::make_unique<MirelEngine>();
        helpersB.Equip(*b);
        for (std::size_t i = 0; i < std::max(stepsA.size(), stepsB.size()); ++i) {
            if (i > 0 && i < stepsA.size())
                stepsA[i](*a, outA);
            if (i < stepsB.size())
                stepsB[i](*b, outB);
        }
    }
    MillingHelpers helpersA;
    MillingHelpers helpersB;
    std::unique_ptr<MirelEngine> a;
    std::unique_ptr<MirelEngine> b;
    Result outA;
    Result outB;
};

class InterleavedEngines : public ::testing::Test {};

} // namespace

TEST_F(InterleavedEngines, EachEngineGivesWhatItGivesAlone)
{
    const Settings first{{1000, 2000}, 18, 9000, 0};
    const Settings second{{1000, 2000, 3000, 6000}, 0, 14000, 20000};
    const Result firstAlone = Alone(Steps(first));
    const Result secondAlone = Alone(Steps(second));
    // The settings matter: the two computations differ.
    ASSERT_NE(firstAlone, secondAlone);

    Interleaved run(Steps(first), Steps(second));
    EXPECT_EQ(run.outA, firstAlone);
    EXPECT_EQ(run.outB, secondAlone);

    // Nor does the end of one engine change the other.
    const std::vector<std::int32_t> kept = run.a->Context().cutterTable;
    ASSERT_FALSE(kept.empty());
    run.b.reset();
    EXPECT_EQ(run.a->Context().cutterTable, kept);
}

TEST_F(InterleavedEngines, EachEngineKeepsItsOwnTimes)
{
    const TimeSettings first{680, 55.0, 2000, 8000, 50, 20000, 12000, 3000, 4000};
    const TimeSettings second{250, 20.0, 700, 1000, 90, 15000, 26000, 2500, 7000};
    const Result firstAlone = Alone(TimeSteps(first));
    const Result secondAlone = Alone(TimeSteps(second));
    ASSERT_EQ(firstAlone.size(), secondAlone.size());
    // Every figure differs between the two but the step-over (4) and the
    // feed percentage left selected (6), which the kinds of figure fix; the
    // times are real ones.
    for (std::size_t i = 0; i < firstAlone.size(); ++i) {
        if (i != 4 && i != 6) {
            EXPECT_NE(firstAlone[i], secondAlone[i]) << i;
        }
    }
    ASSERT_GT(firstAlone[0], 0);
    ASSERT_GT(secondAlone[0], 0);

    Interleaved run(TimeSteps(first), TimeSteps(second));
    EXPECT_EQ(run.outA, firstAlone);
    EXPECT_EQ(run.outB, secondAlone);
}
