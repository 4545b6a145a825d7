/*
 * Checks cutting a span out of a sorted set of intervals, and keeping or dropping a range given as
 * an Interval. Both tests run tables of sets through the free functions and compare whole sets, so
 * the order and number of the remaining pieces count too. The direction of the range carries
 * meaning: a reversed one stands for everything outside its two values.
 */
#include "Geometry/ParameterRangeSet.h"

#include <gtest/gtest.h>

using namespace Halvorn;

namespace {

using Set = ParameterRangeSet;

TEST(ParameterRangeSetTest, CutBetweenTwoValues)
{
    struct Case {
        Set set;
        double lo, hi;
        Set expected;
    };
    const Case cases[] = {
        {{{0, 10}}, 2, 5, {{0, 2}, {5, 10}}},
        {{{0, 1}, {3, 4}, {6, 8}}, 2, 5, {{0, 1}, {6, 8}}},
        {{{0, 3}, {4, 8}}, 2, 5, {{0, 2}, {5, 8}}},
        {{{0, 3}, {4, 5}, {6, 8}}, 2, 7, {{0, 2}, {7, 8}}},
        {{{0, 3}, {4, 5}}, 2, 5, {{0, 2}}},
        {{{0, 2}, {5, 8}}, 2, 5, {{0, 2}, {5, 8}}},
        {{{0, 2}}, 3, 5, {{0, 2}}},
        {{{4, 6}}, 2, 8, {}},
        {{{0, 1}, {3, 9}}, 4, 6.5, {{0, 1}, {3, 4}, {6.5, 9}}},
        {{{0, 5}, {7, 9}}, 2, 5, {{0, 2}, {7, 9}}},
        // A split ahead of later intervals, which move up by one.
        {{{0, 5}, {7, 9}, {11, 12}}, 1, 2.5, {{0, 1}, {2.5, 5}, {7, 9}, {11, 12}}},
        {{{0, 1}, {3, 9}, {11, 12}}, 4, 6.5, {{0, 1}, {3, 4}, {6.5, 9}, {11, 12}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CutParameterRange(c.set, c.lo, c.hi), c.expected) << c.lo << " " << c.hi;
}

TEST(ParameterRangeSetTest, KeepAndDropRanges)
{
    struct Case {
        Set set;
        Interval range;
        Set kept, dropped;
    };
    // For the set 0 to 10, the range {8, 2} keeps 0 to 2 and 8 to 10 and drops 2 to 8. An empty
    // range such as {3, 3} keeps nothing and drops nothing.
    const Case cases[] = {
        {{{0, 10}}, {8, 2}, {{0, 2}, {8, 10}}, {{2, 8}}},
        {{{0, 10}}, {3, 3}, {}, {{0, 10}}},
        {{{0, 10}}, {2, 6}, {{2, 6}}, {{0, 2}, {6, 10}}},
        {{{0, 2}, {5, 8}}, {2, 5}, {}, {{0, 2}, {5, 8}}},
        {{{1, 3}, {4, 9}}, {8, 2}, {{1, 2}, {8, 9}}, {{2, 3}, {4, 8}}},
        {{}, {1, 2}, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeepParameterRange(c.set, c.range), c.kept) << c.range;
        EXPECT_EQ(DropParameterRange(c.set, c.range), c.dropped) << c.range;
        EXPECT_EQ(RemoveParameterRange(c.set, c.range), c.dropped) << c.range;
        // The in-place variant overwrites its argument, so it works on a copy and must agree with
        // the two variants that return a set.
        Set inPlace = c.set;
        DropParameterRangeIn(inPlace, c.range);
        EXPECT_EQ(inPlace, c.dropped) << c.range;
    }
}

} // namespace
