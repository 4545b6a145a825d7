// Linearising arcs and circles with the standard and the fine option sets:
// how many points per second the arc step rule produces; and Bezier curves,
// which go through the adaptive samplers.
#include "Curves/Arc.h"
#include "Curves/Bezier2.h"
#include "Curves/Bezier3.h"
#include "Curves/Circle.h"
#include "Geometry/Polyline.h"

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

// A cubic with an inflection, a cubic with a loop and a quadratic, a few
// centimetres across.
const Bezier3 inflection(P(-16.06, -15.07), P(-23.10, 48.33), P(-29.39, 10.78), P(41.44, 48.90));
const Bezier3 loop(P(0, 0), P(60, 40), P(-20, 40), P(40, 0));
const Bezier2 quadratic(P(0, 0), P(35, 60), P(70, -5));

const Bezier& BezierCurve(std::int64_t index)
{
    if (index == 0)
        return inflection;
    if (index == 1)
        return loop;
    return quadratic;
}

// Bezier curves by the projection-based (method 0) and the derivation-based
// (method 1) sampler.
void LinearizeBezier(benchmark::State& state)
{
    const Bezier& curve = BezierCurve(state.range(0));
    const LinearizeMethod method = static_cast<LinearizeMethod>(state.range(1));
    const LinearizeOptions& options = OptionSet(state.range(2));
    std::int64_t samples = 0;
    for (auto _ : state) {
        const Polyline line = curve.Linearize(options, method);
        benchmark::DoNotOptimize(line.Points().data());
        samples += static_cast<std::int64_t>(line.Points().size()) + 1;
    }
    state.counters["samples"] = benchmark::Counter(static_cast<double>(samples), benchmark::Counter::kIsRate);
    state.counters["per_curve"] = static_cast<double>(samples) / static_cast<double>(state.iterations());
    state.SetLabel(OptionSetName(state.range(2)));
}

// Curve 0 inflection, 1 loop, 2 quadratic; method 0 or 1; option set 0
// standard, 1 fine.
void BezierCases(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"curve", "method", "set"})->ArgsProduct({{0, 1, 2}, {0, 1}, {0, 1}})->MinTime(0.1);
}

} // namespace

BENCHMARK(LinearizeArc)->Apply(Cases);
BENCHMARK(LinearizeCircle)->Apply(Cases);
BENCHMARK(LinearizeArcWithParameters)->Apply(Cases);
BENCHMARK(LinearizeBezier)->Apply(BezierCases);
