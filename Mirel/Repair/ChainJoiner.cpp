// The joiner's chain building, bookkeeping and reset.
#include "Repair/ChainJoiner.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Figures/FigureAngles.h"
#include "Figures/FigureIntersections.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {
constexpr std::size_t initialSuccessors = 71;
} // namespace

// Null stands for no list, an index under minIndex, or one past the end. The pointer may go stale
// once the list grows.
CurveRecord* JoinLineList::Template(std::int32_t s, std::int32_t minIndex)
{
    if (!templates || s < minIndex || s < 0 || static_cast<std::size_t>(s) >= templates->size())
        return nullptr;
    return &(*templates)[static_cast<std::size_t>(s)];
}

bool JoinLineList::TemplateIs(std::int32_t s, std::int32_t kind, std::int32_t minIndex)
{
    const CurveRecord* record = Template(s, minIndex);
    return record && record->kind == kind;
}

std::int32_t JoinLineList::NextTemplateIndex()
{
    // Slot 0 is filled with a blank record, so the first index handed out is 1 and a source below
    // 1 can mean no template. Adding the record for the returned index is left to the caller.
    if (templates->empty())
        templates->emplace_back();
    return static_cast<std::int32_t>(templates->size());
}

ChainJoiner::ChainJoiner(AccessPPList* workingFigure) : figure(workingFigure)
{
    Reset();
}

void ChainJoiner::Reset()
{
    lines.Reset();
    lines.inputCopy = FigureLine();
    lines.firstLine = FigureLine();
    // In this table -1 is an open end, -2 a dropped chain, and 0 or more the chain joined on.
    successor.assign(initialSuccessors, -1);
    previewMode = false;
    storedChain_ = storedIndex_ = -1;
    figureContainment_.reset();
    runCount = 0;
    singleSource = true;
    untaggedLines = 0;
    sourceChanges = 0;
    firstSource = -1;
    openChains = 0;
    lineCount = 0;
}

FigureLine* ChainJoiner::LastStored()
{
    NoteChanged(storedChain_);
    std::vector<FigureLine>* chain = storedChain_ >= 0 ? lines.ChainLines(storedChain_) : nullptr;
    if (!chain || storedIndex_ < 0 || static_cast<std::size_t>(storedIndex_) >= chain->size())
        return nullptr;
    return &(*chain)[static_cast<std::size_t>(storedIndex_)];
}

std::vector<FigureLine>& ChainJoiner::Lines(std::int32_t k)
{
    // Whoever is handed the lines may change them.
    NoteChanged(k);
    std::vector<FigureLine>* chain = lines.ChainLines(k);
    if (!chain) {
        // An unknown number gets a shared scratch list, emptied at each such call; lines put in it
        // are lost.
        noLines_.clear();
        return noLines_;
    }
    return *chain;
}

std::int32_t& ChainJoiner::Cached(std::int32_t k)
{
    NoteChanged(k);
    return lines.lineCount[static_cast<std::size_t>(k)];
}

void ChainJoiner::NoteChanged(std::int32_t k)
{
    if (!noting_ || allChanged_)
        return;
    // A number outside the marks, such as a chain added since the last full count, makes the next
    // Refresh count everything.
    if (k < 0 || static_cast<std::size_t>(k) >= changedMark_.size()) {
        allChanged_ = true;
        return;
    }
    if (!changedMark_[static_cast<std::size_t>(k)]) {
        changedMark_[static_cast<std::size_t>(k)] = true;
        changed_.push_back(k);
    }
}

void ChainJoiner::EraseLines(std::int32_t a, std::int32_t b, std::int32_t k)
{
    NoteChanged(k);
    lines.EraseLines(a, b, k);
}

void ChainJoiner::AddLineToChain(const FigureLine& line, std::int32_t k)
{
    NoteChanged(k);
    lines.AddLineToChain(line, k);
}

bool ChainJoiner::Live(std::int32_t k) const
{
    return k >= 0 && static_cast<std::size_t>(k) < successor.size() && successor[static_cast<std::size_t>(k)] != -2;
}

