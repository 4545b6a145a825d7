// Reading a generated 20 MB HPGL plot file into pens, in megabytes per
// second: strokes of 500 plotted points each, spread over four pens.
#include "Panel/Objects/HPGLFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// A lower bound: the size is checked only between strokes, so the file ends with a whole stroke
// and can be slightly larger.
constexpr std::size_t plotBytes = 20 * 1000 * 1000;

// The plot file, written once per run into the temporary folder.
class Plot {
public:
    // The process id in the name keeps runs at the same time from sharing a file.
    Plot() : path_(std::filesystem::temp_directory_path() / ("pw_bench_" + std::to_string(::getpid()) + ".plt"))
    {
        std::ofstream out(path_, std::ios::binary);
        out << "IN;";
        char command[64];
        // Starts at the 3 bytes of the opening command just written.
        std::size_t written = 3;
        for (int stroke = 0; written < plotBytes; ++stroke) {
            const int y0 = (stroke % 2000) * 40;
            // Stroke 5 gives "SP2;PU0,200;PD". The longest command is far below 64 characters, so
            // n is also the number of bytes in the buffer.
            int n = std::snprintf(command, sizeof command, "SP%d;PU%d,%d;PD", 1 + stroke % 4, 0, y0);
            out.write(command, n);
            written += static_cast<std::size_t>(n);
            for (int i = 1; i <= 500; ++i) {
                // No comma stands before the first point. Stroke 0 continues with "8,20,16,0", a
                // zig-zag 20 units high.
                n = std::snprintf(command, sizeof command, "%s%d,%d", i > 1 ? "," : "", i * 8, y0 + (i % 2) * 20);
                out.write(command, n);
                written += static_cast<std::size_t>(n);
            }
            out << ";\n";
            written += 2;
        }
        // Closing writes out what is still buffered; the size read next would otherwise be too
        // small.
        out.close();
        size_ = std::filesystem::file_size(path_);
    }
    ~Plot() { std::filesystem::remove(path_); }
    wxString Path() const { return wxString::FromUTF8(path_.string()); }
    std::size_t Size() const { return size_; }

private:
    std::filesystem::path path_;
    std::size_t size_ = 0;
};

const Plot& ThePlot()
{
    // Written at the first call and removed by the destructor at program exit.
    static const Plot plot;
    return plot;
}

void BM_ReadHpglIntoPens(benchmark::State& state)
{
    const Plot& plot = ThePlot();
    for (auto _ : state) {
        THPGLFile file;
        file.Load(plot.Path());
        benchmark::DoNotOptimize(file.PenCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(plot.Size()));
    // This counter takes the size of one round and multiplies by the iterations itself, unlike the
    // byte total above.
    state.counters["MB/s"] =
        benchmark::Counter(static_cast<double>(plot.Size()) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_ReadHpglIntoPens)->Unit(benchmark::kMillisecond)->Iterations(1);
