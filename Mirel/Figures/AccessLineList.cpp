/*
 * Keeps chains of figure lines together with the events of their ends, which serve to sort and
 * link them. Lines go into the open chain at index top, and CloseChain finishes it and opens the
 * next. SelectChain points the cursor at a closed chain, on which the reading, marking, sorting
 * and linking methods then work. Per-chain data lies in parallel vectors where one index means one
 * chain, so reordering has to touch them all. The cursor points into heap-held slots: it survives
 * growth of the vectors but not the removal of its slot.
 */
#include "Figures/AccessLineList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Figures/EngineLog.h"
#include "Figures/EngineText.h"
#include "Figures/FigureAngles.h"

namespace Halvorn::Mirel {

namespace {
// Starting length of the second group of per-chain vectors. Reset allocates slot 0 alone; the
// other entries of slots_ stay null until CloseChain reaches them.
constexpr std::size_t secondGroupSlots = 50;

const FigureLine unsetLine(UnsetFigurePoint, UnsetFigurePoint);
} // namespace

// Reset leaves chain 0 open, so lines can be added right after construction.
AccessLineList::AccessLineList()
{
    Reset();
}

// State -1 marks the end as not yet examined; LinkLineEnds turns it into 0 or 1 and passes over
// events that already have such a value.
SweepEvent AccessLineList::LineEvent(const FigurePoint& p, std::int32_t line, std::int32_t chain, bool start)
{
    SweepEvent e;
    e.key = -99999;
    e.x = p.x;
    e.y = p.y;
    e.line = line;
    e.state = -1;
    e.chain = chain;
    e.kind = 0;
    e.isStart = start ? 1 : 0;
    return e;
}

// Returns to one empty open chain at index 0. Clearing slots_ destroys the storage the cursor
// points to, so the three current pointers are set again before anything can read through them.
void AccessLineList::Reset()
{
    slots_.clear();
    bounds.assign(1, ChainBounds{});
    chainValue.assign(1, 0.0f);
    chainKind.assign(1, 7u);
    chainRef1.assign(1, -1);
    chainRef2.assign(1, -1);
    chainRef3.assign(1, -1);
    chainRef4.assign(1, -1);
    linkB.assign(1, -1);
    chainFlags.assign(1, 0u);
    level.assign(secondGroupSlots, 0);
    parent.assign(secondGroupSlots, -1);
    lineCount.assign(secondGroupSlots, 0);
    type.assign(secondGroupSlots, 7u);
    linkA.assign(secondGroupSlots, -1);
    chainTag.assign(secondGroupSlots, 0);
    slots_.resize(secondGroupSlots);
    slots_[0] = std::make_unique<Slot>();
    currentLines_ = &slots_[0]->lines;
    currentFirst_ = &slots_[0]->first;
    currentSecond_ = &slots_[0]->second;
    top = currentIndex_ = selectedLines_ = selectedFirstEvents_ = buildLines_ = 0;
    overallBounds.count = 0;
    lastAddedLine.start = UnsetFigurePoint;
    lastAddedLine.end = UnsetFigurePoint;
    userIndex = -1;
    userFlag = false;
}

// Resolves -1 to the open chain and writes the real index back into k, so that callers can go on
// to use k for bounds or lineCount. Indices above top give null even where the reserve has
// entries.
AccessLineList::Slot* AccessLineList::ChainSlot(std::int32_t& k) const
{
    if (k == -1)
        k = top;
    return k >= 0 && k <= top ? SlotAt(k) : nullptr;
}

void AccessLineList::WidenBoxes(std::int32_t k, const FigureLine& line)
{
    ChainBounds& box = bounds[static_cast<std::size_t>(k)];
    box.Add(line.start);
    box.Add(line.end);
    overallBounds.Add(line.start);
    overallBounds.Add(line.end);
}

// Null has two causes: an index outside slots_, or a reserve entry whose slot has not been
// allocated.
AccessLineList::Slot* AccessLineList::SlotAt(std::int32_t k) const
{
    if (k < 0 || static_cast<std::size_t>(k) >= slots_.size())
        return nullptr;
    return slots_[static_cast<std::size_t>(k)].get();
}

// selectedLines_ is a count remembered by SelectChain and can differ from the storage after lines
// were changed elsewhere. The clamp keeps every index below the result valid for currentLines_.
std::int32_t AccessLineList::Selected() const
{
    if (!currentLines_)
        return 0;
    return std::clamp(selectedLines_, 0, static_cast<std::int32_t>(currentLines_->size()));
}

// Unlike ChainSlot this is not limited to top, but beyond it the reserve slots are null, so the
// answer is null as well.
const std::vector<FigureLine>* AccessLineList::ChainLines(std::int32_t k) const
{
    const Slot* slot = SlotAt(k == -1 ? top : k);
    return slot ? &slot->lines : nullptr;
}

std::vector<FigureLine>* AccessLineList::ChainLines(std::int32_t k)
{
    Slot* slot = SlotAt(k == -1 ? top : k);
    return slot ? &slot->lines : nullptr;
}

const std::vector<SweepEvent>* AccessLineList::FirstEvents(std::int32_t k) const
{
    const Slot* slot = SlotAt(k == -1 ? top : k);
    return slot ? &slot->first : nullptr;
}

std::vector<SweepEvent>* AccessLineList::FirstEvents(std::int32_t k)
{
    Slot* slot = SlotAt(k == -1 ? top : k);
    return slot ? &slot->first : nullptr;
}

// The second events stay empty until BuildYEvents fills them for the selected chain; the first
// events come with the lines.
const std::vector<SweepEvent>* AccessLineList::SecondEvents(std::int32_t k) const
{
    const Slot* slot = SlotAt(k == -1 ? top : k);
    return slot ? &slot->second : nullptr;
}

std::vector<SweepEvent>* AccessLineList::SecondEvents(std::int32_t k)
{
    Slot* slot = SlotAt(k == -1 ? top : k);
    return slot ? &slot->second : nullptr;
}

std::int32_t AccessLineList::AddLine(FigureLine& line)
{
    Slot* slot = SlotAt(top);
    if (!slot || static_cast<std::size_t>(top) >= bounds.size())
        return -1;
    // The first line of a chain has no predecessor here, and lastAddedLine may still belong to the
    // previous chain. CloseChain sets that turn once the last line is known.
    if (!slot->lines.empty())
        line.start.turn = AngleDiffCentideg(lastAddedLine.dir, line.dir);
    slot->lines.push_back(line);
    buildLines_ = static_cast<std::int32_t>(slot->lines.size());
    const std::int32_t index = buildLines_ - 1;
    slot->first.push_back(LineEvent(line.start, index, top, true));
    slot->first.push_back(LineEvent(line.end, index, top, false));
    WidenBoxes(top, line);
    lastAddedLine = line;
    return buildLines_;
}

// The result is the caller's own tag, so it does not tell whether the line was added.
std::int32_t AccessLineList::AddLineTagged(FigureLine& line)
{
    AddLine(line);
    return line.extra;
}

std::int32_t AccessLineList::AddLineWithRef(FigureLine& line, const FigurePoint& ref)
{
    line.ref = ref;
    AddLine(line);
    return selectedLines_;
}

// Appends to chain k, -1 for the open one, and returns that chain's new number of lines. The turn
// stays as the caller set it, since no angle to the preceding line is computed.
std::int32_t AccessLineList::AddLineToChain(const FigureLine& line, std::int32_t k)
{
    Slot* target = ChainSlot(k);
    Slot* build = SlotAt(top);
    if (!target || !build || static_cast<std::size_t>(k) >= bounds.size())
        return -1;
    target->lines.push_back(line);
    const auto n = static_cast<std::int32_t>(target->lines.size());
    build->first.push_back(LineEvent(line.start, n - 1, top, true));
    build->first.push_back(LineEvent(line.end, n - 1, top, false));
    WidenBoxes(k, line);
    lastAddedLine = line;
    buildLines_ = static_cast<std::int32_t>(build->lines.size());
    return n;
}

// Runs before top is raised and makes sure that index top + 1 exists. The length of bounds decides
// for the whole group, so these vectors must keep equal lengths. With top 0 and one entry, one
// more is added.
void AccessLineList::GrowFirstGroup()
{
    while (static_cast<std::size_t>(top) + 1 >= bounds.size()) {
        bounds.emplace_back();
        chainValue.push_back(0.0f);
        chainKind.push_back(7u);
        chainRef1.push_back(-1);
        chainRef2.push_back(-1);
        chainRef3.push_back(-1);
        chainRef4.push_back(-1);
        linkB.push_back(-1);
        chainFlags.push_back(0u);
    }
}

// Keeps at least 100 entries beyond top, with type deciding for the group: the first close grows
// it from 50 to 101. A reallocation of slots_ moves only the owning pointers, so the slots and
// pointers into them stay where they are.
void AccessLineList::GrowSecondGroup()
{
    while (static_cast<std::size_t>(top) + 100 >= type.size()) {
        level.push_back(0);
        parent.push_back(-1);
        lineCount.push_back(0);
        type.push_back(7u);
        linkA.push_back(-1);
        chainTag.push_back(0);
        slots_.emplace_back();
    }
}

// Finishes the open chain and returns the index of the newly opened one. An empty chain is not
// closed: the result is -1 and top stays.
std::int32_t AccessLineList::CloseChain(bool dropRepeat)
{
    Slot* slot = SlotAt(top);
    if (!slot)
        return -1;
    Lines& lines = slot->lines;
    const auto n = static_cast<std::int32_t>(lines.size());
    buildLines_ = n;
    if (n == 0)
        return -1;
    // A last line that repeats the first in either direction, within 1, is dropped: after a first
    // line (0,0)-(100,0), a last line (100,0)-(0,0) goes. Chains of one or two lines are left
    // alone, so going out and back remains two lines.
    if (n > 2 && dropRepeat) {
        const FigureLine& f = lines.front();
        const FigureLine& l = lines.back();
        const bool same = PointsWithin(f.start, l.start, 1) && PointsWithin(f.end, l.end, 1);
        const bool reversed = PointsWithin(f.start, l.end, 1) && PointsWithin(f.end, l.start, 1);
        if (same || reversed) {
            lines.pop_back();
            // The dropped line's two events, the last added, go with it.
            Events& events = slot->first;
            if (events.size() >= 2 && events[events.size() - 1].line == n - 1 &&
                events[events.size() - 2].line == n - 1)
                events.resize(events.size() - 2);
            buildLines_ = n - 1;
        }
    }
    GrowFirstGroup();
    GrowSecondGroup();
    // Stored while top still names the chain being finished; NextLine and CountChainsOfType rely
    // on this count.
    lineCount[static_cast<std::size_t>(top)] = buildLines_;
    ++top;
    slots_[static_cast<std::size_t>(top)] = std::make_unique<Slot>();
    // The line cursor now looks at the new, empty chain, so Selected gives 0. Call SelectChain
    // before reading the chain just closed.
    currentLines_ = &slots_[static_cast<std::size_t>(top)]->lines;
    currentFirst_ = &slots_[static_cast<std::size_t>(top)]->first;
    buildLines_ = 0;
    // The turn at the closing vertex, from the chain's last line to its first.
    FigureLine& first = lines.front();
    // Completes the turn that AddLine left out. It comes after the repeat was dropped, so that
    // back() is the true last line.
    first.start.turn = AngleDiffCentideg(lines.back().dir, first.dir);
    return top;
}

// Accepts closed chains only, 0 to top - 1; otherwise it returns -1 and the selection stays. The
// sizes are copied, so code that changes a chain's length has to select it again or update them.
std::int32_t AccessLineList::SelectChain(std::int32_t i)
{
    Slot* slot = i >= 0 && i < top ? SlotAt(i) : nullptr;
    if (!slot)
        return -1;
    currentIndex_ = i;
    currentLines_ = &slot->lines;
    currentFirst_ = &slot->first;
    currentSecond_ = &slot->second;
    selectedLines_ = static_cast<std::int32_t>(slot->lines.size());
    selectedFirstEvents_ = static_cast<std::int32_t>(slot->first.size());
    return i;
}

// Returns a copy, so changing it does not change the chain; SetLine writes a line back. A bad
// index is logged and gives the unset line.
FigureLine AccessLineList::GetLine(std::int32_t n) const
{
    if (n < 0 || n >= Selected()) {
        EngineLog("######1 Zugriff falsch");
        return unsetLine;
    }
    return (*currentLines_)[static_cast<std::size_t>(n)];
}

FigurePoint AccessLineList::GetLineStart(std::int32_t n) const
{
    if (n < 0 || n >= Selected()) {
        EngineLog("######2 Zugriff falsch");
        return UnsetFigurePoint;
    }
    return (*currentLines_)[static_cast<std::size_t>(n)].start;
}

// Here -1 reads the open chain, which SelectChain cannot reach. Separate messages tell a missing
// chain from a bad line number.
FigureLine AccessLineList::GetChainLine(std::int32_t n, std::int32_t k) const
{
    const Slot* slot = ChainSlot(k);
    if (!slot) {
        EngineLog("######3 Zugriff falsch");
        return unsetLine;
    }
    if (n < 0 || static_cast<std::size_t>(n) >= slot->lines.size()) {
        EngineLog("######4 Zugriff falsch");
        return unsetLine;
    }
    return slot->lines[static_cast<std::size_t>(n)];
}

// Reads line n counted across all closed chains, and selects the chain it lies in. Calls with
// rising n just step the cursor, which holds only while nothing else changes the selection in
// between; any other n searches from chain 0.
FigureLine AccessLineList::NextLine(std::int32_t n)
{
    LineCursor& cursor = cursor_;
    ++cursor.position;
    ++cursor.index;
    if (n == cursor.index) {
        if (cursor.position < selectedLines_)
            return GetLine(cursor.position);
        // Past the end of this chain the position carries over into the next, and after the last
        // chain into the first. With chains of 4 and 3 lines, n = 7 following n = 6 gives position
        // 3 - 3 = 0 in chain 0.
        cursor.position -= selectedLines_;
        std::int32_t q = currentIndex_ + 1;
        if (q >= top)
            q -= top;
        if (q >= 0 && q < top)
            SelectChain(q);
        return GetLine(cursor.position);
    }
    cursor.index = n;
    cursor.position = n;
    if (top <= 0)
        return GetLine(n);
    std::int32_t k = 0;
    // With 4 and 3 lines, n = 5 becomes position 1 in chain 1. The <= also passes over empty
    // chains. The counts must be current; CountLines refreshes them.
    while (k < top && lineCount[static_cast<std::size_t>(k)] <= cursor.position) {
        cursor.position -= lineCount[static_cast<std::size_t>(k)];
        ++k;
    }
    if (k >= top)
        return GetLine(cursor.position);
    SelectChain(k);
    return GetLine(cursor.position);
}

// An index out of range gives -987654 without a log entry.
std::int32_t AccessLineList::GetLineMark(std::int32_t n) const
{
    if (n < 0 || n >= Selected())
        return -987654;
    return (*currentLines_)[static_cast<std::size_t>(n)].mark;
}

// Mode 0 counts marks equal to value, 1 those at or above it, 2 those below; other modes count
// nothing. Marks 0, 2, 2, 3 with value 2 give 2, 3 and 1.
std::int32_t AccessLineList::CountMarkedLines(std::int32_t value, std::int32_t mode) const
{
    const std::int32_t n = Selected();
    std::int32_t counted = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t m = (*currentLines_)[static_cast<std::size_t>(i)].mark;
        if ((mode == 0 && m == value) || (mode == 1 && m >= value) || (mode == 2 && m < value))
            ++counted;
    }
    return counted;
}

