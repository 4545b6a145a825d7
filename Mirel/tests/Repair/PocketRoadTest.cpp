#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Development/ContourDeveloper.h"
#include "Figures/EngineContext.h"
#include "Figures/IntegerGeometry.h"
#include "PocketFixture.h"
#include "Repair/JoinerLineChainJoin.h"
#include "Repair/RepairCornerLineSort.h"

using namespace Halvorn::Mirel;
using namespace PocketFixture;

namespace {

// The distance from p to the nearest line of any chain of figure.
double DistanceToFigure(const FigurePoint& p, const AccessPPList& figure)
{
    double best = 1e18;
    for (std::int32_t c = 0; c < figure.chainCount; ++c) {
        const std::vector<FigurePoint>& points = *figure.ChainPoints(c);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const FigurePoint& a = points[i];
            const FigurePoint& b = points[(i + 1) % points.size()];
            const double dx = b.x - a.x;
            const double dy = b.y - a.y;
            const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            best = std::min(best, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
        }
    }
    return best;
}

// The distance from p to the nearest point of any chain of figure.
double DistanceToVertex(const FigurePoint& p, const AccessPPList& figure)
{
    double best = 1e18;
    for (std::int32_t c = 0; c < figure.chainCount; ++c)
        for (const FigurePoint& q : *figure.ChainPoints(c))
            best = std::min(best, std::hypot(static_cast<double>(p.x) - q.x, static_cast<double>(p.y) - q.y));
    return best;
}

// The whole road of a pocket: outline, best development, contour tree and
// passes, with the joiner and the line sort of the repair.
struct Road {
    ContourDeveloper d;
    JoinerLineChainJoin join;
    RepairCornerLineSort sort;
    AccessPPList figure;

