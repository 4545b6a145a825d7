/*
 * Checks a container that keeps distinct doubles in rising order and is used like a std::set, with
 * insertion, search, counting and erasing through iterators. The first test builds a new container
 * for each order of insertion; the steps of the second share one container, so each relies on what
 * the steps before it left there.
 */
#include "Offset/EdgesTableLevels.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

using namespace Halvorn;

namespace {

std::vector<double> Listed(const EdgesTableLevels& levels)
{
    return {levels.begin(), levels.end()};
}

} // namespace

TEST(EdgesTableLevelsTest, KeepsEachLevelOnceInRisingOrder)
{
    struct Case {
        std::vector<double> added;
        std::vector<double> listed;
        // One flag for each insertion, true if the level was new: the second 7.25 gives false.
        std::vector<bool> fresh;
    };
    const Case cases[] = {
        {{}, {}, {}},
        {{3.5}, {3.5}, {true}},
        {{7.25, -2.0, 7.25, 0.5, -2.0, 11.0}, {-2.0, 0.5, 7.25, 11.0}, {true, true, false, true, false, true}},
        {{1.0, 2.0, 3.0}, {1.0, 2.0, 3.0}, {true, true, true}},
        {{3.0, 2.0, 1.0, 2.0}, {1.0, 2.0, 3.0}, {true, true, true, false}},
    };
    for (const Case& c : cases) {
        EdgesTableLevels levels;
        std::vector<bool> fresh;
        for (double y : c.added)
            fresh.push_back(levels.insert(y));
        EXPECT_EQ(fresh, c.fresh);
        EXPECT_EQ(Listed(levels), c.listed);
        EXPECT_EQ(levels.size(), c.listed.size());
        EXPECT_EQ(levels.empty(), c.listed.empty());
    }
}

TEST(EdgesTableLevelsTest, FindsCountsAndTakesLevels)
{
    EdgesTableLevels levels;
    for (double y : {4.0, -1.5, 9.75, 2.25})
        levels.insert(y);

    struct Case {
        double y;
        double lowerBound; // 0 stands for none
        bool found;
        std::size_t count;
    };
    // Levels held, those between them and those outside: 2.0 is not held, so the search gives the
    // next higher level, 2.25, and 10.0 lies above the largest, 9.75, and gives end().
    const Case cases[] = {
        {-3.0, -1.5, true, 0}, {-1.5, -1.5, true, 1}, {2.0, 2.25, true, 0},
        {4.0, 4.0, true, 1},   {9.75, 9.75, true, 1}, {10.0, 0.0, false, 0},
    };
    for (const Case& c : cases) {
        const auto at = levels.lower_bound(c.y);
        EXPECT_EQ(at != levels.end(), c.found) << c.y;
        // Tests the iterator again because a failed EXPECT goes on, and end() must not be
        // dereferenced.
        if (c.found && at != levels.end()) {
            EXPECT_EQ(*at, c.lowerBound) << c.y;
        }
        EXPECT_EQ(levels.count(c.y), c.count) << c.y;
    }

    levels.erase(levels.begin());
    EXPECT_EQ(Listed(levels), (std::vector<double>{2.25, 4.0, 9.75}));
    levels.erase(levels.lower_bound(4.0));
    EXPECT_EQ(Listed(levels), (std::vector<double>{2.25, 9.75}));
    // An insertion after erasures still has to find its place in the middle, between 2.25 and
    // 9.75.
    levels.insert(3.0);
    EXPECT_EQ(Listed(levels), (std::vector<double>{2.25, 3.0, 9.75}));
    levels.erase(std::prev(levels.end()));
    EXPECT_EQ(Listed(levels), (std::vector<double>{2.25, 3.0}));
}
