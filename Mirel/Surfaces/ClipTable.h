// The library's own polygon Boolean operations: two operands, each a list of
// closed paths with a fill rule, and an operation. A horizontal sweep line
// moves upward through every vertex and crossing; at each level the active
// edges are sorted into scan nodes, classified by the windings left of them,
// and the boundary pieces are handed vertex by vertex to a clip tree of the
// same path type, which assembles the nested output polygons. Every output
// vertex keeps the source vertices through it.
//
// Comparisons are exact: the same input gives the same polygons in the same
// order. Edges within 1e-6 in x of a scan node snap onto it.
#pragma once

#include "Geometry/Polyline.h"
#include "Offset/EdgesTable.h"
#include "Surfaces/ClipEdge.h"
#include "Surfaces/ClipScanNodes.h"
#include "Surfaces/ClipTree.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Halvorn {

template <class X>
class ClipTable : public EdgesTable<ClipEdge<X>> {
public:
    using EdgePtr = typename ClipEdge<X>::Ptr;
    // Edges ordered by key, each with its reach; equal keys keep their order
    // of entry.
    using KeyedEdges = ReachedList<EdgePtr>;
    // Edges ordered by key alone, for the edges that end at a node, which
    // the neighbour search does not visit.
    using EndingEdges = KeyedList<EdgePtr>;

    // The active edges through one x of the sweep line.
    struct ScanNode {
        double x = 0.0;
        // The edges leaving the node upward, keyed by their slope: left to
        // right above the sweep line.
        KeyedEdges upward;
        // The edges ending at the node, keyed by minus their slope: left to
        // right below the sweep line.
        EndingEdges ending;

        // The span of the upward edges' kept reaches.
        const EdgeSpan& Span() const { return upward.Span(); }

        // Empties both lists for reuse.
        void Clear()
        {
            upward.clear();
            ending.clear();
        }

        // Exchanges two nodes with their lists' storage, as the node list
        // does when a node takes over the contents of another.
        friend void swap(ScanNode& a, ScanNode& b) noexcept
        {
            std::swap(a.x, b.x);
            a.upward.swap(b.upward);
            a.ending.swap(b.ending);
        }
    };
    // The nodes by x, each x once.
    using ScanNodes = ScanNodeList<ScanNode>;
    using ClipColumn = ScanNode;

    // An empty table; the rules and the operation are the codes of
    // ClipFillRule and ClipOperation. Its edges live as the lifetime says:
    // shared, an edge kept past the table stays whole; bound to the table,
    // no edge or pointer to one may be used once the table is gone.
    ClipTable(int firstRule, int secondRule, int clipOperation,
              ClipEdgeLifetime edgeLifetime = ClipEdgeLifetime::Shared)
        : fillRules{firstRule, secondRule}, operation(clipOperation), blocks_(edgeLifetime)
    {
    }
    ClipTable(const ClipTable&) = delete;
    ClipTable& operator=(const ClipTable&) = delete;
    // Lets go of every edge made here, as its lifetime says.
    ~ClipTable() override;

    // Cuts every path of the list into edges and bounds (y-monotone chains)
    // and queues them; repeated vertices give no edges, a path of fewer than
    // two distinct vertices none at all. Closed paths get the edge from the
    // last vertex back to the first. The paths must outlive the table and
    // the clip tree.
    // Throws Halvorn::ValueError "ClipTable: vertex not finite" for a vertex
    // with an infinite or not-a-number coordinate; the paths before it stay
    // added.
    void AddPaths(const std::vector<X>& paths, bool closed, int operand);

    // Sweeps the lowest remaining level and writes into the tree.
    // Throws Halvorn::Error "unknowm Filltype", "wrong edge in FindEdge: ...",
    // "edge without output polygon found" and "ClipEdge error in Split:
    // point out of range"; Halvorn::TechError
    // "Edge::GetPointOfIntersection: division by zero.".
    void Step(ClipTree<X>& tree);

    // ---- The steps of the sweep, in the order the sweep uses them.

