#include "Scripting/RenameScriptDlg.h"

#include "Scripting/ScriptCollection.h"
#include "Scripting/ScriptingFrameIds.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(RenameScriptDlg, wxDialog);

wxBEGIN_EVENT_TABLE(RenameScriptDlg, wxDialog) wxEND_EVENT_TABLE()

RenameScriptDlg::RenameScriptDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    auto* outer = new wxBoxSizer(wxVERTICAL);
    SetSizer(outer);
    outer->Add(new wxStaticText(this, wxID_STATIC, ScriptUiText("Skriptdatei umbenennen:")), 0, wxEXPAND | wxALL, 5);
    auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
    grid->AddGrowableCol(1);
    outer->Add(grid, 1, wxEXPAND | wxALL, 5);
    grid->Add(new wxStaticText(this, wxID_STATIC, ScriptUiText("Alter Name:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_oldName = new wxTextCtrl(this, ScriptManagerIds::RenameOldName, wxString(), wxDefaultPosition, wxDefaultSize,
                               wxTE_READONLY);
    grid->Add(m_oldName, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    grid->Add(new wxStaticText(this, wxID_STATIC, ScriptUiText("Neuer Name:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_newName = new wxTextCtrl(this, ScriptManagerIds::RenameNewName, wxString());
    grid->Add(m_newName, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* buttons = new wxStdDialogButtonSizer;
    outer->Add(buttons, 0, wxEXPAND | wxALL, 5);
    auto* ok = new wxButton(this, wxID_OK, ScriptUiText("&OK"));
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, ScriptUiText("&Cancel")));
    buttons->Realize();
    Centre(wxBOTH);
}
