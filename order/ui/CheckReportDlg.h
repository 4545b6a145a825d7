// The report of the order form's input check before sending: the problems
// in a read-only text, "Ändern" to go back to them, "Ignorieren" to go on.
#pragma once

#include "ui/DialogLayout.h"
#include "ui/DialogPrompts.h"

#include <wx/dialog.h>

class wxButton;
class wxTextCtrl;

class CheckReportDlg : public wxDialog, public DialogBuilderQueries {
public:
    static constexpr wxWindowID ID_DIALOG = 10116;
    static constexpr wxWindowID ID_TEXT = 10117;

    CheckReportDlg() = default;
    CheckReportDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxSize(400, 300),
                   long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    wxTextCtrl* report = nullptr;
    wxButton* ignore = nullptr;

private:
    void CreateControls();

    wxDECLARE_DYNAMIC_CLASS(CheckReportDlg);
};

// Shows the report over the main window ("Eingaben überprüfen"); true when
// the user chose "Ändern" and the window is to turn to the first problem,
// false for "Ignorieren" and the close box.
bool AskToChangeEntries(wxWindow* mainWindow, const wxString& report, const DialogPrompts& prompts = DialogPrompts());
