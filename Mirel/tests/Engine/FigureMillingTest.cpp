#include <gtest/gtest.h>

#include <wx/log.h>

#include <memory>
#include <vector>

#include "Engine/MirelEngine.h"
#include "Engine/Shapes.h"
#include "EngineFixture.h"
#include "ErrorLog.h"
#include "Figures/EngineContext.h"
#include "Paths/Path.h"
#include "Support/Goof.h"
#include "Surfaces/BoundedSurface.h"

using namespace Halvorn;
using namespace Halvorn::Mirel;
using namespace EngineFixture;

namespace {

// Closed when the last point repeats the first: the path returns to its
// start; open otherwise: its last point is marked as the end.
TEST(FollowContours, PathsFollowTheChains)
{
    MirelEngine engine;
    AccessPointVector figure;
    AddInputChain(figure, Lines({{0, 0}, {10000, 0}, {10000, 10000}, {0, 0}}), 7);
    AddInputChain(figure, Lines({{20000, 0}, {30000, 0}, {30000, 5000}}), 7);
    AccessMillPointList paths;
    ASSERT_EQ(engine.FollowContours(&figure, &paths), 0);
    EXPECT_EQ(figure.type[0], ChainType::closed);
    EXPECT_EQ(figure.type[1], ChainType::open);
    ASSERT_EQ(paths.chainCount, 2);

    const std::vector<FigurePoint>& closed = *paths.ChainPoints(0);
    ASSERT_GE(closed.size(), 2u);
    EXPECT_EQ(closed.front().typ, PointKind::chainStart);
    EXPECT_EQ(closed.back().x, closed.front().x);
    EXPECT_EQ(closed.back().y, closed.front().y);
    EXPECT_EQ(closed.back().typ, 0);

    const std::vector<FigurePoint>& open = *paths.ChainPoints(1);
    ASSERT_EQ(open.size(), 3u);
    EXPECT_EQ(open.front().typ, PointKind::chainStart);
    EXPECT_EQ(open[1].typ, 0);
    EXPECT_EQ(open.back().typ, PointKind::chainEnd);
    EXPECT_EQ(open.back().x, 30000);
    EXPECT_EQ(open.back().y, 5000);
}

// Given no chain joiner, milling a whole figure fails cleanly and the mill
// shape is empty, with the cause logged.
TEST(FigureMilling, WithoutAChainJoinerNothingIsMilled)
{
    MirelEngine engine;
    engine.SetToolDiameter(3000);
    AccessPointVector figure;
    AddInputChain(figure, Lines({{0, 0}, {20000, 0}, {20000, 10000}, {0, 10000}}), 0);
    engine.SetMode(7);
    EXPECT_EQ(engine.MillFigure(&figure, false, false, false), -1);
    EXPECT_EQ(engine.LastError(), "No chain joiner installed. Figure can't be milled.");
    EXPECT_EQ(engine.Context().mode, 7);

    ErrorLog log;
    const SurfaceVar outline = BoundedSurface(Path(Rect<double, 0u>({0, 0}, {20, 10})));
    EXPECT_TRUE(GetMillShape(DevelopmentHelpers{}, outline, 4, 3000, 1.0, -1, nullptr).empty());
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].function, "GetMillShape");
}

} // namespace
