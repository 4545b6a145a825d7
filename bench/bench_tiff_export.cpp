// The raster export of a 200 x 100 mm panel with 200 holes at 300 dpi
// (2362 x 1181 pixels), as a print file and as a view file, and the print
// extent of the same panel at 75 dpi.
#include "BenchSettings.h"
#include "ConfigurationFolder.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <wx/init.h>

using namespace Halvorn::PWCore;

namespace {

// Tools, material and the shipped engraving colours in a folder of the
// run's own, named as the configuration folder.
void UseConfiguration()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    wxInitialize();
    const std::filesystem::path folder = Bench::UseConfigurationFolder(
        "pw-bench-tiff-", {{"Werkzeug.ini", "[Global]\n[F3]\nDurchmesser=3000\nArt=1\nMaxTiefe=30000\n"},
                           {"Material.ini", "[M1]\nNummer=1\nName=Alu\n[M1.c1]\nRefMat=M1\nNummer=1\nName=natur\n"
                                            "Dicken=3\nPreisBasis=1000\nPreisFlaeche=10000\n"}});
    std::filesystem::copy_file(std::filesystem::path(PW_SHIPPED_CONFIG_DIR) / "Gravur.ini", folder / "Gravur.ini");
}

std::shared_ptr<Platte> Panel()
{
    UseConfiguration();
    const auto panel = std::make_shared<Platte>(Bench::BenchSettings());
    auto* outline = static_cast<Border*>(panel->AppendElement(std::make_unique<Border>(panel)));
    outline->SetSize(200000, 100000);
    outline->SetThickness(3000);
    outline->SetPrintWhite(true);
    outline->Update();
    for (int i = 0; i < 200; ++i) {
        auto hole = std::make_unique<Hole>(panel);
        hole->SetDiameter(3000 + (i % 4) * 500);
        hole->SetPosition({10000 + (i % 20) * 9000, 10000 + (i / 20) * 9000});
        hole->Update();
        panel->AppendElement(std::move(hole));
    }
    return panel;
}

void TiffExport(benchmark::State& state)
{
    const auto panel = Panel();
    const bool view = state.range(0) != 0;
    for (auto _ : state) {
        std::size_t bytes = 0;
        std::int32_t width = 0, height = 0;
        auto raster = panel->ExportToTIFF(view, false, 300, bytes, width, height);
        benchmark::DoNotOptimize(raster);
        if (!raster || width != 2362)
            state.SkipWithError("no raster");
    }
    state.SetLabel(view ? "view file" : "print file");
}
BENCHMARK(TiffExport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void PrintExtent(benchmark::State& state)
{
    const auto panel = Panel();
    for (auto _ : state)
        benchmark::DoNotOptimize(panel->GetPrintExtent());
}
BENCHMARK(PrintExtent)->Unit(benchmark::kMillisecond);

} // namespace
