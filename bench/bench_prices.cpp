// Price requests without a sheet, as the ordering program makes them for
// the panels of a basket: a panel with 2,000 holes and 500 engraved shapes.
#include "BenchSettings.h"
#include "ConfigurationFolder.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/GravurItem.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"
#include "Panel/Prices/Preis.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <wx/init.h>

using namespace Halvorn::PWCore;

namespace {

// The price base, tools, material and the shipped engraving colours in a
// folder of the run's own, named as the
// configuration folder.
std::filesystem::path UsePriceConfiguration()
{
    const std::filesystem::path folder = Bench::UseConfigurationFolder(
        "pw-bench-prices-", {{"Preise.ini", "[Company]\nSteuer=19000\n[Price]\nPreisFaktor=1000\nRahmen=3000\n"
                                            "Bohrung=9000\nBohrungBasis=60\nGravur=4000\nGravurBasis=100\n"
                                            "AuslegenBasis=4000\nMehrFarb=3000\nWerkzeugWechsel=1500\n"
                                            "[Discount]\nMenge1=10\nRabatt1=5\n"},
                             {"Werkzeug.ini", "[Global]\n[F3]\nDurchmesser=3000\nArt=1\nMaxTiefe=30000\n"
                                              "[F2]\nDurchmesser=2000\nArt=1\nMaxTiefe=30000\n"
                                              "[G04]\nDurchmesser=400\nArt=2\nMaxTiefe=1000\n"},
                             {"Material.ini", "[M1]\nNummer=1\nName=Alu\n[M1.c1]\nRefMat=M1\nNummer=1\nName=natur\n"
                                              "Dicken=3\nPreisBasis=1000\nPreisFlaeche=10000\n"}});
    std::filesystem::copy_file(std::filesystem::path(PW_SHIPPED_CONFIG_DIR) / "Gravur.ini", folder / "Gravur.ini");
    return folder;
}

void PriceRequestWithoutSheet(benchmark::State& state)
{
    wxInitialize();
    const std::filesystem::path folder = UsePriceConfiguration();
    const auto panel = std::make_shared<Platte>(Bench::BenchSettings());
    auto* outline = static_cast<Border*>(panel->AppendElement(std::make_unique<Border>(panel)));
    outline->SetSize(480000, 260000);
    outline->SetThickness(3000);
    outline->Update();
    for (int i = 0; i < 2000; ++i) {
        auto hole = std::make_unique<Hole>(panel);
        hole->SetDiameter(2000 + (i % 8) * 500);
        hole->SetPosition({5000 + (i % 80) * 5000, 5000 + (i / 80) * 5000});
        panel->AppendElement(std::move(hole))->Update();
    }
    for (int i = 0; i < 500; ++i) {
        auto shape = std::make_unique<GravurItem>(panel);
        shape->SetGravurShape(1 + i % 3);
        shape->SetColor(i % 4);
        shape->SetPosition({10000 + (i % 50) * 9000, 140000 + (i / 50) * 10000});
        panel->AppendElement(std::move(shape))->Update();
    }
    for (auto _ : state) {
        const std::unique_ptr<TPreis> calculation = panel->CalculatePrice(nullptr, "");
        benchmark::DoNotOptimize(calculation->PriceTotal);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["requests/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    std::filesystem::remove_all(folder);
}
BENCHMARK(PriceRequestWithoutSheet)->Unit(benchmark::kMillisecond);

} // namespace
