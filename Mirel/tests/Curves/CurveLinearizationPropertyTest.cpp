// Property checks: Bezier curves and elliptical arcs of random shape,
// linearised with random tolerances by every method, and sampled by both
// samplers with samplesOnly, stay within the tolerance of each chord, for
// forward and backward parameter ranges.
#include "Curves/Bezier2.h"
#include "Curves/Bezier3.h"
#include "Curves/EllipticalArc.h"
#include "Curves/LinearizerDerivationBased.h"
#include "Curves/LinearizerProjectionBased.h"
#include "Geometry/ChordDistance.h"
#include "Geometry/Polyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <sstream>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;
constexpr double pi = std::numbers::pi;

// Points of the curve between two samples checked against their chord.
constexpr int probesPerChord = 16;

// The largest deviation allowed, in tolerances: the tolerance itself, with
// room for rounding only.
constexpr double bound = 1 + 1e-9;

struct PropertyCase {
    const char* name;
    // 0: quadratic Bezier, 1: cubic Bezier, 2: elliptical arc.
    int kind;
    LinearizeMethod method;
    unsigned seed;
    // Sample with the method's sampler and samplesOnly, over the curve's own
    // range, instead of linearising the curve.
    bool samplesOnly = false;
};

std::unique_ptr<SmoothCurve> RandomCurve(int kind, std::mt19937& random, bool backwards)
{
    std::uniform_real_distribution<double> coordinate(-50, 50), angle(-pi, pi), unit(0, 1);
    const auto point = [&] { return P(coordinate(random), coordinate(random)); };
    if (kind == 0)
        return std::make_unique<Bezier2>(point(), point(), point());
    if (kind == 1)
        return std::make_unique<Bezier3>(point(), point(), point(), point());
    const double rx = std::pow(10.0, 3 * unit(random) - 1);
    const double ry = rx * unit(random);
    const double a = angle(random);
    const double sweep = 2 * pi * unit(random);
    return std::make_unique<EllipticalArc>(angle(random), a, backwards ? a - sweep : a + sweep,
                                           unit(random) < 0.5 ? rx : -rx, ry, point());
}

// The largest distance of the curve between the samples' parameters
// (mapped back from the target range) from the chord between the samples,
// relative to the tolerance.
double WorstRatio(const SmoothCurve& curve, const CurveSamples& samples, double lo, double hi, double tolerance,
                  int probes = probesPerChord)
{
    const double t0 = curve.StartParameter(), t1 = curve.EndParameter();
    const auto own = [&](double s) { return t0 + (s - lo) * (t1 - t0) / (hi - lo); };
    double worst = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const double a = own(samples[i - 1].parameter), b = own(samples[i].parameter);
        for (int k = 1; k < probes; ++k) {
            const P q = curve.PointAt(a + (b - a) * k / probes);
            worst = std::fmax(worst, DistanceToSegment(samples[i - 1].point, samples[i].point, q) / tolerance);
        }
    }
    return worst;
}

// The samples of the method's sampler with samplesOnly over the curve's own
// range, mapped onto [lo, hi].
CurveSamples SampleOnly(const SmoothCurve& curve, LinearizeMethod method, const LinearizeOptions& options, double lo,
                        double hi)
{
    const Interval range(curve.StartParameter(), curve.EndParameter());
    std::unique_ptr<LinearizerBase> sampler;
    if (method == ProjectionBasedMethod || method == EqualAngleMethod)
        sampler = std::make_unique<LinearizerProjectionBased>(curve, range);
    else
        sampler = std::make_unique<LinearizerDerivationBased>(curve, range);
    return LinearizeToSamples(*sampler, options, true, {lo, hi});
}