// Counts closed chains only and renews lineCount from the storage, which is needed after lines
// were added or removed through the pointers of ChainLines.
std::int32_t AccessLineList::CountLines()
{
    std::int32_t sum = 0;
    for (std::int32_t k = 0; k < top; ++k) {
        const Slot* slot = SlotAt(k);
        const auto n = slot ? static_cast<std::int32_t>(slot->lines.size()) : 0;
        lineCount[static_cast<std::size_t>(k)] = n;
        sum += n;
    }
    return sum;
}

std::int32_t AccessLineList::BuildLineCount() const
{
    const Slot* slot = SlotAt(top);
    return slot ? static_cast<std::int32_t>(slot->lines.size()) : 0;
}

// Mode 0 counts type 0, mode 1 type 1 and mode 11 both, with the split left in the members. Types
// 0, 1, 1, 7 in mode 11 give 1 + 2 = 3. Any other mode returns 0 with the counters cleared.
std::int32_t AccessLineList::CountChainsOfType(std::int32_t mode)
{
    countType0 = countType1 = countedLines = 0;
    if (mode != 0 && mode != 1 && mode != 11)
        return 0;
    for (std::int32_t k = 0; k < top; ++k) {
        const std::uint32_t t = type[static_cast<std::size_t>(k)];
        const bool counted0 = t == 0 && mode != 1;
        const bool counted1 = t == 1 && mode != 0;
        if (!counted0 && !counted1)
            continue;
        (counted0 ? countType0 : countType1) += 1;
        countedLines += lineCount[static_cast<std::size_t>(k)];
    }
    return countType0 + countType1;
}

