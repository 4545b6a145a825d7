// The weight of a 200 x 100 mm panel, 2 mm thick, with 500 round holes of
// 2 to 5.5 mm: the panel drafted by the weighing drafter, painted at about
// one million pixels and measured, per run.
#include "ConfigurationFolder.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include <wx/init.h>

using namespace Halvorn::PWCore;

namespace {

void WeightOfAPanelWith500Holes(benchmark::State& state)
{
    wxInitialize();
    const std::filesystem::path folder = Bench::UseConfigurationFolder(
        "pw-bench-weight-", {{"Werkzeug.ini", "[Global]\n[F3]\nDurchmesser=3000\nArt=1\nMaxTiefe=30000\n"},
                             {"Material.ini", "[M1]\nNummer=1\nName=Alu\n[M1.c1]\nRefMat=M1\nNummer=1\n"
                                              "Name=natur\nDicken=2\n"}});
    const auto panel = std::make_shared<Platte>();
    auto* outline = static_cast<Border*>(panel->AppendElement(std::make_unique<Border>(panel)));
    outline->Width = 200000;
    outline->Height = 100000;
    outline->Thickness = 2000;
    outline->Update();
    outline->StoffValue = 2700;
    for (int i = 0; i < 500; ++i) {
        auto hole = std::make_unique<Hole>(panel);
        hole->Diameter = 2000 + (i % 8) * 500;
        hole->SetPosition({6000 + (i % 25) * 7800, 6000 + (i / 25) * 4600});
        panel->AppendElement(std::move(hole))->Update();
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(panel->GetWeight());
    state.counters["weighings/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    std::filesystem::remove_all(folder);
}
BENCHMARK(WeightOfAPanelWith500Holes)->Unit(benchmark::kMillisecond);

} // namespace
