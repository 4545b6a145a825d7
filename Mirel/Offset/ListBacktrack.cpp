#include "Offset/ListBacktrack.h"

#include <algorithm>
#include <set>

namespace Halvorn {

template <class Entry, class Step>
std::int32_t ListBacktrack<Entry, Step>::Run()
{
    const auto n = static_cast<std::int32_t>(References().size());
    if (n < 1)
        return -1;
    double best = -1.0;
    std::int32_t passes = 0;
    do {
        stack.push_back(MakeStartInfo(References().begin()));
        while (!stack.empty() && !Advance(best)) {
        }
        CollectUsedEntries();
        ++passes;
    } while (!References().empty() && passes < n);
    return passes;
}

template <class Entry, class Step>
typename ListBacktrack<Entry, Step>::Cursor ListBacktrack<Entry, Step>::MoveCursor(Step& step, bool& test)
{
    List& list = References();
    test = true;
    if (!step.turn) {
        step.turn = true;
        if (++step.forward == list.end())
            step.forward = list.begin();
        return step.forward;
    }
    step.turn = false;
    step.backward = step.backward == list.begin() ? std::prev(list.end()) : std::prev(step.backward);
    test = step.backward != step.forward;
    return step.backward;
}

template <class Entry, class Step>
bool ListBacktrack<Entry, Step>::Advance(double& best)
{
    Step& top = stack.back();
    bool test = false;
    const Cursor moved = MoveCursor(top, test);
    if (test && !moved->used && IsCandidate(top, moved, best)) {
        top.best = moved;
        top.hasBest = true;
    }
    // A near enough candidate is taken at once (the squared gap against the
    // tolerance itself).
    if (best > -0.1 && best < closureTolerance && top.hasBest) {
        const Cursor chosen = top.best;
        CurrentInfo(chosen);
        best = -1.0;
        return TryClose();
    }
    if (top.forward != top.backward)
        return false;
    // The whole list has been scanned for this step: a path may still close
    // on itself.
    if (!top.entry->straightLine && !top.entry->used && IsCandidate(top, top.entry, best)) {
        top.best = top.entry;
        top.hasBest = true;
    }
    if (best > -0.1 && top.hasBest) {
        const Cursor chosen = top.best;
        CurrentInfo(chosen);
        best = -1.0;
        return TryClose();
    }
    top.entry->used = true;
    stack.pop_back();
    best = -1.0;
    return false;
}

template <class Entry, class Step>
void ListBacktrack<Entry, Step>::CurrentInfo(Cursor entry)
{
    const Step previous = stack.back();
    Step step = MakeInfo(previous, entry);
    step.entry = entry;
    step.forward = step.backward = entry;
    step.turn = false;
    step.hasBest = false;
    step.best = entry;
    stack.push_back(step);
}

template <class Entry, class Step>
bool ListBacktrack<Entry, Step>::TryClose()
{
    const std::int32_t k = FindClosure(stack.back());
    if (k == -1)
        return false;
    if (!AcceptPath(k)) {
        stack.back().entry->used = true;
        stack.pop_back();
        return false;
    }
    ExtractPath(k);
    stack.clear();
    return true;
}

template <class Entry, class Step>
void ListBacktrack<Entry, Step>::CollectUsedEntries()
{
    List& list = References();
    for (auto it = list.begin(); it != list.end();) {
        if (it->used) {
            usedEntries.push_back(*it);
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}

template <class Entry, class Step>
Path ListBacktrack<Entry, Step>::BuildPath(std::int32_t k) const
{
    const auto size = static_cast<std::int32_t>(stack.size());
    const std::int32_t count = k < 0 ? size : std::min(k, size);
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
        if (seen.insert(&*entry).second)
            entries.push_back(entry);
    }
    for (const Cursor entry : entries)
        References().erase(entry);
}

template class ListBacktrack<RefEntry, Info>;

} // namespace Halvorn
