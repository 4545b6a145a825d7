// The contour repair: turns loose strokes (lines, arcs and splines in
// engine units) into chains that the milling engine can treat as outlines,
// works out which chain encloses which, and writes the chains back as point
// chains.
//
// A line's source index -1 is a plain straight stroke; k >= 0 names source
// point k (an arc, circle or spline), whose linearisation is chain k of the
// arc lines. A line whose end point has typ 1 was taken backwards.
//
// Not thread-safe: EmitSpline reverses splines of the engine's global list
// in place.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Figures/AccessLineList.h"
#include "Figures/AccessPPList.h"
#include "Figures/AccessPointVector.h"
#include "Figures/IntersectionInfo.h"
#include "Geometry/Point.h"
#include "Repair/ChainJoiner.h"

namespace Halvorn::Mirel {

// Per-chain states of the repair's line lists.
namespace RepairState {
inline constexpr std::uint32_t open = 4;
inline constexpr std::uint32_t closed = 5;
inline constexpr std::uint32_t dropped = 6;
inline constexpr std::uint32_t unset = 7;
inline constexpr std::uint32_t circle = 14;
} // namespace RepairState

// A list of chains with the linearisations of its arc strokes and its
// source points.
class RepairLineList {
public:
    RepairLineList();
    RepairLineList(const RepairLineList&) = delete;
    RepairLineList& operator=(const RepairLineList&) = delete;

    // Copies chain i of source into this list's chain under construction,
    // each arc chord replaced by its linearisation (reversed for a reversed
    // chord), and closes it; a chain left with one plain line is dropped
    // again and the source chain marked dropped. The number of closed
    // chains, or -1 (the chain left open) when an arc chain is missing.
    std::int32_t MergeChain(RepairLineList& source, std::int32_t i);
    // Appends line to chain i (-1 the chain under construction) with its
    // events; -1 for a chain beyond the closed ones.
    std::int32_t AddLineToChain(const FigureLine& line, std::int32_t i);
    // The y events of the selected chain; with out, the point of the middle
    // event, sorted (1), else 0.
    std::int32_t BuildChainEvents(FigurePoint* out);
    // Whether the end point of line lies inside the selected chain.
    bool ChainContainsPoint(const FigureLine& line) const;

    AccessLineList lines;
    std::unique_ptr<AccessLineList> arcLines;
    std::unique_ptr<AccessPointVector> points;
};

// The linearisation of an arc line: its radius r, signed sweep h (degrees),
// rounded step quotient t, segment count u and the u lines (one line, the
// given one, when u is 1 or less).
struct ArcPieces {
    double r = 0.0;
    double h = 0.0;
    std::int32_t t = 0;
    std::int32_t u = 0;
    std::vector<FigureLine> lines;
};

// The line from S to E along the arc of source point arc (centre x, y;
// var1 negative counter-clockwise, else clockwise), each piece carrying the
// line's other fields.
ArcPieces LinearizeArcLine(const FigureLine& line, const ChainPoint& arc);

// How far a chord of the given length looks for neighbours when gaps are
// closed: 25 from 50 on, 3 up to 3, else half its length.
std::int32_t GapReach(std::int32_t length);

struct GapNode;

class ContourRepair : public RepairLineList {
public:
    ContourRepair();
    ~ContourRepair();

    // Empties the chord list, the source points and the working chains;
    // linkTolerance 200, chainCount 0. The joiner stays as it is.
    void Reset();

    // The nesting of the live chains of `chains`: depth and container of
    // the k-th merged chain at index k; with figure, each merged chain also
    // becomes a chain of it with that parent and depth. 0.
    std::int32_t RepairFigure(AccessPPList* figure);
    // Writes chain i of `chains` into out's chain under construction: its
    // line points and source points (arcs, second points, splines); a
    // dropped chain writes nothing, a plain chain of one or two points is
    // emptied again.
    void EmitChain(AccessPointVector& out, std::int32_t i);
    // The same for chains that split at gaps: an open chain (state 4) is
    // closed in out wherever a line's end lies more than 2 units from the
    // next start, and ends with its last line's end point.
    void EmitChainFiltered(AccessPointVector& out, std::int32_t i);
    // Writes spline s of the engine's list as its start point, control
    // points (typ 20), knots but the first (typ 23) and, unless closed, its
    // end point; reversed first when it ends where out's last point lies.
    // The number of control and knot records written.
    std::int32_t EmitSpline(std::int32_t s, AccessPointVector& out);

    // Marks every live chain of `chains` that forms a circle with state
    // circle (14): its linearised box nearly square (sides within 10
    // units), at least eight lines or one full-circle arc, and every line's
    // ends and midpoint within 1 % of the radius (10 units at least) of the circle about
    // the box centre. The number marked; chainBoxes holds the boxes.
    std::int32_t DetectCircles();
    // Cuts every chain of `chains` whose line i (1 <= i <= (n + 1) / 2 of
    // its n lines) repeats line 0 back to its first i lines (the first such
    // i): a contour traced twice becomes one trace. The number cut.
    std::int32_t TrimRepeatedChains();

