// The main window's command state refresh on a large document: a panel of
// 2,000 holes of which 500 are selected, as 50 selected groups of 10, on the
// main window's one page; refreshes per second. Needs a display (make bench
// under Xvfb, or a desktop); without one it says so and measures nothing.
#include "BenchSettings.h"
#include "Canvas/CanvasPlatte.h"
#include "DesignerBench.h"
#include "MainWin/MainWin.h"

#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

constexpr int holeCount = 2000;
constexpr int groupCount = 50;
constexpr int groupSize = 10;

// A panel of 400 x 250 mm with 2,000 holes on a 5 mm raster; the first 500
// holes grouped by ten and the 50 groups selected.
std::shared_ptr<Platte> LargePanel()
{
    auto panel = DesignerBench::PanelWithOutline(400000, 250000);
    std::vector<Element*> holes;
    for (int i = 0; i < holeCount; ++i) {
        Element* hole = panel->AppendElement(std::make_unique<Hole>(panel));
        hole->SetPosition({5000 + (i % 50) * 7500, 5000 + (i / 50) * 6000});
        hole->Update();
        holes.push_back(hole);
    }
    panel->UpdateExtents(Halvorn::Box());
    std::vector<Element*> groups;
    for (int g = 0; g < groupCount; ++g) {
        panel->SetSelection(std::vector<Element*>(holes.begin() + g * groupSize, holes.begin() + (g + 1) * groupSize));
        panel->GroupSelection(true);
        groups.push_back(panel->GetSelection().front());
    }
    panel->SetSelection(groups);
    return panel;
}

void BM_UpdateCommandStates(benchmark::State& state)
{
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display");
        return;
    }
    auto* frame = new MainFrame(Bench::BenchSettings(), DesignerBench::SettingsStoreOfRun(), nullptr, 10096, wxString(),
                                wxDefaultPosition, wxSize(1200, 800), wxDEFAULT_FRAME_STYLE | wxWANTS_CHARS);
    frame->Show();
    frame->AddCanvasPage("bench.plw", true, LargePanel());
    wxYield();
    for (auto _ : state)
        frame->UpdateCommandStates();
    state.counters["refreshes/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    delete frame;
    wxYield();
}

BENCHMARK(BM_UpdateCommandStates)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return DesignerBench::Run(argc, argv, "bench_command_states", true);
}
