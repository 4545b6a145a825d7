// A ranking of at most capacity (key, value) entries with the largest keys,
// held in descending key order; entries of equal key keep the order they
// came in.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace Halvorn::Mirel {

class TopList {
public:
    using Entry = std::pair<std::int32_t, std::int32_t>; // key, value

    // Room for n entries, none held: n; -1 with no room for n <= 0.
    std::int32_t Resize(std::int32_t n);
    // Takes (key, value) after the held entries of a greater key: while
    // there is room always, when full only a key above the smallest held
    // (the last entry falls out). The new count; 0 when not taken; -10
    // without room.
    std::int32_t Insert(std::int32_t key, std::int32_t value);
    // byValue: the held entries by ascending value (equal values in key
    // order), the free places (-1, -1). 0.
    std::int32_t SortByValue();
    // The first place of byValue holding exactly (key, value); -1 when none.
    std::int32_t FindInByValue(std::int32_t key, std::int32_t value) const;
    // Moves entries a .. capacity - 2 one place on (the last falls out,
    // entry a stays as it was). 1; -1 when a is negative or not below
    // capacity - 2.
    std::int32_t OpenGap(std::int32_t a);

    std::int32_t capacity = -1;
    std::int32_t count = 0;
    std::vector<Entry> entries;
    std::vector<Entry> byValue;
    std::int32_t maxKey = 0;
    std::int32_t minKey = 0;
};

} // namespace Halvorn::Mirel
