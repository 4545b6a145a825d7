// Contouring groups of chains and milling whole figures through the real
// engine, with the chain joiner of this folder installed.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/MirelEngine.h"
#include "Figures/EngineContext.h"
#include "Figures/EngineLog.h"
#include "Figures/PathFigureConversion.h"
#include "Paths/Path.h"
#include "Repair/MillingHelpers.h"
#include "Surfaces/BoundedSurface.h"
#include "Surfaces/CompositeSurface.h"

using namespace Halvorn;
using namespace Halvorn::Mirel;

namespace {

Path Box(double x0, double y0, double x1, double y1)
{
    return Path(Rect<double, 0u>({x0, y0}, {x1, y1}));
}

// A 40 x 20 mm region (chain 0) with two 5 x 5 mm islands inside it
// (chains 1 and 2, parent 0), in engine units.
AccessPointVector RegionWithIslands()
{
    return SurfaceToPointVector(
        CompositeSurface(BoundedSurface(Box(0, 0, 40, 20)),
                         {BoundedSurface(Box(5, 5, 10, 10).Reversed()), BoundedSurface(Box(25, 5, 30, 10).Reversed())}),
        1.0);
}

class FigureMilling : public ::testing::Test {
protected:
    FigureMilling()
    {
        helpers.Equip(*engine);
        engine->SetToolDiameter(3000);
    }
    MillingHelpers helpers;
    std::unique_ptr<MirelEngine> engine = std::make_unique<MirelEngine>(false);
};

// The code below a run reads the engine's context, not the thread's: every
// text it logs is logged while the engine's context is the current one.
TEST_F(FigureMilling, TheCodeBelowARunSeesTheEnginesContext)
{
    std::size_t underEngine = 0;
    std::size_t underOther = 0;
    engine->SetLogLevel(3);
    engine->SetLogSink([&](std::string_view, std::int32_t) {
        ++(&CurrentEngineContext() == &engine->Context() ? underEngine : underOther);
    });
    EngineLogSink before =
        std::exchange(CurrentEngineContext().logSink, [&](std::string_view, std::int32_t) { ++underOther; });
    AccessPointVector figure = RegionWithIslands();
    const std::int32_t result = engine->MillFigure(&figure, true, true, false);
    CurrentEngineContext().logSink = std::move(before);
    ASSERT_EQ(result, 0);
    EXPECT_GT(underEngine, 0u);
    EXPECT_EQ(underOther, 0u);
}

// A tool without radius takes a single chain over unchanged; from diameter
// 2 on it is contoured.
TEST_F(FigureMilling, ZeroRadiusShortcut)
{
    AccessPointVector square = SurfaceToPointVector(BoundedSurface(Box(0, 0, 10, 10)), 1.0);
    engine->SetToolDiameter(1);
    ASSERT_EQ(engine->ContourGroup({0}, &square, false, false, false), 1);
    ASSERT_EQ(engine->Preview().Count(), 1);
    EXPECT_EQ(*engine->Preview().ChainPoints(0), *square.ChainPoints(0));
    ASSERT_EQ(engine->Preview().linkPairs.size(), 1u);
    EXPECT_EQ(engine->Preview().linkPairs[0], std::make_pair(0, 0));

    // In the milling mode, as MillFigure runs it: no long line is cut up
    // for so small a tool.
    auto second = std::make_unique<MirelEngine>(false);
    helpers.Equip(*second);
    second->SetToolDiameter(2);
    engine->SetMode(18);
    EXPECT_EQ(second->ContourGroup({0}, &square, false, false, false), 0);
    EXPECT_EQ(second->Preview().Count(), 1);
}

// The contouring leaves the corner radii as it found them and refills the
// tight corners from the input points with a radius below the tool's.
TEST_F(FigureMilling, ContourGroupKeepsTheCornerRadii)
{
    AccessPointVector square = SurfaceToPointVector(BoundedSurface(Box(0, 0, 20, 10)), 1.0);
    for (std::int32_t k = 0; k < square.pointCount[0]; ++k) {
        ChainPoint p = square.GetChainPoint(k, 0);
        p.var1 = k == 0 ? 500 : -3000;
        square.SetPoint(p, k, 0);
    }
    engine->SetCornerRadius(700);
    engine->SetSecondCornerRadius(800);
    engine->SetTightCornerPoints(std::vector<FigurePoint>(3, FigurePoint{}));
    engine->SetMode(18);
    ASSERT_EQ(engine->ContourGroup({0}, &square, false, false, false), 0);
    EXPECT_EQ(engine->CornerRadius(), 700);
    EXPECT_EQ(engine->SecondCornerRadius(), 800);
    EXPECT_FALSE(engine->CornerPass());
    EXPECT_TRUE(engine->FirstPassDone());
    ASSERT_EQ(engine->Context().tightCornerPoints.size(), 1u);
    EXPECT_EQ(engine->Context().tightCornerPoints[0].x, square.GetChainPoint(0, 0).x);
    EXPECT_EQ(engine->Context().tightCornerPoints[0].y, square.GetChainPoint(0, 0).y);
    EXPECT_EQ(engine->FirstContour().chainCount, 1);
    EXPECT_EQ(engine->MillOutline().chainCount, 1);
    engine->SetTightCornerPoints({});
}

// The region and its islands are milled as one group: every preview chain
// names the group's first preview chain and its own input chain, the parent
// first, then the island not met first, then the one met first.
TEST_F(FigureMilling, IslandsWithTheirRegion)
{
    AccessPointVector figure = RegionWithIslands();
    ASSERT_EQ(engine->MillFigure(&figure, false, false, false), 0);
    ASSERT_EQ(engine->Preview().Count(), 3);
    const std::vector<std::pair<std::int32_t, std::int32_t>> links{{0, 0}, {0, 2}, {0, 1}};
    EXPECT_EQ(engine->Preview().linkPairs, links);
    EXPECT_EQ(engine->Preview().type[0], 0);
    EXPECT_EQ(engine->Preview().type[1], 1);
    EXPECT_EQ(engine->Preview().level[1], 1);
    EXPECT_EQ(engine->Preview().parent[1], 0);
    EXPECT_EQ(engine->Preview().parent[2], 0);
    EXPECT_EQ(engine->Preview().parent[0], -1);
    const std::vector<SurfaceVar> surfaces = PointVectorToSurfaces(engine->Preview());
    ASSERT_EQ(surfaces.size(), 1u);
    EXPECT_TRUE(boost::variant2::holds_alternative<CompositeSurface>(surfaces[0]));
}

// An island whose nesting is 0 and the outer contours are milled alone,
// islands first.
TEST_F(FigureMilling, LoneChainsAreTheirOwnGroups)
{
    AccessPointVector figure = SurfaceToPointVector(BoundedSurface(Box(0, 0, 20, 10)), 1.0);
    AccessPointVector island = SurfaceToPointVector(BoundedSurface(Box(40, 0, 50, 10).Reversed()), 1.0);
    island.type[0] = 1;
    figure.AppendChains(island, 0, -1, false);
    ASSERT_EQ(engine->MillFigure(&figure, false, false, false), 0);
    ASSERT_EQ(engine->Preview().Count(), 2);
    EXPECT_EQ(engine->Preview().linkPairs[0], std::make_pair(0, 1));
    EXPECT_EQ(engine->Preview().linkPairs[1], std::make_pair(1, 0));
}

// With an outline wanted an empty cutter table gets the default cutters; a
// table of its own stays.
TEST_F(FigureMilling, CutterTableForTheOutline)
{
    AccessPointVector figure = SurfaceToPointVector(BoundedSurface(Box(0, 0, 20, 10)), 1.0);
    engine->SetCutterTable({});
    engine->MillFigure(&figure, true, false, false);
    EXPECT_EQ(engine->Context().cutterTable, (std::vector<std::int32_t>{1000, 1500, 2000, 2400, 3000}));
    EXPECT_GE(engine->ChosenAllowance(), 0);

    auto second = std::make_unique<MirelEngine>(false);
    helpers.Equip(*second);
    second->SetToolDiameter(3000);
    engine->SetCutterTable({4000});
    AccessPointVector again = SurfaceToPointVector(BoundedSurface(Box(0, 0, 20, 10)), 1.0);
    second->MillFigure(&again, true, false, false);
    EXPECT_EQ(engine->Context().cutterTable, (std::vector<std::int32_t>{4000}));
}

// The mode word is the caller's again after the run, also when a group
// fails; the failing island is dropped and ends the run before the outer
// contours.
TEST_F(FigureMilling, ModeRestoredAfterAFailedGroup)
{
    AccessPointVector figure = SurfaceToPointVector(BoundedSurface(Box(0, 0, 20, 10)), 1.0);
    engine->SetMode(7);
    EXPECT_EQ(engine->MillFigure(&figure, false, false, false), 0);
    EXPECT_EQ(engine->Context().mode, 7);
    EXPECT_FALSE(engine->CornerPass());

    // A flat island: three points on one line.
    auto second = std::make_unique<MirelEngine>(false);
    helpers.Equip(*second);
    second->SetToolDiameter(3000);
    std::vector<EngineError> errors;
    second->SetErrorList(&errors);
    AccessPointVector flat;
    flat.type[0] = 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {5000, 0}, {10000, 0}})
        flat.AddPoint(BlankInputPointAt(x, y, 0, -3000));
    flat.CloseChain();
    flat.AppendChains(figure, 0, -1, false);
    second->SetMode(7);
    EXPECT_EQ(second->MillFigure(&flat, false, false, false), -1);
    EXPECT_EQ(second->Context().mode, 7);
    EXPECT_EQ(flat.type[0], ChainType::dropped);
    EXPECT_EQ(second->Preview().Count(), 0);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].code, 200);
    EXPECT_EQ(errors[0].severity, 3);
    EXPECT_EQ(errors[0].text, "Error in Contouring. Probably tool to big for given figure.");
}

