// Measures of the working figure's chains and the searches over their
// points and lines.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "Figures/AccessPPList.h"
#include "Figures/EventSweep.h"
#include "Figures/FigureIntersections.h"
#include "Figures/FigurePerpendiculars.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {
// The line's length rounded half up.
std::int32_t RoundedLength(const FigureLine& line)
{
    return static_cast<std::int32_t>(line.Length() + 0.5);
}

// The window is a square that includes its edge: an offset of (3, -4) is inside for w = 4 and
// outside for w = 3. Differences are taken in 64 bits because two far apart coordinates can
// overflow 32.
bool WithinWindow(const FigurePoint& p, const FigurePoint& q, std::int64_t w)
{
    return std::abs(static_cast<std::int64_t>(p.x) - q.x) <= w && std::abs(static_cast<std::int64_t>(p.y) - q.y) <= w;
}
} // namespace

void AccessPPList::GetExtents(std::int32_t& xmax, std::int32_t& xmin, std::int32_t& ymax, std::int32_t& ymin) const
{
    // The count is one more than chainCount, so the box in the slot after the last counted chain
    // takes part too.
    BoxExtents(chainBounds, static_cast<std::size_t>(chainCount) + 1, xmax, xmin, ymax, ymin);
}

// A negative i measures the current chain; an i of chainCount or more gives -1. The line from the
// last point back to the first is included.
std::int32_t AccessPPList::ChainLength(std::int32_t i)
{
    if (i >= chainCount)
        return -1;
    const std::int32_t remembered = currentChain;
    if (i >= 0)
        SelectChain(i);
    const std::int32_t n = CursorCount();
    std::int32_t sum = 0;
    // Each line is rounded before it is added, so three lines of length 1.4 give 3, not 4.
    for (std::int32_t k = 0; k < n; ++k)
        sum += RoundedLength(GetLine(k));
    SelectChain(remembered);
    return sum;
}

std::int32_t AccessPPList::TotalLength()
{
    std::int32_t sum = 0;
    for (std::int32_t c = 0; c < chainCount; ++c)
        sum += ChainLength(c);
    return sum;
}

// Leaves out the line that would close the chain, unlike ChainLength; fewer than two points give
// 0.
double AccessPPList::OpenChainLength() const
{
    const std::int32_t n = CursorCount();
    double sum = 0.0;
    for (std::int32_t k = 0; k + 1 < n; ++k)
        sum += PointDistance((*currentPoints_)[static_cast<std::size_t>(k)],
                             (*currentPoints_)[static_cast<std::size_t>(k + 1)]);
    return sum;
}

// Takes the points from first up to but not including end, after cutting the range to the chain.
// An empty range gives zeros. As a side effect each point in the range has its distance from p
// stored in aux3.
std::int32_t AccessPPList::DistanceStats(const FigurePoint& p, std::int32_t first, std::int32_t end, std::int32_t& mean,
                                         std::int32_t& deviation)
{
    first = std::max(first, 0);
    end = std::min(end, CursorCount());
    mean = 0;
    deviation = 0;
    if (end <= first)
        return 0;
    std::vector<FigurePoint>& points = *currentPoints_;
    double sum = 0.0;
    for (std::int32_t k = first; k < end; ++k) {
        FigurePoint& q = points[static_cast<std::size_t>(k)];
        q.aux3 = PointDistance(p, q);
        sum += q.aux3;
    }
    mean = RoundToInt(sum / (end - first));
    // The deviation is the largest gap from the mean, with the first and last point of the range
    // left out. Distances 10, 14, 30, 10 have mean 16, and the inner gaps 2 and 14 give 14. Fewer
    // than three points give 0.
    for (std::int32_t k = first + 1; k <= end - 2; ++k)
        deviation = std::max(deviation, std::abs(points[static_cast<std::size_t>(k)].aux3 - mean));
    return 0;
}

void AccessPPList::ComputeChainDistances(std::int32_t i, const FigurePoint* p)
{
    const std::int32_t remembered = currentChain;
    if (SelectChain(i) < 0)
        return;
    const std::int32_t n = CursorCount();
    if (n > 0) {
        std::vector<FigurePoint>& points = *currentPoints_;
        points[0].aux2 = 0;
        points[0].aux3 = 0;
        // NearestPoint searches the current chain, so it has to come after SelectChain.
        const std::int32_t s = p ? std::max(NearestPoint(*p), 0) : 0;
        std::int64_t running = 0;
        // Walks round the chain by index modulo n: with n = 4 and s = 2 it goes to points 3, 0 and
        // 1. The step from the last of these back to s is not measured.
        for (std::int32_t step = 1; step < n; ++step) {
            const FigurePoint& a = points[static_cast<std::size_t>((s + step - 1) % n)];
            FigurePoint& b = points[static_cast<std::size_t>((s + step) % n)];
            b.aux2 = PointDistance(a, b);
            running += b.aux2;
            // The sum is kept in full and divided only when stored, so remainders do not add up:
            // two steps of 150 store 1 and then 3.
            b.aux3 = static_cast<std::int32_t>(running / 100);
        }
    }
    SelectChain(remembered);
}

