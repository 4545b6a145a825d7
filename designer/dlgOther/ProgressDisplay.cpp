/*
 * Keeps the state of one progress report and connects it to the library's progress callbacks.
 * Begin resets and opens it, Update changes a line while it is open, and End closes it but leaves
 * title and lines readable.
 */
#include "dlgOther/ProgressDisplay.h"

#include "Other/GlobalSettings.h"
#include "Other/Hooks.h"

void ProgressDisplay::Begin(const wxString& title, bool secondLine)
{
    open_ = true;
    title_ = title;
    secondLine_ = secondLine;
    lines_ = {};
}

bool ProgressDisplay::Update(int line, int percent, const wxString& text)
{
    if (open_ && (line == 0 || line == 1)) {
        Line& shown = lines_[static_cast<std::size_t>(line)];
        shown.percent = percent;
        // An empty text keeps the previous one, so a caller can advance the percentage alone.
        if (!text.empty())
            shown.text = text;
    }
    return false;
}

void ProgressDisplay::End()
{
    open_ = false;
}

ProgressDisplay& TheProgressDisplay()
{
    static ProgressDisplay display;
    return display;
}

void InstallProgressHandlers()
{
    // Calls the overload that takes three handlers, not itself.
    InstallProgressHandlers(
        [](const wxString& title, int showInAdminMode, int second, void*) {
            // Skipping Begin does not open the display, so updates that follow are dropped if it
            // was closed.
            if (IsAdminMode() && showInAdminMode == 0)
                return;
            TheProgressDisplay().Begin(title, second != 0);
        },
        [](int line, int percent, const wxString& text) { return TheProgressDisplay().Update(line, percent, text); },
        [] { TheProgressDisplay().End(); });
}
