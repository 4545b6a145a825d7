// The print layer of a panel as the page renderer gives it.
#pragma once

#include <cstdint>
#include <vector>

namespace Halvorn::PWCore {

// Pixel words of width columns, rows one after the other: the coverage in
// the top byte (0 where nothing was painted), the colour in the low 24 bits
// (red lowest; 0xFFFFFF white).
struct PrintRaster {
    std::uint32_t width = 0;
    std::vector<std::uint32_t> pixels;
};

} // namespace Halvorn::PWCore
