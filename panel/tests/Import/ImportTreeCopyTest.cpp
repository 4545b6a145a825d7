// Making nodes of an import tree and copying a tree node by node.
#include "Import/ImportTree.h"
#include "Import/ShapeTree2D.h"

#include <gtest/gtest.h>

using namespace Halvorn;

namespace {

// Whether inner belongs inside outer: by tens (15 inside 10, 10 inside 0).
struct ByTens {
    bool operator()(int inner, int outer) const { return outer == 0 || (inner / 10 == outer / 10 && inner > outer); }
};
using Tree = ImportTree<int, ByTens>;

std::vector<int> Order(const Tree& tree)
{
    std::vector<int> values;
    for (const auto& node : tree.Nodes())
        values.push_back(node.value);
    return values;
}

} // namespace

TEST(ImportTreeCopy, MakeNodeLeavesTheParentsChildrenToTheCaller)
{
    Tree tree;
    Tree::Node* root = tree.MakeNode(nullptr, 0);
    Tree::Node* child = tree.MakeNode(root, 10);
    EXPECT_EQ(tree.Root(), root);
    EXPECT_EQ(child->parent, root);
    EXPECT_TRUE(root->children.empty());
    EXPECT_EQ(tree.Size(), 2u);
    // A second node without parent goes first and becomes the root.
    tree.MakeNode(nullptr, -1);
    EXPECT_EQ(Order(tree), (std::vector<int>{-1, 0, 10}));
    EXPECT_EQ(tree.Root()->value, -1);
}

TEST(ImportTreeCopy, CopiesDepthFirstInChildOrder)
{
    // The root with two children, the first of which has one child.
    Tree source;
    Tree::Node* root = source.MakeNode(nullptr, 0);
    source.Insert(root, 20);
    source.Insert(root, 10);
    source.Insert(root, 25);
    ASSERT_EQ(root->children.size(), 2u);
    ASSERT_EQ(root->children[0]->value, 20);
    ASSERT_EQ(Order(source), (std::vector<int>{0, 20, 10, 25}));

    Tree copy(source);
    EXPECT_EQ(Order(copy), (std::vector<int>{0, 20, 25, 10}));
    ASSERT_NE(copy.Root(), source.Root());
    ASSERT_EQ(copy.Root()->children.size(), 2u);
    const Tree::Node* first = copy.Root()->children[0];
    EXPECT_EQ(first->parent, copy.Root());
    ASSERT_EQ(first->children.size(), 1u);
    EXPECT_EQ(first->children[0]->value, 25);
    EXPECT_EQ(first->children[0]->parent, first);

    // Assignment replaces what was there; the copy stands alone.
    Tree assigned;
    assigned.MakeNode(nullptr, 99);
    assigned = source;
    EXPECT_EQ(Order(assigned), (std::vector<int>{0, 20, 25, 10}));
    source.Clear(false);
    EXPECT_EQ(assigned.Root()->children[1]->value, 10);
    Tree empty;
    assigned = empty;
    EXPECT_EQ(assigned.Root(), nullptr);
}

TEST(ImportTreeCopy, AShapeTreeCopyKeepsItsAllContainingRoot)
{
    const ShapeTree tree;
    const ShapeTree copy(tree);
    ASSERT_EQ(copy.Size(), 1u);
    EXPECT_TRUE(copy.Root()->value.containsAll);
    EXPECT_EQ(copy.Root()->parent, nullptr);
}
