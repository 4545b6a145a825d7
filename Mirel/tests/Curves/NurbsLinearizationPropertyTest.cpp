// Property checks over random curves of every degree, weighting and knot
// layout, for every method: the linearisation stays within the tolerance of
// the curve, and the parameterised samples lie on the curve at their
// parameters, in order, from the start point to the end point.
#include "Curves/ChordDistance.h"
#include "Curves/Nurbs.h"
#include "NurbsTestCurves.h"
#include "Paths/Polyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace Halvorn;
using namespace NurbsTestCurves;

namespace {

struct PropertyCase {
    const char* name;
    LinearizeMethod method;
    unsigned seed;
};

class NurbsLinearizationProperty : public ::testing::TestWithParam<PropertyCase> {};

LinearizeOptions RandomOptions(std::mt19937& random)
{
    LinearizeOptions options = std::uniform_int_distribution<int>(0, 1)(random) ? StandardLinearizeOptions
                                                                                 : FineLinearizeOptions;
    options.tolerance = std::pow(10.0, std::uniform_real_distribution<double>(-2, 0.5)(random));
    return options;
}

// The distance of q from the nearest segment of the polyline; segments
// whose box lies farther away than the best so far are skipped.
double DistanceToPolyline(const Polyline& line, const P& q)
{
    double best = line.Start().DistanceTo(q);
    P previous = line.Start();
    for (const P& p : line.Points()) {
        if (q.x > std::fmin(previous.x, p.x) - best && q.x < std::fmax(previous.x, p.x) + best
            && q.y > std::fmin(previous.y, p.y) - best && q.y < std::fmax(previous.y, p.y) + best)
            best = std::fmin(best, DistanceToSegment(previous, p, q));
        previous = p;
    }
    return best;
}

TEST_P(NurbsLinearizationProperty, StaysOnTheCurveWithinTheTolerance)
{
    std::mt19937 random(GetParam().seed);
    for (int i = 0; i < 20; ++i) {
        const Nurbs curve = RandomNurbs(random);
        const LinearizeOptions options = RandomOptions(random);
        const double tolerance = options.tolerance * (1 + 1e-9);
        SCOPED_TRACE(testing::Message() << "curve " << i << " tolerance " << options.tolerance << curve);

        const CurveSamples samples = curve.LinearizeWithParameters({true, {}}, {GetParam().method, options});
        ASSERT_GE(samples.size(), 2u);
        EXPECT_EQ(samples.front().point, curve.StartPoint());
        EXPECT_EQ(samples.front().parameter, curve.StartParameter());
        EXPECT_EQ(samples.back().point, curve.EndPoint());
        EXPECT_EQ(samples.back().parameter, curve.EndParameter());
        for (std::size_t k = 1; k < samples.size(); ++k) {
            ASSERT_LE(samples[k - 1].parameter, samples[k].parameter);
            const P on = curve.PointAt(samples[k].parameter);
            ASSERT_LE(on.DistanceTo(samples[k].point), 1e-9 * (1 + Length(on)));
        }

        const Polyline line = curve.Linearize(options, GetParam().method);
        EXPECT_EQ(line.Start(), curve.StartPoint());
        EXPECT_EQ(line.EndPoint(), curve.EndPoint());
        double farthest = 0;
        for (int j = 0; j <= 200; ++j) {
            const double t = curve.StartParameter() + (curve.EndParameter() - curve.StartParameter()) * j / 200;
            farthest = std::fmax(farthest, DistanceToPolyline(line, curve.PointAt(t)));
        }
        EXPECT_LE(farthest, tolerance);

        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NurbsLinearizationProperty, ::testing::Values(
    PropertyCase{"projection_based", 0, 21},
    PropertyCase{"derivation_based", 1, 22},
    PropertyCase{"equal_angles", 2, 23},
    PropertyCase{"other_method", 5, 24}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
