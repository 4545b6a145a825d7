/*
 * Builds a frame with one growing read-only text field above a centred Close button. The controls
 * are made in the constructor before the frame is centred; the field starts empty and is reached
 * through GetTextCtrl().
 */
#include "ui/ShowSource.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

wxIMPLEMENT_CLASS(ShowSource, wxFrame);

wxBEGIN_EVENT_TABLE(ShowSource, wxFrame) EVT_BUTTON(ShowSource::ID_CLOSE, ShowSource::OnCloseClick) wxEND_EVENT_TABLE()

ShowSource::ShowSource(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                       long style)
    : wxFrame(parent, id, caption, pos, size, style, "frame")
{
    CreateControls();
    Centre(wxBOTH | wxCENTRE_ON_SCREEN);
}

void ShowSource::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    text_ = new wxTextCtrl(this, ID_TEXT, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY);
    column->Add(text_, 1, wxEXPAND | wxALL, 5);
    auto* close = new wxButton(this, ID_CLOSE, _("Close"));
    close->SetDefault();
    column->Add(close, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

void ShowSource::OnCloseClick(wxCommandEvent&)
{
    // The false leaves a close handler free to veto; the default handling destroys the frame.
    Close(false);
}
