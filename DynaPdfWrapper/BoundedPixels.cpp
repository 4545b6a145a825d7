// The renders of StraightPixels.h in a worker, within their bounds.
#include "DynaPdfWrapper/PdfJob.h"
#include "DynaPdfWrapper/PdfWorker.h"
#include "DynaPdfWrapper/StraightPixels.h"

#include <cstddef>

namespace Halvorn {

// Draws a region of a page into the caller's four-byte pixels, directly when PdfWorkInProcess()
// holds and otherwise through a job whose reply is checked, charged to the budget and copied into
// out. Every early return after the job leaves out untouched. ThrowPdfRefusal turns some of the
// outcomes into exceptions.
PixelRender RenderStraightPixels(const std::vector<char>& bytes, std::int32_t page, double xres, double yres,
                                 std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, bool smooth,
                                 std::uint8_t* out, PdfWorkBudget& budget, const std::function<bool()>& cancelled)
{
    if (PdfWorkInProcess())
        return RenderStraightPixelsHere(bytes, page, xres, yres, x, y, width, height, smooth, out, budget);
    // Must precede the product below, where a negative size cast to unsigned would become a huge
    // count.
    if (width <= 0 || height <= 0)
        return PixelRender::unreadable;
    PdfJobRequest request;
    request.kind = PdfJobKind::render;
    request.page = page;
    request.xres = xres;
    request.yres = yres;
    request.x = x;
    request.y = y;
    request.width = width;
    request.height = height;
    request.smooth = smooth;
    // The job gets only what is left: a limit of 1000 with 400 spent sends 600. The bounds passed
    // to RunPdfJob still follow the whole limit.
    request.budget = budget.Limit() - budget.Spent();
    request.bytes = bytes;
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    const PdfJobReply reply = RunPdfJob(request, PdfWorkBoundsFor(budget.Limit(), pixels), cancelled);
    switch (reply.status) {
    case PdfJobStatus::done:
        break;
    case PdfJobStatus::overBudget:
        // What the worker spent, and the budget spent out.
        budget.Spend(reply.spent);
        budget.Spend(UINT64_MAX);
        return PixelRender::overBudget;
    case PdfJobStatus::unreadable:
        return PixelRender::unreadable;
    case PdfJobStatus::overTime:
        return PixelRender::overTime;
    case PdfJobStatus::overMemory:
        return PixelRender::overMemory;
    case PdfJobStatus::cancelled:
        return PixelRender::cancelled;
    case PdfJobStatus::noWorker:
        return PixelRender::noWorker;
    }
    // A 10 by 20 render needs exactly 800 bytes; the copy below relies on this to stay inside the
    // blob.
    if (reply.blob.size() != pixels * 4)
        return PixelRender::unreadable;
    budget.Spend(reply.spent);
    // The pixels the page covers; those it leaves clear stay as they are.
    const auto* in = reinterpret_cast<const std::uint8_t*>(reply.blob.data());
    // Any nonzero alpha, even 1, replaces all four bytes; nothing is blended with what out held.
    for (std::size_t i = 0; i < pixels; ++i)
        if (in[i * 4 + 3] != 0)
            for (int c = 0; c < 4; ++c)
                out[i * 4 + c] = in[i * 4 + c];
    return PixelRender::drawn;
}

// Returns normally for drawn, unreadable and cancelled, so the caller handles those itself. The
// bounds are worked out again here, so pixels must be the render's width times height for the
// refusal to tell the bound that applied.
void ThrowPdfRefusal(PixelRender ended, const PdfWorkBudget& budget, std::uint64_t pixels)
{
    switch (ended) {
    case PixelRender::overBudget:
        throw OverPdfWorkLimit(budget.Limit());
    case PixelRender::overTime:
        throw OverPdfTimeLimit(PdfWorkBoundsFor(budget.Limit(), pixels).deadline);
    case PixelRender::overMemory:
        throw OverPdfMemoryLimit(PdfWorkBoundsFor(budget.Limit(), pixels).memory);
    case PixelRender::noWorker:
        throw PdfWorkerLost();
    default:
        break;
    }
}

} // namespace Halvorn
