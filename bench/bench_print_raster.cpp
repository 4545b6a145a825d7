// The edge processing of a print raster of 4000 x 4000 pixels whose mask
// marks 5 % of the pixels as edge pixels (short vertical and horizontal
// strokes beside inked areas), per run: the chaining of the edge pixels, and
// the bleeding across them.
#include "Panel/Objects/PrintRasterEdges.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr std::int32_t Side = 4000;

struct Rasters {
    Rasters() : mask(std::size_t(Side) * Side, 0), src(std::size_t(Side) * Side * 4, 255), out(src)
    {
        std::mt19937 random(54);
        std::uniform_int_distribution<std::int32_t> at(2, Side - 12);
        const std::size_t wanted = std::size_t(Side) * Side / 20;
        std::size_t marked = 0;
        while (marked < wanted) {
            const std::int32_t x = at(random);
            const std::int32_t y = at(random);
            const bool vertical = (x + y) % 2 == 0;
            for (std::int32_t i = 0; i < 8; ++i) {
                const std::int32_t ex = vertical ? x : x + i;
                const std::int32_t ey = vertical ? y + i : y;
                std::uint8_t& edge = mask[std::size_t(ey) * Side + ex];
                if (edge != 128) {
                    edge = 128;
                    ++marked;
                }
                // Ink beside the stroke.
                const std::int32_t ix = vertical ? ex - 1 : ex;
                const std::int32_t iy = vertical ? ey : ey - 1;
                std::uint8_t& ink = mask[std::size_t(iy) * Side + ix];
                if (ink == 0) {
                    ink = 1;
                    std::uint8_t* pixel = &src[(std::size_t(iy) * Side + ix) * 4];
                    pixel[0] = 200;
                    pixel[1] = 30;
                    pixel[2] = 30;
                }
            }
        }
    }
    std::vector<std::uint8_t> mask;
    std::vector<std::uint8_t> src;
    std::vector<std::uint8_t> out;
};

const Rasters& Prepared()
{
    static const Rasters rasters;
    return rasters;
}

void BM_TraceEdgePixels(benchmark::State& state)
{
    const Rasters& prepared = Prepared();
    Halvorn::PWCore::PixelPoints edges;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::uint8_t> mask = prepared.mask;
        state.ResumeTiming();
        Halvorn::PWCore::TraceEdgePixels(mask.data(), Side, Side, edges);
        benchmark::DoNotOptimize(edges.data());
    }
}
BENCHMARK(BM_TraceEdgePixels)->Unit(benchmark::kMillisecond);

void BM_BleedAcrossEdges(benchmark::State& state)
{
    const Rasters& prepared = Prepared();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::uint8_t> mask = prepared.mask;
        std::vector<std::uint8_t> out = prepared.out;
        Halvorn::PWCore::PixelPoints edges;
        Halvorn::PWCore::TraceEdgePixels(mask.data(), Side, Side, edges);
        state.ResumeTiming();
        // 0.2 and 0.05 mm at 300 dots per inch.
        Halvorn::PWCore::BleedAcrossEdges(mask.data(), Side, Side, edges, 2.36, 0.59, out.data(), prepared.src.data(),
                                          Halvorn::PWCore::BleedCoverage{});
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_BleedAcrossEdges)->Unit(benchmark::kMillisecond);

} // namespace
