// The paste pad "Scripting PastePad (Platewright)" (window id 10301): a
// script pane into which a script is pasted, typed or loaded from a file,
// and an output pane below it that shows what each run printed, its result
// and its errors. Its runs go through Scripting::RunScriptText under the
// name "(PastePad)"; while one goes, the pad alone stays usable and its
// start button stops it. After each run every open document is refreshed.
#pragma once

#include <wx/frame.h>
#include <wx/textctrl.h>

class DesignerScriptSession;
class wxActivateEvent;
class wxButton;

class ScriptPastePad : public wxFrame {
public:
    // The pad with its controls, centred over its parent, not yet shown,
    // running its scripts in the session (which must outlive the pad; null:
    // nothing runs) and reporting its script pane's focus to the session's
    // host window.
    ScriptPastePad(DesignerScriptSession* session, wxWindow* parent, wxWindowID id, const wxString& title,
                   const wxPoint& pos, const wxSize& size, long style);
    // Makes the frame (window name "frame"), its controls and its icon, and
    // centres it over the parent; true.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style);

    // Runs the text, which first replaces the script pane's content, or,
    // for an empty text, what the script pane holds (nothing at all when
    // that is empty). The output pane gets the printed text with the
    // result, then for a failed run that did not halt "Fehler: " with a
    // compile error and the engine's reports, and the script pane's caret
    // goes to the reported line. While another run goes, runs nothing and
    // says so in the output pane.
    void RunScript(const wxString& text);
    // Reads the script file (UTF-8, UTF-16 or UTF-32 by its byte-order
    // mark, otherwise UTF-8 and from the first byte that is no UTF-8 on
    // ISO 8859-1) line by line, each line with one "\n", into the script
    // pane and runs it. A file that cannot be opened or read is logged as
    // "Kann Skriptdatei <path> nicht öffnen." and runs nothing; while a run
    // goes nothing is read and the output pane says so.
    void EvalFile(const wxString& path);
    // Append one block and a line end to the output pane, in the normal or
    // the error style; an output pane of more than 1000 lines is emptied
    // first.
    void AppendOutput(const wxString& text);
    void AppendError(const wxString& text);

    // Whether a run of the pad goes.
    bool IsRunning() const { return running_; }

    wxTextCtrl* GetEditor() const { return input_; }
    wxTextCtrl* GetOutput() const { return output_; }
    wxButton* GetStartButton() const { return start_; }
    const wxTextAttr& GetNormalStyle() const { return normalStyle_; }
    const wxTextAttr& GetErrorStyle() const { return errorStyle_; }

private:
    void CreateControls();
    void Append(const wxString& text, const wxTextAttr& style);
    void OnStartClick(wxCommandEvent& event);
    void OnClearClick(wxCommandEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

    DesignerScriptSession* const session_;
    wxTextCtrl* input_ = nullptr;
    wxTextCtrl* output_ = nullptr;
    wxButton* start_ = nullptr;
    wxTextAttr normalStyle_;
    wxTextAttr errorStyle_;
    bool running_ = false;
    bool closeRequested_ = false;
};
