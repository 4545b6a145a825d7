// The tree of the elements an import derived, with the check boxes from
// which the user picks what to import: a category group per kind of element
// (below a root of category 0), groups of equal elements inside them, and
// the elements. The nodes refer to the elements; they never own them.
#pragma once

#include "Import/ImportTree.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <wx/string.h>

namespace Halvorn::PWCore {
class Element;
}

namespace Halvorn {

// The kinds of node.
inline constexpr std::int32_t ElementNodeKind = 0;
inline constexpr std::int32_t CategoryGroupKind = 1;
inline constexpr std::int32_t DescriptionGroupKind = 2;

// The categories of the tree (GetElementCategoryName gives their labels):
// 0 everything else, 1 holes, 2 threaded holes, 3 rectangular cut-outs,
// 4 pockets, 5 free contours, 6 help elements, 7 open contours, 8
// self-intersecting contours, 9 overlapping islands, 10 too small to mill,
// 11 reference crosses; 12 a container without element.
using ElementCategory = std::int32_t;

struct ElementContainer {
    std::int32_t kind = ElementNodeKind;
    // Null for groups.
    PWCore::Element* element = nullptr;
    // A description group has the category of its category group.
    ElementCategory category = 0;
    // The common description of a description group's elements.
    wxString description;
    bool checked = true;
};

// Whether x belongs inside n: n a category group of category 0, or of x's
// category with x an element or a description group; or n a description
// group and x an element of n's description (Element::GetDescription, long
// form).
struct ElementContainerCmp {
    bool operator()(const ElementContainer& x, const ElementContainer& n) const;
};

class ElementTree : public ImportTree<ElementContainer, ElementContainerCmp> {
public:
    // An empty tree: the model gives it its root.
    ElementTree() = default;
    // A copy of the other's nodes (ImportTree's copy); what is known of the
    // children is found anew as it is needed.
    ElementTree(const ElementTree& other) : ImportTree(other) {}
    ElementTree& operator=(const ElementTree& other)
    {
        groups_.clear();
        ImportTree::operator=(other);
        return *this;
    }
    ElementTree(ElementTree&&) noexcept = default;
    ElementTree& operator=(ElementTree&&) noexcept = default;

    // ImportTree's Clear, with what is known of the children.
    void Clear(bool keepRoot) override;

    // The node, then the subtree of each child in order (pre-order).
    static std::vector<Node*> CollectSubtree(Node* node);

    // Ticks or unticks the node with everything below it; ticking ticks
    // every ancestor below the root, unticking unticks each ancestor below
    // the root in which nothing is ticked any more, going up. The nodes
    // whose tick was set, the node's subtree first.
    std::vector<Node*> SetChecked(Node* node, bool value);

    // In each category group below the root, every set of two or more
    // elements of one description becomes a ticked description group, at
    // the place of its first element, the largest set first (of equal ones,
    // that of the description first in order). The groups made.
    std::vector<Node*> GroupByDescription();

protected:
    // For an element, the first child at or after from that is a group: an
    // element holds no other and lies in a group only. The positions of a
    // parent's groups are kept, and brought up to date with the children
    // appended since (found anew after any other change of the tree's
    // children lists). Every position for a group.
    std::size_t NextCandidate(const Node& parent, std::size_t from, const ElementContainer& value) const override;

private:
    // The positions of a parent's children that are groups, ascending,
    // found among its first `count` children at the tree's revision.
    struct GroupPositions {
        std::uint64_t revision = 0;
        std::size_t count = 0;
        std::vector<std::size_t> groups;
    };
    mutable std::unordered_map<const Node*, GroupPositions> groups_;
};

} // namespace Halvorn
