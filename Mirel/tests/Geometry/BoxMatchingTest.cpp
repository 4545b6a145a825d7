/*
 * Checks three parts of the box matching code: containment with a margin, the sorting of two box
 * lists into matched, empty and loose boxes, and the numbering with its table lookup. The list
 * test fills its result lists with dummy entries before the first call and reuses them for the
 * second, so leftovers from either would show in the sizes.
 */
#include "Geometry/BoxMatching.h"

#include <gtest/gtest.h>

using namespace Halvorn;

namespace {

using Box = Rect<double, 0u>;

// Compares the corners exactly and in their stored order, so a box with swapped corners counts as
// different here, although BoxContainsWithMargin treats it alike.
bool Same(const Box& a, const Box& b)
{
    return a.first == b.first && a.second == b.second;
}

TEST(BoxMatchingTest, ContainsWithAMarginOfTwo)
{
    struct Case {
        Box outer;
        Box inner;
        bool contains;
    };
    // Each side needs its own distance of at least 2: an inner box starting at x = 1 fails through
    // its left side alone. The point in the 3 by 3 box fails too, being only 1.5 from every side.
    const Case cases[] = {
        {{{0, 0}, {10, 10}}, {{2, 2}, {8, 8}}, true}, // exactly the margin
        {{{0, 0}, {10, 10}}, {{1, 2}, {8, 8}}, false},       {{{0, 0}, {10, 10}}, {{2, 2}, {8, 8.5}}, false},
        {{{10, 10}, {0, 0}}, {{8, 8}, {2, 2}}, true}, // corners in any order
        {{{0, 0}, {10, 10}}, {{5, 5}, {5, 5}}, true}, // a point
        {{{0, 0}, {3, 3}}, {{1.5, 1.5}, {1.5, 1.5}}, false}, {{{2, 2}, {8, 8}}, {{0, 0}, {10, 10}}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoxContainsWithMargin(c.outer, c.inner), c.contains);
}

TEST(BoxMatchingTest, MatchesInnerBoxesToTheOuterBoxesThatHoldThem)
{
    const std::vector<Box> outer = {
        {{0, 0}, {100, 100}},  // holds the first two inner boxes
        {{200, 0}, {220, 20}}, // holds nothing
        {{0, 0}, {50, 50}},    // nested in the first: holds the first inner box too
    };
    const std::vector<Box> inner = {
        {{10, 10}, {20, 20}}, {{60, 60}, {70, 70}}, {{300, 300}, {310, 310}}, // in no box
    };
    // The result lists are emptied first.
    std::vector<MatchedBoxes> matched(3);
    std::vector<Box> emptyOuter(2);
    std::vector<Box> looseInner(1);
    MatchBoxLists(outer, inner, matched, emptyOuter, looseInner);

    // The sizes are asserted, not just expected, because the lines after them index into the
    // lists.
    ASSERT_EQ(matched.size(), 2u);
    EXPECT_TRUE(Same(matched[0].outer, outer[0]));
    ASSERT_EQ(matched[0].inner.size(), 2u);
    EXPECT_TRUE(Same(matched[0].inner[0], inner[0]));
    EXPECT_TRUE(Same(matched[0].inner[1], inner[1]));
    // An inner box may belong to several outer boxes: inner[0] is listed under outer[0] and again
    // under outer[2]. The matches follow the order of the outer list, with the empty outer[1] left
    // out.
    EXPECT_TRUE(Same(matched[1].outer, outer[2]));
    ASSERT_EQ(matched[1].inner.size(), 1u);
    EXPECT_TRUE(Same(matched[1].inner[0], inner[0]));
    ASSERT_EQ(emptyOuter.size(), 1u);
    EXPECT_TRUE(Same(emptyOuter[0], outer[1]));
    ASSERT_EQ(looseInner.size(), 1u);
    EXPECT_TRUE(Same(looseInner[0], inner[2]));

    MatchBoxLists({}, inner, matched, emptyOuter, looseInner);
    EXPECT_TRUE(matched.empty());
    EXPECT_TRUE(emptyOuter.empty());
    // With no outer boxes, every inner box is loose.
    EXPECT_EQ(looseInner.size(), 3u);
}

TEST(BoxMatchingTest, NumbersAndTableLookups)
{
    const std::vector<NumberedBox> numbered = NumberBoxes({{{0, 0}, {1, 1}}, {{2, 2}, {3, 3}}});
    ASSERT_EQ(numbered.size(), 2u);
    // Numbers start at 1, not at the vector index 0.
    EXPECT_EQ(numbered[0].number, 1);
    EXPECT_EQ(numbered[1].number, 2);
    EXPECT_TRUE(Same(numbered[1].box, {{2, 2}, {3, 3}}));

    BoxMatchTable table;
    // The key 3 is an outer number, and its entry holds the inner box numbered 5. With true the
    // lookup goes by the outer numbers, with false by the inner ones, so 3 and 5 each match under
    // one flag only.
    table[3] = {{{0, 0}, {10, 10}}, {{5, {{2, 2}, {3, 3}}}}};
    EXPECT_TRUE(BoxIndexMatched(3, table, true));
    EXPECT_FALSE(BoxIndexMatched(5, table, true));
    EXPECT_TRUE(BoxIndexMatched(5, table, false));
    EXPECT_FALSE(BoxIndexMatched(3, table, false));
    EXPECT_FALSE(BoxIndexMatched(1, BoxMatchTable(), false));
}

} // namespace
