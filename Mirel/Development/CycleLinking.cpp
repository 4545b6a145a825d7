// Cycle linking: the closed cycles of the offset levels handed to the
// emitters in nested order, so that each pass follows the one around it or
// inside it, and the passes sorted by shortest moves at the end.
#include <algorithm>
#include <string>

#include "Development/ChainEntries.h"
#include "Development/ContourDeveloper.h"
#include "Figures/EngineLog.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

// A level and a chain of it; level -1 once emitted.
struct Pair {
    std::int32_t level;
    std::int32_t chain;
};

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The pending pair (level, chain) of pairs, or none.
Pair* Pending(std::vector<Pair>& pairs, std::int32_t level, std::int32_t chain)
{
    // Callers ask for levels of 1 or more, so a pair already set to -1 cannot match. The pointer
    // goes into the vector and holds only until the vector grows.
    for (Pair& p : pairs)
        if (p.level == level && p.chain == chain)
            return &p;
    return nullptr;
}

} // namespace

// Null for an index outside the levels lets callers ask for the level before the first one without
// a check of their own.
AccessPPList* DeveloperPasses::LevelAt(std::int32_t L)
{
    return L >= 0 && L < static_cast<std::int32_t>(work_.levels.size())
               ? work_.levels[static_cast<std::size_t>(L)].get()
               : nullptr;
}

// Skips a missing level, a chain index out of range and a chain whose sourceParent holds
// emittedMark, so callers may offer the same chain more than once. It only tests the mark here and
// reports nothing back.
void DeveloperPasses::EmitLevelChain(std::int32_t L, std::int32_t k)
{
    AccessPPList* list = LevelAt(L);
    if (list == nullptr || k < 0 || k >= list->chainCount || At(list->sourceParent, k) == DeveloperWork::emittedMark)
        return;
    EmitChainNearest(*list, k, work_.millList);
}

// k counts in whatever list applContour points to at the time, so the caller must have set that
// first.
void DeveloperPasses::EmitUnlinkedCycle(std::int32_t k)
{
    if (k >= 0 && k < work_.applContour->chainCount &&
        At(work_.applContour->sourceParent, k) != DeveloperWork::emittedMark)
        EmitChildlessCycle(k);
}

// Needs three levels or more; with fewer, nothing is emitted or sorted. Each counterclockwise
// chain of level 2 is the root of a family, handed on by whether it has developed holes, else by
// its chainState; a final sweep picks up the rest.
void DeveloperPasses::LinkCycles()
{
    if (work_.levels.size() <= 1) {
        EngineLog("Connect:Keine Contouren!");
        return;
    }
    if (work_.levels.size() == 2)
        return;
    constexpr std::int32_t scanned = 2;
    AccessPPList& S = *work_.levels[scanned];
    AccessPPList& R = *work_.levels[scanned - 1];
    // EmitUnlinkedCycle resolves its index against applContour, and the j and k below are indices
    // of this level.
    work_.applContour = &S;
    // The level 1 partner of the chain's source, or -1 when the source index is out of range or
    // has no partner.
    const auto partnerOfSource = [&](std::int32_t chain) {
        const std::int32_t src = At(S.sourceChain, chain);
        return src >= 0 && src < R.chainCount ? At(R.linkedChain, src) : -1;
    };
    for (std::int32_t j = 0; j < S.chainCount; ++j) {
        if (At(S.chainType, j) != ChainType::counterClockwise)
            continue;
        const std::int32_t src = At(S.sourceChain, j);
        bool developedHole = false;
        // With a partner found, src is a valid index, so the -1 of a partnerless clockwise chain
        // cannot equal it below. Example: j comes from chain 3 and 3 is linked to 5; a clockwise k
        // from chain 5 counts as its hole when 5 is linked back to 3.
        if (partnerOfSource(j) >= 0)
            for (std::int32_t k = 0; k < S.chainCount; ++k) {
                if (At(S.chainType, k) != ChainType::clockwise || partnerOfSource(k) != src)
                    continue;
                if (At(S.chainState, k) == 0) {
                    EngineLog("Behandle Innencontour wie Außencontour");
                    EmitUnlinkedCycle(k);
                } else {
                    developedHole = true;
                }
            }
        if (developedHole) {
            if (ConnectContoursWithInner(j, scanned) < 0)
                EngineLog("###apl==NULL ConnectContoursWithInner");
        } else if (At(S.chainState, j) == 1) {
            ConnectFromInnermostOuter(j, scanned);
        } else {
            EmitUnlinkedCycle(j);
        }
    }
    // Catches what the linking left out, such as clockwise chains without a partner or families
    // ConnectContoursWithInner returned from early. Chains already marked are skipped in
    // EmitLevelChain.
    for (std::int32_t L = scanned; L < static_cast<std::int32_t>(work_.levels.size()); ++L)
        for (std::int32_t k = 0; k < work_.levels[static_cast<std::size_t>(L)]->chainCount; ++k)
            EmitLevelChain(L, k);
    work_.millList.NewChain();
    EngineLog("SortShortestWays");
    work_.millList.SortChainsNearest();
}

