/*
 * Places points by rotation, stretch and mirror, then has the engine build pockets, ring sectors
 * and outlines from their dimensions and compares the resulting chains point by point. Build calls
 * leave their chains in the engine's WorkFigure, so the pocket and ring tests either take a new
 * engine or call ResetResults before building again. The tool diameter is set before building,
 * because the pocket results and corrections depend on the room it leaves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Input/PlacementTransform.h"
#include "Engine/MirelEngine.h"
#include "EngineFixture.h"
#include "Figures/EngineContext.h"

using namespace Halvorn::Mirel;
using EngineFixture::Corners;
using XY = std::vector<std::pair<std::int32_t, std::int32_t>>;

namespace {

// x, y, typ and var1 of every point of a chain.
std::vector<std::array<std::int32_t, 4>> Points(AccessPointVector& figure, std::int32_t chain)
{
    std::vector<std::array<std::int32_t, 4>> out;
    // SelectedCount and GetPoint work on the selected chain, so the selection comes first; it also
    // changes the figure, which is why the parameter is not const.
    figure.SelectChain(chain);
    for (std::int32_t i = 0; i < figure.SelectedCount(); ++i) {
        const ChainPoint p = figure.GetPoint(i);
        out.push_back({p.x, p.y, p.typ, p.var1});
    }
    return out;
}

} // namespace

TEST(Placement, PlaceChainPoint)
{
    PlacementTransform quarter = PlacementTransform::Rotation(90);
    PlacementTransform stretched = PlacementTransform::Rotation(30);
    stretched.xScale = 2.0;
    PlacementTransform mirrored = PlacementTransform::Rotation(0);
    mirrored.mirror = true;
    struct Case {
        ChainPoint in;
        const PlacementTransform* t;
        std::int32_t result;
        ChainPoint out;
    };
    // Input and expected points are built alike and compared whole, so a field changed by mistake
    // fails the case too.
    const auto P = [](std::int32_t x, std::int32_t y, std::int32_t typ = 0, std::int32_t var1 = 0,
                      std::int32_t var3 = -99999) {
        ChainPoint p = BlankInputPointAt(x, y, typ, var1);
        p.var3 = var3;
        return p;
    };
    PlacementTransform inactive = quarter;
    inactive.active = false;
    // The stretch comes before the rotation: (1000, 500) becomes (2000, 500), and turned by 30
    // degrees x is 1732 - 250 = 1482 and y is 1000 + 433 = 1433. Mirroring changes var1 of a typ 3
    // point, -11 to 11 and 11 to 0, while rotation leaves it. A typ 8 point takes the rotation in
    // var3, in thousandths of a degree. An inactive or null transform returns -1 and leaves the
    // point alone.
    const Case cases[] = {
        {P(1000, 0), &quarter, 0, P(0, 1000)},           {P(1000, 500), &stretched, 0, P(1482, 1433)},
        {P(0, 0, 3, -11), &mirrored, 0, P(0, 0, 3, 11)}, {P(0, 0, 3, 11), &mirrored, 0, P(0, 0, 3, 0)},
        {P(0, 0, 3, -11), &quarter, 0, P(0, 0, 3, -11)}, {P(0, 0, 8, 100, 0), &stretched, 0, P(0, 0, 8, 100, 30000)},
        {P(1000, 0), &inactive, -1, P(1000, 0)},         {P(1000, 0), nullptr, -1, P(1000, 0)},
    };
    for (const Case& c : cases) {
        ChainPoint p = c.in;
        EXPECT_EQ(PlaceChainPoint(p, c.t), c.result) << c.in.x << "," << c.in.y;
        EXPECT_EQ(p, c.out) << c.in.x << "," << c.in.y << " typ " << c.in.typ;
    }
    DPoint d;
    d.x = 1000.0;
    EXPECT_EQ(PlaceDoublePoint(d, &stretched), 0);
    // Double points are not rounded to whole units: x is 1732.05..., checked to 1e-9.
    EXPECT_NEAR(d.x, 2000.0 * std::cos(std::numbers::pi / 6), 1e-9);
}

TEST(Placement, MarkersGoToTheMarkerList)
{
    MirelEngine engine;
    engine.AddPlacedPoint(BlankInputPointAt(5, 5), nullptr);
    engine.AddPlacedPoint(BlankInputPointAt(6, 6), nullptr);
    EXPECT_EQ(engine.AddPlacedPoint(BlankInputPointAt(7, 7, 10), nullptr), 0);
    // The typ 10 point is not counted in the work figure. Its aux2 is 1, the index of (6, 6), and
    // the last input point stays (6, 6) as well.
    EXPECT_EQ(engine.WorkFigure().BuildCount(), 2);
    EXPECT_EQ(engine.MarkerPoints().GetBuildPoint(0).aux2, 1);
    EXPECT_EQ(engine.LastInputPoint().x, 6);
    // The repeat point takes its place from the last input point and returns the new count of 3,
    // marker not included.
    EXPECT_EQ(engine.AddRepeatPoint(42, true, nullptr), 3);
    const ChainPoint repeat = engine.WorkFigure().GetBuildPoint(2);
    EXPECT_EQ(repeat.x, 6);
    EXPECT_EQ(repeat.typ, 4);
    EXPECT_EQ(repeat.var1, 42);
    EXPECT_EQ(repeat.var2, 1000);
}

TEST(PlanarFigures, BuildPlanarFigure)
{
    struct Case {
        std::int32_t tool, kind, a, b;
        std::int32_t result;
        XY corners;
    };
    // The result is the smaller side, after any widening, less the tool diameter: 1000 - 950 = 50,
    // 3008 - 3000 = 8, 2001 - 1000 = 1001. Odd sides round their halves away from zero, so 3001
    // gives -1501 and 1501.
    const Case cases[] = {
        // A round pocket that leaves 50 beside the tool is a rectangle.
        {950, 0, 1000, 1000, 50, {{-500, -500}, {-500, 500}, {500, 500}, {500, -500}}},
        // Exactly as wide as the tool: 8 units more.
        {3000, 1, 3000, 5000, 8, {{-1504, -2500}, {-1504, 2500}, {1504, 2500}, {1504, -2500}}},
        {1000, 1, 3001, 2001, 1001, {{-1501, -1001}, {-1501, 1001}, {1501, 1001}, {1501, -1001}}},
    };
    for (const Case& c : cases) {
        MirelEngine engine;
        engine.SetToolDiameter(c.tool);
        EXPECT_EQ(engine.BuildPlanarFigure(c.kind, c.a, c.b, 0, 0, 0, 0, nullptr, nullptr), c.result) << c.a;
        ASSERT_EQ(engine.WorkFigure().Count(), 1);
        EXPECT_EQ(Corners(engine.WorkFigure(), 0), c.corners) << c.a;
        EXPECT_EQ(engine.WorkFigure().GetPoint(0).var1, -2000);
    }
    MirelEngine engine;
    engine.SetToolDiameter(950);
    // A side of 900 is narrower than the tool of 950. Unlike the side of exactly tool width, it is
    // not widened but refused, and no chain is left behind.
    EXPECT_EQ(engine.BuildPlanarFigure(0, 900, 1000, 0, 0, 0, 0, nullptr, nullptr), -1);
    EXPECT_EQ(engine.LastError(), "#090 Error in Planar Dimensions, Outer");
    EXPECT_EQ(engine.WorkFigure().Count(), 0);
}

TEST(PlanarFigures, RoundPocketsAndIslands)
{
    MirelEngine engine;
    engine.SetToolDiameter(1000);
    // A circle of four arcs about the origin.
    EXPECT_EQ(engine.BuildPlanarFigure(0, 4000, 4000, 0, 0, 0, 0, nullptr, nullptr), 3000);
    // Each of the four arcs takes two points; point 1 is a typ 3 point.
    EXPECT_EQ(engine.WorkFigure().pointCount[0], 8);
    EXPECT_EQ(engine.WorkFigure().GetChainPoint(1, 0).typ, 3);

    // A rectangle with a rectangular island that leaves too little room:
    // the pocket grows by 10 and the island shrinks by 9, once each way.
    engine.ResetResults();
    EXPECT_EQ(engine.BuildPlanarFigure(19, 4000, 6000, 3000, 3000, 0, 0, nullptr, nullptr), 2);
    ASSERT_EQ(engine.WorkFigure().Count(), 2);
    // The x sides alone change: 4010 / 2 = 2005 for the pocket, and 2991 / 2 = 1495.5, rounded to
    // 1496, for the island. The y halves stay 3000 and 1500.
    EXPECT_EQ(Corners(engine.WorkFigure(), 0)[0], std::make_pair(-2005, -3000));
    EXPECT_EQ(Corners(engine.WorkFigure(), 1)[0], std::make_pair(-1496, -1500));
    // The island is chain 1, one level below the pocket, which is its parent.
    EXPECT_EQ(engine.WorkFigure().parent[1], 0);
    EXPECT_EQ(engine.WorkFigure().level[1], 1);

    engine.ResetResults();
    EXPECT_EQ(engine.BuildPlanarFigure(18, 8000, 6000, 0, 3000, 0, 0, nullptr, nullptr), -1);
    EXPECT_EQ(engine.LastError(), "#092 Error in Planar Dimensions, Inner");
}

TEST(PlanarFigures, RingSector)
{
    MirelEngine engine;
    engine.SetToolDiameter(1000);
    // The ring is 2000 wide around an inner radius of 3000, so the outer radius is 5000. Centred
    // on 90 degrees and spanning 90, it runs from 45 to 135: 5000 * 0.7071 = 3536 and 3000 *
    // 0.7071 = 2121. The inner arc runs back the other way, so its centre has var1 1 instead of 0.
    EXPECT_EQ(engine.BuildRingSector(0, 0, 2000, 3000, 90, 90, nullptr), 0);
    using P = std::array<std::int32_t, 4>;
    EXPECT_EQ(Points(engine.WorkFigure(), 0), (std::vector<P>{{3536, 3536, 0, -2000},
                                                              {0, 0, 3, 0},
                                                              {-3536, 3536, 0, -2000},
                                                              {-2121, 2121, 0, -2000},
                                                              {0, 0, 3, 1},
                                                              {2121, 2121, 0, -2000}}));
    // A pie sector closes at the centre.
    engine.ResetResults();
    // An inner radius of 5 counts as no hole: the inner arc's three points give way to the centre
    // alone, leaving four points instead of six.
    EXPECT_EQ(engine.BuildRingSector(0, 0, 2000, 5, 90, 90, nullptr), 0);
    const auto pie = Points(engine.WorkFigure(), 0);
    ASSERT_EQ(pie.size(), 4u);
    EXPECT_EQ(pie[3], (P{0, 0, 0, -2000}));
}

TEST(PlanarFigures, EstimateOutline)
{
    MirelEngine engine;
    engine.SetToolDiameter(1000);
    EXPECT_EQ(engine.BuildEstimateOutline(1, 4000, 2000, 11, 22, 33, 44, nullptr), 0);
    using P = std::array<std::int32_t, 4>;
    // The four corner values start at the lower right corner, but the chain starts at the lower
    // left, so 22 comes first and 11 last.
    EXPECT_EQ(Points(engine.WorkFigure(), 0),
              (std::vector<P>{{-2000, -1000, 0, 22}, {-2000, 1000, 0, 33}, {2000, 1000, 0, 44}, {2000, -1000, 0, 11}}));
    // A square of shape 0 is a circle, not an ellipse.
    EXPECT_EQ(engine.BuildEstimateOutline(0, 4000, 4000, 0, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(engine.WorkFigure().pointCount[0], 8);
    // No reset is needed between outlines: chain 0 is the new one after each call. The ellipse is
    // a single typ 8 point at its centre.
    EXPECT_EQ(engine.BuildEstimateOutline(0, 4000, 2000, 0, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(Points(engine.WorkFigure(), 0), (std::vector<P>{{0, 0, 8, 2000}}));
}
