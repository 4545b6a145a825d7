/*
 * Prepares pattern images: finds whether an angle is a quarter turn, rotates without resampling
 * for those, and scales and colours a pattern with a key colour.
 */
#include "Display/PatternFill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

int PatternQuadrant(double angle)
{
    const double degrees = angle * 180.0 / std::numbers::pi;
    // A NaN or infinite angle must not reach the cast to int, so it counts as no quarter turn.
    if (!std::isfinite(degrees))
        return 4;
    // Whole degrees, half away from zero, reduced to 0-359.
    const double whole = std::fmod(std::round(degrees), 360.0);
    // -90 degrees becomes 270 and gives 3; 89.6 rounds to 90 and gives 1; 45 gives 4, for which
    // RotateByQuadrant returns an invalid image.
    const int reduced = static_cast<int>(whole < 0.0 ? whole + 360.0 : whole);
    return reduced % 90 == 0 ? reduced / 90 : 4;
}

wxImage RotateByQuadrant(const wxImage& image, int quadrant)
{
    switch (quadrant) {
    case 0:
        return image.Copy();
    case 1:
        return image.Rotate90(false);
    case 2:
        return image.Rotate180();
    case 3:
        return image.Rotate90(true);
    default:
        return wxImage();
    }
}

wxImage TintPattern(const wxImage& image, const TDrawArea::Color& key, double factor)
{
    if (!image.IsOk())
        return wxImage();
    // At least one pixel remains however small the factor is.
    const int width = std::max(1, static_cast<int>(std::floor(image.GetWidth() * factor)));
    const int height = std::max(1, static_cast<int>(std::floor(image.GetHeight() * factor)));
    // Copy is needed because wxImage shares its data, and the loop below would otherwise recolour
    // the caller's image.
    wxImage tinted = width == image.GetWidth() && height == image.GetHeight()
                         ? image.Copy()
                         : image.Scale(width, height, wxIMAGE_QUALITY_NORMAL);
    tinted.SetMaskColour(255, 255, 255);
    if (tinted.HasAlpha())
        std::fill_n(tinted.GetAlpha(), static_cast<std::size_t>(width) * height, 255);
    unsigned char* rgb = tinted.GetData();
    for (std::size_t i = 0, n = static_cast<std::size_t>(width) * height; i < n; ++i, rgb += 3) {
        // Mid grey (sum 384) becomes the key colour, darker pixels fade to black and lighter ones
        // to white. For a sum of 420 and a key channel of 100, m is about 0.718 and lift 72,
        // giving 143.
        const double level = rgb[0] + rgb[1] + rgb[2] - 384.0;
        const double m = 1.0 - std::fabs(level) / 127.5;
        const double lift = level > 0.0 ? 255.0 * (1.0 - m) : 0.0;
        for (int c = 0; c < 3; ++c)
            rgb[c] = static_cast<unsigned char>(std::clamp(std::trunc(key[c] * m + lift), 0.0, 255.0));
    }
    return tinted;
}
