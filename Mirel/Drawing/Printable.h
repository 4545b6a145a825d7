// Printed drawing items: a styled path or PDF page images with the values
// that say how the print sits on the panel (background colour, opacity,
// white handling).
#pragma once

#include "Drawing/FancyPath.h"
#include "Paths/PdfImage.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace Halvorn {

struct PrintableBase {
    // White background, opaque, no white handling.
    PrintableBase() = default;
    // The background colour (red, green, blue), the opacity (0 to 1), the
    // drop-white flag (white is not printed) and the white-background flag
    // (the print lies on white whatever the background).
    PrintableBase(const std::array<std::uint8_t, 3>& background_, double opacity_, std::uint8_t dropWhite_,
                  std::uint8_t whiteBackground_)
        : background(background_), opacity(opacity_), dropWhite(dropWhite_), whiteBackground(whiteBackground_)
    {
    }

    std::array<std::uint8_t, 3> background{255, 255, 255};
    double opacity = 1.0;
    std::uint8_t dropWhite = 0;
    std::uint8_t whiteBackground = 0;
};

// One printed item.
template <class T>
struct Printable : PrintableBase {
    Printable(const PrintableBase& base, T item_) : PrintableBase(base), item(std::move(item_)) {}

    T item;
};

// Several items printed with the same values.
template <class T>
struct PrintableGroup : PrintableBase {
    PrintableGroup(const PrintableBase& base, std::vector<T> items_) : PrintableBase(base), items(std::move(items_)) {}

    std::vector<T> items;
};

} // namespace Halvorn
