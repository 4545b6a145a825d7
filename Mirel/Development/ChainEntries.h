// Helpers of the development code for the per-chain arrays of its lists and
// for point links.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Halvorn::Mirel {

// A point link names chain c, point p as c * linkChainFactor + p.
inline constexpr std::int32_t linkChainFactor = 1048576;

// Entry i of a per-chain array (i a valid chain index).
template <class V>
auto& At(V& v, std::int32_t i)
{
    return v[static_cast<std::size_t>(i)];
}

} // namespace Halvorn::Mirel
