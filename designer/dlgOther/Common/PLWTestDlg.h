// An internal dialog for the makers' own tests: a range of numbers, a
// working folder and a version. Only the class registry knows it: nothing
// in the program shows it or reads its fields.
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;
struct GlobalSettingsRecord;

namespace PLWTestDialogId {
constexpr int From = 10000;
constexpr int To = 10003;
constexpr int WorkFolder = 10001;
constexpr int Version = 10002;
} // namespace PLWTestDialogId

class hvnPLWTestDlg : public wxDialog {
public:
    hvnPLWTestDlg() = default;
    hvnPLWTestDlg(const GlobalSettingsRecord& settings, wxWindow* parent, wxWindowID id, const wxString& caption,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxDEFAULT_DIALOG_STYLE);
    // Creates the window named "dialog" with its fields ("183300",
    // "183300", the default test folder of the program's record, "451a"),
    // fitted and centred; true.
    bool Create(const GlobalSettingsRecord& settings, wxWindow* parent, wxWindowID id, const wxString& caption,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_DIALOG_STYLE);

    // The record's user data folder's "Test/".
    static wxString DefaultTestFolder(const GlobalSettingsRecord& settings);

    wxTextCtrl* from = nullptr;
    wxTextCtrl* to = nullptr;
    wxTextCtrl* workFolder = nullptr;
    wxTextCtrl* version = nullptr;

private:
    void CreateControls(const GlobalSettingsRecord& settings);

    wxDECLARE_DYNAMIC_CLASS(hvnPLWTestDlg);
};