// Goes round once and gives up on returning to i: with 5 chains and i 4 it tries 0, 1, 2, 3. i
// must be a number below ChainCount(). Chains already joined count as live, and withLines goes by
// the cached counts.
std::int32_t ChainJoiner::NextLive(std::int32_t i, bool withLines) const
{
    const std::int32_t n = ChainCount();
    if (n <= 1)
        return -1;
    for (std::int32_t k = (i + 1) % n; k != i; k = (k + 1) % n)
        if (Live(k) && (!withLines || lines.lineCount[static_cast<std::size_t>(k)] > 0))
            return k;
    return -1;
}

std::int32_t ChainJoiner::OpenJoint(std::int32_t i)
{
    if (successor[static_cast<std::size_t>(i)] != -1 || Lines(i).empty())
        return -1;
    const std::int32_t j = NextLive(i);
    return j >= 0 && !Lines(j).empty() ? j : -1;
}

std::int32_t ChainJoiner::PreviousLive(std::int32_t i) const
{
    const std::int32_t n = ChainCount();
    if (n <= 1)
        return -1;
    // Adding n - 1 steps back without a negative remainder: with 5 chains, 0 leads to 4.
    for (std::int32_t k = (i + n - 1) % n; k != i; k = (k + n - 1) % n)
        if (Live(k))
            return k;
    return -1;
}

std::int32_t ChainJoiner::LowestAffected(std::int32_t k) const
{
    const std::int32_t n = ChainCount();
    if (n <= 0)
        return 0;
    // A change to k can alter the pairings of the live chains before it. With 6 live chains, k 3
    // gives 1, the lowest of 3, 4, 2 and 1. For k 5 the step onward wraps, so the result is 0.
    std::int32_t lowest = std::min(k, (k + 1) % n);
    for (const std::int32_t c : {PreviousLive(k), PreviousLive((k + n - 1) % n)})
        if (c >= 0)
            lowest = std::min(lowest, c);
    return lowest;
}

void ChainJoiner::NoteArcChange(std::int32_t& touched, std::int32_t a, std::int32_t b) const
{
    for (const std::int32_t k : {a, b})
        if (k >= 0)
            touched = std::min(touched, LowestAffected(k));
}

void ChainJoiner::DropInArcPass(std::int32_t& touched, std::int32_t a, std::int32_t b, std::int32_t g)
{
    // Both steps come before DropChain, which changes who is live and clears the entries naming g.
    // The chains joined to g open again, so touched must reach down to them.
    NoteArcChange(touched, a, b);
    for (const std::int32_t k : successor.NamingChain(g, static_cast<std::size_t>(std::max(ChainCount(), 0))))
        touched = std::min(touched, k);
    DropChain(g);
}

// Both chains must have lines, and i must have been open, or openChains would drift.
void ChainJoiner::Link(std::int32_t i, std::int32_t j)
{
    Lines(i).back().endRef = 1;
    Lines(j).front().startRef = 1;
    successor[static_cast<std::size_t>(i)] = j;
    --openChains;
}

void ChainJoiner::RecountOpen()
{
    openChains = 0;
    for (std::int32_t k = 0; k < ChainCount(); ++k)
        if (successor[static_cast<std::size_t>(k)] == -1)
            ++openChains;
}

std::int32_t ChainJoiner::DropChain(std::int32_t g, bool subtract)
{
    // The chain keeps its number, so the numbers of the others do not shift. The open count is
    // taken afresh from the table, as g may have been open itself and several entries may have
    // named it.
    successor[static_cast<std::size_t>(g)] = -2;
    // The chains joined to g become open ends: found through the table, not
    // by a walk over every chain, which made removing many chains quadratic.
    const auto count = static_cast<std::size_t>(std::max(ChainCount(), 0));
    for (const std::int32_t k : successor.NamingChain(g, count))
        successor[static_cast<std::size_t>(k)] = -1;
    openChains = successor.OpenBelow(count);
    if (subtract)
        lineCount -= Cached(g);
    return 0;
}

// Takes the line by value, so its stored length and angle are refreshed without touching the
// caller's. Raises the chain's cached count but not lineCount.
void ChainJoiner::AppendLine(std::int32_t k, FigureLine line)
{
    line.Length(true);
    line.AngleCentidegStored(true);
    AddLineToChain(line, k);
    ++Cached(k);
}

