// The sweep's sorted lists against the standard ordered containers they
// stand for: the node list as a map by x (also after clears, swaps and
// nodes made left of the last place found), the keyed list as a multimap.
#include "Surfaces/ClipScanNodes.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

using namespace Halvorn;

namespace {

struct Node {
    std::vector<int> values;
    void Clear() { values.clear(); }
};

// The node list's x and values in order.
std::vector<std::pair<double, std::vector<int>>> Contents(const ScanNodeList<Node>& list)
{
    std::vector<std::pair<double, std::vector<int>>> contents;
    for (const auto& [x, node] : list)
        contents.emplace_back(x, node.values);
    return contents;
}

std::vector<std::pair<double, std::vector<int>>> Contents(const std::map<double, std::vector<int>>& map)
{
    return {map.begin(), map.end()};
}

TEST(ClipScanNodesTest, NodeListActsAsAMapByX)
{
    std::mt19937 random(7);
    // Few distinct x, so that lookups hit nodes, miss them and land on
    // either side of the last place found.
    std::uniform_int_distribution<int> pick(-40, 25);
    ScanNodeList<Node> list, spare;
    std::map<double, std::vector<int>> expected, spareExpected;
    for (int step = 0; step < 4000; ++step) {
        const double x = pick(random) * 0.75 + 0.125;
        switch (step % 7) {
        case 0:
        case 1:
        case 2: {
            auto [at, made] = list.try_emplace(x);
            const bool expectedMade = expected.count(x) == 0;
            EXPECT_EQ(made, expectedMade) << x;
            at->second.values.push_back(step);
            expected[x].push_back(step);
            break;
        }
        default: {
            const auto at = list.lower_bound(x);
            const auto want = expected.lower_bound(x);
            ASSERT_EQ(at == list.end(), want == expected.end()) << x;
            if (want != expected.end())
                EXPECT_EQ(at->first, want->first) << x;
            break;
        }
        }
        if (step % 997 == 996) {
            list.swap(spare);
            std::swap(expected, spareExpected);
        }
        if (step % 1499 == 1498) {
            list.clear();
            expected.clear();
        }
        ASSERT_EQ(list.size(), expected.size());
    }
    EXPECT_EQ(Contents(list), Contents(expected));
    EXPECT_EQ(Contents(spare), Contents(spareExpected));
}

TEST(ClipScanNodesTest, KeyedListKeepsEqualKeysInOrderOfEntry)
{
    const std::vector<std::pair<double, int>> entries = {{2.5, 1}, {-1, 2},  {2.5, 3}, {7, 4},
                                                         {-1, 5},  {2.5, 6}, {0, 7}};
    KeyedList<int> list;
    std::multimap<double, int> expected;
    for (const auto& [key, value] : entries) {
        list.emplace(key, value);
        expected.emplace(key, value);
    }
    using Entries = std::vector<std::pair<double, int>>;
    EXPECT_EQ(Entries(list.begin(), list.end()), Entries(expected.begin(), expected.end()));
    for (double key : {-2.0, -1.0, 1.0, 2.5, 7.0, 8.0})
        EXPECT_EQ(list.lower_bound(key) - list.begin(), std::distance(expected.begin(), expected.lower_bound(key)))
            << key;
}

} // namespace
