/*
 * Pins how a path grows: which segments come from other curves, from lines, from arcs given by
 * radius or centre, and from whole runs of another path. A path holds a start point and a list of
 * segments, each of which stores only what follows the end of the one before it, so the tests
 * check segment counts, stored values and end points together. Much of the behaviour turns on the
 * last segment, which may be extended, bent or followed by a joining line. Small distances and
 * sweeps decide between these outcomes, and the tables place values on either side of such limits.
 */
#include "PathTestSupport.h"

#include "Paths/PathQueries.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

using namespace Halvorn;
using namespace PathTestSupport;

namespace {

// The index must be below the segment count, as nothing here checks it. A segment of another kind
// makes std::get throw, which fails the test. The reference points into the path and must not
// outlive it or a change to its segments.
template <class T>
const T& Nth(const Path& path, std::size_t i)
{
    return std::get<T>(*std::next(path.Segments().begin(), static_cast<std::ptrdiff_t>(i)));
}

TEST(PathConstructionTest, FromPointsLinesCirclesPolylinesAndRectangles)
{
    EXPECT_EQ(Path(P(3, 4)), Path(P(3, 4)));
    EXPECT_EQ(Path(P(3, 4)).SegmentCount(), 0u);
    EXPECT_EQ(Path(P(3, 4)).EndPoint(), P(3, 4));

    // A line of zero length still gives its straight piece.
    const Path line(SimpleLine({1, 1}, {1, 1}));
    EXPECT_EQ(line.Start(), P(1, 1));
    EXPECT_EQ(Nth<Path::SeqPolyline>(line, 0).points, std::vector<P>{P(1, 1)});

    const Path circle(Circle({0, 0}, {2, 0}, Direction::Negative));
    EXPECT_EQ(circle.Start(), P(2, 0));
    EXPECT_EQ(Nth<Path::SeqCircle>(circle, 0), Path::SeqCircle({0, 0}, {2, 0}, Direction::Negative));

    // A polyline without points leaves only its start behind, unlike the line of zero length
    // above, which still makes a segment.
    EXPECT_EQ(Path(Polyline({5, 5}, {})).SegmentCount(), 0u);
    EXPECT_EQ(Path(Polyline({5, 5}, {})).Start(), P(5, 5));

    // Corners in either order: the outline runs counter-clockwise from the
    // lower left corner.
    const Path rect(Rect<double, 0u>({10, 5}, {0, 0}));
    EXPECT_EQ(rect.Start(), P(0, 0));
    // The start is not stored in the run, but the outline returns to it, so four corners give four
    // points with (0, 0) last.
    EXPECT_EQ(Nth<Path::SeqPolyline>(rect, 0).points, (std::vector<P>{{10, 0}, {10, 5}, {0, 5}, {0, 0}}));
}

TEST(PathConstructionTest, FromEveryCurveKind)
{
    const Nurbs nurbs({{{1, 0}, 1}, {{1, 1}, 0.5}, {{0, 1}, 1}}, {0, 0, 0, 1, 1, 1});
    // The start is kept apart from the segment because segments do not store it. A NURBS is the
    // exception in this table: its first control point repeats the start.
    struct Case {
        AbsCurveVar curve;
        P start;
        Path::Segment segment;
    };
    const Case cases[] = {
        {Circle({0, 0}, {1, 0}, Direction::Positive), {1, 0}, Path::SeqCircle({0, 0}, {1, 0}, Direction::Positive)},
        {Bezier2({0, 0}, {1, 1}, {2, 0}), {0, 0}, Path::SeqBezier2({1, 1}, {2, 0})},
        {Bezier3({0, 0}, {1, 1}, {2, 1}, {3, 0}), {0, 0}, Path::SeqBezier3({1, 1}, {2, 1}, {3, 0})},
        {Arc(1.5, {1, 0}, {0, 1}), {1, 0}, Path::SeqArc({0, 1}, 1.5)},
        {Nurbs(nurbs), {1, 0}, Path::SeqNurbs(nurbs.ControlPoints(), nurbs.Knots())},
        {Polyline({0, 0}, {{1, 0}, {1, 1}}), {0, 0}, Path::SeqPolyline({{1, 0}, {1, 1}})},
        {SimpleLine({2, 2}, {3, 3}), {2, 2}, Path::SeqPolyline({{3, 3}})},
    };
    for (const Case& c : cases) {
        const Path path(c.curve);
        EXPECT_EQ(path.Start(), c.start) << static_cast<int>(c.curve.Kind());
        ASSERT_EQ(path.SegmentCount(), 1u);
        EXPECT_EQ(path.Segments().front(), c.segment) << static_cast<int>(c.curve.Kind());
    }
    EXPECT_EQ(Path(AbsCurveVar(Polyline({4, 4}, {}))).SegmentCount(), 0u);

    // An elliptical arc is stored as it holds itself after normalisation:
    // radii (1, 2) become (2, 1) with the axes turned.
    const EllipticalArc ellipse(0, 0, pi / 2, 1, 2, {0, 0});
    // Braces are needed: with parentheses this line would declare a function that takes an
    // AbsCurveVar named ellipse.
    const Path fromEllipse{AbsCurveVar(ellipse)};
    const auto& seq = Nth<Path::SeqEllipse>(fromEllipse, 0);
    EXPECT_EQ(seq.radius1, 2);
    EXPECT_EQ(seq.radius2, 1);
    EXPECT_EQ(seq.rotation, ellipse.Rotation());
    // The angles 0 to pi/2 with radii 1 and 2 run from (1, 0) to (0, 2). Swapping the radii and
    // turning the axes must leave these ends where they were.
    ExpectNear(fromEllipse.Start(), P(1, 0), 1e-12);
    ExpectNear(fromEllipse.EndPoint(), P(0, 2), 1e-12);
}

TEST(PathConstructionTest, RefusesNurbsSpansAndTheEmptyUnion)
{
    const Nurbs nurbs({{{1, 0}, 1}, {{1, 1}, 1}, {{0, 1}, 1}}, {0, 0, 0, 1, 1, 1});
    // The first is a single span of a NURBS, the second a default-made union. Both must end in the
    // same error, and the blank at the start of its message is part of what is compared.
    for (const AbsCurveVar& curve : {AbsCurveVar(ActiveNurbsSegment(0.5, nurbs)), AbsCurveVar()}) {
        try {
            Path path(curve);
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.Message(), " Path(AbsCurveVar): no implementation found for current object");
        }
    }
}

