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
        // The increment must stay on the left of ||, or counting would stop at the first parent
        // with two children.
        census.islands = ++At(children, p) >= 2 || census.islands;
    }
    for (std::int32_t p = 0; p < parent.chainCount; ++p)
        if (At(parent.chainType, p) == ChainType::counterClockwise && At(parent.chainState, p) != 3 &&
            At(children, p) == 0)
            census.childless = true;
    return census;
}

} // namespace

// Flags of exactly 0x80 mean option 0; other values stand for themselves.
std::int32_t DeveloperBest::BaseOption() const
{
    return work_.engineFlags == redevelopmentAllowed ? 0 : work_.engineFlags;
}

// Without the 0x80 bit the state is left as it is.
void DeveloperBest::ApplyBaseOption()
{
    if (work_.engineFlags == redevelopmentAllowed)
        SetRedevelopmentState(0);
    else if ((work_.engineFlags & redevelopmentAllowed) != 0)
        SetRedevelopmentState(static_cast<std::uint32_t>(work_.engineFlags));
}

// Keeps applContour valid, since it points to a list that levels owns. If the current list is the
// only one, it moves to ownContour; otherwise applContour steps back one level before the pop
// frees the list.
void DeveloperBest::RemoveLastLevel()
{
    if (work_.levels.empty())
        return;
    if (work_.levels.back().get() == work_.applContour) {
        if (work_.levels.size() == 1) {
            work_.ownContour = std::move(work_.levels.back());
            work_.levels.pop_back();
            return;
        }
        work_.applContour = work_.levels[work_.levels.size() - 2].get();
    }
    work_.levels.pop_back();
}

// Returns the number of levels, or the negative answer of a failed first level. With one list it
// builds the first offset level before the loop; with more it resumes on the last. Each pass
// builds a level from applContour, searches the other options if needed and ends with the stop
// tests; FinishDevelopment then closes the outermost call.
std::int32_t DeveloperBest::DevelopBest(std::int32_t depth, std::int32_t finishDistance)
{
    work_.applWork.Reset();
    const auto levelTotal = [this]() { return static_cast<std::int32_t>(work_.levels.size()); };
    if (work_.levels.empty())
        return 0;
    if (work_.levels.size() == 1) {
        // An answer of 1 from the first level ends the development here, without
        // FinishDevelopment.
        const std::int32_t first = DevelopFirstOffsetLevel(finishDistance);
        if (first != 0)
            return first < 0 ? first : levelTotal();
    } else {
        work_.applContour = work_.levels.back().get();
        if (work_.applContour->chainCount == 0)
            return levelTotal();
    }

    const std::int32_t L = work_.maxLevels;
    // Tested once; afterwards the breaks end the loop. With -1 it runs at most a single pass.
    const bool mayContinue = work_.levelCount < L || L == -1;
    while (mayContinue) {
        // The level count before building: k + 1 afterwards means a level was added, and index k -
        // 1 is its parent.
        const std::int32_t k = levelTotal();
        work_.halfStep = false;
        ApplyBaseOption();
        const std::int32_t base = BaseOption();
        bool hasOuter = false;
        for (std::int32_t c = 0; c < work_.applContour->chainCount; ++c)
            hasOuter = hasOuter || At(work_.applContour->chainType, c) == ChainType::counterClockwise;
        if (!hasOuter)
            break;
        levels_.BuildNextLevel();
        std::int32_t answer = CheckReproduction(k);
        const auto newChains = [&]() { return levelTotal() > k ? work_.levels.back()->chainCount : 0; };

        bool search = false;
        if ((work_.engineFlags & islandCheck) != 0 && levelTotal() > k &&
            CountChildren(*work_.levels[static_cast<std::size_t>(k) - 1], *work_.levels.back()).islands) {
            EngineLog("Inselbildung !!");
            work_.halfStep = true;
            search = true;
        }
        // Chains times percent, so 2 chains at 60 score 120 and beat 1 chain at 100; without a new
        // level the score is 0.
        std::int32_t score = newChains() * work_.reproductionPercent;
        search = search || answer != 0;
        if (search) {
            std::int32_t option = base;
            std::int32_t best = base;
            std::int32_t bestScore = score;
            bool retryUsed = false;
            bool removeShort = false;
            // From base 0 the options 1 to 4 are built in turn. A strictly better score takes the
            // lead, so a tie keeps the earlier option, and an answer of 0 ends the search with the
            // level just built.
            while ((work_.engineFlags & redevelopmentAllowed) != 0) {
                EngineLog("Neuentwicklung!");
                ++option;
                bool last = false;
                if (option > lastOption) {
                    // Once only, a best score of 10 or less starts a second round at the base
                    // option, with short segments removed from the parent. The best so far carries
                    // over and must be beaten.
                    if (bestScore <= poorScore && !retryUsed) {
                        retryUsed = true;
                        removeShort = true;
                        option = BaseOption();
                    } else {
                        EngineLog("#All Options passed!");
                        EngineLog("BestDevel:" + std::to_string(best) + " with %:" + std::to_string(bestScore));
                        // Earlier attempts were thrown away, so the best option has to be built
                        // again.
                        option = best;
                        last = true;
                    }
                }
                SetRedevelopmentState(static_cast<std::uint32_t>(option));
                // Undoes the previous attempt: the level list, the count and the current contour
                // must all return to the parent, or the next build would start from the discarded
                // level.
                if (levelTotal() == k + 1) {
                    RemoveLastLevel();
                    --work_.levelCount;
                    work_.applContour = work_.levels[static_cast<std::size_t>(k) - 1].get();
                }
                if (removeShort)
                    work_.applContour->RemoveShortSegments(shortSegment);
                levels_.BuildNextLevel();
                answer = CheckReproduction(k);
                const std::int32_t s = newChains() * work_.reproductionPercent;
                if (s > bestScore) {
                    best = option;
                    bestScore = s;
                }
                if (last || answer == 0)
                    break;
            }
        }

        // Added once per pass, after the search, so discarded attempts do not count.
        work_.offsetSum += work_.levelOffset;
        if (work_.levels.empty())
            return 0;
        if (levelTotal() == k) {
            EngineLog("Kinderlose Ketten");
            break;
        }
        const ChildCensus census = CountChildren(*work_.levels[work_.levels.size() - 2], *work_.levels.back());
        if (census.childless)
            EngineLog("Kinderlose Ketten");
        if (census.islands)
            EngineLog("Inselbildung");
        if (L == -1 || work_.levelCount >= work_.maxLevels)
            break;
    }
    return FinishDevelopment(depth);
}

