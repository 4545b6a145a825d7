#include "Import/ElementTree.h"

#include "TestElement.h"

#include "Panel/Elements/Hole.h"
#include "Panel/Model/Element.h"

#include <gtest/gtest.h>

#include <array>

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
        hole.SetDiameter(diameter);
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
    EXPECT_EQ(groups[0]->value.description, big[0]->value.element->GetDescription(0));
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

// The tree's per-parent positions of groups file every element where the
// plain tree, which tries every sibling, files it: elements of a category
// whose group comes only after some of them (category 0 takes them
// first), a category group amid its elements' siblings, description groups
// made among the elements and elements filed after them, and the same again
// after the tree was cleared down to its root (nodes new at old places).
TEST_F(ElementTreeFixture, KeptGroupPositionsFileAsTheFullSearchDoes)
{
    // The layout of a tree depth first: per node its depth, kind, category,
    // and the diameter of an element's hole.
    const auto layout = [](const Node* top) {
        std::vector<std::array<std::int64_t, 4>> rows;
        std::vector<std::pair<const Node*, std::int64_t>> open{{top, 0}};
        while (!open.empty()) {
            const auto [node, depth] = open.back();
            open.pop_back();
            const auto* hole = dynamic_cast<const Hole*>(node->value.element);
            rows.push_back({depth, node->value.kind, node->value.category, hole ? hole->GetDiameter() : -1});
            for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
                open.emplace_back(*child, depth + 1);
        }
        return rows;
    };
    // The plain tree of the same values.
    ImportTree<ElementContainer, ElementContainerCmp> plain;
    plain.MakeNode(nullptr, Category(0));
    const std::int32_t diameters[] = {2000, 3500, 2000, 5000, 3500, 2000, 6100, 5000, 2000, 3500,
                                      7200, 2000, 5000, 3500, 2000, 4400, 2000, 5000, 3500, 2000};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const auto both = [&](const ElementContainer& value) {
            tree.Insert(tree.Root(), value);
            plain.Insert(plain.Root(), value);
        };
        for (std::size_t i = 0; i < std::size(diameters); ++i) {
            if (i == 7)
                both(Category(1));
            if (i == 12)
                both(Category(3));
            both(Filed(NewHole(diameters[i]), i % 3 == 0 ? 1 : 3));
        }
        ASSERT_EQ(layout(tree.Root()), layout(plain.Root()));

        // The description groups, made in both by the tree's own rule
        // (ElementTree's Insert at the category group), then more elements.
        ElementTree copy(tree);
        copy.GroupByDescription();
        ImportTree<ElementContainer, ElementContainerCmp> plainGrouped(copy);
        for (const std::int32_t diameter : {3500, 2000, 8300, 5000}) {
            copy.Insert(copy.Root(), Filed(NewHole(diameter), 1));
            plainGrouped.Insert(plainGrouped.Root(), Filed(*elements.back(), 1));
            copy.Insert(copy.Root(), Filed(NewHole(diameter), 3));
            plainGrouped.Insert(plainGrouped.Root(), Filed(*elements.back(), 3));
        }
        EXPECT_EQ(layout(copy.Root()), layout(plainGrouped.Root()));

        tree.Clear(true);
        plain.Clear(true);
    }
}

} // namespace
