// The constant option sets and the shared default bodies of the curve
// interfaces.
#include "Geometry/Curve2D.h"
#include "Geometry/Polyline.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

// Constant-initialised: usable in constant expressions, so ready before any
// dynamic initialisation runs.
static_assert(StandardLinearizeOptions.tolerance == 0.05);
static_assert(FineLinearizeOptions.minStepFraction == 0.001);
static_assert(EstimateLinearizeOptions.maxTurnShort == 0.1339745962155614);

struct OptionSetCase {
    // Used as the suffix of the test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    LinearizeOptions set;
    LinearizeOptions expected;
};

class OptionSetTest : public ::testing::TestWithParam<OptionSetCase> {};

// Compares member by member and exactly, so a failure names the option that changed. A new member
// of LinearizeOptions needs its own line here, or it goes unchecked. The expected sets below are
// written by position and depend on the member order.
TEST_P(OptionSetTest, HoldsTheLibraryValues)
{
    const LinearizeOptions& s = GetParam().set;
    const LinearizeOptions& e = GetParam().expected;
    EXPECT_EQ(s.tolerance, e.tolerance);
    EXPECT_EQ(s.maxTurn, e.maxTurn);
    EXPECT_EQ(s.minChord, e.minChord);
    EXPECT_EQ(s.maxTurnShort, e.maxTurnShort);
    EXPECT_EQ(s.shortChord, e.shortChord);
    EXPECT_EQ(s.minStepFraction, e.minStepFraction);
    EXPECT_EQ(s.initialSegments, e.initialSegments);
    EXPECT_EQ(s.projectionLimit, e.projectionLimit);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, OptionSetTest,
    ::testing::Values(
        OptionSetCase{"standard", StandardLinearizeOptions, {0.05, 0.008, 1e-4, 0.05, 0.1, 0.01, 10, 0.4}},
        OptionSetCase{"fine", FineLinearizeOptions, {0.01, 0.002, 1e-7, 0.05, 0.03, 0.001, 10, 0.4}},
        OptionSetCase{
            "estimate", EstimateLinearizeOptions, {0.01, 0.003, 0.002, 0.1339745962155614, 0.04, 1e-5, 10, 0.4}}),
    [](const auto& info) { return std::string(info.param.name); });

// A curve that records what the shared defaults pass on.
class RecordingCurve : public SmoothCurve {
public:
    double deviation = 0.5;
    P derivative{3, 4};
    // Mutable because the overrides that record into these members are const.
    mutable LinearizeOptions boxOptions{};
    // 99 differs from the method the test expects, so the check can pass only after
    // BoundingBoxWithOptions has really been called.
    mutable LinearizeMethod boxMethod = 99;
    mutable bool stopEarly = false;

    P PointAt(double t) const override { return {t, 2 * t}; }
    P EndPoint() const override { return PointAt(1); }
    double StartParameter() const override { return 0; }
    double EndParameter() const override { return 1; }
    Polyline Linearize(const LinearizeOptions&, LinearizeMethod) const override { return {}; }
    CurveSamples LinearizeWithParameters(const ParameterRange&, LinearizeRequest) const override { return {}; }
    double Length() const override { return 0; }
    // Fixed to false, so a true from IsFlatWithOptions cannot have come from here.
    bool IsFlat(double) const override { return false; }
    // Ignores the tolerance and hands back the preset deviation, which leaves the comparison to
    // the shared default under test.
    double ChordDeviation(double, LinearizeRequest, bool early) const override
    {
        stopEarly = early;
        return deviation;
    }
    double LengthWithOptions(double) const override { return 0; }
    Rect<double, 0u> BoundingBoxWithOptions(const LinearizeOptions& options, LinearizeMethod method) const override
    {
        boxOptions = options;
        boxMethod = method;
        return {P(1, 2), P(3, 4)};
    }
    P DerivativeAt(double) const override { return derivative; }
};

// RecordingCurve does not define BoundingBox, so the call runs the shared body, which reaches the
// override. The returned corner shows that the result is passed through unchanged.
TEST(CurveInterfaceTest, BoundingBoxUsesTheStandardSetAndMethodTwo)
{
    RecordingCurve c;
    const Rect<double, 0u> box = c.BoundingBox();
    EXPECT_EQ(box.first, P(1, 2));
    EXPECT_EQ(c.boxMethod, EqualAngleMethod);
    EXPECT_EQ(c.boxOptions.tolerance, StandardLinearizeOptions.tolerance);
    EXPECT_EQ(c.boxOptions.shortChord, StandardLinearizeOptions.shortChord);
}

// The deviation is 0.5: a tolerance of 0.5 still counts as flat, 0.4999 does not. stopEarly starts
// as false, so finding it true shows that the default asks for an early stop.
TEST(CurveInterfaceTest, IsFlatWithOptionsAcceptsADeviationEqualToTheTolerance)
{
    RecordingCurve c;
    EXPECT_TRUE(c.IsFlatWithOptions(0.5, {EqualAngleMethod, FineLinearizeOptions}));
    EXPECT_TRUE(c.stopEarly);
    EXPECT_FALSE(c.IsFlatWithOptions(0.4999, {EqualAngleMethod, FineLinearizeOptions}));
}

// The speed is the length of the derivative: (3, 4) gives exactly 5. Setting the derivative to
// zero must give 0, not an error. The pair for 0.5 then joins PointAt, which gives (0.5, 1), with
// the derivative as it stands at that moment.
TEST(CurveInterfaceTest, SpeedAndPointAndDerivativeDefaults)
{
    RecordingCurve c;
    EXPECT_EQ(c.SpeedAt(0.3), 5.0);
    c.derivative = P(0, 0);
    EXPECT_EQ(c.SpeedAt(0.3), 0.0);
    const auto [point, derivative] = c.PointAndDerivativeAt(0.5);
    EXPECT_EQ(point, P(0.5, 1));
    EXPECT_EQ(derivative, P(0, 0));
}

} // namespace
