// The progress of long operations of the panel library and the program
// (ProgressBegin, ProgressUpdate, ProgressEnd) shown in one progress window
// without parent (ProgressDlg.h), open from a begin to its end.
#pragma once

#include <wx/string.h>

class hvnProgressDlg;
struct GlobalSettingsRecord;

namespace Halvorn {
class WebshopAccess;
}

// The begin handler: nothing in administrator mode of the program's record
// unless showInAdminMode. Otherwise opens the window when none is open (caption "ProgressDlg", 266
// x 184 pixels, staying on top), gives it the title, clears the abort flag,
// sets the first bar to 0 %, with secondBar also the second (shown from then
// on), remembers the web-shop client when one is given and shows the window.
void BeginProgressWindow(const GlobalSettingsRecord& settings, const wxString& title, bool showInAdminMode,
                         bool secondBar, Halvorn::WebshopAccess* webshop);

// The update handler: false without an open window. Otherwise sets bar 1
// (every other number: bar 0) to the percentage, with its text ("42%"), and
// a non-empty title as the window's title; whether the user pressed the
// cancel button since the last begin.
bool UpdateProgressWindow(int bar, int percent, const wxString& title);

// The end handler: hides and destroys the open window; nothing without one.
void EndProgressWindow();

// The open progress window; null when none is open.
hvnProgressDlg* GetProgressWindow();

// Installs the three handlers as the panel library's progress handlers (the
// begin handler's context is the web-shop client or null), the begin
// handler on the program's record (not owned: it must outlive the
// installation).
void InstallProgressHandlers(const GlobalSettingsRecord& settings);
