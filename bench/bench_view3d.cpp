// The 3D view of a 250 x 120 x 2 mm panel with 500 drill holes of the
// model benchmark, and of a 1000 x 400 mm panel of 5,000: the "3D-Ansicht"
// command until the complete model is shown in its window (the progressive
// build with its answers shown batch by batch, and the paint of a resize
// the hidden progress pane brings), as seconds and as a ratio
// to the one-shot build of the same panel measured before each run, and the
// seconds until the first picture is shown (first_picture_seconds); each
// the median of the runs. Needs a
// display (make bench under Xvfb, or a desktop); without one it says so and
// measures nothing.
#include "BenchSettings.h"
#include "DesignerBench.h"
#include "View3D/DeferredRelease.h"
#include "View3D/Display3DWin.h"
#include "View3D/OCC3DFrame.h"
#include "dlgOther/Common/DialogHost.h"

#include "Model3D/Model3dBuilder.h"
#include "Panel/Elements/Hole.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/statusbr.h>

using namespace Halvorn::PWCore;
using Halvorn::OciCanvas;

namespace {

using Clock = std::chrono::steady_clock;

// A panel of width x height micrometres with drill holes on a grid of the
// columns and rows, dx by dy apart.
std::shared_ptr<Platte> HolePanel(int width, int height, int columns, int rows, int dx, int dy)
{
    auto panel = DesignerBench::PanelWithOutline(width, height);
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row) {
            Element* hole = panel->AppendElement(std::make_unique<Hole>(panel));
            hole->SetPosition({dx / 2 + dx * column, dy / 2 + dy * row});
            hole->Update();
        }
    panel->UpdateExtents(Halvorn::Box());
    return panel;
}

// Settles its promise with the first complete answer.
class CompleteAnswer : public VirtualAnswer, public VirtualOnError {
public:
    void Answer(BuildResult& result, const BuildProgress&) override
    {
        if ((result.flags & AnswerFlags::AnswerComplete) != 0 && !settled_.exchange(true))
            promise_.set_value(true);
    }
    void OnError(const wxString&) override
    {
        if (!settled_.exchange(true))
            promise_.set_value(false);
    }
    std::future<bool> Future() { return promise_.get_future(); }

private:
    std::atomic<bool> settled_{false};
    std::promise<bool> promise_;
};

double OneShotSeconds(const std::shared_ptr<Platte>& panel)
{
    const auto start = Clock::now();
    auto answer = std::make_shared<CompleteAnswer>();
    std::future<bool> done = answer->Future();
    {
        Model3dBuilder builder(Bench::BenchSettings(), answer, answer, false);
        panel->DrawTo(builder, false, true);
        done.get();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void MeasureView(benchmark::State& state, const std::shared_ptr<Platte>& panel)
{
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display");
        return;
    }
    DialogHost dialogs(Bench::BenchSettings(), DesignerBench::SettingsStoreOfRun());
    auto* parent = new wxFrame(nullptr, wxID_ANY, "bench");
    parent->Show();
    auto registry = PanelDisplayManager::Create(panel, wxString());
    const auto releases = std::make_shared<DeferredRelease>();
    const auto openViews = std::make_shared<OpenViewList>();
    std::vector<double> oneShots, views, firstPictures;
    for (auto _ : state) {
        // The floor beside each run, so that both meet the same load.
        state.PauseTiming();
        oneShots.push_back(OneShotSeconds(registry->panel));
        state.ResumeTiming();
        const auto start = Clock::now();
        double firstPicture = 0;
        Display3DWin::Open(openViews, registry, parent, "bench.plw", nullptr, releases, dialogs);
        if (openViews->empty()) {
            state.SkipWithError("the 3D view did not open");
            break;
        }
        OCC3DFrame* frame = openViews->back().view->Frame();
        while (frame->Canvas()->Shown().empty() || !frame->GetStatusBar()->GetStatusText(0).empty()) {
            wxTheApp->ProcessPendingEvents();
            wxYield();
            if (firstPicture == 0 && !frame->Canvas()->Shown().empty())
                firstPicture = std::chrono::duration<double>(Clock::now() - start).count();
        }
        if (firstPicture == 0)
            firstPicture = std::chrono::duration<double>(Clock::now() - start).count();
        // The picture the user is left with: a window whose progress pane
        // hid as the model completed draws it at the paint of its resize.
        OciCanvas* canvas = frame->Canvas();
        const auto resized = [canvas] {
            Standard_Integer width = 0, height = 0;
            canvas->View()->Window()->Size(width, height);
            return canvas->GetClientSize() * canvas->GetContentScaleFactor() == wxSize(width, height);
        };
        for (int turn = 0; turn < 1000 && !resized(); ++turn)
            wxYield();
        canvas->Update();
        views.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        firstPictures.push_back(firstPicture);
        state.PauseTiming();
        frame->Close(true);
        wxYield();
        releases->JoinAll();
        state.ResumeTiming();
    }
    if (!views.empty()) {
        const double seconds = DesignerBench::Median(views);
        const double oneShot = DesignerBench::Median(oneShots);
        state.counters["seconds"] = seconds;
        state.counters["one_shot_seconds"] = oneShot;
        state.counters["ratio_to_one_shot"] = seconds / oneShot;
        state.counters["first_picture_seconds"] = DesignerBench::Median(firstPictures);
    }
    parent->Destroy();
    wxYield();
}

// 25 columns of 20 rows, 10 mm by 6 mm apart.
void BM_View3DCommandToCompleteModel(benchmark::State& state)
{
    MeasureView(state, HolePanel(250000, 120000, 25, 20, 10000, 6000));
}

// The panel of 5,000 elements: 1000 x 400 mm, 100 columns of 50 rows, 10 mm
// by 8 mm apart.
void BM_View3DOf5000Holes(benchmark::State& state)
{
    MeasureView(state, HolePanel(1000000, 400000, 100, 50, 10000, 8000));
}

BENCHMARK(BM_View3DCommandToCompleteModel)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_View3DOf5000Holes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return DesignerBench::Run(argc, argv, "bench_view3d", false);
}
