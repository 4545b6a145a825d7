// Reading a 20 MB DXF drawing of LINEs and ARCs, in megabytes per second:
// the reader alone (a creation interface that ignores everything) and the
// whole import into paths.
#include "Dxf/CadFile.h"
#include "Dxf/DxfCreationInterface.h"
#include "Dxf/DxfReader.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

// A lower bound: entities are added until it is reached, so the file ends up slightly larger.
// Rates use the measured size instead.
constexpr std::size_t drawingBytes = 20 * 1000 * 1000;

// The drawing, written once per run into the temporary folder.
class Drawing {
public:
    // The process id in the name keeps benchmark processes running at the same time from
    // overwriting each other's drawing.
    Drawing() : path_(std::filesystem::temp_directory_path() / ("pw_bench_" + std::to_string(::getpid()) + ".dxf"))
    {
        std::ofstream out(path_, std::ios::binary);
        out << "0\nSECTION\n2\nENTITIES\n";
        // The length snprintf returns is used unchecked as the length to write, so an entity's
        // text has to stay below 512 characters.
        char entity[512];
        std::size_t written = 0;
        for (int i = 0; written < drawingBytes; ++i) {
            // 1,000 entities to a row: i = 2500 gives a line from (625, 1.5) to (626, 2). The next
            // one, i = 2501, is an arc at (626.25, 1.5) from 341 to 386 degrees; end angles are
            // not brought back below 360.
            const double x = (i % 1000) * 1.25, y = (i / 1000) * 0.75;
            const int n =
                i % 2 == 0
                    ? std::snprintf(entity, sizeof entity,
                                    "0\nLINE\n8\nCut\n10\n%.6f\n20\n%.6f\n30\n0.0\n11\n%.6f\n21\n%.6f\n31\n0.0\n", x, y,
                                    x + 1.0, y + 0.5)
                    : std::snprintf(entity, sizeof entity,
                                    "0\nARC\n8\nCut\n10\n%.6f\n20\n%.6f\n30\n0.0\n40\n%.6f\n50\n%.6f\n51\n%.6f\n", x, y,
                                    0.5, (i % 360) * 1.0, (i % 360) * 1.0 + 45.0);
            out.write(entity, n);
            written += static_cast<std::size_t>(n);
        }
        out << "0\nENDSEC\n0\nEOF\n";
        // Closing flushes the buffered rest; without it the size taken next could be too small.
        out.close();
        size_ = std::filesystem::file_size(path_);
    }
    ~Drawing() { std::filesystem::remove(path_); }
    std::string Path() const { return path_.string(); }
    std::size_t Size() const { return size_; }

private:
    std::filesystem::path path_;
    std::size_t size_ = 0;
};

const Drawing& TheDrawing()
{
    // Written at the first call and shared by both benchmarks; as a static object it is destroyed,
    // and its file removed, at normal program exit.
    static const Drawing drawing;
    return drawing;
}

void SetRate(benchmark::State& state)
{
    // Needs the final iteration count, so it is called after the timing loop. Ten passes over 20
    // MB in 2 s come out as 100 MB/s.
    const double bytes = static_cast<double>(TheDrawing().Size()) * static_cast<double>(state.iterations());
    state.counters["MB/s"] = benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsRate);
}

void BM_ReadDxfGroups(benchmark::State& state)
{
    // Fetching the path here makes the drawing before timing starts.
    const std::string path = TheDrawing().Path();
    DXFLib::DL_CreationAdapter ignore;
    for (auto _ : state) {
        // A new reader per pass, so nothing is carried over from the previous read.
        auto reader = std::make_unique<DXFLib::DL_Dxf>();
        benchmark::DoNotOptimize(reader->in(wxString(path), &ignore));
    }
    SetRate(state);
}
BENCHMARK(BM_ReadDxfGroups)->Unit(benchmark::kMillisecond);

void BM_ImportDxfPaths(benchmark::State& state)
{
    const std::string path = TheDrawing().Path();
    for (auto _ : state) {
        // The file is opened and imported anew in each pass, and fetching the shapes is timed with
        // it.
        Halvorn::CadFile cad{wxString(path)};
        benchmark::DoNotOptimize(cad.GetShapes().size());
    }
    SetRate(state);
}
BENCHMARK(BM_ImportDxfPaths)->Unit(benchmark::kMillisecond);

} // namespace
