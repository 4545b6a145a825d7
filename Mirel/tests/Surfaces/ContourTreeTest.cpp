/*
 * Checks the tree shared by contours of different geometry: adding, removing, walking, copying and
 * moving nodes, lifting islands out of holes, and marking the orientation of tie paths. Most tests
 * use integers as geometry, so that Shape can write a whole tree as a short text such as "1(2(3)
 * 4)" and compare structure and order at once. Besides the nodes, a tree keeps a list of contours,
 * a node count and a greatest depth, and the tests check that these follow each change.
 */
#include "Surfaces/DataTree.h"
#include "Surfaces/PathTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;
using LabelTree = DataTree<Contour<int>>;
using Node = LabelTree::Node;

// Returns the new node, so calls can be nested to build a chain: the inner call makes the parent
// of the outer one's node. The reference is used after further nodes are added, so a node must
// keep its address.
Node& AddLabel(LabelTree& tree, Node* parent, int label)
{
    return tree.Add(parent, Contour<int>{label, 1});
}

// The tree as text: each node as its label, children in brackets.
template <class NodeList, class Label>
std::string Shape(const NodeList& nodes, Label label)
{
    // Writes a node before its children and keeps siblings in list order, so a changed order shows
    // as well as a changed nesting.
    std::string text;
    for (const auto& node : nodes) {
        if (!text.empty())
            text += " ";
        text += label(node);
        if (!node.children.empty())
            text += "(" + Shape(node.children, label) + ")";
    }
    return text;
}

std::string Shape(const LabelTree& tree)
{
    return Shape(tree.roots, [](const Node& n) { return std::to_string(n.Value().geometry); });
}

// A square path whose lower left corner at (k, k) names it.
Path Labelled(int k)
{
    return Path(Rect<double, 0u>{P(k, k), P(k + 1, k + 1)});
}

// Reads the label back from the x of the path's start, which relies on a path made from a
// rectangle starting at its lower left corner.
std::string Shape(const PathTree& tree)
{
    return Shape(tree.roots, [](const PathTree::Node& n) {
        return std::to_string(static_cast<int>(n.Value().geometry.Start().x));
    });
}

TEST(ContourTreeTest, DepthsFollowTheParents)
{
    LabelTree tree;
    Node& root = AddLabel(tree, nullptr, 1);
    // Depth counts from 1 at a root, not from 0.
    EXPECT_EQ(root.depth, 1);
    EXPECT_EQ(tree.greatestDepth, 1);
    Node& hole = AddLabel(tree, &root, 2);
    Node& island = AddLabel(tree, &hole, 3);
    Node& inner = AddLabel(tree, &island, 4);
    EXPECT_EQ(hole.depth, 2);
    EXPECT_EQ(inner.depth, 4);
    EXPECT_EQ(inner.parent, &island);
    EXPECT_EQ(tree.greatestDepth, 4);
    EXPECT_EQ(tree.nodeCount, 4);
    EXPECT_EQ(tree.contours.size(), 4u);
}

TEST(ContourTreeTest, RemovalKeepsTheGreatestDepth)
{
    LabelTree tree;
    Node& a = AddLabel(tree, nullptr, 1);
    AddLabel(tree, &AddLabel(tree, &a, 2), 3);
    tree.RemoveDescendants(a);
    tree.Remove(a);
    EXPECT_TRUE(tree.roots.empty());
    EXPECT_TRUE(tree.contours.empty());
    EXPECT_EQ(tree.nodeCount, 0);
    // The greatest depth is a high-water mark: removing nodes does not lower it, even when the
    // tree is empty.
    EXPECT_EQ(tree.greatestDepth, 3);

    LabelTree copy;
    // The copy finds its greatest depth from the nodes it receives. With none to copy it stays 0
    // and does not take over the 3.
    copy.CopyFrom(nullptr, tree);
    EXPECT_TRUE(copy.roots.empty());
    EXPECT_EQ(copy.greatestDepth, 0);
}

