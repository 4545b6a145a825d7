/*
 * Tests boundary loops for contact by cutting them into segments and sorting these into a uniform
 * grid, so that only segments sharing a cell are compared. Each segment is entered in every cell
 * its widened box covers, first counted and then placed, which packs all cells into one array. The
 * rows of cells are then checked in parallel over data that no longer changes, and the first
 * contact found stops the rest through a shared flag.
 */
#include "Model3D/LoopContacts.h"

#include <OSD_Parallel.hxx>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Halvorn::PWCore {

namespace {

struct Segment {
    gp_Pnt2d a, b;
    // The loop and the segment's place in it.
    int loop = 0;
    // Counts from 0 within the loop; Near tells neighbouring segments by it.
    int index = 0;
    // The cells of the segment's box, widened by the tolerance.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Positive where q lies to the left of the line from origin to p, negative to the right, zero on
// it: (0, 0), (1, 0) and (0, 1) give 1.
double Cross(const gp_Pnt2d& origin, const gp_Pnt2d& p, const gp_Pnt2d& q)
{
    return (p.X() - origin.X()) * (q.Y() - origin.Y()) - (p.Y() - origin.Y()) * (q.X() - origin.X());
}

double PointToSegment(const gp_Pnt2d& p, const gp_Pnt2d& a, const gp_Pnt2d& b)
{
    const double dx = b.X() - a.X(), dy = b.Y() - a.Y();
    const double length2 = dx * dx + dy * dy;
    // A segment of no length keeps t at 0, which measures to its one point and avoids dividing by
    // zero.
    double t = 0;
    if (length2 > 0)
        t = std::clamp(((p.X() - a.X()) * dx + (p.Y() - a.Y()) * dy) / length2, 0.0, 1.0);
    return p.Distance(gp_Pnt2d(a.X() + t * dx, a.Y() + t * dy));
}

double SegmentDistance(const Segment& s, const Segment& t)
{
    const double d1 = Cross(s.a, s.b, t.a), d2 = Cross(s.a, s.b, t.b);
    const double d3 = Cross(t.a, t.b, s.a), d4 = Cross(t.a, t.b, s.b);
    // Only a true crossing has strictly opposite signs on both sides. Touching or collinear
    // segments give a zero and fall through to the end point distances, where the minimum of
    // segments that do not cross is found.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return 0;
    return std::min({PointToSegment(t.a, s.a, s.b), PointToSegment(t.b, s.a, s.b), PointToSegment(s.a, t.a, t.b),
                     PointToSegment(s.b, t.a, t.b)});
}

bool Near(const Segment& s, const Segment& t, const std::vector<int>& loopSizes, double tolerance)
{
    if (s.loop == t.loop) {
        const int size = loopSizes[static_cast<std::size_t>(s.loop)];
        // Adding the size keeps the remainder from going negative: in a loop of 4, s at 3 and t at
        // 0 give 1, so the closing segment is followed by the first.
        const int step = (t.index - s.index + size) % size;
        // Consecutive segments meet at their shared point; they are near
        // only where the far end of one comes back to the other.
        if (step == 1)
            return PointToSegment(t.b, s.a, s.b) <= tolerance || PointToSegment(s.a, t.a, t.b) <= tolerance;
        // Here t comes before s, so the same test runs with the roles exchanged.
        if (step == size - 1)
            return PointToSegment(s.b, t.a, t.b) <= tolerance || PointToSegment(t.a, s.a, s.b) <= tolerance;
    }
    return SegmentDistance(s, t) <= tolerance;
}

} // namespace

bool LoopsComeNear(const BoundaryLoops& loops, double tolerance)
{
    std::vector<Segment> segments;
    std::vector<int> loopSizes;
    double xMin = std::numeric_limits<double>::max(), yMin = xMin;
    double xMax = std::numeric_limits<double>::lowest(), yMax = xMax;
    for (const std::vector<gp_Pnt2d>& loop : loops) {
        if (loop.size() < 3)
            return true;
        const int loopIndex = static_cast<int>(loopSizes.size());
        loopSizes.push_back(static_cast<int>(loop.size()));
        for (std::size_t index = 0; index < loop.size(); ++index) {
            Segment segment;
            segment.a = loop[index];
            // The modulo joins the last point back to the first.
            segment.b = loop[(index + 1) % loop.size()];
            segment.loop = loopIndex;
            segment.index = static_cast<int>(index);
            segments.push_back(segment);
            // Start points are enough for the bounds, as each point of a loop starts exactly one
            // segment.
            xMin = std::min(xMin, segment.a.X());
            xMax = std::max(xMax, segment.a.X());
            yMin = std::min(yMin, segment.a.Y());
            yMax = std::max(yMax, segment.a.Y());
        }
    }
    // Also keeps the cell size below from dividing by zero.
    if (segments.empty())
        return false;

    // Square cells of about four segments each, at most 2048 a side.
    const double width = std::max(xMax - xMin, tolerance), height = std::max(yMax - yMin, tolerance);
    // An extent of 100 by 100 with 400 segments gives sqrt(10000 * 4 / 400) = 10, so 10 columns
    // and 10 rows.
    double cell = std::sqrt(width * height * 4 / static_cast<double>(segments.size()));
    cell = std::max({cell, width / 2048, height / 2048, tolerance});
    const int columns = std::max(1, static_cast<int>(std::ceil(width / cell)));
    const int rows = std::max(1, static_cast<int>(std::ceil(height / cell)));
    // The clamp keeps the far border and boxes widened past the extent inside the grid.
    const auto column = [&](double x) { return std::clamp(static_cast<int>((x - xMin) / cell), 0, columns - 1); };
    const auto row = [&](double y) { return std::clamp(static_cast<int>((y - yMin) / cell), 0, rows - 1); };

    // The segments of each cell, one array in the order of the cells.
    std::vector<std::int64_t> starts(static_cast<std::size_t>(columns) * rows + 1, 0);
    // Each count goes one slot past its cell, so that the running sum turns it into offsets:
    // counts 2, 0, 3 become 0, 2, 2, 5, and cell c holds the members from starts[c] up to starts[c
    // + 1].
    for (Segment& segment : segments) {
        // With both boxes widened by the tolerance, two segments within tolerance of each other
        // are sure to share a cell.
        segment.x0 = column(std::min(segment.a.X(), segment.b.X()) - tolerance);
        segment.x1 = column(std::max(segment.a.X(), segment.b.X()) + tolerance);
        segment.y0 = row(std::min(segment.a.Y(), segment.b.Y()) - tolerance);
        segment.y1 = row(std::max(segment.a.Y(), segment.b.Y()) + tolerance);
        for (int y = segment.y0; y <= segment.y1; ++y)
            for (int x = segment.x0; x <= segment.x1; ++x)
                ++starts[static_cast<std::size_t>(y) * columns + x + 1];
    }
    for (std::size_t index = 1; index < starts.size(); ++index)
        starts[index] += starts[index - 1];
    std::vector<int> members(static_cast<std::size_t>(starts.back()));
    {
        // Write positions, one per cell, advanced as members are placed; starts itself must stay
        // intact for the check.
        std::vector<std::int64_t> next(starts.begin(), starts.end() - 1);
        for (std::size_t index = 0; index < segments.size(); ++index) {
            const Segment& segment = segments[index];
            for (int y = segment.y0; y <= segment.y1; ++y)
                for (int x = segment.x0; x <= segment.x1; ++x)
                    members[static_cast<std::size_t>(next[static_cast<std::size_t>(y) * columns + x]++)] =
                        static_cast<int>(index);
        }
    }

    // Relaxed order is enough: the flag only ever goes from false to true and guards no other
    // data.
    std::atomic<bool> near{false};
    const auto checkRow = [&](int y) {
        for (int x = 0; x < columns && !near.load(std::memory_order_relaxed); ++x) {
            const std::size_t cellIndex = static_cast<std::size_t>(y) * columns + x;
            for (std::int64_t i = starts[cellIndex]; i < starts[cellIndex + 1]; ++i) {
                const Segment& s = segments[static_cast<std::size_t>(members[static_cast<std::size_t>(i)])];
                for (std::int64_t j = i + 1; j < starts[cellIndex + 1]; ++j) {
                    const Segment& t = segments[static_cast<std::size_t>(members[static_cast<std::size_t>(j)])];
                    // Each pair once: in the first cell that both boxes cover.
                    if (std::max(s.x0, t.x0) != x || std::max(s.y0, t.y0) != y)
                        continue;
                    if (Near(s, t, loopSizes, tolerance)) {
                        near.store(true, std::memory_order_relaxed);
                        return;
                    }
                }
            }
        }
    };
    // Fewer than 8 rows run on the calling thread.
    OSD_Parallel::For(0, rows, checkRow, rows < 8);
    return near.load();
}

} // namespace Halvorn::PWCore
