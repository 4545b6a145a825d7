// The line-joining engine: turns an ordered stream of straight engine lines
// into chains that meet end to start. AddLine already joins consecutive
// lines where they nearly meet; Run then applies up to ten runs of a fixed
// sequence of passes that snap, trim, bridge, arc and cut the open ends,
// and writes the live chains into a figure as one chain of points.
//
// Chains are never erased while a run goes on: a removed chain keeps its
// lines and is skipped through its successor -2. A successor -1 is an open
// end, k >= 0 joins the chain's end to the start of chain k.
//
// Units are those of the figures (1/1000 mm, 1/100 degree). One joiner is
// used by one thread at a time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Figures/AccessLineList.h"
#include "Figures/AccessPPList.h"
#include "Figures/CurveRecord.h"
#include "Figures/FigureLine.h"
#include "Figures/FigurePoint.h"
#include "Repair/SuccessorTable.h"

namespace Halvorn::Mirel {

class ChainContainmentIndex;
class ChainLineIndex;

// The joiner's chains with what its passes read beside them.
struct JoinLineList : AccessLineList {
    // The join distance (the offset distance of the chain being repaired).
    std::int32_t distance = 0;
    // The caller's curve templates; a line's source index names one. When
    // the caller gives none the list's own table is used.
    std::vector<CurveRecord>* templates = &ownTemplates;
    std::vector<CurveRecord> ownTemplates;
    // The per-chain type of the chain being repaired (1 lets an arc join
    // inside another arc whatever their radii).
    std::uint32_t chainTypeValue = 0;
    // The last line given to AddLine, as given but for its length and angle.
    FigureLine inputCopy;
    // The first line of the chain most recently started, as added.
    FigureLine firstLine;

    // The template of source index s, or none for an index below minIndex
    // or beyond the table.
    CurveRecord* Template(std::int32_t s, std::int32_t minIndex = 0);
    // Whether source index s (at least minIndex) names a template of kind.
    bool TemplateIs(std::int32_t s, std::int32_t kind, std::int32_t minIndex = 0);
    // The index the next appended template gets; an empty table first
    // receives a placeholder so that no made record has index 0.
    std::int32_t NextTemplateIndex();
};

class ChainJoiner {
public:
    // An empty engine on the working figure (not owned; may be none).
    explicit ChainJoiner(AccessPPList* figure = nullptr);
    ChainJoiner(const ChainJoiner&) = delete;
    ChainJoiner& operator=(const ChainJoiner&) = delete;

    // Appends line to the chain under construction, merges it into the last
    // line, or closes the chain and starts a new one with it (line is
    // changed: length, angle, link flags, trimmed ends). Returns lineCount,
    // unchanged when the line was absorbed.
    std::int32_t AddLine(FigureLine& line);
    // Closes the chain under construction as CloseChainUnchecked; the new
    // chain count, or 0 (nothing changed) when that chain has no line.
    std::int32_t CloseChain(bool join);
    // Opens the chain's end (successor -1, one more entry, one more open
    // chain) and closes it in the line list (with join a last line
    // retracing the first is dropped). The chain count.
    std::int32_t CloseChainUnchecked(bool join);

    // The pass sequence with join distance D for the caller's chain
    // sourceChain; the repaired chain goes into target and the engine is
    // reset. Returns early (no output, no reset) without chains, with one
    // line in all, or after ten runs.
    void Run(std::int32_t D, std::int32_t sourceChain, AccessPPList& target, bool previewMode);
    // Recounts the cached line counts, lineCount and openChains; chains
    // found newly empty are removed and links to them reopened. While Run
    // goes on it looks only at the chains whose lines, count or successor
    // may have changed since it last did, with the same result.
    void Refresh();
    // Empties the engine as the end of Run does; the figure stays.
    void Reset();
    // Writes the live chains into target as one chain, every point reference
    // carrying sourceChain above bit 20. -1 when no live chain holds lines,
    // else 0.
    std::int32_t EmitChains(AccessPPList& target, std::int32_t sourceChain);
    // The smallest distance of p from the lines through the lines of the
    // line list's current chain, stopping at the first below 1; -9999 for
    // an empty chain.
    double DistanceToChain(const FigurePoint& p) const;

