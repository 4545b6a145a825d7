// The links between the points of one offset level and the points of the
// level derived from it: every derived point names its source point (var2,
// chain << 20 plus point) and the source point names it back (var1).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "Development/ChainPointTree.h"
#include "Development/DeveloperLevels.h"
#include "Figures/FigureAngles.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {
constexpr std::int32_t linkFactor = 1048576;
// The neighbour link that stands for "never linked".
constexpr std::int32_t noNeighbourLink = -88888;

bool IsChain(const AccessPPList& list, std::int32_t c)
{
    return c >= 0 && c < list.chainCount;
}

// The segment from `from`, reaching `length` along the right-hand normal of
// `line` (to its left for a negative length); a point for a line of no length.
FigureLine RightProbe(const FigureLine& line, const FigurePoint& from, std::int32_t length)
{
    const double dx = static_cast<double>(line.end.x) - line.start.x;
    const double dy = static_cast<double>(line.end.y) - line.start.y;
    const double len = std::hypot(dx, dy);
    FigurePoint to = from;
    if (len > 0) {
        to.x = RoundToInt(from.x + 2.0 * length * dy / len);
        to.y = RoundToInt(from.y - 2.0 * length * dx / len);
    }
    return FigureLine(from, to);
}

// Writes var1 of point p of chain c of list (nothing when c is no chain).
void SetVar1(AccessPPList& list, std::int32_t p, std::int32_t c, std::int32_t value)
{
    if (IsChain(list, c))
        list.SetPointVar1(p, value, c);
}

// The first segment of the current chain of list (the closing one included)
// that meets probe; -1 when none does.
std::int32_t FirstSegmentMeeting(const AccessPPList& list, std::int32_t n, const FigureLine& probe)
{
    for (std::int32_t k = 0; k < n; ++k)
        if (SegmentsCross(list.GetLine(k), probe))
            return k;
    return -1;
}

// Direction difference modulo a full turn, 0 .. 18000.
std::int32_t DirectionGap(std::int32_t a, std::int32_t b)
{
    std::int64_t d = std::llabs(static_cast<std::int64_t>(a) - b) % 36000;
    return static_cast<std::int32_t>(std::min<std::int64_t>(d, 36000 - d));
}

// Stretches between the crossings shorter than this are walked: a search
// through the point tree would cost as much.
constexpr std::int32_t walkedBelow = 64;
// A point tree is made for a source chain only when this many points or
// more are to be linked in one go: for a few, their walks cost less.
constexpr std::size_t treeFrom = 16;

// The source point that the walk over the w points of the current chain of
// S after point a (n points, wrapping) takes for cur, whose source corner
// lies D away: of the points within 1.5 D of cur (points of curved pieces
// passed over), the first at the largest distance, when it is also the
// first whose turn is most like cur's; -1 when they are not the same point.
std::int32_t WalkBetween(const AccessPPList& S, const FigurePoint& cur, std::int32_t a, std::int32_t w, std::int32_t n,
                         double D)
{
    std::int32_t best = -1;
    std::int32_t bestDiff = 36000;
    std::int32_t last = -1;
    std::int32_t lastDist = 0;
    for (std::int32_t step = 1; step <= w; ++step) {
        const std::int32_t k = (a + step) % n;
        const FigurePoint q = S.GetPoint(k);
        if (q.aux1 > 0)
            continue;
        const std::int32_t d = PointDistance(cur, q);
        const std::int32_t diff = AbsAngleDiffCentideg(cur.turn, q.turn);
        const bool inReach = d < 1.5 * D;
        if ((last < 0 || d > lastDist) && inReach) {
            last = k;
            lastDist = d;
            if (diff < bestDiff) {
                best = k;
                bestDiff = diff;
            }
        } else if (diff < bestDiff && inReach) {
            best = k;
            bestDiff = diff;
        }
    }
    return best >= 0 && best == last ? best : -1;
}

// What WalkBetween gives, found through the tree of the chain's points
// (S's current chain) from cur, which the tree can search from; nothing
// when the farthest point's turn lies so far off that the tree cannot
// tell, for the walk to tell.
std::optional<std::int32_t> SearchBetween(ChainPointTree& tree, const AccessPPList& S, const FigurePoint& cur,
                                          std::int32_t a, std::int32_t w, double D)
{
    const std::int32_t n = tree.Size();
    const double limit = 1.5 * D;
    const ChainPointTree::Stretch stretch{(a + 1) % n, w};
    const std::int32_t last = tree.FarthestWithin(cur, limit, stretch);
    if (last < 0)
        return -1;
    const std::int32_t diff = AbsAngleDiffCentideg(cur.turn, S.GetPoint(last).turn);
    // A difference of a full turn or more never makes a point the best.
    if (diff >= 36000)
        return -1;
    if (diff > 18000)
        return std::nullopt;
    // It is the best when no point within reach before it turns as much
    // like cur, and none after it more.
    const std::int32_t step = (last - stretch.from + n) % n;
    if (step > 0 && tree.TurnsWithin(cur, limit, {stretch.from, step}, diff))
        return -1;
    if (diff > 0 && step + 1 < w && tree.TurnsWithin(cur, limit, {(last + 1) % n, w - step - 1}, diff - 1))
        return -1;
    return last;
}
} // namespace

