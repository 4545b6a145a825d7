// Trees of closed contours nested by containment: the roots are outer
// contours, their children the holes in them, the holes' children the
// islands inside, and so on. The tree never tests containment; whoever adds
// a contour names its parent. A node at odd depth (roots have depth 1) is an
// outer contour, one at even depth a hole.
//
// The tree owns its contours and nodes. Both live in linked lists, so a
// contour and a node keep their address for their whole life in the tree:
// a node is named by a reference to it, and references stay valid while
// other nodes come and go.
#pragma once

#include <cstdint>
#include <iterator>
#include <list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Halvorn {

// The element of a contour tree: a geometry and its orientation mark (1 for
// a counter-clockwise contour, 2 otherwise, where the producer computes it;
// the clip trees mark every contour 1). The tree carries the mark along and
// never reads it.
template <class X>
struct Contour {
    X geometry;
    std::int32_t mark = 1;
};

template <class C>
class DataTree {
public:
    struct Node;
    using NodeList = std::list<Node>;
    using ContourList = std::list<C>;

    struct Node {
        // The node's contour in the tree's contour list.
        C& Value() const { return *contour; }

        typename ContourList::iterator contour;
        // The nodes directly inside, in order of insertion; owned.
        NodeList children;
        // None for a root.
        Node* parent = nullptr;
        // 1 for a root, the parent's depth + 1 below.
        std::int32_t depth = 1;
        // The node's own place in the list that holds it.
        typename NodeList::iterator self;
    };

    // A pre-order walk over the whole tree without recursion: parents before
    // their children, children and roots in list order. Each step gives the
    // node reached and whether it is reached for the first time; a step up
    // from a child gives its parent again, not newly reached.
    class Walker {
    public:
        struct Step {
            // None when the walk is over.
            const Node* node = nullptr;
            bool newlyReached = false;
        };

        // A walk that stands on the first root (none for an empty tree).
        explicit Walker(const DataTree& tree)
            : roots_(&tree.roots), current_(tree.roots.empty() ? nullptr : &tree.roots.front())
        {
        }

        // The node the walk stands on; none when it is over.
        const Node* Current() const { return current_; }

        // One step on. Into the first child when the walk stands on a node it
        // has newly reached; else to the next sibling of the child it came up
        // from; else up to the parent (not newly reached) or, from a root,
        // on to the next root.
        Step Next()
        {
            if (!current_)
                return {};
            if (descend_ && !current_->children.empty()) {
                from_ = nullptr;
                return Reach(&current_->children.front(), true);
            }
            if (from_) {
                const auto sibling = std::next(from_->self);
                if (sibling != current_->children.end()) {
                    from_ = nullptr;
                    return Reach(&*sibling, true);
                }
            }
            if (current_->parent) {
                from_ = current_;
                return Reach(current_->parent, false);
            }
            const auto root = std::next(current_->self);
            from_ = nullptr;
            if (root == roots_->end()) {
                current_ = nullptr;
                return {};
            }
            return Reach(&*root, true);
        }

    private:
        Step Reach(const Node* node, bool newly)
        {
            current_ = node;
            descend_ = newly;
            return {node, newly};
        }

        const NodeList* roots_;
        const Node* current_;
        const Node* from_ = nullptr;
        bool descend_ = true;
    };

    DataTree() = default;
    DataTree(const DataTree&) = delete;
    DataTree& operator=(const DataTree&) = delete;
    DataTree(DataTree&&) noexcept = default;
    DataTree& operator=(DataTree&&) noexcept = default;
    virtual ~DataTree() = default;

    // Moves the contour into the tree as the last child of the parent (depth
    // parent's + 1), or as the last root (depth 1) when there is none; raises
    // the greatest depth when the new depth exceeds it. No containment or
    // duplicate test is made. Gives the new node.
    Node& Add(Node* parent, C&& contour)
    {
        contours.push_back(std::move(contour));
        NodeList& list = parent ? parent->children : roots;
        Node& node = list.emplace_back();
        node.self = std::prev(list.end());
        node.contour = std::prev(contours.end());
        node.parent = parent;
        node.depth = parent ? parent->depth + 1 : 1;
        if (node.depth > greatestDepth)
            greatestDepth = node.depth;
        ++nodeCount;
        return node;
    }

