/*
 * Joins loose paths end to end by walking a stack of oriented steps over the reference list. The
 * closed search takes the nearest fitting candidate, asks FindClosure whether the newest step
 * repeats an earlier one, and checks the loop's area before extracting it. The dead-end search
 * takes the first fit instead, grows a chain from one entry in both directions and extracts it as
 * it is. Gaps are compared as squared distances, and linearised points are charged to the work
 * through Spend.
 */
#include "Offset/ClosedPathSearches.h"

#include "Paths/LinearizeWhole.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace Halvorn {

namespace {

double SquaredDistance(const Point<double, 0u>& a, const Point<double, 0u>& b)
{
    return SquaredLength(a - b);
}

// The area enclosed by a path's linearisation (fine set, equal angles); 0
// for fewer than three points.
double EnclosedArea(const CurveSamples& samples)
{
    // Shoelace sum, with the modulo closing the outline from the last point to the first. The unit
    // square run anticlockwise sums to -2; the absolute value drops the direction and halving
    // gives 1.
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

// The cells, as wide as `cell`, of the step's start and end coordinates;
// false where a coordinate lies too far for a cell number.
bool StepCells(const Point<double, 0u>& start, const Point<double, 0u>& end, double cell,
               std::array<std::int64_t, 4>& cells)
{
    const double coordinates[4] = {start.x, start.y, end.x, end.y};
    for (std::size_t i = 0; i < 4; ++i) {
        // Rounding down keeps cells equally wide across zero: -0.2 with cell 0.5 falls in cell -1,
        // not 0.
        const double c = std::floor(coordinates[i] / cell);
        // Written as a negation so that NaN fails as well; the limit also keeps the cast within 64
        // bits. On false, cells may be partly filled.
        if (!(std::abs(c) < 1e15))
            return false;
        cells[i] = static_cast<std::int64_t>(c);
    }
    return true;
}

} // namespace

double BacktrackClosedPath::MeasuredArea(const Path& path)
{
    const CurveSamples samples = LinearizeWhole(path, {EqualAngleMethod, FineLinearizeOptions});
    Spend(samples.size());
    return EnclosedArea(samples);
}

bool BacktrackClosedPath::ClosesEmptyLoop(const Info& step, Cursor candidate, bool nearEnd,
                                          const Point<double, 0u>& far, double g)
{
    // True means the candidate is to be refused. A candidate that does not also touch the step's
    // start cannot close a two-path loop, so it passes here at once.
    const double t = matchTolerance;
    if (!PointsNear(candidate->start, step.stepStart, t) && !PointsNear(candidate->end, step.stepStart, t))
        return false;
    // Both g and m are squared gaps. The loop counts as closing only if the far gap is no larger
    // than the near one, or differs from it by less than about 1e-6; otherwise the candidate is
    // kept without measuring an area.
    const double m = SquaredDistance(far, step.stepStart);
    const double diff = std::abs(g - m);
    if (!(diff < (diff + 1) * 1e-6 || m <= g))
        return false;
    // With the step the candidate closes a loop of two paths.
    if (step.entry->straightLine && candidate->straightLine)
        return true;
    // Both paths are oriented along the walk before joining, so that the area is that of the loop
    // actually travelled.
    Path loop = step.reversed ? step.entry->path->Reversed() : *step.entry->path;
    loop.AppendSegmentsOf(nearEnd ? candidate->path->Reversed() : *candidate->path);
    return MeasuredArea(loop) < loopArea;
}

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

    // One end of the step's own path is the step's end itself, so the larger distance is the
    // opening between its two ends. The area comes last in the test because it needs a
    // linearisation.
    if (candidate->path == step.entry->path) {
        const double gap = std::max(ds, de);
        if ((best > -0.1 && gap > best) || gap > t * t || MeasuredArea(*candidate->path) < loopArea)
            return false;
        best = gap;
        return true;
    }
    // A negative best means nothing has been accepted yet, as real gaps are never below 0. An
    // equal gap passes, which lets the later candidate win; best changes only on acceptance.
    if (best > -0.1 && g > best)
        return false;
    if (ClosesEmptyLoop(step, candidate, nearEnd, far, g))
        return false;
    best = g;
    return true;
}

