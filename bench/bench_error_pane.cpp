// The error pane's refresh on a large document: a panel of 5,000 elements
// that carry one message each, on the main window's one page; refreshes per
// second. Needs a display (make bench under Xvfb, or a desktop); without one
// it says so and measures nothing.
#include "BenchSettings.h"
#include "Canvas/CanvasPlatte.h"
#include "DesignerBench.h"
#include "MainWin/MainWin.h"

#include "Panel/Platte.h"

#include "CheckedElement.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

constexpr int elementCount = 5000;

// A panel of 400 x 250 mm with 5,000 elements on a raster, each with one
// committed error.
std::shared_ptr<Platte> LargePanel()
{
    auto panel = DesignerBench::PanelWithOutline(400000, 250000);
    const ToolTable tools;
    for (int i = 0; i < elementCount; ++i) {
        auto element = std::make_unique<PanelTest::CheckedElement>(panel);
        element->raise = {5};
        element->SetPosition({2000 + (i % 100) * 4000, 2000 + (i / 100) * 4500});
        Element* added = panel->AppendElement(std::move(element));
        panel->MakeIdsUnique(*added);
        added->Validate(tools, true, false);
    }
    panel->UpdateExtents(Halvorn::Box());
    return panel;
}

void BM_UpdateErrorPane(benchmark::State& state)
{
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display");
        return;
    }
    auto* frame = new MainFrame(Bench::BenchSettings(), DesignerBench::SettingsStoreOfRun(), nullptr, 10096, wxString(),
                                wxDefaultPosition, wxSize(1200, 800), wxDEFAULT_FRAME_STYLE | wxWANTS_CHARS);
    frame->Show();
    hvnCanvasPlatte* canvas = frame->AddCanvasPage("bench.plw", true, LargePanel());
    wxYield();
    for (auto _ : state)
        frame->UpdateErrorPane(canvas);
    state.counters["refreshes/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    delete frame;
    wxYield();
}

BENCHMARK(BM_UpdateErrorPane)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return DesignerBench::Run(argc, argv, "bench_error_pane", true);
}