TEST(PathBuildingTest, LineToAndPolylinesMergeIntoATrailingRun)
{
    Path path;
    path.LineTo({1, 0});
    path.LineTo({1, 0}); // the repeated point stays
    ASSERT_EQ(path.SegmentCount(), 1u);
    EXPECT_EQ(Nth<Path::SeqPolyline>(path, 0).points, (std::vector<P>{{1, 0}, {1, 0}}));

    // An empty run neither adds a segment nor breaks the trailing run, so the points appended next
    // still join it: 2 + 1 + 1 = 4.
    path.AppendPolyline(Path::SeqPolyline());
    path.AddPolyline({});
    EXPECT_EQ(path.SegmentCount(), 1u);
    path.AppendSegment(Path::SeqPolyline({{2, 0}}));
    path.AddPolyline({{3, 0}});
    EXPECT_EQ(Nth<Path::SeqPolyline>(path, 0).points.size(), 4u);

    // The arc closes the run. The next line cannot reach back past it and opens a new run as the
    // third segment.
    path.AppendArc(Path::SeqArc({3, 2}, pi));
    path.LineTo({0, 2});
    ASSERT_EQ(path.SegmentCount(), 3u);
    EXPECT_EQ(Path::KindOf(path.Segments().back()), Path::Kind::Polyline);

    Path empty;
    empty.AppendPolyline(Path::SeqPolyline());
    EXPECT_EQ(empty.SegmentCount(), 0u);
}

