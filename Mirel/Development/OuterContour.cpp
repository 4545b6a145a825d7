// Taking over the engine's figure as offset level 0: the outline, the
// developed contour chains and the pairing of holes with their outer
// chains; and taking over an already linearised figure as it is.
#include "Development/DeveloperChains.h"
#include "Figures/EngineLog.h"

namespace Halvorn::Mirel {

namespace {
bool CarriedUnchanged(std::int32_t type)
{
    return type == ChainType::open || type == ChainType::closed;
}
} // namespace

// Each source chain is linearised into applOutline, then carried or developed into the contour
// list. Orientation, hole links and corner angles are settled on the finished contour chains
// before the list becomes a level.
void DeveloperChains::BuildOuterContour(AccessPPList& source, std::int32_t tolerance)
{
    // Once a level exists the outer contour has been taken over, and a further call changes
    // nothing.
    if (!work_.levels.empty())
        return;
    work_.applOutline.Reset();
    const std::int32_t sourceChains = source.chainCount;
    for (std::int32_t c = 0; c < sourceChains; ++c)
        LinearizeChain(source, work_.applOutline, c, tolerance);
    // Numbering follows the linearising of all chains and starts at 1, so record 0 keeps its
    // ownIndex.
    for (std::size_t k = 1; k < work_.templateRecords.size(); ++k)
        work_.templateRecords[k].ownIndex = static_cast<std::int32_t>(k);
    work_.applOutline.offsetDistance = work_.applOutline.levelDistance = work_.applOutline.firstLevelDistance = 0;
    work_.levelOffset = 0;
    // With an empty outline no level is installed, and the contour list stays as it was.
    if (work_.applOutline.chainCount == 0)
        return;

    AccessPPList& contour = *work_.applContour;
    for (std::int32_t i = 0; i < work_.applOutline.chainCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        work_.applOutline.sourceChain[at] = i;
        // Outline chain i is matched with source chain i. An outline chain past the source's count
        // has no counterpart to read, so it gets -1 and the unset type.
        const std::int32_t secondParent = i < sourceChains ? source.sourceParent[at] : -1;
        const std::int32_t type = i < sourceChains ? source.chainType[at] : ChainType::unset;
        if (CarriedUnchanged(type)) {
            work_.applOutline.chainType[at] = type;
            const std::int32_t before = contour.chainCount;
            contour.CopyChainFrom(work_.applOutline, i, true);
            // The copy's own links: its outline chain and that chain's source.
            if (contour.chainCount > before) {
                // The new chain is the last one, but only if the copy really added one; otherwise
                // these writes would hit the links of another chain.
                const auto copy = static_cast<std::size_t>(contour.chainCount - 1);
                contour.sourceChain[copy] = i;
                contour.sourceParent[copy] = secondParent;
            }
            continue;
        }
        work_.applOutline.ClassifyChain(i, ChainType::unset);
        std::int32_t firstNew = 0;
        // A degenerate outline chain is cut at its first repeated point and developed once more.
        // CutAtFirstRepeat takes no chain index, so the chain has to be selected first. The second
        // call sets firstNew anew for the loop below.
        if (DevelopChainFrom(i, work_.applOutline, contour, firstNew) == DevelopedChain::degenerate) {
            work_.applOutline.SelectChain(i);
            CutAtFirstRepeat(work_.applOutline);
            DevelopChainFrom(i, work_.applOutline, contour, firstNew);
        }
        // One outline chain can develop into several contour chains, and each of them gets the
        // same links. With firstNew at 3 and five chains in the list, these are chains 3 and 4.
        for (std::int32_t c = firstNew; c < contour.chainCount; ++c) {
            contour.sourceChain[static_cast<std::size_t>(c)] = i;
            contour.sourceParent[static_cast<std::size_t>(c)] = secondParent;
        }
    }

    // A contour chain must keep the orientation of its outline chain.
    for (std::int32_t c = 0; c < contour.chainCount; ++c) {
        // A contour chain without a valid outline chain has no orientation to take over and keeps
        // its own.
        const std::int32_t parent = contour.sourceChain[static_cast<std::size_t>(c)];
        if (parent < 0 || parent >= work_.applOutline.chainCount)
            continue;
        const std::int32_t type = work_.applOutline.chainType[static_cast<std::size_t>(parent)];
        if (!CarriedUnchanged(type))
            contour.ClassifyChain(c, type);
    }

    // Holes with the outer chains around them; the last pair found stays.
    bool anyHole = false;
    // The search ends at the first clockwise chain; without one, the pairing of every hole with
    // every outer chain is skipped.
    for (std::int32_t c = 0; c < contour.chainCount && !anyHole; ++c)
        anyHole = contour.chainType[static_cast<std::size_t>(c)] == ChainType::clockwise;
    if (anyHole) {
        for (std::int32_t k = 0; k < contour.chainCount; ++k) {
            if (contour.chainType[static_cast<std::size_t>(k)] != ChainType::clockwise)
                continue;
            for (std::int32_t l = 0; l < contour.chainCount; ++l) {
                if (contour.chainType[static_cast<std::size_t>(l)] != ChainType::counterClockwise)
                    continue;
                ChainBounds& outer = contour.chainBounds[static_cast<std::size_t>(l)];
                // The comparison of bounds comes first, so PointInChain is asked only about pairs
                // whose boxes already fit. It then tests a single point of the hole, point 0.
                if (outer.Contains(contour.chainBounds[static_cast<std::size_t>(k)]) != 2)
                    continue;
                if (PointInChain(contour.GetChainPoint(0, k), contour, l) == 1) {
                    // The link is written on both sides. If outer chain 0 surrounds holes 1 and 2,
                    // both holes link to 0, while chain 0 ends up linked to 2.
                    contour.linkedChain[static_cast<std::size_t>(l)] = k;
                    contour.linkedChain[static_cast<std::size_t>(k)] = l;
                }
            }
        }
    }

    contour.listFlags = static_cast<std::uint32_t>(work_.engineFlags);
    for (std::int32_t c = 0; c < contour.chainCount; ++c) {
        // CornerAngle receives only a point index, so the chain must be selected before its points
        // are gone through.
        contour.SelectChain(c);
        for (std::int32_t p = 0; p < contour.currentPointCount; ++p)
            contour.CornerAngle(p);
    }
    if (contour.chainCount >= 1)
        work_.InstallContourAsLevel();
    contour.CompactChains();
    EngineLog("Punkte Aussencontour:", 2);
}

AccessPPList& DeveloperChains::CollectChains(AccessPPList& figure)
{
    // Levels left from an earlier run go, but never the figure itself nor
    // the designated list, which the developer keeps.
    std::vector<std::unique_ptr<AccessPPList>> earlier = std::move(work_.levels);
    work_.levels.clear();
    // The designated list may be owned by one of the old levels. Moving that ownership to
    // ownContour keeps work_.applContour and the reference taken from it valid when the old levels
    // are released.
    for (std::unique_ptr<AccessPPList>& level : earlier)
        if (level.get() == work_.applContour)
            work_.ownContour = std::move(level);
    work_.applOutline.Reset();
    AccessPPList& contour = *work_.applContour;
    const std::int32_t chains = figure.chainCount;
    for (std::int32_t c = 0; c < chains; ++c) {
        const std::int32_t type = figure.chainType[static_cast<std::size_t>(c)];
        // Skipped chains leave no gap in the outline: if chain 1 of three is dropped, chains 0 and
        // 2 become outline chains 0 and 1.
        if (type == ChainType::dropped || type == ChainType::unset)
            continue;
        CopyChain(c, figure, work_.applOutline);
        CopyChain(c, figure, contour);
    }
    // The figure passed in may itself be an old level. The copies above have read from it and the
    // caller still holds a reference, so it is moved to retiredLevels before the rest is
    // destroyed. Entries already moved to ownContour are null here.
    for (std::unique_ptr<AccessPPList>& level : earlier)
        if (level && level.get() == &figure)
            work_.retiredLevels.push_back(std::move(level));
    earlier.clear();
    if (contour.chainCount >= 1)
        work_.InstallContourAsLevel();
    return contour;
}

} // namespace Halvorn::Mirel
