// A figure as chains of engine lines, each chain with two sweep-event lists
// beside its lines: a start and an end event per line, and the y events of
// its non-horizontal lines. Closed chains have the indices 0 .. top - 1; the
// chain under construction sits at index top.
//
// Nothing here throws but allocation: reads outside a chain give the unset
// line or point (with a numbered "Zugriff falsch" log text), writes -1 (bad
// line) or -2 (bad chain).
//
// Each list has NextLine's cursor and its repair flag of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Figures/ChainBounds.h"
#include "Figures/DPoint.h"
#include "Figures/FigureLine.h"
#include "Figures/SweepEvent.h"

namespace Halvorn::Mirel {

class AccessLineList {
public:
    // An empty list.
    AccessLineList();
    AccessLineList(const AccessLineList&) = delete;
    AccessLineList& operator=(const AccessLineList&) = delete;
    ~AccessLineList() = default;

    // Back to one empty chain under construction (also current); the first
    // group of per-chain arrays one entry, the second 50.
    void Reset();

    // Building and selection.
    // Appends the line (its start's turn set from the previous line's
    // direction) with its two events and widens the boxes; the lines of the
    // chain under construction, or -1 when that chain has no slot (after
    // RemoveChain, until the caller lowers top).
    std::int32_t AddLine(FigureLine& line);
    // The same; returns the line's `extra` field.
    std::int32_t AddLineTagged(FigureLine& line);
    // Carries ref with the line, then AddLine; returns the current chain's
    // selected line count.
    std::int32_t AddLineWithRef(FigureLine& line, const FigurePoint& ref);
    // Appends the line to chain k (-1 under construction); its events go to
    // the chain under construction. Chain k's line count, or -1 for a chain
    // beyond top.
    std::int32_t AddLineToChain(const FigureLine& line, std::int32_t k);
    // Finishes the chain under construction (with dropRepeat a last line
    // retracing the first is dropped); the first line gets the turn from the
    // last. The new top, or -1 for a chain without lines.
    std::int32_t CloseChain(bool dropRepeat);
    // Makes closed chain i current; i or -1.
    std::int32_t SelectChain(std::int32_t i);

    // Access.
    FigureLine GetLine(std::int32_t n) const;
    FigurePoint GetLineStart(std::int32_t n) const;
    // Line n of chain k (-1 or 0 .. top).
    FigureLine GetChainLine(std::int32_t n, std::int32_t k) const;
    FigureLine GetBuildLine(std::int32_t n) const { return GetChainLine(n, top); }
    // Line n counted over all chains in order, constant time per line when
    // read sequentially.
    FigureLine NextLine(std::int32_t n);
    // The mark of line n of the current chain; -987654 outside it.
    std::int32_t GetLineMark(std::int32_t n) const;
    // Lines of the current chain whose mark equals value (mode 0), is at
    // least value (1) or is below it (2).
    std::int32_t CountMarkedLines(std::int32_t value, std::int32_t mode) const;
    // Writes every closed chain's line count and returns their sum.
    std::int32_t CountLines();
    std::int32_t BuildLineCount() const;
    // Chains of type 0 (mode 0), 1 (mode 1) or both (11); stores the counts
    // and their lines (all 0 for another mode).
    std::int32_t CountChainsOfType(std::int32_t mode);
    // The extremes over the boxes of chains 0 .. top that hold points;
    // untouched when none does.
    void GetExtents(std::int32_t& xmax, std::int32_t& xmin, std::int32_t& ymax, std::int32_t& ymin) const;
    // The smallest |signed distance| of the point from the lines of the
    // current chain (as infinite lines), stopping at the first below 1;
    // -9999.0 for a chain without lines.
    double DistanceToCurrentChain(const FigurePoint& p) const;
    double DistanceToCurrentChainD(const DPoint& p) const;

    // Changes.
    // 1, -1 (bad line) or -2 (bad chain).
    std::int32_t SetLine(const FigureLine& line, std::int32_t n, std::int32_t k);
    void SetChainLineMark(std::int32_t n, std::int32_t value, std::int32_t k);
    // Mark (and the stored length unless it is -88888) of line n of the
    // current chain; n, or -1 outside the chain.
    std::int32_t SetLineMark(std::int32_t n, std::int32_t value, std::int32_t length);
    // Erases lines a .. b - 1 of chain k (a -1 from the start, b -1 to the
    // end, a == b line a alone); the new count, -1 when max(a, b) is not
    // below the count, -2 for a bad chain. Events stay.
    std::int32_t EraseLines(std::int32_t a, std::int32_t b, std::int32_t k);
    // Undoes the last close; the new top, or -1 (nothing changed) when there
    // is no closed chain.
    std::int32_t DropLastChain();
    // Removes closed chain i and its entry of every per-chain array; top
    // stays for the caller to lower. 0, or -1.
    std::int32_t RemoveChain(std::int32_t i);
    // Fills the places of dropped chains (type 6 or 7) with the last live
    // chains and lowers top; the number of chains dropped.
    std::int32_t CompactChains();
    // Moves the closed chains' lines, first events and boxes.
    std::int32_t Translate(std::int32_t dx, std::int32_t dy);

