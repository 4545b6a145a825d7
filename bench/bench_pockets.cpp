// Update and GetShape of 10,000 pockets with a rectangular island in a
// rectangle and a chamfer on the front edge, in a 5 mm panel.
#include "BenchSettings.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Platte.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

void PocketUpdateAndShape(benchmark::State& state)
{
    const auto panel = std::make_shared<Platte>(Bench::BenchSettings());
    panel->SetDefaultThickness(5000);
    std::vector<std::unique_ptr<Plane>> pockets;
    for (int i = 0; i < 10000; ++i) {
        auto pocket = std::make_unique<Plane>(panel);
        pocket->SetPocketShape(PlaneShape::RectangleInRectangle);
        pocket->SetSize(30000, 20000 + (i % 10) * 1000);
        pocket->SetCornerR(3000);
        pocket->SetIslandSize(10000, 10000);
        pocket->SetIslandCornerR(2000);
        pocket->SetPocketDepth(1000);
        pocket->GetBevel()->SetFrontShape(45);
        pocket->GetBevel()->SetFrontDepth(500);
        pocket->SetPosition({(i % 100) * 40000, (i / 100) * 40000});
        pockets.push_back(std::move(pocket));
    }
    for (auto _ : state)
        for (const std::unique_ptr<Plane>& pocket : pockets) {
            pocket->Update();
            benchmark::DoNotOptimize(pocket->GetShape());
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pockets.size()));
}
BENCHMARK(PocketUpdateAndShape)->Unit(benchmark::kMillisecond);

} // namespace
