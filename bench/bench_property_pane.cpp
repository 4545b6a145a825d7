// The property pane's rebuild for a large selection: 1,000 selected holes
// on a panel, the pane in a frame of its own; rebuilds per second. Needs a
// display (make bench under Xvfb, or a desktop); without one it says so and
// measures nothing.
#include "BenchSettings.h"
#include "DesignerBench.h"
#include "dlgOther/Common/DialogHost.h"

#include "dlgOther/Panes/PanelProperty.h"

#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>

using namespace Halvorn::PWCore;

namespace {

constexpr int holeCount = 1000;

// A panel of 400 x 250 mm with 1,000 holes on a raster, all selected.
std::shared_ptr<Platte> SelectedHoles()
{
    auto panel = DesignerBench::PanelWithOutline(400000, 250000);
    std::vector<Element*> holes;
    for (int i = 0; i < holeCount; ++i) {
        auto hole = std::make_unique<Hole>(panel);
        hole->SetUnitSystem(0);
        hole->SetDiameter(3000 + (i % 5) * 500);
        hole->SetPosition({5000 + (i % 50) * 7500, 5000 + (i / 50) * 12000});
        hole->Update();
        Element* added = panel->AppendElement(std::move(hole));
        panel->MakeIdsUnique(*added);
        holes.push_back(added);
    }
    panel->UpdateExtents(Halvorn::Box());
    panel->SetSelection(holes);
    return panel;
}

void BM_RebuildPropertyPane(benchmark::State& state)
{
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display");
        return;
    }
    DialogHost dialogs(Bench::BenchSettings(), nullptr);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(300, 800));
    auto* pane =
        new hvnPanelProperty(dialogs, frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    frame->Show();
    pane->Panel = SelectedHoles();
    wxYield();
    for (auto _ : state)
        pane->UpdateProperties();
    state.counters["rebuilds/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    delete frame;
    wxYield();
}

BENCHMARK(BM_RebuildPropertyPane)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return DesignerBench::Run(argc, argv, "bench_property_pane", true);
}
