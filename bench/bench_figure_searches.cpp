// The crossing sweep of the working figure over one chain of 20,000 points
// (a wavy circle that crosses itself about 600 times), and a region of 500 arcs
// grown by 0.5 mm keeping its arcs.
#include "Figures/AccessPPList.h"
#include "Surfaces/SurfaceOffsetting.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace Halvorn;

namespace {

constexpr double pi = std::numbers::pi;

// Points on a circle of 100 mm radius, in 1/1000 mm, running round twice:
// the radius swings by 3 mm 100 times on the first round and 150 times on
// the second, so the rounds cross each other.
void AddWavyChain(Mirel::AccessPPList& list)
{
    constexpr int points = 20000;
    for (int i = 0; i < points; ++i) {
        const double a = 4 * pi * i / points;
        const double r = 100000 + (i < points / 2 ? 3000 * std::sin(100 * a) : 3000 * std::sin(150 * a));
        Mirel::FigurePoint p;
        p.x = static_cast<std::int32_t>(r * std::cos(a));
        p.y = static_cast<std::int32_t>(r * std::sin(a));
        p.typ = 0;
        list.AddPoint(p);
    }
    list.CloseChain(false);
}

void SelfIntersections(benchmark::State& state)
{
    Mirel::AccessPPList list;
    AddWavyChain(list);
    std::size_t found = 0;
    for (auto _ : state) {
        std::vector<Mirel::IntersectionInfo> out;
        benchmark::DoNotOptimize(list.SelfIntersections(0, out));
        found = out.size();
    }
    state.counters["crossings"] = static_cast<double>(found);
}

// 500 arcs bulging out between points of a circle of 50 mm radius.
Path Scallops()
{
    constexpr int arcs = 500;
    auto at = [](int k) {
        const double a = 2 * pi * k / arcs;
        return Point<double, 0u>(50 * std::cos(a), 50 * std::sin(a));
    };
    Path path(at(0));
    for (int k = 1; k <= arcs; ++k)
        path.AppendArc(Path::SeqArc(at(k % arcs), -0.8));
    return path;
}

void GrowArcRegion(benchmark::State& state)
{
    const BoundedSurface region(Scallops());
    for (auto _ : state)
        benchmark::DoNotOptimize(OffsetSurfaces(region, 0.5, FineLinearizeOptions, EqualAngleMethod, false));
}

} // namespace

BENCHMARK(SelfIntersections)->Unit(benchmark::kMillisecond);
BENCHMARK(GrowArcRegion)->Unit(benchmark::kMillisecond);
