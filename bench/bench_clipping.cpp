// The own polygon clipping against ClipperLib: the union of 1,000 overlapping
// circles, each linearised into 64 straight edges. The two run on their own
// and, in BM_OwnOverClipperUnion, in turn within each iteration, which gives
// their ratio under the same load as a counter. After the runs the ratio of
// the own sweep's processor time to Clipper's is printed: of the medians when
// the runs are repeated. BM_OwnOverClipperUnionBySize gives the same ratio
// for smaller grids, whose edges all stay in the cache: where the ratio
// grows as the grid shrinks, the gap lies in the work per edge rather than
// in the memory the edges take.
#include "Geometry/Polyline.h"
#include "Surfaces/ClipTree.h"

#include <polyclipping/clipper.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include <time.h>

using namespace Halvorn;

namespace {

constexpr int allColumns = 40;
constexpr int allRows = 25;
constexpr int edgesPerCircle = 64;
constexpr double radius = 5.0;
constexpr double spacing = 6.0;

// Counter-clockwise circles on a grid of the given columns and rows, each
// overlapping its neighbours.
std::vector<Polyline> Circles(int columns = allColumns, int rows = allRows)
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

// The own union of the circles: the number of contours.
std::size_t OwnUnion(const std::vector<Polyline>& circles)
{
    ClipTree<Polyline> tree;
    tree.Build(circles, FillPositive, {}, FillPositive, ClipUnion, ClipTreeOptions{});
    return static_cast<std::size_t>(tree.nodeCount);
}

// The circles in Clipper's integer coordinates (micrometres).
ClipperLib::Paths ClipperCircles(const std::vector<Polyline>& circles = Circles())
{
    ClipperLib::Paths paths;
    for (const Polyline& circle : circles) {
        ClipperLib::Path path;
        for (const Point<double, 0u>& p : circle)
            path.push_back({std::llround(p.x * 1000), std::llround(p.y * 1000)});
        paths.push_back(std::move(path));
    }
    return paths;
}

// Clipper's union of the circles: the number of contours.
std::size_t ClipperUnion(const ClipperLib::Paths& paths)
{
    ClipperLib::Clipper clipper;
    clipper.AddPaths(paths, ClipperLib::ptSubject, true);
    ClipperLib::PolyTree tree;
    clipper.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftPositive, ClipperLib::pftPositive);
    return static_cast<std::size_t>(tree.Total());
}

void BM_OwnSweepUnion(benchmark::State& state)
{
    const std::vector<Polyline> circles = Circles();
    std::size_t contours = 0;
    for (auto _ : state) {
        contours = OwnUnion(circles);
        benchmark::DoNotOptimize(contours);
    }
    state.counters["contours"] = static_cast<double>(contours);
}
BENCHMARK(BM_OwnSweepUnion)->Unit(benchmark::kMillisecond);

void BM_ClipperUnion(benchmark::State& state)
{
    const ClipperLib::Paths paths = ClipperCircles();
    std::size_t contours = 0;
    for (auto _ : state) {
        contours = ClipperUnion(paths);
        benchmark::DoNotOptimize(contours);
    }
    state.counters["contours"] = static_cast<double>(contours);
}
BENCHMARK(BM_ClipperUnion)->Unit(benchmark::kMillisecond);

// The processor time of this thread (ms), which the time the machine gives
// to other work leaves out.
double ThreadMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Both unions of the circles in turn in every iteration: the time is that of
// the pair, the counters the processor milliseconds of each and their ratio
// (own / Clipper).
void PairedUnions(benchmark::State& state, const std::vector<Polyline>& circles)
{
    const ClipperLib::Paths paths = ClipperCircles(circles);
    double own = 0.0, clipper = 0.0;
    for (auto _ : state) {
        const double start = ThreadMilliseconds();
        benchmark::DoNotOptimize(OwnUnion(circles));
        const double between = ThreadMilliseconds();
        benchmark::DoNotOptimize(ClipperUnion(paths));
        own += between - start;
        clipper += ThreadMilliseconds() - between;
    }
    const double iterations = static_cast<double>(state.iterations());
    auto ms = [iterations](double t) { return t / iterations; };
    state.counters["own_ms"] = ms(own);
    state.counters["clipper_ms"] = ms(clipper);
    state.counters["ratio"] = ms(own) / ms(clipper);
}

// The paired unions of all the circles.
void BM_OwnOverClipperUnion(benchmark::State& state)
{
    PairedUnions(state, Circles());
}
BENCHMARK(BM_OwnOverClipperUnion)->Unit(benchmark::kMillisecond);

// As BM_OwnOverClipperUnion on a grid of the arguments' columns and rows.
void BM_OwnOverClipperUnionBySize(benchmark::State& state)
{
    PairedUnions(state, Circles(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}
BENCHMARK(BM_OwnOverClipperUnionBySize)
    ->ArgNames({"columns", "rows"})
    ->Args({5, 4})
    ->Args({10, 8})
    ->Args({20, 16})
    ->Unit(benchmark::kMillisecond);

// The console report, keeping each benchmark's processor times for the
// ratio: the time of every repetition, and the median where the report gives
// only the aggregates.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration)
                times[name].push_back(run.GetAdjustedCPUTime());
            else if (run.aggregate_name == "median")
                medians[name] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The median processor time of the benchmark; 0 when it did not run.
    double Median(const std::string& name) const
    {
        if (const auto it = medians.find(name); it != medians.end())
            return it->second;
        const auto it = times.find(name);
        if (it == times.end() || it->second.empty())
            return 0.0;
        std::vector<double> sorted = it->second;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }

private:
    std::map<std::string, std::vector<double>> times;
    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double own = reporter.Median("BM_OwnSweepUnion"), clipper = reporter.Median("BM_ClipperUnion");
    if (own > 0 && clipper > 0)
        std::printf("own sweep / Clipper time ratio: %.2f\n", own / clipper);
    return 0;
}
