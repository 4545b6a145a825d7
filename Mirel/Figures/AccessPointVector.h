// The milling engine's input figure: an ordered set of chains of typed
// input-figure points (line points, arc centres, Bezier controls, NURBS knots
// and control points). Closed chains have the indices 0 .. count - 1; the
// chain under construction always exists at index count. Besides storage it
// carries the passes the engine runs over freshly built chains, the reversal
// of a chain with what depends on its direction, translation and the
// matching of point attributes between two figures.
//
// Nothing here throws but allocation: reads outside a chain give
// UnsetChainPoint (with a numbered "Zugriff falsch" log text), writes -1
// (bad point) or -2 (bad chain).
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Figures/ChainBounds.h"
#include "Figures/ChainShape.h"
#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

// What the milling engine keeps about a chain (a circle flag, the circle's
// size and centre); copied with the chain, zero at start.
struct ChainAttributes {
    std::int32_t isCircle = 0;
    std::int32_t circleSize = 0;
    double centreX = 0.0;
    double centreY = 0.0;
    // The shape recognised in the chain, and the repaired chain it came
    // from (-1 none).
    ChainShape shape;
    std::int32_t sourceChain = -1;
};

class AccessPointVector {
public:
    // An empty figure.
    AccessPointVector();
    // Copies every chain and per-chain array; the copy's current chain is
    // its chain 0.
    AccessPointVector(const AccessPointVector& other);
    AccessPointVector& operator=(const AccessPointVector& other);
    // Takes the storage; the source keeps no chains and may then only be
    // assigned to or destroyed.
    AccessPointVector(AccessPointVector&& other) noexcept;
    AccessPointVector& operator=(AccessPointVector&& other) noexcept;
    ~AccessPointVector() = default;

    // Back to one empty chain under construction (also current); the slot
    // arrays 50 default entries. The attribute record stays.
    void Reset();

    // Building and selection.
    // Appends p to the chain under construction and widens its box; returns
    // the chain's point count. p may be a point of this figure.
    std::int32_t AddPoint(ChainPoint p);
    // The same (kept for callers that pass a point of this figure).
    std::int32_t AddPointCopy(const ChainPoint& p);
    // Finishes the chain under construction (its type is whatever the caller
    // wrote at index count) and stores the attribute record for it; returns
    // the new count, or -1 for a chain without points.
    std::int32_t CloseChain();
    // Makes closed chain i current and loads its attributes; i or -1.
    std::int32_t SelectChain(std::int32_t i);
    // Removes the points of the chain under construction; its point count
    // becomes 0.
    void EmptyBuildChain();
    // Appends p to chain k (-1 the chain under construction), closed chains
    // included; the chain's new point count, or -1 for no such chain.
    std::int32_t AppendToChain(const ChainPoint& p, std::int32_t k);
    // Overwrites point i of chain k (-1 the chain under construction); 1,
    // -1 (bad point) or -2 (bad chain).
    std::int32_t SetPoint(const ChainPoint& p, std::int32_t i, std::int32_t k = -1);
    // Replaces the current chain by other's current chain; the number of
    // points, or -1 (the current chain left empty) when the current index is
    // not a closed chain.
    std::int32_t CopyCurrentChainFrom(const AccessPointVector& other);
    // The same for the points alone: the current chain's attributes stay.
    std::int32_t ReplaceChainPoints(const AccessPointVector& other);
    // Appends other's closed chains start .. end - 1 (end -1: to other's
    // count) with their types, levels, parents, marks and attributes; with
    // skipRepeats a line point equal to the line point added last is left
    // out. Returns 0.
    std::int32_t AppendChains(AccessPointVector& other, std::int32_t start, std::int32_t end, bool skipRepeats);

    // Point access.
    ChainPoint GetPoint(std::int32_t i) const;
    ChainPoint GetChainPoint(std::int32_t i, std::int32_t k) const;
    ChainPoint GetBuildPoint(std::int32_t i) const;
    ChainPoint LastAddedPoint() const { return lastAdded_; }
    // The point before / after i in the current chain, wrapping; unset out
    // of range.
    ChainPoint PreviousPoint(std::int32_t i) const;
    ChainPoint NextPoint(std::int32_t i) const;
    // The point and its neighbours; 0, or -1 with the outputs untouched.
    std::int32_t GetNeighbours(std::int32_t i, ChainPoint& current, ChainPoint& previous, ChainPoint& next) const;
    // The last point of the current chain within radius of point (|dx|,
    // |dy| <= radius, distance < radius), of the given typ when typ >= 0;
    // -1 when none.
    std::int32_t FindPointNear(const ChainPoint& point, std::int32_t radius, std::int32_t typ) const;
    // FindPointNear for each of the points, in their order: the points of
    // the current chain are sorted into cells of the radius first, so that
    // many look-ups in a long chain do not each walk all of it.
    std::vector<std::int32_t> FindPointsNear(const std::vector<ChainPoint>& points, std::int32_t radius,
                                             std::int32_t typ) const;

