#include "Curves/LinearizerDerivationBased.h"
#include "Curves/LinearizerProjectionBased.h"

#include "Curves/Arc.h"
#include "Curves/ChordDistance.h"
#include "Curves/SimpleLine.h"
#include "Paths/Polyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;
constexpr double pi = std::numbers::pi;

// A smooth test curve given by a point and a derivative function.
class FunctionCurve : public SmoothCurve {
public:
    FunctionCurve(std::function<P(double)> point, std::function<P(double)> derivative)
        : point_(std::move(point)), derivative_(std::move(derivative))
    {
    }
    P PointAt(double t) const override { return point_(t); }
    P EndPoint() const override { return point_(1); }
    double StartParameter() const override { return 0; }
    double EndParameter() const override { return 1; }
    Polyline Linearize(const LinearizeOptions&, LinearizeMethod) const override { return {}; }
    CurveSamples LinearizeWithParameters(const ParameterRange&, LinearizeRequest) const override { return {}; }
    double Length() const override { return 0; }
    bool IsFlat(double) const override { return false; }
    double ChordDeviation(double, LinearizeRequest, bool) const override { return 0; }
    double LengthWithOptions(double) const override { return 0; }
    Rect<double, 0u> BoundingBoxWithOptions(const LinearizeOptions&, LinearizeMethod) const override { return {}; }
    P DerivativeAt(double t) const override { return derivative_(t); }

private:
    std::function<P(double)> point_;
    std::function<P(double)> derivative_;
};

FunctionCurve Parabola(double k)
{
    return FunctionCurve([k](double t) { return P(t, k * t * t); }, [k](double t) { return P(1, 2 * k * t); });
}

enum class Kind { Projection, Derivation };

std::unique_ptr<LinearizerBase> MakeSampler(Kind kind, const SmoothCurve& curve, const Interval& range)
{
    if (kind == Kind::Projection)
        return std::make_unique<LinearizerProjectionBased>(curve, range);
    return std::make_unique<LinearizerDerivationBased>(curve, range);
}

// The largest distance of the curve from the chords of the samples, probed
// at 40 parameters per chord.
double MaxDeviation(const Curve2D& curve, const CurveSamples& samples)
{
    double largest = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i)
        for (int j = 1; j < 40; ++j) {
            const double t = samples[i].parameter + (samples[i + 1].parameter - samples[i].parameter) * j / 40.0;
            largest = std::fmax(largest, DistanceToSegment(samples[i].point, samples[i + 1].point, curve.PointAt(t)));
        }
    return largest;
}

struct ToleranceCase {
    const char* name;
    Kind kind;
    std::function<std::unique_ptr<SmoothCurve>()> curve;
    Interval range;
    LinearizeOptions options;
};

class SamplerToleranceTest : public ::testing::TestWithParam<ToleranceCase> {};

// Without samplesOnly every chord of the result stays within the tolerance.
// (The derivation-based sampler used to take a chord over a section whose
// halves alone were flat, up to about four times the tolerance away.)
TEST_P(SamplerToleranceTest, StaysWithinTheTolerance)
{
    const ToleranceCase& c = GetParam();
    const std::unique_ptr<SmoothCurve> curve = c.curve();
    const std::unique_ptr<LinearizerBase> sampler = MakeSampler(c.kind, *curve, c.range);
    const CurveSamples samples = LinearizeToSamples(*sampler, c.options, false, c.range);
    ASSERT_GE(samples.size(), 2u);
    EXPECT_EQ(samples.front().parameter, c.range.x);
    EXPECT_EQ(samples.back().parameter, c.range.y);
    EXPECT_LE(MaxDeviation(*curve, samples), c.options.tolerance);
}

std::unique_ptr<SmoothCurve> ArcOf(double radius)
{
    return std::make_unique<Arc>(P(0, 0), radius, 0.0, 3.0);
}

std::unique_ptr<SmoothCurve> ParabolaOf(double k)
{
    return std::make_unique<FunctionCurve>(Parabola(k));
}

const LinearizeOptions standard = StandardLinearizeOptions;
const LinearizeOptions fine = FineLinearizeOptions;

