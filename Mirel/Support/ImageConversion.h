// Pixel bitmaps and toolkit images: conversions both ways (large ones in
// five slices on threads), grey levels and alpha planes, and the pixel
// routines the PDF rendering uses on straight RGBA pixels: the marking of
// anti-aliased edges and the print tint of a colour channel.
#pragma once

#include "Support/BitmapTemplate.h"

#include <cstdint>
#include <vector>

#include <wx/image.h>

namespace Halvorn {

// An image of the bitmap's size. Without buffers: a fresh image with an
// alpha plane, colours from the pixels' red, green and blue and alpha from
// their alpha. With an RGB buffer only: the buffer, resized to 3 bytes a
// pixel, is the image's data (not owned) and there is no alpha plane. With
// both: the alpha buffer, resized to 1 byte a pixel, is its alpha plane
// (not owned). The caller keeps given buffers alive as long as the image.
// More than 100000 pixels are converted in five slices on threads.
wxImage TowxImage(const BitmapTemplate<unsigned int>& bitmap, std::vector<unsigned char>* rgb = nullptr,
                  std::vector<unsigned char>* alpha = nullptr);
// The same for a grey bitmap: red, green, blue and alpha all take the level.
wxImage TowxImage(const BitmapTemplate<unsigned char>& bitmap, std::vector<unsigned char>* rgb = nullptr,
                  std::vector<unsigned char>* alpha = nullptr);

// The same as TowxImage without buffers over width x height pixels of four
// bytes in memory order red, green, blue, alpha, the first row on top.
wxImage RgbaToWxImage(const std::uint8_t* rgba, std::int32_t width, std::int32_t height);

// Writes every pixel of the bitmap from the image: red, green and blue from
// its colours, alpha from its alpha plane or 255 without one. Throws
// Halvorn::Error when the bitmap does not have the image's size.
void CopyImageToBitmap(const wxImage& image, BitmapTemplate<unsigned int>& bitmap);
inline void FromwxImage(const wxImage& image, BitmapTemplate<unsigned int>& bitmap)
{
    CopyImageToBitmap(image, bitmap);
}

// Fills each byte of the buffer, as far as the image has pixels, with the
// mean (R + G + B) / 3 of its pixel, rounded half away from zero.
void ImageToGrey(const wxImage& image, std::vector<unsigned char>& grey);

// Sets every colour byte to the level (unless it is 0: a fresh image is
// black already). An image without alpha plane then gets one: transparent,
// every pixel of the colour (level, level, level) clear and the others
// opaque; otherwise fully opaque. An alpha plane the image has is kept.
void ResetImagePixels(wxImage& image, bool transparent, unsigned char level);
// An image cleared to black made fully transparent.
inline void ClearToTransparent(wxImage& image)
{
    ResetImagePixels(image, true, 0);
}

// A grey bitmap of the image's size holding its alpha plane; empty for an
// image without pixels. Throws Halvorn::Error "This image has no alpha!"
// for an image without alpha plane.
BitmapTemplate<unsigned char> AlphaToBitmap(const wxImage& image);

// The slice job of the clearing of pixels: every pixel of [first, last)
// whose alpha is 0 becomes 0, and with removeWhite every pixel whose red,
// green and blue are all 255 as well, whatever its alpha.
struct whiteRemover {
    unsigned int* first = nullptr;
    unsigned int* last = nullptr;
    bool removeWhite = false;
    void operator()() const;
};

// Marks the anti-aliased fringe next to transparency in the mask (one byte
// a pixel, the caller's, as large as the image): every semi-transparent
// pixel (alpha neither 0 nor 255) beside a transparent one (left, right,
// above, below) gets 255, and semi-transparent pixels reached from there
// through semi-transparent pixels (eight neighbours) 255 minus their
// distance in steps, down to floor - 1. A mark is only ever raised; other
// bytes keep their values. The rasteriser uses floor 253.
void MarkAlphaEdges(const std::uint8_t* rgba, std::uint8_t* mask, std::int32_t width, std::int32_t height,
                    std::int32_t floor);
// Every pixel with alpha other than 0 beside a transparent one (left,
// right, above, below) gets bit value 2 in its mask byte, and each of its
// eight neighbours inside the image bit value 1; other bits stay.
void MarkOpaqueEdges(const std::uint8_t* rgba, std::uint8_t* mask, std::int32_t width, std::int32_t height);

// One colour channel of the print tint, in single precision: with
// a = (255 - source) * strength / 255 and
// t = min(excess * weight + (1 - a) * (1 - weight) * target, 255), the
// value min(0.15 * t * target / 255 + 0.85 * t, 255) rounded half away from
// zero, 0 when negative.
int TintChannel(double strength, double weight, unsigned char excess, unsigned char source, unsigned char target);

} // namespace Halvorn
