/*
 * Opens an address in the default browser while a temporary log target gathers what the toolkit
 * logs, so a failure ends in one combined error.
 */
#include "ui/mainwin/BrowserLaunch.h"

#include "ui/DialogPrompts.h"

#include <wx/log.h>
#include <wx/utils.h>

namespace {

// Collects what the toolkit logs while it is the active target.
class CollectedLog : public wxLog {
public:
    wxString text;

protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& message) override
    {
        // A line break goes between messages, none before the first.
        text += (text.empty() ? "" : "\n") + message;
    }
};

} // namespace

bool LaunchBrowser(const wxString& address)
{
    const wxBusyCursor busy;
    CollectedLog collected;
    wxLog* previous = wxLog::SetActiveTarget(&collected);
    const bool opened = wxLaunchDefaultBrowser(address);
    // The previous target has to be back before wxLogError below, or the error would land in the
    // local collector.
    wxLog::SetActiveTarget(previous);
    if (!opened) {
        const wxString sentence =
            wxString::Format(TranslatedText("Die Adresse \"%s\" konnte nicht im Browser geöffnet werden."), address);
        wxLogError("%s", collected.text.empty() ? sentence : sentence + "\n\n" + collected.text);
    }
    return opened;
}
