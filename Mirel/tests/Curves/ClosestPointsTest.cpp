#include "Curves/ClosestPoints.h"

#include "Curves/AbsCurveVar.h"
#include "NurbsTestCurves.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;
using NurbsTestCurves::ExpectNear;
using NurbsTestCurves::UnitWeights;
constexpr double pi = std::numbers::pi;
constexpr double tolerance = 1e-10;

// Three segments: (0,0) - (2,0) - (2,2) - (4,2).
Polyline ThreeSegments()
{
    return Polyline(P(0, 0), {P(2, 0), P(2, 2), P(4, 2)});
}

// A quadratic with a corner at parameter 1, point (2,0), pointing down.
Nurbs CorneredNurbs()
{
    return Nurbs(UnitWeights({{0, 2}, {1, 0.5}, {2, 0}, {3, 0.5}, {4, 2}}), {0, 0, 0, 1, 1, 2, 2, 2});
}

struct PointCase {
    const char* name;
    AbsCurveVar curve;
    Interval range;
    double start;
    P point;
    double expected;
    double within; // 0: exactly the expected parameter
};

TEST(ClosestPointsTest, ClosestPointOnACurve)
{
    const PointCase cases[] = {
        // The minimum on segment 0 lands on its end; segment 1 is searched
        // from its start and keeps the joint.
        {"polyline joint", ThreeSegments(), {0, 3}, 0.5, P(3, -1), 1.0, 1e-5},
        // Segment 0 ends at the joint, the minimum lies inside segment 1.
        {"polyline across a joint", ThreeSegments(), {0, 3}, 0.2, P(3, 1), 1.5, 1e-6},
        {"polyline across two joints", ThreeSegments(), {0, 3}, 0.2, P(3, 3), 2.5, 1e-6},
        {"polyline backwards", ThreeSegments(), {0, 3}, 2.9, P(1, -1), 0.5, 1e-6},
        // The end of the requested range is no joint: the search stays.
        {"polyline cut range", ThreeSegments(), {0, 1.5}, 0.2, P(3, 3), 1.5, 1e-6},
        {"polyline start is the closest", ThreeSegments(), {0, 3}, 0.5, P(1, 0), 0.5, 0.0},
        // The start lies before the range on its piece: the minimisation
        // fails, is passed over, and the start stays.
        {"failed minimisation", ThreeSegments(), {0.5, 3}, 0.2, P(1, -1), 0.2, 0.0},
        {"polyline of one point", Polyline(P(1, 1), {}), {0, 0}, 0.0, P(5, 5), 0.0, 0.0},
        {"nurbs corner from span 0", CorneredNurbs(), {0, 2}, 0.3, P(2, -1), 1.0, 1e-5},
        {"nurbs corner from span 1", CorneredNurbs(), {0, 2}, 1.8, P(2, -1), 1.0, 1e-5},
        {"arc", Arc(P(0, 0), 2.0, 0.0, pi / 2), {0, pi / 2}, 0.1, P(3, 3), pi / 4, 1e-6},
        // The arc's end is no joint: the search never leaves the arc.
        {"arc end", Arc(P(0, 0), 2.0, 0.0, pi / 2), {0, pi / 2}, 0.1, P(-1, 3), pi / 2, 1e-6},
        {"circle", Circle(P(0, 0), P(1, 0), Direction::Positive), {0, 2 * pi}, 0.5, P(0, 4), pi / 2, 1e-6},
        {"bezier", Bezier3(P(0, 0), P(1, 2), P(3, 2), P(4, 0)), {0, 1}, 0.2, P(2, 5), 0.5, 1e-6},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.name);
        const double t = ClosestPointCurvePoint(c.curve, c.range, c.start, c.point, tolerance);
        if (c.within == 0.0)
            EXPECT_EQ(t, c.expected);
        else
            EXPECT_NEAR(t, c.expected, c.within);
    }
}

TEST(ClosestPointsTest, DuplicatePointsInAPolylineDoNotThrow)
{
    const AbsCurveVar polyline = Polyline(P(0, 0), {P(1, 0), P(1, 0), P(2, 0)});
    for (double start : {0.2, 1.0, 1.5, 2.8}) {
        const double t = ClosestPointCurvePoint(polyline, {0, 3}, start, P(1, 1), tolerance);
        EXPECT_NEAR(polyline.Curve().PointAt(t).x, 1.0, 1e-6) << start;
    }
}

struct PairCase {
    const char* name;
    AbsCurveVar first;
    Interval firstRange;
    double firstStart;
    AbsCurveVar second;
    Interval secondRange;
    double secondStart;
    double onSecond;
    double onFirst;
    double within; // 0: exactly the expected parameters
};

