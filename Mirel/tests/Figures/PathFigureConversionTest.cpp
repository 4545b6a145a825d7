/*
 * Converts paths and surfaces into chains of integer points, in thousandths of a path unit, and
 * reads such chains back. Most tests build a Path, pass it through PathListToPointVector or
 * AppendToPointVector and compare the raw records that Rows extracts. The reverse tests start from
 * those vectors, or from chains that AddChain builds by hand, and inspect the surfaces that come
 * out. A chain's type, level and parent lie in arrays parallel to the chains and decide how chains
 * are read and nested.
 */
#include "../Surfaces/SurfaceTestSupport.h"

#include "Figures/PathFigureConversion.h"
#include "Support/Goof.h"
#include "Surfaces/SurfaceReading.h"
#include "Surfaces/TypedAccess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

using namespace Halvorn;
using namespace Halvorn::Mirel;
using SurfaceTestSupport::ExpectThrowsWith;
using SurfaceTestSupport::Through;

namespace {

using P = Point<double, 0u>;
using SurfaceTestSupport::pi;

// (x, y, typ, var1) of every point of a chain.
using Row = std::tuple<int, int, int, int>;

// Keeps just the four fields that most expectations compare, so a difference in var2, var3 or the
// aux fields doesn't show here. The pointer from ChainPoints is dereferenced unchecked, so the
// chain must exist.
std::vector<Row> Rows(const AccessPointVector& vector, int chain)
{
    std::vector<Row> rows;
    for (const ChainPoint& p : *vector.ChainPoints(chain))
        rows.emplace_back(p.x, p.y, p.typ, p.var1);
    return rows;
}

// Runs counter-clockwise from (10, 0) to (0, 10) about the origin, so its centre record is
// expected at (0, 0).
Path QuarterArc()
{
    Path path(P(10, 0));
    path.AppendArc(Path::SeqArc({0, 10}, pi / 2));
    return path;
}

TEST(PathFigureConversionTest, PolylinesOpenAndClosed)
{
    // The last point repeats the first. The closed conversion drops that repeat and gives three
    // records, while the open one further down keeps all four.
    const Path triangle = Through({{0, 0}, {1, 0}, {1, 1}, {0, 0}});
    AccessPointVector closed;
    EXPECT_EQ(AppendToPointVector(triangle, closed, 1.0, -1, false), 1);
    EXPECT_EQ(Rows(closed, 0), (std::vector<Row>{{0, 0, 0, -3000}, {1000, 0, 0, -3000}, {1000, 1000, 0, -3000}}));
    EXPECT_EQ(closed.type[0], 0);
    EXPECT_EQ(closed.level[0], 0);
    EXPECT_EQ(closed.parent[0], -1);
    // Fields that a line point doesn't use hold -99999, except aux2 and aux3, which hold -1.
    const ChainPoint first = closed.ChainPoints(0)->front();
    EXPECT_EQ(std::tie(first.var2, first.var3, first.aux1, first.aux2, first.aux3),
              std::make_tuple(-99999, -99999, -99999, -1, -1));

    const AccessPointVector open = PathListToPointVector({triangle, QuarterArc()}, 1.0);
    EXPECT_EQ(open.Count(), 2);
    EXPECT_EQ(Rows(open, 0).size(), 4u);
    EXPECT_EQ(open.type[0], 4);
    EXPECT_EQ(open.type[1], 4);
    // An arc takes a record of typ 300 at its centre, between its two end points. Its var1 is -1
    // for a positive sweep; the negative circle in CurveSegments gives 1.
    EXPECT_EQ(Rows(open, 1), (std::vector<Row>{{10000, 0, 0, -3000}, {0, 0, 300, -1}, {0, 10000, 0, -3000}}));

    AccessPointVector hole;
    // A parent other than -1 turns the chain into a hole: type 1, level 1. The vector is still
    // empty here, so the parent index is recorded although no chain 3 exists.
    AppendToPointVector(triangle, hole, 1.0, 3, false);
    EXPECT_EQ(std::make_tuple(hole.type[0], hole.level[0], hole.parent[0]), std::make_tuple(1, 1, 3));
}

TEST(PathFigureConversionTest, RoundingAndScale)
{
    // 0.0005 is half a unit, and halves round away from zero: 0.5 becomes 1 and -0.5 becomes -1.
    EXPECT_EQ(ChainPointFromPoint({0.0005, -0.0005}, 0, -3000).x, 1);
    EXPECT_EQ(ChainPointFromPoint({0.0005, -0.0005}, 0, -3000).y, -1);

    // Polyline points are rounded to units before the scale, curve points
    // after it.
    Path path(P(0.0015, 0));
    path.LineTo({0.0015, 1});
    path.AppendArc(Path::SeqArc({0.0015, 3}, pi));
    // With scale 2, x = 0.0015 is 1.5 units. As a polyline point it rounds to 2 and doubles to 4;
    // as an arc end it doubles to 3 first and stays 3. The four records are the start, the line's
    // end, the arc's centre and the arc's end.
    const AccessPointVector scaled = PathListToPointVector({path}, 2.0);
    const std::vector<Row> rows = Rows(scaled, 0);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(std::get<0>(rows[0]), 4);
    EXPECT_EQ(std::get<0>(rows[1]), 4);
    EXPECT_EQ(std::get<0>(rows[3]), 3);
    EXPECT_EQ(std::get<1>(rows[3]), 6000);
}

TEST(PathFigureConversionTest, CoordinatesOutsideTheEngineRangeAreRefused)
{
    // NaN compares false with every bound, so a range check that only asks whether a value is too
    // large or too small would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        Path path;
        double scale;
    };
    Path farArc(P(0, 0));
    farArc.AppendArc(Path::SeqArc({1.2e6, 0}, pi));
    // The first case is 2^31 units, one more than a 32-bit int can hold. The two cases with scale
    // 2 reach 3e9 and 2.4e9 units, and the second of them gets there through an arc end instead of
    // a line point.
    const Case cases[] = {
        {"start", Through({{2147483.648, 0}, {0, 0}}), 1.0},
        {"point just beyond 2^28 units", Through({{0, 0}, {0, -268435.457}}), 1.0},
        {"polyline point", Through({{0, 0}, {0, nan}}), 1.0},
        {"scaled polyline point", Through({{0, 0}, {1.5e6, 0}}), 2.0},
        {"arc end", farArc, 2.0},
    };
    for (const Case& c : cases)
        EXPECT_THROW(PathListToPointVector({c.path}, c.scale), ValueError) << c.name;
    // The limit itself is allowed on both sides: 268435.456 * 1000 is exactly 2^28, and one unit
    // more is refused above.
    const ChainPoint edge = ChainPointFromPoint({268435.456, -268435.456}, 0, 0);
    EXPECT_EQ(edge.x, 268435456);
    EXPECT_EQ(edge.y, -268435456);
}

