// Pixel grids: a width and height and the pixels row by row, the top row
// first, without padding. 32-bit pixels are colours whose bytes in memory
// are red, green, blue and alpha (value R + G * 2^8 + B * 2^16 + A * 2^24,
// alpha 255 opaque); 8-bit pixels are grey levels or class values.
#pragma once

#include "Support/Goof.h"

#include <cstdint>
#include <utility>
#include <vector>

#include <wx/intl.h>

namespace Halvorn {

// The size of a pixel grid; a component of -1 stands for "not set" and
// counts as 0 wherever a width or height is used.
struct PixelSize {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

template <class T>
class BitmapTemplate {
public:
    PixelSize size;
    std::vector<T> pixels;

    // No pixels, size (0, 0).
    BitmapTemplate() = default;
    // Takes the pixels over. Throws Halvorn::Error "Halvornn:Bitmap received
    // bad input data in constructor!" (translated) when width x height,
    // taken in 64 bits, is not the number of pixels.
    BitmapTemplate(PixelSize size, std::vector<T> pixels) : size(size), pixels(std::move(pixels))
    {
        if (static_cast<std::int64_t>(size.x) * static_cast<std::int64_t>(size.y) !=
            static_cast<std::int64_t>(this->pixels.size()))
            throw Error(wxGetTranslation("Halvornn:Bitmap received bad input data in constructor!"));
    }
    // width x height pixels of the fill value when both are above 0;
    // otherwise size (0, 0) and no pixels.
    BitmapTemplate(PixelSize size, T fill)
    {
        if (size.x > 0 && size.y > 0) {
            this->size = size;
            pixels.assign(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), fill);
        }
    }
    BitmapTemplate(const BitmapTemplate&) = default;
    BitmapTemplate(BitmapTemplate&&) noexcept = default;
    BitmapTemplate& operator=(const BitmapTemplate&) = default;
    BitmapTemplate& operator=(BitmapTemplate&&) noexcept = default;
    virtual ~BitmapTemplate() = default;

    // The width and height, 0 for a component that is not set or negative.
    std::int32_t Width() const { return size.x > 0 ? size.x : 0; }
    std::int32_t Height() const { return size.y > 0 ? size.y : 0; }
    // Width() x Height().
    std::size_t Area() const { return static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height()); }
};

// Whether the two bitmaps have the same width and height.
template <class A, class B>
bool SameSize(const BitmapTemplate<A>& a, const BitmapTemplate<B>& b)
{
    return a.Width() == b.Width() && a.Height() == b.Height();
}

} // namespace Halvorn
