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

constexpr float extraLoopArea = 30.0f;

} // namespace

std::int32_t DeveloperLevels::BuildLevel(std::vector<std::unique_ptr<AccessPPList>>* list)
{
    std::vector<std::unique_ptr<AccessPPList>>& L = list != nullptr ? *list : levels;
    AccessPPList& previous = *applContour;
    intersections.clear();
    applro.Reset();
    applri.Reset();
    applpc.Reset();

    // Inner offsets; an extra outer loop of a hole's walk is an outer ring.
    std::int32_t k = 0;
    for (std::int32_t m = 0; m < appl.chainCount; ++m) {
        if (At(appl.chainType, m) != ChainType::clockwise)
            continue;
        ++k;
        intersections.clear();
        const std::int32_t first = applri.chainCount;
        DevelopChain(m, appl, applri);
        RemoveShadowCycles(applri);
        for (std::int32_t c = first + 1; c < applri.chainCount; ++c) {
            if (At(applri.chainType, c) != ChainType::counterClockwise)
                continue;
            if (At(applri.chainArea, c) >= extraLoopArea)
                applro.CopyChainFrom(applri, c, true);
            At(applri.chainType, c) = ChainType::dropped;
        }
    }
    EngineLog("## Inner: applri->ZugX, " + std::to_string(applri.chainCount));

    // Outer offsets; a tiny hole of an outer walk is dropped.
    for (std::int32_t m = 0; m < appl.chainCount; ++m) {
        if (At(appl.chainType, m) != ChainType::counterClockwise)
            continue;
        intersections.clear();
        if (DevelopChain(m, appl, applro) == DevelopedChain::degenerate) {
            appl.SelectChain(m);
            CutAtFirstRepeat(appl);
            DevelopChain(m, appl, applro);
        }
        for (std::int32_t c = 0; c < applro.chainCount; ++c)
            if (At(applro.chainType, c) == ChainType::clockwise && At(applro.chainArea, c) > -extraLoopArea)
                At(applro.chainType, c) = ChainType::dropped;
    }
    RemoveShadowCycles(applro);
    applro.name = "applro";
    intersections.clear();
    if (k > 1)
        ResolveInnerCrossings(applri);
    EngineLog("## Inner: applri->ZugX, " + std::to_string(applri.chainCount));
    EngineLog("## Outer: applro->ZugX, " + std::to_string(applro.chainCount));

    // Holes crossing outer rings.
    if (k > 0 && IntersectRingLists() > 0) {
        std::vector<std::int32_t> perInner(static_cast<std::size_t>(applri.chainCount), 0);
        for (const IntersectionInfo& r : intersections)
            if (r.chainA >= 0 && r.chainA < applri.chainCount)
                ++At(perInner, r.chainA);
        for (IntersectionInfo& r : intersections)
            if (r.chainA >= 0 && r.chainA < applri.chainCount && At(perInner, r.chainA) == 1)
                r.valid = 0;
        for (const IntersectionInfo& r : intersections) {
            if (r.chainA < 0 || r.chainA >= applri.chainCount || r.chainB < 0 || r.chainB >= applro.chainCount)
                continue;
            const std::int32_t parent = At(applri.sourceChain, r.chainA);
            if (At(applri.chainType, r.chainA) != ChainType::dropped && parent >= 0 && parent < previous.chainCount) {
                bool enclosing = false;
                for (std::int32_t c = 0; c < previous.chainCount && !enclosing; ++c)
                    enclosing = At(previous.level, c) > 0 && At(previous.parentChain, c) == parent;
                if (!enclosing)
                    applWork.CopyChainFrom(previous, parent, false);
            }
            At(applri.pairedChain, r.chainA) = r.chainB;
            At(applro.pairedChain, r.chainB) = r.chainA;
        }
        applpc.Reset();
        ResolveRingCrossings(applri, applro, applro);
        const auto c = static_cast<std::int32_t>(intersections.size());
        if (c % 2 == 1) {
            std::vector<std::int32_t> inner(static_cast<std::size_t>(applri.chainCount), 0);
            std::vector<std::int32_t> outer(static_cast<std::size_t>(applro.chainCount), 0);
            for (const IntersectionInfo& r : intersections)
                if (r.valid && r.chainA >= 0 && r.chainA < applri.chainCount && r.chainB >= 0 &&
                    r.chainB < applro.chainCount) {
                    ++At(inner, r.chainA);
                    ++At(outer, r.chainB);
                }
            for (std::int32_t i = 0; i < applri.chainCount; ++i)
                if (At(inner, i) > 1)
                    At(applri.chainType, i) = ChainType::dropped;
            for (std::int32_t i = 0; i < applro.chainCount; ++i)
                if (At(outer, i) > 1)
                    At(applro.chainType, i) = ChainType::dropped;
        } else if (c > 0) {
            for (const IntersectionInfo& r : intersections)
                if (r.valid && r.chainA >= 0 && r.chainA < applri.chainCount && r.chainB >= 0 &&
                    r.chainB < applro.chainCount) {
                    At(applri.chainType, r.chainA) = ChainType::dropped;
                    At(applro.chainType, r.chainB) = ChainType::dropped;
                }
        }
    }

    // Successor marks on the current level.
    std::int32_t inner = 0;
    std::int32_t outer = 0;
    const auto mark = [&](std::int32_t parent, std::int32_t state) {
        if (parent >= 0 && parent < previous.chainCount)
            At(previous.chainState, parent) = state;
    };
    for (AccessPPList* rings : {&applri, &applro})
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
            if (state == 0)
                continue;
            mark(At(rings->sourceChain, c), state);
            mark(At(rings->sourceParent, c), state);
        }

    // Chains without a successor are closed off, tagged for the fine
    // development with the offset sum, the level and their index.
    const auto levelIndex = static_cast<std::int32_t>(L.size()) - 1;
    for (std::int32_t O = 0; O < previous.chainCount; ++O) {
        if (At(previous.chainState, O) != 0 || CopyChain(O, previous, applBase) != 0)
            continue;
        const std::int32_t b = applBase.chainCount - 1;
        const std::int32_t tags[3] = {offsetSum, levelIndex, O};
        for (std::int32_t p = 0; p < 3 && p < At(applBase.pointCount, b); ++p) {
            FigurePoint q = applBase.GetChainPoint(p, b);
            q.aux2 = tags[p];
            applBase.SetPoint(q, p, b);
        }
        At(previous.chainState, O) = 2;
    }
    const FixedLines previousLines(*this, previous);
    for (AccessPPList* rings : {&applri, &applro})
        for (std::int32_t c = 0; c < rings->chainCount; ++c)
            if (CheckRingChain(*rings, c, previous) == -1) {
                mark(At(rings->sourceChain, c), 3);
                At(rings->chainType, c) = ChainType::dropped;
            }
    if (levels.size() == 2) {
        const FixedLines outline(*this, applOutline);
        for (std::int32_t P = 0; P < applro.chainCount; ++P)
            for (std::int32_t Q = 0; Q < applOutline.chainCount; ++Q) {
                const std::int32_t type = At(applro.chainType, P);
                if (type == ChainType::dropped || type == ChainType::unset)
                    break;
                if (At(applOutline.chainType, Q) != type &&
                    ChainsTooClose(applro, applOutline, P, Q, toolDiameter * 3 / 4) != 0)
                    At(applro.chainType, P) = ChainType::dropped;
            }
    }
    for (std::int32_t O = 0; O < previous.chainCount; ++O)
        if (At(previous.chainState, O) == 0 && At(previous.chainType, O) != ChainType::dropped) {
            CopyChain(O, previous, applBase);
            At(previous.chainState, O) = 2;
        }
    if (inner + outer > 0)
        ++levelCount;

    // The new level.
    auto next = std::make_unique<AccessPPList>();
    next->name = "applContourNeuerzeugt";
    for (std::int32_t c = 0; c < applri.chainCount; ++c) {
        const std::int32_t type = At(applri.chainType, c);
        if (type == ChainType::counterClockwise || type == ChainType::clockwise)
            CopyChain(c, applri, *next);
    }
    for (std::int32_t c = 0; c < applro.chainCount; ++c)
        if (At(applro.chainType, c) == ChainType::counterClockwise)
            CopyChain(c, applro, *next);
    AccessPPList& N = *next;
    for (std::int32_t Y = 0; Y < N.chainCount; ++Y) {
        const std::int32_t parent = At(N.sourceChain, Y);
        if (parent < 0 || parent >= previous.chainCount)
            continue;
        // A parent without partner gives no partner.
        const std::int32_t U = At(previous.linkedChain, parent);
        if (U < 0)
            continue;
        for (std::int32_t V = 0; V < N.chainCount; ++V)
            if (At(N.sourceChain, V) == U)
                At(N.linkedChain, Y) = V;
    }
    for (std::int32_t U = 0; U < N.chainCount; ++U) {
        if (At(N.sourceParent, U) < 0)
            continue;
        if (const std::vector<FigurePoint>* points = N.ChainPoints(U))
            for (const FigurePoint& p : *points) {
                const std::int32_t c = p.var2 / linkChainFactor;
                if (p.var2 >= 0 && c < previous.chainCount && At(previous.nextLevelChain, c) < 0)
                    At(previous.nextLevelChain, c) = U;
            }
    }
    N.userIndex = levelCount;
    EngineLog("Built Contour: " + std::to_string(levelCount) + " Cycles: " + std::to_string(N.chainCount));
    if (N.chainCount == 0)
        return 0;
    for (std::int32_t W = 0; W < N.chainCount; ++W) {
        At(N.level, W) = 0;
        At(N.parentChain, W) = -1;
    }
    if (inner > 0 && outer > 0)
        for (std::int32_t W = 0; W < N.chainCount; ++W)
            for (std::int32_t X = 0; X < N.chainCount; ++X) {
                if (W == X || At(N.chainType, W) == ChainType::dropped || At(N.chainType, X) == ChainType::dropped)
                    continue;
                if (At(N.chainBounds, X).Contains(At(N.chainBounds, W)) != 2 ||
                    PointInChain(N.GetChainPoint(0, W), N, X) != 1)
                    continue;
                ++At(N.level, W);
                const std::int32_t e = At(N.parentChain, W);
                if (e < 0 || std::abs(At(N.chainArea, e)) > std::abs(At(N.chainArea, X)))
                    At(N.parentChain, W) = X;
            }
    applContour = next.get();
    L.push_back(std::move(next));
    return 0;
}

