// The milling engine's working figure: an ordered set of chains of engine
// points. Closed chains have the indices 0 .. chainCount - 1; the chain
// under construction always exists and has the index chainCount. Points are
// appended to the chain under construction, CloseChain finishes it and opens
// the next. The current chain, chosen by SelectChain, is read through the
// cursor operations.
//
// Nothing here throws but allocation: reads outside a chain give
// UnsetFigurePoint (and write a numbered "Zugriff falsch" text to the engine
// log), writes outside a chain give -1 (bad point) or -2 (bad chain).
//
// Every list is kept in the process's registry under its id while it lives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Figures/ChainBounds.h"
#include "Figures/CurveRecord.h"
#include "Figures/FigureLine.h"
#include "Figures/IntersectionInfo.h"
#include "Figures/SweepEvent.h"

namespace Halvorn::Mirel {

class AccessLineList;
struct EngineContext;
struct MachiningTimeEstimator;

// Chain types of a working figure.
namespace ChainType {
inline constexpr std::int32_t counterClockwise = 0; // positive signed area
inline constexpr std::int32_t clockwise = 1;
inline constexpr std::int32_t open = 4;
inline constexpr std::int32_t closed = 5;
inline constexpr std::int32_t dropped = 6;
inline constexpr std::int32_t unset = 7;
} // namespace ChainType

class AccessPPList {
public:
    // An empty figure.
    AccessPPList();
    // Takes over the contents and the cursor; the source keeps empty
    // containers, and may then only be assigned to or destroyed.
    AccessPPList(AccessPPList&& other) noexcept;
    AccessPPList& operator=(AccessPPList&& other) noexcept;
    AccessPPList(const AccessPPList&) = delete;
    AccessPPList& operator=(const AccessPPList&) = delete;
    // Frees every chain.
    ~AccessPPList();

    // Back to one empty chain under construction (index 0, also current);
    // every per-chain array 50 default entries. The name, offset
    // distance, keepUncontained, the statistics and the curve records stay.
    void Reset();

    // Building chains.
    // Appends p (its var3 set to the chain index) with its two sweep events
    // and widens the chain's box; returns the chain's new point count. A
    // point of typ 64 then closes the chain and 0 is returned.
    std::int32_t AddPoint(FigurePoint p);
    // Appends p unless it repeats the previous merged point (within 1 unit,
    // same aux1); a repeat merges its var1 into the last stored point
    // (negative markers win, among them the one nearer zero; among
    // non-negative values the larger). The previous point is the list's own,
    // forgotten when a chain begins. Returns the point count of the chain.
    std::int32_t AddPointMerged(FigurePoint p);
    // Finishes the chain under construction: drops a last point that
    // coincides with the first (rounded distance 0, at least 2 points) unless
    // keepDuplicateEnd, gives the last point typ 64 and adds the closing
    // event. Returns the new chainCount, or -1 for a chain without points.
    std::int32_t CloseChain(bool keepDuplicateEnd);
    // Empties the last closed chain and makes it the chain under
    // construction; returns the new chainCount, or -1 (nothing changed) when
    // there is no closed chain.
    std::int32_t DropLastChain();
    // Inserts p before point i of the chain (-1 the chain under
    // construction; i equal to the count appends). The new count; -1 for a
    // bad i, -2 for a bad chain. Boxes and events stay.
    std::int32_t InsertPoint(std::int32_t i, const FigurePoint& p, std::int32_t chain = -1);
    // Overwrites point i; 1, -1 or -2.
    std::int32_t SetPoint(const FigurePoint& p, std::int32_t i, std::int32_t chain = -1);
    // Erases points first .. end - 1 (first -1 from the start, end -1 to the
    // end) and marks the ends of what remains 128 and 64. The new count; -1
    // when max(first, end) is not below the count or either is below -1; -2
    // for a bad chain.
    std::int32_t ErasePoints(std::int32_t first, std::int32_t end, std::int32_t chain = -1);
    // Sets var1 of point i; nothing when the chain or point does not exist.
    void SetPointVar1(std::int32_t i, std::int32_t value, std::int32_t chain = -1);
    // Sets var2 and, when aux is not negative, aux1 of point i of the current
    // chain; nothing outside it.
    void SetPointVar2(std::int32_t i, std::int32_t value, std::int32_t aux);
    // Sets var1 of every point of every closed chain.
    void SetAllVar1(std::int32_t value);
    // Reads records "kind,x,y;" (kind 300 with a fourth field, the turning
    // sense) and adds their points, x and y times scale, rounded; 'C' marks
    // the chain open (type 4) and closes it. Of a field only its first 9
    // characters count. Returns the number of points added.
    std::int32_t AddPointsFromText(std::string_view text, double scale);

