/*
 * Places elements and groups in the import tree and carries ticks through it. The containment
 * predicate drives ImportTree's insertion, and NextCandidate shortens its search by passing over
 * siblings that are elements. GroupByDescription relinks nodes directly instead of inserting them,
 * so it has to raise the revision against which the cached group positions are checked.
 */
#include "Import/ElementTree.h"

#include "Panel/Model/Element.h"

#include <algorithm>
#include <map>

namespace Halvorn {

namespace {

wxString DescriptionOf(const ElementContainer& container)
{
    return container.element ? container.element->GetDescription(0) : wxString();
}

} // namespace

// An element as n holds nothing, and a category group fits only into one of category 0. The
// description test ignores the category: a search from the root has already passed the category
// group by then.
bool ElementContainerCmp::operator()(const ElementContainer& x, const ElementContainer& n) const
{
    if (n.kind == CategoryGroupKind)
        return n.category == 0 ||
               ((x.kind == ElementNodeKind || x.kind == DescriptionGroupKind) && x.category == n.category);
    if (n.kind == DescriptionGroupKind)
        return x.kind == ElementNodeKind && DescriptionOf(x) == n.description;
    return false;
}

void ElementTree::Clear(bool keepRoot)
{
    groups_.clear();
    ImportTree::Clear(keepRoot);
}

std::size_t ElementTree::NextCandidate(const Node& parent, std::size_t from, const ElementContainer& value) const
{
    const std::vector<Node*>& children = parent.children;
    if (value.kind != ElementNodeKind || from >= children.size())
        return from;
    GroupPositions& known = groups_[&parent];
    // A changed revision means that children may have moved, so the positions are found again from
    // the first child. Otherwise children were only appended, and the loop below scans just the
    // new ones.
    if (known.revision != Revision() || known.count > children.size()) {
        known.revision = Revision();
        known.count = 0;
        known.groups.clear();
    }
    for (std::size_t i = known.count; i < children.size(); ++i)
        if (children[i]->value.kind != ElementNodeKind)
            known.groups.push_back(i);
    known.count = children.size();
    // With 5 children and groups at 1 and 3, from 2 gives 3, and from 4 gives 5, one past the
    // last.
    const auto next = std::lower_bound(known.groups.begin(), known.groups.end(), from);
    return next == known.groups.end() ? children.size() : *next;
}

std::vector<ElementTree::Node*> ElementTree::CollectSubtree(Node* node)
{
    std::vector<Node*> nodes{node};
    for (Node* child : node->children) {
        const std::vector<Node*> below = CollectSubtree(child);
        nodes.insert(nodes.end(), below.begin(), below.end());
    }
    return nodes;
}

std::vector<ElementTree::Node*> ElementTree::SetChecked(Node* node, bool value)
{
    std::vector<Node*> changed = CollectSubtree(node);
    for (Node* n : changed)
        n->value.checked = value;
    if (value) {
        for (Node* up = node->parent; up && up->parent; up = up->parent) {
            up->value.checked = true;
            changed.push_back(up);
        }
        return changed;
    }
    // The walk must go upwards, because each test reads the tick that the previous round may have
    // cleared. The first ancestor that still has a ticked child ends it, leaving that one and
    // those above unchanged.
    for (Node* up = node->parent; up && up->parent; up = up->parent) {
        if (std::any_of(up->children.begin(), up->children.end(), [](const Node* c) { return c->value.checked; }))
            break;
        up->value.checked = false;
        changed.push_back(up);
    }
    return changed;
}

std::vector<ElementTree::Node*> ElementTree::GroupByDescription()
{
    std::vector<Node*> made;
    if (!root_)
        return made;
    const std::vector<Node*> groups = root_->children;
    for (Node* group : groups) {
        if (group->value.kind != CategoryGroupKind)
            continue;
        // Each element's description once.
        std::vector<wxString> descriptions(group->children.size());
        // The map is ordered by description, and the stable sort below keeps that order among sets
        // of equal size.
        std::map<wxString, std::vector<std::size_t>> byDescription;
        for (std::size_t i = 0; i < group->children.size(); ++i)
            if (group->children[i]->value.kind == ElementNodeKind) {
                descriptions[i] = DescriptionOf(group->children[i]->value);
                byDescription[descriptions[i]].push_back(i);
            }
        std::vector<std::pair<wxString, std::vector<std::size_t>>> sets;
        for (auto& entry : byDescription)
            if (entry.second.size() >= 2)
                sets.push_back(std::move(entry));
        if (sets.empty())
            continue;
        std::stable_sort(sets.begin(), sets.end(),
                         [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
        // Each description group takes the place of its first element and
        // adopts the others, in their order: as inserting it at the group
        // would place it, in one pass over the children.
        std::vector<Node*> groupAt(group->children.size(), nullptr);
        std::vector<bool> adopted(group->children.size(), false);
        for (const auto& [description, members] : sets) {
            const ElementContainer container{DescriptionGroupKind, nullptr, group->value.category, description, true};
            Node* descriptionGroup = MakeNode(group, container);
            // The group's child list stays unchanged until the new one replaces it, so the stored
            // positions hold for every set.
            for (const std::size_t member : members) {
                Node* element = group->children[member];
                descriptionGroup->children.push_back(element);
                element->parent = descriptionGroup;
                adopted[member] = true;
            }
            groupAt[members.front()] = descriptionGroup;
            made.push_back(descriptionGroup);
        }
        std::vector<Node*> children;
        children.reserve(group->children.size());
        // Descriptions A B A C B become the A group, the B group and element C: positions 0 and 1
        // hold the groups, 2 and 4 are adopted.
        for (std::size_t i = 0; i < group->children.size(); ++i) {
            if (groupAt[i] != nullptr)
                children.push_back(groupAt[i]);
            else if (!adopted[i])
                children.push_back(group->children[i]);
        }
        group->children = std::move(children);
        // The list has shrunk and holds new groups, so positions cached for it no longer apply.
        NoteRelinked();
    }
    return made;
}

} // namespace Halvorn
