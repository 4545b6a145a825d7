// The arithmetic of printing a panel: the packed print settings word, the
// sheets of a tiling, where the panel lands on the print area, the scale
// that fits one sheet, the scales of the preview and the device steps of
// the print job. Lengths are micrometres, scales percent; rounding is half
// away from zero throughout. Counts and areas are 64 bits wide, so that the
// large tilings that high scales give cannot overflow.
#pragma once

#include <cstdint>
#include <optional>

namespace PrintLayout {

// The options that the print settings word carries.
struct PrintOptions {
    bool cutMarks = false;
    bool tiles = false;
    bool referencePoints = false;
    bool outlinesOnly = false;
    bool printToFile = false;
    bool bitmap = false;
    double copies = 1;
    double scale = 100; // percent
};

// The toolkit's cancel code, which the print dialog returns instead of a
// settings word.
constexpr std::int32_t CancelCode = 5101;
// Bit 12 of a word marks the cancel code; a settings word never has it.
constexpr std::int32_t CancelBit = 0x1000;
// The largest scale field the word holds (5242.87 %).
constexpr std::int64_t MaxScaleField = 524287;
// The most sheets a tiling may have and still be printed.
constexpr std::int64_t MaxSheets = 1000;

// The word: bits 0-5 the options (cut marks, tiles, reference points,
// outlines only, print to file, bitmap), bits 6-11 the copies truncated and
// kept to 0 to 63, bits 13-31 the scale in hundredths of a percent
// (trunc(scale x 1000) / 10), kept to 0 to MaxScaleField.
std::int32_t PackWord(const PrintOptions& options);
// The options of a word; nothing for 0 (no settings yet) and for a word
// with bit 12 set (the cancel code). Clear option bits stay off; the scale
// field is read unsigned.
std::optional<PrintOptions> UnpackWord(std::int32_t word);

// Half away from zero, kept to the 64-bit range.
std::int64_t Round(double value);
// The value kept to the 32-bit range.
std::int32_t ClampToInt32(std::int64_t value);

// The sheets across or down for a panel length at the scale on pages of the
// page length: ceil(length x scale / page / 100); 0 for a scale or a page
// length of 0 or below, and at most INT32_MAX.
std::int64_t SheetsFor(std::int64_t panelLength, double scale, std::int64_t pageLength);

// Where panel coordinate 0 lands from the lower-left corner of an area of
// areaLength, so that the scaled extents (from the smaller corner in mm,
// panelLength in µm) sit in its middle: round((area - round(length x k)) x
// 0.5) - round(minMm x 1000 x k) with k = scale / 100.
std::int64_t CentringOffset(std::int64_t areaLength, std::int64_t panelLength, double minMm, double scale);

// The scale in percent that fits the panel on one page: the smaller of page
// x 100 / panel across both directions; 0 when the panel has no size.
double FitScale(std::int64_t pageWidth, std::int64_t pageHeight, std::int64_t panelWidth, std::int64_t panelHeight);

// The preview of sheets in a window of w x h pixels.
struct PreviewScale {
    std::int32_t pageWidth = 0; // preview pixels of one sheet
    std::int32_t pageHeight = 0;
    double drawingScale = 0;  // µm of panel per preview pixel, scale included
    double paperPerPixel = 0; // µm of paper per preview pixel
};
// f := the smaller of (w - 6) / pageWidth / across and (h - 6) / pageHeight
// / down; sheets of round(page x f), drawing scale 100 / f / scale, paper
// 1 / f per pixel. All zero for an empty page, no sheets or a window of 6
// pixels or less; the drawing scale stays 0 for a scale of 0 or below.
PreviewScale ComputePreviewScale(int w, int h, std::int64_t pageWidth, std::int64_t pageHeight, std::int64_t across,
                                 std::int64_t down, double scale);

// The device steps of the print job at ppi dots per inch.
struct DeviceSteps {
    double micronsPerPixel = 0; // u = 1000 / ppi x 25.4
    std::int64_t originX = 0;   // round(offset / u)
    std::int64_t originY = 0;
    std::int64_t stepAcross = 0; // round(page / u)
    std::int64_t stepDown = 0;
    std::int64_t markLength = 0; // the integer part of 10000 / u (10 mm)
    double viewScale = 0;        // 100 x u / scale: µm of panel per pixel
};
// The steps; all zero for a ppi or scale of 0 or below.
DeviceSteps ComputeDeviceSteps(int ppi, std::int64_t offsetX, std::int64_t offsetY, std::int64_t pageWidth,
                               std::int64_t pageHeight, double scale);

// A line of a cut mark in device pixels of one sheet.
struct MarkLine {
    std::int64_t x1, y1, x2, y2;
    bool operator==(const MarkLine&) const = default;
};
// The cut marks of sheet (i, j) of across x down (row 0 the bottom strip) on
// a sheet of wp x hp pixels: marks of length n at both ends of each edge
// that meets another sheet, in the order left, top, right, bottom.
struct CutMarks {
    MarkLine lines[8];
    int count = 0;
};
CutMarks SheetCutMarks(std::int64_t i, std::int64_t j, std::int64_t across, std::int64_t down, std::int64_t wp,
                       std::int64_t hp, std::int64_t n);

} // namespace PrintLayout
