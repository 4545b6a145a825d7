// Mill shapes through the whole engine: a 200 x 100 mm outline with 2 mm
// corner arcs and a closed contour of 2,000 line segments, each milled
// inside with a 3 mm cutter (kind 4) by GetMillShape. Reports shapes per
// second.
#include "Engine/Shapes.h"
#include "Paths/Path.h"
#include "Repair/MillingHelpers.h"
#include "Surfaces/BoundedSurface.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

using namespace Halvorn;
using namespace Halvorn::Mirel;

namespace {

using P = Point<double, 0u>;

Path RoundedOutline()
{
    constexpr double w = 200, h = 100, r = 2;
    constexpr double quarter = std::numbers::pi / 2;
    Path path(P(r, 0));
    path.LineTo({w - r, 0});
    path.AppendArc(Path::SeqArc({w, r}, quarter));
    path.LineTo({w, h - r});
    path.AppendArc(Path::SeqArc({w - r, h}, quarter));
    path.LineTo({r, h});
    path.AppendArc(Path::SeqArc({0, h - r}, quarter));
    path.LineTo({0, r});
    path.AppendArc(Path::SeqArc({r, 0}, quarter));
    return path;
}

// A wavy ring of 2,000 segments round (100, 50), radius 40 +- 2 mm.
Path Contour()
{
    constexpr int n = 2000;
    auto at = [](int i) {
        const double a = 2 * std::numbers::pi * i / n;
        const double r = 40 + 2 * std::sin(12 * a);
        return P(100 + r * std::cos(a), 50 + r * std::sin(a));
    };
    Path path(at(0));
    for (int i = 1; i < n; ++i)
        path.LineTo(at(i));
    path.LineTo(at(0));
    return path;
}

void Mill(benchmark::State& state, const Path& outline)
{
    MillingHelpers helpers;
    const SurfaceVar surface = BoundedSurface(outline);
    std::size_t shapes = 0;
    for (auto _ : state) {
        shapes = GetMillShape(helpers.Development(), surface, 4, 3000, 1.0, -1, nullptr).size();
        benchmark::DoNotOptimize(shapes);
    }
    state.counters["shapes"] = static_cast<double>(shapes);
    state.counters["shapes/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_MillShapeRoundedOutline(benchmark::State& state)
{
    Mill(state, RoundedOutline());
}
BENCHMARK(BM_MillShapeRoundedOutline)->Unit(benchmark::kMillisecond);

void BM_MillShapeContour(benchmark::State& state)
{
    Mill(state, Contour());
}
BENCHMARK(BM_MillShapeContour)->Unit(benchmark::kMillisecond);

} // namespace