    // Early passes.
    // Removes small generic-spline fragments between two meeting line
    // chains; the number of chains removed.
    std::int32_t PassExterminateBadGenericSplines();
    // Closes the corner between the last chain and chain 0: lineCount; 0
    // when either is removed; -1 when it removed the only chain.
    std::int32_t Pass0();
    // Links ends whose x and y differences add up to at most c; 0.
    std::int32_t PassSnap(std::int32_t c);
    // Pass0's corner rules for every open chain; lineCount.
    std::int32_t PassTrimNeighbours();
    // Extends the lines of every open joint to their crossing, within
    // angle and distance limits, bridging long extensions; 0.
    std::int32_t Pass1(std::int32_t mode);
    // Meets nearly parallel lines at the middle of a short gap; 0.
    std::int32_t PassMidpointGap();

    // Corner and crossing passes.
    // Closes corners by an arc about the reference point, a square corner
    // or a notch point; square corners plus arcs attempted, 0 when the
    // join distance is below 1.
    std::int32_t Pass3(std::int32_t D);
    // Closes a gap of about one join distance at a sharp corner by an arc.
    std::int32_t Pass4();
    // Cuts an open chain and the next one at a crossing a short way back
    // and forward; 0.
    std::int32_t PassDistInt(std::int32_t mode);
    // The line before line n of chain k (both updated); from a first line
    // the last line of the preceding live chain with lines; an unset line
    // and k -1 when the walk comes back to the starting chain.
    FigureLine PreviousLine(std::int32_t& k, std::int32_t& n) const;
    // The line after line n of chain k when one follows (n updated), else an
    // unset line.
    FigureLine NextLine(std::int32_t k, std::int32_t& n) const;
    // The crossing points of the lines of a's chain 0 with those of b's
    // chain 0 (aux2 the index in b, aux3 the index in a); with dedup a
    // repeated point keeps the later pair only. The number appended.
    static std::int32_t CollectCrossings(const AccessLineList& a, const AccessLineList& b,
                                         std::vector<FigurePoint>& out, bool dedup);

    // Arc passes.
    // Lengthens or shortens an arc end along its circle to meet the line
    // facing it; -1 asks for another call, 0 when nothing more is to do.
    std::int32_t PassArcLine(std::int32_t mode);
    // The same from chain `from` on, every open chain below it being one
    // that a scan from the first would pass over alike (no change to make):
    // `from` is then left at the lowest chain whose handling by either arc
    // pass this call's changes may have changed (ChainCount() when it made
    // none; 0 when they may reach any), so that the next call, or a call of
    // the other arc pass, goes on from there.
    std::int32_t PassArcLine(std::int32_t mode, std::int32_t& from);
    // Joins facing arc ends at a crossing of their circles, or across the
    // gap of two nested circles; -1 when a chain was dropped (call again),
    // else 0.
    std::int32_t PassArcArc(std::int32_t mode);
    // The same from chain `from` on, as PassArcLine goes on.
    std::int32_t PassArcArc(std::int32_t mode, std::int32_t& from);
    // The lowest chain whose handling by the arc passes a change of chain
    // k's lines, or of whether k is live, may change: k, the chain after it,
    // and the live chains before it and before the chain before it (the
    // arc-arc pass also looks at the chains beside the two it joins).
    std::int32_t LowestAffected(std::int32_t k) const;
    // Before the ends of a and b change (a chain below 0 is none): lowers
    // touched to the lowest chain whose handling by the arc passes that
    // change may change.
    void NoteArcChange(std::int32_t& touched, std::int32_t a, std::int32_t b) const;
    // Drops chain g as part of a change of a and b: touched is lowered as by
    // NoteArcChange and to every chain whose link to g is reopened.
    void DropInArcPass(std::int32_t& touched, std::int32_t a, std::int32_t b, std::int32_t g);
    // Marks chain g removed, reopens every link to it and recounts
    // openChains; lineCount loses g's cached count when subtract is set. 0.
    std::int32_t DropChain(std::int32_t g, bool subtract = true);
    // Bit 0: a line of P meets a line of the chain after c; bit 1 (more than
    // 3 chains): a line of the chain before P meets a line of c. 0 with
    // fewer than 3 chains.
    std::int32_t CrossNeighbours(std::int32_t P, std::int32_t c);
    // Lengthens chain k's arc polyline along A's circle to J: at its end
    // (mode 0) or its start (mode 1); the outermost new point is J. 1, or -1
    // for a chain without lines.
    std::int32_t ExtendArc(std::int32_t mode, const CurveRecord& A, std::int32_t k, const FigurePoint& J);
    // The smallest distance of p from the lines through chain k's lines,
    // stopping at the first below 1; -9999 for a chain without lines.
    double ChainDistance(std::int32_t k, const FigurePoint& p);

