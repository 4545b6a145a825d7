/*
 * Pins down how a polyline is evaluated, resampled, measured, bounded and printed, mostly on small
 * coordinates whose results can be worked out by hand. The parameter counts segments: whole values
 * fall on the points and the fraction is the share of the segment after them. Point evaluation and
 * chord deviation each run one parameterised body over a table of cases, while the other tests
 * build their own polylines. The constant corner is shared between tests and only read.
 */
#include "Geometry/Polyline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

// (0,0) -> (10,0) -> (10,10)
const Polyline corner(P(0, 0), {P(10, 0), P(10, 10)});

struct PointAtCase {
    double t;
    P expected;
};

class PolylinePointAtTest : public ::testing::TestWithParam<PointAtCase> {};

TEST_P(PolylinePointAtTest, InterpolatesAndExtrapolates)
{
    const PointAtCase& c = GetParam();
    // The parameter is streamed so that a failure names the case by its t.
    EXPECT_EQ(corner.PointAt(c.t), c.expected) << c.t;
}

// On corner, t = 1.5 means half of segment 1, from (10,0) to (10,10), hence (10,5). Past the end
// the last segment goes on: 2.5 is 1.5 times that segment, so y is 15. At 1e300 subtracting the
// segment index is lost in rounding and y becomes 10 * 1e300, still finite.
INSTANTIATE_TEST_SUITE_P(Cases, PolylinePointAtTest,
                         ::testing::Values(PointAtCase{0, {0, 0}}, PointAtCase{0.25, {2.5, 0}}, PointAtCase{1, {10, 0}},
                                           PointAtCase{1.5, {10, 5}}, PointAtCase{2, {10, 10}},
                                           PointAtCase{-0.5, {-5, 0}}, // before the start along the first segment
                                           PointAtCase{2.5, {10, 15}}, // beyond the end along the last segment
                                           PointAtCase{1e300, {10, 1e301}}));

TEST(PolylineTest, ParametersAndEnds)
{
    EXPECT_EQ(corner.StartParameter(), 0.0);
    // Two segments, so the parameter ends at 2.
    EXPECT_EQ(corner.EndParameter(), 2.0);
    EXPECT_EQ(corner.EndPoint(), P(10, 10));

    const Polyline lone(P(3, 4), {});
    EXPECT_EQ(lone.EndPoint(), P(3, 4));
    EXPECT_EQ(lone.EndParameter(), 0.0);
    // With no segment to interpolate on, a parameter beyond the end parameter 0 still gives the
    // start point.
    EXPECT_EQ(lone.PointAt(0.7), P(3, 4));
    EXPECT_EQ(lone.Length(), 0.0);
    EXPECT_EQ(lone.ChordDeviation(0.1, {}, false), 0.0);

    // A single segment extrapolates along that segment on both sides.
    const Polyline one(P(0, 0), {P(1, 1)});
    EXPECT_EQ(one.PointAt(3), P(3, 3));
    EXPECT_EQ(one.PointAt(-2), P(-2, -2));
}

TEST(PolylineTest, LinearizeGivesAnEqualPolyline)
{
    // A polyline is already made of straight pieces, so neither the options nor the second
    // argument may change its points.
    EXPECT_EQ(corner.Linearize(FineLinearizeOptions, 1), corner);
    EXPECT_EQ(corner.Linearize(StandardLinearizeOptions, 7), corner);
}

TEST(PolylineTest, LinearizeWithParametersLabelsAllPointsEvenly)
{
    const Polyline four(P(0, 0), {P(1, 0), P(2, 0), P(3, 0), P(4, 0)});
    // The range 2 to 4 relabels the points and does not cut out a part: all five points stay, with
    // labels 2 + i * (4 - 2) / 4.
    const CurveSamples samples = four.LinearizeWithParameters({false, {2, 4}}, {});
    ASSERT_EQ(samples.size(), 5u);
    const double labels[] = {2, 2.5, 3, 3.5, 4};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(samples[i].parameter, labels[i]);
        EXPECT_EQ(samples[i].point, P(double(i), 0));
    }
    // With the flag set and an empty range, the last label is the polyline's own end parameter, 4
    // for four segments.
    const CurveSamples whole = four.LinearizeWithParameters({true, {}}, {});
    EXPECT_EQ(whole.back().parameter, 4.0);
    // A lone point has no step to divide the range by and must still give one sample.
    EXPECT_EQ(Polyline(P(1, 1), {}).LinearizeWithParameters({false, {5, 6}}, {}).size(), 1u);
}

TEST(PolylineTest, LengthStopsOnceThePositiveLimitIsExceeded)
{
    const Polyline threes(P(0, 0), {P(3, 0), P(6, 0), P(9, 0)});
    // The running length is 3, then 6, which exceeds 5, so the last segment is not added. A limit
    // of 0 means no limit, and a limit equal to the total gives the total.
    EXPECT_EQ(threes.LengthWithOptions(5), 6.0);
    EXPECT_EQ(threes.LengthWithOptions(0), 9.0);
    EXPECT_EQ(threes.LengthWithOptions(9), 9.0);
    EXPECT_EQ(threes.Length(), 9.0);
}

// Length goes through LengthWithOptions, so a derived class changes both.
struct CappedPolyline : Polyline {
    using Polyline::Polyline;
    double LengthWithOptions(double) const override { return 42; }
};