    // Event preparation of the current chain.
    // Sorts the first events by x then y and writes each event's position
    // into its line's start or end reference. Sets the list's repair flag.
    std::int32_t SortCurrentSweepEvents();
    // Sorts the second events by y then x; returns the list's repair flag
    // (whether its first events were ever sorted for the repair).
    bool SortSecondSweepEvents();
    // Pairs line ends that lie within 5 units of each other.
    std::int32_t LinkLineEnds();
    // Appends the y events of the current chain's non-horizontal lines;
    // with out, writes the point of the middle event into it and sorts them
    // (1), else 0.
    std::int32_t BuildYEvents(FigurePoint* out);
    // The line's y events under index n; 1, or -1 for a horizontal line.
    std::int32_t AddYEvents(FigureLine& line, std::int32_t n);
    // Rebuilds the first events of closed chain i; 0 or -1.
    std::int32_t RebuildEvents(std::int32_t i);
    void RebuildAllEvents();
    // "p1 x:.. y:..  II p2 x:.. y:..  SplineI:.." to the engine log.
    void DumpLine(const FigureLine& line) const;

    // The stored lines and events of chain slot k, or none.
    const std::vector<FigureLine>* ChainLines(std::int32_t k) const;
    std::vector<FigureLine>* ChainLines(std::int32_t k);
    const std::vector<SweepEvent>* FirstEvents(std::int32_t k) const;
    std::vector<SweepEvent>* FirstEvents(std::int32_t k);
    const std::vector<SweepEvent>* SecondEvents(std::int32_t k) const;
    std::vector<SweepEvent>* SecondEvents(std::int32_t k);

    // 0 when the current chain has no line; else whether the end of line
    // lies inside the outline through the current chain's line ends
    // (ChainContainment.cpp).
    std::int32_t CurrentChainContainsLineEnd(const FigureLine& line) const;
    std::int32_t CurrentIndex() const { return currentIndex_; }
    std::int32_t SelectedLineCount() const { return selectedLines_; }

    std::int32_t top = 0;
    ChainBounds overallBounds;
    std::int32_t countType0 = 0;
    std::int32_t countType1 = 0;
    std::int32_t countedLines = 0;
    std::string label;
    std::int32_t userIndex = -1;
    bool userFlag = false;
    // First group of per-chain arrays.
    std::vector<ChainBounds> bounds;
    std::vector<float> chainValue;        // 0
    std::vector<std::uint32_t> chainKind; // 7
    std::vector<std::int32_t> chainRef1;  // -1; the contour development keeps the origin chain here
    std::vector<std::int32_t> chainRef2;
    std::vector<std::int32_t> chainRef3;
    std::vector<std::int32_t> chainRef4;
    std::vector<std::int32_t> linkB;       // -1
    std::vector<std::uint32_t> chainFlags; // 0
    // Second group.
    std::vector<std::int32_t> level;     // 0
    std::vector<std::int32_t> parent;    // -1
    std::vector<std::int32_t> lineCount; // 0
    std::vector<std::uint32_t> type;     // 7: 0 outer, 1 inner, 6 dropped, 14 circle
    std::vector<std::int32_t> linkA;     // -1
    std::vector<std::int32_t> chainTag;  // 0
    FigureLine lastAddedLine;

private:
    using Lines = std::vector<FigureLine>;
    using Events = std::vector<SweepEvent>;
    struct Slot {
        Lines lines;
        Events first;
        Events second;
    };

    Slot* SlotAt(std::int32_t k) const;
    // The slot of chain k (-1, resolved in k, the chain under construction)
    // when k names a chain, else none.
    Slot* ChainSlot(std::int32_t& k) const;
    void WidenBoxes(std::int32_t k, const FigureLine& line);
    // Sorts y events by y, then x.
    static void SortYEvents(Events& events);
    // The lines the cursor may read: the selected count, bounded.
    std::int32_t Selected() const;
    void GrowFirstGroup();
    void GrowSecondGroup();
    void EraseChainEntries(std::size_t i);
    void SwapChains(std::size_t a, std::size_t b);
    static SweepEvent LineEvent(const FigurePoint& p, std::int32_t line, std::int32_t chain, bool start);

    // The reading position of NextLine: the line within the current chain
    // and the last index over all chains.
    struct LineCursor {
        std::int32_t position = 0;
        std::int32_t index = 0;
    };

    std::vector<std::unique_ptr<Slot>> slots_;
    LineCursor cursor_;
    std::int32_t currentIndex_ = 0;
    std::int32_t selectedLines_ = 0;
    std::int32_t selectedFirstEvents_ = 0;
    Lines* currentLines_ = nullptr;
    Events* currentFirst_ = nullptr;
    Events* currentSecond_ = nullptr;
    std::int32_t buildLines_ = 0;
    bool repairFlag_ = false;
};

} // namespace Halvorn::Mirel
