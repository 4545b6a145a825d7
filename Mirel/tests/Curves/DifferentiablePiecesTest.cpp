/*
 * Checks how a curve is split into smooth pieces: finding the piece that holds a parameter,
 * building it, comparing two pieces and stepping to the neighbour across a joint. A piece is built
 * from a shared curve and a shared requested range, plus a piece number and a global parameter,
 * and it keeps both shared objects, whose identity later counts in equality. Polyline segments get
 * a local parameter in [0, 1], while arcs, Beziers and Nurbs spans keep the global one. Neighbours
 * are derived from a piece already built.
 */
#include "Curves/DifferentiablePieces.h"

#include "Curves/AbsCurveVar.h"
#include "NurbsTestCurves.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;
using NurbsTestCurves::ExpectNear;
using NurbsTestCurves::UnitWeights;
constexpr double pi = std::numbers::pi;

// Three segments: (0,0) - (2,0) - (2,2) - (4,2).
Polyline ThreeSegments()
{
    // The parameter runs from 0 to 3, one unit for each segment, so segment 1 covers [1, 2] and
    // global 1.25 is its local 0.25.
    return Polyline(P(0, 0), {P(2, 0), P(2, 2), P(4, 2)});
}

// A quadratic with a corner at parameter 1, point (2,0): the interior knot
// has the multiplicity of the degree. Spans [0, 1] and [1, 2].
Nurbs CorneredNurbs()
{
    // Five control points and eight knots make degree 2; the doubled knot 1 makes the curve pass
    // through the third control point (2, 0).
    return Nurbs(UnitWeights({{0, 2}, {1, 0.5}, {2, 0}, {3, 0.5}, {4, 2}}), {0, 0, 0, 1, 1, 2, 2, 2});
}

// Every call makes a new object, so two shares of equal curves hold different pointers, which the
// equality test relies on.
std::shared_ptr<const AbsCurveVar> Share(AbsCurveVar curve)
{
    return std::make_shared<const AbsCurveVar>(std::move(curve));
}

std::shared_ptr<const Interval> Share(Interval range)
{
    return std::make_shared<const Interval>(range);
}

void ExpectRange(const Interval& actual, const Interval& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
}

TEST(DifferentiablePiecesTest, PieceIndexAtParameter)
{
    const AbsCurveVar polyline = ThreeSegments();
    const AbsCurveVar nurbs = CorneredNurbs();
    const AbsCurveVar arc = Arc(P(0, 0), 1.0, 0.0, pi / 2);
    const AbsCurveVar circle = Circle(P(0, 0), P(1, 0), Direction::Positive);
    const AbsCurveVar point = Polyline(P(1, 1), {});
    // The end parameter 3 still belongs to the last segment, and so does 3.4, while 3.5 gives 3, a
    // number no segment has. A polyline without segments gives -1 even at 0. The arc answers 0
    // past its end; the Nurbs answers 0 before its start but throws beyond its end.
    const struct {
        const AbsCurveVar* curve;
        double t;
        int expected;
    } cases[] = {
        {&polyline, 0.0, 0}, {&polyline, 0.5, 0},   {&polyline, 1.0, 1},
        {&polyline, 2.4, 2}, {&polyline, 3.0, 2},   {&polyline, 3.4, 2},
        {&polyline, 3.5, 3}, {&polyline, -0.5, -1}, {&polyline, 1e300, std::numeric_limits<int>::max()},
        {&point, 0.0, -1},   {&nurbs, -1.0, 0},     {&nurbs, 0.5, 0},
        {&nurbs, 1.0, 1},    {&nurbs, 2.0, 1},      {&arc, 0.3, 0},
        {&arc, 7.0, 0},      {&circle, 1.0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PieceIndexAt(*c.curve, c.t), c.expected)
            << "kind " << static_cast<int>(c.curve->Kind()) << " t " << c.t;
    // NaN has no int value, so it needs an answer of its own; here it is the one for a parameter
    // before the start.
    EXPECT_EQ(PieceIndexAt(polyline, std::nan("")), -1);
    try {
        PieceIndexAt(nurbs, 2.5);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.Message(), "Nurbs: requested segment not found!");
    }
}

