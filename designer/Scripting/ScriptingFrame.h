// The script manager (window id 10324): the user's and the program's
// scripts with their editor. The window comes with the scripting user
// interface; so far it is an empty frame that holds no unsaved changes.
#pragma once

#include <wx/frame.h>

class ScriptingFrame : public wxFrame {
public:
    // The window, not yet shown.
    ScriptingFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                   long style);

    // Asks whether to save the editor's unsaved changes; false when the user
    // cancels. True while the editor holds none.
    bool AskSaveChanges();
};