TEST(PathFigureConversionTest, CurveSegments)
{
    Path circle(P(5, 0));
    circle.AppendAsIs(Path::SeqCircle({0, 0}, {5, 0}, Direction::Negative));
    AccessPointVector vector = PathListToPointVector({circle}, 1.0);
    // A full circle has equal start and end, so it is written as two half circles through the
    // opposite point (-5000, 0), each with its own centre record.
    EXPECT_EQ(Rows(vector, 0),
              (std::vector<Row>{
                  {5000, 0, 0, -3000}, {0, 0, 300, 1}, {-5000, 0, 0, -3000}, {0, 0, 300, 1}, {5000, 0, 0, -3000}}));
    // Closing drops the last record, which repeats the start, and leaves four of the five.
    AccessPointVector closedCircle;
    AppendToPointVector(circle, closedCircle, 1.0, -1, false);
    EXPECT_EQ(Rows(closedCircle, 0).size(), 4u);

    Path beziers(P(0, 0));
    beziers.AppendAsIs(Path::SeqBezier2({1, 1}, {2, 0}));
    beziers.AppendAsIs(Path::SeqBezier3({3, 1}, {4, 1}, {5, 0}));
    // Control points have typ 2 and curve ends typ 0, so the number of typ 2 records between two
    // ends tells a quadratic Bezier (one) from a cubic (two).
    EXPECT_EQ(Rows(PathListToPointVector({beziers}, 1.0), 0), (std::vector<Row>{{0, 0, 0, -3000},
                                                                                {1000, 1000, 2, -3000},
                                                                                {2000, 0, 0, -3000},
                                                                                {3000, 1000, 2, -3000},
                                                                                {4000, 1000, 2, -3000},
                                                                                {5000, 0, 0, -3000}}));

    // Elliptical arcs: circular ones are arcs, the others line points.
    struct Ellipse {
        double r1, r2, from, to;
        bool arc;
    };
    // Radii that differ by 1e-10 still count as a circle, while a difference of 0.1 does not. The
    // full turn comes out as line points although its radii are equal.
    for (const Ellipse& e : {Ellipse{5, 5.0000000001, 0, pi / 2, true}, Ellipse{5, 5.1, 0, pi / 2, false},
                             Ellipse{5, 5, 0, 2 * pi, false}}) {
        Path path(P(5, 0));
        path.AppendAsIs(Path::SeqEllipse(0, e.from, e.to, e.r1, e.r2, {0, 0}));
        const std::vector<Row> rows = Rows(PathListToPointVector({path}, 1.0), 0);
        if (e.arc) {
            EXPECT_EQ(rows, (std::vector<Row>{{5000, 0, 0, -3000}, {0, 0, 300, -1}, {0, 5000, 0, -3000}}));
        } else {
            EXPECT_GT(rows.size(), 20u) << e.r2;
            for (const Row& r : rows)
                EXPECT_EQ(std::get<2>(r), 0);
        }
    }

    Path nurbs(P(0, 0));
    nurbs.AppendAsIs(Path::SeqNurbs({{{0, 0}, 1}, {{1, 2}, 0.5}, {{2, 0}, 1}}, {0, 0, 0, 1, 1, 1}));
    AccessPointVector withNurbs;
    AppendToPointVector(nurbs, withNurbs, 1.0, -1, false);
    const std::vector<ChainPoint>& points = *withNurbs.ChainPoints(0);
    // The start point, six knots, three control points and the end point make 11 records. The end
    // (2, 0) differs from the start, so closing drops nothing.
    ASSERT_EQ(points.size(), 11u);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(points[i].typ, 23);
        EXPECT_EQ(std::tie(points[i].var2, points[i].aux2, points[i].aux3), std::make_tuple(1000, 2, 1));
    }
    // Records 1 to 6 are the knots in order, so record 4 is the fourth knot, of value 1. It is
    // stored as var3 over the divisor var2: 1000 / 1000.
    EXPECT_EQ(points[4].var3, 1000);
    // Records 7 to 9 are the control points; record 8 is the middle one, whose weight 0.5 is
    // stored as 500.
    EXPECT_EQ(std::tie(points[8].typ, points[8].var1, points[8].var3), std::make_tuple(20, 3, 500));
    EXPECT_EQ(std::tie(points[10].x, points[10].typ), std::make_tuple(2000, 0));
}