TEST(PathBuildingTest, LineToWithRoomBuildsTheSamePathAndKeepsItsRunInPlace)
{
    // Runs after the start and after an arc, of more points than the usual
    // room of a new run.
    const std::vector<P> first{{1.5, -0.5}, {4.25, 2.0}, {3.0, 6.75}, {-2.5, 5.5}, {-4.0, 1.25}, {-1.75, -3.5}};
    const std::vector<P> second{{7.5, 9.0}, {8.25, 4.5}, {6.0, 3.25}, {9.75, 1.0}, {11.5, 2.75}, {10.0, 7.25}};
    // Takes the appending step as a parameter, so that the plain and the roomy path get the same
    // points around the same arc and differ only in the room they ask for.
    auto build = [&](auto lineTo) {
        Path path(P(0.5, -1.25));
        for (const P& p : first)
            lineTo(path, p);
        path.AppendArc(Path::SeqArc({5.5, 8.5}, -1.1));
        for (const P& p : second)
            lineTo(path, p);
        return path;
    };
    const Path plain = build([](Path& path, const P& p) { path.LineTo(p); });
    // Each run takes six points: 0 and 1 are too little room, 6 is just enough and 64 is plenty.
    // The room may change where points are stored, but never the resulting path.
    for (std::size_t room : {0u, 1u, 6u, 64u}) {
        std::vector<const P*> places;
        const Path roomy = build([&](Path& path, const P& p) {
            path.LineTo(p, room);
            // Notes the address of the run's first point after each append. A changed address
            // means that the points were moved to new storage.
            places.push_back(Path::EndPointOf(path.Segments().back()) == p
                                 ? std::get<Path::SeqPolyline>(path.Segments().back()).points.data()
                                 : nullptr);
        });
        EXPECT_EQ(roomy, plain) << room;
        // With less room than points the run may have to move, so the addresses are compared only
        // from six upwards. Entries 0 to 5 belong to the first run and 6 to 11 to the second, each
        // compared with its own first entry.
        if (room >= first.size()) {
            // Each run stays where it was made while it takes its points.
            for (std::size_t i = 1; i < first.size(); ++i)
                EXPECT_EQ(places[i], places[0]) << room << " " << i;
            for (std::size_t i = first.size() + 1; i < places.size(); ++i)
                EXPECT_EQ(places[i], places[first.size()]) << room << " " << i;
        }
    }
}

TEST(PathBuildingTest, RunsOfAnyLengthStayValuesThroughCopiesSwapsAndGrowth)
{
    // Runs on either side of the two points a segment holds itself and of
    // the first room a longer run takes.
    const std::vector<P> points{{1.5, -0.5}, {4.25, 2.0}, {3.0, 6.75}, {-2.5, 5.5}, {-4.0, 1.25}, {-1.75, -3.5}};
    // The length must not exceed the six points listed, as the iterator range is not checked.
    const auto runOf = [&](std::size_t n) { return std::vector<P>(points.begin(), points.begin() + n); };
    const auto pathOf = [&](std::size_t n) {
        Path path(P(0.5, -1.25));
        for (std::size_t i = 0; i < n; ++i)
            path.LineTo(points[i]);
        return path;
    };
    // Hands out a modifiable reference to the first segment's points, so the path has to begin
    // with a straight run.
    const auto runIn = [](Path& path) -> Path::RunPoints& {
        return std::get<Path::SeqPolyline>(path.Segments().front()).points;
    };
    // One and two points fit into the segment itself, three and five do not, so each step below is
    // tried with both kinds of storage.
    for (std::size_t n : {1u, 2u, 3u, 5u}) {
        Path path = pathOf(n);
        ASSERT_EQ(path.SegmentCount(), 1u) << n;
        EXPECT_EQ(runIn(path), runOf(n)) << n;

        // A copy grown by a point leaves the original as it was.
        Path copy = path;
        // For a length of two this is the step that takes the copy out of the segment's own
        // storage, while the original must stay inside it.
        copy.LineTo({7.5, -8.25});
        EXPECT_EQ(runIn(path), runOf(n)) << n;
        std::vector<P> grown = runOf(n);
        grown.push_back({7.5, -8.25});
        EXPECT_EQ(runIn(copy), grown) << n;

        // Runs of other lengths swapped segment by segment trade their points.
        for (std::size_t m : {1u, 2u, 4u, 6u}) {
            Path a = pathOf(n);
            Path b = pathOf(m);
            // Swaps the segments and not the paths. With n = 1 and m = 6 one side holds its points
            // itself and the other does not, so the two have to trade different kinds of storage.
            std::swap(a.Segments().front(), b.Segments().front());
            EXPECT_EQ(runIn(a), runOf(m)) << n << " " << m;
            EXPECT_EQ(runIn(b), runOf(n)) << n << " " << m;
        }

        // A run appended onto a run merges the two, in order.
        Path merged = pathOf(n);
        merged.AppendPolyline(Path::SeqPolyline(runOf(2)));
        std::vector<P> both = runOf(n);
        both.insert(both.end(), points.begin(), points.begin() + 2);
        EXPECT_EQ(runIn(merged), both) << n;
        // A run grown point by point and then merged must equal one made in a single step:
        // equality depends on the points and not on how their storage came about.
        EXPECT_EQ(merged.Segments().front(), Path::Segment(Path::SeqPolyline(both))) << n;
    }
}

