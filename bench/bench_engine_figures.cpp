// Loading 1,000 chains into the milling engine: half of them circles of two
// arcs, half 100-point polygons, prepared, closed and oriented in place and
// copied in from an input figure.
#include "Engine/MirelEngine.h"
#include "Figures/AccessPointVector.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

using namespace Halvorn::Mirel;

namespace {

constexpr int chains = 1000;
constexpr int polygonPoints = 100;

// Outer chains on a grid, every other one a circle of two arcs about its
// grid point, the others clockwise polygons (the preparation reverses them).
AccessPointVector Figure()
{
    AccessPointVector figure;
    for (int k = 0; k < chains; ++k) {
        const int cx = (k % 40) * 12000;
        const int cy = (k / 40) * 12000;
        figure.type[static_cast<std::size_t>(figure.Count())] = 2;
        if (k % 2 == 0) {
            figure.AddPoint(BlankInputPointAt(cx - 5000, cy, 0, 0));
            figure.AddPoint(BlankInputPointAt(cx, cy, 3, 0));
            figure.AddPoint(BlankInputPointAt(cx + 5000, cy, 0, 0));
            figure.AddPoint(BlankInputPointAt(cx, cy, 3, 0));
        } else {
            for (int i = 0; i < polygonPoints; ++i) {
                const double a = -2 * std::numbers::pi * i / polygonPoints;
                figure.AddPoint(BlankInputPointAt(cx + static_cast<int>(5000 * std::cos(a)),
                                                  cy + static_cast<int>(5000 * std::sin(a)), 0, 0));
            }
        }
        figure.CloseChain();
    }
    return figure;
}

void BM_LoadWorkFigureInPlace(benchmark::State& state)
{
    const AccessPointVector figure = Figure();
    MirelEngine engine;
    for (auto _ : state) {
        engine.ResetResults();
        engine.WorkFigure() = figure;
        benchmark::DoNotOptimize(engine.LoadWorkFigure());
    }
    state.SetItemsProcessed(state.iterations() * chains);
    state.counters["chains/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * chains), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoadWorkFigureInPlace)->Unit(benchmark::kMillisecond);

void BM_LoadWorkFigureFromInput(benchmark::State& state)
{
    AccessPointVector figure = Figure();
    MirelEngine engine;
    for (auto _ : state) {
        engine.ResetResults();
        benchmark::DoNotOptimize(engine.LoadWorkFigure(&figure, -1));
    }
    state.SetItemsProcessed(state.iterations() * chains);
    state.counters["chains/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * chains), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoadWorkFigureFromInput)->Unit(benchmark::kMillisecond);

} // namespace
