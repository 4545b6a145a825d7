/*
 * Checks a raster's size against its byte count, then leaves the conversion to RgbaToWxImage.
 */
#include "Support/BitmapToWxImage.h"

#include "Support/Goof.h"
#include "Support/ImageConversion.h"

namespace Halvorn {

wxImage BitmapToWxImage(std::int32_t width, std::int32_t height, const std::vector<std::uint8_t>& rgba)
{
    // The sign tests come first, so the casts never see a negative number; empty rasters throw
    // too.
    if (width <= 0 || height <= 0 ||
        rgba.size() != 4u * static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw Error("BitmapToWxImage: the raster's pixels do not match its size.");
    return RgbaToWxImage(rgba.data(), width, height);
}

} // namespace Halvorn
