// Loop removal against the offset step: a pocket's contour offset by a
// series of distances, each offset cleared of its loops up to half its
// length. Both steps are timed in the same run; the counters give the time
// of each per offset (µs) and their ratio, removal over offset.
#include "Offset/LoopDetection.h"
#include "Offset/OffsetPath.h"
#include "Paths/Path.h"
#include "Paths/RoundedRect.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

using namespace Halvorn;

namespace {

constexpr double pi = std::numbers::pi;

Path Square()
{
    return Path(Rect<double, 0u>({0, 0}, {20, 20}));
}

Path RoundedRectangle()
{
    return RoundedRectToPath(RoundedRect({0, 0}, {100, 50}, 5));
}

Path Circle40()
{
    const Point<double, 0u> start(40, 0);
    Path path(start);
    path.AppendAsIs(Path::SeqCircle({0, 0}, start, Direction::Positive));
    return path;
}

// 500 half circles bulging outwards, their ends on a circle of radius 100.
Path Scalloped()
{
    constexpr int arcs = 500;
    auto at = [](int k) {
        const double a = 2 * pi * k / arcs;
        return Point<double, 0u>(100 * std::cos(a), 100 * std::sin(a));
    };
    Path path(at(0));
    for (int k = 1; k <= arcs; ++k)
        path.AppendArc(Path::SeqArc(at(k % arcs), -pi));
    return path;
}

// From -n to n in steps of one (without 0) times the unit.
std::vector<double> BothWays(int n, double unit = 1.0)
{
    std::vector<double> distances;
    for (int k = 1; k <= n; ++k) {
        distances.push_back(-k * unit);
        distances.push_back(k * unit);
    }
    return distances;
}

std::vector<double> Inwards(int n)
{
    std::vector<double> distances;
    for (int k = 1; k <= n; ++k)
        distances.push_back(-k);
    return distances;
}

void OffsetAndRemoveLoops(benchmark::State& state, Path (*contour)(), const std::vector<double>& distances)
{
    using Clock = std::chrono::steady_clock;
    const Path source = contour();
    Clock::duration offsetTime{}, removalTime{};
    std::int64_t offsets = 0;
    for (auto _ : state) {
        for (double d : distances) {
            Path path = source;
            const Clock::time_point t0 = Clock::now();
            Path raw = Offset(path, d, OffsetType::Contour, PathByDistanceTolerance);
            const Clock::time_point t1 = Clock::now();
            // The offset is needed no more: the analysis takes it over and
            // hands the result over.
            const double half = raw.Length() / 2;
            const Path kept = LoopDetection(std::move(raw), true, FineLinearizeOptions).RemoveLoops(half);
            const Clock::time_point t2 = Clock::now();
            benchmark::DoNotOptimize(kept.SegmentCount());
            offsetTime += t1 - t0;
            removalTime += t2 - t1;
            ++offsets;
        }
    }
    const double offsetUs = std::chrono::duration<double, std::micro>(offsetTime).count() / offsets;
    const double removalUs = std::chrono::duration<double, std::micro>(removalTime).count() / offsets;
    state.counters["offset_us"] = offsetUs;
    state.counters["removal_us"] = removalUs;
    state.counters["ratio"] = removalUs / offsetUs;
}

BENCHMARK_CAPTURE(OffsetAndRemoveLoops, square, Square, BothWays(30))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OffsetAndRemoveLoops, rounded_rectangle, RoundedRectangle, Inwards(20))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OffsetAndRemoveLoops, circle, Circle40, BothWays(30))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OffsetAndRemoveLoops, scalloped, Scalloped, std::vector<double>{-0.5, 0.5, -1, 1, -2, 2, -4, 4})
    ->Unit(benchmark::kMillisecond);

} // namespace
