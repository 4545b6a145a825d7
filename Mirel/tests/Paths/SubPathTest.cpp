/*
 * Exercises cutting a piece out of a single curve and out of a whole path, given an interval of
 * parameters and a tolerance. The curve tests compare points of the piece with points of its
 * source, then cover full turns, snapped bounds, refusals and NURBS cuts by knot index. The path
 * tests use parameters whose integer part picks the segment and whose fraction is the position
 * along it. In both groups an interval whose first bound is the larger one asks for the piece run
 * backwards.
 */
#include "PathTestSupport.h"

#include "Curves/NurbsJoining.h"
#include "Paths/SubPath.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <random>

using namespace Halvorn;
using namespace PathTestSupport;

namespace {

// A curve cut between t0 and t1 runs from the curve's point at t0 to its
// point at t1, and halfway along its own range passes the point at the
// middle parameter: true for every kind whose parameter a cut keeps linear.
TEST(SubCurveTest, PiecesFollowTheCurveInEitherDirection)
{
    // Five control points and nine knots make degree 3. The knot at 1 lies inside the range, so
    // the cut from 0.5 to 1.5 has to carry an interior knot over, and the weight of 0.5 makes the
    // curve rational.
    const Nurbs cubic({{{0, 0}, 1}, {{1, 2}, 1}, {{3, 2}, 0.5}, {{4, 0}, 1}, {{6, 1}, 1}}, {0, 0, 0, 0, 1, 2, 2, 2, 2});
    struct Case {
        AbsCurveVar curve;
        double t0, t1;
    };
    const double a0 = 3 * pi / 2; // the arc's start angle
    const Case cases[] = {
        {Circle({1, 1}, {3, 1}, Direction::Positive), 0.5, 2.5},
        {Circle({1, 1}, {3, 1}, Direction::Negative), -0.5, -3},
        {Arc(pi, {0, -1}, {0, 1}), a0 + 0.25, a0 + 2.5},
        {Arc(pi, {0, -1}, {0, 1}), a0 + 3, a0 + 1},
        {Bezier2({0, 0}, {1, 2}, {3, 0}), 0.25, 0.75},
        {Bezier2({0, 0}, {1, 2}, {3, 0}), 1, 0.1},
        {Bezier3({0, 0}, {1, 2}, {2, -2}, {3, 0}), 0.2, 0.9},
        {Bezier3({0, 0}, {1, 2}, {2, -2}, {3, 0}), 0.7, 0},
        {EllipticalArc(0.3, 0.5, 3, 4, 1, {1, 2}), 1, 2.5},
        {EllipticalArc(0.3, 0.5, 3, 4, 1, {1, 2}), 2.5, 0.5},
        {Nurbs(cubic), 0.5, 1.5},
        {Nurbs(cubic), 1.75, 0.25},
        {Nurbs(cubic), 0, 2},
    };
    for (const Case& c : cases) {
        const Curve2D& curve = c.curve.Curve();
        // SubPath may adjust the interval it is given, so it gets a named copy and the
        // expectations below keep using the case's own t0 and t1.
        Interval sub(c.t0, c.t1);
        const AbsCurveVar piece = SubPath(c.curve, sub, 1e-10);
        const Curve2D& p = piece.Curve();
        const int kind = static_cast<int>(c.curve.Kind());
        ExpectNear(p.PointAt(p.StartParameter()), curve.PointAt(c.t0), 1e-9, "start");
        ExpectNear(p.EndPoint(), curve.PointAt(c.t1), 1e-9, "end");
        // The middle is taken from the piece's own range, which need not be the range it was cut
        // from.
        const double mid = (p.StartParameter() + p.EndParameter()) / 2;
        ExpectNear(p.PointAt(mid), curve.PointAt((c.t0 + c.t1) / 2), 1e-9, "middle");
        // Part of a circle is no longer a circle but an arc; the other kinds survive a cut
        // unchanged.
        EXPECT_EQ(piece.Kind(), c.curve.Kind() == CurveKind::Circle ? CurveKind::Arc : c.curve.Kind()) << kind;
    }
}

TEST(SubCurveTest, FullCirclesAndExactCuts)
{
    const Circle circle({0, 0}, {0, 2}, Direction::Positive);
    const double s = circle.StartParameter();
    struct Case {
        double t0, t1;
        Direction direction;
    };
    // A span of 2 pi must give a Circle again, not an arc whose ends coincide; std::get throws if
    // the result holds the other type. Running from the far end back to s turns the direction
    // round but keeps the start point.
    for (const Case& c : {Case{s, s + 2 * pi, Direction::Positive}, Case{s + 2 * pi, s, Direction::Negative}}) {
        Interval sub(c.t0, c.t1);
        const Circle full = std::get<Circle>(SubPath(circle, sub, 1e-10));
        EXPECT_EQ(full.Center(), circle.Center());
        EXPECT_EQ(full.StartPoint(), circle.StartPoint());
        EXPECT_EQ(full.Orientation(), c.direction);
    }
    Interval half(s, s + pi);
    EXPECT_NEAR(std::get<Arc>(SubPath(circle, half, 1e-10)).Sweep(), pi, 1e-15);

    const Bezier3 bezier({0, 0}, {1, 2}, {2, -2}, {3, 0});
    Interval whole(0, 1), backwards(1, 0);
    const auto same = SubPath(bezier, whole, 1e-10).ControlPoints();
    const auto reversed = SubPath(bezier, backwards, 1e-10).ControlPoints();
    for (std::size_t i = 0; i < 4; ++i) {
        ExpectNear(same[i], bezier.ControlPoints()[i], 1e-12);
        // A Bezier curve run backwards has its control points in reverse order, so point 0 matches
        // point 3 of the source.
        ExpectNear(reversed[i], bezier.ControlPoints()[3 - i], 1e-12);
    }

    // A flat arc, parameterised like its chord, keeps its share of the sweep.
    const Arc flat(1e-5, {0, 0}, {10, 0});
    // This arc's parameters run from 0 to 1 instead of over angles, so 0.5 means half of the
    // chord.
    Interval firstHalf(0, 0.5);
    const Arc piece = SubPath(flat, firstHalf, 1e-10);
    EXPECT_NEAR(piece.Sweep(), 0.5e-5, 1e-20);
    // The end lies on the chord itself: a true arc of this sweep would stand about 1.25e-5 away
    // from (5, 0) there, far more than the tolerance.
    ExpectNear(piece.EndPoint(), P(5, 0), 1e-12);

    const Polyline run({0, 0}, {{1, 0}, {1, 1}, {0, 1}});
    // Parameter 2.5 is halfway along the third line, at (0.5, 1), and 0.5 halfway along the first,
    // at (0.5, 0). Between them the corners at 2 and 1 are passed in falling order.
    Interval corners(2.5, 0.5);
    EXPECT_EQ(SubPath(run, corners, 1e-10), Polyline({0.5, 1}, {{1, 1}, {1, 0}, {0.5, 0}}));
}

TEST(SubCurveTest, SnapsStrayParametersAndRefusesOthers)
{
    // Both bounds stray by 1e-11, within the tolerance of 1e-10, so they are moved onto the
    // curve's range instead of being refused.
    Interval sub(-1e-11, 1 + 1e-11);
    SubPath(AbsCurveVar(Bezier2({0, 0}, {1, 1}, {2, 0})), sub, 1e-10);
    EXPECT_EQ(sub, Interval(0, 1)); // fitted in place

    const Nurbs nurbs({{{0, 0}, 1}, {{1, 1}, 1}}, {0, 0, 1, 1});
    // The first three hold something that has no cut at all, among them an empty variant. The last
    // interval oversteps the end by 0.1, far beyond what snapping allows. The messages are
    // compared whole, including the leading space.
    const struct {
        AbsCurveVar curve;
        Interval sub;
        const char* message;
    } cases[] = {
        {SimpleLine({0, 0}, {1, 0}), Interval(0, 1), " SubPath: no implementation found for current object"},
        {ActiveNurbsSegment(0.5, nurbs), Interval(0, 1), " SubPath: no implementation found for current object"},
        {AbsCurveVar(), Interval(0, 1), " SubPath: no implementation found for current object"},
        {Nurbs(), Interval(0, 0), "nurbs with reversed direction"},
        {Bezier2({0, 0}, {1, 1}, {2, 0}), Interval(0, 1.1), "subParameters not contained in parameters"},
    };
    for (const auto& c : cases) {
        Interval sub = c.sub;
        try {
            SubPath(c.curve, sub, 1e-10);
            ADD_FAILURE() << c.message;
        } catch (const Error& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

// Parameters cut, knot indices cut: two different operations that agree on
// a span's ends.
TEST(SubCurveTest, SubNurbsByParametersAndByKnotIndices)
{
    const Nurbs cubic({{{0, 0}, 1}, {{1, 2}, 1}, {{3, 2}, 0.5}, {{4, 0}, 1}, {{6, 1}, 1}}, {0, 0, 0, 0, 1, 2, 2, 2, 2});
    const Nurbs byParameters = SubNurbsByParameters(cubic, 1, 2);
    const Nurbs byKnots = SubNurbs(cubic, 4, 5); // knots U(4) = 1 to U(5) = 2
    EXPECT_EQ(byParameters.StartParameter(), 1);
    EXPECT_EQ(byParameters.EndParameter(), 2);
    // The step of 0.125 is exact in binary, so t reaches 2 without rounding and the end of the
    // span is sampled too.
    for (double t = 1; t <= 2; t += 0.125) {
        ExpectNear(byParameters.PointAt(t), cubic.PointAt(t), 1e-12);
        ExpectNear(byKnots.PointAt(t), cubic.PointAt(t), 1e-12);
    }

    // Backwards: the piece run the other way, over the same range.
    const Nurbs backwards = SubNurbsByParameters(cubic, 1.5, 0.5);
    ExpectNear(backwards.PointAt(backwards.StartParameter()), cubic.PointAt(1.5), 1e-12);
    ExpectNear(backwards.EndPoint(), cubic.PointAt(0.5), 1e-12);
    // Over the range from 0.5 to 1.5 the reversed piece at t passes the source's point at 2 - t,
    // here 2 - 0.75 = 1.25.
    ExpectNear(backwards.PointAt(0.75), cubic.PointAt(1.25), 1e-12);
}

template <class T>
const T& Nth(const Path& path, std::size_t i)
{
    // Expects i to be below the segment count, since nothing checks it here. A segment of another
    // type makes std::get throw, which fails the calling test.
    return std::get<T>(*std::next(path.Segments().begin(), static_cast<std::ptrdiff_t>(i)));
}

TEST(SubPathTest, CutsBetweenPathParameters)
{
    const Path path = LineArcLine();

    // Starts halfway along the first line and ends halfway along the last, so the arc between them
    // must come through whole.
    const Path middle = SubPath(path, Interval(0.5, 2.5), 1e-10);
    EXPECT_EQ(middle.Start(), P(5, 0));
    ASSERT_EQ(middle.SegmentCount(), 3u);
    EXPECT_EQ(Nth<Path::SeqPolyline>(middle, 0).points, std::vector<P>{P(10, 0)});
    EXPECT_EQ(Nth<Path::SeqArc>(middle, 1), Path::SeqArc({10, 10}, pi));
    EXPECT_EQ(Nth<Path::SeqPolyline>(middle, 2).points, std::vector<P>{P(5, 10)});

    // Swapping the bounds must give exactly the reversed forward piece, not merely the same
    // points.
    EXPECT_EQ(SubPath(path, Interval(2.5, 0.5), 1e-10), middle.Reversed());

    // With both bounds on integers no empty remainder of the neighbouring lines may appear, only
    // the arc.
    const Path arc = SubPath(path, Interval(1, 2), 1e-10);
    ASSERT_EQ(arc.SegmentCount(), 1u);
    ExpectNear(arc.Start(), P(10, 0), 1e-12);
    EXPECT_EQ(Path::KindOf(arc.Segments().front()), Path::Kind::Arc);
    ExpectNear(arc.EndPoint(), P(10, 10), 1e-12);

    const Path piece = SubPath(path, Interval(0.25, 0.75), 1e-10);
    EXPECT_EQ(piece, Path(Polyline({2.5, 0}, {{7.5, 0}})));

    // Just below an integer: no first piece, the start is that point.
    const Path late = SubPath(path, Interval(0.999999999, 3), 1e-10);
    ASSERT_EQ(late.SegmentCount(), 2u);
    // The part of the first line left over would be only about 1e-8 long, 1e-9 of its length of
    // 10.
    ExpectNear(late.Start(), P(10, 0), 1e-7);
    EXPECT_EQ(Path::KindOf(late.Segments().front()), Path::Kind::Arc);

    // Up to N: the last segment whole.
    const Path toEnd = SubPath(path, Interval(1.5, 3), 1e-10);
    EXPECT_EQ(toEnd.EndPoint(), P(0, 10));
    EXPECT_EQ(Nth<Path::SeqPolyline>(toEnd, 1).points, std::vector<P>{P(0, 10)});

    // An interval of no length gives a path without segments that stands at that point, even at
    // the very end of the path.
    EXPECT_EQ(SubPath(path, Interval(3, 3), 1e-10), Path(P(0, 10)));
    EXPECT_EQ(SubPath(path, Interval(0, 3), 1e-10), path);
    // A path without segments still has the one valid parameter 0.
    EXPECT_EQ(SubPath(Path(P(1, 1)), Interval(0, 0), 1e-10), Path(P(1, 1)));
    const Interval outsides[] = {Interval(-0.5, 1), Interval(1, 3.5)};
    for (const Interval& outside : outsides) {
        try {
            SubPath(path, outside, 1e-10);
            ADD_FAILURE() << outside;
        } catch (const Error& e) {
            EXPECT_EQ(e.Message(), "Path::XY parameter outside path");
        }
    }
}

TEST(SubPathTest, APieceOfACircleAfterAGapIsJoinedByALine)
{
    Path path;
    path.LineTo({10, 0});
    // AppendAsIs leaves the gap between (10, 0) and the circle's start at (20, 0) in place; the
    // cut has to bridge it.
    path.AppendAsIs(Path::SeqCircle({19, 0}, {20, 0}, Direction::Positive));
    const Path piece = SubPath(path, Interval(0.5, 1.5), 1e-10);
    ExpectNear(piece.EndPoint(), P(18, 0), 1e-12);
    EXPECT_NEAR(piece.Length(), 5 + 10 + pi, 1e-12);
    // The joining line goes into the same polyline as the rest of the first line and does not
    // become a segment of its own.
    EXPECT_EQ(Nth<Path::SeqPolyline>(piece, 0).points, (std::vector<P>{{10, 0}, {20, 0}}));
}

// Cutting at b splits the piece from a to c: the two halves meet at the
// path's point at b and their lengths add up, in either direction.
TEST(SubPathTest, PiecesAddUp)
{
    const Path path = MixedPath();
    const double n = path.EndParameter();
    // The fixed seed repeats the same cuts on each run, so a failure can be reproduced.
    std::mt19937 random(4711);
    std::uniform_real_distribution<double> parameter(0, n);
    for (int i = 0; i < 60; ++i) {
        double t[3] = {parameter(random), parameter(random), parameter(random)};
        // Sorting gives a <= b <= c, so ab, bc and ac run forwards and only ca below runs
        // backwards.
        std::sort(std::begin(t), std::end(t));
        const auto [a, b, c] = t;
        const Path ab = SubPath(path, Interval(a, b), 1e-10);
        const Path bc = SubPath(path, Interval(b, c), 1e-10);
        const Path ac = SubPath(path, Interval(a, c), 1e-10);
        ExpectNear(ab.Start(), path.PointAt(a), 1e-9, "a");
        ExpectNear(ab.EndPoint(), path.PointAt(b), 1e-9, "ab");
        ExpectNear(bc.Start(), path.PointAt(b), 1e-9, "bc");
        ExpectNear(ac.EndPoint(), path.PointAt(c), 1e-9, "c");
        // The absolute part of the tolerance keeps the check usable when a piece is so short that
        // a thousandth of its length is next to nothing.
        EXPECT_NEAR(ab.Length() + bc.Length(), ac.Length(), 1e-3 * ac.Length() + 1e-9) << a << " " << b << " " << c;

        const Path ca = SubPath(path, Interval(c, a), 1e-10);
        ExpectNear(ca.Start(), path.PointAt(c), 1e-9, "ca");
        EXPECT_NEAR(ca.Length(), ac.Length(), 1e-3 * ac.Length() + 1e-9);
    }
}

} // namespace
