#include "DynaPdfWrapper/PdfPreview.h"

#include "DynaPdfWrapper/PdfPageArea.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace Halvorn {

std::unique_ptr<std::uint8_t[]> RenderPdfPreview(const DynaPDFInstance& instance, std::int32_t pageCount,
                                                 std::int32_t& width, std::int32_t& height)
{
    width = 0;
    height = 0;
    if (!instance.GetDocument() || pageCount <= 0)
        return nullptr;
    const Point<double, 0u> size = GetPdfPageSize(instance, 1);
    const double w = std::min(200.0, std::trunc(size.x * 60.0 / 72.0));
    const double h = std::min(200.0, std::trunc(size.y * 60.0 / 72.0));
    if (!(w >= 1.0) || !(h >= 1.0))
        return nullptr;
    const auto pw = static_cast<std::int32_t>(w);
    const auto ph = static_cast<std::int32_t>(h);
    try {
        const PdfRasterPixels rendered =
            RenderPdfPageArea(instance, Point<long, 0u>(pw, ph), Rect<long, 0u>({0, 0}, {pw, ph}), 1);
        std::unique_ptr<std::uint8_t[]> rgb(new std::uint8_t[static_cast<std::size_t>(pw) * ph * 3]);
        const std::uint8_t* in = rendered.pixels.get();
        for (std::size_t i = 0; i < static_cast<std::size_t>(pw) * ph; ++i) {
            const unsigned a = in[i * 4 + 3];
            for (int c = 0; c < 3; ++c)
                rgb[i * 3 + c] = static_cast<std::uint8_t>((in[i * 4 + c] * a + 255u * (255u - a) + 127u) / 255u);
        }
        width = pw;
        height = ph;
        return rgb;
    } catch (const Halvorn::Error&) {
        return nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace Halvorn
