// The ordering program's settings: the HTTP proxy of its transfers and the
// language of its user interface.
#pragma once

#include "ui/DialogLayout.h"
#include "ui/DialogPrompts.h"

#include <wx/dialog.h>

struct OrderSettingsRecord;
class wxConfigBase;
class wxCheckBox;
class wxChoice;
class wxCommandEvent;
class wxTextCtrl;

class SettingsDlg : public wxDialog, public DialogBuilderQueries {
public:
    static constexpr wxWindowID ID_DIALOG = 10066;
    static constexpr wxWindowID ID_USE_PROXY = 10118;
    static constexpr wxWindowID ID_PROXY_HOST = 10067;
    static constexpr wxWindowID ID_PROXY_PORT = 10068;
    static constexpr wxWindowID ID_PROXY_USER = 10091;
    static constexpr wxWindowID ID_PROXY_PASSWORD = 10100;
    static constexpr wxWindowID ID_LANGUAGE = 10076;

    SettingsDlg() = default;
    SettingsDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);

    // Enables the four proxy fields exactly when the box is checked; the
    // language choice stays as it is.
    void ApplyProxyEnabling();

    wxTextCtrl* proxyHost = nullptr;
    wxTextCtrl* proxyPort = nullptr; // at most 5 characters
    wxChoice* language = nullptr;
    wxTextCtrl* proxyUser = nullptr;
    wxTextCtrl* proxyPassword = nullptr;
    wxCheckBox* useProxy = nullptr;

private:
    void CreateControls();
    void OnUseProxy(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(SettingsDlg);
};

// The five language entries ("Deutsch", "Englisch", then French and the two
// Spanish ones, each saying that the ordering program itself then speaks
// German or English, the only two it has texts for), translated the first
// time they are asked for and kept for the run.
const wxArrayString& LanguageEntries();

// The main window's settings command: shows the settings; on OK takes
// them over as typed (nothing checked or trimmed) and saves the settings
// into the program's settings store (SaveSettings; none without one: null);
// a new language is stored for the next start and leaves this run's
// language (LANGUAGE, LANGUAGEUSER, the article names) as it is. True after OK,
// when the window is to recompute the shipping costs and refresh its
// payment controls; Cancel and the close box change nothing.
bool EditSettings(wxConfigBase* store, OrderSettingsRecord& settings, const DialogPrompts& prompts = DialogPrompts());
