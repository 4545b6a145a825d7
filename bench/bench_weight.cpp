// The weight of a 200 x 100 mm panel, 2 mm thick, with 500 round holes of
// 2 to 5.5 mm: the panel drafted by the weighing drafter, painted at about
// one million pixels and measured, per run.
#include "AluminiumBlank.h"

#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Halvorn::PWCore;

namespace {

void WeightOfAPanelWith500Holes(benchmark::State& state)
{
    Bench::AluminiumBlank blank("pw-bench-weight-");
    const std::shared_ptr<Platte>& panel = blank.panel;
    for (int i = 0; i < 500; ++i) {
        auto hole = std::make_unique<Hole>(panel);
        hole->SetDiameter(2000 + (i % 8) * 500);
        hole->SetPosition({6000 + (i % 25) * 7800, 6000 + (i / 25) * 4600});
        panel->AppendElement(std::move(hole))->Update();
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(panel->GetWeight());
    state.counters["weighings/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(WeightOfAPanelWith500Holes)->Unit(benchmark::kMillisecond);

} // namespace