TEST(DifferentiablePiecesTest, PolylinePieceMapsParametersAndCutsToTheRequestedRange)
{
    const auto owner = Share(ThreeSegments());
    // The request is put in ascending order, shifted by the offset 1 and cut to [0, 1]: {1.2, 2.5}
    // becomes [0.2, 1.5] and then [0.2, 1], and {1.5, 0} becomes [-1, 0.5] and then [0, 0.5].
    const struct {
        Interval requested;
        Interval local;
    } cases[] = {
        {{0, 3}, {0, 1}},
        {{0, 1.5}, {0, 0.5}},
        {{1.5, 0}, {0, 0.5}}, // a descending request still gives the segment's own direction
        {{1.2, 2.5}, {0.2, 1}},
    };
    for (const auto& c : cases) {
        const auto range = Share(c.requested);
        const DifferentiablePiece piece = GetDifferentiable(owner, range, 1, 1.25);
        // Equality of shared pointers compares addresses, so the piece must hold these very
        // objects and not copies.
        EXPECT_EQ(piece.ownerCurve, owner);
        EXPECT_EQ(piece.requestedRange, range);
        EXPECT_EQ(piece.pieceNumber, 1u);
        EXPECT_DOUBLE_EQ(piece.localParameter, 0.25);
        EXPECT_EQ(piece.scale, 1.0);
        EXPECT_EQ(piece.offset, 1.0);
        EXPECT_DOUBLE_EQ(piece.GlobalParameter(), 1.25);
        ExpectRange(piece.localRange, c.local);
        ASSERT_TRUE(std::holds_alternative<SimpleLine>(piece.piece));
        // The line stays the whole segment from (2, 0) to (2, 2) however the request cuts it; only
        // localRange carries the cut.
        ExpectNear(piece.piece.Curve().PointAt(0), P(2, 0), 1e-15);
        ExpectNear(piece.piece.Curve().PointAt(1), P(2, 2), 1e-15);
        EXPECT_EQ(*range, c.requested); // the shared range is left as it was
    }
}

TEST(DifferentiablePiecesTest, WholeCurvesAndNurbsSpansKeepTheGlobalParameter)
{
    const AbsCurveVar anticlockwise = Arc(P(0, 0), 1.0, 0.0, pi / 2);
    const AbsCurveVar clockwise = Arc(P(0, 0), 1.0, pi / 2, 0.0);
    const AbsCurveVar bezier = Bezier3(P(0, 0), P(1, 2), P(3, 2), P(4, 0));
    const AbsCurveVar nurbs = CorneredNurbs();
    // The local range is the overlap of the request with the piece's own range, in the curve's
    // direction: {0.25, -1} on the Bezier leaves [0, 0.25], and {0.5, 1.5} on the Nurbs span [1,
    // 2] leaves [1, 1.5].
    const struct {
        const AbsCurveVar* curve;
        std::uint32_t number;
        Interval requested;
        double t;
        Interval local;
    } cases[] = {
        {&anticlockwise, 0, {0, 10}, 0.7, {0, pi / 2}}, {&anticlockwise, 0, {0.5, 1.0}, 0.7, {0.5, 1.0}},
        {&clockwise, 0, {0.5, 1.0}, 0.7, {1.0, 0.5}}, // descending like the arc
        {&bezier, 0, {0.25, -1}, 0.1, {0, 0.25}},       {&nurbs, 0, {0, 2}, 0.4, {0, 1}},
        {&nurbs, 1, {0.5, 1.5}, 1.2, {1, 1.5}},
    };
    for (const auto& c : cases) {
        const DifferentiablePiece piece = GetDifferentiable(Share(*c.curve), Share(c.requested), c.number, c.t);
        EXPECT_EQ(piece.localParameter, c.t);
        EXPECT_EQ(piece.scale, 1.0);
        EXPECT_EQ(piece.offset, 0.0);
        ExpectRange(piece.localRange, c.local);
        ExpectNear(piece.piece.Curve().PointAt(c.t), c.curve->Curve().PointAt(c.t), 1e-12);
    }
}

TEST(DifferentiablePiecesTest, PiecesThatCannotBeBuiltThrow)
{
    const std::string notImplemented = "GetDifferentiable Curve type not implemented";
    const std::string noOverlap = "ParameterSet::Trim parameters do not intersect";
    const std::string noSegment = "Nurbs: requested segment not found!";
    const Nurbs nurbs = CorneredNurbs();
    // For a number past the end a Nurbs reports a missing segment, the other curves an
    // unimplemented type. A plain line, a single Nurbs segment and an empty variant are refused
    // even for piece 0. The largest uint32 would turn into -1 if narrowed to int, so it is tried
    // as well. The last three numbers are valid, but their requests miss the piece: segment 2
    // covers [2, 3] and the request ends at 1.5.
    const struct {
        AbsCurveVar curve;
        std::uint32_t number;
        Interval requested;
        std::string message;
    } cases[] = {
        {ThreeSegments(), 3, {0, 3}, notImplemented},
        {ThreeSegments(), std::numeric_limits<std::uint32_t>::max(), {0, 3}, notImplemented},
        {Polyline(P(1, 1), {}), 0, {0, 0}, notImplemented},
        {Arc(P(0, 0), 1.0, 0.0, pi / 2), 1, {0, 2}, notImplemented},
        {Circle(P(0, 0), P(1, 0), Direction::Positive), 1, {0, 7}, notImplemented},
        {SimpleLine(P(0, 0), P(1, 0)), 0, {0, 1}, notImplemented},
        {nurbs.SegmentAt(0), 0, {0, 1}, notImplemented},
        {AbsCurveVar(), 0, {0, 1}, notImplemented},
        {nurbs, 2, {0, 2}, noSegment},
        {nurbs, std::numeric_limits<std::uint32_t>::max(), {0, 2}, noSegment},
        {ThreeSegments(), 2, {0, 1.5}, noOverlap},
        {nurbs, 1, {0, 0.9}, noOverlap},
        {Bezier2(P(0, 0), P(1, 1), P(2, 0)), 0, {1.5, 2}, noOverlap},
    };
    for (const auto& c : cases) {
        try {
            GetDifferentiable(Share(c.curve), Share(c.requested), c.number, 0.0);
            ADD_FAILURE() << "kind " << static_cast<int>(c.curve.Kind()) << " number " << c.number;
        } catch (const Error& e) {
            EXPECT_EQ(e.Message(), c.message) << "kind " << static_cast<int>(c.curve.Kind());
        }
    }
}

