// The result of one clip: a contour tree of output polygons nested by
// containment (outer contours at odd depth, holes at even depth). The clip
// table hands it the boundary vertex by vertex during its sweep; the tree
// starts a polygon at every local minimum of the result, closes it at a
// local maximum or records a join where two polygons meet, and after the
// sweep joins linked polygons, drops contours that are too small and
// simplifies the rest. Every point keeps its source vertices.
#pragma once

#include "Geometry/Interval.h"
#include "Surfaces/ClipEdge.h"
#include "Surfaces/DataTree.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Halvorn {

struct TiePath;

// The fill rules, applied to the winding number of one operand.
enum ClipFillRule : int {
    FillPositive = 0,
    FillNegative = 1,
    FillEvenOdd = 2,
    FillNonZero = 3,
};

// The operations.
enum ClipOperation : int {
    ClipIntersection = 0,
    ClipUnion = 1,
    ClipDifference = 2,
    ClipXor = 3,
};

struct ClipTreeOptions {
    // Contours of a smaller area (mm²) are dropped with all inside them.
    double minimumArea = 1e-6;
    // Spikes: a point where the ring turns back by less than the angle
    // tolerance (as 1 - cos) with a neighbour within the distance (mm).
    double distanceTolerance = 0.001;
    double angleTolerance = 0.001;
};

template <class X>
class ClipTree : public ContourTree<Contour<OutputPolygon<X>>> {
public:
    using Base = ContourTree<Contour<OutputPolygon<X>>>;
    using Node = PolygonNode<X>;
    using NodeList = typename Base::NodeList;
    using EdgePtr = typename ClipEdge<X>::Ptr;

    // Two polygons that met at a local maximum and are to become one, each
    // with a flag: 1 when the meeting end is the back of its point list.
    struct Join {
        Node* first = nullptr;
        int firstFlag = 0;
        Node* second = nullptr;
        int secondFlag = 0;
    };

    // One (reverse flag, polygon) entry of a ring of joined polygons.
    using RingEntry = std::pair<bool, Node*>;
    // Polygon to the polygon it was merged into.
    using Replacements = std::map<Node*, Node*>;

    // An empty tree with the default options.
    ClipTree() = default;
    // The clip of the two operands: Build with them.
    ClipTree(const std::vector<X>& first, int firstRule, const std::vector<X>& second, int secondRule, int operation,
             const ClipTreeOptions& clipOptions)
    {
        Build(first, firstRule, second, secondRule, operation, clipOptions);
    }

    // The whole clip on this (empty) tree: a clip table of the two operands
    // is swept, the joins resolved, every contour turned to run
    // counter-clockwise when outer and clockwise when a hole, contours below the minimum area removed
    // (everything inside them with them) and the rest simplified.
    // Throws Halvorn::Error "unknowm Filltype" for a fill rule outside 0-3,
    // and the sweep's errors (Surfaces/ClipTable.h); the tree is then left
    // partly built and is to be dropped.
    void Build(const std::vector<X>& first, int firstRule, const std::vector<X>& second, int secondRule, int operation,
               const ClipTreeOptions& clipOptions);

    // Adds the point at the front of the polygon for side 1 of an outer
    // polygon or side 2 of a hole, else at the back; a point at the same x
    // and y as the point at that end is merged into it instead. A point for
    // the back of an empty polygon is not added.
    static void AddPoint(ClipPoint<X> point, int side, Node& polygon);
    // The edge's top point added to the polygon with the edge's side.
    static void AddOutputPoint(const ClipEdge<X>& edge, Node& polygon);

    // At a local minimum (startOnly) or maximum of the result, for the two
    // boundary edges A (left) and B: starts a polygon under the container
    // (a root when there is none) with both bottom points (one when they
    // share their x) when neither edge has one; at a maximum then closes the
    // common polygon, or adds the tops to both and records a join.
    // Throws Halvorn::Error "edge without output polygon found" at a maximum
    // where an edge has no polygon.
    void AddLocalPolygon(ClipEdge<X>& a, ClipEdge<X>& b, Node* container, bool startOnly);

    // The polygon that now stands for the polygon.
    static Node* ResolvePolygon(Node* polygon, const Replacements& replacements);
    // Takes the links of one ring out of the join list: the ring and the
    // shallowest parent among its polygons (none when one is a root).
    std::pair<std::vector<RingEntry>, Node*> CollectJoinRing(const Replacements& replacements);
    // Every ring of joined polygons becomes one new polygon under the
    // shallowest parent, oriented to fit it; the children of the merged
    // polygons move under it (same orientation) or under the parent. Emptied
    // polygons are removed afterwards, and the join list is cleared.
    void JoinLinkedPolygons();
    // The name under which the clip table's description calls it.
    void ResolveJoins() { JoinLinkedPolygons(); }

    // Turns every polygon of the list and below it to run counter-clockwise
    // when outer and clockwise when a hole.
    void OrientContours(NodeList& nodes);
    // Removes the polygons of the list whose area is below the minimum area,
    // with everything inside them, and does the same below the others.
    void RemoveSmallContours(NodeList& nodes) { DropSmallContours(nodes, false); }
    // Simplifies the polygons of the list, then removes those whose area is
    // below the minimum area; the same below the others.
    void SimplifyContours(NodeList& nodes) { DropSmallContours(nodes, true); }

    // One pass over the ring: points equal to a neighbour are merged into
    // it, spikes removed (their sources dropped).
    static void Simplify(OutputPolygon<X>& polygon, const ClipTreeOptions& clipOptions);
    // |sum (x_i + x_i+1)(y_i - y_i+1)| / 2 over the ring; 0 for fewer than
    // three points.
    static double Area(const OutputPolygon<X>& polygon);

    ClipTreeOptions options;
    // The joins in order of recording.
    std::vector<Join> joins;

private:
    void DropSmallContours(NodeList& nodes, bool simplify);
    void ReparentChildren(Node* from, Node* to, Replacements& replacements);
    void PruneEmpty(NodeList& nodes);
};

// Where two edges of the intersection search meet: each edge with the
// parameter interval of the meeting on it.
template <class X>
struct ClipCrossingPair {
    std::shared_ptr<ClipEdge<X>> first;
    Interval firstParameters;
    std::shared_ptr<ClipEdge<X>> second;
    Interval secondParameters;
};

// One meeting as clip points: per edge, the parameters and its top and
// bottom point with their vertices.
template <class X>
struct ClipIntersectionRecord {
    struct Half {
        Interval parameters;
        ClipPoint<X> top;
        ClipPoint<X> bottom;
    };
    // The half of the pair's second edge, then that of the first.
    Half second;
    Half first;
};

// Appends one record per pair, in order.
template <class X>
void AppendIntersectionRecords(std::vector<ClipIntersectionRecord<X>>& target,
                               const std::vector<ClipCrossingPair<X>>& pairs);

} // namespace Halvorn