TEST(PathBuildingTest, AppendSegmentCopiesOtherKindsUnmerged)
{
    // Two arcs in a row stay two segments. Only straight runs are merged.
    Path path;
    path.AppendSegment(Path::SeqArc({1, 1}, 1.0));
    path.AppendSegment(Path::SeqArc({2, 2}, 1.0));
    path.AppendSegment(Path::SeqCircle({0, 0}, {1, 0}, Direction::Positive));
    EXPECT_EQ(path.SegmentCount(), 3u);
}

TEST(PathBuildingTest, AppendNurbsBridgesOnlyRealGaps)
{
    // The NURBS starts at (offset, 0); the path ends at the origin.
    const auto nurbsFrom = [](double offset) {
        return Path::SeqNurbs({{{offset, 0}, 1}, {{1, 1}, 1}, {{2, 0}, 1}}, {0, 0, 0, 1, 1, 1});
    };
    // A path with a trailing run already has one segment, so a total of 2 means that the joining
    // point went into that run. Without one, 2 means that a new run was made before the NURBS.
    struct Case {
        double offset;
        bool trailingRun;
        std::size_t segments;
    };
    const Case cases[] = {
        {1e-7, false, 1},
        {-1e-7, false, 1},  // within 1e-7: no joining line
        {1.5e-7, false, 2}, // a new one-point run first
        {1.5e-7, true, 2},  // the joining point extends the run
    };
    for (const Case& c : cases) {
        Path path;
        if (c.trailingRun) {
            path = Path(P(-1, 0));
            path.LineTo({0, 0});
        }
        path.AppendNurbs(nurbsFrom(c.offset));
        EXPECT_EQ(path.SegmentCount(), c.segments) << c.offset;
        if (c.segments == 2) {
            const auto& run = Nth<Path::SeqPolyline>(path, 0).points;
            // In both cases the run must end exactly where the NURBS starts, so that no gap is
            // left between them.
            EXPECT_EQ(run.back(), P(c.offset, 0));
        }
        EXPECT_EQ(Path::KindOf(path.Segments().back()), Path::Kind::Nurbs);
    }
}

// The arc begins at the origin. Side 0 puts the centre to the left of the way from start to
// target, side 1 to the right. Positive sweeps run counter-clockwise. Side and direction together
// decide between the short and the long arc.
struct ArcToRadiusCase {
    double radius;
    P target;
    int side;
    Direction direction;
    P centre;
    double sweep;
};

class ArcToRadiusTest : public ::testing::TestWithParam<ArcToRadiusCase> {};

TEST_P(ArcToRadiusTest, PutsTheCentreOnTheAskedSide)
{
    const ArcToRadiusCase& c = GetParam();
    Path path;
    path.ArcToRadius(c.radius, c.target, c.side, c.direction);
    ASSERT_EQ(path.SegmentCount(), 1u);
    const auto& arc = Nth<Path::SeqArc>(path, 0);
    EXPECT_EQ(arc.end, c.target);
    EXPECT_NEAR(arc.sweep, c.sweep, 1e-12);
    // The segment stores only its end and sweep, so the centre is recovered through the curve
    // built from them and the path's start. It gets a wider bound than the sweep.
    const Arc curve = std::get<Arc>(path.FirstCurve());
    ExpectNear(curve.Center(), c.centre, 1e-7);
}

// Height of the centre over the chord: radius 2 and half a chord of 1 leave sqrt(4 - 1). Half the
// chord is seen from the centre under 30 degrees, so the short sweep is pi / 3 and the long one 2
// pi - pi / 3.
const double h = std::sqrt(3.0);

INSTANTIATE_TEST_SUITE_P(
    Cases, ArcToRadiusTest,
    ::testing::Values(
        ArcToRadiusCase{2, {2, 0}, 0, Direction::Positive, {1, h}, pi / 3},           // short, counter-clockwise
        ArcToRadiusCase{2, {2, 0}, 1, Direction::Positive, {1, -h}, 2 * pi - pi / 3}, // long, counter-clockwise
        ArcToRadiusCase{2, {2, 0}, 0, Direction::Negative, {1, h}, pi / 3 - 2 * pi},  // long, clockwise
        ArcToRadiusCase{2, {2, 0}, 1, Direction::Negative, {1, -h}, -pi / 3},         // short, clockwise
        ArcToRadiusCase{10, {20.005, 0}, 0, Direction::Positive, {10.0025, 0}, pi})); // a bit too long: half circle

