#include "DynaPdfWrapper/PdfFileJobs.h"

#include "DynaPdfWrapper/PdfJob.h"
#include "DynaPdfWrapper/PdfWorkBounds.h"
#include "DynaPdfWrapper/PdfWorkBudget.h"
#include "DynaPdfWrapper/PdfWorker.h"
#include "Support/Goof.h"

namespace Halvorn {

namespace {

PdfJobRequest Request(PdfJobKind kind, const std::uint8_t* bytes, std::uint64_t size)
{
    PdfJobRequest request;
    request.kind = kind;
    request.budget = MaxPdfDrawingSteps;
    request.bytes.assign(reinterpret_cast<const char*>(bytes), reinterpret_cast<const char*>(bytes) + size);
    return request;
}

// The job's reply; throws the refusal of a job stopped at a bound.
PdfJobReply Run(const PdfJobRequest& request)
{
    const PdfWorkBounds bounds = PdfWorkBoundsFor(MaxPdfDrawingSteps, 0);
    PdfJobReply reply = RunPdfJob(request, bounds);
    switch (reply.status) {
    case PdfJobStatus::overTime:
        throw OverPdfTimeLimit(bounds.deadline);
    case PdfJobStatus::overMemory:
        throw OverPdfMemoryLimit(bounds.memory);
    case PdfJobStatus::noWorker:
    case PdfJobStatus::cancelled:
        throw PdfWorkerLost();
    default:
        return reply;
    }
}

PdfDocument Loaded(PdfDocument::Buffer bytes, std::uint64_t size, bool refuse)
{
    PdfJobReply reply;
    try {
        reply = Run(Request(PdfJobKind::facts, bytes.get(), bytes ? size : 0));
    } catch (const PdfWorkLimitError&) {
        if (refuse)
            throw;
        return PdfDocument::Unread(std::move(bytes), size);
    }
    if (reply.status == PdfJobStatus::overBudget && refuse)
        throw OverPdfWorkLimit(MaxPdfDrawingSteps);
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

std::int32_t CountPdfPages(const std::vector<std::uint8_t>& bytes)
{
    const PdfJobReply reply = Run(Request(PdfJobKind::pageCount, bytes.data(), bytes.size()));
    return reply.status == PdfJobStatus::done ? static_cast<std::int32_t>(reply.value) : 0;
}

std::vector<std::uint8_t> KeepPdfPage(const std::vector<std::uint8_t>& bytes, std::int32_t page)
{
    PdfJobRequest request = Request(PdfJobKind::keepPage, bytes.data(), bytes.size());
    request.page = page;
    const PdfJobReply reply = Run(request);
    if (reply.status != PdfJobStatus::done || reply.blob.empty())
        throw FormatError("The PDF has no such page or cannot be written");
    return std::vector<std::uint8_t>(reply.blob.begin(), reply.blob.end());
}

PdfDocument LoadCheckedPdfDocument(PdfDocument::Buffer bytes, std::uint64_t size)
{
    return Loaded(std::move(bytes), size, true);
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