void AccessPPList::ComputeAllChainDistances(const FigurePoint* p)
{
    for (std::int32_t c = 0; c < chainCount; ++c)
        ComputeChainDistances(c, p);
}

namespace {
// The admitted point nearest q; the tolerance becomes the distance found.
template <class Admit>
std::int32_t Nearest(const std::vector<FigurePoint>* points, std::int32_t n, const FigurePoint& q, double* tolerance,
                     Admit admit)
{
    // Without a tolerance w is -1 and no window applies. A tolerance that rounds to a negative
    // number does the same, so passing on the -1.0 left by a failed search makes the next one
    // unlimited.
    const std::int64_t w = tolerance ? RoundToInt(*tolerance) : -1;
    std::int32_t best = -1;
    std::int32_t bestDistance = 0;
    for (std::int32_t k = 0; k < n; ++k) {
        const FigurePoint& p = (*points)[static_cast<std::size_t>(k)];
        // The window is square, so a point in its corner may lie farther off than the tolerance:
        // with 10 given, an offset of (9, 9) is admitted at a distance of nearly 13.
        if (!admit(p) || (w >= 0 && !WithinWindow(p, q, w)))
            continue;
        const std::int32_t d = PointDistance(p, q);
        // Only a smaller distance replaces the best, so among equally near points the lowest index
        // wins.
        if (best < 0 || d < bestDistance) {
            best = k;
            bestDistance = d;
        }
    }
    if (tolerance)
        *tolerance = best < 0 ? -1.0 : bestDistance;
    return best;
}
} // namespace

std::int32_t AccessPPList::NearestPoint(const FigurePoint& q, double* tolerance) const
{
    return Nearest(currentPoints_, CursorCount(), q, tolerance, [](const FigurePoint&) { return true; });
}

// Points with a positive aux1 are passed over, so the result can be -1 even on a chain that has
// points.
std::int32_t AccessPPList::NearestFreePoint(const FigurePoint& q, double* tolerance) const
{
    return Nearest(currentPoints_, CursorCount(), q, tolerance, [](const FigurePoint& p) { return p.aux1 <= 0; });
}

// Compares squared distances, which order points the same way without a root. A point has to lie
// off q to be chosen, so the result is -1 when all points coincide with q as well as for an empty
// chain.
std::int32_t AccessPPList::FarthestPoint(const FigurePoint& q, std::int32_t) const
{
    const std::int32_t n = CursorCount();
    std::int32_t best = -1;
    double bestDistance = 0.0;
    for (std::int32_t k = 0; k < n; ++k) {
        const double d = (*currentPoints_)[static_cast<std::size_t>(k)].SquaredDistance(q);
        if (d > bestDistance) {
            best = k;
            bestDistance = d;
        }
    }
    return best;
}

std::int32_t AccessPPList::NearestLine(const FigurePoint& q) const
{
    const std::int32_t n = CursorCount();
    std::int32_t best = -1;
    double bestDistance = 0.0;
    for (std::int32_t k = 0; k < n; ++k) {
        const double d = GetLine(k).SignedDistance(q);
        if (best < 0 || d < bestDistance) {
            best = k;
            bestDistance = d;
        }
    }
    return best;
}

// Compares midpoints alone, so direction and length of the lines play no part. The first of
// equally near lines is kept.
std::int32_t AccessPPList::NearestLineByMidpoint(const FigureLine& line) const
{
    const FigurePoint m = LineMidpoint(line);
    const std::int32_t n = CursorCount();
    std::int32_t best = -1;
    std::int32_t bestDistance = 0;
    for (std::int32_t k = 0; k < n; ++k) {
        const std::int32_t d = PointDistance(LineMidpoint(GetLine(k)), m);
        if (best < 0 || d < bestDistance) {
            best = k;
            bestDistance = d;
        }
    }
    return best;
}

