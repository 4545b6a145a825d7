/*
 * Compares the answers of a containment index, built from the selected chain of an AccessPPList,
 * with those of the list's own ContainsPoint. The index constructor takes only the list, so a
 * chain has to be added and selected first. The parameterised test scans a grid around six shapes;
 * the two tests after it pin down when the index declines to serve and when it still counts as
 * describing a list.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "FigureFixture.h"
#include "Figures/ChainContainmentIndex.h"

using namespace Halvorn::Mirel;
using namespace FigureFixture;

namespace {

using Points = std::vector<std::pair<int, int>>;

// A jagged outline of `teeth` teeth 3 units wide of varying heights, many
// of them sharing their heights, over a flat bottom.
Points Coastline(int teeth)
{
    Points points{{0, 0}, {3 * teeth, 0}};
    for (int k = teeth; k-- > 0;) {
        // Tips range from 20 to 32 and notches from 8 to 18, so a notch never reaches a tip. Tip
        // heights recur every 13 teeth and notch heights every 11: the tips of teeth 0 and 13 both
        // stand at 20.
        points.emplace_back(3 * k + 2, 20 + (k * 7) % 13);
        points.emplace_back(3 * k, 8 + (k * 5) % 11);
    }
    return points;
}

struct ContainmentCase {
    std::string name;
    Points points;
};

class ChainContainmentIndexTest : public ::testing::TestWithParam<ContainmentCase> {};

// The index answers as the chain's own ContainsPoint at every point of a
// grid over its box and a little beyond: vertices on the probe, level
// lines, points on the outline, crossings of the chain with itself.
TEST_P(ChainContainmentIndexTest, AnswersAsContainsPointEverywhere)
{
    AccessPPList list;
    AddChain(list, GetParam().points);
    list.SelectChain(0);
    const ChainContainmentIndex index(list);
    ASSERT_TRUE(index.Serves());
    const ChainBounds& box = list.chainBounds[0];
    std::int32_t inside = 0;
    for (std::int32_t y = box.ymin - 7; y <= box.ymax + 7; ++y)
        for (std::int32_t x = box.xmin - 7; x <= box.xmax + 7; ++x) {
            const FigurePoint p = Point(x, y);
            const bool expected = list.ContainsPoint(p);
            ASSERT_EQ(index.Contains(p), expected) << x << ", " << y;
            inside += expected ? 1 : 0;
        }
    // Guards against an empty comparison: if both sides answered false all over the grid, the loop
    // alone would still pass.
    EXPECT_GT(inside, 0);
}

// BowTie crosses itself at (20, 15), Repeats has doubled corners and points in the middle of
// straight sides, and Coastline(150) has 302 points.
INSTANTIATE_TEST_SUITE_P(
    Chains, ChainContainmentIndexTest,
    ::testing::Values(
        ContainmentCase{"ZigZag",
                        {{0, 0}, {60, 0}, {60, 40}, {50, 20}, {40, 40}, {30, 20}, {20, 40}, {10, 20}, {0, 40}}},
        ContainmentCase{"Comb",
                        {{0, 0},
                         {50, 0},
                         {50, 30},
                         {40, 30},
                         {40, 10},
                         {30, 10},
                         {30, 30},
                         {20, 30},
                         {20, 10},
                         {10, 10},
                         {10, 30},
                         {0, 30}}},
        ContainmentCase{"BowTie", {{0, 0}, {40, 30}, {40, 0}, {0, 30}}},
        ContainmentCase{"Spike", {{0, 0}, {30, 0}, {30, 10}, {20, 10}, {15, 25}, {10, 10}, {0, 10}}},
        ContainmentCase{"Repeats", {{5, 3}, {5, 3}, {25, 3}, {45, 3}, {45, 33}, {45, 33}, {25, 33}, {5, 33}}},
        ContainmentCase{"Coastline", Coastline(150)}),
    [](const ::testing::TestParamInfo<ContainmentCase>& info) { return info.param.name; });

TEST(ChainContainmentIndexServesTest, NotForCoordinatesBeyondItsReach)
{
    for (const auto& [far, serves] : {std::pair{2000000, true}, {2100000, false}}) {
        AccessPPList list;
        AddChain(list, {{0, 0}, {far, 0}, {far, 1000}, {0, 1000}});
        list.SelectChain(0);
        const ChainContainmentIndex index(list);
        EXPECT_EQ(index.Serves(), serves) << far;
        // (500, 500) lies inside the rectangle in both rounds, so the false for 2100000 says only
        // that the index does not serve. A caller has to ask Serves before relying on Contains.
        EXPECT_EQ(index.Contains(Point(500, 500)), serves) << far;
    }
}

TEST(ChainContainmentIndexServesTest, DescribesOnlyTheChainItWasMadeOf)
{
    AccessPPList list;
    AddChain(list, square);
    AddChain(list, square);
    list.SelectChain(0);
    const ChainContainmentIndex index(list);
    EXPECT_TRUE(index.Describes(list));
    list.SelectChain(1);
    EXPECT_TRUE(index.Describes(list)) << "the same places and box";
    FigurePoint moved = list.GetPoint(2);
    moved.x += 1;
    // The moved point is a local copy, so the list changes only here. One unit at one point of the
    // selected chain is enough to end the match.
    list.SetPoint(moved, 2, 1);
    EXPECT_FALSE(index.Describes(list));
}

} // namespace