// A region too narrow for the tool fails its group; the links are still
// made for what was milled.
TEST_F(FigureMilling, RegionTooNarrowForTheTool)
{
    AccessPointVector figure = SurfaceToPointVector(BoundedSurface(Box(0, 0, 2, 10)), 1.0);
    std::vector<EngineError> errors;
    engine->SetErrorList(&errors);
    EXPECT_EQ(engine->MillFigure(&figure, false, false, false), -1);
    EXPECT_EQ(figure.type[0], ChainType::dropped);
    EXPECT_EQ(engine->Preview().Count(), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, 200);
    EXPECT_EQ(errors[0].position.x, 0);
}

// Two squares joined by a bridge narrower than the tool: the contour of
// the tool splits in two, which is reported as a warning, and both pieces
// are milled.
TEST_F(FigureMilling, SplitContourIsAWarning)
{
    Path dumbbell(Point<double, 0u>(0, 0));
    for (const auto& [x, y] : {std::pair{20.0, 0.0},
                               {20.0, 9.0},
                               {30.0, 9.0},
                               {30.0, 0.0},
                               {50.0, 0.0},
                               {50.0, 20.0},
                               {30.0, 20.0},
                               {30.0, 11.0},
                               {20.0, 11.0},
                               {20.0, 20.0},
                               {0.0, 20.0},
                               {0.0, 0.0}})
        dumbbell.LineTo({x, y});
    AccessPointVector figure = SurfaceToPointVector(BoundedSurface(dumbbell), 1.0);
    std::vector<EngineError> errors;
    engine->SetErrorList(&errors);
    ASSERT_EQ(engine->MillFigure(&figure, false, false, false), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "Warning: First Contour splitted.");
    EXPECT_EQ(errors[0].code, 24);
    EXPECT_EQ(errors[0].severity, 1);
    EXPECT_EQ(engine->Preview().Count(), 2);
    for (const auto& link : engine->Preview().linkPairs)
        EXPECT_EQ(link, std::make_pair(0, 0));
}