INSTANTIATE_TEST_SUITE_P(Cases, SamplerToleranceTest, ::testing::Values(
    ToleranceCase{"projection_arc_10", Kind::Projection, [] { return ArcOf(10); }, {0, 3}, standard},
    ToleranceCase{"projection_arc_1000", Kind::Projection, [] { return ArcOf(1000); }, {0, 3}, standard},
    ToleranceCase{"projection_arc_1000_fine", Kind::Projection, [] { return ArcOf(1000); }, {0, 3}, fine},
    ToleranceCase{"projection_parabola", Kind::Projection, [] { return ParabolaOf(10); }, {-1, 1}, fine},
    ToleranceCase{"projection_backwards", Kind::Projection, [] { return ParabolaOf(3); }, {1, -1}, standard},
    ToleranceCase{"derivation_arc_100", Kind::Derivation, [] { return ArcOf(100); }, {0, 3}, standard},
    ToleranceCase{"derivation_arc_1000", Kind::Derivation, [] { return ArcOf(1000); }, {0, 3}, standard},
    ToleranceCase{"derivation_arc_1000_fine", Kind::Derivation, [] { return ArcOf(1000); }, {0, 3}, fine},
    ToleranceCase{"derivation_parabola", Kind::Derivation, [] { return ParabolaOf(100); }, {-1, 1}, fine},
    ToleranceCase{"derivation_backwards", Kind::Derivation, [] { return ArcOf(500); }, {3, 0}, standard}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LinearizerTest, BeginComputesEachParameterFromTheFirst)
{
    const FunctionCurve curve = Parabola(1);
    for (const Interval& range : std::vector<Interval>{{0.1, 0.4}, {0.4, 0.1}, {-3, 7}}) {
        LinearizerProjectionBased sampler(curve, range);
        sampler.Begin(3);
        const double h = (range.y - range.x) / 3;
        std::vector<double> parameters;
        for (const LinearizerSample& s : sampler.SampleList())
            parameters.push_back(s.parameter);
        ASSERT_EQ(parameters.size(), 4u);
        EXPECT_EQ(parameters[0], range.x);
        EXPECT_EQ(parameters[1], range.x + 1 * h);
        EXPECT_EQ(parameters[2], range.x + 2 * h);
        EXPECT_EQ(parameters[3], range.y); // exactly on the last parameter
        // Each later sample holds the curve point halfway back.
        const LinearizerSample& second = *std::next(sampler.SampleList().begin());
        EXPECT_EQ(second.auxParameter, range.x + h / 2);
        EXPECT_EQ(second.auxPoint, curve.PointAt(range.x + h / 2));
    }
}

TEST(LinearizerTest, EmptyRangeGivesOnePoint)
{
    const FunctionCurve curve = Parabola(1);
    for (Kind kind : {Kind::Projection, Kind::Derivation}) {
        const std::unique_ptr<LinearizerBase> sampler = MakeSampler(kind, curve, {0.5, 0.5});
        const std::vector<P> points = Linearize(*sampler, StandardLinearizeOptions, false);
        ASSERT_EQ(points.size(), 1u);
        EXPECT_EQ(points[0], P(0.5, 0.25));
        const CurveSamples samples = sampler->ResultWithParameters(false, {3, 4});
        ASSERT_EQ(samples.size(), 1u);
        EXPECT_EQ(samples[0].parameter, 3.0); // the divisor is 1 for an empty range
    }
}

TEST(LinearizerTest, BackwardRangeRunsFromFirstToLast)
{
    const FunctionCurve curve = Parabola(5);
    for (Kind kind : {Kind::Projection, Kind::Derivation}) {
        const std::unique_ptr<LinearizerBase> sampler = MakeSampler(kind, curve, {1, -1});
        const CurveSamples samples = LinearizeToSamples(*sampler, FineLinearizeOptions, false, {10, 20});
        ASSERT_GT(samples.size(), 10u);
        EXPECT_EQ(samples.front().point, P(1, 5));
        EXPECT_EQ(samples.front().parameter, 10.0);
        EXPECT_EQ(samples.back().point, P(-1, 5));
        EXPECT_EQ(samples.back().parameter, 20.0);
        for (std::size_t i = 1; i < samples.size(); ++i) {
            EXPECT_LT(samples[i].point.x, samples[i - 1].point.x);
            EXPECT_GT(samples[i].parameter, samples[i - 1].parameter);
        }
    }
}

TEST(LinearizerTest, MinimumStepBoundsTheSubdivision)
{
    // With a tolerance of 0 nothing is flat: each of the ten initial sections
    // is halved until its span is at most 1 % of the range, into 16 sections.
    LinearizeOptions options = StandardLinearizeOptions;
    options.tolerance = 0;
    const FunctionCurve curve = Parabola(1);
    LinearizerProjectionBased sampler(curve, {0, 2});
    sampler.Run(options, false);
    EXPECT_DOUBLE_EQ(sampler.MinimumStep(), 0.02);
    EXPECT_EQ(sampler.SampleCount(), 161u);
    EXPECT_EQ(sampler.Result(false).size(), 321u); // each section with its middle point
    EXPECT_EQ(sampler.Result(true).size(), 161u);
}

TEST(LinearizerTest, ThinDropsSamplesOnAStraightLine)
{
    const SimpleLine line(P(0, 0), P(10, 5));
    LinearizerDerivationBased derivation(line, {0, 1});
    EXPECT_EQ(Linearize(derivation, StandardLinearizeOptions, false), (std::vector<P>{P(0, 0), P(10, 5)}));
    // The projection window keeps a removed sample within the middle 80 % of
    // the chord over it, so the projection-based sampler stops at halves.
    LinearizerProjectionBased projection(line, {0, 1});
    EXPECT_EQ(Linearize(projection, StandardLinearizeOptions, true),
              (std::vector<P>{P(0, 0), P(5, 2.5), P(10, 5)}));
}

TEST(LinearizerTest, SamplesOnlySplitsEveryPieceAtLeastOnce)
{
    // A straight line is flat everywhere; samplesOnly still halves each of
    // the initial sections before accepting it (seen before thinning).
    struct NoThin : LinearizerProjectionBased {
        using LinearizerProjectionBased::LinearizerProjectionBased;
        bool IsFineEnough(const LinearizerSample&, const LinearizerSample&, const LinearizerSample&) const override
        {
            return false;
        }
    };
    const SimpleLine line(P(0, 0), P(10, 0));
    NoThin strict(line, {0, 1});
    strict.Run(StandardLinearizeOptions, false);
    EXPECT_EQ(strict.SampleCount(), 11u);
    NoThin lenient(line, {0, 1});
    lenient.Run(StandardLinearizeOptions, true);
    EXPECT_EQ(lenient.SampleCount(), 21u);
}

TEST(LinearizerTest, DerivationResultIgnoresSamplesOnly)
{
    const FunctionCurve curve = Parabola(10);
    LinearizerDerivationBased sampler(curve, {-1, 1});
    sampler.Run(StandardLinearizeOptions, false);
    EXPECT_EQ(sampler.Result(true), sampler.Result(false));
    EXPECT_EQ(sampler.ResultWithParameters(true, {0, 1}).size(), sampler.SampleCount());
}

TEST(LinearizerTest, ResultsCanBeReadRepeatedlyAndRunsStartAfresh)
{
    const FunctionCurve curve = Parabola(2);
    LinearizerProjectionBased sampler(curve, {0, 1});
    const std::vector<P> fine = Linearize(sampler, FineLinearizeOptions, false);
    EXPECT_EQ(sampler.Result(false), fine);
    const std::vector<P> coarse = Linearize(sampler, StandardLinearizeOptions, false);
    EXPECT_LT(coarse.size(), fine.size());
    std::vector<P> into{P(99, 99)};
    LinearizeInto(sampler, into, FineLinearizeOptions, false);
    EXPECT_EQ(into, fine);
}

TEST(LinearizerTest, SamplesWithParametersScalesAndOffsets)
{
    const FunctionCurve curve = Parabola(1);
    LinearizerProjectionBased sampler(curve, {0, 1});
    sampler.Begin(2);
    const CurveSamples samples = sampler.SamplesWithParameters(10, 5);
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_EQ(samples[0].parameter, 5.0);
    EXPECT_EQ(samples[1].parameter, 10.0);
    EXPECT_EQ(samples[2].parameter, 15.0);
    EXPECT_EQ(samples[2].point, P(1, 1));
}

// The curve (t^8, 0) on [0, 1]: the middle point (0.5^8, 0) of the first
// half's chord lies almost at the chord's start, at chord parameter 0.0039.
struct LimitCase {
    double projectionLimit;
    bool firstFlat;
};

class ProjectionLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ProjectionLimitTest, MiddlePointMustProjectNearTheChordsMiddle)
{
    const FunctionCurve curve([](double t) { return P(std::pow(t, 8), 0); },
                              [](double t) { return P(8 * std::pow(t, 7), 0); });
    LinearizeOptions options = StandardLinearizeOptions;
    options.projectionLimit = GetParam().projectionLimit;
    for (Kind kind : {Kind::Projection, Kind::Derivation}) {
        const std::unique_ptr<LinearizerBase> sampler = MakeSampler(kind, curve, {0, 1});
        sampler->SetOptions(options);
        const LinearizerSample a = sampler->Start(0, 0, true, nullptr);
        const LinearizerSample b = sampler->Start(0.5, 1, false, &a);
        EXPECT_EQ(sampler->Midpoint(a, b).firstFlat, GetParam().firstFlat);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProjectionLimitTest, ::testing::Values(
    LimitCase{0.4, false},    // outside the middle 80 %, although on the chord's line
    LimitCase{0.5, true},
    LimitCase{0.7, true},     // acts as 0.5
    LimitCase{-0.5, true}));  // the magnitude counts

TEST(LinearizerTest, ProjectionIsFineEnoughUsesTheWindow)
{
    const SimpleLine line(P(0, 0), P(10, 0));
    LinearizerProjectionBased sampler(line, {0, 1});
    LinearizeOptions options = StandardLinearizeOptions;
    options.projectionLimit = 0.7;
    sampler.SetOptions(options);
    LinearizerSample a, b, m;
    a.point = P(0, 0);
    b.point = P(10, 0);
    m.point = P(9.5, 0.01);
    EXPECT_TRUE(sampler.IsFineEnough(a, b, m));
    m.point = P(10.5, 0);  // beyond the chord: outside the window of 0.5
    EXPECT_FALSE(sampler.IsFineEnough(a, b, m));
    m.point = P(5, 0.06);  // beside the chord by more than the tolerance
    EXPECT_FALSE(sampler.IsFineEnough(a, b, m));
}

TEST(LinearizerTest, DerivationTurnTests)
{
    // A right angle: (0,0) -> (1,1) -> (2,0) through the curve point at 0.5.
    const FunctionCurve tent([](double t) { return P(2 * t, 1 - std::fabs(2 * t - 1)); },
                             [](double t) { return P(2, t < 0.5 ? 2 : -2); });
    LinearizerDerivationBased sampler(tent, {0, 1});
    LinearizeOptions options = StandardLinearizeOptions;
    sampler.SetOptions(options);
    const auto long_ = sampler.HalfChordTurnTest(P(0, 0), P(2, 0), 0.5);
    EXPECT_FALSE(long_.passes);
    EXPECT_NEAR(long_.turn, 1.0, 1e-12);
    // Degenerate halves pass.
    EXPECT_TRUE(sampler.HalfChordTurnTest(P(1, 1), P(2, 0), 0.5).passes);
    EXPECT_TRUE(sampler.IsShortTurn(P(0, 0), P(0.05, 0), 0.01));
    EXPECT_FALSE(sampler.IsShortTurn(P(0, 0), P(0.2, 0), 0.01));
    EXPECT_FALSE(sampler.IsShortTurn(P(0, 0), P(0.05, 0), 0.06));

    // A short chord may turn by up to maxTurnShort; a very short one (below
    // minChord) by anything.
    options.shortChord = 10;
    options.maxTurnShort = 1.5;
    sampler.SetOptions(options);
    EXPECT_TRUE(sampler.HalfChordTurnTest(P(0, 0), P(2, 0), 0.5).passes);
    options.maxTurnShort = 0.5;
    options.minChord = 3;
    sampler.SetOptions(options);
    EXPECT_TRUE(sampler.HalfChordTurnTest(P(0, 0), P(2, 0), 0.5).passes);
    options.minChord = 1;
    sampler.SetOptions(options);
    EXPECT_FALSE(sampler.HalfChordTurnTest(P(0, 0), P(2, 0), 0.5).passes);
}

TEST(LinearizerTest, DerivationIsFineEnoughNeedsDirections)
{
    const SimpleLine line(P(0, 0), P(10, 0));
    LinearizerDerivationBased sampler(line, {0, 1});
    sampler.SetOptions(StandardLinearizeOptions);
    LinearizerSample a = sampler.Start(0, 0, true, nullptr);
    LinearizerSample b = sampler.Start(0.5, 1, false, &a);
    EXPECT_TRUE(sampler.IsFineEnough(a, b, a));
    b.auxPoint = P(0, 0); // no derivative at b
    EXPECT_FALSE(sampler.IsFineEnough(a, b, a));
}

} // namespace
