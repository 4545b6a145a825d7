/*
 * Moves pixels between packed 32-bit or grey bitmaps, RGBA bytes and wxImage, which keeps colour
 * triples and alpha in separate planes. Conversions to wxImage share one path: Convert gets the
 * image from MakeImage and runs a per-pixel copy over slices of it. The other functions loop
 * directly over the buffers, to read an image back, reset it, clear pixels, mark edges in a mask
 * or blend one colour channel.
 */
#include "Support/ImageConversion.h"

#include "Support/Goof.h"
#include "Support/RasterThread.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace Halvorn {

namespace {

// The image's colour bytes and, when wanted, its alpha plane on the given
// buffers, or a fresh image with an alpha plane; invalid without pixels.
wxImage MakeImage(std::int32_t width, std::int32_t height, std::vector<unsigned char>* rgb,
                  std::vector<unsigned char>* alpha)
{
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (count == 0)
        return wxImage();
    if (!rgb) {
        wxImage image(width, height, true);
        image.InitAlpha();
        return image;
    }
    // The image does not take over these buffers, as the final true marks the data as static. The
    // caller must keep both vectors alive and unresized for as long as the image is in use.
    rgb->resize(3 * count);
    if (!alpha)
        return wxImage(width, height, rgb->data(), true);
    alpha->resize(count);
    return wxImage(width, height, rgb->data(), alpha->data(), true);
}

// Converts count pixels into the image made on the buffers, copy(i, colour,
// alpha) writing pixel i (alpha null without alpha plane).
template <class Copy>
wxImage Convert(std::int32_t width, std::int32_t height, std::size_t count, std::vector<unsigned char>* rgb,
                std::vector<unsigned char>* alphaBuffer, Copy copy)
{
    wxImage image = MakeImage(width, height, rgb, alphaBuffer);
    if (!image.IsOk() || count == 0)
        return image;
    unsigned char* colour = image.GetData();
    unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    // A copy writes only colour bytes 3 * i to 3 * i + 2 and alpha byte i, so separate slices do
    // not touch each other's pixels.
    RasterThread::RunSliced(count, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            copy(i, colour + 3 * i, alpha ? alpha + i : nullptr);
    });
    return image;
}

// The lowest byte comes first: 0x80332211 gives the colour 0x11, 0x22, 0x33 and the alpha 0x80.
void CopyColour(unsigned int pixel, unsigned char* colour, unsigned char* alpha)
{
    colour[0] = static_cast<unsigned char>(pixel & 0xFFu);
    colour[1] = static_cast<unsigned char>((pixel >> 8) & 0xFFu);
    colour[2] = static_cast<unsigned char>((pixel >> 16) & 0xFFu);
    if (alpha)
        *alpha = static_cast<unsigned char>(pixel >> 24);
}

// The level serves as alpha too, so 0 gives transparent black and 255 opaque white.
void CopyGrey(unsigned char level, unsigned char* colour, unsigned char* alpha)
{
    colour[0] = colour[1] = colour[2] = level;
    if (alpha)
        *alpha = level;
}

bool SemiTransparent(std::uint8_t alpha)
{
    return alpha != 0 && alpha != 255;
}

} // namespace

wxImage TowxImage(const BitmapTemplate<unsigned int>& bitmap, std::vector<unsigned char>* rgb,
                  std::vector<unsigned char>* alpha)
{
    const unsigned int* pixels = bitmap.pixels.data();
    // The smaller count keeps a short pixel vector from being read past its end; the remaining
    // pixels keep what MakeImage left there.
    return Convert(
        bitmap.Width(), bitmap.Height(), std::min(bitmap.Area(), bitmap.pixels.size()), rgb, alpha,
        [pixels](std::size_t i, unsigned char* colour, unsigned char* a) { CopyColour(pixels[i], colour, a); });
}

wxImage TowxImage(const BitmapTemplate<unsigned char>& bitmap, std::vector<unsigned char>* rgb,
                  std::vector<unsigned char>* alpha)
{
    const unsigned char* pixels = bitmap.pixels.data();
    return Convert(
        bitmap.Width(), bitmap.Height(), std::min(bitmap.Area(), bitmap.pixels.size()), rgb, alpha,
        [pixels](std::size_t i, unsigned char* colour, unsigned char* a) { CopyGrey(pixels[i], colour, a); });
}

