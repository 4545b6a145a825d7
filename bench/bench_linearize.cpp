// Linearising arcs and circles with the standard and the fine option sets:
// how many points per second the arc step rule produces.
#include "Curves/Arc.h"
#include "Curves/Circle.h"
#include "Paths/Polyline.h"

#include <benchmark/benchmark.h>

#include <numbers>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

const LinearizeOptions& OptionSet(std::int64_t index)
{
    return index == 0 ? StandardLinearizeOptions : FineLinearizeOptions;
}

const char* OptionSetName(std::int64_t index)
{
    return index == 0 ? "standard" : "fine";
}

template <class Curve>
void Run(benchmark::State& state, const Curve& curve)
{
    const LinearizeOptions& options = OptionSet(state.range(1));
    std::int64_t samples = 0;
    for (auto _ : state) {
        const Polyline line = curve.Linearize(options, EqualAngleMethod);
        benchmark::DoNotOptimize(line.Points().data());
        samples += static_cast<std::int64_t>(line.Points().size()) + 1;
    }
    state.counters["samples"] = benchmark::Counter(static_cast<double>(samples), benchmark::Counter::kIsRate);
    state.counters["per_curve"] = static_cast<double>(samples) / static_cast<double>(state.iterations());
    state.SetLabel(OptionSetName(state.range(1)));
}

// A three-quarter arc of the given radius (mm).
void LinearizeArc(benchmark::State& state)
{
    const double r = static_cast<double>(state.range(0));
    Run(state, Arc(P(5, 5), r, 0.25, 0.25 + 1.5 * std::numbers::pi));
}

void LinearizeCircle(benchmark::State& state)
{
    const double r = static_cast<double>(state.range(0));
    Run(state, Circle(P(5, 5), P(5 + r, 5), Direction::Negative));
}

void LinearizeArcWithParameters(benchmark::State& state)
{
    const double r = static_cast<double>(state.range(0));
    const Arc arc(P(5, 5), r, 0.25, 0.25 + 1.5 * std::numbers::pi);
    const LinearizeRequest request{EqualAngleMethod, OptionSet(state.range(1))};
    std::int64_t samples = 0;
    for (auto _ : state) {
        const CurveSamples result = arc.LinearizeWithParameters({false, {0, 1}}, request);
        benchmark::DoNotOptimize(result.data());
        samples += static_cast<std::int64_t>(result.size());
    }
    state.counters["samples"] = benchmark::Counter(static_cast<double>(samples), benchmark::Counter::kIsRate);
    state.SetLabel(OptionSetName(state.range(1)));
}

// Radii of 1 mm to 1 m; option set 0 standard, 1 fine.
void Cases(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"radius", "set"})->ArgsProduct({{1, 10, 100, 1000}, {0, 1}})->MinTime(0.1);
}

} // namespace

BENCHMARK(LinearizeArc)->Apply(Cases);
BENCHMARK(LinearizeCircle)->Apply(Cases);
BENCHMARK(LinearizeArcWithParameters)->Apply(Cases);
