/*
 * Builds small B-splines from knot and control records and checks their polylines, samples,
 * classification, reversal and storage in a list. Knots, control points and the order must be in
 * place before Linearize, which fills outputPoints and the start and end records and keeps its
 * result for a repeated tolerance. IsCircle works on outputPoints and tolerance, so its test fills
 * those two directly. Coordinates are integers, which is why the checks allow for rounding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "FigureRecordBuilders.h"
#include "Figures/EngineSpline.h"

using namespace Halvorn::Mirel;

namespace {

// A knot travels as a fraction: 0.5 becomes var3 500 over var2 1000, and AddKnot turns it back
// into 0.5. Values finer than a thousandth are rounded.
ChainPoint Knot(double value)
{
    ChainPoint p;
    p.typ = PointKind::nurbsKnot;
    p.var2 = 1000;
    p.var3 = static_cast<std::int32_t>(std::lround(value * 1000));
    return p;
}

// The weight uses the same fraction as a knot. The order goes in var1; an order of 0 leaves the
// one the spline already has, so a single control point needs to carry it.
ChainPoint Control(int x, int y, int order, double weight = 1.0)
{
    ChainPoint p;
    p.x = x;
    p.y = y;
    p.typ = PointKind::nurbsControl;
    p.var1 = order;
    p.var2 = 1000;
    p.var3 = static_cast<std::int32_t>(std::lround(weight * 1000));
    return p;
}

// The clamped cubic over (0, 0), (0, 10000), (10000, 10000), (10000, 0).
EngineSpline ClampedCubic(double weight = 1.0)
{
    EngineSpline s;
    // Eight knots go in, but AddKnot enters the leading one once more, so the list holds nine:
    // four control points plus order 4 plus one.
    for (const double k : {0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0})
        s.AddKnot(Knot(k));
    s.AddControlPoint(Control(0, 0, 4));
    s.AddControlPoint(Control(0, 10000, 0, weight));
    s.AddControlPoint(Control(10000, 10000, 0));
    s.AddControlPoint(Control(10000, 0, 0));
    return s;
}

// The point is projected on the segment and the parameter held between 0 and 1, so a point beyond
// an end is measured to that end: (12, 0) against (0, 0) to (10, 0) gives t = 1.2, held at 1, and
// the distance 2. Equal ends take t = 0 and avoid a division by zero.
double DistanceToSegment(double px, double py, const FigurePoint& a, const FigurePoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    const double t = l2 == 0.0 ? 0.0 : std::clamp(((px - a.x) * dx + (py - a.y) * dy) / l2, 0.0, 1.0);
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

TEST(EngineSplineTest, ClampedCubicStaysWithinTheTolerance)
{
    EngineSpline s = ClampedCubic();
    ASSERT_EQ(s.Linearize(4), 0);
    const std::vector<FigurePoint>& out = s.outputPoints;
    ASSERT_GT(out.size(), 4u);
    EXPECT_EQ(s.outputCount, static_cast<std::int32_t>(out.size()));
    EXPECT_EQ(out.front().x, 0);
    EXPECT_EQ(out.front().y, 0);
    EXPECT_EQ(out.back().x, 10000);
    EXPECT_EQ(out.back().y, 0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The first and last output points carry var1 0 and those between them 1.
        EXPECT_EQ(out[i].var1, i == 0 || i + 1 == out.size() ? 0 : 1) << i;
        EXPECT_EQ(out[i].typ, -1);
    }
    EXPECT_EQ(s.startRecord.x, out.front().x);
    EXPECT_EQ(s.startRecord.y, out.front().y);
    EXPECT_EQ(s.endRecord, out.back());
    // Every point of the curve lies within the tolerance (and the rounding)
    // of the polyline.
    double worst = 0.0;
    for (int i = 0; i <= 2000; ++i) {
        // Evaluate leaves its result in evaluatedX and evaluatedY, which the next call overwrites.
        s.Evaluate(i / 2000.0);
        double best = 1e300;
        for (std::size_t k = 1; k < out.size(); ++k)
            best = std::min(best, DistanceToSegment(s.evaluatedX, s.evaluatedY, out[k - 1], out[k]));
        worst = std::max(worst, best);
    }
    // The limit is the tolerance of 4 plus one unit for the integer coordinates.
    EXPECT_LE(worst, 5.0);

    // The same tolerance keeps the result; another computes it again.
    s.outputPoints[1].x = 12345;
    EXPECT_EQ(s.Linearize(4), 0);
    // The planted 12345 shows which path was taken: it survives when the kept polyline is reused
    // and disappears when tolerance 1 forces a new computation.
    EXPECT_EQ(s.outputPoints[1].x, 12345);
    EXPECT_EQ(s.Linearize(1), 0);
    EXPECT_NE(s.outputPoints[1].x, 12345);
    EXPECT_GT(s.outputPoints.size(), out.size() - 1);
}

TEST(EngineSplineTest, KnotsAndOrder)
{
    EngineSpline s;
    EXPECT_EQ(s.AddKnot(Knot(0.0)), 1);
    // The second knot raises the count by two, since the leading knot is entered again, and the
    // third by one. Code that compares knot counts must allow for this extra entry.
    EXPECT_EQ(s.AddKnot(Knot(0.0)), 3);
    EXPECT_EQ(s.AddKnot(Knot(0.5)), 4);
    EXPECT_EQ(s.knots, (std::vector<double>{0.0, 0.0, 0.0, 0.5}));
    EXPECT_EQ(s.Linearize(4), -1); // no order yet
    EXPECT_EQ(s.AddControlPoint(Control(1, 2, 0)), 1);
    EXPECT_EQ(s.order, -1);
    s.AddControlPoint(Control(3, 4, 3));
    EXPECT_EQ(s.order, 3);
}

TEST(EngineSplineTest, DecreasingKnotsAreMirrored)
{
    EngineSpline s;
    for (const double k : {1.0, 1.0, 1.0, 0.5, 0.0, 0.0, 0.0})
        s.AddKnot(Knot(k));
    s.AddControlPoint(Control(0, 0, 3));
    s.AddControlPoint(Control(5000, 5000, 0));
    s.AddControlPoint(Control(10000, 5000, 0));
    s.AddControlPoint(Control(15000, 0, 0));
    // Linearize mirrors the falling list itself: 1 becomes 0, 0.5 stays and 0 becomes 1, with the
    // extra leading knot still in front. The control points keep their order, so the curve still
    // runs from x 0 to x 15000.
    ASSERT_EQ(s.Linearize(4), 0);
    EXPECT_EQ(s.knots, (std::vector<double>{0.0, 0.0, 0.0, 0.0, 0.5, 1.0, 1.0, 1.0}));
    EXPECT_EQ(s.GetControlPoint(0).x, 0);
    EXPECT_EQ(s.outputPoints.front().x, 0);
    EXPECT_EQ(s.outputPoints.back().x, 15000);
}

TEST(EngineSplineTest, RefusedKnotLists)
{
    // A knot list that does not fit control count + order is refused; with
    // fewer than two knots there is no span.
    EngineSpline extra = ClampedCubic();
    extra.AddKnot(Knot(1.0));
    EXPECT_EQ(extra.Linearize(4), -1);
    EXPECT_TRUE(extra.outputPoints.empty());
    EngineSpline missing = ClampedCubic();
    // Taken out of the list directly, leaving eight knots where nine are needed.
    missing.knots.pop_back();
    EXPECT_EQ(missing.Linearize(4), -1);
    missing.Evaluate(0.5);
    // The fitting spline has x = 5000 at this parameter, so 0.0 shows that Evaluate computed
    // nothing.
    EXPECT_EQ(missing.evaluatedX, 0.0);

    // A tolerance that cannot be met still ends, on the curve's end point.
    for (const int tolerance : {0, -5}) {
        EngineSpline tight = ClampedCubic();
        EXPECT_EQ(tight.Linearize(tolerance), 0);
        EXPECT_EQ(tight.outputPoints.back().x, 10000);
    }

    EngineSpline one;
    one.AddKnot(Knot(0.0));
    one.AddControlPoint(Control(0, 0, 4));
    // Having no span is not an error: with one knot or none the result is 0 and the polyline
    // empty, whereas a list of the wrong length gives -1.
    EXPECT_EQ(one.Linearize(4), 0);
    EXPECT_TRUE(one.outputPoints.empty());
    EngineSpline none;
    none.AddControlPoint(Control(0, 0, 4));
    EXPECT_EQ(none.Linearize(4), 0);
    EXPECT_EQ(none.outputCount, 0);
    std::int32_t cx = 0, cy = 0, d = 0;
    EXPECT_EQ(none.IsCircle(cx, cy, d), -1);
}

// The cases sit on the limits: a closing gap of 10 passes and 11 fails, and tolerance 17 passes
// where 16 fails. Nine points give -1, which is distinct from the 0 for a figure that was examined
// and found not round.
struct CircleCase {
    int points;
    int gap; // between the last point and the first
    int tolerance;
    int result;
};

class IsCircleTest : public ::testing::TestWithParam<CircleCase> {};

TEST_P(IsCircleTest, ClosedRoundLinearisation)
{
    const CircleCase& c = GetParam();
    EngineSpline s;
    // The loop places all but the last point evenly on a circle of radius 500 about (2000, 3000).
    // The last returns to the first, (2500, 3000), moved up by the gap, so 13 points make 12
    // sides.
    for (int k = 0; k < c.points - 1; ++k) {
        const double a = 2 * std::numbers::pi * k / (c.points - 1);
        s.outputPoints.push_back(FigureFixture::Point(2000 + static_cast<int>(std::lround(500 * std::cos(a))),
                                                      3000 + static_cast<int>(std::lround(500 * std::sin(a)))));
    }
    s.outputPoints.push_back(FigureFixture::Point(2500, 3000 + c.gap));
    s.tolerance = c.tolerance;
    std::int32_t cx = 0, cy = 0, d = 0;
    EXPECT_EQ(s.IsCircle(cx, cy, d), c.result);
    // Centre and diameter are compared when a circle was found; the diameter is 1000 for the
    // radius 500.
    if (c.result == 1) {
        EXPECT_EQ(cx, 2000);
        EXPECT_EQ(cy, 3000);
        EXPECT_EQ(d, 1000);
    }
}

// 12 sides: the chord midpoints lie up to 18 units inside the radius.
INSTANTIATE_TEST_SUITE_P(Circles, IsCircleTest,
                         ::testing::Values(CircleCase{13, 0, 17, 1}, CircleCase{13, 0, 16, 0},
                                           CircleCase{13, 11, 17, 0}, CircleCase{13, 10, 17, 1},
                                           CircleCase{9, 0, 17, -1}));

TEST(EngineSplineTest, SamplesClassificationAndReversal)
{
    EngineSpline s = ClampedCubic();
    s.Sample(1);
    EXPECT_TRUE(s.samples.empty());
    s.Sample(0);
    EXPECT_TRUE(s.samples.empty());
    // Five samples include both ends, so index 2 is the parameter 0.5. There the cubic has x = (3
    // * 10000 + 10000) / 8 = 5000 and y = (3 * 10000 + 3 * 10000) / 8 = 7500. Counts of 0 and 1
    // produce no samples.
    s.Sample(5);
    ASSERT_EQ(s.samples.size(), 5u);
    EXPECT_DOUBLE_EQ(s.samples.front().x, 0.0);
    EXPECT_NEAR(s.samples.back().x, 10000.0, 1e-6);
    EXPECT_NEAR(s.samples[2].x, 5000.0, 1e-6);
    EXPECT_NEAR(s.samples[2].y, 7500.0, 1e-6);

    // The cubic with equal weights is kind 3; a single weight of 2 or an order of 3 makes it kind
    // 1.
    EXPECT_EQ(s.Classify(), 3);
    EXPECT_EQ(s.endRecord.x, 10000);
    EXPECT_EQ(ClampedCubic(2.0).Classify(), 1);
    EngineSpline quadratic = ClampedCubic();
    quadratic.order = 3;
    EXPECT_EQ(quadratic.Classify(), 1);

    EXPECT_EQ(s.Reverse(), 0);
    EXPECT_EQ(s.GetControlPoint(0).x, 10000);
    EXPECT_EQ(s.GetControlPoint(0).y, 0);
    EXPECT_EQ(s.GetControlPoint(0).typ, 0);
    // An index past the end gives a record with typ -9999 instead of failing.
    EXPECT_EQ(s.GetControlPoint(9).typ, -9999);
    EXPECT_EQ(s.startRecord.x, 10000);
    EngineSpline empty;
    EXPECT_EQ(empty.Reverse(), -1);
    EXPECT_EQ(empty.ReverseControlPoints(), -1);

    EngineSpline uneven;
    for (const double k : {0.0, 0.0, 0.0, 1.0, 3.0, 3.0, 3.0})
        uneven.AddKnot(Knot(k));
    // Each knot k becomes first + last - k and the order is turned round: 1 becomes 0 + 3 - 1 = 2.
    // The extra leading knot is in front again afterwards.
    EXPECT_EQ(uneven.MirrorKnots(), 0);
    EXPECT_EQ(uneven.knots, (std::vector<double>{0.0, 0.0, 0.0, 0.0, 2.0, 3.0, 3.0, 3.0}));
}

TEST(EngineSplineTest, ListHandsOutSplinesByIndex)
{
    EngineSplineList list;
    const auto [first, spline] = list.Add();
    EXPECT_EQ(first, 0);
    ClampedCubic().CopyDefinitionTo(*spline);
    spline->Linearize(4);
    // The pointer from Add is used again after this call, so adding a spline must not move those
    // already in the list. The copy takes knots and order but not the polyline.
    const std::int32_t copy = list.AddCopy(*spline);
    EXPECT_EQ(copy, 1);
    EXPECT_EQ(list.GetSpline(copy)->knots, spline->knots);
    EXPECT_EQ(list.GetSpline(copy)->order, 4);
    EXPECT_TRUE(list.GetSpline(copy)->outputPoints.empty());
    EXPECT_EQ(list.GetSpline(-1), nullptr);
    EXPECT_EQ(list.GetSpline(2), nullptr);
    list.ResetAll();
    // The reset is visible through the old pointer: the spline stays in the list and loses its
    // results. Reading output point 0 then gives a record with var1 -3000.
    EXPECT_TRUE(spline->outputPoints.empty());
    EXPECT_EQ(spline->tolerance, -1);
    EXPECT_EQ(spline->GetOutputChainPoint(0).var1, -3000);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

} // namespace
