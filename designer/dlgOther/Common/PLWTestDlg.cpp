#include "dlgOther/Common/PLWTestDlg.h"

#include "Other/GlobalSettings.h"

#include <wx/button.h>
#include <wx/gbsizer.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(hvnPLWTestDlg, wxDialog);

hvnPLWTestDlg::hvnPLWTestDlg(const GlobalSettingsRecord& settings, wxWindow* parent, wxWindowID id,
                             const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    Create(settings, parent, id, caption, pos, size, style);
}

bool hvnPLWTestDlg::Create(const GlobalSettingsRecord& settings, wxWindow* parent, wxWindowID id,
                           const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls(settings);
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

wxString hvnPLWTestDlg::DefaultTestFolder(const GlobalSettingsRecord& settings)
{
    return settings.UserDataPath + "Test/";
}

void hvnPLWTestDlg::CreateControls(const GlobalSettingsRecord& settings)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* grid = new wxGridBagSizer(0, 0);
    grid->SetEmptyCellSize(wxSize(10, 20));
    top->Add(grid, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto row = [&](int line, const char* label, int id) {
        auto* text = new wxStaticText(this, wxID_STATIC, wxGetTranslation(label));
        text->Wrap(500);
        grid->Add(text, wxGBPosition(line, 0), wxDefaultSpan, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP, 10);
        auto* field = new wxTextCtrl(this, id);
        grid->Add(field, wxGBPosition(line, 1), wxDefaultSpan,
                  wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, 5);
        return field;
    };
    from = row(0, "Von:", PLWTestDialogId::From);
    to = row(1, "Bis:", PLWTestDialogId::To);
    workFolder = row(2, "Workdir:", PLWTestDialogId::WorkFolder);
    version = row(3, "Version:", PLWTestDialogId::Version);
    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_OK, wxGetTranslation("&OK")));
    buttons->Realize();
    top->Add(buttons, 0, wxGROW | wxALL, 5);

    workFolder->SetValue(DefaultTestFolder(settings));
    from->SetValue("183300");
    to->SetValue("183300");
    version->SetValue("451a");
}
