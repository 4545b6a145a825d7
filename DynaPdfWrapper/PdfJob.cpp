/*
 * Carries a PDF job and its reply as flat bytes and does the job itself. A request is written on
 * one side, read back on the other and handed to the dispatcher, whose reply returns the same way.
 * Writer and reader functions have to name the same fields in the same order and types, as nothing
 * in the bytes describes them but a leading mark. The dispatcher turns the exceptions it catches
 * into a status, so that a broken file gives a reply like any other.
 */
#include "DynaPdfWrapper/PdfJob.h"

#include "Drawing/PdfDocument.h"
#include "Drawing/PdfPagePicker.h"
#include "DynaPdfWrapper/ImagePixels.h"
#include "DynaPdfWrapper/PdfPreview.h"
#include "DynaPdfWrapper/PdfWorkBudget.h"
#include "DynaPdfWrapper/StraightPixels.h"
#include "Geometry/Point.h"
#include "Paths/PdfPageSizer.h"
#include "Support/Goof.h"

#include <atomic>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <type_traits>

namespace Halvorn {

namespace {

// Values written one after the other in the machine's own byte order: both
// ends are this program's.
class Writer {
public:
    template <class T>
    void Put(const T& value)
    {
        // Raw bytes are copied, so a type holding pointers, such as a string, must go through
        // PutBytes instead.
        static_assert(std::is_trivially_copyable_v<T>);
        const char* p = reinterpret_cast<const char*>(&value);
        out.insert(out.end(), p, p + sizeof value);
    }
    // The length goes first as 64 bits, so an empty block still takes eight bytes.
    void PutBytes(const char* data, std::size_t size)
    {
        Put<std::uint64_t>(size);
        out.insert(out.end(), data, data + size);
    }
    std::vector<char> out;
};

// Reads back what Writer wrote, refusing to pass the end. It keeps a reference to the bytes, which
// therefore must outlive it. The position never exceeds the size, so the subtractions below cannot
// wrap round.
class Reader {
public:
    explicit Reader(const std::vector<char>& bytes) : bytes_(bytes) {}
    template <class T>
    bool Get(T& value)
    {
        if (bytes_.size() - at_ < sizeof value)
            return false;
        std::memcpy(&value, bytes_.data() + at_, sizeof value);
        at_ += sizeof value;
        return true;
    }
    template <class Bytes>
    bool GetBytes(Bytes& value)
    {
        std::uint64_t size = 0;
        // The length is compared with what remains and not added to the position, where a huge
        // value could overflow: with 20 bytes left, a length of 21 or of 2^64 - 1 fails alike.
        if (!Get(size) || size > bytes_.size() - at_)
            return false;
        value.assign(bytes_.data() + at_, bytes_.data() + at_ + size);
        at_ += size;
        return true;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    const std::vector<char>& bytes_;
    std::size_t at_ = 0;
};

// Different marks keep a reply from being taken for a request, and the other way round.
const std::uint32_t RequestMark = 0x504a5251; // "QRJP"
const std::uint32_t ReplyMark = 0x504a5250;

PdfJobReply Reply(PdfJobStatus status, std::uint64_t value = 0)
{
    PdfJobReply reply;
    reply.status = status;
    reply.value = value;
    return reply;
}

const std::uint8_t* Bytes(const PdfJobRequest& request)
{
    return reinterpret_cast<const std::uint8_t*>(request.bytes.data());
}

PdfJobReply Facts(const PdfJobRequest& request)
{
    const std::vector<std::uint8_t> copy(Bytes(request), Bytes(request) + request.bytes.size());
    const PdfDocument document = PdfDocument::Load(MakePdfBuffer(copy), copy.size());
    PdfJobReply reply = Reply(PdfJobStatus::done);
    reply.facts.pageWidth = document.PageSize.x;
    reply.facts.pageHeight = document.PageSize.y;
    for (const wxString& font : document.Fonts)
        reply.facts.fonts.emplace_back(font.utf8_str().data());
    reply.facts.fontsUsable = document.FontsUsable;
    reply.facts.freeOfTransparency = document.FreeOfTransparency;
    reply.facts.minResolutionX = document.MinResolutionX;
    reply.facts.minResolutionY = document.MinResolutionY;
    // Stops before the preview is drawn, which is what separates the two kinds of facts job.
    if (request.kind == PdfJobKind::factsAlone)
        return reply;
    try {
        reply.value = PdfPreviewSteps(document);
    } catch (const PdfWorkLimitError&) {
        // The facts read so far stay in the reply; only the status tells that the preview went
        // over the budget.
        reply.status = PdfJobStatus::overBudget;
    }
    return reply;
}

PdfJobReply Render(const PdfJobRequest& request)
{
    // A negative side becomes 0 before the cast, giving an empty raster instead of an enormous
    // size.
    const auto width = static_cast<std::uint64_t>(request.width > 0 ? request.width : 0);
    const auto height = static_cast<std::uint64_t>(request.height > 0 ? request.height : 0);
    PdfJobReply reply = Reply(PdfJobStatus::done);
    // Four bytes a pixel, so 100 x 50 takes 20000 bytes. They start at zero, which is transparent,
    // and the render writes straight into them.
    reply.blob.assign(width * height * 4, 0);
    PdfWorkBudget budget(request.budget);
    const PixelRender drawn = RenderStraightPixelsHere(
        request.bytes, request.page, request.xres, request.yres, request.x, request.y, request.width, request.height,
        request.smooth, reinterpret_cast<std::uint8_t*>(reply.blob.data()), budget);
    // Reported whatever the outcome, so a render that stopped over budget also tells what it used.
    reply.spent = budget.Spent();
    reply.status = drawn == PixelRender::drawn        ? PdfJobStatus::done
                   : drawn == PixelRender::overBudget ? PdfJobStatus::overBudget
                                                      : PdfJobStatus::unreadable;
    return reply;
}

// The atomic addition keeps the loop real: C++ lets a compiler assume that a loop without side
// effects ends, and it could then drop it.
[[noreturn]] void Stall()
{
    std::atomic<std::uint64_t> turns{0};
    for (;;)
        turns.fetch_add(1, std::memory_order_relaxed);
}

// Takes a megabyte after the other, each touched, until the memory runs out
// or, where no bound stops it, 4 GB are taken: then it works for ever, so
// that a bound that failed shows as a deadline passed, not as a machine
// without memory.
[[noreturn]] void Hoard()
{
    std::vector<std::unique_ptr<char[]>> kept;
    while (kept.size() < 4096) {
        kept.emplace_back(new char[1 << 20]);
        // Writing to the memory makes the system back it with real pages; memory merely reserved
        // may not count against a bound.
        std::memset(kept.back().get(), 1, 1 << 20);
    }
    Stall();
}

} // namespace

std::vector<char> WritePdfJobRequest(const PdfJobRequest& r)
{
    Writer w;
    w.Put(RequestMark);
    w.Put(r.kind);
    w.Put(r.page);
    w.Put(r.xres);
    w.Put(r.yres);
    w.Put(r.x);
    w.Put(r.y);
    w.Put(r.width);
    w.Put(r.height);
    // A flag travels as a byte of 0 or 1 and is compared with 0 on reading, so no arbitrary byte
    // is copied into a bool.
    w.Put<std::uint8_t>(r.smooth ? 1 : 0);
    w.Put(r.budget);
    w.Put(r.memory);
    w.Put(r.cpuSeconds);
    w.PutBytes(r.bytes.data(), r.bytes.size());
    // The move is needed because a member of a local object is not moved implicitly on return;
    // without it the whole file would be copied.
    return std::move(w.out);
}

// False for a wrong mark, a message cut short or bytes left over at the end. The request may then
// be partly filled and should not be used.
bool ReadPdfJobRequest(const std::vector<char>& bytes, PdfJobRequest& r)
{
    Reader in(bytes);
    std::uint32_t mark = 0;
    std::uint8_t smooth = 0;
    if (!in.Get(mark) || mark != RequestMark || !in.Get(r.kind) || !in.Get(r.page) || !in.Get(r.xres) ||
        !in.Get(r.yres) || !in.Get(r.x) || !in.Get(r.y) || !in.Get(r.width) || !in.Get(r.height) || !in.Get(smooth) ||
        !in.Get(r.budget) || !in.Get(r.memory) || !in.Get(r.cpuSeconds) || !in.GetBytes(r.bytes))
        return false;
    r.smooth = smooth != 0;
    return in.AtEnd();
}

std::vector<char> WritePdfJobReply(const PdfJobReply& r)
{
    Writer w;
    w.Put(ReplyMark);
    w.Put(r.status);
    w.Put(r.value);
    w.Put(r.spent);
    w.Put(r.facts.pageWidth);
    w.Put(r.facts.pageHeight);
    w.Put<std::uint64_t>(r.facts.fonts.size());
    for (const std::string& font : r.facts.fonts)
        w.PutBytes(font.data(), font.size());
    w.Put<std::uint8_t>(r.facts.fontsUsable ? 1 : 0);
    w.Put<std::uint8_t>(r.facts.freeOfTransparency ? 1 : 0);
    w.Put(r.facts.minResolutionX);
    w.Put(r.facts.minResolutionY);
    w.PutBytes(r.blob.data(), r.blob.size());
    return std::move(w.out);
}

bool ReadPdfJobReply(const std::vector<char>& bytes, PdfJobReply& r)
{
    Reader in(bytes);
    std::uint32_t mark = 0;
    std::uint64_t fonts = 0;
    std::uint8_t usable = 0, free = 0;
    // The count is bounded before the resize below: each font takes at least the eight bytes of
    // its length, so a count above the message size cannot be true, and a damaged one cannot ask
    // for a vast allocation.
    if (!in.Get(mark) || mark != ReplyMark || !in.Get(r.status) || !in.Get(r.value) || !in.Get(r.spent) ||
        !in.Get(r.facts.pageWidth) || !in.Get(r.facts.pageHeight) || !in.Get(fonts) || fonts > bytes.size())
        return false;
    r.facts.fonts.resize(fonts);
    for (std::string& font : r.facts.fonts)
        if (!in.GetBytes(font))
            return false;
    if (!in.Get(usable) || !in.Get(free) || !in.Get(r.facts.minResolutionX) || !in.Get(r.facts.minResolutionY) ||
        !in.GetBytes(r.blob))
        return false;
    r.facts.fontsUsable = usable != 0;
    r.facts.freeOfTransparency = free != 0;
    return in.AtEnd();
}

// Runs the job on the calling thread. The stall and hoard kinds do not return normally, so whoever
// calls this needs a bound from outside for them.
PdfJobReply DoPdfJob(const PdfJobRequest& request)
{
    try {
        switch (request.kind) {
        case PdfJobKind::pageCount: {
            const PdfPagePicker picker(Bytes(request), request.bytes.size());
            const std::int32_t pages = picker.PageCount();
            // A count of zero or less is reported as unreadable with the value 0, so a negative
            // number never reaches the unsigned value.
            return Reply(pages > 0 ? PdfJobStatus::done : PdfJobStatus::unreadable,
                         static_cast<std::uint64_t>(pages > 0 ? pages : 0));
        }
        case PdfJobKind::keepPage: {
            PdfPagePicker picker(Bytes(request), request.bytes.size());
            const std::vector<std::uint8_t> kept = picker.KeepPage(request.page);
            PdfJobReply reply = Reply(PdfJobStatus::done);
            reply.blob.assign(kept.begin(), kept.end());
            return reply;
        }
        case PdfJobKind::facts:
        case PdfJobKind::factsAlone:
            return Facts(request);
        case PdfJobKind::pageSize: {
            const Point<double, 0u> size = PdfPageSizer::PageSize(Bytes(request), request.bytes.size(), 1, false);
            PdfJobReply reply = Reply(PdfJobStatus::done);
            reply.facts.pageWidth = size.x;
            reply.facts.pageHeight = size.y;
            return reply;
        }
        case PdfJobKind::imagePixels:
            return Reply(PdfJobStatus::done, DeclaredImagePixels(request.bytes));
        case PdfJobKind::render:
            return Render(request);
        case PdfJobKind::stall:
            Stall();
        case PdfJobKind::hoard:
            Hoard();
        }
    } catch (const Goof&) {
    } catch (const std::bad_alloc&) {
        // Has to be caught ahead of std::exception, its base, or running out of memory would be
        // reported as an unreadable file.
        return Reply(PdfJobStatus::overMemory);
    } catch (const std::exception&) {
    }
    // Reached after the other caught exceptions, and also for a kind that matches no case, since
    // the kind is read from the message unchecked.
    return Reply(PdfJobStatus::unreadable);
}

} // namespace Halvorn
