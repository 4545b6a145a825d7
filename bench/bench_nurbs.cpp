// NURBS evaluation, linearisation and offsets: how many curve points per
// second a curve gives through its span segments, how many linearisation
// points per second with the standard and the fine option sets, how long
// the fit of one offset of a 20-span curve takes, and the linearisation
// against OpenCASCADE's tangential deflection on the same curves.
#include "Curves/ActiveNurbsSegment.h"
#include "Curves/Nurbs.h"
#include "Curves/NurbsOffset.h"
#include "Geometry/Polyline.h"

#include <benchmark/benchmark.h>

#include <GCPnts_TangentialDeflection.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <chrono>
#include <cmath>
#include <random>

using namespace Halvorn;

namespace {

// A clamped rational curve of the given degree with 20 spans, wandering
// through the plane with weights between 0.5 and 2.
Nurbs Curve(int degree)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> turn(-1.0, 1.0), step(5.0, 20.0), weight(0.5, 2.0);
    const int spans = 20;
    std::vector<double> knots(static_cast<std::size_t>(degree), 0.0);
    for (int k = 0; k <= spans; ++k)
        knots.push_back(k);
    knots.insert(knots.end(), static_cast<std::size_t>(degree), static_cast<double>(spans));
    std::vector<WeightedPoint> points;
    Point<double, 0u> at;
    double angle = 0.0;
    for (std::size_t k = 0; k + static_cast<std::size_t>(degree) + 1 < knots.size(); ++k) {
        points.push_back({at, weight(random)});
        angle += turn(random);
        at = at + Point<double, 0u>(std::cos(angle), std::sin(angle)) * step(random);
    }
    return Nurbs(std::move(points), std::move(knots));
}

constexpr int evaluations = 1000;

// Points through the curve: a segment is built for every point.
void EvaluateCurve(benchmark::State& state)
{
    const Nurbs curve = Curve(static_cast<int>(state.range(0)));
    const double h = (curve.EndParameter() - curve.StartParameter()) / evaluations;
    for (auto _ : state)
        for (int i = 0; i < evaluations; ++i)
            benchmark::DoNotOptimize(curve.PointAt(curve.StartParameter() + i * h));
    state.counters["points"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * evaluations, benchmark::Counter::kIsRate);
}

// Points and derivatives through one segment built once.
void EvaluateSegment(benchmark::State& state)
{
    const Nurbs curve = Curve(static_cast<int>(state.range(0)));
    const ActiveNurbsSegment segment = curve.SegmentAt(10);
    const double a = segment.StartParameter();
    const double h = (segment.EndParameter() - a) / evaluations;
    for (auto _ : state)
        for (int i = 0; i < evaluations; ++i)
            benchmark::DoNotOptimize(segment.PointAndDerivativeAt(a + i * h));
    state.counters["points"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * evaluations, benchmark::Counter::kIsRate);
}

const LinearizeOptions& OptionSet(std::int64_t index)
{
    return index == 0 ? StandardLinearizeOptions : FineLinearizeOptions;
}

void Linearize(benchmark::State& state)
{
    const Nurbs curve = Curve(static_cast<int>(state.range(0)));
    const LinearizeOptions& options = OptionSet(state.range(1));
    std::int64_t points = 0;
    for (auto _ : state) {
        const Polyline line = curve.Linearize(options, EqualAngleMethod);
        benchmark::DoNotOptimize(line.Points().data());
        points += static_cast<std::int64_t>(line.Points().size()) + 1;
    }
    state.counters["points"] = benchmark::Counter(static_cast<double>(points), benchmark::Counter::kIsRate);
    state.counters["per_curve"] = static_cast<double>(points) / static_cast<double>(state.iterations());
    state.SetLabel(state.range(1) == 0 ? "standard" : "fine");
}

void LinearizeWithParameters(benchmark::State& state)
{
    const Nurbs curve = Curve(static_cast<int>(state.range(0)));
    const LinearizeRequest request{static_cast<LinearizeMethod>(state.range(2)), OptionSet(state.range(1))};
    std::int64_t samples = 0;
    for (auto _ : state) {
        const CurveSamples result = curve.LinearizeWithParameters({true, {}}, request);
        benchmark::DoNotOptimize(result.data());
        samples += static_cast<std::int64_t>(result.size());
    }
    state.counters["samples"] = benchmark::Counter(static_cast<double>(samples), benchmark::Counter::kIsRate);
    state.counters["per_curve"] = static_cast<double>(samples) / static_cast<double>(state.iterations());
    state.SetLabel(state.range(1) == 0 ? "standard" : "fine");
}

