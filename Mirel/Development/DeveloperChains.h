// The intake part of the contour developer: chains linearised with their
// curve templates, chain utilities, proximity and probes with their budget,
// crossing filters, point-in-chain tests and joins, self-crossings resolved,
// single chains developed, and the outer contour that becomes offset level 0.
// It works on the developer's work (Development/DeveloperWork.h) and keeps
// the box trees of the lists that do not change while a FixedLines lives.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Development/DeveloperWork.h"
#include "Figures/AccessPPList.h"
#include "Figures/CurveRecord.h"
#include "Figures/FigureLine.h"
#include "Figures/IntersectionInfo.h"

namespace Halvorn::Mirel {

class ChainLineIndex;

class DeveloperChains {
public:
    // The part on work (not owned, outliving the part).
    explicit DeveloperChains(DeveloperWork& work) : work_(work) {}
    DeveloperChains(const DeveloperChains&) = delete;
    DeveloperChains& operator=(const DeveloperChains&) = delete;

    // Curve templates and chain linearisation (ChainLinearization.cpp).
    // Appends chain `chain` of source to target with its arcs, circles,
    // ellipses, Beziers and splines replaced by points, and one template per
    // curved piece (plus one chain-start template) to templateRecords; the
    // generated points name their template in aux1 (0: none). A closed
    // result whose last point lies within 19 units of its first, with 5
    // points or more, loses that last point. tolerance is the chord
    // tolerance of quadratic Beziers (cubic ones always take 3, splines 8).
    void LinearizeChain(AccessPPList& source, AccessPPList& target, std::int32_t chain, std::int32_t tolerance);
    // The arcs among the points of chains' selected chain, appended to
    // records (AccessPPList::FindArcs): their number; -1, nothing appended,
    // while the context's arcAnalysis is off.
    std::int32_t FindArcs(AccessPPList& chains, std::vector<CurveRecord>& records);

    // Chain utilities (ChainUtilities.cpp).
    // Appends chain i of S to T (points merged) with its type, parent,
    // second parent, area, shape kind and partner; T takes S's three offset
    // distances. 0, or -1 (T unchanged) for fewer than 3 points.
    std::int32_t CopyChain(std::int32_t i, AccessPPList& S, AccessPPList& T);
    // Cuts the current chain of L before the first later point with the x,
    // y and var1 of its first point: the new point count, or 0 when there is
    // no such point.
    std::int32_t CutAtFirstRepeat(AccessPPList& L);
    // var1 of every point of every chain of L becomes -1; turn and dir are
    // recomputed where turn is unset, or everywhere with all.
    void RecomputeTurnAngles(AccessPPList& L, bool all);
    // A point link (chain << 20) + point: the chain from bit 20 up, the
    // point from the low 20 bits read as a signed number; -1 for both when
    // the link is negative.
    static void UnpackPointLink(std::int32_t link, std::int32_t& point, std::int32_t& chain);

    // Proximity and probes (ChainProximity.cpp).
    // 1 when chain i of A comes closer to chain j of B than t = a * 6 / 8
    // (a <= 0 takes levelOffset; t is levelOffset - 15 when that is less
    // than 15 away and levelOffset > 15): a point of i within t of a vertex
    // of j (strictly, in x, y and distance), or a segment of length 2t across
    // the point, perpendicular to a line of j longer than t / 4, meeting that
    // line. Else 0. Selects both chains.
    // A chain j of 32 lines or more is searched through a box tree of its
    // lines (built for the call, or once per chain while a FixedLines of B
    // lives), each point tested only against the lines near it, with the
    // same result. Spends on the budget what it compares (n * m for short
    // or far-reaching chains, else a comparison per point and per line
    // near it, and m for a tree built for the call): DevelopmentBudgetError
    // when the run would go beyond it.
    std::int32_t ChainsTooClose(AccessPPList& A, AccessPPList& B, std::int32_t i, std::int32_t j, std::int32_t a);
    // Whether a line of chain r of R has a point in common with a line of
    // chain c of L (SegmentsCross), the lines of a long chain c found
    // through its box tree as ChainsTooClose finds them. Spends what it
    // compares as ChainsTooClose does.
    bool ChainLinesCross(AccessPPList& L, std::int32_t c, AccessPPList& R, std::int32_t r);
    // The first line of chain c of L (the closing one included) that has a
    // point in common with probe (SegmentsCross); -1 when none has or c is
    // no chain. The lines of a long chain are found through its box tree as
    // ChainLinesCross finds them, and spent on the budget as it spends.
    std::int32_t FirstChainLineMeeting(AccessPPList& L, std::int32_t c, const FigureLine& probe);
    // The lines of chain c of L whose boxes meet the box from (xmin, ymin)
    // to (xmax, ymax), touching counts, in ascending order into near,
    // through the chain's box tree as FirstChainLineMeeting finds them and
    // spent on the budget as it spends. False (near emptied) when the chain
    // has no tree (too short, or no chain) or it or the box reaches too far
    // for a search of boxes: the caller then walks the lines itself.
    bool ChainLinesInBox(AccessPPList& L, std::int32_t c, std::int64_t xmin, std::int64_t ymin, std::int64_t xmax,
                         std::int64_t ymax, std::vector<std::int32_t>& near);
    // While one lives, ChainsTooClose finds the lines of the chains of
    // `lines` through box trees built once per chain: for the loops that
    // test many chains against one list that does not change meanwhile.
    // Scopes nest; the innermost one of the list tested is used.
    class FixedLines {
    public:
        FixedLines(DeveloperChains& developer, const AccessPPList& lines);
        ~FixedLines();
        FixedLines(const FixedLines&) = delete;
        FixedLines& operator=(const FixedLines&) = delete;

