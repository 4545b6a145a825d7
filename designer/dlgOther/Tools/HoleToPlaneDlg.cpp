// The pocket depth prompt's window.
#include "dlgOther/Tools/HoleToPlaneDlg.h"

#include "Other/SpinCtrlDbl.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/gbsizer.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(HoleToPlaneDlg, wxDialog);

HoleToPlaneDlg::HoleToPlaneDlg() = default;

HoleToPlaneDlg::HoleToPlaneDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool HoleToPlaneDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                            const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void HoleToPlaneDlg::CreateControls()
{
    const int border = ConvertDialogToPixels(wxSize(3, 3)).GetWidth();
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    top->Add(ConvertDialogToPixels(wxSize(5, 5)).GetWidth(), ConvertDialogToPixels(wxSize(5, 5)).GetHeight(), 0,
             wxALIGN_CENTER_HORIZONTAL | wxALL, border);
    auto* grid = new wxGridBagSizer(0, 0);
    grid->SetEmptyCellSize(ConvertDialogToPixels(wxSize(5, 8)));
    top->Add(grid, 0, wxALL, border);
    prompt = new wxStaticText(this, wxID_STATIC,
                              wxGetTranslation(wxString::FromUTF8("Geben Sie bitte die gewünschte Tiefe ein.")));
    grid->Add(prompt, wxGBPosition(0, 0), wxGBSpan(1, 2), wxGROW | wxALL, border);
    depthField = new wxSpinCtrlDbl(this, HoleToPlaneDialogId::Depth, wxString(), wxDefaultPosition,
                                   wxSize(ConvertDialogToPixels(wxSize(35, -1)).GetWidth(), -1), wxTE_PROCESS_ENTER, 0,
                                   1000000, 0, -1.0, 2);
    grid->Add(depthField, wxGBPosition(1, 0), wxDefaultSpan, wxGROW | wxALL, border);
    unitChoice = new wxComboBox(this, HoleToPlaneDialogId::Unit, wxString(), wxDefaultPosition, wxDefaultSize,
                                wxArrayString(), wxCB_READONLY);
    grid->Add(unitChoice, wxGBPosition(1, 1), wxDefaultSpan, wxALIGN_CENTER_VERTICAL | wxALL, border);
    auto* messageRow = new wxBoxSizer(wxHORIZONTAL);
    messageText = new wxStaticText(this, wxID_STATIC, wxString());
    messageText->Hide();
    messageRow->Add(messageText, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, border);
    top->Add(messageRow, 0, wxGROW, 0);
    top->Add(new wxBoxSizer(wxHORIZONTAL), 0, wxALIGN_CENTER_HORIZONTAL, 0);
    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, wxGetTranslation("&OK"));
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, wxGetTranslation("&Cancel")));
    buttons->Realize();
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, ConvertDialogToPixels(wxSize(5, 5)).GetWidth());
}