// A figure of hand-made chains: each a list of (x, y, typ, var1, var2,
// var3) records, closed with the type.
struct RawPoint {
    // The defaults are the -99999 that the conversion itself leaves in unused fields, so short
    // initialisers give ordinary records.
    int x, y, typ, var1 = -99999, var2 = -99999, var3 = -99999;
};

// Coordinates are given in units and divided by 1000 because ChainPointFromPoint multiplies them
// again.
void AddChain(AccessPointVector& vector, const std::vector<RawPoint>& points, int type, int level, int parent)
{
    for (const RawPoint& r : points) {
        ChainPoint p = ChainPointFromPoint({r.x / 1000.0, r.y / 1000.0}, r.typ, r.var1);
        p.var2 = r.var2;
        p.var3 = r.var3;
        vector.AddPoint(p);
    }
    // Until CloseChain runs, Count() is the index of the chain being filled. Read after closing,
    // it would name the next slot, and type, level and parent would land on the wrong chain.
    const auto slot = static_cast<std::size_t>(vector.Count());
    vector.type[slot] = type;
    vector.level[slot] = level;
    vector.parent[slot] = parent;
    vector.CloseChain();
}

TEST(PathFigureConversionTest, ChainsReadBackIntoPaths)
{
    AccessPointVector open = PathListToPointVector({QuarterArc()}, 1.0);
    ExpectThrowsWith<Error>([&] { PointVectorToSurfaces(open); }, " IPLToTrackSurface not yet implemented.");

    // The same points are refused with type 4, as an open path, but read as a surface outline with
    // type 5.
    open.type[0] = 5;
    const std::vector<SurfaceVar> surfaces = PointVectorToSurfaces(open);
    ASSERT_EQ(surfaces.size(), 1u);
    const Path& path = Outline(surfaces.front());
    // The arc ends at (0, 10), so a straight piece back to (10, 0) is added to close the outline.
    ASSERT_EQ(path.SegmentCount(), 2u);
    const auto& arc = std::get<Path::SeqArc>(path.Segments().front());
    EXPECT_NEAR(arc.sweep, pi / 2, 1e-12);
    EXPECT_EQ(arc.end, P(0, 10));
    EXPECT_EQ(std::get<Path::SeqPolyline>(path.Segments().back()).points, std::vector<P>{P(10, 0)});

    // Three control points in a row: the third ends a cubic Bezier; a last
    // control point closes with a quadratic Bezier back to the start.
    AccessPointVector beziers;
    AddChain(beziers, {{0, 0, 0}, {1000, 1000, 2}, {2000, 1000, 2}, {3000, 0, 2}, {4000, -1000, 2}}, 0, 0, -1);
    const Path back = Outline(PointVectorToSurfaces(beziers).front());
    ASSERT_EQ(back.SegmentCount(), 2u);
    const auto& cubic = std::get<Path::SeqBezier3>(back.Segments().front());
    EXPECT_EQ(cubic.end, P(3, 0));
    const auto& quadratic = std::get<Path::SeqBezier2>(back.Segments().back());
    EXPECT_EQ(quadratic.control, P(4, -1));
    EXPECT_EQ(quadratic.end, P(0, 0));

    // NURBS records come back as the curve; a divisor of 0 is refused.
    Path nurbs(P(0, 0));
    nurbs.AppendAsIs(Path::SeqNurbs({{{0, 0}, 1}, {{1, 2}, 0.5}, {{2, 0}, 1}}, {0, 0, 0, 1, 1, 1}));
    AccessPointVector withNurbs;
    AppendToPointVector(nurbs, withNurbs, 1.0, -1, false);
    const Path nurbsBack = Outline(PointVectorToSurfaces(withNurbs).front());
    // The second segment is the closing line from (2, 0) to the start. The curve itself compares
    // exactly, because its coordinates, weights and knots are all whole thousandths.
    ASSERT_EQ(nurbsBack.SegmentCount(), 2u);
    EXPECT_EQ(std::get<Path::SeqNurbs>(nurbsBack.Segments().front()),
              std::get<Path::SeqNurbs>(nurbs.Segments().front()));

    AccessPointVector badNurbs;
    // The middle record is a knot with var2, the divisor, set to 0.
    AddChain(badNurbs, {{0, 0, 0}, {0, 0, 23, -99999, 0, 1000}, {1000, 0, 0}}, 0, 0, -1);
    EXPECT_THROW(PointVectorToSurfaces(badNurbs), Error);
}