// Depends on the step and the candidate alone, not on best, so the verdict holds for the whole
// scan. Whatever it rejects, IsCandidate must reject too: a change to one needs the matching
// change to the other.
bool BacktrackClosedPath::AlwaysRejects(const Info& step, Cursor candidate)
{
    const double t = matchTolerance;
    const Point<double, 0u>& cs = candidate->start;
    const Point<double, 0u>& ce = candidate->end;
    if (!PointsNear(cs, step.stepEnd, t) && !PointsNear(ce, step.stepEnd, t))
        return true;
    const double ds = SquaredDistance(cs, step.stepEnd);
    const double de = SquaredDistance(ce, step.stepEnd);
    // The area of a path closing on itself is left to the test, which may
    // never be asked for it.
    if (candidate->path == step.entry->path)
        return std::max(ds, de) > t * t || candidate->straightLine;
    const bool nearEnd = ds > de;
    return ClosesEmptyLoop(step, candidate, nearEnd, nearEnd ? cs : ce, nearEnd ? de : ds);
}

Info BacktrackClosedPath::MakeStartInfo(Cursor entry)
{
    Info step;
    step.stepStart = entry->start;
    step.stepEnd = entry->end;
    step.entry = step.best = entry;
    const std::int32_t number = Index().NumberOf(*entry);
    step.origin = number >= 0 ? Index().Place(number) : 0;
    return step;
}

Info BacktrackClosedPath::MakeInfo(const Info& previous, Cursor candidate)
{
    Info step;
    // With the previous end at (0,0), a candidate stored from (5,0) to (0,0) is taken backward, so
    // its step runs from (0,0) to (5,0).
    const bool forward =
        SquaredDistance(candidate->end, previous.stepEnd) > SquaredDistance(candidate->start, previous.stepEnd);
    step.stepStart = forward ? candidate->start : candidate->end;
    step.stepEnd = forward ? candidate->end : candidate->start;
    step.reversed = !forward;
    step.entry = step.best = candidate;
    return step;
}

std::size_t BacktrackClosedPath::CellHash::operator()(const std::array<std::int64_t, 4>& key) const
{
    std::size_t seed = 0;
    // The shifts mix in the running seed, so the order of the four numbers counts and not just
    // their set.
    for (const std::int64_t value : key)
        seed ^= std::hash<std::int64_t>()(value) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
    return seed;
}

// The place must equal indexed_.size(). Steps are added in rising order, so each position list is
// sorted and its last element is the step nearest the top.
void BacktrackClosedPath::IndexStep(std::size_t place)
{
    const Info& step = stack[place];
    IndexedStep indexed{&*step.entry, step.stepStart, step.stepEnd, step.reversed};
    const auto position = static_cast<std::int32_t>(place);
    byEntry_[indexed.entry].push_back(position);
    // Cells as wide as the tolerance: ends within it lie in neighbouring
    // cells.
    const double cell = closureTolerance;
    indexed.celled = cell > 0.0 && StepCells(step.stepStart, step.stepEnd, cell, indexed.cells);
    if (!indexed.celled)
        indexed.cells = {};
    if (indexed.celled)
        byCells_[indexed.cells].push_back(position);
    else if (cell > 0.0)
        loose_.push_back(position);
    indexed_.push_back(indexed);
}

// Removes the last indexed step, whose position is therefore at the back of its lists. Emptied
// lists are erased, which lets FindClosure call back() on any list it finds. The entry itself goes
// last, since the reference above points into it.
void BacktrackClosedPath::UnindexStep()
{
    const IndexedStep& indexed = indexed_.back();
    const auto drop = [](auto& map, const auto& key) {
        const auto found = map.find(key);
        found->second.pop_back();
        if (found->second.empty())
            map.erase(found);
    };
    drop(byEntry_, indexed.entry);
    if (indexed.celled)
        drop(byCells_, indexed.cells);
    else if (!loose_.empty() && loose_.back() == static_cast<std::int32_t>(indexed_.size()) - 1)
        loose_.pop_back();
    indexed_.pop_back();
}

