/*
 * Decides whether two outlines meet by a search over the parts that can matter. Boxes that lie
 * apart settle it at once; otherwise each contour enters whole or cut down to its runs near the
 * common region. The pieces of both go into one intersection search, and the addresses of the
 * first contour's pieces then tell which records join the two contours and which lie within one of
 * them.
 */
#include "Offset/ContoursCross.h"

#include "Geometry/RelativelyEqual.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>

namespace Halvorn {

namespace {

// A contour whose box matches the common region this closely (relative)
// enters the search whole.
constexpr double wholeContourTolerance = 0.01;

// The comparisons include equality, so boxes that share just an edge or a corner go on to the
// search.
bool BoxesMeet(const Rect<double, 0u>& a, const Rect<double, 0u>& b)
{
    return a.Left() <= b.Right() && b.Left() <= a.Right() && a.Bottom() <= b.Top() && b.Bottom() <= a.Top();
}

// The common part of two boxes that meet, closed: a box that only touches
// gives the strip or point along which it touches.
Rect<double, 0u> CommonRegion(const Rect<double, 0u>& a, const Rect<double, 0u>& b)
{
    return Rect<double, 0u>({std::max(a.Left(), b.Left()), std::max(a.Bottom(), b.Bottom())},
                            {std::min(a.Right(), b.Right()), std::min(a.Top(), b.Top())});
}

bool MatchesRegion(const Rect<double, 0u>& box, const Rect<double, 0u>& region)
{
    return RelativelyEqual(box.Left(), region.Left(), wholeContourTolerance) &&
           RelativelyEqual(box.Bottom(), region.Bottom(), wholeContourTolerance) &&
           RelativelyEqual(box.Right(), region.Right(), wholeContourTolerance) &&
           RelativelyEqual(box.Top(), region.Top(), wholeContourTolerance);
}

// The contour whole (entering as a closed curve) or its runs near the region
// (entering as open curves: a run is a part of an outline, and a closing
// edge would meet the other contour where the outline does not).
void AddPieces(const TiePath& contour, const Rect<double, 0u>& region, std::vector<TiePath>& closed,
               std::vector<TiePath>& open)
{
    if (MatchesRegion(contour.Bounds(), region)) {
        closed.push_back(contour);
        return;
    }
    std::vector<TiePath> runs = TiePathRunsInRect(contour, region);
    open.insert(open.end(), std::make_move_iterator(runs.begin()), std::make_move_iterator(runs.end()));
}

// 1: every curve the point names is in the set; 3: none is; 2: both kinds.
int Classify(const TaggedPoint<TiePath>& point, const std::set<const TiePath*>& first)
{
    if (point.sources.empty())
        throw Bug("Intersection without reference found");
    // Each source raises one of the two flags, so a point where curves of both groups meet gives
    // 2.
    bool inside = false, outside = false;
    for (const auto& source : point.sources)
        (first.count(source.first) ? inside : outside) = true;
    return inside && outside ? 2 : inside ? 1 : 3;
}

} // namespace

bool SegmentTouchesRect(const Point<double, 0u>& p, const Point<double, 0u>& q, const Rect<double, 0u>& rect)
{
    const double xl = rect.Left(), xh = rect.Right(), yl = rect.Bottom(), yh = rect.Top();
    auto inside = [&](const Point<double, 0u>& r) { return r.x >= xl && r.x <= xh && r.y >= yl && r.y <= yh; };
    if (inside(p) || inside(q))
        return true;
    if ((p.x < xl && q.x < xl) || (p.x > xh && q.x > xh) || (p.y < yl && q.y < yl) || (p.y > yh && q.y > yh))
        return false;
    // The edge from (-3, 9) to (2, 14) is accepted for the rectangle from (0, 0) to (10, 10),
    // although it passes x = 0 at y = 12. Such an edge costs work but cannot fake a meeting, since
    // it is a real edge of the contour.
    return true;
}

std::vector<TiePath> TiePathRunsInRect(const TiePath& contour, const Rect<double, 0u>& rect)
{
    std::vector<TiePath> runs;
    // Points to the run being extended, or is null between runs. It is set anew after each
    // push_back, which may move the runs in memory.
    TiePath* open = nullptr;
    const std::vector<Tie>& ties = contour.ties;
    for (std::size_t i = 0; i + 1 < ties.size(); ++i) {
        const Point<double, 0u>& p = ties[i].point;
        const Point<double, 0u>& q = ties[i + 1].point;
        if (!SegmentTouchesRect(p, q, rect)) {
            open = nullptr;
            continue;
        }
        if (!open) {
            TiePath run;
            run.path = Path(p);
            run.ties.push_back({p, 0.0});
            run.lowerLeft = run.upperRight = p;
            runs.push_back(std::move(run));
            open = &runs.back();
        }
        // The size before the append is the parameter: the run's start has 0, so the first edge
        // ends at 1, the next at 2.
        open->ties.push_back({q, static_cast<double>(open->ties.size())});
        Rect<double, 0u> box = open->Bounds();
        box.Extend(q);
        open->lowerLeft = box.first;
        open->upperRight = box.second;
    }
    return runs;
}

bool RecordsJoinContours(const IntersectionRecords<TiePath>& records, const std::set<const TiePath*>& first)
{
    for (const IntersectionRecord<TiePath>& record : records) {
        const int a = Classify(record.first.bottom, first);
        const int b = Classify(record.second.bottom, first);
        // Passed over when both halves lie in the same group. A 2 in either half is enough for a
        // meeting, as is a 1 against a 3.
        if ((a == 1 && b == 1) || (a == 3 && b == 3))
            continue;
        return true;
    }
    return false;
}

bool ContoursCross(const TiePath& a, const TiePath& b)
{
    if (a.ties.empty() || b.ties.empty())
        return false;
    if (!BoxesMeet(a.Bounds(), b.Bounds()))
        return false;
    const Rect<double, 0u> region = CommonRegion(a.Bounds(), b.Bounds());

    std::vector<TiePath> closedA, openA, closedB, openB;
    AddPieces(a, region, closedA, openA);
    // Without a piece of one contour in the common region there is nothing for the other to meet.
    if (closedA.empty() && openA.empty())
        return false;
    AddPieces(b, region, closedB, openB);
    if (closedB.empty() && openB.empty())
        return false;

    std::vector<TiePath> closed = std::move(closedA);
    std::vector<TiePath> open = std::move(openA);
    // Taken before the pieces of b are appended: a's pieces are the first ones in each vector.
    const std::size_t closedOfA = closed.size(), openOfA = open.size();
    closed.insert(closed.end(), std::make_move_iterator(closedB.begin()), std::make_move_iterator(closedB.end()));
    open.insert(open.end(), std::make_move_iterator(openB.begin()), std::make_move_iterator(openB.end()));

    // The addresses are collected once both vectors have their final size, as an insertion could
    // move the pieces and leave the set pointing at nothing. Neither vector may change until the
    // records have been judged.
    std::set<const TiePath*> piecesOfA;
    for (std::size_t i = 0; i < closedOfA; ++i)
        piecesOfA.insert(&closed[i]);
    for (std::size_t i = 0; i < openOfA; ++i)
        piecesOfA.insert(&open[i]);
    return RecordsJoinContours(FindIntersections(closed, open), piecesOfA);
}

} // namespace Halvorn
