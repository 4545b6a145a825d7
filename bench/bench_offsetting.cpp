// Offsetting a closed contour of 500 arcs (an arc spiral closed by a line)
// by 100 distances from -2 to +2 mm: offsets per second, as a closed contour
// and as a tool path.
#include "Offset/OffsetPath.h"
#include "Paths/Path.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

using namespace Halvorn;

namespace {

constexpr int arcs = 500;
constexpr int distances = 100;
constexpr double pi = std::numbers::pi;

// Tenth-turn arcs, tangent to each other, their radius growing by 0.2 mm
// from arc to arc, so the spiral winds outwards 50 times; a line closes it.
Path ArcSpiral()
{
    Path path(Point<double, 0u>(1, 0));
    Point<double, 0u> centre(0, 0);
    double angle = 0; // of the current end about the current centre
    double radius = 1;
    constexpr double sweep = 2 * pi / 10;
    for (int i = 0; i < arcs; ++i) {
        angle += sweep;
        path.AppendArc(Path::SeqArc(centre + radius * Point<double, 0u>(std::cos(angle), std::sin(angle)), sweep));
        // The next arc's centre lies on the radius through the end point, so
        // the arcs meet tangentially.
        const double grown = radius + 0.2;
        centre = centre - 0.2 * Point<double, 0u>(std::cos(angle), std::sin(angle));
        radius = grown;
    }
    path.LineTo(path.Start());
    return path;
}

double Distance(int k)
{
    return -2.0 + 4.0 * k / (distances - 1);
}

void OffsetContour(benchmark::State& state)
{
    const Path spiral = ArcSpiral();
    for (auto _ : state)
        for (int k = 0; k < distances; ++k) {
            Path source = spiral;
            benchmark::DoNotOptimize(Offset(source, Distance(k), OffsetType::Contour, {0.001, 0.01}));
        }
    state.counters["offsets"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * distances, benchmark::Counter::kIsRate);
}

void OffsetToolPath(benchmark::State& state)
{
    const Path spiral = ArcSpiral();
    for (auto _ : state)
        for (int k = 0; k < distances; ++k)
            benchmark::DoNotOptimize(OffsetPathByDistance(spiral, Distance(k)));
    state.counters["offsets"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * distances, benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(OffsetContour)->Unit(benchmark::kMillisecond);
BENCHMARK(OffsetToolPath)->Unit(benchmark::kMillisecond);