// The links change no point's place, turn or curve mark: the box trees of
// S's chains and the point tree stay true while the links are made, and are
// made once for all the chains of the level linked to S, not for each.
struct DeveloperLevels::SourceSearch {
    SourceSearch(DeveloperChains& chains, const AccessPPList& S) : sourceLines(chains, S) {}

    const DeveloperChains::FixedLines sourceLines;
    // The point tree of source chain treeChain.
    std::optional<ChainPointTree> pointTree;
    std::int32_t treeChain = -1;
};

void DeveloperLevels::LinkLevelPoints(AccessPPList& S, AccessPPList& N, bool linkUnmatched)
{
    std::optional<SourceSearch> search;
    if (linkUnmatched)
        search.emplace(chains_, S);
    for (std::int32_t i = 0; i < N.chainCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const std::int32_t type = N.chainType[slot];
        if (type != ChainType::counterClockwise && type != ChainType::clockwise)
            continue;
        const std::int32_t a = N.sourceChain[slot];
        if (!IsChain(S, a))
            continue;
        S.nextLevelChain[static_cast<std::size_t>(a)] = i;
        const std::int32_t b = N.sourceParent[slot];
        if (IsChain(S, b)) {
            S.pairedChain[static_cast<std::size_t>(a)] = b;
            S.pairedChain[static_cast<std::size_t>(b)] = a;
        }
        S.SelectChain(a);
        if (N.SelectChain(i) < 0)
            continue;
        work_.linkIndices.clear();
        for (std::int32_t j = 0; j < N.currentPointCount; ++j) {
            const FigurePoint p = N.GetPoint(j);
            if (p.var2 < 0) {
                N.CornerAngle(j);
                work_.linkIndices.emplace_back(j, i);
                continue;
            }
            std::int32_t point = -1;
            std::int32_t chain = -1;
            DeveloperChains::UnpackPointLink(p.var2, point, chain);
            SetVar1(S, point, chain, i * linkFactor + j);
        }
        if (linkUnmatched)
            LinkUnlinkedPoints(S, N, *search);
        work_.linkIndices.clear();
    }
}

void DeveloperLevels::LinkUnlinkedPoints(AccessPPList& S, AccessPPList& N)
{
    SourceSearch search(chains_, S);
    LinkUnlinkedPoints(S, N, search);
}