TEST(DifferentiablePiecesTest, EqualityComparesOwnerRangeObjectsNumberRangeAndParameter)
{
    const auto owner = Share(ThreeSegments());
    const auto range = Share(Interval(0, 3));
    const DifferentiablePiece piece = GetDifferentiable(owner, range, 1, 1.5);
    const DifferentiablePiece copy = piece;
    EXPECT_EQ(copy.ownerCurve.get(), piece.ownerCurve.get());
    // The three owners are owner, piece and copy: copying a piece shares the curve rather than
    // cloning it.
    EXPECT_EQ(owner.use_count(), 3);
    EXPECT_TRUE(copy == piece);

    // Scale and offset take no part in the comparison, and the ends of the local range may differ
    // by rounding: 1e-13 passes here, 1e-11 fails below.
    const std::function<void(DifferentiablePiece&)> equalChanges[] = {
        [](DifferentiablePiece& p) { p.localRange.y += 1e-13; },
        [](DifferentiablePiece& p) { p.scale = 2.0; },
        [](DifferentiablePiece& p) { p.offset = 7.0; },
    };
    for (const auto& change : equalChanges) {
        DifferentiablePiece other = piece;
        change(other);
        EXPECT_TRUE(other == piece);
    }
    // A new curve or range object counts as different even with equal contents, and the local
    // parameter is compared exactly, so the next double after 0.5 is enough.
    const std::function<void(DifferentiablePiece&)> unequalChanges[] = {
        [](DifferentiablePiece& p) { p.ownerCurve = Share(ThreeSegments()); },
        [](DifferentiablePiece& p) { p.requestedRange = Share(Interval(0, 3)); },
        [](DifferentiablePiece& p) { p.pieceNumber = 2; },
        [](DifferentiablePiece& p) { p.localRange.x += 1e-11; },
        [](DifferentiablePiece& p) { p.localParameter = std::nextafter(p.localParameter, 1.0); },
    };
    for (const auto& change : unequalChanges) {
        DifferentiablePiece other = piece;
        change(other);
        EXPECT_FALSE(other == piece);
    }
}

// Where the neighbour of a piece at a local parameter lies: no neighbour
// (number -1), or its number and local parameter.
struct NeighbourCase {
    const char* name;
    AbsCurveVar curve;
    Interval requested;
    std::uint32_t number;
    double t;
    int neighbour;
    double neighbourParameter;
};

