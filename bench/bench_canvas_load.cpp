// Loading a large panel file: the canvas's Load (the read, the checks, the
// view zoomed to the panel, the warnings and hints) against the panel
// library's own read of the same file into a new panel, measured first (the
// canvas's "times_library_read" shows what the canvas adds). The file holds
// 5,000 holes on a panel of 400 x 250 mm. Needs a display (make bench under
// Xvfb, or a desktop); without one it says so and measures nothing.
#include "BenchSettings.h"
#include "Canvas/CanvasPlatte.h"
#include "DesignerBench.h"
#include "dlgOther/Common/DialogHost.h"

#include "Panel/Elements/Hole.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <wx/frame.h>

using namespace Halvorn::PWCore;

namespace {

constexpr int holeCount = 5000;

// The panel file, written once into the temporary folder.
const std::string& LargePanelFile()
{
    static const std::string path = [] {
        auto panel = DesignerBench::PanelWithOutline(400000, 250000);
        for (int i = 0; i < holeCount; ++i) {
            Element* hole = panel->AppendElement(std::make_unique<Hole>(panel));
            hole->SetPosition({3000 + (i % 100) * 3900, 3000 + (i / 100) * 4900});
            hole->Update();
        }
        panel->UpdateExtents(Halvorn::Box());
        const std::string file = (std::filesystem::temp_directory_path() / "bench-canvas-load.plw").string();
        PanelInfoBlock block{};
        Platte::FillPanelInfo(*panel, block, true);
        wxString archive;
        panel->SaveToFile(wxString::FromUTF8(file), &block, archive, false, true);
        return file;
    }();
    return path;
}

bool HasDisplay(benchmark::State& state)
{
    if (std::getenv("DISPLAY") != nullptr)
        return true;
    state.SkipWithError("needs a display");
    return false;
}

// The library's read of one file, in seconds: what the canvas's load is
// compared with (measured first).
double libraryReadSeconds = 0;

void BM_PanelLoadFromFile(benchmark::State& state)
{
    const wxString file = wxString::FromUTF8(LargePanelFile());
    std::chrono::duration<double> loading{0};
    for (auto _ : state) {
        auto panel = std::make_shared<Platte>(Bench::BenchSettings());
        PanelInfoBlock block{};
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(panel->LoadFromFile(file, block));
        loading += std::chrono::steady_clock::now() - start;
        // Freeing the elements is no part of the read (the canvases are
        // freed later as well).
        state.PauseTiming();
        panel.reset();
        state.ResumeTiming();
    }
    libraryReadSeconds = loading.count() / static_cast<double>(state.iterations());
}

void BM_CanvasLoad(benchmark::State& state)
{
    if (!HasDisplay(state))
        return;
    const wxString file = wxString::FromUTF8(LargePanelFile());
    DialogHost dialogs(Bench::BenchSettings(), nullptr);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    frame->SetClientSize(1200, 800);
    frame->Show();
    std::chrono::duration<double> loading{0};
    for (auto _ : state) {
        auto view = PanelDisplayManager::Create(std::make_shared<Platte>(Bench::BenchSettings()), wxString());
        auto* canvas = new hvnCanvasPlatte(frame, wxDefaultPosition, wxSize(1200, 800), view, dialogs);
        const auto start = std::chrono::steady_clock::now();
        if (!canvas->Load(file, true))
            state.SkipWithError("the file did not load");
        loading += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        canvas->Destroy();
        state.ResumeTiming();
    }
    if (libraryReadSeconds > 0)
        state.counters["times_library_read"] =
            loading.count() / static_cast<double>(state.iterations()) / libraryReadSeconds;
    frame->Destroy();
}

BENCHMARK(BM_PanelLoadFromFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasLoad)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const int result = DesignerBench::Run(argc, argv, "bench_canvas_load", false);
    std::error_code ignored;
    std::filesystem::remove(LargePanelFile(), ignored);
    return result;
}
