/*
 * Meters the work of contour searches against a bound and, separately, turns settled paths into
 * progress steps. Spend guards the work; Expect starts a stretch of progress that later Settle
 * calls advance, and until it has run they announce nothing.
 */
#include "Offset/ListBacktrackWork.h"

#include <algorithm>

#include <wx/intl.h>

namespace Halvorn {

ContourSearchBoundError ContourSearchOverBound(std::uint64_t bound)
{
    return ContourSearchBoundError(wxString::Format(
        wxGetTranslation(wxString::FromUTF8(
            "Die Zeichnung lässt sich nicht in vertretbarer Zeit zu Konturen schließen: die Enden ihrer Pfade "
            "müssten mehr als %llu Mal miteinander verglichen werden. Meist liegen viele gleiche Linien oder Bögen "
            "übereinander; bitte entfernen Sie die doppelten im CAD-Programm.")),
        static_cast<unsigned long long>(bound)));
}

void BacktrackWork::Spend(std::uint64_t units)
{
    if (progress != nullptr)
        progress->CheckAbort(true);
    // Subtracting instead of adding keeps the sum from wrapping round; the first test keeps bound
    // - units from doing so. With bound 100 and spent 90, 10 units pass and 11 throw.
    if (units > bound || spent > bound - units)
        throw ContourSearchOverBound(bound);
    spent += units;
}

void BacktrackWork::Expect(std::int64_t from, std::int64_t to, std::uint64_t settlements)
{
    from_ = from;
    to_ = std::max(from, to);
    settlements_ = settlements;
    settled_ = 0;
    told_ = from;
    if (progress != nullptr)
        progress->StepTo(from);
}

void BacktrackWork::Settle(std::uint64_t paths)
{
    settled_ += paths;
    if (progress == nullptr || settlements_ == 0)
        return;
    const std::uint64_t done = std::min(settled_, settlements_);
    const auto span = static_cast<std::uint64_t>(to_ - from_);
    const auto step = from_ + static_cast<std::int64_t>(static_cast<double>(span) * static_cast<double>(done) /
                                                        static_cast<double>(settlements_));
    const std::int64_t stride = std::max<std::int64_t>(1, static_cast<std::int64_t>(span / 256));
    // A span of 1000 gives stride 3: after 998 was told, 1000 is less than a stride on, and the
    // second test still announces it, once.
    if (step >= told_ + stride || (step == to_ && told_ != to_)) {
        told_ = step;
        progress->StepTo(step);
    }
}

} // namespace Halvorn
