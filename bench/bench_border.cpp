// The panel outline of a DXF contour with a front and a back edge: Update of
// a new outline, which offsets the contour for both edge bands, against
// Update of one whose bands are cached already.
#include "BenchSettings.h"
#include "TestElement.h"

#include "Other/GlobalSettings.h"
#include "Other/InstallationFolders.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Objects/Contour.h"
#include "Paths/RoundedRect.h"
#include "Surfaces/BoundedSurface.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include <wx/init.h>

using namespace Halvorn::PWCore;

namespace {

// A material configuration of one material and colour in a folder of its
// own, set before the outline's material list is first loaded.
void UseConfiguration()
{
    // The initialiser of the static runs once, so further fixtures reuse the folder and settings
    // of the first.
    static const bool done = [] {
        wxInitialize();
        // mkdtemp replaces the XXXXXX in place, which is why the pattern is a writable string;
        // afterwards it holds the name of the folder made.
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-bench-border-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            return false;
        const std::filesystem::path folder = pattern;
        std::filesystem::create_directories(folder / "Config");
        std::filesystem::create_directories(folder / "home");
        // The temporary stream is destroyed at the end of this statement, so the file is complete
        // before SetupPaths is called.
        std::ofstream(folder / "Config" / "Material.ini") << "[M]\nNummer=1\nName=Alu\n[M.c]\nRefMat=M\nNummer=1\n";
        // Set before SetupPaths, and overwriting the present value, so that paths derived from
        // HOME from here on lie in the bench's folder and not in the user's.
        setenv("HOME", (folder / "home").c_str(), 1);
        SetupPaths(Bench::BenchSettings(), SettingsRoot, "Platewright", "Halvorn AG", false,
                   {.ConfigFolder = wxString::FromUTF8(folder.string() + "/")});
        return true;
    }();
    (void)done;
}

struct Fixture {
    Fixture()
    {
        // The member initialisers have run by now, so the panel already exists; outlines are made
        // only later, by Outline.
        UseConfiguration();
        auto file = std::make_unique<hvnContour>();
        const Halvorn::RoundedRect rect({0.0, 0.0}, {160.0, 100.0}, 8.0);
        file->Contours.push_back({Halvorn::BoundedSurface(Halvorn::RoundedRectToPath(rect))});
        file->ComputeBounds();
        // Taken before the move, which empties file. The contour itself stays where it is on the
        // heap, now owned by the panel's list.
        contour = file.get();
        panel->GetContourFiles().Add(std::move(file));
    }

    // Each call makes a new outline on the same panel and contour, so nothing an earlier outline
    // keeps in itself carries over. Both benchmarks declare the fixture before the outline, which
    // is therefore destroyed first.
    std::unique_ptr<Border> Outline() const
    {
        auto outline = std::make_unique<Border>(panel);
        outline->SetBorderShape(BorderShape::Contour);
        outline->SetDXFFile(contour);
        outline->GetBevel()->SetFrontShape(45);
        outline->GetBevel()->SetFrontDepth(500);
        outline->GetBevel()->SetBackShape(45);
        outline->GetBevel()->SetBackDepth(1000);
        return outline;
    }

    std::shared_ptr<Platte> panel = std::make_shared<Platte>(Bench::BenchSettings());
    hvnContour* contour = nullptr;
};

void BM_BorderUpdateFirst(benchmark::State& state)
{
    const Fixture fixture;
    for (auto _ : state) {
        // Making and setting up the outline is not timed. A new one is needed in each pass, as a
        // second Update of the same outline would find its bands cached.
        state.PauseTiming();
        std::unique_ptr<Border> outline = fixture.Outline();
        state.ResumeTiming();
        outline->Update();
        benchmark::DoNotOptimize(outline->GetBevelSurfaces(0, 0).size());
    }
    // kIsRate divides the count by the measured time: 400 passes in 2 seconds show as 200
    // outlines/s.
    state.counters["outlines/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BorderUpdateCached(benchmark::State& state)
{
    const Fixture fixture;
    std::unique_ptr<Border> outline = fixture.Outline();
    // This untimed Update fills the cache, so even the first timed pass finds the bands ready.
    outline->Update();
    for (auto _ : state) {
        outline->Update();
        benchmark::DoNotOptimize(outline->GetBevelSurfaces(0, 0).size());
    }
    state.counters["outlines/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_BorderUpdateFirst);
BENCHMARK(BM_BorderUpdateCached);
