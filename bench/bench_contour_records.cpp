// Writing and reading the contour data record of 1,000 strokes of 100 mixed
// pen parts (lines, arcs of both kinds, Beziers, a spline), in MB/s.
#include "Panel/Model/ContourRecords.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Halvorn::PWCore;

// Builds 100,000 parts in all. The kind follows p % 6, and as 100 = 16 * 6 + 4, each stroke holds
// 17 parts of each of the first four kinds and 16 each of PenBezier3 and PenSpline.
Halvorn::PenPartList MakeDrawing()
{
    // Created once and handed to every spline part, so the drawing refers to one set of controls
    // and knots instead of building 16,000.
    auto spline = std::make_shared<Halvorn::PenSplineData>();
    for (int i = 0; i < 6; ++i)
        spline->controls.push_back({1, 1, {i * 100, i * 50}});
    for (int i = 0; i < 9; ++i)
        spline->knots.push_back({i, 8});
    spline->order = 4;
    Halvorn::PenPartList drawing;
    for (int s = 0; s < 1000; ++s) {
        Halvorn::PenStroke stroke;
        stroke.start = {s, -s};
        for (int p = 0; p < 100; ++p) {
            // The end depends on stroke and part: part 5 of stroke 2 ends at (25, 5).
            const Halvorn::Point<long, 3u> end(s * 10 + p, p);
            switch (p % 6) {
            case 0:
                stroke.parts.emplace_back(Halvorn::PenLine, end);
                break;
            case 1:
                // Values not listed in the array are zero, here the last three.
                stroke.parts.emplace_back(Halvorn::PenArcRadius, end, std::array<std::int32_t, 4>{500});
                break;
            case 2:
                stroke.parts.emplace_back(Halvorn::PenArcCentre, end, std::array<std::int32_t, 4>{1, 2, 1, 0});
                break;
            case 3:
                stroke.parts.emplace_back(Halvorn::PenBezier2, end, std::array<std::int32_t, 4>{3, 4});
                break;
            case 4:
                stroke.parts.emplace_back(Halvorn::PenBezier3, end, std::array<std::int32_t, 4>{1, 2, 3, 4});
                break;
            default: {
                // The shape comes from the attached data, so the part is built by name first and
                // added once it carries the spline.
                Halvorn::PenPart part(Halvorn::PenSpline, end);
                part.AttachData(spline);
                stroke.parts.push_back(part);
            }
            }
        }
        drawing.strokes.push_back(std::move(stroke));
    }
    return drawing;
}

std::vector<std::uint8_t> Image(const Halvorn::PenPartList& drawing)
{
    TCodeWrite writer(0);
    // The panel info precedes the contour data, and BM_ReadContourData reads the two in this same
    // order; change both together.
    writer.WritePanelInfo(nullptr);
    WriteContourData(writer, drawing);
    writer.Close();
    return writer.TakeBuffer();
}

void BM_WriteContourData(benchmark::State& state)
{
    const Halvorn::PenPartList drawing = MakeDrawing();
    // Each pass uses a new writer, so the panel info and the buffer's allocation are timed too.
    for (auto _ : state)
        benchmark::DoNotOptimize(Image(drawing));
    // The rate counts the size computed for the contour data, not the length of the image.
    state.SetBytesProcessed(state.iterations() * GetContourDataSaveSize(drawing));
}

void BM_ReadContourData(benchmark::State& state)
{
    const Halvorn::PenPartList drawing = MakeDrawing();
    // Written once outside the timing; the reader is given only a pointer and a length, so the
    // image is kept alive throughout the loop.
    const std::vector<std::uint8_t> image = Image(drawing);
    for (auto _ : state) {
        TCodeRead reader(image.data(), image.size());
        reader.ReadPanelInfo(nullptr);
        // A new drawing for each pass, so its allocation and release count towards the time.
        Halvorn::PenPartList read;
        ReadContourData(reader, read);
        benchmark::DoNotOptimize(read.strokes.data());
    }
    state.SetBytesProcessed(state.iterations() * GetContourDataSaveSize(drawing));
}

BENCHMARK(BM_WriteContourData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadContourData)->Unit(benchmark::kMillisecond);

} // namespace
