#include "Curves/NurbsOffset.h"

#include "Curves/OffsetDistance.h"
#include "Support/Goof.h"

#include "NurbsTestCurves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace Halvorn;
using namespace NurbsTestCurves;

namespace {

// The corner (0,0), (10,0), (10,10) as a polygon on [0, 2].
Nurbs Corner()
{
    return Nurbs(UnitWeights({{0, 0}, {10, 0}, {10, 10}}), {0, 0, 1, 2, 2});
}

NurbsOffsetSettings Settings(std::uint32_t maxIterations, bool strict)
{
    NurbsOffsetSettings settings = DefaultNurbsOffsetSettings;
    settings.maxIterations = maxIterations;
    settings.strict = strict;
    return settings;
}

std::vector<P> Points(const Nurbs& curve)
{
    std::vector<P> points;
    for (const WeightedPoint& p : curve.ControlPoints())
        points.push_back(p.point);
    return points;
}

void ExpectPoints(const std::vector<P>& actual, const std::vector<P>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-12) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-12) << i;
    }
}

TEST(NurbsOffsetDefaults, FormOneConstantRecord)
{
    constexpr NurbsOffsetSettings d = DefaultNurbsOffsetSettings;
    static_assert(d.tolerance == 0.004 && d.maxIterations == 15 && d.samplesPerSpan == 0 && d.strict &&
                  d.distFuncType == 2 && d.refineAt == 0 && d.searchExtrema && d.checkReversal);
    SUCCEED();
}

TEST(NurbsOffsetPolygon, OffsetsTheCornerOfADegreeOnePolygon)
{
    const Nurbs base = Corner();
    const NurbsOffset offset(base, 1, Settings(1, false));
    ExpectPoints(Points(offset), {{0, -1}, {11, -1}, {11, 10}});
    EXPECT_EQ(offset.Knots(), base.Knots());
    EXPECT_EQ(offset.Degree(), 1u);
    // The offset of a polygon is not the rounded offset: the single
    // iteration does not pass, and without strict that is reported here.
    EXPECT_FALSE(offset.Converged());
    EXPECT_EQ(offset.Iterations(), 2u);
}

struct PolygonCase {
    const char* name;
    std::vector<WeightedPoint> base;
    double distance;
    std::vector<P> expected;
};