    Road(std::int32_t tool, double ratio, bool islands = true, const Ring& outline = Rectangle(100000, 60000))
    {
        CurrentEngineContext().tightCornerPoints.clear();
        d.SetLineChainJoin(&join);
        d.SetCornerLineSort(&sort);
        AddRing(figure, outline);
        if (islands) {
            AddRing(figure, Island(30000, 30000, 8000));
            AddRing(figure, Island(70000, 30000, 8000));
        }
        d.Reset();
        d.SetToolDiameter(tool);
        d.SetStepoverRatio(ratio);
        d.BuildOuterContour(figure, 1);
    }
};

TEST(PocketRoadTest, OneStepOnlyBuildsTheFirstOffsetLevel)
{
    Road road(6000, 0.4);
    road.d.SetMaxLevels(-1);
    EXPECT_EQ(road.d.DevelopBest(0, 0), 2);
    ASSERT_EQ(road.d.Levels().size(), 2u);
    EXPECT_EQ(road.d.Levels()[1]->chainCount, 3) << "the pocket and both islands, offset once";
}

// Two squares joined by a slot narrower than the tool: the first offset
// level loses the slot's points, so it is rated for redevelopment under
// every option, none beating the base option, which is set again at the end.
TEST(PocketRoadTest, FirstLevelRatedBadlyUnderEveryOptionKeepsTheBaseOption)
{
    std::vector<std::pair<int, int>> dumbbell{{0, 0}, {20000, 0}, {20000, 9000}};
    for (int x = 21000; x < 50000; x += 1000)
        dumbbell.emplace_back(x, 9000);
    dumbbell.insert(dumbbell.end(), {{50000, 9000}, {50000, 0}, {70000, 0}, {70000, 20000}, {50000, 20000}});
    for (int x = 50000; x >= 20000; x -= 1000)
        dumbbell.emplace_back(x, 11000);
    dumbbell.insert(dumbbell.end(), {{20000, 20000}, {0, 20000}});
    for (const std::int32_t flags : {0x80, 0xC0}) {
        CurrentEngineContext().tightCornerPoints.clear();
        ContourDeveloper d;
        JoinerLineChainJoin join;
        d.SetLineChainJoin(&join);
        AccessPPList figure;
        AddRing(figure, dumbbell);
        d.SetToolDiameter(6000);
        d.SetEngineFlags(flags);
        d.BuildOuterContour(figure, 1);
        d.SetMaxLevels(-1);
        EXPECT_EQ(d.DevelopBest(0, 0), 2) << flags;
        EXPECT_LT(d.ReproductionPercent(), 65) << flags;
        EXPECT_EQ(d.EngineFlags(), flags) << "the best option is the base option";
        EXPECT_EQ(d.Levels()[1]->chainCount, 2) << "one offset per square";
    }
}

// A strip too narrow for a second full step of a coarse stepover: the
// closed-off first level is developed once more at half the tool, and that
// fine level becomes level 2, linked to the level before and milled.
TEST(PocketRoadTest, NarrowStripGetsAFineLevel)
{
    CurrentEngineContext().tightCornerPoints.clear();
    ContourDeveloper d;
    JoinerLineChainJoin join;
    d.SetLineChainJoin(&join);
    AccessPPList figure;
    AddRing(figure, Rectangle(100000, 16000));
    d.SetToolDiameter(6000);
    d.SetStepoverRatio(0.9);
    d.BuildOuterContour(figure, 1);
    d.SetMaxLevels(200);
    ASSERT_EQ(d.DevelopBest(0, 0), 3);
    EXPECT_EQ(d.FinishingDone(), 1);
    EXPECT_EQ(d.ApplBase().chainCount, 0);
    EXPECT_EQ(d.ToolDiameter(), 6000);
    const AccessPPList& fine = *d.Levels()[2];
    ASSERT_EQ(fine.chainCount, 1);
    const ChainBounds box = fine.chainBounds[0];
    EXPECT_NEAR(box.xmax - box.xmin, 94000 - 2 * 2700, 4) << "half the tool times the ratio inside level 1";
    EXPECT_NEAR(box.ymax - box.ymin, 10000 - 2 * 2700, 4);
    EXPECT_EQ(fine.sourceChain[0], 0);
    for (const FigurePoint& p : *fine.ChainPoints(0))
        EXPECT_TRUE(p.var2 < 0 || p.var2 / 1048576 == 0) << "linked to chain 0 of level 1";
    d.SelectSecondLevel();
    d.DevelopContours();
    ASSERT_EQ(d.MillList().chainCount, 1);
    for (const FigurePoint& p : *d.MillList().ChainPoints(0))
        EXPECT_GE(DistanceToFigure(p, figure), 3000 - 1);
}

// A square pocket with a coarse stepover: wherever a corner of a level lies
// more than a tool diameter from the level before, the passes leave
// material there, and the corner gets a corner line from the corner to the
// level before, which its pass visits.
TEST(PocketRoadTest, SquarePocketGetsACornerLineAtEveryCornerThatLeavesMaterial)
{
    Road road(6000, 0.9, false, Rectangle(60000, 60000));
    ContourDeveloper& d = road.d;
    d.SetMaxLevels(200);
    ASSERT_GE(d.DevelopBest(0, 0), 4);
    EXPECT_GE(d.LinkOffsetLevels(), 0);
    ASSERT_EQ(d.SelectSecondLevel(), 0);
    d.SetLinkByPathSearch(1);
    EXPECT_EQ(d.DevelopContours(), 0);

    std::vector<FigurePoint> pass;
    for (std::int32_t k = 0; k < d.MillList().chainCount; ++k)
        pass.insert(pass.end(), d.MillList().ChainPoints(k)->begin(), d.MillList().ChainPoints(k)->end());
    std::int32_t corners = 0;
    for (std::size_t L = 2; L < d.Levels().size(); ++L) {
        const AccessPPList& before = *d.Levels()[L - 1];
        const AccessPPList& level = *d.Levels()[L];
        for (std::int32_t c = 0; c < level.chainCount; ++c)
            for (const FigurePoint& p : *level.ChainPoints(c)) {
                if (DistanceToVertex(p, before) <= d.ToolDiameter())
                    continue;
                ++corners;
                ASSERT_EQ(p.var1, ContourDeveloper::cornerLinkMark) << "level " << L << " at " << p.x << "," << p.y;
                const FigureLine line = d.LineListA().GetLine(p.aux3);
                const bool forwards = SamePoint(line.start, p);
                EXPECT_TRUE(forwards || SamePoint(line.end, p)) << "the line begins at its corner";
                EXPECT_LE(DistanceToFigure(forwards ? line.end : line.start, before), 1.0)
                    << "and ends on the level before";
                const FigurePoint mid = LineMidpoint(line);
                EXPECT_TRUE(std::any_of(pass.begin(), pass.end(), [&](const FigurePoint& q) {
                    return SamePoint(q, mid);
                })) << "the pass visits it";
            }
    }
    EXPECT_GE(corners, 12) << "four corners on each of at least three levels";
    for (const FigurePoint& p : pass)
        EXPECT_GE(DistanceToFigure(p, road.figure), 3000 - 1) << p.x << "," << p.y;
}

struct RoadCase {
    double ratio;
    std::int32_t linkByPathSearch;
    bool islands;
    std::int32_t engineMode;
};

class PocketRoadPassesTest : public ::testing::TestWithParam<RoadCase> {};

// No point of the tool path comes closer to the figure than the tool
// radius, and every further level's links name chains of the level before.
TEST_P(PocketRoadPassesTest, ToolPathKeepsTheRadiusFromThePocketAndItsIslands)
{
    Road road(6000, GetParam().ratio, GetParam().islands);
    ContourDeveloper& d = road.d;
    d.SetMaxLevels(200);
    const std::int32_t levels = d.DevelopBest(0, 0);
    ASSERT_GE(levels, 4);
    for (std::size_t L = 1; L < d.Levels().size(); ++L) {
        const AccessPPList& level = *d.Levels()[L];
        const AccessPPList& before = *d.Levels()[L - 1];
        for (std::int32_t c = 0; c < level.chainCount; ++c) {
            EXPECT_LT(level.sourceChain[static_cast<std::size_t>(c)], before.chainCount) << L;
            for (const FigurePoint& p : *level.ChainPoints(c)) {
                if (p.var2 >= 0) {
                    EXPECT_LT(p.var2 / 1048576, before.chainCount) << "level " << L << " chain " << c;
                }
            }
        }
    }
    EXPECT_GE(d.LinkOffsetLevels(), 0);
    ASSERT_EQ(d.SelectSecondLevel(), 0);
    d.SetLinkByPathSearch(GetParam().linkByPathSearch);
    const std::int32_t mode = CurrentEngineContext().mode;
    CurrentEngineContext().mode = GetParam().engineMode;
    EXPECT_EQ(d.DevelopContours(), 0);
    CurrentEngineContext().mode = mode;
    ASSERT_GT(d.MillList().chainCount, 0);
    std::int32_t points = 0;
    for (std::int32_t k = 0; k < d.MillList().chainCount; ++k)
        for (const FigurePoint& p : *d.MillList().ChainPoints(k)) {
            ++points;
            EXPECT_GE(DistanceToFigure(p, road.figure), 3000 - 1) << p.x << "," << p.y;
        }
    EXPECT_GT(points, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PocketRoadPassesTest,
                         ::testing::Values(RoadCase{0.4, -1, true, 0}, RoadCase{0.9, 1, true, 0},
                                           RoadCase{0.9, 1, false, 0x80}));

} // namespace
