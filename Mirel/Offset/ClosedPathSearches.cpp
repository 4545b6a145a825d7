#include "Offset/ClosedPathSearches.h"

#include "Paths/LinearizeWhole.h"

#include <algorithm>
#include <cmath>

namespace Halvorn {

namespace {

double SquaredDistance(const Point<double, 0u>& a, const Point<double, 0u>& b)
{
    return SquaredLength(a - b);
}

// The area enclosed by the path's linearisation (fine set, equal angles);
// 0 for fewer than three points.
double EnclosedArea(const Path& path)
{
    const CurveSamples samples = LinearizeWhole(path, {EqualAngleMethod, FineLinearizeOptions});
    const std::size_t n = samples.size();
    if (n < 3)
        return 0.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point<double, 0u>& a = samples[i].point;
        const Point<double, 0u>& b = samples[(i + 1) % n].point;
        sum += (a.x + b.x) * (a.y - b.y);
    }
    return std::abs(sum) / 2.0;
}

// The smallest area a loop of one or two paths must enclose.
constexpr double loopArea = 0.01;

} // namespace

bool BacktrackClosedPath::IsCandidate(const Info& step, Cursor candidate, double& best)
{
    const double t = matchTolerance;
    const Point<double, 0u>& cs = candidate->start;
    const Point<double, 0u>& ce = candidate->end;
    if (!PointsNear(cs, step.stepEnd, t) && !PointsNear(ce, step.stepEnd, t))
        return false;
    const double ds = SquaredDistance(cs, step.stepEnd);
    const double de = SquaredDistance(ce, step.stepEnd);
    const bool nearEnd = ds > de; // its end touches: it runs backward
    const Point<double, 0u>& far = nearEnd ? cs : ce;
    const double g = nearEnd ? de : ds;

    if (candidate->path == step.entry->path) {
        const double gap = std::max(ds, de);
        if ((best > -0.1 && gap > best) || gap > t * t || EnclosedArea(*candidate->path) < loopArea)
            return false;
        best = gap;
        return true;
    }
    if (best > -0.1 && g > best)
        return false;
    if (PointsNear(cs, step.stepStart, t) || PointsNear(ce, step.stepStart, t)) {
        const double m = SquaredDistance(far, step.stepStart);
        const double diff = std::abs(g - m);
        if (diff < (diff + 1) * 1e-6 || m <= g) {
            // With the step the candidate closes a loop of two paths.
            if (step.entry->straightLine && candidate->straightLine)
                return false;
            Path loop = step.reversed ? step.entry->path->Reversed() : *step.entry->path;
            loop.AppendSegmentsOf(nearEnd ? candidate->path->Reversed() : *candidate->path);
            if (EnclosedArea(loop) < loopArea)
                return false;
        }
    }
    best = g;
    return true;
}

Info BacktrackClosedPath::MakeStartInfo(Cursor entry)
{
    Info step;
    step.stepStart = entry->start;
    step.stepEnd = entry->end;
    step.entry = step.forward = step.backward = step.best = entry;
    return step;
}

Info BacktrackClosedPath::MakeInfo(const Info& previous, Cursor candidate)
{
    Info step;
    const bool forward =
        SquaredDistance(candidate->end, previous.stepEnd) > SquaredDistance(candidate->start, previous.stepEnd);
    step.stepStart = forward ? candidate->start : candidate->end;
    step.stepEnd = forward ? candidate->end : candidate->start;
    step.reversed = !forward;
    step.entry = step.forward = step.backward = step.best = candidate;
    return step;
}

std::int32_t BacktrackClosedPath::FindClosure(const Info& top)
{
    const auto size = static_cast<std::int32_t>(stack.size());
    if (size <= 1)
        return -1;
    const double t2 = closureTolerance * closureTolerance;
    for (std::int32_t i = 1; i < size; ++i) {
        const Info& earlier = stack[static_cast<std::size_t>(size - 1 - i)];
        if (earlier.entry == top.entry || (SquaredDistance(earlier.stepStart, top.stepStart) < t2 &&
                                           SquaredDistance(earlier.stepEnd, top.stepEnd) < t2)) {
            stack.pop_back();
            return i;
        }
    }
    return -1;
}

bool BacktrackClosedPath::AcceptPath(std::int32_t k)
{
    return !(EnclosedArea(BuildPath(k)) < minimumArea);
}

void BacktrackClosedPath::ExtractPath(std::int32_t k)
{
    Results().push_back(BuildPath(k));
    EraseTopEntries(k);
}

bool TrackDeadEnds::IsCandidate(const Info& step, Cursor candidate, double&)
{
    const double t = matchTolerance;
    if (candidate->path == step.entry->path)
        return false;
    if (!PointsNear(candidate->start, step.stepEnd, t) && !PointsNear(candidate->end, step.stepEnd, t))
        return false;
    if (PointsNear(candidate->start, step.stepStart, t) || PointsNear(candidate->end, step.stepStart, t))
        return false;
    return !OnStack(candidate);
}

bool TrackDeadEnds::OnStack(Cursor entry) const
{
    return std::any_of(stack.begin(), stack.end(), [&](const Info& step) { return step.entry == entry; });
}

bool TrackDeadEnds::Advance(double& best)
{
    const std::size_t scanned = stack.size() - 1;
    bool test = false;
    const Cursor moved = MoveCursor(stack[scanned], test);
    if (test && !moved->used && IsCandidate(stack[scanned], moved, best))
        CurrentInfo(moved);
    Info& step = stack[scanned];
    if (step.forward != step.backward)
        return false;
    step.entry->used = true;
    return true;
}

std::int32_t TrackDeadEnds::Run()
{
    for (RefEntry& entry : References())
        entry.used = false;
    const auto n = static_cast<std::int32_t>(References().size());
    if (n <= 0)
        return -1;
    double best = -1.0;
    std::int32_t passes = 0;
    do {
        stack.clear();
        const Cursor first = References().begin();
        stack.push_back(MakeStartInfo(first));
        while (!Advance(best)) {
        }
        // Turn the chain about and extend it at the other end.
        std::reverse(stack.begin(), stack.end());
        for (Info& step : stack) {
            std::swap(step.stepStart, step.stepEnd);
            step.reversed = !step.reversed;
        }
        Info& start = stack.back();
        start = MakeStartInfo(first);
        std::swap(start.stepStart, start.stepEnd);
        start.reversed = true;
        start.forward = start.backward = References().begin();
        while (!Advance(best)) {
        }
        if (stack.size() == 1 && first->straightLine) {
            deadEnds.push_back(*first);
            DropEntries(1);
        } else {
            ExtractPath(-1);
        }
        ++passes;
    } while (passes < n && !References().empty());
    return passes;
}

std::vector<SimpleLine> TrackDeadEnds::DeadEndLines() const
{
    std::vector<SimpleLine> lines;
    for (const RefEntry& entry : deadEnds)
        lines.emplace_back(entry.start, entry.end);
    return lines;
}

} // namespace Halvorn
