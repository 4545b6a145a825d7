/*
 * Shows how far a running job has got and lets the user stop it, without a thread or timer of its
 * own: everything happens when the job polls. Early polls just compare times; a later one disables
 * the other windows and opens the progress, and those after it move the bar and take the user's
 * answer. A cancel, once given, stays, and destruction ends what was opened.
 */
#include "Panel/Objects/GraphFileProgress.h"

#include "Other/UserNotices.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/thread.h>
#include <wx/utils.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds OpenAfter{250};
constexpr std::chrono::milliseconds UpdateEvery{50};

// Whether this thread may serve the program's windows.
bool ServesWindows()
{
    const wxAppConsole* app = wxAppConsole::GetInstance();
    return app != nullptr && app->IsGUI() && wxThread::IsMain();
}

// The toolkit's pending drawing and user input, the progress window's
// button among them; nothing while the loop already yields.
void ServeWindows()
{
    const wxEventLoopGuarantor loop;
    wxEventLoopBase* active = wxEventLoopBase::GetActive();
    if (active == nullptr || active->IsYielding())
        return;
    active->YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
}

} // namespace

GraphFileProgress::GraphFileProgress(const GlobalSettingsRecord& settings, const wxString& title,
                                     std::chrono::milliseconds deadline)
    : settings_(settings), title_(title), deadline_(deadline), start_(Clock::now())
{
}

GraphFileProgress::~GraphFileProgress()
{
    // The body runs before the members are destroyed, so the progress ends first and disabler_
    // gives the other windows back after it.
    if (opened_)
        ProgressEnd(settings_);
}

bool GraphFileProgress::Cancelled()
{
    const Clock::time_point now = Clock::now();
    if (cancelled_ || now - start_ < OpenAfter || !ServesWindows())
        return cancelled_;
    if (!opened_) {
        // Disabled before the window opens, which stays usable.
        disabler_ = std::make_unique<wxWindowDisabler>();
        ProgressBegin(settings_, title_, 0, 0, nullptr);
        opened_ = true;
    } else if (now - shown_ < UpdateEvery) {
        return false;
    }
    shown_ = now;
    const auto passed = std::chrono::duration_cast<std::chrono::milliseconds>(now - start_);
    // 5000 ms of a 20000 ms deadline give 25; past the deadline it stays at 99, and a deadline of
    // 0 divides by 1.
    const int percent =
        static_cast<int>(std::min<long long>(99, passed.count() * 100 / std::max<long long>(1, deadline_.count())));
    ServeWindows();
    cancelled_ = ProgressUpdate(settings_, 0, percent, wxString());
    return cancelled_;
}
