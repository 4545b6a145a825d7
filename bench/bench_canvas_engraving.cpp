// The canvas's drawing of an HPGL engraving of a million points (1,000
// strokes of 1,000 points over 100 x 80 mm) on a 200 x 150 mm panel in a
// canvas of 1600 x 1000 pixels: the first paint (the engraving's strokes
// taken, their picture made on a thread of its own) and the time until the
// picture shows, a repaint of the panel picture (the engraving from its kept
// picture) and a repaint after the engraving moved by 1 mm, with the
// pictures made in each. Goal: a repaint within 0.5 s.
// Needs a display (make bench under Xvfb, or a desktop); without one it
// says so and measures nothing.
#include "BenchSettings.h"
#include "Canvas/CanvasPlatte.h"
#include "DesignerBench.h"
#include "dlgOther/Common/DialogHost.h"

#include "Display/ElementPictures.h"
#include "Panel/Elements/HPGLGravur.h"
#include "Panel/Objects/HPGLFile.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/PanelElementLists.h"
#include "Panel/Platte.h"
#include "Paths/Path.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/frame.h>

using namespace Halvorn::PWCore;

namespace {

constexpr int width = 1600;
constexpr int height = 1000;

std::shared_ptr<Platte> EngravedPanel()
{
    auto panel = DesignerBench::PanelWithOutline(200000, 150000);
    auto file = std::make_unique<THPGLFile>();
    std::vector<Halvorn::Path> strokes;
    for (int s = 0; s < 1000; ++s) {
        const double y = s * 0.08;
        Halvorn::Path path(Halvorn::Point<double, 0u>(0.0, y));
        for (int i = 1; i < 1000; ++i)
            path.LineTo({0.1 * i, y + 0.025 * ((i * 7 + s) % 5)});
        strokes.push_back(std::move(path));
    }
    file->AddPenPaths(strokes, 1);
    file->ComputeBounds();
    file->Name = "million.plt";
    THPGLFile* raw = file.get();
    panel->GetHPGLFiles().Add(std::move(file));
    auto engraving = std::make_unique<HPGLGravur>(PanelOf(*panel->GetFirstElement()));
    engraving->SetPropertyInt("File", panel->GetHPGLFiles().IndexOf(raw));
    engraving->SetPosition({100000, 75000});
    engraving->Update();
    panel->AppendElement(std::move(engraving));
    panel->UpdateExtents(Halvorn::Box());
    return panel;
}

struct CanvasFixture {
    CanvasFixture()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "bench");
        frame->SetClientSize(width, height);
        view = PanelDisplayManager::Create(EngravedPanel(), wxString());
        canvas = new hvnCanvasPlatte(frame, wxDefaultPosition, wxSize(width, height), view, dialogs);
        frame->Show();
        wxYield();
        canvas->ZoomToPanel();
        wxYield();
        bitmap = wxBitmap(canvas->GetClientSize().GetWidth(), canvas->GetClientSize().GetHeight(), 24);
    }
    ~CanvasFixture()
    {
        frame->Destroy();
        wxYield();
    }
    // One paint with the panel picture rebuilt; its seconds.
    double Repaint()
    {
        const auto start = std::chrono::steady_clock::now();
        wxMemoryDC dc(bitmap);
        canvas->DoPrepareDC(dc);
        canvas->InvalidatePanelPicture();
        canvas->DrawPanel(dc);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // The canvas's dialogs' host, without store.
    DialogHost dialogs{Bench::BenchSettings(), nullptr};
    wxFrame* frame;
    std::shared_ptr<PanelDisplayManager> view;
    hvnCanvasPlatte* canvas;
    wxBitmap bitmap;
};

bool HasDisplay(benchmark::State& state)
{
    if (std::getenv("DISPLAY") != nullptr)
        return true;
    state.SkipWithError("needs a display");
    return false;
}

void BM_EngravingFirstPicture(benchmark::State& state)
{
    if (!HasDisplay(state))
        return;
    std::vector<double> ready;
    for (auto _ : state) {
        CanvasFixture fixture;
        const auto start = std::chrono::steady_clock::now();
        state.SetIterationTime(fixture.Repaint());
        // The picture made on its thread, and the repaint it asks for.
        while (fixture.canvas->GetElementPictures().MakingCount() > 0 &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
            wxYield();
            fixture.Repaint();
        }
        ready.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.counters["pictures_made"] = static_cast<double>(fixture.canvas->GetElementPictures().MadeCount());
    }
    state.counters["picture_shown_s"] = DesignerBench::Median(ready);
}

void BM_EngravingRepaint(benchmark::State& state)
{
    if (!HasDisplay(state))
        return;
    CanvasFixture fixture;
    fixture.Repaint();
    for (auto _ : state)
        state.SetIterationTime(fixture.Repaint());
    state.counters["pictures_made"] = static_cast<double>(fixture.canvas->GetElementPictures().MadeCount());
}

void BM_EngravingMoved(benchmark::State& state)
{
    if (!HasDisplay(state))
        return;
    CanvasFixture fixture;
    fixture.Repaint();
    Element* engraving = fixture.view->panel->GetFirstElement()->GetNext();
    int step = 0;
    for (auto _ : state) {
        engraving->SetPosition({100000 + (++step % 2) * 1000, 75000});
        engraving->Update();
        state.SetIterationTime(fixture.Repaint());
    }
    state.counters["pictures_made"] = static_cast<double>(fixture.canvas->GetElementPictures().MadeCount());
}

BENCHMARK(BM_EngravingFirstPicture)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngravingRepaint)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngravingMoved)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return DesignerBench::Run(argc, argv, "bench_canvas_engraving", false);
}
