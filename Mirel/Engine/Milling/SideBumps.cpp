// Bumps on the long sides of a rectangular pass: the middle of each long
// side rises to an apex 400 units to the left of the direction of travel
// and falls back, the corner arcs and short sides left as they are.
#include <algorithm>
#include <cmath>

#include "Engine/Milling/EnginePasses.h"
#include "Engine/Milling/PassLine.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

constexpr double bumpHeight = 400.0;

DLine Segment(const DPoint& a, const DPoint& b)
{
    DLine line(a, b);
    line.Length(true);
    return line;
}

DPoint Along(const DPoint& a, const DPoint& b, double fraction)
{
    DPoint p = a;
    p.x = a.x + (b.x - a.x) * fraction;
    p.y = a.y + (b.y - a.y) * fraction;
    return p;
}

} // namespace

// Works on a copy and clears cornerLines only after the shape checks, so a result of -1 or -2
// leaves the pass lines as they were.
std::int32_t EnginePasses::AddSideBumps(std::int32_t width)
{
    const std::size_t n = work_.cornerLines.size();
    if (n != 4 && n != 8)
        return -1;
    std::vector<DLine> lines = work_.cornerLines;
    std::int32_t placeholders = 0;
    for (DLine& line : lines) {
        line.AngleDegrees(true);
        line.Length(true);
        // Straight lines get -1, so the merge below can tell them from corner arcs, which it must
        // not join.
        OwnArc(line) = IsPlaceholder(line) ? ArcIndex(line) : -1;
        if (IsPlaceholder(line) && ArcIndex(line) > 0)
            ++placeholders;
    }
    // Finds a place where the direction changes and starts merging behind it. Otherwise a straight
    // side running over the end of the list would stay in two pieces. With one direction
    // throughout there is no corner, and the result is -1.
    std::size_t i = 0;
    while (i < n && lines[i].dir == lines[(i + 1) % n].dir)
        ++i;
    if (i == n)
        return -1;
    std::vector<DLine> merged;
    for (std::size_t k = 0; k < n; ++k) {
        DLine line = lines[(i + 1 + k) % n];
        if (!merged.empty() && OwnArc(merged.back()) < 0 && OwnArc(line) < 0 && merged.back().dir == line.dir) {
            merged.back().end = line.end;
            merged.back().length += line.length;
            continue;
        }
        merged.push_back(line);
    }
    const std::size_t m = merged.size();
    if ((m == 4 && placeholders > 0) || (m == 8 && placeholders != 4))
        return -2;

    const std::int32_t w0 = width < 1 ? 3000 : width;
    const std::int32_t g = (w0 - work_.toolDiameter) / 2;
    const std::int32_t v = g + 200;
    // At this length the middle part is still 1000 long. Width 3000 with a 1000 tool gives g 1000,
    // v 1200 and shortest 3400, so a side of 10000 is split into 1200, 7600 and 1200.
    const std::int32_t shortest = 2 * g + 1400;
    work_.cornerLines.clear();
    bool firstLong = true;
    for (std::size_t k = 0; k < m; ++k) {
        DLine& side = merged[(3 + k) % m];
        const std::int32_t middle = RoundToInt(side.length - 2.0 * v);
        DLine first;
        DLine centre;
        DLine last;
        // A side that cannot be split (a corner gap wider than the side
        // allows) stays as it is.
        if (OwnArc(side) >= 1 || side.length < shortest || v < 0 || middle < 0 ||
            side.Split(v, middle, first, centre, last) < 0) {
            work_.cornerLines.push_back(side);
            continue;
        }
        const double len = centre.Length();
        DPoint apex = centre.Midpoint();
        if (len > 0.0) {
            // (-dy, dx) over the length is the unit normal to the left: a centre part running
            // along +x gets its apex 400 higher in y. A zero length skips this, as it would divide
            // by zero.
            apex.x = RoundToInt(apex.x - (centre.end.y - centre.start.y) / len * bumpHeight);
            apex.y = RoundToInt(apex.y + (centre.end.x - centre.start.x) / len * bumpHeight);
        }
        work_.cornerLines.push_back(first);
        // Only the first split side with a middle above 3000 has its rising flank divided. The
        // cuts lie at fractions of that flank: for 7600 at 2000/7600 and 4000/7600, with a third
        // piece up to the apex. For 3500 the second cut falls on the apex itself, so no third
        // piece is added.
        if (firstLong && middle > 3000) {
            firstLong = false;
            const std::int32_t second = std::min(middle - 2000, 2000);
            const DPoint a = Along(centre.start, apex, 2000.0 / middle);
            const DPoint b = Along(centre.start, apex, (2000.0 + second) / middle);
            work_.cornerLines.push_back(Segment(centre.start, a));
            work_.cornerLines.push_back(Segment(a, b));
            if (middle - 2000 - second > 1)
                work_.cornerLines.push_back(Segment(b, apex));
        } else {
            work_.cornerLines.push_back(Segment(centre.start, apex));
        }
        work_.cornerLines.push_back(Segment(apex, centre.end));
        work_.cornerLines.push_back(last);
    }
    return 0;
}

} // namespace Halvorn::Mirel
