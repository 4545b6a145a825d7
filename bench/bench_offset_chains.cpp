// Offsetting one 2,000-point chain of plain lines, an arc run and a Bezier
// run by 100 distances: offset line chains per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Development/ContourDeveloper.h"

using namespace Halvorn::Mirel;

namespace {

// Coordinates round to whole units. piece goes into aux1 and names the curve record the point
// belongs to: 0, 1 or 2 in MixedChain.
FigurePoint Point(double x, double y, std::int32_t piece)
{
    FigurePoint p = FigurePointXY(static_cast<std::int32_t>(std::lround(x)), static_cast<std::int32_t>(std::lround(y)));
    p.typ = 0;
    p.var1 = 0;
    p.aux1 = piece;
    return p;
}

// Bottom and left edges of plain points, the right side a half circle
// (template 1), the top a gentle Bezier-made wave (template 2).
void MixedChain(ContourDeveloper& d)
{
    // Record 0 keeps its default values and stands for the plain points; 1 is the arc, 2 the
    // Bezier run.
    std::vector<CurveRecord> records(3);
    CurveRecord& arc = records[1];
    arc.kind = 3;
    arc.centre = Point(100000, 50000, -1);
    arc.startRadius = arc.endRadius = 50000;
    arc.startAngle = -90.0;
    arc.endAngle = 90.0;
    arc.sweep = 180.0;
    records[2].kind = 1;
    d.SetTemplateRecords(records);
    AccessPPList& list = d.Contour();
    // The loops and single points add 400 + 1 + 799 + 1 + 399 + 400 = 2,000 points.
    for (int k = 0; k < 400; ++k)
        list.AddPoint(Point(250.0 * k, 0, 0));
    list.AddPoint(Point(100000, 0, 0));
    // k = 0 and k = 800 are left out, since the arc's ends are added as plain points. k = 400
    // gives angle 0, the point (150000, 50000).
    for (int k = 1; k < 800; ++k) {
        const double a = (-90.0 + 180.0 * k / 800) * std::numbers::pi / 180.0;
        list.AddPoint(Point(100000 + 50000 * std::cos(a), 50000 + 50000 * std::sin(a), 1));
    }
    list.AddPoint(Point(100000, 100000, 0));
    for (int k = 1; k < 400; ++k)
        list.AddPoint(Point(100000 - 250.0 * k, 100000 + 500 * std::sin(k / 20.0), 2));
    // Ends at (0, 250); the start point (0, 0) isn't added again, because CloseChain closes the
    // chain.
    for (int k = 0; k < 400; ++k)
        list.AddPoint(Point(0, 100000 - 250.0 * k, 0));
    list.chainType[0] = ChainType::counterClockwise;
    list.CloseChain(true);
}

void BM_OffsetChainMixed(benchmark::State& state)
{
    ContourDeveloper d;
    MixedChain(d);
    const std::vector<CurveRecord> records = d.TemplateRecords();
    std::int64_t chains = 0;
    for (auto _ : state) {
        for (std::int32_t k = 1; k <= 100; ++k) {
            d.LineListA().Reset();
            // Each distance starts from the same records and a reset line list, whatever the
            // previous offset left there.
            d.SetTemplateRecords(records);
            // Signs alternate while the distance grows: k = 1 gives -100, k = 2 gives 200, k = 100
            // gives 10000.
            d.OffsetChain(k % 2 == 0 ? 100 * k : -100 * k, 0, d.Contour());
            benchmark::DoNotOptimize(d.LineListA().top);
            ++chains;
        }
    }
    state.SetItemsProcessed(chains);
    state.counters["points"] = static_cast<double>(d.Contour().pointCount[0]);
}

BENCHMARK(BM_OffsetChainMixed)->Unit(benchmark::kMillisecond);

} // namespace
