/*
 * Sums up channel values over the pixels of a weighing image and scales the sum by the area that
 * one pixel stands for. Channels are picked by index (0 to 2), which is not checked.
 */
#include "Display/WeighingMeasures.h"

#include "Display/Drafter2dWeight.h"

#include <algorithm>
#include <cstddef>

namespace Halvorn {

namespace {

std::size_t PixelCount(const wxImage& image)
{
    if (!image.IsOk() || image.GetWidth() <= 0 || image.GetHeight() <= 0)
        return 0;
    // Widened before multiplying, so large images do not overflow an int.
    return std::size_t(image.GetWidth()) * std::size_t(image.GetHeight());
}

} // namespace

double MeasureChannelInk(double depthScale, const wxImage& image, const Point<double, 0u>& size, int a, int b, int c)
{
    const std::size_t count = PixelCount(image);
    if (count == 0)
        return 0.0;
    const unsigned char* p = image.GetData();
    double sum = 0.0;
    for (std::size_t i = 0; i < count; ++i, p += 3) {
        const int removed = p[a] + p[b];
        if (removed <= 254)
            sum += std::max(0, p[c] - removed);
    }
    // 255,000 is 255 levels times 1000 micrometres per millimetre. An image wholly at (0, 0, 255)
    // of 100 x 50 mm with depth scale 19000 gives 95,000 cubic millimetres.
    return sum * size.x * size.y * depthScale / (double(count) * 255000.0);
}

double MeasureChannelVolume(const Drafter2dWeight& drafter, const wxImage& image, const Point<double, 0u>& size, int a,
                            int b, int c)
{
    return MeasureChannelInk(drafter.DepthScale(), image, size, a, b, c);
}

double MeasureChannelArea(const wxImage& image, const Point<double, 0u>& size, int a, int b, int c)
{
    const std::size_t count = PixelCount(image);
    if (count == 0)
        return 0.0;
    const unsigned char* p = image.GetData();
    std::size_t covered = 0;
    // The sum is formed as int, so 200 + 100 does not wrap.
    for (std::size_t i = 0; i < count; ++i, p += 3)
        if (p[c] > p[a] + p[b])
            ++covered;
    return double(covered) * size.x * size.y / double(count);
}

} // namespace Halvorn
