/*
 * Searches for chains of loose paths depth first, with the steps on an explicit stack and the path
 * ends in an index. Run starts each pass from the first entry and calls Advance until a chain is
 * extracted or the stack is empty. Advance takes the next nearby entry from NextInScan, keeps the
 * best candidate, and either pushes it and lets TryClose look for a loop, or marks a dead end used
 * and pops it. Marking leaves an entry in its place, so cursor positions still hold; while an
 * index lives, removals go through Erase, which tells the index first.
 */
#include "Offset/ListBacktrack.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace Halvorn {

namespace {

// The visits of a scan as a heap, the nearest move on top.
using ScanVisit = std::pair<std::int64_t, std::int32_t>;
// std::greater turns the standard heap calls, which keep the largest in front, into a heap with
// the smallest move in front. Each heap call on the visits has to use this same order.
constexpr std::greater<ScanVisit> Later{};

// How far from a point the index is asked for ends that may lie within the
// tolerance of it: a little farther, so that no rounding of the box's
// bounds leaves out an end that the touch test takes.
double Reach(const Point<double, 0u>& p, double tolerance)
{
    // The margin grows with the coordinates, as rounding does: for p = (1000, -500) and a
    // tolerance of 0.01 it is about 1.5e-9.
    return tolerance + (std::fabs(p.x) + std::fabs(p.y) + std::fabs(tolerance)) * 1e-12;
}

} // namespace

template <class Entry, class Step>
ListBacktrackIndex<Entry>& ListBacktrack<Entry, Step>::Index()
{
    // Scans and marks hold group and entry numbers of one particular index, so they are cleared
    // whenever a new one is made.
    if (!index_) {
        index_.emplace(References());
        scans_.clear();
        marked_.clear();
        // Entries used already leave the list at the next collection.
        for (std::int32_t number = 0; number < index_->Size(); ++number)
            if (index_->At(number)->used)
                marked_.push_back(number);
    }
    return *index_;
}

template <class Entry, class Step>
void ListBacktrack<Entry, Step>::DropIndex()
{
    index_.reset();
    scans_.clear();
    marked_.clear();
}

template <class Entry, class Step>
std::int32_t ListBacktrack<Entry, Step>::Run()
{
    const auto n = static_cast<std::int32_t>(References().size());
    if (n < 1)
        return -1;
    // An index left from an earlier call need not match the list as it is now, so each run builds
    // its own.
    DropIndex();
    Index();
    double best = -1.0;
    std::int32_t passes = 0;
    do {
        stack.push_back(MakeStartInfo(References().begin()));
        while (!stack.empty() && !Advance(best)) {
        }
        CollectUsedEntries();
        ++passes;
    } while (!References().empty() && passes < n);
    DropIndex();
    return passes;
}

template <class Entry, class Step>
std::int64_t ListBacktrack<Entry, Step>::NextMeeting() const
{
    const Step& top = stack.back();
    const std::int64_t n = index_ ? index_->Size() : static_cast<std::int64_t>(References().size());
    if (n <= 0)
        return top.moves + 1;
    // The next multiple of n strictly beyond moves: with n = 5, moves 0 to 4 give 5 and move 5
    // gives 10. A step resumed at a meeting therefore scans a further round.
    return (top.moves / n + 1) * n;
}

template <class Entry, class Step>
typename ListBacktrack<Entry, Step>::Scan& ListBacktrack<Entry, Step>::TopScan()
{
    ListBacktrackIndex<Entry>& index = Index();
    const Step& top = stack.back();
    const std::size_t depth = stack.size() - 1;
    if (scans_.size() <= depth)
        scans_.resize(depth + 1);
    Scan& scan = scans_[depth];
    const Entry* entry = &*top.entry;
    // The entry's address alone does not identify a scan: the same entry may be run the other way,
    // or places may have shifted after an erasure. A scan already ahead of top.moves would lack
    // visits that are still to come.
    if (scan.entry == entry && scan.erasures == erasures_ && scan.reversed == top.reversed &&
        scan.origin == top.origin && scan.size == index.Size() && scan.end == top.stepEnd && scan.moves <= top.moves)
        return scan;
    scan.entry = entry;
    scan.erasures = erasures_;
    scan.reversed = top.reversed;
    scan.origin = top.origin;
    scan.size = index.Size();
    scan.end = top.stepEnd;
    scan.moves = top.moves;
    scan.visits.clear();
    const std::int32_t own = index.NumberOf(*entry);
    index.GroupsNear(top.stepEnd, Reach(top.stepEnd, matchTolerance), near_);
    Spend(1 + near_.size());
    for (const std::int32_t group : near_) {
        // One member answers for its group, since groups of several hold only straight lines with
        // equal ends, on which AlwaysRejects has to agree. A negative member means nothing but the
        // step's own entry was left.
        const std::int32_t member = index.AnyReachable(group, own);
        if (member < 0 || AlwaysRejects(top, index.At(member)))
            continue;
        if (const auto visit = index.NextVisit(group, top.origin, top.moves, own))
            scan.visits.emplace_back(visit->move, group);
    }
    // The step's own entry was kept out of its group above and gets its own visit here, under -1.
    if (own >= 0 && !AlwaysRejects(top, top.entry))
        scan.visits.emplace_back(index.NextVisitOf(own, top.origin, top.moves), -1);
    std::make_heap(scan.visits.begin(), scan.visits.end(), Later);
    return scan;
}