    // Transformations and passes on the current chain.
    // Moves every closed chain (and the second control of typ-310 points).
    std::int32_t Translate(std::int32_t dx, std::int32_t dy);
    // Reverses the point order; an arc centre never starts the chain and a
    // NURBS run wrapping around the start becomes contiguous. 0, or -1 for
    // an empty chain.
    std::int32_t ReverseChain();
    // ReverseChain, FlipArcDirections and the orientation type toggled
    // (0 or 2 becomes 1, 1 or 3 becomes 0); returns the new type.
    std::int32_t ReverseAndFlip();
    // Turns every arc's sense.
    std::int32_t FlipArcDirections();
    // Mirrors the knot values of every knot run that a point of another typ
    // ends; the number of runs, or -3 with nothing changed when a run mixes
    // var2 scales.
    std::int32_t ReverseKnotRuns();
    // var1 of every line point -2000.
    std::int32_t MarkLinePoints();
    // Removes line points on the chord of their neighbours; their number.
    std::int32_t RemoveCollinearPoints();
    // Removes vertices that hardly turn for the length of their incoming
    // line; openChain leaves the last point alone. Their number.
    std::int32_t RemoveNegligibleKinks(bool openChain);
    // Removes line points less than limit tenths of a unit off the chord of
    // their neighbours; their number.
    std::int32_t RemoveFlatPoints(std::int32_t limit);
    // Turns arcs of at most 50 units chord and under 20 degrees into lines;
    // the number of centres removed.
    std::int32_t SimplifyShortArcs();
    // Merges a second arc about the reference arc's centre into it; the
    // number of merges.
    std::int32_t SimplifyArcTransitions();
    // Cuts a closed chain that runs around twice; the new point count, or 0.
    std::int32_t TrimRepeatedCycle();
    // Rebuilds the smallest arc radii of both senses for every closed chain.
    std::int32_t ArcRadiusRanges();
    // The radius of a current chain that forms a circle about one common
    // arc centre, or -1.
    std::int32_t CircleRadius() const;
    // Carries the var1 of line points of other's chains of the same
    // orientation over by proximity; the number of identical points met.
    std::int32_t MatchChains(AccessPointVector& other, std::int32_t distance);
    std::int32_t MatchChainPoints(AccessPointVector& other, std::int32_t k, std::int32_t distance);

    // Diagnostics to the engine log.
    void Dump() const;
    void DumpPoint(const ChainPoint& p) const;

    // Counts and selection.
    std::int32_t Count() const { return count_; }
    std::int32_t CurrentIndex() const { return currentIndex_; }
    std::int32_t SelectedCount() const { return selectedCount_; }
    std::int32_t BuildCount() const { return buildCount_; }
    // The stored points of a chain slot, or none.
    const std::vector<ChainPoint>* ChainPoints(std::int32_t k) const;

    // The attribute record of the chain being built or selected.
    ChainAttributes currentAttributes;
    // Per chain slot (equal lengths, more than count + 100 once closed).
    std::vector<std::int32_t> level;      // 0
    std::vector<std::int32_t> parent;     // -1
    std::vector<std::int32_t> pointCount; // 0
    std::vector<std::int32_t> mark;       // 0
    std::vector<std::int32_t> type;       // 7
    std::vector<ChainBounds> bounds;      // zero
    // Smallest arc radii of the two senses (ArcRadiusRanges, AppendChains).
    std::vector<std::int32_t> minRadiusA;
    std::vector<std::int32_t> minRadiusB;
    // One per closed chain.
    std::vector<ChainAttributes> attributes;
    std::vector<std::pair<std::int32_t, std::int32_t>> linkPairs;

private:
    using Chain = std::vector<ChainPoint>;

    void CopyFrom(const AccessPointVector& other);
    Chain* SlotAt(std::int32_t k) const;
    // The points the passes and the cursor may read: the selected count,
    // bounded by the stored points.
    std::int32_t Selected() const;
    // After a removal: the selected count and the point-count entry.
    void Recount();
    // Erases the marked points, the highest first, and recounts; their number.
    std::int32_t EraseMarked(std::vector<std::int32_t>& marked);
    void AlignWrappedCurveRun();

    std::vector<std::unique_ptr<Chain>> chains_;
    std::int32_t count_ = 0;
    Chain* current_ = nullptr;
    std::int32_t currentIndex_ = 0;
    std::int32_t selectedCount_ = 0;
    std::int32_t buildCount_ = 0;
    ChainPoint lastAdded_;
};

} // namespace Halvorn::Mirel