// The count top + 1 takes in the box of the open chain.
void AccessLineList::GetExtents(std::int32_t& xmax, std::int32_t& xmin, std::int32_t& ymax, std::int32_t& ymin) const
{
    BoxExtents(bounds, static_cast<std::size_t>(top) + 1, xmax, xmin, ymax, ymin);
}

// Without lines the result is -9999, which no real distance can be. The search stops at the first
// distance below 1, so distances 5, 0.8, 0.2 give 0.8: below 1 the result means close enough, not
// the minimum.
double AccessLineList::DistanceToCurrentChain(const FigurePoint& p) const
{
    const std::int32_t n = Selected();
    if (n == 0)
        return -9999.0;
    double best = 0.0;
    for (std::int32_t i = 0; i < n; ++i) {
        const double d = std::abs((*currentLines_)[static_cast<std::size_t>(i)].SignedDistance(p));
        if (i == 0 || d < best)
            best = d;
        if (best < 1.0)
            break;
    }
    return best;
}

double AccessLineList::DistanceToCurrentChainD(const DPoint& p) const
{
    return DistanceToCurrentChain(ToFigurePoint(p));
}

// Replaces the line alone. Its events and the boxes keep the old ends, so call RebuildEvents for a
// closed chain whose line has moved. Returns -2 without the chain, -1 without the line.
std::int32_t AccessLineList::SetLine(const FigureLine& line, std::int32_t n, std::int32_t k)
{
    Slot* slot = ChainSlot(k);
    if (!slot)
        return -2;
    if (n < 0 || static_cast<std::size_t>(n) >= slot->lines.size())
        return -1;
    slot->lines[static_cast<std::size_t>(n)] = line;
    return 1;
}

