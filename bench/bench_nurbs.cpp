// NURBS evaluation, linearisation and offsets: how many curve points per
// second a curve gives through its span segments, how many linearisation
// points per second with the standard and the fine option sets, and how long
// the fit of one offset of a 20-span curve takes.
#include "Curves/ActiveNurbsSegment.h"
#include "Curves/Nurbs.h"
#include "Curves/NurbsOffset.h"
#include "Geometry/Polyline.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

using namespace Halvorn;

namespace {

// A clamped rational curve of the given degree with 20 spans, wandering
// through the plane with weights between 0.5 and 2.
Nurbs Curve(int degree)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> turn(-1.0, 1.0), step(5.0, 20.0), weight(0.5, 2.0);
    const int spans = 20;
    std::vector<double> knots(static_cast<std::size_t>(degree), 0.0);
    for (int k = 0; k <= spans; ++k)
        knots.push_back(k);
    knots.insert(knots.end(), static_cast<std::size_t>(degree), static_cast<double>(spans));
    std::vector<WeightedPoint> points;
    Point<double, 0u> at;
    double angle = 0.0;
    for (std::size_t k = 0; k + static_cast<std::size_t>(degree) + 1 < knots.size(); ++k) {
        points.push_back({at, weight(random)});
        angle += turn(random);
        at = at + Point<double, 0u>(std::cos(angle), std::sin(angle)) * step(random);
    }
    return Nurbs(std::move(points), std::move(knots));
}

constexpr int evaluations = 1000;

// Points through the curve: a segment is built for every point.
void EvaluateCurve(benchmark::State& state)
{
    const Nurbs curve = Curve(static_cast<int>(state.range(0)));
    const double h = (curve.EndParameter() - curve.StartParameter()) / evaluations;
    for (auto _ : state)
        for (int i = 0; i < evaluations; ++i)
            benchmark::DoNotOptimize(curve.PointAt(curve.StartParameter() + i * h));
    state.counters["points"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * evaluations, benchmark::Counter::kIsRate);
}

// Points and derivatives through one segment built once.
void EvaluateSegment(benchmark::State& state)
{
    const Nurbs curve = Curve(static_cast<int>(state.range(0)));
    const ActiveNurbsSegment segment = curve.SegmentAt(10);
    const double a = segment.StartParameter();
    const double h = (segment.EndParameter() - a) / evaluations;
    for (auto _ : state)
        for (int i = 0; i < evaluations; ++i)
            benchmark::DoNotOptimize(segment.PointAndDerivativeAt(a + i * h));
    state.counters["points"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * evaluations, benchmark::Counter::kIsRate);
}

const LinearizeOptions& OptionSet(std::int64_t index)
{
    return index == 0 ? StandardLinearizeOptions : FineLinearizeOptions;
}

void Linearize(benchmark::State& state)
{
    const Nurbs curve = Curve(static_cast<int>(state.range(0)));
    const LinearizeOptions& options = OptionSet(state.range(1));
    std::int64_t points = 0;
    for (auto _ : state) {
        const Polyline line = curve.Linearize(options, EqualAngleMethod);
        benchmark::DoNotOptimize(line.Points().data());
        points += static_cast<std::int64_t>(line.Points().size()) + 1;
    }
    state.counters["points"] = benchmark::Counter(static_cast<double>(points), benchmark::Counter::kIsRate);
    state.counters["per_curve"] = static_cast<double>(points) / static_cast<double>(state.iterations());
    state.SetLabel(state.range(1) == 0 ? "standard" : "fine");
}

void LinearizeWithParameters(benchmark::State& state)
{
    const Nurbs curve = Curve(static_cast<int>(state.range(0)));
    const LinearizeRequest request{static_cast<LinearizeMethod>(state.range(2)), OptionSet(state.range(1))};
    std::int64_t samples = 0;
    for (auto _ : state) {
        const CurveSamples result = curve.LinearizeWithParameters({true, {}}, request);
        benchmark::DoNotOptimize(result.data());
        samples += static_cast<std::int64_t>(result.size());
    }
    state.counters["samples"] = benchmark::Counter(static_cast<double>(samples), benchmark::Counter::kIsRate);
    state.counters["per_curve"] = static_cast<double>(samples) / static_cast<double>(state.iterations());
    state.SetLabel(state.range(1) == 0 ? "standard" : "fine");
}

// One offset of the 20-span curve with the default settings, on either side.
void Offset(benchmark::State& state)
{
    const Nurbs curve = Curve(static_cast<int>(state.range(0)));
    const double distance = static_cast<double>(state.range(1));
    std::int64_t spans = 0;
    for (auto _ : state) {
        const NurbsOffset offset(curve, distance);
        benchmark::DoNotOptimize(offset.ControlPoints().data());
        spans = offset.SpanCount();
    }
    state.counters["spans_after"] = static_cast<double>(spans);
}

} // namespace

BENCHMARK(EvaluateCurve)->ArgName("degree")->Arg(2)->Arg(3)->Arg(5)->MinTime(0.1);
BENCHMARK(EvaluateSegment)->ArgName("degree")->Arg(2)->Arg(3)->Arg(5)->MinTime(0.1);
BENCHMARK(Linearize)->ArgNames({"degree", "set"})->ArgsProduct({{2, 3}, {0, 1}})->MinTime(0.1);
BENCHMARK(LinearizeWithParameters)
    ->ArgNames({"degree", "set", "method"})
    ->ArgsProduct({{3}, {0, 1}, {0, 1}})
    ->MinTime(0.1);
BENCHMARK(Offset)->ArgNames({"degree", "distance"})->ArgsProduct({{2, 3}, {-1, 1}})->Unit(benchmark::kMillisecond);
