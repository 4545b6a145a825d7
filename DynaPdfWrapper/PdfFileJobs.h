// What a program asks of a PDF file from outside before it draws it (its
// pages, one page kept, its facts with the work of its preview, the pixels
// of its images), each asked of a worker within the bounds of a preview
// (PdfWorkBounds.h), so that no file can hold the program while it is read.
#pragma once

#include "Drawing/PdfDocument.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace Halvorn {

// Asked every few milliseconds while a job runs (on the calling thread):
// true stops the job at once.
using PdfJobCancel = std::function<bool()>;

// How a job on a file is watched: whether it is cancelled, and the time the
// reading of the file took before it. The reading of a file, all its jobs
// together, may take the deadline of a preview (PdfWorkBoundsFor) less a
// twentieth kept for the refusal: a job is given what is left of it.
struct PdfJobWatch {
    PdfJobCancel cancelled;
    std::chrono::steady_clock::duration spent{};
};

// The number of pages of the file; 0 for bytes that are no readable PDF.
// Throws PdfWorkLimitError (OverPdfTimeLimit, OverPdfMemoryLimit,
// PdfWorkerLost) when the reading was stopped at a bound (the deadline of
// the whole reading named) or had no worker, Halvorn::AbortError "The PDF
// job was cancelled" when the watch's cancelled() became true.
std::int32_t CountPdfPages(const std::vector<std::uint8_t>& bytes, const PdfJobWatch& watch = {});

// The file reduced to its page (counted from 1). Throws Halvorn::FormatError
// "The PDF has no such page or cannot be written" when it cannot be made,
// PdfWorkLimitError and AbortError as CountPdfPages.
std::vector<std::uint8_t> KeepPdfPage(const std::vector<std::uint8_t>& bytes, std::int32_t page,
                                      const PdfJobWatch& watch = {});

// The document of the bytes as PdfDocument::Load reads it, its preview
// drawn once within the work budget. Throws PdfWorkLimitError naming the
// limit when the preview needs more drawing steps than MaxPdfDrawingSteps
// (OverPdfWorkLimit) or the reading passed a bound, and AbortError, as
// CountPdfPages.
PdfDocument LoadCheckedPdfDocument(PdfDocument::Buffer bytes, std::uint64_t size, const PdfJobWatch& watch = {});

// The facts alone without refusal, for a file taken in before: a file whose
// reading is stopped is the document of its bytes with the facts of bytes
// the library cannot read, and one stopped at a bound is noted as a refused
// graphic (RefusedGraphics.h), drawn as its placeholder, with the size of
// its page where that can be read within the bounds.
PdfDocument LoadPdfDocumentWithin(PdfDocument::Buffer bytes, std::uint64_t size);

// The pixels of the images the file holds by their declared sizes
// (DeclaredImagePixels); 0 for bytes that are no readable PDF. Throws
// PdfWorkLimitError as CountPdfPages.
std::uint64_t PdfImagePixels(const std::vector<std::uint8_t>& bytes);

} // namespace Halvorn