TEST(ContourTreeTest, RemovingANodeOfAnotherTreeChangesNothing)
{
    LabelTree tree, other;
    AddLabel(tree, nullptr, 1);
    Node& stranger = AddLabel(other, nullptr, 9);
    // A node that is not in this tree is left alone, and neither the count nor the tree that owns
    // it changes.
    tree.Remove(stranger);
    EXPECT_EQ(Shape(tree), "1");
    EXPECT_EQ(tree.nodeCount, 1);
    EXPECT_EQ(Shape(other), "9");
}

TEST(ContourTreeTest, RemovingANodeWithChildrenErasesTheirContoursToo)
{
    LabelTree tree;
    Node& a = AddLabel(tree, nullptr, 1);
    AddLabel(tree, &AddLabel(tree, &a, 2), 3);
    AddLabel(tree, nullptr, 4);
    // Labels 2 and 3 go with their ancestor. The contour list is checked apart from the shape, as
    // a contour left behind there would not show in the nodes.
    tree.Remove(a);
    EXPECT_EQ(Shape(tree), "4");
    EXPECT_EQ(tree.nodeCount, 1);
    ASSERT_EQ(tree.contours.size(), 1u);
    EXPECT_EQ(tree.contours.front().geometry, 4);
}

TEST(ContourTreeTest, RemoveDescendants)
{
    LabelTree tree;
    Node& leaf = AddLabel(tree, nullptr, 1);
    // A node without children is accepted and nothing happens.
    tree.RemoveDescendants(leaf);
    EXPECT_EQ(Shape(tree), "1");

    Node& root = AddLabel(tree, nullptr, 2);
    Node& h1 = AddLabel(tree, &root, 3);
    AddLabel(tree, &AddLabel(tree, &h1, 4), 5);
    AddLabel(tree, &root, 6);
    // Unlike Remove, this keeps the node itself: four descendants on three levels go, and 2 stays
    // as a root without children.
    tree.RemoveDescendants(root);
    EXPECT_EQ(Shape(tree), "1 2");
    EXPECT_EQ(tree.nodeCount, 2);
    EXPECT_EQ(tree.contours.size(), 2u);
}

TEST(ContourTreeTest, WalkVisitsParentsBeforeChildren)
{
    LabelTree tree;
    Node& a = AddLabel(tree, nullptr, 1);
    AddLabel(tree, &a, 11);
    AddLabel(tree, &a, 12);
    AddLabel(tree, nullptr, 2);

    LabelTree::Walker walk(tree);
    // A new walker already stands on the first root, so that step is entered by hand before Next
    // is called.
    std::vector<std::pair<int, bool>> steps{{walk.Current()->Value().geometry, true}};
    for (auto step = walk.Next(); step.node; step = walk.Next())
        steps.emplace_back(step.node->Value().geometry, step.newlyReached);
    // After each child the walk comes back to the parent and reports it with false, so 1 appears
    // three times but is newly reached only once. Code that handles each node once has to check
    // the flag.
    const std::vector<std::pair<int, bool>> expected{{1, true},  {11, true}, {1, false},
                                                     {12, true}, {1, false}, {2, true}};
    EXPECT_EQ(steps, expected);
    // Once Next has returned no node, the walker has no current node either.
    EXPECT_EQ(walk.Current(), nullptr);
}

TEST(ContourTreeTest, CopyFromAppendsRootsWithTheirSubtrees)
{
    LabelTree source;
    Node& a = AddLabel(source, nullptr, 1);
    AddLabel(source, &AddLabel(source, &a, 2), 3);
    AddLabel(source, &a, 4);
    AddLabel(source, nullptr, 5);
    AddLabel(source, &AddLabel(source, nullptr, 6), 7);

    LabelTree tree;
    AddLabel(tree, nullptr, 0);
    // With a null parent the source's roots are appended behind the existing ones. One node and
    // seven copied ones make 8, and the source keeps its own.
    tree.CopyFrom(nullptr, source);
    EXPECT_EQ(Shape(tree), "0 1(2(3) 4) 5 6(7)");
    EXPECT_EQ(tree.nodeCount, 8);
    EXPECT_EQ(tree.greatestDepth, 3);
    EXPECT_EQ(Shape(source), "1(2(3) 4) 5 6(7)");
}

