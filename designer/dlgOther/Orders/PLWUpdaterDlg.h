// The notice of a newer program version: the installed and the new version,
// the notice that this version's prices are outdated (only while they
// are), buttons to download the new version and to read about it (only
// with an information address), and the box that switches the check off
// for the future. It is not modal and destroys itself when closed.
#pragma once

#include <cstdint>

#include <wx/dialog.h>

class DialogHost;

class wxButton;
class wxCheckBox;
class wxStaticBitmap;
class wxStaticText;
struct GlobalSettingsRecord;

class hvnPLWUpdaterDlg : public wxDialog {
public:
    // Only the members cleared; Create makes the window.
    hvnPLWUpdaterDlg();
    // On the dialogs' host it is handed (which must outlive it).
    hvnPLWUpdaterDlg(DialogHost& host, GlobalSettingsRecord& settings, wxWindow* parent, wxWindowID id,
                     const wxString& title, const wxPoint& pos, const wxSize& size, long style);

    // The dialog (command events kept inside) with its controls, sized to
    // its sizer (also its minimum size) and centred, on the program's record
    // (not owned: it must outlive the window), whose PricesOutdated it shows
    // and whose CheckUpdates its box switches off. Whether it was made.
    bool Create(GlobalSettingsRecord& settings, wxWindow* parent, wxWindowID id, const wxString& title,
                const wxPoint& pos, const wxSize& size, long style);

    // "6.6.2" and the version as "%d.%d.%d", the price notice while the
    // record's PricesOutdated, the addresses kept (the information
    // button hidden without one); shown, not modal, the close button
    // focused.
    void ShowUpdate(std::int32_t version, const wxString& downloadAddress, const wxString& infoAddress);

    // Opens an address of the server's reply, its language placeholders
    // filled, when it begins with "https://" or "http://"; any other is
    // logged and not opened. Whether it was opened. The placeholders take
    // the language of the record the dialog was handed.
    bool OpenReplyAddress(const wxString& address) const;

    wxStaticText* GetInstalledVersion() const { return installed_; }
    wxStaticText* GetNewVersion() const { return newer_; }
    wxStaticText* GetPriceNotice() const { return priceNotice_; }
    wxButton* GetInfoButton() const { return infoButton_; }
    wxCheckBox* GetDontCheckBox() const { return dontCheck_; }

    static constexpr int DownloadId = 10253;
    static constexpr int InfoId = 10270;
    static constexpr int CloseId = 10254;
    static constexpr int DontCheckId = 10255;

private:
    DialogHost* host_ = nullptr;
    void CreateControls();
    void OnDownloadClick(wxCommandEvent& event);
    void OnInfoClick(wxCommandEvent& event);
    void OnCloseClick(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

    wxStaticBitmap* icon_ = nullptr;
    wxStaticText* installed_ = nullptr;
    wxStaticText* newer_ = nullptr;
    wxStaticText* attention_ = nullptr;
    wxStaticText* priceNotice_ = nullptr;
    wxButton* infoButton_ = nullptr;
    wxCheckBox* dontCheck_ = nullptr;
    wxButton* closeButton_ = nullptr;
    wxString downloadAddress_;
    wxString infoAddress_;
    GlobalSettingsRecord* settings_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(hvnPLWUpdaterDlg);
    wxDECLARE_EVENT_TABLE();
};