    // Streak filters and late passes; each returns 0 unless said.
    // Drops linked chains of 2 to 10 lines whose starts lie within 2d and
    // whose lines do not run on end to start.
    std::int32_t FilterBadStreaks(std::int32_t d);
    // Bridges a one-line open chain over a short chain to the one after it,
    // or cuts a longer one back to where its line before the last crosses
    // the next chain.
    std::int32_t Pass13();
    // Absorbs an open chain's last line into the next chain's first line
    // that doubles it.
    std::int32_t Pass14();
    // Cuts the lines before and after every open gap at a crossing within a
    // window of lines on either side, and links the two sides; 0. Raises
    // std::out_of_range when a link leads into a chain without lines.
    std::int32_t Pass15();
    // The window of Pass15: 4 x distance when 8 x distance is below the
    // total length, else a third of it.
    static std::int32_t Pass15Window(std::int32_t total, std::int32_t distance);
    // The rounded lengths of the live chains' lines (each stored), summed.
    std::int32_t TotalLength();
    // Steps back from line n of chain c, through the lowest chain linked into
    // c from its first line; 1 with out filled, -2 (c, n kept) when there is
    // none.
    std::int32_t LinkedPreviousLine(std::int32_t& c, std::int32_t& n, FigureLine& out);
    // Steps on from line n of chain c, into its successor from its last
    // line; 1 with out filled, -2 when there is none.
    std::int32_t LinkedNextLine(std::int32_t& c, std::int32_t& n, FigureLine& out);
    // Meets an open end with the removed chain after it, both lines
    // lengthened, where they cross.
    std::int32_t ExtendToRemovedNext();
    // The same from a removed chain before an unreached start.
    std::int32_t ExtendFromRemovedPrevious();
    // Joins ends whose lines touch across a tick of 16 units.
    std::int32_t JoinTouchingEnds();
    // At a gap of about twice the distance, removes the line the working
    // figure rejects; the number removed (0 without a figure).
    std::int32_t TrimEndsAtFigure();
    // Removes chains that dangle before or after a gap; the number removed.
    std::int32_t PruneDanglingChains();

    JoinLineList lines;
    SuccessorTable successor;
    std::int32_t openChains = 0;
    std::int32_t lineCount = 0;
    std::int32_t runCount = 0;
    bool previewMode = false;
    std::int32_t sourceChain = 0;
    AccessPPList* figure = nullptr;
    // The input points whose corner the tool cannot make, which the first
    // pass joins across (not owned); none: those of the calling thread's
    // current engine context.
    const std::vector<FigurePoint>* tightCorners = nullptr;
    bool singleSource = true;
    std::int32_t untaggedLines = 0;
    std::int32_t sourceChanges = 0;
    std::int32_t firstSource = -1;