    // Rebuilds the scan nodes at the new sweep level; false when some edge
    // had to be cut or moved to keep the order.
    bool ResortColumns();
    // Enters a bound from its edge (exactly horizontal edges take no part);
    // true when the topology changed.
    bool InsertBound(EdgePtr edge);
    // Enters a non-horizontal edge into the scan nodes, testing it against
    // its neighbours; the node when it plainly continues a boundary there.
    ScanNode* InsertActive(EdgePtr edge);
    // InsertActive, with the node noted as touched where the edge plainly
    // continues a boundary; true when the topology changed instead.
    bool EnterActive(EdgePtr edge);
    // Tests the edge being inserted (x its start x) against an active edge of
    // the node (xB the node's x): splits both at a crossing above the sweep
    // line, snaps the new edge onto the active one where it starts on it, or
    // merges the two where they overlap (true). cont is set when the next
    // neighbour must be tested too.
    bool CheckIntersection(const EdgePtr& a, double xA, const EdgePtr& b, double xB, bool& cont, ScanNode& column);
    // Splits every edge of the node that started below the sweep line at
    // the node's point; the lower pieces end there.
    void CutColumn(ScanNode& column);
    // Merges the new edge A into the active edge B that it overlaps from the
    // same start.
    void MergeOverlap(const EdgePtr& a, const EdgePtr& b, ScanNode& column);
    // Cuts the nodes within the x range of a horizontal edge; a nearly level
    // one is split and the reference set to its vertical rest (true).
    bool PrepareHorizontal(EdgePtr& edge);
    // Classifies every upward edge by the windings and pairs the boundary
    // edges of each node into the polygons of the tree.
    void ClassifyAndPair(ClipTree<X>& tree);

    // The node at exactly x (made when missing) with the edge added to its
    // ending or upward edges. Making a node moves the nodes right of it.
    static ScanNode& AddToScanNode(ScanNodes& nodes, EdgePtr edge, double x, double key, bool ending);
    // Adds an ending edge to the rebuilt nodes in order: at (x, key) when it
    // lies right of (lastX, lastKey), else at (lastX, lastKey).
    static void AddEndingEdge(ScanNodes& nodes, EdgePtr edge, double x, double key, double& lastX, double& lastKey);
    // Queues an edge to enter the sweep at y.
    void Queue(const EdgePtr& edge, double y);

    // The names under which the clip table's description calls the steps.
    bool RebuildScanNodes() { return ResortColumns(); }
    bool Intersect(const EdgePtr& a, double xA, const EdgePtr& b, double xB, bool& cont, ScanNode& column)
    {
        return CheckIntersection(a, xA, b, xB, cont, column);
    }
    void SplitThroughNode(ScanNode& column) { CutColumn(column); }
    bool HandleHorizontal(EdgePtr& edge) { return PrepareHorizontal(edge); }
    bool InsertEdgeChain(EdgePtr edge) { return InsertBound(std::move(edge)); }
    ScanNode* InsertEdge(EdgePtr edge) { return InsertActive(std::move(edge)); }
    static ScanNode& AddToColumn(ScanNodes& nodes, EdgePtr edge, double x, double key, bool ending)
    {
        return AddToScanNode(nodes, std::move(edge), x, key, ending);
    }
    static void AddEndingToScanNode(ScanNodes& nodes, EdgePtr edge, double x, double key, double& lastX,
                                    double& lastKey)
    {
        AddEndingEdge(nodes, std::move(edge), x, key, lastX, lastKey);
    }

