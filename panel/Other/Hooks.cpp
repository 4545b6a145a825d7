#include "Other/Hooks.h"

#include <functional>
#include <utility>

#include <wx/app.h>
#include <wx/log.h>
#include <wx/thread.h>

HintHandler HintHook;
MessageBoxHandler MessageBoxHook;
thread_local bool SuppressHints = false;

namespace {

// Whether a handler may run here: on the window thread (or in a program
// without one).
bool OnWindowThread()
{
    return wxThread::IsMain();
}

// Runs the call on the window thread once it is free; dropped without an
// application to run it.
void LaterOnWindowThread(std::function<void()> call)
{
    if (wxTheApp != nullptr)
        wxTheApp->CallAfter(std::move(call));
}

struct ProgressHandlers {
    ProgressBeginHandler begin;
    ProgressUpdateHandler update;
    ProgressEndHandler end;
};

ProgressHandlers& Progress()
{
    static ProgressHandlers handlers;
    return handlers;
}

} // namespace

void ShowMessageBox(const wxString& text, const wxString& caption, long style)
{
    if (!OnWindowThread()) {
        LaterOnWindowThread([text, caption, style] { ShowMessageBox(text, caption, style); });
        return;
    }
    if (MessageBoxHook)
        MessageBoxHook(text, caption, style);
}

void ShowHintMessage(std::int32_t hint, bool mandatory, wxWindow* parent)
{
    if (SuppressHints)
        return;
    if (!OnWindowThread()) {
        // The parent is a window of the window thread, if any: the hint is
        // shown without.
        LaterOnWindowThread([hint, mandatory] { ShowHintMessage(hint, mandatory, nullptr); });
        return;
    }
    if (HintHook)
        HintHook(hint, mandatory, parent);
}

void ProgressBegin(const wxString& title, int first, int second, void* context)
{
    if (!OnWindowThread())
        return;
    if (Progress().begin) {
        const wxString copy = title;
        Progress().begin(copy, first, second, context);
    }
}

bool ProgressUpdate(int bar, int percent, const wxString& text)
{
    if (!OnWindowThread())
        return false;
    return Progress().update ? Progress().update(bar, percent, text) : false;
}

void ProgressEnd()
{
    if (OnWindowThread() && Progress().end)
        Progress().end();
}

void InstallProgressHandlers(const ProgressBeginHandler& begin, const ProgressUpdateHandler& update,
                             const ProgressEndHandler& end)
{
    Progress().begin = begin;
    Progress().update = update;
    Progress().end = end;
}

ErrorBoxHandler ErrorBoxHook;

void ShowErrorBox(const wxString& text)
{
    if (!OnWindowThread()) {
        LaterOnWindowThread([text] { ShowErrorBox(text); });
        return;
    }
    if (ErrorBoxHook)
        ErrorBoxHook(text);
    else
        wxLogError("%s", text);
}
