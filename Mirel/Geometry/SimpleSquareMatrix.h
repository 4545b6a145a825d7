// A square matrix of integers of a side length fixed when it is sized, held
// as one vector column by column: element (i, j) lies at i + j * side.
#pragma once

#include "Support/Goof.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Halvorn {

class SimpleSquareMatrix {
public:
    // A matrix of side 0.
    SimpleSquareMatrix() = default;
    // side x side zeros.
    explicit SimpleSquareMatrix(std::size_t side) : side_(side), values_(side * side, 0) {}

    // Makes it side x side zeros, whatever it held.
    void Resize(std::size_t side)
    {
        side_ = side;
        values_.assign(side * side, 0);
    }

    std::size_t Side() const { return side_; }

    // The element (i, j). Throws Halvorn::Error "SimpleSquareMatrix empty"
    // for a matrix of side 0 and "SimpleSquareMatrix access out of bounds"
    // for an index not below the side.
    std::int32_t& At(std::size_t i, std::size_t j) { return values_[Index(i, j)]; }
    std::int32_t At(std::size_t i, std::size_t j) const { return values_[Index(i, j)]; }

private:
    std::size_t Index(std::size_t i, std::size_t j) const
    {
        if (side_ == 0)
            throw Error("SimpleSquareMatrix empty");
        if (i >= side_ || j >= side_)
            throw Error("SimpleSquareMatrix access out of bounds");
        return i + j * side_;
    }

    std::size_t side_ = 0;
    std::vector<std::int32_t> values_;
};

} // namespace Halvorn
