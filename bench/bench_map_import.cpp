// A map drawing imported the import controller's way, without windows: an
// outline of 5,000 or 10,000 short lines, jagged like a coastline, with 200
// closed shapes inside (lakes, round and square marks), read, recognised,
// its equal elements grouped, the selection applied and the elements taken
// over into a new panel whose outline is the drawing's outer chain. Per
// import (goal: 2 s at 10,000 lines) and, in the same run, the time at
// 10,000 lines over the time at 5,000 (goal: at most 2.5).
#include "CoastlineDrawing.h"

#include "Import/DxfImportModel.h"
#include "Other/GlobalSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/Element.h"
#include "Panel/Platte.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string& DrawingFile(int lines)
{
    static std::map<int, std::string> files;
    std::string& file = files[lines];
    if (file.empty()) {
        file = (std::filesystem::temp_directory_path() / ("pw-bench-map-" + std::to_string(lines) + ".dxf")).string();
        std::ofstream(file) << ImportTest::MakeCoastlineDrawing(lines, 200).text;
    }
    return file;
}

struct Imported {
    std::size_t elements = 0;
    double outlineWidth = 0.0; // mm
    double outlineHeight = 0.0;
};

// One import as the controller runs it for a new panel.
Imported Import(const wxString& path)
{
    Halvorn::DxfImportModel model(Halvorn::DefaultImportOptions(), Halvorn::ImportPanelOptions{}, false);
    model.LoadFile(path);
    model.Run();
    model.Elements.GroupByDescription();
    model.ApplySelection(true);
    auto panel = std::make_shared<Halvorn::PWCore::Platte>();
    std::vector<Halvorn::PWCore::Element*> elements;
    for (Halvorn::PWCore::Element* e = model.PreviewPanel->GetFirstElement(); e != nullptr; e = e->GetNext())
        elements.push_back(e);
    for (Halvorn::PWCore::Element* element : elements)
        panel->TakeOverElement(element, false);
    Imported result;
    result.elements = elements.size();
    if (const Halvorn::PWCore::Border* outline = panel->GetBorder()) {
        result.outlineWidth = outline->Width / 1000.0;
        result.outlineHeight = outline->Height / 1000.0;
    }
    return result;
}

// The median milliseconds of `runs` imports.
double ImportMilliseconds(int lines, int runs, Imported& imported)
{
    const wxString path = wxString::FromUTF8(DrawingFile(lines));
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        imported = Import(path);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void BM_MapImport(benchmark::State& state)
{
    GlobalSettings.IniPath = wxString::FromUTF8(PW_SHIPPED_CONFIG_DIR "/");
    const int lines = static_cast<int>(state.range(0));
    Imported imported;
    for (auto _ : state)
        imported = Import(wxString::FromUTF8(DrawingFile(lines)));
    state.counters["elements"] = static_cast<double>(imported.elements);
    state.counters["outline_w_mm"] = imported.outlineWidth;
    state.counters["outline_h_mm"] = imported.outlineHeight;
}
BENCHMARK(BM_MapImport)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Both sizes in one run, interleaved, and the ratio of their medians.
void BM_MapImportGrowth(benchmark::State& state)
{
    GlobalSettings.IniPath = wxString::FromUTF8(PW_SHIPPED_CONFIG_DIR "/");
    double small = 0.0, large = 0.0;
    Imported imported;
    for (auto _ : state) {
        std::vector<double> smalls, larges;
        for (int round = 0; round < 3; ++round) {
            smalls.push_back(ImportMilliseconds(5000, 1, imported));
            larges.push_back(ImportMilliseconds(10000, 1, imported));
        }
        std::sort(smalls.begin(), smalls.end());
        std::sort(larges.begin(), larges.end());
        small = smalls[1];
        large = larges[1];
    }
    state.counters["ms_5000"] = small;
    state.counters["ms_10000"] = large;
    state.counters["growth"] = large / small;
}
BENCHMARK(BM_MapImportGrowth)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
