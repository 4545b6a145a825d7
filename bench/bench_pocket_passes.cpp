// The whole road of a pocket: a 100 x 60 mm rectangle with ten round islands
// of radius 4 mm, developed with a 6 mm tool at a stepover ratio of 0.4
// (DevelopBest over all levels) and turned into passes (DevelopContours).
// Reports pockets per second.
#include "Development/ContourDeveloper.h"
#include "Figures/EngineContext.h"
#include "PocketFixture.h"
#include "Repair/JoinerLineChainJoin.h"

#include <benchmark/benchmark.h>

using namespace Halvorn::Mirel;
using namespace PocketFixture;

namespace {

void BuildFigure(AccessPPList& figure)
{
    AddRing(figure, Rectangle(100000, 60000));
    for (int i = 0; i < 10; ++i)
        AddRing(figure, Island(15000 + (i % 5) * 17500, i < 5 ? 18000 : 42000, 4000));
}

void BM_PocketPasses(benchmark::State& state)
{
    EngineContext context;
    AccessPPList figure;
    BuildFigure(figure);
    JoinerLineChainJoin join;
    ContourDeveloper d(context);
    d.SetLineChainJoin(&join);
    std::int64_t passes = 0;
    for (auto _ : state) {
        d.Reset();
        d.SetToolDiameter(6000);
        d.SetStepoverRatio(0.4);
        d.SetMaxLevels(200);
        d.SetFinishingDone(0);
        d.BuildOuterContour(figure, 1);
        d.DevelopBest(0, 0);
        d.SelectSecondLevel();
        d.DevelopContours();
        passes = d.MillList().chainCount;
        benchmark::DoNotOptimize(passes);
    }
    state.counters["passes"] = static_cast<double>(passes);
    state.counters["pockets/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PocketPasses)->Unit(benchmark::kMillisecond);

} // namespace
