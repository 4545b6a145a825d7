/*
 * Each public method of UserNotices, save the configuration failure, checks the thread and then
 * calls the protected virtual that a program overrides. A hint or box from another thread is
 * queued with the application and enters the same public method again on the window thread, which
 * this time shows it. Progress and file choice are not queued, they return at once. The free
 * functions at the end find the notices through the settings record and go through the public
 * methods, so the thread rule holds for them too.
 */
#include "Other/UserNotices.h"

#include "Other/GlobalSettings.h"

#include <functional>
#include <memory>
#include <utility>

#include <wx/app.h>
#include <wx/log.h>
#include <wx/thread.h>

thread_local bool SuppressHints = false;

namespace {

// Whether an implementation may run here: on the window thread (or in a
// program without one).
bool OnWindowThread()
{
    return wxThread::IsMain();
}

// Runs the call on the window thread once it is free, while the owner's
// token lives; dropped without an application to run it.
void LaterOnWindowThread(const std::shared_ptr<int>& owner, std::function<void()> call)
{
    if (wxTheApp == nullptr)
        return;
    // The queued call holds the token weakly and so does not prolong the notices' life. The calls
    // passed in capture a bare this, which is why the token is tested right before running them.
    wxTheApp->CallAfter([alive = std::weak_ptr<int>(owner), call = std::move(call)] {
        if (!alive.expired())
            call();
    });
}

} // namespace

void UserNotices::Hint(std::int32_t hint, bool mandatory, wxWindow* parent)
{
    // Tested before the handover, as the flag belongs to the calling thread. A queued hint comes
    // through here again and is then also subject to the window thread's flag.
    if (SuppressHints)
        return;
    if (!OnWindowThread()) {
        // The parent is a window of the window thread, if any: the hint is
        // shown without.
        LaterOnWindowThread(alive_, [this, hint, mandatory] { Hint(hint, mandatory, nullptr); });
        return;
    }
    ShowHint(hint, mandatory, parent);
}

void UserNotices::MessageBox(const wxString& text, const wxString& caption, long style)
{
    if (!OnWindowThread()) {
        // The lambda captures copies of both texts, because the caller's strings may be gone when
        // it runs.
        LaterOnWindowThread(alive_, [this, text, caption, style] { MessageBox(text, caption, style); });
        return;
    }
    ShowMessageBox(text, caption, style);
}

void UserNotices::ErrorBox(const wxString& text)
{
    if (!OnWindowThread()) {
        LaterOnWindowThread(alive_, [this, text] { ErrorBox(text); });
        return;
    }
    ShowErrorBox(text);
}

void UserNotices::ProgressBegin(const wxString& title, int first, int second, void* context)
{
    if (!OnWindowThread())
        return;
    // The implementation gets a string of its own, which stays the same if the caller's title
    // changes while BeginProgress runs.
    const wxString copy = title;
    BeginProgress(copy, first, second, context);
}

bool UserNotices::ProgressUpdate(int bar, int percent, const wxString& text)
{
    if (!OnWindowThread())
        return false;
    return UpdateProgress(bar, percent, text);
}

void UserNotices::ProgressEnd()
{
    if (OnWindowThread())
        EndProgress();
}

void UserNotices::ConfigurationFailure(const wxString& text)
{
    // Without a thread check, so an override of ShowConfigurationFailure must cope with being
    // called on any thread.
    ShowConfigurationFailure(text);
}

wxArrayString UserNotices::ChooseFiles(const wxString& title, const wxString& folder, const wxString& filter,
                                       bool several, wxWindow* parent)
{
    // The caller waits for the paths as the return value, so the question cannot be queued like a
    // box.
    if (!OnWindowThread())
        return {};
    return AskForFiles(title, folder, filter, several, parent);
}

void UserNotices::ShowHint(std::int32_t, bool, wxWindow*)
{
}

void UserNotices::ShowMessageBox(const wxString&, const wxString&, long)
{
}

void UserNotices::ShowErrorBox(const wxString& text)
{
    // The text goes in as an argument, not as the format, so a percent sign in it is printed as it
    // is.
    wxLogError("%s", text);
}

void UserNotices::BeginProgress(const wxString&, int, int, void*)
{
}

bool UserNotices::UpdateProgress(int, int, const wxString&)
{
    return false;
}

void UserNotices::EndProgress()
{
}

void UserNotices::ShowConfigurationFailure(const wxString& text)
{
    wxLogError("%s", text);
}

wxArrayString UserNotices::AskForFiles(const wxString&, const wxString&, const wxString&, bool, wxWindow*)
{
    return {};
}

void ShowHintMessage(const GlobalSettingsRecord& settings, std::int32_t hint, bool mandatory, wxWindow* parent)
{
    if (settings.Notices != nullptr)
        settings.Notices->Hint(hint, mandatory, parent);
}

// Calls MessageBox and not the virtual of this function's own name, which would skip the handover
// to the window thread.
void ShowMessageBox(const GlobalSettingsRecord& settings, const wxString& text, const wxString& caption, long style)
{
    if (settings.Notices != nullptr)
        settings.Notices->MessageBox(text, caption, style);
}

void ShowErrorBox(const GlobalSettingsRecord& settings, const wxString& text)
{
    if (settings.Notices != nullptr)
        settings.Notices->ErrorBox(text);
    else
        wxLogError("%s", text);
}

void ProgressBegin(const GlobalSettingsRecord& settings, const wxString& title, int first, int second, void* context)
{
    if (settings.Notices != nullptr)
        settings.Notices->ProgressBegin(title, first, second, context);
}

bool ProgressUpdate(const GlobalSettingsRecord& settings, int bar, int percent, const wxString& text)
{
    // Without notices the result is false, which tells the long operation to go on.
    return settings.Notices != nullptr && settings.Notices->ProgressUpdate(bar, percent, text);
}

void ProgressEnd(const GlobalSettingsRecord& settings)
{
    if (settings.Notices != nullptr)
        settings.Notices->ProgressEnd();
}

wxArrayString ChooseFiles(const GlobalSettingsRecord& settings, const wxString& title, const wxString& folder,
                          const wxString& filter, bool several, wxWindow* parent)
{
    if (settings.Notices == nullptr)
        return {};
    return settings.Notices->ChooseFiles(title, folder, filter, several, parent);
}
