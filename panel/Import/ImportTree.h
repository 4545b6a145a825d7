// The tree in which an import orders what it found: every value hangs below
// the innermost value that contains it, by the containment predicate Cmp
// (Cmp(inner, outer) answers whether inner belongs inside outer). The shape
// tree of a drawing and the element tree of an import are its instances.
//
// The tree owns its nodes in one list, the root first and the others in the
// order of their creation; a node keeps its address while it is in the tree,
// also after it has been unlinked from its parent, until the tree is cleared.
#pragma once

#include "Support/Goof.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <list>
#include <utility>
#include <vector>

namespace Halvorn {

template <class T, class Cmp>
class ImportTree {
public:
    struct Node {
        T value;
        // Null for the root and for a node not yet linked.
        Node* parent = nullptr;
        // In insertion order.
        std::vector<Node*> children;
    };

    ImportTree() = default;
    // A copy of every node, depth first in the order of the children, each
    // linked below the copy of its parent.
    ImportTree(const ImportTree& other) { CopyFrom(other); }
    ImportTree& operator=(const ImportTree& other)
    {
        if (this != &other) {
            nodes_.clear();
            root_ = nullptr;
            NoteRelinked();
            CopyFrom(other);
        }
        return *this;
    }
    ImportTree(ImportTree&&) noexcept = default;
    ImportTree& operator=(ImportTree&&) noexcept = default;
    virtual ~ImportTree() = default;

    // Null while the tree is empty.
    Node* Root() const { return root_; }
    const std::list<Node>& Nodes() const { return nodes_; }
    std::size_t Size() const { return nodes_.size(); }
    // The number of nodes of the list, the root counted.
    std::uint64_t NodeCount() const { return nodes_.size(); }

    // Counts the changes to the children lists other than a child appended
    // by Insert: what a tree keeps of a node's children stays good while
    // the count stays and the list only grows. Whoever changes a children
    // list of the tree otherwise calls NoteRelinked.
    std::uint64_t Revision() const { return revision_; }
    void NoteRelinked() { ++revision_; }

    // A node holding a copy of the value, with the parent and no children,
    // appended to the node list. With a null parent it becomes the root and
    // stands at the front of the list. The node is not entered into the
    // parent's children: Insert does that.
    Node* MakeNode(Node* parent, const T& value)
    {
        Node node{value, parent, {}};
        if (parent) {
            nodes_.push_back(std::move(node));
            return &nodes_.back();
        }
        nodes_.push_front(std::move(node));
        root_ = &nodes_.front();
        return root_;
    }
    // Inserts a copy of the value by the containment rule, starting at the
    // node, and returns the node that holds it:
    // 1. inside the node: below its first child's level when it has
    //    children, else as its only child;
    // 2. around the node: a new node takes the node's place among its
    //    siblings and adopts it and every later sibling that lies inside the
    //    value (at the root: the new node becomes the root);
    // 3. neither: on to the next sibling; after the last one it becomes the
    //    last child of their parent.
    // Throws Halvorn::Error "ImportTree::Insert: Tree can only have a single
    // root" when the value is neither inside nor around the root. The
    // containment tests come before any change, so a test that throws leaves
    // the tree as it was.
    Node* Insert(Node* start, const T& value) { return Place(start, value, nullptr); }

    // Without keepRoot every node goes and the root is null; with keepRoot
    // every node but the first of the list (the root) goes and the root has
    // no children. An empty tree stays empty.
    virtual void Clear(bool keepRoot)
    {
        NoteRelinked();
        if (!keepRoot || nodes_.empty()) {
            nodes_.clear();
            root_ = nullptr;
            return;
        }
        nodes_.erase(std::next(nodes_.begin()), nodes_.end());
        root_ = &nodes_.front();
        root_->children.clear();
    }

protected:
    // Insert's rule for an existing node that is in no children list: the
    // node moves there with everything below it.
    Node* PlaceSubtree(Node* start, Node* node) { return Place(start, node->value, node); }

    // The first position at or after from among the parent's children whose
    // value may hold the given value or lie in it by Cmp, one past the last
    // when none may; Cmp answers false both ways for every position passed
    // over. Here every position may: from itself. A tree that knows where
    // its values lie passes over those that cannot meet.
    virtual std::size_t NextCandidate(const Node& /*parent*/, std::size_t from, const T& /*value*/) const
    {
        return from;
    }