TEST(PathBuildingTest, ArcToRadiusRefusesChordsLongerThanTheDiameter)
{
    struct Case {
        double radius;
        P target;
    };
    // The chord 20.011 is refused for radius 10, while 20.005 in the table above still passes as a
    // half circle. With radius -1 a chord of 1e-8 is already an error, but the 5e-9 further down
    // is not.
    const Case cases[] = {{10, {20.011, 0}}, {-1, {1e-8, 0}}, {-1, {5, 0}}};
    for (const Case& c : cases) {
        Path path;
        // Gives the path one segment beforehand, so the count after the error shows that the
        // refused arc left nothing behind.
        path.LineTo({0, 0});
        try {
            path.ArcToRadius(c.radius, c.target, 0, Direction::Positive);
            ADD_FAILURE() << c.radius;
        } catch (const Error& e) {
            EXPECT_EQ(e.Message(), "Arc: Illegal argument in constructor");
        }
        EXPECT_EQ(path.SegmentCount(), 1u);
    }

    // A target this close is dropped before the radius matters: even a negative one raises no
    // error.
    Path path;
    path.ArcToRadius(-1, {5e-9, 0}, 0, Direction::Positive); // too short: nothing at all
    EXPECT_EQ(path.SegmentCount(), 0u);
}

TEST(PathBuildingTest, ArcAroundSplitsIntoHalfTurns)
{
    struct Case {
        double sweep;
        std::vector<double> sweeps;
    };
    // Only a sweep beyond 1.5 pi is split, but once splitting starts it goes on until at most half
    // a turn is left. That is why 3.5 pi ends in pi and 0.5 pi and not in a last piece of 1.5 pi.
    // A sweep of 5e-8 is too small to add a segment.
    const Case cases[] = {
        {2 * pi, {pi, pi}},
        {-2 * pi, {-pi, -pi}},
        {1.6 * pi, {pi, 0.6 * pi}},
        {-1.6 * pi, {-pi, -0.6 * pi}},
        {1.5 * pi, {1.5 * pi}}, // the split threshold is strict
        {3.5 * pi, {pi, pi, pi, 0.5 * pi}},
        {0.5, {0.5}},
        {5e-8, {}},
    };
    for (const Case& c : cases) {
        Path path(P(2, 1)); // radius 1 around (1, 1)
        path.ArcAround(c.sweep, {1, 1});
        ASSERT_EQ(path.SegmentCount(), c.sweeps.size()) << c.sweep;
        // Adds up the signed sweeps. The path starts at angle 0 as seen from the centre, so the
        // sum is the angle of each end point, and a wrong split shows up at the piece where it
        // happens.
        double turned = 0;
        std::size_t i = 0;
        for (const Path::Segment& segment : path.Segments()) {
            const auto& arc = std::get<Path::SeqArc>(segment);
            EXPECT_NEAR(arc.sweep, c.sweeps[i], 1e-12) << c.sweep << " arc " << i;
            turned += arc.sweep;
            // Every end point lies on the circle at the angle turned so far.
            ExpectNear(arc.end, P(1 + std::cos(turned), 1 + std::sin(turned)), 1e-12);
            ++i;
        }
    }
}

TEST(PathBuildingTest, ArcToCenterTurnsInTheAskedDirection)
{
    struct Case {
        P target;
        Direction direction;
        std::vector<double> sweeps;
    };
    // From (1, 0) to (0, 1) clockwise is three quarters of a turn, given as -pi and -pi / 2.
    // ArcAround keeps the same amount in one arc, so the two methods do not split alike.
    const Case cases[] = {
        {{0, 1}, Direction::Positive, {pi / 2}},
        {{0, 1}, Direction::Negative, {-pi, -pi / 2}},
        {{0, -1}, Direction::Positive, {pi, pi / 2}},
        {{0, -1}, Direction::Negative, {-pi / 2}},
        {{0, 1}, static_cast<Direction>(2), {pi / 2}}, // only 1 turns clockwise
        {{3, 0}, Direction::Negative, {0}},            // same direction from the centre: a straight piece
    };
    for (const Case& c : cases) {
        Path path(P(1, 0));
        path.ArcToCenter(c.target, {0, 0}, c.direction);
        ASSERT_EQ(path.SegmentCount(), c.sweeps.size());
        std::size_t i = 0;
        for (const Path::Segment& segment : path.Segments())
            EXPECT_NEAR(std::get<Path::SeqArc>(segment).sweep, c.sweeps[i++], 1e-12);
        // The end is the target itself, compared exactly and not computed from the angle. This
        // holds even for (3, 0), which is not on the circle through the start.
        EXPECT_EQ(path.EndPoint(), c.target);
        if (c.sweeps.size() == 2)
            ExpectNear(Nth<Path::SeqArc>(path, 0).end, P(-1, 0), 1e-15);
    }
}

