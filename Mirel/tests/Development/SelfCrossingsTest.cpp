/*
 * Tests how a chain that crosses itself is taken apart into simple chains. CollectSegmentCrossings
 * orders the crossings on one segment, ResolveSelfCrossings walks a chain along crossings found
 * beforehand, and DevelopChain does the whole job, from finding the crossings to choosing which
 * loops stay. ChoosePaths, tested last, picks paths that share no piece. DevelopChain's result is
 * the number of crossings, or a special value for a degenerate chain, and its output is appended
 * to the target list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Development/ContourDeveloper.h"
#include "Development/PathChoice.h"
#include "DevelopmentFixture.h"

namespace {

using namespace DevelopmentFixture;

// Compares exactly, so expected crossing points must already be rounded to whole units. Order is
// ignored because a loop may start at any of its points.
bool HasPoint(const XY& points, int x, int y)
{
    return std::find(points.begin(), points.end(), std::pair{x, y}) != points.end();
}

// Samples a curve given as radius over angle, the angle being passed in radians. A negative radius
// puts the point on the opposite side of the origin, which is how the limacon gets its inner loop.
// Steps of 144 degrees go round twice in five points and so draw the star.
XY Polar(int count, double firstDegrees, double stepDegrees, double (*radius)(double))
{
    XY out;
    for (int k = 0; k < count; ++k) {
        const double t = (firstDegrees + k * stepDegrees) * std::numbers::pi / 180.0;
        out.emplace_back(std::lround(radius(t) * std::cos(t)), std::lround(radius(t) * std::sin(t)));
    }
    return out;
}

// A limacon, counter-clockwise: its small inner loop crosses the chain once
// near (17, 0) and lies inside the large loop, turning the same way.
const XY limacon = Polar(24, 7.0, 15.0, [](double t) { return 1000.0 * (0.5 + std::cos(t)); });
// A five-pointed star drawn in one stroke, counter-clockwise: five crossings.
const XY star = Polar(5, 90.0, 144.0, [](double) { return 1000.0; });

TEST(SegmentCrossingsTest, NearestFirstWithTheSegmentSide)
{
    std::vector<IntersectionInfo> list(4);
    const auto set = [&](std::size_t i, int lineA, int lineB, int x) {
        list[i].lineA = lineA;
        list[i].lineB = lineB;
        list[i].point.x = x;
        list[i].point.y = 0;
        // The marker records the original index, so entries can be recognised after sorting.
        list[i].marker = static_cast<std::int32_t>(i);
    };
    set(0, 2, 5, 30);
    set(1, 0, 2, 10);
    set(2, 2, 7, 20);
    set(3, 2, 9, 5);
    // This crossing would be the nearest, at 5, but an invalid entry must not be collected. The
    // others come out by distance as 10, 20, 30, that is as entries 1, 2, 0.
    list[3].valid = 0;
    std::vector<IntersectionInfo> out;
    EXPECT_EQ(ContourDeveloper::CollectSegmentCrossings(Pt(0, 0), 2, list, out), 3);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].marker, 1);
    EXPECT_EQ(out[0].flag2, 0); // segment 2 is its second
    EXPECT_EQ(out[0].flag3, 1);
    EXPECT_EQ(out[1].marker, 2);
    // Here segment 2 is the crossing's lineA; in the entry before it was lineB, which gave 0.
    EXPECT_EQ(out[1].flag2, 1);
    EXPECT_EQ(out[2].marker, 0);
    EXPECT_EQ(out[2].extra1, 30);
    // No crossing names segment 4, so the count is zero.
    EXPECT_EQ(ContourDeveloper::CollectSegmentCrossings(Pt(0, 0), 4, list, out), 0);
}

TEST(SelfCrossingsTest, FigureEightGivesItsTwoLoops)
{
    ContourDeveloper d;
    AccessPPList source;
    AddChain(source, figureEight);
    AccessPPList target;
    AccessPPList level;
    std::vector<IntersectionInfo> crossings;
    ASSERT_GT(source.SelfIntersections(0, crossings), 0);
    // ResolveSelfCrossings does not look for crossings itself. They have to be found and handed
    // over first, or it fails as in the next test.
    d.SetIntersections(crossings);
    EXPECT_EQ(d.ResolveSelfCrossings(0, source, target, level), 0);
    ASSERT_EQ(target.chainCount, 2);
    std::vector<XY> loops{ChainXY(target, 0), ChainXY(target, 1)};
    // The order of the two loops is not part of the contract, so the one holding (2000, 0) is
    // moved to the front.
    std::sort(loops.begin(), loops.end(),
              [](const XY& a, const XY& b) { return HasPoint(a, 2000, 0) > HasPoint(b, 2000, 0); });
    for (const XY& loop : loops) {
        EXPECT_EQ(loop.size(), 3u);
        // The line from (0, 0) to (2000, 2000) meets the one between (2000, 0) and (0, 1000) at
        // 666.7 in x and y, rounded to 667. Both loops get this point as a corner.
        EXPECT_TRUE(HasPoint(loop, 667, 667));
    }
    EXPECT_TRUE(HasPoint(loops[0], 2000, 2000));
    EXPECT_TRUE(HasPoint(loops[1], 0, 0));
    EXPECT_TRUE(HasPoint(loops[1], 0, 1000));
}

// The target must stay empty on failure.
TEST(SelfCrossingsTest, ChainWithoutCrossingPointsIsAnError)
{
    ContourDeveloper d;
    AccessPPList source;
    AddChain(source, Square(0, 0, 100));
    AccessPPList target;
    AccessPPList level;
    EXPECT_EQ(d.ResolveSelfCrossings(0, source, target, level), -1);
    EXPECT_EQ(target.chainCount, 0);
}

TEST(DevelopChainTest, PlainChainsAreCopiedAndClassified)
{
    ContourDeveloper d;
    AccessPPList source;
    AddChain(source, Square(0, 0, 1000));
    AddChain(source, XY{{0, 0}, {10, 0}, {10, 10}});
    // Passing unset lets the type follow from the direction of the points. DevelopChain compares
    // loops with this type, so the source is classified first.
    source.ClassifyChain(0, ChainType::unset);
    source.ClassifyChain(1, ChainType::unset);
    AccessPPList target;
    EXPECT_EQ(d.DevelopChain(0, source, target), 0);
    EXPECT_EQ(d.DevelopChain(1, source, target), 0);
    ASSERT_EQ(target.chainCount, 2);
    EXPECT_EQ(ChainXY(target, 0), Square(0, 0, 1000));
    EXPECT_EQ(target.chainType[0], ChainType::counterClockwise);
}

// The two loops turn opposite ways. The one that turns like the whole chain keeps its type; the
// other stays in the target marked as dropped, so chainCount alone does not tell how many loops
// are live.
TEST(DevelopChainTest, FigureEightKeepsTheLoopOfItsOrientation)
{
    ContourDeveloper d;
    AccessPPList source;
    AddChain(source, figureEight);
    source.ClassifyChain(0, ChainType::unset);
    ASSERT_EQ(source.chainType[0], ChainType::counterClockwise);
    AccessPPList target;
    EXPECT_EQ(d.DevelopChain(0, source, target), 1);
    ASSERT_EQ(target.chainCount, 2);
    std::int32_t kept = 0;
    for (std::int32_t c = 0; c < 2; ++c)
        if (target.chainType[static_cast<std::size_t>(c)] == ChainType::counterClockwise) {
            ++kept;
            EXPECT_TRUE(HasPoint(ChainXY(target, c), 2000, 2000));
        } else {
            EXPECT_EQ(target.chainType[static_cast<std::size_t>(c)], ChainType::dropped);
        }
    EXPECT_EQ(kept, 1);
}

TEST(DevelopChainTest, HoleWhoseLoopsNestKeepsTheLargerLoop)
{
    for (const bool hole : {true, false}) {
        ContourDeveloper d;
        AccessPPList source;
        AddChain(source, hole ? Reversed(limacon) : limacon);
        source.ClassifyChain(0, ChainType::unset);
        ASSERT_EQ(source.chainType[0], hole ? ChainType::clockwise : ChainType::counterClockwise);
        AccessPPList target;
        EXPECT_EQ(d.DevelopChain(0, source, target), 1);
        // Nested holes of one source leave only the outer one; nested outer
        // loops both stay.
        ASSERT_EQ(target.chainCount, hole ? 1 : 2) << hole;
        std::int32_t large = -1;
        for (std::int32_t c = 0; c < target.chainCount; ++c) {
            EXPECT_EQ(target.chainType[static_cast<std::size_t>(c)], source.chainType[0]);
            // This is the limacon's first point: at 7 degrees the radius is 1492.5, which gives
            // (1481, 182). It lies on the large loop and so identifies it.
            if (HasPoint(ChainXY(target, c), 1481, 182))
                large = c;
        }
        EXPECT_GE(large, 0) << hole;
    }
}

TEST(DevelopChainTest, StarBecomesItsOutlineThroughThePathSearch)
{
    for (const bool clockwise : {false, true}) {
        ContourDeveloper d;
        AccessPPList source;
        AddChain(source, clockwise ? Reversed(star) : star);
        source.ClassifyChain(0, ChainType::unset);
        AccessPPList target;
        EXPECT_EQ(d.DevelopChain(0, source, target), 5);
        ASSERT_EQ(target.chainCount, 1) << clockwise;
        EXPECT_EQ(target.chainType[0], source.chainType[0]);
        const XY outline = ChainXY(target, 0);
        // Five tips and five crossings. The inner pentagon does not come out as a chain of its
        // own.
        EXPECT_EQ(outline.size(), 10u);
        for (const auto& [x, y] : star)
            EXPECT_TRUE(HasPoint(outline, x, y)) << x << "," << y;
        // The five crossings between the tips.
        for (const auto& [x, y] : XY{{-225, 309}, {225, 309}, {-363, -118}, {363, -118}, {0, -382}})
            EXPECT_TRUE(HasPoint(outline, x, y)) << x << "," << y;
    }
}

TEST(DevelopChainTest, ChainCrossingItselfAtEveryLineIsDegenerate)
{
    ContourDeveloper d;
    AccessPPList source;
    AddChain(source, spikes);
    AccessPPList target;
    EXPECT_EQ(d.DevelopChain(0, source, target), DevelopedChain::degenerate);
    EXPECT_EQ(target.chainCount, 0);
    // No points may be left under construction either, or they would end up in the next chain
    // added to this target.
    EXPECT_EQ(target.BuildPointCount(), 0);
}

TEST(DevelopChainTest, FirstLevelMarkTakesTheFirstLevelDistance)
{
    ContourDeveloper d;
    AccessPPList source;
    // The mark travels in sourceParent. It takes effect only while the level count is still 0,
    // which the loop below shows by running the same source with 0 and 1.
    AddChain(source, Square(0, 0, 1000), ChainType::unset, DevelopedChain::firstLevelMark);
    source.levelDistance = 300;
    source.firstLevelDistance = 700;
    // The copy takes over the distance in use while the chain develops; the
    // source and the developer return to the level distance afterwards.
    for (const std::int32_t levels : {0, 1}) {
        d.SetLevelCount(levels);
        AccessPPList target;
        d.DevelopChain(0, source, target);
        ASSERT_EQ(target.chainCount, 1);
        EXPECT_EQ(target.offsetDistance, levels == 0 ? 700 : 300) << levels;
        // The first-level distance holds only during the call; left in place, it would also apply
        // to whatever is developed next.
        EXPECT_EQ(d.LevelOffset(), 300);
        EXPECT_EQ(source.offsetDistance, 300);
    }
}

struct ChoiceCase {
    // Each path is a list of piece numbers. Two paths conflict when they have a piece in common.
    std::vector<std::vector<std::int32_t>> paths;
    std::vector<double> weights;
    // Indices into paths, in ascending order.
    std::vector<std::int32_t> chosen;
};

class PathChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(PathChoiceTest, BestPairAndEveryPathThatConflictsWithNeither)
{
    EXPECT_EQ(ChoosePaths(GetParam().paths, GetParam().weights), GetParam().chosen);
}

// In the first case paths 0 and 1 weigh 31 together, as do 0 and 2, and the earlier pair wins the
// tie. Path 2 is then barred by piece 1, while path 3 is free to join. No paths at all give an
// empty choice.
INSTANTIATE_TEST_SUITE_P(Cases, PathChoiceTest,
                         ::testing::Values(
                             // Paths 1 and 2 share piece 1; path 3 shares nothing with the chosen
                             // pair and is taken as well.
                             ChoiceCase{{{0}, {1, 2}, {1, 3}, {4}}, {10, 21, 21, 10}, {0, 1, 3}},
                             // The first two paths both share a piece with path 2, which opens a
                             // group of its own: they cannot pair, and path 2 alone weighs more.
                             ChoiceCase{{{0, 1}, {2}, {1, 2}}, {10, 10, 15}, {2}},
                             // Without any weight the first path is taken.
                             ChoiceCase{{{0}, {1}}, {0, 0}, {0}}, ChoiceCase{{}, {}, {}}));

} // namespace
