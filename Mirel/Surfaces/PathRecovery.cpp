/*
 * Turns clipped polygons back into paths by finding stretches of output points that follow one
 * source path and cutting that stretch out of the source; elsewhere it draws straight lines.
 * RecoverPath settles the polygons that are empty, have one point or carry no references, and
 * leaves the others to Recovery, which walks the ring run by run until it is back at its start.
 * Matched references are erased from the points on the way, so recovery changes its input and
 * cannot be repeated on the same polygon with the same result.
 */
#include "Surfaces/PathRecovery.h"

#include "Geometry/Polyline.h"
#include "Paths/SubPath.h"
#include "Support/Goof.h"
#include "Surfaces/ClipTree.h"
#include "Surfaces/PathTree.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Halvorn {

namespace {

using Iterator = TieClipPoints::iterator;

constexpr LinearizeRequest straightness{EqualAngleMethod, FineLinearizeOptions};

double Deviation(const std::vector<Point<double, 0u>>& points)
{
    if (points.size() < 3)
        return 0.0;
    const Polyline polyline(points.front(), std::vector<Point<double, 0u>>(points.begin() + 1, points.end()));
    return polyline.ChordDeviation(straightness.options.tolerance, straightness, false);
}

// Erases the position from the point's references to the source.
void UsePosition(ClipPoint<TiePath>& point, const ClipSource<TiePath>& source, std::size_t position)
{
    auto entry = point.sources.find(source);
    if (entry == point.sources.end())
        return;
    std::vector<std::size_t>& positions = entry->second;
    const auto used = std::find(positions.begin(), positions.end(), position);
    if (used != positions.end())
        positions.erase(used);
    // An entry without positions has to go, because the walk takes an empty sources map as the
    // sign of a point without references.
    if (positions.empty())
        point.sources.erase(entry);
}

// One polygon's recovery: the ring, the tolerance and what the first run
// fixes (where the walk stops, how far back the first run may reach).
class Recovery {
public:
    Recovery(TieClipPoints& points, double tol) : points_(points), tol_(tol) {}

    // After and Before close the list into a ring, so neither ever gives points_.end().
    Iterator After(Iterator it) const { return std::next(it) == points_.end() ? points_.begin() : std::next(it); }
    Iterator Before(Iterator it) const { return std::prev(it == points_.begin() ? points_.end() : it); }

    SourceRun FindSourceRun(Iterator cur, bool first, long budget);
    Path Run();

    // Where forward runs end: points_.end() until the first run is tried, then the point that run
    // set out from.
    Iterator stop;

private:
    // Adds one step from the run's end (forward) or first point (backward)
    // to p when the source continues there; false otherwise.
    bool Continue(SourceRun& run, Iterator p, bool backward);
    // True when the points from `from` up to p (walking forward or
    // backward) lie within the tolerance of their chord, tested at 5, 15,
    // 25, ... points and at p.
    bool Straight(Iterator from, Iterator p, bool backward) const;
    // The first point after `from` (or before it) that has references or is
    // one of the two limits.
    Iterator NextWithSources(Iterator from, bool backward, Iterator limit, Iterator otherLimit) const;
    void Append(Path& path, const SourceRun& run) const;

