// The edges of the clipping sweep: straight pieces of the input paths kept
// bottom end first, with the input edges that lie on them (coincident input
// edges share one clip edge) and the output polygon whose boundary they
// trace. Always held through shared pointers; a clip table makes its edges
// and their pieces in blocks (ClipEdgeBlocks.h).
#pragma once

#include "Offset/Edge.h"
#include "Surfaces/ClipEdgeBlocks.h"
#include "Surfaces/ClipPoint.h"

#include <boost/container/small_vector.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Halvorn {

template <class X>
class ClipEdge final : public Edge<X, ClipEdge<X>, ClipVertex<X>> {
public:
    using Ptr = std::shared_ptr<ClipEdge>;

    // One input edge on this edge, in eight bytes.
    struct Contribution {
        // 0: the first operand, otherwise the second.
        std::int16_t operand = 0;
        // Set when the input path runs against the stored direction (down,
        // or from left to right along a horizontal edge).
        bool reversed = false;
        // The operand's winding number right of this edge, counted along the
        // sweep line; filled in by the classification.
        std::int32_t winding = 0;
    };

    // Most edges carry one input edge, a merged one two; up to this many are
    // kept in place, more on the heap.
    static constexpr std::size_t contributionsInPlace = 2;
    using Contributions = boost::container::small_vector<Contribution, contributionsInPlace>;

    // Every member has its initial value from its declaration; provided
    // here, so that an edge made in its block is not first cleared whole.
    ClipEdge() noexcept {}
    // An input edge from its bottom to its top end with the vertices there,
    // its slope and direction, the one input edge on it, the edge made
    // before it from the same path (none for the first) and the blocks it
    // is made in; no successor yet, side 0, no polygon.
    ClipEdge(const Point<double, 0u>& bottomEnd, const Point<double, 0u>& topEnd, double edgeSlope,
             const ClipVertex<X>& bottomVertex, const ClipVertex<X>& topVertex, Contribution contribution,
             const ClipEdge* madeBefore, ClipEdgeBlocks<ClipEdge>* madeIn) noexcept
        : Edge<X, ClipEdge<X>, ClipVertex<X>>(bottomEnd, topEnd, edgeSlope, madeBefore, bottomVertex, topVertex,
                                              contribution.reversed),
          blocks(madeIn)
    {
        contributions.push_back(contribution);
    }
    ClipEdge(const ClipEdge&) = default;
    ClipEdge& operator=(const ClipEdge&) = default;
    ~ClipEdge() = default;

    // True when the contributions lie on the heap: their room has grown
    // past what fits in place (and stays so however many are left).
    // Whoever makes the room of an edge made in blocks grow so tells its
    // blocks (HeldHeapMemory).
    bool HoldsHeapMemory() const { return contributions.capacity() > contributionsInPlace; }

    // Recomputes the slope from the ends (EdgeSlope) and gives it.
    double UpdateSlope() { return this->slope = EdgeSlope(this->bottom, this->top); }

    // Splits the edge at p: gives the lower piece as a new edge (ending at p
    // without vertex, keeping side, polygon and successor); the edge keeps
    // the upper piece (starting at p without vertex, side 0, no polygon).
    // Throws Halvorn::Error "ClipEdge error in Split: point out of range" when
    // p.y lies outside the edge's y range; nothing is changed then.
    static Ptr SplitOffLower(const Ptr& edge, const Point<double, 0u>& p);
    // Splits at p: gives the upper piece as a new edge (side 0, no polygon);
    // the edge keeps the lower piece and its output assignment. Throws as
    // SplitOffLower.
    static Ptr SplitOffUpper(const Ptr& edge, const Point<double, 0u>& p);
    // The lower and the upper piece as two new edges; the edge is unchanged.
    // Throws as SplitOffLower.
    static std::pair<Ptr, Ptr> SplitInTwo(const Ptr& edge, const Point<double, 0u>& p);

    // The names under which the clip table's description calls the splits.
    static Ptr SplitKeepUpper(const Ptr& edge, const Point<double, 0u>& p) { return SplitOffLower(edge, p); }
    static Ptr SplitKeepLower(const Ptr& edge, const Point<double, 0u>& p) { return SplitOffUpper(edge, p); }
    static std::pair<Ptr, Ptr> SplitBoth(const Ptr& edge, const Point<double, 0u>& p) { return SplitInTwo(edge, p); }

    // The clip points of the two ends with their vertices.
    ClipPoint<X> BottomPoint() const { return ClipPoint<X>(this->bottom, this->bottomInfo); }
    ClipPoint<X> TopPoint() const { return ClipPoint<X>(this->top, this->topInfo); }

    // 0: no boundary; 1: the left boundary of a result span; 2: the right.
    // First, so that it takes the room the base leaves after its last flag.
    int side = 0;
    Contributions contributions;
    // The output polygon whose outline the edge traces; not owned.
    PolygonNode<X>* polygon = nullptr;
    // The blocks the edge was made in, where its pieces go too; none for an
    // edge on the heap (or once its table is gone).
    ClipEdgeBlocks<ClipEdge>* blocks = nullptr;

private:
    // A copy of the edge where the edge was made.
    static Ptr CopyOf(const ClipEdge& edge);
    static void CheckSplitPoint(const ClipEdge& edge, const Point<double, 0u>& p);
    static void BecomeLower(ClipEdge& edge, const Point<double, 0u>& p);
    static void BecomeUpper(ClipEdge& edge, const Point<double, 0u>& p);
};

} // namespace Halvorn
