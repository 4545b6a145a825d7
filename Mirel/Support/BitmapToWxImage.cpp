#include "Support/BitmapToWxImage.h"

#include "Support/Goof.h"

namespace Halvorn {

wxImage BitmapToWxImage(std::int32_t width, std::int32_t height, const std::vector<std::uint8_t>& rgba)
{
    if (width <= 0 || height <= 0 ||
        rgba.size() != 4u * static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw Error("BitmapToWxImage: the raster's pixels do not match its size.");
    wxImage image(width, height, false);
    image.InitAlpha();
    unsigned char* colour = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < count; ++i) {
        colour[3 * i] = rgba[4 * i];
        colour[3 * i + 1] = rgba[4 * i + 1];
        colour[3 * i + 2] = rgba[4 * i + 2];
        alpha[i] = rgba[4 * i + 3];
    }
    return image;
}

} // namespace Halvorn
