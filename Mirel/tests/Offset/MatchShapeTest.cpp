/*
 * Runs small outlines with known answers through MatchShape and checks the kind, the dimensions,
 * the angles and the score it reports. Paths are built either as one polyline or from lines and
 * arcs, then go through Match, which calls the matcher with one shared setting and hands back the
 * result by value. Most tests are tables of such paths. The last two call the steps below the
 * matcher directly: the circle data with its error messages, and the corner helpers on hand-made
 * polygon sides. Lengths are in millimetres and reported angles in degrees, while the arcs that
 * build the paths take radians.
 */
#include "Curves/AbsCurveVar.h"
#include "Geometry/SegmentGeometry.h"
#include "Offset/CircleFitting.h"
#include "Offset/MatchShape.h"
#include "Offset/QuadrilateralRecognition.h"
#include "Paths/ConicNurbs.h"
#include "Support/Goof.h"

#include "ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace Halvorn;
using ShapeTestSupport::Matching;
using ShapeTestSupport::OnCircle;

namespace {

using P = Point<double, 0u>;
constexpr double pi = std::numbers::pi;

// The result keeps the address of the path passed in. Several callers pass a temporary, so only
// the measured values may be read after the call, not what result.path points to.
ShapeMatch Match(const Path& path)
{
    ShapeMatch result;
    MatchShape(result, Matching(), path);
    EXPECT_EQ(result.path, &path);
    return result;
}

// One straight run through the points.
Path Outline(const std::vector<P>& points)
{
    // The first point becomes the start and the rest the run, so the list must not be empty.
    // Nothing closes the outline here: a closed one has to repeat its first point at the end.
    Path path(points.front());
    path.AddPolyline(std::vector<P>(points.begin() + 1, points.end()));
    return path;
}

// The 40 x 20 rectangle from (0, 0) to (40, 20) with corner arcs of the two
// radii (bottom corners, top corners), counter-clockwise from the bottom side.
Path RoundedRectangle(double bottom, double top)
{
    // Starts where the last corner arc ends, so the outline closes without an extra line. Each arc
    // gives only its end and sweep and begins at the end of the line before it: with a radius of 3
    // the first side runs from (3, 0) to (37, 0) and its arc on to (40, 3).
    Path path(P(bottom, 0));
    path.LineTo({40 - bottom, 0});
    path.AppendArc(Path::SeqArc({40, bottom}, pi / 2));
    path.LineTo({40, 20 - top});
    path.AppendArc(Path::SeqArc({40 - top, 20}, pi / 2));
    path.LineTo({top, 20});
    path.AppendArc(Path::SeqArc({0, 20 - top}, pi / 2));
    path.LineTo({0, bottom});
    path.AppendArc(Path::SeqArc({bottom, 0}, pi / 2));
    return path;
}

void ExpectPoint(const P& actual, const P& expected, double eps, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, eps) << what;
    EXPECT_NEAR(actual.y, expected.y, eps) << what;
}

// One outline and the values expected for it. For the trapezoid the width is the 20 mm side from
// (30, 10) to (10, 10), not the 40 mm base, and its slanted sides give 45 degrees each.
struct QuadrilateralCase {
    const char* name;
    Path path;
    std::int32_t kind;
    double width;
    double height;
    double cornerRadius;
    double sideAngle1;
    double sideAngle2;
    double rotation;
    P centre;
    std::int32_t score;
};

