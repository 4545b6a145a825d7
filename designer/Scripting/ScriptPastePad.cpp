/*
 * Builds a window with a script pane above an output pane and takes one script at a time through a
 * run. The start button and EvalFile both end in RunScript, which runs the script pane's text,
 * folds its undo steps and writes what came back through Append. Events are still handled while a
 * script runs, so the handlers go by running_: it turns the start button into a stop, refuses a
 * second run and puts off closing. closeRequested_ carries such a put-off close to the end of
 * RunScript.
 */
#include "Scripting/ScriptPastePad.h"

#include "Scripting/DesignerScriptSession.h"
#include "Scripting/PanelViews.h"
#include "Scripting/ScriptRunUndo.h"

#include "Scripting/Engine/ScriptEngine.h"
#include "Scripting/Engine/ScriptFileText.h"
#include "Scripting/Globals/RunScriptText.h"

#include "dlgOther/Common/ResourceBitmaps.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>

namespace {

constexpr int SplitterId = 10316;
constexpr int ScriptPaneId = 10302;
constexpr int OutputPanelId = 10317;
constexpr int OutputPaneId = 10315;
constexpr int MaxOutputLines = 1000;

wxString AlreadyRunning()
{
    // The bytes are UTF-8 whatever the locale; a plain narrow literal would be converted with the
    // current locale and could spoil the umlaut.
    return _(wxString::FromUTF8("Es läuft bereits ein Skript."));
}

void ReportUnreadable(const wxString& path)
{
    wxLogError(_(wxString::FromUTF8("Kann Skriptdatei %s nicht öffnen.")), path);
}

} // namespace

ScriptPastePad::ScriptPastePad(DesignerScriptSession* session, wxWindow* parent, wxWindowID id, const wxString& title,
                               const wxPoint& pos, const wxSize& size, long style)
    : session_(session)
{
    Create(parent, id, title, pos, size, style);
}

bool ScriptPastePad::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                            const wxSize& size, long style)
{
    wxFrame::Create(parent, id, title, pos, size, style, "frame");
    CreateControls();
    SetIcon(GetAppIcon("Platewright"));
    CentreOnParent(wxBOTH);
    return true;
}

void ScriptPastePad::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* splitter = new wxSplitterWindow(this, SplitterId, wxDefaultPosition, wxSize(100, 100), wxSP_3DSASH);
    top->Add(splitter, 1, wxEXPAND | wxALL, 5);
    input_ = new wxTextCtrl(splitter, ScriptPaneId, wxString(), wxDefaultPosition, wxDefaultSize,
                            wxTE_MULTILINE | wxTE_RICH2);
    auto* outputPanel = new wxPanel(splitter, OutputPanelId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* outputSizer = new wxBoxSizer(wxVERTICAL);
    outputPanel->SetSizer(outputSizer);
    outputSizer->Add(new wxStaticText(outputPanel, wxID_STATIC, _("Ausgabe:")), 0, wxLEFT | wxRIGHT, 5);
    output_ = new wxTextCtrl(outputPanel, OutputPaneId, wxString(), wxDefaultPosition, wxDefaultSize,
                             wxTE_MULTILINE | wxTE_RICH2 | wxTE_READONLY);
    outputSizer->Add(output_, 1, wxEXPAND | wxALL, 5);
    // A minimum of 0 lets the user drag the sash to an edge and so put one pane away.
    splitter->SetMinimumPaneSize(0);
    splitter->SplitHorizontally(input_, outputPanel, 450);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 1);
    auto* buttons = new wxStdDialogButtonSizer;
    row->Add(buttons, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    start_ = new wxButton(this, wxID_OK, _("&Start!"));
    buttons->AddButton(start_);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _(wxString::FromUTF8("&Löschen"))));
    // Puts the added buttons into the sizer in the platform's order, which goes by their standard
    // ids; without it they get no place.
    buttons->Realize();

    normalStyle_ = wxTextAttr(wxColour(0, 0, 0), wxColour(255, 255, 255));
    errorStyle_ = wxTextAttr(wxColour(224, 32, 0), wxColour(255, 255, 255));
    start_->SetDefault();
    input_->SetFocus();

    // While the script pane has the focus its keys are its own. The pane
    // may lose the focus while the pad is destroyed: the handlers hold the
    // session, not the pad.
    input_->Bind(wxEVT_SET_FOCUS, [session = session_](wxFocusEvent& event) {
        ReportScriptEditorFocus(session, false);
        event.Skip();
    });
    input_->Bind(wxEVT_KILL_FOCUS, [session = session_](wxFocusEvent& event) {
        ReportScriptEditorFocus(session, true);
        event.Skip();
    });
    Bind(wxEVT_BUTTON, &ScriptPastePad::OnStartClick, this, wxID_OK);
    Bind(wxEVT_BUTTON, &ScriptPastePad::OnClearClick, this, wxID_CANCEL);
    Bind(wxEVT_ACTIVATE, &ScriptPastePad::OnActivate, this);
    Bind(wxEVT_CLOSE_WINDOW, &ScriptPastePad::OnCloseWindow, this);
}

