// The paste pad "Scripting PastePad (Platewright)" (window id 10301): an
// editor into which a script is pasted or loaded, and the output of its run
// below it. Running scripts comes with the script engine; so far the pad
// shows a loaded script and runs nothing. Its editor reports when it gets and
// loses the keyboard focus (ReportScriptEditorFocus).
#pragma once

#include <wx/frame.h>

class wxTextCtrl;

class ScriptPastePad : public wxFrame {
public:
    // The pad, not yet shown.
    ScriptPastePad(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                   long style);

    // Reads the script file line by line (its character set recognised from
    // the text) into the editor; whether it could be read. A file that
    // cannot be opened is reported as the error "Kann Skriptdatei <path>
    // nicht öffnen." and leaves the editor as it was.
    bool EvalFile(const wxString& path);

    wxTextCtrl* GetEditor() const { return editor_; }
    wxTextCtrl* GetOutput() const { return output_; }

private:
    wxTextCtrl* editor_ = nullptr;
    wxTextCtrl* output_ = nullptr;
};
