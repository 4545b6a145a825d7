// The halving search of a sorted list without a branch on its test: on long
// lists read at places that follow no pattern (the parameter sets and chord
// pieces of the loop detection), the processor cannot foretell the branches
// of std::partition_point, and their misses cost more than the search.
#pragma once

namespace Halvorn {

// The first position in [first, last) whose item fails the test, where the
// items that pass all come before those that fail: what std::partition_point
// gives; last when every item passes, first when none does (or the range is
// empty).
template <class Iterator, class Test>
Iterator PartitionPointOf(Iterator first, Iterator last, Test test)
{
    auto length = last - first;
    if (length == 0)
        return first;
    while (length > 1) {
        const auto half = length / 2;
        first += test(first[half]) ? half : 0;
        length -= half;
    }
    return first + (test(*first) ? 1 : 0);
}

} // namespace Halvorn
