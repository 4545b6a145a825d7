/*
 * Converts each side to whole pixels and tests their product against the limit before a size is
 * returned, so an oversized raster is refused before it is allocated.
 */
#include "Drawing/RasterSize.h"

#include "Support/Goof.h"

#include <cmath>
#include <limits>

#include <wx/log.h>

namespace Halvorn {

std::uint64_t PixelsOf(double millimetres, std::int32_t dpi)
{
    // 25.4 mm at 300 dpi gives 300 pixels.
    const double pixels = std::round(dpi > 0 ? millimetres * dpi / 25.4 : millimetres);
    if (!(pixels > 0.0))
        return 0;
    // Compared as a double first, because casting a value beyond the integer's range is undefined.
    return pixels < double(std::numeric_limits<std::int32_t>::max()) ? static_cast<std::uint64_t>(pixels)
                                                                     : std::numeric_limits<std::int32_t>::max();
}

PixelSize RasterSizeOf(double width, double height, std::int32_t dpi, const wxString& who)
{
    // Each side is at most 2^31 - 1: the product does not wrap.
    const std::uint64_t columns = PixelsOf(width, dpi);
    const std::uint64_t rows = PixelsOf(height, dpi);
    const wxString text = who + wxString::Format(": raster image to buffer of size %llu",
                                                 static_cast<unsigned long long>(columns * rows));
    wxLogVerbose("%s", text);
    // 16384 x 16384 is exactly the limit and passes. A side of 0 passes too and gives an empty
    // raster.
    if (columns * rows > MaxRasterPixels)
        throw Error(text);
    return PixelSize{static_cast<std::int32_t>(columns), static_cast<std::int32_t>(rows)};
}

} // namespace Halvorn
