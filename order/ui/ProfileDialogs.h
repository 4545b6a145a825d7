// The small dialogs of the customer profiles: a name (and optional
// password) to save a profile under, a new name, the profiles to delete, a
// password change and the password of a protected profile. They check
// nothing; the profile sequences (ProfileActions.h) read their controls.
#pragma once

#include "ui/DialogLayout.h"

#include <wx/dialog.h>

class wxBoxSizer;
class wxCheckBox;
class wxCommandEvent;
class wxListBox;
class wxPanel;
class wxStaticText;
class wxTextCtrl;

// The style the callers give every profile dialog.
constexpr long kProfileDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

// A name for the profile, and a password with its repetition in a panel
// that the check box enables.
class ProfileDlg_SaveAs : public wxDialog, public DialogBuilderQueries {
public:
    static constexpr wxWindowID ID_SAVE_UNSAVED = 10033;
    static constexpr wxWindowID ID_NAME = 10122;
    static constexpr wxWindowID ID_ENCRYPT = 10123;
    static constexpr wxWindowID ID_PASSWORD_PANEL = 10124;
    static constexpr wxWindowID ID_PASSWORD = 10125;
    static constexpr wxWindowID ID_REPEAT = 10126;

    ProfileDlg_SaveAs() = default;
    ProfileDlg_SaveAs(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxSize(400, 300), long style = kProfileDialogStyle);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300), long style = kProfileDialogStyle);

    wxStaticText* heading = nullptr;
    wxTextCtrl* name = nullptr;
    wxCheckBox* encrypt = nullptr;
    wxPanel* passwordPanel = nullptr;
    wxTextCtrl* password = nullptr;
    wxTextCtrl* repeat = nullptr;

private:
    void CreateControls();
    // The panel follows the check box, repainted at once.
    void OnEncrypt(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(ProfileDlg_SaveAs);
};

// The new name of the current profile.
class ProfileDlg_Rename : public wxDialog, public DialogBuilderQueries {
public:
    static constexpr wxWindowID ID_DIALOG = 10101;
    static constexpr wxWindowID ID_NAME = 10105;

    ProfileDlg_Rename() = default;
    ProfileDlg_Rename(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxSize(400, 300), long style = kProfileDialogStyle);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300), long style = kProfileDialogStyle);

    wxTextCtrl* name = nullptr;

private:
    void CreateControls();

    wxDECLARE_DYNAMIC_CLASS(ProfileDlg_Rename);
};

// The stored profiles, several of which can be selected.
class ProfileDlg_Delete : public wxDialog, public DialogBuilderQueries {
public:
    static constexpr wxWindowID ID_DIALOG = 10127;
    static constexpr wxWindowID ID_LIST = 10128;

    ProfileDlg_Delete() = default;
    ProfileDlg_Delete(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = kProfileDialogStyle);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = kProfileDialogStyle);

    wxListBox* profiles = nullptr;

private:
    void CreateControls();

    wxDECLARE_DYNAMIC_CLASS(ProfileDlg_Delete);
};

// The old password, the new one and its repetition.
class ProfileDlg_ChangePass : public wxDialog, public DialogBuilderQueries {
public:
    static constexpr wxWindowID ID_DIALOG = 10129;
    static constexpr wxWindowID ID_OLD = 10130;
    static constexpr wxWindowID ID_NEW = 10131;
    static constexpr wxWindowID ID_REPEAT = 10132;

    ProfileDlg_ChangePass() = default;
    ProfileDlg_ChangePass(wxWindow* parent, wxWindowID id, const wxString& caption,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                          long style = kProfileDialogStyle);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300), long style = kProfileDialogStyle);

    wxStaticText* oldLabel = nullptr;
    wxTextCtrl* oldPassword = nullptr;
    wxTextCtrl* newPassword = nullptr;
    wxTextCtrl* repeat = nullptr;

private:
    void CreateControls();

    wxDECLARE_DYNAMIC_CLASS(ProfileDlg_ChangePass);
};

// One password field under a message naming the profile.
class ProfileDlg_QueryPasswd : public wxDialog, public DialogBuilderQueries {
public:
    static constexpr wxWindowID ID_DIALOG = 10013;
    static constexpr wxWindowID ID_PASSWORD = 10016;

    ProfileDlg_QueryPasswd() = default;
    ProfileDlg_QueryPasswd(wxWindow* parent, wxWindowID id, const wxString& caption,
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                           long style = kProfileDialogStyle);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300), long style = kProfileDialogStyle);

    wxStaticText* message = nullptr;
    wxTextCtrl* password = nullptr;

private:
    void CreateControls();
    void OnOk(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(ProfileDlg_QueryPasswd);
};