    // Cursor and access.
    // Makes closed chain i current: i, or -1 (bad index, or the chain has no
    // point list), -2 (no event list).
    std::int32_t SelectChain(std::int32_t i);
    // Point i of the current chain.
    FigurePoint GetPoint(std::int32_t i) const;
    FigurePoint GetFirstPoint() const;
    // Point i of closed chain c.
    FigurePoint GetChainPoint(std::int32_t i, std::int32_t c) const;
    // Point i of the chain under construction (no log text).
    FigurePoint GetBuildPoint(std::int32_t i);
    FigurePoint GetLastAddedPoint() const { return lastAddedPoint; }
    // Points of the chain under construction.
    std::int32_t BuildPointCount() const;
    // The point before / after i in the current chain, wrapping.
    FigurePoint PreviousPoint(std::int32_t i) const;
    FigurePoint NextPoint(std::int32_t i) const;
    // The point and its two neighbours; all unset when i is out of range.
    void GetNeighbours(std::int32_t i, FigurePoint& point, FigurePoint& previous, FigurePoint& next) const;
    // The line from point i to the next (the last back to point 0); only its
    // end points filled. Out of range a line of unset points.
    FigureLine GetLine(std::int32_t i) const;
    // The same for closed chain c.
    FigureLine GetChainLine(std::int32_t i, std::int32_t c) const;
    // var1 of point i of the current chain; -987654 out of range.
    std::int32_t GetPointVar1(std::int32_t i) const;
    // i folded into 0 .. n - 1 of the current chain; -1 for an empty chain.
    std::int32_t WrapIndex(std::int32_t i) const;
    FigurePoint GetPointWrapped(std::int32_t i) const;

    // Diagnostics.
    // While the engine log file is open: "LogVectorPP" and every point of
    // chain i. The current chain is selected again afterwards.
    void DumpChain(std::int32_t i);
    // "x:<x> y:<y> m:<var1> d:<aux1>".
    void DumpPoint(const FigurePoint& p) const;
    // While logSwitch is set: the current chain's index, type, area, size
    // and box.
    void DumpChainInfo() const;