    // Lowers the nesting count of every chain of `chains` by one: a chain
    // whose count becomes negative is dropped, one whose count becomes 0
    // loses its container. The chain count.
    std::int32_t LowerNestingCounts();
    // Moves the input lines, the working chains and both their arc lines
    // and source points; nothing for (0, 0).
    void TranslateFigure(std::int32_t dx, std::int32_t dy);
    // Every line of `chains` whose start or end no other line of its chain
    // meets, not marked yet: marked 9999, its start and end appended to
    // gaps. The number of lines found.
    std::int32_t CollectGaps(std::vector<Point<long, 3u>>& gaps);

    // The line sort: every line of the chord list's selected chain walked
    // into chains of `chains`, each step to the nearest free line end within
    // linkTolerance (a line met at its end taken backwards, a line doubling
    // the previous one left out); each chain closed (state 5) or open (4).
    // The number of chains, also in chainCount.
    std::int32_t SortLines();
    // The same keeping only chains that close (unless the chord list holds
    // one line): an open walk is undone and its line ends freed for later
    // walks; every kept chain has state 7.
    std::int32_t SortLinesClosedOnly();
    // The first event after p whose line end is free to start a chain
    // (mark -8 .. -1, not a point line without source); -1 when none.
    std::int32_t NextStartEvent(std::int32_t p);
    // Takes the line of event e into the chain under construction, oriented
    // from e; the event at its other end, or -1 (that end belongs to this
    // chain: it closes) or -2 (to another chain), the line not taken.
    std::int32_t TakeLine(std::int32_t e);

    // The sort pipeline: a chord per joiner chain, sorted into closed
    // chains and expanded back into the joiner chains' lines.
    void RepairBySort();
    // One chord line per joiner chain (first start to last end, source
    // index -(i + 1)) in one closed, selected chain of the chord list; its
    // chain count, or -1 at the first joiner chain without lines.
    std::int32_t BuildChords();
    // Replaces the chords of every chain of `chains` (of target, when given,
    // which also receives the expanded chains) by the lines of the joiner
    // chains they stand for, backwards for a reversed chord. 0.
    std::int32_t ExpandChords(AccessLineList* target);
    // Joiner chains of one arc line (typ 300) become the arc's segments. 1.
    std::int32_t LinearizeSingleArcs();
    // Chains of L with arc lines are rebuilt at its end with the arcs as
    // segments, and the originals removed. 1.
    std::int32_t LinearizeArcs(AccessLineList& L);

    // The intersection pipeline: single arcs linearised, the joiner chains
    // cut at their crossings (recorded in crossings, which the caller
    // keeps), arc pieces collapsed, and the chords joined across small gaps:
    // closed chains into `chains`, open ones, their arcs as segments, into
    // target.
    void RepairByIntersections(std::vector<IntersectionInfo>& crossings, AccessLineList& target);
    // Accepts every live crossing but those at a line end where one of the
    // lines is horizontal or vertical; 0, or -1 / -2 / -3 for a chain, first
    // line or second line out of range.
    std::int32_t FilterIntersections(std::vector<IntersectionInfo>& crossings);
    // Cuts the joiner chains at the live crossings not at their ends, the
    // later records following the pieces; every successor first 0. 0.
    std::int32_t SplitAtIntersections(std::vector<IntersectionInfo>& crossings);
    // Drops one-line chains shorter than 5 and makes the pieces of one arc
    // one line again (dropped when it closes on itself). 1.
    std::int32_t CollapseSameSourceChains();
    // Joins the chords of the chord list across gaps: cycles and rings into
    // `chains`, open chains into target; chainCount.
    std::int32_t CloseGaps(AccessLineList& target);
    // Writes the chords of a path as one chain of `chains`. 0.
    std::int32_t EmitPath(std::vector<GapNode>& nodes, const std::vector<std::pair<std::int32_t, std::int32_t>>& path);
    // Walks from node s, left through its end (1) or start (2), while each
    // step has one neighbour, into target or `chains`. 1.
    std::int32_t WalkChain(std::int32_t s, std::int32_t m, std::vector<GapNode>& nodes, AccessLineList* target);

    std::unique_ptr<RepairLineList> chains;
    // The box of every chain of `chains` with its arcs as segments, as
    // DetectCircles found it.
    std::vector<ChainBounds> chainBoxes;
    std::int32_t linkTolerance = 200;
    std::int32_t chainCount = 0;
    std::unique_ptr<ChainJoiner> joiner;

private:
    // Cuts joiner chain g at line t and P into a new chain holding P onwards.
    void SplitChain(std::int32_t g, std::int32_t t, const FigurePoint& P);
    // The sweep events of the chord list's selected chain; noEvents_ when
    // it has none.
    std::vector<SweepEvent>& ChordEvents();
    std::vector<SweepEvent> noEvents_;
    // Whether the line of event i may follow P.
    bool Continues(const FigureLine& P, std::int32_t i, bool forward, bool closedOnly);
    std::int32_t Sort(bool closedOnly);
    // The source point of a line handled into out, with the carried values
    // updated; whether the line had a source point. withCircles also writes
    // full circles (typ 12).
    bool EmitSource(AccessPointVector& out, const FigureLine& line, ChainPoint& carried, bool withCircles);
};

} // namespace Halvorn::Mirel
