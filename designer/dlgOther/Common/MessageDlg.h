// The dialog of one numbered hint: its title, its text wrapped at 500
// pixels, an optional link to the online help, the check box "Diese Meldung
// künftig nicht mehr anzeigen." and OK. OK with the box ticked switches the
// hint off in the message memory.
#pragma once

#include <cstdint>

#include <wx/cursor.h>
#include <wx/dialog.h>

class DialogHost;

class wxCheckBox;
class wxStaticText;

class hvnMessageDlg : public wxDialog {
public:
    // For the class registry: the window comes with Create.
    hvnMessageDlg() = default;
    // On the dialogs' host it is handed (which must outlive it).
    hvnMessageDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                  const wxSize& size, long style);
    // The dialog named "dialog", its events kept from the parent, with its
    // controls, fitted and centred.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

    // Takes the hint: its translated title and text (both empty for a
    // number not in the table), the text wrapped again, the dialog fitted
    // to its best size where it stands.
    void SetMessage(std::int32_t hint);
    // Shows the link "Weitere Informationen finden Sie in unserer
    // Online-Hilfe", which opens the topic; the dialog fitted again.
    void SetHelpTopic(const wxString& topic);

    // The check box; the callers show, hide or tick it.
    wxCheckBox* GetCheckBox() const { return checkBox_; }
    wxStaticText* GetMessageText() const { return messageText_; }
    wxStaticText* GetLinkText() const { return linkText_; }
    std::int32_t GetHint() const { return hint_; }
    const wxString& GetHelpTopic() const { return helpTopic_; }

    static bool ShowToolTips() { return true; }

private:
    DialogHost* host_ = nullptr;
    void CreateControls();
    // With the box ticked the hint's entry becomes 1; then the dialog ends
    // as OK ends it.
    void OnOk(wxCommandEvent& event);
    void OnLinkClick(wxMouseEvent& event);
    void OnLinkEnter(wxMouseEvent& event);
    void OnLinkLeave(wxMouseEvent& event);

    wxStaticText* messageText_ = nullptr;
    wxStaticText* linkText_ = nullptr;
    wxCheckBox* checkBox_ = nullptr;
    std::int32_t hint_ = 0;
    wxString helpTopic_;
    wxCursor savedCursor_;

    wxDECLARE_DYNAMIC_CLASS(hvnMessageDlg);
    wxDECLARE_EVENT_TABLE();
};
