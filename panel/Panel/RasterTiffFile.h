// The files of the panel's raster export: the raw raster as the canvas
// writes it and a TIFF image of it.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/string.h>

namespace Halvorn::PWCore {

// Writes the bytes unchanged (the ".rawtiff" file: no header, the size
// not stored); whether every byte was written.
bool WriteRawRaster(const wxString& file, const std::vector<std::uint8_t>& pixels);

// Writes the raster of 4 bytes a pixel (red, green, blue and the white
// ink, rows from the top) as a TIFF image: four 8-bit samples, the fourth
// an unspecified extra sample (white ink, not alpha), at the resolution;
// whether the file was written. False for a raster whose size does not
// match.
bool WriteTiffFile(const wxString& file, const std::vector<std::uint8_t>& pixels, std::int32_t width,
                   std::int32_t height, std::int32_t dotsPerInch);

} // namespace Halvorn::PWCore
