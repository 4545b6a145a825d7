// One piece of work on a PDF file from outside, as the renderer's worker
// process does it: what is asked (a page count, a page kept, the document's
// facts with or without the work of its preview, the pixels of its images, a pixel
// rectangle of a page), and what comes back; both written as bytes for the
// channel to the worker.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Halvorn {

enum class PdfJobKind : std::uint32_t {
    // The number of pages (value).
    pageCount = 1,
    // The file reduced to the page (blob).
    keepPage = 2,
    // The document's facts (facts) and the steps of its preview (value).
    facts = 3,
    // The pixels of every image the file holds, by their declared sizes (value).
    imagePixels = 4,
    // A pixel rectangle of a page: straight RGBA (blob), the steps spent (value).
    render = 5,
    // The document's facts (facts) without its preview.
    factsAlone = 6,
    // The size of page 1 alone (facts' page width and height).
    pageSize = 7,
    // The checks of the bounds themselves: a worker that works for ever, and
    // one that takes memory until 4 GB (then works for ever).
    stall = 100,
    hoard = 101,
};

enum class PdfJobStatus : std::uint32_t {
    done = 0,
    // Bytes the libraries cannot read, or a page the file does not have.
    unreadable = 1,
    // More drawing steps than the budget holds.
    overBudget = 2,
    // Past the deadline: the worker was stopped.
    overTime = 3,
    // Past the memory bound: the worker was stopped (or its memory ran out).
    overMemory = 4,
    // No longer wanted: the worker was stopped.
    cancelled = 5,
    // The worker could not be started, or ended without an answer.
    noWorker = 6,
};

struct PdfJobRequest {
    PdfJobKind kind = PdfJobKind::pageCount;
    std::int32_t page = 1;
    double xres = 72.0, yres = 72.0;
    std::int32_t x = 0, y = 0, width = 0, height = 0;
    bool smooth = true;
    // The drawing steps the job may take.
    std::uint64_t budget = 0;
    // The worker's bounds for the job (applied by the worker to itself as
    // well as watched from outside): bytes of memory, seconds of processor
    // (0: a second beyond the deadline).
    std::uint64_t memory = 0;
    std::uint32_t cpuSeconds = 0;
    std::vector<char> bytes;
};

// What PdfDocument::Load finds of a file.
struct PdfJobFacts {
    double pageWidth = 0.0, pageHeight = 0.0;
    std::vector<std::string> fonts;
    bool fontsUsable = true;
    bool freeOfTransparency = true;
    double minResolutionX = 0.0, minResolutionY = 0.0;
};

struct PdfJobReply {
    PdfJobStatus status = PdfJobStatus::noWorker;
    std::uint64_t value = 0;
    std::uint64_t spent = 0;
    PdfJobFacts facts;
    std::vector<char> blob;
};

// The request as bytes, and back; false for bytes that are no request.
std::vector<char> WritePdfJobRequest(const PdfJobRequest& request);
bool ReadPdfJobRequest(const std::vector<char>& bytes, PdfJobRequest& request);
// The same for a reply.
std::vector<char> WritePdfJobReply(const PdfJobReply& reply);
bool ReadPdfJobReply(const std::vector<char>& bytes, PdfJobReply& reply);

// Does the job in this process (as the worker does), within its budget;
// the bounds of time and memory are not watched here.
PdfJobReply DoPdfJob(const PdfJobRequest& request);

} // namespace Halvorn
