/*
 * Searches small directed graphs for paths that lead from a start node back to it. Graph builds
 * the nodes, the path vector is seeded with the start, and Search replaces it with the best
 * closing path while SearchAll collects the paths in a separate list. The search keeps its working
 * state in the nodes themselves, so they have to be reset before reuse. The last test covers the
 * counting of values that lists have in common.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Figures/CommonValues.h"
#include "Figures/PathSearchTree.h"

using namespace Halvorn::Mirel;

namespace {

// Nodes with the given successor lists, kinds and weights.
std::vector<SearchNode> Graph(const std::vector<std::vector<std::int32_t>>& successors,
                              const std::vector<std::int32_t>& kinds = {}, const std::vector<double>& weights = {})
{
    std::vector<SearchNode> nodes(successors.size());
    for (std::size_t i = 0; i < successors.size(); ++i) {
        for (const std::int32_t s : successors[i])
            nodes[i].successors[static_cast<std::size_t>(nodes[i].successorCount++)] = s;
        nodes[i].kind = i < kinds.size() ? kinds[i] : 0;
        // The default weight 3.0 lets any two nodes reach 6, above the minimum of 5 for two-node
        // paths, so tests that give no weights aren't affected by that rule.
        nodes[i].weight = i < weights.size() ? weights[i] : 3.0;
    }
    return nodes;
}

TEST(PathSearchTreeTest, ClosingPathOfAThreeCycleLeavesTheNodesClean)
{
    std::vector<SearchNode> nodes = Graph({{1}, {2}, {0}});
    std::vector<std::int32_t> path{0};
    PathSearchTree tree;
    EXPECT_EQ(tree.Search(nodes, path, 0), 1);
    // The start is listed once; the step from 2 back to 0 is implied.
    EXPECT_EQ(path, (std::vector<std::int32_t>{0, 1, 2}));
    // onPath and cursor are changed during the search. Left as they were, a second search over the
    // same nodes would begin in the middle of the first.
    for (const SearchNode& n : nodes) {
        EXPECT_EQ(n.onPath, 0);
        EXPECT_EQ(n.cursor, 0);
    }
}

TEST(PathSearchTreeTest, NodeThatLeadsToItself)
{
    std::vector<SearchNode> nodes = Graph({{0}});
    std::vector<std::int32_t> path{0};
    PathSearchTree tree;
    EXPECT_EQ(tree.Search(nodes, path, 0), 1);
    // One node of weight 3 is accepted, so the minimum of 5 does not apply to a path of a single
    // node.
    EXPECT_EQ(path, std::vector<std::int32_t>{0});
}

TEST(PathSearchTreeTest, TwoNodePathsNeedWeightFive)
{
    // Weights 2 + 2 = 4 are refused and 2 + 3 = 5 are just enough. The result is 1 both times: the
    // closing path is counted even when it is refused, and only the emptied path tells the
    // difference.
    for (const auto& [weights, expected] :
         {std::pair{std::vector<double>{2.0, 2.0}, std::vector<std::int32_t>{}},
          std::pair{std::vector<double>{2.0, 3.0}, std::vector<std::int32_t>{0, 1}}}) {
        std::vector<SearchNode> nodes = Graph({{1}, {0}}, {}, weights);
        std::vector<std::int32_t> path{0};
        PathSearchTree tree;
        EXPECT_EQ(tree.Search(nodes, path, 0), 1);
        EXPECT_EQ(path, expected);
    }
}

TEST(PathSearchTreeTest, ModesCountTheKindsOnThePath)
{
    struct Case {
        std::vector<std::int32_t> kinds;
        std::int32_t mode;
        bool accepted;
    };
    // All three nodes lie on the only closing path, so the kinds listed are the kinds counted.
    // Mode 1 refuses one node of kind 1 and accepts two, mode 5 accepts one and refuses three, and
    // mode 7 refuses a path with none.
    for (const Case& c : {Case{{1, 0, 0}, 1, false}, Case{{1, 1, 0}, 1, true}, Case{{1, 1, 1}, 5, false},
                          Case{{1, 0, 0}, 5, true}, Case{{0, 0, 0}, 7, false}}) {
        std::vector<SearchNode> nodes = Graph({{1}, {2}, {0}}, c.kinds);
        std::vector<std::int32_t> path{0};
        PathSearchTree tree;
        EXPECT_EQ(tree.Search(nodes, path, c.mode), 1);
        EXPECT_EQ(path.size(), c.accepted ? 3u : 0u);
    }
}

TEST(PathSearchTreeTest, ShortestPathWinsAndTheFirstOfEquals)
{
    // 0 -> 1 -> 0 (weights 3 + 3) and 0 -> 2 -> 3 -> 0; also 0 -> 4 -> 0.
    std::vector<SearchNode> nodes = Graph({{2, 1, 4}, {0}, {3}, {0}, {0}});
    std::vector<std::int32_t> path{0};
    PathSearchTree tree;
    // All three closing paths are counted. The one through 2 comes first with three nodes, the one
    // through 1 replaces it with two, and the one through 4 is no shorter, so it doesn't replace
    // that.
    EXPECT_EQ(tree.Search(nodes, path, 0), 3);
    EXPECT_EQ(path, (std::vector<std::int32_t>{0, 1}));
}

TEST(PathSearchTreeTest, DeadEndAndBadSuccessorStopTheSearch)
{
    std::vector<SearchNode> deadEnd = Graph({{1}, {}});
    std::vector<std::int32_t> path{0};
    PathSearchTree tree;
    // A node without successors gives -1 and leaves the path as it was passed in, so the next
    // search can use it again. Successor 7 in a graph of one node fails in the same way.
    EXPECT_EQ(tree.Search(deadEnd, path, 0), -1);
    EXPECT_EQ(path, std::vector<std::int32_t>{0});
    std::vector<SearchNode> bad = Graph({{7}});
    EXPECT_EQ(tree.Search(bad, path, 0), -1);
}

TEST(PathSearchTreeTest, SearchAllCollectsEveryClosingPathWithinItsDepth)
{
    // 0 -> 1 -> 0 and 0 -> 1 -> 2 -> 0.
    for (const auto& [fullDepth, count] : {std::pair{true, 2u}, std::pair{false, 1u}}) {
        std::vector<SearchNode> nodes = Graph({{1}, {0, 2}, {0}});
        std::vector<std::int32_t> path{0};
        std::vector<std::vector<std::int32_t>> paths;
        PathSearchTree tree;
        // Without fullDepth the longer path 0, 1, 2 is left out. The results go to paths, and the
        // seeded path is emptied.
        EXPECT_EQ(tree.SearchAll(nodes, path, paths, fullDepth, 0), static_cast<std::int32_t>(count));
        EXPECT_TRUE(path.empty());
        ASSERT_EQ(paths.size(), count);
        EXPECT_EQ(paths[0], (std::vector<std::int32_t>{0, 1}));
    }
}

TEST(PathSearchTreeTest, DenseGraphsStopAtTheLimits)
{
    // Every node leads to every node: far more closing paths than 1000.
    std::vector<std::vector<std::int32_t>> all(12);
    // Paths through all 12 nodes alone number 11! = 39916800, so the search can't finish by
    // running out of paths.
    for (std::int32_t i = 0; i < 12; ++i)
        for (std::int32_t j = 0; j < 12; ++j)
            if (i != j)
                all[static_cast<std::size_t>(i)].push_back(j);
    std::vector<SearchNode> nodes = Graph(all);
    std::vector<std::int32_t> path{0};
    std::vector<std::vector<std::int32_t>> paths;
    PathSearchTree tree;
    const std::int32_t found = tree.SearchAll(nodes, path, paths, true, 0);
    // Only bounds are checked, because the exact count depends on which limit ends the search.
    EXPECT_GE(found, 1);
    EXPECT_LE(found, PathSearchTree::resultLimit);
    EXPECT_EQ(paths.size(), static_cast<std::size_t>(found));
}

TEST(CommonValuesTest, CountsEntriesOfTheFirstListOnce)
{
    const std::vector<std::int32_t> a{1, 2, 3, 2};
    const std::vector<std::int32_t> b{2, 2, 3, 9};
    // The entries 2, 3 and 2 of a occur in b. The second 2 in b adds nothing; counting pairs would
    // give 5.
    EXPECT_EQ(CountCommonValues(a, b, false), 3);
    EXPECT_EQ(CountCommonValues(a, b, true), 1);
    EXPECT_EQ(CountCommonValues(a, {}, false), 0);
    EXPECT_EQ(CountCommonValuesOfBoth(a, {9}, b, false), 4);
    // 7 is not in b, so the total is 0 even though a alone has three matches.
    EXPECT_EQ(CountCommonValuesOfBoth(a, {7}, b, false), 0);
    EXPECT_EQ(CountCommonValuesOfBoth(a, {9}, b, true), 2);
}

} // namespace