TEST(PathBuildingTest, AppendStraightPiecesSimplifiesLinesAndPolylines)
{
    Path path;
    // The point (1, 0.001) lies within 0.01 of the straight way to (2, 0) and is dropped. The arc
    // adds nothing, as only lines and polylines are taken. (2, 2) lies on the way from (2, 0) to
    // (2, 3) and is dropped too.
    const CurveList curves{SimpleLine({0, 0}, {1, 0.001}), Polyline({1, 0.001}, {{2, 0}, {2, 2}}),
                           Arc(1.0, {2, 2}, {0, 2}), SimpleLine({2, 2}, {2, 3})};
    path.AppendStraightPieces(curves, 0.01);
    ASSERT_EQ(path.SegmentCount(), 1u);
    EXPECT_EQ(Nth<Path::SeqPolyline>(path, 0).points, (std::vector<P>{{2, 0}, {2, 3}}));

    // A single point nearer than the tolerance moves the end instead.
    Path moved(P(0, 0));
    moved.LineTo({5, 0});
    // The new point is 0.001 from the end (5, 0), less than the tolerance, so it replaces that end
    // and the run keeps a single point.
    moved.AppendStraightPieces({SimpleLine({5, 0}, {5.001, 0})}, 0.01);
    EXPECT_EQ(Nth<Path::SeqPolyline>(moved, 0).points, std::vector<P>{P(5.001, 0)});

    // The end point itself adds nothing; a far single point is appended.
    Path same(P(0, 0));
    same.AppendStraightPieces({SimpleLine({0, 0}, {0, 0})}, 0.01);
    EXPECT_EQ(same.SegmentCount(), 0u);
    // The same call with a point 4 away is no longer a correction of the end and becomes a new
    // piece.
    same.AppendStraightPieces({SimpleLine({0, 0}, {0, 4})}, 0.01);
    EXPECT_EQ(same.EndPoint(), P(0, 4));
}

TEST(PathBuildingTest, MoveEndToBendsTheLastSegment)
{
    const double tol = 0.01;
    // About 0.0014 from (10, 0), the end of most of the paths below, and so well within the
    // tolerance.
    const P to(10.001, 0.001);

    // With no segment to bend, a straight piece from the start to the new end is added.
    Path empty;
    empty.MoveEndTo(to, tol);
    EXPECT_EQ(Nth<Path::SeqPolyline>(empty, 0).points, std::vector<P>{to});

    Path run(P(0, 0));
    run.LineTo({5, 5});
    run.LineTo({10, 0});
    run.MoveEndTo(to, tol);
    EXPECT_EQ(Nth<Path::SeqPolyline>(run, 0).points, (std::vector<P>{{5, 5}, to}));

    Path bezier(P(0, 0));
    // Only the last control point may change. The inner two stay, so the tangent at the start is
    // kept.
    bezier.AppendSegment(Path::SeqBezier3({3, 3}, {7, 3}, {10, 0}));
    bezier.MoveEndTo(to, tol);
    EXPECT_EQ(Nth<Path::SeqBezier3>(bezier, 0), Path::SeqBezier3({3, 3}, {7, 3}, to));

    // A half circle moved a little keeps its sweep.
    Path arc(P(0, 0));
    arc.AppendArc(Path::SeqArc({10, 0}, pi));
    arc.MoveEndTo(to, tol);
    EXPECT_EQ(Nth<Path::SeqArc>(arc, 0), Path::SeqArc(to, pi));

    // Moved too far, a straight piece follows the arc.
    Path far(P(0, 0));
    far.AppendArc(Path::SeqArc({10, 0}, pi));
    // The end would move by 1, a hundred times the tolerance. The arc is left alone and the gap is
    // closed by a line.
    far.MoveEndTo({11, 0}, tol);
    ASSERT_EQ(far.SegmentCount(), 2u);
    EXPECT_EQ(far.EndPoint(), P(11, 0));

    // A flat arc gives way to a straight piece from its start.
    Path flat(P(0, 0));
    // A sweep of 1e-6 over a chord of 10 bulges by about 10 * 1e-6 / 8, roughly a millionth. The
    // arc is replaced, so the count stays at one.
    flat.AppendArc(Path::SeqArc({10, 0}, 1e-6));
    flat.MoveEndTo(to, tol);
    ASSERT_EQ(flat.SegmentCount(), 1u);
    EXPECT_EQ(Nth<Path::SeqPolyline>(flat, 0).points, std::vector<P>{to});

    // A circle is followed by a straight piece.
    Path circle(Circle({0, 0}, {10, 0}, Direction::Positive));
    // A full circle ends where it begins, so its end cannot be moved alone. Even this small step,
    // which an arc would absorb, adds a second segment.
    circle.MoveEndTo(to, tol);
    ASSERT_EQ(circle.SegmentCount(), 2u);
    EXPECT_EQ(circle.EndPoint(), to);
}

