/*
 * Shows an error report and lets the user go on or break off. Both buttons end the modal loop with
 * a code the caller must check: wxID_OK to go on, wxID_STOP to break off. The caller puts the
 * report into the text field after Create.
 */
#include "ui/ExnPopupDlg.h"

#include <wx/button.h>
#include <wx/font.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(ExnPopupDlg, wxDialog);

wxBEGIN_EVENT_TABLE(ExnPopupDlg, wxDialog) EVT_BUTTON(wxID_OK, ExnPopupDlg::OnCloseClick)
    EVT_BUTTON(wxID_CANCEL, ExnPopupDlg::OnBreakClick) wxEND_EVENT_TABLE()

ExnPopupDlg::ExnPopupDlg() = default;

ExnPopupDlg::ExnPopupDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                         const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool ExnPopupDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                         const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, "dialog"))
        return false;
    CreateControls();
    // Escape and the close box press "&Close": only an explicit "&Break"
    // may end the program.
    SetEscapeId(wxID_OK);
    Centre(wxBOTH);
    return true;
}

void ExnPopupDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    m_text = new wxTextCtrl(this, ID_TEXT, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE,
                            wxDefaultValidator, "text");
    // Setting both colours keeps the text readable whatever colours the desktop theme uses.
    m_text->SetForegroundColour(wxColour(165, 42, 42));
    m_text->SetBackgroundColour(*wxWHITE);
    m_text->SetFont(wxFont(9, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Monospace"));
    top->Add(m_text, 1, wxGROW | wxALL, 5);

    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_OK, _("&Close")));
    // Break carries the id wxID_CANCEL, which the toolkit would press on Escape by default; the
    // SetEscapeId call in Create redirects that to Close.
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("&Break")));
    buttons->Realize();
    top->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

void ExnPopupDlg::OnCloseClick(wxCommandEvent&)
{
    EndModal(wxID_OK);
}

void ExnPopupDlg::OnBreakClick(wxCommandEvent&)
{
    // Returns wxID_STOP instead of the button's own id, so an ordinary cancel result is never
    // mistaken for a wish to break off.
    EndModal(wxID_STOP);
}
