// The text and PDF writers of the drawing output: DXF and SVG files of
// 10,000 paths of 20 segments each (straight runs and arcs), and a PDF page
// of 2,000 filled paths.
#include "Drawing/ArtistDxf.h"
#include "Drawing/ArtistPdf.h"
#include "Drawing/ArtistSvg.h"
#include "Paths/Path.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include <wx/stream.h>

using namespace Halvorn;

namespace {

// Counts what is written and keeps nothing.
class CountingStream : public wxOutputStream {
public:
    // Starts at zero with every stream, and the benchmarks make one stream per iteration, so it
    // holds the size of one output file.
    std::size_t bytes = 0;

protected:
    size_t OnSysWrite(const void*, size_t size) override
    {
        bytes += size;
        // Claiming the whole size as written lets the artists carry on; a smaller number would
        // read as a short write.
        return size;
    }
};

// A zigzag of 20 segments, every other one an arc, starting at (x, y).
Path Zigzag(double x, double y)
{
    Path path(Point<double, 0u>(x, y));
    for (int i = 0; i < 20; ++i) {
        // Even i climb by 0.5 as lines and odd i come back to y as arcs: from (0, 0) the path goes
        // to (1, 0.5), then (2, 0), and ends after ten of each at (20, 0).
        const Point<double, 0u> next(x + i + 1, y + (i % 2 ? 0.0 : 0.5));
        if (i % 2)
            path.AppendArc(Path::SeqArc(next, std::numbers::pi / 3));
        else
            path.LineTo(next);
    }
    return path;
}

// The grid fits the page sizes the benchmarks pass in. 10,000 zigzags stand 100 to a row, 22
// apart, in 100 rows 2 apart, which gives 2200 x 200; 2,000 squares stand 50 to a row in 40 rows,
// 4 apart, which gives 200 x 160. A changed count or pitch needs new sizes there.
Drawing Paths(int count, bool filled)
{
    Drawing drawing;
    for (int i = 0; i < count; ++i) {
        // For i = 57 the filled square lies in column 7 of row 1 and runs from (28, 4) to (31, 7).
        Path path =
            filled ? Path(Rect<double, 0u>({(i % 50) * 4.0, (i / 50) * 4.0}, {(i % 50) * 4.0 + 3, (i / 50) * 4.0 + 3}))
                   : Zigzag((i % 100) * 22.0, (i / 100) * 2.0);
        std::vector<Path> paths;
        paths.push_back(std::move(path));
        const FancyPath::Style style{0, filled ? 0u : 1u, 0xFF0000FFu, 0xFF00FF00u, 0.1};
        drawing.Append(FancyPath(std::move(paths), style, Transformation()));
    }
    return drawing;
}

void BM_Dxf(benchmark::State& state)
{
    // Built ahead of the loop, so that only the writing is timed.
    const Drawing drawing = Paths(10000, false);
    for (auto _ : state) {
        CountingStream out;
        ArtistDxf artist(&out, "bench", Point<double, 0u>(2200, 200));
        artist.Draw(drawing, {{"layer", "contour"}});
        // Finishing the document is part of the measured time, and the byte count is read only
        // afterwards.
        artist.Finish();
        benchmark::DoNotOptimize(out.bytes);
    }
    // The 20 is the loop count in Zigzag, so one iteration stands for 200,000 segments; both have
    // to change together.
    state.SetItemsProcessed(state.iterations() * 10000 * 20);
    state.SetLabel("segments");
}

void BM_Svg(benchmark::State& state)
{
    const Drawing drawing = Paths(10000, false);
    for (auto _ : state) {
        CountingStream out;
        ArtistSvg artist(&out, "bench", Point<double, 0u>(2200, 200));
        artist.Draw(drawing, {});
        artist.Finish();
        benchmark::DoNotOptimize(out.bytes);
    }
    state.SetItemsProcessed(state.iterations() * 10000 * 20);
    state.SetLabel("segments");
}

void BM_Pdf(benchmark::State& state)
{
    const Drawing drawing = Paths(2000, true);
    for (auto _ : state) {
        PdfBuffer buffer;
        ArtistPdf artist(buffer, Point<double, 0u>(200, 160), false, 72);
        artist.Draw(drawing, {});
        artist.Finish();
        benchmark::DoNotOptimize(buffer.size);
    }
    // Items are whole paths here, so this rate can't be compared with the segments per second of
    // the DXF and SVG runs.
    state.SetItemsProcessed(state.iterations() * 2000);
    state.SetLabel("filled paths");
}

} // namespace

BENCHMARK(BM_Dxf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Svg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pdf)->Unit(benchmark::kMillisecond);