    private:
        friend class DeveloperChains;
        DeveloperChains& developer_;
        const AccessPPList& lines_;
        FixedLines* outer_;
        std::vector<std::unique_ptr<ChainLineIndex>> chains_;
    };

    // Adds the comparisons to the account; DevelopmentBudgetError (the
    // work not added) when that would pass its bound.
    void SpendProximityWork(std::uint64_t comparisons);
    // For every line of chain k of L whose start is not linked to the next
    // level (var1 < 0): a probe from its midpoint 2 * levelOffset to the
    // left into lineListB and one twice as long into lineListD, each run of
    // such lines a line chain of its own whose origin is k. The caller
    // closes the last run.
    void BuildGapProbes(AccessPPList& L, std::int32_t k);

    // Crossing record filters (CrossingFilters.cpp), on intersections whose
    // chain A is a chain of applri and chain B one of applro.
    // Removes the records of rings crossed only once; the number left.
    std::int32_t DropLonelyCrossings();
    // Invalidates (in place) every record that repeats an earlier valid one:
    // the same point and chains, on neighbouring lines of both (the first
    // and last line of a chain count as neighbours; the point counts come
    // from A and B). The number of records valid when reached.
    std::int32_t DropRepeatedCrossings(AccessPPList& A, AccessPPList& B);

    // Point-in-chain, joins and ring crossings (ChainJoining.cpp).
    // 1 when p lies inside chain c of list by ray crossings from left of
    // its box (touching an edge counts as crossing it), else 0; selects c.
    std::int32_t PointInChain(const FigurePoint& p, AccessPPList& list, std::int32_t c);
    // Joins the listed chains of S, in order and all but each one's last
    // point, into one new closed chain of T, dropping them in S (type 6).
    // The first outer parent becomes the new chain's parent, the first inner
    // one its second parent (both the inner one without an outer one). 0, or
    // -1 when a listed chain was dropped already (all then dropped) or the
    // new chain has no point.
    std::int32_t JoinChains(const std::vector<std::int32_t>& list, AccessPPList& S, AccessPPList& T);
    // Collects the crossings of the inner rings of applri with the outer
    // rings of applro into intersections, marks enclosed rings type 12 and
    // returns the number of crossings the filters keep.
    std::int32_t IntersectRingLists();

    // Self-crossings (SelfCrossings.cpp).
    // The valid records of list on segment k (as first, then as second
    // segment) into out, nearest to p first (ties in collection order), each
    // copy telling in flag2 / flag3 whether k is its first / second segment
    // and carrying its rounded distance in extra1 and its rank in extra2.
    // The number copied.
    static std::int32_t CollectSegmentCrossings(const FigurePoint& p, std::int32_t k,
                                                const std::vector<IntersectionInfo>& list,
                                                std::vector<IntersectionInfo>& out);
    // Cuts chain i of S at the self-crossings in intersections into pieces,
    // drops the pieces that cross its parents in L or come too close to L,
    // and appends the closed loops the pieces form to T: loops by
    // themselves and pairs at once, the others through the path search,
    // choosing the set of paths with the most points. 0, or -1 when the
    // chain has no crossing point or a piece has more than 3 successors.
    std::int32_t ResolveSelfCrossings(std::int32_t i, AccessPPList& S, AccessPPList& T, AccessPPList& L);

    // Developing one chain (ChainDevelopment.cpp).
    // Appends the valid closed form of chain i of S to T: the chain itself,
    // or its loops when it crosses itself; classifies the new chains against
    // their source, drops holes nested in holes of the same source and, on
    // the first level, chains too close to the level. The number of
    // self-crossing records, or -418 (nothing appended) when the chain's
    // crossings make it degenerate.
    std::int32_t DevelopChain(std::int32_t i, AccessPPList& S, AccessPPList& T);

    // Outer contour and chain collection (OuterContour.cpp).
    // Takes over a figure into a freshly reset developer: linearises it into
    // applOutline, develops its closed chains into applContour, pairs holes
    // with the outer chains around them and installs applContour as level 0.
    // Does nothing while levels is not empty.
    void BuildOuterContour(AccessPPList& source, std::int32_t tolerance);
    // Takes over an already linearised figure: its chains of neither type
    // 6 nor 7 (3 points or more) into applOutline and applContour, which
    // becomes level 0 when it has chains. Returns applContour.
    AccessPPList& CollectChains(AccessPPList& figure);

private:
    DeveloperWork& work_;
    // DevelopChain, also telling where the chains it appended begin in T.
    std::int32_t DevelopChainFrom(std::int32_t i, AccessPPList& S, AccessPPList& T, std::int32_t& firstNew);
    // The box tree of the lines of chain `chain` of list (32 lines or more):
    // that of the innermost FixedLines of list, made there when first asked
    // for, else one made into own; null for a shorter chain. Spends the
    // chain's line count on the budget for a tree it makes.
    const ChainLineIndex* LineIndexOf(const AccessPPList& list, std::int32_t chain,
                                      std::unique_ptr<ChainLineIndex>& own);
    // The first of the n lines of chain c of L that has a point in common
    // with probe (SegmentsCross), -1 for none: with indexed, among the lines
    // whose boxes meet the probe's, in ascending order, spending them on the
    // budget; without, all n in order, spending nothing (the caller spends
    // what the walk compares). near is room for the lines found.
    std::int32_t FirstLineMeeting(const AccessPPList& L, std::int32_t c, std::int32_t n, const ChainLineIndex* indexed,
                                  const FigureLine& probe, std::vector<std::int32_t>& near);
    // The innermost FixedLines alive (none: null).
    FixedLines* fixedLines_ = nullptr;
};

} // namespace Halvorn::Mirel
