// The small box with a Stop button that a long script run started without a
// window of its own shows, so that the person who started it can stop it
// while the other windows are disabled.
#pragma once

#include <wx/dialog.h>

namespace Scripting {

class EngineSession;

class ScriptRunBox : public wxDialog {
public:
    // The box over the top window, not yet shown. Its Stop button, and
    // closing it, request the stop of the session's running script.
    ScriptRunBox(wxWindow* parent, EngineSession& session);

    // The name of its window, by which it can be found.
    static const char* WindowName() { return "ScriptRunBox"; }

private:
    void OnStop(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    EngineSession& session_;
};

} // namespace Scripting