void ChainJoiner::EraseLast(std::int32_t k)
{
    const auto n = static_cast<std::int32_t>(Lines(k).size());
    if (n == 0)
        return;
    EraseLines(n - 1, n - 1, k);
    --lineCount;
}

void ChainJoiner::EraseFirst(std::int32_t k)
{
    if (Lines(k).empty())
        return;
    EraseLines(0, 0, k);
    --lineCount;
}

double ChainJoiner::DistanceToChain(const FigurePoint& p) const
{
    return lines.DistanceToCurrentChain(p);
}

std::int32_t ChainJoiner::CloseChainUnchecked(bool join)
{
    // Chains closed straight in the line list have no entry of their own.
    if (successor.size() <= static_cast<std::size_t>(ChainCount()))
        successor.resize(static_cast<std::size_t>(ChainCount()) + 1, -1);
    // The entry must be written while ChainCount() still names the chain being closed, before
    // lines.CloseChain. The value returned is the number of the chain built next.
    successor[static_cast<std::size_t>(ChainCount())] = -1;
    successor.push_back(-1);
    ++openChains;
    lines.CloseChain(join);
    return ChainCount();
}

std::int32_t ChainJoiner::CloseChain(bool join)
{
    if (lines.BuildLineCount() == 0)
        return 0;
    return CloseChainUnchecked(join);
}

