/*
 * Keeps the last values in a ring buffer with a running sum, so a push costs the same at any
 * capacity.
 */
#include "Figures/RunningAverage.h"

#include <new>

namespace Halvorn::Mirel {

RunningAverage::RunningAverage(std::int32_t n)
{
    if (n < 0)
        throw std::bad_array_new_length();
    values_.assign(static_cast<std::size_t>(n), 0);
}

std::int32_t RunningAverage::Push(std::int32_t v)
{
    const auto capacity = static_cast<std::int32_t>(values_.size());
    if (capacity == 0)
        return average_;
    const bool full = filled_ == capacity;
    // When full, the next slot holds the oldest value, which must leave the sum before it is
    // overwritten.
    if (full)
        sum_ -= values_[next_];
    values_[next_] = v;
    sum_ += v;
    if (++next_ == capacity)
        next_ = 0;
    if (!full)
        ++filled_;
    average_ = static_cast<std::int32_t>(sum_ / filled_);
    return average_;
}

void RunningAverage::Reset()
{
    // The old values can stay in the buffer: with the fill count at 0 they are overwritten before
    // they could be subtracted.
    next_ = 0;
    filled_ = 0;
    sum_ = 0;
}

} // namespace Halvorn::Mirel