void AccessLineList::SetChainLineMark(std::int32_t n, std::int32_t value, std::int32_t k)
{
    Slot* slot = ChainSlot(k);
    if (slot && n >= 0 && static_cast<std::size_t>(n) < slot->lines.size())
        slot->lines[static_cast<std::size_t>(n)].mark = value;
}

// A length of -88888 means leave the stored length as it is.
std::int32_t AccessLineList::SetLineMark(std::int32_t n, std::int32_t value, std::int32_t length)
{
    if (n < 0 || n >= Selected())
        return -1;
    FigureLine& line = (*currentLines_)[static_cast<std::size_t>(n)];
    line.mark = value;
    if (length != -88888)
        line.length = length;
    return n;
}

// Erases lines a up to but not including b; -1 stands for the beginning or the end, and equal
// values erase that one line. Of six lines, (1, 4) leaves 3 and (2, 2) leaves 5. As b must be
// below the number of lines, only -1 reaches the last line of a longer range. Events keep their
// old line numbers.
std::int32_t AccessLineList::EraseLines(std::int32_t a, std::int32_t b, std::int32_t k)
{
    Slot* slot = ChainSlot(k);
    if (!slot)
        return -2;
    Lines& lines = slot->lines;
    const auto m = static_cast<std::int32_t>(lines.size());
    if (std::max(a, b) >= m || a < -1 || b < -1)
        return -1;
    const std::int32_t from = a == -1 ? 0 : a;
    // Tested first because a and b may both be -1, meaning the whole chain; the equality branch
    // would then step before begin().
    if (b == -1)
        lines.erase(lines.begin() + from, lines.end());
    else if (a < b)
        lines.erase(lines.begin() + from, lines.begin() + b);
    else if (a == b)
        lines.erase(lines.begin() + a);
    const auto count = static_cast<std::int32_t>(lines.size());
    lineCount[static_cast<std::size_t>(k)] = count;
    // The remembered count has to follow, or Selected would work with the length from before.
    if (k == currentIndex_)
        selectedLines_ = count;
    return count;
}