// Absorbs the line into the last one, adds it to the chain being built, or closes that chain
// first. L itself is changed: its references are reset and its ends may move to a meeting point.
// An absorbed line leaves the returned lineCount as it was.
std::int32_t ChainJoiner::AddLine(FigureLine& L)
{
    // Which sources the lines come from decides the last steps of Run.
    if (singleSource) {
        const std::int32_t s = L.sourcePoint;
        if (firstSource == -1) {
            if (s >= 1)
                firstSource = s;
            else
                ++untaggedLines;
        } else if (s < 1) {
            ++untaggedLines;
        } else if (s != firstSource) {
            ++sourceChanges;
        }
        // firstSource stays fixed, so with sources 4, 5, 5 both fives count as changes and
        // singleSource is lost until Reset.
        if (untaggedLines > 2 || sourceChanges > 1)
            singleSource = false;
    }
    L.Length(true);
    L.AngleCentidegStored(true);
    // The line as it came in, before any trimming. It is kept as inputCopy so that the next call
    // can restore a line trimmed too far.
    const FigureLine C = L;
    L.startRef = L.endRef = -1;
    const std::int32_t distance = lines.distance;

    // P is the list's copy of the last line and drives the tests; Q is the line stored in the
    // chain and takes the result.
    FigureLine& P = lines.lastAddedLine;
    FigureLine* Q = LastStored();
    if (lines.BuildLineCount() == 0 || !Q) {
        if (lines.BuildLineCount() == 0)
            lines.firstLine = L;
        else
            CloseChainUnchecked(false);
    } else if (SamePoint(P.end, L.start)) {
        // An exact meet: a change of source ends the chain, linked on.
        if (P.sourcePoint != L.sourcePoint) {
            CloseChainUnchecked(false);
            // After the close, the closed chain is ChainCount() - 1 and the one now built is
            // ChainCount(): closing chain 4 makes entry 4 name 5. LastStored still finds the old
            // chain by its number.
            successor[static_cast<std::size_t>(ChainCount() - 1)] = ChainCount();
            LastStored()->endRef = 1;
            L.startRef = 1;
        }
    } else if (P.sourcePoint == L.sourcePoint && SegmentsCross(P, L)) {
        FigurePoint X;
        if (LineIntersection(P, L, X) == parallelLines) {
            // Collinear overlap: the new line is absorbed into the stored one.
            Q->end = L.end;
            Q->end.var2 = -1;
            Q->Length(true);
            lines.inputCopy = C;
            return lineCount;
        }
        const std::int32_t t = L.start.aux1 == P.end.aux1 ? P.end.aux1 : 0;
        MoveTo(L.start, X);
        L.start.aux1 = t;
        L.start.turn = -99999;
        MoveTo(Q->end, X);
        Q->end.aux1 = t;
        Q->end.turn = -99999;
        Q->endRef = 1;
        L.startRef = 1;
        P = *Q;
        // A new line trimmed to almost nothing keeps its extent as added.
        if (L.Length() <= 19.0 && C.length >= distance - 200) {
            // The end is laid off from the crossing by the original vector. With distance 400, a
            // line from (0,0) to (300,0) cut at (290,0) is left with 10 and gets its end at
            // (590,0).
            L.end.x = X.x + (C.end.x - C.start.x);
            L.end.y = X.y + (C.end.y - C.start.y);
            L.end.turn = -99999;
            L.startRef = 1;
        }
        // So does a previous line trimmed to almost nothing.
        FigureLine& copy = lines.inputCopy;
        // The start test makes sure that inputCopy still belongs to P. The start is then laid off
        // backwards from X, and both P and Q get it.
        if (SamePoint(P.start, copy.start) && copy.length > 60 && P.Length(true) <= 19.0 &&
            copy.Length() >= distance - 200) {
            P.start.turn = -99999;
            P.start.x = X.x - (copy.end.x - copy.start.x);
            P.start.y = X.y - (copy.end.y - copy.start.y);
            Q->start = P.start;
            Q->start.var2 = -1;
            Q->end.var2 = -1;
            Q->end.turn = -99999;
            Q->endRef = 1;
        }
    } else {
        bool continues = false;
        FigurePoint X;
        if (L.start.aux1 > 0 && L.start.aux1 == P.end.aux1 && LineIntersection(P, L, X) != parallelLines) {
            // Both ends came from one vertex.
            const std::int32_t a = AngleDiffCentideg(L.dir, P.dir);
            const std::int32_t d1 = AngleDiffCentideg(L.dir, FigureLine(L.end, X).AngleCentideg());
            const std::int32_t d2 = AngleDiffCentideg(P.dir, FigureLine(X, P.start).AngleCentideg());
            const std::int32_t reach = std::max(PointDistance(L.end, X), PointDistance(P.start, X));
            if (std::abs(d1) + std::abs(d2) <= 500 && reach < 2 * distance) {
                MoveTo(L.start, X);
                MoveTo(P.end, X);
                Q->end = P.end;
                Q->end.turn = -99999;
                L.startRef = 1;
                continues = true;
            } else if (a >= -499 && a <= 499 && L.end.aux1 == P.end.aux1) {
                // A short near-parallel line merges into the previous one.
                const std::int32_t m = PointDistance(LineMidpoint(P), LineMidpoint(L));
                const std::int32_t sum = P.length + L.length;
                // Near means a midpoint distance below both lengths or below about 0.6 of their
                // sum: with P 400 and L 80, 2 * m must be under 480 + 96 = 576.
                const bool near = (L.length > m && P.length > m) || 2 * m < sum + sum / 5;
                if (near && L.length <= 99 && P.length <= 499) {
                    P.end = L.end;
                    P.Length(true);
                    Q->end = P.end;
                    Q->length = P.length;
                    return lineCount;
                }
            }
        }
        if (!continues)
            CloseChainUnchecked(false);
    }
    lines.inputCopy = C;
    L.Length(true);
    lines.AddLine(L);
    storedChain_ = ChainCount();
    storedIndex_ = lines.BuildLineCount() - 1;
    return ++lineCount;
}

