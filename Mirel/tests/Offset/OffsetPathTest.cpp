// Offsets of whole paths: the three offset types, the degenerate and error
// cases of Offset, the core that drops degenerate segments, and the tool-path
// offset with its connecting arcs.
#include "Offset/OffsetPath.h"

#include "Curves/Arc.h"
#include "Offset/OffsetCurveArcs.h"

#include "OffsetTestSupport.h"

using namespace Halvorn;
using namespace OffsetTestSupport;

namespace {

constexpr OffsetTolerance tolerance{0.001, 0.01};

// The counter-clockwise square 0..10 as one straight run, closed.
Path Square()
{
    return Polygon({0, 0}, {{10, 0}, {10, 10}, {0, 10}, {0, 0}});
}

// Separate straight runs, one segment per point.
Path Runs(const P& start, std::initializer_list<P> points)
{
    Path path(start);
    for (const P& p : points)
        path.AppendAsIs(Path::SeqPolyline({p}));
    return path;
}

TEST(OffsetTypesTest, OffsetsAsItIsAsOutlineAndAsContour)
{
    struct Case {
        const char* name;
        Path source;
        double d;
        unsigned type;
        Path expected;
    };
    const Case cases[] = {
        {"as it is, right", Polygon({0, 0}, {{10, 0}}), 2, OffsetType::AsIs, Expected({0, -2}, {P(10, -2)})},
        {"as it is, left", Polygon({0, 0}, {{10, 0}}), -2, OffsetType::AsIs, Expected({0, 2}, {P(10, 2)})},
        {"outline uses |d|", Polygon({0, 0}, {{10, 0}}), -2, OffsetType::Outline,
         Expected({0, -2}, {P(10, -2), Path::SeqArc({10, 2}, pi), P(0, 2), Path::SeqArc({0, -2}, pi)})},
        {"contour grows: rounded corners", Square(), 1, OffsetType::Contour,
         Expected({0, -1}, {P(10, -1), Path::SeqArc({11, 0}, pi / 2), P(11, 10), Path::SeqArc({10, 11}, pi / 2),
                            P(0, 11), Path::SeqArc({-1, 10}, pi / 2), P(-1, 0), Path::SeqArc({0, -1}, pi / 2)})},
        {"contour shrinks: through the corners", Square(), -1, OffsetType::Contour,
         Expected({0, 1}, {P(10, 1), P(10, 0), P(9, 0), P(9, 10), P(10, 10), P(10, 9), P(0, 9), P(0, 10), P(1, 10),
                           P(1, 0), P(0, 0), P(0, 1)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Path source = c.source;
        ExpectPathNear(Offset(source, c.d, c.type, tolerance), c.expected);
    }
}

TEST(OffsetTypesTest, GrownSquareIsClosedWithFourQuarterArcs)
{
    Path square = Square();
    const Path grown = Offset(square, 1, OffsetType::Contour, tolerance);
    ExpectNear(grown.EndPoint(), grown.Start(), 1e-12);
    int arcs = 0;
    for (const Path::Segment& segment : grown.Segments())
        if (const auto* arc = std::get_if<Path::SeqArc>(&segment)) {
            ++arcs;
            EXPECT_NEAR(arc->sweep, pi / 2, 1e-12);
        }
    EXPECT_EQ(arcs, 4);
    const Rect<double, 0u> box = grown.BoundingBox();
    EXPECT_NEAR(box.Left(), -1, 1e-9);
    EXPECT_NEAR(box.Bottom(), -1, 1e-9);
    EXPECT_NEAR(box.Right(), 11, 1e-9);
    EXPECT_NEAR(box.Top(), 11, 1e-9);
}

TEST(OffsetTypesTest, ContourClosesTheCallersPathInPlace)
{
    Path open = Polygon({0, 0}, {{10, 0}, {10, 10}});
    const Path result = Offset(open, 1, OffsetType::Contour, tolerance);
    ExpectPathNear(open, Polygon({0, 0}, {{10, 0}, {10, 10}, {0, 0}}));
    ExpectNear(result.EndPoint(), result.Start(), 1e-12);

    // An end within 1e-8 of the start counts as closed.
    const Path nearlyClosed = Polygon({0, 0}, {{10, 0}, {10, 10}, {0, 5e-9}});
    Path unchanged = nearlyClosed;
    Offset(unchanged, 1, OffsetType::Contour, tolerance);
    EXPECT_EQ(unchanged, nearlyClosed);
}

// A contour whose last piece ends within a nanometre of where the first
// begins leaves the closing join out and starts where it ends, exactly.
TEST(OffsetTypesTest, ContourWithoutAClosingJoinStartsWhereItEnds)
{
    Path source = Polygon({5, 0}, {{12, 0}, {12, 8}, {0, 8}, {0, 0}, {5, 3e-10}});
    const Path result = Offset(source, 1.5, OffsetType::Contour, tolerance);
    EXPECT_EQ(result.Start(), result.EndPoint());
    ExpectNear(result.Start(), {5, -1.5}, 1e-9);
    EXPECT_NE(result.Start(), P(5, -1.5));
    // The corners are rounded, the start is no corner.
    int arcs = 0;
    for (const Path::Segment& segment : result.Segments())
        arcs += Path::KindOf(segment) == Path::Kind::Arc ? 1 : 0;
    EXPECT_EQ(arcs, 4);
}

// An arc of a whole turn is no arc: the offset refuses it as Arc does.
TEST(OffsetTypesTest, RefusesAnArcOfAWholeTurn)
{
    for (const double sweep : {2.0 * pi, -2.5 * pi}) {
        Path source = Polygon({0, 0}, {{10, 0}});
        source.AppendArc(Path::SeqArc({10, 4}, sweep));
        ExpectThrowsWith<Error>([&] { Offset(source, 1, OffsetType::AsIs, tolerance); },
                                "Arc: Angle >= 2 Pi. Creating circle is not possible.");
    }
}

TEST(OffsetTypesTest, PathShorterThanTheToleranceBecomesACircle)
{
    struct Case {
        unsigned type;
        double d;
        P point;
        Direction direction;
    };
    const Case cases[] = {
        {OffsetType::Outline, 2, {3, 6}, Direction::Positive},
        {OffsetType::Outline, -2, {3, 2}, Direction::Positive},
        {OffsetType::Contour, 2, {3, 6}, Direction::Positive},
        {OffsetType::Contour, -2, {3, 2}, Direction::Negative},
    };
    for (const Case& c : cases) {
        Path tiny = Polygon({3, 4}, {{3, 4.0005}});
        Path expected(c.point);
        expected.AppendAsIs(Path::SeqCircle({3, 4}, c.point, c.direction));
        EXPECT_EQ(Offset(tiny, c.d, c.type, tolerance), expected) << c.type << " " << c.d;
    }
}

// Whether a path is too short to offset is told by its length, not by how
// far its ends lie apart: a half circle over a chord of 0.6 and of 0.8
// times the length tolerance is shorter and longer than it.
TEST(OffsetTypesTest, PathIsTooShortByItsLength)
{
    struct Case {
        const char* name;
        Path path;
        bool circle;
    };
    auto halfCircle = [](double chord) {
        Path path(P(3, 4));
        path.AppendArc(Path::SeqArc({3 + chord, 4}, pi));
        return path;
    };
    const double t = tolerance.lengthTolerance;
    const Case cases[] = {
        {"half circle shorter than the tolerance", halfCircle(0.6 * t), true},
        {"half circle longer than the tolerance", halfCircle(0.8 * t), false},
        {"straight piece shorter", Polygon({3, 4}, {{3 + 0.9 * t, 4}}), true},
        {"straight piece longer", Polygon({3, 4}, {{3 + 1.1 * t, 4}}), false},
    };
    for (const Case& c : cases) {
        Path path = c.path;
        const Path offset = Offset(path, 2, OffsetType::Outline, tolerance);
        const bool circle = offset.SegmentCount() == 1 && Path::KindOf(offset.Segments().front()) == Path::Kind::Circle;
        EXPECT_EQ(circle, c.circle) << c.name;
    }
}

TEST(OffsetTypesTest, RefusesEmptyDegenerateAndUnknown)
{
    struct Case {
        Path source;
        unsigned type;
        const char* message;
    };
    const Path empty(P(1, 1));
    const Path tiny = Polygon({3, 4}, {{3, 4.0005}});
    const Path line = Polygon({0, 0}, {{10, 0}});
    const Case valueErrors[] = {
        {empty, OffsetType::AsIs, "can not offset empty path"},
        {empty, OffsetType::Outline, "can not offset empty path"},
        {empty, OffsetType::Contour, "can not offset empty path"},
        {empty, 3, "can not offset empty path"},
        {tiny, OffsetType::AsIs, "can not offset degenerated path"},
        {tiny, 3, "can not offset degenerated path"},
    };
    for (const Case& c : valueErrors) {
        Path source = c.source;
        ExpectThrowsWith<ValueError>([&] { Offset(source, 1, c.type, tolerance); }, c.message);
    }
    Path source = line;
    ExpectThrowsWith<Error>([&] { Offset(source, 1, 3, tolerance); }, "Unknown offset type in Halvorn::Offset(.)");
}

// (0,0) -> (10,0), a zero-length arc at (10,0), then -> (10,10).
Path WithDegenerateArc()
{
    Path path = Polygon({0, 0}, {{10, 0}});
    path.AppendArc(Path::SeqArc({10, 0}, 1.0));
    path.AppendAsIs(Path::SeqPolyline({{10, 10}}));
    return path;
}

// Arcs that turn alike, once and twice back and either way, each offset as
// the arc alone is, to the last bit: a chain of arcs of different radii,
// each going on in the direction the one before ends in, so that no join
// comes between their offsets. The last four turn a half turn and then one
// way, back and again that way, as a rounded profile's arcs do; the half
// and quarter turns either way, whose tangents are worked out once, are
// offset with the library's tangent of their own sweep, as the others.
TEST(OffsetPathCoreTest, ArcsThatTurnAlikeAreEachOffsetAsAlone)
{
    struct Bend {
        double radius, sweep;
    };
    const Bend bends[] = {{3.0, 0.7},  {5.0, -1.2},   {2.5, 0.7},     {4.0, -0.7}, {1.5, 2.1},
                          {6.0, -1.2}, {3.5, 0.7},    {2.0, pi},      {4.5, -0.9}, {2.2, 0.9},
                          {3.2, -0.9}, {2.8, pi / 2}, {3.7, -pi / 2}, {1.8, -pi},  {2.6, pi / 2}};
    Path chain(P(1.25, -0.5));
    std::vector<Arc> arcs;
    P at = chain.Start();
    double heading = 0.3;
    for (const Bend& bend : bends) {
        const double side = bend.sweep > 0.0 ? 1.0 : -1.0;
        const P centre = at + side * bend.radius * P(-std::sin(heading), std::cos(heading));
        const double angle = std::atan2(at.y - centre.y, at.x - centre.x) + bend.sweep;
        const P end = centre + bend.radius * P(std::cos(angle), std::sin(angle));
        chain.AppendArc(Path::SeqArc(end, bend.sweep));
        arcs.emplace_back(bend.sweep, at, end);
        at = end;
        heading += bend.sweep;
    }
    const double d = 0.4;
    const Path offset = OffsetPathCore(chain, d, tolerance);
    ASSERT_EQ(offset.SegmentCount(), arcs.size());
    auto segment = offset.Segments().begin();
    for (std::size_t i = 0; i < arcs.size(); ++i, ++segment) {
        SCOPED_TRACE(i);
        const ArcOffset alone = OffsetArcEnds(arcs[i], d, tolerance);
        ASSERT_FALSE(alone.straight);
        if (i == 0) {
            EXPECT_EQ(offset.Start(), alone.start);
        }
        const auto* arc = std::get_if<Path::SeqArc>(&*segment);
        ASSERT_NE(arc, nullptr);
        EXPECT_EQ(arc->end, alone.end);
        EXPECT_EQ(arc->sweep, arcs[i].Sweep());
    }
}

TEST(OffsetPathCoreTest, DropsDegenerateSegmentsAndJoinsTheirNeighbours)
{
    ExpectPathNear(OffsetPathCore(WithDegenerateArc(), 1, tolerance),
                   Expected({0, -1}, {P(10, -1), Path::SeqArc({11, 0}, pi / 2), P(11, 10)}));
    // No piece left: an empty path at the start point.
    Path onlyDegenerate(P(4, 4));
    onlyDegenerate.AppendArc(Path::SeqArc({4, 4}, 1.0));
    EXPECT_EQ(OffsetPathCore(onlyDegenerate, 1, tolerance), Path(P(4, 4)));
}

TEST(OffsetPathByDistanceTest, EmptyPathAndDegenerateSegments)
{
    EXPECT_EQ(OffsetPathByDistance(Path(P(5, 5)), 1), Path());
    ExpectThrowsWith<ErrorSizeZero>([] { OffsetPathByDistance(WithDegenerateArc(), 1); }, "Path is of size Zero!");
}

TEST(OffsetPathByDistanceTest, RoundsACuspRoundItsTipForBothSigns)
{
    // Out to (10, 0) and back: one run, and two runs joined between pieces.
    const Path sources[] = {Polygon({0, 0}, {{10, 0}, {0, 0}}), Runs({0, 0}, {{10, 0}, {0, 0}})};
    for (const Path& source : sources)
        for (double d : {-1.0, 1.0}) {
            SCOPED_TRACE(::testing::Message() << source.SegmentCount() << " segments, d " << d);
            const Path result = OffsetPathByDistance(source, d);
            ExpectNear(result.EndPoint(), result.Start(), 1e-9);
            const Polyline fineSource = Fine(source);
            double nearest = std::numeric_limits<double>::max();
            double farthest = 0;
            for (const P& p : Fine(result)) {
                nearest = std::min(nearest, DistanceTo(fineSource, p));
                farthest = std::max(farthest, DistanceTo(fineSource, p));
            }
            EXPECT_GE(nearest, 1 - 1e-6);
            EXPECT_LE(farthest, 1 + 1e-6);
        }
}

TEST(OffsetPathByDistanceTest, ArcsAtEveryGapAndNoMergingOfRuns)
{
    struct Case {
        const char* name;
        Path source;
        double d;
        Path expected;
    };
    const Case cases[] = {
        {"closed square grows: arc round the start corner", Square(), 1,
         Expected({0, -1}, {P(10, -1), Path::SeqArc({11, 0}, pi / 2), P(11, 10), Path::SeqArc({10, 11}, pi / 2),
                            P(0, 11), Path::SeqArc({-1, 10}, pi / 2), P(-1, 0), Path::SeqArc({0, -1}, pi / 2)})},
        {"closed square shrinks: the closing arc turns the short way", Square(), -1,
         Expected({0, 1}, {P(10, 1), P(10, 0), P(9, 0), P(9, 10), P(10, 10), P(10, 9), P(0, 9), P(0, 10), P(1, 10),
                           P(1, 0), Path::SeqArc({0, 1}, pi / 2)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPathNear(OffsetPathByDistance(c.source, c.d), c.expected);
    }

    // A concave corner between two pieces gets an arc the short way round
    // it; the pieces' runs stay separate segments.
    const Path inside = OffsetPathByDistance(Runs({0, 0}, {{10, 0}, {10, 10}}), -1);
    ASSERT_EQ(inside.SegmentCount(), 4u);
    auto segment = inside.Segments().begin();
    EXPECT_EQ(std::get<Path::SeqPolyline>(*segment++).points, (std::vector<P>{{10, 1}}));
    const auto& corner = std::get<Path::SeqArc>(*segment++);
    ExpectNear(corner.end, {9, 0}, 1e-12);
    EXPECT_NEAR(corner.sweep, pi / 2, 1e-12);
    EXPECT_EQ(std::get<Path::SeqPolyline>(*segment++).points, (std::vector<P>{{9, 10}}));
    ExpectNear(std::get<Path::SeqArc>(*segment).end, inside.Start(), 1e-12);

    // Pieces that meet: no arc, and the two runs are not merged.
    const Path straight = OffsetPathByDistance(Runs({0, 0}, {{10, 0}, {20, 0}}), 1);
    ASSERT_EQ(straight.SegmentCount(), 3u);
    EXPECT_EQ(std::get<Path::SeqPolyline>(straight.Segments().front()).points, (std::vector<P>{{10, -1}}));
    EXPECT_EQ(std::get<Path::SeqPolyline>(*std::next(straight.Segments().begin())).points, (std::vector<P>{{20, -1}}));
}

} // namespace
