// Tool paths: chains of engine points, each one run of the tool in the
// material, in the order the tool runs them. Between two chains the tool
// travels from the last point of one to the first point of the next, lifted
// or not as the chain's lift flag says (1 lifted, the default).
//
// Closed chains have the indices 0 .. chainCount - 1 and are never empty;
// the chain under construction, at chainCount, takes the added points.
// Nothing here throws but allocation; reads outside a chain give the unset
// point.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Figures/ChainBounds.h"
#include "Figures/CurveRecord.h"
#include "Figures/DPoint.h"
#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

class AccessPPList;
struct MachiningTimeEstimator;

class AccessMillPointList {
public:
    // An empty list: one empty chain under construction.
    AccessMillPointList();
    // Takes over the chains, the flags and the cursor; copies the counters,
    // the box, the remembered points and the curve records. The source
    // keeps its counters and records but no chains.
    AccessMillPointList(AccessMillPointList&& other) noexcept;
    AccessMillPointList(const AccessMillPointList&) = delete;
    AccessMillPointList& operator=(const AccessMillPointList&) = delete;
    ~AccessMillPointList() = default;

    // Back to one empty chain under construction; the curve records stay.
    // -99999.
    std::int32_t Clear();

    // Building. Every add forgets a kept machining time.
    // Appends a copy of p, which becomes typ 128 as the chain's first point
    // and 0 otherwise; the chain's point count before the add.
    std::int32_t AddPoint(FigurePoint& p);
    // Appends the point truncated to units unless it repeats the last one
    // added this way and no other point has been written since, in this
    // chain: the first point of a chain always goes in. The count before
    // the add, 0 when skipped.
    std::int32_t AddDPoint(const DPoint& d);
    // Closes the chain under construction and opens the next, with lift
    // flag 1; the new chainCount, or -1 when the chain was empty.
    std::int32_t NewChain();
    // Appends the point as it is, then NewChain; 0.
    std::int32_t AddLastPoint(const FigurePoint& p);
    std::int32_t AddLastDPoint(const DPoint& d);
    // Puts each closed chain i of other in front of chain i of this list and
    // closes it (on an empty list: copies other's chains, all lifted), and
    // takes other's box. 0; -1 without a list.
    std::int32_t Append(const AccessMillPointList* other);

    // Cursor and reads.
    // Makes closed chain i current; i, or -1.
    std::int32_t SelectChain(std::int32_t i);
    // Point i of the current chain; UnsetFigurePoint outside it.
    FigurePoint GetPoint(std::int32_t i) const;
    DPoint GetPointAsDPoint(std::int32_t i) const;
    // Its x and y with typ 0 and var1 -2000.
    FigurePoint GetPointWithMarker(std::int32_t i) const;
    // The same reads on the chain under construction.
    FigurePoint GetBuildPoint(std::int32_t i) const;
    DPoint GetBuildPointAsDPoint(std::int32_t i) const;
    // The last point of the chain under construction, else of the last
    // closed chain, else UnsetFigurePoint.
    FigurePoint LastPoint() const;
    // The same as a DPoint; UnsetDPoint for a point at (0, 0).
    DPoint LastPointAsDPoint() const;
    // The summed point distances along every closed chain (no closing
    // line); the last chain stays current.
    double TotalLength();

    // Passes over the chains.
    // dir, turn (outgoing - incoming direction) and aux2 (rounded length)
    // along the current chain; 9999.0 for fewer than 3 points, else 0.0.
    double ComputeTurnAngles();
    // Reorders the closed chains greedily, chain 0 first and each next the
    // one starting nearest to where the previous ends; every move is then
    // lifted until the lift passes lower it.
    void SortChainsNearest();
    // Lowers the tool for the moves to the next chain (the last back to the
    // first) no longer than 10 a and 29999 units unless they cross a chain of
    // figure; the number of crossings, -1 for a negative a.
    std::int32_t MarkLiftMoves(AccessPPList& figure, std::int32_t a);
    // The same for chains first .. end - 1 only; with shortOnly only moves
    // up to 10 units are lowered and nothing is tested for crossings, as
    // without a figure.
    std::int32_t MarkLiftMovesInRange(AccessPPList* figure, std::int32_t a, std::int32_t first, std::int32_t end,
                                      bool shortOnly);
    // For the moves backwards to the previous chain (the first to the last):
    // lifted when they cross a chain of figure or are longer than 29999
    // units. Chains of figure of type 20 become 6. The crossings, -1 for a
    // negative a.
    std::int32_t MarkLiftMovesReverse(AccessPPList& figure, std::int32_t a);

    // Time with an engine's estimator (which keeps the feed selected and
    // the chain's time), 1/100 s; defined with the estimator in
    // Engine/Work/ToolPathTimes.cpp.
    // The current chain at feed.
    std::int32_t ChainTime(MachiningTimeEstimator& estimator, double feed);
    // The whole list, every depth pass; kept until the list changes (each
    // call adds it to the estimator's total again).
    std::int32_t EstimateMachiningTime(MachiningTimeEstimator& estimator, bool engraving);

    std::int32_t chainCount = 0;
    std::int32_t currentChain = 0;
    std::int32_t currentPointCount = 0;
    std::int32_t buildPointCount = 0;
    std::int32_t machiningTime = -1;
    ChainBounds bounds;
    DPoint lastAddedDPoint;
    FigurePoint lastAddedPoint = UnsetFigurePoint;
    std::int32_t pointsAdded = 0;
    std::vector<std::int32_t> liftFlags;
    bool currentLiftFlag = false;
    std::vector<CurveRecord> curveRecords;

    // The stored points of chain k (chainCount the chain under
    // construction), or none.
    const std::vector<FigurePoint>* ChainPoints(std::int32_t k) const;

private:
    using PointList = std::vector<FigurePoint>;
    PointList& BuildPoints();
    const PointList& BuildPoints() const;
    void AppendBuildPoint(const FigurePoint& p);
    // Appends p as the chain's first point (typ 128) or a further one (0)
    // and counts it; the point count before.
    std::int32_t AppendCounted(FigurePoint& p);
    // The forward lift pass over chains first .. end - 1, the move lengths
    // rounded or truncated.
    std::int32_t LiftPass(AccessPPList* figure, std::int32_t a, std::int32_t first, std::int32_t end, bool shortOnly,
                          bool rounded);

    std::vector<std::unique_ptr<PointList>> pointLists_;
    PointList* currentPoints_ = nullptr;
    // Whether lastAddedPoint is the last point of the chain under
    // construction.
    bool dPointIsLast_ = false;
};

} // namespace Halvorn::Mirel
