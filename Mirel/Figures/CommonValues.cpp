/*
 * Counts shared values by a linear search of the second list for each entry of the first, so
 * neither list needs sorting and a value repeated in the first list counts each time.
 */
#include "Figures/CommonValues.h"

#include <algorithm>

namespace Halvorn::Mirel {

std::int32_t CountCommonValues(const std::vector<std::int32_t>& list, const std::vector<std::int32_t>& other,
                               bool firstOnly)
{
    std::int32_t count = 0;
    for (const std::int32_t v : list) {
        if (std::find(other.begin(), other.end(), v) == other.end())
            continue;
        if (firstOnly)
            return 1;
        ++count;
    }
    return count;
}

std::int32_t CountCommonValuesOfBoth(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b,
                                     const std::vector<std::int32_t>& other, bool firstOnly)
{
    const std::int32_t x = CountCommonValues(a, other, firstOnly);
    const std::int32_t y = CountCommonValues(b, other, firstOnly);
    // With firstOnly each count is at most 1, so the result is 0 or 2.
    return x != 0 && y != 0 ? x + y : 0;
}

} // namespace Halvorn::Mirel
