// Splines read from DXF drawings and linearised as the import draws them,
// in milliseconds per drawing: the fuzzing inputs' spline of degree 2,000
// (beside the repository; goal: refused or read within 1 s), a spline at
// the degree limit and one through fit points, each at three sizes, whose
// points per second stay the same from size to size: the work grows with
// the points alone.
#include "Curves/NurbsBasis.h"
#include "Dxf/CadFile.h"
#include "Geometry/LinearizeOptions.h"
#include "Geometry/Polyline.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

const std::string degreeFinding = PW_FUZZ_FINDINGS_DIR "/fuzz_dxf/edge-spline-degree-2000.dxf";

// A drawing of the text in the temporary folder, removed with the object.
class Drawing {
public:
    Drawing(const std::string& name, const std::string& entities)
        : path_(std::filesystem::temp_directory_path() /
                ("pw_bench_" + std::to_string(::getpid()) + "_" + name + ".dxf"))
    {
        std::ofstream(path_, std::ios::binary) << "0\nSECTION\n2\nENTITIES\n" << entities << "0\nENDSEC\n0\nEOF\n";
    }
    ~Drawing() { std::filesystem::remove(path_); }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// A point of a wave running to the right, the k-th of its samples.
std::string Coordinates(int k, int xCode)
{
    char text[96];
    std::snprintf(text, sizeof text, "%d\n%.6f\n%d\n%.6f\n", xCode, 0.5 * k, xCode + 10, 20.0 * std::sin(0.05 * k));
    return text;
}

// A clamped spline of the degree limit with the given number of control
// points on the wave, its interior knots one apart.
std::string SplineAtDegreeLimit(int points)
{
    const int degree = Halvorn::NurbsDegreeLimit;
    const int knots = points + degree + 1;
    std::string text = "0\nSPLINE\n71\n" + std::to_string(degree) + "\n72\n" + std::to_string(knots) + "\n73\n" +
                       std::to_string(points) + "\n";
    for (int i = 0; i < knots; ++i) {
        const int knot = i <= degree ? 0 : (i >= points ? points - degree : i - degree);
        text += "40\n" + std::to_string(knot) + "\n";
    }
    for (int k = 0; k < points; ++k)
        text += Coordinates(k, 10);
    return text;
}

// A spline through the given number of fit points on the wave.
std::string SplineThroughFitPoints(int points)
{
    std::string text = "0\nSPLINE\n70\n8\n71\n3\n72\n0\n73\n0\n74\n" + std::to_string(points) + "\n";
    for (int k = 0; k < points; ++k)
        text += Coordinates(k, 11);
    return text;
}

// Reads the drawing and linearises every path; the points made.
std::size_t ReadAndLinearize(const std::string& path, benchmark::State& state)
{
    Halvorn::CadFile cad{wxString(path)};
    std::size_t points = 0;
    for (const Halvorn::Path& shape : cad.GetShapes())
        points += shape.Linearize(Halvorn::StandardLinearizeOptions, Halvorn::EqualAngleMethod).Points().size();
    state.counters["splines_left_out"] = cad.GetLeftOut().splinesAboveDegree + cad.GetLeftOut().splinesWithoutCurve;
    return points;
}

void BM_SplineOfDegree2000(benchmark::State& state)
{
    if (!std::filesystem::exists(degreeFinding)) {
        state.SkipWithError(("the fuzzing input is not there: " + degreeFinding).c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadAndLinearize(degreeFinding, state));
    state.counters["goal_ms"] = 1000;
}
BENCHMARK(BM_SplineOfDegree2000)->Unit(benchmark::kMillisecond);

void BM_SplineAtDegreeLimit(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    const Drawing drawing("degree-limit-" + std::to_string(points), SplineAtDegreeLimit(points));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadAndLinearize(drawing.Path(), state));
    state.counters["points_per_s"] = benchmark::Counter(points, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SplineAtDegreeLimit)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_SplineThroughFitPoints(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    const Drawing drawing("fit-" + std::to_string(points), SplineThroughFitPoints(points));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadAndLinearize(drawing.Path(), state));
    state.counters["points_per_s"] = benchmark::Counter(points, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SplineThroughFitPoints)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

} // namespace
