// Offsets through NURBS: the conversion of Beziers and elliptical arcs, the
// fitted piece offset with its linearised fallback, and the splitting at
// kinks and cusps.
#include "Offset/OffsetCurve.h"
#include "Offset/OffsetNurbs.h"
#include "Offset/OffsetPath.h"
#include "Paths/ConicNurbs.h"

#include "OffsetTestSupport.h"

using namespace Halvorn;
using namespace OffsetTestSupport;

namespace {

constexpr OffsetTolerance tolerance{0.001, 0.01};

std::vector<WeightedPoint> UnitWeights(std::initializer_list<P> points)
{
    std::vector<WeightedPoint> result;
    for (const P& p : points)
        result.push_back({p, 1.0});
    return result;
}

// The quarter circle of radius 10 about the origin, counter-clockwise.
Nurbs QuarterCircle()
{
    return Nurbs({{{10, 0}, 1}, {{10, 10}, std::sqrt(0.5)}, {{0, 10}, 1}}, {0, 0, 0, 1, 1, 1});
}

// The chord tolerance of the base curves' linearisation in distance checks.
constexpr double baseChord = 1e-4;

// Samples of every piece, against the base curve's linearisation within
// baseChord: the smallest and the largest distance.
std::pair<double, double> DistanceRange(const OffsetPieces& pieces, const Curve2D& base)
{
    const Polyline fine = base.Linearize({baseChord, 0.002, 1e-7, 0.05, 0.03, 0.001, 10, 0.4}, 2);
    double largest = 0;
    double smallest = std::numeric_limits<double>::max();
    for (const OffsetPiece& piece : pieces)
        for (const P& p : Fine(piece.path, 1e-2)) {
            const double distance = DistanceTo(fine, p);
            largest = std::max(largest, distance);
            smallest = std::min(smallest, distance);
        }
    return {smallest, largest};
}

TEST(OffsetCurveToNurbsTest, ConvertsBeziersAndEllipticalArcsOnly)
{
    const auto b2 = CurveToNurbs(Bezier2({0, 0}, {5, 5}, {10, 0}));
    ASSERT_TRUE(b2);
    EXPECT_EQ(b2->Degree(), 2u);
    EXPECT_EQ(b2->Knots(), (std::vector<double>{0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(b2->ControlPoints(), UnitWeights({{0, 0}, {5, 5}, {10, 0}}));

    const auto b3 = CurveToNurbs(Bezier3({0, 0}, {3, 5}, {7, 5}, {10, 0}));
    ASSERT_TRUE(b3);
    EXPECT_EQ(b3->Degree(), 3u);
    EXPECT_EQ(b3->Knots(), (std::vector<double>{0, 0, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(b3->ControlPoints(), UnitWeights({{0, 0}, {3, 5}, {7, 5}, {10, 0}}));

    const EllipticalArc ellipse(0.2, 0, 2, 8, 5, {1, 1});
    const auto e = CurveToNurbs(ellipse);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->ControlPoints(), ToNurbs(ellipse).ControlPoints());
    EXPECT_EQ(e->Knots(), ToNurbs(ellipse).Knots());

    for (const AbsCurveVar& other : {AbsCurveVar(Arc(1, {0, 0}, {1, 0})), AbsCurveVar(SimpleLine({0, 0}, {1, 0})),
                                     AbsCurveVar(Polyline({0, 0}, {{1, 0}})), AbsCurveVar(QuarterCircle())})
        EXPECT_FALSE(CurveToNurbs(other)) << int(other.Kind());
}

TEST(OffsetNurbsPieceTest, FitsTheOffsetAsOneNurbsSegment)
{
    for (double d : {1.0, -1.0}) {
        const Path offset = OffsetNurbsPiece(QuarterCircle(), d, tolerance);
        ASSERT_EQ(offset.SegmentCount(), 1u);
        const auto& nurbs = std::get<Path::SeqNurbs>(offset.Segments().front());
        ExpectNear(offset.Start(), {10 + d, 0}, 1e-9);
        ExpectNear(nurbs.controlPoints.front().point, offset.Start(), 1e-12);
        for (const P& p : Fine(offset))
            EXPECT_NEAR(Length(p), 10 + d, tolerance.lengthTolerance) << p;
    }
}

TEST(OffsetNurbsPieceTest, FallsBackToTheLinearisationWhenTheFitFails)
{
    // Nearly a cusp: the fit does not pass within its 15 iterations.
    const Bezier3 nearCusp({0, 0}, {10, 10}, {-0.01, 10}, {10, 0});
    const OffsetPieces pieces = OffsetCurveList(nearCusp, 1, tolerance);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(Path::KindOf(pieces.front().path.Segments().front()), Path::Kind::Polyline);
    ExpectNear(pieces.front().sourceEnd, {10, 0}, 1e-12);
    EXPECT_LE(DistanceRange(pieces, nearCusp).second, 1 + tolerance.lengthTolerance + baseChord);
}

TEST(OffsetNurbsPieceTest, ClosedFlatPieceIsDegenerate)
{
    const Nurbs point(UnitWeights({{2, 2}, {2, 2}, {2, 2}}), {0, 0, 0, 1, 1, 1});
    ExpectThrowsWith<ErrorSizeZero>([&] { OffsetNurbsPiece(point, 1, tolerance); }, "Path is of size Zero!");
    EXPECT_TRUE(OffsetNurbsPieces(point, 1, tolerance).empty());
}

TEST(OffsetNurbsPiecesTest, SplitsAtKinksAndCusps)
{
    // A kink at (10, 0): two pieces, joined there by an arc on the convex side.
    const Nurbs kinked(UnitWeights({{0, 0}, {10, 0}, {10, 10}}), {0, 0, 1, 2, 2});
    const OffsetPieces pieces = OffsetNurbsPieces(kinked, 1, tolerance);
    ASSERT_EQ(pieces.size(), 2u);
    ExpectNear(pieces[0].sourceEnd, {10, 0}, 1e-12);
    ExpectNear(pieces[1].sourceEnd, {10, 10}, 1e-12);
    const Path joined = OffsetPathCore(Path(AbsCurveVar(kinked)), 1, tolerance);
    ASSERT_EQ(joined.SegmentCount(), 3u);
    const auto& arc = std::get<Path::SeqArc>(*std::next(joined.Segments().begin()));
    EXPECT_NEAR(arc.sweep, pi / 2, 1e-9);
    ExpectNear(arc.end, {11, 0}, 1e-9);

    // A cusp at t = 0.5, (5, 7.5): two pieces meeting at the cusp point.
    const Bezier3 cusp({0, 0}, {10, 10}, {0, 10}, {10, 0});
    const OffsetPieces sides = OffsetCurveList(cusp, 1, tolerance);
    ASSERT_EQ(sides.size(), 2u);
    ExpectNear(sides[0].sourceEnd, {5, 7.5}, 1e-6);
    ExpectNear(sides[1].sourceEnd, {10, 0}, 1e-12);
    EXPECT_LE(DistanceRange(sides, cusp).second, 1 + tolerance.lengthTolerance + baseChord);
}

} // namespace