void DeveloperLevels::LinkUnlinkedPoints(AccessPPList& S, AccessPPList& N, SourceSearch& search)
{
    // The lines a box search finds, and the lines the search for a
    // candidate goes through.
    std::vector<std::int32_t> near;
    std::vector<std::int32_t> steps;
    // The points between the crossings, found through the source chain's
    // point tree where many points are to be linked to one long chain: the
    // walk of each would go over most of it (over all of it for a point
    // whose source corner lies far off, as at nearly straight corners).
    std::optional<ChainPointTree>& pointTree = search.pointTree;
    std::int32_t& treeChain = search.treeChain;
    const bool manyPoints = work_.linkIndices.size() >= treeFrom;
    const auto between = [&](std::int32_t source, const FigurePoint& cur, std::int32_t a, std::int32_t w,
                             std::int32_t n, double D, bool whole) {
        if (whole && manyPoints && w >= walkedBelow) {
            if (treeChain != source) {
                chains_.SpendProximityWork(static_cast<std::uint64_t>(n));
                pointTree.emplace(*S.ChainPoints(source));
                treeChain = source;
            }
            if (pointTree->Searchable(cur)) {
                const std::uint64_t before = pointTree->Work();
                const std::optional<std::int32_t> found = SearchBetween(*pointTree, S, cur, a, w, D);
                chains_.SpendProximityWork(pointTree->Work() - before);
                if (found)
                    return *found;
            }
        }
        // Every point between is looked at.
        chains_.SpendProximityWork(static_cast<std::uint64_t>(w));
        return WalkBetween(S, cur, a, w, n, D);
    };
    for (const auto& [j, i] : work_.linkIndices) {
        if (N.SelectChain(i) < 0)
            continue;
        FigurePoint cur;
        FigurePoint prev;
        FigurePoint next;
        N.GetNeighbours(j, cur, prev, next);
        const std::int32_t source = N.sourceChain[static_cast<std::size_t>(i)];
        const std::int32_t n = IsChain(S, source) && S.SelectChain(source) >= 0 ? S.currentPointCount : 0;

        const auto link = [&, i = i, j = j](std::int32_t p) {
            SetVar1(S, p, source, j);
            cur.var2 = source * linkFactor + p;
            N.SetPoint(cur, j, i);
        };

        const FigureLine lineIn(prev, cur);
        const FigureLine lineOut(cur, next);
        const FigureLine crossIn = RightProbe(lineIn, cur, work_.levelOffset);
        const FigureLine crossOut = RightProbe(lineOut, cur, work_.levelOffset);
        // Through the chain's box tree where the selected count is the
        // chain's own.
        const bool whole = n > 0 && static_cast<std::size_t>(n) == S.ChainPoints(source)->size();
        if (!whole)
            chains_.SpendProximityWork(2 * static_cast<std::uint64_t>(n));
        const std::int32_t a =
            whole ? chains_.FirstChainLineMeeting(S, source, crossIn) : FirstSegmentMeeting(S, n, crossIn);
        const std::int32_t b =
            whole ? chains_.FirstChainLineMeeting(S, source, crossOut) : FirstSegmentMeeting(S, n, crossOut);

        // The distance of the source corner the point was offset from.
        double t = std::abs(cur.turn) / 100.0;
        if (t > 90)
            t = 180 - t;
        const double s = std::sin(t * 3.141592653589793 / 180 * 0.5);
        const double D = s < 0.001 ? static_cast<double>(work_.levelOffset) : std::abs(work_.levelOffset / s);

        // The source points between the two crossings: the farthest within
        // reach, taken when it also turns most like cur.
        if (a >= 0 && b >= 0) {
            std::int32_t w = b - a;
            if (w <= 0)
                w += n;
            if (w > 0) {
                const std::int32_t k = between(source, cur, a, w, n, D, whole);
                if (k >= 0) {
                    link(k);
                    continue;
                }
            }
        }

        // Between the source points of the neighbours, or along the whole
        // chain in the direction of cur.
        if (n > 0)
            S.SelectChain(source);
        std::int32_t lo = prev.var2;
        std::int32_t hi = std::min(next.var2, n);
        bool directionTest = false;
        if (lo > hi || lo == noNeighbourLink || next.var2 == noNeighbourLink) {
            lo = -1;
            hi = n;
            directionTest = true;
        }
        if (hi < 0)
            hi = n;
        if (hi == lo + 2) {
            if (lo + 1 >= 0 && lo + 1 < n)
                link(lo + 1);
            continue;
        }
        const std::int32_t r = RoundToInt(D);
        const FigureLine probe = RightProbe(lineIn, LineMidpoint(lineIn), work_.levelOffset);
        std::int32_t candidate = -1;
        // Only lines meeting the probe count: a long chain is asked through
        // its box tree for them, in ascending order as the walk takes them.
        const std::int32_t from = std::max(lo + 1, 0);
        const std::int32_t to = std::min(hi, n);
        const bool boxed =
            whole && chains_.ChainLinesInBox(S, source, std::min(probe.start.x, probe.end.x),
                                             std::min(probe.start.y, probe.end.y), std::max(probe.start.x, probe.end.x),
                                             std::max(probe.start.y, probe.end.y), near);
        steps.clear();
        if (boxed) {
            for (const std::int32_t k : near)
                if (k >= from && k < to)
                    steps.push_back(k);
        } else {
            chains_.SpendProximityWork(static_cast<std::uint64_t>(std::max(to - from, 0)));
            for (std::int32_t k = from; k < to; ++k)
                steps.push_back(k);
        }
        for (const std::int32_t k : steps) {
            const FigurePoint q = S.GetPoint(k);
            if (directionTest && DirectionGap(q.dir, cur.dir) > 1500)
                continue;
            if (!SegmentsCross(S.GetLine(k), probe))
                continue;
            const std::int32_t e = PointDistance(q, cur);
            if (e <= r + 20 && e + 50 >= r)
                candidate = k;
        }
        if (candidate >= 0)
            link(candidate);
    }
}

std::int32_t DeveloperLevels::RelinkLevel(std::int32_t L)
{
    if (L < 0 || L >= static_cast<std::int32_t>(work_.levels.size()))
        return -1;
    AccessPPList& level = *work_.levels[static_cast<std::size_t>(L)];
    for (std::int32_t c = 0; c < level.chainCount; ++c) {
        if (level.SelectChain(c) < 0)
            continue;
        for (std::int32_t j = 0; j < level.currentPointCount; ++j) {
            FigurePoint p = level.GetPoint(j);
            p.var1 = -1;
            level.SetPoint(p, j, c);
            level.CornerAngle(j);
        }
    }
    level.BuildAllSweepEvents();
    if (L + 1 < static_cast<std::int32_t>(work_.levels.size()))
        LinkLevelPoints(level, *work_.levels[static_cast<std::size_t>(L) + 1], true);
    return 0;
}

} // namespace Halvorn::Mirel
