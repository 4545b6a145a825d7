#include "DynaPdfWrapper/StraightPixels.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

namespace Halvorn {

bool RenderStraightPixels(poppler::page_renderer& renderer, const poppler::page& page, double xres, double yres,
                          std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, std::uint8_t* out)
{
    renderer.set_image_format(poppler::image::format_argb32);
    renderer.set_paper_color(0xFFFFFFFFu);
    const poppler::image white = renderer.render_page(&page, xres, yres, x, y, width, height);
    renderer.set_paper_color(0xFF000000u);
    const poppler::image black = renderer.render_page(&page, xres, yres, x, y, width, height);
    for (const poppler::image* image : {&white, &black})
        if (!image->is_valid() || image->format() != poppler::image::format_argb32)
            return false;
    const std::int32_t columns = std::min({width, white.width(), black.width()});
    const std::int32_t rows = std::min({height, white.height(), black.height()});
    for (std::int32_t row = 0; row < rows; ++row) {
        const char* onWhite = white.const_data() + static_cast<std::ptrdiff_t>(row) * white.bytes_per_row();
        const char* onBlack = black.const_data() + static_cast<std::ptrdiff_t>(row) * black.bytes_per_row();
        std::uint8_t* target = out + static_cast<std::ptrdiff_t>(row) * width * 4;
        for (std::int32_t column = 0; column < columns; ++column) {
            // Native 0x..RRGGBB words.
            std::uint32_t w, b;
            std::memcpy(&w, onWhite + column * 4, 4);
            std::memcpy(&b, onBlack + column * 4, 4);
            // On white a channel shows c a + 255 (1 - a), on black c a.
            int difference = 0;
            for (int shift : {16, 8, 0})
                difference = std::max(difference, int((w >> shift) & 0xFFu) - int((b >> shift) & 0xFFu));
            const int alpha = 255 - std::clamp(difference, 0, 255);
            if (alpha == 0)
                continue;
            std::uint8_t* pixel = target + column * 4;
            int channel = 0;
            for (int shift : {16, 8, 0}) {
                const int premultiplied = int((b >> shift) & 0xFFu);
                pixel[channel++] = static_cast<std::uint8_t>(std::min(255, (premultiplied * 255 + alpha / 2) / alpha));
            }
            pixel[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    return true;
}

} // namespace Halvorn
