#include "Other/Hooks.h"

#include <wx/log.h>

HintHandler HintHook;
MessageBoxHandler MessageBoxHook;
bool SuppressHints = false;

namespace {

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
    if (MessageBoxHook)
        MessageBoxHook(text, caption, style);
}

void ShowHintMessage(std::int32_t hint, bool mandatory, wxWindow* parent)
{
    if (HintHook && !SuppressHints)
        HintHook(hint, mandatory, parent);
}

void ProgressBegin(const wxString& title, int first, int second, void* context)
{
    if (Progress().begin) {
        const wxString copy = title;
        Progress().begin(copy, first, second, context);
    }
}

bool ProgressUpdate(int bar, int percent, const wxString& text)
{
    return Progress().update ? Progress().update(bar, percent, text) : false;
}

void ProgressEnd()
{
    if (Progress().end)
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
    if (ErrorBoxHook)
        ErrorBoxHook(text);
    else
        wxLogError("%s", text);
}
