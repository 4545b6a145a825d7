/*
 * Keeps a table of refused graphics, keyed by the address of their bytes and shared by the threads
 * behind one mutex. NoteRefusedGraphic fills it, and the lookups go through Find, which needs the
 * mutex held and drops an entry whose bytes are gone.
 */
#include "DynaPdfWrapper/RefusedGraphics.h"

#include <map>
#include <memory>
#include <mutex>

#include <wx/intl.h>
#include <wx/log.h>

namespace Halvorn {

namespace {

struct Refusal {
    // Weak, so that the table does not keep a file in memory. It also guards the key: once the
    // bytes are freed, another buffer may get the same address, and the expired pointer shows that
    // the entry is not its own.
    std::weak_ptr<const std::uint8_t[]> bytes;
    wxString message;
    bool told = false;
};

struct Refusals {
    std::mutex mutex;
    std::map<const std::uint8_t*, Refusal> graphics;
};

Refusals& Refused()
{
    static Refusals refusals;
    return refusals;
}

// The graphic's entry while its bytes live; null otherwise.
Refusal* Find(Refusals& refusals, const PdfDocument::Buffer& bytes)
{
    if (!bytes)
        return nullptr;
    const auto found = refusals.graphics.find(bytes.get());
    if (found == refusals.graphics.end())
        return nullptr;
    if (found->second.bytes.expired()) {
        refusals.graphics.erase(found);
        return nullptr;
    }
    return &found->second;
}

} // namespace

void NoteRefusedGraphic(const PdfDocument::Buffer& bytes, const wxString& message)
{
    if (!bytes)
        return;
    Refusals& refusals = Refused();
    const std::lock_guard lock(refusals.mutex);
    // Clears out dead entries at each new refusal, so that they do not pile up.
    std::erase_if(refusals.graphics, [](const auto& entry) { return entry.second.bytes.expired(); });
    if (Find(refusals, bytes))
        return;
    refusals.graphics[bytes.get()] = Refusal{bytes, message, false};
}

std::optional<wxString> RefusalOfGraphic(const PdfDocument::Buffer& bytes)
{
    Refusals& refusals = Refused();
    const std::lock_guard lock(refusals.mutex);
    if (const Refusal* refusal = Find(refusals, bytes))
        return refusal->message;
    return std::nullopt;
}

void TellRefusalOnce(const PdfDocument::Buffer& bytes)
{
    wxString message;
    {
        Refusals& refusals = Refused();
        const std::lock_guard lock(refusals.mutex);
        Refusal* refusal = Find(refusals, bytes);
        if (!refusal || refusal->told)
            return;
        // Set under the lock, so that of two threads asking together one logs.
        refusal->told = true;
        message = refusal->message;
    }
    // Logged after the lock is released, since a log target may run other code and the mutex
    // cannot be locked twice by one thread.
    wxLogError("%s", message);
}

void ForgetRefusedGraphics()
{
    Refusals& refusals = Refused();
    const std::lock_guard lock(refusals.mutex);
    refusals.graphics.clear();
}

wxString PdfPlaceholderText()
{
    return wxGetTranslation("PDF nicht darstellbar");
}

} // namespace Halvorn