// Empties the last closed chain and makes it the open one; the chain open until now is discarded
// with its lines. With top 3, chain 2 becomes empty and open, slot 3 goes, and the result is 2.
std::int32_t AccessLineList::DropLastChain()
{
    if (top <= 0)
        return -1;
    const std::int32_t remembered = currentIndex_;
    const std::int32_t i = top - 1;
    if (!SlotAt(i))
        slots_[static_cast<std::size_t>(i)] = std::make_unique<Slot>();
    // Moves the cursor off the open chain, whose slot is destroyed below, so no current pointer is
    // left dangling.
    SelectChain(i);
    Slot* slot = SlotAt(i);
    slot->lines.clear();
    slot->first.clear();
    selectedLines_ = selectedFirstEvents_ = 0;
    if (static_cast<std::size_t>(i) < bounds.size())
        bounds[static_cast<std::size_t>(i)].count = 0;
    lineCount[static_cast<std::size_t>(i)] = 0;
    buildLines_ = 0;
    slots_[static_cast<std::size_t>(top)].reset();
    --top;
    // A chain selected before that still counts as closed is selected again; otherwise the cursor
    // stays on the emptied chain with count 0.
    if (remembered < top)
        SelectChain(remembered);
    // Both groups give up one entry of their reserve (linkA keeps its own).
    auto shorten = [this](auto& v) {
        // The check keeps the entry of the open chain at index top.
        if (v.size() > static_cast<std::size_t>(top) + 1)
            v.pop_back();
    };
    for (auto* v : {&chainRef1, &chainRef2, &chainRef3, &chainRef4, &linkB, &level, &parent, &lineCount, &chainTag})
        shorten(*v);
    shorten(bounds);
    shorten(chainValue);
    shorten(chainKind);
    shorten(chainFlags);
    shorten(type);
    shorten(slots_);
    return top;
}

