// The progress of long operations of the panel library and the program
// (ProgressBegin, ProgressUpdate, ProgressEnd) shown in one progress window
// without parent (ProgressDlg.h), open from a begin to its end. The
// program's context owns the display; its notices (App/DesignerNotices.h)
// show the progress there.
#pragma once

#include "dlgOther/Common/ProgressDlg.h"

#include <wx/string.h>
#include <wx/weakref.h>

struct GlobalSettingsRecord;

namespace Halvorn {
class WebshopAccess;
}

class ProgressDisplay {
public:
    ProgressDisplay() = default;
    // Ends the open window (End).
    ~ProgressDisplay();
    ProgressDisplay(const ProgressDisplay&) = delete;
    ProgressDisplay& operator=(const ProgressDisplay&) = delete;

    // The begin handler: nothing in administrator mode of the program's
    // record unless showInAdminMode. Otherwise opens the display's window
    // when it has none open (caption "ProgressDlg", 266 x 184 pixels,
    // staying on top), gives it the title, clears the abort flag, sets the
    // first bar to 0 %, with secondBar also the second (shown from then on),
    // remembers the web-shop client when one is given and shows the window.
    void Begin(const GlobalSettingsRecord& settings, const wxString& title, bool showInAdminMode, bool secondBar,
               Halvorn::WebshopAccess* webshop);

    // The update handler: false without an open window. Otherwise sets bar
    // 1 (every other number: bar 0) to the percentage, with its text
    // ("42%"), and a non-empty title as the window's title; whether the user
    // pressed the cancel button since the last begin.
    bool Update(int bar, int percent, const wxString& title);

    // The end handler: hides and destroys the open window; nothing without
    // one.
    void End();

    // The display's open window; null when none is open (also once the
    // toolkit destroyed it).
    hvnProgressDlg* Window() const;

private:
    wxWeakRef<hvnProgressDlg> window_;
};
