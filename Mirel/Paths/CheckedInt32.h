// Doubles turned into 32-bit integers with a range check, for the integer
// micrometre coordinates of pen drawings: a value that is not finite or lies
// outside the 32-bit range gives no integer instead of an undefined one.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace Halvorn {

// v truncated toward zero; nothing when the result is not a 32-bit integer.
inline std::optional<std::int32_t> CheckedTruncateToInt32(double v)
{
    const double r = std::trunc(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

// v rounded half away from zero; nothing when the result is not a 32-bit
// integer.
inline std::optional<std::int32_t> CheckedRoundToInt32(double v)
{
    const double r = std::round(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

// The 64-bit value when it is a 32-bit integer.
inline std::optional<std::int32_t> CheckedInt32(std::int64_t v)
{
    if (v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

} // namespace Halvorn
