#include "Import/ElementTree.h"

#include "Panel/Elements/ElementDescription.h"

#include <algorithm>
#include <map>

namespace Halvorn {

namespace {

wxString DescriptionOf(const ElementContainer& container)
{
    return container.element ? PWCore::GetElementDescription(*container.element, 0) : wxString();
}

} // namespace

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
    const bool grown = known.children.size() <= children.size() &&
                       std::equal(known.children.begin(), known.children.end(), children.begin());
    if (!grown) {
        known.children.clear();
        known.groups.clear();
    }
    for (std::size_t i = known.children.size(); i < children.size(); ++i) {
        known.children.push_back(children[i]);
        if (children[i]->value.kind != ElementNodeKind)
            known.groups.push_back(i);
    }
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
        std::map<wxString, std::vector<Node*>> byDescription;
        for (Node* child : group->children)
            if (child->value.kind == ElementNodeKind)
                byDescription[DescriptionOf(child->value)].push_back(child);
        std::vector<std::pair<wxString, std::vector<Node*>>> sets;
        for (auto& entry : byDescription)
            if (entry.second.size() >= 2)
                sets.push_back(std::move(entry));
        std::stable_sort(sets.begin(), sets.end(),
                         [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
        for (const auto& [description, members] : sets) {
            const ElementContainer container{DescriptionGroupKind, nullptr, group->value.category, description, true};
            // Inserted at the group, the description group encloses its
            // first element and adopts the later ones.
            Node* descriptionGroup = Insert(group, container);
            for (Node* member : members) {
                if (member->parent == descriptionGroup)
                    continue;
                std::erase(member->parent->children, member);
                descriptionGroup->children.push_back(member);
                member->parent = descriptionGroup;
            }
            made.push_back(descriptionGroup);
        }
    }
    return made;
}

} // namespace Halvorn
