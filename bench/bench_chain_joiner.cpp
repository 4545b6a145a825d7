// The line-joining engine on an offset chain of 2,000 lines: a clockwise
// 200-gon of radius 100 mm offset outwards by 1 mm, every side split into 10
// lines, every fourth side an arc run of its own curve template, with a gap
// at each of the 200 corners. Reports chains per second.
#include "Repair/ChainJoiner.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace Halvorn::Mirel;

namespace {

constexpr int corners = 200;
constexpr int linesPerSide = 10;
constexpr double radius = 100000.0;
constexpr int offset = 1000;

FigurePoint At(double x, double y)
{
    FigurePoint p = FigurePointXY(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    p.typ = 0;
    return p;
}

// The offset sides, each a run of lines carrying the corner at its end.
std::vector<std::vector<FigureLine>> OffsetSides(std::vector<CurveRecord>& templates)
{
    templates.assign(1, CurveRecord{});
    std::vector<std::vector<FigureLine>> sides;
    for (int k = 0; k < corners; ++k) {
        // Clockwise: the angle falls from corner to corner.
        const double a0 = -2.0 * std::numbers::pi * k / corners;
        const double a1 = -2.0 * std::numbers::pi * (k + 1) / corners;
        const double x0 = radius * std::cos(a0), y0 = radius * std::sin(a0);
        const double x1 = radius * std::cos(a1), y1 = radius * std::sin(a1);
        const double len = std::hypot(x1 - x0, y1 - y0);
        // The outward normal of a clockwise side lies on its left.
        const double nx = -(y1 - y0) / len * offset, ny = (x1 - x0) / len * offset;
        int source = -1;
        if (k % 4 == 3) {
            CurveRecord arc;
            arc.kind = 3;
            arc.centre = At(0, 0);
            arc.startRadius = arc.endRadius = static_cast<int>(radius + offset);
            arc.startAngle = a0 * 180.0 / std::numbers::pi + 360.0;
            arc.endAngle = a1 * 180.0 / std::numbers::pi + 360.0;
            arc.sweep = arc.endAngle - arc.startAngle;
            arc.clockwise = 1;
            arc.ownIndex = static_cast<int>(templates.size());
            arc.stepAngle = std::abs(arc.sweep) / linesPerSide;
            source = arc.ownIndex;
            templates.push_back(arc);
        }
        std::vector<FigureLine> side;
        for (int m = 0; m < linesPerSide; ++m) {
            const double f0 = static_cast<double>(m) / linesPerSide, f1 = static_cast<double>(m + 1) / linesPerSide;
            FigureLine line(At(x0 + (x1 - x0) * f0 + nx, y0 + (y1 - y0) * f0 + ny),
                            At(x0 + (x1 - x0) * f1 + nx, y0 + (y1 - y0) * f1 + ny));
            line.sourcePoint = source;
            line.ref = At(x1, y1);
            line.ref.turn = -180;
            line.ref.var1 = 0;
            side.push_back(line);
        }
        sides.push_back(side);
    }
    return sides;
}

void BM_RunOffsetChain(benchmark::State& state)
{
    std::vector<CurveRecord> templates;
    const std::vector<std::vector<FigureLine>> sides = OffsetSides(templates);
    const std::size_t records = templates.size();
    for (auto _ : state) {
        templates.resize(records);
        ChainJoiner joiner;
        joiner.lines.distance = offset;
        joiner.lines.templates = &templates;
        for (const auto& side : sides)
            for (FigureLine line : side)
                joiner.AddLine(line);
        joiner.CloseChain(false);
        joiner.lines.SelectChain(0);
        AccessPPList result;
        joiner.Run(offset, 0, result, false);
        benchmark::DoNotOptimize(result.chainCount);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["chains/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunOffsetChain)->Unit(benchmark::kMillisecond);

} // namespace
