// The backstop behind the work budget: every job on a PDF from outside
// runs in a worker process of its own, stopped at a deadline and at a
// memory bound whatever the file makes the libraries do (their decoders
// as much as their drawing), and a job that is stopped is refused naming
// the bound it passed.
#pragma once

#include "DynaPdfWrapper/PdfWorkBudget.h"

#include <chrono>
#include <cstdint>

namespace Halvorn {

// A job of the budget of a preview (MaxPdfDrawingSteps) may take this long
// and this much memory, whatever it does; larger renders take more of both
// for their raster (PdfWorkBoundsFor).
inline constexpr std::chrono::milliseconds PdfWorkDeadline{2000};
inline constexpr std::uint64_t MaxPdfWorkMemory = std::uint64_t{512} << 20;

struct PdfWorkBounds {
    std::chrono::milliseconds deadline = PdfWorkDeadline;
    std::uint64_t memory = MaxPdfWorkMemory;
};

// The bounds of a job of the budget (drawing steps) into a raster of the
// pixels: the deadline grows with the budget beyond a preview's (the time
// its steps take), the memory with the raster (16 bytes a pixel: the
// library's raster, its coverage and the copies on the way back). In a
// build with the sanitizers, which run the same work several times slower,
// the deadline is five times as long and the memory twice as large.
PdfWorkBounds PdfWorkBoundsFor(std::uint64_t budget, std::uint64_t pixels);

// The refusal of a job stopped at its deadline or its memory bound (of a
// file taken in before, a graphic drawn as a placeholder from then on).
class PdfWorkBoundError : public PdfWorkLimitError {
public:
    using PdfWorkLimitError::PdfWorkLimitError;
};

// The refusal of a job stopped at the deadline: "Die PDF-Datei lässt sich
// nicht darstellen: ihre Darstellung dauert länger als %.1f s." with the
// deadline's seconds.
PdfWorkBoundError OverPdfTimeLimit(std::chrono::milliseconds deadline);
// The refusal of a job stopped at the memory bound: "Die PDF-Datei lässt
// sich nicht darstellen: ihre Darstellung braucht mehr als %llu MB
// Hauptspeicher." with the bound's megabytes.
PdfWorkBoundError OverPdfMemoryLimit(std::uint64_t memory);
// The refusal of a job whose worker could not be started or ended without
// an answer: "Die PDF-Datei lässt sich nicht darstellen: der PDF-Renderer
// (platewright-pdf-worker) ist beendet worden oder fehlt."
PdfWorkLimitError PdfWorkerLost();

} // namespace Halvorn
