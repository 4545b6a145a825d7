// Weighing a 200 x 100 mm panel, 2 mm thick, with 200 pockets (blind holes
// of 3 to 6.5 mm, half the thickness deep) through both roads: the 2D display
// into the weighing drawing area, and the weighing drafter into the weighing
// artist's image. The price calculation weighs on every change.
#include "ConfigurationFolder.h"

#include "Display/Drafter2dWeight.h"
#include "Display/WeighingMeasures.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"
#include "Panel/WeighingImage.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include <wx/init.h>

using namespace Halvorn::PWCore;

namespace {

struct PocketedPanel {
    PocketedPanel()
    {
        wxInitialize();
        folder = Bench::UseConfigurationFolder(
            "pw-bench-weighing-", {{"Werkzeug.ini", "[Global]\n[F3]\nDurchmesser=3000\nArt=1\nMaxTiefe=30000\n"},
                                   {"Material.ini", "[M1]\nNummer=1\nName=Alu\n[M1.c1]\nRefMat=M1\nNummer=1\n"
                                                    "Name=natur\nDicken=2\n"}});
        auto* outline = static_cast<Border*>(panel->AppendElement(std::make_unique<Border>(panel)));
        outline->Width = 200000;
        outline->Height = 100000;
        outline->Thickness = 2000;
        outline->Update();
        outline->StoffValue = 2700;
        for (int i = 0; i < 200; ++i) {
            auto hole = std::make_unique<Hole>(panel);
            hole->Diameter = 3000 + (i % 8) * 500;
            hole->BlindHole = true;
            hole->Depth = 1000;
            hole->SetPosition({10000 + (i % 20) * 9500, 10000 + (i / 20) * 9000});
            panel->AppendElement(std::move(hole))->Update();
        }
    }
    ~PocketedPanel() { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    std::shared_ptr<Platte> panel = std::make_shared<Platte>();
};

void PanelsPerSecond(benchmark::State& state)
{
    state.counters["panels/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void WeighingThroughTheDisplay(benchmark::State& state)
{
    PocketedPanel fixture;
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.panel->GetMaterialVolumeByDisplay());
    PanelsPerSecond(state);
}
BENCHMARK(WeighingThroughTheDisplay)->Unit(benchmark::kMillisecond);

void WeighingThroughTheArtist(benchmark::State& state)
{
    PocketedPanel fixture;
    for (auto _ : state) {
        Halvorn::Drafter2dWeight drafter(2000, Halvorn::DraftOptions::ForWeighing());
        const WeighingImage weighing = fixture.panel->RenderForWeighing(drafter);
        benchmark::DoNotOptimize(Halvorn::MeasureChannelVolume(drafter, weighing.image, weighing.size, 0, 1, 2));
        benchmark::DoNotOptimize(Halvorn::MeasureChannelArea(weighing.image, weighing.size, 0, 1, 2));
    }
    PanelsPerSecond(state);
}
BENCHMARK(WeighingThroughTheArtist)->Unit(benchmark::kMillisecond);

} // namespace