TEST(DifferentiablePiecesTest, NeighbourPieceAtABoundary)
{
    // A parameter 5e-6 from a joint counts as lying on it, one 2e-5 away does not. An end made
    // only by the request, as 1.5 in [0, 1.5], is no joint. A neighbour must at least touch the
    // request: [0, 1] still admits segment 1, [1.2, 3] shuts out segment 0. A circle does not wrap
    // round to itself.
    const NeighbourCase cases[] = {
        {"polyline end of 0", ThreeSegments(), {0, 3}, 0, 1.0 - 5e-6, 1, 0.0},
        {"polyline start of 2", ThreeSegments(), {0, 3}, 2, 2.0 + 5e-6, 1, 1.0},
        {"polyline start of 1, range cut", ThreeSegments(), {0.5, 3}, 1, 1.0, 0, 1.0},
        {"polyline middle", ThreeSegments(), {0, 3}, 1, 1.5, -1, 0.0},
        {"polyline short of boundary", ThreeSegments(), {0, 3}, 0, 1.0 - 2e-5, -1, 0.0},
        {"polyline end of last", ThreeSegments(), {0, 3}, 2, 3.0, -1, 0.0},
        {"polyline start of first", ThreeSegments(), {0, 3}, 0, 0.0, -1, 0.0},
        {"polyline end made by the range", ThreeSegments(), {0, 1.5}, 1, 1.5, -1, 0.0},
        {"polyline neighbour outside the range", ThreeSegments(), {1.2, 3}, 1, 1.0, -1, 0.0},
        {"polyline neighbour touching the range", ThreeSegments(), {0, 1}, 0, 1.0, 1, 0.0},
        {"nurbs end of span 0", CorneredNurbs(), {0, 2}, 0, 1.0, 1, 1.0},
        {"nurbs start of span 1", CorneredNurbs(), {0.5, 2}, 1, 1.0, 0, 1.0},
        {"nurbs end of last span", CorneredNurbs(), {0, 2}, 1, 2.0, -1, 0.0},
        {"arc end", Arc(P(0, 0), 1.0, 0.0, pi / 2), {0, 2}, 0, pi / 2, -1, 0.0},
        {"circle start", Circle(P(0, 0), P(1, 0), Direction::Positive), {0, 7}, 0, 0.0, -1, 0.0},
    };
    for (const NeighbourCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DifferentiablePiece piece = GetDifferentiable(Share(c.curve), Share(c.requested), c.number, c.t);
        const std::vector<DifferentiablePiece> next = NeighbourPieces(piece);
        if (c.neighbour < 0) {
            EXPECT_TRUE(next.empty());
            continue;
        }
        ASSERT_EQ(next.size(), 1u);
        EXPECT_EQ(next[0].pieceNumber, static_cast<std::uint32_t>(c.neighbour));
        // The neighbour sits exactly on the joint, even where t was 5e-6 short of it: a polyline
        // segment gives local 0 or 1, a Nurbs span the global knot 1.
        EXPECT_EQ(next[0].localParameter, c.neighbourParameter);
        EXPECT_EQ(next[0].ownerCurve, piece.ownerCurve);
        EXPECT_EQ(next[0].requestedRange, piece.requestedRange);
    }
}

TEST(DifferentiablePiecesTest, NeighbourPairsAddTheDiagonalWhenBothAreAtBoundaries)
{
    const auto first = Share(ThreeSegments());
    const auto second = Share(CorneredNurbs());
    const auto firstRange = Share(Interval(0, 3));
    const auto secondRange = Share(Interval(0, 2));
    const DifferentiablePiece atJoint = GetDifferentiable(first, firstRange, 0, 1.0);
    const DifferentiablePiece inside = GetDifferentiable(first, firstRange, 0, 0.5);
    const DifferentiablePiece atCorner = GetDifferentiable(second, secondRange, 1, 1.0);
    const DifferentiablePiece inSpan = GetDifferentiable(second, secondRange, 1, 1.5);

    const std::vector<DifferentiablePiecePair> both = NeighbourPiecePairs(atJoint, atCorner);
    ASSERT_EQ(both.size(), 3u);
    // (next of the first, second), (first, previous of the second), both moved.
    const std::uint32_t numbers[3][2] = {{1, 1}, {0, 0}, {1, 0}};
    // The Nurbs parameter is 1.0 in all three pairs because its spans keep the global parameter,
    // while moving from segment 0 to 1 turns local 1.0 into 0.0.
    const double parameters[3][2] = {{0.0, 1.0}, {1.0, 1.0}, {0.0, 1.0}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(both[i].first.pieceNumber, numbers[i][0]) << i;
        EXPECT_EQ(both[i].second.pieceNumber, numbers[i][1]) << i;
        EXPECT_EQ(both[i].first.localParameter, parameters[i][0]) << i;
        EXPECT_EQ(both[i].second.localParameter, parameters[i][1]) << i;
    }
    EXPECT_TRUE(both[1].first == atJoint);
    EXPECT_TRUE(both[0].second == atCorner);

    const std::vector<DifferentiablePiecePair> onlyFirst = NeighbourPiecePairs(atJoint, inSpan);
    ASSERT_EQ(onlyFirst.size(), 1u);
    EXPECT_EQ(onlyFirst[0].first.pieceNumber, 1u);
    EXPECT_TRUE(onlyFirst[0].second == inSpan);

    const std::vector<DifferentiablePiecePair> onlySecond = NeighbourPiecePairs(inside, atCorner);
    ASSERT_EQ(onlySecond.size(), 1u);
    EXPECT_TRUE(onlySecond[0].first == inside);
    EXPECT_EQ(onlySecond[0].second.pieceNumber, 0u);

    // The given pair itself is not listed, so two pieces away from joints yield nothing.
    EXPECT_TRUE(NeighbourPiecePairs(inside, inSpan).empty());
}

} // namespace
