/*
 * Builds the dialog's column of name label, reason field and buttons, and makes OK end it with
 * OkId. The label starts empty, and the caller fills it and reads the reason through the getters.
 */
#include "dlgOther/SaveOrderDlg.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

hvnSaveOrderDlg::hvnSaveOrderDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    name_ = new wxStaticText(this, wxID_ANY, wxString());
    column->Add(name_, 0, wxEXPAND | wxALL, 5);
    column->Add(new wxStaticText(this, wxID_ANY, wxGetTranslation(wxString::FromUTF8("Grund der Änderung:"))), 0,
                wxLEFT | wxRIGHT, 5);
    reason_ = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
    // Proportion 1 gives the reason field the extra height when the dialog grows.
    column->Add(reason_, 1, wxEXPAND | wxALL, 5);
    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, OkId, wxGetTranslation("OK"));
    ok->SetDefault();
    // Set explicitly because AddButton sorts buttons by their standard ids and would not recognise
    // OkId.
    buttons->SetAffirmativeButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, wxGetTranslation("Abbrechen")));
    buttons->Realize();
    column->Add(buttons, 0, wxEXPAND | wxALL, 5);
    SetSizer(column);
    // Takes the place of wxID_OK as the dialog's affirmative id, so callers must compare the
    // result of ShowModal with OkId.
    SetAffirmativeId(OkId);
    // OK ends the dialog with its own id.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(OkId); });
}
