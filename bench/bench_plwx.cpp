// The XML exchange file of a large panel: writing and reading 5,000 holes
// on a panel of 400 x 250 mm as ".plwx" against the panel file's SaveToFile
// and LoadFromFile of the same panel, measured first (the counters
// "times_panel_file" show what the exchange file costs on top). Neither
// needs a display.
#include "BenchSettings.h"
#include "DesignerBench.h"
#include "Exchange/PlwxFile.h"

#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

using namespace Halvorn::PWCore;

namespace {

constexpr int holeCount = 5000;

std::shared_ptr<Platte> LargePanel()
{
    auto panel = DesignerBench::PanelWithOutline(400000, 250000);
    for (int i = 0; i < holeCount; ++i) {
        Element* hole = panel->AppendElement(std::make_unique<Hole>(panel));
        // 100 columns by 50 rows. The last hole, i = 4999, lies at 3000 + 99 * 3900 = 389100 and
        // 3000 + 49 * 4900 = 243100, inside the outline of 400000 x 250000. A larger holeCount
        // adds rows, and a 51st would lie at 248000, close to the edge.
        hole->SetPosition({3000 + (i % 100) * 3900, 3000 + (i / 100) * 4900});
        hole->Update();
    }
    panel->UpdateExtents(Halvorn::Box());
    return panel;
}

// The panel is built at the first call and shared from then on, so both writing benchmarks save
// the same content.
const std::shared_ptr<Platte>& Panel()
{
    static const std::shared_ptr<Platte> panel = LargePanel();
    return panel;
}

// The files of this process: runs side by side each read their own.
std::filesystem::path TempPath(const char* extension)
{
    return std::filesystem::temp_directory_path() /
           ("bench-plwx-" + std::to_string(static_cast<long>(getpid())) + extension);
}

wxString TempFile(const char* extension)
{
    return wxString::FromUTF8(TempPath(extension).string());
}

// Seconds per pass of the panel file, left here for the two exchange file benchmarks to divide by.
// Zero means not measured, for instance when a filter leaves those benchmarks out; the ratio is
// then not reported.
double saveSeconds = 0;
double loadSeconds = 0;

// Runs the whole benchmark loop itself, so a caller must not loop over the state again. It keeps
// its own clock because the mean is needed as a number within the program, for the ratios.
template <class Step>
double Seconds(benchmark::State& state, Step&& step)
{
    std::chrono::duration<double> total{0};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        total += std::chrono::steady_clock::now() - start;
    }
    return total.count() / static_cast<double>(state.iterations());
}

void BM_SaveToFile(benchmark::State& state)
{
    const wxString file = TempFile(".plw");
    saveSeconds = Seconds(state, [&] {
        PanelInfoBlock block{};
        Platte::FillPanelInfo(*Panel(), block, true);
        wxString archive;
        benchmark::DoNotOptimize(Panel()->SaveToFile(file, &block, archive, false, true));
    });
}

void BM_LoadFromFile(benchmark::State& state)
{
    // Reads the file that BM_SaveToFile left behind and so depends on that having run earlier in
    // this process.
    const wxString file = TempFile(".plw");
    std::chrono::duration<double> total{0};
    for (auto _ : state) {
        auto panel = std::make_shared<Platte>(Bench::BenchSettings());
        PanelInfoBlock block{};
        // The clock starts after the panel is constructed, so loadSeconds covers LoadFromFile
        // alone.
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(panel->LoadFromFile(file, block));
        total += std::chrono::steady_clock::now() - start;
        // Destroying the loaded panel is kept out of the benchmark's own timing as well.
        state.PauseTiming();
        panel.reset();
        state.ResumeTiming();
    }
    loadSeconds = total.count() / static_cast<double>(state.iterations());
}

void BM_WritePlwxFile(benchmark::State& state)
{
    const wxString file = TempFile(".plwx");
    const double seconds = Seconds(state, [&] { benchmark::DoNotOptimize(WritePlwxFile(file, {Panel()})); });
    if (saveSeconds > 0)
        state.counters["times_panel_file"] = seconds / saveSeconds;
}

void BM_ReadPlwxFile(benchmark::State& state)
{
    // The input is the file left by BM_WritePlwxFile.
    const wxString file = TempFile(".plwx");
    std::chrono::duration<double> total{0};
    for (auto _ : state) {
        wxString error;
        wxString warning;
        PlwxPanels panels;
        const auto start = std::chrono::steady_clock::now();
        if (!ReadPlwxFile(Bench::BenchSettings(), file, error, warning, &panels))
            state.SkipWithError("the exchange file did not read");
        total += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        panels.clear();
        state.ResumeTiming();
    }
    // With 0.3 s per read and a loadSeconds of 0.1 the counter shows 3.
    if (loadSeconds > 0)
        state.counters["times_panel_file"] = total.count() / static_cast<double>(state.iterations()) / loadSeconds;
}

// The order of registration is the order of running: the panel file comes first, so that its times
// are known, and each write comes before the read that needs its file.
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePlwxFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPlwxFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The result is kept until the files are removed, which can only happen once all benchmarks
    // are through. With the error code, remove does not throw if a file was never written.
    const int result = DesignerBench::Run(argc, argv, "bench_plwx", false);
    std::error_code ignored;
    std::filesystem::remove(TempPath(".plw"), ignored);
    std::filesystem::remove(TempPath(".plwx"), ignored);
    return result;
}
