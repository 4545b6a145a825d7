// The finishing step of a development run: regions inside chains that were
// closed off without a further full step are developed once more with half
// the tool diameter, and the chains of these fine levels are merged into
// the offset levels behind the level the closed-off chain came from.
#include <string>

#include "Development/ChainEntries.h"
#include "Development/DeveloperBest.h"
#include "Figures/EngineLog.h"

namespace Halvorn::Mirel {

namespace {

// Where the chains of one fine level went: per fine chain its index in the
// offset level it was merged into, -1 when it was left out.
using MergedIndices = std::vector<std::int32_t>;

// The link of point `point` of chain `chain` of list, -1 when there is no
// such point.
std::int32_t LinkOf(const AccessPPList& list, std::int32_t chain, std::int32_t point)
{
    const std::vector<FigurePoint>* points = list.ChainPoints(chain);
    if (points == nullptr || point < 0 || point >= static_cast<std::int32_t>(points->size()))
        return -1;
    return (*points)[static_cast<std::size_t>(point)].var2;
}

} // namespace

std::int32_t DeveloperBest::BuildFineFromLast()
{
    if (!(work_.stepoverRatio > 0.5))
        return 0;
    EngineLog("BuiltfinefromLast");
    if (work_.finishingDone > 0)
        return -1;
    ++work_.finishingDone;

    AccessPPList closedOff;
    closedOff.name = "applBaseCopy";
    for (std::int32_t c = 0; c < work_.applBase.chainCount; ++c)
        chains_.CopyChain(c, work_.applBase, closedOff);
    const std::int32_t savedDiameter = work_.toolDiameter;
    AccessPPList* const savedContour = work_.applContour;
    const std::int32_t savedLevelCount = work_.levelCount;
    work_.toolDiameter /= 2;
    const std::int32_t T = 2 * work_.toolDiameter / 5;

    for (std::int32_t j = 0; j < closedOff.chainCount; ++j) {
        if (At(closedOff.chainType, j) != ChainType::counterClockwise)
            continue;
        const ChainBounds box = At(closedOff.chainBounds, j);
        if (!(box.xmax - box.xmin > T && box.ymax - box.ymin > T))
            continue;
        AccessPPList F;
        F.name = "applFine";
        if (chains_.CopyChain(j, closedOff, F) != 0)
            continue;
        work_.applContour = &F;
        F.SelectChain(0);
        work_.offsetSum = F.GetPoint(0).aux2;
        const std::int32_t s = F.GetPoint(1).aux2;
        const std::int32_t sourceIndex = F.GetPoint(2).aux2;
        if (s < 0 || s >= static_cast<std::int32_t>(work_.levels.size()))
            continue;
        AccessPPList& B = *work_.levels[static_cast<std::size_t>(s)];
        bool islands = false;
        for (std::int32_t c = 0; c < B.chainCount; ++c)
            islands = islands || At(B.chainType, c) == ChainType::clockwise;

        std::vector<std::unique_ptr<AccessPPList>> fineLevels;
        AccessPPList* m = &F;
        while (levels_.BuildLevelInto(fineLevels) >= 0) {
            work_.offsetSum += work_.levelOffset;
            chains_.RecomputeTurnAngles(*m, false);
            AccessPPList& next = *work_.applContour;
            levels_.LinkLevelPoints(*m, next, true);
            m = &next;
            if (!islands)
                continue;
            std::int32_t counted = 0;
            for (std::int32_t c = 0; c < m->chainCount; ++c) {
                if (levels_.CheckRingChain(*m, c, B) < 0)
                    At(m->chainType, c) = ChainType::dropped;
                else if (At(m->chainType, c) == ChainType::counterClockwise)
                    ++counted;
            }
            if (counted == 0) {
                fineLevels.pop_back();
                work_.applContour = &F;
                break;
            }
        }
        MergeFineLevels(fineLevels, s, sourceIndex);
        work_.applContour = &F;
    }

    work_.applBase.Reset();
    work_.toolDiameter = savedDiameter;
    work_.applContour = savedContour;
    work_.levelCount = std::max(savedLevelCount, static_cast<std::int32_t>(work_.levels.size()) - 1);
    return 0;
}

void DeveloperBest::MergeFineLevels(std::vector<std::unique_ptr<AccessPPList>>& fineLevels, std::int32_t s,
                                    std::int32_t sourceIndex)
{
    // Two fine levels make one full step: fine level 2m + 1 joins level
    // s + m + 1 whole; of fine level 2m only the chains that end there join
    // the same level (with a single fine level, all of its chains). A point
    // of an odd fine level names its source through the half step between,
    // so every merged point names a chain of the level before its own.
    const auto c = static_cast<std::int32_t>(fineLevels.size());
    std::vector<MergedIndices> merged(static_cast<std::size_t>(c));
    // The offset-level index of chain `chain` of fine level f (-1: F, whose
    // chain 0 is chain sourceIndex of level s).
    const auto mergedIndex = [&](std::int32_t f, std::int32_t chain) -> std::int32_t {
        if (f < 0)
            return chain == 0 ? sourceIndex : -1;
        const MergedIndices& indices = merged[static_cast<std::size_t>(f)];
        return chain >= 0 && chain < static_cast<std::int32_t>(indices.size())
                   ? indices[static_cast<std::size_t>(chain)]
                   : -1;
    };
    // The link of a point of fine level f in the merged levels.
    const auto mergedLink = [&](std::int32_t f, std::int32_t link) -> std::int32_t {
        std::int32_t point = -1;
        std::int32_t chain = -1;
        std::int32_t source = f - 1;
        if (c >= 2 && f % 2 == 1) {
            DeveloperChains::UnpackPointLink(link, point, chain);
            link = chain >= 0 ? LinkOf(*fineLevels[static_cast<std::size_t>(f) - 1], chain, point) : -1;
            source = f - 2;
        }
        DeveloperChains::UnpackPointLink(link, point, chain);
        const std::int32_t to = chain >= 0 ? mergedIndex(source, chain) : -1;
        return to >= 0 ? to * linkChainFactor + point : -1;
    };

    for (std::int32_t f = 0; f < c; ++f) {
        AccessPPList& fine = *fineLevels[static_cast<std::size_t>(f)];
        merged[static_cast<std::size_t>(f)].assign(static_cast<std::size_t>(fine.chainCount), -1);
        const bool wholeLevel = c < 2 || f % 2 == 1;
        const std::int32_t target = s + f / 2 + 1;
        while (static_cast<std::int32_t>(work_.levels.size()) <= target) {
            work_.levels.push_back(std::make_unique<AccessPPList>());
            work_.levels.back()->userIndex = static_cast<std::int32_t>(work_.levels.size()) - 1;
        }
        AccessPPList& level = *work_.levels[static_cast<std::size_t>(target)];
        AccessPPList& previous = *work_.levels[static_cast<std::size_t>(target) - 1];
        for (std::int32_t k = 0; k < fine.chainCount; ++k) {
            if (At(fine.chainType, k) == ChainType::dropped || (!wholeLevel && At(fine.chainState, k) == 1))
                continue;
            if (chains_.CopyChain(k, fine, level) != 0)
                continue;
            const std::int32_t added = level.chainCount - 1;
            std::int32_t parent = -1;
            level.SelectChain(added);
            for (std::int32_t p = 0; p < level.currentPointCount; ++p) {
                FigurePoint q = level.GetPoint(p);
                q.var2 = mergedLink(f, q.var2);
                if (parent < 0 && q.var2 >= 0)
                    parent = q.var2 / linkChainFactor;
                level.SetPoint(q, p, added);
            }
            At(merged[static_cast<std::size_t>(f)], k) = added;
            At(level.sourceChain, added) = parent;
            At(level.sourceParent, added) = -1;
            At(level.linkedChain, added) = -1;
            if (parent >= 0 && parent < previous.chainCount) {
                At(previous.chainState, parent) = 1;
                if (At(previous.nextLevelChain, parent) < 0)
                    At(previous.nextLevelChain, parent) = added;
            }
        }
    }
    fineLevels.clear();
}

} // namespace Halvorn::Mirel
