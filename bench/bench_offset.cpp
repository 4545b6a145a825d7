// The path offsetting: how many segments per second the intersection sweep
// runs through, on a closed outline of 10,000 straight segments that loops
// round itself, and the loop detection over the same outline as a path.
#include "Offset/IntersectionTable.h"
#include "Offset/LoopDetection.h"
#include "Offset/TiePath.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace Halvorn;

namespace {

constexpr int segments = 10000;

// An epitrochoid: a circle of radius 50 with a wheel of radius 15 turning
// nine times along it, which draws nine small loops.
std::vector<Point<double, 0u>> LoopingOutline()
{
    std::vector<Point<double, 0u>> points;
    for (int i = 0; i < segments; ++i) {
        const double a = 2 * std::numbers::pi * i / segments;
        points.emplace_back(50 * std::cos(a) + 15 * std::cos(9 * a), 50 * std::sin(a) + 15 * std::sin(9 * a));
    }
    return points;
}

void BM_IntersectionSweep(benchmark::State& state)
{
    TiePath outline;
    double parameter = 0;
    for (const Point<double, 0u>& p : LoopingOutline())
        outline.ties.push_back({p, parameter++});
    const std::vector<TiePath> curves{outline};
    std::size_t records = 0;
    for (auto _ : state) {
        const IntersectionRecords<TiePath> found = FindIntersections(curves, {});
        records = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["records"] = static_cast<double>(records);
    state.counters["segments/s"] =
        benchmark::Counter(static_cast<double>(segments) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IntersectionSweep)->Unit(benchmark::kMillisecond);

void BM_LoopDetection(benchmark::State& state)
{
    const std::vector<Point<double, 0u>> points = LoopingOutline();
    Path path(points.front());
    path.AppendPolyline(Path::SeqPolyline(std::vector<Point<double, 0u>>(points.begin() + 1, points.end())));
    std::size_t loops = 0;
    for (auto _ : state) {
        const LoopDetection detection(path, true, FineLinearizeOptions);
        const Path kept = detection.RemoveLoops(path.Length() / 2);
        loops = detection.Loops().size();
        benchmark::DoNotOptimize(kept.SegmentCount());
    }
    state.counters["loops"] = static_cast<double>(loops);
    state.counters["segments/s"] =
        benchmark::Counter(static_cast<double>(segments) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoopDetection)->Unit(benchmark::kMillisecond);

} // namespace