    ScanNodes scanNodes;
    int fillRules[2];
    int operation;

private:
    void AddPath(const X& path, bool closed, int operand, std::size_t index);
    // As EdgesTable::AddBound for the bound of the edges from start to end
    // (linked upward along them, or against them when reversed), all in the
    // last block: the bound into the local minima, its levels into the
    // scanbeams; a level this AddPaths call already entered (and still
    // remembers) is not looked up again.
    void EnterBound(ClipEdge<X>* edges, std::size_t start, std::size_t end, bool reversed);
    void EnterLevel(double y);
    // AddToScanNode for an upward edge whose reach is known.
    static void AddUpward(ScanNodes& nodes, EdgePtr edge, double x, double key, const EdgeReach& reach);
    // The node at exactly x, which must exist.
    ScanNode& NodeAt(double x);
    // The place of the node at exactly x; noPlace when there is none.
    static constexpr std::size_t noPlace = static_cast<std::size_t>(-1);
    std::size_t PlaceOf(double x);
    // scanNodes.Widen for the node at the place, known to the caller;
    // nothing for noPlace.
    void WidenAt(std::size_t place);
    // CheckIntersection and CutColumn for a node at the place (noPlace when
    // the node is none of scanNodes), which the caller knows: the node's run
    // widens without a search for it. CheckIntersectionAt is for edges
    // whose x ranges meet (the caller has seen so by b's reach).
    bool CheckIntersectionAt(const EdgePtr& a, double xA, const EdgePtr& b, double xB, bool& cont, ScanNode& column,
                             std::size_t columnPlace);
    void CutColumnAt(ScanNode& column, std::size_t place);
    // CutColumn's cuts, without widening the node's run.
    void CutEdgesOf(ScanNode& column);
    // The levels entered during one AddPaths call, by a hash of their bits
    // (many paths share their levels); empty outside the call.
    static constexpr int enteredLevelBits = 10;
    static constexpr std::size_t enteredLevelSlots = std::size_t{1} << enteredLevelBits;
    std::vector<double> enteredLevels_;
    // The levels entered during one AddPaths call, in order of entry, which
    // go into the scanbeams together at its end (also when it fails): the
    // first newLevelCount_ of the room, which AddPath makes before each path.
    std::vector<double> newLevels_;
    std::size_t newLevelCount_ = 0;
    // The first zero level among them (0 or -0), when there is one.
    double firstZero_ = 0.0;
    bool zeroEntered_ = false;
    // Puts the new levels into the scanbeams, each once, and forgets them and
    // the entered ones.
    void InsertNewLevels();
    // Where each bound of the path AddPath cuts starts among its edges, kept
    // from path to path; as long as the longest path seen needed, its size
    // is not the number of bounds.
    std::vector<std::size_t> boundStarts_;
    // The x of the nodes where a bound went on through a vertex this level,
    // and their places then; the places hold while the nodes' Moves() stays
    // at touchedMoves_.
    std::vector<double> touched_;
    std::vector<std::size_t> touchedPlaces_;
    std::size_t touchedMoves_ = 0;
    // Which of them hold a boundary that goes on, while the step pairs them.
    std::vector<std::size_t> boundaryGoingOn_;
    // The place of the node InsertActive last gave.
    std::size_t activePlace_ = 0;
    // The node where a bound went on through a vertex, by its place when
    // that still holds, else by its x.
    ScanNode& TouchedNode(std::size_t i);
    // The storage of the next rebuild of the scan nodes.
    ScanNodes rebuilt_;
    // ResortColumns from the left, as far as the rebuild would only move
    // nodes: while each node holds at most one upward edge, which reaches
    // the level right of the edge before, the nodes keep their order (those
    // without an upward edge leave), each edge its reach, and an edge that
    // ends at the level moves to its node's ending edges: the nodes the
    // rebuild would make. Gives the number of nodes moved, with the last
    // one's x and the key of the last ending edge among them as the rebuild
    // would keep them. Where every node moved, continuingListed_ is set and
    // the ending edges whose bounds go on are listed in continuing_, as the
    // step would list them; else the rebuild goes on from the first node
    // not moved.
    std::size_t MoveColumnsInPlace(double& lastX, double& lastKey);
    // The rebuild's step for a node whose one upward edge reaches the level
    // at x, right of every node rebuilt so far: the node's lists go over
    // whole into a new node at x, with the edge among the ending edges when
    // it ends at the level: the node the edge would make entering alone.
    void TakeOver(ScanNodes& rebuilt, ScanNode& node, double x);
    // The ending edges of a level whose bounds go on, with the places of
    // their nodes, kept for reuse.
    struct Continuing {
        ClipEdge<X>* edge;
        std::size_t place;
    };
    std::vector<Continuing> continuing_;
    // Set when the last ResortColumns listed continuing_ itself.
    bool continuingListed_ = false;
    // Where InsertActive looks first for the node at an edge's start: the
    // place of the node the bound went on from, while the nodes' Moves()
    // stays at startMoves_.
    std::size_t startPlace_ = 0;
    std::size_t startMoves_ = 0;
    // The node at exactly x when there is one, else the first right of x
    // (scanNodes.lower_bound), taken from the start hint when the node there
    // has exactly x.
    typename ScanNodes::iterator StartNode(double x);
    // Every edge cut from the input and every piece of one, kept at least
    // until the table goes, so that the predecessor links that tell
    // neighbours apart never dangle.
    ClipEdgeBlocks<ClipEdge<X>> blocks_;
};

// The fill rule's tests on a winding count: outside (the count is 0, or even
// for even-odd) and entering (1, -1, odd, or 1 or -1 by rule).
// Throws Halvorn::Error "unknowm Filltype" for a rule outside 0-3.
bool FillRuleOutside(int count, int rule);
bool FillRuleEnters(int count, int rule);

} // namespace Halvorn