void BacktrackClosedPath::SyncIndex()
{
    // The top is left out, so the stack must not be empty. With five steps on the stack, the index
    // ends up with places 0 to 3.
    const std::size_t earlier = stack.size() - 1;
    const auto same = [this](std::size_t place) {
        const IndexedStep& indexed = indexed_[place];
        const Info& step = stack[place];
        return indexed.entry == &*step.entry && indexed.reversed == step.reversed && indexed.start == step.stepStart &&
               indexed.end == step.stepEnd;
    };
    // Only the last indexed step is compared: steps leave from the top, so if it still matches,
    // those below it do too.
    while (indexed_.size() > earlier || (!indexed_.empty() && !same(indexed_.size() - 1)))
        UnindexStep();
    while (indexed_.size() < earlier)
        IndexStep(indexed_.size());
}

// Returns how many steps the loop has and pops the top, which merely repeats the step found; on -1
// the stack stays as it was.
std::int32_t BacktrackClosedPath::FindClosure(const Info& top)
{
    const auto size = static_cast<std::int32_t>(stack.size());
    if (size <= 1)
        return -1;
    SyncIndex();
    const double t2 = closureTolerance * closureTolerance;
    const auto closes = [&](std::int32_t place) {
        const Info& earlier = stack[static_cast<std::size_t>(place)];
        return SquaredDistance(earlier.stepStart, top.stepStart) < t2 &&
               SquaredDistance(earlier.stepEnd, top.stepEnd) < t2;
    };
    // The nearest earlier step: the highest place.
    std::int32_t found = -1;
    // A step through the same entry closes the loop whatever the distances are, and it sets the
    // floor that later finds must exceed.
    if (const auto same = byEntry_.find(&*top.entry); same != byEntry_.end())
        found = same->second.back();
    const auto latestClosing = [&](const std::vector<std::int32_t>& places) {
        for (auto place = places.rbegin(); place != places.rend() && *place > found; ++place)
            if (closes(*place)) {
                found = *place;
                return;
            }
    };
    latestClosing(loose_);
    if (closureTolerance > 0.0) {
        std::array<std::int64_t, 4> centre{};
        if (StepCells(top.stepStart, top.stepEnd, closureTolerance, centre)) {
            std::array<std::int64_t, 4> key{};
            // Ends closer than one cell width differ by at most one cell per coordinate, so 3^4 =
            // 81 keys cover every match. The base-3 digits of d, less 1, are the offsets: d = 40
            // is 1111 and gives the centre cell itself.
            for (int d = 0; d < 81; ++d) {
                int rest = d;
                for (std::size_t i = 0; i < 4; ++i, rest /= 3)
                    key[i] = centre[i] + rest % 3 - 1;
                if (const auto bucket = byCells_.find(key); bucket != byCells_.end())
                    latestClosing(bucket->second);
            }
        } else {
            // An end without a cell: every earlier step is compared.
            for (std::int32_t place = size - 2; place > found; --place)
                if (closes(place)) {
                    found = place;
                    break;
                }
        }
    }
    if (found < 0)
        return -1;
    stack.pop_back();
    // With six steps and a match at place 2, the result is 3: places 2, 3 and 4 form the loop.
    return size - 1 - found;
}

bool BacktrackClosedPath::AcceptPath(std::int32_t k)
{
    // A negative k stands for the whole stack.
    Spend(static_cast<std::uint64_t>(k < 0 ? stack.size() : static_cast<std::size_t>(k)));
    return !(MeasuredArea(BuildPath(k)) < minimumArea);
}