    // Crossings and containment (ChainIntersections.cpp, LineListCrossings.cpp,
    // ChainContainment.cpp). Every search selects the chains it works on;
    // records are sorted and appended to out, a repeat of the record
    // appended before it left out.
    // Rebuilds the events of chain i (two per point at its y: point 0 for
    // lines 0 and n - 1, point k for lines k - 1 and k) and makes it
    // current; 0, or -1 for a chain that cannot be selected or is empty.
    std::int32_t BuildSweepEvents(std::int32_t i);
    // BuildSweepEvents of every closed chain; the last result, 0 without
    // chains.
    std::int32_t BuildAllSweepEvents();
    // Crossings of chain i with itself (neighbouring lines and lines that
    // meet end to end are not paired); the number of pair tests that passed
    // SegmentsCross, or -1 for a chain that cannot be selected.
    std::int32_t SelfIntersections(std::int32_t i, std::vector<IntersectionInfo>& out);
    // Crossings between chains a and b, collinear contacts included; the
    // number of pair tests that passed SegmentsCross, -1 for a bad index.
    std::int32_t ChainIntersections(std::int32_t a, std::int32_t b, std::vector<IntersectionInfo>& out);
    // Crossings between chain a and chain b of other; the number of pair
    // tests that passed SegmentsCross, -1 for a bad index.
    std::int32_t IntersectChains(std::int32_t a, AccessPPList& other, std::int32_t b,
                                 std::vector<IntersectionInfo>& out);
    // Crossings between the current chain and the line list's current chain
    // (by the sweep for c > 9 and n > 9 lines and points, or c + n > 99;
    // else IntersectLineList). Each line-list line keeps the crossing nearest
    // its start in mark (the chain line), length (the distance) and ref;
    // with endFlag a crossing within 2 units of either end of the line is
    // not kept. With out, the records in it after appending (0 when nothing
    // was found); without, the number of crossings.
    std::int32_t IntersectWithLines(AccessLineList& lines, std::vector<IntersectionInfo>* out, bool endFlag);
    // The same by testing every pair; every crossing overwrites the line's
    // annotation unless endFlag is set and it lies within 3 units of an end.
    // The number of crossings.
    std::int32_t IntersectLineList(AccessLineList& lines, std::vector<IntersectionInfo>* out, bool endFlag);
    // Whether p lies inside the current chain (ray crossings to the left).
    bool ContainsPoint(const FigurePoint& p) const;
    // ContainsPoint looking only at the listed lines k of the current chain
    // (ascending; line k runs from point k back to point k - 1, line 0 from
    // point 0 to the last): the same answer when they include every line
    // whose box reaches p's y at or left of p's x, as a box tree finds them.
    bool ContainsPointAmong(const FigurePoint& p, const std::vector<std::int32_t>& lines) const;
    // ContainsPoint that answers false for points on the outline or with the
    // outline less than 2 units to their left.
    bool ContainsPointStrict(const FigurePoint& p) const;

