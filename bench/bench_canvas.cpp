// The canvas's paint on a large document: a panel of 400 x 200 mm with
// 2,000 holes in a canvas of 1600 x 1000 pixels. A full repaint (panel
// picture rebuilt) against the panel's own drawing on a bitmap of that size
// (the ratio shows what the picture and its overlay cost on top), and
// rubber-band updates per second over the kept picture. Needs a display
// (make bench under Xvfb, or a desktop); without one it says so and
// measures nothing.
#include "BenchSettings.h"
#include "Canvas/CanvasPlatte.h"
#include "DesignerBench.h"
#include "dlgOther/Common/DialogHost.h"

#include "Panel/Elements/Hole.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include <wx/dcmemory.h>
#include <wx/frame.h>

using namespace Halvorn::PWCore;

namespace {

constexpr int holeCount = 2000;
constexpr int width = 1600;
constexpr int height = 1000;

// 400 x 200 mm with 2,000 holes on a raster of 8 x 4 mm.
std::shared_ptr<Platte> LargePanel()
{
    auto panel = DesignerBench::PanelWithOutline(400000, 200000);
    for (int i = 0; i < holeCount; ++i) {
        Element* hole = panel->AppendElement(std::make_unique<Hole>(panel));
        hole->SetPosition({4000 + (i % 50) * 8000, 3000 + (i / 50) * 4900});
        hole->Update();
    }
    panel->UpdateExtents(Halvorn::Box());
    return panel;
}

// A shown frame with the canvas of the large panel, zoomed to the panel.
struct CanvasFixture {
    CanvasFixture()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "bench");
        frame->SetClientSize(width, height);
        view = PanelDisplayManager::Create(LargePanel(), wxString());
        canvas = new hvnCanvasPlatte(frame, wxDefaultPosition, wxSize(width, height), view, dialogs);
        frame->Show();
        wxYield();
        canvas->ZoomToPanel();
        wxYield();
    }
    ~CanvasFixture()
    {
        frame->Destroy();
        wxYield();
    }
    // The canvas's dialogs' host, without store.
    DialogHost dialogs{Bench::BenchSettings(), nullptr};
    wxFrame* frame;
    std::shared_ptr<PanelDisplayManager> view;
    hvnCanvasPlatte* canvas;
};

bool HasDisplay(benchmark::State& state)
{
    if (std::getenv("DISPLAY") != nullptr)
        return true;
    state.SkipWithError("needs a display");
    return false;
}

void BM_CanvasFullRepaint(benchmark::State& state)
{
    if (!HasDisplay(state))
        return;
    CanvasFixture fixture;
    const wxSize client = fixture.canvas->GetClientSize();
    wxBitmap bitmap(client.GetWidth(), client.GetHeight(), 24);
    for (auto _ : state) {
        wxMemoryDC dc(bitmap);
        fixture.canvas->DoPrepareDC(dc);
        fixture.canvas->InvalidatePanelPicture();
        fixture.canvas->DrawPanel(dc);
    }
}

void BM_PanelDrawOnBitmap(benchmark::State& state)
{
    if (!HasDisplay(state))
        return;
    CanvasFixture fixture;
    const wxSize client = fixture.canvas->GetClientSize();
    wxBitmap bitmap(client.GetWidth(), client.GetHeight(), 24);
    Platte& panel = *fixture.view->panel;
    for (auto _ : state) {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        panel.DrawOnDC(dc, panel.GetSettings().ViewOrg, 2, true, nullptr);
    }
}

void BM_RubberBandUpdate(benchmark::State& state)
{
    if (!HasDisplay(state))
        return;
    CanvasFixture fixture;
    const wxSize client = fixture.canvas->GetClientSize();
    wxBitmap bitmap(client.GetWidth(), client.GetHeight(), 24);
    {
        // The panel picture, built once before the band moves over it.
        wxMemoryDC dc(bitmap);
        fixture.canvas->DoPrepareDC(dc);
        fixture.canvas->DrawPanel(dc);
    }
    fixture.canvas->BeginBox(hvnCanvasPlatte::RectangleBox, {10000, 10000}, wxPoint(40, 960), false);
    int step = 0;
    for (auto _ : state) {
        ++step;
        const int x = 20000 + (step % 300) * 1000;
        fixture.canvas->DoBox({x, 150000}, wxPoint(x / 250, 200), false, false);
        wxMemoryDC dc(bitmap);
        fixture.canvas->DoPrepareDC(dc);
        fixture.canvas->DrawPanel(dc);
    }
    state.counters["updates/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_CanvasFullRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelDrawOnBitmap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RubberBandUpdate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return DesignerBench::Run(argc, argv, "bench_canvas", false);
}
