/*
 * Writes a finished pixel buffer to disk in two independent ways: as a plain byte dump and as an
 * LZW-compressed TIFF through libtiff. Both functions leave the buffer unchanged, keep no state
 * between calls and report a failed write through their result. The TIFF path sets the tags first
 * and then writes the scanlines from the top down.
 */
#include "Panel/RasterTiffFile.h"

#include <fstream>

#include <tiffio.h>

namespace Halvorn::PWCore {

bool WriteRawRaster(const wxString& file, const std::vector<std::uint8_t>& pixels)
{
    std::ofstream out(file.fn_str(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    // Closing before the test flushes the buffered bytes, so a full disk still shows in the stream
    // state. A failed open sets that state too.
    out.close();
    return static_cast<bool>(out);
}

bool WriteTiffFile(const wxString& file, const std::vector<std::uint8_t>& pixels, std::int32_t width,
                   std::int32_t height, std::int32_t dotsPerInch)
{
    // Checked before TIFFOpen, so a mismatch leaves an existing file untouched. A raster of 100 x
    // 50 must hold exactly 20000 bytes.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return false;
    TIFF* tiff = TIFFOpen(file.fn_str(), "w");
    if (!tiff)
        return false;
    const std::uint16_t extra[] = {EXTRASAMPLE_UNSPECIFIED};
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(height));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 4);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, extra);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, static_cast<float>(dotsPerInch));
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, static_cast<float>(dotsPerInch));
    // The default strip size is worked out from the row size, so width, samples and bit depth must
    // be set before it.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
    bool written = true;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (std::int32_t y = 0; written && y < height; ++y)
        written = TIFFWriteScanline(tiff, const_cast<std::uint8_t*>(pixels.data() + y * row),
                                    static_cast<std::uint32_t>(y), 0) == 1;
    TIFFClose(tiff);
    return written;
}

} // namespace Halvorn::PWCore