void BacktrackClosedPath::ExtractPath(std::int32_t k)
{
    // The path is built before its entries are erased, as it is made from them.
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
    // A candidate that also touches the step's start would fold the chain back, so it is refused.
    // The unnamed best shows that distance does not rank candidates here.
    if (PointsNear(candidate->start, step.stepStart, t) || PointsNear(candidate->end, step.stepStart, t))
        return false;
    return !OnStack(candidate);
}

bool TrackDeadEnds::AlwaysRejects(const Info& step, Cursor candidate)
{
    const double t = matchTolerance;
    // The same tests as in IsCandidate except OnStack, whose answer changes as the pass goes on.
    return candidate->path == step.entry->path ||
           (!PointsNear(candidate->start, step.stepEnd, t) && !PointsNear(candidate->end, step.stepEnd, t)) ||
           PointsNear(candidate->start, step.stepStart, t) || PointsNear(candidate->end, step.stepStart, t);
}

bool TrackDeadEnds::OnStack(Cursor entry) const
{
    return onStack_.count(&*entry) != 0;
}

void TrackDeadEnds::PushOnStack(Cursor entry)
{
    if (stack.empty())
        stack.push_back(MakeStartInfo(entry));
    else
        CurrentInfo(entry);
    // onStack_ mirrors the stack by entry address, so every push in this class goes through here
    // and Run clears both together.
    onStack_.insert(&*entry);
    Index().Retire(Index().NumberOf(*entry));
}

bool TrackDeadEnds::Advance(double& best)
{
    // The place is kept instead of a reference, and the step is looked up again after the loop, so
    // a push that moves the steps does no harm.
    const std::size_t scanned = stack.size() - 1;
    const std::int64_t meeting = NextMeeting();
    bool pushed = false;
    while (const auto reached = NextInScan(meeting)) {
        stack[scanned].moves = reached->first;
        if (!reached->second->used && IsCandidate(stack[scanned], reached->second, best)) {
            PushOnStack(reached->second);
            pushed = true;
            break;
        }
    }
    Info& step = stack[scanned];
    // If nothing fitted, the scan is set to its end, which marks the entry used and makes the
    // caller's loop stop.
    if (!pushed)
        step.moves = meeting;
    if (step.moves != meeting)
        return false;
    MarkUsed(step.entry);
    return true;
}

std::int32_t TrackDeadEnds::Run()
{
    for (RefEntry& entry : References())
        entry.used = false;
    const auto n = static_cast<std::int32_t>(References().size());
    if (n <= 0)
        return -1;
    DropIndex();
    Index();
    double best = -1.0;
    std::int32_t passes = 0;
    do {
        stack.clear();
        onStack_.clear();
        const Cursor first = References().begin();
        PushOnStack(first);
        while (!Advance(best)) {
        }
        // Turn the chain about and extend it at the other end.
        std::reverse(stack.begin(), stack.end());
        // Each step is turned as well as the order: (0,0)-(1,0), (1,0)-(2,0) becomes (2,0)-(1,0),
        // (1,0)-(0,0), and the chain now grows from (0,0).
        for (Info& step : stack) {
            std::swap(step.stepStart, step.stepEnd);
            step.reversed = !step.reversed;
        }
        Info& start = stack.back();
        // The first entry's step is made afresh, so its scan starts over for the other end; the
        // swap turns it backward again like the rest.
        start = MakeStartInfo(first);
        std::swap(start.stepStart, start.stepEnd);
        start.reversed = true;
        // Its cursors on the first entry of the list.
        start.origin = 0;
        while (!Advance(best)) {
        }
        // Only a lone straight line is a dead end; a lone curve is extracted as an open path. The
        // entry is copied before DropEntries takes it off the list.
        if (stack.size() == 1 && first->straightLine) {
            deadEnds.push_back(*first);
            DropEntries(1);
        } else {
            ExtractPath(-1);
        }
        ++passes;
    } while (passes < n && !References().empty());
    // The sets and the stack refer to list entries, so none are kept beyond the run.
    stack.clear();
    onStack_.clear();
    DropIndex();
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