// The plain offset of each chain by a radius: the tool diameter becomes
// twice the radius, the corner radii are as before on every return, also a
// failing one.
TEST_F(FigureMilling, OffsetChains)
{
    AccessPointVector empty;
    EXPECT_EQ(engine->OffsetChains(empty, 1500), 0);
    EXPECT_EQ(engine->OffsetOutput().Count(), 0);
    EXPECT_EQ(engine->OffsetChain(&empty, 0, 1500), -1);

    for (const std::int32_t type : {0, 1}) {
        auto offsetting = std::make_unique<MirelEngine>(false);
        helpers.Equip(*offsetting);
        offsetting->SetCornerRadius(700);
        offsetting->SetSecondCornerRadius(800);
        AccessPointVector figure = SurfaceToPointVector(BoundedSurface(Box(0, 0, 20, 10)), 1.0);
        figure.type[0] = type;
        offsetting->SetMode(18);
        EXPECT_EQ(offsetting->OffsetChains(figure, 1500), 0) << type;
        EXPECT_EQ(offsetting->ToolDiameter(), 3000);
        EXPECT_EQ(offsetting->CornerRadius(), 700);
        EXPECT_EQ(offsetting->SecondCornerRadius(), 800);
        ASSERT_EQ(offsetting->OffsetOutput().Count(), 1) << type;
        const ChainBounds& box = offsetting->OffsetOutput().bounds[0];
        EXPECT_EQ(box.xmax - box.xmin, type == 0 ? 23000 : 17000) << type;
    }

    // A strip too narrow to offset inwards by the radius.
    auto narrow = std::make_unique<MirelEngine>(false);
    helpers.Equip(*narrow);
    narrow->SetCornerRadius(700);
    std::vector<EngineError> errors;
    narrow->SetErrorList(&errors);
    AccessPointVector strip = SurfaceToPointVector(BoundedSurface(Box(0, 0, 2, 10)), 1.0);
    strip.type[0] = 1;
    EXPECT_EQ(narrow->OffsetChain(&strip, 0, 1500), -1);
    EXPECT_EQ(narrow->CornerRadius(), 700);
    EXPECT_EQ(narrow->SecondCornerRadius(), -3000);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, 200);
}

