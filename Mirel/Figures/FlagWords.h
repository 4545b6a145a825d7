// Bit masks on 32-bit flag words.
#pragma once

#include <cstdint>

namespace Halvorn::Mirel {

// flags ^= m.
inline void ToggleFlags(std::int32_t& flags, std::int32_t m)
{
    flags ^= m;
}
// flags |= m.
inline void SetFlags(std::int32_t& flags, std::int32_t m)
{
    flags |= m;
}
// Every bit of m is set.
inline bool HasFlags(std::int32_t flags, std::int32_t m)
{
    return (flags & m) == m;
}

} // namespace Halvorn::Mirel
