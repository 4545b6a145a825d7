// Raster images: a bitmap with a mutex of its own, the form in which
// rendered pictures and masks travel between the drawing operations; and
// the colour pass that shows a picture as printed on a colour.
#pragma once

#include "Drawing/ColourArithmetic.h"
#include "Support/BitmapTemplate.h"

#include <memory>
#include <mutex>
#include <utility>

namespace Halvorn {

template <class T>
class RasterImageTemplate {
public:
    BitmapTemplate<T> bitmap;

    RasterImageTemplate() = default;
    explicit RasterImageTemplate(BitmapTemplate<T> bitmap) : bitmap(std::move(bitmap)) {}
    // Copies size and pixels; the copy has a mutex of its own.
    RasterImageTemplate(const RasterImageTemplate& other) : bitmap(other.bitmap) {}
    RasterImageTemplate& operator=(const RasterImageTemplate& other)
    {
        bitmap = other.bitmap;
        return *this;
    }
    ~RasterImageTemplate() = default;

    // The image's own mutex, for callers that share the image between
    // threads; no operation here takes it.
    std::mutex& Lock() const { return *lock_; }

    // Each pixel p becomes BlendPrintColor(p, colour, coverage,
    // whiteTransparent): p printed over the colour, with the coverage
    // opacity x 255 rounded half away from zero. 32-bit images only.
    void Colorize(const ByteColour& colour, double opacity, bool whiteTransparent);
    // The same with pixel i of the colour image (of the same size)
    // under pixel i. Throws Halvorn::Error when the colour image has another
    // width or height.
    void Colorize(const RasterImageTemplate& colours, double opacity, bool whiteTransparent);

private:
    std::unique_ptr<std::mutex> lock_ = std::make_unique<std::mutex>();
};

template <>
void RasterImageTemplate<unsigned int>::Colorize(const ByteColour&, double, bool);
template <>
void RasterImageTemplate<unsigned int>::Colorize(const RasterImageTemplate&, double, bool);

// The 32-bit pixel value of a colour (red in the low byte) and back.
inline unsigned int PixelOf(const ByteColour& colour)
{
    return colour[0] | (unsigned(colour[1]) << 8) | (unsigned(colour[2]) << 16) | (unsigned(colour[3]) << 24);
}
inline ByteColour ColourOf(unsigned int pixel)
{
    return {static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 24)};
}

// The coverage byte of an opacity from 0 to 1: opacity x 255 rounded half
// away from zero, clamped to 0-255.
std::uint8_t CoverageOf(double opacity);

} // namespace Halvorn
