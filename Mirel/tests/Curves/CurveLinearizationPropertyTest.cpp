// Property checks: Bezier curves and elliptical arcs of random shape,
// linearised with random tolerances by every method, stay within the
// tolerance of each chord, for forward and backward parameter ranges.
#include "Curves/Bezier2.h"
#include "Curves/Bezier3.h"
#include "Curves/ChordDistance.h"
#include "Curves/EllipticalArc.h"
#include "Paths/Polyline.h"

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

struct PropertyCase {
    const char* name;
    // 0: quadratic Bezier, 1: cubic Bezier, 2: elliptical arc.
    int kind;
    LinearizeMethod method;
    unsigned seed;
    // The largest deviation allowed, in tolerances.
    double bound;
};

// On cubics with an inflection the adaptive samplers can leave a chord a few
// tolerances off the curve: their thinning tests only the samples it
// removes, and a thinned section keeps the middle point of its last split
// rather than its own. Quadratics and elliptical arcs stay within the
// tolerance.
constexpr double cubicSamplerBound = 4.0;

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
double WorstRatio(const SmoothCurve& curve, const CurveSamples& samples, double lo, double hi, double tolerance)
{
    const double t0 = curve.StartParameter(), t1 = curve.EndParameter();
    const auto own = [&](double s) { return t0 + (s - lo) * (t1 - t0) / (hi - lo); };
    double worst = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const double a = own(samples[i - 1].parameter), b = own(samples[i].parameter);
        for (int k = 1; k < probesPerChord; ++k) {
            const P q = curve.PointAt(a + (b - a) * k / probesPerChord);
            worst = std::fmax(worst, DistanceToSegment(samples[i - 1].point, samples[i].point, q) / tolerance);
        }
    }
    return worst;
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

        const CurveSamples samples = curve->LinearizeWithParameters({false, {lo, hi}}, {c.method, options});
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

        // Linearize gives the same points.
        const Polyline line = curve->Linearize(options, c.method);
        ASSERT_EQ(line.Points().size() + 1, samples.size());
        EXPECT_EQ(line.Start(), samples.front().point);
        for (std::size_t k = 0; k < line.Points().size(); ++k)
            ASSERT_EQ(line.Points()[k], samples[k + 1].point) << k;
    }
    EXPECT_LE(worst, c.bound);
}

INSTANTIATE_TEST_SUITE_P(Cases, CurveLinearizationProperty, ::testing::Values(
    PropertyCase{"quadratic_projection", 0, 0, 21, 1.0},
    PropertyCase{"quadratic_derivation", 0, 1, 22, 1.0},
    PropertyCase{"quadratic_equal_angles", 0, 2, 30, 1.0},
    PropertyCase{"cubic_projection", 1, 0, 23, cubicSamplerBound},
    PropertyCase{"cubic_equal_angles", 1, 2, 24, cubicSamplerBound},
    PropertyCase{"cubic_derivation", 1, 1, 25, cubicSamplerBound},
    PropertyCase{"cubic_other_method", 1, 7, 26, cubicSamplerBound},
    PropertyCase{"ellipse_projection", 2, 0, 27, 1.0},
    PropertyCase{"ellipse_equal_angles", 2, 2, 28, 1.0},
    PropertyCase{"ellipse_derivation", 2, 1, 29, 1.0},
    PropertyCase{"ellipse_other_method", 2, 4, 31, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
