// The own polygon clipping against ClipperLib: the union of 1,000 overlapping
// circles, each linearised into 64 straight edges. After both runs the ratio
// of the own sweep's time to Clipper's is printed.
#include "Geometry/Polyline.h"
#include "Surfaces/ClipTree.h"

#include <polyclipping/clipper.hpp>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>
#include <vector>

using namespace Halvorn;

namespace {

constexpr int columns = 40;
constexpr int rows = 25;
constexpr int edgesPerCircle = 64;
constexpr double radius = 5.0;
constexpr double spacing = 6.0;

// Counter-clockwise circles on a grid, each overlapping its neighbours.
std::vector<Polyline> Circles()
{
    std::vector<Polyline> circles;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const double cx = column * spacing + (row % 2) * spacing / 2, cy = row * spacing;
            std::vector<Point<double, 0u>> points;
            for (int i = 1; i <= edgesPerCircle; ++i) {
                const double a = 2 * std::numbers::pi * i / edgesPerCircle;
                points.emplace_back(cx + radius * std::cos(a), cy + radius * std::sin(a));
            }
            circles.emplace_back(Point<double, 0u>(cx + radius, cy), std::move(points));
        }
    }
    return circles;
}

void BM_OwnSweepUnion(benchmark::State& state)
{
    const std::vector<Polyline> circles = Circles();
    std::size_t contours = 0;
    for (auto _ : state) {
        ClipTree<Polyline> tree;
        tree.Build(circles, FillPositive, {}, FillPositive, ClipUnion, ClipTreeOptions{});
        contours = static_cast<std::size_t>(tree.nodeCount);
        benchmark::DoNotOptimize(contours);
    }
    state.counters["contours"] = static_cast<double>(contours);
}
BENCHMARK(BM_OwnSweepUnion)->Unit(benchmark::kMillisecond);

void BM_ClipperUnion(benchmark::State& state)
{
    ClipperLib::Paths paths;
    for (const Polyline& circle : Circles()) {
        ClipperLib::Path path;
        for (const Point<double, 0u>& p : circle)
            path.push_back({std::llround(p.x * 1000), std::llround(p.y * 1000)});
        paths.push_back(std::move(path));
    }
    std::size_t contours = 0;
    for (auto _ : state) {
        ClipperLib::Clipper clipper;
        clipper.AddPaths(paths, ClipperLib::ptSubject, true);
        ClipperLib::PolyTree tree;
        clipper.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftPositive, ClipperLib::pftPositive);
        contours = static_cast<std::size_t>(tree.Total());
        benchmark::DoNotOptimize(contours);
    }
    state.counters["contours"] = static_cast<double>(contours);
}
BENCHMARK(BM_ClipperUnion)->Unit(benchmark::kMillisecond);

// The console report, keeping each benchmark's time for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto own = reporter.times.find("BM_OwnSweepUnion"), clipper = reporter.times.find("BM_ClipperUnion");
    if (own != reporter.times.end() && clipper != reporter.times.end() && clipper->second > 0)
        std::printf("own sweep / Clipper time ratio: %.2f\n", own->second / clipper->second);
    return 0;
}
