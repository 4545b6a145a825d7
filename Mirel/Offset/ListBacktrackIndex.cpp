/*
 * Answers which loose paths have an end near a point, and at which move two cursors going outward
 * round the list next reach them. Each entry has a fixed number, its position when the index was
 * built; a tree of partial counts converts between numbers and present places as entries leave.
 * Straight lines with identical ends share a group, and the ends of the groups lie in a spatial
 * tree. A search gets groups from GroupsNear and asks NextVisit about each. Retire makes an entry
 * unreachable but keeps its place; Remove takes the place away too.
 */
#include "Offset/ListBacktrackIndex.h"

#include "Offset/ListBacktrack.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <iterator>

namespace Halvorn {

namespace {

// The ends of a straight line, bit for bit.
struct LineKey {
    // Comparing bits gives a strict order even for NaN, which the sort of the lines needs; the
    // price is that 0.0 and -0.0 count as different ends.
    std::uint64_t bits[4];
    bool operator==(const LineKey& other) const = default;
};

LineKey KeyOf(const Point<double, 0u>& start, const Point<double, 0u>& end)
{
    return {{std::bit_cast<std::uint64_t>(start.x), std::bit_cast<std::uint64_t>(start.y),
             std::bit_cast<std::uint64_t>(end.x), std::bit_cast<std::uint64_t>(end.y)}};
}

bool Finite(const Point<double, 0u>& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// a mod n in [0, n).
std::int64_t Wrapped(std::int64_t a, std::int64_t n)
{
    // The remainder takes the sign of a in C++: -3 % 5 is -3, which becomes 2 here. Places before
    // the start of the list wrap to its end this way.
    const std::int64_t r = a % n;
    return r < 0 ? r + n : r;
}

} // namespace

template <class Entry>
ListBacktrackIndex<Entry>::ListBacktrackIndex(List& list)
{
    // The straight lines by their ends, to find those with the same ones.
    std::vector<std::pair<LineKey, std::int32_t>> lines;
    cursors_.reserve(list.size());
    addresses_.reserve(list.size());
    reachable_.reserve(list.size());
    inList_.reserve(list.size());
    groups_.reserve(list.size());
    for (auto it = list.begin(); it != list.end(); ++it) {
        const auto number = static_cast<std::int32_t>(cursors_.size());
        cursors_.push_back(it);
        addresses_.push_back(&*it);
        // An entry already used still gets a number and a place, since the cursors step over it
        // like any other; it just cannot be visited.
        reachable_.push_back(it->used ? 0 : 1);
        inList_.push_back(1);
        if (it->straightLine)
            lines.emplace_back(KeyOf(it->start, it->end), number);
    }
    groupOf_.assign(cursors_.size(), -1);
    const auto made = [this](std::int32_t number) {
        Group group;
        group.start = addresses_[static_cast<std::size_t>(number)]->start;
        group.end = addresses_[static_cast<std::size_t>(number)]->end;
        group.single = number;
        // The group's index is the size before the push below, so these two statements must keep
        // their order.
        groupOf_[static_cast<std::size_t>(number)] = static_cast<std::int32_t>(groups_.size());
        groups_.push_back(std::move(group));
    };
    // Equal lines end up next to each other, the lowest number first.
    std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
        return std::lexicographical_compare(std::begin(a.first.bits), std::end(a.first.bits), std::begin(b.first.bits),
                                            std::end(b.first.bits)) ||
               (a.first == b.first && a.second < b.second);
    });
    for (std::size_t i = 0; i < lines.size();) {
        std::size_t j = i + 1;
        while (j < lines.size() && lines[j].first == lines[i].first)
            ++j;
        made(lines[i].second);
        if (j > i + 1) {
            Group& shared = groups_.back();
            // A negative single marks a shared group, whose reachable members are kept in the set;
            // a group of one leaves the set empty and relies on the entry's reachable flag.
            shared.single = -1;
            for (std::size_t k = i; k < j; ++k) {
                groupOf_[static_cast<std::size_t>(lines[k].second)] =
                    groupOf_[static_cast<std::size_t>(lines[i].second)];
                if (Reachable(lines[k].second))
                    shared.reachable.insert(lines[k].second);
            }
        }
        i = j;
    }
    // Whatever is left, the paths that are not straight lines, gets a group each, even where ends
    // coincide: equal ends do not make such paths interchangeable for the search.
    for (std::size_t number = 0; number < cursors_.size(); ++number)
        if (groupOf_[number] < 0)
            made(static_cast<std::int32_t>(number));
    present_ = static_cast<std::int32_t>(cursors_.size());
    // The places: every entry counts one.
    counts_.assign(cursors_.size() + 1, 0);
    // Builds the count tree in one pass, each node adding its sum to its parent, which lies one
    // lowest set bit further on. For four entries, nodes 1 to 4 become 1, 2, 1, 4.
    for (std::size_t i = 1; i < counts_.size(); ++i) {
        counts_[i] += 1;
        const std::size_t parent = i + (i & (~i + 1));
        if (parent < counts_.size())
            counts_[parent] += counts_[i];
    }
    // NumberAt halves its stride from this power of two, the largest that is still a node of the
    // tree.
    while (static_cast<std::size_t>(highestBit_) * 2 < counts_.size())
        highestBit_ *= 2;
    // Numbers by id where the ids allow it.
    bool dense = true;
    // A table by id is used only while it stays small: with 10 entries, ids 0 to 55 are accepted
    // and a single one outside that range rules it out.
    for (const Entry* entry : addresses_)
        if (entry->id < 0 || static_cast<std::size_t>(entry->id) >= 4 * addresses_.size() + 16) {
            dense = false;
            break;
        }
    if (dense) {
        byId_.assign(4 * addresses_.size() + 16, -1);
        for (std::size_t number = 0; number < addresses_.size() && dense; ++number) {
            std::int32_t& slot = byId_[static_cast<std::size_t>(addresses_[number]->id)];
            // A slot already filled means two entries with the same id, which the table cannot
            // tell apart; the map by address takes over.
            dense = slot < 0;
            slot = static_cast<std::int32_t>(number);
        }
    }
    if (!dense) {
        // An empty byId_ is how NumberOf and Remove know that the map is in use.
        byId_.clear();
        for (std::size_t number = 0; number < addresses_.size(); ++number)
            numbers_.emplace(addresses_[number], static_cast<std::int32_t>(number));
    }
    Pack();
}

