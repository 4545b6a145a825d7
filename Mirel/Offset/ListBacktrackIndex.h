// The index a list backtracking search (Offset/ListBacktrack.h) keeps of its
// reference list, so that the scan of a step reaches the entries near the
// step's end without walking the list: the entries numbered in list order,
// their places among those still in the list (a Fenwick tree over the
// numbers), and their ends in an R-tree, packed anew once three quarters of
// the ends in it belong to entries no scan reaches any more. Straight lines with
// exactly the same ends form one group, laid in the tree once: a search
// decides alike for all of them, so that a pile of copies of one line costs
// the scan one decision instead of one per copy.
#pragma once

#include "Geometry/Point.h"

#include <cstdint>
#include <list>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/geometry/algorithms/comparable_distance.hpp>
#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/algorithms/intersects.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>

namespace Halvorn {

template <class Entry>
class ListBacktrackIndex {
public:
    using List = std::list<Entry>;
    using Cursor = typename List::iterator;

    // Where the cursors of a scan reach an entry: after how many moves, and
    // which entry.
    struct Visit {
        std::int64_t move = 0;
        std::int32_t number = 0;
    };

    // Numbers the entries of the list in its order; every entry that is not
    // used may be reached. The list must keep its order while the index
    // lives: entries only leave it (Remove).
    explicit ListBacktrackIndex(List& list);

    // The entries still in the list.
    std::int32_t Size() const { return present_; }
    // The entry's number; -1 for an entry the index does not know.
    std::int32_t NumberOf(const Entry& entry) const;
    Cursor At(std::int32_t number) const { return cursors_[static_cast<std::size_t>(number)]; }
    // The place among the entries still in the list (0 for the first) of
    // the entry of that number, which must still be in the list.
    std::int32_t Place(std::int32_t number) const;
    std::int32_t GroupOf(std::int32_t number) const { return groupOf_[static_cast<std::size_t>(number)]; }

    // The entry can no longer be reached by a scan (used, or on the stack of
    // a search that never takes an entry twice).
    void Retire(std::int32_t number);
    // The entry has left the list.
    void Remove(std::int32_t number);
    // Whether the entry is still in the list.
    bool InList(std::int32_t number) const { return inList_[static_cast<std::size_t>(number)] != 0; }
    // Whether a scan may reach the entry.
    bool Reachable(std::int32_t number) const { return reachable_[static_cast<std::size_t>(number)] != 0; }

    // The groups with an entry that may be reached and an end within reach
    // of p on both axes (the box closed), in no particular order, into
    // found (emptied first). Nothing for a point or reach that is not a
    // number; ends that are not finite are never found.
    void GroupsNear(const Point<double, 0u>& p, double reach, std::vector<std::int32_t>& found) const;
    // An entry of the group that may be reached, other than the one numbered
    // except; -1 when there is none.
    std::int32_t AnyReachable(std::int32_t group, std::int32_t except) const;

    // The first move after `moves` at which the cursors of a scan that began
    // at the place origin reach an entry of the group that may be reached,
    // other than the one numbered except, and that entry; none when the
    // group has no such entry. A backward move onto the forward cursor's
    // entry reaches nothing (the forward cursor has just tested it).
    std::optional<Visit> NextVisit(std::int32_t group, std::int32_t origin, std::int64_t moves,
                                   std::int32_t except) const;
    // The same for the one entry of that number, whether it may be reached
    // or not.
    std::int64_t NextVisitOf(std::int32_t number, std::int32_t origin, std::int64_t moves) const;

private:
    using TreePoint = boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>;
    using TreeBox = boost::geometry::model::box<TreePoint>;
    // An end of a group's entries with the group's number.
    using TreeEnd = std::pair<TreePoint, std::int32_t>;
    using Tree = boost::geometry::index::rtree<TreeEnd, boost::geometry::index::rstar<16>>;

    struct Group {
        Point<double, 0u> start;
        Point<double, 0u> end;
        // The member of a group of one entry (whether it may be reached is
        // kept per entry); -1 for a group of more, whose members that may be
        // reached are those of reachable, by number.
        std::int32_t single = -1;
        std::set<std::int32_t> reachable;
        // Its ends are in the tree.
        bool laid = false;
    };
    bool HasReachable(const Group& group) const
    {
        return group.single >= 0 ? Reachable(group.single) : !group.reachable.empty();
    }

    // The number of the entry at the place (0 for the first in the list).
    std::int32_t NumberAt(std::int32_t place) const;
    // Counts the entry in or out of the places.
    void Count(std::int32_t number, std::int32_t delta);
    // The group's ends count as dead in the tree, which is packed anew of
    // the groups an entry of which may be reached once three quarters of its
    // ends are.
    void Unlay(std::int32_t group);
    void Pack();
    // The first reachable member at or after the number, cyclically (and
    // the last at or before it), skipping except; -1 for none.
    std::int32_t MemberFrom(const Group& group, std::int32_t number, std::int32_t except) const;
    std::int32_t MemberUpTo(const Group& group, std::int32_t number, std::int32_t except) const;

    std::vector<Cursor> cursors_;
    // The entries' addresses by number, and their numbers by id when the ids
    // are distinct and not far above the count (else by address).
    std::vector<const Entry*> addresses_;
    std::vector<std::int32_t> byId_;
    std::unordered_map<const Entry*, std::int32_t> numbers_;
    std::vector<std::int32_t> groupOf_;
    std::vector<char> inList_;
    std::vector<char> reachable_;
    std::vector<std::int32_t> counts_;
    std::int32_t present_ = 0;
    std::int32_t highestBit_ = 1;
    std::vector<Group> groups_;
    Tree tree_;
    std::size_t laidEnds_ = 0;
    std::size_t deadEnds_ = 0;
    mutable std::vector<TreeEnd> met_;
};

} // namespace Halvorn