class CurveLinearizationProperty : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(CurveLinearizationProperty, EveryChordStaysWithinTheTolerance)
{
    const PropertyCase& c = GetParam();
    std::mt19937 random(c.seed);
    std::uniform_real_distribution<double> exponent(-3, 0);
    double worst = 0;
    for (int i = 0; i < 60; ++i) {
        const bool backwards = i % 2 == 1;
        const std::unique_ptr<SmoothCurve> curve = RandomCurve(c.kind, random, backwards);
        LinearizeOptions options = FineLinearizeOptions;
        options.tolerance = std::pow(10.0, exponent(random));
        // Beziers run forwards; their backward case is a reversed target range.
        const double lo = backwards && c.kind != 2 ? 1 : 0, hi = 1 - lo;
        std::ostringstream what;
        what.precision(17);
        what << "case " << i << " tolerance " << options.tolerance;
        SCOPED_TRACE(what.str());

        const CurveSamples samples = c.samplesOnly
                                         ? SampleOnly(*curve, c.method, options, lo, hi)
                                         : curve->LinearizeWithParameters({false, {lo, hi}}, {c.method, options});
        ASSERT_GE(samples.size(), 2u);
        EXPECT_EQ(samples.front().point, curve->PointAt(curve->StartParameter()));
        EXPECT_EQ(samples.front().parameter, lo);
        // The last sample is the sampler's point at the last parameter.
        EXPECT_LE(samples.back().point.DistanceTo(curve->EndPoint()), 1e-12 * (1 + Length(curve->EndPoint())));
        EXPECT_NEAR(samples.back().parameter, hi, 1e-12);
        for (std::size_t k = 1; k < samples.size(); ++k)
            ASSERT_GT((samples[k].parameter - samples[k - 1].parameter) * (hi - lo), 0.0) << k;
        const double ratio = WorstRatio(*curve, samples, lo, hi, options.tolerance);
        worst = std::fmax(worst, ratio);

        if (c.samplesOnly)
            continue;
        // Linearize gives the same points.
        const Polyline line = curve->Linearize(options, c.method);
        ASSERT_EQ(line.Points().size() + 1, samples.size());
        EXPECT_EQ(line.Start(), samples.front().point);
        for (std::size_t k = 0; k < line.Points().size(); ++k)
            ASSERT_EQ(line.Points()[k], samples[k + 1].point) << k;
    }
    EXPECT_LE(worst, bound);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurveLinearizationProperty,
    ::testing::Values(PropertyCase{"quadratic_projection", 0, 0, 21}, PropertyCase{"quadratic_derivation", 0, 1, 22},
                      PropertyCase{"quadratic_equal_angles", 0, 2, 30}, PropertyCase{"cubic_projection", 1, 0, 23},
                      PropertyCase{"cubic_equal_angles", 1, 2, 24}, PropertyCase{"cubic_derivation", 1, 1, 25},
                      PropertyCase{"cubic_other_method", 1, 7, 26}, PropertyCase{"ellipse_projection", 2, 0, 27},
                      PropertyCase{"ellipse_equal_angles", 2, 2, 28}, PropertyCase{"ellipse_derivation", 2, 1, 29},
                      PropertyCase{"ellipse_other_method", 2, 4, 31},
                      PropertyCase{"quadratic_projection_samples_only", 0, 0, 32, true},
                      PropertyCase{"quadratic_derivation_samples_only", 0, 1, 33, true},
                      PropertyCase{"cubic_projection_samples_only", 1, 0, 34, true},
                      PropertyCase{"cubic_derivation_samples_only", 1, 1, 35, true},
                      PropertyCase{"ellipse_projection_samples_only", 2, 0, 36, true},
                      PropertyCase{"ellipse_derivation_samples_only", 2, 1, 37, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The cubic with an inflection at which the samplers used to stray up to
// 3.2 (projection-based) and 1.3 (derivation-based) tolerances from the
// curve, checked densely.
TEST(CurveLinearizationTest, ReportedCubicStaysWithinTheTolerance)
{
    const Bezier3 curve(P(-16.06, -15.07), P(-23.10, 48.33), P(-29.39, 10.78), P(41.44, 48.90));
    LinearizeOptions options = FineLinearizeOptions;
    options.tolerance = 0.00144;
    for (LinearizeMethod method : {0u, 1u, 2u, 7u}) {
        const CurveSamples samples = curve.LinearizeWithParameters({true, {}}, {method, options});
        EXPECT_LE(WorstRatio(curve, samples, 0, 1, options.tolerance, 200), bound) << "method " << method;
    }
}

} // namespace