    // The line AddLine stored last, or none.
    FigureLine* LastStored();

private:
    // Whether p lies inside the figure's current chain (ContainsPoint):
    // answered by the chain's containment index when there is one that
    // serves, else with the lines a probe can cross found through the
    // chain's box tree when there is one.
    bool FigureContains(const FigurePoint& p, const ChainContainmentIndex* containment, const ChainLineIndex* index,
                        std::vector<std::int32_t>& found);
    // Chains 0 .. ChainCount() - 1 are closed.
    std::int32_t ChainCount() const { return lines.top; }
    // The stored lines of chain k (empty for a chain without a slot).
    std::vector<FigureLine>& Lines(std::int32_t k);
    std::int32_t& Cached(std::int32_t k);
    bool Live(std::int32_t k) const;
    // The first chain at i or after it whose successor is -1; ChainCount()
    // when there is none.
    std::int32_t FirstOpenFrom(std::int32_t i) const
    {
        return static_cast<std::int32_t>(std::min(successor.FirstOpenFrom(static_cast<std::size_t>(std::max(i, 0))),
                                                  static_cast<std::size_t>(std::max(ChainCount(), 0))));
    }
    // The next live chain after i, wrapping; -1 when there is none. With
    // withLines chains whose cached count is 0 are passed over too.
    std::int32_t NextLive(std::int32_t i, bool withLines = false) const;
    // For an open chain i with lines, the next live chain when it holds
    // lines too; else -1.
    std::int32_t OpenJoint(std::int32_t i);
    // The nearest live chain before i, wrapping; -1 when there is none.
    std::int32_t PreviousLive(std::int32_t i) const;
    // Links the end of i to the start of j.
    void Link(std::int32_t i, std::int32_t j);
    // Counts the chains whose successor is -1.
    void RecountOpen();
    // Appends line to chain k and raises its cached count.
    void AppendLine(std::int32_t k, FigureLine line);
    // The line list's EraseLines and AddLineToChain on chain k.
    void EraseLines(std::int32_t a, std::int32_t b, std::int32_t k);
    void AddLineToChain(const FigureLine& line, std::int32_t k);
    // Notes that chain k's lines or cached count may change, for Refresh.
    void NoteChanged(std::int32_t k);
    // Refresh over every chain; while Run goes on it also notes what it
    // counted, for the Refreshes after it.
    void RefreshAll();
    // Run's pass sequence, with what changes noted for Refresh meanwhile.
    void RunPasses(std::int32_t D, std::int32_t source, AccessPPList& target, bool preview);
    // Removes the last (first) line of chain k: its cached count and
    // lineCount drop by 1.
    void EraseLast(std::int32_t k);
    void EraseFirst(std::int32_t k);

    // Cuts the arc polyline of chain k back to the ray from T's centre
    // through J, at its end (atEnd) or its start, and moves T's angle at
    // that end to J.
    void ShortenArc(bool atEnd, std::int32_t k, CurveRecord& T, const FigurePoint& J);

    // Whether k lies strictly between from and to in cyclic index order.
    bool Between(std::int32_t from, std::int32_t to, std::int32_t k) const;
    // Marks every chain strictly between from and to removed.
    void RemoveBetween(std::int32_t from, std::int32_t to);
    // Moves chain k1's end and chain k2's start to where their lines cross
    // once lengthened by grow1 beyond the end and grow2 before the start;
    // 1, or 0 when they do not.
    std::int32_t MeetExtended(std::int32_t k1, double grow1, std::int32_t k2, double grow2);

    // Cuts chain c1 after line k1 and chain c2 before line k2 at P, links
    // them and drops the chains between them.
    void CutAt(std::int32_t c1, std::int32_t k1, std::int32_t c2, std::int32_t k2, const FigurePoint& P);

    std::int32_t storedChain_ = -1;
    std::int32_t storedIndex_ = -1;
    // The containment index TrimEndsAtFigure made of the figure's current
    // chain last, until Reset.
    std::shared_ptr<ChainContainmentIndex> figureContainment_;
    // While Run goes on: the chains noted as changed since the last Refresh
    // (each once, changedMark_ set for them) unless everything counts as
    // changed, and what that Refresh counted: each chain's lines (0 for a
    // removed one) and their sum.
    bool noting_ = false;
    bool allChanged_ = true;
    std::vector<std::int32_t> changed_;
    std::vector<bool> changedMark_;
    std::vector<std::int32_t> counted_;
    std::int64_t countedLines_ = 0;
    // The lowest chain whose handling by the arc passes the last Refresh
    // changed (LowestAffected of the chains it removed, the chains it
    // reopened); ChainCount() when it changed none.
    std::int32_t refreshChanged_ = 0;
    // What Lines hands out for a chain without a slot: this joiner's own,
    // emptied at every such call.
    std::vector<FigureLine> noLines_;
};

// Sets p's x and y to those of q.
inline void MoveTo(FigurePoint& p, const FigurePoint& q)
{
    p.x = q.x;
    p.y = q.y;
}

// Whether AngleCentideg found no direction.
inline bool NoDirection(std::int32_t angle)
{
    return angle == -9999999;
}

} // namespace Halvorn::Mirel