    // The links of the nodes of the subtrees, for putting them back.
    struct SavedLinks {
        Node* node;
        Node* parent;
        std::vector<Node*> children;
    };
    using Links = std::vector<SavedLinks>;
    static void SaveLinks(Node* top, Links& links)
    {
        links.push_back({top, top->parent, top->children});
        for (Node* child : top->children)
            SaveLinks(child, links);
    }
    void RestoreLinks(const Links& links)
    {
        for (const SavedLinks& was : links) {
            was.node->parent = was.parent;
            was.node->children = was.children;
        }
        NoteRelinked();
    }

    Node* root_ = nullptr;
    std::list<Node> nodes_;
    std::uint64_t revision_ = 0;

private:
    void CopyFrom(const ImportTree& other)
    {
        if (other.root_)
            CopyChildren(*other.root_, *MakeNode(nullptr, other.root_->value));
    }
    void CopyChildren(const Node& source, Node& copy)
    {
        for (const Node* child : source.children) {
            Node* made = MakeNode(&copy, child->value);
            copy.children.push_back(made);
            CopyChildren(*child, *made);
        }
    }

    // The node for the value: a new one, or the existing node relinked.
    Node* Attach(Node* parent, const T& value, Node* existing)
    {
        if (!existing)
            return MakeNode(parent, value);
        existing->parent = parent;
        return existing;
    }

    Node* Place(Node* start, const T& value, Node* existing)
    {
        const Cmp contains{};
        Node* n = start;
        // n's position among its parent's children, once it is known.
        std::size_t at = 0;
        bool placed = false;
        for (;;) {
            if (contains(value, n->value)) {
                if (const std::size_t first = NextCandidate(*n, 0, value); first < n->children.size()) {
                    n = n->children[first];
                    at = first;
                    placed = true;
                    continue;
                }
                Node* made = Attach(n, value, existing);
                n->children.push_back(made);
                return made;
            }
            if (contains(n->value, value))
                return Enclose(n, value, existing);
            if (!n->parent)
                throw Error("ImportTree::Insert: Tree can only have a single root");
            std::vector<Node*>& siblings = n->parent->children;
            if (!placed) {
                at = static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), n) - siblings.begin());
                placed = true;
            }
            const std::size_t next = NextCandidate(*n->parent, at + 1, value);
            if (next >= siblings.size()) {
                Node* parent = n->parent;
                Node* made = Attach(parent, value, existing);
                parent->children.push_back(made);
                return made;
            }
            at = next;
            n = siblings[at];
        }
    }

    // Rule 2: the value around n.
    Node* Enclose(Node* n, const T& value, Node* existing)
    {
        const Cmp contains{};
        Node* parent = n->parent;
        if (!parent) {
            Node* made = Attach(nullptr, value, existing);
            root_ = made;
            made->children.insert(made->children.begin(), n);
            n->parent = made;
            NoteRelinked();
            return made;
        }
        std::vector<Node*>& siblings = parent->children;
        const auto at = static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), n) - siblings.begin());
        // Every later sibling is tested before any link changes.
        std::vector<std::size_t> adopted;
        for (std::size_t later = NextCandidate(*parent, at + 1, value); later < siblings.size();
             later = NextCandidate(*parent, later + 1, value))
            if (contains(siblings[later]->value, value))
                adopted.push_back(later);
        Node* made = Attach(parent, value, existing);
        made->children.insert(made->children.begin(), n);
        n->parent = made;
        for (const std::size_t later : adopted) {
            made->children.push_back(siblings[later]);
            siblings[later]->parent = made;
        }
        // The adopted ones leave the siblings, in one pass.
        std::size_t kept = 0;
        auto next = adopted.begin();
        for (std::size_t i = 0; i < siblings.size(); ++i) {
            if (next != adopted.end() && *next == i) {
                ++next;
                continue;
            }
            siblings[kept++] = i == at ? made : siblings[i];
        }
        siblings.resize(kept);
        NoteRelinked();
        return made;
    }
};

} // namespace Halvorn
