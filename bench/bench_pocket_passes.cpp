// The whole road of a pocket: a 100 x 60 mm rectangle with ten round islands
// of radius 4 mm, developed with a 6 mm tool at a stepover ratio of 0.4
// (DevelopBest over all levels) and turned into passes (DevelopContours).
// Reports pockets per second.
#include "Development/ContourDeveloper.h"
#include "Figures/EngineGlobals.h"
#include "Repair/JoinerLineChainJoin.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace Halvorn::Mirel;

namespace {

constexpr int islandPoints = 48;

void AddRing(AccessPPList& figure, const std::vector<std::pair<int, int>>& points)
{
    for (const auto& [x, y] : points) {
        FigurePoint p = FigurePointXY(x, y);
        p.typ = 0;
        p.var1 = 0;
        figure.AddPoint(p);
    }
    figure.CloseChain(true);
}

void BuildFigure(AccessPPList& figure)
{
    AddRing(figure, {{0, 0}, {100000, 0}, {100000, 60000}, {0, 60000}});
    for (int i = 0; i < 10; ++i) {
        const int cx = 15000 + (i % 5) * 17500;
        const int cy = i < 5 ? 18000 : 42000;
        std::vector<std::pair<int, int>> island;
        for (int k = 0; k < islandPoints; ++k) {
            const double a = -2 * 3.141592653589793 * k / islandPoints;
            island.emplace_back(cx + static_cast<int>(std::lround(4000 * std::cos(a))),
                                cy + static_cast<int>(std::lround(4000 * std::sin(a))));
        }
        AddRing(figure, island);
    }
}

void BM_PocketPasses(benchmark::State& state)
{
    TightCornerPoints.clear();
    AccessPPList figure;
    BuildFigure(figure);
    JoinerLineChainJoin join;
    ContourDeveloper d;
    d.lineChainJoin = &join;
    std::int64_t passes = 0;
    for (auto _ : state) {
        d.Reset();
        d.toolDiameter = 6000;
        d.stepoverRatio = 0.4;
        d.maxLevels = 200;
        d.finishingDone = 0;
        d.BuildOuterContour(figure, 1);
        d.DevelopBest(0, 0);
        d.SelectSecondLevel();
        d.DevelopContours();
        passes = d.millList.chainCount;
        benchmark::DoNotOptimize(passes);
    }
    state.counters["passes"] = static_cast<double>(passes);
    state.counters["pockets/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PocketPasses)->Unit(benchmark::kMillisecond);

} // namespace
