#include "dlgOther/Orders/SaveOrderDlg.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(hvnSaveOrderDlg, wxDialog);

hvnSaveOrderDlg::hvnSaveOrderDlg() = default;

hvnSaveOrderDlg::hvnSaveOrderDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

bool hvnSaveOrderDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style)
{
    name_ = nullptr;
    reason_ = nullptr;
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, title, pos, size, style, "dialog"))
        return false;
    CreateControls();
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void hvnSaveOrderDlg::CreateControls()
{
    const int border = FromDIP(5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 0, wxEXPAND, 0);
    row->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation("Datei:"), wxDefaultPosition, wxDefaultSize, 0,
                              "staticText"),
             0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    name_ = new wxStaticText(this, wxID_STATIC, wxGetTranslation("<Datei>"), wxDefaultPosition, wxDefaultSize, 0,
                             "staticText");
    row->Add(name_, 0, wxEXPAND | wxALL, border);
    column->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation("Grund des Speicherns:"), wxDefaultPosition,
                                 wxDefaultSize, 0, "staticText"),
                0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, border);
    reason_ = new wxTextCtrl(this, ReasonId, wxString(), wxDefaultPosition, FromDIP(wxSize(200, 100)), wxTE_MULTILINE,
                             wxDefaultValidator, "text");
    column->Add(reason_, 0, wxEXPAND | wxALL, border);
    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, wxGetTranslation("&OK"));
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, wxGetTranslation("&Cancel")));
    buttons->Realize();
    column->Add(buttons, 0, wxEXPAND | wxALL, border);
    SetSizer(column);
}
