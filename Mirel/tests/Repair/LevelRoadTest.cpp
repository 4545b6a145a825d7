/*
 * Steps a pocket with a hole one level inward and checks the extents, chain types and links of the
 * result. Two rings fill the developer's current list, a fresh level is added, and BuildNextLevel
 * works with the joiner, tool diameter and ratio set before it. The new chains are then read
 * through Contour() again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "Development/ContourDeveloper.h"
#include "Figures/EngineContext.h"
#include "Repair/JoinerLineChainJoin.h"

using namespace Halvorn::Mirel;

namespace {

// A pocket of one square and a square hole, stepped through two levels by
// offsetting, trimming through the chain joiner and building each level.
TEST(LevelRoadTest, PocketLevelsStepInwardAroundTheHole)
{
    // The engine context lives outside the developer, so corner points of an earlier run would
    // still be in it.
    CurrentEngineContext().tightCornerPoints.clear();
    ContourDeveloper d;
    JoinerLineChainJoin join;
    d.SetLineChainJoin(&join);
    AccessPPList& level = d.Contour();
    const auto add = [&](std::initializer_list<std::pair<int, int>> points) {
        for (const auto& [x, y] : points) {
            FigurePoint p = FigurePointXY(x, y);
            p.typ = 0;
            p.var1 = 0;
            p.aux1 = 0;
            level.AddPoint(p);
        }
        level.CloseChain(true);
        level.ClassifyChain(level.chainCount - 1, ChainType::unset);
    };
    add({{0, 0}, {40000, 0}, {40000, 40000}, {0, 40000}});
    add({{15000, 15000}, {15000, 25000}, {25000, 25000}, {25000, 15000}});
    // Each ring names the other as partner, which gives the step links to carry over.
    level.linkedChain[0] = 1;
    level.linkedChain[1] = 0;
    d.AddLevel(std::make_unique<AccessPPList>());
    d.SetToolDiameter(4000);
    d.SetStepoverRatio(0.5);
    d.BuildNextLevel();
    ASSERT_EQ(d.LevelCount(), 1);
    AccessPPList& next = d.Contour();
    ASSERT_EQ(next.chainCount, 2);
    // 4000 * 0.5 makes a step of 2000: the square shrinks to 2000..38000 and the hole grows from
    // 15000..25000 to 13000..27000.
    EXPECT_EQ(d.LevelOffset(), 2000);
    for (std::int32_t c = 0; c < 2; ++c) {
        next.SelectChain(c);
        std::int32_t xmax = -1000000;
        std::int32_t xmin = 1000000;
        for (std::int32_t k = 0; k < next.currentPointCount; ++k) {
            xmax = std::max(xmax, next.GetPoint(k).x);
            xmin = std::min(xmin, next.GetPoint(k).x);
        }
        // The chain type tells square from hole, so either order of the new chains passes.
        if (next.chainType[static_cast<std::size_t>(c)] == ChainType::counterClockwise) {
            EXPECT_NEAR(xmin, 2000, 2);
            EXPECT_NEAR(xmax, 38000, 2);
        } else {
            EXPECT_EQ(next.chainType[static_cast<std::size_t>(c)], ChainType::clockwise);
            EXPECT_NEAR(xmin, 13000, 40) << "the hole grows by the step";
            EXPECT_NEAR(xmax, 27000, 40);
        }
        const std::int32_t parent = next.sourceChain[static_cast<std::size_t>(c)];
        EXPECT_EQ(parent, next.chainType[static_cast<std::size_t>(c)] == ChainType::counterClockwise ? 0 : 1);
        EXPECT_EQ(next.linkedChain[static_cast<std::size_t>(c)], 1 - c) << "partners follow their parents";
    }
}

} // namespace
