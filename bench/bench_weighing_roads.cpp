// Weighing a 200 x 100 mm panel, 2 mm thick, with 200 pockets (blind holes
// of 3 to 6.5 mm, half the thickness deep) through both roads: the 2D display
// into the weighing drawing area, and the weighing drafter into the weighing
// artist's image. The price calculation weighs on every change.
#include "AluminiumBlank.h"

#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"
#include "Panel/WeighingImage.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Halvorn::PWCore;

namespace {

// The blank with the 200 pockets.
struct PocketedPanel : Bench::AluminiumBlank {
    PocketedPanel() : AluminiumBlank("pw-bench-weighing-")
    {
        for (int i = 0; i < 200; ++i) {
            auto hole = std::make_unique<Hole>(panel);
            hole->SetDiameter(3000 + (i % 8) * 500);
            hole->SetBlindHole(true, 1000);
            hole->SetPosition({10000 + (i % 20) * 9500, 10000 + (i / 20) * 9000});
            panel->AppendElement(std::move(hole))->Update();
        }
    }
};

void PanelsPerSecond(benchmark::State& state)
{
    state.counters["panels/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void WeighingThroughTheDisplay(benchmark::State& state)
{
    PocketedPanel fixture;
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.panel->GetMaterialVolumeByDisplay());
    PanelsPerSecond(state);
}
BENCHMARK(WeighingThroughTheDisplay)->Unit(benchmark::kMillisecond);

void WeighingThroughTheArtist(benchmark::State& state)
{
    PocketedPanel fixture;
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.panel->GetMaterialAreaAndWeight());
    PanelsPerSecond(state);
}
BENCHMARK(WeighingThroughTheArtist)->Unit(benchmark::kMillisecond);

} // namespace