// Answers 0 to go on, 1 to stop and a negative value on failure. It searches like DevelopBest but
// rates by percent alone and has no second round.
std::int32_t DeveloperBest::DevelopFirstOffsetLevel(std::int32_t finishDistance)
{
    work_.halfStep = false;
    ApplyBaseOption();
    const std::int32_t base = BaseOption();
    if (levels_.BuildFirstLevel(finishDistance) < 0)
        return DevelopedChain::degenerate;
    std::int32_t answer = CheckReproduction(1);
    if (work_.engineFlags > lastOption && answer != 0 && (work_.engineFlags & redevelopmentAllowed) != 0) {
        std::int32_t option = base;
        std::int32_t best = base;
        std::int32_t bestPercent = work_.reproductionPercent;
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
            // Two lists are the source and one attempt; the attempt goes and counting restarts at
            // 0.
            if (work_.levels.size() == 2) {
                RemoveLastLevel();
                work_.levelCount = 0;
            }
            work_.applContour = work_.levels.front().get();
            work_.applBase.Reset();
            levels_.BuildFirstLevel(finishDistance);
            answer = CheckReproduction(1);
            // The rebuilt best option ends the search before it could be compared with itself.
            if (last)
                break;
            if (work_.reproductionPercent > bestPercent) {
                best = option;
                bestPercent = work_.reproductionPercent;
            }
            if (answer == 0 || (work_.engineFlags & redevelopmentAllowed) == 0)
                break;
        }
    }
    // Assigned, not added: the sum starts with this level.
    work_.offsetSum = work_.levelOffset;
    if (work_.levels.size() == 2) {
        const ChildCensus census = CountChildren(*work_.levels[0], *work_.levels[1]);
        if (census.childless)
            EngineLog("Kinderlose Ketten");
        if (census.islands)
            EngineLog("Inselbildung");
    } else {
        EngineLog("Kinderlose Ketten");
    }
    if (work_.maxLevels == -1 || work_.applContour == nullptr || work_.levels.size() < 2)
        return 1;
    return 0;
}

// Only the outermost call, with depth 0, finishes; the nested DevelopBest below passes 1 and gets
// no further than the first test here, so a tiny level is replaced at most once.
std::int32_t DeveloperBest::FinishDevelopment(std::int32_t depth)
{
    const auto levelTotal = [this]() { return static_cast<std::int32_t>(work_.levels.size()); };
    if (depth > 0)
        return levelTotal();
    const std::int32_t before = levelTotal();
    BuildFineFromLast();
    const bool fineAdded = levelTotal() > before;
    if (work_.levels.size() > 2 && work_.applContour->chainCount == 1) {
        const ChainBounds box = At(work_.levels.back()->chainBounds, 0);
        // The longer side of the box of chain 0: 120 by 80 gives 120.
        const std::int32_t e = std::max(box.xmax - box.xmin, box.ymax - box.ymin);
        const std::int32_t D = work_.toolDiameter;
        // With D = 1000, a ratio of 0.4 and e = 150, 1000 > 800 + 150 holds and the level goes
        // without replacement.
        if (e <= 199 && D > 2.0 * work_.stepoverRatio * D + e) {
            // The removed level is released here and the new last level is
            // current, so applContour never outlives its list.
            RemoveLastLevel();
            work_.applContour = work_.levels.back().get();
        } else if (e < D / 6) {
            RemoveLastLevel();
            work_.applContour = work_.levels.back().get();
            work_.stepoverRatio -= static_cast<double>(D - e) / D;
            if (fineAdded)
                work_.stepoverRatio /= 2;
            // One above levelCount, so the nested call passes its mayContinue test.
            work_.maxLevels = work_.levelCount + 1;
            DevelopBest(1, 0);
        }
    }
    EngineLog("Build " + std::to_string(work_.levelCount) + " Contours.");
    for (const std::unique_ptr<AccessPPList>& level : work_.levels)
        level->SetAllVar1(-1);
    return levelTotal();
}

} // namespace Halvorn::Mirel
