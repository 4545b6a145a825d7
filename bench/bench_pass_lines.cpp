// One developed chain of 5,000 points with 50 arcs as pass lines: folding
// the arcs, preparing the corners and writing the chain points back, in
// chains per second.
#include "Engine/MirelEngine.h"
#include "Figures/AccessPPList.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace Halvorn::Mirel;

namespace {

constexpr int points = 5000;
constexpr int arcs = 50;
constexpr int radius = 200000;

// A 5,000-gon of radius 200 mm whose sides come in 50 runs: 70 points on
// an arc record, then 30 plain corners with a corner radius of 0.
void Fill(AccessPPList& figure, ContourDeveloper& developer)
{
    std::vector<CurveRecord> records(1);
    for (int k = 1; k <= arcs; ++k) {
        CurveRecord record;
        record.kind = 3;
        record.startRadius = record.endRadius = radius;
        records.push_back(record);
    }
    developer.SetTemplateRecords(records);
    for (int i = 0; i < points; ++i) {
        const double a = 2 * std::numbers::pi * i / points;
        FigurePoint p;
        p.x = static_cast<int>(std::lround(radius * std::cos(a)));
        p.y = static_cast<int>(std::lround(radius * std::sin(a)));
        p.typ = 0;
        p.var1 = 0;
        p.var2 = i;
        p.turn = 7;
        p.dir = 0;
        p.aux1 = i % 100 < 70 ? i / 100 + 1 : 0;
        figure.AddPoint(p);
    }
    figure.CloseChain(true);
    figure.chainType[0] = 0;
    figure.SelectChain(0);
}

void BM_DevelopedChainToPassLinesAndBack(benchmark::State& state)
{
    MirelEngine engine;
    engine.SetToolDiameter(1000);
    engine.SetBuildRefinedInput(true);
    AccessPPList figure;
    Fill(figure, engine.Builder().developer);
    std::vector<DLine> lines;
    for (auto _ : state) {
        lines.clear();
        engine.CurveRecords().clear();
        engine.RefinedInput().Reset();
        benchmark::DoNotOptimize(engine.Polyg2vecDL(figure, lines, 0.0, -1));
        benchmark::DoNotOptimize(engine.RefinedInput().Count());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["chains/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DevelopedChainToPassLinesAndBack);

} // namespace