TEST(MatchShapeTest, RectanglesAndTrapezoids)
{
    // The same rectangle is listed in both directions with equal expectations, rotation included,
    // so the direction of the outline must not show in the result.
    const QuadrilateralCase cases[] = {
        {"rectangle counter-clockwise",
         Outline({{0, 0}, {40, 0}, {40, 20}, {0, 20}, {0, 0}}),
         ShapeRectangle,
         40,
         20,
         0,
         0,
         0,
         0,
         {20, 10},
         100},
        {"rectangle clockwise",
         Outline({{0, 0}, {0, 20}, {40, 20}, {40, 0}, {0, 0}}),
         ShapeRectangle,
         40,
         20,
         0,
         0,
         0,
         0,
         {20, 10},
         100},
        {"square",
         Outline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}),
         ShapeRectangle,
         10,
         10,
         0,
         0,
         0,
         0,
         {5, 5},
         100},
        {"trapezoid",
         Outline({{0, 0}, {40, 0}, {30, 10}, {10, 10}, {0, 0}}),
         ShapeTrapezoid,
         20,
         10,
         0,
         45,
         45,
         0,
         {20, 5},
         100},
        {"rounded corners of 3 mm", RoundedRectangle(3, 3), ShapeRectangle, 40, 20, 3, 0, 0, 0, {20, 10}, 100},
    };
    for (const QuadrilateralCase& c : cases) {
        const ShapeMatch m = Match(c.path);
        EXPECT_EQ(m.kind, c.kind) << c.name;
        EXPECT_NEAR(m.width, c.width, 1e-6) << c.name;
        EXPECT_NEAR(m.height, c.height, 1e-6) << c.name;
        EXPECT_NEAR(m.cornerRadius, c.cornerRadius, 1e-9) << c.name;
        EXPECT_NEAR(m.sideAngle1, c.sideAngle1, 0.1) << c.name;
        EXPECT_NEAR(m.sideAngle2, c.sideAngle2, 0.1) << c.name;
        EXPECT_NEAR(m.rotation, c.rotation, 1e-9) << c.name;
        ExpectPoint(m.centre, c.centre, 1e-6, c.name);
        EXPECT_EQ(m.score, c.score) << c.name;
    }
}

TEST(MatchShapeTest, NearlyParallelSidesLowerTheScore)
{
    // Parallel sides 0.1 degrees apart are accepted; the score drops in
    // proportion to the 0.181 degrees allowed.
    const double skew = 20.0 * std::tan(0.1 * pi / 180.0);
    // The skew is about 0.035 mm, which makes the upper side slightly longer than 20 and explains
    // the wider tolerance on the width. The share used up is 0.1 / 0.181, about 0.55; a score of
    // 72 fits a loss of half that share, 100 - 50 * 0.55.
    const ShapeMatch m = Match(Outline({{0, 0}, {40, 0}, {30, 10}, {10, 10 + skew}, {0, 0}}));
    EXPECT_EQ(m.kind, ShapeTrapezoid);
    EXPECT_NEAR(m.width, 20, 1e-3);
    EXPECT_EQ(m.score, 72);
}

TEST(MatchShapeTest, RotationStaysInRangeForATurnedClockwiseRectangle)
{
    // Turned 0.5 degrees clockwise: the reference side points just below the
    // x axis whichever way the outline runs.
    const double a = -0.5 * pi / 180.0;
    const auto turn = [&](P p) {
        return P(p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a));
    };
    const std::vector<P> ccw = {turn({0, 0}), turn({40, 0}), turn({40, 20}), turn({0, 20}), turn({0, 0})};
    // Reversing the list keeps (0, 0) as the start but makes the 20 mm side the first one, so the
    // choice of reference side is tested as well as the direction.
    const std::vector<P> cw(ccw.rbegin(), ccw.rend());
    for (const auto& points : {ccw, cw}) {
        const ShapeMatch m = Match(Outline(points));
        EXPECT_EQ(m.kind, ShapeRectangle);
        // A rotation of -0.5 degrees has to come back folded into the full turn, as 359.5.
        EXPECT_NEAR(m.rotation, 359.5, 1e-9);
    }
}

