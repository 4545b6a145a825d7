// The order in which the panel draws, refreshes and produces its elements:
// panel outlines first, then the elements of the panel's surface sorted by
// depth (help elements first, then those of the reverse side, then the front
// from shallow to deep), then the elements that go through the panel in the
// order they came.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>

namespace Halvorn::PWCore {

class Element;

class DepthSortedList {
public:
    using Entries = std::list<Element*>;

    // An empty list.
    DepthSortedList();
    DepthSortedList(const DepthSortedList&) = delete;
    DepthSortedList& operator=(const DepthSortedList&) = delete;

    // Puts the element (not owned) in its place: an outline (type 2) at the
    // very front; a group (types 1 and 12) at the end as one block; an
    // element through the panel (depth -1) that is no help element at the
    // end; any other element into the sorted range before the first element
    // of a greater sort key, after those of an equal key. A help text
    // engraving goes to the end of the sorted range.
    void Insert(Element* element);

    // The sort key of the sorted range: the depth, less 1,000,000 on the
    // reverse side and less 2,000,000 more for a help element.
    static std::int64_t SortKey(const Element& element);

    const Entries& GetEntries() const { return entries_; }
    Entries::const_iterator begin() const { return entries_.begin(); }
    Entries::const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }

private:
    Entries entries_;
    Entries::iterator first_;      // the first entry of the sorted range
    Entries::iterator endOfRange_; // one past the sorted range
};

} // namespace Halvorn::PWCore
