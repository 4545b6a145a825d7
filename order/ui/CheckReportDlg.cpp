/*
 * Shows a report in a read-only field and reduces the user's answer to a bool. AskToChangeEntries
 * fills the dialog and runs it through the showModal function in prompts, so a caller can answer
 * without a real modal loop. Create leaves the common steps to BuildDialog.
 */
#include "ui/CheckReportDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CheckReportDlg, wxDialog);

CheckReportDlg::CheckReportDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CheckReportDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                            const wxSize& size, long style)
{
    // The controls are built in a callback because they need the dialog's window as parent, which
    // exists only after BuildDialog has created it.
    return BuildDialog(this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void CheckReportDlg::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    report = new wxTextCtrl(this, ID_TEXT, wxString(), wxDefaultPosition, wxSize(400, 300),
                            wxTE_MULTILINE | wxTE_READONLY, wxDefaultValidator, "text");
    sizer->Add(report, 1, wxGROW | wxALL, 5);
    auto* buttons = new wxStdDialogButtonSizer;
    // The standard ids let wxDialog end the modal loop itself, so no event table is needed.
    auto* change = new wxButton(this, wxID_OK, TranslatedText("Ä&ndern"));
    change->SetDefault();
    buttons->AddButton(change);
    ignore = new wxButton(this, wxID_CANCEL, TranslatedText("&Ignorieren"));
    buttons->AddButton(ignore);
    buttons->Realize();
    sizer->Add(buttons, 0, wxGROW | wxALL, 5);
}

bool AskToChangeEntries(wxWindow* mainWindow, const wxString& report, const DialogPrompts& prompts)
{
    CheckReportDlg dialog(mainWindow, CheckReportDlg::ID_DIALOG, TranslatedText("Eingaben überprüfen"));
    dialog.report->SetValue(report);
    return prompts.showModal(dialog) == wxID_OK;
}
