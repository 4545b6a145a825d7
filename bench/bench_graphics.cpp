// Update of 500 printed graphics on one graphics file whose placements do
// not change: every update hands the document the same placement, which
// copies no snapshot.
#include "BenchSettings.h"
#include "Panel/Elements/GraphItem.h"
#include "Panel/Platte.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using Halvorn::PWCore::GraphItem;
using Halvorn::PWCore::Platte;

constexpr int GraphicCount = 500;

void BM_UpdateUnchangedGraphics(benchmark::State& state)
{
    auto panel = std::make_shared<Platte>(Bench::BenchSettings());
    auto file = std::make_unique<hvnGraphFile>(panel.get());
    file->Document.PageSize = {100.0, 50.0};
    hvnGraphFile* shown = file.get();
    panel->GetGraphFiles().Add(std::move(file));
    std::vector<std::unique_ptr<GraphItem>> graphics;
    for (int i = 0; i < GraphicCount; ++i) {
        auto g = std::make_unique<GraphItem>(panel);
        g->SetGraphFile(shown);
        g->SetAngle(i * 1000);
        g->Update();
        graphics.push_back(std::move(g));
    }
    for (auto _ : state)
        for (const auto& g : graphics)
            g->Update();
    state.SetItemsProcessed(state.iterations() * GraphicCount);
}
BENCHMARK(BM_UpdateUnchangedGraphics);

} // namespace