TEST(PathFigureConversionTest, SurfacesRoundTrip)
{
    const Path outer(Rect<double, 0u>({0, 0}, {10, 10}));
    const Path hole(Rect<double, 0u>({4, 4}, {6, 6}));
    const SurfaceVar holed = CompositeSurface(BoundedSurface(outer), {BoundedSurface(hole.Reversed())});
    AccessPointVector vector = SurfaceToPointVector(holed, 1.0);
    ASSERT_EQ(vector.Count(), 2);
    EXPECT_EQ(std::make_tuple(vector.type[0], vector.level[0], vector.parent[0]), std::make_tuple(0, 0, -1));
    EXPECT_EQ(std::make_tuple(vector.type[1], vector.level[1], vector.parent[1]), std::make_tuple(1, 1, 0));
    EXPECT_EQ(Rows(vector, 0).size(), 4u);

    const std::vector<SurfaceVar> back = PointVectorToSurfaces(vector);
    ASSERT_EQ(back.size(), 1u);
    // The outer square has area 100 and the hole 4, which leaves 96.
    EXPECT_NEAR(SurfaceArea(back.front(), true), 96, 1e-9);
    EXPECT_EQ(Get<CompositeSurface>(back.front()).Holes().size(), 1u);
}

TEST(PathFigureConversionTest, NestedChainsGroupByOutermostChain)
{
    // All five chains share one square, so the grouping can only come from type, level and parent.
    // Chains 0 to 3 nest inside each other and chain 4 stands alone.
    const std::vector<RawPoint> square{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}};
    AccessPointVector vector;
    AddChain(vector, square, 0, 0, -1);
    AddChain(vector, square, 1, 1, 0);
    AddChain(vector, square, 0, 2, 1);
    AddChain(vector, square, 1, 3, 2);
    AddChain(vector, square, 0, 0, -1);
    const std::vector<std::vector<SurfaceVar>> groups = PointVectorToSurfaceGroups(vector);
    ASSERT_EQ(groups.size(), 2u);
    // Chain 2 is an island inside hole 1, so it becomes a surface of its own with hole 3, but
    // stays in the group of its outermost chain 0.
    ASSERT_EQ(groups[0].size(), 2u);
    EXPECT_EQ(Get<CompositeSurface>(groups[0][0]).Holes().size(), 1u);
    EXPECT_EQ(Get<CompositeSurface>(groups[0][1]).Holes().size(), 1u);
    ASSERT_EQ(groups[1].size(), 1u);
    // A chain without holes comes back as a plain BoundedSurface, not as a composite with an empty
    // hole list.
    EXPECT_TRUE(boost::variant2::holds_alternative<BoundedSurface>(groups[1][0]));
}

