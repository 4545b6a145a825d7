// The levels a sweep still has to visit, each once, in rising order: a
// sorted vector kept highest first, so that taking the lowest level and
// adding one just above it, as a sweep mostly does, move nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <vector>

namespace Halvorn {

class EdgesTableLevels {
public:
    // Rising order: the lowest level first.
    using const_iterator = std::vector<double>::const_reverse_iterator;
    using iterator = const_iterator;

    const_iterator begin() const { return levels_.crbegin(); }
    const_iterator end() const { return levels_.crend(); }
    std::size_t size() const { return levels_.size(); }
    bool empty() const { return levels_.empty(); }

    // Adds the level; true when it was not there yet, false (and nothing
    // changed) when it was.
    bool insert(double y)
    {
        // The first entry (highest first) not above y.
        const auto at = std::lower_bound(levels_.begin(), levels_.end(), y, std::greater<double>());
        if (at != levels_.end() && *at == y)
            return false;
        levels_.insert(at, y);
        return true;
    }

    // The lowest level not below y; end() when there is none.
    const_iterator lower_bound(double y) const { return std::lower_bound(begin(), end(), y); }

    // 1 when the level is there, else 0.
    std::size_t count(double y) const
    {
        const auto at = lower_bound(y);
        return at != end() && *at == y ? 1 : 0;
    }

    // Removes the level at the place, which must be one of these levels;
    // removing the lowest (begin()) moves nothing.
    void erase(const_iterator at) { levels_.erase(std::prev(at.base())); }

    // Drops every level.
    void clear() { levels_.clear(); }

private:
    // The levels, highest first.
    std::vector<double> levels_;
};

} // namespace Halvorn
