// The about box: the product picture, the product name with its version, a
// notice line and the contact blocks of the service for Europe, the office
// for Asia and the sales firm for North America, each with its logo and
// clickable e-mail and web links, which open through the dialogs' host. A
// window without a title bar; OK ends it.
#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>

class DialogHost;
class wxStaticText;
struct GlobalSettingsRecord;

namespace InfoDialogId {
constexpr int Dialog = 10222;
constexpr int EuropeMail = 10224;
constexpr int EuropeWeb = 10225;
constexpr int AsiaMail = 10002;
constexpr int AsiaWeb = 10003;
constexpr int AmericaMail = 10000;
constexpr int AmericaWeb = 10001;
} // namespace InfoDialogId

class hvnInfoDlg : public wxDialog {
public:
    hvnInfoDlg() = default;
    // On the dialogs' host it is handed (which must outlive it), which opens
    // its links.
    hvnInfoDlg(DialogHost& host, const GlobalSettingsRecord& settings, wxWindow* parent, wxWindowID id,
               const wxString& caption, const wxPoint& pos, const wxSize& size, long style);
    // Creates the window named "dialog" with its controls, the version as
    // the program's record's administrator mode shows it, fitted and
    // centred; true.
    bool Create(const GlobalSettingsRecord& settings, wxWindow* parent, wxWindowID id, const wxString& caption,
                const wxPoint& pos, const wxSize& size, long style);

    // The resource archive's image of the record's data folder (the
    // missing-image picture when absent).
    static wxBitmap GetBitmapResource(const GlobalSettingsRecord& settings, const wxString& name);
    bool ShowToolTips() { return true; }

    // "Platewright", a blank and the version ("6.6.2", with " b" in
    // administrator mode).
    wxString GetProductLine() const;
    wxString GetNoticeLine() const;

private:
    void CreateControls(const GlobalSettingsRecord& settings);
    void OnOk(wxCommandEvent& event);

    DialogHost* host_ = nullptr;
    wxStaticText* productLine_ = nullptr;
    wxStaticText* noticeLine_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(hvnInfoDlg);
    wxDECLARE_EVENT_TABLE();
};