    // Classification and clean-up (ChainClassification.cpp,
    // ChainCleanUp.cpp). Turns are incoming - outgoing direction: the
    // corners of a counter-clockwise square turn -9000.
    // turn, dir and aux2 (rounded line length) of every point of the
    // current chain; nothing for 2 points or fewer.
    void ComputeTurnAngles();
    // turn and dir of point i of the current chain; 0, or -1 outside it.
    std::int32_t CornerAngle(std::int32_t i);
    void CornerAngles(const std::vector<std::int32_t>& points);
    // Type 0 (counter-clockwise) or 1 (clockwise, with shapeKind 1 convex
    // or 8) from the signed area of chain i, or 6 when allowed (0 only
    // positive, 1 only negative, 7 both) does not admit it, for fewer than
    // 3 points or a point marked -88888. Stores chainArea (twice the area).
    void ClassifyChain(std::int32_t i, std::int32_t allowed);
    // ClassifyChain for chains first .. last not of type 6.
    void ClassifyChains(std::int32_t first, std::int32_t last, std::int32_t allowed);
    // Classifies chain i, offset by offset from chain j of source (r the
    // related source chain), against its source.
    void ClassifyOffsetChain(std::int32_t i, const AccessPPList& source, std::int32_t j, std::int32_t r,
                             std::int32_t offset);
    void ClassifyOffsetChains(std::int32_t first, std::int32_t last, const AccessPPList& source, std::int32_t j,
                              std::int32_t r, std::int32_t offset);
    // shapeKind of chain i: its type, or 8 when 2 turns or more go against
    // the majority; the result of selecting the current chain again.
    std::int32_t ComputeShapeKind(std::int32_t i);
    // Counts chains of type 0 (type 0), 1 (1) or both (11) into countType0,
    // countType1 and their points into countedPoints; the chains counted.
    std::int32_t CountChainsOfType(std::int32_t type);
    // Moves the live chains (type neither 6 nor 7) to the front in order
    // and drops the others; links to moved chains follow them, links to
    // dropped chains become -1. The number of chains moved.
    std::int32_t CompactChains();
    // Keeps the chain with the largest signed area among the large ones;
    // its index before compaction, -1 when none is left.
    std::int32_t KeepLargestChain();
    // Drops chains from first on that repeat chain a of listA or chain b of
    // listB, and later repeats of one another; the later repeats dropped.
    std::int32_t DropDuplicateChains(std::int32_t first, const AccessPPList& listA, std::int32_t a,
                                     const AccessPPList& listB, std::int32_t b);
    // Removes the points that end a line shorter than minimum from every
    // closed chain (a point marked -88888 stays, point 0 always); the number
    // removed.
    std::int32_t RemoveShortSegments(std::int32_t minimum);
    // The same among runs of points of one curve record of the given kind.
    std::int32_t RemoveShortSegmentsOfKind(std::int32_t kind, std::int32_t minimum,
                                           const std::vector<CurveRecord>& records);
    // Removes the points of the current chain marked -11111 (var1), point 0
    // excepted; how many.
    std::int32_t RemoveMarkedPoints();
    // RemoveMarkedPoints of every closed chain; the total.
    std::int32_t RemoveMarkedPointsAll();
    // Removes the points of the current chain whose var1 is not negative,
    // point 0 excepted; how many.
    std::int32_t RemoveNonNegativePoints();
    // Appends a kind 6 record for every run of 4 or more points of the
    // current chain with steady turns and even lengths; 0.
    std::int32_t FindArcRuns(std::vector<CurveRecord>& records);
    // Appends a kind 3 record (centre, radius, end points and indices,
    // angles in degrees, signed sweep counter-clockwise positive, the sense,
    // mean and shortest segment) for every run of the current chain's points
    // that lies on a circular arc, in chain order: at least arcMinPoints
    // points, each within arcTolerance of the circle through the run's first,
    // middle and last point, not all within arcTolerance of the line from
    // first to last, every step about the centre of one sense and at most
    // arcMaxStep degrees, less than a full turn in all. Runs grow greedily
    // from the chain's first point; the next run may begin at the last point
    // of the previous one. The closing line of the chain is not searched, so
    // a circle gives one run from its first to its last point. The number of
    // records appended; 0 for fewer than arcMinPoints points.
    std::int32_t FindArcs(std::vector<CurveRecord>& records);
    static constexpr double arcTolerance = 5.0;
    static constexpr std::int32_t arcMinPoints = 4;
    static constexpr double arcMaxStep = 40.0;