// Gathers j and its descendants level by level, then emits them in that order. If chains 1 and 3
// of level 3 come from j = 0, and chain 2 of level 4 from 3, the order is (2,0), (3,1), (3,3),
// (4,2).
void DeveloperPasses::ConnectFromInnermostOuter(std::int32_t j, std::int32_t startLevel)
{
    EngineLog(std::to_string(j) + "Verbinden von den innersten Außenzyklen her:");
    std::vector<Pair> pairs{{startLevel, j}};
    std::vector<std::int32_t> current{j};
    for (std::int32_t L = startLevel + 1; L < static_cast<std::int32_t>(work_.levels.size()); ++L) {
        AccessPPList& list = *work_.levels[static_cast<std::size_t>(L)];
        std::vector<std::int32_t> found;
        for (std::int32_t k = 0; k < list.chainCount; ++k) {
            // A chain names one source and current starts with a single entry, so this is 0 or 1
            // and found holds no duplicates.
            const auto matches = std::count(current.begin(), current.end(), At(list.sourceChain, k));
            found.insert(found.end(), static_cast<std::size_t>(matches), k);
        }
        if (found.empty())
            break;
        for (const std::int32_t k : found)
            pairs.push_back({L, k});
        current = std::move(found);
    }
    for (Pair& p : pairs) {
        if (p.level < 0)
            continue;
        const std::int32_t L = p.level;
        p.level = -1;
        EmitLevelChain(L, p.chain);
    }
}