void ScriptPastePad::Append(const wxString& text, const wxTextAttr& style)
{
    // Checked before the block goes in. Each block ends in a line end, so 1000 one-line blocks
    // make 1001 lines with the empty last one, and the next block starts in an emptied pane.
    if (output_->GetNumberOfLines() > MaxOutputLines)
        output_->Clear();
    output_->SetDefaultStyle(style);
    output_->AppendText(text);
    output_->AppendText("\n");
    output_->SetInsertionPointEnd();
    output_->ShowPosition(output_->GetLastPosition());
}

void ScriptPastePad::AppendOutput(const wxString& text)
{
    Append(text, normalStyle_);
}

void ScriptPastePad::AppendError(const wxString& text)
{
    Append(text, errorStyle_);
}

void ScriptPastePad::RunScript(const wxString& text)
{
    // The pad's session; without one nothing runs.
    DesignerScriptSession* const session = session_;
    if (session == nullptr)
        return;
    // running_ covers the pad's own run, the session also one started from another window.
    if (running_ || session->IsScriptRunning()) {
        AppendError(AlreadyRunning());
        return;
    }
    if (!text.empty())
        input_->ChangeValue(text);
    // Read back from the pane, so that a reported error line matches what the pane shows.
    const wxString source = input_->GetValue();
    if (source.empty())
        return;
    running_ = true;
    start_->SetLabel(_("Stop!"));
    const wxString name = "(PastePad)";
    // Made before the run, as it notes the undo counts from which the steps are folded.
    ScriptRunUndo undo(*session);
    const Scripting::ScriptRunResult result = Scripting::RunScriptText(
        *session, source, _(wxString::FromUTF8("\n[Rückgabewert: %s]")), &name, this, Scripting::ResultShown::Telling);
    // Called here so that the steps are folded before the views are refreshed; the destructor
    // would come only after a possible Close.
    undo.Finish();
    if (!result.printed.empty())
        AppendOutput(result.printed);
    session->Output().ClearPrintOutput();
    // A halted run does not count as failed: it adds no error text and leaves the caret where it
    // is.
    if (!result.ran && !result.halted) {
        if (!result.compileError.empty())
            AppendError(_("Fehler: ") + result.compileError);
        AppendError(result.errors);
        session->Output().ClearErrorOutput();
        if (result.errorLine > 0) {
            const long position = input_->XYToPosition(0, result.errorLine - 1);
            input_->SetInsertionPoint(position < 0 ? input_->GetLastPosition() : position);
            input_->ShowPosition(input_->GetInsertionPoint());
            input_->SetFocus();
        }
    }
    RefreshAllPanelViews(session->HostWindow());
    Raise();
    start_->SetLabel(_("&Start!"));
    // Has to be false before Close, or OnCloseWindow would veto again and the pad would stay open.
    running_ = false;
    if (closeRequested_) {
        closeRequested_ = false;
        Close();
    }
}

void ScriptPastePad::EvalFile(const wxString& path)
{
    if (running_ || (session_ != nullptr && session_->IsScriptRunning())) {
        AppendError(AlreadyRunning());
        return;
    }
    const std::optional<wxString> script = Scripting::ReadScriptFileText(path);
    if (!script) {
        ReportUnreadable(path);
        return;
    }
    RunScript(*script);
}

void ScriptPastePad::OnStartClick(wxCommandEvent&)
{
    // A click during a run only asks for the stop; running_ stays true until RunScript returns.
    if (running_) {
        if (session_ != nullptr)
            session_->RequestStop(true);
    } else {
        RunScript(wxString());
    }
}

void ScriptPastePad::OnClearClick(wxCommandEvent&)
{
    // Does not touch a run under way, which was given its own copy of the script.
    input_->Clear();
    output_->Clear();
}

void ScriptPastePad::OnActivate(wxActivateEvent& event)
{
    // Only on becoming active: the script pane's losing the focus gives the
    // plain keys back.
    if (event.GetActive())
        ReportScriptEditorFocus(session_, false);
    event.Skip();
}

void ScriptPastePad::OnCloseWindow(wxCloseEvent& event)
{
    // The run goes on using the pad: it closes once the run has returned.
    if (running_ && event.CanVeto()) {
        closeRequested_ = true;
        event.Veto();
        return;
    }
    event.Skip();
}
