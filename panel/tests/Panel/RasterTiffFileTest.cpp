// The raster export's files: the raw bytes and a TIFF image read back with
// libtiff.
#include "Panel/RasterTiffFile.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <filesystem>
#include <memory>

namespace {

// Writes one six-pixel raster through WriteTiffFile and WriteRawRaster into the test output
// folder, then reads the TIFF back through libtiff and checks the raw file by its size. The same
// pixel vector feeds both writers.
std::string OutputFile(const std::string& name)
{
    return (std::filesystem::path(PW_TEST_OUTPUT_DIR) / name).string();
}

TEST(RasterTiffFile, FourSamplesTheFourthWhiteInk)
{
    // 3 × 2 pixels: red with no white, then full white ink.
    std::vector<std::uint8_t> pixels;
    // The first row gets a fourth sample of 0 and the second 255, so the rows differ only in white
    // and swapped rows would show.
    for (int i = 0; i < 6; ++i)
        pixels.insert(pixels.end(), {255, 0, 0, static_cast<std::uint8_t>(i < 3 ? 0 : 255)});
    const std::string file = OutputFile("raster.tif");
    ASSERT_TRUE(Halvorn::PWCore::WriteTiffFile(file, pixels, 3, 2, 300));
    // The 24 bytes fill 3 × 2 pixels of four samples; 3 × 3 would need 36, so the writer has to
    // answer false.
    EXPECT_FALSE(Halvorn::PWCore::WriteTiffFile(file + ".short", pixels, 3, 3, 300));

    TIFF* tiff = TIFFOpen(file.c_str(), "r");
    ASSERT_NE(tiff, nullptr);
    // Closes the handle even when a later ASSERT leaves the test early.
    const std::unique_ptr<TIFF, void (*)(TIFF*)> closed(tiff, &TIFFClose);
    std::uint32_t width = 0, height = 0;
    std::uint16_t samples = 0, extraCount = 0;
    std::uint16_t* extra = nullptr;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetField(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    // libtiff hands out a pointer into its own storage here, so extra may be read only while the
    // file is open.
    TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extra);
    EXPECT_EQ(width, 3u);
    EXPECT_EQ(height, 2u);
    EXPECT_EQ(samples, 4);
    ASSERT_EQ(extraCount, 1);
    EXPECT_EQ(extra[0], EXTRASAMPLE_UNSPECIFIED);
    std::vector<std::uint8_t> row(TIFFScanlineSize(tiff));
    // Compressed rows are read in order.
    EXPECT_EQ(TIFFReadScanline(tiff, row.data(), 0, 0), 1);
    EXPECT_EQ(std::vector<std::uint8_t>(row.begin(), row.begin() + 4), (std::vector<std::uint8_t>{255, 0, 0, 0}));
    EXPECT_EQ(TIFFReadScanline(tiff, row.data(), 1, 0), 1);
    EXPECT_EQ(std::vector<std::uint8_t>(row.begin(), row.begin() + 4), (std::vector<std::uint8_t>{255, 0, 0, 255}));

    const std::string raw = OutputFile("raster.rawtiff");
    ASSERT_TRUE(Halvorn::PWCore::WriteRawRaster(raw, pixels));
    EXPECT_EQ(std::filesystem::file_size(raw), pixels.size());
}

} // namespace
