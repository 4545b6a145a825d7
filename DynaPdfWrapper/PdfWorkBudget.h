// The work one render of a PDF page may do, counted in drawing steps that
// every construct spends as it draws (a content byte read, a path segment,
// a glyph, a pattern cell, a shading sample or triangle, an image row, a
// patch of pixels), so that no construct can hold a renderer, whatever the
// file combines: a render that would pass the budget draws no further.
#pragma once

#include "Support/Goof.h"

#include <cstdint>

namespace Halvorn {

// The drawing steps the preview of a page may take: far beyond a page of
// two million objects of content, about half a second of work.
inline constexpr std::uint64_t MaxPdfDrawingSteps = 25000000;

// What a larger render may take besides for each pixel of its raster:
// enough to cover every pixel with a hundred things over, as the raster
// export of a whole panel draws its elements one over the other.
inline constexpr std::uint64_t PdfStepsPerPixel = 8;

// The steps of a render into a raster of the pixels.
constexpr std::uint64_t PdfRenderSteps(std::uint64_t pixels)
{
    return pixels > (UINT64_MAX - MaxPdfDrawingSteps) / PdfStepsPerPixel
               ? UINT64_MAX
               : MaxPdfDrawingSteps + pixels * PdfStepsPerPixel;
}

// The steps a render has spent against its limit.
class PdfWorkBudget {
public:
    explicit PdfWorkBudget(std::uint64_t limit = MaxPdfDrawingSteps) : limit_(limit) {}

    // Spends the steps: true while the total stays within the limit; false
    // once it would pass it, and from then on for every call (nothing more
    // is spent).
    bool Spend(std::uint64_t steps)
    {
        if (exhausted_ || steps > limit_ - spent_) {
            exhausted_ = true;
            return false;
        }
        spent_ += steps;
        return true;
    }
    // Whether a Spend has failed.
    bool Exhausted() const { return exhausted_; }
    std::uint64_t Spent() const { return spent_; }
    std::uint64_t Limit() const { return limit_; }

private:
    std::uint64_t limit_;
    std::uint64_t spent_ = 0;
    bool exhausted_ = false;
};

// A page that needs more drawing steps than its render may take.
class PdfWorkLimitError : public Error {
public:
    using Error::Error;
};

// The refusal of a page over the limit: "Die PDF-Datei lässt sich nicht
// darstellen: ihre Seite braucht mehr als %llu Zeichenschritte ..." with
// the limit.
PdfWorkLimitError OverPdfWorkLimit(std::uint64_t limit);

} // namespace Halvorn