void ChainJoiner::RefreshAll()
{
    const auto count = static_cast<std::size_t>(std::max(ChainCount(), 0));
    const auto linesOf = [this](std::int32_t k) {
        const std::vector<FigureLine>* chain = lines.ChainLines(k);
        return chain ? static_cast<std::int32_t>(chain->size()) : 0;
    };
    refreshChanged_ = ChainCount();
    // The chains found empty now, marked by their number.
    std::vector<bool> removed(count, false);
    for (std::int32_t k = 0; k < ChainCount(); ++k) {
        SuccessorTable::Entry s = successor[static_cast<std::size_t>(k)];
        if (s == -2)
            continue;
        const std::int32_t n = linesOf(k);
        std::int32_t& cached = lines.lineCount[static_cast<std::size_t>(k)];
        if (n != cached)
            cached = n;
        if (n == 0) {
            // s stands for the table's own entry, so this drops the chain there.
            s = -2;
            removed[static_cast<std::size_t>(k)] = true;
        }
    }
    openChains = lineCount = 0;
    for (std::int32_t k = 0; k < ChainCount(); ++k) {
        SuccessorTable::Entry s = successor[static_cast<std::size_t>(k)];
        if (s == -2)
            continue;
        lineCount += lines.lineCount[static_cast<std::size_t>(k)];
        if (s == -1) {
            ++openChains;
        } else if (s >= 0 && s < ChainCount() && removed[static_cast<std::size_t>(static_cast<std::int32_t>(s))]) {
            s = -1;
            ++openChains;
            refreshChanged_ = std::min(refreshChanged_, k);
        }
    }
    for (std::int32_t k = 0; k < ChainCount(); ++k)
        if (removed[static_cast<std::size_t>(k)])
            refreshChanged_ = std::min(refreshChanged_, LowestAffected(k));
    if (!noting_)
        return;
    // What was counted, for the Refreshes that follow.
    counted_.assign(count, 0);
    for (std::size_t k = 0; k < count; ++k)
        if (successor[k] != -2)
            counted_[k] = lines.lineCount[k];
    countedLines_ = lineCount;
    changed_.clear();
    changedMark_.assign(count, false);
    allChanged_ = false;
    std::vector<std::int32_t> written;
    // Taking the changes here discards the writes made above; otherwise the next Refresh would
    // take them for new ones.
    successor.TakeChanges(written);
}

// Recounts just the chains noted since the last count and adjusts the totals. Falls back to
// RefreshAll when noting is off, a change had no known chain, the number of chains differs, or the
// table cannot name its changes.
void ChainJoiner::Refresh()
{
    const auto count = static_cast<std::size_t>(std::max(ChainCount(), 0));
    std::vector<std::int32_t> relinked;
    if (!noting_ || allChanged_ || counted_.size() != count || !successor.TakeChanges(relinked)) {
        RefreshAll();
        return;
    }
    // An entry can change without its lines being handed out, as when a chain is set to -2, so
    // these count as changed too. Noting one outside the marks sets allChanged_, hence the second
    // check.
    for (const std::int32_t k : relinked)
        NoteChanged(k);
    if (allChanged_) {
        RefreshAll();
        return;
    }
    // Only the chains noted can have changed: every other live chain still
    // holds the lines counted, at least one.
    std::vector<std::int32_t> removed;
    for (const std::int32_t k : changed_) {
        SuccessorTable::Entry s = successor[static_cast<std::size_t>(k)];
        if (s == -2)
            continue;
        const std::vector<FigureLine>* chain = lines.ChainLines(k);
        const auto n = chain ? static_cast<std::int32_t>(chain->size()) : 0;
        lines.lineCount[static_cast<std::size_t>(k)] = n;
        if (n == 0) {
            s = -2;
            removed.push_back(k);
        }
    }
    refreshChanged_ = ChainCount();
    // A separate loop, so that the emptied chains are all dropped before live neighbours are
    // looked up.
    for (const std::int32_t g : removed) {
        refreshChanged_ = std::min(refreshChanged_, LowestAffected(g));
        for (const std::int32_t k : successor.NamingChain(g, count)) {
            successor[static_cast<std::size_t>(k)] = -1;
            refreshChanged_ = std::min(refreshChanged_, k);
        }
    }
    for (const std::int32_t k : changed_) {
        const auto slot = static_cast<std::size_t>(k);
        const std::int32_t now = successor[slot] == -2 ? 0 : lines.lineCount[slot];
        // Adds the difference: a chain counted with 7 lines and now holding 4 changes the total by
        // -3, a dropped one by -7. Storing now keeps the next difference right.
        countedLines_ += now - counted_[slot];
        counted_[slot] = now;
        changedMark_[slot] = false;
    }
    changed_.clear();
    successor.TakeChanges(relinked);
    lineCount = static_cast<std::int32_t>(countedLines_);
    openChains = successor.OpenBelow(count);
}

} // namespace Halvorn::Mirel
