// The bolt element's update: 10,000 bolts of the shipped catalogue in a
// 2 mm panel, each fitting its bolt and length and parsing its three path
// texts on every update. Items are bolts, so the rate is bolts per second.
#include "BenchSettings.h"
#include "Panel/Elements/Bolt.h"
#include "Panel/Elements/BoltList.h"
#include "Panel/Platte.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

void BoltUpdate(benchmark::State& state)
{
    Bench::BenchSettings().IniPath = PW_SOURCE_DIR "/data/Config";
    GetBoltList(Bench::BenchSettings());
    const auto panel = std::make_shared<Platte>(Bench::BenchSettings());
    panel->SetDefaultThickness(2000);
    const wxString ids[] = {"GU30", "GU40", "GW30", "AB30"};
    std::vector<std::unique_ptr<Bolt>> bolts;
    for (int i = 0; i < 10000; ++i) {
        auto bolt = std::make_unique<Bolt>(panel);
        const wxString& id = ids[i % 4];
        bolt->SetType(GetBoltList(Bench::BenchSettings()).BoltsById().at(id).Type);
        bolt->SetBoltId(id);
        bolt->SetLength(5000 + (i % 7) * 2000);
        bolt->SetPosition({(i % 100) * 10000, (i / 100) * 10000});
        bolts.push_back(std::move(bolt));
    }
    for (auto _ : state)
        for (const std::unique_ptr<Bolt>& bolt : bolts) {
            bolt->Update();
            benchmark::DoNotOptimize(bolt->GetMainDrawing());
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(bolts.size()));
}

BENCHMARK(BoltUpdate)->Unit(benchmark::kMillisecond);

} // namespace
