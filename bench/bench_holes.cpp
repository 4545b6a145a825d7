// The drill hole and the cached edge rings: Update and GetShape of 10,000
// countersunk holes in a 2 mm panel; the edge rings of a 200-arc outline
// served from the cache against building them.
#include "BenchSettings.h"
#include "Panel/Elements/CachedEdgeElement.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Platte.h"
#include "Paths/Path.h"
#include "Surfaces/BoundedSurface.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

void HoleUpdateAndShape(benchmark::State& state)
{
    const auto panel = std::make_shared<Platte>(Bench::BenchSettings());
    panel->SetDefaultThickness(2000);
    std::vector<std::unique_ptr<Hole>> holes;
    for (int i = 0; i < 10000; ++i) {
        auto hole = std::make_unique<Hole>(panel);
        hole->SetCountersunk(1);
        // Ten diameters from 2000 to 6500 take turns: hole 7 gets 5500.
        hole->SetDiameter(2000 + (i % 10) * 500);
        // Hole 205 sits at 50000, 20000. The step of 10000 exceeds the largest diameter, so the
        // bores stay apart.
        hole->SetPosition({(i % 100) * 10000, (i / 100) * 10000});
        holes.push_back(std::move(hole));
    }
    for (auto _ : state)
        for (const std::unique_ptr<Hole>& hole : holes) {
            // Both calls are timed for every hole; creating and placing the holes is not.
            hole->Update();
            benchmark::DoNotOptimize(hole->GetShape());
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(holes.size()));
}
BENCHMARK(HoleUpdateAndShape)->Unit(benchmark::kMillisecond);

// A closed outline of 200 arcs between points of a 50 mm circle.
class ScallopedElement : public CachedEdgeElement<std::int32_t> {
public:
    explicit ScallopedElement(std::weak_ptr<Platte> panel) : CachedEdgeElement(11, panel)
    {
        constexpr int arcs = 200;
        // Points are computed from the index so that the last arc can end on at(0) itself. An
        // angle of a full turn would differ from the start in the last digits and leave the
        // outline not exactly closed.
        const auto at = [](int i) {
            const double a = 2.0 * std::numbers::pi * i / arcs;
            return Halvorn::Point<double, 0u>(50.0 * std::cos(a), 50.0 * std::sin(a));
        };
        outline_ = Halvorn::Path(at(0));
        // Neighbouring points are about 1.57 mm apart. The radius of 1 mm is more than half of
        // that, which an arc between them needs.
        for (int i = 1; i <= arcs; ++i)
            outline_.ArcToRadius(1.0, at(i % arcs), 0, Halvorn::Direction::Positive);
    }
    bool CanEdgeMachining() const override { return true; }
    // The width itself is the key, so different widths never share an entry.
    std::int32_t GetEdgeCacheKey(std::int32_t width) const override { return width; }
    std::vector<Halvorn::SurfaceUnion> GetSurfaces() const override { return {Halvorn::BoundedSurface(outline_)}; }

private:
    Halvorn::Path outline_;
};

void CachedEdgeRings(benchmark::State& state)
{
    const auto panel = std::make_shared<Platte>(Bench::BenchSettings());
    ScallopedElement element(panel);
    element.GetBevel()->SetFrontShape(45);
    element.GetBevel()->SetFrontDepth(500);
    // Filled once before the loop, with the same 500 as the front depth, so the timed part holds
    // only the calls to GetBevelSurfaces.
    element.BuildEdgeCache(500);
    for (auto _ : state)
        benchmark::DoNotOptimize(element.GetBevelSurfaces(0, 0));
}
BENCHMARK(CachedEdgeRings)->Unit(benchmark::kMicrosecond);

void BuiltEdgeRings(benchmark::State& state)
{
    const auto panel = std::make_shared<Platte>(Bench::BenchSettings());
    const std::int32_t width = 500;
    for (auto _ : state) {
        // A new element each round brings no rings from the round before. Its outline and bevel
        // settings are therefore timed along with the building.
        ScallopedElement element(panel);
        element.GetBevel()->SetFrontShape(45);
        element.GetBevel()->SetFrontDepth(width);
        element.BuildEdgeCache(width);
        benchmark::DoNotOptimize(element.GetBevelSurfaces(0, 0));
    }
}
// Reported in milliseconds, while the cached case is in microseconds: 1 here equals 1000 there.
BENCHMARK(BuiltEdgeRings)->Unit(benchmark::kMillisecond);

} // namespace