// Later chains move down by one in all vectors alike. The length check is needed because the two
// groups differ in length.
void AccessLineList::EraseChainEntries(std::size_t i)
{
    auto eraseAt = [i](auto& v) {
        if (i < v.size())
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
    };
    eraseAt(slots_);
    eraseAt(bounds);
    eraseAt(chainValue);
    eraseAt(chainKind);
    eraseAt(chainRef1);
    eraseAt(chainRef2);
    eraseAt(chainRef3);
    eraseAt(chainRef4);
    eraseAt(linkB);
    eraseAt(chainFlags);
    eraseAt(level);
    eraseAt(parent);
    eraseAt(lineCount);
    eraseAt(type);
    eraseAt(linkA);
    eraseAt(chainTag);
}

// Leaves top to the caller, who must lower it. Chain numbers held in links and events are not
// renumbered, which is why CompactChains removes only the last closed chain.
std::int32_t AccessLineList::RemoveChain(std::int32_t i)
{
    if (i < 0 || i >= top)
        return -1;
    // The cursor lets go of the chain's storage.
    if (Slot* removed = SlotAt(i)) {
        // The cursor is compared by address, not by index, because swapped chains take their slot
        // with them.
        if (currentLines_ == &removed->lines) {
            currentLines_ = nullptr;
            selectedLines_ = 0;
        }
        if (currentFirst_ == &removed->first) {
            currentFirst_ = nullptr;
            selectedFirstEvents_ = 0;
        }
        if (currentSecond_ == &removed->second)
            currentSecond_ = nullptr;
    }
    EraseChainEntries(static_cast<std::size_t>(i));
    return 0;
}

// Events carry their chain's number, so they are renumbered after the swap. currentIndex_ does not
// follow; the caller has to select again.
void AccessLineList::SwapChains(std::size_t a, std::size_t b)
{
    std::swap(slots_[a], slots_[b]);
    std::swap(bounds[a], bounds[b]);
    std::swap(chainValue[a], chainValue[b]);
    std::swap(chainKind[a], chainKind[b]);
    std::swap(chainRef1[a], chainRef1[b]);
    std::swap(chainRef2[a], chainRef2[b]);
    std::swap(chainRef3[a], chainRef3[b]);
    std::swap(chainRef4[a], chainRef4[b]);
    std::swap(linkB[a], linkB[b]);
    std::swap(chainFlags[a], chainFlags[b]);
    std::swap(level[a], level[b]);
    std::swap(parent[a], parent[b]);
    std::swap(lineCount[a], lineCount[b]);
    std::swap(type[a], type[b]);
    std::swap(linkA[a], linkA[b]);
    std::swap(chainTag[a], chainTag[b]);
    for (const std::size_t k : {a, b})
        if (Slot* slot = slots_[k].get())
            for (Events* events : {&slot->first, &slot->second})
                for (SweepEvent& e : *events)
                    e.chain = static_cast<std::int32_t>(k);
}

// Removes chains of type 6 and 7 by filling each gap with the last chain, so the order changes.
// Types 0, 7, 1, 0 become 0, 0, 1: chain 3 moves to index 1 and the links to 3 become 1. Returns
// the number removed.
std::int32_t AccessLineList::CompactChains()
{
    auto dropped = [this](std::int32_t k) {
        const std::uint32_t t = type[static_cast<std::size_t>(k)];
        return t == 6u || t == 7u;
    };
    std::int32_t removed = 0;
    auto removeLast = [&] {
        // Erasing the last closed chain moves the open one down to its index, and lowering top
        // makes the two agree again.
        RemoveChain(top - 1);
        --top;
        ++removed;
    };
    auto trim = [&] {
        while (top > 0 && dropped(top - 1))
            removeLast();
    };
    // From here on the last closed chain is always one to keep, so a swap never brings in another
    // dropped chain.
    trim();
    for (std::int32_t i = 0; i < top; ++i) {
        if (!dropped(i))
            continue;
        const std::int32_t last = top - 1;
        // Read before the swap, which changes the type at this index. Links are corrected only
        // when a type 0 chain moves, and only in chains of type 1.
        const bool movedOuter = type[static_cast<std::size_t>(last)] == 0u;
        SwapChains(static_cast<std::size_t>(i), static_cast<std::size_t>(last));
        if (movedOuter) {
            for (std::int32_t c = 0; c < last; ++c) {
                if (type[static_cast<std::size_t>(c)] != 1u)
                    continue;
                if (linkA[static_cast<std::size_t>(c)] == last)
                    linkA[static_cast<std::size_t>(c)] = i;
                if (linkB[static_cast<std::size_t>(c)] == last)
                    linkB[static_cast<std::size_t>(c)] = i;
            }
        }
        type[static_cast<std::size_t>(last)] = 6u;
        removeLast();
        // The chain now last may itself be due for removal; trimming restores the condition for
        // the next swap.
        trim();
    }
    // Swaps and removals may have left the cursor empty or its index outdated.
    if (top > 0)
        SelectChain(0);
    return removed;
}

