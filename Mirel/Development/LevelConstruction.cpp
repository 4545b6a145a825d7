// Offset level construction: the trimmed offset chains of a step become
// the next level, with their crossings resolved, the chains of the level
// before that got no successor closed off, and parent, partner and
// enclosure links.
#include <cmath>
#include <memory>
#include <string>

#include "Development/ChainEntries.h"
#include "Development/DeveloperLevels.h"
#include "Figures/EngineLog.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

// Smallest area an extra loop needs to survive. Clockwise areas are negative, hence the test
// against the negated value for holes.
constexpr float extraLoopArea = 30.0f;

} // namespace

// Develops the clockwise chains of appl into applri and the counterclockwise ones into applro,
// resolves their crossings, marks or closes off the chains of the previous level, and copies the
// surviving rings into a new level. That level goes to the given list, or to work_.levels when
// list is null, and becomes applContour. The result is 0 even when no level was added.
std::int32_t DeveloperLevels::BuildLevel(std::vector<std::unique_ptr<AccessPPList>>* list)
{
    std::vector<std::unique_ptr<AccessPPList>>& L = list != nullptr ? *list : work_.levels;
    AccessPPList& previous = *work_.applContour;
    work_.intersections.clear();
    work_.applro.Reset();
    work_.applri.Reset();
    work_.applpc.Reset();

    // Inner offsets; an extra outer loop of a hole's walk is an outer ring.
    std::int32_t k = 0;
    for (std::int32_t m = 0; m < work_.appl.chainCount; ++m) {
        if (At(work_.appl.chainType, m) != ChainType::clockwise)
            continue;
        ++k;
        work_.intersections.clear();
        // Remembers where this walk's results begin. If applri already holds two chains and the
        // walk adds three, index 2 is its main ring and only 3 and 4 are examined as extra loops.
        const std::int32_t first = work_.applri.chainCount;
        chains_.DevelopChain(m, work_.appl, work_.applri);
        RemoveShadowCycles(work_.applri);
        for (std::int32_t c = first + 1; c < work_.applri.chainCount; ++c) {
            if (At(work_.applri.chainType, c) != ChainType::counterClockwise)
                continue;
            if (At(work_.applri.chainArea, c) >= extraLoopArea)
                work_.applro.CopyChainFrom(work_.applri, c, true);
            // Rings are dropped by type and stay in the list, so indices held by links and
            // intersection records keep their meaning.
            At(work_.applri.chainType, c) = ChainType::dropped;
        }
    }
    EngineLog("## Inner: applri->ZugX, " + std::to_string(work_.applri.chainCount));

    // Outer offsets; a tiny hole of an outer walk is dropped.
    for (std::int32_t m = 0; m < work_.appl.chainCount; ++m) {
        if (At(work_.appl.chainType, m) != ChainType::counterClockwise)
            continue;
        work_.intersections.clear();
        // A degenerate walk is cut at its first repeated point and developed a second time.
        if (chains_.DevelopChain(m, work_.appl, work_.applro) == DevelopedChain::degenerate) {
            work_.appl.SelectChain(m);
            chains_.CutAtFirstRepeat(work_.appl);
            chains_.DevelopChain(m, work_.appl, work_.applro);
        }
        for (std::int32_t c = 0; c < work_.applro.chainCount; ++c)
            if (At(work_.applro.chainType, c) == ChainType::clockwise && At(work_.applro.chainArea, c) > -extraLoopArea)
                At(work_.applro.chainType, c) = ChainType::dropped;
    }
    RemoveShadowCycles(work_.applro);
    work_.applro.name = "applro";
    work_.intersections.clear();
    // Inner rings can cross one another only when more than one was developed.
    if (k > 1)
        ResolveInnerCrossings(work_.applri);
    EngineLog("## Inner: applri->ZugX, " + std::to_string(work_.applri.chainCount));
    EngineLog("## Outer: applro->ZugX, " + std::to_string(work_.applro.chainCount));

    // Holes crossing outer rings.
    if (k > 0 && chains_.IntersectRingLists() > 0) {
        // Closed rings that truly cross do so an even number of times, so an inner ring with a
        // single record is taken as merely touching and that record is made invalid.
        std::vector<std::int32_t> perInner(static_cast<std::size_t>(work_.applri.chainCount), 0);
        for (const IntersectionInfo& r : work_.intersections)
            if (r.chainA >= 0 && r.chainA < work_.applri.chainCount)
                ++At(perInner, r.chainA);
        for (IntersectionInfo& r : work_.intersections)
            if (r.chainA >= 0 && r.chainA < work_.applri.chainCount && At(perInner, r.chainA) == 1)
                r.valid = 0;
        for (const IntersectionInfo& r : work_.intersections) {
            if (r.chainA < 0 || r.chainA >= work_.applri.chainCount || r.chainB < 0 ||
                r.chainB >= work_.applro.chainCount)
                continue;
            const std::int32_t parent = At(work_.applri.sourceChain, r.chainA);
            if (At(work_.applri.chainType, r.chainA) != ChainType::dropped && parent >= 0 &&
                parent < previous.chainCount) {
                // A parent that encloses another chain of its level is not copied to applWork.
                // CheckRingChain drops rings starting inside an applWork chain, so copying it
                // would also cost the rings within it.
                bool enclosing = false;
                for (std::int32_t c = 0; c < previous.chainCount && !enclosing; ++c)
                    enclosing = At(previous.level, c) > 0 && At(previous.parentChain, c) == parent;
                if (!enclosing)
                    work_.applWork.CopyChainFrom(previous, parent, false);
            }
            // The pairing is entered on both sides; when a ring has several records, the last one
            // wins.
            At(work_.applri.pairedChain, r.chainA) = r.chainB;
            At(work_.applro.pairedChain, r.chainB) = r.chainA;
        }
        work_.applpc.Reset();
        ResolveRingCrossings(work_.applri, work_.applro, work_.applro);
        const auto c = static_cast<std::int32_t>(work_.intersections.size());
        // The count includes invalid records. When it is odd, only rings with more than one valid
        // record are dropped: if the records are still (0,0), (0,0), (1,0), the last was made
        // invalid above, so inner 0 and outer 0 go and inner 1 stays.
        if (c % 2 == 1) {
            std::vector<std::int32_t> inner(static_cast<std::size_t>(work_.applri.chainCount), 0);
            std::vector<std::int32_t> outer(static_cast<std::size_t>(work_.applro.chainCount), 0);
            for (const IntersectionInfo& r : work_.intersections)
                if (r.valid && r.chainA >= 0 && r.chainA < work_.applri.chainCount && r.chainB >= 0 &&
                    r.chainB < work_.applro.chainCount) {
                    ++At(inner, r.chainA);
                    ++At(outer, r.chainB);
                }
            for (std::int32_t i = 0; i < work_.applri.chainCount; ++i)
                if (At(inner, i) > 1)
                    At(work_.applri.chainType, i) = ChainType::dropped;
            for (std::int32_t i = 0; i < work_.applro.chainCount; ++i)
                if (At(outer, i) > 1)
                    At(work_.applro.chainType, i) = ChainType::dropped;
        } else if (c > 0) {
            // With an even count, both rings of each valid record are dropped.
            for (const IntersectionInfo& r : work_.intersections)
                if (r.valid && r.chainA >= 0 && r.chainA < work_.applri.chainCount && r.chainB >= 0 &&
                    r.chainB < work_.applro.chainCount) {
                    At(work_.applri.chainType, r.chainA) = ChainType::dropped;
                    At(work_.applro.chainType, r.chainB) = ChainType::dropped;
                }
        }
    }

    // Successor marks on the current level.
    std::int32_t inner = 0;
    std::int32_t outer = 0;
    // Chain states: 0 has no successor yet, 1 has one, 2 is closed off, 3 had its successor
    // enclosed or rejected. Only state 0 leads to closing off. A parent index out of range is
    // ignored.
    const auto mark = [&](std::int32_t parent, std::int32_t state) {
        if (parent >= 0 && parent < previous.chainCount)
            At(previous.chainState, parent) = state;
    };
    for (AccessPPList* rings : {&work_.applri, &work_.applro})
        for (std::int32_t c = 0; c < rings->chainCount; ++c) {
            const std::int32_t type = At(rings->chainType, c);
            std::int32_t state = 0;
            if (type == ChainType::clockwise) {
                ++inner;
                state = 1;
            } else if (type == ChainType::counterClockwise) {
                ++outer;
                state = 1;
            } else if (type == DevelopedChain::enclosedRing) {
                state = 3;
            }
            // A dropped ring marks nothing, so a parent with no other ring keeps state 0 and is
            // closed off below.
            if (state == 0)
                continue;
            // Both sources are marked, since a ring can stem from two chains of the previous
            // level. A later ring overwrites the state set by an earlier one.
            mark(At(rings->sourceChain, c), state);
            mark(At(rings->sourceParent, c), state);
        }

    // Chains without a successor are closed off, tagged for the fine
    // development with the offset sum, the level and their index.
    const auto levelIndex = static_cast<std::int32_t>(L.size()) - 1;
    for (std::int32_t O = 0; O < previous.chainCount; ++O) {
        if (At(previous.chainState, O) != 0 || chains_.CopyChain(O, previous, work_.applBase) != 0)
            continue;
        const std::int32_t b = work_.applBase.chainCount - 1;
        // BuildFineFromLast reads these tags from aux2 of points 0, 1 and 2 in exactly this order,
        // so both places must change together.
        const std::int32_t tags[3] = {work_.offsetSum, levelIndex, O};
        for (std::int32_t p = 0; p < 3 && p < At(work_.applBase.pointCount, b); ++p) {
            FigurePoint q = work_.applBase.GetChainPoint(p, b);
            q.aux2 = tags[p];
            work_.applBase.SetPoint(q, p, b);
        }
        At(previous.chainState, O) = 2;
    }
    const DeveloperChains::FixedLines previousLines(chains_, previous);
    for (AccessPPList* rings : {&work_.applri, &work_.applro})
        for (std::int32_t c = 0; c < rings->chainCount; ++c)
            if (CheckRingChain(*rings, c, previous) == -1) {
                mark(At(rings->sourceChain, c), 3);
                At(rings->chainType, c) = ChainType::dropped;
            }
    // Only while work_.levels holds two levels are the outer rings also compared with the outline.
    // A ring closer than three quarters of the tool diameter to an outline chain of another type
    // is dropped; a diameter of 1000 gives 750.
    if (work_.levels.size() == 2) {
        const DeveloperChains::FixedLines outline(chains_, work_.applOutline);
        for (std::int32_t P = 0; P < work_.applro.chainCount; ++P)
            for (std::int32_t Q = 0; Q < work_.applOutline.chainCount; ++Q) {
                // Read again for every outline chain, so the loop ends once the ring has been
                // dropped.
                const std::int32_t type = At(work_.applro.chainType, P);
                if (type == ChainType::dropped || type == ChainType::unset)
                    break;
                if (At(work_.applOutline.chainType, Q) != type &&
                    chains_.ChainsTooClose(work_.applro, work_.applOutline, P, Q, work_.toolDiameter * 3 / 4) != 0)
                    At(work_.applro.chainType, P) = ChainType::dropped;
            }
    }
    // Only chains whose copy failed above still have state 0 here. They are tried once more,
    // without tags, and count as closed off whatever the copy returns.
    for (std::int32_t O = 0; O < previous.chainCount; ++O)
        if (At(previous.chainState, O) == 0 && At(previous.chainType, O) != ChainType::dropped) {
            chains_.CopyChain(O, previous, work_.applBase);
            At(previous.chainState, O) = 2;
        }
    // The counts were taken before the ring and outline checks, so rings dropped there still
    // count.
    if (inner + outer > 0)
        ++work_.levelCount;

    // The new level.
    auto next = std::make_unique<AccessPPList>();
    next->name = "applContourNeuerzeugt";
    // Inner rings come first and keep both orientations; from applro only counterclockwise rings
    // are taken. Dropped and enclosed rings stay behind, so positions in the new level differ from
    // those in applri and applro.
    for (std::int32_t c = 0; c < work_.applri.chainCount; ++c) {
        const std::int32_t type = At(work_.applri.chainType, c);
        if (type == ChainType::counterClockwise || type == ChainType::clockwise)
            chains_.CopyChain(c, work_.applri, *next);
    }
    for (std::int32_t c = 0; c < work_.applro.chainCount; ++c)
        if (At(work_.applro.chainType, c) == ChainType::counterClockwise)
            chains_.CopyChain(c, work_.applro, *next);
    AccessPPList& N = *next;
    // Carries partnerships forward: if previous chains 0 and 2 are linked, the new chain from 0 is
    // linked to the new chain from 2. With several candidates the last wins.
    for (std::int32_t Y = 0; Y < N.chainCount; ++Y) {
        const std::int32_t parent = At(N.sourceChain, Y);
        if (parent < 0 || parent >= previous.chainCount)
            continue;
        // A parent without partner gives no partner.
        const std::int32_t U = At(previous.linkedChain, parent);
        // Without this check, -1 would match new chains that have no source.
        if (U < 0)
            continue;
        for (std::int32_t V = 0; V < N.chainCount; ++V)
            if (At(N.sourceChain, V) == U)
                At(N.linkedChain, Y) = V;
    }
    for (std::int32_t U = 0; U < N.chainCount; ++U) {
        if (At(N.sourceParent, U) < 0)
            continue;
        // For a ring with a second source, the point links show which previous chains it came
        // from. Each of those without a successor index gets this ring, and an index already set
        // is kept.
        if (const std::vector<FigurePoint>* points = N.ChainPoints(U))
            for (const FigurePoint& p : *points) {
                const std::int32_t c = p.var2 / linkChainFactor;
                // Integer division turns a link of -1 into chain 0, so the sign of var2 must be
                // tested too.
                if (p.var2 >= 0 && c < previous.chainCount && At(previous.nextLevelChain, c) < 0)
                    At(previous.nextLevelChain, c) = U;
            }
    }
    N.userIndex = work_.levelCount;
    EngineLog("Built Contour: " + std::to_string(work_.levelCount) + " Cycles: " + std::to_string(N.chainCount));
    // An empty level is discarded: the list does not grow and applContour still points to the
    // previous level.
    if (N.chainCount == 0)
        return 0;
    for (std::int32_t W = 0; W < N.chainCount; ++W) {
        At(N.level, W) = 0;
        At(N.parentChain, W) = -1;
    }
    // Nesting is worked out only when rings of both kinds were found; otherwise level stays 0 and
    // parentChain -1.
    if (inner > 0 && outer > 0)
        for (std::int32_t W = 0; W < N.chainCount; ++W)
            for (std::int32_t X = 0; X < N.chainCount; ++X) {
                if (W == X || At(N.chainType, W) == ChainType::dropped || At(N.chainType, X) == ChainType::dropped)
                    continue;
                // The box test comes first, so the point test runs only for pairs whose boxes pass
                // it.
                if (At(N.chainBounds, X).Contains(At(N.chainBounds, W)) != 2 ||
                    chains_.PointInChain(N.GetChainPoint(0, W), N, X) != 1)
                    continue;
                // The level is the number of enclosing chains and the parent is the one with the
                // smallest absolute area. Inside chains of areas 900 and -400, a ring gets level 2
                // and the second as parent.
                ++At(N.level, W);
                const std::int32_t e = At(N.parentChain, W);
                if (e < 0 || std::abs(At(N.chainArea, e)) > std::abs(At(N.chainArea, X)))
                    At(N.parentChain, W) = X;
            }
    // Taken before the move; moving the unique_ptr leaves the level at its address, so the pointer
    // stays valid. The list owns the level, so whoever removes it must point applContour elsewhere
    // first, as BuildFineFromLast does after its pop.
    work_.applContour = next.get();
    L.push_back(std::move(next));
    return 0;
}