TEST(ContourTreeTest, MoveSubtreeTakesTheNodeAndItsDescendants)
{
    LabelTree tree;
    Node& a = AddLabel(tree, nullptr, 1);
    Node& h = AddLabel(tree, &a, 2);
    AddLabel(tree, &AddLabel(tree, &h, 3), 4);
    AddLabel(tree, &h, 5);
    AddLabel(tree, &a, 6);

    LabelTree target;
    tree.MoveSubtree(h, target);
    // The moved node becomes a root of the target, so its subtree's depths are counted anew: label
    // 2 goes from depth 2 to 1 and label 4 from 4 to 3.
    EXPECT_EQ(Shape(target), "2(3(4) 5)");
    EXPECT_EQ(target.roots.front().depth, 1);
    EXPECT_EQ(target.roots.front().children.front().children.front().depth, 3);
    EXPECT_EQ(Shape(tree), "1(6)");
    EXPECT_EQ(tree.nodeCount, 2);
    EXPECT_EQ(tree.contours.size(), 2u);
}

// Each case: the nesting as parent indices (-1 for a root) and the shape
// after lifting the islands.
TEST(ContourTreeTest, SplitIslandsLiftsEveryContourInsideAHole)
{
    struct Case {
        std::vector<int> parents;
        std::string shape;
    };
    // Lifted islands go behind the existing roots and take their own holes along. In the last case
    // 2 and 5 lie in hole 1, and 4 in hole 3 of 2. Root 6 therefore comes before 2(3), and 4 comes
    // before 5 because the inside of 2 is handled before its sibling.
    const std::vector<Case> cases{
        {{-1, 0, 1, 2}, "0(1) 2(3)"},
        {{-1, 0, 1, 2, 3, 4}, "0(1) 2(3) 4(5)"},
        {{-1, 0, -1, 2}, "0(1) 2(3)"},
        {{-1, 0, 1, 0, 3, 3}, "0(1 3) 2 4 5"},
        {{-1, 0, 1, 2, 3, 1, -1}, "0(1) 6 2(3) 4 5"},
    };
    for (const Case& c : cases) {
        PathTree tree;
        std::vector<PathTree::Node*> nodes;
        // A parent index has to be smaller than the contour's own, as the parent's node is looked
        // up while the list is still growing.
        for (std::size_t i = 0; i < c.parents.size(); ++i)
            nodes.push_back(&tree.Add(c.parents[i] < 0 ? nullptr : nodes[c.parents[i]],
                                      Contour<Path>{Labelled(static_cast<int>(i)), 1}));
        tree.SplitIslands();
        EXPECT_EQ(Shape(tree), c.shape);
        // Contours are only rearranged, so the count stays the same.
        EXPECT_EQ(tree.nodeCount, static_cast<int>(c.parents.size()));
        for (const PathTree::Node& root : tree.roots)
            for (const PathTree::Node& hole : root.children)
                EXPECT_EQ(hole.depth, 2);
    }
}

// Each tie carries its index as its second value: 0, 1, 2 and so on.
TiePath Ties(std::vector<P> points)
{
    TiePath path;
    for (std::size_t i = 0; i < points.size(); ++i)
        path.ties.push_back({points[i], static_cast<double>(i)});
    return path;
}

TEST(ContourTreeTest, TiePathTreeMarksTheOrientation)
{
    std::vector<TiePath> paths{Ties({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), Ties({{0, 0}, {0, 1}, {1, 1}, {1, 0}}),
                               Ties({{0, 0}, {1, 0}})};
    TiePathTree tree(std::move(paths));
    // The constructor takes the paths over and leaves the caller's vector empty.
    EXPECT_TRUE(paths.empty());
    std::vector<int> marks;
    for (const TiePathTree::Node& root : tree.roots) {
        marks.push_back(root.Value().mark);
        EXPECT_EQ(root.depth, 1);
    }
    // The counter-clockwise square gets 1 and the clockwise one 2. The path of two points encloses
    // no area and gets 2 as well.
    EXPECT_EQ(marks, (std::vector<int>{1, 2, 2}));
    // The paths all become roots, without any nesting, although the two squares cover the same
    // place.
    EXPECT_EQ(tree.greatestDepth, 1);
}

} // namespace