std::int32_t AccessLineList::Translate(std::int32_t dx, std::int32_t dy)
{
    if (dx == 0 && dy == 0)
        return 0;
    using Detail::WrapAdd;
    auto move = [&](FigurePoint& p) {
        p.x = WrapAdd(p.x, dx);
        p.y = WrapAdd(p.y, dy);
    };
    auto moveBox = [&](ChainBounds& b) {
        b.xmin = WrapAdd(b.xmin, dx);
        b.xmax = WrapAdd(b.xmax, dx);
        b.ymin = WrapAdd(b.ymin, dy);
        b.ymax = WrapAdd(b.ymax, dy);
    };
    for (std::int32_t k = 0; k < top; ++k) {
        Slot* slot = SlotAt(k);
        if (!slot)
            continue;
        // A shift leaves directions, turns and lengths alone, so only the ends move.
        for (FigureLine& line : slot->lines) {
            move(line.start);
            move(line.end);
        }
        // Events hold copies of the coordinates and must move along. Their order stays valid
        // unless a coordinate overflows.
        for (SweepEvent& e : slot->first) {
            e.x = WrapAdd(e.x, dx);
            e.y = WrapAdd(e.y, dy);
        }
        if (static_cast<std::size_t>(k) < bounds.size())
            moveBox(bounds[static_cast<std::size_t>(k)]);
    }
    moveBox(overallBounds);
    return 0;
}

// Sorts the selected chain's events and stores each one's position in its line, so startRef and
// endRef are event indices here. State goes back to -1, which lets LinkLineEnds examine all ends
// again.
std::int32_t AccessLineList::SortCurrentSweepEvents()
{
    repairFlag_ = true;
    if (!currentFirst_ || !currentLines_)
        return 0;
    std::stable_sort(currentFirst_->begin(), currentFirst_->end(), SweepEvent::LessXFirst);
    Lines& lines = *currentLines_;
    for (std::size_t i = 0; i < currentFirst_->size(); ++i) {
        SweepEvent& e = (*currentFirst_)[i];
        if (e.line >= 0 && static_cast<std::size_t>(e.line) < lines.size())
            (e.isStart ? lines[static_cast<std::size_t>(e.line)].startRef
                       : lines[static_cast<std::size_t>(e.line)].endRef) = static_cast<std::int32_t>(i);
        e.state = -1;
    }
    return 0;
}

void AccessLineList::SortYEvents(Events& events)
{
    std::stable_sort(events.begin(), events.end(), SweepEvent::Less);
}

bool AccessLineList::SortSecondSweepEvents()
{
    if (currentSecond_)
        SortYEvents(*currentSecond_);
    return repairFlag_;
}

