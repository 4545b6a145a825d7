/*
 * Clears pixels in place by running whiteRemover over pointer ranges, one for the whole image or
 * one for each slice.
 */
#include "Drawing/WhitePixels.h"

#include "Support/ImageConversion.h"
#include "Support/RasterThread.h"

namespace Halvorn {

void RemoveWhitePixels(RasterImageTemplate<unsigned int>& image, bool removeWhite)
{
    unsigned int* pixels = image.bitmap.pixels.data();
    const std::size_t count = image.bitmap.pixels.size();
    if (image.bitmap.size.x == -1 || image.bitmap.size.y == -1) {
        whiteRemover{pixels, pixels + count, removeWhite}();
        return;
    }
    // The pointer and flag are captured by value, so the slices share only the pixel array.
    RasterThread::RunSliced(count, [pixels, removeWhite](std::size_t begin, std::size_t end) {
        whiteRemover{pixels + begin, pixels + end, removeWhite}();
    });
}

} // namespace Halvorn