template <class Entry, class Step>
std::optional<std::pair<std::int64_t, typename ListBacktrack<Entry, Step>::Cursor>> ListBacktrack<
    Entry, Step>::NextInScan(std::int64_t until)
{
    Scan& scan = TopScan();
    ListBacktrackIndex<Entry>& index = Index();
    const Step& top = stack.back();
    const std::int32_t own = index.NumberOf(*top.entry);
    const auto visitOf = [&](std::int32_t group,
                             std::int64_t after) -> std::optional<typename ListBacktrackIndex<Entry>::Visit> {
        if (group < 0)
            return typename ListBacktrackIndex<Entry>::Visit{index.NextVisitOf(own, top.origin, after), own};
        return index.NextVisit(group, top.origin, after, own);
    };
    while (!scan.visits.empty() && scan.visits.front().first <= until) {
        std::pop_heap(scan.visits.begin(), scan.visits.end(), Later);
        const auto [move, group] = scan.visits.back();
        scan.visits.pop_back();
        // Entries of the group may have been taken since the move was noted:
        // where the cursors reach the group now.
        const auto reached = visitOf(group, top.moves);
        if (!reached)
            continue;
        // The noted move is out of date, so the group goes back with its present one and the loop
        // again takes whichever visit is nearest.
        if (reached->move != move) {
            scan.visits.emplace_back(reached->move, group);
            std::push_heap(scan.visits.begin(), scan.visits.end(), Later);
            continue;
        }
        // The group returns with its following visit, so that its other members and later rounds
        // are still reached.
        if (const auto after = visitOf(group, move)) {
            scan.visits.emplace_back(after->move, group);
            std::push_heap(scan.visits.begin(), scan.visits.end(), Later);
        }
        scan.moves = move;
        Spend(1);
        return std::make_pair(move, index.At(reached->number));
    }
    return std::nullopt;
}

template <class Entry, class Step>
bool ListBacktrack<Entry, Step>::Advance(double& best)
{
    // The scan must not run past the meeting: there the round is complete and the step has to be
    // decided.
    const std::int64_t meeting = NextMeeting();
    const auto reached = NextInScan(meeting);
    Step& top = stack.back();
    top.moves = reached ? reached->first : meeting;
    if (reached) {
        const Cursor moved = reached->second;
        // NextInScan can hand out the step's own entry whatever its flag says, so used is tested
        // here too.
        if (!moved->used && IsCandidate(top, moved, best)) {
            top.best = moved;
            top.hasBest = true;
        }
        // A near enough candidate is taken at once (the squared gap against
        // the tolerance itself).
        if (best > -0.1 && best < closureTolerance && top.hasBest) {
            // The cursor is copied and top is left alone after CurrentInfo, whose push may
            // reallocate the stack.
            const Cursor chosen = top.best;
            CurrentInfo(chosen);
            best = -1.0;
            return TryClose();
        }
        // An entry can be reached on the very move of the meeting: with n = 5, move 5 is the
        // forward cursor's third step. Only then does the round end in this same call.
        if (top.moves != meeting)
            return false;
    }
    // The whole list has been scanned for this step: a path may still close
    // on itself.
    if (!top.entry->straightLine && !top.entry->used && IsCandidate(top, top.entry, best)) {
        top.best = top.entry;
        top.hasBest = true;
    }
    // A step returned to after a dead end still has hasBest set from its earlier choice; best,
    // reset to -1, shows that this round has found nothing yet.
    if (best > -0.1 && top.hasBest) {
        const Cursor chosen = top.best;
        CurrentInfo(chosen);
        best = -1.0;
        return TryClose();
    }
    // The step below resumes from its own moves, which stayed on the stack, and can no longer
    // choose this entry.
    MarkUsed(top.entry);
    stack.pop_back();
    best = -1.0;
    return false;
}

