/*
 * Seeds the random sequence, draws curves and paths from it, and checks that they start where
 * asked, keep their ranges and repeat. Each test calls SeedRandomGeometry before it draws, so a
 * result depends on the seed and the draws taken since. Two tests lean on this: one replays raw
 * draws to recover a parameter used inside a curve, the other builds the same path twice.
 */
#include "PathTestSupport.h"

#include "Paths/MergedPolylines.h"
#include "Paths/RandomCurves.h"
#include "Paths/RandomGeometry.h"
#include "Paths/RandomPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace Halvorn;
using namespace PathTestSupport;

namespace {

// Off the origin with two different coordinates, so a generator that ignores the start or swaps
// the axes fails.
const P e(12.5, -7.25);

TEST(RandomCurvesTest, EveryKindStartsAtTheGivenPoint)
{
    struct Case {
        const char* name;
        std::function<AbsCurveVar()> make;
    };
    const Case cases[] = {
        {"arc", [] { return AbsCurveVar(RandomArc(e)); }},
        {"circle", [] { return AbsCurveVar(RandomCircle(e)); }},
        {"bezier2", [] { return AbsCurveVar(RandomBezier2(e)); }},
        {"bezier3", [] { return AbsCurveVar(RandomBezier3(e)); }},
        {"cusp", [] { return AbsCurveVar(RandomCuspBezier3(e)); }},
        {"cubic", [] { return AbsCurveVar(RandomCubic(e)); }},
        {"ellipse", [] { return AbsCurveVar(RandomEllipticalArc(e)); }},
        {"polyline", [] { return AbsCurveVar(RandomPolyline(e, 1, 5)); }},
        {"nurbs", [] { return AbsCurveVar(RandomNurbs(e)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            // Reseeding for each kind keeps its curves independent of how many draws the kinds
            // before it took.
            SeedRandomGeometry(seed);
            const AbsCurveVar curve = c.make();
            const Curve2D& asCurve = curve.Curve();
            ExpectNear(asCurve.PointAt(asCurve.StartParameter()), e, 1e-9);
        }
    }
}

TEST(RandomCurvesTest, ArcsCirclesAndPolylinesStayInTheirRanges)
{
    SeedRandomGeometry(3);
    for (int i = 0; i < 100; ++i) {
        const Arc arc = RandomArc(e);
        ASSERT_GE(arc.Sweep(), 0.01);
        ASSERT_LE(arc.Sweep(), 2 * pi - 0.01 + 1e-12);
        const P chord = arc.EndPoint() - e;
        ASSERT_GE(std::fabs(chord.x), 0.01 - 1e-12);
        ASSERT_LE(std::fabs(chord.x), 100 + 1e-12);

        const Circle circle = RandomCircle(e);
        ASSERT_GE(std::fabs((circle.Center() - e).y), 0.8 - 1e-12);

        const Polyline polyline = RandomPolyline(e, 2, 4);
        ASSERT_GE(polyline.Points().size(), 2u);
        ASSERT_LE(polyline.Points().size(), 4u);
        for (const P& p : polyline.Points()) {
            // Offsets are measured from e, not from the point before. Points() leaves out e
            // itself, whose zero offset would fail the lower bound of 10.
            const P v = p - e;
            ASSERT_TRUE(std::fabs(v.x) >= 10 - 1e-9 && std::fabs(v.x) <= 500 + 1e-9) << p;
            ASSERT_TRUE(std::fabs(v.y) >= 10 - 1e-9 && std::fabs(v.y) <= 500 + 1e-9) << p;
        }
    }
}

TEST(RandomCurvesTest, CuspBezierHasAZeroDerivativeBelowTwoThirds)
{
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandomGeometry(seed);
        const Bezier3 curve = RandomCuspBezier3(e);
        // Replay the draws: two points (eight draws), then b until it fits.
        SeedRandomGeometry(seed);
        for (int i = 0; i < 8; ++i)
            RandomGeometryDraw();
        double b = 0;
        // 2b - 3b² = b(2 - 3b) is positive only between 0 and 2/3, so the loop drops values just
        // below 2/3 and above: b = 0.5 gives 0.25 and stays, b = 0.7 gives -0.07 and is drawn
        // again. The replay must match the generator's draw count and formula, or b is not the
        // parameter of the cusp.
        do {
            b = 0.001 + 0.998 * (RandomGeometryDraw() / 32767.0);
        } while (2 * b - 3 * b * b < 0.001);
        EXPECT_LT(b, 2.0 / 3.0);
        const P derivative = curve.DerivativeAt(b);
        // The bound grows with the start derivative, as rounding does with the size of the control
        // points; the 1 keeps it above zero.
        EXPECT_LT(Length(derivative), 1e-9 * (1 + Length(curve.DerivativeAt(0))));
    }
}

TEST(RandomCurvesTest, NurbsAreWellFormedAndLongEnough)
{
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandomGeometry(seed);
        // The two remainders cover all four combinations: seed 1 has neither flag, 2 only
        // integral, 3 only clamped, 6 both.
        const bool integral = seed % 2 == 0;
        const bool clamped = seed % 3 == 0;
        const RandomNurbsResult result = RandomNurbsWithLength(e, integral, clamped, 0.5, 30);
        const Nurbs& curve = result.curve;
        EXPECT_TRUE(curve.IsValid());
        ExpectNear(curve.StartPoint(), e, 1e-9);
        EXPECT_GE(result.length, 30);
        EXPECT_NEAR(result.length, curve.Length(), 1e-9 * result.length);
        EXPECT_EQ(curve.Knots().front(), 0.5);
        if (integral) {
            EXPECT_TRUE(curve.Degree() == 2 || curve.Degree() == 3);
            for (const WeightedPoint& p : curve.ControlPoints())
                EXPECT_EQ(p.weight, 1);
        } else {
            EXPECT_TRUE(curve.Degree() >= 1 && curve.Degree() <= 5);
        }
        EXPECT_EQ(curve.IsClamped(), clamped);
    }
}

TEST(RandomCurvesTest, TheLastNurbsAttemptStandsWhateverItsLength)
{
    SeedRandomGeometry(5);
    // No attempt is expected to reach a length of 1e9, so the generator must still return a valid
    // curve together with that curve's own length.
    const RandomNurbsResult result = RandomNurbsWithLength(e, true, true, 0, 1e9);
    EXPECT_TRUE(result.curve.IsValid());
    EXPECT_LT(result.length, 1e9);
    EXPECT_NEAR(result.length, result.curve.Length(), 1e-9 * result.length);
    ExpectNear(result.curve.StartPoint(), e, 1e-9);
}

TEST(RandomPathTest, SameSeedSamePathAndTheTotalLength)
{
    for (std::uint32_t seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandomGeometry(seed);
        double total = -1;
        const Path path = RandomPath(0, &total);
        SeedRandomGeometry(seed);
        // Leaving out the total must not change the draws, or the second path would differ.
        EXPECT_EQ(RandomPath(0), path);

        // Up to ten curves; polylines merge and empty ones add nothing.
        EXPECT_LE(path.SegmentCount(), 10u);
        EXPECT_TRUE(PolylinesAreMerged(path));
        EXPECT_NEAR(path.Length(), total, 1e-7 * (1 + total));
        // Every curve starts where the one before it ends.
        Point<double, 0u> end = path.Start();
        for (auto it = path.Segments().begin(); it != path.Segments().end(); ++it) {
            const AbsCurveVar curve = path.SegmentCurve(it);
            ExpectNear(curve.Curve().PointAt(curve.Curve().StartParameter()), end, 1e-7);
            end = Path::EndPointOf(*it);
        }
    }
}

TEST(RandomPathTest, GivenCountOfCurves)
{
    SeedRandomGeometry(99);
    double total = -1;
    const Path path = RandomPath(1, &total);
    EXPECT_LE(path.SegmentCount(), 1u);
    EXPECT_GE(total, 0);
    SeedRandomGeometry(99);
    const Path longer = RandomPath(30);
    // Merged polylines can bring the count below 30, but more than 10 segments shows that a given
    // count is not held to the limit of ten.
    EXPECT_GT(longer.SegmentCount(), 10u);
}

} // namespace
