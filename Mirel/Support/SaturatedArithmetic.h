// Sums and products of counts of work that stop at the largest number
// instead of wrapping round, so that a count beyond any limit stays beyond
// it.
#pragma once

#include <cstdint>
#include <limits>

namespace Halvorn {

// a + b; the largest number where it would exceed it.
inline constexpr std::uint64_t SaturatedSum(std::uint64_t a, std::uint64_t b)
{
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

// a * b; the largest number where it would exceed it.
inline constexpr std::uint64_t SaturatedProduct(std::uint64_t a, std::uint64_t b)
{
    return b != 0 && a > std::numeric_limits<std::uint64_t>::max() / b ? std::numeric_limits<std::uint64_t>::max()
                                                                       : a * b;
}

} // namespace Halvorn
