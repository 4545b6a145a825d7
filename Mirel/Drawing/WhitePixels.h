// Clearing of transparent and white pixels of rendered pictures.
#pragma once

#include "Drawing/RasterImage.h"

namespace Halvorn {

// Sets to 0 every pixel whose alpha is 0 and, with removeWhite, every pixel
// whose red, green and blue are all 255 (whatever its alpha). Images of
// more than 100000 pixels (width and height both set) are cleared in five
// slices on threads; others, and images whose size is not set, on the
// calling thread over all their pixels.
void RemoveWhitePixels(RasterImageTemplate<unsigned int>& image, bool removeWhite);

} // namespace Halvorn