    // Add of a copy; the argument is unchanged.
    Node& AddCopy(Node* parent, const C& contour)
    {
        C copy = contour;
        return Add(parent, std::move(copy));
    }

    // Unlinks and frees the node when it is in this tree (found among its
    // parent's children, or among the roots), and erases its contour and the
    // contours of anything still below it. A node of another tree is left
    // alone. The greatest depth is unchanged.
    virtual void Remove(Node& node)
    {
        NodeList& list = node.parent ? node.parent->children : roots;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (&*it != &node)
                continue;
            EraseContours(*it);
            list.erase(it);
            return;
        }
    }

    // Removes every descendant of the node, each after its own descendants;
    // the node itself stays, without children.
    // Throws std::logic_error "knodes should be empty when killed" when a node
    // still has children when its turn comes (links out of order); what was
    // removed before stays removed.
    void RemoveDescendants(Node& node)
    {
        std::vector<Node*> order;
        CollectPostOrder(node, order);
        for (Node* n : order) {
            if (!n->children.empty())
                throw std::logic_error("knodes should be empty when killed");
            Remove(*n);
        }
    }

    // Copies the node's contour into the target as a new root and every
    // descendant under the copy of its parent, keeping the order of
    // children; then removes the node and its descendants from this tree.
    void MoveSubtree(Node& node, DataTree& target)
    {
        Node& copy = target.AddCopy(nullptr, node.Value());
        CopyNodes(node.children, target, &copy);
        RemoveDescendants(node);
        Remove(node);
    }

    // Appends copies of the source's roots, each with its whole subtree in
    // the source's order, at the end of this tree's roots, or as the last
    // children of the parent when one is given. The source is unchanged;
    // nothing is copied from a tree that never had a node.
    void CopyFrom(Node* parent, const DataTree& source)
    {
        if (source.greatestDepth == 0 || source.roots.empty())
            return;
        CopyNodes(source.roots, *this, parent);
    }

    // A deep copy of the list of nodes into the target tree, as the last
    // children of the parent (as roots when there is none), contours copied,
    // nesting and order kept.
    static void CopyNodes(const NodeList& from, DataTree& target, Node* parent)
    {
        for (const Node& node : from) {
            Node& copy = target.AddCopy(parent, node.Value());
            CopyNodes(node.children, target, &copy);
        }
    }

    // The names under which the clip trees' code calls these operations.
    Node& AddContour(Node* parent, C&& contour) { return Add(parent, std::move(contour)); }
    Node& AddContourCopy(Node* parent, const C& contour) { return AddCopy(parent, contour); }
    void ExtractSubtree(Node& node, DataTree& target) { MoveSubtree(node, target); }
    void RemoveLeaf(Node& node) { Remove(node); }
    void KillNode(Node& node) { RemoveDescendants(node); }
    using Iterator = Walker;

    // The top-level contours in order of insertion.
    NodeList roots;
    // Every contour of the tree once, in order of insertion.
    ContourList contours;
    // The number of nodes.
    std::int32_t nodeCount = 0;
    // The greatest depth ever given to a node; 0 for a tree that never had
    // one. Removal never lowers it.
    std::int32_t greatestDepth = 0;

private:
    void EraseContours(Node& node)
    {
        for (Node& child : node.children)
            EraseContours(child);
        contours.erase(node.contour);
        --nodeCount;
    }

    static void CollectPostOrder(Node& node, std::vector<Node*>& order)
    {
        for (Node& child : node.children) {
            CollectPostOrder(child, order);
            order.push_back(&child);
        }
    }
};

// A contour tree: a data tree of contours.
template <class C>
class ContourTree : public DataTree<C> {
};

} // namespace Halvorn