template <class Entry, class Step>
void ListBacktrack<Entry, Step>::CurrentInfo(Cursor entry)
{
    ListBacktrackIndex<Entry>& index = Index();
    const Step previous = stack.back();
    Step step = MakeInfo(previous, entry);
    step.entry = entry;
    // The origin is the present place, not the fixed number: once two earlier entries have left
    // the list, number 7 stands at place 5.
    step.origin = index.Place(index.NumberOf(*entry));
    step.moves = 0;
    step.hasBest = false;
    step.best = entry;
    stack.push_back(step);
}

template <class Entry, class Step>
bool ListBacktrack<Entry, Step>::TryClose()
{
    // FindClosure may pop the repeating top, so the stack's back is read afresh below and can be
    // an earlier step.
    const std::int32_t k = FindClosure(stack.back());
    if (k == -1)
        return false;
    if (!AcceptPath(k)) {
        MarkUsed(stack.back().entry);
        stack.pop_back();
        return false;
    }
    ExtractPath(k);
    stack.clear();
    return true;
}

template <class Entry, class Step>
void ListBacktrack<Entry, Step>::MarkUsed(Cursor entry)
{
    entry->used = true;
    ListBacktrackIndex<Entry>& index = Index();
    if (const std::int32_t number = index.NumberOf(*entry); number >= 0) {
        // Retiring takes the entry out of the groups but not out of the place count, so the
        // origins and moves of the steps on the stack stay right.
        index.Retire(number);
        marked_.push_back(number);
    }
}

template <class Entry, class Step>
void ListBacktrack<Entry, Step>::Erase(Cursor entry)
{
    if (index_) {
        // The index has to be told while the list node still exists, because it reads the entry to
        // forget it.
        if (const std::int32_t number = index_->NumberOf(*entry); number >= 0)
            index_->Remove(number);
        // The places have changed: every scan is gathered anew.
        ++erasures_;
    }
    References().erase(entry);
    if (work != nullptr)
        work->Settle(1);
}

template <class Entry, class Step>
void ListBacktrack<Entry, Step>::CollectUsedEntries()
{
    List& list = References();
    if (!index_) {
        for (auto it = list.begin(); it != list.end();) {
            if (it->used) {
                usedEntries.push_back(*it);
                it = list.erase(it);
                if (work != nullptr)
                    work->Settle(1);
            } else {
                ++it;
            }
        }
        return;
    }
    // The marked entries in list order (their numbers').
    std::sort(marked_.begin(), marked_.end());
    marked_.erase(std::unique(marked_.begin(), marked_.end()), marked_.end());
    const std::vector<std::int32_t> marked = std::move(marked_);
    marked_.clear();
    for (const std::int32_t number : marked) {
        // An entry marked used may have been extracted since; its cursor is then no longer valid
        // and must not be followed.
        if (!index_->InList(number))
            continue;
        const Cursor entry = index_->At(number);
        if (!entry->used)
            continue;
        usedEntries.push_back(*entry);
        Erase(entry);
    }
}

template <class Entry, class Step>
Path ListBacktrack<Entry, Step>::BuildPath(std::int32_t k) const
{
    const auto size = static_cast<std::int32_t>(stack.size());
    const std::int32_t count = k < 0 ? size : std::min(k, size);
    // With five steps on the stack, k = 2 takes steps 3 and 4, while -1 or 9 takes all five.
    Path result;
    for (std::int32_t i = size - count; i < size; ++i) {
        const Step& step = stack[static_cast<std::size_t>(i)];
        const Path piece = step.reversed ? step.entry->path->Reversed() : *step.entry->path;
        if (i == size - count)
            result = piece;
        else
            result.AppendSegmentsOf(piece);
    }
    return result;
}

template <class Entry, class Step>
void ListBacktrack<Entry, Step>::EraseTopEntries(std::int32_t k)
{
    const auto size = static_cast<std::int32_t>(stack.size());
    const std::int32_t count = k < 0 ? size : std::min(k, size);
    // Each entry once, gathered before any is erased.
    std::vector<Cursor> entries;
    std::set<const Entry*> seen;
    for (std::int32_t i = size - count; i < size; ++i) {
        const Cursor entry = stack[static_cast<std::size_t>(i)].entry;
        // Should a chain hold one entry twice, a second Erase would use a cursor that the first
        // had made invalid.
        if (seen.insert(&*entry).second)
            entries.push_back(entry);
    }
    for (const Cursor entry : entries)
        Erase(entry);
}

// The member definitions are in this source, so the header's extern template depends on this
// instantiation.
template class ListBacktrack<RefEntry, Info>;

} // namespace Halvorn