wxImage RgbaToWxImage(const std::uint8_t* rgba, std::int32_t width, std::int32_t height)
{
    // A negative side would become a huge count when cast to size_t; as 0 it yields an invalid
    // image.
    width = std::max(width, 0);
    height = std::max(height, 0);
    return Convert(width, height, static_cast<std::size_t>(width) * static_cast<std::size_t>(height), nullptr, nullptr,
                   [rgba](std::size_t i, unsigned char* colour, unsigned char* alpha) {
                       // Without buffers MakeImage adds an alpha plane, so alpha needs no null
                       // test here.
                       std::memcpy(colour, rgba + 4 * i, 3);
                       *alpha = rgba[4 * i + 3];
                   });
}

void CopyImageToBitmap(const wxImage& image, BitmapTemplate<unsigned int>& bitmap)
{
    const std::int32_t width = image.IsOk() ? image.GetWidth() : 0;
    const std::int32_t height = image.IsOk() ? image.GetHeight() : 0;
    // The bitmap is not resized here; an invalid image counts as 0 x 0 and passes only with an
    // empty bitmap.
    if (bitmap.Width() != width || bitmap.Height() != height || bitmap.pixels.size() != bitmap.Area())
        throw Error("CopyImageToBitmap: the bitmap does not have the image's size.");
    if (bitmap.pixels.empty())
        return;
    const unsigned char* colour = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        const unsigned int a = alpha ? alpha[i] : 255u;
        bitmap.pixels[i] =
            colour[3 * i] | (unsigned(colour[3 * i + 1]) << 8) | (unsigned(colour[3 * i + 2]) << 16) | (a << 24);
    }
}

// Fills the shorter of the two lengths without resizing grey; an invalid image changes nothing.
void ImageToGrey(const wxImage& image, std::vector<unsigned char>& grey)
{
    if (!image.IsOk())
        return;
    const std::size_t count =
        std::min(grey.size(), static_cast<std::size_t>(image.GetWidth()) * static_cast<std::size_t>(image.GetHeight()));
    const unsigned char* colour = image.GetData();
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned sum = unsigned(colour[3 * i]) + colour[3 * i + 1] + colour[3 * i + 2];
        // Halves away from zero: (sum + 1.5) / 3 truncated.
        grey[i] = static_cast<unsigned char>((2 * sum + 3) / 6);
    }
}

void ResetImagePixels(wxImage& image, bool transparent, unsigned char level)
{
    if (!image.IsOk())
        return;
    // Level 0 writes no colours, so the image must already be black for a uniform result.
    if (level != 0) {
        unsigned char* colour = image.GetData();
        std::fill(colour, colour + 3 * static_cast<std::size_t>(image.GetWidth()) * image.GetHeight(), level);
    }
    if (image.HasAlpha())
        return;
    if (transparent) {
        // InitAlpha makes pixels of the mask colour transparent and the others opaque. The mask
        // must therefore be set before it, and is dropped once the alpha plane holds the result.
        image.SetMaskColour(level, level, level);
        image.InitAlpha();
        image.SetMask(false);
    } else {
        image.InitAlpha();
    }
}

BitmapTemplate<unsigned char> AlphaToBitmap(const wxImage& image)
{
    if (!image.IsOk() || image.GetWidth() < 1 || image.GetHeight() < 1)
        return {};
    if (!image.HasAlpha())
        throw Error("This image has no alpha!");
    const std::size_t count = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight();
    const unsigned char* alpha = image.GetAlpha();
    return BitmapTemplate<unsigned char>(PixelSize{image.GetWidth(), image.GetHeight()},
                                         std::vector<unsigned char>(alpha, alpha + count));
}

// Clears pixels with alpha 0 whatever their colour, since these are the values up to 0x00FFFFFF.
// With removeWhite, white goes at any alpha, so 0x80FFFFFF becomes 0 as well.
void whiteRemover::operator()() const
{
    for (unsigned int* pixel = first; pixel != last; ++pixel)
        if (*pixel <= 0x00FFFFFFu || (removeWhite && (*pixel & 0x00FFFFFFu) == 0x00FFFFFFu))
            *pixel = 0;
}

