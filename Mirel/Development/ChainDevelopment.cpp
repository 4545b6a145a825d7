// Developing one chain of a source list into its valid closed form in a
// target list.
#include "Development/DeveloperChains.h"

namespace Halvorn::Mirel {

namespace {
// Both unset and dropped chains count as gone here. The count in CompactFrom rests on this test,
// so it has to agree with what CompactChains removes.
bool Dropped(std::int32_t type)
{
    return type == ChainType::dropped || type == ChainType::unset;
}

// CompactChains of T; where the chains that began at first are afterwards.
std::int32_t CompactFrom(AccessPPList& T, std::int32_t first)
{
    // The survivors ahead of first are counted before compaction, because afterwards the old
    // indices no longer apply. With first = 5 and chains 1 and 3 dropped, three are live, so the
    // new chains begin at index 3.
    std::int32_t live = 0;
    for (std::int32_t c = 0; c < first; ++c)
        live += Dropped(T.chainType[static_cast<std::size_t>(c)]) ? 0 : 1;
    T.CompactChains();
    return live;
}
} // namespace

std::int32_t DeveloperChains::DevelopChain(std::int32_t i, AccessPPList& S, AccessPPList& T)
{
    std::int32_t firstNew = 0;
    return DevelopChainFrom(i, S, T, firstNew);
}

// Returns the number of self-intersection records, taken before they are resolved, or the
// degenerate mark. A result of 0 means either no records or a chain that could not be selected.
// The chains made are those of T from firstNew up to chainCount.
std::int32_t DeveloperChains::DevelopChainFrom(std::int32_t i, AccessPPList& S, AccessPPList& T, std::int32_t& firstNew)
{
    // Set before anything can fail, so that an early return leaves the caller with an empty range
    // of new chains rather than a stale index.
    firstNew = T.chainCount;
    if (S.SelectChain(i) < 0)
        return 0;
    const auto at = static_cast<std::size_t>(i);
    // The first-level distance applies only while no level has been counted and the chain carries
    // the first-level mark; otherwise the ordinary level distance is used. List and work state
    // must hold the same value while this chain is developed.
    const std::int32_t d = work_.levelCount == 0 && S.sourceParent[at] == DevelopedChain::firstLevelMark
                               ? S.firstLevelDistance
                               : S.levelDistance;
    S.offsetDistance = d;
    work_.levelOffset = d;

    work_.intersections.clear();
    S.BuildSweepEvents(i);
    const std::int32_t n = S.currentPointCount;
    std::int32_t records = 0;
    bool resolved = false;
    // A closed chain of three lines cannot cross itself, so such small chains skip the search and
    // are copied as they stand.
    if (n > 3) {
        const std::int32_t meetings = S.SelfIntersections(i, work_.intersections);
        records = static_cast<std::int32_t>(work_.intersections.size());
        if (meetings > 1 && records > 0) {
            // A count of meetings that is a multiple of the point count, such as 4 or 8 on 4
            // points, is taken as a chain lying on itself. The return comes before this function
            // has put anything into T.
            if (meetings % n == 0)
                return DevelopedChain::degenerate;
            ResolveSelfCrossings(i, S, T, *work_.applContour);
            resolved = true;
        }
    }
    if (!resolved) {
        if (!work_.intersections.empty())
            ResolveSelfCrossings(i, S, T, *work_.applContour);
        else
            CopyChain(i, S, T);
    }

    // Classification against the source.
    AccessPPList& level = *work_.applContour;
    const std::int32_t parent = S.sourceChain[at];
    // A source index outside the level, -1 included, reads as dropped, so a result without a valid
    // source is classified against that type.
    const auto levelType = [&](std::int32_t c) {
        return c >= 0 && static_cast<std::size_t>(c) < level.chainType.size()
                   ? level.chainType[static_cast<std::size_t>(c)]
                   : ChainType::dropped;
    };
    for (std::int32_t c = firstNew; c < T.chainCount; ++c) {
        const auto slot = static_cast<std::size_t>(c);
        if (parent == -1 || work_.levels.empty()) {
            T.ClassifyChain(c, ChainType::unset);
            // Without a source chain or a level to compare with, a result must turn the same way
            // as its source. A piece that comes out of the crossings with another type is dropped.
            const std::int32_t wanted = parent >= 0 ? levelType(parent) : S.chainType[at];
            if (T.chainType[slot] != wanted)
                T.chainType[slot] = ChainType::dropped;
        } else if (work_.offsetInward) {
            T.ClassifyChain(c, levelType(parent));
        } else {
            T.ClassifyOffsetChain(c, level, parent, S.sourceParent[at], work_.levelOffset);
        }
    }

    // Holes of one source that ended up inside one another: the smaller goes.
    if (S.chainType[at] == ChainType::clockwise) {
        std::vector<std::int32_t> holes;
        for (std::int32_t c = firstNew; c < T.chainCount; ++c)
            if (T.chainType[static_cast<std::size_t>(c)] == ChainType::clockwise)
                holes.push_back(c);
        if (holes.size() > 1) {
            // Dropping also erases the points, so a dropped hole must take no further part in the
            // comparisons below; the two type checks see to that.
            const auto drop = [&](std::int32_t c) {
                T.chainType[static_cast<std::size_t>(c)] = ChainType::dropped;
                T.ErasePoints(-1, -1, c);
            };
            for (std::size_t a = 0; a < holes.size(); ++a) {
                const std::int32_t k = holes[a];
                for (std::size_t b = a + 1; b < holes.size(); ++b) {
                    const std::int32_t l = holes[b];
                    if (T.chainType[static_cast<std::size_t>(k)] != ChainType::clockwise)
                        break;
                    if (T.chainType[static_cast<std::size_t>(l)] != ChainType::clockwise)
                        continue;
                    ChainBounds& boxK = T.chainBounds[static_cast<std::size_t>(k)];
                    const ChainBounds& boxL = T.chainBounds[static_cast<std::size_t>(l)];
                    const std::int32_t relation = boxK.Contains(boxL);
                    // Clockwise areas are negative, so the greater value is the smaller hole: -100
                    // against -400 makes k the smaller. Relation 1 leads to testing a point of k
                    // inside l, relation 2 to the reverse.
                    if (T.chainArea[static_cast<std::size_t>(k)] > T.chainArea[static_cast<std::size_t>(l)] &&
                        relation == 1) {
                        // Nested boxes do not prove nested chains, so a point of the inner
                        // candidate is tested as well. ContainsPoint takes no chain index, hence
                        // the selection just before it.
                        const FigurePoint first = T.GetChainPoint(0, k);
                        T.SelectChain(l);
                        if (T.ContainsPoint(first)) {
                            drop(k);
                            break;
                        }
                    } else if (relation == 2) {
                        const FigurePoint first = T.GetChainPoint(0, l);
                        T.SelectChain(k);
                        if (T.ContainsPoint(first))
                            drop(l);
                    }
                }
            }
            // Compaction can also remove chains ahead of the new ones, so the start is worked out
            // again for the loop below and for the caller.
            firstNew = CompactFrom(T, firstNew);
        }
    }

    // On the first level, chains too close to the level they come from go.
    if (work_.levels.size() == 1) {
        bool any = false;
        // Lives until the end of this block, and so through all the distance tests against level.
        const FixedLines source(*this, level);
        for (std::int32_t c = firstNew; c < T.chainCount; ++c) {
            const auto slot = static_cast<std::size_t>(c);
            if (T.chainType[slot] != ChainType::dropped && ChainsTooClose(T, level, c, T.sourceChain[slot], 0) != 0) {
                T.chainType[slot] = ChainType::dropped;
                any = true;
            }
        }
        if (any)
            firstNew = CompactFrom(T, firstNew);
    }

    // The first-level distance was meant for this chain alone; both places go back to the ordinary
    // one.
    S.offsetDistance = S.levelDistance;
    work_.levelOffset = S.levelDistance;
    return records;
}

} // namespace Halvorn::Mirel
