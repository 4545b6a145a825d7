/*
 * Works out how long and with how much memory a render job may run, and words the refusals for
 * jobs that fail. The bounds grow with the step budget and the raster's pixels, but do not fall
 * below those of a preview.
 */
#include "DynaPdfWrapper/PdfWorkBounds.h"

#include "Support/SaturatedArithmetic.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/string.h>

namespace Halvorn {

namespace {

// The sanitizers' build runs the same work several times slower and keeps
// its shadow and freed memory besides the memory it uses.
#if defined(__SANITIZE_ADDRESS__)
#define PW_BOUNDS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PW_BOUNDS_SANITIZED 1
#endif
#endif
#ifdef PW_BOUNDS_SANITIZED
constexpr int Slowdown = 5;
constexpr int MemoryShare = 2;
#else
constexpr int Slowdown = 1;
constexpr int MemoryShare = 1;
#endif

} // namespace

PdfWorkBounds PdfWorkBoundsFor(std::uint64_t budget, std::uint64_t pixels)
{
    PdfWorkBounds bounds;
    // The preview's deadline for its budget, and as much again for each
    // preview's budget more.
    const double share = std::max(1.0, static_cast<double>(budget) / static_cast<double>(MaxPdfDrawingSteps));
    // Three preview budgets give 6000 ms. The cap of one hour comes before the slowdown factor,
    // and keeps a huge budget within the integer's range.
    const double milliseconds = std::min(share * static_cast<double>(PdfWorkDeadline.count()), 3600e3) * Slowdown;
    bounds.deadline = std::chrono::milliseconds(static_cast<std::int64_t>(milliseconds));
    // Saturating arithmetic keeps a huge pixel count from wrapping round to a small bound. Ten
    // million pixels add 160,000,000 bytes.
    bounds.memory = SaturatedProduct(SaturatedSum(MaxPdfWorkMemory, SaturatedProduct(pixels, 16)), MemoryShare);
    return bounds;
}

PdfWorkBoundError OverPdfTimeLimit(std::chrono::milliseconds deadline)
{
    return PdfWorkBoundError(
        wxString::Format(wxGetTranslation(wxString::FromUTF8(
                             "Die PDF-Datei lässt sich nicht darstellen: ihre Darstellung dauert länger als %.1f s.")),
                         static_cast<double>(deadline.count()) / 1000.0));
}

PdfWorkBoundError OverPdfMemoryLimit(std::uint64_t memory)
{
    // The shift drops any part of a megabyte.
    return PdfWorkBoundError(wxString::Format(
        wxGetTranslation(wxString::FromUTF8(
            "Die PDF-Datei lässt sich nicht darstellen: ihre Darstellung braucht mehr als %llu MB Hauptspeicher.")),
        static_cast<unsigned long long>(memory >> 20)));
}

// The base type is deliberate for callers: a handler for PdfWorkBoundError does not catch it, so
// DynaPDFRasterizer::Render does not note the graphic as refused.
PdfWorkLimitError PdfWorkerLost()
{
    return PdfWorkLimitError(wxGetTranslation(wxString::FromUTF8(
        "Die PDF-Datei lässt sich nicht darstellen: der PDF-Renderer (platewright-pdf-worker) ist beendet worden "
        "oder fehlt.")));
}

} // namespace Halvorn