// Marks semi-transparent pixels by their distance from full transparency. Those with a transparent
// pixel beside, above or below them get 255, and each step to a semi-transparent neighbour,
// diagonals included, gets one less: alphas 0, 100, 100, 100, 255 in a row give 0, 255, 254, 253,
// 0. A pixel below floor is marked but spreads no further. The mask must start zeroed, because
// existing marks stop the spreading.
void MarkAlphaEdges(const std::uint8_t* rgba, std::uint8_t* mask, std::int32_t width, std::int32_t height,
                    std::int32_t floor)
{
    if (width <= 0 || height <= 0)
        return;
    const auto alphaAt = [rgba, width](std::int32_t x, std::int32_t y) {
        return rgba[4 * (static_cast<std::size_t>(y) * width + x) + 3];
    };
    // Left, upper left, lower left, right, upper right, lower right, upper, lower.
    static constexpr std::int32_t dx[8] = {-1, -1, -1, 1, 1, 1, 0, 0};
    static constexpr std::int32_t dy[8] = {0, -1, 1, 0, -1, 1, -1, 1};
    struct Step {
        std::int32_t x, y, level;
    };
    std::vector<Step> pending;
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x) {
            if (!SemiTransparent(alphaAt(x, y)))
                continue;
            const bool seed = (x > 0 && alphaAt(x - 1, y) == 0) || (x + 1 < width && alphaAt(x + 1, y) == 0) ||
                              (y > 0 && alphaAt(x, y - 1) == 0) || (y + 1 < height && alphaAt(x, y + 1) == 0);
            if (!seed)
                continue;
            // A seed reached earlier by spreading is raised to 255 and spreads anew.
            mask[static_cast<std::size_t>(y) * width + x] = 255;
            pending.push_back({x, y, 255});
            // Spreading depth first with an explicit stack instead of recursion.
            while (!pending.empty()) {
                const Step step = pending.back();
                pending.pop_back();
                const std::int32_t next = step.level - 1;
                for (int i = 0; i < 8; ++i) {
                    const std::int32_t nx = step.x + dx[i], ny = step.y + dy[i];
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height || !SemiTransparent(alphaAt(nx, ny)))
                        continue;
                    std::uint8_t& mark = mask[static_cast<std::size_t>(ny) * width + nx];
                    // Only a higher level goes on, so marks only rise and the loop ends.
                    if (mark >= next)
                        continue;
                    mark = static_cast<std::uint8_t>(std::max(next, 0));
                    if (next >= floor)
                        pending.push_back({nx, ny, next});
                }
            }
        }
}

// Sets bit 2 on visible pixels with a transparent pixel beside, above or below them, and bit 1 on
// all neighbours of such a pixel. Both can meet: alphas 0, 200, 200, 0 in a row give 1, 3, 3, 1.
// Bits are added to what the mask holds.
void MarkOpaqueEdges(const std::uint8_t* rgba, std::uint8_t* mask, std::int32_t width, std::int32_t height)
{
    if (width <= 0 || height <= 0)
        return;
    const auto alphaAt = [rgba, width](std::int32_t x, std::int32_t y) {
        return rgba[4 * (static_cast<std::size_t>(y) * width + x) + 3];
    };
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x) {
            if (alphaAt(x, y) == 0)
                continue;
            const bool edge = (x > 0 && alphaAt(x - 1, y) == 0) || (x + 1 < width && alphaAt(x + 1, y) == 0) ||
                              (y > 0 && alphaAt(x, y - 1) == 0) || (y + 1 < height && alphaAt(x, y + 1) == 0);
            if (!edge)
                continue;
            mask[static_cast<std::size_t>(y) * width + x] |= 2;
            for (std::int32_t ny = std::max(y - 1, 0); ny <= std::min(y + 1, height - 1); ++ny)
                for (std::int32_t nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx)
                    if (nx != x || ny != y)
                        mask[static_cast<std::size_t>(ny) * width + nx] |= 1;
        }
}

// Mixes excess and target by weight, the target fading as source darkens, then takes 15 percent of
// the result scaled by target. Strength 1, weight 0.5, excess 100, source 255 and target 200 give
// a = 0, t = 50 + 100 = 150 and u = 17.6 + 127.5, rounded to 145. The steps are stored as float,
// so wider types could change results near a half.
int TintChannel(double strength, double weight, unsigned char excess, unsigned char source, unsigned char target)
{
    const float a = static_cast<float>((255.0 - source) * strength / 255.0);
    float t = static_cast<float>(excess * weight + (1.0 - a) * (1.0 - weight) * target);
    t = std::min(t, 255.0f);
    const float u = static_cast<float>(std::min(0.15 * t * target / 255.0 + 0.85 * t, 255.0));
    const long rounded = std::lround(u);
    // A strength above 1 can make the target's share negative, hence the lower bound.
    return rounded < 0 ? 0 : static_cast<int>(rounded);
}

} // namespace Halvorn
