// A map drawing imported the import controller's way, without windows: an
// outline of 5,000 to 40,000 short lines, jagged like a coastline, with 200
// closed shapes inside (lakes, round and square marks), read, recognised,
// its equal elements grouped, the selection applied and the elements taken
// over into a new panel whose outline is the drawing's outer chain. Per
// import (goals: 1 s for the map of 10,052 lines, 4 s at 40,000 lines) and,
// in one run with the sizes interleaved, the time at each doubling of the
// lines over the time before it (goal: at most 2.3 each).
#include "ControllerImport.h"

#include "CoastlineDrawing.h"

#include "Other/GlobalSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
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
    // The import refused the drawing (its message): the milling of the
    // outline beyond its budget.
    bool refused = false;
};

Imported ImportOnce(const wxString& path);

// One import as the controller runs it for a new panel; a refusal counts as
// its end.
Imported Import(const wxString& path)
{
    try {
        return ImportOnce(path);
    } catch (const Halvorn::Goof& error) {
        static bool told = false;
        if (!told)
            std::printf("import refused: %s\n", error.Message().utf8_str().data());
        told = true;
        Imported refused;
        refused.refused = true;
        return refused;
    }
}

Imported ImportOnce(const wxString& path)
{
    const BenchImport::Imported imported = BenchImport::IntoNewPanel(path, std::nullopt, false);
    const auto& panel = imported.panel;
    Imported result;
    result.elements = imported.taken;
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
    state.counters["refused"] = imported.refused ? 1.0 : 0.0;
}
BENCHMARK(BM_MapImport)->Arg(5000)->Arg(10052)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The sizes from 5,000 to 40,000 lines in one run, interleaved, the median
// of three imports each, with the ratio of each doubling and the goals.
void BM_MapImportDoublings(benchmark::State& state)
{
    GlobalSettings.IniPath = wxString::FromUTF8(PW_SHIPPED_CONFIG_DIR "/");
    constexpr int sizes[] = {5000, 10000, 20000, 40000};
    double medians[std::size(sizes)] = {};
    bool refused[std::size(sizes)] = {};
    double map = 0.0;
    Imported imported;
    for (auto _ : state) {
        std::vector<double> times[std::size(sizes)];
        std::vector<double> maps;
        for (int round = 0; round < 3; ++round) {
            for (std::size_t i = 0; i < std::size(sizes); ++i) {
                times[i].push_back(ImportMilliseconds(sizes[i], 1, imported));
                refused[i] = imported.refused;
            }
            maps.push_back(ImportMilliseconds(10052, 1, imported));
        }
        for (std::size_t i = 0; i < std::size(sizes); ++i) {
            std::sort(times[i].begin(), times[i].end());
            medians[i] = times[i][1];
        }
        std::sort(maps.begin(), maps.end());
        map = maps[1];
    }
    double worst = 0.0;
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        state.counters["ms_" + std::to_string(sizes[i])] = medians[i];
        if (i > 0) {
            const double doubling = medians[i] / medians[i - 1];
            worst = std::max(worst, doubling);
            state.counters["doubling_" + std::to_string(sizes[i])] = doubling;
        }
    }
    state.counters["ms_map_10052"] = map;
    std::printf("map import: 10,052 lines %.0f ms (goal 1000 ms), 40,000 lines %.0f ms%s (goal 4000 ms), "
                "worst doubling %.2f (goal 2.3)\n",
                map, medians[std::size(sizes) - 1], refused[std::size(sizes) - 1] ? " refused" : "", worst);
}
BENCHMARK(BM_MapImportDoublings)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
