#include "Scripting/ScriptPastePad.h"

#include "Scripting/ScriptEditorFocus.h"

#include "dlgOther/ResourceBitmaps.h"

#include <wx/convauto.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/textctrl.h>
#include <wx/textfile.h>

ScriptPastePad::ScriptPastePad(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style)
{
    SetIcon(GetAppIcon("Platewright"));
    auto* splitter = new wxSplitterWindow(this, wxID_ANY);
    splitter->SetMinimumPaneSize(40);
    editor_ = new wxTextCtrl(splitter, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                             wxTE_MULTILINE | wxTE_DONTWRAP | wxTE_RICH2);
    output_ = new wxTextCtrl(splitter, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                             wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2);
    // While the editor has the focus its keys are its own.
    editor_->Bind(wxEVT_SET_FOCUS, [](wxFocusEvent& event) {
        ReportScriptEditorFocus(false);
        event.Skip();
    });
    editor_->Bind(wxEVT_KILL_FOCUS, [](wxFocusEvent& event) {
        ReportScriptEditorFocus(true);
        event.Skip();
    });
    splitter->SplitHorizontally(editor_, output_, size.GetHeight() > 0 ? size.GetHeight() * 2 / 3 : 0);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(splitter, 1, wxEXPAND);
    SetSizer(sizer);
}

bool ScriptPastePad::EvalFile(const wxString& path)
{
    wxTextFile file;
    bool opened = false;
    if (wxFileName::FileExists(path)) {
        const wxLogNull quiet;
        opened = file.Open(path, wxConvAuto());
    }
    if (!opened) {
        wxLogError("%s",
                   wxString::Format(wxGetTranslation(wxString::FromUTF8("Kann Skriptdatei %s nicht öffnen.")), path));
        return false;
    }
    wxString text;
    for (std::size_t i = 0; i < file.GetLineCount(); ++i)
        text << (i > 0 ? "\n" : "") << file[i];
    editor_->ChangeValue(text);
    return true;
}
