// Closing loose paths into contours: 500 squares of 5 mm, 8 mm apart on a
// grid, given as their 2,000 sides in shuffled order with some drawn
// backwards, as a DXF or HPGL import delivers them.
#include "Curves/SimpleLine.h"
#include "Offset/ContourFinder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace Halvorn;

namespace {

std::vector<Path> ShuffledSides(int squares)
{
    std::vector<Path> sides;
    for (int i = 0; i < squares; ++i) {
        const double x = (i % 25) * 8.0;
        const double y = (i / 25) * 8.0;
        const Point<double, 0u> corners[] = {{x, y}, {x + 5, y}, {x + 5, y + 5}, {x, y + 5}};
        for (int k = 0; k < 4; ++k) {
            const Point<double, 0u>& a = corners[k];
            const Point<double, 0u>& b = corners[(k + 1) % 4];
            sides.emplace_back(k % 2 == 0 ? SimpleLine(a, b) : SimpleLine(b, a));
        }
    }
    std::mt19937 random(17);
    std::shuffle(sides.begin(), sides.end(), random);
    return sides;
}

void BM_FindClosedContours(benchmark::State& state)
{
    const std::vector<Path> sides = ShuffledSides(500);
    for (auto _ : state) {
        ContourFinder finder(0.005, 0.001);
        finder.FindClosedContours(sides, false);
        if (finder.closedContours.size() != 500 || !finder.openPaths.empty())
            state.SkipWithError("the squares did not all close");
        benchmark::DoNotOptimize(finder.closedContours.data());
    }
    state.counters["lines"] = static_cast<double>(sides.size());
}
BENCHMARK(BM_FindClosedContours)->Unit(benchmark::kMillisecond);

} // namespace
