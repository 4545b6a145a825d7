// Offsets of single curves: circles, arcs, circular elliptical arcs and
// polylines, the corner join and the dispatch by curve kind.
#include "Offset/CornerJoin.h"
#include "Offset/OffsetCurve.h"

#include "OffsetTestSupport.h"

#include <optional>

using namespace Halvorn;
using namespace OffsetTestSupport;

namespace {

constexpr OffsetTolerance tolerance{0.001, 0.01};

// ---- Circles

struct CircleCase {
    const char* name;
    Direction direction;
    double d;
    double lengthTolerance;
    // The radius of the offset circle, or none when it becomes a point.
    std::optional<double> radius;
    P point; // where the offset circle starts, or the one point
};

TEST(OffsetCircleTest, GrowsShrinksAndCollapsesByDirection)
{
    // Every circle: centre (0, 0), starting at (5, 0).
    const CircleCase cases[] = {
        {"ccw grows", Direction::Positive, 2, 0.001, 7, {7, 0}},
        {"ccw shrinks", Direction::Positive, -2, 0.001, 3, {3, 0}},
        {"ccw past the centre", Direction::Positive, -6, 0.001, std::nullopt, {-1, 0}},
        {"ccw below the tolerance", Direction::Positive, -4.9999, 0.001, std::nullopt, {5, 0}},
        {"cw shrinks", Direction::Negative, 2, 0.001, 3, {3, 0}},
        {"cw grows", Direction::Negative, -2, 0.001, 7, {7, 0}},
        {"cw past the centre", Direction::Negative, 6, 0.001, std::nullopt, {-1, 0}},
    };
    for (const CircleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const AbsCurveVar result = OffsetCircle(Circle({0, 0}, {5, 0}, c.direction), c.d, {c.lengthTolerance, 0.01});
        if (c.radius) {
            const auto& circle = std::get<Circle>(result);
            ExpectNear(circle.Center(), {0, 0}, 1e-12);
            EXPECT_NEAR(circle.Radius(), *c.radius, 1e-12);
            ExpectNear(circle.StartPoint(), c.point, 1e-12);
            EXPECT_EQ(circle.Orientation(), c.direction);
        } else {
            const auto& point = std::get<Polyline>(result);
            ExpectNear(point.Start(), c.point, 1e-12);
            ASSERT_EQ(point.Points().size(), 1u);
            ExpectNear(point.Points()[0], c.point, 1e-12);
        }
    }
}

TEST(OffsetCircleTest, CircleOfRadiusZeroIsDegenerate)
{
    ExpectThrowsWith<ErrorSizeZero>(
        [] {
            OffsetCircle(Circle({1, 1}, {1, 1}, Direction::Positive), 2, tolerance);
        },
        "Path is of size Zero!");
}

// ---- Arcs and circular elliptical arcs

struct ArcCase {
    const char* name;
    double sweep;
    P start;
    P end;
    double d;
    // The offset arc's sweep, or none when it becomes a straight line.
    std::optional<double> sweepAfter;
    P startAfter;
    P endAfter;
};

TEST(OffsetArcTest, KeepsTheCentreOrBecomesAStraightLine)
{
    // A point at the angle on the circle of the radius round (3, -2).
    const auto round = [](double radius, double angle) {
        return P(3 + radius * std::cos(angle), -2 + radius * std::sin(angle));
    };
    const ArcCase cases[] = {
        {"ccw quarter grows", pi / 2, {10, 0}, {0, 10}, 1, pi / 2, {11, 0}, {0, 11}},
        {"ccw quarter shrinks", pi / 2, {10, 0}, {0, 10}, -1, pi / 2, {9, 0}, {0, 9}},
        {"ccw quarter past the centre", pi / 2, {10, 0}, {0, 10}, -12, std::nullopt, {-2, 0}, {0, -2}},
        {"cw quarter shrinks", -pi / 2, {0, 10}, {10, 0}, 1, -pi / 2, {0, 9}, {9, 0}},
        {"cw quarter reaches the centre", -pi / 2, {0, 10}, {10, 0}, 10, std::nullopt, {0, 0}, {0, 0}},
        {"no sweep", 0, {0, 0}, {10, 0}, 1, std::nullopt, {0, -1}, {10, -1}},
        // Parameterised like a line: the chord gives the side, not the sweep's sign.
        {"tiny clockwise sweep", -1e-6, {0, 0}, {10, 0}, 1, std::nullopt, {0, -1}, {10, -1}},
        {"half turn grows", pi, {5, 0}, {-5, 0}, 2, pi, {7, 0}, {-7, 0}},
        // Off the origin, the ends at unlike angles: each moves along its own radius.
        {"ccw arc off the origin grows", 1.5, round(5, 0.4), round(5, 1.9), 0.7, 1.5, round(5.7, 0.4), round(5.7, 1.9)},
        {"cw arc off the origin grows", -2.5, round(4, 2.1), round(4, -0.4), -0.3, -2.5, round(4.3, 2.1),
         round(4.3, -0.4)},
    };
    for (const ArcCase& c : cases) {
        SCOPED_TRACE(c.name);
        const AbsCurveVar result = OffsetArc(Arc(c.sweep, c.start, c.end), c.d, tolerance);
        if (c.sweepAfter) {
            const auto& arc = std::get<Arc>(result);
            EXPECT_NEAR(arc.Sweep(), *c.sweepAfter, 1e-12);
            ExpectNear(arc.StartPoint(), c.startAfter, 1e-9);
            ExpectNear(arc.EndPoint(), c.endAfter, 1e-9);
            ExpectNear(arc.Center(), Arc(c.sweep, c.start, c.end).Center(), 1e-9);
        } else {
            const auto& line = std::get<Polyline>(result);
            ExpectNear(line.Start(), c.startAfter, 1e-5);
            ASSERT_EQ(line.Points().size(), 1u);
            ExpectNear(line.Points()[0], c.endAfter, 1e-5);
        }
    }
}

// The offset of an arc is straight exactly where its height over its chord,
// tan(sweep / 4) times half the chord, is no more than the length
// tolerance: far below and above it, within a part in 1e-12 and a last bit
// either way.
TEST(OffsetArcTest, IsStraightWhereItsHeightIsNoMoreThanTheTolerance)
{
    struct Case {
        double sweep;
        P start, end;
        double d;
    };
    const Case cases[] = {
        {pi / 2, {10, 0}, {0, 10}, -9.25},
        {-1.25, {2.5, -1.5}, {4.75, 3.25}, 0.375},
        {2.75, {-3.5, 0.25}, {1.5, -2.0}, 1.125},
    };
    for (const Case& c : cases) {
        const Arc arc(c.sweep, c.start, c.end);
        const ArcOffset offset = OffsetArcEnds(arc, c.d, tolerance);
        const double dx = offset.end.x - offset.start.x, dy = offset.end.y - offset.start.y;
        const double height = std::fabs(std::tan(c.sweep / 4.0) * std::sqrt(dx * dx + dy * dy) / 2.0);
        for (const double lengthTolerance : {height * 1e-3, height * (1.0 - 1e-12), std::nextafter(height, 0.0), height,
                                             std::nextafter(height, 1.0), height * (1.0 + 1e-12), height * 1e3}) {
            const OffsetTolerance near{lengthTolerance, tolerance.angleTolerance};
            const ArcOffset told = OffsetArcEnds(arc, c.d, near);
            EXPECT_EQ(told.straight, lengthTolerance >= height) << c.sweep << " " << lengthTolerance / height - 1.0;
            EXPECT_EQ(told.start, offset.start);
            EXPECT_EQ(told.end, offset.end);
        }
    }
}

TEST(OffsetArcTest, ArcWithCoincidingEndsIsDegenerate)
{
    ExpectThrowsWith<ErrorSizeZero>([] { OffsetArc(Arc(1.0, {3, 3}, {3, 3}), 1, tolerance); }, "Path is of size Zero!");
}

TEST(OffsetCircularEllipseTest, ChangesBothRadiiOrBecomesAStraightLine)
{
    struct Case {
        const char* name;
        double a0;
        double a1;
        double d;
        std::optional<double> radius; // none: a straight line
        P start;
        P end;
    };
    // Radius 10 about (1, 2), turned by 0.3.
    const P c(1, 2);
    const double rho = 0.3;
    const auto at = [&](double angle, double r) { return c + r * P(std::cos(angle + rho), std::sin(angle + rho)); };
    const Case cases[] = {
        {"ccw grows", 0, pi / 2, 1, 11, at(0, 11), at(pi / 2, 11)},
        {"ccw shrinks", 0, pi / 2, -1, 9, at(0, 9), at(pi / 2, 9)},
        {"cw shrinks", pi / 2, 0, 1, 9, at(pi / 2, 9), at(0, 9)},
        {"ccw past the centre", 0, pi / 2, -12, std::nullopt, at(0, -2), at(pi / 2, -2)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const AbsCurveVar result = OffsetCircularEllipse(EllipticalArc(rho, k.a0, k.a1, 10, 10, c), k.d, tolerance);
        if (k.radius) {
            const auto& arc = std::get<EllipticalArc>(result);
            EXPECT_NEAR(arc.RadiusX(), *k.radius, 1e-9);
            EXPECT_NEAR(arc.RadiusY(), *k.radius, 1e-9);
            ExpectNear(arc.Centre(), c, 1e-12);
            ExpectNear(arc.PointAt(arc.StartParameter()), k.start, 1e-9);
            ExpectNear(arc.EndPoint(), k.end, 1e-9);
        } else {
            const auto& line = std::get<Polyline>(result);
            ExpectNear(line.Start(), k.start, 1e-9);
            ExpectNear(line.EndPoint(), k.end, 1e-9);
        }
    }
    ExpectThrowsWith<ErrorSizeZero>([&] { OffsetCircularEllipse(EllipticalArc(rho, 1, 1, 10, 10, c), 1, tolerance); },
                                    "Path is of size Zero!");
}

// ---- Polylines

TEST(OffsetPolylineTest, OffsetsLineByLineAndJoinsTheCorners)
{
    struct Case {
        const char* name;
        Polyline source;
        double d;
        Path expected;
    };
    const Case cases[] = {
        {"line right", Polyline({0, 0}, {{10, 0}}), 2, Expected({0, -2}, {P(10, -2)})},
        {"line left", Polyline({0, 0}, {{10, 0}}), -2, Expected({0, 2}, {P(10, 2)})},
        {"left turn, outside: arc", Polyline({0, 0}, {{10, 0}, {10, 10}}), 1,
         Expected({0, -1}, {P(10, -1), Path::SeqArc({11, 0}, pi / 2), P(11, 10)})},
        {"left turn, inside: through the corner", Polyline({0, 0}, {{10, 0}, {10, 10}}), -1,
         Expected({0, 1}, {P(10, 1), P(10, 0), P(9, 0), P(9, 10)})},
        {"right turn, outside: arc", Polyline({0, 0}, {{10, 0}, {10, -10}}), -1,
         Expected({0, 1}, {P(10, 1), Path::SeqArc({11, 0}, -pi / 2), P(11, -10)})},
        {"doubling back, right side: round the tip", Polyline({0, 0}, {{10, 0}, {0, 0}}), 1,
         Expected({0, -1}, {P(10, -1), Path::SeqArc({10, 1}, pi), P(0, 1)})},
        {"doubling back, left side: round the tip", Polyline({0, 0}, {{10, 0}, {0, 0}}), -1,
         Expected({0, 1}, {P(10, 1), Path::SeqArc({10, -1}, -pi), P(0, -1)})},
        {"straight on: no joint", Polyline({0, 0}, {{10, 0}, {20, 0}}), 1, Expected({0, -1}, {P(10, -1), P(20, -1)})},
        {"repeated corner is skipped", Polyline({0, 0}, {{10, 0}, {10, 0}, {10, 10}}), 1,
         Expected({0, -1}, {P(10, -1), Path::SeqArc({11, 0}, pi / 2), P(11, 10)})},
        {"repeated end is skipped", Polyline({0, 0}, {{10, 0}, {10, 0}, {10, 0}}), 1, Expected({0, -1}, {P(10, -1)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPathNear(OffsetPolyline(c.source, c.d, tolerance), c.expected);
    }
}

TEST(OffsetPolylineTest, ChordNormalIsTheDistanceToTheRight)
{
    // Slanted chords of both senses, each offset by a distance of either sign.
    struct Case {
        P a, b;
        double d;
        P expected;
    };
    const Case cases[] = {
        {{1.5, -2.0}, {4.5, 2.0}, 2.5, {2.0, -1.5}},   // chord (3, 4), right is (4, -3) / 5
        {{1.5, -2.0}, {4.5, 2.0}, -0.5, {-0.4, 0.3}},  // the left side
        {{7.0, 3.25}, {2.0, -8.75}, 6.5, {-6.0, 2.5}}, // chord (-5, -12), right is (-12, 5) / 13
        {{-3.0, 9.5}, {-3.0 + 1e-7, 9.5}, 0.75, {0.0, -0.75}},
    };
    for (const Case& c : cases)
        ExpectNear(ChordNormalOffset(c.a, c.b, c.d), c.expected, 1e-12);
}

TEST(OffsetPolylineTest, PolylineWithoutAFirstLineIsDegenerate)
{
    for (const Polyline& degenerate : {Polyline({1, 1}, {}), Polyline({1, 1}, {{1, 1}, {5, 5}})})
        ExpectThrowsWith<ErrorSizeZero>([&] { OffsetPolyline(degenerate, 1, tolerance); }, "Path is of size Zero!");
}

// ---- Turn angles and corner joins

TEST(OffsetSignedTurnAngleTest, FoldsTheRotationAndLetsTheFlagDecideHalfTurns)
{
    struct Case {
        P from;
        P to;
        bool preferPositive;
        double expected;
    };
    const double h = 0.005; // inside the half-turn tolerance 0.01
    const Case cases[] = {
        {{1, 0}, {0, 1}, true, pi / 2},
        {{1, 0}, {0, 1}, false, pi / 2},
        {{1, 0}, {0, -1}, true, -pi / 2},
        {{1, 0}, {1, 0}, true, 0},
        {{1, 0}, {-1, 0}, true, pi},
        {{1, 0}, {-1, 0}, false, -pi},
        {{1, 0}, {std::cos(pi + h), std::sin(pi + h)}, true, pi + h},
        {{1, 0}, {std::cos(pi + h), std::sin(pi + h)}, false, -(pi + h)},
        {{1, 0}, {std::cos(pi + 0.02), std::sin(pi + 0.02)}, true, 0.02 - pi},
        {{2, 1}, {-0.5, 3}, true, std::atan2(3, -0.5) - std::atan2(1, 2)},
        {{-0.5, 3}, {2, 1}, true, std::atan2(1, 2) - std::atan2(3, -0.5)},
        {{-4, -0.25}, {0.5, -2}, false, std::atan2(-2, 0.5) - std::atan2(-0.25, -4)},
        {{0, 0}, {0, 1}, true, pi / 2},
    };
    const P corner(3, 4);
    for (const Case& c : cases)
        EXPECT_NEAR(SignedTurnAngle(corner + c.from, corner + c.to, corner, c.preferPositive, 0.01), c.expected, 1e-12)
            << c.from << " " << c.to << " " << c.preferPositive;
}

// Directions at a right angle turn to the bit as far as the arc tangent of
// their cross and dot product gives, folded: along the axes and across
// them, either way, with either flag.
TEST(OffsetSignedTurnAngleTest, RightAnglesTurnAsTheArcTangentGives)
{
    struct Case {
        P from;
        P to;
    };
    const Case cases[] = {
        {{2.5, 0}, {0, 1.75}},  {{2.5, 0}, {0, -1.75}}, {{0, -0.5}, {-3.25, 0}},
        {{0, -0.5}, {3.25, 0}}, {{3, 4}, {-8, 6}},      {{3, 4}, {8, -6}},
    };
    const P corner(3.5, -1.25);
    for (const Case& c : cases) {
        for (const bool preferPositive : {true, false}) {
            const P from = corner + c.from, to = corner + c.to;
            const P u = from - corner, v = to - corner;
            // Through a volatile, so that the compiler does not work it out.
            volatile double cross = u.x * v.y - u.y * v.x;
            const double dot = u.x * v.x + u.y * v.y;
            ASSERT_EQ(dot, 0.0);
            double expected = std::atan2(cross, dot);
            if (expected < 0.0)
                expected += 2.0 * pi;
            if (expected > pi)
                expected -= 2.0 * pi;
            EXPECT_EQ(SignedTurnAngle(from, to, corner, preferPositive, 0.01), expected)
                << c.from << " " << c.to << " " << preferPositive;
        }
    }
}

TEST(OffsetCornerJoinTest, ArcsWhereThePiecesSeparateLinesWhereTheyOverlap)
{
    struct Case {
        const char* name;
        P currentEnd;
        P prevEnd;
        P nextStart;
        bool convex;
        Path expected; // the path that started at the current end, after the join
    };
    const P corner(10, 0);
    const Case cases[] = {
        {"separate: arc", {10, -1}, {10, -1}, {11, 0}, true, Expected({10, -1}, {Path::SeqArc({11, 0}, pi / 2)})},
        {"overlap: through the corner", {10, 1}, {10, 1}, {9, 0}, false, Expected({10, 1}, {P(10, 0), P(9, 0)})},
        {"convex overlap: through the corner",
         {10, -1},
         {10, -1},
         {9, 0},
         true,
         Expected({10, -1}, {P(10, 0), P(9, 0)})},
        // Overlapping by a turn of more than three quarters of a half turn.
        {"convex overlap turning far: through the corner",
         {10, -1},
         {10, -1},
         {9.4, 0.8},
         true,
         Expected({10, -1}, {P(10, 0), P(9.4, 0.8)})},
        {"overlap turning far: through the corner",
         {10, 1},
         {10, 1},
         {9.4, -0.8},
         false,
         Expected({10, 1}, {P(10, 0), P(9.4, -0.8)})},
        // Short of a half turn by about 3 degrees, by 0.015 and by 0.004
        // radians against the angle tolerance of 0.01: the last is the
        // half-turn arc round the tip.
        {"convex overlap turning sharply: through the corner",
         {10, -1},
         {10, -1},
         {9.95, 1},
         true,
         Expected({10, -1}, {P(10, 0), P(9.95, 1)})},
        {"overlap turning sharply: through the corner",
         {10, 1},
         {10, 1},
         {9.95, -1},
         false,
         Expected({10, 1}, {P(10, 0), P(9.95, -1)})},
        {"convex overlap just short of the half turn's tolerance: through the corner",
         {10, -1},
         {10, -1},
         {9.985, 1},
         true,
         Expected({10, -1}, {P(10, 0), P(9.985, 1)})},
        {"convex overlap within the half turn's tolerance: the half-turn arc",
         {10, -1},
         {10, -1},
         {9.996, 1},
         true,
         Expected({10, -1}, {Path::SeqArc({9.996, 1}, pi + std::atan(0.004))})},
        {"meeting exactly: no joint", {10, -1}, {10, -1}, {10, -1}, true, Expected({10, -1}, {})},
        // Ends half a nanometre apart, the next turned a little against the
        // offset side: no spike through the corner; two nanometres apart,
        // the spike and its loop.
        {"ends within a nanometre: no joint", {10, -1}, {10, -1}, {9.9999999995, -1}, true, Expected({10, -1}, {})},
        {"ends two nanometres apart: through the corner",
         {10, -1},
         {10, -1},
         {9.999999998, -1},
         true,
         Expected({10, -1}, {P(10, 0), P(9.999999998, -1)})},
        {"overlap ending at the next start: nothing", {9, 0}, {10, -1}, {9, 0}, true, Expected({9, 0}, {})},
        // The arc starts at the path's end: from there it is flat, so a line.
        {"flat from the current end", {10.9999, 0}, {10, -1}, {11, 0}, true, Expected({10.9999, 0}, {P(11, 0)})},
        {"half turn, convex", {10, -1}, {10, -1}, {10, 1}, true, Expected({10, -1}, {Path::SeqArc({10, 1}, pi)})},
        // A half turn over a chord of 1.5 and of 2.5 times the length
        // tolerance: no higher than it, and higher.
        {"short half turn: a line",
         {10, -0.00075},
         {10, -0.00075},
         {10, 0.00075},
         true,
         Expected({10, -0.00075}, {P(10, 0.00075)})},
        {"short half turn just too high: an arc",
         {10, -0.00125},
         {10, -0.00125},
         {10, 0.00125},
         true,
         Expected({10, -0.00125}, {Path::SeqArc({10, 0.00125}, pi)})},
        {"half turn, not convex", {10, 1}, {10, 1}, {10, -1}, false, Expected({10, 1}, {Path::SeqArc({10, -1}, -pi)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Path path(c.currentEnd);
        // It tells whether it appended anything.
        EXPECT_EQ(JoinAtCorner(path, c.prevEnd, c.nextStart, corner, c.convex, tolerance),
                  c.expected.SegmentCount() > 0);
        ExpectPathNear(path, c.expected);
    }

    // With an angle tolerance of 0.05 a turn 0.03 short of a half turn is
    // the half-turn arc.
    Path path(P(10, -1));
    JoinAtCorner(path, {10, -1}, {9.97, 1}, corner, true, OffsetTolerance{0.001, 0.05});
    ExpectPathNear(path, Expected({10, -1}, {Path::SeqArc({9.97, 1}, pi + std::atan(0.03))}));
}

// ---- Dispatch by kind

TEST(OffsetCurveListTest, OffsetsEveryKindIntoPiecesWithTheSourceEnd)
{
    struct Case {
        const char* name;
        AbsCurveVar curve;
        std::size_t pieces;
        Path::Kind firstKind;
        P sourceEnd;
    };
    const Nurbs kinked({{{0, 0}, 1}, {{10, 0}, 1}, {{10, 10}, 1}}, {0, 0, 1, 2, 2});
    const Nurbs quarter({{{10, 0}, 1}, {{10, 10}, std::sqrt(0.5)}, {{0, 10}, 1}}, {0, 0, 0, 1, 1, 1});
    const Case cases[] = {
        {"polyline", Polyline({0, 0}, {{10, 0}, {10, 10}}), 1, Path::Kind::Polyline, {10, 10}},
        {"arc", Arc(pi / 2, {10, 0}, {0, 10}), 1, Path::Kind::Arc, {0, 10}},
        {"circle", Circle({0, 0}, {5, 0}, Direction::Positive), 1, Path::Kind::Circle, {5, 0}},
        {"circular elliptical arc", EllipticalArc(0, 0, pi / 2, 5, 5, {0, 0}), 1, Path::Kind::Ellipse, {0, 5}},
        {"elliptical arc", EllipticalArc(0, 0, pi / 2, 8, 5, {0, 0}), 1, Path::Kind::Nurbs, {0, 5}},
        {"quadratic Bezier", Bezier2({0, 0}, {5, 5}, {10, 0}), 1, Path::Kind::Nurbs, {10, 0}},
        {"cubic Bezier", Bezier3({0, 0}, {3, 5}, {7, 5}, {10, 0}), 1, Path::Kind::Nurbs, {10, 0}},
        {"NURBS", quarter, 1, Path::Kind::Nurbs, {0, 10}},
        {"NURBS with a kink", kinked, 2, Path::Kind::Nurbs, {10, 0}},
        {"straight line", SimpleLine({0, 0}, {10, 0}), 1, Path::Kind::Polyline, {10, 0}},
        {"NURBS span", ActiveNurbsSegment(0.5, quarter), 1, Path::Kind::Polyline, {0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OffsetPieces pieces = OffsetCurveList(c.curve, 1, tolerance);
        ASSERT_EQ(pieces.size(), c.pieces);
        ASSERT_GE(pieces.front().path.SegmentCount(), 1u);
        EXPECT_EQ(Path::KindOf(pieces.front().path.Segments().front()), c.firstKind);
        ExpectNear(pieces.front().sourceEnd, c.sourceEnd, 1e-9);
    }
}

TEST(OffsetCurveListTest, DegenerateAndEmptyCurvesThrow)
{
    ExpectThrowsWith<ErrorSizeZero>(
        [] {
            OffsetCurveList(SimpleLine({2, 2}, {2, 2}), 1, tolerance);
        },
        "Path is of size Zero!");
    ExpectThrowsWith<ErrorSizeZero>(
        [] {
            OffsetCurveList(Arc(1, {2, 2}, {2, 2}), 1, tolerance);
        },
        "Path is of size Zero!");
    EXPECT_THROW(OffsetCurveList(AbsCurveVar(), 1, tolerance), TypeError);
}

} // namespace