class NurbsOffsetPolygonCases : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(NurbsOffsetPolygonCases, OffsetsTheControlPolygon)
{
    const PolygonCase& c = GetParam();
    std::vector<double> knots{0, 0};
    for (std::size_t i = 1; i + 1 < c.base.size(); ++i)
        knots.push_back(static_cast<double>(i));
    knots.insert(knots.end(), 2, static_cast<double>(c.base.size() - 1));
    const Nurbs base(c.base, knots);
    const NurbsOffset offset(base, c.distance, Settings(1, false));
    ExpectPoints(Points(offset), c.expected);
    for (std::size_t i = 0; i < c.base.size(); ++i)
        EXPECT_EQ(offset.ControlPoints()[i].weight, c.base[i].weight);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NurbsOffsetPolygonCases,
    ::testing::Values(
        PolygonCase{"left_of_travel", UnitWeights({{0, 0}, {10, 0}, {10, 10}}), -1, {{0, 1}, {9, 1}, {9, 10}}},
        PolygonCase{"collinear_edges", UnitWeights({{0, 0}, {5, 0}, {10, 0}}), 2, {{0, -2}, {5, -2}, {10, -2}}},
        PolygonCase{"turning_back", UnitWeights({{0, 0}, {5, 0}, {0, 0}}), 1, {{0, -1}, {5, -1}, {0, 1}}},
        PolygonCase{"double_point_at_the_corner",
                    UnitWeights({{0, 0}, {10, 0}, {10, 0}, {10, 10}}),
                    1,
                    {{0, -1}, {11, -1}, {11, -1}, {11, 10}}},
        PolygonCase{"double_point_at_the_start",
                    UnitWeights({{0, 0}, {1e-13, 0}, {10, 0}, {10, 10}}),
                    1,
                    {{0, -1}, {1e-13, -1}, {11, -1}, {11, 10}}},
        PolygonCase{"double_point_at_the_end",
                    UnitWeights({{0, 0}, {10, 0}, {10, 10}, {10, 10}}),
                    1,
                    {{0, -1}, {11, -1}, {11, 10}, {11, 10}}},
        PolygonCase{
            "weights_are_kept", {{{0, 0}, 2}, {{10, 0}, 0.5}, {{10, 10}, 3}}, 1, {{0, -1}, {11, -1}, {11, 10}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NurbsOffsetErrors, RefusesAPolygonThatIsASinglePoint)
{
    for (const Nurbs& base : {Nurbs(UnitWeights({{3, 4}, {3, 4}, {3, 4}}), {0, 0, 1, 2, 2}),
                              Nurbs(UnitWeights({{3, 4}, {3 + 5e-13, 4 - 5e-13}}), {0, 0, 1, 1}),
                              Nurbs(UnitWeights({{3, 4}}), {0, 0, 1})}) {
        try {
            NurbsOffset offset(base, 1);
            FAIL() << "no error";
        } catch (const ValueError& e) {
            EXPECT_EQ(e.Message(), "Can't offset control polygon because it reduces to a single point.");
        }
    }
}

TEST(NurbsOffsetErrors, RefusesAnUnknownDistanceFunction)
{
    const Nurbs base = Corner();
    NurbsOffsetSettings settings = DefaultNurbsOffsetSettings;
    settings.distFuncType = 4;
    try {
        NurbsOffset offset(base, 1, settings);
        FAIL() << "no error";
    } catch (const Failure& e) {
        EXPECT_EQ(e.Message(), "NurbsOffset::SetDistFunc: Fatal error! Unknown distance function type.");
    }

    NurbsOffset offset(base, 1, Settings(1, false));
    EXPECT_THROW(offset.SetDistFunc(7), Failure);
    EXPECT_EQ(offset.Settings().distFuncType, 2u);
    EXPECT_NE(dynamic_cast<MinOffsetDist*>(offset.DistFunc().get()), nullptr);
}

struct LimitCase {
    std::uint32_t maxIterations;
    const char* message;
};

class NurbsOffsetLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(NurbsOffsetLimit, StrictFitsThrowAtTheIterationLimit)
{
    const Nurbs base = Corner();
    try {
        NurbsOffset offset(base, 1, Settings(GetParam().maxIterations, true));
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.Message(), GetParam().message);
        EXPECT_TRUE(e.CustomerMessage().empty());
    }
    const NurbsOffset lenient(base, 1, Settings(GetParam().maxIterations, false));
    EXPECT_FALSE(lenient.Converged());
    EXPECT_EQ(lenient.Iterations(), std::max(GetParam().maxIterations, 1u) + 1);
}

INSTANTIATE_TEST_SUITE_P(Limits, NurbsOffsetLimit,
                         ::testing::Values(LimitCase{0, "Unable to generate offset curve within 0 iterations."},
                                           LimitCase{1, "Unable to generate offset curve within 1 iterations."},
                                           LimitCase{3, "Unable to generate offset curve within 3 iterations."}));

struct DistFuncCase {
    std::uint32_t type;
    int kind; // 0 Perpend only, 1 Simple only, 2 Min
};

class NurbsOffsetDistFunc : public ::testing::TestWithParam<DistFuncCase> {};

// The fit ends with the function of its own type in place.
TEST_P(NurbsOffsetDistFunc, BuildsTheFunctionOfTheType)
{
    const Nurbs base = ClampedCubic();
    NurbsOffsetSettings settings = Settings(3, false);
    settings.distFuncType = GetParam().type;
    const NurbsOffset offset(base, 0.5, settings);
    EXPECT_EQ(offset.Settings().distFuncType, GetParam().type);
    NurbsOffsetDistFuncBase* f = offset.DistFunc().get();
    const bool simple = dynamic_cast<SimpleOffsetDist*>(f) != nullptr;
    const bool perpend = dynamic_cast<PerpendOffsetDist*>(f) != nullptr;
    EXPECT_EQ(simple, GetParam().kind != 0);
    EXPECT_EQ(perpend, GetParam().kind != 1);
    if (perpend) {
        EXPECT_DOUBLE_EQ(dynamic_cast<PerpendOffsetDist*>(f)->NewtonTolerance(), 0.004 * 0.001);
    }
}

INSTANTIATE_TEST_SUITE_P(Types, NurbsOffsetDistFunc,
                         ::testing::Values(DistFuncCase{0, 0}, DistFuncCase{1, 1}, DistFuncCase{2, 2},
                                           DistFuncCase{3, 1}));

TEST(NurbsOffsetSamples, DefaultCountFollowsTheDegree)
{
    const Nurbs cubic = ClampedCubic();
    EXPECT_EQ(NurbsOffset(cubic, 0.5, Settings(2, false)).Settings().samplesPerSpan, 6u);
    const Nurbs quintic(UnitWeights({{0, 0}, {1, 1}, {2, 1}, {3, 0}, {4, 1}, {5, 2}}),
                        {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1});
    NurbsOffset offset(quintic, 0.5, Settings(2, false));
    EXPECT_EQ(offset.Settings().samplesPerSpan, 10u);
    offset.SetSamplesPerSpan(3);
    EXPECT_EQ(offset.Settings().samplesPerSpan, 3u);
    offset.SetSamplesPerSpan(0);
    EXPECT_EQ(offset.Settings().samplesPerSpan, 10u);
}

struct RefineCase {
    const char* name;
    std::int32_t refineAt;
    std::uint32_t samplesPerSpan;
    std::vector<double> knots; // of the refined base after one refinement
};

class NurbsOffsetRefine : public ::testing::TestWithParam<RefineCase> {};

// With the same-parameter distance the corner's first span deviates most at
// its last sample, the second span at its first (its own start knot).
TEST_P(NurbsOffsetRefine, InsertsTheKnotWhereTheSettingsSay)
{
    const Nurbs base = Corner();
    NurbsOffsetSettings settings = Settings(2, false);
    settings.distFuncType = 1;
    settings.refineAt = GetParam().refineAt;
    settings.samplesPerSpan = GetParam().samplesPerSpan;
    const NurbsOffset offset(base, 1, settings);
    const std::vector<double>& knots = offset.RefinedBase().Knots();
    ASSERT_EQ(knots.size(), GetParam().knots.size());
    for (std::size_t i = 0; i < knots.size(); ++i)
        EXPECT_NEAR(knots[i], GetParam().knots[i], 1e-15) << i;
    EXPECT_EQ(offset.Knots(), knots);
}

INSTANTIATE_TEST_SUITE_P(Cases, NurbsOffsetRefine,
                         ::testing::Values(RefineCase{"midpoint", 0, 6, {0, 0, 0.5, 1, 1.5, 2, 2}},
                                           RefineCase{"worst_sample", 1, 6, {0, 0, 5.0 / 6, 1, 1, 2, 2}},
                                           RefineCase{
                                               "single_sample_is_the_midpoint", 1, 1, {0, 0, 0.5, 1, 1.5, 2, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A tight turn offset inwards by more than its radius: part of the offset
// runs against the base curve there.
TEST(NurbsOffsetReversal, FlagsSpansAndRestoresTheDistanceFunction)
{
    const Nurbs base(UnitWeights({{0, 0}, {10, 0}, {10, 2}, {0, 4}}), {0, 0, 0, 1, 2, 2, 2});
    NurbsOffset offset(base, -2, Settings(3, false));
    const auto intervals = offset.ReversedIntervals();
    ASSERT_FALSE(intervals.empty());
    for (const auto& [a, b] : intervals) {
        EXPECT_LT(a, b);
        EXPECT_GT(a, 1.0); // in the second span, where the turn is tight
    }
    EXPECT_EQ(offset.Settings().distFuncType, 2u);
    EXPECT_NE(dynamic_cast<MinOffsetDist*>(offset.DistFunc().get()), nullptr);

    NurbsOffsetSettings settings = Settings(3, false);
    settings.checkReversal = false;
    EXPECT_TRUE(NurbsOffset(base, -2, settings).ReversedIntervals().empty());
}

struct ReversalCase {
    const char* name;
    std::vector<WeightedPoint> base; // a quadratic on [0, 1]
    bool flagged;
};

class NurbsOffsetReversalCases : public ::testing::TestWithParam<ReversalCase> {};

// The check compares both ends' offset derivatives with the base derivative
// at the span's end: a single span that turns by more than a right angle is
// flagged although its offset runs along it.
TEST_P(NurbsOffsetReversalCases, ComparesWithTheBaseDerivativeAtTheSpanEnd)
{
    const Nurbs base(GetParam().base, {0, 0, 0, 1, 1, 1});
    const NurbsOffset offset(base, 0.5, Settings(1, false));
    const auto intervals = offset.ReversedIntervals();
    if (GetParam().flagged) {
        // The span is refined at its midpoint, so its record ends there.
        ASSERT_EQ(intervals.size(), 1u);
        EXPECT_EQ(intervals[0], std::make_pair(0.0, 0.5));
    } else {
        EXPECT_TRUE(intervals.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NurbsOffsetReversalCases,
    ::testing::Values(ReversalCase{"turn_of_135_degrees", UnitWeights({{0, 0}, {10, 0}, {0, 10}}), true},
                      ReversalCase{"turn_of_45_degrees", UnitWeights({{0, 0}, {10, 0}, {20, 10}}), false}),
    [](const auto& info) { return std::string(info.param.name); });

// A straight base with a corner at its start: the first two spans fail
// the first check and get knots; the two spans after them pass but stay
// unmarked, since the new knots move their control points; the spans
// beyond are done.
TEST(NurbsOffsetSpans, SpansNextToARefinementAreCheckedAgain)
{
    const Nurbs base(UnitWeights({{0, 0}, {5, 0}, {5, 5}, {5, 10}, {5, 15}, {5, 20}, {5, 25}, {5, 30}}),
                     {0, 0, 0, 1, 2, 3, 4, 5, 6, 6, 6});
    for (std::uint32_t type : {2u, 3u}) {
        NurbsOffsetSettings settings = Settings(1, false);
        settings.distFuncType = type;
        const NurbsOffset offset(base, 1, settings);
        std::vector<std::pair<double, bool>> spans;
        for (const SpanRecord& span : offset.Spans())
            spans.emplace_back(span.start, span.done);
        const std::vector<std::pair<double, bool>> expected{{0, false}, {0.5, false}, {1, false}, {1.5, false},
                                                            {2, false}, {3, false},   {4, true},  {5, true}};
        EXPECT_EQ(spans, expected) << "type " << type;
    }
}

// With distance function type 3 (the one the path offsetting uses) the
// samples take the same-parameter distance and the error extrema between
// them the closest-point one. On this quartic the samples pass and the
// same-parameter error at the extremum (0.0054) exceeds the tolerance while
// the true distance there is off by only 0.0005: type 3 passes at once,
// type 1 (the same-parameter distance throughout) refines.
TEST(NurbsOffsetDistFunc, TypeThreeMeasuresTheExtremaByTheClosestPoint)
{
    const Nurbs base(UnitWeights({{0, 0}, {6, -3.2}, {15.5, -1.2}, {21.3, -0.2}, {29.6, -1.8}}),
                     {0, 0, 0, 0, 0, 1, 1, 1, 1, 1});
    NurbsOffsetSettings settings = Settings(1, false);
    settings.samplesPerSpan = 3;
    settings.distFuncType = 3;
    const NurbsOffset offset(base, 2, settings);
    EXPECT_TRUE(offset.Converged());
    EXPECT_EQ(offset.Knots(), base.Knots());
    EXPECT_EQ(offset.Settings().distFuncType, 3u);

    settings.distFuncType = 1;
    EXPECT_FALSE(NurbsOffset(base, 2, settings).Converged());
}

TEST(NurbsOffsetCopy, HasADistanceFunctionOfItsOwn)
{
    const Nurbs base = ClampedCubic();
    const NurbsOffset offset(base, 0.5);
    NurbsOffset copy = offset;
    EXPECT_NE(copy.DistFunc(), offset.DistFunc());
    EXPECT_EQ(copy.ControlPoints(), offset.ControlPoints());
    EXPECT_EQ(copy.Knots(), offset.Knots());
    EXPECT_EQ(copy.Converged(), offset.Converged());
    EXPECT_FALSE(copy.ExceedsTolerance(1.5));
    copy = NurbsOffset(base, -0.5);
    EXPECT_EQ(copy.Distance(), -0.5);
}

// A second fit starts over: it is not the first fit's spans passing again.
TEST(NurbsOffsetGenerate, StartsEachFitFromTheBaseCurve)
{
    const Nurbs base = ClampedCubic();
    NurbsOffset offset(base, 0.5);
    ASSERT_TRUE(offset.Converged());
    EXPECT_TRUE(offset.Generate(-1.0));
    const NurbsOffset fresh(base, -1.0);
    EXPECT_EQ(offset.Knots(), fresh.Knots());
    EXPECT_EQ(offset.ControlPoints(), fresh.ControlPoints());
    EXPECT_EQ(offset.Iterations(), fresh.Iterations());
}

// ---- the fit over random curves ----

// A smooth curve wandering through the plane: degree 2 to 4, 1 to 6 spans,
// turns of at most 0.5 rad between control polygon edges of 5 to 20 mm,
// weights in [0.5, 2].
Nurbs WanderingCurve(std::mt19937& random)
{
    std::uniform_int_distribution<int> degreeOf(2, 4), spansOf(1, 6);
    std::uniform_real_distribution<double> turn(-0.5, 0.5), step(5.0, 20.0), weight(0.5, 2.0);
    const int degree = degreeOf(random);
    const int spans = spansOf(random);
    std::vector<double> knots(static_cast<std::size_t>(degree), 0.0);
    for (int k = 0; k <= spans; ++k)
        knots.push_back(k);
    knots.insert(knots.end(), static_cast<std::size_t>(degree), static_cast<double>(spans));
    std::vector<WeightedPoint> points;
    P at;
    double angle = std::uniform_real_distribution<double>(0, 6.28)(random);
    for (std::size_t k = 0; k + static_cast<std::size_t>(degree) + 1 < knots.size(); ++k) {
        points.push_back({at, weight(random)});
        angle += turn(random);
        at = at + P(std::cos(angle), std::sin(angle)) * step(random);
    }
    return Nurbs(std::move(points), std::move(knots));
}

// The distance of q from the base curve near parameter t (the offset keeps
// the base's parameterisation, so the closest point lies within one span):
// a scan of the base, then golden-section refinement of the best bracket.
double DistanceFromCurve(const Nurbs& curve, const P& q, double t)
{
    const double a = std::max(curve.StartParameter(), t - 1);
    const double b = std::min(curve.EndParameter(), t + 1);
    const int steps = 40;
    const double h = (b - a) / steps;
    const auto d = [&](double u) { return Length(curve.PointAt(u) - q); };
    int best = 0;
    for (int i = 1; i <= steps; ++i)
        if (d(a + i * h) < d(a + best * h))
            best = i;
    double lo = std::max(a, a + (best - 1) * h);
    double hi = std::min(b, a + (best + 1) * h);
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int k = 0; k < 30; ++k) {
        const double x1 = hi - g * (hi - lo);
        const double x2 = lo + g * (hi - lo);
        if (d(x1) < d(x2))
            hi = x2;
        else
            lo = x1;
    }
    return d((lo + hi) / 2);
}

TEST(NurbsOffsetProperty, OffsetLiesAtTheDistanceWithinTheTolerance)
{
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> distanceOf(0.5, 3.0);
    for (int c = 0; c < 8; ++c) {
        const Nurbs base = WanderingCurve(random);
        const double d = distanceOf(random) * (c % 2 == 0 ? 1 : -1);
        const NurbsOffset offset(base, d);
        ASSERT_TRUE(offset.Converged()) << c;
        EXPECT_EQ(offset.Degree(), base.Degree());
        EXPECT_EQ(offset.Knots(), offset.RefinedBase().Knots());

        const double a = offset.StartParameter();
        const double b = offset.EndParameter();
        for (int i = 0; i <= 30; ++i) {
            const double t = a + (b - a) * i / 30;
            const P q = offset.PointAt(t);
            // Within the tolerance (the scan itself is good to far less).
            EXPECT_NEAR(DistanceFromCurve(base, q, t), std::fabs(d), 0.004 + 1e-6) << c << " at " << t;
            // On the side the sign asks for: right of travel for d > 0.
            const auto [point, derivative] = ActiveNurbsSegment(t, base).PointAndDerivativeAt(t);
            EXPECT_EQ(Cross(derivative, q - point) < 0, d > 0) << c << " at " << t;
        }
        // The refined base is the base curve with knots inserted.
        for (int i = 0; i <= 10; ++i) {
            const double t = a + (b - a) * i / 10;
            ExpectNear(offset.RefinedBase().PointAt(t), base.PointAt(t), 1e-9);
        }
        // The fit's own measures agree.
        NurbsOffset measured = offset;
        for (const SpanErrorSample& s : measured.SampleErrors())
            EXPECT_NEAR(s.value, std::fabs(d), 0.004) << c << " at " << s.parameter;
    }
}

} // namespace
