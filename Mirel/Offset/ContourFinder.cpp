#include "Offset/ContourFinder.h"

#include "Curves/AbsCurveVar.h"
#include "Curves/SimpleLineIntersection.h"
#include "Offset/ClosedPathSearches.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <boost/geometry/algorithms/comparable_distance.hpp>
#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/algorithms/intersects.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>

namespace Halvorn {

namespace {

// The smallest area (mm²) of a contour the searches keep.
constexpr double smallestContourArea = 0.05;
// Chains traced from dead ends close at this distance (mm).
constexpr double deadEndClosure = 1e-6;

// The path is one straight piece: one segment, a straight run of one point.
bool IsStraightLine(const Path& path)
{
    if (path.SegmentCount() != 1)
        return false;
    const AbsCurveVar curve = path.FirstCurve();
    const auto* polyline = std::get_if<Polyline>(&curve);
    return polyline != nullptr && polyline->Points().size() == 1;
}

using BoxPoint = boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>;
using LineBox = boost::geometry::model::box<BoxPoint>;
using LineTree = boost::geometry::index::rtree<std::pair<LineBox, std::size_t>, boost::geometry::index::rstar<16>>;

bool Finite(const SimpleLine& line)
{
    const Point<double, 0u>& s = line.StartPoint();
    const Point<double, 0u> e = line.EndPoint();
    return std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(e.x) && std::isfinite(e.y);
}

// A length or difference that is no more than rounding at float precision.
bool CountsAsZero(double v)
{
    return std::fabs(v) < (std::fabs(v) + 1.0) * 1.1920928955078125e-05;
}

} // namespace

void ContourFinder::BuildReferenceList(const std::vector<Path>& paths)
{
    references.clear();
    skippedCount = 0;
    const std::size_t keptBefore = closedContours.size();
    std::int32_t id = 0;
    for (const Path& path : paths) {
        if (path.SegmentCount() == 0) {
            ++skippedCount;
            continue;
        }
        const Point<double, 0u> end = path.EndPoint();
        const bool line = IsStraightLine(path);
        if (path.Start().DistanceTo(end) < closeTolerance) {
            if (line)
                ++skippedCount;
            else
                closedContours.push_back(path);
            continue;
        }
        RefEntry entry;
        entry.path = &path;
        entry.id = id++;
        entry.straightLine = line;
        entry.start = path.Start();
        entry.end = end;
        references.push_back(entry);
    }
    const std::size_t accounted =
        (closedContours.size() - keptBefore) + references.size() + static_cast<std::size_t>(skippedCount);
    if (accounted != paths.size())
        throw RuntimeError("Error in BuildReferenceList, wrong Numbers");
}

std::vector<SimpleLine> ContourFinder::SearchAndTrace(std::vector<Path>& traced, BacktrackWork& work)
{
    BacktrackClosedPath search(references, closedContours);
    search.work = &work;
    search.closureTolerance = closeTolerance;
    search.matchTolerance = snapTolerance;
    search.minimumArea = smallestContourArea;
    search.Run();
    // Every pass takes at least one entry out of the list, so nothing should
    // be left; whatever is goes on to the tracing all the same.
    search.usedEntries.splice(search.usedEntries.end(), references);

    TrackDeadEnds tracks(search.usedEntries, traced);
    tracks.work = &work;
    tracks.closureTolerance = deadEndClosure;
    tracks.matchTolerance = snapTolerance;
    tracks.minimumArea = smallestContourArea;
    tracks.Run();
    return tracks.DeadEndLines();
}

void ContourFinder::FindClosedContours(const std::vector<Path>& paths, bool findCrossMarks)
{
    BacktrackWork work(workBound, progress);
    BuildReferenceList(paths);
    // The paths kept or skipped are settled at once; the others when the
    // search and then the tracing of the first round let them go.
    const auto total = static_cast<std::int64_t>(paths.size());
    work.Expect(total - static_cast<std::int64_t>(references.size()), total, 2 * references.size());
    // The chains of the first round; the second round's entries refer to
    // them, so the list lives to the end.
    std::vector<Path> chains;
    for (const SimpleLine& line : SearchAndTrace(chains, work))
        chains.emplace_back(line);

    work.Expect(total, total, 0);
    BuildReferenceList(chains);
    std::vector<SimpleLine> lines = SearchAndTrace(openPaths, work);
    if (findCrossMarks)
        FindCrossMarks(lines, work);
    StoreLooseLines(lines);
    references.clear();
}

std::int32_t ContourFinder::FindCrossMarks(std::vector<SimpleLine>& lines)
{
    BacktrackWork work(workBound, progress);
    return FindCrossMarks(lines, work);
}

std::int32_t ContourFinder::FindCrossMarks(std::vector<SimpleLine>& lines, BacktrackWork& work)
{
    if (lines.size() < 2)
        return 0;
    crossMarks.clear();
    std::vector<bool> remove(lines.size(), false);
    std::vector<std::size_t> horizontal;
    std::vector<std::size_t> vertical;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Point<double, 0u>& s = lines[i].StartPoint();
        const Point<double, 0u> e = lines[i].EndPoint();
        const bool flat = CountsAsZero(s.y - e.y);
        const bool upright = CountsAsZero(s.x - e.x);
        if (flat && upright)
            remove[i] = true;
        else if (flat)
            horizontal.push_back(i);
        else if (upright)
            vertical.push_back(i);
    }
    // Only lines of 50 mm and less, of some length, can be in a cross.
    const auto mayCross = [&lines](std::size_t i) {
        const double length = lines[i].Length();
        return !(length > 50.0) && !CountsAsZero(length);
    };
    std::erase_if(horizontal, [&](std::size_t i) { return !mayCross(i); });
    std::erase_if(vertical, [&](std::size_t i) { return !mayCross(i); });
    // The vertical lines' boxes, a little wider than the lines, so that no
    // rounding of the bounds leaves out a line the crossing test takes.
    const auto boxOf = [&lines](std::size_t i) {
        const Point<double, 0u>& s = lines[i].StartPoint();
        const Point<double, 0u> e = lines[i].EndPoint();
        const double margin = (std::fabs(s.x) + std::fabs(s.y) + std::fabs(e.x) + std::fabs(e.y)) * 1e-12;
        return LineBox(BoxPoint(std::min(s.x, e.x) - margin, std::min(s.y, e.y) - margin),
                       BoxPoint(std::max(s.x, e.x) + margin, std::max(s.y, e.y) + margin));
    };
    // Lines not all of whose coordinates are numbers have no box: they are
    // tried with every line.
    std::vector<std::pair<LineBox, std::size_t>> boxes;
    std::vector<std::size_t> unboxed;
    for (const std::size_t v : vertical) {
        if (Finite(lines[v]))
            boxes.emplace_back(boxOf(v), v);
        else
            unboxed.push_back(v);
    }
    LineTree tree(boxes.begin(), boxes.end());
    std::vector<bool> inMark(lines.size(), false);
    std::vector<std::size_t> met;
    for (const std::size_t h : horizontal) {
        if (Finite(lines[h])) {
            met.clear();
            for (auto it = tree.qbegin(boost::geometry::index::intersects(boxOf(h))); it != tree.qend(); ++it)
                met.push_back(it->second);
            met.insert(met.end(), unboxed.begin(), unboxed.end());
        } else {
            met = vertical;
        }
        work.Spend(1 + met.size());
        // The first vertical line, in their order, that makes a cross with
        // the horizontal one.
        std::sort(met.begin(), met.end());
        for (const std::size_t v : met) {
            if (inMark[v])
                continue;
            const SimpleLine& hl = lines[h];
            const SimpleLine& vl = lines[v];
            if (!SimpleLinesIntersect(hl, vl))
                continue;
            Point<double, 0u> crossing;
            IntersectSimpleLines(hl, vl, crossing);
            const double lh = hl.Length();
            const double lv = vl.Length();
            if (lh / lv < 0.5 || lh / lv > 2.0)
                continue;
            const double dh = hl.StartPoint().DistanceTo(crossing);
            const double dv = vl.StartPoint().DistanceTo(crossing);
            if (CountsAsZero(dh) || CountsAsZero(dv) || dh / lh < 0.25 || dh / lh > 0.75 || dv / lv < 0.25 ||
                dv / lv > 0.75)
                continue;
            crossMarks.push_back({hl, vl, crossing});
            inMark[h] = inMark[v] = true;
            remove[h] = remove[v] = true;
            // A vertical line in a cross is in no other.
            if (Finite(vl))
                tree.remove(std::make_pair(boxOf(v), v));
            break;
        }
    }
    std::vector<SimpleLine> kept;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!remove[i])
            kept.push_back(lines[i]);
    }
    lines = std::move(kept);
    return static_cast<std::int32_t>(crossMarks.size());
}

void ContourFinder::StoreLooseLines(const std::vector<SimpleLine>& lines)
{
    for (const SimpleLine& line : lines)
        openPaths.emplace_back(line);
}

void ContourFinder::KeepCrossMark(std::int32_t index)
{
    if (crossMarks.empty() || (index >= 0 && static_cast<std::size_t>(index) >= crossMarks.size()))
        return;
    for (std::size_t i = 0; i < crossMarks.size(); ++i) {
        if (index >= 0 && i == static_cast<std::size_t>(index))
            continue;
        openPaths.emplace_back(crossMarks[i].horizontal);
        openPaths.emplace_back(crossMarks[i].vertical);
    }
    if (index < 0) {
        crossMarks.clear();
    } else {
        const CrossMark kept = crossMarks[static_cast<std::size_t>(index)];
        crossMarks.assign(1, kept);
    }
}

CrossMark CrossMarkAt(const std::vector<CrossMark>& marks, std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= marks.size())
        return {};
    return marks[static_cast<std::size_t>(index)];
}

} // namespace Halvorn
