#include "Curves/LinearizerDerivationBased.h"
#include "Curves/LinearizerProjectionBased.h"

#include "Curves/Arc.h"
#include "Curves/Bezier3.h"
#include "Curves/EllipticalArc.h"
#include "Curves/SimpleLine.h"
#include "Geometry/ChordDistance.h"
#include "Geometry/Polyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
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

enum class Kind {
    Projection,
    Derivation
};

std::unique_ptr<LinearizerBase> MakeSampler(Kind kind, const SmoothCurve& curve, const Interval& range)
{
    if (kind == Kind::Projection)
        return std::make_unique<LinearizerProjectionBased>(curve, range);
    return std::make_unique<LinearizerDerivationBased>(curve, range);
}

// The largest distance of the curve from the chords of the samples, probed
// at 200 parameters per chord.
double MaxDeviation(const Curve2D& curve, const CurveSamples& samples)
{
    double largest = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i)
        for (int j = 1; j < 200; ++j) {
            const double t = samples[i].parameter + (samples[i + 1].parameter - samples[i].parameter) * j / 200.0;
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

// With and without samplesOnly every chord of the result stays within the
// tolerance. (The derivation-based sampler used to take a chord over a
// section whose halves alone were flat, up to about four times the
// tolerance away; both samplers used to accept a half that crosses its chord
// at its middle around an inflection, or runs on past the chord's end and
// back; with samplesOnly, a section whose first half had failed could still
// be taken as one chord.)
TEST_P(SamplerToleranceTest, StaysWithinTheTolerance)
{
    const ToleranceCase& c = GetParam();
    const std::unique_ptr<SmoothCurve> curve = c.curve();
    for (bool samplesOnly : {false, true}) {
        SCOPED_TRACE(samplesOnly ? "samplesOnly" : "with middle points");
        const std::unique_ptr<LinearizerBase> sampler = MakeSampler(c.kind, *curve, c.range);
        const CurveSamples samples = LinearizeToSamples(*sampler, c.options, samplesOnly, c.range);
        ASSERT_GE(samples.size(), 2u);
        EXPECT_EQ(samples.front().parameter, c.range.x);
        EXPECT_EQ(samples.back().parameter, c.range.y);
        EXPECT_LE(MaxDeviation(*curve, samples), c.options.tolerance);
    }
}

std::unique_ptr<SmoothCurve> ArcOf(double radius)
{
    return std::make_unique<Arc>(P(0, 0), radius, 0.0, 3.0);
}

std::unique_ptr<SmoothCurve> ParabolaOf(double k)
{
    return std::make_unique<FunctionCurve>(Parabola(k));
}

// Along the x axis with the bend y = 100 t (t - 1/4)(t - 1/2): the first half
// of [0, 1] has its ends and its middle on the x axis but strays by 0.6.
FunctionCurve Inflection()
{
    return FunctionCurve([](double t) { return P(t, 100 * t * (t - 0.25) * (t - 0.5)); },
                         [](double t) { return P(1, 100 * (3 * t * t - 1.5 * t + 0.125)); });
}

std::unique_ptr<SmoothCurve> InflectionCurve()
{
    return std::make_unique<FunctionCurve>(Inflection());
}

// An ellipse 100 mm long and 0.13 mm wide, sampled from one section with a
// tolerance above its half width: the chords' ends land just past its tips,
// where the curve runs 0.4 mm beyond them and back.
std::unique_ptr<SmoothCurve> NeedleEllipse()
{
    return std::make_unique<EllipticalArc>(2.043788, 4.508442, 9.553785, 51.715894, 0.065265, P(9.2134, -10.8646));
}

// A cubic with a sharp turn near t = 0.78: the half 0.75-0.8125 runs four
// chord lengths past its end and back, 0.15 mm from the chord, while the
// curve points tested beside the chord lie within the tolerance.
std::unique_ptr<SmoothCurve> SharpCubic()
{
    return std::make_unique<Bezier3>(P(-30.7465, 2.9549), P(-41.9002, -25.3582), P(-16.8957, 35.4437),
                                     P(-29.8190, 4.0579));
}

LinearizeOptions OneSection(LinearizeOptions options, double tolerance)
{
    options.initialSegments = 1;
    options.tolerance = tolerance;
    return options;
}

const LinearizeOptions standard = StandardLinearizeOptions;
const LinearizeOptions fine = FineLinearizeOptions;

INSTANTIATE_TEST_SUITE_P(
    Cases, SamplerToleranceTest,
    ::testing::Values(
        ToleranceCase{"projection_arc_10", Kind::Projection, [] { return ArcOf(10); }, {0, 3}, standard},
        ToleranceCase{"projection_arc_1000", Kind::Projection, [] { return ArcOf(1000); }, {0, 3}, standard},
        ToleranceCase{"projection_arc_1000_fine", Kind::Projection, [] { return ArcOf(1000); }, {0, 3}, fine},
        ToleranceCase{"projection_parabola", Kind::Projection, [] { return ParabolaOf(10); }, {-1, 1}, fine},
        ToleranceCase{"projection_backwards", Kind::Projection, [] { return ParabolaOf(3); }, {1, -1}, standard},
        ToleranceCase{"derivation_arc_100", Kind::Derivation, [] { return ArcOf(100); }, {0, 3}, standard},
        ToleranceCase{"derivation_arc_1000", Kind::Derivation, [] { return ArcOf(1000); }, {0, 3}, standard},
        ToleranceCase{"derivation_arc_1000_fine", Kind::Derivation, [] { return ArcOf(1000); }, {0, 3}, fine},
        ToleranceCase{"derivation_parabola", Kind::Derivation, [] { return ParabolaOf(100); }, {-1, 1}, fine},
        ToleranceCase{"derivation_backwards", Kind::Derivation, [] { return ArcOf(500); }, {3, 0}, standard},
        ToleranceCase{"projection_inflection", Kind::Projection, InflectionCurve, {0, 1}, OneSection(standard, 0.05)},
        ToleranceCase{"derivation_inflection", Kind::Derivation, InflectionCurve, {0, 1}, OneSection(standard, 0.05)},
        ToleranceCase{"projection_needle_ellipse",
                      Kind::Projection,
                      NeedleEllipse,
                      {4.508442, 9.553785},
                      OneSection(fine, 0.0792812)},
        ToleranceCase{"projection_sharp_cubic", Kind::Projection, SharpCubic, {0, 1}, OneSection(fine, 0.00410331)}),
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

TEST(LinearizerTest, RangeOfAFewUnitsInTheLastPlaceEnds)
{
    // A range four doubles wide (a knot span cut just beside a knot): its
    // minimum step lies below the spacing of doubles there. With a tolerance
    // of 0 nothing is flat, so the one section splits down to adjacent
    // parameters and must stop there, with at most the five samples the range
    // holds.
    const LinearizeOptions options = OneSection(StandardLinearizeOptions, 0);
    double last = 1;
    for (int k = 0; k < 4; ++k)
        last = std::nextafter(last, 2.0);
    const FunctionCurve curve = Parabola(1);
    for (Kind kind : {Kind::Projection, Kind::Derivation}) {
        for (bool samplesOnly : {false, true}) {
            const std::unique_ptr<LinearizerBase> sampler = MakeSampler(kind, curve, {1, last});
            sampler->Run(options, samplesOnly);
            const LinearizerBase::Samples& samples = sampler->SampleList();
            ASSERT_LE(samples.size(), 5u) << "samplesOnly " << samplesOnly;
            EXPECT_EQ(samples.front().parameter, 1.0);
            EXPECT_EQ(samples.back().parameter, last);
            for (auto a = samples.begin(), b = std::next(a); b != samples.end(); ++a, ++b)
                EXPECT_LT(a->parameter, b->parameter);
        }
    }
}

TEST(LinearizerTest, ThinDropsSamplesOnAStraightLine)
{
    const SimpleLine line(P(0, 0), P(10, 5));
    LinearizerDerivationBased derivation(line, {0, 1});
    EXPECT_EQ(Linearize(derivation, StandardLinearizeOptions, false), (std::vector<P>{P(0, 0), P(10, 5)}));
    // The projection window keeps a removed sample within the middle 80 % of
    // the chord over it, so the projection-based sampler stops at halves.
    LinearizerProjectionBased projection(line, {0, 1});
    EXPECT_EQ(Linearize(projection, StandardLinearizeOptions, true), (std::vector<P>{P(0, 0), P(5, 2.5), P(10, 5)}));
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

INSTANTIATE_TEST_SUITE_P(Cases, ProjectionLimitTest,
                         ::testing::Values(LimitCase{0.4,
                                                     false}, // outside the middle 80 %, although on the chord's line
                                           LimitCase{0.5, true}, LimitCase{0.7, true}, // acts as 0.5
                                           LimitCase{-0.5, true}));                    // the magnitude counts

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
    m.point = P(10.5, 0); // beyond the chord: outside the window of 0.5
    EXPECT_FALSE(sampler.IsFineEnough(a, b, m));
    m.point = P(5, 0.06); // beside the chord by more than the tolerance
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

// A half whose ends and middle lie on its chord is not flat when the curve
// bends to both sides between them; a plain bend stays flat.
struct HalfCase {
    const char* name;
    FunctionCurve curve;
    bool firstFlat;
};

class HalfFlatnessTest : public ::testing::TestWithParam<HalfCase> {};

TEST_P(HalfFlatnessTest, AnInflectionAtTheMiddleIsNotFlat)
{
    const HalfCase& c = GetParam();
    for (Kind kind : {Kind::Projection, Kind::Derivation}) {
        const std::unique_ptr<LinearizerBase> sampler = MakeSampler(kind, c.curve, {0, 1});
        sampler->SetOptions(StandardLinearizeOptions);
        const LinearizerSample a = sampler->Start(0, 0, true, nullptr);
        const LinearizerSample b = sampler->Start(0.5, 1, false, &a);
        EXPECT_EQ(sampler->Midpoint(a, b).firstFlat, c.firstFlat)
            << (kind == Kind::Projection ? "projection" : "derivation");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HalfFlatnessTest,
                         ::testing::Values(HalfCase{"inflection", Inflection(), false},
                                           HalfCase{"gentle_parabola", Parabola(0.1), true}),
                         [](const auto& info) { return std::string(info.param.name); });

// CubicChordDeviation: the largest distance from the segment of
// x + s chord + s (1 - s)(alpha + bend s) with p(1/2) = chord middle + middle.
struct CubicCase {
    const char* name;
    P chord, middle, bend;
    double deviation;
};

class CubicChordDeviationTest : public ::testing::TestWithParam<CubicCase> {};

TEST_P(CubicChordDeviationTest, IsTheLargestDistanceFromTheSegment)
{
    const CubicCase& c = GetParam();
    if (std::isinf(c.deviation)) {
        EXPECT_EQ(LinearizerBase::CubicChordDeviation(c.chord, c.middle, c.bend), c.deviation);
        EXPECT_FALSE(LinearizerBase::CubicChordWithin(c.chord, c.middle, c.bend, 1e300));
        return;
    }
    EXPECT_NEAR(LinearizerBase::CubicChordDeviation(c.chord, c.middle, c.bend), c.deviation, 1e-12);
    // The shortcut of CubicChordWithin agrees on either side of the value.
    const double above = c.deviation * (1 + 1e-9) + 1e-100, below = c.deviation * (1 - 1e-9);
    EXPECT_TRUE(LinearizerBase::CubicChordWithin(c.chord, c.middle, c.bend, above * above));
    if (c.deviation > 0) {
        EXPECT_FALSE(LinearizerBase::CubicChordWithin(c.chord, c.middle, c.bend, below * below));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CubicChordDeviationTest,
                         ::testing::Values(
                             // Without bend the piece is a parabola, furthest off at its middle.
                             CubicCase{"parabola", P(2, 0), P(0, 0.3), P(0, 0), 0.3},
                             CubicCase{"parabola_slanted", P(3, 4), P(-0.8, 0.6), P(0, 0), 1.0},
                             // Middle on the chord, bent to both sides: s (1 - s)(s - 1/2) peaks at
                             // 1 / (12 sqrt 3).
                             CubicCase{"inflection", P(1, 0), P(0, 0), P(0, 1), 1 / (12 * std::sqrt(3.0))},
                             // Along the chord s + 20 s (1 - s)(s - 1/2): it runs 0.7649 beyond each
                             // end and back.
                             CubicCase{"beyond_the_ends", P(1, 0), P(0, 0), P(20, 0), 0.7649110640673511},
                             // Slightly bent: off most at s = 0.537.
                             CubicCase{"slight_bend", P(1, 0), P(0, 0.25), P(0, 0.3), 0.2513908171340091},
                             CubicCase{"degenerate_chord", P(1e-6, 0), P(0, 5), P(0, 5), 0.0},
                             CubicCase{"not_finite", P(1, 0), P(0, std::nan("")), P(0, 0), INFINITY}),
                         [](const auto& info) { return std::string(info.param.name); });

// With samplesOnly a section is taken as one chord only after it was found
// flat as a half. On the x axis with a bump of 0.1 over [0, 1/4], invisible at
// 1/4, 1/2 and 3/4: [0, 1/2] and [1/2, 1] pass, the first half [0, 1/4] of
// [0, 1/2] does not, but its own halves do. Its chord used to be taken all
// the same, 0.1 from the bump's top.
TEST(LinearizerTest, SamplesOnlyTakesNoChordThatFailed)
{
    const FunctionCurve bump([](double t) { return P(t, t < 0.25 ? 6.4 * t * (0.25 - t) : 0.0); },
                             [](double t) { return P(1, t < 0.25 ? 6.4 * (0.25 - 2 * t) : 0.0); });
    LinearizerProjectionBased sampler(bump, {0, 1});
    const LinearizeOptions options = OneSection(StandardLinearizeOptions, 0.05);
    const CurveSamples samples = LinearizeToSamples(sampler, options, true, {0, 1});
    EXPECT_LE(MaxDeviation(bump, samples), options.tolerance);
}

// After thinning, every sample still holds the curve point at the middle of
// its own span, which Result emits: a sample whose neighbour went used to
// keep the middle point of its last split.
TEST(LinearizerTest, ThinnedSamplesHoldTheMiddleOfTheirSpan)
{
    struct NoThin : LinearizerProjectionBased {
        using LinearizerProjectionBased::LinearizerProjectionBased;
        bool IsFineEnough(const LinearizerSample&, const LinearizerSample&, const LinearizerSample&) const override
        {
            return false;
        }
    };
    const Bezier3 curve(P(-16.06, -15.07), P(-23.10, 48.33), P(-29.39, 10.78), P(41.44, 48.90));
    LinearizeOptions options = FineLinearizeOptions;
    options.tolerance = 0.00144;
    LinearizerProjectionBased sampler(curve, {0, 1});
    sampler.Run(options, false);
    NoThin unthinned(curve, {0, 1});
    unthinned.Run(options, false);
    ASSERT_LT(sampler.SampleCount(), unthinned.SampleCount()); // thinning removed samples
    const LinearizerSample* previous = nullptr;
    for (const LinearizerSample& s : sampler.SampleList()) {
        if (previous) {
            EXPECT_EQ(s.auxParameter, (previous->parameter + s.parameter) / 2) << s.parameter;
            EXPECT_EQ(s.auxPoint, curve.PointAt(s.auxParameter)) << s.parameter;
        }
        previous = &s;
    }
    EXPECT_LE(MaxDeviation(curve, sampler.ResultWithParameters(false, {0, 1})), options.tolerance);
}

} // namespace
