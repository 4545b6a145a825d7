// The integer average of the last n values pushed.
#pragma once

#include <cstdint>
#include <vector>

namespace Halvorn::Mirel {

class RunningAverage {
public:
    // Room for n values; a negative n fails with std::bad_array_new_length.
    explicit RunningAverage(std::int32_t n);

    // Adds v, dropping the oldest value when full; returns the new average
    // (integer division toward zero). With no room the average stays 0.
    std::int32_t Push(std::int32_t v);
    // Forgets the values; the last average stays.
    void Reset();
    // The last average.
    std::int32_t Average() const { return average_; }

private:
    std::vector<std::int32_t> values_;
    std::int32_t next_ = 0;
    std::int32_t filled_ = 0;
    std::int64_t sum_ = 0;
    std::int32_t average_ = 0;
};

} // namespace Halvorn::Mirel
