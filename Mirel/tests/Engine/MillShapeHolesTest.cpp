// The milled shape of an outline with holes: milled outside the outline,
// the tool runs inside every hole, the first as well as the others. The
// engine needs the chain joiner of the contour repair to mill at all; the
// fixture installs it for each test and takes it away again, so that the
// tests of milling without one see none.
#include <gtest/gtest.h>

#include <cstddef>
#include <numbers>
#include <vector>

#include "Engine/Shapes.h"
#include "ErrorLog.h"
#include "Figures/EngineContext.h"
#include "Paths/Path.h"
#include "Repair/MillingHelpers.h"
#include "Surfaces/BoundedSurface.h"
#include "Surfaces/CompositeSurface.h"
#include "Surfaces/SurfaceVar.h"

#include "Development/DevelopmentHelpers.h"

using namespace Halvorn;
using namespace Halvorn::Mirel;

namespace {

using Box = Rect<double, 0u>;

class MillShapeHolesTest : public ::testing::Test {
protected:
    ~MillShapeHolesTest() override
    {
        CurrentEngineContext().tightCornerPoints.clear();
        CurrentEngineContext().cutterTable.clear();
    }
    EngineFixture::ErrorLog log;
};

struct HolesCase {
    const char* name;
    std::vector<Box> holes;
};

// A 40 x 20 mm outline with the holes cut out, each hole turning clockwise.
SurfaceVar Holed(const std::vector<Box>& holes)
{
    std::vector<MonoSurfaceVar> cut;
    for (const Box& hole : holes)
        cut.push_back(BoundedSurface(Path(hole).Reversed()));
    return CompositeSurface(BoundedSurface(Path(Box({0, 0}, {40, 20}))), cut);
}

double AreaOf(const MonoSurfaceVar& s)
{
    return AsSurfaceBase(s).Area(true, FineLinearizeOptions, EqualAngleMethod);
}

// A 3 mm cutter inside a 10 x 10 mm hole leaves its corners rounded by
// 1.5 mm; outside the outline it keeps the outline's corners.
void ExpectEveryHoleMilledFromInside(const std::vector<Box>& holes)
{
    const double radius = 1.5;
    const double millHoleArea = 100.0 - (4.0 - std::numbers::pi) * radius * radius;
    MillingHelpers helpers;
    const std::vector<SurfaceVar> shapes = GetMillShape(helpers.Development(), Holed(holes), 1, 3000, 1.0, -1, nullptr);
    ASSERT_EQ(shapes.size(), 1u);
    const auto* milled = boost::variant2::get_if<CompositeSurface>(&shapes[0]);
    ASSERT_NE(milled, nullptr);
    const Box outer = AsSurfaceBase(milled->Outer()).BoundingBox();
    EXPECT_NEAR(outer.Left(), 0.0, 0.01);
    EXPECT_NEAR(outer.Bottom(), 0.0, 0.01);
    EXPECT_NEAR(outer.Right(), 40.0, 0.01);
    EXPECT_NEAR(outer.Top(), 20.0, 0.01);
    ASSERT_EQ(milled->Holes().size(), holes.size());
    for (std::size_t h = 0; h < holes.size(); ++h) {
        SCOPED_TRACE(h);
        const Box& drawn = holes[h];
        const Box box = AsSurfaceBase(milled->Holes()[h]).BoundingBox();
        EXPECT_NEAR(box.Left(), drawn.Left(), 0.01);
        EXPECT_NEAR(box.Bottom(), drawn.Bottom(), 0.01);
        EXPECT_NEAR(box.Right(), drawn.Right(), 0.01);
        EXPECT_NEAR(box.Top(), drawn.Top(), 0.01);
        EXPECT_NEAR(AreaOf(milled->Holes()[h]), millHoleArea, 0.2);
    }
}

TEST_F(MillShapeHolesTest, EveryHoleIsMilledFromInside)
{
    const HolesCase cases[] = {
        {"one hole", {Box({5, 5}, {15, 15})}},
        {"two holes", {Box({5, 5}, {15, 15}), Box({25, 5}, {35, 15})}},
    };
    for (const HolesCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectEveryHoleMilledFromInside(c.holes);
    }
    EXPECT_TRUE(log.entries.empty());
}

} // namespace
