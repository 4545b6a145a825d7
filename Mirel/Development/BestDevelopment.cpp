// The best development: offset levels grown one tool step at a time, each
// rated by how well it reproduces its parent and, when the rating asks for
// it and the engine allows it, developed again under the other options,
// keeping the best; at the end a tiny last level is removed or replaced.
#include <algorithm>
#include <string>

#include "Development/ChainEntries.h"
#include "Development/DeveloperBest.h"
#include "Figures/EngineLog.h"

namespace Halvorn::Mirel {

namespace {

constexpr std::int32_t redevelopmentAllowed = 0x80;
constexpr std::int32_t islandCheck = 0x40;
constexpr std::int32_t lastOption = 4;
// A further level scoring at most this after every option gets one more
// try with its parent's short segments removed.
constexpr std::int32_t poorScore = 10;
constexpr std::int32_t shortSegment = 4;

// Children per chain of the parent level: whether some parent has two or
// more (island formation) and whether an outer parent not failed has none.
struct ChildCensus {
    bool islands = false;
    bool childless = false;
};

ChildCensus CountChildren(const AccessPPList& parent, const AccessPPList& level)
{
    std::vector<std::int32_t> children(static_cast<std::size_t>(std::max(parent.chainCount, 0)), 0);
    ChildCensus census;
    for (std::int32_t c = 0; c < level.chainCount; ++c) {
        const std::int32_t p = At(level.sourceChain, c);
        if (p < 0 || p >= parent.chainCount)
            continue;
        census.islands = ++At(children, p) >= 2 || census.islands;
    }
    for (std::int32_t p = 0; p < parent.chainCount; ++p)
        if (At(parent.chainType, p) == ChainType::counterClockwise && At(parent.chainState, p) != 3 &&
            At(children, p) == 0)
            census.childless = true;
    return census;
}

} // namespace

std::int32_t DeveloperBest::BaseOption() const
{
    return engineFlags == redevelopmentAllowed ? 0 : engineFlags;
}

void DeveloperBest::ApplyBaseOption()
{
    if (engineFlags == redevelopmentAllowed)
        SetRedevelopmentState(0);
    else if ((engineFlags & redevelopmentAllowed) != 0)
        SetRedevelopmentState(static_cast<std::uint32_t>(engineFlags));
}

void DeveloperBest::RemoveLastLevel()
{
    if (levels.empty())
        return;
    if (levels.back().get() == applContour) {
        if (levels.size() == 1) {
            ownContour_ = std::move(levels.back());
            levels.pop_back();
            return;
        }
        applContour = levels[levels.size() - 2].get();
    }
    levels.pop_back();
}

std::int32_t DeveloperBest::DevelopBest(std::int32_t depth, std::int32_t finishDistance)
{
    applWork.Reset();
    const auto levelTotal = [this]() { return static_cast<std::int32_t>(levels.size()); };
    if (levels.empty())
        return 0;
    if (levels.size() == 1) {
        const std::int32_t first = DevelopFirstOffsetLevel(finishDistance);
        if (first != 0)
            return first < 0 ? first : levelTotal();
    } else {
        applContour = levels.back().get();
        if (applContour->chainCount == 0)
            return levelTotal();
    }

    const std::int32_t L = maxLevels;
    const bool mayContinue = levelCount < L || L == -1;
    while (mayContinue) {
        const std::int32_t k = levelTotal();
        halfStep = false;
        ApplyBaseOption();
        const std::int32_t base = BaseOption();
        bool hasOuter = false;
        for (std::int32_t c = 0; c < applContour->chainCount; ++c)
            hasOuter = hasOuter || At(applContour->chainType, c) == ChainType::counterClockwise;
        if (!hasOuter)
            break;
        BuildNextLevel();
        std::int32_t answer = CheckReproduction(k);
        const auto newChains = [&]() { return levelTotal() > k ? levels.back()->chainCount : 0; };

        bool search = false;
        if ((engineFlags & islandCheck) != 0 && levelTotal() > k &&
            CountChildren(*levels[static_cast<std::size_t>(k) - 1], *levels.back()).islands) {
            EngineLog("Inselbildung !!");
            halfStep = true;
            search = true;
        }
        std::int32_t score = newChains() * reproductionPercent;
        search = search || answer != 0;
        if (search) {
            std::int32_t option = base;
            std::int32_t best = base;
            std::int32_t bestScore = score;
            bool retryUsed = false;
            bool removeShort = false;
            while ((engineFlags & redevelopmentAllowed) != 0) {
                EngineLog("Neuentwicklung!");
                ++option;
                bool last = false;
                if (option > lastOption) {
                    if (bestScore <= poorScore && !retryUsed) {
                        retryUsed = true;
                        removeShort = true;
                        option = BaseOption();
                    } else {
                        EngineLog("#All Options passed!");
                        EngineLog("BestDevel:" + std::to_string(best) + " with %:" + std::to_string(bestScore));
                        option = best;
                        last = true;
                    }
                }
                SetRedevelopmentState(static_cast<std::uint32_t>(option));
                if (levelTotal() == k + 1) {
                    RemoveLastLevel();
                    --levelCount;
                    applContour = levels[static_cast<std::size_t>(k) - 1].get();
                }
                if (removeShort)
                    applContour->RemoveShortSegments(shortSegment);
                BuildNextLevel();
                answer = CheckReproduction(k);
                const std::int32_t s = newChains() * reproductionPercent;
                if (s > bestScore) {
                    best = option;
                    bestScore = s;
                }
                if (last || answer == 0)
                    break;
            }
        }

        offsetSum += levelOffset;
        if (levels.empty())
            return 0;
        if (levelTotal() == k) {
            EngineLog("Kinderlose Ketten");
            break;
        }
        const ChildCensus census = CountChildren(*levels[levels.size() - 2], *levels.back());
        if (census.childless)
            EngineLog("Kinderlose Ketten");
        if (census.islands)
            EngineLog("Inselbildung");
        if (L == -1 || levelCount >= maxLevels)
            break;
    }
    return FinishDevelopment(depth);
}

std::int32_t DeveloperBest::DevelopFirstOffsetLevel(std::int32_t finishDistance)
{
    halfStep = false;
    ApplyBaseOption();
    const std::int32_t base = BaseOption();
    if (BuildFirstLevel(finishDistance) < 0)
        return DevelopedChain::degenerate;
    std::int32_t answer = CheckReproduction(1);
    if (engineFlags > lastOption && answer != 0 && (engineFlags & redevelopmentAllowed) != 0) {
        std::int32_t option = base;
        std::int32_t best = base;
        std::int32_t bestPercent = reproductionPercent;
        for (;;) {
            ++option;
            bool last = false;
            if (option > lastOption) {
                EngineLog("#All Options passed!");
                EngineLog("BestDevel:" + std::to_string(best) + " with %:" + std::to_string(bestPercent));
                option = best;
                last = true;
            }
            SetRedevelopmentState(static_cast<std::uint32_t>(option));
            if (levels.size() == 2) {
                RemoveLastLevel();
                levelCount = 0;
            }
            applContour = levels.front().get();
            applBase.Reset();
            BuildFirstLevel(finishDistance);
            answer = CheckReproduction(1);
            if (last)
                break;
            if (reproductionPercent > bestPercent) {
                best = option;
                bestPercent = reproductionPercent;
            }
            if (answer == 0 || (engineFlags & redevelopmentAllowed) == 0)
                break;
        }
    }
    offsetSum = levelOffset;
    if (levels.size() == 2) {
        const ChildCensus census = CountChildren(*levels[0], *levels[1]);
        if (census.childless)
            EngineLog("Kinderlose Ketten");
        if (census.islands)
            EngineLog("Inselbildung");
    } else {
        EngineLog("Kinderlose Ketten");
    }
    if (maxLevels == -1 || applContour == nullptr || levels.size() < 2)
        return 1;
    return 0;
}

std::int32_t DeveloperBest::FinishDevelopment(std::int32_t depth)
{
    const auto levelTotal = [this]() { return static_cast<std::int32_t>(levels.size()); };
    if (depth > 0)
        return levelTotal();
    const std::int32_t before = levelTotal();
    BuildFineFromLast();
    const bool fineAdded = levelTotal() > before;
    if (levels.size() > 2 && applContour->chainCount == 1) {
        const ChainBounds box = At(levels.back()->chainBounds, 0);
        const std::int32_t e = std::max(box.xmax - box.xmin, box.ymax - box.ymin);
        const std::int32_t D = toolDiameter;
        if (e <= 199 && D > 2.0 * stepoverRatio * D + e) {
            // The removed level is released here and the new last level is
            // current, so applContour never outlives its list.
            RemoveLastLevel();
            applContour = levels.back().get();
        } else if (e < D / 6) {
            RemoveLastLevel();
            applContour = levels.back().get();
            stepoverRatio -= static_cast<double>(D - e) / D;
            if (fineAdded)
                stepoverRatio /= 2;
            maxLevels = levelCount + 1;
            DevelopBest(1, 0);
        }
    }
    EngineLog("Build " + std::to_string(levelCount) + " Contours.");
    for (const std::unique_ptr<AccessPPList>& level : levels)
        level->SetAllVar1(-1);
    return levelTotal();
}

} // namespace Halvorn::Mirel
