/*
 * Keeps the ranking in a fixed-size array that is shifted in place, with count marking how many
 * leading places are held. Resize must come first, as Insert refuses to work without capacity. The
 * by-value view is a separate copy that Insert does not update, so SortByValue has to run again
 * before FindInByValue can see new entries.
 */
#include "Engine/Milling/TopList.h"

#include <algorithm>

namespace Halvorn::Mirel {

std::int32_t TopList::Resize(std::int32_t n)
{
    entries.clear();
    byValue.clear();
    count = 0;
    capacity = n;
    if (n <= 0)
        return -1;
    entries.assign(static_cast<std::size_t>(n), Entry{-1, -1});
    return n;
}

std::int32_t TopList::Insert(std::int32_t key, std::int32_t value)
{
    if (capacity < 1)
        return -10;
    // The first key sets both bounds; starting from their default 0 would give a wrong maximum for
    // negative keys.
    if (count == 0) {
        maxKey = minKey = key;
    } else if (count == capacity && key <= minKey) {
        return 0;
    }
    // After the last held entry with a greater key.
    std::int32_t at = 0;
    while (at < count && entries[static_cast<std::size_t>(at)].first > key)
        ++at;
    // When full, the shift overwrites the last entry: with capacity 3, adding 8 to keys 9, 7, 5
    // leaves 9, 8, 7.
    const std::int32_t last = std::min(count, capacity - 1);
    for (std::int32_t i = last; i > at; --i)
        entries[static_cast<std::size_t>(i)] = entries[static_cast<std::size_t>(i - 1)];
    entries[static_cast<std::size_t>(at)] = {key, value};
    count = std::min(count + 1, capacity);
    maxKey = std::max(maxKey, key);
    minKey = entries[static_cast<std::size_t>(count - 1)].first;
    return count;
}

std::int32_t TopList::SortByValue()
{
    byValue = entries;
    for (std::int32_t i = count; i < capacity; ++i)
        byValue[static_cast<std::size_t>(i)] = {-1, -1};
    std::stable_sort(byValue.begin(), byValue.begin() + count,
                     [](const Entry& a, const Entry& b) { return a.second < b.second; });
    return 0;
}

std::int32_t TopList::FindInByValue(std::int32_t key, std::int32_t value) const
{
    for (std::size_t i = 0; i < byValue.size(); ++i)
        if (byValue[i] == Entry{key, value})
            return static_cast<std::int32_t>(i);
    return -1;
}

std::int32_t TopList::OpenGap(std::int32_t a)
{
    if (a < 0 || a >= capacity - 2)
        return -1;
    for (std::int32_t i = capacity - 1; i > a; --i)
        entries[static_cast<std::size_t>(i)] = entries[static_cast<std::size_t>(i - 1)];
    return 1;
}

} // namespace Halvorn::Mirel
