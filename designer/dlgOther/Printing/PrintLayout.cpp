/*
 * Turns print settings, page sizes and panel extents into a packed word, sheet counts, offsets,
 * scales and cut marks. The functions share no state, so a result depends on the arguments alone.
 * Lengths are calculated as doubles and mostly come back to integers through Round, with
 * ClampToInt32 narrowing the preview's pixel sizes. Sizes or scales that would lead to a division
 * by zero are answered with zeros beforehand. PackWord and UnpackWord must agree on the bit
 * positions, since a word written by one is read by the other.
 */
#include "dlgOther/Printing/PrintLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PrintLayout {

namespace {

// Slightly below 2^63 (about 9.223e18), so that a double kept to it can be cast to 64 bits without
// overflow.
constexpr double kInt64Bound = 9.2e18;

} // namespace

// The result is negative once the scale field reaches 262144 (2621.44 %), because its top bit is
// bit 31; a negative word is therefore still a valid one.
std::int32_t PackWord(const PrintOptions& options)
{
    std::uint32_t word = 0;
    if (options.cutMarks)
        word |= 1u << 0;
    if (options.tiles)
        word |= 1u << 1;
    if (options.referencePoints)
        word |= 1u << 2;
    if (options.outlinesOnly)
        word |= 1u << 3;
    if (options.printToFile)
        word |= 1u << 4;
    if (options.bitmap)
        word |= 1u << 5;
    // The inner clamp comes before the cast because converting a double outside the integer's
    // range is undefined. The outer one keeps the count to six bits: 63 << 6 is 4032, which leaves
    // bit 12 clear.
    const std::int64_t copies = std::clamp<std::int64_t>(
        static_cast<std::int64_t>(std::trunc(std::clamp(options.copies, -1.0, 1000.0))), 0, 63);
    word |= static_cast<std::uint32_t>(copies) << 6;
    // A scale of 33.339 becomes 33339 and then the field 3333, so the third decimal is cut off,
    // not rounded. The bound of 1e12 only protects the cast; MaxScaleField sets the real limit.
    const double thousandths = std::clamp(std::trunc(options.scale * 1000.0), 0.0, 1e12);
    const std::int64_t field = std::min(static_cast<std::int64_t>(thousandths) / 10, MaxScaleField);
    word |= static_cast<std::uint32_t>(field) << 13;
    return static_cast<std::int32_t>(word);
}

std::optional<PrintOptions> UnpackWord(std::int32_t word)
{
    if (word == 0 || (word & CancelBit) != 0)
        return std::nullopt;
    // Unsigned, so that the shift by 13 brings in zeros; a signed shift would turn scales from
    // 2621.44 % on into negative ones.
    const auto bits = static_cast<std::uint32_t>(word);
    PrintOptions options;
    options.cutMarks = (bits & (1u << 0)) != 0;
    options.tiles = (bits & (1u << 1)) != 0;
    options.referencePoints = (bits & (1u << 2)) != 0;
    options.outlinesOnly = (bits & (1u << 3)) != 0;
    options.printToFile = (bits & (1u << 4)) != 0;
    options.bitmap = (bits & (1u << 5)) != 0;
    options.copies = static_cast<double>((bits >> 6) & 63u);
    options.scale = static_cast<double>(bits >> 13) / 100.0;
    return options;
}

std::int64_t Round(double value)
{
    // std::clamp lets NaN through, and casting NaN to an integer is undefined.
    if (std::isnan(value))
        return 0;
    return static_cast<std::int64_t>(std::round(std::clamp(value, -kInt64Bound, kInt64Bound)));
}