// Gives the first point found within the window, not the nearest one. The index belongs to the
// chain left selected, so read currentChain before moving the cursor; after -1 the earlier
// selection is not restored.
std::int32_t AccessPPList::FindPointNear(const FigurePoint& q, std::int32_t w)
{
    for (std::int32_t c = 0; c < chainCount; ++c) {
        if (SelectChain(c) < 0)
            continue;
        const std::int32_t n = CursorCount();
        for (std::int32_t k = 0; k < n; ++k)
            if (WithinWindow((*currentPoints_)[static_cast<std::size_t>(k)], q, w))
                return k;
    }
    return -1;
}

// The first line that q lies beside within the limit, with its chain left selected as in
// FindPointNear.
std::int32_t AccessPPList::FindLineNear(const FigurePoint& q, std::int32_t limit)
{
    for (std::int32_t c = 0; c < chainCount; ++c) {
        if (SelectChain(c) < 0)
            continue;
        const std::int32_t n = CursorCount();
        for (std::int32_t k = 0; k < n; ++k) {
            const FigureLine line = GetLine(k);
            const std::int32_t length = RoundedLength(line);
            // Lines shorter than half a unit round to 0 and are skipped, as the length is a
            // divisor below.
            if (length == 0)
                continue;
            const double ux = static_cast<double>(line.end.x) - line.start.x;
            const double uy = static_cast<double>(line.end.y) - line.start.y;
            const double vx = static_cast<double>(q.x) - line.start.x;
            const double vy = static_cast<double>(q.y) - line.start.y;
            // The place of q's foot along the line, 0 at the start and 1 at the end, then its
            // offset to the side. For a line from (0, 0) to (10, 0) and q = (4, 3), t is 40 / 100
            // = 0.4 and the distance is -30 / 10 = -3, whose size 3 is compared with the limit.
            // Points beyond or level with either end do not count.
            const double t = (vx * ux + vy * uy) / (static_cast<double>(length) * length);
            const double distance = (vx * uy - vy * ux) / length;
            if (t > 0.0 && t < 1.0 && std::abs(distance) <= limit)
                return k;
        }
    }
    return -1;
}

// Tells whether the chain crosses the line at a place more than limit away from the line's start,
// so the direction of the line passed in matters.
std::int32_t AccessPPList::ExceedsLineDistance(const FigureLine& line, std::int32_t limit) const
{
    const std::int32_t n = CursorCount();
    for (std::int32_t k = 0; k < n; ++k) {
        const FigureLine own = GetLine(k);
        if (!SegmentsCross(own, line))
            continue;
        FigurePoint at;
        // Parallel lines have no crossing point to measure.
        if (LineIntersection(own, line, at) == parallelLines)
            continue;
        if (PointDistance(line.start, at) > limit)
            return 1;
    }
    return 0;
}

std::int32_t AccessPPList::PointNearChain(const FigurePoint& p, std::int32_t size) const
{
    // A negative size stands for the list's own offsetDistance.
    const std::int32_t s = size < 0 ? offsetDistance : size;
    std::int32_t limit = 3 * s * 2 / 8;
    // Keeps the limit at least 15 below offsetDistance when that is above 15. With offsetDistance
    // 40 and no size given, the limit is 240 / 8 = 30, leaves only 10, and so becomes 25.
    if (offsetDistance > 15 && offsetDistance - limit < 15)
        limit = offsetDistance - 15;
    const std::int32_t n = CursorCount();
    for (std::int32_t k = 0; k < n; ++k)
        if (DistanceToLine(GetLine(k), p) < limit)
            return 1;
    return 0;
}

// Gives 2 when chain j lies in chain i, another nonzero value for the reverse, 0 for neither and
// -1 for a bad index. The boxes are compared first, as that is cheap and tells which chain could
// be the outer one. Past that test the outer chain stays selected.
std::int32_t AccessPPList::ChainsNested(std::int32_t i, std::int32_t j)
{
    if (i < 0 || i >= chainCount || j < 0 || j >= chainCount)
        return -1;
    ChainBounds box = chainBounds[static_cast<std::size_t>(i)];
    const std::int32_t r = box.Contains(chainBounds[static_cast<std::size_t>(j)]);
    if (r == 0)
        return 0;
    const std::int32_t outer = r == 2 ? i : j;
    const std::int32_t inner = r == 2 ? j : i;
    const FigurePoint first = GetChainPoint(0, inner);
    SelectChain(outer);
    // Only the first point of the inner chain is tested, which settles the matter for chains that
    // do not cross.
    return ContainsPoint(first) ? r : 0;
}

