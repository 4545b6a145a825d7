// Loop removal against the offset step, and both against Clipper: each
// pocket contour of LoopContours.h offset by its series of distances, each
// offset cleared of its loops up to half its length (no contour where what
// is left runs against the contour: past its collapse); beside it Clipper's
// ClipperOffset of the contour linearised at the same tolerance, with round
// joins, whose union removes the loops. All three are timed in the same
// run, distance by distance. The counters give per offset the time of the
// offset step, of the removal and of Clipper (µs), the removal over the
// offset step (ratio), the offset with its removal over the offset step
// (total_ratio), and the project over Clipper (vs_clipper: offset and
// removal over Clipper's offset, the median over the distances). A table
// of the ratios closes the run.
#include "Geometry/Polyline.h"
#include "LoopContours.h"
#include "Offset/ContourOffset.h"
#include "Offset/LoopDetection.h"
#include "Offset/OffsetPath.h"

#include <polyclipping/clipper.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace Halvorn;
using namespace Halvorn::LoopBench;

namespace {

// Clipper's integer units per mm.
constexpr double clipperScale = 1e4;

// The contour linearised at the tolerance of the loop analysis, in
// Clipper's units, without the closing point.
ClipperLib::Path ClipperContour(const Path& contour)
{
    const Polyline line = contour.Linearize(FineLinearizeOptions, EqualAngleMethod);
    ClipperLib::Path path;
    auto add = [&path](const Point<double, 0u>& p) {
        path.push_back({std::llround(p.x * clipperScale), std::llround(p.y * clipperScale)});
    };
    add(line.Start());
    for (const Point<double, 0u>& p : line.Points())
        add(p);
    if (path.size() > 1 && path.back() == path.front())
        path.pop_back();
    return path;
}

struct Ratios {
    double offsetUs = 0, removalUs = 0, clipperUs = 0, vsClipper = 0;
};
std::map<std::string, Ratios> results;

void OffsetAndRemoveLoops(benchmark::State& state, const Contour& contour)
{
    using Clock = std::chrono::steady_clock;
    const Path source = contour.make();
    const double sourceArea = SignedPathArea(source);
    const ClipperLib::Path clipperSource = ClipperContour(source);
    const std::size_t n = contour.distances.size();
    std::vector<Clock::duration> offsetTime(n), removalTime(n), clipperTime(n);
    std::int64_t rounds = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < n; ++i) {
            const double d = contour.distances[i];
            Path path = source;
            const Clock::time_point t0 = Clock::now();
            Path raw = Offset(path, d, OffsetType::Contour, PathByDistanceTolerance);
            const Clock::time_point t1 = Clock::now();
            // The offset is needed no more: the analysis takes it over and
            // hands the result over; what is left past the contour's
            // collapse is no contour.
            const double half = raw.Length() / 2;
            const Path kept = KeptOffsetContour(
                LoopDetection(std::move(raw), true, FineLinearizeOptions).RemoveLoops(half), sourceArea);
            const Clock::time_point t2 = Clock::now();
            benchmark::DoNotOptimize(kept.SegmentCount());

            const Clock::time_point t3 = Clock::now();
            ClipperLib::ClipperOffset offset;
            offset.ArcTolerance = FineLinearizeOptions.tolerance * clipperScale;
            offset.AddPath(clipperSource, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
            ClipperLib::Paths solution;
            offset.Execute(solution, d * clipperScale);
            const Clock::time_point t4 = Clock::now();
            benchmark::DoNotOptimize(solution.size());

            offsetTime[i] += t1 - t0;
            removalTime[i] += t2 - t1;
            clipperTime[i] += t4 - t3;
        }
        ++rounds;
    }
    auto us = [rounds](Clock::duration t) {
        return std::chrono::duration<double, std::micro>(t).count() / static_cast<double>(rounds);
    };
    Ratios r;
    std::vector<double> vsClipper;
    for (std::size_t i = 0; i < n; ++i) {
        r.offsetUs += us(offsetTime[i]) / static_cast<double>(n);
        r.removalUs += us(removalTime[i]) / static_cast<double>(n);
        r.clipperUs += us(clipperTime[i]) / static_cast<double>(n);
        vsClipper.push_back((us(offsetTime[i]) + us(removalTime[i])) / us(clipperTime[i]));
    }
    std::sort(vsClipper.begin(), vsClipper.end());
    r.vsClipper = n % 2 == 1 ? vsClipper[n / 2] : (vsClipper[n / 2 - 1] + vsClipper[n / 2]) / 2;
    results[contour.name] = r;
    state.counters["offset_us"] = r.offsetUs;
    state.counters["removal_us"] = r.removalUs;
    state.counters["clipper_us"] = r.clipperUs;
    state.counters["ratio"] = r.removalUs / r.offsetUs;
    state.counters["total_ratio"] = (r.offsetUs + r.removalUs) / r.offsetUs;
    state.counters["vs_clipper"] = r.vsClipper;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<Contour> contours = Contours();
    for (const Contour& contour : contours)
        benchmark::RegisterBenchmark(("OffsetAndRemoveLoops/" + contour.name).c_str(), OffsetAndRemoveLoops, contour)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (results.empty())
        return 0;
    std::printf("\n%-20s %10s %10s %10s %8s %8s %10s\n", "contour", "offset_us", "removal_us", "clipper_us", "ratio",
                "total", "vs_clipper");
    for (const Contour& contour : contours) {
        const auto found = results.find(contour.name);
        if (found == results.end())
            continue;
        const Ratios& r = found->second;
        std::printf("%-20s %10.3f %10.3f %10.3f %8.2f %8.2f %10.4f\n", contour.name.c_str(), r.offsetUs, r.removalUs,
                    r.clipperUs, r.removalUs / r.offsetUs, (r.offsetUs + r.removalUs) / r.offsetUs, r.vsClipper);
    }
    const auto circle = results.find("two_half_circles"), square = results.find("square_40");
    if (circle != results.end() && square != results.end())
        std::printf("two half circles, offset and removal / offset step of the 40 x 40 square: %.2f\n",
                    (circle->second.offsetUs + circle->second.removalUs) / square->second.offsetUs);
    return 0;
}
