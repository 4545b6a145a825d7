/*
 * Puts questions about a PDF file to a worker and turns the replies into values or exceptions.
 * Each public function builds a request and passes it through one runner, which works out the time
 * left and throws for a job that was stopped, cancelled or had no worker. The replies that come
 * back from it are done, over budget or unreadable, and each caller decides what those mean. The
 * two loading functions share one body that either refuses a costly file or keeps it with fewer
 * facts.
 */
#include "DynaPdfWrapper/PdfFileJobs.h"

#include "DynaPdfWrapper/PdfJob.h"
#include "DynaPdfWrapper/PdfWorkBounds.h"
#include "DynaPdfWrapper/PdfWorkBudget.h"
#include "DynaPdfWrapper/PdfWorker.h"
#include "DynaPdfWrapper/RefusedGraphics.h"
#include "Support/Goof.h"

namespace Halvorn {

namespace {

// Copies the file into the request, so the request does not depend on the caller's buffer. A null
// pointer is fine as long as the size is 0. Fields such as the page are left for the caller to
// set.
PdfJobRequest Request(PdfJobKind kind, const std::uint8_t* bytes, std::uint64_t size)
{
    PdfJobRequest request;
    request.kind = kind;
    request.budget = MaxPdfDrawingSteps;
    request.bytes.assign(reinterpret_cast<const char*>(bytes), reinterpret_cast<const char*>(bytes) + size);
    return request;
}

// The job's reply, within what is left of the reading's deadline; throws
// the refusal of a job stopped at a bound, and AbortError for one
// cancelled.
PdfJobReply Run(const PdfJobRequest& request, const PdfJobWatch& watch = {})
{
    // The unreduced bounds are kept beside the reduced ones, so that a refusal names the deadline
    // of the whole reading and not the rest this job was given.
    const PdfWorkBounds named = PdfWorkBoundsFor(MaxPdfDrawingSteps, 0);
    PdfWorkBounds bounds = named;
    // With a named deadline of 10 s and 2 s already spent, the job gets 10 - 0.5 - 2 = 7.5 s.
    bounds.deadline =
        named.deadline - named.deadline / 20 - std::chrono::duration_cast<std::chrono::milliseconds>(watch.spent);
    // When the earlier steps used up the time, the refusal comes without starting a job.
    if (bounds.deadline <= std::chrono::milliseconds(0))
        throw OverPdfTimeLimit(named.deadline);
    PdfJobReply reply = RunPdfJob(request, bounds, watch.cancelled);
    switch (reply.status) {
    case PdfJobStatus::overTime:
        throw OverPdfTimeLimit(named.deadline);
    case PdfJobStatus::overMemory:
        throw OverPdfMemoryLimit(bounds.memory);
    case PdfJobStatus::cancelled:
        throw AbortError("The PDF job was cancelled");
    case PdfJobStatus::noWorker:
        throw PdfWorkerLost();
    default:
        return reply;
    }
}

// The document with its facts; with refuse its preview drawn as well and a
// file over the budget or a bound refused, else a file whose facts pass a
// bound noted as refused (RefusedGraphics.h) and kept unread but for the
// size of its page.
PdfDocument Loaded(PdfDocument::Buffer bytes, std::uint64_t size, bool refuse, const PdfJobWatch& watch = {})
{
    PdfJobReply reply;
    try {
        // A null buffer is sent as size 0 whatever size was given, since the request copies that
        // many bytes.
        reply = Run(Request(refuse ? PdfJobKind::facts : PdfJobKind::factsAlone, bytes.get(), bytes ? size : 0), watch);
    } catch (const PdfWorkBoundError& error) {
        if (refuse)
            throw;
        // Its page's size at least, for the placeholder it is drawn as.
        NoteRefusedGraphic(bytes, error.Message());
        // The buffer is shared here and not moved, because the page size job below still reads
        // from it.
        PdfDocument document = PdfDocument::Unread(bytes, size);
        try {
            // Run without a watch, this second job gets a fresh deadline of its own; what the
            // first one used is not taken off. If it is stopped too, the document stays as it was
            // made from the unread bytes.
            const PdfJobReply sized = Run(Request(PdfJobKind::pageSize, bytes.get(), bytes ? size : 0));
            document.PageSize = Point<double, 0u>(sized.facts.pageWidth, sized.facts.pageHeight);
        } catch (const PdfWorkLimitError&) {
        }
        return document;
    } catch (const PdfWorkLimitError&) {
        if (refuse)
            throw;
        // Nothing is noted as refused on this path, and the page size is not asked for again.
        return PdfDocument::Unread(std::move(bytes), size);
    }
    // Only the job that draws the preview can report this status; the facts alone are read without
    // spending the budget.
    if (reply.status == PdfJobStatus::overBudget && refuse)
        throw OverPdfWorkLimit(MaxPdfDrawingSteps);
    // An unreadable reply ends up here as well and gives a document with whatever facts the reply
    // carries.
    PdfDocument document = PdfDocument::Unread(std::move(bytes), size);
    document.PageSize = Point<double, 0u>(reply.facts.pageWidth, reply.facts.pageHeight);
    for (const std::string& font : reply.facts.fonts)
        document.Fonts.push_back(wxString::FromUTF8(font));
    document.FontsUsable = reply.facts.fontsUsable;
    document.FreeOfTransparency = reply.facts.freeOfTransparency;
    document.MinResolutionX = reply.facts.minResolutionX;
    document.MinResolutionY = reply.facts.minResolutionY;
    return document;
}

} // namespace

std::int32_t CountPdfPages(const std::vector<std::uint8_t>& bytes, const PdfJobWatch& watch)
{
    const PdfJobReply reply = Run(Request(PdfJobKind::pageCount, bytes.data(), bytes.size()), watch);
    return reply.status == PdfJobStatus::done ? static_cast<std::int32_t>(reply.value) : 0;
}

std::vector<std::uint8_t> KeepPdfPage(const std::vector<std::uint8_t>& bytes, std::int32_t page,
                                      const PdfJobWatch& watch)
{
    PdfJobRequest request = Request(PdfJobKind::keepPage, bytes.data(), bytes.size());
    request.page = page;
    const PdfJobReply reply = Run(request, watch);
    // An empty blob counts as a failure even when the status is done, so a caller never receives
    // an empty file.
    if (reply.status != PdfJobStatus::done || reply.blob.empty())
        throw FormatError("The PDF has no such page or cannot be written");
    return std::vector<std::uint8_t>(reply.blob.begin(), reply.blob.end());
}

PdfDocument LoadCheckedPdfDocument(PdfDocument::Buffer bytes, std::uint64_t size, const PdfJobWatch& watch)
{
    return Loaded(std::move(bytes), size, true, watch);
}

PdfDocument LoadPdfDocumentWithin(PdfDocument::Buffer bytes, std::uint64_t size)
{
    return Loaded(std::move(bytes), size, false);
}

std::uint64_t PdfImagePixels(const std::vector<std::uint8_t>& bytes)
{
    const PdfJobReply reply = Run(Request(PdfJobKind::imagePixels, bytes.data(), bytes.size()));
    return reply.status == PdfJobStatus::done ? reply.value : 0;
}

} // namespace Halvorn