// Pairs ends of different lines at most 5 apart, taking the first match in sort order rather than
// the nearest. For linked ends startRef and endRef then hold the other line's number, and var2 is
// 1 for linked, 0 for open. Every end is used at most once.
std::int32_t AccessLineList::LinkLineEnds()
{
    if (!currentFirst_ || !currentLines_)
        return 0;
    Events& events = *currentFirst_;
    std::stable_sort(events.begin(), events.end(), SweepEvent::Less);
    Lines& lines = *currentLines_;
    auto lineOf = [&](const SweepEvent& e) -> FigureLine* {
        return e.line >= 0 && static_cast<std::size_t>(e.line) < lines.size() ? &lines[static_cast<std::size_t>(e.line)]
                                                                              : nullptr;
    };
    for (std::size_t i = 0; i < events.size(); ++i) {
        SweepEvent& e = events[i];
        if (e.state >= 0)
            continue;
        SweepEvent* partner = nullptr;
        for (std::size_t j = i + 1; j < events.size(); ++j) {
            SweepEvent& q = events[j];
            // Without the first test a line no longer than 5 would link to itself; the second
            // leaves out ends already taken.
            if (q.line == e.line || q.state >= 0)
                continue;
            // Widened first, as the difference of two 32-bit coordinates may not fit 32 bits. The
            // break relies on events sorted by rising y.
            const std::int64_t dy = static_cast<std::int64_t>(q.y) - e.y;
            if (dy > 5)
                break;
            const std::int64_t dx = static_cast<std::int64_t>(q.x) - e.x;
            // The test of dx comes first because the square of a large difference could overflow
            // even 64 bits. Offsets (3, 4) give 25 and link; (4, 4) gives 32 and does not.
            if (std::abs(dx) <= 5 && dx * dx + dy * dy <= 25) {
                partner = &q;
                break;
            }
        }
        e.state = partner ? 1 : 0;
        FigureLine* own = lineOf(e);
        if (own)
            (e.isStart ? own->start : own->end).var2 = e.state;
        if (!partner)
            continue;
        partner->state = 1;
        FigureLine* other = lineOf(*partner);
        if (!own || !other)
            continue;
        // Counts linked ends on top of the mark already there: starting from 0, a line linked at
        // both ends has 2.
        own->mark += 1;
        other->mark += 1;
        (e.isStart ? own->startRef : own->endRef) = partner->line;
        if (partner->isStart) {
            other->startRef = e.line;
            other->start.var2 = 1;
        } else {
            other->endRef = e.line;
            other->end.var2 = 1;
        }
    }
    return 0;
}

// Appends the second events of the selected chain and resets all its marks. With out given and
// events present it also reports one line end, sorts and returns 1; otherwise it returns 0 with
// the events unsorted.
std::int32_t AccessLineList::BuildYEvents(FigurePoint* out)
{
    Slot* slot = SlotAt(currentIndex_);
    if (!slot || !currentLines_)
        return 0;
    const std::int32_t n = Selected();
    for (std::int32_t j = 0; j < n; ++j)
        AddYEvents((*currentLines_)[static_cast<std::size_t>(j)], j);
    if (!out || slot->second.empty())
        return 0;
    // Taken before sorting, as m refers to a place in the vector. In a rectangle two lines are not
    // horizontal, giving four events, and index 2 is the start of the second of them.
    const SweepEvent& m = slot->second[slot->second.size() / 2];
    if (m.line >= 0 && static_cast<std::size_t>(m.line) < currentLines_->size()) {
        const FigureLine& line = (*currentLines_)[static_cast<std::size_t>(m.line)];
        const FigurePoint& p = m.isStart ? line.start : line.end;
        out->x = p.x;
        out->y = p.y;
    }
    SortYEvents(slot->second);
    return 1;
}

// The mark is cleared before the horizontal test, so horizontal lines lose theirs too, though they
// get no events and return -1. The events' x is 0 and not a position.
std::int32_t AccessLineList::AddYEvents(FigureLine& line, std::int32_t n)
{
    line.mark = 0;
    if (line.start.y == line.end.y)
        return -1;
    Slot* slot = SlotAt(currentIndex_);
    if (!slot)
        return -1;
    SweepEvent e = LineEvent(line.start, n, currentIndex_, true);
    e.x = 0;
    slot->second.push_back(e);
    e.y = line.end.y;
    e.isStart = 0;
    slot->second.push_back(e);
    return 1;
}

// Renews the first events from the lines after these were edited. Sort order and states are lost,
// so event indices stored by an earlier sort no longer apply.
std::int32_t AccessLineList::RebuildEvents(std::int32_t i)
{
    if (SelectChain(i) < 0)
        return -1;
    Slot* slot = SlotAt(i);
    slot->first.clear();
    const std::int32_t n = Selected();
    for (std::int32_t j = 0; j < n; ++j) {
        const FigureLine line = GetLine(j);
        slot->first.push_back(LineEvent(line.start, j, i, true));
        slot->first.push_back(LineEvent(line.end, j, i, false));
    }
    // Selecting again brings selectedFirstEvents_ up to the new number of events.
    SelectChain(i);
    return 0;
}

// Leaves the last closed chain selected, so callers that need another one must select it
// afterwards.
void AccessLineList::RebuildAllEvents()
{
    for (std::int32_t i = 0; i < top; ++i)
        RebuildEvents(i);
}

void AccessLineList::DumpLine(const FigureLine& line) const
{
    EngineLog("p1 x:" + IntToStr(line.start.x) + " y:" + IntToStr(line.start.y) + "  II p2 x:" + IntToStr(line.end.x) +
              " y:" + IntToStr(line.end.y) + "  SplineI:" + IntToStr(line.sourcePoint));
}

} // namespace Halvorn::Mirel