std::int32_t AccessPPList::CompareWithCurrentChain(const AccessPPList& other) const
{
    // A negative currentChain turns into a huge unsigned number, so the size check below rejects
    // it too.
    const auto own = static_cast<std::size_t>(currentChain);
    const auto theirs = static_cast<std::size_t>(other.currentChain);
    if (own >= chainBounds.size() || theirs >= other.chainBounds.size())
        return 0;
    ChainBounds box = chainBounds[own];
    const std::int32_t r = box.Contains(other.chainBounds[theirs]);
    if (r == 0)
        return 0;
    if (r == 2)
        return ContainsPoint(other.GetFirstPoint()) ? 2 : 0;
    return other.ContainsPoint(GetFirstPoint()) ? r : 0;
}

// The distance from chain i to chain j of the other list, searched only near each point and capped
// at 4 * offsetDistance, which is also the answer when nothing closer turns up. Point pairs are
// compared first, then the closest pair is refined against the adjoining lines. A chain i that
// cannot be selected gives -1.
std::int32_t AccessPPList::ChainDistance(std::int32_t i, AccessPPList& other, std::int32_t j)
{
    const std::int32_t d = offsetDistance;
    std::int32_t result = 4 * d;
    std::vector<SweepEvent> events;
    if (other.BuildSweepEvents(j) == 0)
        AppendLiveEvents(events, other.EventsOf(j), foreignEventKind, j);
    if (SelectChain(i) < 0)
        return -1;
    if (BuildSweepEvents(i) == 0)
        AppendLiveEvents(events, EventsOf(i), 0, i);
    std::stable_sort(events.begin(), events.end(), SweepEvent::Less);

    std::int32_t pairOwn = -1;
    std::int32_t pairOther = -1;
    std::set<std::int32_t> handled;
    auto measure = [&](std::int32_t l, const FigurePoint& p, const SweepEvent& e, std::set<std::int32_t>& measured) {
        // A line has an event at each end, so its number can turn up twice; the set lets it be
        // measured once for each own point.
        if (!measured.insert(e.line).second)
            return;
        const std::int32_t distance = PointDistance(p, other.GetChainPoint(e.line, j));
        if (distance < result) {
            result = distance;
            pairOwn = l;
            pairOther = e.line;
        }
    };
    for (std::size_t k = 0; k < events.size(); ++k) {
        const SweepEvent& own = events[k];
        if (own.kind != 0 || !handled.insert(own.line).second)
            continue;
        const FigurePoint p = GetChainPoint(own.line, i);
        std::set<std::int32_t> measured;
        // Walks down from the own event, then up from it below. As the events are sorted, the
        // first foreign key more than d away ends the walk; own events are passed over without
        // that check.
        for (std::size_t b = k; b-- > 0;) {
            const SweepEvent& e = events[b];
            if (e.kind == 0)
                continue;
            if (static_cast<std::int64_t>(e.key) < static_cast<std::int64_t>(own.key) - d)
                break;
            measure(own.line, p, e, measured);
        }
        for (std::size_t f = k + 1; f < events.size(); ++f) {
            const SweepEvent& e = events[f];
            if (e.kind == 0)
                continue;
            if (static_cast<std::int64_t>(e.key) > static_cast<std::int64_t>(own.key) + d)
                break;
            measure(own.line, p, e, measured);
        }
    }

    // Only a pair within twice the offset distance is refined: with d = 100, a result of 150 is
    // and one of 250 is not.
    if (pairOwn >= 0 && 2 * static_cast<std::int64_t>(d) >= result) {
        const FigurePoint p = GetChainPoint(pairOwn, i);
        other.SelectChain(j);
        const FigurePoint v = other.GetPoint(pairOther);
        // The nearest place may lie on a line rather than at a point, so the perpendicular from p
        // is tried on both lines that meet at v. It counts only where it crosses the line itself,
        // and it can only lower the result.
        for (const FigurePoint& q : {other.GetPointWrapped(pairOther + 1), other.GetPointWrapped(pairOther - 1)}) {
            const FigureLine line(q, v);
            const FigureLine perpendicular = PerpendicularLineThrough(line, p);
            if (!SegmentsCross(line, perpendicular))
                continue;
            FigurePoint at;
            if (LineIntersection(line, perpendicular, at) == parallelLines)
                continue;
            result = std::min(result, PointDistance(p, at));
        }
        // The other list may be this one, in which case its cursor was moved to j above.
        SelectChain(i);
    }
    return result;
}

} // namespace Halvorn::Mirel
