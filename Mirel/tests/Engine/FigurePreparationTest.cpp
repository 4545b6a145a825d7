/*
 * Checks how MirelEngine turns input chains into the builder's figure points, reading the results
 * back field by field. Input goes into an AccessPointVector through AddInputChain, PrepareFigure
 * writes the selected chain into the builder's chain under construction, and the builder's
 * CloseChain moves it to the finished chains, reversing it if its direction is wrong.
 * LoadWorkFigure does this chain by chain for the engine's work figure and first copies an input
 * figure into it when given one. Tests that close a chain through the builder set its state first,
 * as the wanted direction comes from there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/MirelEngine.h"
#include "EngineFixture.h"
#include "Figures/EngineSpline.h"

using namespace Halvorn::Mirel;
using EngineFixture::AddInputChain;
using EngineFixture::Corners;
using EngineFixture::In;
using EngineFixture::Lines;

namespace {

using Corner = std::pair<std::int32_t, std::int32_t>;

// The points the preparation put into the builder's chain under construction.
std::vector<FigurePoint> Prepared(MirelEngine& engine, AccessPointVector& input, std::int32_t chain = 0)
{
    // PrepareFigure works on the selected chain, so the selection comes first. The expectation
    // below does not abort: after a failure the points built so far are still returned.
    input.SelectChain(chain);
    EXPECT_GE(engine.PrepareFigure(input), 0);
    std::vector<FigurePoint> points;
    AccessPPList& chains = engine.Builder().chains;
    for (std::int32_t i = 0; i < chains.BuildPointCount(); ++i)
        points.push_back(chains.GetBuildPoint(i));
    return points;
}

// One call of ArcCentreFromRadius for a chord from (0, 0) to (10000, 0). Rows with x 1, y 2 and
// turn 3 expect the output point to keep the values it had before the call.
struct CentreCase {
    std::int32_t radius;
    std::int32_t variant;
    std::int32_t result;
    std::int32_t x, y, turn;
};

// Radius 7071 over a half chord of 5000 puts the centre about 4999.9 off the chord, rounded to
// 5000. Variants 0 and 3000 choose the side of positive y, 1000 and 2000 the other; 0 and 2000
// give turn 11, 1000 and 3000 give -11. Variant -499 still counts as 0, while 500 is outside.
TEST(FigurePreparationTest, ArcCentreFromRadiusPicksTheSideByTheVariant)
{
    const CentreCase cases[] = {
        {7071, 0, 0, 5000, 5000, 11},
        {7071, 1000, 0, 5000, -5000, -11},
        {7071, 2000, 0, 5000, -5000, 11},
        {7071, 3000, 0, 5000, 5000, -11},
        {7071, -499, 0, 5000, 5000, 11},
        // Codes between the ranges leave position and sense as they were.
        {7071, 500, 0, 1, 2, 3},
        {7071, 1500, 0, 1, 2, 3},
        {7071, 2500, 0, 1, 2, 3},
        {7071, 3500, 0, 1, 2, 3},
        // A chord up to 5 units over the diameter is taken as one.
        {4998, 0, 0, 5000, 0, 11},
        {4997, 0, -1, 1, 2, 3},
    };
    // Radius 4998 spans 9996, 4 short of the chord, so the centre becomes the midpoint of the
    // chord; 4997 spans 9994, 6 short, and fails with -1.
    for (const CentreCase& c : cases) {
        MirelEngine engine;
        FigurePoint out = FigurePointXY(1, 2);
        out.turn = 3;
        EXPECT_EQ(engine.ArcCentreFromRadius(In(0, 0, 5, c.radius, c.variant), In(0, 0), In(10000, 0), out), c.result);
        EXPECT_EQ(out.x, c.x) << c.radius << " " << c.variant;
        EXPECT_EQ(out.y, c.y) << c.radius << " " << c.variant;
        EXPECT_EQ(out.turn, c.turn) << c.radius << " " << c.variant;
        // Variants between the ranges return 0 as well, so var1, dir and aux1 are expected there
        // too, although position and turn stay untouched.
        if (c.result == 0) {
            EXPECT_EQ(out.var1, 3);
            EXPECT_EQ(out.dir, -1);
            EXPECT_EQ(out.aux1, 93);
        } else {
            EXPECT_EQ(engine.LastError(), "#020 CalcKreisMP:Radius to little  for  Distance of start- and Endpoint.");
        }
    }
}

TEST(FigurePreparationTest, AFailingArcByRadiusStopsThePreparation)
{
    MirelEngine engine;
    AccessPointVector input;
    // A radius of 100 cannot span the 10000 units between the neighbouring points. PrepareFigure
    // is called directly below because Prepared expects a result of at least 0.
    AddInputChain(input, {In(0, 0), In(5000, 100, 5, 100, 0), In(10000, 0)}, 2);
    input.SelectChain(0);
    EXPECT_EQ(engine.PrepareFigure(input), -1);
    EXPECT_EQ(engine.LastError().substr(0, 4), "#020");
}

TEST(FigurePreparationTest, ArcPointsBecomeArcCentresAndFieldsCarryOver)
{
    MirelEngine engine;
    AccessPointVector input;
    // Type 300 has its sense in var1 and its radius in var2: 1 becomes turn -11 and 5000 becomes
    // aux2. The 250 of the first point is not carried over, as var1 of a built point is its kind,
    // 0 for a line.
    AddInputChain(input, {In(0, 0, 0, 250), In(5000, 0, 300, 1, 5000), In(10000, 0), In(5000, 5000, 3, 0)}, 2);
    const std::vector<FigurePoint> points = Prepared(engine, input);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].typ, PointKind::chainStart);
    EXPECT_EQ(points[0].var1, 0);
    EXPECT_EQ(points[0].var2, 0);
    const FigurePoint& arc = points[1];
    EXPECT_EQ(arc.typ, 0);
    EXPECT_EQ(arc.var1, 3);
    // var2 is the index of the input point, not the chain type, which is 2 here.
    EXPECT_EQ(arc.var2, 1);
    EXPECT_EQ(arc.turn, -11);
    EXPECT_EQ(arc.dir, -1);
    EXPECT_EQ(arc.aux1, 93);
    EXPECT_EQ(arc.aux2, 5000);
    // The line point after it keeps the centre's fields but its curve index.
    EXPECT_EQ(points[2].var1, 0);
    EXPECT_EQ(points[2].dir, -1);
    EXPECT_EQ(points[2].aux2, 5000);
    EXPECT_EQ(points[2].aux1, 0);
    // A plain centre: counter-clockwise for var1 0, no radius.
    EXPECT_EQ(points[3].turn, 11);
    EXPECT_EQ(points[3].aux2, -99999);
    EXPECT_EQ(points[3].aux1, 0);
}

TEST(FigurePreparationTest, ACubicInOneGivesTwoControlPointsInTheOrderOfItsThirdValue)
{
    MirelEngine engine;
    AccessPointVector input;
    // A third value of -1 puts the position (var1, var2) ahead of the point's own, 1 puts it
    // after. The first input gives (300, 400), (100, 200), the second the same pair the other way
    // round.
    AddInputChain(input, {In(100, 200, 310, 300, 400, -1), In(100, 200, 310, 300, 400, 1)}, 2);
    const std::vector<FigurePoint> points = Prepared(engine, input);
    ASSERT_EQ(points.size(), 4u);
    const std::vector<Corner> expected{{300, 400}, {100, 200}, {100, 200}, {300, 400}};
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(Corner(points[i].x, points[i].y), expected[i]) << i;
        EXPECT_EQ(points[i].var1, 2);
    }
    // The start mark goes on the first point written, even if that is a control point.
    EXPECT_EQ(points[0].typ, PointKind::chainStart);
    EXPECT_EQ(points[1].typ, 0);
}

// turn, dir and aux1 show either the point's own values or what the points before it left behind:
// 5, 6 and 0.
struct KindCase {
    ChainPoint point;
    std::int32_t var1;
    std::int32_t turn;
    std::int32_t dir;
    std::int32_t aux1;
};

// Codes 1 and 2 store their pair crosswise: var1 70 ends up in dir, var2 80 in turn. Code 400
// brings its aux1 of 12 along as the third value. The other rows expect the carried values.
TEST(FigurePreparationTest, EveryInputCodeGivesItsPointKind)
{
    // Each point follows a curve control point (kind 5) that carries turn 5,
    // dir 6 and aux1 0 over from the curve centre before it.
    const KindCase cases[] = {
        {In(1, 1, 4), 0, 5, 6, 0},
        {In(1, 1, 333), 0, 5, 6, 0},
        {In(1, 1, 1, 70, 80), 1, 80, 70, 0},
        {In(1, 1, 2, 70, 80), 2, 80, 70, 0},
        {In(1, 1, 334), 5, 5, 6, 0},
        {In(1, 1, -10), 6, 5, 6, 0},
        {In(1, 1, 400, 0, 0, 12), 9, 5, 6, 12},
        // Unknown codes keep the kind of the point before.
        {In(1, 1, 77), 5, 5, 6, 0},
    };
    for (const KindCase& c : cases) {
        MirelEngine engine;
        AccessPointVector input;
        // The first point has typ 8 with unequal radii, 5 and 9, so it does not become a full
        // circle. Equal radii would give turn 95 or -95 in place of the 5 that the cases rely on.
        AddInputChain(input, {In(0, 0, 8, 5, 9, 6), In(0, 5, 334), c.point}, 2);
        std::vector<FigurePoint> points = Prepared(engine, input);
        ASSERT_EQ(points.size(), 3u) << c.point.typ;
        EXPECT_EQ(points[2].var1, c.var1) << c.point.typ;
        EXPECT_EQ(points[2].turn, c.turn) << c.point.typ;
        EXPECT_EQ(points[2].dir, c.dir) << c.point.typ;
        EXPECT_EQ(points[2].aux1, c.aux1) << c.point.typ;
        EXPECT_EQ(points[2].var2, 2) << c.point.typ;
    }
}

TEST(FigurePreparationTest, AnArcThroughARememberedPointTakesTheChordParameters)
{
    MirelEngine engine;
    AccessPointVector input;
    // The first typ 7 point gives no output of its own, so four inputs make three points. The
    // second yields one point of kind 4, whose var2 of 2 is its position in the input, not in the
    // output.
    AddInputChain(input, {In(0, 0), In(0, 0, 7, 5000, 1000), In(10000, 0, 7, 0, 2000), In(10000, 10000)}, 2);
    const std::vector<FigurePoint> points = Prepared(engine, input);
    ASSERT_EQ(points.size(), 3u);
    const FigurePoint& arc = points[1];
    EXPECT_EQ(arc.var1, 4);
    EXPECT_EQ(arc.x, 5000);
    EXPECT_EQ(arc.y, 0);
    EXPECT_EQ(arc.turn, 5000);
    EXPECT_EQ(arc.aux2, 0);
    EXPECT_EQ(arc.dir, 0);
    EXPECT_EQ(arc.var2, 2);
}

// In these rows dir and aux1 follow from typ alone, while turn depends on the chain type as well.
struct CircleSenseCase {
    std::int32_t typ;
    std::int32_t chainType;
    std::int32_t turn;
    std::int32_t dir;
    std::int32_t aux1;
};

// Chain type 1 gives turn -95 for the three codes. Type 3 gives -95 for code 11 but 95 for 12 and
// 8, so the codes cannot share one rule for the sense.
TEST(FigurePreparationTest, FullCirclesTakeTheirSenseFromTheChainType)
{
    const CircleSenseCase cases[] = {
        {11, 0, 95, 95, 93},   {11, 1, -95, 95, 93}, {11, 3, -95, 95, 93}, {11, 2, 95, 95, 93},
        {12, 1, -95, -95, 95}, {12, 3, 95, -95, 95}, {8, 1, -95, 95, 93},  {8, 3, 95, 95, 93},
    };
    for (const CircleSenseCase& c : cases) {
        MirelEngine engine;
        AccessPointVector input;
        // typ 8 becomes a circle when its two radii agree.
        AddInputChain(input, {In(0, 0, c.typ, 2000, 2000, 0)}, c.chainType);
        const std::vector<FigurePoint> points = Prepared(engine, input);
        // A full circle is a single point that carries the radius in aux2; the chain has no rim
        // points.
        ASSERT_EQ(points.size(), 1u);
        EXPECT_EQ(points[0].var1, 3);
        EXPECT_EQ(points[0].turn, c.turn) << c.typ << " " << c.chainType;
        EXPECT_EQ(points[0].dir, c.dir) << c.typ << " " << c.chainType;
        EXPECT_EQ(points[0].aux1, c.aux1) << c.typ << " " << c.chainType;
        EXPECT_EQ(points[0].aux2, 2000);
    }
}

TEST(FigurePreparationTest, MarkersGoToTheMarkerPointsWithTheLastPointIndex)
{
    MirelEngine engine;
    AccessPointVector input;
    // Five inputs give three chain points, as the typ 10 entries are taken out. The recorded
    // marker follows (10, 0), which is input 2 but build point 1, so its aux2 is 1: the index
    // counts chain points without markers.
    AddInputChain(input, {In(0, 0, 10, 1, 2), In(0, 0), In(10, 0), In(0, 0, 10, 5, 6), In(10, 10)}, 2);
    const std::vector<FigurePoint> points = Prepared(engine, input);
    EXPECT_EQ(points.size(), 3u);
    // The marker before the first point is not recorded.
    ASSERT_EQ(engine.MarkerPoints().Count(), 1);
    engine.MarkerPoints().SelectChain(0);
    ASSERT_EQ(engine.MarkerPoints().SelectedCount(), 1);
    const ChainPoint m = engine.MarkerPoints().GetPoint(0);
    EXPECT_EQ(m.var1, 5);
    EXPECT_EQ(m.var2, 6);
    EXPECT_EQ(m.aux2, 1);
    EXPECT_EQ(m.aux3, -1);
    EXPECT_EQ(m.x, 0);
}

TEST(FigurePreparationTest, TooManyChainsAreReportedAndStillPrepared)
{
    MirelEngine engine;
    for (std::int32_t k = 0; k < 1300; ++k) {
        // The squares are 10000 wide and stand 20000 apart, so they do not touch. The largest
        // coordinate, 25990000, fits into 32 bits.
        const std::int32_t x = 20000 * k;
        AddInputChain(engine.WorkFigure(), Lines({{x, 0}, {x, 10000}, {x + 10000, 10000}, {x + 10000, 0}}), 2);
    }
    // The limit is reported through LastError while the result stays 1 and the 1300 chains reach
    // both lists. An error text alone therefore does not mean that loading failed.
    EXPECT_EQ(engine.LoadWorkFigure(), 1);
    EXPECT_EQ(engine.LastError(), "To many Polygons; 500 max!");
    EXPECT_EQ(engine.Builder().chains.chainCount, 1300);
    EXPECT_EQ(engine.Builder().linearChains.chainCount, 1300);
}

// A quadratic NURBS circle about (cx, cy), written as input points.
std::vector<ChainPoint> NurbsCircle(std::int32_t cx, std::int32_t cy, std::int32_t r)
{
    // Input points hold integers, so weights and knots are written as numerators over this scale:
    // a weight of 0.7071 becomes 707107.
    constexpr std::int32_t scale = 1000000;
    const double w = std::sqrt(0.5);
    // Points on the axes alternate with corners of the surrounding square, which get the weight
    // sqrt(0.5). This makes the four quadratic pieces exact quarter circles. The ninth point
    // repeats the first to close the curve.
    const std::int32_t offsets[9][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
    std::vector<ChainPoint> points;
    for (std::int32_t i = 0; i < 9; ++i) {
        const auto weight = static_cast<std::int32_t>(std::lround((i % 2 ? w : 1.0) * scale));
        points.push_back(In(cx + offsets[i][0] * r, cy + offsets[i][1] * r, 20, 3, scale, weight));
    }
    // Nine control points of degree 2 need 9 + 2 + 1 = 12 knots. The doubled inner knots separate
    // the quarters.
    for (const double knot : {0.0, 0.0, 0.0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1.0, 1.0, 1.0})
        points.push_back(In(0, 0, 23, 0, scale, static_cast<std::int32_t>(knot * scale)));
    return points;
}

TEST(FigurePreparationTest, AChainOfOneCircularSplineBecomesAnExactCircle)
{
    MirelEngine engine;
    AccessPointVector input;
    AddInputChain(input, NurbsCircle(5000, 6000, 4000), 0);
    const std::vector<FigurePoint> points = Prepared(engine, input);
    input.SelectChain(0);
    // The input chain itself is rewritten: 9 control points and 12 knots shrink to two rim points,
    // each followed by the centre. The rim points lie at x 5000 - 4000 and 5000 + 4000, so the
    // chain now starts at (1000, 6000), although the spline began at (9000, 6000).
    ASSERT_EQ(input.SelectedCount(), 4);
    const std::vector<Corner> expected{{1000, 6000}, {5000, 6000}, {9000, 6000}, {5000, 6000}};
    EXPECT_EQ(Corners(input, 0), expected);
    EXPECT_EQ(input.GetPoint(1).typ, 3);
    EXPECT_EQ(input.GetPoint(1).var1, 4000);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[1].var1, 3);
    EXPECT_EQ(points[3].var1, 3);
}

TEST(FigurePreparationTest, ASplineThatIsNoCircleStaysOneSplinePoint)
{
    MirelEngine engine;
    AccessPointVector input;
    std::vector<ChainPoint> arc = NurbsCircle(5000, 6000, 4000);
    // Half the circle: five control points, knots 0 0 0 .5 .5 1 1 1.
    std::vector<ChainPoint> half(arc.begin(), arc.begin() + 5);
    for (const double knot : {0.0, 0.0, 0.0, 0.5, 0.5, 1.0, 1.0, 1.0})
        half.push_back(In(0, 0, 23, 0, 1000000, static_cast<std::int32_t>(knot * 1000000)));
    AddInputChain(input, half, 0);
    const std::vector<FigurePoint> points = Prepared(engine, input);
    // Five control points and 5 + 2 + 1 = 8 knots become one point of kind 9, whose aux1 leads to
    // the stored spline. The input keeps its 13 points, unlike that of the full circle.
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].var1, 9);
    const EngineSpline* spline = EngineSplines().GetSpline(points[0].aux1);
    ASSERT_NE(spline, nullptr);
    EXPECT_EQ(spline->controlCount, 5);
    input.SelectChain(0);
    EXPECT_EQ(input.SelectedCount(), 13);
}

// Up, right, then down: with y pointing upwards the signed area is negative, so the square runs
// clockwise. Given type 2 it has to be reversed, given type 3 it already fits.
const std::vector<Corner> clockwiseSquare{{0, 0}, {0, 10000}, {10000, 10000}, {10000, 0}};

std::vector<ChainPoint> SquareChain(const std::vector<Corner>& corners)
{
    std::vector<ChainPoint> points;
    for (const auto& [x, y] : corners)
        points.push_back(In(x, y));
    return points;
}

TEST(FigurePreparationTest, CloseChainReversesAChainThatRunsTheWrongWay)
{
    MirelEngine engine;
    AccessPointVector input;
    AddInputChain(input, SquareChain(clockwiseSquare), 2);
    Prepared(engine, input);
    FigureBuilder& builder = engine.Builder();
    // State 2 asks for a counter-clockwise chain, 3 for a clockwise one. It must be set before
    // CloseChain, which checks the direction against it and returns 93 for a reversed chain or 0
    // for one taken as it is.
    builder.state = 2;
    EXPECT_EQ(builder.CloseChain(), 93);
    EXPECT_EQ(builder.chains.chainType[0], ChainType::counterClockwise);
    EXPECT_EQ(builder.linearChains.chainType[0], ChainType::counterClockwise);
    EXPECT_EQ(builder.linearChains.chainCount, 1);
    builder.chains.SelectChain(0);
    // The marks are set anew by the reversal; otherwise the chain would begin with its end mark.
    EXPECT_EQ(builder.chains.GetPoint(0).typ, PointKind::chainStart);
    EXPECT_EQ(builder.chains.GetPoint(3).typ, PointKind::chainEnd);
    // The same chain wanted as a hole is taken as it is.
    AccessPointVector hole;
    AddInputChain(hole, SquareChain(clockwiseSquare), 3);
    Prepared(engine, hole);
    builder.state = 3;
    EXPECT_EQ(builder.CloseChain(), 0);
    EXPECT_EQ(builder.chains.chainType[1], ChainType::clockwise);
}

TEST(FigurePreparationTest, LoadWorkFigureReversesWrongChainsAndDropsCollapsedOnes)
{
    MirelEngine engine;
    AddInputChain(engine.WorkFigure(), SquareChain(clockwiseSquare), 2);
    AddInputChain(engine.WorkFigure(), SquareChain({{0, 0}, {5000, 0}}), 2);
    // Open and closed paths are followed as they are.
    AddInputChain(engine.WorkFigure(), SquareChain(clockwiseSquare), 4);
    AddInputChain(engine.WorkFigure(), SquareChain(clockwiseSquare), 5);
    // The two-point chain encloses no area and is dropped, yet it keeps its place in the work
    // figure and in chains, so the indices there still match: chain 2 has sourceChain 2.
    // linearChains holds three chains, so an index from chains cannot be used for it.
    EXPECT_EQ(engine.LoadWorkFigure(), 1);
    const std::vector<Corner> counterClockwise{{10000, 0}, {10000, 10000}, {0, 10000}, {0, 0}};
    EXPECT_EQ(Corners(engine.WorkFigure(), 0), counterClockwise);
    EXPECT_EQ(engine.WorkFigure().type[1], ChainType::dropped);
    EXPECT_EQ(Corners(engine.WorkFigure(), 2), clockwiseSquare);
    EXPECT_EQ(Corners(engine.WorkFigure(), 3), clockwiseSquare);
    AccessPPList& chains = engine.Builder().chains;
    ASSERT_EQ(chains.chainCount, 4);
    EXPECT_EQ(chains.chainType[0], ChainType::counterClockwise);
    EXPECT_EQ(chains.chainType[1], ChainType::dropped);
    EXPECT_EQ(chains.chainType[2], ChainType::open);
    EXPECT_EQ(chains.chainType[3], ChainType::closed);
    EXPECT_EQ(chains.sourceChain[2], 2);
    EXPECT_EQ(engine.Builder().linearChains.chainCount, 3);
}

TEST(FigurePreparationTest, LoadWorkFigureCopiesAnInputFigureChainByChain)
{
    MirelEngine engine;
    AccessPointVector input;
    std::vector<ChainPoint> square = SquareChain(clockwiseSquare);
    // Inserting at 2 and then at 1 gives corner, typ 2 point, corner, marker, corner, corner.
    // Without the marker five points remain, and the corner ahead of it is number 2, the aux2
    // expected below.
    square.insert(square.begin() + 2, In(0, 0, 10, 7, 8));
    square.insert(square.begin() + 1, In(5, 5, 2, 40, 50));
    AddInputChain(input, square, 3);
    AddInputChain(input, SquareChain(clockwiseSquare), 2);
    input.mark[1] = 1;
    // Chain 5 does not exist, so nothing is copied, whereas index -1 copies the whole figure. Both
    // calls return -1, as does the last one in this test, so the chain counts show what was done.
    EXPECT_EQ(engine.LoadWorkFigure(&input, 5), -1);
    EXPECT_EQ(engine.WorkFigure().Count(), 0);

    EXPECT_EQ(engine.LoadWorkFigure(&input, -1), -1);
    ASSERT_EQ(engine.WorkFigure().Count(), 2);
    // States are mapped to orientation types; the marker left the chain.
    EXPECT_EQ(engine.WorkFigure().type[0], ChainType::clockwise);
    EXPECT_EQ(engine.WorkFigure().type[1], ChainType::counterClockwise);
    EXPECT_EQ(engine.WorkFigure().mark[1], 1);
    engine.WorkFigure().SelectChain(0);
    ASSERT_EQ(engine.WorkFigure().SelectedCount(), 5);
    EXPECT_EQ(engine.WorkFigure().GetPoint(1).var1, -1);
    EXPECT_EQ(engine.WorkFigure().GetPoint(1).var2, -1);
    // GetChainPoint takes the point index before the chain index: this is the last point of the
    // last chain copied.
    EXPECT_EQ(engine.LastInputPoint(), engine.WorkFigure().GetChainPoint(3, 1));
    engine.MarkerPoints().SelectChain(0);
    ASSERT_EQ(engine.MarkerPoints().Count(), 1);
    EXPECT_EQ(engine.MarkerPoints().GetPoint(0).var2, 0);
    EXPECT_EQ(engine.MarkerPoints().GetPoint(0).aux2, 2);

    AccessPPList& chains = engine.Builder().chains;
    ASSERT_EQ(chains.chainCount, 2);
    EXPECT_EQ(chains.chainType[0], ChainType::clockwise);
    EXPECT_EQ(chains.chainType[1], ChainType::counterClockwise);
    EXPECT_EQ(chains.sourceChain[1], 1);
    // The chain with mark 1 gets 9999 as its sourceParent, the unmarked one -1.
    EXPECT_EQ(chains.sourceParent[1], 9999);
    EXPECT_EQ(chains.sourceParent[0], -1);

    // One chain more, appended.
    EXPECT_EQ(engine.LoadWorkFigure(&input, 1), -1);
    EXPECT_EQ(engine.WorkFigure().Count(), 3);
    EXPECT_EQ(chains.chainCount, 3);
}

TEST(FigurePreparationTest, FinishInputChainNumbersTheSplineDefinitions)
{
    MirelEngine engine;
    AccessPointVector input;
    // A definition is a run of typ 20 points with the typ 23 points after it, and a 20 that
    // follows a 23 opens the next. Points 1 to 4 are number 0, 5 and 6 number 1. The line point at
    // 7 keeps -99999 and does not restart the count, so 8 and 9 get 2.
    AddInputChain(input,
                  {In(0, 0), In(1, 0, 20), In(2, 0, 20), In(0, 0, 23), In(0, 0, 23), In(3, 0, 20), In(0, 0, 23),
                   In(4, 4), In(5, 0, 20), In(0, 0, 23)},
                  2);
    engine.LoadWorkFigure(&input, -1);
    engine.WorkFigure().SelectChain(0);
    const std::int32_t expected[] = {-99999, 0, 0, 0, 0, 1, 1, -99999, 2, 2};
    for (std::int32_t i = 0; i < 10; ++i)
        EXPECT_EQ(engine.WorkFigure().GetPoint(i).aux3, expected[i]) << i;
}

TEST(FigurePreparationTest, PointsEnteredByPositionCloseNearTheirFirstPoint)
{
    MirelEngine engine;
    FigureBuilder& builder = engine.Builder();
    builder.state = 2;
    for (const auto& [x, y] : clockwiseSquare)
        EXPECT_EQ(builder.AddPointXY(x, y), 1);
    EXPECT_EQ(builder.chains.chainCount, 0);
    // (2, -1) is close to the first point (0, 0), so it closes the chain and does not become a
    // fifth point. State 2 wants counter-clockwise, hence the reversal on closing.
    EXPECT_EQ(builder.AddPointXY(2, -1), 1);
    ASSERT_EQ(builder.chains.chainCount, 1);
    EXPECT_EQ(builder.chains.chainType[0], ChainType::counterClockwise);
    EXPECT_EQ(builder.reversed, false);
    // Reversed, (10000, 10000) is the second point.
    EXPECT_EQ(builder.FindPoint(10002, 9998), 1);
    // MovePoint takes no index: it moves the point that FindPoint found just before, so the order
    // of the two calls matters.
    builder.MovePoint(20000, 20000);
    EXPECT_EQ(builder.chains.GetChainPoint(1, 0).x, 20000);
    EXPECT_EQ(builder.FindPoint(10000, 10000), -1);
}

// Plain reversal would give centre (5000, 0), (10000, 0), centre (5000, 5000), (2000, 0), (0, 0).
// An arc centre has no start of its own, so (0, 0) moves from the end to the front.
TEST(FigurePreparationTest, ReverseChainFlipsTheFollowingArcsAndStartsWithALinePoint)
{
    MirelEngine engine;
    AccessPointVector input;
    // A plain centre inside, an arc centre marked to follow at the end.
    AddInputChain(input, {In(0, 0), In(2000, 0), In(5000, 5000, 3, 1), In(10000, 0), In(5000, 0, 300, -1, 5000)}, 0);
    Prepared(engine, input);
    AccessPPList& chains = engine.Builder().chains;
    // ReverseChain works on a finished chain, so the build points have to become chain 0 first.
    chains.CloseChain(false);
    EXPECT_EQ(engine.Builder().ReverseChain(chains, 0, false), 5);
    chains.SelectChain(0);
    // Reversed the chain would begin with the arc centre: its last line
    // point comes first.
    const std::vector<Corner> expected{{0, 0}, {5000, 0}, {10000, 0}, {5000, 5000}, {2000, 0}};
    for (std::int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(Corner(chains.GetPoint(i).x, chains.GetPoint(i).y), expected[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(chains.GetPoint(0).typ, PointKind::chainStart);
    EXPECT_EQ(chains.GetPoint(4).typ, PointKind::chainEnd);
    EXPECT_EQ(chains.GetPoint(1).turn, -11);
    // Without flipAll the plain centre keeps its sense.
    EXPECT_EQ(chains.GetPoint(3).turn, -11);
    // The second reversal starts from the order above. It brings the line point (2000, 0) to the
    // front, so nothing has to move round, and point 1 is now the plain centre, whose -11 becomes
    // 11 through flipAll.
    engine.Builder().ReverseChain(chains, 0, true);
    chains.SelectChain(0);
    EXPECT_EQ(chains.GetPoint(1).turn, 11);
}

} // namespace