    // Measures, searches and copies (ChainMeasures.cpp, ChainEditing.cpp).
    // The extremes of every box that holds a point, the chain under
    // construction included; untouched when none does.
    void GetExtents(std::int32_t& xmax, std::int32_t& xmin, std::int32_t& ymax, std::int32_t& ymin) const;
    // The perimeter of chain i (a negative i the current chain), lines
    // rounded half up; -1 for i at or beyond chainCount.
    std::int32_t ChainLength(std::int32_t i);
    std::int32_t TotalLength();
    // The current chain's length without the closing line.
    double OpenChainLength() const;
    // The distance of p from points first .. end - 1 into their aux3; their
    // mean and the largest deviation from it among the inner points. 0.
    std::int32_t DistanceStats(const FigurePoint& p, std::int32_t first, std::int32_t end, std::int32_t& mean,
                               std::int32_t& deviation);
    // aux2 = the distance from the previous point and aux3 = the running
    // distance / 100 along chain i, from the point nearest p (point 0
    // without p).
    void ComputeChainDistances(std::int32_t i, const FigurePoint* p = nullptr);
    void ComputeAllChainDistances(const FigurePoint* p = nullptr);
    // The point of the current chain nearest q; with tolerance, only points
    // within it in x and y (a negative one admits all), and the tolerance
    // becomes the distance found (-1 without). -1 when none.
    std::int32_t NearestPoint(const FigurePoint& q, double* tolerance = nullptr) const;
    // The same among the points whose aux1 is not positive.
    std::int32_t NearestFreePoint(const FigurePoint& q, double* tolerance = nullptr) const;
    // The point farthest from q; -1 when every point lies on q.
    std::int32_t FarthestPoint(const FigurePoint& q, std::int32_t unused = 0) const;
    // The line with the smallest signed distance to q; -1 for no line.
    std::int32_t NearestLine(const FigurePoint& q) const;
    // The line whose midpoint lies nearest the midpoint of line; -1.
    std::int32_t NearestLineByMidpoint(const FigureLine& line) const;
    // The first point of any closed chain within w of q in x and y; its
    // chain stays current. -1 when none.
    std::int32_t FindPointNear(const FigurePoint& q, std::int32_t w);
    // The first line of any closed chain that q lies beside (foot inside it)
    // within limit; its chain stays current. -1 when none.
    std::int32_t FindLineNear(const FigurePoint& q, std::int32_t limit);
    // The SegmentsCross result for the first line of the current chain that
    // meets line farther than limit from its start; 0 when none does.
    std::int32_t ExceedsLineDistance(const FigureLine& line, std::int32_t limit) const;
    // 1 when p lies near a line of the current chain (size, or the offset
    // distance for a negative size, sets the limit), else 0.
    std::int32_t PointNearChain(const FigurePoint& p, std::int32_t size) const;
    // The box relation of chains i and j when the inner one's first point
    // lies inside the outer chain, else 0.
    std::int32_t ChainsNested(std::int32_t i, std::int32_t j);
    // The same between the current chains of this list and of other.
    std::int32_t CompareWithCurrentChain(const AccessPPList& other) const;
    // The smallest distance between chain i and chain j of other, as far as
    // it is below 4 times the offset distance; -1 when chain i cannot be
    // selected.
    std::int32_t ChainDistance(std::int32_t i, AccessPPList& other, std::int32_t j);
    // Reverses the points of chain i (types 0 and 1 exchanged, area
    // negated); 0.
    std::int32_t ReverseChain(std::int32_t i);
    void ReverseAllChains();
    // Makes point k of the current chain its first; 0, or -1 for k outside
    // 1 .. n - 1.
    std::int32_t RotateChain(std::int32_t k);
    // Moves every closed chain's points, events and box; 0.
    std::int32_t Translate(std::int32_t dx, std::int32_t dy);
    // Flips the arc senses and spline directions of the current chain.
    void ReverseSegmentFlags();
    // Appends chain j of other as a new chain (asIs: point by point, a typ 64
    // point closing a chain; else merged) with its attributes; 0, or -1 for
    // a chain of 2 points or fewer that is not open.
    std::int32_t CopyChainFrom(AccessPPList& other, std::int32_t j, bool asIs);
    // Appends chain j of other reversed; 0, or -1 for fewer than 3 points.
    std::int32_t CopyChainReversed(AccessPPList& other, std::int32_t j);

    // Machining time with an engine's estimator (which keeps the feed
    // selected, the passes planned and the times summed), in 1/100 s;
    // defined with the estimator in Engine/Work/FigureTimes.cpp.
    // The time of the current chain at feed (a closed chain with its
    // closing line), with the ramped entry unless finishing.
    std::int32_t ChainTime(MachiningTimeEstimator& estimator, double feed, bool finishing);
    // The roughing time of chains first .. end - 1 (end -1: to the last);
    // 0 while the mode of context (the engine's) is 2.
    std::int32_t RoughingTime(const EngineContext& context, MachiningTimeEstimator& estimator, std::int32_t first,
                              std::int32_t end = -1);
    // The finishing time of the same range; force counts it without a
    // finishing allowance. 0 while the mode of context is 1.
    std::int32_t FinishingTime(const EngineContext& context, MachiningTimeEstimator& estimator, std::int32_t first,
                               std::int32_t end = -1, bool force = false);

