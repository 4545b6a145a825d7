// Paths followed by the milling engine through the panel library's wrapper.
#include "Other/MirelChains.h"
#include "Other/MirelProcessor.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

using namespace Halvorn::PWCore;
using Halvorn::Path;
using Halvorn::Mirel::AccessMillPointList;
using Halvorn::Mirel::FigurePoint;
using Halvorn::Mirel::MirelEngine;

namespace {

using P = Halvorn::Point<double, 0u>;

Path Through(const std::vector<P>& points)
{
    Path path(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        path.LineTo(points[i]);
    return path;
}

// (x, y, typ) of every point of every tool path.
using Row = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

std::vector<std::vector<Row>> Rows(AccessMillPointList& list)
{
    std::vector<std::vector<Row>> rows;
    for (std::int32_t c = 0; c < list.chainCount; ++c) {
        rows.emplace_back();
        for (const FigurePoint& p : *list.ChainPoints(c))
            rows.back().emplace_back(p.x, p.y, p.typ);
    }
    return rows;
}

// Open paths end with their last point marked; closed ones return to their
// start; millimetres become 1/1000 mm.
TEST(MirelProcessor, FollowsEachPathExactly)
{
    CMIRELProcessor processor;
    AccessMillPointList list;
    processor.FollowPaths({Through({{0, 0}, {10, 0}, {10, 5}}), Through({{20, 0}, {30, 0}, {30, 10}, {20, 0}})}, list);
    const std::vector<std::vector<Row>> expected{
        {{0, 0, 128}, {10000, 0, 0}, {10000, 5000, 64}},
        {{20000, 0, 128}, {30000, 0, 0}, {30000, 10000, 0}, {20000, 0, 0}},
    };
    EXPECT_EQ(Rows(list), expected);
}

// A path that comes to one straight line keeps its tool path, through the
// line's midpoint; one that comes to a single point has none.
TEST(MirelProcessor, SingleLinesAreFollowed)
{
    struct Case {
        std::vector<P> points;
        std::vector<std::vector<Row>> paths;
    } cases[] = {
        {{{0, 20}, {5.001, 21}}, {{{0, 20000, 128}, {2500, 20500, 0}, {5001, 21000, 64}}}},
        // Repeated points at either end merge into the line's ends.
        {{{0, 0}, {0.001, 0}, {1, 0}, {1, 0}}, {{{0, 0, 128}, {500, 0, 0}, {1000, 0, 64}}}},
        {{{0, 0}, {0, 0}}, {}},
        {{{0, 0}, {0.001, 0.001}}, {}},
    };
    CMIRELProcessor processor;
    for (const Case& c : cases) {
        AccessMillPointList list;
        processor.FollowPaths({Through(c.points)}, list);
        EXPECT_EQ(Rows(list), c.paths) << c.points.back().x;
    }
}

// An arc is followed along its curve, not cut short by a chord to its end.
TEST(MirelProcessor, ArcsAreFollowedAlongTheirCurve)
{
    CMIRELProcessor processor;
    Path half(P(10, 0));
    half.ArcToCenter(P(-10, 0), P(0, 0), Halvorn::Direction::Positive);
    AccessMillPointList list;
    processor.FollowPaths({half}, list);
    ASSERT_EQ(list.chainCount, 1);
    const std::vector<FigurePoint>& points = *list.ChainPoints(0);
    ASSERT_GT(points.size(), 3u);
    EXPECT_EQ(std::make_pair(points.front().x, points.front().y), std::make_pair(10000, 0));
    EXPECT_EQ(std::make_pair(points.back().x, points.back().y), std::make_pair(-10000, 0));
    for (const FigurePoint& p : points) {
        EXPECT_NEAR(std::hypot(p.x, p.y), 10000.0, 50.0);
        EXPECT_GE(p.y, -1);
    }
}

// Every run starts from a clean engine: nothing of an earlier run, of the
// engine's own input or of its milling settings is left.
TEST(MirelProcessor, EachRunStartsAfresh)
{
    MirelEngine engine;
    engine.SetToolDiameter(3000);
    engine.SetAngleTolerance(45.0f);
    engine.InputFigure().AddPoint(Halvorn::Mirel::BlankInputPointAt(5, 5));
    engine.InputFigure().CloseChain();
    CMIRELProcessor processor(&engine);
    EXPECT_EQ(engine.AngleTolerance(), 10.0f);
    AccessMillPointList list;
    processor.FollowPaths({Through({{0, 0}, {10, 0}}), Through({{0, 5}, {10, 5}})}, list);
    processor.FollowPaths({Through({{1, 1}, {2, 1}, {2, 2}})}, list);
    EXPECT_EQ(Rows(list), (std::vector<std::vector<Row>>{{{1000, 1000, 128}, {2000, 1000, 0}, {2000, 2000, 64}}}));
    EXPECT_EQ(engine.InputFigure().Count(), 0);
    EXPECT_EQ(engine.ToolDiameter(), 0);
    processor.FollowPaths({}, list);
    EXPECT_EQ(list.chainCount, 0);
}

// The conversion's and the engine's errors reach the caller.
TEST(MirelProcessor, ErrorsPassThrough)
{
    CMIRELProcessor processor;
    AccessMillPointList list;
    EXPECT_THROW(processor.FollowPaths({Through({{0, 0}, {3e6, 0}})}, list), Halvorn::ValueError);
    // The wrapper stays usable.
    processor.FollowPaths({Through({{0, 0}, {1, 0}})}, list);
    EXPECT_EQ(list.chainCount, 1);
}

// A borrowed engine outlives the wrapper (an own one goes with it: the
// sanitizer's leak check would report it otherwise).
TEST(MirelProcessor, ABorrowedEngineOutlivesTheWrapper)
{
    MirelEngine engine;
    {
        CMIRELProcessor processor(&engine);
        EXPECT_EQ(&processor.Engine(), &engine);
    }
    {
        CMIRELProcessor own;
    }
    AccessMillPointList list;
    CMIRELProcessor again(&engine);
    again.FollowPaths({Through({{0, 0}, {1, 0}})}, list);
    EXPECT_EQ(list.chainCount, 1);
}

} // namespace