// Returns -1 when the ring conflicts with a chain of the previous level or of applWork, and 0 when
// it may stay, was already dropped or has a bad index. It clears work_.intersections and changes
// the selected chain, so callers must be done with both.
std::int32_t DeveloperLevels::CheckRingChain(AccessPPList& ringList, std::int32_t index, AccessPPList& previousLevel)
{
    if (index < 0 || index >= ringList.chainCount)
        return 0;
    const std::int32_t a = At(ringList.chainType, index);
    if (a == ChainType::dropped || a == ChainType::unset)
        return 0;
    ringList.SelectChain(index);
    work_.intersections.clear();
    const ChainBounds ringBox = At(ringList.chainBounds, index);
    for (std::int32_t i = 0; i < previousLevel.chainCount; ++i) {
        const std::int32_t type = At(previousLevel.chainType, i);
        // Only chains of another type can reject the ring here; the applWork check below ignores
        // orientation.
        if (type == ChainType::dropped || type == a)
            continue;
        const std::int32_t d = At(previousLevel.chainBounds, i).Contains(ringBox);
        if (d == 0)
            continue;
        // A clockwise ring that has grown around its own counterclockwise partner is rejected. At
        // this stage linkedChain is compared with an index of the previous level, not of the
        // ring's own list. The type is left for the caller to set.
        if (d == 1 && a == ChainType::clockwise && type == ChainType::counterClockwise &&
            chains_.PointInChain(previousLevel.GetChainPoint(0, i), ringList, index) == 1 &&
            At(ringList.linkedChain, index) == i)
            return -1;
        if (chains_.ChainLinesCross(previousLevel, i, ringList, index)) {
            At(ringList.chainType, index) = ChainType::dropped;
            return -1;
        }
    }
    for (std::int32_t i = 0; i < work_.applWork.chainCount; ++i) {
        std::vector<IntersectionInfo> found;
        ringList.BuildSweepEvents(index);
        work_.applWork.BuildSweepEvents(i);
        const bool crosses = ringList.IntersectChains(index, work_.applWork, i, found) > 0;
        // ContainsPoint takes no chain index, so the chain must be selected first.
        work_.applWork.SelectChain(i);
        // Without a crossing the whole ring lies on one side of the chain, so testing its first
        // point is enough.
        if (crosses || work_.applWork.ContainsPoint(ringList.GetChainPoint(0, index))) {
            At(ringList.chainType, index) = ChainType::dropped;
            return -1;
        }
    }
    return 0;
}

} // namespace Halvorn::Mirel