// The contour of one chain of a figure, the corner pass always run.
TEST_F(FigureMilling, ContourChain)
{
    AccessPointVector figure = RegionWithIslands();
    engine->SetCornerRadius(700);
    engine->SetMode(18);
    ASSERT_EQ(engine->ContourChain(0, &figure), 0);
    ASSERT_EQ(engine->Preview().Count(), 1);
    EXPECT_EQ(engine->CornerRadius(), 700);
    EXPECT_FALSE(engine->CornerPass());
    const ChainBounds& box = engine->Preview().bounds[0];
    EXPECT_EQ(box.xmin, 0);
    EXPECT_EQ(box.xmax, 40000);
    EXPECT_EQ(engine->ContourChain(3, &figure), -1);
}

// A shrunk contour of the prepared figure: a reduction that leaves no tool
// mills with diameter 50; the contour comes back as a hole chain.
TEST_F(FigureMilling, ContourShrunk)
{
    AccessPointVector figure = SurfaceToPointVector(BoundedSurface(Box(0, 0, 20, 10)), 1.0);
    engine->SetMode(18);
    engine->LoadWorkFigure(&figure, -1);
    engine->SetOffsetCorrection(3000);
    engine->SetFinishAllowance(100);
    const std::int32_t result = engine->ContourShrunk(2000);
    EXPECT_EQ(engine->ToolDiameter(), 50);
    EXPECT_EQ(engine->FinishAllowance(), 0);
    EXPECT_EQ(result, 0);
    ASSERT_EQ(engine->Preview().Count(), 1);
    EXPECT_EQ(engine->Preview().type[0], 3);
    EXPECT_EQ(engine->Preview().mark[0], 1);
}

// A pocket the cutter fits into only up to the contour's collapse: a
// square of 40 mm and a rhombus of diagonals 60 and 40 mm (incircle radius
// 16.64 mm). Past the collapse the milling gives no tool path, never a
// path round the corners' loops.
TEST_F(FigureMilling, NoPathPastTheCollapseOfThePocket)
{
    Path rhombus(Point<double, 0u>(5, -22));
    rhombus.LineTo({35, -2});
    rhombus.LineTo({5, 18});
    rhombus.LineTo({-25, -2});
    rhombus.LineTo({5, -22});
    const struct {
        const char* name;
        Path pocket;
        std::int32_t diameter;
        bool milled;
    } cases[] = {
        {"square, radius 19.9", Box(3, 7, 43, 47), 39800, true}, {"square, radius 20", Box(3, 7, 43, 47), 40000, false},
        {"square, radius 25", Box(3, 7, 43, 47), 50000, false},  {"rhombus, radius 16", rhombus, 32000, true},
        {"rhombus, radius 17", rhombus, 34000, false},           {"rhombus, radius 30", rhombus, 60000, false},
    };
    for (const auto& c : cases) {
        AccessPointVector figure = SurfaceToPointVector(BoundedSurface(c.pocket), 1.0);
        auto milling = std::make_unique<MirelEngine>(false);
        helpers.Equip(*milling);
        milling->SetToolDiameter(c.diameter);
        EXPECT_EQ(milling->MillFigure(&figure, false, false, false), c.milled ? 0 : -1) << c.name;
        EXPECT_EQ(milling->Preview().Count(), c.milled ? 1 : 0) << c.name;
    }
}

} // namespace
