// A square matrix of bytes for the nesting of chains: element (a, b) 1
// when chain a encloses chain b.
#pragma once

#include <cstdint>
#include <vector>

namespace Halvorn::Mirel {

class NestingMatrix {
public:
    // Side n (0 or less: none), every element fill.
    NestingMatrix(std::int32_t n, std::uint8_t fill);

    // 0; -11 for a matrix of side 0, -1 when a or b is not in 0 .. n - 1.
    std::int32_t Set(std::int32_t a, std::int32_t b, std::uint8_t value);
    // The element; -11 and -1 as Set.
    std::int32_t Get(std::int32_t a, std::int32_t b) const;
    std::int32_t Side() const { return n_; }

private:
    std::int32_t Check(std::int32_t a, std::int32_t b) const;

    std::int32_t n_ = 0;
    std::vector<std::uint8_t> cells_;
};

} // namespace Halvorn::Mirel
