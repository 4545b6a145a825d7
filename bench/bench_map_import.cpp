// A map drawing imported the import controller's way, without windows: an
// outline of 5,000 to 40,000 short lines, jagged like a coastline, with 200
// closed shapes inside (lakes, round and square marks), read, recognised,
// its equal elements grouped, the selection applied and the elements taken
// over into a new panel whose outline is the drawing's outer chain. Per
// import (goals: 1 s for the map of 10,052 lines, 4 s at 40,000 lines) and,
// in one run with the sizes interleaved, the time at each doubling of the
// lines over the time before it (goal: at most 2.3 each), for the generated
// coastline and for the fuzzing inputs' jagged outline of 40,000 lines
// drawn through every 8th, 4th, 2nd and each of its points.
#include "BenchSettings.h"
#include "ControllerImport.h"

#include "CoastlineDrawing.h"
#include "OutlineHalvings.h"

#include "Panel/Elements/Border.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The path of the drawing `make` gives, written to the temporary folder
// as `name` once per run.
template <class Make>
const std::string& TemporaryDrawing(const std::string& name, Make make)
{
    static std::map<std::string, std::string> files;
    std::string& file = files[name];
    if (file.empty()) {
        file = (std::filesystem::temp_directory_path() / name).string();
        std::ofstream(file) << make();
    }
    return file;
}

const std::string& DrawingFile(int lines)
{
    return TemporaryDrawing("pw-bench-map-" + std::to_string(lines) + ".dxf",
                            [lines] { return ImportTest::MakeCoastlineDrawing(lines, 200).text; });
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
        result.outlineWidth = outline->GetWidth() / 1000.0;
        result.outlineHeight = outline->GetHeight() / 1000.0;
    }
    return result;
}

// The milliseconds of one import of the drawing at `path`.
double ImportMilliseconds(const std::string& path, Imported& imported)
{
    const auto start = std::chrono::steady_clock::now();
    imported = Import(wxString::FromUTF8(path));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The fuzzing inputs' jagged outline of 40,000 lines drawn through every
// `every`-th point (the input read once per run); empty when the input is
// not there.
const std::string& HalvingFile(int every)
{
    static const std::optional<BenchImport::DrawnOutline> outline =
        BenchImport::DrawnOutline::Read(PW_FUZZ_FINDINGS_DIR "/fuzz_dxf_import/edge-outline-40000-lines");
    static const std::string none;
    if (!outline)
        return none;
    return TemporaryDrawing("pw-bench-outline-every-" + std::to_string(every) + ".dxf",
                            [every] { return outline->Drawing(static_cast<std::size_t>(every)); });
}

void BM_MapImport(benchmark::State& state)
{
    Bench::BenchSettings().IniPath = wxString::FromUTF8(PW_SHIPPED_CONFIG_DIR "/");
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

// The medians of three imports of each file, interleaved with the other
// families' imports by the caller: the times of each round appended.
struct Family {
    std::vector<std::string> files;
    std::vector<std::vector<double>> times;
    bool refusedLast = false;

    explicit Family(std::vector<std::string> paths) : files(std::move(paths)), times(files.size()) {}
    void Round(Imported& imported)
    {
        for (std::size_t i = 0; i < files.size(); ++i) {
            times[i].push_back(ImportMilliseconds(files[i], imported));
            refusedLast = imported.refused;
        }
    }
    std::vector<double> Medians()
    {
        std::vector<double> medians;
        for (std::vector<double>& t : times) {
            std::sort(t.begin(), t.end());
            medians.push_back(t[t.size() / 2]);
        }
        return medians;
    }
};

// The largest ratio of a median to the one before it, each median and ratio
// set as counters named with `prefix` and the size.
double WorstDoubling(benchmark::State& state, const char* prefix, const int* sizes, const std::vector<double>& medians)
{
    double worst = 0.0;
    for (std::size_t i = 0; i < medians.size(); ++i) {
        state.counters[std::string("ms") + prefix + std::to_string(sizes[i])] = medians[i];
        if (i > 0) {
            const double doubling = medians[i] / medians[i - 1];
            worst = std::max(worst, doubling);
            state.counters[std::string("doubling") + prefix + std::to_string(sizes[i])] = doubling;
        }
    }
    return worst;
}

// The sizes from 5,000 to 40,000 lines in one run, interleaved, the median
// of three imports each, with the ratio of each doubling and the goals:
// the generated coastline, and the fuzzing inputs' outline of 40,000 lines
// with its halvings where that input is there.
void BM_MapImportDoublings(benchmark::State& state)
{
    Bench::BenchSettings().IniPath = wxString::FromUTF8(PW_SHIPPED_CONFIG_DIR "/");
    constexpr int sizes[] = {5000, 10000, 20000, 40000};
    std::vector<std::string> coastFiles, halvingFiles;
    for (const int lines : sizes) {
        coastFiles.push_back(DrawingFile(lines));
        halvingFiles.push_back(HalvingFile(40000 / lines));
    }
    const bool halvings =
        std::none_of(halvingFiles.begin(), halvingFiles.end(), [](const std::string& file) { return file.empty(); });
    Imported imported;
    for (auto _ : state) {
        Family coast(coastFiles), map({DrawingFile(10052)}),
            outline(halvings ? halvingFiles : std::vector<std::string>{});
        for (int round = 0; round < 3; ++round) {
            coast.Round(imported);
            map.Round(imported);
            outline.Round(imported);
        }
        const std::vector<double> medians = coast.Medians();
        const double mapTime = map.Medians().front();
        state.counters["ms_map_10052"] = mapTime;
        std::printf("map import: 10,052 lines %.0f ms (goal 1000 ms), 40,000 lines %.0f ms%s (goal 4000 ms), "
                    "worst doubling %.2f (goal 2.3)\n",
                    mapTime, medians.back(), coast.refusedLast ? " refused" : "",
                    WorstDoubling(state, "_", sizes, medians));
        if (!halvings) {
            std::printf("the fuzzing inputs' outline of 40,000 lines is not in %s: its halvings are not measured\n",
                        PW_FUZZ_FINDINGS_DIR);
            continue;
        }
        const std::vector<double> outlineMedians = outline.Medians();
        const double worst = WorstDoubling(state, "_outline_", sizes, outlineMedians);
        std::printf("the fuzzing inputs' outline of 40,000 lines and its halvings:");
        for (std::size_t i = 0; i < outlineMedians.size(); ++i)
            std::printf(" %d lines %.0f ms%s", sizes[i], outlineMedians[i], i + 1 < outlineMedians.size() ? "," : "");
        std::printf("%s (goal 4000 ms at 40,000), worst doubling %.2f (goal 2.3)\n",
                    outline.refusedLast ? " refused" : "", worst);
    }
}
BENCHMARK(BM_MapImportDoublings)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