TEST(MatchShapeTest, FormsThatAreNotRecognised)
{
    Path ellipse(P(10, 0));
    ellipse.AppendEllipse(Path::SeqEllipse(0, 0, 2 * pi, 10, 5, {0, 0}));
    // Eleven points over a half circle, two fewer than the thirteen from which points alone count
    // as an arc.
    std::vector<P> arcPoints;
    for (int i = 0; i <= 10; ++i)
        arcPoints.push_back(OnCircle({0, 0}, 10, pi * i / 10));
    const struct {
        const char* name;
        Path path;
    } cases[] = {
        {"triangle", Outline({{0, 0}, {40, 0}, {20, 30}, {0, 0}})},
        {"pentagon", Outline({{0, 0}, {40, 0}, {50, 20}, {20, 40}, {-10, 20}, {0, 0}})},
        {"ellipse", ellipse},
        {"corner radii of 3 and 3.1 mm", RoundedRectangle(3, 3.1)},
        // Near enough for the radius rule, but 0.02 mm from their mean.
        {"corner radii of 3 and 3.04 mm", RoundedRectangle(3, 3.04)},
        {"open run of eleven points on a circle", Outline(arcPoints)},
        {"rectangle open by 2e-4 mm", Outline({{0, 0}, {40, 0}, {40, 20}, {0, 20}, {2e-4, 0}})},
        {"no segments", Path(P(1, 1))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Match(c.path).kind, ShapeNone) << c.name;

    // Closed within the closing tolerance.
    EXPECT_EQ(Match(Outline({{0, 0}, {40, 0}, {40, 20}, {0, 20}, {0.5e-4, 0}})).kind, ShapeRectangle);
}

TEST(MatchShapeTest, Circles)
{
    Path circle(P(8, 4));
    circle.AppendAsIs(Path::SeqCircle({3, 4}, {8, 4}, Direction::Negative));
    Path quarters(P(8, 4));
    Path clockwise(P(8, 4));
    for (int i = 1; i <= 4; ++i) {
        // Each quarter starts at the end of the one before: the first goes from (8, 4) to (3, 9),
        // and the fourth returns to the start.
        quarters.AppendArc(Path::SeqArc(OnCircle({3, 4}, 5, i * pi / 2), pi / 2));
        clockwise.AppendArc(Path::SeqArc(OnCircle({3, 4}, 5, -i * pi / 2), -pi / 2));
    }
    std::vector<P> polygon;
    for (int i = 0; i <= 64; ++i)
        polygon.push_back(OnCircle({3, 4}, 5, 2 * pi * i / 64));
    // The sine of a full turn is not exactly zero in floating point, so the last corner is copied
    // from the first to close the polygon exactly.
    polygon.back() = polygon.front();
    const struct {
        const char* name;
        Path path;
    } cases[] = {
        {"one full circle", circle},
        {"four counter-clockwise quarters", quarters},
        {"four clockwise quarters", clockwise},
        {"a polygon of 64 corners", Outline(polygon)},
        // Arcs that only the NURBS replacement brings are not merged.
        {"a NURBS circle", Path(AbsCurveVar(ToNurbs(Circle({3, 4}, {8, 4}, Direction::Positive))))},
    };
    for (const auto& c : cases) {
        const ShapeMatch m = Match(c.path);
        EXPECT_EQ(m.kind, ShapeCircle) << c.name;
        ExpectPoint(m.centre, {3, 4}, 1e-6, c.name);
        // The polygon's chords run up to 0.006 mm inside the circle, so this tolerance holds only
        // if the radius is taken from the corners.
        EXPECT_NEAR(m.radius, 5, 1e-6) << c.name;
        EXPECT_EQ(m.score, 100) << c.name;
    }
}

TEST(MatchShapeTest, ArcsAndTheirSweep)
{
    Path half(P(10, 0));
    half.AppendArc(Path::SeqArc({-10, 0}, pi));
    // The reported sweep has the opposite sign to the one that built the arc: it is start minus
    // end, 0 - 180 = -180 for the counter-clockwise half.
    const struct {
        const char* name;
        Path path;
        double start;
        double end;
        double sweep;
    } cases[] = {
        {"counter-clockwise half circle", half, 0, 180, -180},
        {"the same run backwards", half.Reversed(), 180, 0, 180},
    };
    for (const auto& c : cases) {
        const ShapeMatch m = Match(c.path);
        EXPECT_EQ(m.kind, ShapeArc) << c.name;
        ExpectPoint(m.centre, {0, 0}, 1e-9, c.name);
        EXPECT_NEAR(m.radius, 10, 1e-9) << c.name;
        EXPECT_NEAR(m.startAngle, c.start, 1e-9) << c.name;
        EXPECT_NEAR(m.endAngle, c.end, 1e-9) << c.name;
        EXPECT_NEAR(m.sweep, c.sweep, 1e-9) << c.name;
        EXPECT_EQ(m.score, 100) << c.name;
    }

    // Points alone make an arc from thirteen on.
    std::vector<P> points;
    // A clockwise quarter from 0 to -90 degrees in 21 points, hence the positive sweep of 90
    // below.
    for (int i = 0; i <= 20; ++i)
        points.push_back(OnCircle({1, 2}, 10, -pi / 2 * i / 20));
    const ShapeMatch m = Match(Outline(points));
    EXPECT_EQ(m.kind, ShapeArc);
    EXPECT_NEAR(m.radius, 10, 1e-6);
    EXPECT_NEAR(m.sweep, 90, 1e-6);
}

TEST(MatchShapeTest, CircleDataRefusesOtherPaths)
{
    ShapeMatch m;
    const Path two = Outline({{0, 0}, {1, 0}, {1, 1}});
    Path lines(P(0, 0));
    lines.LineTo({1, 0});
    lines.LineTo({0, 1});
    EXPECT_THROW(CircleData(Outline({{0, 0}, {1, 0}}), m), ValueError);
    try {
        // Three points but two segments, appended separately so that the refusal is for the number
        // of segments and not for the shape.
        Path three(P(0, 0));
        three.AppendAsIs(Path::SeqPolyline({{1, 0}}));
        three.AppendAsIs(Path::SeqPolyline({{1, 1}}));
        CircleData(three, m);
        // Reached only if CircleData returns normally; without it a missing exception would pass
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const ValueError& e) {
        EXPECT_EQ(e.Messages().front(), "More Segments in a Path with a circle");
    }
    try {
        // A single run gets past the segment count and is refused because two lines are no circle.
        CircleData(two, m);
        ADD_FAILURE() << "no error";
    } catch (const ValueError& e) {
        EXPECT_EQ(e.Messages().front(), "Don't get circle Data because it's not a circle");
    }
}

TEST(MatchShapeTest, CornerChecks)
{
    const ShapeMatching matching = Matching();
    const auto side = [](P a, P b) {
        return PolygonSide{a, b, P::DirectionDegrees(a, b), std::hypot(b.x - a.x, b.y - a.y), 0};
    };
    // The straight sides of the rounded rectangle with 3 mm corners.
    const std::vector<PolygonSide> sides = {side({3, 0}, {37, 0}), side({40, 3}, {40, 17}), side({37, 20}, {3, 20}),
                                            side({0, 17}, {0, 3})};
    // One centre for each corner, in the order of the sides: (37, 3) lies between the bottom and
    // right sides, and (3, 3) between the last side and the first.
    const std::vector<P> centres = {{37, 3}, {37, 17}, {3, 17}, {3, 3}};
    CornerList corners;
    // Zero means that the constructed corners agree with the given centres; the radii found are
    // collected in the list together with their mean.
    EXPECT_NEAR(CheckRoundedCorners(matching, sides, corners, centres), 0.0, 1e-12);
    EXPECT_EQ(corners.radii.size(), 4u);
    EXPECT_NEAR(corners.mean, 3.0, 1e-12);

    CornerList elsewhere;
    // The only centre offered lies at none of the corners, which is answered by 1000, distinct
    // from the -1 for sides that form no corner.
    EXPECT_EQ(CheckRoundedCorners(matching, sides, elsewhere, {{0, 0}}), 1000.0);
    // Two sides on one line: no corner centre to construct.
    CornerList none;
    EXPECT_EQ(CheckRoundedCorners(matching, {side({0, 0}, {4, 0}), side({6, 0}, {10, 0})}, none, centres), -1.0);
    // A single side has no neighbour to form a corner with.
    EXPECT_EQ(CheckRoundedCorners(matching, {sides[0]}, none, centres), -1.0);

    // The sides are lengthened until neighbours meet, which undoes the rounding: the bottom side
    // grows from (3, 0)-(37, 0) to (0, 0)-(40, 0).
    const std::vector<PolygonSide> sharp = BuildCornerlessPolygon(sides);
    // Stops the test here on a wrong count, since the checks below index into the list.
    ASSERT_EQ(sharp.size(), 4u);
    ExpectPoint(sharp[0].from, {0, 0}, 1e-12, "first corner");
    ExpectPoint(sharp[0].to, {40, 0}, 1e-12, "second corner");
    EXPECT_NEAR(sharp[2].length, 40, 1e-12);
    // Counts pairs, not sides: bottom with top and left with right.
    EXPECT_EQ(CountParallelSides(matching, sharp), 2);
    EXPECT_NEAR(SideDistance(sharp[0], sharp[2]), 20, 1e-12);
    EXPECT_EQ(SideChord(sharp[0], sharp[1]).EndPoint(), sharp[1].to);
    // The lines y = 0 and y = 5 do not intersect, so there is no sharp corner and the result is
    // empty, not a partial polygon.
    EXPECT_TRUE(BuildCornerlessPolygon({sides[0], side({0, 5}, {10, 5})}).empty());
}

} // namespace