template <class Entry>
void ListBacktrackIndex<Entry>::Pack()
{
    std::vector<TreeEnd> ends;
    ends.reserve(2 * (laidEnds_ > 0 ? laidEnds_ - deadEnds_ : groups_.size()));
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        Group& group = groups_[g];
        // Exhausted groups are left out for good, as nothing makes an entry reachable again.
        group.laid = HasReachable(group);
        if (!group.laid)
            continue;
        for (const Point<double, 0u>* end : {&group.start, &group.end})
            if (Finite(*end))
                ends.emplace_back(TreePoint(end->x, end->y), static_cast<std::int32_t>(g));
    }
    // The counters start over with the new tree: no end in it is dead yet.
    laidEnds_ = ends.size();
    deadEnds_ = 0;
    tree_ = Tree(ends.begin(), ends.end());
}

template <class Entry>
std::int32_t ListBacktrackIndex<Entry>::NumberOf(const Entry& entry) const
{
    if (!byId_.empty()) {
        if (entry.id < 0 || static_cast<std::size_t>(entry.id) >= byId_.size())
            return -1;
        const std::int32_t number = byId_[static_cast<std::size_t>(entry.id)];
        // The address is compared as well, so a copy of an entry, or one from another list with
        // the same id, gives -1.
        return number >= 0 && addresses_[static_cast<std::size_t>(number)] == &entry ? number : -1;
    }
    const auto found = numbers_.find(&entry);
    return found == numbers_.end() ? -1 : found->second;
}

template <class Entry>
std::int32_t ListBacktrackIndex<Entry>::Place(std::int32_t number) const
{
    std::int32_t sum = 0;
    // Adds up the entries still present among the numbers below this one, clearing the lowest set
    // bit each time: for number 6, nodes 6 and 4.
    for (auto i = static_cast<std::size_t>(number); i > 0; i &= i - 1)
        sum += counts_[i];
    return sum;
}

template <class Entry>
std::int32_t ListBacktrackIndex<Entry>::NumberAt(std::int32_t place) const
{
    // The largest prefix of the numbers holding no more than place entries.
    std::size_t at = 0;
    std::int32_t rest = place;
    for (auto bit = static_cast<std::size_t>(highestBit_); bit > 0; bit /= 2) {
        const std::size_t next = at + bit;
        // Taking equality as well carries the prefix over numbers whose entries have left. With
        // five entries and number 1 removed, place 1 gives number 2.
        if (next < counts_.size() && counts_[next] <= rest) {
            at = next;
            rest -= counts_[next];
        }
    }
    return static_cast<std::int32_t>(at);
}