TEST(PathBuildingTest, MoveEndToBendsANurbsWithinTheTolerance)
{
    Path path;
    path.AppendNurbs(Path::SeqNurbs({{{0, 0}, 1}, {{5, 5}, 1}, {{10, 0}, 1}}, {0, 0, 0, 1, 1, 1}));
    // Copied before the change, so that the bent curve can be compared with the old one at equal
    // parameters.
    const Path before = path;
    path.MoveEndTo({10.001, 0}, 0.01);
    ASSERT_EQ(path.SegmentCount(), 1u);
    ExpectNear(path.EndPoint(), P(10.001, 0), 1e-12);
    // The curve moves by no more than its end did.
    for (double t = 0; t <= 1; t += 0.125)
        EXPECT_LE(path.PointAt(t).DistanceTo(before.PointAt(t)), 0.001 + 1e-12) << t;

    // The end is now at 10.001, almost 2 away from the target. The NURBS keeps its shape and a
    // line follows it.
    path.MoveEndTo({12, 0}, 0.01);
    EXPECT_EQ(path.SegmentCount(), 2u);
    EXPECT_EQ(path.EndPoint(), P(12, 0));

    // A NURBS without control points has no end to move. It gives way to a straight run instead of
    // staying in front of one, hence the count of one.
    Path bare;
    bare.AppendAsIs(Path::SeqNurbs({}, {}));
    bare.MoveEndTo({1, 1}, 0.01);
    ASSERT_EQ(bare.SegmentCount(), 1u);
    EXPECT_EQ(Path::KindOf(bare.Segments().front()), Path::Kind::Polyline);
}

TEST(PathBuildingTest, AppendPathCopiesARunAlsoOfItself)
{
    Path path = LineArcLine();
    // An independent copy: its three segments must still be there after the path has grown.
    const Path source = path;
    path.AppendPath(std::next(source.Segments().begin()), source.Segments().end());
    EXPECT_EQ(path.SegmentCount(), 5u);

    // The range lies in the very list that grows, so appending must neither follow its moving end
    // nor read through iterators that the growth has made invalid. Five segments have to become
    // exactly ten.
    path.AppendPath(path.Segments().begin(), path.Segments().end());
    EXPECT_EQ(path.SegmentCount(), 10u);
    EXPECT_EQ(source.SegmentCount(), 3u);
}

TEST(PathBuildingTest, AnEmptyRunEndsAtTheOrigin)
{
    Path path(P(3, 3));
    // AppendAsIs stores the empty run, which AppendPolyline would skip. The end is asked of the
    // last segment alone, and with no points it answers (0, 0) and not the path's start (3, 3).
    path.AppendAsIs(Path::SeqPolyline());
    EXPECT_EQ(path.EndPoint(), P(0, 0));

    // A circle whose point differs from the start keeps both.
    Path circle(P(5, 5));
    // Neither the start nor the circle is adjusted and no line joins them, so the path may hold a
    // gap from (5, 5) to (1, 0).
    circle.AppendAsIs(Path::SeqCircle({0, 0}, {1, 0}, Direction::Positive));
    EXPECT_EQ(circle.Start(), P(5, 5));
    EXPECT_EQ(circle.EndPoint(), P(1, 0));
}

} // namespace