std::int32_t DeveloperLevels::CheckRingChain(AccessPPList& ringList, std::int32_t index, AccessPPList& previousLevel)
{
    if (index < 0 || index >= ringList.chainCount)
        return 0;
    const std::int32_t a = At(ringList.chainType, index);
    if (a == ChainType::dropped || a == ChainType::unset)
        return 0;
    ringList.SelectChain(index);
    intersections.clear();
    const ChainBounds ringBox = At(ringList.chainBounds, index);
    for (std::int32_t i = 0; i < previousLevel.chainCount; ++i) {
        const std::int32_t type = At(previousLevel.chainType, i);
        if (type == ChainType::dropped || type == a)
            continue;
        const std::int32_t d = At(previousLevel.chainBounds, i).Contains(ringBox);
        if (d == 0)
            continue;
        if (d == 1 && a == ChainType::clockwise && type == ChainType::counterClockwise &&
            PointInChain(previousLevel.GetChainPoint(0, i), ringList, index) == 1 &&
            At(ringList.linkedChain, index) == i)
            return -1;
        if (ChainLinesCross(previousLevel, i, ringList, index)) {
            At(ringList.chainType, index) = ChainType::dropped;
            return -1;
        }
    }
    for (std::int32_t i = 0; i < applWork.chainCount; ++i) {
        std::vector<IntersectionInfo> found;
        ringList.BuildSweepEvents(index);
        applWork.BuildSweepEvents(i);
        const bool crosses = ringList.IntersectChains(index, applWork, i, found) > 0;
        applWork.SelectChain(i);
        if (crosses || applWork.ContainsPoint(ringList.GetChainPoint(0, index))) {
            At(ringList.chainType, index) = ChainType::dropped;
            return -1;
        }
    }
    return 0;
}

} // namespace Halvorn::Mirel
