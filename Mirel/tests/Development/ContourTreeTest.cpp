/*
 * Checks how ContourDeveloper links the contours of successive offset levels into a tree, sorts
 * the children and walks paths from the deepest contours up to connect them. The first half builds
 * trees by hand with AddNode and hands them over through SetTree, so that the walk and the sort
 * are tested alone. The second half adds real levels with AddLevel and runs LinkOffsetLevels over
 * them. Tree level 0 stands for Levels()[1], so a tree index is one less than the index of the
 * level its contours come from.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Development/ContourDeveloper.h"
#include "DevelopmentFixture.h"

namespace {

using namespace DevelopmentFixture;

// A node of tree level t with its parent at parentPos of level t - 1 (-1
// for a root); the parents' child ranges follow the order of adding.
void AddNode(ContourTree& tree, std::int32_t t, std::int32_t parentPos)
{
    while (static_cast<std::int32_t>(tree.size()) <= t)
        tree.push_back(std::make_unique<std::vector<ContourNode>>());
    std::vector<ContourNode>& level = *tree[static_cast<std::size_t>(t)];
    ContourNode node;
    node.treeLevel = t;
    node.indexInLevel = static_cast<std::int32_t>(level.size());
    // The chain keeps the number the node was made with, so after a sort it still tells which node
    // was moved where.
    node.chain = node.indexInLevel;
    node.parentPos = parentPos;
    node.parentTreeLevel = parentPos < 0 ? -1 : t - 1;
    if (parentPos >= 0) {
        // The parent must already be in the tree, so nodes are listed from the root downwards.
        // Siblings have to be added one after another, or the range from firstChild to lastChild
        // would take in children of another parent.
        ContourNode& parent = (*tree[static_cast<std::size_t>(t) - 1])[static_cast<std::size_t>(parentPos)];
        if (parent.childCount++ == 0)
            parent.firstChild = node.indexInLevel;
        parent.lastChild = node.indexInLevel;
    }
    level.push_back(node);
}

// One hand-made tree with the paths the walk must report for it, in that order.
struct PathCase {
    const char* name;
    // (tree level, parent position) per node, in order.
    std::vector<std::pair<int, int>> nodes;
    // Each path is a run of (tree level, index in level) pairs from its lowest node upwards.
    std::vector<TreePath> paths;
};

class TreePathsTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(TreePathsTest, PathsFromTheDeepestContoursUp)
{
    ContourDeveloper d;
    ContourTree tree;
    // In threeLeavesBelowAnInnerNode only the first leaf's path runs through to the root; those of
    // the second and third stop at their parent (1, 0). That node then starts a path of its own,
    // [(1, 0), (0, 0)], once its three leaves are done. In chainOfThree a single path covers
    // everything.
    for (const auto& [t, parent] : GetParam().nodes)
        AddNode(tree, t, parent);
    d.SetTree(std::move(tree));
    std::vector<TreePath> paths;
    ASSERT_EQ(d.WalkTreePaths(0,
                              [&](const TreePath& path) {
                                  paths.push_back(path);
                                  return 0;
                              }),
              0);
    EXPECT_EQ(paths, GetParam().paths);
    for (const auto& level : d.Tree())
        for (const ContourNode& node : *level)
            EXPECT_EQ(node.visitedChildren, 0) << "no traversal runs any more";
}

// The lambda turns the name field into the last part of the test name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TreePathsTest,
    ::testing::Values(
        PathCase{"rootWithTwoLeaves", {{0, -1}, {1, 0}, {1, 0}}, {{{1, 0}, {0, 0}}, {{1, 1}, {0, 0}}, {{0, 0}}}},
        PathCase{"chainOfThree", {{0, -1}, {1, 0}, {2, 0}}, {{{2, 0}, {1, 0}, {0, 0}}}},
        PathCase{"threeLeavesBelowAnInnerNode",
                 {{0, -1}, {1, 0}, {2, 0}, {2, 0}, {2, 0}},
                 {{{2, 0}, {1, 0}, {0, 0}}, {{2, 1}, {1, 0}}, {{2, 2}, {1, 0}}, {{1, 0}, {0, 0}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// This plain test forms a suite apart from the parameterized ones, which run under the prefix
// Cases/, so both can share the name.
TEST(TreePathsTest, FirstChildPathFixesTheStartOfItsParent)
{
    ContourDeveloper d;
    ContourTree tree;
    for (const auto& [t, parent] : std::vector<std::pair<int, int>>{{0, -1}, {1, 0}, {2, 0}, {2, 0}})
        AddNode(tree, t, parent);
    d.SetTree(std::move(tree));
    // The paths have 3, 2 and 2 nodes, so the entry index of the inner node becomes 10, then 9 and
    // 9 again. A start index of 10 shows that it was taken after the first path and not
    // overwritten by the later ones.
    d.WalkTreePaths(0, [&](const TreePath& path) {
        (*d.Tree()[1])[0].entryIndex = 7 + static_cast<std::int32_t>(path.size());
        return 0;
    });
    EXPECT_EQ((*d.Tree()[1])[0].startIndex, 10) << "set after the path [C1, N, P]";
}

TEST(TreePathsTest, AFailedConnectionEndsTheWalk)
{
    ContourDeveloper d;
    ContourTree tree;
    for (const auto& [t, parent] : std::vector<std::pair<int, int>>{{0, -1}, {1, 0}, {1, 0}})
        AddNode(tree, t, parent);
    d.SetTree(std::move(tree));
    int calls = 0;
    // Only the first call fails. This tree has three paths, so a walk that carried on would show
    // up in the count.
    EXPECT_EQ(d.WalkTreePaths(0, [&](const TreePath&) { return ++calls == 1 ? -1 : 0; }), -1);
    EXPECT_EQ(calls, 1);
}

TEST(SortTreeChildrenTest, StableByKeyAndGrandchildrenFollowTheirParent)
{
    ContourDeveloper d;
    // Root with children A (key 5), B (key 1), C (key 5); B has one child.
    ContourTree tree;
    for (const auto& [t, parent] : std::vector<std::pair<int, int>>{{0, -1}, {1, 0}, {1, 0}, {1, 0}, {2, 1}})
        AddNode(tree, t, parent);
    d.SetTree(std::move(tree));
    // The reference is read again after the sort, so it relies on SortTreeChildren reordering this
    // same vector in place.
    std::vector<ContourNode>& children = *d.Tree()[1];
    children[0].sortKey = 5;
    children[1].sortKey = 1;
    children[2].sortKey = 5;
    EXPECT_EQ(d.SortTreeChildren(), 0);
    // The order A, B, C with keys 5, 1, 5 becomes B, A, C, which are chains 1, 0, 2. B moves from
    // position 1 to 0, and its child's parentPos has to change with it.
    EXPECT_EQ(children[0].chain, 1);
    EXPECT_EQ(children[1].chain, 0);
    EXPECT_EQ(children[2].chain, 2) << "equal keys keep their order";
    for (std::int32_t k = 0; k < 3; ++k)
        EXPECT_EQ(children[static_cast<std::size_t>(k)].indexInLevel, k);
    EXPECT_EQ((*d.Tree()[2])[0].parentPos, 0) << "B's child follows B to its new place";
}

// Levels of plain squares (curvePiece 0), each level's chains offset from
// the chain of the level before named in `parents`.
struct LevelChain {
    XY points;
    std::int32_t type;
    // Index of the source chain in the level before, or -1 for none.
    std::int32_t parent;
};

void AddLevel(ContourDeveloper& d, const std::vector<LevelChain>& chains)
{
    auto level = std::make_unique<AccessPPList>();
    for (const LevelChain& c : chains) {
        std::vector<FigurePoint> points;
        for (const auto& [x, y] : c.points) {
            FigurePoint p = Pt(x, y);
            // Zero marks a plain point, one that a connection line may end on; a test below sets 3
            // to turn corners into curve points.
            p.aux1 = 0;
            points.push_back(p);
        }
        const int k = AddChain(*level, points, c.type);
        // AddChain returns the new chain's index, which is also its place in sourceChain.
        level->sourceChain[static_cast<std::size_t>(k)] = c.parent;
    }
    d.AddLevel(std::move(level));
}

TEST(LinkOffsetLevelsTest, FewerThanTwoLevelsGiveMinusOneAndOneEmptyTreeLevel)
{
    // Even without a usable level the tree is left with one empty level, not with none, so
    // Tree()[0] can be read after the failure.
    for (const int count : {0, 1}) {
        ContourDeveloper d;
        for (int i = 0; i < count; ++i)
            AddLevel(d, {{Square(0, 0, 10000), ChainType::counterClockwise, -1}});
        EXPECT_EQ(d.LinkOffsetLevels(), -1) << count;
        ASSERT_EQ(d.Tree().size(), 1u);
        EXPECT_TRUE(d.Tree()[0]->empty());
    }
}

TEST(LinkOffsetLevelsTest, NoOuterContourOnTheFirstLevel)
{
    ContourDeveloper d;
    AddLevel(d, {{Square(0, 0, 10000), ChainType::counterClockwise, -1}});
    // The only chain that could become a root runs clockwise, so it is no outer contour although
    // its source chain is valid.
    AddLevel(d, {{Reversed(Square(4000, 4000, 1000)), ChainType::clockwise, 0}});
    EXPECT_EQ(d.LinkOffsetLevels(), -1);
    ASSERT_EQ(d.Tree().size(), 1u);
    EXPECT_TRUE(d.Tree()[0]->empty());
}

// A contour made only of curve points offers no end for a connection line:
// no candidate is made towards the unset point, and the path fails.
TEST(LinkOffsetLevelsTest, PathWithoutPlainPointsCannotBeConnected)
{
    ContourDeveloper d;
    AddLevel(d, {{Square(0, 0, 100000), ChainType::counterClockwise, -1}});
    AddLevel(d, {{Square(5000, 5000, 90000), ChainType::counterClockwise, 0}});
    AddLevel(d, {{Square(10000, 10000, 1000), ChainType::counterClockwise, 0}});
    // All four corners of the middle square become curve points. The changed copy has to be
    // written back with SetPoint.
    for (std::int32_t i = 0; i < 4; ++i) {
        FigurePoint p = d.Levels()[1]->GetChainPoint(i, 0);
        p.aux1 = 3;
        d.Levels()[1]->SetPoint(p, i, 0);
    }
    EXPECT_EQ(d.LinkOffsetLevels(), -1);
    const ContourNode& leaf = d.Tree()[1]->front();
    EXPECT_EQ(leaf.entryIndex, -1) << "no node changed";
}

// One pocket whose level 2 splits into a small and a large contour, with an
// island on the last level whose next-level link names a level that does
// not exist.
TEST(LinkOffsetLevelsTest, TallerAndLargerChildrenFirstAndConnectionsMarked)
{
    ContourDeveloper d;
    AddLevel(d, {{Square(0, 0, 100000), ChainType::counterClockwise, -1}});
    AddLevel(d, {{Square(5000, 5000, 90000), ChainType::counterClockwise, 0}});
    // Both squares come from chain 0 of the level before, the smaller one first, so the sort has
    // to swap them. The island is chain 2 and has no source chain.
    AddLevel(d, {{Square(10000, 10000, 1000), ChainType::counterClockwise, 0},
                 {Square(30000, 10000, 2000), ChainType::counterClockwise, 0},
                 {Reversed(Square(60000, 70000, 500)), ChainType::clockwise, -1}});
    d.Levels()[2]->nextLevelChain[2] = 0;
    ASSERT_EQ(d.LinkOffsetLevels(), 0);
    ASSERT_EQ(d.Tree().size(), 3u);
    ASSERT_EQ(d.Tree()[0]->size(), 1u);
    const std::vector<ContourNode>& level1 = *d.Tree()[1];
    ASSERT_EQ(level1.size(), 2u);
    // Each of the two contours has an island below it, so their heights are equal and the size
    // decides: side 2000 goes before side 1000.
    EXPECT_EQ(level1[0].chain, 1) << "the larger box first";
    EXPECT_EQ(level1[1].chain, 0);
    const std::vector<ContourNode>& level2 = *d.Tree()[2];
    ASSERT_EQ(level2.size(), 2u) << "the island below both contours of level 2";
    EXPECT_EQ(level2[0].kind, 1);
    // The links have to agree in both directions after the swap: the parent an island names must
    // name that island as its first child.
    for (const ContourNode& island : level2)
        EXPECT_EQ(level1[static_cast<std::size_t>(island.parentPos)].firstChild, island.indexInLevel)
            << "the islands follow their moved parents";
    const ContourNode& root = d.Tree()[0]->front();
    // Two tree levels lie below the root: the split contours and the islands. Its entry index
    // would still be -1 if no path had been connected.
    EXPECT_EQ(root.height, 2);
    EXPECT_GE(root.entryIndex, 0);
    for (const ContourNode& node : level1) {
        ASSERT_GE(node.exitIndex, 0);
        // The exit index counts points of the parent contour, chain 0 of Levels()[1], while the
        // entry index counts points of the node's own chain. Both ends of the connection must
        // carry the mark.
        EXPECT_EQ(d.Levels()[1]->GetChainPoint(node.exitIndex, 0).var1, -668) << "where the pass passes over";
        EXPECT_EQ(node.list->GetChainPoint(node.entryIndex, node.chain).var1, -668);
    }
}

} // namespace
