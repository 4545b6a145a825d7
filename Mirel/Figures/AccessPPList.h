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
#include "Figures/SweepEvent.h"

namespace Halvorn::Mirel {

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
    static constexpr std::uint32_t noId = 0xFFFFFFFFu;

    // An empty figure, registered (the process's registry is created when
    // there is none).
    AccessPPList();
    // Takes over the id (the registry then names this list), the contents
    // and the cursor; the source keeps empty containers and no id, and may
    // then only be assigned to or destroyed.
    AccessPPList(AccessPPList&& other) noexcept;
    AccessPPList& operator=(AccessPPList&& other) noexcept;
    AccessPPList(const AccessPPList&) = delete;
    AccessPPList& operator=(const AccessPPList&) = delete;
    // Frees every chain and gives the id back.
    ~AccessPPList();

    // The registry id; noId in a moved-from or detached list.
    std::uint32_t Id() const { return id_; }

    // Back to one empty chain under construction (index 0, also current);
    // every per-chain array 50 default entries. The id, name, offset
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
    // non-negative values the larger). The previous point is shared by every
    // list of the process. Returns the point count of the chain.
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

    // The stored points and events of a chain (none for a slot without).
    const std::vector<FigurePoint>* ChainPoints(std::int32_t chain) const;
    const std::vector<SweepEvent>* ChainEvents(std::int32_t chain) const;

    std::string name;                // used only in log texts
    std::int32_t userIndex = -1;     // the callers'
    bool userFlag = false;           // the callers'
    std::int32_t offsetDistance = 0; // signed distance the chains were offset by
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
    friend class AccessPPListRegistry;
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

    std::uint32_t id_ = noId;
    std::vector<std::unique_ptr<EventList>> eventLists_;
    std::vector<std::unique_ptr<PointList>> pointLists_;
    PointList* currentPoints_ = nullptr;
    EventList* currentEvents_ = nullptr;
};

} // namespace Halvorn::Mirel
