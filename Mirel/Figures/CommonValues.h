// Counting the values two index lists have in common, as the path choices of
// the contour development compare paths by the pieces they share.
#pragma once

#include <cstdint>
#include <vector>

namespace Halvorn::Mirel {

// The number of entries of list that also occur in other (each entry of list
// counted once, however often other holds it); 0 for an empty other. With
// firstOnly, 1 as soon as one entry is found (so 0 or 1).
std::int32_t CountCommonValues(const std::vector<std::int32_t>& list, const std::vector<std::int32_t>& other,
                               bool firstOnly);

// CountCommonValues(a, other) + CountCommonValues(b, other) when both are
// non-zero, else 0.
std::int32_t CountCommonValuesOfBoth(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b,
                                     const std::vector<std::int32_t>& other, bool firstOnly);

} // namespace Halvorn::Mirel