    TieClipPoints& points_;
    double tol_;
    // The point the first run's opening step reached; its backward extension goes no further.
    Iterator limit_;
};

bool Recovery::Continue(SourceRun& run, Iterator p, bool backward)
{
    auto entry = p->sources.find(*run.source);
    if (entry == p->sources.end())
        return false;
    // The position at the end being extended. For an unreversed run, a forward step from position
    // 5 accepts 6 to 8 and a backward step from 5 accepts 2 to 4; a reversed run swaps the two.
    const std::size_t last = backward ? run.from.position : run.to.position;
    // Backward the output runs from p to the run's first point.
    const bool againstSource = backward ? !run.reversed : run.reversed;
    for (std::size_t a : entry->second) {
        const bool fits = againstSource ? SourceChordFits(*run.source->path, a, last, tol_, nullptr)
                                        : SourceChordFits(*run.source->path, last, a, tol_, nullptr);
        if (!fits)
            continue;
        // This may erase the entry being looped over, so the loop is left at once; a is a copy and
        // stays usable.
        UsePosition(*p, *run.source, a);
        ++run.count;
        (backward ? run.from : run.to) = {p, a};
        return true;
    }
    return false;
}

Iterator Recovery::NextWithSources(Iterator from, bool backward, Iterator limit, Iterator otherLimit) const
{
    Iterator p = from;
    // The step comes before the tests, so a walk that starts on a limit still moves; coming back
    // to from ends a full circle.
    do
        p = backward ? Before(p) : After(p);
    while (p->sources.empty() && p != limit && p != otherLimit && p != from);
    return p;
}

bool Recovery::Straight(Iterator from, Iterator p, bool backward) const
{
    std::vector<Point<double, 0u>> stretch{from->point};
    for (Iterator it = from; it != p;) {
        it = backward ? Before(it) : After(it);
        stretch.push_back(it->point);
        if (stretch.size() % 10 == 5 && Deviation(stretch) >= tol_)
            return false;
    }
    return stretch.size() <= 2 || Deviation(stretch) < tol_;
}

SourceRun Recovery::FindSourceRun(Iterator cur, bool first, long budget)
{
    Iterator next = After(cur);
    std::optional<Point<double, 0u>> skipped;
    // One point without references may be passed over, for instance one that clipping put between
    // two source points. It is kept in skipped so that it can be tested against the chord.
    if (next->sources.empty() && next != stop) {
        skipped = next->point;
        next = After(next);
    }
    if (first) {
        stop = cur;
        limit_ = next;
    }
    SourceRun run = FindCommonSource(cur, next, tol_, skipped ? &*skipped : nullptr);
    if (next == stop) {
        if (run.count == 0) {
            run.from.point = cur;
            run.to.point = next;
            // A skipped point too far from the chord is not dropped: the line then ends at that
            // point instead of at next.
            if (skipped && Point<double, 0u>::SquaredDistanceToChord(cur->point, next->point, *skipped, 0.5) >= tol_)
                run.to.point = After(cur);
        }
        return run;
    }
    // Without a common source the run is a line of one step, to the direct neighbour, so a skipped
    // point is not lost.
    if (run.count == 0) {
        run.from.point = cur;
        run.to.point = After(cur);
        return run;
    }

    while (budget != 0) {
        const Iterator e = run.to.point;
        const Iterator p = NextWithSources(e, false, stop, run.from.point);
        if (!Straight(e, p, false) || !Continue(run, p, false))
            break;
        budget -= 2;
        if (p == stop || p == run.from.point)
            break;
    }
    // The ring's first referenced point may lie in the middle of a source stretch, so the first
    // run also grows backward; otherwise the path would start with a needless joint there. Later
    // runs begin where the previous one ended and need no such step.
    if (first) {
        for (;;) {
            const Iterator f = run.from.point;
            const Iterator p = NextWithSources(f, true, limit_, run.to.point);
            if (p == run.to.point || !Straight(f, p, true) || !Continue(run, p, true))
                break;
            if (p == limit_)
                break;
        }
    }
    return run;
}

void Recovery::Append(Path& path, const SourceRun& run) const
{
    if (run.count == 0) {
        path.LineTo(run.to.point->point);
        return;
    }
    const TiePath& source = *run.source->path;
    // The parameters are taken in output order: a reversed run may go from tie 7 to tie 4, so
    // from.position is then the greater.
    const Interval parameters(source.ties[run.from.position].parameter, source.ties[run.to.position].parameter);
    path.AppendSegmentsOf(SubPath(source.path, parameters, 1e-10));
}

Path Recovery::Run()
{
    const long count = static_cast<long>(points_.size());
    Iterator s = points_.begin();
    // This loop has no end test; it relies on RecoverPath calling Run only when some point has
    // references.
    while (s->sources.empty())
        ++s;
    stop = points_.end();
    SourceRun run = FindSourceRun(s, true, count);
    // When the first point starts no run, the next one gets a try, with stop reset so that the
    // call fixes both limits anew. That second result is used even if it is a plain line.
    if (run.count == 0) {
        stop = points_.end();
        run = FindSourceRun(After(s), true, count);
    }
    const Iterator start = run.from.point;
    Path path(start->point);
    Append(path, run);
    Iterator cur = run.to.point;
    for (long budget = count; cur != start && budget != 0; --budget) {
        bool closed = false;
        while (cur->sources.empty()) {
            // The start may have lost its references to the first run, so it has to be recognised
            // here or the walk would pass it.
            if (cur == start) {
                closed = true;
                break;
            }
            cur = After(cur);
            path.LineTo(cur->point);
        }
        if (closed || cur == start)
            break;
        run = FindSourceRun(cur, false, budget);
        Append(path, run);
        cur = run.to.point;
    }
    const Point<double, 0u> end = path.EndPoint();
    // Small gaps are closed by moving the start onto the end: 4e-6 in x passes, 2e-5 throws.
    if (std::fabs(end.x - path.Start().x) <= 1e-5 && std::fabs(end.y - path.Start().y) <= 1e-5) {
        path.SetStart(end);
        return path;
    }
    throw Error("Path not closed after path recovery.");
}

} // namespace

