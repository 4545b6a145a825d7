// The edits a person makes to everything on a big panel at once, on panels of
// 500 and 5,000 drill holes with every element selected: a step to the right
// with the arrow key, grouping, a step of the group, a quarter turn of it,
// copying and pasting it, ungrouping, deleting every hole, copying and
// pasting the loose holes, and the undo of each, each as its command runs it
// on the main window's canvas. The holes
// (3 mm, as the drill-hole tool places them) lie on a grid of 100 columns
// whose steps differ in x and y. The median of the runs of each step is printed at the
// end with the ratio 5,000 / 500 (10 where a step grows with the panel,
// 100 where it grows with its square). Needs a display (make bench under
// Xvfb, or a desktop); without one it says so and measures nothing.
#include "BenchSettings.h"
#include "Canvas/CanvasPlatte.h"
#include "DesignerBench.h"
#include "MainWin/MainWin.h"
#include "View3D/DeferredRelease.h"
#include "View3D/ExportDialogList.h"

#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>

using namespace Halvorn::PWCore;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int fewHoles = 500;
constexpr int manyHoles = 5000;

// The steps in the order they run and are listed.
const char* const stepNames[] = {
    "nudge all",  "undo nudge", "group",       "nudge group", "undo nudge group", "turn group",
    "undo turn",  "copy",       "paste",       "undo paste",  "ungroup",          "undo ungroup",
    "undo group", "delete",     "undo delete", "copy loose",  "paste loose",      "undo paste loose"};

// The seconds of every run, by step and hole count.
std::map<std::string, std::map<int, std::vector<double>>> samples;

// A panel of the holes on a grid of 100 columns, 7 mm apart across and
// 5 mm up, with 10 mm to the lower left edges.
std::shared_ptr<Platte> HolePanel(int holes)
{
    constexpr int columns = 100;
    const int rows = (holes + columns - 1) / columns;
    auto panel = DesignerBench::NewPanel(20000 + (columns - 1) * 7000, 20000 + (rows - 1) * 5000);
    for (int i = 0; i < holes; ++i)
        panel->CreateElement(ElementTypeNumber::Hole, 0, {10000 + (i % columns) * 7000, 10000 + (i / columns) * 5000},
                             false);
    panel->SetSelection({});
    return panel;
}

void BM_GroupEdits(benchmark::State& state)
{
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display");
        return;
    }
    const int holes = static_cast<int>(state.range(0));
    auto* frame = new MainFrame(Bench::BenchSettings(), DesignerBench::SettingsStoreOfRun(), nullptr, 10096, wxString(),
                                wxDefaultPosition, wxSize(1200, 800), wxDEFAULT_FRAME_STYLE | wxWANTS_CHARS);
    frame->Show();
    wxYield();
    const std::shared_ptr<Platte> panel = HolePanel(holes);
    hvnCanvasPlatte* canvas = frame->AddCanvasPage("group-edits.plw", true, panel);
    wxYield();
    // Each step with its own repaint of the canvas: left to the event loop,
    // the repaint of a quick step would fall into the next one.
    const auto time = [&](const char* step, const std::function<void()>& run) {
        const auto start = Clock::now();
        run();
        canvas->Update();
        wxYield();
        samples[step][holes].push_back(std::chrono::duration<double>(Clock::now() - start).count());
    };
    std::size_t finalCount = 0;
    for (auto _ : state) {
        panel->SelectAll(false);
        time("nudge all", [&] { canvas->NudgeSelection(1, 0); });
        time("undo nudge", [&] { canvas->Undo(); });
        panel->SelectAll(false);
        time("group", [&] { canvas->GroupSelection(); });
        panel->SelectAll(false);
        time("nudge group", [&] { canvas->NudgeSelection(0, 1); });
        time("undo nudge group", [&] { canvas->Undo(); });
        panel->SelectAll(false);
        time("turn group", [&] {
            panel->RotateSelection(panel->GetSelectionRefPoint(false), 90000, false);
            canvas->PanelChanged();
        });
        time("undo turn", [&] { canvas->Undo(); });
        panel->SelectAll(false);
        time("copy", [&] { canvas->ClipboardCopy(); });
        time("paste", [&] { canvas->ClipboardPaste(); });
        time("undo paste", [&] { canvas->Undo(); });
        panel->SelectAll(false);
        time("ungroup", [&] { canvas->UngroupSelection(); });
        time("undo ungroup", [&] { canvas->Undo(); });
        time("undo group", [&] { canvas->Undo(); });
        panel->SelectAll(false);
        time("delete", [&] { canvas->DeleteSelection(); });
        time("undo delete", [&] { canvas->Undo(); });
        panel->SelectAll(false);
        time("copy loose", [&] { canvas->ClipboardCopy(); });
        time("paste loose", [&] { canvas->ClipboardPaste(); });
        time("undo paste loose", [&] { canvas->Undo(); });
        finalCount = static_cast<std::size_t>(panel->GetUndoCount());
    }
    state.counters["steps kept"] = static_cast<double>(finalCount);
    frame->ClosePage(canvas);
    wxYield();
    const auto releases = frame->ExportDialogs().Releases();
    delete frame;
    wxYield();
    releases->JoinAll();
}

BENCHMARK(BM_GroupEdits)->Arg(fewHoles)->Arg(manyHoles)->Iterations(3)->Unit(benchmark::kMillisecond);

void PrintTable()
{
    if (samples.empty())
        return;
    std::printf("\n%-18s %16s %18s %14s\n", "step", "500 holes (ms)", "5,000 holes (ms)", "ratio");
    for (const char* step : stepNames) {
        const auto found = samples.find(step);
        if (found == samples.end() || found->second[fewHoles].empty() || found->second[manyHoles].empty())
            continue;
        const double few = DesignerBench::Median(found->second[fewHoles]) * 1000;
        const double many = DesignerBench::Median(found->second[manyHoles]) * 1000;
        std::printf("%-18s %16.1f %18.1f %14.1f\n", step, few, many, many / few);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const int result = DesignerBench::Run(argc, argv, "bench_group_edits", true);
    PrintTable();
    return result;
}
