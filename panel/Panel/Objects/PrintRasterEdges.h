// The edge processing of the raster export's print rasters: the image's
// colours are carried across the marked edges of dark lines (up to r1
// outwards, r2 inwards), pixels enclosed by ink are filled, and white pixels
// that are not fully opaque take the colour around them.
//
// Everything works in place on the caller's buffers, rows one after the
// other (index y * width + x, y downwards): colour rasters of 4 bytes a
// pixel (colour, then coverage 0 transparent to 255 opaque) and an edge mask
// of 1 byte a pixel. The mask's bits: 0 the image has ink; 1 and 2 band
// marks (values 2 and 3 beyond the end of a straight edge run, 4 and 5 inside
// a dark line there); 3 already bled; 5 inside a dark line; 6 an edge pixel
// taken into a chain; 7 an edge pixel not yet taken. No routine allocates
// pixel memory or throws; only point lists grow.
#pragma once

#include <cstdint>
#include <vector>

namespace Halvorn::PWCore {

struct PixelPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

using PixelPoints = std::vector<PixelPoint>;

// What BleedPixel does with the coverage: keepCoverage leaves it; else
// maxCoverage gives target and source the larger of the image's and the
// output's coverage at the source; else a white target with
// keepWhiteCoverage takes the image's coverage at the source; else both 0.
struct BleedCoverage {
    bool keepWhiteCoverage = false;
    bool maxCoverage = false;
    bool keepCoverage = false;
};

// Every edge pixel (bit 7) in chains, replacing the list: the mask is
// scanned row by row, and from each edge pixel found the chain follows the
// first edge neighbour below, right, above, left, below-right, above-right,
// above-left (never below-left; positions clamped to the image). A taken
// pixel's bit 7 becomes bit 6.
void TraceEdgePixels(std::uint8_t* mask, std::int32_t width, std::int32_t height, PixelPoints& result);

// The image's pixel at source composited over white into the output at
// source (round(c * a / 255 + 255 - a), halves away from zero), its colour
// copied to the output at target, the coverage as the flags say. Nothing
// when the image's coverage there is 0.
void BleedPixel(const PixelPoint& target, const PixelPoint& source, std::uint8_t* out, const std::uint8_t* src,
                std::int32_t width, const BleedCoverage& coverage);

// The ray through a and b, replacing the list: outward a, b and b + t along
// a->b; inward b, a and, when t reaches past a, b - t along a->b (ends
// truncated toward zero). Then densified in 4 * ceil(t + 1) passes, each
// putting the midpoint (truncated) into every gap of more than one pixel
// that the pass began with.
void MakeBleedRay(PixelPoints& result, const PixelPoint& a, const PixelPoint& b, double t, bool outward);

// Carries the image's colours across the edges of the list (from
// TraceEdgePixels) into the output: straight runs bleed sideways and mark
// bands beyond their ends; band pixels bleed along rays from their nearest
// edge pixel; edge pixels without marks and more than four inked
// neighbours are filled. Radii in pixels. Points outside the image are
// never touched.
void BleedAcrossEdges(std::uint8_t* mask, std::int32_t width, std::int32_t height, const PixelPoints& edges, double r1,
                      double r2, std::uint8_t* out, const std::uint8_t* src, const BleedCoverage& coverage);

// White pixels inside the border whose coverage is not 255 take the average
// of their inked 3 x 3 neighbourhood (colour not white or coverage not 0)
// when it is not near white, or white with the averaged coverage when that
// is above 55. The averages see the raster as it was.
void FillSemiTransparentWhite(std::uint8_t* raster, std::int32_t width, std::int32_t height);

// Adds the four channels of the row's pixels within outerHalf of x (clipped
// to the row) to sums; inked ones within innerHalf of x count into inner,
// the other inked ones into outer.
void AccumulateRowSegment(const std::uint8_t* raster, std::int32_t row, std::int32_t innerHalf, std::int32_t x,
                          std::int32_t width, std::int32_t outerHalf, std::int32_t sums[4], std::int32_t& inner,
                          std::int32_t& outer);

// The pixel with the largest mask value among (x, y) and its neighbours
// left, right, above and below inside the image; the first of equals, the
// pixel itself before its neighbours.
void StepToBrightestNeighbour(const std::uint8_t* mask, std::int32_t x, std::int32_t y, std::int32_t width,
                              std::int32_t height, std::int32_t& outX, std::int32_t& outY);

// How many of the eight neighbours have a mask value above the threshold; a
// position outside the image counts as one.
std::int32_t CountNeighboursAbove(const std::uint8_t* mask, std::int32_t threshold, std::int32_t x, std::int32_t y,
                                  std::int32_t width, std::int32_t height);

} // namespace Halvorn::PWCore