bool SourceChordFits(const TiePath& source, std::size_t p, std::size_t q, double tol, const Point<double, 0u>* extra)
{
    // Positions must ascend by 1 to 3, so 4 to 7 can fit but 4 to 8 cannot. Callers test the
    // opposite direction by swapping the arguments.
    if (q <= p || q - p > 3 || q >= source.ties.size())
        return false;
    const Point<double, 0u>& a = source.ties[p].point;
    const Point<double, 0u>& b = source.ties[q].point;
    // The negated comparison also rejects a distance that is NaN.
    if (extra && !(Point<double, 0u>::SquaredDistanceToChord(a, b, *extra, 0.5) <= tol))
        return false;
    if (q - p == 1)
        return true;
    // Ties in between are checked too, since the source may bulge away from a chord whose ends
    // match.
    std::vector<Point<double, 0u>> stretch;
    for (std::size_t i = p; i <= q; ++i)
        stretch.push_back(source.ties[i].point);
    return Deviation(stretch) <= tol;
}

SourceRun FindCommonSource(TieClipPoints::iterator cur, TieClipPoints::iterator next, double tol,
                           const Point<double, 0u>* skipped)
{
    SourceRun run;
    for (const auto& [source, nextPositions] : next->sources) {
        const auto shared = cur->sources.find(source);
        if (shared == cur->sources.end())
            continue;
        for (std::size_t a : nextPositions) {
            for (std::size_t b : shared->second) {
                bool reversed = false;
                // The source's own direction is tried first. Position 3 at cur and 5 at next gives
                // an unreversed run; 5 and 3 fails here, fits when swapped and is marked reversed.
                if (!SourceChordFits(*source.path, b, a, tol, skipped)) {
                    if (!SourceChordFits(*source.path, a, b, tol, skipped))
                        continue;
                    reversed = true;
                }
                run.count = 1;
                run.source = source;
                run.from = {cur, b};
                run.to = {next, a};
                run.reversed = reversed;
                // Erasing the entry in next can destroy the key that source refers to, so a copy
                // serves both calls.
                const ClipSource<TiePath> key = source;
                UsePosition(*next, key, a);
                UsePosition(*cur, key, b);
                return run;
            }
        }
    }
    return run;
}

Path RecoverPath(OutputPolygon<TiePath>& polygon, double tol)
{
    TieClipPoints& points = polygon.points;
    if (points.empty())
        throw ValueError("Could not create Path from empty Polygon!");
    if (points.size() == 1)
        return Path(points.front().point);
    const bool sourced = std::any_of(points.begin(), points.end(), [](const auto& p) { return !p.sources.empty(); });
    if (!sourced) {
        std::vector<Point<double, 0u>> line;
        for (auto it = std::next(points.begin()); it != points.end(); ++it)
            line.push_back(it->point);
        // The first point is repeated at the end to close the outline.
        line.push_back(points.front().point);
        Path path(points.front().point);
        path.AddPolyline(line);
        return path;
    }
    return Recovery(points, tol).Run();
}

namespace {

void AddRecovered(PathTree& tree, PathTree::Node* parent, ClipTree<TiePath>::NodeList& nodes, double tolerance)
{
    for (ClipTree<TiePath>::Node& node : nodes) {
        Path path = RecoverPath(node.Value().geometry, tolerance);
        // The parent is added before its children are recovered, as they need its address; list
        // storage keeps that address valid. The mark is carried over, not computed from the
        // recovered path.
        PathTree::Node& added = tree.Add(parent, {std::move(path), node.Value().mark});
        AddRecovered(tree, &added, node.children, tolerance);
    }
}

} // namespace

PathTree::PathTree(ClipTree<TiePath>& clipTree, double tolerance)
{
    // An error from any polygon leaves the constructor, with the references used so far already
    // gone from the clip tree.
    AddRecovered(*this, nullptr, clipTree.roots, tolerance);
}

} // namespace Halvorn
