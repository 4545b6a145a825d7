// The surfaces of an HPGL engraving of 8 pens with 500 strokes each: the
// call that rebuilds the pen surfaces against the calls that copy them out
// of the clean cache, and the ratio of the two.
#include "Panel/Elements/HPGLGravur.h"
#include "Paths/Path.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using Halvorn::PWCore::HPGLGravur;

constexpr int PenCount = 8;
constexpr int StrokesPerPen = 500;

// The drawing: each stroke a short zig-zag of four lines.
std::unique_ptr<THPGLFile> MakeDrawing()
{
    auto file = std::make_unique<THPGLFile>();
    for (int pen = 0; pen < PenCount; ++pen) {
        std::vector<Halvorn::Path> strokes;
        for (int i = 0; i < StrokesPerPen; ++i) {
            const double x = (i % 50) * 2.0;
            const double y = pen * 20.0 + (i / 50) * 2.0;
            Halvorn::Path path(Halvorn::Point<double, 0u>(x, y));
            path.LineTo({x + 0.5, y + 1.0});
            path.LineTo({x + 1.0, y});
            path.LineTo({x + 1.5, y + 1.0});
            path.LineTo({x + 2.0, y});
            strokes.push_back(path);
        }
        file->AddPenPaths(strokes, pen + 1);
    }
    file->ComputeBounds();
    return file;
}

struct Engraving {
    Engraving() : file(MakeDrawing()), element(std::weak_ptr<Halvorn::PWCore::ElementPanel>())
    {
        element.SetFile(file.get());
        element.SetPens(file->PenSettings);
        element.MarkCacheDirty();
        element.Update();
    }
    std::unique_ptr<THPGLFile> file;
    HPGLGravur element;
};

void BM_SurfacesRebuilt(benchmark::State& state)
{
    Engraving engraving;
    for (auto _ : state) {
        engraving.element.MarkCacheDirty();
        benchmark::DoNotOptimize(engraving.element.GetSurfaces());
    }
}
BENCHMARK(BM_SurfacesRebuilt)->Unit(benchmark::kMillisecond);

void BM_SurfacesFromCleanCache(benchmark::State& state)
{
    Engraving engraving;
    engraving.element.GetSurfaces();
    for (auto _ : state)
        benchmark::DoNotOptimize(engraving.element.GetSurfaces());
}
BENCHMARK(BM_SurfacesFromCleanCache)->Unit(benchmark::kMillisecond);

// Both in one run: the counter "ratio" is how many clean calls cost as much
// as one rebuilding call.
void BM_RebuildAgainstClean(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Engraving engraving;
    Clock::duration rebuilt{}, clean{};
    for (auto _ : state) {
        const Clock::time_point a = Clock::now();
        engraving.element.MarkCacheDirty();
        benchmark::DoNotOptimize(engraving.element.GetSurfaces());
        const Clock::time_point b = Clock::now();
        benchmark::DoNotOptimize(engraving.element.GetSurfaces());
        const Clock::time_point c = Clock::now();
        rebuilt += b - a;
        clean += c - b;
    }
    state.counters["ratio"] = clean.count() > 0 ? static_cast<double>(rebuilt.count()) / clean.count() : 0.0;
}
BENCHMARK(BM_RebuildAgainstClean)->Unit(benchmark::kMillisecond);

} // namespace
