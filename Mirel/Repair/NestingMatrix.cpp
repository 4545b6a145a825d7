/*
 * Keeps the square row by row in one vector; Set and Get pass their indexes through Check first,
 * so a bad index returns a negative code without touching a cell.
 */
#include "Repair/NestingMatrix.h"

#include <algorithm>

namespace Halvorn::Mirel {

NestingMatrix::NestingMatrix(std::int32_t n, std::uint8_t fill)
    : n_(std::max(n, 0)), cells_(static_cast<std::size_t>(n_) * static_cast<std::size_t>(n_), fill)
{
}

std::int32_t NestingMatrix::Check(std::int32_t a, std::int32_t b) const
{
    if (n_ == 0)
        return -11;
    return a < 0 || b < 0 || a >= n_ || b >= n_ ? -1 : 0;
}

std::int32_t NestingMatrix::Set(std::int32_t a, std::int32_t b, std::uint8_t value)
{
    const std::int32_t checked = Check(a, b);
    if (checked < 0)
        return checked;
    // With side 4, element (2, 3) is cell 2 * 4 + 3 = 11.
    cells_[static_cast<std::size_t>(a) * static_cast<std::size_t>(n_) + static_cast<std::size_t>(b)] = value;
    return 0;
}

std::int32_t NestingMatrix::Get(std::int32_t a, std::int32_t b) const
{
    const std::int32_t checked = Check(a, b);
    if (checked < 0)
        return checked;
    return cells_[static_cast<std::size_t>(a) * static_cast<std::size_t>(n_) + static_cast<std::size_t>(b)];
}

} // namespace Halvorn::Mirel
