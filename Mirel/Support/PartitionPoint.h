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

// What PartitionPointOf(first, last, test) gives, for an answer likely near
// hint (first <= hint <= last): steps doubling away from hint, towards last
// when hint's item passes and towards first otherwise, bound the answer,
// which halving then finds.
template <class Iterator, class Test>
Iterator PartitionPointNear(Iterator first, Iterator last, Iterator hint, Test test)
{
    using Distance = decltype(last - first);
    Iterator below = first, above = last;
    if (hint != last && test(*hint)) {
        below = hint + 1;
        for (Distance step = 1; last - below >= step; step *= 2) {
            const Iterator probe = below + (step - 1);
            if (!test(*probe)) {
                above = probe;
                break;
            }
            below = probe + 1;
        }
    } else {
        above = hint;
        for (Distance step = 1; step <= above - first; step *= 2) {
            const Iterator probe = above - step;
            if (test(*probe)) {
                below = probe + 1;
                break;
            }
            above = probe;
        }
    }
    return PartitionPointOf(below, above, test);
}

} // namespace Halvorn