// One offset of the 20-span curve with the default settings, on either side.
void Offset(benchmark::State& state)
{
    const Nurbs curve = Curve(static_cast<int>(state.range(0)));
    const double distance = static_cast<double>(state.range(1));
    std::int64_t spans = 0;
    for (auto _ : state) {
        const NurbsOffset offset(curve, distance);
        benchmark::DoNotOptimize(offset.ControlPoints().data());
        spans = offset.SpanCount();
    }
    state.counters["spans_after"] = static_cast<double>(spans);
}

// The same curve as an OpenCASCADE B-spline: poles, weights, the distinct
// knots with their multiplicities.
Handle(Geom2d_BSplineCurve) PeerCurve(const Nurbs& curve)
{
    const std::vector<WeightedPoint>& points = curve.ControlPoints();
    TColgp_Array1OfPnt2d poles(1, static_cast<int>(points.size()));
    TColStd_Array1OfReal weights(1, static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        poles.SetValue(static_cast<int>(i) + 1, gp_Pnt2d(points[i].point.x, points[i].point.y));
        weights.SetValue(static_cast<int>(i) + 1, points[i].weight);
    }
    std::vector<double> values;
    std::vector<int> counts;
    for (double u : curve.Knots()) {
        if (!values.empty() && values.back() == u) {
            ++counts.back();
        } else {
            values.push_back(u);
            counts.push_back(1);
        }
    }
    TColStd_Array1OfReal knots(1, static_cast<int>(values.size()));
    TColStd_Array1OfInteger multiplicities(1, static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        knots.SetValue(static_cast<int>(i) + 1, values[i]);
        multiplicities.SetValue(static_cast<int>(i) + 1, counts[i]);
    }
    return new Geom2d_BSplineCurve(poles, weights, knots, multiplicities, static_cast<int>(curve.Degree()));
}

// One run of each per iteration on the curve of the degree, at the standard
// tolerance (0.05 mm; the peer with angular deflection 0.1 and chord
// deflection 0.05): Nurbs::Linearize, the derivation sampler, and
// GCPnts_TangentialDeflection. Counters: µs and points per curve of each,
// and the two ratios, ours over the peer's.
void LinearizeAgainstPeer(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const Nurbs curve = Curve(static_cast<int>(state.range(0)));
    const Handle(Geom2d_BSplineCurve) peer = PeerCurve(curve);
    Clock::duration linearize{}, sampler{}, occt{};
    std::size_t linearizePoints = 0, samplerPoints = 0, occtPoints = 0;
    std::int64_t runs = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        const Polyline line = curve.Linearize(StandardLinearizeOptions, EqualAngleMethod);
        const Clock::time_point t1 = Clock::now();
        const CurveSamples samples =
            curve.LinearizeWithParameters({true, {}}, {DerivationBasedMethod, StandardLinearizeOptions});
        const Clock::time_point t2 = Clock::now();
        const Geom2dAdaptor_Curve adaptor(peer);
        const GCPnts_TangentialDeflection deflection(adaptor, 0.1, 0.05);
        const Clock::time_point t3 = Clock::now();
        benchmark::DoNotOptimize(line.Points().data());
        benchmark::DoNotOptimize(samples.data());
        linearize += t1 - t0;
        sampler += t2 - t1;
        occt += t3 - t2;
        linearizePoints = line.Points().size() + 1;
        samplerPoints = samples.size();
        occtPoints = static_cast<std::size_t>(deflection.NbPoints());
        ++runs;
    }
    const auto us = [&](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count() / runs; };
    state.counters["linearize_us"] = us(linearize);
    state.counters["sampler_us"] = us(sampler);
    state.counters["occt_us"] = us(occt);
    state.counters["linearize_pts"] = static_cast<double>(linearizePoints);
    state.counters["sampler_pts"] = static_cast<double>(samplerPoints);
    state.counters["occt_pts"] = static_cast<double>(occtPoints);
    state.counters["linearize_ratio"] = us(linearize) / us(occt);
    state.counters["sampler_ratio"] = us(sampler) / us(occt);
}

} // namespace

BENCHMARK(LinearizeAgainstPeer)->ArgName("degree")->DenseRange(2, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(EvaluateCurve)->ArgName("degree")->Arg(2)->Arg(3)->Arg(5)->MinTime(0.1);
BENCHMARK(EvaluateSegment)->ArgName("degree")->Arg(2)->Arg(3)->Arg(5)->MinTime(0.1);
BENCHMARK(Linearize)->ArgNames({"degree", "set"})->ArgsProduct({{2, 3}, {0, 1}})->MinTime(0.1);
BENCHMARK(LinearizeWithParameters)
    ->ArgNames({"degree", "set", "method"})
    ->ArgsProduct({{3}, {0, 1}, {0, 1}})
    ->MinTime(0.1);
BENCHMARK(Offset)->ArgNames({"degree", "distance"})->ArgsProduct({{2, 3}, {-1, 1}})->Unit(benchmark::kMillisecond);
