// Comparisons of small caller records; only the fields named take part.
#pragma once

#include <cstdint>
#include <utility>

namespace Halvorn::Mirel {

// a == b, or the smaller plus tol reaches the larger.
bool ValuesWithin(std::int32_t a, std::int32_t b, std::int32_t tol);
// a == b, or the smaller plus p percent of it (integer division, at least 1)
// reaches the larger.
bool ValuesWithinPercent(std::int32_t a, std::int32_t b, std::int32_t p);

// By the records' integer `key`.
template <class Keyed>
bool IntKeyLess(const Keyed& a, const Keyed& b)
{
    return a.key < b.key;
}

// By the first integer of the pairs.
inline bool IntPairKeyLess(const std::pair<std::int32_t, std::int32_t>& a,
                           const std::pair<std::int32_t, std::int32_t>& b)
{
    return a.first < b.first;
}

// On records with an integer priority and rank: by priority unless both are
// negative, then the higher rank first.
template <class Candidate>
bool ContourCandidateLess(const Candidate& a, const Candidate& b)
{
    if (a.priority < 0 && b.priority < 0)
        return a.rank > b.rank;
    return a.priority < b.priority;
}

// On the contour repair's link records: an integer group and two references
// of two integer halves each (`first` and `second`).
template <class Link>
bool RepairLinkEquals(const Link& a, const Link& b)
{
    return a.group == b.group && a.first.first == b.first.first && a.first.second == b.first.second &&
           a.second.first == b.second.first && a.second.second == b.second.second;
}

// By group, then the first half of the first reference, then the second
// half of the second reference.
template <class Link>
bool RepairLinkLess(const Link& a, const Link& b)
{
    if (a.group != b.group)
        return a.group < b.group;
    if (a.first.first != b.first.first)
        return a.first.first < b.first.first;
    return a.second.second < b.second.second;
}

} // namespace Halvorn::Mirel