std::int32_t ClampToInt32(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int64_t SheetsFor(std::int64_t panelLength, double scale, std::int64_t pageLength)
{
    // Written as a negated comparison so that a NaN scale also gives 0.
    if (!(scale > 0) || pageLength <= 0 || panelLength <= 0)
        return 0;
    // A panel of 500000 µm at 100 % on pages of 210000 µm gives 2.38, so 3 sheets; one of 420000
    // µm gives exactly 2.
    const double sheets = std::ceil(static_cast<double>(panelLength) * scale / static_cast<double>(pageLength) / 100.0);
    // With this cap the product of two such counts still fits 64 bits.
    return static_cast<std::int64_t>(std::min(sheets, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

// Example: an area of 210000, a panel of 100000 starting at -20 mm and a scale of 100 give 55000 -
// (-20000) = 75000, so the panel's smaller corner lands at 55000. A panel longer than the area
// starts at a negative position and sticks out equally at both ends, up to rounding.
std::int64_t CentringOffset(std::int64_t areaLength, std::int64_t panelLength, double minMm, double scale)
{
    const double k = scale / 100.0;
    const std::int64_t scaledMin = Round(minMm * 1000.0 * k);
    const std::int64_t scaledLength = Round(static_cast<double>(panelLength) * k);
    return Round(static_cast<double>(areaLength - scaledLength) * 0.5) - scaledMin;
}

double FitScale(std::int64_t pageWidth, std::int64_t pageHeight, std::int64_t panelWidth, std::int64_t panelHeight)
{
    if (panelWidth <= 0 || panelHeight <= 0)
        return 0;
    // A page of 210000 x 297000 and a panel of 420000 x 297000 allow 50 and 100 percent; the
    // smaller, 50, is the one at which both directions fit.
    return std::min(static_cast<double>(pageWidth) * 100.0 / static_cast<double>(panelWidth),
                    static_cast<double>(pageHeight) * 100.0 / static_cast<double>(panelHeight));
}

PreviewScale ComputePreviewScale(int w, int h, std::int64_t pageWidth, std::int64_t pageHeight, std::int64_t across,
                                 std::int64_t down, double scale)
{
    PreviewScale preview;
    if (pageWidth <= 0 || pageHeight <= 0 || across <= 0 || down <= 0 || w <= 6 || h <= 6)
        return preview;
    // The 6 pixels leave a margin of about 3 on each side once the area is centred. Example: a 426
    // x 600 window and one page of 210000 x 297000 give f = 0.002, a sheet of 420 x 594 pixels and
    // 500 µm of paper per pixel; at a scale of 50 the drawing scale is 1000.
    const double f = std::min(static_cast<double>(w - 6) / static_cast<double>(pageWidth) / static_cast<double>(across),
                              static_cast<double>(h - 6) / static_cast<double>(pageHeight) / static_cast<double>(down));
    preview.pageWidth = ClampToInt32(Round(static_cast<double>(pageWidth) * f));
    preview.pageHeight = ClampToInt32(Round(static_cast<double>(pageHeight) * f));
    preview.paperPerPixel = 1.0 / f;
    if (scale > 0)
        preview.drawingScale = 100.0 / f / scale;
    return preview;
}

DeviceSteps ComputeDeviceSteps(int ppi, std::int64_t offsetX, std::int64_t offsetY, std::int64_t pageWidth,
                               std::int64_t pageHeight, double scale)
{
    DeviceSteps steps;
    if (ppi <= 0 || !(scale > 0))
        return steps;
    const double u = 1000.0 / ppi * 25.4;
    steps.micronsPerPixel = u;
    steps.originX = Round(static_cast<double>(offsetX) / u);
    steps.originY = Round(static_cast<double>(offsetY) / u);
    steps.stepAcross = Round(static_cast<double>(pageWidth) / u);
    steps.stepDown = Round(static_cast<double>(pageHeight) / u);
    // The cast truncates, unlike the rounded steps above: at 600 ppi u is about 42.33, and 236.2
    // becomes 236 pixels.
    steps.markLength = static_cast<std::int64_t>(10000.0 / u);
    steps.viewScale = 100.0 * u / scale;
    return steps;
}

CutMarks SheetCutMarks(std::int64_t i, std::int64_t j, std::int64_t across, std::int64_t down, std::int64_t wp,
                       std::int64_t hp, std::int64_t n)
{
    CutMarks marks;
    // Appends without a bound check. Four edges with two marks each fill the eight lines exactly,
    // so another mark needs a larger array.
    auto add = [&marks](std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
        marks.lines[marks.count++] = {x1, y1, x2, y2};
    };
    if (i > 0) {
        add(0, 0, 0, n);
        add(0, hp - 1 - n, 0, hp - 1);
    }
    // Rows count from the bottom while y grows downwards, so the edge at y = 0 meets row j + 1 and
    // is an inner edge for all rows but the last.
    if (j < down - 1) {
        add(0, 0, n, 0);
        add(wp - 1 - n, 0, wp - 1, 0);
    }
    if (i < across - 1) {
        add(wp - 1, 0, wp - 1, n);
        add(wp - 1, hp - 1 - n, wp - 1, hp - 1);
    }
    if (j > 0) {
        add(0, hp - 1, n, hp - 1);
        add(wp - 1 - n, hp - 1, wp - 1, hp - 1);
    }
    return marks;
}

} // namespace PrintLayout
