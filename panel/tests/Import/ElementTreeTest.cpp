#include "Import/ElementTree.h"

#include "TestElement.h"

#include "Panel/Elements/ElementDescription.h"
#include "Panel/Elements/Hole.h"

#include <gtest/gtest.h>

using namespace Halvorn;
using namespace Halvorn::PWCore;
using Node = ElementTree::Node;

namespace {

ElementContainer Category(ElementCategory category)
{
    return {CategoryGroupKind, nullptr, category, wxString(), true};
}

ElementContainer Filed(Element& element, ElementCategory category)
{
    return {ElementNodeKind, &element, category, wxString(), true};
}

struct ElementTreeFixture : testing::Test {
    ElementTreeFixture() { tree.MakeNode(nullptr, Category(0)); }

    Hole& NewHole(std::int32_t diameter)
    {
        auto& hole = static_cast<Hole&>(*elements.emplace_back(std::make_unique<Hole>(panel)));
        hole.Diameter = diameter;
        hole.Update();
        return hole;
    }
    Node* File(Element& element, ElementCategory category)
    {
        return tree.Insert(tree.Root(), Filed(element, category));
    }

    std::shared_ptr<Platte> panel = PanelTest::MakePanel();
    std::vector<std::unique_ptr<Element>> elements;
    ElementTree tree;
};

TEST_F(ElementTreeFixture, ElementsAreFiledByCategory)
{
    // Stand-ins of a pocket and an outline: the caller gives the category.
    Element& pocket = *elements.emplace_back(std::make_unique<PanelTest::TestElement>(panel, 5));
    Element& outline = *elements.emplace_back(std::make_unique<PanelTest::TestElement>(panel, 2));
    Node* holes = tree.Insert(tree.Root(), Category(1));
    Node* first = File(NewHole(3000), 1);
    Node* second = File(NewHole(3000), 1);
    Node* pockets = tree.Insert(tree.Root(), Category(4));
    Node* filedPocket = File(pocket, 4);
    Node* filedOutline = File(outline, 0);
    EXPECT_EQ(tree.Root()->children, (std::vector<Node*>{holes, pockets, filedOutline}));
    EXPECT_EQ(holes->children, (std::vector<Node*>{first, second}));
    EXPECT_EQ(pockets->children, std::vector<Node*>{filedPocket});
    EXPECT_EQ(first->parent, holes);

    tree.Clear(true);
    EXPECT_EQ(tree.Size(), 1u);
    EXPECT_TRUE(tree.Root()->children.empty());
}

TEST_F(ElementTreeFixture, EqualElementsAreGroupedLargestSetFirst)
{
    Node* holes = tree.Insert(tree.Root(), Category(1));
    Node* small = File(NewHole(2000), 1);
    std::vector<Node*> big;
    for (int i = 0; i < 3; ++i)
        big.push_back(File(NewHole(5000), 1));
    Node* single = File(NewHole(7000), 1);
    Node* secondSmall = File(NewHole(2000), 1);

    const std::vector<Node*> groups = tree.GroupByDescription();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->children, big);
    EXPECT_EQ(groups[1]->children, (std::vector<Node*>{small, secondSmall}));
    EXPECT_EQ(groups[0]->value.kind, DescriptionGroupKind);
    EXPECT_EQ(groups[0]->value.category, 1);
    EXPECT_EQ(groups[0]->value.description, GetElementDescription(*big[0]->value.element, 0));
    EXPECT_EQ(big[2]->parent, groups[0]);
    // Each group at the place of its first element.
    EXPECT_EQ(holes->children, (std::vector<Node*>{groups[1], groups[0], single}));
}

TEST_F(ElementTreeFixture, TicksPropagate)
{
    tree.Insert(tree.Root(), Category(1));
    Node* first = File(NewHole(3000), 1);
    File(NewHole(3000), 1);
    Node* other = File(NewHole(4000), 1);
    Node* group = tree.GroupByDescription().front();
    Node* holes = group->parent;
    Node* second = group->children[1];

    // Unticking the elements one by one: the group goes with the last one,
    // the category group only when nothing in it is ticked.
    EXPECT_EQ(tree.SetChecked(first, false), std::vector<Node*>{first});
    EXPECT_EQ(tree.SetChecked(second, false), (std::vector<Node*>{second, group}));
    EXPECT_TRUE(holes->value.checked);
    EXPECT_EQ(tree.SetChecked(other, false), (std::vector<Node*>{other, holes}));
    EXPECT_TRUE(tree.Root()->value.checked);

    // Ticking one element ticks its groups again.
    EXPECT_EQ(tree.SetChecked(first, true), (std::vector<Node*>{first, group, holes}));
    EXPECT_FALSE(second->value.checked);

    // A group passes its tick down to everything below it.
    EXPECT_EQ(tree.SetChecked(holes, false), (std::vector<Node*>{holes, group, first, second, other}));
    EXPECT_FALSE(first->value.checked);
    EXPECT_TRUE(tree.Root()->value.checked);
}

} // namespace