TEST(PolylineTest, LengthCallsLengthWithOptionsVirtually)
{
    // The real length is 1, so 42 can only come from the override.
    EXPECT_EQ(CappedPolyline(P(0, 0), {P(1, 0)}).Length(), 42.0);
}

// The name also becomes part of the generated test name, so it must be unique within the table.
struct DeviationCase {
    const char* name;
    Polyline polyline;
    double expected;
};

class PolylineChordDeviationTest : public ::testing::TestWithParam<DeviationCase> {};

TEST_P(PolylineChordDeviationTest, Measures)
{
    const DeviationCase& c = GetParam();
    // The limit of 100 lies above every expected value and early stopping is off, so the full
    // maximum is measured.
    EXPECT_DOUBLE_EQ(c.polyline.ChordDeviation(100, {}, false), c.expected);
}

// The zigzag's middle point lies 2 above the chord from (0,0) to (2,0). In the overshoot, (13,4)
// is only 4 from the chord's line but 5 from its end (10,0). In the closed case the distances from
// the start are 5 and 6, and the larger counts.
INSTANTIATE_TEST_SUITE_P(Cases, PolylineChordDeviationTest,
                         ::testing::Values(DeviationCase{"straight", Polyline(P(0, 0), {P(1, 0), P(2, 0), P(5, 0)}), 0},
                                           DeviationCase{"two points", Polyline(P(0, 0), {P(5, 7)}), 0},
                                           DeviationCase{"zigzag", Polyline(P(0, 0), {P(1, 2), P(2, 0)}), 2},
                                           // Runs out to 8, back to 3, then on to 10: the backward run of 5 counts.
                                           DeviationCase{"doubling back",
                                                         Polyline(P(0, 0), {P(8, 0), P(3, 0), P(10, 0)}), 5},
                                           // Beyond the chord's end the distance to that end counts.
                                           DeviationCase{"overshoot", Polyline(P(0, 0), {P(13, 4), P(10, 0)}), 5},
                                           // A closed polyline measures from the start point.
                                           DeviationCase{"closed", Polyline(P(0, 0), {P(3, 4), P(6, 0), P(0, 0)}), 6}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // GoogleTest accepts no spaces in test names, so "two points" becomes
                             // "two_points".
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

TEST(PolylineTest, ChordDeviationStopsEarlyWithTheRunningValue)
{
    const Polyline p(P(0, 0), {P(1, 1.5), P(2, 3), P(3, 0.5), P(4, 0)});
    // The inner points lie 1.5, 3 and 0.5 from the chord. Stopping early returns 1.5, the first
    // value above the limit 1 and not the maximum, so it only tells that the limit is exceeded.
    EXPECT_DOUBLE_EQ(p.ChordDeviation(1, {}, true), 1.5);
    EXPECT_DOUBLE_EQ(p.ChordDeviation(1, {}, false), 3.0);
}

TEST(PolylineTest, IsFlatIsStrictAndIsFlatWithOptionsIsNot)
{
    const Polyline zigzag(P(0, 0), {P(1, 2), P(2, 0)});
    // The zigzag deviates by exactly 2, which separates the two comparisons: IsFlat needs a
    // deviation below the tolerance, IsFlatWithOptions also accepts one equal to it.
    EXPECT_FALSE(zigzag.IsFlat(2));
    EXPECT_TRUE(zigzag.IsFlat(2.001));
    EXPECT_TRUE(zigzag.IsFlatWithOptions(2, {EqualAngleMethod, FineLinearizeOptions}));
    EXPECT_FALSE(zigzag.IsFlatWithOptions(1.999, {EqualAngleMethod, FineLinearizeOptions}));
}

TEST(PolylineTest, BoundingBoxKeepsTheCornersItStartedFrom)
{
    const Rect<double, 0u> back = Polyline(P(5, 5), {P(0, 0)}).BoundingBox();
    EXPECT_EQ(back.first, P(5, 5));
    EXPECT_EQ(back.second, P(0, 0));

    // The first corner started above and to the right of the second, so it takes the maxima: x
    // goes from 5 to 7 and y from 5 to 9, while the second corner's y sinks to -1. Code using the
    // box can't take first as the lower corner.
    const Rect<double, 0u> box = Polyline(P(5, 5), {P(0, 0), P(7, -1), P(2, 9)}).BoundingBox();
    EXPECT_EQ(box.first, P(7, 9));
    EXPECT_EQ(box.second, P(0, -1));

    const Rect<double, 0u> lone = Polyline(P(2, 3), {}).BoundingBox();
    EXPECT_EQ(lone.first, P(2, 3));
    EXPECT_EQ(lone.second, P(2, 3));
    const Rect<double, 0u> withOptions = corner.BoundingBoxWithOptions(FineLinearizeOptions, 0);
    EXPECT_EQ(withOptions.Width(), 10.0);
    EXPECT_EQ(withOptions.Height(), 10.0);
}

TEST(PolylineTest, TextFormListsStartAndFurtherPoints)
{
    std::ostringstream out;
    out << Polyline(P(0, 0), {P(1, 2)});
    EXPECT_EQ(out.str(), "\nPolyline(\n {{ 0, 0 },\n { 1, 2 }})\n");

    std::ostringstream lone;
    // The manipulators set before the polyline apply to its coordinates. 0.25 is exactly halfway
    // between two one-digit values and is expected as 0.2.
    lone << std::fixed << std::setprecision(1) << Polyline(P(0.25, -3), {});
    EXPECT_EQ(lone.str(), "\nPolyline(\n {{ 0.2, -3.0 }})\n");
}

} // namespace