TEST(PathFigureConversionTest, ChainsWithoutPointsAreSkipped)
{
    const std::vector<RawPoint> square{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}};
    AccessPointVector vector;
    AddChain(vector, square, 0, 0, -1);
    AddChain(vector, square, 0, 0, -1);
    AddChain(vector, square, 1, 1, 1);
    // Chain 1 loses its points: its hole is cut from an empty surface.
    vector.SelectChain(1);
    // Copying from an empty vector removes the points but keeps the chain's slot, so parent index
    // 1 of the last chain still refers to it.
    vector.CopyCurrentChainFrom(AccessPointVector());
    const std::vector<std::vector<SurfaceVar>> groups = PointVectorToSurfaceGroups(vector);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_NEAR(SurfaceArea(groups[0][0], true), 1, 1e-9);
    const CompositeSurface& orphan = Get<CompositeSurface>(groups[1][0]);
    EXPECT_TRUE(Outline(orphan.Outer()).Segments().empty());
    EXPECT_EQ(orphan.Holes().size(), 1u);
}

TEST(PathFigureConversionTest, FindRootChain)
{
    // The walk goes 3, 2, 1, 0 and ends at the chain whose parent is -1.
    EXPECT_EQ(FindRootChain({-1, 0, 1, 2}, 3), 0);
    EXPECT_EQ(FindRootChain({-1, 0, -1}, 2), 2);
    ExpectThrowsWith<Error>([] { FindRootChain({1, 2, 0}, 0); }, "FindRootChain: parent chains form a cycle");
    ExpectThrowsWith<Error>([] { FindRootChain({-1, 7}, 1); }, "FindRootChain: parent chain out of range");
    // Only -1 marks a root; another negative parent is an error. The next line does the same for a
    // starting chain outside the list.
    EXPECT_THROW(FindRootChain({-1, -5}, 1), Error);
    EXPECT_THROW(FindRootChain({-1}, 3), Error);
}

} // namespace
