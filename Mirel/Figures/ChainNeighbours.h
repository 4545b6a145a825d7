// The neighbours of a point in a closed chain.
#pragma once

#include <cstdint>
#include <vector>

namespace Halvorn::Mirel {

// The point before (step -1) or after (step +1) point i among the first n
// points of a chain, wrapping around (before point 0 comes the last); unset
// when i lies outside 0 .. n - 1.
template <class P>
P WrappedNeighbour(const std::vector<P>& points, std::int32_t n, std::int32_t i, std::int32_t step, const P& unset)
{
    if (i < 0 || i >= n)
        return unset;
    std::int32_t k = i + step;
    if (k < 0)
        k = n - 1;
    else if (k >= n)
        k = 0;
    return points[static_cast<std::size_t>(k)];
}

} // namespace Halvorn::Mirel
