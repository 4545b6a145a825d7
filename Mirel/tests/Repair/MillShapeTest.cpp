// The milled shapes of outlines through the real engine, with the chain
// joiner of this folder installed.
#include <gtest/gtest.h>

#include <wx/log.h>

#include <memory>
#include <vector>

#include "Engine/Shapes.h"
#include "Figures/EngineContext.h"
#include "Paths/Path.h"
#include "Repair/MillingHelpers.h"
#include "Support/Goof.h"
#include "Surfaces/BoundedSurface.h"
#include "Surfaces/CompositeSurface.h"
#include "Surfaces/SurfaceVar.h"

#include "../Engine/ErrorLog.h"
#include "Surfaces/TrackSurface.h"

using namespace Halvorn;
using namespace Halvorn::Mirel;
using EngineFixture::ErrorLog;

namespace {

Rect<double, 0u> BoxOf(const SurfaceVar& s)
{
    return AsSurfaceBase(s).BoundingBox();
}

double AreaOf(const SurfaceVar& s)
{
    return AsSurfaceBase(s).Area(true, FineLinearizeOptions, EqualAngleMethod);
}

SurfaceVar Rectangle(double w, double h)
{
    return BoundedSurface(Path(Rect<double, 0u>({0, 0}, {w, h})));
}

class MillShapeTest : public ::testing::Test {
protected:
    MillingHelpers helpers;
    ErrorLog log;
};

TEST_F(MillShapeTest, InsideARectangle)
{
    const std::vector<SurfaceVar> shapes =
        GetMillShape(helpers.Development(), Rectangle(20, 10), 4, 3000, 1.0, -1, nullptr);
    ASSERT_EQ(shapes.size(), 1u);
    const Rect<double, 0u> box = BoxOf(shapes[0]);
    EXPECT_GE(box.Left(), -0.01);
    EXPECT_GE(box.Bottom(), -0.01);
    EXPECT_LE(box.Right(), 20.01);
    EXPECT_LE(box.Top(), 10.01);
    const double area = AreaOf(shapes[0]);
    EXPECT_GE(area, 119.0);
    EXPECT_LE(area, 200.0);
    EXPECT_TRUE(log.entries.empty());
}

} // namespace
namespace {

// Milled outside the outline, the part keeps its sharp corners: the shape
// covers the rectangle.
TEST_F(MillShapeTest, OutsideARectangle)
{
    const std::vector<SurfaceVar> shapes =
        GetMillShape(helpers.Development(), Rectangle(20, 10), 1, 3000, 1.0, -1, nullptr);
    ASSERT_EQ(shapes.size(), 1u);
    const Rect<double, 0u> box = BoxOf(shapes[0]);
    EXPECT_NEAR(box.Left(), 0.0, 0.01);
    EXPECT_NEAR(box.Bottom(), 0.0, 0.01);
    EXPECT_NEAR(box.Right(), 20.0, 0.01);
    EXPECT_NEAR(box.Top(), 10.0, 0.01);
}

// A strip narrower than the cutter cannot be milled inside: no shape, no
// exception, nothing logged.
TEST_F(MillShapeTest, TooNarrowForTheCutter)
{
    EXPECT_TRUE(GetMillShape(helpers.Development(), Rectangle(2, 10), 4, 3000, 1.0, -1, nullptr).empty());
    EXPECT_TRUE(log.entries.empty());
}

// Corner radius 0 runs the corner pass over the preview: the shape stays
// one contour inside the outline.
TEST_F(MillShapeTest, CornerPassWithRadiusZero)
{
    const std::vector<SurfaceVar> shapes =
        GetMillShape(helpers.Development(), Rectangle(20, 10), 4, 3000, 1.0, 0, nullptr);
    ASSERT_EQ(shapes.size(), 1u);
    const Rect<double, 0u> box = BoxOf(shapes[0]);
    EXPECT_GE(box.Left(), -0.01);
    EXPECT_LE(box.Right(), 20.01);
    const double area = AreaOf(shapes[0]);
    EXPECT_GE(area, 119.0);
    EXPECT_LE(area, 200.0);
}

// The scale applies to the outline's coordinates.
TEST_F(MillShapeTest, ScaledOutline)
{
    const std::vector<SurfaceVar> shapes =
        GetMillShape(helpers.Development(), Rectangle(10, 5), 1, 3000, 2.0, -1, nullptr);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_NEAR(BoxOf(shapes[0]).Right(), 20.0, 0.01);
}

// A result record receives the outline and the cutter figures, and tool
// paths for kind 2 only; other kinds leave its tool paths as they were.
TEST_F(MillShapeTest, ResultRecord)
{
    MillShapeResult result;
    const auto previousOutline = std::make_shared<AccessPPList>();
    result.outline = previousOutline;
    ASSERT_EQ(GetMillShape(helpers.Development(), Rectangle(20, 10), 2, 3000, 1.0, -1, &result).size(), 1u);
    ASSERT_TRUE(result.toolPaths);
    ASSERT_TRUE(result.outline);
    EXPECT_NE(result.outline, previousOutline);
    ASSERT_EQ(result.outline->chainCount, 1);
    const ChainBounds& box = result.outline->chainBounds[0];
    EXPECT_GE(box.xmin, -10);
    EXPECT_LE(box.xmax, 20010);
    EXPECT_GE(result.maxCutterDiameter, 3000);
    EXPECT_GE(result.maxFullCutterDiameter, 3000);

    const std::shared_ptr<AccessMillPointList> paths = result.toolPaths;
    ASSERT_EQ(GetMillShape(helpers.Development(), Rectangle(20, 10), 1, 3000, 1.0, -1, &result).size(), 1u);
    EXPECT_EQ(result.toolPaths, paths);
    EXPECT_GE(result.chosenAllowance, 0);
}

// The computation's engine has a state of its own: the calling thread's
// cutter table and mode stay as they were, with or without the cutter
// search of a result record.
TEST_F(MillShapeTest, TheCallersEngineStateStaysAsItWas)
{
    MillShapeResult result;
    for (MillShapeResult* record : {static_cast<MillShapeResult*>(nullptr), &result}) {
        CurrentEngineContext().cutterTable = {2400, 7000};
        CurrentEngineContext().mode = 5;
        EXPECT_EQ(GetMillShape(helpers.Development(), Rectangle(20, 10), 4, 3000, 1.0, -1, record).size(), 1u);
        EXPECT_EQ(CurrentEngineContext().cutterTable, (std::vector<std::int32_t>{2400, 7000}));
        EXPECT_EQ(CurrentEngineContext().mode, 5);
    }
    EXPECT_GT(result.maxFullCutterDiameter, 0);
    CurrentEngineContext() = EngineContext{};
}

// An outline with holes milled outside comes back as one surface with its
// milled holes.
TEST_F(MillShapeTest, OutlineWithHoles)
{
    const SurfaceVar holed = CompositeSurface(BoundedSurface(Path(Rect<double, 0u>({0, 0}, {40, 20}))),
                                              {BoundedSurface(Path(Rect<double, 0u>({5, 5}, {15, 15})).Reversed()),
                                               BoundedSurface(Path(Rect<double, 0u>({25, 5}, {35, 15})).Reversed())});
    const std::vector<SurfaceVar> shapes = GetMillShape(helpers.Development(), holed, 1, 3000, 1.0, -1, nullptr);
    ASSERT_EQ(shapes.size(), 1u);
    ASSERT_TRUE(boost::variant2::holds_alternative<CompositeSurface>(shapes[0]));
    const double area = AreaOf(shapes[0]);
    EXPECT_NEAR(area, 800.0 - 2 * 100.0, 5.0);
}

// A conversion error of the library is logged with the shape's source and
// passed on.
TEST_F(MillShapeTest, LibraryErrorsAreLoggedAndRethrown)
{
    EXPECT_THROW(GetMillShape(helpers.Development(), Rectangle(20, 10), 4, 3000, 1e9, -1, nullptr), ValueError);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].source, "Halvorn/Mirel/Shapes");
    EXPECT_EQ(log.entries[0].function, "GetMillShape");
    EXPECT_FALSE(log.entries[0].text.empty());
    EXPECT_EQ(CurrentEngineContext().mode, 0);
}

} // namespace
