// The images a graphics file takes in, read from the file's bytes: PNG,
// JPEG and BMP through the toolkit's image handlers, TIFF (with several
// images) through libtiff. The kind is told by the bytes, not the name.
#pragma once

#include "Drawing/ImageToPdf.h"
#include "Support/Goof.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Halvorn::PWCore {

// The largest image taken in: at most this many pixels either way, and at
// most this many bytes decoded (four per pixel).
inline constexpr std::int32_t MaxImageSide = 20000;
inline constexpr std::uint64_t MaxImageBytes = 400000000;

// An image over that budget, or one whose decoding ran out of memory; the
// message says which, for the user.
class ImageSizeError : public Halvorn::NotAvailableError {
public:
    using Halvorn::NotAvailableError::NotAvailableError;
};

struct ImageFacts {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    // Bits per sample times samples per pixel, as the file's header says.
    std::int32_t BitsPerPixel = 0;
    // Dots per inch; 0 when the file does not say.
    double ResolutionX = 0.0;
    double ResolutionY = 0.0;
};

// The width and height that the header of image `index` (from 1: the
// directory of a TIFF, 1 alone for the other kinds) announces, read without
// decoding a pixel and without the budget; none for bytes of no known image
// kind, an image the file does not hold or a header that cannot be read.
std::optional<std::pair<std::uint64_t, std::uint64_t>> ImageSizeOf(const std::vector<std::uint8_t>& bytes,
                                                                   std::int32_t index = 1);

// The number of images of the file: the directories of a TIFF, 1 for the
// other kinds; 0 for bytes of no known image kind.
std::int32_t CountImages(const std::vector<std::uint8_t>& bytes);

// Size, depth and resolution of image `index` (from 1); none when the file
// or that image cannot be read (a BMP without compression whose rows the
// file does not hold among them). Throws ImageSizeError when the size the
// file announces is over the budget, before any pixel is read.
std::optional<ImageFacts> ReadImageFacts(const std::vector<std::uint8_t>& bytes, std::int32_t index);

// The pixels of image `index`, with the file's bytes for a JPEG. Throws
// ImageSizeError for a size over the budget (before any allocation) or when
// the memory runs out, Halvorn::FormatError when they cannot be decoded.
Halvorn::RasterImage DecodeImage(const std::vector<std::uint8_t>& bytes, std::int32_t index);

} // namespace Halvorn::PWCore