// Emits one hole path downwards, then an outer chain near its end and the outer chains linked to
// that, then the leftovers. Returns -1 when a level is missing or the hole path added no points,
// though in the latter case the other chains are still offered.
std::int32_t DeveloperPasses::ConnectContoursWithInner(std::int32_t j, std::int32_t startLevel)
{
    EngineLog(std::to_string(j) + "Verbinden von den Innenzyklen her:");
    AccessPPList* first = LevelAt(startLevel);
    AccessPPList* before = LevelAt(startLevel - 1);
    if (first == nullptr || before == nullptr)
        return -1;
    work_.applContour = first;
    const std::int32_t src = At(first->sourceChain, j);
    std::vector<std::int32_t> holes;
    for (std::int32_t k = 0; k < first->chainCount; ++k) {
        const std::int32_t parent = At(first->sourceChain, k);
        if (At(first->chainType, k) == ChainType::clockwise && parent >= 0 && parent < before->chainCount &&
            At(before->linkedChain, parent) == src && At(first->chainState, k) != 0)
            holes.push_back(k);
    }
    if (holes.empty())
        return 0;
    std::vector<Pair> A{{startLevel, j}};
    std::vector<std::int32_t> outer{j};
    std::vector<Pair> B;
    for (const std::int32_t k : holes)
        B.push_back({startLevel, k});
    std::vector<std::int32_t> inner = holes;
    const auto levelTotal = static_cast<std::int32_t>(work_.levels.size());
    // Nothing has been emitted yet at this return or the one above; the sweep in LinkCycles takes
    // these chains.
    if (levelTotal <= startLevel + 1)
        return 0;
    for (std::int32_t L = startLevel + 1; L < levelTotal; ++L) {
        AccessPPList& list = *work_.levels[static_cast<std::size_t>(L)];
        std::vector<std::int32_t> newOuter;
        std::vector<std::int32_t> newInner;
        for (std::int32_t k = 0; k < list.chainCount; ++k) {
            // j is not among the holes and each chain has one source, so no chain can enter both
            // families. A and B therefore stay apart, each in ascending level order, which the
            // backward walks below rely on.
            if (Contains(outer, At(list.sourceChain, k)))
                newOuter.push_back(k);
            if (Contains(inner, At(list.sourceChain, k)))
                newInner.push_back(k);
        }
        for (const std::int32_t k : newOuter)
            A.push_back({L, k});
        for (const std::int32_t k : newInner)
            B.push_back({L, k});
        outer = std::move(newOuter);
        inner = std::move(newInner);
    }
    // The source chain of a pair on the level before; -1 when there is none
    // there.
    const auto parentOf = [this](const Pair& p) {
        const std::int32_t parent = At(work_.levels[static_cast<std::size_t>(p.level)]->sourceChain, p.chain);
        const AccessPPList* before = LevelAt(p.level - 1);
        return before != nullptr && parent >= 0 && parent < before->chainCount ? parent : -1;
    };

    // The hole path from the deepest hole offset back up to its hole.
    std::vector<Pair> G{B.back()};
    B.back().level = -1;
    for (auto it = B.rbegin(); it != B.rend(); ++it)
        if (it->level >= 0 && it->level != G.back().level && it->chain == parentOf(G.back())) {
            G.push_back(*it);
            it->level = -1;
        }
    // EmitLevelChain returns nothing, so growth of the point count is what shows that the path was
    // really emitted.
    const std::int32_t pointsBefore = work_.millList.pointsAdded;
    for (auto it = G.rbegin(); it != G.rend(); ++it)
        EmitLevelChain(it->level, it->chain);
    const bool emitted = work_.millList.pointsAdded != pointsBefore;

    const Pair D = G.front();
    const ChainBounds deepest = At(work_.levels[static_cast<std::size_t>(D.level)]->chainBounds, D.chain);
    const FigurePoint centre = FigurePointXY((deepest.xmin + deepest.xmax) / 2, (deepest.ymin + deepest.ymax) / 2);
    const auto secondParentOf = [this](const Pair& p) {
        return At(work_.levels[static_cast<std::size_t>(p.level)]->sourceParent, p.chain);
    };
    // The entry into the outer family is the first pair whose sourceParent names the deepest hole
    // chain, else the first with any sourceParent, else the last pair.
    std::size_t start = A.size() - 1;
    if (auto it = std::find_if(A.begin(), A.end(), [&](const Pair& p) { return secondParentOf(p) == D.chain; });
        it != A.end())
        start = static_cast<std::size_t>(it - A.begin());
    else if (auto other = std::find_if(A.begin(), A.end(), [&](const Pair& p) { return secondParentOf(p) != -1; });
             other != A.end())
        start = static_cast<std::size_t>(other - A.begin());
    const Pair entry = A[start];
    A[start].level = -1;
    EmitLevelChain(entry.level, entry.chain);

    // An entry in the first half of A goes on to deeper levels, one in the second half climbs
    // back. With six pairs, start 2 descends and start 3 climbs; a single pair climbs.
    if (start < A.size() / 2) {
        std::int32_t chain = entry.chain;
        if (entry.level + 1 >= levelTotal)
            EngineLog("##Critical Error in ConnectwithInner");
        for (std::int32_t L = entry.level + 1; L < levelTotal; ++L) {
            AccessPPList& list = *work_.levels[static_cast<std::size_t>(L)];
            std::int32_t taken = -1;
            float nearest = -1.0f;
            for (std::int32_t k = 0; k < list.chainCount; ++k) {
                if (At(list.chainType, k) != ChainType::counterClockwise || At(list.sourceChain, k) != chain)
                    continue;
                ChainBounds box = At(list.chainBounds, k);
                // This answer settles the choice at once, even over a nearer candidate found
                // before. Otherwise the smallest centre distance wins, the lower index on a tie;
                // nearest below 0 means nothing measured yet.
                if (box.Contains(deepest) == 2) {
                    taken = k;
                    break;
                }
                const FigurePoint c = FigurePointXY((box.xmin + box.xmax) / 2, (box.ymin + box.ymax) / 2);
                const auto d = static_cast<float>(PointDistance(c, centre));
                if (nearest < 0.0f || d < nearest) {
                    nearest = d;
                    taken = k;
                }
            }
            if (taken < 0)
                break;
            // Taken out of A here, or the leftover pass would start from it again.
            if (Pair* p = Pending(A, L, taken))
                p->level = -1;
            EmitLevelChain(L, taken);
            chain = taken;
        }
    } else {
        Pair at = entry;
        for (;;) {
            const std::int32_t parent = parentOf(at);
            // The climb ends at level 1, so level 0 is not emitted. Level 1 chains are not in A
            // when the start level is 2, yet they are emitted here, since Pending only clears a
            // pair if there is one.
            if (at.level - 1 < 1 || parent == -1)
                break;
            at = {at.level - 1, parent};
            if (Pair* p = Pending(A, at.level, at.chain))
                p->level = -1;
            EmitLevelChain(at.level, at.chain);
        }
    }

    // What is left, each climbing back up through its pending sources.
    for (std::vector<Pair>* pairs : {&B, &A})
        for (std::size_t i = pairs->size(); i-- > 0;) {
            // Holes come before outer chains, each list from its deepest pair back. In the example
            // above (3,0) is emitted and, if it comes from chain 1, (2,1) follows it. Unlike the
            // climb above, this one stops at the first source that is no longer pending.
            if ((*pairs)[i].level < 0)
                continue;
            Pair at = (*pairs)[i];
            (*pairs)[i].level = -1;
            EmitLevelChain(at.level, at.chain);
            for (;;) {
                const std::int32_t parent = parentOf(at);
                Pair* next = at.level - 1 >= 1 && parent != -1 ? Pending(*pairs, at.level - 1, parent) : nullptr;
                if (next == nullptr)
                    break;
                // Copied before the level is cleared, because parentOf indexes the levels with
                // at.level and -1 would be out of range.
                at = *next;
                next->level = -1;
                EmitLevelChain(at.level, at.chain);
            }
        }
    return emitted ? 0 : -1;
}

} // namespace Halvorn::Mirel