TEST(ClosestPointsTest, ClosestPointsOfTwoCurves)
{
    // Two V shapes pointing at each other: both minima of the first pair of
    // segments land on the joints (0,1) and (0,-1).
    const Polyline upper(P(-2, 3), {P(0, 1), P(2, 2)});
    const Polyline lower(P(-2, -3), {P(0, -1), P(2, -2)});
    // Segments that come closest at the far ends of their second pieces.
    const Polyline upperConverging(P(-2, 3), {P(0, 1), P(4, 0.5)});
    const Polyline lowerConverging(P(-2, -3), {P(0, -1), P(4, -0.5)});
    const Arc arc(P(0, 0), 2.0, 0.0, pi / 2);
    // Crosses the arc once, at (sqrt 2, sqrt 2), where t = 0.5.
    const double s = 2 * std::numbers::sqrt2;
    const Bezier3 bezier(P(0, 0), P(s / 4, s / 4), P(3 * s / 4, 3 * s / 4), P(s, s));
    const PairCase cases[] = {
        {"joints of two polylines", upper, {0, 2}, 0.5, lower, {0, 2}, 0.5, 1.0, 1.0, 1e-5},
        {"joints of two polylines, backwards", lower, {0, 2}, 1.5, upper, {0, 2}, 1.5, 1.0, 1.0, 1e-5},
        {"ends of second pieces", upperConverging, {0, 2}, 0.5, lowerConverging, {0, 2}, 0.5, 2.0, 2.0, 1e-5},
        {"arc meeting a bezier", arc, {0, pi / 2}, 0.2, bezier, {0, 1}, 0.9, 0.5, pi / 4, 1e-6},
        {"bezier meeting an arc", bezier, {0, 1}, 0.9, arc, {0, pi / 2}, 0.2, pi / 4, 0.5, 1e-6},
        // From span 0 across the corner to the crossing in span 1, (3.5, 1.3125).
        {"nurbs past its corner",
         CorneredNurbs(),
         {0, 2},
         0.2,
         Polyline(P(3.5, -1), {P(3.5, 3)}),
         {0, 1},
         0.1,
         0.578125,
         1.75,
         1e-6},
        // Both starts lie on the crossing (2, 1).
        {"start is the closest",
         ThreeSegments(),
         {0, 3},
         1.5,
         Polyline(P(1, 1), {P(3, 1)}),
         {0, 1},
         0.5,
         0.5,
         1.5,
         0.0},
        {"polyline of one point", Polyline(P(3, 3), {}), {0, 0}, 0.0, arc, {0, pi / 2}, 0.1, pi / 4, 0.0, 1e-6},
        {"to a polyline of one point", arc, {0, pi / 2}, 0.1, Polyline(P(3, 3), {}), {0, 0}, 0.0, 0.0, pi / 4, 1e-6},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [onSecond, onFirst] = ClosestPointsCurveCurve(c.first, c.firstRange, c.firstStart, c.second,
                                                                 c.secondRange, c.secondStart, tolerance);
        if (c.within == 0.0) {
            EXPECT_EQ(onSecond, c.onSecond);
            EXPECT_EQ(onFirst, c.onFirst);
        } else {
            EXPECT_NEAR(onSecond, c.onSecond, c.within);
            EXPECT_NEAR(onFirst, c.onFirst, c.within);
        }
    }
}

// One curve sits on a joint while each hop across it lets the minimiser move
// the other curve's parameter by a rounding amount: the search must still end.
TEST(ClosestPointsTest, HoppingAcrossAJointEnds)
{
    const struct {
        const char* name;
        Polyline first;
        Interval firstRange;
        double firstStart;
        Polyline second;
        Interval secondRange;
        double secondStart;
    } cases[] = {
        {"crossing polylines",
         Polyline(P(-1, -1), {P(1, 1), P(1, -2), P(2, -2)}),
         {0, 3},
         3.0,
         Polyline(P(-2, 0), {P(2, 2), P(0, 1), P(0, -2), P(2, -2)}),
         {4, 0},
         1.5},
        {"range of one joint",
         Polyline(P(0, -1), {P(-1, -1), P(-2, 2), P(2, -2)}),
         {1, 1},
         1.0,
         Polyline(P(-2, 1), {P(0, 2), P(-2, 0), P(0, -1)}),
         {3, 0},
         3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [onSecond, onFirst] = ClosestPointsCurveCurve(c.first, c.firstRange, c.firstStart, c.second,
                                                                 c.secondRange, c.secondStart, tolerance);
        const double start = Length(c.first.PointAt(c.firstStart) - c.second.PointAt(c.secondStart));
        EXPECT_LT(Length(c.first.PointAt(onFirst) - c.second.PointAt(onSecond)), start);
    }
}

TEST(ClosestPointsTest, FirstPieceThatCannotBeBuiltThrows)
{
    const AbsCurveVar polyline = ThreeSegments();
    const AbsCurveVar line = SimpleLine(P(0, 0), P(1, 0));
    const AbsCurveVar nurbs = CorneredNurbs();
    const struct {
        const char* name;
        const AbsCurveVar* curve;
        Interval range;
        double start;
        const char* message;
    } cases[] = {
        {"straight line", &line, {0, 1}, 0.5, "GetDifferentiable Curve type not implemented"},
        {"polyline past its end", &polyline, {0, 4}, 3.6, "GetDifferentiable Curve type not implemented"},
        {"range missing the start's piece", &polyline, {0, 1.5}, 2.5, "ParameterSet::Trim parameters do not intersect"},
        {"nurbs past its end", &nurbs, {0, 2}, 2.5, "Nurbs: requested segment not found!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ClosestPointCurvePoint(*c.curve, c.range, c.start, P(1, 1), tolerance);
            ADD_FAILURE() << "point search";
        } catch (const Error& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        try {
            ClosestPointsCurveCurve(polyline, {0, 3}, 0.5, *c.curve, c.range, c.start, tolerance);
            ADD_FAILURE() << "curve search";
        } catch (const Error& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    EXPECT_THROW(ClosestPointCurvePoint(AbsCurveVar(), {0, 1}, 0.0, P(0, 0), tolerance), TypeError);
}

} // namespace
