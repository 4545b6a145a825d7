// The base of the sweep tables: bounds waiting by their lowest y, and the
// levels (scanbeams) the sweep stops at.
#pragma once

#include "Offset/EdgesTableLevels.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace Halvorn {

// The bounds waiting to enter a sweep, by their lowest y, in rising order;
// equal keys keep their order of entry, as in a multimap. A vector kept
// highest first, so that taking the lowest bound and entering one just
// above the sweep, as a sweep mostly does, move little; the bounds entered
// before the first look are sorted once then.
template <class V>
class LocalMinimaList {
public:
    using value_type = std::pair<double, V>;
    // Rising order: the lowest key first.
    using iterator = typename std::vector<value_type>::reverse_iterator;
    using const_iterator = typename std::vector<value_type>::const_reverse_iterator;

    iterator begin()
    {
        Sort();
        return items_.rbegin();
    }
    iterator end()
    {
        Sort();
        return items_.rend();
    }
    const_iterator begin() const
    {
        Sort();
        return items_.crbegin();
    }
    const_iterator end() const
    {
        Sort();
        return items_.crend();
    }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    // Enters the value under the key, after every entry of the same key.
    void emplace(double key, V value)
    {
        if (unsorted_ != 0 || items_.empty()) {
            // Before the first look the entries keep their order of entry.
            items_.emplace_back(key, std::move(value));
            ++unsorted_;
            return;
        }
        // The first entry (highest first) not above the key: those from
        // there on come before the new one.
        const auto at = std::lower_bound(items_.begin(), items_.end(), key,
                                         [](const value_type& e, double k) { return e.first > k; });
        items_.emplace(at, key, std::move(value));
    }

    // Removes the lowest entry, begin(); the list must not be empty.
    void erase(iterator at)
    {
        (void)at;
        items_.pop_back();
    }

private:
    // Puts the entries made since the last look in their place: sorted
    // rising with ties in order of entry, then turned highest first.
    void Sort() const
    {
        // One entry is in its place already.
        if (unsorted_ < 2) {
            unsorted_ = 0;
            return;
        }
        // The keys with their places sort faster than the entries; the
        // places tell ties apart in order of entry.
        std::vector<std::pair<double, std::size_t>> order(items_.size());
        for (std::size_t i = 0; i < items_.size(); ++i)
            order[i] = {items_[i].first, i};
        std::sort(order.begin(), order.end());
        std::vector<value_type> sorted;
        sorted.reserve(items_.size());
        for (auto at = order.rbegin(); at != order.rend(); ++at)
            sorted.push_back(std::move(items_[at->second]));
        items_.swap(sorted);
        unsorted_ = 0;
    }

    mutable std::vector<value_type> items_;
    // How many entries were entered since the last look, in order of entry
    // and not sorted yet: all of them, or none.
    mutable std::size_t unsorted_ = 0;
};

template <class E>
class EdgesTable {
public:
    virtual ~EdgesTable() = default;

    // Enters a bound by its lowest edge: into the local-minima table under
    // the edge's bottom y (after bounds already there under the same y), and
    // the bottom y and the top y of every edge up the successor chain into
    // the scanbeam set.
    void AddBound(const std::shared_ptr<E>& lowest)
    {
        localMinima.emplace(lowest->bottom.y, lowest);
        scanbeams.insert(lowest->bottom.y);
        for (const E* edge = lowest.get(); edge; edge = edge->successor.get())
            scanbeams.insert(edge->top.y);
    }

    // The lowest edge of every bound not yet swept, by its bottom y; equal
    // keys keep their order of entry.
    LocalMinimaList<std::shared_ptr<E>> localMinima;
    // The levels still to visit.
    EdgesTableLevels scanbeams;
    // The level of the sweep.
    double currentY = std::numeric_limits<double>::lowest();
};

} // namespace Halvorn
