/*
 * Tests whether two integers lie within an absolute or a percentage tolerance, with sums in 64
 * bits so that they cannot overflow.
 */
#include "Figures/RecordOrderings.h"

#include <algorithm>

namespace Halvorn::Mirel {

bool ValuesWithin(std::int32_t a, std::int32_t b, std::int32_t tol)
{
    if (a == b)
        return true;
    const std::int64_t low = std::min(a, b);
    return low + tol >= std::max(a, b);
}

bool ValuesWithinPercent(std::int32_t a, std::int32_t b, std::int32_t p)
{
    if (a == b)
        return true;
    const std::int64_t low = std::min(a, b);
    // For 250 and 1 percent the margin is 2, so 252 still matches; for 50 the division gives 0 and
    // the margin becomes 1.
    std::int64_t margin = low * p / 100;
    if (margin == 0)
        margin = 1;
    return low + margin >= std::max(a, b);
}

} // namespace Halvorn::Mirel