    // The stored points and events of a chain (none for a slot without).
    const std::vector<FigurePoint>* ChainPoints(std::int32_t chain) const;
    const std::vector<SweepEvent>* ChainEvents(std::int32_t chain) const;

    std::string name;                    // used only in log texts
    std::int32_t userIndex = -1;         // the callers'
    bool userFlag = false;               // the callers'
    std::int32_t offsetDistance = 0;     // signed distance the chains were offset by
    std::int32_t levelDistance = 0;      // the offset distance of the level the list holds
    std::int32_t firstLevelDistance = 0; // the distance of chains marked 9999 on the first level
    std::uint32_t listFlags = 0;         // the flag word of the owner's engine
    std::int32_t countBeforeLastAdd = 0; // points of the chain under construction before the last AddPointMerged
    std::int32_t currentChain = 0;
    std::int32_t chainCount = 0;
    std::int32_t currentPointCount = 0;
    std::int32_t currentEventCount = 0;
    std::int32_t buildPointCount = 0;
    std::int32_t countType0 = 0;
    std::int32_t countType1 = 0;
    std::int32_t countedPoints = 0;
    std::int32_t userCount = 0;
    std::int32_t keepUncontained = 0;

    // Per chain (the chain under construction included); callers write the
    // entries of chain chainCount before closing it.
    std::vector<std::int32_t> chainState;     // 0
    std::vector<std::int32_t> sourceChain;    // -1
    std::vector<std::int32_t> sourceParent;   // -1
    std::vector<std::int32_t> linkedChain;    // -1
    std::vector<std::int32_t> level;          // 0
    std::vector<std::int32_t> parentChain;    // -1
    std::vector<std::int32_t> pointCount;     // 0
    std::vector<std::int32_t> chainType;      // 7
    std::vector<CurveRecord> curveRecords;    // of the list as a whole
    std::vector<ChainBounds> chainBounds;     // zero
    std::vector<float> chainArea;             // 0
    std::vector<std::int32_t> shapeKind;      // 7
    std::vector<std::int32_t> nextLevelChain; // -1
    std::vector<std::int32_t> pairedChain;    // -1
    std::int32_t inputState = 0;              // the callers'
    FigurePoint lastAddedPoint;

private:
    // The point AddPointMerged was last given.
    FigurePoint mergePrevious_ = UnsetFigurePoint;
    // The event list of chain i, or none.
    std::vector<SweepEvent>* EventsOf(std::int32_t i);
    // Empties chain i's lists of points and events in place.
    void ClearChainLists(std::int32_t i);
    // Removes the points of the current chain from the last down to point 1
    // that drop(point) selects, then rebuilds its events; how many.
    template <class Drop>
    std::int32_t RemovePointsWhere(Drop drop);
    // Marks and removes the points ending a line shorter than minimum from
    // the run's start, among the points that takesPart(point, start) admits.
    template <class TakesPart>
    std::int32_t RemoveShortSegmentsWhere(std::int32_t minimum, TakesPart takesPart);
    using PointList = std::vector<FigurePoint>;
    using EventList = std::vector<SweepEvent>;

    void GrowArrays();
    void AppendWithEvents(const FigurePoint& p);
    PointList& BuildPoints();
    EventList& BuildEvents();
    // The chain of an index (-1 the chain under construction), or none.
    PointList* ChainAt(std::int32_t chain);
    const PointList* ChainAt(std::int32_t chain) const;
    // The points the cursor may read: the current count, bounded by the
    // stored points.
    std::int32_t CursorCount() const;
    void SetCountOf(std::int32_t chain, std::int32_t count);

    std::vector<std::unique_ptr<EventList>> eventLists_;
    std::vector<std::unique_ptr<PointList>> pointLists_;
    PointList* currentPoints_ = nullptr;
    EventList* currentEvents_ = nullptr;
};

// b * 100 / a in integer division; -1 when a is 0.
std::int32_t Percent(std::int32_t a, std::int32_t b);

} // namespace Halvorn::Mirel