template <class Entry>
void ListBacktrackIndex<Entry>::Count(std::int32_t number, std::int32_t delta)
{
    // The tree's nodes count from 1, so number 0 belongs to node 1; each node covering the number
    // is adjusted.
    for (auto i = static_cast<std::size_t>(number) + 1; i < counts_.size(); i += i & (~i + 1))
        counts_[i] += delta;
    present_ += delta;
}

template <class Entry>
void ListBacktrackIndex<Entry>::Unlay(std::int32_t index)
{
    Group& group = groups_[static_cast<std::size_t>(index)];
    if (!group.laid)
        return;
    group.laid = false;
    for (const Point<double, 0u>* end : {&group.start, &group.end})
        if (Finite(*end))
            ++deadEnds_;
    // Dead ends are tolerated in the tree until they exceed 64 and three quarters of it, which
    // spreads the cost of rebuilding. With 100 ends laid, the 76th dead one triggers it. The
    // caller must have cleared reachability first, or Pack would lay the group again.
    if (deadEnds_ > 64 && 4 * deadEnds_ > 3 * laidEnds_)
        Pack();
}

template <class Entry>
void ListBacktrackIndex<Entry>::Retire(std::int32_t number)
{
    if (!Reachable(number))
        return;
    reachable_[static_cast<std::size_t>(number)] = 0;
    const std::int32_t index = GroupOf(number);
    Group& group = groups_[static_cast<std::size_t>(index)];
    // A shared group stays in the tree until its last reachable member is retired.
    if (group.single < 0) {
        group.reachable.erase(number);
        if (!group.reachable.empty())
            return;
    }
    Unlay(index);
}

template <class Entry>
void ListBacktrackIndex<Entry>::Remove(std::int32_t number)
{
    if (inList_[static_cast<std::size_t>(number)] == 0)
        return;
    inList_[static_cast<std::size_t>(number)] = 0;
    // The lookup is cleared before the address is, because the id is read through it; the list
    // node must therefore still exist.
    if (byId_.empty())
        numbers_.erase(addresses_[static_cast<std::size_t>(number)]);
    else
        byId_[static_cast<std::size_t>(addresses_[static_cast<std::size_t>(number)]->id)] = -1;
    addresses_[static_cast<std::size_t>(number)] = nullptr;
    Count(number, -1);
    // Does nothing more if the entry was retired when it was marked used.
    Retire(number);
}

