// Paths of 1,000 mixed segments: how fast they are built segment by
// segment, and how many segments per second they are linearised, measured,
// bounded and transformed.
#include "Curves/AbsCurveVar.h"
#include "Geometry/Polyline.h"
#include "Geometry/Transformation.h"
#include "Paths/Path.h"
#include "Paths/PathQueries.h"
#include "Paths/PathTransformation.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <numbers>

using namespace Halvorn;

namespace {

// Both the length at which MixedPath stops and the factor in the "segments" counters, so the rates
// hold only while the two agree.
constexpr int segments = 1000;
constexpr double pi = std::numbers::pi;

// A meander of straight runs, arcs, quadratic and cubic Beziers, elliptical
// arcs and NURBS, each beginning where the one before it ends.
Path MixedPath()
{
    Path path(Point<double, 0u>(0, 0));
    // The path's own count ends the loop, while i only picks the kind of the next segment. If each
    // step adds one segment, 1,000 of them are 166 full rounds of six and then one each of cases 0
    // to 3.
    for (int i = 0; path.SegmentCount() < segments; ++i) {
        // A copy of the current end, taken before anything is appended. The points below are
        // offsets from it, which is what keeps the pieces joined.
        const Point<double, 0u> e = path.EndPoint();
        switch (i % 6) {
        case 0:
            path.LineTo(e + Point<double, 0u>(5, 0));
            break;
        case 1:
            // The chord to (4, 4) is 4 * sqrt(2), about 5.66, and so shorter than the diameter of
            // 8: an arc of radius 4 can reach the end point. A larger offset needs a larger
            // radius.
            path.ArcToRadius(4, e + Point<double, 0u>(4, 4), 0, Direction::Positive);
            break;
        case 2:
            path.AppendSegment(Path::SeqBezier2(e + Point<double, 0u>(3, 3), e + Point<double, 0u>(6, 0)));
            break;
        case 3:
            path.AppendSegment(Path::SeqBezier3(e + Point<double, 0u>(2, -3), e + Point<double, 0u>(4, 3),
                                                e + Point<double, 0u>(6, 0)));
            break;
        case 4:
            // The centre lies 2 above e and the half axis in y is 2, so the start angle of -pi/2
            // falls on e itself. The arc ends at angle 0, at e + (3, 2).
            path.AppendEllipse(Path::SeqEllipse(0, -pi / 2, 0, 3, 2, e + Point<double, 0u>(0, 2)));
            break;
        default:
            // Four weighted control points and seven knots make a curve of degree 2 (7 = 4 + 2 +
            // 1). The threefold knots at both ends make it start at e and end at e + (6, 0); the
            // knot at 0.5 divides it into two spans.
            path.AppendNurbs(Path::SeqNurbs({{e, 1},
                                             {e + Point<double, 0u>(2, 3), 0.7},
                                             {e + Point<double, 0u>(4, -3), 1.3},
                                             {e + Point<double, 0u>(6, 0), 1}},
                                            {0, 0, 0, 0.5, 1, 1, 1}));
            break;
        }
    }
    return path;
}

void BuildPath(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(MixedPath());
    state.counters["segments"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * segments, benchmark::Counter::kIsRate);
}

void LinearizePath(benchmark::State& state)
{
    const Path path = MixedPath();
    // The benchmark's argument picks the options: 0 the standard ones, 1 the fine ones.
    const LinearizeOptions& options = state.range(0) == 0 ? StandardLinearizeOptions : FineLinearizeOptions;
    std::size_t points = 0;
    for (auto _ : state) {
        const Polyline line = path.Linearize(options, EqualAngleMethod);
        points = line.Points().size();
        benchmark::DoNotOptimize(points);
    }
    state.counters["segments"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * segments, benchmark::Counter::kIsRate);
    // A plain value, not a rate: the number of points from the last pass, to be read beside the
    // speed when the two option sets are compared.
    state.counters["points"] = static_cast<double>(points);
}

void MeasurePath(benchmark::State& state)
{
    const Path path = MixedPath();
    for (auto _ : state) {
        benchmark::DoNotOptimize(path.Length());
        benchmark::DoNotOptimize(path.BoundingBox());
    }
    // Counts a segment once per pass, although each pass asks for both the length and the bounding
    // box.
    state.counters["segments"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * segments, benchmark::Counter::kIsRate);
}

// The maps of TransformPath by argument: 0 a translation, 1 a rotation, 2 a
// mirror, 3 an axis-parallel stretch (conics become elliptical arcs), 4 a
// shear (conics become cubic NURBS).
Transformation BenchMap(std::int64_t kind)
{
    switch (kind) {
    case 0:
        return Transformation(Point<double, 0u>(12.5, -3));
    case 1:
        return Transformation(DeformationInfo(1e-10, 0.7, 1, 1, 0), Point<double, 0u>(12.5, -3));
    case 2:
        // The determinant is -1, so this map reverses the sense of turning, which the rotation
        // above does not.
        return Transformation(CompositeDeformation(1e-10, {-1, 0, 0, 1}), Point<double, 0u>(0, 0));
    case 3:
        // The factors 2 and 0.5 differ, so circles do not stay circles, while the area is kept (2
        // * 0.5 = 1).
        return Transformation(CompositeDeformation(1e-10, {2, 0, 0, 0.5}), Point<double, 0u>(0, 0));
    default:
        return Transformation(CompositeDeformation(1e-10, {1, 0.4, 0, 1}), Point<double, 0u>(0, 0));
    }
}

void TransformMixedPath(benchmark::State& state)
{
    const Path path = MixedPath();
    // Built once outside the loop; only applying it to the path is timed.
    const Transformation map = BenchMap(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(TransformPath(map, path));
    state.counters["segments"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * segments, benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BuildPath)->Unit(benchmark::kMicrosecond);
BENCHMARK(LinearizePath)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MeasurePath)->Unit(benchmark::kMillisecond);
// DenseRange includes both ends, so all five maps of BenchMap are run, 4 reaching its default
// case.
BENCHMARK(TransformMixedPath)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
