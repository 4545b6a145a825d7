// Pixels of printed graphics: a 4000 x 3000 bitmap made a toolkit image
// (five slices) and cleared of transparent and white pixels, in pixels per
// second, and one 256 x 256 tile of a test page rendered by the page
// renderer.
#include "Drawing/PdfDocument.h"
#include "Drawing/PdfInstance.h"
#include "Drawing/PdfPageWriter.h"
#include "Drawing/WhitePixels.h"
#include "DynaPdfWrapper/PdfPageArea.h"
#include "Support/ImageConversion.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace Halvorn;

namespace {

BitmapTemplate<unsigned int> Picture()
{
    BitmapTemplate<unsigned int> bitmap(PixelSize{4000, 3000}, 0u);
    std::mt19937 random(59);
    for (unsigned int& pixel : bitmap.pixels) {
        const unsigned kind = random() % 4;
        pixel = kind == 0 ? 0x00FFFFFFu : kind == 1 ? 0xFFFFFFFFu : (random() | 0xFF000000u);
    }
    return bitmap;
}

void TowxImageOfALargeBitmap(benchmark::State& state)
{
    const auto bitmap = Picture();
    for (auto _ : state) {
        wxImage image = TowxImage(bitmap);
        benchmark::DoNotOptimize(image.GetData());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(bitmap.pixels.size()));
}
BENCHMARK(TowxImageOfALargeBitmap)->Unit(benchmark::kMillisecond);

void ClearingOfTransparentAndWhitePixels(benchmark::State& state)
{
    const RasterImageTemplate<unsigned int> source(Picture());
    for (auto _ : state) {
        state.PauseTiming();
        RasterImageTemplate<unsigned int> image(source);
        state.ResumeTiming();
        RemoveWhitePixels(image, true);
        benchmark::DoNotOptimize(image.bitmap.pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(source.bitmap.pixels.size()));
}
BENCHMARK(ClearingOfTransparentAndWhitePixels)->Unit(benchmark::kMillisecond);

// A 100 x 100 mm page of 40 coloured, partly transparent squares on a
// transparent sheet.
std::vector<std::uint8_t> TestPage()
{
    constexpr double K = 72.0 / 25.4;
    PdfPageWriter writer(100 * K, 100 * K);
    writer.SetExtGState(0.8, 0.8, false);
    for (int i = 0; i < 40; ++i) {
        writer.SetFillColour((i % 3) * 127u | ((i % 5) * 63u << 8) | ((i % 7) * 42u << 16) | 0xFF000000u);
        const double x = (i % 8) * 12 * K, y = (i / 8) * 18 * K;
        writer.MoveTo(Point<double, 0u>(x, y));
        writer.LineTo(Point<double, 0u>(x + 10 * K, y));
        writer.LineTo(Point<double, 0u>(x + 10 * K, y + 15 * K));
        writer.LineTo(Point<double, 0u>(x, y + 15 * K));
        writer.FillPath(false);
    }
    return writer.Finish();
}

void OneTileOfATestPage(benchmark::State& state)
{
    const auto bytes = TestPage();
    DynaPDFInstance instance;
    OpenPdfDocument(instance, PdfDocument::Load(MakePdfBuffer(bytes), bytes.size()), false);
    for (auto _ : state) {
        // A tile of a 1024 x 1024 page raster, 10 pixels per millimetre.
        const PdfRasterPixels tile =
            RenderPdfPageArea(instance, Point<long, 0u>(1024, 1024),
                              Rect<long, 0u>(Point<long, 0u>(256, 256), Point<long, 0u>(512, 512)), 1);
        benchmark::DoNotOptimize(tile.pixels.get());
    }
    state.SetItemsProcessed(state.iterations() * 256 * 256);
}
BENCHMARK(OneTileOfATestPage)->Unit(benchmark::kMillisecond);

} // namespace