template <class Entry>
void ListBacktrackIndex<Entry>::GroupsNear(const Point<double, 0u>& p, double reach,
                                           std::vector<std::int32_t>& found) const
{
    found.clear();
    // Written as a negation so that a NaN reach is turned away too.
    if (!Finite(p) || !(reach >= 0.0))
        return;
    // The box is square, so ends in its corners may lie farther than reach from p; the caller's
    // own test decides on those.
    const TreeBox box(TreePoint(p.x - reach, p.y - reach), TreePoint(p.x + reach, p.y + reach));
    met_.clear();
    tree_.query(boost::geometry::index::intersects(box), std::back_inserter(met_));
    // The tree still holds the ends of exhausted groups between rebuilds; the flag filters them
    // out.
    for (const TreeEnd& end : met_)
        if (groups_[static_cast<std::size_t>(end.second)].laid)
            found.push_back(end.second);
    // A group with both ends in the box is met twice. Sorting lets unique drop the repeat and
    // makes the order independent of the tree's layout.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

template <class Entry>
std::int32_t ListBacktrackIndex<Entry>::AnyReachable(std::int32_t index, std::int32_t except) const
{
    const Group& group = groups_[static_cast<std::size_t>(index)];
    // A group of one is answered from its flag, as its set is never filled.
    if (group.single >= 0)
        return group.single != except && Reachable(group.single) ? group.single : -1;
    for (const std::int32_t member : group.reachable)
        if (member != except)
            return member;
    return -1;
}

template <class Entry>
std::int32_t ListBacktrackIndex<Entry>::MemberFrom(const Group& group, std::int32_t number, std::int32_t except) const
{
    if (group.single >= 0)
        return group.single != except && Reachable(group.single) ? group.single : -1;
    const std::set<std::int32_t>& members = group.reachable;
    if (members.empty())
        return -1;
    // The first member at or after the number, going round at the end: among 2, 5 and 9, number 6
    // gives 9 and number 10 gives 2. Two tries suffice because only one member can be excepted.
    auto it = members.lower_bound(number);
    for (int tries = 0; tries < 2; ++tries) {
        if (it == members.end())
            it = members.begin();
        if (*it != except)
            return *it;
        ++it;
    }
    return -1;
}

template <class Entry>
std::int32_t ListBacktrackIndex<Entry>::MemberUpTo(const Group& group, std::int32_t number, std::int32_t except) const
{
    if (group.single >= 0)
        return group.single != except && Reachable(group.single) ? group.single : -1;
    const std::set<std::int32_t>& members = group.reachable;
    if (members.empty())
        return -1;
    // The mirror of MemberFrom, searching downward: among 2, 5 and 9, number 6 gives 5 and number
    // 1 goes round to 9.
    auto it = members.upper_bound(number);
    for (int tries = 0; tries < 2; ++tries) {
        if (it == members.begin())
            it = members.end();
        --it;
        if (*it != except)
            return *it;
    }
    return -1;
}

template <class Entry>
std::optional<typename ListBacktrackIndex<Entry>::Visit> ListBacktrackIndex<Entry>::NextVisit(std::int32_t index,
                                                                                              std::int32_t origin,
                                                                                              std::int64_t moves,
                                                                                              std::int32_t except) const
{
    const std::int64_t n = present_;
    if (n <= 0)
        return std::nullopt;
    const Group& group = groups_[static_cast<std::size_t>(index)];
    // After `moves` moves the forward cursor stands `ahead` places after the
    // origin, the backward one `behind` places before it.
    const std::int64_t ahead = (moves + 1) / 2;
    const std::int64_t behind = moves / 2;
    std::optional<Visit> visit;
    // The search starts one place beyond the cursor, so an entry it already stands on comes up
    // only after a full round.
    const std::int32_t forward =
        MemberFrom(group, NumberAt(static_cast<std::int32_t>(Wrapped(origin + ahead + 1, n))), except);
    if (forward < 0)
        return visit;
    // A distance of 0 means a whole round of n. The forward cursor's k-th step is move 2k - 1:
    // with n = 6, origin 1 and no moves made, an entry at place 4 is three steps off and reached
    // at move 5.
    std::int64_t steps = Wrapped(Place(forward) - origin - ahead, n);
    visit = Visit{2 * (ahead + (steps == 0 ? n : steps)) - 1, forward};
    // A backward move onto the forward cursor's entry tests nothing: then
    // the next entry the backward cursor reaches.
    for (std::int64_t back = behind;;) {
        const std::int32_t backward =
            MemberUpTo(group, NumberAt(static_cast<std::int32_t>(Wrapped(origin - back - 1, n))), except);
        // The backward cursor's k-th step is move 2k. In the same list an entry at place 5 is two
        // steps back, so move 4 beats the forward cursor's move 7. The group has an eligible
        // member here, or the forward search would have returned.
        steps = Wrapped(origin - back - Place(backward), n);
        back += steps == 0 ? n : steps;
        const std::int64_t move = 2 * back;
        // This ends the loop: back grows by at least one each time round, so the forward visit is
        // overtaken at last.
        if (move >= visit->move)
            break;
        if (move % n != 0) {
            visit = Visit{move, backward};
            break;
        }
    }
    return visit;
}

template <class Entry>
std::int64_t ListBacktrackIndex<Entry>::NextVisitOf(std::int32_t number, std::int32_t origin, std::int64_t moves) const
{
    const std::int64_t n = present_;
    if (n <= 0)
        return moves + 1;
    const std::int64_t ahead = (moves + 1) / 2;
    const std::int64_t behind = moves / 2;
    const std::int32_t place = Place(number);
    std::int64_t steps = Wrapped(place - origin - ahead, n);
    std::int64_t visit = 2 * (ahead + (steps == 0 ? n : steps)) - 1;
    steps = Wrapped(origin - behind - place, n);
    const std::int64_t move = 2 * (behind + (steps == 0 ? n : steps));
    // One look backward is enough: the backward cursor needs 2n moves to return to the entry, and
    // the forward one gets there sooner. For the origin itself with n = 6 and no moves made,
    // backward move 12 is a meeting, so the answer is 11.
    if (move % n != 0)
        visit = std::min(visit, move);
    return visit;
}

template class ListBacktrackIndex<RefEntry>;

} // namespace Halvorn
