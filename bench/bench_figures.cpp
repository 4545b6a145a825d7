// The machining figures: 10,000 chains of 100 points built and closed in a
// working figure, and in a line list whose chains are then sorted for the
// contour repair.
#include "Figures/AccessLineList.h"
#include "Figures/AccessPPList.h"
#include "Figures/FigureAngles.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace Halvorn::Mirel;

namespace {

constexpr int chains = 10000;
constexpr int pointsPerChain = 100;

// One chain: a circle of radius 5 mm on a grid position, in 1/1000 mm.
std::vector<FigurePoint> Circle(int chain)
{
    std::vector<FigurePoint> points;
    // Chain 205 is centred at 60000, 24000: column 5, row 2. Neighbouring circles are 12000 apart
    // and at most 10000 wide, so no two chains touch.
    const int cx = (chain % 100) * 12000;
    const int cy = (chain / 100) * 12000;
    for (int i = 0; i < pointsPerChain; ++i) {
        const double a = 2 * std::numbers::pi * i / pointsPerChain;
        FigurePoint p;
        // The cast cuts towards zero before the centre is added, so a point lands on the circle or
        // just inside it: for i = 1 the offsets 4990.1 and 313.95 become 4990 and 313.
        p.x = cx + static_cast<int>(5000 * std::cos(a));
        p.y = cy + static_cast<int>(5000 * std::sin(a));
        p.typ = 0;
        points.push_back(p);
    }
    return points;
}

std::vector<std::vector<FigurePoint>> Figure()
{
    std::vector<std::vector<FigurePoint>> figure;
    for (int c = 0; c < chains; ++c)
        figure.push_back(Circle(c));
    return figure;
}

void BM_WorkingFigureBuild(benchmark::State& state)
{
    // Made before the loop, so the sines and cosines stay out of the measured time.
    const auto figure = Figure();
    for (auto _ : state) {
        // A new list each round keeps chains from piling up; making and destroying it is part of
        // the time.
        AccessPPList list;
        for (const auto& chain : figure) {
            for (const FigurePoint& p : chain)
                list.AddPoint(p);
            list.CloseChain(false);
        }
        benchmark::DoNotOptimize(list.chainCount);
    }
    // Needs the final iteration count, so it stands after the loop. One round adds 1,000,000
    // points.
    state.counters["points/s"] = benchmark::Counter(static_cast<double>(chains) * pointsPerChain * state.iterations(),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WorkingFigureBuild)->Unit(benchmark::kMillisecond);

void BM_LineListBuildAndSort(benchmark::State& state)
{
    const auto figure = Figure();
    for (auto _ : state) {
        AccessLineList list;
        for (const auto& chain : figure) {
            for (std::size_t i = 0; i < chain.size(); ++i) {
                FigureLine line(chain[i], chain[(i + 1) % chain.size()]);
                line.AngleCentidegStored(true);
                list.AddLine(line);
            }
            list.CloseChain(false);
        }
        for (int c = 0; c < list.top; ++c) {
            // The sort takes no chain argument and works on the current chain, so each chain has
            // to be selected first.
            list.SelectChain(c);
            list.SortCurrentSweepEvents();
        }
        benchmark::DoNotOptimize(list.top);
    }
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(chains) * pointsPerChain * state.iterations(),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LineListBuildAndSort)->Unit(benchmark::kMillisecond);

} // namespace
