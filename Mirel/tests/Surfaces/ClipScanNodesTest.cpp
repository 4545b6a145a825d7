// The sweep's sorted lists against the standard ordered containers they
// stand for: the node list as a map by x (also after clears, swaps and
// nodes made left of the last place found), the keyed list as a multimap.
#include "Surfaces/ClipScanNodes.h"

#include <gtest/gtest.h>

#include <iterator>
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

namespace {

// An edge as far as the reach goes: its x range and top.
struct ReachStub {
    double lo = 0.0, hi = 0.0;
    struct {
        double y = 0.0;
    } top;
    double MinX() const { return lo; }
    double MaxX() const { return hi; }
};

void ExpectReach(const EdgeReach& reach, double minX, double maxX, double topY)
{
    EXPECT_EQ(reach.minX, minX);
    EXPECT_EQ(reach.maxX, maxX);
    EXPECT_EQ(reach.topY, topY);
}

} // namespace

TEST(ClipScanNodesTest, ReachedListKeepsEachEdgesReachAtItsPlace)
{
    ReachStub a{-3.5, 1.25, {7.0}}, b{2.0, 4.5, {3.0}}, c{0.5, 9.0, {-1.0}}, d{-1.0, 0.0, {12.5}};
    ReachedList<ReachStub*> list;
    list.emplace(0.5, &a);
    list.emplace(-2.0, &b);
    list.emplace(0.5, &c);
    list.emplace(-7.0, &d);
    // In key order, equal keys in order of entry: d, b, a, c.
    const std::vector<ReachStub*> order{&d, &b, &a, &c};
    ASSERT_EQ(list.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(std::next(list.begin(), static_cast<std::ptrdiff_t>(i))->second, order[i]) << i;
        ExpectReach(list.Reach(i), order[i]->lo, order[i]->hi, order[i]->top.y);
    }
    ExpectReach(list.Span(), -3.5, 9.0, 12.5);

    // A changed edge keeps its old reach until it is refreshed.
    a.lo = 1.0;
    a.hi = 11.0;
    a.top.y = 13.0;
    ExpectReach(list.Reach(2), -3.5, 1.25, 7.0);
    list.Refresh(2);
    ExpectReach(list.Reach(2), 1.0, 11.0, 13.0);
    ExpectReach(list.Span(), -1.0, 11.0, 13.0);

    d.lo = -0.5;
    d.top.y = 2.0;
    c.hi = 6.0;
    list.RefreshAll();
    ExpectReach(list.Reach(0), -0.5, 0.0, 2.0);
    ExpectReach(list.Reach(3), 0.5, 6.0, -1.0);
    ExpectReach(list.Span(), -0.5, 11.0, 13.0);

    list.clear();
    EXPECT_TRUE(list.empty());
    list.emplace(4.0, &b);
    ExpectReach(list.Reach(0), 2.0, 4.5, 3.0);
    ExpectReach(list.Span(), 2.0, 4.5, 3.0);
}
