// Taking over a pocket figure as offset level 0: 1,000 chains, half circles
// of radius 5 mm given by their centre, half squares of 20 mm with corners
// rounded at 2 mm, linearised, developed and installed by
// BuildOuterContour. Reports chains per second.
#include "Development/ContourDeveloper.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace Halvorn::Mirel;

namespace {

constexpr int chains = 1000;
constexpr int pitch = 30000;

FigurePoint Line(int x, int y)
{
    FigurePoint p = FigurePointXY(x, y);
    p.typ = 0;
    p.var1 = 0;
    return p;
}

// A counter-clockwise arc centre between its neighbouring points; dir -95
// makes a full circle of a chain that holds only the start point.
FigurePoint Centre(int x, int y, int dir = -1)
{
    FigurePoint c = Line(x, y);
    c.var1 = 3;
    c.turn = 9000;
    c.dir = dir;
    return c;
}

void AddChain(AccessPPList& figure, const std::vector<FigurePoint>& points)
{
    for (const FigurePoint& p : points)
        figure.AddPoint(p);
    figure.CloseChain(true);
}

void BuildFigure(AccessPPList& figure)
{
    for (int i = 0; i < chains; ++i) {
        const int x = (i % 40) * pitch;
        const int y = (i / 40) * pitch;
        if (i % 2 == 0) {
            AddChain(figure, {Line(x + 5000, y), Centre(x, y, -95)});
            continue;
        }
        const int s = 10000;
        const int r = 2000;
        AddChain(figure, {Line(x - s + r, y - s), Line(x + s - r, y - s), Centre(x + s - r, y - s + r),
                          Line(x + s, y - s + r), Line(x + s, y + s - r), Centre(x + s - r, y + s - r),
                          Line(x + s - r, y + s), Line(x - s + r, y + s), Centre(x - s + r, y + s - r),
                          Line(x - s, y + s - r), Line(x - s, y - s + r), Centre(x - s + r, y - s + r)});
    }
}

void BM_BuildOuterContour(benchmark::State& state)
{
    AccessPPList figure;
    BuildFigure(figure);
    ContourDeveloper developer;
    for (auto _ : state) {
        developer.Reset();
        developer.SetToolDiameter(3000);
        developer.BuildOuterContour(figure, 1);
        const std::int32_t level0 = developer.Contour().chainCount;
        benchmark::DoNotOptimize(level0);
        if (level0 != chains) {
            state.SkipWithError(("level 0 holds " + std::to_string(level0) + " chains").c_str());
            break;
        }
    }
    state.counters["chains/s"] = benchmark::Counter(
        static_cast<double>(chains) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BuildOuterContour)->Unit(benchmark::kMillisecond);

} // namespace
